#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machines/VivudIzi/VivudIzi.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDevice.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

// The machine with the fields and steps the tests read and drive.
class TestVivudIzi : public VivudIziSlotGameClass {
  public:
    using VivudIziSlotGameClass::VivudIziSlotGameClass;

    using VivudIziSlotGameClass::ClampedMultiplier;
    using VivudIziSlotGameClass::CurrentSessionBlock;

    // Stops the next spins take, front first; random stops once they are used up.
    std::vector<std::array<int32_t, ReelCount>> scriptedStops;
    // The multiplier of every free spin, as its wins were evaluated.
    std::vector<int32_t> freeSpinMultipliers;

    void ChooseReelStops() override {
        if (scriptedStops.empty()) {
            VivudIziSlotGameClass::ChooseReelStops();
            return;
        }
        std::copy(scriptedStops.front().begin(), scriptedStops.front().end(), stopTargets);
        scriptedStops.erase(scriptedStops.begin());
    }
    void EvaluateWins() override {
        if (freeSpinsRunning) freeSpinMultipliers.push_back(freeSpinMultiplier);
        VivudIziSlotGameClass::EvaluateWins();
    }

    void SetBet(int32_t lines, int32_t bet) {
        linesPlayed = lines;
        betPerLine = bet;
        totalBet = lines * bet;
    }
    // The window the reels show at rest on these stop targets: each bottom row on its target.
    void ShowStops(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                reelWindow[reel][row] = reelStrips[reel][(stops[reel] - 2 + row + StripLength) % StripLength];
    }
    void SetWindow(const int32_t (&columns)[ReelCount][RowCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                reelWindow[reel][row] = columns[reel][row];
    }
    // Enters the free spins as the door leaves them: running, free strips, the multiplier given.
    void EnterFreeSpins(int32_t multiplier) {
        freeSpinsRunning = 1;
        freeSpinMultiplier = multiplier;
        InitReelStrips();
    }
};

// An opaque picture of one colour, drawn like a loaded one (clipped to the screen).
inline ZandorSurface* SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {b, g, r});
    auto* surface = new ZandorSurface();
    surface->CreateFromPixels(width, height, false, 3, pixels.data());
    return surface;
}

// The engine's test platform with the null sound output, so samples play and end on the clock.
class VivudIziTest : public EngineTest {
  public:
    void Advance(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VivudIzi/" + name, SoundFixtures::SteadyWav(seconds));
    }

  protected:
    VivudIziTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        // Hundreds of spins: their time lines would only fill the test's output.
        previousSpinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    ~VivudIziTest() override {
        FiveReelSlotGameClass::SetSpinTimeOutput(previousSpinTimeOutput);
        ShutdownSoundSystem();
    }

    FiveReelSlotGameClass::SpinTimeOutput previousSpinTimeOutput = nullptr;

    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }
};
