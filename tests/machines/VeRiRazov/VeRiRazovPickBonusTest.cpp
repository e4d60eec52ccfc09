// "Ve Ri Razov"'s three pick bonuses on the seeded generator and the manual clock: the Reindeer's
// shuffle and Glimmer, the Gift's draws and timing, the House's draws, buttons and verdicts.
#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

#include "media/RandomGenerator.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeRiRazov/VeRiRazovBonusFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VeRiRazovSlotGameClass;
using namespace VeRiRazov;

// The prize of each reindeer identity, x the total bet.
constexpr int32_t ReindeerPrizes[15] = {15, 12, 10, 9, 8, 7, 6, 5, 1, 1, 1, 1, 1, 1, 0};

// Helpers shared by the pick tests: packing colours the way drawing writes them, clearing the
// screen, finding the cell of a reindeer identity, and playing one pick through to its end on the
// manual clock.
class VeRiRazovPickBonus : public VeRiRazovBonusTest {
  protected:
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    static void ClearScreen() {
        // Zeroes 600 rows of the back surface, so a later pixel check sees only what the next draw
        // wrote.
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static int32_t CellOfIdentity(const TestVeRiRazov& machine, int32_t identity) {
        // A linear search by std::find; when no cell holds the identity, the result is BoardCells,
        // one past the last cell.
        return static_cast<int32_t>(
            std::find(std::begin(machine.reindeerIdentity), std::end(machine.reindeerIdentity), identity) -
            std::begin(machine.reindeerIdentity));
    }
    // Picks a reindeer and lets its reveal run out.
    void PickReindeer(TestVeRiRazov& machine, int32_t identity) {
        ClickCell(machine, CellOfIdentity(machine, identity));
        // A fatal assertion here ends only this helper; the calling test goes on with its next
        // line.
        ASSERT_EQ(machine.spinState, M::ReindeerReveal);
        // Steps of 101 ms, each just over the 100 ms a reveal step needs; the helper ignores
        // StepUntil's false after its 20000 steps.
        StepUntil(machine, 101, [&] { return machine.spinState != M::ReindeerReveal; });
    }
    void OpenGift(TestVeRiRazov& machine, int32_t cell) {
        ClickCell(machine, cell);
        // A gift passes through both GiftOpening and GiftReveal, so the wait ends only once
        // neither holds; a click on an opened cell returns at once, since the state is still
        // GiftPick.
        StepUntil(machine, 16,
                  [&] { return machine.spinState != M::GiftOpening && machine.spinState != M::GiftReveal; });
    }
    // Picks a house and answers naughty (0) or nice (1), then lets the check-off run out.
    void JudgeHouse(TestVeRiRazov& machine, int32_t cell, int32_t guess) {
        ClickCell(machine, cell);
        const HitRect& rect = machine.cellRects[cell];
        // x + 50 with y + 20 lands in the naughty band (rows 0 to 40 of the cell) and y + 60 in
        // the nice band (46 to 86), as NaughtyAndNiceButtonsWithTheGapBetween shows.
        machine.HandleBonusGameClick(rect.x + 50, rect.y + (guess ? 60 : 20));
        StepUntil(machine, 101, [&] { return machine.spinState != M::HouseCheck; });
    }
};

// ----- Reindeer -----

TEST_F(VeRiRazovPickBonus, ReindeerShuffledInPairsByAHundredSwaps) {
    for (uint32_t seed : {5u, 77u}) {
        // The twin replays the machine's draws: 100 swaps of two cells, each drawn mod BoardCells;
        // a swap of a cell with itself leaves the order unchanged.
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        int32_t identity[BoardCells];
        std::iota(std::begin(identity), std::end(identity), 0);
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t a = twin.NextUInt32() % BoardCells;
            const uint32_t b = twin.NextUInt32() % BoardCells; // may equal a
            std::swap(identity[a], identity[b]);
        }
        TestVeRiRazov machine(nullptr, 0);
        // Reseeding after the machine is built makes Start's shuffle begin at the seed's first
        // draw, as the twin's does.
        SeedRandom(seed);
        Start(machine, M::ReindeerBonus, 3);
        EXPECT_EQ(machine.picksRemaining, 3);
        for (int32_t cell = 0; cell < BoardCells; ++cell) {
            EXPECT_EQ(machine.reindeerIdentity[cell], identity[cell]) << seed << " cell " << cell;
            // The prize is the identity's table entry times the bet: identity 0 gives 15 x 45 =
            // 675.
            EXPECT_EQ(machine.reindeerPrize[cell], ReindeerPrizes[identity[cell]] * TotalBet);
        }
    }
}

// Glimmer first keeps all three picks and doubles the next prize; the doubled cell shows its single
// prize under the 2X mark.
TEST_F(VeRiRazovPickBonus, GlimmerFirstDoublesTheNextPrize) {
    TestVeRiRazov machine(nullptr, 0);
    Start(machine, M::ReindeerBonus, 3);
    ToPicks(machine);
    const int32_t glimmer = CellOfIdentity(machine, Glimmer);
    ClickCell(machine, glimmer);
    // The pick is taken at the click; the reveal gives it back when Glimmer comes first.
    EXPECT_EQ(machine.picksRemaining, 2);
    // The reveal takes 21 steps of more than 100 ms; clicks wait for it.
    for (int step = 0; step < 20; ++step) {
        Step(machine, 101);
        ClickCell(machine, (glimmer + 1) % BoardCells);
    }
    EXPECT_EQ(machine.spinState, M::ReindeerReveal);
    // The 21st step is split into 100 ms and 1 ms to show that the reveal ends exactly once 101 ms
    // more have passed.
    Step(machine, 100);
    EXPECT_EQ(machine.spinState, M::ReindeerReveal);
    Step(machine, 1);
    EXPECT_EQ(machine.spinState, M::ReindeerPick);
    EXPECT_EQ(machine.picksRemaining, 3);
    EXPECT_EQ(machine.doubleNextPick, 1);
    EXPECT_EQ(machine.bonusAward, 0);

    const int32_t vixen = CellOfIdentity(machine, 3); // 9 x the bet
    ClickCell(machine, vixen);
    // The first reveal frame comes after more than 750 ms: at 750 ms it is still 0, at 751 ms it
    // is 1.
    Step(machine, 750);
    EXPECT_EQ(machine.revealFrame, 0);
    Step(machine, 1);
    EXPECT_EQ(machine.revealFrame, 1);
    Step(machine, 751);
    // 2 x 9 x 45 = 810; the double is used up and the pick counts this time, leaving 2.
    EXPECT_EQ(machine.bonusAward, 2 * 9 * TotalBet);
    EXPECT_EQ(machine.doubledReindeer, vixen);
    EXPECT_EQ(machine.doubleNextPick, 0);
    EXPECT_EQ(machine.picksRemaining, 2);

    // 405 in digits of 10 x 10 below the 40 x 20 mark.
    machine.twoXSmallPicture = SolidPicture(40, 20, 250, 0, 0);
    for (int digit = 0; digit < 10; ++digit)
        machine.digitPictures[digit] = SolidPicture(10, 10, 0, static_cast<uint8_t>(20 * digit + 10), 0);
    ClearScreen();
    machine.DrawBoardCell(vixen);
    const int32_t x = machine.cellRects[vixen].x;
    const int32_t y = machine.cellRects[vixen].y;
    // The 40-wide mark is centred in the 116-wide cell, at x + 38; the pixel 4 further in is red.
    EXPECT_EQ(platform.PixelAt(x + (116 - 40) / 2 + 4, y), Colour(250, 0, 0));
    // The single prize 9 x 45 = 405, three digits 30 wide, starts at x + (116 - 30) / 2 = 43, in
    // the rows just below the 20-row mark.
    EXPECT_EQ(platform.PixelAt(x + 43, y + 21), Colour(0, 90, 0));  // 4
    EXPECT_EQ(platform.PixelAt(x + 53, y + 21), Colour(0, 10, 0));  // 0
    // x + 72 is the last column of the 5, which spans 63 to 72; y + 29 is the digits' last row.
    EXPECT_EQ(platform.PixelAt(x + 72, y + 29), Colour(0, 110, 0)); // 5
    // A prize that was not doubled is centred without the mark.
    PickReindeer(machine, 0);
    const int32_t dasher = CellOfIdentity(machine, 0);
    ClearScreen();
    machine.DrawBoardCell(dasher);
    EXPECT_EQ(platform.PixelAt(machine.cellRects[dasher].x + 43, machine.cellRects[dasher].y + 47),
              Colour(0, 130, 0));
    // 810 from the doubled Vixen plus 675 from Dasher.
    EXPECT_EQ(machine.bonusAward, (18 + 15) * TotalBet);
}

TEST_F(VeRiRazovPickBonus, GlimmerLastGivesOneMorePick) {
    TestVeRiRazov machine(nullptr, 0);
    Start(machine, M::ReindeerBonus, 3);
    ToPicks(machine);
    PickReindeer(machine, 8);
    PickReindeer(machine, 9);
    // Picking Glimmer with one pick left spends that pick and gets it back at the end of the
    // reveal, so one pick remains and the next prize is doubled.
    PickReindeer(machine, Glimmer);
    EXPECT_EQ(machine.spinState, M::ReindeerPick);
    EXPECT_EQ(machine.picksRemaining, 1);
    PickReindeer(machine, 1);
    EXPECT_EQ(machine.spinState, M::BonusDone);
    // 1 + 1 from identities 8 and 9, then 2 x 12 for the doubled identity 1: 26 x 45 = 1170.
    EXPECT_EQ(machine.bonusAward, (1 + 1 + 2 * 12) * TotalBet);
}

TEST_F(VeRiRazovPickBonus, TheBestAwardOfFiveReindeerIs3105AtABetOf45) {
    TestVeRiRazov machine(nullptr, 0);
    Start(machine, M::ReindeerBonus, 5);
    ToPicks(machine);
    // Glimmer first keeps all five picks and doubles Dasher: 2 x 15 + 12 + 10 + 9 + 8 = 69, and 69
    // x 45 = 3105.
    for (int32_t identity : {Glimmer, 0, 1, 2, 3, 4})
        PickReindeer(machine, identity);
    EXPECT_EQ(machine.spinState, M::BonusDone);
    EXPECT_EQ(machine.bonusAward, 3105);
}

TEST_F(VeRiRazovPickBonus, ClicksOnAPickedCellOrBetweenCellsDoNothing) {
    TestVeRiRazov machine(nullptr, 0);
    Start(machine, M::ReindeerBonus, 3);
    ToPicks(machine);
    PickReindeer(machine, 5);
    const HitRect first = machine.cellRects[0];
    const std::pair<int32_t, int32_t> misses[] = {
        {machine.cellRects[CellOfIdentity(machine, 5)].x + 3,
         machine.cellRects[CellOfIdentity(machine, 5)].y + 3},
        {first.x + 117, first.y + 10}, // between reels 1 and 2
        {first.x + 10, first.y + 103}, // between rows 1 and 2
        {first.x - 1, first.y + 10},
    };
    for (const auto& [x, y] : misses) {
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::ReindeerPick) << x << "," << y;
        EXPECT_EQ(machine.picksRemaining, 2);
    }
    // All four edges of a cell are in it.
    machine.HandleBonusGameClick(first.x + 116, first.y + 102);
    EXPECT_EQ(machine.selectedReindeer == 0, CellOfIdentity(machine, 5) != 0);
}

// ----- Gift -----

TEST_F(VeRiRazovPickBonus, GiftDrawsWrappingContentAndValueCellByCell) {
    TestVeRiRazov machine(nullptr, 0);
    SeedRandom(31);
    RandomGenerator twin;
    twin.Seed(31);
    Start(machine, M::GiftBonus, 4);
    EXPECT_EQ(machine.picksRemaining, 4);
    for (int32_t cell = 0; cell < BoardCells; ++cell) {
        // Three draws per cell, cell by cell: the box's look mod 5, the content mod 6, then the
        // multiple.
        EXPECT_EQ(machine.giftBoxKind[cell], static_cast<int32_t>(twin.NextUInt32() % 5)) << cell;
        const int32_t content = static_cast<int32_t>(twin.NextUInt32() % 6);
        EXPECT_EQ(machine.giftContent[cell], content) << cell;
        // Content 0 draws a multiple of 1 to 3 of the bet; every other content draws 2 to 11.
        const int32_t multiple = content == 0 ? static_cast<int32_t>(twin.NextUInt32() % 3 + 1)
                                              : static_cast<int32_t>(twin.NextUInt32() % 10 + 2);
        EXPECT_EQ(machine.giftValue[cell], multiple * TotalBet) << cell;
    }
}

TEST_F(VeRiRazovPickBonus, ThreeGiftsPay3To33TimesTheBet) {
    std::minstd_rand player(3);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        TestVeRiRazov machine(nullptr, 0);
        Start(machine, M::GiftBonus, 3);
        ToPicks(machine);
        int32_t expected = 0;
        while (machine.spinState == M::GiftPick) {
            const int32_t cell = static_cast<int32_t>(player() % BoardCells);
            // A click on a picked cell adds nothing, so only unpicked cells count towards the
            // expected award.
            if (!machine.giftPicked[cell]) expected += machine.giftValue[cell];
            OpenGift(machine, cell);
        }
        EXPECT_EQ(machine.spinState, M::BonusDone);
        EXPECT_EQ(std::count(std::begin(machine.giftPicked), std::end(machine.giftPicked), 1), 3);
        EXPECT_EQ(machine.bonusAward, expected);
        EXPECT_GE(machine.bonusAward, 3 * TotalBet);
        // Three gifts of 1 to 11 x the bet each sum to between 3 and 33 x the bet.
        EXPECT_LE(machine.bonusAward, 33 * TotalBet);
    }
}

// The toy's sound plays at the click, 250 ms before its fade; the fade is full, and the pick
// resolved, 510 ms later. Clicks meanwhile do nothing.
TEST_F(VeRiRazovPickBonus, GiftSoundAtTheClickThenTheFade) {
    const char* sounds[] = {"HHDCoal.mp3",      "HHDDoll.mp3", "HHDDrum.mp3",
                            "HHDJackInBox.mp3", "HHDBear.mp3", "HHDWhistle.mp3"};
    for (const char* sound : sounds)
        WriteMachineSoundFile(std::string("HHDBonusGame/GiftInGameBonus/") + sound);
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    Start(machine, M::GiftBonus, 3);
    ToPicks(machine);
    ClickCell(machine, 7);
    EXPECT_EQ(machine.spinState, M::GiftOpening);
    EXPECT_TRUE(machine.giftContentSamples[machine.giftContent[7]]->IsPlaying());
    EXPECT_EQ(machine.picksRemaining, 2);
    // Neither another cell nor the open one may change the selection or the picks while the gift
    // plays out.
    auto clickOthers = [&] {
        ClickCell(machine, 8);
        ClickCell(machine, 7);
        EXPECT_EQ(machine.selectedGift, 7);
        EXPECT_EQ(machine.picksRemaining, 2);
    };
    // Whole frames of 10 ms, update and drawing as the game runs them.
    for (int frame = 0; frame < 25; ++frame) {
        Frame(10);
        machine.Draw(0);
        clickOthers();
    }
    // 25 frames make 250 ms and the gift is still opening; the fade starts on the next frame.
    EXPECT_EQ(machine.spinState, M::GiftOpening);
    Frame(10);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, M::GiftReveal);
    for (int frame = 0; frame < 50; ++frame) {
        Frame(10);
        machine.Draw(0);
        clickOthers();
    }
    // 50 more frames, 500 ms, still show the fade; the 51st resolves the pick, 510 ms after it
    // began.
    EXPECT_EQ(machine.spinState, M::GiftReveal);
    Frame(10);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, M::GiftPick);
    EXPECT_EQ(machine.giftPicked[7], 1);
    EXPECT_EQ(machine.bonusAward, machine.giftValue[7]);
}

// ----- House -----

TEST_F(VeRiRazovPickBonus, HouseDrawsLooksThenWrongThenRightValues) {
    TestVeRiRazov machine(nullptr, 0);
    SeedRandom(8);
    RandomGenerator twin;
    twin.Seed(8);
    Start(machine, M::HouseBonus, 3);
    // The House always gives five picks, whatever trigger count Start passed.
    EXPECT_EQ(machine.picksRemaining, 5); // always five
    for (int32_t house = 0; house < BoardCells; ++house) {
        // Unlike the Gift, the draws come in passes: first each house's look (two bits) and truth
        // (one bit), then every wrong value, then every right value.
        EXPECT_EQ(machine.houseKind[house], static_cast<int32_t>(twin.NextUInt32() & 3)) << house;
        EXPECT_EQ(machine.houseIsNice[house], static_cast<int32_t>(twin.NextUInt32() & 1)) << house;
    }
    for (int32_t house = 0; house < BoardCells; ++house)
        EXPECT_EQ(machine.houseWrongValue[house], static_cast<int32_t>(twin.NextUInt32() % 3 + 1) * TotalBet);
    for (int32_t house = 0; house < BoardCells; ++house)
        EXPECT_EQ(machine.houseRightValue[house],
                  static_cast<int32_t>(twin.NextUInt32() % 12 + 4) * TotalBet);
}

TEST_F(VeRiRazovPickBonus, NaughtyAndNiceButtonsWithTheGapBetween) {
    struct Case {
        int32_t dx, dy;
        int32_t choice; // -1: nothing happens
    };
    // Rows 0 to 40 are naughty, 41 to 45 a gap, 46 to 86 nice, and below that nothing; x + 117 is
    // outside the cell.
    const Case cases[] = {
        {0, 0, 0},    {116, 40, 0}, {50, 41, -1},  {50, 45, -1},  {0, 46, 1},
        {116, 86, 1}, {50, 87, -1}, {50, 100, -1}, {117, 20, -1},
    };
    for (const Case& c : cases) {
        TestVeRiRazov machine(nullptr, 0);
        Start(machine, M::HouseBonus, 3);
        ToPicks(machine);
        ClickCell(machine, 6);
        ASSERT_EQ(machine.spinState, M::HouseChoice);
        const HitRect& cell = machine.cellRects[6];
        machine.HandleBonusGameClick(cell.x + c.dx, cell.y + c.dy);
        EXPECT_EQ(machine.houseChoice, c.choice) << c.dx << "," << c.dy;
        EXPECT_EQ(machine.spinState, c.choice < 0 ? M::HouseChoice : M::HouseCheck);
        // A choice spends a pick the moment it is made; a miss leaves all five.
        EXPECT_EQ(machine.picksRemaining, c.choice < 0 ? 5 : 4);
        if (c.choice >= 0) {
            EXPECT_EQ(machine.naughtyLit, c.choice == 0 ? 1 : 0);
        }
    }
}

// The choice blinks every 450 ms; the check-off shows the house's truth whatever the guess, and its
// verdict voice is of the truth; the house resolves after 41 steps and shows what it paid.
TEST_F(VeRiRazovPickBonus, TheVerdictShowsTheTruth) {
    const char* sounds[] = {"HHDNaughty.mp3", "HHDNaughty2.mp3", "HHDNaughty3.mp3", "HHDNice.mp3",
                            "HHDNice2.mp3",   "HHDNice3.mp3",    "HHDCheckoff.mp3"};
    for (const char* sound : sounds)
        WriteMachineSoundFile(std::string("HHDBonusGame/HouseInGameBonus/") + sound);
    for (int32_t truth : {0, 1}) {
        TestVeRiRazov machine(nullptr, 0);
        machine.LoadSounds();
        // The blue channel of each frame's picture is its index, so a drawn pixel tells which
        // check frame is on show; red means naughty, green nice.
        for (int32_t frame = 0; frame < CheckFrameCount; ++frame) {
            machine.naughtyCheckFrames[frame] = SolidPicture(116, 104, 200, 0, static_cast<uint8_t>(frame));
            machine.niceCheckFrames[frame] = SolidPicture(116, 104, 0, 200, static_cast<uint8_t>(frame));
        }
        Start(machine, M::HouseBonus, 3);
        machine.houseIsNice[4] = truth;
        ToPicks(machine);
        ClickCell(machine, 4);
        // Naughty is lit at the cell's click and stays lit for 450 ms, going out at 451.
        EXPECT_EQ(machine.naughtyLit, 1);
        Step(machine, 450);
        EXPECT_EQ(machine.naughtyLit, 1);
        Step(machine, 1);
        EXPECT_EQ(machine.naughtyLit, 0);
        // The wrong guess.
        const HitRect& cell = machine.cellRects[4];
        machine.HandleBonusGameClick(cell.x + 50, cell.y + (truth ? 20 : 60));
        ASSERT_EQ(machine.spinState, M::HouseCheck);
        for (int step = 0; step < 20; ++step)
            Step(machine, 101);
        ClearScreen();
        machine.DrawBoardCell(4);
        const uint32_t shown = platform.PixelAt(cell.x + 100, cell.y + 100);
        // After 20 steps the check-off is at frame 10, in the colour of the truth whatever the
        // guess.
        EXPECT_EQ(shown, truth ? Colour(0, 200, 10) : Colour(200, 0, 10)) << truth;
        StepUntil(machine, 101, [&] { return machine.checkFrame == 39; });
        auto& voices = machine.naughtyNiceSamples;
        // Exactly one of the three voices of the true side plays, and none of the other side.
        for (int32_t side : {0, 1})
            EXPECT_EQ(voices[side][0]->IsPlaying() || voices[side][1]->IsPlaying() ||
                          voices[side][2]->IsPlaying(),
                      side == truth);
        EXPECT_TRUE(machine.checkoffSample->IsPlaying());
        Step(machine, 101);
        EXPECT_EQ(machine.spinState, M::HouseCheck);
        Step(machine, 101);
        // The step after frame 39 still checks; the next resolves, making 41 steps, and pays the
        // wrong value.
        EXPECT_EQ(machine.spinState, M::HousePick);
        EXPECT_EQ(machine.housePicked[4], 1);
        EXPECT_EQ(machine.houseGuessedRight[4], 0);
        EXPECT_EQ(machine.bonusAward, machine.houseWrongValue[4]);
        ClearScreen();
        machine.DrawBoardCell(4);
        // A resolved house keeps showing the truth's picture at frame 30.
        EXPECT_EQ(platform.PixelAt(cell.x + 100, cell.y + 100),
                  truth ? Colour(0, 200, 30) : Colour(200, 0, 30));
    }
}

TEST_F(VeRiRazovPickBonus, HouseAwardsLieBetween5And75TimesTheBet) {
    std::minstd_rand player(11);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        TestVeRiRazov machine(nullptr, 0);
        Start(machine, M::HouseBonus, 3);
        ToPicks(machine);
        int32_t expected = 0;
        int32_t judged = 0;
        // The limit of 50 judgements bounds the loop if the bonus never ends.
        while (machine.spinState == M::HousePick && judged < 50) {
            const int32_t house = static_cast<int32_t>(player() % BoardCells);
            const int32_t guess = static_cast<int32_t>(player() % 2);
            // A house already judged adds nothing; a fresh one pays its right value when the guess
            // matches its truth, else its wrong value.
            if (!machine.housePicked[house])
                expected += machine.houseIsNice[house] == guess ? machine.houseRightValue[house]
                                                                : machine.houseWrongValue[house];
            JudgeHouse(machine, house, guess);
            ++judged;
        }
        EXPECT_EQ(machine.spinState, M::BonusDone);
        EXPECT_EQ(std::count(std::begin(machine.housePicked), std::end(machine.housePicked), 1), 5);
        EXPECT_EQ(machine.bonusAward, expected);
        EXPECT_GE(machine.bonusAward, 5 * TotalBet);
        // Five houses of 1 to 15 x the bet each sum to between 5 and 75 x the bet.
        EXPECT_LE(machine.bonusAward, 75 * TotalBet);
    }
}

} // namespace
