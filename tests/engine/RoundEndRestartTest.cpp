// Slot 58 of the machines that restart their animations when a free-spin round ends.
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

// A machine whose round end is the shared body, counting its restarts.
class RestartingMachine : public TestMachine {
  public:
    using TestMachine::CloseFreeSpinRound;
    void RestartAnimations() override { ++restarts; }
    void OnFreeSpinsEnded() override { CallRestartAnimations(); }
    int restarts = 0;
};

using RoundEndRestart = EngineTest;

TEST_F(RoundEndRestart, CallsTheMachinesOwnRestartOnce) {
    RestartingMachine machine;
    machine.CallRestartAnimations();
    EXPECT_EQ(machine.restarts, 1);
}

TEST_F(RoundEndRestart, TheClosingRoundReachesItThroughItsSlot) {
    RestartingMachine machine;
    machine.SetBet(25, 1);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 0;
    machine.CloseFreeSpinRound();
    EXPECT_EQ(machine.restarts, 1);
    EXPECT_EQ(machine.freeSpinsRunning, 0);
}

} // namespace
