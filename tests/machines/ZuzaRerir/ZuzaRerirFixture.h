#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZuzaRerir : public DrivenMachine<ZuzaRerirSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using ZuzaRerirSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate; the round's total and the zap's state stay.
    void Evaluate() {
        ClearWinResults(MaxPaylines);
        wildInWin = 0;
        EvaluateWins();
    }

    // Free spins running on their strips, as the engine leaves them after the trigger.
    void EnterFreeSpins(int32_t spinsLeft = 6) {
        freeSpinsRunning = 1;
        freeSpinsLeft = spinsLeft;
        InitReelStrips();
    }

    // The engine's hand-over to the in-game bonus the evaluation set.
    void StartTriggeredBonus() {
        spinState = SpinState::InGameBonus;
        inGameBonusRunning = 1;
        StartInGameBonus();
    }

    // Frames of `ms` each, the spin road updated, until `done` holds or `limit` frames have passed;
    // true when it held.
    template <typename Test, typename Done>
    bool RunUntil(Test& test, Done done, uint32_t ms = 16, int limit = 20000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            test.Frame(ms);
            UpdateSpin();
        }
        return done();
    }

    // The cells (reel x 3 + row) showing a symbol.
    int32_t CountInView(int32_t symbol) const {
        int32_t count = 0;
        for (const auto& reel : reelWindow)
            count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
        return count;
    }
};

class ZuzaRerirTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ZuzaRerir/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // A spin from idle on these stops, run until its wins or its feature are on show.
    void SpinTo(TestZuzaRerir& machine, std::array<int32_t, ReelCount> stops) {
        machine.ClearSpinResults();
        machine.scriptedStops = {stops};
        machine.Spin();
        machine.RunUntil(*this, [&] { return machine.spinState >= SpinState::ShowWins; });
    }

    // The centre of a cell, for clicks.
    static Point CellCentre(const TestZuzaRerir& machine, int32_t cell) {
        return {machine.cellPositions[cell].x + 58, machine.cellPositions[cell].y + 52};
    }
};
