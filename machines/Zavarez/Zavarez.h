#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Zavarez/ZavarezTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Varivid Ez Ede Rizod": nine lines of a haunted house, and the machine any screen id without one of
// its own opens. Three house symbols start the haunted-house bonus, where the player chooses a window
// of a mansion and scares a visitor with the items of the room behind it; the Spooky Spins symbol on
// reels 1 and 5 starts free spins after each of which a ghost turns the haunted strip positions on
// view wild before the spin is paid again.
class ZavarezSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 0;

    enum ZavarezSymbol : int32_t {
        CandleStick = 1,
        Dude = 2,
        Gargoyle = 3,
        Noose = 4,
        PaintingSymbol = 5,
        Rat = 6,
        RockingChair = 7,
        SpiderSymbol = 8,
        SpookySpins = 9,
        HouseBonus = 10,
        ChestBats = 11,
        Wild = 12,
    };

    // The haunted-house bonus's states; the ghost's visit is the engine's in-game bonus state 11.
    enum HouseBonusState : int32_t {
        ChooseWindow = 10,
        GhostVisit = 11,
        MansionIntro = 12,
        WindowChosen = 13,
        RoomFadeIn = 14,
        RoomDirections = 15,
        ChooseItem = 16,
        ItemScare = 17,
        PicksUsed = 18,
        AwardShown = 19,
    };

    struct BonusItem {
        uint8_t animating = 0;
        int32_t kind = 0;
        HitRect hotSpot{};
        Point home{};
        uint8_t toggle = 1;
        int32_t frame = 0;
        float posX = 0.0f, posY = 0.0f;
        uint32_t tick = 0;
        uint8_t holding = 0;
        uint8_t fadingIn = 1;
        int32_t fadePeriod = 5;
        uint32_t fadeStart = 0;
        int32_t multiplier = 1;
    };

    struct ScareMeter {
        float meterValue = 0.0f, meterFrom = 0.0f, meterTo = 0.0f, meterTarget = 0.0f;
        int32_t meterDuration = 500;
        uint32_t meterStart = 0;
        uint8_t meterHold = 1, meterRising = 1, meterWobble = 0;
    };

    struct CandleFlame {
        uint8_t lit = 0;
        int32_t frame = 0;
        uint32_t tick = 0;
    };

    // The ambience of the rooms.
    struct FlyingGhost {
        uint8_t active = 0;
        int32_t flyingRight = 0;
        float x = 0.0f, y = 0.0f;
        int32_t swingPeriod = 50;
        float swingAmplitude = 0.0f;
        int32_t speed = 15;
        int32_t swingOffset = 0;
        uint32_t waitStart = 0;
        int32_t waitLength = 60000;
        float swingStart = 0.0f;
        uint32_t tick = 0;
    };
    struct SpiderDrop {
        uint8_t active = 0, paused = 0, descending = 1;
        int32_t x = 0;
        float depth = 0.0f, from = 0.0f, to = 0.0f;
        int32_t duration = 750;
        uint32_t moveStart = 0, pauseStart = 0, waitStart = 0;
        int32_t waitLength = 60000;
    };
    struct Flicker {
        uint8_t active = 0, on = 1;
        uint32_t changeTime = 0;
        int32_t wait = 3000;
        int32_t changes = 1;
        int32_t count = 0;
    };
    struct SteamPuff {
        uint8_t active = 0, fadingIn = 1;
        int32_t value = 0;
        uint32_t fadeStart = 0, waitStart = 0;
        int32_t waitLength = 10000;
    };
    struct RatHole {
        uint8_t active = 0, rising = 1;
        int32_t frame = 0;
        uint32_t stepTime = 0, waitStart = 0;
        int32_t waitLength = 10000;
    };

    ZavarezSlotGameClass(BDKClient* client, int unused);
    ~ZavarezSlotGameClass() override;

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
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    // A free spin's haunting, from its trigger to the spin paid again with its wilds.
    bool Haunting() const { return inGameBonusTriggered && freeSpinsRunning && !bonusGameRunning; }
    ShownWinRule ShownWinRuleNow() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

  protected:
    // A haunted cell turned wild reads as the wild on the lines of a Spooky Spin.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  public:
    // The mansion's windows and the moved line-bet overlays (a construction step).
    void InitLayout();

    // ----- Spooky Spins (ZavarezSpookySpins.cpp) -----
    void MarkHauntedStops();
    void ClearHaunting();
    void AdvanceHaunting();
    // The ghost's visit ends: the spin evaluated again with its wild cells.
    void EndHaunting();
    void UpdateHaunting();
    void DrawHaunting();
    void DrawHauntedWilds(int32_t reel);
    // The wild word over one haunted cell, stepping its own frame.
    void DrawHauntedWildCell(int32_t cell);
    void DrawReelGhost(int32_t reel);
    // The strip position a window cell shows (row 0 at the top).
    int32_t ShownStripPosition(int32_t reel, int32_t row) const;

    // ----- The haunted-house bonus's rules (ZavarezHouseBonus.cpp) -----
    void InitBonusRooms();
    void RollItemMultipliers();
    void LightGlowingEyes(uint32_t now);
    void PutOutFlames();
    void PickItem(int32_t item);
    void UpdateVisitor();
    void UpdateScareMeter();
    void ComputePickValue();
    void UpdatePickReveal();
    void EndPickReveal();
    void PlayItemSound();
    void PlayVisitorReaction();
    void EndHouseBonus();
    // The item of the room under a point, -1 for none.
    int32_t ItemAt(int32_t x, int32_t y) const;
    int32_t WindowAt(int32_t x, int32_t y) const;
    BonusItem* ChosenItem();

    // ----- The bonus's scenes and ambience (ZavarezHouseScenes.cpp) -----
    void UpdateItemScare();
    void UpdatePrompt(uint32_t now);
    void DrawRoom();
    void DrawPickReveal();
    void DrawVisitor();
    void DrawAwardPanel(int32_t alpha);
    void DrawScareMeter();
    void DrawRoomIdle(int32_t alpha);
    void InitFlyingGhost();
    void InitSpider();
    void InitLampFlicker();
    void InitPortraitEyes();
    void InitSteam();
    void InitRatHole();
    void UpdateFlyingGhost();
    void UpdateSpider();
    void UpdateLampFlicker();
    void UpdatePortraitEyes();
    void UpdateSteam();
    void UpdateRatHole();
    void DrawFlyingGhost();
    void DrawSpider();
    void DrawRatHole();
    bool RoomShown() const;

    // ----- Presentation (ZavarezPresentation.cpp) -----
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan (ZavarezPresentation.cpp keeps the table).
    void InitBonusFontsStep(int32_t);
    void LoadMansionStep(int32_t);
    void LoadAtticStep(int32_t);
    void LoadAtticFramesStep(int32_t);
    void LoadMainRoomStep(int32_t);
    void LoadCandleFlameStep(int32_t);
    void LoadClockAndPianoStep(int32_t);
    void LoadBasementStep(int32_t);
    void LoadKnivesStep(int32_t);
    void LoadBoxHandAndMirrorLadyStep(int32_t);
    void LoadRatholeStep(int32_t);
    void LoadArrivalVisitorStep(int32_t);
    void LoadIdleVisitorStep(int32_t);
    void LoadFirstScaresStep(int32_t);
    void LoadLastScaresStep(int32_t progress);
    void LoadAwardPicturesStep(int32_t);
    void LoadRoomPicturesStep(int32_t);
    void LoadScareMeterStep(int32_t);
    void LoadMultipliersStep(int32_t);
    void AllocateAnimationsStep(int32_t);
    void LoadCandleStickAndDudeStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void LoadWildWordStep(int32_t);

    // ----- Base game -----
    FrameAnimation animations[::Zavarez::AnimationCount];
    FrameAnimation& reelGhost = animations[::Zavarez::ReelGhostAnimation];
    Owned<ZandorSurface> reelPlateOverlay;
    Owned<ZandorSurface> wildWordPictures[::Zavarez::WildWordFrames];
    Owned<ZandorSample> houseBonusTrigSamples[3];
    Owned<ZandorSample> inGameBonusTrigSamples[2];
    Owned<ZandorSample> reelGhostSamples[3];
    Owned<ZandorSample> spinMusic;

    // ----- Spooky Spins -----
    uint8_t hauntedStopMask[ReelCount][StripLength] = {};
    uint8_t hauntedPending[ReelCount * RowCount] = {};
    uint8_t hauntedWild[ReelCount * RowCount] = {};
    int32_t hauntReel = 0, hauntRow = 0;
    int32_t wildWordFrame[ReelCount * RowCount] = {};
    uint32_t wildWordTick[ReelCount * RowCount] = {};
    uint8_t hauntingDone = 0;

    // ----- The haunted-house bonus -----
    int32_t bonusAward = 0;
    int32_t bonusRoom = -1;
    int32_t chosenItem = -1;
    int32_t chosenWindow = -1;
    int32_t picksLeft = 0;
    int32_t windowPicks[::Zavarez::WindowCount] = {};
    HitRect windowHotSpots[::Zavarez::WindowCount] = {};
    Point windowLightPositions[::Zavarez::WindowCount] = {};
    uint8_t introShowing = 1;
    uint32_t introFadeStart = 0;
    BonusItem bonusItems[::Zavarez::RoomCount][::Zavarez::ItemsPerRoom];
    int32_t scareLevel = 0;
    uint8_t visitorArriving = 1, reactionDone = 1, reacting = 0;
    int32_t facingRight = 0;
    uint32_t reactionStart = 0;
    int32_t reactionLength = 3500;
    ScareMeter scareMeter;
    int32_t pickValue = 0;
    // The multiplier of the pick on show, taken when its reaction starts: a quick next pick must not
    // change what this one shows and pays.
    int32_t revealMultiplier = 1;
    uint8_t revealActive = 0, revealHolding = 1;
    uint32_t revealStart = 0;

    // Scenes.
    int32_t visitorFrame = 0;
    uint32_t visitorTick = 0;
    uint8_t visitorForward = 1;
    CandleFlame candleFlames[::Zavarez::FlameCount];
    uint8_t eyeOn[::Zavarez::EyeCount] = {};
    int32_t eyePeriod[::Zavarez::EyeCount] = {};
    uint32_t eyeTick[::Zavarez::EyeCount] = {};
    uint32_t lastHoverTime = 0;
    uint8_t promptBlink = 0;
    uint32_t promptBlinkTick = 0;

    // Ambience.
    FlyingGhost flyingGhost;
    SpiderDrop spider;
    Flicker lampFlicker;
    Flicker eyesFlicker;
    SteamPuff steam;
    RatHole ratHole;

    // Bonus sounds.
    Owned<ZandorSample> bonusMusic, windAmbience, wolfHowl, fireLoop;
    Owned<ZandorSample> pickSounds[5];
    Owned<ZandorSample> whistleSounds[6];
    Owned<ZandorSample> visitorVoice, reactionSound, itemSound;
    Owned<ZandorSample> steamSound, lightBulbSound, ratSound;

    // Bonus pictures and fonts.
    struct HouseBonusPictures {
        Owned<FontClass> hauntedFont, hauntedFontGrey, zavarezFont;
        Owned<ZandorSurface> mansionPicture, mansionDirections;
        Owned<ZandorSurface> windowLights[::Zavarez::WindowCount];
        Owned<ZandorSurface> atticBackground, maskEyes, professorHead, tablePicture, paintingHeadGone;
        Owned<ZandorSurface> batFrames[15], deerFrames[9], chestFrames[10], rockerFrames[10], skullFrames[20];
        Owned<ZandorSurface> mainBackground, chairPicture, glowingLady, lampPicture, mantleTop, mantleBooks,
            pianoLamp, portraitEyes, urnPicture;
        Owned<ZandorSurface> candleFlameFrames[16], clockFrames[8], pianoFrames[4];
        Owned<ZandorSurface> basementBackground, chairsPicture, glowingEyes, helpMe, lightBulbFlash,
            steamPicture;
        Owned<ZandorSurface> heaterFrames[3], knifePictures[4];
        Owned<ZandorSurface> boxHandFrames[20], mirrorLadyFrames[20], ratholeFrames[14];
        Owned<ZandorSurface> visitorFrames[::Zavarez::VisitorSetCount][2][::Zavarez::MaxVisitorFrames];
        Owned<ZandorSurface> awardScreen, bonusAmountPanel, clickItemPrompt, clickItemPromptBlink,
            clickToContinue;
        Owned<ZandorSurface> ghostFlyingLeft, ghostFlyingRight, roomDirections, itemLabels, picksLeftLabel,
            redBar;
        Owned<ZandorSurface> scareMeterFrame, scareMeterAmount, skullPicture, spiderPicture;
        Owned<ZandorSurface> multiplierPictures[3];
    } bonusPictures;
};
