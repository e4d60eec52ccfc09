// The plain dashboard message a machine draws where the engine would draw a feature's win: the same
// lines as the dashboard's own, but no free-spin counters and no exception for a challenge.
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "tests/engine/DashboardFixture.h"

namespace {

// One row of the table: setUp runs after the shared reset in the loop, challenge is applied before
// the machine is made, line is the whole message band read back as one line, and firstColour is
// the colour of the first text found in that band.
struct Case {
    const char* name;
    std::function<void(DashboardMachine&)> setUp;
    bool challenge;
    std::string line;
    uint32_t firstColour;
};

// Each case gets a fresh machine and exactly one DrawDashboardMessages call, so nothing carries
// over between cases except the fixture's challenge flag, which the loop sets anew every time.
TEST_F(DashboardTest, DashboardMessagesShowTheTextOfTheState) {
    const Case cases[] = {
        {"meter empty", [](DashboardMachine&) {}, false, "INSERT COINS | 1 CREDIT = $0.05", 0xF70000},
        {"meter below zero in DreamWorld",
         [](DashboardMachine& m) {
             // A meter below zero still draws the empty-meter line; balanceMode 1 changes only the
             // first text's colour, from 0xF70000 to 0x0078E8.
             m.creditMeter = -1;
             m.balanceMode = 1;
         },
         false, "INSERT COINS | 1 CREDIT = $0.05", 0x0078E8},
        {"spinning without the marquee",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::LeverPull;
         },
         false, "GOOD LUCK! | 1 CREDIT = $0.05", 0x00FF00},
        {"spinning with the marquee",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::ReelsSpinning;
             // With the flag set and index 1, MARQUEE 1 takes the place of GOOD LUCK! while the
             // reels spin.
             m.marqueeFlag = 1;
             m.marqueeIndex = 1;
         },
         false, "MARQUEE 1 | 1 CREDIT = $0.05", 0x00FF00},
        {"starting the reels",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::StartReels;
         },
         false, "GOOD LUCK! | 1 CREDIT = $0.05", 0x00FF00},
        {"a spin that won nothing",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::ShowWins;
         },
         false, "GAME OVER | 1 CREDIT = $0.05", 0x00FF00},
        {"a spin that won",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::ShowWins;
             // A nonzero lastWin in ShowWins drops GAME OVER and leaves only the credit text,
             // drawn in red.
             m.lastWin = 5;
         },
         false, "1 CREDIT = $0.05", 0xF70000},
        {"the wild reel's own state",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             // Raw state 28, which has no named constant, draws only the credit text.
             m.spinState = 28;
         },
         false, "1 CREDIT = $0.05", 0xF70000},
        {"alternation while idle",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.messageAlternation = 1;
         },
         false, "CLICK TO CHANGE", 0x00FF00},
        {"alternation while a spin runs",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.spinState = SpinState::LeverPull;
             // While a spin runs, the alternation flag has no effect and GOOD LUCK! stays.
             m.messageAlternation = 1;
         },
         false, "GOOD LUCK! | 1 CREDIT = $0.05", 0x00FF00},
        {"alternation with the money box open",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.messageAlternation = 1;
             // An open money box keeps the credit text even with the alternation flag set.
             m.moneyEntryOpen = 1;
         },
         false, "1 CREDIT = $0.05", 0xF70000},
        // Unlike the dashboard's own message, a challenge changes nothing here.
        {"challenge", [](DashboardMachine&) {}, true, "INSERT COINS | 1 CREDIT = $0.05", 0xF70000},
        // Nor do free spins bring their counters.
        {"free spins",
         [](DashboardMachine& m) {
             m.creditMeter = 10;
             m.freeSpinsRunning = 1;
             m.freeSpinsLeft = 7;
         },
         false, "1 CREDIT = $0.05", 0xF70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The challenge flag is set for every case, false included, so one case's value never
        // reaches the next.
        SetChallengeActive(c.challenge);
        auto machine = MakeMachine();
        machine->moneyEntryOpen = 0;
        machine->balanceMode = 0;
        machine->marqueeFlag = 0;
        // Stamping the alternation clock with the current time, with no time advanced afterwards,
        // keeps the 2500 ms switch from firing during the draw, so messageAlternation stays as
        // setUp left it.
        machine->messageAlternationTime = timeGetTime();
        c.setUp(*machine);
        ClearScreenForReading();
        machine->DrawDashboardMessages();
        EXPECT_EQ(MessageLine(), c.line);
        // ASSERT_FALSE returns from the whole test, so an empty band here also skips the remaining
        // cases; it also guards the front() call.
        const std::vector<ScreenText> texts = ReadTexts(69, 340, 732, 370);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().colour, c.firstColour);
    }
}

// Trace: after 2500 ms nothing changes; at 2501 ms the draw still shows the credit text, but the
// next draw with no time advanced shows CLICK TO CHANGE. So the draw that sees more than 2500 ms
// elapsed flips the flag, and the new text appears one draw later. Another 2501 ms repeats the
// same pattern in the other direction, which shows the timer restarts at the flip.
TEST_F(DashboardTest, DashboardMessagesAlternateEvery2500Ms) {
    auto machine = MakeMachine();
    machine->creditMeter = 10;
    machine->moneyEntryOpen = 0;
    machine->messageAlternation = 0;
    machine->messageAlternationTime = timeGetTime();
    const struct {
        uint32_t advance;
        const char* line;
    } steps[] = {{2500, "1 CREDIT = $0.05"},
                 {1, "1 CREDIT = $0.05"},
                 {0, "CLICK TO CHANGE"},
                 {2501, "CLICK TO CHANGE"},
                 {0, "1 CREDIT = $0.05"}};
    for (const auto& step : steps) {
        platform.Advance(step.advance);
        ClearScreenForReading();
        machine->DrawDashboardMessages();
        EXPECT_EQ(MessageLine(), step.line) << "after " << step.advance;
    }
}

} // namespace
