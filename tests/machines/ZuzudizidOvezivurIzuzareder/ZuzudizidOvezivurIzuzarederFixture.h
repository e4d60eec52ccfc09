#pragma once
#include <cstdint>
#include <string>

#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZuzudizid : public DrivenMachine<ZuzudizidOvezivurIzuzarederSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using ZuzudizidOvezivurIzuzarederSlotGameClass::CurrentSessionBlock;
};

class ZuzudizidTest : public MachineTest {
  protected:
    // A sound file of the machine's sound folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ZuzudizidOvezivurIzuzareder/" + name,
                       SoundFixtures::SteadyWav(seconds));
    }
};
