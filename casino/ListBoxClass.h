#pragma once
#include <cstdint>
#include <vector>

class FontClass;

// One cell of a list row.
struct ListBoxCell {
    char text[136] = {};
    uint8_t flag = 0;
    uint32_t colour = 0; // 0xRRGGBB
};

// The scrolling table of text under the machines and on the statistics screen. So far it keeps its
// rows and its place on the screen and answers presses and the wheel over its area; it draws nothing.
class ListBoxClass {
  public:
    ListBoxClass(const char* upArrowPath, const char* downArrowPath, const char* thumbPath,
                 const char* trackPath);

    void SetPosition(int x, int y);
    void SetFont(FontClass* font);
    void SetRowHeight(int height);
    void SetVisibleRows(int rows);
    void SetHeaderHeight(int height);
    void SetHeight(int height);
    void SetTextColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2);
    uint32_t GetTextColour() const;
    void SetScrollBarColours(uint8_t r, uint8_t g, uint8_t b, uint8_t r2, uint8_t g2, uint8_t b2);
    void SetShowSelection(bool show);
    void SetSelectionFollowsScroll(bool follow);
    void AddColumn(int width, int type, bool visible, bool headerClickable, void* headerPicture);

    int AddRow(const ListBoxCell* cells);
    void SetRow(int index, const ListBoxCell* cells);
    void Clear();
    bool IsEmpty() const { return rows.empty(); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    const ListBoxCell& Cell(int row, int column) const { return rows[row][column]; }

    void Draw();
    bool HandleMouseDown(int x, int y);
    bool HandleMouseMove(int x, int y);
    bool HandleMouseUp(int x, int y);
    bool HandleMouseWheel(int x, int y, int delta);

  private:
    int RowHeight() const;
    int HeaderHeight() const;

    int visibleRows = 0;
    int x = 0;
    int y = 0;
    int height = -1;
    int headerHeight = -1;
    int rowHeight = -1;
    int totalWidth = 0;
    int firstVisibleRow = 0;
    FontClass* font = nullptr;
    uint8_t textColour[3] = {0, 0, 0};
    std::vector<int> columnWidths;
    std::vector<std::vector<ListBoxCell>> rows;
};
