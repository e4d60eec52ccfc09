// The rules of "Dazurar" worked out by hand from its tables: line wins with the Wild, the Scatter, the
// two triggers, the strip sets, golden spins and the developer force.
#include <set>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Dazurar/DazurarFixture.h"

namespace {

using DazurarRules = DazurarTest;
using Machine = DazurarSlotGameClass;

// The line, scatter, bonus, in-game bonus and free-spin indices are fixed here, and the line tests
// below rely on them. Both session blocks carry the game id.
TEST_F(DazurarRules, IdentityAndSettings) {
    TestDazurar machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 39);
    EXPECT_STREQ(machine.GetTitle(), "Dazurar");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, -1); // the machine leaves it unset
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.winBoxShiftY, 10);
    EXPECT_EQ(machine.paylinePictureY, 3);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 39u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 39u);

    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "BLOOD SUCKING SLOTS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DAZURAR!");
}

TEST_F(DazurarRules, PayTableAsPrinted) {
    TestDazurar machine(nullptr, 0);
    // Row k lists the pays of symbol k + 1 for runs of 1 to 5. Every payTable row from symbol 14
    // to 40 must be all zeros.
    const int32_t expected[13][5] = {
        {0, 0, 5, 20, 100},     {0, 0, 15, 50, 250},  {0, 0, 10, 30, 200}, {0, 0, 20, 100, 400},
        {0, 0, 10, 20, 150},    {0, 0, 15, 100, 400}, {0, 0, 10, 20, 150}, {0, 0, 5, 15, 50},
        {0, 5, 50, 200, 500},   {0, 0, 3, 25, 100},   {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
        {0, 5, 50, 1000, 3000},
    };
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 13 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

// The mode is set and the strips rebuilt, then each reel's StripLength symbols are copied. The
// machine is changed, so the next call replaces its strips.
Strips StripsOf(TestDazurar& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(DazurarRules, StripSetsAndTheirFacts) {
    TestDazurar machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // (reel from 1, position, RealWorld, DreamWorld) where the sets differ.
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {1, 8, 8, 13},  {1, 39, 6, 13}, {2, 45, 1, 13}, {2, 49, 3, 13}, {3, 15, 4, 13}, {3, 28, 6, 13},
        {4, 18, 4, 13}, {4, 39, 6, 13}, {4, 54, 3, 12}, {5, 10, 6, 13}, {5, 59, 6, 13},
    };
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != dream[reel][position])
                differences.insert({reel + 1, position, real[reel][position], dream[reel][position]});
    EXPECT_EQ(differences, expected);

    // The counts agree with the differences. Each reel gains two Wilds (1 becomes 3), and only
    // reel 4 gains a Bonus (5 becomes 6).
    const int32_t bonuses[2][ReelCount] = {{0, 5, 5, 5, 0}, {0, 5, 5, 6, 0}};
    const int32_t scatters[ReelCount] = {3, 4, 3, 2, 3};
    for (int32_t set = 0; set < 2; ++set) {
        const Strips& strips = set == 0 ? real : dream;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const auto& strip = strips[reel];
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Wild), set == 0 ? 1 : 3) << reel;
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Bonus), bonuses[set][reel]) << reel;
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Scatter), scatters[reel]) << reel;
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::InGameBonus), reel == 2 ? 1 : 0)
                << reel;
            // Every top stop shows three positions with wrap-around, e.g. a top of StripLength - 1
            // shows StripLength - 1, 0 and 1. No view may show two Bonus or two Scatters on one
            // reel.
            for (int32_t top = 0; top < StripLength; ++top)
                for (int32_t symbol : {Machine::Bonus, Machine::Scatter}) {
                    int32_t inView = 0;
                    for (int32_t row = 0; row < RowCount; ++row)
                        inView += strip[(top + row) % StripLength] == symbol;
                    EXPECT_LE(inView, 1) << "reel " << reel + 1 << " at " << top;
                }
        }
    }
    // The single InGameBonus of reel 3 lies at position 7.
    EXPECT_EQ(real[2][7], Machine::InGameBonus);

    // A change of mode refills the strips at once.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // SwitchBalanceMode rebuilds the strips without a separate InitReelStrips call, so reel 4
    // position 54 already shows DreamWorld's Bonus.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[3][54], Machine::Bonus);
}

struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t run;    // the evaluator's answer: reels counted in the win, 0 for none
    int32_t symbol; // the paying symbol
    int32_t credits;
    uint8_t wildInWin;
};

// Credits are pay x 1 at this bet. The larger pay chooses the symbol: Castle five (100) beats Wild
// three (50), and Wild four (1000) beats Castle five. When Wild three and Hypnotize three tie at
// 50, the symbol wins, with the Wild counted in its run.
TEST_F(DazurarRules, LineRules) {
    const LineCase cases[] = {
        {"three Wilds then two Castles pay the Castle five", {13, 13, 13, 1, 1}, 5, 1, 100, 1},
        {"four Wilds then a Castle pay the Wild four", {13, 13, 13, 13, 1}, 4, 13, 1000, 0},
        {"a Scatter ends a Wild run: Wild two", {13, 13, 10, 1, 1}, 2, 13, 5, 0},
        {"an InGameBonus ends a Wild run too", {13, 13, 11, 2, 2}, 2, 13, 5, 0},
        {"a Wild never extends a Scatter run", {10, 13, 10, 10, 10}, 0, 0, 0, 0},
        {"five Scatters on a line pay nothing", {10, 10, 10, 10, 10}, 0, 0, 0, 0},
        {"Hypnotize pays from two", {9, 9, 1, 2, 3}, 2, 9, 5, 0},
        {"a Wild helps a Hypnotize pair", {9, 13, 1, 2, 3}, 2, 9, 5, 1},
        {"two Castles pay nothing", {1, 1, 2, 3, 4}, 0, 0, 0, 0},
        {"Bats pay as a line symbol", {8, 8, 8, 8, 1}, 4, 8, 15, 0},
        {"equal pays go to the symbol", {13, 13, 9, 1, 1}, 3, 9, 50, 1},
        {"five Wilds", {13, 13, 13, 13, 13}, 5, 13, 3000, 0},
        {"three Bonus pay nothing on a line", {12, 12, 12, 1, 1}, 0, 0, 0, 0},
    };
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (const LineCase& c : cases) {
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        machine.lineRunLength[0] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        if (c.run > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        }
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
    }
}

// Only 15 lines x 5 = 75 credits counts a five-Wild line; 60, 70 and 15 credits do not. The
// statistic is read as a difference from before each call, and session block 1 must stay at 0
// throughout.
TEST_F(DazurarRules, FiveWildsCountOnlyAtSeventyFiveCredits) {
    TestDazurar machine(nullptr, 0);
    const PaylineSymbols wilds = {13, 13, 13, 13, 13};
    const std::tuple<int32_t, int32_t, uint32_t> bets[] = {{15, 5, 1}, {15, 4, 0}, {14, 5, 0}, {15, 1, 0}};
    for (const auto& [lines, bet, counted] : bets) {
        machine.balanceMode = 1;
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.SetBet(lines, bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << lines << " x " << bet;
        EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::FiveWildLines], 0u);
    }
}

// A scatter pay is multiplied by the total bet of 30: three pay 3 x 30 = 90, four pay 25 x 30 =
// 750, and five pay 100 x 30 = 3000. Scatter k goes in row k % 3 of reel k, one per reel, so reel
// 1's top cell is marked only when a pay occurs.
TEST_F(DazurarRules, ScatterPaysTimesTheTotalBet) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 2);
    const std::tuple<int32_t, int32_t> cases[] = {{1, 0}, {2, 0}, {3, 90}, {4, 750}, {5, 3000}};
    for (const auto& [count, credits] : cases) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 1}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][reel % 3] = Machine::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[15], credits) << count;
        EXPECT_EQ(machine.scatterPaid != 0, credits > 0) << count;
        EXPECT_EQ(machine.winCells[0][0] != 0, credits > 0) << count;
    }
}

// Three Bonus symbols on any reels and in any rows start the bonus. An InGameBonus on reel 3 in
// any row arms the bite unless the respin has already run. Evaluate alone never sets
// inGameBonusTriggered.
TEST_F(DazurarRules, BonusAndBiteTriggers) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    struct TriggerCase {
        const char* name;
        int32_t window[ReelCount][RowCount];
        uint8_t respinDone;
        int32_t bonus;
        uint8_t bite;
    };
    const TriggerCase cases[] = {
        {"two Bonus start nothing", {{1, 2, 3}, {12, 4, 5}, {1, 12, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0, 0},
        {"three Bonus in any rows", {{1, 2, 3}, {12, 4, 5}, {1, 2, 12}, {4, 12, 6}, {1, 2, 3}}, 0, 1, 0},
        {"InGameBonus in the top row of reel 3",
         {{1, 2, 3}, {4, 5, 6}, {11, 2, 3}, {4, 5, 6}, {1, 2, 3}},
         0,
         0,
         1},
        {"InGameBonus in the bottom row of reel 3",
         {{1, 2, 3}, {4, 5, 6}, {1, 2, 11}, {4, 5, 6}, {1, 2, 3}},
         0,
         0,
         1},
        {"InGameBonus elsewhere arms nothing",
         {{11, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}},
         0,
         0,
         0},
        {"after the respin InGameBonus arms nothing",
         {{1, 2, 3}, {4, 5, 6}, {1, 11, 3}, {4, 5, 6}, {1, 2, 3}},
         1,
         0,
         0},
        {"both on one spin", {{1, 2, 3}, {12, 4, 5}, {12, 11, 3}, {4, 12, 6}, {1, 2, 3}}, 0, 1, 1},
    };
    for (const TriggerCase& c : cases) {
        // Only the bite flag is reset here. The bonus flag comes from Evaluate alone, so a case
        // expecting 0 right after a triggering case checks that Evaluate clears it.
        machine.biteTriggered = 0;
        machine.biteRespinActive = c.respinDone;
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
        EXPECT_EQ(machine.biteTriggered, c.bite) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, 0) << c.name;
        int32_t marked = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                marked += machine.winCells[reel][row] && c.window[reel][row] == Machine::Bonus;
        // When the bonus triggers, exactly its three Bonus cells must be marked as winning, and
        // none otherwise.
        EXPECT_EQ(marked, c.bonus ? 3 : 0) << c.name;
    }
}

// Plays one whole spin on the given stops and answers its win.
int32_t SpinOn(DazurarTest& test, TestDazurar& machine, std::array<int32_t, ReelCount> stops) {
    // The scripted stops fix where the reels land, and the meter is topped up so the bet is always
    // covered. The spin then runs until any state at or past showing wins, relying on the order of
    // the state values.
    machine.scriptedStops = {stops};
    machine.creditMeter = 10000;
    machine.ClearSpinResults();
    machine.spinState = SpinState::Idle;
    machine.Spin();
    machine.RunUntil(test, [&] { return machine.spinState >= SpinState::ShowWins; });
    return machine.spinWin;
}

TEST_F(DazurarRules, GoldenSpins) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    // RealWorld at 4, 24, 40, 23, 35 shows (top to bottom) 2 9 3 | 7 2 13 | 1 6 8 | 1 7 2 | 5 6 9:
    // line 9 (1, 2, 1, 0, 1) reads Hypnotize, Wild, 6 and line 13 (1, 2, 2, 2, 1) Hypnotize, Wild, 8:
    // Hypnotize two, 5 credits each.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(SpinOn(*this, machine, {4, 24, 40, 23, 35}), 10);
    EXPECT_EQ(machine.lineWins[8], 5);
    EXPECT_EQ(machine.lineWins[12], 5);
    EXPECT_EQ(machine.lineSymbol[8], Machine::Hypnotize);

    // DreamWorld at 62, 51, 6, 34, 31 shows 2 7 5 | 13 6 9 | 3 2 1 | 2 5 8 | 5 8 10, the Wild on reel 2
    // being one of DreamWorld's: line 6 (0, 0, 1, 2, 2) reads Harker, Wild, Harker, 8 (Harker three, 15)
    // and line 10 (0, 0, 1, 0, 0) Harker, Wild, Harker, Harker, 5 (Harker four, 50).
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(SpinOn(*this, machine, {62, 51, 6, 34, 31}), 65);
    EXPECT_EQ(machine.lineWins[5], 15);
    EXPECT_EQ(machine.lineWins[9], 50);
    EXPECT_EQ(machine.lineRunLength[9], 4);
}

// Forced spins alternate. Even spins put Bonus in the middle row of reels 2 to 4 and leave
// forcedOutcome at 1. Odd spins put InGameBonus in the middle of reel 3 and return it to 0. Each
// forced spin clears forceFeature.
TEST_F(DazurarRules, ForcedOutcomesAlternate) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestDazurar machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        for (int32_t spin = 0; spin < 4; ++spin) {
            machine.forceFeature = 1;
            // The qualified call runs DazurarSlotGameClass's own ChooseReelStops without virtual
            // dispatch, so any override in the test wrapper is skipped.
            machine.DazurarSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            int32_t stops[ReelCount];
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops);
            machine.ShowStops(stops);
            if (spin % 2 == 0) {
                for (int32_t reel = 1; reel <= 3; ++reel)
                    EXPECT_EQ(machine.reelWindow[reel][1], Machine::Bonus) << int(mode) << " reel " << reel;
                EXPECT_EQ(machine.forcedOutcome, 1);
            } else {
                EXPECT_EQ(machine.reelWindow[2][1], Machine::InGameBonus) << int(mode);
                EXPECT_EQ(machine.forcedOutcome, 0);
            }
        }
        // An index the digit keys set past the two features forces nothing and returns to 0.
        SeedRandom(9);
        // The mirror, seeded like the game, predicts the plain random stops: each reel takes the
        // next draw masked to 0 to 63.
        RandomGenerator mirror;
        mirror.Seed(9);
        machine.forceFeature = 1;
        machine.forcedOutcome = 3;
        machine.DazurarSlotGameClass::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(mirror.NextUInt32() & 63));
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

} // namespace
