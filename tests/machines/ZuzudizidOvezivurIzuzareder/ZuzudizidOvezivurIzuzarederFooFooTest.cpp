// Foo Foo on the manual clock: its random draws in their order, the pick screens and their rules, the
// pour amounts for every meter level, whole assemblies with and without the second fruit, the payment
// into the Foo Foo line, and the values drawn on the pick screens.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = ZuzudizidOvezivurIzuzarederSlotGameClass;
namespace Z = ZuzudizidOvezivurIzuzareder;

class ZuzudizidFooFoo : public ZuzudizidTest {
  protected:
    // The bonus as the engine hands it over after three Bonus2 from reel 1 on line 4.
    void Start(TestZuzudizid& machine, int32_t betPerLine = 1) {
        machine.SetBet(20, betPerLine);
        machine.lineSymbol[3] = M::Bonus2;
        machine.lineRunLength[3] = 3;
        machine.bonusTriggered = 1;
        machine.bonusKind = M::FooFoo;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Frames of 16 ms until the state changes or the time runs out.
    void RunUntilStateChanges(TestZuzudizid& machine, uint32_t limitMs = 120000) {
        const int32_t state = machine.spinState;
        for (uint32_t ms = 0; ms < limitMs && machine.spinState == state; ms += 16) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }
    static Point BottleCentre(int32_t bottle) {
        const HitRect& area = Z::BottleHitAreas[bottle];
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // Without pictures an item's click area is a 100-pixel square at its position.
    static Point Inside(Point position) { return {position.x + 50, position.y + 50}; }
    void Click(TestZuzudizid& machine, Point at) { machine.HandleBonusGameClick(at.x, at.y); }
    // Picks three bottles, the fruits, a decoration and an effect, each screen followed by its pause.
    void PickAll(TestZuzudizid& machine, bool secondFruit) {
        for (int32_t bottle : {0, 1, 2})
            Click(machine, BottleCentre(bottle));
        RunUntilStateChanges(machine);
        const int32_t first =
            secondFruit ? machine.extraPickFruit : (machine.extraPickFruit + 1) % Z::FruitCount;
        Click(machine, Inside(Z::FruitPositions[first]));
        if (secondFruit) Click(machine, Inside(Z::FruitPositions[(first + 1) % Z::FruitCount]));
        RunUntilStateChanges(machine);
        Click(machine, Inside(Z::DecorationPositions[0]));
        RunUntilStateChanges(machine);
        Click(machine, Inside(Z::EffectPositions[3]));
        RunUntilStateChanges(machine);
    }
};

TEST_F(ZuzudizidFooFoo, StartDealsTheValuesInTheirOrder) {
    TestZuzudizid machine(nullptr, 0);
    SeedRandom(31);
    RandomGenerator replay;
    replay.Seed(31);
    Start(machine, 3);
    auto deal = [&](std::vector<int32_t> values, uint32_t n) {
        for (int32_t& value : values)
            value *= 3;
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t i = n == 4 ? replay.NextUInt32() & 3 : replay.NextUInt32() % n;
            const uint32_t j = n == 4 ? replay.NextUInt32() & 3 : replay.NextUInt32() % n;
            std::swap(values[i], values[j]);
        }
        return values;
    };
    EXPECT_EQ(deal({3, 4, 6, 8, 10, 12, 20}, 7),
              std::vector<int32_t>(std::begin(machine.bottleValues), std::end(machine.bottleValues)));
    EXPECT_EQ(deal({4, 6, 8, 11, 15, 25}, 6),
              std::vector<int32_t>(std::begin(machine.fruitValues), std::end(machine.fruitValues)));
    EXPECT_EQ(deal({5, 10, 15, 20, 35}, 5),
              std::vector<int32_t>(std::begin(machine.decorationValues), std::end(machine.decorationValues)));
    EXPECT_EQ(deal({5, 10, 25, 40}, 4),
              std::vector<int32_t>(std::begin(machine.effectValues), std::end(machine.effectValues)));
    EXPECT_EQ(machine.extraPickFruit, static_cast<int32_t>(replay.NextUInt32() % 6));
    EXPECT_EQ(RandomUInt32(), replay.NextUInt32()); // nothing else was drawn
    EXPECT_EQ(machine.spinState, M::PickBottles);
    EXPECT_EQ(machine.bonusWin, 0);
}

// L drawn by the first draw; the total by the second, except for L = 10.
TEST_F(ZuzudizidFooFoo, PourAmountsForEveryLevel) {
    TestZuzudizid machine(nullptr, 0);
    for (int32_t level = 1; level <= 10; ++level) {
        uint32_t seed = 1;
        for (RandomGenerator probe;; ++seed) {
            probe.Seed(seed);
            if (static_cast<int32_t>(probe.NextUInt32() % 10) + 1 == level) break;
        }
        for (int32_t secondFruit : {-1, 2}) {
            SeedRandom(seed);
            RandomGenerator replay;
            replay.Seed(seed);
            replay.NextUInt32();
            machine.secondFruit = secondFruit;
            machine.BuildPourAmounts();
            int32_t total = 720;
            if (level == 1) total = static_cast<int32_t>(replay.NextUInt32() % 45) + 35;
            if (level > 1 && level < 10)
                total = static_cast<int32_t>(replay.NextUInt32() % 80) + 80 * (level - 1);
            EXPECT_EQ(RandomUInt32(), replay.NextUInt32()) << level; // L = 10 draws nothing more
            const int32_t low = level == 1 ? 35 : 80 * (level - 1);
            const int32_t high = level == 1 ? 79 : (level == 10 ? 720 : 80 * level - 1);
            EXPECT_GE(total, low);
            EXPECT_LE(total, high);
            const int32_t parts = secondFruit >= 0 ? 5 : 4;
            ASSERT_EQ(machine.pourAmounts.size(), static_cast<size_t>(parts)) << level;
            for (int32_t part = 0; part < parts; ++part)
                EXPECT_EQ(machine.pourAmounts[part], total / parts + (part == parts - 1 ? total % parts : 0))
                    << level << " part " << part;
        }
    }
}

// Every part of the fill is poured, also with the second fruit: the meter ends at L - 1.
TEST_F(ZuzudizidFooFoo, AssemblyPoursTheWholeFill) {
    for (bool secondFruit : {false, true}) {
        for (uint32_t seed : {3u, 8u, 12u}) {
            TestZuzudizid machine(nullptr, 0);
            Start(machine, 2);
            PickAll(machine, secondFruit);
            ASSERT_EQ(machine.spinState, M::PourBottles);
            RandomGenerator replay;
            replay.Seed(seed);
            SeedRandom(seed);
            // The assembly begins from the draw of this seed.
            machine.BuildPourAmounts();
            int32_t total = 0;
            for (int32_t part : machine.pourAmounts)
                total += part;
            const int32_t level = static_cast<int32_t>(replay.NextUInt32() % 10) + 1;
            std::vector<int32_t> states;
            for (uint32_t ms = 0; ms < 200000 && machine.spinState != M::BonusEnd; ms += 16) {
                Frame(16);
                machine.UpdateBonusGame();
                if (states.empty() || states.back() != machine.spinState) states.push_back(machine.spinState);
            }
            ASSERT_EQ(machine.spinState, M::BonusEnd) << seed;
            EXPECT_EQ(machine.fillLevel, total) << seed;
            EXPECT_EQ(machine.meterLevel, level - 1) << seed << (secondFruit ? " with" : " without");
            EXPECT_EQ(machine.pourIndex, secondFruit ? 5 : 4) << seed;
            EXPECT_EQ(machine.firstFruitPlaced, 1);
            EXPECT_EQ(machine.secondFruitPlaced, secondFruit ? 1 : 0);
            const std::vector<int32_t> road = {M::PourBottles, M::PlaceFruit, M::PlaceDecoration,
                                               M::PlaceEffect, M::BonusEnd};
            EXPECT_EQ(states, road);
        }
    }
}

TEST_F(ZuzudizidFooFoo, PickRules) {
    WriteMachineSoundFile("Bonus/BORMouseOver.mp3");
    TestZuzudizid machine(nullptr, 0);
    machine.LoadSounds();
    Start(machine, 2);
    // Bottles: three different ones; a picked bottle and a fourth pick are refused.
    Click(machine, BottleCentre(4));
    Click(machine, BottleCentre(4));
    EXPECT_EQ(machine.picksInStage, 1);
    ScriptedInput::Move(BottleCentre(4).x, BottleCentre(4).y);
    ScriptedInput::PumpAll();
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredItem, -1); // the picked bottle is skipped
    ScriptedInput::Move(BottleCentre(6).x, BottleCentre(6).y);
    ScriptedInput::PumpAll();
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredItem, 6);
    EXPECT_TRUE(machine.sounds->mouseOver->IsPlaying());
    Click(machine, BottleCentre(6));
    Click(machine, {10, 10}); // outside every bottle
    Click(machine, BottleCentre(0));
    Click(machine, BottleCentre(1));
    EXPECT_EQ(machine.picksInStage, 3);
    EXPECT_EQ(machine.pickedBottles[0], 4);
    EXPECT_EQ(machine.pickedBottles[1], 6);
    EXPECT_EQ(machine.pickedBottles[2], 0);
    const int32_t bottles = machine.bottleValues[4] + machine.bottleValues[6] + machine.bottleValues[0];
    EXPECT_EQ(machine.bonusWin, bottles);
    Frame(2000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickBottles); // 2000 ms are not more than 2000
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickFruit);

    // The extra-pick fruit gives the second pick at once; the second screen refuses the first fruit.
    const int32_t extra = machine.extraPickFruit;
    Click(machine, Inside(Z::FruitPositions[extra]));
    EXPECT_EQ(machine.spinState, M::PickSecondFruit);
    Click(machine, Inside(Z::FruitPositions[extra]));
    EXPECT_EQ(machine.secondFruit, -1);
    const int32_t other = (extra + 3) % Z::FruitCount;
    Click(machine, Inside(Z::FruitPositions[other]));
    EXPECT_EQ(machine.secondFruit, other);
    Click(machine, Inside(Z::FruitPositions[(extra + 4) % Z::FruitCount])); // one pick only
    EXPECT_EQ(machine.bonusWin, bottles + machine.fruitValues[extra] + machine.fruitValues[other]);
    RunUntilStateChanges(machine);
    EXPECT_EQ(machine.spinState, M::PickDecoration);
    Click(machine, Inside(Z::DecorationPositions[4]));
    Click(machine, Inside(Z::DecorationPositions[1]));
    EXPECT_EQ(machine.pickedDecoration, 4);
    RunUntilStateChanges(machine);
    Click(machine, Inside(Z::EffectPositions[2]));
    EXPECT_EQ(machine.pickedEffect, 2);
    RunUntilStateChanges(machine);
    EXPECT_EQ(machine.spinState, M::PourBottles);
    // Clicks during the assembly do nothing.
    const int32_t sum = machine.bonusWin;
    for (int i = 0; i < 4000 && machine.spinState != M::BonusEnd; ++i) {
        Click(machine, Inside(Z::EffectPositions[i % 4]));
        Frame(25);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, M::BonusEnd);
    EXPECT_EQ(machine.bonusWin, sum);
    machine.UnloadSounds();
}

TEST_F(ZuzudizidFooFoo, PickSoundsByValueAtTheBetPerLine) {
    for (int i = 1; i <= 5; ++i)
        WriteMachineSoundFile("Bonus/FooFoo/BORCredits" + std::to_string(i) + ".mp3");
    struct Case {
        int32_t state;
        int32_t item;
        int32_t value; // per credit bet per line
        int32_t sound;
    };
    const Case cases[] = {
        {M::PickBottles, 0, 3, 1},     {M::PickBottles, 0, 4, 1},  {M::PickBottles, 0, 6, 2},
        {M::PickBottles, 0, 8, 2},     {M::PickBottles, 0, 10, 3}, {M::PickBottles, 0, 12, 4},
        {M::PickBottles, 0, 20, 5},    {M::PickFruit, 0, 6, 1},    {M::PickFruit, 0, 8, 2},
        {M::PickFruit, 0, 11, 3},      {M::PickFruit, 0, 25, 5},   {M::PickDecoration, 0, 5, 1},
        {M::PickDecoration, 0, 35, 5}, {M::PickEffect, 0, 5, 2},   {M::PickEffect, 0, 40, 5},
    };
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.LoadSounds();
        Start(machine, 4);
        machine.extraPickFruit = 5;
        machine.spinState = c.state;
        machine.bottleValues[0] = machine.fruitValues[0] = machine.decorationValues[0] =
            machine.effectValues[0] = c.value * 4;
        Point at = BottleCentre(0);
        if (c.state == M::PickFruit) at = Inside(Z::FruitPositions[0]);
        if (c.state == M::PickDecoration) at = Inside(Z::DecorationPositions[0]);
        if (c.state == M::PickEffect) at = Inside(Z::EffectPositions[0]);
        Click(machine, at);
        for (int sound = 1; sound <= 5; ++sound)
            EXPECT_EQ(machine.sounds->credits[sound - 1]->IsPlaying(), sound == c.sound)
                << c.state << " value " << c.value << " sound " << sound;
        machine.UnloadSounds();
    }
}

TEST_F(ZuzudizidFooFoo, EndScreenPaysTheLargestAwardIntoTheFooFooLine) {
    TestZuzudizid machine(nullptr, 0);
    machine.denomination = 5;
    Start(machine, 2);
    // The largest sum: the three best bottles, the two best fruits, the best decoration and effect.
    auto best = [](const int32_t* values, int32_t count, int32_t rank) {
        std::vector<int32_t> sorted(values, values + count);
        std::sort(sorted.rbegin(), sorted.rend());
        return static_cast<int32_t>(std::find(values, values + count, sorted[rank]) - values);
    };
    for (int32_t rank = 0; rank < 3; ++rank)
        Click(machine, BottleCentre(best(machine.bottleValues, 7, rank)));
    RunUntilStateChanges(machine);
    // The best fruit takes the extra pick's place.
    machine.extraPickFruit = best(machine.fruitValues, 6, 0);
    Click(machine, Inside(Z::FruitPositions[best(machine.fruitValues, 6, 0)]));
    Click(machine, Inside(Z::FruitPositions[best(machine.fruitValues, 6, 1)]));
    RunUntilStateChanges(machine);
    Click(machine, Inside(Z::DecorationPositions[best(machine.decorationValues, 5, 0)]));
    RunUntilStateChanges(machine);
    Click(machine, Inside(Z::EffectPositions[best(machine.effectValues, 4, 0)]));
    EXPECT_EQ(machine.bonusWin, 157 * 2);
    machine.spinState = M::BonusEnd;
    machine.meterLevel = 9;
    machine.spinWin = 30; // what the lines paid
    machine.lastWin = 30;
    Click(machine, {1, 1});
    EXPECT_EQ(machine.lineWins[3], 1570 * 2);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    EXPECT_EQ(machine.spinWin, 30 + 3140);
    EXPECT_EQ(machine.lastWin, 30 + 3140);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total), 3140 * 5);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
}

// The value fonts are solid sheets: red for picked values, white for the grey ones, so a digit's cell
// shows as a block whose blend tells its alpha.
TEST_F(ZuzudizidFooFoo, ValuesAndTheirFadeOnThePickScreens) {
    root.WriteFile("Gfx/Red.psd", PsdFixture::Solid(470, 70, 255, 0, 0, 255).Build());
    root.WriteFile("Gfx/White.psd", PsdFixture::Solid(470, 70, 255, 255, 255, 255).Build());
    TestZuzudizid machine(nullptr, 0);
    Start(machine, 1);
    machine.fooFoo.reset(new M::FooFooAssets);
    M::FooFooAssets& assets = *machine.fooFoo;
    assets.backgrounds[0] = SolidPicture(800, 600, 0, 0, 0);
    assets.valueFont.reset(new FontClass);
    assets.valueFont->Init(47, 70, "..\\Gfx\\Red.psd", 10, Z::ValueFontWidths, 10, '0');
    assets.greyValueFont.reset(new FontClass);
    assets.greyValueFont->Init(47, 70, "..\\Gfx\\White.psd", 10, Z::ValueFontWidths, 10, '0');
    const PixelFormat format = MakePixelFormat32();
    auto at = [&](Point p) { return platform.PixelAt(p.x, p.y); };

    // A 9 is as wide as the other digits: "19" centred on its point covers it on both sides.
    const int32_t values[7] = {19, 4, 6, 8, 10, 12, 20};
    std::copy(std::begin(values), std::end(values), machine.bottleValues);
    for (int32_t bottle : {0, 1, 2})
        Click(machine, BottleCentre(bottle));
    const Point nineteen = Z::BottleValuePositions[0];
    machine.DrawBonusGame();
    EXPECT_EQ(at({nineteen.x + 30, nineteen.y}), format.Pack(255, 0, 0));
    EXPECT_EQ(at({nineteen.x - 30, nineteen.y}), format.Pack(255, 0, 0));
    // The hidden values fade in: none at once, half after 128 ms, whole after 255 ms.
    const Point hidden = Z::BottleValuePositions[5];
    EXPECT_EQ(at(hidden), format.Pack(0, 0, 0));
    Frame(128);
    machine.DrawBonusGame();
    const uint32_t half = at(hidden);
    EXPECT_NE(half, format.Pack(0, 0, 0));
    EXPECT_NE(half, format.Pack(255, 255, 255));
    Frame(127);
    machine.DrawBonusGame();
    EXPECT_EQ(at(hidden), format.Pack(255, 255, 255));
}

} // namespace
