#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "machines/TokyoLights/TokyoLights.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it.
class TestTokyoLights : public DrivenMachine<TokyoLightsSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using TokyoLightsSlotGameClass::CurrentSessionBlock;

    // What each reel stop left behind: the anticipation count after the stop, and the wait drawn before
    // the next reel may stop.
    std::vector<int32_t> anticipationAfterStop;
    std::vector<int32_t> reelWaits;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override {
        TokyoLightsSlotGameClass::PlayAnticipationSound(reel, symbols);
        anticipationAfterStop.push_back(anticipationCount);
    }
    void DrawNextReelDelay() override {
        TokyoLightsSlotGameClass::DrawNextReelDelay();
        reelWaits.push_back(reelMotion.reelArmDelay);
    }

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        freeSpinsTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t meter = 1000, int32_t lines = 20, int32_t bet = 1, uint8_t mode = 0) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
    // The reels at rest on these stops: the window and the strip positions behind it.
    void StopAt(const int32_t (&stops)[ReelCount]) {
        ShowStops(stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
    }
    // Shows the stops of a strip set and evaluates the window as the engine does at the end of a spin.
    void EvaluateStops(uint8_t dreamWorld, bool freeSpins, const int32_t (&stops)[ReelCount]) {
        balanceMode = dreamWorld;
        freeSpinsRunning = freeSpins ? 1 : 0;
        InitReelStrips();
        StopAt(stops);
        ClearWins();
        freeSpinMultiplier = 1;
        EvaluateWins();
    }
};

// Frames on the manual clock, each drawn as the game manager would: the update and drawing, then the
// overlay.
class TokyoLightsTest : public MachineTest {
  protected:
    // A sound file of the machine's folder (a name relative to it), long enough to play through a test.
    void WriteMachineSound(const std::string& name, double seconds = 20.0) {
        std::string path = "Sounds/SlotGames/TokyoLights/" + name;
        std::replace(path.begin(), path.end(), '\\', '/');
        root.WriteFile(path, SoundFixtures::SteadyWav(seconds));
    }
    void Step(TestTokyoLights& machine, uint32_t ms, uint32_t frameMs = 16) {
        while (ms > 0) {
            const uint32_t frame = std::min(ms, frameMs);
            Frame(frame);
            machine.Draw(0);
            machine.DrawOverlay();
            ms -= frame;
        }
    }
    // Frames of 16 ms until `done` (at most limitMs): the time it took, or limitMs + 1 when it never came.
    template <typename Done>
    uint32_t StepUntil(TestTokyoLights& machine, Done done, uint32_t limitMs = 120000) {
        uint32_t elapsed = 0;
        while (!done()) {
            if (elapsed > limitMs) return limitMs + 1;
            Frame(16);
            machine.Draw(0);
            machine.DrawOverlay();
            elapsed += 16;
        }
        return elapsed;
    }
};
