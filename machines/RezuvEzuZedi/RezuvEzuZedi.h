#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RezuvEzuZedi/RezuvEzuZediTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Rezuv Ezu Zedi": a television game show on nine lines. The plain Wild pays on its own, the 2X Wild
// doubles every line it takes part in, the Scatter pays anywhere times the total bet.
class RezuvEzuZediSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 16;

    enum Symbol : int32_t {
        BlueCurtain = 1,
        Boxer = 2,
        Clown = 3,
        Comedian = 4,
        Girl = 5,
        GreenCurtain = 6,
        Hunk = 7,
        Squirrel = 8,
        Scatter = 9,
        Bonus = 10,
        FastCash = 11,
        Wild2X = 12,
        Wild = 13,
    };

    RezuvEzuZediSlotGameClass(BDKClient* client, int unused);
    ~RezuvEzuZediSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' stops start no feature on the machine's strips: nothing is forced.
    ForcedOutcomes DeveloperOutcomes() const override { return {0}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Operations without a slot.
    void InitLayout();
    // The animation of a symbol id, null for the Fast Cash symbol.
    FrameAnimation* AnimationOf(int32_t symbol);
    // True while Fast Cash runs (states 14 to 18); the bonus operations choose the game by it.
    bool IsInFastCash() const;
    void LoadBonusFontsStep(int32_t progress);
    void LoadStageStep(int32_t progress);
    void LoadBodiesStep(int32_t progress);
    void LoadEyesStep(int32_t progress);
    void LoadMouthsStep(int32_t progress);
    void LoadGlowsStep(int32_t progress);
    void LoadFastCashBoxesStep(int32_t progress);
    void LoadCardsStep(int32_t progress);
    void UnloadBonusGraphics();

    // The states of the two bonus games; the engine enters 10 before either starts.
    enum BonusState : int32_t {
        QuestionState = 10,
        IntroState = 11,
        RevealState = 12,
        ThankYouState = 13,
        PickState = 14,
        BigCardTurnState = 15,
        CallState = 16,
        SmallCardTurnState = 17,
        FastCashOverState = 18,
    };

    struct BonusSounds;

    // ----- Celebrity Rezuv Ezu Zedi (RezuvEzuZediCelebrity.cpp) -----
    struct CelebrityPodium {
        int32_t celebrity = 0;
        int32_t podium = 0;
        int32_t head = 0;  // 0 front, 1 tilted left, 2 tilted right, 3 thinking
        int32_t eyes = 0;  // 0 forward, 1 left, 2 right, 3 closed
        int32_t mouth = 0; // 0 closed, 1 open, 2 Ooo, 3 Eee; the puppet's picture 0 to 5
        uint32_t headTime = 0;
        uint32_t eyeTime = 0;
        uint32_t mouthTime = 0;
        int32_t answer = -1;
        int32_t revealed = 0;
        int32_t quipPending = 0;
        int32_t quipNumber = 0;
        uint32_t blinkTime = 0;
        uint32_t blinkInterval = 0;
    };
    void ResetSurvey();
    void SeatCelebrities();
    void PickQuestion();
    void DrawCelebrityAnswers(int32_t playerAnswerIndex);
    void OpenQuip(int32_t celebrity, int32_t quipNumber);
    void StartSurvey();
    void UpdateSurvey();
    bool HandleSurveyClick(int32_t x, int32_t y);
    void DrawSurvey();
    void UpdateSurveyLightsAndBlinks();
    void UpdateIntroduction();
    void UpdateReveal();
    void EndQuestion();
    void PlayQuestionPrompt();
    bool AnyAnnouncerPlaying() const;
    bool AnyPromptPlaying() const;
    bool AllFourMatch() const;
    void DrawSurveyText();
    void DrawCelebrity(const CelebrityPodium& podium);
    void DrawPodium(const CelebrityPodium& podium);
    // Which eye picture of a celebrity's set shows `eyes`; -1 for none.
    static int32_t EyePictureIndex(int32_t celebrity, int32_t eyes);

    CelebrityPodium podiums[RezuvEzuZedi::PodiumCount];
    // Kept while the machine stays open, so no question comes again before all have been asked.
    int32_t usedQuestions[RezuvEzuZedi::QuestionCount] = {};
    int32_t currentQuestion = 0;
    int32_t playerAnswer = -1;
    int32_t currentPodium = 0;
    int32_t questionsAnswered = 0;
    int32_t announcerStep = -1;
    int32_t announcerDue = 0;
    uint32_t stepTime = 0;
    int32_t closingWait = 0;
    uint32_t closingWaitLength = 0;
    uint32_t closingWaitStart = 0;
    int32_t largeLight = 0;
    uint32_t largeLightTime = 0;
    int32_t smallLight = 0;
    uint32_t smallLightTime = 0;

    // ----- Fast Cash (RezuvEzuZediFastCash.cpp) -----
    // a rounded to a multiple of b, the direction chosen by a's last decimal digit.
    static int32_t RoundToStep(int32_t a, int32_t b);
    void ResetFastCash();
    void DealFastCash();
    void StartFastCash();
    void UpdateFastCash();
    bool HandleFastCashClick(int32_t x, int32_t y);
    void DrawFastCash();
    void TurnSmallCard();
    HitRect BigCardArea(int32_t card) const;

    int32_t amounts[RezuvEzuZedi::BigCardCount] = {};
    int32_t cardValues[RezuvEzuZedi::SmallCardCount] = {};
    int32_t turned[RezuvEzuZedi::SmallCardCount] = {};
    int32_t pickedCard = -1;
    int32_t currentCard = 0;
    int32_t call = -1; // -1 none, 0 lower, 1 higher
    int32_t cardStep = 0;
    uint32_t cardStepTime = 0;

    // Both games: the payment, and a bonus sample played once at the effects volume (none before the
    // sounds are loaded).
    void PayBonusAward();
    void PlayBonusEffect(Owned<ZandorSample> BonusSounds::*sample);

    // 1: the Celebrity survey, 0: Fast Cash.
    int32_t bonusChoice = 0;
    int32_t bonusAward = 0;
    FrameAnimation symbolAnimations[RezuvEzuZedi::AnimationCount];

    // The bonus pictures and fonts, made at load step 45 and freed together.
    struct BonusPictures {
        Owned<FontClass> answerFont, smallFont;
        Owned<ZandorSurface> background, questionBox, podiums[2], largeLights[2], smallLights[2];
        Owned<ZandorSurface> redGlow, greenGlow;
        Owned<ZandorSurface> namePlates[RezuvEzuZedi::CelebrityCount];
        Owned<ZandorSurface> puppet[RezuvEzuZedi::PuppetPictures];
        Owned<ZandorSurface> bodies[RezuvEzuZedi::FacedCount];
        Owned<ZandorSurface> heads[RezuvEzuZedi::FacedCount][RezuvEzuZedi::HeadPoses];
        // The girl's set holds three pictures, for eyes 1 to 3 (EyePictureIndex).
        Owned<ZandorSurface> eyes[RezuvEzuZedi::FacedCount][RezuvEzuZedi::EyeStates];
        Owned<ZandorSurface> mouths[RezuvEzuZedi::FacedCount][RezuvEzuZedi::MouthPoses]
                                   [RezuvEzuZedi::MouthShapes];
        Owned<ZandorSurface> continueBox, directionBox, higherBox, lowerBox;
        Owned<ZandorSurface> bigCards[RezuvEzuZedi::CardPictures];
        Owned<ZandorSurface> smallCards[RezuvEzuZedi::CardPictures];
    };
    Owned<BonusPictures> bonusPictures;

    // The bonus samples, opened by LoadSounds.
    struct BonusSounds {
        Owned<ZandorSample> bonusMusic, bonusOver, introGame, andCall, endGame, rightAnswer, wrongAnswer,
            quip;
        Owned<ZandorSample> presentations[RezuvEzuZedi::CelebrityCount];
        Owned<ZandorSample> prompts[RezuvEzuZedi::PromptCount];
        Owned<ZandorSample> cashEnd, cardFlips, click, cashRight, cashWrong;
    };
    Owned<BonusSounds> bonusSounds;
};
