#include "casino/ListBoxClass.h"

#include <algorithm>

#include "media/FontClass.h"

ListBoxClass::ListBoxClass(const char*, const char*, const char*, const char*) {}

void ListBoxClass::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
}

void ListBoxClass::SetFont(FontClass* newFont) {
    font = newFont;
    if (!font) return;
    if (rowHeight == -1) rowHeight = font->GetHeight() + 1;
    if (headerHeight == -1) headerHeight = font->GetHeight() + 5;
}

void ListBoxClass::SetRowHeight(int newHeight) {
    rowHeight = newHeight;
}

void ListBoxClass::SetVisibleRows(int newRows) {
    visibleRows = newRows;
}

void ListBoxClass::SetHeaderHeight(int newHeight) {
    headerHeight = newHeight;
}

void ListBoxClass::SetHeight(int newHeight) {
    height = newHeight;
}

void ListBoxClass::SetTextColours(uint8_t r, uint8_t g, uint8_t b, uint8_t, uint8_t, uint8_t) {
    textColour[0] = r;
    textColour[1] = g;
    textColour[2] = b;
}

uint32_t ListBoxClass::GetTextColour() const {
    return (static_cast<uint32_t>(textColour[0]) << 16) | (static_cast<uint32_t>(textColour[1]) << 8) |
           textColour[2];
}

void ListBoxClass::SetScrollBarColours(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {}

void ListBoxClass::SetShowSelection(bool) {}

void ListBoxClass::SetSelectionFollowsScroll(bool) {}

void ListBoxClass::AddColumn(int width, int, bool, bool, void*) {
    if (columnWidths.size() >= 16) return;
    columnWidths.push_back(width);
    totalWidth += width;
}

int ListBoxClass::AddRow(const ListBoxCell* cells) {
    rows.emplace_back(cells, cells + columnWidths.size());
    if (!rows.back().empty()) rows.back()[0].flag = 0;
    return static_cast<int>(rows.size()) - 1;
}

void ListBoxClass::SetRow(int index, const ListBoxCell* cells) {
    if (index < 0) return;
    while (index >= RowCount()) {
        std::vector<ListBoxCell> empty(columnWidths.size());
        for (ListBoxCell& cell : empty)
            cell.colour = GetTextColour();
        AddRow(empty.data());
    }
    std::copy(cells, cells + columnWidths.size(), rows[index].begin());
}

void ListBoxClass::Clear() {
    rows.clear();
    firstVisibleRow = 0;
}

void ListBoxClass::Draw() {}

int ListBoxClass::RowHeight() const {
    return std::max(rowHeight, 0);
}

int ListBoxClass::HeaderHeight() const {
    return std::max(headerHeight, 0);
}

// A press on the rows area is the list's, even below the last row.
bool ListBoxClass::HandleMouseDown(int px, int py) {
    int top = y + HeaderHeight();
    return px >= x && px <= x + totalWidth && py >= top && py <= top + visibleRows * RowHeight();
}

bool ListBoxClass::HandleMouseMove(int, int) {
    return false;
}

bool ListBoxClass::HandleMouseUp(int, int) {
    return false;
}

bool ListBoxClass::HandleMouseWheel(int px, int py, int delta) {
    int areaHeight = height >= 0 ? height : visibleRows * RowHeight();
    if (px < x || px > x + totalWidth || py < y || py > y + areaHeight) return false;
    int last = std::max(RowCount() - visibleRows, 0);
    firstVisibleRow = std::clamp(firstVisibleRow - delta, 0, last);
    return true;
}
