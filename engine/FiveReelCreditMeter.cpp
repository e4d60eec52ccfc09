/*
 * Lets the player type a dollar amount into the insert-money box, turns it into credits at the
 * current denomination, and moves it from the chosen balance onto the credit meter. It also
 * handles stepping through the denominations and switching between the two balances.
 * OpenMoneyEntry clears the typed digits and sets moneyEntryOpen. The key and click handlers act
 * only while that flag is set, and ConfirmMoneyEntry clears it once money goes in. Changing the
 * denomination or the balance mode cashes the meter out first, so credits never carry over to a
 * new value or balance. balanceMode picks the balance throughout: nonzero reads the dream-world
 * balance, zero the real-world one.
 */
#include <algorithm>
#include <cstdio>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

// Credit values in cents, walked by index in StepDenomination: 25 means one credit is worth 25
// cents, as ConfirmMoneyEntry's dollars * 100 / denomination shows.
const int32_t DenominationTable[DenominationCount] = {5, 10, 25, 50, 100, 500, 2500, 10000};

namespace {
constexpr int Backspace = 8;
constexpr int Enter = 13;

} // namespace

int64_t FiveReelSlotGameClass::CurrentBalance() {
    return balanceMode ? GetDreamWorldBalance() : GetRealWorldBalance();
}

// A challenge keeps the box shut; otherwise earlier typed text is dropped, so each opening starts
// empty.
void FiveReelSlotGameClass::OpenMoneyEntry() {
    if (IsChallengeActive()) return;
    moneyEntry.Clear();
    moneyEntryOpen = 1;
}

// Returns true only for a key the open box used (a digit, backspace or Enter); any other key
// returns false, so the caller may handle it.
bool FiveReelSlotGameClass::HandleMoneyEntryChar(int character) {
    if (!moneyEntryOpen) return false;
    if (character >= '0' && character <= '9') {
        moneyEntry.TypeDigit(static_cast<char>(character), CurrentBalance());
        return true;
    }
    if (character == Backspace) {
        moneyEntry.EraseLastDigit();
        return true;
    }
    if (character == Enter) {
        ConfirmMoneyEntry();
        return true;
    }
    return false;
}

void FiveReelSlotGameClass::ConfirmMoneyEntry() {
    if (!moneyEntryOpen) return;
    // Enter on an empty box only closes it, with nothing inserted.
    if (moneyEntry.IsEmpty()) {
        moneyEntryOpen = 0;
        return;
    }
    const int64_t dollars = moneyEntry.Dollars();
    // A zero amount, an amount above the balance (dollars * 100 compared in cents) or an unset
    // denomination inserts nothing and leaves the box open.
    if (dollars == 0 || dollars * 100 > CurrentBalance() || denomination <= 0) return;
    // Whole credits only, truncated: $7 at 25 cents gives 700 / 25 = 28 credits, and at 500 cents
    // gives 700 / 500 = 1.
    int64_t credits = dollars * 100 / denomination;
    // Capped by the room left on the meter: if MaxInsertedCredits were 1000 with 980 on the meter,
    // at most 20 go in; a meter at or above the cap allows 0.
    credits = std::min(credits, int64_t{std::max(0, MaxInsertedCredits - creditMeter)});
    // When nothing could be inserted the box stays open for another amount, and no coin drops.
    if (!InsertMoney(credits, denomination, balanceMode != 0)) return;
    moneyEntryOpen = 0;
    PlayCoinInSound();
}

// Every click is swallowed while the box is open, even one on no button. Each balance button
// switches only to the mode it stands for; insert-money and either money area confirm the amount.
bool FiveReelSlotGameClass::HandleMoneyEntryClick(int32_t x, int32_t y) {
    if (!moneyEntryOpen) return false;
    if (PointInRect(x, y, dashboardLayout.dreamWorldButtonArea) && balanceMode == 0) {
        SwitchBalanceMode(1);
    } else if (PointInRect(x, y, dashboardLayout.realWorldButtonArea) && balanceMode != 0) {
        SwitchBalanceMode(0);
    } else if (PointInRect(x, y, dashboardLayout.insertMoneyButtonArea) ||
               PointInRect(x, y, dashboardLayout.moneyAreas[0]) ||
               PointInRect(x, y, dashboardLayout.moneyAreas[1])) {
        ConfirmMoneyEntry();
    }
    return true;
}

// Refused during a spin, on the pay table or in a challenge; step is +1 or -1, and the result says
// whether the denomination changed.
bool FiveReelSlotGameClass::StepDenomination(int32_t step) {
    if (spinState != SpinState::Idle || IsPayTableShown() || IsChallengeActive()) return false;
    // Credits keep their value in cents: the meter goes back to the balance before the value changes.
    CashOut();
    // Wraps both ways: from index 0 a step of -1 gives (-1 % N + N) % N = N - 1, the last entry;
    // the added N lifts C++'s negative remainder back into range.
    denominationIndex =
        ((denominationIndex + step) % DenominationCount + DenominationCount) % DenominationCount;
    denomination = DenominationTable[denominationIndex];
    OnDenominationChanged();
    // The box opens at once, so credits can be bought at the new value.
    OpenMoneyEntry();
    PlayClickSound();
    return true;
}

bool FiveReelSlotGameClass::SelectNextDenomination() {
    return StepDenomination(1);
}
bool FiveReelSlotGameClass::SelectPreviousDenomination() {
    return StepDenomination(-1);
}

bool FiveReelSlotGameClass::SwitchBalanceMode(uint8_t newMode) {
    // Any nonzero request becomes 1, so the comparison with balanceMode below holds.
    newMode = newMode ? 1 : 0;
    // Works only from the open insert-money box and not during a cross-fade; asking for the mode
    // already set returns false.
    if (!moneyEntryOpen || crossFadeRunning || newMode == balanceMode) return false;
    PlayButtonSound();
    // Cashed out under the old mode, so the credits go back to the balance they came from before
    // CurrentBalance starts reading the other one.
    CashOut();
    balanceMode = newMode;
    ClearSpinResults();
    const RgbColour colour = BalanceModeColour(balanceMode);
    if (checkMarkPicture) checkMarkPicture->Fill(nullptr, colour.r, colour.g, colour.b);
    // The reels now on show are kept before InitReelStrips and RandomizeReels replace them, so the
    // old reels remain available while the cross-fade runs.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            savedReelWindow[reel][row] = reelWindow[reel][row];
            savedReelPositions[reel][row] = reelPositions[reel][row];
        }
    }
    InitReelStrips();
    RandomizeReels();
    OnBalanceModeChanged();
    // The cross-fade starts only once the new reels are in place, timed from this moment.
    crossFadeRunning = 1;
    crossFadeStartTime = timeGetTime();
    return true;
}

void FiveReelSlotGameClass::DrawMoneyEntryBox() {
    if (insertMoneyPicture) insertMoneyPicture->Draw(254, 43);
    // The check mark's x follows balanceMode: 280 for dream-world, 506 for real-world.
    if (checkMarkPicture) checkMarkPicture->Draw(balanceMode ? 280 : 506, 261);
    if (!insertMoneyFont) return;
    const RgbColour colour = BalanceModeColour(balanceMode);
    insertMoneyFont->SetColor(colour.r, colour.g, colour.b);
    insertMoneyFont->DrawText(297, 139, "$", 0);
    // Room for MoneyTextDigits characters, the caret bar and the terminator; snprintf cuts
    // anything longer.
    char typed[MoneyTextDigits + 2];
    std::snprintf(typed, sizeof typed, "%s%s", moneyEntry.moneyText, moneyEntry.caretShown ? "|" : "");
    insertMoneyFont->DrawText(309, 139, typed, 0);
    char balance[kFormatBufferSize];
    // The balance is in cents and is formatted as money under the typed amount.
    FormatMoney(balance, CurrentBalance(), false);
    insertMoneyFont->DrawText(297, 201, balance, 0);
}
