#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "machines/RarorOviv/RarorOviv.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestRarorOviv : public DrivenMachine<RarorOvivSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RarorOvivSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }

    // The board bonus as the engine starts it, on a board of plain value 0 squares but for the given
    // pick squares.
    void StartBoard(int32_t lines, int32_t bet, std::initializer_list<int32_t> pickSquares = {}) {
        SetBet(lines, bet);
        spinState = WaitRoll;
        bonusGameRunning = 1;
        bonusTriggered = 1;
        StartBonusGame();
        std::fill(std::begin(squareValues), std::end(squareValues), 0);
        for (int32_t square : pickSquares)
            squareValues[square] = RarorOviv::PickSquare;
    }

    // The win digits of the flip display as a number.
    int32_t ShownWinDigits() const {
        int32_t value = 0;
        for (int32_t index = 4; index < RarorOviv::FlipDigitCount; ++index)
            value = value * 10 + flipDigits[index].frame / RarorOviv::FlipFramesPerDigit;
        return value;
    }
    int32_t ShownMultiplierDigits() const {
        return flipDigits[0].frame / RarorOviv::FlipFramesPerDigit * 10 +
               flipDigits[1].frame / RarorOviv::FlipFramesPerDigit;
    }
};

// The machine kit's fixture with the machine's own sound files.
class RarorOvivTest : public MachineTest {
  public:
    void WriteMachineSoundFile(const std::string& name, double seconds = 20.0) {
        root.WriteFile("Sounds/SlotGames/RarorOviv/" + name, SoundFixtures::SteadyWav(seconds));
    }
    void WriteBonusSoundFiles() {
        for (const char* name : RarorOviv::BonusSoundFiles)
            WriteMachineSoundFile(std::string("Bonus/") + name, 5.0);
        WriteMachineSoundFile("Bonus/MLBonusMusic.mp3");
    }

  protected:
    // Frames of `stepMs` of the bonus until `done` holds or `limitMs` has passed; answers the time taken.
    uint32_t RunBonus(TestRarorOviv& machine, const std::function<bool()>& done, uint32_t stepMs = 10,
                      uint32_t limitMs = 120000) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(stepMs);
            elapsed += stepMs;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }

    // A click in the roll state, then the die shows `face` (1 to 6) and the peg moves until it arrives.
    void Roll(TestRarorOviv& machine, int32_t face) {
        ASSERT_EQ(machine.spinState, RarorOvivSlotGameClass::WaitRoll);
        ASSERT_TRUE(machine.HandleBonusGameClick(0, 0));
        RunBonus(machine, [&] { return machine.spinState == RarorOvivSlotGameClass::DieShow; });
        ASSERT_EQ(machine.spinState, RarorOvivSlotGameClass::DieShow);
        machine.dieValue = face - 1;
        RunBonus(machine, [&] { return machine.spinState == RarorOvivSlotGameClass::MoveForward; });
        RunBonus(machine, [&] { return machine.spinState != RarorOvivSlotGameClass::MoveForward; });
    }

    // Runs the count and the win display until the bonus waits for the player again.
    void RunToRest(TestRarorOviv& machine) {
        RunBonus(machine, [&] {
            const int32_t state = machine.spinState;
            return state == RarorOvivSlotGameClass::WaitRoll || state == RarorOvivSlotGameClass::WaitPick ||
                   state == RarorOvivSlotGameClass::Finished;
        });
    }
};
