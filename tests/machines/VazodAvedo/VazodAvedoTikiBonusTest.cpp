// The tiki pick bonus of "Vazod Avedo" on the manual clock and a seeded generator: how the prizes are
// built, what a click picks and when, the award of the clicked box, the tiki's eyes, the payment on the
// triggering line with its statistics, and the guaranteed bonus on the spin after.
#include <functional>
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VazodAvedoSlotGameClass;
using namespace VazodAvedo;

// The credits (x the line bet, one more on a coin toss) of boxes 1 to 4 by the run of 3, 4 or 5, and
// their multipliers.
constexpr int32_t BaseCredits[3][4] = {{2, 4, 6, 8}, {4, 6, 8, 11}, {5, 8, 11, 14}};
constexpr int32_t Multipliers[4] = {2, 3, 5, 10};

class VazodAvedoTikiBonus : public VazodAvedoTest {
  protected:
    void SetUp() override {
        VazodAvedoTest::SetUp();
        for (const char* name : {"Bonus/BBTikiVoice1.mp3", "Bonus/BBTikiAppear.mp3", "Bonus/BBMouseOver1.mp3",
                                 "Bonus/BBMouseOver2.mp3", "Bonus/BBMouseOver3.mp3", "Bonus/BBMouseOver4.mp3",
                                 "Bonus/BBPick1.mp3", "Bonus/BBEyeShatter.mp3"})
            WriteMachineSoundFile(name, 3.0);
        machine.LoadSounds();
        machine.SetBet(25, 2);
        MoveMouse({0, 0});
    }
    void TearDown() override {
        machine.UnloadSounds();
        VazodAvedoTest::TearDown();
    }

    // The bonus as the engine starts it after a run of `run` Bonus symbols on line 1.
    void Start(int32_t run = 3) {
        machine.ClearWins();
        machine.lineSymbol[0] = M::Bonus;
        machine.lineRunLength[0] = run;
        machine.featureTriggerCount = run;
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // The four boxes of a round: credits (kind 0) or multipliers, each with the pattern of its index.
    void Arrange(int32_t round, std::array<int32_t, 4> kinds, std::array<int32_t, 4> values) {
        for (int32_t box = 0; box < 4; ++box) {
            machine.boxKind[round][box] = kinds[box];
            machine.boxValue[round][box] = values[box];
            machine.boxPattern[round][box] = box;
        }
    }
    static Point BoxCentre(int32_t round, int32_t box) {
        return {BoxPositions[round][box].x + 33, BoxPositions[round][box].y + 32};
    }
    void MoveMouse(Point point) {
        ScriptedInput::Move(point.x, point.y);
        ScriptedInput::PumpAll();
    }
    void Click(Point point) { machine.HandleBonusGameClick(point.x, point.y); }
    // Frames of at most 16 ms over the time given.
    void Step(uint32_t ms) {
        while (ms > 0) {
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    void StepUntil(const std::function<bool()>& done, uint32_t limitMs = 60000) {
        for (uint32_t waited = 0; !done() && waited < limitMs; waited += 16)
            Step(16);
        ASSERT_TRUE(done());
    }
    // Picks a box of the current round once the boxes take clicks and waits for the next round.
    void PlayRound(int32_t box) {
        const int32_t round = machine.round;
        StepUntil([&] { return machine.boxesReady != 0; });
        Click(BoxCentre(round, box));
        ASSERT_EQ(machine.spinState, M::BoxPicked);
        StepUntil([&] { return machine.round != round; });
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // Seeds the generator so that its next output satisfies the condition.
    static void SeedForNextDraw(const std::function<bool(uint32_t)>& wanted) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.Seed(seed);
            if (wanted(twin.NextUInt32())) {
                SeedRandom(seed);
                return;
            }
        }
    }
    // Plays the five rounds (box 0 each time) and brings the tiki (or not) after the pause.
    void PlayToPause() {
        for (int32_t round = 0; round < Rounds; ++round)
            PlayRound(0);
        ASSERT_EQ(machine.spinState, M::Pause);
    }
    void PlayToEyes() {
        PlayToPause();
        SeedForNextDraw([](uint32_t draw) { return (draw & 1) == 0; });
        StepUntil([&] { return machine.spinState == M::PickEye; });
    }

    TestVazodAvedo machine{nullptr, 0};
};

TEST_F(VazodAvedoTikiBonus, PrizesAreDrawnBoxByBoxThenShuffledWithTheirPatterns) {
    for (const int32_t run : {3, 4, 5}) {
        SCOPED_TRACE(run);
        const uint32_t seed = 900 + static_cast<uint32_t>(run);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        Start(run);
        const int32_t(&base)[4] = BaseCredits[run - 3];
        int32_t kind[5][4], value[5][4], pattern[5][4];
        for (int32_t r = 0; r < 5; ++r) {
            for (int32_t box = 0; box < 4; ++box) {
                pattern[r][box] = box;
                const bool multiplier = r > 0 && twin.NextUInt32() % 3 == 0;
                kind[r][box] = multiplier ? 1 : 0;
                value[r][box] = multiplier ? Multipliers[box]
                                           : (base[box] + static_cast<int32_t>(twin.NextUInt32() & 1)) * 2;
            }
        }
        for (int32_t r = 0; r < 5; ++r) {
            for (int swap = 0; swap < 100; ++swap) {
                const uint32_t x = twin.NextUInt32() & 3, y = twin.NextUInt32() & 3;
                std::swap(kind[r][x], kind[r][y]);
                std::swap(value[r][x], value[r][y]);
                std::swap(pattern[r][x], pattern[r][y]);
            }
        }
        for (int32_t r = 0; r < 5; ++r) {
            for (int32_t box = 0; box < 4; ++box) {
                EXPECT_EQ(machine.boxKind[r][box], kind[r][box]);
                EXPECT_EQ(machine.boxValue[r][box], value[r][box]);
                EXPECT_EQ(machine.boxPattern[r][box], pattern[r][box]);
            }
        }
    }

    // Over many games: the first round gives credits only, and the pattern a box plays tells where its
    // prize was made (a x10 always carries pattern set 3).
    for (uint32_t seed = 1; seed < 60; ++seed) {
        SeedRandom(seed);
        Start(4);
        for (int32_t r = 0; r < 5; ++r) {
            for (int32_t box = 0; box < 4; ++box) {
                const int32_t made = machine.boxPattern[r][box];
                if (r == 0) {
                    EXPECT_EQ(machine.boxKind[r][box], 0);
                }
                if (machine.boxKind[r][box] == 1) {
                    EXPECT_EQ(machine.boxValue[r][box], Multipliers[made]);
                } else {
                    const int32_t lineBets = machine.boxValue[r][box] / 2;
                    EXPECT_TRUE(lineBets == BaseCredits[1][made] || lineBets == BaseCredits[1][made] + 1);
                }
            }
        }
    }
}

TEST_F(VazodAvedoTikiBonus, ClicksPickOnlyOnceTheBoxesAreReady) {
    Start();
    Click(BoxCentre(0, 1));
    Step(288);
    Click(BoxCentre(0, 1));
    EXPECT_EQ(machine.spinState, M::PickBox);
    EXPECT_EQ(machine.drumPattern[BassDrum], -1);
    Step(16);
    Click({5, 5}); // no box
    EXPECT_EQ(machine.spinState, M::PickBox);
    Click(BoxCentre(0, 1));
    EXPECT_EQ(machine.spinState, M::BoxPicked);
    const int32_t picked = machine.boxPattern[0][1];
    EXPECT_EQ(machine.drumPattern[BassDrum], picked);

    // Between the rounds clicks pick nothing, and the next round waits its 300 ms again.
    for (const int32_t state : {M::BoxPicked, M::ValueShown, M::ValueFades}) {
        StepUntil([&] { return machine.spinState == state; });
        Click(BoxCentre(0, 2));
        EXPECT_EQ(machine.pickedBox, 1);
        EXPECT_EQ(machine.drumPattern[BassDrum], picked);
    }
    StepUntil([&] { return machine.round == 1; });
    Click(BoxCentre(1, 0));
    EXPECT_EQ(machine.spinState, M::PickBox);
    EXPECT_EQ(machine.drumPattern[TenorDrum], -1);
}

TEST_F(VazodAvedoTikiBonus, StatesFollowTheirTimings) {
    Start();
    Arrange(0, {0, 0, 0, 0}, {10, 20, 30, 40});
    Step(304);
    Click(BoxCentre(0, 3));
    const uint32_t picked = timeGetTime();
    StepUntil([&] { return machine.spinState == M::ValueShown; });
    EXPECT_GT(timeGetTime() - picked, 500u);
    EXPECT_LE(timeGetTime() - picked, 516u);
    EXPECT_EQ(machine.topDrum, 0);
    EXPECT_EQ(machine.bonusAward, 0);
    const uint32_t shown = timeGetTime();
    StepUntil([&] { return machine.spinState == M::ValueFades; });
    EXPECT_GE(timeGetTime() - shown, 2000u);
    EXPECT_EQ(machine.bonusAward, 40);
    const uint32_t fading = timeGetTime();
    StepUntil([&] { return machine.spinState == M::PickBox; });
    EXPECT_GE(timeGetTime() - fading, 800u);
    EXPECT_EQ(machine.round, 1);
    EXPECT_EQ(machine.hoveredBox, -1);
    EXPECT_EQ(machine.boxesReady, 0);

    // After the fifth round the pause lasts 3000 ms; a click cuts it short.
    for (int32_t round = 1; round < Rounds; ++round)
        PlayRound(2);
    ASSERT_EQ(machine.spinState, M::Pause);
    EXPECT_EQ(machine.topDrum, 5);
    Step(1000);
    EXPECT_EQ(machine.spinState, M::Pause);
    Click({400, 300});
    Step(16);
    EXPECT_NE(machine.spinState, M::Pause);
}

// A click picks the box it lands on, even when no update saw the mouse there or the last one saw it
// over another box: the award, the drum pattern and the drawing all follow the clicked box.
TEST_F(VazodAvedoTikiBonus, TheClickedBoxIsPaidWhateverTheHoverSaw) {
    Start();
    Arrange(0, {0, 0, 0, 0}, {10, 20, 30, 40});
    Arrange(1, {0, 0, 0, 0}, {100, 200, 300, 400});
    Step(320);
    ASSERT_EQ(machine.hoveredBox, -1);
    Click(BoxCentre(0, 2));
    EXPECT_EQ(machine.pickedBox, 2);
    EXPECT_EQ(machine.drumPattern[BassDrum], 2);
    StepUntil([&] { return machine.round == 1; });
    EXPECT_EQ(machine.bonusAward, 30);

    MoveMouse(BoxCentre(1, 0));
    Step(320);
    ASSERT_EQ(machine.hoveredBox, 0);
    Click(BoxCentre(1, 3));
    EXPECT_EQ(machine.pickedBox, 3);
    EXPECT_EQ(machine.drumPattern[TenorDrum], 3);
    // The board shows the clicked box highlighted, not the hovered one.
    for (uint8_t box = 0; box < 4; ++box)
        machine.selectionBoxPickedPictures[box] = SolidPicture(160, 150, 40 * (box + 1), 0, 0);
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(BoardPositions[1].x + 5, BoardPositions[1].y + 5), Colour(160, 0, 0));
    StepUntil([&] { return machine.round == 2; });
    EXPECT_EQ(machine.bonusAward, 430);
}

TEST_F(VazodAvedoTikiBonus, HoverPlaysTheBoxSoundOnceWhenItChanges) {
    Start();
    Step(320);
    MoveMouse(BoxCentre(0, 1));
    Step(16);
    EXPECT_EQ(machine.hoveredBox, 1);
    EXPECT_TRUE(machine.hoverSamples[1]->IsPlaying());
    machine.hoverSamples[1]->Stop();
    Step(16);
    EXPECT_FALSE(machine.hoverSamples[1]->IsPlaying());
    MoveMouse({5, 5});
    Step(16);
    EXPECT_EQ(machine.hoveredBox, -1);
}

TEST_F(VazodAvedoTikiBonus, MultiplierScalesTheCreditsSoFar) {
    Start();
    Arrange(0, {0, 0, 0, 0}, {18, 18, 18, 18}); // 9 x line bet
    Arrange(1, {1, 1, 1, 1}, {10, 10, 10, 10});
    PlayRound(1);
    PlayRound(2);
    EXPECT_EQ(machine.bonusAward, 90 * machine.betPerLine);
}

// Leaving mid-bonus pays the award as the player sees it: a box's prize counts from the moment its value
// shows, and a multiplier box scales the credits so far rather than adding to them.
TEST_F(VazodAvedoTikiBonus, LeavingPaysTheShownBoxWithItsMultiplierApplied) {
    Start();
    Arrange(0, {0, 0, 0, 0}, {18, 18, 18, 18}); // 9 x line bet
    Arrange(1, {1, 1, 1, 1}, {10, 10, 10, 10});
    const int64_t credits = 9 * machine.betPerLine;
    StepUntil([&] { return machine.boxesReady != 0; });
    Click(BoxCentre(0, 1));
    EXPECT_EQ(PendingWinOwed(machine), 0);
    StepUntil([&] { return machine.spinState == M::ValueShown; });
    EXPECT_EQ(PendingWinOwed(machine), credits);
    StepUntil([&] { return machine.round == 1; });
    EXPECT_EQ(PendingWinOwed(machine), credits);

    StepUntil([&] { return machine.boxesReady != 0; });
    Click(BoxCentre(1, 2));
    EXPECT_EQ(PendingWinOwed(machine), credits);
    StepUntil([&] { return machine.spinState == M::ValueShown; });
    EXPECT_EQ(PendingWinOwed(machine), 10 * credits);
    StepUntil([&] { return machine.spinState == M::ValueFades; });
    EXPECT_EQ(PendingWinOwed(machine), 10 * credits);
}

TEST_F(VazodAvedoTikiBonus, EyesTakeClicksOnlyOnceFadedIn) {
    Start(5);
    PlayToEyes();
    EXPECT_EQ(machine.eyeStageReached, 1);
    EXPECT_EQ(machine.topDrum, -1);
    EXPECT_TRUE(machine.tikiVoiceSample->IsPlaying());
    const uint32_t shown = machine.phaseTime;
    const Point green{EyePositions[0].x + 20, EyePositions[0].y + 14};
    Step(1000);
    Click(green);
    EXPECT_EQ(machine.spinState, M::PickEye);
    EXPECT_FALSE(machine.tikiVoiceSample->IsPlaying());
    StepUntil([&] { return timeGetTime() - shown >= 1275; });

    const uint32_t seed = 4242;
    SeedRandom(seed);
    RandomGenerator twin;
    twin.Seed(seed);
    Click({EyePositions[1].x + 44, EyePositions[1].y + 27}); // the red eye's far corner
    EXPECT_EQ(machine.spinState, M::EyeShatters);
    EXPECT_EQ(machine.chosenEye, 1);
    EXPECT_EQ(machine.eyeCredits, static_cast<int32_t>(twin.NextUInt32() % 201 + 650) * 2);
    EXPECT_EQ(machine.guaranteedBonus, twin.NextUInt32() % 100 < 50 ? 1 : 0);
}

TEST_F(VazodAvedoTikiBonus, EyeCreditsAreAddedUnlessTheEyeGaveTheGuaranteedBonus) {
    for (const bool guaranteed : {false, true}) {
        SCOPED_TRACE(guaranteed);
        Start(3);
        Arrange(0, {0, 0, 0, 0}, {10, 10, 10, 10});
        for (int32_t round = 1; round < Rounds; ++round)
            Arrange(round, {0, 0, 0, 0}, {2, 2, 2, 2});
        PlayToEyes();
        Step(1300);
        // The credits draw, then the guaranteed-bonus draw.
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.Seed(seed);
            twin.NextUInt32();
            if ((twin.NextUInt32() % 100 < 50) == guaranteed) {
                SeedRandom(seed);
                break;
            }
        }
        Click({EyePositions[0].x, EyePositions[0].y});
        ASSERT_EQ(machine.spinState, M::EyeShatters);
        const uint32_t picked = timeGetTime();
        StepUntil([&] { return machine.spinState == M::Result; });
        EXPECT_EQ(machine.shatterFrame, ShatterFrames);
        EXPECT_GE(timeGetTime() - picked, 2750u);
        EXPECT_EQ(machine.bonusAward, guaranteed ? 18 : 18 + machine.eyeCredits);
        Click({400, 300});
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.guaranteedBonus, guaranteed ? 1 : 0);
    }
}

TEST_F(VazodAvedoTikiBonus, ResultClickPaysTheKeptLineAndRecordsTheRound) {
    machine.denomination = 25;
    Start(4);
    machine.lineSymbol[0] = 0;
    machine.lineSymbol[6] = M::Bonus; // the line the trigger rule kept
    Arrange(0, {0, 0, 0, 0}, {50, 50, 50, 50});
    for (int32_t round = 1; round < Rounds; ++round)
        Arrange(round, {0, 0, 0, 0}, {10, 10, 10, 10});
    PlayToPause();
    SeedForNextDraw([](uint32_t draw) { return (draw & 1) == 1; });
    StepUntil([&] { return machine.spinState == M::Result; });
    EXPECT_EQ(machine.eyeStageReached, 0);
    machine.spinWin = 7; // a line win of the same spin
    machine.lastWin = 7;
    // At once, while the result is still fading in, and wherever the click lands.
    Click({3, 597});
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[6], 90);
    EXPECT_EQ(machine.spinWin, 97);
    EXPECT_EQ(machine.lastWin, 97);
    EXPECT_EQ(machine.bonusTriggered, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int bonus = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[bonus], 1u);
    EXPECT_EQ(block.Get64(bonus + FeatureGroupWord::Largest), 90 * 25);
    EXPECT_EQ(block.Get64(bonus + FeatureGroupWord::Total), 90 * 25);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 0u);
}

TEST_F(VazodAvedoTikiBonus, GuaranteedBonusShowsOnTheNextSpinAndIsCounted) {
    machine.denomination = 10;
    Start(3);
    PlayToEyes();
    Step(1300);
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator twin;
        twin.Seed(seed);
        twin.NextUInt32();
        if (twin.NextUInt32() % 100 < 50) {
            SeedRandom(seed);
            break;
        }
    }
    Click({EyePositions[1].x + 10, EyePositions[1].y + 10});
    StepUntil([&] { return machine.spinState == M::Result; });
    const int32_t award = machine.bonusAward;
    Click({400, 300});
    EXPECT_EQ(machine.lineWins[0], award);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 1u);
    ASSERT_EQ(machine.guaranteedBonus, 1);

    machine.VazodAvedoSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.guaranteedBonus, 0);
    int32_t stops[ReelCount];
    std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops);
    machine.ShowStops(stops);
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_GE(machine.featureTriggerCount, 3);
}

TEST_F(VazodAvedoTikiBonus, StatisticsRowsOfTheBonusAndTheGuaranteedRounds) {
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(1);
    block.words[18] = 4;
    block.Set64(20, 150000);
    block.Set64(22, 300000);
    block.words[24] = 3;
    machine.balanceMode = 1;
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "4"},
        {"Average Bonus Win:", "$750"},
        {"Largest Bonus Win:", "$1,500"},
        {"Total Bonus Winnings:", "$3 K"},
        {"Number of Guaranteed Bonus Rounds:", "3"},
    };
    ASSERT_EQ(list.RowCount(), 28);
    for (int row = 22; row < 28; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

} // namespace
