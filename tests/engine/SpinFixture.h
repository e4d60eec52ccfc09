#pragma once
#include <utility>
#include <vector>

#include "tests/engine/EngineFixture.h"
#include "tests/engine/SpinTestMachine.h"

// A challenge tracker that records what the machines report.
class RecordingTracker : public StepsOnlyTracker {
  public:
    void ReportEvent(ChallengeEventKind kind, int64_t amount) override {
        reports.emplace_back(static_cast<int32_t>(kind), amount);
    }
    void CheckProgress() override { reports.emplace_back(-1, 0); }

    std::vector<std::pair<int32_t, int64_t>> reports; // (kind, amount); (-1, 0) for a progress check
};

// The engine's fixture with a challenge tracker that records the machines' reports, and the spin time
// line kept off the test output.
class SpinTest : public EngineTest {
  protected:
    SpinTest() {
        delete manager->challengeTracker;
        tracker = new RecordingTracker;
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

    RecordingTracker* tracker = nullptr;
    FiveReelSlotGameClass::SpinTimeOutput previousOutput = nullptr;
};
