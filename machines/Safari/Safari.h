/*
 * Declares the Safari machine as a FiveReelSlotGameClass, with its symbol numbers, the feature
 * states it writes into spinState, and members for the grass board, the jungle hunt and the hunt
 * scene. The feature states share spinState and are tested as ranges: board 11 to 20 and hunt 21
 * to 30, with PouchPick apart at 10. Renumbering them would therefore break UnpaidFeatureWinnings
 * and the drawing checks. Owned slots hold pictures, fonts and samples made at load time. The
 * plain fields carry one round's state, and StartInGameBonus resets the board's.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Safari/SafariTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Diridi": nine lines on safari, a Wild that pays on its own, a Scatter paid times the total bet, the
// grass board played on the reels when an InGameBonus symbol shows on reels 1 and 5, and the jungle
// hunt on a screen of its own for three Bonus symbols. When one spin starts both, the board comes first.
class SafariSlotGameClass : public FiveReelSlotGameClass {
  public:
    // Passed to InitMachine and stamped on the session statistics.
    static constexpr int32_t MachineGameId = 10;

    // Symbols start at 1, so index 0 of the win sound table is unused. InitGame hands InGameBonus,
    // Bonus, Scatter and Wild to the engine's symbol fields.
    enum Symbol : int32_t {
        Binocs = 1,
        Elephant = 2,
        Giraffe = 3,
        Hunter = 4,
        Zebra = 5,
        Backpack = 6,
        Map = 7,
        Rhino = 8,
        InGameBonus = 9,
        Bonus = 10,
        Scatter = 11,
        Wild = 12,
    };

    // The grass board runs on states 11 to 20, the jungle hunt on 10 and 21 to 30.
    enum FeatureState : int32_t {
        BoardFadeIn = 11,
        BoardDirections = 12,
        YourTurn = 13,
        HunterMoves = 14,
        TigerMoves = 15,
        PrizeReveal = 16,
        HunterCaught = 17,
        HunterEscaped = 18,
        BoardResult = 19,
        BoardFadeOut = 20,
        // PouchPick sits below the board's range, so the hunt's range test names it separately.
        PouchPick = 10,
        ShotsShown = 21,
        HuntDirections = 22,
        Aiming = 23,
        ShotFired = 24,
        PrizeShown = 25,
        PrizeFlies = 26,
        TigerShot = 27,
        DoubleShown = 28,
        DoubleFlies = 29,
        HuntResult = 30,
    };

    // Hunter and tiger kinds of the board's pictures.
    enum HunterKind : int32_t {
        HunterIdle = 0,
        HunterDown = 1,
        HunterUp = 2,
        HunterCaughtKind = 3,
        HunterFinish = 4
    };
    // TigerDown plays while the tiger still stands on its old cell, and TigerUp plays after it has
    // moved to its target.
    enum TigerKind : int32_t { TigerIdle = 0, TigerUp = 1, TigerDown = 2 };

    // The hunter or the tiger on the board.
    struct BoardPiece {
        int32_t row = 0;
        int32_t targetRow = -1;
        int32_t column = 0;
        int32_t targetColumn = -1;
        int32_t kind = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
    };

    struct FloatPoint {
        float x = 0.0f;
        float y = 0.0f;
    };

    SafariSlotGameClass(BDKClient* client, int unused);
    ~SafariSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    bool UsesStandardCursor() override;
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
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // Operations without a slot.
    void InitBonusLayout();
    void RecordInGameBonusStatistics();
    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadBoardStep(int32_t progress);
    void LoadHuntersStep(int32_t progress);
    void LoadBoardTigersStep(int32_t progress);
    void LoadSceneryStep(int32_t progress);
    void LoadShotsStep(int32_t progress);
    void LoadSurrenderStep(int32_t progress);
    void LoadHuntPicturesStep(int32_t progress);
    void LoadHuntTigersStep(int32_t progress);
    void UnloadBonusGraphics();
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The grass board (SafariGrassBoard.cpp) -----
    void UpdateBoard();
    void DrawBoard();
    bool HandleBoardClick(int32_t x, int32_t y);
    void ChooseTigerTarget();
    void DrawBoardGrass(int32_t alpha);
    void DrawBoardHunter(int32_t alpha);
    void DrawBoardTiger(int32_t alpha);
    void StepHunter(uint32_t now);
    void StepTiger(uint32_t now);
    void StepReveal(uint32_t now);
    void EndBoard();
    void PlayBoardSound(Safari::BoardSound sound, bool looped = false);
    void PlayOneOf(Safari::BoardSound first, int32_t index);
    bool RefuseSoundPlaying() const;
    // Cells are numbered column by column. With 3 rows, column 4 row 2 gives 4 * 3 + 2 = 14, the
    // exit, and column 0 row 0 gives 0, where the hunter starts.
    static int32_t CellOf(int32_t column, int32_t row) { return column * RowCount + row; }

    // ----- The hunt scene (SafariHuntScene.cpp) -----
    void StartHuntScene();
    void PlaceHuntTiger();
    void UpdateHuntTiger();
    void UpdateGun();
    void FireGun();
    void TurnHuntTigerBack();
    void SurrenderAt(int32_t spot);
    void DrawHuntScenery();
    void DrawHuntTiger();
    void DrawGun();
    FloatPoint HidingPosition() const;

    // ----- The jungle hunt (SafariJungleHunt.cpp) -----
    void UpdateHunt();
    void DrawHunt();
    bool HandleHuntClick(int32_t x, int32_t y);
    void DealHuntPrizes();
    void UpdateHuntHover();
    void ResolveShot(uint32_t now);
    bool UpdateFlight(uint32_t now);
    void EndShot(uint32_t now);
    void EndHunt();

    // ----- Base game -----
    FrameAnimation symbolAnimations[Safari::AnimationCount];
    Owned<ZandorSample> bonusMusic;
    // The running feature's result. The board sets it on its end states, and EndBoard moves it
    // into the spin's win.
    int32_t bonusAward = 0;
    Owned<FontClass> largeFont;
    Owned<FontClass> smallFont;

    // ----- The grass board -----
    Owned<ZandorSample> boardSounds[Safari::BoardSoundCount];
    Owned<ZandorSurface> boardPictures[Safari::BoardPictureCount];
    Owned<ZandorSurface> hunterFrames[Safari::HunterKinds][Safari::HunterFrames];
    Owned<ZandorSurface> tigerFrames[Safari::TigerKinds][Safari::TigerFrames];
    Owned<ZandorSurface> boardPrizePictures[Safari::PrizeKinds];
    // Set when the tiger's jump stops the drums. UpdateBoard restarts them once Suspense has
    // finished.
    uint8_t drumChangePending = 0;
    // One flag per cell, set when that cell's prize is added to collectedTotal.
    uint8_t collected[ReelCount * RowCount] = {};
    // Either 0 or 1, choosing DrumLoop1 or the slot after it, and it flips on each drum restart.
    int32_t drumIndex = 0;
    // Holds 1 where a step in that direction stays on the board. StartInGameBonus fills it.
    int32_t neighbours[ReelCount * RowCount][4] = {}; // up, right, down, left
    int32_t prizeKind[ReelCount * RowCount] = {};
    // BoardPrizes[prizeKind].totalBets times the total bet at the board's start.
    int32_t prizeValue[ReelCount * RowCount] = {};
    // Counts accepted moves. It sets the tiger's chance of jumping at the hunter and numbers the
    // drum file, and once it reaches MovesWithDrums no drum restarts.
    int32_t hunterMoves = 0;
    // 0 while the prize picture fades in, 1 while it fades out and its value appears.
    int32_t revealPhase = 0;
    // Prizes collected so far. Escaping doubles it into bonusAward, and being caught pays it as it
    // is.
    int32_t collectedTotal = 0;
    BoardPiece hunter;
    BoardPiece tiger;
    uint8_t moveBoxesBlink = 0;
    uint32_t moveBoxesTime = 0;
    uint8_t exitBlink = 0;
    uint32_t exitBlinkTime = 0;

    // ----- The jungle hunt -----
    Owned<ZandorSample> huntingCall;
    Owned<ZandorSample> jungleSounds;
    Owned<ZandorSurface> pickNumbers[Safari::PouchCount][2]; // normal, greyed
    Owned<ZandorSurface> huntPrizePictures[Safari::PrizeKinds];
    Owned<ZandorSurface> huntPictures[Safari::HuntPictureCount];
    Point prizeDrawPosition;
    uint8_t hover = 0;
    uint8_t tigerHitSoundPending = 0;
    int32_t tigersHit = 0;
    int32_t shotsLeft = 0;
    int32_t shotsFired = 0;
    int32_t pouchShots[Safari::PouchCount] = {};
    int32_t chosenPouch = -1;
    // Read by UnpaidFeatureWinnings as the hunt's running amount, and doubled while the double is
    // shown.
    int32_t huntTotal = 0;
    int32_t shotSpot = -1;
    int32_t spotPrizeValue[Safari::SpotCount] = {};
    int32_t spotPrizeKind[Safari::SpotCount] = {};
    uint8_t flightFadingIn = 0;
    uint8_t flightFadingOut = 0;
    // Added to huntTotal in the owed amount while a prize is shown or flying.
    int32_t flightValue = 0;
    FloatPoint flightPosition, flightStart, flightTarget;
    uint32_t flightStartTime = 0;
    int32_t flightDurationMs = 0;
    uint32_t revealTime = 0;

    // ----- The hunt scene -----
    Owned<ZandorSample> gunshotSound;
    Owned<ZandorSample> tigerHitSound;
    Owned<ZandorSurface> sceneryPictures[Safari::SceneryCount];
    Owned<ZandorSurface> impactPictures[Safari::ImpactFrames];
    Owned<ZandorSurface> surrenderPictures[4][Safari::SurrenderFrames];
    Owned<ZandorSurface> tigerPictures[Safari::TigerSets][4];
    // Layout tables, set once by InitBonusLayout.
    Point pickNumberPositions[Safari::PouchCount];
    HitRect pouchRects[Safari::PouchCount];
    Point sceneryPositions[Safari::SceneryCount];
    Point surrenderPositions[Safari::SpotCount];
    Point hidingPositions[Safari::TigerSets][Safari::SpotCount];
    HitRect spotRects[Safari::SpotCount];
    // Set when the hunt starts.
    int32_t popDistances[Safari::TigerSets][Safari::SpotCount] = {};
    int32_t riseDistances[Safari::SpotCount] = {};
    int32_t shakeCounter = 0;
    int32_t shakeOffset = 0;
    uint32_t shakeTime = 0;
    // The gun.
    uint8_t gunRunning = 0;
    uint8_t recoilGoingDown = 1;
    float barrelY = 521.0f;
    float recoilFrom = 521.0f;
    float recoilTo = 560.0f;
    uint32_t recoilStartTime = 0;
    int32_t recoilDurationMs = 100;
    uint8_t smokeOn = 0;
    uint8_t smokeFadingIn = 1;
    uint32_t smokeTime = 0;
    uint8_t smokeRightwards = 1;
    int32_t shotX = 0;
    float smokeX = 0.0f;
    uint32_t smokeDriftTime = 0;
    uint8_t flashOn = 0;
    uint32_t flashTime = 0;
    int32_t impactX = 0;
    int32_t impactY = 0;
    int32_t impactFrame = 0;
    uint32_t impactTime = 0;
    // The roaming tiger.
    int32_t tigerSet = 0;
    int32_t tigerDirection = 0;
    int32_t tigerLayer = 0;
    int32_t tigerSpot = 0;
    int32_t surrenderFrame = 0;
    uint8_t tigerOut = 0;
    uint8_t tigerMovingOut = 1;
    uint8_t tigerSurrendering = 0;
    uint8_t surrenderLoops = 1;
    uint32_t surrenderFrameTime = 0;
    uint32_t tigerMoveStartTime = 0;
    uint32_t tigerHiddenMs = 1000;
    FloatPoint tigerPosition, tigerStart, tigerTarget;
};
