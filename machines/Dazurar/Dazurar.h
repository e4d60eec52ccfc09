#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Dazurar/DazurarTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Dazurar": fifteen lines, nine line symbols, a Scatter and a Wild. Three Bonus symbols open the coffin
// game, where five weapons are placed on five coffins; the InGameBonus on reel 3 arms the bite bonus,
// played on the reels once the spin's wins are counted: bats bite cells, the bitten cells spin again
// and each pays its new symbol's bite value.
class DazurarSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 39;

    enum Symbol : int32_t {
        Castle = 1,
        Harker = 2,
        Lucy = 3,
        Mina = 4,
        Renfield = 5,
        VanHelsing = 6,
        Wolf = 7,
        Bat = 8,
        Hypnotize = 9,
        Scatter = 10,
        InGameBonus = 11,
        Bonus = 12,
        Wild = 13,
    };

    // The coffin game's states, then the bite bonus's.
    enum FeatureState : int32_t {
        ChooseWeaponState = 10,
        ChooseCoffinState = 11,
        CoffinOpeningState = 12,
        BatsMultiplyState = 13,
        ChooseCellState = 14,
        FlockFlyingState = 15,
        CellBittenState = 16,
        BitePauseState = 17,
        ExtraBitesShownState = 18,
        ExtraBiteLandingState = 19,
        ExtraBitePauseState = 20,
        RespinLeverState = 21,
        RespinState = 22,
        CoffinGameOverState = 24,
    };

    // One bat of the flock or the swarm.
    struct BatRecord {
        uint8_t active = 0;
        int32_t wingFrame = 0;
        uint32_t wingTick = 0;
        int32_t side = 0; // the flock: 0 for bats 0 to 11, 1 for the others
        float x = 0, y = 0;
        float startX = 0, startY = 0;
        float targetX = 0, targetY = 0;
        uint32_t moveStart = 0;
        int32_t phase = 0; // the flock: 0 arriving, 1 hovering, 2 leaving
        uint32_t bobPeriod = 50;
        float bobAmplitude = 0;
        // The bob as last taken, as the angle and amplitude of then: its sine is worked out only where the
        // bat can be seen.
        double bobAngle = 0.0;
        float bobScale = 0.0f;
        uint32_t bobStart = 0;
        // The swarm only.
        int32_t direction = 0; // 0 flies left, 1 flies right
        int32_t speed = 30;    // pixels per 100 ms
        int32_t margin = 1;
    };

    struct CoffinRecord {
        int32_t lidFrame = 0;
        uint32_t tick = 0;
        uint8_t revealed = 0;
        uint8_t lidOpening = 0;
        uint8_t creatureShowing = 0;
        uint8_t multiplied = 0;
        uint32_t revealTime = 0;
    };

    DazurarSlotGameClass(BDKClient* client, int unused);
    ~DazurarSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void FontStep(int32_t progress);
    void LoadBigBatsStep(int32_t progress);
    void LoadWeaponsStep(int32_t progress);
    void LoadDazurarAppearStep(int32_t progress);
    void LoadDazurarIdleStep(int32_t progress);
    void LoadSmallBatsStep(int32_t progress);
    void LoadCoffinsStep(int32_t progress);
    void LoadBatsStep(int32_t progress);
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnNothingToCountUp() override;
    void UpdateSpin() override;
    void RecordSpinStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The animation of a symbol, null for Bat and ids outside the table.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- Coffin game (DazurarCoffinBonus.cpp) -----
    void ClickWeaponOrCoffin(int32_t x, int32_t y);
    void UpdateCoffinGame(uint32_t now);
    void UpdateOpeningCoffin(uint32_t now);
    void EndCoffinTurn(uint32_t now);
    void FinishCoffinGame();
    void DrawCoffinGame(uint32_t now);

    // ----- Bite bonus (DazurarBiteBonus.cpp) -----
    void PickRandomBiteCell();
    int32_t NextRespinReel();
    void ScrollRespinReels();
    void FinishBiteRespin();
    void StartBiteRespin(uint32_t now);
    void UpdateBiteBonus(uint32_t now);
    void UpdateRespin(uint32_t now);
    void ClickCell(int32_t x, int32_t y);
    int32_t CellAt(int32_t x, int32_t y) const;
    void DrawBiteBonus(uint32_t now);
    // The bats: the flock sent to one point, and the swarm that crosses the screen.
    void ResetFlock();
    void SendFlockTo(int32_t x, int32_t y);
    void UpdateFlock(uint32_t now);
    void SetUpSwarm();
    void RandomizeSwarmBat(BatRecord& bat, int32_t index, uint32_t now);
    void UpdateSwarm(uint32_t now);
    void DrawBats(const BatRecord* bats, int32_t count, bool swarm);
    int32_t BatWidth() const;
    int32_t BatHeight() const;

    // ----- Base game -----
    FrameAnimation symbolAnimations[Dazurar::AnimationCount]; // in the table's order
    uint8_t biteTriggered = 0;
    uint8_t biteRespinActive = 0;
    uint8_t bittenCells[Dazurar::CellCount] = {};

    // ----- Coffin game -----
    int32_t coffinAward = 0;
    int32_t coffinContent[Dazurar::CoffinCount] = {};
    int32_t coffinValue[Dazurar::CoffinCount] = {};
    int32_t weaponOnCoffin[Dazurar::CoffinCount] = {-1, -1, -1, -1, -1};
    uint8_t weaponUsed[Dazurar::WeaponCount] = {};
    int32_t chosenWeapon = -1;
    int32_t chosenCoffin = -1;
    int32_t promptIndex = 2;
    int32_t previousPrompt = 2;
    uint32_t promptTime = 0;
    CoffinRecord coffins[Dazurar::CoffinCount];
    int32_t creatureFrame = 0;
    uint32_t creatureTick = 0;
    int32_t idleFrame = 0;
    uint32_t idleTick = 0;
    uint8_t batSequenceRunning = 0;
    uint8_t batSequenceSecondStep = 0;
    uint8_t batSequencePaid = 0;
    uint32_t batSequenceStart = 0;
    uint32_t batSequenceSecondStart = 0;
    uint32_t batSequenceWaitMs = 250;
    int32_t hoveredWeapon = -1;

    // ----- Bite bonus -----
    int32_t biteAwards[Dazurar::CellCount] = {};
    int32_t biteReel = -1;
    int32_t biteRow = -1;
    int32_t remainingBites = 0;
    int32_t nextBiteReel = -1;
    int32_t nextBiteRow = -1;
    uint8_t arrivingBite[Dazurar::CellCount] = {};
    uint8_t respinPending[ReelCount] = {};
    int32_t respinPositions[ReelCount][4] = {};
    int32_t respinTargets[ReelCount] = {};
    int32_t respinReel = ReelCount;
    int32_t hoveredCell = -1;
    uint32_t biteTimer = 0;
    BatRecord flock[Dazurar::FlockSize];
    BatRecord swarm[Dazurar::SwarmSize];

    // Sounds.
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> batFlySamples[4];
    Owned<ZandorSample> batLoopSample;
    Owned<ZandorSample> respinSample;
    Owned<ZandorSample> bitesSamples[3];
    Owned<ZandorSample> noBitesSample;
    Owned<ZandorSample> biteAnticipationSample;
    Owned<ZandorSample> creditsSamples[3];
    Owned<ZandorSample> openCoffinSample;
    Owned<ZandorSample> placeWeaponSamples[Dazurar::WeaponCount];
    Owned<ZandorSample> creatureSamples[3]; // small bats, big bat, Dazurar
    Owned<LoopingMusicClass> respinMusic;
    Owned<LoopingMusicClass> coffinMusic;

    // Pictures.
    Owned<FontClass> dazurarFont;
    Owned<ZandorSurface> bonusBackground, bonusAmount;
    Owned<ZandorSurface> promptPictures[5];
    Owned<ZandorSurface> bigBatPictures[Dazurar::BigBatFrames];
    Owned<ZandorSurface> weaponPictures[Dazurar::WeaponCount];
    Owned<ZandorSurface> weaponMouseOverPictures[Dazurar::WeaponCount];
    Owned<ZandorSurface> dazurarAppearPictures[Dazurar::DazurarAppearFrames];
    Owned<ZandorSurface> dazurarIdlePictures[Dazurar::DazurarIdleFrames];
    Owned<ZandorSurface> smallBatPictures[Dazurar::SmallBatFrames];
    Owned<ZandorSurface> lidPictures[Dazurar::CoffinCount][Dazurar::LidFrames];
    Owned<ZandorSurface> skeletonPictures[Dazurar::CoffinCount];
    Owned<ZandorSurface> coffinMouseOverPictures[Dazurar::CoffinCount];
    Owned<ZandorSurface> batLeftPictures[Dazurar::BatFrames];
    Owned<ZandorSurface> batRightPictures[Dazurar::BatFrames];
    Owned<ZandorSurface> symbolMouseOver;
    Owned<ZandorSurface> biteOverlay; // loaded with the others, never drawn
    Owned<ZandorSurface> extraBitesPictures[8];
    Owned<ZandorSurface> biteMark;

  private:
    void FreeFeatureGraphics();
};
