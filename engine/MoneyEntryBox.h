#pragma once
#include <cstdint>

#include "engine/SlotTypes.h"

// The amount typed into the insert-money box, in whole dollars, and its blinking caret.
struct MoneyEntryBox {
    char moneyText[MoneyTextDigits + 1] = {};
    int32_t caretShown = 0;
    uint32_t caretTime = 0;

    void Clear() { moneyText[0] = '\0'; }
    bool IsEmpty() const { return moneyText[0] == '\0'; }
    int64_t Dollars() const;
    // A digit joins the amount unless the box is full or it would lead with a zero; a digit after the
    // first is dropped again when the amount would pass the balance (in cents).
    void TypeDigit(char digit, int64_t balanceCents);
    void EraseLastDigit();
    // The caret changes every 750 ms.
    void BlinkCaret(uint32_t now);
};
