// The pizza order bonus of "Divaz Evi Remastered" on the manual clock with a seeded generator: the draw
// order of the order and the multipliers, the toppings on the pizza, the choices on the menu, the
// states from the greeting to the payment, the award and the places of the crust multipliers.
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "tests/machines/PizzaPieRemastered/PizzaPieRemasteredFixture.h"

namespace {

using Machine = PizzaPieRemasteredSlotGameClass;
using namespace PizzaPieRemastered;

constexpr int32_t TotalBet = 15;
constexpr int Group = StatisticsWord::FeatureGroupA;
constexpr std::pair<int32_t, int32_t> Nowhere = {400, 300};
constexpr std::pair<int32_t, int32_t> DonePoint = {741, 567};

std::pair<int32_t, int32_t> ButtonOf(int32_t item) {
    return {ItemButtons[item].x + 10, ItemButtons[item].y + 10};
}

class PizzaPieBonus : public PizzaPieTest {
  protected:
    void SetUp() override {
        PizzaPieTest::SetUp();
        machine = std::make_unique<TestPizzaPie>(nullptr, 0);
        machine->SetBet(15, 1);
    }
    void TearDown() override {
        machine.reset();
        GetInputRecord().mouseX = 0;
        GetInputRecord().mouseY = 0;
        PizzaPieTest::TearDown();
    }

    void Click(std::pair<int32_t, int32_t> at) { machine->HandleBonusGameClick(at.first, at.second); }
    // Frames of 10 ms for `ms`, drawing each so the screen runs through every state.
    void Run(uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 10) {
            Frame(10);
            machine->UpdateBonusGame();
            machine->DrawBonusGame();
        }
    }
    // Frames of 10 ms until the state leaves `state` (at most a minute).
    void RunWhile(int32_t state) {
        for (int i = 0; i < 6000 && machine->spinState == state; ++i) {
            Frame(10);
            machine->UpdateBonusGame();
            machine->DrawBonusGame();
        }
    }
    // From the greeting to the menu at rest with the crust chosen.
    void ToMenu(int32_t crust) {
        Run(FirstClickMs);
        Click(Nowhere);
        ASSERT_EQ(machine->spinState, Machine::MenuSlideState);
        RunWhile(Machine::MenuSlideState);
        ASSERT_EQ(machine->spinState, Machine::CrustState);
        Click(ButtonOf(crust));
        ASSERT_EQ(machine->spinState, Machine::CrustSlideState);
        RunWhile(Machine::CrustSlideState);
        ASSERT_EQ(machine->spinState, Machine::ChoosingState);
    }
    // From the reveal to the final award, with the multipliers, order and choices as given.
    void RevealAndCompare() {
        machine->step = 1;
        machine->spinState = Machine::RevealState;
        machine->leverStepTime = timeGetTime();
        for (int i = 0; i < 10000 && machine->spinState != Machine::AwardState; ++i)
            Run(10);
        ASSERT_EQ(machine->spinState, Machine::AwardState);
    }

    std::unique_ptr<TestPizzaPie> machine;
};

// The order first (crust, meat, vegetable, extra), then 100 rounds of eight swap draws, two per group.
TEST_F(PizzaPieBonus, OrderAndMultipliersFollowTheDrawOrder) {
    for (uint32_t seed : {7u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        machine->OpenBonus();
        const int32_t order[4] = {static_cast<int32_t>(mirror.NextUInt32() & 1),
                                  static_cast<int32_t>(mirror.NextUInt32() & 3) + 2,
                                  static_cast<int32_t>(mirror.NextUInt32() & 3) + 6,
                                  static_cast<int32_t>(mirror.NextUInt32() & 3) + 10};
        int32_t values[14] = {1, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
        for (int round = 0; round < 100; ++round) {
            const uint32_t a = mirror.NextUInt32() & 1, b = mirror.NextUInt32() & 1;
            std::swap(values[a], values[b]);
            for (int32_t first : {2, 6, 10}) {
                const uint32_t c = (mirror.NextUInt32() & 3) + first, d = (mirror.NextUInt32() & 3) + first;
                std::swap(values[c], values[d]);
            }
        }
        for (int32_t group = 0; group < 4; ++group)
            EXPECT_EQ(machine->order[group], order[group]) << group;
        for (int32_t item = 0; item < 14; ++item)
            EXPECT_EQ(machine->multipliers[item], values[item]) << item;
        // The machine drew exactly that many.
        EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());
        EXPECT_EQ(machine->spinState, Machine::GreetingState);
        EXPECT_EQ(machine->awardShown, 0);
        for (int32_t group = 0; group < 4; ++group)
            EXPECT_EQ(machine->choices[group], -1);
    }
}

// The placement as written, worked by hand over a mirror of the generator.
std::vector<Machine::PizzaTopping> PlaceByHand(RandomGenerator& draws, int32_t item, int32_t spacing,
                                               int32_t* mostClashes) {
    std::vector<Machine::PizzaTopping> pieces;
    *mostClashes = 0;
    for (int piece = 0; piece < 20; ++piece) {
        int32_t variant = 0;
        if (item == Pepperoni || item == Anchovy) variant = draws.NextUInt32() & 1;
        if (item == Ham || item == Pepper || item == Mushroom || item == Onion)
            variant = draws.NextUInt32() & 3;
        int32_t clashes = 0, x = 0, y = 0;
        for (;;) {
            x = draws.NextUInt32() % 365 + 259;
            y = draws.NextUInt32() % 355 + 72;
            if ((x - 427) * (x - 427) + (y - 233) * (y - 233) >= 30625) continue;
            bool clash = false;
            for (const auto& other : pieces)
                clash |= std::abs(other.x - (x - 32)) < spacing && std::abs(other.y - (y - 32)) < spacing;
            if (!clash || ++clashes == 101) break;
        }
        *mostClashes = std::max(*mostClashes, clashes);
        pieces.push_back({x - 32, y - 32, variant, item});
    }
    return pieces;
}

TEST_F(PizzaPieBonus, ToppingsStayOnThePizzaAndApartUntilTheHundredAndFirstClash) {
    struct Case {
        int32_t item;
        bool meat;
    };
    bool sawForcedPlacement = false;
    for (const Case& c : {Case{Pepperoni, true}, Case{Ham, true}, Case{Sausage, true}, Case{Onion, false},
                          Case{Olive, false}, Case{Mushroom, false}}) {
        const int32_t spacing = c.meat ? 50 : 64;
        // A seed on which some piece clashes 101 times when there is one among the first few, else the first.
        uint32_t chosen = 1;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomGenerator probe;
            probe.Seed(seed);
            int32_t most = 0;
            PlaceByHand(probe, c.item, spacing, &most);
            if (most == 101) {
                chosen = seed;
                break;
            }
        }
        SCOPED_TRACE(testing::Message() << "item " << c.item << " seed " << chosen);
        RandomGenerator mirror;
        mirror.Seed(chosen);
        int32_t most = 0;
        const auto expected = PlaceByHand(mirror, c.item, spacing, &most);
        SeedRandom(chosen);
        if (c.meat)
            machine->PlaceMeatToppings(c.item);
        else
            machine->PlaceVeggieToppings(c.item);
        const auto& pieces = c.meat ? machine->meatPieces : machine->veggiePieces;
        ASSERT_EQ(pieces.size(), 20u);
        int32_t closePairs = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].x, expected[i].x) << i;
            EXPECT_EQ(pieces[i].y, expected[i].y) << i;
            EXPECT_EQ(pieces[i].variant, expected[i].variant) << i;
            EXPECT_EQ(pieces[i].item, c.item);
            const int32_t dx = pieces[i].x + 32 - 427, dy = pieces[i].y + 32 - 233;
            EXPECT_LT(dx * dx + dy * dy, 175 * 175) << i;
            for (size_t j = 0; j < i; ++j)
                closePairs += std::abs(pieces[i].x - pieces[j].x) < spacing &&
                              std::abs(pieces[i].y - pieces[j].y) < spacing;
        }
        // Pieces closer than the spacing only come from a piece taken on its 101st clash.
        if (most < 101) {
            EXPECT_EQ(closePairs, 0);
        }
        if (most == 101) {
            EXPECT_GT(closePairs, 0);
            sawForcedPlacement = true;
        }
        // The other group's pieces are left alone.
        EXPECT_TRUE((c.meat ? machine->veggiePieces : machine->meatPieces).empty());
        machine->meatPieces.clear();
        machine->veggiePieces.clear();
    }
    EXPECT_TRUE(sawForcedPlacement);
}

TEST_F(PizzaPieBonus, ClicksBeforeTheCardHasDroppedAreIgnored) {
    machine->OpenBonus();
    Run(640);
    Click(Nowhere);
    EXPECT_EQ(machine->spinState, Machine::GreetingState);
    Run(10);
    Click(Nowhere);
    EXPECT_EQ(machine->spinState, Machine::MenuSlideState);
}

TEST_F(PizzaPieBonus, OnlyTheCrustButtonsAnswerWhileTheCrustIsChosen) {
    machine->OpenBonus();
    Run(FirstClickMs);
    Click(Nowhere);
    RunWhile(Machine::MenuSlideState);
    ASSERT_EQ(machine->spinState, Machine::CrustState);
    for (auto at : {ButtonOf(Pepperoni), ButtonOf(Pesto), DonePoint, Nowhere}) {
        Click(at);
        EXPECT_EQ(machine->spinState, Machine::CrustState);
        EXPECT_EQ(machine->choices[Meat], -1);
        EXPECT_EQ(machine->choices[Extra], -1);
    }
    // The thick crust is the right-hand button.
    Click({741 + 51, 43 + 51});
    EXPECT_EQ(machine->spinState, Machine::CrustSlideState);
    EXPECT_EQ(machine->choices[Crust], Thick);
}

TEST_F(PizzaPieBonus, ChoosingReplacesWithinAGroupAndDoneWaitsForAllFour) {
    machine->OpenBonus();
    ToMenu(Thin);
    // Done before all four groups have a choice falls through to the menu: nothing happens.
    Click(DonePoint);
    EXPECT_EQ(machine->spinState, Machine::ChoosingState);

    Click(ButtonOf(Ham));
    EXPECT_EQ(machine->choices[Meat], Ham);
    ASSERT_EQ(machine->meatPieces.size(), 20u);
    const auto hamPieces = machine->meatPieces;

    // Clicking the chosen item again draws nothing and changes nothing.
    SeedRandom(5);
    Click(ButtonOf(Ham));
    RandomGenerator untouched;
    untouched.Seed(5);
    EXPECT_EQ(RandomUInt32(), untouched.NextUInt32());
    EXPECT_EQ(machine->meatPieces.size(), 20u);
    EXPECT_EQ(machine->meatPieces[0].x, hamPieces[0].x);

    // Another meat replaces the choice and its pieces.
    Click(ButtonOf(Anchovy));
    EXPECT_EQ(machine->choices[Meat], Anchovy);
    ASSERT_EQ(machine->meatPieces.size(), 20u);
    for (const auto& piece : machine->meatPieces)
        EXPECT_EQ(piece.item, Anchovy);
    EXPECT_TRUE(machine->veggiePieces.empty());

    // The crust may still be changed.
    Click(ButtonOf(Thick));
    EXPECT_EQ(machine->choices[Crust], Thick);

    Click(ButtonOf(Olive));
    Click(DonePoint);
    EXPECT_EQ(machine->spinState, Machine::ChoosingState);
    Click(ButtonOf(Seasoning));
    EXPECT_EQ(machine->choices[Vegetable], Olive);
    EXPECT_EQ(machine->choices[Extra], Seasoning);
    Click(DonePoint);
    EXPECT_EQ(machine->spinState, Machine::RevealState);
    EXPECT_EQ(machine->step, 1);
}

struct AwardCase {
    const char* name;
    std::array<int32_t, 4> chosenMultipliers; // crust, meat, vegetable, extra
    std::array<bool, 4> matches;
    int32_t timesTotalBet;
};

TEST_F(PizzaPieBonus, AwardIsTheSumDoubledForEveryMatch) {
    const AwardCase cases[] = {
        {"every multiplier 1, no match", {1, 1, 1, 1}, {false, false, false, false}, 4},
        {"2, 4, 4, 4 all matching", {2, 4, 4, 4}, {true, true, true, true}, 224},
        {"only the crust matches", {1, 2, 3, 4}, {true, false, false, false}, 20},
        {"meat and extra match", {2, 1, 3, 1}, {false, true, false, true}, 28},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        machine = std::make_unique<TestPizzaPie>(nullptr, 0);
        machine->SetBet(15, 1);
        machine->OpenBonus();
        // The player takes the first item of each group; the order is that item or the next.
        for (int32_t group = 0; group < 4; ++group) {
            const int32_t item = GroupFirstItem[group];
            machine->choices[group] = item;
            machine->multipliers[item] = c.chosenMultipliers[group];
            machine->order[group] = c.matches[group] ? item : item + 1;
        }
        machine->lastWin = 7;
        RevealAndCompare();
        EXPECT_EQ(machine->runningSum, (c.chosenMultipliers[0] + c.chosenMultipliers[1] +
                                        c.chosenMultipliers[2] + c.chosenMultipliers[3]) *
                                           TotalBet);
        EXPECT_EQ(machine->awardShown, c.timesTotalBet * TotalBet);
        EXPECT_EQ(machine->doubledAmounts[3], c.timesTotalBet * TotalBet);

        machine->denomination = 25;
        const uint32_t roundsBefore = machine->CurrentSessionBlock().words[Group + FeatureGroupWord::Rounds];
        Click(Nowhere);
        EXPECT_EQ(machine->lineWins[16], c.timesTotalBet * TotalBet);
        EXPECT_EQ(machine->spinWin, c.timesTotalBet * TotalBet);
        EXPECT_EQ(machine->lastWin, 7 + c.timesTotalBet * TotalBet);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_LT(machine->spinState, 10);
        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], roundsBefore + 1);
        EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), int64_t{c.timesTotalBet} * TotalBet * 25);
    }
}

// The whole road, with the box movies missing: a movie that cannot play counts as ended.
TEST_F(PizzaPieBonus, TimelineFromGreetingToPayWithoutTheBoxMovies) {
    for (bool openedMissingMovies : {false, true}) {
        SCOPED_TRACE(openedMissingMovies ? "movies opened on missing files" : "movies never made");
        machine = std::make_unique<TestPizzaPie>(nullptr, 0);
        machine->SetBet(15, 1);
        if (openedMissingMovies) {
            MakeIfEmpty(machine->boxBottomMovie)
                ->Open("..\\Gfx\\SlotGames\\PizzaPieRemastered\\Bonus\\BoxBottom.bik", true);
            MakeIfEmpty(machine->boxTopMovie)
                ->Open("..\\Gfx\\SlotGames\\PizzaPieRemastered\\Bonus\\BoxTop.bik", true);
        }
        machine->OpenBonus();
        std::vector<int32_t> states{machine->spinState};
        auto track = [&] {
            if (machine->spinState != states.back()) states.push_back(machine->spinState);
        };
        for (int frame = 0; frame < 20000 && machine->spinState >= 10; ++frame) {
            Frame(10);
            machine->UpdateBonusGame();
            machine->DrawBonusGame();
            track();
            switch (machine->spinState) {
            case Machine::GreetingState:
                Click(Nowhere);
                break;
            case Machine::CrustState:
                Click(ButtonOf(Thin));
                break;
            case Machine::ChoosingState:
                for (int32_t item : {Pepperoni, Mushroom, Pesto})
                    Click(ButtonOf(item));
                Click(DonePoint);
                break;
            case Machine::AwardState:
                Click(Nowhere);
                break;
            default:
                break;
            }
            track();
        }
        const std::vector<int32_t> expected = {11, 13, 14, 15, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
        ASSERT_GE(states.size(), expected.size());
        EXPECT_EQ(std::vector<int32_t>(states.begin(), states.begin() + expected.size()), expected);
        EXPECT_LT(machine->spinState, 10);
        EXPECT_GE(machine->lineWins[16], 4 * TotalBet);
    }
}

TEST_F(PizzaPieBonus, RevealShowsTheRunningSumGroupByGroup) {
    machine->OpenBonus();
    const int32_t mult[4] = {2, 3, 1, 4};
    for (int32_t group = 0; group < 4; ++group) {
        machine->choices[group] = GroupFirstItem[group];
        machine->multipliers[GroupFirstItem[group]] = mult[group];
    }
    machine->step = 1;
    machine->spinState = Machine::RevealState;
    machine->leverStepTime = timeGetTime();
    int32_t sum = 0;
    for (int32_t group = 0; group < 4; ++group) {
        Run(1490);
        EXPECT_EQ(machine->revealed[group], 0) << group;
        Run(10);
        sum += mult[group] * TotalBet;
        EXPECT_EQ(machine->revealed[group], 1) << group;
        EXPECT_EQ(machine->awardShown, sum) << group;
        EXPECT_EQ(machine->step, 1 + 4 * (group + 1));
    }
    EXPECT_EQ(machine->spinState, Machine::BoxBottomState);
}

// Every item's multiplier is written on the centre of its own button; the crusts' points are exchanged
// from the listed ones so the thick crust's (right-hand button) and the thin crust's stand on their own.
TEST_F(PizzaPieBonus, MultipliersStandOnTheirOwnButtons) {
    const Point expected[14] = {{767, 69},  {715, 69},  {715, 163}, {767, 163}, {715, 215},
                                {767, 215}, {715, 311}, {767, 311}, {715, 363}, {767, 363},
                                {715, 457}, {767, 457}, {715, 509}, {767, 509}};
    for (int32_t item = 0; item < 14; ++item) {
        const Point at = NumeralPoint(item);
        EXPECT_EQ(at.x, expected[item].x) << item;
        EXPECT_EQ(at.y, expected[item].y) << item;
        EXPECT_TRUE(PointInRect(at.x, at.y, ItemButtons[item].x, ItemButtons[item].y, 52, 52)) << item;
    }
}

// Leaving the game during the comparison owes the last doubled amount on the card (the sum doubled for
// every match in the rows shown so far), and the final award once it fades in.
TEST_F(PizzaPieBonus, LeavingDuringTheComparisonOwesTheRowOnTheCard) {
    const AwardCase cases[] = {
        {"only the crust matches", {1, 2, 3, 4}, {true, false, false, false}, 20},
        {"meat and extra match", {2, 1, 3, 1}, {false, true, false, true}, 28},
        {"2, 4, 4, 4 all matching", {2, 4, 4, 4}, {true, true, true, true}, 224},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        machine = std::make_unique<TestPizzaPie>(nullptr, 0);
        machine->SetBet(15, 1);
        machine->OpenBonus();
        for (int32_t group = 0; group < 4; ++group) {
            const int32_t item = GroupFirstItem[group];
            machine->choices[group] = item;
            machine->multipliers[item] = c.chosenMultipliers[group];
            machine->order[group] = c.matches[group] ? item : item + 1;
        }
        const int64_t sum = (c.chosenMultipliers[0] + c.chosenMultipliers[1] + c.chosenMultipliers[2] +
                             c.chosenMultipliers[3]) *
                            TotalBet;
        // The card's rows: the sum doubled for every match up to and including the row.
        std::array<int64_t, 4> rows{};
        int64_t amount = sum;
        for (int32_t row = 0; row < 4; ++row) {
            if (c.matches[row]) amount *= 2;
            rows[row] = amount;
        }

        machine->step = 1;
        machine->spinState = Machine::RevealState;
        machine->leverStepTime = timeGetTime();
        std::array<bool, 4> rowSeen{};
        for (int i = 0; i < 100000 && machine->spinState != Machine::AwardState; ++i) {
            Run(10);
            if (machine->spinState != Machine::ComparisonState) continue;
            ASSERT_GE(machine->step, 0);
            ASSERT_LT(machine->step, 4);
            rowSeen[machine->step] = true;
            ASSERT_EQ(PendingWinOwed(*machine), rows[machine->step]) << "row " << machine->step;
        }
        ASSERT_EQ(machine->spinState, Machine::AwardState);
        EXPECT_EQ(rowSeen, (std::array<bool, 4>{true, true, true, true}));
        EXPECT_EQ(PendingWinOwed(*machine), c.timesTotalBet * TotalBet);
    }
}

} // namespace
