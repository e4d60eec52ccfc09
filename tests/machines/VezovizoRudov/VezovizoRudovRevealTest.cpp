// The sign reveal on the manual clock: reel 1 at once, each later sign after its chalk sound, the spin
// ending a second after the last number; clicks change nothing; a bonus trigger of the same spin waits
// for the reveal.
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"

namespace {

using Machine = VezovizoRudovSlotGameClass;

class VezovizoRudovReveal : public VezovizoRudovTest {
  protected:
    // A machine whose spin has stopped on `window` and ended, as the engine ends it.
    std::unique_ptr<TestVezovizoRudov> StoppedOn(const int32_t (&window)[ReelCount][RowCount]) {
        auto machine = std::make_unique<TestVezovizoRudov>(nullptr, 0);
        machine->LoadSounds();
        machine->SetBet(9, 1);
        machine->creditMeter = 1000;
        machine->SetWindow(window);
        machine->Evaluate();
        machine->EndSpin();
        return machine;
    }
    // Frames of 10 ms until the machine leaves `state` or `limitMs` has passed; the time taken.
    uint32_t RunWhile(TestVezovizoRudov& machine, int32_t state, uint32_t limitMs) {
        uint32_t elapsed = 0;
        while (machine.spinState == state && elapsed < limitMs) {
            Frame(10);
            elapsed += 10;
            machine.Draw(0);
        }
        return elapsed;
    }
};

TEST_F(VezovizoRudovReveal, SignsOnReels2To4RevealAfterTheirChalkAndTheSpinEndsASecondLater) {
    for (int chalk = 1; chalk <= 3; ++chalk)
        WriteSoundFile("LSChalk" + std::to_string(chalk) + ".mp3", 0.4);
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {10, 5, 6}, {4, 10, 7}, {8, 9, 10}, {1, 2, 3}};
    auto machine = StoppedOn(window);
    ASSERT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->featureStartDelay, 0);
    // The reveal starts in silence: the feature sample is a new empty one.
    EXPECT_TRUE(machine->featureTriggerSample->Path().empty());

    // Straight into state 11; reel 1, without a sign, counts as revealed at once.
    Frame(1);
    machine->Draw(0);
    ASSERT_EQ(machine->spinState, SpinState::InGameBonus);
    Frame(10);
    machine->Draw(0);
    EXPECT_EQ(machine->signRevealed[0], 1);
    const uint32_t start = machine->revealTime;

    // A click changes nothing.
    uint8_t a = 0, b = 0;
    machine->HandleMouseDown(400, 300, &a, &b);
    machine->HandleMouseDown(200, 150, &a, &b);
    EXPECT_EQ(machine->spinState, SpinState::InGameBonus);
    EXPECT_EQ(machine->revealReel, 0);

    // The first chalk sounds only once 1000 ms have passed; reel 2's number waits for its end.
    while (timeGetTime() - start < 1000) {
        EXPECT_FALSE(machine->ChalkPlaying());
        Frame(10);
        machine->Draw(0);
    }
    Frame(10);
    machine->Draw(0);
    EXPECT_TRUE(machine->ChalkPlaying());
    EXPECT_EQ(machine->revealReel, 1);
    EXPECT_EQ(machine->signRevealed[1], 0);
    RunWhile(*machine, SpinState::InGameBonus, 450);
    EXPECT_EQ(machine->signRevealed[1], 1);

    // On to reel 4 the same way; then, with no sign to its right, the spin ends 1000 ms after its number
    // appeared, without a further chalk.
    while (!machine->signRevealed[3] && timeGetTime() - start < 10000) {
        Frame(10);
        machine->Draw(0);
    }
    ASSERT_EQ(machine->signRevealed[3], 1);
    EXPECT_EQ(machine->signRevealed[2], 1);
    const uint32_t lastNumber = machine->revealTime;
    while (timeGetTime() - lastNumber < 1000) {
        ASSERT_EQ(machine->spinState, SpinState::InGameBonus);
        EXPECT_FALSE(machine->ChalkPlaying());
        Frame(10);
        machine->Draw(0);
    }
    RunWhile(*machine, SpinState::InGameBonus, 20);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    EXPECT_EQ(machine->inGameBonusTriggered, 0);
    EXPECT_FALSE(machine->ChalkPlaying());
    EXPECT_EQ(machine->signRevealed[4], 0);
    // The sign pay was in the spin's win from the start.
    EXPECT_EQ(machine->lineWins[9],
              (machine->signNumbers[1] + machine->signNumbers[2] + machine->signNumbers[3]) * 9);

    // The next spin starts without revealed numbers.
    machine->RestartAnimations();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_EQ(machine->signRevealed[reel], 0);
        EXPECT_EQ(machine->reelHasSign[reel], 0);
    }
}

TEST_F(VezovizoRudovReveal, SignsAndPitchersShowTheRevealThenTheLemonadeStand) {
    WriteSoundFile("LSBonus2Sound.mp3", 0.5);
    // Signs on reels 1, 2 and 4; 12 on reels 1 to 3.
    const int32_t window[ReelCount][RowCount] = {{12, 10, 1}, {12, 2, 10}, {12, 3, 4}, {5, 10, 6}, {1, 2, 3}};
    auto machine = StoppedOn(window);
    ASSERT_EQ(machine->bonusTriggered, 1);
    ASSERT_EQ(machine->inGameBonusTriggered, 1);
    EXPECT_EQ(machine->featureStartDelay, 0);

    // Without chalk files each number shows at once: three sign reels, a second each.
    const uint32_t revealMs = RunWhile(*machine, SpinState::FeaturePending, 100) +
                              RunWhile(*machine, SpinState::InGameBonus, 10000);
    EXPECT_GE(revealMs, 3000u);
    EXPECT_LT(revealMs, 3200u);
    EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->featureStartDelay, 3000);
    EXPECT_NE(machine->featureTriggerSample->Path().find("LSBonus2Sound.mp3"), std::string::npos);
    EXPECT_TRUE(machine->featureTriggerSample->IsPlaying());

    const uint32_t pause = RunWhile(*machine, SpinState::FeaturePending, 5000);
    EXPECT_GE(pause, 3000u);
    EXPECT_LT(pause, 3100u);
    EXPECT_EQ(machine->spinState, Machine::PickPitcher);
    EXPECT_EQ(machine->bonusKind, Machine::LemonadeStand);
}

TEST_F(VezovizoRudovReveal, TheLemonsBonusAnnouncesItsOwnSound) {
    WriteSoundFile("LSBonus1Sound.mp3", 0.5);
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {11, 3, 4}, {5, 11, 6}, {1, 2, 11}};
    auto machine = StoppedOn(window);
    EXPECT_EQ(machine->featureStartDelay, 3000);
    EXPECT_NE(machine->featureTriggerSample->Path().find("LSBonus1Sound.mp3"), std::string::npos);
    RunWhile(*machine, SpinState::FeaturePending, 5000);
    EXPECT_EQ(machine->spinState, Machine::Lesson);
}

} // namespace
