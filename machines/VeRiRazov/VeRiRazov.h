#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VeRiRazov/VeRiRazovSnowLedger.h"
#include "machines/VeRiRazov/VeRiRazovTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// A function built twice, the second time for processors with AVX2 (picked when the program starts).
// Written where the function is declared and where it is defined: clang wants both.
#if defined(__x86_64__) && defined(__GNUC__)
#define VERIRAZOV_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VERIRAZOV_AVX2_CLONES
#endif

// "Ve Ri Razov": nine lines of Christmas symbols, a Wild that stands in for 1 to 9 and a Scatter paid
// times the total bet. Three or more Reindeer, Gifts or Houses start a pick bonus on a board of
// fifteen cells; an Elf on reel 1 starts the Elf bonus on the reels. Snow falls over the whole screen
// while the machine is open.
class VeRiRazovSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 31;

    enum Symbol : int32_t {
        Bethlehem = 1,
        CandyCanes = 2,
        NorthPole = 3,
        Santa = 4,
        Snowman = 5,
        Stocking = 6,
        ToySoldiers = 7,
        CookiesNMilk = 8,
        Elf = 9,
        House = 10,
        Gift = 11,
        Reindeer = 12,
        Scatter = 13,
        Wild = 14,
    };

    // The feature of the last trigger; NoBonus until the first one.
    enum BonusKind : int32_t {
        NoBonus = -1,
        ReindeerBonus = 0,
        GiftBonus = 1,
        HouseBonus = 2,
        ElfBonusKind = 3
    };

    // The machine's own spin states, after the engine's.
    enum State : int32_t {
        ElfBonus = 11,
        SnowIn = 12,
        GiftIntro = 13,
        GiftPick = 14,
        GiftOpening = 15,
        GiftReveal = 16,
        ReindeerIntro = 17,
        ReindeerPick = 18,
        ReindeerReveal = 19,
        HouseIntro = 20,
        HousePick = 21,
        HouseChoice = 22,
        HouseCheck = 23,
        SnowOut = 24,
        BonusDone = 25,
    };

    static constexpr int32_t MaxSnowflakes = 1250;
    static constexpr int32_t SnowGustBands = 6;
    // The feature groups of the statistics, by kind.
    static constexpr int32_t BonusKindCount = 4;

    VeRiRazovSlotGameClass(BDKClient* client, int unused);
    ~VeRiRazovSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    bool HandleGameMouseDown(int32_t x, int32_t y) override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    ForcedOutcomes DeveloperOutcomes() const override { return {0xf}; }
    void DrawReelFrame() override;
    void DrawReelFaded(int32_t index, int32_t msSinceFadeBegan) override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Operations without a slot.
    void InitLayout();
    void DrawLights();
    // The animation of a symbol id, null for the symbols without one.
    FrameAnimation* AnimationOf(int32_t symbol);
    // The first word of a kind's feature group in a statistics block.
    static int32_t FeatureGroupOf(int32_t kind);

    // ----- Snowfall (VeRiRazovSnow.cpp) -----
    void StartSnow();
    void StopSnow();
    void UpdateSnow();
    void DrawSnow();
    // The steps while nothing can show the snow (VeRiRazov::SnowLedger): taken over from the flakes'
    // arrays, stepped (true when the wind is to change), and written back into them when a draw can show
    // them again.
    void TakeOverSnow();
    bool StepUnseenSnow();
    // Every flake moved in turn; true when the wind is to change.
    VERIRAZOV_AVX2_CLONES bool StepEveryFlake();
    void WriteBackSnow();
    // The signed draws of the snow, from one generator output each: a flake's horizontal speed -200 to
    // 199, a gust -400 to 399, the wind -10 to 10 (hundredths of a pixel per step).
    static int32_t SnowflakeSpeedX(uint32_t random);
    static int32_t SnowGust(uint32_t random);
    static int32_t SnowWind(uint32_t random);

    // ----- Feature kind and award -----
    int32_t bonusKind = NoBonus;
    int32_t bonusAward = 0;
    uint32_t boardFadeTime = 0;

    // ----- Elf bonus state the machine starts with -----
    float elfFrame = 0.0f;
    uint32_t elfFrameTime = 0;
    uint8_t elfBlinkPhase = 0;
    uint8_t elfSpreadPhase = 0;
    uint8_t chorusPhase = 0;

    // ----- Snowfall -----
    uint8_t snowOn = 0;
    Owned<ZandorSurface> snowflakePictures[3];
    int32_t snowflakePositions[MaxSnowflakes][2] = {}; // x, y in hundredths of a pixel
    int32_t snowflakeVelocities[MaxSnowflakes][2] = {};
    int32_t snowflakeKinds[MaxSnowflakes] = {};
    int32_t snowGusts[SnowGustBands][2] = {};
    int32_t snowWind = 0;
    float snowCount = 0.0f;
    float snowStartCount = 0.0f;
    float snowTargetCount = 0.0f;
    uint32_t snowCountTime = 0;
    uint32_t snowUpdateTime = 0;
    VeRiRazov::SnowLedger snowLedger;
    HitRect snowButtonRect;
    Owned<ZandorSurface> snowButtonPictures[2][2]; // [snow on][mouse over]

    // ----- Win animations, lights and landing sounds -----
    FrameAnimation symbolAnimations[VeRiRazov::AnimationCount];
    int32_t elfBlinkFrame = 0;
    uint32_t elfBlinkTime = 0;
    uint8_t elfBlinkRising = 1;
    Owned<ZandorSurface> lightsPictures[2];
    int32_t lightsFrame = 0;
    uint32_t lightsTime = 0;
    Point lightsPositions[2];
    Owned<ZandorSample> giftLandSamples[3];
    Owned<ZandorSample> houseLandSamples[3];
    Owned<ZandorSample> reindeerLandSamples[3];
    int32_t giftLandCount = 0;
    int32_t houseLandCount = 0;
    int32_t reindeerLandCount = 0;

    // ----- Pictures of the Elf bonus, loaded with the base game -----
    Owned<ZandorSurface> elfFrames[VeRiRazov::ElfFrameCount];
    Owned<ZandorSurface> chorusFrames[VeRiRazov::ChorusFrameCount];
    Owned<ZandorSurface> elfCardPicture;
    Owned<ZandorSurface> multiplierPictures[3];

    // ----- The pick-bonus frame (VeRiRazovBonus.cpp) -----
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan (VeRiRazovPresentation.cpp keeps the table).
    void CreateFeaturePicturesStep(int32_t);
    void MakeBonusPicturesStep(int32_t);
    void LoadReindeerFramesStep(int32_t);
    void LoadGlimmerFramesStep(int32_t);
    void LoadGiftBoxesStep(int32_t);
    void LoadCheckFramesStep(int32_t);
    void LoadHousesStep(int32_t);
    void LoadSnowReelFramesStep(int32_t);
    void LoadDigitsStep(int32_t);
    void LoadChorusFramesStep(int32_t);
    void LoadMultiplierCardsStep(int32_t);
    void LoadLightsAndSnowButtonStep(int32_t);
    void LoadElfFramesStep(int32_t);
    void DrawSnowReel(int32_t reel, uint32_t ms);
    void DrawBonusTexts();
    void DrawBoardCell(int32_t cell);
    void ResolvePick();
    // The kind's state that waits for the first click.
    static int32_t IntroStateOf(int32_t kind);

    int32_t picksRemaining = 0;
    HitRect cellRects[VeRiRazov::BoardCells];
    float transitionFrame = 0.0f;
    uint32_t transitionStartTime = 0;
    Owned<ZandorSurface> snowReelFrames[VeRiRazov::SnowReelFrameCount];
    Owned<ZandorSurface> digitPictures[10];
    Owned<ZandorSurface> reindeerInstructionPictures[3];
    Owned<ZandorSurface> giftInstructionPictures[3];
    Owned<ZandorSurface> houseInstructionPicture;
    Owned<ZandorSample> bonusSongs[3];
    Owned<ZandorSample> snowTransitionSample;

    // ----- Reindeer bonus (VeRiRazovReindeer.cpp) -----
    void SetUpReindeer();
    int32_t reindeerIdentity[VeRiRazov::BoardCells] = {};
    int32_t reindeerPrize[VeRiRazov::BoardCells] = {};
    uint8_t reindeerPicked[VeRiRazov::BoardCells] = {};
    int32_t selectedReindeer = -1;
    int32_t doubledReindeer = -1;
    uint8_t doubleNextPick = 0;
    int32_t revealFrame = 0;
    uint32_t revealTime = 0;
    Owned<ZandorSurface> reindeerSelectPicture;
    Owned<ZandorSurface> wrongReindeerFrames[2];
    Owned<ZandorSurface> correctReindeerFrames[2];
    Owned<ZandorSurface> glimmerFrames[VeRiRazov::GlimmerFrameCount];
    Owned<ZandorSurface> reindeerNamePictures[VeRiRazov::BoardCells];
    Owned<ZandorSurface> twoXPlusOnePickPicture;
    Owned<ZandorSurface> twoXSmallPicture;
    Owned<ZandorSurface> onePickPicture; // loaded, never shown
    Owned<ZandorSample> reindeerNameSample;
    Owned<ZandorSample> glimmerSample;

    // ----- Gift bonus (VeRiRazovGift.cpp) -----
    void SetUpGift();
    void DrawGiftReveal();
    int32_t giftBoxKind[VeRiRazov::BoardCells] = {};
    int32_t giftContent[VeRiRazov::BoardCells] = {};
    int32_t giftValue[VeRiRazov::BoardCells] = {};
    uint8_t giftPicked[VeRiRazov::BoardCells] = {};
    int32_t selectedGift = -1;
    uint32_t giftRevealTime = 0;
    Owned<ZandorSurface> giftBoxPictures[VeRiRazov::GiftWrappings][2];
    Owned<ZandorSurface> giftContentPictures[VeRiRazov::GiftContents];
    Owned<ZandorSample> giftContentSamples[VeRiRazov::GiftContents];

    // ----- House bonus (VeRiRazovHouse.cpp) -----
    void SetUpHouse();
    int32_t houseKind[VeRiRazov::BoardCells] = {};
    int32_t houseIsNice[VeRiRazov::BoardCells] = {};
    int32_t houseWrongValue[VeRiRazov::BoardCells] = {};
    int32_t houseRightValue[VeRiRazov::BoardCells] = {};
    uint8_t housePicked[VeRiRazov::BoardCells] = {};
    uint8_t houseGuessedRight[VeRiRazov::BoardCells] = {};
    int32_t selectedHouse = -1;
    int32_t houseChoice = -1;
    uint8_t naughtyLit = 0;
    int32_t houseFrame = 0;
    uint32_t houseFrameTime = 0;
    int32_t checkFrame = 0;
    uint32_t checkFrameTime = 0;
    Owned<ZandorSurface> houseFrames[VeRiRazov::HouseKinds][VeRiRazov::HouseFrameCount];
    Owned<ZandorSurface> houseMouseOverPictures[VeRiRazov::HouseKinds];
    Owned<ZandorSurface> chooseOnePicture;
    Owned<ZandorSurface> naughtyBlinkPicture;
    Owned<ZandorSurface> niceBlinkPicture;
    Owned<ZandorSurface> naughtyCheckFrames[VeRiRazov::CheckFrameCount];
    Owned<ZandorSurface> niceCheckFrames[VeRiRazov::CheckFrameCount];
    Owned<ZandorSample> thinkSamples[3];
    Owned<ZandorSample> checkoffSample;
    Owned<ZandorSample> naughtyNiceSamples[2][3];

    // ----- Elf bonus (VeRiRazovElf.cpp) -----
    void StartElfBonus();
    void UpdateElfBonus();
    void UpdateChorusLine();
    void DrawElfBonus();
    void DrawChorusLine(uint32_t ms);
    // The first row of reel 1 that shows the Elf (the top row when none does).
    int32_t ElfRow() const;
    uint8_t elfResultPhase = 0;
    // Kept in floating point so that the line moves at its speed whatever the frame rate.
    float chorusX = 0.0f;
    int32_t chorusTarget = 0;
    int32_t chorusSpeed = 4;
    int32_t chorusReturning = 0;
    uint32_t chorusMoveTime = 0;
    uint8_t chorusCheered = 0;
    uint8_t elfCardShown = 0;
    int32_t elfMultiplier = 2;
    int32_t elfAward = 0;
    Owned<ZandorSample> elfBlinkSample;
    Owned<ZandorSample> elvesTunes[3];
    Owned<ZandorSample> elfCheerSample;

  private:
    void StartPickBonus();
    void StartSnowOut();
    void PayPickBonus();
    int32_t CellAt(int32_t x, int32_t y) const;
    int32_t CellUnderMouse() const;
    void DrawValueInCell(int32_t cell, int32_t value, int32_t y);
    int32_t DigitsTop(int32_t cell) const;
    bool HandleReindeerClick(int32_t x, int32_t y);
    bool HandleGiftClick(int32_t x, int32_t y);
    bool HandleHouseClick(int32_t x, int32_t y);
    void UpdateReindeerReveal();
    void UpdateGift();
    void UpdateHouse();
    void DrawReindeerCell(int32_t cell);
    void DrawGiftCell(int32_t cell);
    void DrawHouseCell(int32_t cell);
    void MarkCellsShowing(int32_t symbol);
    int32_t CountInWindow(int32_t symbol) const;
    void DrawFeatureBoxes(int32_t firstSymbol);
    void StepElfBlink(uint32_t now);
};
