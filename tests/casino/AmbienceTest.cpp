/*
 * Checks the game manager's ambience loop. Each ambience kind either selects a looping file with
 * its relay point or clears the loop. Asking again for the running kind keeps the same loop at the
 * same position, and an open statistics screen blocks any change. A volume preference set after
 * the loop starts reaches it on the next UpdateAmbience, and a pause holds the loop until
 * ResumeAmbience. The fixture opens the null audio device and sound system around a manager built
 * from fake screens, and it resets preferences on both sides so no test inherits another's volume.
 */
#include <gtest/gtest.h>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "media/LoopingMusicClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

class Ambience : public ::testing::Test {
  protected:
    // The manager is built from fake before this body runs, which depends on the members being
    // declared root, platform, fake, manager. The audio device and sound system are opened only
    // after that.
    Ambience() : manager(fake.Make()) {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        Preferences.SetDefaults();
    }
    // The manager's audio is stopped while the sound system still exists. The manager itself is
    // destroyed after this body, together with the other members.
    ~Ambience() override {
        manager.StopAudio();
        ShutdownSoundSystem();
        Preferences.SetDefaults();
    }
    // Ten seconds of quiet in each of the two ambience files.
    void WriteAmbienceFiles() {
        // 441000 stereo frames at 44100 per second make the ten seconds. The same bytes are
        // written under both names.
        auto wav = SoundFixtures::Wav(44100, 2, 16, SoundFixtures::Constant(441000, 2, 100));
        root.WriteFile("Sounds/AmbNearSlots.mp3", wav);
        root.WriteFile("Sounds/SlotsAmbienceLoop.mp3", wav);
    }

    TempGameRoot root;
    HeadlessPlatform platform;
    FakeBuilders fake;
    GameManager manager;
};

TEST_F(Ambience, EachKindHasItsLoopAndRelayPoint) {
    struct Case {
        int kind;
        const char* path;
        uint32_t relay;
    };
    // The kinds run 3, 1, 0, 3, 2. The second 3 comes after 0 has cleared the loop, so it must
    // build its loop again instead of reusing one.
    const Case cases[] = {{3, "..\\Sounds\\AmbNearSlots.mp3", 37000},
                          {1, "..\\Sounds\\SlotsAmbienceLoop.mp3", 39000},
                          {0, nullptr, 0},
                          {3, "..\\Sounds\\AmbNearSlots.mp3", 37000},
                          {2, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        manager.SetAmbience(c.kind);
        EXPECT_EQ(manager.ambienceKind, c.kind);
        // Kinds 0 and 2 have no loop, yet the kind is still recorded.
        if (!c.path) {
            EXPECT_EQ(manager.ambience, nullptr);
            continue;
        }
        ASSERT_NE(manager.ambience, nullptr);
        // The path is kept in the game's backslash form, relative to the program folder.
        EXPECT_EQ(manager.ambience->CopyA()->Path(), c.path);
        EXPECT_EQ(manager.ambience->RelayPoint(), c.relay);
    }
    // The files are missing: each copy said so, and the game went on.
    EXPECT_EQ(platform.messageBoxes.size(), 6u);
    EXPECT_EQ(platform.messageBoxes.front().first, "Sound Error");
}

// Unlike the first test, the files exist here, so the loop really plays and has a position to
// compare.
TEST_F(Ambience, TheSameKindKeepsTheRunningLoop) {
    WriteAmbienceFiles();
    manager.SetAmbience(3);
    LoopingMusicClass* loop = manager.ambience;
    ASSERT_TRUE(loop->IsPlaying());
    // Five seconds of platform time and a fade update move the position, so a restart would show
    // as a different value.
    platform.Advance(5000);
    UpdateSampleFades();
    int32_t position = loop->CopyA()->GetPositionMs();
    manager.SetAmbience(3);
    EXPECT_EQ(manager.ambience, loop);
    EXPECT_EQ(loop->CopyA()->GetPositionMs(), position); // not started again
}

TEST_F(Ambience, WhileTheStatisticsScreenIsOpenTheLoopStays) {
    // No files are written here, so the loop exists even though its loads failed. Only the pointer
    // and the kind are compared.
    manager.SetAmbience(3);
    LoopingMusicClass* loop = manager.ambience;
    // While this flag is set, SetAmbience(0) must neither clear the loop nor change the kind.
    manager.statisticsOpen = 1;
    manager.SetAmbience(0);
    EXPECT_EQ(manager.ambience, loop);
    EXPECT_EQ(manager.ambienceKind, 3);
}

TEST_F(Ambience, VolumeFollowsThePreferenceWithinAFrame) {
    WriteAmbienceFiles();
    // A zero preference starts the loop at volume 0 instead of leaving it stopped.
    Preferences.ambienceVolume = 0;
    manager.SetAmbience(1);
    EXPECT_TRUE(manager.ambience->IsPlaying()); // silent, not stopped
    EXPECT_EQ(manager.ambience->CopyA()->GetVolume(), 0);
    Preferences.ambienceVolume = 160;
    manager.UpdateAmbience();
    // The device volume of 62 differs from the preference of 160, while ambienceVolumeApplied
    // records the preference value itself.
    EXPECT_EQ(manager.ambience->CopyA()->GetVolume(), 62);
    EXPECT_EQ(manager.ambienceVolumeApplied, 160);
}

TEST_F(Ambience, ABonusGamePausesTheLoopUntilItEnds) {
    WriteAmbienceFiles();
    manager.SetAmbience(3);
    manager.PauseAmbience();
    EXPECT_FALSE(manager.ambience->IsPlaying());
    Preferences.ambienceVolume = 255;
    manager.UpdateAmbience(); // nothing while paused
    // 160 is the value SetAmbience applied from the defaults. The 255 set during the pause is not
    // taken by this update.
    EXPECT_EQ(manager.ambienceVolumeApplied, 160);
    manager.ResumeAmbience();
    EXPECT_TRUE(manager.ambience->IsPlaying());
    // Resuming clears the paused flag as well as restarting playback.
    EXPECT_EQ(manager.ambiencePaused, 0);
}

} // namespace
