// The snowball war of "Vavuziri Devo" on the manual clock and a scripted generator: the start's draws,
// the ammo count-up, the throws and what they are worth, the end of the fight, the multiplier deal,
// the clicks each state takes, and the award paid on the triggering line with its statistics.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/SnowballWars/SnowballWarsFixture.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/TestMovieFile.h"

namespace {

using M = SnowballWarsSlotGameClass;
using namespace SnowballWars;
using Thrower = SnowballWars::SnowballThrower;

// Each test gets one machine with sounds loaded and a bet of 20 lines at 2 credits. The bonus
// sounds are written as 3-second files, so a sample started by a step is still playing when it is
// checked right after.
class SnowballWarsWar : public SnowballWarsTest {
  protected:
    void SetUp() override {
        SnowballWarsTest::SetUp();
        for (const char* name :
             {"Bonus/SWMouseOver.mp3", "Bonus/SWPickemCredits1.mp3", "Bonus/SWPickemCredits5.mp3",
              "Bonus/SWSnowballsAppear.mp3", "Bonus/SWMult2.mp3"})
            WriteMachineSoundFile(name, 3.0);
        machine.LoadSounds();
        machine.SetBet(20, 2);
    }
    void TearDown() override {
        machine.UnloadSounds();
        SnowballWarsTest::TearDown();
    }

    // The war as the engine starts it after a run of `run` Bonus symbols along line 3.
    void Start(int32_t run = 3) {
        // Wins are cleared first because some tests call Start again on the same machine.
        machine.ClearWins();
        machine.lineSymbol[2] = M::Bonus;
        machine.lineRunLength[2] = run;
        machine.featureTriggerCount = run;
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Frames of at most 16 ms over the time given.
    void Step(uint32_t ms) {
        // The time is split into 16 ms frames with a shorter last one, e.g. 40 ms gives 16, 16 and
        // 8. Each frame advances the clock, then runs one bonus update.
        while (ms > 0) {
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    void StepUntil(const std::function<bool()>& done, uint32_t limitMs = 120000) {
        // Polls before each 16 ms step and gives up after limitMs, two minutes of clock by
        // default. The assertion then fails instead of the loop running forever.
        for (uint32_t waited = 0; !done() && waited < limitMs; waited += 16)
            Step(16);
        ASSERT_TRUE(done());
    }
    static Point Centre(const HitRect& area) { return {area.x + area.width / 2, area.y + area.height / 2}; }
    void Click(Point point) { machine.HandleBonusGameClick(point.x, point.y); }
    // Knocks down the first `down` opponents for good.
    void KnockDownOpponents(int32_t down) {
        for (int32_t i = 0; i < down; ++i)
            machine.opponentThrowers[i].state = Thrower::Down;
    }
    // The fight over: no ammo on either side, the last throws long ago.
    void EndFight() {
        // Zero ammo on both sides and throw times three seconds back let the next update decide
        // the war, unless a test changes one of them afterwards.
        machine.spinState = M::Fight;
        machine.playerAmmo = 0;
        machine.opponentAmmo = 0;
        machine.playerThrowTime = machine.opponentThrowTime = timeGetTime() - 3000;
    }

    TestSnowballWars machine{nullptr, 0};
};

TEST_F(SnowballWarsWar, StartDrawsTheColoursThenTheStartValues) {
    // The machine and the twin start from the same seed, so the twin replays the start's draws in
    // order.
    SeedRandom(41);
    RandomGenerator twin;
    twin.Seed(41);
    Start();
    EXPECT_EQ(machine.spinState, M::PickStart);
    for (int32_t i = 0; i < Children; ++i)
        EXPECT_EQ(machine.playerThrowers[i].colour, static_cast<int32_t>(twin.NextUInt32() % 5)) << i;
    for (int32_t i = 0; i < Children; ++i)
        EXPECT_EQ(machine.opponentThrowers[i].colour, static_cast<int32_t>(twin.NextUInt32() % 5)) << i;
    for (int32_t i = 0; i < StartSnowballs; ++i) {
        // Each start value is 20 + 5 × (draw % 17), so it runs from 20 to 100 in steps of 5; e.g.
        // a draw of 50 gives 50 % 17 = 16, and 20 + 80 = 100.
        const int32_t value = static_cast<int32_t>(twin.NextUInt32() % 17) * 5 + 20;
        EXPECT_EQ(machine.startValues[i], value) << i;
    }
    // The opponents always start with 60 ammo; the player has none until a start snowball is
    // picked and counted up.
    EXPECT_EQ(machine.opponentAmmo, 60);
    EXPECT_EQ(machine.playerAmmo, 0);
    EXPECT_EQ(machine.chosenStart, -1);
    EXPECT_EQ(machine.chosenMultiplier, -1);
    for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
        EXPECT_EQ(machine.multiplierAvailable[k], 0);
        EXPECT_EQ(machine.multipliers[k], 1);
    }
    for (int32_t i = 0; i < Children; ++i) {
        EXPECT_EQ(machine.playerThrowers[i].position.x, static_cast<float>(PlayerHomes[i].x));
        EXPECT_EQ(machine.opponentThrowers[i].position.x, static_cast<float>(OpponentHomeX[i]));
    }
}

TEST_F(SnowballWarsWar, PickCountsTheAmmoUpAndAClickStartsTheFight) {
    SeedRandom(5);
    Start();
    // The values are set by hand so that picking snowball 1 is known to give 100 ammo.
    machine.startValues[1] = 100;
    machine.startValues[3] = 20;
    // Clicks before and beside the snowballs do nothing.
    Click({10, 10});
    EXPECT_EQ(machine.spinState, M::PickStart);
    Click(Centre(StartSnowballAreas[1]));
    EXPECT_EQ(machine.spinState, M::StartPicked);
    EXPECT_EQ(machine.chosenStart, 1);
    EXPECT_TRUE(machine.pickCreditSamples[4]->IsPlaying()); // above 80
    StepUntil([&] { return machine.spinState == M::AmmoCountUp; });
    EXPECT_TRUE(machine.snowballsAppearSample->IsPlaying());
    StepUntil([&] { return machine.spinState == M::ReadyForWar; });
    EXPECT_EQ(machine.playerAmmo, 100); // both rows of the meter
    EXPECT_FALSE(machine.snowballsAppearSample->IsPlaying());
    // In ReadyForWar any click starts the fight, wherever it lands.
    Click({5, 5});
    EXPECT_EQ(machine.spinState, M::Fight);
}

TEST_F(SnowballWarsWar, ClicksOutsideThePickStatesDoNothing) {
    Start();
    machine.chosenStart = 2;
    machine.chosenMultiplier = -1;
    KnockDownOpponents(2);
    // The multipliers are dealt with two opponents down, so the multiplier areas exist. In each
    // state below, clicks on a start snowball, a multiplier snowball and the centre must change
    // neither the state nor the choices.
    machine.DealMultiplierSnowballs();
    for (int32_t state : {M::StartPicked, M::StartValues, M::AmmoCountUp, M::Fight, M::WarWon,
                          M::MultiplierPicked, M::MultiplierValues}) {
        machine.spinState = state;
        for (const Point point :
             {Centre(StartSnowballAreas[0]), Centre(machine.multiplierAreas[3]), Point{400, 300}})
            Click(point);
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.chosenStart, 2);
        EXPECT_EQ(machine.chosenMultiplier, -1);
        EXPECT_EQ(machine.bonusTriggered, 1);
    }
}

// With s opponents standing, 8 − s consecutive slots are available, from slot 2 for four standing
// down to slot 0 for none. Their values are dealt in table order, then shuffled; unavailable slots
// keep a multiplier of 1.
TEST_F(SnowballWarsWar, MultipliersAreDealtByOpponentsStanding) {
    struct Deal {
        int32_t standing;
        std::vector<int32_t> available; // from 0
        std::vector<int32_t> dealt;
    };
    const Deal deals[] = {
        {4, {2, 3, 4, 5}, {2, 2, 3, 4}},
        {3, {1, 2, 3, 4, 5}, {4, 2, 2, 3, 4}},
        {2, {1, 2, 3, 4, 5, 6}, {4, 2, 2, 3, 4, 5}},
        {1, {0, 1, 2, 3, 4, 5, 6}, {5, 4, 2, 2, 3, 4, 5}},
        {0, {0, 1, 2, 3, 4, 5, 6, 7}, {5, 4, 2, 2, 3, 4, 5, 6}},
    };
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.standing);
        Start();
        KnockDownOpponents(Children - d.standing);
        SeedRandom(77);
        RandomGenerator twin;
        twin.Seed(77);
        machine.DealMultiplierSnowballs();
        // The same 100 swaps on the table's order.
        std::array<int32_t, MultiplierSnowballs> expected{1, 1, 1, 1, 1, 1, 1, 1};
        for (size_t j = 0; j < d.available.size(); ++j)
            expected[static_cast<size_t>(d.available[j])] = d.dealt[j];
        const uint32_t count = static_cast<uint32_t>(d.available.size());
        // For 4 or 8 slots a position is the draw masked with count − 1, otherwise the draw modulo
        // count, plus the first slot. E.g. with 4 slots from slot 2, a draw of 13 gives 13 & 3 =
        // 1, so slot 3; with 5 slots from slot 1, 13 % 5 = 3 gives slot 4.
        const bool masked = count == 4 || count == 8;
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t a = twin.NextUInt32(), b = twin.NextUInt32();
            const int32_t first = d.available.front();
            const auto position = [&](uint32_t draw) {
                return static_cast<size_t>(static_cast<int32_t>(masked ? draw & (count - 1) : draw % count) +
                                           first);
            };
            std::swap(expected[position(a)], expected[position(b)]);
        }
        for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
            const bool available = std::find(d.available.begin(), d.available.end(), k) != d.available.end();
            EXPECT_EQ(machine.multiplierAvailable[k], available ? 1 : 0) << k;
            EXPECT_EQ(machine.multipliers[k], expected[static_cast<size_t>(k)]) << k;
        }
    }
}

TEST_F(SnowballWarsWar, ThrowsAreWorthTheirBandTimesTheRun) {
    Start(5);
    const int32_t bet = machine.betPerLine;
    std::set<int32_t> kinds;
    // Seeds are tried until all seven kinds, 0 to 6, have appeared. flagA is cleared each time so
    // an earlier hit leaves every opponent free to be targeted.
    for (uint32_t seed = 1; seed < 4000 && kinds.size() < 7; ++seed) {
        SeedRandom(seed);
        for (Thrower& t : machine.opponentThrowers)
            t.flagA = 0;
        machine.ClearPlayerSnowballs();
        machine.ThrowPlayerSnowball(2);
        ASSERT_EQ(machine.playerSnowballs.size(), 1u);
        const ThrownSnowball& s = machine.playerSnowballs[0];
        kinds.insert(s.kind);
        const float lx = s.landing.x, ly = s.landing.y;
        switch (s.kind) {
        case 0:
        case 1:
            EXPECT_EQ(s.value, 0);
            EXPECT_GE(ly, 7.0f);
            EXPECT_LE(ly, 44.0f);
            break;
        case 2:
        case 3:
            EXPECT_EQ(s.value, 3 * bet);
            EXPECT_GE(ly, 199.0f);
            break;
        case 4:
        case 5:
            EXPECT_EQ(s.value, 9 * bet);
            EXPECT_GE(ly, 112.0f);
            EXPECT_LE(ly, 189.0f);
            break;
        default:
            // A hit: 20 to 100 x the bet, tripled by the run of five, on the opponent it targets.
            EXPECT_GE(s.value, 60 * bet);
            EXPECT_LE(s.value, 300 * bet);
            // The value is a multiple of 3 × bet because the run of five triples the drawn
            // multiple.
            EXPECT_EQ(s.value % (3 * bet), 0);
            ASSERT_GE(s.target, 0);
            EXPECT_EQ(machine.opponentThrowers[s.target].flagA, 1);
            EXPECT_FALSE(machine.IsOpponentThrowerStanding(s.target));
            // A hit lands 43 to the right of its target's position; every throw starts 155 to the
            // right of its thrower.
            EXPECT_EQ(lx, machine.opponentThrowers[s.target].position.x + 43.0f);
            break;
        }
        EXPECT_EQ(s.state, ThrownSnowball::Flying);
        EXPECT_EQ(s.position.x, machine.playerThrowers[2].position.x + 155.0f);
    }
    EXPECT_EQ(kinds.size(), 7u);
}

// Where a throw that hits no child lands, by side and kind: the third draw of the throw (after those of
// its kind) gives x from its base below its range, the fourth y.
TEST_F(SnowballWarsWar, ThrowsLandInTheAreaOfTheirKind) {
    // A landing coordinate is its base plus the draw modulo its range; e.g. a player kind 4 throw
    // with an x draw of 400 lands at 400 % 367 + 111 = 144.
    struct Area {
        bool player;
        int32_t kind;
        uint32_t xRange;
        int32_t xBase;
        uint32_t yRange;
        int32_t yBase;
    };
    const Area areas[] = {
        {true, 0, 200, 66, 38, 7},     {true, 1, 200, 535, 38, 7},    {true, 2, 481, 6, 162, 229},
        {true, 3, 301, 491, 192, 199}, {true, 4, 367, 111, 78, 112},  {true, 5, 197, 480, 39, 112},
        {false, 0, 362, 0, 51, 550},   {false, 1, 366, 435, 51, 550}, {false, 2, 362, 0, 51, 800},
        {false, 3, 366, 435, 51, 800}, {false, 4, 362, 0, 51, 550},   {false, 5, 366, 435, 51, 550},
    };
    Start();
    for (const Area& area : areas) {
        SCOPED_TRACE(::testing::Message() << (area.player ? "player" : "opponent") << " kind " << area.kind);
        // The first draw out of 100 picks the band (2 to 31 kinds 0 and 1, 32 to 66 kinds 4 and 5, 67 on
        // kinds 2 and 3; below 2 would be a hit), the second's lowest bit the kind within it.
        const uint32_t low = area.kind <= 1 ? 2 : area.kind >= 4 ? 32 : 67;
        const uint32_t high = area.kind <= 1 ? 31 : area.kind >= 4 ? 66 : 99;
        uint32_t seed = 1;
        uint32_t x = 0, y = 0;
        // Seeds are searched on a mirror generator until the band draw and the kind bit select
        // this kind. The x and y draws are read from the same seed, and the machine is then seeded
        // alike, so its throw makes the same four draws.
        for (;; ++seed) {
            RandomGenerator mirror;
            mirror.Seed(seed);
            const uint32_t band = mirror.NextUInt32() % 100;
            const uint32_t bit = mirror.NextUInt32() & 1;
            if (band < low || band > high || bit != static_cast<uint32_t>(area.kind & 1)) continue;
            x = mirror.NextUInt32() % area.xRange;
            y = mirror.NextUInt32() % area.yRange;
            break;
        }
        machine.ClearPlayerSnowballs();
        machine.ClearOpponentSnowballs();
        SeedRandom(seed);
        if (area.player)
            machine.ThrowPlayerSnowball(1);
        else
            machine.ThrowOpponentSnowball(1);
        const auto& thrown = area.player ? machine.playerSnowballs : machine.opponentSnowballs;
        ASSERT_EQ(thrown.size(), 1u);
        EXPECT_EQ(thrown[0].kind, area.kind);
        EXPECT_EQ(thrown[0].landing.x, static_cast<float>(static_cast<int32_t>(x) + area.xBase));
        EXPECT_EQ(thrown[0].landing.y, static_cast<float>(static_cast<int32_t>(y) + area.yBase));
    }
}

// A hit is worth 20 to 100 x the bet per line by its value draw (the one after the draw of its kind),
// times 1, 2 or 3 for a run of three, four or five.
TEST_F(SnowballWarsWar, AHitIsWorthItsDrawnValueTimesTheRun) {
    struct Run {
        int32_t length;
        int32_t factor;
    };
    // The hit value's factor is the run length minus two.
    for (const Run& run : {Run{3, 1}, Run{4, 2}, Run{5, 3}}) {
        SCOPED_TRACE(run.length);
        Start(run.length);
        const int32_t bet = machine.betPerLine;
        std::set<int32_t> values;
        // Only seeds whose first draw % 100 is below 2 are hits. The value multiple is 20 + draw %
        // 81, e.g. a draw of 111 gives 111 % 81 = 30 and a multiple of 50. The loop collects 40
        // distinct multiples out of the 81 possible.
        for (uint32_t seed = 1; seed < 20000 && values.size() < 40; ++seed) {
            // flagA is cleared so that every opponent can be targeted again.
            for (Thrower& t : machine.opponentThrowers)
                t.flagA = 0;
            machine.ClearPlayerSnowballs();
            SeedRandom(seed);
            RandomGenerator mirror;
            mirror.Seed(seed);
            if (mirror.NextUInt32() % 100 >= 2) continue; // no hit on this seed
            const int32_t multiple = static_cast<int32_t>(mirror.NextUInt32() % 81) + 20;
            machine.ThrowPlayerSnowball(0);
            ASSERT_EQ(machine.playerSnowballs.size(), 1u);
            ASSERT_EQ(machine.playerSnowballs[0].kind, 6) << seed;
            EXPECT_EQ(machine.playerSnowballs[0].value, multiple * bet * run.factor) << seed;
            values.insert(multiple);
        }
        EXPECT_EQ(values.size(), 40u);
        EXPECT_GE(*values.begin(), 20);
        EXPECT_LE(*values.rbegin(), 100);
    }
}

TEST_F(SnowballWarsWar, NoHitWithoutAStandingTargetAndNoTargetTwice) {
    Start();
    // One opponent standing: at most one hit can be on its way to it.
    KnockDownOpponents(4);
    // With one opponent standing, a single hit among 599 throws shows that the targeted opponent
    // is no longer counted as standing, so no later throw can pick it.
    int32_t hits = 0;
    for (uint32_t seed = 1; seed < 600; ++seed) {
        SeedRandom(seed);
        machine.ThrowPlayerSnowball(0);
        hits += machine.playerSnowballs.back().kind == 6 ? 1 : 0;
    }
    EXPECT_EQ(hits, 1);
    // The target already counts as down while the hit is still in the air.
    EXPECT_EQ(machine.CountStandingOpponentThrowers(), 0);
    // None standing on the player's side: the opponents never hit.
    for (Thrower& t : machine.playerThrowers)
        t.state = Thrower::Down;
    for (uint32_t seed = 1; seed < 600; ++seed) {
        SeedRandom(seed);
        machine.ThrowOpponentSnowball(1);
        EXPECT_NE(machine.opponentSnowballs.back().kind, 6);
    }
}

TEST_F(SnowballWarsWar, AHitLandsBlinksAndAddsItsValueAtTheCounter) {
    Start(4);
    // The predicate matches the hit band, so this throw is a kind 6 hit, as the next assertion
    // requires.
    SeedSoNextDrawsAre({[](uint32_t a) { return a % 100 < 2; }});
    machine.ThrowPlayerSnowball(1);
    ASSERT_EQ(machine.playerSnowballs.back().kind, 6);
    const int32_t target = machine.playerSnowballs.back().target;
    const int32_t value = machine.playerSnowballs.back().value;
    // Once the snowball has landed and blinked, its value is in warAward and its target lies at
    // the knocked-back height.
    StepUntil([&] { return machine.CountPlayerSnowballsBusy() == 0; });
    EXPECT_EQ(machine.warAward, value);
    EXPECT_EQ(machine.opponentThrowers[target].state, Thrower::Down);
    EXPECT_EQ(machine.opponentThrowers[target].position.y, static_cast<float>(OpponentKnockedBackY));
}

// No graphics are loaded, so there is no throw movie. The ammo still drains to zero, but no
// snowball appears and every thrower is Idle again.
TEST_F(SnowballWarsWar, AThrowWithoutItsMovieSpendsTheAmmoAndThrowsNothing) {
    Start();
    machine.spinState = M::Fight;
    machine.playerAmmo = 1;
    machine.opponentAmmo = 0;
    StepUntil([&] { return machine.playerAmmo == 0; });
    Step(3000);
    EXPECT_TRUE(machine.playerSnowballs.empty());
    for (const Thrower& t : machine.playerThrowers)
        EXPECT_EQ(t.state, Thrower::Idle);
}

// A throw lets its snowball go once its movie reaches frame 8; a shorter movie spends the ammo alone.
TEST_F(SnowballWarsWar, AThrowReleasesItsSnowballAtFrameEight) {
    // Frame 8, counted from zero, needs at least 9 movie frames, so the 12-frame movie releases a
    // snowball and the 6-frame movie does not.
    for (const int frames : {12, 6}) {
        SCOPED_TRACE(frames);
        const std::string folder = "Gfx/SlotGames/SnowballWars/BonusRoundBikMovies";
        root.MakeFolder(folder);
        TestAviClip clip;
        clip.frames = frames;
        clip.framesPerSecond = 15;
        for (const char* colour : HatColours)
            ASSERT_TRUE(WriteTestAvi(root.Root() + "/" + folder + "/" + colour + "Throw.bik", clip));
        TestSnowballWars fresh(nullptr, 0);
        fresh.loadProgress = 80;
        fresh.LoadGraphics();
        fresh.SetBet(20, 1);
        fresh.featureTriggerCount = 3;
        fresh.StartBonusGame();
        fresh.spinState = M::Fight;
        fresh.playerAmmo = 1;
        fresh.opponentAmmo = 0;
        // 400 frames of 16 ms give 6.4 seconds of clock, well past a 12-frame movie at 15 frames
        // per second.
        for (int frame = 0; frame < 400; ++frame) {
            Frame(16);
            fresh.UpdateBonusGame();
        }
        EXPECT_EQ(fresh.playerAmmo, 0);
        EXPECT_EQ(fresh.playerSnowballs.size(), frames >= 9 ? 1u : 0u);
        // The graphics are freed on each pass because each pass loads its own machine.
        fresh.FreeBonusGraphics();
    }
}

// The fight must go on while the player has ammo and a standing thrower, while the last throw is
// recent, and while any snowball is still busy. It ends only after the list empties. Three
// opponents are down and four players stand, so the war is won.
TEST_F(SnowballWarsWar, TheFightEndsOnlyWhenBothSidesAreOutAndNothingFlies) {
    Start();
    KnockDownOpponents(3);
    EndFight();
    machine.playerAmmo = 1;
    machine.spinState = M::Fight;
    machine.playerThrowers[0].state = Thrower::Down; // others still stand and may throw
    machine.playerThrowTime = timeGetTime();
    Step(16);
    EXPECT_EQ(machine.spinState, M::Fight);
    // Out of ammo, but the last throw was just now.
    machine.playerAmmo = 0;
    Step(1000);
    EXPECT_EQ(machine.spinState, M::Fight);
    // Out of time too, but a snowball still flies.
    machine.playerThrowTime = machine.opponentThrowTime = timeGetTime() - 3000;
    ThrownSnowball flying;
    flying.state = ThrownSnowball::Blinking;
    flying.blinkTime = timeGetTime();
    machine.playerSnowballs.push_back(flying);
    Step(16);
    EXPECT_EQ(machine.spinState, M::Fight);
    machine.playerSnowballs.clear();
    Step(16);
    EXPECT_EQ(machine.spinState, M::WarWon);
}

TEST_F(SnowballWarsWar, AWarWithNoneKnockedOutIsLostAndPaysTheAwardUnmultiplied) {
    Start();
    EndFight();
    machine.warAward = 36;
    Step(16);
    ASSERT_EQ(machine.spinState, M::WarLost);
    EXPECT_EQ(machine.finalAward, 36);
    // Pays on the first click, also while the window still fades in.
    Click({1, 1});
    EXPECT_EQ(machine.lineWins[2], 36);
    EXPECT_EQ(machine.spinWin, 36);
    EXPECT_EQ(machine.lastWin, 36);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              36 * machine.denomination);
}

// Four opponents standing against three players loses, even with one opponent knocked down.
TEST_F(SnowballWarsWar, FewerPlayersStandingThanOpponentsLoses) {
    Start();
    KnockDownOpponents(1); // four opponents stand
    for (int32_t i = 0; i < 2; ++i)
        machine.playerThrowers[i].state = Thrower::Down; // three players stand
    EndFight();
    Step(16);
    EXPECT_EQ(machine.spinState, M::WarLost);
}

// Two opponents down leaves three standing, so slots 1 to 5 are available and slot 0 is not. The
// award is multiplied by the value dealt to the chosen slot and recorded as the largest group A
// award in money.
TEST_F(SnowballWarsWar, AWonWarPaysTheAwardTimesTheChosenMultiplier) {
    Start(3);
    KnockDownOpponents(2);
    EndFight();
    machine.warAward = 50;
    Step(16);
    ASSERT_EQ(machine.spinState, M::WarWon);
    StepUntil([&] { return machine.spinState == M::PickMultiplier; });
    // An unavailable snowball takes no click.
    Click(Centre(machine.multiplierAreas[0]));
    EXPECT_EQ(machine.spinState, M::PickMultiplier);
    Click(Centre(machine.multiplierAreas[4]));
    ASSERT_EQ(machine.spinState, M::MultiplierPicked);
    EXPECT_EQ(machine.chosenMultiplier, 4);
    const int32_t multiplier = machine.multipliers[4];
    StepUntil([&] { return machine.spinState == M::FinalWinnings; });
    EXPECT_EQ(machine.finalAward, 50 * multiplier);
    machine.lineWins[0] = 10; // a line the spin also won keeps its pay
    Click({400, 300});
    EXPECT_EQ(machine.lineWins[2], 50 * multiplier);
    EXPECT_EQ(machine.lineWins[0], 10);
    EXPECT_EQ(machine.spinWin, 50 * multiplier);
    EXPECT_EQ(machine.CurrentSessionBlock().Get64(int32_t{StatisticsWord::FeatureGroupA} +
                                                  FeatureGroupWord::Largest),
              50 * multiplier * machine.denomination);
}

} // namespace
