// The bowling bonus: the pins each roll leaves, the stars, the draws a bowler's clicks take from the
// generator, the multiplier balls, the pay and its statistics, and the line wins of the triggering spin
// paid after it.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DadeDUrirRemastered/DadeDUrirRemasteredFixture.h"

namespace {

using DadeDUrirBowling = DadeDUrirTest;
using M = DadeDUrirRemasteredSlotGameClass;

// The pins left standing by each roll, by its layout (rolls 6 to 9 have two).
std::vector<int> Standing(int roll, int variant) {
    static const std::vector<std::vector<int>> layouts[11] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{0, 1, 2, 3, 4, 6, 7, 8}},
        {{0, 1, 2, 4, 5, 8, 9}},
        {{0, 2, 4, 5, 8, 9}},
        {{0, 3, 4, 6, 7}},
        {{3, 5, 6, 9}, {0, 1, 3, 6}},
        {{0, 1, 3}, {5, 6, 9}},
        {{6, 9}, {0, 2}},
        {{9}, {8}},
        {{}},
    };
    return layouts[roll][variant];
}

bool Falls(int roll, int variant, int pin) {
    const std::vector<int> standing = Standing(roll, variant);
    return std::find(standing.begin(), standing.end(), pin) == standing.end();
}

// A star sits on a pin and is hit when that pin falls.
TEST_F(DadeDUrirBowling, StarIsHitWhenItsPinFalls) {
    TestDadeDUrir machine(nullptr, 0);
    for (int roll = 0; roll <= 10; ++roll)
        for (int variant = 0; variant < (roll >= 6 && roll <= 9 ? 2 : 1); ++variant)
            for (int pin = 0; pin < 10; ++pin) {
                machine.starActive[0] = 1;
                machine.starPin[0] = pin;
                machine.starHit[0] = 0;
                machine.roll = roll;
                machine.rollVariant = variant;
                const bool hit = machine.TestStars();
                EXPECT_EQ(hit, Falls(roll, variant, pin)) << roll << "/" << variant << " pin " << pin;
                EXPECT_EQ(machine.starHit[0], hit ? 1 : 0);
            }
    // An inactive star is never hit.
    machine.starActive[0] = 0;
    machine.starHit[0] = 0;
    machine.roll = 10;
    EXPECT_FALSE(machine.TestStars());
    EXPECT_EQ(machine.starHit[0], 0);
}

// Pin 9 falls to every roll of 1 or more but 3, 4, 6/0, 7/1, 8/0 and 9/0.
TEST_F(DadeDUrirBowling, StarOnPinNine) {
    TestDadeDUrir machine(nullptr, 0);
    struct Case {
        int roll, variant;
        bool hit;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{1, 0, true}, Case{2, 0, true}, Case{3, 0, false}, Case{4, 0, false},
          Case{5, 0, true}, Case{6, 0, false}, Case{6, 1, true}, Case{7, 0, true}, Case{7, 1, false},
          Case{8, 0, false}, Case{8, 1, true}, Case{9, 0, false}, Case{9, 1, true}, Case{10, 0, true}}) {
        machine.starActive[0] = 1;
        machine.starPin[0] = 9;
        machine.starHit[0] = 0;
        machine.roll = c.roll;
        machine.rollVariant = c.variant;
        EXPECT_EQ(machine.TestStars(), c.hit) << c.roll << "/" << c.variant;
    }
}

// Steps one ball through states 11 to 13 (and 14 with a star on the head pin), 100 ms a frame.
void BowlBall(HeadlessPlatform& platform, TestDadeDUrir& machine, int32_t pins, bool star) {
    machine.spinState = M::BallRolling;
    machine.roll = pins;
    machine.rollVariant = 0;
    machine.starActive[0] = star ? 1 : 0;
    machine.starPin[0] = 0;
    for (int i = 0; i < 200 && machine.spinState != M::Aiming && machine.spinState != M::Result; ++i) {
        platform.Advance(100);
        machine.UpdateBonusGame();
        machine.DrawBonusGame();
    }
}

TEST_F(DadeDUrirBowling, BestGamePaysTwelveThousandTimesTheLineBet) {
    TestDadeDUrir machine(nullptr, 0);
    machine.SetBet(25, 2);
    machine.triggerRun = 5;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    EXPECT_EQ(machine.multiplierRolls, 3);
    for (int ball = 0; ball < 13; ++ball)
        BowlBall(platform, machine, 10, true);
    ASSERT_EQ(machine.spinState, M::Result);
    EXPECT_EQ(machine.score, 200);
    EXPECT_EQ(machine.multiplier, 60);
    machine.HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine.bonusAward, 12000 * 2);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 12000 * 2);
}

TEST_F(DadeDUrirBowling, MultiplierBallsByTriggerRun) {
    for (const auto& [run, balls] : {std::pair{3, 1}, {4, 2}, {5, 3}}) {
        SCOPED_TRACE(run);
        TestDadeDUrir machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.triggerRun = run;
        machine.spinState = M::Aiming;
        machine.StartBonusGame();
        EXPECT_EQ(machine.multiplierRolls, balls);
        for (int ball = 0; ball < 10; ++ball)
            BowlBall(platform, machine, ball == 2 ? 0 : 4, false);
        EXPECT_EQ(machine.score, 36);
        EXPECT_EQ(machine.frameIndex, 10);
        EXPECT_EQ(machine.multiplier, 1);
        // The first multiplier ball replaces the starting 1, the later ones add.
        for (int ball = 0; ball < balls; ++ball) {
            EXPECT_EQ(machine.spinState, M::Aiming);
            BowlBall(platform, machine, 7, false);
        }
        EXPECT_EQ(machine.spinState, M::Result);
        EXPECT_EQ(machine.multiplier, 7 * balls);
    }
}

// The bowler's clicks: each Roll takes its pins (0 to 10 for a frame, 1 to 10 for a multiplier ball)
// and, for 6 to 9 pins, its layout from the generator; the stars of each ball are drawn before it. A
// private generator seeded alike foretells every draw.
TEST_F(DadeDUrirBowling, ClickedGameFollowsTheGenerator) {
    for (uint32_t seed : {11u, 2024u, 777u}) {
        SCOPED_TRACE(seed);
        TestDadeDUrir machine(nullptr, 0);
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        machine.SetBet(25, 3);
        machine.triggerRun = 4;
        machine.spinState = M::Aiming;
        struct Star {
            bool active = false;
            int pin = -1;
        };
        auto foretellStar = [&] {
            Star star;
            if (mirror.NextUInt32() % 100 < 30) {
                star.active = true;
                star.pin = static_cast<int>(mirror.NextUInt32() % 10);
                mirror.NextUInt32(); // its first frame
            }
            return star;
        };
        machine.StartBonusGame();
        Star star = foretellStar();
        int expectedScore = 0;
        int expectedMultiplier = 1;
        for (int ball = 0; ball < 12; ++ball) {
            ASSERT_EQ(machine.spinState, M::Aiming) << "ball " << ball;
            ASSERT_EQ(machine.starActive[0] != 0, star.active);
            if (star.active) {
                ASSERT_EQ(machine.starPin[0], star.pin);
            }
            const bool frame = ball < 10;
            const int roll =
                static_cast<int>(frame ? mirror.NextUInt32() % 11 : mirror.NextUInt32() % 10 + 1);
            const int variant = roll >= 6 && roll <= 9 ? static_cast<int>(mirror.NextUInt32() & 1) : 0;
            // Let the aim swing a while, then roll from the button's corner.
            for (int step = 0; step < ball % 5; ++step) {
                platform.Advance(90);
                machine.UpdateBonusGame();
            }
            const int32_t aimedX = static_cast<int32_t>(machine.aimOffset) + 141;
            machine.HandleBonusGameClick(353, 447);
            ASSERT_EQ(machine.spinState, M::BallRolling);
            EXPECT_EQ(machine.roll, roll);
            EXPECT_EQ(machine.rollVariant, variant);
            EXPECT_EQ(machine.ballX, aimedX);
            EXPECT_EQ(
                machine.ballStep,
                static_cast<int32_t>((DadeDUrirRemastered::BallTargets[roll][variant] - aimedX) / 15.0));
            const int pins = star.active && Falls(roll, variant, star.pin) ? 2 * roll : roll;
            if (frame) {
                expectedScore += pins;
            } else {
                expectedMultiplier = ball == 10 ? pins : expectedMultiplier + pins;
            }
            for (int i = 0; i < 400 && machine.spinState != M::Aiming && machine.spinState != M::Result;
                 ++i) {
                platform.Advance(50);
                machine.UpdateBonusGame();
                machine.DrawBonusGame();
            }
            if (frame) {
                EXPECT_EQ(machine.frameScores[ball], pins);
                EXPECT_EQ(machine.score, expectedScore);
            }
            if (machine.spinState == M::Aiming) star = foretellStar();
        }
        EXPECT_EQ(machine.spinState, M::Result);
        EXPECT_EQ(machine.multiplier, expectedMultiplier);
        EXPECT_GE(machine.multiplier, 2);
        EXPECT_EQ(mirror.NextUInt32(), RandomUInt32());
    }
}

// Clicks on the Roll button count only while aiming; the button's four edges are inside it.
TEST_F(DadeDUrirBowling, RollButtonTakesClicksOnlyWhileAiming) {
    TestDadeDUrir machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.triggerRun = 3;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    for (int32_t state : {M::BallRolling, M::PinsFalling, M::CountBall, M::StarHit}) {
        machine.spinState = state;
        machine.roll = 4;
        EXPECT_FALSE(machine.HandleBonusGameClick(400, 500));
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.roll, 4);
    }
    struct Case {
        int x, y;
        bool rolls;
    };
    for (const Case& c :
         {Case{353, 447, true}, Case{458, 566, true}, Case{400, 500, true}, Case{352, 500, false},
          Case{459, 500, false}, Case{400, 446, false}, Case{400, 567, false}}) {
        machine.spinState = M::Aiming;
        machine.HandleBonusGameClick(c.x, c.y);
        EXPECT_EQ(machine.spinState == M::BallRolling, c.rolls) << c.x << "," << c.y;
    }
}

// The aim swings between 0 and 195 at 250 pixels a second.
TEST_F(DadeDUrirBowling, AimSwingsAcrossTheLane) {
    TestDadeDUrir machine(nullptr, 0);
    machine.triggerRun = 3;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    struct Step {
        uint32_t ms;
        float offset;
        int32_t rising;
    };
    for (const Step& s : {Step{0, 0.0f, 1}, Step{400, 100.0f, 1}, Step{400, 195.0f, 0}, Step{200, 145.0f, 0},
                          Step{1000, 0.0f, 1}, Step{40, 10.0f, 1}}) {
        platform.Advance(s.ms);
        machine.UpdateBonusGame();
        EXPECT_FLOAT_EQ(machine.aimOffset, s.offset) << s.ms;
        EXPECT_EQ(machine.aimRising, s.rising) << s.ms;
    }
}

// A triggering spin through the engine: no line is paid or reported before the bowling; the award goes
// into the bonus line, then the lines are evaluated, reported and counted up with it.
TEST_F(DadeDUrirBowling, TriggeringSpinPaysItsLinesAfterTheBonus) {
    SetChallengeActive(true);
    TestDadeDUrir machine(nullptr, 0);
    machine.Ready(1000, 25, 5);
    const int32_t meter = machine.creditMeter;
    machine.scriptedStops = {{0, 0, 0, 0, 10}};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::Aiming; }, 30000));
    EXPECT_EQ(machine.triggerLine, 2);
    EXPECT_EQ(machine.triggerRun, 4);
    EXPECT_EQ(machine.multiplierRolls, 2);
    EXPECT_TRUE(Reports(ChallengeEventKind::SymbolsMatched).empty());
    for (int32_t line = 0; line < 25; ++line)
        EXPECT_EQ(machine.lineWins[line], 0);

    for (int ball = 0; ball < 12; ++ball) {
        ASSERT_EQ(machine.spinState, M::Aiming);
        machine.HandleBonusGameClick(400, 500);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::Aiming || machine.spinState == M::Result; },
            10000));
    }
    ASSERT_EQ(machine.spinState, M::Result);
    const int32_t award = machine.score * machine.multiplier * 5;
    machine.HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine.bonusAward, award);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], award);
    EXPECT_EQ(machine.bonusPaid, 1);
    EXPECT_EQ(machine.bonusTriggered, 0);
    // The forced window's lines: 10 + 20 + 100 + 2 + 5 + 2 + 5 + 2 + 2 + 5 + 5 per credit.
    EXPECT_EQ(machine.lineWins[2], 500);
    EXPECT_EQ(machine.spinWin, award + 158 * 5);
    EXPECT_EQ(machine.lastWin, award + 158 * 5);
    EXPECT_EQ(Reports(ChallengeEventKind::SymbolsMatched),
              (std::vector<int64_t>{4, 4, 4, 2, 2, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(Reports(ChallengeEventKind::BonusRoundEnded).size(), 1u);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int32_t group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), int64_t{award} * machine.denomination);

    // The whole win is counted onto the meter (a challenge spin costs nothing).
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 600000));
    EXPECT_EQ(machine.creditMeter, meter + award + 158 * 5);
    SetChallengeActive(false);
}

// Leaving during the bowling pays the amount on show; the triggering spin's lines are never shown
// before the result box's click, which shows and pays them in one frame.
TEST_F(DadeDUrirBowling, TheTriggeringSpinsLinesArePaidInTheFrameThatFirstShowsThem) {
    TestDadeDUrir machine(nullptr, 0);
    machine.Ready(1000, 25, 5);
    machine.scriptedStops = {{0, 0, 0, 0, 10}};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::Aiming; }, 30000));
    EXPECT_EQ(PendingWinOwed(machine), 0);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
    for (int ball = 0; ball < 12; ++ball) {
        ASSERT_EQ(machine.spinState, M::Aiming);
        machine.HandleBonusGameClick(400, 500);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::Aiming || machine.spinState == M::Result; },
            10000));
        if (machine.spinState == M::Aiming) {
            EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
        }
    }
    ASSERT_EQ(machine.spinState, M::Result);
    const int32_t award = machine.score * machine.multiplier * 5;
    EXPECT_EQ(PendingWinOwed(machine), award);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::LastValueShownAsPaid);
    machine.HandleBonusGameClick(0, 0);
    // The forced window's lines: 158 per credit, at 5 a line.
    EXPECT_EQ(PendingWinOwed(machine), award + 158 * 5);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
}

// Two rounds land in group 18 of the current block: the count, the largest and the total in cents.
TEST_F(DadeDUrirBowling, StatisticsOfTwoRounds) {
    TestDadeDUrir machine(nullptr, 0);
    machine.denomination = 25;
    const int32_t group = StatisticsWord::FeatureGroupA;
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        for (int32_t award : {300, 1200}) {
            machine.bonusAward = award;
            machine.RecordBonusStatistics();
        }
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 2u);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), 1200 * 25);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 1500 * 25);
    }

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    TestDadeDUrir fresh(nullptr, 0);
    fresh.FillStatisticsPanel(&list, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "0"},
        {"Average Bonus Win:", "$0"},
        {"Largest Bonus Win:", "$0"},
        {"Total Bonus Winnings:", "$0"},
    };
    ASSERT_EQ(list.RowCount(), 27);
    for (int row = 22; row < 27; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

} // namespace
