// The bonus screen of "Davu'r Uze Zeruvidozu" drawn from its state: the timer pointer along its track,
// the markers of a special find by round, the misses fading in and then crossed out, and the pick icons.
#include <cstdint>

#include "media/ZandorSurface.h"
#include "tests/machines/WhatsTheDifference/WhatsTheDifferenceFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using WhatsTheDifferenceScreen = WhatsTheDifferenceTest;
using M = WhatsTheDifferenceSlotGameClass;

// Builds a machine already inside its bonus game with one flat-coloured picture per bonus element.
// Each colour differs from the others, so a single pixel tells which picture was drawn at that
// spot.
class ScreenMachine {
  public:
    explicit ScreenMachine(WhatsTheDifferenceTest& test) {
        // MakeIfEmpty gives the machine a bonus picture set if it has none, so the seven pictures
        // can be replaced before the bonus game is opened and started.
        auto& pictures = *MakeIfEmpty(machine.bonusPictures);
        pictures.timerPointer = SolidPicture(4, 4, 250, 0, 0);
        pictures.right = SolidPicture(10, 10, 0, 250, 0);
        pictures.advance = SolidPicture(10, 10, 0, 0, 250);
        pictures.jackpot = SolidPicture(10, 10, 250, 250, 0);
        pictures.wrong = SolidPicture(10, 10, 250, 0, 250);
        pictures.cross = SolidPicture(10, 10, 0, 250, 250);
        pictures.pickIcon = SolidPicture(20, 20, 250, 250, 250);
        test.OpenBonusMoviesFor(machine);
        machine.SetBet(20, 1);
        // The bonus state is set before StartBonusGame, in the same order a spin would reach it.
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // The top byte is masked off, so results compare against 24-bit colours from Colour.
    uint32_t At(const HeadlessPlatform& platform, int x, int y) const {
        return platform.PixelAt(x, y) & 0xFFFFFF;
    }
    void Draw() {
        // The screen is cleared to black first, so a pixel that reads 0 means nothing was drawn
        // there this time.
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        machine.DrawBonusGame();
    }
    TestWhatsTheDifference machine{nullptr, 0};
};

// Packs the colour in the display's own pixel format, so it compares equal to what PixelAt returns
// for the same solid picture.
uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) {
    return Display::Format().Pack(r, g, b);
}

TEST_F(WhatsTheDifferenceScreen, TheTimerPointerRunsAlongItsTrackAndStandsStillWhenPaused) {
    ScreenMachine screen(*this);
    TestWhatsTheDifference& machine = screen.machine;
    ReachPlay(machine);
    const uint32_t red = Colour(250, 0, 0);
    screen.Draw();
    EXPECT_EQ(screen.At(platform, 16, 564), red) << "a full timer";
    // Half the time having gone after 5000 ms implies a 10000 ms timer. The pointer leaves x 16
    // and is found at 387.
    Frame(5000);
    machine.UpdateBonusGame();
    screen.Draw();
    EXPECT_EQ(screen.At(platform, 15 + 371 + 1, 564), red) << "half the time gone";
    EXPECT_EQ(screen.At(platform, 16, 564), 0u);
    // While paused, the 2000 ms that pass must not move the pointer.
    machine.bonusTimer.Pause();
    Frame(2000);
    machine.UpdateBonusGame();
    screen.Draw();
    EXPECT_EQ(screen.At(platform, 15 + 371 + 1, 564), red) << "paused";
    machine.bonusTimer.Start();
    // After restarting, the timer has run 5000 + 6000 = 11000 ms in all, past its full time, so
    // the pointer sits at the far end of its track.
    Frame(6000);
    machine.bonusTimer.Update();
    screen.Draw();
    EXPECT_EQ(screen.At(platform, 758, 564), red) << "expired";
}

TEST_F(WhatsTheDifferenceScreen, ASpecialFindIsMarkedAdvanceOrJackpotOnBothPictures) {
    struct Case {
        int32_t round;
        uint8_t specialOne;
        uint32_t colour;
    };
    // Each case is one find. A plain find is marked with the right picture in round 0 or round 9.
    // A special find is marked with advance in round 3 and with jackpot in round 9.
    for (const Case& c : {Case{0, 0, Colour(0, 250, 0)}, Case{3, 1, Colour(0, 0, 250)},
                          Case{9, 1, Colour(250, 250, 0)}, Case{9, 0, Colour(0, 250, 0)}}) {
        ScreenMachine screen(*this);
        TestWhatsTheDifference& machine = screen.machine;
        ReachPlay(machine);
        machine.bonusRound = c.round;
        // One find is recorded by hand at known points, so both pictures' marks can be checked at
        // their centres.
        machine.foundCount = 1;
        machine.specialMarks[0] = c.specialOne;
        machine.foundLeftPoints[0] = {200, 300};
        machine.foundRightPoints[0] = {600, 300};
        screen.Draw();
        EXPECT_EQ(screen.At(platform, 200, 300), c.colour) << c.round;
        EXPECT_EQ(screen.At(platform, 600, 300), c.colour) << c.round;
    }
}

TEST_F(WhatsTheDifferenceScreen, AMissFadesInThenIsCrossedOut) {
    ScreenMachine screen(*this);
    TestWhatsTheDifference& machine = screen.machine;
    ReachPlay(machine);
    // The click counts as a miss, which the assertion checks. The wrong picture then fades in over
    // time.
    machine.HandleBonusGameClick(40, 505);
    ASSERT_EQ(machine.missCount, 1);
    Frame(125);
    machine.UpdateBonusGame();
    screen.Draw();
    // After 125 ms the miss is part way in: the pixel is drawn, but not yet in the wrong picture's
    // full colour.
    const uint32_t halfWay = screen.At(platform, 40, 505);
    EXPECT_NE(halfWay, 0u);
    EXPECT_NE(halfWay, Colour(250, 0, 250));
    // RunFrames runs until the first miss's animation ends. After that, the cross replaces the
    // wrong picture at the same spot.
    RunFrames(machine, [&] { return !machine.missAnimating[0]; });
    screen.Draw();
    EXPECT_EQ(screen.At(platform, 40, 505), Colour(0, 250, 250));
}

TEST_F(WhatsTheDifferenceScreen, OnePickIconPerPickLeft) {
    ScreenMachine screen(*this);
    TestWhatsTheDifference& machine = screen.machine;
    ReachPlay(machine);
    const uint32_t white = Colour(250, 250, 250);
    for (int32_t picks : {10, 6, 0}) {
        machine.picksLeft = picks;
        // The lost marks are cleared so that only picksLeft decides which icons show.
        std::fill(std::begin(machine.pickLostMarks), std::end(machine.pickLostMarks), 0);
        screen.Draw();
        for (int32_t pick = 0; pick < WhatsTheDifference::PickCount; ++pick) {
            const Point at = machine.pickIconPoints[pick];
            // The pixel is sampled inside each 20 x 20 icon. It is white exactly for the first
            // picks icons, for example icons 0 to 5 when 6 picks are left and none at all when 0
            // are left.
            EXPECT_EQ(screen.At(platform, at.x + 10, at.y + 15) == white, pick < picks)
                << picks << " " << pick;
        }
    }
}

} // namespace
