#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivir.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestRariZo : public DrivenMachine<RariZoRezeruzAdurovivirSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using RariZoRezeruzAdurovivirSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        ClearWinResults(MaxPaylines);
        spinWin = 0;
        freeSpinWin = 0;
        bonusTriggered = 0;
        EvaluateWins();
    }
};

class RariZoTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RariZoRezeruzAdurovivir/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
