// The forty-five challenges and their rewards, how a challenge is started, and what a win pays.
#include <limits>
#include <string>
#include <vector>

#include "tests/adventure/TrackerFixture.h"

namespace {

// Every challenge written out: its steps (game id, what it asks, target, minutes allowed, 0 for none), the
// balance and cents its win pays, the unlock byte it sets (-1 for none) and whether it ends its map.
TEST(AdventureTables, EveryChallengeAsksAndPaysWhatItsRowSays) {
    // Step holds one step in the test's own units: a limit in whole minutes, which the check below
    // turns into milliseconds, and 0 for an untimed step.
    struct Step {
        int32_t gameId;
        ChallengeType type;
        int64_t target;
        int64_t minutes;
    };
    // Row holds a challenge's steps together with the reward that the reward table must hold at
    // the same index.
    struct Row {
        std::vector<Step> steps;
        RewardBalance balance;
        int64_t cents;
        int32_t unlockByte;
        bool endsMap;
    };
    using enum ChallengeType;
    constexpr RewardBalance Dream = RewardBalance::DreamWorld;
    constexpr RewardBalance Real = RewardBalance::RealWorld;
    // Rows run in table order, fifteen per map, and the array is sized by
    // kAdventureChallengeCount, so a row more than the table holds fails to compile.
    const Row rows[kAdventureChallengeCount] = {
        // Desert
        {{{8, PlayForTime, 1, 10}}, Dream, 10000, -1, false},
        {{{66, WinCredits, 27000, 0}}, Real, 5000, -1, false},
        {{{43, PlayBonusRounds, 1, 0}}, Dream, 10000, -1, false},
        {{{29, PlayForTime, 1, 10}}, Real, 5000, -1, false},
        {{{20, PlayBonusRounds, 2, 0}}, Dream, 10000, 0, false},
        {{{65, LoseSpins, 75, 0}}, Real, 5000, -1, false},
        {{{5, WinSpins, 80, 0}}, Dream, 10000, -1, false},
        {{{3, WinCredits, 14000, 0}}, Real, 5000, -1, false},
        {{{70, PlayBonusRounds, 2, 0}}, Dream, 10000, -1, false},
        {{{42, PlayForTime, 1, 15}}, Real, 5000, 1, false},
        {{{14, WinCredits, 24000, 0}}, Dream, 10000, -1, false},
        {{{58, WinSpins, 100, 0}}, Real, 5000, -1, false},
        {{{18, SingleSpinWin, 700, 0}}, Dream, 10000, -1, false},
        {{{53, LoseSpins, 75, 0}}, Real, 5000, -1, false},
        {{{0, WinCreditsInTime, 8500, 10}}, Dream, 25000, 2, true},
        // Jungle Island
        {{{38, PlayForTime, 1, 15}}, Dream, 20000, -1, false},
        {{{48, LoseSpins, 80, 0}}, Real, 10000, -1, false},
        {{{46, PlayBonusRounds, 2, 0}}, Dream, 20000, -1, false},
        {{{20, WinSpins, 105, 0}}, Real, 10000, -1, false},
        {{{18, WinCreditsInTime, 11500, 10}}, Dream, 20000, -1, false},
        {{{43, WinCredits, 32000, 0}}, Real, 10000, -1, false},
        {{{70, WinSpins, 140, 0}}, Dream, 20000, -1, false},
        {{{65, PlayForTime, 1, 15}}, Real, 10000, -1, false},
        {{{42, LoseSpins, 135, 0}}, Dream, 20000, -1, false},
        {{{58, WinCreditsInTime, 20000, 10}}, Real, 10000, -1, false},
        {{{29, PlayBonusRounds, 5, 0}}, Dream, 20000, -1, false},
        {{{48, WinCreditsInTime, 20000, 10}}, Real, 10000, -1, false},
        {{{14, WinSpins, 150, 0}}, Dream, 20000, -1, false},
        {{{0, SingleSpinWin, 1000, 0}}, Real, 10000, -1, false},
        {{{5, WinCreditsInTime, 18000, 10}, {67, WinCreditsInTime, 18000, 10}}, Dream, 40000, 3, true},
        // Frigid North
        {{{3, PlayBonusRounds, 3, 0}}, Dream, 30000, -1, false},
        {{{8, WinSpinsInTime, 65, 10}}, Real, 15000, -1, false},
        {{{53, WinCreditsInTime, 15000, 10}}, Dream, 30000, -1, false},
        {{{38, LoseSpins, 150, 0}}, Real, 15000, -1, false},
        {{{66, MatchSymbolsOnLine, 5, 0}}, Dream, 30000, -1, false},
        {{{3, WinCreditsInTime, 9500, 10}}, Real, 15000, -1, false},
        {{{48, SingleSpinWin, 5000, 0}}, Dream, 30000, -1, false},
        {{{0, LoseSpinsInTime, 75, 10}}, Real, 15000, -1, false},
        {{{46, WinCredits, 20000, 0}}, Dream, 30000, -1, false},
        {{{5, WinSpinsInTime, 50, 10}}, Real, 15000, -1, false},
        {{{20, WinCreditsInTime, 16500, 15}}, Dream, 30000, -1, false},
        {{{42, MatchSymbolsOnLine, 5, 0}}, Real, 15000, -1, false},
        {{{29, WinCredits, 25000, 0}}, Dream, 30000, -1, false},
        {{{67, SingleSpinWin, 1500, 0}}, Real, 15000, -1, false},
        {{{14, WinCreditsInTime, 20000, 10},
          {70, WinCreditsInTime, 15000, 10},
          {15, WinCreditsInTime, 15000, 15}},
         Dream,
         50000,
         4,
         true},
    };
    // One index walks the challenge table and the reward table together, so the two tables must
    // stay aligned entry by entry.
    for (int i = 0; i < kAdventureChallengeCount; ++i) {
        // The challenge index goes into any failure message, and the step index is added inside
        // the step loop.
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        const AdventureChallenge& challenge = AdventureChallengeTable[i];
        // ASSERT ends the whole test on a wrong step count, so no step is compared beyond what the
        // table counts.
        ASSERT_EQ(challenge.stepCount, static_cast<int32_t>(row.steps.size()));
        for (size_t s = 0; s < row.steps.size(); ++s) {
            SCOPED_TRACE(s);
            const AdventureChallengeStepRow& step = challenge.steps[s];
            EXPECT_EQ(step.gameId, row.steps[s].gameId);
            EXPECT_EQ(step.type, row.steps[s].type);
            EXPECT_EQ(step.target, row.steps[s].target);
            // Minutes become milliseconds: 10 gives 600000 and 15 gives 900000, and an untimed
            // step must hold 0.
            EXPECT_EQ(step.timeLimitMs, row.steps[s].minutes * 60000);
            // The tracker times exactly the steps that have a time limit.
            EXPECT_EQ(AdventureChallengeTracker::HasTimeLimit(static_cast<int32_t>(step.type)),
                      row.steps[s].minutes != 0);
        }
        // Rewards are indexed like the challenges. A map's last entry pays the most and sets
        // endsMap, for example 25000 dream-world cents for challenge 14.
        const AdventureReward& reward = AdventureRewardTable[i];
        EXPECT_EQ(reward.balance, row.balance);
        EXPECT_EQ(reward.cents, row.cents);
        EXPECT_EQ(reward.unlockByte, row.unlockByte);
        EXPECT_EQ(reward.endsMap, row.endsMap);
    }
    // The machine each unlock byte opens in the lobby.
    const int32_t unlockedGameIds[5] = {20, 42, 0, 67, 15};
    // Unlock byte b picks kUnlockableGameIds[b], so challenge 14, which sets byte 2, opens game 0
    // in the lobby.
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(kUnlockableGameIds[b], unlockedGameIds[b]) << b;
}

// The picture number is the index within its map plus two, in folders of fifteen. For example, 37
// is 37 - 30 = 7 in Frigid North, which gives RewardEntry9. An index outside 0 to 44 gives an
// empty path.
TEST(AdventureTables, RewardPicturesByMapAndIndex) {
    const std::string folder = "..\\Gfx\\Vantaro\\Adventure\\SlotAdditionFiles\\Rewards\\";
    EXPECT_EQ(RewardPicturePath(0), folder + "Desert\\RewardEntry2.psd");
    EXPECT_EQ(RewardPicturePath(14), folder + "Desert\\RewardEntry16.psd");
    EXPECT_EQ(RewardPicturePath(15), folder + "Jungle\\RewardEntry2.psd");
    EXPECT_EQ(RewardPicturePath(29), folder + "Jungle\\RewardEntry16.psd");
    EXPECT_EQ(RewardPicturePath(37), folder + "FrigidNorth\\RewardEntry9.psd");
    EXPECT_EQ(RewardPicturePath(44), folder + "FrigidNorth\\RewardEntry16.psd");
    EXPECT_EQ(RewardPicturePath(45), "");
    EXPECT_EQ(RewardPicturePath(-1), "");
}

using Tables = TrackerTest;

TEST_F(Tables, StartingAChallengeHandsItsStepsOverAndAsksForTheFirstMachine) {
    // The overlay is closed, a Failed popup is showing and a stale step is left over, so Start has
    // to reset each of them.
    tracker->overlayOpen = 0;
    tracker->popup = ChallengePopup::Failed;
    tracker->steps.emplace_back(1, 1, 1, 0);
    // Challenge 29 is the two-step Jungle Island finale, on game 5 and then game 67.
    Start(29);
    EXPECT_EQ(tracker->challengeIndex, 29);
    ASSERT_EQ(tracker->steps.size(), 2u);
    EXPECT_EQ(tracker->steps[0].gameId, 5);
    EXPECT_EQ(tracker->steps[1].gameId, 67);
    // Type 6 is WinCreditsInTime, and its 10 minutes are stored as 600000 ms.
    EXPECT_EQ(tracker->steps[1].type, 6);
    EXPECT_EQ(tracker->steps[1].target, 18000);
    EXPECT_EQ(tracker->steps[1].timeLimitMs, 600000);
    EXPECT_EQ(tracker->currentStep, 0u);
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->overlayOpen, 1);
    // A switch to the first step's machine, game 5, is requested. A clearChallengeOnSwitch of 0
    // keeps the challenge alive across that switch.
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_EQ(manager->requestedScreenId, 5);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);

    // The flag is cleared so that the two out-of-range starts below can be seen to request
    // nothing.
    manager->switchPending = 0;
    Start(45);
    // 45 is one past the last challenge and -1 is below the first. Neither changes the index or
    // asks for a switch.
    Start(-1);
    EXPECT_EQ(manager->switchPending, 0);
    EXPECT_EQ(tracker->challengeIndex, 29);
}

TEST_F(Tables, PayRewardByChallengeAndProgress) {
    struct Row {
        int index;
        int progress;
        int64_t dreamWorld, realWorld;
        int unlockByte;
        uint8_t pending;
        int progressAfter, indexAfter;
    };
    // Each row gives the challenge, the progress before the payment, the gains to each balance,
    // the unlock byte expected set (-1 for none), journalPending, and the progress and challenge
    // index after. Only the newest map-ending challenge (progress equal to its index) sets
    // journalPending and steps both progress and index back by one, as 14 at 14 and 44 at 44 show.
    // Every other case leaves them as they were.
    const Row
        rows[] =
            {
                {0, 0, 10000, 0, -1, 0, 0, 0},
                {4, 4, 10000, 0, 0, 0, 4, 4},
                {9, 9, 0, 5000, 1, 0, 9, 9},
                {14, 14, 25000, 0, 2, 1, 13, 13}, // the newest: the map-end page gives the last one back
                {14, 16, 25000, 0, 2, 0, 16, 14}, // replayed
                {29, 31, 40000, 0, 3, 0, 31, 29}, // replayed
                {44, 44, 50000, 0, 4, 1, 43, 43},
                {44, 45, 50000, 0, 4, 0, 45, 44}, // replayed after the final screen
                {30, 31, 30000, 0, -1, 0, 31, 30},
                {45, 45, 0, 0, -1, 0, 45, 45}, // no such challenge: nothing paid, nothing saved
                {-1, 0, 0, 0, -1, 0, 0, -1},
            };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // The save file starts empty for each row, so a row that must save nothing can be told
        // apart by the file staying empty.
        root.WriteFile("SavedData/Vantaro/Ada7.sav", std::string());
        PlayerProfile& profile = *CurrentProfile;
        profile = PlayerProfile();
        SetProfileText(profile.fileStem, "Ada7");
        profile.dreamWorldBalance = 100;
        profile.realWorldBalance = 200;
        profile.journalPending = 0;
        profile.adventureProgress = row.progress;
        // An earlier row's unlock would still be set in GameUnlocked without this re-lock, and the
        // per-byte checks below would then fail.
        manager->ApplyProfileUnlocks(); // a new player: the five machines locked
        manager->SetChallengeIndex(row.index);

        tracker->PayReward();

        EXPECT_EQ(profile.dreamWorldBalance, 100 + row.dreamWorld);
        EXPECT_EQ(profile.realWorldBalance, 200 + row.realWorld);
        for (int b = 0; b < 5; ++b) {
            // Exactly the row's byte is set, both in the profile and in the lobby's table, and -1
            // matches none of 0 to 4.
            EXPECT_EQ(profile.unlockBytes[b], b == row.unlockByte ? 1 : 0) << b;
            EXPECT_EQ(GameUnlocked[kUnlockableGameIds[b]], b == row.unlockByte ? 1 : 0) << b;
        }
        EXPECT_EQ(profile.journalPending, row.pending);
        EXPECT_EQ(profile.adventureProgress, row.progressAfter);
        EXPECT_EQ(tracker->challengeIndex, row.indexAfter);
        // Out-of-range indexes leave the file untouched. Any other index must write the paid
        // balance, the progress and the pending flag to disk.
        if (!IsChallengeIndex(row.index)) {
            EXPECT_TRUE(root.ReadFile("SavedData/Vantaro/Ada7.sav").empty());
        } else {
            const PlayerProfile saved = Saved();
            EXPECT_EQ(saved.dreamWorldBalance, profile.dreamWorldBalance);
            EXPECT_EQ(saved.adventureProgress, profile.adventureProgress);
            EXPECT_EQ(saved.journalPending, profile.journalPending);
        }
    }
}

TEST_F(Tables, ARewardOnADamagedBalanceStopsAtTheLimit) {
    root.WriteFile("SavedData/Vantaro/Ada7.sav", std::string());
    PlayerProfile& profile = *CurrentProfile;
    profile = PlayerProfile();
    SetProfileText(profile.fileStem, "Ada7");
    // The balances start one below the int64 maximum, so a 10000 or 5000 reward would overflow,
    // and the expectation is that the sum clamps at the maximum.
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max();
    // Index 0 pays 10000 into the dream world and index 9 pays 5000 into the real world.
    for (const int index : {0, 9}) { // a dream-world reward, then a real-world one
        SCOPED_TRACE(index);
        profile.dreamWorldBalance = Limit - 1;
        profile.realWorldBalance = Limit - 1;
        profile.adventureProgress = index;
        manager->SetChallengeIndex(index);
        tracker->PayReward();
        EXPECT_EQ(index == 0 ? profile.dreamWorldBalance : profile.realWorldBalance, Limit);
        // On the real-world pass the dream balance is still Limit - 1, so this also shows that the
        // untouched balance is saved as it stands.
        EXPECT_EQ(Saved().dreamWorldBalance, profile.dreamWorldBalance);
    }
}

TEST_F(Tables, AWinOutsideTheTablesLoadsNoRewardPicture) {
    // A one-step WinCredits challenge of 100 on game 48, filed under index 45. Its win pops up
    // Congratulations, but RewardPicturePath(45) is empty, so no picture is loaded.
    StartSteps({ChallengeStep(48, 1, 100, 0)}, 45);
    Spin(100);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_EQ(tracker->rewardPicture, nullptr);

    Start(29);
    // Each 18000 win completes one step of challenge 29, so the second spin finishes the
    // challenge.
    Spin(18000);
    Spin(18000);
    ASSERT_EQ(tracker->popup, ChallengePopup::Congratulations);
    // The picture pointer is set even though the load reported failure. Challenge 29 is the
    // fifteenth of Jungle Island, hence RewardEntry16.
    EXPECT_NE(tracker->rewardPicture, nullptr);
    ASSERT_FALSE(platform.messageBoxes.empty());
    EXPECT_EQ(
        platform.messageBoxes.back().second,
        "Load of file: '..\\Gfx\\Vantaro\\Adventure\\SlotAdditionFiles\\Rewards\\Jungle\\RewardEntry16.psd' "
        "failed!");
}

} // namespace
