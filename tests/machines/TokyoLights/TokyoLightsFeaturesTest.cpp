// "Razuv Uzidar" features on the manual clock: the star transitions into and out of the free spins, the
// sign pick with its prizes, sounds and re-deal, and the characters' dialogue.
#include <set>
#include <string>

#include "media/RandomGenerator.h"
#include "platform/Input.h"
#include "tests/machines/TokyoLights/TokyoLightsFixture.h"
#include "tests/media/FakeMovieDecoder.h"

namespace {

using M = TokyoLightsSlotGameClass;
namespace T = TokyoLights;

// These paths are registered with the fake movie library so the machine's movies open without real
// files.
const std::string ToFreeSpinsPath =
    "..\\Gfx\\SlotGames\\TokyoLights\\BonusRound\\TransitionMovies\\ToFreeSpins.bik";
const std::string ToPickBonusPath =
    "..\\Gfx\\SlotGames\\TokyoLights\\BonusRound\\TransitionMovies\\To2ndScreen.bik";
const std::string MaleBonusOverPath =
    "..\\Gfx\\SlotGames\\TokyoLights\\BonusRound\\CharacterBonusMovies\\MaleBonusOver.bik";

// The transition movies play a second each.
class TokyoLightsFeatures : public TokyoLightsTest {
  protected:
    // Each clip is 10 frames at 10 frames a second, which is one second of movie.
    TokyoLightsFeatures() {
        FakeMovie clip;
        clip.frames = 10;
        clip.framesPerSecond = 10;
        library.Add(ToFreeSpinsPath, clip);
        library.Add(ToPickBonusPath, clip);
    }

    // A machine with its sounds, the two transition movies and a bet of 20 x 1.
    void Prepare(TestTokyoLights& machine) {
        for (const char* name : {"TLSpinMusic.mp3", "TLPickemMusic.mp3", "Bonus\\TLCredits1.mp3",
                                 "Bonus\\TLCredits2.mp3", "Bonus\\TLCredits3.mp3"})
            WriteMachineSound(name);
        // The mouse-over sound lasts only 0.1 s, so it has ended within the 400-ms wait in
        // MouseOverSoundOncePerChange.
        WriteMachineSound("Bonus\\TLMouseOver.mp3", 0.1);
        machine.LoadSounds();
        MakeIfEmpty(machine.toFreeSpinsMovie)->Open(ToFreeSpinsPath, true);
        MakeIfEmpty(machine.toPickBonusMovie)->Open(ToPickBonusPath, true);
        // Ready's defaults are 1000 credits, 20 lines at bet 1 and balance mode 0.
        machine.Ready();
        machine.introJinglePlayed = 1;
    }

    // Four scatters, then the free spins once the stars have passed; `spins` left in the round.
    void EnterFreeSpins(TestTokyoLights& machine, int32_t spins) {
        machine.scriptedStops = {{38, 38, 5, 38, 38}};
        machine.Spin();
        // Each wait has a limit, so a machine that never reaches the state fails the ASSERT
        // instead of hanging.
        ASSERT_LE(StepUntil(machine, [&] { return machine.spinState == M::ToFreeSpins; }), 30000u);
        ASSERT_LE(StepUntil(machine, [&] { return machine.freeSpinsRunning != 0; }), 3000u);
        machine.freeSpinsLeft = spins;
    }

    // The pick bonus as the transition leaves it, with `picks` to spend on a bet of 20.
    void StartPickBonus(TestTokyoLights& machine, int32_t picks) {
        machine.SetBet(20, 1);
        machine.secondScreenPicks = picks;
        machine.bonusTriggered = 1;
        machine.spinState = M::ToPickBonus;
        // With the movie released, a single UpdateBonusGame moves the machine from ToPickBonus to
        // Intro, as the ASSERT below checks.
        machine.toPickBonusMovie.reset();
        machine.UpdateBonusGame();
        ASSERT_EQ(machine.spinState, M::Intro);
    }

    // This clicks the centre of the sign's hit area. Signs are indexed from 0 here, so sign 0 is
    // "sign 1" in the comments.
    static void ClickSign(TestTokyoLights& machine, int32_t sign) {
        const HitRect& area = T::SignAreas[sign];
        machine.HandleBonusGameClick(area.x + area.width / 2, area.y + area.height / 2);
    }

    FakeMovieLibrary library;
};

// The feature waits in FeaturePending for 3000 ms. The upper bound of 3100 allows for 16-ms frame
// steps. Then the one-second star movie plays, and only after it do the free spins start on their
// own strips with their music.
TEST_F(TokyoLightsFeatures, FourScattersLeadThroughTheStarsToTenFreeSpins) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    machine.scriptedStops = {{38, 38, 5, 38, 38}};
    machine.Spin();
    StepUntil(machine, [&] { return machine.spinState == SpinState::FeaturePending; });
    EXPECT_EQ(machine.freeSpinsLeft, 10);
    const uint32_t pending =
        StepUntil(machine, [&] { return machine.spinState != SpinState::FeaturePending; });
    EXPECT_GE(pending, 3000u);
    EXPECT_LT(pending, 3100u);
    ASSERT_EQ(machine.spinState, M::ToFreeSpins);
    EXPECT_TRUE(machine.toFreeSpinsMovie->IsPlaying());
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    const uint32_t movie = StepUntil(machine, [&] { return machine.spinState != M::ToFreeSpins; });
    EXPECT_GT(movie, 800u);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.freeSpinsRunning, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 10);
    // Position 3 of reel 1 holds 10 only on the free-spin strips.
    EXPECT_EQ(machine.reelStrips[0][3], 10); // the free-spin strips
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
}

// With one spin left and stops showing four picks, the bonus line records 4 picks. The round then
// closes, waits 3 s and passes the second movie into the pick bonus intro.
TEST_F(TokyoLightsFeatures, ARoundWithPicksEndsInTheSecondTransition) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    EnterFreeSpins(machine, 1);
    machine.secondScreenPicks = 0;
    machine.scriptedStops = {{4, 4, 4, 4, 0}}; // four picks on the middle row
    ASSERT_LE(
        StepUntil(machine,
                  [&] { return machine.freeSpinsLeft == 0 && machine.spinState == SpinState::ShowWins; }),
        15000u);
    EXPECT_EQ(machine.secondScreenPicks, 4);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 4);
    // The round closes after the plate's fade, then waits 3 s for the stars.
    ASSERT_LE(StepUntil(machine, [&] { return machine.freeSpinsRunning == 0; }), 10000u);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());
    // Statistics word 25 reads 1 once this round has closed.
    EXPECT_EQ(machine.CurrentSessionBlock().words[25], 1u);
    const uint32_t pending =
        StepUntil(machine, [&] { return machine.spinState != SpinState::FeaturePending; });
    EXPECT_GE(pending, 3000u);
    EXPECT_LT(pending, 3100u);
    EXPECT_EQ(machine.spinState, M::ToPickBonus);
    StepUntil(machine, [&] { return machine.spinState != M::ToPickBonus; });
    EXPECT_EQ(machine.spinState, M::Intro);
    EXPECT_EQ(machine.bonusGameRunning, 1);
    EXPECT_TRUE(machine.pickBonusMusic->IsPlaying());
}

// When the round won no picks, bonusTriggered stays 0, so even 4 s later the pick transition never
// begins.
TEST_F(TokyoLightsFeatures, ARoundWithoutPicksReturnsToTheBaseGame) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    EnterFreeSpins(machine, 1);
    machine.secondScreenPicks = 0;
    machine.scriptedStops = {{57, 7, 27, 49, 12}}; // multiplier 3, a Male line
    ASSERT_LE(StepUntil(machine, [&] { return machine.freeSpinsRunning == 0; }), 15000u);
    EXPECT_EQ(machine.bonusTriggered, 0);
    Step(machine, 4000);
    EXPECT_NE(machine.spinState, M::ToPickBonus);
    // This check relies on the SpinState order, with every base-game state at or below
    // FeaturePending.
    EXPECT_LE(machine.spinState, SpinState::FeaturePending);
}

// A prize of multiple x 20 credits plays credit sound 0 at 2x, 1 at 5x and 2 at 12x. 2x and 12x go
// on to a reaction in the AveragePick or GoodPick category, while 5x returns to the board. The
// click spends one of the two picks.
TEST_F(TokyoLightsFeatures, PrizeSoundsAndReactions) {
    struct Case {
        int32_t multiple;
        int32_t sound;
        int32_t state;
        int32_t category;
    };
    for (const Case& c : {Case{2, 0, M::Dialogue, T::AveragePick}, Case{5, 1, M::Board, -1},
                          Case{12, 2, M::Dialogue, T::GoodPick}}) {
        SCOPED_TRACE(c.multiple);
        TestTokyoLights machine(nullptr, 0);
        Prepare(machine);
        StartPickBonus(machine, 2);
        machine.spinState = M::Board;
        machine.signPrizes[0] = c.multiple * 20;
        ClickSign(machine, 0);
        EXPECT_EQ(machine.spinState, M::SignZoom);
        EXPECT_EQ(machine.secondScreenPicks, 1);
        // One 16-ms frame ends the zoom here. The reveal lasts through 2000 ms and has ended by
        // 2032.
        Step(machine, 16);
        ASSERT_EQ(machine.spinState, M::PrizeReveal);
        for (int32_t sound = 0; sound < 3; ++sound)
            EXPECT_EQ(machine.creditSamples[sound]->IsPlaying(), sound == c.sound) << sound;
        Step(machine, 1984);
        EXPECT_EQ(machine.spinState, M::PrizeReveal);
        Step(machine, 32);
        EXPECT_EQ(machine.spinState, c.state);
        if (c.category >= 0) {
            EXPECT_EQ(machine.dialogueCategory, c.category);
        }
        EXPECT_EQ(machine.bonusTotal, c.multiple * 20);
        EXPECT_EQ(machine.signPicked[0], 1);
    }
}

// Opening the last unpicked sign deals a fresh board, leaving 15 unpicked signs whose prizes are 1
// to 15 times the bet of 20. The reaction still follows the prize just won: 12 x 20 = 240.
TEST_F(TokyoLightsFeatures, TheSixteenthPickPlaysOnAFreshBoard) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    StartPickBonus(machine, 2);
    machine.spinState = M::Board;
    std::fill(std::begin(machine.signPicked), std::end(machine.signPicked), 1);
    machine.signPicked[14] = 0;
    machine.signPrizes[14] = 12 * 20;
    ClickSign(machine, 14);
    Step(machine, 2100);
    EXPECT_EQ(machine.CountUnpickedSigns(), 15);
    for (int32_t prize : machine.signPrizes) {
        EXPECT_EQ(prize % 20, 0);
        EXPECT_GE(prize, 20);
        EXPECT_LE(prize, 15 * 20);
    }
    // The reaction follows the fifteenth prize.
    EXPECT_EQ(machine.spinState, M::Dialogue);
    EXPECT_EQ(machine.dialogueCategory, T::GoodPick);
    EXPECT_EQ(machine.bonusTotal, 240);
}

// Each sign's prize by its own draw out of 17, in sign order, times the total bet; seeds are taken until
// every entry of the table has been dealt, the last (15 x) among them.
TEST_F(TokyoLightsFeatures, SignPrizesFollowTheirTable) {
    // Prize = multiples[draw % 17] x total bet. At a total bet of 20 x 2 = 40, entry 16 gives 15 x
    // 40 = 600.
    const int32_t multiples[17] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 12, 15};
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 2);
    std::set<uint32_t> entries;
    // Seeds are tried until all 17 entries have appeared, checking at most 100 seeds.
    for (uint32_t seed = 1; seed <= 100 && entries.size() < 17; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // A second generator seeded the same way replays the draws DealSignPrizes makes, one per
        // sign in order.
        RandomGenerator mirror;
        mirror.Seed(seed);
        machine.signPicked[3] = 1;
        machine.DealSignPrizes();
        for (int32_t sign = 0; sign < T::SignCount; ++sign) {
            const uint32_t entry = mirror.NextUInt32() % 17;
            entries.insert(entry);
            EXPECT_EQ(machine.signPrizes[sign], multiples[entry] * 40) << sign;
        }
        EXPECT_EQ(machine.CountUnpickedSigns(), 15);
    }
    EXPECT_EQ(entries.size(), 17u);
}

// Clicks are ignored during the intro, on a picked sign, on empty space, during the zoom and the
// reveal, and while a BonusOver line is being spoken. A click spends a pick only when it opens a
// sign.
TEST_F(TokyoLightsFeatures, ClicksThatOpenNothing) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    StartPickBonus(machine, 3);
    // During the intro nothing opens.
    ClickSign(machine, 0);
    EXPECT_EQ(machine.spinState, M::Intro);
    machine.spinState = M::Board;
    // A picked sign and the space between signs open nothing.
    machine.signPicked[0] = 1;
    ClickSign(machine, 0);
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.spinState, M::Board);
    EXPECT_EQ(machine.secondScreenPicks, 3);
    // On the shared edge of signs 12 and 14 the first in order opens.
    machine.HandleBonusGameClick(528, 250);
    EXPECT_EQ(machine.selectedSign, 11);
    // Nor during the zoom or the reveal.
    machine.HandleBonusGameClick(528, 250);
    EXPECT_EQ(machine.secondScreenPicks, 2);
    Step(machine, 16);
    ClickSign(machine, 3);
    EXPECT_EQ(machine.spinState, M::PrizeReveal);
    EXPECT_EQ(machine.secondScreenPicks, 2);
    // The closing line cannot be skipped.
    machine.spinState = M::Dialogue;
    machine.dialogueCategory = T::BonusOver;
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(machine.spinState, M::Dialogue);
}

// The board waits between 4992 and 5024 ms before starting an idle line. Each idle line differs
// from the one before it, and a click returns to the board with both characters Talking. The fixed
// seed makes the sequence repeatable.
TEST_F(TokyoLightsFeatures, IdleLinesDifferAndAClickReturnsToTheBoard) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    SeedRandom(3);
    StartPickBonus(machine, 3);
    machine.spinState = M::Board;
    machine.RestartIdleTimer();
    int32_t previous = machine.dialogueLine;
    for (int32_t wait = 0; wait < 8; ++wait) {
        Step(machine, 4992);
        ASSERT_EQ(machine.spinState, M::Board);
        Step(machine, 32);
        ASSERT_EQ(machine.spinState, M::Dialogue);
        EXPECT_EQ(machine.dialogueCategory, T::Idle);
        EXPECT_NE(machine.dialogueLine, previous);
        previous = machine.dialogueLine;
        machine.HandleBonusGameClick(10, 10);
        EXPECT_EQ(machine.spinState, M::Board);
        EXPECT_EQ(machine.femaleMovieIndex, T::Talking);
        EXPECT_EQ(machine.maleMovieIndex, T::Talking);
    }
}

TEST_F(TokyoLightsFeatures, MouseOverSoundOncePerChange) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    StartPickBonus(machine, 3);
    machine.spinState = M::Board;
    int32_t sounds = 0;
    // Each move samples the sound after 16 ms and again after 416 ms, once the short sound has
    // ended. So entering a sign counts once, and staying on it counts nothing. Restarting the idle
    // timer keeps an idle line from starting in between.
    const auto moveTo = [&](int32_t x, int32_t y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
        Step(machine, 16);
        sounds += machine.mouseOverSample->IsPlaying();
        // The short sound ends; staying on the sign plays it no more.
        Step(machine, 400);
        sounds += machine.mouseOverSample->IsPlaying();
        machine.RestartIdleTimer();
    };
    moveTo(10, 10);
    EXPECT_EQ(sounds, 0);
    moveTo(106, 90); // sign 1
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(machine.hoveredSign, 0);
    moveTo(250, 175); // sign 2
    EXPECT_EQ(sounds, 2);
    moveTo(10, 10);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(machine.hoveredSign, -1);
    // Input is shared, so the mouse is put back for other tests.
    GetInputRecord().mouseX = GetInputRecord().mouseY = 0;
}

TEST_F(TokyoLightsFeatures, BonusStartLinesCycleOverTheMachinesLife) {
    TestTokyoLights machine(nullptr, 0);
    machine.dialogueCategory = T::BonusStart;
    for (int32_t cycle = 0; cycle < 2; ++cycle) {
        std::set<int32_t> lines;
        for (int32_t bonus = 0; bonus < 4; ++bonus)
            lines.insert(machine.ChooseDialogueLine());
        EXPECT_EQ(lines, (std::set<int32_t>{0, 1, 2, 3}));
    }
}

TEST_F(TokyoLightsFeatures, DialoguePartsAlternateAndHoldTheirTimes) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    StartPickBonus(machine, 1);
    machine.spinState = M::Dialogue;
    machine.dialogueCategory = T::Idle;
    machine.dialogueLine = 1;
    machine.dialoguePart = 0;
    machine.StartDialoguePart();
    const int32_t lengths[4] = {3265, 1829, 2534, 2560};
    const int32_t speakerMovies[4][2] = {{T::Talking, T::Talking},
                                         {T::Talking, T::Talking},
                                         {T::Talking, T::Talking},
                                         {T::Talking, T::Yelling}};
    for (int32_t part = 0; part < 4; ++part) {
        EXPECT_EQ(machine.dialoguePart, part);
        EXPECT_EQ(machine.femaleMovieIndex, speakerMovies[part][0]);
        EXPECT_EQ(machine.maleMovieIndex, speakerMovies[part][1]);
        const uint32_t took = StepUntil(
            machine, [&] { return machine.dialoguePart != part || machine.spinState != M::Dialogue; });
        EXPECT_GE(took, static_cast<uint32_t>(lengths[part])) << part;
        EXPECT_LT(took, static_cast<uint32_t>(lengths[part] + 40)) << part;
    }
    EXPECT_EQ(machine.spinState, M::Board);
    EXPECT_EQ(machine.maleMovieIndex, T::Talking);
}

TEST_F(TokyoLightsFeatures, BonusOverLinesLeaveTheirSpeakerInPlace) {
    FakeMovie clip;
    clip.frames = 120;
    clip.framesPerSecond = 30;
    library.Add(MaleBonusOverPath, clip);
    for (const auto& [line, female, male] :
         {std::tuple{3, T::Talking, T::BonusOverMovie}, std::tuple{6, T::Talking, T::Talking}}) {
        TestTokyoLights machine(nullptr, 0);
        Prepare(machine);
        MakeIfEmpty(machine.characterMovies[T::Male][T::BonusOverMovie])->Open(MaleBonusOverPath, true);
        StartPickBonus(machine, 0);
        machine.spinState = M::Dialogue;
        machine.dialogueCategory = T::BonusOver;
        machine.dialogueLine = line;
        machine.dialoguePart = 0;
        machine.StartDialoguePart();
        StepUntil(machine, [&] { return machine.spinState != M::Dialogue; });
        EXPECT_EQ(machine.spinState, M::BonusComplete) << line;
        EXPECT_EQ(machine.femaleMovieIndex, female) << line;
        EXPECT_EQ(machine.maleMovieIndex, male) << line;
        if (male == T::BonusOverMovie) {
            EXPECT_EQ(machine.characterMovies[T::Male][T::BonusOverMovie]->GetCurrentFrame(), 90u);
        }
    }
}

// One pick plays from intro to BonusComplete. A click then leaves, and one frame later the prize
// is on the bonus line and in lastWin.
TEST_F(TokyoLightsFeatures, OnePickPlaysThroughAndIsPaid) {
    TestTokyoLights machine(nullptr, 0);
    Prepare(machine);
    machine.denomination = 25;
    SeedRandom(8);
    StartPickBonus(machine, 1);
    ASSERT_LE(StepUntil(machine, [&] { return machine.spinState == M::Board; }), 20000u);
    const int32_t prize = machine.signPrizes[6];
    ClickSign(machine, 6);
    ASSERT_LE(StepUntil(machine, [&] { return machine.spinState == M::BonusComplete; }), 20000u);
    EXPECT_EQ(machine.dialogueCategory, T::BonusOver);
    EXPECT_EQ(machine.bonusTotal, prize);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::LeavingBonus);
    Step(machine, 16);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], prize);
    EXPECT_EQ(machine.lastWin, prize);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_FALSE(machine.pickBonusMusic->IsPlaying());
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[18], 1u);
    // Statistics word 18 reads 1, and the 64-bit values at words 20 and 22 both equal the prize x
    // denomination 25.
    EXPECT_EQ(block.Get64(20), int64_t{prize} * 25);
    EXPECT_EQ(block.Get64(22), int64_t{prize} * 25);
}

} // namespace
