#pragma once
#include <algorithm>
#include <cstdint>

#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it.
class TestZezurOzedEdedeverid : public DrivenMachine<ZezurOzedEdedeveridSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using ZezurOzedEdedeveridSlotGameClass::StripPositionOverlay;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        scatterPaid = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, the strips of a mode and the money box closed: ready to spin.
    void Ready(uint8_t mode = 0, int32_t lines = 20, int32_t bet = 1) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = 100000;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class ZezurOzedEdedeveridTest : public MachineTest {
  protected:
    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestZezurOzedEdedeverid& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
