// A whole visit to a machine through the game manager: opened from the lobby, money in, spins, wins
// counted up and collected, a hand pay, and back to the lobby with the money.
#include <string>
#include <vector>

#include "casino/LobbyManager.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/Utilities.h"
#include "platform/Clock.h"
#include "tests/engine/DashboardFixture.h"

namespace {
constexpr int MachineId = 48;

// Every reel stops with a wild on the middle row: the first payline pays five wilds.
constexpr int32_t WildLineStops[ReelCount] = {11, 10, 9, 8, 7};

class DashboardSession : public DashboardTest {
  protected:
    void SetUp() override {
        DashboardTest::SetUp();
        Preferences.startInDreamWorld = 0;
        SetProfileText(CurrentProfile->firstName, "JOE");
        CurrentProfile->realWorldBalance = StartCents;
        CurrentProfile->favourites[0] = MachineId;
        manager->builders.createScreen = [this](int id, BDKClient* client) -> CasinoGameClass* {
            if (id == kLobbyScreenId) return new LobbyManager(client, 0);
            if (id != MachineId) return nullptr;
            auto made = MakeMachine({.client = client});
            made->runSpinRoad = true;
            made->forcedStops.assign(std::begin(WildLineStops), std::end(WildLineStops));
            return made.release();
        };
    }
    void TearDown() override {
        delete manager->currentScreen;
        manager->currentScreen = nullptr;
        DashboardTest::TearDown();
    }

    DashboardMachine* Machine() const { return dynamic_cast<DashboardMachine*>(manager->currentScreen); }
    // Frames until the screen is loaded (at most a few hundred).
    void LoadScreen() {
        for (int frame = 0; frame < 400 && !manager->currentScreen->IsLoaded(); ++frame)
            manager->UpdateFrame();
        ASSERT_TRUE(manager->currentScreen->IsLoaded());
    }
    // One frame, `ms` after the last, on the reading background.
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        ClearScreenForReading();
        manager->UpdateFrame();
    }
    void Type(const std::string& keys) {
        for (char key : keys)
            manager->OnChar(static_cast<uint8_t>(key));
    }
    // Frames until the state is reached, 20 ms apart.
    void RunUntil(int32_t state) {
        for (int frame = 0; frame < 2000 && Machine()->spinState != state; ++frame)
            Frame(21);
        ASSERT_EQ(Machine()->spinState, state);
    }
    std::string Meters() const { return ReadLine(130, 377, 733, 400); }

    static constexpr int64_t StartCents = 1000000; // $10,000
};

TEST_F(DashboardSession, FromTheLobbyThroughAHandPayAndBack) {
    manager->SwitchScreen(kLobbyScreenId);
    LoadScreen();
    manager->OnLeftButtonDown(LobbyManager::kFavouriteLeft + 10, LobbyManager::kFavouriteTop + 10);
    ASSERT_NE(Machine(), nullptr);
    LoadScreen();

    // The dashboard: name plate, meters and message; the insert-money box is open.
    Frame(20);
    EXPECT_EQ(ReadLine(655, 475, 797, 513), "JOE");
    EXPECT_EQ(ReadLine(446, 476, 648, 512), "$10,000");
    EXPECT_EQ(Meters(), "0 | 0 | 0 | 0 | 0");
    EXPECT_EQ(ReadLine(69, 340, 732, 370), "INSERT COINS | 1 CREDIT = $0.05");
    EXPECT_EQ(Machine()->moneyEntryOpen, 1);

    // $100 at 5 cents a credit.
    Type("100\r");
    Frame(20);
    EXPECT_EQ(Meters(), "2,000 | 0 | 0 | 0 | 0");
    EXPECT_EQ(CurrentProfile->realWorldBalance, StartCents - 10000);

    // A spin at the maximum bet, counted up to the end.
    Type("m");
    EXPECT_EQ(Machine()->creditMeter, 2000 - 125);
    RunUntil(SpinState::ShowWins);
    const int32_t firstWin = Machine()->spinWin;
    EXPECT_GE(firstWin, 5000); // five wilds at 5 a line
    Frame(20);
    const std::vector<ScreenText> shown = ReadTexts(69, 340, 732, 370);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "LINE 1 PAID: 5,000");
    char total[kFormatBufferSize];
    EXPECT_EQ(shown[1].text, std::string("TOTAL PAID: ") + FormatWithCommas(total, firstWin));
    for (int frame = 0; frame < 2000 && Machine()->spinWin > 0; ++frame)
        Frame(101);
    EXPECT_EQ(Machine()->creditMeter, 1875 + firstWin);
    EXPECT_EQ(Machine()->paidMeter, firstWin);
    int64_t bets = 125, wins = firstWin;

    // Further spins, each win collected by a click on SPIN, until the meter passes the hand-pay limit.
    while (Machine()->spinState != SpinState::HandPay) {
        ASSERT_LT(bets, 125 * 20);
        const int32_t meterBefore = Machine()->creditMeter;
        manager->OnLeftButtonDown(700, 430); // clears the last result and spins
        ASSERT_EQ(Machine()->creditMeter, meterBefore - 125);
        bets += 125;
        RunUntil(SpinState::ShowWins);
        wins += Machine()->spinWin;
        Frame(20);
        if (Machine()->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(700, 430); // collects
    }
    const int32_t meter = Machine()->creditMeter;
    EXPECT_GT(meter, HandPayLimit);
    EXPECT_EQ(meter, 2000 - bets + wins);

    // The cheque, made out in whole dollars; its click cashes the whole meter out.
    Frame(20);
    const std::string dollars = ReadLine(544, 194, 679, 232);
    EXPECT_EQ(ReadLine(147, 230, 555, 257), "------ " + dollars + " ------");
    EXPECT_EQ(ReadLine(191, 180, 540, 236), "JOE");
    manager->OnLeftButtonDown(300, 300);
    EXPECT_EQ(Machine()->spinState, SpinState::Idle);
    EXPECT_EQ(Machine()->creditMeter, 0);
    EXPECT_EQ(Machine()->moneyEntryOpen, 1);
    const int64_t afterHandPay = StartCents - 10000 + int64_t{meter} * 5;
    EXPECT_EQ(CurrentProfile->realWorldBalance, afterHandPay);

    // Back to the lobby with what is left on the meter.
    Type("20\r");
    EXPECT_EQ(Machine()->creditMeter, 400);
    manager->OnLeftButtonDown(60, 430);
    EXPECT_NE(dynamic_cast<LobbyManager*>(manager->currentScreen), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, afterHandPay);
    EXPECT_EQ(CurrentProfile->realWorldBalance, StartCents + (wins - bets) * 5);
}
} // namespace
