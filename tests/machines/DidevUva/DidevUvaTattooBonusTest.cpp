// The tattoo bonus of "Didev Uva": the board's draws, picks on release, the kinds' prizes, the end and
// its booking, and the chicken-out sound made anew at every skull.
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/DidevUva/DidevUvaFixture.h"

namespace {

using namespace DidevUva;

// The board before its shuffle, cell 0 first: three butterflies, three swallows, three buzzards, the
// bulldog, a scorpion, a spider, fourteen skulls, then three scorpions and three spiders.
constexpr int32_t Board[32] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 5, 3, 4, 6, 6, 6, 6,
                               6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 3, 4, 4, 4};
// Credits under a cell, x the total bet, by the draw % 14.
constexpr int32_t Amounts[14] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 10};
// The prize code of each kind: 2x, 2x, 3x, credits, credits, next, chicken out.
constexpr int32_t PrizeCodes[7] = {2, 2, 3, 0, 0, 1, 4};
constexpr int32_t Skull = 6;

class DidevUvaTattoo : public DidevUvaTest {
  protected:
    DidevUvaTattoo() {
        WriteSounds(
            {"TIBonusMusic.mp3", "Bonus/TIChickenOut.mp3", "Bonus/TICredits2.mp3", "Bonus/TIBulldog.mp3"});
        machine.LoadSounds();
        machine.SetBet(9, 1);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::FeaturePending + 1;
        machine.StartBonusGame();
    }
    ~DidevUvaTattoo() override { machine.UnloadSounds(); }

    // The board laid out by hand: `kinds` from cell 0 on, skulls after them, every other cell paying
    // the total bet.
    void LayBoard(std::vector<int32_t> kinds) {
        for (int32_t cell = 0; cell < TattooCellCount; ++cell) {
            const int32_t kind = cell < static_cast<int32_t>(kinds.size()) ? kinds[cell] : Skull;
            machine.tattooTypes[cell] = kind;
            machine.tattooResults[cell] = PrizeCodes[kind];
            machine.tattooAmounts[cell] = kind == Skull ? 0 : machine.totalBet;
            machine.tattooRevealed[cell] = 0;
        }
    }
    static Point CellCentre(int32_t cell) { return {40 + 90 * (cell / 4) + 45, 22 + 90 * (cell % 4) + 45}; }
    // Releases over the cell and lets the uncovering and the meter run to their end.
    void Pick(int32_t cell) {
        const Point at = CellCentre(cell);
        machine.HandleMouseUp(at.x, at.y);
        ASSERT_EQ(machine.spinState, M::TattooUncovering) << "cell " << cell;
        RunBonus(machine, [&] {
            return machine.spinState == M::TattooWaiting || machine.spinState == M::TattooFinal;
        });
    }

    using M = DidevUvaSlotGameClass;
    TestDidevUva machine{nullptr, 0};
};

TEST_F(DidevUvaTattoo, BoardDrawsAmountsThenSwaps) {
    // Mirror the generator: one amount draw for each of the 18 non-skull cells in cell order, then 100
    // pairs of swaps.
    SeedRandom(77);
    RandomGenerator mirror;
    mirror.Seed(77);
    int32_t kinds[TattooCellCount];
    int32_t amounts[TattooCellCount];
    for (int32_t cell = 0; cell < TattooCellCount; ++cell) {
        kinds[cell] = Board[cell];
        amounts[cell] = kinds[cell] == Skull ? 0 : Amounts[mirror.NextUInt32() % 14] * 9;
    }
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = mirror.NextUInt32() & 31;
        const uint32_t b = mirror.NextUInt32() & 31;
        std::swap(kinds[a], kinds[b]);
        std::swap(amounts[a], amounts[b]);
    }
    machine.StartBonusGame();
    EXPECT_EQ(machine.spinState, M::TattooIntro);
    EXPECT_EQ(machine.smallCreditPrize, 54);
    EXPECT_EQ(machine.bigCreditPrize, 90);
    int32_t skulls = 0;
    for (int32_t cell = 0; cell < TattooCellCount; ++cell) {
        EXPECT_EQ(machine.tattooTypes[cell], kinds[cell]) << cell;
        EXPECT_EQ(machine.tattooAmounts[cell], amounts[cell]) << cell;
        EXPECT_EQ(machine.tattooResults[cell], PrizeCodes[kinds[cell]]) << cell;
        skulls += kinds[cell] == Skull;
    }
    EXPECT_EQ(skulls, 14);
    // The first release closes the introduction.
    machine.HandleMouseUp(0, 0);
    EXPECT_EQ(machine.spinState, M::TattooWaiting);
}

TEST_F(DidevUvaTattoo, BulldogFillsTheNextMeterAtOnce) {
    machine.HandleMouseUp(0, 0);
    LayBoard({5, 0, 1});
    Pick(0);
    EXPECT_EQ(machine.typeMeters[5], 85.0f);
    EXPECT_EQ(machine.typeFull[5], 1);
    EXPECT_EQ(machine.nextFillsFull, 1);
    Pick(1);
    EXPECT_EQ(machine.typeMeters[0], 85.0f);
    EXPECT_EQ(machine.nextFillsFull, 0);
    EXPECT_EQ(machine.tattooMultiplier, 2);
    // The one after fills a third only.
    Pick(2);
    EXPECT_EQ(static_cast<int32_t>(machine.typeMeters[1]), 29);
    EXPECT_EQ(machine.tattooCredits, 27);
    EXPECT_EQ(machine.tattooWin, 54);
}

TEST_F(DidevUvaTattoo, MultipliersAndCreditPrizes) {
    machine.HandleMouseUp(0, 0);
    LayBoard({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3});
    for (int32_t cell = 0; cell < 6; ++cell)
        Pick(cell);
    EXPECT_EQ(machine.tattooMultiplier, 4);
    for (int32_t cell = 6; cell < 9; ++cell)
        Pick(cell);
    EXPECT_EQ(machine.tattooMultiplier, 12);
    EXPECT_EQ(machine.tattooCredits, 81);
    for (int32_t cell = 9; cell < 12; ++cell)
        Pick(cell);
    // The scorpions' meter gives 6 x the bet once; a fourth pays only its own credits.
    EXPECT_EQ(machine.tattooCredits, 81 + 27 + 54);
    Pick(12);
    EXPECT_EQ(machine.tattooCredits, 81 + 27 + 54 + 9);
    EXPECT_EQ(machine.tattooWin, 12 * (81 + 27 + 54 + 9));
}

TEST_F(DidevUvaTattoo, SkullsFirstPayTheTotalBetAndCloseOnAClickOnly) {
    machine.HandleMouseUp(0, 0);
    LayBoard({});
    Pick(0);
    Pick(1);
    EXPECT_EQ(machine.spinState, M::TattooWaiting);
    Pick(2);
    EXPECT_EQ(machine.spinState, M::TattooFinal);
    EXPECT_EQ(machine.tattooWin, 9);
    // Releases do not close the final screen.
    machine.HandleMouseUp(400, 224);
    EXPECT_EQ(machine.spinState, M::TattooFinal);
    machine.spinWin = 0;
    machine.lastWin = 0;
    machine.HandleBonusGameClick(400, 224);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 9);
    EXPECT_EQ(machine.spinWin, 9);
    EXPECT_EQ(machine.lastWin, 9);
    EXPECT_EQ(machine.bonusTriggered, 0);
}

TEST_F(DidevUvaTattoo, ReleasesOffTheCoveredCellsDoNothing) {
    machine.HandleMouseUp(0, 0);
    LayBoard({3, 3});
    Pick(0);
    const int32_t credits = machine.tattooCredits;
    // Over the uncovered cell, and just outside the board on each side.
    for (Point at : {CellCentre(0), Point{39, 100}, Point{761, 100}, Point{100, 21}, Point{100, 383}}) {
        machine.HandleMouseUp(at.x, at.y);
        EXPECT_EQ(machine.spinState, M::TattooWaiting) << at.x << "," << at.y;
        EXPECT_EQ(machine.pickedCell, -1);
    }
    EXPECT_EQ(machine.tattooCredits, credits);
    // A shared edge belongs to the lower cell.
    machine.HandleMouseUp(130, 112);
    EXPECT_EQ(machine.pickedCell, 1);
}

TEST_F(DidevUvaTattoo, ChickenOutSoundIsMadeAnewAtEverySkull) {
    machine.HandleMouseUp(0, 0);
    LayBoard({});
    for (int32_t cell = 0; cell < 2; ++cell) {
        machine.HandleMouseUp(CellCentre(cell).x, CellCentre(cell).y);
        ZandorSample* sample = machine.tattooSamples[ChickenOut];
        ASSERT_NE(sample, nullptr);
        EXPECT_TRUE(sample->IsPlaying());
        EXPECT_NE(sample->Path().find("TIChickenOut.mp3"), std::string::npos);
        RunBonus(machine, [&] { return machine.spinState == M::TattooWaiting; });
    }
    // The replaced samples were freed by their owner: the leak checker has the last word.
}

TEST_F(DidevUvaTattoo, InFreeSpinsThePrizeGoesToTheFreeSpinWinUnmultiplied) {
    machine.freeSpinsRunning = 1;
    machine.freeSpinMultiplier = 2;
    machine.HandleMouseUp(0, 0);
    LayBoard({3});
    Pick(0);
    Pick(1);
    Pick(2);
    Pick(3);
    ASSERT_EQ(machine.spinState, M::TattooFinal);
    machine.freeSpinWin = 0;
    machine.spinWin = 0;
    machine.HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine.freeSpinWin, 9);
    EXPECT_EQ(machine.spinWin, 0);
}

} // namespace
