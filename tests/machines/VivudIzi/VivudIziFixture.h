#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machines/VivudIzi/VivudIzi.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestVivudIzi : public DrivenMachine<VivudIziSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using VivudIziSlotGameClass::ClampedMultiplier;
    using VivudIziSlotGameClass::CurrentSessionBlock;

    // The multiplier of every free spin, as its wins were evaluated.
    std::vector<int32_t> freeSpinMultipliers;

    void EvaluateWins() override {
        if (freeSpinsRunning) freeSpinMultipliers.push_back(freeSpinMultiplier);
        VivudIziSlotGameClass::EvaluateWins();
    }

    // Enters the free spins as the door leaves them: running, free strips, the multiplier given.
    void EnterFreeSpins(int32_t multiplier) {
        freeSpinsRunning = 1;
        freeSpinMultiplier = multiplier;
        InitReelStrips();
    }
};

// The machine kit's fixture with the machine's own sound files.
class VivudIziTest : public MachineTest {
  public:
    void Advance(uint32_t ms) { Frame(ms); }
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VivudIzi/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
