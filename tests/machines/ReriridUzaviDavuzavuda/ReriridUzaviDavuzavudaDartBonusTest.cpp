// The dart bonus of "Balloon Blitz" on the manual clock and a seeded generator: how the wall is set up,
// what a dart hits, the reveal and its timing, the prize sounds, the payment and its statistics.
#include <algorithm>
#include <map>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "tests/machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavudaFixture.h"

namespace {

using M = ReriridUzaviDavuzavudaSlotGameClass;
using ReriridUzaviDavuzavuda::Balloon;

// Every test starts from a machine whose bonus sounds are loaded and whose bet is 25 lines × 4
// credits.
class BalloonBlitzDartBonus : public BalloonBlitzTest {
  protected:
    // The sound files have to be on disk before LoadSounds runs, since it reads them from the
    // machine's folder.
    void SetUp() override {
        BalloonBlitzTest::SetUp();
        for (const char* name :
             {"Bonus/BBPopBalloon.mp3", "Bonus/BBCollect.mp3", "Bonus/BBCredits1.mp3", "Bonus/BBCredits2.mp3",
              "Bonus/BBCredits3.mp3", "Bonus/BBCredits4.mp3", "Bonus/BBCredits5.mp3", "BBBonusMusic.mp3"})
            WriteMachineSoundFile(name, 2.0);
        machine.LoadSounds();
        // A total bet of 100 is what the numbers below rely on. A Collect balloon found first pays
        // 100, and the prize-sound steps are judged against 100.
        machine.SetBet(25, 4); // total bet 100
    }
    void TearDown() override {
        // Sounds are released before the base teardown, which shuts the sound system down.
        machine.UnloadSounds();
        BalloonBlitzTest::TearDown();
    }

    // The bonus as the engine starts it, with the wall then laid out by the test: balloon i holds
    // prizes[i] (0 for a Collect balloon), still and without bobbing.
    void StartWith(std::initializer_list<int32_t> prizes) {
        // These are the flags a trigger would leave set. StartBonusGame then builds and shuffles
        // its own wall, and the loop below overwrites that wall.
        machine.bonusGameRunning = 1;
        machine.bonusTriggered = 1;
        machine.StartBonusGame();
        int32_t i = 0;
        for (Balloon& balloon : machine.balloons) {
            // Balloons beyond the list default to a 100 prize. An empty list therefore gives a
            // wall of ordinary 100 prizes with no Collect balloon.
            const int32_t prize = i < static_cast<int32_t>(prizes.size()) ? prizes.begin()[i] : 100;
            // Resetting to a default Balloon clears bobbing and offsets, so every hit box and
            // corner stays fixed.
            balloon = Balloon{};
            balloon.state = 1;
            balloon.collect = prize == 0 ? 1 : 0;
            // A Collect balloon carries the total bet as its prize, which is 100 here.
            balloon.prize = prize == 0 ? machine.totalBet : prize;
            ++i;
        }
    }
    // A click in the middle of balloon i's hit box.
    void Throw(int32_t i) {
        const Point corner = machine.balloonPositions[i];
        // The offset (70, 60) lies inside the box checked further down, which spans dx 45 to 98
        // and dy 34 to 100 from the corner.
        machine.HandleBonusGameClick(corner.x + 70, corner.y + 60);
    }
    // Frames of at most 16 ms over the time given.
    void Step(uint32_t ms) {
        // Large steps are split so the bonus sees frames like real ones. Step(100) runs six 16 ms
        // frames and one 4 ms frame, which is seven updates. The clock is advanced before each
        // UpdateBonusGame call.
        while (ms > 0) {
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    // The prize sample (1 to 5) playing, 0 for none.
    int PrizeSamplePlaying() const {
        // prizeSamples[n] is reported as n + 1. If several are playing, the lowest one is
        // reported.
        for (int n = 0; n < 5; ++n)
            if (machine.prizeSamples[n]->IsPlaying()) return n + 1;
        return 0;
    }

    TestBalloonBlitz machine{nullptr, 0};
};

TEST_F(BalloonBlitzDartBonus, WallIsDrawnInTheOrderOfTheRulesAndShuffledAfterTheCollectBalloons) {
    for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(mode);
        machine.balanceMode = mode;
        // Each mode gets its own seed, so the two passes draw different walls.
        const uint32_t seed = 1234 + mode;
        SeedRandom(seed);
        // The twin repeats the engine's draws in the same order. For each balloon it draws:
        // bobbing (40 in 100), direction, an offset size only when bobbing, colour of 6, animation
        // kind of 3, frame of 29, then a prize index of 20.
        RandomGenerator twin;
        twin.Seed(seed);
        const int32_t realPrizes[20] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10};
        // Compared with the real table, the dream table has three 1s instead of six and more
        // weight on the middle prizes.
        const int32_t dreamPrizes[20] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10};
        const int32_t* prizes = mode ? dreamPrizes : realPrizes;
        Balloon expected[32];
        for (Balloon& b : expected) {
            b.bobbing = twin.NextUInt32() % 100 < 40;
            b.direction = twin.NextUInt32() & 1;
            if (b.bobbing) {
                // Two low bits plus 2 give an offset of 2 to 5. A draw of 1 gives 3, so a bobbing
                // balloon with direction 0 starts at −3 and heads for +3.
                const float d = static_cast<float>((twin.NextUInt32() & 3) + 2);
                b.offset = b.offsetFrom = b.direction == 0 ? -d : d;
                b.offsetTo = b.direction == 0 ? d : -d;
            }
            b.state = 1;
            b.colour = static_cast<int32_t>(twin.NextUInt32() % 6);
            b.animationKind = static_cast<int32_t>(twin.NextUInt32() % 3);
            b.frame = static_cast<int32_t>(twin.NextUInt32() % 29);
            b.prize = prizes[twin.NextUInt32() % 20] * 100;
        }
        // The first four balloons become Collect balloons worth the total bet, 100. The 100 swaps
        // that follow scatter them, so their places come from the seed.
        for (int i = 0; i < 4; ++i) {
            expected[i].collect = 1;
            expected[i].prize = 100;
        }
        for (int swap = 0; swap < 100; ++swap) {
            // Indices are masked to 0–31. A swap can pick the same index twice and then changes
            // nothing.
            const uint32_t a = twin.NextUInt32() & 31;
            const uint32_t b = twin.NextUInt32() & 31;
            std::swap(expected[a], expected[b]);
        }

        machine.StartBonusGame();
        EXPECT_EQ(machine.spinState, M::Aiming);
        EXPECT_EQ(machine.bonusTotal, 0);
        EXPECT_EQ(machine.pickedBalloon, -1);
        int collects = 0;
        for (int i = 0; i < 32; ++i) {
            SCOPED_TRACE(i);
            const Balloon& got = machine.balloons[i];
            EXPECT_EQ(got.state, 1);
            EXPECT_EQ(got.bobbing, expected[i].bobbing);
            EXPECT_EQ(got.direction, expected[i].direction);
            EXPECT_EQ(got.offset, expected[i].offset);
            EXPECT_EQ(got.offsetFrom, expected[i].offsetFrom);
            EXPECT_EQ(got.offsetTo, expected[i].offsetTo);
            EXPECT_EQ(got.colour, expected[i].colour);
            EXPECT_EQ(got.animationKind, expected[i].animationKind);
            EXPECT_EQ(got.frame, expected[i].frame);
            EXPECT_EQ(got.collect, expected[i].collect);
            EXPECT_EQ(got.prize, expected[i].prize);
            collects += got.collect;
        }
        EXPECT_EQ(collects, 4);
        // The generator is where the twin is: nothing more was drawn.
        EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
    }
}

TEST_F(BalloonBlitzDartBonus, RealWorldPrizesAtATotalBetOfOneHundred) {
    machine.balanceMode = 0;
    std::map<int32_t, int> seen;
    // Forty seeded walls give enough non-Collect balloons to see every prize value at least once.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        machine.StartBonusGame();
        for (const Balloon& balloon : machine.balloons)
            if (!balloon.collect) ++seen[balloon.prize];
    }
    int most = 0;
    int32_t mostFrequent = 0;
    // The map is ordered by prize. On a tie in count, the strict > keeps the lower prize as
    // mostFrequent.
    for (const auto& [prize, count] : seen) {
        EXPECT_TRUE(prize % 100 == 0 && prize >= 100 && prize <= 1000) << prize;
        if (count > most) {
            most = count;
            mostFrequent = prize;
        }
    }
    EXPECT_EQ(seen.size(), 10u);
    // The real table gives 1 (× 100) six entries out of 20, more than any other prize, so over
    // many draws 100 should come out on top.
    EXPECT_EQ(mostFrequent, 100);
}

TEST_F(BalloonBlitzDartBonus, DartsHitOnlyTheBoxBelowAndRightOfAWholeBalloonsCorner) {
    StartWith({});
    const Point corner = machine.balloonPositions[9]; // column 2, row 2
    ASSERT_EQ(corner.x, 130);
    ASSERT_EQ(corner.y, 173);
    struct Case {
        int dx, dy;
        bool hit;
    };
    // The first four cases sit one pixel outside each edge of the box, and the last four sit on
    // its corners. This shows that dx 45 to 98 and dy 34 to 100 count, with both ends included.
    for (const Case c : {Case{44, 50, false}, Case{70, 33, false}, Case{99, 50, false}, Case{70, 101, false},
                         Case{45, 34, true}, Case{98, 100, true}, Case{45, 100, true}, Case{98, 34, true}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(machine.BalloonAt(corner.x + c.dx, corner.y + c.dy), c.hit ? 9 : -1);
    }
    // A bobbing balloon's box does not move with it.
    machine.balloons[9].bobbing = 1;
    machine.balloons[9].offset = 5.0f;
    // An offset of 5 would move a box that followed the balloon, yet the corner at (45, 34) still
    // hits.
    EXPECT_EQ(machine.BalloonAt(corner.x + 45, corner.y + 34), 9);
    // A balloon's top-left corner pops nothing (the first balloon's; further in, a neighbour's box
    // reaches over the corner).
    machine.HandleBonusGameClick(machine.balloonPositions[0].x, machine.balloonPositions[0].y);
    EXPECT_EQ(machine.spinState, M::Aiming);
    EXPECT_EQ(machine.balloons[0].state, 1);
}

TEST_F(BalloonBlitzDartBonus, PrizeSoundsByThePrizeAgainstTheTotalBet) {
    struct Case {
        int32_t prize;
        int sample;
    };
    int32_t i = 0;
    // Against a total bet of 100: a prize of 200 plays sample 1; 201 to 400 play 2; 600 plays 3;
    // 800 plays 4; 801 and above play 5. The boundary cases of 200, 201, 800 and 801 pin where
    // each step begins.
    for (const Case c :
         {Case{200, 1}, Case{201, 2}, Case{400, 2}, Case{600, 3}, Case{800, 4}, Case{801, 5}, Case{900, 5}}) {
        SCOPED_TRACE(c.prize);
        StartWith({});
        machine.balloons[i].prize = c.prize;
        // The samples run for two seconds and can still be playing from an earlier pop. Stopping
        // them first means only this throw's sample is counted.
        for (ZandorSample* sample : machine.prizeSamples)
            sample->Stop();
        Throw(i);
        EXPECT_TRUE(machine.popSample->IsPlaying());
        EXPECT_EQ(PrizeSamplePlaying(), c.sample);
        EXPECT_FALSE(machine.collectSample->IsPlaying());
        ++i;
    }
    StartWith({0});
    for (ZandorSample* sample : machine.prizeSamples)
        sample->Stop();
    Throw(0);
    EXPECT_TRUE(machine.collectSample->IsPlaying());
    EXPECT_EQ(PrizeSamplePlaying(), 0);
}

TEST_F(BalloonBlitzDartBonus, ThePrizeJoinsTheTotalWhenItsRevealEndsAndNoDartFliesMeanwhile) {
    // Balloons 0 and 1 hold prizes and balloon 2 is a Collect balloon. Balloons 3 and up get the
    // default 100.
    StartWith({300, 500, 0});
    Throw(0);
    EXPECT_EQ(machine.spinState, M::Reveal);
    EXPECT_EQ(machine.pickedBalloon, 0);
    EXPECT_EQ(machine.balloons[0].state, 2);
    // The popped balloon and any other are out of reach during the reveal.
    Throw(0);
    Throw(1);
    EXPECT_EQ(machine.pickedBalloon, 0);
    EXPECT_EQ(machine.balloons[1].state, 1);
    // After 100 ms of frames, balloon 0 has gone from state 2 (popping) to 0 (gone).
    Step(100);
    EXPECT_EQ(machine.balloons[0].state, 0); // popped in two frames
    // This brings the total to 1499 ms from the throw. The prize is still shown but not added, and
    // the label rests at 100.
    Step(1399);
    EXPECT_EQ(machine.spinState, M::Reveal);
    EXPECT_EQ(machine.bonusTotal, 0);
    EXPECT_EQ(machine.labelScale, 100.0f);
    // At exactly 1500 ms the reveal ends. The 300 joins the total, and aiming resumes with no
    // balloon picked.
    Step(1);
    EXPECT_EQ(machine.spinState, M::Aiming);
    EXPECT_EQ(machine.bonusTotal, 300);
    EXPECT_EQ(machine.pickedBalloon, -1);

    // A popped balloon cannot be hit again; a prize and then the Collect balloon pay only the prizes.
    Throw(0);
    EXPECT_EQ(machine.spinState, M::Aiming);
    Throw(1);
    // After the 500 prize the total is 300 + 500 = 800.
    Step(1500);
    EXPECT_EQ(machine.bonusTotal, 800);
    // The Collect balloon follows prizes, so it adds nothing. Its reveal ends in the show-all
    // state rather than in aiming.
    Throw(2);
    Step(1500);
    EXPECT_EQ(machine.spinState, M::ShowAll);
    EXPECT_EQ(machine.bonusTotal, 800);
    Throw(3); // nothing in the show-all state
    EXPECT_EQ(machine.balloons[3].state, 1);
    // The show-all state also lasts 1500 ms before the bonus is done.
    Step(1499);
    EXPECT_EQ(machine.spinState, M::ShowAll);
    Step(1);
    EXPECT_EQ(machine.spinState, M::Done);
}

TEST_F(BalloonBlitzDartBonus, TheLabelGrowsToOneHundredTwentyPerCentThenStandsAtOneHundred) {
    StartWith({300});
    Throw(0);
    // The label is at 60 per cent after 100 ms and at 120 per cent after 200 ms. The two frames
    // after that first clear the growing flag and then settle the scale back at 100.
    Step(100);
    EXPECT_FLOAT_EQ(machine.labelScale, 60.0f);
    Step(100);
    EXPECT_FLOAT_EQ(machine.labelScale, 120.0f);
    Step(16);
    EXPECT_EQ(machine.prizeLabelGrowing, 0);
    Step(16);
    EXPECT_FLOAT_EQ(machine.labelScale, 100.0f);
}

TEST_F(BalloonBlitzDartBonus, CollectFirstPaysTheTotalBetIntoTheBonusLine) {
    // creditMeter and denomination are set so that the payment has a meter and a denomination to
    // work with. Only the payout fields are checked below.
    machine.denomination = 25;
    machine.creditMeter = 1000;
    StartWith({0});
    Throw(0);
    // Found first, the Collect balloon pays its own prize of 100, the total bet, into the bonus
    // total.
    Step(1500);
    EXPECT_EQ(machine.spinState, M::ShowAll);
    EXPECT_EQ(machine.bonusTotal, 100);
    Step(1500);
    ASSERT_EQ(machine.spinState, M::Done);
    // A click once the bonus is done pays the total into the bonus line. It clears both bonus
    // flags, hands the machine back as ShowWins and stops the bonus music.
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 100);
    EXPECT_EQ(machine.spinWin, 100);
    EXPECT_EQ(machine.lastWin, 100);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.bonusGameRunning, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_FALSE(machine.bonusMusic->IsPlaying());
}

TEST_F(BalloonBlitzDartBonus, TwoRoundsCountInFeatureGroupA) {
    machine.denomination = 25;
    const auto& words = machine.CurrentSessionBlock().words;
    // Each figure is a 64-bit count of cents split across two 32-bit words, low word first. The
    // low word is widened as unsigned so that its top bit does not sign-extend into the high word.
    auto cents = [&](int word) {
        return static_cast<int64_t>(static_cast<uint32_t>(words[word])) |
               (static_cast<int64_t>(words[word + 1]) << 32);
    };
    for (const auto& prizes :
         {std::initializer_list<int32_t>{300, 0}, std::initializer_list<int32_t>{200, 0}}) {
        // The first round pays 300 and then hits Collect. The second pays 200 and then hits
        // Collect. The three 1500 ms steps cover the prize reveal, the Collect reveal and the
        // show-all state.
        StartWith(prizes);
        Throw(0);
        Step(1500);
        Throw(1);
        Step(1500);
        Step(1500);
        machine.HandleBonusGameClick(400, 300);
        // The payment leaves the machine in ShowWins, so it is reset to Idle before the next round
        // starts.
        machine.spinState = SpinState::Idle;
    }
    EXPECT_EQ(words[StatisticsWord::FeatureGroupA], 2);
    // The word after the round count holds 300 × 25, and the pair after that holds 500 × 25, which
    // is the 300 and 200 rounds together at 25 cents a credit.
    EXPECT_EQ(cents(StatisticsWord::FeatureGroupA + 2), 300 * 25);
    EXPECT_EQ(cents(StatisticsWord::FeatureGroupA + 4), 500 * 25);
}

TEST_F(BalloonBlitzDartBonus, TheDartIsTheCursorOnlyWhileTheBonusRuns) {
    EXPECT_TRUE(machine.UsesStandardCursor());
    EXPECT_FALSE(machine.HasOwnCursor());
    // Both cursor answers follow only the bonusGameRunning flag; the bonus itself is never started
    // here.
    machine.bonusGameRunning = 1;
    EXPECT_FALSE(machine.UsesStandardCursor());
    EXPECT_TRUE(machine.HasOwnCursor());
}

// Leaving the game owes what the screen shows from the click on: the prize being revealed on top of the
// total; a Collect balloon its own prize (the total bet) when found first, nothing after prizes.
TEST_F(BalloonBlitzDartBonus, LeavingOwesThePrizeOnShowFromTheClick) {
    machine.denomination = 25;
    // owedAfterThrow gives, for each throw in turn, what leaving must pay from that click on. Its
    // last entry is the final total.
    auto play = [&](std::initializer_list<int32_t> prizes, std::initializer_list<int64_t> owedAfterThrow) {
        StartWith(prizes);
        EXPECT_EQ(PendingWinOwed(machine), 0);
        int32_t i = 0;
        for (int64_t owed : owedAfterThrow) {
            SCOPED_TRACE(i);
            Throw(i++);
            ASSERT_EQ(machine.spinState, M::Reveal);
            EXPECT_EQ(PendingWinOwed(machine), owed);
            // At most 100 frames of 16 ms (1600 ms) covers the 1500 ms reveal. The loop stops as
            // soon as the reveal ends, and the amount owed is checked after every frame.
            for (int frame = 0; frame < 100 && machine.spinState == M::Reveal; ++frame) {
                Step(16);
                ASSERT_EQ(PendingWinOwed(machine), owed) << "during the reveal";
            }
        }
        // After the last throw, which is always a Collect balloon here, this step runs through the
        // 1500 ms show-all state.
        Step(1500);
        ASSERT_EQ(machine.spinState, M::Done);
        // end()[-1] is the last element of the initializer list, which is the amount the whole
        // bonus owes.
        const int64_t total = owedAfterThrow.end()[-1];
        EXPECT_EQ(PendingWinOwed(machine), total);
        machine.HandleBonusGameClick(400, 300);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(PendingWinOwed(machine), total);
        // Resetting the state and spinWin lets the next play start from a clean machine.
        machine.spinState = SpinState::Idle;
        machine.spinWin = 0;
    };
    {
        SCOPED_TRACE("Collect first");
        play({0}, {100});
    }
    {
        SCOPED_TRACE("a prize, then Collect");
        play({300, 0}, {300, 300});
    }
    {
        SCOPED_TRACE("two prizes, then Collect");
        // The Collect balloon after 300 and 500 adds nothing, so its reveal still owes 800.
        play({300, 500, 0}, {300, 800, 800});
    }
}

} // namespace
