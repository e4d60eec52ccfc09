#pragma once
#include <utility>
#include <vector>

#include "tests/engine/SpinTestMachine.h"
#include "tests/support/EngineFixture.h"

// The engine's fixture with a challenge tracker that records the machines' reports, and the spin time
// line kept off the test output.
class SpinTest : public EngineTest {
  protected:
    SpinTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
        previousOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    ~SpinTest() override { FiveReelSlotGameClass::SetSpinTimeOutput(previousOutput); }

    // Credits on the meter, a bet, and the money box closed: ready to spin.
    static void Ready(SpinMachine& machine, int32_t meter = 1000, int32_t lines = 25, int32_t bet = 1) {
        machine.creditMeter = meter;
        machine.SetBet(lines, bet);
        machine.moneyEntryOpen = 0;
    }
    // Frames until the reels have stopped and the spin has ended (wins shown or a feature pending).
    static bool RunSpin(SpinMachine& machine, uint32_t stepMs = 3) {
        return machine.RunUntil(
            [&machine] {
                return machine.spinState == SpinState::ShowWins ||
                       machine.spinState == SpinState::FeaturePending;
            },
            stepMs);
    }

    ChallengeReportTracker* tracker = nullptr;
    FiveReelSlotGameClass::SpinTimeOutput previousOutput = nullptr;
};
