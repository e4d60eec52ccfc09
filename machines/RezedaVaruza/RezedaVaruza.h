#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RezedaVaruza/RezedaVaruzaTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Rezeda Varuza": twenty lines on a Native American theme. The Wild stands in only for the Mohawk and
// the Dance and pays on its own from one up; the Scatter pays on the total bet. Three to five Bonus
// symbols from reel 1 on a played line start 9, 14 or 19 free spins on reels of their own, every pay
// multiplied by a multiplier that starts at 2; each free spin that shows the Bonus runs a glyph over the
// reels, raises the multiplier by one per Bonus in view and pays the spin again at the new multiplier.
class RezedaVaruzaSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 14;

    enum Symbol : int32_t {
        Mohawk = 1,
        Dance = 2,
        Eagle = 3,
        Totem = 4,
        Indian = 5,
        Tomahawk = 6,
        Canoe = 7,
        Scatter = 8,
        Bonus = 9,
        Wild = 10,
    };

    // The glyph bonus of a free spin that shows the Bonus.
    static constexpr int32_t GlyphBonusState = 15;
    static constexpr int32_t StartingMultiplier = 2;

    RezedaVaruzaSlotGameClass(BDKClient* client, int unused);
    ~RezedaVaruzaSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsExhausted() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void DrawLineWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    RgbColour PaylineWinColour(int32_t line) override;
    int64_t UnpaidFeatureWinnings() const override;

    // The cells of the window that show the Bonus.
    int32_t BonusSymbolsInView() const;
    // The spins this spin's bonus lines added during free spins (each line holds its count).
    int32_t SpinsAddedByBonusLines() const;
    // The glyph's end: the spin paid again at the raised multiplier, then its wins shown.
    void EndGlyphBonus();
    void DrawGlyph(int32_t backAlpha, int32_t glyphAlpha);
    void LoadBonusFontStep(int32_t progress);
    void LoadStarsStep(int32_t progress);

  protected:
    const char* LineWinCaption(int32_t symbol) override;

  public:
    // Sounds.
    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> endBonusSample;

    // Win animations by symbol id - 1, shown reel by reel: the reel whose marked cells animate now and
    // the first animation's last position seen.
    FrameAnimation symbolAnimations[RezedaVaruza::SymbolCount];
    int32_t animatedReel = 0;
    int32_t lastAnimationPosition = 0;

    // Set once the last free spin is counted up, until the free-spin music stops: the win display
    // then draws nothing over the closing fade.
    uint8_t roundClosing = 0;
    int32_t multiplier = StartingMultiplier;

    // The glyph: which of the three, its fade and flicker, and the star animation over the logo.
    int32_t glyphIndex = 0;
    uint32_t glyphFadeClock = 0;
    int32_t glyphFadeDirection = 1; // 1 fading in, 0 fading out
    int32_t glyphAlphaPercent = 0;
    int32_t glyphAlpha = 0;
    int32_t starFrame = 0;
    uint32_t starClock = 0;
    uint32_t flickerClock = 0;
    uint32_t flickerInterval = 0;
    uint32_t bonusStartTime = 0;

    Owned<ZandorSurface> glyphBack;
    Owned<ZandorSurface> glyphs[3];
    Owned<ZandorSurface> starPictures[RezedaVaruza::StarFrames];
    Owned<FontClass> bonusFont;
};
