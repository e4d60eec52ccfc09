// The board bonus of "Raror Oviv" on the manual clock: the board's draws, the die and the peg, the
// squares' values, the end of the board with and without the double, the multiplier and win flip
// displays, the final screen and the payment, and wins too large for the four win digits.
#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "media/RandomGenerator.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RarorOviv/RarorOvivFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = RarorOvivSlotGameClass;
using RarorOvivBoard = RarorOvivTest;

// A generator seeded alike replays the draws. First comes the die, value 0 to 5. Then 21 squares
// draw from the 15-entry bag after the four 9s: value 0 has 4 chances in 15, value 5 has one. Then
// 100 swaps each draw two squares from 25.
TEST_F(RarorOvivBoard, StartDrawsTheDieThenTheSquaresThenTheSwaps) {
    const int32_t bag[15] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
    for (uint32_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        TestRarorOviv machine(nullptr, 0);
        // Fifteen lines at 3 give a total bet of 45.
        machine.SetBet(15, 3); // 45
        SeedRandom(seed);
        machine.spinState = M::WaitRoll;
        machine.StartBonusGame();

        // The mirror seeded the same way must produce the game's own stream.
        RandomGenerator mirror;
        mirror.Seed(seed);
        const int32_t die = static_cast<int32_t>(mirror.NextUInt32() % 6);
        int32_t board[25];
        for (int32_t square = 0; square < 25; ++square)
            board[square] = square < 4 ? 9 : bag[mirror.NextUInt32() % 15];
        for (int32_t swap = 0; swap < 100; ++swap) {
            const uint32_t a = mirror.NextUInt32() % 25;
            const uint32_t b = mirror.NextUInt32() % 25;
            std::swap(board[a], board[b]);
        }
        EXPECT_EQ(machine.dieValue, die);
        EXPECT_TRUE(std::equal(std::begin(board), std::end(board), std::begin(machine.squareValues)));
        EXPECT_EQ(std::count(std::begin(machine.squareValues), std::end(machine.squareValues), 9), 4);
        EXPECT_EQ(std::count_if(std::begin(machine.squareValues), std::end(machine.squareValues),
                                [](int32_t value) { return value >= 0 && value <= 5; }),
                  21);
        // The next draw is the game's again.
        EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());

        EXPECT_EQ(machine.spinState, M::WaitRoll);
        EXPECT_EQ(machine.pegPosition, 0);
        EXPECT_EQ(machine.multiplier, 0);
        EXPECT_EQ(machine.ShownMultiplierDigits(), 0);
        // A flip digit's frame is three times its digit: 12 shows 4 and 15 shows 5, the tens and
        // ones of the bet 45.
        EXPECT_EQ(machine.flipDigits[2].frame, 12); // 4
        EXPECT_EQ(machine.flipDigits[3].frame, 15); // 5
        EXPECT_EQ(machine.ShownWinDigits(), 0);
    }
}

// Square n sits at peg position 4n, so a 6 from position 0 lands at 24, square 6
// (squareVisited[5]). Value v adds v + 1 to the multiplier. The win is the multiplier times the
// total bet 15 × 2 = 30, so a 2 gives 3 × 30 = 90.
TEST_F(RarorOvivBoard, ASixFromTheStartLandsOnSquareSixAndValueSquaresAddTheirValuePlusOne) {
    WriteBonusSoundFiles();
    for (int32_t value = 0; value <= 5; ++value) {
        SCOPED_TRACE(value);
        TestRarorOviv machine(nullptr, 0);
        machine.LoadSounds();
        machine.StartBoard(15, 2, {0, 1, 2, 3});
        machine.squareValues[5] = value;
        Roll(machine, 6);
        EXPECT_EQ(machine.pegPosition, 24);
        EXPECT_EQ(machine.squareVisited[5], 1);
        EXPECT_EQ(std::count(std::begin(machine.squareVisited), std::end(machine.squareVisited), 1), 1);
        EXPECT_EQ(machine.spinState, M::CountMultiplier);
        EXPECT_EQ(machine.multiplier, value + 1);
        // The landing sound is picked by the square's value, offset from Land1Sound.
        EXPECT_TRUE(machine.bonusSamples[RarorOviv::Land1Sound + value]->IsPlaying());
        EXPECT_TRUE(machine.bonusSamples[RarorOviv::NumberFlipLoopSound]->IsPlaying());

        // Once the count ends, the flip loop sound stops and the bonus waits for the next roll.
        RunToRest(machine);
        EXPECT_EQ(machine.spinState, M::WaitRoll);
        EXPECT_EQ(machine.ShownMultiplierDigits(), value + 1);
        EXPECT_EQ(machine.bonusWin, (value + 1) * 30);
        EXPECT_EQ(machine.ShownWinDigits(), (value + 1) * 30);
        EXPECT_FALSE(machine.bonusSamples[RarorOviv::NumberFlipLoopSound]->IsPlaying());
        machine.UnloadSounds();
    }
}

TEST_F(RarorOvivBoard, ThePegStepsOnePositionEvery67MsAndTheDieNeedsNoAim) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1);
    // A click at any point starts the roll while waiting.
    EXPECT_TRUE(machine.HandleBonusGameClick(0, 599));
    EXPECT_EQ(machine.spinState, M::DieShake);
    // A click while the die rolls is not taken.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    RunBonus(machine, [&] { return machine.spinState == M::DieShow; });
    // Writing dieValue during DieShow replaces the drawn value; 1 gives a face of 2.
    machine.dieValue = 1; // a 2
    RunBonus(
        machine, [&] { return machine.spinState == M::MoveForward; }, 1);
    // A 2 from position 0 targets position 8, square 2.
    EXPECT_EQ(machine.pegTarget, 8);
    for (int32_t position = 1; position <= 8; ++position) {
        // After 67 ms the peg has not moved yet. One more millisecond, 68 in all, takes one step.
        Frame(67);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.pegPosition, position - 1);
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.pegPosition, position);
    }
    EXPECT_EQ(machine.spinState, M::MoveForward);
    // After the eighth step, another 68 ms ends the move and starts the count.
    Frame(68);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::CountMultiplier); // arrived on square 2
    EXPECT_EQ(machine.squareVisited[1], 1);
}

// From position 100, square 25, any face ends at 104. Only a 1 is an exact end, which doubles 150
// to 300 and keeps the multiplier at 10. Any other face adds one to the multiplier, making 11 × 15
// = 165.
TEST_F(RarorOvivBoard, ARollFromSquare25EndsTheBoardExactlyOnAOneElseAddsOne) {
    for (int32_t face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        TestRarorOviv machine(nullptr, 0);
        machine.StartBoard(15, 1);
        machine.pegPosition = 100;
        machine.multiplier = 10;
        machine.bonusWin = 150;
        Roll(machine, face);
        EXPECT_EQ(machine.pegPosition, 104);
        EXPECT_EQ(machine.atEnd, 1);
        EXPECT_EQ(machine.exactEnd, face == 1 ? 1 : 0);
        if (face == 1) {
            EXPECT_EQ(machine.spinState, M::DoubleWin);
            EXPECT_EQ(machine.multiplier, 10);
            // No movie to play: the double comes once more than 500 ms have passed.
            RunBonus(
                machine, [&] { return machine.spinState != M::DoubleWin; }, 10, 500);
            // The state is still DoubleWin after 500 ms of frames.
            EXPECT_EQ(machine.spinState, M::DoubleWin);
        } else {
            EXPECT_EQ(machine.spinState, M::CountMultiplier);
            EXPECT_EQ(machine.multiplier, 11);
        }
        RunToRest(machine);
        EXPECT_EQ(machine.spinState, M::Finished);
        EXPECT_EQ(machine.bonusWin, face == 1 ? 300 : 165);
        EXPECT_EQ(machine.ShownWinDigits(), machine.bonusWin);
    }
}

// The 6000 win doubles to 12000. The final screen reads multiplier 80 as 8, 0 and total bet 15 × 5
// = 75 as 7, 5. It shows 9999 because 12000 needs five digits.
TEST_F(RarorOvivBoard, ADoubleEndOf6000GoesStraightToTheFinalScreenAndAClickPays12000) {
    TestRarorOviv machine(nullptr, 0);
    machine.ClearWins();
    machine.StartBoard(15, 5);
    machine.pegPosition = 100;
    machine.multiplier = 80;
    machine.bonusWin = 6000;
    machine.winDisplayValue = 6000;
    // Frame 18 shows 6 in the thousands place, matching the 6000 already on display.
    machine.flipDigits[4].frame = 18;
    Roll(machine, 1);
    RunBonus(machine, [&] { return machine.spinState != M::DoubleWin; });
    EXPECT_EQ(machine.spinState, M::Finished);
    EXPECT_EQ(machine.bonusWin, 12000);
    EXPECT_EQ(machine.ShownWinDigits(), 6000); // the display does not flip
    int32_t digits[RarorOviv::FlipDigitCount];
    machine.FinalScreenDigits(digits);
    const int32_t expected[RarorOviv::FlipDigitCount] = {8, 0, 7, 5, 9, 9, 9, 9};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(digits)));

    ASSERT_TRUE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 12000);
    EXPECT_EQ(machine.spinWin, 12000);
    EXPECT_EQ(machine.lastWin, 12000);
    EXPECT_EQ(machine.bonusTriggered, 0);
    // After payment the state falls to one ordered before WaitRoll.
    EXPECT_LT(machine.spinState, M::WaitRoll);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    // Words 18 (rounds), 20 and 21 (the largest bonus win), 22 and 23 (the total), in cents.
    EXPECT_EQ(block.words[18], 1u);
    // Statistics keep cents: credits times denomination.
    EXPECT_EQ(block.Get64(20), 12000 * machine.denomination);
    EXPECT_EQ(block.Get64(22), 12000 * machine.denomination);
}

// Wins beyond the four win digits: the display and the final screen show 9999, the win is paid whole.
TEST_F(RarorOvivBoard, WinsOf10000AndMoreShow9999AndPayInFull) {
    // Win = (multiplier + 1) × lines × bet, doubled on a 1. At 10 lines of 5 (50), 199 + 1 = 200
    // gives 10000 and 499 + 1 gives 25000. At 75, 134 × 75 gives 10050. The double takes 250 × 50
    // = 12500 to 25000.
    struct Case {
        const char* name;
        int32_t lines;
        int32_t bet;
        int32_t multiplier;
        int32_t face;
        int32_t win;
    };
    for (const Case& c : {
             Case{"10000 by the end's one", 10, 5, 199, 2, 10000},
             Case{"10050 at fifteen lines of five", 15, 5, 133, 6, 10050},
             Case{"25000 by the end's one", 10, 5, 499, 3, 25000},
             Case{"25000 through the double", 10, 5, 250, 1, 25000},
         }) {
        SCOPED_TRACE(c.name);
        TestRarorOviv machine(nullptr, 0);
        machine.ClearWins();
        machine.StartBoard(c.lines, c.bet);
        machine.pegPosition = 100;
        machine.multiplier = c.multiplier;
        // The starting win matches the multiplier times the total bet.
        machine.bonusWin = c.multiplier * c.lines * c.bet;
        Roll(machine, c.face);
        RunBonus(machine, [&] { return machine.spinState == M::Finished; });
        ASSERT_EQ(machine.spinState, M::Finished);
        EXPECT_EQ(machine.bonusWin, c.win);
        // The double does not flip the display, so only the other faces show 9999.
        if (c.face != 1) {
            EXPECT_EQ(machine.ShownWinDigits(), 9999);
        }
        int32_t digits[RarorOviv::FlipDigitCount];
        machine.FinalScreenDigits(digits);
        for (int32_t place = 0; place < RarorOviv::FlipDigitCount; ++place) {
            EXPECT_GE(digits[place], 0) << place;
            EXPECT_LE(digits[place], 9) << place;
        }
        // The four win places hold nine on the final screen.
        for (int32_t place = 4; place < 8; ++place)
            EXPECT_EQ(digits[place], 9) << place;
        machine.DrawBonusGame();
        ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], c.win);
        EXPECT_EQ(machine.spinWin, c.win);
    }
}

// Frame 27 puts 9 in all four win places, so the display is full. Square 2 of value 2 adds 3 to
// 300, giving 303 × 50 = 15150.
TEST_F(RarorOvivBoard, AWinAlreadyShownAt9999MovesOnAtOnce) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(10, 5);
    machine.squareValues[1] = 2;
    machine.pegPosition = 4;
    machine.multiplier = 300;
    for (int32_t index = 4; index < 8; ++index)
        machine.flipDigits[index].frame = 27;
    Roll(machine, 1);
    ASSERT_EQ(machine.spinState, M::CountMultiplier);
    RunToRest(machine);
    EXPECT_EQ(machine.spinState, M::WaitRoll);
    EXPECT_EQ(machine.bonusWin, 303 * 50);
    EXPECT_EQ(machine.ShownWinDigits(), 9999);
}

// Digit 1 is the multiplier's ones place; frame 24 shows 8. Adding 3 runs 9, 10, 11, carrying into
// the tens. The win ends at 11 × 15 = 165.
TEST_F(RarorOvivBoard, TheMultiplierDisplayCountsAUnitAFlipAndCarriesIntoTheTens) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(15, 1);
    machine.squareValues[1] = 2; // adds 3
    machine.pegPosition = 4;
    machine.multiplier = 8;
    machine.flipDigits[1].frame = 24; // 8
    Roll(machine, 1);
    ASSERT_EQ(machine.countToAdd, 3);
    // Three frames of more than 33 ms each make one unit.
    const uint32_t ms = RunBonus(
        machine, [&] { return machine.countToAdd == 2; }, 1);
    // 1 ms for the landing frame plus three frames of 34 ms gives 103.
    EXPECT_EQ(ms, 1 + 3 * 34); // the flip starts on the frame after the landing
    EXPECT_EQ(machine.ShownMultiplierDigits(), 9);
    RunBonus(
        machine, [&] { return machine.countToAdd == 0; }, 1);
    EXPECT_EQ(machine.ShownMultiplierDigits(), 11);
    RunToRest(machine);
    EXPECT_EQ(machine.ShownWinDigits(), 11 * 15);
}

// The whole road on the kit's driver: a developer key forces the bonus, a player rolls and picks at
// random, and the final click pays the bonus win onto the meter with the spin's other wins.
TEST_F(RarorOvivBoard, AForcedBonusPlayedWithRandomRollsAndPicksPaysItsWinOntoTheMeter) {
    // The fixed seed makes the player's click positions and pick choices repeat from run to run.
    std::minstd_rand player(7);
    int32_t picks = 0;
    for (uint32_t seed : {11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestRarorOviv machine(nullptr, 0);
        // 1000 credits less the bet of 15 lets the final meter be checked exactly.
        machine.creditMeter = 1000;
        machine.SetBet(15, 1);
        machine.forceFeature = 1;
        machine.Spin();
        int32_t paid = -1;
        for (int frame = 0; frame < 200000 && paid < 0; ++frame) {
            Frame(16);
            machine.UpdateSpin();
            // Clicks come only every seventh 16 ms frame.
            if (frame % 7 != 0) continue; // a click now and then
            if (machine.spinState == M::WaitRoll) {
                EXPECT_TRUE(machine.HandleBonusGameClick(static_cast<int32_t>(player() % 800), 300));
            } else if (machine.spinState == M::WaitPick) {
                // The click lands on the centre of one of the three items in the current pick
                // layout.
                const HitRect& item = RarorOviv::PickLayouts[machine.pickType].items[player() % 3];
                EXPECT_TRUE(machine.HandleBonusGameClick(item.x + item.width / 2, item.y + item.height / 2));
                ++picks;
            } else if (machine.spinState == M::Finished) {
                paid = machine.bonusWin;
                EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
            }
        }
        ASSERT_GE(paid, 0);
        // The bonus pays the multiplier times the total bet of 15, doubled on an exact end.
        EXPECT_EQ(paid, (machine.exactEnd ? 2 : 1) * machine.multiplier * 15);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], paid);
        int32_t total = 0;
        // spinWin is the sum of every slot up to and including the bonus line.
        for (int32_t slot = 0; slot <= machine.bonusLineIndex; ++slot)
            total += machine.lineWins[slot];
        EXPECT_EQ(machine.spinWin, total);
        const int32_t win = machine.spinWin;
        // The spin win drains onto the meter frame by frame until spinWin reaches zero.
        for (int frame = 0; frame < 20000 && machine.spinWin > 0; ++frame) {
            Frame(20);
            machine.UpdateSpin();
        }
        EXPECT_EQ(machine.creditMeter, 1000 - 15 + win);
        EXPECT_EQ(machine.CurrentSessionBlock().words[18], 1u);
    }
    EXPECT_GT(picks, 0); // the seeds give picks on the way
}

class RarorOvivFinalScreen : public RarorOvivTest {
  protected:
    // The final screen blends in: at full strength a colour comes out within one step of itself.
    static bool Near(uint32_t pixel, uint8_t r, uint8_t g, uint8_t b) {
        // Packed with the same 32-bit format as the display, so each of the three channels sits 8
        // bits above the last.
        const uint32_t colour = MakePixelFormat32().Pack(r, g, b);
        for (int shift : {0, 8, 16}) {
            const int difference =
                static_cast<int>((pixel >> shift) & 255) - static_cast<int>((colour >> shift) & 255);
            if (difference < -1 || difference > 1) return false;
        }
        return true;
    }
};

// Each place has pictures for digits 1 to 9 at frame digit - 1, coloured red = place × 20 and
// green = digit × 25. Place 2 showing 5 reads (40, 125, 0), and a 9 reads green 225. Zero has no
// picture and draws nothing.
TEST_F(RarorOvivFinalScreen, DrawsTheNinesOfTheThousandsForAWinBeyondTheDigits) {
    TestRarorOviv machine(nullptr, 0);
    machine.StartBoard(10, 5);
    // Each place's digit pictures 1 to 9 in shades of its own.
    for (int32_t place = 0; place < RarorOviv::FlipDigitCount; ++place) {
        machine.finalDigitPictures[place].AllocateFrames(9);
        for (int32_t digit = 1; digit <= 9; ++digit)
            machine.finalDigitPictures[place].SetFrame(
                digit - 1, std::shared_ptr<ZandorSurface>(SolidPicture(8, 8, static_cast<uint8_t>(place * 20),
                                                                       static_cast<uint8_t>(digit * 25), 0)
                                                              .release()));
    }
    machine.multiplier = 500;
    machine.bonusWin = 25000;
    machine.atEnd = 1;
    machine.spinState = M::Finished;
    machine.leverStepTime = 0;
    // Moving the clock 2000 ms past a leverStepTime of 0 lets the screen be checked at full
    // strength, as Near assumes.
    Frame(2000);
    // Zeroing 600 rows of the back surface leaves undrawn places reading 0.
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawBonusGame();
    auto at = [&](int32_t place) {
        const Point where = RarorOviv::FinalDigitPositions[place];
        // The sample point lies two pixels inside the 8 × 8 digit picture.
        return platform.PixelAt(where.x + 2, where.y + 2);
    };
    EXPECT_EQ(at(0), 0u); // multiplier 500: tens and ones are 0 and not drawn
    EXPECT_EQ(at(1), 0u);
    EXPECT_TRUE(Near(at(2), 40, 125, 0)); // bet 50: 5
    EXPECT_EQ(at(3), 0u);
    for (int32_t place = 4; place < 8; ++place)
        EXPECT_TRUE(Near(at(place), static_cast<uint8_t>(place * 20), 225, 0)) << place;
}

} // namespace
