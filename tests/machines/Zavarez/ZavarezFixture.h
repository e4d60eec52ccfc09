#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/Zavarez/Zavarez.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it.
class TestZavarez : public DrivenMachine<ZavarezSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using ZavarezSlotGameClass::CurrentSessionBlock;
    using ZavarezSlotGameClass::LineCellSymbol;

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
        freeSpinsTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }
    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t meter = 1000, int32_t lines = 9, int32_t bet = 1, uint8_t mode = 0) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
    // The reels at rest on these stops: the window and the strip positions its cells show.
    void RestOn(const std::array<int32_t, ReelCount>& stops) {
        int32_t plain[ReelCount];
        std::copy(stops.begin(), stops.end(), plain);
        ShowStops(plain);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
    }
    // Every load step, as the game runs them one a frame; files that are not there load empty.
    void LoadAll() {
        loadProgress = 0;
        for (int step = 0; step < 40 && loadProgress < 100; ++step)
            LoadGraphics();
    }
    // The centre of a hot spot.
    static Point Centre(const HitRect& area) { return {area.x + area.width / 2, area.y + area.height / 2}; }
};

class ZavarezTest : public MachineTest {
  protected:
    // A sound of the machine's folder (a sub-folder path with forward slashes), long enough to play
    // through a test.
    void WriteMachineSound(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ZazuzarAderi/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestZavarez& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
