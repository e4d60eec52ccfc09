#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machines/DezeZerav/DezeZerav.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

// The machine with the engine's fields and steps the tests read and drive.
class TestDezeZerav : public DezeZeravSlotGameClass {
  public:
    using DezeZeravSlotGameClass::DezeZeravSlotGameClass;

    using DezeZeravSlotGameClass::CurrentSessionBlock;

    // Stops the next spins take, front first; the machine's own choice once they are used up.
    std::vector<std::array<int32_t, ReelCount>> scriptedStops;

    void ChooseReelStops() override {
        if (scriptedStops.empty()) {
            DezeZeravSlotGameClass::ChooseReelStops();
            return;
        }
        std::copy(scriptedStops.front().begin(), scriptedStops.front().end(), stopTargets);
        scriptedStops.erase(scriptedStops.begin());
    }

    void SetBet(int32_t lines, int32_t bet) {
        linesPlayed = lines;
        betPerLine = bet;
        totalBet = lines * bet;
    }
    // The window the reels show at rest on these stop targets: each bottom row on its target.
    void ShowStops(const std::array<int32_t, ReelCount>& stops) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                reelWindow[reel][row] = reelStrips[reel][(stops[reel] - 2 + row + StripLength) % StripLength];
    }
    void SetWindow(const int32_t (&columns)[ReelCount][RowCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                reelWindow[reel][row] = columns[reel][row];
    }
};

// The engine's test platform with the null sound output, so samples play and end on the clock.
class DezeZeravTest : public EngineTest {
  protected:
    DezeZeravTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        // Many spins: their time lines would only fill the test's output.
        previousSpinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    ~DezeZeravTest() override {
        FiveReelSlotGameClass::SetSpinTimeOutput(previousSpinTimeOutput);
        ShutdownSoundSystem();
    }

    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Dezezerav/" + name, SoundFixtures::SteadyWav(seconds));
    }
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }

    FiveReelSlotGameClass::SpinTimeOutput previousSpinTimeOutput = nullptr;
};
