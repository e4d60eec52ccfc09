// "Ridid Odidir" sonar: which cells may hide a charge, the decoys, a sonar that finds nothing, the new
// Wild cells on the lines, the bonus game that follows it, and a fall that stays smooth on a clock that
// has run for days.
#include <cmath>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DepthCharge/DepthChargeFixture.h"

namespace {

using DepthChargeSonar = DepthChargeTest;
using M = DepthChargeSlotGameClass;

// DreamWorld: RedCharge on the bottom rows of reels 1 and 5 and a Bonus on the bottom rows of reels 2
// to 4, so one spin triggers both features.
constexpr Stops BothFeatures = {27, 38, 6, 21, 6};

// The first seed from `from` whose first draw, taken modulo `modulo`, is `wanted`.
uint32_t SeedWhoseFirstDrawIs(uint32_t wanted, uint32_t modulo, uint32_t from = 1) {
    for (uint32_t seed = from;; ++seed) {
        RandomGenerator generator;
        generator.Seed(seed);
        if (generator.NextUInt32() % modulo == wanted) return seed;
    }
}

// The sonar as the engine starts it on the window on show.
void StartSonar(TestDepthCharge& machine) {
    machine.Evaluate();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.spinState = SpinState::InGameBonus;
    machine.inGameBonusRunning = 1;
    machine.StartInGameBonus();
}

TEST_F(DepthChargeSonar, CellsOfScatterRedChargeBonusAndWildNeverTurnWild) {
    for (const uint8_t firstMode : {uint8_t{0}, uint8_t{1}}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("mode " + std::to_string(firstMode) + " seed " + std::to_string(seed));
            SeedRandom(seed);
            TestDepthCharge machine(nullptr, 0);
            machine.Ready(1000, 9, 1, firstMode);
            // Half the seeds switch the balance mode first: the sonar reads the strips in use.
            if (seed % 2 == 0) machine.Ready(1000, 9, 1, static_cast<uint8_t>(1 - firstMode));
            machine.RestOn(BothFeatures);
            if (machine.reelWindow[0][2] != M::RedCharge || machine.reelWindow[4][2] != M::RedCharge)
                machine.RestOn({41, 38, 6, 21, 41});
            StartSonar(machine);
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t position = 0; position < StripLength; ++position)
                    if (machine.reelStrips[reel][position] >= 9) {
                        EXPECT_EQ(machine.stripHiddenCharge[reel][position], 0) << reel << " " << position;
                    }
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.spinState != M::Sonar; }, 120000));
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    if (machine.reelWindow[reel][row] >= 9) {
                        EXPECT_EQ(machine.wildCell[reel * RowCount + row], 0);
                    }
            EXPECT_EQ(machine.sonarFinished, 1);
        }
    }
}

// Every strip position but those of Scatter, RedCharge, Bonus and Wild takes one draw, in reel and
// position order, and hides a charge when its lowest six bits are below 15 in RealWorld, below 30 in
// DreamWorld; the seed is one whose draws meet each bound from both sides.
TEST_F(DepthChargeSonar, HiddenChargesFollowTheirDrawByMode) {
    struct Mode {
        const char* name;
        uint8_t mode;
        uint32_t below;
    };
    for (const Mode& m : {Mode{"RealWorld", 0, 15}, Mode{"DreamWorld", 1, 30}}) {
        SCOPED_TRACE(m.name);
        bool bothSides = false;
        for (uint32_t seed = 1; seed <= 10 && !bothSides; ++seed) {
            SCOPED_TRACE(seed);
            TestDepthCharge machine(nullptr, 0);
            machine.Ready(1000, 9, 1, m.mode);
            machine.RestOn({41, 38, 6, 21, 41});
            SeedRandom(seed);
            RandomGenerator mirror;
            mirror.Seed(seed);
            machine.StartInGameBonus();
            bool lastBelow = false, bound = false;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t position = 0; position < StripLength; ++position) {
                    if (machine.reelStrips[reel][position] >= 9) continue;
                    const uint32_t draw = mirror.NextUInt32() & 63;
                    lastBelow = lastBelow || draw == m.below - 1;
                    bound = bound || draw == m.below;
                    EXPECT_EQ(machine.stripHiddenCharge[reel][position], draw < m.below ? 1 : 0)
                        << reel << " " << position << " draw " << draw;
                }
            bothSides = lastBelow && bound;
        }
        EXPECT_TRUE(bothSides);
    }
}

TEST_F(DepthChargeSonar, NoDecoyFallsWhenTheLimitIsZeroAndNeverMoreThanTheLimit) {
    int32_t sonarsWithoutDecoys = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestDepthCharge machine(nullptr, 0);
        machine.Ready(1000, 9, 1, 1);
        machine.RestOn(BothFeatures);
        StartSonar(machine);
        const int32_t limit = machine.decoyLimit;
        int32_t decoyFrames = 0;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                decoyFrames += machine.spinState == M::Sonar && machine.chargeIsDecoy;
                EXPECT_LE(machine.decoysDropped, limit);
                return machine.spinState != M::Sonar;
            },
            120000));
        if (limit == 0) {
            ++sonarsWithoutDecoys;
            EXPECT_EQ(decoyFrames, 0);
            EXPECT_EQ(machine.decoysDropped, 0);
        }
    }
    EXPECT_GT(sonarsWithoutDecoys, 0);

    // Decoys may still fall once every hidden charge is used up.
    TestDepthCharge machine(nullptr, 0);
    machine.Ready(1000, 9, 1, 1);
    machine.RestOn(BothFeatures);
    machine.inGameBonusTriggered = 1;
    int32_t decoys = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        std::fill(std::begin(machine.hiddenCharge), std::end(machine.hiddenCharge), 0);
        machine.decoyLimit = 5;
        machine.decoysDropped = 0;
        machine.spinState = M::Sonar;
        machine.inGameBonusTriggered = 1;
        machine.sonarFinished = 0;
        machine.DropNextSonarCharge();
        if (machine.spinState == M::Sonar) {
            EXPECT_EQ(machine.chargeIsDecoy, 1);
            EXPECT_EQ(machine.decoysDropped, 1);
            ++decoys;
        } else {
            EXPECT_EQ(machine.sonarFinished, 1);
        }
    }
    EXPECT_GT(decoys, 0);
    EXPECT_LT(decoys, 20);
}

// Strips of Scatter, RedCharge, Bonus and Wild hide nothing: with no decoy drawn the sonar ends inside
// its start, the spin keeps the wins of its first evaluation and no sonar sound is left playing.
TEST_F(DepthChargeSonar, ASonarThatFindsNothingEndsAtOnce) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    const int32_t window[ReelCount][RowCount] = {
        {10, 12, 12}, {12, 12, 9}, {11, 12, 9}, {12, 12, 12}, {12, 12, 10}};
    const Stops stops = {10, 20, 30, 40, 50};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        std::fill(std::begin(machine.reelStrips[reel]), std::end(machine.reelStrips[reel]), M::Scatter);
        for (int32_t row = 0; row < RowCount; ++row)
            machine.reelStrips[reel][stops[reel] - 2 + row] = window[reel][row];
    }
    machine.RestOn(stops);
    machine.Evaluate();
    const int32_t firstWin = machine.spinWin;
    ASSERT_GT(firstWin, 0);
    int32_t firstLines[9];
    std::copy(machine.lineWins, machine.lineWins + 9, firstLines);

    // No strip draw happens, so the first draw is the decoy limit.
    SeedRandom(SeedWhoseFirstDrawIs(0, 6));
    StartSonar(machine);
    EXPECT_EQ(machine.decoyLimit, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.sonarFinished, 1);
    EXPECT_EQ(machine.spinWin, firstWin);
    EXPECT_EQ(machine.lastWin, firstWin);
    for (int32_t line = 0; line < 9; ++line)
        EXPECT_EQ(machine.lineWins[line], firstLines[line]) << line;
    EXPECT_FALSE(machine.sonarMusic->IsPlaying());
    EXPECT_FALSE(machine.underwaterLoop->IsPlaying());
    machine.UnloadSounds();
}

// The sonar's Wild joins the line on both sides, under the Battleship still on show; the sonar itself
// pays nothing, writes nothing into its pseudo-line and counts nothing.
TEST_F(DepthChargeSonar, ASonarWildJoinsALineOnBothSides) {
    TestDepthCharge machine(nullptr, 0);
    machine.Ready(1000, 9, 2);
    machine.SetWindow({{10, 4, 1}, {2, 4, 3}, {3, 1, 5}, {5, 4, 7}, {7, 6, 10}});
    machine.Evaluate();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.lineWins[0], 5 * 2); // two Periscopes
    const SlotStatisticsBlock before = machine.CurrentSessionBlock();

    std::fill(std::begin(machine.hiddenCharge), std::end(machine.hiddenCharge), 0);
    machine.hiddenCharge[2 * RowCount + 1] = 1;
    machine.decoyLimit = 0;
    machine.decoysDropped = 0;
    machine.spinState = SpinState::InGameBonus;
    machine.DropNextSonarCharge();
    EXPECT_EQ(machine.sonarReel, 2);
    EXPECT_EQ(machine.sonarRow, 1);
    EXPECT_EQ(machine.chargeFalling, 1);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState != M::Sonar; }, 10000));
    EXPECT_EQ(machine.wildCell[2 * RowCount + 1], 1);
    EXPECT_EQ(machine.reelWindow[2][1], M::Battleship);
    EXPECT_EQ(machine.lineWins[0], 200 * 2);
    EXPECT_EQ(machine.lineSymbol[0], M::Periscope);
    EXPECT_EQ(machine.lineRunLength[0], 4);
    EXPECT_EQ(machine.lastWin, machine.spinWin);
    EXPECT_EQ(machine.lineWins[11], 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA],
              before.words[StatisticsWord::FeatureGroupA]);
    // The next spin clears the sonar's cells.
    machine.RestartAnimations();
    EXPECT_EQ(machine.wildCell[2 * RowCount + 1], 0);
    EXPECT_EQ(machine.sonarFinished, 0);
}

// A spin that triggers both features runs the sonar first. While it runs, the bonus game's scene stays
// as the constructor left it; then the bonus game starts on the same Bonus count.
TEST_F(DepthChargeSonar, TheBonusGameFollowsTheSonarWithTheSameBonusCount) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 9, 1, 1);
    machine.scriptedStops.push_back(BothFeatures);
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::Sonar; }, 30000));
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.featureTriggerSample->Path(), "");
    const float clouds = machine.cloudsX;
    const float sub = machine.subX;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            EXPECT_EQ(machine.cloudsX, clouds);
            EXPECT_EQ(machine.subX, sub);
            EXPECT_EQ(machine.mines[0].state, M::Afloat);
            return machine.spinState != M::Sonar;
        },
        120000));
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.CountOnWindow(M::Bonus), 3);
    EXPECT_FALSE(machine.sonarMusic->IsPlaying());
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::BonusIntro; }, 10000));
    EXPECT_EQ(machine.picksLeft, 4);
    EXPECT_TRUE(machine.bonusMusic->IsPlaying());
    machine.UnloadSounds();
}

// The fall is timed in whole milliseconds: after days of clock it is exactly where it should be.
TEST_F(DepthChargeSonar, AFallStaysSmoothOnALongRunningClock) {
    TestDepthCharge machine(nullptr, 0);
    machine.Ready();
    machine.SetWindow({{10, 4, 1}, {2, 4, 3}, {3, 1, 5}, {5, 4, 7}, {7, 6, 10}});
    Frame((1u << 27) + 5);
    std::fill(std::begin(machine.hiddenCharge), std::end(machine.hiddenCharge), 0);
    machine.hiddenCharge[1 * RowCount + 0] = 1;
    machine.inGameBonusTriggered = 1;
    machine.decoyLimit = 0;
    machine.DropNextSonarCharge();
    const Point cell = machine.cellPositions[1 * RowCount + 0];
    EXPECT_EQ(machine.chargeStartY, static_cast<float>(cell.y - 326));
    for (uint32_t step = 1; step <= 4; ++step) {
        Frame(125);
        machine.UpdateSonarCharge();
        const double expected = (cell.y - 326) + 326.0 * (125.0 * step) / 1000.0;
        EXPECT_NEAR(machine.chargeY, expected, 0.01) << step;
        EXPECT_EQ(machine.chargeWobble, static_cast<int32_t>(15.0 * std::sin(125.0 * step / 166)));
    }
}

} // namespace
