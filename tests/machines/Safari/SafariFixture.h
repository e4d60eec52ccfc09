#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/Safari/Safari.h"
#include "platform/Clock.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestSafari : public DrivenMachine<SafariSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using SafariSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }

    // The grass board started as the engine starts it, at `lines` x `bet`.
    void StartBoard(int32_t lines, int32_t bet) {
        SetBet(lines, bet);
        inGameBonusTriggered = 1;
        inGameBonusRunning = 1;
        spinState = SpinState::InGameBonus;
        StartInGameBonus();
    }

    // The jungle hunt started as the engine starts it.
    void StartHunt(int32_t lines, int32_t bet) {
        SetBet(lines, bet);
        bonusTriggered = 1;
        bonusGameRunning = 1;
        spinState = SpinState::BonusGame;
        BeginBonusGame();
        StartBonusGame();
    }

    // The middle of a board cell (column x 3 + row).
    Point CellCentre(int32_t column, int32_t row) const {
        const Point at = cellPositions[CellOf(column, row)];
        return Point{at.x + 58, at.y + 52};
    }
};

// The machine kit's fixture with the machine's sound files: a sample made of a steady tone that lasts
// `ms`, under each name the features play.
class SafariTest : public MachineTest {
  protected:
    void WriteSound(const std::string& name, double seconds = 0.5) {
        root.WriteFile("Sounds/SlotGames/Diridi/" + name, SoundFixtures::SteadyWav(seconds));
    }
    void WriteBoardSounds() {
        for (const char* name : Safari::BoardSoundFiles) {
            std::string path(name);
            std::replace(path.begin(), path.end(), '\\', '/');
            WriteSound(path);
        }
        for (int k = 1; k <= 10; ++k)
            WriteSound("SInGameBonus/SDrumLoop" + std::to_string(k) + ".wav", 2.0);
        WriteSound("SBonus/SJungleSounds.mp3", 5.0);
    }
    void WriteHuntSounds(double callSeconds = 0.5) {
        for (int k = 1; k <= 7; ++k)
            WriteSound("SBonus/SHunting" + std::to_string(k) + ".mp3", callSeconds);
        for (const char* name : {"SBonus/SBonusMusic.mp3", "SBonus/SJungleSounds.mp3", "SBonus/SFireGun.mp3",
                                 "SBonus/STigerHit.mp3"})
            WriteSound(name, 2.0);
    }

    // Frames of `step` ms, each drawn (which updates the machine), until `done` or `limitMs`.
    template <typename Done>
    uint32_t RunFrames(TestSafari& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.Draw(0);
        }
        return elapsed;
    }
};
