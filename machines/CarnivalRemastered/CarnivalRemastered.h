#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/CarnivalRemastered/CarnivalRemasteredTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Dereriro Remastered": twenty-five lines of fairground symbols with a Wild, a Scatter paid on the
// total bet and two features. The Bonus symbol on three to five adjacent reels opens the shooting
// gallery, a screen of moving tin targets shot with a crosshair; the In-Game-Bonus symbol on reels 1
// and 5 starts the strength test over the machine, whose award is decided as it starts.
class CarnivalRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 45;

    enum Symbol : int32_t {
        BigBetty = 1,
        CottonCandy = 2,
        FerrisWheel = 3,
        HotDog = 4,
        Midway = 5,
        Popcorn = 6,
        Strongman = 7,
        InGameBonus = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The gallery runs on states 10 to 14 and 20, the strength test on 15 to 19.
    enum FeatureState : int32_t {
        Aim = 10,
        KnockDown = 11,
        Keeper = 12,
        AddingBullets = 13,
        Prize = 14,
        StrengthFadeIn = 15,
        WindUp = 16,
        Rise = 17,
        RingAndFall = 18,
        StrengthFadeOut = 19,
        GalleryEnd = 20,
    };

    CarnivalRemasteredSlotGameClass(BDKClient* client, int unused);
    ~CarnivalRemasteredSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    bool UsesStandardCursor() override;
    bool HasOwnCursor() override;
    void DrawCursor() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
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
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The animation of a symbol id, null for none.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The shooting gallery (CarnivalRemasteredGallery.cpp) -----
    void InitGalleryLayout();
    void DealTargets();
    void UpdateGalleryScenery(uint32_t now);
    // The first standing target under the point where shots count, -1 for none.
    int32_t HitTestTargets(int32_t x, int32_t y) const;
    void UpdateGallery(uint32_t now);
    void UpdateKnockDown(uint32_t now);
    void UpdatePrize();
    void UpdateAddingBullets(uint32_t now);
    void UpdateKeeper(uint32_t now);
    void PayGallery();
    void DrawGallery();
    void DrawTargetRow(int32_t row);
    void DrawTargetPrizes(int32_t row);
    void AllocateAnimationsStep(int32_t progress);
    void SymbolsStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadWaterStep(int32_t progress);
    void LoadBlinkAndKnockDownStep(int32_t progress);
    void LoadKeeperStep(int32_t progress);
    void LoadStandingTargetsStep(int32_t progress);
    void LoadBellStep(int32_t progress);
    void LoadGuyStep(int32_t progress);
    void LoadPaddleStep(int32_t progress);
    void UnloadBonusGraphics();
    // The keeper animation playing, -1 for none.
    int32_t PlayingKeeperAnimation() const;

    // ----- The strength test (CarnivalRemasteredStrengthTest.cpp) -----
    void UpdateStrengthTest(uint32_t now);
    void DrawStrengthTest();
    // The machine's reel area over the fade, at the alpha given.
    void DrawFadingMachine(int alpha);
    void DrawLitBulbs(int alpha);
    // While the weight rises, the highest bulb it has reached.
    void TrackLitBulb();
    void EndStrengthTest();

    // ----- Base game -----
    Owned<ZandorSample> inGameTriggerSamples[2];
    Owned<ZandorSurface> reelPlateOverlay;
    FrameAnimation symbolAnimations[CarnivalRemastered::AnimationCount];

    // ----- Shooting gallery -----
    int32_t bonusTotal = 0;
    int32_t waterFrame = 0;
    int32_t hitFrame = 0;
    int32_t blinkFrame = 0;
    int32_t ratingFrame = 0;
    int32_t bulletsLeft = 0;
    int32_t currentTarget = -1;
    float targetX[CarnivalRemastered::TargetCount] = {};
    float targetY[CarnivalRemastered::TargetCount] = {};
    int32_t targetType[CarnivalRemastered::TargetCount] = {};
    int32_t targetValue[CarnivalRemastered::TargetCount] = {};
    int32_t bulletsPending = 0;
    int32_t bulletsAdded = 0;
    int32_t addingBullets = 0;
    uint32_t lastBlinkTime = 0;
    uint32_t blinkStart = 0;
    uint32_t waterStepTime = 0;
    uint32_t hitStepTime = 0;
    uint32_t ratingStepTime = 0;
    uint32_t bulletStepTime = 0;
    uint32_t targetsStepTime = 0;
    uint8_t blinking = 0;
    uint8_t showBulletsAnim = 0;
    uint8_t showDeadeye = 0;
    uint8_t showMaybe = 0;
    uint8_t showShootin = 0;
    uint8_t showSharpy = 0;
    uint8_t targetActive[CarnivalRemastered::TargetCount] = {};
    uint8_t prizeShown[CarnivalRemastered::TargetCount] = {};
    uint8_t waterRising = 1;
    HitRect keeperArea{};

    Owned<FontClass> carnyBonusFont;
    Owned<FontClass> tokenFont;
    Owned<ZandorSurface> frontLayer;
    Owned<ZandorSurface> crosshairPicture;
    Owned<ZandorSurface> waterFrames[CarnivalRemastered::WaterFrames];
    Owned<ZandorSurface> blinkFrames[2];
    Owned<ZandorSurface> standingTargets[4];
    Owned<ZandorSurface> knockDownFrames[4][4]; // pictures 2 to 5 of each row's kind
    Owned<ZandorSurface> keeperFrames[CarnivalRemastered::KeeperAnimationCount][85];
    Owned<ZandorSurface> carnyStill;
    Owned<ZandorSurface> bulletPicture;
    Owned<ZandorSurface> grassPictures[3];
    Owned<ZandorSurface> mountainsPicture;
    Owned<ZandorSurface> extraBulletsPicture;
    Owned<ZandorSurface> clickContinuePicture;

    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> carnivalAmbience;
    Owned<LoopingMusicClass> targetsLoop;
    Owned<ZandorSample> shootTargetSample;

    // ----- Strength test -----
    Owned<ZandorSurface> strengthBackground;
    Owned<ZandorSurface> bellRingFrames[CarnivalRemastered::BellFrames];
    Owned<ZandorSurface> bulbBack;
    Owned<ZandorSurface> bulbFront;
    Owned<ZandorSurface> guyFrames[CarnivalRemastered::GuyFrames];
    Owned<ZandorSurface> strikerPaddleFrames[CarnivalRemastered::PaddleFrames];
    Owned<ZandorSurface> weightPicture;
    Point bulbPositionsA[CarnivalRemastered::BulbCount] = {};
    Point bulbPositionsB[CarnivalRemastered::BulbCount] = {};
    int32_t levelHeights[6] = {};
    int32_t guyFrame = 0;
    uint32_t guyStepTime = 0;
    int32_t bellFrame = 0;
    uint32_t bellStepTime = 0;
    int32_t litBulb = 0;
    int32_t strengthLevel = 1;
    int32_t awardRow = 0;
    float weightY = 325.0f;
    float weightFromY = 325.0f;
    float weightToY = 325.0f;
    uint32_t weightStart = 0;
    int32_t weightDuration = 100;
    uint8_t showAward = 0;
    uint32_t awardFadeStart = 0;
    uint8_t stepRightUpPlayed = 0;
    Owned<ZandorSample> hitSample;
    Owned<ZandorSample> ringBellSample;
    Owned<ZandorSample> stepRightUpSample;
    Owned<ZandorSample> whistleUpSample;
    Owned<ZandorSample> gruntSamples[3];
    Owned<ZandorSample> strengthCreditSamples[5];
};
