#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ZuzaRerir/ZuzaRerirTables.h"
#include "media/FontClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zire Duzor": nine lines of electric fruit with a wild, a quick bonus played on the reels when three
// quick-bonus symbols show, and free spins on adjacent logos in which zap balls turn cells wild.
class ZuzaRerirSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 38;

    enum Symbol : int32_t {
        Jack = 1,
        Queen = 2,
        King = 3,
        Ace = 4,
        Bar = 5,
        Bell = 6,
        Cherry = 7,
        FreeSpin = 8,
        QuickBonus = 9,
        Logo = 10,
        Wild = 11,
    };

    // The in-game bonus a trigger started.
    enum InGameBonusKind : int32_t { QuickBonusKind = 0, ZapKind = 1 };

    // The quick bonus runs on 11 to 13 and 15 to 18, the zap on 19 and 20.
    enum FeatureState : int32_t {
        QuickBonusWaiting = 11,
        QuickBonusOpening = 12,
        QuickBonusPrize = 13,
        QuickBonusToBalls = 15,
        QuickBonusBallsFlying = 16,
        QuickBonusPause = 17,
        QuickBonusEnd = 18,
        ZapStart = 19,
        ZapFlying = 20,
    };

    // What a picked quick-bonus cell holds.
    enum PrizeKind : int32_t { NoPrize = -1, CreditsPrize = 0, CreditsAndPickPrize = 1, BallsPrize = 2 };

    static constexpr int32_t CellCount = ReelCount * RowCount;
    static constexpr int32_t MaxZapBalls = 10;
    // A quick bonus launches up to ten balls.
    static constexpr int32_t QuickBonusItemCount = 10;
    static constexpr int32_t ZapBallPool = 15;

    ZuzaRerirSlotGameClass(BDKClient* client, int unused);
    ~ZuzaRerirSlotGameClass() override;

    // Screen operations.
    void SetRenderer(void* renderer) override;
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void DrawOverlay() override;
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
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawScatterWin() override;
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3, 0x4}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // The zap's new reading of the window shows only as it is paid.
    ShownWinRule ShownWinRuleNow() const override;

    // ----- Presentation -----
    void DrawReelWithMovie(int32_t reel);
    // A symbol kind in view, drawn afresh until it is one; a kind other than `previous` while another
    // is in view.
    int32_t DrawVisibleMovieSymbol(int32_t previous);
    ZandorMovie* SymbolMovie(int32_t symbol) const;
    void DrawMovieInCell(ZandorMovie* movie, int32_t cell);
    // The prize of a picked quick-bonus cell: the ball and its total, or the plus-one and the credits.
    void DrawCellPrize(int32_t cell, int32_t alpha);
    void DrawBonusNumber(int32_t value, int32_t x, int32_t y, int32_t alpha);
    // A picture at an alpha, through its own alpha channel when it has one; opaque at 255.
    static void DrawPictureFaded(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha);
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void InitBonusFontStep(int32_t);
    void OpenQuickBonusMoviesStep(int32_t);
    void LoadZapBallFramesStep(int32_t);
    void MakeElectrodeFramesStep(int32_t);
    void LoadElectrodeLoopFramesStep(int32_t);
    void LoadElectrodeExtendFramesStep(int32_t);
    void OpenWildZapStartMovieStep(int32_t);
    void LoadTurnWildFramesStep(int32_t);
    void LoadWhiteFlashStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);

    // ----- The quick bonus (ZuzaRerirQuickBonus.cpp) -----
    void StartQuickBonus();
    void UpdateQuickBonus();
    void DrawPickedCells();
    void DrawQuickBonusItems();
    void UpdateQuickBonusItems();
    // False when no cell is left for the ball.
    bool LaunchQuickBonusItem(int32_t item);
    // The next ball from the pick, with its move sound.
    void LaunchNextQuickBonusItem();
    void ResetQuickBonusItems();
    void EndQuickBonus();
    // The cell of the pick being played.
    int32_t PickedCell() const;
    // The time a ball takes: whole 250-px steps of its longer side, a second each, and at least 250 ms.
    static uint32_t FlightDuration(float startX, float startY, float targetX, float targetY);
    // Moves a flying ball along its line towards its target, held there once reached.
    template <typename Ball> static void MoveBall(Ball& ball, uint32_t now);
    // True once a flying ball stands on its target, in whole pixels.
    template <typename Ball> static bool BallOnTarget(const Ball& ball);

    // ----- Free spins and the zap (ZuzaRerirZap.cpp) -----
    void StartZap();
    void UpdateZap();
    void ResetZapBalls();
    void LaunchZapBalls();
    void UpdateZapBalls();
    void DrawZapBalls();
    void ReevaluateAfterZap();
    void ResetElectrodes();
    void SetElectrodePositions();
    void UpdateLightning();
    void UpdateElectrodes();
    void StartFlash(uint32_t now);
    void Shake(uint32_t now);
    void EndFlash(uint32_t now, uint32_t interval);
    void DrawElectrodes();
    void DrawZapPart();
    // A cell a zap ball may turn wild: none of 8 to 11 and not taken by another ball.
    bool MayTurnWild(int32_t cell, const bool (&taken)[CellCount]) const;

    // ----- Rules -----
    int32_t inGameBonusKind = QuickBonusKind;
    int32_t zapBallCount = 0;
    uint8_t zapReevaluated = 0;

    // ----- Presentation -----
    uint8_t symbolMoviesOn = 0;
    int32_t movieSymbol = 1;
    uint8_t symbolMoviePlaying = 0;
    uint8_t symbolMovieStarted = 0;
    uint8_t symbolMoviesReset = 0;
    int32_t bonusTrigSoundIndex = 0;
    int32_t quickBonusTrigSoundIndex = 0;

    // ----- The quick bonus -----
    struct QuickBonusItem {
        uint8_t active = 0;
        uint8_t moving = 0;
        uint8_t arrived = 0;
        uint8_t paid = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float currentX = 0, startX = 0, targetX = 0;
        float currentY = 0, startY = 0, targetY = 0;
        uint32_t moveStart = 0; // the arrival time once arrived
        uint32_t duration = 0;
        int32_t targetReel = 0, targetRow = 0;
        int32_t value = 0;
    };
    uint8_t cellOpened[CellCount] = {};
    int32_t cellPrizeKind[CellCount] = {};
    int32_t cellValue[CellCount] = {};
    int32_t pickIndex = 0;
    int32_t pickReel[2] = {-1, -1};
    int32_t pickRow[2] = {-1, -1};
    int32_t quickBonusTotal = 0;
    int32_t ballCellTotal = 0;
    QuickBonusItem quickBonusItems[QuickBonusItemCount] = {};
    int32_t itemsToLaunch = 0;
    int32_t itemsLaunched = 0;
    int32_t itemsPaid = 0;
    int32_t ballFrame = 0;
    uint32_t ballFrameTime = 0;
    int32_t creditsSoundIndex = 0;

    // ----- The zap -----
    struct ZapBall {
        uint8_t active = 0;
        uint8_t moving = 0;
        uint8_t arrived = 0;
        uint8_t turned = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float currentX = 0, startX = 0, targetX = 0;
        float currentY = 0, startY = 0, targetY = 0;
        uint32_t moveStart = 0;
        uint32_t duration = 0;
        int32_t targetReel = -1, targetRow = -1;
    };
    struct Electrode {
        int32_t state = 0; // 0 retracted, 1 extending, 2 looping, 3 retracting
        int32_t frame = 0;
        uint32_t frameTime = 0;
    };
    ZapBall zapBalls[ZapBallPool] = {};
    int32_t zapBallsTurned = 0;
    int32_t zapBallsLaunched = 0;
    int32_t ballToWildSoundIndex = 0;
    Electrode electrodes[2] = {};
    Point electrodePositions[2] = {};
    uint8_t lightningOn = 0;
    int32_t lightningPicture = 0;
    uint32_t lightningTime = 0;
    uint32_t lightningInterval = 0;
    uint32_t lightningStart = 0;

    // ----- Pictures, movies and sounds -----
    Owned<ZandorMovie> symbolMovies[ZuzaRerir::SymbolCount];
    Owned<ZandorMovie> quickBonusOpenMovie;
    Owned<ZandorMovie> quickBonusToBallMovie;
    Owned<ZandorMovie> wildZapStartMovie;
    Owned<FontClass> bonusFont;
    Owned<ZandorSurface> zapBallFrames[ZuzaRerir::BallFrameCount];
    Owned<ZandorSurface> plusOneOverlay;
    Owned<ZandorSurface> electrodeLoopFrames[ZuzaRerir::ElectrodeFrameCount];
    Owned<ZandorSurface> electrodeExtendFrames[ZuzaRerir::ElectrodeFrameCount];
    Owned<ZandorSurface> wildZapBackground;
    Owned<ZandorSurface> zapTurnsWildFrames[ZuzaRerir::TurnWildFrameCount];
    Owned<ZandorSurface> whiteFlash;
    Owned<ZandorSurface> flashPictures[3];
    Owned<ZandorSurface> maxBadge;

    Owned<ZandorSample> freeSpinMusicSample;
    Owned<ZandorSample> bonusTrigSamples[ZuzaRerir::TriggerSoundCount];
    Owned<ZandorSample> quickBonusTrigSamples[ZuzaRerir::TriggerSoundCount];
    Owned<ZandorSample> ballToWildSamples[ZuzaRerir::ZapSoundCopies];
    Owned<ZandorSample> ballMoveSamples[ZuzaRerir::ZapSoundCopies];
    Owned<ZandorSample> electricityLoopSample;
    Owned<ZandorSample> coilsSample;
    Owned<ZandorSample> thunderSamples[ZuzaRerir::ThunderCount];
    Owned<ZandorSample> wildToBallSample;
    Owned<ZandorSample> creditsSamples[ZuzaRerir::CreditsSoundSets][ZuzaRerir::CreditsSoundCopies];
    Owned<ZandorSample> quickBonusOpenSample;
};

template <typename Ball> void ZuzaRerirSlotGameClass::MoveBall(Ball& ball, uint32_t now) {
    const float progress = ball.duration > 0
                               ? static_cast<float>(now - ball.moveStart) / static_cast<float>(ball.duration)
                               : 1.0f;
    const float along = progress < 1.0f ? progress : 1.0f;
    ball.currentX = ball.startX + (ball.targetX - ball.startX) * along;
    ball.currentY = ball.startY + (ball.targetY - ball.startY) * along;
}

template <typename Ball> bool ZuzaRerirSlotGameClass::BallOnTarget(const Ball& ball) {
    return static_cast<int32_t>(ball.currentX) == static_cast<int32_t>(ball.targetX) &&
           static_cast<int32_t>(ball.currentY) == static_cast<int32_t>(ball.targetY);
}
