// The cockpit bonus of "Voraz: Episode I" on the manual clock with the seeded generator: the waves'
// prizes, the clicks and zones, the hover targets, a whole game and its payout and statistics.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "tests/machines/Space/SpaceFixture.h"

namespace {

using Machine = SpaceSlotGameClass;
// Offset of the feature group inside a statistics block; each check adds a FeatureGroupWord index
// to it.
constexpr int32_t Group = StatisticsWord::FeatureGroupA;

// Each test gets a new TestSpace with SetBet(9, 1), which gives the T = 9 that the credit prizes
// below are counted in.
class SpaceCockpit : public SpaceTest {
  protected:
    void SetUp() override {
        SpaceTest::SetUp();
        machine = std::make_unique<TestSpace>(nullptr, 0);
        machine->SetBet(9, 1);
    }
    // The mouse position lives in the shared input record, and Shoot and the click tests move it,
    // so it is put back to 0,0 before the next test starts.
    void TearDown() override {
        GetInputRecord().mouseX = 0;
        GetInputRecord().mouseY = 0;
        machine.reset();
        SpaceTest::TearDown();
    }
    // The flag and SelectState are set before BeginBonusGame and StartBonusGame; afterwards the
    // game is in InstructionsState, as ClicksByState checks.
    void Enter() {
        machine->bonusTriggered = 1;
        machine->spinState = Machine::SelectState;
        machine->BeginBonusGame();
        machine->StartBonusGame();
    }
    // One frame: update, draw, then 20 ms on the manual clock. So 25 steps are 500 ms, which is
    // the timing InstructionsEndHalfASecondAfterTheMovie counts on.
    void Step() {
        machine->UpdateBonusGame();
        machine->DrawBonusGame();
        Frame(20);
    }
    // Frames until the state is `state` (at most a minute of play); true when it came.
    bool RunUntil(int32_t state) {
        // 3000 frames at 20 ms each is the minute of play; the loop stops early once the state is
        // reached.
        for (int i = 0; i < 3000 && machine->spinState != state; ++i)
            Step();
        return machine->spinState == state;
    }
    // With the wave on view: the enemy of `zone` holds this prize; it is shot and the game runs on to
    // the next wave or the award screen.
    void Shoot(int32_t zone, int32_t kind, int32_t value) {
        ASSERT_TRUE(RunUntil(Machine::SelectState));
        // The generated prize of the zone is overwritten, so the award no longer depends on the
        // seed.
        machine->prizeKinds[zone] = kind;
        machine->prizeValues[zone] = value;
        const auto& home = machine->enemyZones[zone];
        // The pointer is put on the same home point as the click, so code that reads the input
        // record sees that position too.
        GetInputRecord().mouseX = home.homeX;
        GetInputRecord().mouseY = home.homeY;
        machine->HandleBonusGameClick(home.homeX, home.homeY);
        ASSERT_EQ(machine->spinState, Machine::TargetingState);
        ASSERT_EQ(machine->chosenEnemy, zone);
        // The shot goes through to OtherPrizesState. From there Collect leads to the award screen,
        // and any other prize leads to the next wave's arrival.
        ASSERT_TRUE(RunUntil(Machine::OtherPrizesState));
        ASSERT_TRUE(RunUntil(kind == Machine::Collect ? Machine::AwardState : Machine::ArrivingState));
    }
    std::unique_ptr<TestSpace> machine;
};

// For each wave, 300 seeds: waves 0 and 1 must give exactly the listed kinds in some order, and
// later waves need one Collect and at least one Credits. Each value is checked against its kind.
TEST_F(SpaceCockpit, WavePrizesByWave) {
    const int32_t T = 9;
    struct Expect {
        int32_t wave;
        std::multiset<int32_t> kinds;
        int32_t low, high; // credits range in multiples of T
    };
    // The credit ranges grow with the wave. For example, wave 5 allows 6T to 13T, which is 54 to
    // 117 credits.
    const Expect cases[] = {
        {0, {Machine::Credits, Machine::Credits, Machine::Credits}, 1, 2},
        {1, {Machine::Credits, Machine::Credits, Machine::XUp}, 2, 5},
        {2, {}, 3, 7},
        {5, {}, 6, 13},
    };
    for (const Expect& c : cases) {
        std::set<int32_t> seen;
        int32_t xUps = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            machine->waveNumber = c.wave;
            machine->GenerateWave();
            // A multiset drops the order, so the shuffle after the draws does not matter here.
            std::multiset<int32_t> kinds(std::begin(machine->prizeKinds), std::end(machine->prizeKinds));
            if (!c.kinds.empty()) {
                EXPECT_EQ(kinds, c.kinds) << "wave " << c.wave;
            } else {
                EXPECT_EQ(kinds.count(Machine::Collect), 1u) << "wave " << c.wave;
                EXPECT_GE(kinds.count(Machine::Credits), 1u) << "wave " << c.wave;
                xUps += static_cast<int32_t>(kinds.count(Machine::XUp));
            }
            for (int32_t i = 0; i < 3; ++i) {
                const int32_t value = machine->prizeValues[i];
                switch (machine->prizeKinds[i]) {
                case Machine::Credits:
                    // A Credits prize is a whole multiple of T; its multiple must fall in [low,
                    // high] and is recorded for the coverage check.
                    EXPECT_EQ(value % T, 0);
                    EXPECT_GE(value / T, c.low) << "wave " << c.wave;
                    EXPECT_LE(value / T, c.high) << "wave " << c.wave;
                    seen.insert(value / T);
                    break;
                case Machine::XUp:
                    EXPECT_EQ(value, 1);
                    break;
                default:
                    EXPECT_EQ(value, 0);
                }
            }
        }
        // Every multiple in the range turns up.
        EXPECT_EQ(static_cast<int32_t>(seen.size()), c.high - c.low + 1) << "wave " << c.wave;
        // X-ups are counted only in the open-kind waves. Over 300 waves, the window of 50 to 130
        // leaves room for the seeded spread.
        if (c.kinds.empty()) {
            // About 30 in 100 of the first prizes are an x-up.
            EXPECT_GT(xUps, 50) << "wave " << c.wave;
            EXPECT_LT(xUps, 130) << "wave " << c.wave;
        }
    }
}

// A mirror generator replays the order the draws are expected in: one value per Credits slot, then
// 50 pairs of index draws that swap two slots.
TEST_F(SpaceCockpit, WaveDrawsValuesThenFiftySwaps) {
    // The Part's order of draws, followed on a mirror generator.
    for (uint32_t seed : {7u, 11u, 2024u}) {
        RandomGenerator mirror;
        mirror.Seed(seed);
        int32_t kinds[3] = {Machine::Credits, Machine::Credits, Machine::XUp};
        int32_t values[3] = {};
        for (int32_t i = 0; i < 3; ++i)
            values[i] =
                kinds[i] == Machine::Credits ? 9 * static_cast<int32_t>(mirror.NextUInt32() % 4 + 2) : 1;
        for (int swap = 0; swap < 50; ++swap) {
            const uint32_t a = mirror.NextUInt32() % 3;
            const uint32_t b = mirror.NextUInt32() % 3;
            // Kind and value are swapped together so each pair stays matched. When a equals b the
            // swap does nothing, but it still uses two draws.
            std::swap(kinds[a], kinds[b]);
            std::swap(values[a], values[b]);
        }
        SeedRandom(seed);
        machine->waveNumber = 1;
        machine->GenerateWave();
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(machine->prizeKinds[i], kinds[i]) << "seed " << seed;
            EXPECT_EQ(machine->prizeValues[i], values[i]) << "seed " << seed;
        }
        // Nothing more was drawn.
        EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());
    }
}

// Zones lie between x 8 and 797 and y 42 and 270. A shared x, 271 or 534, goes to the
// lower-numbered zone, and every point outside gives -1.
TEST_F(SpaceCockpit, ZonesAndTheirEdges) {
    struct Case {
        int32_t x, y, zone;
    };
    const Case cases[] = {
        {8, 42, 0},    {271, 100, 0}, {272, 100, 1},  {534, 100, 1}, {535, 100, 2},
        {797, 270, 2}, {7, 100, -1},  {798, 100, -1}, {400, 41, -1}, {400, 271, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(machine->ZoneAt(c.x, c.y), c.zone) << c.x << "," << c.y;
}

// The click handler is walked through each state: instructions, arrival, selection, and the shot's
// later states.
TEST_F(SpaceCockpit, ClicksByState) {
    Enter();
    EXPECT_EQ(machine->spinState, Machine::InstructionsState);
    // A click skips the instructions.
    machine->HandleBonusGameClick(5, 5);
    EXPECT_EQ(machine->spinState, Machine::ArrivingState);
    // Skipping the instructions also turns on the engine noise.
    EXPECT_EQ(machine->engineNoiseOn, 1);
    // Clicks while the wave arrives are ignored.
    machine->HandleBonusGameClick(400, 150);
    EXPECT_EQ(machine->spinState, Machine::ArrivingState);
    // -1 means no enemy is chosen; the ignored click did not set one.
    EXPECT_EQ(machine->chosenEnemy, -1);
    ASSERT_TRUE(RunUntil(Machine::SelectState));
    // Outside the zones: nothing.
    machine->HandleBonusGameClick(400, 400);
    EXPECT_EQ(machine->spinState, Machine::SelectState);
    // The shared edge belongs to the lower zone.
    GetInputRecord().mouseX = 271;
    GetInputRecord().mouseY = 150;
    // x 271 is the shared edge of zones 0 and 1, and the click goes to zone 0.
    machine->HandleBonusGameClick(271, 150);
    EXPECT_EQ(machine->spinState, Machine::TargetingState);
    EXPECT_EQ(machine->chosenEnemy, 0);
    // While targeting and later, clicks change nothing.
    for (int32_t state : {Machine::TargetingState, Machine::FiringState, Machine::ExplodingState,
                          Machine::RevealState, Machine::OtherPrizesState, Machine::LeavingState}) {
        machine->spinState = state;
        machine->HandleBonusGameClick(655, 150);
        EXPECT_EQ(machine->spinState, state);
        EXPECT_EQ(machine->chosenEnemy, 0);
    }
}

// After 25 steps (500 ms) the instructions still show, and after 27 steps (540 ms) the wave is
// arriving.
TEST_F(SpaceCockpit, InstructionsEndHalfASecondAfterTheMovie) {
    Enter();
    // No movie is loaded: it has ended at once, and the instructions end after 500 ms.
    for (int i = 0; i < 25; ++i)
        Step();
    EXPECT_EQ(machine->spinState, Machine::InstructionsState);
    for (int i = 0; i < 2; ++i)
        Step();
    EXPECT_EQ(machine->spinState, Machine::ArrivingState);
}

// The click starts the beep at 500 ms. Each beep then takes 67 ms off: 500, 433, and so on down to
// 98, after which it stays at the floor of 67.
TEST_F(SpaceCockpit, BeepSpeedsUpTo67) {
    Enter();
    machine->HandleBonusGameClick(0, 0);
    ASSERT_TRUE(RunUntil(Machine::SelectState));
    GetInputRecord().mouseX = 655;
    GetInputRecord().mouseY = 185;
    machine->HandleBonusGameClick(655, 185);
    EXPECT_EQ(machine->beepInterval, 500u);
    // Only the beep's own step, with the reticle held off its goal.
    std::vector<uint32_t> intervals;
    for (int i = 0; i < 400 && intervals.size() < 9; ++i) {
        // The state is forced back to TargetingState every frame, so targeting never ends and only
        // the beep timing runs.
        machine->spinState = Machine::TargetingState;
        const uint32_t before = machine->beepInterval;
        machine->UpdateBonusGame();
        // At the floor the interval no longer changes, so a beep is recorded when lastBeepTime
        // equals the current clock time.
        if (machine->beepInterval != before || (before == 67 && machine->lastBeepTime == timeGetTime()))
            intervals.push_back(machine->beepInterval);
        Frame(10);
    }
    const std::vector<uint32_t> expected = {433, 366, 299, 232, 165, 98, 67, 67, 67};
    EXPECT_EQ(intervals, expected);
}

// The hover target depends on the enemy picture's size. A wide picture pins x to the zone's left
// edge, and a tall picture pins y to 20.
TEST_F(SpaceCockpit, HoverTargetStaysInsideItsZone) {
    struct Case {
        const char* name;
        int32_t w, h;
        bool fixedX, fixedY;
    };
    const Case cases[] = {
        {"a small enemy hovers anywhere", 120, 90, false, false},
        {"as wide as the zone: the left edge", 263, 90, true, false},
        {"wider than the zone: the left edge, not off screen", 300, 90, true, false},
        {"as tall as the room: y 20", 120, 500, false, true},
        {"taller still: y 20", 120, 620, false, true},
    };
    for (const Case& c : cases)
        for (int32_t enemy = 0; enemy < 3; ++enemy) {
            // Every enemy's picture is given the case's size before its target is drawn.
            MakeIfEmpty(machine->enemyPictures[enemy])->Create(c.w, c.h);
            const auto& zone = machine->enemyZones[enemy];
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                SeedRandom(seed);
                machine->ChooseEnemyHoverTarget(enemy);
                const float x = machine->enemies[enemy].toX;
                const float y = machine->enemies[enemy].toY;
                if (c.fixedX) {
                    EXPECT_EQ(x, static_cast<float>(zone.left)) << c.name;
                } else {
                    EXPECT_GE(x, static_cast<float>(zone.left)) << c.name;
                    // The upper bound is exclusive: a 120-wide enemy in a 263-wide zone must stay
                    // below left + 143.
                    EXPECT_LT(x, static_cast<float>(zone.left + zone.width - c.w)) << c.name;
                }
                if (c.fixedY) {
                    EXPECT_EQ(y, 20.0f) << c.name;
                } else {
                    EXPECT_GE(y, 20.0f) << c.name;
                    // The lower y bound is 20, and the upper is the zone bottom minus half the
                    // picture's height.
                    EXPECT_LT(y, static_cast<float>(zone.top + zone.height - c.h / 2)) << c.name;
                }
            }
        }
}

// The travel time depends on the distance and on the low bit of the next draw. The test finds a
// seed whose first draw has the wanted parity and seeds the real generator with it.
TEST_F(SpaceCockpit, TravelTimeInWholeSecondsOrAQuarter) {
    struct Case {
        float fx, fy, tx, ty;
        bool odd;
        uint32_t ms;
    };
    const Case cases[] = {
        {0, 0, 10, 0, true, 250},    {0, 0, 54, 0, true, 2000}, {0, 0, 0, 54, false, 2000},
        {0, 0, 50, 20, false, 2000}, {60, 0, 0, 0, true, 2000}, {0, 0, 26, 0, false, 1000},
    };
    for (const Case& c : cases) {
        SeedRandom(1);
        RandomGenerator mirror;
        // The mirror tries seeds 1, 2, 3 and so on until its first draw's low bit matches the
        // case.
        for (uint32_t seed = 1;; ++seed) {
            mirror.Seed(seed);
            if ((mirror.NextUInt32() & 1) == (c.odd ? 1u : 0u)) {
                SeedRandom(seed);
                break;
            }
        }
        EXPECT_EQ(machine->GetEnemyTravelTime(c.fx, c.fy, c.tx, c.ty), c.ms) << c.tx << "," << c.ty;
    }
}

// Wave 0 gives 2T. The x-up in wave 1 raises the multiplier to 2 but does not touch the award.
// Wave 2 adds 4T for 6T, and the collect in wave 3 doubles it once, to 12T = 108.
TEST_F(SpaceCockpit, TheExampleGamePaysTwelveTimesTheBet) {
    const int32_t T = 9;
    Enter();
    machine->HandleBonusGameClick(0, 0);
    Shoot(1, Machine::Credits, 2 * T);
    EXPECT_EQ(machine->award, 2 * T);
    EXPECT_EQ(machine->waveNumber, 1);
    Shoot(0, Machine::XUp, 1);
    EXPECT_EQ(machine->multiplier, 2);
    Shoot(2, Machine::Credits, 4 * T);
    EXPECT_EQ(machine->award, 6 * T);
    Shoot(1, Machine::Collect, 0);
    // Multiplied once, at collect.
    EXPECT_EQ(machine->award, 12 * T);
    EXPECT_EQ(machine->waveNumber, 3);
    // The click on the award screen pays the award into the bonus line and spinWin, sets lastWin,
    // turns off the engine noise, clears the trigger, and leaves the bonus states.
    const int32_t spinWinBefore = machine->spinWin;
    machine->HandleBonusGameClick(1, 1);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], 12 * T);
    EXPECT_EQ(machine->spinWin, spinWinBefore + 12 * T);
    EXPECT_EQ(machine->lastWin, 12 * T);
    EXPECT_EQ(machine->engineNoiseOn, 0);
    EXPECT_EQ(machine->bonusTriggered, 0);
    EXPECT_LT(machine->spinState, Machine::SelectState);
    // One round is recorded, and the largest award is kept as credits times the denomination.
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Largest],
              static_cast<uint32_t>(12 * T * machine->denomination));
}

// The statistics are recorded straight away without play. With a denomination of 25, awards of 40
// and 15 give a largest of 40*25 = 1000 and a total of 55*25 = 1375.
TEST_F(SpaceCockpit, StatisticsAfterTwoRoundsInCents) {
    machine->denomination = 25;
    for (int32_t award : {40, 15}) {
        machine->award = award;
        machine->RecordBonusStatistics();
    }
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Largest], 1000u);
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Total], 1375u);
}

} // namespace
