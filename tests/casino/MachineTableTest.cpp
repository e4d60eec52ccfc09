/*
 * Tests the fixed machine table, which is a set of parallel arrays indexed by row: ids, titles,
 * folder names, short names and lobby button pictures. The tests check which rows count as listed,
 * how titles compare, and the sorted list built from them. SortedTitles runs BuildSortedGameList
 * and then maps the row positions in SortedGameList to titles until it reaches the first negative
 * entry. The checks pin down rows whose id differs from their position, the one used row left out
 * of the listing, and the empty filler rows after kUsedMachineRows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "casino/MachineTable.h"

namespace {

std::vector<std::string> SortedTitles() {
    // The list is rebuilt on every call, before it is read.
    BuildSortedGameList();
    std::vector<std::string> titles;
    for (int32_t position : SortedGameList) {
        // SortedGameList holds row positions, and -1 fills the slots after the last listed row.
        if (position < 0) break;
        titles.emplace_back(GameTitles[position]);
    }
    return titles;
}

TEST(MachineTable, UsedRowsHoldEveryGameIdOnceAndTheRestAreEmpty) {
    std::set<int32_t> ids(GameIds.begin(), GameIds.begin() + kUsedMachineRows);
    // A set of 78 distinct ids whose smallest is 0 and largest is 77 means every id from 0 to 77
    // appears among the used rows.
    EXPECT_EQ(ids.size(), 78u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 77);
    for (int row = kUsedMachineRows; row < kMachineTableRows; ++row) {
        // Filler rows past the used ones hold id 999999, empty names and a placeholder button
        // picture.
        EXPECT_EQ(GameIds[row], 999999);
        EXPECT_STREQ(GameTitles[row], "");
        EXPECT_STREQ(GameFolderNames[row], "");
        EXPECT_STREQ(GameShortNames[row], "");
        EXPECT_STREQ(LobbyButtonImages[row], "missingbutton.psd");
    }
}

TEST(MachineTable, RowsKeepTheirOwnOrderOfIdsAndNames) {
    struct Row {
        int position;
        int gameId;
        const char* title;
        const char* folder;
        const char* shortName;
        const char* picture;
    };
    // The id in a row need not equal its position: row 6 holds id 10 and row 50 holds id 56.
    const Row rows[] = {
        {0, 0, "Varivid Ez Ede Rizod", "VarividEzEdeRizod", "Zavarez", "zavarez.psd"},
        {6, 10, "Diridi", "Diridi", "Diridi", "safari.psd"},
        {41, 16, "Rezuv Ezu Zedi", "VeravividIzedoZuvAzer", "RezuvEzuZedi", "celebrity.psd"},
        {50, 56, nullptr, nullptr, nullptr, "missingbutton.psd"},
        {55, 46, "Rudi Re Varided Remastered", "FactOrFictionRemaster", "FactOrFiction",
         "rarizorezeruzadurovivir.psd"},
        {70, 64, "Redizid Izize Varedivivo", "DizevovAdoriVodazuvIrarurozev", "DizevovAdoriVodazuvIrarurozev",
         "buyersbonanzaremastered.psd"},
        {77, 77, "zzzzzzzzzzzzzz", "", "", "MoreSlotsDragIcon.psd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(GameIds[row.position], row.gameId);
        // A null title skips the name checks and tests only the id and the picture, as for row 50.
        if (row.title) {
            EXPECT_STREQ(GameTitles[row.position], row.title);
            EXPECT_STREQ(GameFolderNames[row.position], row.folder);
            EXPECT_STREQ(GameShortNames[row.position], row.shortName);
        }
        EXPECT_STREQ(LobbyButtonImages[row.position], row.picture);
    }
}

TEST(MachineTable, ListedRowsAreTheUsedOnesButTheRetiredMachine) {
    int listed = 0;
    // The loop runs from -1 up to kMachineTableRows inclusive, so IsListedRow is also probed one
    // step outside the table at both ends.
    for (int row = -1; row <= kMachineTableRows; ++row) {
        if (!IsListedRow(row)) continue;
        ++listed;
        EXPECT_LT(row, kUsedMachineRows);
        EXPECT_NE(GameIds[row], 56);
    }
    // Of the used rows, exactly 77 are listed, none at or past kUsedMachineRows and none holding
    // id 56.
    EXPECT_EQ(listed, 77);
}

TEST(MachineTable, TitlesCompareByteByByteAsUnsigned) {
    EXPECT_LT(CompareTitles("R-U-R", "Revov Uredud"), 0);     // '-' is below 'e'
    EXPECT_LT(CompareTitles("Zooland", "zzzzzzzzzzzzzz"), 0); // upper case first
    EXPECT_LT(CompareTitles("Vell", "Vella"), 0);             // a prefix is smaller
    EXPECT_EQ(CompareTitles("Vell", "Vell"), 0);
    // Compared as unsigned bytes, 0xE9 is 233, above 'z' at 122, so the accented title sorts after
    // "zzz".
    EXPECT_GT(CompareTitles("\xE9t\xE9", "zzz"), 0); // bytes above 127 are not negative
}

TEST(MachineTable, SortedListHoldsTheListedRowsInByteOrder) {
    std::vector<std::string> titles = SortedTitles();
    ASSERT_EQ(titles.size(), 77u);
    EXPECT_EQ(titles.back(), "zzzzzzzzzzzzzz");
    for (size_t i = 1; i < titles.size(); ++i)
        EXPECT_LT(CompareTitles(titles[i - 1].c_str(), titles[i].c_str()), 0) << titles[i];
    for (int i = 77; i < kMachineTableRows; ++i)
        EXPECT_EQ(SortedGameList[i], -1);
    // The first 77 positions are all distinct, and row 50 (id 56) is not among them.
    std::set<int32_t> positions(SortedGameList, SortedGameList + 77);
    EXPECT_EQ(positions.count(50), 0u); // the row of game id 56
    EXPECT_EQ(positions.size(), 77u);
}

TEST(MachineTable, SortedNeighboursFollowTheBytesNotTheLetters) {
    std::vector<std::string> titles = SortedTitles();
    auto indexOf = [&](const char* title) {
        return std::find(titles.begin(), titles.end(), title) - titles.begin();
    };
    EXPECT_EQ(indexOf("R-U-R"), indexOf("Maestros Moolah Remastered") + 1);
    EXPECT_EQ(indexOf("Rar Aduri"), indexOf("R-U-R") + 1);
    EXPECT_LT(indexOf("Dezov Izevo"), indexOf("V'Ozu Zira"));
    // The apostrophe (39) and the hyphen (45) sit below every lower-case letter, so a title with
    // one of them after its first letter sorts before titles that continue with a letter.
    EXPECT_EQ(indexOf("Vaduv Izid"), indexOf("V'Ozu Zira") + 1); // '\'' sorts before 'a'
    EXPECT_EQ(indexOf("V'Ozu Zira"), indexOf("The Works Of Vell") + 1);
    EXPECT_EQ(titles.front(), "Balloon Blitz");
}

} // namespace
