// The jungle hunt of "Diridi" and its scene on the manual clock with a scripted generator: the pouch
// swaps, the prizes dealt at every shot, doubling tigers, the roaming tiger's spots, the click windows,
// and a spin that starts both features.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Safari/SafariFixture.h"
#include "tests/support/ChallengeTrackers.h"

namespace {

using M = SafariSlotGameClass;

class SafariJungleHunt : public SafariTest {
  protected:
    SafariJungleHunt() {
        WriteHuntSounds();
        WriteBoardSounds();
    }

    // One shot at `spot` whose prize is set by hand once the click has dealt the spot's prize.
    void Shoot(TestSafari& machine, int32_t spot, int32_t kind, int32_t value) {
        ASSERT_EQ(machine.spinState, M::Aiming);
        const HitRect& rect = machine.spotRects[spot];
        machine.HandleBonusGameClick(rect.x + rect.width / 2, rect.y + rect.height / 2);
        ASSERT_EQ(machine.spinState, M::ShotFired);
        EXPECT_EQ(machine.shotSpot, spot);
        machine.spotPrizeKind[spot] = kind;
        machine.spotPrizeValue[spot] = value;
        RunFrames(
            machine, [&] { return machine.spinState == M::Aiming || machine.spinState == M::HuntResult; },
            30000);
    }
};

TEST_F(SafariJungleHunt, PouchesHoldTwoToSixShotsAfterAHundredSwaps) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        int32_t expected[5] = {2, 3, 4, 5, 6};
        for (int32_t swap = 0; swap < 100; ++swap) {
            const uint32_t a = mirror.NextUInt32() % 5;
            const uint32_t b = mirror.NextUInt32() % 5;
            std::swap(expected[a], expected[b]);
        }
        TestSafari machine(nullptr, 0);
        SeedRandom(seed);
        machine.StartHunt(9, 1);
        EXPECT_EQ(machine.spinState, M::PouchPick);
        EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(machine.pouchShots)))
            << seed;
        EXPECT_EQ(machine.chosenPouch, -1);
        EXPECT_EQ(machine.shotsLeft, 0);
    }
}

// The first shot always wins a prize; every later one meets three tigers at three different spots.
TEST_F(SafariJungleHunt, PrizesAreDealtAgainAtEveryShot) {
    TestSafari machine(nullptr, 0);
    machine.StartHunt(9, 2);
    for (int32_t deal = 0; deal < 200; ++deal) {
        machine.shotsFired = deal % 3;
        machine.DealHuntPrizes();
        int32_t tigers = 0;
        for (int32_t spot = 0; spot < Safari::SpotCount; ++spot) {
            const int32_t kind = machine.spotPrizeKind[spot];
            if (kind == Safari::TigerSpot) {
                ++tigers;
                continue;
            }
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, 6);
            const int32_t bets = machine.spotPrizeValue[spot] / 18;
            const std::pair<int32_t, int32_t> range[6] = {{2, 3}, {6, 7}, {1, 1}, {8, 9}, {10, 11}, {4, 5}};
            EXPECT_EQ(machine.spotPrizeValue[spot] % 18, 0);
            EXPECT_GE(bets, range[kind].first) << kind;
            EXPECT_LE(bets, range[kind].second) << kind;
        }
        EXPECT_EQ(tigers, machine.shotsFired > 1 ? 3 : 0) << deal;
    }
}

// Prize 4, then a tiger (8), then prize 3: 11 times the total bet, paid into the bonus line when the
// end box takes its click after 2550 ms; the round counts in group 18 and reports one bonus round.
TEST_F(SafariJungleHunt, TigersDoubleTheRunningTotal) {
    delete manager->challengeTracker;
    auto* tracker = new ChallengeReportTracker;
    manager->challengeTracker = tracker;
    SetChallengeActive(true);
    TestSafari machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartHunt(9, 1);
    const HitRect& pouch = machine.pouchRects[2];
    machine.HandleBonusGameClick(pouch.x + 5, pouch.y + 5);
    ASSERT_EQ(machine.spinState, M::ShotsShown);
    EXPECT_EQ(machine.chosenPouch, 2);
    machine.shotsLeft = 3;
    machine.spinState = M::Aiming;
    Shoot(machine, 5, 1, 4 * 9);
    EXPECT_EQ(machine.huntTotal, 36);
    EXPECT_EQ(machine.shotsLeft, 2);
    Shoot(machine, 5, Safari::TigerSpot, 0);
    EXPECT_EQ(machine.huntTotal, 72);
    EXPECT_EQ(machine.tigersHit, 1);
    Shoot(machine, 12, 0, 3 * 9);
    ASSERT_EQ(machine.spinState, M::HuntResult);
    EXPECT_EQ(machine.huntTotal, 99);
    EXPECT_EQ(machine.bonusAward, 99);
    EXPECT_EQ(machine.shotsLeft, 0);

    tracker->reports.clear();
    Frame(2500);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::HuntResult);
    Frame(60);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[10], 99);
    EXPECT_EQ(machine.lastWin, 99);
    const int a = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(machine.CurrentSessionBlock().words[a + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(machine.CurrentSessionBlock().Get64(a + FeatureGroupWord::Total), 99 * machine.denomination);
    const auto bonusRounds =
        std::count(tracker->reports.begin(), tracker->reports.end(),
                   std::pair<int32_t, int64_t>{static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded), 1});
    EXPECT_EQ(bonusRounds, 1);
}

// The roaming tiger never shows at the same spot twice in a row, and Tiger2 only hides where it can.
TEST_F(SafariJungleHunt, TheRoamingTigersSpots) {
    TestSafari machine(nullptr, 0);
    machine.StartHunt(9, 1);
    std::set<int32_t> tiger2Spots;
    for (int32_t place = 0; place < 3000; ++place) {
        const int32_t previous = machine.tigerSpot;
        machine.PlaceHuntTiger();
        ASSERT_NE(machine.tigerSpot, previous);
        ASSERT_GE(machine.tigerSet, 0);
        ASSERT_LT(machine.tigerSet, 4);
        if (machine.tigerSet == 1) tiger2Spots.insert(machine.tigerSpot);
        const Safari::TigerHide& hide = Safari::TigerHides[machine.tigerSet][machine.tigerSpot];
        EXPECT_EQ(machine.tigerStart.x, static_cast<float>(hide.at.x));
        EXPECT_EQ(machine.tigerStart.y, static_cast<float>(hide.at.y));
        const float travelled = std::abs(machine.tigerTarget.x - machine.tigerStart.x) +
                                std::abs(machine.tigerTarget.y - machine.tigerStart.y);
        EXPECT_EQ(travelled, static_cast<float>(hide.pop));
    }
    EXPECT_EQ(tiger2Spots, (std::set<int32_t>{3, 4, 5, 6, 10}));
}

// While aiming the tiger comes out, turns back at once and hides again; a shot while it comes out sends
// it back, and it never shows outside the aiming state.
TEST_F(SafariJungleHunt, TheRoamingTigerComesOutOnlyWhileAiming) {
    TestSafari machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartHunt(9, 1);
    RunFrames(
        machine, [] { return false; }, 3000);
    EXPECT_EQ(machine.tigerOut, 0);
    machine.spinState = M::Aiming;
    machine.shotsLeft = 2;
    RunFrames(
        machine, [&] { return machine.tigerOut != 0; }, 2000);
    ASSERT_EQ(machine.tigerOut, 1);
    EXPECT_EQ(machine.tigerMovingOut, 1);
    Frame(100);
    machine.Draw(0);
    const HitRect& rect = machine.spotRects[0];
    machine.HandleBonusGameClick(rect.x + 1, rect.y + 1);
    EXPECT_EQ(machine.spinState, M::ShotFired);
    EXPECT_EQ(machine.tigerMovingOut, 0);
    const uint32_t home = RunFrames(
        machine, [&] { return machine.tigerOut == 0; }, 2000);
    EXPECT_LE(home, 520u);
}

TEST_F(SafariJungleHunt, ClickWindows) {
    TestSafari machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartHunt(9, 1);
    // A click beside every pouch does nothing.
    machine.HandleBonusGameClick(5, 5);
    EXPECT_EQ(machine.spinState, M::PouchPick);
    const HitRect& pouch = machine.pouchRects[4];
    machine.HandleBonusGameClick(pouch.x + pouch.width, pouch.y + pouch.height);
    ASSERT_EQ(machine.spinState, M::ShotsShown);
    EXPECT_EQ(machine.chosenPouch, 4);
    EXPECT_EQ(machine.shotsLeft, machine.pouchShots[4]);
    // State 21 takes a click only from 1275 ms on.
    Frame(1270);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::ShotsShown);
    Frame(10);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::HuntDirections);
    // ... and goes on by itself after 3000 ms.
    machine.spinState = M::ShotsShown;
    machine.featureStartTime = timeGetTime();
    const uint32_t waited = RunFrames(
        machine, [&] { return machine.spinState != M::ShotsShown; }, 5000);
    EXPECT_GT(waited, 3000u);
    EXPECT_EQ(machine.spinState, M::HuntDirections);
    // State 22 takes only the continue rectangle.
    machine.HandleBonusGameClick(217, 349);
    EXPECT_EQ(machine.spinState, M::HuntDirections);
    machine.HandleBonusGameClick(218 + 362, 349 + 38);
    EXPECT_EQ(machine.spinState, M::Aiming);
    // A click on no spot shoots nothing.
    machine.HandleBonusGameClick(700, 590);
    EXPECT_EQ(machine.spinState, M::Aiming);
    EXPECT_EQ(machine.shotsFired, 0);
}

// A 9 on reels 1 and 5 and three 10s: the board is paid first (group 24), then after the feature delay
// the hunt (group 18); the spin's own wins and both awards are counted into the meter, and only the
// hunt reports a bonus round. The standard cursor hides during the hunt only.
TEST_F(SafariJungleHunt, BothTriggersOnOneSpinPlayTheBoardFirst) {
    delete manager->challengeTracker;
    auto* tracker = new ChallengeReportTracker;
    manager->challengeTracker = tracker;
    TestSafari machine(nullptr, 0);
    machine.LoadSounds();
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.creditMeter = 1000;
    machine.SetBet(9, 1);
    machine.scriptedStops = {{3, 3, 3, 3, 3}};
    machine.Spin();
    RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000);
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    const int32_t spinOwn = machine.spinWin;
    RunFrames(
        machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 5000);
    ASSERT_EQ(machine.spinState, M::BoardFadeIn);
    EXPECT_TRUE(machine.UsesStandardCursor());

    // Walk the hunter towards the exit, never onto the tiger, clicking through, until the board ends.
    for (int32_t frame = 0; frame < 20000 && machine.inGameBonusTriggered; ++frame) {
        if (machine.spinState == M::BoardDirections || machine.spinState == M::BoardResult)
            machine.HandleBonusGameClick(5, 5);
        if (machine.spinState == M::YourTurn) {
            const int32_t steps[4][2] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
            for (const auto& step : steps) {
                const int32_t column = machine.hunter.column + step[0];
                const int32_t row = machine.hunter.row + step[1];
                const bool onBoard = column >= 0 && column < 5 && row >= 0 && row < 3;
                if (!onBoard || (column == machine.tiger.column && row == machine.tiger.row)) continue;
                const Point at = machine.CellCentre(column, row);
                machine.HandleBonusGameClick(at.x, at.y);
                break;
            }
        }
        Frame(16);
        machine.Draw(0);
    }
    ASSERT_EQ(machine.inGameBonusTriggered, 0);
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    const int32_t boardAward = machine.lineWins[11];
    EXPECT_EQ(machine.spinWin, spinOwn + boardAward);
    const int a = StatisticsWord::FeatureGroupA;
    const int b = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(machine.CurrentSessionBlock().words[b + FeatureGroupWord::Rounds], 1u);
    const uint32_t delay = RunFrames(
        machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 5000);
    EXPECT_GE(delay, 3000u);
    ASSERT_EQ(machine.spinState, M::PouchPick);
    EXPECT_FALSE(machine.UsesStandardCursor());

    SetChallengeActive(true);
    tracker->reports.clear();
    machine.HandleBonusGameClick(machine.pouchRects[0].x + 2, machine.pouchRects[0].y + 2);
    for (int32_t frame = 0; frame < 40000 && machine.bonusTriggered; ++frame) {
        const HitRect& spot = machine.spotRects[frame % 16];
        if (frame % 50 == 0) machine.HandleBonusGameClick(spot.x + 2, spot.y + 2);
        if (machine.spinState == M::HuntDirections) machine.HandleBonusGameClick(300, 360);
        Frame(16);
        machine.Draw(0);
    }
    ASSERT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_TRUE(machine.UsesStandardCursor());
    const int32_t huntAward = machine.lineWins[10];
    EXPECT_GE(huntAward, 9 * 2);
    EXPECT_EQ(machine.lineWins[11], boardAward);
    EXPECT_EQ(machine.spinWin, spinOwn + boardAward + huntAward);
    EXPECT_EQ(machine.CurrentSessionBlock().words[a + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(machine.CurrentSessionBlock().words[b + FeatureGroupWord::Rounds], 1u);
    const auto bonusRounds =
        std::count(tracker->reports.begin(), tracker->reports.end(),
                   std::pair<int32_t, int64_t>{static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded), 1});
    EXPECT_EQ(bonusRounds, 1);
}

} // namespace
