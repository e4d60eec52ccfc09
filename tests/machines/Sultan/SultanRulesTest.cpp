// The rules of "Diruda" on views set by hand: the tent's line rule, anywhere pays and their entries,
// the free-games trigger, the golden spins, the strip sets and the developer stops.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/machines/Sultan/SultanFixture.h"
#include "tests/support/LineCases.h"

namespace {

using namespace Sultan;
using M = SultanSlotGameClass;
using SultanRules = SultanTest;

// A line led by tents pays the larger of the tents' own run and the run of the symbol they lead
// into, doubling the symbol's pay only once it has won: three tents then two Crowns is 100 against
// 500, paid 2 × 500 = 1000, while four tents then Jewels is 750 against 400, paid 750 undoubled
// although 2 × 400 would be 800.
TEST_F(SultanRules, TheTentDoublesTheWinsItHelpsAfterTheComparison) {
    TestSultan machine(nullptr, 0);
    machine.SetBet(9, 1);
    // The trailing flag is set on exactly the cases whose pay is doubled; a wink ends a run of
    // tents, and a tent never stands in for the free-games symbol.
    const LineCase cases[] = {
        {"three tents then two Crowns: 2 x 500", {12, 12, 12, 9, 9}, 1000, M::Crown, 5, true},
        {"four tents then Jewels: the tents' 750", {12, 12, 12, 12, 8}, 750, M::WildTent, 4, false},
        {"OilLamp, tent, OilLamp: 2 x 5", {1, 12, 1, 4, 4}, 10, M::OilLamp, 3, true},
        {"two tents then a wink: the tents' row for 2", {12, 12, 11, 3, 3}, 10, M::WildTent, 2, false},
        {"a wink-led line pays nothing", {11, 11, 11, 2, 2}, 0, 0, 0, false},
        {"five tents", {12, 12, 12, 12, 12}, 5000, M::WildTent, 5, false},
        {"the free-games symbol ends the tents", {12, 10, 10, 10, 3}, 0, 0, 0, false},
        {"no tent stands in for the free-games symbol", {10, 12, 10, 1, 1}, 0, 0, 0, false},
        {"three Crowns alone, undoubled", {9, 9, 9, 1, 2}, 20, M::Crown, 3, false},
    };
    ExpectLineCases(machine, cases);

    // The bet per line scales both rows.
    machine.SetBet(9, 3);
    // At 3 credits a line the doubled 1000 and the undoubled 750 both triple, to 3000 and 2250.
    const LineCase atThree[] = {
        {"three tents then two Crowns at 3", {12, 12, 12, 9, 9}, 3000, M::Crown, 5, true},
        {"four tents then Jewels at 3", {12, 12, 12, 12, 8}, 2250, M::WildTent, 4, false},
    };
    ExpectLineCases(machine, atThree);
}

TEST_F(SultanRules, GoldenSpinPaysALineAndTheAnywherePaysTheWinksOpen) {
    TestSultan machine(nullptr, 0);
    machine.UseStrips(0, false);
    machine.SetBet(9, 1);
    machine.ShowStops({0, 13, 13, 0, 13});
    machine.Evaluate();
    EXPECT_EQ(machine.spinWin, 74);
    EXPECT_EQ(machine.lineWins[3], 2);
    EXPECT_EQ(machine.lineSymbol[3], M::OilLamp);
    EXPECT_EQ(machine.lineRunLength[3], 2);
    EXPECT_EQ(machine.scatterPaid, 1);
    const std::array<std::pair<int32_t, int32_t>, 3> anywhere = {
        {{M::SultanWink, 45}, {M::OilLamp, 9}, {M::Palace, 18}}};
    // Anywhere wins fill entries from 9, winks first, and each is on show.
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(machine.lineSymbol[9 + k], anywhere[k].first) << k;
        EXPECT_EQ(machine.lineWins[9 + k], anywhere[k].second) << k;
        EXPECT_TRUE(machine.IsWinOnShow(9 + k));
    }
    // Entry 12 stays empty, and an empty entry is not on show.
    EXPECT_FALSE(machine.IsWinOnShow(12));
    EXPECT_EQ(machine.lineSymbol[12], 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
}

// In the base game three free-games symbols on row 2 of reels 1 to 3 start three free games and
// pay nothing; during free games the same view adds three games and pays only anywhere, into
// freeSpinWin rather than spinWin.
TEST_F(SultanRules, ThreeFreeGamesSymbolsStartFreeGamesWhoseSpinsPayAnywhereOnly) {
    TestSultan machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.UseStrips(0, false);
    machine.ShowStops({30, 3, 3, 3, 50});
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.spinWin, 0);
    for (int32_t reel : {1, 2, 3})
        EXPECT_EQ(machine.winCells[reel][2], 1) << reel;

    // The same stops on the free games' strips: two anywhere pays and three more games, no lines.
    machine.UseStrips(0, true);
    // Two games left plus the three added gives the five checked below, while the trigger flag
    // stays 0 because a round is already running.
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 2;
    machine.ShowStops({30, 3, 3, 3, 50});
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.lineWins[AddedGamesEntry], 3);
    EXPECT_EQ(machine.lineSymbol[9], M::SultanLogo);
    // SultanLogo and Jewels each show three times and pay 2 × the total bet of 9 = 18, 36 in all.
    EXPECT_EQ(machine.lineWins[9], 18);
    EXPECT_EQ(machine.lineSymbol[10], M::Jewels);
    EXPECT_EQ(machine.lineWins[10], 18);
    EXPECT_EQ(machine.freeSpinWin, 36);
    EXPECT_EQ(machine.spinWin, 0);
    for (int32_t line = 0; line < 9; ++line)
        EXPECT_EQ(machine.lineSymbol[line], 0) << line;
    // The round's total is not on show while the round runs.
    machine.lineWins[RoundTotalEntry] = 40;
    EXPECT_FALSE(machine.IsWinOnShow(RoundTotalEntry));
    machine.freeSpinsRunning = 0;
    // Once the round is over, the same total is on show.
    EXPECT_TRUE(machine.IsWinOnShow(RoundTotalEntry));
}

// The base game starts a round only from three free-games symbols; during free games each one
// shown adds a game, so the 4 games left become 4 plus the count.
TEST_F(SultanRules, FreeGamesSymbolsCountOnlyFromThreeInTheBaseGameAndFromNoneInFreeGames) {
    TestSultan machine(nullptr, 0);
    machine.SetBet(9, 1);
    struct Case {
        const char* name;
        bool freeGames;
        int32_t tens;
        int32_t triggered;
        int32_t left;
    };
    const Case cases[] = {
        {"two in the base game", false, 2, 0, 0}, {"three in the base game", false, 3, 1, 3},
        {"none in free games", true, 0, 0, 4},    {"one in free games", true, 1, 0, 5},
        {"four in free games", true, 4, 0, 8},
    };
    for (const Case& c : cases) {
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        // The k-th free-games symbol goes to reel 1 + k % 3 at row k / 3, so the first three fill
        // row 0 of reels 1 to 3 and a fourth goes to row 1 of reel 1.
        for (int32_t k = 0; k < c.tens; ++k)
            columns[1 + k % 3][k / 3] = M::FreeGames;
        machine.SetWindow(columns);
        machine.freeSpinsRunning = c.freeGames ? 1 : 0;
        machine.freeSpinsLeft = c.freeGames ? 4 : 0;
        machine.Evaluate();
        EXPECT_EQ(machine.freeSpinsTriggered, c.triggered) << c.name;
        EXPECT_EQ(machine.freeSpinsLeft, c.left) << c.name;
        EXPECT_EQ(machine.lineWins[AddedGamesEntry], c.freeGames ? c.tens : 0) << c.name;
        // The added-games entry is on show only when it holds a count above 0.
        EXPECT_EQ(machine.IsWinOnShow(AddedGamesEntry), c.freeGames && c.tens > 0) << c.name;
    }
}

// In the base game, anywhere pays need three winks, which themselves pay 5 × the total bet, and a
// count above five pays the five column; entries fill from 9, winks first in the base game and by
// symbol number in free games, where the free-games symbol pays nothing anywhere.
TEST_F(SultanRules, AnywherePaysNeedThreeWinksInTheBaseGameAndCapTheCountAtFive) {
    TestSultan machine(nullptr, 0);
    machine.SetBet(9, 2); // a total bet of 18
    struct Case {
        const char* name;
        bool freeGames;
        int32_t columns[ReelCount][RowCount];
        std::vector<std::pair<int32_t, int32_t>> entries; // from entry 9
    };
    // In the OilLamp case there are six 1s (two on reel 0, one on each other reel), paid from the
    // five column at 3 × 18 = 54; in the free-games case Turban pays 18, Gobblet 36, winks 90 and
    // tents 72, and the three 10s add three games.
    const Case cases[] = {
        {"three Crowns without three winks pay nothing anywhere",
         false,
         {{9, 1, 11}, {2, 9, 3}, {4, 5, 11}, {9, 2, 3}, {4, 5, 6}},
         {}},
        {"three winks and three Crowns",
         false,
         {{9, 1, 11}, {2, 9, 3}, {4, 5, 11}, {9, 2, 3}, {11, 5, 6}},
         {{M::SultanWink, 5 * 18}, {M::Crown, 3 * 18}}},
        {"six OilLamps pay the five column",
         false,
         {{1, 1, 11}, {1, 2, 11}, {1, 3, 11}, {1, 4, 5}, {1, 6, 7}},
         {{M::SultanWink, 5 * 18}, {M::OilLamp, 3 * 18}}},
        {"five symbols three times fill entries 9 to 13",
         false,
         {{11, 1, 2}, {11, 1, 2}, {11, 1, 2}, {3, 4, 3}, {4, 3, 4}},
         {{M::SultanWink, 5 * 18}, {M::OilLamp, 18}, {M::Turban, 18}, {M::Woman, 18}, {M::Tiger, 18}}},
        {"free games pay every symbol but the free-games symbol",
         true,
         {{12, 10, 2}, {12, 10, 2}, {12, 10, 2}, {11, 7, 7}, {11, 7, 11}},
         {{M::Turban, 18}, {M::Gobblet, 2 * 18}, {M::SultanWink, 5 * 18}, {M::WildTent, 4 * 18}}},
    };
    for (const Case& c : cases) {
        machine.SetWindow(c.columns);
        machine.freeSpinsRunning = c.freeGames ? 1 : 0;
        machine.Evaluate();
        int32_t total = 0;
        for (int32_t entry = FirstAnywhereEntry; entry < AddedGamesEntry; ++entry) {
            const size_t k = static_cast<size_t>(entry - FirstAnywhereEntry);
            const auto expected = k < c.entries.size() ? c.entries[k] : std::pair<int32_t, int32_t>{0, 0};
            EXPECT_EQ(machine.lineSymbol[entry], expected.first) << c.name << " entry " << entry;
            EXPECT_EQ(machine.lineWins[entry], expected.second) << c.name << " entry " << entry;
            total += expected.second;
        }
        EXPECT_EQ(machine.lineWins[AddedGamesEntry], c.freeGames ? 3 : 0) << c.name;
        // During free games the anywhere pays sum into freeSpinWin; in the base game scatterPaid
        // is 1 exactly when some anywhere pay was made.
        if (c.freeGames)
            EXPECT_EQ(machine.freeSpinWin, total) << c.name;
        else
            EXPECT_EQ(machine.scatterPaid, c.entries.empty() ? 0 : 1) << c.name;
    }
}

// Against mode 0 (RealWorld), mode 1 (DreamWorld) changes 14 stops of the base strips and 7 of the
// free games' strips.
TEST_F(SultanRules, StripSetsFollowTheModeAndTheFreeGames) {
    TestSultan machine(nullptr, 0);
    struct Change {
        int32_t reel, stop, realWorld, dreamWorld;
    };
    // A few of each set's DreamWorld changes; every other stop is the RealWorld one.
    const Change baseChanges[] = {{0, 23, 2, 12}, {1, 56, 8, 12}, {2, 15, 8, 9}, {4, 43, 1, 12}};
    const Change freeChanges[] = {{0, 18, 2, 10}, {2, 17, 9, 2}, {2, 35, 3, 11}, {4, 34, 1, 11}};
    for (bool freeGames : {false, true}) {
        machine.UseStrips(0, freeGames);
        int32_t realWorld[ReelCount][StripLength];
        // The RealWorld strips are copied out before DreamWorld is loaded, because both sets load
        // into the same reelStrips array.
        std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength,
                  &realWorld[0][0]);
        machine.UseStrips(1, freeGames);
        int32_t differences = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                differences += machine.reelStrips[reel][stop] != realWorld[reel][stop];
        EXPECT_EQ(differences, freeGames ? 7 : 14);
        for (const Change& change :
             freeGames ? std::vector<Change>(std::begin(freeChanges), std::end(freeChanges))
                       : std::vector<Change>(std::begin(baseChanges), std::end(baseChanges))) {
            EXPECT_EQ(realWorld[change.reel][change.stop], change.realWorld);
            EXPECT_EQ(machine.reelStrips[change.reel][change.stop], change.dreamWorld);
        }
    }
    // The free games' strips hold while free games run, even after the trigger is cleared.
    machine.balanceMode = 0;
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    // Stop 7 of reel 0 tells the sets apart: the tent on the free games' strips, the Gobblet on
    // the base ones.
    EXPECT_EQ(machine.reelStrips[0][7], M::WildTent);
    machine.freeSpinsRunning = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][7], M::Gobblet);
}

// With forceFeature set, ChooseReelStops clears it, picks stops for the current forcedOutcome and
// flips that index between 0 and 1: outcome 0 puts free-games symbols on row 2 of reels 1 to 3,
// and outcome 1 puts winks on row 2 of reels 1, 2 and 4.
TEST_F(SultanRules, DeveloperStopsAlternateFreeGamesAndWinksInEverySet) {
    TestSultan machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (uint8_t mode : {0, 1})
        for (bool freeGames : {false, true}) {
            machine.UseStrips(mode, freeGames);
            // The index carries over from the previous set, so it is reset to make each set start
            // with outcome 0.
            machine.forcedOutcome = 0;
            for (int32_t outcome : {0, 1, 0}) {
                machine.forceFeature = 1;
                machine.ChooseReelStops();
                EXPECT_EQ(machine.forceFeature, 0);
                EXPECT_EQ(machine.forcedOutcome, 1 - outcome);
                machine.ShowStops(machine.stopTargets);
                const int32_t symbol = outcome == 0 ? M::FreeGames : M::SultanWink;
                const std::array<int32_t, 3> reels =
                    outcome == 0 ? std::array<int32_t, 3>{1, 2, 3} : std::array<int32_t, 3>{1, 2, 4};
                for (int32_t reel : reels)
                    EXPECT_EQ(machine.reelWindow[reel][2], symbol)
                        << "mode " << int{mode} << " free " << freeGames << " reel " << reel;
            }
        }
    // Any other index forces nothing and goes back to 0.
    machine.forcedOutcome = 5;
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

TEST_F(SultanRules, TitleMarqueeAndEngineSettings) {
    TestSultan machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Diruda");
    EXPECT_EQ(machine.gameId, 6);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ARABIAN NIGHTS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DESERT HEAT!");
    // Every symbol except the Tiger and the Gobblet animates, which is why those two keep their
    // still pictures while wins show in the drawing test.
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        EXPECT_EQ(machine.IsAnimatedSymbol(symbol), symbol != M::Tiger && symbol != M::Gobblet) << symbol;
}

} // namespace
