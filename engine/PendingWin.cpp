#include "engine/PendingWin.h"

#include <algorithm>
#include <limits>

#include "engine/FiveReelSlotGameClass.h"

int64_t PendingWinOwed(const FiveReelSlotGameClass& machine) {
    if (SlotGameClass::IsChallengeActive() || machine.meterHoldsChallengeCredits || machine.pendingWinSettled)
        return 0;
    const auto credits = [](int64_t field) { return std::max<int64_t>(field, 0); };
    int64_t owed = credits(machine.UnpaidFeatureWinnings());
    // The win of the spin on show is the machine's to pay: not while a hand pay shows it (it is on the
    // meter already), nor while an in-game bonus is due or running, which may change the window and pay
    // it anew (a reel spun again, symbols changed by an act).
    if (machine.spinState != SpinState::HandPay && !machine.inGameBonusTriggered)
        owed += SpinWinOnShow(machine);
    // A free-spin round owes its total so far and the triggering spin's win it pays again as it closes.
    if (machine.freeSpinsRunning) {
        owed += credits(machine.freeSpinBaseWin);
        if (machine.freeSpinLineIndex >= 0 && machine.freeSpinLineIndex < LineWinSlots)
            owed += credits(machine.lineWins[machine.freeSpinLineIndex]);
    }
    return owed;
}

int64_t SpinWinOnShow(const FiveReelSlotGameClass& machine) {
    const int64_t spinWin = std::max(machine.spinWin, 0);
    return machine.freeSpinsRunning ? spinWin + std::max(machine.freeSpinWin, 0) : spinWin;
}

void SettlePendingWin(FiveReelSlotGameClass& machine) {
    int64_t pending = PendingWinOwed(machine);
    machine.pendingWinSettled = 1;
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
