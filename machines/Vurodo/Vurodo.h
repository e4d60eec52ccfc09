#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Vurodo/VurodoTables.h"
#include "media/FontClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vurodo": fifteen lines of voodoo with tarot cards whose pays are multiplied anew on every spin, a
// wild, a doll scatter, and at the maximum bet three bonus symbols on reels 1, 3 and 5 open the
// glass-skull pick, which sets the free spins that follow, the credits paid on each and their
// multiplier; the round ends with an award summary.
class VurodoSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 5;

    enum Symbol : int32_t {
        Drum = 1,
        Shack = 2,
        Skull = 3,
        Potion = 4,
        Judgement = 5,
        HangedMan = 6,
        Death = 7,
        Empress = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    // The pick runs on 10 and 12 to 15; the award summary on 11.
    enum FeatureState : int32_t {
        PickWaiting = 10,
        AwardSummary = 11,
        PickIntro = 12,
        PickTurning = 13,
        PickOpening = 14,
        PickFinished = 15,
    };

    // The machine's own statistics words, beside the free-spin group at word 18.
    enum Word : int32_t {
        MostFreeSpins = 24,
        MostBonusCredits = 25,
        MostLinePays = 26,
        HighestMultiplier = 27,
    };

    VurodoSlotGameClass(BDKClient* client, int unused);
    ~VurodoSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;
    void SetRenderer(void* renderer) override;

    // The machine's side of the engine's contract.
    void OnSpinStart() override;
    void OnFreeSpinsEnded() override;
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void StartFreeSpins() override;
    void ResetAnticipation() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    // The round's close scores the base window again at the tarot multipliers drawn in the round.
    ShownWinRule ShownWinRuleNow() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;

    // The four tarot draws, symbols 5 to 8 in order.
    void DrawTarotMultipliers();
    // The win movie of a symbol as it shows now (a tarot's of its multiplier); null for none.
    ZandorMovie* SymbolMovie(int32_t symbol) const;
    ZandorSample* OwnSample(Vurodo::Sound sound) const;
    void PlayOwnSample(Vurodo::Sound sound);

    // ----- The glass-skull pick (VurodoSkullPick.cpp) -----
    void UnloadPickGraphics();
    // The machine's own steps of the load plan.
    void OpenSymbolMoviesStep(int32_t progress);
    void InitDigitFontStep(int32_t);
    void OpenPickMovieStep(int32_t);
    void LoadPickPopupsStep(int32_t);
    void LoadSkullFramesStep(int32_t);
    void LoadOpeningFramesStep(int32_t);
    void MakePrizePicturesStep(int32_t);
    void LoadPrizeFramesStep(int32_t progress);
    void ShuffleBoard();
    // The closed skull whose rectangle holds the point, edges included; -1 for none.
    int32_t ClosedSkullAt(int32_t x, int32_t y) const;
    void UpdatePick();
    void StepIdleSkulls(uint32_t now);
    void UpdateTurningSkull(uint32_t now);
    void UpdateOpeningSkull(uint32_t now);
    void AwardPrize(int32_t skull);
    bool HandlePickClick(int32_t x, int32_t y);
    void DrawPick();
    void DrawSkull(int32_t skull, uint32_t now, const Point& mouse);
    ZandorSurface* PrizePicture(int32_t kind, int32_t frame) const;
    int32_t PickedSkull() const;

    // ----- The award summary (VurodoAwardSummary.cpp) -----
    void UpdateAwardSummary();
    void EnterAwardStage(int32_t stage);
    void StartSummaryCountUp();
    bool HandleAwardSummaryClick();
    void DrawAwardSummary();

    // ----- Rules -----
    int32_t tarotMultiplierIndex[4] = {}; // symbols 5 to 8: the line pays x (index + 1)
    int32_t pickSpinsWon = 0;
    int32_t freeSpinMultiplier = 1;
    int32_t bonusCreditsPerSpin = 0;
    int32_t totalFreeSpins = 0;
    int32_t linePayTotal = 0; // the round's line and scatter pays before the multiplier
    int32_t awardStage = 0;   // 0 to 7

    // ----- The pick's board -----
    int32_t prizeKinds[Vurodo::SkullCount] = {};
    int32_t prizeAmounts[Vurodo::SkullCount] = {};
    uint8_t skullOpened[Vurodo::SkullCount] = {};
    int32_t skullFrame[Vurodo::SkullCount] = {};
    uint8_t skullDirection[Vurodo::SkullCount] = {}; // 1 forwards
    uint32_t skullClock[Vurodo::SkullCount] = {};
    HitRect skullRects[Vurodo::SkullCount] = {}; // left, top, 106, 150, edges included
    int32_t pickedRow = -1;
    int32_t pickedColumn = -1;
    int32_t openFrame = 0;

    // ----- Pictures, movies and sounds -----
    Owned<ZandorMovie> symbolMovies[Vurodo::MovieCount];
    Owned<ZandorMovie> pickMovie;
    Owned<FontClass> digitFont;
    struct PickPictures {
        Owned<ZandorSurface> overlay, introPopup, clickToStart, awardPopup;
        Owned<ZandorSurface> skulls[Vurodo::SkullFrames];
        Owned<ZandorSurface> hoverSkulls[Vurodo::SkullFrames];
        Owned<ZandorSurface> opening[Vurodo::OpenFrames];
        Owned<ZandorSurface> prizes[Vurodo::PrizeKinds * Vurodo::PrizeFrames];
    };
    Owned<PickPictures> pickPictures;
    Owned<ZandorSample> ownSamples[Vurodo::SoundCount];
};
