// The lemon shell game with a scripted generator on the manual clock: the rounds under the covers, the
// lesson, the walk, lifting and lowering, the shuffle, the picks and the payment.
#include <algorithm>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"

namespace {

using Machine = VezovizoRudovSlotGameClass;
namespace Tables = VezovizoRudov;

// Each test drives the shell game frame by frame on the manual clock. The cover picture is
// replaced so that a click hits a cover by the picture's 120 by 90 size, and ClickCover aims at
// its centre, 60 and 45 in.
class VezovizoRudovShellGame : public VezovizoRudovBonusTest {
  protected:
    void SetUp() override {
        VezovizoRudovBonusTest::SetUp();
        // The covers are hit by their picture's size.
        machine->shellPictures[Tables::CoverPicture].reset(SolidPicture(120, 90, 250, 220, 0).release());
    }
    // Runs frames until the game leaves `state`; the time taken.
    uint32_t RunWhile(int32_t state, uint32_t limitMs = 10000) {
        uint32_t elapsed = 0;
        while (machine->spinState == state && elapsed < limitMs) {
            Step(1);
            elapsed += 1;
        }
        return elapsed;
    }
    // From the lesson to the first pick.
    void ToFirstPick() {
        // The steps follow the game's order: the click ends the lesson, the covers lower, the
        // keeper walks while sliding is set, then the shuffle runs into the first pick.
        StartBonus(Machine::ShellGame);
        Click(400, 300);
        RunWhile(Machine::LoweringLesson);
        while (machine->sliding)
            Step(1);
        RunWhile(Machine::Shuffling);
        ASSERT_EQ(machine->spinState, Machine::PickCover);
    }
    void ClickCover(int32_t cover) {
        Click(Tables::CoverPositions[cover].x + 60, Tables::CoverPositions[cover].y + 45);
    }
    // The values are sorted because their order under the covers varies, while the set of values
    // for a round is fixed.
    std::vector<int32_t> SortedValues() const {
        std::vector<int32_t> values(std::begin(machine->lemonValues), std::end(machine->lemonValues));
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_F(VezovizoRudovShellGame, RoundsUnderTheCovers) {
    struct Case {
        int32_t round;
        std::vector<int32_t> values; // x total bet, sorted
    };
    // Values are multiples of the total bet, 9 at 9 lines of 1 credit. Round 1 always holds 9, 18,
    // 27 and 36, later rounds add rotten (zero) lemons, and from round 10 on only one lemon of 900
    // remains.
    const Case cases[] = {
        {1, {1, 2, 3, 4}},    {2, {0, 2, 3, 5}},    {4, {0, 2, 5, 10}}, {5, {0, 0, 10, 20}},
        {7, {0, 0, 25, 40}},  {8, {0, 0, 0, 50}},   {9, {0, 0, 0, 75}}, {10, {0, 0, 0, 100}},
        {11, {0, 0, 0, 100}}, {25, {0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        machine->round = c.round;
        machine->SetUpLemonRound();
        std::vector<int32_t> expected;
        for (int32_t value : c.values)
            expected.push_back(value * 9);
        EXPECT_EQ(SortedValues(), expected) << c.round;
        for (int32_t cover = 0; cover < Tables::CoverCount; ++cover)
            EXPECT_EQ(machine->lemonGood[cover], machine->lemonValues[cover] != 0 ? 1 : 0) << c.round;
        EXPECT_EQ(machine->chosenLemon, -1);
    }
}

// The lesson holds round 1's values yet marks one lemon rotten. The keeper stands at 0 for cover
// 0, at 2 for cover 3, and at 1 for covers 1 and 2.
TEST_F(VezovizoRudovShellGame, TheLessonShowsOneRottenLemonUnderTheKeeper) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        StartBonus(Machine::ShellGame);
        EXPECT_EQ(machine->spinState, Machine::Lesson);
        EXPECT_EQ(machine->lift, Tables::FullLift);
        EXPECT_EQ(machine->round, 0);
        EXPECT_EQ(std::count(std::begin(machine->lemonGood), std::end(machine->lemonGood), 0), 1) << seed;
        EXPECT_EQ(SortedValues(), (std::vector<int32_t>{9, 18, 27, 36})) << seed;
        const int32_t rotten =
            static_cast<int32_t>(std::find(std::begin(machine->lemonGood), std::end(machine->lemonGood), 0) -
                                 std::begin(machine->lemonGood));
        EXPECT_EQ(machine->keeperPosition, rotten == 0 ? 0 : rotten == 3 ? 2 : 1) << seed;
    }
}

// Round 1 has no zero, so any cover wins 9 to 36. The prize is in bonusWin once lifting ends, and
// the reveal lasts 751 frames of 1 ms.
TEST_F(VezovizoRudovShellGame, TheFirstPickAlwaysWinsOneToFourTimesTheBet) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        ToFirstPick();
        EXPECT_EQ(machine->round, 1);
        EXPECT_EQ(machine->lift, 0);
        EXPECT_EQ(machine->keeperPosition, 1);
        const int32_t cover = static_cast<int32_t>(seed % 4);
        const int32_t value = machine->lemonValues[cover];
        ClickCover(cover);
        EXPECT_EQ(machine->chosenLemon, cover);
        EXPECT_EQ(machine->spinState, Machine::LiftingPrize);
        RunWhile(Machine::LiftingPrize);
        EXPECT_EQ(machine->spinState, Machine::Revealing);
        EXPECT_EQ(machine->bonusWin, value);
        EXPECT_GE(value, 9);
        EXPECT_LE(value, 36);
        const uint32_t reveal = RunWhile(Machine::Revealing);
        EXPECT_EQ(reveal, 751u);
        EXPECT_EQ(machine->spinState, Machine::LoweringPrize);
    }
}

// Only covers 0 and 3 send the keeper walking, to position 0 or 2, and the lift waits for the walk
// to end. 101 ms after the walk, the lift stands at 20.
TEST_F(VezovizoRudovShellGame, CoversAtTheEndsMakeTheKeeperWalkFirst) {
    struct Case {
        int32_t cover;
        bool walks;
        int32_t position;
    };
    for (const Case& c : {Case{0, true, 0}, Case{1, false, 1}, Case{2, false, 1}, Case{3, true, 2}}) {
        SeedRandom(7);
        ToFirstPick();
        ClickCover(c.cover);
        EXPECT_EQ(machine->sliding, c.walks ? 1 : 0) << c.cover;
        // 114 pixels at 15 a step of more than 67 ms: eight steps, the lift waiting.
        uint32_t walked = 0;
        while (machine->sliding && walked < 2000) {
            Step(1);
            ++walked;
            EXPECT_EQ(machine->lift, 0) << c.cover;
        }
        EXPECT_EQ(walked, c.walks ? 8u * 68u : 0u) << c.cover;
        EXPECT_EQ(machine->keeperPosition, c.position) << c.cover;
        Step(101);
        EXPECT_EQ(machine->lift, 20) << c.cover;
    }
}

// Seed 3 gives a winning pick of cover 1 in round 1, then round 2, which has one zero. Picking
// that zero plays the rotten sound, ends the game after the reveal and leaves bonusWin at the
// first prize.
TEST_F(VezovizoRudovShellGame, ARottenPickAddsNothingAndEndsTheGame) {
    WriteSoundFile("PickLemonBonus/LSRottenLemon.mp3", 0.5);
    machine->LoadSounds();
    machine->shellPictures[Tables::CoverPicture].reset(SolidPicture(120, 90, 250, 220, 0).release());
    SeedRandom(3);
    ToFirstPick();
    // A winning first pick, then round 2 with one rotten lemon.
    ClickCover(1);
    const int32_t firstWin = machine->lemonValues[1];
    RunWhile(Machine::LiftingPrize);
    RunWhile(Machine::Revealing);
    RunWhile(Machine::LoweringPrize);
    RunWhile(Machine::Shuffling);
    ASSERT_EQ(machine->spinState, Machine::PickCover);
    EXPECT_EQ(machine->round, 2);
    const int32_t rotten =
        static_cast<int32_t>(std::find(std::begin(machine->lemonGood), std::end(machine->lemonGood), 0) -
                             std::begin(machine->lemonGood));
    ASSERT_LT(rotten, 4);
    EXPECT_EQ(machine->lemonValues[rotten], 0);
    ClickCover(rotten);
    while (machine->sliding)
        Step(1);
    EXPECT_EQ(machine->spinState, Machine::LiftingRotten);
    RunWhile(Machine::LiftingRotten);
    EXPECT_TRUE(machine->BonusSample(Tables::RottenLemonSound)->IsPlaying());
    RunWhile(Machine::Revealing);
    EXPECT_EQ(machine->spinState, Machine::ShellOver);
    EXPECT_EQ(machine->bonusWin, firstWin);

    // Clicks outside the lesson, the pick and the end change nothing; here it pays.
    Click(400, 300);
    // The closing click pays the bonus on line index 10. It counts one lemon round, with its total
    // as credits times denomination, and no lemonade stand round.
    EXPECT_EQ(machine->lineWins[10], firstWin);
    EXPECT_EQ(machine->spinWin, firstWin);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[LemonGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(LemonGroup + FeatureGroupWord::Total), int64_t{firstWin} * machine->denomination);
    EXPECT_EQ(block.words[LemonadeGroup + FeatureGroupWord::Rounds], 0u);
}

// Clicks in these animated states are ignored: neither the state nor the chosen lemon changes.
TEST_F(VezovizoRudovShellGame, ClicksOutsideTheLessonThePickAndTheEndChangeNothing) {
    StartBonus(Machine::ShellGame);
    for (int32_t state : {Machine::LiftingRotten, Machine::LiftingPrize, Machine::LoweringLesson,
                          Machine::LoweringPrize, Machine::Shuffling, Machine::Revealing}) {
        machine->spinState = state;
        machine->chosenLemon = -1;
        ClickCover(1);
        EXPECT_EQ(machine->spinState, state);
        EXPECT_EQ(machine->chosenLemon, -1);
    }
}

TEST_F(VezovizoRudovShellGame, TheShuffleShowsTwoDifferentCoversAndTakes36Ticks) {
    StartBonus(Machine::ShellGame);
    machine->spinState = Machine::Shuffling;
    // The counters and tick time are reset so the shuffle starts from its beginning at the current
    // clock. At 34 ms a frame the pair changes on every second frame, giving 18 pairs in 36
    // frames, and the shuffle ends at round 1's pick.
    machine->shuffleInner = machine->shuffleOuter = 0;
    machine->shuffleTickTime = timeGetTime();
    int32_t ticks = 0;
    int32_t pairs = 0;
    int32_t previous[2] = {machine->shufflePair[0], machine->shufflePair[1]};
    while (machine->spinState == Machine::Shuffling && ticks < 100) {
        Step(34);
        ++ticks;
        EXPECT_NE(machine->shufflePair[0], machine->shufflePair[1]);
        // A new pair every 50 ms, each cover other than the one before it in its place.
        if (machine->shufflePair[0] != previous[0] || machine->shufflePair[1] != previous[1]) {
            EXPECT_NE(machine->shufflePair[0], previous[0]);
            EXPECT_NE(machine->shufflePair[1], previous[1]);
            ++pairs;
        }
        previous[0] = machine->shufflePair[0];
        previous[1] = machine->shufflePair[1];
    }
    EXPECT_EQ(ticks, 36);
    EXPECT_EQ(pairs, 18);
    EXPECT_EQ(machine->spinState, Machine::PickCover);
    EXPECT_EQ(machine->round, 1);
}

} // namespace
