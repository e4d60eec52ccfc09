// Machines the screen factory builds by game id.
#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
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

} // namespace
