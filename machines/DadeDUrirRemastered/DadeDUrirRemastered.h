/*
 * Declares the machine class whose slot behaviour lives in DadeDUrirRemastered.cpp and whose
 * bowling bonus lives in DadeDUrirRemasteredBowling.cpp. During the bonus, the engine's spinState
 * holds a BonusState value. UpdateBonusGame steps that value, DrawBonusGame draws it, and clicks
 * in HandleBonusGameClick advance it. The trigger fields feed StartBonusGame, and EndBowling pays
 * the bonus and hands control back to EvaluateWins.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DadeDUrirRemastered/DadeDUrirRemasteredTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Dade-D-Urir Remastered": twenty-five lines, a wild that never stands in for the Spare or the
// Strike, and a bowling bonus started by three or more Strikes or Spares from the left on a played
// line: ten frames of one ball each, then one to three multiplier balls.
class DadeDUrirRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 66;

    // Ids start at 1, so symbolAnimations is indexed by symbol minus 1 and 0 names no symbol.
    enum Symbol : int32_t { Ball = 1, Beer, Cherries, Fries, Seven, Spare, Strike, Wild };

    // A roll goes from Aiming to BallRolling to PinsFalling, then to StarHit or straight to
    // CountBall, and from there back to Aiming or on to Result. UnpaidFeatureWinnings relies on
    // Aiming through Result forming one unbroken range.
    enum BonusState : int32_t {
        Aiming = 10,
        BallRolling = 11,
        PinsFalling = 12,
        CountBall = 13,
        StarHit = 14,
        Result = 15,
    };

    DadeDUrirRemasteredSlotGameClass(BDKClient* client, int unused);
    ~DadeDUrirRemasteredSlotGameClass() override;

    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReels() override;
    void DrawSpinningReels() override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    ShownWinRule ShownWinRuleNow() const override;

    // The bowling bonus's operations without a slot.
    void LoadBonusFontsStep(int32_t progress);
    void LoadStarsStep(int32_t progress);
    void LoadPinsStep(int32_t progress);
    void LoadAlleyStep(int32_t progress);
    void LoadBallStep(int32_t progress);
    void LoadPinHitsStep(int32_t progress);
    void UnloadBonusGraphics();
    // Clears both star slots; only slot 0 can be made active.
    void SetUpStars();
    // Whether an active star's pin fell to the current roll; marks each hit star.
    bool TestStars();
    // Pays the finished game and hands the spin back to the engine.
    void EndBowling();

    FrameAnimation symbolAnimations[DadeDUrirRemastered::SymbolCount];
    Owned<ZandorSurface> reelGridPicture;
    // Set by EndBowling so the replayed EvaluateWins pays the lines instead of checking the
    // trigger again.
    uint8_t bonusPaid = 0;
    // The paid bowling award: score times multiplier times betPerLine.
    int32_t bonusAward = 0;
    int32_t triggerLine = -1;
    int32_t triggerRun = 0;
    // The best leading runs so far this spin, one per trigger symbol; the kept line changes only
    // when its own symbol's best improves.
    int32_t bestStrikeRun = 0;
    int32_t bestSpareRun = 0;

    // The bowling bonus: pictures, fonts and sounds.
    Owned<FontClass> endFont;
    Owned<FontClass> topFont;
    Owned<FontClass> bottomFont;
    Owned<ZandorSurface> backgroundPicture;
    // Indexed by the number of multiplier balls left, minus 1.
    Owned<ZandorSurface> rollsPictures[3];
    Owned<ZandorSurface> boxPicture;
    Owned<ZandorSurface> clickToContinuePicture;
    Owned<ZandorSurface> endBoxPicture;
    Owned<ZandorSurface> multiplierBoxPicture;
    Owned<ZandorSurface> rollButtonPicture;
    Owned<ZandorSurface> rollButtonBlinkPicture;
    Owned<ZandorSurface> scoreboxPicture;
    Owned<ZandorSurface> starFrames[DadeDUrirRemastered::StarFrames];
    Owned<ZandorSurface> pinPictures[DadeDUrirRemastered::Pins];
    Owned<ZandorSurface> alleyStartPicture;
    Owned<ZandorSurface> alleyFrames[DadeDUrirRemastered::BallFrames];
    Owned<ZandorSurface> ballStartPicture;
    Owned<ZandorSurface> ballFrames[DadeDUrirRemastered::BallFrames];
    // Indexed by pins down (0 to 10), then layout, then frame; the second layout is filled only
    // for 6 to 9 pins.
    Owned<ZandorSurface> pinHitFrames[11][2][DadeDUrirRemastered::PinPictures];
    Owned<ZandorSurface> bottomWordingPicture;
    Owned<ZandorSurface> currentAmountPicture;
    Owned<ZandorSurface> borderPicture;
    Owned<ZandorSurface> multiplierBallPicture;
    Owned<LoopingMusicClass> bonusMusic;
    // Indexed by the roll, from 0 to 10.
    Owned<ZandorSample> hitSounds[11];
    Owned<ZandorSample> scoreMultSound;

    // The bowling bonus's state.
    int32_t framesLeft = 0;
    // Multiplier balls left, starting at triggerRun - 2 held to the range 1..3.
    int32_t multiplierRolls = 0;
    int32_t frameScores[DadeDUrirRemastered::Frames] = {};
    // Starts at 1 and is replaced, not added to, by the first multiplier ball.
    int32_t multiplier = 1;
    int32_t score = 0;
    int32_t frameIndex = 0;
    // Pins down on the current ball: 0 to 10 during the frames, 1 to 10 on multiplier balls.
    int32_t roll = 0;
    int32_t rollVariant = 0;
    int32_t ballX = 0;
    int32_t ballStep = 0;
    // The aim position, swept between 0 and the aim maximum and added to the ball's start x.
    float aimOffset = 0.0f;
    int32_t aimRising = 1;
    uint32_t aimTime = 0;
    int32_t ballFrame = 0;
    uint32_t ballFrameTime = 0;
    int32_t pinsFrame = 0;
    uint32_t pinsFrameTime = 0;
    uint8_t rollButtonBlink = 0;
    uint32_t rollButtonBlinkTime = 0;
    // Two star slots, each holding a hit flag, an active flag, a pin index or -1, an animation
    // frame and that frame's last step time.
    uint8_t starHit[2] = {};
    uint8_t starActive[2] = {};
    int32_t starPin[2] = {-1, -1};
    int32_t starFrame[2] = {};
    uint32_t starFrameTime[2] = {};
    // Set when a star hit ends, so the next CountBall counts the frame's roll twice.
    uint8_t doubleRoll = 0;
    // Cleared after the first multiplier ball; every later ball adds to the multiplier.
    uint8_t firstMultiplierRoll = 1;
};
