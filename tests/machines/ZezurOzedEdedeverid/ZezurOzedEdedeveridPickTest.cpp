// The fruit pick of "Zezur Ozed Ededeverid" on the seeded generator and the manual clock: the values, the
// hover and the click, the hand-over to the free spins, their pay and the award popup.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/ZezurOzedEdedeverid/ZezurOzedEdedeveridFixture.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

using namespace ZezurOzedEdedeverid;
using M = ZezurOzedEdedeveridSlotGameClass;
constexpr int32_t B = BonusSymbol;

// Fixture that writes every sound file of the fruit pick into the machine's sound folder and loads
// the samples, so the pick and free-spin sounds can be checked with IsPlaying.
class ZezurOzedEdedeveridPick : public ZezurOzedEdedeveridTest {
  protected:
    void SetUp() override {
        ZezurOzedEdedeveridTest::SetUp();
        // There are two fixed names plus the numbers 1 to 5 for each of four patterns, which makes
        // 22 files in all.
        std::vector<std::string> names = {"FFRBonus.mp3", "FFRApple.mp3"};
        for (const char* pattern :
             {"FFRBonusTrig%d.mp3", "FFRBonusReTrig%d.mp3", "FFRMouseOver%d.mp3", "FFRCredits%d.mp3"})
            for (int n = 1; n <= 5; ++n) {
                // The longest name built here is "FFRBonusReTrig5.mp3" at 19 characters, so 32
                // bytes leave room for the terminator.
                char name[32];
                std::snprintf(name, sizeof name, pattern, n);
                names.push_back(name);
            }
        for (const std::string& name : names)
            root.WriteFile("Sounds/SlotGames/ZezurOzedEdedeverid/" + name, SoundFixtures::SteadyWav(4.0));
        // The files must exist before LoadSounds opens them; without them the samples the tests
        // query would have nothing to play.
        machine.LoadSounds();
    }
    void TearDown() override {
        // The samples are unloaded while the base fixture's state still stands, before its own
        // teardown runs.
        machine.UnloadSounds();
        ZezurOzedEdedeveridTest::TearDown();
    }
    // A seed whose first draw picks value row `row`.
    static uint32_t SeedForRow(uint32_t row) {
        // This mirrors the machine's first draw with a second generator seeded the same way and
        // takes the first seed whose value mod 3 equals the row. The row must be below 3, or no
        // seed ever matches and the loop does not end.
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.Seed(seed);
            if (twin.NextUInt32() % 3 == row) return seed;
        }
    }
    // The pick opened as the engine opens it after a trigger.
    void OpenPick(uint8_t mode, int32_t totalBetLines, uint32_t row) {
        // The third argument is the bet per line, so the total bet is `totalBetLines` credits. The
        // flags set next are the ones the engine leaves after a trigger, and the seed goes in just
        // before StartInGameBonus so its first draw lands on the chosen row.
        machine.Ready(mode, totalBetLines, 1);
        machine.inGameBonusTriggered = 1;
        machine.featureKind = M::FruitPick;
        SeedRandom(SeedForRow(row));
        machine.StartInGameBonus();
    }
    // Each box is 116 pixels wide and 104 high, starting at x 91 and y 160, with a 129-pixel step
    // between boxes. Box 2, for example, centres at 91 + 258 + 58 = 407 and y 212.
    static Point BoxCentre(int32_t box) { return {91 + 129 * box + 58, 160 + 52}; }
    void MoveMouse(Point at) {
        // PumpAll delivers the move, so the next UpdateBonusGame sees the new position.
        ScriptedInput::Move(at.x, at.y);
        ScriptedInput::PumpAll();
    }
    // The values are sorted so that the checks hold whichever box each value fell in.
    std::vector<int32_t> SortedValues() const {
        std::vector<int32_t> values(std::begin(machine.fruitValues), std::end(machine.fruitValues));
        std::sort(values.begin(), values.end());
        return values;
    }
    TestZezurOzedEdedeverid machine{nullptr, 0};
};

TEST_F(ZezurOzedEdedeveridPick, ValuesAreOneRowTimesTheTotalBet) {
    OpenPick(0, 20, 2);
    EXPECT_EQ(machine.spinState, M::PickFruit);
    // Mode 0 with 20 lines at bet 1 makes the total bet 20, and row 2 gives the multiples 1, 2, 3,
    // 3, 3 of it.
    EXPECT_EQ(SortedValues(), (std::vector<int32_t>{20, 40, 60, 60, 60}));
    // Picking a 60 plays the third credits sound.
    Frame(1020);
    // This is the index of the first box holding 60.
    const int32_t box =
        static_cast<int32_t>(std::find(std::begin(machine.fruitValues), std::end(machine.fruitValues), 60) -
                             std::begin(machine.fruitValues));
    EXPECT_TRUE(machine.HandleBonusGameClick(BoxCentre(box).x, BoxCentre(box).y));
    EXPECT_EQ(machine.chosenFruit, box);
    EXPECT_EQ(machine.spinState, M::FruitPicked);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    // A value of 3 times the total bet maps to credits sample index 2, and no other credits sample
    // should play.
    for (int32_t n = 0; n < 5; ++n)
        EXPECT_EQ(machine.creditsSamples[n]->IsPlaying(), n == 2) << n;
}

TEST_F(ZezurOzedEdedeveridPick, PickedMultiplesOverRowsAndBoxes) {
    struct Case {
        uint8_t mode;
        std::array<int32_t, 5> counts; // of 1 to 5 total bets, over 3 rows x 5 boxes
    };
    // Each case sums to 15 values, which is 3 rows times 5 boxes, counted as multiples of a total
    // bet of 10.
    for (const Case& c : {Case{1, {6, 4, 3, 1, 1}}, Case{0, {5, 4, 4, 1, 1}}}) {
        std::array<int32_t, 5> counts{};
        for (uint32_t row = 0; row < 3; ++row) {
            OpenPick(c.mode, 10, row);
            for (int32_t value : machine.fruitValues) {
                // These asserts stop the loop before `value / 10 - 1` could index outside
                // `counts`.
                ASSERT_EQ(value % 10, 0);
                ASSERT_GE(value, 10);
                ASSERT_LE(value, 50);
                ++counts[value / 10 - 1];
            }
        }
        EXPECT_EQ(counts, c.counts) << int(c.mode);
    }
}

TEST_F(ZezurOzedEdedeveridPick, NothingReactsBefore1020Ms) {
    OpenPick(0, 20, 0);
    MoveMouse(BoxCentre(1));
    // At 1000 ms neither hover nor click registers; after 20 more ms, making 1020, the hover does.
    Frame(1000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.chosenFruit, -1);
    EXPECT_FALSE(machine.HandleBonusGameClick(BoxCentre(1).x, BoxCentre(1).y));
    EXPECT_EQ(machine.spinState, M::PickFruit);
    Frame(20);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.chosenFruit, 1);
    // A click between the boxes does nothing.
    EXPECT_FALSE(machine.HandleBonusGameClick(91 + 117, 212));
    EXPECT_EQ(machine.spinState, M::PickFruit);
}

TEST_F(ZezurOzedEdedeveridPick, EnteringABoxPlaysAMouseOverSound) {
    OpenPick(0, 20, 0);
    Frame(1020);
    const auto anyPlaying = [&] {
        return std::any_of(std::begin(machine.mouseOverSamples), std::end(machine.mouseOverSamples),
                           [](const Owned<ZandorSample>& s) { return s->IsPlaying(); });
    };
    // Stopping every sample lets the next check see only a sound started by that update.
    const auto stopAll = [&] {
        for (Owned<ZandorSample>& s : machine.mouseOverSamples)
            s->Stop();
    };
    MoveMouse(BoxCentre(2));
    machine.UpdateBonusGame();
    EXPECT_TRUE(anyPlaying());
    stopAll();
    machine.UpdateBonusGame(); // staying in the box is quiet
    EXPECT_FALSE(anyPlaying());
    // Leaving all boxes resets chosenFruit to -1, so coming back into the same box counts as a new
    // entry and sounds again.
    MoveMouse({5, 5});
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.chosenFruit, -1);
    EXPECT_FALSE(anyPlaying());
    MoveMouse(BoxCentre(2)); // the same box again
    machine.UpdateBonusGame();
    EXPECT_TRUE(anyPlaying());
    // Edges belong to the box.
    MoveMouse({91 + 129 * 4 + 116, 160 + 104});
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.chosenFruit, 4);
}

TEST_F(ZezurOzedEdedeveridPick, StatesStepToTheFreeSpins) {
    OpenPick(0, 20, 1);
    Frame(1020);
    ASSERT_TRUE(machine.HandleBonusGameClick(BoxCentre(3).x, BoxCentre(3).y));
    // The picked state lasts 2500 ms, so it is still in place at 2499 and changes at 2500.
    Frame(2499);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::FruitPicked);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::ValuesShown);
    Frame(2500);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickClosing);
    EXPECT_EQ(machine.freeSpinsRunning, 1);
    // While the pick is closing, the free spins already run but the trigger flag is still set.
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    // The window shows the fruit strips at the reels' positions.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // The window's rows read the stored positions in reverse order, so row 0 takes the
            // last entry of each reel.
            const int32_t position = machine.reelPositions[reel][RowCount - 1 - row];
            EXPECT_EQ(machine.reelWindow[reel][row], RealWorldFreeSpinStrips[reel][position]);
        }
    Frame(2500);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.chosenFruit, 3);
    // Going back to Idle clears the trigger but keeps the picked box and the spin count.
    EXPECT_EQ(machine.freeSpinsLeft, 4);
}

TEST_F(ZezurOzedEdedeveridPick, FreeSpinPaysThePickedFruitAnywhere) {
    machine.Ready();
    machine.freeSpinsRunning = 1;
    machine.chosenFruit = 1; // bananas, 12
    machine.fruitValues[1] = 40;
    machine.freeSpinsLeft = 2;
    machine.ClearWins();
    // Fruit 12 sits on reels 1, 2 and 4, so 3 of them at the value of 40 pay 120. The bonus symbol
    // on reel 3 adds one spin, taking the count from 2 to 3.
    machine.SetWindow({{12, 11, 13}, {14, 12, 15}, {B, 11, 11}, {13, 14, 12}, {15, 15, 11}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 3 * 40);
    EXPECT_EQ(machine.freeSpinWin, 120);
    EXPECT_EQ(machine.lastWin, 120);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 1);
    // Only cells holding the picked fruit or the bonus symbol are marked; cell [0][1] holds 11.
    EXPECT_EQ(machine.winCells[0][0], 1);
    EXPECT_EQ(machine.winCells[2][0], 1);
    EXPECT_EQ(machine.winCells[0][1], 0);

    // Other fruits win nothing.
    machine.ClearWins();
    // With no 12 and no bonus symbol, nothing pays and the spin count stays at 3.
    machine.SetWindow({{11, 11, 13}, {14, 13, 15}, {11, 11, 11}, {13, 14, 14}, {15, 15, 11}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
}

TEST_F(ZezurOzedEdedeveridPick, FeatureDelays) {
    machine.inGameBonusTriggered = 1;
    machine.featureKind = M::FruitPick;
    machine.SetFeatureStartDelay();
    // The pick waits 3000 ms before it starts, while the award popup starts at once.
    EXPECT_EQ(machine.featureStartDelay, 3000);
    machine.featureKind = M::AwardPopup;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);
}

TEST_F(ZezurOzedEdedeveridPick, AWholeRoundEndsWithThePopupAndPaysOnce) {
    machine.Ready(0, 20, 1);
    const int32_t startMeter = machine.creditMeter;
    // Bonus symbols on reels 2 to 4 with nothing else paying.
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::PickFruit; }, 30000));
    // The trigger spin's win is taken once the pick is showing, so that it can be matched against
    // the meter later.
    const int32_t triggerWin = machine.spinWin;
    // The wait of 1100 ms is past the 1020 ms before the pick takes clicks.
    Frame(1100);
    ASSERT_TRUE(machine.HandleBonusGameClick(BoxCentre(0).x, BoxCentre(0).y));
    // The free spins: the engine runs them on its own.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::AwardShown; }, 600000))
        << machine.spinState << " " << int(machine.freeSpinsRunning) << " " << machine.freeSpinsLeft << " "
        << machine.inGameBonusTriggered;
    EXPECT_EQ(machine.featureKind, M::AwardPopup);
    EXPECT_EQ(machine.chosenFruit, -1);
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    const int32_t round = machine.lineWins[machine.freeSpinLineIndex];
    // The popup ignores clicks for 1020 ms, then any click closes it.
    Frame(500);
    EXPECT_FALSE(machine.HandleBonusGameClick(0, 0));
    // The two frames add up to 500 + 520 = 1020 ms, so the second click is the first the popup
    // accepts.
    Frame(520);
    EXPECT_TRUE(machine.HandleBonusGameClick(0, 0));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // The count-up pays the round and the triggering spin's own wins, each once.
    const int32_t expected = startMeter - 20 + triggerWin + round;
    EXPECT_TRUE(RunFrames(
        machine, [&] { return machine.creditMeter == expected; }, 120000))
        << machine.creditMeter << " " << expected;
    // Another 10 s of frames shows the meter does not move again, so nothing is paid twice.
    RunFrames(
        machine, [] { return false; }, 10000);
    EXPECT_EQ(machine.creditMeter, expected);
}

TEST_F(ZezurOzedEdedeveridPick, APickAfterAPopupStartsWithTheTriggerSoundAgain) {
    const auto sounds = [&] {
        machine.PlayFeatureTriggerSound();
        machine.featureTriggerSample->PlayOnce(100);
        const bool playing = machine.featureTriggerSample->IsPlaying();
        machine.featureTriggerSample->Stop();
        return playing;
    };
    machine.inGameBonusTriggered = 1;
    for (const auto& [kind, expected] :
         {std::pair{M::FruitPick, true}, std::pair{M::AwardPopup, false}, std::pair{M::FruitPick, true}}) {
        machine.featureKind = kind;
        EXPECT_EQ(sounds(), expected) << kind;
    }
}

TEST_F(ZezurOzedEdedeveridPick, BonusSymbolSoundsFollowReelsTwoThreeAndFour) {
    const auto playing = [&](int32_t index) { return machine.anticipationSamples[index]->IsPlaying(); };
    // Bonus symbols sit on reels 2 and 4; only the first of the three anticipation samples plays.
    machine.SetWindow({{1, 2, 3}, {B, 2, 3}, {1, 2, 3}, {1, B, 3}, {1, 2, 3}});
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    EXPECT_TRUE(playing(0));
    EXPECT_FALSE(playing(1));
    EXPECT_FALSE(playing(2));

    // In free spins each reel with a bonus symbol plays the next retrigger sound.
    machine.freeSpinsRunning = 1;
    machine.ResetAnticipation();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    // In free spins each reel with a bonus symbol moves the index on by one, so two such reels
    // give 2, and retrigger samples 0 and 1 play.
    EXPECT_EQ(machine.anticipationIndex, 2);
    EXPECT_TRUE(machine.retriggerSamples[0]->IsPlaying());
    EXPECT_TRUE(machine.retriggerSamples[1]->IsPlaying());
    EXPECT_FALSE(machine.retriggerSamples[2]->IsPlaying());
}

TEST_F(ZezurOzedEdedeveridPick, AWinOfNothingPlaysNoSoundButChoosesOne) {
    machine.Ready();
    machine.ClearWins();
    machine.winSoundChosen = 0;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSoundChosen, 1);
    // The null check covers the case where no win sample exists when the win is empty.
    EXPECT_FALSE(machine.winSample && machine.winSample->IsPlaying());
}

} // namespace
