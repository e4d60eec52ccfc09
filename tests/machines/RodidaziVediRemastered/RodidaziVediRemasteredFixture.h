#pragma once
#include <cstdint>
#include <string>

#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestRodidaziVedi : public DrivenMachine<RodidaziVediRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RodidaziVediRemasteredSlotGameClass::CurrentSessionBlock;
};

class RodidaziVediTest : public MachineTest {
  protected:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RodidaziVediRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Moves the clock on and runs one update of the machine's feature.
    void Step(TestRodidaziVedi& machine, uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
};
