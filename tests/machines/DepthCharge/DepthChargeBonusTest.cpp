// "Ridid Odidir" depth-charge bonus: the deal, the picks and the charges, the mines and their chain
// reactions, the caught submarine and its boxes, the payment, and a scripted player through both
// forced features.
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/DepthCharge/DepthChargeFixture.h"

namespace {

using M = DepthChargeSlotGameClass;

// The first seed whose first draw satisfies `wanted`.
uint32_t SeedWhoseFirstDraw(const std::function<bool(uint32_t)>& wanted) {
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator generator;
        generator.Seed(seed);
        if (wanted(generator.NextUInt32())) return seed;
    }
}

class DepthChargeBonus : public DepthChargeTest {
  protected:
    // The bonus game started on `bonusSymbols` Bonus symbols at 9 lines x 1 (total bet 9).
    void StartBonus(TestDepthCharge& machine, int32_t bonusSymbols) {
        GiveBonusPictures(machine);
        machine.Ready(1000, 9, 1);
        int32_t window[ReelCount][RowCount] = {{1, 3, 5}, {2, 5, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 3}};
        for (int32_t reel = 0; reel < bonusSymbols; ++reel)
            window[reel][1] = M::Bonus;
        machine.SetWindow(window);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Clicks the centre of a battleship.
    static void PickShip(TestDepthCharge& machine, int32_t ship) {
        const Point centre = machine.ShipCentre(ship);
        EXPECT_TRUE(machine.HandleBonusGameClick(centre.x, centre.y));
    }
    // Runs the pick until its charge rises, then aims it: at `mine`, or past the mines.
    void AimCharge(TestDepthCharge& machine, int32_t mine, bool miss) {
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::ChargeRising; }, 5000));
        machine.chargeMisses = miss ? 1 : 0;
        machine.targetMine = mine;
    }
    // Keeps the submarine far from every explosion.
    static void ParkSub(TestDepthCharge& machine) {
        machine.subStopped = 1;
        machine.subX = -3000.0f;
    }
};

TEST_F(DepthChargeBonus, TheDealDependsOnTheBonusCount) {
    for (const auto& [bonusSymbols, picks] : {std::pair{3, 4}, std::pair{4, 6}, std::pair{5, 7}}) {
        SCOPED_TRACE(bonusSymbols);
        TestDepthCharge machine(nullptr, 0);
        StartBonus(machine, bonusSymbols);
        EXPECT_EQ(machine.spinState, M::BonusIntro);
        EXPECT_EQ(machine.picksLeft, picks);
        EXPECT_EQ(machine.chosenShip, -1);
        EXPECT_EQ(machine.bonusMultiplier, 1);
        std::multiset<int32_t> awards(std::begin(machine.shipAwards), std::end(machine.shipAwards));
        EXPECT_EQ(awards, (std::multiset<int32_t>{9, 9, 18, 18, 27}));
        for (const M::DepthChargeMine& mine : machine.mines) {
            EXPECT_EQ(mine.state, M::Afloat);
            const int32_t multiple = mine.value / 9;
            EXPECT_EQ(mine.value % 9, 0);
            EXPECT_TRUE((mine.size == 0 && (multiple == 4 || multiple == 5)) ||
                        (mine.size == 1 && (multiple == 2 || multiple == 3)) ||
                        (mine.size == 2 && multiple == 1));
        }
        for (const int32_t multiplier : machine.boxMultipliers) {
            EXPECT_GE(multiplier, 2);
            EXPECT_LE(multiplier, 5);
        }
        // The intro box goes on any click; a click on the sea picks nothing.
        EXPECT_TRUE(machine.HandleBonusGameClick(5, 590));
        EXPECT_EQ(machine.spinState, M::ChooseBattleship);
        EXPECT_FALSE(machine.HandleBonusGameClick(5, 590));
        EXPECT_EQ(machine.picksLeft, picks);
    }
}

// The awards are dealt again before every pick; a miss on the last pick ends the game at once with
// what the battleships paid.
TEST_F(DepthChargeBonus, AMissOnTheLastPickEndsAtOnce) {
    TestDepthCharge machine(nullptr, 0);
    StartBonus(machine, 3);
    machine.HandleBonusGameClick(0, 0);
    machine.picksLeft = 1;
    PickShip(machine, 2);
    EXPECT_EQ(machine.spinState, M::RevealShipAward);
    EXPECT_EQ(machine.picksLeft, 0);
    const int32_t award = machine.shipAwards[2];
    AimCharge(machine, 4, true);
    EXPECT_EQ(machine.bonusCredits, award);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::BonusAward; }, 10000));
    EXPECT_EQ(machine.leftoverPicksCredit, 0);
    EXPECT_EQ(machine.bonusTotal, award);
    EXPECT_EQ(machine.bonusMultiplier, 1);
    for (const M::DepthChargeMine& mine : machine.mines)
        EXPECT_EQ(mine.state, M::Afloat);
}

// The last mine afloat is hit while picks remain: once it is gone each pick left pays 1 x total bet.
TEST_F(DepthChargeBonus, WhenEveryMineIsGoneEachPickLeftPaysTheTotalBet) {
    TestDepthCharge machine(nullptr, 0);
    StartBonus(machine, 5);
    machine.HandleBonusGameClick(0, 0);
    for (M::DepthChargeMine& mine : machine.mines)
        mine.state = M::Gone;
    machine.mines[12].state = M::Afloat;
    ParkSub(machine);
    PickShip(machine, 0);
    const int32_t award = machine.shipAwards[0];
    AimCharge(machine, 12, false);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::MineExploding; }, 10000));
    EXPECT_EQ(machine.mines[12].state, M::Exploding);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::BonusAward; }, 10000));
    EXPECT_EQ(machine.mines[12].state, M::Gone);
    EXPECT_EQ(machine.bonusCredits, award + machine.mines[12].value);
    EXPECT_EQ(machine.picksLeft, 6);
    EXPECT_EQ(machine.leftoverPicksCredit, 6 * 9);
    EXPECT_EQ(machine.bonusMultiplier, 1);
    EXPECT_EQ(machine.bonusTotal, award + machine.mines[12].value + 54);
}

// A caught submarine sinks, the boxes open, each pick left pays 3 x total bet and everything is
// multiplied by the box; a click before 2250 ms of the shown multipliers does nothing, and the award
// box's click pays into the bonus pseudo-line and the statistics in cents.
TEST_F(DepthChargeBonus, ACaughtSubmarineMultipliesTheAward) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    StartBonus(machine, 4);
    machine.bonusGameRunning = 1;
    machine.denomination = 25;
    machine.HandleBonusGameClick(0, 0);
    machine.bonusCredits = 40;
    machine.picksLeft = 2;
    machine.boxMultipliers[0] = 2;
    machine.boxMultipliers[1] = 5;
    machine.boxMultipliers[2] = 3;
    // What the hit in state 15 does when the submarine is caught.
    machine.spinState = M::MineExploding;
    machine.leverStepTime = timeGetTime();
    machine.PlaceSubExplosions();
    machine.subHit = 1;
    machine.subExploding = 1;
    machine.subStopped = 0;
    machine.subSinkStep = 0;
    machine.subSinkTime = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::SubSinking; }, 5000));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::ChooseBox; }, 10000));
    EXPECT_TRUE(machine.subSinkSample->IsPlaying());
    EXPECT_EQ(machine.subSinkStep, 11);
    EXPECT_EQ(machine.subStopped, 1);
    EXPECT_EQ(machine.subExploding, 0);

    EXPECT_FALSE(machine.HandleBonusGameClick(100, 100));
    EXPECT_EQ(PendingWinOwed(machine), 40);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 200));
    EXPECT_EQ(machine.chosenBox, 1);
    // The multiplier on show already applies to what leaving would pay.
    EXPECT_EQ(PendingWinOwed(machine), (40 + 54) * 5);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::ShowMultipliers; }, 3000));
    EXPECT_EQ(machine.bonusMultiplier, 5);
    EXPECT_EQ(machine.leftoverPicksCredit, 2 * 9 * 3);
    EXPECT_EQ(machine.bonusTotal, (40 + 54) * 5);
    Frame(2249);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, M::ShowMultipliers);
    Frame(1);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, M::BonusAward);

    machine.spinWin = 7;
    machine.lastWin = 7;
    const SlotStatisticsBlock before = machine.CurrentSessionBlock();
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.lineWins[10], 470);
    EXPECT_EQ(machine.spinWin, 477);
    EXPECT_EQ(machine.lastWin, 477);
    EXPECT_EQ(PendingWinOwed(machine), 477) << "the award is owed once, from the spin's win";
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_FALSE(machine.bonusMusic->IsPlaying());
    EXPECT_FALSE(machine.underwaterLoop->IsPlaying());
    const SlotStatisticsBlock& after = machine.CurrentSessionBlock();
    EXPECT_EQ(after.words[StatisticsWord::FeatureGroupA], before.words[StatisticsWord::FeatureGroupA] + 1);
    EXPECT_EQ(after.words[StatisticsWord::FeatureGroupA + 2], 470u * 25u);
    machine.UnloadSounds();
}

// Only a mine hit directly by a charge can catch the submarine, on a draw of 15 or less, when its
// explosion touches the submarine; a chain explosion never does.
TEST_F(DepthChargeBonus, OnlyADirectHitOnTheSixteenPerCentDrawCatchesTheSubmarine) {
    struct Case {
        const char* name;
        uint32_t draw; // modulo 100
        float subX;
        bool caught;
    };
    for (const Case& c :
         {Case{"draw 15, touching", 15, 0.0f, true}, Case{"draw 0, touching", 0, 0.0f, true},
          Case{"draw 16, touching", 16, 0.0f, false}, Case{"draw 15, too far", 15, 150.0f, false}}) {
        SCOPED_TRACE(c.name);
        TestDepthCharge machine(nullptr, 0);
        StartBonus(machine, 3);
        machine.mines[7].size = 2;
        machine.subX = c.subX;
        machine.subY = 262.0f;
        machine.subStopped = 1;
        machine.spinState = M::ChargeSinking;
        machine.chargeMisses = 0;
        machine.targetMine = 7;
        machine.charge.y = machine.charge.endY = 298.0f;
        machine.splashTime = timeGetTime();
        SeedRandom(SeedWhoseFirstDraw([&](uint32_t draw) { return draw % 100 == c.draw; }));
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::MineExploding);
        EXPECT_EQ(machine.mines[7].state, M::Exploding);
        EXPECT_EQ(machine.subHit, c.caught ? 1 : 0);
        EXPECT_EQ(machine.subExploding, c.caught ? 1 : 0);
    }

    // Mine 0's chain sets off mine 7 beside the submarine: the submarine sails on.
    TestDepthCharge machine(nullptr, 0);
    StartBonus(machine, 3);
    machine.mines[7].size = 0;
    machine.subX = 0.0f;
    machine.subStopped = 1;
    machine.spinState = M::MineExploding;
    SeedRandom(SeedWhoseFirstDraw([](uint32_t draw) { return draw % 100 < 15; }));
    machine.ChainReaction(0);
    EXPECT_EQ(machine.mines[7].state, M::Exploding);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.mines[7].state == M::Gone; }, 10000));
    EXPECT_EQ(machine.subHit, 0);
}

// Three sounds for four multipliers: the x 5 box plays the x 4 box's sound.
TEST_F(DepthChargeBonus, EveryBoxPlaysOneOfTheThreeMultiplierSounds) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    for (const auto& [multiplier, sound] :
         {std::pair{2, 0}, std::pair{3, 1}, std::pair{4, 2}, std::pair{5, 2}}) {
        SCOPED_TRACE(multiplier);
        for (Owned<ZandorSample>& sample : machine.multiplierSamples)
            sample->Stop();
        machine.spinState = M::ChooseBox;
        machine.boxMultipliers[2] = multiplier;
        EXPECT_TRUE(machine.HandleBonusGameClick(500, 200));
        EXPECT_EQ(machine.spinState, M::RevealMultiplier);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(machine.multiplierSamples[i]->IsPlaying(), i == sound) << i;
    }
    machine.UnloadSounds();
}

// The reach of a chain: 2 for a draw below 15, 1 below 40, else 0, each bound tried from both sides. A
// mine already exploding or showing its value costs nothing and is not set off again; a gone one uses up
// a step.
TEST_F(DepthChargeBonus, ChainReactions) {
    struct Case {
        const char* name;
        uint32_t draw;         // the reach draw, modulo 100
        int32_t first, second; // states of mine 0's neighbours, mines 1 and 7
        int32_t firstAfter, secondAfter;
    };
    const Case cases[] = {
        {"reach 2 from 0", 0, M::Afloat, M::Afloat, M::Exploding, M::Exploding},
        {"reach 2 up to 14", 14, M::Afloat, M::Afloat, M::Exploding, M::Exploding},
        {"reach 1 from 15", 15, M::Afloat, M::Afloat, M::Exploding, M::Afloat},
        {"reach 1 up to 39", 39, M::Afloat, M::Afloat, M::Exploding, M::Afloat},
        {"reach 0 from 40", 40, M::Afloat, M::Afloat, M::Afloat, M::Afloat},
        {"reach 0 up to 99", 99, M::Afloat, M::Afloat, M::Afloat, M::Afloat},
        {"a gone neighbour uses up reach 1", 39, M::Gone, M::Afloat, M::Gone, M::Afloat},
        {"reach 2 past a gone neighbour", 14, M::Gone, M::Afloat, M::Gone, M::Exploding},
        {"an exploding neighbour costs nothing", 15, M::Exploding, M::Afloat, M::Exploding, M::Exploding},
        {"a neighbour showing its value costs nothing", 39, M::ShowingValue, M::Afloat, M::ShowingValue,
         M::Exploding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDepthCharge machine(nullptr, 0);
        StartBonus(machine, 3);
        machine.mines[1].state = c.first;
        machine.mines[1].explosionFrame = 5;
        machine.mines[7].state = c.second;
        SeedRandom(SeedWhoseFirstDraw([&](uint32_t draw) { return draw % 100 == c.draw; }));
        machine.ChainReaction(0);
        EXPECT_EQ(machine.mines[1].state, c.firstAfter);
        EXPECT_EQ(machine.mines[7].state, c.secondAfter);
        // An exploding neighbour goes on where it was.
        if (c.first == M::Exploding) {
            EXPECT_EQ(machine.mines[1].explosionFrame, 5);
        }
        EXPECT_EQ(machine.mines[2].state, M::Afloat);
    }
}

// The explosion's rectangle, from the picture's size with its top trimmed off, against the submarine's
// test rectangle; touching edges count.
TEST_F(DepthChargeBonus, ExplosionsCatchTheSubmarineByPictureSizes) {
    TestDepthCharge machine(nullptr, 0);
    StartBonus(machine, 3);
    // Mine 7 is small at (12, 308): its explosion spans x -26 to 94 and y 279 to 374 once trimmed.
    machine.mines[7].size = 2;
    machine.subY = 262.0f;
    struct Case {
        float subX, subY;
        bool caught;
    };
    for (const Case& c : {Case{150, 262, false}, Case{0, 262, true}, Case{68, 262, true},
                          Case{69, 262, false}, Case{0, 374 - 21, true}, Case{0, 375 - 21, false},
                          Case{0, 279 - 141, true}, Case{0, 278 - 141, false}}) {
        SCOPED_TRACE(std::to_string(c.subX) + ", " + std::to_string(c.subY));
        machine.subX = c.subX;
        machine.subY = c.subY;
        EXPECT_EQ(machine.ExplosionHitsSub(7), c.caught);
    }
    // A large mine's explosion reaches further.
    machine.mines[7].size = 0;
    machine.subX = 120.0f;
    machine.subY = 262.0f;
    EXPECT_TRUE(machine.ExplosionHitsSub(7));
}

TEST_F(DepthChargeBonus, SubmarineExplosionsArePlacedAlongTheHull) {
    TestDepthCharge machine(nullptr, 0);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        machine.PlaceSubExplosions();
        for (int32_t k = 0; k < 3; ++k) {
            const M::SubExplosion& explosion = machine.subExplosions[k];
            EXPECT_GE(explosion.x, 26 + 146 * k);
            EXPECT_LE(explosion.x, 26 + 146 * k + 146);
            EXPECT_GE(explosion.y, 21);
            EXPECT_LE(explosion.y, 141);
            EXPECT_LE(explosion.frame, 0);
            EXPECT_EQ(explosion.frame % 2, 0);
            EXPECT_GE(explosion.size, 0);
            EXPECT_LE(explosion.size, 2);
        }
        EXPECT_EQ(machine.subExplosions[0].y, 21);
    }
}

// The scripted player: forced bonus games and sonars one after the other, picking random battleships
// and boxes; every feature ends, and each spin's win is what its lines and bonus paid.
TEST_F(DepthChargeBonus, ScriptedPlayerThroughBothForcedFeatures) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    GiveBonusPictures(machine);
    machine.Ready(1000, 9, 1);
    machine.forcedOutcome = 0;
    std::minstd_rand player(34);
    int32_t bonusGames = 0;
    int32_t sonars = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        SeedRandom(100 + round);
        const int32_t meterBefore = machine.creditMeter;
        machine.forceFeature = 1;
        machine.Spin();
        ASSERT_EQ(machine.spinState, SpinState::LeverPull);
        bool sawBonus = false;
        bool sawSonar = false;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                const int32_t state = machine.spinState;
                sawSonar |= state == M::Sonar;
                sawBonus |= state == M::BonusIntro;
                if (state == M::ChooseBattleship && player() % 8 == 0) PickShip(machine, player() % 5);
                if (state == M::ChooseBox && player() % 8 == 0) {
                    const HitRect& box = DepthCharge::BoxRects[player() % 3];
                    machine.HandleBonusGameClick(box.x + 10, box.y + 10);
                }
                if ((state == M::BonusIntro || state == M::ShowMultipliers || state == M::BonusAward) &&
                    player() % 8 == 0)
                    machine.HandleBonusGameClick(400, 300);
                return machine.spinState == SpinState::ShowWins;
            },
            600000))
            << machine.spinState << " picks " << machine.picksLeft << " busy " << machine.minesBusy
            << " remaining " << machine.minesRemaining << " charge " << machine.charge.y << " to "
            << machine.charge.endY;
        bonusGames += sawBonus;
        sonars += sawSonar;
        int32_t paid = 0;
        for (int32_t line = 0; line <= 10; ++line)
            paid += machine.lineWins[line];
        EXPECT_EQ(machine.spinWin, paid);
        EXPECT_EQ(machine.lastWin, paid);
        if (sawBonus) {
            EXPECT_EQ(machine.lineWins[10], machine.bonusTotal);
            EXPECT_GE(machine.bonusTotal, machine.bonusCredits);
        }
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.bonusTriggered, 0);
        // Collect and clear.
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                machine.CollectWin(false);
                return machine.spinState == SpinState::Idle;
            },
            120000));
        EXPECT_EQ(machine.creditMeter, meterBefore - 9 + paid);
    }
    EXPECT_EQ(bonusGames, 4);
    EXPECT_EQ(sonars, 4);
    machine.UnloadSounds();
}

} // namespace
