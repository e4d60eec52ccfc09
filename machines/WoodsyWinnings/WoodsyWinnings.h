#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/WoodsyWinnings/WoodsyWinningsTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace WoodsyWinnings {
// A bee that leaves a bonus symbol of the trigger and flies off to the right.
struct TriggerBee {
    uint8_t active = 0;
    float x = -1.0f;
    float y = -1.0f;
    float amplitude = TriggerBeeAmplitude;
    int32_t period = TriggerBeePeriod;
    int32_t bob = -1;
    int32_t speed = TriggerBeeSpeed;
    uint32_t tickTime = 0;
    float startTime = 0.0f;
};
// One card a bee brings from a hive to its slot.
struct HiveReveal {
    int32_t hive = -1;
    int32_t slot = -1;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t moveStartTime = 0;
    uint32_t flapTime = 0;
    int32_t frame = 0;
    int32_t value = 0;
};
// A bee flying across the hive game's screen.
struct FlyingBee {
    float x = 0.0f;
    float y = 0.0f;
    float amplitude = 0.0f;
    int32_t period = 1;
    // The bob as last taken, as the angle and amplitude of then: its sine is worked out only where the
    // bee can be seen (Bob).
    double bobAngle = 0.0;
    float bobScale = 0.0f;
    int32_t speed = 0; // pixels per 100 ms
    uint32_t tickTime = 0;
    float startTime = 0.0f;
    int32_t direction = 0; // 0 to the left, 1 to the right
    uint32_t flapTime = 0;
    int32_t frame = 0;

    // Pixels up or down.
    int32_t Bob() const;
};
// A bee that now and then flies at the bear's nose; while it stings, frame counts the sting steps.
struct StingBee : FlyingBee {
    uint8_t attacking = 0;
    float startX = 0.0f;
    float startY = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
};
struct SlobberDrop {
    uint8_t active = 0;
    float x = 0.0f;
    float y = 0.0f;
    float speed = 200.0f; // pixels per second
    uint32_t tickTime = 0;
};
struct Bush {
    uint8_t shaking = 0;
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t shakeTime = 0;
};
} // namespace WoodsyWinnings

// "Zevadu Roridovu": nine lines, eleven woodland symbols, a Wild that also pays on its own, a Scatter
// paid on the total bet, and a Bonus symbol that on three adjacent reels sends its bees away and starts
// one of two bonus games: the bee-hive bonus (cards of digits and a multiplier) or the sleeping-bear
// bonus (animals sneak past a sleeping bear, the player risking the win on each).
class WoodsyWinningsSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 12;

    enum Symbol : int32_t {
        Fox = 1,
        Owl = 2,
        PawPrint = 3,
        Porcupine = 4,
        Rabbit = 5,
        Salmon = 6,
        Squirrel = 7,
        Wilderness = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };
    enum BonusKind : int32_t { BeeHiveBonus = 0, SleepingBearBonus = 1 };

    WoodsyWinningsSlotGameClass(BDKClient* client, int unused);
    ~WoodsyWinningsSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // The machine's own steps of the load plan.
    void LoadHeadsStep(int32_t progress);
    void LoadArmsStep(int32_t);
    void LoadHiveSwatsStep(int32_t);
    void LoadCardBeesStep(int32_t);
    void LoadQueenBeesStep(int32_t);
    void LoadFlyingBeesStep(int32_t);
    void LoadNumbersStep(int32_t);
    void LoadAnimalsStep(int32_t progress);
    void LoadWakeHeadsStep(int32_t);
    void LoadZsStep(int32_t);
    void InitBonusFontsStep(int32_t);
    void LoadLitLinesAndCursorStep(int32_t);
    void LoadPaylinePicturesStep(int32_t);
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
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // The sleeping bear puts the risked stake at stake while the animals walk past it.
    ShownWinRule ShownWinRuleNow() const override;

    // Pays the running bonus game and ends its spin.
    void FinishBonusGame();

    // ----- Base game -----
    FrameAnimation animations[WoodsyWinnings::AnimationCount];
    Owned<ZandorSurface> bonusNoBeePicture;
    int32_t bonusKind = BeeHiveBonus;
    int32_t bonusWin = 0;
    WoodsyWinnings::TriggerBee triggerBees[ReelCount];
    uint8_t triggerBeesLeaving = 0;

    // ----- Bonus-game sounds -----
    Owned<ZandorSample> snoreSample;
    Owned<ZandorSample> wakeSamples[3];
    Owned<ZandorSample> grassWalkSample;
    Owned<ZandorSample> noiseSamples[3]; // twig, leaves, squish
    Owned<ZandorSample> bonusFinishSample;
    Owned<ZandorSample> ahhSample;
    Owned<ZandorSample> grabSamples[4];
    Owned<ZandorSample> oohSamples[3];
    Owned<ZandorSample> stingSamples[4];
    Owned<ZandorSample> beeFlySample;
    Owned<ZandorSample> hiveSlapSample;
    Owned<ZandorSample> queenBeeSample;
    Owned<ZandorSample> beeScoreSample;

    // ----- Bonus-game fonts -----
    Owned<FontClass> totalsFont;
    Owned<FontClass> signFont;

    // ----- The bee-hive bonus -----
    // Draws the five hidden values, the bear's fields and the bees.
    void SetUpHiveGame();
    void UpdateHiveGame();
    void DrawHiveGame();
    bool HandleHiveClick(int32_t x, int32_t y);
    // The hive whose hit area holds the point, the first in index order; -1 for none.
    int32_t HiveAt(int32_t x, int32_t y) const;
    // The state handling of the hive game, after the bear and the bees have had their frame.
    void UpdateHiveStates(uint32_t now);
    // The bear and the bees: true when the frame's update ends with them (a sting, a swat or a turn).
    bool UpdateBearAndBees(uint32_t now);
    void SetUpBearAndBees(uint32_t now);
    void SetUpBees(uint32_t now);
    void UpdateIdleHead(uint32_t now);
    // The hive shaking and both arms start again.
    void RestartSwat(uint32_t now);
    void DrawHiveCard(int32_t index, bool settled, uint32_t now);

    Owned<ZandorSurface> hiveBackground;
    Owned<ZandorSurface> bearLowerBody;
    Owned<ZandorSurface> beehivePicture;
    Owned<ZandorSurface> beehiveSelectPicture;
    Owned<ZandorSurface> hiveDirections;
    Owned<ZandorSurface> slobberPicture;
    Owned<ZandorSurface> totalBoxPicture;
    Owned<ZandorSurface> treePicture;
    Owned<ZandorSurface> turnsLeftPicture;
    Owned<ZandorSurface> heads[2][WoodsyWinnings::HeadCount];
    Owned<ZandorSurface> eyeBlinks[2];
    Owned<ZandorSurface> arms[2][2][WoodsyWinnings::ArmFrames]; // side, reach, step
    Owned<ZandorSurface> hiveSwats[2][WoodsyWinnings::SwatFrames];
    Owned<ZandorSurface> beeFromHive[WoodsyWinnings::CardFrames];
    Owned<ZandorSurface> cardBee[WoodsyWinnings::CardFrames];
    Owned<ZandorSurface> queenFromHive[WoodsyWinnings::QueenFrames];
    Owned<ZandorSurface> queenBee[WoodsyWinnings::QueenFrames];
    Owned<ZandorSurface> flyingBeePictures[2][2]; // direction, frame
    Owned<ZandorSurface> stingBeePictures[2][4];  // direction, frame
    Owned<ZandorSurface> digitPictures[10];
    Owned<ZandorSurface> multiplierPictures[5];

    WoodsyWinnings::HiveReveal hiveReveals[WoodsyWinnings::RevealCount];
    int32_t pickedHive = -1;
    int32_t turnsLeft = WoodsyWinnings::TurnCount;
    int32_t revealCount = 0;
    int32_t hiveSwatFrame = 0;
    uint32_t hiveSwatTime = 0;
    int32_t bearSide = 0;
    int32_t bearHead = 0;
    int32_t headStep = 0;
    int32_t headDelay = 0;
    uint32_t headTime = 0;
    int32_t leftArmStep = 0;
    int32_t rightArmStep = 0;
    int32_t leftArmReach = 0;
    int32_t rightArmReach = 0;
    uint32_t armTime = 0;
    uint8_t bearTurning = 0;
    uint8_t bearSwatting = 0;
    WoodsyWinnings::FlyingBee flyingBees[WoodsyWinnings::FlyingBeeCount];
    WoodsyWinnings::StingBee stingBees[WoodsyWinnings::StingBeeCount];
    WoodsyWinnings::SlobberDrop slobber;
    uint8_t blinking = 0;
    uint32_t blinkTime = 0;
    int32_t blinkDelay = 0;

    // ----- The sleeping-bear bonus -----
    void SetUpBearGame();
    void UpdateBearGame();
    void DrawBearGame();
    bool HandleBearClick(int32_t x, int32_t y);
    // The animal at currentAnimal starts from the right.
    void StartWalk(uint32_t now);
    // The kind of the walking animal.
    int32_t WalkingKind() const;
    // Half the width of frame 0 of an animal kind.
    int32_t AnimalHalfWidth(int32_t kind) const;
    // Whether an animal woke the bear: a player who took the win before the wake animal walked left
    // the bear asleep and is congratulated, not shown the game-over picture.
    bool BearWasWoken() const { return wakeKind != 0; }
    void Breathe(uint32_t now);
    void StopBushes(uint32_t now);
    void UpdateBushes(uint32_t now);

    Owned<ZandorSurface> bearBackground;
    Owned<ZandorSurface> bearBodies[2];
    Owned<ZandorSurface> bearDirections;
    Owned<ZandorSurface> bushPictures[WoodsyWinnings::BushCount];
    Owned<ZandorSurface> animalPictures[WoodsyWinnings::AnimalCount][WoodsyWinnings::AnimalFrames];
    Owned<ZandorSurface> sleepingHeads[WoodsyWinnings::SleepingHeadFrames];
    Owned<ZandorSurface> wakeHeads[3][WoodsyWinnings::SleepingHeadFrames];
    Owned<ZandorSurface> zPictures[WoodsyWinnings::ZFrames];
    Owned<ZandorSurface> infoBoxPicture;
    Owned<ZandorSurface> buttonPictures[WoodsyWinnings::ButtonCount];
    Owned<ZandorSurface> clickToContinuePicture;
    Owned<ZandorSurface> congratulationsPicture;
    Owned<ZandorSurface> gameOverPicture;

    int32_t bearStake = 0;
    int32_t animalOrder[WoodsyWinnings::AnimalCount] = {};
    int32_t currentAnimal = 0;
    int32_t wakeAnimal = WoodsyWinnings::AnimalCount;
    uint8_t makesNoise[WoodsyWinnings::AnimalCount] = {};
    uint8_t noiseMade[WoodsyWinnings::AnimalCount] = {};
    int32_t twigIndex[WoodsyWinnings::AnimalCount] = {};
    float animalX = 0.0f;
    float animalY = 0.0f;
    int32_t animalFrame = 0;
    uint32_t animalFrameTime = 0;
    uint32_t animalTickTime = 0;
    int32_t walkSpeed = WoodsyWinnings::WalkSpeed;
    int32_t breathing = 0;
    uint32_t breathTime = 0;
    int32_t bearHeadFrame = 0;
    uint32_t bearHeadTime = 0;
    int32_t wakeKind = 0;
    int32_t zFrame = 0;
    uint32_t zTime = 0;
    WoodsyWinnings::Bush bushes[WoodsyWinnings::BushCount];

    // A bonus sound, once at the effects volume.
    void PlayEffect(ZandorSample* sample);

  private:
    void UnloadBonusGraphics();
};
