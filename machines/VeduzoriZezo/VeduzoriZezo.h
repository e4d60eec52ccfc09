#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VeduzoriZezo/VeduzoriZezoTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Veduzori Zezo": twenty lines of fruit, a scatter, a bonus apple and three fruit counters. At a
// total bet of 100 the counter symbols on reel 1 raise the counters, and three bonus apples on reels
// 2 to 4 start the fruit-plate bonus, whose spins, multiplier and plates the counters size: the
// player picks a plate, and each bonus spin pays the plate's value for every one of its fruit in view.
class VeduzoriZezoSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 24;
    // The only bet at which the counters count and the bonus starts.
    static constexpr int32_t FeatureBet = 100;

    enum Symbol : int32_t {
        BananaPeel = 1,
        CherryDrops = 2,
        PineappleSlice = 3,
        GrapePop = 4,
        OrangeSqueeze = 5,
        StrawberrySwirl = 6,
        WatermelonSmash = 7,
        WormyApple = 8,
        BonusApple = 9,
        Scatter = 10,
        AppleCounter = 11,
        StrawberryCounter = 12,
        WatermelonCounter = 13,
        Wild = 14,
    };

    // The counters' caps.
    static constexpr int32_t MaxAppleCount = 15;
    static constexpr int32_t MaxStrawberryCount = 20;
    static constexpr int32_t MaxWatermelonCount = 15;

    // The fruit-plate bonus's own states.
    enum BonusState : int32_t {
        PickState = 10,
        FadeInState = 11,
        RevealState = 12,
        FadeOverState = 13,
        BetweenSpinsState = 14,
        LeverState = 15,
        SpinningState = 16,
        CountUpState = 17,
        FadeOutState = 18,
    };

    VeduzoriZezoSlotGameClass(BDKClient* client, int unused);
    ~VeduzoriZezoSlotGameClass() override;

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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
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

    // The bonus's operations without a slot.
    void InitPlateLayout();
    void SetUpPlates();
    void BuildBonusStrips();
    void PlaceBonusReels();
    void EvaluateBonusSpin();
    // State 14's step: one bonus spin fewer, then the lever, or the fade-out after the last.
    void NextBonusSpin();
    // The lever's end: the reels start towards the engine's plain stops.
    void StartBonusSpinReels();
    void UpdateBonusCountUp();
    // The fade-out's end: the base reels back, the counters afresh, the bonus paid with its spin.
    void EndFruitPlateBonus();
    // The machine's own steps of the load plan.
    void MakeBonusPicturesStep(int32_t);
    void LoadBonusFontsStep(int32_t);
    void LoadSpinAndMultiplierPicturesStep(int32_t);
    void UnloadBonusGraphics();
    // The plate position whose hot spot holds (x, y) and has a plate; -1 for none.
    int32_t PlateAt(int32_t x, int32_t y) const;

    // Drawing of the bonus.
    void DrawBonusReel(int32_t reel);
    void DrawBonusReelBlended(int32_t reel, int32_t alpha);
    void DrawBonusReelsPullBack();
    void DrawBonusReelsSpinning();
    void DrawBonusSpinResult();
    void DrawReelBlended(int32_t reel, int32_t alpha);
    // The bonus plate, the size pictures and the plates, at an alpha (255: drawn plainly).
    void DrawPlateBoard(int32_t alpha);
    // A plate's value, centred on a white-out box laid on the plate.
    void DrawPlateValue(int32_t plate, int32_t alpha);
    // The reels of the bonus as the engine's reel drawing sees them.
    ReelArt BonusReelArt() const;
    // The box frames of the counters, the bonus apples and the matched cells, loaded anew once the
    // shown win has changed, with the win text's font set to white.
    void RenewBonusBoxFrames();
    // Where a win box goes over a cell.
    Point WinBoxCorner(int32_t reel, int32_t row) const;
    // a of the bonus states: the milliseconds since the state began x 0.25, within 0 to 255.
    int32_t StateAlpha() const;

    // ----- Base game -----
    Owned<ZandorSample> counterSample;
    FrameAnimation fruitAnimations[VeduzoriZezo::AnimationCount];
    Owned<ZandorSample> bonusMusic;
    int32_t bonusWin = 0; // credits
    Owned<FontClass> matchMultiplierFont;
    Owned<FontClass> plateValueFont;
    int32_t appleCount = 1;
    int32_t strawberryCount = 1;
    int32_t watermelonCount = 1;

    // ----- Fruit-plate bonus -----
    Owned<ZandorSurface> bonusPlatePicture;
    Owned<ZandorSurface> platePictures[VeduzoriZezo::FruitCount];
    Owned<ZandorSurface> whiteOutBox;
    Owned<ZandorSurface> watchForBanner;
    Owned<ZandorSurface> spinCountPictures[3];
    Owned<ZandorSurface> multiplierPictures[3];
    Owned<ZandorSurface> bonusReelPictures[VeduzoriZezo::FruitCount];
    int32_t chosenFruit = -1;
    int32_t bonusSpinsLeft = 0;
    int32_t bonusMultiplier = 1;
    int32_t plateCount = 6;
    int32_t plateFruit[VeduzoriZezo::PlateSlots] = {};
    int32_t plateValue[VeduzoriZezo::PlateSlots] = {};
    int32_t bonusStrips[ReelCount][StripLength] = {};
    Rect plateRects[VeduzoriZezo::PlateSlots] = {};
    int32_t bonusWindow[ReelCount][RowCount] = {};
    int32_t matchedCells[ReelCount][RowCount] = {};
    int32_t bonusSpinWinShown = 0;
    int32_t bonusSpinWin = 0;
};
