#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VazodAvedo/VazodAvedoTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace VazodAvedo {
// One hit of a drum pattern.
struct DrumHit {
    uint8_t played = 0; // sounded in the current pass of the loop
    int32_t timeMs = 0; // within the 4000 ms loop
};
} // namespace VazodAvedo

// "Vazod Avedo": twenty-five lines, a tiki-drum theme, a Wild whose wins are multiplied by 1, 2 or 3
// (drawn before every spin), a Scatter paid anywhere and a Bonus symbol that, three or more from the
// left on a played line, starts the tiki pick bonus: five rounds of four boxes while a drum band plays,
// then, in half the games, a tiki whose eyes give credits or a bonus on the next spin.
class VazodAvedoSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 52;

    enum Symbol : int32_t {
        Ace = 1,
        BassDrumSymbol = 2,
        Bongos = 3,
        Flower = 4,
        HighDrum = 5,
        King = 6,
        Logo = 7,
        Queen = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The tiki bonus's states.
    enum BonusState : int32_t {
        PickBox = 10,
        BoxPicked = 11,
        ValueShown = 12,
        ValueFades = 13,
        Pause = 14,
        TikiArrives = 15,
        PickEye = 16,
        EyeShatters = 17,
        Result = 18,
    };

    VazodAvedoSlotGameClass(BDKClient* client, int unused);
    ~VazodAvedoSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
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
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The tiki bonus's operations without a slot.
    void BuildBonusPrizes();
    // The first box of the round whose rectangle holds the point, -1 for none.
    int32_t BoxAt(int32_t x, int32_t y) const;
    // The eye whose rectangle holds the point: 0 green, 1 red, -1 none.
    static int32_t EyeAt(int32_t x, int32_t y);
    void EndTikiBonus();
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void AllocateAnimationsStep(int32_t);
    void InitBonusFontsStep(int32_t);
    void MakeBonusPicturesStep(int32_t);
    void OpenBonusMoviesStep(int32_t);
    void LoadSelectionBoxesStep(int32_t);
    void LoadDrumFramesStep(int32_t);
    void LoadTenorDrumFramesStep(int32_t);
    void LoadMaracasFramesStep(int32_t);
    void LoadStickFramesStep(int32_t);
    void LoadShatterFramesStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void LoadWildVariantsStep(int32_t);

    // The drum band.
    void BuildDrumPatterns();
    void UpdateDrumLoop();
    int32_t NextDueHit(int32_t instrument) const;
    void ResetDrumHits();
    int32_t FreeDrumSample(int32_t instrument) const;
    void UpdateDrumAnimations();
    void DrawDrums();
    void SilenceDrumBand();

    // Base game.
    FrameAnimation symbolAnimations[VazodAvedo::SymbolCount];
    FrameAnimation wildX2Animation;
    FrameAnimation wildX3Animation;
    int32_t wildMultiplier = 1;

    // The tiki bonus: pictures, fonts, movies and sounds.
    Owned<FontClass> bonusTotalFont;
    Owned<FontClass> bonusBigFont;
    Owned<FontClass> bonusBigFontGrey;
    Owned<FontClass> bonusEndFont;
    Owned<ZandorBinkMovie> bonusMovies[3]; // the round background loop, the tiki's arrival, the tiki loop
    Owned<ZandorSurface> selectionBoxPicture;
    Owned<ZandorSurface> selectionBoxPickedPictures[VazodAvedo::BoxesPerRound];
    Owned<ZandorSurface> selectionBoxHoverPictures[VazodAvedo::BoxesPerRound];
    Owned<ZandorSurface> congratsFramePicture;
    Owned<ZandorSurface> creditsPicture;
    Owned<ZandorSurface> creditsPlusBonusPicture;
    Owned<ZandorSurface> eyeCreditsPicture;
    Owned<ZandorSurface> eyeGreenPicture;
    Owned<ZandorSurface> eyeGreenHoverPicture;
    Owned<ZandorSurface> eyeRedPicture;
    Owned<ZandorSurface> eyeRedHoverPicture;
    Owned<ZandorSurface> guaranteedBonusPicture;
    Owned<ZandorSurface> selectEyePicture;
    Owned<ZandorSurface> selectOnePicture;
    Owned<ZandorSurface> eyeGreenShatterFrames[VazodAvedo::ShatterFrames];
    Owned<ZandorSurface> eyeRedShatterFrames[VazodAvedo::ShatterFrames];
    Owned<LoopingMusicClass> ambienceLoop;
    Owned<ZandorSample> eyeShatterSample;
    Owned<ZandorSample> tikiAppearSample;
    Owned<ZandorSample> hoverSamples[VazodAvedo::BoxesPerRound];
    Owned<ZandorSample> pickSamples[VazodAvedo::Rounds];
    Owned<ZandorSample> tikiVoiceSample;

    // The tiki bonus's state.
    int32_t bonusAward = 0;
    uint8_t eyeStageReached = 0;
    int32_t round = 0;
    int32_t hoveredBox = -1;
    // The box the click picked: the award and the drawing of the picked round go by it, never by the
    // hover, which may be stale or -1 when the click came before an update saw the mouse there.
    int32_t pickedBox = -1;
    uint32_t roundStartTime = 0;
    uint32_t pickTime = 0;
    uint32_t phaseTime = 0;
    int32_t chosenEye = 0;
    int32_t hoveredEye = -1;
    int32_t shatterFrame = 0;
    uint32_t shatterTime = 0;
    int32_t eyeCredits = 0;
    uint8_t guaranteedBonus = 0;
    int32_t endDelayMs = 3000;
    uint8_t boxesReady = 0;
    int32_t boxPattern[VazodAvedo::Rounds][VazodAvedo::BoxesPerRound] = {};
    int32_t boxKind[VazodAvedo::Rounds][VazodAvedo::BoxesPerRound] = {}; // 0 credits, 1 multiplier
    int32_t boxValue[VazodAvedo::Rounds][VazodAvedo::BoxesPerRound] = {};

    // The drum band.
    Owned<ZandorSample> drumSamples[VazodAvedo::Instruments][VazodAvedo::SamplesPerInstrument];
    Owned<ZandorSurface> bassDrumFrames[9];
    Owned<ZandorSurface> tenorDrumFrames[8];
    Owned<ZandorSurface> bongosFrames[4];
    Owned<ZandorSurface> maracasFrames[8];
    Owned<ZandorSurface> woodBlockPicture;
    Owned<ZandorSurface> stickFrames[2];
    uint8_t drumAnimating[VazodAvedo::Instruments] = {};
    int32_t drumFrame[VazodAvedo::Instruments] = {};
    uint32_t drumFrameTime[VazodAvedo::Instruments] = {};
    uint8_t stickActive = 0;
    int32_t stickFrame = 0;
    uint32_t stickFrameTime = 0;
    int32_t topDrum = -1;
    int32_t drumPattern[VazodAvedo::Instruments] = {-1, -1, -1, -1, -1, -1};
    int32_t loopPositionMs = 0;
    std::vector<VazodAvedo::DrumHit> drumPatterns[VazodAvedo::PatternSets][VazodAvedo::Instruments];

  private:
    void UpdatePickBox(uint32_t now);
    void UpdateAfterPick(uint32_t now);
    void UpdateTiki(uint32_t now);
    void DrawRoundBoard(uint32_t now);
    void DrawEyes(uint32_t now);
    void DrawResult(uint32_t now);
};
