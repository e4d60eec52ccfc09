// The forty-five challenges and their rewards, how a challenge is started, and what a win pays.
#include <limits>
#include <set>
#include <string>

#include "tests/adventure/TrackerFixture.h"

namespace {

TEST(AdventureTables, RewardsFollowTheMapPatternAndFiveChallengesUnlockAMachine) {
    struct Unlock {
        int index;
        int byte;
        int gameId;
    };
    // Challenges 4 and 9, and the last of each map.
    const Unlock unlocks[] = {{4, 0, 20}, {9, 1, 42}, {14, 2, 0}, {29, 3, 67}, {44, 4, 15}};
    for (int i = 0; i < kAdventureChallengeCount; ++i) {
        SCOPED_TRACE(i);
        const AdventureReward& reward = AdventureRewardTable[i];
        const int map = i / 15;
        const bool last = i % 15 == 14;
        EXPECT_EQ(reward.endsMap, last);
        if (last) {
            EXPECT_EQ(reward.balance, RewardBalance::DreamWorld);
            constexpr int64_t kMapEndRewards[3] = {25000, 40000, 50000};
            EXPECT_EQ(reward.cents, kMapEndRewards[map]);
        } else {
            // Desert and Frigid North pay DreamWorld on even indexes, Jungle Island on odd ones.
            const bool dreamWorld = (i % 2 == 0) == (map != 1);
            EXPECT_EQ(reward.balance, dreamWorld ? RewardBalance::DreamWorld : RewardBalance::RealWorld);
            EXPECT_EQ(reward.cents, (dreamWorld ? 10000 : 5000) * (map + 1));
        }
        int expectedByte = -1;
        for (const Unlock& unlock : unlocks) {
            if (unlock.index != i) continue;
            expectedByte = unlock.byte;
            EXPECT_EQ(kUnlockableGameIds[unlock.byte], unlock.gameId);
            // The unlocked machine is played in the challenge that unlocks it.
            bool played = false;
            for (int s = 0; s < AdventureChallengeTable[i].stepCount; ++s)
                played = played || AdventureChallengeTable[i].steps[s].gameId == unlock.gameId;
            EXPECT_TRUE(played);
        }
        EXPECT_EQ(reward.unlockByte, expectedByte);

        const AdventureChallenge& challenge = AdventureChallengeTable[i];
        EXPECT_EQ(challenge.stepCount, i == 29 ? 2 : i == 44 ? 3 : 1);
        for (int s = 0; s < challenge.stepCount; ++s) {
            const AdventureChallengeStepRow& step = challenge.steps[s];
            const auto type = static_cast<int32_t>(step.type);
            EXPECT_EQ(AdventureChallengeTracker::HasTimeLimit(type), step.timeLimitMs != 0);
            EXPECT_TRUE(step.timeLimitMs == 0 || step.timeLimitMs == 600000 || step.timeLimitMs == 900000);
            if (step.type == ChallengeType::PlayForTime) {
                EXPECT_EQ(step.target, 1);
            }
            EXPECT_GT(step.target, 0);
        }
    }
}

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
    tracker->overlayOpen = 0;
    tracker->popup = ChallengePopup::Failed;
    tracker->steps.emplace_back(1, 1, 1, 0);
    Start(29);
    EXPECT_EQ(tracker->challengeIndex, 29);
    ASSERT_EQ(tracker->steps.size(), 2u);
    EXPECT_EQ(tracker->steps[0].gameId, 5);
    EXPECT_EQ(tracker->steps[1].gameId, 67);
    EXPECT_EQ(tracker->steps[1].type, 6);
    EXPECT_EQ(tracker->steps[1].target, 18000);
    EXPECT_EQ(tracker->steps[1].timeLimitMs, 600000);
    EXPECT_EQ(tracker->currentStep, 0u);
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->overlayOpen, 1);
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_EQ(manager->requestedScreenId, 5);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);

    manager->switchPending = 0;
    Start(45);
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
        root.WriteFile("SavedData/Vantaro/Ada7.sav", std::string());
        PlayerProfile& profile = *CurrentProfile;
        profile = PlayerProfile();
        SetProfileText(profile.fileStem, "Ada7");
        profile.dreamWorldBalance = 100;
        profile.realWorldBalance = 200;
        profile.journalPending = 0;
        profile.adventureProgress = row.progress;
        manager->ApplyProfileUnlocks(); // a new player: the five machines locked
        manager->SetChallengeIndex(row.index);

        tracker->PayReward();

        EXPECT_EQ(profile.dreamWorldBalance, 100 + row.dreamWorld);
        EXPECT_EQ(profile.realWorldBalance, 200 + row.realWorld);
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(profile.unlockBytes[b], b == row.unlockByte ? 1 : 0) << b;
            EXPECT_EQ(GameUnlocked[kUnlockableGameIds[b]], b == row.unlockByte ? 1 : 0) << b;
        }
        EXPECT_EQ(profile.journalPending, row.pending);
        EXPECT_EQ(profile.adventureProgress, row.progressAfter);
        EXPECT_EQ(tracker->challengeIndex, row.indexAfter);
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
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max();
    for (const int index : {0, 9}) { // a dream-world reward, then a real-world one
        SCOPED_TRACE(index);
        profile.dreamWorldBalance = Limit - 1;
        profile.realWorldBalance = Limit - 1;
        profile.adventureProgress = index;
        manager->SetChallengeIndex(index);
        tracker->PayReward();
        EXPECT_EQ(index == 0 ? profile.dreamWorldBalance : profile.realWorldBalance, Limit);
        EXPECT_EQ(Saved().dreamWorldBalance, profile.dreamWorldBalance);
    }
}

TEST_F(Tables, AWinOutsideTheTablesLoadsNoRewardPicture) {
    StartSteps({ChallengeStep(48, 1, 100, 0)}, 45);
    Spin(100);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_EQ(tracker->rewardPicture, nullptr);

    Start(29);
    Spin(18000);
    Spin(18000);
    ASSERT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_NE(tracker->rewardPicture, nullptr);
    ASSERT_FALSE(platform.messageBoxes.empty());
    EXPECT_EQ(
        platform.messageBoxes.back().second,
        "Load of file: '..\\Gfx\\Vantaro\\Adventure\\SlotAdditionFiles\\Rewards\\Jungle\\RewardEntry16.psd' "
        "failed!");
}

} // namespace
