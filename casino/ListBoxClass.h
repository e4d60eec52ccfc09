#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

class FontClass;
class ZandorSurface;

// One cell of a list: a plain record that callers build in arrays, one per column, and hand over a
// row at a time.
struct ListBoxCell {
    char text[136] = {}; // zero-terminated, at most 135 characters
    uint8_t flag = 0;    // not drawn; AddRow clears it in the first column
    uint32_t colour = 0; // 0xRRGGBB
};
static_assert(sizeof(ListBoxCell) == 144);
static_assert(std::is_trivially_copyable_v<ListBoxCell>);

// A scrolling table of text: columns of cells, each cell in a colour of its own, an empty header band
// above the rows, and a scroll bar at the right edge (arrows, thumb and a track that is a picture or
// two filled rectangles) driven by presses, held arrows, thumb drags and the wheel. The owner forwards
// drawing and the mouse to it.
class ListBoxClass {
  public:
    static constexpr int kMaxColumns = 16;
    // A list never holds more rows than this; appending to a full list drops the oldest kDropRows.
    static constexpr int kMaxRows = 2560;
    static constexpr int kDropRows = 100;

    // Null up, down and thumb paths take the standard helper pictures; a null track path gives a
    // filled track. Pictures are loaded without alpha.
    ListBoxClass(const char* upArrowPath, const char* downArrowPath, const char* thumbPath,
                 const char* trackPath);
    ~ListBoxClass();
    ListBoxClass(const ListBoxClass&) = delete;
    ListBoxClass& operator=(const ListBoxClass&) = delete;

    void SetPosition(int x, int y);
    // Also gives the row height and header height from the font while they are unset.
    void SetFont(FontClass* font);
    void SetRowHeight(int h);
    void SetVisibleRows(int n);
    void SetHeaderHeight(int h);
    // The height of the rows area; unset, it is row height x visible rows once both are known.
    void SetHeight(int h);
    void SetTextColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2);
    // The normal text colour as 0xRRGGBB, for ordinary cells.
    uint32_t GetTextColour() const;
    void SetScrollBarColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2);
    void SetShowSelection(bool flag);
    void SetSelectionFollowsScroll(bool flag);
    void AddColumn(int width, int type, bool visible, bool headerClickable, ZandorSurface* headerPicture);

    // Rows are arrays of one cell per column.
    int AddRow(const ListBoxCell* cells);
    // Writes row index, appending empty rows up to it first. A negative index, or one the list can
    // never hold, does nothing.
    void SetRow(int index, const ListBoxCell* cells);
    // Forgets the rows but keeps the storage.
    void Clear();
    bool IsEmpty() const;
    void GrowStorage();

    void Draw();
    bool HandleMouseDown(int x, int y);
    // Every frame while the left button is held: drags the thumb and repeats a held arrow.
    bool HandleMouseMove(int x, int y);
    // Ends a held arrow or a thumb drag; never takes the release.
    bool HandleMouseUp(int x, int y);
    // delta in notches, positive away from the user.
    bool HandleMouseWheel(int x, int y, int delta);

    int RowCount() const { return rowCount; }
    int GetFirstVisibleRow() const { return firstVisibleRow; }
    int GetCapacity() const { return capacity; }
    int GetColumnCount() const { return columnCount; }
    int GetVisibleRows() const { return visibleRows; }
    int GetRowHeight() const { return rowHeight; }
    int GetHeaderHeight() const { return headerHeight; }
    int GetHeight() const { return height; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    FontClass* GetFont() const { return font; }
    // Row row of column column; both must exist.
    const ListBoxCell& Cell(int row, int column) const { return cells[column][row]; }
    bool HasScrollBar() const { return rowCount > visibleRows; }

  private:
    struct Column {
        uint8_t visible = 0;
        uint8_t headerClickable = 0;
        int32_t width = 0;
        int32_t type = 0;
        ZandorSurface* headerPicture = nullptr; // not owned
    };
    // Where the scroll bar's parts are for the current rows and view.
    struct ScrollBarLayout {
        int upX, upY, downX, downY, thumbX, thumbY, trackX, trackY;
    };

    void DeriveHeight();
    int MaxFirstRow() const;
    void ScrollTo(int row);
    ScrollBarLayout Layout() const;
    static int PictureWidth(const std::unique_ptr<ZandorSurface>& picture);
    static int PictureHeight(const std::unique_ptr<ZandorSurface>& picture);

    int32_t visibleRows = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t height = -1;
    uint8_t showSelection = 1;
    uint8_t selectionFollowsScroll = 1;
    int32_t columnCount = 0;
    int32_t headerHeight = -1;
    Column columns[kMaxColumns];
    int32_t totalWidth = 0;
    int32_t rowCount = 0;
    int32_t capacity = 10;
    std::unique_ptr<ListBoxCell[]> cells[kMaxColumns];
    int32_t firstVisibleRow = 0;
    FontClass* font = nullptr; // not owned
    uint8_t upArrowHeld = 0;
    uint8_t downArrowHeld = 0;
    uint8_t thumbDragged = 0;
    uint8_t textColour[3] = {0, 0, 0};
    uint8_t selectedTextColour[3] = {255, 255, 255};
    uint8_t trackColour[3] = {128, 64, 0};
    uint8_t trackEdgeColour[3] = {192, 96, 0};
    int32_t rowHeight = -1;
    uint32_t lastPressTime = 0;
    std::unique_ptr<ZandorSurface> upArrow;
    std::unique_ptr<ZandorSurface> downArrow;
    std::unique_ptr<ZandorSurface> thumb;
    std::unique_ptr<ZandorSurface> track; // null: a filled track
};
