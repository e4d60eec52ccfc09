#include "engine/PendingWin.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/FiveReelSlotGameClass.h"

namespace {
// The credits kept in `field`, taken from it.
int64_t Take(int32_t& field) {
    const int64_t credits = std::max(field, 0);
    field = 0;
    return credits;
}
} // namespace

void SettlePendingWin(FiveReelSlotGameClass& machine) {
    if (SlotGameClass::IsChallengeActive() || machine.meterHoldsChallengeCredits) return;
    int64_t pending = 0;
    // The win of the spin on show is the machine's to pay: not while a hand pay shows it (it is on the
    // meter already), nor while an in-game bonus is due or running, which may change the window and pay
    // it anew (a reel spun again, symbols changed by an act).
    if (machine.spinState != SpinState::HandPay && !machine.inGameBonusTriggered) {
        pending += Take(machine.spinWin);
        if (machine.freeSpinsRunning) pending += Take(machine.freeSpinWin);
    }
    if (machine.freeSpinsRunning && machine.freeSpinLineIndex >= 0 &&
        machine.freeSpinLineIndex < LineWinSlots)
        pending += Take(machine.lineWins[machine.freeSpinLineIndex]);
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
