// Speed Pour on the manual clock: its random draws in their order, the taps' movies one after another
// at the tap's speed, the 30-second timer from the first tap, the end of time in each state, twenty
// beers, the end screen's wait and the payment; also with every movie missing.
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederFixture.h"
#include "tests/media/FakeMovieDecoder.h"

namespace {

using M = ZuzudizidOvezivurIzuzarederSlotGameClass;

const std::string Folder = "..\\Gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\SpeedPour\\";

FakeMovie Clip(uint32_t frames) {
    FakeMovie movie;
    movie.frames = frames;
    movie.framesPerSecond = 20;
    return movie;
}

std::string TapMovie(int tap, const char* part) {
    return Folder + "SpeedPour" + std::to_string(tap + 1) + part + ".bik";
}

class ZuzudizidSpeedPour : public ZuzudizidTest {
  protected:
    // Movies of the given lengths in frames for every tap, at 20 frames a second before the reopening.
    void AddMovies(uint32_t startFrames, uint32_t midFrames, uint32_t endFrames) {
        library.reset(); // the old library's end clears the decoder factory
        library = std::make_unique<FakeMovieLibrary>();
        library->Add(Folder + "BartenderWaits.bik", Clip(10));
        for (int tap = 0; tap < 4; ++tap) {
            library->Add(TapMovie(tap, "Start"), Clip(startFrames));
            mids[tap] = library->Add(TapMovie(tap, "Mid"), Clip(midFrames));
            library->Add(TapMovie(tap, "End"), Clip(endFrames));
        }
    }
    // The bonus as the engine hands it over after three Bonus1, with Speed Pour's assets loaded.
    void Start(TestZuzudizid& machine, int32_t betPerLine = 1) {
        for (machine.loadProgress = 50; machine.loadProgress <= 65;)
            machine.LoadGraphics();
        machine.SetBet(20, betPerLine);
        machine.bonusTriggered = 1;
        machine.bonusKind = M::SpeedPour;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Frames of 16 ms for the given time, or until the state changes when asked.
    void Run(TestZuzudizid& machine, uint32_t ms, bool untilStateChanges = false) {
        const int32_t state = machine.spinState;
        for (uint32_t t = 0; t < ms; t += 16) {
            if (untilStateChanges && machine.spinState != state) return;
            Frame(16);
            machine.UpdateBonusGame();
        }
    }
    // Clicks tap 1 and runs until the beer is counted (or the time ends the round).
    void PourOneBeer(TestZuzudizid& machine) {
        machine.HandleBonusGameClick(100, 200);
        for (int step = 0; step < 3 && machine.spinState != M::BonusEnd; ++step)
            Run(machine, 60000, true);
    }
    uint32_t SecondsLeft(TestZuzudizid& machine) { return machine.pourTimer.RemainingMs() / 1000; }

    std::unique_ptr<FakeMovieLibrary> library;
    std::shared_ptr<FakeMovie> mids[4];
};

TEST_F(ZuzudizidSpeedPour, StartDrawsInItsOrder) {
    TestZuzudizid machine(nullptr, 0);
    SeedRandom(77);
    RandomGenerator replay;
    replay.Seed(77);
    Start(machine);

    int32_t speeds[4] = {8, 15, 30, 50};
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t i = replay.NextUInt32() & 3;
        const uint32_t j = replay.NextUInt32() & 3;
        std::swap(speeds[i], speeds[j]);
    }
    EXPECT_TRUE(std::equal(std::begin(speeds), std::end(speeds), machine.tapSpeeds));
    for (int32_t k = 0; k < 20; ++k)
        EXPECT_EQ(machine.beerMugs[k], static_cast<int32_t>(replay.NextUInt32() % 6)) << k;
    EXPECT_EQ(RandomUInt32(), replay.NextUInt32()); // nothing else was drawn
    const int32_t multipliers[20] = {1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    EXPECT_TRUE(std::equal(std::begin(multipliers), std::end(multipliers), machine.beerMultipliers));
    EXPECT_EQ(std::accumulate(std::begin(multipliers), std::end(multipliers), 0), 93);
    EXPECT_EQ(machine.spinState, M::ChooseTap);
    EXPECT_EQ(machine.bonusWin, 0);
    EXPECT_EQ(machine.beersPoured, 0);
}

TEST_F(ZuzudizidSpeedPour, TimerStartsAtTheFirstTapAndTheBeerPoursAtItsTapsSpeed) {
    AddMovies(4, 8, 4);
    TestZuzudizid machine(nullptr, 0);
    Start(machine, 2);
    // A player who does not choose keeps the full time.
    Run(machine, 45000);
    EXPECT_EQ(machine.spinState, M::ChooseTap);
    EXPECT_EQ(SecondsLeft(machine), 30u);
    EXPECT_EQ(machine.timerStarted, 0);

    // Clicks beside the taps do nothing; tap 1's area ends at x 264 (edges inside), so x 265 is tap 2.
    EXPECT_FALSE(machine.HandleBonusGameClick(50, 200));
    EXPECT_FALSE(machine.HandleBonusGameClick(300, 454));
    EXPECT_EQ(machine.spinState, M::ChooseTap);
    machine.HandleBonusGameClick(265, 453);
    EXPECT_EQ(machine.chosenTap, 1);
    EXPECT_EQ(machine.spinState, M::ReachTap);
    EXPECT_EQ(machine.timerStarted, 1);
    Run(machine, 60000, true);
    EXPECT_EQ(machine.spinState, M::PourBeer);
    const int32_t speed = machine.tapSpeeds[1];
    ASSERT_EQ(mids[1]->opened.size(), 2u);
    EXPECT_EQ(mids[1]->opened.back(), TapMovie(1, "Mid") + " @" + std::to_string(speed));
    Run(machine, 60000, true);
    EXPECT_EQ(machine.spinState, M::ServeBeer);
    Run(machine, 60000, true);
    EXPECT_EQ(machine.spinState, M::ChooseTap);
    EXPECT_EQ(machine.beersPoured, 1);
    EXPECT_EQ(machine.lastTap, 1);
    EXPECT_EQ(machine.bonusWin, 40); // 1 x the total bet of 40
    EXPECT_LT(SecondsLeft(machine), 30u);
    EXPECT_GE(SecondsLeft(machine), 27u);
}

TEST_F(ZuzudizidSpeedPour, TimeRunningOutCountsOnlyTheBeerBeingServed) {
    struct Case {
        const char* name;
        int32_t state; // where the time runs out
        uint32_t start, mid, end;
        int32_t beers;
    };
    // A movie of 2000 frames outlasts the 30 seconds at any speed.
    const Case cases[] = {
        {"choosing", M::ChooseTap, 2, 2, 2, 1},
        {"reaching", M::ReachTap, 2000, 2, 2, 0},
        {"pouring", M::PourBeer, 2, 2000, 2, 0},
        {"serving", M::ServeBeer, 2, 2, 2000, 1},
    };
    for (const Case& c : cases) {
        AddMovies(c.start, c.mid, c.end);
        TestZuzudizid machine(nullptr, 0);
        Start(machine);
        machine.HandleBonusGameClick(100, 200);
        Run(machine, 15000);
        EXPECT_EQ(machine.spinState, c.state) << c.name;
        Run(machine, 15100);
        EXPECT_EQ(machine.spinState, M::BonusEnd) << c.name;
        EXPECT_EQ(machine.beersPoured, c.beers) << c.name;
        EXPECT_EQ(machine.bonusWin, c.beers * 20) << c.name;
        EXPECT_EQ(SecondsLeft(machine), 0u) << c.name;
    }
}

TEST_F(ZuzudizidSpeedPour, TwentyBeersPauseTheTimerAndPayAfterTheEndScreensWait) {
    AddMovies(2, 3, 2);
    TestZuzudizid machine(nullptr, 0);
    machine.denomination = 25;
    Start(machine);
    for (int beer = 0; beer < 20; ++beer) {
        ASSERT_EQ(machine.spinState, M::ChooseTap) << beer;
        PourOneBeer(machine);
    }
    EXPECT_EQ(machine.spinState, M::BonusEnd);
    EXPECT_EQ(machine.beersPoured, 20);
    EXPECT_EQ(machine.bonusWin, 1860); // 93 x 20
    const uint32_t left = machine.pourTimer.RemainingMs();
    EXPECT_GT(left, 0u);
    EXPECT_FALSE(machine.pourTimer.IsRunning());

    Run(machine, 1488);
    EXPECT_EQ(machine.pourTimer.RemainingMs(), left);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300)); // 1488 ms: too early
    EXPECT_EQ(machine.spinState, M::BonusEnd);
    Run(machine, 16);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 1860);
    EXPECT_EQ(machine.spinWin, 1860);
    EXPECT_EQ(machine.lastWin, 1860);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), 1860 * 25);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 0u);
}

TEST_F(ZuzudizidSpeedPour, MissingMoviesNeverStall) {
    TestZuzudizid machine(nullptr, 0);
    Start(machine, 3);
    for (int beer = 0; beer < 20; ++beer) {
        machine.HandleBonusGameClick(600, 300);
        // Each movie ends at its first step: one frame a state.
        for (int step = 0; step < 3; ++step) {
            Frame(16);
            machine.UpdateBonusGame();
        }
        ASSERT_EQ(machine.beersPoured, beer + 1);
    }
    EXPECT_EQ(machine.spinState, M::BonusEnd);
    EXPECT_EQ(machine.bonusWin, 93 * 60);
    Run(machine, 1600);
    machine.HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 93 * 60);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

TEST_F(ZuzudizidSpeedPour, TapsAreDealtAnewFromTheSortedSpeedsAfterEveryBeer) {
    AddMovies(2, 2, 2);
    TestZuzudizid machine(nullptr, 0);
    SeedRandom(5);
    RandomGenerator replay;
    replay.Seed(5);
    Start(machine);
    for (int draw = 0; draw < 220; ++draw) // the start's shuffle and mugs
        replay.NextUInt32();
    PourOneBeer(machine);
    int32_t speeds[4] = {8, 15, 30, 50};
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t i = replay.NextUInt32() & 3;
        const uint32_t j = replay.NextUInt32() & 3;
        std::swap(speeds[i], speeds[j]);
    }
    EXPECT_EQ(machine.beersPoured, 1);
    EXPECT_TRUE(std::equal(std::begin(speeds), std::end(speeds), machine.tapSpeeds));
}

} // namespace
