// The scatter pick of "Vurazur'i Vidova" on the manual clock: the hidden awards by count and draw
// order, the hover and its sound, the pick that cannot change, the reveal, count-up and explosion,
// the payment (unmultiplied in free spins, around a paused free-spin music), its statistics and the
// values left on the reels.
#include <memory>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VurazuriVidova/VurazuriVidovaFixture.h"

namespace {

using M = VurazuriVidovaSlotGameClass;
using Window = int32_t[ReelCount][RowCount];

// Three scatters: reel 1 bottom, reel 2 top, reel 4 middle.
constexpr Window ThreeScatters = {{1, 2, 10}, {10, 3, 4}, {5, 6, 7}, {8, 10, 9}, {1, 2, 3}};

// Each test starts from a fresh machine with sounds loaded, 25 lines at 1 credit a line, the
// three-scatter window and the pointer parked at the origin. Tests that need another window set it
// before entering the pick.
class VurazuriVidovaScatterPick : public VurazuriVidovaTest {
  protected:
    void SetUp() override {
        VurazuriVidovaTest::SetUp();
        // The sound files are written before LoadSounds so that every sample the pick plays has a
        // file to open.
        for (const char* name : {"Bonus/MMMouseOver.mp3", "MMScatterLoop.wav", "MMScatterStinger.wav",
                                 "MMSpinMusic.mp3", "MMBonus.mp3"})
            WriteMachineSoundFile(name, 20.0);
        machine = std::make_unique<TestVurazuriVidova>(nullptr, 0);
        machine->LoadSounds();
        // A total bet of 25 is what turns the drawn multiples into credits, as multiple * 25, in
        // the award checks below.
        machine->SetBet(25, 1);
        machine->SetWindow(ThreeScatters);
        // Puts the pointer at a known place, so the hover of the first test step is judged against
        // a fixed start.
        MoveMouse({0, 0});
    }
    // Sounds are unloaded while the machine still exists, and the machine goes before the base
    // fixture's own teardown.
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        VurazuriVidovaTest::TearDown();
    }
    void Click(Point at) { machine->HandleMouseDown(at.x, at.y, nullptr, nullptr); }
    // Picks a cell and runs the pick to its payment.
    void PickAndPay(int32_t reel, int32_t row) {
        Click(machine->CellCentre(reel, row));
        ASSERT_EQ(machine->spinState, M::PickRevealing);
        // The limit of 20000 ms bounds the run; the condition relies on every pick state being
        // numbered from PickWaiting upward, so any lower state means the pick has ended.
        Run(*machine, 20000, [&] { return machine->spinState < M::PickWaiting; });
    }
    // Dereferences the sample unchecked, so it is only usable after LoadSounds in SetUp.
    ZandorSample& Sound(int which) { return *machine->ownSamples[which]; }

    std::unique_ptr<TestVurazuriVidova> machine;
};

TEST_F(VurazuriVidovaScatterPick, AwardsByScatterCountInCellOrder) {
    struct Case {
        const char* name;
        Window window;
        uint32_t modulus;
        int32_t smallest; // multiple of the total bet
    };
    // The award is a draw modulo `modulus` plus `smallest`, times the total bet: three scatters
    // give 1 to 5 times, four give 10 to 30 times, five give 50 to 150 times.
    const Case cases[] = {
        {"three", {{1, 2, 10}, {10, 3, 4}, {5, 6, 7}, {8, 10, 9}, {1, 2, 3}}, 5, 1},
        {"four", {{10, 2, 3}, {1, 10, 4}, {5, 6, 10}, {8, 10, 9}, {1, 2, 3}}, 21, 10},
        {"five", {{10, 2, 3}, {1, 10, 4}, {5, 6, 10}, {10, 8, 9}, {1, 2, 10}}, 101, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A seed whose first two draws give the ends of the range; the generator's own outputs after them.
        RandomGenerator mirror;
        // Searches for a seed whose first draw is 0 and second is modulus - 1 modulo the modulus,
        // so the first two scatters get the lowest and highest award. The mirror is then reseeded
        // to replay the draws the machine will make.
        for (uint32_t seed = 1;; ++seed) {
            mirror.Seed(seed);
            if (mirror.NextUInt32() % c.modulus == 0 && mirror.NextUInt32() % c.modulus == c.modulus - 1) {
                SeedRandom(seed);
                mirror.Seed(seed);
                break;
            }
        }
        machine->SetWindow(c.window);
        machine->EnterScatterPick();
        EXPECT_EQ(machine->spinState, M::PickWaiting);
        int found = 0;
        // The machine draws one award per scatter cell, reel by reel and top row first within a
        // reel; the walk follows the same order so each mirror draw meets its cell.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                if (c.window[reel][row] != 10) {
                    EXPECT_EQ(machine->cellAwards[reel][row], 0);
                    continue;
                }
                // For three scatters the first draw gives 0 + 1 = 1, an award of 25; the second
                // gives 4 + 1 = 5, an award of 125.
                const int32_t multiple = static_cast<int32_t>(mirror.NextUInt32() % c.modulus) + c.smallest;
                if (found == 0) {
                    EXPECT_EQ(multiple, c.smallest);
                }
                if (found == 1) {
                    EXPECT_EQ(multiple, c.smallest + static_cast<int32_t>(c.modulus) - 1);
                }
                EXPECT_EQ(machine->cellAwards[reel][row], multiple * 25) << reel << "," << row;
                ++found;
            }
        EXPECT_EQ(found, static_cast<int>(c.modulus == 5 ? 3 : c.modulus == 21 ? 4 : 5));
    }
}

// A sound plays only when both the reel and the row differ from the cell hovered before. Moving
// from (1,1) to (3,1) keeps the row and stays silent, while coming back to (3,1) after leaving
// every scatter counts as a change of both.
TEST_F(VurazuriVidovaScatterPick, HoverSoundsOnlyWhenReelAndRowBothChange) {
    machine->SetWindow({{10, 2, 3}, {1, 10, 4}, {5, 6, 7}, {8, 10, 9}, {1, 2, 3}});
    machine->EnterScatterPick();
    struct Step {
        const char* name;
        int32_t reel, row; // -1: off every scatter
        bool sounds;
    };
    for (const Step& step :
         {Step{"onto a scatter", 0, 0, true}, Step{"resting on it", 0, 0, false},
          Step{"another reel and row", 1, 1, true}, Step{"same row, another reel", 3, 1, false},
          Step{"off", -1, -1, false}, Step{"back after none", 3, 1, true}}) {
        SCOPED_TRACE(step.name);
        // Stopping the sample first means IsPlaying reflects only the move made in this step.
        Sound(VurazuriVidova::MouseOverSound).Stop();
        MoveMouse(step.reel < 0 ? Point{400, 10} : machine->CellCentre(step.reel, step.row));
        // The machine reads the pointer during its update, so 10 ms must pass before the hover
        // fields change.
        Run(*machine, 10);
        EXPECT_EQ(machine->hoveredReel, step.reel);
        EXPECT_EQ(machine->hoveredRow, step.row);
        EXPECT_EQ(Sound(VurazuriVidova::MouseOverSound).IsPlaying(), step.sounds);
    }
}

TEST_F(VurazuriVidovaScatterPick, OnlyAScatterCanBePickedAndThePickStays) {
    machine->EnterScatterPick();
    Click(machine->CellCentre(0, 0)); // no scatter there
    Click({400, 580});                // outside the reel window
    EXPECT_EQ(machine->spinState, M::PickWaiting);
    Click(machine->CellCentre(1, 0));
    ASSERT_EQ(machine->spinState, M::PickRevealing);
    // Once the reveal has started, a click on another scatter is ignored and the picked cell stays
    // hovered.
    Click(machine->CellCentre(3, 1));
    Run(*machine, 10);
    EXPECT_EQ(machine->hoveredReel, 1);
    EXPECT_EQ(machine->hoveredRow, 0);
}

// Timeline from the click: the other values fade in over 1000 ms, the count-up runs linearly for
// 5000 ms, the explosion stops the loop within 200 ms, and the payment stands for more than 500 ms
// before ShowWins. The award is added to the in-game bonus line, to spinWin and to lastWin, and is
// booked once in the scatter statistics.
TEST_F(VurazuriVidovaScatterPick, RevealCountUpExplosionAndPayment) {
    const int64_t denomination = machine->denomination;
    machine->lastWin = machine->spinWin = 40; // the spin's line wins
    machine->EnterScatterPick();
    const int32_t award = machine->cellAwards[3][1];
    Click(machine->CellCentre(3, 1));
    // The other values fade in over 1000 ms, then stand for more than 1000 ms more.
    Run(*machine, 1000);
    EXPECT_FLOAT_EQ(machine->countItem.x, 1.0f);
    EXPECT_EQ(machine->spinState, M::PickRevealing);
    RunUntilState(*machine, M::PickCountingUp);
    EXPECT_EQ(machine->CountedAward(), 0);
    EXPECT_TRUE(Sound(VurazuriVidova::ScatterLoopSound).IsPlaying());
    Run(*machine, 2500);
    // Halfway through the count-up the shown value is half the award, give or take 1 for rounding;
    // an award of 75 shows about 37.
    EXPECT_NEAR(machine->CountedAward(), award / 2, 1);
    Run(*machine, 2490);
    EXPECT_EQ(machine->spinState, M::PickCountingUp);
    Run(*machine, 10);
    EXPECT_EQ(machine->spinState, M::PickExploding);
    EXPECT_EQ(machine->CountedAward(), award);
    EXPECT_TRUE(Sound(VurazuriVidova::ScatterStingerSound).IsPlaying());
    Run(*machine, 200);
    EXPECT_FALSE(Sound(VurazuriVidova::ScatterLoopSound).IsPlaying());
    RunUntilState(*machine, M::PickPaying);
    Run(*machine, 500);
    EXPECT_EQ(machine->spinState, M::PickPaying);
    Run(*machine, 10);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    EXPECT_EQ(machine->lineWins[machine->inGameBonusLineIndex], award);
    EXPECT_EQ(machine->spinWin, 40 + award);
    EXPECT_EQ(machine->lastWin, 40 + award);
    EXPECT_EQ(machine->inGameBonusTriggered, 0);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    const int scatter = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(block.words[scatter + FeatureGroupWord::Rounds], 1u);
    // The statistics total is kept in denomination units: the award in credits times the
    // denomination.
    EXPECT_EQ(block.Get64(scatter + FeatureGroupWord::Total), award * denomination);
    // The values stay on the scatter cells, marked, until the next spin clears them.
    EXPECT_EQ(machine->scatterValuesShown, 1);
    // All three scatter cells are marked, not only the picked one.
    EXPECT_EQ(machine->winCells[0][2], 1);
    EXPECT_EQ(machine->winCells[1][0], 1);
    EXPECT_EQ(machine->winCells[3][1], 1);
    machine->ClearSpinResults();
    EXPECT_EQ(machine->scatterValuesShown, 0);
}

// With a free-spin multiplier of 3, the award still goes to freeSpinWin unmultiplied (100 + award,
// not 100 + 3 * award) and spinWin stays 0. The free-spin music fades when the count-up starts, is
// paused within 300 ms and plays again after the payment.
TEST_F(VurazuriVidovaScatterPick, InFreeSpinsThePickPaysUnmultipliedAroundPausedMusic) {
    machine->freeSpinsRunning = 1;
    machine->freeSpinMultiplier = 3;
    machine->freeSpinWin = 100;
    machine->StartFreeSpinMusic();
    ZandorSample& music = Sound(VurazuriVidova::SpinMusicSound);
    ASSERT_TRUE(music.IsPlaying());
    machine->EnterScatterPick();
    const int32_t award = machine->cellAwards[0][2];
    Click(machine->CellCentre(0, 2));
    RunUntilState(*machine, M::PickCountingUp);
    EXPECT_TRUE(music.IsFadingOut());
    Run(*machine, 300);
    EXPECT_TRUE(music.IsPaused());
    Run(*machine, 20000, [&] { return machine->spinState < M::PickWaiting; });
    EXPECT_EQ(machine->freeSpinWin, 100 + award);
    EXPECT_EQ(machine->spinWin, 0);
    EXPECT_EQ(machine->lineWins[machine->inGameBonusLineIndex], award);
    EXPECT_FALSE(music.IsPaused());
    EXPECT_TRUE(music.IsPlaying());
}

// When both triggers are set, the scatter pick comes first after a pause of about 3000 ms with a
// trigger sample that has no path, so nothing is heard. After the pick, FeaturePending plays the
// bonus sound and reaches the instructions about 3000 ms later.
TEST_F(VurazuriVidovaScatterPick, AScatterFeaturePauseIsSilentAndTheBonusPauseIsNot) {
    machine->inGameBonusTriggered = 1;
    machine->bonusTriggered = 1;
    machine->EndSpin();
    EXPECT_EQ(machine->featureTriggerSample->Path(), "");
    Run(*machine, 3010);
    ASSERT_EQ(machine->spinState, M::PickWaiting);
    PickAndPay(1, 0);
    // The bonus game follows the pick, announced by its own sound.
    EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\VurazuriVidova\\MMBonus.mp3");
    Run(*machine, 3010);
    EXPECT_EQ(machine->spinState, M::NoteInstructions);
}

} // namespace
