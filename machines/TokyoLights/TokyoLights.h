#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/TokyoLights/TokyoLightsTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Razuv Uzidar": twenty lines of Tokyo at night. Three or more scatters start free spins after a star
// transition; on the free-spin strips every multiplier symbol raises the spin's multiplier and every pick
// symbol collects a pick for the sign board that follows the round, where two characters talk between
// the picks. In the base game a 2X on reel 5 doubles the spin's pays.
class TokyoLightsSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 51;

    enum Symbol : int32_t {
        FemaleSymbol = 1,
        MaleSymbol = 2,
        Tokyo1 = 3,
        Tokyo6 = 8,
        Scatter = 9,
        Pick = 10,
        Multiplier = 11,
        Double = 12,
        Wild = 13,
    };

    enum FeatureState : int32_t {
        Board = 10,
        ToFreeSpins = 11,
        ToPickBonus = 12,
        Intro = 13,
        SignZoom = 14,
        PrizeReveal = 15,
        Dialogue = 16,
        LeavingBonus = 17,
        BonusComplete = 18,
    };

    TokyoLightsSlotGameClass(BDKClient* client, int unused);
    ~TokyoLightsSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    void ScrollReels() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void ResetAnticipation() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // The wait before the next reel may stop, then the scatter suspense.
    void DrawNextReelDelay() override;
    bool MayStopReel(int32_t reel) override;

    // ----- Spin and sounds -----
    // After a reel stop with more to come: two scatters on view and the last stopped reel showing one
    // make every later reel wait 3000 ms, slowing, under the crescendo.
    void UpdateScatterSuspense();
    // True when reel `reel` shows `symbol` in any row.
    bool ReelShows(int32_t reel, int32_t symbol) const;
    // Counts the cells showing `symbol` and marks them in winCells.
    int32_t MarkSymbolCells(int32_t symbol);

    // ----- Transitions and free spins (TokyoLightsFeatures.cpp) -----
    void StartTransition(int32_t state);
    void UpdateTransition();
    void DrawReelsScreen();
    // The round-end fade of the free-spin logo and plate: 255 to 0, or -1 while no fade runs.
    int32_t FreeSpinArtAlpha() const;

    // ----- Pick bonus (TokyoLightsPick.cpp) -----
    void SetUpSignAreas();
    void DealSignPrizes();
    int32_t CountUnpickedSigns() const;
    // The first unpicked sign, in order 1 to 15, whose area holds the point; -1 when none.
    int32_t UnpickedSignAt(int32_t x, int32_t y) const;
    void UpdateBoard();
    void FinishPrizeReveal();
    void FinishBonus();
    void DrawPickBonus();
    void StartDialogue(int32_t category);
    void SkipDialogue();

    // ----- Dialogue (TokyoLightsDialogue.cpp) -----
    int32_t ChooseDialogueLine();
    void StartDialoguePart();
    void RestartIdleTimer();
    // The per-frame step of the current part; the five categories share it.
    void UpdateDialoguePart();
    const TokyoLights::DialogueLine* CurrentDialogueLine() const;
    ZandorBinkMovie* CharacterMovie(int32_t speaker) const;
    ZandorSample* VoiceSample(int32_t speaker) const;

    // ----- Win state -----
    uint8_t doubleWinActive = 0;
    int32_t freeSpinMultiplier = 1;
    int32_t secondScreenPicks = 0;
    int32_t anticipationCount = 0;

    // ----- Win voices -----
    int32_t winVoiceIndex = -1;
    uint32_t winVoiceTime = 0;
    int32_t doubleVoiceIndex = 0;
    uint32_t doubleVoiceTime = 0;
    uint8_t femaleVoiceStarted = 0, femaleVoiceDone = 0;
    uint8_t maleVoiceStarted = 0, maleVoiceDone = 0;
    uint8_t doubleVoiceStarted = 0, doubleVoiceDone = 0;
    int32_t winVoiceDurations[3][5] = {};

    // ----- Sounds -----
    Owned<ZandorSample> crescendoSample, starsToSpinsSample, starsToPickSample, starTransitionSample,
        mouseOverSample, signZoomSample, raiseMultiplierSample, addPickSample, femaleVoiceSample,
        maleVoiceSample;
    Owned<ZandorSample> creditSamples[3];
    Owned<LoopingMusicClass> freeSpinMusic, pickBonusMusic;

    // ----- Pictures, fonts and movies -----
    Owned<ZandorSurface> freeSpinsReelPlate, freeSpinsLogo;
    Owned<ZandorBinkMovie> symbolMovies[TokyoLights::SymbolCount];
    Owned<FontClass> signFonts[TokyoLights::SignCount];
    Owned<ZandorBinkMovie> starTransitionMovie, toFreeSpinsMovie, toPickBonusMovie, backgroundMovie;
    Owned<ZandorBinkMovie> characterMovies[2][3]; // [speaker][talking, yelling, bonus over]
    Owned<ZandorBinkMovie> signZoomMovies[TokyoLights::SignCount];
    Owned<ZandorSurface> signMouseOvers[TokyoLights::SignCount], signGreyOuts[TokyoLights::SignCount],
        signEndFrames[TokyoLights::SignCount];
    Owned<ZandorSurface> bonusOverlay, namesOverlay, bonusCompletePicture, fontBacker;

    // The machine's own steps of the load plan (TokyoLightsPresentation.cpp keeps the table).
    void CreateSymbolMoviesStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);
    void SetSymbolMovieRestsStep(int32_t);
    void LoadSignFontsStep(int32_t);
    void CreateBonusMoviesStep(int32_t);
    void OpenTransitionMoviesStep(int32_t);
    void OpenBackgroundMovieStep(int32_t);
    void OpenCharacterMoviesStep(int32_t progress);
    void OpenSignZoomMoviesStep(int32_t);
    void LoadSignMouseOversStep(int32_t);
    void LoadSignGreyOutsStep(int32_t);
    void LoadSignEndFramesStep(int32_t);

    // ----- Pick bonus -----
    int32_t bonusTotal = 0;
    int32_t signPrizes[TokyoLights::SignCount] = {};
    uint8_t signPicked[TokyoLights::SignCount] = {};
    int32_t selectedSign = -1;
    int32_t hoveredSign = -1;
    HitRect signAreas[TokyoLights::SignCount] = {};
    int32_t idleTimeoutMs = 5000;
    uint32_t idleTimerStart = 0;

    // ----- Dialogue -----
    int32_t dialogueCategory = 0;
    int32_t dialogueLine = 0;
    int32_t dialoguePart = 0;
    uint32_t dialoguePartStart = 0;
    int32_t lastIdleLine = 0;
    int32_t femaleMovieIndex = 0, maleMovieIndex = 0;
    // Used flags of the lines of categories 0, 2, 3 and 4 (category 1 keeps none).
    uint8_t dialogueLinesUsed[5][10] = {};
    int32_t dialogueDurations[5][10][4] = {};
};
