#pragma once
#include <cstdint>
#include <string>

#include "machines/RevovUredud/RevovUredud.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and its frame hooks in reach.
class TestRevovUredud : public DrivenMachine<RevovUredudSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RevovUredudSlotGameClass::CurrentSessionBlock;
    using RevovUredudSlotGameClass::DrawBehindReelsAtRest;
    using RevovUredudSlotGameClass::DrawMetersLayer;
    using RevovUredudSlotGameClass::LineCellSymbol;
};

class RevovUredudTest : public MachineTest {
  public:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RevovUredud/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
