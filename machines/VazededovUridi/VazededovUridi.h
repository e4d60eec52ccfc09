#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VazededovUridi/VazededovUridiTables.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace VazededovUridi {
// What one stocking or gift of the pick board hides.
struct PickPosition {
    int32_t item = 0;           // gift picture 0 to 13 (5 the cinders)
    int32_t prize = 0;          // credits a prize adds
    int32_t multiplierStep = 0; // 0 for a prize, else added to the multiplier
    int32_t prizeSound = 0;     // 0 to 4
    uint8_t opened = 0;
};

struct CandleFlame {
    int32_t frame = 0;
    uint32_t frameTime = 0;
};
} // namespace VazededovUridi

// "Vazededov Uridi": nine lines, twelve symbols, a wild that doubles every line it helps, a candle
// scatter paid on the total bet, and a stocking that starts the stocking and gift pick when it shows on
// three or more adjacent reels.
class VazededovUridiSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 2;

    enum Symbol : int32_t {
        Bulbs = 1,
        EggNog = 2,
        Gift = 3,
        GoodList = 4,
        NutCrackers = 5,
        Ornament = 6,
        SilverBells = 7,
        Snowman = 8,
        Wreath = 9,
        StockingBonus = 10,
        CandleScatter = 11,
        WildJingleBells = 12,
    };

    VazededovUridiSlotGameClass(BDKClient* client, int unused);
    ~VazededovUridiSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // The win display's marks: light strings instead of the pay boxes, and the line colours.
    RgbColour PaylineWinColour(int32_t line) override;
    void DrawWinBoxesOnLine(int32_t line) override;
    void DrawWinBoxesOnSymbol(int32_t symbol) override;

    // The pick's operations without a slot.
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void AllocateAnimationsStep(int32_t);
    void InitBonusFontStep(int32_t);
    void LoadStockingPicturesStep(int32_t);
    void LoadGiftPicturesStep(int32_t);
    void LoadBonusFramesStep(int32_t);
    void LoadColorMapStep(int32_t);
    void LoadLightStringsStep(int32_t);
    void LoadSymbolPicturesStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    // The position (0 to 9) under a point: the colour map's red byte, or, without a whole map, the
    // first mouse-over picture that holds the point; -1 for none.
    int32_t PositionAt(int32_t x, int32_t y) const;
    // After a revealed prize or a landed multiplier: the next pick, or the award.
    void FinishPick();

    // The light strings' blink: the phase the run's cells show and when it last changed.
    int32_t lightStringPhase = 0;
    uint32_t lightStringTime = 0;

    FrameAnimation symbolAnimations[VazededovUridi::SymbolCount]; // by symbol id - 1
    Owned<ZandorSurface> lightStrings[VazededovUridi::LightStringCount];
    Owned<ZandorSurface> reelsOverlay;

    // The stocking and gift pick.
    VazededovUridi::PickPosition board[VazededovUridi::PositionCount];
    int32_t bonusAward = 0;
    int32_t prizeTotal = 0;
    int32_t prizeMultiplier = 1;
    int32_t pickedPosition = -1;
    int32_t picksLeft = 0;
    int32_t revealStep = 0;
    uint32_t revealStepTime = 0;
    float iconX = 0.0f;
    float iconY = 0.0f;
    float iconStartX = 0.0f;
    float iconStartY = 0.0f;
    uint32_t iconFlightStart = 0;
    VazededovUridi::CandleFlame candles[std::size(VazededovUridi::CandlePositions)];
    int32_t fireFrame = 0;
    uint32_t fireFrameTime = 0;
    uint8_t treeLightsBlinking = 0;
    uint8_t treeLightsLit = 1;
    uint32_t treeLightsTime = 0;
    uint32_t treeLightsInterval = 0; // the wait before blinking, or the time between two blinks
    int32_t blinksToDo = 0;
    int32_t blinksDone = 0;

    Bitmap24PixelInfo colorMap{VazededovUridi::ColorMapWidth, VazededovUridi::ColorMapHeight};
    Owned<FontClass> bonusFont;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> introPanel;
    Owned<ZandorSurface> awardPanel;
    Owned<ZandorSurface> hoverPictures[VazededovUridi::PositionCount]; // by position
    Owned<ZandorSurface> grayPictures[VazededovUridi::PositionCount];
    Owned<ZandorSurface> closedGifts[2]; // gifts 3 and 4 (positions 7 and 8)
    Owned<ZandorSurface> treeLights;
    Owned<ZandorSurface> candleFrames[VazededovUridi::CandleFrames];
    Owned<ZandorSurface> fireFrames[VazededovUridi::FireFrames];
    Owned<ZandorSurface> dustFrames[VazededovUridi::DustFrames];
    Owned<ZandorSurface> giftPictures[VazededovUridi::GiftPictureCount];
    Owned<ZandorSurface> glassIcon;

    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> prizeSelectSample;
    Owned<ZandorSample> prizeSamples[5];
    Owned<ZandorSample> multiplierSample;
    Owned<ZandorSample> addMultiplierSample;

  private:
    void UpdateTreeLights(uint32_t now);
    void UpdateFlames(uint32_t now);
    void UpdateReveal(uint32_t now);
    void UpdateMultiplierFlight(uint32_t now);
    void WaitForTreeLights(uint32_t now);
    void DrawLightString(int32_t reel, int32_t row, int index);
    void DrawRevealedContents(uint32_t now);
};
