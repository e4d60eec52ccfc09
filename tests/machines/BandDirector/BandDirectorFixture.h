#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "machines/BandDirector/BandDirector.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

// The machine with the engine's fields the tests read and drive.
class TestBandDirector : public BandDirectorSlotGameClass {
  public:
    using BandDirectorSlotGameClass::BandDirectorSlotGameClass;

    using BandDirectorSlotGameClass::CurrentSessionBlock;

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
    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        bonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
};

// The engine's test platform with the null sound output, so samples play and end on the clock.
class BandDirectorTest : public EngineTest {
  protected:
    BandDirectorTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        previousSpinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    ~BandDirectorTest() override {
        FiveReelSlotGameClass::SetSpinTimeOutput(previousSpinTimeOutput);
        ShutdownSoundSystem();
    }

  public:
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }
    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/BandDirector/" + name, SoundFixtures::SteadyWav(seconds));
    }
    void WriteFile(const std::string& path, double seconds) {
        root.WriteFile(path, SoundFixtures::SteadyWav(seconds));
    }

  protected:
    FiveReelSlotGameClass::SpinTimeOutput previousSpinTimeOutput = nullptr;
};
