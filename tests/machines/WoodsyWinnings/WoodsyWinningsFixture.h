#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZevaduRoridovu : public DrivenMachine<WoodsyWinningsSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using WoodsyWinningsSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // The window of these stops evaluated as the engine's evaluation runs it.
    void EvaluateStops(const int32_t (&stops)[ReelCount]) {
        ClearWins();
        ShowStops(stops);
        EvaluateWins();
    }
};

class ZevaduRoridovuTest : public MachineTest {
  public:
    // A sound file of the machine's folder (or a subfolder), long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/WoodsyWinnings/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
