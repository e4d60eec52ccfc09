// "Rezeda Varuza" rules: identity, the line rule in which the Wild stands in only for the Mohawk and
// the Dance, the scatter, the bonus line and its free spins, golden spins worked out by hand from the
// machine's tables in each strip set, the developer force and the win sounds.
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RezedaVaruza/RezedaVaruzaFixture.h"

namespace {

using RezedaRules = RezedaTest;
using M = RezedaVaruzaSlotGameClass;

TEST_F(RezedaRules, IdentityAndSettings) {
    TestRezeda machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Rezeda Varuza");
    EXPECT_EQ(machine.gameId, 14);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 8);
    EXPECT_EQ(machine.wildSymbol, -1);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 57);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 726);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 6);
    EXPECT_EQ(machine.multiplier, 2);
    EXPECT_GE(machine.glyphIndex, 0);
    EXPECT_LE(machine.glyphIndex, 2);
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 14u);
    const char* marquees[5] = {"CHEYENNE!", "SIOUX!", "NEZ PERCE!", "HOPI!", "UTE!"};
    for (int32_t index = 0; index < 5; ++index) {
        char text[32];
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, marquees[index]);
    }
}

TEST_F(RezedaRules, LineRule) {
    TestRezeda machine(nullptr, 0);
    constexpr int32_t W = M::Wild;
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Two wilds carry a Mohawk four over the wilds' own pay.
             Case{{W, W, 1, 1, 3}, 200, 1, 4, true},
             // The Wild stands in for no Eagle: one wild pays, the Eagles after it do not count.
             Case{{W, 3, 3, 3, 5}, 2, W, 1, true},
             // Bonus symbols never extend a run of wilds.
             Case{{W, W, W, 9, 9}, 50, W, 3, true},
             // Nor do Canoes: the two wilds pay.
             Case{{W, W, 7, 7, 7}, 5, W, 2, true},
             Case{{W, W, W, W, W}, 3000, W, 5, true},
             // A Dance run carried on by a wild; a Mohawk two pays on its own.
             Case{{2, W, 2, W, 6}, 100, 2, 4, true},
             Case{{1, 1, 5, 5, 5}, 5, 1, 2, false},
             // Rows of the pay table.
             Case{{7, 7, 3, 3, 3}, 3, 7, 2, false},
             Case{{2, 2, 2, 2, 2}, 400, 2, 5, false},
             Case{{3, 3, 3, 3, 1}, 100, 3, 4, false},
             Case{{4, 4, 4, 4, 4}, 250, 4, 5, false},
             Case{{5, 5, 5, 1, 1}, 10, 5, 3, false},
             Case{{6, 6, 6, 6, 6}, 150, 6, 5, false},
             // The wild does not carry a Tomahawk, and a run of two of most symbols pays nothing.
             Case{{6, W, 6, 6, 6}, 0, 0, 0, false},
             Case{{3, 3, 1, 1, 1}, 0, 0, 0, false},
             // Scatters and Bonus symbols pay nothing on a line.
             Case{{8, 8, 8, 8, 8}, 0, 0, 0, false},
             Case{{9, 9, 1, 1, 1}, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(20, 3);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
    }

    // During free spins every line pay is multiplied and goes to the round's pending win.
    machine.freeSpinsRunning = 1;
    machine.multiplier = 3;
    machine.ClearWins();
    EXPECT_EQ(machine.EvaluatePayline({W, W, 1, 1, 3}, 0), 4);
    EXPECT_EQ(machine.lineWins[0], 200 * 3 * 3);
    EXPECT_EQ(machine.freeSpinWin, 200 * 3 * 3);
    EXPECT_EQ(machine.spinWin, 0);
    machine.freeSpinsRunning = 0;
}

TEST_F(RezedaRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    TestRezeda machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{20, 5, 1u}, std::tuple{20, 4, 0u}, std::tuple{19, 5, 0u}}) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{lines, bet}));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({10, 10, 10, 10, 10}, 0);
        EXPECT_EQ(machine.lineWins[0], 3000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

TEST_F(RezedaRules, ScatterPaysOnTheTotalBetTimesTheMultiplierInFreeSpins) {
    TestRezeda machine(nullptr, 0);
    struct Case {
        int32_t scatters;
        bool freeSpins;
        int32_t pay;
    };
    for (const Case& c : {Case{1, false, 0}, Case{2, false, 0}, Case{3, false, 3 * 40},
                          Case{4, false, 15 * 40}, Case{5, false, 50 * 40}, Case{3, true, 3 * 40 * 4}}) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.scatters, c.freeSpins}));
        machine.SetBet(20, 2);
        machine.ClearWins();
        machine.freeSpinsRunning = c.freeSpins;
        machine.multiplier = 4;
        int32_t columns[ReelCount][RowCount] = {{1, 3, 4}, {5, 6, 7}, {1, 3, 4}, {5, 6, 7}, {1, 3, 4}};
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            columns[reel][reel % RowCount] = M::Scatter;
        machine.SetWindow(columns);
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.pay);
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.pay);
        EXPECT_EQ(machine.scatterPaid, c.pay > 0 ? 1 : 0);
        EXPECT_EQ(machine.MarkedCells(), c.pay > 0 ? c.scatters : 0);
    }
    machine.freeSpinsRunning = 0;
}

TEST_F(RezedaRules, TheLongestBonusLineChoosesTheFreeSpins) {
    TestRezeda machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        int32_t keptLine;
        int32_t run;
        int32_t spins;
    };
    for (const Case& c : {
             // A Bonus on rows 3, 2, 1 of reels 1 to 3: payline 5.
             Case{"three on line 5", {{1, 3, 9}, {5, 9, 3}, {9, 4, 1}, {4, 5, 6}, {4, 5, 6}}, 4, 3, 9},
             // Lines 1 (middle row, four Bonus symbols) and 8 (rows 2, 1, 2: three) both hold a Bonus run.
             Case{"three and four", {{1, 9, 3}, {9, 9, 3}, {1, 9, 4}, {4, 9, 6}, {4, 5, 6}}, 0, 4, 14},
             Case{"five", {{1, 9, 3}, {5, 9, 3}, {1, 9, 4}, {4, 9, 6}, {3, 9, 6}}, 0, 5, 19},
         }) {
        SCOPED_TRACE(c.name);
        machine.SetBet(20, 1);
        machine.ClearWins();
        machine.freeSpinsLeft = 0;
        machine.SetWindow(c.columns);
        machine.glyphIndex = -1;
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsTriggered, 1);
        EXPECT_GE(machine.glyphIndex, 0);
        EXPECT_EQ(machine.freeSpinsLeft, c.spins);
        EXPECT_EQ(machine.lineSymbol[c.keptLine], M::Bonus);
        EXPECT_EQ(machine.lineRunLength[c.keptLine], c.run);
        // The bonus line pays nothing, and only the kept line's cells stay marked.
        EXPECT_EQ(machine.lineWins[c.keptLine], 0);
        EXPECT_EQ(machine.spinWin, 0);
        for (int32_t line = 0; line < 20; ++line)
            if (line != c.keptLine) {
                EXPECT_NE(machine.lineSymbol[line], M::Bonus) << line;
            }
        EXPECT_EQ(machine.MarkedCells(), c.run);
        for (int32_t reel = 0; reel < c.run; ++reel)
            EXPECT_EQ(machine.winCells[reel][machine.paylines[c.keptLine][reel]], 1) << reel;
    }

    // Two Bonus symbols from reel 1 make no line: nothing triggers.
    machine.ClearWins();
    machine.freeSpinsLeft = 0;
    machine.SetWindow({{1, 9, 3}, {5, 9, 3}, {1, 5, 4}, {4, 5, 6}, {4, 5, 6}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    EXPECT_EQ(machine.MarkedCells(), 0);
}

TEST_F(RezedaRules, AFreeSpinBonusLineAddsSpinsAndHoldsTheirCount) {
    TestRezeda machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.ClearWins();
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 2;
    EXPECT_EQ(machine.EvaluatePayline({9, 9, 9, 9, 1}, 6), 4);
    EXPECT_EQ(machine.freeSpinsLeft, 6);
    EXPECT_EQ(machine.lineSymbol[6], M::Bonus);
    EXPECT_EQ(machine.lineWins[6], 4);
    // A count, not money: nothing is won and nothing triggers.
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_STREQ(machine.LineWinCaption(M::Bonus), "ADDITONAL SPINS: ");
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.LineWinCaption(M::Bonus), nullptr);
}

TEST_F(RezedaRules, StripSets) {
    TestRezeda machine(nullptr, 0);
    const auto bonusPositions = [&](int32_t reel) {
        std::string positions;
        for (int32_t position = 0; position < StripLength; ++position)
            if (machine.reelStrips[reel][position] == M::Bonus) positions += std::to_string(position) + " ";
        return positions;
    };
    // The free-spin set whenever the trigger is set or a round runs, whatever the mode.
    for (const auto& [mode, triggered, running] :
         {std::tuple{0, 1, 0}, std::tuple{1, 1, 0}, std::tuple{0, 0, 1}, std::tuple{1, 0, 1}}) {
        machine.balanceMode = static_cast<uint8_t>(mode);
        machine.freeSpinsTriggered = static_cast<uint8_t>(triggered);
        machine.freeSpinsRunning = static_cast<uint8_t>(running);
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(bonusPositions(reel), "54 ") << reel;
        EXPECT_EQ(machine.reelStrips[0][28], M::Wild);
    }
    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 0;
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(bonusPositions(0), "3 8 28 36 40 54 ");
    EXPECT_EQ(machine.reelStrips[0][0], M::Mohawk);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][0], M::Wild);
    EXPECT_EQ(machine.reelStrips[4][62], M::Dance);
}

// Wins of whole spins on stops, worked out by hand from the strips, the paylines and the pay table.
TEST_F(RezedaRules, GoldenSpins) {
    struct Case {
        const char* name;
        uint8_t balanceMode;
        std::array<int32_t, ReelCount> stops;
        int32_t lines;
        int32_t bet;
        int32_t win;
        int32_t scatter;
        std::vector<std::pair<int32_t, int32_t>> paying; // line index, credits
    };
    const std::vector<Case> cases = {
        // A Wild on reel 1's bottom row: lines 3, 5, 7, 11 and 15 pay it alone (2 each); line 17 runs
        // it into two Mohawks, a Mohawk three (50).
        {"RealWorld wilds and a Mohawk three",
         0,
         {32, 58, 13, 24, 1},
         20,
         1,
         60,
         0,
         {{2, 2}, {4, 2}, {6, 2}, {10, 2}, {14, 2}, {16, 50}}},
        // Four scatters and no line: 15 x the total bet.
        {"RealWorld four scatters", 0, {61, 40, 23, 61, 60}, 20, 2, 600, 600, {}},
        // Line 8 reads Indian four (30); three scatters pay 3 x 20.
        {"DreamWorld Indian four and scatters", 1, {25, 46, 62, 24, 3}, 20, 1, 90, 60, {{7, 30}}},
        // Only the first five lines played: the Indian line is not among them, the scatters still pay.
        {"DreamWorld five lines", 1, {25, 46, 62, 24, 3}, 5, 1, 15, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRezeda machine(nullptr, 0);
        machine.balanceMode = c.balanceMode;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(c.lines, c.bet);
        PlayBaseSpin(machine, c.stops);
        ASSERT_EQ(machine.spinState, SpinState::ShowWins);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row],
                          machine.reelStrips[reel][(c.stops[reel] - 2 + row + StripLength) % StripLength]);
        EXPECT_EQ(machine.lastWin, c.win);
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatter);
        int32_t paidLines = 0;
        for (int32_t line = 0; line < 20; ++line)
            paidLines += machine.lineWins[line] > 0;
        EXPECT_EQ(paidLines, static_cast<int32_t>(c.paying.size()));
        for (const auto& [line, credits] : c.paying)
            EXPECT_EQ(machine.lineWins[line], credits * c.bet) << line;
    }
}

TEST_F(RezedaRules, TheDeveloperForcePutsABonusLineOnPaylineFive) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestRezeda machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(5, 1);
        machine.forceFeature = 1;
        machine.forcedOutcome = 4;
        // The machine's own stop choice: no scripted stops.
        machine.ClearSpinResults();
        machine.Spin();
        ASSERT_TRUE(RunUntilState(machine, SpinState::FeaturePending));
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.stopTargets[0], 3);
        EXPECT_EQ(machine.stopTargets[1], 4);
        EXPECT_EQ(machine.stopTargets[2], 5);
        EXPECT_EQ(machine.reelWindow[0][2], M::Bonus);
        EXPECT_EQ(machine.reelWindow[1][1], M::Bonus);
        EXPECT_EQ(machine.reelWindow[2][0], M::Bonus);
        EXPECT_EQ(machine.freeSpinsTriggered, 1);
        EXPECT_EQ(machine.lineSymbol[4], M::Bonus);
        // Reels 4 and 5 keep their random stops and may lengthen the line.
        const int32_t run = machine.lineRunLength[4];
        ASSERT_GE(run, 3);
        const int32_t spinsByRun[3] = {9, 14, 19}; // a run of 3, 4, 5
        EXPECT_EQ(machine.freeSpinsLeft, spinsByRun[run - 3]);
        EXPECT_EQ(machine.featureStartDelay, 3000);
    }
}

TEST_F(RezedaRules, AnticipationRisesWhileABonusLineCanForm) {
    WriteAllSounds();
    TestRezeda machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(20, 1);
    machine.ResetAnticipation();
    // Bonus symbols on payline 5's cells of reels 1 to 3, none on reel 4.
    machine.SetWindow({{1, 3, 9}, {1, 9, 3}, {9, 3, 1}, {4, 5, 6}, {9, 5, 6}});
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        machine.reelMotion.nextReelToStop = reel;
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        EXPECT_EQ(machine.anticipationCounter, std::min(reel + 1, 3)) << reel;
    }
    EXPECT_TRUE(machine.anticipationSamples[2]->IsPlaying());
    EXPECT_FALSE(machine.anticipationSamples[3]->IsPlaying());
    EXPECT_FALSE(machine.anticipationSamples[4]->IsPlaying());
}

TEST_F(RezedaRules, WinSounds) {
    WriteAllSounds();
    struct Case {
        const char* name;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> lines; // line, symbol, credits
        int32_t scatter;
        uint8_t wildInWin;
        const char* file; // the win sample's file, null for none
        bool wildSample;  // the Apache chief follows
    };
    for (const Case& c : {
             Case{"a Mohawk line a wild helped", {{0, 1, 200}}, 0, 1, nullptr, true},
             Case{"Dance over Canoe", {{0, 7, 20}, {1, 2, 40}}, 0, 0, "ISDance.mp3", false},
             Case{"the first of equal lines", {{0, 4, 20}, {1, 3, 20}}, 0, 0, "ISTotem.mp3", false},
             Case{"a larger scatter", {{0, 3, 20}}, 60, 0, "ISScatterSound.mp3", false},
             Case{"the wilds' own line", {{0, 10, 50}, {1, 1, 60}}, 0, 1, "ISApacheChief.mp3", false},
             Case{"a Canoe line a wild helped, then the Apache chief",
                  {{2, 7, 20}},
                  0,
                  1,
                  "ISCanoe.mp3",
                  true},
         }) {
        SCOPED_TRACE(c.name);
        TestRezeda machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        for (const auto& [line, symbol, credits] : c.lines) {
            machine.lineSymbol[line] = symbol;
            machine.lineWins[line] = credits;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr);
        if (c.file) {
            EXPECT_NE(machine.winSample->Path().find(c.file), std::string::npos);
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSample);
        EXPECT_EQ(machine.wildInWin, 0);
    }
}

} // namespace
