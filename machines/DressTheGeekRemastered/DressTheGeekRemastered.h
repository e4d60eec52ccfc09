#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DressTheGeekRemastered/DressTheGeekRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Zizir Ore Vevi Remastered": twenty lines, eight line symbols, a Laptop scatter and a Geek wild. A
// Logo on each of reels 3, 4 and 5 opens the clothing bonus: the player dresses a geek from four
// clothing reels pulled by levers, the Dizidorid calculator grants the spins after the first dressing,
// and the outfit worn at the end is paid in multiples of the total bet.
class DressTheGeekRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 59;

    enum Symbol : int32_t {
        BowTie = 1,
        Chess = 2,
        Console = 3,
        Calculator = 4,
        Organizer = 5,
        Pizza = 6,
        Robot = 7,
        TapePlayer = 8,
        Laptop = 9,
        Logo = 10,
        Geek = 11,
    };

    // The bonus states, after the engine's state 10, which is also the dressing screen at rest.
    enum BonusState : int32_t {
        DressingState = 10,
        GreetingState = 11,
        SpinAllLeverState = 12,
        OneLeverState = 13,
        SpinAllRevealState = 14,
        OneReelState = 15,
        FirstDressingPauseState = 16,
        DizidoridBubbleState = 18,
        DizidoridWaitState = 19,
        DizidoridComputeState = 20,
        SpinsAwardedState = 21,
        FinishedState = 22,
    };

    // Hover targets beside the reels 0 to 3.
    static constexpr int32_t HoverSpinAll = 4;
    static constexpr int32_t HoverCollect = 5;

    DressTheGeekRemasteredSlotGameClass(BDKClient* client, int unused);
    ~DressTheGeekRemasteredSlotGameClass() override;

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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    ShownWinRule ShownWinRuleNow() const override;

    // ----- The clothing bonus's operations without a slot (DressTheGeekRemasteredBonus.cpp) -----
    // Piece and full-outfit values in credits at the current total bet.
    void SetPrizeValues();
    // The worn pieces' values; the match sound when all four reels show one outfit.
    int32_t ComputeOutfitValue();
    bool IsFullOutfit(int32_t outfit) const;
    // The largest number of reels showing one outfit.
    int32_t LargestMatch() const;
    int32_t ChooseOutcomeBubble() const;
    // The reels show items once the first dressing has put pants on.
    bool ReelsShowItems() const { return shownItem[1] != DressTheGeekRemastered::NoItem; }
    // The control under the mouse in the dressing and Dizidorid screens, -1 none.
    int32_t HoverTargetAt(int32_t x, int32_t y) const;
    void LoadBonusFontsStep(int32_t progress);
    void LoadPrizesStep(int32_t progress);
    void LoadSpinsStep(int32_t progress);
    void LoadDigitsStep(int32_t progress);
    void LoadComputeStep(int32_t progress);
    void LoadDiodesStep(int32_t progress);
    void LoadFlipsStep(int32_t progress);
    void LoadSelectsStep(int32_t progress);
    void LoadWornStep(int32_t progress);
    void LoadIdleStep(int32_t progress);
    void LoadLeversStep(int32_t progress);
    void FreeBonusGraphics();

    // ----- Base game -----
    FrameAnimation symbolAnimations[DressTheGeekRemastered::SymbolCount]; // by symbol id - 1

    // ----- Clothing bonus -----
    int32_t bonusTotal = 0; // credits
    int32_t pieceValues[DressTheGeekRemastered::Outfits][DressTheGeekRemastered::ClothingReels] = {};
    int32_t outfitBonus[DressTheGeekRemastered::Outfits] = {};
    int32_t shownItem[DressTheGeekRemastered::ClothingReels] = {4, 4, 4, 4};
    int32_t drawnItem[DressTheGeekRemastered::ClothingReels] = {};
    uint8_t revealed[DressTheGeekRemastered::ClothingReels] = {};
    uint32_t revealTime[DressTheGeekRemastered::ClothingReels] = {};
    int32_t flipFrame[DressTheGeekRemastered::ClothingReels] = {};
    uint32_t flipTick[DressTheGeekRemastered::ClothingReels] = {};
    int32_t currentReel = 0;
    int32_t revealDelayMs = 500;
    int32_t spinsLeft = DressTheGeekRemastered::StartingSpins;
    int32_t leverStep = 0;
    uint32_t leverTick = 0;
    int32_t idleFrame = 0;
    uint32_t idleTick = 0;
    uint8_t firstDressing = 1;
    uint8_t digitPressed = 0;
    int32_t selectedDigit = -1;
    int32_t calcDisplay = 0;
    uint32_t calcStart = 0;
    uint32_t calcTick = 0; // last change of the number shown while computing
    uint8_t spinsAwarded = 0;
    int32_t hoverTarget = -1;
    uint8_t blinkOn = 0;
    uint32_t blinkTick = 0;
    int32_t bubble = 0;

    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> calculateSample;
    Owned<ZandorSample> calculatorLoopSample;
    Owned<ZandorSample> clothesAppearSamples[DressTheGeekRemastered::ClothingReels];
    Owned<ZandorSample> clothesSpinSample;
    Owned<ZandorSample> matchClothesSample;
    Owned<ZandorSample> calcButtonSamples[6];
    Owned<ZandorSample> pullLeverSample;

    Owned<FontClass> machineFont;
    Owned<FontClass> prizeFont;
    Owned<ZandorSurface> bonusPlate;
    Owned<ZandorSurface> machinePicture;
    Owned<ZandorSurface> prizeOff[DressTheGeekRemastered::Outfits];
    Owned<ZandorSurface> prizeOn[DressTheGeekRemastered::Outfits];
    Owned<ZandorSurface> spinsPictures[6]; // "FreeSpins%d.psd"
    Owned<ZandorSurface> spinAllOff, spinAllOn, collectOff, collectOn;
    Owned<ZandorSurface> bubblePictures[13];
    Owned<ZandorSurface> dizidoridTitle, dizidoridBase;
    Owned<ZandorSurface> digitPictures[10];
    Owned<ZandorSurface> calculatePicture;
    Owned<ZandorSurface> computePictures[4];
    Owned<ZandorSurface> spinsAwardPictures[6];
    Owned<ZandorSurface> diodeOff;
    Owned<ZandorSurface> diodePictures[DressTheGeekRemastered::DiodeFrames];
    Owned<ZandorSurface> flipPictures[DressTheGeekRemastered::ClothingReels]
                                     [DressTheGeekRemastered::FlipFrames];
    Owned<ZandorSurface> selectPictures[DressTheGeekRemastered::ClothingReels]
                                       [DressTheGeekRemastered::Outfits];
    Owned<ZandorSurface> wornPictures[DressTheGeekRemastered::ClothingReels][DressTheGeekRemastered::Outfits];
    Owned<ZandorSurface> bottomBare;
    Owned<ZandorSurface> idlePictures[DressTheGeekRemastered::IdleFrames];
    Owned<ZandorSurface> leftLeverFrames[DressTheGeekRemastered::LeverFrames];
    Owned<ZandorSurface> rightLeverFrames[DressTheGeekRemastered::LeverFrames];
    Owned<ZandorSurface> spinsRemainingPicture;

  private:
    void ClickDressing(int32_t x, int32_t y);
    void ClickDizidorid(int32_t x, int32_t y);
    void RevealReel(int32_t reel, uint32_t now);
    void FinishBonus();
    void EnterFinished(uint32_t now);
    void UpdateSpinAllReveal(uint32_t now);
    void UpdateOneReel(uint32_t now);
    void UpdateDizidoridCompute(uint32_t now);
    void UpdateHover();
    void DrawDressing(uint32_t now);
    void DrawDizidorid();
    void DrawBubble(uint32_t now);
};
