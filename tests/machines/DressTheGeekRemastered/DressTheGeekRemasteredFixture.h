#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "media/RandomGenerator.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDressTheGeek : public DrivenMachine<DressTheGeekRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using DressTheGeekRemasteredSlotGameClass::CurrentSessionBlock;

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
};

class DressTheGeekTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/DressTheGeekRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // The shared scripted generator, under the name these tests use.
    static void SeedSoNextDrawsAre(std::initializer_list<std::function<bool(uint32_t)>> wanted) {
        ::SeedSoNextDrawsAre(wanted);
    }
};
