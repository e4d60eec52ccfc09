/*
 * Tests what one dashboard frame draws and in what order, as the machine's spin state, flags and
 * the fake platform clock change. The parameterized suites set up a fresh machine, draw one frame,
 * and compare either the recorded event names or the message line read back from the screen. The
 * other tests move the clock with platform.Advance to check timed behaviour: win display, fades,
 * caret blinking, message alternation and pressed buttons. They also read texts and pixels back
 * from fixed screen rectangles. All tests share the fixture's profile, clock and file root, so
 * each sets the profile fields it relies on before making its machine.
 */
#include <functional>
#include <string>
#include <vector>

#include "casino/PlayerProfile.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/engine/DashboardFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {
using Events = std::vector<std::string>;

// Every ordinary frame starts with these four events. The bonus-game and pay-table cases replace
// the whole list after UpdateSpin, so they do not use it.
const Events Head = {"UpdateSpin", "DrawReelPlateOverlay", "DrawDashboardMessage", "DrawLogo"};
// One draw per reel, 0 to 4, used whenever the reels are at rest. States 2 and 3 expect a single
// "DrawReels" instead, and state 4 expects "DrawSpinningReels".
const Events RestingReels = {"DrawReel0", "DrawReel1", "DrawReel2", "DrawReel3", "DrawReel4"};
// The overlay order when no win, trigger or lit lines are shown. Win and trigger cases put
// DrawSymbolOverlays before DrawReelFrame and DrawTopOverlay before DrawLineBetOverlays.
const Events QuietOverlays = {"DrawReelFrame", "DrawLineBetOverlays", "DrawSymbolOverlays", "DrawTopOverlay"};

// Concatenates the lists in the given order and keeps duplicates, so an expected sequence reads as
// head, reels, overlays, tail. An empty initializer gives an empty list.
Events Join(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One row of the draw-order suite. The name becomes the gtest case name through the lambda at the
// end of the instantiation, so it must be unique and a valid identifier.
struct DrawCase {
    const char* name;
    // Runs after the fixture's defaults and the closed money box, so it may override either.
    std::function<void(DashboardMachine&)> setUp;
    // The complete event list: extra, missing or reordered events all fail the comparison.
    Events expected;
};

class DrawOrder : public DashboardTest, public ::testing::WithParamInterface<DrawCase> {};

// EXPECT_EQ compares whole vectors, so this checks both the set of draws and their order for one
// frame.
TEST_P(DrawOrder, FollowsTheStateOfTheSpin) {
    auto machine = MakeMachine();
    // Closed before setUp so the money box adds nothing to the frame unless a case reopens it.
    machine->moneyEntryOpen = 0;
    GetParam().setUp(*machine);
    DrawFrame(*machine);
    EXPECT_EQ(machine->events, GetParam().expected);
}

// Writes the raw number with no range check, which lets a case use 14, a state beyond those
// listed.
void State(DashboardMachine& m, int32_t state) {
    m.spinState = state;
}

INSTANTIATE_TEST_SUITE_P(
    States, DrawOrder,
    ::testing::Values(
        DrawCase{"Idle", [](DashboardMachine& m) { State(m, 1); },
                 Join({Head, RestingReels, QuietOverlays, {"UpdateSounds"}})},
        DrawCase{"LeverPull", [](DashboardMachine& m) { State(m, 2); },
                 Join({Head, {"DrawReels"}, QuietOverlays, {"UpdateSounds"}})},
        DrawCase{"StartReels", [](DashboardMachine& m) { State(m, 3); },
                 Join({Head, {"DrawReels"}, QuietOverlays, {"UpdateSounds"}})},
        DrawCase{"ReelsSpinning", [](DashboardMachine& m) { State(m, 4); },
                 Join({Head, {"DrawSpinningReels"}, QuietOverlays, {"UpdateSounds"}})},
        DrawCase{"ShowWinsOfALine",
                 [](DashboardMachine& m) {
                     State(m, 6);
                     m.shownLine = 2;
                 },
                 Join({Head, RestingReels,
                       {"DrawWinningSymbols", "DrawSymbolOverlays", "DrawReelFrame", "DrawLineWin", "DrawTopOverlay",
                        "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"ShowWinsOfTheScatter",
                 [](DashboardMachine& m) {
                     State(m, 6);
                     m.shownLine = m.scatterLineIndex;
                 },
                 Join({Head, RestingReels,
                       {"DrawWinningSymbols", "DrawSymbolOverlays", "DrawReelFrame", "DrawScatterWin",
                        "DrawTopOverlay", "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"ShowWinsOfTheFreeSpinRound",
                 [](DashboardMachine& m) {
                     State(m, 6);
                     m.shownLine = m.freeSpinLineIndex;
                 },
                 Join({Head, RestingReels,
                       {"DrawWinningSymbols", "DrawSymbolOverlays", "DrawReelFrame", "DrawFreeSpinsWin",
                        "DrawTopOverlay", "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"HandPay", [](DashboardMachine& m) { State(m, 7); },
                 Join({Head, RestingReels, QuietOverlays, {"UpdateSounds"}})},
        DrawCase{"FeaturePendingBonusGame",
                 [](DashboardMachine& m) {
                     // With only bonusTriggered set, the frame draws the plain bonus trigger and
                     // DrawBonusGameWin.
                     State(m, 9);
                     m.bonusTriggered = 1;
                 },
                 Join({Head, RestingReels,
                       {"DrawBonusTrigger", "DrawSymbolOverlays", "DrawReelFrame", "DrawBonusGameWin",
                        "DrawTopOverlay", "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"FeaturePendingInGameBonus",
                 [](DashboardMachine& m) {
                     // Both bonus flags set: the in-game bonus events replace the plain bonus
                     // ones.
                     State(m, 9);
                     m.bonusTriggered = 1;
                     m.inGameBonusTriggered = 1;
                 },
                 Join({Head, RestingReels,
                       {"DrawInGameBonusTrigger", "DrawSymbolOverlays", "DrawReelFrame", "DrawInGameBonusWin",
                        "DrawTopOverlay", "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"FeaturePendingFreeSpinsComeFirst",
                 [](DashboardMachine& m) {
                     // Free spins and the in-game bonus both set: the free-spin events are drawn,
                     // so free spins take precedence.
                     State(m, 9);
                     m.inGameBonusTriggered = 1;
                     m.freeSpinsTriggered = 1;
                 },
                 Join({Head, RestingReels,
                       {"DrawFreeSpinsTrigger", "DrawSymbolOverlays", "DrawReelFrame", "DrawFreeSpinsWin",
                        "DrawTopOverlay", "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"BonusGameOwnsTheFrame", [](DashboardMachine& m) { State(m, 10); },
                 {"UpdateSpin", "DrawBonusGame"}},
        DrawCase{"MachineStateAboveTen", [](DashboardMachine& m) { State(m, 14); },
                 {"UpdateSpin", "DrawBonusGame"}},
        DrawCase{"PayTableOwnsTheFrame",
                 [](DashboardMachine& m) {
                     // A pay-table page replaces everything after UpdateSpin, even in state 6
                     // where wins would otherwise be shown.
                     State(m, 6);
                     m.payTablePage = 1;
                 },
                 {"UpdateSpin", "DrawPayTableOverlay", "DrawPayTableMeters"}},
        DrawCase{"LitLinesInsteadOfTheFrame",
                 [](DashboardMachine& m) {
                     // Lit lines move DrawReelFrame after DrawTopOverlay and drop nothing else
                     // from the quiet overlays.
                     State(m, 1);
                     m.linesOverlayShown = 1;
                 },
                 Join({Head, RestingReels,
                       {"DrawSymbolOverlays", "DrawTopOverlay", "DrawReelFrame", "DrawLineBetOverlays",
                        "UpdateSounds"}})},
        // Between free spins the last spin's wins stay on show for two seconds.
        DrawCase{"FreeSpinsWinsStillShown",
                 [](DashboardMachine& m) {
                     State(m, 1);
                     m.freeSpinsRunning = 1;
                     // Spins remain, so the round is not over and no fade starts.
                     m.freeSpinsLeft = 4;
                     m.winCycleDone = 1;
                     // 1999 ms is still inside the window, so winning symbols are drawn. The next
                     // case uses 2000 and gets the quiet overlays, so the window closes at exactly
                     // 2000 ms.
                     m.winCycleDoneTime = timeGetTime() - 1999;
                 },
                 Join({Head, RestingReels,
                       {"DrawWinningSymbols", "DrawSymbolOverlays", "DrawReelFrame", "DrawTopOverlay",
                        "DrawLineBetOverlays", "UpdateSounds"}})},
        DrawCase{"FreeSpinsWaitingForTheNextSpin",
                 [](DashboardMachine& m) {
                     State(m, 1);
                     m.freeSpinsRunning = 1;
                     m.freeSpinsLeft = 4;
                     m.winCycleDone = 1;
                     m.winCycleDoneTime = timeGetTime() - 2000;
                 },
                 Join({Head, RestingReels, QuietOverlays, {"UpdateSounds"}})},
        // After the last free spin the base game's symbols fade back in over the reels.
        DrawCase{"FreeSpinRoundFading",
                 [](DashboardMachine& m) {
                     State(m, 6);
                     m.freeSpinsRunning = 1;
                     // No spins left and the wins are 2500 ms old, past the two seconds, so the
                     // fade runs.
                     m.freeSpinsLeft = 0;
                     m.winCycleDone = 1;
                     m.winCycleDoneTime = timeGetTime() - 2500;
                     // Each faded reel event carries the elapsed fade time: now minus 400 gives
                     // "@400".
                     m.freeSpinFadeStart = timeGetTime() - 400;
                 },
                 Join({Head, RestingReels,
                       {"DrawReelFaded0@400", "DrawReelFaded1@400", "DrawReelFaded2@400", "DrawReelFaded3@400",
                        "DrawReelFaded4@400", "DrawReelFrame", "DrawTopOverlay", "DrawLineBetOverlays",
                        "UpdateSounds"}})}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Until the wins have been shown for two seconds, the fade start keeps being reset to the current
// time. The fade's elapsed time is therefore counted from the end of that wait.
TEST_F(DashboardTest, FreeSpinRoundFadeWaitsForTheWinsToBeShown) {
    auto machine = MakeMachine();
    machine->spinState = SpinState::ShowWins;
    machine->freeSpinsRunning = 1;
    machine->freeSpinsLeft = 0;
    machine->winCycleDone = 1;
    // Zero ms elapsed at the first frame, well inside the two-second wait.
    machine->winCycleDoneTime = timeGetTime();
    // Zero start, so the assertion below shows the frame overwrote it with the clock.
    machine->freeSpinFadeStart = 0;
    DrawFrame(*machine);
    // The fade's start follows the clock until the wins have been on show for two seconds.
    EXPECT_EQ(machine->freeSpinFadeStart, timeGetTime());
    // 2001 ms is past the wait. The fade start was set to the clock at the first frame, so the
    // faded reels carry "@2001".
    platform.Advance(2001);
    DrawFrame(*machine);
    // Index 9 follows the four Head events and five reel events, so it is the first event after
    // the resting reels.
    EXPECT_EQ(machine->events[9], "DrawReelFaded0@2001");
}

// With spins left, the machine returns to Idle only after the wins have been shown for more than
// two seconds. It also restarts the reel scroll clock at that moment.
TEST_F(DashboardTest, FreeSpinsGoBackToIdleOnceTheWinsHaveBeenShown) {
    auto machine = MakeMachine();
    machine->spinState = SpinState::ShowWins;
    machine->freeSpinsRunning = 1;
    machine->freeSpinsLeft = 3;
    machine->winCycleDone = 1;
    machine->winCycleDoneTime = timeGetTime();
    DrawFrame(*machine);
    // Zero ms elapsed: the state is still ShowWins.
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    platform.Advance(2001);
    DrawFrame(*machine);
    EXPECT_EQ(machine->spinState, SpinState::Idle);
    // The clock has not moved since the second frame, so the scroll time equals the time of the
    // switch to Idle.
    EXPECT_EQ(machine->reelMotion.reelScrollTime, timeGetTime());
    // A win still to be counted keeps the state.
    machine->spinState = SpinState::ShowWins;
    // A nonzero free-spin win keeps ShowWins, even though the two seconds have long passed.
    machine->freeSpinWin = 20;
    DrawFrame(*machine);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
}

// The caret flips only when more than 750 ms have passed since its last flip. 750 ms leaves it
// unchanged, 751 flips it, and another 751 from that flip brings it back.
TEST_F(DashboardTest, CaretBlinksEvery750Milliseconds) {
    auto machine = MakeMachine();
    DrawFrame(*machine);
    // Captures the starting value, whatever it is, so the test only checks the flips.
    const int32_t caret = machine->moneyEntry.caretShown;
    platform.Advance(750);
    DrawFrame(*machine);
    EXPECT_EQ(machine->moneyEntry.caretShown, caret);
    platform.Advance(1);
    DrawFrame(*machine);
    EXPECT_NE(machine->moneyEntry.caretShown, caret);
    platform.Advance(751);
    DrawFrame(*machine);
    EXPECT_EQ(machine->moneyEntry.caretShown, caret);
}

// In states 1 and 6, with the box closed, the message alternates after more than 2500 ms. The flag
// turns after the frame's text is drawn, so the new text appears one frame later.
TEST_F(DashboardTest, MessageAlternatesEvery2500Milliseconds) {
    CurrentProfile->realWorldBalance = 100000;
    auto machine = MakeMachine();
    machine->balanceMode = 0;
    machine->moneyEntryOpen = 0;
    // 100 credits: the middle text is absent and the line holds only the denomination.
    machine->creditMeter = 100;
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "1 CREDIT = $0.05");
    // Exactly 2500 ms does not turn the flag.
    platform.Advance(2500);
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "1 CREDIT = $0.05");
    platform.Advance(1); // the flag turns after this frame's text
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "1 CREDIT = $0.05");
    DrawFrame(*machine);
    // The frame after the turn shows the alternate text.
    EXPECT_EQ(MessageLine(), "CLICK TO CHANGE");
    // The alternate text's colour is read from the last text in the message box.
    EXPECT_EQ(ReadTexts(69, 340, 732, 370).back().colour, 0x00FF00u);
    // Only in states 1 and 6 and while the box is closed.
    machine->spinState = SpinState::WinCollected;
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "1 CREDIT = $0.05");
    machine->spinState = SpinState::Idle;
    machine->moneyEntryOpen = 1;
    DrawFrame(*machine);
    // With the box open, the raw box line is read; it still shows the denomination.
    EXPECT_EQ(ReadLine(69, 340, 732, 370), "1 CREDIT = $0.05");
    platform.Advance(2501);
    machine->moneyEntryOpen = 0;
    // Two frames after closing, so a flag turning on the first frame would show on the second.
    DrawFrame(*machine);
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "1 CREDIT = $0.05");
}

// One message case. The challenge mode is set before the machine is made. firstColour is checked
// only when the box holds any text, so the empty case's 0 is never compared.
struct MessageCase {
    const char* name;
    std::function<void(DashboardMachine&)> setUp;
    bool challenge;
    std::string line;
    uint32_t firstColour;
};

class DashboardMessage : public DashboardTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(DashboardMessage, ShowsTheTextOfTheState) {
    const MessageCase& c = GetParam();
    SetChallengeActive(c.challenge);
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    machine->balanceMode = 0;
    c.setUp(*machine);
    DrawFrame(*machine);
    const std::vector<ScreenText> texts = ReadTexts(69, 340, 732, 370);
    EXPECT_EQ(MessageLine(), c.line);
    // Guards front(), which would be undefined on the empty vector of the challenge case that
    // draws nothing.
    if (!texts.empty()) {
        EXPECT_EQ(texts.front().colour, c.firstColour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, DashboardMessage,
    ::testing::Values(MessageCase{"InsertCoinsRealWorld", [](DashboardMachine&) {}, false,
                                  "INSERT COINS | 1 CREDIT = $0.05", 0xF70000},
                      MessageCase{"InsertCoinsDreamWorld",
                                  [](DashboardMachine& m) {
                                      // Dream-world mode: the denomination 2500 reads "$25", and
                                      // the insert-coins text takes the dream-world blue also used
                                      // by the meters.
                                      m.balanceMode = 1;
                                      m.denomination = 2500;
                                  },
                                  false, "INSERT COINS | 1 CREDIT = $25", 0x0078E8},
                      MessageCase{"GoodLuckWhileSpinning",
                                  [](DashboardMachine& m) {
                                      // Credits present, state 3 and marquee off: GOOD LUCK!
                                      // replaces INSERT COINS.
                                      m.creditMeter = 10;
                                      m.spinState = 3;
                                      m.marqueeFlag = 0;
                                  },
                                  false, "GOOD LUCK! | 1 CREDIT = $0.05", 0x00FF00},
                      MessageCase{"MarqueeWhileSpinning",
                                  [](DashboardMachine& m) {
                                      // With the marquee flag on, the marquee text at index 2
                                      // replaces GOOD LUCK!.
                                      m.creditMeter = 10;
                                      m.spinState = 4;
                                      m.marqueeFlag = 1;
                                      m.marqueeIndex = 2;
                                  },
                                  false, "MARQUEE 2 | 1 CREDIT = $0.05", 0x00FF00},
                      MessageCase{"GameOverAfterALosingSpin",
                                  [](DashboardMachine& m) {
                                      // State 6 with credits shows GAME OVER.
                                      m.creditMeter = 10;
                                      m.spinState = 6;
                                  },
                                  false, "GAME OVER | 1 CREDIT = $0.05", 0x00FF00},
                      MessageCase{"NothingInTheMiddleWhileIdle",
                                  [](DashboardMachine& m) { m.creditMeter = 10; }, false, "1 CREDIT = $0.05",
                                  0xF70000},
                      MessageCase{"ChallengeShowsNoMoneyTexts", [](DashboardMachine&) {}, true, "", 0},
                      MessageCase{"ChallengeStillWishesGoodLuck",
                                  [](DashboardMachine& m) {
                                      // In a challenge the denomination is dropped but GOOD LUCK!
                                      // still shows.
                                      m.creditMeter = 10;
                                      m.spinState = 2;
                                  },
                                  true, "GOOD LUCK!", 0x00FF00},
                      MessageCase{"FreeSpins",
                                  [](DashboardMachine& m) {
                                      // The total is read from lineWins at the free-spin index,
                                      // and 1250 is printed without a comma.
                                      m.freeSpinsRunning = 1;
                                      m.freeSpinsLeft = 7;
                                      // The free-spin slot of lineWins holds the round's running
                                      // total.
                                      m.lineWins[m.freeSpinLineIndex] = 1250;
                                  },
                                  false, "SPINS REMAINING: 7 | TOTAL: 1250", 0xFFFF00},
                      // The dashboard's own message rests; the line shows only the feature's announcement.
                      MessageCase{"FeaturePendingShowsTheAnnouncement",
                                  [](DashboardMachine& m) {
                                      // State 9 replaces the line with the white feature
                                      // announcement.
                                      m.creditMeter = 10;
                                      m.spinState = 9;
                                  },
                                  false, "BONUS GAME ACTIVATED", 0xFFFFFF}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// 5000 ms is two full periods of 2500, yet the alternation counter stays 0 in FeaturePending.
TEST_F(DashboardTest, AlternationRestsWhileAFeatureIsPending) {
    auto machine = MakeMachine();
    machine->spinState = SpinState::FeaturePending;
    platform.Advance(5000);
    DrawFrame(*machine);
    EXPECT_EQ(machine->messageAlternation, 0);
}

// The five meters read left to right: credits with commas, paid, lines, bet per line, and total
// bet. 20 lines at 3 gives 60. The colour follows the mode: blue in 1, red in 0.
TEST_F(DashboardTest, MetersShowTheMoneyInTheModesColour) {
    auto machine = MakeMachine();
    machine->balanceMode = 1;
    machine->creditMeter = 12345;
    machine->paidMeter = 250;
    machine->SetBet(20, 3);
    DrawFrame(*machine);
    const std::vector<ScreenText> meters = ReadTexts(130, 377, 733, 400);
    // Asserted so the indexing below cannot run past the vector.
    ASSERT_EQ(meters.size(), 5u);
    EXPECT_EQ(meters[0].text, "12,345");
    EXPECT_EQ(meters[1].text, "250");
    EXPECT_EQ(meters[2].text, "20");
    EXPECT_EQ(meters[3].text, "3");
    EXPECT_EQ(meters[4].text, "60");
    EXPECT_EQ(meters[0].colour, 0x0078E8u);
    // Each centred in its box.
    EXPECT_GT(meters[1].left, 235);
    EXPECT_LT(meters[4].left, 732);

    machine->balanceMode = 0;
    DrawFrame(*machine);
    EXPECT_EQ(ReadTexts(130, 377, 192, 400).front().colour, 0xDC0000u);
}

// The texts are kept between frames: each frame must still show the value of the machine drawn.
TEST_F(DashboardTest, MetersFollowTheirValuesFromFrameToFrameAndMachineToMachine) {
    auto machine = MakeMachine();
    auto other = MakeMachine();
    other->creditMeter = 555;
    // Values repeat (12345, 7) and change in size (0 to 1000000). A text reused by value or by
    // machine would show a stale number on the next frame.
    const int32_t credits[] = {12345, 12345, 7, 1000000, 7, 0};
    for (int32_t credit : credits) {
        machine->creditMeter = credit;
        // Cleared before each draw so only that frame's texts are read.
        ClearScreenForReading();
        DrawFrame(*machine);
        char expected[kFormatBufferSize];
        // The expected text is built by the same comma formatter the meters use.
        EXPECT_EQ(ReadTexts(130, 377, 192, 400).front().text, FormatWithCommas(expected, credit));
        ClearScreenForReading();
        // A second machine drawn in between must not leak its 555 into the first machine's meter,
        // or the reverse.
        DrawFrame(*other);
        EXPECT_EQ(ReadTexts(130, 377, 192, 400).front().text, "555");
    }
}

TEST_F(DashboardTest, PayTableMetersOfTheBaseAndOfTheSharedBody) {
    auto machine = MakeMachine();
    machine->creditMeter = 900;
    machine->paidMeter = 40;
    machine->SetBet(10, 2);
    machine->payTablePage = 0;
    DrawFrame(*machine);
    // The base pay-table meters for paid 40, total bet 20 (10 lines at 2) and credits 900.
    EXPECT_EQ(ReadLine(156, 564, 663, 591), "40 | 20 | 40 | 900");
    ClearScreenForReading();
    // Called directly after clearing, so only this method's texts are on screen.
    machine->DrawPayTableMetersWithLineBet();
    // The line-bet version shows credits, the per-line bet 2, the total 20 and paid 40, in that
    // order.
    EXPECT_EQ(ReadLine(156, 564, 663, 591), "900 | 2 | 20 | 40");
}

// Balances are in cents. Real world shows whole dollars in green, so 250000 reads "$2,500". Dream
// world shows cents in blue, so 1234567 reads "$12,345.67".
TEST_F(DashboardTest, NamePlateShowsTheNameAndTheBalanceOfTheMode) {
    SetProfileText(CurrentProfile->firstName, "JOE");
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 1234567;
    auto machine = MakeMachine();
    machine->balanceMode = 0;
    DrawFrame(*machine);
    EXPECT_EQ(ReadLine(655, 475, 797, 513), "JOE");
    EXPECT_EQ(ReadTexts(655, 475, 797, 513).front().colour, 0x000000u);
    // Exactly one text in the balance box, so front() below is the balance.
    ASSERT_EQ(ReadTexts(446, 476, 648, 512).size(), 1u);
    EXPECT_EQ(ReadTexts(446, 476, 648, 512).front().text, "$2,500");
    EXPECT_EQ(ReadTexts(446, 476, 648, 512).front().colour, 0x00D700u);
    machine->balanceMode = 1;
    DrawFrame(*machine);
    EXPECT_EQ(ReadTexts(446, 476, 648, 512).front().text, "$12,345.67");
    EXPECT_EQ(ReadTexts(446, 476, 648, 512).front().colour, 0x0078E8u);
}

// The balance is shrunk to the plate's width; twice the plate's width or more used to draw nothing.
TEST_F(DashboardTest, WideBalanceIsShrunkOntoThePlate) {
    auto block = MakeBlockFont(root);
    // 250000, 25000000 and 250000000000 cents give $2,500, $250,000 and $2,500,000,000: ever wider
    // texts for the same plate.
    for (int64_t cents : {250000ll, 25000000ll, 250000000000ll}) {
        // Labels any failure with the balance that caused it.
        SCOPED_TRACE(cents);
        CurrentProfile->realWorldBalance = cents;
        auto machine = MakeMachine();
        machine->balanceMode = 0;
        machine->SetCashierFont(block.get());
        DrawFrame(*machine);
        EXPECT_TRUE(AnythingDrawn(446, 476, 648, 512));
        // Nothing may spill to the left of the plate or above its right side.
        EXPECT_FALSE(AnythingDrawn(0, 440, 440, 560));
        EXPECT_FALSE(AnythingDrawn(652, 440, 800, 474));
        // Centred on the plate: both its halves are covered.
        EXPECT_TRUE(AnythingDrawn(450, 476, 546, 512));
        EXPECT_TRUE(AnythingDrawn(546, 476, 643, 512));
    }
}

TEST_F(DashboardTest, LineBetBoxesOnNineLineMachinesOnly) {
    // Nine-line machine. SetBet takes the lines played first, then the bet per line.
    auto nine = MakeMachine({.lines = 9});
    nine->moneyEntryOpen = 0;
    nine->SetBet(3, 2);
    DrawFrame(*nine);
    // Lines 1 to 3 are played: their boxes show the bet, the others 0, on both sides.
    EXPECT_EQ(ReadLine(51, 160, 72, 182), "2"); // line 1
    EXPECT_EQ(ReadLine(51, 264, 72, 286), "2"); // line 3
    EXPECT_EQ(ReadLine(51, 7, 72, 29), "0");    // line 4
    EXPECT_EQ(ReadLine(726, 31, 747, 53), "0"); // line 7, right
    EXPECT_EQ(ReadLine(726, 56, 747, 78), "2"); // line 2, right
    // Line-bet numbers are drawn in black.
    EXPECT_EQ(ReadTexts(51, 160, 72, 182).front().colour, 0x000000u);
    // Another bet shows from the next frame on.
    nine->SetBet(3, 5);
    DrawFrame(*nine);
    EXPECT_EQ(ReadLine(51, 160, 72, 182), "5");
    EXPECT_EQ(ReadLine(51, 7, 72, 29), "0");

    // The default machine has no line-bet boxes, so the top band where the nine-line boxes sit
    // stays empty.
    auto twentyFive = MakeMachine();
    twentyFive->moneyEntryOpen = 0;
    twentyFive->SetBet(3, 2);
    DrawFrame(*twentyFive);
    EXPECT_FALSE(AnythingDrawn(0, 0, 800, 330));
}

// The hand-pay cheque goes over the rest of the frame. The amount is credits times denomination in
// cents: 50000 × 25 = 1,250,000 cents, shown as 12,500.
TEST_F(DashboardTest, HandPayChequeIsDrawnLast) {
    SetProfileText(CurrentProfile->firstName, "JOE");
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    machine->spinState = SpinState::HandPay;
    machine->creditMeter = 50000;
    machine->denomination = 25;
    // A 4×4 picture of one colour, so any pixel it covers has a known value.
    machine->handPayChequePicture = SolidPicture(4, 4, 9, 8, 7);
    DrawFrame(*machine);
    // The cheque's corner at (108, 120).
    const uint32_t cheque = Display::Format().Pack(9, 8, 7) & 0xFFFFFFu;
    EXPECT_EQ(platform.PixelAt(108, 120) & 0xFFFFFFu, cheque);
    // The pixels left of and above the corner differ, so the cheque starts exactly at (108, 120).
    EXPECT_NE(platform.PixelAt(107, 120) & 0xFFFFFFu, cheque);
    EXPECT_NE(platform.PixelAt(108, 119) & 0xFFFFFFu, cheque);
    EXPECT_EQ(ReadLine(504, 157, 695, 174), TodaysCreationDate());
    EXPECT_EQ(ReadLine(191, 180, 540, 236), "JOE");
    EXPECT_EQ(ReadLine(544, 194, 679, 232), "12,500");
    // The same amount, padded with dashes on the amount line.
    EXPECT_EQ(ReadLine(147, 230, 555, 257), "------ 12,500 ------");
}

// A pressed button stays shown until more than 500 ms have passed. At 500 it is still set; at 501
// the flag and every entry are cleared.
TEST_F(DashboardTest, PressedButtonsShowForHalfASecond) {
    auto machine = MakeMachine();
    machine->SetPressedButton(1);
    machine->SetPressedButton(4);
    EXPECT_EQ(machine->buttonPressed, 1);
    platform.Advance(500);
    DrawFrame(*machine);
    EXPECT_EQ(machine->pressedButtons[1], 1);
    platform.Advance(1);
    DrawFrame(*machine);
    EXPECT_EQ(machine->buttonPressed, 0);
    for (int32_t kind : machine->pressedButtons)
        EXPECT_EQ(kind, 0);
}

// The hover, pressed and sound-off pictures are parts of two whole-dashboard pictures, drawn in place.
TEST_F(DashboardTest, ButtonPicturesAreDrawnUnderTheirButtons) {
    // Solid 800×600 pictures: hover in red and pressed in blue, so any pixel taken from them is
    // recognisable.
    root.WriteFile("Gfx/Hover.psd", PsdFixture::Solid(800, 600, 200, 0, 0, 255).Build());
    root.WriteFile("Gfx/Pressed.psd", PsdFixture::Solid(800, 600, 0, 0, 200, 255).Build());
    auto machine = MakeMachine();
    ZandorSurface hover, pressed;
    ASSERT_TRUE(hover.Load("..\\Gfx\\Hover.psd", true));
    ASSERT_TRUE(pressed.Load("..\\Gfx\\Pressed.psd", true));
    machine->UsePictures(&hover, &pressed);
    machine->moneyEntryOpen = 0;
    // Sound off: the pressed picture's part is drawn at the sound button (310, 480).
    machine->soundOn = 0;
    // Hovering at (700, 430) draws the red hover part at (680, 420). Pressing button 0 draws the
    // blue pressed part at (360, 480).
    machine->HandleMouseMove(700, 430); // SPIN
    machine->SetPressedButton(0);       // INSERT MONEY
    DrawFrame(*machine);
    EXPECT_EQ(platform.PixelAt(680, 420) & 0xFFFFFF, Display::Format().Pack(200, 0, 0));
    EXPECT_EQ(platform.PixelAt(360, 480) & 0xFFFFFF, Display::Format().Pack(0, 0, 200));
    EXPECT_EQ(platform.PixelAt(310, 480) & 0xFFFFFF, Display::Format().Pack(0, 0, 200)); // sound off
    // A button neither hovered nor pressed gets nothing drawn under it.
    EXPECT_FALSE(AnythingDrawn(50, 420, 100, 450));                                      // LOBBY

    // The info panel's tabs: the hover picture under the tab of the mode, and the rank picture.
    root.WriteFile("Gfx/Rank.psd", PsdFixture::Solid(4, 4, 0, 200, 0, 255).Build());
    ZandorSurface rank;
    ASSERT_TRUE(rank.Load("..\\Gfx\\Rank.psd", true));
    machine->UsePictures(&hover, &pressed, &rank);
    ClearScreenForReading();
    // Tab 4 draws the hover part at (356, 522) and leaves the lower-left region empty.
    machine->DrawInfoPanelTab(4);
    EXPECT_EQ(platform.PixelAt(356, 522) & 0xFFFFFF, Display::Format().Pack(200, 0, 0));
    EXPECT_FALSE(AnythingDrawn(300, 560, 350, 600));
    // Tab 9 draws the rank picture at (354, 476).
    machine->DrawInfoPanelTab(9);
    EXPECT_EQ(platform.PixelAt(354, 476) & 0xFFFFFF, Display::Format().Pack(0, 200, 0));
}

// Update counts whole seconds played: 61999 ms truncates to 61. In mode 0 it goes into entry 1 of
// sessionStats and leaves entry 0 at zero.
TEST_F(DashboardTest, UpdateKeepsTheSecondsPlayed) {
    auto machine = MakeMachine();
    machine->balanceMode = 0;
    platform.Advance(61999);
    machine->Update(0);
    EXPECT_EQ(machine->sessionStats[1].words[16], 61u);
    EXPECT_EQ(machine->sessionStats[0].words[16], 0u);
}
} // namespace
