/*
 * The popups drawn over whichever screen is showing: the exit and delete-player confirmations, the
 * options popup with its volume sliders, and the help picture. The mode chooses which popup Draw
 * shows and which mouse handler branch runs; a handler returns true when it takes the event, and
 * outside any popup every handler returns false. The slider drag writes straight into the shared
 * Preferences volumes. Yes and No act through ConfirmExit, ConfirmDelete and Cancel, which close
 * the popup; LoadGraphics must run first or the popups draw nothing and the confirmation buttons
 * ignore the mouse.
 */
#include "casino/PopupManager.h"

#include <algorithm>

#include "casino/ButtonClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

PopupManager* ThePopupManager = nullptr;
uint8_t ExitConfirmed = 0;

namespace {

// Top-left of both confirmation popups; SetMode moves them back here on every open, and the Yes
// and No buttons sit 73 and 151 pixels right of it, 57 down.
constexpr Point kConfirmationPosition{281, 243};
// Hot areas as x, y, width, height; all four edges count.
constexpr int kOptionsClose[4] = {446, 302, 76, 24};
constexpr int kHelpClose[4] = {353, 411, 100, 63};
// The grab area is measured from the knob's top-left as KnobPosition gives it.
constexpr int kKnobGrabWidth = 47;
constexpr int kKnobGrabHeight = 20;
// The knob's travel: 190 pixels for the 256 volumes, starting 33 pixels into
// the popup.
constexpr int kSliderLeft = 33;
// Volume and pixel offset convert both ways with integer division: volume 128 draws 128*190/255 =
// 95 pixels in, and dragging to offset 95 gives 95*255/190 = 127, so a round trip can lose one
// step.
constexpr int kSliderTravel = 190;
// Slider n's knob row sits 33*(n+1) pixels below the popup's top.
constexpr int kSliderSpacing = 33;

bool InArea(int x, int y, const int area[4]) {
    return PointInRect(x, y, area[0], area[1], area[2], area[3]);
}

// The caller owns the new surface; UnloadGraphics deletes it.
ZandorSurface* LoadPicture(const char* path, bool hasAlpha) {
    auto* picture = new ZandorSurface();
    picture->Load(path, hasAlpha);
    return picture;
}

ButtonClass* LoadButton(const char* normal, const char* mouseOver, const char* pressed, int x, int y) {
    auto* button = new ButtonClass();
    button->LoadStatePicture(ButtonClass::Normal, normal, true);
    button->LoadStatePicture(ButtonClass::MouseOver, mouseOver, true);
    button->LoadStatePicture(ButtonClass::Pressed, pressed, true);
    button->SetPosition(x, y);
    return button;
}

// Drawing skips pictures that were never loaded, so Draw is harmless before LoadGraphics.
void DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

} // namespace

PopupManager::PopupManager(BDKClient* /*client*/) {
    clickSound = new ZandorSample();
    clickSound->OpenStream("..\\Sounds\\mouseclick1.wav");
}

PopupManager::~PopupManager() {
    UnloadGraphics();
    DeleteAndClear(clickSound);
}

void PopupManager::LoadGraphics() {
    // Releasing first keeps a second call from losing the pictures already held.
    UnloadGraphics();
    exitBase = LoadPicture("..\\Gfx\\Vantaro\\Exit\\base.psd", true);
    deleteBase = LoadPicture("..\\Gfx\\Vantaro\\Exit\\delete_base.psd", true);
    yesButton = LoadButton("..\\Gfx\\Vantaro\\Exit\\yes.psd", "..\\Gfx\\Vantaro\\Exit\\yes_MO.psd",
                           "..\\Gfx\\Vantaro\\Exit\\yes_MD.psd", kConfirmationPosition.x + 73,
                           kConfirmationPosition.y + 57);
    noButton = LoadButton("..\\Gfx\\Vantaro\\Exit\\no.psd", "..\\Gfx\\Vantaro\\Exit\\no_MO.psd",
                          "..\\Gfx\\Vantaro\\Exit\\no_MD.psd", kConfirmationPosition.x + 151,
                          kConfirmationPosition.y + 57);
    optionsBase = LoadPicture("..\\Gfx\\Vantaro\\Options\\base.psd", true);
    optionsCloseHoverPicture = LoadPicture("..\\Gfx\\Vantaro\\Options\\close_MO.psd", false);
    sliderKnob = LoadPicture("..\\Gfx\\Vantaro\\Options\\slider.psd", true);
    helpPicture = LoadPicture("..\\Gfx\\Vantaro\\Lobby\\HelpPopup.psd", true);
    helpCloseHoverPicture = LoadPicture("..\\Gfx\\Vantaro\\Lobby\\close_MO.psd", false);
}

void PopupManager::UnloadGraphics() {
    DeleteAndClear(exitBase);
    DeleteAndClear(deleteBase);
    DeleteAndClear(yesButton);
    DeleteAndClear(noButton);
    DeleteAndClear(optionsBase);
    DeleteAndClear(optionsCloseHoverPicture);
    DeleteAndClear(sliderKnob);
    DeleteAndClear(helpPicture);
    DeleteAndClear(helpCloseHoverPicture);
}

void PopupManager::SetMode(int newMode) {
    // Any number is accepted; one that names no popup falls to the default branches, drawing
    // nothing and taking no mouse events.
    mode = static_cast<PopupMode>(newMode);
    confirmationPosition = kConfirmationPosition;
}

// A reference, so the drag changes the preference itself; any slider other than 0 or 1 is
// ambience.
uint8_t& PopupManager::SliderValue(int slider) {
    switch (slider) {
    case 0:
        return Preferences.musicVolume;
    case 1:
        return Preferences.effectsVolume;
    default:
        return Preferences.ambienceVolume;
    }
}

Point PopupManager::KnobPosition(int slider, int value) const {
    // Example: volume 255 on slider 2 puts the knob at x 249+33+190 = 472, y 185+99 = 284.
    return Point{optionsPosition.x + kSliderLeft + value * kSliderTravel / 255,
                 optionsPosition.y + kSliderSpacing * (slider + 1)};
}

bool PopupManager::AnyKnobGrabbed() const {
    return std::any_of(std::begin(knobGrabbed), std::end(knobGrabbed), [](uint8_t g) { return g != 0; });
}

void PopupManager::PlayClick() {
    // Scales 0 to 255 down to 0 to 100: effects volume 255 plays at 100, 128 at 50.
    if (clickSound) clickSound->PlayOnce(Preferences.effectsVolume * 100 / 255);
}

void PopupManager::Draw() {
    switch (mode) {
    case PopupExit:
    case PopupDeletePlayer:
        DrawPicture(mode == PopupExit ? exitBase : deleteBase, confirmationPosition.x,
                    confirmationPosition.y);
        if (noButton) noButton->Draw();
        if (yesButton) yesButton->Draw();
        break;
    case PopupOptions:
        DrawPicture(optionsBase, optionsPosition.x, optionsPosition.y);
        for (int slider = 0; slider < kSliders; ++slider) {
            Point knob = KnobPosition(slider, SliderValue(slider));
            DrawPicture(sliderKnob, knob.x, knob.y);
        }
        if (optionsCloseHover) DrawPicture(optionsCloseHoverPicture, kOptionsClose[0], kOptionsClose[1]);
        break;
    case PopupHelp:
        DrawPicture(helpPicture, helpPosition.x, helpPosition.y);
        if (helpCloseHover) DrawPicture(helpCloseHoverPicture, kHelpClose[0], kHelpClose[1]);
        break;
    default:
        break;
    }
}

bool PopupManager::HandleMouseDown(int x, int y) {
    switch (mode) {
    case PopupExit:
    case PopupDeletePlayer:
        // Yes gets the press first and No only when Yes does not take it; the press is always
        // taken, so the screen below gets none while a confirmation is open.
        if (!(yesButton && yesButton->HandleMouseDown(x, y)) && noButton) noButton->HandleMouseDown(x, y);
        return true;
    case PopupOptions:
        // While a knob is dragged the press is not taken and the close area is not checked.
        if (AnyKnobGrabbed()) return false;
        if (InArea(x, y, kOptionsClose)) {
            PlayClick();
            SetMode(PopupNone);
        }
        return true;
    case PopupHelp:
        // Outside its close area the help picture lets the press through to the
        // screen.
        if (!InArea(x, y, kHelpClose)) return false;
        SetMode(PopupNone);
        return true;
    default:
        return false;
    }
}

bool PopupManager::HandleMouseMove(int x, int y) {
    switch (mode) {
    case PopupExit:
        if (yesButton) yesButton->HandleMouseMove(x, y);
        if (noButton) noButton->HandleMouseMove(x, y);
        return true;
    case PopupDeletePlayer:
        // Unlike the exit popup, No is only updated when Yes does not take the move.
        if (!(yesButton && yesButton->HandleMouseMove(x, y)) && noButton) noButton->HandleMouseMove(x, y);
        return true;
    case PopupOptions:
        optionsCloseHover = 0;
        // The close highlight is off for as long as a knob is dragged.
        if (!AnyKnobGrabbed()) optionsCloseHover = InArea(x, y, kOptionsClose) ? 1 : 0;
        return true;
    case PopupHelp:
        helpCloseHover = InArea(x, y, kHelpClose) ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool PopupManager::HandleMouseHeld(int x, int y) {
    if (mode != PopupOptions) return false;
    // A knob stays grabbed until the release, even when the pointer leaves it.
    for (int slider = 0; slider < kSliders; ++slider) {
        // A knob is grabbed by hitting its current position; one already grabbed skips the test
        // and stays grabbed.
        if (knobGrabbed[slider]) continue;
        Point knob = KnobPosition(slider, SliderValue(slider));
        if (PointInRect(x, y, knob.x, knob.y, kKnobGrabWidth, kKnobGrabHeight)) knobGrabbed[slider] = 1;
    }
    for (int slider = 0; slider < kSliders; ++slider) {
        if (!knobGrabbed[slider]) continue;
        // Clamped to the track: x = 249+33+95 = 377 gives offset 95 and volume 127; any x left of
        // the track gives 0, right of it 255.
        int offset = std::clamp(x - optionsPosition.x - kSliderLeft, 0, kSliderTravel);
        SliderValue(slider) = static_cast<uint8_t>(offset * 255 / kSliderTravel);
    }
    return AnyKnobGrabbed();
}

bool PopupManager::HandleMouseUp(int x, int y) {
    switch (mode) {
    case PopupExit:
    case PopupDeletePlayer: {
        // TakeClick reports a finished click; a Yes click runs the confirmation for the open mode,
        // which closes the popup, and No sees the release only when Yes did not take it.
        bool taken = yesButton && yesButton->HandleMouseUp(x, y);
        if (yesButton && yesButton->TakeClick()) {
            if (mode == PopupExit)
                ConfirmExit();
            else
                ConfirmDelete();
        }
        if (taken || !noButton) return taken;
        taken = noButton->HandleMouseUp(x, y);
        if (noButton->TakeClick()) Cancel();
        return taken;
    }
    case PopupOptions:
        // Letting go of the effects slider plays the click at the new effects volume, since
        // PlayClick reads that volume; the release is never taken.
        if (knobGrabbed[1]) PlayClick();
        std::fill(std::begin(knobGrabbed), std::end(knobGrabbed), 0);
        return false;
    default:
        return false;
    }
}

bool PopupManager::ConfirmExit() {
    // Does nothing unless the exit popup is open.
    if (mode != PopupExit) return false;
    mode = PopupNone;
    ExitConfirmed = 1;
    return true;
}

bool PopupManager::Cancel() {
    if (mode != PopupExit && mode != PopupDeletePlayer) return false;
    mode = PopupNone;
    return true;
}

bool PopupManager::ConfirmDelete() {
    if (mode != PopupDeletePlayer) return false;
    mode = PopupNone;
    // The popup is closed before the player is deleted; without a game manager only the popup
    // closes.
    if (TheGameManager) TheGameManager->DeleteCurrentPlayer();
    return true;
}
