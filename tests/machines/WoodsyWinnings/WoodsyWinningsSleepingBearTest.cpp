// The sleeping-bear bonus on the manual clock and the scripted generator: the first stake, the wake
// list, the noisy animals, the order of the animals, the walk, the wake-up and the false alarm, and the
// three choices after each animal.
#include <algorithm>
#include <functional>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = WoodsyWinningsSlotGameClass;
using namespace WoodsyWinnings;
using Draw = std::function<bool(uint32_t)>;

// A draw the case does not care about.
const Draw Any = [](uint32_t) { return true; };

class ZevaduRoridovuSleepingBear : public ZevaduRoridovuTest {
  protected:
    // Nine lines at one credit, the bet the stake tests start from.
    ZevaduRoridovuSleepingBear() { machine.SetBet(9, 1); }
    // The game set up on these first draws (the stake first, then the wake position).
    void SetUp(uint8_t mode, int32_t symbols, std::vector<Draw> draws) {
        machine.balanceMode = mode;
        machine.featureTriggerCount = symbols;
        // Chooses a seed whose next draws satisfy the predicates, one predicate for each draw.
        SeedSoNextDrawsAre(draws);
        machine.bonusKind = M::SleepingBearBonus;
        machine.spinState = BearDirections;
        machine.bonusWin = 0;
        machine.SetUpBearGame();
    }
    // Every animal quiet, none waking the bear unless told.
    void Quiet(int32_t wake = AnimalCount) {
        machine.wakeAnimal = wake;
        std::fill(std::begin(machine.makesNoise), std::end(machine.makesNoise), 0);
    }
    void Update(uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // Frames of 20 ms until the state leaves `state`; answers how often it entered the stir meanwhile.
    int RunWhileIn(std::vector<int32_t> states, int limit = 20000) {
        int stirs = 0;
        for (int i = 0; i < limit && std::count(states.begin(), states.end(), machine.spinState); ++i) {
            const int32_t before = machine.spinState;
            Update(20);
            // Counts only entries into BearStirs, not frames spent in it.
            stirs += before != BearStirs && machine.spinState == BearStirs;
        }
        return stirs;
    }
    void Press(int32_t button) {
        ASSERT_EQ(machine.spinState, BearChoice);
        // 50 px in from the button's corner, so the click lands on the button.
        EXPECT_TRUE(machine.HandleBonusGameClick(BearButtons[button].x + 50, BearButtons[button].y + 50));
    }

    TestZevaduRoridovu machine{nullptr, 0};
};

TEST_F(ZevaduRoridovuSleepingBear, FirstStakeByDrawAndSymbolCount) {
    struct Case {
        uint32_t draw; // RandomUInt32() % 12
        int32_t bet;
        int32_t symbols;
        int32_t stake;
    };
    const Case cases[] = {
        {0, 1, 3, 9},  {11, 1, 3, 33}, // 15 x 9 / 4 rounded down
        {5, 1, 4, 40}, {11, 1, 5, 99}, {3, 4, 3, 63},
    };
    for (const Case& c : cases) {
        machine.SetBet(9, c.bet);
        // Only the first draw, the stake, is constrained, through its value modulo 12.
        SetUp(0, c.symbols, {[&c](uint32_t r) { return r % 12 == c.draw; }});
        EXPECT_EQ(machine.bearStake, c.stake) << c.draw << " " << c.symbols;
        EXPECT_EQ(machine.currentAnimal, 0);
        // Every set-up also starts the first animal of the order at x 800 with walk speed 10.
        EXPECT_EQ(machine.walkSpeed, 10);
        EXPECT_EQ(machine.animalX, 800.0f);
        EXPECT_EQ(machine.animalY, static_cast<float>(AnimalStartY[machine.animalOrder[0]]));
    }
}

// The second draw sets the wake position, reduced modulo 14 in RealWorld and to its low three bits
// in DreamWorld; 7 equals AnimalCount.
TEST_F(ZevaduRoridovuSleepingBear, WakePositionByMode) {
    struct Case {
        uint8_t mode;
        Draw draw;
        int32_t wake;
    };
    const Case cases[] = {
        {0, [](uint32_t r) { return r % 14 == 8; }, 3},  {0, [](uint32_t r) { return r % 14 == 13; }, 5},
        {0, [](uint32_t r) { return r % 14 == 7; }, 7},  {1, [](uint32_t r) { return (r & 7) == 7; }, 7},
        {1, [](uint32_t r) { return (r & 7) == 2; }, 2},
    };
    for (const Case& c : cases) {
        SetUp(c.mode, 3, {Any, c.draw});
        EXPECT_EQ(machine.wakeAnimal, c.wake);
    }
}

// After the stake and wake draws, each position takes a noise draw (an even value makes it noisy)
// and then a twig draw from its low two bits.
TEST_F(ZevaduRoridovuSleepingBear, NoiseTwigsAndTheOrderOfTheAnimals) {
    // Position 0 quiet on twig 3, position 1 noisy on twig 1; every order draw takes the first entry.
    std::vector<Draw> draws = {Any,
                               Any,
                               [](uint32_t r) { return (r & 1) == 1; },
                               [](uint32_t r) { return (r & 3) == 3; },
                               [](uint32_t r) { return (r & 1) == 0; },
                               [](uint32_t r) { return (r & 3) == 1; }};
    for (int i = 2; i < AnimalCount; ++i)
        draws.insert(draws.end(), {Any, Any});
    // Each order draw is 0 modulo the number of kinds still left, 7 down to 1, which yields the
    // order checked below.
    for (int k = 0; k < AnimalCount; ++k)
        draws.push_back([k](uint32_t r) { return r % (7 - k) == 0; });
    SetUp(0, 3, draws);
    EXPECT_EQ(machine.makesNoise[0], 0);
    EXPECT_EQ(machine.twigIndex[0], 3);
    EXPECT_EQ(machine.makesNoise[1], 1);
    EXPECT_EQ(machine.twigIndex[1], 1);
    const int32_t expected[AnimalCount] = {0, 6, 5, 4, 3, 2, 1};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(machine.animalOrder)));
    // Any seed gives a permutation of the seven kinds.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        // Reseeded directly, so SetUpBearGame draws freely; sorting the order must give 0..6 with
        // no kind repeated or missing.
        SeedRandom(seed);
        machine.SetUpBearGame();
        int32_t sorted[AnimalCount];
        std::copy(std::begin(machine.animalOrder), std::end(machine.animalOrder), sorted);
        std::sort(std::begin(sorted), std::end(sorted));
        for (int32_t kind = 0; kind < AnimalCount; ++kind)
            EXPECT_EQ(sorted[kind], kind);
    }
}

TEST_F(ZevaduRoridovuSleepingBear, TheFirstAnimalWakingTheBearPaysNothing) {
    SetUp(0, 3, {});
    // The first animal is the one that wakes the bear.
    Quiet(0);
    const int32_t kind = machine.animalOrder[0];
    const int32_t twig = TwigX[machine.twigIndex[kind]];
    // In BearDirections any click starts the walk.
    ASSERT_TRUE(machine.HandleBonusGameClick(10, 10));
    ASSERT_EQ(machine.spinState, AnimalWalks);
    RunWhileIn({AnimalWalks});
    ASSERT_EQ(machine.spinState, BearStirs);
    // Stopped at its twig (no picture: its centre is its x), moving 2 px a 20-ms frame.
    EXPECT_LE(static_cast<int32_t>(machine.animalX), twig);
    EXPECT_GT(static_cast<int32_t>(machine.animalX), twig - 3);
    // After 1990 ms the bear still stirs; 20 ms more wakes it, and waking takes the whole stake.
    Update(1990);
    EXPECT_EQ(machine.spinState, BearStirs);
    Update(20);
    ASSERT_EQ(machine.spinState, BearWoken);
    EXPECT_EQ(machine.bearStake, 0);
    EXPECT_GE(machine.wakeKind, 1);
    RunWhileIn({BearWoken});
    ASSERT_EQ(machine.spinState, BearEnd);
    // The animal leaves past the bottom edge, y 600, before the end state.
    EXPECT_GE(static_cast<int32_t>(machine.animalY), 600);
    EXPECT_EQ(machine.bonusWin, 0);
    EXPECT_TRUE(machine.BearWasWoken());
    // With a trigger pending, the click at the end settles the bonus: its win of 0 goes to
    // lineWins[10] and the trigger clears.
    machine.bonusTriggered = 1;
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.lineWins[10], 0);
    EXPECT_EQ(machine.bonusTriggered, 0);
}

// DreamWorld, no wake animal: each animal that passes doubles the stake into bonusWin.
TEST_F(ZevaduRoridovuSleepingBear, NoWakeAndAlwaysRiskingPassesSevenAnimals) {
    SetUp(1, 3, {});
    Quiet();
    const int32_t stake = machine.bearStake;
    machine.HandleBonusGameClick(10, 10);
    for (int animal = 1; animal <= AnimalCount; ++animal) {
        RunWhileIn({AnimalWalks});
        EXPECT_EQ(machine.currentAnimal, animal);
        if (animal < AnimalCount) {
            ASSERT_EQ(machine.spinState, BearChoice);
            EXPECT_EQ(machine.bonusWin, stake << animal);
            // Risking all moves the whole win back into the stake, leaves bonusWin at 0 and sends
            // the next animal in from x 800.
            Press(RiskAll);
            EXPECT_EQ(machine.bonusWin, 0);
            EXPECT_EQ(machine.animalX, 800.0f);
        }
    }
    ASSERT_EQ(machine.spinState, BearEnd);
    // Seven doublings: stake << 7, for example 9 becomes 1152.
    EXPECT_EQ(machine.bonusWin, stake * 128);
    EXPECT_FALSE(machine.BearWasWoken());
}

TEST_F(ZevaduRoridovuSleepingBear, RiskingHalfOfAnOddWinStakesTheLargerHalf) {
    SetUp(0, 3, {});
    Quiet();
    machine.HandleBonusGameClick(10, 10);
    RunWhileIn({AnimalWalks});
    ASSERT_EQ(machine.spinState, BearChoice);
    // An odd win of 15 splits into 7 kept and 8 staked.
    machine.bonusWin = 15;
    Press(RiskHalf);
    EXPECT_EQ(machine.spinState, AnimalWalks);
    EXPECT_EQ(machine.bonusWin, 7);
    EXPECT_EQ(machine.bearStake, 8);
    RunWhileIn({AnimalWalks});
    // The passing animal doubles the stake of 8 to 16, so 7 + 16 gives 23.
    EXPECT_EQ(machine.bonusWin, 23);
    // A click beside the buttons decides nothing.
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.spinState, BearChoice);
}

TEST_F(ZevaduRoridovuSleepingBear, TakingTheWinAtTheFirstChoiceCongratulates) {
    SetUp(0, 3, {});
    // The wake animal is at position 3, never reached because the player takes the win at the
    // first choice.
    Quiet(3);
    const int32_t stake = machine.bearStake;
    machine.HandleBonusGameClick(10, 10);
    RunWhileIn({AnimalWalks});
    Press(TakeWin);
    EXPECT_EQ(machine.spinState, BearEnd);
    // One passing animal doubled the stake.
    EXPECT_EQ(machine.bonusWin, 2 * stake);
    // The wake animal never walked: the bear sleeps on and the end shows the congratulations.
    EXPECT_FALSE(machine.BearWasWoken());
}

TEST_F(ZevaduRoridovuSleepingBear, ANoisyAnimalStopsOnceAndWalksOn) {
    SetUp(0, 3, {});
    // Only the first animal is flagged noisy; Quiet has cleared the others' flags.
    Quiet();
    machine.makesNoise[0] = 1;
    machine.HandleBonusGameClick(10, 10);
    int stirs = 0;
    uint32_t stirStart = 0;
    // 10-ms frames time the false alarm to within a frame, hence the window from 2750 to 2770 ms.
    for (int i = 0; i < 20000 && machine.spinState != BearChoice; ++i) {
        const int32_t before = machine.spinState;
        Update(10);
        if (before == AnimalWalks && machine.spinState == BearStirs) {
            ++stirs;
            stirStart = timeGetTime();
        }
        if (before == BearStirs && machine.spinState == AnimalWalks) {
            // The false alarm lasts 2750 ms.
            EXPECT_GE(timeGetTime() - stirStart, 2750u);
            EXPECT_LT(timeGetTime() - stirStart, 2770u);
        }
    }
    EXPECT_EQ(stirs, 1);
    // The animal records that it has made its noise and goes on to pay as a quiet one would.
    EXPECT_EQ(machine.noiseMade[0], 1);
    EXPECT_EQ(machine.spinState, BearChoice);
    EXPECT_EQ(machine.bonusWin, 2 * machine.bearStake);
    // The second, without the flag, never stops.
    Press(RiskAll);
    EXPECT_EQ(RunWhileIn({AnimalWalks}), 0);
    EXPECT_EQ(machine.spinState, BearChoice);
}

} // namespace
