#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VozoredudoRemastered/VozoredudoRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class ZandorSample;
class ZandorSurface;

// "Vozoredudo Remastered": twenty lines of witchcraft, a Scatter that pays anywhere, and a Wild on
// reels 2 to 4 that turns its whole reel wild before the spin is read again. A pass of magic dust
// crosses the screen at each spin.
class VozoredudoRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 44;

    enum Symbol : int32_t {
        Ace = 1,
        King = 2,
        Queen = 3,
        Jack = 4,
        BlackCat = 5,
        CrystalBall = 6,
        Hat = 7,
        Potion = 8,
        Scatter = 9,
        Unused = 10, // the engine's bonus symbol, on no strip
        Wild = 11,
    };

    static constexpr int32_t CellCount = ReelCount * RowCount;

    VozoredudoRemasteredSlotGameClass(BDKClient* client, int unused);
    ~VozoredudoRemasteredSlotGameClass() override;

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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    // While the wild reels expand, the window as it stands and the rule of its second reading.
    int64_t UnpaidFeatureWinnings() const override;
    ShownWinRule ShownWinRuleNow() const override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

  protected:
    // The line reading sees a cell the wild overlay has covered as Wild.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  public:
    // ----- The magic dust -----
    // A new pass, unless one is crossing the screen now.
    void StartDustPass();
    // Steps the running pass; false once it has ended (nothing to draw then).
    bool StepDustPass(uint32_t now);

    // ----- The wild reels (VozoredudoRemasteredWildReels.cpp) -----
    // Reels 2 to 4 that show a Wild now.
    bool IsWildReel(int32_t reel) const;
    bool AnyWildReel() const;
    // One step of a wild reel's looping animation when its time has come.
    void StepWildReelFrame(int32_t reel, uint32_t now);
    void DrawWildReelFrame(int32_t reel);

    FrameAnimation* AnimationOf(int32_t symbol);

    // The machine's own steps of the load plan.
    void CreateWildFramesStep(int32_t);
    void LoadWildFramesStep(int32_t);
    void CreateDustFramesStep(int32_t);
    void LoadDustFramesStep(int32_t progress);

    // ----- Machine fields -----
    Owned<ZandorSample> wildLandingSamples[3]; // reels 2, 3 and 4
    Owned<ZandorSurface> reelFramesPicture;
    FrameAnimation logoFrames; // the animated logo; the engine's logoAnimation holds the still one
    int32_t logoMode = 0;      // 0 the animation, 1 the still logo
    uint32_t logoModeTime = 0;
    FrameAnimation symbolAnimations[VozoredudoRemastered::AnimationCount];
    Owned<ZandorSurface> wildReelFrames[VozoredudoRemastered::WildReelFrames];
    Owned<ZandorSurface> wildOverlayFrames[VozoredudoRemastered::WildOverlayFrames];
    uint8_t expansionFinished = 0;
    uint8_t wildCells[CellCount] = {}; // by reel x 3 + row
    int32_t wildReelFrame[ReelCount] = {};
    uint32_t wildReelTime[ReelCount] = {};
    int32_t overlayFrame[CellCount] = {};
    uint32_t overlayTime[CellCount] = {};
    Owned<ZandorSample> wildOverlaySample;

    uint8_t dustRunning = 0;
    int32_t dustFrame = 0;
    uint32_t dustTime = 0;
    float dustY = 0.0f;
    int32_t dustColour = 0;
    int32_t dustSet = 0;
    Owned<ZandorSurface> dustFrames[2][VozoredudoRemastered::DustFrames];
};
