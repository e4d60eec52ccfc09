// "Dade-D-Urir Remastered": the line rule, the trigger, the forced stops and the bowling bonus's
// pins, stars and pay.
#include <algorithm>
#include <iterator>

#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "tests/support/MachineDriver.h"

namespace {

class TestBowling : public DrivenMachine<DadeDUrirRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    void ClearWins() {
        spinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
};

using DadeDUrirRules = MachineTest;
using M = DadeDUrirRemasteredSlotGameClass;

TEST_F(DadeDUrirRules, IdentityAndSettings) {
    TestBowling machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dade-D-Urir Remastered");
    EXPECT_EQ(machine.gameId, 66);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.bonusSymbol, 0);
    EXPECT_EQ(machine.scatterSymbol, 0);
    EXPECT_EQ(machine.wildSymbol, 8);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
}

TEST_F(DadeDUrirRules, StripSetsDifferOnlyWhereListed) {
    struct Difference {
        int reel, position, real, dream;
    };
    const Difference listed[] = {{0, 28, 1, 6}, {0, 40, 3, 7}, {0, 43, 3, 8}, {1, 27, 3, 8},
                                 {2, 13, 5, 8}, {2, 30, 4, 8}, {3, 27, 3, 8}, {4, 4, 4, 8}};
    int found = 0;
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int position = 0; position < StripLength; ++position) {
            const int real = DadeDUrirRemastered::RealWorldStrips[reel][position];
            const int dream = DadeDUrirRemastered::DreamWorldStrips[reel][position];
            if (real == dream) continue;
            ++found;
            const bool isListed = std::any_of(std::begin(listed), std::end(listed), [&](const Difference& d) {
                return d.reel == reel && d.position == position && d.real == real && d.dream == dream;
            });
            EXPECT_TRUE(isListed) << "reel " << reel + 1 << " position " << position;
        }
    EXPECT_EQ(found, 8);
}

TEST_F(DadeDUrirRules, LineRule) {
    TestBowling machine(nullptr, 0);
    machine.SetBet(25, 5);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
    };
    for (const Case& c : {
             // The wild never stands in for a Strike or a Spare, nor carries into them.
             Case{{7, 7, 7, 8, 1}, 20, 7, 3},
             Case{{8, 8, 6, 6, 6}, 0, 0, 0},
             Case{{6, 8, 6, 6, 6}, 0, 0, 0},
             // Elsewhere the wild stands in, leading or inside the run.
             Case{{1, 8, 1, 1, 8}, 500, 1, 5},
             Case{{8, 8, 2, 2, 3}, 20, 2, 4},
             Case{{8, 8, 8, 8, 8}, 4000, 8, 5},
             Case{{3, 3, 2, 8, 8}, 2, 3, 2},
             Case{{5, 4, 5, 5, 5}, 0, 0, 0},
         }) {
        machine.ClearWins();
        const int32_t run = machine.EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(run, c.run) << c.symbols[0] << c.symbols[1] << c.symbols[2] << c.symbols[3] << c.symbols[4];
        EXPECT_EQ(machine.lineWins[0], c.pay * 5);
        if (c.run > 0) EXPECT_EQ(machine.lineSymbol[0], c.symbol);
    }
}

TEST_F(DadeDUrirRules, TriggerIsDeferredAndKeepsTheLongestRun) {
    TestBowling machine(nullptr, 0);
    machine.SetBet(25, 1);
    // Strikes on every row of reels 1 to 3, then a wild: every line triggers with a run of 3, and no
    // line pays before the bonus.
    machine.SetWindow({{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {8, 8, 8}, {1, 2, 3}});
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_TRUE(machine.bonusTriggered);
    EXPECT_EQ(machine.triggerRun, 3);
    EXPECT_EQ(machine.triggerLine, 0);
    EXPECT_EQ(machine.spinWin, 0);
    // Once paid, the same window pays its lines and the bonus check is skipped.
    machine.bonusTriggered = 0;
    machine.bonusPaid = 1;
    machine.EvaluateWins();
    EXPECT_FALSE(machine.bonusTriggered);
    EXPECT_EQ(machine.spinWin, 25 * 20);
}

TEST_F(DadeDUrirRules, ForcedStopsShowFourStrikes) {
    for (uint8_t mode : {0, 1}) {
        TestBowling machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.DadeDUrirRemasteredSlotGameClass::ChooseReelStops();
        for (int reel = 0; reel < 4; ++reel)
            EXPECT_EQ(machine.reelStrips[reel][machine.stopTargets[reel]], 7);
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

// The pins a star must sit on to be hit: every roll of 1 or more knocks pin 9 but these.
TEST_F(DadeDUrirRules, StarOnPinNine) {
    TestBowling machine(nullptr, 0);
    struct Case {
        int roll, variant;
        bool hit;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{1, 0, false}, Case{2, 0, false}, Case{3, 0, true}, Case{4, 0, true},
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

// Steps one ball through states 11 to 13 (and 14 with a star), 100 ms a frame.
void BowlBall(HeadlessPlatform& platform, TestBowling& machine, int32_t pins, bool star) {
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

TEST_F(DadeDUrirRules, BestGamePaysTwelveThousandTimesTheLineBet) {
    TestBowling machine(nullptr, 0);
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
    EXPECT_EQ(machine.score * machine.multiplier * machine.betPerLine, 12000 * 2);
}

TEST_F(DadeDUrirRules, RunOfThreeGivesOneMultiplierBallAndRollClicksOnlyWhileAiming) {
    TestBowling machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.triggerRun = 3;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    EXPECT_EQ(machine.multiplierRolls, 1);
    for (int ball = 0; ball < 10; ++ball)
        BowlBall(platform, machine, 4, false);
    EXPECT_EQ(machine.score, 40);
    EXPECT_EQ(machine.frameIndex, 10);
    BowlBall(platform, machine, 7, false);
    EXPECT_EQ(machine.spinState, M::Result);
    EXPECT_EQ(machine.multiplier, 7);
    // The Roll button takes no clicks while a ball rolls.
    machine.spinState = M::BallRolling;
    machine.HandleBonusGameClick(400, 500);
    EXPECT_EQ(machine.spinState, M::BallRolling);
    // Edges of the button are inside it.
    machine.spinState = M::Aiming;
    machine.framesLeft = 1;
    machine.HandleBonusGameClick(458, 566);
    EXPECT_EQ(machine.spinState, M::BallRolling);
    machine.spinState = M::Aiming;
    machine.HandleBonusGameClick(459, 566);
    EXPECT_EQ(machine.spinState, M::Aiming);
}

// A star hit on a multiplier ball: all ten frames are bowled, and the star display must not reach
// past the ten frame scores (the sanitizers catch it).
TEST_F(DadeDUrirRules, StarDuringMultiplierBallsDrawsNoEleventhFrame) {
    TestBowling machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.triggerRun = 4;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    for (int ball = 0; ball < 10; ++ball)
        BowlBall(platform, machine, 1, false);
    ASSERT_EQ(machine.frameIndex, 10);
    machine.spinState = M::StarHit;
    machine.starActive[0] = 1;
    machine.starHit[0] = 1;
    machine.starPin[0] = 0;
    machine.roll = 5;
    machine.DrawBonusGame();
    platform.Advance(800);
    machine.DrawBonusGame();
    EXPECT_EQ(machine.frameIndex, 10);
}

} // namespace
