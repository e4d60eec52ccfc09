#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Picnic/PicnicTables.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zadari Zirad": nine lines of picnic food raided by ants. The wild stands in for four symbols only,
// berries, melons and oranges pay as any fruit, three bonus symbols open the food pick and three or
// more ants send carriers across the reels, the machine's only scatter pay.
class PicnicSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 11;

    enum Symbol : int32_t {
        Berry = 1,
        CakeWalk = 2,
        Chomp = 3,
        Ham = 4,
        Melon = 5,
        Orange = 6,
        Piehill = 7,
        Bonus = 8,
        Scatter = 9,
        Wild = 10,
    };

    // The food pick runs on 10 to 16 and 19, the carriers on 17 and 18.
    enum FeatureState : int32_t {
        Choosing = 10,
        Lifting = 11,
        Carrying = 12,
        Dropping = 13,
        Dropped = 14,
        AtAntHill = 15,
        ScrollingBack = 16,
        CarriersWalking = 17,
        CarriersGone = 18,
        PickFinished = 19,
    };

    struct PicnicFoodItem {
        uint8_t frameDirection = 1; // 1: the frame counts up
        uint8_t picked = 0;
        uint8_t key = 0; // red in the colour map
        Point a, b, c;   // picture, lift point, label
        int32_t frame = 0;
        int32_t value = 0; // credits
        uint32_t clock = 0;
    };

    struct PicnicCarrier {
        uint8_t moving = 0;
        uint8_t atCell = 0;
        uint8_t returning = 0;
        int32_t row = -1;
        int32_t reel = -1;
        float x = 0.0f, y = 0.0f;
        float targetX = 0.0f;
        uint32_t stepClock = 0;
    };

    PicnicSlotGameClass(BDKClient* client, int unused);
    ~PicnicSlotGameClass() override;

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
    void SelectReelStopSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0xf}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    RgbColour PaylineWinColour(int32_t line) override;
    int64_t UnpaidFeatureWinnings() const override;

    // The line-bet overlays' places.
    void SetLineBetOverlayPositions();
    // How many cells show `symbol`.
    int32_t CountSymbol(int32_t symbol);
    ZandorSample* BonusSample(Picnic::BonusSound sound) const;

    // ----- The food pick (PicnicFoodPick.cpp) -----
    void InitFoodItems();
    void LoadBonusFontStep(int32_t progress);
    void LoadPicnicStep(int32_t progress);
    void LoadAntsStep(int32_t progress);
    void LoadFoodsStep(int32_t progress);
    void LoadLabelsStep(int32_t progress);
    void LoadBasketsStep(int32_t progress);
    void UnloadBonusGraphics();
    void ShareWinBoxStep(int32_t progress);
    // The unpicked food under a point, -1 for none: by its key in the colour map, or, without a whole
    // map, by its first picture's rectangle.
    int32_t FoodAt(int32_t x, int32_t y) const;
    void UpdateFoodPick();
    void DrawFoodPick();
    void UpdateChoosing(uint32_t now);
    void UpdateLifting(uint32_t now);
    void UpdateCarrying(uint32_t now);
    void UpdateDropping(uint32_t now);
    void UpdateAtAntHill(uint32_t now);
    void UpdateScrollingBack(uint32_t now);
    void EndFoodPick();
    void DrawFood(int32_t food, int32_t scroll, int32_t fade);
    void DrawFoodLabels(int32_t scroll, int32_t fade);
    ZandorSurface* FoodFrame(int32_t food, int32_t frame) const;

    // ----- The carriers (PicnicCarriers.cpp) -----
    void SetUpCarriers();
    void StartNextCarriers();
    void UpdateCarrierBonus();
    void DrawCarrierBonus();
    void DrawUntakenSymbols();
    // Every carrier that takes part, in the order the cells are drawn.
    void ForEachCarrierByCell(const std::function<void(const PicnicCarrier&)>& draw) const;
    int32_t CarrierMultiplier() const;
    int32_t CarriedValue(const PicnicCarrier& carrier) const;
    void EndCarrierBonus();

    // ----- Machine fields -----
    int32_t bonusWin = 0;     // the food pick's or the carriers' running total
    int32_t scatterCount = 0; // the scatters that sent the carriers
    Owned<ZandorSurface> payBoxOverlay;
    FrameAnimation symbolAnimations[Picnic::SymbolCount]; // by symbol id - 1

    // The carriers.
    int32_t carrierCount = 0;
    PicnicCarrier carriers[Picnic::MaxCarriers];
    int32_t startOrder[RowCount][ReelCount] = {};
    uint32_t carrierStartClock = 0;

    // The food pick.
    Owned<FontClass> bonusFont;
    struct FoodPickPictures {
        Owned<ZandorSurface> background, foreground, clouds, grassTile, home, lowBasket, seafoodPlate,
            cheeseBasket, burgerPlate, bubble, congrats, makeIt, meter, clickToContinue;
        Owned<ZandorSurface> antCarry[Picnic::AntCarryFrames];
        Owned<ZandorSurface> antFall[Picnic::AntFallFrames];
        Owned<ZandorSurface> antLift[Picnic::AntLiftFrames];
        Owned<ZandorSurface> food[Picnic::FoodCount][Picnic::FoodFrames];
        Owned<ZandorSurface> labels[Picnic::FoodCount];
        Owned<ZandorSurface> bubbles[Picnic::BubbleFrames];
        Owned<ZandorSurface> antAces[Picnic::AntAceCount];
    };
    Owned<FoodPickPictures> foodPictures;
    Bitmap24PixelInfo colorMap{800, 600};
    uint8_t blink = 0;
    uint8_t hillFadeStarted = 0;
    float scroll = 0.0f;
    float distanceBonus = 0.0f;
    int32_t picksLeft = 0;
    int32_t hoveredFood = -1;
    int32_t selectedFood = -1;
    int32_t bubbleFrame = 0;
    uint32_t bubbleClock = 0;
    uint32_t scrollClock = 0;
    uint32_t fadeClock = 0;
    PicnicFoodItem foods[Picnic::FoodCount];
    int32_t antFrame = 0;
    float antX = 0.0f, antY = 0.0f;
    int32_t antTarget = 0;
    uint32_t antFrameClock = 0;
    uint32_t antMoveClock = 0;

    Owned<ZandorSample> bonusSamples[Picnic::BonusSoundCount];
};
