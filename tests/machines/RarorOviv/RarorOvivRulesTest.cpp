// "Raror Oviv" rules: the line rule without wilds, golden spins in both strip sets worked out by hand
// from the machine's tables, the scatter, the bonus trigger and its anticipation, the developer force,
// the win sounds, the count-up loop and the line-bet numbers.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RarorOviv/RarorOvivFixture.h"
#include "tests/support/LineCases.h"

namespace {

using RarorOvivRules = RarorOvivTest;

TEST_F(RarorOvivRules, IdentityAndSettings) {
    TestRarorOviv machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Raror Oviv");
    EXPECT_EQ(machine.gameId, 40);
    EXPECT_EQ(machine.lineCount, 15);
    // The scatter and bonus pseudo-lines sit right after the 15 real lines, at indices 15 and 16.
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, -1);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 40);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 40);
    const char* texts[] = {"RAROR OVIV!", "MY MIND ON MY MONEY!", "MONEY ON MY MIND!"};
    char text[32];
    for (int32_t index = 0; index < 3; ++index) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, texts[index]);
    }
    // Only symbols 7 to 10 cannot be animated; every other symbol from 1 to 12 can.
    for (int32_t symbol = 1; symbol <= 12; ++symbol)
        EXPECT_EQ(machine.CanAnimateSymbol(symbol), symbol < 7 || symbol > 10) << symbol;
}

TEST_F(RarorOvivRules, LineRule) {
    TestRarorOviv machine(nullptr, 0);
    // With a line bet of 2, each expected credit value is twice the printed pay; for example, five
    // street signs give 5000 times 2, 10000.
    machine.SetBet(15, 2);
    const LineCase cases[] = {
        {"five street signs", {8, 8, 8, 8, 8}, 10000, 8, 5, false},
        {"three scatters pay nothing on a line", {11, 11, 11, 1, 2}, 0, 0, 0, false},
        {"five scatters", {11, 11, 11, 11, 11}, 0, 0, 0, false},
        {"five bonus symbols", {12, 12, 12, 12, 12}, 0, 0, 0, false},
        {"two bottles", {1, 1, 2, 1, 1}, 4, 1, 2, false},
        {"a gap ends the run", {4, 4, 3, 4, 4}, 4, 4, 2, false},
        {"two cars pay nothing", {2, 2, 3, 3, 3}, 0, 0, 0, false},
        {"three gems", {3, 3, 3, 1, 3}, 10, 3, 3, false},
        {"four safes", {5, 5, 5, 5, 6}, 40, 5, 4, false},
        {"five tickers", {6, 6, 6, 6, 6}, 200, 6, 5, false},
        {"three caviar", {7, 7, 7, 8, 8}, 10, 7, 3, false},
        {"four top hats", {9, 9, 9, 9, 1}, 20, 9, 4, false},
        {"five zeppelins", {10, 10, 10, 10, 10}, 400, 10, 5, false},
        {"a symbol after reel 1 starts nothing", {1, 8, 8, 8, 8}, 0, 0, 0, false},
        {"one street sign", {8, 1, 1, 1, 1}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    // This value is copied into balanceMode before InitReelStrips, which selects between the two
    // strip sets.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // The key is the 1-based line number. Lines not listed must pay 0.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per line bet, symbol
    // Credits are this number times the total bet of 30; for example, four scatters pay 20 times
    // 30, 600.
    int32_t scatterTimesTotalBet;
    int32_t bonus;
};

TEST_F(RarorOvivRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"street signs along the top, four top hats along the bottom, two bonus symbols",
         0,
         {21, 21, 27, 34, 42},
         {{8, 12, 9}, {8, 7, 9}, {4, 12, 9}, {10, 7, 9}, {2, 4, 7}},
         {{2, {10, 8}}, {3, {10, 9}}, {6, {10, 8}}, {10, {10, 8}}},
         0,
         0},
        {"four scatters",
         0,
         {32, 47, 43, 43, 14},
         {{3, 11, 10}, {5, 3, 8}, {4, 7, 11}, {4, 7, 11}, {7, 11, 2}},
         {},
         20,
         0},
        {"the forced stops, real",
         0,
         {7, 0, 6, 2, 7},
         {{10, 12, 8}, {7, 1, 10}, {2, 12, 5}, {10, 4, 10}, {12, 5, 8}},
         {},
         0,
         1},
        {"mansions and street signs, one scatter",
         1,
         {58, 3, 10, 44, 22},
         {{4, 8, 12}, {4, 10, 8}, {9, 2, 1}, {7, 11, 6}, {12, 4, 3}},
         {{2, {2, 4}}, {6, {2, 4}}, {9, {10, 8}}, {10, {2, 4}}, {13, {10, 8}}},
         0,
         0},
        {"the forced stops, dream",
         1,
         {7, 0, 6, 2, 7},
         {{10, 12, 8}, {7, 1, 10}, {2, 12, 5}, {10, 4, 10}, {12, 5, 8}},
         {},
         0,
         1},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestRarorOviv machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips are built only after balanceMode is set, so they come from the chosen set.
        machine.InitReelStrips();
        machine.SetBet(15, 2);
        machine.ClearWins();
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t total = 0;
        for (int32_t line = 0; line < 15; ++line) {
            const auto found = spin.lines.find(line + 1);
            const int32_t credits = found == spin.lines.end() ? 0 : found->second.first * 2;
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
            if (credits) {
                EXPECT_EQ(machine.lineSymbol[line], found->second.second) << "line " << line + 1;
            }
            total += credits;
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatterTimesTotalBet * 30);
        EXPECT_EQ(machine.spinWin, total + spin.scatterTimesTotalBet * 30);
        EXPECT_EQ(machine.bonusTriggered, spin.bonus);
        if (spin.bonus) {
            // In the forced window the bonus symbols stand at reel 0 row 1, reel 2 row 1 and reel
            // 4 row 0, and each of those cells must be marked.
            EXPECT_EQ(machine.winCells[0][1], 1);
            EXPECT_EQ(machine.winCells[2][1], 1);
            EXPECT_EQ(machine.winCells[4][0], 1);
        }
    }
}

TEST_F(RarorOvivRules, ScattersPayOnTheTotalBetFromThreeAndNotOnTheirLine) {
    TestRarorOviv machine(nullptr, 0);
    for (const auto& [scatters, times] :
         {std::pair{2, 0}, std::pair{3, 2}, std::pair{4, 20}, std::pair{5, 100}}) {
        SCOPED_TRACE(scatters);
        // The scatters stand on the middle row, so line 1 runs through them.
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 1}};
        for (int32_t reel = 0; reel < scatters; ++reel)
            columns[reel][1] = 11;
        machine.SetWindow(columns);
        machine.SetBet(15, 3);
        machine.ClearWins();
        machine.EvaluateWins();
        EXPECT_EQ(machine.lineWins[0], 0);
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], times * 45);
        // Two scatters pay nothing, and then neither the paid flag nor the first scatter's cell is
        // set.
        EXPECT_EQ(machine.scatterPaid, times ? 1 : 0);
        EXPECT_EQ(machine.winCells[0][1], times ? 1 : 0);
    }
}

TEST_F(RarorOvivRules, ThreeBonusSymbolsAnywhereStartTheBonus) {
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        int32_t triggered;
    };
    for (const Case& c : {
             // The bonus symbols stand on different rows of reels 1, 3 and 5, so they need not
             // share a line. With only two of them nothing starts.
             Case{"1, 3, 5", {{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {1, 2, 3}, {4, 5, 12}}, 1},
             Case{"1 and 3", {{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {1, 2, 3}, {4, 5, 6}}, 0},
         }) {
        SCOPED_TRACE(c.name);
        TestRarorOviv machine(nullptr, 0);
        machine.SetWindow(c.columns);
        machine.SetBet(15, 1);
        machine.ClearWins();
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered, c.triggered);
        EXPECT_EQ(machine.winCells[0][0], c.triggered);
        // The bonus pseudo-line pays no credits even when the bonus starts.
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    }
}

TEST_F(RarorOvivRules, AnyDeveloperKeyForcesTheBonusInBothSets) {
    for (uint8_t mode : {0, 1})
        for (int32_t outcome : {0, 3, 6}) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(outcome));
            TestRarorOviv machine(nullptr, 0);
            machine.balanceMode = mode;
            machine.InitReelStrips();
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            // The qualified call runs this class's own ChooseReelStops, even if a more derived
            // class overrides it.
            machine.RarorOvivSlotGameClass::ChooseReelStops();
            // Every forced outcome gives the same stops on reels 0, 2 and 4, and the force flag is
            // cleared, so it acts on one spin only.
            EXPECT_EQ(machine.stopTargets[0], 7);
            EXPECT_EQ(machine.stopTargets[2], 6);
            EXPECT_EQ(machine.stopTargets[4], 7);
            EXPECT_EQ(machine.forceFeature, 0);
            machine.ShowStops(machine.stopTargets);
            // Each of reels 0, 2 and 4 must show symbol 12 somewhere in its window at the forced
            // stops.
            for (int32_t reel : {0, 2, 4})
                EXPECT_NE(
                    std::find(std::begin(machine.reelWindow[reel]), std::end(machine.reelWindow[reel]), 12),
                    std::end(machine.reelWindow[reel]))
                    << reel;
        }
}

// ----- Sounds -----

const std::string Folder = "..\\Sounds\\SlotGames\\RarorOviv\\";

class LoadedMachine {
  public:
    // The sound files are written before LoadSounds so that every sample has a file to open. The
    // machine member is already constructed when this body runs.
    explicit LoadedMachine(RarorOvivTest& test) {
        for (const char* name :
             {"MLCounterLoop.wav", "MLStinger.wav", "MLBonusTrig1.mp3", "MLBonusTrig2.mp3",
              "MLBonusTrig3.mp3", "MLBottle.mp3", "MLCar.mp3", "MLScatter.mp3", "MLStockTicker.mp3"})
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    // The destructor unloads the samples whichever way the test ends.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestRarorOviv machine{nullptr, 0};
};

TEST_F(RarorOvivRules, CountUpLoopStoppedAt1200MsGivesTheStingerAt1500Ms) {
    LoadedMachine loaded(*this);
    TestRarorOviv& machine = loaded.machine;
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1200);
    // A stop at 1200 ms does not cut the loop. The stinger waits for the next whole loop, 1500 ms,
    // which the test's "three whole loops" puts at 500 ms each.
    machine.StopCountUpLoopSound();
    machine.UpdateSounds();
    Frame(299); // 1499 ms
    machine.UpdateSounds();
    // At 1499 ms the loop is still playing and the stinger has not started.
    EXPECT_FALSE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1); // 1500 ms: three whole loops
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(101);
    machine.UpdateSounds();
    // By 1601 ms the loop has gone silent after the stinger began.
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(RarorOvivRules, TwoBonusSymbolsPlayOnlyTheFirstTwoAnticipations) {
    LoadedMachine loaded(*this);
    TestRarorOviv& machine = loaded.machine;
    // The bonus symbols here stand on reels 0 and 2 only. Sample 2 stays silent until a third reel
    // also holds one.
    machine.SetWindow({{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {1, 2, 3}, {4, 5, 6}});
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    EXPECT_TRUE(machine.anticipationSamples[0]->IsPlaying());
    EXPECT_TRUE(machine.anticipationSamples[1]->IsPlaying());
    EXPECT_FALSE(machine.anticipationSamples[2]->IsPlaying());
    machine.SetWindow({{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {1, 2, 3}, {4, 5, 12}});
    // With a bonus symbol added on reel 4, that reel's call plays sample 2.
    machine.PlayAnticipationSound(4, machine.reelWindow[4]);
    EXPECT_TRUE(machine.anticipationSamples[2]->IsPlaying());
}

TEST_F(RarorOvivRules, WinSoundOfTheBestLineOfSymbolsOneToSixOrTheScatter) {
    LoadedMachine loaded(*this);
    TestRarorOviv& machine = loaded.machine;
    struct Case {
        const char* name;
        int32_t bottles; // line 1's pay
        int32_t caviar;  // line 2's pay
        int32_t ticker;  // line 3's pay
        int32_t scatter; // the scatter pseudo-line
        const char* file;
    };
    for (const Case& c : {
             Case{"a caviar win alone is silent", 0, 500, 0, 0, nullptr},
             Case{"bottles over a larger caviar win", 20, 500, 0, 0, "MLBottle.mp3"},
             Case{"the first line wins a tie", 20, 0, 20, 0, "MLBottle.mp3"},
             Case{"a larger ticker line", 20, 0, 30, 0, "MLStockTicker.mp3"},
             Case{"the scatter only when strictly more", 20, 0, 0, 20, "MLBottle.mp3"},
             Case{"the scatter", 20, 0, 0, 21, "MLScatter.mp3"},
         }) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.SetBet(15, 1);
        // A different file is opened and then stopped. A played case must therefore open its own
        // file, and a silent case leaves the sample stopped.
        machine.winSample->OpenStream(Folder + "MLCar.mp3");
        machine.winSample->Stop();
        machine.lineWins[0] = c.bottles;
        machine.lineSymbol[0] = c.bottles ? 1 : 0;
        machine.lineWins[1] = c.caviar;
        machine.lineSymbol[1] = c.caviar ? 7 : 0;
        machine.lineWins[2] = c.ticker;
        machine.lineSymbol[2] = c.ticker ? 6 : 0;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        // The flag is set again even when nothing is played, as in the caviar-only case.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
            EXPECT_TRUE(machine.winSample->IsPlaying());
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
    }
}

TEST_F(RarorOvivRules, LineBetNumbersShowZeroForLinesNotPlayed) {
    TestRarorOviv machine(nullptr, 0);
    machine.SetBet(7, 3);
    for (int32_t line = 0; line < 15; ++line)
        EXPECT_EQ(machine.LineBetShown(line), line < 7 ? 3 : 0) << line;
}

// The win animations step every 50 ms; Bottle, Gems, Safe and Stock ticker rest 1000 ms on their last
// frame, Car and Mansion do not rest there but still show it for a frame step. On 10-ms frames a wait
// ends on the first frame past it.
TEST_F(RarorOvivRules, WinAnimationsShowTheirLastFrameForItsTime) {
    struct Case {
        const char* name;
        int32_t animation;
        int32_t frames;
        uint32_t lastFrameMs;
    };
    const Case cases[] = {
        {"Bottle", RarorOviv::BottleAnimation, 37, 1000},
        {"Car", RarorOviv::CarAnimation, 40, 50},
        {"Gems", RarorOviv::GemsAnimation, 44, 1000},
        {"Mansion", RarorOviv::MansionAnimation, 30, 50},
        {"Safe", RarorOviv::SafeAnimation, 31, 1000},
        {"Stock ticker", RarorOviv::TickerAnimation, 44, 1000},
    };
    TestRarorOviv machine(nullptr, 0);
    // The animations are allocated and then loaded in these steps before RestartAnimations rewinds
    // them all to position 0.
    machine.AllocateAnimationsStep(5);
    for (int32_t progress : {30, 35, 40, 45})
        machine.LoadAnimationsStep(progress);
    machine.RestartAnimations();
    // Per animation: when its position last changed, how long frame 1 and the last frame were shown.
    uint32_t changedAt[RarorOviv::AnimationCount] = {};
    uint32_t frameOneShown[RarorOviv::AnimationCount] = {};
    uint32_t lastFrameShown[RarorOviv::AnimationCount] = {};
    int32_t shown[RarorOviv::AnimationCount] = {};
    // The loop runs 500 frames of 10 ms each, 5000 ms in all.
    for (uint32_t elapsed = 10; elapsed <= 5000; elapsed += 10) {
        Frame(10);
        machine.DrawWinningSymbols();
        for (const Case& c : cases) {
            const int32_t position = machine.symbolAnimations[c.animation].GetPosition();
            // Only changes of position are timed. The time a position was shown is the gap between
            // its start and the next change.
            if (position == shown[c.animation]) continue;
            const uint32_t time = elapsed - changedAt[c.animation];
            if (shown[c.animation] == 1 && !frameOneShown[c.animation]) frameOneShown[c.animation] = time;
            // Leaving the last frame must wrap to position 0. Only the first time each frame is
            // left is recorded.
            if (shown[c.animation] == c.frames - 1 && !lastFrameShown[c.animation]) {
                lastFrameShown[c.animation] = time;
                EXPECT_EQ(position, 0) << c.name;
            }
            shown[c.animation] = position;
            changedAt[c.animation] = elapsed;
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameOneShown[c.animation], 50u + 10);
        // A rest of 1000 ms is measured as 1010, and a plain 50 ms step as 60.
        EXPECT_EQ(lastFrameShown[c.animation], c.lastFrameMs + 10);
    }
}

} // namespace
