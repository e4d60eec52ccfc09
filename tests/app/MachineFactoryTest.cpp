// Machines the screen factory builds by game id.
#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/ScreenIds.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(MachineFactory, GameId48IsDivevOzi) {
    HeadlessPlatform platform;
    TempGameRoot root;
    CasinoGameClass* screen = CreateScreen(48, TheBDKClient);
    ASSERT_NE(screen, nullptr);
    EXPECT_STREQ(screen->GetTitle(), "Divev Ozi");
    EXPECT_EQ(screen->gameId, 48);
    EXPECT_EQ(screen->GetAmbienceKind(), 3);
    EXPECT_TRUE(screen->HasMachineStatistics());
    EXPECT_FALSE(screen->IsInBonusState());
    delete screen;
}

// The adventure screen asks this before it starts a challenge: only machine ids with a class of their
// own answer yes, never an id that a switch would open machine 0 or the lobby for.
TEST(MachineFactory, TheGameManagerIsToldWhichMachinesExist) {
    GameBuilders builders = MakeGameBuilders();
    ASSERT_TRUE(builders.hasMachine);
    EXPECT_TRUE(builders.hasMachine(48));
    for (int id : {56, -1, 77, kCashierScreenId, kLobbyScreenId, kAdventureScreenId})
        EXPECT_FALSE(builders.hasMachine(id)) << id;
    for (int id : BuiltMachineIds())
        EXPECT_TRUE(builders.hasMachine(id)) << id;
}

} // namespace
