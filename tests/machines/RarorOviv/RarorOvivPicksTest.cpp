// The picks of the "Raror Oviv" board bonus: the order of the types, the items' draws, the click, the
// bottles' move back, the collect-all sack and the +1-pick safe.
#include <algorithm>
#include <set>

#include "media/RandomGenerator.h"
#include "tests/machines/RarorOviv/RarorOvivFixture.h"

namespace {

using M = RarorOvivSlotGameClass;
using RarorOvivPicks = RarorOvivTest;
using RarorOviv::PickLayouts;

// The centre of an item's hit rectangle.
Point ItemCentre(int32_t type, int32_t item) {
    // The centre is found with integer halving, so an odd width or height rounds down; for
    // example, x 10 and width 7 give 13.
    const HitRect& area = PickLayouts[type].items[item];
    return {area.x + area.width / 2, area.y + area.height / 2};
}

// The machine waiting for a pick of `type` with the given kinds and values.
void OfferPick(TestRarorOviv& machine, int32_t type, std::initializer_list<int32_t> kinds,
               std::initializer_list<int32_t> values) {
    // StartPick deals its own kinds and values, so it runs first and the copies then overwrite
    // items 0 to 2 in list order. The state is set last because a click is only taken while the
    // machine waits for a pick.
    machine.StartPick(type);
    std::copy(kinds.begin(), kinds.end(), machine.itemKinds);
    std::copy(values.begin(), values.end(), machine.itemValues);
    machine.spinState = M::WaitPick;
}

// StartPick(-1) leaves the type to the machine. Across three calls the set must reach three
// distinct types whatever the seed, and a fourth call must begin a new round.
TEST_F(RarorOvivPicks, TheThreeTypesComeOnceEachBeforeAnyRepeats) {
    for (uint32_t seed : {3u, 99u, 4096u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestRarorOviv machine(nullptr, 0);
        machine.StartBoard(15, 1);
        std::set<int32_t> types;
        for (int32_t pick = 0; pick < 3; ++pick) {
            machine.StartPick(-1);
            types.insert(machine.pickType);
        }
        EXPECT_EQ(types.size(), 3u);
        machine.StartPick(-1);
        // After the fourth pick the used flags hold exactly one 1, the new round's own type. This
        // shows the flags were cleared when all three had been used and then marked again.
        EXPECT_EQ(std::count(std::begin(machine.pickTypeUsed), std::end(machine.pickTypeUsed), 1), 1);
        EXPECT_EQ(machine.pickTypeUsed[machine.pickType], 1);
        // A new bonus starts the order afresh.
        machine.StartBoard(15, 1);
        // StartBoard clears every used flag, so a previous bonus's order does not carry over.
        EXPECT_EQ(std::count(std::begin(machine.pickTypeUsed), std::end(machine.pickTypeUsed), 1), 0);
    }
}

// For twenty seeds and each of the three types, StartPick sets the type, clears the selection and
// the +1-pick flag, and deals the kinds of that type.
TEST_F(RarorOvivPicks, EachTypeDealsItsKindsWithValuesOneToSix) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestRarorOviv machine(nullptr, 0);
        machine.StartBoard(15, 1);
        for (int32_t type = 0; type < 3; ++type) {
            machine.StartPick(type);
            EXPECT_EQ(machine.pickType, type);
            EXPECT_EQ(machine.selectedItem, -1);
            EXPECT_EQ(machine.plusOnePick, 0);
            // A multiset compares the kinds without their order, since the swaps move the kinds
            // between item positions.
            std::multiset<int32_t> kinds(std::begin(machine.itemKinds), std::end(machine.itemKinds));
            // Indexed by type: bottles hold three back-ups, safes one +1 pick with two plain
            // values, and sacks one collect-all with two plain values.
            const std::multiset<int32_t> expected[3] = {
                {RarorOviv::BackUp, RarorOviv::BackUp, RarorOviv::BackUp} /* every bottle */,
                {RarorOviv::PlusOnePick, RarorOviv::PlainValue, RarorOviv::PlainValue},
                {RarorOviv::CollectAll, RarorOviv::PlainValue, RarorOviv::PlainValue}};
            EXPECT_EQ(kinds, expected[type]);
            for (int32_t value : machine.itemValues) {
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 6);
            }
        }
    }
}

// The three values are drawn from the bag (1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6) by draws out of
// 15, items 1 to 3 in turn, and the swaps keep each value with its kind; bottles then draw their own
// values of 1 to 6. Seeds are taken until every place in the bag has been drawn.
TEST_F(RarorOvivPicks, ItemValuesComeFromTheBag) {
    const int32_t bag[15] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6};
    std::set<uint32_t> places;
    // Seeds are tried until all 15 bag places have been drawn, up to 100 seeds; the check at the
    // end fails if any place was never drawn.
    for (uint32_t seed = 1; seed <= 100 && places.size() < 15; ++seed) {
        for (int32_t type = 0; type < 3; ++type) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " type " << type);
            // The machine is built and its board started before SeedRandom. This makes StartPick's
            // draws the first ones after the seed, which the mirror generator then replays.
            TestRarorOviv machine(nullptr, 0);
            machine.StartBoard(15, 1);
            SeedRandom(seed);
            RandomGenerator mirror;
            mirror.Seed(seed);
            machine.StartPick(type);
            std::multiset<int32_t> expected;
            int32_t first = 0;
            for (int32_t item = 0; item < 3; ++item) {
                // Each item's place is a draw modulo 15; for example, a draw of 17 gives place 2,
                // and bag[2] is 1.
                const uint32_t place = mirror.NextUInt32() % 15;
                places.insert(place);
                // The first item's bag value is kept, because the special kind of a safe or sack
                // must end up holding it.
                if (item == 0) first = bag[place];
                expected.insert(bag[place]);
            }
            // Bottles still make the three bag draws, which advance the mirror; their values come
            // from the next three draws, each modulo 6 plus 1. For example, 11 gives 11 % 6 + 1 =
            // 6.
            if (type == 0) {
                expected.clear();
                for (int32_t item = 0; item < 3; ++item)
                    expected.insert(static_cast<int32_t>(mirror.NextUInt32() % 6 + 1));
            }
            EXPECT_EQ(std::multiset<int32_t>(std::begin(machine.itemValues), std::end(machine.itemValues)),
                      expected);
            // The safe's +1 pick and the sack's collect-all keep the first value drawn.
            if (type != 0) {
                // Type 1, the safes, holds the +1 pick; type 2, the sacks, holds the collect-all.
                const int32_t special = type == 1 ? RarorOviv::PlusOnePick : RarorOviv::CollectAll;
                const int32_t* kind =
                    std::find(std::begin(machine.itemKinds), std::end(machine.itemKinds), special);
                ASSERT_NE(kind, std::end(machine.itemKinds));
                // The pointer difference from the array's start gives the special item's index,
                // used to read its value.
                EXPECT_EQ(machine.itemValues[kind - std::begin(machine.itemKinds)], first);
            }
        }
    }
    EXPECT_EQ(places.size(), 15u);
}

TEST_F(RarorOvivPicks, AClickPicksTheFirstItemItsRectangleHoldsAndTheGapsDoNothing) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1);
    struct Case {
        const char* name;
        int32_t type;
        int32_t x, y;
        int32_t item; // -1: nothing
    };
    // Each case names a point and the item it must hit, with -1 where the point lies in no item's
    // rectangle.
    for (const Case& c : {
             Case{"between bottles 1 and 2", 0, 550, 100, -1},
             Case{"above the bottles", 0, 500, 20, -1},
             Case{"bottle 1's right and bottom edges", 0, 535, 173, 0},
             Case{"bottle 2's left edge", 0, 570, 100, 1},
             Case{"bottle 3", 0, 700, 150, 2},
             Case{"between safes 1 and 2", 1, 550, 100, -1},
             Case{"safe 3", 1, 682, 83, 2},
             Case{"between sacks 2 and 3", 2, 660, 100, -1},
             Case{"sack 2", 2, 600, 100, 1},
         }) {
        SCOPED_TRACE(c.name);
        // The pick is offered afresh for every case, because a hit moves the state on to OpenPick.
        OfferPick(machine, c.type, {RarorOviv::PlainValue, RarorOviv::PlainValue, RarorOviv::PlainValue},
                  {1, 2, 3});
        // The click reports true only when it hits an item. A miss leaves the state at WaitPick
        // and the selection at -1.
        EXPECT_EQ(machine.HandleBonusGameClick(c.x, c.y), c.item >= 0);
        EXPECT_EQ(machine.spinState, c.item >= 0 ? M::OpenPick : M::WaitPick);
        EXPECT_EQ(machine.selectedItem, c.item);
    }
}

TEST_F(RarorOvivPicks, ThePickIntroAndTheOpeningGoOnWithoutTheirMovies) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1, {1});
    // Positions step by 4 per square, and position 4 is square index 0. Rolling 1 moves the peg to
    // position 8, index 1, which is the pick square.
    machine.pegPosition = 4;
    Roll(machine, 1);
    ASSERT_EQ(machine.spinState, M::PickIntro);
    EXPECT_EQ(machine.squareVisited[1], 1);
    // With no movie or sound files written, a single 10 ms frame is enough to leave the intro.
    Frame(10);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::WaitPick);
}

TEST_F(RarorOvivPicks, ABottleOfSixFromSquareThreeGoesBackToSquareOneAndLandsThere) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1, {0});
    // Position 12 is square index 2. A bottle of 6 would move back past the first square, so the
    // target stops at position 4, index 0.
    machine.pegPosition = 12; // square 3
    machine.squareVisited[2] = 1;
    OfferPick(machine, RarorOviv::Bottles, {RarorOviv::BackUp, RarorOviv::BackUp, RarorOviv::BackUp},
              {6, 2, 3});
    const Point at = ItemCentre(RarorOviv::Bottles, 0);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    RunBonus(machine, [&] { return machine.spinState != M::OpenPick; });
    EXPECT_EQ(machine.spinState, M::ShowPick);
    const uint32_t shown = RunBonus(machine, [&] { return machine.spinState != M::ShowPick; });
    // The opened bottle stays shown for more than 4020 ms of 10 ms frames before the move back
    // begins.
    EXPECT_GT(shown, 4020u);
    EXPECT_EQ(machine.spinState, M::MoveBack);
    EXPECT_EQ(machine.pegTarget, 4);
    EXPECT_EQ(machine.multiplier, 0); // a back up adds nothing
    RunBonus(machine, [&] { return machine.spinState != M::MoveBack; });
    EXPECT_EQ(machine.pegPosition, 4);
    // Landing marks index 0 as visited, and because it was set as a pick square, a new pick intro
    // follows.
    EXPECT_EQ(machine.squareVisited[0], 1);
    // Square 1 is a pick square: the landing counts, a new pick begins.
    EXPECT_EQ(machine.spinState, M::PickIntro);
}

TEST_F(RarorOvivPicks, ASmallBackUpAddsTheSquareItLandsOn) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 2);
    // Index 4 is given a value of 3. The bottle of 2 from position 28 moves back two squares, 8
    // positions, to position 20, which is that square.
    machine.squareValues[4] = 3;
    machine.pegPosition = 28; // square 7
    OfferPick(machine, RarorOviv::Bottles, {RarorOviv::BackUp, RarorOviv::BackUp, RarorOviv::BackUp},
              {1, 2, 3});
    const Point at = ItemCentre(RarorOviv::Bottles, 1);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    RunBonus(machine, [&] { return machine.spinState == M::CountMultiplier; });
    EXPECT_EQ(machine.pegPosition, 20); // square 5
    EXPECT_EQ(machine.multiplier, 4);
    RunToRest(machine);
    EXPECT_EQ(machine.spinState, M::WaitRoll);
    // The bonus win is the multiplier times the total bet: 15 lines at 2 each make 30, so 4 times
    // 30 gives 120.
    EXPECT_EQ(machine.bonusWin, 4 * 30);
}

TEST_F(RarorOvivPicks, ACollectAllSackAddsAllThreeValues) {
    WriteBonusSoundFiles();
    TestRarorOviv machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartBoard(15, 1);
    machine.pegPosition = 8;
    machine.multiplier = 2;
    OfferPick(machine, RarorOviv::Sacks,
              {RarorOviv::PlainValue, RarorOviv::CollectAll, RarorOviv::PlainValue}, {1, 3, 6});
    const Point at = ItemCentre(RarorOviv::Sacks, 1);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    // The bag sound plays as soon as the click lands, before the opening runs.
    EXPECT_TRUE(machine.bonusSamples[RarorOviv::BagSmallSound + 1]->IsPlaying()); // "MLBagMed.mp3"
    RunBonus(machine, [&] { return machine.spinState != M::OpenPick; });
    EXPECT_EQ(machine.spinState, M::CollectAllState);
    EXPECT_TRUE(machine.bonusSamples[RarorOviv::SafeCollectAllSound]->IsPlaying());
    RunBonus(machine, [&] { return machine.spinState != M::CollectAllState; });
    EXPECT_EQ(machine.spinState, M::CountMultiplier);
    // A collect-all counts all three values, 1 + 3 + 6 = 10, onto the multiplier of 2 set above,
    // giving 12.
    EXPECT_EQ(machine.countToAdd, 10);
    EXPECT_EQ(machine.multiplier, 12);
    RunToRest(machine);
    EXPECT_EQ(machine.spinState, M::WaitRoll);
    // The total bet here is 15 lines at 1 each, so the win is 12 times 15, 180.
    EXPECT_EQ(machine.bonusWin, 12 * 15);
    // Samples loaded by this test are unloaded before the machine goes out of scope.
    machine.UnloadSounds();
}

TEST_F(RarorOvivPicks, APlusOnePickSafeAddsItsValueThenOffersThreeFreshSafes) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1);
    machine.pegPosition = 8;
    OfferPick(machine, RarorOviv::Safes,
              {RarorOviv::PlainValue, RarorOviv::PlainValue, RarorOviv::PlusOnePick}, {2, 2, 4});
    const Point at = ItemCentre(RarorOviv::Safes, 2);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    RunBonus(machine, [&] { return machine.spinState == M::CountMultiplier; });
    // The +1-pick flag is still set during the count and is cleared only when the fresh safes are
    // dealt.
    EXPECT_EQ(machine.plusOnePick, 1);
    EXPECT_EQ(machine.multiplier, 4);
    RunToRest(machine);
    EXPECT_EQ(machine.spinState, M::WaitPick);
    EXPECT_EQ(machine.pickType, RarorOviv::Safes);
    EXPECT_EQ(machine.plusOnePick, 0);
    EXPECT_EQ(machine.selectedItem, -1);
    EXPECT_EQ(machine.bonusWin, 4 * 15);
    // The fresh safes follow the same deal rule as any safes, so exactly one of them is a +1 pick.
    EXPECT_EQ(std::count(std::begin(machine.itemKinds), std::end(machine.itemKinds), RarorOviv::PlusOnePick),
              1);
    // A further +1 pick among them gives yet another.
    for (int32_t item = 0; item < 3; ++item)
        if (machine.itemKinds[item] == RarorOviv::PlusOnePick) {
            // Only the +1-pick safe is clicked; the loop finds its index because the deal places
            // it anywhere.
            const Point again = ItemCentre(RarorOviv::Safes, item);
            ASSERT_TRUE(machine.HandleBonusGameClick(again.x, again.y));
        }
    RunToRest(machine);
    // Picking the second +1 pick again ends with safes waiting for a pick rather than a roll.
    EXPECT_EQ(machine.spinState, M::WaitPick);
    EXPECT_EQ(machine.pickType, RarorOviv::Safes);
}

} // namespace
