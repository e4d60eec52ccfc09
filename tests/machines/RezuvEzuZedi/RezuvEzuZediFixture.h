#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the bonus tests steer it, with its session block in reach.
class TestRezuvEzuZedi : public DrivenMachine<RezuvEzuZediSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RezuvEzuZediSlotGameClass::CurrentSessionBlock;
};

class RezuvEzuZediTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound of the machine's folder (or a folder under it) lasting `seconds`.
    void WriteSoundFile(const std::string& name, double seconds) {
        root.WriteFile("Sounds/SlotGames/RezuvEzuZedi/" + name, SoundFixtures::SteadyWav(seconds));
    }
};

// A machine at 9 lines of 1 whose bonus games the tests start and click through.
class RezuvEzuZediBonusTest : public RezuvEzuZediTest {
  protected:
    void SetUp() override {
        RezuvEzuZediTest::SetUp();
        machine = std::make_unique<TestRezuvEzuZedi>(nullptr, 0);
        machine->SetBet(9, 1);
    }
    void TearDown() override {
        machine.reset();
        RezuvEzuZediTest::TearDown();
    }

    // A bonus game as the engine starts it after its trigger (choice 1 the survey, 0 Fast Cash).
    void StartBonus(int32_t choice) {
        machine->bonusTriggered = 1;
        machine->bonusChoice = choice;
        machine->bonusGameRunning = 1;
        machine->spinState = SpinState::BonusGame;
        machine->StartBonusGame();
    }
    void Click(int32_t x, int32_t y) { machine->HandleBonusGameClick(x, y); }
    // One frame of the running game, drawn as the screen draws it.
    void Step(uint32_t ms = 10) {
        Frame(ms);
        machine->UpdateBonusGame();
        machine->DrawBonusGame();
    }

    std::unique_ptr<TestRezuvEzuZedi> machine;
};
