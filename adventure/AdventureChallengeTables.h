/*
 * Holds the fixed data of the 45 adventure challenges: for each index, the steps to play in order
 * and the reward paid on a win. Challenge index k lies on map k / 15 at position k % 15, and the
 * tracker, the adventure screen and RewardPicturePath all read these tables by that index. A step
 * row names a machine id, a task type, a target and a time limit in milliseconds. A reward row
 * names the balance paid, the amount, an optional unlock byte and whether the win closes a map.
 * Callers check an index with IsChallengeIndex before they read a table with it.
 */
#pragma once
#include <cstdint>
#include <string>

// What a challenge step asks for. Steps keep their type as a plain int32 so that a value outside this
// list still has a meaning: it counts nothing.
enum class ChallengeType : int32_t {
    // Waits out its time limit; every PlayForTime row has target 1.
    PlayForTime = 0,
    WinCredits = 1,
    PlayBonusRounds = 2,
    LoseSpins = 3,
    WinSpins = 4,
    // Keeps the best single spin's win rather than a sum; type 9 does the same with the matched
    // count.
    SingleSpinWin = 5,
    // Types 6, 7 and 8 count toward their target and fail if the limit passes first.
    WinCreditsInTime = 6,
    WinSpinsInTime = 7,
    LoseSpinsInTime = 8,
    MatchSymbolsOnLine = 9
};

// Fifteen challenges on each of the three maps: Desert, Jungle Island, Frigid North.
constexpr int kAdventureChallengeCount = 45;
// Splits an index into map and position, and gives a map's first index as 15 × map.
constexpr int kChallengesPerMap = 15;
// Steps past stepCount stay zero. In the table only index 29 has two steps and only index 44 has
// three.
constexpr int kMaxChallengeSteps = 3;

// PayReward, RewardPicturePath, StartChallenge and the Continue click check an index with this
// before they read a table; both -1 and 45 fail.
constexpr bool IsChallengeIndex(int32_t index) {
    return index >= 0 && index < kAdventureChallengeCount;
}

// StartChallenge copies each used row into a ChallengeStep, casting the type to int32.
struct AdventureChallengeStepRow {
    int32_t gameId;
    ChallengeType type;
    int64_t target; // credits for types 1, 5 and 6, a count for the others
    // Milliseconds; every row of a type without a limit holds 0.
    int64_t timeLimitMs;
};

struct AdventureChallenge {
    // Number of used entries in steps, from 1 to kMaxChallengeSteps in the table.
    int32_t stepCount;
    AdventureChallengeStepRow steps[kMaxChallengeSteps];
};

// PayReward adds DreamWorld rewards to dreamWorldBalance and RealWorld rewards to
// realWorldBalance.
enum class RewardBalance : int32_t { DreamWorld = 0, RealWorld = 1 };

// In the table, even positions on a map pay DreamWorld and odd ones RealWorld. Unlock bytes 0 to 4
// belong to indexes 4, 9, 14, 29 and 44. endsMap is set only on 14, 29 and 44, the last challenge
// of each map.
struct AdventureReward {
    RewardBalance balance;
    int64_t cents;
    int32_t unlockByte; // the profile's unlock byte this win sets, -1 for none
    bool endsMap;
};

namespace AdventureTableUnits {
// Limits in milliseconds: 600000 is 10 × 60000, ten minutes, and 900000 is fifteen.
constexpr int64_t Min10 = 600000;
constexpr int64_t Min15 = 900000;
} // namespace AdventureTableUnits

// The steps of each challenge, in playing order.
constexpr AdventureChallenge AdventureChallengeTable[kAdventureChallengeCount] = {
    // Desert
    {1, {{8, ChallengeType::PlayForTime, 1, AdventureTableUnits::Min10}}},
    {1, {{66, ChallengeType::WinCredits, 27000, 0}}},
    {1, {{43, ChallengeType::PlayBonusRounds, 1, 0}}},
    {1, {{29, ChallengeType::PlayForTime, 1, AdventureTableUnits::Min10}}},
    {1, {{20, ChallengeType::PlayBonusRounds, 2, 0}}},
    {1, {{65, ChallengeType::LoseSpins, 75, 0}}},
    {1, {{5, ChallengeType::WinSpins, 80, 0}}},
    {1, {{3, ChallengeType::WinCredits, 14000, 0}}},
    {1, {{70, ChallengeType::PlayBonusRounds, 2, 0}}},
    {1, {{42, ChallengeType::PlayForTime, 1, AdventureTableUnits::Min15}}},
    {1, {{14, ChallengeType::WinCredits, 24000, 0}}},
    {1, {{58, ChallengeType::WinSpins, 100, 0}}},
    {1, {{18, ChallengeType::SingleSpinWin, 700, 0}}},
    {1, {{53, ChallengeType::LoseSpins, 75, 0}}},
    {1, {{0, ChallengeType::WinCreditsInTime, 8500, AdventureTableUnits::Min10}}},
    // Jungle Island
    {1, {{38, ChallengeType::PlayForTime, 1, AdventureTableUnits::Min15}}},
    {1, {{48, ChallengeType::LoseSpins, 80, 0}}},
    {1, {{46, ChallengeType::PlayBonusRounds, 2, 0}}},
    {1, {{20, ChallengeType::WinSpins, 105, 0}}},
    {1, {{18, ChallengeType::WinCreditsInTime, 11500, AdventureTableUnits::Min10}}},
    {1, {{43, ChallengeType::WinCredits, 32000, 0}}},
    {1, {{70, ChallengeType::WinSpins, 140, 0}}},
    {1, {{65, ChallengeType::PlayForTime, 1, AdventureTableUnits::Min15}}},
    {1, {{42, ChallengeType::LoseSpins, 135, 0}}},
    {1, {{58, ChallengeType::WinCreditsInTime, 20000, AdventureTableUnits::Min10}}},
    {1, {{29, ChallengeType::PlayBonusRounds, 5, 0}}},
    {1, {{48, ChallengeType::WinCreditsInTime, 20000, AdventureTableUnits::Min10}}},
    {1, {{14, ChallengeType::WinSpins, 150, 0}}},
    {1, {{0, ChallengeType::SingleSpinWin, 1000, 0}}},
    {2,
     {{5, ChallengeType::WinCreditsInTime, 18000, AdventureTableUnits::Min10},
      {67, ChallengeType::WinCreditsInTime, 18000, AdventureTableUnits::Min10}}},
    // Frigid North
    {1, {{3, ChallengeType::PlayBonusRounds, 3, 0}}},
    {1, {{8, ChallengeType::WinSpinsInTime, 65, AdventureTableUnits::Min10}}},
    {1, {{53, ChallengeType::WinCreditsInTime, 15000, AdventureTableUnits::Min10}}},
    {1, {{38, ChallengeType::LoseSpins, 150, 0}}},
    {1, {{66, ChallengeType::MatchSymbolsOnLine, 5, 0}}},
    {1, {{3, ChallengeType::WinCreditsInTime, 9500, AdventureTableUnits::Min10}}},
    {1, {{48, ChallengeType::SingleSpinWin, 5000, 0}}},
    {1, {{0, ChallengeType::LoseSpinsInTime, 75, AdventureTableUnits::Min10}}},
    {1, {{46, ChallengeType::WinCredits, 20000, 0}}},
    {1, {{5, ChallengeType::WinSpinsInTime, 50, AdventureTableUnits::Min10}}},
    {1, {{20, ChallengeType::WinCreditsInTime, 16500, AdventureTableUnits::Min15}}},
    {1, {{42, ChallengeType::MatchSymbolsOnLine, 5, 0}}},
    {1, {{29, ChallengeType::WinCredits, 25000, 0}}},
    {1, {{67, ChallengeType::SingleSpinWin, 1500, 0}}},
    {3,
     {{14, ChallengeType::WinCreditsInTime, 20000, AdventureTableUnits::Min10},
      {70, ChallengeType::WinCreditsInTime, 15000, AdventureTableUnits::Min10},
      {15, ChallengeType::WinCreditsInTime, 15000, AdventureTableUnits::Min15}}},
};

// What each challenge pays when it is won; five of them also unlock a machine in the lobby.
constexpr AdventureReward AdventureRewardTable[kAdventureChallengeCount] = {
    // Desert
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 10000, 0, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, 1, false},
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 10000, -1, false},
    {RewardBalance::RealWorld, 5000, -1, false},
    {RewardBalance::DreamWorld, 25000, 2, true},
    // Jungle Island
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 20000, -1, false},
    {RewardBalance::RealWorld, 10000, -1, false},
    {RewardBalance::DreamWorld, 40000, 3, true},
    // Frigid North
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 30000, -1, false},
    {RewardBalance::RealWorld, 15000, -1, false},
    {RewardBalance::DreamWorld, 50000, 4, true},
};

// The picture shown with the congratulations of a challenge ("" for an index that names none).
std::string RewardPicturePath(int32_t challengeIndex);
