#pragma once
#include <gtest/gtest.h>

#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

// A game root with sound files, the manual clock and the null sound output with its voice pool.
class SoundTest : public testing::Test {
  protected:
    SoundTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
    }
    ~SoundTest() override { ShutdownSoundSystem(); }

    // Moves the clock on and runs one frame's sound work, as the main loop does.
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }

    static Mixer& Output() { return *AudioDevice::GetMixer(); }

    TempGameRoot root;
    HeadlessPlatform platform;
};
