#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RarorOviv/RarorOvivTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Raror Oviv": fifteen lines of wealth and luxury without wilds, a Scatter paid on the total bet and
// a Bonus on reels 1, 3 and 5. Three Bonus symbols start the board bonus: a die moves a peg along 25
// squares that raise a multiplier of the total bet, four of them offering a pick of bottles, safes or
// sacks, and landing exactly on the end doubles the win.
class RarorOvivSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 40;

    enum Symbol : int32_t {
        Bottle = 1,
        Car = 2,
        Gems = 3,
        Mansion = 4,
        Safe = 5,
        StockTicker = 6,
        Caviar = 7,
        StreetSign = 8,
        TopHat = 9,
        Zeppelin = 10,
        Scatter = 11,
        Bonus = 12,
    };

    // Spin states of the board bonus, from the engine's bonus state on.
    enum BonusState : int32_t {
        WaitRoll = 10,
        DieShake = 11,
        DieTumble = 12,
        MoveForward = 13,
        DieShow = 14,
        CountMultiplier = 15,
        FlipWin = 16,
        PickIntro = 17,
        WaitPick = 18,
        OpenPick = 19,
        ShowPick = 20,
        CollectAllState = 21,
        MoveBack = 22,
        DoubleWin = 23,
        Finished = 24,
    };

    // One counter of the flip display: frame 3 x d shows the digit d.
    struct FlipDigit {
        uint8_t flipping = 0;
        uint8_t settled = 0;
        int32_t target = 0;
        int32_t frame = 0; // 0 to 29
        uint32_t stepTime = 0;
    };

    RarorOvivSlotGameClass(BDKClient* client, int unused);
    ~RarorOvivSlotGameClass() override;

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
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLineBetOverlays() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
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

    // The bet shown beside a line: the bet per line, 0 for a line not played.
    int32_t LineBetShown(int32_t line) const;
    // Caviar, the street sign, the top hat and the zeppelin have no win animation.
    bool CanAnimateSymbol(int32_t symbol);
    // The win animation of a symbol id; null for one without.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The board bonus (RarorOvivBoard.cpp) -----
    void ResetFlipDigits();
    void StepFlipDigits();
    void FlipWinDigits();
    void ClearWinDigitsSettled();
    void ContinueAfterCount();
    // The peg has reached its target, forwards or backwards.
    void ArriveOnSquare();
    // One step of the peg towards its target by `direction` (1 forwards, -1 back), every 67 ms.
    void StepPeg(int32_t direction, uint32_t now);
    // The multiplier grows by `amount`, counted up on the display with the flip loop.
    void AddToMultiplier(int32_t amount);
    // A win the four win digits can show.
    static int32_t ShownWin(int32_t win);
    // The final screen's digits, in the order of its places: multiplier tens and ones, total bet tens
    // and ones, the shown win's thousands to ones.
    void FinalScreenDigits(int32_t (&digits)[RarorOviv::FlipDigitCount]) const;
    // Blink B toggles every 750 ms.
    void StepBlinkB(uint32_t now);
    void PayBonus();
    void DrawBoard(uint32_t now);
    void DrawFinalScreen(uint32_t now);
    void LoadBonusFontsStep(int32_t progress);
    void LoadLabelsStep(int32_t progress);
    void LoadDieFacesStep(int32_t progress);
    void LoadDieTumbleStep(int32_t progress);
    void LoadSquareNumbersStep(int32_t progress);
    void LoadPegsStep(int32_t progress);
    void LoadFlippersStep(int32_t progress);
    void LoadIntroMoviesStep(int32_t progress);
    void LoadFinalDigitsStep(int32_t progress);
    void LoadDoubleWinMovieStep(int32_t progress);
    void AllocateAnimationsStep(int32_t progress);
    void LoadSkittleFontStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void UnloadBonusGraphics();
    void PlayBonusSound(int32_t sound);

    // ----- The picks (RarorOvivPicks.cpp) -----
    // -1: a new pick from a pick square, its type drawn and its intro movie played; 0 to 2: a further
    // pick of that type.
    void StartPick(int32_t type);
    void UpdatePick(uint32_t now);
    bool HandlePickClick(int32_t x, int32_t y);
    void DrawPickArea(uint32_t now);
    // The item whose hit rectangle holds the point, -1 for none.
    int32_t ItemAt(int32_t x, int32_t y) const;
    void DrawShownItems(uint32_t now, bool allBright);
    int32_t PickValueSound() const;

  public:
    // ----- Base game -----
    FrameAnimation symbolAnimations[RarorOviv::AnimationCount];
    Owned<FontClass> skittleFont;

    // ----- Board bonus -----
    int32_t squareValues[RarorOviv::SquareCount] = {};
    uint8_t squareVisited[RarorOviv::SquareCount] = {};
    int32_t pegPosition = 0; // 0 the start, 4 + 4k square k, 104 the end
    int32_t pegTarget = 0;
    int32_t dieValue = 0; // the face shows value + 1
    int32_t dieFrame = 0;
    uint32_t dieStepTime = 0;
    int32_t multiplier = 0;
    int32_t countToAdd = 0;
    int32_t bonusWin = 0; // credits
    int32_t winDisplayValue = 0;
    uint8_t atEnd = 0;
    uint8_t exactEnd = 0;
    uint8_t blinkA = 0;
    uint32_t blinkATime = 0;
    uint8_t blinkB = 0;
    uint32_t blinkBTime = 0;
    FlipDigit flipDigits[RarorOviv::FlipDigitCount];
    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> bonusSamples[RarorOviv::BonusSoundCount];

    // ----- Picks -----
    int32_t pickType = RarorOviv::Bottles;
    uint8_t pickTypeUsed[RarorOviv::PickTypeCount] = {};
    int32_t itemKinds[RarorOviv::ItemCount] = {};
    int32_t itemValues[RarorOviv::ItemCount] = {};
    int32_t selectedItem = -1;
    uint8_t plusOnePick = 0;
    uint8_t valueSoundPlayed = 0;

    // ----- Bonus pictures and movies -----
    Owned<FontClass> bonusBigFont;
    Owned<FontClass> bonusBigFontGrey;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> labelPictures[3];
    Owned<ZandorSurface> greyLabelPictures[3];
    Owned<ZandorSurface> arrowPicture;
    Owned<ZandorSurface> rollDiePicture;
    Owned<ZandorSurface> selectPictures[RarorOviv::PickTypeCount];
    FrameAnimation dieFacePictures[RarorOviv::DieFaces]; // drawn by frame number
    FrameAnimation dieTumblePictures;
    FrameAnimation squareNumberPictures; // "BonusBoardNums" 1 to 11
    FrameAnimation pegPictures;
    FrameAnimation flipperPictures[RarorOviv::FlipDigitCount];
    FrameAnimation finalDigitPictures[RarorOviv::FlipDigitCount]; // digits 1 to 9
    Owned<ZandorSurface> bonusEndPicture;
    Owned<ZandorSurface> bonusEnd2Picture;
    Owned<ZandorMovie> introMovies[RarorOviv::PickTypeCount];
    Owned<ZandorMovie> openMovies[RarorOviv::ItemCount];
    Owned<ZandorMovie> doubleWinMovie;
};
