#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "machines/GoingOnce/GoingOnce.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and spin hooks in reach.
class TestGoingOnce : public DrivenMachine<GoingOnceSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using GoingOnceSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t lines = 25, int32_t bet = 1, uint8_t mode = 0, int32_t meter = 10000) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
    // The wins of the window the reels show on these stops.
    void EvaluateStops(const int32_t (&stops)[ReelCount]) {
        ShowStops(stops);
        ClearWins();
        EvaluateWins();
    }
};

class GoingOnceTest : public MachineTest {
  protected:
    using M = GoingOnceSlotGameClass;

    void WriteSound(const std::string& name, double seconds) {
        root.WriteFile("Sounds/SlotGames/VudozArer/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    bool RunFrames(TestGoingOnce& machine, const std::function<bool()>& done, uint32_t limitMs,
                   uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }

    // A left click at the point, the pointer moved there first.
    static void ClickAt(TestGoingOnce& machine, int32_t x, int32_t y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
        machine.HandleBonusGameClick(x, y);
    }
    static void ClickIn(TestGoingOnce& machine, const HitRect& area) {
        ClickAt(machine, area.x + area.width / 2, area.y + area.height / 2);
    }
};
