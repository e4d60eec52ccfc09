#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/RivIduvu/RivIduvu.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and line reading in reach.
class TestRivIduvu : public DrivenMachine<RivIduvuSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RivIduvuSlotGameClass::CurrentSessionBlock;
    using RivIduvuSlotGameClass::LineCellSymbol;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        lastWin = 0;
        inGameBonusTriggered = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Free spins with the prisoner standing on a cell (reel -1 for none).
    void StandPrisoner(int32_t reel, int32_t row, int32_t multiplier = 2) {
        freeSpinsRunning = 1;
        prisonerInPlace = 1;
        prisonerReel = reel;
        prisonerRow = row;
        prisonerMultiplier = multiplier;
    }
    int32_t LitCells() const {
        int32_t lit = 0;
        for (const auto& reel : winCells)
            lit += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), 1));
        return lit;
    }
};

class RivIduvuTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RivIduvu/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
