// The features of "Vudoz Arer" on the manual clock: the anticipation of reel 3, the sale, the bidders
// and the voice, and the Auctioneer and Seller bonus games from their start to the paid bonus line.
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/GoingOnce/GoingOnceFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using GoingOnceFeatures = GoingOnceTest;
using M = GoingOnceSlotGameClass;
using namespace GoingOnce;

// Short names for the two symbol ids used in the window layouts below; S marks the scatter cells
// that the sale and mouse-over tests point at.
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;

// The centre of a window cell.
Point CellCentre(const TestGoingOnce& machine, int32_t reel, int32_t row) {
    // cellPositions is reel-major, so reel r row w sits at r * RowCount + w. The fixed 58 by 52 px
    // offset from the corner puts clicks and hovers inside the cell rather than on its edge.
    const Point corner = machine.cellPositions[reel * RowCount + row];
    return Point{corner.x + 58, corner.y + 52};
}

TEST_F(GoingOnceFeatures, ReelThreeWaitsForTheAnticipationWhileTheReelsSlow) {
    // The crescendo is given 6.0 against the reel stop's 0.2, so it can still be playing when reel
    // 3 stops after the 3000 ms arm delay checked below.
    WriteSound("GOTrigCresc.mp3", 6.0);
    WriteSound("GOReelStop.mp3", 0.2);
    struct Case {
        const char* name;
        int32_t reel3Stop;
        bool crescendoPlaysOn;
    };
    // Reel 3 at 10 completes 11 11 12 on the middle row; at 30 it shows 2 7 9 and the crescendo fades.
    for (const Case& c : {Case{"the line completes", 10, true}, Case{"the line stays open", 30, false}}) {
        SCOPED_TRACE(c.name);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        // One spin's stops for the five reels. Only reel 3's stop changes between the two cases;
        // reels 1 and 2 stay at 10 and reels 4 and 5 at 40.
        machine.scriptedStops = {{10, 10, c.reel3Stop, 40, 40}};
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        // nextReelToStop counts from 0, so 2 means reels 1 and 2 have landed and the third is
        // next. The slow easing, the 3000 ms arm delay and the crescendo must all be in place at
        // that moment.
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.reelMotion.nextReelToStop == 2; }, 10000, 10));
        // The moment the second reel stopped, so the wait before the third can be measured against
        // reelArmDelay.
        const uint32_t reel2Stopped = timeGetTime();
        EXPECT_EQ(machine.reelMotion.scrollEasing, 1);
        EXPECT_EQ(machine.reelMotion.reelArmDelay, 3000);
        EXPECT_TRUE(machine.trigCrescSample->IsPlaying());

        // A second on, the reels still spinning move 12 px on every tick of just over 10 ms.
        ASSERT_FALSE(RunFrames(
            machine, [&] { return machine.reelMotion.nextReelToStop != 2; }, 1000, 10));
        // Twelve ticks of 11 ms, each drawn, so every tick the scroll advances exactly once by the
        // slowed step.
        for (int tick = 0; tick < 12; ++tick) {
            const int32_t before = machine.reelMotion.scrollOffset;
            Frame(11);
            machine.Draw(0);
            // A whole symbol scrolled starts the next from 0.
            if (machine.reelMotion.scrollOffset != 0) {
                EXPECT_EQ(machine.reelMotion.scrollOffset, before + 12);
            }
        }
        // The third reel starts its bounce once the delay has passed; nextReelToStop only advances
        // after the bounce, so it still reads 2 here.
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.reelMotion.reelBouncing != 0; }, 5000, 10));
        EXPECT_EQ(machine.reelMotion.nextReelToStop, 2);
        // With at least 3000 ms gone since reel 2 stopped, the anticipation held the reel for the
        // full arm delay.
        EXPECT_GE(timeGetTime() - reel2Stopped, 3000u);
        EXPECT_TRUE(machine.reelStopSample->IsPlaying());
        // After the bounce the easing returns to 0. The crescendo keeps playing only if the middle
        // row completed; otherwise it fades out.
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.reelMotion.nextReelToStop == 3; }, 2000, 10));
        EXPECT_EQ(machine.reelMotion.scrollEasing, 0);
        EXPECT_EQ(machine.trigCrescSample->IsFadingOut(), !c.crescendoPlaysOn);
        // Each case builds and loads its own machine, so its sounds are unloaded before the next
        // case.
        machine.UnloadSounds();
    }
}

// Across 300 seeds, the five reel prices and the target must stay inside each base's range, and
// the extremes seen must reach both ends. For example, base 1 gives 2 to 11.
TEST_F(GoingOnceFeatures, SalePricesLieInTheirRangeByBase) {
    struct Range {
        int32_t base;
        int32_t low;
        int32_t high;
    };
    for (const Range& range : {Range{1, 2, 11}, Range{10, 10, 30}, Range{60, 60, 90}}) {
        // The starting extremes lie outside every range, so the first price replaces both.
        int32_t lowest = 1000;
        int32_t highest = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            TestGoingOnce machine(nullptr, 0);
            SeedRandom(seed);
            machine.saleBase = range.base;
            // Opening the sale must leave it in SaleOpening, with the running value starting at
            // the base and not at a drawn price.
            machine.StartInGameBonus();
            EXPECT_EQ(machine.spinState, M::SaleOpening);
            EXPECT_EQ(machine.saleValue, range.base);
            std::vector<int32_t> prices(std::begin(machine.reelSaleValues), std::end(machine.reelSaleValues));
            prices.push_back(machine.saleTarget);
            for (int32_t price : prices) {
                EXPECT_GE(price, range.low);
                EXPECT_LE(price, range.high);
                lowest = std::min(lowest, price);
                highest = std::max(highest, price);
            }
            // Through a set, the item order must hold each of 0 to 4 and no other value.
            std::set<int32_t> order(std::begin(machine.saleItemOrder), std::end(machine.saleItemOrder));
            EXPECT_EQ(order, (std::set<int32_t>{0, 1, 2, 3, 4}));
        }
        EXPECT_EQ(lowest, range.low) << range.base;
        EXPECT_EQ(highest, range.high) << range.base;
    }
}

// Each price drawn by the draw that makes it: the 100 swaps of the item order take 200 draws, then the
// target and the five reels' prices take one each.
TEST_F(GoingOnceFeatures, SalePricesFollowTheirTableByBase) {
    // Three scatters: base 1 plus the step of r % 19.
    const int32_t smallSteps[19] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10};
    // One formula per base, indexed like bases[]. For example, base 10 with r = 7 gives 35 % 21 =
    // 14, a price of 24. Base 60 with r = 2 gives 40 % 31 = 9, a price of 69. The products are
    // kept as uint32_t, so a large r wraps modulo 2^32 before the modulo, as the machine's values
    // must.
    const std::function<int32_t(uint32_t)> priceOf[] = {
        [&](uint32_t r) { return 1 + smallSteps[r % 19]; },
        [](uint32_t r) { return 10 + static_cast<int32_t>(static_cast<uint32_t>(5u * r) % 21); },
        [](uint32_t r) { return 60 + static_cast<int32_t>(static_cast<uint32_t>(20u * r) % 31); },
    };
    const int32_t bases[] = {1, 10, 60};
    for (int32_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(bases[b]);
        std::set<int32_t> stepsSeen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            TestGoingOnce machine(nullptr, 0);
            machine.saleBase = bases[b];
            SeedRandom(seed);
            // A second generator seeded the same way is stepped past the 200 order-swap draws, so
            // its next six draws are the ones behind the target and the five reel prices.
            RandomGenerator mirror;
            mirror.Seed(seed);
            for (int draw = 0; draw < 200; ++draw)
                mirror.NextUInt32();
            machine.StartInGameBonus();
            uint32_t r = mirror.NextUInt32();
            // Every draw's r % 19 is collected, but only the small table's coverage is checked.
            stepsSeen.insert(static_cast<int32_t>(r % 19));
            EXPECT_EQ(machine.saleTarget, priceOf[b](r)) << seed;
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                r = mirror.NextUInt32();
                stepsSeen.insert(static_cast<int32_t>(r % 19));
                EXPECT_EQ(machine.reelSaleValues[reel], priceOf[b](r)) << seed << " reel " << reel;
            }
        }
        // For base 1, 40 seeds of six draws each (240 draws) must hit all 19 entries of
        // smallSteps.
        if (b == 0) {
            EXPECT_EQ(stepsSeen.size(), 19u); // every step of the small table drawn
        }
    }
}

TEST_F(GoingOnceFeatures, TheSaleBidsUpToItsTargetAndPaysIt) {
    for (uint32_t seed : {3u, 17u, 42u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestGoingOnce machine(nullptr, 0);
        // Ready(25, 2) sets 25 lines at 2 per line, the same call form the raise test names
        // betPerLine. The sale below therefore pays the target times 50.
        machine.Ready(25, 2);
        // Scatters on the middle rows of reels 1 to 3; reels 4 and 5 show none.
        machine.scriptedStops = {{14, 14, 14, 40, 40}};
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::SaleOpening; }, 20000));
        // The spin's line win before the sale, so the sale's pay can be checked as an addition on
        // top of it.
        const int32_t lineWin = machine.spinWin;
        // Before the items have opened a click on a scatter does nothing.
        const Point scatter = CellCentre(machine, 1, 1);
        // chosenReel stays -1: while the sale is still opening, a click on a scatter cell is
        // ignored.
        ClickAt(machine, scatter.x, scatter.y);
        EXPECT_EQ(machine.chosenReel, -1);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::SalePick; }, 2000));
        // Reel index 3 shows no scatter on its middle row, so a click there leaves the pick open.
        const Point other = CellCentre(machine, 3, 1);
        ClickAt(machine, other.x, other.y);
        EXPECT_EQ(machine.spinState, M::SalePick);
        ClickAt(machine, scatter.x, scatter.y);
        EXPECT_EQ(machine.spinState, M::SaleBidding);
        EXPECT_EQ(machine.chosenReel, 1);
        const int32_t target = machine.saleTarget;
        // Checked on every frame: the bid never passes the target and equals it once sold. The
        // loop ends when the state drops below SaleOpening, since the sale states compare above it
        // and ShowWins below.
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                EXPECT_LE(machine.saleValue, target);
                if (machine.spinState == M::SaleSold) {
                    EXPECT_EQ(machine.saleValue, target);
                }
                return machine.spinState < M::SaleOpening;
            },
            120000));
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.saleDone, 1);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        // The sale is paid on its own line as the target times the total bet of 50, and spinWin
        // and lastWin both take it on top of the earlier line win.
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], target * 50);
        EXPECT_EQ(machine.spinWin, lineWin + target * 50);
        EXPECT_EQ(machine.lastWin, machine.spinWin);
        // Only the chosen scatter (reel 1, middle row) stays marked as a winning cell; the other
        // two scatters on the middle row are cleared.
        EXPECT_EQ(machine.winCells[1][1], 1);
        EXPECT_EQ(machine.winCells[0][1] + machine.winCells[2][1], 0);
    }
}

// Each call of the sale on the draw that decides it, taken modulo 6 so that every row sits on one side of
// both the one-in-three of bidding and the one-in-two of going once: bidding calls going once on a draw
// of 0 modulo 3, going once goes back to bidding on an even draw while the target is still ahead, going
// twice always does; at the target no draw is asked for.
TEST_F(GoingOnceFeatures, TheSaleCallsFollowTheirDraws) {
    struct Case {
        int32_t state;
        int32_t value; // against a target of 9
        int32_t draw;  // modulo 6; -1 none asked for
        int32_t next;
        // Example: value 5 against 9 leaves a gap of 4, so a bid moves it to 6.
        int32_t valueAfter; // a gap of 5 or less takes bids of 1
    };
    const Case cases[] = {
        {M::SaleBidding, 5, 0, M::SaleGoingOnce, 5},    {M::SaleBidding, 5, 3, M::SaleGoingOnce, 5},
        {M::SaleBidding, 5, 1, M::SaleBidding, 6},      {M::SaleBidding, 5, 2, M::SaleBidding, 6},
        {M::SaleBidding, 5, 4, M::SaleBidding, 6},      {M::SaleBidding, 5, 5, M::SaleBidding, 6},
        {M::SaleBidding, 9, -1, M::SaleGoingOnce, 9},   {M::SaleGoingOnce, 5, 0, M::SaleBidding, 6},
        {M::SaleGoingOnce, 5, 2, M::SaleBidding, 6},    {M::SaleGoingOnce, 5, 4, M::SaleBidding, 6},
        {M::SaleGoingOnce, 5, 1, M::SaleGoingTwice, 5}, {M::SaleGoingOnce, 5, 3, M::SaleGoingTwice, 5},
        {M::SaleGoingOnce, 5, 5, M::SaleGoingTwice, 5}, {M::SaleGoingOnce, 9, -1, M::SaleGoingTwice, 9},
        {M::SaleGoingTwice, 5, -1, M::SaleBidding, 6},  {M::SaleGoingTwice, 9, -1, M::SaleSold, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "state " << c.state << " value " << c.value << " draw " << c.draw);
        TestGoingOnce machine(nullptr, 0);
        machine.spinState = c.state;
        // Banner phase 1 and a step time of now, so the 1500 ms frame below puts UpdateSale past
        // its waits.
        machine.bannerPhase = 1;
        machine.saleValue = c.value;
        machine.saleTarget = 9;
        machine.leverStepTime = timeGetTime();
        Frame(1500); // past the bidding pause and the banner's fade
        // Where no draw is asked for, the seed is still chosen for 0, but the outcome must not
        // depend on it.
        const uint32_t draw = c.draw < 0 ? 0u : static_cast<uint32_t>(c.draw);
        // A draw fixed modulo 6 fixes both r % 3 and r % 2. For example, 3 is 0 modulo 3, so
        // bidding calls going once, and it is odd, so going once moves on to going twice.
        SeedSoNextDrawsAre({[draw](uint32_t r) { return r % 6 == draw; }});
        machine.UpdateSale();
        EXPECT_EQ(machine.spinState, c.next);
        EXPECT_EQ(machine.saleValue, c.valueAfter);
    }
}

// The mouse-over sound must start once on entering a scatter cell and not again while the pointer
// stays on it. Leaving for a non-scatter cell resets hoveredReel to -1, so coming back plays it
// again.
TEST_F(GoingOnceFeatures, TheMouseOverSoundPlaysOncePerScatterReached) {
    WriteSound("Bonus/GOMouseOver.mp3", 0.1);
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    // Scatters sit on the diagonal reel 0 row 0, reel 1 row 1 and reel 2 row 2; reel 3 row 1 shows
    // a plain symbol.
    machine.SetWindow({{S, 1, 2}, {3, S, 4}, {5, 6, S}, {1, 2, 3}, {4, 5, 6}});
    machine.inGameBonusTriggered = 1;
    machine.spinState = M::SalePick;
    // Checks the sound 16 ms after the move, then waits 200 ms so the 0.1 s sample has ended
    // before the next probe. The return value therefore reflects only whether this move started
    // it.
    auto pointAt = [&](int32_t reel, int32_t row) {
        const Point at = CellCentre(machine, reel, row);
        GetInputRecord().mouseX = at.x;
        GetInputRecord().mouseY = at.y;
        Frame(16);
        machine.Draw(0);
        const bool played = machine.mouseOverSample->IsPlaying();
        Frame(200);
        machine.Draw(0);
        return played;
    };
    EXPECT_TRUE(pointAt(0, 0));
    EXPECT_EQ(machine.hoveredReel, 0);
    EXPECT_FALSE(pointAt(0, 0));
    EXPECT_TRUE(pointAt(1, 1));
    EXPECT_FALSE(pointAt(3, 1));
    EXPECT_EQ(machine.hoveredReel, -1);
    EXPECT_TRUE(pointAt(1, 1));
    machine.UnloadSounds();
}

// One window triggers both the sale and the bonus game. The sale must finish, pay 25 times its
// target with Ready()'s defaults, and hold FeaturePending for at least 3000 ms before the
// Auctioneer selection opens.
TEST_F(GoingOnceFeatures, ASaleAndABonusGameOfOneSpinPlayInTurn) {
    TestGoingOnce machine(nullptr, 0);
    machine.Ready();
    machine.SetWindow({{1, B, S}, {2, B, 3}, {S, M::AuctioneerSymbol, 4}, {S, 5, 6}, {7, 8, 9}});
    machine.ClearWins();
    machine.EvaluateWins();
    // Both flags are asserted so that the rest of the test cannot pass on a window that triggers
    // only one feature.
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.lastWin = machine.spinWin;
    machine.EndSpin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::SalePick; }, 5000));
    const Point scatter = CellCentre(machine, 0, 2);
    ClickAt(machine, scatter.x, scatter.y);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 120000));
    const uint32_t pending = timeGetTime();
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], machine.saleTarget * 25);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::AuctionSelect; }, 5000));
    EXPECT_GE(timeGetTime() - pending, 3000u);
    EXPECT_EQ(machine.bonusGameRunning, 1);
}

// A bidder's first paddle bid spins the paddle four times before the price lands. The same
// bidder's second paddle bid lands after 250 to 280 ms, with its frame never past 3.
TEST_F(GoingOnceFeatures, PaddleBidsSpinOnlyTheFirstTime) {
    TestGoingOnce machine(nullptr, 0);
    machine.bonusKind = M::AuctioneerBonus;
    machine.ResetBidders();
    machine.StartBid(2, 50, M::PaddleSpin);
    int32_t spinsSeen = 0;
    // UpdateBidders is called from the predicate, so the bidders advance once per 10 ms frame.
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            spinsSeen = std::max(spinsSeen, machine.bidders[2].spinCount);
            // The standing price must stay 0 until the fourth spin has started.
            if (machine.bidders[2].spinCount < 4) {
                EXPECT_EQ(machine.standingPrice, 0);
            }
            return machine.standingPrice == 50;
        },
        5000, 10));
    EXPECT_EQ(spinsSeen, 4);
    // The arm must be back to Idle before the second bid starts, so the second bid starts from
    // rest.
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            return machine.bidders[2].animState == M::Idle;
        },
        5000, 10));
    // The same bidder's second paddle bid lands 250 ms later without a spin.
    machine.StartBid(2, 80, M::PaddleSpin);
    const uint32_t start = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            EXPECT_LE(machine.bidders[2].frame, 3);
            return machine.standingPrice == 80;
        },
        1000, 10));
    EXPECT_GE(timeGetTime() - start, 250u);
    EXPECT_LE(timeGetTime() - start, 280u);
}

TEST_F(GoingOnceFeatures, ARaisedArmWaitsForTheAuctioneer) {
    // The sold line is given a length of 2.0, which the 1900 ms hold below is measured against.
    root.WriteFile("Sounds/SlotGames/VudozArer/Bonus/Auctioneer/GOSold.mp3", SoundFixtures::SteadyWav(2.0));
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    machine.bonusKind = M::AuctioneerBonus;
    machine.ResetBidders();
    machine.StartBid(1, 30, M::Raise);
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            return machine.bidders[1].animState == M::WaitForVoice;
        },
        3000, 10));
    // The raised arm has reached WaitForVoice; the sold line now starts, and the arm must hold for
    // as long as it plays.
    machine.PlayAuctioneerVoice(M::Sold);
    ASSERT_TRUE(machine.voiceSample->IsPlaying());
    // For 1900 ms of the 2 s line the arm must not leave WaitForVoice; afterwards it returns to
    // Idle within a second.
    ASSERT_FALSE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            return machine.bidders[1].animState != M::WaitForVoice;
        },
        1900, 10));
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            return machine.bidders[1].animState == M::Idle;
        },
        1000, 10));
    // The bidder whose arm came down is recorded as soldBidder.
    EXPECT_EQ(machine.soldBidder, 1);
    machine.UnloadSounds();
}

TEST_F(GoingOnceFeatures, NoVoiceLineTwiceRunningAndBlinksTakeTheirTime) {
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    for (int32_t type : {M::BidReceived, M::IdleTalk}) {
        // Points at the member that remembers the last line of this type. Resetting it to -1 lets
        // the first call pick any line.
        int32_t* last = type == M::BidReceived ? &machine.lastBidLine : &machine.lastIdleLine;
        *last = -1;
        std::set<int32_t> lines;
        for (int i = 0; i < 60; ++i) {
            const int32_t before = *last;
            machine.PlayAuctioneerVoice(type);
            // Sixty calls in a row never repeat the line just played. Across them, 6 distinct bid
            // lines and 10 idle lines must appear.
            EXPECT_NE(*last, before);
            lines.insert(*last);
        }
        EXPECT_EQ(lines.size(), type == M::BidReceived ? 6u : 10u);
    }
    machine.ResetBidders();
    const uint32_t start = timeGetTime();
    // A zero entry means no blink seen yet; the bounds below rule out a real first blink at 0 ms.
    uint32_t firstBlink[5] = {};
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            machine.UpdateBidders();
            for (int32_t i = 0; i < 5; ++i)
                if (!firstBlink[i] && machine.bidders[i].blinking) firstBlink[i] = timeGetTime() - start;
            return std::all_of(std::begin(firstBlink), std::end(firstBlink),
                               [](uint32_t t) { return t != 0; });
        },
        6000, 10));
    for (uint32_t t : firstBlink) {
        EXPECT_GT(t, 2000u);
        // Each bidder's first blink comes after 2000 ms and no later than 5020 ms, which leaves
        // two 10 ms frames over 5000.
        EXPECT_LE(t, 5020u);
    }
    machine.UnloadSounds();
}

// The wait before the next bid, set as a bidder's arm is down again: in the Auctioneer bonus 500 ms times
// one more than the draw modulo 5, in the Seller bonus 350 ms and 250 more for each step of the draw.
TEST_F(GoingOnceFeatures, TheWaitAfterABidFollowsItsDraw) {
    struct Case {
        int32_t kind;
        uint32_t draw; // modulo 5
        int32_t waitMs;
    };
    // Examples: Auctioneer draw 4 gives 500 × 5 = 2500; Seller draw 4 gives 350 + 4 × 250 = 1350.
    const Case cases[] = {
        {M::AuctioneerBonus, 0, 500}, {M::AuctioneerBonus, 1, 1000}, {M::AuctioneerBonus, 4, 2500},
        {M::SellerBonus, 0, 350},     {M::SellerBonus, 1, 600},      {M::SellerBonus, 4, 1350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " draw " << c.draw);
        TestGoingOnce machine(nullptr, 0);
        machine.bonusKind = c.kind;
        // Seller bidding: no idle line is drawn before the wait.
        machine.spinState = c.kind == M::SellerBonus ? M::SellerBidding : M::AuctionBidding;
        machine.currentItem = 0;
        machine.ResetBidders();
        // Bidder 3's arm is lowering at frame 0, so one 100 ms step brings it down. That sets the
        // timer to now and draws the wait.
        machine.bidders[3].animState = M::Lower;
        machine.bidders[3].frame = 0;
        Frame(100); // one arm step; no blink is due yet
        SeedSoNextDrawsAre({[&c](uint32_t r) { return r % 5 == c.draw; }});
        machine.UpdateBidders();
        EXPECT_EQ(machine.bidders[3].animState, M::Idle);
        EXPECT_EQ(machine.soldBidder, 3);
        EXPECT_EQ(machine.bidTimer, timeGetTime());
        EXPECT_EQ(machine.bidWait, c.waitMs);
    }
}

TEST_F(GoingOnceFeatures, MultiplierWeights) {
    // Each pair is the first or last draw of a band: 60 draws give 1, then 50 give 2, then 45, 40,
    // 30, 20, 10, 5 and 3 give 3 through 9. Draw 263 is the first that gives 10.
    const std::pair<uint32_t, int32_t> draws[] = {
        {0, 1},   {59, 1},  {60, 2},  {109, 2}, {110, 3}, {154, 3}, {155, 4}, {194, 4}, {195, 5}, {224, 5},
        {225, 6}, {244, 6}, {245, 7}, {254, 7}, {255, 8}, {259, 8}, {260, 9}, {262, 9}, {263, 10}};
    for (const auto& [r, m] : draws)
        EXPECT_EQ(M::MultiplierOf(r), m) << r;
}

TEST_F(GoingOnceFeatures, ItemSlotsDrawTheirValuesCountsAndMultipliers) {
    for (int32_t kind : {M::AuctioneerBonus, M::SellerBonus}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            TestGoingOnce machine(nullptr, 0);
            // At 3 per line, every item value must be a multiple of 3. The bounds are per-line
            // ranges times 3: 21 to 315 for the Auctioneer and 15 to 45 for the Seller.
            machine.Ready(25, 3);
            machine.bonusKind = kind;
            machine.StartBonusGame();
            EXPECT_EQ(machine.spinState, kind == M::AuctioneerBonus ? M::AuctionSelect : M::SellerPick);
            std::set<int32_t> ids(std::begin(machine.itemIds), std::end(machine.itemIds));
            // Ten distinct item ids, so no item appears twice in the slots.
            EXPECT_EQ(ids.size(), 10u);
            for (int32_t i = 0; i < M::ItemSlots; ++i) {
                EXPECT_EQ(machine.itemValues[i] % 3, 0);
                EXPECT_GE(machine.itemValues[i], (kind == M::AuctioneerBonus ? 7 : 5) * 3);
                EXPECT_LE(machine.itemValues[i], (kind == M::AuctioneerBonus ? 105 : 15) * 3);
                EXPECT_GE(machine.itemBidCounts[i], 2);
                EXPECT_LE(machine.itemBidCounts[i], 10);
                EXPECT_GE(machine.itemMultipliers[i], 1);
                EXPECT_LE(machine.itemMultipliers[i], 10);
            }
        }
    }
}

// Every raise the bonus games draw, from the bid it makes on an opening price of 100 at 2 per line, and
// the paddle spin that comes with the larger ones.
TEST_F(GoingOnceFeatures, BonusRaisesAndTheirPaddleSpins) {
    // From one bid on a price of 100 at 2 per line over 200 seeds, each game's raise per line must
    // fall in its set, and every value in the set must appear. Auctioneer raises are the odd
    // numbers 1 to 39 and Seller raises 1 to 20; a paddle spin comes from 23 and 12 respectively.
    struct Game {
        const char* name;
        int32_t kind;
        int32_t state;
        std::set<int32_t> raises; // in credits per line
        int32_t firstPaddleSpin;
    };
    const Game games[] = {
        {"auctioneer",
         M::AuctioneerBonus,
         M::AuctionBidding,
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39},
         23},
        {"seller",
         M::SellerBonus,
         M::SellerBidding,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         12},
    };
    constexpr int32_t betPerLine = 2;
    constexpr int32_t price = 100;
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        std::set<int32_t> seen;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            TestGoingOnce machine(nullptr, 0);
            machine.Ready(25, betPerLine);
            machine.bonusKind = game.kind;
            machine.ResetBidders();
            machine.spinState = game.state;
            // With bidder 0 already high, the new bid must come from another bidder, which the
            // ASSERT_NE checks.
            machine.highBidder = 0;
            machine.bidders[0].animState = M::Idle;
            machine.bidTimer = 0;
            machine.bidWait = 0;
            machine.currentItem = 0;
            machine.picks[0] = 0;
            machine.currentPick = 0;
            // Ten bids for the item and none made yet, so the update is free to make a bid.
            machine.itemBidCounts[0] = 10;
            machine.bidsMade = 0;
            machine.standingPrice = price;
            machine.pickPrices[0] = price;
            SeedRandom(seed);
            if (game.kind == M::AuctioneerBonus)
                machine.UpdateAuctioneer(100000);
            else
                machine.UpdateSeller(100000);
            const int32_t bidder = machine.highBidder;
            ASSERT_NE(bidder, 0) << seed;
            // The raise is taken from the new bid over the old price and divided back to credits
            // per line. For example, a bid of 114 is 14 over, a raise of 7.
            const int32_t raised = machine.bidders[bidder].bid - price;
            EXPECT_EQ(raised % betPerLine, 0) << seed;
            const int32_t raise = raised / betPerLine;
            EXPECT_EQ(game.raises.count(raise), 1u) << "raise " << raise;
            EXPECT_EQ(machine.bidders[bidder].animState,
                      raise >= game.firstPaddleSpin ? M::PaddleSpin : M::Raise)
                << "raise " << raise;
            if (game.kind == M::SellerBonus) {
                // The seller draws the new bidder (again until it is not the high bidder), then the raise.
                RandomGenerator mirror;
                mirror.Seed(seed);
                int32_t expectedBidder = 0;
                // A draw of 0 would name the high bidder, so it is drawn again. The next draw
                // gives the raise as r % 20 + 1; for example, draws 0, 3 and 45 give bidder 3 and
                // a raise of 6.
                while (expectedBidder == 0)
                    expectedBidder = static_cast<int32_t>(mirror.NextUInt32() % 5);
                EXPECT_EQ(bidder, expectedBidder) << seed;
                EXPECT_EQ(raise, static_cast<int32_t>(mirror.NextUInt32() % 20 + 1)) << seed;
            }
            seen.insert(raise);
        }
        EXPECT_EQ(seen, game.raises);
    }
}

// Frames of a bonus game until a state, watching each landed raise, the gavel and the multiplier sound.
class AuctionRun {
  public:
    using Runner = std::function<bool(const std::function<bool()>& done, uint32_t limitMs)>;
    AuctionRun(TestGoingOnce& machine, Runner runner) : machine(machine), runner(std::move(runner)) {}
    // The watcher runs inside each frame's predicate, so the counts cover every frame until the
    // state is reached.
    bool Until(int32_t state, uint32_t limitMs = 120000) {
        return runner(
            [&] {
                // A price of 0 means none seen yet, so the opening price is taken without counting
                // as a raise. Only rises are recorded, so a drop such as the reset between items
                // just resets the baseline.
                if (machine.standingPrice != price) {
                    if (machine.standingPrice > price && price > 0)
                        raises.push_back(machine.standingPrice - price);
                    price = machine.standingPrice;
                }
                const bool gavel = machine.gavelSample1->IsPlaying();
                // Counts the starts of the gavel and appear samples, not frames spent playing, so
                // one blow is one count however long it sounds.
                if (gavel && !gavelWas) ++gavelBlows;
                gavelWas = gavel;
                const bool appear = machine.multAppearSample->IsPlaying();
                if (appear && !appearWas) ++appearances;
                appearWas = appear;
                return machine.spinState == state;
            },
            limitMs);
    }

    TestGoingOnce& machine;
    Runner runner;
    int32_t price = 0;
    std::vector<int32_t> raises;
    int32_t gavelBlows = 0;
    bool gavelWas = false;
    int32_t appearances = 0;
    bool appearWas = false;
};

TEST_F(GoingOnceFeatures, TheAuctioneerBonusPaysTheMultipliedFinalBid) {
    WriteSound("GOBonusGavelPound.mp3", 0.3);
    WriteSound("Bonus/GOMultAppear.mp3", 0.3);
    std::set<bool> gavelled; // both a multiplier of 1 and one of 2 or more are seen
    for (uint32_t seed : {5u, 8u, 21u, 34u, 55u, 89u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(25, 2);
        machine.bonusKind = M::AuctioneerBonus;
        machine.bonusTriggered = 1;
        // The award is paid on line index 4, which the end of the test checks.
        machine.lineSymbol[4] = B;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        AuctionRun run(machine, [&](const std::function<bool()>& done, uint32_t limitMs) {
            return RunFrames(machine, done, limitMs);
        });

        // The first item is bid up and passed.
        ClickIn(machine, AuctioneerItemRects[0]);
        ASSERT_EQ(machine.spinState, M::AuctionSpeaking);
        ASSERT_TRUE(run.Until(M::AuctionWaitBegin));
        ClickIn(machine, BeginButtonRect);
        ASSERT_TRUE(run.Until(M::AuctionDecision));
        ClickIn(machine, NextItemRect);
        ASSERT_EQ(machine.spinState, M::AuctionPassed);
        ASSERT_TRUE(run.Until(M::AuctionSelect));
        EXPECT_EQ(machine.standingPrice, 0);
        EXPECT_EQ(machine.nextItemAllowed, 0);
        // A picked item takes no click; the second item cannot be passed.
        ClickIn(machine, AuctioneerItemRects[0]);
        EXPECT_EQ(machine.spinState, M::AuctionSelect);
        ClickIn(machine, AuctioneerItemRects[3]);
        ASSERT_TRUE(run.Until(M::AuctionWaitBegin));
        // Clearing the raises and the price means only the second item's bids are counted, and its
        // opening price is not taken as a raise.
        run.raises.clear();
        run.price = 0;
        ClickIn(machine, BeginButtonRect);
        ASSERT_TRUE(run.Until(M::AuctionDecision));
        ClickIn(machine, NextItemRect);
        EXPECT_EQ(machine.spinState, M::AuctionDecision);

        const int32_t slot = 3;
        // One landed raise per bid the slot was given.
        EXPECT_EQ(static_cast<int32_t>(run.raises.size()), machine.itemBidCounts[slot]);
        int32_t raised = 0;
        for (int32_t raise : run.raises) {
            // Raises are odd credits per line, so at 2 per line each is twice an odd number. For
            // example, 14 is even and 14 / 2 = 7 is odd.
            EXPECT_EQ(raise % 2, 0); // an odd number of credits per line, at 2 per line
            EXPECT_EQ(raise / 2 % 2, 1);
            raised += raise;
        }
        // The final standing price is the item's value plus every raise.
        EXPECT_EQ(machine.standingPrice, machine.itemValues[slot] + raised);

        ClickIn(machine, AcceptBidRect);
        // The counts restart at the accept, so only the award's gavel blows and multiplier
        // appearances are checked.
        run.gavelBlows = 0;
        run.appearances = 0;
        ASSERT_TRUE(run.Until(M::AuctionAwardFadeIn));
        const int32_t m = machine.itemMultipliers[slot];
        gavelled.insert(m >= 2);
        // A multiplier of 2 or more gives one gavel blow per unit and one appearance. A multiplier
        // of 1 gives no gavel and two appearances.
        EXPECT_EQ(run.gavelBlows, m >= 2 ? m : 0) << "multiplier " << m;
        EXPECT_EQ(run.appearances, m == 1 ? 2 : 1) << "multiplier " << m;
        ASSERT_TRUE(run.Until(M::BonusAward));
        EXPECT_EQ(machine.bonusTotal, m * machine.standingPrice);

        const int32_t before = machine.spinWin;
        ClickAt(machine, 400, 300);
        EXPECT_EQ(machine.lineWins[4], machine.bonusTotal);
        EXPECT_EQ(machine.spinWin, before + machine.bonusTotal);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        // Word 18 is the counter the scripted-player test sees rise once for each Auctioneer
        // bonus.
        EXPECT_EQ(machine.CurrentSessionBlock().words[18], 1u);
        machine.UnloadSounds();
    }
    // Among the six seeds, both a multiplier of 1 and one of 2 or more were reached.
    EXPECT_EQ(gavelled.size(), 2u);
}

TEST_F(GoingOnceFeatures, AClickDuringTheCountUpAddsTheRest) {
    TestGoingOnce machine(nullptr, 0);
    machine.Ready();
    machine.spinState = M::AuctionCountUp;
    // With 1234 left, one 60 ms update moves 10. Later, 60 left moves 5 and 3 left moves 1, so the
    // step shrinks as the rest gets small.
    machine.countUpLeft = 1234;
    machine.bonusTotal = 0;
    Frame(60);
    machine.UpdateBonusCountUp(timeGetTime());
    EXPECT_EQ(machine.bonusTotal, 10);
    // countUpLeft is reset by hand between steps while bonusTotal keeps what was already added.
    machine.countUpLeft = 60;
    Frame(60);
    machine.UpdateBonusCountUp(timeGetTime());
    EXPECT_EQ(machine.countUpLeft, 55);
    machine.countUpLeft = 3;
    Frame(60);
    machine.UpdateBonusCountUp(timeGetTime());
    EXPECT_EQ(machine.countUpLeft, 2);
    ClickAt(machine, 10, 10);
    EXPECT_EQ(machine.countUpLeft, 0);
    // The click adds the 2 still left in one go: 10 + 5 + 1 + 2 = 18.
    EXPECT_EQ(machine.bonusTotal, 10 + 5 + 1 + 2);
}

TEST_F(GoingOnceFeatures, TheSellerMultiplierClimbsToItsTarget) {
    struct Case {
        int32_t multiplier;
        std::vector<int32_t> paddles;
    };
    // The paddle values landed on the way up, starting from 0. The last one is one below the
    // multiplier each time (9 for 10, 5 for 6), and a multiplier of 1 never moves the paddle.
    for (const Case& c : {Case{10, {0, 3, 6, 7, 8, 9}}, Case{1, {0}}, Case{6, {0, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.multiplier);
        TestGoingOnce machine(nullptr, 0);
        machine.Ready();
        machine.bonusKind = M::SellerBonus;
        machine.StartBonusGame();
        machine.itemMultipliers[0] = c.multiplier;
        machine.pickPrices[0] = 10;
        machine.pickPrices[1] = 20;
        machine.pickPrices[2] = 30;
        // 60 is the sum of the three pick prices 10, 20 and 30, which the multiplier then scales.
        machine.bonusTotal = 60;
        machine.picks[0] = 0;
        machine.picks[1] = 1;
        machine.picks[2] = 2;
        // The third item is sold: its last bid is done.
        machine.spinState = M::SellerBidding;
        machine.currentPick = 2;
        machine.highBidder = 0;
        // All of the third pick's bids are already made, so the next update sells it and the
        // multiplier climb begins.
        machine.bidsMade = machine.itemBidCounts[2];
        machine.bidWait = 0;
        std::vector<int32_t> landed{0};
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                if (machine.paddleValue != landed.back()) landed.push_back(machine.paddleValue);
                return machine.spinState == M::BonusAward;
            },
            60000));
        EXPECT_EQ(landed, c.paddles);
        EXPECT_EQ(machine.bonusTotal, 60 * c.multiplier);
    }
}

TEST_F(GoingOnceFeatures, TheSellerBonusPaysThePricesTimesSlotZerosMultiplier) {
    root.WriteFile("Sounds/SlotGames/VudozArer/Bonus/Auctioneer/GOPickThreeItems1.mp3",
                   SoundFixtures::SteadyWav(1.0));
    root.WriteFile("Sounds/SlotGames/VudozArer/Bonus/Auctioneer/GOPickThreeItems2.mp3",
                   SoundFixtures::SteadyWav(1.0));
    for (uint32_t seed : {2u, 9u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(25, 4);
        machine.bonusKind = M::SellerBonus;
        machine.bonusTriggered = 1;
        machine.lineSymbol[0] = B;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        // While the pick-three line plays the items take no click.
        ClickIn(machine, SellerItemRects[5]);
        EXPECT_EQ(machine.pickCount, 0);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return !machine.voiceSample->IsPlaying(); }, 2000));
        // The second click on item 5 adds nothing, and item 7 comes after three picks, so exactly
        // three items are taken: 5, 1 and 7.
        for (int32_t item : {5, 5, 1, 7})
            ClickIn(machine, SellerItemRects[item]);
        EXPECT_EQ(machine.pickCount, 3);
        EXPECT_EQ(machine.spinState, M::SellerItemUp);
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                // Until the count-up states, the running total never exceeds the sum of the three
                // prices; only the multiplier may raise it further.
                EXPECT_EQ(machine.bonusTotal <=
                                  machine.pickPrices[0] + machine.pickPrices[1] + machine.pickPrices[2] ||
                              machine.spinState >= M::SellerCountUp,
                          true);
                return machine.spinState == M::BonusAward;
            },
            400000));
        const int32_t sum = machine.pickPrices[0] + machine.pickPrices[1] + machine.pickPrices[2];
        EXPECT_EQ(machine.bonusTotal, sum * machine.itemMultipliers[0]);
        for (int32_t p = 0; p < 3; ++p) {
            const int32_t slot = machine.picks[p];
            // At 4 per line each bid adds at least 4, so a pick's final price is at least its
            // value plus 4 times its bid count. For example, value 20 with 3 bids gives at least
            // 32.
            EXPECT_GE(machine.pickPrices[p], machine.itemValues[slot] + 4 * machine.itemBidCounts[slot]);
        }
        ClickAt(machine, 400, 300);
        EXPECT_EQ(machine.lineWins[0], sum * machine.itemMultipliers[0]);
        // Word 24 is the counter the scripted-player test sees rise once for each Seller bonus.
        EXPECT_EQ(machine.CurrentSessionBlock().words[24], 1u);
        machine.UnloadSounds();
    }
}

TEST_F(GoingOnceFeatures, AScriptedPlayerPlaysEveryForcedFeatureAndKeepsTheMoney) {
    SeedRandom(7);
    // A separate generator drives the player's clicks, so they do not use the machine's draws.
    std::minstd_rand player(99);
    TestGoingOnce machine(nullptr, 0);
    machine.Ready(25, 1);
    const int64_t startMeter = machine.creditMeter;
    int64_t bets = 0;
    int64_t wins = 0;
    // Outcomes 0, 1 and 2 are each forced twice. The counters below show 0 as the Auctioneer
    // bonus, 1 as the Seller bonus, and 2 as the only one that runs the sale.
    for (int32_t outcome : {0, 1, 2, 0, 1, 2}) {
        SCOPED_TRACE(outcome);
        const uint32_t auctions = machine.CurrentSessionBlock().words[18];
        const uint32_t sellers = machine.CurrentSessionBlock().words[24];
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        bets += machine.totalBet;
        bool sold = false;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                // saleDone is latched over the frames so a sale seen at any point counts.
                sold = sold || machine.saleDone;
                // Clicks start only past FeaturePending, in about one frame in eight. Each click
                // takes two more draws for a point inside 800 by 600.
                if (machine.spinState > SpinState::FeaturePending && player() % 8 == 0)
                    ClickAt(machine, static_cast<int32_t>(player() % 800),
                            static_cast<int32_t>(player() % 600));
                return machine.spinState == SpinState::ShowWins;
            },
            900000));
        wins += machine.lastWin;
        EXPECT_EQ(machine.CurrentSessionBlock().words[18], auctions + (outcome == 0 ? 1 : 0));
        EXPECT_EQ(machine.CurrentSessionBlock().words[24], sellers + (outcome == 1 ? 1 : 0));
        EXPECT_EQ(sold, outcome == 2);
        // Collected, then cleared.
        machine.CollectWin(true);
        Frame(16);
        machine.Draw(0);
        machine.CollectWin(true);
        EXPECT_EQ(machine.spinState, SpinState::Idle);
        // The meter must equal the start less every total bet taken so far plus every win paid so
        // far, after each spin's collect.
        EXPECT_EQ(machine.creditMeter, startMeter - bets + wins);
    }
    // At least one of the six forced features paid something.
    EXPECT_GT(wins, 0);
}

} // namespace
