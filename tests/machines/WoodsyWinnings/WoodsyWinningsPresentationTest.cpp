// The presentation of "Zevadu Roridovu" on the reels: the trigger bees that leave the bonus symbols and
// start the bonus once they are off the screen, the anticipation sounds as the reels stop, and the win
// sound with the wild bees' buzz beside it.
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"

namespace {

using ZevaduRoridovuPresentation = ZevaduRoridovuTest;
using M = WoodsyWinningsSlotGameClass;

// The machine with a trigger on reels 1 to 3, its BonusBee animation made (without pictures).
class ZevaduRoridovuTriggerBees : public ZevaduRoridovuTest {
  protected:
    ZevaduRoridovuTriggerBees() {
        FrameAnimation& bee = machine.animations[WoodsyWinnings::BonusBee];
        bee.AllocateFrames(21);
        bee.LoadFrames(nullptr, 0, true, 100, 0, nullptr, false);
        const int32_t window[ReelCount][RowCount] = {{9, 1, 2}, {1, 9, 2}, {1, 2, 9}, {1, 2, 3}, {1, 2, 3}};
        machine.SetWindow(window);
        machine.CheckBonusTrigger();
        machine.SetFeatureStartDelay();
    }
    TestZevaduRoridovu machine{nullptr, 0};
};

TEST_F(ZevaduRoridovuTriggerBees, StayUntilTheBeeAnimationReachesItsLastFrame) {
    EXPECT_EQ(machine.featureStartDelay, 30000);
    for (int frame = 0; frame < 100; ++frame) {
        machine.animations[WoodsyWinnings::BonusBee].SetPosition(frame % 20);
        machine.DrawBonusTrigger();
        Frame(16);
        machine.UpdateSounds();
    }
    EXPECT_EQ(machine.triggerBeesLeaving, 0);
    EXPECT_EQ(machine.triggerBees[0].x, static_cast<float>(machine.cellPositions[0].x));
    EXPECT_EQ(machine.featureStartDelay, 30000);
}

TEST_F(ZevaduRoridovuTriggerBees, FlyEightPixelsA16MsFrameAndStartTheBonusOncePastX1000) {
    machine.animations[WoodsyWinnings::BonusBee].SetPosition(20);
    machine.DrawBonusTrigger();
    ASSERT_EQ(machine.triggerBeesLeaving, 1);
    const float start[3] = {machine.triggerBees[0].x, machine.triggerBees[1].x, machine.triggerBees[2].x};
    Frame(16);
    machine.UpdateSounds();
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_FLOAT_EQ(machine.triggerBees[reel].x, start[reel] + 8.0f) << reel;
    EXPECT_EQ(machine.triggerBees[3].active, 0);
    // Bobbing: trunc(sin(16 / 400) x 200) = 7.
    EXPECT_EQ(machine.triggerBees[0].bob, 7);
    int frames = 1;
    while (machine.featureStartDelay != 0 && frames < 1000) {
        // Until the last bee (reel 1's, the leftmost) is past x 1000 the limit stands.
        EXPECT_LE(static_cast<int32_t>(machine.triggerBees[0].x), 1000);
        Frame(16);
        machine.UpdateSounds();
        ++frames;
    }
    EXPECT_EQ(machine.featureStartDelay, 0);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_GT(static_cast<int32_t>(machine.triggerBees[reel].x), 1000);
    // The leftmost start is reel 1's: (1001 - x) / 8 frames, rounded up.
    const int expected = (1001 - static_cast<int>(start[0]) + 7) / 8;
    EXPECT_EQ(frames, expected);
}

TEST_F(ZevaduRoridovuTriggerBees, TheBonusStartsWithinTheLimitThroughTheEngine) {
    // No frame of the bee animation ever shows position 20: only the 30000 ms limit starts it.
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = timeGetTime();
    machine.SetBet(9, 1);
    for (int i = 0; i < 29; ++i) {
        Frame(1000);
        machine.UpdateSpin();
    }
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    Frame(1001);
    machine.UpdateSpin();
    EXPECT_GE(machine.spinState, SpinState::BonusGame);
}

struct AnticipationCase {
    const char* name;
    std::vector<int32_t> reelsWithBonus; // 0-based
    // The sample (1 to 5) each stopping reel plays, 0 for none.
    int32_t played[ReelCount];
};

TEST_F(ZevaduRoridovuPresentation, AnticipationFollowsTheRunOfBonusReels) {
    for (int n = 1; n <= 5; ++n)
        WriteMachineSoundFile("WWBonus" + std::to_string(n) + ".mp3");
    TestZevaduRoridovu machine(nullptr, 0);
    machine.LoadSounds();
    const AnticipationCase cases[] = {
        {"reels 1 and 2 only: two sounds", {0, 1}, {2, 3, 0, 0, 0}},
        {"reels 1 to 5", {0, 1, 2, 3, 4}, {2, 3, 4, 5, 5}},
        {"reel 3 alone", {2}, {0, 0, 2, 0, 0}},
        {"reels 3 and 4", {2, 3}, {0, 0, 2, 3, 0}},
        {"reel 4 alone is too late", {3}, {0, 0, 0, 0, 0}},
        {"reels 3 to 5", {2, 3, 4}, {0, 0, 2, 3, 4}},
        {"reels 4 and 5", {3, 4}, {0, 0, 0, 0, 0}},
    };
    for (const AnticipationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t plain[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        machine.SetWindow(plain);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (auto& sample : machine.anticipationSamples)
                sample->Stop();
            bool shows = false;
            for (int32_t r : c.reelsWithBonus)
                shows = shows || r == reel;
            if (shows) machine.reelWindow[reel][1] = M::Bonus;
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            for (int32_t sample = 0; sample < ReelCount; ++sample)
                EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), c.played[reel] == sample + 1)
                    << "reel " << reel + 1 << " sample " << sample + 1;
        }
    }
    machine.UnloadSounds();
}

TEST_F(ZevaduRoridovuPresentation, WinSoundAndTheWildBees) {
    for (const char* name : {"WWFox.mp3", "WWRabbit.mp3", "WWBees.mp3", "WWScatter.mp3", "WWIntro.mp3"})
        WriteMachineSoundFile(name);
    TestZevaduRoridovu machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    struct Case {
        const char* name;
        PaylineSymbols line;
        int32_t scatter;
        const char* file; // null: no win sound
        bool beesBeside;
    };
    const Case cases[] = {
        {"rabbits a wild helped: the rabbit and the bees", {11, 11, 5, 5, 3}, 0, "WWRabbit.mp3", true},
        {"wilds alone: the bees once, as the win sound", {11, 11, 9, 1, 1}, 0, "WWBees.mp3", false},
        {"wilderness alone: no sound", {8, 8, 1, 2, 3}, 0, nullptr, false},
        {"a larger scatter", {1, 1, 3, 4, 5}, 18, "WWScatter.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.winSample->Stop();
        machine.winSample->OpenStream("..\\Sounds\\SlotGames\\WoodsyWinnings\\WWIntro.mp3");
        machine.extraSample->Stop();
        machine.ClearWins();
        machine.winSoundChosen = 0;
        machine.EvaluatePayline(c.line, 0);
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_TRUE(machine.winSample->IsPlaying());
            EXPECT_EQ(machine.winSample->Path(),
                      std::string("..\\Sounds\\SlotGames\\WoodsyWinnings\\") + c.file);
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.beesBeside);
        EXPECT_EQ(machine.wildInWin, 0);
    }
    machine.UnloadSounds();
}

// The payline art is asked for over two load steps: the lit-lines sheet (cut from line 4's picture) and
// the cursor at 55, the nine lines' own pictures at 60. Without the files each shows as a failed load.
TEST_F(ZevaduRoridovuPresentation, ThePaylineArtLoadsOverTwoSteps) {
    TestZevaduRoridovu machine(nullptr, 0);
    const std::string prefix = "Load of file: '";
    const std::string folder = "..\\Gfx\\SlotGames\\";
    // Each payline-art picture asked for, with the step that asked.
    std::vector<std::pair<int32_t, std::string>> asked;
    for (int call = 0; call < 60 && machine.GetLoadProgress() < 100; ++call) {
        const int32_t progress = machine.GetLoadProgress();
        const size_t before = platform.messageBoxes.size();
        machine.LoadGraphics();
        for (size_t i = before; i < platform.messageBoxes.size(); ++i) {
            const std::string& text = platform.messageBoxes[i].second;
            if (text.rfind(prefix + folder + "Paylines", 0) == 0 ||
                text.rfind(prefix + folder + "Cursor", 0) == 0)
                asked.emplace_back(progress,
                                   text.substr(prefix.size(), text.find("' failed!") - prefix.size()));
        }
    }
    EXPECT_EQ(machine.GetLoadProgress(), 100);
    std::vector<std::pair<int32_t, std::string>> expected = {
        {55, folder + "Paylines\\Payline4\\Payline4.psd"},
        {55, folder + "Cursor.psd"},
    };
    for (int line = 1; line <= 9; ++line) {
        const std::string n = std::to_string(line);
        expected.emplace_back(60, folder + "Paylines\\Payline" + n + "\\Payline" + n + ".psd");
    }
    EXPECT_EQ(asked, expected);
}

} // namespace
