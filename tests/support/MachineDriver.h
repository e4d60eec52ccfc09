#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/EngineFixture.h"

// Any machine with what a test steers it by: the stops of the next spins, the bet, and the window the
// reels show.
template <typename Machine> class DrivenMachine : public Machine {
  public:
    using Machine::Machine;

    // Stops the next spins take, front first; the machine's own choice once they are used up.
    std::vector<std::array<int32_t, ReelCount>> scriptedStops;

    void ChooseReelStops() override {
        if (scriptedStops.empty()) {
            Machine::ChooseReelStops();
            return;
        }
        std::copy(scriptedStops.front().begin(), scriptedStops.front().end(), this->stopTargets);
        scriptedStops.erase(scriptedStops.begin());
    }

    // Plays lines x bet, as the dashboard would have set them.
    void SetBet(int32_t lines, int32_t bet) {
        this->linesPlayed = lines;
        this->betPerLine = bet;
        this->totalBet = lines * bet;
    }
    // Sets the five columns of the window, each top to bottom.
    void SetWindow(const int32_t (&columns)[ReelCount][RowCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                this->reelWindow[reel][row] = columns[reel][row];
    }
    // The window the reels show at rest on these stop targets: each bottom row on its target.
    void ShowStops(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                this->reelWindow[reel][row] =
                    this->reelStrips[reel][(stops[reel] - 2 + row + StripLength) % StripLength];
    }
};

// The engine's fixture for a whole machine: the null sound device, so samples play and end on the
// manual clock, and the spin-time lines kept off the test output.
class MachineTest : public EngineTest {
  protected:
    MachineTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        // Hundreds of spins: their time lines would only fill the test's output.
        previousSpinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    ~MachineTest() override {
        FiveReelSlotGameClass::SetSpinTimeOutput(previousSpinTimeOutput);
        ShutdownSoundSystem();
    }

    // Moves the manual clock on and lets the sample fades follow it.
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }

    FiveReelSlotGameClass::SpinTimeOutput previousSpinTimeOutput = nullptr;
};
