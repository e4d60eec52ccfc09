// The lemonade stand with a scripted generator on the manual clock: budgets, the forecast, the sales
// table, selling glass by glass, the clicks and the payment.
#include <algorithm>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"

namespace {

using Machine = VezovizoRudovSlotGameClass;
namespace Tables = VezovizoRudov;
using VezovizoRudovLemonade = VezovizoRudovBonusTest;

// Returns a predicate that accepts a draw whose remainder by divisor equals value. Each predicate
// in the list given to SeedSoNextDrawsAre describes one upcoming draw, in order.
std::function<bool(uint32_t)> Remainder(uint32_t divisor, uint32_t value) {
    return [=](uint32_t r) { return r % divisor == value; };
}
// Accepts any draw, for draws whose value the test does not check.
const std::function<bool(uint32_t)> Any = [](uint32_t) { return true; };

TEST_F(VezovizoRudovLemonade, BudgetRowsAtTheirThresholds) {
    struct Case {
        uint32_t r;
        int32_t multiplier;
    };
    // The r values come in neighbouring pairs that straddle a row boundary (4/5, 14/15, 39/40,
    // 94/95), so both edges of those rows are pinned.
    for (const Case& c :
         {Case{0, 100}, Case{4, 100}, Case{5, 50}, Case{14, 50}, Case{15, 25}, Case{39, 20}, Case{40, 17},
          Case{55, 15}, Case{65, 12}, Case{75, 10}, Case{94, 7}, Case{95, 5}, Case{99, 5}}) {
        SeedSoNextDrawsAre({Remainder(100, c.r)});
        // The budget is the row multiplier times the total bet of 9. For example, r 40 gives 17 ×
        // 9 = 153.
        EXPECT_EQ(machine->DrawBudget(), c.multiplier * 9) << c.r;
    }
}

TEST_F(VezovizoRudovLemonade, ForecastBranches) {
    using F = std::vector<std::function<bool(uint32_t)>>;
    struct Case {
        const char* name;
        int32_t weather;
        F draws;
        // Part 1 is checked against sky values and part 2 against precipitation, where -1 means
        // none.
        int32_t forecast[3];
    };
    // Matches a draw by its parity.
    const auto bit = [](uint32_t value) { return Remainder(2, value); };
    // Each case lists the draws its branch consumes, in order, so the count differs by branch. The
    // stormy cases take a parity draw before the percent roll; the others start with the percent
    // roll.
    const Case cases[] = {
        {"sunny matches", Tables::SunnyWeather, {Remainder(100, 59)}, {0, 2, -1}},
        {"sunny random, sunny sky",
         Tables::SunnyWeather,
         {Remainder(100, 60), bit(1), Remainder(3, 2)},
         {1, 2, -1}},
        {"sunny random, showers",
         Tables::SunnyWeather,
         {Remainder(100, 99), bit(0), Remainder(3, 0), bit(0)},
         {0, 0, 0}},
        {"windy matches", Tables::WindyWeather, {Remainder(100, 0), bit(1), bit(1)}, {1, 1, -1}},
        {"windy random, storms",
         Tables::WindyWeather,
         {Remainder(100, 60), bit(0), Remainder(3, 1), bit(1)},
         {0, 1, 1}},
        {"stormy matches, thunder", Tables::StormyWeather, {bit(0), Remainder(100, 10)}, {1, 0, 1}},
        {"stormy matches, snow", Tables::StormyWeather, {bit(1), Remainder(100, 59)}, {1, 0, 2}},
        {"stormy random, snow",
         Tables::StormyWeather,
         {bit(0), Remainder(100, 60), bit(0), Remainder(3, 1), Remainder(3, 2)},
         {0, 1, 2}},
        {"stormy random, sunny sky",
         Tables::StormyWeather,
         {bit(1), Remainder(100, 80), bit(1), Remainder(3, 2)},
         {1, 2, -1}},
    };
    for (const Case& c : cases) {
        // The weather is set before the draws are seeded because DrawForecast reads it.
        machine->weather = c.weather;
        SeedSoNextDrawsAre(c.draws);
        machine->DrawForecast();
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(machine->forecast[part], c.forecast[part]) << c.name << " part " << part;
    }
    // Whatever the draws, the sky is never forecast Cloudy, a sunny sky has no precipitation and only a
    // stormy day can forecast snow.
    for (uint32_t seed = 1; seed < 400; ++seed) {
        // Each seed starts a whole bonus, which draws the weather, forecast, price and budgets
        // itself; the rules are checked over 399 seeds.
        SeedRandom(seed);
        StartBonus(Machine::LemonadeStand);
        EXPECT_NE(machine->forecast[1], Tables::Cloudy) << seed;
        if (machine->forecast[1] == Tables::SunnySky) {
            EXPECT_EQ(machine->forecast[2], -1) << seed;
        }
        if (machine->weather != Tables::StormyWeather) {
            EXPECT_NE(machine->forecast[2], Tables::Snow) << seed;
        }
        // Price is an index into the four price buttons.
        EXPECT_GE(machine->price, 0);
        EXPECT_LE(machine->price, 3);
        for (int32_t budget : machine->budgets)
            EXPECT_GE(budget, 5 * 9) << seed;
    }
}

TEST_F(VezovizoRudovLemonade, SunnyBatch2At25CentsAlwaysSellsOut) {
    machine->weather = Tables::SunnyWeather;
    machine->batch = 2;
    machine->price = 0;
    // Every r from 0 to 99 is tried: with this batch and price, the result does not depend on the
    // draw.
    for (uint32_t r = 0; r < 100; ++r) {
        SeedSoNextDrawsAre({Remainder(100, r)});
        machine->SimulateSales();
        EXPECT_EQ(machine->capacity, 5) << r;
        EXPECT_EQ(machine->cupsToSell, 5) << r;
        EXPECT_EQ(machine->goodDay, 1) << r;
        EXPECT_LT(machine->newsIndex, 3) << r;
    }
}

TEST_F(VezovizoRudovLemonade, SalesTableByBatchNumber) {
    struct Case {
        const char* name;
        int32_t weather, batch, price;
        uint32_t r;
        int32_t cups, capacity, goodDay;
        int32_t newsLow, newsHigh; // the news index's range for the day
    };
    const Case cases[] = {
        // Batch 0 holds 20 glasses but its rows reach 5 cups: never a good day.
        {"batch 0 at best", Tables::SunnyWeather, 0, 0, 99, 5, 20, 0, 0, 9},
        {"windy batch 1, 50 cents", Tables::WindyWeather, 1, 1, 74, 4, 10, 0, 0, 9},
        {"windy batch 1, good day", Tables::WindyWeather, 1, 1, 85, 8, 10, 1, 3, 9},
        // Batch 2's rows reach 20 and are capped at 5.
        {"stormy batch 2 capped", Tables::StormyWeather, 2, 0, 20, 5, 5, 1, 0, 2},
        {"stormy batch 2, one dollar", Tables::StormyWeather, 2, 3, 34, 0, 5, 0, 0, 9},
        {"stormy batch 1 at 75 cents", Tables::StormyWeather, 1, 2, 59, 0, 10, 0, 0, 9},
        {"half the capacity is a good day", Tables::WindyWeather, 2, 3, 97, 4, 5, 1, 3, 9},
    };
    for (const Case& c : cases) {
        machine->weather = c.weather;
        machine->batch = c.batch;
        machine->price = c.price;
        // The glasses are cleared first, so the count below holds only those SimulateSales set
        // out: 20 for batch 0, 10 for batch 1 and 5 for batch 2.
        std::fill(std::begin(machine->glasses), std::end(machine->glasses), 0);
        SeedSoNextDrawsAre({Remainder(100, c.r)});
        machine->SimulateSales();
        EXPECT_EQ(machine->cupsToSell, c.cups) << c.name;
        EXPECT_EQ(machine->capacity, c.capacity) << c.name;
        EXPECT_EQ(machine->goodDay, c.goodDay) << c.name;
        EXPECT_GE(machine->newsIndex, c.newsLow) << c.name;
        EXPECT_LE(machine->newsIndex, c.newsHigh) << c.name;
        EXPECT_EQ(std::count(std::begin(machine->glasses), std::end(machine->glasses), 1), c.capacity)
            << c.name;
    }
}

TEST_F(VezovizoRudovLemonade, TakePrizePaysTheBudgetAlone) {
    StartBonus(Machine::LemonadeStand);
    EXPECT_EQ(machine->spinState, Machine::PickPitcher);
    // Batch costs scale with the total bet of 9: 180 = 20 × 9 for batch 0 and 45 = 5 × 9 for batch
    // 2.
    EXPECT_EQ(machine->batchCosts[0], 180);
    EXPECT_EQ(machine->batchCosts[2], 45);
    // A click beside the pitchers picks nothing.
    Click(100, 100);
    EXPECT_EQ(machine->spinState, Machine::PickPitcher);
    ClickIn(Tables::PitcherAreas[1]);
    EXPECT_EQ(machine->chosenPitcher, 1);
    // Choosing a pitcher makes its budget the bonus win on show.
    EXPECT_EQ(machine->bonusWin, machine->budgets[1]);
    // The forecast as often as wanted.
    for (int look = 0; look < 2; ++look) {
        ClickIn(Tables::WeatherArea);
        EXPECT_EQ(machine->spinState, Machine::ForecastShown);
        Step();
        // Any click closes the forecast.
        Click(10, 10);
        EXPECT_EQ(machine->spinState, Machine::BudgetShown);
    }
    const int32_t budget = machine->budgets[1];
    ClickIn(Tables::TakePrizeArea);
    // The prize is paid through lineWins[10] and becomes the whole spin win.
    EXPECT_EQ(machine->lineWins[10], budget);
    EXPECT_EQ(machine->spinWin, budget);
    EXPECT_EQ(machine->lastWin, budget);
    EXPECT_EQ(machine->bonusTriggered, 0);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[LemonadeGroup + FeatureGroupWord::Rounds], 1u);
    // The lemonade group records one round with its total in balance units; the lemon group stays
    // untouched.
    EXPECT_EQ(block.Get64(LemonadeGroup + FeatureGroupWord::Total), int64_t{budget} * machine->denomination);
    EXPECT_EQ(block.words[LemonGroup + FeatureGroupWord::Rounds], 0u);
}

TEST_F(VezovizoRudovLemonade, AClickOnASharedEdgeTakesTheUpperOrLeftButtonAndChargesOnce) {
    StartBonus(Machine::LemonadeStand);
    machine->budgets[0] = 1000;
    ClickIn(Tables::PitcherAreas[0]);
    ClickIn(Tables::MakeLemonadeArea);
    ASSERT_EQ(machine->spinState, Machine::ChooseBatch);
    // y 291 is the bottom edge of batch 0 and the top edge of batch 1.
    Click(300, 291);
    EXPECT_EQ(machine->batch, 0);
    // Batch 0 charges its 180 exactly once, even on a shared edge.
    EXPECT_EQ(machine->bonusWin, 1000 - 180);
    ASSERT_EQ(machine->spinState, Machine::ChoosePrice);
    // x 295 is the right edge of the 25-cent button and the left edge of the 50-cent one.
    SeedSoNextDrawsAre({Any});
    Click(295, 400);
    EXPECT_EQ(machine->price, 0);
    EXPECT_EQ(machine->spinState, Machine::Selling);
    // Choosing a price costs nothing; only the batch is charged.
    EXPECT_EQ(machine->bonusWin, 1000 - 180);
}

TEST_F(VezovizoRudovLemonade, ABatchThePlayerCannotAffordIgnoresTheClick) {
    StartBonus(Machine::LemonadeStand);
    machine->budgets[2] = 100;
    ClickIn(Tables::PitcherAreas[2]);
    ClickIn(Tables::MakeLemonadeArea);
    // Batch 0 costs 180: a click on it, even on the edge it shares with batch 1, does nothing.
    ClickIn(Tables::BatchAreas[0]);
    // A click on the shared edge at y 291 does not fall through to the affordable batch 1.
    Click(300, 291);
    EXPECT_EQ(machine->spinState, Machine::ChooseBatch);
    EXPECT_EQ(machine->bonusWin, 100);
    // A batch of -1 means none has been chosen yet.
    EXPECT_EQ(machine->batch, -1);
    ClickIn(Tables::BatchAreas[1]);
    EXPECT_EQ(machine->batch, 1);
    // Batch 1 costs 10 × 9 = 90, so 100 − 90 = 10.
    EXPECT_EQ(machine->bonusWin, 10);
}

TEST_F(VezovizoRudovLemonade, AStormyDayThatSellsNothingEndsAfter3250Ms) {
    StartBonus(Machine::LemonadeStand);
    machine->weather = Tables::StormyWeather;
    machine->forecast[2] = Tables::Showers;
    machine->budgets[0] = 900;
    ClickIn(Tables::PitcherAreas[0]);
    ClickIn(Tables::MakeLemonadeArea);
    ClickIn(Tables::BatchAreas[0]);
    // Stormy, batch 0, 75 cents: r below 35 sells nothing.
    SeedSoNextDrawsAre({Remainder(100, 20)});
    ClickIn(Tables::PriceAreas[2]);
    EXPECT_EQ(machine->cupsToSell, 0);
    EXPECT_EQ(machine->goodDay, 0);
    uint32_t elapsed = 0;
    // Stepping in 10 ms frames, the day ends on the first step past 3250 ms; the cap of 5000
    // bounds the loop.
    while (machine->spinState == Machine::Selling && elapsed < 5000) {
        Step(10);
        elapsed += 10;
    }
    EXPECT_GT(elapsed, 3250u);
    EXPECT_LE(elapsed, 3260u);
    EXPECT_EQ(machine->spinState, Machine::EndOfDay);
    // No glass sold, so the win is the budget less the batch: 900 − 180 = 720.
    EXPECT_EQ(machine->bonusWin, 720);
    Click(5, 5);
    EXPECT_EQ(machine->lineWins[10], 720);
    EXPECT_EQ(machine->spinState, SpinState::ShowWins);
}

TEST_F(VezovizoRudovLemonade, GlassesSellOneByOneAndPayByPriceAlone) {
    // A short glass sound is written and loaded before the game starts.
    WriteSoundFile("MakeLemonadeBonus/LSGlass1.wav", 0.1);
    machine->LoadSounds();
    machine->SetBet(9, 5); // the glass pays by its price, whatever the bet
    StartBonus(Machine::LemonadeStand);
    machine->weather = Tables::SunnyWeather;
    machine->budgets[0] = 1000;
    ClickIn(Tables::PitcherAreas[0]);
    ClickIn(Tables::MakeLemonadeArea);
    ClickIn(Tables::BatchAreas[2]);
    // At 5 per line the total bet is 45, so batch 2 costs 5 × 45 = 225.
    ASSERT_EQ(machine->bonusWin, 1000 - 225);
    ClickIn(Tables::PriceAreas[0]);
    ASSERT_EQ(machine->cupsToSell, 5);
    int32_t sold = 0;
    int32_t previousWin = machine->bonusWin;
    for (int frame = 0; frame < 2000 && machine->spinState == Machine::Selling; ++frame) {
        Step(10);
        if (machine->bonusWin != previousWin) {
            // Each glass at price 0 adds 50 credits, whatever the bet.
            EXPECT_EQ(machine->bonusWin - previousWin, 50);
            previousWin = machine->bonusWin;
            ++sold;
            EXPECT_EQ(std::count(std::begin(machine->glasses), std::end(machine->glasses), 1), 5 - sold);
            // The pause before the next glass stays between 270 and 900 ms.
            EXPECT_GE(machine->saleDelay, 270u);
            EXPECT_LE(machine->saleDelay, 900u);
        }
    }
    EXPECT_EQ(sold, 5);
    EXPECT_EQ(machine->spinState, Machine::EndOfDay);
    // The budget left plus five glasses: 775 + 5 × 50 = 1025.
    EXPECT_EQ(machine->bonusWin, 1000 - 225 + 250);
    Click(400, 300);
    EXPECT_EQ(machine->lineWins[10], 1025);
}

// Leaving pays the budget as it stands on screen; only choosing a batch spends part of it, so only that
// choice puts the win shown at stake. The glasses sold are owed as they sell.
TEST_F(VezovizoRudovLemonade, LeavingPaysTheBudgetShownAndOnlyTheBatchPutsItAtStake) {
    StartBonus(Machine::LemonadeStand);
    machine->weather = Tables::SunnyWeather;
    machine->budgets[1] = 900;
    // Nothing is owed before a pitcher is chosen.
    EXPECT_EQ(PendingWinOwed(*machine), 0);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    ClickIn(Tables::PitcherAreas[1]);
    EXPECT_EQ(PendingWinOwed(*machine), 900);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    ClickIn(Tables::WeatherArea);
    EXPECT_EQ(PendingWinOwed(*machine), 900);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    Click(10, 10);
    ClickIn(Tables::MakeLemonadeArea);
    ASSERT_EQ(machine->spinState, Machine::ChooseBatch);
    EXPECT_EQ(PendingWinOwed(*machine), 900);
    // Only the batch screen puts the win on show at stake, because choosing there spends part of
    // it.
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::AtStake);
    // Batch 1 costs ten times the total bet of 9.
    ClickIn(Tables::BatchAreas[1]);
    // 900 − 90 = 810 remains owed once batch 1 is bought.
    EXPECT_EQ(PendingWinOwed(*machine), 810);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    // Sunny, batch 1, 25 cents, r 0: four glasses of 50 credits.
    SeedSoNextDrawsAre({Remainder(100, 0)});
    ClickIn(Tables::PriceAreas[0]);
    ASSERT_EQ(machine->cupsToSell, 4);
    int64_t owed = PendingWinOwed(*machine);
    EXPECT_EQ(owed, 810);
    for (int frame = 0; frame < 2000 && machine->spinState == Machine::Selling; ++frame) {
        Step(10);
        EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
        // While glasses sell, the amount owed never drops.
        EXPECT_GE(PendingWinOwed(*machine), owed);
        owed = PendingWinOwed(*machine);
    }
    ASSERT_EQ(machine->spinState, Machine::EndOfDay);
    // The 810 left plus four glasses of 50 gives 1010.
    EXPECT_EQ(PendingWinOwed(*machine), 810 + 4 * 50);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    Click(400, 300);
    EXPECT_EQ(machine->lineWins[10], 1010);
    EXPECT_EQ(PendingWinOwed(*machine), 1010);
}

TEST_F(VezovizoRudovLemonade, NoGlassLeftOnTheCounterEndsTheDrawInsteadOfLooping) {
    StartBonus(Machine::LemonadeStand);
    // A sale is forced due at once with three cups still to sell but no glass on the counter.
    machine->spinState = Machine::Selling;
    machine->cupsToSell = 3;
    machine->saleDelay = 0;
    std::fill(std::begin(machine->glasses), std::end(machine->glasses), 0);
    machine->price = 3;
    const int32_t before = machine->bonusWin;
    Step(10);
    EXPECT_EQ(machine->cupsToSell, 2);
    // The draw still ends the step: one cup is sold, at 200 credits for price 3.
    EXPECT_EQ(machine->bonusWin, before + 200);
}

TEST_F(VezovizoRudovLemonade, LightningFlashesFor80MsEvery500To3000Ms) {
    StartBonus(Machine::LemonadeStand);
    // The interval starts at 0: the first flash comes at once.
    SeedSoNextDrawsAre({Remainder(6, 2)});
    Frame(1);
    machine->UpdateLightning();
    EXPECT_EQ(machine->flashOn, 1);
    EXPECT_EQ(machine->flashInterval, 1500u);
    Frame(80);
    machine->UpdateLightning();
    // The flash stays on through its first 80 ms and is off 1 ms later.
    EXPECT_EQ(machine->flashOn, 1);
    Frame(1);
    machine->UpdateLightning();
    EXPECT_EQ(machine->flashOn, 0);
    // The next flash waits until the full 1500 ms has passed since the last one began.
    Frame(1500 - 81);
    machine->UpdateLightning();
    EXPECT_EQ(machine->flashOn, 0);
    Frame(1);
    machine->UpdateLightning();
    EXPECT_EQ(machine->flashOn, 1);
}

} // namespace
