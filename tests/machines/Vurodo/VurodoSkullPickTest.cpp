// The glass-skull pick on a scripted generator and the manual clock: the board and its draws, the
// skulls' timing, the prizes, the clicks that pick nothing and the hand-over to the free spins.
#include <algorithm>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/Vurodo/VurodoFixture.h"

namespace {

using VurodoPick = VurodoTest;
using M = VurodoSlotGameClass;

// The machine in the pick's introduction as the engine starts it.
void StartPick(TestVurodo& machine) {
    // Sets up the state the engine leaves before the pick: a bet, a trigger flag and the BonusGame
    // state, then StartBonusGame.
    machine.SetBet(15, 5);
    machine.bonusTriggered = 1;
    machine.spinState = SpinState::BonusGame;
    machine.StartBonusGame();
}

// Returns the index of the nth skull, counted from 0, whose prize is of the given kind, or -1 if
// there are fewer. Because of &&, nth is only counted down on a match, so kind 1 with nth 2 finds
// the third kind-1 skull.
int32_t FindKind(const TestVurodo& machine, int32_t kind, int32_t nth = 0) {
    for (int32_t skull = 0; skull < Vurodo::SkullCount; ++skull)
        if (machine.prizeKinds[skull] == kind && nth-- == 0) return skull;
    return -1;
}

// A mirror generator on the same seed replays every draw StartBonusGame makes: first all 600
// shuffle draws, then two per skull. Any change to that order fails this test.
TEST_F(VurodoPick, TheBoardIsShuffledAndTheSkullsSetUpInDrawOrder) {
    for (uint32_t seed : {7u, 2024u}) {
        TestVurodo machine(nullptr, 0);
        machine.totalFreeSpins = 12;
        machine.freeSpinMultiplier = 3;
        machine.bonusCreditsPerSpin = 100;
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        StartPick(machine);

        // The board in index order, then 150 swaps of four draws each: row a, row b, column c, column d.
        std::vector<Vurodo::Prize> board(std::begin(Vurodo::Board), std::end(Vurodo::Board));
        for (int swap = 0; swap < 150; ++swap) {
            const uint32_t a = mirror.NextUInt32() % 3, b = mirror.NextUInt32() % 3;
            const uint32_t c = mirror.NextUInt32() % 7, d = mirror.NextUInt32() % 7;
            // The 21 skulls form 3 rows of 7, and a skull's index is row * 7 + column.
            std::swap(board[a * 7 + c], board[b * 7 + d]);
        }
        for (int32_t skull = 0; skull < Vurodo::SkullCount; ++skull) {
            EXPECT_EQ(machine.prizeKinds[skull], board[skull].kind) << seed << " skull " << skull;
            EXPECT_EQ(machine.prizeAmounts[skull], board[skull].amount) << seed << " skull " << skull;
            // Then per skull its direction and its frame.
            EXPECT_EQ(machine.skullDirection[skull], mirror.NextUInt32() & 1) << skull;
            EXPECT_EQ(machine.skullFrame[skull], static_cast<int32_t>(mirror.NextUInt32() % 30)) << skull;
            EXPECT_EQ(machine.skullOpened[skull], 0);
        }
        EXPECT_EQ(machine.spinState, M::PickIntro);
        // Starting the pick resets the 12 spins, x3 and 100 credits set above to no spins, 5 spins
        // won, x1 and no credits.
        EXPECT_EQ(machine.totalFreeSpins, 0);
        EXPECT_EQ(machine.pickSpinsWon, 5);
        EXPECT_EQ(machine.freeSpinMultiplier, 1);
        EXPECT_EQ(machine.bonusCreditsPerSpin, 0);
        EXPECT_EQ(machine.pickedRow, -1);
        EXPECT_EQ(machine.pickedColumn, -1);
        // Rows 94, 262 and 430; columns 107 apart from 27.
        EXPECT_EQ(machine.skullRects[0].x, 27);
        EXPECT_EQ(machine.skullRects[0].y, 94);
        // Skull 20 is row 2, column 6: 27 + 6 * 107 = 669.
        EXPECT_EQ(machine.skullRects[20].x, 669);
        EXPECT_EQ(machine.skullRects[20].y, 430);
        EXPECT_EQ(machine.skullRects[8].width, 106);
        EXPECT_EQ(machine.skullRects[8].height, 150);
    }
}

// A skull's rectangle includes both its right and bottom edges: skull 0 covers x 27 to 133 and y
// 94 to 244. That leaves gaps of y 245 to 261 between rows and none between columns.
TEST_F(VurodoPick, OnlyAClosedSkullUnderTheClickIsPicked) {
    struct Case {
        const char* name;
        int32_t x, y;
        int32_t skull; // -1: none
    };
    const Case cases[] = {
        {"top-left corner of the first skull", 27, 94, 0},
        {"its right edge", 27 + 106, 150, 0},
        {"the next skull's left edge", 27 + 107, 150, 1},
        {"its bottom edge", 40, 94 + 150, 0},
        {"between rows 1 and 2", 40, 245, -1},
        {"still between", 40, 261, -1},
        {"the second row's top", 40, 262, 7},
        {"between rows 2 and 3", 500, 420, -1},
        {"left of the board", 26, 150, -1},
        {"the last skull's far corner", 669 + 106, 430 + 150, 20},
        {"below the board", 700, 581, -1},
    };
    for (const Case& c : cases) {
        TestVurodo machine(nullptr, 0);
        StartPick(machine);
        // Any click closes the introduction, which is why (0, 0) works here.
        machine.HandleBonusGameClick(0, 0); // closes the introduction
        ASSERT_EQ(machine.spinState, M::PickWaiting);
        machine.HandleBonusGameClick(c.x, c.y);
        // A hit goes straight to PickTurning, while a miss leaves the pick waiting.
        EXPECT_EQ(machine.spinState, c.skull >= 0 ? M::PickTurning : M::PickWaiting) << c.name;
        EXPECT_EQ(machine.PickedSkull(), c.skull) << c.name;
    }
}

TEST_F(VurodoPick, AClickClosesTheIntroductionOnly) {
    TestVurodo machine(nullptr, 0);
    StartPick(machine);
    const Point on = SkullPoint(machine, 3);
    // Even a click on a skull only closes the introduction and picks nothing.
    machine.HandleBonusGameClick(on.x, on.y);
    EXPECT_EQ(machine.spinState, M::PickWaiting);
    EXPECT_EQ(machine.PickedSkull(), -1);
}

// A skull turns to face the player one step of at least 68 ms at a time, then opens over 31 steps;
// clicks meanwhile pick nothing. A blank ends the pick with what the board started with.
TEST_F(VurodoPick, ABlankFirstStartsFiveSpinsAtOneWithoutCredits) {
    TestVurodo machine(nullptr, 0);
    // The sounds are loaded so the ambience's fade-out can be checked at the end.
    machine.LoadSounds();
    StartPick(machine);
    machine.HandleBonusGameClick(0, 0);
    const int32_t blank = FindKind(machine, 0);
    const int32_t other = FindKind(machine, 1);
    ASSERT_GE(blank, 0);
    // The frame is set to 3 so the turn to 15 runs forwards over a known number of steps.
    machine.skullFrame[blank] = 3;
    const Point at = SkullPoint(machine, blank);
    machine.HandleBonusGameClick(at.x, at.y);
    ASSERT_EQ(machine.spinState, M::PickTurning);
    EXPECT_EQ(machine.skullDirection[blank], 1); // below 15: forwards

    const Point elsewhere = SkullPoint(machine, other);
    // 67 ms is not yet a step.
    Frame(67);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.skullFrame[blank], 3);
    int32_t steps = 0;
    while (machine.spinState == M::PickTurning && steps < 40) {
        // The clicks on another skull during turning and opening must pick nothing, and skull
        // other stays closed.
        machine.HandleBonusGameClick(elsewhere.x, elsewhere.y);
        Frame(68);
        machine.UpdateBonusGame();
        ++steps;
    }
    EXPECT_EQ(steps, 13); // frames 4 to 16, the last one passing 15
    EXPECT_EQ(machine.spinState, M::PickOpening);
    EXPECT_EQ(machine.skullFrame[blank], 15);
    EXPECT_EQ(machine.skullOpened[blank], 1);
    steps = 0;
    while (machine.spinState == M::PickOpening && steps < 60) {
        machine.HandleBonusGameClick(elsewhere.x, elsewhere.y);
        Frame(68);
        machine.UpdateBonusGame();
        ++steps;
    }
    // Opening takes 31 steps of 68 ms each.
    EXPECT_EQ(steps, 31);
    EXPECT_EQ(machine.spinState, M::PickFinished);
    EXPECT_EQ(machine.skullOpened[other], 0);
    EXPECT_EQ(machine.pickSpinsWon, 5);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.bonusCreditsPerSpin, 0);

    // The click starts the free spins: the spin ends with them triggered.
    machine.freeSpinsLeft = 0;
    machine.HandleBonusGameClick(1, 1);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.totalFreeSpins, 5);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_TRUE(machine.OwnSample(Vurodo::PickAmbience)->IsFadingOut());
    machine.UnloadSounds();
}

// Opens a skull and plays it out; true when it ended in the state expected.
bool OpenSkull(VurodoTest& test, TestVurodo& machine, int32_t skull) {
    const Point at = VurodoTest::SkullPoint(machine, skull);
    machine.HandleBonusGameClick(at.x, at.y);
    if (machine.spinState != M::PickTurning) return false;
    test.RunFrames(
        machine, [&] { return machine.spinState == M::PickWaiting || machine.spinState == M::PickFinished; },
        10000);
    return machine.spinState == (machine.prizeKinds[skull] == 0 ? M::PickFinished : M::PickWaiting);
}

TEST_F(VurodoPick, PrizesAddUp) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> picks; // kind, which of that kind
        int32_t spins, multiplier, credits;
    };
    // Multipliers add one each, so two give x3, and three 50-credit prizes give 150. Every
    // non-blank prize together takes the spins from 5 to 18, the multiplier to x3 and the credits
    // to 700.
    const Case cases[] = {
        {"two multipliers give x3", {{11, 0}, {11, 1}}, 5, 3, 0},
        {"three 50-credit prizes give 150", {{1, 0}, {1, 1}, {1, 2}}, 5, 1, 150},
        {"more spins and credits", {{9, 0}, {6, 0}, {3, 0}, {2, 1}}, 11, 1, 350},
        {"every prize",
         {{1, 0},
          {1, 1},
          {1, 2},
          {2, 0},
          {2, 1},
          {2, 2},
          {3, 0},
          {6, 0},
          {7, 0},
          {7, 1},
          {8, 0},
          {9, 0},
          {11, 0},
          {11, 1}},
         18,
         3,
         700},
    };
    for (const Case& c : cases) {
        TestVurodo machine(nullptr, 0);
        StartPick(machine);
        machine.HandleBonusGameClick(0, 0);
        for (const auto& [kind, nth] : c.picks) {
            const int32_t skull = FindKind(machine, kind, nth);
            ASSERT_GE(skull, 0) << c.name;
            ASSERT_TRUE(OpenSkull(*this, machine, skull)) << c.name;
        }
        // An opened skull cannot be picked again.
        const int32_t first = FindKind(machine, c.picks[0].first, c.picks[0].second);
        const Point again = SkullPoint(machine, first);
        machine.HandleBonusGameClick(again.x, again.y);
        EXPECT_EQ(machine.spinState, M::PickWaiting) << c.name;
        // Every case ends on a blank, since only a blank moves the pick on to PickFinished.
        ASSERT_TRUE(OpenSkull(*this, machine, FindKind(machine, 0))) << c.name;
        EXPECT_EQ(machine.pickSpinsWon, c.spins) << c.name;
        EXPECT_EQ(machine.freeSpinMultiplier, c.multiplier) << c.name;
        EXPECT_EQ(machine.bonusCreditsPerSpin, c.credits) << c.name;
    }
}

TEST_F(VurodoPick, IdleSkullsBobBetweenTheirFirstAndLastFrame) {
    TestVurodo machine(nullptr, 0);
    StartPick(machine);
    machine.skullFrame[0] = 30;
    machine.skullDirection[0] = 1;
    machine.skullFrame[1] = 0;
    machine.skullDirection[1] = 0;
    Frame(68);
    machine.UpdateBonusGame();
    // At either end frame, a step only turns the direction around: frame 30 holds and starts going
    // back, and frame 0 holds and starts going forward.
    EXPECT_EQ(machine.skullFrame[0], 30);
    EXPECT_EQ(machine.skullDirection[0], 0);
    EXPECT_EQ(machine.skullFrame[1], 0);
    EXPECT_EQ(machine.skullDirection[1], 1);
    Frame(68);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.skullFrame[0], 29);
    EXPECT_EQ(machine.skullFrame[1], 1);
    // A skull picked at frame 20 turns back towards 15.
    machine.spinState = M::PickWaiting;
    machine.skullFrame[5] = 20;
    const Point at = SkullPoint(machine, 5);
    machine.HandleBonusGameClick(at.x, at.y);
    // Frame 20 is above 15, so the picked skull turns backwards and stops at 15 when it opens.
    EXPECT_EQ(machine.skullDirection[5], 0);
    RunFrames(
        machine, [&] { return machine.spinState == M::PickOpening; }, 2000);
    EXPECT_EQ(machine.skullFrame[5], 15);
}

// Every state of the pick draws without the pictures loaded and with them.
TEST_F(VurodoPick, DrawsInEveryState) {
    TestVurodo machine(nullptr, 0);
    // The pictures load over up to 40 calls, until IsLoaded reports them all loaded.
    for (int step = 0; step < 40 && !machine.IsLoaded(); ++step)
        machine.LoadGraphics();
    StartPick(machine);
    for (int32_t state : {M::PickIntro, M::PickWaiting, M::PickTurning, M::PickOpening, M::PickFinished}) {
        machine.spinState = state;
        machine.pickedRow = 0;
        machine.pickedColumn = 2;
        // Each state is drawn with opening frames at both ends and around 10 and 11, with the
        // picked skull at row 0, column 2.
        for (int32_t open : {0, 5, 10, 11, 30}) {
            machine.openFrame = open;
            machine.DrawBonusGame();
        }
    }
    machine.UnloadGraphics();
    // A final draw after unloading covers the case of no pictures at all.
    machine.DrawBonusGame();
}

} // namespace
