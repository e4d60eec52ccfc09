// What every machine the factory builds must do, checked over the factory's own list: it is made
// without any data, loads, plays a few hundred seeded spins in each balance mode without making or
// losing a cent, and on leaving frees what it holds and writes the session into the statistics file.
#include <cstring>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/PlayerProfile.h"
#include "platform/DrawingSkip.h"
#include "soak/MoneySession.h"
#include "tests/support/MachineDriver.h"

namespace {

constexpr int32_t SpinsPerMode = 200;

class EveryMachine : public MachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMachine, IsMadeWithoutDataAndLoads) {
    const int id = GetParam();
    CasinoGameClass* screen = CreateScreen(id, TheBDKClient);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameId, id);
    ASSERT_NE(screen->GetTitle(), nullptr);
    EXPECT_GT(std::strlen(screen->GetTitle()), 0u);
    EXPECT_NE(dynamic_cast<FiveReelSlotGameClass*>(screen), nullptr);
    delete screen;

    manager->builders.createScreen = CreateScreen;
    manager->SwitchScreen(id);
    CasinoGameClass* current = manager->CurrentScreen();
    ASSERT_NE(current, nullptr);
    for (int frame = 0; frame < 200 && !current->IsLoaded(); ++frame)
        manager->UpdateFrame();
    EXPECT_EQ(current->loadProgress, 100);
}

// The soak withholds the back surface; the game's rules run inside its drawing, so they must come out
// the same without it: same frames, same spins, same money.
TEST_P(EveryMachine, PlaysTheSameSessionWithoutDrawing) {
    const int id = GetParam();
    auto play = [&](const char* name, bool skipDrawing) {
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->firstName, name); // a statistics file of its own
        CurrentProfile->playerId = 7;
        SetDrawingSkipped(skipDrawing);
        const MoneySessionResult result = PlayMoneySession(*manager, {id, 0, 99, 30});
        SetDrawingSkipped(false);
        EXPECT_EQ(result.failure, "") << name << " after spin " << result.failedSpin;
        return std::tuple(result.frames, result.spins, result.visits, CurrentProfile->realWorldBalance);
    };
    EXPECT_EQ(play("Ana", false), play("Bea", true));
}

INSTANTIATE_TEST_SUITE_P(Built, EveryMachine, ::testing::ValuesIn(BuiltMachineIds()));

class EveryMachineSession : public MachineTest,
                            public ::testing::WithParamInterface<std::tuple<int, uint8_t>> {};

// The soak's random player (bets, lines, money, denominations, collects, bonus clicks, leaving and
// coming back), short: the money is checked after every settled spin, the record after every visit.
TEST_P(EveryMachineSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const auto [id, mode] = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    const MoneySessionResult result = PlayMoneySession(*manager, {id, mode, 2024, SpinsPerMode});
    EXPECT_EQ(result.failure, "") << "after spin " << result.failedSpin;
    EXPECT_EQ(result.spins, SpinsPerMode);
}

INSTANTIATE_TEST_SUITE_P(Built, EveryMachineSession,
                         ::testing::Combine(::testing::ValuesIn(BuiltMachineIds()), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return "Game" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "DreamWorld" : "RealWorld");
                         });

// Bonus games whose targets are a few pixels wide (the 24-pixel spots of TNT's blueprint, the 25-pixel
// ones of Dizi Rera Zarudivudi's highway) are played on at any frame time: at short frames the player
// once missed them for the whole of its patience and reported a spin that never settled.
TEST_F(MachineTest, TheSoakPlayerFindsSmallTargetsAtShortFrameTimes) {
    const struct {
        const char* player;
        int gameId;
        uint32_t seed;
        int32_t spins;
        uint32_t frameMs;
    } cases[] = {
        {"Ana", 20, 4, 10, 2},
        {"Bea", 75, 6, 10, 2},
        {"Cid", 75, 11, 21, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("machine ") + std::to_string(c.gameId) + ", seed " + std::to_string(c.seed) +
                     ", frames of " + std::to_string(c.frameMs) + " ms");
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->firstName, c.player); // a statistics file of its own
        CurrentProfile->playerId = 7;
        const MoneySessionResult result =
            PlayMoneySession(*manager, {c.gameId, 0, c.seed, c.spins, c.frameMs});
        EXPECT_EQ(result.failure, "") << "after spin " << result.failedSpin;
        EXPECT_EQ(result.spins, c.spins);
    }
}

} // namespace
