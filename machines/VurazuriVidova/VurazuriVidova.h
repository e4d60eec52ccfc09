#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VurazuriVidova/VurazuriVidovaTables.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vurazur'i Vidova": twenty-five lines of a classical orchestra, a Wild that stands in for the line
// symbols and pays on its own, a Bonus symbol on reels 1, 3 and 5 that starts the note-memory bonus and
// its free spins, and three or more Scatters that start the scatter pick.
class VurazuriVidovaSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 74;

    enum Symbol : int32_t {
        Saxophone = 1,
        FrenchHorn = 2,
        Cornet = 3,
        Ace = 4,
        King = 5,
        Queen = 6,
        Jack = 7,
        Ten = 8,
        Maestro = 9,
        Scatter = 10,
        Bonus = 11,
        Wild = 12,
    };

    VurazuriVidovaSlotGameClass(BDKClient* client, int unused);
    ~VurazuriVidovaSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    bool UsesStandardCursor() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    bool UsesLongPaylineArt() override;
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawPayTableMeters() override;
    void DrawLogo() override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    void RecordBonusStatistics() override;

    // The alpha of the free-spin art while it fades in before the round or out after it; -1 otherwise.
    int32_t FreeSpinArtAlpha() const;
    // The movie of a symbol's win into every cell showing it (only the winning ones when asked).
    void DrawMovieOnCells(int32_t symbol);

    Owned<ZandorBinkMovie> symbolMovies[VurazuriVidova::SymbolCount]; // by symbol id - 1; none for 10
    Owned<ZandorSurface> freeSpinReelPlate;
    Owned<ZandorSample> bonusAnticipationSamples[3];
    Owned<ZandorSample> ownSamples[VurazuriVidova::OwnSoundCount];
    int32_t freeSpinMultiplier = 1;
};
