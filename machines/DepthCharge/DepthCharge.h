#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DepthCharge/DepthChargeTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Ridid Odidir": nine lines of battleships and submarines with a Wild that stands in for every symbol
// but the Scatter and the Bonus. Three or more Bonus symbols anywhere start the depth-charge bonus, in
// which the player picks battleships that toss charges onto mines and may sink the submarine; a
// RedCharge on reels 1 and 5 starts the sonar, which drops charges onto hidden cells and turns them
// Wild before the spin is evaluated again.
class DepthChargeSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 34;

    enum Symbol : int32_t {
        Battleship = 1,
        CaptainsHat = 2,
        CaptainsPin = 3,
        Periscope = 4,
        SpeakerPhone = 5,
        Sub = 6,
        Torpedo = 7,
        TorpedoTube = 8,
        Scatter = 9,
        RedCharge = 10,
        Bonus = 11,
        Wild = 12,
    };

    // The states of the bonus game after the engine's state 10; the sonar runs in state 11.
    enum BonusState : int32_t {
        ChooseBattleship = 10,
        Sonar = 11,
        BonusIntro = 12,
        ChargeRising = 13,
        ChargeFalling = 14,
        ChargeSinking = 15,
        MineExploding = 16,
        RevealShipAward = 18,
        ShowShipAwards = 19,
        SubSinking = 20,
        ChooseBox = 21,
        RevealMultiplier = 22,
        ShowMultipliers = 23,
        BonusAward = 24,
    };

    enum MineState : int32_t { Afloat = 0, Exploding = 1, ShowingValue = 2, Gone = 3 };

    struct DepthChargeMine {
        int32_t state = Afloat;
        uint8_t hit = 0; // its explosion has passed its first frame: never a target again
        int32_t variant = 0;
        int32_t size = 2; // 0 large, 1 medium, 2 small
        int32_t value = 0;
        int32_t explosionFrame = 0;
        uint32_t explosionTime = 0;
        int32_t chainFrame = 0;
        uint32_t chainTime = 0;
    };

    struct SubExplosion {
        int32_t x = 0; // from the submarine's position
        int32_t y = 0;
        int32_t size = 0;
        int32_t frame = 0;
        uint32_t time = 0;
    };

    // A tossed depth charge: where it is, where it flies from and to, and when it left.
    struct ChargeFlight {
        int32_t picture = 0;
        float x = 0.0f, y = 0.0f, scale = 1.0f;
        float startX = 0.0f, startY = 0.0f, startScale = 1.0f;
        float endX = 0.0f, endY = 0.0f, endScale = 1.0f;
        uint32_t startTime = 0;
    };

    // A straight move of one coordinate over a time.
    struct Move {
        float start = 0.0f;
        float end = 0.0f;
        uint32_t durationMs = 1;
        uint32_t startTime = 0;
    };

    DepthChargeSlotGameClass(BDKClient* client, int unused);
    ~DepthChargeSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void PayTableScreensStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;
    void DrawOverlay() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // A cell the sonar turned wild counts as the Wild on the lines.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;
    // Every symbol but the TorpedoTube and the RedCharge has a win animation.
    bool HasWinAnimation(int32_t symbol);
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The depth-charge bonus (DepthChargeBonus.cpp) -----
    void DealShipAwards();
    void LaunchCharge(int32_t picture, float x0, float y0, float x1, float y1, float scale0, float scale1);
    void ChainReaction(int32_t mine);
    bool ExplosionHitsSub(int32_t mine) const;
    void PlaceSubExplosions();
    void StartMineExplosion(int32_t mine, uint32_t now);
    void UpdateBonusScene(uint32_t now);
    void UpdateMines(uint32_t now);
    void UpdateSubExplosions(uint32_t now);
    void UpdateBonusState(uint32_t now);
    void UpdateChargeSinking(uint32_t now);
    void NextPick();
    void EndBonusWithoutSub();
    void PayBonus();
    Point ShipSize(int32_t ship) const;
    Point ShipCentre(int32_t ship) const;
    bool ShipContains(int32_t ship, int32_t x, int32_t y) const;
    int32_t MineLeft(int32_t mine) const { return DepthCharge::MineCorners[mine].x; }
    void DrawBonusScreen();
    void DrawShips(uint32_t elapsed);
    void DrawMines();
    void DrawSubmarine();
    void DrawCharge();
    void DrawBoxes(uint32_t elapsed);
    void DrawNumberOn(FontClass* font, int32_t value, const ZandorSurface* picture, Point corner, int alpha);
    void LoadBonusFontsStep(int32_t progress);
    void LoadWildRevealStep(int32_t progress);
    void LoadShipsStep(int32_t progress);
    void LoadSubStep(int32_t progress);
    void LoadChainStep(int32_t progress);
    void LoadExplosionStep(int32_t progress);
    void LoadSplashStep(int32_t progress);
    void UnloadBonusGraphics();

    // ----- The sonar (DepthChargeSonar.cpp) -----
    void DropNextSonarCharge();
    void UpdateSonarCharge();
    void EndSonar();
    void DrawSonarScreen();
    void DrawSonarCharge();
    void DrawWildReveal(int32_t cell, int32_t frame);
    bool AnyHiddenCharge() const;

    // ----- Base game -----
    FrameAnimation symbolAnimations[DepthCharge::AnimationCount]; // in the order of AnimationFiles
    uint8_t sonarFinished = 0;
    uint8_t hiddenCharge[ReelCount * RowCount] = {};
    uint8_t wildCell[ReelCount * RowCount] = {};

    // The submarine passing behind the reels.
    uint8_t passingSub = 0;
    float passingSubX = -530.0f;
    float passingSubY = 56.0f;
    uint32_t passingSubTime = 0;
    uint32_t passingSubWait = 5000;

    Owned<ZandorSurface> reelsFrame;
    Owned<ZandorSurface> passingSubPicture;
    Owned<ZandorSurface> wildReveal[DepthCharge::WildRevealFrames];

    // ----- Depth-charge bonus -----
    int32_t picksLeft = 0;
    int32_t chosenShip = -1;
    int32_t shipAwards[DepthCharge::ShipCount] = {};
    int32_t bonusCredits = 0;
    int32_t leftoverPicksCredit = 0;
    int32_t bonusMultiplier = 1;
    int32_t bonusTotal = 0;
    DepthChargeMine mines[DepthCharge::MineCount];
    int32_t boxMultipliers[DepthCharge::BoxCount] = {2, 2, 2};
    int32_t chosenBox = 0;
    ChargeFlight charge;
    uint8_t chargeMisses = 0;
    int32_t targetMine = 0;
    int32_t splashFrame = 0;
    uint32_t splashTime = 0;
    float cloudsX = -593.0f;
    Move cloudsMove{-593.0f, 800.0f, 40000, 0};
    float subX = 150.0f;
    float subY = 262.0f;
    Move subMove{150.0f, 800.0f, 12150, 0};
    uint8_t subHit = 0;
    uint8_t subExploding = 0;
    uint8_t subStopped = 0;
    int32_t subSinkStep = 0;
    uint32_t subSinkTime = 0;
    SubExplosion subExplosions[3];
    // Counted by each frame's mine update: mines not gone, and mines exploding or showing their value.
    int32_t minesRemaining = DepthCharge::MineCount;
    int32_t minesBusy = 0;

    Owned<FontClass> bonusFont;
    Owned<FontClass> bonusFontGray;
    Owned<FontClass> bonusFontSmall;
    Owned<ZandorSurface> bonusPictures[DepthCharge::BonusPictureCount];
    Owned<ZandorSurface> shipPictures[DepthCharge::ShipCount];
    Owned<ZandorSurface> shipOverPictures[DepthCharge::ShipCount];
    Owned<ZandorSurface> subFrames[DepthCharge::SubFrames];
    Owned<ZandorSurface> chainFrames[DepthCharge::ChainFrames];
    Owned<ZandorSurface> explosionFrames[3][DepthCharge::ExplosionFrames];
    Owned<ZandorSurface> splashFrames[DepthCharge::SplashFrames];
    Owned<ZandorSurface> pickShipPicture;

    // ----- Sonar -----
    uint8_t stripHiddenCharge[ReelCount][StripLength] = {};
    int32_t wildRevealFrame[ReelCount * RowCount] = {};
    uint32_t wildRevealTime[ReelCount * RowCount] = {};
    int32_t sonarReel = -1;
    int32_t sonarRow = -1;
    int32_t decoysDropped = 0;
    int32_t decoyLimit = 0;
    uint8_t chargeIsDecoy = 0;
    uint8_t chargeFalling = 0;
    uint8_t chargeRevealing = 0;
    float chargeX = 0.0f;
    float chargeY = 0.0f;
    float chargeStartY = 0.0f;
    float chargeEndY = 0.0f;
    // Whole milliseconds of the clock: a float would lose them once the clock passes 2^24 ms.
    uint32_t chargeStartTime = 0;
    int32_t chargeDuration = 1000;
    int32_t chargeWobble = 0;
    float wobbleAmplitude = 15.0f;
    int32_t wobblePeriod = 166;

    // ----- Sounds -----
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> sonarMusic;
    Owned<ZandorSample> splashSamples[5];
    Owned<ZandorSample> explosionSamples[3];
    Owned<ZandorSample> creditsSamples[3];
    Owned<ZandorSample> multiplierSamples[3];
    Owned<ZandorSample> subSinkSample;
    Owned<ZandorSample> sonarTriggerSamples[2];
    Owned<ZandorSample> underwaterLoop;
    Owned<ZandorSample> launchSamples[2];
    Owned<ZandorSample> subPassSample;
    char speakerFile[96] = {};
};
