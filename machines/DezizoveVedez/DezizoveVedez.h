#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DezizoveVedez/DezizoveVedezTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace DezizoveVedez {
// The tint of one window cell's firework burst: it fades from colour A to colour B.
struct CellFirework {
    uint32_t startTime = 0;
    Tint colourA{};
    Tint colourB{};
};
} // namespace DezizoveVedez

// "Dezizove Vedez": twenty lines, seven month girls, a Scatter that pays on the total bet and lights
// fireworks, a Bonus symbol and a Wild that doubles the lines it helps. Three or more Bonus symbols on a
// played line from reel 1 start the month-girl pick: six cards, each award multiplied by the order in
// which its card was uncovered.
class DezizoveVedezSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 41;

    enum Symbol : int32_t {
        December = 1,
        November = 2,
        April = 3,
        March = 4,
        October = 5,
        February = 6,
        August = 7,
        Scatter = 8,
        Bonus = 9,
        Wild = 10,
    };

    // The pick's states, after the engine's state 10.
    enum BonusState : int32_t {
        Pick = 10,
        Reveal = 11,
        MultiplierFlight = 12,
        AwardEffect = 13,
        AmountFlight = 14,
        Finished = 15,
    };

    DezizoveVedezSlotGameClass(BDKClient* client, int unused);
    ~DezizoveVedezSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void SparkleAndLaunchStep(int32_t progress);
    void BurstStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Win presentation (DezizoveVedezFireworks.cpp) -----
    // Clears the fireworks: no phase running, frames and offsets 0, both step clocks now.
    void ResetFireworks();
    // A fresh pair of tints for one cell, starting now.
    void RandomizeFireworkColours(int32_t reel, int32_t row);
    void RandomizeAllFireworkColours();
    // The launch starts: set when the scatter pays.
    void StartFireworks();
    // The tint of a cell's burst now: A blended towards B over 1675 ms.
    DezizoveVedez::Tint FireworkTint(int32_t cell, uint32_t now) const;
    // The win animation of a symbol id drawn on its cells (the girls, the Bonus and the Wild); null for
    // the others.
    FrameAnimation* CellAnimationOf(int32_t symbol);

    // ----- The month-girl pick (DezizoveVedezGirlPick.cpp) -----
    void InitBonusLayout();
    void LoadNumberFontStep(int32_t progress);
    void LoadGirlsStep(int32_t progress);
    void LoadMultipliersStep(int32_t progress);
    void LoadAwardEffectsStep(int32_t progress);
    void FreeBonusGraphics();
    // Nine candidates by the Bonus run, six different girls and six different candidates, shuffled.
    void DealCards();
    // The first card not yet uncovered whose normal picture holds the point; -1 for none.
    int32_t CardAt(int32_t x, int32_t y) const;
    // Where a card takes clicks: its girl's normal picture.
    HitRect CardHitArea(int32_t card) const;

    // ----- Fields -----
    // Bonus, Wild, December, November, April, March, October, February, August, the wild overlay and
    // the scatter sparkle.
    FrameAnimation symbolAnimations[DezizoveVedez::AnimationCount];

    // The scatter fireworks.
    uint8_t fireworkLaunching = 0;
    uint8_t fireworkRising = 0;
    uint8_t fireworkSparkling = 0;
    uint8_t fireworkBursting = 0;
    int32_t launchFrame = 0;
    uint32_t launchStepTime = 0;
    float riseOffsetX = 0.0f;
    float riseOffsetY = 0.0f;
    int32_t burstFrame = 0;
    uint32_t burstStepTime = 0;
    Owned<ZandorSurface> launchPictures[DezizoveVedez::LaunchFrames];
    Owned<ZandorSurface> burstPictures[DezizoveVedez::BurstFrames];
    DezizoveVedez::CellFirework cellFireworks[ReelCount * RowCount];

    // The month-girl pick.
    int32_t bonusTotal = 0;
    int32_t hoverCard = -1;
    int32_t picksMade = 0;
    int32_t currentCard = -1;
    int32_t cardAward[DezizoveVedez::CardCount] = {}; // credits, already times the bet per line
    int32_t cardGirl[DezizoveVedez::CardCount] = {};
    int32_t pickOrder[DezizoveVedez::CardCount] = {-1, -1, -1, -1, -1, -1};
    uint8_t cardRevealed[DezizoveVedez::CardCount] = {};
    uint32_t promptBlinkTime = 0;
    uint8_t promptGlow = 0;
    float flightX = 0.0f;
    float flightY = 0.0f;
    float flightFromX = 0.0f;
    float flightToX = 0.0f;
    float flightFromY = 0.0f;
    float flightToY = 0.0f;
    int32_t flightDuration = 0;
    uint32_t flightStart = 0;
    int32_t effectFrame = 0;
    uint32_t effectStepTime = 0;
    uint8_t multiplierFading = 0;
    uint8_t numberShown = 0;
    DezizoveVedez::CardPlace girlCardPositions[DezizoveVedez::GirlCount][DezizoveVedez::CardCount] = {};
    Point cardCentres[DezizoveVedez::CardCount] = {};
    Point ladderPositions[DezizoveVedez::CardCount] = {};
    Point multiplierPositions[DezizoveVedez::CardCount] = {};
    Point promptPositions[DezizoveVedez::CardCount] = {};

    Owned<FontClass> numberFont;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> pickPrompt[2];
    Owned<ZandorSurface> girlPictures[DezizoveVedez::GirlCount][2]; // normal, lit
    Owned<ZandorSurface> multiplierPictures[DezizoveVedez::CardCount];
    Owned<ZandorSurface> awardEffectFrames[DezizoveVedez::CardCount][DezizoveVedez::EffectFrames];
    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> creditSamples[3];
    Owned<ZandorSample> multiplierSamples[DezizoveVedez::CardCount];

  private:
    void StepFireworks(uint32_t now);
    void DrawScatterCells();
    void UpdateHover();
    void UpdateFlight(uint32_t now);
    void UpdateAwardEffect(uint32_t now);
    void StartMultiplierFlight(uint32_t now);
    void StartAmountFlight(uint32_t now);
    void FinishPick();
    void PayBonus();
    void DrawCards(int32_t hovered);
    void DrawCurrentCard(uint32_t now);
    void DrawCurrentMultiplier(uint32_t now);
    // The lit or normal picture of a card's girl at its place.
    void DrawCard(int32_t card, bool lit);
    ZandorSurface* GirlPicture(int32_t card, bool lit) const;
};
