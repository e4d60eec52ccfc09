#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/TheOrientRemastered/TheOrientRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class ZandorSample;
class ZandorSurface;

// "Dad Edovoz Remastered": twenty-five lines in the Far East, a Scatter that pays anywhere and a Wild
// on reels 2 to 4 whose reel draws a multiplier of 1X to 3X at every spin; a line through Wilds pays
// the sum of their multipliers times, and the multipliers are revealed reel by reel before the wins.
class TheOrientRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 62;

    enum Symbol : int32_t {
        Calligraphy = 1,
        Dragon = 2,
        GreatWall = 3,
        Scroll = 4,
        Sushi = 5,
        Tiger = 6,
        Wave = 7,
        Woman = 8,
        Scatter = 9,
        Wild = 10,
    };

    TheOrientRemasteredSlotGameClass(BDKClient* client, int unused);
    ~TheOrientRemasteredSlotGameClass() override;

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
    void StartInGameBonus() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;

    // New multipliers for reels 2, 3 and 4, in reel order.
    void DrawWildMultipliers();
    // The animation of a multiplier (1 to 3).
    FrameAnimation& MultiplierAnimation(int32_t multiplier);
    // The multiplier animation's frame on every Wild cell of a reel (1 to 3 for reels 2 to 4) that is
    // marked as a win.
    void DrawRevealedWilds(int32_t revealIndex, int32_t frame);

    // ----- Machine fields -----
    FrameAnimation animations[TheOrientRemastered::AnimationCount]; // symbols 1 to 9, then 1X, 2X, 3X
    Owned<ZandorSurface> reelFramePicture;
    int32_t wildMultipliers[ReelCount] = {}; // reels 1 and 5 always 0
    int32_t revealReel = 0;                  // 0 to 2 for reels 2 to 4, 3 done
    uint8_t revealMarks[3] = {};
    int32_t revealTick = 0;
    Owned<ZandorSample> multiplierSounds[3][3]; // [reel 2 to 4][multiplier 1 to 3]
};
