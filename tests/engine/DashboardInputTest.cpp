/*
 * Tests how the dashboard routes left clicks, right clicks, mouse moves and keys. Most cases are
 * table-driven: each ClickCase or KeyCase sets fields on a DashboardMachine, sends one input,
 * compares the logged hook calls with its list, then runs an optional check. The spin operations
 * only log unless runSpinRoad is set, so the expected events show which operation a rule reached
 * without the state moving on. Further tests cover hit-area edges, hover lights, line and bet
 * cycling, pay-table keys, the spin music, the info panel and the count-up loop. The Leaving tests
 * check, through the game manager, that credits are cashed out before the next screen is built.
 */
#include <functional>
#include <string>
#include <vector>

#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "tests/casino/FakeScreens.h"
#include "tests/engine/DashboardFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {
using Events = std::vector<std::string>;

// A point inside each button.
struct At {
    int x, y;
};
// Each point lies inside its button's hit area. HitAreasCountTheirEdges probes the spin button's
// exact edges.
constexpr At Lobby{60, 430}, PayTable{150, 430}, Lines{240, 430}, BetOne{320, 430}, MaxBet{400, 430},
    SpinButton{700, 430}, InsertMoney{370, 490}, MoneyArea{560, 420}, Cashier{420, 490}, Sound{320, 490},
    Denomination{650, 350}, NamePlate{500, 490}, Logo{600, 560}, Nowhere{400, 200}, PageNext{100, 570},
    PagePrevious{30, 570}, PageBack{700, 570};

// One rule of the left click: the machine as the test sets it, where the click lands, the operations
// it reaches and what it leaves.
struct ClickCase {
    const char* name;
    // This runs after the shared defaults in FirstRuleThatAppliesDecides, so a case sets only what
    // differs.
    std::function<void(DashboardMachine&)> setUp;
    At at;
    // These are the hooks expected after the leading HandleGameMouseDown, in call order.
    Events events;
    // This may be null when the event list says all there is to check.
    std::function<void(DashboardMachine&)> check;
};

class ClickRules : public DashboardTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRules, FirstRuleThatAppliesDecides) {
    const ClickCase& c = GetParam();
    CurrentProfile->realWorldBalance = 1000000;
    auto machine = MakeMachine();
    // The shared starting point is balanceMode 0, the money box closed and 500 credits. KeyRules
    // uses the same values.
    machine->balanceMode = 0;
    machine->moneyEntryOpen = 0;
    machine->creditMeter = 500;
    c.setUp(*machine);
    // Events are cleared so that calls made during setup, such as SetBet, do not count.
    machine->events.clear();
    machine->HandleMouseDown(c.at.x, c.at.y, nullptr, nullptr);
    Events events = machine->events;
    // Every click is offered to the machine first.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "HandleGameMouseDown");
    // The leading call is dropped, so an empty list in a case means the click reached no other
    // hook.
    events.erase(events.begin());
    EXPECT_EQ(events, c.events);
    if (c.check) c.check(*machine);
}

// This is the setUp for cases that run on the shared defaults alone.
void Nothing(DashboardMachine&) {}

// The name lambda turns each case's name into its test suffix, so names must be unique and usable
// as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClickRules,
    ::testing::Values(
        ClickCase{"MachineTakesTheClick",
                  [](DashboardMachine& m) { m.gameTakesClicks = true; },
                  SpinButton,
                  {},
                  nullptr},
        ClickCase{"BonusGameTakesEveryClick",
                  [](DashboardMachine& m) { m.spinState = 10; },
                  SpinButton,
                  {"HandleBonusGameClick"},
                  nullptr},
        ClickCase{"FeaturePendingGoesToTheBonus",
                  [](DashboardMachine& m) { m.spinState = 9; },
                  Lobby,
                  {"HandleBonusGameClick"},
                  [](DashboardMachine& m) { EXPECT_EQ(m.spinState, 9); }},
        ClickCase{"NamePlateIsTaken",
                  [](DashboardMachine& m) { m.spinState = 7; },
                  NamePlate,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.spinState, SpinState::HandPay); }},
        ClickCase{"LogoStepsItsAnimation", Nothing, Logo, {"OnLogoClicked"}, nullptr},
        ClickCase{"PayTableOpensWhileWinsShow",
                  [](DashboardMachine& m) {
                      // A win of 30 is on show in state 6. Opening the pay table must leave it
                      // uncollected.
                      m.spinState = 6;
                      m.spinWin = 30;
                  },
                  PayTable,
                  {},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.payTablePage, 0);
                      EXPECT_EQ(m.spinWin, 30);
                  }},
        ClickCase{"PayTableNotWhileSpinning",
                  [](DashboardMachine& m) { m.spinState = 4; },
                  PayTable,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.payTablePage, -1); }},
        ClickCase{"PayTableBackToTheGame",
                  [](DashboardMachine& m) { m.payTablePage = 2; },
                  PageBack,
                  {},
                  [](DashboardMachine& m) {
                      // Across these paging cases, next marks pressed button 4, previous marks 5
                      // and back marks 6.
                      EXPECT_EQ(m.payTablePage, -1);
                      EXPECT_EQ(m.pressedButtons[6], 1);
                  }},
        ClickCase{"PayTableNextPage",
                  [](DashboardMachine& m) { m.payTablePage = 2; },
                  PageNext,
                  {},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.payTablePage, 3);
                      EXPECT_EQ(m.pressedButtons[4], 1);
                  }},
        ClickCase{"PayTableStopsAtTheLastPage",
                  [](DashboardMachine& m) { m.payTablePage = 3; },
                  PageNext,
                  {},
                  [](DashboardMachine& m) {
                      // Page 3 is the last page here. Next neither advances nor registers a press.
                      EXPECT_EQ(m.payTablePage, 3);
                      EXPECT_EQ(m.buttonPressed, 0);
                  }},
        ClickCase{"PayTablePreviousFromTheFirstPageCloses",
                  [](DashboardMachine& m) { m.payTablePage = 0; },
                  PagePrevious,
                  {},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.payTablePage, -1);
                      EXPECT_EQ(m.pressedButtons[5], 1);
                  }},
        // The page's other clicks go on through the rules: here, to the free-spin round.
        ClickCase{"PayTableOtherClickReachesFreeSpins",
                  [](DashboardMachine& m) {
                      // With free spins running, a click that no pay-table button takes goes on to
                      // ContinueFreeSpins, and the page stays open.
                      m.payTablePage = 1;
                      m.freeSpinsRunning = 1;
                  },
                  SpinButton,
                  {"ContinueFreeSpins"},
                  [](DashboardMachine& m) { EXPECT_EQ(m.payTablePage, 1); }},
        ClickCase{"PayTableShownTakesNoButton",
                  [](DashboardMachine& m) { m.payTablePage = 1; },
                  SpinButton,
                  {},
                  nullptr},
        ClickCase{"FreeSpinsTakeEveryDashboardClick",
                  [](DashboardMachine& m) {
                      // Even the lobby button continues the round, and the win of 40 is not
                      // collected.
                      m.freeSpinsRunning = 1;
                      m.spinState = 6;
                      m.spinWin = 40;
                  },
                  Lobby,
                  {"ContinueFreeSpins"},
                  [](DashboardMachine& m) { EXPECT_EQ(m.spinWin, 40); }},
        ClickCase{"DenominationThenTheOpenBoxTakesIt",
                  Nothing,
                  Denomination,
                  {"OnDenominationChanged"},
                  [](DashboardMachine& m) {
                      // From the default of 5 (see the next case), a left click steps to 10. The
                      // money box then opens, and the meter is expected at 0.
                      EXPECT_EQ(m.denomination, 10);
                      EXPECT_EQ(m.moneyEntryOpen, 1);
                      EXPECT_EQ(m.creditMeter, 0);
                  }},
        ClickCase{"DenominationOnlyInStateOne",
                  [](DashboardMachine& m) { m.spinState = 8; },
                  Denomination,
                  {"ClearSpinResults"},
                  [](DashboardMachine& m) { EXPECT_EQ(m.denomination, 5); }},
        ClickCase{"HandPayCashesOut",
                  [](DashboardMachine& m) {
                      // State 7 with 50000 credits: a click on the spin button clears the results,
                      // returns to Idle and empties the meter.
                      m.spinState = 7;
                      m.creditMeter = 50000;
                  },
                  SpinButton,
                  {"ClearSpinResults"},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.spinState, SpinState::Idle);
                      EXPECT_EQ(m.creditMeter, 0);
                  }},
        ClickCase{"OpenBoxIgnoresOtherButtons",
                  [](DashboardMachine& m) { m.moneyEntryOpen = 1; },
                  SpinButton,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.moneyEntryOpen, 1); }},
        ClickCase{"OpenBoxStillOpensThePayTable",
                  [](DashboardMachine& m) { m.moneyEntryOpen = 1; },
                  PayTable,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.payTablePage, 0); }},
        ClickCase{"InsertMoneyOpensTheBox",
                  [](DashboardMachine& m) {
                      // Opening the box marks pressed button 0 and leaves the win of 25
                      // uncollected.
                      m.spinState = 6;
                      m.spinWin = 25;
                  },
                  InsertMoney,
                  {},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.moneyEntryOpen, 1);
                      EXPECT_EQ(m.pressedButtons[0], 1);
                      EXPECT_EQ(m.spinWin, 25);
                  }},
        ClickCase{"MoneyAreaOpensTheBox",
                  Nothing,
                  MoneyArea,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.moneyEntryOpen, 1); }},
        ClickCase{"CollectedResultClearsThenSpins",
                  [](DashboardMachine& m) { m.spinState = 8; },
                  SpinButton,
                  {"ClearSpinResults", "Spin"},
                  nullptr},
        ClickCase{"CollectedBonusResultStays",
                  [](DashboardMachine& m) {
                      // With a triggered bonus the results are not cleared. Spin only logs, so
                      // state 8 remaining shows that no clearing ran.
                      m.spinState = 8;
                      m.bonusTriggered = 1;
                  },
                  SpinButton,
                  {"Spin"},
                  [](DashboardMachine& m) { EXPECT_EQ(m.spinState, 8); }},
        ClickCase{"CountingWinIsCollectedNotSpun",
                  [](DashboardMachine& m) {
                      // A win still counting in state 6 is collected by the click. Spin is never
                      // logged.
                      m.spinState = 6;
                      m.spinWin = 30;
                  },
                  SpinButton,
                  {},
                  nullptr},
        ClickCase{"SoundButtonNeverCollects",
                  [](DashboardMachine& m) {
                      // The sound switch goes off without collecting the win of 30.
                      m.spinState = 6;
                      m.spinWin = 30;
                      m.soundOn = 1;
                  },
                  Sound,
                  {},
                  [](DashboardMachine& m) {
                      EXPECT_EQ(m.soundOn, 0);
                      EXPECT_EQ(m.spinWin, 30);
                  }},
        ClickCase{
            "LinesCycles", Nothing, Lines, {}, [](DashboardMachine& m) { EXPECT_EQ(m.linesPlayed, 1); }},
        ClickCase{"BetOneCycles",
                  [](DashboardMachine& m) { m.SetBet(5, 2); },
                  BetOne,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.totalBet, 15); }},
        ClickCase{"SpinSpins", Nothing, SpinButton, {"Spin"}, nullptr},
        ClickCase{"LobbyNotWhileSpinning",
                  [](DashboardMachine& m) { m.spinState = 4; },
                  Lobby,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.creditMeter, 500); }},
        ClickCase{"CashierNotWhileSpinning",
                  [](DashboardMachine& m) { m.spinState = 2; },
                  Cashier,
                  {},
                  [](DashboardMachine& m) { EXPECT_EQ(m.creditMeter, 500); }},
        ClickCase{"NowhereDoesNothing", Nothing, Nowhere, {}, nullptr}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// A finished win is cleared by the click, which then reaches the button under it.
TEST_F(DashboardTest, FinishedWinGoesOnToTheButton) {
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    machine->creditMeter = 500;
    machine->spinState = SpinState::ShowWins;
    machine->HandleMouseDown(MaxBet.x, MaxBet.y, nullptr, nullptr);
    // MaxBet reaches SpinMaxBet after the win is cleared, and the 'l' key likewise steps lines
    // from 0 to 1.
    EXPECT_EQ(machine->events.back(), "SpinMaxBet");
    machine->spinState = SpinState::ShowWins;
    machine->HandleChar('l', 0, 0, nullptr, nullptr);
    EXPECT_EQ(machine->linesPlayed, 1);
}

TEST_F(DashboardTest, RightClickOnTheDenominationStepsBack) {
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    // Stepping back from the default denomination wraps round to 10000.
    EXPECT_TRUE(machine->HandleRightMouseDown(Denomination.x, Denomination.y, nullptr, nullptr));
    EXPECT_EQ(machine->denomination, 10000);
    // A right click elsewhere is not claimed.
    EXPECT_FALSE(machine->HandleRightMouseDown(SpinButton.x, SpinButton.y, nullptr, nullptr));
    machine->spinState = SpinState::ShowWins;
    // The right click is refused with ShowWins, with the pay table open and during a challenge.
    // None of these refusals changes the denomination.
    EXPECT_FALSE(machine->HandleRightMouseDown(Denomination.x, Denomination.y, nullptr, nullptr));
    machine->spinState = SpinState::Idle;
    machine->payTablePage = 0;
    EXPECT_FALSE(machine->HandleRightMouseDown(Denomination.x, Denomination.y, nullptr, nullptr));
    machine->payTablePage = -1;
    SetChallengeActive(true);
    EXPECT_FALSE(machine->HandleRightMouseDown(Denomination.x, Denomination.y, nullptr, nullptr));
    EXPECT_EQ(machine->denomination, 10000);
}

TEST_F(DashboardTest, HitAreasCountTheirEdges) {
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    // The spin button's area includes its edges: x 677 and 758, and y 416 and 456, are inside.
    for (At at : {At{677, 416}, At{758, 456}}) {
        machine->events.clear();
        machine->HandleMouseDown(at.x, at.y, nullptr, nullptr);
        // `events` is never empty here, because HandleGameMouseDown always logs first.
        EXPECT_EQ(machine->events.back(), "Spin");
    }
    // One pixel beyond each edge (x 676, x 759, y 457) must miss the spin button.
    for (At at : {At{676, 430}, At{759, 430}, At{700, 457}}) {
        machine->events.clear();
        machine->HandleMouseDown(at.x, at.y, nullptr, nullptr);
        EXPECT_NE(machine->events.back(), "Spin");
    }
}

TEST_F(DashboardTest, HoverLightsTheFirstButtonUnderTheMouse) {
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    machine->soundOn = 1;
    const At buttons[] = {Lobby, PayTable, Lines, BetOne, MaxBet, SpinButton, InsertMoney, Cashier, Sound};
    // Button i lights hover flag i and clears the other nine.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(machine->HandleMouseMove(buttons[i].x, buttons[i].y));
        for (int flag = 0; flag < 10; ++flag)
            EXPECT_EQ(machine->hoverFlags[flag], flag == i ? 1 : 0) << i;
    }
    machine->soundOn = 0;
    // The sound button gives no hover while sound is off.
    EXPECT_FALSE(machine->HandleMouseMove(Sound.x, Sound.y));
    machine->soundOn = 1;
    machine->moneyEntryOpen = 1;
    // No hover is given while the money box is open or an in-game bonus runs.
    EXPECT_FALSE(machine->HandleMouseMove(SpinButton.x, SpinButton.y));
    machine->moneyEntryOpen = 0;
    machine->inGameBonusRunning = 1;
    EXPECT_FALSE(machine->HandleMouseMove(SpinButton.x, SpinButton.y));
    // The refused moves also leave every flag cleared.
    for (int flag : machine->hoverFlags)
        EXPECT_EQ(flag, 0);
}

TEST_F(DashboardTest, LinesAndBetCycleOnlyWhileIdle) {
    auto machine = MakeMachine({.lines = 9});
    // With no lines played, the bet per line stays at 0.
    machine->CycleBetPerLine(); // no lines yet
    EXPECT_EQ(machine->betPerLine, 0);
    // Nine presses from 0 reach the maximum of 9 set by the options, and the lines overlay shows.
    for (int press = 1; press <= 9; ++press)
        machine->CycleLines();
    EXPECT_EQ(machine->linesPlayed, 9);
    EXPECT_EQ(machine->linesOverlayShown, 1);
    // One more press wraps to 1.
    machine->CycleLines();
    EXPECT_EQ(machine->linesPlayed, 1);
    // The bet per line goes 1 to 5, then wraps to 1.
    for (int press = 1; press <= 5; ++press)
        machine->CycleBetPerLine();
    EXPECT_EQ(machine->betPerLine, 5);
    machine->CycleBetPerLine();
    EXPECT_EQ(machine->betPerLine, 1);
    machine->CycleLines();
    // Two lines at a bet of 1 each give a total of 2.
    EXPECT_EQ(machine->totalBet, 2);

    // With ShowWins, neither lines nor bet change.
    machine->spinState = SpinState::ShowWins;
    machine->CycleLines();
    machine->CycleBetPerLine();
    EXPECT_EQ(machine->linesPlayed, 2);
    EXPECT_EQ(machine->betPerLine, 1);

    machine->spinState = SpinState::Idle;
    machine->ownLineSelectSound = true;
    machine->events.clear();
    // With ownLineSelectSound set, the machine's own sound hook is called and nothing else is
    // logged.
    machine->CycleLines();
    EXPECT_EQ(machine->events, (Events{"PlayLineSelectSound"}));
}

TEST_F(DashboardTest, LitLinesHoldEveryPlayedPayline) {
    auto machine = MakeMachine();
    machine->litLinesPicture.reset(new ZandorSurface());
    // A 4 x 1 target is used: one pixel for each payline tested, plus one that no payline lights.
    machine->litLinesPicture->Create(4, 1);
    // Payline 1 lights pixel 0, payline 2 pixel 1, payline 3 pixel 2.
    for (int line = 0; line < 3; ++line) {
        PsdFixture payline = PsdFixture::Solid(4, 1, 255, 0, 0, 0);
        // Each payline is a red picture lit only at its own index, with alpha 200.
        payline.planes[3][line] = 200;
        const std::string file = "Gfx/Payline" + std::to_string(line) + ".psd";
        root.WriteFile(file, payline.Build());
        machine->paylinePictures[line].reset(new ZandorSurface());
        ASSERT_TRUE(
            machine->paylinePictures[line]->Load("..\\Gfx\\Payline" + std::to_string(line) + ".psd", true));
    }
    machine->CycleLines();
    machine->CycleLines();
    // The same alpha pointer is read again after more presses, so the picture's alpha buffer is
    // rebuilt in place.
    const uint8_t* alpha = machine->litLinesPicture->AlphaMask();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha[0], 200);
    EXPECT_EQ(alpha[1], 200);
    EXPECT_EQ(alpha[2], 0); // line 3 is not played
    EXPECT_EQ(alpha[3], 0);
    // Fewer lines start again from a dark picture.
    for (int press = 0; press < 24; ++press)
        machine->CycleLines();
    EXPECT_EQ(machine->linesPlayed, 1);
    EXPECT_EQ(alpha[1], 0);
}

struct KeyCase {
    const char* name;
    std::function<void(DashboardMachine&)> setUp;
    uint8_t key;
    // When set, the case runs with BonusCheatEnabled on. DashboardTest::TearDown turns it off
    // again.
    bool cheat;
    Events events;
    std::function<void(DashboardMachine&)> check;
};

class KeyRules : public DashboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRules, KeysActByState) {
    const KeyCase& c = GetParam();
    // The global is set before the machine is made and the key is sent.
    BonusCheatEnabled = c.cheat ? 1 : 0;
    CurrentProfile->realWorldBalance = 1000000;
    auto machine = MakeMachine();
    machine->balanceMode = 0;
    machine->moneyEntryOpen = 0;
    machine->creditMeter = 500;
    c.setUp(*machine);
    machine->events.clear();
    machine->HandleChar(c.key, 0, 0, nullptr, nullptr);
    EXPECT_EQ(machine->events, c.events);
    if (c.check) c.check(*machine);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRules,
    ::testing::Values(KeyCase{"SpaceSpins", Nothing, ' ', false, {"Spin"}, nullptr},
                      KeyCase{"MSpinsAtMaxBet", Nothing, 'm', false, {"SpinMaxBet"}, nullptr},
                      KeyCase{"NStepsTheBet",
                              [](DashboardMachine& m) { m.SetBet(4, 1); },
                              'N',
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.totalBet, 8); }},
                      KeyCase{"LStepsTheLines",
                              Nothing,
                              'l',
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.linesPlayed, 1); }},
                      KeyCase{"FeaturePendingSwallowsEverything",
                              [](DashboardMachine& m) { m.spinState = 9; },
                              ' ',
                              false,
                              {},
                              nullptr},
                      KeyCase{"OpenBoxTakesDigits",
                              [](DashboardMachine& m) { m.moneyEntryOpen = 1; },
                              '7',
                              true,
                              {},
                              [](DashboardMachine& m) {
                                  // An open box takes the digit as money text even with the cheat
                                  // on, so no outcome is forced.
                                  EXPECT_STREQ(m.moneyEntry.moneyText, "7");
                                  EXPECT_EQ(m.forcedOutcome, 0);
                              }},
                      KeyCase{"OpenBoxIgnoresOtherKeys",
                              [](DashboardMachine& m) { m.moneyEntryOpen = 1; },
                              'm',
                              false,
                              {},
                              nullptr},
                      KeyCase{"CollectedResultClearsThenSpins",
                              [](DashboardMachine& m) { m.spinState = 8; },
                              ' ',
                              false,
                              {"ClearSpinResults", "Spin"},
                              nullptr},
                      KeyCase{"CountingWinIsCollectedOnly",
                              [](DashboardMachine& m) {
                                  // The 'm' key only collects the counting win and does not spin
                                  // at max bet.
                                  m.spinState = 6;
                                  m.spinWin = 30;
                              },
                              'm',
                              false,
                              {},
                              nullptr},
                      KeyCase{"FreeSpinsKeysContinueTheRound",
                              [](DashboardMachine& m) { m.freeSpinsRunning = 1; },
                              ' ',
                              false,
                              {"ContinueFreeSpins"},
                              nullptr},
                      KeyCase{"FreeSpinsAnyKeyContinues",
                              [](DashboardMachine& m) { m.freeSpinsRunning = 1; },
                              'x',
                              false,
                              {"ContinueFreeSpins"},
                              nullptr},
                      KeyCase{"FreeSpinsNotEnter",
                              [](DashboardMachine& m) { m.freeSpinsRunning = 1; },
                              '\r',
                              false,
                              {},
                              nullptr},
                      KeyCase{"OtherKeysOutsideFreeSpinsDoNothing", Nothing, 'x', false, {}, nullptr},
                      KeyCase{"BWithoutTheMarkerDoesNothing",
                              Nothing,
                              'B',
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.forceFeature, 0); }},
                      KeyCase{"DigitWithoutTheMarkerDoesNothing",
                              Nothing,
                              '3',
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.forcedOutcome, 0); }},
                      KeyCase{"DigitChoosesTheFeature",
                              Nothing,
                              '3',
                              true,
                              {},
                              [](DashboardMachine& m) {
                                  // Digit '3' forces outcome 2 (the digit minus one) and does not
                                  // set forceFeature.
                                  EXPECT_EQ(m.forcedOutcome, 2);
                                  EXPECT_EQ(m.forceFeature, 0);
                              }},
                      KeyCase{"DigitDuringFreeSpinsForcesTheNextOne",
                              [](DashboardMachine& m) { m.freeSpinsRunning = 1; },
                              '7',
                              true,
                              {"ContinueFreeSpins"},
                              [](DashboardMachine& m) {
                                  // During free spins, the digit '7' forces outcome 6, sets
                                  // forceFeature and still continues the round.
                                  EXPECT_EQ(m.forcedOutcome, 6);
                                  EXPECT_EQ(m.forceFeature, 1);
                              }},
                      KeyCase{"BSpinsAtMaxBetAndForces",
                              Nothing,
                              'b',
                              true,
                              {"SpinMaxBet"},
                              [](DashboardMachine& m) { EXPECT_EQ(m.forceFeature, 1); }},
                      KeyCase{"BClearsACollectedResultFirst",
                              [](DashboardMachine& m) { m.spinState = 8; },
                              'B',
                              true,
                              {"ClearSpinResults", "SpinMaxBet"},
                              nullptr},
                      KeyCase{"BCollectsACountingWinOnly",
                              [](DashboardMachine& m) {
                                  // The counting win is collected, and the feature is not forced.
                                  m.spinState = 6;
                                  m.spinWin = 30;
                              },
                              'B',
                              true,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.forceFeature, 0); }},
                      KeyCase{"EscapeNotWhileSpinning",
                              [](DashboardMachine& m) { m.spinState = 4; },
                              27,
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.creditMeter, 500); }},
                      KeyCase{"EscapeNotDuringFreeSpins",
                              [](DashboardMachine& m) { m.freeSpinsRunning = 1; },
                              27,
                              false,
                              {},
                              [](DashboardMachine& m) { EXPECT_EQ(m.creditMeter, 500); }},
                      // A spin's result on show stays, and so does the player, until a key or a click
                      // clears it.
                      KeyCase{"EscapeNotWhileAResultShows",
                              [](DashboardMachine& m) { m.spinState = 6; },
                              27,
                              false,
                              {},
                              [](DashboardMachine& m) {
                                  // State 6 stays as it was, and the 500 credits stay on the
                                  // meter.
                                  EXPECT_EQ(m.creditMeter, 500);
                                  EXPECT_EQ(m.spinState, 6);
                              }},
                      KeyCase{"EscapeNotWhileACollectedWinShows",
                              [](DashboardMachine& m) { m.spinState = 8; },
                              27,
                              false,
                              {},
                              [](DashboardMachine& m) {
                                  // The same holds for state 8: Escape neither leaves nor clears
                                  // the result.
                                  EXPECT_EQ(m.creditMeter, 500);
                                  EXPECT_EQ(m.spinState, 8);
                              }}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DashboardTest, PayTableKeysPageWithinBounds) {
    auto machine = MakeMachine();
    machine->moneyEntryOpen = 0;
    // '.' and '>' step forward; ',' and '<' step back.
    const auto key = [&](uint8_t c) { return machine->HandleChar(c, 0, 0, nullptr, nullptr); };
    // While the reels spin, neither paging key opens the table.
    machine->spinState = SpinState::ReelsSpinning;
    key('.');
    EXPECT_EQ(machine->payTablePage, -1);
    key(',');
    EXPECT_EQ(machine->payTablePage, -1);
    machine->spinState = SpinState::WinCollected;
    // In WinCollected, a forward key opens page 0.
    key('>');
    EXPECT_EQ(machine->payTablePage, 0);
    // Five more presses stop at the last page instead of going past it.
    for (int press = 0; press < 5; ++press)
        key('.');
    EXPECT_EQ(machine->payTablePage, machine->payTablePageCount - 1);
    EXPECT_TRUE(machine->IsPayTableShown());
    // Three steps back reach page 0 only if the last page is 3. The table therefore has four
    // pages.
    for (int press = 0; press < 3; ++press)
        key('<');
    EXPECT_EQ(machine->payTablePage, 0);
    // A step back from page 0 closes the table.
    key(',');
    EXPECT_EQ(machine->payTablePage, -1);
    EXPECT_FALSE(machine->IsPayTableShown());
    // Not while a free-spin round runs.
    machine->freeSpinsRunning = 1;
    machine->spinState = SpinState::Idle;
    key('.');
    EXPECT_EQ(machine->payTablePage, -1);
}

// The sound switch brings the spin music in while the reels turn and fades it out when switched off.
TEST_F(DashboardTest, SoundButtonSwitchesTheSpinMusic) {
    // A Null audio device gives the sample a device to play on, so IsPlaying and IsFadingOut can
    // be checked.
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    root.WriteFile("Sounds/spin.wav", SoundFixtures::SteadyWav(2.0));
    {
        // The music is declared before the machine so that it is destroyed after it. The whole
        // block ends before ShutdownSoundSystem.
        ZandorSample music;
        ASSERT_TRUE(music.LoadSample("..\\Sounds\\spin.wav"));
        auto machine = MakeMachine();
        machine->UseSpinMusic(&music);
        machine->moneyEntryOpen = 0;
        machine->soundOn = 0;
        machine->spinState = SpinState::Idle;
        machine->HandleMouseDown(Sound.x, Sound.y, nullptr, nullptr);
        EXPECT_EQ(machine->soundOn, 1);
        // Sound goes on, but no music starts while the machine is Idle.
        EXPECT_FALSE(music.IsPlaying()); // the reels are not turning

        machine->soundOn = 0;
        machine->spinState = SpinState::ReelsSpinning;
        machine->HandleMouseDown(Sound.x, Sound.y, nullptr, nullptr);
        // Switching sound on with the reels spinning starts the music.
        EXPECT_TRUE(music.IsPlaying());
        machine->HandleMouseDown(Sound.x, Sound.y, nullptr, nullptr);
        EXPECT_EQ(machine->soundOn, 0);
        // Switching sound off fades the music instead of stopping it at once.
        EXPECT_TRUE(music.IsFadingOut());

        machine->freeSpinsRunning = 1;
        machine->HandleMouseDown(Sound.x, Sound.y, nullptr, nullptr);
        // During free spins, the sound button leaves soundOn at 0.
        EXPECT_EQ(machine->soundOn, 0);
        // The music is handed back before `music` is destroyed at the end of the block.
        machine->UseSpinMusic(nullptr);
    }
    ShutdownSoundSystem();
}

TEST_F(DashboardTest, InfoPanelTabsAndWhenThePanelShows) {
    auto machine = MakeMachine();
    int mode = -1;
    const At tabs[] = {{320, 530}, {320, 570}, {370, 530}, {370, 570}};
    // Each tab point maps to the mode at the same index, e.g. the point {320, 570} gives mode 2.
    const int modes[] = {0, 2, 4, 5};
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_TRUE(machine->HandleInfoPanelClick(tabs[tab].x, tabs[tab].y, &mode));
        EXPECT_EQ(mode, modes[tab]);
    }
    mode = -1;
    // A click outside the tabs is not claimed and leaves `mode` untouched.
    EXPECT_FALSE(machine->HandleInfoPanelClick(SpinButton.x, SpinButton.y, &mode));
    EXPECT_EQ(mode, -1);

    EXPECT_TRUE(machine->ShowsInfoPanel());
    EXPECT_TRUE(machine->CanLeave());
    machine->payTablePage = 0;
    // An open pay table hides the panel. A running bonus game hides it and also blocks leaving.
    EXPECT_FALSE(machine->ShowsInfoPanel());
    machine->payTablePage = -1;
    machine->bonusGameRunning = 1;
    EXPECT_FALSE(machine->ShowsInfoPanel());
    EXPECT_FALSE(machine->CanLeave());
}

TEST_F(DashboardTest, CountUpLoopStopsAfterWholePeriods) {
    auto machine = MakeMachine();
    // Stopping a loop that is not running does not mark it ended.
    machine->StopCountUpLoop();
    EXPECT_EQ(machine->countUpLoopEnded, 0);
    machine->countUpLoopRunning = 1;
    machine->countUpLoopStart = timeGetTime();
    machine->countUpLoopPeriodMs = 300.0;
    // 1199 ms at a 300 ms period is 3.99 periods, and only the 3 whole ones count.
    platform.Advance(1199);
    machine->StopCountUpLoop();
    EXPECT_EQ(machine->countUpLoopRunning, 0);
    EXPECT_EQ(machine->countUpLoopEnded, 1);
    EXPECT_EQ(machine->countUpLoopPeriods, 3);
    // A loop without a period has run none of it.
    machine->countUpLoopRunning = 1;
    // A period of 0 gives 0 periods.
    machine->countUpLoopPeriodMs = 0.0;
    machine->StopCountUpLoop();
    EXPECT_EQ(machine->countUpLoopPeriods, 0);

    int renderer = 0;
    machine->SetMovieRenderer(&renderer);
    // The pointer is stored exactly as given.
    EXPECT_EQ(machine->movieRenderer, &renderer);
}

// Leaving the machine: the meter goes back to the balance before the next screen exists.
class Leaving : public DashboardTest {
  protected:
    void SetUp() override {
        DashboardTest::SetUp();
        // The builder records the target screen and the balance at the moment the next screen is
        // built. This shows whether the cash-out came before the switch.
        manager->builders.createScreen = [this](int id, BDKClient*) -> CasinoGameClass* {
            switchedTo = id;
            balanceAtSwitch = CurrentProfile->realWorldBalance;
            return new RecordingScreen(log, "next");
        };
        CurrentProfile->realWorldBalance = 100000;
        auto made = MakeMachine();
        machine = made.get();
        machine->balanceMode = 0;
        machine->moneyEntryOpen = 0;
        machine->denomination = 25;
        // 400 credits at denomination 25 are 10000, so a full cash-out raises the balance to
        // 110000.
        machine->creditMeter = 400; // $100
        // The manager takes ownership of the machine. `machine` stays usable until TearDown
        // deletes it.
        manager->currentScreen = made.release();
    }

    void TearDown() override {
        // The screens record into the log: they go before it does.
        delete manager->currentScreen;
        // The pointer is nulled so that nothing after the delete reaches the freed screen.
        manager->currentScreen = nullptr;
        DashboardTest::TearDown();
    }

    std::vector<std::string> log;
    DashboardMachine* machine = nullptr;
    // -1 in both fields means no screen switch has happened.
    int switchedTo = -1;
    int64_t balanceAtSwitch = -1;
};

TEST_F(Leaving, LobbyCashesOutFirst) {
    // The click goes through the manager so that the screen switch runs too. 100000 + 400 * 25 =
    // 110000.
    manager->OnLeftButtonDown(Lobby.x, Lobby.y);
    EXPECT_EQ(switchedTo, kLobbyScreenId);
    EXPECT_EQ(balanceAtSwitch, 110000);
    EXPECT_EQ(CurrentProfile->realWorldBalance, 110000);
}

TEST_F(Leaving, CashierCashesOutFirst) {
    manager->OnLeftButtonDown(Cashier.x, Cashier.y);
    EXPECT_EQ(switchedTo, kCashierScreenId);
    EXPECT_EQ(balanceAtSwitch, 110000);
}

TEST_F(Leaving, EscapeCashesOutFirst) {
    // Escape leaves to the lobby and cashes out the same 10000.
    manager->OnChar(27);
    EXPECT_EQ(switchedTo, kLobbyScreenId);
    EXPECT_EQ(balanceAtSwitch, 110000);
}

TEST_F(Leaving, LobbyAfterAFinishedWinClearsAndLeaves) {
    // A finished win does not block leaving: the click clears it and the cash-out still comes
    // first.
    machine->spinState = SpinState::ShowWins;
    manager->OnLeftButtonDown(Lobby.x, Lobby.y);
    EXPECT_EQ(switchedTo, kLobbyScreenId);
    EXPECT_EQ(balanceAtSwitch, 110000);
}

TEST_F(Leaving, DuringAChallengeLobbyAndCashierAskFirst) {
    SetChallengeActive(true);
    for (At at : {Lobby, Cashier}) {
        // The popup is reset for each button so that each one must raise it on its own.
        manager->challengeTracker->popup = ChallengePopup::None;
        manager->OnLeftButtonDown(at.x, at.y);
        EXPECT_EQ(manager->challengeTracker->popup, ChallengePopup::LeaveChallenge);
        EXPECT_EQ(switchedTo, -1);
        // No switch happens, and the credits stay on the meter while the popup asks.
        EXPECT_EQ(machine->creditMeter, 400);
    }
}

TEST_F(Leaving, EscapeDuringAChallengeAbandonsItForTheMap) {
    SetChallengeActive(true);
    manager->OnChar(27);
    // Escape abandons the challenge and goes to the adventure screen instead of the lobby.
    EXPECT_EQ(switchedTo, kAdventureScreenId);
    EXPECT_FALSE(manager->HasActiveChallenge());
    // The challenge's credits were never money: nothing reaches the balance.
    EXPECT_EQ(balanceAtSwitch, 100000);
    EXPECT_EQ(CurrentProfile->realWorldBalance, 100000);
}
} // namespace
