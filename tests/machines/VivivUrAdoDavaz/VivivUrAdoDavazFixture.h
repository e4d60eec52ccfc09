#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVivivUrAdoDavaz : public DrivenMachine<VivivUrAdoDavazSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using VivivUrAdoDavazSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        countUpBase = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
    // Loads every step of the pictures (the files may be missing).
    void LoadAllGraphics() {
        for (int step = 0; step < 40 && loadProgress < 100; ++step)
            LoadGraphics();
    }
};

class VivivUrAdoDavazTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VivivUrAdoDavaz/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
