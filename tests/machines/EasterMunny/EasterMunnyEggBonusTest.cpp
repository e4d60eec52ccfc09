// The egg-painting bonus of "Dozaru Vizez" on the manual clock and the seeded generator: the round's
// draws, the picks, the bad, good and Collect eggs, the eleventh good egg, the payment and its
// statistics, and the butterflies.
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/EasterMunny/EasterMunnyFixture.h"

namespace {

using Machine = EasterMunnySlotGameClass;
namespace Tables = EasterMunny;
using Tables::EggChoice;

// A point inside egg i's pick rectangle.
std::pair<int32_t, int32_t> EggPoint(int32_t i) {
    return {Tables::PickRects[i].x + 25, Tables::PickRects[i].y + 30};
}

// Each test starts with a machine already inside the bonus at 15 lines of 1, so every value is 15
// times its multiplier. Each helper advances the manual clock in 10 ms frames and calls
// UpdateBonusGame after every frame.
class EasterMunnyBonus : public EasterMunnyTest {
  protected:
    // A machine in a fresh bonus at 15 lines of 1.
    void SetUp() override {
        EasterMunnyTest::SetUp();
        machine = std::make_unique<TestEasterMunny>(nullptr, 0);
        machine->SetBet(15, 1);
        // The trigger flag and the PickEgg state are set before StartBonusGame. The first test
        // shows the call leaves the machine in EggsAppear with roundCount 1.
        machine->bonusTriggered = 1;
        machine->spinState = Machine::PickEgg;
        machine->StartBonusGame();
    }
    void TearDown() override {
        // Sounds are unloaded while the machine still exists, then it is destroyed before the base
        // fixture tears down.
        machine->UnloadSounds();
        machine.reset();
        EasterMunnyTest::TearDown();
    }

    void Click(std::pair<int32_t, int32_t> at) { machine->HandleBonusGameClick(at.first, at.second); }
    // Frames of 10 ms until the predicate holds; false when it never did within maxMs.
    bool RunUntil(const std::function<bool()>& done, uint32_t maxMs = 20000) {
        // The predicate is checked before each frame, so one that already holds returns without
        // moving the clock. With the default 20000 ms this is at most 2000 frames plus a final
        // check.
        for (uint32_t ms = 0; ms < maxMs; ms += 10) {
            if (done()) return true;
            Frame(10);
            machine->UpdateBonusGame();
        }
        return done();
    }
    void RunFor(uint32_t ms) {
        // The time is rounded up to whole 10 ms frames: RunFor(1000) is 100 frames, and RunFor(25)
        // would be 3.
        for (uint32_t t = 0; t < ms; t += 10) {
            Frame(10);
            machine->UpdateBonusGame();
        }
    }
    bool RunUntilState(int32_t state, uint32_t maxMs = 20000) {
        return RunUntil([this, state] { return machine->spinState == state; }, maxMs);
    }
    // The eggs appear, then egg i (made what the test wants) is picked.
    void PickEgg(int32_t i, int32_t kind, int32_t value) {
        // The egg is overwritten after the round has drawn it, so the outcome does not depend on
        // the seed. An ASSERT failing here returns only from this helper, not from the test.
        ASSERT_TRUE(RunUntilState(Machine::PickEgg));
        machine->pickEggs[i].kind = kind;
        machine->pickEggs[i].value = value;
        Click(EggPoint(i));
        // A click inside a pick rectangle moves the state to RevealPicks within the same call.
        ASSERT_EQ(machine->spinState, Machine::RevealPicks);
    }

    std::unique_ptr<TestEasterMunny> machine;
};

TEST_F(EasterMunnyBonus, RoundsDrawKindsAndColoursThenValuesThenTheButterflies) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        // The machine and the mirror share a seed, so the mirror replays the machine's draws. It
        // does so only if the machine draws in this order: kind then colour for each egg, then
        // every value, then each butterfly's speed, x, y and period.
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        // The round is restarted after reseeding so its draws come from the seeded sequence.
        machine->StartBonusGame();
        EXPECT_EQ(machine->spinState, Machine::EggsAppear);
        EXPECT_EQ(machine->roundCount, 1);
        int32_t kinds[Tables::EggCount];
        for (int32_t i = 0; i < Tables::EggCount; ++i) {
            kinds[i] = static_cast<int32_t>(mirror.NextUInt32() & 1);
            EXPECT_EQ(machine->pickEggs[i].kind, kinds[i]);
            EXPECT_EQ(machine->pickEggs[i].colour, static_cast<int32_t>(mirror.NextUInt32() & 3));
            EXPECT_EQ(machine->pickEggs[i].pattern, i);
        }
        for (int32_t i = 0; i < Tables::EggCount; ++i) {
            // Example: a good egg whose draw is 9 gives 9 % 5 = 4, so its multiplier is 5 and its
            // value is 75.
            const uint32_t draw = mirror.NextUInt32() % 5;
            // An egg's value, x the total bet, by its draw % 5: good eggs 3, 3, 4, 4, 5, bad eggs 1.
            const int32_t goodEgg[5] = {3, 3, 4, 4, 5};
            const int32_t badEgg[5] = {1, 1, 1, 1, 1};
            const int32_t multiplier = kinds[i] == Tables::GoodEgg ? goodEgg[draw] : badEgg[draw];
            EXPECT_EQ(machine->pickEggs[i].value, multiplier * 15);
            if (kinds[i] == Tables::GoodEgg) {
                EXPECT_TRUE(machine->pickEggs[i].value == 45 || machine->pickEggs[i].value == 60 ||
                            machine->pickEggs[i].value == 75);
            } else {
                EXPECT_EQ(machine->pickEggs[i].value, 15);
            }
        }
        for (int32_t i = 0; i < Tables::ButterflyCount; ++i) {
            const Tables::Butterfly& butterfly = machine->butterflies[i];
            // Kind and direction alternate by index and take no draw.
            EXPECT_EQ(butterfly.kind, i & 1);
            EXPECT_EQ(butterfly.direction, i & 1);
            // The speed lies in 3..10, y in 50..300 and the period in 50..500. The amplitude is 6%
            // of the period, so a period of 500 gives 30.
            EXPECT_EQ(butterfly.speed, static_cast<int32_t>(mirror.NextUInt32() & 7) + 3);
            EXPECT_EQ(butterfly.x, static_cast<float>(mirror.NextUInt32() % 800));
            EXPECT_EQ(butterfly.y, static_cast<float>(mirror.NextUInt32() % 251 + 50));
            EXPECT_EQ(butterfly.period, static_cast<int32_t>(mirror.NextUInt32() % 451) + 50);
            EXPECT_FLOAT_EQ(butterfly.amplitude, butterfly.period * 0.06f);
        }
    }
}

TEST_F(EasterMunnyBonus, CollectEggsOnlyFromTheSixthRound) {
    int32_t seen[3] = {};
    for (uint32_t seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        // SetUpEggRound increments the round, so a count of 5 sets up round 6. That round draws
        // kinds with % 3, which can give a Collect egg.
        machine->roundCount = 5;
        machine->SetUpEggRound();
        EXPECT_EQ(machine->roundCount, 6);
        for (int32_t i = 0; i < Tables::EggCount; ++i) {
            const int32_t kind = static_cast<int32_t>(mirror.NextUInt32() % 3);
            // The colour draw still has to be consumed so the next egg's kind lines up with the
            // machine's.
            mirror.NextUInt32(); // colour
            ASSERT_EQ(machine->pickEggs[i].kind, kind);
            ++seen[kind];
            if (kind == Tables::CollectEgg) {
                EXPECT_EQ(machine->pickEggs[i].value, 0);
            }
        }
        // Rounds 1 to 5 draw kinds with & 1: never a Collect egg.
        machine->roundCount = static_cast<int32_t>(seed % 5);
        machine->SetUpEggRound();
        for (const EggChoice& egg : machine->pickEggs)
            EXPECT_NE(egg.kind, Tables::CollectEgg);
    }
    // This check ensures at least one of the 39 seeds actually produced a Collect egg.
    EXPECT_GT(seen[Tables::CollectEgg], 0);
}

TEST_F(EasterMunnyBonus, PickRectanglesAreInclusiveAndGapsPickNothing) {
    // Each entry is x, y and the expected egg, with -1 meaning a miss. Egg 0 covers x 132..182 and
    // y 22..95 inclusive. The strip 183..248 between eggs 0 and 1 and anything past 657 pick
    // nothing.
    const std::tuple<int32_t, int32_t, int32_t> clicks[] = {
        {132, 22, 0}, {182, 95, 0}, {183, 50, -1}, {248, 50, -1}, {249, 22, 1},  {418, 95, 2},
        {488, 60, 3}, {657, 95, 4}, {658, 60, -1}, {131, 60, -1}, {150, 96, -1}, {150, 21, -1},
    };
    ASSERT_TRUE(RunUntilState(Machine::PickEgg));
    for (auto [x, y, egg] : clicks) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        // State and choice are reset before every click so a hit cannot carry into the next case.
        // Misses expect pattern -1 from a value-initialised EggChoice.
        machine->spinState = Machine::PickEgg;
        machine->chosenEgg = EggChoice{};
        // The click handler returns false for hits and misses alike.
        EXPECT_FALSE(machine->HandleBonusGameClick(x, y));
        EXPECT_EQ(machine->spinState, egg < 0 ? Machine::PickEgg : Machine::RevealPicks);
        EXPECT_EQ(machine->chosenEgg.pattern, egg);
    }
}

TEST_F(EasterMunnyBonus, EggsAppearThenTheRevealHoldsAndFades) {
    // Clicks while the eggs appear are ignored.
    Click(EggPoint(0));
    EXPECT_EQ(machine->spinState, Machine::EggsAppear);
    // The eggs take more than 1000 ms but no more than 1030 ms to appear.
    RunFor(1000);
    EXPECT_EQ(machine->spinState, Machine::EggsAppear);
    RunFor(30);
    EXPECT_EQ(machine->spinState, Machine::PickEgg);
    EXPECT_EQ(machine->headPose, Tables::HeadLookUp);

    machine->pickEggs[2].kind = Tables::GoodEgg;
    Click(EggPoint(2));
    // The reveal still holds 2700 ms after the pick and has moved to GrabEgg by 2800 ms.
    RunFor(2700);
    EXPECT_EQ(machine->spinState, Machine::RevealPicks);
    Click(EggPoint(3)); // ignored
    EXPECT_EQ(machine->chosenEgg.pattern, 2);
    RunFor(100);
    EXPECT_EQ(machine->spinState, Machine::GrabEgg);
}

TEST_F(EasterMunnyBonus, BadEggPaysAtTheThirdShowStepAndTheRoundGoesOn) {
    PickEgg(2, Tables::BadEgg, 15);
    ASSERT_TRUE(RunUntilState(Machine::ShowEgg));
    EXPECT_EQ(machine->headPose, Tables::HeadBadEgg);
    EXPECT_EQ(machine->eggPainted, 1);
    // Frames are stepped one at a time until show step 3. Until then no win is paid, and a click
    // on another egg is tried every frame.
    while (machine->bonusStep < 3) {
        EXPECT_EQ(machine->bonusWin, 0);
        Frame(10);
        machine->UpdateBonusGame();
        Click(EggPoint(1)); // ignored throughout
    }
    EXPECT_EQ(machine->bonusWin, 15);
    EXPECT_EQ(machine->valueShowing, 1);
    ASSERT_TRUE(RunUntilState(Machine::TossEgg));
    EXPECT_EQ(machine->armPose, Tables::ArmTossBadEgg);
    // The tossed bad egg starts at x -50.
    EXPECT_FLOAT_EQ(machine->tossX, -50.0f);
    ASSERT_TRUE(RunUntilState(Machine::EggsAppear, 2000));
    EXPECT_EQ(machine->bonusWin, 15);
    // The next round begins with the win kept and the basket still empty, so a bad egg is never
    // added to it.
    EXPECT_EQ(machine->roundCount, 2);
    EXPECT_EQ(machine->eggsInBasket, 0);
    EXPECT_EQ(machine->armPose, Tables::ArmNormal);
}

TEST_F(EasterMunnyBonus, EleventhGoodEggEndsAfterItLands) {
    // The basket is preset to 10, so this good egg is the eleventh.
    machine->eggsInBasket = 10;
    machine->bonusWin = 100;
    PickEgg(4, Tables::GoodEgg, 60);
    ASSERT_TRUE(RunUntilState(Machine::TossEgg));
    // The 60 is paid before the egg lands, but the basket count only rises on landing. Landing
    // comes between 150 and 170 ms after the toss was first seen.
    EXPECT_EQ(machine->bonusWin, 160);
    EXPECT_EQ(machine->eggsInBasket, 10);
    RunFor(150);
    EXPECT_EQ(machine->spinState, Machine::TossEgg);
    RunFor(20);
    EXPECT_EQ(machine->spinState, Machine::BonusEnding);
    EXPECT_EQ(machine->eggsInBasket, 11);
    // The landed egg takes slot 10, and its pattern equals its egg index.
    EXPECT_EQ(machine->basketEggs[10].pattern, 4);
    ASSERT_TRUE(RunUntilState(Machine::BonusEndScreen, 2000));
    EXPECT_EQ(machine->headPose, Tables::HeadEndGame);
    EXPECT_EQ(machine->bonusWin, 160);
}

TEST_F(EasterMunnyBonus, CollectEggEndsAfterTheRevealWithNothingAdded) {
    machine->bonusWin = 30;
    // Round 6 is the first round whose draws can contain a Collect egg.
    machine->roundCount = 6;
    PickEgg(1, Tables::CollectEgg, 0);
    ASSERT_TRUE(RunUntilState(Machine::BonusEnding, 3000));
    ASSERT_TRUE(RunUntilState(Machine::BonusEndScreen, 2000));
    EXPECT_EQ(machine->headPose, Tables::HeadShowBadEggToss);
    // A Collect egg adds nothing to the 30 already won.
    EXPECT_EQ(machine->bonusWin, 30);
}

TEST_F(EasterMunnyBonus, EndClickPaysTheBonusLineAndRecordsGroupAInTheModesBlockInCents) {
    machine->denomination = 25;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        machine->balanceMode = mode;
        for (int32_t total : {300, 120}) {
            machine->bonusTriggered = 1;
            machine->StartBonusGame();
            // The earlier win of 12 shows the bonus total is added to spinWin and lastWin, not
            // written over them.
            machine->spinWin = 12;
            machine->lastWin = 12;
            machine->bonusWin = total;
            machine->spinState = Machine::BonusEndScreen;
            Click({400, 300});
            EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], total);
            EXPECT_EQ(machine->spinWin, 12 + total);
            EXPECT_EQ(machine->lastWin, 12 + total);
            EXPECT_EQ(machine->bonusTriggered, 0);
            EXPECT_EQ(machine->spinState, SpinState::ShowWins);
        }
        // DreamWorld (mode 1) records into block 0 and RealWorld into block 1. Each block
        // therefore sees only its own mode's two bonuses.
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(a, 18);
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 2u);
        // Amounts are scaled by the denomination of 25: the largest is 300 × 25 = 7500, and the
        // total is (300 + 120) × 25 = 10500.
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Largest), int64_t{7500});
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), int64_t{10500});
    }
}

TEST_F(EasterMunnyBonus, ButterfliesWrapAtTheEdgesAndRestartTheirBob) {
    struct Case {
        float x;
        int32_t direction;
        float after; // 100 ms later at 5 pixels per 100 ms
    };
    // Direction 1 moves right and 0 moves left. A butterfly past 860 or -60 reappears at the
    // opposite edge (-60 or 860) plus one 5 pixel step. Exactly 860 is not past the edge and moves
    // on to 865.
    for (const Case& c : {Case{861.0f, 1, -55.0f}, Case{-61.0f, 0, 855.0f}, Case{400.0f, 1, 405.0f},
                          Case{400.0f, 0, 395.0f}, Case{860.0f, 1, 865.0f}}) {
        Tables::Butterfly butterfly;
        butterfly.x = c.x;
        butterfly.direction = c.direction;
        butterfly.speed = 5;
        butterfly.moveClock = 1000;
        butterfly.bobStart = 200;
        butterfly.wingClock = 1000;
        // All three clocks stand at 1000, so this is 100 ms later. The bob restarts at 1100 only
        // on a wrap, and the wing frame reaches 1 in every case.
        butterfly.Move(1100);
        EXPECT_FLOAT_EQ(butterfly.x, c.after) << c.x;
        const bool wrapped = c.x > 860.0f || c.x < -60.0f;
        EXPECT_EQ(butterfly.bobStart, wrapped ? 1100u : 200u) << c.x;
        EXPECT_EQ(butterfly.wingFrame, 1) << c.x;
    }
}

TEST_F(EasterMunnyBonus, ButterflyBobKeepsWholeMillisecondsPastTwoToTheTwentyFour) {
    // At 2^30 ms a float holds only multiples of 128 ms: the bob must come from the integer elapsed time.
    for (uint32_t start : {(1u << 24) + 1u, (1u << 30) + 100u}) {
        Tables::Butterfly butterfly;
        butterfly.period = 500;
        butterfly.amplitude = 30.0f;
        butterfly.bobStart = start;
        butterfly.moveClock = start;
        butterfly.wingClock = start;
        butterfly.x = 100.0f;
        for (uint32_t elapsed : {1u, 300u, 777u}) {
            butterfly.Move(start + elapsed);
            // Example: 300 ms gives 30 × sin(0.6) ≈ 16.9, which the cast truncates to 16. 777 ms
            // gives about 29.99, which becomes 29.
            EXPECT_EQ(butterfly.Bob(), static_cast<int32_t>(30.0f * std::sin(elapsed / 500.0)))
                << start << " + " << elapsed;
        }
    }
}

} // namespace
