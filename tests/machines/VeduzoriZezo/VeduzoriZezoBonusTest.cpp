// The fruit-plate bonus of "Veduzori Zezo" on the manual clock and a seeded generator: its size from
// the counters, the plates and their hot spots, the bonus strips, the spin's award, the count-up, the
// number of spins, and the end that brings the base reels back and pays the bonus once.
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "tests/machines/VeduzoriZezo/VeduzoriZezoFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using Machine = VeduzoriZezoSlotGameClass;
using VeduzoriZezoBonus = VeduzoriZezoTest;

// The centre of plate position i.
std::pair<int32_t, int32_t> PlatePoint(int32_t i) {
    return {214 + 63 * i + 29, 179 + 26};
}

void StartWithCounters(TestVeduzoriZezo& machine, int32_t apples, int32_t strawberries, int32_t watermelons) {
    machine.appleCount = apples;
    machine.strawberryCount = strawberries;
    machine.watermelonCount = watermelons;
    machine.inGameBonusTriggered = 1;
    machine.spinState = Machine::FadeInState;
    machine.StartInGameBonus();
}

TEST_F(VeduzoriZezoBonus, CountersSizeTheBonus) {
    struct Case {
        int32_t apples, strawberries, watermelons;
        int32_t spins, multiplier, plates;
    };
    const Case cases[] = {
        {1, 1, 1, 10, 1, 6},    {5, 5, 5, 10, 1, 6},    {6, 6, 6, 15, 2, 5},
        {10, 10, 10, 15, 2, 5}, {11, 11, 11, 20, 5, 4}, {15, 20, 15, 20, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.apples, c.strawberries, c.watermelons}));
        auto machine = MakeMachine();
        StartWithCounters(*machine, c.apples, c.strawberries, c.watermelons);
        EXPECT_EQ(machine->spinState, Machine::FadeInState);
        EXPECT_EQ(machine->bonusSpinsLeft, c.spins);
        EXPECT_EQ(machine->bonusMultiplier, c.multiplier);
        EXPECT_EQ(machine->plateCount, c.plates);
        EXPECT_EQ(machine->bonusWin, 0);
        EXPECT_EQ(machine->chosenFruit, -1);
        // Fewer plates leave the outer positions empty; the fruits on the others are six distinct ones.
        std::set<int32_t> fruits;
        for (int32_t i = 0; i < 6; ++i) {
            const bool empty = (c.plates <= 5 && i == 5) || (c.plates == 4 && i == 0);
            if (empty) {
                EXPECT_EQ(machine->plateFruit[i], -1) << "position " << i;
            } else {
                EXPECT_GE(machine->plateFruit[i], 1);
                EXPECT_LE(machine->plateFruit[i], 6);
                fruits.insert(machine->plateFruit[i]);
            }
        }
        EXPECT_EQ(static_cast<int32_t>(fruits.size()), c.plates);
        EXPECT_EQ(std::multiset<int32_t>(std::begin(machine->plateValue), std::end(machine->plateValue)),
                  (std::multiset<int32_t>{10, 20, 30, 40, 50, 60}));
    }
}

TEST_F(VeduzoriZezoBonus, BonusStripsHoldOnlyPlateFruitsWithoutEqualNeighbours) {
    for (uint32_t seed : {1u, 7u, 42u, 2024u, 99999u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        auto machine = MakeMachine();
        StartWithCounters(*machine, 1, 1, 15);
        std::set<int32_t> plated;
        for (int32_t fruit : machine->plateFruit)
            if (fruit != -1) plated.insert(fruit);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const auto& strip = machine->bonusStrips[reel];
            for (int32_t position = 0; position < StripLength; ++position) {
                EXPECT_TRUE(plated.count(strip[position])) << reel << "/" << position;
                if (position > 0 && position < StripLength - 1) {
                    EXPECT_NE(strip[position], strip[position - 1]) << reel << "/" << position;
                }
            }
            // The strip wraps round without a repeat; a reel's first fruit differs from the last of the
            // reel before.
            EXPECT_NE(strip[StripLength - 1], strip[0]);
            if (reel > 0) {
                EXPECT_NE(strip[0], machine->bonusStrips[reel - 1][StripLength - 1]);
            }
            // The reels rest on their strips: positions p, p - 1, p - 2, p - 3 with the window above p.
            const int32_t p = machine->reelPositions[reel][0];
            EXPECT_GE(p, 3);
            EXPECT_LE(p, 63);
            for (int32_t slot = 0; slot < 4; ++slot)
                EXPECT_EQ(machine->reelPositions[reel][slot], p - slot);
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine->bonusWindow[reel][row], strip[p - 2 + row]);
        }
    }
}

TEST_F(VeduzoriZezoBonus, OnlyAPlatePositionHoldingAPlateTakesTheClick) {
    auto machine = MakeMachine();
    StartWithCounters(*machine, 15, 20, 15);
    // No pick while the board fades in.
    auto [x1, y1] = PlatePoint(1);
    machine->HandleBonusGameClick(x1, y1);
    EXPECT_EQ(machine->chosenFruit, -1);
    machine->spinState = Machine::PickState;
    for (int32_t empty : {0, 5}) {
        auto [x, y] = PlatePoint(empty);
        EXPECT_FALSE(machine->HandleBonusGameClick(x, y));
        EXPECT_EQ(machine->spinState, Machine::PickState);
    }
    // Between two plates, and just outside plate 1's edges, nothing either.
    for (auto [x, y] : {std::pair{274, 200}, std::pair{339, 200}, std::pair{300, 178}, std::pair{300, 232}}) {
        machine->HandleBonusGameClick(x, y);
        EXPECT_EQ(machine->spinState, Machine::PickState) << x << "," << y;
    }
    // Plate 1's top-left corner is inside it.
    EXPECT_FALSE(machine->HandleBonusGameClick(277, 179));
    EXPECT_EQ(machine->spinState, Machine::RevealState);
    EXPECT_EQ(machine->chosenFruit, machine->plateFruit[1]);
}

TEST_F(VeduzoriZezoBonus, ASpinPaysPlateValueTimesMultiplierTimesMatchesWhateverTheBet) {
    auto machine = MakeMachine(1);
    StartWithCounters(*machine, 1, 6, 1);
    ASSERT_EQ(machine->bonusMultiplier, 2);
    const int32_t plates[6] = {4, 3, 1, 2, 6, 5};
    const int32_t values[6] = {10, 40, 20, 60, 30, 50};
    std::copy(std::begin(plates), std::end(plates), machine->plateFruit);
    std::copy(std::begin(values), std::end(values), machine->plateValue);
    machine->chosenFruit = 3;
    const int32_t window[ReelCount][RowCount] = {{3, 1, 2}, {1, 3, 1}, {2, 1, 4}, {5, 6, 3}, {1, 2, 4}};
    std::copy(&window[0][0], &window[0][0] + 15, &machine->bonusWindow[0][0]);
    machine->EvaluateBonusSpin();
    EXPECT_EQ(machine->bonusSpinWin, 240);
    EXPECT_EQ(machine->bonusSpinWinShown, 240);
    const int32_t matched[ReelCount][RowCount] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine->matchedCells[reel][row], matched[reel][row]) << reel << "/" << row;
}

TEST_F(VeduzoriZezoBonus, CountUpMovesTheSpinWinAndAClickCompletesIt) {
    auto machine = MakeMachine();
    StartWithCounters(*machine, 1, 1, 1);
    machine->spinState = Machine::CountUpState;
    machine->bonusWin = 100;
    machine->bonusSpinWin = 60;
    const uint32_t now = timeGetTime();
    machine->winCollectedTime = machine->countUpTickTime = machine->lastCountUpStepTime = now;
    machine->lineCycleTime = machine->winAnimStepTime = now;
    // Steps of 10 from 50 up, then of 5 below 50, every more than 100 ms.
    Frame(101);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->bonusSpinWin, 50);
    EXPECT_EQ(machine->bonusWin, 110);
    Frame(101);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->bonusSpinWin, 40);
    Frame(101);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->bonusSpinWin, 35);
    machine->HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine->bonusSpinWin, 0);
    EXPECT_EQ(machine->bonusWin, 160);
    EXPECT_EQ(machine->spinState, Machine::BetweenSpinsState);

    // Counted to the end by itself, the result stays on show 1500 ms more.
    machine->spinState = Machine::CountUpState;
    machine->bonusSpinWin = 1;
    Frame(101);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->bonusSpinWin, 0);
    EXPECT_EQ(machine->bonusWin, 161);
    Frame(1500);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->spinState, Machine::CountUpState);
    Frame(1);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->spinState, Machine::BetweenSpinsState);
}

// The whole road: a forced bonus at total bet 100 with a watermelon counter on reel 1, a plate picked,
// every spin played and counted, and the end.
TEST_F(VeduzoriZezoBonus, ForcedBonusPlaysItsSpinsAndIsPaidOnce) {
    auto machine = MakeMachine(5);
    machine->balanceMode = 1;
    machine->InitReelStrips();
    root.WriteFile("Sounds/SlotGames/VeduzoriZezo/FFInGameBonusMusic.mp3", SoundFixtures::SteadyWav(4.0));
    machine->LoadSounds();
    machine->watermelonCount = 7;
    const int32_t startMeter = machine->creditMeter;
    SpinOn(*machine, {48, 3, 3, 21, 14});
    ASSERT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->watermelonCount, 8);
    int32_t baseWindow[ReelCount][RowCount];
    std::copy(&machine->reelWindow[0][0], &machine->reelWindow[0][0] + 15, &baseWindow[0][0]);
    int32_t basePositions[ReelCount][RowCount];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            basePositions[reel][row] = machine->reelPositions[reel][row];

    // The bonus waits 3000 ms, fades its board in over 1020 ms and waits for the pick.
    Frame(3000);
    machine->UpdateSpin();
    EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
    Frame(1);
    machine->UpdateSpin();
    ASSERT_EQ(machine->spinState, Machine::FadeInState);
    EXPECT_EQ(machine->bonusSpinsLeft, 10);
    EXPECT_EQ(machine->bonusMultiplier, 1);
    EXPECT_EQ(machine->plateCount, 5);
    ASSERT_TRUE(machine->bonusMusic);
    EXPECT_TRUE(machine->bonusMusic->IsPlaying());
    ASSERT_TRUE(RunUntil(*machine, Machine::PickState, 1100));
    auto [x, y] = PlatePoint(2);
    machine->HandleBonusGameClick(x, y);
    ASSERT_EQ(machine->spinState, Machine::RevealState);
    const int32_t fruit = machine->plateFruit[2];
    EXPECT_EQ(machine->chosenFruit, fruit);

    // Every spin: the dashboard counts down, the reels stop on the bonus strips, and the spin's award is
    // the plate's value for every matching fruit.
    int32_t spins = 0;
    int32_t awarded = 0;
    std::vector<int32_t> shownLeft;
    int32_t previousState = machine->spinState;
    for (int frame = 0; frame < 200000 && machine->spinState != SpinState::ShowWins; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState && state == Machine::CountUpState) {
            ++spins;
            shownLeft.push_back(machine->bonusSpinsLeft);
            int32_t matches = 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row) {
                    const int32_t expected =
                        machine->bonusStrips[reel][(machine->stopTargets[reel] - 2 + row + 64) % 64];
                    EXPECT_EQ(machine->bonusWindow[reel][row], expected);
                    matches += expected == fruit;
                }
            EXPECT_EQ(machine->bonusSpinWin, machine->plateValue[2] * matches);
            awarded += machine->bonusSpinWin;
            // The base window waits aside.
            EXPECT_TRUE(std::equal(&baseWindow[0][0], &baseWindow[0][0] + 15, &machine->reelWindow[0][0]));
        }
        previousState = state;
        Frame(10);
        machine->UpdateSpin();
    }
    ASSERT_EQ(machine->spinState, SpinState::ShowWins);
    EXPECT_EQ(spins, 10);
    EXPECT_EQ(shownLeft, (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(machine->bonusSpinsLeft, -1);
    EXPECT_EQ(machine->bonusWin, awarded);

    // The base reels are back; the counters start afresh with the triggering spin's watermelon counter.
    EXPECT_TRUE(std::equal(&baseWindow[0][0], &baseWindow[0][0] + 15, &machine->reelWindow[0][0]));
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine->reelPositions[reel][row], basePositions[reel][row]);
    EXPECT_EQ(machine->appleCount, 1);
    EXPECT_EQ(machine->strawberryCount, 1);
    EXPECT_EQ(machine->watermelonCount, 2);
    EXPECT_EQ(machine->inGameBonusTriggered, 0);
    EXPECT_FALSE(machine->bonusMusic->IsPlaying());

    // Paid once: in the bonus pseudo-line with the spin's seven lone oranges, counted onto the meter.
    EXPECT_EQ(machine->lineWins[21], awarded);
    EXPECT_EQ(machine->lastWin, 70 + awarded);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Total}),
              int64_t{awarded} * machine->denomination);
    for (int frame = 0; frame < 100000 && machine->spinWin > 0; ++frame) {
        Frame(10);
        machine->UpdateSpin();
    }
    EXPECT_EQ(machine->creditMeter, startMeter - 100 + 70 + awarded);
    machine->UnloadSounds();
}

// A player at total bet 100 forcing bonus after bonus and picking plates at random: every credit won is
// on the meter once the win is collected, and every bonus is one round in the statistics.
TEST_F(VeduzoriZezoBonus, ScriptedBonusPlayerKeepsTheMoneyStraight) {
    auto machine = MakeMachine(5);
    std::minstd_rand player(63);
    int64_t bets = 0;
    int64_t wins = 0;
    constexpr int Bonuses = 4;
    for (int bonus = 0; bonus < Bonuses; ++bonus) {
        SCOPED_TRACE(bonus);
        machine->forceFeature = 1;
        machine->forcedOutcome = 0;
        const int32_t meter = machine->creditMeter;
        machine->Spin();
        bets += 100;
        int32_t clicks = 0;
        for (int frame = 0; frame < 200000 && machine->spinState != SpinState::ShowWins; ++frame) {
            if (machine->spinState == Machine::PickState) {
                // Anywhere over the plates, now and then; only a plate takes it.
                auto [x, y] = PlatePoint(static_cast<int32_t>(player() % 6));
                machine->HandleBonusGameClick(x + static_cast<int32_t>(player() % 80) - 40, y);
                ++clicks;
            }
            Frame(10);
            machine->UpdateSpin();
        }
        ASSERT_EQ(machine->spinState, SpinState::ShowWins);
        EXPECT_GT(clicks, 0);
        EXPECT_EQ(machine->lineWins[21], machine->bonusWin);
        wins += machine->lastWin;
        machine->CollectWin(false);
        EXPECT_EQ(machine->creditMeter, meter - 100 + machine->lastWin);
        machine->CollectWin(false);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
    }
    EXPECT_EQ(machine->creditMeter, 5000 - bets + wins);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], static_cast<uint32_t>(Bonuses));
    EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(Bonuses));
}

TEST_F(VeduzoriZezoBonus, ClicksSkipTheWaitBetweenSpins) {
    auto machine = MakeMachine();
    StartWithCounters(*machine, 1, 1, 1);
    machine->spinState = Machine::BetweenSpinsState;
    machine->leverStepTime = timeGetTime();
    machine->HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine->spinState, Machine::LeverState);
    EXPECT_EQ(machine->bonusSpinsLeft, 9);
    EXPECT_EQ(machine->leverFrame, 0);
    // The last spin's end leads to the fade-out.
    machine->bonusSpinsLeft = 0;
    machine->spinState = Machine::BetweenSpinsState;
    Frame(1001);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->spinState, Machine::FadeOutState);
    EXPECT_EQ(machine->bonusSpinsLeft, -1);
}

} // namespace
