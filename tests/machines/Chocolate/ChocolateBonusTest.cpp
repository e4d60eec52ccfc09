// The bonus chain of "Razizodud" on the manual clock: the box pick and its award, the Sweetheart game,
// the free-spin pick, the colour map (and the boxes' own rectangles when it is missing or short), and
// the end of the bonus with its payment and statistics.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Chocolate/ChocolateFixture.h"

namespace {

using Machine = ChocolateSlotGameClass;
namespace Tables = Chocolate;

constexpr int32_t TotalBet = 9;

// A colour map of the screen's size: box i's text rectangle painted red 254 - i, black elsewhere;
// rows stored bottom up after the 54-byte header.
std::vector<uint8_t> BoxColourMap() {
    std::vector<uint8_t> bytes(54 + 800 * 600 * 3, 0);
    for (int i = 0; i < Tables::BoxCount; ++i) {
        const Point corner = Tables::BoxTextCorners[i];
        for (int y = corner.y; y < corner.y + Tables::BoxTextHeight; ++y)
            for (int x = corner.x; x < corner.x + Tables::BoxTextWidth; ++x)
                bytes[54 + ((599 - y) * 800 + x) * 3 + 2] = static_cast<uint8_t>(254 - i);
    }
    return bytes;
}

class ChocolateBonus : public ChocolateTest {
  protected:
    void SetUp() override {
        ChocolateTest::SetUp();
        machine = std::make_unique<TestChocolate>(nullptr, 0);
        machine->SetBet(9, 1);
        machine->denomination = 25;
        Enter();
    }
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        ChocolateTest::TearDown();
    }

    // The engine's start of the bonus: the trigger set, state 10, then the machine's start.
    void Enter() {
        machine->bonusTriggered = 1;
        machine->spinState = Machine::PickState;
        machine->StartBonusGame();
    }
    // Boxes from 0 on take these contents (credit boxes their value in total bets); the rest walnuts.
    void Layout(std::initializer_list<std::pair<int32_t, int32_t>> boxes) {
        std::fill(std::begin(machine->boxContent), std::end(machine->boxContent), Machine::Walnut);
        std::fill(std::begin(machine->boxValue), std::end(machine->boxValue), 0);
        int32_t box = 0;
        for (const auto& [content, value] : boxes) {
            machine->boxContent[box] = content;
            machine->boxValue[box] = value * TotalBet;
            ++box;
        }
    }
    Point BoxPoint(int32_t box) const {
        const HitRect& r = machine->boxTextRects[box];
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Click(Point at) { machine->HandleBonusGameClick(at.x, at.y); }
    // Runs the bonus for ms in frames of 10 ms.
    void Run(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            Frame(10);
            machine->UpdateBonusGame();
        }
    }
    // Picks a box and waits for its reveal.
    void Open(int32_t box) {
        Click(BoxPoint(box));
        Run(1010);
    }
    // Opens a heart and waits for its result.
    void OpenHeart(int32_t heart) {
        const HitRect& r = machine->heartRects[heart];
        Click({r.x + 5, r.y + 5});
        Run(1400);
        Run(2010);
    }

    std::unique_ptr<TestChocolate> machine;
};

TEST_F(ChocolateBonus, BoxContentsAndValues) {
    for (uint32_t seed : {1u, 7u, 45u}) {
        SeedRandom(seed);
        Enter();
        int32_t counts[4] = {};
        for (int32_t box = 0; box < Tables::BoxCount; ++box) {
            ++counts[machine->boxContent[box]];
            const int32_t value = machine->boxValue[box];
            if (machine->boxContent[box] == Machine::CreditBox) {
                EXPECT_EQ(value % TotalBet, 0);
                EXPECT_GE(value, TotalBet);
                EXPECT_LE(value, 11 * TotalBet);
            } else {
                EXPECT_EQ(value, 0);
            }
            EXPECT_EQ(machine->boxOpened[box], 0);
        }
        EXPECT_EQ(counts[Machine::Walnut], 20) << seed;
        EXPECT_EQ(counts[Machine::SweetheartBox], 1) << seed;
        EXPECT_EQ(counts[Machine::FreeSpinBox], 1) << seed;
        EXPECT_EQ(counts[Machine::CreditBox], 18) << seed;
        EXPECT_EQ(machine->boxMultiplier, 1);
        EXPECT_EQ(machine->bonusAward, 0);
        EXPECT_EQ(machine->pickedBox, -1);
        EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
    }
}

TEST_F(ChocolateBonus, ThreeWalnutsFirstPayTheTotalBet) {
    Layout({});
    machine->spinWin = 5;
    machine->lastWin = 5;
    Open(0);
    EXPECT_EQ(machine->spinState, Machine::PickState);
    // A click during a reveal does nothing.
    Click(BoxPoint(1));
    Click(BoxPoint(2));
    EXPECT_EQ(machine->pickedBox, 1);
    Run(1010);
    Open(2);
    EXPECT_EQ(machine->walnutsFound, 3);
    EXPECT_EQ(machine->spinState, Machine::AwardState);
    EXPECT_EQ(machine->bonusAward, TotalBet);

    Click({10, 10});
    EXPECT_EQ(machine->bonusTriggered, 0);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], TotalBet);
    EXPECT_EQ(machine->spinWin, 5 + TotalBet);
    EXPECT_EQ(machine->lastWin, 5 + TotalBet);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Total}), 9 * 25);
    EXPECT_LT(machine->spinState, Machine::PickState); // the engine shows the win
}

TEST_F(ChocolateBonus, TheMultiplierRaisesCreditsFoundBeforeAndAfter) {
    Layout({{Machine::CreditBox, 3},
            {Machine::CreditBox, 5},
            {Machine::SweetheartBox, 0},
            {Machine::CreditBox, 2}});
    machine->bonusGameRunning = 1;
    Open(0);
    Open(1);
    EXPECT_EQ(machine->bonusAward, 8 * TotalBet);
    Open(2);
    EXPECT_EQ(machine->spinState, Machine::FoundState);
    Click({10, 10});
    ASSERT_EQ(machine->bonusScreen, Machine::SweetheartScreen);
    // A multiplier of 2 on heart 0, good-bye on heart 1: the multiplier ends at 3.
    machine->heartMultiplier[0] = 2;
    machine->heartMessage[0] = 4;
    machine->heartMultiplier[1] = 0;
    machine->heartMessage[1] = 0;
    const HitRect& heart = machine->heartRects[0];
    Click({heart.x + 5, heart.y + 5});
    Run(1400);
    // Leaving while the heart stands open pays the credits with its multiplier already.
    ASSERT_EQ(machine->spinState, Machine::FoundState);
    EXPECT_EQ(machine->boxMultiplier, 1);
    EXPECT_EQ(PendingWinOwed(*machine), 24 * TotalBet);
    Run(2010);
    EXPECT_EQ(machine->boxMultiplier, 3);
    OpenHeart(1);
    EXPECT_EQ(machine->spinState, Machine::AwardState);
    EXPECT_EQ(PendingWinOwed(*machine), 24 * TotalBet);
    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
    EXPECT_EQ(machine->spinState, Machine::PickState);
    EXPECT_EQ(machine->bonusAward, 24 * TotalBet);
    Open(3);
    EXPECT_EQ(machine->bonusAward, 30 * TotalBet);
    EXPECT_EQ(PendingWinOwed(*machine), 30 * TotalBet);
}

TEST_F(ChocolateBonus, SweetheartMessagesThenGoodBye) {
    Layout({{Machine::SweetheartBox, 0}});
    Open(0);
    Click({10, 10});
    const int32_t multipliers[8] = {1, 0, 1, 0, 2, 0, 4, 0};
    for (int i = 0; i < 8; ++i) {
        machine->heartMultiplier[i] = multipliers[i];
        machine->heartMessage[i] = multipliers[i] ? i % 7 + 1 : 0;
    }
    // The heart opens in steps of more than 42 ms; a click during the opening does nothing.
    const HitRect& first = machine->heartRects[0];
    Click({first.x + first.width - 1, first.y + first.height - 1}); // edges belong to the heart
    EXPECT_EQ(machine->pickedHeart, 0);
    EXPECT_EQ(machine->spinState, Machine::RevealState);
    Click({machine->heartRects[2].x, machine->heartRects[2].y});
    EXPECT_EQ(machine->pickedHeart, 0);
    Run(1400);
    EXPECT_EQ(machine->spinState, Machine::FoundState);
    EXPECT_EQ(machine->heartFrame[0], 16);
    EXPECT_EQ(machine->heartOpened[0], 1);
    Run(2010);
    EXPECT_EQ(machine->boxMultiplier, 2);
    // An opened heart takes no more clicks.
    Click({first.x + 5, first.y + 5});
    EXPECT_EQ(machine->spinState, Machine::PickState);
    OpenHeart(2);
    OpenHeart(4);
    EXPECT_EQ(machine->boxMultiplier, 5);
    OpenHeart(1);
    EXPECT_EQ(machine->spinState, Machine::AwardState);
    EXPECT_EQ(machine->boxMultiplier, 5);
    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
}

TEST_F(ChocolateBonus, HeartSetUp) {
    // The multiplier of a draw, by its last two decimal digits.
    auto multiplierOf = [](uint32_t draw) {
        const uint32_t b = draw % 100;
        return b < 90 ? 1 : b < 95 ? 2 : b < 99 ? 3 : 4;
    };
    for (uint32_t wanted : {89u, 90u, 94u, 95u, 98u, 99u}) {
        // A seed whose sixth draw (the first multiplier's, after four messages and the unused one)
        // ends in the digits wanted.
        uint32_t seed = 1;
        std::vector<uint32_t> draws;
        for (;; ++seed) {
            RandomGenerator mirror;
            mirror.Seed(seed);
            draws.clear();
            for (int i = 0; i < 9; ++i)
                draws.push_back(mirror.NextUInt32());
            if (draws[5] % 100 == wanted) break;
        }
        SeedRandom(seed);
        machine->StartSweetheart();
        std::multiset<int32_t> expected, found;
        std::multiset<int32_t> expectedMessages, foundMessages;
        for (int i = 5; i < 9; ++i)
            expected.insert(multiplierOf(draws[i]));
        for (int i = 0; i < 4; ++i)
            expectedMessages.insert(static_cast<int32_t>(draws[i] % 7 + 1));
        int32_t goodByes = 0;
        for (int i = 0; i < 8; ++i) {
            if (machine->heartMultiplier[i] == 0) {
                ++goodByes;
                EXPECT_EQ(machine->heartMessage[i], 0);
                continue;
            }
            found.insert(machine->heartMultiplier[i]);
            foundMessages.insert(machine->heartMessage[i]);
        }
        EXPECT_EQ(goodByes, 4) << wanted;
        EXPECT_EQ(found, expected) << wanted;
        EXPECT_EQ(foundMessages, expectedMessages) << wanted;
        EXPECT_EQ(found.count(multiplierOf(wanted)), expected.count(multiplierOf(wanted))) << wanted;
    }
}

TEST_F(ChocolateBonus, FreeSpinPick) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SeedRandom(seed);
        machine->StartFreeSpinPick();
        EXPECT_EQ(
            (std::multiset<int32_t>(std::begin(machine->chocolateSpins), std::end(machine->chocolateSpins))),
            (std::multiset<int32_t>{3, 5, 7}));
    }
    Enter();
    Layout({{Machine::FreeSpinBox, 0}});
    Open(0);
    EXPECT_EQ(machine->spinState, Machine::FoundState);
    Click({10, 10});
    ASSERT_EQ(machine->bonusScreen, Machine::FreeSpinPickScreen);
    const int32_t spins = machine->chocolateSpins[2];
    Click({10, 10}); // outside the chocolates
    EXPECT_EQ(machine->spinState, Machine::PickState);
    const HitRect& third = machine->chocolateRects[2];
    Click({third.x + third.width - 1, third.y}); // the first match in order, edges included
    EXPECT_EQ(machine->pickedChocolate, 2);
    Click({10, 10}); // during the reveal
    Run(1900);
    EXPECT_EQ(machine->spinState, Machine::RevealState);
    Run(200);
    EXPECT_EQ(machine->spinState, Machine::FoundState);
    Click({790, 590}); // anywhere
    EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
    EXPECT_EQ(machine->spinState, Machine::PickState);
    EXPECT_EQ(machine->freeSpinsWon, spins);
}

TEST_F(ChocolateBonus, BothSubScreensInTheOrderFound) {
    Layout({{Machine::FreeSpinBox, 0}, {Machine::SweetheartBox, 0}, {Machine::CreditBox, 1}});
    Open(0);
    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::FreeSpinPickScreen);
    const HitRect& chocolate = machine->chocolateRects[0];
    Click({chocolate.x + 5, chocolate.y + 5});
    Run(2010);
    Click({10, 10});
    const int32_t spins = machine->freeSpinsWon;
    EXPECT_GT(spins, 0);
    Open(1);
    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::SweetheartScreen);
    machine->heartMultiplier[0] = 0;
    OpenHeart(0);
    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
    Open(2);
    Open(3);
    Open(4);
    Open(5);
    // Three walnuts with free spins won: the spins wait for a click.
    EXPECT_EQ(machine->spinState, Machine::SpinsWaitingState);
    EXPECT_EQ(machine->bonusAward, TotalBet);
}

TEST_F(ChocolateBonus, ColourMapPicksBoxes) {
    root.WriteFile("Gfx/SlotGames/Razizodud/Bonus/BoxColorMap.bmp", BoxColourMap());
    machine->boxColourMap.Load(Tables::BoxColourMapFile);
    ASSERT_TRUE(machine->boxColourMap.IsComplete());
    Layout({{Machine::CreditBox, 4}});
    for (int32_t box : {0, 17, 39}) {
        const Point at = BoxPoint(box);
        EXPECT_EQ(machine->boxColourMap.GetRed(at.x, at.y), 254 - box);
        EXPECT_EQ(machine->BoxAt(at.x, at.y), box);
    }
    Open(0);
    EXPECT_EQ(machine->boxCredits, 4 * TotalBet);
    // The opened box, the tally and the background do nothing.
    for (Point at : {BoxPoint(0), Point{600, 160}, Point{790, 590}}) {
        Click(at);
        EXPECT_EQ(machine->spinState, Machine::PickState);
        EXPECT_EQ(machine->boxesPicked, 1);
    }
}

TEST_F(ChocolateBonus, AMissingOrShortMapStillLetsThePickEnd) {
    // A map cut after its first stored rows (the screen's bottom): the boxes above would be lost.
    std::vector<uint8_t> shortMap = BoxColourMap();
    shortMap.resize(54 + 800 * 3 * 100);
    root.WriteFile("Gfx/SlotGames/Razizodud/Bonus/BoxColorMap.bmp", shortMap);
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "short map" : "no map");
        machine->boxColourMap = Bitmap24PixelInfo{800, 600};
        if (present) machine->boxColourMap.Load(Tables::BoxColourMapFile);
        Enter();
        Layout({{Machine::CreditBox, 2}});
        EXPECT_EQ(machine->BoxAt(10, 10), -1);
        Open(3); // a box high on the screen
        EXPECT_EQ(machine->walnutsFound, 1);
        Open(0);
        Open(4);
        Open(5);
        EXPECT_EQ(machine->spinState, Machine::AwardState);
        EXPECT_EQ(machine->bonusAward, 2 * TotalBet);
        Click({10, 10});
        EXPECT_EQ(machine->bonusTriggered, 0);
    }
}

} // namespace

namespace {

// Stops of the RealWorld strips that win nothing: no line, no Scatter, no Bonus.
constexpr std::array<int32_t, ReelCount> LosingStops = {0, 7, 13, 21, 29};

class ChocolateBonusFreeSpins : public ChocolateBonus {
  protected:
    // Three walnuts with `spins` free spins won, then the click that starts the round.
    void StartRound(int32_t spins) {
        Layout({});
        machine->freeSpinsWon = spins;
        Open(0);
        Open(1);
        Open(2);
        ASSERT_EQ(machine->spinState, Machine::SpinsWaitingState);
        Click({10, 10});
        ASSERT_EQ(machine->bonusScreen, Machine::FreeSpinsScreen);
    }
    // Runs until the reels start, gives them their stops and runs until they have stopped.
    void SpinTo(const std::array<int32_t, ReelCount>& stops) {
        for (int i = 0; i < 1000 && machine->spinState != Machine::ReelsSpinningState; ++i)
            Run(10);
        ASSERT_EQ(machine->spinState, Machine::ReelsSpinningState);
        std::copy(stops.begin(), stops.end(), machine->fsReelStops);
        for (int i = 0; i < 1000 && machine->spinState == Machine::ReelsSpinningState; ++i)
            Run(10);
        ASSERT_NE(machine->spinState, Machine::ReelsSpinningState);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine->reelPositions[reel][0], stops[reel]) << reel;
    }
};

TEST_F(ChocolateBonusFreeSpins, SevenSpinsTwoSecondsApartThenTheClosingMessage) {
    int32_t baseWindow[ReelCount][RowCount];
    std::copy(&machine->reelWindow[0][0], &machine->reelWindow[0][0] + ReelCount * RowCount,
              &baseWindow[0][0]);
    StartRound(7);
    EXPECT_EQ(machine->spinState, Machine::BetweenSpinsState);
    EXPECT_EQ(machine->fsSpinsLeft, 7);

    int32_t spins = 0;
    uint32_t lastReady = timeGetTime();
    int32_t previousState = machine->spinState;
    for (int frame = 0; frame < 20000 && machine->spinState != Machine::AwardState; ++frame) {
        Run(10);
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == Machine::LeverState) {
                ++spins;
                const uint32_t gap = timeGetTime() - lastReady;
                EXPECT_GT(gap, 2000u) << "spin " << spins;
                EXPECT_LE(gap, 2010u) << "spin " << spins;
            }
            if (state == Machine::ReelsSpinningState)
                std::copy(LosingStops.begin(), LosingStops.end(), machine->fsReelStops);
            if (state == Machine::BetweenSpinsState) lastReady = machine->fsReadyTime;
            previousState = state;
        }
    }
    EXPECT_EQ(spins, 7);
    ASSERT_EQ(machine->spinState, Machine::AwardState);
    EXPECT_EQ(machine->fsSpinsLeft, 0);
    EXPECT_EQ(machine->fsRoundWin, 0);
    // The closing message blinks every 750 ms.
    const uint8_t blink = machine->fsBlink;
    Run(760);
    EXPECT_NE(machine->fsBlink, blink);
    Run(760);
    EXPECT_EQ(machine->fsBlink, blink);

    Click({10, 10});
    EXPECT_EQ(machine->bonusScreen, Machine::BoxPickScreen);
    EXPECT_EQ(machine->spinState, Machine::AwardState);
    EXPECT_EQ(machine->bonusAward, TotalBet); // nothing won and nothing before: the total bet
    EXPECT_EQ(machine->freeSpinsWon, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine->reelWindow[reel][row], baseWindow[reel][row]);
}

TEST_F(ChocolateBonusFreeSpins, GoldenSpinWithARetrigger) {
    StartRound(3);
    Click({10, 10}); // the first spin at once
    EXPECT_EQ(machine->spinState, Machine::LeverState);
    EXPECT_EQ(machine->fsSpinsLeft, 2);
    SpinTo({3, 3, 3, 3, 3});
    // One chocolate across the middle (250), three Hearts and arrows on line 2 (5), and three Bonus
    // symbols: three more spins.
    ASSERT_EQ(machine->spinState, Machine::ShowWinsState);
    EXPECT_EQ(machine->fsLineWins[0], 250);
    EXPECT_EQ(machine->fsLineWins[1], 5);
    EXPECT_EQ(machine->fsLineSymbol[0], Machine::OneChocolate);
    EXPECT_EQ(machine->fsLineRunLength[0], 5);
    EXPECT_EQ(machine->fsLineRunLength[1], 3);
    EXPECT_EQ(machine->fsLineWins[machine->bonusLineIndex], 3);
    EXPECT_EQ(machine->fsLineWins[machine->scatterLineIndex], 0);
    EXPECT_EQ(machine->fsSpinsLeft, 5);
    EXPECT_EQ(machine->fsSpinWin, 255);
    EXPECT_EQ(machine->fsPending, 255);
    for (int32_t reel : {0, 2, 4})
        EXPECT_EQ(machine->fsWinCells[reel][2], 1) << reel;
    EXPECT_EQ(machine->fsWinCells[1][2], 0);
    // The base game's line results are untouched.
    EXPECT_EQ(machine->lineWins[0], 0);
    EXPECT_EQ(machine->spinWin, 0);

    // The count-up steps every 100 ms; a click counts the rest at once, a second starts the next spin.
    Run(210);
    EXPECT_GT(machine->fsPaid, 0);
    EXPECT_LT(machine->fsPaid, 255);
    Click({10, 10});
    EXPECT_EQ(machine->fsRoundWin, 255);
    EXPECT_EQ(machine->fsPaid, 255);
    EXPECT_EQ(machine->spinState, Machine::BetweenSpinsState);
    Click({10, 10});
    EXPECT_EQ(machine->spinState, Machine::LeverState);
    EXPECT_EQ(machine->fsSpinsLeft, 4);
    EXPECT_EQ(machine->fsPaid, 0);
}

TEST_F(ChocolateBonusFreeSpins, GoldenSpinsOfTheStripsOfTheMode) {
    struct Case {
        const char* name;
        uint8_t dreamWorld;
        int32_t bet;
        std::array<int32_t, ReelCount> stops;
        std::vector<std::pair<int32_t, int32_t>> lineWins; // (line from 1, credits)
        int32_t scatter;
    };
    const Case cases[] = {
        // Five Cards on the top row in DreamWorld at the maximum bet: paid, but neither wildInWin nor the
        // five-wild count moves in the bonus.
        {"DreamWorld, five Cards", 1, 5, {30, 30, 30, 30, 30}, {{2, 20000}, {3, 50}, {6, 50}, {8, 25}}, 0},
        {"RealWorld, the same stops", 0, 1, {30, 30, 30, 30, 30}, {{2, 200}, {3, 10}, {6, 10}, {8, 5}}, 0},
        {"RealWorld, three Scatters", 0, 1, {23, 15, 15, 3, 5}, {}, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine->balanceMode = c.dreamWorld;
        machine->InitReelStrips();
        machine->SetBet(9, c.bet);
        Enter();
        StartRound(1);
        Click({10, 10});
        SpinTo(c.stops);
        int32_t total = c.scatter;
        int32_t expected[9] = {};
        for (const auto& [line, credits] : c.lineWins) {
            expected[line - 1] = credits;
            total += credits;
        }
        for (int32_t line = 0; line < 9; ++line)
            EXPECT_EQ(machine->fsLineWins[line], expected[line]) << "line " << line + 1;
        EXPECT_EQ(machine->fsLineWins[machine->scatterLineIndex], c.scatter);
        EXPECT_EQ(machine->fsSpinWin, total);
        EXPECT_EQ(machine->wildInWin, 0);
        EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FiveWildLines], 0u);
        // Counted to the end, the round's win joins the award.
        Click({10, 10});
        for (int i = 0; i < 1000 && machine->spinState != Machine::AwardState; ++i)
            Run(10);
        ASSERT_EQ(machine->spinState, Machine::AwardState);
        const int32_t before = machine->bonusAward;
        Click({10, 10});
        EXPECT_EQ(machine->bonusAward, before + total);
        Click({10, 10}); // the bonus pays and ends
        EXPECT_EQ(machine->bonusTriggered, 0);
    }
}

TEST_F(ChocolateBonusFreeSpins, TheRoundWinJoinsAnAwardAlreadyFound) {
    Layout({{Machine::CreditBox, 3}});
    machine->freeSpinsWon = 1;
    Open(0);
    Open(1);
    Open(2);
    Open(3);
    ASSERT_EQ(machine->spinState, Machine::SpinsWaitingState);
    Click({10, 10});
    Click({10, 10});
    SpinTo(LosingStops);
    for (int i = 0; i < 500 && machine->spinState != Machine::AwardState; ++i)
        Run(10);
    Click({10, 10});
    // Nothing won in the round: the award stays as it was.
    EXPECT_EQ(machine->bonusAward, 3 * TotalBet);
}

} // namespace
