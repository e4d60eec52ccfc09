#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RivIduvu/RivIduvuTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace RivIduvu {
// Which feature the in-game bonus runs.
enum Feature : int32_t {
    ScatterPick = 0,
    Escape = 1,
    FreeSpinTrigger = 2,
    PrisonerRun = 3,
    CopRun = 4,
};

// What stands in a window of the escape wall, and what the window gives.
enum EscapeFigure : int32_t { Bat = 0, Cat = 1, Pigeon = 2, Rat = 3, PrisonerFigure = 4, NoFigure = 5 };
enum EscapeContent : int32_t { Collect = 0, Credits = 1, KeepSearching = 2, Multiplier = 3 };

struct EscapeWindow {
    uint8_t opened = 0;
    int32_t picture = 0; // "Window%d.jpg", 0 to 2, by column group
    int32_t bars = 0;    // "wB%d.psd", 0 to 5
    int32_t figure = NoFigure;
    int32_t content = Credits;
    int32_t value = 0; // credits, or 1 for a multiplier
    int32_t x = 0;     // top-left corner on the wall
    int32_t y = 0;
};

// A search light circling the mouse; drawn at (x + offsetX, y + offsetY).
struct Spotlight {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    float angleFrom = 0.0f;
    float angleTo = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    uint32_t startTime = 0;
};

// The prisoner or a cop running over the reels.
struct ChaseRunner {
    int32_t side = 0; // 0 runs left, 1 runs right
    int32_t targetReel = 0;
    int32_t targetRow = 0;
    float x = 0.0f;
    float fromX = 0.0f;
    float toX = 0.0f;
    float y = 0.0f;
    float fromY = 0.0f;
    float toY = 0.0f;
    uint32_t startTime = 0;
    int32_t duration = 0;
    bool Arrived() const { return x == toX && y == toY; }
};
} // namespace RivIduvu

// "Riv Iduvu": fifteen lines, a prison break. Three Scatters start a pick of one Scatter's multiplier;
// the three towers start an escape that ends in a search of the prison wall; the prisoner and the cop
// start free spins in which the prisoner stands on a cell as a wild multiplier until a cop lands on him.
class RivIduvuSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 69;

    enum Symbol : int32_t {
        Ace = 1,
        BarDouble = 2,
        BarSingle = 3,
        BarTriple = 4,
        CopB = 5,
        Jack = 6,
        King = 7,
        PrisonerA = 8,
        Queen = 9,
        TowerA = 10,
        TowerB = 11,
        TowerC = 12,
        FScop = 13,
        FSprisoner = 14,
        Scatter = 15,
        Wild = 16,
        // The cell the running prisoner stands on during free spins, as the line reading sees it.
        Prisoner = 99,
    };

    enum FeatureState : int32_t {
        PickWaiting = 11,
        PickReveal = 12,
        PickValueShown = 13,
        PickAwardShown = 14,
        PickPay = 15,
        TowerAnimation = 16,
        TowerShovel = 17,
        PrisonerClimb = 18,
        PrisonerJump = 19,
        PrisonerLand = 20,
        PrisonerCounted = 21,
        WallIntro = 22,
        WallSearch = 23,
        WindowOpening = 24,
        ChaseJumpOut = 26,
        ChaseTurn = 27,
        ChaseRunOff = 29,
        PrisonerRunning = 30,
        CopsRunning = 31,
        CarIn = 32,
        Busted = 33,
        CarAway = 34,
        AwardShown = 35,
    };

    RivIduvuSlotGameClass(BDKClient* client, int unused);
    ~RivIduvuSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void ResetAnticipation() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawDashboardMessage() override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CountUpFreeSpinWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t ContinueFreeSpins() override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    void SetFeatureStartDelay() override;
    void DrawTopOverlay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Operations without a slot.
    void RecordScatterRound();
    bool CanAnimateSymbol(int32_t symbol);
    void LoadSymbolJpegsStep(int32_t progress);
    void OpenSymbolMoviesStep(int32_t progress);
    void OpenLogoMovieStep(int32_t progress);
    void LoadAwardFontsStep(int32_t progress);
    void LoadSmallFontsStep(int32_t progress);
    void OpenDiveMovieStep(int32_t progress);
    void OpenPrisonerMovieStep(int32_t progress);
    void OpenMeterMovieStep(int32_t progress);
    void OpenCopMoviesStep(int32_t progress);
    void OpenCopRunRightMoviesStep(int32_t progress);
    void OpenPrisonerMoviesStep(int32_t progress);
    void OpenCarMovieStep(int32_t progress);
    void UnloadBonusGraphics();
    void StartPrisonerPath();
    void SetUpTowerWindows();
    void StartSpotlights();
    void DrawSpotlightLeft();
    void DrawSpotlightRight();
    void UpdateLeftSpotlight();
    void UpdateRightSpotlight();

    // The scatter pick (RivIduvuScatterPick.cpp).
    void StartScatterPick();
    void UpdateScatterPick();
    void DrawScatterPick();
    // Scatters in the window; during free spins the standing prisoner's cell only when asked.
    int32_t CountScatters(bool skipPrisonerCell) const;
    // The reel of the first Scatter cell (reel 1 first, top row first) holding the point; -1 none.
    int32_t ScatterReelAt(int32_t x, int32_t y) const;
    // The multiplier sample (0 to 4) of value v picked among n scatters.
    static int32_t ScatterSampleIndex(int32_t scatters, int32_t value);

    // The escape (RivIduvuEscape.cpp).
    void StartEscape();
    void UpdateTowerAnimation();
    void DrawTowerAnimation();
    void UpdateEscapeWall();
    void DrawEscapeWall();
    void OpenWindowAt(int32_t x, int32_t y);
    void UpdateOpeningWindow();
    void CollectEscapeAward();
    // The first window not opened, wholly in the view and holding the screen point; -1 none.
    int32_t WindowAt(int32_t x, int32_t y) const;
    void BeginClimb();
    void RestartVoiceWait();

    // The free-spin chase (RivIduvuChase.cpp).
    void StartChaseTrigger();
    void StartPrisonerRun();
    void StartCopRun();
    void UpdateChase();
    void DrawChase();
    void SendCarAway();
    void CloseChaseRound();
    // After the count-up of a free spin, or the click that banked it: the cops run next.
    void QueueCopRun();

    Point CellAt(int32_t reel, int32_t row) const { return cellPositions[reel * RowCount + row]; }

    // Rules and features.
    int32_t featureKind = RivIduvu::ScatterPick;
    int32_t selection = -1;
    uint8_t freeSpinTriggerEnabled = 1;
    uint8_t prisonerInPlace = 0;
    int32_t prisonerMultiplier = 2;
    int32_t prisonerReel = -1;
    int32_t prisonerRow = -1;
    int32_t scatterAnticipationCount = 0;

    // Base-game pictures and movies.
    Owned<ZandorBinkMovie> symbolMovies[RivIduvu::SymbolCount + 1]; // by symbol id
    Owned<ZandorBinkMovie> logoMovie;

    // Scatter pick.
    int32_t scatterValues[ReelCount] = {};
    uint8_t scatterValuesShown = 0;
    Owned<ZandorSurface> pickPicture;
    Owned<ZandorSurface> tagPicture;
    Owned<FontClass> awardFont;
    Owned<FontClass> awardGreyFont;

    // Escape.
    int32_t prisonersTotal = 0;
    int32_t prisonersEscaped = 0;
    int32_t towerARow = 0;
    float diveX = 0.0f, diveFromX = 0.0f, diveToX = 0.0f;
    float diveY = 0.0f, diveFromY = 0.0f, diveToY = 0.0f;
    uint32_t diveStartTime = 0;
    int32_t diveDuration = 750;
    int32_t escapeAward = 0;
    int32_t escapeMultiplier = 1;
    int32_t escapeCollected = 0;
    RivIduvu::EscapeWindow windows[RivIduvu::WindowCount];
    uint8_t scrollingDown = 0;
    uint8_t scrollingUp = 0;
    uint32_t scrollTime = 0;
    float boardScrollOffset = 0.0f;
    uint8_t prisonerRevealStarted = 0;
    RivIduvu::Spotlight leftSpotlight;
    RivIduvu::Spotlight rightSpotlight;
    uint8_t voicePlaying = 0;
    uint32_t voiceTime = 0;
    int32_t voiceDelay = 3000;
    int32_t lastIdleVoice = -1;
    Owned<FontClass> redFont;
    Owned<FontClass> greySmallFont;
    Owned<ZandorSurface> towerCFrontPicture;
    Owned<ZandorSurface> escapedTagPicture;
    Owned<ZandorSurface> symbolDarkener;
    Owned<ZandorBinkMovie> diveMovie;
    Owned<ZandorSurface> towerCEndPicture;
    Owned<ZandorSurface> instructionsPicture;
    Owned<ZandorSurface> windowPictures[3];
    Owned<ZandorSurface> barsPictures[6];
    Owned<ZandorSurface> mouseOverPicture;
    Owned<ZandorSurface> figurePictures[5]; // bat, cat, pigeon, rat, prisoner
    Owned<ZandorSurface> awardPicture;
    Owned<ZandorSurface> sideLeftPictures[2];
    Owned<ZandorSurface> sideRightPictures[2];
    Owned<ZandorSurface> spotlightLeftPicture;
    Owned<ZandorSurface> spotlightRightPicture;
    Owned<ZandorSurface> spotShadowPicture;
    Owned<ZandorSurface> labelPictures[4]; // by content: collect, credits, keep searching, multiplier
    Owned<ZandorBinkMovie> prisonerMovie;
    Owned<ZandorBinkMovie> meterMovie;

    // Free-spin chase.
    RivIduvu::ChaseRunner prisonerRunner;
    std::vector<RivIduvu::ChaseRunner> cops;
    float carX = 0.0f, carFromX = 0.0f, carToX = 0.0f, carY = 0.0f;
    uint32_t carStartTime = 0;
    int32_t carDuration = 450;
    Owned<ZandorSurface> freeSpinBackground;
    Owned<ZandorSurface> freeSpinPopPicture;
    Owned<ZandorSurface> bustedPicture;
    Owned<ZandorBinkMovie> copJumpOutMovie;
    Owned<ZandorBinkMovie> copTurnLeftMovie;
    Owned<ZandorBinkMovie> copTurnRightMovie;
    Owned<ZandorBinkMovie> copRunLeftMovies[RivIduvu::MaxPrisoners];
    Owned<ZandorBinkMovie> copRunRightMovies[RivIduvu::MaxPrisoners];
    Owned<ZandorBinkMovie> prisonerJumpOutMovie;
    Owned<ZandorBinkMovie> prisonerTurnLeftMovie;
    Owned<ZandorBinkMovie> prisonerTurnRightMovie;
    Owned<ZandorBinkMovie> prisonerRunLeftMovie;
    Owned<ZandorBinkMovie> prisonerRunRightMovie;
    Owned<ZandorBinkMovie> carMovie;

    // Sounds.
    Owned<ZandorSample> bonusTriggerSamples[3];
    Owned<ZandorSample> scatterTriggerSamples[5];
    Owned<ZandorSample> freeSpinTriggerSamples[2];
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> jailbreakMusic;
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<ZandorSample> shovelSample;
    Owned<ZandorSample> climbSample;
    Owned<ZandorSample> jumpSample;
    Owned<ZandorSample> carInSample;
    Owned<ZandorSample> carAwaySample;
    Owned<ZandorSample> copRunSample;
    Owned<ZandorSample> prisonerRunSample;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> scatterMultSamples[5];
    Owned<ZandorSample> scatterSample;
    Owned<ZandorSample> creditsSamples[3];
    Owned<ZandorSample> findMultSample;
    Owned<ZandorSample> collectSample;
    Owned<ZandorSample> voiceSample;

  protected:
    // During free spins the standing prisoner's cell reads as the prisoner.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  private:
    enum class WinBox { BonusGame, InGameBonus, FreeSpins };
    void DrawFeatureBase();
    void DrawFeatureWinBox(WinBox box);
};
