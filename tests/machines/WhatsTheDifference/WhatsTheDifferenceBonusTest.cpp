// The spot-the-difference bonus on the manual clock with a scripted generator and fake clips of set
// lengths: the photographs and differences of each round, the hit test and the click areas, the picks
// and the timer, the awards of every round, the payout, and the three faults mended (an award still
// flying when the game pays out, a busy floater taken for a new find, the right picture tested at the
// mouse instead of the click).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "tests/machines/WhatsTheDifference/WhatsTheDifferenceFixture.h"

namespace {

using WhatsTheDifferenceBonus = WhatsTheDifferenceTest;
using M = WhatsTheDifferenceSlotGameClass;
using namespace WhatsTheDifference;

// What a found difference pays in rounds 1 to 10, x the total bet.
constexpr int32_t RoundPays[10] = {1, 2, 3, 5, 7, 10, 20, 40, 100, 250};

void Click(TestWhatsTheDifference& machine, const Point& at) {
    machine.HandleBonusGameClick(at.x, at.y);
}

// ----- Pictures and differences -----

TEST_F(WhatsTheDifferenceBonus, TheDifferenceTableKeepsItsBounds) {
    for (int32_t photo = 0; photo < PhotographCount; ++photo)
        for (int32_t d = 0; d < DifferencesPerPhotograph; ++d) {
            const Difference& a = DifferenceTable[photo][d];
            EXPECT_TRUE(a.x >= 0 && a.x <= 325 && a.y >= 0 && a.y <= 366) << photo << "/" << d;
            EXPECT_TRUE(a.w >= 19 && a.w <= 156 && a.h >= 19 && a.h <= 134) << photo << "/" << d;
            EXPECT_TRUE(a.x + a.w <= 349 && a.y + a.h <= 404) << photo << "/" << d;
            for (int32_t e = d + 1; e < DifferencesPerPhotograph; ++e) {
                const Difference& b = DifferenceTable[photo][e];
                EXPECT_FALSE(RectsTouch(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h))
                    << photo << ": " << d << ", " << e;
            }
        }
    // As measured.
    EXPECT_EQ(DifferenceTable[0][9].x, 250);
    EXPECT_EQ(DifferenceTable[0][7].h, 79);
    EXPECT_EQ(DifferenceTable[1][2].w, 107);
}

TEST_F(WhatsTheDifferenceBonus, ARoundDrawsItsPhotographThenFiveDifferencesThenTheSpecialOne) {
    // A seed whose first draw falls on photograph 5, which is used: it is drawn again.
    uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.Seed(seed);
        if (probe.NextUInt32() % 15 == 4) break;
    }
    RandomGenerator mirror;
    mirror.Seed(seed);
    mirror.NextUInt32();
    int32_t photograph = 4;
    while (photograph == 4)
        photograph = static_cast<int32_t>(mirror.NextUInt32() % 15);
    std::set<int32_t> chosen;
    while (chosen.size() < 5)
        chosen.insert(static_cast<int32_t>(mirror.NextUInt32() % 10));
    int32_t specialOne = -1;
    while (!chosen.count(specialOne))
        specialOne = static_cast<int32_t>(mirror.NextUInt32() % 10);

    TestWhatsTheDifference machine(nullptr, 0);
    machine.pictureUsed[4] = 1;
    SeedRandom(seed);
    platform.messageBoxes.clear();
    machine.ChooseDifferencePicture();
    EXPECT_EQ(machine.pictureIndex, photograph);
    EXPECT_EQ(machine.pictureUsed[photograph], 1);
    EXPECT_EQ(ShownDifferences(machine), std::vector<int32_t>(chosen.begin(), chosen.end()));
    EXPECT_EQ(SpecialDifference(machine), specialOne);
    EXPECT_EQ(RandomUInt32(), mirror.NextUInt32()) << "no draw more";
    // The photograph, then the patches of the shown differences in index order (none is on disk here).
    std::vector<std::string> files;
    for (const auto& [title, text] : platform.messageBoxes)
        files.push_back(text);
    const std::string folder = "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\DiffPics\\";
    std::vector<std::string> expected = {"Load of file: '" + folder + "Pic" + std::to_string(photograph + 1) +
                                         ".jpg' failed!"};
    for (int32_t d : chosen)
        expected.push_back("Load of file: '" + folder + "Pic" + std::to_string(photograph + 1) + "Diff" +
                           std::to_string(d + 1) + ".jpg' failed!");
    EXPECT_EQ(files, expected);
}

TEST_F(WhatsTheDifferenceBonus, TenRoundsTakeTenPhotographsEachWithFiveDifferencesAndOneSpecial) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        TestWhatsTheDifference machine(nullptr, 0);
        StartBonus(machine, 1);
        std::set<int32_t> photographs{machine.pictureIndex};
        for (int32_t round = 1; round < RoundCount; ++round) {
            machine.ChooseDifferencePicture();
            photographs.insert(machine.pictureIndex);
        }
        EXPECT_EQ(photographs.size(), 10u) << seed;
        for (int32_t round = 0; round < 3; ++round) {
            machine
                .ChooseDifferencePicture(); // beyond ten rounds only to check the flags, not the photographs
            EXPECT_EQ(ShownDifferences(machine).size(), 5u);
            const int32_t specialOne = SpecialDifference(machine);
            ASSERT_GE(specialOne, 0);
            EXPECT_EQ(machine.shown[specialOne], 1);
            EXPECT_EQ(std::count(std::begin(machine.special), std::end(machine.special), 1), 1);
            EXPECT_EQ(std::count(std::begin(machine.found), std::end(machine.found), 1), 0);
        }
        // A new bonus game may use any photograph again.
        StartBonus(machine, 1);
        EXPECT_EQ(std::count(std::begin(machine.pictureUsed), std::end(machine.pictureUsed), 1), 1);
    }
}

TEST_F(WhatsTheDifferenceBonus, HitTestAndClickAreas) {
    TestWhatsTheDifference machine(nullptr, 0);
    machine.pictureIndex = 0;
    std::fill(std::begin(machine.shown), std::end(machine.shown), 0);
    machine.shown[0] = machine.shown[7] = 1; // (5, 6, 81, 78) and (0, 323, 79, 79)
    struct Case {
        const char* name;
        int32_t side;
        Point at;
        int32_t hit;
    };
    const Case cases[] = {
        {"top-left corner, left", M::LeftSide, {34, 105}, 0},
        {"bottom-right edge, left", M::LeftSide, {115, 183}, 0},
        {"one past the right edge", M::LeftSide, {116, 150}, -1},
        {"bottom-right edge, right", M::RightSide, {504, 183}, 0},
        {"a difference not shown", M::LeftSide, {29 + 93 + 10, 99 + 116 + 10}, -1},
        {"the left picture's point on the right", M::RightSide, {34, 105}, -1},
        {"bottom-left difference, right", M::RightSide, {418, 99 + 323 + 79}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(machine.DifferenceAt(c.side, c.at.x, c.at.y), c.hit) << c.name;
    EXPECT_EQ(machine.MarkerPoint(M::LeftSide, 0).x, 29 + 5 + 40);
    EXPECT_EQ(machine.MarkerPoint(M::RightSide, 0).y, 99 + 6 + 39);

    // In play: both corners of the left area take a pick (misses here), a point between the areas none.
    OpenBonusMovies(machine, 0, 0);
    StartBonus(machine, 1);
    ReachPlay(machine);
    ASSERT_EQ(machine.spinState, M::Play);
    machine.pictureIndex = 0;
    std::fill(std::begin(machine.shown), std::end(machine.shown), 0);
    machine.shown[3] = 1;
    Click(machine, {383, 300});
    EXPECT_EQ(machine.picksLeft, 10);
    Click(machine, {27, 97});
    EXPECT_EQ(machine.picksLeft, 9);
    Click(machine, {382, 507});
    EXPECT_EQ(machine.picksLeft, 8);
    EXPECT_EQ(machine.missCount, 2);
    Click(machine, {800, 300});
    EXPECT_EQ(machine.picksLeft, 8);
}

// ----- Play -----

TEST_F(WhatsTheDifferenceBonus, TheGameOpensWithAWipeAndWaitsOnTheInstructions) {
    WriteMachineSoundFile("WTDBonusMusic.mp3", 10.0);
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    OpenBonusMovies(machine, 10, 5); // a one-second wipe
    StartBonus(machine, 1);
    EXPECT_EQ(machine.spinState, M::OpeningWipe);
    EXPECT_EQ(machine.picksLeft, 10);
    EXPECT_EQ(machine.bonusTimer.RemainingMs(), 10000u);
    const uint32_t took = RunFrames(machine, [&] { return machine.spinState != M::OpeningWipe; });
    EXPECT_EQ(machine.spinState, M::Instructions);
    EXPECT_GE(took, 800u);
    EXPECT_LE(took, 1500u);
    EXPECT_TRUE(machine.bonusSounds->music->IsPlaying());
    // The timer waits for the click that leaves the instructions.
    RunFrames(
        machine, [] { return false; }, 3000);
    EXPECT_EQ(machine.bonusTimer.RemainingMs(), 10000u);
    machine.HandleBonusGameClick(1, 1);
    EXPECT_EQ(machine.spinState, M::Play);
    RunFrames(
        machine, [] { return false; }, 3000);
    EXPECT_LE(machine.bonusTimer.RemainingMs(), 7000u);
    machine.UnloadSounds();
}

TEST_F(WhatsTheDifferenceBonus, FindsPayTheRoundsMultiplierAndTheRound10SpecialTheJackpot) {
    struct Case {
        int32_t round; // bonusRound
        bool specialOne;
        int32_t award; // at a total bet of 100
    };
    for (const Case& c : {Case{0, false, 100}, Case{0, true, 100}, Case{8, false, 10000},
                          Case{8, true, 10000}, Case{9, false, 25000}, Case{9, true, 100000}}) {
        TestWhatsTheDifference machine(nullptr, 0);
        OpenBonusMovies(machine, 0, 3);
        StartBonus(machine, 5);
        ReachPlay(machine);
        machine.bonusRound = c.round;
        const int32_t d = c.specialOne ? SpecialDifference(machine) : OrdinaryDifference(machine);
        Click(machine, PointOn(machine, M::LeftSide, d));
        EXPECT_EQ(machine.picksLeft, 9);
        EXPECT_EQ(machine.found[d], 1);
        EXPECT_EQ(machine.bonusWin, 0) << "paid on landing";
        RunFrames(machine, [&] { return machine.CountBusyFloaters() == 0; });
        EXPECT_EQ(machine.bonusWin, c.award) << "round " << c.round + 1 << (c.specialOne ? " special" : "");
    }
}

TEST_F(WhatsTheDifferenceBonus, AFoundDifferenceClickedAgainUsesNoPick) {
    WriteMachineSoundFile("WTDRight.mp3", 0.2);
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    OpenBonusMovies(machine, 0, 3);
    StartBonus(machine, 1);
    ReachPlay(machine);
    const int32_t d = OrdinaryDifference(machine);
    Click(machine, PointOn(machine, M::RightSide, d));
    EXPECT_EQ(machine.picksLeft, 9);
    EXPECT_EQ(machine.foundCount, 1);
    RunFrames(machine, [&] { return !machine.bonusSounds->right->IsPlaying(); });
    Click(machine, PointOn(machine, M::LeftSide, d));
    EXPECT_EQ(machine.picksLeft, 9);
    EXPECT_EQ(machine.foundCount, 1);
    EXPECT_FALSE(machine.bonusSounds->right->IsPlaying());
    machine.UnloadSounds();
}

TEST_F(WhatsTheDifferenceBonus, RunningOutOfTimeLosesAPickAndRestartsTheTimer) {
    WriteMachineSoundFile("WTDSecondBeep.mp3", 0.1);
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    OpenBonusMovies(machine, 0, 3);
    StartBonus(machine, 1);
    ReachPlay(machine);
    machine.picksLeft = 3;
    int32_t beeps = 0;
    bool wasBeeping = false;
    RunFrames(machine, [&] {
        const bool beeping = machine.bonusSounds->secondBeep->IsPlaying();
        beeps += beeping && !wasBeeping;
        wasBeeping = beeping;
        return machine.picksLeft < 3;
    });
    EXPECT_EQ(beeps, 5) << "one beep passing each of 5, 4, 3, 2 and 1 seconds";
    EXPECT_EQ(machine.picksLeft, 2);
    EXPECT_TRUE(machine.bonusTimer.IsRunning());
    EXPECT_GE(machine.bonusTimer.RemainingMs(), 9900u);
    EXPECT_EQ(machine.pickLostMarks[0], 1);
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.pickLostMarks[0], 0);
    EXPECT_EQ(machine.spinState, M::Play);
    machine.UnloadSounds();
}

TEST_F(WhatsTheDifferenceBonus, AMissOnTheLastPickEndsTheGameWhenItsClipEnds) {
    TestWhatsTheDifference machine(nullptr, 0);
    OpenBonusMovies(machine, 0, 5);
    StartBonus(machine, 1);
    ReachPlay(machine);
    machine.picksLeft = 1;
    Frame(3000);
    machine.UpdateBonusGame();
    const uint32_t left = machine.bonusTimer.RemainingMs();
    Click(machine, {40, 505}); // below every difference of every photograph
    ASSERT_EQ(machine.missCount, 1);
    EXPECT_EQ(machine.missPoints[0].x, 40);
    EXPECT_EQ(machine.picksLeft, 0);
    EXPECT_LE(machine.bonusTimer.RemainingMs(), left) << "the timer is not set again";
    const uint32_t took = RunFrames(machine, [&] { return machine.spinState == M::BonusComplete; });
    EXPECT_GE(took, 400u);
    EXPECT_LE(took, 700u);
    // A click before the picture has faded in does nothing; after it the closing wipe starts.
    Click(machine, {400, 300});
    EXPECT_EQ(machine.spinState, M::BonusComplete);
    RunFrames(machine, [&] { return !machine.fadeMover.IsMoving(); });
    Click(machine, {400, 300});
    EXPECT_EQ(machine.spinState, M::ClosingWipe);
}

// Nine specials found with the first pick of rounds 1 to 9 leave one pick for round 10's jackpot; the
// closing wipe pays it all on the bonus pseudo-line.
TEST_F(WhatsTheDifferenceBonus, TenRoundsOnePickEachAndTheJackpotPaidOut) {
    TestWhatsTheDifference machine(nullptr, 0);
    machine.denomination = 25;
    OpenBonusMovies(machine, 5, 3);
    StartBonus(machine, 5);
    ReachPlay(machine);
    std::set<int32_t> photographs;
    int32_t expected = 0;
    for (int32_t round = 0; round < RoundCount; ++round) {
        ASSERT_EQ(machine.spinState, M::Play) << round;
        ASSERT_EQ(machine.bonusRound, round);
        photographs.insert(machine.pictureIndex);
        ASSERT_EQ(machine.picksLeft, 10 - round);
        Click(machine, PointOn(machine, round % 2 ? M::RightSide : M::LeftSide, SpecialDifference(machine)));
        EXPECT_EQ(machine.specialFound, 1);
        // Clicks are ignored until the next round starts.
        Click(machine, PointOn(machine, M::LeftSide, OrdinaryDifference(machine)));
        EXPECT_EQ(machine.foundCount, 1);
        expected += round == 9 ? 100000 : 100 * RoundPays[round];
        if (round == 9) break;
        RunFrames(machine, [&] { return machine.spinState == M::RoundComplete; });
        ASSERT_EQ(machine.spinState, M::RoundComplete);
        EXPECT_EQ(machine.bonusWin, expected);
        EXPECT_FALSE(machine.bonusTimer.IsRunning());
        const uint32_t paused = machine.bonusTimer.RemainingMs();
        // The next round waits for the fade and 750 ms.
        RunFrames(
            machine, [] { return false; }, 600);
        Click(machine, {400, 300});
        EXPECT_EQ(machine.spinState, M::RoundComplete);
        RunFrames(
            machine, [] { return false; }, 300);
        Click(machine, {400, 300});
        EXPECT_EQ(machine.spinState, M::Play);
        EXPECT_TRUE(machine.bonusTimer.IsRunning());
        EXPECT_EQ(machine.bonusTimer.RemainingMs(), paused) << "the pick's time carries on";
    }
    EXPECT_EQ(photographs.size(), 10u);
    EXPECT_EQ(machine.picksLeft, 0);
    RunFrames(machine,
              [&] { return machine.spinState == M::BonusComplete && !machine.fadeMover.IsMoving(); });
    EXPECT_EQ(machine.foundCount, 1);
    EXPECT_EQ(machine.specialMarks[0], 1);
    Click(machine, {400, 300});
    ASSERT_EQ(machine.spinState, M::ClosingWipe);
    RunFrames(machine, [&] { return machine.spinState != M::ClosingWipe; });
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusWin, expected);
    EXPECT_EQ(machine.lineWins[21], expected);
    EXPECT_EQ(machine.lastWin, expected);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.bonusGameRunning, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Largest),
              int64_t{expected} * 25);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              int64_t{expected} * 25);
}

// ----- The faults mended -----

// The last pick's clip ends the game while its award still flies; with no wipe clip the payout comes at
// once, and must wait for the award to land.
TEST_F(WhatsTheDifferenceBonus, AnAwardStillFlyingWhenTheGameEndsIsPaid) {
    TestWhatsTheDifference machine(nullptr, 0);
    OpenBonusMovies(machine, 0, 2); // the pick-lost clip ends long before the award lands
    StartBonus(machine, 5);
    ReachPlay(machine);
    machine.picksLeft = 1;
    // The difference farthest from the counter, on the left picture.
    int32_t farthest = -1;
    int32_t distance = -1;
    for (int32_t d : ShownDifferences(machine)) {
        if (machine.special[d]) continue;
        const Point at = PointOn(machine, M::LeftSide, d);
        const int32_t far = (662 - at.x) * (662 - at.x) + (at.y - 56) * (at.y - 56);
        if (far > distance) {
            distance = far;
            farthest = d;
        }
    }
    Click(machine, PointOn(machine, M::LeftSide, farthest));
    RunFrames(machine,
              [&] { return machine.spinState == M::BonusComplete && !machine.fadeMover.IsMoving(); });
    ASSERT_GT(machine.CountBusyFloaters(), 0) << "the award must still be in the air for this test";
    Click(machine, {400, 300});
    RunFrames(machine, [&] { return machine.spinState != M::ClosingWipe; });
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusWin, 100);
    EXPECT_EQ(machine.lineWins[21], 100);
}

// Five finds, the last while two awards fly and two have landed: every amount is kept.
TEST_F(WhatsTheDifferenceBonus, QuickFindsKeepEveryAmount) {
    TestWhatsTheDifference machine(nullptr, 0);
    OpenBonusMovies(machine, 0, 2);
    StartBonus(machine, 1);
    ReachPlay(machine);
    std::vector<int32_t> ordinary;
    for (int32_t d : ShownDifferences(machine))
        if (!machine.special[d]) ordinary.push_back(d);
    ASSERT_EQ(ordinary.size(), 4u);
    Click(machine, PointOn(machine, M::RightSide, ordinary[0]));
    Click(machine, PointOn(machine, M::RightSide, ordinary[1]));
    RunFrames(machine, [&] { return machine.CountBusyFloaters() == 0; });
    EXPECT_EQ(machine.bonusWin, 40);
    Click(machine, PointOn(machine, M::LeftSide, ordinary[2]));
    Click(machine, PointOn(machine, M::LeftSide, ordinary[3]));
    Frame(16);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.CountBusyFloaters(), 2);
    Click(machine, PointOn(machine, M::LeftSide, SpecialDifference(machine)));
    EXPECT_EQ(machine.CountBusyFloaters(), 3);
    RunFrames(machine, [&] { return machine.CountBusyFloaters() == 0; });
    EXPECT_EQ(machine.bonusWin, 5 * 20);
}

// An award is owed from the moment its amount fades in at the find, through its flight, to its landing
// in the bonus win: a close of the game at any frame pays what has been shown.
TEST_F(WhatsTheDifferenceBonus, AnAwardIsOwedFromItsFadeIn) {
    TestWhatsTheDifference machine(nullptr, 0);
    OpenBonusMovies(machine, 0, 2);
    StartBonus(machine, 5); // a total bet of 100: a find in round 1 shows 100
    machine.spinWin = 0;
    ReachPlay(machine);
    EXPECT_EQ(PendingWinOwed(machine), 0);
    std::vector<int32_t> ordinary;
    for (int32_t d : ShownDifferences(machine))
        if (!machine.special[d]) ordinary.push_back(d);
    ASSERT_GE(ordinary.size(), 2u);
    const auto fadingIn = [&] {
        int32_t fading = 0;
        for (const M::AwardFloater& floater : machine.floaters)
            fading += !floater.idle && floater.fadingIn;
        return fading;
    };

    Click(machine, PointOn(machine, M::RightSide, ordinary[0]));
    Frame(16);
    machine.UpdateBonusGame();
    ASSERT_EQ(fadingIn(), 1) << "the award must be fading in for this test";
    EXPECT_EQ(PendingWinOwed(machine), 100);

    // A second find while the first still fades in: both amounts are on show.
    Click(machine, PointOn(machine, M::LeftSide, ordinary[1]));
    ASSERT_EQ(fadingIn(), 2);
    EXPECT_EQ(PendingWinOwed(machine), 200);

    RunFrames(machine, [&] { return machine.CountBusyFloaters() == 0; });
    EXPECT_EQ(machine.bonusWin, 200);
    EXPECT_EQ(PendingWinOwed(machine), 200);
}

// A click on the right picture is tested where it was made, wherever the mouse is now; a miss is drawn
// there too.
TEST_F(WhatsTheDifferenceBonus, TheClickNotTheMouseDecidesTheHit) {
    TestWhatsTheDifference machine(nullptr, 0);
    OpenBonusMovies(machine, 0, 2);
    StartBonus(machine, 1);
    ReachPlay(machine);
    const int32_t a = OrdinaryDifference(machine);
    int32_t b = -1;
    for (int32_t d : ShownDifferences(machine))
        if (d != a && !machine.special[d]) b = d;
    const Point mouse = PointOn(machine, M::RightSide, a);
    MoveMouse(mouse.x, mouse.y);
    Click(machine, PointOn(machine, M::RightSide, b));
    EXPECT_EQ(machine.hitSide, M::RightSide);
    EXPECT_EQ(machine.hitDifference, b);
    EXPECT_EQ(machine.found[b], 1);
    EXPECT_EQ(machine.found[a], 0);
    Click(machine, {760, 505}); // a miss on the right picture, the mouse still on difference a
    EXPECT_EQ(machine.found[a], 0);
    EXPECT_EQ(machine.missCount, 1);
    EXPECT_EQ(machine.missPoints[0].x, 760);
    EXPECT_EQ(machine.missPoints[0].y, 505);
}

} // namespace
