/*
 * Implements a scrolling text table. Cells are stored column by column, one array per column, each
 * sized to capacity; storage doubles until kMaxRows and after that drops its oldest rows.
 * firstVisibleRow is the only scroll state, and every scroll path goes through ScrollTo, which
 * clamps it to 0..rowCount-visibleRows. Layout places the scroll-bar parts from their picture
 * sizes and the scroll fraction, and both Draw and HandleMouseDown use it, so the drawn parts and
 * the hit tests agree. A press sets the held and drag flags, HandleMouseMove acts on them each
 * frame, and HandleMouseUp clears them.
 */
#include "casino/ListBoxClass.h"

#include <algorithm>
#include <cstring>

#include "media/FontClass.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {

// Rows are a page apart for a press on the track.
constexpr int kPageRows = 8;
// A held arrow starts repeating once the press is older than this.
constexpr uint32_t kArrowRepeatDelayMs = 200;

// The result of Load is not checked; a surface is returned either way.
std::unique_ptr<ZandorSurface> LoadPicture(const char* path) {
    auto picture = std::make_unique<ZandorSurface>();
    picture->Load(path, false);
    return picture;
}

void StoreColour(uint8_t rgb[3], uint8_t r, uint8_t g, uint8_t b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

// Packs as 0xRRGGBB; {255, 128, 0} gives 0xFF8000.
uint32_t PackColour(const uint8_t rgb[3]) {
    return (static_cast<uint32_t>(rgb[0]) << 16) | (static_cast<uint32_t>(rgb[1]) << 8) | rgb[2];
}

} // namespace

ListBoxClass::ListBoxClass(const char* upArrowPath, const char* downArrowPath, const char* thumbPath,
                           const char* trackPath)
    : lastPressTime(timeGetTime()) {
    upArrow = LoadPicture(upArrowPath ? upArrowPath : "..\\Gfx\\Helpers\\ScrollUp.psd");
    downArrow = LoadPicture(downArrowPath ? downArrowPath : "..\\Gfx\\Helpers\\ScrollDown.psd");
    thumb = LoadPicture(thumbPath ? thumbPath : "..\\Gfx\\Helpers\\ScrollBar.psd");
    // With no track picture, Draw paints the track as two filled rectangles instead.
    if (trackPath) track = LoadPicture(trackPath);
}

ListBoxClass::~ListBoxClass() = default;

// A missing picture counts as zero size, so the layout arithmetic still runs without it.
int ListBoxClass::PictureWidth(const std::unique_ptr<ZandorSurface>& picture) {
    return picture ? picture->Width() : 0;
}

int ListBoxClass::PictureHeight(const std::unique_ptr<ZandorSurface>& picture) {
    return picture ? picture->Height() : 0;
}

void ListBoxClass::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
}

void ListBoxClass::SetFont(FontClass* newFont) {
    font = newFont;
    if (font) {
        // Fills only heights still at -1, so explicit setters called earlier win. A font 14 high
        // gives a row height of 15 and a header height of 19; a null font leaves both unset.
        if (rowHeight == -1) rowHeight = font->GetHeight() + 1;
        if (headerHeight == -1) headerHeight = font->GetHeight() + 5;
    }
    DeriveHeight();
}

void ListBoxClass::SetRowHeight(int h) {
    rowHeight = h;
    // DeriveHeight fills height only while it is -1, so once height has been derived, a later row
    // height does not change it.
    DeriveHeight();
}

void ListBoxClass::SetVisibleRows(int n) {
    visibleRows = n;
    DeriveHeight();
}

void ListBoxClass::SetHeaderHeight(int h) {
    // No derivation happens here; this replaces a header height taken from the font.
    headerHeight = h;
}

void ListBoxClass::SetHeight(int h) {
    height = h;
}

void ListBoxClass::DeriveHeight() {
    // Runs once both factors are known, for example 15 × 8 = 120; a later SetHeight can still
    // replace it.
    if (height == -1 && rowHeight > 0 && visibleRows > 0) height = rowHeight * visibleRows;
}

void ListBoxClass::SetTextColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2) {
    StoreColour(textColour, r, g, b);
    StoreColour(selectedTextColour, r2, g2, b2);
}

uint32_t ListBoxClass::GetTextColour() const {
    return PackColour(textColour);
}

void ListBoxClass::SetScrollBarColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2) {
    StoreColour(trackColour, r, g, b);
    StoreColour(trackEdgeColour, r2, g2, b2);
}

void ListBoxClass::SetShowSelection(bool flag) {
    showSelection = flag ? 1 : 0;
}

void ListBoxClass::SetSelectionFollowsScroll(bool flag) {
    selectionFollowsScroll = flag ? 1 : 0;
}

void ListBoxClass::AddColumn(int width, int type, bool visible, bool headerClickable,
                             ZandorSurface* headerPicture) {
    // Columns beyond kMaxColumns are dropped silently.
    if (columnCount >= kMaxColumns) return;
    Column& column = columns[columnCount];
    column.visible = visible ? 1 : 0;
    column.headerClickable = headerClickable ? 1 : 0;
    column.width = width;
    column.type = type;
    column.headerPicture = headerPicture;
    // The new column gets capacity empty cells, so a column added after rows exist still reads
    // empty text there.
    cells[columnCount] = std::make_unique<ListBoxCell[]>(capacity);
    // totalWidth counts hidden columns too; it fixes the right edge used by the scroll bar and by
    // hit tests.
    totalWidth += width;
    ++columnCount;
}

void ListBoxClass::GrowStorage() {
    if (capacity < kMaxRows) {
        // Starting from 10, eight doublings reach exactly 2560, so capacity never passes kMaxRows.
        int newCapacity = capacity * 2;
        for (int c = 0; c < columnCount; ++c) {
            auto grown = std::make_unique<ListBoxCell[]>(newCapacity);
            std::copy_n(cells[c].get(), rowCount, grown.get());
            cells[c] = std::move(grown);
        }
        capacity = newCapacity;
        return;
    }
    // Full: forget the oldest rows rather than grow without end.
    int drop = std::min(kDropRows, rowCount);
    for (int c = 0; c < columnCount; ++c)
        std::copy(cells[c].get() + drop, cells[c].get() + rowCount, cells[c].get());
    rowCount -= drop;
    // The view keeps its content: row 2500 becomes 2400, and a view above the dropped rows pins at
    // 0.
    firstVisibleRow = std::max(firstVisibleRow - drop, 0);
}

// The row must hold one cell per column. At the cap, a full list of 2560 drops 100 rows first, so
// this returns 2460 and leaves 2461 rows.
int ListBoxClass::AddRow(const ListBoxCell* row) {
    if (rowCount + 1 > capacity) GrowStorage();
    for (int c = 0; c < columnCount; ++c)
        cells[c][rowCount] = row[c];
    // The first column's flag is cleared whatever the caller passed.
    if (columnCount > 0) cells[0][rowCount].flag = 0;
    return rowCount++;
}

void ListBoxClass::SetRow(int index, const ListBoxCell* row) {
    // Past the cap, appending never reaches the index: the list keeps dropping
    // its oldest rows.
    if (index < 0 || index >= kMaxRows) return;
    if (index >= rowCount) {
        // Filler rows have empty text in the normal colour. With 3 rows, SetRow(5) appends rows 3,
        // 4 and 5, then overwrites row 5.
        ListBoxCell empty[kMaxColumns];
        for (ListBoxCell& cell : empty)
            cell.colour = GetTextColour();
        while (index >= rowCount)
            AddRow(empty);
    }
    for (int c = 0; c < columnCount; ++c)
        cells[c][index] = row[c];
}

void ListBoxClass::Clear() {
    // Capacity and cell arrays are kept, so refilling up to the old size reallocates nothing.
    rowCount = 0;
    firstVisibleRow = 0;
}

bool ListBoxClass::IsEmpty() const {
    return rowCount == 0;
}

int ListBoxClass::MaxFirstRow() const {
    // 20 rows with 8 visible gives 12; with fewer rows than visible it gives 0.
    return std::max(rowCount - visibleRows, 0);
}

void ListBoxClass::ScrollTo(int row) {
    firstVisibleRow = std::clamp(row, 0, MaxFirstRow());
}

ListBoxClass::ScrollBarLayout ListBoxClass::Layout() const {
    const int right = x + totalWidth;
    const int rowsTop = y + headerHeight;
    const int upW = PictureWidth(upArrow), upH = PictureHeight(upArrow);
    const int downW = PictureWidth(downArrow), downH = PictureHeight(downArrow);
    const int thumbW = PictureWidth(thumb), thumbH = PictureHeight(thumb);
    // Only asked for while the scroll bar exists, so the list is longer than the
    // view.
    const double fraction = static_cast<double>(firstVisibleRow) / (rowCount - visibleRows);
    ScrollBarLayout layout{};
    // Without a track, the arrows sit at the top and bottom of the rows area and the thumb moves
    // between them. For example, height 120, arrows 15 and thumb 20 leave 70 pixels of travel, so
    // a fraction of 0.5 puts the thumb at rowsTop + 15 + 35.
    if (!track) {
        layout.upX = right - upW;
        layout.upY = rowsTop;
        layout.downX = right - downW;
        layout.downY = rowsTop + height - downH;
        layout.thumbX = right - thumbW;
        layout.thumbY = rowsTop + upH + static_cast<int>((height - upH - downH - thumbH) * fraction);
        return layout;
    }
    const int trackW = track->Width(), trackH = track->Height();
    layout.trackX = right - trackW;
    layout.trackY = rowsTop;
    layout.upX = right - upW;
    // With a track, the up arrow sits above the rows area and the down arrow sits below the track.
    layout.upY = rowsTop - upH;
    layout.downX = right - downW;
    layout.downY = rowsTop + trackH;
    // Centres the thumb in the track: a track 20 wide and a thumb 12 wide put the thumb at right -
    // 4 - 12.
    layout.thumbX = right - (trackW - thumbW) / 2 - thumbW;
    layout.thumbY = rowsTop + static_cast<int>((trackH - thumbH) * fraction);
    return layout;
}

void ListBoxClass::Draw() {
    const int right = x + totalWidth;
    const int rowsTop = y + headerHeight;
    const int thumbW = PictureWidth(thumb);
    const bool scrollBar = HasScrollBar();
    if (scrollBar) {
        ScrollBarLayout layout = Layout();
        if (track) {
            track->Draw(layout.trackX, layout.trackY);
        } else {
            // The filled track is as wide as the thumb, with a one-pixel edge line on its left.
            FillScreenRect(right - thumbW, rowsTop, right, rowsTop + height, trackColour[0], trackColour[1],
                           trackColour[2]);
            FillScreenRect(right - thumbW - 1, rowsTop, right - thumbW, rowsTop + height, trackEdgeColour[0],
                           trackEdgeColour[1], trackEdgeColour[2]);
        }
        // The constructor always creates these three surfaces, so they are drawn without a null
        // check.
        upArrow->Draw(layout.upX, layout.upY);
        downArrow->Draw(layout.downX, layout.downY);
        thumb->Draw(layout.thumbX, layout.thumbY);
    }
    // Without a font the scroll bar is still drawn, but no text is.
    if (!font) return;
    // Text stops short of the scroll bar while there is one.
    const int textRight = scrollBar ? right - thumbW - 1 : right;
    const int lastRow = std::min(firstVisibleRow + visibleRows, rowCount);
    for (int r = firstVisibleRow; r < lastRow; ++r) {
        const int rowTop = rowsTop + (r - firstVisibleRow) * rowHeight;
        int columnX = x;
        for (int c = 0; c < columnCount; ++c) {
            // A hidden column takes no width, so the visible columns after it move left.
            if (!columns[c].visible) continue;
            const ListBoxCell& cell = cells[c][r];
            const int boxRight =
                scrollBar ? std::min(columnX + columns[c].width, textRight) : columnX + columns[c].width;
            font->SetColorRGB(cell.colour);
            font->DrawTextInBox(columnX, rowTop, boxRight, rowTop + rowHeight, cell.text, kFontCenterVertical,
                                0);
            columnX += columns[c].width;
        }
    }
}

bool ListBoxClass::HandleMouseDown(int px, int py) {
    bool taken = false;
    const int right = x + totalWidth;
    const int rowsTop = y + headerHeight;
    // The hit box is the thumb-wide column from the top of the up arrow to the bottom of the down
    // arrow. It is split into up arrow (one row, held), down arrow (one row, held), track above
    // the thumb (a page up), thumb (start a drag) and track below (a page down).
    if (HasScrollBar()) {
        ScrollBarLayout layout = Layout();
        const int barTop = layout.upY;
        const int barBottom = layout.downY + PictureHeight(downArrow);
        if (px >= right - PictureWidth(thumb) && px <= right && py >= barTop && py <= barBottom) {
            taken = true;
            if (py < layout.upY + PictureHeight(upArrow)) {
                ScrollTo(firstVisibleRow - 1);
                upArrowHeld = 1;
            } else if (py >= layout.downY) {
                ScrollTo(firstVisibleRow + 1);
                downArrowHeld = 1;
            } else if (py < layout.thumbY) {
                ScrollTo(firstVisibleRow - kPageRows);
            } else if (py < layout.thumbY + PictureHeight(thumb)) {
                thumbDragged = 1;
            } else {
                ScrollTo(firstVisibleRow + kPageRows);
            }
        }
    }
    // A press on the rows is taken but selects nothing; the area is visibleRows × rowHeight tall,
    // not height.
    if (!taken && px >= x && px <= right && py >= rowsTop && py <= rowsTop + visibleRows * rowHeight)
        taken = true;
    // Every press restarts the repeat clock, even one that was not taken.
    lastPressTime = timeGetTime();
    return taken;
}

bool ListBoxClass::HandleMouseMove(int /*px*/, int py) {
    if (thumbDragged) {
        // The pointer holds the thumb by its top edge.
        int64_t offset, travel;
        if (track) {
            offset = py - y - headerHeight;
            travel = track->Height() - PictureHeight(thumb);
        } else {
            offset = py - y - PictureHeight(upArrow) - headerHeight;
            travel = height - PictureHeight(thumb) - PictureHeight(downArrow) - PictureHeight(upArrow);
        }
        // Missing pictures or a short track leave no travel to divide by.
        if (travel > 0) {
            // Computed in 64 bits. With a track 200 high, a thumb 20 high, 50 rows and 8 visible,
            // a pointer 90 below rowsTop gives 90 × 42 / 180 = row 21.
            int64_t row = offset * (rowCount - visibleRows) / travel;
            ScrollTo(static_cast<int>(std::clamp<int64_t>(row, 0, MaxFirstRow())));
        }
        return true;
    }
    if (upArrowHeld || downArrowHeld) {
        // Once the delay has passed, the press time is not renewed, so every later call moves one
        // row and the repeat rate follows the call rate.
        if (timeGetTime() - lastPressTime > kArrowRepeatDelayMs)
            ScrollTo(firstVisibleRow + (upArrowHeld ? -1 : 1));
        return true;
    }
    return false;
}

bool ListBoxClass::HandleMouseUp(int /*px*/, int /*py*/) {
    // Always returns false, so the owner still sees the release.
    upArrowHeld = 0;
    downArrowHeld = 0;
    thumbDragged = 0;
    return false;
}

bool ListBoxClass::HandleMouseWheel(int px, int py, int delta) {
    // The hit box starts at y, not at the rows' top, and is height tall.
    if (px < x || px > x + totalWidth || py < y || py > y + height) return false;
    // A positive delta scrolls toward row 0: three notches at row 10 give row 7.
    ScrollTo(firstVisibleRow - delta);
    return true;
}
