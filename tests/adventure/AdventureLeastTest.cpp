/*
 * Checks that the adventure map screen, built on the shared client with id 0, answers the game
 * manager as a screen without ambience, info panel or statistics, titled Adventure.
 */
#include <gtest/gtest.h>

#include "adventure/AdventureGameManager.h"
#include "casino/BDKClient.h"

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

} // namespace
