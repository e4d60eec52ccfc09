// The Plunger and Recipe bonuses of "Rovurozoz" on the manual clock and a seeded generator: the deal of
// the plungers, the launched rockets, whole games played by a scripted player with their payouts, the
// containers and their colour map (and the picks without one), and the bursts with their voices.
#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/machines/Fireworks/FireworksFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using Machine = FireworksSlotGameClass;
using FireworksBonus = FireworksTest;
using namespace Fireworks;

Point PlungerPoint(int32_t plunger) {
    const HitRect& rect = PlungerRects[plunger];
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// A point that the machine's own hit test gives to `container`; {-1, -1} when there is none.
Point ContainerPoint(const TestFireworks& machine, int32_t container) {
    const Point corner = machine.containerPoints[container];
    for (int32_t dy = 0; dy < 120; ++dy)
        for (int32_t dx = 0; dx < 120; ++dx)
            if (machine.ContainerAt(corner.x + dx, corner.y + dy) == container)
                return {corner.x + dx, corner.y + dy};
    return {-1, -1};
}

// The first container of the pick in progress that holds `units`, or -1.
int32_t ContainerWith(const TestFireworks& machine, int32_t units) {
    for (int32_t i = 0; i < ContainerCount; ++i)
        if (!machine.opened[i] && machine.containerUnits[i] == units) return i;
    return -1;
}

// A 24-bit map of 800 x 600: every pixel green 255 but the given ones.
std::vector<uint8_t> ContainerMapBytes(const std::vector<std::pair<Point, uint8_t>>& greens,
                                       size_t keep = 0) {
    std::vector<uint8_t> bytes(54 + 3 * 800 * 600, 255);
    std::memset(bytes.data(), 0, 54);
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (const auto& [at, green] : greens)
        bytes[54 + 3 * ((599 - at.y) * 800 + at.x) + 1] = green;
    if (keep > 0) bytes.resize(keep);
    return bytes;
}

class FireworksBonusGame : public FireworksBonus {
  protected:
    // Frames of `step` ms until the state differs from `state`, at most `ms`.
    void RunWhile(TestFireworks& machine, int32_t state, uint32_t ms = 60000, uint32_t step = 10) {
        for (uint32_t passed = 0; passed < ms && machine.spinState == state; passed += step) {
            Frame(step);
            machine.UpdateSpin();
        }
    }
    // A click that must change nothing: state, win and picks stay.
    void ClickChangesNothing(TestFireworks& machine, int32_t x, int32_t y) {
        const int32_t state = machine.spinState;
        const int32_t win = machine.bonusWin;
        const int32_t picks = machine.picksLeft;
        EXPECT_FALSE(machine.HandleBonusGameClick(x, y)) << "state " << state;
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.bonusWin, win);
        EXPECT_EQ(machine.picksLeft, picks);
    }
};

// ----- Plunger bonus -----

// The kinds and the award indexes are exchanged together, the burst counts stay where they were dealt;
// the award table is one of the three, times the total bet.
TEST_F(FireworksBonus, DealPlungersExchangesKindsWithAwards) {
    // The three award tables a launch draws from, x the total bet.
    const int32_t awardTables[3][20] = {
        {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
        {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5},
        {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5},
    };
    auto machine = MakeMachine(3); // total bet 27
    for (uint32_t seed : {1u, 5u, 99u, 2024u, 31337u}) {
        SCOPED_TRACE(seed);
        RandomGenerator mirror;
        mirror.Seed(seed);
        SeedRandom(seed);
        machine->DealPlungers();
        std::set<int32_t> kinds(std::begin(machine->plungerKinds), std::end(machine->plungerKinds));
        EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3}));
        for (int32_t i = 0; i < PlungerCount; ++i)
            EXPECT_EQ(machine->burstCounts[i], static_cast<int32_t>(mirror.NextUInt32() % 20) + 1);
        // Kind k was dealt the award of rocket k.
        for (int32_t p = 0; p < PlungerCount; ++p)
            EXPECT_EQ(machine->awardIndexes[p], machine->burstCounts[machine->plungerKinds[p]] - 1);
        for (int i = 0; i < 200; ++i)
            mirror.NextUInt32();
        const uint32_t table = mirror.NextUInt32() % 3;
        for (int32_t i = 0; i < AwardEntries; ++i)
            EXPECT_EQ(machine->plungerAwards[i], awardTables[table][i] * 27);
    }
}

// A plunger of kind 3 launches all four rockets, kind 0 one; the grey numbers show the others' kinds.
TEST_F(FireworksBonusGame, KindSetsTheLaunchedRockets) {
    for (const auto& [kind, launched] :
         {std::pair{3, 4}, std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
        SCOPED_TRACE(kind);
        auto machine = MakeMachine();
        StartBonusBySpin(*machine, Machine::Plunger);
        ASSERT_EQ(machine->spinState, Machine::PlungerInstructions);
        EXPECT_TRUE(machine->HandleBonusGameClick(5, 5));
        ASSERT_EQ(machine->spinState, Machine::ChoosePlunger);
        // Plunger B gets the kind; its rectangle's edges count.
        machine->plungerKinds[1] = kind;
        machine->plungerKinds[0] = (kind + 1) % 4;
        ClickChangesNothing(*machine, 283, 300);
        EXPECT_TRUE(machine->HandleBonusGameClick(284 + 102, 269 + 104));
        EXPECT_EQ(machine->chosenPlunger, 1);
        EXPECT_EQ(machine->picksLeft, 2);
        RunWhile(*machine, Machine::PlungerPulled);
        ASSERT_EQ(machine->spinState, Machine::Pan);
        int32_t active = 0;
        for (const auto& rocket : machine->rockets)
            active += rocket.active;
        EXPECT_EQ(active, launched);
    }
}

// Whole Plunger games by a player clicking plungers at random: clicks during the pan, the flight, the
// bursts and the fade do nothing; the third card's click pays once, between 3 and 60 times the total bet.
TEST_F(FireworksBonusGame, PlungerGamesPayOnceWithinTheirBounds) {
    for (uint32_t seed : {3u, 17u, 256u, 4096u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::minstd_rand player(seed);
        auto machine = MakeMachine(2); // total bet 18
        const int32_t creditsBefore = machine->creditMeter;
        StartBonusBySpin(*machine, Machine::Plunger);
        ASSERT_EQ(machine->spinState, Machine::PlungerInstructions);
        const int32_t baseWin = machine->spinWin;
        machine->HandleBonusGameClick(400, 300);
        int32_t launches = 0;
        int32_t paidLaunches = 0;
        for (int guard = 0; guard < 100000 && machine->IsInBonusState(); ++guard) {
            const int32_t state = machine->spinState;
            if (state == Machine::ChoosePlunger) {
                ASSERT_TRUE(machine->HandleBonusGameClick(PlungerPoint(player() % 4).x, PlungerPoint(0).y));
                ++launches;
                continue;
            }
            if (state == Machine::ResultFade) {
                if (timeGetTime() - machine->leverStepTime < 2040) {
                    ClickChangesNothing(*machine, PlungerPoint(1).x, PlungerPoint(1).y);
                } else {
                    machine->UpdateSpin();
                    ++paidLaunches;
                    EXPECT_GE(machine->launchTotal, 18 * (machine->plungerKinds[machine->chosenPlunger] + 1));
                    ASSERT_TRUE(machine->HandleBonusGameClick(10, 10));
                    continue;
                }
            } else if (state >= Machine::PlungerPulled && state <= Machine::Bursting && player() % 7 == 0) {
                ClickChangesNothing(*machine, PlungerPoint(player() % 4).x, PlungerPoint(0).y);
            }
            Frame(20);
            machine->UpdateSpin();
        }
        EXPECT_EQ(launches, 3);
        EXPECT_EQ(paidLaunches, 3);
        EXPECT_FALSE(machine->IsInBonusState());
        EXPECT_GE(machine->bonusWin, 3 * 18);
        EXPECT_LE(machine->bonusWin, 60 * 18);
        EXPECT_EQ(machine->lineWins[10], machine->bonusWin);
        EXPECT_EQ(machine->spinWin, baseWin + machine->bonusWin);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 1u);
        EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 0u);
        // The win is counted up onto the meter once, like any other.
        for (int frame = 0; frame < 20000 && machine->spinState != SpinState::Idle; ++frame) {
            Frame(20);
            machine->UpdateSpin();
            if (machine->spinState == SpinState::ShowWins && machine->spinWin <= 0) break;
        }
        EXPECT_EQ(machine->creditMeter, creditsBefore - 18 + baseWin + machine->bonusWin);
    }
}

// ----- Recipe bonus -----

TEST_F(FireworksBonus, FillContainersDealsTheUnitsOfThePick) {
    auto machine = MakeMachine();
    const std::multiset<int32_t> units{0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
    for (const auto& [picks, ingredient] :
         {std::pair{3, LiftCharge}, std::pair{2, BlackPowder}, std::pair{1, StarPellets}}) {
        SCOPED_TRACE(picks);
        machine->picksLeft = picks;
        std::fill(std::begin(machine->opened), std::end(machine->opened), 1);
        machine->FillContainers();
        EXPECT_EQ(
            std::multiset<int32_t>(std::begin(machine->containerUnits), std::end(machine->containerUnits)),
            units);
        for (int32_t i = 0; i < ContainerCount; ++i) {
            EXPECT_EQ(machine->containerIngredient[i], ingredient);
            EXPECT_EQ(machine->opened[i], 0);
        }
    }
}

TEST_F(FireworksBonus, CountRecipeBurstsByThePellets) {
    auto machine = MakeMachine();
    const int32_t lower[11] = {1, 2, 6, 8, 10, 15, 18, 20, 23, 26, 30};
    for (int32_t pellets = 0; pellets <= 10; ++pellets) {
        std::set<int32_t> seen;
        for (int i = 0; i < 40; ++i) {
            machine->gauges[LiftCharge] = 3;
            machine->gauges[BlackPowder] = 3;
            machine->gauges[StarPellets] = pellets;
            seen.insert(machine->CountRecipeBursts());
        }
        const bool pair = pellets > 0 && pellets < 10;
        std::set<int32_t> expected{lower[pellets]};
        if (pair) expected.insert(lower[pellets] + 1);
        EXPECT_EQ(seen, expected) << pellets;
    }
    std::fill(std::begin(machine->gauges), std::end(machine->gauges), 10);
    EXPECT_EQ(machine->CountRecipeBursts(), 30);
}

// The green byte of pixel (x, y) sits at 54 + 3 x ((599 - y) x 800 + x) + 1: 0 to 18 name containers, 19
// and more none; an opened container takes no click.
TEST_F(FireworksBonusGame, ContainerMapNamesTheContainers) {
    root.WriteFile(
        "Gfx/SlotGames/Rovurozoz/Bonus2/ContainersSelectionMap.bmp",
        ContainerMapBytes({{{0, 0}, 0}, {{799, 599}, 18}, {{123, 456}, 7}, {{124, 456}, 19}, {{5, 5}, 200}}));
    auto machine = MakeMachine();
    StartBonusBySpin(*machine, Machine::Recipe);
    machine->containerMap.Load(ContainerMapPath);
    ASSERT_TRUE(machine->containerMap.IsComplete());
    struct Case {
        Point at;
        int32_t container;
    };
    for (const Case& c : {Case{{0, 0}, 0}, Case{{799, 599}, 18}, Case{{123, 456}, 7}, Case{{124, 456}, -1},
                          Case{{5, 5}, -1}, Case{{400, 300}, -1}})
        EXPECT_EQ(machine->ContainerAt(c.at.x, c.at.y), c.container) << c.at.x << "," << c.at.y;

    machine->HandleBonusGameClick(1, 1);
    ASSERT_EQ(machine->spinState, Machine::ChooseContainer);
    ClickChangesNothing(*machine, 124, 456);
    EXPECT_TRUE(machine->HandleBonusGameClick(123, 456));
    EXPECT_EQ(machine->selectedContainer, 7);
    EXPECT_EQ(machine->spinState, Machine::KeepOrTrade);
    EXPECT_EQ(machine->unitsLeft, machine->containerUnits[7]);
    // Traded away, it stays open: a click on it does nothing, the next container pours without a choice.
    EXPECT_TRUE(machine->HandleBonusGameClick(363 + 67, 244 + 40));
    EXPECT_EQ(machine->spinState, Machine::ChooseContainer);
    EXPECT_EQ(machine->traded, 1);
    EXPECT_EQ(machine->opened[7], 1);
    ClickChangesNothing(*machine, 123, 456);
    EXPECT_TRUE(machine->HandleBonusGameClick(799, 599));
    EXPECT_EQ(machine->spinState, Machine::WorthShown);
    EXPECT_TRUE(machine->HandleBonusGameClick(5, 5));
    EXPECT_EQ(machine->spinState, Machine::Pouring);
}

// The container with no units ends its pick 125 ms after Keep, adding nothing; a click while it pours
// does nothing.
TEST_F(FireworksBonusGame, EmptyContainerEndsItsPickAfterOneStep) {
    auto machine = MakeMachine();
    StartBonusBySpin(*machine, Machine::Recipe);
    machine->HandleBonusGameClick(1, 1);
    const int32_t empty = ContainerWith(*machine, 0);
    ASSERT_GE(empty, 0);
    const Point at = ContainerPoint(*machine, empty);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(machine->HandleBonusGameClick(at.x, at.y));
    ClickChangesNothing(*machine, 303, 245); // beside Keep
    ASSERT_TRUE(machine->HandleBonusGameClick(304, 245));
    ASSERT_EQ(machine->spinState, Machine::Pouring);
    ClickChangesNothing(*machine, 304, 245);
    Frame(125);
    machine->UpdateSpin();
    EXPECT_EQ(machine->spinState, Machine::Pouring);
    Frame(1);
    machine->UpdateSpin();
    EXPECT_EQ(machine->spinState, Machine::ChooseContainer);
    EXPECT_EQ(machine->picksLeft, 2);
    EXPECT_EQ(machine->gauges[LiftCharge], 0);
    EXPECT_EQ(machine->selectedContainer, -1);
}

struct RecipePlay {
    int32_t units;      // the units of the container kept at each pick
    int32_t awardIndex; // recipeAwards entry paid
    int32_t bursts;     // -1: not checked
};

class FireworksRecipeGame : public FireworksBonusGame {
  protected:
    // Plays a whole Recipe game keeping a container of `units` at every pick; checks the gauges, the
    // bursts and the payout.
    void Play(TestFireworks& machine, const RecipePlay& play) {
        StartBonusBySpin(machine, Machine::Recipe);
        ASSERT_EQ(machine.spinState, Machine::RecipeInstructions);
        const int32_t baseWin = machine.spinWin;
        machine.HandleBonusGameClick(1, 1);
        for (int32_t pick = 0; pick < 3; ++pick) {
            SCOPED_TRACE(pick);
            ASSERT_EQ(machine.spinState, Machine::ChooseContainer);
            const int32_t container = ContainerWith(machine, play.units);
            ASSERT_GE(container, 0);
            const Point at = ContainerPoint(machine, container);
            ASSERT_GE(at.x, 0);
            ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
            ASSERT_TRUE(machine.HandleBonusGameClick(330, 260));
            RunWhile(machine, Machine::Pouring);
        }
        ASSERT_EQ(machine.spinState, Machine::PlungerBlinking);
        for (int32_t gauge : machine.gauges)
            EXPECT_EQ(gauge, play.units);
        ClickChangesNothing(machine, 212, 250);
        ASSERT_TRUE(machine.HandleBonusGameClick(213 + 75, 199 + 112));
        RunWhile(machine, Machine::Countdown);
        ASSERT_EQ(machine.spinState, Machine::Flight);
        // The flight lasts 3000 ms whatever the black powder.
        const uint32_t launched = timeGetTime();
        RunWhile(machine, Machine::Flight, 60000, 1);
        EXPECT_EQ(timeGetTime() - launched, 3001u);
        ASSERT_EQ(machine.spinState, Machine::Bursting);
        int32_t active = 0;
        int32_t longest = 0;
        for (const auto& burst : machine.recipeBursts)
            if (burst.active) {
                ++active;
                longest = std::max(longest, burst.delay);
            }
        if (play.bursts >= 0) {
            EXPECT_EQ(active, play.bursts);
        }
        EXPECT_EQ(machine.burstPhaseLength, static_cast<uint32_t>(longest) + 3000);
        ClickChangesNothing(machine, 400, 300);
        RunWhile(machine, Machine::Bursting);
        ASSERT_EQ(machine.spinState, Machine::ResultFade);
        ClickChangesNothing(machine, 400, 300);
        RunWhile(machine, Machine::ResultFade);
        ASSERT_EQ(machine.spinState, Machine::Payout);
        EXPECT_EQ(machine.bonusWin, machine.recipeAwards[play.awardIndex]);
        EXPECT_EQ(machine.RecipeAward(), machine.recipeAwards[play.awardIndex]);
        ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
        EXPECT_FALSE(machine.IsInBonusState());
        EXPECT_EQ(machine.lineWins[10], machine.bonusWin);
        EXPECT_EQ(machine.spinWin, baseWin + machine.bonusWin);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 1u);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 0u);
    }
};

// Three 10-unit containers: 30 bursts and the last entry of the table (37, 100 or 75 x the total bet);
// three empty ones: the first entry (2, 2 or 1 x). Played without a colour map, as a missing file
// leaves it, by the containers' own areas.
TEST_F(FireworksRecipeGame, FullAndEmptyGauges) {
    for (uint32_t seed : {2u, 9u, 77u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        auto full = MakeMachine(2);
        Play(*full, {10, 29, 30});
        const int32_t last = full->recipeAwards[29] / 18;
        EXPECT_TRUE(last == 37 || last == 100 || last == 75) << last;

        auto empty = MakeMachine(2);
        Play(*empty, {0, 0, 1});
        const int32_t first = empty->recipeAwards[0] / 18;
        EXPECT_TRUE(first == 2 || first == 1) << first;
    }
    auto middle = MakeMachine(1);
    Play(*middle, {4, 11, -1});
}

// A missing or short colour map would read green 0 everywhere: container 0 everywhere, and after it was
// traded away no pick at all. The containers' highlight pictures stand in: three picks are made, the
// bonus ends, and only the container under the mouse lights.
TEST_F(FireworksRecipeGame, WithoutAWholeMapTheHighlightPicturesStandIn) {
    const std::string mapFile = "Gfx/SlotGames/Rovurozoz/Bonus2/ContainersSelectionMap.bmp";
    for (const size_t keep : {size_t{0}, size_t{54 + 3 * 800 * 300}, size_t{54 + 3 * 800 * 600 - 1}}) {
        SCOPED_TRACE(keep);
        if (keep > 0) root.WriteFile(mapFile, ContainerMapBytes({}, keep));
        auto machine = MakeMachine();
        for (int32_t i = 0; i < ContainerCount; ++i)
            machine->containerPictures[i][0] = SolidPicture(30, 30, 0, 0, static_cast<uint8_t>(100 + 5 * i));
        StartBonusBySpin(*machine, Machine::Recipe);
        machine->containerMap.Load(ContainerMapPath);
        EXPECT_FALSE(machine->containerMap.IsComplete());
        machine->HandleBonusGameClick(1, 1);

        // Lit: the container's corner shows its own blue.
        const auto litOnly = [&](int32_t under, Point mouse) {
            ScriptedInput::Move(mouse.x, mouse.y);
            ScriptedInput::PumpAll();
            std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
            machine->DrawBonusGame();
            for (int32_t i = 0; i < ContainerCount; ++i) {
                const Point corner = machine->containerPoints[i];
                const uint32_t blue = platform.PixelAt(corner.x + 1, corner.y + 1) & 0xFF;
                EXPECT_EQ(blue == static_cast<uint32_t>(100 + 5 * i), i == under) << "container " << i;
            }
        };
        litOnly(5, {machine->containerPoints[5].x + 29, machine->containerPoints[5].y + 29});
        litOnly(-1, {700, 40});

        // Container 0 traded away, then the rest of the game.
        const Point zero = ContainerPoint(*machine, 0);
        ASSERT_TRUE(machine->HandleBonusGameClick(zero.x, zero.y));
        ASSERT_TRUE(machine->HandleBonusGameClick(400, 260));
        EXPECT_EQ(machine->ContainerAt(zero.x, zero.y), -1);
        for (int guard = 0; guard < 20 && machine->spinState != Machine::PlungerBlinking; ++guard) {
            ASSERT_EQ(machine->spinState, Machine::ChooseContainer);
            int32_t container = 0;
            while (container < ContainerCount &&
                   (machine->opened[container] || ContainerPoint(*machine, container).x < 0))
                ++container;
            ASSERT_LT(container, ContainerCount);
            const Point at = ContainerPoint(*machine, container);
            ASSERT_TRUE(machine->HandleBonusGameClick(at.x, at.y));
            machine->HandleBonusGameClick(330, 260); // keep (or, after a trade, any click pours)
            RunWhile(*machine, Machine::Pouring);
        }
        ASSERT_EQ(machine->spinState, Machine::PlungerBlinking);
        machine->HandleBonusGameClick(250, 250);
        RunWhile(*machine, Machine::Countdown);
        for (int32_t state : {Machine::Flight, Machine::Bursting, Machine::ResultFade})
            RunWhile(*machine, state, 60000, 20);
        ASSERT_EQ(machine->spinState, Machine::Payout);
        machine->HandleBonusGameClick(400, 300);
        EXPECT_FALSE(machine->IsInBonusState());
    }
}

// Whole Recipe games by a player picking containers at random, keeping or trading as it comes: each
// ends with gauges of at most 10 and pays the entry of their total, once.
TEST_F(FireworksBonusGame, RecipeGamesByARandomPlayer) {
    for (uint32_t seed : {4u, 40u, 400u, 4000u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::minstd_rand player(seed);
        auto machine = MakeMachine(1);
        StartBonusBySpin(*machine, Machine::Recipe);
        ASSERT_EQ(machine->spinState, Machine::RecipeInstructions);
        const int32_t baseWin = machine->spinWin;
        int32_t trades = 0;
        for (int guard = 0; guard < 100000 && machine->IsInBonusState(); ++guard) {
            switch (machine->spinState) {
            case Machine::ChooseContainer: {
                std::vector<int32_t> open;
                for (int32_t i = 0; i < ContainerCount; ++i)
                    if (!machine->opened[i] && ContainerPoint(*machine, i).x >= 0) open.push_back(i);
                ASSERT_FALSE(open.empty());
                const Point at = ContainerPoint(*machine, open[player() % open.size()]);
                ASSERT_TRUE(machine->HandleBonusGameClick(at.x, at.y));
                continue;
            }
            case Machine::KeepOrTrade:
                if (player() % 2 == 0) {
                    ++trades;
                    ASSERT_TRUE(machine->HandleBonusGameClick(400, 260));
                } else {
                    ASSERT_TRUE(machine->HandleBonusGameClick(330, 260));
                }
                continue;
            case Machine::RecipeInstructions:
            case Machine::WorthShown:
            case Machine::Payout:
                ASSERT_TRUE(machine->HandleBonusGameClick(static_cast<int32_t>(player() % 800), 300));
                continue;
            case Machine::PlungerBlinking:
                ASSERT_TRUE(machine->HandleBonusGameClick(250, 250));
                continue;
            default:
                break;
            }
            Frame(20);
            machine->UpdateSpin();
        }
        EXPECT_FALSE(machine->IsInBonusState());
        EXPECT_LE(trades, 3);
        for (int32_t gauge : machine->gauges) {
            EXPECT_GE(gauge, 0);
            EXPECT_LE(gauge, 10);
        }
        const int32_t total = machine->gauges[0] + machine->gauges[1] + machine->gauges[2];
        EXPECT_EQ(machine->bonusWin, machine->recipeAwards[std::max(total - 1, 0)]);
        EXPECT_EQ(machine->lineWins[10], machine->bonusWin);
        EXPECT_EQ(machine->spinWin, baseWin + machine->bonusWin);
        EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 1u);
    }
}

// ----- Bursts -----

// Offset draws 0 and 8 place a burst 100 pixels right of and 100 pixels above the rocket's centre.
TEST_F(FireworksBonus, BurstOffsetsAreSigned) {
    auto machine = MakeMachine();
    // The draws of the second burst of a rocket: style of burst 0, the colours of all 20 bursts, style of
    // burst 1, then its dx and dy.
    uint32_t seed = 0;
    for (uint32_t candidate = 1; candidate < 200000 && seed == 0; ++candidate) {
        RandomGenerator mirror;
        mirror.Seed(candidate);
        for (int i = 0; i < 1 + 2 * RocketBurstSlots + 1; ++i)
            mirror.NextUInt32();
        const uint32_t dx = mirror.NextUInt32() % 9;
        const uint32_t dy = mirror.NextUInt32() % 9;
        if (dx == 0 && dy == 8) seed = candidate;
    }
    ASSERT_NE(seed, 0u);
    for (auto& burst : machine->rocketBursts[0])
        burst.size = 1; // half size 100
    machine->rockets[0].x = 300.7f;
    machine->rockets[0].y = 200.2f;
    machine->burstCounts[0] = 2;
    SeedRandom(seed);
    machine->ExplodeRocket(0);
    EXPECT_EQ(machine->rocketBursts[0][0].x, 300 - 100);
    EXPECT_EQ(machine->rocketBursts[0][0].y, 200 - 100);
    EXPECT_EQ(machine->rocketBursts[0][0].delay, 0);
    EXPECT_EQ(machine->rocketBursts[0][1].x, 300 + 100 - 100);
    EXPECT_EQ(machine->rocketBursts[0][1].y, 200 - 100 - 100);
    EXPECT_GE(machine->rocketBursts[0][1].delay, 300);
    EXPECT_LT(machine->rocketBursts[0][1].delay, 306);
    EXPECT_EQ(machine->rocketBursts[0][2].active, 0);
    EXPECT_EQ(machine->whistlePending, 1);
}

// A burst is neither drawn nor heard before its delay; four pops due at once take voices 1, 2 and 3,
// and the fourth restarts voice 3; the sizzle follows the whistle once.
TEST_F(FireworksBonus, BurstsAndTheirVoices) {
    const std::string folder = "Sounds/SlotGames/Rovurozoz/";
    for (const char* name : PopFiles)
        root.WriteFile(folder + name, SoundFixtures::SteadyWav(2.0));
    for (const char* name : BoomFiles)
        root.WriteFile(folder + name, SoundFixtures::SteadyWav(2.0));
    root.WriteFile(folder + "Sizzle.wav", SoundFixtures::SteadyWav(0.5));
    auto machine = MakeMachine();
    machine->LoadSounds();
    for (auto& frame : machine->overheadExplosionFrames[0])
        frame = SolidPicture(50, 50, 255, 255, 255);

    // Four pops in a row from the generator: a mirror finds the seed.
    uint32_t seed = 0;
    std::vector<const char*> files;
    for (uint32_t candidate = 1; candidate < 100000 && seed == 0; ++candidate) {
        RandomGenerator mirror;
        mirror.Seed(candidate);
        files.clear();
        bool pops = true;
        for (int i = 0; i < 4 && pops; ++i) {
            pops = mirror.NextUInt32() % 100 < 80;
            files.push_back(PopFiles[mirror.NextUInt32() % 13]);
        }
        if (pops) seed = candidate;
    }
    ASSERT_NE(seed, 0u);

    const uint32_t start = timeGetTime();
    auto& bursts = machine->recipeBursts;
    for (int i = 0; i < 4; ++i) {
        bursts[i] = {};
        bursts[i].active = 1;
        bursts[i].x = 100 + 60 * i;
        bursts[i].y = 100;
        bursts[i].startTime = start;
        bursts[i].delay = 0;
        bursts[i].colour1 = bursts[i].colour2 = 0x00FF00;
    }
    // The fifth waits 500 ms.
    bursts[4] = bursts[0];
    bursts[4].x = 400;
    bursts[4].delay = 500;
    machine->whistlePending = 1; // a whistle started and already over
    const uint32_t background = platform.PixelAt(420, 120);

    Frame(1);
    SeedRandom(seed);
    machine->DrawBursts(std::span(bursts, 5));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bursts[i].soundPlayed, 1);
    EXPECT_EQ(bursts[4].soundPlayed, 0);
    EXPECT_EQ(platform.PixelAt(420, 120), background);
    EXPECT_NE(platform.PixelAt(120, 120), background);
    ASSERT_TRUE(machine->popVoices[0]->IsPlaying());
    ASSERT_TRUE(machine->popVoices[1]->IsPlaying());
    EXPECT_NE(machine->popVoices[0]->Path().find(files[0]), std::string::npos);
    EXPECT_NE(machine->popVoices[1]->Path().find(files[1]), std::string::npos);
    EXPECT_NE(machine->popVoices[2]->Path().find(files[3]), std::string::npos);
    EXPECT_TRUE(machine->popVoices[2]->IsPlaying());
    EXPECT_EQ(machine->whistlePending, 0);
    EXPECT_TRUE(machine->sizzleSample->IsPlaying());

    Frame(499);
    machine->DrawBursts(std::span(bursts, 5));
    EXPECT_EQ(bursts[4].soundPlayed, 0);
    Frame(1);
    machine->DrawBursts(std::span(bursts, 5));
    EXPECT_EQ(bursts[4].soundPlayed, 1);
    EXPECT_NE(platform.PixelAt(420, 120), background);

    // A finished burst is no longer drawn: 1742 ms for an overhead burst.
    Frame(1242);
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine->DrawBursts(std::span(bursts, 5));
    EXPECT_EQ(platform.PixelAt(120, 120), 0u);
    EXPECT_NE(platform.PixelAt(420, 120), 0u);
}

// The result card fades in at 1 step per 8 ms: opaque 2040 ms after the result state begins.
TEST_F(FireworksBonus, ResultFade) {
    auto machine = MakeMachine();
    machine->leverStepTime = timeGetTime();
    for (const auto& [ms, alpha] : {std::pair{0u, 0}, std::pair{8u, 1}, std::pair{1000u, 125},
                                    std::pair{2032u, 254}, std::pair{2040u, 255}, std::pair{9000u, 255}}) {
        Frame(ms - (timeGetTime() - machine->leverStepTime));
        EXPECT_EQ(machine->ResultAlpha(), alpha) << ms;
    }
}

// The flight speed eases in a straight line and keeps its slope past the easing time; every layer is
// the current speed times its own time.
TEST_F(FireworksBonus, FlightSpeedIsLinearWithoutClamp) {
    auto machine = MakeMachine();
    machine->StartFlight(600.0f, 400.0f, 3000);
    for (const auto& [ms, speed] :
         {std::pair{1500u, 500.0f}, std::pair{3000u, 400.0f}, std::pair{4500u, 300.0f}}) {
        Frame(ms - (timeGetTime() - machine->flightStart));
        machine->AdvanceFlight(true);
        EXPECT_FLOAT_EQ(machine->flightSpeed, speed) << ms;
        EXPECT_FLOAT_EQ(machine->starsScroll, speed * static_cast<float>(ms) / 1000.0f);
        EXPECT_FLOAT_EQ(machine->foregroundScroll.value, speed * static_cast<float>(ms) / 1000.0f);
        EXPECT_FLOAT_EQ(machine->hillScroll.value, speed * static_cast<float>(ms) / 1000.0f);
    }
    // The Recipe flight leaves the hill where it is.
    const float hill = machine->hillScroll.value;
    Frame(100);
    machine->AdvanceFlight(false);
    EXPECT_FLOAT_EQ(machine->hillScroll.value, hill);
}

} // namespace
