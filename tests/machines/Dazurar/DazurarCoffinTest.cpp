// The coffin game of "Dazurar": values drawn from a row by the balance mode, weapons placed on coffins,
// the bats multiplying every weapon but garlic, the closing prompt and the payment.
#include <algorithm>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Dazurar/DazurarFixture.h"

namespace {

using DazurarCoffin = DazurarTest;
using Machine = DazurarSlotGameClass;

// A coffin's value, x the total bet, by the row drawn for the game and the coffin's content.
constexpr double CoffinValues[8][5] = {
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.5, 1, 1.5, 2, 2.5},
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.5, 1, 1.5, 2, 2.5},
    {0.5, 1, 1.5, 2, 2.5},
    {1, 2, 3, 4, 5},
    {2, 3, 4, 5, 6},
};

// Returns the centre of the weapon's hit rectangle, halving with integer division, so a click
// there lands inside the rectangle (a width of 41 gives an offset of 20).
Point WeaponPoint(int32_t weapon) {
    const HitRect& hit = Dazurar::Weapons[weapon].hit;
    return {hit.x + hit.width / 2, hit.y + hit.height / 2};
}

// Finds the centre of the coffin's hit rectangle the same way, so a click there selects that
// coffin.
Point CoffinPoint(int32_t coffin) {
    const HitRect& hit = Dazurar::Coffins[coffin].hit;
    return {hit.x + hit.width / 2, hit.y + hit.height / 2};
}

// Places `weapon` on `coffin` and runs the turn to its end.
void PlayTurn(DazurarTest& test, TestDazurar& machine, int32_t weapon, int32_t coffin,
              bool* sawBats = nullptr) {
    // The helper checks each step of a turn in order: a weapon click moves the state from choosing
    // a weapon to choosing a coffin, and a coffin click starts the opening. A failed ASSERT
    // returns from this helper only, and the test records it as fatal.
    ASSERT_EQ(machine.spinState, Machine::ChooseWeaponState);
    const Point w = WeaponPoint(weapon);
    machine.HandleBonusGameClick(w.x, w.y);
    ASSERT_EQ(machine.spinState, Machine::ChooseCoffinState);
    const Point c = CoffinPoint(coffin);
    machine.HandleBonusGameClick(c.x, c.y);
    ASSERT_EQ(machine.spinState, Machine::CoffinOpeningState);
    // The state is sampled before each frame until the turn ends, either back at weapon choice for
    // the next turn or at game over after the fifth. sawBats records whether the bats state was
    // seen at any of those samples.
    machine.RunUntil(test, [&] {
        if (sawBats && machine.spinState == Machine::BatsMultiplyState) *sawBats = true;
        return machine.spinState == Machine::ChooseWeaponState ||
               machine.spinState == Machine::CoffinGameOverState;
    });
}

// A second generator seeded like the game's reproduces the game's first draw, so the row the
// machine uses can be predicted. Mode 1 maps the draw onto rows 2 to 7 and mode 0 onto rows 0 to
// 6.
TEST_F(DazurarCoffin, ValueRowsByMode) {
    TestDazurar machine(nullptr, 0);
    // Each coffin's expected value is that table entry times 30, e.g. row 6 with content 2 gives 3
    // x 30 = 90.
    machine.SetBet(15, 2); // 30 credits: every row's values differ from the next one's
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        machine.balanceMode = mode;
        std::vector<bool> rowsSeen(8, false);
        // Sixty seeds must reach row 7 in mode 1 and row 0 or 1 in mode 0. The other direction
        // follows from the ranges: mode 0 never reaches 7, and mode 1 never reaches 0 or 1.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            RandomGenerator mirror;
            mirror.Seed(seed);
            const uint32_t draw = mirror.NextUInt32();
            const int32_t row =
                mode == 1 ? static_cast<int32_t>(draw % 6 + 2) : static_cast<int32_t>(draw % 7);
            rowsSeen[row] = true;
            machine.StartBonusGame();
            // Content k holds the k-th smallest value: content and value travel together.
            for (int32_t coffin = 0; coffin < 5; ++coffin) {
                const int32_t content = machine.coffinContent[coffin];
                // The expected value truncates toward zero, e.g. row 0 with content 0 gives 0.25 x
                // 30 = 7.5, which becomes 7.
                EXPECT_EQ(machine.coffinValue[coffin], static_cast<int32_t>(CoffinValues[row][content] * 30))
                    << int(mode) << " seed " << seed;
            }
            // Sorting the contents must give 0 to 4 exactly, so each content lies in exactly one
            // coffin.
            std::vector<int32_t> contents(std::begin(machine.coffinContent), std::end(machine.coffinContent));
            std::sort(contents.begin(), contents.end());
            EXPECT_EQ(contents, (std::vector<int32_t>{0, 1, 2, 3, 4}));
        }
        // Row 7 can only come from mode 1, and rows 0 and 1 only from mode 0.
        EXPECT_EQ(rowsSeen[7], mode == 1);
        EXPECT_EQ(rowsSeen[0] || rowsSeen[1], mode == 0);
    }
}

// A 1 x 1 bet makes the total 1 credit. The scripted first draw is a multiple of 7, so mode 0
// picks row 0, and its values 0.25, 0.5, 0.75, 1 and 1.25 truncate to 0, 0, 0, 1 and 1.
TEST_F(DazurarCoffin, OneCreditRowZeroTruncates) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(1, 1);
    machine.balanceMode = 0;
    SeedSoNextDrawsAre({[](uint32_t draw) { return draw % 7 == 0; }});
    machine.StartBonusGame();
    std::vector<int32_t> values(std::begin(machine.coffinValue), std::end(machine.coffinValue));
    std::sort(values.begin(), values.end());
    // The values are sorted before comparing because the shuffle puts them on arbitrary coffins.
    EXPECT_EQ(values, (std::vector<int32_t>{0, 0, 0, 1, 1}));
}

// After weapon 0 is placed on coffin 2, clicking that weapon again or that coffin again changes no
// state. A click that hits no coffin changes nothing either.
TEST_F(DazurarCoffin, UsedWeaponsAndFilledCoffinsIgnoreClicks) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.StartBonusGame();
    PlayTurn(*this, machine, 0, 2);
    const Point used = WeaponPoint(0);
    machine.HandleBonusGameClick(used.x, used.y);
    EXPECT_EQ(machine.spinState, Machine::ChooseWeaponState);
    const Point free = WeaponPoint(3);
    machine.HandleBonusGameClick(free.x, free.y);
    ASSERT_EQ(machine.spinState, Machine::ChooseCoffinState);
    const Point filled = CoffinPoint(2);
    machine.HandleBonusGameClick(filled.x, filled.y);
    EXPECT_EQ(machine.spinState, Machine::ChooseCoffinState);
    machine.HandleBonusGameClick(400, 150); // between the coffins
    EXPECT_EQ(machine.spinState, Machine::ChooseCoffinState);
    EXPECT_EQ(machine.promptIndex, 4);
}

// A whole game: every coffin pays value x (weapon + 1), garlic without the bats; the award is paid into
// the bonus pseudo-line and the spin, and recorded once.
TEST_F(DazurarCoffin, WholeGamePaysAndRecords) {
    // The coffins are taken in order 0 to 4, and each order gives the weapon used on each turn.
    // The three orders and three seeds pair weapons with different values.
    struct Order {
        int32_t weapons[5];
    };
    const Order orders[] = {{{0, 1, 2, 3, 4}}, {{4, 3, 2, 1, 0}}, {{2, 0, 4, 1, 3}}};
    uint32_t seed = 3;
    for (const Order& order : orders) {
        TestDazurar machine(nullptr, 0);
        machine.SetBet(15, 2);
        // The denomination of 25 scales the money statistics below. The flags and wins are set as
        // though a spin had just triggered the game.
        machine.denomination = 25;
        machine.creditMeter = 500;
        machine.bonusTriggered = 1;
        machine.spinWin = 7; // the triggering spin's own wins
        machine.lastWin = 7;
        machine.spinState = SpinState::BonusGame;
        SeedRandom(seed++);
        machine.StartBonusGame();
        int32_t expected = 0;
        for (int32_t turn = 0; turn < 5; ++turn) {
            const int32_t weapon = order.weapons[turn];
            const int32_t coffin = turn;
            // The value is read before the turn. The award grows by value x (weapon + 1), e.g. a
            // value of 15 with weapon 2 adds 45. Weapon 0 shows no bats and leaves the coffin
            // unmultiplied.
            const int32_t value = machine.coffinValue[coffin];
            bool sawBats = false;
            PlayTurn(*this, machine, weapon, coffin, &sawBats);
            expected += value * (weapon + 1);
            EXPECT_EQ(sawBats, weapon != 0);
            EXPECT_EQ(machine.coffinAward, expected);
            EXPECT_EQ(machine.coffins[coffin].multiplied, weapon != 0 ? 1 : 0);
        }
        ASSERT_EQ(machine.spinState, Machine::CoffinGameOverState);
        // This is the index of the coffin holding content 4. The closing prompt is 0 when weapon 4
        // lies on that coffin and 1 otherwise.
        const int32_t dazurar = static_cast<int32_t>(
            std::find(std::begin(machine.coffinContent), std::end(machine.coffinContent), 4) -
            std::begin(machine.coffinContent));
        EXPECT_EQ(machine.promptIndex, machine.weaponOnCoffin[dazurar] == 4 ? 0 : 1);

        machine.HandleBonusGameClick(10, 10);
        EXPECT_EQ(machine.lineWins[16], expected);
        EXPECT_EQ(machine.spinWin, 7 + expected);
        EXPECT_EQ(machine.lastWin, 7 + expected);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        // The feature count is 1, and the two 64-bit words at offsets 2 and 4 both hold award x
        // 25. For example, an award of 100 records 2500.
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 2), int64_t{expected} * 25);
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), int64_t{expected} * 25);
        // The triggering spin is recorded now, with the award in its win.
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 1u);
        // The largest win covers the spin's own 7 credits plus the award, in money: (7 + award) x
        // 25.
        EXPECT_EQ(block.Get64(StatisticsWord::LargestWin), int64_t{7 + expected} * 25);
    }
}

// Weapon 4 goes first, and weapons 0 to 3 fill the remaining coffins in index order. For example,
// with Dazurar at coffin 4, the non-Dazurar case stakes coffin (4 + 1) % 5 = 0.
TEST_F(DazurarCoffin, StakeOnDazurarGivesTheFirstClosingPrompt) {
    for (bool stakeOnDazurar : {true, false}) {
        TestDazurar machine(nullptr, 0);
        machine.SetBet(15, 1);
        SeedRandom(11);
        machine.StartBonusGame();
        const int32_t dazurar = static_cast<int32_t>(
            std::find(std::begin(machine.coffinContent), std::end(machine.coffinContent), 4) -
            std::begin(machine.coffinContent));
        // The stake goes first, on Dazurar's coffin or on the next one.
        const int32_t stakeCoffin = stakeOnDazurar ? dazurar : (dazurar + 1) % 5;
        PlayTurn(*this, machine, 4, stakeCoffin);
        int32_t weapon = 0;
        for (int32_t coffin = 0; coffin < 5; ++coffin)
            if (coffin != stakeCoffin) PlayTurn(*this, machine, weapon++, coffin);
        ASSERT_EQ(machine.spinState, Machine::CoffinGameOverState);
        EXPECT_EQ(machine.promptIndex, stakeOnDazurar ? 0 : 1);
    }
}

// RecordBonusStatistics is called on a fresh machine with only the award and the denomination set,
// and no game is played.
TEST_F(DazurarCoffin, ThirtyCreditsAtTwentyFiveCentsRecordSevenHundredFifty) {
    TestDazurar machine(nullptr, 0);
    machine.denomination = 25;
    machine.coffinAward = 30;
    machine.RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 2), 750);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), 750);
}

} // namespace
