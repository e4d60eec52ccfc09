#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RodidaziVediRemastered/RodidaziVediRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class FontClass;
class LoopingMusicClass;
class ZandorSample;
class ZandorSurface;

// "Rodidazi Vedi Remastered": twenty-five lines in a haunted house, a Wild that substitutes and pays on
// its own, a Scatter, a Bonus symbol whose line of three or more starts one of two door games, an
// InGameTrigger on reel 5 that turns the reel wild, and a flock of bats over the screen.
class RodidaziVediRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 47;

    enum Symbol : int32_t {
        BlackCat = 1,
        Cauldron = 2,
        Cave = 3,
        Coffin = 4,
        Rat = 5,
        Scarecrow = 6,
        Skull = 7,
        Spider = 8,
        Tree = 9,
        InGameTrigger = 10,
        Scatter = 11,
        Bonus = 12,
        Wild = 13,
    };

    // Find The Exit runs on 10 to 20 and 29, Tina Escape on 21 to 26, the wild reel on 27 and 28.
    enum FeatureState : int32_t {
        DoorPick = 10,
        DoorOpening = 12,
        DoorOpened = 13,
        ExitOthersOpening = 15,
        ExitShown = 16,
        ExitClosing = 17,
        MonsterOthersOpening = 18,
        MonsterShown = 19,
        MonsterClosing = 20,
        TinaDirections = 21,
        TinaPick = 22,
        TinaRunning = 23,
        TinaDoorOpening = 24,
        TinaCredits = 25,
        TinaCaught = 26,
        WildReelTrigger = 27,
        WildReelSweep = 28,
        DoorGameOver = 29,
    };

    enum BonusKind : int32_t { FindTheExit = 0, TinaEscape = 1 };

    enum RunnerAction : int32_t {
        RunnerIdle = 0,
        RunnerEntering = 1,
        RunnerRunning = 2,
        RunnerStopping = 3,
        RunnerCaught = 4,
        RunnerComingOut = 5,
        RunnerDone = 6,
    };

    struct BatRecord {
        uint8_t flying = 0;
        float wobbleAmplitude = 0.0f;
        int32_t wobblePeriod = 50;
        // The wobble as last taken, as the angle and amplitude of then: its sine is worked out only where
        // the bat can be seen (Wobble).
        double wobbleAngle = 0.0;
        float wobbleScale = 0.0f;
        int32_t speedX = 30;
        int32_t speedY = 10;
        uint32_t wobbleStart = 0;
        int32_t goingRight = 0;
        int32_t wingFrame = 0;
        uint32_t wingTime = 0;
        float x = 0.0f, startX = 0.0f, endX = 0.0f;
        float y = 0.0f, startY = 0.0f, targetY = 0.0f;
        uint32_t moveTime = 0;
        uint32_t restTime = 0;
        int32_t restDelay = 0;

        // Pixels up or down.
        int32_t Wobble() const;
    };

    struct TinaDoor {
        int32_t x = 0;
        int32_t y = 0;
        int32_t style = 0; // 0 to 2
        int32_t safe = 1;
        int32_t value = 0;
        int32_t opened = 0;
    };

    RodidaziVediRemasteredSlotGameClass(BDKClient* client, int unused);
    ~RodidaziVediRemasteredSlotGameClass() override;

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
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    bool HandleGameMouseDown(int32_t x, int32_t y) override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    void DrawPayTableOverlay() override;

  protected:
    // The line reading sees a cell the wild reel covers as Wild.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  public:
    void LoadSymbolsStep(int32_t progress);
    void LoadWildReelStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadDoorGameStep(int32_t progress);
    void LoadDoorsStep(int32_t progress);
    void LoadMonsterDoorsStep(int32_t progress);
    void MakeRunnerPicturesStep(int32_t progress);
    void LoadRunnerGameStep(int32_t progress);
    void LoadRunnerDoorwaysStep(int32_t progress);
    void LoadRunnerMonstersStep(int32_t progress);
    void LoadRunnerStep(int32_t progress);
    void LoadRunnerEndStep(int32_t progress);

    // ----- The wild reel (RodidaziVediRemasteredWildReel.cpp) -----
    void UpdateWildReel();
    void DrawWildReelScreen();
    void StepWildReelFrame(uint32_t now);

    // ----- The bats (RodidaziVediRemasteredBats.cpp) -----
    // width: how far out of sight the bat starts and ends; below 0, the width of its own wing frame.
    void SetUpBat(BatRecord& bat, int32_t width);
    void SetUpAllBats();
    void UpdateBats();
    void DrawBats();

    // ----- Find The Exit (RodidaziVediRemasteredFindTheExit.cpp) -----
    void StartFindTheExit();
    void DealDoors();
    int32_t DoorAt(int32_t x, int32_t y) const;
    void UpdateFindTheExit();
    bool HandleFindTheExitClick(int32_t x, int32_t y);
    void DrawFindTheExit();
    void DrawDoorValue(int32_t door, bool grey);
    // The digits of a door value, thousands to units, and the first of them shown (leading zeros are
    // left out, the units always shown); 4 when the value shows nothing.
    static int32_t DoorValueDigits(int32_t value, int32_t (&digits)[4]);
    void NextDeal();
    bool DoorStepDue(uint32_t now);
    void UpdateOthersOpening(uint32_t now, bool grey, int32_t nextState);
    void UpdateDoorsClosing(uint32_t now, bool exitPicked);
    ZandorSurface* DoorOpenFrame(int32_t door, int32_t frame) const;

    // ----- Tina Escape (RodidaziVediRemasteredTinaEscape.cpp) -----
    void StartTinaEscape();
    void DealTinaDoors();
    int32_t TinaDoorAt(int32_t x, int32_t y) const;
    bool HasReachedTargetDoor() const;
    void ChangeFloor();
    void PlaceAtRandomDoor();
    void StepRunner();
    void UpdateTinaEscape();
    bool HandleTinaEscapeClick(int32_t x, int32_t y);
    void DrawTinaEscape();
    void DrawRunner();

    // Both games: the award into the kept Bonus line and the spin's end.
    void EndDoorGame();
    void PlayRandomDoorOpenSound();
    void PlayRandomDoorClosingSound();
    void PlaySound(ZandorSample* sample);
    void StartBonusMusic(const char* file, uint32_t relayMs);

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[RodidaziVediRemastered::SymbolCount]; // by symbol id - 1
    Owned<ZandorSurface> reelFramePicture;
    Owned<ZandorSurface> reelShadowTop, reelShadowBottom;
    int32_t bonusKind = FindTheExit;
    int32_t bonusWin = 0;

    // Find The Exit.
    Owned<FontClass> bonusFont, doorFont, doorFontGrey, bonusFontGrey;
    struct DoorPictures {
        Owned<ZandorSurface> background, doorOver, directions, chooseAnother;
        Owned<ZandorSurface> doors[RodidaziVediRemastered::DoorCount];
        Owned<ZandorSurface> pickNumbers[RodidaziVediRemastered::PickNumberPictures];
        Owned<ZandorSurface> congrats[RodidaziVediRemastered::CongratsFrames];
        Owned<ZandorSurface> opening[5][RodidaziVediRemastered::MonsterOpenFrames]; // by kind
    };
    Owned<DoorPictures> doorPictures;
    uint8_t doorShown[RodidaziVediRemastered::DoorCount] = {};
    uint8_t doorGrey[RodidaziVediRemastered::DoorCount] = {};
    uint32_t doorShowTime[RodidaziVediRemastered::DoorCount] = {};
    uint8_t doorAnimating = 0;
    int32_t doorFrame = 0;
    uint32_t doorFrameTime = 0;
    int32_t picksLeft = 0;
    int32_t chosenDoor = -1;
    int32_t doorValues[RodidaziVediRemastered::DoorCount] = {};
    int32_t doorKinds[RodidaziVediRemastered::DoorCount] = {};
    Point doorPositions[RodidaziVediRemastered::DoorCount];
    int32_t finalFrame = 0;
    uint32_t finalFrameTime = 0;
    int32_t hoveredDoor = -1;

    // Tina Escape.
    struct RunnerPictures {
        Owned<ZandorSurface> background, chooseAnother, directions, gameOver, gameOverGrey, selectADoor,
            pickADoor, endBox;
        Owned<ZandorSurface> doors[3][2]; // by style: closed, pointer over
        Owned<ZandorSurface> comeOut[3][RodidaziVediRemastered::ComeOutFrames];
        Owned<ZandorSurface> enter[3][RodidaziVediRemastered::EnterFrames];
        Owned<ZandorSurface> monster[3][RodidaziVediRemastered::MonsterFrames];
        // Idle 0-5, running left 6-11 and right 12-17, stopping left 18-21 and right 22-25.
        Owned<ZandorSurface> runner[26];
    };
    Owned<RunnerPictures> runnerPictures;
    TinaDoor tinaDoors[RodidaziVediRemastered::TinaDoorCount];
    int32_t runnerAction = RunnerIdle;
    int32_t runnerX = 0, runnerY = 0;
    int32_t runnerRight = 0;
    int32_t runnerSpeed = RodidaziVediRemastered::RunnerSpeed;
    uint32_t runnerFrameTime = 0;
    int32_t runnerFrame = 0;
    int32_t runnerRunning = 0;
    int32_t runnerFloor = 2;
    int32_t comeOutDoor = -1;
    int32_t promptIndex = 0;

    // The wild reel.
    uint8_t wildCells[ReelCount][RowCount] = {};
    uint8_t wildReelActive = 0;
    Owned<ZandorSurface> wildReelFrames[RodidaziVediRemastered::WildReelFrames];
    int32_t wildReelFrame = 0;
    uint32_t wildReelFrameTime = 0;
    uint32_t triggerFrameTime = 0; // the InGameTrigger animation's last step in state 27

    // The machine's own samples beside the engine's.
    struct Sounds {
        Owned<LoopingMusicClass> bonusMusic;
        Owned<ZandorSample> mouseOver, wildReel;
        Owned<ZandorSample> credits[5], doorCloses[4], doorOpen[4], monsterDoors[5];
        Owned<ZandorSample> runLoop, scream, skid, monsterGrab;
    };
    Owned<Sounds> sounds;

    // The bats.
    BatRecord bats[RodidaziVediRemastered::BatCount];
    Owned<ZandorSurface> batPictures[2];
    Owned<ZandorSurface> batButtonPictures[4];
    HitRect batButton = RodidaziVediRemastered::BatButtonArea;
    uint8_t batsOn = 1;
    uint8_t batButtonHover = 0;
};
