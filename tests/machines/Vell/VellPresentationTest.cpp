// What "The Works Of Vell" shows and keeps: the reels' fade-in after loading, the statistics page and
// its two feature groups, and the forced features played through from the lobby's side by clicks.
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/Utilities.h"
#include "platform/Input.h"
#include "tests/machines/Vell/VellFixture.h"

namespace {

using VellPresentation = VellTest;
using M = VellSlotGameClass;

// Each clock step is followed by DrawReelFrame before anything is checked, and only time with
// moneyEntryOpen at 0 counts toward the wait.
TEST_F(VellPresentation, TheReelsWaitThenFadeIn) {
    TestVell machine(nullptr, 0);
    machine.moneyEntryOpen = 0;
    for (int32_t frame = 0; frame < 125; ++frame) {
        Frame(16);
        machine.DrawReelFrame();
    }
    EXPECT_EQ(machine.ReelAlpha(), 0); // 2000 ms: still empty
    // The money box holds the wait back.
    machine.moneyEntryOpen = 1;
    Frame(1000);
    machine.DrawReelFrame();
    machine.moneyEntryOpen = 0;
    Frame(1500);
    machine.DrawReelFrame();
    // Counted time so far is 2000 + 1500 = 3500 ms, which is not yet enough to start the fade.
    EXPECT_EQ(machine.reelsFadingIn, 0);
    Frame(501);
    machine.DrawReelFrame();
    // 501 ms more makes 4001 counted ms, so the wait ends after 3500 ms and no later than 4001 ms.
    EXPECT_EQ(machine.reelsFadingIn, 1);
    Frame(1000);
    machine.DrawReelFrame();
    // The alpha is 100 at 1000 ms into the fade and 255 at 1550 ms after that, which fits a rise
    // of about 255 over 2550 ms, since 255 × 1000 / 2550 = 100.
    EXPECT_EQ(machine.ReelAlpha(), 100);
    Frame(1550);
    machine.DrawReelFrame();
    EXPECT_EQ(machine.reelsShown, 1);
    EXPECT_EQ(machine.ReelAlpha(), 255);
}

TEST_F(VellPresentation, FeatureGroupsGoIntoTheCurrentModesBlock) {
    TestVell machine(nullptr, 0);
    // Amounts are stored as credits times the denomination, so the Pit win of 40 is stored as 40 ×
    // 25 = 1000.
    machine.denomination = 25;
    // balanceMode 1 writes into sessionStats[0] and balanceMode 0 into sessionStats[1]. Pit rounds
    // count in group B and Raven rounds in group A.
    machine.balanceMode = 1;
    machine.bonusKind = M::PitBonus;
    machine.bonusWin = 40;
    machine.RecordBonusStatistics();
    machine.balanceMode = 0;
    for (int32_t win : {100, 60}) {
        machine.bonusKind = M::RavenBonus;
        machine.bonusWin = win;
        machine.RecordBonusStatistics();
    }
    const SlotStatisticsBlock& dream = machine.sessionStats[0];
    const SlotStatisticsBlock& real = machine.sessionStats[1];
    EXPECT_EQ(dream.words[StatisticsWord::FeatureGroupB], 1u);
    EXPECT_EQ(dream.Get64(StatisticsWord::FeatureGroupB + int32_t{FeatureGroupWord::Total}), 1000);
    EXPECT_EQ(dream.words[StatisticsWord::FeatureGroupA], 0u);
    EXPECT_EQ(real.words[StatisticsWord::FeatureGroupA], 2u);
    // Largest is 100 × 25 = 2500, and Total is (100 + 60) × 25 = 4000.
    EXPECT_EQ(real.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Largest}), 2500);
    EXPECT_EQ(real.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Total}), 4000);
    EXPECT_EQ(real.words[StatisticsWord::FeatureGroupB], 0u);

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    // The panel shows the block of the current balanceMode, which is 0 here, so Pit reads zero.
    // Raven's 4000 is shown as $40, and its average of 4000 / 2 as $20.
    machine.FillStatisticsPanel(&list, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Raven Bonus Rounds:", "2"},
        {"Average Raven Bonus Win:", "$20"},
        {"Largest Raven Bonus Win:", "$25"},
        {"Total Raven Bonus Winnings:", "$40"},
        {"", ""},
        {"Number of Pit Bonus Rounds:", "0"},
        {"Average Pit Bonus Win:", "$0"},
        {"Largest Pit Bonus Win:", "$0"},
        {"Total Pit Bonus Winnings:", "$0"},
    };
    // The two groups fill the last ten of the 32 rows, and each group opens with a blank row.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

// Where a player clicks in each feature state: the buttons, a closed window, or the middle.
Point FeatureClick(const TestVell& machine, int32_t turn) {
    switch (machine.spinState) {
    case M::RavenInstructions:
        return Vell::RavenContinuePos;
    case M::RavenPick: {
        // The scan starts at window turn % 9 and wraps around to the first closed window, meaning
        // shutterFrame 0. Windows run three to a row, and the click lands 50 px inside the chosen
        // one.
        for (int32_t window = turn % 9, tries = 0; tries < 9; ++tries, window = (window + 1) % 9)
            if (machine.shutterFrame[window] == 0)
                return {Vell::WindowLeft[window % 3] + 50, Vell::WindowTop[window / 3] + 50};
        // When no closed window is left, the click goes to a point outside every window.
        return {1, 1};
    }
    case M::PitInstructions:
        return Vell::PitContinuePos;
    case M::PitKeepOrTry:
        // Odd turns press Keep and even turns press Try Again.
        return turn % 2 ? Vell::KeepButtonPos : Vell::TryAgainButtonPos;
    default:
        return {400, 300};
    }
}

TEST_F(VellPresentation, ForcedFeaturesPlayThroughByClicks) {
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    // The builder returns a TestVell for this id, which is what makes the static_cast below valid.
    manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
        return id == M::MachineGameId ? new TestVell(client, 0) : nullptr;
    };
    manager->SwitchScreen(M::MachineGameId);
    auto* machine = static_cast<TestVell*>(manager->CurrentScreen());
    ASSERT_NE(machine, nullptr);
    for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
        manager->UpdateFrame();
    ASSERT_TRUE(machine->IsLoaded());
    ASSERT_EQ(machine->moneyEntryOpen, 1);
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_GT(machine->creditMeter, 0);
    // Each 'l' steps the lines played and each 'n' below steps the bet per line. Both loops are
    // bounded so that stepping which never reaches the target cannot loop forever, and the total
    // then comes to 15 × 1.
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 15);
    const int32_t startMeter = machine->creditMeter;

    int32_t bets = 0;
    int32_t wins = 0;
    bool sawRaven = false, sawPit = false, sawHeart = false;
    // Starting the cycle at 0 makes the three forced spins Raven, Pit and heart in turn.
    machine->forcedOutcome = 0;
    for (int32_t feature = 0; feature < 3; ++feature) {
        SCOPED_TRACE(feature);
        // The flag is consumed when the spin's stops are chosen, so it has to be set again before
        // each spin.
        machine->forceFeature = 1;
        manager->OnChar(' ');
        bets += machine->totalBet;
        int32_t turn = 0;
        bool settled = false;
        for (int frame = 0; frame < 40000 && !settled; ++frame) {
            Frame(16);
            manager->UpdateFrame();
            const int32_t state = machine->spinState;
            // These range checks treat each bonus's states as one contiguous run of values.
            sawRaven = sawRaven || (state >= M::RavenInstructions && state <= M::RavenFinished);
            sawPit = sawPit || (state >= M::PitInstructions && state <= M::PitFinished);
            sawHeart = sawHeart || state == M::HeartBeating;
            // On every 20th frame (320 ms) in a feature state other than the heart, the test
            // clicks where FeatureClick says. turn advances each time, so picks rotate and Keep
            // and Try Again alternate.
            if (state >= M::RavenInstructions && state != M::HeartBeating && frame % 20 == 0) {
                const Point click = FeatureClick(*machine, turn++);
                GetInputRecord().mouseX = click.x;
                GetInputRecord().mouseY = click.y;
                manager->OnLeftButtonDown(click.x, click.y);
            }
            settled = state == SpinState::ShowWins || state == SpinState::Idle;
        }
        ASSERT_TRUE(settled);
        // lastWin is read before collecting, and the meter check at the end expects it to have
        // been added.
        wins += machine->lastWin;
        // Collect, and wait for the meter.
        for (int frame = 0; frame < 20000 && machine->spinState != SpinState::Idle; ++frame) {
            // A click every 50 frames pushes collection along until the state is Idle, within
            // 20000 frames.
            if (frame % 50 == 0) manager->OnLeftButtonDown(400, 150);
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(machine->spinState, SpinState::Idle);
    }
    EXPECT_TRUE(sawRaven);
    EXPECT_TRUE(sawPit);
    EXPECT_TRUE(sawHeart);
    // The meter must be its starting value less the three bets of 15, plus the three wins.
    EXPECT_EQ(machine->creditMeter, startMeter - bets + wins);
}

} // namespace
