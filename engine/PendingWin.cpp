#include "engine/PendingWin.h"

#include <algorithm>
#include <limits>

#include "engine/FiveReelSlotGameClass.h"

namespace {
bool HasFreeSpinTotal(const FiveReelSlotGameClass& machine) {
    return machine.freeSpinsRunning && machine.freeSpinLineIndex >= 0 &&
           machine.freeSpinLineIndex < LineWinSlots;
}

// The win of the spin on show is the machine's to pay: not while a hand pay shows it (it is on the meter
// already), nor while an in-game bonus is due or running, which may change the window and pay it anew
// (a reel spun again, symbols changed by an act).
bool SpinWinIsOwed(const FiveReelSlotGameClass& machine) {
    return machine.spinState != SpinState::HandPay && !machine.inGameBonusTriggered;
}
} // namespace

int64_t PendingWinCredits(const FiveReelSlotGameClass& machine) {
    int64_t pending = 0;
    if (SpinWinIsOwed(machine)) {
        pending += std::max(machine.spinWin, 0);
        if (machine.freeSpinsRunning) pending += std::max(machine.freeSpinWin, 0);
    }
    if (HasFreeSpinTotal(machine)) pending += std::max(machine.lineWins[machine.freeSpinLineIndex], 0);
    return pending;
}

void SettlePendingWin(FiveReelSlotGameClass& machine) {
    if (SlotGameClass::IsChallengeActive() || machine.meterHoldsChallengeCredits) return;
    int64_t pending = PendingWinCredits(machine);
    if (pending <= 0) return;
    if (SpinWinIsOwed(machine)) {
        machine.spinWin = 0;
        if (machine.freeSpinsRunning) machine.freeSpinWin = 0;
    }
    if (HasFreeSpinTotal(machine)) machine.lineWins[machine.freeSpinLineIndex] = 0;
    constexpr int64_t MeterLimit = std::numeric_limits<int32_t>::max();
    while (pending > 0) {
        // A meter too full for the rest is paid out first.
        if (machine.creditMeter >= MeterLimit) {
            machine.CashOut();
            if (machine.creditMeter >= MeterLimit) return;
        }
        const int64_t moved = std::min(pending, MeterLimit - machine.creditMeter);
        machine.creditMeter += static_cast<int32_t>(moved);
        pending -= moved;
    }
}
