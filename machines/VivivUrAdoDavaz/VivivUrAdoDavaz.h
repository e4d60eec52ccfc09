#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavazTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class ZandorSample;
class ZandorSurface;

namespace VivivUrAdoDavaz {

// The judge at his bench: his head, his gavel arm pounding or twirling the gavel.
struct JudgeState {
    int32_t head = JudgeNormal;
    uint8_t blink = 0;
    uint32_t blinkStart = 0;
    uint32_t blinkDelay = 0;
    uint32_t lookRightStart = 0;
    int32_t armFrame = 0;
    uint32_t armStepTime = 0;
    uint8_t pounding = 0;
    uint8_t armRising = 0;
    int32_t poundsDone = 0;
    int32_t poundsWanted = 0;
    uint8_t twirl = 0;
    uint8_t gavelShown = 0;
    int32_t gavelFrame = 0;
    uint32_t gavelStepTime = 0;
    uint32_t twirlIdleStart = 0;
    uint32_t twirlDelay = 6000;
};

// One juror: his head, blink, arm while he considers, and his vote (0 Guilty, 1 Not Guilty).
struct JurorState {
    int32_t head = 0;
    uint8_t blink = 0;
    uint32_t blinkStart = 0;
    uint32_t blinkDelay = 0;
    int32_t armFrame = 0;
    uint32_t armStepTime = 0;
    uint8_t armRising = 0;
    int32_t armCycles = 0; // steps of considering taken
    uint8_t vote = 0;
    Owned<ZandorSurface> body;
    Owned<ZandorSurface> heads[MaxJurorHeads];
    Owned<ZandorSurface> arms[JurorArmCount];
};

// The defendant on the stand: his head and idle blink (or look aside), and the Man's two animations.
struct DefendantState {
    int32_t head = DefendantNormalHead;
    uint8_t idle = 0;
    uint32_t idleStart = 0;
    uint32_t idleDelay = 0;
    uint8_t shake = 0;
    int32_t shakeStep = 0;
    uint32_t shakeTime = 0;
    uint8_t thumbs = 0;
    int32_t thumbsStep = 0;
    uint32_t thumbsTime = 0;
};

} // namespace VivivUrAdoDavaz

// "Viviv Ur Ado Davaz": twenty courtroom lines with a wild that pays on its own, three or more
// scatters that start a count-up of the scatter multiplier on the reels, and bonus symbols on reels 1,
// 3 and 5 that start Jury Duty: up to four trials in which the player gives a verdict and picks three
// jurors whose votes pay, double when they agree with the player.
class VivivUrAdoDavazSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 23;

    enum Symbol : int32_t {
        Bailiff = 1,
        Handcuffs = 2,
        CourtSeal = 3,
        Evidence = 4,
        Judge = 5,
        LawBook = 6,
        TitleLogo = 7,
        Vulture = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    // Spin states of the two features (11 is the count-up; 16 is not used).
    enum FeatureState : int32_t {
        ChooseVerdict = 10,
        CountUp = 11,
        Intro = 12,
        Charge = 13,
        VerdictGiven = 14,
        JurorsIn = 15,
        ChooseJuror = 17,
        JurorVotes = 18,
        Ruling = 19,
        Majority = 20,
        Unanimous = 21,
        SorryState = 22,
        JuryDutyOver = 23,
    };

    VivivUrAdoDavazSlotGameClass(BDKClient* client, int unused);
    ~VivivUrAdoDavazSlotGameClass() override;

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
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Every symbol but the handcuffs, the evidence and the law book has a win animation.
    bool CanAnimateSymbol(int32_t symbol);

    // ----- The scatter count-up (VivivUrAdoDavazCountUp.cpp) -----
    // The multiplier a count-up from `base` climbs to for the generator's `draw`.
    static int32_t CountUpFinal(int32_t base, uint32_t draw);
    void UpdateCountUp();
    void PayCountUp();
    void DrawCountUp();
    // The scatter animation's count-up frame and, from frame 11, the shown multiplier, on a cell.
    void DrawCountUpCell(Point cell);
    void PlayJudgeOrder();

    // ----- Jury Duty rules (VivivUrAdoDavazJuryDuty.cpp) -----
    void PickCharge();
    void ResetJurors();
    uint8_t GetJurorVote(int32_t juror) const;
    // The award of the current juror's vote, as shown over him: m x total bet, doubled on agreement.
    int32_t VoteAward() const;
    void AddVoteAward();
    // The number of defendants tried so far, the current one included.
    int32_t TriedCount() const;
    void NextTrial();
    void EndJuryDuty();
    void UpdateJurorVote(uint32_t now);
    void CastVote(uint32_t now);
    void TrialResult(uint32_t now);
    // The fade of the current screen change, 0 to 255, and of any phase started at `start`.
    int32_t FadeAlpha(uint32_t now) const;
    static int32_t FadeAlphaSince(uint32_t now, uint32_t start);

    // ----- The courtroom (VivivUrAdoDavazCourtroom.cpp) -----
    // The jury duty's own steps of the load plan (VivivUrAdoDavaz.cpp keeps the table).
    void LoadJuryFontsStep(int32_t);
    void MakeCourtPicturesStep(int32_t);
    void MakeJurorPicturesStep(int32_t);
    void LoadCourtPicturesStep(int32_t progress);
    void LoadJudgeStep(int32_t);
    void LoadJurorButtonsStep(int32_t);
    void LoadJurorsStep(int32_t progress);
    void LoadDefendantsStep(int32_t);
    void LoadManStep(int32_t);
    void UnloadJuryDutyGraphics();
    void DrawCourtroom(uint32_t now);
    void DrawJuryDutyState(uint32_t now);
    void DrawBottomBar();
    void UpdateCourtroom(uint32_t now);
    void UpdateVerdictBlink(uint32_t now);
    void StartPounding(int32_t pounds, uint32_t now);
    void UpdateJudge(uint32_t now);
    void PoundingEnded(uint32_t now);
    void ResetJudge(uint32_t now);
    void ResetJurorIdle(int32_t juror, uint32_t now);
    void UpdateJurorIdle(int32_t juror, uint32_t now);
    // One step of the current juror's considering; true once he votes.
    bool UpdateConsidering(uint32_t now);
    void ResetDefendant(int32_t defendant);
    void ResetDefendantHead();
    void UpdateDefendantIdle(uint32_t now);
    void PlayJurorVoice(const char* file);
    void PlayDefendantVoice(const char* file);
    void PlayDefendantReaction();
    void UpdateManAnimations(uint32_t now);
    void PlayJurySample(int32_t sample);
    static uint32_t IdleDelay(uint32_t base);

    // ----- Base game -----
    FrameAnimation animations[VivivUrAdoDavaz::AnimationCount];
    Owned<ZandorSample> bonusMusicSample;

    // ----- The scatter count-up -----
    int32_t countUpBase = 0;
    int32_t finalMultiplier = 0;
    int32_t shownMultiplier = 0;
    int32_t countUpFrame = 0;
    uint8_t countUpRising = 0;
    uint32_t countUpStepTime = 0;
    uint8_t countUpPaused = 0;
    uint32_t countUpPauseStart = 0;
    uint32_t countUpPauseMs = 0;
    uint32_t judgeOrderTime = 0;
    Owned<FontClass> scatterFont;
    Owned<ZandorSample> gavelBangSample;
    Owned<ZandorSample> jurySamples[VivivUrAdoDavaz::JurySampleCount];
    Owned<ZandorSample> jurorVoiceSample;
    Owned<ZandorSample> defendantVoiceSample;

    // ----- Jury Duty -----
    int32_t defendant = 0;
    uint8_t tried[VivivUrAdoDavaz::DefendantCount] = {};
    uint8_t chargeUsed[VivivUrAdoDavaz::ChargeCount] = {};
    int32_t chargeIndex = -1;
    std::string chargeText;
    uint8_t typingStarted = 0;
    int32_t verdict = VivivUrAdoDavaz::NoVerdict;
    uint8_t chosen[VivivUrAdoDavaz::JurorCount] = {};
    uint8_t thinkingLineStarted = 0; // the top-right juror's
    int32_t chosenCount = 0;
    int32_t currentJuror = 0;
    int32_t guiltyTally = 0;
    int32_t notGuiltyTally = 0;
    int32_t agreements = 0;
    int32_t award = 0;
    uint8_t considering = 0;
    uint8_t voteShown = 0;
    uint8_t awardShown = 0;
    uint8_t reactionReset = 0;
    uint32_t phaseStart = 0;
    uint32_t resultPauseMs = 0;
    int32_t resultAgreements = 0;

    // ----- The courtroom -----
    VivivUrAdoDavaz::JudgeState judge;
    VivivUrAdoDavaz::JurorState jurors[VivivUrAdoDavaz::JurorCount];
    VivivUrAdoDavaz::DefendantState defendantStates[VivivUrAdoDavaz::DefendantCount];
    uint8_t verdictBlink = 0;
    uint32_t verdictBlinkTime = 0;
    Owned<FontClass> voteFont;
    Owned<FontClass> chargeFont;
    Owned<ZandorSurface> courtPictures[VivivUrAdoDavaz::CourtPictureCount];
    Owned<ZandorSurface> judgeArms[VivivUrAdoDavaz::JudgeArmCount];
    Owned<ZandorSurface> judgeHeads[VivivUrAdoDavaz::JudgeHeadCount];
    Owned<ZandorSurface> gavelPictures[VivivUrAdoDavaz::GavelFrames];
    Owned<ZandorSurface> jurorButtons[VivivUrAdoDavaz::JurorCount];
    Owned<ZandorSurface> jurorHighlights[VivivUrAdoDavaz::JurorCount];
    Owned<ZandorSurface> jurorHands;
    Owned<ZandorSurface> defendantBodies[3];
    Owned<ZandorSurface> defendantHeads[VivivUrAdoDavaz::DefendantCount][VivivUrAdoDavaz::MaxDefendantHeads];
    Owned<ZandorSurface> geezerHand;
    Owned<ZandorSurface> manBodies[VivivUrAdoDavaz::ManBodyCount];
    Owned<ZandorSurface> thumbsUp[VivivUrAdoDavaz::ThumbsUpCount];
};
