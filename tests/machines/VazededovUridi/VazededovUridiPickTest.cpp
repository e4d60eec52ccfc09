// The stocking and gift pick of "Vazededov Uridi" on the manual clock and a seeded generator: how the
// board is drawn, the picks a trigger gives, the reveal and the multiplier's flight with their timings,
// the award and what leaving pays on the way, the clicks that do nothing, and picking with a whole, a
// missing and a short colour map.
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Display.h"
#include "tests/machines/VazededovUridi/VazededovUridiFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VazededovUridiSlotGameClass;
using VazededovUridi::PickPosition;
namespace V = VazededovUridi;

// The bonus rounds' group of the statistics block.
constexpr int Group = StatisticsWord::FeatureGroupA;

// What the test lays out at a position: a prize in credits, a multiplier step, or cinders.
struct Hidden {
    int32_t prize = 0;
    int32_t step = 0;
    bool cinders = false;
};
Hidden Prize(int32_t credits) {
    return Hidden{credits, 0, false};
}
Hidden Multiplier(int32_t step) {
    return Hidden{0, step, false};
}

class VazededovUridiPick : public VazededovUridiTest {
  protected:
    void SetUp() override {
        VazededovUridiTest::SetUp();
        for (const char* name :
             {"Bonus/CGBonusMusic.mp3", "Bonus/CGPrizeSelect.mp3", "Bonus/CGBonusPrize1.mp3",
              "Bonus/CGBonusPrize2.mp3", "Bonus/CGBonusPrize3.mp3", "Bonus/CGBonusPrize4.mp3",
              "Bonus/CGBonusPrize5.mp3", "Bonus/CGMultiplier.mp3", "Bonus/CGAddMultiplier.mp3"})
            WriteMachineSoundFile(name, 2.0);
        machine.LoadSounds();
        machine.SetBet(9, 1); // total bet 9
    }
    void TearDown() override {
        machine.UnloadSounds();
        VazededovUridiTest::TearDown();
    }

    // The colour map as the machine loads it in its last load step.
    void LoadMap(int rows = 600) {
        WriteColorMap(rows);
        machine.colorMap.Load(V::ColorMapFile);
    }

    // The bonus as the engine starts it after a run of `run` reels, then the board laid out by the test
    // from position 0 on (the rest small prizes), the intro clicked away.
    void StartWith(int32_t run, std::initializer_list<Hidden> hidden) {
        machine.bonusGameRunning = 1;
        machine.bonusTriggered = 1;
        machine.featureTriggerCount = run;
        machine.spinState = V::StatePick;
        machine.StartBonusGame();
        int32_t i = 0;
        for (PickPosition& position : machine.board) {
            const Hidden h =
                i < static_cast<int32_t>(hidden.size()) ? hidden.begin()[i] : Prize(machine.totalBet);
            position = PickPosition{};
            position.item = h.cinders ? V::CindersPicture : (i == V::CindersPicture ? 13 : i);
            position.prize = h.cinders ? machine.totalBet : h.prize;
            position.multiplierStep = h.step;
            position.prizeSound = V::GiftPrizeSounds[position.item];
            ++i;
        }
        machine.HandleBonusGameClick(0, 0); // the intro
        ASSERT_EQ(machine.spinState, V::StatePick);
    }
    void Click(int32_t position) {
        const Point at = Spot(position);
        machine.HandleMouseDown(at.x, at.y, nullptr, nullptr);
    }
    // Frames of `step` ms over the time given, the machine updated and drawn each frame.
    void Step(uint32_t ms, uint32_t step = 16) {
        while (ms > 0) {
            const uint32_t frame = std::min(ms, step);
            Frame(frame);
            machine.Draw(0);
            ms -= frame;
        }
    }
    // Frames until the pick waits for a click again (or shows the award).
    void RevealAll() {
        for (int i = 0; i < 1000 && machine.spinState != V::StatePick && machine.spinState != V::StateAward;
             ++i)
            Step(16);
        ASSERT_TRUE(machine.spinState == V::StatePick || machine.spinState == V::StateAward);
    }

    TestVazededovUridi machine{nullptr, 0};
};

TEST_F(VazededovUridiPick, BoardIsDrawnInTheOrderOfTheRulesAndShuffled) {
    machine.featureTriggerCount = 3;
    for (uint32_t seed : {1u, 42u, 4711u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        PickPosition expected[V::PositionCount];
        for (int i = 0; i < 3; ++i)
            expected[i].item = 5;
        for (int i = 3; i < 10; ++i) {
            int32_t picture = 0;
            bool taken = true;
            while (taken) {
                picture = static_cast<int32_t>(twin.NextUInt32() % 14);
                taken = picture == 5;
                for (int j = 3; j < i; ++j)
                    taken = taken || expected[j].item == picture;
            }
            expected[i].item = picture;
        }
        for (int i = 0; i < 10; ++i)
            expected[i].prize = i < 3 ? 9 : static_cast<int32_t>(twin.NextUInt32() % 10 + 1) * 9;
        const int32_t steps[10] = {0, 0, 0, 1, 1, 2, 0, 0, 0, 0};
        for (int i = 0; i < 10; ++i)
            expected[i].multiplierStep = steps[i];
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t a = twin.NextUInt32() % 10;
            const uint32_t b = twin.NextUInt32() % 10;
            std::swap(expected[a], expected[b]);
        }
        const uint32_t lightsWait = 3000 + 500 * (twin.NextUInt32() % 6);
        int32_t flames[6];
        for (int32_t& frame : flames)
            frame = static_cast<int32_t>(twin.NextUInt32() & 15);

        machine.StartBonusGame();
        EXPECT_EQ(machine.spinState, V::StateIntro);
        EXPECT_EQ(machine.picksLeft, 4);
        EXPECT_EQ(machine.prizeMultiplier, 1);
        EXPECT_EQ(machine.prizeTotal, 0);
        EXPECT_EQ(machine.pickedPosition, -1);
        std::set<int32_t> gifts;
        int cinders = 0;
        int steps112[3] = {};
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const PickPosition& got = machine.board[i];
            EXPECT_EQ(got.item, expected[i].item);
            EXPECT_EQ(got.prize, expected[i].prize);
            EXPECT_EQ(got.multiplierStep, expected[i].multiplierStep);
            EXPECT_EQ(got.prizeSound, V::GiftPrizeSounds[got.item]);
            EXPECT_EQ(got.opened, 0);
            if (got.item == 5) {
                ++cinders;
                EXPECT_EQ(got.prize, 9);
                EXPECT_EQ(got.multiplierStep, 0);
            } else {
                gifts.insert(got.item);
            }
            ++steps112[got.multiplierStep];
        }
        // Three cinders, seven different gifts, two +1 and one +2.
        EXPECT_EQ(cinders, 3);
        EXPECT_EQ(gifts.size(), 7u);
        EXPECT_EQ(steps112[1], 2);
        EXPECT_EQ(steps112[2], 1);
        EXPECT_EQ(machine.treeLightsInterval, lightsWait);
        EXPECT_EQ(machine.treeLightsLit, 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(machine.candles[i].frame, flames[i]);
        // The generator is where the twin is: nothing more was drawn.
        EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
    }
}

TEST_F(VazededovUridiPick, PicksAreOneMoreThanTheReelsThatTriggered) {
    for (const auto& [run, picks] : {std::pair{3, 4}, std::pair{4, 5}, std::pair{5, 6}}) {
        machine.featureTriggerCount = run;
        machine.StartBonusGame();
        EXPECT_EQ(machine.picksLeft, picks) << run;
    }
}

TEST_F(VazededovUridiPick, TheSeventyTwoCreditExample) {
    LoadMap();
    machine.denomination = 25;
    machine.creditMeter = 100;
    // Total bet 9: a 5 x prize, the +2, a cinder, a 2 x prize.
    StartWith(3, {Prize(45), Multiplier(2), Hidden{0, 0, true}, Prize(18)});
    Click(0);
    RevealAll();
    EXPECT_EQ(machine.prizeTotal, 45);
    Click(1);
    ASSERT_EQ(machine.spinState, V::StateReveal);
    RevealAll(); // the reveal, then the flight
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.prizeMultiplier, 3);
    Click(2);
    RevealAll();
    EXPECT_EQ(machine.prizeTotal, 54);
    EXPECT_EQ(machine.prizeMultiplier, 1);
    Click(3);
    RevealAll();
    ASSERT_EQ(machine.spinState, V::StateAward);
    EXPECT_EQ(machine.picksLeft, 0);
    EXPECT_EQ(machine.prizeTotal, 72);
    EXPECT_EQ(machine.bonusAward, 72);

    // The click on the award pays it into the bonus line and ends the bonus.
    machine.spinWin = 5;
    machine.lastWin = 5;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 72);
    EXPECT_EQ(machine.spinWin, 77);
    EXPECT_EQ(machine.lastWin, 77);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_TRUE(machine.bonusMusic->IsFadingOut());
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), 72 * 25);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), 72 * 25);
}

TEST_F(VazededovUridiPick, RevealTimingSoundsAndTheMultipliersFlight) {
    LoadMap();
    StartWith(3, {Prize(27), Multiplier(1)});
    Click(0);
    EXPECT_TRUE(machine.prizeSelectSample->IsPlaying());
    EXPECT_EQ(machine.picksLeft, 3);
    EXPECT_EQ(machine.pickedPosition, 0);
    // One step each time more than 67 ms have passed: 68 ms a step on a 1-ms clock.
    Step(68 * 37, 1);
    EXPECT_EQ(machine.revealStep, 37);
    EXPECT_EQ(machine.board[0].opened, 0);
    Step(68, 1);
    EXPECT_EQ(machine.revealStep, 38);
    EXPECT_EQ(machine.board[0].opened, 1);
    // Item 0 (the robot) plays prize sound 4, the fifth file.
    EXPECT_TRUE(machine.prizeSamples[4]->IsPlaying());
    const uint32_t shown = machine.leverStepTime;
    Step(68 * 27, 1);
    EXPECT_EQ(machine.leverStepTime, shown); // the fade's clock stands from step 38 on
    EXPECT_EQ(machine.revealStep, 65);
    EXPECT_EQ(machine.spinState, V::StateReveal);
    EXPECT_EQ(machine.prizeTotal, 0);
    Step(68, 1);
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.prizeTotal, 27);
    EXPECT_EQ(machine.pickedPosition, -1);

    // The multiplier: after its reveal the icon flies from R + (100, 118) to the meter in 750 ms and
    // counts 1251 ms after it set off.
    Click(1);
    Step(68 * 66, 1);
    ASSERT_EQ(machine.spinState, V::StateMultiplierFlight);
    EXPECT_TRUE(machine.multiplierSample->IsPlaying());
    EXPECT_TRUE(machine.addMultiplierSample->IsPlaying());
    const Point reveal = V::BoardPositions[1].reveal;
    EXPECT_EQ(machine.iconStartX, reveal.x + 100.0f);
    EXPECT_EQ(machine.iconStartY, reveal.y + 118.0f);
    Step(375, 1);
    EXPECT_NEAR(machine.iconX, (reveal.x + 100 + 725) / 2.0f, 1.0f);
    EXPECT_NEAR(machine.iconY, (reveal.y + 118 + 488) / 2.0f, 1.0f);
    Step(375, 1);
    EXPECT_EQ(machine.iconX, 725.0f);
    EXPECT_EQ(machine.iconY, 488.0f);
    Step(500, 1);
    EXPECT_EQ(machine.spinState, V::StateMultiplierFlight);
    EXPECT_EQ(machine.prizeMultiplier, 1);
    Step(1, 1);
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.prizeMultiplier, 2);
}

TEST_F(VazededovUridiPick, AnIconStartingBelowTheMeterJumpsToItsHeight) {
    LoadMap();
    // Gift 5 reveals at (344, 390): its icon starts at y 508, below 488.
    StartWith(3, {Prize(9), Prize(9), Prize(9), Prize(9), Prize(9), Prize(9), Prize(9), Prize(9), Prize(9),
                  Multiplier(1)});
    Click(9);
    Step(68 * 66 + 16, 1);
    ASSERT_EQ(machine.spinState, V::StateMultiplierFlight);
    EXPECT_EQ(machine.iconY, 488.0f);
    EXPECT_LT(machine.iconX, 725.0f);
}

TEST_F(VazededovUridiPick, APlusTwoPickedLastStillFliesAndCounts) {
    LoadMap();
    StartWith(3, {Prize(10), Prize(20), Multiplier(1), Multiplier(2)});
    for (int32_t position : {0, 1, 2}) {
        Click(position);
        Step(16 * 300);
        RevealAll();
    }
    ASSERT_EQ(machine.prizeMultiplier, 2);
    Click(3);
    EXPECT_EQ(machine.picksLeft, 0);
    Step(68 * 66, 1);
    EXPECT_EQ(machine.spinState, V::StateMultiplierFlight);
    EXPECT_EQ(machine.bonusAward, 0);
    Step(1300);
    ASSERT_EQ(machine.spinState, V::StateAward);
    EXPECT_EQ(machine.prizeMultiplier, 4);
    EXPECT_EQ(machine.bonusAward, 120);
}

TEST_F(VazededovUridiPick, ACinderResetsTheMultiplierButKeepsTheTotal) {
    LoadMap();
    StartWith(4, {Multiplier(2), Prize(30), Hidden{0, 0, true}, Prize(40), Multiplier(1)});
    // Leaving pays the total so far; the multiplier only once no cinder is left to take it back.
    const int64_t owedAfter[5] = {0, 30, 39, 79, 158};
    for (int32_t position : {0, 1, 2, 3, 4}) {
        Click(position);
        Step(16 * 300);
        RevealAll();
        EXPECT_EQ(PendingWinOwed(machine), owedAfter[position]) << "after pick " << position + 1;
    }
    // 30 + 9 + 40 with the multiplier reset by the cinder, then raised by the last +1.
    ASSERT_EQ(machine.spinState, V::StateAward);
    EXPECT_EQ(machine.prizeTotal, 79);
    EXPECT_EQ(machine.prizeMultiplier, 2);
    EXPECT_EQ(machine.bonusAward, 158);
}

TEST_F(VazededovUridiPick, ClicksThatDoNothing) {
    LoadMap();
    StartWith(3, {Prize(10), Prize(20)});
    // Outside every position the map reads red 200.
    machine.HandleBonusGameClick(790, 590);
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.picksLeft, 4);
    Click(0);
    // During the reveal (state 12) nothing is picked.
    Click(1);
    EXPECT_EQ(machine.pickedPosition, 0);
    EXPECT_EQ(machine.picksLeft, 3);
    RevealAll();
    // An opened position is not picked again.
    Click(0);
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.picksLeft, 3);
    // During the flight (state 13) nothing is picked either.
    machine.board[1].multiplierStep = 1;
    Click(1);
    Step(68 * 66, 1);
    ASSERT_EQ(machine.spinState, V::StateMultiplierFlight);
    Click(2);
    EXPECT_EQ(machine.spinState, V::StateMultiplierFlight);
    EXPECT_EQ(machine.board[2].opened, 0);
    EXPECT_EQ(machine.picksLeft, 2);
    // Nor while the bonus waits to start.
    machine.spinState = SpinState::FeaturePending;
    Click(2);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
}

TEST_F(VazededovUridiPick, RedAboveNineNamesNoPosition) {
    // A map whose red under the whole screen is 10.
    std::vector<uint8_t> bytes(54 + 800 * 600 * 3, 10);
    root.WriteFile("Gfx/SlotGames/VazededovUridi/Bonus/ChristmasColorMap.bmp", bytes);
    machine.colorMap.Load(V::ColorMapFile);
    StartWith(3, {});
    for (int32_t position = 0; position < V::PositionCount; ++position) {
        EXPECT_EQ(machine.PositionAt(Spot(position).x, Spot(position).y), -1);
        Click(position);
    }
    EXPECT_EQ(machine.spinState, V::StatePick);
    EXPECT_EQ(machine.picksLeft, 4);
}

// Without a whole colour map every point read red 0, the first stocking: after it every click hit an
// opened position and the pick could never end. The mouse-over pictures' rectangles stand in, and
// boxes of a stocking's and a gift's size where those pictures are missing too.
TEST_F(VazededovUridiPick, MissingOrShortMapStillLetsEveryPickBeMade) {
    struct Case {
        const char* name;
        int rows;      // of the map file; 0 for no file
        bool pictures; // mouse-over pictures of 50 x 90 (stockings) and 80 x 70 (gifts)
        Point stocking;
    };
    for (const Case& c : {Case{"no map", 0, true, {50, 90}}, Case{"a short map", 599, true, {50, 90}},
                          Case{"no map, no pictures", 0, false, {60, 100}}}) {
        SCOPED_TRACE(c.name);
        if (c.rows > 0) {
            LoadMap(c.rows);
            ASSERT_TRUE(machine.colorMap.HasImage());
        } else {
            machine.colorMap.Load("..\\Gfx\\SlotGames\\VazededovUridi\\Bonus\\Nowhere.bmp");
            ASSERT_FALSE(machine.colorMap.HasImage());
        }
        for (int32_t position = 0; position < V::PositionCount; ++position) {
            const bool stocking = position < V::StockingCount;
            if (c.pictures)
                machine.hoverPictures[position] =
                    SolidPicture(stocking ? 50 : 80, stocking ? 90 : 70, 255, 255, 255);
            else
                machine.hoverPictures[position].reset(new ZandorSurface);
        }
        // The rectangles hold their top-left pixel and end before their width and height.
        const Point first = V::BoardPositions[0].hover;
        EXPECT_EQ(machine.PositionAt(first.x, first.y), 0);
        EXPECT_EQ(machine.PositionAt(first.x - 1, first.y), -1);
        EXPECT_EQ(machine.PositionAt(first.x + c.stocking.x - 1, first.y + c.stocking.y - 1), 0);
        EXPECT_EQ(machine.PositionAt(first.x + c.stocking.x, first.y), -1);
        EXPECT_EQ(machine.PositionAt(first.x, first.y + c.stocking.y), -1);
        EXPECT_EQ(machine.PositionAt(790, 590), -1);

        StartWith(5, {});
        for (int32_t position : {9, 0, 5, 3, 7, 1}) {
            Click(position);
            ASSERT_EQ(machine.pickedPosition, position);
            RevealAll();
        }
        EXPECT_EQ(machine.spinState, V::StateAward);
        EXPECT_EQ(machine.picksLeft, 0);
        EXPECT_EQ(machine.prizeTotal, 6 * 9);
    }
}

TEST_F(VazededovUridiPick, OnlyThePositionUnderTheMouseLightsUp) {
    // Hover pictures of two colours: each position's own lights only where the pointer is.
    auto lit = [&](int32_t position) {
        const Point at = V::BoardPositions[position].hover;
        return platform.PixelAt(at.x + 1, at.y + 1) != platform.PixelAt(799, 599);
    };
    for (const bool wholeMap : {true, false}) {
        SCOPED_TRACE(wholeMap);
        if (wholeMap)
            LoadMap();
        else
            machine.colorMap.Load("..\\Gfx\\SlotGames\\VazededovUridi\\Bonus\\Nowhere.bmp");
        for (int32_t position = 0; position < V::PositionCount; ++position) {
            const Point size = AreaSize(position);
            machine.hoverPictures[position] = SolidPicture(size.x, size.y, 255, 255, 255);
        }
        StartWith(3, {});
        for (const int32_t under : {0, 6, -1}) {
            const Point at = under >= 0 ? Spot(under) : Point{790, 590};
            ScriptedInput::Move(at.x, at.y);
            ScriptedInput::PumpAll();
            ASSERT_EQ(GetMousePosition().x, at.x);
            std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
            machine.DrawBonusGame();
            for (int32_t position = 0; position < V::PositionCount; ++position)
                EXPECT_EQ(lit(position), position == under) << under << " " << position;
        }
        // An opened position does not light.
        machine.board[6].opened = 1;
        ScriptedInput::Move(Spot(6).x, Spot(6).y);
        ScriptedInput::PumpAll();
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.DrawBonusGame();
        EXPECT_FALSE(lit(6));
    }
}

TEST_F(VazededovUridiPick, TreeLightsWaitThenBlink) {
    SeedRandom(3);
    machine.StartBonusGame();
    const uint32_t wait = machine.treeLightsInterval;
    EXPECT_GE(wait, 3000u);
    EXPECT_LE(wait, 5500u);
    EXPECT_EQ(wait % 500, 0u);
    Frame(wait);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.treeLightsLit, 1);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.treeLightsBlinking, 1);
    EXPECT_GE(machine.blinksToDo, 1);
    EXPECT_LE(machine.blinksToDo, 4);
    // The lights toggle once per interval until more blinks are done than asked, then wait again lit.
    int toggles = 0;
    uint8_t lit = machine.treeLightsLit;
    for (int ms = 0; ms < 3000 && machine.treeLightsBlinking; ++ms) {
        Frame(1);
        machine.UpdateBonusGame();
        if (machine.treeLightsBlinking && machine.treeLightsLit != lit) {
            ++toggles;
            lit = machine.treeLightsLit;
        }
    }
    EXPECT_EQ(machine.treeLightsBlinking, 0);
    EXPECT_EQ(machine.treeLightsLit, 1);
    EXPECT_EQ(toggles, machine.blinksDone);
    EXPECT_EQ(machine.blinksDone, machine.blinksToDo + 1);
}

TEST_F(VazededovUridiPick, FlamesAndFireStepEverySixtyEightMilliseconds) {
    machine.StartBonusGame();
    for (VazededovUridi::CandleFlame& flame : machine.candles)
        flame.frame = 15;
    machine.fireFrame = 19;
    Frame(67);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.candles[0].frame, 15);
    EXPECT_EQ(machine.fireFrame, 19);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.candles[0].frame, 0);
    EXPECT_EQ(machine.candles[5].frame, 0);
    EXPECT_EQ(machine.fireFrame, 20);
    Frame(68);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.fireFrame, 0);
}

TEST_F(VazededovUridiPick, StatisticsPanelShowsTheFourBonusRows) {
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(1);
    block.words[StatisticsWord::FeatureGroupA] = 4;
    block.Set64(Group + FeatureGroupWord::Largest, 150000);
    block.Set64(Group + FeatureGroupWord::Total, 300000);
    machine.balanceMode = 1;
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "4"},
        {"Average Bonus Win:", "$750"},
        {"Largest Bonus Win:", "$1,500"},
        {"Total Bonus Winnings:", "$3 K"},
    };
    ASSERT_EQ(list.RowCount(), 27);
    for (int row = 22; row < 27; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

} // namespace
