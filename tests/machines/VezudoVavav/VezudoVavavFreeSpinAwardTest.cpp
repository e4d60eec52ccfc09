// The free-spin special of "Vezudo Vavav" on the manual clock: the trigger, one flight per special and
// wild, the awards added up once per wild, the resolution's timing and pay, and the silent trigger.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/PendingWin.h"
#include "platform/Clock.h"
#include "tests/machines/VezudoVavav/VezudoVavavFixture.h"

namespace {

using namespace VezudoVavav;
using VezudoVavavFreeSpinAward = VezudoVavavTest;
using Machine = VezudoVavavSlotGameClass;

constexpr int32_t W = WildSymbol;
constexpr int32_t S = SpecialSymbol;

// A free spin of a FreeSpins round showing `window`, evaluated once as the reels stopped.
void StopFreeSpin(TestVezudoVavav& machine, const int32_t (&window)[ReelCount][RowCount]) {
    // Ready comes first: it resets the balance mode, reloads the strips and sets the bet.
    // ClearWins then empties the previous evaluation. Both must come before the round state,
    // because CheckInGameBonusTrigger only fires in a running round of the FreeSpins kind. The 4
    // spins left are the baseline that later checks compare against: 4 when no spins are won, 4 +
    // 8 after extra spins.
    machine.Ready(1000, 20, 1);
    machine.ClearWins();
    machine.freeSpinsRunning = 1;
    machine.freeSpinKind = Machine::FreeSpins;
    machine.freeSpinsLeft = 4;
    // RestartAnimations puts spinMultiplier back to 1 and clears cellRevealed, as the check after
    // the extra-spin award shows. Calling it before EvaluateWins means the special starts clean.
    machine.RestartAnimations();
    machine.SetWindow(window);
    machine.EvaluateWins();
}

// Times read from timeGetTime on the manual clock while the special plays. A field left at 0 means
// that event was never seen. The differences checked later are unsigned.
struct SpecialRun {
    uint32_t lastReveal = 0;
    uint32_t revealStateStart = 0;
    uint32_t resolved = 0;
};

// Starts the special as the engine does and plays it frame by frame until the spin's wins show.
SpecialRun PlaySpecial(VezudoVavavTest& test, TestVezudoVavav& machine,
                       std::initializer_list<std::pair<int32_t, int32_t>> awards,
                       const std::function<void()>& eachFrame = {}) {
    // The state the engine would be in at this point. StartInGameBonus then draws an award for
    // every wild, and the loop below overwrites those draws. leverStepTime is set to now so the
    // special's timing counts from this frame.
    machine.spinState = SpinState::InGameBonus;
    machine.inGameBonusRunning = 1;
    machine.StartInGameBonus();
    machine.leverStepTime = timeGetTime();
    // The awards the test wants, wild by wild in reel and row order.
    auto award = awards.begin();
    // Wilds are met reel by reel, top row first. For example, a wild at reel 1 row 0 takes the
    // first pair before a wild at reel 2 row 1. Wilds beyond the list keep their drawn award, and
    // pairs beyond the wilds are ignored. Cells are indexed reel * 5 + row, the same layout read
    // back elsewhere.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (machine.reelWindow[reel][row] == W && award != awards.end()) {
                machine.cellAwardKind[reel * 5 + row] = award->first;
                machine.cellAwardValue[reel * 5 + row] = award->second;
                ++award;
            }
    SpecialRun run;
    int32_t revealed = 0;
    // At most 2000 frames of 16 ms, which is 32 s of manual clock. The loop stops on the frame
    // that reaches ShowWins. The state is read before UpdateBonusGame, so entering SpecialReveal
    // shows as a change within one frame.
    for (int frame = 0; frame < 2000 && machine.spinState != SpinState::ShowWins; ++frame) {
        test.Frame(16);
        const int32_t state = machine.spinState;
        machine.UpdateBonusGame();
        machine.DrawBonusGame();
        if (eachFrame) eachFrame();
        // The count of revealed cells. Any change, up or down, stamps lastReveal with this frame's
        // time.
        int32_t now = 0;
        for (uint8_t cell : machine.cellRevealed)
            now += cell;
        if (now != revealed) run.lastReveal = timeGetTime();
        revealed = now;
        if (state != Machine::SpecialReveal && machine.spinState == Machine::SpecialReveal)
            run.revealStateStart = timeGetTime();
        if (machine.spinState == SpinState::ShowWins) run.resolved = timeGetTime();
    }
    return run;
}

// An outer reel is reel 0 or reel 4. A special on reel 0 or reel 4 with a wild anywhere triggers.
// There is no trigger without a wild, none for a special on the middle reel, and none in a
// ScatterSpin round. The last check reuses case 0's window outside any round, and that gives 0 as
// well.
TEST_F(VezudoVavavFreeSpinAward, TriggersOnlyInFreeSpinsWithASpecialOnAnOuterReelAndAWild) {
    struct Case {
        int32_t window[ReelCount][RowCount];
        int32_t kind;
        int32_t triggered;
    } const cases[] = {
        {{{S, 1, 2}, {W, 3, 4}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}}, Machine::FreeSpins, 1},
        {{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, W, 6}, {7, S, 1}}, Machine::FreeSpins, 1},
        {{{S, 1, 2}, {1, 3, 4}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}}, Machine::FreeSpins, 0},
        {{{1, 2, 3}, {W, 3, 4}, {S, 2, 3}, {4, 5, 6}, {7, 8, 1}}, Machine::FreeSpins, 0},
        {{{S, 1, 2}, {W, 3, 4}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}}, Machine::ScatterSpin, 0},
    };
    TestVezudoVavav machine(nullptr, 0);
    for (const Case& c : cases) {
        machine.Ready();
        machine.ClearWins();
        // The machine is shared by all cases, so the flag is cleared first. Otherwise a 1 from an
        // earlier case could stand in a case that expects 0.
        machine.inGameBonusTriggered = 0;
        machine.freeSpinsRunning = 1;
        machine.freeSpinKind = c.kind;
        machine.SetWindow(c.window);
        machine.CheckInGameBonusTrigger();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered);
    }
    machine.freeSpinsRunning = 0;
    machine.SetWindow(cases[0].window);
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

// The specials sit at reel 0 row 0 and reel 4 row 1, and the wilds at reel 1 row 0 and reel 2 row
// 1. That gives 2 × 2 = 4 flights. The two multipliers add to 5 + 5 = 10, not 25. No extra spins
// leave freeSpinsLeft at 4 and put 0 on the bonus line.
TEST_F(VezudoVavavFreeSpinAward, TwoSpecialsAndTwoWildsFlyFourTimesAndCountEachWildOnce) {
    TestVezudoVavav machine(nullptr, 0);
    StopFreeSpin(machine, {{S, 1, 2}, {W, 3, 4}, {5, W, 6}, {7, 8, 1}, {2, S, 3}});
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);
    const SpecialRun run = PlaySpecial(*this, machine, {{Machine::Multiplier, 5}, {Machine::Multiplier, 5}});
    EXPECT_EQ(machine.wildFlights.size(), 4u);
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.spinMultiplier, 10);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // The resolution waits for the last reveal's 3000 ms and more than 2000 ms of the last state.
    EXPECT_GE(run.resolved - run.lastReveal, 3000u);
    EXPECT_GT(run.resolved - run.revealStateStart, 2000u);
}

// The middle row reads 8, 8, 8 on reels 0 to 2, so the first evaluation pays. A ×20 award leaves
// freeSpinWin and lastWin at 21 times that first pay.
TEST_F(VezudoVavavFreeSpinAward, AMultiplierOfTwentyPaysTheSpinTwentyOneTimes) {
    TestVezudoVavav machine(nullptr, 0);
    StopFreeSpin(machine, {{S, 8, 3}, {W, 8, 4}, {1, 8, 5}, {6, 7, 2}, {3, 4, 6}});
    const int32_t first = machine.freeSpinWin;
    ASSERT_GT(first, 0);
    PlaySpecial(*this, machine, {{Machine::Multiplier, 20}});
    EXPECT_EQ(machine.spinMultiplier, 20);
    EXPECT_EQ(machine.freeSpinWin, 21 * first);
    EXPECT_EQ(machine.lastWin, 21 * first);
}

// PendingWinOwed is sampled after every frame. It starts at 2 × first and never falls. It has
// already reached 21 × first while SpecialReveal shows, before ShowWins.
TEST_F(VezudoVavavFreeSpinAward, LeavingPaysTheSpinWithItsRepeatTimesTheMultiplierOnceShown) {
    TestVezudoVavav machine(nullptr, 0);
    StopFreeSpin(machine, {{S, 8, 3}, {W, 8, 4}, {1, 8, 5}, {6, 7, 2}, {3, 4, 6}});
    const int64_t first = machine.freeSpinWin;
    ASSERT_GT(first, 0);
    // Due, and until the award shows: the first reading and the repeat the resolution pays at least.
    EXPECT_EQ(PendingWinOwed(machine), 2 * first);
    std::vector<int64_t> owed;
    int64_t owedWhileRevealing = 0;
    PlaySpecial(*this, machine, {{Machine::Multiplier, 20}}, [&] {
        owed.push_back(PendingWinOwed(machine));
        if (machine.spinState == Machine::SpecialReveal) owedWhileRevealing = owed.back();
    });
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(owed.front(), 2 * first);
    EXPECT_TRUE(std::is_sorted(owed.begin(), owed.end()));
    // The 20 shown counts before the resolution pays it: the spin pays 21 times in all.
    EXPECT_EQ(owedWhileRevealing, 21 * first);
    EXPECT_EQ(owed.back(), 21 * first);
}

// The two extra-spin awards add 3 + 5 = 8 spins: 4 + 8 left and 8 on the bonus line. The
// multiplier stays 1, so the spin pays 2 × first. winCells marks the special at [0][0] and the
// wilds at [1][0] and [2][1].
TEST_F(VezudoVavavFreeSpinAward, ExtraSpinsAloneKeepTheMultiplierAndAddTheirSum) {
    TestVezudoVavav machine(nullptr, 0);
    StopFreeSpin(machine, {{S, 1, 2}, {W, 3, 4}, {5, W, 6}, {7, 8, 1}, {2, 4, 3}});
    const int32_t first = machine.freeSpinWin;
    PlaySpecial(*this, machine, {{Machine::ExtraSpins, 3}, {Machine::ExtraSpins, 5}});
    EXPECT_EQ(machine.spinMultiplier, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 4 + 8);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 8);
    EXPECT_EQ(machine.freeSpinWin, 2 * first);
    EXPECT_EQ(machine.winCells[0][0], 1);
    EXPECT_EQ(machine.winCells[1][0], 1);
    EXPECT_EQ(machine.winCells[2][1], 1);
    // The next spin starts from a clean special.
    machine.RestartAnimations();
    EXPECT_EQ(machine.spinMultiplier, 1);
    // Index 0 * 5 + 1 is reel 0, row 1 in the reel * 5 + row layout.
    EXPECT_EQ(machine.cellRevealed[0 * 5 + 1], 0);
}

// Reels 1 to 3 are all wilds, so nine awards are drawn in each of 50 rounds. Extra spins must be
// 2, 3, 5 or 10; every other kind must be 5, 10, 20, 25 or 100. After 50 restarts there are still
// 9 flights (one special × 9 wilds), so flights do not pile up across StartInGameBonus calls.
TEST_F(VezudoVavavFreeSpinAward, AwardsFollowTheirThresholds) {
    TestVezudoVavav machine(nullptr, 0);
    StopFreeSpin(machine, {{S, 1, 2}, {W, W, W}, {W, W, W}, {W, W, W}, {2, 4, 3}});
    for (int round = 0; round < 50; ++round) {
        machine.StartInGameBonus();
        for (int32_t reel = 1; reel <= 3; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t kind = machine.cellAwardKind[reel * 5 + row];
                const int32_t value = machine.cellAwardValue[reel * 5 + row];
                if (kind == Machine::ExtraSpins)
                    EXPECT_TRUE(value == 2 || value == 3 || value == 5 || value == 10) << value;
                else
                    EXPECT_TRUE(value == 5 || value == 10 || value == 20 || value == 25 || value == 100)
                        << value;
            }
    }
    EXPECT_EQ(machine.wildFlights.size(), 9u);
}

// Both trigger sounds are written as 4-second steady samples. The loop runs twice, so the second
// in-game trigger also finds a loaded sample that stays silent when asked to play.
TEST_F(VezudoVavavFreeSpinAward, TriggerIsSilentAndFreesTheSampleItReplaces) {
    for (const char* name : {"FPBonus.mp3", "FPScatterBonus.mp3"})
        root.WriteFile(std::string("Sounds/SlotGames/VezudoVavav/") + name, SoundFixtures::SteadyWav(4.0));
    TestVezudoVavav machine(nullptr, 0);
    machine.LoadSounds();
    for (int special = 0; special < 2; ++special) {
        machine.freeSpinsTriggered = 0;
        machine.inGameBonusTriggered = 1;
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        machine.featureTriggerSample->PlayOnce(100);
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
    }
    // A round trigger opens its sound again.
    machine.inGameBonusTriggered = 0;
    machine.freeSpinsTriggered = 1;
    machine.freeSpinKind = Machine::FreeSpins;
    machine.PlayFeatureTriggerSound();
    machine.featureTriggerSample->PlayOnce(100);
    EXPECT_TRUE(machine.featureTriggerSample->IsPlaying());
    machine.UnloadSounds();
}

} // namespace
