// The rules of "Redizid Izize Varedivivo" on the reels: the line rule, the garage-sale line kept among
// several, golden spins on both strip sets, the developer's forced outcomes, the trigger cascade and
// the count-up loop's period.
#include <array>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VaridizErazeVadadozidi/VaridizErazeVadadozidiFixture.h"

namespace {

using VaridizErazeVadadozidiRules = VaridizErazeVadadozidiTest;
using M = VaridizErazeVadadozidiSlotGameClass;

constexpr int32_t W = M::Wild;
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;

TEST_F(VaridizErazeVadadozidiRules, LineRule) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        int32_t betPerLine;
        int32_t pay;
        int32_t symbol; // stored on the line
        int32_t run;
        int32_t wildInWin;
        int32_t garageSale;
    };
    const Case cases[] = {
        {"three bonuses from reel 1", {B, B, B, M::Books, M::Cat}, 1, 0, B, 3, 0, 1},
        {"five bonuses", {B, B, B, B, B}, 1, 0, B, 5, 0, 1},
        {"bonuses on reels 2 to 4", {M::Books, B, B, B, M::Cat}, 1, 0, 0, 0, 0, 0},
        {"a wild between bonuses ends the run", {B, W, B, B, B}, 1, 0, 0, 0, 0, 0},
        {"two bonuses", {B, B, M::Watch, M::Watch, M::Watch}, 1, 0, 0, 0, 0, 0},
        {"a bonus ends leading wilds", {W, W, B, B, B}, 1, 0, 0, 0, 0, 0},
        {"five wilds pay nothing", {W, W, W, W, W}, 5, 0, 0, 0, 0, 0},
        {"scatter line", {S, S, S, S, S}, 1, 0, 0, 0, 0, 0},
        {"wilds before a scatter", {W, W, S, S, S}, 1, 0, 0, 0, 0, 0},
        // Leading Wilds take the next symbol; two of them set wildInWin, one does not.
        {"two wilds then watches", {W, W, M::Watch, M::Watch, M::Books}, 1, 1000, M::Watch, 4, 1, 0},
        {"one wild then watches", {W, M::Watch, M::Watch, M::Books, M::Books}, 2, 200, M::Watch, 3, 0, 0},
        {"watches through wilds", {M::Watch, W, W, M::Watch, W}, 1, 5000, M::Watch, 5, 0, 0},
        {"four wilds then a scooter", {W, W, W, W, M::Scooter}, 1, 1000, M::Scooter, 5, 1, 0},
        // Rows of the pay table.
        {"two books", {M::Books, M::Books, M::Cat, M::Fan, M::Fan}, 3, 6, M::Books, 2, 0, 0},
        {"two cats pay nothing", {M::Cat, M::Cat, M::Fan, M::Fan, M::Fan}, 1, 0, 0, 0, 0, 0},
        {"three fans", {M::Fan, M::Fan, M::Fan, M::Hat, M::Hat}, 1, 10, M::Fan, 3, 0, 0},
        {"four hats", {M::Hat, M::Hat, M::Hat, M::Hat, M::Fan}, 1, 25, M::Hat, 4, 0, 0},
        {"five phones", {M::Phone, M::Phone, M::Phone, M::Phone, M::Phone}, 1, 500, M::Phone, 5, 0, 0},
        {"four scooters",
         {M::Scooter, M::Scooter, M::Scooter, M::Scooter, M::Cat},
         2,
         1000,
         M::Scooter,
         4,
         0,
         0},
        {"three trophies", {M::Trophy, M::Trophy, M::Trophy, B, B}, 1, 50, M::Trophy, 3, 0, 0},
        {"two watches", {M::Watch, M::Watch, M::Cat, M::Cat, M::Cat}, 1, 5, M::Watch, 2, 0, 0},
    };
    for (const Case& c : cases) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        machine.SetBet(25, c.betPerLine);
        const int32_t run = machine.EvaluatePayline(c.symbols, 4);
        EXPECT_EQ(run, c.run) << c.name;
        EXPECT_EQ(machine.lineWins[4], c.pay) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay) << c.name;
        EXPECT_EQ(machine.lineSymbol[4], c.symbol) << c.name;
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, c.garageSale) << c.name;
        EXPECT_EQ(machine.bonusTriggered, 0) << c.name;
    }
}

// Five Wilds count in word 58 of the current mode's block only at 25 lines x 5.
TEST_F(VaridizErazeVadadozidiRules, FiveWildsCountedOnlyAtTheMaximumBet) {
    const PaylineSymbols wilds{W, W, W, W, W};
    struct Case {
        int32_t lines, bet;
        uint32_t counted;
    };
    for (const Case& c : {Case{25, 5, 1}, Case{25, 4, 0}, Case{24, 5, 0}}) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::JackpotWins], 0u);
        EXPECT_EQ(machine.spinWin, 0);
    }
}

// Several Bonus lines: the first of the longest is kept and flagged, the others struck out.
TEST_F(VaridizErazeVadadozidiRules, KeepsOneGarageSaleLine) {
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        int32_t kept;
        int32_t run;
        int32_t struckOut;
        int32_t startingCashFactor;
    };
    const Case cases[] = {
        // Line 1 (middle row) has 3 Bonus symbols, line 2 (top row) has 4.
        {"three and four keep the four",
         {{B, B, M::Cat}, {B, B, M::Cat}, {B, B, M::Cat}, {B, M::Fan, M::Cat}, {M::Hat, M::Fan, M::Cat}},
         1,
         4,
         0,
         450},
        // Lines 1 and 2 both with 3: the lower-numbered line is kept.
        {"equal runs keep the lower line",
         {{B, B, M::Cat}, {B, B, M::Cat}, {B, B, M::Cat}, {M::Hat, M::Fan, M::Cat}, {M::Hat, M::Fan, M::Cat}},
         0,
         3,
         1,
         280},
        {"five on the bottom row",
         {{M::Cat, M::Fan, B},
          {M::Cat, M::Fan, B},
          {M::Cat, M::Fan, B},
          {M::Cat, M::Fan, B},
          {M::Cat, M::Fan, B}},
         2,
         5,
         -1,
         650},
    };
    for (const Case& c : cases) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        machine.SetBet(3, 2);
        machine.SetWindow(c.columns);
        machine.EvaluateWins();
        ASSERT_EQ(machine.inGameBonusTriggered, 1) << c.name;
        EXPECT_EQ(machine.lineSymbol[c.kept], B) << c.name;
        EXPECT_EQ(machine.lineRunLength[c.kept], c.run) << c.name;
        EXPECT_EQ(machine.GarageSaleRun(), c.run) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.winCells[reel][machine.paylines[c.kept][reel]], reel < c.run ? 1 : 0)
                << c.name << " reel " << reel;
        if (c.struckOut >= 0) {
            EXPECT_EQ(machine.lineSymbol[c.struckOut], -1) << c.name;
            EXPECT_EQ(machine.lineRunLength[c.struckOut], 0) << c.name;
        }
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, 3000 + 500 * (c.run - 2)) << c.name;
        machine.StartInGameBonus();
        EXPECT_EQ(machine.startingCash, 2 * c.startingCashFactor) << c.name;
        EXPECT_EQ(machine.cash, machine.startingCash) << c.name;
        EXPECT_EQ(machine.spinState, M::DoorClosing) << c.name;
    }
    TestVaridizErazeVadadozidi plain(nullptr, 0);
    plain.SetFeatureStartDelay();
    EXPECT_EQ(plain.featureStartDelay, 3000);
}

// Stops worked out by hand from the strips: the window, each paying line and the scatter pay.
TEST_F(VaridizErazeVadadozidiRules, GoldenSpins) {
    struct LineWin {
        int32_t line, symbol, run, credits;
    };
    struct Case {
        uint8_t dreamWorld;
        int32_t stops[ReelCount];
        std::array<LineWin, 6> wins; // unused rows have credits 0
        int32_t scatter;
        int32_t spinWin;
        int32_t garageSaleLine; // -1 for none
    };
    const Case cases[] = {
        // Window (top to bottom per reel) 1 4 10 | 4 7 10 | 1 4 10 | 4 10 4 | 1 3 2: four Hats on line 8
        // and three Bonus symbols on line 3.
        {0, {32, 3, 32, 49, 21}, {{{7, M::Hat, 4, 25}}}, 0, 25, 2},
        // 5 9 1 | 9 2 1 | 2 4 10 | 5 9 1 | 7 5 9: two Books on lines 3, 7 and 11, four Scatters.
        {0,
         {61, 40, 23, 61, 60},
         {{{2, M::Books, 2, 2}, {6, M::Books, 2, 2}, {10, M::Books, 2, 2}}},
         250,
         256,
         -1},
        // 9 1 2 | 9 1 2 | 5 9 2 | 6 1 7 | 3 10 2: three Cats on line 3, Books on five lines, three Scatters.
        {0,
         {25, 62, 9, 41, 55},
         {{{0, M::Books, 2, 2},
           {2, M::Cat, 3, 10},
           {17, M::Books, 2, 2},
           {18, M::Books, 2, 2},
           {23, M::Books, 2, 2},
           {24, M::Books, 2, 2}}},
         50,
         70,
         -1},
        // DreamWorld 11 4 5 | 9 2 5 | 5 9 2 | 5 9 1 | 10 2 6: the Wild on top leads line 16's three Phones.
        {1,
         {14, 10, 9, 24, 56},
         {{{2, M::Phone, 2, 2},
           {3, M::Cat, 3, 10},
           {6, M::Phone, 2, 2},
           {10, M::Phone, 2, 2},
           {15, M::Phone, 3, 50},
           {21, M::Phone, 2, 2}}},
         50,
         118,
         -1},
        // DreamWorld 9 6 1 | 3 6 3 | 3 9 6 | 7 5 9 | 10 2 5: Scooters.
        {1,
         {40, 37, 39, 60, 10},
         {{{0, M::Scooter, 2, 2},
           {17, M::Scooter, 2, 2},
           {18, M::Scooter, 3, 75},
           {23, M::Scooter, 2, 2},
           {24, M::Scooter, 2, 2}}},
         50,
         133,
         -1},
    };
    for (const Case& c : cases) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        machine.balanceMode = c.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        machine.ShowStops(c.stops);
        machine.EvaluateWins();
        int32_t expected[MaxPaylines] = {};
        for (const LineWin& win : c.wins) {
            if (win.credits == 0) continue;
            expected[win.line] = win.credits;
            EXPECT_EQ(machine.lineSymbol[win.line], win.symbol) << c.stops[0] << " line " << win.line;
            EXPECT_EQ(machine.lineRunLength[win.line], win.run) << c.stops[0] << " line " << win.line;
        }
        for (int32_t line = 0; line < MaxPaylines; ++line)
            EXPECT_EQ(machine.lineWins[line], expected[line]) << c.stops[0] << " line " << line;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatter) << c.stops[0];
        EXPECT_EQ(machine.spinWin, c.spinWin) << c.stops[0];
        EXPECT_EQ(machine.inGameBonusTriggered, c.garageSaleLine >= 0 ? 1 : 0) << c.stops[0];
        if (c.garageSaleLine >= 0) {
            EXPECT_EQ(machine.lineSymbol[c.garageSaleLine], B);
        }
    }
}

// The developer's outcomes: 0 stops every reel at 3, 1 stops reels 1 to 3 there, others force nothing.
TEST_F(VaridizErazeVadadozidiRules, DeveloperOutcomes) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.forcedOutcome = 0;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], 3);
        machine.ShowStops(machine.stopTargets);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][2], B) << "reel " << reel;
        machine.SetBet(25, 1);
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        EXPECT_EQ(machine.GarageSaleRun(), 5);
    }
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    machine.forceFeature = 1;
    machine.forcedOutcome = 1;
    machine.ChooseReelStops();
    for (int32_t reel = 0; reel < 3; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], 3);
    // Any other outcome leaves the drawn stops alone.
    machine.forceFeature = 1;
    machine.forcedOutcome = 4;
    int32_t drawn[ReelCount];
    for (int round = 0; round < 20; ++round) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), drawn);
        bool allThree = true;
        for (int32_t stop : drawn)
            allThree = allThree && stop == 3;
        EXPECT_FALSE(allThree);
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

// The Bonus animation's frame by cascade step and reel: the main part starts on the run's last reel
// and moves left 8 steps a reel; the last three steps end every reel together.
TEST_F(VaridizErazeVadadozidiRules, TriggerCascadeFrames) {
    struct Case {
        int32_t run, step, reel, frame;
    };
    const Case cases[] = {
        {3, 0, 0, 0},   {3, 11, 0, 11}, {3, 12, 2, 12}, {3, 12, 1, 11}, {3, 20, 1, 12}, {3, 27, 0, 11},
        {3, 28, 0, 12}, {3, 37, 2, 37}, {3, 38, 2, 11}, {3, 53, 0, 37}, {3, 54, 0, 38}, {3, 55, 2, 39},
        {3, 56, 1, 0},  {4, 12, 3, 12}, {4, 36, 0, 12}, {4, 61, 0, 37}, {4, 62, 3, 38}, {4, 64, 0, 0},
        {5, 12, 4, 12}, {5, 44, 0, 12}, {5, 69, 0, 37}, {5, 70, 4, 38}, {5, 71, 0, 39}, {5, 72, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::TriggerCascadeFrame(c.step, c.reel, c.run), c.frame)
            << "run " << c.run << " step " << c.step << " reel " << c.reel;

    // The step grows every 50 ms up to 8 x run + 32 and starts again before every spin.
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    machine.featureTriggerCount = 3;
    machine.RestartAnimations();
    for (int frame = 0; frame < 200; ++frame) {
        Frame(51);
        machine.DrawInGameBonusTrigger();
    }
    EXPECT_EQ(machine.triggerStep, 56);
    machine.RestartAnimations();
    EXPECT_EQ(machine.triggerStep, 0);
}

// The count-up loop's timing is the engine's; this machine gives it a 337-ms period and its files.
TEST_F(VaridizErazeVadadozidiRules, CountUpLoopPeriodAndFiles) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    EXPECT_EQ(machine.countUpLoopPeriodMs, 337.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.LoadSounds();
    ASSERT_NE(machine.countUpLoopSample, nullptr);
    ASSERT_NE(machine.countUpStingerSample, nullptr);
    EXPECT_EQ(machine.countUpLoopSample->Path(),
              "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRCounterLoop.wav");
    EXPECT_EQ(machine.countUpStingerSample->Path(),
              "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRStinger.wav");
    machine.UnloadSounds();
}

// A Scatter win above every line sounds one of its three files, drawn as it plays; a line that starts
// with two Wilds adds the Wild's sound; a Bonus line has none.
TEST_F(VaridizErazeVadadozidiRules, WinSounds) {
    using VaridizErazeVadadozidi::ScatterSoundFiles;
    using VaridizErazeVadadozidi::WinSoundFiles;
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(25, 1);
    for (uint32_t seed : {3u, 4u, 5u}) {
        machine.ClearSpinResults();
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        machine.lineSymbol[0] = M::Books;
        machine.lineRunLength[0] = 2;
        machine.lineWins[0] = 2;
        machine.lineWins[machine.scatterLineIndex] = 50;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->Path(), ScatterSoundFiles[replay.NextUInt32() % 3]);
    }
    machine.ClearSpinResults();
    machine.lineSymbol[1] = B;
    machine.lineRunLength[1] = 5;
    machine.EvaluatePayline({W, W, M::Watch, M::Cat, M::Cat}, 0);
    machine.lineRunLength[0] = 3;
    ASSERT_EQ(machine.wildInWin, 1);
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), WinSoundFiles[M::Watch]);
    EXPECT_EQ(machine.wildInWin, 0);
    EXPECT_EQ(machine.winSoundChosen, 1);
    machine.UnloadSounds();
}

} // namespace
