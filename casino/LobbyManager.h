#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// The lobby: twelve rows of the machine list in title order with a slider, ten favourite slots filled
// by dragging a machine onto them, the hot spots to the other screens and popups, the player's name and
// balance, three music tracks in rotation, and the splash that ends the program.
class LobbyManager : public CasinoGameClass {
  public:
    static constexpr int kVisibleRows = 12;
    static constexpr int kFavouriteSlots = 10;
    // Rows and favourite slots are drawn and hit-tested on one pitch: the one the art is drawn on.
    static constexpr int kRowPitch = 37;
    static constexpr int kRowLeft = 59;
    static constexpr int kRowTop = 88;
    static constexpr int kFavouriteLeft = 563;
    static constexpr int kFavouriteTop = 89;
    static constexpr int kSlotHeight = 36;
    static constexpr int kKnobLeft = 18;
    static constexpr int kKnobWidth = 27;
    static constexpr int kKnobHeight = 49;
    static constexpr int kKnobTopMin = 49;
    static constexpr int kKnobTravel = 444;
    static constexpr uint32_t kSplashMs = 10000;

    enum HotSpot { Options, Help, Statistics, Exit, Cashier, Adventure, HotSpotCount };

    LobbyManager(BDKClient* client, int unused);
    ~LobbyManager() override;

    uint8_t GetAmbienceKind() override { return 1; }
    void Animate() override;
    void FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) override {}
    void Draw(int) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    bool HandleMouseDown(int x, int y, uint8_t* out1, uint8_t* out2) override;
    bool HandleRightMouseDown(int x, int y, uint8_t* out1, uint8_t* out2) override;
    void HandleMouseHeld(int x, int y) override;
    bool HandleMouseUp(int x, int y) override;
    bool HandleMouseWheel(int x, int y, int delta) override;
    void ResetSessionStatistics() override {}
    bool ShowsInfoPanel() override { return false; }
    const char* GetTitle() override { return "Lobby"; }

    // The number of list positions marked present: the machines listed and the more-machines entry.
    static int CountMachines();

    int ListOffset() const { return listOffset; }
    int KnobTop() const { return knobRect.y; }
    bool SliderGrabbed() const { return sliderGrabbed != 0; }
    bool IsDragging() const { return dragging != 0; }
    int DraggedEntry() const { return draggedEntry; }
    bool ShowsDreamWorld() const { return balanceShown != 0; }
    bool LockedPopupOpen() const { return lockedPopupOpen != 0; }
    int LockedPopupX() const { return lockedPopupX; }
    int LockedPopupY() const { return lockedPopupY; }
    bool SplashShowing() const { return splashShowing != 0; }
    uint32_t CurrentTrack() const { return currentTrack; }
    ZandorSample* Music() const { return music.get(); }
    ZandorSurface* FavouritePicture(int slot) const {
        return favouritePictures[static_cast<size_t>(slot)].get();
    }
    ZandorSurface* DragPicture() const { return dragPicture.get(); }

  private:
    void InitHotSpots();
    // The machine-table position of a list entry, or -1 when there is no such entry.
    int EntryPosition(int entry) const;
    int EntryGameId(int entry) const;
    bool EntryLocked(int entry) const;
    static int RowTop(int row) { return kRowTop + kRowPitch * row; }
    static int FavouriteTop(int slot) { return kFavouriteTop + kRowPitch * slot; }
    static bool InRowOpenArea(int x, int y, int row);
    static bool InRowHandle(int x, int y, int row);
    static bool InFavourite(int x, int y, int slot);
    // The favourite slot under the point, -1 for none.
    static int FavouriteAt(int x, int y);
    // A popup, the statistics screen or the splash covers the lobby's own controls.
    bool Covered() const;
    void OpenTrack(uint32_t track);
    bool AnotherTrackUsable() const;
    void StopMusic();
    void SetOffsetFromKnob();
    void SetKnobFromOffset();
    std::unique_ptr<ZandorSurface> LoadDragButton(int position) const;

    std::unique_ptr<ZandorSurface> background;
    std::unique_ptr<ZandorSurface> cashierHover;
    std::array<std::unique_ptr<ZandorSurface>, HotSpotCount> hoverPictures; // none at Cashier
    std::unique_ptr<ZandorSurface> knob;
    std::array<std::unique_ptr<ZandorSurface>, 128> buttonPictures;
    std::array<std::unique_ptr<ZandorSurface>, kFavouriteSlots> favouritePictures;
    std::unique_ptr<ZandorSurface> dragPicture;
    std::unique_ptr<ZandorSurface> lockedOverlay;
    int32_t listOffset = 0;
    std::array<HitRect, HotSpotCount> hotSpots{};
    uint8_t sliderGrabbed = 0;
    HitRect knobRect{};
    uint8_t dragging = 0;
    int32_t draggedEntry = -1;
    std::unique_ptr<FontClass> balanceFont;
    std::unique_ptr<FontClass> nameFont;
    uint8_t balanceShown = 1;
    HitRect balanceToggle{};
    std::unique_ptr<ZandorSample> music;
    uint32_t currentTrack = 0;
    // Tracks that could not be opened are not tried again, so a missing file is reported once.
    std::array<bool, 3> trackFailed{};
    std::unique_ptr<ZandorSurface> adventurePopup;
    std::unique_ptr<ZandorSurface> lockedPopup;
    uint8_t lockedPopupOpen = 0;
    int32_t lockedPopupX = 0;
    int32_t lockedPopupY = 0;
    std::unique_ptr<ZandorSurface> splash;
    uint8_t splashShowing = 0;
    uint32_t splashStart = 0;
};
