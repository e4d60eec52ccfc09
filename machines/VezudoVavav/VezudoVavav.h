#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VezudoVavav/VezudoVavavTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vezudo Vavav": twenty lines, eight flowers, a scatter, a free-spin symbol, the free-spin special and
// a wild. The free-spin symbol on three or more consecutive reels wins free spins on strips of their
// own; the scatter on reels 1, 3 and 5 wins a ScatterSpin round, where every symbol pays by how often it
// shows anywhere and wilds stay where they land.
class VezudoVavavSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 53;

    enum FreeSpinKind : int32_t { FreeSpins = 0, ScatterSpin = 1 };
    // Spin states of the free-spin special; the first is the engine's in-game bonus state.
    enum SpecialState : int32_t { SpecialIntro = 11, SpecialFlights = 12, SpecialReveal = 13 };
    enum SpecialAwardKind : int32_t { Multiplier = 0, ExtraSpins = 1 };

    // One spark of a flight's trail.
    struct FlightSpark {
        float x = 0.0f, y = 0.0f; // centre
        float alpha = 1.0f;
        int32_t frame = 0; // 0 to 7
        uint32_t frameTime = 0;
        int32_t variant = 0; // 0 to 10
    };
    // A flight from a special symbol to a wild.
    struct WildFlight {
        float x = 0.0f, y = 0.0f; // current centre
        int32_t movesRight = 0, movesDown = 0;
        int32_t fromReel = 0, fromRow = 0;
        int32_t toReel = 0, toRow = 0;
        uint32_t moveTime = 0;
        uint32_t sparkTime = 0;
        int32_t sparkInterval = 0;
        std::vector<FlightSpark> sparks;
    };

    // One paying symbol (or the extra spins) of a ScatterSpin spin, shown in turn by the win cycle.
    struct ScatterSpinMessage {
        std::vector<int32_t> symbols; // ids whose cells get a box
        int32_t amount = 0;
        std::string text;
    };

    VezudoVavavSlotGameClass(BDKClient* client, int unused);
    ~VezudoVavavSlotGameClass() override;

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
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void DrawLineWin() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawFreeSpinsWin() override;
    void EndSpin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReels() override;
    void DrawSpinningReels() override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3, 0x1}; }
    void SetFeatureStartDelay() override;
    void DrawSymbolOverlays() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // A ScatterSpin spin: sticky wilds, the counts, one message per paying symbol, then the extra spins.
    void EvaluateScatterSpin();
    // The message of shownLine with boxes round its symbols' cells.
    void DrawScatterSpinMessage();
    bool InScatterSpinRound() const { return freeSpinsRunning && freeSpinKind == ScatterSpin; }
    // The wild's animation over every sticky-wild cell, where the reels are still moving.
    void DrawStickyWilds();
    // Every cell of the special back to its resting state.
    void ResetSpecialCells();
    // True after the last spin of a round once its wins have been on show 2000 ms: the plate and the
    // symbols fade out.
    bool RoundFadingOut() const;
    // The free-spin special's steps.
    void BuildWildFlights();
    void UpdateWildFlights();
    void DrawSpecialReels();
    void DrawWildFlightTrails();
    // Adds up the awards, evaluates the spin again with them and ends it.
    void ResolveSpecial();
    static int32_t CellSlot(int32_t reel, int32_t row) { return reel * 5 + row; }
    void UnloadFeatureGraphics();
    // The machine's own steps of the load plan (VezudoVavavPresentation.cpp keeps the table).
    void MakeFeaturePicturesStep(int32_t);
    void LoadSparkFramesStep(int32_t progress);
    void LoadWildBloomFramesStep(int32_t);
    void LoadTransitionFramesStep(int32_t);

  protected:
    // The win cycle of a ScatterSpin spin steps through its messages.
    void AdvanceShownLine() override;

  public:
    std::vector<ScatterSpinMessage> scatterSpinMessages;
    FrameAnimation symbolAnimations[VezudoVavav::SymbolCount];
    uint8_t logoPlaying = 1;
    uint32_t logoRestTime = 0;
    int32_t logoInterval = 20000;
    Owned<ZandorSurface> freeSpinReelPlate;
    Owned<ZandorSurface> sparkFrames[VezudoVavav::SparkVariants][VezudoVavav::SparkFrames];
    Owned<ZandorSurface> wildBloomFrames[VezudoVavav::BloomFrames];
    std::vector<WildFlight> wildFlights;
    int32_t flightsArrived = 0;

    // The special's state of each window cell, reel x 5 + row (rows 0 to 2 used).
    static constexpr int32_t CellSlots = 25;
    uint8_t cellFlipStarted[CellSlots] = {};
    int32_t cellFlipFrame[CellSlots] = {};
    uint32_t cellTime[CellSlots] = {};
    uint8_t cellRevealed[CellSlots] = {};
    float cellRevealFade[CellSlots] = {};
    int32_t cellAwardKind[CellSlots] = {};
    int32_t cellAwardValue[CellSlots] = {};

    int32_t spinMultiplier = 1;
    int32_t freeSpinKind = FreeSpins;
    Owned<FontClass> awardFont;
    Owned<ZandorSurface> freeSpinsTag;
    Owned<ZandorSurface> transitionFrames[VezudoVavav::TransitionFrames];
    int32_t transitionFrame = 0;
    uint32_t transitionFrameTime = 0;
    uint8_t stickyWild[5][5] = {};

    // Sounds of the machine's own.
    Owned<ZandorSample> freeSpinAnticipationSamples[ReelCount];
    Owned<ZandorSample> scatterAnticipationSamples[3];
    Owned<ZandorSample> transitionSample;
    Owned<ZandorSample> wildLoopSample;
    Owned<ZandorSample> specialSample;
    Owned<ZandorSample> specialTriggerSample;
    Owned<ZandorSample> wildTriggerSample;
    Owned<ZandorSample> addSpinsSample;
    Owned<ZandorSample> addMultiplierSamples[5];
    Owned<LoopingMusicClass> freeSpinMusic;
};
