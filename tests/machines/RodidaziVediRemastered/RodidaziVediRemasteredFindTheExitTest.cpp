// Find The Exit: the deals, the picks and their pays, the drawn digits and the end that pays the kept
// Bonus line.
#include <algorithm>
#include <numeric>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"

namespace {

using M = RodidaziVediRemasteredSlotGameClass;
namespace Tables = RodidaziVediRemastered;

// A bonus of `picks` Bonus symbols on line 5, as the spin left it.
void StartGame(TestRodidaziVedi& machine, int32_t picks, int32_t bet) {
    // The denomination of 10 is why the statistics checks below expect the bonus total times 10,
    // and the Bonus symbol on index 4 is the line the end click later pays into lineWins[4].
    machine.SetBet(25, bet);
    machine.denomination = 10;
    machine.lineSymbol[4] = M::Bonus;
    machine.featureTriggerCount = picks;
    machine.bonusTriggered = 1;
    machine.bonusWin = 0;
    machine.bonusKind = M::FindTheExit;
    // Starting the game leaves it in DoorPick with picksLeft equal to featureTriggerCount, as the
    // first test below asserts.
    machine.StartFindTheExit();
}

// Door hit areas start 13 right and 24 down from the door's position and run 131 by 352 pixels
// inclusive, so adding 65 and 100 more lands well inside: a door at (x, y) is clicked at (x + 78,
// y + 124).
Point DoorPoint(int32_t door) {
    return {Tables::DoorPositions[door].x + 13 + 65, Tables::DoorPositions[door].y + 24 + 100};
}

// Returns the first door whose kind matches the wanted exit-ness, or -1 if no door matches.
int32_t FindKind(const TestRodidaziVedi& machine, bool exit) {
    for (int32_t door = 0; door < Tables::DoorCount; ++door)
        if ((machine.doorKinds[door] == Tables::Exit) == exit) return door;
    return -1;
}

class RodidaziVediFindTheExit : public RodidaziVediTest {
  protected:
    // Runs the updates until the game waits for a click again.
    void RunToNextPick(TestRodidaziVedi& machine) {
        // At most 2000 steps of 16 ms, about 32 s of game time, before the test fails instead of
        // hanging.
        for (int frame = 0; frame < 2000; ++frame) {
            Step(machine, 16);
            // DoorPick and DoorGameOver are the two states that wait for a click.
            if (machine.spinState == M::DoorPick || machine.spinState == M::DoorGameOver) return;
        }
        FAIL() << "the doors never came back";
    }
};

TEST_F(RodidaziVediFindTheExit, EachDealHoldsOneExitAndValuesByPicksMade) {
    for (int32_t bet : {1, 5}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            TestRodidaziVedi machine(nullptr, 0);
            StartGame(machine, 5, bet);
            for (int32_t picksMade = 0; picksMade < 5; ++picksMade) {
                // Setting picksLeft to 5 - picksMade makes each deal see picksMade picks already
                // taken, which selects DoorValueRanges[picksMade] below.
                machine.picksLeft = 5 - picksMade;
                machine.DealDoors();
                int32_t kinds[Tables::DoorCount];
                std::copy(std::begin(machine.doorKinds), std::end(machine.doorKinds), kinds);
                std::sort(std::begin(kinds), std::end(kinds));
                // Sorted kinds equal to 0 to 4 mean each of the five kinds sits behind exactly one
                // door.
                EXPECT_TRUE(std::equal(std::begin(kinds), std::end(kinds), std::begin({0, 1, 2, 3, 4})));
                const Tables::ValueRange range = Tables::DoorValueRanges[picksMade];
                for (int32_t value : machine.doorValues) {
                    // The lowest value is not multiplied by the bet.
                    const int32_t steps = value - range.lowest;
                    EXPECT_EQ(steps % bet, 0) << value;
                    EXPECT_GE(steps, 0) << value;
                    EXPECT_LE(steps / bet, range.highest - range.lowest) << value;
                }
            }
        }
    }
    // The first deal at a bet of 5 spans 5 to 280.
    int32_t lowest = 1 << 30, highest = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        TestRodidaziVedi machine(nullptr, 0);
        StartGame(machine, 3, 5);
        lowest =
            std::min(lowest, *std::min_element(std::begin(machine.doorValues), std::end(machine.doorValues)));
        highest = std::max(highest,
                           *std::max_element(std::begin(machine.doorValues), std::end(machine.doorValues)));
    }
    EXPECT_GE(lowest, 5);
    EXPECT_LE(highest, 280);
    // Requiring draws below 30 and above 250 over 400 seeds shows the deals reach near both ends
    // of the range, not just stay inside it.
    EXPECT_LT(lowest, 30);
    EXPECT_GT(highest, 250);
}

TEST_F(RodidaziVediFindTheExit, TheExitPaysAllFiveAMonsterItsOwnAndTheEndPaysTheBonusLine) {
    TestRodidaziVedi machine(nullptr, 0);
    StartGame(machine, 3, 2);
    ASSERT_EQ(machine.spinState, M::DoorPick);
    ASSERT_EQ(machine.picksLeft, 3);

    // First pick: the exit.
    const int32_t exitDoor = FindKind(machine, true);
    // Summed before the click because the exit pays all five values of this deal, and the next
    // deal replaces them.
    const int32_t allFive = std::accumulate(std::begin(machine.doorValues), std::end(machine.doorValues), 0);
    Point at = DoorPoint(exitDoor);
    EXPECT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.spinState, M::DoorOpening);
    // The pick is used up on the click itself, before the door has finished opening.
    EXPECT_EQ(machine.picksLeft, 2);
    // Clicks while a door opens are ignored.
    EXPECT_FALSE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.picksLeft, 2);
    RunToNextPick(machine);
    ASSERT_EQ(machine.spinState, M::DoorPick);
    EXPECT_EQ(machine.bonusWin, allFive);
    // The second deal is of the second range.
    for (int32_t value : machine.doorValues)
        EXPECT_GE(value, 15);

    // Second pick: a monster.
    const int32_t monsterDoor = FindKind(machine, false);
    const int32_t monsterValue = machine.doorValues[monsterDoor];
    at = DoorPoint(monsterDoor);
    machine.HandleBonusGameClick(at.x, at.y);
    RunToNextPick(machine);
    // A monster adds only the value behind its own door.
    EXPECT_EQ(machine.bonusWin, allFive + monsterValue);

    // Outside the doors nothing happens.
    EXPECT_FALSE(machine.HandleBonusGameClick(5, 5));
    EXPECT_EQ(machine.spinState, M::DoorPick);
    const int32_t lastDoor = 4;
    // Door 4's kind is not known in advance, so its pay is worked out for both cases.
    const bool lastIsExit = machine.doorKinds[lastDoor] == Tables::Exit;
    const int32_t lastPay =
        lastIsExit ? std::accumulate(std::begin(machine.doorValues), std::end(machine.doorValues), 0)
                   : machine.doorValues[lastDoor];
    at = DoorPoint(lastDoor);
    machine.HandleBonusGameClick(at.x, at.y);
    RunToNextPick(machine);
    ASSERT_EQ(machine.spinState, M::DoorGameOver);
    const int32_t total = allFive + monsterValue + lastPay;
    EXPECT_EQ(machine.bonusWin, total);

    // The end click pays the kept Bonus line, the spin and the statistics of group 18.
    machine.spinWin = 7;
    machine.lastWin = 7;
    EXPECT_TRUE(machine.HandleBonusGameClick(1, 1));
    EXPECT_EQ(machine.lineWins[4], total);
    EXPECT_EQ(machine.spinWin, total + 7);
    EXPECT_EQ(machine.lastWin, total + 7);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    // Group A records one round and the total times the denomination of 10; group B stays at zero.
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), int64_t{total} * 10);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 0u);
}

// Leaving while the exit's doors stand open pays what is on view: the exit's own value once it shows,
// then all five values from the moment the other four doors show theirs until the next deal.
TEST_F(RodidaziVediFindTheExit, LeavingWithTheExitOpenPaysEveryDoorOnView) {
    TestRodidaziVedi machine(nullptr, 0);
    StartGame(machine, 3, 2);
    // The running flag is set before stepping, since this test reads what leaving mid-bonus would
    // pay.
    machine.bonusGameRunning = 1;
    const int32_t exitDoor = FindKind(machine, true);
    const int32_t exitValue = machine.doorValues[exitDoor];
    const int32_t allFive = std::accumulate(std::begin(machine.doorValues), std::end(machine.doorValues), 0);
    const Point at = DoorPoint(exitDoor);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    const auto runUntil = [&](int32_t state) {
        for (int frame = 0; frame < 2000 && machine.spinState != state; ++frame)
            Step(machine, 16);
        ASSERT_EQ(machine.spinState, state);
    };
    runUntil(M::DoorOpened);
    // The amount owed follows the states in order: the exit's value alone while it is open, then
    // all five from ExitShown through closing and back to DoorPick.
    EXPECT_EQ(PendingWinOwed(machine), exitValue);
    runUntil(M::ExitOthersOpening);
    EXPECT_EQ(PendingWinOwed(machine), exitValue);
    runUntil(M::ExitShown);
    EXPECT_EQ(PendingWinOwed(machine), allFive);
    runUntil(M::ExitClosing);
    EXPECT_EQ(PendingWinOwed(machine), allFive);
    runUntil(M::DoorPick);
    EXPECT_EQ(PendingWinOwed(machine), allFive);
}

TEST_F(RodidaziVediFindTheExit, ThreeFourAndFivePicks) {
    for (int32_t picks : {3, 4, 5}) {
        SeedRandom(100 + picks);
        TestRodidaziVedi machine(nullptr, 0);
        StartGame(machine, picks, 1);
        int32_t made = 0;
        // Each pick deals the doors afresh, so clicking doors 0, 1, 2, ... in turn is always a
        // valid pick; the cap of 10 keeps a game that never ends from looping forever.
        while (machine.spinState == M::DoorPick && made < 10) {
            const Point at = DoorPoint(made % Tables::DoorCount);
            ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
            ++made;
            RunToNextPick(machine);
        }
        // The game ends after exactly as many picks as Bonus symbols started it.
        EXPECT_EQ(made, picks);
        EXPECT_EQ(machine.spinState, M::DoorGameOver);
        EXPECT_EQ(machine.picksLeft, 0);
        EXPECT_GT(machine.bonusWin, 0);
    }
}

TEST_F(RodidaziVediFindTheExit, DoorHitAreasIncludeTheirEdges) {
    TestRodidaziVedi machine(nullptr, 0);
    for (int32_t door = 0; door < Tables::DoorCount; ++door) {
        const Point corner{Tables::DoorPositions[door].x + 13, Tables::DoorPositions[door].y + 24};
        EXPECT_EQ(machine.DoorAt(corner.x, corner.y), door);
        // Both far edges, at +131 and +352, are inside, so a door covers 132 by 353 pixels; one
        // pixel left of or below the area gives -1.
        EXPECT_EQ(machine.DoorAt(corner.x + 131, corner.y + 352), door);
        EXPECT_EQ(machine.DoorAt(corner.x - 1, corner.y), -1);
        EXPECT_EQ(machine.DoorAt(corner.x, corner.y + 353), -1);
    }
}

TEST_F(RodidaziVediFindTheExit, DigitsStackWithoutLeadingZeros) {
    struct Case {
        int32_t value;
        int32_t first;
        int32_t digits[4];
    };
    const Case cases[] = {
        {0, 4, {0, 0, 0, 0}},   {7, 3, {0, 0, 0, 7}},    {45, 2, {0, 0, 4, 5}},
        {305, 1, {0, 3, 0, 5}}, {4100, 0, {4, 1, 0, 0}}, {1000, 0, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int32_t digits[4];
        // The digits are right-aligned in four slots and the return is the first significant slot:
        // 305 fills slots 1 to 3 with 3, 0, 5 and returns 1, keeping the inner zero, while 0
        // returns 4 and draws no digit.
        EXPECT_EQ(M::DoorValueDigits(c.value, digits), c.first) << c.value;
        // Slots before the first significant one are not checked.
        for (int i = c.first; i < 4; ++i)
            EXPECT_EQ(digits[i], c.digits[i]) << c.value;
    }
}

TEST_F(RodidaziVediFindTheExit, BonusKindIsDrawnEvenly) {
    SeedRandom(31);
    RandomGenerator replay;
    replay.Seed(31);
    TestRodidaziVedi machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.featureTriggerCount = 3;
    // Counts the starts that drew kind 1.
    int32_t tina = 0;
    const int starts = 2000;
    for (int i = 0; i < starts; ++i) {
        // Presetting 99 shows every start clears the bonus win.
        machine.bonusWin = 99;
        // Each start draws the kind first, then deals its doors.
        const uint32_t draw = RandomUInt32();
        SeedRandom(draw);
        replay.Seed(draw);
        machine.StartBonusGame();
        EXPECT_EQ(machine.bonusKind, static_cast<int32_t>(replay.NextUInt32() & 1));
        EXPECT_EQ(machine.bonusWin, 0);
        // The kind decides the opening state: DoorPick for Find The Exit, TinaDirections
        // otherwise.
        EXPECT_EQ(machine.spinState, machine.bonusKind == M::FindTheExit ? M::DoorPick : M::TinaDirections);
        tina += machine.bonusKind;
    }
    // 45% to 55% of 2000 starts means between 900 and 1100 starts of kind 1.
    EXPECT_GT(tina, starts * 45 / 100);
    EXPECT_LT(tina, starts * 55 / 100);
}

} // namespace
