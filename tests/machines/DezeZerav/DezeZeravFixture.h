#pragma once
#include <cstdint>
#include <string>

#include "machines/DezeZerav/DezeZerav.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDezeZerav : public DrivenMachine<DezeZeravSlotGameClass> {
  public:
    using DezeZeravSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;
};

class DezeZeravTest : public MachineTest {
  protected:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Dezezerav/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
