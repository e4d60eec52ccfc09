#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederTables.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorTimer.h"

class FontClass;
class LoopingMusicClass;
class ZandorSample;
class ZandorSurface;

// "Zivozazuv Uzedivod Eruzidovor": twenty lines, eight beer and wine symbols, a Scatter, a Wild and two
// bonus symbols. Three Bonus1 anywhere start Speed Pour, a timed beer-pouring game played with movies;
// a played line of three or more Bonus2 from reel 1 starts Foo Foo, a drink-building pick game. Both at
// once play Foo Foo.
class ZuzudizidOvezivurIzuzarederSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 65;

    enum Symbol : int32_t {
        BeerBottleMug = 1,
        DarkBeer = 2,
        Keg = 3,
        LightBeer = 4,
        PaleBeer = 5,
        Pints = 6,
        Stout = 7,
        Wine = 8,
        Scatter = 9,
        Bonus1 = 10,
        Bonus2 = 11,
        Wild = 12,
    };

    enum BonusKind : int32_t { SpeedPour = 0, FooFoo = 1 };

    // Speed Pour runs on states 11 to 14 and 24, Foo Foo on 15 to 24.
    enum FeatureState : int32_t {
        ChooseTap = 11,
        ReachTap = 12,
        PourBeer = 13,
        ServeBeer = 14,
        PickBottles = 15,
        PickFruit = 16,
        PickSecondFruit = 17,
        PickDecoration = 18,
        PickEffect = 19,
        PourBottles = 20,
        PlaceFruit = 21,
        PlaceDecoration = 22,
        PlaceEffect = 23,
        BonusEnd = 24,
    };

    ZuzudizidOvezivurIzuzarederSlotGameClass(BDKClient* client, int unused);
    ~ZuzudizidOvezivurIzuzarederSlotGameClass() override;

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
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    const char* LineWinCaption(int32_t symbol) override;
    int64_t UnpaidFeatureWinnings() const override;

    // True when some played line shows Bonus2 on every reel stopped so far.
    bool IsFooFooLineOpen();
    // Every symbol but Beer bottle and mug and Keg has a movie.
    bool HasSymbolMovie(int32_t symbol);
    ZandorBinkMovie* SymbolMovie(int32_t symbol) const;
    // The movie of a symbol looped (unless it already plays) and stepped.
    void StepSymbolMovie(int32_t symbol);
    // The bonus games' layout tables that are not constant.
    void InitBonusLayout();
    void FreeBonusGraphics();
    // The machine's own steps of the load plan.
    void CreateSymbolMoviesStep(int32_t);
    void LoadSymbolPicturesStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);
    // What the bonus just played pays: Speed Pour's award, or Foo Foo's sum times its multiplier.
    int32_t BonusAward() const;
    // Stops the bonus musics and hands the spin back to the engine.
    void FinishBonus();

    // ----- Speed Pour -----
    void StartSpeedPour();
    void ShuffleTapSpeeds();
    void UpdateSpeedPour();
    void DrawSpeedPour();
    bool HandleSpeedPourClick(int32_t x, int32_t y);
    // The tap whose click area holds the point, first in tap order; -1 for none.
    static int32_t TapAt(int32_t x, int32_t y);
    // One more finished beer: its multiplier x totalBet into the award, the completion sound.
    void CountBeer();
    void PaySpeedPour();
    void InitSpeedPourLayout();
    void MakeSpeedPourAssetsStep(int32_t);
    void OpenSpeedPourMoviesStep(int32_t);
    void LoadSpeedPourTapsStep(int32_t);
    void LoadSpeedPourEndStep(int32_t);

    // ----- Foo Foo -----
    void StartFooFoo();
    void UpdateFooFoo();
    void DrawFooFoo();
    bool HandleFooFooClick(int32_t x, int32_t y);
    // The multiplier the meter shows times the sum of the picked values.
    int32_t FooFooAward() const;
    void InitFooFooLayout();
    void LoadFooFooBackgroundsStep(int32_t);
    void LoadFooFooBottlesStep(int32_t);
    void LoadFooFooIngredientsStep(int32_t);
    void LoadFooFooGobletStep(int32_t);
    void LoadFooFooMeterStep(int32_t);
    void LoadFooFooFillStep(int32_t);
    void FreeFooFooGraphics();
    struct Sounds;
    void LoadFooFooSounds(Sounds& own);
    // The goblet's fill frames in the picked bottles' colours, a third of them each.
    void TintGobletFill();
    // The meter level L (1 to 10) drawn, its total fill and the fill split into one part per pour.
    void BuildPourAmounts();
    // Whether the pick screen of the current state still takes a pick.
    bool TakesPicks() const;
    // The open item of the current pick screen at a point, first in item order; -1 for none.
    int32_t OpenItemAt(int32_t x, int32_t y) const;
    void PlayPickSound(int32_t sound);
    void UpdateAssembly(uint32_t now);
    // A pour has run its part: the state moves on.
    void EndPour(uint32_t now);
    // The next item of the drink goes into the goblet and its pour is set to follow.
    void PlaceNextItem(uint32_t now);
    void PayFooFoo();
    void DrawPickScreen();
    void DrawAssembly();
    // The five boxes along the bottom and the running total.
    void DrawBoxes();

    // ----- Machine fields -----
    Owned<ZandorBinkMovie>
        symbolMovies[ZuzudizidOvezivurIzuzareder::SymbolCount]; // by symbol id - 1, none for symbols 1 and 3
    int32_t bonusWin = 0;
    int32_t bonusKind = SpeedPour;

    // Speed Pour state; the end screen's start is kept in leverStepTime.
    int32_t chosenTap = -1;
    int32_t lastTap = 0;
    int32_t beersPoured = 0;
    int32_t tapSpeeds[ZuzudizidOvezivurIzuzareder::TapCount] = {8, 15, 30, 50};
    int32_t beerMugs[ZuzudizidOvezivurIzuzareder::MaxBeers] = {};
    Point mugPositions[ZuzudizidOvezivurIzuzareder::MaxBeers];
    Point multiplierPositions[ZuzudizidOvezivurIzuzareder::MaxBeers];
    int32_t beerMultipliers[ZuzudizidOvezivurIzuzareder::MaxBeers] = {};
    uint8_t timerStarted = 0;
    ZandorTimer pourTimer;

    // Speed Pour's fonts, movies and pictures, made at its first load step.
    struct SpeedPourAssets {
        Owned<FontClass> bottomFont, timerFont, endFont;
        Owned<ZandorBinkMovie> waitMovie;
        Owned<ZandorBinkMovie> startMovies[ZuzudizidOvezivurIzuzareder::TapCount],
            midMovies[ZuzudizidOvezivurIzuzareder::TapCount],
            endMovies[ZuzudizidOvezivurIzuzareder::TapCount];
        Owned<ZandorSurface> tapHoverPictures[ZuzudizidOvezivurIzuzareder::TapCount];
        Owned<ZandorSurface> totalPicture;
        Owned<ZandorSurface> mugPictures[ZuzudizidOvezivurIzuzareder::MugPictureCount];
        Owned<ZandorSurface> timerBoxPicture, endScreenPicture;
    };
    Owned<SpeedPourAssets> speedPour;

    // Foo Foo state; the step clock is kept in leverStepTime.
    int32_t stage = 0; // 0 bottles, 1 fruit, 2 second fruit, 3 decoration, 4 effect
    int32_t hoveredItem = -1;
    int32_t picksInStage = 0;
    int32_t pickedBottles[ZuzudizidOvezivurIzuzareder::BottlesPicked] = {-1, -1, -1};
    int32_t firstFruit = -1;
    int32_t secondFruit = -1;
    int32_t pickedDecoration = -1;
    int32_t pickedEffect = -1;
    int32_t bottleValues[ZuzudizidOvezivurIzuzareder::BottleCount] = {};
    int32_t fruitValues[ZuzudizidOvezivurIzuzareder::FruitCount] = {};
    int32_t decorationValues[ZuzudizidOvezivurIzuzareder::DecorationCount] = {};
    int32_t effectValues[ZuzudizidOvezivurIzuzareder::EffectCount] = {};
    int32_t meterLevel = 0; // 0 to 9, the multiplier less one
    int32_t meterFrame = 0;
    uint32_t meterFrameTime = 0;
    uint8_t pouring = 0;
    int32_t fillLevel = 0; // 0 to 720
    int32_t pourRemaining = 0;
    uint32_t pourTickTime = 0;
    uint8_t pourPending = 0;
    int32_t pourIndex = 0;
    int32_t introFrame = 0;
    uint32_t introFrameTime = 0;
    std::vector<int32_t> pourAmounts;
    uint8_t firstFruitPlaced = 0;
    uint8_t secondFruitPlaced = 0;
    uint8_t decorationPlaced = 0;
    uint8_t effectPlaced = 0;
    ZuzudizidOvezivurIzuzareder::BottleColour bottleColours[ZuzudizidOvezivurIzuzareder::BottleCount] = {};
    int32_t extraPickFruit = 0;

    // Foo Foo's fonts, pictures and movies, made at its first load step.
    struct FooFooAssets {
        Owned<FontClass> boxFont, totalFont, valueFont, greyValueFont;
        Owned<ZandorSurface> backgrounds[6];
        Owned<ZandorSurface> bottleHoverPictures[ZuzudizidOvezivurIzuzareder::BottleCount],
            pickedBottlePictures[ZuzudizidOvezivurIzuzareder::BottleCount];
        Owned<ZandorSurface> fruitPictures[ZuzudizidOvezivurIzuzareder::FruitCount];
        Owned<ZandorSurface> decorationPictures[ZuzudizidOvezivurIzuzareder::DecorationCount];
        Owned<ZandorSurface> effectPictures[ZuzudizidOvezivurIzuzareder::EffectCount];
        Owned<ZandorSurface> prompts[5];
        Owned<ZandorSurface> gobletFruitPictures[ZuzudizidOvezivurIzuzareder::FruitCount][2];
        Owned<ZandorSurface> gobletDecorationPictures[ZuzudizidOvezivurIzuzareder::DecorationCount];
        Owned<ZandorSurface> gobletEffectPictures[2];
        Owned<ZandorSurface> gobletFront, meterBar;
        Owned<ZandorSurface> meterFrames[ZuzudizidOvezivurIzuzareder::MeterLevels *
                                         ZuzudizidOvezivurIzuzareder::MeterFramesPerLevel];
        Owned<ZandorSurface> fillFrames[ZuzudizidOvezivurIzuzareder::FillFrameCount];
        Owned<ZandorBinkMovie> effectMovies[3]; // fire, bubbles, sparkler
        Owned<ZandorSurface> congratsPicture, extraPickPicture, extraPickGreyPicture;
    };
    Owned<FooFooAssets> fooFoo;

    // The machine's own samples and musics beside the engine's.
    struct Sounds {
        Owned<LoopingMusicClass> speedPourMusic, fooFooMusic, barAmbience;
        Owned<ZandorSample> fooFooAnticipation[3];
        Owned<ZandorSample> mouseOver;
        Owned<ZandorSample> pourStart, pourMid[ZuzudizidOvezivurIzuzareder::TapCount], pourEnd, beerComplete,
            bonusComplete, clockTick, timesUp;
        Owned<ZandorSample> credits[5], pourLevel[3], meter[ZuzudizidOvezivurIzuzareder::MeterLevels],
            placeFruit, placeDecoration, addEffect[ZuzudizidOvezivurIzuzareder::EffectCount], completeFooFoo;
    };
    Owned<Sounds> sounds;
};
