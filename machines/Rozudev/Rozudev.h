#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Rozudev/RozudevTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

namespace Rozudev {

// One toad of the bonus: its idle animation and its mouth, which croaks and gulps.
struct Toad {
    int32_t blinking = 0;
    uint32_t blinkClock = 0;
    int32_t blinkInterval = 3000;
    int32_t eyesUp = 1;
    uint32_t eyeClock = 0;
    int32_t eyeFrame = 0; // BulgingEyes while the toad is picked
    int32_t mouthFrame = 0;
    int32_t mouthActive = 0;
};

// A firefly blinking in the distance.
struct BackgroundFirefly {
    int32_t x = 0;
    int32_t y = 0;
    int32_t visible = 0;
    uint32_t stepClock = 0;
    uint32_t dueTime = 0;
    int32_t rising = 0;
    int32_t frame = 0; // 0 to 2
};

// A firefly flying across the screen on a wave, now and then glowing.
struct FlyingFirefly {
    float x = 0.0f;
    float baseY = 0.0f;
    float amplitude = 0.0f;
    int32_t period = 50; // ms per radian of the wave
    // The wave as last taken, as the angle and amplitude of then: its sine is worked out only where the
    // firefly can be seen (WaveOffset).
    double waveAngle = 0.0;
    float waveScale = 0.0f;
    int32_t speed = 3; // px per 100 ms
    uint32_t moveClock = 0;
    // Whole milliseconds: a float start time loses milliseconds once the clock passes 2^24 ms.
    uint32_t waveStart = 0;
    int32_t size = 0;      // 0 small, 1 medium, 2 large, 3 front
    int32_t direction = 0; // 0 left, 1 right
    uint32_t wingClock = 0;
    int32_t wingFrame = 0;
    int32_t glowInterval = 3500;
    uint32_t glowClock = 0;
    int32_t glowOn = 0;
    uint32_t glowStepClock = 0;
    int32_t glowRising = 1;
    int32_t glowLevel = 0; // 0 to 150
    int32_t glowAlpha = 0;

    // Placed afresh with the generator's draws, in their order.
    void Place(uint32_t now);
    // One frame: the glow, the wings, the wrap at the screen's edges, the move and the wave.
    void Move(uint32_t now);
    // Pixels up or down.
    int32_t WaveOffset() const;
};

} // namespace Rozudev

// "Rozudev": nine lines on a swamp, a Wild, a Scatter paid anywhere and a Bonus on reels 1, 3 and 5 that
// opens the toad bonus: the player picks a toad for a number of picks, then picks toads whose tongues
// catch fireflies hiding credits, multiplied credits, extra picks or nothing.
class RozudevSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 18;

    enum Symbol : int32_t {
        Catfish = 1,
        Crawdads = 2,
        Egret = 3,
        Gator = 4,
        Shack = 5,
        Snake = 6,
        Turtle = 7,
        Dragonflies = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    enum BonusState : int32_t {
        ChooseToad = 10,
        ChooseChanceToad = 11,
        ShowChances = 12,
        TongueOut = 13,
        BonusFinished = 14,
    };

    RozudevSlotGameClass(BDKClient* client, int unused);
    ~RozudevSlotGameClass() override;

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
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The operations without a slot.
    void InitLayout();
    void LoadBonusFontsStep(int32_t progress);
    void MakeToadPicturesStep(int32_t progress);
    void MakePrizePicturesStep(int32_t progress);
    void LoadFirstScreenPicturesStep(int32_t progress);
    void LoadSecondScreenPicturesStep(int32_t progress);
    void LoadToadsStep(int32_t progress);
    void LoadEyesStep(int32_t progress);
    void LoadBackgroundFirefliesStep(int32_t progress);
    // The bonus's fonts and the pictures its steps made (the plan's pictures among them).
    void UnloadBonusGraphics();
    void DrawBonusWin();
    void UpdateBackgroundFireflies(uint32_t now);
    void UpdateReeds(uint32_t now);
    void UpdateFlyingFireflies(uint32_t now);
    void DrawBackgroundFireflies();
    void DrawFlyingFireflies();
    void DrawReeds();

    // The win animation of a symbol, null for an id outside the table.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- Base game -----
    Owned<ZandorSurface> reelPlateOverlay;
    FrameAnimation winAnimations[Rozudev::AnimationCount];

    // ----- Toad bonus -----
    Owned<ZandorSample> bonusSong;
    int32_t bonusWin = 0; // credits
    Owned<FontClass> smallFont, greyFont, largeFont;
    Owned<ZandorSurface> screenPictures[Rozudev::ScreenPictureCount];
    Owned<ZandorSurface> bodyPictures[Rozudev::ToadCount];
    Owned<ZandorSurface> mouthPictures[Rozudev::ToadCount][Rozudev::ToadFrames];
    Owned<ZandorSurface> tonguePictures[Rozudev::ToadCount][Rozudev::ToadFrames];
    Owned<ZandorSurface> eyePictures[Rozudev::ToadCount][Rozudev::EyePictureCount];
    Owned<ZandorSurface> mainMouthPicture;
    Owned<ZandorSurface> prizePictures[Rozudev::PrizePictureCount];
    int32_t prizeKind = -1;
    int32_t prizeCredits = 0;
    int32_t picksLeft = -1;
    int32_t chanceNumbers[Rozudev::ToadCount] = {};
    int32_t selectedToad = -1;
    Rozudev::Toad toads[Rozudev::ToadCount];
    int32_t tonguePicture = -1;
    uint32_t tongueClock = 0;
    int32_t prizeApplied = 0;
    uint32_t gulpClock = 0;

    // ----- Swamp ambience -----
    uint32_t croakClock = 0;
    int32_t croakInterval = 2000;
    Owned<ZandorSample> croakSample;
    int32_t croakKind = 0;
    int32_t croakStep = 0;
    int32_t croakVoice = 0;
    Owned<ZandorSurface> backgroundFireflyPictures[3];
    Rozudev::BackgroundFirefly backgroundFireflies[Rozudev::BackgroundFireflyCount];
    int32_t reedOffsetY[2] = {}; // right clump, left clump
    int32_t reedFalling[2] = {};
    uint32_t reedClock = 0;
    Owned<ZandorSurface> fireflyPictures[Rozudev::FireflyPictureCount];
    Rozudev::FlyingFirefly flyingFireflies[Rozudev::FlyingFireflyCount];

    Owned<ZandorSample> bonusSamples[Rozudev::BonusSoundCount];

  private:
    void ChooseChanceToadAt(int32_t x, int32_t y);
    void ChooseToadAt(int32_t x, int32_t y);
    void PayBonus();
    void UpdateTongue(uint32_t now);
    // Every toad back to rest after a pick, with a new blink interval each.
    void RestToads(uint32_t now);
    void SetUpAmbience(uint32_t now);
    void UpdateToadIdle(uint32_t now);
    void UpdateCroaks(uint32_t now);
    void StartCroak();
    void DrawToads();
    void PlayBonusSound(int32_t sound);
};
