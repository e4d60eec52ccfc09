#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeveridTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zezur Ozed Ededeverid": twenty lines of fruit. Three bonus symbols on reels 2 to 4 open the fruit
// pick: one of five boxes hides 1 to 5 times the total bet, and in the free spins that follow every
// cell showing the picked fruit pays it, every bonus symbol adding a spin. A popup shows the round's
// total at its end.
class ZezurOzedEdedeveridSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 61;

    // Which in-game bonus runs.
    enum FruitFestFeature : int32_t { FruitPick = 0, AwardPopup = 1 };
    // Spin states of the pick and the popup.
    enum PickState : int32_t {
        PickFruit = 11,
        FruitPicked = 12,
        ValuesShown = 13,
        PickClosing = 14,
        AwardShown = 15,
    };

    ZezurOzedEdedeveridSlotGameClass(BDKClient* client, int unused);
    ~ZezurOzedEdedeveridSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Screen positions of the pick and the popup.
    void SetUpLayout();
    // Load steps 50 to 95 and what they made.
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan (ZezurOzedEdedeveridPresentation.cpp keeps the table).
    void CreateSymbolMoviesStep(int32_t);
    void ClearEngineWinPicturesStep(int32_t);
    void LoadSymbolPicturesStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);
    void InitValueFontsStep(int32_t);
    // The free-spin pay: the picked fruit anywhere, and a spin more for each bonus symbol.
    void EvaluateFreeSpin();
    // The window read again from the strips at every reel's current positions.
    void SetUpFreeSpinWindow();
    // The picked fruit's symbol, 0 when none is picked.
    int32_t PickedFruitSymbol() const;
    // True when a cell showing `symbol` is drawn under the darkener: in free spins, every symbol but the
    // picked fruit and the bonus symbol.
    bool IsDarkened(int32_t symbol) const;
    // True after the last free spin's wins have been on show for 2000 ms: the round's pictures fade out.
    bool RoundClosing() const;
    // 255 down to 0 over the round's closing fade.
    int32_t ClosingAlpha() const;
    // The box under (x, y) on the screen, edges included; -1 for none.
    int32_t FruitBoxAt(int32_t x, int32_t y) const;
    // The fruit logo and the spins counter at the logo's place.
    void DrawFruitLogo(int32_t alpha);
    // Pick and popup screens.
    void DrawFeatureBackdrop(ZandorSurface* plate);
    void DrawPickPanel();
    void DrawAwardPopup();
    // The win movie of a symbol id, null for none.
    ZandorBinkMovie* SymbolMovie(int32_t symbol) const;
    void StepSymbolMovie(int32_t symbol);
    void DrawMovieInCell(ZandorBinkMovie* movie, int32_t reel, int32_t row);

  protected:
    // The darkener rides on every darkened symbol of the moving reels.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;

  public:
    int32_t featureKind = FruitPick;
    int32_t chosenFruit = -1;
    int32_t fruitValues[ZezurOzedEdedeverid::FruitCount] = {};
    int32_t anticipationIndex = 0;
    uint32_t stateStartTime = 0;

    Point pickPanelPos{24, 5};
    Point awardPopupPos{100, 41};
    HitRect fruitBoxes[ZezurOzedEdedeverid::FruitCount] = {};

    // Pictures, fonts and movies.
    Owned<ZandorBinkMovie> symbolMovies[ZezurOzedEdedeverid::SymbolCount - 1];
    Owned<ZandorSurface> freeSpinReelPlate;
    Owned<ZandorSurface> awardPopup;
    Owned<ZandorSurface> pickPanel;
    Owned<ZandorSurface> symbolDarkener;
    Owned<ZandorSurface> fruitHighlight;
    Owned<ZandorSurface> fruitLogos[ZezurOzedEdedeverid::FruitCount];
    Owned<FontClass> valueFont;
    Owned<FontClass> greyValueFont;

    // Sounds; the three trigger sounds outside free spins are the engine's anticipation samples.
    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> mouseOverSamples[5];
    Owned<ZandorSample> creditsSamples[5];
    Owned<ZandorSample> retriggerSamples[5];
};
