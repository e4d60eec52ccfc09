// The haunted-house bonus on the seeded generator and the manual clock: the windows' picks and rooms,
// the value of a pick by scare level, the multipliers' thresholds, the pick paid with the multiplier it
// showed, the cellar's fire loop, the states that take no click, the award in and out of Spooky Spins,
// and scripted players on forced features whose money adds up.
#include <algorithm>
#include <random>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Zavarez/ZavarezFixture.h"

namespace {

using M = ZavarezSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;
constexpr int BonusGroup = StatisticsWord::FeatureGroupA;
constexpr int FreeSpinGroup = StatisticsWord::FeatureGroupB;
// RealWorld: the house on reels 1, 3 and 5 (the developer's stops), nothing paid on a line.
constexpr Stops HouseTrigger = {3, 29, 3, 29, 3};

class ZavarezHouseBonus : public ZavarezTest {
  protected:
    void SetUp() override {
        for (const char* name : {"HHBonus/HHBonusMusic.mp3", "HHBonus/WindAmb.mp3",
                                 "HHBonus/Cellar/FireAmbLoop.wav", "HHSpinMusic.mp3"})
            WriteMachineSound(name, 60.0);
        WriteMachineSound("HHBonus/DudeReactions/DudeIdle.mp3", 2.0);
    }

    // The bonus as the engine starts it after a trigger.
    void Start(TestZavarez& machine) {
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    void Click(TestZavarez& machine, Point at) { machine.HandleMouseDown(at.x, at.y, nullptr, nullptr); }
    void ClickWindow(TestZavarez& machine, int32_t window) {
        Click(machine, TestZavarez::Centre(machine.windowHotSpots[window]));
    }
    void ClickItem(TestZavarez& machine, int32_t item) {
        Click(machine, TestZavarez::Centre(machine.bonusItems[machine.bonusRoom][item].hotSpot));
    }
    bool RunToState(TestZavarez& machine, int32_t state, uint32_t limitMs = 20000, uint32_t stepMs = 16) {
        return RunFrames(
            machine, [&] { return machine.spinState == state; }, limitMs, stepMs);
    }
    // Into the room behind a window, ready for picks.
    void EnterRoom(TestZavarez& machine, int32_t window) {
        Start(machine);
        Click(machine, {0, 0});
        ASSERT_EQ(machine.spinState, M::ChooseWindow);
        ClickWindow(machine, window);
        ASSERT_TRUE(RunToState(machine, M::RoomDirections));
        Click(machine, {0, 0});
        ASSERT_EQ(machine.spinState, M::ChooseItem);
    }
    // A seed whose first draw is v modulo 100.
    static uint32_t SeedDrawing(uint32_t v) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.Seed(seed);
            if (probe.NextUInt32() % 100 == v) return seed;
        }
    }
};

TEST_F(ZavarezHouseBonus, WindowsHideTwoToFivePicksAndLeadToTheirRooms) {
    const int32_t rooms[9] = {0, 0, 1, 1, 1, 1, 2, 2, 2};
    for (int32_t window = 0; window < 9; ++window) {
        SCOPED_TRACE(window + 1);
        TestZavarez machine(nullptr, 0);
        machine.Ready(1000, 9, 1, 0);
        SeedRandom(700 + window);
        Start(machine);
        RandomGenerator replay;
        replay.Seed(700 + window);
        for (int32_t w = 0; w < 9; ++w)
            EXPECT_EQ(machine.windowPicks[w], static_cast<int32_t>(replay.NextUInt32() & 3) + 2) << w;
        EXPECT_EQ(machine.spinState, M::MansionIntro);
        EXPECT_EQ(machine.bonusRoom, -1);
        // The intro shows for 8500 ms and fades out over 1020 ms; a click skips it.
        if (window == 0) {
            ASSERT_TRUE(RunToState(machine, M::ChooseWindow, 12000, 10));
            EXPECT_GE(timeGetTime() - machine.bonusItems[0][0].tick, 8500u + 1020u);
        } else {
            Click(machine, {0, 0});
            EXPECT_EQ(machine.spinState, M::ChooseWindow);
        }
        // A click beside every window does nothing.
        Click(machine, {5, 5});
        EXPECT_EQ(machine.spinState, M::ChooseWindow);
        ClickWindow(machine, window);
        EXPECT_EQ(machine.spinState, M::WindowChosen);
        EXPECT_EQ(machine.chosenWindow, window);
        EXPECT_EQ(machine.bonusRoom, rooms[window]);
        EXPECT_EQ(machine.picksLeft, machine.windowPicks[window]);
    }
}

TEST_F(ZavarezHouseBonus, APickIsWorthItsLevelsRangeOfTotalBets) {
    const int32_t lowest[5] = {1, 2, 5, 6, 7};
    TestZavarez machine(nullptr, 0);
    machine.SetBet(9, 5);
    for (int32_t level = 0; level < 5; ++level)
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(level);
            machine.scareLevel = level;
            SeedRandom(seed);
            machine.ComputePickValue();
            RandomGenerator replay;
            replay.Seed(seed);
            const int32_t expected = 45 * (static_cast<int32_t>(replay.NextUInt32() % 3) + lowest[level]);
            EXPECT_EQ(machine.pickValue, expected);
            EXPECT_GE(machine.pickValue, 45 * lowest[level]);
            EXPECT_LE(machine.pickValue, 45 * (lowest[level] + 2));
        }
}

TEST_F(ZavarezHouseBonus, MultipliersTurnAt90And96And99) {
    struct Case {
        uint32_t draw;
        int32_t multiplier;
    };
    TestZavarez machine(nullptr, 0);
    for (const Case& c :
         {Case{0, 1}, Case{89, 1}, Case{90, 2}, Case{95, 2}, Case{96, 3}, Case{98, 3}, Case{99, 4}}) {
        SCOPED_TRACE(c.draw);
        SeedRandom(SeedDrawing(c.draw));
        machine.RollItemMultipliers();
        // The attic's first item takes the first draw.
        EXPECT_EQ(machine.bonusItems[0][0].multiplier, c.multiplier);
    }
}

// A pick's reveal fades out and is added 4530 ms after its reaction starts, but its scare ends about
// 280 ms before that; a quick click on the next item must not change what the first pick shows and
// pays.
TEST_F(ZavarezHouseBonus, APickPaysTheMultiplierItShowedWhenTheNextIsClickedQuickly) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    SeedRandom(31);
    EnterRoom(machine, 6);
    ASSERT_EQ(machine.bonusRoom, Zavarez::Basement);
    machine.picksLeft = 2;
    const int32_t first = 2;  // the box
    const int32_t second = 3; // the chairs
    ClickItem(machine, first);
    ASSERT_EQ(machine.spinState, M::ItemScare);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.revealActive != 0; }, 3000, 10));
    const int32_t shown = machine.bonusItems[2][first].multiplier;
    const int32_t value = machine.pickValue;
    EXPECT_EQ(machine.revealMultiplier, shown);
    machine.bonusItems[2][second].multiplier = shown == 4 ? 1 : 4;
    ASSERT_TRUE(RunToState(machine, M::ChooseItem, 10000, 10));
    Frame(100);
    machine.Draw(0);
    // The reveal is still on when the next item is clicked.
    ASSERT_TRUE(machine.revealActive);
    ClickItem(machine, second);
    EXPECT_EQ(machine.chosenItem, second);
    EXPECT_EQ(machine.revealMultiplier, shown);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.revealActive; }, 2000, 10));
    EXPECT_EQ(machine.bonusAward, shown * value);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

// A pick whose scare ends with the meter already down can be followed at once by the next, whose
// reaction then starts while the first value still fades out: the first is paid, not replaced.
TEST_F(ZavarezHouseBonus, APickStillFadingOutIsPaidWhenTheNextReactionStarts) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 9, 1, 0);
    SeedRandom(31);
    EnterRoom(machine, 6);
    machine.picksLeft = 2;
    ClickItem(machine, 2);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.revealActive && !machine.revealHolding; }, 6000, 10));
    const int64_t first = int64_t{machine.revealMultiplier} * machine.pickValue;
    ASSERT_GT(first, 0);
    EXPECT_EQ(PendingWinOwed(machine), first);
    // The scare over the moment the fade-out begins, and the next item clicked at once.
    machine.reacting = 0;
    machine.reactionDone = 1;
    machine.spinState = M::ChooseItem;
    ClickItem(machine, 3);
    ASSERT_EQ(machine.spinState, M::ItemScare);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.reacting != 0; }, 1500, 10));
    EXPECT_EQ(machine.bonusAward, first);
    const int64_t second = int64_t{machine.revealMultiplier} * machine.pickValue;
    EXPECT_EQ(PendingWinOwed(machine), first + second);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.revealActive; }, 6000, 10));
    EXPECT_EQ(machine.bonusAward, first + second);
    machine.UnloadSounds();
}

TEST_F(ZavarezHouseBonus, TheCellarsFireStartsSevenHundredMsIntoTheCrossFade) {
    for (int32_t window : {0, 3, 8}) {
        SCOPED_TRACE(window + 1);
        TestZavarez machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(1000, 9, 1, 0);
        Start(machine);
        EXPECT_TRUE(machine.windAmbience->IsPlaying());
        EXPECT_TRUE(machine.bonusMusic->IsPlaying());
        Click(machine, {0, 0});
        ClickWindow(machine, window);
        ASSERT_TRUE(RunToState(machine, M::RoomFadeIn, 5000, 10));
        const uint32_t fadeStart = machine.introFadeStart;
        ASSERT_TRUE(RunFrames(
            machine, [&] { return !machine.windAmbience->IsPlaying(); }, 2000, 10));
        const uint32_t windGone = timeGetTime() - fadeStart;
        EXPECT_GE(windGone, 700u);
        EXPECT_LE(windGone, 720u);
        EXPECT_EQ(machine.fireLoop->IsPlaying(), window == 8);
        ASSERT_TRUE(RunToState(machine, M::RoomDirections, 3000, 10));
        EXPECT_GE(timeGetTime() - fadeStart, 1785u);
        EXPECT_EQ(machine.fireLoop->IsPlaying(), window == 8);
        machine.UnloadSounds();
    }
}

TEST_F(ZavarezHouseBonus, ClicksWaitForTheirStates) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    Start(machine);
    Click(machine, {0, 0});
    ClickWindow(machine, 2);
    machine.picksLeft = 2;
    // 13: the window numbers; another window click changes nothing.
    ClickWindow(machine, 6);
    EXPECT_EQ(machine.spinState, M::WindowChosen);
    EXPECT_EQ(machine.chosenWindow, 2);
    EXPECT_EQ(machine.bonusRoom, Zavarez::MainRoom);
    ASSERT_TRUE(RunToState(machine, M::RoomFadeIn));
    Click(machine, {400, 300});
    EXPECT_EQ(machine.spinState, M::RoomFadeIn);
    ASSERT_TRUE(RunToState(machine, M::RoomDirections));
    // 15 and 16: any click goes on, a click beside every item picks nothing.
    ClickItem(machine, 4);
    EXPECT_EQ(machine.spinState, M::ChooseItem);
    EXPECT_EQ(machine.picksLeft, 2);
    Click(machine, {790, 10});
    EXPECT_EQ(machine.spinState, M::ChooseItem);
    // The same item twice uses two picks; clicks during a scare are not picks.
    for (int pick = 0; pick < 2; ++pick) {
        ClickItem(machine, 4);
        EXPECT_EQ(machine.spinState, M::ItemScare);
        EXPECT_EQ(machine.chosenItem, 4);
        ClickItem(machine, 0);
        EXPECT_EQ(machine.chosenItem, 4);
        EXPECT_EQ(machine.picksLeft, 1 - pick);
        ASSERT_TRUE(RunToState(machine, pick == 0 ? M::ChooseItem : M::PicksUsed, 15000));
    }
    // 18: 2000 ms after the last scare, the award; only then a click ends the bonus.
    Click(machine, {400, 300});
    EXPECT_EQ(machine.spinState, M::PicksUsed);
    const uint32_t used = timeGetTime();
    ASSERT_TRUE(RunToState(machine, M::AwardShown, 5000, 10));
    EXPECT_GE(timeGetTime() - used, 2000u);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.revealActive; }, 5000));
    EXPECT_GE(machine.bonusAward, 2 * 9 * 1);
    EXPECT_LE(machine.bonusAward, 2 * 9 * 9 * 4);
    const int32_t award = machine.bonusAward;
    Frame(5000);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, M::AwardShown);
    Click(machine, {400, 300});
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], award);
    EXPECT_EQ(machine.bonusTriggered, 0);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezHouseBonus, TheAwardGoesToTheRoundInSpookySpinsAndToTheSpinOutside) {
    for (bool spooky : {false, true}) {
        SCOPED_TRACE(spooky);
        TestZavarez machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(1000, 9, 1, 0);
        machine.denomination = 25;
        if (spooky) {
            machine.freeSpinsRunning = 1;
            machine.freeSpinWin = 40;
            machine.StartFreeSpinMusic();
        }
        Start(machine);
        if (spooky) {
            EXPECT_TRUE(machine.spinMusic->IsPaused());
        }
        machine.bonusAward = 123;
        machine.spinState = M::AwardShown;
        Click(machine, {400, 300});
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 123);
        EXPECT_FALSE(machine.bonusMusic->IsPlaying());
        const SlotStatisticsBlock& block = machine.sessionStats[1];
        if (spooky) {
            EXPECT_EQ(machine.freeSpinWin, 163);
            EXPECT_EQ(machine.spinWin, 0);
            EXPECT_TRUE(machine.spinMusic->IsPlaying());
            EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 0u);
        } else {
            EXPECT_EQ(machine.spinWin, 123);
            EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 1u);
            EXPECT_EQ(block.Get64(BonusGroup + FeatureGroupWord::Largest), 123 * 25);
            EXPECT_EQ(block.Get64(BonusGroup + FeatureGroupWord::Total), 123 * 25);
        }
        machine.UnloadSounds();
    }
}

// Forced bonuses played by clicks at random windows and items: each pays its award onto the meter.
TEST_F(ZavarezHouseBonus, AScriptedPlayerOnForcedBonusesKeepsTheMoneyStraight) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    std::minstd_rand player(71);
    int32_t awards = 0;
    for (int bonus = 0; bonus < 3; ++bonus) {
        SCOPED_TRACE(bonus);
        const int32_t meter = machine.creditMeter;
        machine.scriptedStops = {HouseTrigger};
        machine.ClearSpinResults();
        machine.Spin();
        ASSERT_TRUE(RunToState(machine, M::MansionIntro, 20000));
        Click(machine, {0, 0});
        ClickWindow(machine, static_cast<int32_t>(player() % 9));
        ASSERT_TRUE(RunToState(machine, M::RoomDirections));
        Click(machine, {0, 0});
        while (machine.spinState == M::ChooseItem) {
            const int32_t items = Zavarez::RoomItemCount[machine.bonusRoom];
            ClickItem(machine, static_cast<int32_t>(player() % static_cast<uint32_t>(items)));
            ASSERT_TRUE(RunFrames(
                machine,
                [&] { return machine.spinState == M::ChooseItem || machine.spinState == M::AwardShown; },
                20000));
        }
        ASSERT_TRUE(RunFrames(
            machine, [&] { return !machine.revealActive; }, 5000));
        const int32_t award = machine.bonusAward;
        EXPECT_GT(award, 0);
        awards += award;
        Click(machine, {400, 300});
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.creditMeter == meter - 9 + award; }, 120000));
        // The win on show is cleared as the next spin's key would.
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.CollectWin(true) && machine.spinState == SpinState::Idle; },
            10000));
    }
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 3u);
    EXPECT_EQ(block.Get64(BonusGroup + FeatureGroupWord::Total), int64_t{awards} * machine.denomination);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

// The developer key's features, alternating house bonus and Spooky Spins, played by clicks at random
// windows, items and moments of the ghost's visits: each feature's whole win lands on the meter.
TEST_F(ZavarezHouseBonus, ForcedFeaturesPlayedAtRandomPayWhatTheyShow) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(5000, 9, 1, 0);
    std::minstd_rand player(1971);
    int houses = 0;
    int rounds = 0;
    for (int feature = 0; feature < 4; ++feature) {
        SCOPED_TRACE(feature);
        const int32_t meter = machine.creditMeter;
        machine.ClearSpinResults();
        machine.forceFeature = 1;
        machine.Spin();
        bool house = false;
        bool round = false;
        bool settled = false;
        for (int frame = 0; frame < 200000 && !settled; ++frame) {
            const int32_t state = machine.spinState;
            house = house || state == M::MansionIntro;
            round = round || machine.freeSpinsRunning;
            if (state == M::ChooseWindow) {
                ClickWindow(machine, static_cast<int32_t>(player() % 9));
            } else if (state == M::ChooseItem) {
                ClickItem(machine,
                          static_cast<int32_t>(
                              player() % static_cast<uint32_t>(Zavarez::RoomItemCount[machine.bonusRoom])));
            } else if (machine.IsInBonusState() && player() % 50 == 0) {
                Click(machine, {static_cast<int32_t>(player() % 800), static_cast<int32_t>(player() % 600)});
            }
            settled = !machine.freeSpinsRunning && (house || round) &&
                      machine.spinState == SpinState::ShowWins && !machine.bonusTriggered &&
                      !machine.inGameBonusTriggered;
            if (!settled) {
                Frame(16);
                machine.Draw(0);
            }
        }
        ASSERT_TRUE(settled);
        EXPECT_NE(house, round);
        houses += house ? 1 : 0;
        rounds += round ? 1 : 0;
        const int32_t won = machine.lastWin;
        if (house) {
            EXPECT_GE(won, machine.bonusAward);
            EXPECT_GE(machine.bonusAward, 2 * 9);
        }
        while (machine.spinState != SpinState::Idle) {
            ASSERT_TRUE(machine.CollectWin(true) || machine.spinState == SpinState::Idle);
        }
        EXPECT_EQ(machine.creditMeter, meter - 9 + won);
    }
    EXPECT_EQ(houses, 2);
    EXPECT_EQ(rounds, 2);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.words[FreeSpinGroup + FeatureGroupWord::Rounds], 2u);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

} // namespace
