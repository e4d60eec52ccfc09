#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zozero Duvur Remastered": twenty-five lines, ten line symbols and a wild of each game. Three or
// more Bonus symbols anywhere start eight free spins on strips of their own, where every heart on view
// adds a spin and line wins pay double, four times when a wild helped. Arrows fly from winning wilds,
// a banner announces the free spins and a cupid crosses the screen now and then.
class ZozeroDuvurRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 58;

    enum Symbol : int32_t {
        Ace = 1,
        Chocolates = 2,
        Diamond = 3,
        Jack = 4,
        King = 5,
        LoveStruck = 6,
        Nine = 7,
        Queen = 8,
        Ten = 9,
        Torch = 10,
        Bonus = 11,
        FreeSpinHeart = 12,
        FreeSpinWild = 13,
        BaseGameWild = 14,
    };

    static constexpr int CupidFrames = 8;
    static constexpr int BannerFrames = 10;

    ZozeroDuvurRemasteredSlotGameClass(BDKClient* client, int unused);
    ~ZozeroDuvurRemasteredSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void ResetAnticipation() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;

    // Operations without a slot.
    // The machine's own steps of the load plan.
    void AllocateAnimationsStep(int32_t);
    void MakeOwnPicturesStep(int32_t);
    void LoadCupidFramesStep(int32_t);
    void LoadBannerFramesStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void FreeOwnGraphics();
    // The cupid: its first wait (from InitGame), its flight and wait each frame, and its picture.
    void ResetCupidFlight();
    void UpdateCupidFlight();
    void DrawCupid();
    // Sends the cupid up at once, as the end of a free-spin round does.
    void StartCupidFlight();
    // The free-spin plate's alpha this frame, -1 when the normal plate shows alone. The reels fade with
    // it while a round closes.
    int32_t FreeSpinPlateAlpha() const;
    // True in the last seconds of a round, while the plate and the reels fade out.
    bool RoundClosing() const;
    // The banner's height this frame, moving it through its phases.
    int32_t UpdateBannerPosition();

    FrameAnimation symbolAnimations[ZozeroDuvurRemastered::SymbolCount]; // by symbol id - 1
    Owned<ZandorSample> heartSample;
    Owned<ZandorSurface> freeSpinReelPlate;

    // Arrows shot by winning wilds, per window cell (reel x 3 + row).
    uint8_t arrowFlying[ReelCount * RowCount] = {};
    uint32_t arrowStart[ReelCount * RowCount] = {};
    Owned<ZandorSurface> wildArrowPicture;

    Owned<ZandorSurface> cupidPictures[CupidFrames];
    Owned<ZandorSurface> bannerPictures[BannerFrames];

    // The free-spin banner: slides in, holds, slides out.
    uint8_t bannerSlidingIn = 0;
    uint8_t bannerHolding = 0;
    uint8_t bannerSlidingOut = 0;
    int32_t bannerFrame = 0;
    uint32_t bannerFrameTime = 0;
    uint32_t bannerPhaseStart = 0;

    // The cupid's flights.
    int32_t cupidFlying = 0;
    float cupidX = 0.0f;
    uint32_t cupidFlightStart = 0;
    uint32_t cupidDelayMs = 0;
    uint32_t cupidLastFlightEnd = 0;
    int32_t cupidFrame = 0;
    uint32_t cupidFrameTime = 0;

    Owned<LoopingMusicClass> freeSpinMusic;
};
