// "Vurazur'i Vidova" features played whole through the engine's spin road by a scripted player: the
// developer's forced outcomes with random bars and random scatter picks, the free spins that follow
// the note game at its multiplier, and a pick that comes before a bonus game of the same spin.
#include <memory>
#include <random>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VurazuriVidova/VurazuriVidovaFixture.h"

namespace {

using M = VurazuriVidovaSlotGameClass;

// Each test gets a machine with its sounds loaded, a bet of 25 lines × 1 and 2000 credits, played
// by a seeded random player.
class VurazuriVidovaFeaturePlay : public VurazuriVidovaTest {
  protected:
    void SetUp() override {
        VurazuriVidovaTest::SetUp();
        for (const char* name : {"MMBonus.mp3", "MMSpinMusic.mp3", "Bonus/MMOrchAmb.mp3", "Bonus/MMWrong.mp3",
                                 "Bonus/MMCorrect.mp3", "MMScatterLoop.wav", "MMScatterStinger.wav"})
            WriteMachineSoundFile(name, 2.0);
        for (int note = 1; note <= 8; ++note)
            WriteMachineSoundFile("Bonus/MMNote" + std::to_string(note) + ".mp3", 1.0);
        machine = std::make_unique<TestVurazuriVidova>(nullptr, 0);
        machine->LoadSounds();
        machine->SetBet(25, 1);
        machine->creditMeter = 2000;
    }
    // Sounds are unloaded before the machine is released, then the base fixture tears down.
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        VurazuriVidovaTest::TearDown();
    }

    // One frame of a player who strikes random bars and picks a random scatter.
    void PlayerFrame() {
        const int32_t state = machine->spinState;
        // On the instructions screen any bar click moves on. On the player's turn a random bar is
        // struck on about one frame in 40.
        if (state == M::NoteInstructions || (state == M::PlayerTurn && player() % 40 == 0)) {
            const Point at = TestVurazuriVidova::BarPoint(static_cast<int32_t>(player() % 8));
            machine->HandleMouseDown(at.x, at.y, nullptr, nullptr);
        } else if (state == M::PickWaiting) {
            const int32_t reel = static_cast<int32_t>(player() % ReelCount);
            const int32_t row = static_cast<int32_t>(player() % RowCount);
            // The pointer follows a random cell every frame, and about one frame in four clicks
            // it.
            MoveMouse(machine->CellCentre(reel, row));
            if (player() % 4 == 0) {
                const Point at = machine->CellCentre(reel, row);
                machine->HandleMouseDown(at.x, at.y, nullptr, nullptr);
            }
        }
        Frame(16);
        machine->Draw(0);
    }
    // Frames until the spin, with every feature and free spin it started, has been counted onto the
    // meter. False when it never settles.
    bool PlayOut() {
        // The cap of 200000 frames of 16 ms is about 53 minutes of play time.
        for (int frame = 0; frame < 200000; ++frame) {
            PlayerFrame();
            // The spin has settled when no free spins are running or pending, spinWin has counted
            // down to 0 onto the meter, and the machine is showing wins or idle.
            if (!machine->freeSpinsRunning && !machine->freeSpinsTriggered && machine->spinWin == 0 &&
                (machine->spinState == SpinState::ShowWins || machine->spinState == SpinState::Idle))
                return true;
        }
        return false;
    }
    uint32_t Rounds(int group) const {
        // The word offset within a statistics feature group; the group's base is FreeSpinGroup or
        // ScatterGroup.
        return machine->CurrentSessionBlock().words[group + FeatureGroupWord::Rounds];
    }

    std::unique_ptr<TestVurazuriVidova> machine;
    // The fixed seed makes every run strike and pick the same way.
    std::minstd_rand player{78};
};

constexpr int FreeSpinGroup = StatisticsWord::FeatureGroupA;
constexpr int ScatterGroup = StatisticsWord::FeatureGroupB;

TEST_F(VurazuriVidovaFeaturePlay, ForcedOutcomesPlayOutAndPayEveryCredit) {
    int64_t freeSpinTotals = 0;
    int64_t pickTotals = 0;
    for (int round = 0; round < 6; ++round) {
        // Even rounds force outcome 0, the note game and its free spins; odd rounds force outcome
        // 1, the scatter pick.
        const int32_t outcome = round % 2;
        SCOPED_TRACE(round);
        machine->ClearSpinResults();
        // Each round is reset to idle with cleared results, so it starts apart from the one
        // before.
        machine->spinState = SpinState::Idle;
        const int32_t meter = machine->creditMeter;
        const uint32_t freeSpinRounds = Rounds(FreeSpinGroup);
        const uint32_t pickRounds = Rounds(ScatterGroup);
        // The pick group's total before the spin, so this round's payment is the difference.
        const int64_t pickTotal =
            machine->CurrentSessionBlock().Get64(ScatterGroup + FeatureGroupWord::Total);
        machine->forceFeature = 1;
        machine->forcedOutcome = outcome;
        machine->Spin();
        ASSERT_EQ(machine->spinState, SpinState::LeverPull);
        int32_t bonusMultiplier = 0;
        int32_t shownWin = 0;
        for (int frame = 0; frame < 200000; ++frame) {
            PlayerFrame();
            // The multiplier is read while the free spins wait to start.
            if (machine->spinState == SpinState::FeaturePending && machine->freeSpinsTriggered)
                bonusMultiplier = machine->freeSpinMultiplier;
            // The last win shown outside free spins is the spin's whole award, the amount counted
            // onto the meter.
            if (machine->spinState == SpinState::ShowWins && !machine->freeSpinsRunning)
                shownWin = machine->lastWin;
            if (!machine->freeSpinsRunning && !machine->freeSpinsTriggered && machine->spinWin == 0 &&
                machine->spinState == SpinState::ShowWins)
                break;
        }
        ASSERT_EQ(machine->spinState, SpinState::ShowWins);
        // For example, a meter of 2000 and a shown win of 300 end at 2000 − 25 + 300 = 2275.
        EXPECT_EQ(machine->creditMeter, meter - 25 + shownWin);
        if (outcome == 0) {
            // The note game records nothing itself; the free-spin round it starts does.
            EXPECT_GE(bonusMultiplier, 1);
            EXPECT_EQ(Rounds(FreeSpinGroup), freeSpinRounds + 1);
            freeSpinTotals += shownWin;
        } else {
            EXPECT_EQ(Rounds(FreeSpinGroup), freeSpinRounds);
            EXPECT_EQ(Rounds(ScatterGroup), pickRounds + 1);
            const int64_t paid =
                machine->CurrentSessionBlock().Get64(ScatterGroup + FeatureGroupWord::Total) - pickTotal;
            // The pick group records the pick pseudo-line's credits multiplied by the
            // denomination.
            EXPECT_EQ(paid, machine->lineWins[machine->inGameBonusLineIndex] * machine->denomination);
            // Four or five scatters: 10 to 30, or 50 to 150, times the total bet.
            EXPECT_GE(paid, 10 * 25 * machine->denomination);
            EXPECT_LE(paid, 150 * 25 * machine->denomination);
            pickTotals += paid;
        }
    }
    // Picks always pay at least 10 times the bet, so their total must be positive; free spins may
    // win nothing.
    EXPECT_GT(pickTotals, 0);
    EXPECT_GE(freeSpinTotals, 0);
}

TEST_F(VurazuriVidovaFeaturePlay, FreeSpinsAfterTheNoteGamePayAtItsMultiplier) {
    // Symbol 11 on reels 1, 3 and 5 starts the note game.
    machine->SetWindow({{11, 1, 2}, {3, 4, 5}, {1, 11, 2}, {3, 4, 5}, {1, 2, 11}});
    machine->Evaluate();
    ASSERT_EQ(machine->bonusTriggered, 1);
    machine->EndSpin();
    Run(*machine, 3010);
    ASSERT_EQ(machine->spinState, M::NoteInstructions);
    // Three sequences struck back right, then a miss: 8 free spins at 2X.
    machine->HandleMouseDown(400, 300, nullptr, nullptr);
    for (int32_t sequence = 0; sequence < 3; ++sequence) {
        RunUntilState(*machine, M::PlayerTurn);
        // Each note of the current sequence is struck on its bar, and the test waits out the
        // Striking state after every strike. No bars are struck for the fourth sequence.
        for (int32_t note : std::vector<int32_t>(machine->noteSequence)) {
            const Point at = TestVurazuriVidova::BarPoint(note);
            machine->HandleMouseDown(at.x, at.y, nullptr, nullptr);
            Run(*machine, 5000, [&] { return machine->spinState != M::Striking; });
        }
    }
    RunUntilState(*machine, SpinState::FeaturePending, 30000);
    ASSERT_EQ(machine->freeSpinsLeft, 8);
    ASSERT_EQ(machine->freeSpinMultiplier, 2);
    // The first free spin's line wins come at twice the table.
    Run(*machine, 20000,
        [&] { return machine->freeSpinsRunning && machine->spinState == SpinState::ShowWins; });
    ASSERT_TRUE(machine->freeSpinsRunning);
    // For example, a run of 3 of symbol s pays 2 × payTable[s − 1][2]; the table is indexed from
    // 0.
    for (int32_t line = 0; line < 25; ++line) {
        if (machine->lineWins[line] == 0) continue;
        const int32_t symbol = machine->lineSymbol[line];
        const int32_t run = machine->lineRunLength[line];
        EXPECT_EQ(machine->lineWins[line], 2 * machine->payTable[symbol - 1][run - 1]) << line;
    }
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Rounds(FreeSpinGroup), 1u);
    EXPECT_EQ(machine->freeSpinsPlayed, 8);
}

TEST_F(VurazuriVidovaFeaturePlay, APickBeforeABonusGameIsStillPaidAfterTheFreeSpins) {
    const int32_t meter = machine->creditMeter;
    // Symbol 10 on reels 1, 2 and 4 starts the pick, and symbol 11 on reels 1, 3 and 5 starts the
    // note game. The pick comes first.
    machine->SetWindow({{10, 11, 2}, {3, 4, 10}, {1, 11, 3}, {3, 10, 5}, {11, 2, 3}});
    machine->Evaluate();
    machine->lastWin = machine->spinWin;
    ASSERT_EQ(machine->inGameBonusTriggered, 1);
    ASSERT_EQ(machine->bonusTriggered, 1);
    machine->EndSpin();
    Run(*machine, 3010);
    ASSERT_EQ(machine->spinState, M::PickWaiting);
    // Reel 2, row 3 holds a 10, the cell that is picked.
    const Point scatter = machine->CellCentre(1, 2);
    machine->HandleMouseDown(scatter.x, scatter.y, nullptr, nullptr);
    const int32_t award = machine->cellAwards[1][2];
    // The pick plays out to the pending state; the note game's instructions follow 3010 ms later.
    Run(*machine, 20000, [&] { return machine->spinState == SpinState::FeaturePending; });
    Run(*machine, 3010);
    ASSERT_EQ(machine->spinState, M::NoteInstructions);
    ASSERT_TRUE(PlayOut());
    // The pick's award is on its pseudo-line and in the spin's win beside the round's total.
    EXPECT_EQ(machine->lineWins[machine->inGameBonusLineIndex], award);
    EXPECT_EQ(machine->creditMeter, meter + machine->lastWin);
    EXPECT_GE(machine->lastWin, award + machine->lineWins[machine->freeSpinLineIndex]);
    // No award remains held back once the free spins have paid.
    EXPECT_EQ(machine->keptInGameAward, 0);
}

} // namespace
