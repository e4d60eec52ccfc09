#pragma once
#include <cstdint>
#include <string>

#include "machines/Halloween/Halloween.h"
#include "media/Utilities.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and win step in reach.
class TestHalloween : public DrivenMachine<HalloweenSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using HalloweenSlotGameClass::CurrentSessionBlock;
};

class HalloweenTest : public MachineTest {
  protected:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Ravazizad/" + name, SoundFixtures::SteadyWav(seconds));
    }
    static void MoveMouse(int32_t x, int32_t y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
    }
};
