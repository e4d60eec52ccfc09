/*
 * Tests the popup manager's four popups: exit confirmation, delete-player confirmation, options
 * with three volume sliders, and help. Each is driven by press, held, move and release events
 * passed on the way the game manager would. SetUp writes solid-colour pictures and a click sound
 * under the temporary root, resets the preferences and ExitConfirmed, loads the popups' graphics
 * and fills the screen with black so drawn pixels stand out from the background. Click and Drag
 * replay event sequences, and Pixel reads the screen without its top byte. The tests check the
 * resulting mode, the volumes the sliders write, the global exit flag, button states and drawn
 * colours.
 */
#include "casino/PopupManager.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "casino/ButtonClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/casino/FakeScreens.h"
#include "tests/media/PsdFixture.h"
#include "tests/media/SoundTestFixture.h"

namespace {

// The popups' pictures as solid blocks with full alpha: confirmation bases 240 x 120, buttons 60 x 30
// (normal red, mouse-over green, pressed blue), options base 300 x 150, knob 10 x 10 white, help
// picture 570 x 480.
class PopupTest : public SoundTest {
  protected:
    void SetUp() override {
        auto solid = [&](const char* path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
            root.WriteFile(path, PsdFixture::Solid(w, h, r, g, b, 255).Build());
        };
        solid("Gfx/Vantaro/Exit/base.psd", 240, 120, 80, 80, 80);
        solid("Gfx/Vantaro/Exit/delete_base.psd", 240, 120, 90, 90, 90);
        for (const char* name : {"yes", "no"}) {
            std::string stem = std::string("Gfx/Vantaro/Exit/") + name;
            solid((stem + ".psd").c_str(), 60, 30, 255, 0, 0);
            solid((stem + "_MO.psd").c_str(), 60, 30, 0, 255, 0);
            solid((stem + "_MD.psd").c_str(), 60, 30, 0, 0, 255);
        }
        solid("Gfx/Vantaro/Options/base.psd", 300, 150, 70, 70, 70);
        solid("Gfx/Vantaro/Options/close_MO.psd", 76, 24, 1, 2, 3);
        solid("Gfx/Vantaro/Options/slider.psd", 10, 10, 255, 255, 255);
        solid("Gfx/Vantaro/Lobby/HelpPopup.psd", 570, 480, 60, 60, 60);
        solid("Gfx/Vantaro/Lobby/close_MO.psd", 100, 63, 4, 5, 6);
        // The click sound lasts 0.2 seconds, which lets a later test wait for it to end.
        root.WriteFile("Sounds/mouseclick1.wav", SoundFixtures::SteadyWav(0.2));
        Preferences.SetDefaults();
        ExitConfirmed = 0;
        popups = std::make_unique<PopupManager>(nullptr);
        popups->LoadGraphics();
        // A black screen means any non-zero pixel was drawn by a popup.
        FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
    }
    void TearDown() override { ExitConfirmed = 0; }

    // A press and a release, as the game manager passes them on.
    void Click(int x, int y) { Click(x, y, x, y); }
    // The release point may differ from the press, which tests use to release off the pressed
    // button.
    void Click(int x, int y, int releaseX, int releaseY) {
        popups->HandleMouseDown(x, y);
        popups->HandleMouseUp(releaseX, releaseY);
    }
    // A drag with the left button held, frame by frame, then the release.
    void Drag(int fromX, int fromY, int toX, int toY) {
        popups->HandleMouseDown(fromX, fromY);
        // A held event at the press point comes first, and then one at the target, as happens over
        // two frames.
        popups->HandleMouseHeld(fromX, fromY);
        popups->HandleMouseHeld(toX, toY);
        popups->HandleMouseUp(toX, toY);
    }
    // Masking with 0xFFFFFF drops the top byte, so only red, green and blue are compared.
    uint32_t Pixel(int x, int y) const { return platform.PixelAt(x, y) & 0xFFFFFF; }

    std::unique_ptr<PopupManager> popups;
};

// Yes at (354, 300), No at (432, 300), both 60 x 30.
constexpr int kYesX = 354, kNoX = 432, kButtonY = 300;

TEST_F(PopupTest, ExitConfirmationYesAndNo) {
    struct Case {
        int pressX, releaseX;
        PopupMode mode;
        uint8_t exitConfirmed;
    };
    // Only a press and a release on the same button act. The No button spans x 432 to 491, so a
    // release at 492 is outside it.
    const Case cases[] = {
        {kNoX + 5, kNoX + 5, PopupNone, 0},     // No closes, nothing else
        {kYesX + 5, kYesX + 5, PopupNone, 1},   // Yes closes and starts the exit
        {kYesX + 5, kYesX + 100, PopupExit, 0}, // released off Yes: nothing
        {kNoX + 59, kNoX + 60, PopupExit, 0},   // the button's right edge is outside it
        {kYesX + 5, kNoX + 5, PopupExit, 0},    // pressed on Yes, released on No
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressX * 1000 + c.releaseX);
        ExitConfirmed = 0;
        popups->SetMode(PopupExit);
        // While a confirmation is open, a press anywhere returns true.
        EXPECT_TRUE(popups->HandleMouseDown(c.pressX, kButtonY + 5));
        popups->HandleMouseUp(c.releaseX, kButtonY + 5);
        EXPECT_EQ(popups->GetMode(), c.mode);
        EXPECT_EQ(ExitConfirmed, c.exitConfirmed);
    }
}

// The cashier's part of a delete: it removes its selected player.
class DeletingScreen : public RecordingScreen {
  public:
    using RecordingScreen::RecordingScreen;
    void DeleteCurrentPlayer() override { Record("DeleteCurrentPlayer"); }
};

TEST_F(PopupTest, DeleteConfirmationYesDeletesTheScreensPlayer) {
    std::vector<std::string> log;
    GameManager manager(
        GameBuilders{[&](int, BDKClient*) -> CasinoGameClass* { return new DeletingScreen(log, "cashier"); },
                     []() -> ChallengeTracker* { return nullptr; }, nullptr});
    manager.SwitchScreen(9999);
    popups->SetMode(PopupDeletePlayer);
    Click(kYesX + 30, kButtonY + 15);
    EXPECT_EQ(popups->GetMode(), PopupNone);
    // Yes deletes exactly once, closes the popup and does not start an exit.
    EXPECT_EQ(std::count(log.begin(), log.end(), "cashier.DeleteCurrentPlayer"), 1);
    EXPECT_EQ(ExitConfirmed, 0);
}

TEST_F(PopupTest, DeleteConfirmationNoCloses) {
    popups->SetMode(PopupDeletePlayer);
    EXPECT_TRUE(popups->HandleMouseDown(10, 10)); // a confirmation takes every press
    Click(kNoX + 1, kButtonY + 1);
    EXPECT_EQ(popups->GetMode(), PopupNone);
    EXPECT_FALSE(popups->ConfirmDelete()); // only while the delete confirmation is open
    EXPECT_FALSE(popups->Cancel());
    EXPECT_FALSE(popups->ConfirmExit());
    EXPECT_EQ(ExitConfirmed, 0);
}

TEST_F(PopupTest, ConfirmationDrawsBaseAndButtonStates) {
    popups->SetMode(PopupDeletePlayer);
    popups->HandleMouseMove(kYesX + 1, kButtonY + 1);
    popups->Draw();
    // Grey 90 (0x5A) is the delete base, not the exit base's 80, so the mode chooses the picture.
    // Pixel 280 staying black puts the base's left edge at x 281.
    EXPECT_EQ(Pixel(281, 243), 0x5A5A5Au);
    EXPECT_EQ(Pixel(kYesX, kButtonY), 0x00FF00u); // hovered
    EXPECT_EQ(Pixel(kNoX, kButtonY), 0xFF0000u);
    popups->HandleMouseDown(kNoX + 1, kButtonY + 1);
    popups->Draw();
    // Yes is red again, and No shows blue while pressed.
    EXPECT_EQ(Pixel(kYesX, kButtonY), 0xFF0000u); // the press beside it ended its hover
    EXPECT_EQ(Pixel(kNoX, kButtonY), 0x0000FFu);  // pressed
    EXPECT_EQ(Pixel(280, 243), 0u);
}

TEST_F(PopupTest, ConfirmationHover) {
    popups->SetMode(PopupExit);
    EXPECT_TRUE(popups->HandleMouseMove(kYesX + 1, kButtonY + 1));
    EXPECT_EQ(popups->GetYesButton()->GetState(), ButtonClass::MouseOver);
    popups->HandleMouseMove(kNoX + 1, kButtonY + 1);
    EXPECT_EQ(popups->GetYesButton()->GetState(), ButtonClass::Normal);
    EXPECT_EQ(popups->GetNoButton()->GetState(), ButtonClass::MouseOver);
    popups->SetMode(PopupNone);
    // With no popup open, move, press and release all return false, leaving the events for others.
    EXPECT_FALSE(popups->HandleMouseMove(kNoX + 1, kButtonY + 1));
    EXPECT_FALSE(popups->HandleMouseDown(kNoX + 1, kButtonY + 1));
    EXPECT_FALSE(popups->HandleMouseUp(kNoX + 1, kButtonY + 1));
}

TEST_F(PopupTest, KnobPositionFollowsTheVolume) {
    struct Case {
        int slider, value, x, y;
    };
    // The slider index picks the row (y 218, 251, 284, 33 apart), and x is 282 + value * 190 / 255
    // with integer division: 255 gives 472, 128 gives 377 and 1 gives 282.
    const Case cases[] = {{0, 0, 282, 218}, {1, 255, 472, 251}, {2, 128, 377, 284}, {0, 1, 282, 218}};
    for (const Case& c : cases) {
        Point knob = popups->KnobPosition(c.slider, c.value);
        EXPECT_EQ(knob.x, c.x) << c.value;
        EXPECT_EQ(knob.y, c.y) << c.slider;
    }
}

TEST_F(PopupTest, DraggingAKnobSetsItsVolume) {
    struct Case {
        int toX, expected;
    };
    // Offset from x 282, held to 0..190, times 255 / 190.
    const Case cases[] = {{0, 0}, {282, 0}, {377, 127}, {472, 255}, {799, 255}, {283, 1}};
    for (const Case& c : cases) {
        Preferences.musicVolume = 160;
        Preferences.effectsVolume = 160;
        Preferences.ambienceVolume = 160;
        popups->SetMode(PopupOptions);
        Point knob = popups->KnobPosition(0, 160);
        Drag(knob.x + 3, knob.y + 3, c.toX, 400); // the pointer may leave the knob while held
        EXPECT_EQ(Preferences.musicVolume, c.expected) << c.toX;
        // Only the music volume moves; the other two stay at 160.
        EXPECT_EQ(Preferences.effectsVolume, 160);
        EXPECT_EQ(Preferences.ambienceVolume, 160);
        EXPECT_LE(popups->KnobPosition(0, Preferences.musicVolume).x, 472);
    }
}

TEST_F(PopupTest, OnlyTheEffectsKnobClicksOnRelease) {
    Preferences.musicVolume = Preferences.effectsVolume = Preferences.ambienceVolume = 160;
    popups->SetMode(PopupOptions);
    for (int slider : {0, 2}) {
        Point knob = popups->KnobPosition(slider, 160);
        Drag(knob.x, knob.y, 472, knob.y);
        // Dragging the music and ambience knobs plays no click on release.
        EXPECT_FALSE(popups->GetClickSound()->IsPlaying()) << slider;
    }
    EXPECT_EQ(Preferences.musicVolume, 255);
    EXPECT_EQ(Preferences.ambienceVolume, 255);

    Point knob = popups->KnobPosition(1, 160);
    popups->HandleMouseDown(knob.x + 46, knob.y + 19); // the grab area's far corner
    EXPECT_TRUE(popups->HandleMouseHeld(knob.x + 46, knob.y + 19));
    EXPECT_TRUE(popups->HandleMouseHeld(300, 0));
    EXPECT_FALSE(popups->GetClickSound()->IsPlaying());
    EXPECT_FALSE(popups->HandleMouseUp(300, 0));
    // Releasing at x 300 gives an offset of 18, and 18 * 255 / 190 = 24 becomes the effects
    // volume.
    EXPECT_EQ(Preferences.effectsVolume, 18 * 255 / 190);
    EXPECT_TRUE(popups->GetClickSound()->IsPlaying());
    // The click's volume is the new effects volume scaled to 0..100: 24 * 100 / 255 = 9.
    EXPECT_EQ(popups->GetClickSound()->GetVolume(), Preferences.effectsVolume * 100 / 255);
    // Played once: over when the 200 ms click has run.
    Frame(250);
    EXPECT_FALSE(popups->GetClickSound()->IsPlaying());
    // Releasing the knob leaves the options popup open.
    EXPECT_EQ(popups->GetMode(), PopupOptions);
}

TEST_F(PopupTest, KnobsGrabbedInPassingMoveTogether) {
    popups->SetMode(PopupOptions);
    Preferences.musicVolume = 0;
    Preferences.effectsVolume = 0;
    Point music = popups->KnobPosition(0, 0), effects = popups->KnobPosition(1, 0);
    popups->HandleMouseDown(music.x, music.y);
    EXPECT_TRUE(popups->HandleMouseHeld(music.x, music.y));
    // Passing over the effects knob while music is held grabs it too, so moving to x 472 sets both
    // to 255.
    EXPECT_TRUE(popups->HandleMouseHeld(effects.x, effects.y));
    EXPECT_TRUE(popups->HandleMouseHeld(472, 0));
    EXPECT_EQ(Preferences.musicVolume, 255);
    EXPECT_EQ(Preferences.effectsVolume, 255);
    // While a knob is held, presses are not taken and the close area does not light up.
    EXPECT_FALSE(popups->HandleMouseDown(450, 305));
    EXPECT_TRUE(popups->HandleMouseMove(450, 305));
    EXPECT_FALSE(popups->IsOptionsCloseHovered());
    popups->HandleMouseUp(472, 0);
    // After the release no knob is held, the held event returns false, and the volume stays where
    // it was left.
    EXPECT_FALSE(popups->HandleMouseHeld(0, 0));
    EXPECT_EQ(Preferences.musicVolume, 255);
}

TEST_F(PopupTest, OptionsTakeEveryPressAndCloseWithAClick) {
    popups->SetMode(PopupOptions);
    EXPECT_TRUE(popups->HandleMouseDown(5, 5));
    EXPECT_EQ(popups->GetMode(), PopupOptions);
    // A press outside the close area is taken but neither closes the popup nor clicks.
    EXPECT_FALSE(popups->GetClickSound()->IsPlaying());
    // The close area starts at (446, 302) and is as large as its 76 x 24 hover picture. The point
    // (522, 326) lies exactly that far from the start and still counts as inside.
    EXPECT_TRUE(popups->HandleMouseMove(522, 326)); // the close area's far corner is inside
    EXPECT_TRUE(popups->IsOptionsCloseHovered());
    Preferences.effectsVolume = 255;
    EXPECT_TRUE(popups->HandleMouseDown(522, 326));
    // The options popup closes on the press itself, not on release, and plays the click at 255 *
    // 100 / 255 = 100.
    EXPECT_EQ(popups->GetMode(), PopupNone);
    EXPECT_TRUE(popups->GetClickSound()->IsPlaying());
    EXPECT_EQ(popups->GetClickSound()->GetVolume(), 100);
}

TEST_F(PopupTest, OptionsDrawKnobsAndCloseHover) {
    Preferences.musicVolume = 0;
    Preferences.effectsVolume = 255;
    Preferences.ambienceVolume = 128;
    popups->SetMode(PopupOptions);
    popups->HandleMouseMove(450, 310);
    popups->Draw();
    // Grey 70 (0x46) is the options base. White pixels at (282, 218), (481, 260) and (377, 284)
    // are the knobs for 0, 255 and 128, and (376, 284) is just left of the last knob. (446, 302)
    // shows the close hover picture.
    EXPECT_EQ(Pixel(249, 185), 0x464646u);
    EXPECT_EQ(Pixel(282, 218), 0xFFFFFFu);
    EXPECT_EQ(Pixel(481, 260), 0xFFFFFFu);
    EXPECT_EQ(Pixel(377, 284), 0xFFFFFFu);
    EXPECT_EQ(Pixel(376, 284), 0x464646u);
    EXPECT_EQ(Pixel(446, 302), 0x010203u);
}

TEST_F(PopupTest, HelpLetsPressesOutsideItsCloseAreaThrough) {
    popups->SetMode(PopupHelp);
    // Unlike the other popups, help returns false for a press outside its close area and stays
    // open.
    EXPECT_FALSE(popups->HandleMouseDown(200, 200));
    EXPECT_EQ(popups->GetMode(), PopupHelp);
    EXPECT_TRUE(popups->HandleMouseMove(353, 411));
    EXPECT_TRUE(popups->IsHelpCloseHovered());
    popups->Draw();
    EXPECT_EQ(Pixel(115, 14), 0x3C3C3Cu);
    EXPECT_EQ(Pixel(353, 411), 0x040506u);
    popups->HandleMouseMove(352, 411);
    // The close area starts at x 353, so x 352 is outside it.
    EXPECT_FALSE(popups->IsHelpCloseHovered());
    // (453, 474) lies exactly 100 x 63, the close hover picture's size, from the area's start and
    // still closes help, with no click played.
    EXPECT_TRUE(popups->HandleMouseDown(453, 474));
    EXPECT_EQ(popups->GetMode(), PopupNone);
    EXPECT_FALSE(popups->GetClickSound()->IsPlaying());
}

TEST_F(PopupTest, MissingPicturesDrawWhatExists) {
    popups->UnloadGraphics();
    // After UnloadGraphics, each mode still draws and handles a move and a click without its
    // pictures, and the screen stays black.
    for (int mode : {PopupExit, PopupDeletePlayer, PopupOptions, PopupHelp}) {
        popups->SetMode(mode);
        popups->Draw();
        popups->HandleMouseMove(kYesX, kButtonY);
        Click(kYesX, kButtonY);
    }
    EXPECT_EQ(Pixel(300, 300), 0u);
}

} // namespace
