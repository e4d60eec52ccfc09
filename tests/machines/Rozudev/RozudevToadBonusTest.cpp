// The toad bonus of "Rozudev" on the manual clock and the scripted generator: the prize tables, the
// chance numbers, the picking clicks and their timings, a catch's draws and effects, the cap on picks,
// the minimum award and the payment with its statistics.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Rozudev/RozudevFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using Machine = RozudevSlotGameClass;
namespace Tables = Rozudev;

// The middle of toad t's click area.
Point ToadPoint(int32_t t) {
    // Integer halving rounds down, so an area at x 100 with width 81 gives x 140. The tests pass
    // only toads 0 to 2.
    const HitRect& area = Tables::ToadAreas[t];
    return {area.x + area.width / 2, area.y + area.height / 2};
}

// Every test begins with a fresh machine in the bonus at 9 lines of 1, a total bet of 9. Several
// expected amounts rest on that bet: 9 for a bonus of misses, and 63 = 7 × 9 for a catch.
class RozudevBonus : public RozudevTest {
  protected:
    // A machine in a fresh bonus at 9 lines of 1.
    void SetUp() override {
        // The base set-up runs before the machine is made, and TearDown undoes the steps in
        // reverse: first the sounds are unloaded, then the machine is destroyed, then the base is
        // torn down.
        RozudevTest::SetUp();
        machine = std::make_unique<TestRozudev>(nullptr, 0);
        machine->SetBet(9, 1);
        // The trigger flag is set before the start; the pay test expects the pay click to clear it
        // to 0.
        machine->bonusTriggered = 1;
        machine->StartBonusGame();
    }
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        RozudevTest::TearDown();
    }

    void Click(Point at) { machine->HandleBonusGameClick(at.x, at.y); }
    // RunFor runs one update per frame of `step` ms, rounding the total up to whole steps.
    // RunFor(350) is 35 frames of 10 ms, while RunFor(15) would run two frames, 20 ms in all.
    void RunFor(uint32_t ms, uint32_t step = 10) {
        for (uint32_t t = 0; t < ms; t += step) {
            Frame(step);
            machine->UpdateBonusGame();
        }
    }
    // The state is checked before each frame, so a machine already in `state` returns true without
    // moving the clock. Otherwise it tries at most maxMs / 10 frames and then checks one last
    // time.
    bool RunUntilState(int32_t state, uint32_t maxMs = 20000) {
        for (uint32_t ms = 0; ms < maxMs; ms += 10) {
            if (machine->spinState == state) return true;
            Frame(10);
            machine->UpdateBonusGame();
        }
        return machine->spinState == state;
    }
    // The chance toad picked and the chances shown through.
    void ChooseChances(int32_t toad = 0) {
        // An ASSERT failing inside this void helper returns only from the helper, so the calling
        // test goes on unless it checks for the failure itself.
        Click(ToadPoint(toad));
        ASSERT_EQ(machine->spinState, Machine::ShowChances);
        ASSERT_TRUE(RunUntilState(Machine::ChooseToad));
    }
    // A pick of toad t whose catch is made `kind` (credits as drawn), played until the prize applies.
    void Catch(int32_t t, int32_t kind) {
        ASSERT_EQ(machine->spinState, Machine::ChooseToad);
        Click(ToadPoint(t));
        ASSERT_EQ(machine->spinState, Machine::TongueOut);
        // The click has already drawn the catch, so writing prizeKind here forces only the effect,
        // while prizeCredits keeps its drawn value.
        machine->prizeKind = kind;
        ASSERT_TRUE(RunUntilPrize());
    }
    bool RunUntilPrize() {
        // The loop stops at the first frame that applies the prize and gives up after 200 frames
        // of 10 ms. The result reports whether the prize was applied.
        for (uint32_t ms = 0; ms < 2000 && !machine->prizeApplied; ms += 10) {
            Frame(10);
            machine->UpdateBonusGame();
        }
        return machine->prizeApplied != 0;
    }

    std::unique_ptr<TestRozudev> machine;
};

TEST_F(RozudevBonus, PrizeTablesAsPrinted) {
    // The prize kinds by draw & 63.
    const int32_t kinds[64] = {4, 1, 2, 5, 5, 5, 0, 0, 3, 0, 0, 5, 0, 5, 2, 5, 5, 0, 3, 0, 0, 5,
                               0, 1, 5, 5, 5, 0, 3, 0, 0, 5, 0, 5, 1, 5, 5, 0, 3, 0, 0, 5, 0, 2,
                               5, 5, 5, 0, 4, 1, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5, 5, 5, 2, 5};
    EXPECT_TRUE(std::equal(std::begin(kinds), std::end(kinds), std::begin(Tables::PrizeKinds)));
    // Each kind counts into its own slot, which needs every entry of PrizeKinds to be 0 to 5. The
    // expected counts sum to 64, one for each value of draw & 63.
    int32_t counts[6] = {};
    for (int32_t kind : Tables::PrizeKinds)
        ++counts[kind];
    const int32_t expected[6] = {18, 4, 4, 5, 2, 31};
    for (int32_t kind = 0; kind < 6; ++kind)
        EXPECT_EQ(counts[kind], expected[kind]) << "kind " << kind;
    // Ten credit entries match a draw taken modulo 10, as the catch test picks index 8 with v % 10
    // == 8.
    const int32_t credits[10] = {1, 1, 1, 2, 2, 3, 4, 5, 7, 10};
    EXPECT_TRUE(std::equal(std::begin(credits), std::end(credits), std::begin(Tables::PrizeCredits)));
}

TEST_F(RozudevBonus, StartSetsTheGameAndDrawsThreeDifferentChances) {
    // The same machine restarts under 300 seeds, with bonusWin set to a stale 77 each time, so
    // every reset field is checked against leftovers.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        machine->bonusWin = 77;
        machine->StartBonusGame();
        EXPECT_EQ(machine->spinState, Machine::ChooseChanceToad);
        EXPECT_EQ(machine->bonusWin, 0);
        EXPECT_EQ(machine->prizeKind, -1);
        EXPECT_EQ(machine->picksLeft, -1);
        EXPECT_EQ(machine->selectedToad, -1);
        EXPECT_EQ(machine->tonguePicture, -1);
        // A set drops duplicates, so a size of 3 means the chance numbers hold exactly three
        // different values.
        const std::set<int32_t> chances(std::begin(machine->chanceNumbers), std::end(machine->chanceNumbers));
        EXPECT_EQ(chances.size(), 3u) << "seed " << seed;
        for (int32_t chance : chances) {
            EXPECT_GE(chance, 2);
            EXPECT_LE(chance, 8);
        }
    }
}

TEST_F(RozudevBonus, ChanceToadGivesItsPicksAndTheChancesShowForThreeSeconds) {
    // The point (400, 100) is expected to lie outside every toad's area.
    Click({400, 100}); // the sky holds no toad
    EXPECT_EQ(machine->spinState, Machine::ChooseChanceToad);
    // The edges of a click area count as inside it.
    const HitRect& area = Tables::ToadAreas[2];
    // This is the bottom-right corner, at x + width and y + height, which must still count as a
    // hit on toad 2.
    Click({area.x + area.width, area.y + area.height});
    EXPECT_EQ(machine->spinState, Machine::ShowChances);
    EXPECT_EQ(machine->selectedToad, 2);
    EXPECT_EQ(machine->picksLeft, machine->chanceNumbers[2]);
    EXPECT_EQ(machine->toads[2].eyeFrame, Tables::BulgingEyes);
    // The click stamps leverStepTime with the current time, and the show of the chances is timed
    // from it.
    EXPECT_EQ(machine->leverStepTime, timeGetTime());
    const int32_t picks = machine->picksLeft;

    // Any click while the chances show is ignored.
    Click(ToadPoint(0));
    EXPECT_EQ(machine->selectedToad, 2);
    EXPECT_EQ(machine->picksLeft, picks);
    // After exactly 3000 ms the chances still show, and one more 10 ms frame moves on to picking,
    // so the change needs more than 3000 ms.
    RunFor(3000);
    EXPECT_EQ(machine->spinState, Machine::ShowChances);
    EXPECT_EQ(machine->toads[2].eyeFrame, Tables::BulgingEyes); // left alone while picked
    RunFor(10);
    EXPECT_EQ(machine->spinState, Machine::ChooseToad);
    EXPECT_EQ(machine->selectedToad, -1);
    // Leaving the show resets every toad's eyes and gives each a blink interval in the range
    // [3000, 5000).
    for (const Tables::Toad& toad : machine->toads) {
        EXPECT_EQ(toad.eyeFrame, 0);
        EXPECT_GE(toad.blinkInterval, 3000);
        EXPECT_LT(toad.blinkInterval, 5000);
    }
    EXPECT_EQ(machine->picksLeft, picks);
}

TEST_F(RozudevBonus, CatchDrawsTongueKindAndCreditsInOrder) {
    // Total bet 9: kind 1 (index 1) with credits 7 (index 8), the third tongue.
    ChooseChances();
    const int32_t picks = machine->picksLeft;
    // The predicates pick the next four draws in order. The first draw accepts any value. The
    // second, v % 3 == 2, sets tongue picture 2. The third, (v & 63) == 1, sets PrizeKinds[1],
    // which is kind 1. The fourth, v % 10 == 8, sets PrizeCredits[8], which is 7 credits.
    SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t v) { return v % 3 == 2; },
                        [](uint32_t v) { return (v & 63) == 1; }, [](uint32_t v) { return v % 10 == 8; }});
    Click(ToadPoint(1));
    EXPECT_EQ(machine->spinState, Machine::TongueOut);
    EXPECT_EQ(machine->selectedToad, 1);
    EXPECT_EQ(machine->picksLeft, picks - 1);
    EXPECT_EQ(machine->tonguePicture, 2);
    EXPECT_EQ(machine->prizeKind, Tables::TwiceCredits);
    // The credits are 7 × total bet 9 = 63. The doubling is applied only when the prize is added
    // to the win, giving 126.
    EXPECT_EQ(machine->prizeCredits, 63); // shown as caught, under the 2X picture
    EXPECT_EQ(machine->toads[1].eyeFrame, Tables::BulgingEyes);
    EXPECT_EQ(machine->prizeApplied, 0);

    // At 350 ms after the click the prize is still pending, and the 36th frame, at 360 ms, applies
    // it.
    RunFor(350);
    EXPECT_EQ(machine->prizeApplied, 0);
    RunFor(10);
    EXPECT_EQ(machine->prizeApplied, 1);
    EXPECT_EQ(machine->bonusWin, 126);
    EXPECT_EQ(machine->prizeCredits, 63);
    EXPECT_EQ(machine->toads[1].eyeFrame, 0);
    EXPECT_EQ(machine->toads[1].mouthActive, 1);
}

TEST_F(RozudevBonus, EachKindTakesItsEffect) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t credits;
        int32_t picksBefore; // before the click
        int32_t winAdded;
        int32_t picksAfter;
    };
    // The click uses a pick before the catch adds any, and the count is held at 14. For example,
    // 13 becomes 12 and then 14 with two more picks, while 14 becomes 13, then 15, and is held at
    // 14.
    const Case cases[] = {
        {"missed", Tables::Missed, 18, 5, 0, 4},
        {"2X", Tables::TwiceCredits, 18, 5, 36, 4},
        {"3X", Tables::ThriceCredits, 18, 5, 54, 4},
        {"credits", Tables::Credits, 18, 5, 18, 4},
        {"one more pick", Tables::AddOnePick, 18, 5, 0, 5},
        {"two more picks", Tables::AddTwoPicks, 18, 5, 0, 6},
        {"13 picks and two more make 14", Tables::AddTwoPicks, 18, 13, 0, 14},
        {"14 picks and two more stay 14", Tables::AddTwoPicks, 18, 14, 0, 14},
        {"14 picks and one more stay 14", Tables::AddOnePick, 18, 14, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts on the same machine. The picks and the win are overwritten after the
        // chances, so the drawn chance number plays no part.
        machine->StartBonusGame();
        ChooseChances();
        machine->picksLeft = c.picksBefore;
        machine->bonusWin = 100;
        Click(ToadPoint(0));
        // Kind and credits are both forced after the click. A Credits catch of 18 therefore adds
        // 18 as set, and 2X and 3X add 36 and 54.
        machine->prizeKind = c.kind;
        machine->prizeCredits = c.credits;
        ASSERT_TRUE(RunUntilPrize());
        EXPECT_EQ(machine->bonusWin, 100 + c.winAdded);
        EXPECT_EQ(machine->picksLeft, c.picksAfter);
        // Only a catch other than Missed opens the toad's mouth.
        EXPECT_EQ(machine->toads[0].mouthActive, c.kind == Tables::Missed ? 0 : 1);
    }
}

TEST_F(RozudevBonus, TongueOutIgnoresClicksThenGulpsAndReturns) {
    ChooseChances();
    machine->picksLeft = 3;
    Click(ToadPoint(0));
    machine->prizeKind = Tables::Credits;
    const int32_t credits = machine->prizeCredits;
    // Clicks on the picked toad or another while the tongue is out do nothing.
    for (int32_t t : {0, 1, 2})
        Click(ToadPoint(t));
    // The one accepted click took 3 down to 2; the three later clicks during TongueOut changed
    // nothing.
    EXPECT_EQ(machine->picksLeft, 2);
    EXPECT_EQ(machine->selectedToad, 0);
    ASSERT_TRUE(RunUntilPrize());
    // The win was reset to 0 at the start, so after the catch it holds exactly the drawn credits.
    EXPECT_EQ(machine->bonusWin, credits);
    // Even after the prize is applied, the state stays TongueOut and clicks still do nothing.
    Click(ToadPoint(2));
    EXPECT_EQ(machine->picksLeft, 2);
    EXPECT_EQ(machine->spinState, Machine::TongueOut);

    // The gulp: one mouth frame each 150 ms, then the mouth closes.
    for (int32_t frame : {1, 2}) {
        // The checks fall at 160, 320 and 480 ms after the prize, each just past a 150 ms step:
        // the first two show frames 1 and 2, and the third shows the mouth closed.
        RunFor(150);
        RunFor(10);
        EXPECT_EQ(machine->toads[0].mouthFrame, frame);
    }
    RunFor(160);
    EXPECT_EQ(machine->toads[0].mouthActive, 0);
    EXPECT_EQ(machine->toads[0].mouthFrame, 0);

    // 2000 ms after the prize the next pick is open.
    ASSERT_TRUE(RunUntilState(Machine::ChooseToad, 2000));
    EXPECT_EQ(machine->selectedToad, -1);
    EXPECT_EQ(machine->tonguePicture, -1);
    // The croak interval is set to 1000 on the return to picking.
    EXPECT_EQ(machine->croakInterval, 1000);
}

TEST_F(RozudevBonus, ABonusOfMissesPaysTheTotalBet) {
    ChooseChances();
    while (machine->picksLeft > 0) {
        // After a catch the state stays TongueOut until the return, so each pick waits for
        // ChooseToad first. The toad index picksLeft % 3 moves the clicks among toads 0 to 2.
        ASSERT_TRUE(RunUntilState(Machine::ChooseToad));
        Catch(static_cast<int32_t>(machine->picksLeft % 3), Tables::Missed);
    }
    ASSERT_TRUE(RunUntilState(Machine::BonusFinished));
    // Every catch missed and the win stayed 0, and the finish raises it to the total bet of 9.
    EXPECT_EQ(machine->bonusWin, 9);
}

TEST_F(RozudevBonus, AWonBonusKeepsItsWin) {
    ChooseChances();
    machine->picksLeft = 1;
    Catch(0, Tables::Credits);
    // The win is overwritten after the catch. A win of 5, below the total bet, is expected to stay
    // 5, so the raise to 9 is expected only for a win of nothing.
    machine->bonusWin = 5; // less than the total bet, but not nothing
    ASSERT_TRUE(RunUntilState(Machine::BonusFinished));
    EXPECT_EQ(machine->bonusWin, 5);
}

TEST_F(RozudevBonus, PayClickPaysTheBonusLineAndRecordsGroupAInCents) {
    // With a denomination of 25, the totals 300 and 120 are recorded as 7500 and 3000 cents. That
    // gives the largest 7500 and a total of 10500 over 2 rounds.
    machine->denomination = 25;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        machine->balanceMode = mode;
        for (int32_t total : {300, 120}) {
            machine->bonusTriggered = 1;
            machine->StartBonusGame();
            machine->spinWin = 12;
            machine->lastWin = 12;
            machine->bonusWin = total;
            machine->spinState = Machine::BonusFinished;
            // The click lands off every toad in the BonusFinished state, and it pays the bonus on
            // top of the 12 already won.
            Click({400, 100});
            EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], total);
            EXPECT_EQ(machine->spinWin, 12 + total);
            EXPECT_EQ(machine->lastWin, 12 + total);
            EXPECT_EQ(machine->bonusTriggered, 0);
            EXPECT_EQ(machine->spinState, SpinState::ShowWins);
        }
        // Mode 1 is checked in block 0 and mode 0 in block 1, and each block expects exactly its
        // own 2 rounds.
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        // This pins the group-A word index at 18, which the next offsets build on.
        EXPECT_EQ(a, 18);
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 2u);
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Largest), int64_t{7500});
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), int64_t{10500});
    }
}

TEST_F(RozudevBonus, DrawsEveryStateWithoutItsPictures) {
    // Nothing is loaded: each state's drawing must pass over the missing pictures and fonts.
    for (int32_t state : {Machine::ChooseChanceToad, Machine::ShowChances, Machine::ChooseToad,
                          Machine::TongueOut, Machine::BonusFinished}) {
        machine->spinState = state;
        machine->selectedToad = 1;
        machine->tonguePicture = 2;
        machine->picksLeft = 14;
        // Every state is drawn with the prize both pending and applied and with every kind from 0
        // to Credits. Nothing loaded must be drawn without a crash, and nothing else is checked.
        for (int32_t applied : {0, 1}) {
            machine->prizeApplied = applied;
            for (int32_t kind = 0; kind <= Tables::Credits; ++kind) {
                machine->prizeKind = kind;
                machine->DrawBonusGame();
            }
        }
    }
}

} // namespace
