#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ShadyAcresRemastered/ShadyAcresRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"

class FontClass;
class ZandorSurface;

// "David Avuva Remastered": twenty lines, a Scatter paid anywhere, a Wild that doubles the lines it
// helps, and the Bonus on reels 1, 3 and 5 at once for 15 free spins that pay three times, on strips
// of their own; the same hit in the round adds 15 more.
class ShadyAcresRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 76;

    enum Symbol : int32_t {
        Bubba = 1,
        Dog = 2,
        Flamingo = 3,
        ForSale = 4,
        Horseshoes = 5,
        Trailer = 6,
        Woman = 7,
        Gnome = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    ShadyAcresRemasteredSlotGameClass(BDKClient* client, int unused);
    ~ShadyAcresRemasteredSlotGameClass() override;

    // Screen operations.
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
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    // Load step 50: the round's number font (its plate and logo are plan rows).
    void LoadNumberFontStep(int32_t progress);
    // The multiplier of line and scatter pays: 3 while free spins run.
    int32_t WinMultiplier() const;
    // The alpha of the round's plate, logo and count now; -1 when they are not shown.
    int32_t FeatureAlpha() const;

    // By symbol id - 1; the still symbols have no frames.
    FrameAnimation symbolAnimations[ShadyAcresRemastered::SymbolCount];
    Owned<ZandorSurface> bonusReelPlate;
    Owned<ZandorSurface> freeSpinLogo;
    Owned<FontClass> numberFont;
    Owned<LoopingMusicClass> freeSpinMusic;
    int32_t freeSpinMultiplier = ShadyAcresRemastered::FreeSpinMultiplier;
    int32_t bonusAward = 0;
};
