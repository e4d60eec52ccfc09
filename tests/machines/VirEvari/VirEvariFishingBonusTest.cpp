// The fishing bonus of "Rar Aduri" on the manual clock with a seeded generator: the draws at its
// start, the award they fix, the clicks of each screen, the whole run from the trigger to the payment,
// a colour map made here and a missing one.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Display.h"
#include "tests/machines/VirEvari/VirEvariFixture.h"

namespace {

using Machine = VirEvariSlotGameClass;

// Fixture helpers that start the fishing bonus directly, as the engine does, and click on the
// screen.
class VirEvariFishingBonus : public VirEvariTest {
  protected:
    // The bonus as the engine starts it, at `lines` x `bet`.
    void Start(TestVirEvari& machine, int32_t lines = 15, int32_t bet = 2) {
        // The default of 15 lines at 2 gives a total bet of 30, which is why the award below is a
        // multiplier times 30.
        machine.SetBet(lines, bet);
        machine.bonusTriggered = 1;
        // Start expects the bonus state and the trigger flag to be set, as after a triggering
        // spin; StartBonusGame then moves the machine on to LureIntro.
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    void Click(TestVirEvari& machine, Point at) { machine.HandleMouseDown(at.x, at.y, nullptr, nullptr); }
};

// The Part's order of the draws, replayed on a generator of the same seed.
TEST_F(VirEvariFishingBonus, StartDrawsInOrderAndFixesTheCatch) {
    // The global generator and a separate replay generator get the same seed, so the replay can
    // reproduce, draw by draw, what StartBonusGame consumed.
    for (uint32_t seed : {1u, 77u, 4242u, 99999u}) {
        TestVirEvari machine(nullptr, 0);
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        Start(machine, 15, 2);
        EXPECT_EQ(machine.spinState, Machine::LureIntro);
        // Each of the 7 pond fish takes six draws in this order: frame & 3 (0 to 3), dx % 3, dy %
        // 3, then three direction bits.
        for (int fish = 0; fish < 7; ++fish) {
            const auto& state = machine.pondFish[fish];
            EXPECT_EQ(state.frame, static_cast<int32_t>(replay.NextUInt32() & 3)) << seed << " " << fish;
            EXPECT_EQ(state.dx, static_cast<int32_t>(replay.NextUInt32() % 3));
            EXPECT_EQ(state.dy, static_cast<int32_t>(replay.NextUInt32() % 3));
            EXPECT_EQ(state.frameDirection, static_cast<int32_t>(replay.NextUInt32() & 1));
            EXPECT_EQ(state.dyDirection, static_cast<int32_t>(replay.NextUInt32() & 1));
            EXPECT_EQ(state.dxDirection, static_cast<int32_t>(replay.NextUInt32() & 1));
        }
        // The catch.
        const int32_t hooked = static_cast<int32_t>(replay.NextUInt32() % 7);
        // Which fish is hooked comes from the first draw after the pond, taken % 7.
        EXPECT_EQ(machine.hookedFish, hooked);
        int32_t multiplier = 0;
        int32_t base = 0;
        auto odd = [&] { return (replay.NextUInt32() & 1) != 0; };
        // Fish 0 and 1 draw a base of 10 or 7; fish 2 and 3 draw d % 3, where d == 2 gives the
        // Monster multiplier of 40 to 60 directly and skips the spread; fish 4 draws 6 or 5, fish
        // 5 always has 15, and fish 6 draws 4 or 3.
        switch (hooked) {
        case 0:
        case 1:
            base = odd() ? 10 : 7;
            break;
        case 2:
        case 3: {
            const uint32_t d = replay.NextUInt32() % 3;
            if (d == 2)
                multiplier = static_cast<int32_t>(replay.NextUInt32() % 21 + 40);
            else
                base = d == 0 ? 25 : 30;
            break;
        }
        case 4:
            base = odd() ? 6 : 5;
            break;
        case 5:
            base = 15;
            break;
        default:
            base = odd() ? 4 : 3;
        }
        // Spread around the base: a base of at most 7 gives base - 1 plus 0 to 2 (base 3 gives 2
        // to 4), and a larger base gives base - 5 plus 0 to 10 (base 10 gives 5 to 15, base 30
        // gives 25 to 35).
        if (multiplier == 0)
            multiplier = base <= 7 ? base - 1 + static_cast<int32_t>(replay.NextUInt32() % 3)
                                   : base - 5 + static_cast<int32_t>(replay.NextUInt32() % 11);
        // The award is the multiplier times the total bet of 30, and the hooked fish's shown value
        // is the same number.
        EXPECT_EQ(machine.bonusAward, multiplier * 30) << seed;
        EXPECT_EQ(machine.pondFish[hooked].value, machine.bonusAward);

        // The others shown beside it.
        std::set<int32_t> revealed = {hooked};
        // Between 1 and 6 other fish are revealed; the first candidate is drawn once before the
        // loop, and every redraw after a clash with an already revealed fish also uses up a draw.
        const int32_t others = static_cast<int32_t>(replay.NextUInt32() % 6 + 1);
        int32_t g = static_cast<int32_t>(replay.NextUInt32() % 7);
        for (int32_t i = 0; i < others; ++i) {
            while (revealed.count(g))
                g = static_cast<int32_t>(replay.NextUInt32() % 7);
            revealed.insert(g);
            int32_t value = 0;
            // Revealed fish that were not hooked get only their plain base, with no spread, and
            // fish 2 and 3 pick from {25, 30, 50}, so 50 appears without a Monster catch.
            switch (g) {
            case 0:
            case 1:
                value = odd() ? 10 : 7;
                break;
            case 2:
            case 3: {
                constexpr int32_t Bases[3] = {25, 30, 50};
                value = Bases[replay.NextUInt32() % 3];
                break;
            }
            case 4:
                value = odd() ? 6 : 5;
                break;
            case 5:
                value = 15;
                break;
            default:
                value = odd() ? 4 : 3;
            }
            EXPECT_EQ(machine.pondFish[g].value, value * 30) << seed << " fish " << g;
        }
        // Exactly the hooked fish and the drawn others are flagged as revealed; every other fish
        // stays hidden.
        for (int32_t fish = 0; fish < 7; ++fish)
            EXPECT_EQ(machine.pondFish[fish].revealed, revealed.count(fish) ? 1 : 0)
                << seed << " fish " << fish;
        // Nothing else was drawn.
        EXPECT_EQ(RandomUInt32(), replay.NextUInt32());
    }
}

// At 5 lines x 3 the total bet is 15, so the award divided by 15 is the multiple of the bet.
TEST_F(VirEvariFishingBonus, AwardsStayInTheirRanges) {
    TestVirEvari machine(nullptr, 0);
    // Per hooked fish: the smallest and largest multiple of the bet.
    const int32_t low[7] = {5, 5, 20, 20, 4, 10, 2};
    const int32_t high[7] = {15, 15, 60, 60, 7, 20, 5};
    std::set<int32_t> multiples;
    std::set<int32_t> revealedCounts;
    int32_t monsters = 0;
    for (int run = 0; run < 3000; ++run) {
        Start(machine, 5, 3);
        const int32_t fish = machine.hookedFish;
        ASSERT_GE(fish, 0);
        ASSERT_LT(fish, 7);
        ASSERT_EQ(machine.bonusAward % 15, 0);
        const int32_t multiple = machine.bonusAward / 15;
        EXPECT_GE(multiple, low[fish]) << fish;
        EXPECT_LE(multiple, high[fish]) << fish;
        // A Monster comes only from fish 2 or 3 by the d == 2 path, so its multiple is at least
        // 40, while the normal path for those fish stops at 35.
        if (machine.catchKind == VirEvari::Monster) {
            ++monsters;
            EXPECT_TRUE(fish == 2 || fish == 3);
            EXPECT_EQ(machine.catchSize, VirEvari::MonsterSize);
            EXPECT_GE(multiple, 40);
        } else if (fish == 2 || fish == 3) {
            EXPECT_LE(multiple, 35);
        }
        multiples.insert(multiple);
        int32_t revealed = 0;
        for (int32_t other = 0; other < 7; ++other) {
            revealed += machine.pondFish[other].revealed;
            if (other == fish || !machine.pondFish[other].revealed) continue;
            // The others show plain base values: a fish 2 or 3 may show 50 without being a Monster.
            const std::set<int32_t> bases[7] = {{7, 10}, {7, 10}, {25, 30, 50}, {25, 30, 50},
                                                {5, 6},  {15},    {3, 4}};
            EXPECT_EQ(bases[other].count(machine.pondFish[other].value / 15), 1u) << other;
        }
        // Revealed counts run from 2 to 7, that is the hooked fish plus 1 to 6 others, and the
        // test expects every count to occur over the runs.
        revealedCounts.insert(revealed);
    }
    // The smallest multiple is 2 (fish 6, base 3, lowest spread) and the largest is 60 (the
    // Monster's top).
    EXPECT_EQ(*multiples.begin(), 2);
    EXPECT_EQ(*multiples.rbegin(), 60);
    // A Monster needs fish 2 or 3 (two chances in seven) and d == 2 (one in three), so 3000 runs
    // are expected to include at least one.
    EXPECT_GT(monsters, 0);
    EXPECT_EQ(revealedCounts, (std::set<int32_t>{2, 3, 4, 5, 6, 7}));
}

// WriteColorMap must come before Load, since the lure board is hit-tested by reading red from the
// loaded map.
TEST_F(VirEvariFishingBonus, ClicksOfEachScreen) {
    WriteColorMap();
    TestVirEvari machine(nullptr, 0);
    machine.lureColorMap.Load(VirEvari::LureColorMapFile);
    Start(machine);

    // The intro: a click on a lure only takes the intro away.
    Click(machine, LureSpot(3));
    EXPECT_EQ(machine.spinState, Machine::LureBoard);
    EXPECT_EQ(machine.chosenLure, -1);
    // The board: outside the lures (red above 5) nothing happens; on one, it is chosen.
    for (Point outside : {Point{10, 10}, Point{120, 320}, Point{700, 320}, Point{60, 360}}) {
        Click(machine, outside);
        EXPECT_EQ(machine.spinState, Machine::LureBoard);
    }
    Click(machine, LureSpot(4));
    EXPECT_EQ(machine.spinState, Machine::CastZonesShown);
    EXPECT_EQ(machine.chosenLure, 4);

    // The zones: above the lake nothing; a point on an edge two zones share goes to the later one.
    Click(machine, Point{400, 100});
    EXPECT_EQ(machine.spinState, Machine::CastZonesShown);
    Click(machine, Point{482, 300});
    EXPECT_EQ(machine.spinState, Machine::Casting);
    EXPECT_EQ(machine.chosenZone, 2);

    // Casting, fishing and reeling in take no clicks.
    for (int32_t state : {Machine::Casting, Machine::Drifting, Machine::Biting, Machine::ReelingIn}) {
        machine.spinState = state;
        Click(machine, LureSpot(1));
        Click(machine, Point{100, 300});
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.chosenLure, 4);
        EXPECT_EQ(machine.chosenZone, 2);
    }

    struct ZoneCase {
        Point at;
        int32_t zone;
    };
    // Worked edges: x 241 already belongs to zone 1 and x 481 to zone 2 on the top row, while y
    // 448 is still the top row and y 449 already the bottom row (zones 3 to 5); (800, 599) is the
    // far corner of zone 5.
    for (const ZoneCase& c : {ZoneCase{{0, 268}, 0}, ZoneCase{{241, 300}, 1}, ZoneCase{{242, 449}, 4},
                              ZoneCase{{100, 448}, 3}, ZoneCase{{800, 599}, 5}, ZoneCase{{481, 268}, 2}}) {
        machine.spinState = Machine::CastZonesShown;
        Click(machine, c.at);
        EXPECT_EQ(machine.chosenZone, c.zone) << c.at.x << "," << c.at.y;
    }
}

// A glow is 4x4 white; it counts as shown when its pixel differs from the corner (799, 599), which
// the drawing is taken to leave at the cleared background.
TEST_F(VirEvariFishingBonus, TheGlowFollowsTheMouseOverALure) {
    WriteColorMap();
    TestVirEvari machine(nullptr, 0);
    machine.lureColorMap.Load(VirEvari::LureColorMapFile);
    for (auto& glow : machine.fishingPictures.glows)
        glow = SolidPicture(4, 4, 255, 255, 255);
    Start(machine);
    machine.spinState = Machine::LureBoard;
    auto glowShown = [&](int lure) {
        const Point at = VirEvari::GlowPoints[lure];
        return platform.PixelAt(at.x + 1, at.y + 1) != platform.PixelAt(799, 599);
    };
    for (int lure : {0, 5}) {
        // The move has to be pumped through before GetMousePosition, which DrawLureGlow reads,
        // shows the new point.
        ScriptedInput::Move(LureSpot(lure).x, LureSpot(lure).y);
        ScriptedInput::PumpAll();
        ASSERT_EQ(GetMousePosition().x, LureSpot(lure).x);
        // The back surface is cleared before each draw, so a glow left from the previous lure
        // cannot pass for the current one.
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.DrawLureGlow();
        EXPECT_TRUE(glowShown(lure)) << lure;
        EXPECT_FALSE(glowShown(lure == 0 ? 5 : 0)) << lure;
    }
    ScriptedInput::Move(10, 10);
    ScriptedInput::PumpAll();
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawLureGlow();
    for (int lure = 0; lure < 6; ++lure)
        EXPECT_FALSE(glowShown(lure)) << lure;
}

// From the triggering spin to the payment, on the manual clock: every screen in turn, the award paid
// into the bonus pseudo-line whatever lure and zone were chosen, and the statistics of the mode.
TEST_F(VirEvariFishingBonus, WholeRunPaysTheAwardFixedAtTheStart) {
    // Two runs, one per balance mode, each with its own lure and zone; both reseed the generator
    // with 2024 before the machine is built.
    WriteColorMap();
    struct Case {
        uint8_t dreamWorld;
        int lure;
        Point zone;
    };
    int32_t awards[2] = {};
    int index = 0;
    for (const Case& c : {Case{0, 1, Point{100, 300}}, Case{1, 3, Point{700, 550}}}) {
        SeedRandom(2024);
        TestVirEvari machine(nullptr, 0);
        machine.balanceMode = c.dreamWorld;
        machine.InitReelStrips();
        machine.lureColorMap.Load(VirEvari::LureColorMapFile);
        machine.creditMeter = 1000;
        machine.SetBet(15, 1);
        // The scripted stops are set per balance mode; in either mode they must give a 45 win and
        // a pending feature, which the asserts below check.
        machine.scriptedStops = {c.dreamWorld ? std::array<int32_t, 5>{21, 39, 47, 39, 35}
                                              : std::array<int32_t, 5>{44, 49, 49, 38, 46}};
        machine.Spin();
        RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000);
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        EXPECT_EQ(machine.spinWin, 45);
        // The feature waits 3000 ms.
        RunFrames(
            machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 5000);
        ASSERT_EQ(machine.spinState, Machine::LureIntro);
        const int32_t award = machine.bonusAward;
        awards[index++] = award;

        // The first click, anywhere, only takes away the intro; the second picks the lure through
        // the colour map.
        Click(machine, Point{5, 5});
        Click(machine, LureSpot(c.lure));
        ASSERT_EQ(machine.chosenLure, c.lure);
        Click(machine, c.zone);
        ASSERT_EQ(machine.spinState, Machine::Casting);
        // 14 cast frames, then 11 ripples.
        const uint32_t cast = RunFrames(
            machine, [&] { return machine.spinState != Machine::Casting; }, 5000, 10);
        EXPECT_EQ(machine.spinState, Machine::Drifting);
        // The cast must take between 14 x 67 + 11 x 100 = 2038 and 14 x 80 + 11 x 115 = 2385 ms,
        // that is the cast frames plus the ripples at their frame times.
        EXPECT_GT(cast, 14 * 67 + 11 * 100);
        EXPECT_LT(cast, 14 * 80 + 11 * 115);
        RunFrames(
            machine, [&] { return machine.spinState != Machine::Drifting; }, 60000);
        ASSERT_EQ(machine.spinState, Machine::Biting);
        EXPECT_GT(machine.lurePoint.x, 239);
        RunFrames(
            machine, [&] { return machine.spinState != Machine::Biting; }, 10000);
        ASSERT_EQ(machine.spinState, Machine::ReelingIn);
        RunFrames(
            machine, [&] { return machine.spinState != Machine::ReelingIn; }, 2000);
        ASSERT_EQ(machine.spinState, Machine::ScoreScreen);
        EXPECT_EQ(machine.bonusAward, award);
        // Clicks elsewhere wait; the score screen's click pays.
        Click(machine, Point{400, 300});
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.lineWins[16], award);
        EXPECT_EQ(machine.spinWin, 45 + award);
        EXPECT_EQ(machine.lastWin, 45 + award);
        EXPECT_EQ(machine.bonusTriggered, 0);
        // The statistics block is chosen by balance mode, dream world at 0 and real at 1; only the
        // mode that played records the round.
        const SlotStatisticsBlock& block = machine.sessionStats[c.dreamWorld ? 0 : 1];
        const SlotStatisticsBlock& other = machine.sessionStats[c.dreamWorld ? 1 : 0];
        EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
        // After a single round, Total and Largest both equal award x 5.
        EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
                  int64_t{award} * 5);
        EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Largest),
                  int64_t{award} * 5);
        EXPECT_EQ(other.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
        // The win is counted onto the meter.
        RunFrames(
            machine, [&] { return machine.spinWin == 0; }, 60000);
        // After the count-up, the meter holds the start of 1000, less the 15 bet, plus both wins.
        EXPECT_EQ(machine.creditMeter, 1000 - 15 + 45 + award);
    }
    // The same seed fixes the same catch whatever lure and zone were chosen.
    EXPECT_EQ(awards[0], awards[1]);
}

// Without a colour map every point of the board reads red 0: any click there picks the Blue lure, and
// the bonus still plays and pays.
TEST_F(VirEvariFishingBonus, MissingColourMapPicksTheBlueLure) {
    TestVirEvari machine(nullptr, 0);
    // No WriteColorMap here, so Load finds no file and every lookup reads red 0.
    machine.lureColorMap.Load(VirEvari::LureColorMapFile);
    Start(machine, 15, 1);
    const int32_t award = machine.bonusAward;
    Click(machine, Point{1, 1});
    // (1, 1) clears the intro, and (790, 20) picks lure 0 even though it lies far from any lure.
    Click(machine, Point{790, 20});
    EXPECT_EQ(machine.spinState, Machine::CastZonesShown);
    EXPECT_EQ(machine.chosenLure, 0);
    Click(machine, Point{300, 500});
    // (300, 500) falls in the bottom row's middle column, zone 4, as in the zone cases above.
    EXPECT_EQ(machine.chosenZone, 4);
    RunFrames(
        machine, [&] { return machine.spinState == Machine::ScoreScreen; }, 60000);
    ASSERT_EQ(machine.spinState, Machine::ScoreScreen);
    Click(machine, Point{1, 1});
    EXPECT_EQ(machine.lineWins[16], award);
}

} // namespace

namespace {

// Which of the bonus's sounds play at each screen, with every sound file present.
TEST_F(VirEvariFishingBonus, MusicHandsOverFromScreenToScreen) {
    // Names may hold backslashes, which are turned into slashes for the path; each file is 120 s
    // long so no sound ends by itself during the run.
    for (const char* name : VirEvari::BonusSoundFiles) {
        std::string path = std::string("Sounds/SlotGames/VirEvari/") + name;
        std::replace(path.begin(), path.end(), '\\', '/');
        root.WriteFile(path, SoundFixtures::SteadyWav(120.0));
    }
    TestVirEvari machine(nullptr, 0);
    machine.LoadSounds();
    using S = VirEvari::BonusSound;
    auto playing = [&](S sound) { return machine.BonusSample(sound)->IsPlaying(); };
    Start(machine);
    EXPECT_TRUE(playing(S::RoundMusic));
    EXPECT_FALSE(playing(S::LakeAmbience));
    Click(machine, Point{1, 1});
    // After the lure is picked, the lake ambience takes over on the zone screen.
    Click(machine, Point{1, 1}); // no colour map: the Blue lure
    EXPECT_TRUE(playing(S::LakeAmbience));
    Click(machine, Point{100, 300});
    EXPECT_TRUE(playing(S::Click));
    EXPECT_TRUE(playing(S::CastSound));
    RunFrames(
        machine, [&] { return machine.castFrame == VirEvari::CastFrameCount; }, 5000);
    EXPECT_TRUE(playing(S::Splash));
    RunFrames(
        machine, [&] { return machine.spinState == Machine::Drifting; }, 5000);
    EXPECT_FALSE(playing(S::RoundMusic));
    EXPECT_FALSE(playing(S::LakeAmbience));
    EXPECT_TRUE(playing(S::Reelin));
    EXPECT_TRUE(playing(S::UnderwaterMusic));
    RunFrames(
        machine, [&] { return machine.spinState == Machine::Biting; }, 60000);
    // One 16 ms frame and a Draw after Biting is entered are run before the reel-in sound is
    // expected to stop and the fish hit to play.
    Frame(16);
    machine.Draw(0);
    EXPECT_FALSE(playing(S::Reelin));
    EXPECT_TRUE(playing(S::FishHit));
    RunFrames(
        machine, [&] { return machine.spinState == Machine::ScoreScreen; }, 60000);
    EXPECT_FALSE(playing(S::UnderwaterMusic));
    EXPECT_TRUE(playing(S::LakeAmbience));
    EXPECT_TRUE(playing(S::BonusEnd));
    // The paying click on the score screen also ends the lake ambience.
    Click(machine, Point{1, 1});
    EXPECT_FALSE(playing(S::LakeAmbience));
    machine.UnloadSounds();
}

} // namespace
