#pragma once
#include <array>
#include <cstdint>

// Shapes shared by the engine and every machine: five reels of 64 positions, three rows on view,
// up to 25 paylines and 40 symbol ids (1 to 40).
constexpr int32_t ReelCount = 5;
constexpr int32_t RowCount = 3;
constexpr int32_t StripLength = 64;
constexpr int32_t MaxPaylines = 25;
constexpr int32_t MaxSymbols = 40;
// Credits of each payline, then the four pseudo-lines (scatter, bonus game, in-game bonus, free spins).
constexpr int32_t LineWinSlots = MaxPaylines + 4;

// The engine's state numbers; machines number their own feature states from 10 up, so the field that
// holds them stays a plain int32.
namespace SpinState {
enum : int32_t {
    Idle = 1,
    LeverPull = 2,
    StartReels = 3,
    ReelsSpinning = 4,
    ShowWins = 6,
    HandPay = 7,
    WinCollected = 8,
    FeaturePending = 9,
    BonusGame = 10,
    InGameBonus = 11,
};
}

// The five symbols under one payline, reel 1 first; handed to a machine's line evaluator by value.
using PaylineSymbols = std::array<int32_t, ReelCount>;

// Cents per credit of the eight denominations, in the order the DENOMINATION button steps through.
constexpr int32_t DenominationCount = 8;
extern const int32_t DenominationTable[DenominationCount];

// The row (0 top, 1 middle, 2 bottom) of each reel on each of the 25 paylines; every machine plays
// the first lineCount of them.
extern const int32_t PaylineShapes[MaxPaylines][ReelCount];

// Never more than this many credits go onto the meter by inserting money.
constexpr int32_t MaxInsertedCredits = 10000;
// Outside a challenge the count-up stops here and the rest is paid by hand.
constexpr int32_t HandPayLimit = 50000;
// A typed amount is whole dollars of at most this many digits.
constexpr int32_t MoneyTextDigits = 9;

// The colour of the balance mode on the dashboard: DreamWorld blue, RealWorld red.
struct RgbColour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};
constexpr RgbColour DreamWorldColour{0, 120, 232};
constexpr RgbColour RealWorldColour{220, 0, 0};
constexpr RgbColour BalanceModeColour(uint8_t balanceMode) {
    return balanceMode ? DreamWorldColour : RealWorldColour;
}
