// Tina Escape: the fifteen doors, Tina's runs between the floors, the doors she comes out of, and the
// monster door that ends the game and pays the kept Bonus line.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = RodidaziVediRemasteredSlotGameClass;
namespace Tables = RodidaziVediRemastered;

class RodidaziVediTinaEscape : public RodidaziVediTest {
  protected:
    // A bonus of `picks` Bonus symbols on line 3, past the directions card.
    void StartGame(TestRodidaziVedi& machine, int32_t picks, int32_t bet) {
        // Line index 2 is set as the kept Bonus line without spinning, and its pay is checked
        // there at the end of the game.
        machine.SetBet(25, bet);
        machine.denomination = 5;
        machine.lineSymbol[2] = M::Bonus;
        machine.featureTriggerCount = picks;
        machine.bonusTriggered = 1;
        machine.bonusWin = 0;
        machine.bonusKind = M::TinaEscape;
        machine.StartTinaEscape();
        ASSERT_EQ(machine.spinState, M::TinaDirections);
        // The first click dismisses the directions card; only then can doors be picked.
        machine.HandleBonusGameClick(400, 300);
        ASSERT_EQ(machine.spinState, M::TinaPick);
    }
    // Picks a door (clicked on its corner: the hit area starts there) and runs until she is back or
    // caught; the floors she ran on, in order.
    std::vector<int32_t> PickAndRun(TestRodidaziVedi& machine, int32_t door) {
        // The run starts on her current floor, and a floor is added only while she is running on a
        // new one. The result is the sequence of floors she crossed.
        std::vector<int32_t> floors{machine.runnerFloor};
        EXPECT_TRUE(machine.HandleBonusGameClick(machine.tinaDoors[door].x, machine.tinaDoors[door].y));
        EXPECT_EQ(machine.spinState, M::TinaRunning);
        // 5000 steps of 10 bound the wait, so a stuck run fails instead of hanging.
        for (int frame = 0; frame < 5000; ++frame) {
            Step(machine, 10);
            if (machine.runnerAction == M::RunnerRunning && machine.runnerFloor != floors.back())
                floors.push_back(machine.runnerFloor);
            if (machine.spinState == M::TinaPick || machine.spinState == M::TinaCaught) return floors;
        }
        ADD_FAILURE() << "she never got there";
        return floors;
    }
};

// The setup runs for every pick count, both bets and 20 seeds. It must place exactly three monster
// doors at their table positions, all closed, with styles from 0 to 2. Each value must be lowest +
// k × bet with 0 ≤ k ≤ highest − lowest, so at bet 5 a value of lowest + 10 is k = 2.
TEST_F(RodidaziVediTinaEscape, ThreeMonsterDoorsAndValuesByTheRun) {
    for (int32_t picks : {3, 4, 5}) {
        for (int32_t bet : {1, 5}) {
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                SeedRandom(seed);
                TestRodidaziVedi machine(nullptr, 0);
                StartGame(machine, picks, bet);
                const Tables::ValueRange range = Tables::TinaValueRanges[picks - 3];
                int32_t monsters = 0;
                for (int32_t door = 0; door < Tables::TinaDoorCount; ++door) {
                    const M::TinaDoor& d = machine.tinaDoors[door];
                    monsters += d.safe == 0;
                    EXPECT_EQ(d.x, Tables::TinaDoorPositions[door].x);
                    EXPECT_EQ(d.y, Tables::TinaDoorPositions[door].y);
                    EXPECT_GE(d.style, 0);
                    EXPECT_LE(d.style, 2);
                    EXPECT_EQ(d.opened, 0);
                    const int32_t steps = d.value - range.lowest;
                    EXPECT_EQ(steps % bet, 0);
                    EXPECT_GE(steps, 0);
                    EXPECT_LE(steps / bet, range.highest - range.lowest);
                }
                EXPECT_EQ(monsters, 3);
                // She starts at x 645 and y 0 on floor 2, the top floor.
                EXPECT_EQ(machine.runnerX, 645);
                EXPECT_EQ(machine.runnerY, 0);
                EXPECT_EQ(machine.runnerFloor, 2);
            }
        }
    }
}

// Doors 0 to 4 are on floor 2, 5 to 9 on floor 1 and 10 to 14 on floor 0, since the floor is 2 −
// door / 5. Door 12 from the top therefore passes through floor 1 to reach floor 0.
TEST_F(RodidaziVediTinaEscape, SheRunsStraightOnHerFloorAndByTheEdgesToAnother) {
    struct Case {
        const char* name;
        int32_t startFloor;
        int32_t door;
        std::vector<int32_t> floors;
    };
    const Case cases[] = {
        {"same floor", 2, 4, {2}},
        {"top to middle", 2, 7, {2, 1}},
        {"top to bottom through the middle", 2, 12, {2, 1, 0}},
        {"bottom to top through the middle", 0, 1, {0, 1, 2}},
        {"middle to bottom", 1, 14, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRandom(7);
        TestRodidaziVedi machine(nullptr, 0);
        StartGame(machine, 3, 1);
        // Every door safe, so she comes out again.
        for (M::TinaDoor& d : machine.tinaDoors)
            d.safe = 1;
        machine.runnerFloor = c.startFloor;
        machine.runnerY = Tables::FloorY[c.startFloor];
        const int32_t doorX = machine.tinaDoors[c.door].x;
        // She faces right exactly when the door lies to her right; runnerRight must say so as soon
        // as the click lands.
        const int32_t direction = machine.runnerX < doorX ? 1 : -1;
        int32_t stoppedAt = 0;
        std::vector<int32_t> floors{machine.runnerFloor};
        ASSERT_TRUE(machine.HandleBonusGameClick(doorX, machine.tinaDoors[c.door].y));
        EXPECT_EQ(machine.runnerRight, direction > 0 ? 1 : 0);
        for (int frame = 0; frame < 5000 && machine.runnerAction == M::RunnerRunning; ++frame) {
            Step(machine, 10);
            if (machine.runnerFloor != floors.back()) floors.push_back(machine.runnerFloor);
            // The bounds allow her to run past the screen edges, which is how she moves between
            // floors.
            EXPECT_GE(machine.runnerX, -210);
            EXPECT_LE(machine.runnerX, 910);
            // Clicks while she runs are ignored.
            EXPECT_FALSE(machine.HandleBonusGameClick(machine.tinaDoors[0].x, machine.tinaDoors[0].y));
            stoppedAt = machine.runnerX;
        }
        EXPECT_EQ(floors, c.floors);
        ASSERT_EQ(machine.runnerAction, M::RunnerStopping);
        EXPECT_EQ(machine.runnerY, Tables::FloorY[c.floors.back()]);
        // She stops within one stride past the door, on its side she came from.
        EXPECT_LE(std::abs(stoppedAt - doorX), Tables::RunnerSpeed);
        EXPECT_EQ(machine.chosenDoor, c.door);
    }
}

// Without pictures, a door is hit from its corner to 90 right and 180 down, edges included. With
// pictures, the style 0 picture sizes the hit area for every door, even a style 2 door. Here that
// gives 50 × 60, edges included. An opened door is never hit.
TEST_F(RodidaziVediTinaEscape, DoorsAreHitByTheFirstStylesPictureEdgesIncluded) {
    TestRodidaziVedi machine(nullptr, 0);
    StartGame(machine, 3, 1);
    const M::TinaDoor& door = machine.tinaDoors[6];
    // Without the picture a door-sized area stands in.
    EXPECT_EQ(machine.TinaDoorAt(door.x + 90, door.y + 180), 6);
    EXPECT_EQ(machine.TinaDoorAt(door.x + 91, door.y), -1);
    machine.runnerPictures.reset(new M::RunnerPictures);
    machine.runnerPictures->doors[0][0] = SolidPicture(50, 60, 1, 2, 3);
    machine.runnerPictures->doors[1][0] = SolidPicture(100, 150, 1, 2, 3);
    machine.runnerPictures->doors[2][0] = SolidPicture(100, 150, 1, 2, 3);
    for (M::TinaDoor& d : machine.tinaDoors)
        d.style = 2;
    EXPECT_EQ(machine.TinaDoorAt(door.x, door.y), 6);
    EXPECT_EQ(machine.TinaDoorAt(door.x + 50, door.y + 60), 6);
    EXPECT_EQ(machine.TinaDoorAt(door.x + 51, door.y + 60), -1);
    EXPECT_EQ(machine.TinaDoorAt(door.x + 50, door.y + 61), -1);
    machine.tinaDoors[6].opened = 1;
    EXPECT_EQ(machine.TinaDoorAt(door.x, door.y), -1);
}

// Three doors are left closed, and 200 random placements must each land on one of them. The
// runner's x, floor and y must match that door, and every closed door must be seen at least once.
TEST_F(RodidaziVediTinaEscape, SheComesOutOnlyOfUnopenedDoors) {
    TestRodidaziVedi machine(nullptr, 0);
    StartGame(machine, 3, 1);
    const std::set<int32_t> closed = {3, 9, 14};
    for (int32_t door = 0; door < Tables::TinaDoorCount; ++door)
        machine.tinaDoors[door].opened = closed.count(door) ? 0 : 1;
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        machine.PlaceAtRandomDoor();
        const int32_t door = machine.comeOutDoor;
        ASSERT_TRUE(closed.count(door)) << door;
        seen.insert(door);
        EXPECT_EQ(machine.runnerX, machine.tinaDoors[door].x);
        EXPECT_EQ(machine.runnerFloor, 2 - door / 5);
        EXPECT_EQ(machine.runnerY, Tables::FloorY[2 - door / 5]);
    }
    EXPECT_EQ(seen, closed);
}

TEST_F(RodidaziVediTinaEscape, TwelveSafeDoorsThenTheMonsterPaysAndEndsTheGame) {
    SeedRandom(2024);
    TestRodidaziVedi machine(nullptr, 0);
    StartGame(machine, 4, 3);
    int32_t expected = 0;
    for (int pick = 0; pick < 12; ++pick) {
        int32_t door = -1;
        // Picks the lowest safe door still closed, so the run is the same for this seed.
        for (int32_t d = 0; d < Tables::TinaDoorCount && door < 0; ++d)
            if (machine.tinaDoors[d].safe && !machine.tinaDoors[d].opened) door = d;
        ASSERT_GE(door, 0);
        expected += machine.tinaDoors[door].value;
        PickAndRun(machine, door);
        ASSERT_EQ(machine.spinState, M::TinaPick) << pick;
        EXPECT_EQ(machine.tinaDoors[door].opened, 1);
        EXPECT_EQ(machine.bonusWin, expected);
        // She came out of a closed door and stands idle at it.
        EXPECT_EQ(machine.tinaDoors[machine.comeOutDoor].opened, 0);
        EXPECT_EQ(machine.runnerAction, M::RunnerIdle);
        // An opened door can no longer be picked.
        EXPECT_FALSE(machine.HandleBonusGameClick(machine.tinaDoors[door].x, machine.tinaDoors[door].y));
    }
    // Only the three monster doors are left; one pays its value too and ends the game.
    int32_t monster = -1;
    for (int32_t d = 0; d < Tables::TinaDoorCount && monster < 0; ++d)
        if (!machine.tinaDoors[d].opened) monster = d;
    ASSERT_EQ(machine.tinaDoors[monster].safe, 0);
    expected += machine.tinaDoors[monster].value;
    PickAndRun(machine, monster);
    ASSERT_EQ(machine.spinState, M::TinaCaught);
    EXPECT_EQ(machine.runnerAction, M::RunnerDone);
    EXPECT_EQ(machine.bonusWin, expected);
    // Nothing goes on by itself until the click.
    Step(machine, 5000);
    EXPECT_EQ(machine.spinState, M::TinaCaught);

    machine.spinWin = 0;
    machine.lastWin = 0;
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.lineWins[2], expected);
    EXPECT_EQ(machine.spinWin, expected);
    EXPECT_EQ(machine.lastWin, expected);
    EXPECT_EQ(machine.bonusTriggered, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
              int64_t{expected} * 5);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
}

// The sound files are written first, so LoadSounds has samples to play. The credits sound depends
// on the value as a multiple of the total bet of 25. Under 2× gives sound 1, as for 49. 2× gives
// sound 2, 4× gives sound 3, and 6× up to 199 gives sound 4. 8× gives sound 5. Only that one sound
// may be playing.
TEST_F(RodidaziVediTinaEscape, CreditsSoundByTheValueAgainstTheTotalBet) {
    WriteMachineSoundFile("Bonus/CCCredits1.mp3");
    WriteMachineSoundFile("Bonus/CCCredits2.mp3");
    WriteMachineSoundFile("Bonus/CCCredits3.mp3");
    WriteMachineSoundFile("Bonus/CCCredits4.mp3");
    WriteMachineSoundFile("Bonus/CCCredits5.mp3");
    struct Case {
        int32_t value;
        int32_t sound;
    };
    // 25 lines of 1: the total bet is 25.
    for (const Case c : {Case{49, 1}, Case{50, 2}, Case{100, 3}, Case{150, 4}, Case{199, 4}, Case{200, 5}}) {
        TestRodidaziVedi machine(nullptr, 0);
        machine.LoadSounds();
        StartGame(machine, 3, 1);
        for (M::TinaDoor& d : machine.tinaDoors)
            d.safe = 1;
        machine.tinaDoors[4].value = c.value;
        PickAndRun(machine, 4);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(machine.sounds->credits[i]->IsPlaying(), i == c.sound - 1)
                << c.value << " sound " << i + 1;
        machine.UnloadSounds();
    }
}

} // namespace
