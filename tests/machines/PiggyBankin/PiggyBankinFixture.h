#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "machines/PiggyBankin/PiggyBankin.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it, with its session block and reel pictures in reach.
class TestPiggyBankin : public DrivenMachine<PiggyBankinSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using PiggyBankinSlotGameClass::CurrentSessionBlock;
    using PiggyBankinSlotGameClass::ReelCellPicture;
    using PiggyBankinSlotGameClass::ReelSymbolPicture;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    int32_t MarkedCells() const {
        int32_t marked = 0;
        for (const auto& reel : winCells)
            marked += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), 1));
        return marked;
    }
};

using PiggyBankinTest = MachineTest;
