#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/DidevUva/DidevUva.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestDidevUva : public DrivenMachine<DidevUvaSlotGameClass> {
  public:
    using DidevUvaSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        freeSpinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

class DidevUvaTest : public MachineTest {
  protected:
    // Sound files the tests listen to, each two seconds long.
    void WriteSounds(std::initializer_list<const char*> names) {
        for (const char* name : names)
            root.WriteFile(std::string("Sounds/SlotGames/DidevUva/") + name, SoundFixtures::SteadyWav(2.0));
    }

    // Frames of 16 ms with the bonus updated each frame, until `done` or `limitMs`.
    template <typename Done> void RunBonus(TestDidevUva& machine, Done done, uint32_t limitMs = 20000) {
        for (uint32_t elapsed = 0; !done() && elapsed < limitMs; elapsed += 16) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }
};
