/*
 * Keeps the typed amount as a string of digits. Dollars parses it whenever it is needed, and
 * TypeDigit uses that value to take back a digit that would pass the balance.
 */
#include "engine/MoneyEntryBox.h"

#include <cstring>

namespace {
constexpr uint32_t CaretBlinkMs = 750;
} // namespace

int64_t MoneyEntryBox::Dollars() const {
    int64_t dollars = 0;
    for (const char* c = moneyText; *c; ++c)
        dollars = dollars * 10 + (*c - '0');
    return dollars;
}

void MoneyEntryBox::TypeDigit(char digit, int64_t balanceCents) {
    const size_t length = std::strlen(moneyText);
    if (length >= static_cast<size_t>(MoneyTextDigits) || (digit == '0' && length == 0)) return;
    // With "12" typed and a balance of 1500 cents, a '5' makes 125 dollars, which is 12500 cents,
    // so the 5 is cut off again.
    moneyText[length] = digit;
    moneyText[length + 1] = '\0';
    // The amount is whole dollars; the balance is kept in cents. A first digit always stays.
    if (length > 0 && Dollars() * 100 > balanceCents) moneyText[length] = '\0';
}

void MoneyEntryBox::EraseLastDigit() {
    const size_t length = std::strlen(moneyText);
    if (length > 0) moneyText[length - 1] = '\0';
}

void MoneyEntryBox::BlinkCaret(uint32_t now) {
    if (now - caretTime > CaretBlinkMs) {
        caretShown = !caretShown;
        caretTime = now;
    }
}
