#pragma once
#include <cstdint>

// The words of a machine's statistics block (SlotStatisticsBlock) that the engine and the machines
// share. Money takes two words, low word first; the words not named here are the machines' own.
namespace StatisticsWord {
enum : int32_t {
    PaidSpins = 0,
    WinningSpins = 1,
    LosingSpins = 2,
    LongestWinStreak = 3,
    LongestLossStreak = 4,
    LargestWin = 6, // cents, two words
    JackpotWins = 8,
    HighWins = 9,
    LowWins = 10,
    MoneyBet = 12,    // cents, two words
    NetWinnings = 14, // cents, two words, signed
    SecondsPlayed = 16,
    GameId = 17,
    FeatureGroupA = 18, // bonus rounds, or free-spin rounds
    FeatureGroupB = 24, // a second feature
    FeatureGroupC = 30, // a third feature
    FeatureGroupD = 36, // a fourth feature
    FiveWildLines = 58,
};
}

// Words of a feature group, from its first word: the number of rounds, the largest round win and the
// total of round wins (both cents over two words).
namespace FeatureGroupWord {
enum : int32_t {
    Rounds = 0,
    Largest = 2,
    Total = 4,
};
}

// Where a feature group's count and money words stand from its first word.
struct FeatureGroupLayout {
    int32_t rounds = FeatureGroupWord::Rounds;
    int32_t largest = FeatureGroupWord::Largest;
    int32_t total = FeatureGroupWord::Total;
};
inline constexpr FeatureGroupLayout StandardFeatureGroup{};
// The free-spin group of the machines with a bonus game beside free spins: the group's first word is
// spare, the count follows it and the money words follow the count (from FeatureGroupB: count 25,
// largest 26-27, total 28-29).
inline constexpr FeatureGroupLayout SpareFirstFeatureGroup{1, 2, 4};

// Words of a feature group that also keeps a maximum, from its first word (FeatureGroupA): the largest
// figure a round reached, the number of rounds, the largest round win and the total (cents, two words).
namespace MaximumGroupWord {
enum : int32_t {
    Maximum = 0,
    Rounds = 1,
    Largest = 2,
    Total = 4,
};
}
