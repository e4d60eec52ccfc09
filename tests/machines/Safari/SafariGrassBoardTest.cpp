// The grass board of "Diridi" on the manual clock with a scripted generator: prizes fixed at the start,
// the tiger's chances, being caught, reaching the exit, the refused and empty clicks, a collected cell
// handing the turn back, and the drum loops.
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Safari/SafariFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = SafariSlotGameClass;

class SafariGrassBoard : public SafariTest {
  protected:
    SafariGrassBoard() { WriteBoardSounds(); }

    // A board at 9 x 2 (18 credits a spin) with the sounds loaded, the directions clicked away.
    void Begin(TestSafari& machine) {
        machine.LoadSounds();
        machine.StartBoard(9, 2);
        RunFrames(
            machine, [&] { return machine.spinState == M::BoardDirections; }, 3000);
        machine.HandleBonusGameClick(0, 0);
        ASSERT_EQ(machine.spinState, M::YourTurn);
    }
    static void Place(M::BoardPiece& piece, int32_t column, int32_t row) {
        piece.column = column;
        piece.row = row;
    }
    void Click(TestSafari& machine, int32_t column, int32_t row) {
        const Point at = machine.CellCentre(column, row);
        machine.HandleBonusGameClick(at.x, at.y);
    }
};

TEST_F(SafariGrassBoard, PrizesAreDrawnFromTheTotalBetAtTheStart) {
    TestSafari machine(nullptr, 0);
    // The kinds the next fifteen draws give, one per cell.
    SeedRandom(2024);
    RandomGenerator mirror;
    mirror.Seed(2024);
    int32_t kinds[15];
    for (int32_t& kind : kinds)
        kind = static_cast<int32_t>(mirror.NextUInt32() % 6);
    machine.StartBoard(9, 2);
    const int32_t totalBets[6] = {2, 4, 1, 5, 6, 3};
    for (int32_t cell = 0; cell < 15; ++cell) {
        EXPECT_EQ(machine.prizeKind[cell], kinds[cell]) << cell;
        EXPECT_EQ(machine.prizeValue[cell], totalBets[kinds[cell]] * 18) << cell;
        EXPECT_EQ(machine.collected[cell], 0);
    }
    EXPECT_EQ(machine.spinState, M::BoardFadeIn);
    EXPECT_EQ(machine.hunter.column, 0);
    EXPECT_EQ(machine.hunter.row, 0);
    EXPECT_EQ(machine.tiger.column, 4);
    EXPECT_EQ(machine.tiger.row, 2);
    // Corners have two neighbours, the middle cell four.
    EXPECT_EQ((std::vector<int32_t>(machine.neighbours[0], machine.neighbours[0] + 4)),
              (std::vector<int32_t>{0, 1, 1, 0}));
    EXPECT_EQ((std::vector<int32_t>(machine.neighbours[7], machine.neighbours[7] + 4)),
              (std::vector<int32_t>{1, 1, 1, 1}));
    // A later bet change leaves them alone.
    machine.SetBet(9, 5);
    machine.Draw(0);
    EXPECT_EQ(machine.prizeValue[1], totalBets[kinds[1]] * 18);
}

TEST_F(SafariGrassBoard, TheTigersJumpByTheHuntersMoves) {
    struct Case {
        int32_t moves;
        int32_t chance;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 20}, {4, 40}, {5, 50}, {6, 60}, {7, 75}, {12, 75}};
    for (const Case& c : cases) {
        EXPECT_EQ(Safari::TigerChance(c.moves), c.chance) << c.moves;
        TestSafari machine(nullptr, 0);
        machine.StartBoard(9, 1);
        machine.hunterMoves = c.moves;
        Place(machine.hunter, 1, 1);
        Place(machine.tiger, 3, 0);
        if (c.chance > 0) {
            // Just under the chance: straight onto the hunter.
            SeedSoNextDrawsAre({[&](uint32_t r) { return static_cast<int32_t>(r % 100) == c.chance - 1; }});
            machine.ChooseTigerTarget();
            EXPECT_EQ(machine.tiger.targetColumn, 1) << c.moves;
            EXPECT_EQ(machine.tiger.targetRow, 1) << c.moves;
        }
        // At the chance: a random cell, drawn again while it is the tiger's own or the hunter's.
        const int32_t redrawn[2] = {c.moves % 2 ? 3 : 1, c.moves % 2 ? 0 : 1}; // the tiger's, or the hunter's
        SeedSoNextDrawsAre({[&](uint32_t r) { return static_cast<int32_t>(r % 100) == c.chance; },
                            [&](uint32_t r) { return static_cast<int32_t>(r % 5) == redrawn[0]; },
                            [&](uint32_t r) { return static_cast<int32_t>(r % 3) == redrawn[1]; },
                            [](uint32_t r) { return r % 5 == 4; }, [](uint32_t r) { return r % 3 == 2; }});
        machine.ChooseTigerTarget();
        EXPECT_EQ(machine.tiger.targetColumn, 4) << c.moves;
        EXPECT_EQ(machine.tiger.targetRow, 2) << c.moves;
    }
}

// The tiger lands on the hunter: the board pays what was collected, even nothing, into the in-game
// line, and records the round in group 24.
TEST_F(SafariGrassBoard, CaughtPaysTheCollectedTotal) {
    for (int32_t collectedTotal : {0, 54}) {
        TestSafari machine(nullptr, 0);
        Begin(machine);
        Place(machine.hunter, 1, 0);
        machine.collectedTotal = collectedTotal;
        machine.tiger.targetColumn = 1;
        machine.tiger.targetRow = 0;
        machine.tiger.kind = M::TigerDown;
        machine.tiger.frame = 0;
        machine.spinState = M::TigerMoves;
        RunFrames(
            machine, [&] { return machine.spinState != M::TigerMoves; }, 5000);
        ASSERT_EQ(machine.spinState, M::HunterCaught);
        EXPECT_EQ(machine.hunter.kind, M::HunterCaughtKind);
        RunFrames(
            machine, [&] { return machine.spinState != M::HunterCaught; }, 10000);
        ASSERT_EQ(machine.spinState, M::BoardResult);
        EXPECT_EQ(machine.bonusAward, collectedTotal);
        machine.HandleBonusGameClick(5, 5);
        ASSERT_EQ(machine.spinState, M::BoardFadeOut);
        RunFrames(
            machine, [&] { return machine.spinState != M::BoardFadeOut; }, 3000);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.lineWins[11], collectedTotal);
        EXPECT_EQ(machine.lastWin, collectedTotal);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        const int a = StatisticsWord::FeatureGroupA;
        const int b = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[b + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.Get64(b + FeatureGroupWord::Total), int64_t{collectedTotal} * machine.denomination);
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 0u);
    }
}

// Reaching the exit doubles what was collected; the exit's own prize is never revealed.
TEST_F(SafariGrassBoard, TheExitPaysTwiceTheCollectedTotal) {
    TestSafari machine(nullptr, 0);
    Begin(machine);
    Place(machine.hunter, 3, 2);
    Place(machine.tiger, 0, 0);
    machine.collectedTotal = 40;
    Click(machine, 4, 2);
    ASSERT_EQ(machine.spinState, M::HunterMoves);
    EXPECT_EQ(machine.hunterMoves, 1);
    RunFrames(
        machine, [&] { return machine.spinState != M::HunterMoves; }, 5000);
    ASSERT_EQ(machine.spinState, M::HunterEscaped);
    EXPECT_EQ(machine.hunter.kind, M::HunterFinish);
    EXPECT_EQ(machine.bonusAward, 80);
    RunFrames(
        machine, [&] { return machine.spinState != M::HunterEscaped; }, 10000);
    ASSERT_EQ(machine.spinState, M::BoardResult);
    EXPECT_EQ(machine.collected[TestSafari::CellOf(4, 2)], 0);
    machine.HandleBonusGameClick(5, 5);
    RunFrames(
        machine, [&] { return machine.spinState != M::BoardFadeOut; }, 3000);
    EXPECT_EQ(machine.lineWins[11], 80);
    EXPECT_EQ(machine.collectedTotal, 40);
}

TEST_F(SafariGrassBoard, RefusedAndEmptyClicksChangeNothing) {
    TestSafari machine(nullptr, 0);
    Begin(machine);
    Place(machine.tiger, 1, 0);
    // Onto the tiger: a refuse sound, and the hunter stays.
    Click(machine, 1, 0);
    EXPECT_EQ(machine.spinState, M::YourTurn);
    EXPECT_EQ(machine.hunterMoves, 0);
    EXPECT_EQ(machine.hunter.targetColumn, -1);
    EXPECT_TRUE(machine.RefuseSoundPlaying());
    // While it plays even a good neighbour is ignored.
    Click(machine, 0, 1);
    EXPECT_EQ(machine.spinState, M::YourTurn);
    RunFrames(
        machine, [&] { return !machine.RefuseSoundPlaying(); }, 2000);
    // A cell that is no neighbour, and a click beside the board, do nothing.
    for (Point at : {machine.CellCentre(2, 2), Point{790, 590}}) {
        machine.HandleBonusGameClick(at.x, at.y);
        EXPECT_EQ(machine.spinState, M::YourTurn);
        EXPECT_EQ(machine.hunterMoves, 0);
    }
    Click(machine, 0, 1);
    EXPECT_EQ(machine.spinState, M::HunterMoves);
    EXPECT_EQ(machine.hunter.targetColumn, 0);
    EXPECT_EQ(machine.hunter.targetRow, 1);
    EXPECT_EQ(machine.hunterMoves, 1);
}

TEST_F(SafariGrassBoard, ACollectedCellHandsTheTurnBackAtOnce) {
    TestSafari machine(nullptr, 0);
    Begin(machine);
    Place(machine.hunter, 1, 0);
    const int32_t cell = TestSafari::CellOf(1, 0);
    machine.collected[cell] = 1;
    machine.collectedTotal = 10;
    machine.spinState = M::PrizeReveal;
    machine.featureStartTime = timeGetTime();
    Frame(16);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, M::YourTurn);
    EXPECT_EQ(machine.collectedTotal, 10);

    // A fresh cell shows its prize over two phases, then is collected.
    machine.collected[cell] = 0;
    machine.spinState = M::PrizeReveal;
    machine.revealPhase = 0;
    machine.featureStartTime = timeGetTime();
    const uint32_t shown = RunFrames(
        machine, [&] { return machine.spinState != M::PrizeReveal; }, 10000);
    EXPECT_GT(shown, 5000u);
    EXPECT_EQ(machine.spinState, M::YourTurn);
    EXPECT_EQ(machine.collected[cell], 1);
    EXPECT_EQ(machine.collectedTotal, 10 + machine.prizeValue[cell]);
}

// After move k the next drum loop is number k + 1; from the tenth move the drums stay silent.
TEST_F(SafariGrassBoard, TheDrumLoopFollowsTheMoves) {
    TestSafari machine(nullptr, 0);
    Begin(machine);
    EXPECT_NE(machine.boardSounds[Safari::DrumLoop1]->Path().find("SDrumLoop1.wav"), std::string::npos);
    EXPECT_TRUE(machine.boardSounds[Safari::DrumLoop1]->IsPlaying());
    for (int32_t moves = 1; moves <= 11; ++moves) {
        const int32_t before = machine.drumIndex;
        for (auto& drum : {Safari::DrumLoop1, Safari::DrumLoop2})
            machine.boardSounds[drum]->Stop();
        machine.hunterMoves = moves;
        machine.drumChangePending = 1;
        Frame(16);
        machine.Draw(0);
        EXPECT_EQ(machine.drumChangePending, 0) << moves;
        ZandorSample* drum = machine.boardSounds[Safari::DrumLoop1 + machine.drumIndex];
        if (moves < 10) {
            EXPECT_NE(machine.drumIndex, before) << moves;
            EXPECT_NE(drum->Path().find("SDrumLoop" + std::to_string(moves + 1) + ".wav"), std::string::npos)
                << moves;
            EXPECT_TRUE(drum->IsPlaying()) << moves;
        } else {
            EXPECT_EQ(machine.drumIndex, before) << moves;
            EXPECT_FALSE(machine.boardSounds[Safari::DrumLoop1]->IsPlaying()) << moves;
            EXPECT_FALSE(machine.boardSounds[Safari::DrumLoop2]->IsPlaying()) << moves;
        }
    }
}

// The tiger's dive silences the drums and sounds the suspense; the next loop waits for it to end.
TEST_F(SafariGrassBoard, TheDrumsWaitForTheSuspense) {
    TestSafari machine(nullptr, 0);
    Begin(machine);
    machine.hunterMoves = 3;
    Place(machine.tiger, 4, 2);
    machine.tiger.targetColumn = 2;
    machine.tiger.targetRow = 2;
    machine.tiger.kind = M::TigerDown;
    machine.spinState = M::TigerMoves;
    RunFrames(
        machine, [&] { return machine.drumChangePending != 0; }, 2000);
    ASSERT_EQ(machine.drumChangePending, 1);
    EXPECT_TRUE(machine.boardSounds[Safari::Suspense]->IsPlaying());
    EXPECT_FALSE(machine.boardSounds[Safari::DrumLoop1]->IsPlaying());
    RunFrames(
        machine, [&] { return machine.drumChangePending == 0; }, 2000);
    EXPECT_FALSE(machine.boardSounds[Safari::Suspense]->IsPlaying());
    EXPECT_NE(machine.boardSounds[Safari::DrumLoop2]->Path().find("SDrumLoop4.wav"), std::string::npos);
}

} // namespace
