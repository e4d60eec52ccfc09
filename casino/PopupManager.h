#pragma once
#include <cstdint>

#include "media/Rect.h"

class BDKClient;
class ButtonClass;
class ZandorSample;
class ZandorSurface;

// The popup open over the current screen.
enum PopupMode : int32_t {
    PopupNone = -1,
    PopupExit = 8,
    PopupDeletePlayer = 9,
    PopupOptions = 71,
    PopupHelp = 72,
};

// The popups over any screen: the exit and delete-player confirmations, the options popup with its
// three volume sliders and the help picture. Screens open one with SetMode; the game manager draws
// them after the screen and offers them every mouse event first.
class PopupManager {
  public:
    explicit PopupManager(BDKClient* client);
    virtual ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    void LoadGraphics();
    void UnloadGraphics();

    PopupMode GetMode() const { return mode; }
    // Opens a popup, or closes it with PopupNone.
    void SetMode(int newMode);

    void Draw();
    bool HandleMouseDown(int x, int y);
    bool HandleMouseMove(int x, int y);
    // Every frame while the left button is down: drags the options sliders.
    bool HandleMouseHeld(int x, int y);
    bool HandleMouseUp(int x, int y);

    bool ConfirmExit();
    bool Cancel();
    bool ConfirmDelete();

    // The slider knob's top-left corner for a volume (0 to 255); slider 0 music, 1 effects, 2 ambience.
    Point KnobPosition(int slider, int value) const;
    ButtonClass* GetYesButton() const { return yesButton; }
    ButtonClass* GetNoButton() const { return noButton; }
    ZandorSample* GetClickSound() const { return clickSound; }
    bool IsOptionsCloseHovered() const { return optionsCloseHover != 0; }
    bool IsHelpCloseHovered() const { return helpCloseHover != 0; }

  private:
    static constexpr int kSliders = 3;

    uint8_t& SliderValue(int slider);
    bool AnyKnobGrabbed() const;
    void PlayClick();

    PopupMode mode = PopupNone;
    Point confirmationPosition{281, 243};
    Point optionsPosition{249, 185};
    Point helpPosition{115, 14};
    uint8_t optionsCloseHover = 0;
    uint8_t helpCloseHover = 0;
    uint8_t knobGrabbed[kSliders] = {}; // music, effects, ambience

    ZandorSurface* exitBase = nullptr;
    ZandorSurface* deleteBase = nullptr;
    ZandorSurface* optionsBase = nullptr;
    ZandorSurface* optionsCloseHoverPicture = nullptr;
    ZandorSurface* sliderKnob = nullptr;
    ZandorSurface* helpPicture = nullptr;
    ZandorSurface* helpCloseHoverPicture = nullptr;
    ButtonClass* yesButton = nullptr;
    ButtonClass* noButton = nullptr;
    ZandorSample* clickSound = nullptr;
};

// The one popup manager, made at display start-up.
extern PopupManager* ThePopupManager;
// Set by the exit confirmation's Yes; the lobby runs its exit sequence and clears it.
extern uint8_t ExitConfirmed;
