// With the real builders, every screen id that names no machine opens "Varivid Ez Ede Rizod" (game id
// 0); the statistics screen builds no such stand-in.
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/PlayerProfile.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(FallbackMachine, IdsWithoutAMachineOpenGameZero) {
    HeadlessPlatform platform;
    TempGameRoot root;
    *CurrentProfile = PlayerProfile();
    std::vector<int> ids = {56, 77, 12345, -3};
    // A machine whose class is not built yet, while one remains.
    for (int id = 1; id < 77; ++id)
        if (id != 56 && !HasMachineClass(id)) {
            ids.push_back(id);
            break;
        }
    auto manager = std::make_unique<GameManager>(MakeGameBuilders());
    for (int id : ids) {
        SCOPED_TRACE(id);
        manager->SwitchScreen(id);
        CasinoGameClass* screen = manager->CurrentScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(screen->GetTitle(), "Varivid Ez Ede Rizod");
        EXPECT_EQ(screen->gameId, 0);
    }
    manager.reset();
    *CurrentProfile = PlayerProfile();
}

TEST(FallbackMachine, TheFactoryAndTheStatisticsScreenKeepNoFallback) {
    HeadlessPlatform platform;
    TempGameRoot root;
    *CurrentProfile = PlayerProfile();
    EXPECT_EQ(CreateScreen(56, TheBDKClient), nullptr);
    EXPECT_FALSE(HasMachineClass(56));
    CasinoGameClass* zero = CreateScreen(0, TheBDKClient);
    ASSERT_NE(zero, nullptr);
    EXPECT_STREQ(zero->GetTitle(), "Varivid Ez Ede Rizod");
    delete zero;

    auto manager = std::make_unique<GameManager>(MakeGameBuilders());
    manager->ShowMachineStatistics(56);
    EXPECT_STREQ(manager->statisticsTitle, "Missing local constructor for this game");
    manager.reset();
    *CurrentProfile = PlayerProfile();
}

} // namespace
