// The ice-floe bonus on the manual clock with scripted draws: the deal, the hops, the landings, the
// slips and falls, the shore and the payout.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DoruvazEredi/DoruvazErediFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using Machine = DoruvazErediSlotGameClass;
namespace Tables = DoruvazEredi;

class DoruvazErediIceFloe : public DoruvazErediTest {
  protected:
    // A bonus at `level` on a total bet of 9 x bet, the visitors kept away so that no draw but the
    // game's own is taken.
    void Start(TestDoruvazEredi& machine, int32_t level, int32_t bet = 1) {
        machine.SetBet(9, bet);
        machine.bonusLevel = level;
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::FeaturePending;
        machine.StartBonusGame();
        KeepVisitorsAway(machine);
    }
    static void KeepVisitorsAway(TestDoruvazEredi& machine) {
        machine.whale.wait = machine.walker.wait = machine.seal.wait = 100000000u;
    }
    // Frames of 16 ms until the state is reached (or a limit passed); true when reached.
    bool RunUntil(TestDoruvazEredi& machine, int32_t state, int32_t limitMs = 20000) {
        for (int32_t ms = 0; ms < limitMs; ms += 16) {
            if (machine.spinState == state) return true;
            Frame(16);
            machine.UpdateBonusGame();
        }
        return machine.spinState == state;
    }
    static void ClickChunk(TestDoruvazEredi& machine, int32_t chunk) {
        const HitRect& box = machine.chunks[chunk].hitBox;
        machine.HandleBonusGameClick(box.x + box.width / 2, box.y + box.height / 2);
    }
    // The next landing on a prize: slips (and recovers) or lands plainly.
    static void NextLandingSlips(bool slips) {
        SeedSoNextDrawsAre({[slips](uint32_t v) { return (v % 100 < 40) == slips; }});
    }
};

TEST_F(DoruvazErediIceFloe, PrizesByLevelStayInTheirColumns) {
    for (int32_t level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        std::vector<std::vector<int32_t>> deals;
        for (uint32_t seed : {1u, 2u}) {
            SeedRandom(seed);
            TestDoruvazEredi machine(nullptr, 0);
            Start(machine, level, 2);
            std::vector<int32_t> deal;
            for (const Tables::Column& column : Tables::Columns) {
                std::multiset<int32_t> dealt, table;
                for (int32_t k = column.first; k < column.first + column.count; ++k) {
                    dealt.insert(machine.chunks[k].prize);
                    table.insert(Tables::PrizeMultiple(level, k) * 18);
                }
                EXPECT_EQ(dealt, table) << "column from chunk " << column.first;
            }
            // The first column reached never holds thin ice.
            for (int32_t k = 38; k < Tables::ChunkCount; ++k)
                EXPECT_GT(machine.chunks[k].prize, 0) << "chunk " << k;
            for (const Tables::Chunk& chunk : machine.chunks)
                deal.push_back(chunk.prize);
            deals.push_back(deal);
        }
        EXPECT_NE(deals[0], deals[1]) << "the prizes change chunks from game to game";
    }
    // The stored rows run from chunk 43 down: level 3's chunk 43 is 1 and chunk 2 is 100.
    EXPECT_EQ(Tables::PrizeMultiple(3, 43), 1);
    EXPECT_EQ(Tables::PrizeMultiple(3, 2), 100);
    EXPECT_EQ(Tables::PrizeMultiple(5, 10), 100);
}

TEST_F(DoruvazErediIceFloe, BoardLayout) {
    TestDoruvazEredi machine(nullptr, 0);
    // Hit boxes by picture number, made by the constructor.
    EXPECT_EQ(machine.chunks[0].hitBox.width, 98);
    EXPECT_EQ(machine.chunks[0].hitBox.height, 49);
    EXPECT_EQ(machine.chunks[1].hitBox.width, 89);
    EXPECT_EQ(machine.chunks[3].hitBox.height, 51);
    EXPECT_EQ(machine.chunks[43].hitBox.x, 601);
    EXPECT_EQ(machine.chunks[43].hitBox.y, 514);
    // Chunk 23's second neighbour lies in its own column.
    EXPECT_EQ(Machine::ColumnOf(Tables::Chunks[23].neighbours[1]), 3);
}

TEST_F(DoruvazErediIceFloe, ShoreDoublesTheAwardWithTheLastChunkIncluded) {
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 3);
    const std::map<int32_t, int32_t> path = {{40, 5}, {33, 4}, {25, 3}, {17, 2}, {9, 1}, {0, 10}};
    for (auto [chunk, prize] : path)
        machine.chunks[chunk].prize = prize;
    EXPECT_EQ(machine.spinState, Machine::Directions);
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.spinState, Machine::OnIce);
    for (int32_t chunk : {40, 33, 25, 17, 9, 0}) {
        SCOPED_TRACE(chunk);
        ClickChunk(machine, chunk);
        ASSERT_EQ(machine.spinState, Machine::Hop);
        NextLandingSlips(false);
        ASSERT_TRUE(RunUntil(machine, Machine::Land));
        ASSERT_TRUE(RunUntil(machine, Machine::OnIce));
        EXPECT_EQ(machine.currentChunk, chunk);
    }
    EXPECT_EQ(machine.award, 25);
    // From column 0 the jump to the shore waits for the floating prize, then goes by itself.
    ASSERT_TRUE(machine.floatingText.active);
    ASSERT_TRUE(RunUntil(machine, Machine::Hop));
    EXPECT_FALSE(machine.floatingText.active);
    ASSERT_TRUE(RunUntil(machine, Machine::Finished));
    EXPECT_TRUE(machine.onShore);
    EXPECT_EQ(machine.penguinX, 0.0f);
    EXPECT_EQ(machine.penguinY, 148.0f);
    EXPECT_EQ(machine.award, 50);

    machine.spinWin = 7;
    machine.lastWin = 7;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 50);
    EXPECT_EQ(machine.lastWin, 57);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_LT(machine.spinState, SpinState::BonusGame);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int32_t a = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), 50 * machine.denomination);
}

TEST_F(DoruvazErediIceFloe, AFallPaysThePrizesCollectedUndoubled) {
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 4);
    machine.chunks[41].prize = 12;
    machine.chunks[34].prize = 0;
    machine.HandleBonusGameClick(10, 10);
    ClickChunk(machine, 41);
    NextLandingSlips(false);
    ASSERT_TRUE(RunUntil(machine, Machine::Land));
    ASSERT_TRUE(RunUntil(machine, Machine::OnIce));
    ClickChunk(machine, 34);
    ASSERT_TRUE(RunUntil(machine, Machine::Slip));
    ASSERT_TRUE(RunUntil(machine, Machine::Finished));
    EXPECT_EQ(machine.splashCount, 4);
    EXPECT_FALSE(machine.onShore);
    EXPECT_EQ(machine.award, 12);
    machine.spinWin = 0;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 12);
    EXPECT_EQ(machine.spinWin, 12);
}

TEST_F(DoruvazErediIceFloe, ARecoveredSlipPaysAsALanding) {
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 5);
    machine.chunks[42].prize = 30;
    machine.HandleBonusGameClick(10, 10);
    ClickChunk(machine, 42);
    EXPECT_EQ(machine.spinState, Machine::WalkDown);
    ASSERT_TRUE(RunUntil(machine, Machine::Hop));
    EXPECT_GE(machine.penguinY, 384.0f);
    NextLandingSlips(true);
    ASSERT_TRUE(RunUntil(machine, Machine::Slip));
    EXPECT_EQ(machine.award, 0);
    EXPECT_TRUE(machine.slipAndRecover);
    ASSERT_TRUE(RunUntil(machine, Machine::OnIce));
    EXPECT_EQ(machine.award, 30);
    EXPECT_FALSE(machine.slipAndRecover);
    EXPECT_TRUE(machine.floatingText.active);
    EXPECT_EQ(machine.currentChunk, 42);
}

TEST_F(DoruvazErediIceFloe, BankClicksWalkOrHopAtOnce) {
    struct Case {
        int32_t chunk;
        int32_t state;
    };
    for (const Case& c : {Case{38, Machine::WalkUp}, Case{39, Machine::WalkUp}, Case{40, Machine::Hop},
                          Case{41, Machine::Hop}, Case{42, Machine::WalkDown}, Case{43, Machine::WalkDown}}) {
        TestDoruvazEredi machine(nullptr, 0);
        Start(machine, 3);
        machine.HandleBonusGameClick(10, 10);
        ClickChunk(machine, c.chunk);
        EXPECT_EQ(machine.spinState, c.state) << "chunk " << c.chunk;
        EXPECT_EQ(machine.targetChunk, c.chunk);
        // A walk ends, by elapsed time, in the hop.
        ASSERT_TRUE(RunUntil(machine, Machine::Hop, 5000)) << "chunk " << c.chunk;
    }
    // A click on no chunk leaves the penguin on the bank.
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 3);
    machine.HandleBonusGameClick(10, 10);
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.spinState, Machine::OnIce);
    EXPECT_EQ(machine.currentChunk, Tables::BankChunk);
}

TEST_F(DoruvazErediIceFloe, BothNeighboursUnderAClickTakeTheSecond) {
    struct Case {
        int32_t from;
        int32_t x, y;
        int32_t target;
    };
    for (const Case& c :
         {Case{12, 177, 419, 4}, Case{23, 404, 263, 24}, Case{28, 367, 493, 21}, Case{33, 448, 353, 26}}) {
        TestDoruvazEredi machine(nullptr, 0);
        Start(machine, 3);
        machine.spinState = Machine::OnIce;
        machine.currentChunk = c.from;
        machine.HandleBonusGameClick(c.x, c.y);
        EXPECT_EQ(machine.spinState, Machine::Hop) << "from " << c.from;
        EXPECT_EQ(machine.targetChunk, c.target) << "from " << c.from;
    }
}

TEST_F(DoruvazErediIceFloe, ClicksBetweenHopsAndOnColumnZeroAreIgnored) {
    for (int32_t state : {Machine::WalkUp, Machine::WalkDown, Machine::Hop, Machine::Land, Machine::Slip}) {
        TestDoruvazEredi machine(nullptr, 0);
        Start(machine, 3);
        machine.currentChunk = 33;
        machine.targetChunk = 25;
        machine.spinState = state;
        ClickChunk(machine, 26);
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.targetChunk, 25);
    }
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 3);
    machine.spinState = Machine::OnIce;
    machine.currentChunk = 3;
    machine.StartFloatingText(static_cast<float>(machine.chunks[3].y), 0);
    ClickChunk(machine, 1);
    ClickChunk(machine, 9);
    EXPECT_EQ(machine.spinState, Machine::OnIce);
    EXPECT_EQ(machine.targetChunk, -1);
}

TEST_F(DoruvazErediIceFloe, FloatingTextPausesOnlyAtItsAnchor) {
    TestDoruvazEredi machine(nullptr, 0);
    Start(machine, 3);
    machine.currentChunk = 20;
    const float anchor = static_cast<float>(machine.chunks[20].y);
    uint32_t now = 1000;
    machine.StartFloatingText(anchor, now);
    machine.UpdateFloatingText(now + 400);
    EXPECT_FLOAT_EQ(machine.floatingText.current, anchor - 75.0f);
    machine.UpdateFloatingText(now + 800);
    EXPECT_TRUE(machine.floatingText.paused);
    EXPECT_FLOAT_EQ(machine.floatingText.current, anchor - 150.0f);
    // Fully faded in after 1020 ms: the fade-out starts while it waits.
    machine.UpdateFloatingText(now + 1100);
    EXPECT_FALSE(machine.floatingText.fadingIn);
    machine.UpdateFloatingText(now + 1201);
    EXPECT_FALSE(machine.floatingText.paused);
    // The second rise (from 1201 ms) ends the text instead of pausing again.
    machine.UpdateFloatingText(now + 1990);
    EXPECT_TRUE(machine.floatingText.active);
    EXPECT_FALSE(machine.floatingText.paused);
    machine.UpdateFloatingText(now + 2001);
    EXPECT_FALSE(machine.floatingText.active);

    // Started away from its anchor, it rises once and ends.
    machine.StartFloatingText(anchor + 10.0f, now);
    machine.UpdateFloatingText(now + 800);
    EXPECT_FALSE(machine.floatingText.active);
}

TEST_F(DoruvazErediIceFloe, VisitorWaitsRunFromBaseToBasePlusFive) {
    TestDoruvazEredi machine(nullptr, 0);
    // Small draws, draws whose product wraps at 2^32, and the largest ones.
    const std::vector<std::function<bool(uint32_t)>> draws = {
        [](uint32_t v) { return v < 100000; },
        [](uint32_t v) { return v > 4294968u && v < 100000000u; },
        [](uint32_t v) { return v > 0xF0000000u; },
    };
    for (const auto& wanted : draws) {
        uint32_t drawn = 0;
        SeedSoNextDrawsAre({[&](uint32_t v) {
            drawn = v;
            return wanted(v);
        }});
        const uint32_t wait = machine.VisitorWait(5000);
        EXPECT_EQ(wait, 5000u + (drawn * 1000u) % 6u);
        EXPECT_GE(wait, 5000u);
        EXPECT_LE(wait, 5005u);
    }
}

TEST_F(DoruvazErediIceFloe, VisitorsComeAndGoOnTheirOwn) {
    TestDoruvazEredi machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.bonusLevel = 3;
    machine.StartBonusGame();
    // Still on the instructions: each visitor shows up once its wait has passed, and leaves again.
    bool whaleSeen = false, walkerSeen = false, sealSeen = false;
    for (int32_t ms = 0; ms < 60000; ms += 16) {
        Frame(16);
        machine.UpdateBonusGame();
        whaleSeen |= machine.whale.active != 0;
        walkerSeen |= machine.walker.active != 0;
        sealSeen |= machine.seal.active != 0;
        ASSERT_GE(machine.drifts[0].value, -2.0f);
        ASSERT_LE(machine.drifts[0].value, 2.0f);
    }
    EXPECT_TRUE(whaleSeen);
    EXPECT_TRUE(walkerSeen);
    EXPECT_TRUE(sealSeen);
    EXPECT_EQ(machine.spinState, Machine::Directions);
    // The walker crosses at 25 px a second: 945 px in under 40 s, so it has left at least once.
    EXPECT_GT(machine.walker.lastEnd, 0u);
}

} // namespace
