#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VezovizoRudov/VezovizoRudovTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vezovizo Rudov": nine lines at a lemonade stand. Reggy (13) is wild and doubles the line wins he
// helps; three or more signs (10) get chalked numbers, revealed one reel at a time and paid as a sum
// times the bet; a pitcher bonus (12) on each of reels 1 to 3 opens the lemonade stand for a day, and a
// lemons bonus (11) on each of reels 3 to 5 starts the lemon shell game.
class VezovizoRudovSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 13;

    enum Symbol : int32_t {
        Hot = 1,
        Lemon = 2,
        Lemons = 3,
        MilkCow = 4,
        Mower = 5,
        Pitcher = 6,
        Rainy = 7,
        Straws = 8,
        Sunny = 9,
        Sign = 10,
        LemonsBonus = 11,
        PitcherBonus = 12,
        Reggy = 13,
    };

    enum BonusKind : int32_t { LemonadeStand = 0, ShellGame = 1 };

    // The sign reveal runs in the engine's in-game state 11; the lemonade stand on 10 to 15 and 26, the
    // shell game on 16 to 25.
    enum FeatureState : int32_t {
        PickPitcher = 10,
        BudgetShown = 11,
        ForecastShown = 12,
        ChooseBatch = 13,
        ChoosePrice = 14,
        Selling = 15,
        Lesson = 16,
        LiftingRotten = 17,
        LiftingPrize = 18,
        LoweringLesson = 20,
        LoweringPrize = 21,
        Shuffling = 22,
        Revealing = 23,
        PickCover = 24,
        ShellOver = 25,
        EndOfDay = 26,
    };

    // A snowflake or a leaf, in hundredths of a pixel.
    struct Drifter {
        int32_t x = 0;
        int32_t y = 0;
        int32_t speedX = 0;
        int32_t speedY = 0;
        int32_t spinPhase = 0;
        int32_t spinStep = 0;
    };

    using SurfacePtr = std::unique_ptr<ZandorSurface>;
    using SamplePtr = std::unique_ptr<ZandorSample>;
    using FontPtr = std::unique_ptr<FontClass>;

    VezovizoRudovSlotGameClass(BDKClient* client, int unused);
    ~VezovizoRudovSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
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
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    ForcedOutcomes DeveloperOutcomes() const override { return {3}; }
    void SetFeatureStartDelay() override;
    void DrawSymbolOverlays() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    ShownWinRule ShownWinRuleNow() const override;

    // ----- Base game and the sign reveal (VezovizoRudov.cpp) -----
    void InitBonusLayout();
    void AssignSignNumbers();
    void ClearReveal();
    void UpdateSignReveal();
    void DrawSignReveal();
    FrameAnimation* AnimationOf(int32_t symbol);
    ZandorSample* BonusSample(VezovizoRudov::BonusSound sound) const;
    // True while one of the three chalk sounds plays.
    bool ChalkPlaying() const;

    // ----- The lemonade stand (VezovizoRudovLemonadeStand.cpp) -----
    void StartLemonadeStand();
    int32_t DrawBudget();
    void DrawForecast();
    bool HandleLemonadeClick(int32_t x, int32_t y);
    void SimulateSales();
    void UpdateLemonadeStand();
    void UpdateLightning();
    void PayLemonadeStand();
    void DrawLemonadeStand();
    void DrawPriceSign();
    void DrawWinBox();
    void DrawPitchersAndBudgets(bool withButtons);
    void DrawForecastBoard();
    void DrawDayScene();
    // The machine's own steps of the load plan.
    void InitBonusFontsStep(int32_t);
    void LoadLemonadePicturesStep(int32_t progress);
    void LoadForecastIconsStep(int32_t);
    void LoadShellPicturesStep(int32_t progress);
    void UnloadBonusGraphics();

    // ----- Weather effects (VezovizoRudovWeather.cpp) -----
    static int32_t SnowflakeSpeedX(uint32_t random);
    static int32_t SnowflakeSpeedY(uint32_t random);
    static int32_t SnowGust(uint32_t random);
    static int32_t LeafSpeedX(uint32_t random);
    static int32_t LeafGust(uint32_t random);
    // The picture of a drifter among three by its spin phase, for negative phases too.
    static int32_t SpinPicture(int32_t spinPhase);
    void CreateSnowflakes();
    void CreateLeaves();
    void FreeSnowflakes();
    void FreeLeaves();
    void StepSnowflakes();
    void StepLeaves();
    void DrawSnowflakes();
    void DrawLeaves();

    // ----- The lemon shell game (VezovizoRudovShellGame.cpp) -----
    void StartShellGame();
    void SetUpLemonRound();
    bool HandleShellClick(int32_t x, int32_t y);
    void UpdateShellGame();
    void PayShellGame();
    void DrawShellGame();
    void DrawCover(int32_t cover);
    void DrawHeldCover(int32_t cover, int32_t lift);
    void DrawArm(int32_t cover);
    void DrawStandAndSign();
    void DrawLemonValue(int32_t cover);

    // The end both bonus games share: the award paid into the bonus pseudo-line and recorded.
    void PayBonusAward(int32_t award);

    // ----- Base game -----
    int32_t signNumbers[ReelCount] = {};
    int32_t signRevealed[ReelCount] = {};
    int32_t reelHasSign[ReelCount] = {};
    int32_t revealReel = 0;
    uint32_t revealTime = 0;
    int32_t bonusKind = LemonadeStand;
    FrameAnimation animations[VezovizoRudov::AnimationCount];
    FontPtr signFont;
    SamplePtr bonusSamples[VezovizoRudov::BonusSoundCount];

    // ----- The lemonade stand -----
    int32_t bonusWin = 0;
    int32_t budgets[3] = {};
    int32_t chosenPitcher = -1;
    int32_t batchCosts[3] = {};
    int32_t batch = -1;
    int32_t price = 0;
    int32_t weather = VezovizoRudov::SunnyWeather;
    int32_t forecast[3] = {0, 0, VezovizoRudov::NoPrecipitation}; // temperature, sky, precipitation
    int32_t cupsToSell = 0;
    int32_t capacity = 0;
    int32_t glasses[20] = {};
    int32_t goodDay = 0;
    int32_t newsIndex = 0;
    uint32_t saleDelay = 0;
    int32_t flashOn = 0;
    uint32_t flashStart = 0;
    uint32_t lastFlash = 0;
    uint32_t flashInterval = 0;
    FontPtr textFont;
    FontPtr winFont;
    FontPtr newsFont;
    SurfacePtr lemonadePictures[VezovizoRudov::LemonadePictureCount];
    SurfacePtr forecastIcons[12];

    // ----- Weather effects: made with the machine, kept from one lemonade day to the next -----
    Drifter snowflakes[VezovizoRudov::SnowflakeCount];
    Drifter leaves[VezovizoRudov::LeafCount];
    int32_t gusts[VezovizoRudov::GustBands][2] = {}; // per 100-pixel band; the second word stays 0
    uint32_t snowStepTime = 0;
    uint32_t leafStepTime = 0;
    SurfacePtr snowflakePictures[6];
    SurfacePtr leafPictures[9];

    // ----- The lemon shell game -----
    int32_t lemonValues[VezovizoRudov::CoverCount] = {};
    int32_t lemonGood[VezovizoRudov::CoverCount] = {};
    int32_t round = 0;
    int32_t chosenLemon = -1;
    int32_t keeperPosition = 1;
    int32_t sliding = 0;
    int32_t slideTarget = -1;
    int32_t slideOffset = 0;
    int32_t lift = VezovizoRudov::FullLift;
    int32_t shufflePair[2] = {0, 3};
    uint32_t pairTime = 0;
    int32_t shuffleInner = 0;
    int32_t shuffleOuter = 0;
    uint32_t shuffleTickTime = 0;
    SurfacePtr shellPictures[VezovizoRudov::ShellPictureCount];
};
