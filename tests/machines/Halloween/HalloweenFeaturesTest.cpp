// The features of "Ravazizad": the pumpkin choice, All Hallow's Eve in free spins and the Pumpkin
// Patch bonus, on the manual clock with the mouse and the generator steered by the test.
#include <algorithm>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Halloween/HalloweenFixture.h"

namespace {

using HalloweenFeatures = HalloweenTest;
using M = HalloweenSlotGameClass;

// Alias for the symbol that lights All Hallow's Eve cells in the window.
constexpr int32_t P = M::GroupOfPumpkins;

// The machine as the engine leaves it when the choice starts: three scatters paid, the in-game bonus
// handed over.
void StartChoice(TestHalloween& machine) {
    // Twenty lines at one credit; the choice's state is set before StartInGameBonus, which here
    // enters ChoosePumpkin.
    machine.SetBet(20, 1);
    machine.featureKind = M::PumpkinChoice;
    machine.inGameBonusTriggered = 1;
    machine.inGameBonusRunning = 1;
    machine.spinState = SpinState::InGameBonus;
    machine.StartInGameBonus();
}

// The award order comes from 25 swaps, each between two positions taken from the low bits of two
// draws. The replay generator, seeded alike, repeats those draws to predict the final order.
TEST_F(HalloweenFeatures, ChoiceShufflesTheAwardsWithTwentyFivePairsOfBits) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        TestHalloween machine(nullptr, 0);
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        // Award 0 hides free spins and award 1 the bonus, as the case names of the next test show.
        int32_t awards[2] = {0, 1};
        for (int swap = 0; swap < 25; ++swap) {
            const uint32_t i = replay.NextUInt32() & 1;
            const uint32_t j = replay.NextUInt32() & 1;
            std::swap(awards[i], awards[j]);
        }
        StartChoice(machine);
        EXPECT_EQ(machine.spinState, M::ChoosePumpkin);
        EXPECT_EQ(machine.chosenPumpkin, -1);
        EXPECT_EQ(machine.pumpkinAwards[0], awards[0]) << seed;
        EXPECT_EQ(machine.pumpkinAwards[1], awards[1]) << seed;
    }
}

// Clicks count only from 500 ms after the start, and only inside a pumpkin. The pick cross-fades
// for 600 ms to ChoiceShown, which waits for any click. That click awards 10 free spins or the
// bonus and hands over to FeaturePending with a 3000 ms delay.
TEST_F(HalloweenFeatures, ChoiceTakesOnlyAClickOnAPumpkinAfterItsFadeIn) {
    struct Case {
        const char* name;
        int32_t leftAward;
        int32_t x, y; // the click on a pumpkin
        int32_t chosen;
        int32_t freeSpins, bonus;
    };
    const Case cases[] = {
        {"left hides the bonus", 1, 216, 105, 0, 0, 1},
        {"left hides free spins", 0, 345, 235, 0, 1, 0},
        {"right hides the bonus", 0, 594, 232, 1, 0, 1},
        {"right hides free spins", 1, 458, 108, 1, 1, 0},
    };
    for (const Case& c : cases) {
        TestHalloween machine(nullptr, 0);
        StartChoice(machine);
        machine.pumpkinAwards[0] = c.leftAward;
        machine.pumpkinAwards[1] = 1 - c.leftAward;
        // At 499 ms even a click on the pumpkin is refused; one more millisecond reaches 500.
        Frame(499);
        machine.UpdateBonusGame();
        EXPECT_FALSE(machine.HandleBonusGameClick(c.x, c.y)) << c.name;
        Frame(1);
        machine.UpdateBonusGame();
        // Between the two pumpkins and just outside them.
        for (const auto& [x, y] : {std::pair{400, 170}, std::pair{215, 105}, std::pair{595, 232}})
            EXPECT_FALSE(machine.HandleBonusGameClick(x, y)) << c.name;
        EXPECT_EQ(machine.spinState, M::ChoosePumpkin) << c.name;
        EXPECT_TRUE(machine.HandleBonusGameClick(c.x, c.y)) << c.name;
        EXPECT_EQ(machine.chosenPumpkin, c.chosen) << c.name;
        EXPECT_EQ(machine.spinState, M::PumpkinChosen) << c.name;
        // Nothing during the cross-fade.
        EXPECT_FALSE(machine.HandleBonusGameClick(400, 300)) << c.name;
        // 599 ms plus 1 ms shows the cross-fade ends exactly at 600 ms.
        Frame(599);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::PumpkinChosen) << c.name;
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::ChoiceShown) << c.name;
        // The round waits for the click, however long.
        Frame(60000);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::ChoiceShown) << c.name;
        EXPECT_TRUE(machine.HandleBonusGameClick(5, 5)) << c.name;
        EXPECT_EQ(machine.freeSpinsTriggered, c.freeSpins) << c.name;
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpins ? 10 : 0) << c.name;
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, 0) << c.name;
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending) << c.name;
        EXPECT_EQ(machine.featureStartDelay, 3000) << c.name;
    }
}

// Three pumpkin groups start All Hallow's Eve without a line pay. Each pumpkin cell's multiplier
// is paid on the total bet: (2 + 5 + 1) x (20 x 2) = 320, added to freeSpinWin and lastWin, giving
// 100 + 320 = 420.
TEST_F(HalloweenFeatures, AllHallowsEvePaysTheMultipliersOfItsPumpkinsUndoubled) {
    TestHalloween machine(nullptr, 0);
    machine.SetBet(20, 2);
    machine.freeSpinsRunning = 1;
    machine.freeSpinWin = 100;
    machine.lastWin = 100;
    machine.SetWindow({{P, 1, 2}, {3, 4, 5}, {6, P, 7}, {8, 1, 2}, {3, 4, P}});
    machine.EvaluateWins();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    ASSERT_EQ(machine.freeSpinWin, 100); // nothing on the lines
    machine.spinState = SpinState::InGameBonus;
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, M::AllHallowsEveState);
    // Setting 4 everywhere first means any counted cell that shows no pumpkin would push the pay
    // past 320.
    for (int32_t& multiplier : machine.cellMultipliers)
        multiplier = 4; // cells without the pumpkins never pay
    // Cells index as reel * RowCount + row, so 0 is reel 1 top, matching the first P in the
    // window.
    machine.cellMultipliers[0] = 2;
    machine.cellMultipliers[2 * RowCount + 1] = 5;
    machine.cellMultipliers[4 * RowCount + 2] = 1;
    // The wait of 1000 ms runs from the last frame of the 250-ms fade.
    Frame(249);
    machine.UpdateBonusGame();
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_FALSE(machine.HandleBonusGameClick(100, 100));
    Frame(999);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::AllHallowsEveState);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 320);
    EXPECT_EQ(machine.freeSpinWin, 420);
    EXPECT_EQ(machine.lastWin, 420);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Cell 0 holds a pumpkin and is revealed; cell 1, reel 1's middle, holds none.
    EXPECT_EQ(machine.revealedCells[0], 1);
    EXPECT_EQ(machine.revealedCells[1], 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // The next free spin clears the revealed cells.
    machine.RestartAnimations();
    EXPECT_EQ(std::count(std::begin(machine.revealedCells), std::end(machine.revealedCells), 1), 0);
}

// One draw per cell in cell order, taken modulo 11 into the table, so 1 fills four of the 11 slots
// and 5 only one.
TEST_F(HalloweenFeatures, AllHallowsEveDrawsEveryMultiplierFromItsTable) {
    TestHalloween machine(nullptr, 0);
    SeedRandom(5);
    RandomGenerator replay;
    replay.Seed(5);
    machine.featureKind = M::AllHallowsEve;
    machine.StartInGameBonus();
    constexpr int32_t table[11] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell)
        EXPECT_EQ(machine.cellMultipliers[cell], table[replay.NextUInt32() % 11]) << cell;
}

// ----- Pumpkin Patch -----

// A patch whose hot spots the test has laid out side by side, none overlapping.
void StartPatch(TestHalloween& machine) {
    // Twenty lines at one credit, so a pick pays 20 x its multiplier.
    machine.SetBet(20, 1);
    machine.spinState = SpinState::BonusGame;
    machine.bonusGameRunning = 1;
    machine.StartBonusGame();
    // Spots 50 wide at x = 60k leave 10-pixel gaps, so Pick's point (x + 10, y + 10) lies in
    // exactly one spot.
    for (int32_t k = 0; k < 12; ++k)
        machine.pumpkins[k].hotSpot = {k * 60, 500, 50, 50};
}

class PumpkinPatch : public HalloweenTest {
  protected:
    // Hovers pumpkin k and clicks it; true when the click picked it.
    bool Pick(TestHalloween& machine, int32_t k) {
        // Hovering comes first because the full-round test shows a click on a pumpkin that is not
        // hovered is refused.
        const HitRect& spot = machine.pumpkins[k].hotSpot;
        MoveMouse(spot.x + 10, spot.y + 10);
        Frame(16);
        machine.UpdateBonusGame();
        return machine.HandleBonusGameClick(spot.x + 10, spot.y + 10);
    }
    // Runs frames until the pick is over.
    void Settle(TestHalloween& machine) {
        // The 1000-frame cap ends the loop if the state never leaves PumpkinPicked or WitchFlight,
        // so the checks after it then fail.
        for (int i = 0;
             i < 1000 && (machine.spinState == M::PumpkinPicked || machine.spinState == M::WitchFlight);
             ++i) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }
};

// Over 40 seeds the patch is three rows of four. Each row takes four distinct 200-pixel columns
// (bit p.x / 200, mask 0xF). Only pumpkin 0 has kind 1, every pumpkin starts Idle, and the back
// rows are drawn smaller.
TEST_F(PumpkinPatch, SetUpKeepsRowsInTheirBandsAndTheWitchAtTheBack) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TestHalloween machine(nullptr, 0);
        SeedRandom(seed);
        machine.SetUpPumpkinPatch();
        for (int32_t row = 0; row < 3; ++row) {
            int32_t columns = 0;
            for (int32_t k = row * 4; k < row * 4 + 4; ++k) {
                const M::PumpkinRecord& p = machine.pumpkins[k];
                columns |= 1 << (p.x / 200);
                EXPECT_EQ(p.kind, k == 0 ? 1 : 0);
                EXPECT_EQ(p.state, M::Idle);
            }
            EXPECT_EQ(columns, 0xF) << seed << " row " << row; // every column once
        }
        // The first pumpkin of the middle and front rows takes the column of the one before it.
        EXPECT_EQ(machine.pumpkins[4].x, machine.pumpkins[3].x) << seed;
        EXPECT_EQ(machine.pumpkins[8].x, machine.pumpkins[7].x) << seed;
        for (int32_t k = 0; k < 12; ++k) {
            const M::PumpkinRecord& p = machine.pumpkins[k];
            // Row bands, with the top exclusive: back 149 to 194, middle 220 to 290, front 327 to
            // 441.
            const auto [base, span] = k < 4   ? std::pair{149, 46}
                                      : k < 8 ? std::pair{220, 71}
                                              : std::pair{327, 115};
            EXPECT_GE(p.y, base);
            EXPECT_LT(p.y, base + span);
            EXPECT_FLOAT_EQ(p.scale, k < 4 ? 0.75f : k < 8 ? 0.85f : 1.0f);
        }
    }
}

// Truncation, not rounding, gives 14, 22, 145 and 128. Seeds are tried until a middle-row pumpkin
// shows picture 0.
TEST_F(PumpkinPatch, HotSpotsAreScaledAndTruncated) {
    // Picture 0 is offset (17, 26) and 171 x 151: in the middle row, 14.45, 22.1, 145.35 and 128.35.
    bool seen = false;
    for (uint32_t seed = 1; seed <= 400 && !seen; ++seed) {
        TestHalloween machine(nullptr, 0);
        SeedRandom(seed);
        machine.SetUpPumpkinPatch();
        for (int32_t k = 4; k < 8; ++k) {
            const M::PumpkinRecord& p = machine.pumpkins[k];
            if (p.picture != 0) continue;
            seen = true;
            EXPECT_EQ(p.hotSpot.x, p.x + 14);
            EXPECT_EQ(p.hotSpot.y, p.y + 22);
            EXPECT_EQ(p.hotSpot.width, 145);
            EXPECT_EQ(p.hotSpot.height, 128);
        }
    }
    EXPECT_TRUE(seen);
}

// A pick leaves 4 picks, and its hop reaches Picked within 14 frames of 68 ms. Pay lands exactly
// 250 ms later: multiplier 4 x bet 20 = 80. The next frame returns to PickPumpkin.
TEST_F(PumpkinPatch, APickPaysWhenItsPopCompletes) {
    TestHalloween machine(nullptr, 0);
    StartPatch(machine);
    machine.pumpkins[5].multiplier = 4;
    ASSERT_TRUE(Pick(machine, 5));
    EXPECT_EQ(machine.picksLeft, 4);
    EXPECT_EQ(machine.spinState, M::PumpkinPicked);
    // Fourteen hop frames of more than 67 ms each.
    for (int i = 0; i < 14 && machine.pumpkins[5].state != M::Picked; ++i) {
        Frame(68);
        machine.UpdateBonusGame();
    }
    ASSERT_EQ(machine.pumpkins[5].state, M::Picked);
    EXPECT_EQ(machine.bonusWin, 0);
    Frame(249);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 0);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 80);
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickPumpkin);
}

// Four picks each pay 20 x multiplier. The fifth, on pumpkin 0, pays nothing and grants five more,
// ten picks in all. After the tenth, the two untouched pumpkins are revealed without pay.
// BonusTotal then waits for a click before paying the sum into the bonus line and recording it in
// group B.
TEST_F(PumpkinPatch, AFullRoundWithTheWitchOnTheLastPickAllowsTenPicks) {
    TestHalloween machine(nullptr, 0);
    machine.denomination = 25;
    StartPatch(machine);
    int64_t expected = 0;
    for (int32_t k : {1, 2, 3, 4}) {
        ASSERT_TRUE(Pick(machine, k)) << k;
        Settle(machine);
        expected += 20 * machine.pumpkins[k].multiplier;
    }
    ASSERT_EQ(machine.picksLeft, 1);
    // A click on a pumpkin not hovered does nothing.
    MoveMouse(0, 0);
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_FALSE(machine.HandleBonusGameClick(6 * 60 + 10, 510));
    // The witch with the last pick: five more, no pay.
    ASSERT_TRUE(Pick(machine, 0));
    for (int i = 0; i < 40 && machine.spinState == M::PumpkinPicked; ++i) {
        Frame(68);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, M::WitchFlight);
    Settle(machine);
    EXPECT_EQ(machine.spinState, M::PickPumpkin);
    EXPECT_EQ(machine.picksLeft, 5);
    EXPECT_EQ(machine.bonusWin, expected);
    for (int32_t k : {5, 6, 7, 8, 9}) {
        ASSERT_TRUE(Pick(machine, k)) << k;
        Settle(machine);
        expected += 20 * machine.pumpkins[k].multiplier;
    }
    EXPECT_EQ(machine.spinState, M::RevealAll);
    EXPECT_EQ(machine.pumpkins[10].state, M::Revealed);
    EXPECT_EQ(machine.pumpkins[11].state, M::Revealed);
    // Revealed pumpkins never pay.
    for (int i = 0; i < 200 && machine.spinState != M::BonusTotal; ++i) {
        Frame(16);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.bonusWin, expected);
    ASSERT_EQ(machine.spinState, M::BonusTotal);
    Frame(60000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::BonusTotal);
    EXPECT_TRUE(machine.HandleBonusGameClick(1, 1));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], expected);
    EXPECT_EQ(machine.spinWin, expected);
    EXPECT_EQ(machine.lastWin, expected);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 1u);
    // Denomination 25 turns the credit total into cents for the statistics words, e.g. 80 credits
    // is 2000.
    const auto cents = static_cast<uint32_t>(expected * 25);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Largest], cents);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total], cents);
}

// Spots 1 (x 100 to 199) and 2 (x 150 to 249) overlap between 150 and 199. The hovered pumpkin
// keeps the hover while the mouse is in both. On leaving one, a frame passes with none hovered
// before the other takes over.
TEST_F(PumpkinPatch, TheHoveredPumpkinKeepsTheHoverWhereHotSpotsOverlap) {
    TestHalloween machine(nullptr, 0);
    StartPatch(machine);
    machine.pumpkins[1].hotSpot = {100, 100, 100, 100};
    machine.pumpkins[2].hotSpot = {150, 100, 100, 100};
    auto hoverAt = [&](int32_t x) {
        MoveMouse(x, 150);
        Frame(16);
        machine.UpdateBonusGame();
        return machine.hoveredPumpkin;
    };
    EXPECT_EQ(hoverAt(240), 2);
    EXPECT_EQ(hoverAt(175), 2); // in both
    EXPECT_EQ(machine.pumpkins[1].state, M::Idle);
    EXPECT_EQ(hoverAt(120), -1); // pumpkin 2 lets go first
    EXPECT_EQ(hoverAt(120), 1);
    // A click in the overlap picks the hovered one only.
    EXPECT_EQ(hoverAt(175), 1);
    EXPECT_TRUE(machine.HandleBonusGameClick(175, 150));
    EXPECT_EQ(machine.pickedPumpkin, 1);
}

} // namespace
