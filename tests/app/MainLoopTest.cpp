/*
 * Drives single passes of the main loop against a fake screen and scripted input. The tests check
 * which handlers each pass reaches, when frames are drawn and presented, and that sound fades
 * advance only while the window is active. The fixture builds the manager from fake builders,
 * switches it to screen 5 and clears the log. Pass pumps messages, runs one loop pass and returns
 * only the handler calls logged since it began.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "casino/GameManager.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

using Log = std::vector<std::string>;

class MainLoop : public ::testing::Test {
  protected:
    // Id 5 is made known before the switch so the fake can build it, and the log is cleared so the
    // switch's own entries are never counted by a test.
    MainLoop() : manager(fake.Make()) {
        fake.knownIds = {5};
        manager.SwitchScreen(5);
        fake.log.clear();
    }

    // One pass of the loop as the program runs it: the pump, then the pass.
    Log Pass() {
        // Only entries from this index on are read, so earlier passes never leak into this pass's
        // result.
        size_t start = fake.log.size();
        EXPECT_TRUE(PumpMessages());
        RunMainLoopPass(manager, state);
        Log events;
        // The screen prefix is cut at the first dot, so "screen5.HandleKeyDown(65)" comes back as
        // "HandleKeyDown(65)"; the mouse move offered on every pass is dropped and has a test of
        // its own.
        for (size_t i = start; i < fake.log.size(); ++i) {
            const std::string& entry = fake.log[i];
            // Only what input reached; the frame's own calls are not events.
            if (entry.find(".Handle") != std::string::npos && entry != "screen5.HandleMouseMove")
                events.push_back(entry.substr(entry.find('.') + 1));
        }
        return events;
    }
    // Searches only the log after index from, which shows a frame was drawn even when nothing was
    // presented.
    bool Drawn(size_t from) const {
        return std::find(fake.log.begin() + from, fake.log.end(), "screen5.Draw") != fake.log.end();
    }

    HeadlessPlatform platform;
    FakeBuilders fake;
    GameManager manager;
    MainLoopState state;
};

TEST_F(MainLoop, AQuickClickIsPressAndHeldThenRelease) {
    ScriptedInput::LeftDown();
    ScriptedInput::LeftUp();
    // Both the down and the up are queued before this pass, yet the release only reaches the
    // screen on the next pass.
    EXPECT_EQ(Pass(), (Log{"HandleMouseDown", "HandleMouseHeld"}));
    EXPECT_EQ(Pass(), (Log{"HandleMouseUp"}));
    EXPECT_EQ(Pass(), Log{});
}

TEST_F(MainLoop, AKeyDownAndItsCharacterComeOnSeparatePasses) {
    ScriptedInput::TypeKey('A', 'a');
    EXPECT_EQ(Pass(), (Log{"HandleKeyDown(65)"}));
    EXPECT_EQ(Pass(), (Log{"HandleChar(a)"}));
    EXPECT_EQ(Pass(), (Log{"HandleKeyUp(65)"}));
}

TEST_F(MainLoop, EveryPassOffersTheMouseMove) {
    size_t start = fake.log.size();
    Pass();
    Pass();
    EXPECT_EQ(std::count(fake.log.begin() + start, fake.log.end(), "screen5.HandleMouseMove"), 2);
}

TEST_F(MainLoop, WhileInactiveFramesGoOnButNothingIsTakenOrShown) {
    ScriptedInput::Activate(false);
    Pass();
    // The baseline is taken after the first inactive pass; the next two passes must add no
    // presents although Draw still runs.
    unsigned presents = Display::PresentCount();
    size_t start = fake.log.size();
    ScriptedInput::LeftDown();
    ScriptedInput::KeyDown(0x20);
    EXPECT_EQ(Pass(), Log{});
    EXPECT_EQ(Pass(), Log{});
    EXPECT_TRUE(Drawn(start));
    EXPECT_EQ(Display::PresentCount(), presents);

    // Back in front: the held button and the key are seen at once.
    ScriptedInput::Activate(true);
    EXPECT_EQ(Pass(), (Log{"HandleMouseHeld", "HandleKeyDown(32)"}));
    EXPECT_EQ(Display::PresentCount(), presents + 1);
}

TEST_F(MainLoop, AWindowIsShownEvenWhileInactive) {
    Display::Create(true, true);
    Display::SetMode(32);
    ScriptedInput::Activate(false);
    unsigned presents = Display::PresentCount();
    Pass();
    EXPECT_EQ(Display::PresentCount(), presents + 1);
}

TEST_F(MainLoop, WheelNotchesWhileInactiveArriveAsOneEvent) {
    ScriptedInput::Activate(false);
    Pass();
    ScriptedInput::Wheel(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pass(), Log{});
    ScriptedInput::Activate(true);
    // Three notches queued while inactive are summed into one wheel event of 3 on the first active
    // pass.
    EXPECT_EQ(Pass(), (Log{"HandleMouseWheel(3)"}));
    ScriptedInput::Wheel(-1);
    EXPECT_EQ(Pass(), (Log{"HandleMouseWheel(-1)"}));
}

TEST_F(MainLoop, SoundFadesStepOnlyWhileActive) {
    TempGameRoot root;
    root.WriteFile("Sounds/tone.wav",
                   SoundFixtures::Wav(44100, 2, 16, SoundFixtures::Constant(441000, 2, 100)));
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    {
        ZandorSample tone;
        ASSERT_TRUE(tone.OpenStream("..\\Sounds\\tone.wav"));
        tone.PlayOnce(100);
        tone.FadeOut(1000, 100, kFadeOutStop);
        ScriptedInput::Activate(false);
        Pass();
        platform.Advance(500);
        Pass();
        // The inactive pass after 500 ms left the fade unstepped.
        EXPECT_EQ(tone.GetVolume(), 100);
        ScriptedInput::Activate(true);
        Pass();
        // 500 ms of the 1000 ms fade have passed, so the active pass steps the volume halfway down
        // from 100, to 50.
        EXPECT_EQ(tone.GetVolume(), 50);
    }
    // Called after the sample's scope ends, so the sample is destroyed while the sound system
    // still exists.
    ShutdownSoundSystem();
}

} // namespace
