#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestRockAndRollDiner : public DrivenMachine<RockAndRollDinerSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using RockAndRollDinerSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        freeSpinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }

    // With autoPick set, the pick plays itself: a sleeve at random, then the click to begin.
    bool autoPick = false;
    std::minstd_rand picker{7};
    void UpdateBonusGame() override {
        RockAndRollDinerSlotGameClass::UpdateBonusGame();
        if (!autoPick || inGameBonusTriggered) return;
        if (spinState == PickWaiting) {
            const HitRect& rect = sleeveRects[picker() % RockAndRollDiner::SleeveCount];
            HandleBonusGameClick(rect.x + rect.width / 2, rect.y + rect.height / 2);
        } else if (spinState == PickClickToBegin) {
            HandleBonusGameClick(400, 300);
        }
    }
};

// The machine kit's fixture with what this machine's tests share.
class RockAndRollDinerTest : public MachineTest {
  public:
    RockAndRollDinerTest() { WriteMachineSounds(1.0); }

    // A sound of the machine's folder (a name as the machine writes it, below that folder).
    void WriteMachineSound(std::string name, double seconds) {
        std::replace(name.begin(), name.end(), '\\', '/');
        root.WriteFile("Sounds/SlotGames/RockAndRollDiner/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens while loading, so that each of them plays for `seconds`.
    void WriteMachineSounds(double seconds = 2.0) {
        using namespace RockAndRollDiner;
        for (const char* name : SoundFiles)
            WriteMachineSound(name, seconds);
        for (const char* name : {"RRDReelStop1.mp3", "RRDLeverPull.mp3", "RRDStoryboard.mp3", "RRDBonus.mp3",
                                 "RRDWild.mp3", "RRDCounterLoop.wav", "RRDStinger.wav", PickMusicFile})
            WriteMachineSound(name, seconds);
        for (int32_t k = 1; k <= ReelCount; ++k)
            WriteMachineSound("RRDBonusTrig" + std::to_string(k) + ".mp3", seconds);
        for (const char* name : FreeSpinSongFiles)
            WriteMachineSound(name, seconds);
    }
    // Advances in frames of `step` ms, updating the bonus screen each frame, until `done` or `limitMs`
    // has passed. Returns the time it took.
    template <typename Done>
    uint32_t RunFrames(TestRockAndRollDiner& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
    static Point SleevePoint(const TestRockAndRollDiner& machine, int32_t sleeve) {
        const HitRect& rect = machine.sleeveRects[sleeve];
        return Point{rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
};
