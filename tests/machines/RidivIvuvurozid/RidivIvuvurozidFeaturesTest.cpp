// The features of "Ridiv Ivuvurozid" on the reels: the dice after a scatter win, the bonus game that
// follows them, the crescendo that holds reel 5 back, the count-up loop's stinger, the sounds and the
// statistics page.
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "tests/machines/RidivIvuvurozid/RidivIvuvurozidFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using RidivIvuvurozidFeatures = RidivIvuvurozidTest;

// The scripted stops give both the bonus trigger and three scatters, so one spin runs the dice
// first and only afterwards, on a second FeaturePending, opens the card game after a measured 3000
// ms wait.
TEST_F(RidivIvuvurozidFeatures, DiceRunFirstThenTheBonusGameStartsLater) {
    WriteAllSounds();
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    // Bonus symbols on reels 1 and 5, three scatters: reel 1 at 7 shows 10 in the middle, reels 2 and 3
    // at 13 and 25 show 9 at the bottom; reel 4 at 29 shows 9 too.
    machine.scriptedStops = {{7, 13, 25, 29, 7}};
    machine.Spin();
    // Up to a minute of 16 ms frames covers the reels spinning and stopping before the first
    // FeaturePending.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 60000));
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    // A zero delay on this first FeaturePending is what lets the dice state follow within the next
    // 100 ms of frames.
    EXPECT_EQ(machine.featureStartDelay, 0);
    // The dice start at once; a click does nothing while they roll.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::DiceRoll; }, 100));
    EXPECT_TRUE(machine.sounds->rollDice->IsPlaying());
    // HandleBonusGameClick answers false during DiceRoll and must leave the state alone, so a
    // click cannot skip the roll.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, M::DiceRoll);
    // No movie was loaded: it has ended at once, the award sound plays and the bonus game waits 3000 ms.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 100));
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // inGameBonusTriggered dropping to 0 while showMultiplier turns 1 shows the dice feature has
    // been consumed and its multiplier is on display.
    EXPECT_EQ(machine.showMultiplier, 1);
    // GetAwardSoundIndex is 1-based (1 to 5, see AwardSoundByMultiplier), hence the minus one into
    // the awards array; roll 5, a multiplier of 7, plays awards[2].
    EXPECT_TRUE(machine.sounds->awards[M::GetAwardSoundIndex(machine.diceRoll) - 1]->IsPlaying());
    EXPECT_EQ(machine.featureStartDelay, 3000);
    // After the dice, the trigger sample is the bonus game's, unlike the dice-only spin where it
    // is emptied.
    EXPECT_EQ(machine.featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRBonus.mp3");
    // The timestamp is taken the moment the second FeaturePending is seen, so the difference below
    // measures the whole start delay.
    const uint32_t pending = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::ChoosePick; }, 5000));
    EXPECT_GE(timeGetTime() - pending, 3000u);
    // The card game opens in ChoosePick with no game chosen yet.
    EXPECT_EQ(machine.chosenGame, M::Choosing);
    // Three scatters pay once the total bet, times the dice.
    EXPECT_EQ(machine.lineWins[20], 20 * (machine.diceRoll + 2));
    machine.UnloadSounds();
}

// The stops are the forced-scatter outcome with no bonus symbols, so the dice run alone and the
// spin goes on to ShowWins instead of a bonus game.
TEST_F(RidivIvuvurozidFeatures, TheDiceAloneAreAnnouncedInSilenceAndEndTheSpin) {
    WriteAllSounds();
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    machine.scriptedStops = {{13, 13, 25, 5, 9}};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::DiceRoll; }, 60000));
    // The feature sample was replaced by an empty one.
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 200));
    // lastWin is the scatter pay alone; roll 3 gives 20 x 5 = 100.
    EXPECT_EQ(machine.lastWin, 20 * (machine.diceRoll + 2));
    machine.UnloadSounds();
}

// CheckBonusCrescendo is called directly on a hand-set window and state; it holds reel 5 only when
// reel 1 has the bonus symbol in some row, the next reel to stop is index 4, no crescendo has
// started and no free spins run.
TEST_F(RidivIvuvurozidFeatures, CrescendoHoldsReelFiveWhenReelOneShowsTheBonusSymbol) {
    WriteAllSounds();
    struct Case {
        const char* name;
        int32_t reel1[RowCount];
        int32_t next;
        uint8_t started;
        uint8_t freeSpins;
        bool holds;
    };
    constexpr int32_t B = M::Bonus;
    const Case cases[] = {
        {"reel 1 shows it, reel 5 next", {1, B, 2}, 4, 0, 0, true},
        {"bottom row counts too", {1, 2, B}, 4, 0, 0, true},
        {"reel 1 without it", {1, 2, 3}, 4, 0, 0, false},
        {"reel 4 next", {1, B, 2}, 3, 0, 0, false},
        {"already started this spin", {1, B, 2}, 4, 1, 0, false},
        {"never in free spins", {1, B, 2}, 4, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.LoadSounds();
        // A base window without bonus symbols, so reel 1's row values below decide each case.
        machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
        for (int32_t row = 0; row < RowCount; ++row)
            machine.reelWindow[0][row] = c.reel1[row];
        // Reel 5 shows the bonus symbol too: the crescendo looks at reel 1 only.
        machine.reelWindow[4][1] = B;
        // The index is zero-based: 4 means reel 5 stops next and 3 means reel 4.
        machine.reelMotion.nextReelToStop = c.next;
        machine.crescendoStarted = c.started;
        machine.freeSpinsRunning = c.freeSpins;
        // 77 is a marker: it survives unless the crescendo replaces the arm delay with 3000.
        machine.reelMotion.reelArmDelay = 77;
        machine.CheckBonusCrescendo();
        EXPECT_EQ(machine.reelMotion.reelArmDelay, c.holds ? 3000 : 77);
        // The flag keeps an earlier 1 and becomes 1 on a hold, so only holds or already-started
        // cases end at 1.
        EXPECT_EQ(machine.crescendoStarted, c.holds || c.started ? 1 : 0);
        EXPECT_EQ(machine.sounds->crescendo->IsPlaying(), c.holds);
        machine.UnloadSounds();
    }
}

// Two real spins: the first has the bonus symbol on reel 1 only and must slow reel 5 by the
// crescendo's 3000 ms, the second has it on reel 5 only and must not.
TEST_F(RidivIvuvurozidFeatures, ASpinUnderTheCrescendoWaitsThreeSecondsForReelFive) {
    WriteAllSounds();
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    // The bonus symbol on reel 1 only, then on reel 5 only.
    machine.scriptedStops = {{7, 20, 30, 40, 20}, {20, 20, 30, 40, 7}};
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // Results and state are reset by hand so Spin starts from Idle on the second pass as well.
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        uint32_t fourthStop = 0;
        uint32_t fifthStop = 0;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                const bool spinning = machine.spinState == SpinState::ReelsSpinning;
                // fourStop is stamped the first time four reels have stopped (next index 4) during
                // the spin, and fifthStop when the fifth one has.
                if (spinning && !fourthStop && machine.reelMotion.nextReelToStop == 4)
                    fourthStop = timeGetTime();
                if (!fifthStop && fourthStop && machine.reelMotion.nextReelToStop == 5)
                    fifthStop = timeGetTime();
                // The frames end on ShowWins or Idle, whichever the spin reaches when its reels
                // are done.
                return machine.spinState == SpinState::ShowWins || machine.spinState == SpinState::Idle;
            },
            30000));
        if (spin == 0) {
            // At least 3000 ms between the fourth and fifth stops is the reel arm delay the
            // crescendo set.
            EXPECT_GE(fifthStop - fourthStop, 3000u);
            EXPECT_EQ(machine.crescendoStarted, 1);
            // It dies away within a few frames of the last stop.
            Frame(150);
            UpdateSampleFades();
            EXPECT_FALSE(machine.sounds->crescendo->IsPlaying());
        } else {
            EXPECT_LT(fifthStop - fourthStop, 3000u);
            EXPECT_EQ(machine.crescendoStarted, 0);
        }
        // RestartAnimations clears crescendoStarted (see RestartClearsTheDiceAndTheCrescendo);
        // without it the second spin would start with the flag still 1.
        machine.RestartAnimations();
    }
    machine.UnloadSounds();
}

// Every dice and crescendo flag set to non-zero must return to 0 after RestartAnimations.
TEST_F(RidivIvuvurozidFeatures, RestartClearsTheDiceAndTheCrescendo) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.diceRoll = 7;
    machine.showMultiplier = 1;
    machine.blinkOn = 1;
    machine.crescendoStarted = 1;
    machine.RestartAnimations();
    EXPECT_EQ(machine.diceRoll, 0);
    EXPECT_EQ(machine.showMultiplier, 0);
    EXPECT_EQ(machine.blinkOn, 0);
    EXPECT_EQ(machine.crescendoStarted, 0);
}

// Stopping the loop defers the stinger to the end of the current beat: four beats end at 1092 ms,
// 273 ms each, so a stop at 1000 ms inside the fourth beat waits 92 ms.
TEST_F(RidivIvuvurozidFeatures, CountUpLoopLetsTheBeatFinishBeforeTheStinger) {
    WriteMachineSoundFile("PRCounterLoop.wav");
    WriteMachineSoundFile("PRStinger.wav");
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.LoadSounds();
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    Frame(1000); // in the fourth beat
    machine.StopCountUpLoopSound();
    Frame(91); // 1091 ms
    machine.UpdateSounds();
    // At 1091 ms the fourth beat is still playing, so the loop goes on and the stinger waits.
    EXPECT_FALSE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1); // 1092 ms: four whole beats
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    // About 100 ms after the stinger starts, the loop has stopped.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    machine.UnloadSounds();
}

// Jingles map from their kind to a file, kind 7 to a shared sound outside the machine's folder;
// win sounds follow the symbol of the best paying line.
TEST_F(RidivIvuvurozidFeatures, SoundsByKindAndByBestLine) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.LoadSounds();
    const std::pair<int32_t, const char*> jingles[] = {
        {1, "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRIntro.mp3"},
        {5, "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRSmallJack.mp3"},
        {6, "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
    };
    for (const auto& [kind, path] : jingles) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
    }
    struct Case {
        const char* name;
        int32_t symbolA, winA;
        int32_t symbolB, winB;
        int32_t scatter;
        const char* file; // null: no win sound
    };
    // Ties keep the earlier line; Aces and Twins have no sound and are passed over for the next
    // best line; the scatter slot is ignored even when it pays most (600 against 15).
    const Case cases[] = {
        {"chess pieces beat guns", M::ChessPieces, 35, M::Guns, 10, 0, "PRChessPieces.mp3"},
        {"first of equal wins", M::Wings, 50, M::Earrings, 50, 0, "PRWings.mp3"},
        {"aces and wilds are silent", M::Aces, 400, M::Twins, 2500, 0, nullptr},
        {"a silent line does not hide a smaller one", M::Aces, 400, M::Shoes, 2, 0, "PRShoes.mp3"},
        {"the scatter has no sound", M::Goblets, 15, 0, 0, 600, "PRGoblets.mp3"},
    };
    for (const Case& c : cases) {
        // Each case starts clean: bet, results, the chosen flag and a win sample reopened on an
        // empty path, so an earlier case's file cannot pass for this one's.
        machine.SetBet(20, 1);
        machine.ClearSpinResults();
        machine.winSoundChosen = 0;
        if (machine.winSample) machine.winSample->OpenStream("");
        machine.lineSymbol[0] = c.symbolA;
        machine.lineWins[0] = c.winA;
        machine.lineSymbol[1] = c.symbolB;
        machine.lineWins[1] = c.winB;
        machine.lineWins[20] = c.scatter;
        machine.PlayWinSound();
        // The flag is set even when no file is chosen.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        const std::string path = machine.winSample ? machine.winSample->Path() : std::string();
        if (c.file)
            EXPECT_EQ(path, std::string("..\\Sounds\\SlotGames\\RidivIvuvurozid\\") + c.file) << c.name;
        else
            EXPECT_TRUE(path.empty()) << c.name;
    }
    machine.UnloadSounds();
}

// Card game statistics appear in dollars at a denomination of 25 cents: Memory awards of 100 and
// 300 credits total 400 x $0.25 = $100, the largest is $75 and the average over two rounds $50;
// Pick A Pair's 60 credits give $15.
TEST_F(RidivIvuvurozidFeatures, StatisticsRowsOfBothCardGames) {
    for (bool rounds : {false, true}) {
        SCOPED_TRACE(rounds);
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.denomination = 25;
        if (rounds) {
            machine.chosenGame = M::MemoryMatch;
            machine.award = 100;
            machine.RecordBonusStatistics();
            machine.award = 300;
            machine.RecordBonusStatistics();
            machine.chosenGame = M::PickAPair;
            machine.award = 60;
            machine.RecordBonusStatistics();
        }
        // Two columns: the label and its value.
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, nullptr);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"", ""},
            {"Number of Memory Rounds:", rounds ? "2" : "0"},
            {"Average Memory Win:", rounds ? "$50" : "$0"},
            {"Largest Memory Win:", rounds ? "$75" : "$0"},
            {"Total Memory Winnings:", rounds ? "$100" : "$0"},
            {"", ""},
            {"Number of Pick A Pair Rounds:", rounds ? "1" : "0"},
            {"Average Pick A Pair Win:", rounds ? "$15" : "$0"},
            {"Largest Pick A Pair Win:", rounds ? "$15" : "$0"},
            {"Total Pick A Pair Winnings:", rounds ? "$15" : "$0"},
        };
        // The card game rows are the last ten of 32, from row 22 on; the rows before them are not
        // checked here.
        ASSERT_EQ(list.RowCount(), 32);
        for (int row = 22; row < 32; ++row) {
            EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
            EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
        }
    }
}

} // namespace
