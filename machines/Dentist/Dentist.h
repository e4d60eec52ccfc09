#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Dentist/DentistTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Dededov Idizara": fifteen lines of a dentist's office. Three Bonus symbols anywhere start the tooth
// bonus, where the player picks a tool and a bad tooth until none is left; a Cavity on reels 1 and 5
// starts free spins on which a cavity creature runs over the reels after every spin and turns the cells
// on the round's cavity stops into Wilds before the spin is paid.
class DentistSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 1;

    enum DentistSymbol : int32_t {
        Bill = 1,
        Dentist = 2,
        Drill = 3,
        Floss = 4,
        Mouthwash = 5,
        Numbolin = 6,
        Patient = 7,
        Teeth = 8,
        Toothpaste = 9,
        Scatter = 10,
        Cavity = 11,
        Bonus = 12,
        Wild = 13,
    };

    // The tooth bonus's states; the cavity reveal is the engine's in-game bonus state 11.
    enum ToothBonusState : int32_t {
        PickTool = 10,
        CavityReveal = 11,
        EyesToTools = 12,
        PickTooth = 13,
        ToolAtWork = 14,
        ShowToothValue = 15,
        SuctionVisit = 16,
        BonusOver = 17,
    };

    // The patient's eyes.
    enum EyeState : int32_t {
        EyesOpen = 0,
        Blink = 1,
        LookDown = 3,
        LookAtTools = 4,
        LookBack = 10,
        WideEyes = 11
    };

    // A tooth's sparkle: idle for its delay, then fading in and out.
    struct Shine {
        uint8_t started = 0;
        int32_t phase = 0; // 0 idle, 1 fading in, 2 fading out
        uint32_t time = 0;
        uint32_t delayMs = 0;
        int32_t alpha = 0;
        int32_t picture = 0; // Shine1 or Shine2
        int32_t point = 0;   // which of the tooth's two shine points
    };

    struct Tooth {
        int32_t value = 0;
        uint8_t worked = 0;
        HitRect hitRect{};
        Point anchor{};
        int32_t pictureGroup = 0;
        int32_t picture = 0;
        int32_t fillingKind = 0;
        int32_t cleanedPicture = 0;
        int32_t cappedPicture = 0;
        int32_t replacementPicture = 0;
        uint8_t bad = 0;
        uint8_t inPliers = 0;
        uint8_t outOfMouth = 0;
        uint8_t pulledOut = 0;
        uint8_t replacementIn = 0;
        uint8_t drillHole = 0;
        uint8_t filled = 0;
        Shine shine;
        Shine fillingShine;
    };

    DentistSlotGameClass(BDKClient* client, int unused);
    ~DentistSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayFeatureTriggerSound() override;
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
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    // A free spin's cavities, from their trigger to the spin paid again with its wilds.
    bool CavitiesUnderWay() const { return inGameBonusTriggered && freeSpinsRunning && !bonusGameRunning; }
    ShownWinRule ShownWinRuleNow() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

  protected:
    // A cavity cell reads as Wild on the lines of a free spin.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  public:
    // ----- Cavity free spins (DentistCavitySpins.cpp) -----
    // The round's cavity stops, by the balance mode at the trigger.
    void FillCavityStopTable();
    // Whether the cell shows a strip position that is a cavity stop of this round.
    bool ShowsCavityStop(int32_t reel, int32_t row) const;
    void ClearCavityCells();
    // One frame of the creature's round; completes the reveal after its last step.
    void UpdateCavityReveal();
    Point CavityCreaturePosition() const;
    void FlagCavityCell(int32_t reel, int32_t row);
    void CompleteCavityReveal();
    void DrawCavityReveal();
    // The wild wording on every cavity cell, each stepping on its own.
    void DrawCavityWording();
    void PlayLaugh();

    // ----- Tooth bonus rules (DentistToothBonus.cpp) -----
    void SetUpTeeth();
    void ShuffleToolMultipliers();
    static bool IsUpperTooth(int32_t tooth);
    void ResetToolAnimation();
    void PickToolAt(int32_t x, int32_t y);
    void PickBadTooth(int32_t x, int32_t y);
    void UpdateToolWork();
    void PayToothValue();
    void ReturnToToolPick();
    void EndToothBonus();
    // The hand's straight-line move from where it is (or from `from`) to `to`.
    void MoveHand(float toX, float toY, uint32_t msX, uint32_t msY);
    void MoveHandFrom(Point from, Point to, uint32_t msX, uint32_t msY);
    void StepHand();
    bool HandArrived() const;
    void CircleHand(Point centre, float radius, uint32_t turnMs);
    void StartReturnStep();
    void StartReplacement();

    // ----- Tooth bonus life and screen (DentistToothBonusScreen.cpp) -----
    void ResetPatientFace();
    void SetEyeState(int32_t current, int32_t next);
    void UpdatePatientFace();
    void UpdateToothShines();
    void StartToothShine(Tooth& tooth);
    void StartFillingShine(Tooth& tooth);
    void StartSuctionArm();
    void UpdateSuctionArm();
    void StopSuctionArm();
    void DrawSuctionHand();
    void AdvanceChairTalk();
    void PlayDentistLine(int32_t number, bool looped = false);
    void PlayPatientSound(int32_t number, bool looped = false);
    void PlayNurseLine(int32_t number, bool looped = false);
    void PlayToolSound(int32_t number, bool looped = false);
    // A speaker's sample made anew for its line, so that the line cuts the speaker's last one.
    void PlaySpeaker(int32_t speaker, const char* file, bool looped);
    bool IsSpeaking(int32_t speaker) const;
    void DrawToolEffect();
    void DrawToothBonus();
    void DrawToothShines();
    // Whether the tooth under work is drawn in front of the face.
    bool ToothUnderWorkInFront() const;
    void DrawToothUnderWorkPicture();
    ZandorSurface* ToothPicture(const Tooth& tooth, int32_t picture) const;

    // ----- Presentation (DentistPresentation.cpp) -----
    void LoadBonusFontsStep(int32_t progress);
    void LoadToolsStep(int32_t progress);
    void LoadPatientStep(int32_t progress);
    void LoadFaceStep(int32_t progress);
    void LoadHolesStep(int32_t progress);
    void LoadTeethStep(int32_t progress);
    void LoadFillingsStep(int32_t progress);
    void UnloadToothBonusGraphics();

    // ----- Base game -----
    FrameAnimation symbolAnimations[::Dentist::SymbolCount];
    FrameAnimation cavityCreature;
    FrameAnimation wildWording;
    char winFileBuffer[96] = {};

    // ----- Cavity free spins -----
    uint8_t cavityCells[ReelCount * RowCount] = {}; // 3 x reel + row
    uint8_t cavitiesRevealed = 0;
    uint8_t spinMusicOn = 0;
    uint8_t cavityStopTable[ReelCount][StripLength] = {};
    int32_t cavityVisitStep = 0;
    uint32_t cavityStepTime = 0;
    int32_t wordingFrame[ReelCount * RowCount] = {};
    uint32_t wordingTime[ReelCount * RowCount] = {};

    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> chompLoop;
    Owned<ZandorSample> laughs[::Dentist::LaughCount];
    Owned<ZandorSample> pagingSamples[::Dentist::PagingCount];
    // Bonus anticipation 1 to 3, then Cavity anticipation 1A, 1B, 2A, 2B.
    Owned<ZandorSample> bonusAnticipation[3];
    Owned<ZandorSample> cavityAnticipation[4];

    // ----- Tooth bonus -----
    Tooth teeth[::Dentist::ToothCount];
    int32_t bonusWin = 0;
    int32_t teethLeft = 0;
    int32_t selectedTool = -1;
    int32_t selectedTooth = -1;
    int32_t toolMultipliers[::Dentist::ToolCount] = {1, 1, 2, 3};
    int32_t toolStep = 0;
    int32_t handPicture = 0;
    float handX = 0.0f, handY = 0.0f;
    float handStartX = 0.0f, handStartY = 0.0f;
    float handTargetX = 0.0f, handTargetY = 0.0f;
    uint32_t handMsX = 0, handMsY = 0;
    uint32_t handMoveStart = 0;
    int32_t pullWiggleMs = 500;
    uint8_t selectBlink = 0;
    uint32_t selectBlinkTime = 0;
    float valueScale = 0.0f;
    uint8_t valueGrowing = 1;
    uint32_t valueScaleTime = 0;
    uint8_t replaceSoundPlayed = 0;
    uint8_t replacementLinePlayed = 0;

    // Patient's face.
    int32_t eyeState = EyesOpen;
    uint32_t eyeStateTime = 0;
    uint32_t eyeWaitMs = 3000;
    uint32_t eyeHoldMs = 500;
    float leftPupilX = 0.0f, leftPupilY = 0.0f, rightPupilX = 0.0f, rightPupilY = 0.0f;
    float leftPupilFromX = 0.0f, leftPupilFromY = 0.0f, rightPupilFromX = 0.0f, rightPupilFromY = 0.0f;
    float leftPupilToX = 0.0f, leftPupilToY = 0.0f, rightPupilToX = 0.0f, rightPupilToY = 0.0f;
    uint32_t pupilMoveStart = 0;
    uint8_t pupilsArrived = 0;
    uint32_t pupilsArrivedTime = 0;
    uint8_t bigLeftEye = 0, bigRightEye = 0;
    uint8_t bigLeftEyebrow = 0, bigRightEyebrow = 0;
    float insideMouthX = 182.0f, insideMouthY = 190.0f;
    uint32_t shakeTime = 0;

    // Suction arm.
    uint8_t armActive = 0;
    uint8_t armMovingIn = 1;
    uint8_t armSwinging = 0;
    float armX = -438.0f, armY = 355.0f;
    float swingAngle = -60.0f, swingTarget = -60.0f;
    int32_t swingCount = 0;
    uint8_t armStarted = 0;
    int32_t nurseChoice = 0;
    uint32_t armMoveTime = 0;
    uint32_t armWaitTime = 0;

    // Chatter while a tool is chosen.
    int32_t talkTopic = 0;
    int32_t talkStep = 0;
    uint32_t talkTime = 0;

    Owned<ZandorSample> speakers[::Dentist::SpeakerCount];
    Owned<ZandorSample> suctionLoop;
    Owned<ZandorSample> bonusMusic;

    // Tooth bonus pictures and fonts.
    struct ToothBonusPictures {
        Owned<FontClass> amountFont;
        Owned<FontClass> mouthFont;
        Owned<ZandorSurface> background, amountBox, clickToContinue, selectToolBlink, suctionHand;
        Owned<ZandorSurface> toolHighlights[::Dentist::ToolCount];
        Owned<ZandorSurface> teethToWorkOn, toothDirections, toothsLeft;
        Owned<ZandorSurface> hands[6];
        Owned<ZandorSurface> multipliers[4], greyMultipliers[4];
        Owned<ZandorSurface> leftEyeball, bigLeftEyeball, rightEyeball, bigRightEyeball;
        Owned<ZandorSurface> leftEyebrow, bigLeftEyebrow, rightEyebrow, bigRightEyebrow;
        Owned<ZandorSurface> leftPupil, rightPupil, blink, face, insideMouth, mouth;
        Owned<ZandorSurface> upperHoles, lowerHoles;
        Owned<ZandorSurface> teeth[::Dentist::ToothPictureGroups * ::Dentist::ToothPicturesPerGroup];
        Owned<ZandorSurface> fillingShine, shines[2], drillHole;
        Owned<ZandorSurface> fillings[3]; // bronze, plain, gold
    } bonusPictures;
};
