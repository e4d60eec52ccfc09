// The scatter records of "Vudi Dor Iroz Irera" on a scripted generator and the manual clock: the draws
// in order, the prizes, the pay sample, the movies and the payment.
#include <functional>
#include <string>
#include <vector>

#include "tests/machines/RockAndRollDiner/RockAndRollDinerFixture.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/TestMovieFile.h"

namespace {

using RockAndRollDinerRecords = RockAndRollDinerTest;
using M = RockAndRollDinerSlotGameClass;
using Draw = std::function<bool(uint32_t)>;

// Returns a draw test that accepts a generator value only when its low two bits equal kind, so 7
// (7 & 3 = 3) passes Kind(3), the gold, and 4 passes Kind(0), the vinyl.
Draw Kind(uint32_t kind) {
    return [kind](uint32_t v) { return (v & 3) == kind; };
}
// Accepts every value, for draws whose outcome the test leaves to chance or does not check.
Draw Any() {
    return [](uint32_t) { return true; };
}

// A window with a scatter in the middle row of each reel named.
void ShowScatters(TestRockAndRollDiner& machine, std::initializer_list<int32_t> reels) {
    // Filler in which no row has the same symbol on two neighbouring reels, so no line run can
    // form before the scatters go into row 1.
    int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
    for (int32_t reel : reels)
        columns[reel][1] = M::Scatter;
    machine.SetWindow(columns);
}

// The total bet is 9 lines × 1 = 9, the unit every prize below is counted in.
TEST_F(RockAndRollDinerRecords, OneGoldTwoVinylsPayFiveTimesTheBet) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    ShowScatters(machine, {0, 2, 4});
    machine.inGameBonusTriggered = 1;
    // Three scatters draw no prize: five kinds in reel order.
    SeedSoNextDrawsAre({Kind(3), Any(), Kind(0), Any(), Kind(0)});
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, M::RecordsState);
    // Gold on reel 0 pays 3 × 9 = 27, each vinyl pays 1 × 9 = 9, and reel 1 holds no scatter, so
    // it stays 0; 27 + 9 + 9 = 45, five times the bet.
    EXPECT_EQ(machine.recordPrize[0], 27);
    EXPECT_EQ(machine.recordPrize[1], 0);
    EXPECT_EQ(machine.recordPrize[2], 9);
    EXPECT_EQ(machine.recordPrize[4], 9);
    EXPECT_EQ(machine.recordsTotal, 45);
    // The index is zero-based over the pay samples: 1 selects ScatterPay2, as checked after the
    // first frame.
    EXPECT_EQ(machine.paySoundIndex, 1);
    for (int32_t reel : {0, 2, 4})
        EXPECT_EQ(machine.winCells[reel][1], 1);
    EXPECT_TRUE(machine.OwnSample(RockAndRollDiner::ScatterSound)->IsPlaying());

    // No movie plays, so the prizes show at the first step, with pay sample 2.
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.prizesShown, 1);
    EXPECT_TRUE(machine.OwnSample(RockAndRollDiner::ScatterPay2)->IsPlaying());
    EXPECT_FALSE(machine.OwnSample(RockAndRollDiner::ScatterPay1)->IsPlaying());
    // Frames of 100 ms: the state ends about 1500 ms after the prizes show, and one frame of
    // granularity gives the 1500 to 1600 bounds.
    const uint32_t waited = RunFrames(
        machine, [&] { return machine.spinState != M::RecordsState; }, 3000, 100);
    EXPECT_GE(waited, 1500u);
    EXPECT_LE(waited, 1600u);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Outside free spins the records' total is paid on the scatter line and also counts as the
    // spin's win and the last win.
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 45);
    EXPECT_EQ(machine.spinWin, 45);
    EXPECT_EQ(machine.lastWin, 45);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_NE(machine.winSample->Path().find("RRDScatter.mp3"), std::string::npos);
}

// SetBet(9, 2) makes the total bet 18, so each gold's prize falls between 25 × 18 = 450 and 50 ×
// 18 = 900 and is a whole multiple of 18.
TEST_F(RockAndRollDinerRecords, FiveGoldsPayBetweenTwentyFiveAndFiftyEach) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 2);
    ShowScatters(machine, {0, 1, 2, 3, 4});
    machine.inGameBonusTriggered = 1;
    // Each reel's kind, then its prize right after.
    SeedSoNextDrawsAre({Kind(3), Any(), Kind(3), Any(), Kind(3), Any(), Kind(3), Any(), Kind(3), Any()});
    machine.StartInGameBonus();
    int32_t total = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_GE(machine.recordPrize[reel], 25 * 18) << reel;
        EXPECT_LE(machine.recordPrize[reel], 50 * 18) << reel;
        EXPECT_EQ(machine.recordPrize[reel] % 18, 0) << reel;
        total += machine.recordPrize[reel];
    }
    EXPECT_EQ(machine.recordsTotal, total);
    // Five golds select the last sample, index 3, which is ScatterPay4.
    EXPECT_EQ(machine.paySoundIndex, 3);
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_TRUE(machine.OwnSample(RockAndRollDiner::ScatterPay4)->IsPlaying());
}

// Each case matches its draws in order against the generator. Where least equals most, the draws
// pin the prize exactly; in the five-scatter case only the ranges and the bet multiple can be
// checked.
TEST_F(RockAndRollDinerRecords, PrizesAndPaySoundByTheTable) {
    struct Case {
        const char* name;
        std::vector<int32_t> reels; // scatter reels
        std::vector<Draw> draws;
        int32_t least[ReelCount]; // prizes in multiples of the total bet, from least to most
        int32_t most[ReelCount];
        int32_t paySound;
    };
    const Case cases[] = {
        {"three: vinyl, bronze, silver",
         {0, 1, 2},
         {Kind(0), Kind(1), Kind(2), Any(), Any()},
         {1, 1, 2, 0, 0},
         {1, 1, 2, 0, 0},
         0},
        {"three golds",
         {1, 2, 3},
         {Kind(0), Kind(3), Kind(3), Kind(3), Kind(3)},
         {0, 3, 3, 3, 0},
         {0, 3, 3, 3, 0},
         3},
        {"four: vinyl, bronze, silver at x & 3 = 2, gold at x % 6 = 4",
         {0, 1, 2, 3},
         {Kind(0), Kind(1), Kind(2), [](uint32_t v) { return (v & 3) == 2; }, Kind(3),
          [](uint32_t v) { return v % 6 == 4; }, Any()},
         {2, 3, 6, 9, 0},
         {2, 3, 6, 9, 0},
         0},
        {"four with two golds (a gold off the scatters does not count)",
         {0, 1, 3, 4},
         {Kind(3), [](uint32_t v) { return v % 6 == 0; }, Kind(3), [](uint32_t v) { return v % 6 == 5; },
          Kind(3), Kind(0), Kind(1)},
         {5, 10, 0, 2, 3},
         {5, 10, 0, 2, 3},
         1},
        {"five: vinyl at x % 6 = 0, then bronze, silver and two golds",
         {0, 1, 2, 3, 4},
         {Kind(0), [](uint32_t v) { return v % 6 == 0; }, Kind(1), Any(), Kind(2), Any(), Kind(3), Any(),
          Kind(3), Any()},
         {5, 10, 15, 25, 25},
         {5, 15, 25, 50, 50},
         0},
    };
    for (const Case& c : cases) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.SetBet(9, 1);
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
        for (int32_t reel : c.reels)
            columns[reel][0] = M::Scatter;
        machine.SetWindow(columns);
        SeedSoNextDrawsAre(c.draws);
        // RollScatterRecords is called directly, without StartInGameBonus, so the total and the
        // pay-sound index are reset first; -1 shows whether the roll writes the index.
        machine.recordsTotal = 0;
        machine.paySoundIndex = -1;
        machine.RollScatterRecords();
        int32_t total = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Bounds are table multiples times the total bet 9, and every prize must be an exact
            // multiple of 9.
            EXPECT_GE(machine.recordPrize[reel], c.least[reel] * 9) << c.name << " reel " << reel;
            EXPECT_LE(machine.recordPrize[reel], c.most[reel] * 9) << c.name << " reel " << reel;
            EXPECT_EQ(machine.recordPrize[reel] % 9, 0) << c.name << " reel " << reel;
            total += machine.recordPrize[reel];
        }
        EXPECT_EQ(machine.recordsTotal, total) << c.name;
        EXPECT_EQ(machine.paySoundIndex, c.paySound) << c.name;
    }
}

TEST_F(RockAndRollDinerRecords, FewerThanThreeScattersKeepThePaySoundAndPayNothing) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.SetBet(9, 1);
    ShowScatters(machine, {1, 3});
    machine.paySoundIndex = 2;
    machine.recordsTotal = 0;
    // Two scatters are below the threshold of three, so nothing is drawn or paid.
    machine.RollScatterRecords();
    EXPECT_EQ(machine.paySoundIndex, 2);
    EXPECT_EQ(machine.recordsTotal, 0);
    // Its own -1 is kept within the four samples.
    machine.paySoundIndex = -1;
    machine.RollScatterRecords();
    // The -1 set just above comes back as 0, while the 2 before it was left unchanged.
    EXPECT_EQ(machine.paySoundIndex, 0);
}

// Each record kind gets a three-frame clip on disk, so its movie plays briefly and then ends on
// the manual clock.
TEST_F(RockAndRollDinerRecords, ReelsSharingARecordShareOneMovie) {
    const std::string folder = "Gfx/SlotGames/ZizoVOruzErida/SymbolsMovies";
    root.MakeFolder(folder);
    TestAviClip clip;
    clip.frames = 3;
    for (int32_t kind = 0; kind < RockAndRollDiner::RecordCount; ++kind)
        ASSERT_TRUE(WriteTestAvi(root.Root() + "/" + folder + "/" +
                                     RockAndRollDiner::MovieFiles[RockAndRollDiner::FirstRecordMovie + kind],
                                 clip));
    TestRockAndRollDiner machine(nullptr, 0);
    for (int32_t kind = 0; kind < RockAndRollDiner::RecordCount; ++kind) {
        const int32_t index = RockAndRollDiner::FirstRecordMovie + kind;
        // Creates the movie object if its slot is empty, then opens the clip under the machine's
        // movie folder.
        MakeIfEmpty(machine.movies[index])
            ->Open(std::string(RockAndRollDiner::MoviesFolder) + RockAndRollDiner::MovieFiles[index]);
    }
    machine.SetBet(9, 1);
    ShowScatters(machine, {0, 2, 4});
    machine.inGameBonusTriggered = 1;
    // Silver on reels 0 and 2 and bronze on reel 4. Only slots 11 and 12 are expected to play, one
    // movie per kind drawn rather than one per reel.
    SeedSoNextDrawsAre({Kind(2), Any(), Kind(2), Any(), Kind(1)});
    machine.StartInGameBonus();
    EXPECT_FALSE(machine.movies[10]->IsPlaying());
    EXPECT_TRUE(machine.movies[11]->IsPlaying());
    EXPECT_TRUE(machine.movies[12]->IsPlaying());
    EXPECT_FALSE(machine.movies[13]->IsPlaying());
    // Both silver reels hand back the same movie object.
    EXPECT_EQ(machine.SymbolMovie(M::Scatter, 0), machine.SymbolMovie(M::Scatter, 2));
    // The prizes wait for the movies to end.
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.prizesShown, 0);
    // The prizes show once the three-frame clips have finished, within the 3000 ms limit.
    RunFrames(
        machine, [&] { return machine.prizesShown != 0; }, 3000);
    EXPECT_EQ(machine.prizesShown, 1);
    EXPECT_FALSE(machine.movies[11]->IsPlaying());
    EXPECT_FALSE(machine.movies[12]->IsPlaying());
    // The next spin's restart clears the prizes and stops every movie.
    machine.movies[13]->Play();
    machine.RestartAnimations();
    EXPECT_EQ(machine.prizesShown, 0);
    EXPECT_FALSE(machine.movies[13]->IsPlaying());
}

// Total bet 1 × 2 = 2: the gold pays 3 × 2 = 6 and each vinyl 2, so recordsTotal is 10 before the
// multiplier. The payment is 10 × 5 = 50, added to the free-spin win of 7 to give 57. The base
// spin win stays 0, and lastWin follows the free-spin win.
TEST_F(RockAndRollDinerRecords, FreeSpinMultiplierScalesTheRecords) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.SetBet(1, 2);
    ShowScatters(machine, {0, 2, 4});
    machine.freeSpinsRunning = 1;
    machine.freeSpinMultiplier = 5;
    machine.freeSpinWin = 7;
    machine.lastWin = 7;
    machine.inGameBonusTriggered = 1;
    SeedSoNextDrawsAre({Kind(3), Any(), Kind(0), Any(), Kind(0)});
    machine.StartInGameBonus();
    EXPECT_EQ(machine.recordsTotal, 10);
    RunFrames(
        machine, [&] { return machine.spinState != M::RecordsState; }, 3000);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 50);
    EXPECT_EQ(machine.freeSpinWin, 57);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.lastWin, 57);
}

// Scatters and Bonus symbols together (a window no strip shows): the records are paid first, then the
// pick starts after the engine's delay.
TEST_F(RockAndRollDinerRecords, RecordsRunBeforeThePick) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    // Reels 0 to 2 each show a Scatter (9) in row 0 and a Bonus (10) in row 1, so three scatters
    // and three adjacent Bonus reels set both triggers at once.
    const int32_t columns[ReelCount][RowCount] = {{9, 10, 1}, {9, 10, 2}, {9, 10, 3}, {4, 5, 6}, {1, 2, 3}};
    machine.SetWindow(columns);
    machine.Evaluate();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    ASSERT_EQ(machine.bonusTriggered, 1);
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 0);
    // The records start in silence.
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    int32_t frames = 0;
    // The cap of 1000 frames of 16 ms bounds the wait at 16 seconds of clock.
    while (machine.spinState != M::PickWaiting && frames++ < 1000) {
        Frame(16);
        machine.Draw(0);
    }
    ASSERT_EQ(machine.spinState, M::PickWaiting);
    EXPECT_GT(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    // Seven spins is the award for three adjacent Bonus reels, as in BonusOnAdjacentReels.
    EXPECT_EQ(machine.freeSpinsLeft, 7);
}

} // namespace
