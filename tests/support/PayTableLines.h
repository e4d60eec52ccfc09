#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/PaylineRule.h"
#include "tests/support/MachineDriver.h"

// One row of a machine's pay table as printed: what one to five of the symbol pay per credit bet.
struct PayRow {
    int32_t symbol;
    std::array<int32_t, ReelCount> pays;
};

// How a test line is built: `count` of the row's symbol from reel 1, then the rest of the line filled
// with a symbol that ends the run. A wild's run needs a symbol no wild stands in for.
struct PayLineFill {
    int32_t other;        // ends the run of any symbol but itself
    int32_t otherOfOther; // ends a run of `other`
    SymbolSet wilds;
    int32_t wildEnd; // ends a run of wilds
};

// The machine with its line and scatter evaluation in reach of a test.
template <typename Machine> class PayTableMachine : public DrivenMachine<Machine> {
  public:
    using DrivenMachine<Machine>::DrivenMachine;
    using Machine::EvaluatePayline;
    using Machine::PayScatters;

    void ClearWins() {
        this->spinWin = 0;
        this->freeSpinWin = 0;
        this->wildInWin = 0;
        std::fill(std::begin(this->lineWins), std::end(this->lineWins), 0);
        std::fill(std::begin(this->lineSymbol), std::end(this->lineSymbol), 0);
        for (auto& reel : this->winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
};

// The line `count` of `symbol` make from reel 1, the rest filled as `fill` says.
inline PaylineSymbols BuildPayLine(int32_t symbol, int32_t count, const PayLineFill& fill) {
    const int32_t rest = HasSymbol(fill.wilds, symbol) ? fill.wildEnd
                         : symbol == fill.other        ? fill.otherOfOther
                                                       : fill.other;
    PaylineSymbols line{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        line[reel] = reel < count ? symbol : rest;
    return line;
}

// What the machine pays for `line` read as payline 1 at `bet` a line, from a clear spin.
template <typename Machine> int32_t LinePay(Machine& machine, const PaylineSymbols& line, int32_t bet) {
    machine.ClearWins();
    machine.SetBet(1, bet);
    machine.EvaluatePayline(line, 0);
    EXPECT_EQ(machine.spinWin, machine.lineWins[0]) << "the line's pay is the spin's";
    return machine.lineWins[0];
}

// Every row's line pays, one to five of the symbol from reel 1 at 3 credits a line: each the printed
// pay x the line bet x `factor` (a machine whose wild doubles the run it is in pays its wild rows so).
template <typename Machine>
void ExpectLinePays(Machine& machine, std::initializer_list<PayRow> rows, const PayLineFill& fill,
                    int32_t factor = 1) {
    constexpr int32_t bet = 3;
    for (const PayRow& row : rows)
        for (int32_t count = 1; count <= ReelCount; ++count)
            EXPECT_EQ(LinePay(machine, BuildPayLine(row.symbol, count, fill), bet),
                      row.pays[count - 1] * bet * factor)
                << "symbol " << row.symbol << " x" << count;
}

// What the machine's scatter pay gives for `count` of `scatter` in the window, one to a reel from reel 1
// in the middle row, at `lines` x `bet`; the other cells take `others` in turn.
template <typename Machine>
int32_t ScatterPay(Machine& machine, int32_t scatter, int32_t count, std::initializer_list<int32_t> others,
                   int32_t lines, int32_t bet) {
    machine.ClearWins();
    machine.SetBet(lines, bet);
    auto other = others.begin();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (row == 1 && reel < count) {
                machine.reelWindow[reel][row] = scatter;
                continue;
            }
            machine.reelWindow[reel][row] = *other;
            if (++other == others.end()) other = others.begin();
        }
    machine.PayScatters();
    return machine.spinWin;
}

// The scatter row: one to five anywhere at 5 lines x 2, each the printed pay x the total bet.
template <typename Machine>
void ExpectScatterPays(Machine& machine, const PayRow& row, std::initializer_list<int32_t> others) {
    constexpr int32_t lines = 5;
    constexpr int32_t bet = 2;
    for (int32_t count = 1; count <= ReelCount; ++count)
        EXPECT_EQ(ScatterPay(machine, row.symbol, count, others, lines, bet),
                  row.pays[count - 1] * lines * bet)
            << "scatter " << row.symbol << " x" << count;
}
