#include "casino/ListBoxClass.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "media/FontClass.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// Scroll-bar pictures: arrows 15 x 15, thumb 15 x 10, track 15 x 100.
void WriteScrollPictures(const TempGameRoot& root) {
    root.WriteFile("Gfx/List/Up.psd", PsdFixture::Solid(15, 15, 0, 255, 0).Build());
    root.WriteFile("Gfx/List/Down.psd", PsdFixture::Solid(15, 15, 0, 0, 255).Build());
    root.WriteFile("Gfx/List/Thumb.psd", PsdFixture::Solid(15, 10, 255, 255, 0).Build());
    root.WriteFile("Gfx/List/Track.psd", PsdFixture::Solid(15, 100, 50, 50, 50).Build());
}

ListBoxCell Cell(const std::string& text, uint32_t colour = 0x123456) {
    ListBoxCell cell{};
    std::snprintf(cell.text, sizeof cell.text, "%s", text.c_str());
    cell.flag = 7;
    cell.colour = colour;
    return cell;
}

class ListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteScrollPictures(root); }

    // Two columns (100 + 50) at (100, 100), five rows of 10 pixels, no header: rows area y 100..150,
    // scroll bar x 235..250 (up arrow 100..115, down arrow 135..150, thumb 10 high between them).
    std::unique_ptr<ListBoxClass> MakeList(bool trackPicture = false, int headerHeight = 0) {
        auto list = std::make_unique<ListBoxClass>("..\\Gfx\\List\\Up.psd", "..\\Gfx\\List\\Down.psd",
                                                   "..\\Gfx\\List\\Thumb.psd",
                                                   trackPicture ? "..\\Gfx\\List\\Track.psd" : nullptr);
        list->SetPosition(100, 100);
        list->SetVisibleRows(5);
        list->SetRowHeight(10);
        list->SetHeaderHeight(headerHeight);
        list->AddColumn(100, 0, true, false, nullptr);
        list->AddColumn(50, 0, true, false, nullptr);
        return list;
    }

    static void AddRows(ListBoxClass& list, int count) {
        for (int i = 0; i < count; ++i) {
            ListBoxCell row[ListBoxClass::kMaxColumns] = {Cell(std::to_string(list.RowCount())), Cell("x")};
            list.AddRow(row);
        }
    }

    // Scrolls to a row with the wheel, which is clamped like every scroll.
    static void ScrollTo(ListBoxClass& list, int row) {
        list.HandleMouseWheel(list.GetX(), list.GetY(), list.GetFirstVisibleRow() - row);
    }

    HeadlessPlatform platform;
    TempGameRoot root;
};

TEST_F(ListBoxTest, HeightIsDerivedFromRowsUnlessSet) {
    auto list = MakeList();
    EXPECT_EQ(list->GetHeight(), 50);
    list->SetHeight(104);
    list->SetVisibleRows(8);
    EXPECT_EQ(list->GetHeight(), 104);
}

TEST_F(ListBoxTest, AddRowCopiesCellsAndClearsTheFirstFlag) {
    auto list = MakeList();
    EXPECT_TRUE(list->IsEmpty());
    ListBoxCell row[2] = {Cell("a", 0xFF0000), Cell("b", 0x00FF00)};
    EXPECT_EQ(list->AddRow(row), 0);
    EXPECT_EQ(list->AddRow(row), 1);
    EXPECT_STREQ(list->Cell(1, 0).text, "a");
    EXPECT_EQ(list->Cell(1, 1).colour, 0x00FF00u);
    EXPECT_EQ(list->Cell(1, 0).flag, 0);
    EXPECT_EQ(list->Cell(1, 1).flag, 7);
}

TEST_F(ListBoxTest, SetRowAppendsEmptyRowsUpToTheIndex) {
    auto list = MakeList();
    list->SetTextColours(1, 2, 3, 4, 5, 6);
    ListBoxCell row[2] = {Cell("five"), Cell("5")};
    list->SetRow(5, row);
    ASSERT_EQ(list->RowCount(), 6);
    for (int r = 0; r < 5; ++r) {
        EXPECT_STREQ(list->Cell(r, 0).text, "");
        EXPECT_EQ(list->Cell(r, 1).colour, 0x010203u);
    }
    EXPECT_STREQ(list->Cell(5, 0).text, "five");
    list->SetRow(2, row); // an existing row is rewritten in place
    EXPECT_EQ(list->RowCount(), 6);
    EXPECT_STREQ(list->Cell(2, 1).text, "5");
}

TEST_F(ListBoxTest, SetRowIgnoresIndexesTheListCanNeverHold) {
    // Appending towards an index past the cap would drop old rows for ever and never get there.
    auto list = MakeList();
    ListBoxCell row[2] = {Cell("a"), Cell("b")};
    for (int index : {-1, ListBoxClass::kMaxRows, ListBoxClass::kMaxRows + 1, 1 << 30}) {
        list->SetRow(index, row);
        EXPECT_TRUE(list->IsEmpty()) << index;
    }
    list->SetRow(ListBoxClass::kMaxRows - 1, row);
    EXPECT_EQ(list->RowCount(), ListBoxClass::kMaxRows);
    EXPECT_STREQ(list->Cell(ListBoxClass::kMaxRows - 1, 0).text, "a");
}

TEST_F(ListBoxTest, StorageDoublesUpToTheCapThenDropsTheOldestHundred) {
    struct Case {
        int top;
        int expectedTop;
    };
    for (Case c : {Case{150, 50}, Case{50, 0}, Case{100, 0}}) {
        auto list = MakeList();
        AddRows(*list, ListBoxClass::kMaxRows);
        EXPECT_EQ(list->GetCapacity(), 2560);
        ScrollTo(*list, c.top);
        ASSERT_EQ(list->GetFirstVisibleRow(), c.top);
        AddRows(*list, 1);
        EXPECT_EQ(list->RowCount(), 2461);
        EXPECT_EQ(list->GetCapacity(), 2560);
        EXPECT_EQ(list->GetFirstVisibleRow(), c.expectedTop);
        EXPECT_STREQ(list->Cell(0, 0).text, "100");
        EXPECT_STREQ(list->Cell(2459, 0).text, "2559");
        EXPECT_STREQ(list->Cell(2460, 0).text, "2560"); // the new row, named before it went in
    }
}

TEST_F(ListBoxTest, ClearKeepsTheStorage) {
    auto list = MakeList();
    AddRows(*list, 30);
    ScrollTo(*list, 10);
    int capacity = list->GetCapacity();
    EXPECT_EQ(capacity, 40);
    list->Clear();
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    AddRows(*list, 30);
    EXPECT_EQ(list->GetCapacity(), capacity);
}

TEST_F(ListBoxTest, PressesOnTheFilledScrollBar) {
    struct Case {
        const char* where;
        int x, y, topBefore, topAfter;
    };
    // 25 rows: the view runs 0..20; the thumb is at 115 + 10 x top / 20.
    const Case cases[] = {
        {"up arrow", 240, 100, 3, 2},          {"up arrow at the top", 235, 114, 0, 0},
        {"down arrow", 250, 135, 3, 4},        {"down arrow at the end", 240, 150, 20, 20},
        {"above the thumb", 240, 119, 10, 2},  {"page up stops at the top", 240, 116, 5, 0},
        {"below the thumb", 240, 131, 10, 18}, {"page down stops at the end", 240, 131, 2, 10},
        {"on the thumb", 240, 120, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        auto list = MakeList();
        AddRows(*list, 25);
        ScrollTo(*list, c.topBefore);
        EXPECT_TRUE(list->HandleMouseDown(c.x, c.y));
        EXPECT_EQ(list->GetFirstVisibleRow(), c.topAfter);
    }
}

TEST_F(ListBoxTest, PressesBesideTheScrollBar) {
    struct Case {
        int rows, x, y;
        bool taken;
    };
    const Case cases[] = {
        {25, 234, 120, true},  // the rows area reaches the list's right edge
        {25, 240, 99, false},  // above the scroll bar
        {25, 240, 151, false}, // below it
        {2, 120, 150, true},   // below the last row, still inside the rows area
        {2, 99, 120, false},   // left of the list
        {2, 251, 120, false},  // right of it
    };
    for (const Case& c : cases) {
        auto list = MakeList();
        AddRows(*list, c.rows);
        EXPECT_EQ(list->HandleMouseDown(c.x, c.y), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    }
}

TEST_F(ListBoxTest, HeldArrowRepeatsAfterTwoHundredMilliseconds) {
    auto list = MakeList();
    AddRows(*list, 9); // the view runs 0..4
    ASSERT_TRUE(list->HandleMouseDown(240, 140));
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
    platform.Advance(200);
    EXPECT_TRUE(list->HandleMouseMove(240, 140));
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
    platform.Advance(1);
    for (int expected : {2, 3, 4, 4}) {
        EXPECT_TRUE(list->HandleMouseMove(0, 0)); // the pointer may leave the arrow
        EXPECT_EQ(list->GetFirstVisibleRow(), expected);
    }
    EXPECT_FALSE(list->HandleMouseUp(240, 140));
    EXPECT_FALSE(list->HandleMouseMove(240, 140));
    EXPECT_EQ(list->GetFirstVisibleRow(), 4);

    ASSERT_TRUE(list->HandleMouseDown(240, 105));
    platform.Advance(201);
    list->HandleMouseMove(240, 105);
    EXPECT_EQ(list->GetFirstVisibleRow(), 2);
}

TEST_F(ListBoxTest, ThumbDragHoldsTheThumbByItsTopEdge) {
    struct Case {
        bool trackPicture;
        int y, expected;
    };
    // Filled: (y - 100 - 15) x 20 / (50 - 10 - 15 - 15). Track picture under a 15-pixel header band:
    // (y - 100 - 15) x 20 / (100 - 10).
    const Case cases[] = {{false, 120, 10}, {false, 115, 0}, {false, 90, 0},  {false, 126, 20},
                          {false, 400, 20}, {true, 160, 10}, {true, 205, 20}, {true, 119, 0}};
    for (const Case& c : cases) {
        auto list = MakeList(c.trackPicture, c.trackPicture ? 15 : 0);
        AddRows(*list, 25);
        // Both thumbs start at y 115.
        ASSERT_TRUE(list->HandleMouseDown(242, 117));
        EXPECT_TRUE(list->HandleMouseMove(242, c.y));
        EXPECT_EQ(list->GetFirstVisibleRow(), c.expected) << c.trackPicture << " " << c.y;
        list->HandleMouseUp(242, c.y);
        EXPECT_FALSE(list->HandleMouseMove(242, 115));
        EXPECT_EQ(list->GetFirstVisibleRow(), c.expected);
    }
}

TEST_F(ListBoxTest, ThumbDragWithoutTravelLeavesTheView) {
    // A track no taller than the thumb, or a filled track with no room between the arrows, leaves
    // nothing to divide by: the view stays where it is.
    root.WriteFile("Gfx/List/ShortTrack.psd", PsdFixture::Solid(15, 10, 50, 50, 50).Build());
    struct Case {
        const char* track;
        int headerHeight, height;
    };
    for (Case c : {Case{"..\\Gfx\\List\\ShortTrack.psd", 15, 50}, Case{nullptr, 0, 40}}) {
        auto list = std::make_unique<ListBoxClass>("..\\Gfx\\List\\Up.psd", "..\\Gfx\\List\\Down.psd",
                                                   "..\\Gfx\\List\\Thumb.psd", c.track);
        list->SetPosition(100, 100);
        list->SetVisibleRows(5);
        list->SetRowHeight(10);
        list->SetHeaderHeight(c.headerHeight);
        list->SetHeight(c.height);
        list->AddColumn(150, 0, true, false, nullptr);
        AddRows(*list, 25);
        ScrollTo(*list, 0);
        ASSERT_TRUE(list->HandleMouseDown(240, 118)); // the thumb: y 115..125
        EXPECT_TRUE(list->HandleMouseMove(240, 124));
        EXPECT_EQ(list->GetFirstVisibleRow(), 0);
        EXPECT_FALSE(list->HandleMouseUp(240, 124));
    }
}

TEST_F(ListBoxTest, WheelActsOnlyOverTheList) {
    struct Case {
        int x, y, delta, expectedTop;
        bool taken;
    };
    // Starting at row 10 of a view that runs 0..20.
    const Case cases[] = {{100, 100, 1, 9, true},    {250, 150, -3, 13, true}, {175, 125, 50, 0, true},
                          {175, 125, -50, 20, true}, {99, 125, 1, 10, false},  {175, 151, 1, 10, false},
                          {251, 125, 1, 10, false},  {175, 99, 1, 10, false}};
    for (const Case& c : cases) {
        auto list = MakeList();
        AddRows(*list, 25);
        ScrollTo(*list, 10);
        EXPECT_EQ(list->HandleMouseWheel(c.x, c.y, c.delta), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(list->GetFirstVisibleRow(), c.expectedTop) << c.x << "," << c.y;
    }
}

TEST_F(ListBoxTest, StatisticsListWheelBand) {
    // The statistics screen's list: at (143, 40), 30 rows of 13 pixels under a 17-pixel header band.
    auto list = std::make_unique<ListBoxClass>(nullptr, nullptr, nullptr, nullptr);
    list->SetPosition(143, 40);
    list->SetVisibleRows(30);
    list->SetRowHeight(13);
    list->SetHeaderHeight(17);
    for (int width : {251, 118, 72, 72})
        list->AddColumn(width, 0, true, false, nullptr);
    AddRows(*list, 40);
    for (auto [y, taken] : {std::pair{39, false}, {40, true}, {430, true}, {431, false}}) {
        EXPECT_EQ(list->HandleMouseWheel(300, y, -1), taken) << y;
    }
}

// Draws through a font whose glyphs are solid 8 x 12 blocks, so a drawn character is a filled cell.
class ListBoxDrawTest : public ListBoxTest {
  protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        root.WriteFile("Gfx/Fonts/Blocks.psd", PsdFixture::Solid(128, 72, 255, 255, 255, 255).Build());
        font.Init(8, 12, "..\\Gfx\\Fonts\\Blocks.psd", 16, nullptr, 96, 32);
        FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
    }
    uint32_t Pixel(int x, int y) const { return platform.PixelAt(x, y) & 0xFFFFFF; }
    FontClass font;
};

TEST_F(ListBoxDrawTest, TextIsCutBeforeTheScrollBarOnlyWhileThereIsOne) {
    for (int rows : {5, 6}) {
        SCOPED_TRACE(rows);
        FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
        auto list = MakeList();
        list->SetFont(&font);
        list->SetRowHeight(12); // the glyphs' own height; the rows area stays 50 high
        list->SetScrollBarColours(10, 20, 30, 40, 50, 60);
        for (int i = 0; i < rows; ++i) {
            ListBoxCell row[2] = {Cell("ab", 0xFF0000), Cell("cdefgh", 0x00FF00)};
            list->AddRow(row);
        }
        list->Draw();
        EXPECT_EQ(Pixel(100, 100), 0xFF0000u); // first cell in its colour
        EXPECT_EQ(Pixel(116, 100), 0u);        // two characters only
        EXPECT_EQ(Pixel(200, 111), 0x00FF00u); // second column from x 200
        if (rows == 5) {
            // All rows fit: no scroll bar, and the six characters reach x 247.
            EXPECT_EQ(Pixel(247, 105), 0x00FF00u);
            EXPECT_EQ(Pixel(234, 105), 0x00FF00u);
        } else {
            // The fifth glyph would cross x 234, so only four are drawn; then the edge line and the
            // track, under the arrows and the thumb.
            EXPECT_EQ(Pixel(231, 105), 0x00FF00u);
            EXPECT_EQ(Pixel(233, 105), 0u);
            EXPECT_EQ(Pixel(234, 120), 0x28323Cu);
            EXPECT_EQ(Pixel(240, 130), 0x0A141Eu);
            EXPECT_EQ(Pixel(240, 105), 0x00FF00u); // up arrow
            EXPECT_EQ(Pixel(240, 140), 0x0000FFu); // down arrow
            EXPECT_EQ(Pixel(240, 116), 0xFFFF00u); // thumb at the top
        }
    }
}

TEST_F(ListBoxDrawTest, StatisticsListFirstRowIsAtFiftySeven) {
    auto list = std::make_unique<ListBoxClass>(nullptr, nullptr, nullptr, nullptr);
    list->SetPosition(143, 40);
    list->SetVisibleRows(30);
    list->SetFont(&font);
    EXPECT_EQ(list->GetRowHeight(), 13);
    EXPECT_EQ(list->GetHeaderHeight(), 17);
    EXPECT_EQ(list->GetHeight(), 390);
    for (int width : {251, 118, 72, 72})
        list->AddColumn(width, 0, true, false, nullptr);
    ListBoxCell row[4] = {Cell("a", 0xFFFFFF), Cell("b", 0xFFFFFF), Cell("c", 0xFFFFFF), Cell("d", 0xFFFFFF)};
    list->AddRow(row);
    list->AddRow(row);
    list->Draw();
    EXPECT_EQ(Pixel(143, 56), 0u);
    EXPECT_EQ(Pixel(143, 57), 0xFFFFFFu);
    EXPECT_EQ(Pixel(143, 68), 0xFFFFFFu);
    EXPECT_EQ(Pixel(143, 69), 0u);
    EXPECT_EQ(Pixel(143, 70), 0xFFFFFFu); // the second row 13 pixels lower
    EXPECT_EQ(Pixel(394, 57), 0xFFFFFFu); // columns at 143, 394, 512, 584
    EXPECT_EQ(Pixel(512, 57), 0xFFFFFFu);
    EXPECT_EQ(Pixel(584, 57), 0xFFFFFFu);
}

} // namespace
