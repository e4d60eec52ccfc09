// "Razuv Uzidar" rules: identity, the strip sets, the line rule with its double and multiplier, golden
// spins worked out by hand from the machine's tables, the scatter, pick and multiplier triggers, the
// developer stops and the statistics page.
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "tests/machines/TokyoLights/TokyoLightsFixture.h"
#include "tests/support/LineCases.h"

namespace {

using TokyoLightsRules = TokyoLightsTest;
using M = TokyoLightsSlotGameClass;
namespace T = TokyoLights;

// Pins the machine's fixed settings. With 20 paylines, lineWins entries 20 to 23 hold the scatter,
// bonus, in-game bonus and free-spin totals. The scatter symbol 9 also starts free spins, and -1
// means no symbol starts an in-game bonus. Both session statistics blocks already carry the game
// id 51 right after construction.
TEST_F(TokyoLightsRules, IdentityAndSettings) {
    TestTokyoLights machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Razuv Uzidar");
    EXPECT_EQ(machine.gameId, 51);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 13);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.winVoiceIndex, -1);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.countUpLoopPeriodMs, 517.0);
    EXPECT_EQ(machine.winVoiceDurations[T::DoubleVoices][1], 1377);
    EXPECT_EQ(machine.dialogueDurations[T::Idle][1][3], 2560);
    EXPECT_EQ(machine.signAreas[11].x, 493);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 51u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 51u);
    // 32 bytes hold either marquee string with its terminator; index 0 and index 1 select the two
    // different texts.
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "RAZUV UZIDAR!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "URESHII YUME!");
}

// The strips depend on two inputs: balanceMode (0 for the RealWorld strips, 1 for the DreamWorld
// ones) and whether a free-spin round is running or has just been triggered.
TEST_F(TokyoLightsRules, StripSetsFollowTheModeAndTheRound) {
    TestTokyoLights machine(nullptr, 0);
    struct Change {
        int32_t reel, position;
    };
    // The DreamWorld base strips turn eight positions into wilds; the DreamWorld free-spin strips add
    // three picks.
    const std::vector<Change> baseWilds = {{0, 22}, {1, 13}, {1, 27}, {2, 19},
                                           {2, 22}, {2, 26}, {3, 18}, {4, 21}};
    const std::vector<Change> freePicks = {{0, 24}, {2, 23}, {4, 22}};
    // Rebuilds the strips for one mode and round kind, then copies the whole reelStrips table into
    // a flat vector, reel after reel, so a cell sits at reel * StripLength + position.
    auto strips = [&](uint8_t mode, bool freeSpins) {
        machine.balanceMode = mode;
        machine.freeSpinsRunning = freeSpins;
        machine.InitReelStrips();
        std::vector<int32_t> all(&machine.reelStrips[0][0],
                                 &machine.reelStrips[0][0] + ReelCount * StripLength);
        return all;
    };
    // Every differing cell is counted, not just the listed ones, which proves DreamWorld changes
    // nothing else: eight cells on the base strips, each turned into wild 13, and three on the
    // free-spin strips, each turned into pick 10.
    for (const auto& [freeSpins, changes, symbol] :
         {std::tuple{false, baseWilds, 13}, std::tuple{true, freePicks, 10}}) {
        const std::vector<int32_t> real = strips(0, freeSpins);
        const std::vector<int32_t> dream = strips(1, freeSpins);
        int32_t differences = 0;
        for (size_t i = 0; i < real.size(); ++i)
            differences += real[i] != dream[i];
        EXPECT_EQ(differences, static_cast<int32_t>(changes.size()));
        for (const Change& change : changes)
            EXPECT_EQ(dream[change.reel * StripLength + change.position], symbol);
    }
    // The trigger of a round already switches to the free-spin strips.
    machine.freeSpinsRunning = 0;
    machine.freeSpinsTriggered = 1;
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][3], 10);
    // No reel shows one feature symbol twice.
    for (bool freeSpins : {false, true})
        for (uint8_t mode : {0, 1}) {
            const std::vector<int32_t> all = strips(mode, freeSpins);
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t position = 0; position < StripLength; ++position)
                    for (int32_t next : {1, 2}) {
                        const int32_t a = all[reel * StripLength + position];
                        const int32_t b = all[reel * StripLength + (position + next) % StripLength];
                        if (a >= 9 && a <= 12) {
                            EXPECT_NE(a, b) << reel << "," << position;
                        }
                    }
        }
}

// A bet of 20 lines at 1 credit makes each pay read straight from the pay table. Two wilds pay 10
// and four Tokyo 1s also pay 10; on that tie the symbol wins, with a run of 4. Three wilds pay 100
// and the scatter only ends their run. A pick stops two Females short of the three they need, and
// Males with a wild between them pay 20 for three.
TEST_F(TokyoLightsRules, LineRule) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 1);
    const LineCase cases[] = {
        {"two wilds lead four Tokyo 1s: the tie goes to the symbol", {13, 13, 3, 3, 7}, 10, 3, 4, true},
        {"three wilds end at a scatter and pay as wilds", {13, 13, 13, 9, 1}, 100, 13, 3, false},
        {"scatters pay nothing on a line", {9, 9, 9, 4, 5}, 0, 0, 0, false},
        {"a wild stands in for no scatter", {9, 13, 9, 9, 9}, 0, 0, 0, false},
        {"two wilds before the 2X pay as wilds", {13, 13, 12, 1, 1}, 10, 13, 2, false},
        {"a pick ends the run", {1, 1, 10, 1, 1}, 0, 0, 0, false},
        {"five Females", {1, 1, 1, 1, 1}, 1000, 1, 5, false},
        {"Tokyo 1 pays from two", {3, 3, 4, 4, 4}, 2, 3, 2, false},
        {"a wild in the middle extends Males", {2, 13, 2, 5, 5}, 20, 2, 3, true},
    };
    ExpectLineCases(machine, cases);
}

// The factor is 2 with the double, multiplied by freeSpinMultiplier only while free spins run. At
// 2 credits per line, four Tokyo 1s pay 10 × 2 = 20 and three wilds 100 × 2 = 200, so with both
// active they become 120 and 1200. Because both pays are scaled before they are compared, the tie
// on the Tokyo 1 line goes to symbol 3 in every case.
TEST_F(TokyoLightsRules, TheDoubleAndTheMultiplierScaleBothPaysBeforeTheComparison) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 2);
    struct Case {
        uint8_t doubled;
        uint8_t freeSpins;
        int32_t multiplier;
        int32_t factor;
    };
    for (const Case& c : {Case{0, 0, 3, 1}, Case{1, 0, 3, 2}, Case{0, 1, 3, 3}, Case{1, 1, 3, 6}}) {
        machine.doubleWinActive = c.doubled;
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinMultiplier = c.multiplier;
        // Clearing before each evaluation resets spinWin and freeSpinWin, so the total checked
        // belongs to this one line; during free spins the win goes to freeSpinWin and not to
        // spinWin.
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline({13, 13, 3, 3, 7}, 0), 4) << c.factor;
        EXPECT_EQ(machine.lineWins[0], 20 * c.factor);
        EXPECT_EQ(machine.lineSymbol[0], 3);
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, 20 * c.factor);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline({13, 13, 13, 9, 1}, 1), 3);
        EXPECT_EQ(machine.lineWins[1], 200 * c.factor);
    }
}

// Five wilds pay 2500 per credit at any bet, but the FiveWildLines word grows only at a bet of 5
// per line. The counter is read as a difference because the session block keeps counting across
// both passes.
TEST_F(TokyoLightsRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestTokyoLights machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}}) {
        const uint32_t before = fiveWildLines();
        machine.SetBet(20, bet);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline({13, 13, 13, 13, 13}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 2500 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// The 2X on reel 5 sets doubleWinActive. Three 5s and three 7s each pay 12, doubled to 24. Two
// scatters pay 2 times the total bet of 20, which is 40, doubled to 80. So spinWin = 24 + 24 + 80
// = 128, and two scatters start no free spins.
TEST_F(TokyoLightsRules, GoldenBaseSpinWithTheDouble) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Reels: 5 7 2 | 7 W 9 | 8 3 W | 7 3 9 | 2X 6 7.
    machine.EvaluateStops(0, false, {56, 23, 28, 23, 5});
    EXPECT_EQ(machine.doubleWinActive, 1);
    for (int32_t line = 0; line < 20; ++line) {
        const bool paid = line == 3 || line == 18;
        EXPECT_EQ(machine.lineWins[line], paid ? 24 : 0) << "line " << line + 1;
        // Line 4 reads 5 W W 3, line 19 reads 7 W W 3: three of each pay 12.
        if (paid) {
            EXPECT_EQ(machine.lineSymbol[line], line == 3 ? 5 : 7);
        }
    }
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 80);
    EXPECT_EQ(machine.scatterPaid, 1);
    EXPECT_EQ(machine.spinWin, 128);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    // The 2X and both scatters are marked.
    EXPECT_EQ(machine.winCells[4][0], 1);
    EXPECT_EQ(machine.winCells[1][2], 1);
    EXPECT_EQ(machine.winCells[3][2], 1);
}

// The two 11s at the bottom of reels 4 and 5 give freeSpinMultiplier 3, which is also stored in
// the in-game bonus entry. Three Males on payline 19 pay 20 × 3 = 60, credited to freeSpinWin
// only. secondScreenPicks is cleared first, so its 0 afterwards shows that no pick was counted.
TEST_F(TokyoLightsRules, GoldenFreeSpinWithTwoMultipliers) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.secondScreenPicks = 0;
    // Reels: 7 2 1 | 7 2 4 | 5 8 2 | 1 1 11 | 4 7 11.
    machine.EvaluateStops(0, true, {57, 7, 27, 49, 12});
    EXPECT_EQ(machine.freeSpinMultiplier, 3);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 3);
    EXPECT_EQ(machine.lineWins[18], 60);
    EXPECT_EQ(machine.lineSymbol[18], 2);
    EXPECT_EQ(machine.freeSpinWin, 60);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.winCells[3][2], 1);
    EXPECT_EQ(machine.winCells[4][2], 1);
    // No pick on view: the bonus entry holds 0.
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    EXPECT_EQ(machine.secondScreenPicks, 0);
}

// At 2 credits on 20 lines the total bet is 40. Two scatters pay 2 × 40 = 80 and start nothing,
// while three, four and five start 7, 10 and 15 free spins and pay 0. Each pass puts scatters in
// the middle row of the first reels among fillers that form no line. It also resets
// freeSpinsRunning and freeSpinsLeft, since a trigger sets them.
TEST_F(TokyoLightsRules, ScattersStartFreeSpinsOrPayTwiceTheBet) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 2);
    struct Case {
        int32_t scatters;
        int32_t freeSpins; // 0: none started
        int32_t pay;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 0, 80}, Case{3, 7, 0}, Case{4, 10, 0}, Case{5, 15, 0}}) {
        int32_t columns[ReelCount][RowCount] = {{1, 2, 4}, {4, 5, 6}, {5, 6, 7}, {6, 7, 8}, {7, 8, 3}};
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            columns[reel][1] = M::Scatter;
        machine.freeSpinsRunning = 0;
        machine.freeSpinsLeft = 0;
        machine.SetWindow(columns);
        machine.ClearWins();
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsTriggered, c.freeSpins ? 1 : 0) << c.scatters;
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpins) << c.scatters;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.pay) << c.scatters;
        EXPECT_EQ(machine.spinWin, c.pay) << c.scatters;
        // A lone scatter pays nothing and is not marked.
        EXPECT_EQ(machine.winCells[0][1], c.scatters >= 2 ? 1 : 0) << c.scatters;
    }
    // During free spins three scatters start nothing.
    int32_t three[ReelCount][RowCount] = {{9, 2, 4}, {9, 5, 6}, {9, 6, 7}, {6, 7, 8}, {7, 8, 3}};
    machine.SetWindow(three);
    machine.freeSpinsRunning = 1;
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
}

// Two picks on view raise secondScreenPicks from 1 to 3, and the bonus entry holds the 2 counted
// on this spin. No 11 is on view, so the multiplier stays 1 and the in-game bonus entry stays 0.
// Both picks are marked in winCells.
TEST_F(TokyoLightsRules, FreeSpinPicksAndTheDoubleMarks) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Picks on reels 2 and 4 of a free spin, no multiplier.
    const int32_t picks[ReelCount][RowCount] = {{1, 2, 4}, {4, 10, 6}, {5, 6, 7}, {10, 7, 8}, {7, 8, 3}};
    machine.SetWindow(picks);
    machine.freeSpinsRunning = 1;
    machine.secondScreenPicks = 1;
    machine.ClearWins();
    machine.freeSpinMultiplier = 1;
    machine.EvaluateWins();
    EXPECT_EQ(machine.secondScreenPicks, 3);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 2);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.winCells[1][1], 1);
    EXPECT_EQ(machine.winCells[3][0], 1);

    // The 2X is marked only when the spin won something.
    machine.freeSpinsRunning = 0;
    // The 12 at the top of reel 5 sets doubleWinActive in both passes. With firstReel 1 the top
    // row begins with three Females, while with 5 it begins no run, so only the first pass marks
    // the 2X.
    for (const auto& [firstReel, marked] : {std::pair{1, 1}, std::pair{5, 0}}) {
        const int32_t columns[ReelCount][RowCount] = {
            {firstReel, 2, 4}, {1, 5, 6}, {1, 6, 7}, {6, 7, 8}, {12, 8, 3}};
        machine.SetWindow(columns);
        machine.ClearWins();
        machine.EvaluateWins();
        EXPECT_EQ(machine.doubleWinActive, 1);
        EXPECT_EQ(machine.winCells[4][0], marked);
        EXPECT_EQ(machine.spinWin > 0, marked == 1);
    }
}

// When the round ends with picks collected, bonusTriggered is set and the scatter in the middle of
// reel 2 is marked; with no picks, neither happens.
TEST_F(TokyoLightsRules, RoundEndLeadsToThePickBonusOnlyWithPicks) {
    TestTokyoLights machine(nullptr, 0);
    const int32_t window[ReelCount][RowCount] = {{9, 2, 4}, {4, 9, 6}, {5, 6, 7}, {9, 7, 8}, {7, 8, 3}};
    machine.SetWindow(window);
    for (int32_t picks : {0, 2}) {
        machine.ClearWins();
        machine.secondScreenPicks = picks;
        machine.OnFreeSpinsEnded();
        EXPECT_EQ(machine.bonusTriggered, picks > 0 ? 1 : 0);
        EXPECT_EQ(machine.winCells[1][1], picks > 0 ? 1 : 0);
    }
}

// Each forced outcome writes stopTargets only for the reels given a stop here; reels at -1 are
// left to the draw and are not checked. In every case forceFeature is cleared afterwards, and
// forcedOutcome moves to 1 after outcome 0 and to 0 after the others.
TEST_F(TokyoLightsRules, DeveloperStopsInEveryStripSet) {
    TestTokyoLights machine(nullptr, 0);
    machine.scriptedStops.clear();
    struct Case {
        int32_t outcome;
        int32_t reels[ReelCount]; // forced stop, -1 left to the draw
        int32_t next;
    };
    const Case cases[] = {
        {0, {39, 39, -1, 39, 39}, 1}, {1, {-1, -1, -1, -1, 3}, 0},  {2, {1, 1, 1, 1, -1}, 0},
        {3, {4, 4, 4, 4, -1}, 0},     {5, {-1, -1, -1, -1, -1}, 0},
    };
    for (const Case& c : cases) {
        machine.forceFeature = 1;
        machine.forcedOutcome = c.outcome;
        machine.ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.reels[reel] >= 0) {
                EXPECT_EQ(machine.stopTargets[reel], c.reels[reel]) << c.outcome;
            }
        EXPECT_EQ(machine.forcedOutcome, c.next);
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // What the stops show on each strip set.
    struct Shown {
        bool freeSpins;
        int32_t stops[ReelCount];
        int32_t reel, row, symbol;
    };
    // Each stop set is run under both balance modes and must show the same symbol in each, so
    // these forced stops do not depend on the DreamWorld changes. On the free-spin strips the same
    // stops show a wild or a pick instead of a scatter or the 2X.
    for (uint8_t mode : {0, 1})
        for (const Shown& s :
             {Shown{false, {39, 39, 0, 39, 39}, 0, 1, 9}, Shown{true, {39, 39, 0, 39, 39}, 3, 1, 13},
              Shown{false, {0, 0, 0, 0, 3}, 4, 2, 12}, Shown{true, {0, 0, 0, 0, 3}, 4, 2, 10},
              Shown{false, {1, 1, 1, 1, 0}, 2, 1, 1}, Shown{true, {4, 4, 4, 4, 0}, 1, 1, 10}}) {
            machine.balanceMode = mode;
            machine.freeSpinsRunning = s.freeSpins;
            machine.InitReelStrips();
            machine.ShowStops(s.stops);
            EXPECT_EQ(machine.reelWindow[s.reel][s.row], s.symbol) << int(mode) << s.freeSpins;
        }
}

// A denomination of 25 turns credits into cents. Bonus wins of 12 and 0 credits give a count of 2,
// with a total and a largest of 300 cents. Free-spin totals of 0 and 40 give a count of 2, with a
// total and a largest of 1000 cents. With balanceMode 1 the records land in block 0, and block 1
// stays at 0.
TEST_F(TokyoLightsRules, StatisticsPageAndRecords) {
    TestTokyoLights machine(nullptr, 0);
    machine.denomination = 25;
    machine.balanceMode = 1;
    for (int32_t win : {12, 0}) {
        machine.bonusTotal = win;
        machine.RecordBonusStatistics();
    }
    // A round that won nothing still counts.
    for (int32_t total : {0, 40}) {
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinStatistics();
    }
    const SlotStatisticsBlock& block = machine.sessionStats[0];
    EXPECT_EQ(block.words[18], 2u);
    EXPECT_EQ(block.Get64(20), 300);
    EXPECT_EQ(block.Get64(22), 300);
    EXPECT_EQ(block.words[25], 2u);
    EXPECT_EQ(block.Get64(26), 1000);
    EXPECT_EQ(block.Get64(28), 1000);
    EXPECT_EQ(machine.sessionStats[1].words[25], 0u);

    // Two columns hold the label and the value. The panel fills 32 rows, and the ones checked from
    // row 22 on show each average as total over count: 1000 cents / 2 = $5, and 300 / 2 = 150
    // cents = $1.50.
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_EQ(list.RowCount(), 32);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""},
        {"Number of Free Spin Rounds:", "2"},
        {"Average Free Spin Win:", "$5"},
        {"Largest Free Spin Win:", "$10"},
        {"Total Free Spin Winnings:", "$10"},
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$1.50"},
        {"Largest Bonus Win:", "$3"},
        {"Total Bonus Winnings:", "$3"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = 22 + static_cast<int>(i);
        EXPECT_EQ(std::string(list.Cell(row, 0).text), rows[i].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), rows[i].second) << row;
    }
}

} // namespace
