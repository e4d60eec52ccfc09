// The oil drilling bonus on the manual clock and the seeded generator: the start, the picks, drilling,
// striking oil, pumping from the shared reservoir, the automatic picks, emptying the reservoir, the
// award and its statistics.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DirivEdov/DirivEdovFixture.h"

namespace {

using M = DirivEdovSlotGameClass;

class DrillingBonus : public DadArerazTest {
  protected:
    // The machine just after the engine has started the bonus of a run of `run` Bonus symbols on
    // line 2, at `bet` a line.
    void Start(int32_t run = 3, int32_t bet = 2) {
        machine.SetBet(9, bet);
        machine.ClearWins();
        machine.lineSymbol[1] = M::Bonus;
        machine.lineRunLength[1] = run;
        machine.featureTriggerCount = run;
        machine.bonusTriggered = 1;
        machine.spinState = M::WaitingForPick;
        machine.StartBonusGame();
    }
    void Update(uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // Frames of `step` ms until the state changes (or the limit passes).
    void RunState(uint32_t step = 100, int limit = 1000) {
        const int32_t state = machine.spinState;
        for (int i = 0; i < limit && machine.spinState == state; ++i)
            Update(step);
    }
    // A click on bit `bit`, then the speeds set by hand: bit k drills at speeds[k].
    void Pick(int32_t bit, std::tuple<int32_t, int32_t, int32_t> speeds) {
        ASSERT_EQ(machine.spinState, M::WaitingForPick);
        EXPECT_TRUE(machine.HandleBonusGameClick(700, machine.bitButtons[bit].y + 40));
        ASSERT_EQ(machine.spinState, M::BitPicked);
        std::tie(machine.bitRecords[0].speed, machine.bitRecords[1].speed, machine.bitRecords[2].speed) =
            speeds;
    }
    // States 12 and 13 through to the pause.
    // Whole-second frames keep the depths whole numbers.
    void DrillToPause() {
        if (machine.spinState == M::BitPicked) RunState(1000);
        ASSERT_EQ(machine.spinState, M::Drilling);
        RunState(1000);
        ASSERT_EQ(machine.spinState, M::Pause);
    }

    TestDadAreraz machine{nullptr, 0};
};

TEST_F(DrillingBonus, PicksAreOneMoreThanTheBonusRun) {
    for (const auto& [run, picks] : {std::pair{3, 4}, std::pair{4, 5}, std::pair{5, 6}}) {
        Start(run);
        EXPECT_EQ(machine.picksLeft, picks);
    }
    EXPECT_EQ(machine.oilLevel, 448.0f);
    EXPECT_EQ(machine.chosenBit, -1);
    EXPECT_EQ(machine.bonusWin, 0);
    for (const DirivEdov::Rig& rig : machine.rigs) {
        EXPECT_EQ(rig.depth, 116.0f);
        EXPECT_EQ(rig.pumpRate, 25);
        EXPECT_EQ(rig.struckOil, 0);
    }
    EXPECT_EQ(machine.rigs[1].oilLabelPos.x, 386);
    EXPECT_EQ(machine.rigs[2].creditsLabelPos.y, 62);
}

TEST_F(DrillingBonus, OilTotalDrawsTheMultiplierFirst) {
    std::set<int32_t> totals;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        const uint32_t multiplier = replay.NextUInt32() % 7 + 2;
        const uint32_t share = (replay.NextUInt32() & 3) + 25;
        Start(3, 3);
        EXPECT_EQ(machine.oilTotal, static_cast<int32_t>(share * 3 * multiplier)) << "seed " << seed;
        EXPECT_EQ(machine.oilLeft, machine.oilTotal);
        EXPECT_GE(machine.oilTotal, 50 * 3);
        EXPECT_LE(machine.oilTotal, 224 * 3);
        totals.insert(machine.oilTotal);
    }
    EXPECT_GT(totals.size(), 10u);
}

TEST_F(DrillingBonus, EveryPickHasThreeSpeedsAndThreeBits) {
    SeedRandom(11);
    Start();
    for (int pick = 0; pick < 300; ++pick) {
        const int32_t player = pick % 3;
        machine.DrawBitSpeeds();
        machine.AssignBits(player);
        std::set<int32_t> speeds;
        for (const DirivEdov::BitRecord& record : machine.bitRecords) {
            EXPECT_NE(
                std::find(std::begin(DirivEdov::BitSpeeds), std::end(DirivEdov::BitSpeeds), record.speed),
                std::end(DirivEdov::BitSpeeds));
            speeds.insert(record.speed);
        }
        EXPECT_EQ(speeds.size(), 3u);
        EXPECT_EQ(machine.rigs[1].bit, player);
        EXPECT_EQ((std::set<int32_t>{machine.rigs[0].bit, machine.rigs[1].bit, machine.rigs[2].bit}).size(),
                  3u);
    }
}

TEST_F(DrillingBonus, ClickOnASharedEdgePicksTheFirstBitOnce) {
    for (const auto& [x, y, bit] : {
             std::tuple{663, 91, 0},
             std::tuple{763, 188, 0},
             std::tuple{700, 189, 1},
             std::tuple{700, 284, 1},
             std::tuple{700, 285, 1},
             std::tuple{700, 286, 2},
             std::tuple{763, 381, 2},
             std::tuple{700, 382, -1},
             std::tuple{662, 150, -1},
             std::tuple{764, 150, -1},
             std::tuple{700, 90, -1},
         }) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        Start();
        EXPECT_EQ(machine.HandleBonusGameClick(x, y), bit >= 0);
        EXPECT_EQ(machine.chosenBit, bit);
        EXPECT_EQ(machine.picksLeft, bit >= 0 ? 3 : 4);
        EXPECT_EQ(machine.spinState, bit >= 0 ? M::BitPicked : M::WaitingForPick);
        if (bit < 0) continue;
        EXPECT_EQ(machine.rigs[1].bit, bit);
        // Clicks while the pick is on show do nothing.
        EXPECT_FALSE(machine.HandleBonusGameClick(700, 150));
        EXPECT_EQ(machine.picksLeft, 3);
    }
}

TEST_F(DrillingBonus, StatesFollowTheirTimings) {
    Start();
    Pick(0, {30, 7, 11});
    Update(2000);
    EXPECT_EQ(machine.spinState, M::BitPicked);
    Update(1);
    EXPECT_EQ(machine.spinState, M::Drilling);
    // Three seconds of drilling, each rig with its own bit.
    for (int i = 0; i < 3; ++i)
        Update(1000);
    EXPECT_EQ(machine.spinState, M::Drilling);
    const int32_t depths[3] = {static_cast<int32_t>(machine.rigs[0].depth),
                               static_cast<int32_t>(machine.rigs[1].depth),
                               static_cast<int32_t>(machine.rigs[2].depth)};
    EXPECT_EQ(depths[1], 116 + 90);
    EXPECT_EQ(depths[0] + depths[2], 116 + 21 + 116 + 33);
    EXPECT_EQ(machine.rigs[1].drillCredits, 90.0f * 2);
    Update(1);
    EXPECT_EQ(machine.spinState, M::Pause);
    Update(2500);
    EXPECT_EQ(machine.spinState, M::Pause);
    Update(1);
    EXPECT_EQ(machine.spinState, M::WaitingForPick);
    EXPECT_EQ(machine.picksLeft, 3);
}

TEST_F(DrillingBonus, DepthStopsAtTheBottomAndCreditsAtTheirMost) {
    Start(3, 2);
    Pick(1, {30, 30, 30});
    RunState();
    ASSERT_EQ(machine.spinState, M::Drilling);
    machine.rigs[1].depth = 410.0f;
    // One long frame would carry the bit far past the bottom.
    Update(2000);
    EXPECT_EQ(machine.rigs[1].depth, 445.0f);
    EXPECT_EQ(machine.rigs[1].struckOil, 1);
    EXPECT_EQ(machine.rigs[1].drillCredits, 329.0f * 2);
    EXPECT_EQ(machine.pumpingActive, 1);
    // Struck: it drills no further.
    Update(500);
    EXPECT_EQ(machine.rigs[1].depth, 445.0f);
}

TEST_F(DrillingBonus, AfterThePlayerStrikesTheRemainingPicksAreAutomatic) {
    SeedRandom(5);
    Start(3, 1);
    machine.oilTotal = machine.oilLeft = 5000; // plenty: the picks run out first
    machine.rigs[1].depth = 400.0f;
    Pick(2, {7, 11, 30});
    DrillToPause();
    ASSERT_EQ(machine.rigs[1].struckOil, 1);
    EXPECT_EQ(machine.pumpingPaused, 1);
    const float middleDepth = machine.rigs[1].depth;
    int automaticPicks = 0;
    while (machine.picksLeft > 0) {
        RunState();
        ASSERT_EQ(machine.spinState, M::WaitingForPick);
        const float rivals = machine.rigs[0].depth + machine.rigs[2].depth;
        Update(16);
        // No click: the pick is made and drilling starts at once, without showing a pick.
        ASSERT_EQ(machine.spinState, M::Drilling);
        ++automaticPicks;
        EXPECT_EQ(machine.rigs[1].bit, 2);
        EXPECT_EQ((std::set<int32_t>{machine.rigs[0].bit, machine.rigs[1].bit, machine.rigs[2].bit}).size(),
                  3u);
        EXPECT_EQ(machine.pumpingPaused, 0);
        RunState();
        EXPECT_EQ(machine.rigs[1].depth, middleDepth);
        EXPECT_GT(machine.rigs[0].depth + machine.rigs[2].depth, rivals);
    }
    EXPECT_EQ(automaticPicks, 3);
    // Picks used up with the player pumping: the reservoir is pumped out on the player's click.
    RunState();
    ASSERT_EQ(machine.spinState, M::PumpingOut);
    Update(1000);
    EXPECT_EQ(machine.spinState, M::PumpingOut);
    EXPECT_GT(machine.rigs[1].pumpedOil, 0.0f);
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.spinState, M::FinalAward);
    EXPECT_EQ(machine.oilLeft, 0);
}

TEST_F(DrillingBonus, ReservoirRunningDryWithPicksLeftEndsTheBonus) {
    Start(5, 1);
    machine.oilTotal = machine.oilLeft = 20;
    machine.rigs[0].depth = 410.0f;
    Pick(1, {30, 7, 11});
    RunState();
    ASSERT_EQ(machine.spinState, M::Drilling);
    // The left rig strikes at once and pumps 25 a second: the 20 credits are gone within a second,
    // which ends the drilling early.
    int frames = 0;
    while (machine.spinState == M::Drilling && frames++ < 100)
        Update(100);
    EXPECT_LT(frames, 20);
    EXPECT_EQ(machine.spinState, M::Pause);
    EXPECT_EQ(machine.oilLeft, 0);
    EXPECT_EQ(machine.pumpingActive, 0);
    EXPECT_GT(machine.picksLeft, 0);
    RunState();
    EXPECT_EQ(machine.spinState, M::FinalAward);
}

TEST_F(DrillingBonus, OilLeftNeverGoesBelowZero) {
    Start(3, 1);
    machine.oilTotal = machine.oilLeft = 5;
    for (DirivEdov::Rig& rig : machine.rigs)
        rig.struckOil = 1;
    machine.pumpingActive = 1;
    machine.spinState = M::PumpingOut;
    machine.picksLeft = 0;
    // One long frame pumps 75 credits' worth from a reservoir of 5.
    Update(1000);
    EXPECT_EQ(machine.oilLeft, 0);
    Update(16);
    EXPECT_EQ(machine.oilLeft, 0);
    EXPECT_EQ(machine.spinState, M::Pause);
}

TEST_F(DrillingBonus, PlayerRigWithoutOilWinsOnlyItsDrillingAndTheRestEmptiesAtOnce) {
    SeedRandom(8);
    Start(3, 2);
    machine.oilTotal = machine.oilLeft = 1000; // more than the left rival can pump in four picks
    machine.rigs[0].depth = 410.0f;            // the left rival strikes on the first pick
    for (int pick = 0; pick < 4; ++pick) {
        Pick(0, {7, 11, 14});
        DrillToPause();
        if (machine.picksLeft > 0) RunState();
    }
    ASSERT_EQ(machine.rigs[1].struckOil, 0);
    ASSERT_EQ(machine.rigs[0].struckOil, 1);
    ASSERT_EQ(machine.spinState, M::Pause);
    RunState();
    ASSERT_EQ(machine.spinState, M::PumpingOut);
    const float leftBefore = machine.rigs[0].pumpedOil;
    const int32_t oilBefore = machine.oilLeft;
    ASSERT_GT(oilBefore, 0);
    // The next update empties the reservoir into the rival without waiting.
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::FinalAward);
    EXPECT_EQ(machine.oilLeft, 0);
    EXPECT_EQ(machine.oilLevel, 600.0f);
    EXPECT_EQ(machine.rigs[1].pumpedOil, 0.0f);
    EXPECT_FLOAT_EQ(machine.rigs[0].pumpedOil, leftBefore + static_cast<float>(oilBefore));
    const int32_t drilled = static_cast<int32_t>(machine.rigs[1].depth) - 116;
    EXPECT_EQ(drilled, 4 * 21); // the player's bit drilled at 7 a second
    Update(16);
    EXPECT_EQ(machine.bonusWin, drilled * 2);
    // The click pays it into the triggering line.
    machine.spinWin = 30;
    machine.lastWin = 30;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[1], drilled * 2);
    EXPECT_EQ(machine.spinWin, 30 + drilled * 2);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_LT(machine.spinState, M::WaitingForPick);
}

// With the clock frozen no time passes inside an update or a click, so emptying the reservoir must not
// wait for the pumps: it shares what is left by pump rate among the rigs that struck oil.
TEST_F(DrillingBonus, EmptyingTheReservoirReturnsAtOnceWithTheClockFrozen) {
    struct Case {
        const char* name;
        bool byClick;
        bool struck[3];
        int32_t leftRate;
        float expected[3]; // oil pumped by each rig
    };
    for (const Case& c : {
             Case{"click, the player alone pumps", true, {false, true, false}, 25, {0, 120, 0}},
             Case{"click, all three pump", true, {true, true, true}, 25, {40, 40, 40}},
             Case{"click, a faster rival", true, {true, true, false}, 75, {90, 30, 0}},
             Case{"update, the rivals pump", false, {true, false, true}, 25, {60, 0, 60}},
             Case{"update, nobody pumps", false, {false, false, false}, 25, {0, 0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        Start(3, 1);
        machine.oilTotal = machine.oilLeft = 120;
        machine.picksLeft = 0;
        machine.spinState = M::PumpingOut;
        machine.pumpingActive = 1;
        for (int i = 0; i < 3; ++i)
            machine.rigs[i].struckOil = c.struck[i];
        machine.rigs[0].pumpRate = c.leftRate;
        if (c.byClick)
            EXPECT_TRUE(machine.HandleBonusGameClick(10, 10));
        else
            machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::FinalAward);
        EXPECT_EQ(machine.oilLeft, 0);
        EXPECT_EQ(machine.oilLevel, 600.0f);
        EXPECT_EQ(machine.pumpingActive, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(machine.rigs[i].pumpedOil, c.expected[i]) << "rig " << i;
    }
}

TEST_F(DrillingBonus, StatisticsCountEveryRoundInGroup18) {
    machine.denomination = 25;
    for (const int32_t win : {300, 120}) {
        Start(3, 1);
        machine.rigs[1].drillCredits = static_cast<float>(win);
        machine.spinState = M::FinalAward;
        machine.HandleBonusGameClick(400, 300);
        EXPECT_EQ(machine.bonusWin, win);
    }
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int32_t group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), 300 * 25);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 420 * 25);
}

} // namespace
