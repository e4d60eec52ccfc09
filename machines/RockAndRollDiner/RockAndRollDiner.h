#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RockAndRollDiner/RockAndRollDinerTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vudi Dor Iroz Irera": nine lines in a diner, every symbol a movie while it wins. Three or more
// scatters turn into records worth a prize each; the Bonus on three to five adjacent reels gives 7, 10
// or 15 free spins after a pick of one of four sleeves, whose record multiplies the free spins' wins;
// during free spins every FreeSpin symbol adds a spin.
class RockAndRollDinerSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 27;

    enum Symbol : int32_t {
        Burger = 1,
        Car = 2,
        Dime = 3,
        JukeBox = 4,
        Ketchup = 5,
        Mustard = 6,
        Guitar = 7,
        FreeSpin = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The scatter records run in state 11, the pick in 12 to 15.
    enum FeatureState : int32_t {
        RecordsState = 11,
        PickWaiting = 12,
        PickPlaying = 13,
        PickRevealed = 14,
        PickClickToBegin = 15,
    };

    RockAndRollDinerSlotGameClass(BDKClient* client, int unused);
    ~RockAndRollDinerSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;
    void SetRenderer(void* renderer) override;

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
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;

    ZandorSample* OwnSample(RockAndRollDiner::Sound sound) const;
    void PlayOwnSample(RockAndRollDiner::Sound sound);
    // The win movie of a symbol id; a scatter's follows its reel's record. Null for none.
    ZandorMovie* SymbolMovie(int32_t symbol, int32_t reel) const;
    // The cells of the window that show `symbol`.
    int32_t CountInView(int32_t symbol) const;

    // ----- The scatter records (RockAndRollDinerRecords.cpp) -----
    void RollScatterRecords();
    void UpdateRecords();
    void DrawRecords();
    // A record's prize in credits for a scatter count of 3 to 5, drawing what it needs.
    int32_t RecordPrize(int32_t kind, int32_t scatters);

    // ----- The record pick and the free spins' presentation (RockAndRollDinerPick.cpp) -----
    void InitSleeveRects();
    void ForgetWinPicturesStep(int32_t progress);
    void LoadScatterFontStep(int32_t progress);
    void MakeBonusPicturesStep(int32_t progress);
    void LoadSleevesStep(int32_t progress);
    void OpenTurntableMoviesStep(int32_t progress);
    void OpenSpinLoopMoviesStep(int32_t progress);
    void OpenMoviesStep(int32_t progress);
    void UnloadBonusGraphics();
    void UpdatePick();
    void UpdateTurntable(uint32_t now);
    bool HandlePickClick(int32_t x, int32_t y);
    void PickSleeve(int32_t sleeve);
    void DrawPick();
    // The sleeve pictures and the picked record's overlay of states 14 and 15.
    void DrawRevealedSleeves(int32_t alpha);
    // True while the free-spin round's presentation is on the dashboard: pending or running.
    bool FreeSpinPresentationOn() const;
    void StopOwnSamples(RockAndRollDiner::Sound first, int32_t count);

    // ----- Scatter records -----
    int32_t recordKind[ReelCount] = {};
    int32_t recordPrize[ReelCount] = {};
    uint8_t prizesShown = 0;
    int32_t recordsTotal = 0;
    int32_t paySoundIndex = -1;

    // ----- The pick -----
    uint8_t spinLoopStarted = 0;
    int32_t pickedSleeve = -1;
    int32_t sleeveRecord[RockAndRollDiner::SleeveCount] = {0, 1, 2, 3};
    HitRect sleeveRects[RockAndRollDiner::SleeveCount] = {};
    uint8_t riseStarted = 0;
    uint32_t riseStartTime = 0;
    float recordY[RockAndRollDiner::SleeveCount] = {};
    float recordStartY[RockAndRollDiner::SleeveCount] = {};
    float recordTargetY[RockAndRollDiner::SleeveCount] = {};
    int32_t freeSpinMultiplier = 1;
    uint8_t welcomeVoiceOn = 0;
    uint8_t chooseVoiceOn = 0;

    // ----- Pictures, movies and sounds -----
    Owned<ZandorMovie> movies[RockAndRollDiner::MovieCount];
    Owned<FontClass> scatterFont;
    Owned<ZandorSurface> bonusReelPlate;
    Owned<ZandorSurface> multiplierTags[RockAndRollDiner::RecordCount];
    Owned<ZandorSurface> freeSpinLogos[RockAndRollDiner::SleeveCount];
    Owned<ZandorSurface> pickBackground;
    Owned<ZandorSurface> litSleeves[RockAndRollDiner::RecordCount];
    Owned<ZandorSurface> unlitSleeves[RockAndRollDiner::RecordCount];
    Owned<ZandorSurface> sleeveRow;
    Owned<ZandorSurface> recordOverlays[RockAndRollDiner::RecordCount];
    Owned<ZandorSurface> risingRecords[RockAndRollDiner::RecordCount];
    Owned<ZandorSurface> clickToBegin, instructions, neonHighlight, unselectedMasker;
    Owned<ZandorMovie> turntableMovies[RockAndRollDiner::RecordCount];
    Owned<ZandorMovie> spinLoopMovies[RockAndRollDiner::RecordCount];
    Owned<LoopingMusicClass> pickMusic;
    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> ownSamples[RockAndRollDiner::SoundCount];
};
