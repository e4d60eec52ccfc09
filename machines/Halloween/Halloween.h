#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Halloween/HalloweenTables.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorBinkMovie.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Ravazizad": twenty lines, eleven symbols with a Scatter and a Wild. Three scatters outside free
// spins open the pumpkin choice: one pumpkin hides ten free spins (every win doubled, each Group of
// Pumpkins starting All Hallow's Eve), the other the Pumpkin Patch bonus, a pick-a-pumpkin screen.
class HalloweenSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 71;

    enum Symbol : int32_t {
        Bag = 1,
        Blackcat = 2,
        Crow = 3,
        Ghost = 4,
        Graveyard = 5,
        Hand = 6,
        SpookyHouse = 7,
        Witch = 8,
        Scatter = 9,
        GroupOfPumpkins = 10,
        Wild = 11,
    };

    enum Feature : int32_t { NoFeature = 0, PumpkinChoice = 1, AllHallowsEve = 2 };

    // The machine's own spin states, after the engine's.
    enum State : int32_t {
        ChoosePumpkin = 11,
        PumpkinChosen = 12,
        ChoiceShown = 13,
        PickPumpkin = 14,
        PumpkinPicked = 15,
        WitchFlight = 16,
        RevealAll = 17,
        BonusTotal = 18,
        AllHallowsEveState = 19,
    };

    enum PumpkinState : int32_t { Idle = 0, Hovered = 1, Hopping = 2, Revealed = 3, Picked = 4 };

    struct PumpkinRecord {
        int32_t state = Idle;
        int32_t kind = 0; // 1: the witch pumpkin
        int32_t picture = 0;
        int32_t frame = 0;
        int32_t multiplier = 1;
        float scale = 1.0f;
        int32_t x = 0;
        int32_t y = 0;
        HitRect hotSpot;
        uint32_t frameTime = 0;
        uint8_t popping = 0;
        MoveableItem pop;
    };

    HalloweenSlotGameClass(BDKClient* client, int unused);
    ~HalloweenSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void MakeMoviesStep(int32_t progress);
    void JpegReelPlatesStep(int32_t progress);
    void JpegPayTablePagesStep(int32_t progress);
    void SymbolsStep(int32_t progress);
    void SymbolMoviesStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadDustStep(int32_t progress);
    void LoadPumpkinIdlesStep(int32_t progress);
    void LoadPumpkinHoversStep(int32_t progress);
    void LoadPumpkinHopsStep(int32_t progress);
    void LoadBonusMoviesStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Operations without a slot.
    void UnloadBonusGraphics();
    // The cells of a reel showing `symbol`, and the wilds too when asked.
    int32_t CountSymbolOnReel(int32_t reel, int32_t symbol, bool countWilds) const;
    void SetUpPumpkinPatch();
    void SetPumpkinState(int32_t k, int32_t state);
    void UpdatePumpkins();
    void DrawPumpkins();

    // Where a round that closes or opens free spins stands: the alpha of the free-spin art (0 to 255),
    // or -1 outside both fades.
    int32_t FreeSpinFadeAlpha() const;
    // True while the last free spin's round is fading back to the base game.
    bool FreeSpinRoundClosing() const;

    // ----- Rules -----
    int32_t featureKind = NoFeature;
    uint8_t revealedCells[ReelCount * RowCount] = {};
    int32_t cellMultipliers[ReelCount * RowCount] = {};
    int64_t allHallowsEveWin = 0;

    // ----- Pumpkin choice -----
    MoveableItem fade;
    int32_t chosenPumpkin = -1;
    int32_t pumpkinAwards[2] = {0, 1}; // 0 ten free spins, 1 the Pumpkin Patch
    uint32_t stateStartTime = 0;

    // ----- Pumpkin Patch -----
    PumpkinRecord pumpkins[Halloween::PumpkinCount];
    int32_t picksLeft = 0;
    int32_t promptIndex = 0;
    int32_t hoveredPumpkin = -1;
    int32_t pickedPumpkin = -1;
    int64_t bonusWin = 0;
    MoveableItem witch;
    uint8_t witchHalfway = 0;

    // ----- Pictures, movies and fonts -----
    Owned<ZandorSurface> freeSpinReelPlate;
    Owned<ZandorSurface> reelFrame;
    Owned<ZandorSurface> freeSpinReelFrame;
    Owned<ZandorBinkMovie> symbolMovies[Halloween::SymbolCount];
    Owned<ZandorSurface> popupPanel;
    Owned<ZandorSurface> choicePictures[4]; // left, left hovered, right, right hovered
    Owned<ZandorSurface> choosePrompt;
    Owned<ZandorSurface> choiceResults[2];
    Owned<ZandorSurface> morePicksPicture;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> bonusAmountPicture;
    Owned<ZandorSurface> chooseAPumpkinPicture;
    Owned<ZandorSurface> congratsPicture;
    Owned<ZandorSurface> pickAPumpkinPicture;
    Owned<ZandorSurface> pumpkinPicksPicture;
    Owned<ZandorSurface> selectAPumpkinPicture;
    Owned<ZandorSurface> frontPumpkinsPicture;
    Owned<ZandorSurface> pickMarkerPicture;
    Owned<ZandorSurface> greyWitchPicture;
    Owned<ZandorSurface> pumpkinDustFrames[Halloween::DustFrames];
    Owned<ZandorSurface> pumpkinIdleFrames[Halloween::PumpkinCount][Halloween::IdleFrames];
    Owned<ZandorSurface> pumpkinHoverFrames[Halloween::PumpkinCount][Halloween::HoverFrames];
    Owned<ZandorSurface> pumpkinHopFrames[Halloween::PumpkinCount][Halloween::HopFrames];
    Owned<ZandorBinkMovie> skyMovie;
    Owned<ZandorBinkMovie> witchMovie;
    Owned<ZandorBinkMovie> witchDustMovie;
    Owned<FontClass> greyMultiplierFont;
    Owned<FontClass> multiplierFont;
    Owned<FontClass> amountFont;

    // ----- Sounds -----
    Owned<ZandorSample> pumpkinAnticipationSample;
    Owned<LoopingMusicClass> pickMusic;
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<ZandorSample> pickAmbience;
    Owned<ZandorSample> multiplierSamples[5];
    Owned<ZandorSample> pumpkinHoverSamples[5];
    Owned<ZandorSample> witchSamples[3];
    Owned<ZandorSample> pumpkinHopSamples[3];

  private:
    void StartPumpkinChoice();
    void StartAllHallowsEve();
    void UpdateAllHallowsEve();
    bool HandleChoiceClick(int32_t x, int32_t y);
    void EndPumpkinPatch();
    void DrawReelScreen();
    void DrawPumpkinChoice();
    // "n:" on every cell showing the Group of Pumpkins, or only on those already paid.
    void DrawCellMultipliers(int32_t alpha, bool revealedOnly);
    void UpdatePumpkinPatch();
    bool HandlePumpkinPatchClick(int32_t x, int32_t y);
    void DrawPumpkinPatch();
    void DrawMovieOnCells(int32_t symbol, bool onlyMarked);
};
