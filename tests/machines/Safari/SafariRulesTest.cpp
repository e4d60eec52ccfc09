// The rules of "Diridi" worked out by hand from its tables: settings, the strip sets, the line rule with
// its own-paying Wild, the Scatter, both triggers, golden spins and the developer's forced features.
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Safari/SafariFixture.h"
#include "tests/support/LineCases.h"

namespace {

using SafariRules = SafariTest;
using M = SafariSlotGameClass;

// Game id 10 must appear in both session statistics blocks. The scatter, bonus and in-game bonus
// pays take line indices 9, 10 and 11, the first three indices after the nine paylines 0 to 8.
TEST_F(SafariRules, IdentityAndSettings) {
    TestSafari machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 10);
    EXPECT_STREQ(machine.GetTitle(), "Diridi");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 49);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 3);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 716);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 3);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 10u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 10u);
    char text[64];
    const char* expected[] = {"BAG BIG CREDITS!", "HAPPY HUNTING!", "SAFARI!", "TIGER!!!"};
    // Each marquee index from 0 to 3 is read into the same 64-byte buffer, and sizeof text gives
    // the call its bound. The streamed index names the failing entry.
    for (int32_t index = 0; index < 4; ++index) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, expected[index]) << index;
    }
}

// The pay table must not depend on the balance mode, so InitPayTable is rerun after each change of
// balanceMode. Row i of expected holds symbol i + 1, and column c holds a run of c + 1; for
// example payTable[11][4] is 3000 for five Wilds (symbol 12). Rows for symbols 9 and 10 and every
// symbol from 13 to 40 must stay zero.
TEST_F(SafariRules, PayTableAsPrintedInBothModes) {
    TestSafari machine(nullptr, 0);
    const int32_t expected[12][5] = {
        {0, 0, 10, 30, 200}, {0, 5, 50, 200, 500}, {0, 0, 15, 50, 250},  {0, 0, 10, 20, 150},
        {0, 0, 10, 20, 150}, {0, 0, 15, 100, 350}, {0, 3, 20, 100, 400}, {0, 5, 10, 15, 75},
        {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},      {0, 2, 5, 20, 100},   {0, 10, 100, 500, 3000},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitPayTable();
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

using Strips = std::vector<std::vector<int32_t>>;
// Copies the StripLength stops of every reel after InitReelStrips has loaded the set for the given
// mode. The copy lets two sets be compared once the machine's own strips are overwritten. The
// machine is left in that mode.
Strips StripsOf(TestSafari& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(SafariRules, TheDreamWorldStripsChangeTwentyTwoStops) {
    TestSafari machine(nullptr, 0);
    // The RealWorld set is copied first, because loading the DreamWorld set replaces reelStrips;
    // the copies keep both sets.
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // Spot checks of the printed RealWorld strips, first and last stops.
    EXPECT_EQ((std::vector<int32_t>{real[0][0], real[0][28], real[0][63]}), (std::vector<int32_t>{2, 12, 6}));
    EXPECT_EQ((std::vector<int32_t>{real[3][43], real[3][63], real[4][15]}),
              (std::vector<int32_t>{10, 1, 3}));
    struct Change {
        int32_t reel, stop, from, to;
    };
    // Lists the 22 stops that differ between the two sets. Fifteen become symbol 12, five become
    // 8, one becomes 11 and one becomes 9; reel 4, stop 28 goes the other way, from 12 to 8.
    const Change changes[] = {
        {0, 21, 4, 12}, {0, 27, 7, 8},  {0, 31, 8, 12}, {0, 40, 1, 12}, {1, 13, 8, 12}, {1, 48, 1, 12},
        {1, 60, 4, 12}, {2, 18, 1, 12}, {2, 24, 1, 12}, {2, 31, 7, 8},  {2, 37, 4, 12}, {2, 46, 4, 11},
        {3, 41, 8, 12}, {3, 48, 1, 12}, {3, 62, 5, 12}, {4, 13, 8, 12}, {4, 17, 1, 12}, {4, 21, 4, 8},
        {4, 22, 8, 12}, {4, 28, 12, 8}, {4, 37, 4, 8},  {4, 38, 8, 9},
    };
    // Counting every stop that differs, and checking that the count is exactly 22, proves the list
    // is complete, since each listed stop has from differing from to.
    int32_t differences = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            differences += real[reel][stop] != dream[reel][stop];
    EXPECT_EQ(differences, 22);
    for (const Change& c : changes) {
        EXPECT_EQ(real[c.reel][c.stop], c.from) << c.reel << ":" << c.stop;
        EXPECT_EQ(dream[c.reel][c.stop], c.to) << c.reel << ":" << c.stop;
    }
    // Stop 3 of every reel carries a feature symbol in both sets: InGameBonus on reels 0 and 4,
    // Bonus on reels 1 to 3. The inner loop checks that neither symbol appears on any other reel.
    for (const Strips* set : {&real, &dream})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // The forced features' stop, the same in both sets.
            EXPECT_EQ((*set)[reel][3], reel == 0 || reel == 4 ? M::InGameBonus : M::Bonus) << reel;
            for (int32_t stop = 0; stop < StripLength; ++stop) {
                const int32_t symbol = (*set)[reel][stop];
                if (symbol == M::InGameBonus) {
                    EXPECT_TRUE(reel == 0 || reel == 4) << reel << ":" << stop;
                }
                if (symbol == M::Bonus) {
                    EXPECT_TRUE(reel >= 1 && reel <= 3) << reel << ":" << stop;
                }
            }
        }
}

// The preference is read at construction, so it must be set before each machine is built. Reel 0,
// stop 21 is one of the changed stops (4 in RealWorld, 12 in DreamWorld), so its value shows which
// set was loaded.
TEST_F(SafariRules, ConstructionAndModeSwitchFillTheirSet) {
    Preferences.startInDreamWorld = 1;
    TestSafari dreamWorld(nullptr, 0);
    EXPECT_EQ(dreamWorld.reelStrips[0][21], 12);
    Preferences.startInDreamWorld = 0;
    TestSafari realWorld(nullptr, 0);
    EXPECT_EQ(realWorld.reelStrips[0][21], 4);
}

// The bet is nine lines at one credit, so each expected win is the pay itself. The first case
// shows the line paying the better of its two readings: the Wild run of 2 pays 10, while Zebra for
// 4, counting both Wilds, pays 20. Runs stop at a Bonus or a Scatter, and lines led by a feature
// symbol or a Scatter pay nothing.
TEST_F(SafariRules, TheLineRule) {
    TestSafari machine(nullptr, 0);
    machine.SetBet(9, 1);
    const LineCase cases[] = {
        {"Zebra for 4 beats Wild for 2", {12, 12, 5, 5, 7}, 20, M::Zebra, 4, true},
        {"Wild for 2 ended by the Bonus", {12, 12, 10, 10, 10}, 10, M::Wild, 2, true},
        {"Wild for 1 before the Bonus pays nothing", {12, 10, 1, 1, 1}, 0, 0, 0, false},
        {"Wild for 2 ended by the Scatter", {12, 12, 11, 1, 1}, 10, M::Wild, 2, true},
        {"a Scatter-led line pays nothing", {11, 12, 12, 11, 11}, 0, 0, 0, false},
        {"InGameBonus with wilds pays nothing", {9, 12, 12, 9, 1}, 0, 0, 0, false},
        {"Bonus-led line pays nothing", {10, 10, 10, 1, 1}, 0, 0, 0, false},
        {"five wilds", {12, 12, 12, 12, 12}, 3000, M::Wild, 5, true},
        {"Backpack 3 with a wild", {12, 6, 6, 10, 2}, 15, M::Backpack, 3, true},
        {"Elephant 2 plain", {2, 2, 3, 4, 5}, 5, M::Elephant, 2, false},
        {"Map 5 through a wild", {7, 12, 7, 7, 7}, 400, M::Map, 5, true},
    };
    ExpectLineCases(machine, cases);
}

TEST_F(SafariRules, FiveWildsCountOnlyAtFiveOnEachOfTheNineLines) {
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}, std::pair{10, 0u}}) {
        TestSafari machine(nullptr, 0);
        machine.SetBet(9, bet);
        machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(machine.lineWins[0], 3000 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], counted) << bet;
    }
}

// The total bet is 9 × 2 = 18, so three Scatters pay 5 × 18 = 90 into lineWins[9]. Scatters are
// placed in the middle row of the first count reels, and the base window holds no symbol 11.
TEST_F(SafariRules, ScatterPaysTimesTheTotalBet) {
    for (const auto& [count, pays] :
         {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 5}, std::pair{4, 20}, std::pair{5, 100}}) {
        TestSafari machine(nullptr, 0);
        machine.SetBet(9, 2);
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][1] = M::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[9], pays * 18) << count;
        // A single Scatter pays 0, and then its cell is not marked as a win.
        EXPECT_EQ(machine.winCells[0][1], count >= 2 ? 1 : 0) << count;
    }
}

// The board (inGameBonusTriggered) needs a 9 on both reel 0 and reel 4; two 9s on reel 0 alone are
// not enough. The hunt (bonusTriggered) needs three 10s; two are not enough. Feature cells are
// marked only when their own feature triggers. Windows are indexed [reel][row].
TEST_F(SafariRules, BothTriggers) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool board;
        bool hunt;
    };
    const Case cases[] = {
        {"a 9 on reels 1 and 5", {{9, 1, 2}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 9}}, true, false},
        {"two 9s on reel 1 only", {{9, 1, 9}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}}, false, false},
        {"a 9 on reel 5 only", {{1, 1, 2}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {9, 3, 4}}, false, false},
        {"three 10s", {{1, 1, 2}, {10, 2, 3}, {4, 10, 6}, {7, 8, 10}, {2, 3, 4}}, false, true},
        {"two 10s", {{1, 1, 2}, {10, 2, 3}, {4, 5, 6}, {7, 8, 10}, {2, 3, 4}}, false, false},
        {"both", {{1, 9, 2}, {10, 2, 3}, {4, 10, 6}, {7, 8, 10}, {9, 3, 4}}, true, true},
    };
    for (const Case& c : cases) {
        TestSafari machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.board) << c.name;
        EXPECT_EQ(machine.bonusTriggered != 0, c.hunt) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == M::InGameBonus) {
                    EXPECT_EQ(machine.winCells[reel][row], c.board ? 1 : 0) << c.name;
                }
                if (symbol == M::Bonus) {
                    EXPECT_EQ(machine.winCells[reel][row], c.hunt ? 1 : 0) << c.name;
                }
            }
    }
}

TEST_F(SafariRules, GoldenSpinPaysLineFiveAndTwoScatters) {
    TestSafari machine(nullptr, 0);
    machine.SetBet(9, 1);
    const int32_t stops[ReelCount] = {28, 23, 16, 9, 27};
    machine.ShowStops(stops);
    machine.Evaluate();
    // Line 5: the Wild, two Backpacks, then the Bonus ends the run.
    EXPECT_EQ(machine.lineWins[4], 15);
    EXPECT_EQ(machine.lineSymbol[4], M::Backpack);
    EXPECT_EQ(machine.lineWins[9], 18);
    EXPECT_EQ(machine.spinWin, 33);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

// With forcedOutcome 0, each spin with forceFeature set gets stops that trigger the hunt on even
// spins and the board on odd ones, and forceFeature is cleared after use. Four spins per mode is
// an even count, so the second mode starts on a hunt again.
TEST_F(SafariRules, ForcedFeaturesAlternateHuntAndBoard) {
    TestSafari machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forcedOutcome = 0;
        for (int32_t spin = 0; spin < 4; ++spin) {
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            machine.ShowStops(machine.stopTargets);
            machine.Evaluate();
            const bool hunt = spin % 2 == 0;
            EXPECT_EQ(machine.bonusTriggered != 0, hunt) << spin;
            EXPECT_EQ(machine.inGameBonusTriggered != 0, !hunt) << spin;
            EXPECT_EQ(machine.forceFeature, 0);
        }
    }
    // Any other index forces nothing and starts the alternation again.
    for (int32_t index = 2; index <= 6; ++index) {
        // Seeding the generator with 7 before both calls makes the override and the base
        // FiveReelSlotGameClass::ChooseReelStops draw alike. Equal stops therefore show that
        // nothing was forced.
        SeedRandom(7);
        machine.forcedOutcome = index;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        int32_t forced[ReelCount];
        std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), forced);
        SeedRandom(7);
        machine.FiveReelSlotGameClass::ChooseReelStops();
        EXPECT_TRUE(std::equal(std::begin(forced), std::end(forced), std::begin(machine.stopTargets)))
            << index;
        EXPECT_EQ(machine.forcedOutcome, 0) << index;
    }
}

// The standard cursor is hidden only when the hunt is triggered and the machine is Aiming. A
// feature that is only pending keeps the cursor.
TEST_F(SafariRules, TheCursorHidesOnlyDuringTheHunt) {
    TestSafari machine(nullptr, 0);
    EXPECT_TRUE(machine.UsesStandardCursor());
    machine.bonusTriggered = 1;
    machine.spinState = SpinState::FeaturePending;
    EXPECT_TRUE(machine.UsesStandardCursor());
    machine.spinState = M::Aiming;
    EXPECT_FALSE(machine.UsesStandardCursor());
    machine.inGameBonusTriggered = 1; // the board runs first
    machine.spinState = M::YourTurn;
    EXPECT_TRUE(machine.UsesStandardCursor());
}

} // namespace
