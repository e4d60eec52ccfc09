#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Chocolate/ChocolateTables.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Razizodud": nine lines, twelve valentine symbols with a Scatter and the Card wild. Bonus symbols
// on reels 1, 3 and 5 start a chain of four screens in the bonus state: a box pick of forty chocolate
// boxes, the Sweetheart game that raises the box multiplier, a free-spin pick of three chocolates, and
// free spins played on the machine's reels inside the bonus.
class ChocolateSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 4;

    enum Symbol : int32_t {
        OneChocolate = 1,
        TwoChocolates = 2,
        ThreeChocolates = 3,
        CandyHearts = 4,
        RazizodudBox = 5,
        Cupid = 6,
        HeartAndArrow = 7,
        Strawberry = 8,
        Teddy = 9,
        Bonus = 10,
        Scatter = 11,
        Card = 12,
    };

    // The screen the bonus hooks serve.
    enum BonusScreen : int32_t {
        BoxPickScreen = 0,
        SweetheartScreen = 1,
        FreeSpinPickScreen = 2,
        FreeSpinsScreen = 3
    };
    // States of the bonus screens, from the engine's bonus state 10 on.
    enum BonusState : int32_t {
        PickState = 10,
        RevealState = 11,
        FoundState = 12,        // box pick: a Sweetheart or free-spin box found
        SpinsWaitingState = 13, // box pick: three walnuts with free spins won
        BetweenSpinsState = 14,
        LeverState = 15,
        StartReelsState = 16,
        ReelsSpinningState = 17,
        ShowWinsState = 18,
        AwardState = 19, // box pick: the award; Sweetheart: good-bye; free spins: complete
    };
    // Box contents.
    enum BoxContent : int32_t { Walnut = 0, SweetheartBox = 1, FreeSpinBox = 2, CreditBox = 3 };

    ChocolateSlotGameClass(BDKClient* client, int unused);
    ~ChocolateSlotGameClass() override;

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
    void DrawInGameBonusTrigger() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // Operations without a slot.
    void InitChocolateLayout();
    void LoadBonusFontsStep(int32_t progress);
    void LoadBoxColourMapStep(int32_t progress);
    void LoadBonusPicturesStep(int32_t progress);
    void FreeBonusGraphics();
    // The win animation of a symbol at a cell's corner, moved by the symbol's offset.
    void DrawSymbolAnimation(int32_t symbol, Point cell);

    // The box pick and the chain (ChocolateBoxPick.cpp).
    void UpdateBoxPick();
    void DrawBoxPick();
    void HandleBoxPickClick(int32_t x, int32_t y);
    // The box under a click, -1 for none: by the colour map, or by the text rectangles of the unopened
    // boxes when the map is missing or short.
    int32_t BoxAt(int32_t x, int32_t y) const;
    void EndChocolateBonus();
    void ReturnToBoxPick();
    // The Sweetheart game (ChocolateSweetheart.cpp).
    void StartSweetheart();
    void UpdateSweetheart();
    void DrawSweetheart();
    void HandleSweetheartClick(int32_t x, int32_t y);
    // The free-spin pick (ChocolateFreeSpinPick.cpp).
    void StartFreeSpinPick();
    void UpdateFreeSpinPick();
    void DrawFreeSpinPick();
    void HandleFreeSpinPickClick(int32_t x, int32_t y);
    // The bonus free spins (ChocolateFreeSpins.cpp).
    void StartBonusFreeSpins();
    void ClearBonusFreeSpinResults();
    void StartBonusFreeSpin();
    void UpdateBonusFreeSpins();
    void UpdateBonusReelsSpinning();
    void UpdateBonusFreeSpinWins();
    void EvaluateBonusFreeSpinWins();
    void DrawBonusFreeSpins();
    void DrawBonusFreeSpinWinBox();
    void HandleBonusFreeSpinClick();
    void FinishBonusFreeSpins();

    // ----- Base game -----
    FrameAnimation symbolAnimations[Chocolate::SymbolCount];
    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> pickMusic;
    Owned<ZandorSample> addCreditsSample;
    Owned<ZandorSample> addSpinsSample;
    Owned<ZandorSample> findWalnutSample;
    Owned<ZandorSample> findHeartSample;
    Owned<ZandorSample> findMultiplierSamples[4];
    Owned<ZandorSample> findByeSample;
    Owned<ZandorSurface> bonusPictures[Chocolate::BonusPictureCount];
    Owned<FontClass> bonusFonts[4];

    // ----- Box pick -----
    int32_t bonusAward = 0;
    int32_t bonusScreen = BoxPickScreen;
    int32_t boxCredits = 0;
    int32_t boxMultiplier = 1;
    int32_t freeSpinsWon = 0;
    int32_t boxesPicked = 0;
    int32_t walnutsFound = 0;
    int32_t pickedBox = -1;
    int32_t boxValue[Chocolate::BoxCount] = {};
    int32_t boxContent[Chocolate::BoxCount] = {};
    uint8_t boxOpened[Chocolate::BoxCount] = {};
    HitRect boxTextRects[Chocolate::BoxCount];
    Bitmap24PixelInfo boxColourMap{800, 600};

    // ----- Free-spin pick -----
    HitRect chocolateRects[Chocolate::ChocolateCount];
    Rect chocolateTextRects[Chocolate::ChocolateCount];
    int32_t pickedChocolate = -1;
    int32_t chocolateSpins[Chocolate::ChocolateCount] = {};

    // ----- Sweetheart game -----
    Point heartPositions[Chocolate::HeartCount];
    HitRect heartRects[Chocolate::HeartCount];
    Rect heartTextRects[Chocolate::HeartCount];
    int32_t pickedHeart = -1;
    uint8_t heartOpened[Chocolate::HeartCount] = {};
    int32_t heartMessage[Chocolate::HeartCount] = {};
    int32_t heartMultiplier[Chocolate::HeartCount] = {};
    int32_t heartFrame[Chocolate::HeartCount] = {};
    uint32_t heartFrameTime[Chocolate::HeartCount] = {};

    // ----- Bonus free spins, on the engine's reels; the base window waits in savedReelWindow -----
    int32_t fsSpinsLeft = 0;
    int32_t fsRoundWin = 0;
    int32_t fsSpinWin = 0;
    int32_t fsPaid = 0;
    int32_t fsPending = 0;
    int32_t fsLineWins[LineWinSlots] = {};
    int32_t fsLineSymbol[MaxPaylines] = {};
    int32_t fsLineRunLength[MaxPaylines] = {};
    int32_t fsWinCells[ReelCount][RowCount] = {};
    int32_t fsReelStops[ReelCount] = {};
    int32_t savedBasePositions[ReelCount][4] = {};
    uint8_t fsReady = 0;
    uint32_t fsReadyTime = 0;
    uint8_t fsBlink = 0;
    uint32_t fsBlinkTime = 0;
    uint8_t fsCycledOnce = 0;
    uint32_t fsBoxStepTime = 0;
    uint32_t fsCycleTime = 0;
    uint32_t fsTickTime = 0;
    uint32_t fsCountTime = 0;
};
