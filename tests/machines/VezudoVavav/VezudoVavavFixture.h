#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "machines/VezudoVavav/VezudoVavav.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVezudoVavav : public DrivenMachine<VezudoVavavSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VezudoVavavSlotGameClass::AdvanceShownLine;
    using VezudoVavavSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        freeSpinsTriggered = 0;
        freeSpinsLeft = 0;
        wildInWin = 0;
        scatterPaid = 0;
        scatterSpinMessages.clear();
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, RealWorld strips and the money box closed: ready to spin.
    void Ready(int32_t meter = 1000, int32_t lines = 20, int32_t bet = 1) {
        balanceMode = 0;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class VezudoVavavTest : public MachineTest {
  public:
    using MachineTest::Frame;

  protected:
    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestVezudoVavav& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
