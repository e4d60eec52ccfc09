#pragma once
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/SlotTypes.h"

// One line of a machine's line-rule table, read on payline 3 at the bet the test sets.
struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t credits; // at the test's line bet
    int32_t symbol;  // the line's symbol, 0 when it pays nothing
    int32_t run;     // the evaluator's answer: cells marked
    bool wildInWin;
};

// Reads each case on payline 3 of `machine`, starting from a clear line, and checks the answer, the
// line's pay (also the spin's), its symbol and the wild flag.
template <class Machine, class Cases> void ExpectLineCases(Machine& machine, const Cases& cases) {
    for (const LineCase& c : cases) {
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[3] = 0;
        machine.lineSymbol[3] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 3), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[3], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        EXPECT_EQ(machine.lineSymbol[3], c.symbol) << c.name;
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin) << c.name;
    }
}
