#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVurazuriVidova : public DrivenMachine<VurazuriVidovaSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VurazuriVidovaSlotGameClass::AddToWin;
    using VurazuriVidovaSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        freeSpinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
        EvaluateWins();
    }
    // A point inside a bar's x range, at any height.
    static Point BarPoint(int32_t bar, int32_t y = 300) {
        return {static_cast<int32_t>((VurazuriVidova::BarLeft[bar] + VurazuriVidova::BarRight[bar]) / 2), y};
    }
    Point CellCentre(int32_t reel, int32_t row) const {
        const Point cell = cellPositions[reel * RowCount + row];
        return {cell.x + 58, cell.y + 52};
    }
    // The note game as the engine hands it over after the feature pause.
    void EnterNoteGame() {
        bonusTriggered = 1;
        spinState = SpinState::BonusGame;
        bonusGameRunning = 1;
        StartBonusGame();
    }
    // The scatter pick as the engine hands it over after the feature pause.
    void EnterScatterPick() {
        inGameBonusTriggered = 1;
        spinState = SpinState::InGameBonus;
        inGameBonusRunning = 1;
        StartInGameBonus();
    }
};

class VurazuriVidovaTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VurazuriVidova/" + name, SoundFixtures::SteadyWav(seconds));
    }
    static void MoveMouse(Point at) {
        GetInputRecord().mouseX = at.x;
        GetInputRecord().mouseY = at.y;
    }
    // Frames of `step` ms through the engine's update for `ms`, or until `done` holds; the ms that passed.
    uint32_t Run(TestVurazuriVidova& machine, uint32_t ms, const std::function<bool()>& done = nullptr,
                 uint32_t step = 10) {
        uint32_t passed = 0;
        while (passed < ms && !(done && done())) {
            Frame(step);
            passed += step;
            machine.UpdateSpin();
        }
        return passed;
    }
    uint32_t RunUntilState(TestVurazuriVidova& machine, int32_t state, uint32_t ms = 20000) {
        return Run(machine, ms, [&] { return machine.spinState == state; });
    }
};
