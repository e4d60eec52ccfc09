// The snowball drop of "Vavuziri Devo" on the manual clock and a scripted generator: the landing count
// and the picks, the splats, the clicks that cost a pick and those that do not, the award and its pay
// on the in-game pseudo-line, and a spin that triggered both features.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/SnowballWars/SnowballWarsFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = SnowballWarsSlotGameClass;
using namespace SnowballWars;
using Drop = SnowballWars::DropSnowball;

// Drives the drop by hand: each step advances the manual clock and then calls UpdateBonusGame.
class SnowballWarsDrop : public SnowballWarsTest {
  protected:
    // Writes the five pick sound files before LoadSounds, so every pickCreditSamples entry the
    // tests dereference is loaded.
    void SetUp() override {
        SnowballWarsTest::SetUp();
        for (int32_t i = 1; i <= 5; ++i)
            WriteMachineSoundFile("Bonus/SWPickemCredits" + std::to_string(i) + ".mp3", 3.0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
    }
    void TearDown() override {
        machine.UnloadSounds();
        SnowballWarsTest::TearDown();
    }

    // The drop as the engine starts it, with the first draw (the landing draw) made to be `a`.
    void Start(uint32_t a) {
        // Clears earlier wins and sets both in-game flags before StartInGameBonus reads them.
        machine.ClearWins();
        machine.inGameBonusTriggered = 1;
        machine.inGameBonusRunning = 1;
        machine.spinState = SpinState::FeaturePending + 2;
        // Seeds the generator so the first draw satisfies draw % 15 == a. The landing count is
        // then a + 1; for example, a = 7 lands 8 splats.
        SeedSoNextDrawsAre({[a](uint32_t draw) { return draw % 15 == a; }});
        machine.StartInGameBonus();
    }
    void Step(uint32_t ms) {
        while (ms > 0) {
            // Splits the time into frames of at most 16 ms, so Step(40) runs frames of 16, 16 and
            // 8, each followed by an update.
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    void StepUntil(const std::function<bool()>& done, uint32_t limitMs = 30000) {
        // Stops after limitMs of simulated time, and the assertion then fails instead of the test
        // looping forever.
        for (uint32_t waited = 0; !done() && waited < limitMs; waited += 16)
            Step(16);
        ASSERT_TRUE(done());
    }
    Point CellCentre(const Drop& s) const {
        // cellPositions is indexed reel * RowCount + row and gives a cell's corner; adding 58 and
        // 52 lands inside the cell.
        const Point cell = machine.cellPositions[s.reel * RowCount + s.row];
        return {cell.x + 58, cell.y + 52};
    }
    void Click(Point point) { machine.HandleBonusGameClick(point.x, point.y); }
    // The landed splats, in list order.
    std::vector<Drop*> Splats() {
        std::vector<Drop*> splats;
        // A passing snowball has reel < 0, so only landed ones are kept, in the order of
        // dropSnowballs.
        for (Drop& s : machine.dropSnowballs)
            if (s.reel >= 0) splats.push_back(&s);
        return splats;
    }

    TestSnowballWars machine{nullptr, 0};
};

TEST_F(SnowballWarsDrop, LandingCountAndPicksFollowTheFirstDraw) {
    struct Case {
        uint32_t a;
        int32_t picks;
    };
    // The cases sample the mapping from draw to picks: a of 0 and 5 give 1 pick, 6 and 8 give 2, 9
    // and 11 give 3, 12 and 13 give 4, and 14, with all 15 cells hit, gives 6.
    for (const Case c : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{9, 3}, Case{11, 3}, Case{12, 4},
                         Case{13, 4}, Case{14, 6}}) {
        Start(c.a);
        EXPECT_EQ(machine.spinState, M::DropFlying);
        EXPECT_EQ(machine.landingCount, static_cast<int32_t>(c.a) + 1) << c.a;
        EXPECT_EQ(machine.picksRemaining, c.picks) << c.a;
        const std::vector<Drop*> splats = Splats();
        EXPECT_EQ(static_cast<int32_t>(splats.size()), machine.landingCount) << c.a;
        std::set<int32_t> cells;
        for (const Drop* s : splats)
            cells.insert(s->reel * RowCount + s->row);
        EXPECT_EQ(cells.size(), splats.size()) << c.a; // never two on one cell
        // Passing snowballs: 0 to 14 of them, never on a cell.
        const size_t passing = machine.dropSnowballs.size() - splats.size();
        EXPECT_LE(passing, 14u);
        for (const Drop& s : machine.dropSnowballs) {
            // Every snowball, passing or landed, is worth the total bet or five times it, and
            // launches within 2000 ms.
            EXPECT_TRUE(s.value == machine.totalBet || s.value == 5 * machine.totalBet);
            EXPECT_LE(s.launchDelay, 2000);
            if (s.reel < 0) {
                EXPECT_EQ(s.row, -1);
            }
        }
    }
}

TEST_F(SnowballWarsDrop, OnePickOfOneSplatPaysItsValueOnTheInGameLine) {
    Start(0);
    machine.lineWins[0] = 10; // the spin's own line wins stay as they were
    machine.spinWin = 10;
    machine.lastWin = 10;
    StepUntil([&] { return machine.spinState == M::DropPick; });
    for (const Drop& s : machine.dropSnowballs)
        EXPECT_TRUE(s.state == Drop::Gone || s.state == Drop::Landed);
    Drop& splat = *Splats().front();
    // A cell without a splat costs no pick.
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        if (cell == splat.reel * RowCount + splat.row) continue;
        const Point corner = machine.cellPositions[cell];
        Click({corner.x + 10, corner.y + 10});
    }
    EXPECT_EQ(machine.picksRemaining, 1);
    Click(CellCentre(splat));
    EXPECT_EQ(machine.picksRemaining, 0);
    EXPECT_EQ(splat.state, Drop::Revealing);
    // Sample 0 plays for a value equal to the total bet, and sample 4 for five times the total
    // bet.
    EXPECT_TRUE(machine.pickCreditSamples[splat.value == machine.totalBet ? 0 : 4]->IsPlaying());
    StepUntil([&] { return machine.spinState == SpinState::ShowWins; });
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], splat.value);
    EXPECT_EQ(machine.lineWins[0], 10);
    EXPECT_EQ(machine.spinWin, 10 + splat.value);
    EXPECT_EQ(machine.lastWin, 10 + splat.value);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    // The drop counts as one round in feature group B, and its total is kept in 64 bits as the
    // value times the denomination; group A stays at zero.
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
              int64_t{splat.value} * machine.denomination);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
}

TEST_F(SnowballWarsDrop, TheAwardIsTheSumOfThePicksAndAPickedSplatTakesNoSecondPick) {
    Start(7); // two picks of eight splats
    StepUntil([&] { return machine.spinState == M::DropPick; });
    std::vector<Drop*> splats = Splats();
    ASSERT_EQ(splats.size(), 8u);
    // A second click on the same splat takes no pick, so one pick remains.
    Click(CellCentre(*splats[2]));
    Click(CellCentre(*splats[2]));
    EXPECT_EQ(machine.picksRemaining, 1);
    Click(CellCentre(*splats[5]));
    EXPECT_EQ(machine.picksRemaining, 0);
    // No picks left: further clicks do nothing.
    Click(CellCentre(*splats[0]));
    EXPECT_EQ(splats[0]->picked, 0);
    const int32_t award = splats[2]->value + splats[5]->value;
    // The other splats are revealed darkened and never counted.
    StepUntil([&] { return machine.spinState == M::DropHold; });
    EXPECT_EQ(machine.dropAward, award);
    for (const Drop* s : splats)
        EXPECT_EQ(s->state, Drop::Counted);
    StepUntil([&] { return machine.spinState == SpinState::ShowWins; });
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], award);
}

TEST_F(SnowballWarsDrop, ThePickSoundFollowsTheValue) {
    for (const int32_t factor : {1, 5}) {
        // A draw of 14 lands 15 splats, one on every cell, so any of them can be set to the wanted
        // value.
        Start(14);
        StepUntil([&] { return machine.spinState == M::DropPick; });
        std::vector<Drop*> splats = Splats();
        ASSERT_EQ(splats.size(), 15u); // every cell has a splat
        // Overriding the value before the click selects sample factor - 1.
        splats[0]->value = factor * machine.totalBet;
        for (Owned<ZandorSample>& sample : machine.pickCreditSamples)
            sample->Stop();
        Click(CellCentre(*splats[0]));
        EXPECT_TRUE(machine.pickCreditSamples[factor - 1]->IsPlaying()) << factor;
    }
}

TEST_F(SnowballWarsDrop, BothTriggersPayTheDropThenStartTheWar) {
    Start(0);
    // Sets the Bonus trigger alongside the drop, with payline 3 recorded as a run of three Bonus.
    machine.bonusTriggered = 1;
    machine.lineSymbol[2] = M::Bonus;
    machine.lineRunLength[2] = 3;
    machine.featureTriggerCount = 3;
    StepUntil([&] { return machine.spinState == M::DropPick; });
    Click(CellCentre(*Splats().front()));
    // With the other feature pending, the drop ends in FeaturePending rather than ShowWins, after
    // paying on the in-game pseudo-line.
    StepUntil([&] { return machine.spinState == SpinState::FeaturePending; });
    const int32_t drop = machine.lineWins[machine.inGameBonusLineIndex];
    EXPECT_GT(drop, 0);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 1u);
    // The war follows after the usual wait.
    Frame(3100);
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, M::PickStart);
    // Jumps to the war's lost state with an award of 7. A click there ends it, paying 7 on payline
    // 3 and adding it to lastWin on top of the drop.
    machine.spinState = M::WarLost;
    machine.finalAward = 7;
    Click({1, 1});
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[2], 7);
    EXPECT_EQ(machine.lastWin, drop + 7);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 1u);
}

} // namespace
