// The frame of "Ve Ri Razov"'s pick bonuses: the snow in and out, the intro's wait, the wait after the
// last pick, the one payment into the bonus line, the texts, and the bonus end that resumes only what
// a bonus game paused.
#include <algorithm>
#include <string>
#include <utility>

#include "casino/GameManager.h"
#include "media/FontClass.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeRiRazov/VeRiRazovBonusFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/ChallengeTrackers.h"

namespace {

using M = VeRiRazovSlotGameClass;

class VeRiRazovBonusFrame : public VeRiRazovBonusTest {
  protected:
    // A Gift bonus of three picks played to its wait after the last pick, worth `award`.
    void ToBonusDone(TestVeRiRazov& machine) {
        Start(machine, M::GiftBonus, 3);
        ToPicks(machine);
        for (int32_t cell = 0; cell < 3; ++cell) {
            ClickCell(machine, cell);
            StepUntil(machine, 16, [&] {
                return machine.spinState != M::GiftOpening && machine.spinState != M::GiftReveal;
            });
        }
    }
};

TEST_F(VeRiRazovBonusFrame, SnowInTakes4000MsThenTheIntroWaitsWithTheSongOn) {
    WriteMachineSoundFile("HHDSnowTransition.mp3");
    WriteMachineSoundFile("HHDBonusGame/HHDReindeerSong.mp3");
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    Start(machine, M::ReindeerBonus, 4);
    EXPECT_EQ(machine.spinState, M::SnowIn);
    EXPECT_EQ(machine.bonusAward, 0);
    EXPECT_TRUE(machine.snowTransitionSample->IsPlaying());
    Step(machine, 3999);
    machine.HandleBonusGameClick(machine.cellRects[0].x + 5, machine.cellRects[0].y + 5);
    EXPECT_EQ(machine.spinState, M::SnowIn);
    EXPECT_FALSE(machine.bonusSongs[M::ReindeerBonus]->IsPlaying());
    Step(machine, 1);
    EXPECT_EQ(machine.spinState, M::ReindeerIntro);
    EXPECT_TRUE(machine.bonusSongs[M::ReindeerBonus]->IsPlaying());
    // The intro waits for a click, anywhere.
    Step(machine, 60000);
    EXPECT_EQ(machine.spinState, M::ReindeerIntro);
    machine.HandleBonusGameClick(5, 590);
    EXPECT_EQ(machine.spinState, M::ReindeerPick);
    EXPECT_EQ(machine.picksRemaining, 4);

    // Each kind has its own intro after the same snow.
    const std::pair<int32_t, int32_t> intros[] = {{M::GiftBonus, M::GiftIntro},
                                                  {M::HouseBonus, M::HouseIntro}};
    for (const auto& [kind, intro] : intros) {
        Start(machine, kind, 3);
        Step(machine, 4000);
        EXPECT_EQ(machine.spinState, intro) << kind;
    }
}

TEST_F(VeRiRazovBonusFrame, BonusDoneEndsAfter2500MsOrAtAClick) {
    WriteMachineSoundFile("HHDBonusGame/HHDGiftSong.mp3");
    for (bool byClick : {false, true}) {
        TestVeRiRazov machine(nullptr, 0);
        machine.LoadSounds();
        ToBonusDone(machine);
        ASSERT_EQ(machine.spinState, M::BonusDone);
        EXPECT_TRUE(machine.bonusSongs[M::GiftBonus]->IsPlaying());
        if (byClick) {
            Step(machine, 100);
            machine.HandleBonusGameClick(700, 590);
        } else {
            Step(machine, 2500);
            EXPECT_EQ(machine.spinState, M::BonusDone);
            Step(machine, 1);
        }
        EXPECT_EQ(machine.spinState, M::SnowOut) << byClick;
        EXPECT_FALSE(machine.bonusSongs[M::GiftBonus]->IsPlaying());
        EXPECT_EQ(machine.transitionFrame, 0.0f);
        // Clicks in the snow do nothing.
        machine.HandleBonusGameClick(400, 200);
        EXPECT_EQ(machine.spinState, M::SnowOut);
    }
}

// The award is paid once, on the update that reaches frame 60, into the bonus line and never a
// payline; the spin then shows its wins. The bonus end reports the round and, having paused nothing,
// resumes nothing.
TEST_F(VeRiRazovBonusFrame, SnowOutPaysOnceIntoTheBonusLine) {
    delete manager->challengeTracker;
    auto* tracker = new ChallengeReportTracker;
    manager->challengeTracker = tracker;
    SetChallengeActive(true);
    manager->PauseAmbience();
    TestVeRiRazov machine(nullptr, 0);
    ToBonusDone(machine);
    const int32_t award = machine.bonusAward;
    ASSERT_GT(award, 0);
    machine.lineWins[2] = 30; // the spin's own line win
    machine.spinWin = machine.lastWin = 30;
    machine.HandleBonusGameClick(0, 0);
    tracker->reports.clear();
    Step(machine, 3999);
    EXPECT_EQ(machine.spinState, M::SnowOut);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    Step(machine, 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.lineWins[10], award);
    EXPECT_EQ(machine.spinWin, 30 + award);
    EXPECT_EQ(machine.lastWin, 30 + award);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    for (int32_t line = 0; line < 9; ++line)
        EXPECT_EQ(machine.lineWins[line], line == 2 ? 30 : 0) << line;
    EXPECT_EQ(machine.CurrentSessionBlock().words[18 + 6 * M::GiftBonus], 1u);
    EXPECT_EQ(std::count(tracker->reports.begin(), tracker->reports.end(), std::make_pair(2, int64_t{1})), 1);
    EXPECT_EQ(manager->ambiencePaused, 1);
    EXPECT_EQ(machine.bonusKind, M::GiftBonus);
    // Nothing more is paid by later frames.
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinWin, 30 + award);
    manager->ResumeAmbience();
}

TEST_F(VeRiRazovBonusFrame, TextsOnlyAfterTheSnowAndThePicksNeverBelowZero) {
    root.WriteFile("Gfx/Block.psd", PsdFixture::Solid(8 * 16, 10 * 6, 255, 255, 255, 255).Build());
    TestVeRiRazov machine(nullptr, 0);
    machine.infoFontB.reset(new FontClass);
    machine.infoFontB->Init(8, 10, "..\\Gfx\\Block.psd", 16, nullptr, 96, 32);
    const int32_t y = (machine.messageBox.top + machine.messageBox.bottom) / 2;
    auto litSpan = [&] {
        int first = -1, last = -1;
        // The total's box begins inside the message box.
        for (int x = machine.messageBox.left; x < machine.freeSpinTotalBox.left; ++x)
            if (platform.PixelAt(x, y) != 0) {
                if (first < 0) first = x;
                last = x;
            }
        return std::make_pair(first, last);
    };
    auto draw = [&] {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.DrawBonusTexts();
    };
    Start(machine, M::ReindeerBonus, 3);
    draw();
    EXPECT_EQ(litSpan().first, -1);
    machine.spinState = M::BonusDone;
    machine.picksRemaining = -1;
    draw();
    const auto [first, last] = litSpan();
    const int width = 8 * static_cast<int>(std::string("PICKS REMAINING: 0").size());
    EXPECT_EQ(last - first + 1, width);
    EXPECT_EQ(first,
              machine.messageBox.left + (machine.messageBox.right - machine.messageBox.left - width) / 2);
    EXPECT_EQ(platform.PixelAt(first, y), MakePixelFormat32().Pack(255, 255, 0));
    // The total, left-aligned in its own box.
    EXPECT_EQ(platform.PixelAt(machine.freeSpinTotalBox.left, y), MakePixelFormat32().Pack(255, 255, 0));
}

} // namespace
