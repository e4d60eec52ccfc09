#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VurazuriVidova/VurazuriVidovaTables.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace VurazuriVidova {
// A picture at a point, when it is there.
inline void DrawAt(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}
} // namespace VurazuriVidova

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

    // The note-memory bonus runs on states 11 to 18, the scatter pick on 19 to 23.
    enum FeatureState : int32_t {
        NoteInstructions = 11,
        NotesPlaying = 12,
        PlayerTurn = 13,
        Striking = 14,
        NoteMiss = 15,
        SpinsAwarded = 16,
        AllSequencesRepeated = 17,
        SequenceRepeated = 18,
        PickWaiting = 19,
        PickRevealing = 20,
        PickCountingUp = 21,
        PickExploding = 22,
        PickPaying = 23,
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
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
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
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    void DrawSymbolOverlays() override;
    void DrawInGameBonusWin() override;
    void OnFreeSpinsEnded() override;

    // The alpha of the free-spin art while it fades in before the round or out after it; -1 otherwise.
    int32_t FreeSpinArtAlpha() const;
    // The movie of a symbol's win into every cell showing it (only the winning ones when asked).
    void DrawMovieOnCells(int32_t symbol);

    // ----- The note-memory bonus (VurazuriVidovaNoteGame.cpp) -----
    // A new sequence of sequenceLength notes, and one note more.
    void NewNoteSequence();
    void AddNote();
    // Load steps 50 to 95: the bonus game's and the scatter pick's pictures, movies and fonts.
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void CreateSymbolMoviesStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);
    void LoadLitBarsStep(int32_t);
    void OpenMalletMovieStep(int32_t);
    void InitValueFontsStep(int32_t);
    void OpenScatterMoviesStep(int32_t);
    void UpdateNoteGame();
    bool HandleNoteGameClick(int32_t x, int32_t y);
    void DrawNoteGame();
    // The note sample made anew on a note's file and played; the note then sounds for 750 ms.
    void StartNote(int32_t note);
    // The bar whose x range holds x, the first one; -1 for none.
    static int32_t BarAt(int32_t x);
    // The row of the award table the game has reached: the sequences repeated, 0 to 7.
    int32_t AwardRow() const;
    void AwardFreeSpins();

    // ----- The scatter pick (VurazuriVidovaScatterPick.cpp) -----
    void UpdateScatterPick();
    bool HandleScatterPickClick(int32_t x, int32_t y);
    void DrawScatterPick();
    // The first scatter cell whose rectangle holds the point, reel by reel, top to bottom; false for none.
    bool ScatterCellAt(int32_t x, int32_t y, int32_t* reel, int32_t* row) const;
    void StartPickCountUp();
    void PayScatterPick();
    // A value centred on the usual place of its cell, gold for the picked one.
    void DrawCellValue(FontClass* font, int32_t reel, int32_t row, int32_t value, int32_t alpha);
    bool IsPickedCell(int32_t reel, int32_t row) const { return reel == hoveredReel && row == hoveredRow; }
    // The picked award as far as the count-up has come, 0 to the award.
    int32_t CountedAward() const;

    Owned<ZandorBinkMovie> symbolMovies[VurazuriVidova::SymbolCount]; // by symbol id - 1; none for 10
    Owned<ZandorSurface> freeSpinReelPlate;
    Owned<ZandorSample> bonusAnticipationSamples[3];
    Owned<ZandorSample> ownSamples[VurazuriVidova::OwnSoundCount];
    int32_t freeSpinMultiplier = 1;

    // The note-memory bonus.
    std::vector<int32_t> noteSequence;
    int32_t sequenceLength = 1;
    int32_t sequencePosition = 0;
    uint8_t noteSounding = 0;
    uint32_t noteStartTime = 0;
    uint32_t noteLength = VurazuriVidova::NoteLengthMs;
    uint32_t stepTime = 0; // the end of the last note played or struck
    int32_t struckBar = 0;
    uint8_t markerBlink = 0;
    uint32_t markerBlinkTime = 0;

    // The scatter pick.
    int32_t cellAwards[ReelCount][RowCount] = {};
    int32_t hoveredReel = -1; // the hovered, then the picked cell; -1 none
    int32_t hoveredRow = -1;
    uint8_t pickBlink = 0;
    uint32_t pickBlinkTime = 0;
    uint8_t scatterValuesShown = 0; // the last pick's values stay on the reels until the next spin
    uint8_t burstRunning = 0;
    MoveableItem countItem; // x: 0 to 1 through the reveal, then through the count-up
    MoveableItem burstItem; // x: 0 to 350 pixels

    // The bonus pictures, movies and fonts.
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> instructionsPicture;
    Owned<ZandorSurface> malletPicture;
    Owned<ZandorSurface> litBarPictures[VurazuriVidova::BarCount];
    Owned<ZandorSurface> bonusCompletePicture;
    Owned<ZandorSurface> freeSpinsStartPicture;
    Owned<ZandorSurface> incorrectPicture;
    Owned<ZandorSurface> correctPicture;
    Owned<ZandorSurface> sequenceDarkener;
    Owned<ZandorSurface> sequenceHighlight;
    Owned<ZandorBinkMovie> malletMovie;
    Owned<ZandorSurface> scatterBackground;
    Owned<ZandorSurface> pickOnePicture;
    Owned<ZandorSurface> scatterHighlight;
    Owned<ZandorBinkMovie> throbbingMovie;
    Owned<ZandorBinkMovie> notesGlowMovie;
    Owned<ZandorBinkMovie> explosionMovie;
    Owned<FontClass> goldFont;
    Owned<FontClass> grayFont;
};
