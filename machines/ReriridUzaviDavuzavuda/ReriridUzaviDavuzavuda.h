#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavudaTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace ReriridUzaviDavuzavuda {
// One balloon of the dart bonus's wall.
struct Balloon {
    int32_t state = 0;         // 0 popped, 1 whole, 2 popping
    int32_t colour = 0;        // 0 to 5
    int32_t animationKind = 0; // 0 the still picture, 1 the first animation, 2 the second
    int32_t prize = 0;         // credits
    int32_t collect = 0;       // 1 for a Collect balloon
    int32_t frame = 0;         // of the animation or of the pop
    uint32_t frameClock = 0;
    uint8_t bobbing = 0;
    uint8_t direction = 0; // flipped at every turn of the bob
    float offset = 0.0f;   // vertical, in pixels
    float offsetFrom = 0.0f;
    float offsetTo = 0.0f;
    uint32_t bobClock = 0;
};
} // namespace ReriridUzaviDavuzavuda

// "Balloon Blitz": twenty-five lines, seven line symbols, a Scatter paid on the total bet, a Bonus
// symbol and a Crosshairs wild. The Bonus symbol on three or more adjacent reels starts the dart
// bonus: darts thrown at a wall of 32 balloons, each hiding a prize, until a Collect balloon pops.
class ReriridUzaviDavuzavudaSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 43;

    enum Symbol : int32_t {
        Gift1 = 1,
        Box2 = 2,
        Gift3 = 3,
        Car = 4,
        CashRegister = 5,
        Clown = 6,
        Dart = 7,
        Scatter = 8,
        Bonus = 9,
        Crosshairs = 10,
    };

    // The dart bonus's states.
    enum BonusState : int32_t {
        Aiming = 10,
        Reveal = 11,
        ShowAll = 12,
        Done = 13,
    };

    ReriridUzaviDavuzavudaSlotGameClass(BDKClient* client, int unused);
    ~ReriridUzaviDavuzavudaSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    bool UsesStandardCursor() override;
    bool HasOwnCursor() override;
    void DrawCursor() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The dart bonus's operations without a slot.
    void InitBalloonLayout();
    void LoadBonusFontsStep(int32_t progress);
    void LoadBalloonStillsStep(int32_t progress);
    void LoadBalloonFramesStep(int32_t progress);
    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void UnloadBonusGraphics();

    // The animation of a symbol id (the symbol's own, not an overlay); null for none.
    FrameAnimation* AnimationOf(int32_t symbol);
    // The prize sample (1 to 5) a prize plays against the total bet.
    int32_t PrizeSampleOf(int32_t prize) const;
    // The balloon whose hit box holds the point, among the whole ones; -1 for none.
    int32_t BalloonAt(int32_t x, int32_t y) const;

    // Base game.
    FrameAnimation symbolAnimations[ReriridUzaviDavuzavuda::AnimationCount];

    // The dart bonus.
    int32_t bonusTotal = 0;
    Owned<FontClass> numberFont;
    Owned<FontClass> grayNumberFont;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> bulbPictures[2]; // dim, lit
    Owned<ZandorSurface> dartPicture;
    Owned<ZandorSurface> balloonStills[ReriridUzaviDavuzavuda::BalloonColours];
    Owned<ZandorSurface> balloonFirstFrames[ReriridUzaviDavuzavuda::BalloonColours]
                                           [ReriridUzaviDavuzavuda::FirstAnimationFrames];
    Owned<ZandorSurface> balloonSecondFrames[ReriridUzaviDavuzavuda::BalloonColours]
                                            [ReriridUzaviDavuzavuda::SecondAnimationFrames];
    Owned<ZandorSurface> balloonPopFrames[ReriridUzaviDavuzavuda::BalloonColours]
                                         [ReriridUzaviDavuzavuda::PopFrames];
    Owned<ZandorSurface> collectPicture;
    Owned<ZandorSurface> grayCollectPicture;
    ReriridUzaviDavuzavuda::Balloon balloons[ReriridUzaviDavuzavuda::BalloonCount];
    Point balloonPositions[ReriridUzaviDavuzavuda::BalloonCount];
    int32_t pickedBalloon = -1;
    uint8_t prizeLabelShown = 0;
    uint8_t prizeLabelGrowing = 0;
    float labelScale = 0.0f;
    float labelScaleFrom = 0.0f;
    float labelScaleTo = 0.0f;
    uint32_t labelClock = 0;
    uint8_t bulbsLit = 0;
    uint32_t bulbsClock = 0;
    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> popSample;
    Owned<ZandorSample> collectSample;
    Owned<ZandorSample> prizeSamples[5];

  private:
    void UpdateBalloons(uint32_t now);
    void UpdateReveal(uint32_t now);
    void DrawBalloon(int32_t index);
    void DrawPrize(FontClass* font, int32_t index, int alpha);
};
