/*
 * Declares a five-reel slot machine with two bonus games that play on one shared night-sky scene,
 * along with the load steps, reel presentation and effect state they need. StartBonusGame,
 * UpdateBonusGame, DrawBonusGame and HandleBonusGameClick pass control on by bonusKind to the
 * Plunger or Recipe methods. The Plunger game steps spinState through the State values below. Both
 * games share the scroll counters, the eased flight speed, the burst slots with their sounds, the
 * result fade timed from leverStepTime, the meter bar and PayOutBonus, which ends the bonus.
 * Awards build up in bonusWin, and UnpaidFeatureWinnings reports what is on show but not yet paid.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Fireworks/FireworksTables.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Rovurozoz": nine lines, twelve firework symbols with the wild 12, and two bonus games on a night
// scene of their own: three or more 9s on reels 1 to 3 start the Plunger bonus (three pulls, each
// launching one to four rockets that pay a multiple of the total bet), three or more 10s on reels 3 to 5
// the Recipe bonus (three ingredients poured into a gauge, then one rocket paid by how full it is).
class FireworksSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 33;

    enum Symbol : int32_t {
        BigSeven = 1,
        Bundle = 2,
        BuzzBomb = 3,
        CherryBomb = 4,
        SkyDuke = 5,
        RomanCandle = 6,
        Sparklers = 7,
        Wheel = 8,
        BigStickBonus = 9,
        PartyPop = 10,
        NoStripSymbol = 11,
        BlackDogs = 12,
    };

    // bonusKind holds one of these; every dispatch method tests only for Plunger, so any other
    // value runs the Recipe game.
    enum FireworksBonusKind : int32_t { Plunger = 0, Recipe = 1 };

    // The bonus games' own spin states; 10 means something else in each game.
    enum State : int32_t {
        ChoosePlunger = 10,      // Plunger
        RecipeInstructions = 10, // Recipe
        PlungerInstructions = 11,
        PlungerPulled = 12,
        Pan = 13,
        Countdown = 14,
        Flight = 15,
        Bursting = 16,
        ResultFade = 17,
        ChooseContainer = 18,
        KeepOrTrade = 19,
        WorthShown = 20,
        Pouring = 21,
        PlungerBlinking = 22,
        // Set just before PayOutBonus runs; UnpaidFeatureWinnings still counts rockets that are
        // active in this state.
        Payout = 23,
    };

    // One scrolling layer's offset in pixels, recomputed as the milliseconds since startTime times
    // rate over 1000, so a rate of 180 moves 90 pixels in 500 ms; during flight AdvanceFlight uses
    // the shared flightSpeed in place of rate.
    struct ScrollCounter {
        float value = 0.0f;
        float rate = 0.0f;
        uint32_t startTime = 0;
    };

    // One explosion, drawn from startTime plus delay milliseconds; x and y are its top-left
    // corner, and soundPlayed makes its pop or boom play only on the first frame drawn.
    struct FireworkBurst {
        uint8_t active = 0;
        int32_t x = 0;
        int32_t y = 0;
        int32_t size = 0;  // 0 small, 1 medium, 2 large
        int32_t style = 0; // 0 overhead, 1 side
        uint32_t startTime = 0;
        // Both colours come from BurstPalette indexes 0 to 7, and DrawTinted blends from one to
        // the other over the burst's life.
        uint32_t colour1 = 0;
        uint32_t colour2 = 0;
        int32_t delay = 0;
        uint8_t soundPlayed = 0;
    };

    // One rocket of a launch: active marks it as launched and is cleared once its award is paid;
    // flying is set at launch, and burst is set once its centre reaches burstHeight, after which y
    // no longer changes.
    struct PlungerRocket {
        uint8_t active = 0;
        // 200 or 300, redrawn by SetUpRockets for each round.
        int32_t burstHeight = 200;
        // Index into RocketFiles, different for each rocket within a round.
        int32_t pictureIndex = 0;
        float x = 0.0f;
        float y = 0.0f;
        // Pixels per second of the rocket's own climb, apart from the scene's flightSpeed.
        float speed = 600.0f;
        uint32_t startTime = 0;
        uint8_t flying = 0;
        uint8_t burst = 0;
    };

    struct CellEffect {
        uint32_t startTime = 0;
        uint32_t colour1 = 0;
        uint32_t colour2 = 0;
    };

    FireworksSlotGameClass(BDKClient* client, int unused);
    ~FireworksSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void BasePicturesStep(int32_t progress);
    void SymbolsStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void OverheadExplosionsStep(int32_t progress);
    void SmallSideExplosionsStep(int32_t progress);
    void SideExplosionsStep(int32_t progress);
    void BundleRocketStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    // bonusWin plus any awards on show but not yet added to it; 0 outside a bonus.
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Operations without a slot -----
    void InitBonusLayout();
    void LoadSkyStep(int32_t progress);
    void LoadPlungersStep(int32_t progress);
    void LoadBlastOffStep(int32_t progress);
    void LoadRecipeStep(int32_t progress);
    void LoadGaugeLevelsStep(int32_t progress);
    void LoadContainersStep(int32_t progress);
    void LoadNotesStep(int32_t progress);
    void UnloadBonusGraphics();
    void ChooseCellEffectColours(int32_t reel, int32_t row);
    void ResetWinEffects();

    // The bonus stage both games share.
    void ResetScrollCounters();
    // Restarts all three layers and the star offset at zero from now; the speed then changes
    // linearly from speed to easedSpeed over durationMs, and a zero or negative duration counts as
    // 1 ms.
    void StartFlight(float speed, float easedSpeed, int32_t durationMs);
    // With withHill false the hill layer keeps its offset while the others scroll.
    void AdvanceFlight(bool withHill);
    // Tiles the star picture every 600 pixels as its offset grows, then draws the sky until its
    // top passes y 600.
    void DrawSkyLayers();
    // Ignores indexes outside the rockets; otherwise deactivates the rocket's bursts and gives
    // each a new size and colours.
    void ResetRocketBursts(int32_t rocket);
    void ResetRecipeBursts();
    // Places the rocket's burstCounts bursts around the centre of its picture, plays a whistle and
    // leaves the sizzle pending for the next burst sound.
    void ExplodeRocket(int32_t rocket);
    // Places count bursts, clamped to the recipe slots, around the recipe rocket.
    void ExplodeRecipeRocket(int32_t count);
    void DrawBursts(std::span<FireworkBurst> bursts);
    // 0 to 255 from the result state's start.
    int32_t ResultAlpha() const;
    // Credit meter, bet per line, total bet and bonusWin, from left to right along the bottom bar.
    void DrawMeterBar();
    // Credits bonusWin, records statistics, stops the music and ends both the bonus and the spin.
    void PayOutBonus();

    // The Plunger bonus.
    void StartPlungerBonus();
    // Per-pick reset: new rockets, pictures, bursts, scene offsets and a new deal of plungers and
    // awards.
    void ResetPlungerRound();
    // Must run before LoadRocketPictures, which loads each rocket's file by its pictureIndex.
    void SetUpRockets();
    void LoadRocketPictures();
    // Deals each rocket slot an award index and a burst count and each plunger a kind, then prices
    // the awards as one of three tables times totalBet.
    void DealPlungers();
    // Activates plungerKinds[chosenPlunger] + 1 rockets at random; needs every rocket inactive on
    // entry.
    void ChooseLaunchedRockets();
    void UpdatePlungerBonus();
    bool HandlePlungerClick(int32_t x, int32_t y);
    void DrawPlungerBonus();
    // The awards of the rockets still active once the result is on show, each paid once.
    void PayLaunchedRockets();

    // The Recipe bonus.
    void StartRecipeBonus();
    void ChooseRecipeAwards();
    void FillContainers();
    int32_t CountRecipeBursts();
    // The container under a point: the colour map, or without a whole map the unopened containers'
    // highlight pictures; -1 none.
    int32_t ContainerAt(int32_t x, int32_t y) const;
    // The ingredient of the pick in progress.
    int32_t PickIngredient() const;
    int32_t RecipeAward() const;
    void UpdateRecipeBonus();
    bool HandleRecipeClick(int32_t x, int32_t y);
    void DrawRecipeBonus();

    // ----- Rules -----
    int32_t bonusKind = Plunger;
    // Running bonus total, zeroed by StartBonusGame, raised as each launch is paid, and credited
    // by PayOutBonus.
    int32_t bonusWin = 0;

    // ----- Bonus stage -----
    Owned<ZandorSample> bonusMusic;
    Owned<FontClass> bonusNumberFont;
    Owned<FontClass> recipeNumberFont;
    Owned<ZandorSurface> skyPicture;
    Owned<ZandorSurface> starsPicture;
    Owned<ZandorSurface> statsBarPicture;
    Owned<ZandorSurface> blastOffFrames[Fireworks::BlastOffFrames];
    // Current blast-off picture; it advances a step at a time during countdown and flight and is
    // no longer drawn once it reaches BlastOffFrames.
    int32_t blastOffFrame = 0;
    uint32_t blastOffFrameTime = 0;
    ScrollCounter foregroundScroll, hillScroll, skyScroll;
    // Star offset, timed from flightStart rather than from a counter of its own.
    float starsScroll = 0.0f;
    // flightSpeed eases from flightSpeedStart to flightSpeedEnd over flightDuration ms from
    // flightStart; flightDuration starts at 1, so the division in AdvanceFlight never meets zero.
    float flightSpeed = 0.0f;
    uint32_t flightStart = 0;
    float flightSpeedStart = 0.0f;
    float flightSpeedEnd = 0.0f;
    int32_t flightDuration = 1;
    Owned<ZandorSurface> overheadExplosionFrames[Fireworks::BurstSizes][Fireworks::OverheadFrames];
    Owned<ZandorSurface> sideExplosionFrames[Fireworks::BurstSizes][Fireworks::SideFrames];
    // Three voices for each kind of burst sound, so up to three pops and three booms can overlap.
    Owned<ZandorSample> boomVoices[3];
    Owned<ZandorSample> popVoices[3];
    Owned<ZandorSample> whistleSample;
    Owned<ZandorSample> sizzleSample;
    // Set by each explosion; the first burst sound that finds the whistle stopped plays the sizzle
    // and clears it.
    uint8_t whistlePending = 0;

    // ----- Plunger bonus -----
    Owned<ZandorSurface> rearHillPicture;
    Owned<ZandorSurface> foregroundPicture;
    Owned<ZandorSurface> plungerPictures[Fireworks::PlungerCount][2]; // mouse-over, pulled
    Owned<ZandorSurface> awardPlungerPicture;
    Owned<ZandorSurface> instructionsPicture;
    Owned<ZandorSurface> numberPictures[Fireworks::PlungerCount][2]; // coloured, grey
    HitRect plungerRects[Fireworks::PlungerCount];
    // -1 until a plunger is pulled, and again after each round reset.
    int32_t chosenPlunger = -1;
    // Awards of the current launch, summed when the bursts end and shown on the result card.
    int32_t launchTotal = 0;
    // Where each rocket's picture sits before launch and where it starts its flight.
    Point launchPoints[Fireworks::PlungerCount];
    int32_t blastOffX[Fireworks::PlungerCount] = {};
    PlungerRocket rockets[Fireworks::PlungerCount];
    Owned<ZandorSurface> rocketPictures[Fireworks::PlungerCount];
    // Burst slots for each rocket; only the first burstCounts entries are placed.
    FireworkBurst rocketBursts[Fireworks::PlungerCount][Fireworks::RocketBurstSlots];
    // The dealt award index plus one, so from 1 to AwardEntries bursts.
    int32_t burstCounts[Fireworks::PlungerCount] = {};
    // For each rocket slot, an index into plungerAwards; shuffled together with plungerKinds.
    int32_t awardIndexes[Fireworks::PlungerCount] = {};
    // This round's award values, each a table entry times totalBet.
    int32_t plungerAwards[Fireworks::AwardEntries] = {};
    // For each plunger, its kind: kind k launches k + 1 rockets.
    int32_t plungerKinds[Fireworks::PlungerCount] = {0, 1, 2, 3};
    // Three at the start and one fewer per pull; the bonus pays out when a result is dismissed
    // with none left.
    int32_t picksLeft = 0;
    Owned<ZandorSample> plungerSample;
    Owned<ZandorSample> fuseSamples[3];
    Owned<ZandorSample> launchSamples[5];

    // ----- Recipe bonus -----
    Owned<ZandorSurface> recipeForegroundPicture;
    Owned<ZandorSurface> recipeInstructionsPicture;
    Owned<ZandorSurface> recipeCardPicture;
    Owned<ZandorSurface> awardsCardPicture;
    Owned<ZandorSurface> gaugePicture;
    Owned<ZandorSurface> gaugeLevelPictures[3][Fireworks::GaugeLevels];
    Owned<ZandorSurface> containerPictures[Fireworks::ContainerCount][2]; // highlight, opened
    Owned<ZandorSurface> chooseNotePicture;
    Owned<ZandorSurface> ingredientNotes[3];
    Owned<ZandorSurface> plungerOnPicture;
    Owned<ZandorSurface> plungerOverPicture;
    Owned<ZandorSurface> plungerPressedPicture;
    Owned<ZandorSurface> keepOverPicture;
    Owned<ZandorSurface> tradeOverPicture;
    Owned<ZandorSurface> tradeCardPicture;
    Owned<ZandorSurface> worthCardPicture;
    uint8_t traded = 0;
    int32_t gauges[3] = {};
    Point gaugePoints[3];
    Point containerPoints[Fireworks::ContainerCount];
    uint8_t opened[Fireworks::ContainerCount] = {};
    int32_t containerIngredient[Fireworks::ContainerCount] = {};
    int32_t containerUnits[Fireworks::ContainerCount] = {};
    int32_t selectedContainer = -1;
    int32_t unitsLeft = 0;
    uint32_t pourTime = 0;
    uint8_t recipeRocketActive = 0;
    uint8_t recipeRocketFlying = 0;
    uint8_t recipeRocketBurst = 0;
    int32_t recipeBurstHeight = 300;
    Owned<ZandorSurface> recipeRocketPicture;
    float recipeRocketX = 0.0f;
    float recipeRocketY = 0.0f;
    float recipeRocketSpeed = 600.0f;
    uint32_t recipeRocketStart = 0;
    // Burst slots for the single recipe rocket, placed by ExplodeRecipeRocket.
    FireworkBurst recipeBursts[Fireworks::RecipeBurstSlots];
    int32_t recipeTargets[3] = {100, 100, 100};
    int32_t recipeAwards[Fireworks::RecipeAwardEntries] = {};
    uint32_t burstPhaseLength = 0;
    Bitmap24PixelInfo containerMap{800, 600};
    uint8_t plungerBlink = 0;
    uint32_t blinkTime = 0;
    Owned<ZandorSample> pourSamples[3];

    // ----- Presentation -----
    Owned<ZandorSample> winSymbolSamples[8];
    Owned<ZandorSample> fireworksAnticipationSamples[6];
    FrameAnimation symbolAnimations[Fireworks::AnimationCount];
    uint8_t sevenRising = 0;
    float sevenRiseOffset = 0.0f;
    float sevenRiseSpeed = 400.0f;
    uint32_t sevenRiseStart = 0;
    uint8_t skyDukeBursting = 0;
    uint32_t skyDukeBurstTime = 0;
    int32_t skyDukeBurstFrame = 0;
    Owned<ZandorSurface> candleBallsPicture;
    uint8_t candleBallsRising = 0;
    float candleBallsY = 38.0f;
    float candleBallsSpeed = 500.0f;
    uint32_t candleBallsStart = 0;
    Owned<ZandorSurface> bundleRocketFrames[Fireworks::BundleRocketFrames];
    int32_t bundleBurstFrame = 0;
    uint32_t bundleBurstTime = 0;
    uint8_t bundleBursting = 0;
    CellEffect cellEffects[ReelCount * RowCount];

  private:
    FrameAnimation& AnimationOf(int32_t symbol);
    // The symbol's marked cells get new effect colours.
    void ChooseEffectColoursOf(int32_t symbol);
    // A picture filled with the colour between an effect's two colours at `progress` of 256, then drawn.
    static void DrawTinted(ZandorSurface* picture, int32_t x, int32_t y, uint32_t colour1, uint32_t colour2,
                           int32_t progress);
    void DrawCellTinted(ZandorSurface* picture, int32_t cell, int32_t x, int32_t y);
    // Plays a pop in 80 of 100 draws and a boom otherwise, on a free voice, then the pending
    // sizzle if the whistle has stopped.
    void PlayBurstSound();
};
