/*
 * Checks the order in which GameManager offers each input event to the popups, the statistics
 * screen, the info panel, the challenge tracker and the current screen, and where that offer
 * stops. Each parameter describes what stands in front of the screen. From that description the
 * test builds a manager with a recording tracker, an info panel and a statistics list at fixed
 * rectangles, and a popup manager in the given mode. It then switches to fake screen 5, sends one
 * event and compares the shared call log with the expected list. An empty list means something in
 * front took the event before the tracker or the screen saw it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/PopupManager.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/TestPlatform.h"

namespace {

using Log = std::vector<std::string>;

// What stands in front of the screen when the event comes.
struct Front {
    // The default of -1 is the mode for no popup; popupOpen sets a different mode.
    int popupMode = -1;
    bool statisticsOpen = false;
    // The defaults describe an open front: the info panel is shown, the tracker declines every
    // event and the screen is loaded.
    bool showsInfoPanel = true;
    bool trackerTakes = false;
    bool screenLoaded = true;
};

struct Case {
    const char* name;
    Front front;
    std::function<void(GameManager&)> event;
    Log expected; // what the tracker and the screen are offered, in order
};

// Inside the info panel's rows (14, 492 .. 291, 596) and the statistics list (143, 40 .. 656, 430).
constexpr int kPanelX = 100, kPanelY = 520;
// These points fall inside the rectangles given above. For the statistics list, 143 + 251 + 118 +
// 72 + 72 = 656 and 40 + 30 x 13 = 430. The free point (700, 100) lies outside both rectangles.
constexpr int kListX = 300, kListY = 200;
constexpr int kFreeX = 700, kFreeY = 100;

class InputDispatch : public ::testing::TestWithParam<Case> {};

TEST_P(InputDispatch, OffersTheEventFrontToBack) {
    const Case& c = GetParam();
    // Every parameter builds its own platform, fakes and manager, so no state carries over between
    // cases.
    HeadlessPlatform platform;
    FakeBuilders fake;
    fake.knownIds = {5};
    // This lambda captures the case by reference and runs when SwitchScreen below builds screen 5.
    fake.configure = [&](RecordingScreen& screen) {
        screen.showsInfoPanel = c.front.showsInfoPanel;
        screen.loadProgress = c.front.screenLoaded ? 100 : 0;
    };
    GameManager manager(fake.Make());
    // The tracker writes into the same log as the screen, so the order between the two can be
    // checked.
    auto* tracker = new RecordingTracker(fake.log);
    tracker->takes = c.front.trackerTakes;
    manager.challengeTracker = tracker;
    manager.infoPanel = new ListBoxClass(nullptr, nullptr, nullptr, nullptr);
    // The panel's rows come to 14 + 175 + 102 = 291 across and end at 492 + 104 = 596. The height
    // is set outright rather than taken from 8 rows of 13.
    manager.infoPanel->SetPosition(14, 492);
    manager.infoPanel->SetVisibleRows(8);
    manager.infoPanel->SetRowHeight(13);
    manager.infoPanel->SetHeaderHeight(0);
    manager.infoPanel->SetHeight(104);
    manager.infoPanel->AddColumn(175, 0, true, false, nullptr);
    manager.infoPanel->AddColumn(102, 0, true, false, nullptr);
    manager.statisticsList = new ListBoxClass(nullptr, nullptr, nullptr, nullptr);
    manager.statisticsList->SetPosition(143, 40);
    manager.statisticsList->SetVisibleRows(30);
    manager.statisticsList->SetRowHeight(13);
    manager.statisticsList->SetHeaderHeight(17);
    for (int width : {251, 118, 72, 72})
        manager.statisticsList->AddColumn(width, 0, true, false, nullptr);
    manager.statisticsOpen = c.front.statisticsOpen ? 1 : 0;
    PopupManager popups(nullptr);
    popups.SetMode(c.front.popupMode);
    // The manager reaches the popups through this global. It is reset below, before the local
    // popup manager goes out of scope.
    ThePopupManager = &popups;
    manager.SwitchScreen(5);
    // The log is cleared so that whatever the screen switch logged is not compared.
    fake.log.clear();

    c.event(manager);

    ThePopupManager = nullptr;
    EXPECT_EQ(fake.log, c.expected);
}

const Front kOpen{};
// Starts from the open front and applies one change to it.
Front With(std::function<void(Front&)> change) {
    Front front;
    change(front);
    return front;
}

// The event builders capture their coordinates by value, so each event can be run after the
// builder has returned.
auto Press(int x, int y) {
    return [=](GameManager& m) { m.OnLeftButtonDown(x, y); };
}
auto Move(int x, int y) {
    return [=](GameManager& m) { m.OnMouseMove(x, y); };
}
auto Held(int x, int y) {
    return [=](GameManager& m) { m.OnLeftButtonHeld(x, y); };
}
auto Release(int x, int y) {
    return [=](GameManager& m) { m.OnLeftButtonUp(x, y); };
}
auto Wheel(int x, int y) {
    return [=](GameManager& m) { m.OnMouseWheel(x, y, -1); };
}
const auto RightPress = [](GameManager& m) { m.OnRightButtonDown(kFreeX, kFreeY); };
const auto Char = [](GameManager& m) { m.OnChar('q'); };
// Key 0x20 appears as 32 in the screen's log entry.
const auto KeyDown = [](GameManager& m) { m.OnKeyDown(0x20); };
const auto KeyUp = [](GameManager& m) { m.OnKeyUp(0x20); };

const auto popupOpen = [](Front& f) { f.popupMode = 71; };
const auto statisticsOpen = [](Front& f) { f.statisticsOpen = true; };
const auto trackerTakes = [](Front& f) { f.trackerTakes = true; };
const auto loading = [](Front& f) { f.screenLoaded = false; };
const auto noInfoPanel = [](Front& f) { f.showsInfoPanel = false; };

// For an open front the order is tracker, info-panel tabs, screen. An open popup or the statistics
// screen takes every press before the tracker does, and a press on the panel's rows stops there
// too. A tracker that takes the press stops the rest. A loading screen gets nothing, and without
// an info panel there is no tab call.
INSTANTIATE_TEST_SUITE_P(
    LeftPress, InputDispatch,
    ::testing::Values(
        Case{"ReachesTrackerTabsAndScreen",
             kOpen,
             Press(kFreeX, kFreeY),
             {"tracker.HandleMouseDown", "screen5.HandleInfoPanelClick", "screen5.HandleMouseDown"}},
        Case{"PopupTakesIt", With(popupOpen), Press(kFreeX, kFreeY), {}},
        Case{"StatisticsScreenTakesEveryPress", With(statisticsOpen), Press(kFreeX, kFreeY), {}},
        Case{"InfoPanelTakesItsRows", kOpen, Press(kPanelX, kPanelY), {}},
        Case{"TrackerTakesIt", With(trackerTakes), Press(kFreeX, kFreeY), {"tracker.HandleMouseDown"}},
        Case{"NoTabsWithoutAnInfoPanel",
             With(noInfoPanel),
             Press(kPanelX, kPanelY),
             {"tracker.HandleMouseDown", "screen5.HandleMouseDown"}},
        Case{"LoadingScreenGetsNothing", With(loading), Press(kFreeX, kFreeY), {"tracker.HandleMouseDown"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Move, held and release all reach the tracker as HandleMouseEvent. A held button over the panel
// or the statistics list still goes on to the screen. A move is stopped by the open statistics
// screen, but a held button is not.
INSTANTIATE_TEST_SUITE_P(
    MoveHeldRelease, InputDispatch,
    ::testing::Values(
        Case{"MoveReachesTrackerAndScreen",
             kOpen,
             Move(kFreeX, kFreeY),
             {"tracker.HandleMouseEvent", "screen5.HandleMouseMove"}},
        Case{"PopupTakesEveryMove", With(popupOpen), Move(kFreeX, kFreeY), {}},
        Case{"StatisticsScreenBlocksMoves", With(statisticsOpen), Move(kFreeX, kFreeY), {}},
        Case{"TrackerTakesMove", With(trackerTakes), Move(kFreeX, kFreeY), {"tracker.HandleMouseEvent"}},
        Case{"LoadingScreenGetsNoMove", With(loading), Move(kFreeX, kFreeY), {"tracker.HandleMouseEvent"}},
        Case{"HeldReachesTrackerAndScreen",
             kOpen,
             Held(kPanelX, kPanelY),
             {"tracker.HandleMouseEvent", "screen5.HandleMouseHeld"}},
        Case{"HeldGoesOnWhenTheStatisticsListDoesNotUseIt",
             With(statisticsOpen),
             Held(kListX, kListY),
             {"tracker.HandleMouseEvent", "screen5.HandleMouseHeld"}},
        Case{"TrackerTakesHeld", With(trackerTakes), Held(kFreeX, kFreeY), {"tracker.HandleMouseEvent"}},
        Case{"ReleaseReachesTrackerAndScreen",
             kOpen,
             Release(kPanelX, kPanelY),
             {"tracker.HandleMouseEvent", "screen5.HandleMouseUp"}},
        Case{"LoadingScreenGetsNoRelease",
             With(loading),
             Release(kFreeX, kFreeY),
             {"tracker.HandleMouseEvent"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A right press reaches both the tracker and the screen, whatever the tracker answers and even
// with statistics open. The wheel goes to the tracker's HandleKeyEvent. Over the statistics list
// the wheel is taken before the tracker, while the info panel takes it only after the tracker.
INSTANTIATE_TEST_SUITE_P(
    KeysRightPressWheel, InputDispatch,
    ::testing::Values(
        Case{"RightPressReachesBoth",
             kOpen,
             RightPress,
             {"tracker.HandleRightMouseDown", "screen5.HandleRightMouseDown"}},
        Case{"RightPressReachesBothEvenWhenTheTrackerTakesIt",
             With(trackerTakes),
             RightPress,
             {"tracker.HandleRightMouseDown", "screen5.HandleRightMouseDown"}},
        Case{"RightPressPassesTheStatisticsScreen",
             With(statisticsOpen),
             RightPress,
             {"tracker.HandleRightMouseDown", "screen5.HandleRightMouseDown"}},
        Case{"CharReachesTrackerAndScreen", kOpen, Char, {"tracker.HandleChar", "screen5.HandleChar(q)"}},
        Case{"TrackerTakesChar", With(trackerTakes), Char, {"tracker.HandleChar"}},
        Case{"KeyDownPassesTheStatisticsScreen",
             With(statisticsOpen),
             KeyDown,
             {"tracker.HandleKeyEvent", "screen5.HandleKeyDown(32)"}},
        Case{"KeyUpReachesTrackerAndScreen",
             kOpen,
             KeyUp,
             {"tracker.HandleKeyEvent", "screen5.HandleKeyUp(32)"}},
        Case{"TrackerTakesKeys", With(trackerTakes), KeyDown, {"tracker.HandleKeyEvent"}},
        Case{"LoadingScreenGetsNoKeys", With(loading), KeyDown, {"tracker.HandleKeyEvent"}},
        Case{"WheelReachesTrackerAndScreen",
             kOpen,
             Wheel(kFreeX, kFreeY),
             {"tracker.HandleKeyEvent", "screen5.HandleMouseWheel(-1)"}},
        Case{"StatisticsListTakesTheWheelOverIt", With(statisticsOpen), Wheel(kListX, kListY), {}},
        Case{"WheelBesideTheStatisticsListGoesOn",
             With(statisticsOpen),
             Wheel(kFreeX, kFreeY),
             {"tracker.HandleKeyEvent", "screen5.HandleMouseWheel(-1)"}},
        Case{"InfoPanelTakesTheWheelOverIt", kOpen, Wheel(kPanelX, kPanelY), {"tracker.HandleKeyEvent"}},
        Case{"TrackerTakesTheWheel", With(trackerTakes), Wheel(kFreeX, kFreeY), {"tracker.HandleKeyEvent"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
