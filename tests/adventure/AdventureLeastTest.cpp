#include <gtest/gtest.h>

#include "adventure/AdventureChallengeTracker.h"
#include "adventure/AdventureGameManager.h"
#include "casino/BDKClient.h"
#include "casino/GameManager.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(AdventureGameManager, AnswersTheGameManagerAsTheMapScreen) {
    AdventureGameManager map(TheBDKClient, 0);
    EXPECT_EQ(map.GetAmbienceKind(), 0);
    EXPECT_FALSE(map.ShowsInfoPanel());
    EXPECT_FALSE(map.HasMachineStatistics());
    EXPECT_STREQ(map.GetTitle(), "Adventure");
    EXPECT_EQ(map.gameId, 0);
    map.LoadSounds();
    map.UnloadSounds();
}

TEST(AdventureChallengeTracker, EmptyItTakesNothing) {
    AdventureChallengeTracker tracker;
    uint8_t a = 0, b = 0;
    EXPECT_FALSE(tracker.IsActive());
    EXPECT_FALSE(tracker.HandleMouseDown(1, 1, &a, &b));
    EXPECT_FALSE(tracker.HandleRightMouseDown(1, 1, &a, &b));
    EXPECT_FALSE(tracker.HandleMouseEvent(1, 1));
    EXPECT_FALSE(tracker.HandleChar('x', 1, 1, &a, &b));
    EXPECT_FALSE(tracker.HandleKeyEvent(0x20, 1, 1));
    EXPECT_EQ(tracker.popup, ChallengePopup::None);
    EXPECT_EQ(tracker.clockStarted, 0);
}

TEST(AdventureChallengeTracker, AnOpenPopupTakesInputUnlessTheMachineIsBusy) {
    HeadlessPlatform platform;
    GameManager manager(GameBuilders{});
    AdventureChallengeTracker tracker;
    tracker.popup = ChallengePopup::LeaveChallenge;
    uint8_t a = 0, b = 0;
    EXPECT_TRUE(tracker.HandleMouseDown(1, 1, &a, &b));
    EXPECT_TRUE(tracker.HandleKeyEvent(0x20, 1, 1));
    EXPECT_TRUE(tracker.HandleMouseEvent(1, 1));
}

} // namespace
