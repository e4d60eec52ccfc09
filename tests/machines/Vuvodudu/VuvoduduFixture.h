#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "machines/Vuvodudu/Vuvodudu.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it.
class TestVuvodudu : public DrivenMachine<VuvoduduSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        freeSpinWin = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    void Evaluate() {
        ClearWins();
        EvaluateWins();
    }
    // The reels at rest with each bottom row on its stop.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        ShowStops(stops);
    }
    // No signs anywhere, then a sign of `miles` on a reel's stop.
    void ClearSigns() {
        for (auto& reel : mileMarked)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    void PutSign(int32_t reel, int32_t stop, int32_t miles) {
        mileMarked[reel][stop] = 1;
        mileValue[reel][stop] = miles - 1;
    }
    // The window at rest on stops 5 (no scatter) with signs worth `miles` in all, ten a cell at most.
    void SignsWorth(int32_t miles) {
        RestOn({5, 5, 5, 5, 5});
        ClearSigns();
        for (int32_t cell = 0; cell < ReelCount * RowCount && miles > 0; ++cell) {
            const int32_t sign = std::min(miles, 10);
            PutSign(cell / RowCount, 3 + cell % RowCount, sign);
            miles -= sign;
        }
    }
    // The in-game bonus of `kind` handed over by the engine, as after the feature delay.
    void StartBonus(int32_t kind) {
        inGameBonusTriggered = 1;
        inGameBonusKind = kind;
        spinState = SpinState::InGameBonus;
        inGameBonusRunning = 1;
        StartInGameBonus();
    }
    // The centre of a window cell.
    Point CellCentre(int32_t reel, int32_t row) const {
        const Point cell = cellPositions[reel * RowCount + row];
        return Point{cell.x + 58, cell.y + 52};
    }
};

class VuvoduduTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Vuvodudu/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
