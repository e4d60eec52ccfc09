#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/SnowballWars/SnowballWarsTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace SnowballWars {

// One child of either team in the snowball war.
struct SnowballThrower {
    enum State : int32_t {
        Idle = 0,
        SteppingOut = 1,
        Throwing = 2,
        KnockedBack = 5,
        KnockedOut = 6,
        Down = 7
    };
    int32_t state = Idle;
    int32_t colour = 0;
    MoveableItem position;
    uint8_t released = 0;
    // Player team: knocked out cold (went down through the boots-up movie), then targeted. Opponents:
    // targeted, then a byte nothing reads.
    uint8_t flagA = 0;
    uint8_t flagB = 0;
};

// One snowball thrown in the war; a finished one stays in its list with state 0.
struct ThrownSnowball {
    enum State : int32_t { Finished = 0, Flying = 1, Splatting = 2, Blinking = 3, ToCounter = 4, Fading = 5 };
    int32_t state = Finished;
    int32_t kind = 0;
    MoveableItem position;
    MoveableItem landing;
    int32_t value = 0;
    float endScale = 1.0f;
    int32_t target = -1;
    MoveableItem fade;
    uint8_t blinkOn = 0;
    int32_t blinkCount = 0;
    uint32_t blinkTime = 0;
    int32_t splatFrame = 0;
    uint32_t splatTime = 0;
};

// One snowball of the snowball drop.
struct DropSnowball {
    enum State : int32_t {
        Waiting = 0,
        Gone = 1,
        Flying = 2,
        Landed = 3,
        Counted = 4,
        Revealing = 5,
        RevealingUnpicked = 6,
        FadingOut = 7,
        FadedOut = 8,
    };
    int32_t state = Waiting;
    MoveableItem position;
    MoveableItem landing;
    MoveableItem fade;
    int32_t reel = -1;
    int32_t row = -1;
    int32_t launchDelay = 0;
    int32_t value = 0;
    uint8_t picked = 0;
};

} // namespace SnowballWars

// "Vavuziri Devo": twenty lines on a snowy playground. Three or more Bonus symbols from reel 1 on a
// played line start the snowball war, a bonus game on a screen of its own; the SnowballBonus symbol on
// reel 5 starts the snowball drop over the reels. Winning symbols play movies in their cells.
class SnowballWarsSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 73;

    enum Symbol : int32_t {
        Girl = 1,
        Mitten = 2,
        Mug = 3,
        Snowball = 4,
        SnowballJumper = 5,
        Snowflake = 6,
        Snowman = 7,
        SnowballBonus = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The states of the war (11 to 21 and 27) and of the drop (22 to 26).
    enum FeatureState : int32_t {
        PickStart = 11,
        StartPicked = 12,
        StartValues = 13,
        AmmoCountUp = 14,
        ReadyForWar = 15,
        Fight = 16,
        WarWon = 17,
        PickMultiplier = 18,
        MultiplierPicked = 19,
        MultiplierValues = 20,
        FinalWinnings = 21,
        DropFlying = 22,
        DropPick = 23,
        DropHold = 24,
        DropReveal = 25,
        DropFade = 26,
        WarLost = 27,
    };

    SnowballWarsSlotGameClass(BDKClient* client, int unused);
    ~SnowballWarsSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void MakeMoviesStep(int32_t progress);
    void OpenMoviesStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadJacketStillsStep(int32_t progress);
    void LoadHatStillsStep(int32_t progress);
    void OpenChildMoviesStep(int32_t progress);
    void OpenStarsMoviesStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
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
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void DrawSymbolOverlays() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Own operations of the base game.
    bool HasSymbolMovie(int32_t symbol);
    // The bonus's fonts, pictures and movies (the plan's pictures among them).
    void FreeBonusGraphics();
    void InitBonusLayout();
    void RecordInGameBonusRound();

    // ----- The snowball war: flow, picks and award -----
    void DealMultiplierSnowballs();
    void UpdateWar();
    bool HandleWarClick(int32_t x, int32_t y);
    void DrawWar();
    void PayWar();

    // ----- The snowball war: the fight -----
    void ResetPlayerThrowers();
    void ResetOpponentThrowers();
    void ClearPlayerSnowballs();
    void ClearOpponentSnowballs();
    void UpdatePlayerThrowers();
    void UpdateOpponentThrowers();
    void StepThrow(int32_t i, SnowballWars::SnowballThrower& child, ZandorBinkMovie* throwMovie,
                   const Point& home, void (SnowballWarsSlotGameClass::*throwSnowball)(int32_t));
    void UpdatePlayerSnowballs();
    void UpdateOpponentSnowballs();
    SnowballWars::ThrownSnowball DrawThrow(bool targetStanding);
    SnowballWars::ThrownSnowball LaunchSnowball(SnowballWars::ThrownSnowball snowball, float fromX,
                                                float fromY, float toX, float toY);
    void ThrowPlayerSnowball(int32_t child);
    void ThrowOpponentSnowball(int32_t child);
    int32_t CountStandingPlayerThrowers() const;
    int32_t CountStandingOpponentThrowers() const;
    bool IsPlayerThrowerStanding(int32_t child) const;
    bool IsOpponentThrowerStanding(int32_t child) const;
    int32_t CountPlayerSnowballsBusy() const;
    int32_t CountOpponentSnowballsBusy() const;
    void DrawPlayerThrowers();
    void DrawOpponentThrowers();
    void DrawPlayerSnowballs();
    void DrawOpponentSnowballs();

    // ----- The snowball drop -----
    void SpawnDropSnowballs();
    void UpdateDropSnowballs();
    void DrawDropSnowballs();
    void UpdateDrop();
    bool HandleDropClick(int32_t x, int32_t y);
    void DrawDrop();

    // Base game.
    Owned<ZandorBinkMovie> symbolMovies[SnowballWars::SymbolCount]; // by symbol id - 1
    Owned<ZandorSurface> snowCapsPicture;
    Owned<ZandorSample> inGameTriggerSample;
    Owned<ZandorSample> bonusMusic;

    // The war's pictures, movies and fonts.
    Owned<FontClass> bonusFont;
    Owned<FontClass> darkFont;
    Owned<ZandorSurface> warBackground;
    Owned<ZandorSurface> selectWindowPicture;
    Owned<ZandorSurface> jacketStills[SnowballWars::Children];
    Owned<ZandorSurface> congratulationsPicture;
    Owned<ZandorSurface> finalWinningsPicture;
    Owned<ZandorSurface> foregroundWallPicture;
    Owned<ZandorSurface> hatStills[SnowballWars::Children];
    Owned<ZandorSurface> bootsUpStills[SnowballWars::Children];
    Owned<ZandorSurface> iconDarkenPicture;
    Owned<ZandorSurface> opposingWallPicture;
    Owned<ZandorSurface> roundLostPicture;
    Owned<ZandorSurface> startSnowballPicture;
    Owned<ZandorSurface> startSnowballHoverPicture;
    Owned<ZandorSurface> meterSnowballPicture;
    Owned<ZandorSurface> multiplierBoxPicture;
    Owned<ZandorSurface> startWarPicture;
    Owned<ZandorSurface> themIconPicture;
    Owned<ZandorSurface> thrownSnowballPicture;
    Owned<ZandorSurface> thrownSnowballHoverPicture;
    Owned<ZandorSurface> youIconPicture;
    Owned<ZandorSurface> splatPictures[SnowballWars::SplatFrames];
    // By position, then colour.
    Owned<ZandorBinkMovie> playerThrowMovies[SnowballWars::Children][SnowballWars::Children];
    Owned<ZandorBinkMovie> playerBootsUpMovies[SnowballWars::Children][SnowballWars::Children];
    Owned<ZandorBinkMovie> opponentThrowMovies[SnowballWars::Children][SnowballWars::Children];
    Owned<ZandorBinkMovie> knockoutStarsMovie;
    Owned<ZandorBinkMovie> opposingStarsMovie;
    Owned<ZandorBinkMovie> knockedOutArrowMovie;

    // The fixed screen points of the war, set once by InitBonusLayout.
    HitRect startSnowballAreas[SnowballWars::StartSnowballs];
    HitRect multiplierAreas[SnowballWars::MultiplierSnowballs];
    Point playerHomes[SnowballWars::Children];
    Point opponentHomes[SnowballWars::Children];
    Point opponentKnockedBack[SnowballWars::Children];
    Point opponentStarsPoints[SnowballWars::Children];
    Point awardCounter;

    // The war's state.
    int32_t finalAward = 0;
    int32_t warAward = 0;
    int32_t hoveredPick = -1;
    int32_t chosenStart = -1;
    int32_t startValues[SnowballWars::StartSnowballs] = {};
    MoveableItem pickClock;
    MoveableItem screenClock;
    int32_t playerAmmo = 0;
    int32_t opponentAmmo = 0;
    uint32_t playerThrowTime = 0;
    int32_t playerThrowInterval = SnowballWars::PlayerThrowIntervalMs;
    uint32_t opponentThrowTime = 0;
    int32_t opponentThrowInterval = SnowballWars::OpponentThrowIntervalMs;
    uint32_t countUpTime = 0;
    int32_t chosenMultiplier = -1;
    uint8_t multiplierAvailable[SnowballWars::MultiplierSnowballs] = {};
    int32_t multipliers[SnowballWars::MultiplierSnowballs] = {};
    SnowballWars::SnowballThrower playerThrowers[SnowballWars::Children];
    SnowballWars::SnowballThrower opponentThrowers[SnowballWars::Children];
    std::vector<SnowballWars::ThrownSnowball> playerSnowballs;
    std::vector<SnowballWars::ThrownSnowball> opponentSnowballs;
    Owned<LoopingMusicClass> ambienceLoop;

    // The war's sounds: ten copies of each impact sound, copy by copy.
    Owned<ZandorSample> impactCreditSamples[3][SnowballWars::ImpactCopies];
    Owned<ZandorSample> kidImpactSamples[24];
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> multiplierSamples[6];
    Owned<ZandorSample> pickCreditSamples[5];
    Owned<ZandorSample> snowballImpactSamples[6][SnowballWars::ImpactCopies];
    Owned<ZandorSample> snowballsAppearSample;

    // The snowball drop.
    std::vector<SnowballWars::DropSnowball> dropSnowballs;
    int32_t dropAward = 0;
    int32_t picksRemaining = 0;
    int32_t landingCount = 0;
    int32_t chosenDrop = -1;
    int32_t hoveredDrop = -1;
    Owned<ZandorSurface> flyingSnowballPicture;
    Owned<ZandorSurface> pickMePicture;
    Owned<ZandorSurface> dropSplatPicture;

  private:
    // A symbol's movie played looped (started when not playing) and stepped once.
    void StepSymbolMovie(int32_t symbol);
    // Every marked cell showing `symbol`: its movie in the cell, or its still without one.
    void DrawMarkedCells(int32_t symbol);
    // A random copy of an impact sound.
    void PlayImpactCopy(Owned<ZandorSample> (&copies)[SnowballWars::ImpactCopies]);
    void PlaySnowballImpact();
    void PlayHoverChange(int32_t& hovered, int32_t now);
    // Waits on a clock in two parts: true once it is done and more than holdMs have passed since the
    // hold clock.
    bool ClockAndHoldDone(MoveableItem& clock, uint32_t holdMs);
    // The value's digits followed by the suffix, centred at (x, y).
    void DrawValue(FontClass* font, int32_t x, int32_t y, const char* suffix, int32_t value, int32_t alpha);
    void DrawMultiplierSnowballs(int32_t alpha);
};
