/*
 * Tests how GameManager replaces its current screen, using fake builders that record every call on
 * the screens they make into one shared log and list the ids they were asked for. SetUp builds a
 * fresh manager over a reset profile, and each test saves the log size before an action and
 * compares only the calls made after it. The tests cover direct SwitchScreen, RequestScreenSwitch
 * applied during UpdateFrame, the fallback ids used when an id has no screen, screens that switch
 * away from inside their own handlers, challenge clearing, profile unlocks and the manager's
 * starting state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/RandomGenerator.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/TestPlatform.h"

namespace {

using Log = std::vector<std::string>;

class ScreenSwitch : public ::testing::Test {
  protected:
    void SetUp() override {
        *CurrentProfile = PlayerProfile();
        // Only these ids can be built by the fake; any other id yields no screen, which the
        // fallback tests rely on.
        fake.knownIds = {0, 5, 7, kCashierScreenId, kLobbyScreenId};
        manager = std::make_unique<GameManager>(fake.Make());
        // The tracker comes from a second Make() of the same fake, so its calls, such as
        // "tracker.HandleMouseDown", land in the same log as the screens'.
        manager->challengeTracker = fake.Make().createChallengeTracker();
    }
    void TearDown() override {
        manager.reset();
        *CurrentProfile = PlayerProfile();
    }
    // The log from now on.
    Log Since(size_t start) const { return Log(fake.log.begin() + start, fake.log.end()); }

    HeadlessPlatform platform;
    FakeBuilders fake;
    std::unique_ptr<GameManager> manager;
};

// The expected log shows the old screen unloading and being deleted before the new one is created.
// The new screen then loads sounds, reports its ambience kind and gets a null renderer. Because an
// info panel exists, it fills the panel with a null record, and "empty" shows that the row added
// before the switch was cleared. infoPanelMode goes back to 2 even though it was set to 7.
TEST_F(ScreenSwitch, OldScreenGoesBeforeTheNewOneIsBuiltAndPrepared) {
    manager->infoPanel = new ListBoxClass(nullptr, nullptr, nullptr, nullptr);
    manager->infoPanel->AddColumn(175, 0, true, false, nullptr);
    manager->SwitchScreen(5);
    ListBoxCell row[1];
    manager->infoPanel->AddRow(row);
    manager->infoPanelMode = 7;

    size_t start = fake.log.size();
    manager->SwitchScreen(7);
    EXPECT_EQ(Since(start), (Log{"screen5.UnloadGraphics", "screen5.UnloadSounds", "screen5.delete",
                                 "create 7", "screen7.LoadSounds", "screen7.GetAmbienceKind",
                                 "screen7.SetRenderer(null)", "screen7.FillStatisticsPanel(null) empty"}));
    EXPECT_EQ(manager->infoPanelMode, 2);
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen7");
}

TEST_F(ScreenSwitch, WithoutAnInfoPanelNothingIsFilled) {
    manager->SwitchScreen(5);
    // Without an info panel, SetRenderer is the last call and FillStatisticsPanel is never made.
    EXPECT_EQ(fake.log.back(), "screen5.SetRenderer(null)");
}

// Switching to the id already shown rebuilds the screen: log[2] and log[3] follow the two unload
// calls.
TEST_F(ScreenSwitch, TheSameIdBuildsANewScreen) {
    manager->SwitchScreen(5);
    CasinoGameClass* first = manager->CurrentScreen();
    first->loadProgress = 100;
    size_t start = fake.log.size();
    manager->SwitchScreen(5);
    Log log = Since(start);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2], "screen5.delete");
    EXPECT_EQ(log[3], "create 5");
    EXPECT_EQ(manager->CurrentScreen()->GetLoadProgress(), 100); // the fake is made loaded
}

TEST_F(ScreenSwitch, IdsWithoutAScreenOpenMachineZeroElseTheLobby) {
    struct Case {
        std::vector<int> known;
        int id;
        std::vector<int> asked;
        const char* opened;
    };
    // Each case lists the builder requests in order. For example, id 56 with only 0 and the lobby
    // known asks for 56, then 0, and opens "screen0". With only the lobby known it goes on to
    // kLobbyScreenId, whose screen is titled "screen99999". Asking for 0 itself does not ask for 0
    // twice, and kAdventureScreenId takes the same path as an unknown id.
    const Case cases[] = {
        {{0, kLobbyScreenId}, 56, {56, 0}, "screen0"},
        {{0, kLobbyScreenId}, 12345, {12345, 0}, "screen0"},
        {{kLobbyScreenId}, 56, {56, 0, kLobbyScreenId}, "screen99999"},
        {{kLobbyScreenId}, 0, {0, kLobbyScreenId}, "screen99999"},
        {{kLobbyScreenId}, kAdventureScreenId, {kAdventureScreenId, 0, kLobbyScreenId}, "screen99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fake.knownIds = c.known;
        // requested is cleared for each case so that only this switch's requests are compared; the
        // manager keeps the screen opened by the previous case.
        fake.requested.clear();
        manager->SwitchScreen(c.id);
        EXPECT_EQ(fake.requested, c.asked);
        ASSERT_NE(manager->CurrentScreen(), nullptr);
        EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), c.opened);
    }
}

// When even the lobby cannot be built, CurrentScreen is null, and UpdateFrame has to run with no
// screen at all.
TEST_F(ScreenSwitch, NoScreenAtAllLeavesNoneWithoutFailing) {
    manager->SwitchScreen(5);
    fake.knownIds = {};
    manager->SwitchScreen(7);
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    manager->UpdateFrame();
}

// RequestScreenSwitch only sets switchPending, so the title stays "screen5". The second request
// replaces the first, so the frame builds the cashier screen (titled "screen9999") and never
// builds 7.
TEST_F(ScreenSwitch, ARequestWaitsForTheFrameAndTheLastOneWins) {
    manager->SwitchScreen(5);
    manager->RequestScreenSwitch(7, false);
    manager->RequestScreenSwitch(kCashierScreenId, false);
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen5");

    size_t start = fake.log.size();
    manager->UpdateFrame();
    Log log = Since(start);
    // The old screen was drawn first, then replaced by the last request only.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "screen5.Update");
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen9999");
    EXPECT_EQ(std::count(log.begin(), log.end(), "create 7"), 0);
    EXPECT_EQ(manager->switchPending, 0);

    // A second frame builds nothing, because the first frame reset switchPending to 0.
    start = fake.log.size();
    manager->UpdateFrame();
    EXPECT_EQ(std::count(fake.log.begin() + start, fake.log.end(), "create 9999"), 0);
}

// Passing true marks the challenge for clearing. The configure hook runs while the new screen is
// being built and still sees the challenge active, so clearing happens after the build. A later
// request with false keeps the challenge.
TEST_F(ScreenSwitch, TheChallengeIsClearedOnlyAfterTheSwitch) {
    manager->SwitchScreen(5);
    manager->AddChallengeStep(ChallengeStep(7, 1, 100, 0));
    bool activeWhileBuilding = false;
    fake.configure = [&](RecordingScreen&) { activeWhileBuilding = manager->HasActiveChallenge(); };
    manager->RequestScreenSwitch(7, true);
    manager->UpdateFrame();
    EXPECT_TRUE(activeWhileBuilding);
    EXPECT_FALSE(manager->HasActiveChallenge());
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);

    manager->AddChallengeStep(ChallengeStep(5, 1, 100, 0));
    manager->RequestScreenSwitch(5, false);
    manager->UpdateFrame();
    EXPECT_TRUE(manager->HasActiveChallenge());
}

// A machine's LOBBY button switches from inside the machine's own press handler and returns into it.
TEST_F(ScreenSwitch, AScreenThatSwitchesAwayLivesUntilItsHandlerReturns) {
    // Screen5's press handler switches to the lobby and then records on itself. In the expected
    // log the lobby is fully built while the handler is still running, but "screen5.delete" comes
    // only after "still here". The old screen is unloaded at once, and its deletion waits until
    // the handler returns.
    fake.configure = [&](RecordingScreen& screen) {
        if (screen.name != "screen5") return;
        screen.onMouseDown = [&screen]() {
            TheGameManager->SwitchScreen(kLobbyScreenId);
            screen.Record("still here"); // touches its own members after the call
        };
    };
    manager->SwitchScreen(5);
    size_t start = fake.log.size();
    manager->OnLeftButtonDown(10, 10);
    Log log = Since(start);
    Log expected{"tracker.HandleMouseDown",
                 "screen5.HandleMouseDown",
                 "screen5.UnloadGraphics",
                 "screen5.UnloadSounds",
                 "create 99999",
                 "screen99999.LoadSounds",
                 "screen99999.GetAmbienceKind",
                 "screen99999.SetRenderer(null)",
                 "screen5.still here",
                 "screen5.delete"};
    EXPECT_EQ(log, expected);
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen99999");
}

// Screen5 switches to 7 inside its own update during DrawFrame, and screen7 reports a loadProgress
// of 0. Neither screen is drawn that frame, and the deferred delete of screen5 is the last logged
// call.
TEST_F(ScreenSwitch, AScreenThatSwitchesAwayInItsUpdateIsNotDrawnOn) {
    fake.configure = [&](RecordingScreen& screen) {
        if (screen.name == "screen5") screen.onUpdate = [] { TheGameManager->SwitchScreen(7); };
        if (screen.name == "screen7") screen.loadProgress = 0;
    };
    manager->SwitchScreen(5);
    size_t start = fake.log.size();
    manager->DrawFrame();
    Log log = Since(start);
    EXPECT_EQ(std::count(log.begin(), log.end(), "screen5.Draw"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "screen7.Draw"), 0);
    EXPECT_EQ(log.back(), "screen5.delete");
}

// The three zero bytes lock exactly machines 42, 67 and 15; every other row, including those not
// tied to any byte, stays unlocked.
TEST_F(ScreenSwitch, ProfileUnlockBytesGoToTheirFiveMachines) {
    const uint8_t bytes[5] = {1, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i)
        CurrentProfile->unlockBytes[i] = bytes[i];
    manager->ApplyProfileUnlocks();
    const int locked[] = {42, 67, 15};
    for (int id = 0; id < kMachineTableRows; ++id) {
        bool expectLocked = std::find(std::begin(locked), std::end(locked), id) != std::end(locked);
        EXPECT_EQ(GameUnlocked[id], expectLocked ? 0 : 1) << id;
    }
}

// statisticsGameIds holds the 76 listed machines (indexes 0 to 75) in sorted title order, followed
// by 999999 at index 76. The constructor also points the global TheGameManager at the new manager.
TEST_F(ScreenSwitch, TheManagerStartsWithEverythingUnlockedAndTheListsBuilt) {
    for (int row = 0; row < kMachineTableRows; ++row) {
        EXPECT_EQ(GameUnlocked[row], 1);
        EXPECT_EQ(GamePresent[row], IsListedRow(row) ? 1 : 0);
    }
    EXPECT_EQ(SortedGameList[76], 77); // the more-machines row last
    EXPECT_EQ(manager->statisticsLastIndex, 75);
    EXPECT_EQ(manager->statisticsGameIds[0], GameIds[SortedGameList[0]]);
    EXPECT_EQ(manager->statisticsGameIds[75], GameIds[SortedGameList[75]]);
    EXPECT_EQ(manager->statisticsGameIds[76], 999999);
    EXPECT_EQ(manager->infoPanelMode, 2);
    EXPECT_EQ(manager->statisticsShowDreamWorld, 1);
    EXPECT_EQ(manager->ambienceKind, -1);
    EXPECT_EQ(TheGameManager, manager.get());
}

// The constructor seeds the shared generator from the platform's clock value, 424242. Its first
// RandomUInt32 must therefore match a RandomGenerator seeded with the same value.
TEST(GameManagerStart, SeedsTheGeneratorFromTheClock) {
    HeadlessPlatform platform(32, 424242);
    RandomGenerator expected;
    expected.Seed(424242);
    GameManager manager(GameBuilders{});
    EXPECT_EQ(RandomUInt32(), expected.NextUInt32());
}

} // namespace
