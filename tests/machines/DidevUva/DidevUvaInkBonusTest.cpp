// The ink bonus of "Didev Uva": the meters filled by the dice, luck and seven on reel 3, their fill
// sounds, the free spins of the full meters, and the meters kept or emptied afterwards.
#include "tests/machines/DidevUva/DidevUvaFixture.h"

namespace {

using namespace DidevUva;
using M = DidevUvaSlotGameClass;

class DidevUvaInk : public DidevUvaTest {
  protected:
    DidevUvaInk() {
        WriteSounds({"TIInkItUp.mp3", "TIBonus.mp3", "InGameFill/TIFillTwoFourthstoFull.mp3",
                     "InGameFill/TIFill0toOneFourth.mp3", "InGameFill/TIFillThreeFourthstoFull.mp3"});
        machine.LoadSounds();
        machine.SetBet(9, 1);
        // The animations time the steps: their frames, as the loading makes them.
        for (int32_t i = 0; i < AnimationCount; ++i) {
            machine.symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
            machine.symbolAnimations[i].LoadFrames(nullptr, 0, true, AnimationFrameMs, 0, nullptr, false);
        }
    }
    ~DidevUvaInk() override { machine.UnloadSounds(); }

    // Plays the ink bonus on reel 3's column, Dev Ev Iv in reel 5's middle row, to its end.
    void PlayInk(const int32_t (&reel3)[RowCount]) {
        machine.SetWindow(
            {{1, 2, 6}, {6, 8, 9}, {reel3[0], reel3[1], reel3[2]}, {6, 8, 9}, {1, M::DevEvIv, 2}});
        machine.CheckInGameBonusTrigger();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.spinState = SpinState::FeaturePending + 2;
        machine.StartInGameBonus();
        RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; });
        ASSERT_EQ(machine.inGameBonusTriggered, 0);
    }

    TestDidevUva machine{nullptr, 0};
};

TEST_F(DidevUvaInk, TwoDiceFillAMeterInOneStep) {
    machine.inkMeters[0] = 32.0f;
    machine.SetWindow({{1, 2, 6}, {6, 8, 9}, {M::Dice, M::Dice, M::Luck}, {6, 8, 9}, {1, M::DevEvIv, 2}});
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, M::InkSymbolShown);
    EXPECT_EQ(machine.currentInkMeter, 0);
    EXPECT_EQ(machine.inkMeterTarget, 64.0f);
    EXPECT_NE(machine.inkFillSample->Path().find("TIFillTwoFourthstoFull.mp3"), std::string::npos);
    EXPECT_NE(machine.featureTriggerSample->Path().find("TIInkItUp.mp3"), std::string::npos);
    EXPECT_TRUE(machine.featureTriggerSample->IsPlaying());
    RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; });
    EXPECT_EQ(machine.inkMeters[0], 64.0f);
    EXPECT_EQ(machine.inkMeters[1], 16.0f);
    EXPECT_EQ(machine.inkMeters[2], 0.0f);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    // The Dev Ev Iv cell is marked for the free-spin announcement.
    EXPECT_EQ(machine.winCells[4][1], 1);
}

TEST_F(DidevUvaInk, FullMetersGiveTheirSpins) {
    struct Case {
        const char* name;
        float meters[3];
        int32_t reel3[RowCount];
        int32_t spins;
        int32_t multiplier;
    };
    const Case cases[] = {
        {"a seven on a meter at 48", {0, 0, 48}, {1, M::Seven, 2}, 9, 2},
        {"all three full at once", {48, 48, 48}, {M::Dice, M::Luck, M::Seven}, 21, 2},
        {"no meter full", {0, 16, 0}, {M::Dice, M::Luck, 2}, 0, 1},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.meters), std::end(c.meters), std::begin(machine.inkMeters));
        machine.freeSpinsLeft = 0;
        machine.freeSpinsTriggered = 0;
        PlayInk(c.reel3);
        EXPECT_EQ(machine.freeSpinsLeft, c.spins) << c.name;
        EXPECT_EQ(machine.freeSpinsTriggered, c.spins > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(machine.freeSpinMultiplier, c.multiplier) << c.name;
    }
}

TEST_F(DidevUvaInk, FullMetersEmptyWhenTheFreeSpinsEnd) {
    machine.inkMeters[0] = 64.0f;
    machine.inkMeters[1] = 32.0f;
    machine.inkMeters[2] = 64.0f;
    machine.SetWindow({{1, 2, 6}, {6, 8, 9}, {1, 2, 6}, {6, 8, 9}, {1, M::DevEvIv, 2}});
    machine.lineWins[machine.freeSpinLineIndex] = 40;
    machine.OnFreeSpinsEnded();
    EXPECT_EQ(machine.inkMeters[0], 0.0f);
    EXPECT_EQ(machine.inkMeters[1], 32.0f);
    EXPECT_EQ(machine.inkMeters[2], 0.0f);
    EXPECT_EQ(machine.winCells[4][1], 1);
}

TEST_F(DidevUvaInk, AnnouncementReplacesTheTriggerSampleSilently) {
    ASSERT_NE(machine.featureTriggerSample->Path().find("TIBonus.mp3"), std::string::npos);
    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    // A new, empty sample; the old one is freed by its owner (the leak checker has the last word).
    ASSERT_NE(machine.featureTriggerSample, nullptr);
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("TIBonus.mp3"), std::string::npos);
}

} // namespace
