// The Publicity bonus of "Vize Ruvod": bursts of flashes until the hidden target, the award of the
// total bet per burst, its statistics, and the tour that follows when one spin started both.
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DezeZerav/DezeZeravFixture.h"

namespace {

using M = DezeZeravSlotGameClass;
using DezeZeravPublicity = DezeZeravTest;

// The in-game bonus as the engine hands it over: state 11, then the machine's start.
void StartPublicity(TestDezeZerav& machine) {
    // Sets the trigger flag and the engine's state before the start call, as the engine hands the
    // bonus over; the tests below expect the start to move spinState to PublicityShoot and expect
    // the flag to be cleared once the bonus has paid.
    machine.inGameBonusTriggered = 1;
    machine.spinState = SpinState::InGameBonus;
    machine.StartInGameBonus();
}

TEST_F(DezeZeravPublicity, TargetsOfOneAndTwelvePayThatManyTotalBets) {
    for (int32_t target : {1, 12}) {
        SCOPED_TRACE(target);
        TestDezeZerav machine(nullptr, 0);
        machine.balanceMode = 0;
        machine.SetBet(20, 2);
        machine.denomination = 10;
        SeedRandom(target);
        RandomGenerator replay;
        replay.Seed(target);
        StartPublicity(machine);
        ASSERT_EQ(machine.spinState, M::PublicityShoot);
        EXPECT_EQ(machine.burstTarget, static_cast<int32_t>(replay.NextUInt32() % 12) + 1);
        // Once the draw is checked, the target is overwritten so that the loop below runs an exact
        // number of bursts.
        machine.burstTarget = target;

        // The first burst starts once the opening pause has passed.
        Frame(750);
        // At 750 ms the opening pause is still on; one millisecond later it ends, and the first
        // burst begins with picture step 0 and the flash on.
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.pausing, 1);
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.pausing, 0);
        EXPECT_EQ(machine.publicityStep, 0);
        EXPECT_EQ(machine.flashOn, 1);

        // 20000 frames of 16 ms is a cap of 320 s, so a bonus that never ends fails the test
        // instead of hanging it; bursts must never pass the target on the way.
        for (int frame = 0; frame < 20000 && machine.spinState == M::PublicityShoot; ++frame) {
            Frame(16);
            machine.UpdateBonusGame();
            // The player only watches.
            EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
            EXPECT_LE(machine.bursts, target);
        }
        EXPECT_EQ(machine.bursts, target);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        // SetBet(20, 2) makes a total bet of 40 credits, so each burst pays 40; a target of 12
        // pays 480 credits on the bonus line, the spin and the last win.
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 40 * target);
        EXPECT_EQ(machine.spinWin, 40 * target);
        EXPECT_EQ(machine.lastWin, 40 * target);
        const SlotStatisticsBlock& block = machine.sessionStats[1];
        const int first = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[first + FeatureGroupWord::Rounds], 1u);
        // The statistics are kept in money, not credits: 40 credits × denomination 10 = 400 per
        // burst, so a target of 12 records 4800 as both the total and the largest win.
        EXPECT_EQ(block.Get64(first + FeatureGroupWord::Total), 400 * target);
        EXPECT_EQ(block.Get64(first + FeatureGroupWord::Largest), 400 * target);
    }
}

TEST_F(DezeZeravPublicity, ABurstShowsTheSixteenPicturesAtOnePer34Ms) {
    TestDezeZerav machine(nullptr, 0);
    machine.SetBet(20, 1);
    StartPublicity(machine);
    machine.burstTarget = 12;
    Frame(751);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.publicityStep, 0);
    Frame(33);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bursts, 0);
    // Each picture step lasts 34 ms. At 751 + 33 ms the first picture still shows and no burst is
    // counted yet; one millisecond later step 1 shows and the burst counts. Fifteen such steps
    // reach step 15, the last of the sixteen pictures, at 751 + 15 × 34 = 1261 ms.
    for (int32_t step = 1; step <= 15; ++step) {
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.publicityStep, step);
        EXPECT_EQ(machine.bursts, 1);
        Frame(33);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.publicityStep, step);
    }
    // The flash goes off 525 ms after it came on.
    EXPECT_EQ(machine.flashOn, 1);
    // leverStepTime serves as the moment the flash came on; the flash must go off exactly 525 ms
    // after it.
    SetManualTime(machine.leverStepTime + 525);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.flashOn, 0);
}

TEST_F(DezeZeravPublicity, TheShootIsDrawnOverTheReelsWhileItRuns) {
    TestDezeZerav machine(nullptr, 0);
    machine.SetBet(20, 1);
    const int32_t window[ReelCount][RowCount] = {
        {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, M::Publicity, 6}};
    machine.SetWindow(window);
    StartPublicity(machine);
    // Picture 15 is replaced with a solid 60 × 60 image with three bytes per pixel, and 600 rows
    // of the back buffer are cleared to 0. This way a nonzero pixel can come only from the picture
    // drawn over the Publicity cell on reel 5, middle row (index 4 × RowCount + 1).
    std::vector<uint8_t> blue(60 * 60 * 3, 0);
    for (size_t i = 0; i < blue.size(); i += 3)
        blue[i] = 255;
    machine.publicityPictures[15].reset(new ZandorSurface);
    machine.publicityPictures[15]->CreateFromPixels(60, 60, false, 3, blue.data());
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.Draw(0);
    const Point cell = machine.cellPositions[4 * RowCount + 1];
    const PixelFormat format = MakePixelFormat32();
    // The pixel 7 left of and 26 above the cell's point takes the picture's colour, and the pixel
    // one further left stays black, which fixes the picture's left edge at cell.x − 7.
    EXPECT_EQ(platform.PixelAt(cell.x - 7, cell.y - 26), format.Pack(0, 0, 255));
    EXPECT_EQ(platform.PixelAt(cell.x - 8, cell.y - 26), 0u);
}

TEST_F(DezeZeravPublicity, BothFeaturesOnOneSpinRunPublicityThenTheTour) {
    TestDezeZerav machine(nullptr, 0);
    machine.creditMeter = 1000;
    machine.SetBet(20, 1);
    // Four Bonus symbols on the middle row and the Publicity symbol on reel 5.
    machine.scriptedStops = {{7, 7, 7, 7, 10}};
    machine.Spin();
    std::vector<int32_t> states;
    // Only state changes are recorded. Publicity runs between two FeaturePending states without a
    // ShowWins, and then the tour takes over.
    for (int frame = 0; frame < 20000 && machine.spinState != M::NewspaperFlip; ++frame) {
        if (states.empty() || states.back() != machine.spinState) states.push_back(machine.spinState);
        Frame(16);
        machine.UpdateSpin();
    }
    ASSERT_EQ(machine.spinState, M::NewspaperFlip);
    // Spin, wait, Publicity at once, wait again, then the tour.
    const std::vector<int32_t> road = {SpinState::LeverPull,     SpinState::StartReels,
                                       SpinState::ReelsSpinning, SpinState::FeaturePending,
                                       M::PublicityShoot,        SpinState::FeaturePending};
    EXPECT_EQ(states, road);
    EXPECT_GT(machine.lineWins[machine.inGameBonusLineIndex], 0);
    // Four stops left matches the four Bonus symbols. A delay of 3000 ms is the tour's wait; the
    // Publicity bonus alone sets a delay of 0.
    EXPECT_EQ(machine.stopsLeft, 4);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.featureStartDelay, 3000);
}

TEST_F(DezeZeravPublicity, StatisticsRowsOfBothFeatures) {
    TestDezeZerav machine(nullptr, 0);
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(0);
    // The values are raw words in cents. Words 18, 20 and 22 hold the count, the largest and the
    // total of the Bonus group: 250000 / 2 = 125000 shows as $1,250. Words 24, 26 and 28 hold the
    // same for the Publicity group: 3000 / 4 = 750 shows as $7.50.
    block.words[18] = 2;
    block.Set64(20, 150000);
    block.Set64(22, 250000);
    block.words[24] = 4;
    block.Set64(26, 1000);
    block.Set64(28, 3000);
    machine.balanceMode = 0;
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$1,250"},
        {"Largest Bonus Win:", "$1,500"},
        {"Total Bonus Winnings:", "$2,500"},
        {"", ""},
        {"Number of Publicity Rounds:", "4"},
        {"Average Publicity Win:", "$7.50"},
        {"Largest Publicity Win:", "$10"},
        {"Total Publicity Winnings:", "$30"},
    };
    // The ten rows checked, from 22 to 31, are the last of the panel's 32 rows.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

} // namespace
