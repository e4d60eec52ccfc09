#pragma once
#include <cstdint>
#include <functional>

#include "tests/machines/VeRiRazov/VeRiRazovFixture.h"

// The features of the machine started as the engine starts them, at a total bet of 45, and stepped on
// the manual clock.
class VeRiRazovBonusTest : public VeRiRazovTest {
  protected:
    static constexpr int32_t TotalBet = 45;

    static void Start(TestVeRiRazov& machine, int32_t kind, int32_t triggerCount) {
        machine.SetBet(9, 5);
        machine.bonusKind = kind;
        machine.featureTriggerCount = triggerCount;
        machine.inGameBonusTriggered = 1;
        machine.spinState = 11;
        machine.StartInGameBonus();
    }
    void Step(TestVeRiRazov& machine, uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // Through the snow to the kind's intro, and the click that leaves it.
    void ToPicks(TestVeRiRazov& machine) {
        Step(machine, 4000);
        machine.HandleBonusGameClick(0, 0);
    }
    // Steps of `ms` until `done`; false when it never came within `limit` steps.
    bool StepUntil(TestVeRiRazov& machine, uint32_t ms, const std::function<bool()>& done,
                   int limit = 20000) {
        for (int step = 0; step < limit; ++step) {
            if (done()) return true;
            Step(machine, ms);
        }
        return done();
    }
    static void ClickCell(TestVeRiRazov& machine, int32_t cell) {
        const HitRect& rect = machine.cellRects[cell];
        machine.HandleBonusGameClick(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
};
