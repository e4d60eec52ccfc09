#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestPizzaPie : public DrivenMachine<PizzaPieRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using PizzaPieRemasteredSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }

    // Opens the bonus as the engine does once the feature delay has passed.
    void OpenBonus() {
        bonusTriggered = 1;
        spinState = SpinState::FeaturePending + 1;
        bonusGameRunning = 1;
        StartBonusGame();
    }
};

class PizzaPieTest : public MachineTest {
  public:
    // A sound file of the machine's folder (a sub-folder may lead the name), long enough to play
    // through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/PizzaPieRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
