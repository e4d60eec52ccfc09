#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/EasterMunny/EasterMunnyTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

namespace EasterMunny {

// One egg on offer, the egg picked, or one egg in the basket; -1 fields mark none.
struct EggChoice {
    int32_t pattern = -1; // 0 Solid, 1 Striped, 2 Spotted, 3 Pattern, 4 Elaborate
    int32_t colour = -1;  // 0 to 3
    int32_t kind = -1;    // EggKind
    int32_t value = 0;    // credits
};

enum EggKind : int32_t { BadEgg = 0, GoodEgg = 1, CollectEgg = 2 };

enum BunnyHead : int32_t {
    HeadBadEgg,
    HeadEndGame,
    HeadEndGameBlink,
    HeadNormal,
    HeadBlink,
    HeadGrabEgg,
    HeadLookUp,
    HeadPaint1,
    HeadPaint2,
    HeadShowBadEggToss,
    HeadTossBadEgg,
    HeadShowGoodEgg,
    HeadTossGoodEgg,
};

enum BunnyArm : int32_t {
    ArmNormal,
    ArmEgg1,
    ArmEgg2,
    ArmEgg3,
    ArmShowEgg1,
    ArmShowEgg2,
    ArmTossBadEgg,
    ArmTossGoodEgg,
    ArmWave,
};

// One of the butterflies that cross the bonus screen.
struct Butterfly {
    float x = 0.0f;
    float y = 0.0f;
    float amplitude = 0.0f; // pixels
    int32_t period = 50;    // ms per radian of the bob
    // The bob as last taken, as the angle and amplitude of then: its sine is worked out only where the
    // butterfly can be seen (Bob).
    double bobAngle = 0.0;
    float bobScale = 0.0f;
    int32_t speed = 3; // pixels per 100 ms
    uint32_t moveClock = 0;
    // Whole milliseconds: a float start time loses milliseconds once the clock passes 2^24 ms.
    uint32_t bobStart = 0;
    int32_t kind = 0;      // 0 orange, 1 pink
    int32_t direction = 0; // 0 left, 1 right
    uint32_t wingClock = 0;
    int32_t wingFrame = 0;

    // Places the butterfly afresh with the generator's draws, in their order.
    void Place(int32_t index, uint32_t now);
    // One frame: the wing beat, the wrap at the screen's edges, the move and the bob.
    void Move(uint32_t now);
    // Pixels up or down.
    int32_t Bob() const;
};

} // namespace EasterMunny

// "Dozaru Vizez": fifteen lines, eleven Easter symbols with a mixed pay of Bunny, Chick, Duckling and
// Wild, a Scatter paid anywhere and a Bonus on reels 1, 3 and 5 that starts the egg-painting bonus: each
// round the player picks one of five eggs, the bunny paints and shows it, good eggs go into the basket
// until it holds eleven, a Collect egg ends the bonus.
class EasterMunnySlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 32;

    enum Symbol : int32_t {
        Bunny = 1,
        Chick = 2,
        ChocolateBunny = 3,
        Cross = 4,
        Duckling = 5,
        EasterBasket = 6,
        EasterLilly = 7,
        Eggs = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    enum BonusState : int32_t {
        PickEgg = 10,
        EggsAppear = 11,
        RevealPicks = 12,
        GrabEgg = 13,
        PaintEgg = 14,
        ShowEgg = 15,
        TossEgg = 16,
        BonusEnding = 17,
        BonusEndScreen = 18,
    };

    EasterMunnySlotGameClass(BDKClient* client, int unused);
    ~EasterMunnySlotGameClass() override;

    // Screen operations.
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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The bonus's operations without a slot.
    void InitBonusLayout();
    void LoadBonusFontsStep(int32_t progress);
    void LoadPaintArmStep(int32_t progress);
    void LoadPickEggsStep(int32_t progress);
    void LoadPaintedEggsStep(int32_t progress);
    void LoadButterfliesStep(int32_t progress);
    void FreeBonusGraphics();
    void SetUpEggRound();
    void PlaceButterflies();
    void MoveButterflies();

    // The animation of a symbol, null for EasterBasket, EasterLilly, Eggs and ids outside the table.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- Base game -----
    FrameAnimation symbolAnimations[EasterMunny::AnimationCount];

    // ----- Egg-painting bonus -----
    int32_t bonusWin = 0; // credits
    int32_t roundCount = 0;
    int32_t eggsInBasket = 0;
    EasterMunny::EggChoice pickEggs[EasterMunny::EggCount];
    EasterMunny::EggChoice chosenEgg;
    EasterMunny::EggChoice basketEggs[EasterMunny::BasketSlots];
    int32_t bonusStep = 0;
    uint32_t stepClock = 0, stateClock = 0, armClock = 0;
    uint8_t revealHold = 0;
    int32_t headPose = EasterMunny::HeadNormal;
    int32_t armPose = EasterMunny::ArmNormal;
    int32_t paintArmFrame = 0;
    uint8_t armRaising = 0, painting = 0, eggPainted = 0;
    int32_t paintTime = 1500;
    uint32_t paintClock = 0, paintFadeClock = 0;
    int32_t paintSound = 0;
    float tossX = 0.0f, tossY = 0.0f;
    uint32_t tossClock = 0;
    uint8_t valueShowing = 0, valueRising = 0;
    uint32_t valueClock = 0, valueRiseClock = 0;
    float valueFrom = 120.0f, valueTo = -47.0f, valueY = 0.0f;
    uint8_t waving = 0;
    int32_t waveCount = 0;
    uint32_t waveClock = 0;
    int32_t waveWait = 3000;
    uint8_t lookingUp = 0;
    uint32_t lookUpClock = 0;
    int32_t lookUpWait = 5000;
    uint8_t blinking = 0;
    uint32_t blinkClock = 0;
    int32_t blinkWait = 3000;
    EasterMunny::Butterfly butterflies[EasterMunny::ButterflyCount];

    // Layout, set by the constructor.
    HitRect pickRects[EasterMunny::EggCount];
    Point highlightPoints[EasterMunny::EggCount];
    Point valuePoints[EasterMunny::EggCount];
    Point basketPoints[EasterMunny::BasketSlots];
    Rect meterBoxes[4];

    // Bonus pictures, fonts and sounds.
    Owned<FontClass> brightFont;
    Owned<FontClass> greyFont;
    Owned<ZandorSurface> background, pickBox, eggHighlight, collectPicture, greyedCollectPicture, whiteEgg;
    Owned<ZandorSurface> clickToContinueEggs[3];
    Owned<ZandorSurface> whiteEggBasket, finishedBasketBack, finishedBasket, goodEggTally;
    Owned<ZandorSurface> sorryBox, wellDoneBox, bunnyBody;
    Owned<ZandorSurface> headPictures[EasterMunny::HeadCount];
    Owned<ZandorSurface> armPictures[EasterMunny::ArmCount];
    Owned<ZandorSurface> paintArmPictures[EasterMunny::PaintArmFrames];
    Owned<ZandorSurface> pickEggPictures[EasterMunny::EggCount][EasterMunny::ColourCount];
    // [size][pattern][colour][bad, good]
    Owned<ZandorSurface> paintedEggs[EasterMunny::EggSizes][EasterMunny::EggCount][EasterMunny::ColourCount]
                                    [2];
    Owned<ZandorSurface> butterflyPictures[2][2];
    Owned<ZandorSample> bonusSamples[EasterMunny::BonusSoundCount];

  private:
    void PickEggAt(int32_t x, int32_t y);
    void EndBonus();
    void UpdateIdleAnimation(uint32_t now);
    void RestartIdleAnimation(uint32_t now);
    void UpdateBonusState(uint32_t now);
    void UpdatePainting(uint32_t now);
    void UpdateShowEgg();
    void UpdateToss(uint32_t now);
    void PlayBonusSound(int sound);
    // The painted picture of an egg in one size, null for an egg without one.
    ZandorSurface* PaintedEgg(const EasterMunny::EggChoice& egg, int size) const;
    void DrawPickBox(uint32_t now);
    void DrawEggInHand(uint32_t now);
    void DrawBonusTexts(uint32_t now);
};
