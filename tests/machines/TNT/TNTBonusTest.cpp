// The bonus game on a scripted generator and the manual clock: the blueprint test's outcomes and reveal
// timing, the city's set-up draws, placing, the plunger, the blasts, the sinking buildings, the flying
// values and the pay at the end.
#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <set>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/PixelFormat.h"
#include "tests/machines/TNT/TNTFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = TNTSlotGameClass;

class TNTBonus : public TNTTest {
  protected:
    // The bonus game started as the engine starts it, the answers of the five regions drawn first.
    void StartBonus(TestTNT& machine, const std::vector<int32_t>& answers) {
        std::vector<std::function<bool(uint32_t)>> draws;
        for (int32_t answer : answers)
            draws.push_back([answer](uint32_t v) { return static_cast<int32_t>(v & 1) == answer; });
        SeedSoNextDrawsAre(draws);
        machine.Ready();
        machine.spinState = SpinState::FeaturePending;
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.BeginBonusGame();
        machine.StartBonusGame();
    }
    static void ClickSpot(TestTNT& machine, int32_t region, int32_t spot) {
        const Point corner = TNT::Regions[region].spots[spot];
        machine.HandleBonusGameClick(corner.x + 12, corner.y + 12);
    }
    static void ClickWindow(TestTNT& machine, int32_t building, int32_t window) {
        const TNT::BuildingLayout& layout = TNT::Buildings[building];
        machine.HandleBonusGameClick(layout.windowX[window % layout.columns] + 2,
                                     layout.windowY[window / layout.columns] + 2);
    }
    static void ClickPlunger(TestTNT& machine, int32_t building) {
        machine.HandleBonusGameClick(248 + 52 * building + 10, 530);
    }
};

TEST_F(TNTBonus, BlueprintOutcomes) {
    struct Case {
        const char* name;
        std::vector<int32_t> choices; // against answers of 0 everywhere
        int32_t win;                  // x total bet
        int32_t charges;              // 0: the test fails
    };
    for (const Case& c :
         {Case{"five right", {0, 0, 0, 0, 0}, 10, 10}, Case{"three right", {0, 1, 0, 1, 0}, 8, 6},
          Case{"two right", {1, 0, 1, 0, 1}, 7, 0}}) {
        SCOPED_TRACE(c.name);
        TestTNT machine(nullptr, 0);
        StartBonus(machine, {0, 0, 0, 0, 0});
        EXPECT_EQ(machine.spinState, M::BonusScreen);
        EXPECT_EQ(machine.bombsLeft, 5);
        // A click beside the current region's spots, or on a later region's, does nothing.
        machine.HandleBonusGameClick(10, 10);
        ClickSpot(machine, 1, 0);
        EXPECT_EQ(machine.blueprintStep, 0);
        for (int32_t k = 0; k < 5; ++k)
            ClickSpot(machine, k, c.choices[static_cast<size_t>(k)]);
        EXPECT_EQ(machine.spinState, M::Revealing);
        EXPECT_EQ(machine.bombsLeft, 0);
        // A region is revealed every 1500 ms, the first 1500 ms after the fifth placement.
        int32_t expected = 0;
        for (int32_t k = 0; k < 5; ++k) {
            Step(machine, 1500);
            EXPECT_EQ(machine.bonusWin, expected) << k;
            Step(machine, 16);
            expected += (c.choices[static_cast<size_t>(k)] == 0 ? 2 : 1) * 20;
            EXPECT_EQ(machine.bonusWin, expected) << k;
        }
        EXPECT_EQ(machine.spinState, M::RevealPause);
        Step(machine, 1520);
        EXPECT_EQ(machine.spinState, M::TestResult);
        EXPECT_EQ(machine.bonusWin, c.win * 20);
        machine.HandleBonusGameClick(10, 10);
        if (c.charges) {
            EXPECT_EQ(machine.spinState, M::BonusScreen);
            EXPECT_EQ(machine.bonusStage, 1);
            EXPECT_EQ(machine.cityCharges, c.charges);
        } else {
            EXPECT_EQ(machine.spinState, SpinState::ShowWins);
            EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 140);
            EXPECT_EQ(machine.spinWin, 140);
            EXPECT_EQ(machine.bonusTriggered, 0);
            EXPECT_EQ(machine.CurrentSessionBlock().words[18], 1u);
        }
    }
}

TEST_F(TNTBonus, CitySetUpShufflesMultipliersAndValues) {
    TestTNT machine(nullptr, 0);
    StartBonus(machine, {0, 0, 0, 0, 0});
    std::vector<int32_t> multipliers;
    for (const auto& building : machine.buildings)
        multipliers.push_back(building.multiplier);
    std::sort(multipliers.begin(), multipliers.end());
    EXPECT_EQ(multipliers, (std::vector<int32_t>{1, 1, 1, 2, 3, 4}));
    for (const auto& charge : machine.charges) {
        EXPECT_GE(charge.value, 1);
        EXPECT_LE(charge.value, 3);
    }
    const std::vector<int32_t> counts = {12, 10, 12, 15, 10, 15};
    for (int32_t b = 0; b < TNT::BuildingCount; ++b)
        EXPECT_EQ(machine.buildings[b].windowCount, counts[static_cast<size_t>(b)]);
}

// The glow, the blasts and the dust belong to the city: the fence (445) and the street (477) are laid
// over their lower parts before the city goes on the screen.
TEST_F(TNTBonus, StreetAndFenceCoverTheGlowTheBlastsAndTheDust) {
    struct Case {
        const char* layer;
        uint8_t blue; // what the layer leaves on the city above the fence
        std::function<void(TestTNT&)> show;
    };
    const Case cases[] = {
        // The glow at its full 255 of 256 over the black city.
        {"glow", 249,
         [](TestTNT& machine) {
             machine.bonusPictures.windowGlows[0] = SolidPicture(800, 600, 0, 0, 250);
             machine.buildings[0].glowing = 1;
             machine.buildings[0].glowTime = timeGetTime() - 400;
         }},
        {"blast", 250,
         [](TestTNT& machine) {
             machine.bonusPictures.blasts[0] = SolidPicture(800, 600, 0, 0, 250);
             machine.windows[0][0].exploding = 1;
             machine.buildings[0].explosionFrame[0] = 0;
         }},
        {"dust", 250,
         [](TestTNT& machine) {
             for (int32_t frame = 0; frame < TNT::DustFrames; ++frame)
                 machine.bonusPictures.dust[frame] = SolidPicture(800, 600, 0, 0, 250);
             machine.spinState = M::Exploding;
             machine.selectedBuilding = 0;
             machine.buildings[0].collapsing = 1;
             machine.buildings[0].dustFrame = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        TestTNT machine(nullptr, 0);
        machine.GiveFeaturePictures();
        // Only the first building stands, so nothing else comes between its layers and the street.
        for (int32_t b = 1; b < TNT::BuildingCount; ++b)
            machine.bonusPictures.buildings[b] = nullptr;
        machine.SetUpCity();
        machine.spinState = M::BonusScreen;
        machine.bonusPictures.canvas = SolidPicture(800, 600, 0, 0, 0);
        machine.bonusPictures.street = SolidPicture(800, 34, 200, 0, 0);
        machine.bonusPictures.fence = SolidPicture(800, 32, 0, 200, 0);
        c.show(machine);
        machine.DrawCity();
        EXPECT_EQ(platform.PixelAt(400, 300), MakePixelFormat32().Pack(0, 0, c.blue));
        EXPECT_EQ(platform.PixelAt(400, 460), MakePixelFormat32().Pack(0, 200, 0));
        EXPECT_EQ(platform.PixelAt(400, 500), MakePixelFormat32().Pack(200, 0, 0));
    }
}

// One seed's city worked out by a second generator: the multipliers 1, 1, 1, 2, 3, 4 swapped 100 times,
// then ten charge values (a draw of 0 to 2 out of 6 gives 1, 3 or 4 gives 2, 5 gives 3) swapped 100 times.
// The seed is one whose ten value draws take every number 0 to 5, both sides of both bounds.
TEST_F(TNTBonus, CityMultipliersAndChargeValuesFollowTheirDraws) {
    uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.Seed(seed);
        for (int draw = 0; draw < 200; ++draw)
            probe.NextUInt32();
        std::set<uint32_t> draws;
        for (int charge = 0; charge < 10; ++charge)
            draws.insert(probe.NextUInt32() % 6);
        if (draws.size() == 6) break;
    }
    TestTNT machine(nullptr, 0);
    SeedRandom(seed);
    RandomGenerator shadow;
    shadow.Seed(seed);
    machine.SetUpCity();
    int32_t multipliers[6] = {1, 1, 1, 2, 3, 4};
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = shadow.NextUInt32() % 6;
        const uint32_t b = shadow.NextUInt32() % 6;
        std::swap(multipliers[a], multipliers[b]);
    }
    const int32_t valueOfDraw[6] = {1, 1, 1, 2, 2, 3};
    int32_t values[10];
    for (int32_t& value : values)
        value = valueOfDraw[shadow.NextUInt32() % 6];
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = shadow.NextUInt32() % 10;
        const uint32_t b = shadow.NextUInt32() % 10;
        std::swap(values[a], values[b]);
    }
    for (int32_t b = 0; b < TNT::BuildingCount; ++b)
        EXPECT_EQ(machine.buildings[b].multiplier, multipliers[b]) << b;
    for (int32_t k = 0; k < 10; ++k)
        EXPECT_EQ(machine.charges[k].value, values[k]) << k;
    EXPECT_EQ(RandomUInt32(), shadow.NextUInt32());
}

TEST_F(TNTBonus, SinkDepthFollowsTheChargesPlaced) {
    TestTNT machine(nullptr, 0);
    machine.GiveFeaturePictures();
    machine.SetUpCity();
    // One charge of value 1 in a 12-window building: 3 / 12 of its 400 pixels.
    machine.charges[0].value = 1;
    machine.windows[0][5] = {1, 0, 0, 0};
    EXPECT_EQ(machine.SumChargeValues(0), 3);
    EXPECT_EQ(machine.SinkDepth(0), 100);
    // Six charges summing 15 in a 15-window building: the whole height.
    const int32_t values[6] = {3, 3, 3, 3, 2, 1};
    for (int32_t k = 0; k < 6; ++k) {
        machine.charges[k + 1].value = values[k];
        machine.windows[3][k] = {1, 0, k + 1, 0};
    }
    EXPECT_EQ(machine.SumChargeValues(3), 45);
    EXPECT_EQ(machine.SinkDepth(3), 400);
    EXPECT_EQ(machine.CountPlacedCharges(3), 6);
}

TEST_F(TNTBonus, CityPaysEveryValueAsItLands) {
    TestTNT machine(nullptr, 0);
    machine.GiveFeaturePictures();
    StartBonus(machine, {0, 0, 0, 0, 0});
    machine.bonusWin = 160; // the blueprint's eight times the bet
    machine.bonusStage = 1;
    machine.cityCharges = 6;
    for (auto& building : machine.buildings)
        building.multiplier = 1;
    machine.buildings[3].multiplier = 4;
    const int32_t values[6] = {1, 2, 3, 3, 3, 3}; // index 0 is taken last
    for (int32_t k = 0; k < 6; ++k)
        machine.charges[k].value = values[k];

    // A window placed once; the first placed charge takes index 5.
    ClickWindow(machine, 3, 0);
    ClickWindow(machine, 3, 0);
    EXPECT_EQ(machine.cityCharges, 5);
    EXPECT_EQ(machine.windows[3][0].charge, 5);
    for (int32_t w = 1; w < 6; ++w)
        ClickWindow(machine, 3, w);
    EXPECT_EQ(machine.cityCharges, 0);
    EXPECT_EQ(machine.spinState, M::ChoosingBuilding);
    // A building without charges does not answer.
    ClickPlunger(machine, 0);
    EXPECT_EQ(machine.spinState, M::ChoosingBuilding);
    ClickPlunger(machine, 3);
    EXPECT_EQ(machine.spinState, M::PlungerPushed);
    EXPECT_EQ(machine.selectedBuilding, 3);
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::Exploding; }, 2000),
              2000u);

    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::CityPause; }, 30000),
              30000u);
    EXPECT_EQ(machine.buildings[3].drop, 400.0f);
    EXPECT_EQ(machine.CountPlacedCharges(3), 0);
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::CityCongrats; }, 3000),
              3000u);
    // Every value has landed by now: 15 x 4 x 20 on top of the blueprint.
    EXPECT_EQ(machine.bonusWin, 160 + 15 * 4 * 20);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 1360);
    EXPECT_EQ(machine.spinWin, 1360);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

TEST_F(TNTBonus, ABuildingThatSinksBeforeItsChargesGoOffFinishesThemFirst) {
    TestTNT machine(nullptr, 0);
    StartBonus(machine, {0, 0, 0, 0, 0});
    // A building of no height: its sink is complete as soon as its first charge goes off.
    machine.bonusPictures.buildings[0] = SolidPicture(100, 0, 1, 1, 1);
    machine.bonusStage = 1;
    machine.bonusWin = 0;
    machine.cityCharges = 2;
    machine.buildings[0].multiplier = 2;
    machine.charges[0].value = 1;
    machine.charges[1].value = 3;
    ClickWindow(machine, 0, 0);
    ClickWindow(machine, 0, 11);
    ClickPlunger(machine, 0);
    // The fuses are drawn 100 ms apart at the least: the first blast's sink ends before the second.
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::Exploding; }, 2000),
              2000u);
    machine.windows[0][0].fuseMs = 100;
    machine.windows[0][11].fuseMs = 500;
    const uint32_t done = StepUntil(
        machine, [&] { return machine.spinState != M::Exploding; }, 20000);
    ASSERT_LE(done, 20000u);
    EXPECT_EQ(machine.spinState, M::CityPause);
    EXPECT_EQ(machine.CountPlacedCharges(0), 0);
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::CityCongrats; }, 3000),
              3000u);
    EXPECT_EQ(machine.bonusWin, (1 + 3) * 2 * 20);
}

TEST_F(TNTBonus, ABonusInFreeSpinsPaysIntoTheRound) {
    TestTNT machine(nullptr, 0);
    StartBonus(machine, {1, 1, 1, 1, 1});
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 1;
    for (int32_t k = 0; k < 5; ++k)
        ClickSpot(machine, k, 0);
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::TestResult; }, 20000),
              20000u);
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 100);
    EXPECT_EQ(machine.freeSpinWin, 100);
    EXPECT_EQ(machine.spinWin, 0);
}

} // namespace
