#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "machines/VeRiRazov/VeRiRazov.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVeRiRazov : public DrivenMachine<VeRiRazovSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VeRiRazovSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

class VeRiRazovTest : public MachineTest {
  protected:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VeRiRazov/" + name, SoundFixtures::SteadyWav(seconds));
    }
    static void MoveMouse(int32_t x, int32_t y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
    }
};
