#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DoruvazEredi/DoruvazErediTables.h"
#include "machines/DoruvazEredi/SingleGraphicsNumberFontManager.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class ZandorSample;
class ZandorSurface;

namespace DoruvazEredi {

// One ice chunk of the bonus board as a game deals it.
struct Chunk {
    int32_t picture = 1; // 1 to 4
    int32_t x = 0, y = 0;
    HitRect hitBox;
    int32_t prize = 0; // credits; 0 is thin ice
    int32_t frame = 0; // 0 to 15
    uint32_t frameTime = 0;
};

// A prize, the shore's "2X" or the game-over picture rising from where it was won.
struct FloatingText {
    uint8_t active = 0;
    uint8_t fadingIn = 0;
    uint8_t paused = 0;
    float current = 0.0f, from = 0.0f, to = 0.0f;
    uint32_t riseTime = 0;
    uint32_t fadeTime = 0;
};

// A drifting value between -2 and 2 that moves a small ice piece.
struct Drift {
    float value = -2.0f;
    float target = 2.0f;
    float start = -2.0f;
    uint8_t rising = 1;
    uint32_t startTime = 0;
};

struct Whale {
    uint8_t active = 0;
    int32_t which = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    uint32_t lastEnd = 0;
    uint32_t wait = 0;
};

struct Walker {
    uint8_t active = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    float x = -70.0f;
    uint32_t lastMove = 0;
    uint32_t lastEnd = 0;
    uint32_t wait = 0;
};

struct Seal {
    uint8_t active = 0;
    int32_t position = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    uint32_t lastEnd = 0;
    uint32_t wait = 0;
};

} // namespace DoruvazEredi

// "Doruvaz Eredi": nine polar lines with a wild that pays on its own, a scatter paid on the total bet,
// and bonus symbols on reels 1 to 3, 1 to 4 or 1 to 5 that start the ice-floe bonus: a penguin hops
// across 44 ice chunks towards the far shore, collecting the prizes they hide until thin ice or the
// shore, which doubles the award.
class DoruvazErediSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 22;

    enum Symbol : int32_t {
        Fish = 1,
        Fishing = 2,
        Floaty = 3,
        LeopardSeal = 4,
        PolarBear = 5,
        SnowPenguin = 6,
        Sunbathe = 7,
        Tux = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    enum BonusState : int32_t {
        OnIce = 10,
        Directions = 11,
        WalkUp = 12,
        WalkDown = 13,
        Hop = 14,
        Land = 15,
        Slip = 16,
        Finished = 17,
    };

    DoruvazErediSlotGameClass(BDKClient* client, int unused);
    ~DoruvazErediSlotGameClass() override;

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
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Whether reel (0 to 4) shows the bonus symbol in any row.
    bool ReelShowsBonus(int32_t reel) const;
    // The animation a cell draws in the win display: by symbol, winning or not.
    FrameAnimation* CellAnimation(int32_t symbol, bool winning);

    // ----- The ice-floe bonus (DoruvazErediIceFloe.cpp) -----
    void InitIceBoardLayout();
    void UpdateFloatingText(uint32_t now);
    void StartFloatingText(float height, uint32_t now);
    // The height the floating text pauses at: the current chunk's, or the penguin's + 36 on the shore.
    int32_t FloatingTextAnchor() const;
    // The floating text's alpha now.
    int32_t FloatingTextAlpha(uint32_t now) const;
    void ClickOnBank(int32_t x, int32_t y, uint32_t now);
    void ClickOnChunk(int32_t x, int32_t y, uint32_t now);
    void StepPenguin(uint32_t now);
    void LandHop(uint32_t now);
    void SettleLanding(uint32_t now);
    void StepSlip(uint32_t now);
    void StepFall(uint32_t now);
    void StepFinished(uint32_t now);
    void PayBonus();
    // The column (0 to 5) of a chunk; -1 for the bank.
    static int32_t ColumnOf(int32_t chunk);

    // ----- The bonus screen (DoruvazErediIceFloeScreen.cpp) -----
    uint32_t VisitorWait(uint32_t base);
    void StartVisitors(uint32_t now);
    void UpdateVisitors(uint32_t now);
    void LoadDigitFontStep(int32_t progress);
    void LoadChunksStep(int32_t progress);
    void LoadDanceStep(int32_t progress);
    void LoadWaddleStep(int32_t progress);
    void LoadSlipStep(int32_t progress);
    void LoadSplashStep(int32_t progress);
    void LoadVisitorsStep(int32_t progress);
    void LoadSealStep(int32_t progress);
    void UnloadBonusGraphics();
    void DrawPenguin();
    // Where the penguin stands on a chunk.
    Point PenguinAt(int32_t chunk) const;

    // ----- Base game -----
    FrameAnimation animations[DoruvazEredi::AnimationCount];
    Owned<ZandorSurface> reelsOverlay;
    int32_t bonusLevel = 0;

    // ----- The ice-floe bonus -----
    SingleGraphicsNumberFontManager digitFont;
    DoruvazEredi::Chunk chunks[DoruvazEredi::ChunkCount];
    int32_t award = 0;
    int32_t currentChunk = DoruvazEredi::BankChunk;
    int32_t targetChunk = -1;
    float penguinX = DoruvazEredi::BankX;
    float penguinY = DoruvazEredi::BankY;
    int32_t penguinFrame = 0;
    uint32_t penguinFrameTime = 0;
    uint32_t walkTime = 0;
    uint8_t slipAndRecover = 0;
    uint8_t onShore = 0;
    int32_t splashCount = 0;
    DoruvazEredi::FloatingText floatingText;
    uint8_t blinkOn = 0;
    uint32_t blinkTime = 0;
    int32_t continueFrame = 0;
    uint32_t continueTime = 0;
    int32_t captionCounter = 0;
    uint32_t captionTime = 0;
    int32_t dance = 0;

    DoruvazEredi::Whale whale;
    DoruvazEredi::Walker walker;
    DoruvazEredi::Seal seal;
    DoruvazEredi::Drift drifts[2];

    Owned<ZandorSample> bonusSamples[DoruvazEredi::BonusSoundCount];

    Owned<ZandorSurface> singlePictures[DoruvazEredi::SinglePictureCount];
    Owned<ZandorSurface> chunkPictures[4][DoruvazEredi::ChunkFrames];
    Owned<ZandorSurface> blinkPictures[4];
    Owned<ZandorSurface> standingPictures[DoruvazEredi::StandingFrames];
    Owned<ZandorSurface> dancePictures[2][DoruvazEredi::DanceFrames];
    Owned<ZandorSurface> hopPictures[DoruvazEredi::HopFrames];
    Owned<ZandorSurface> waddleDownPictures[DoruvazEredi::WaddleDownFrames];
    Owned<ZandorSurface> waddleUpPictures[DoruvazEredi::WaddleUpFrames];
    Owned<ZandorSurface> slipPictures[DoruvazEredi::SlipFrames];
    Owned<ZandorSurface> splashPictures[DoruvazEredi::SplashPictures];
    Owned<ZandorSurface> continuePictures[DoruvazEredi::ContinueFrames];
    Owned<ZandorSurface> whalePictures[2][DoruvazEredi::WhaleFrames];
    Owned<ZandorSurface> walkerPictures[DoruvazEredi::WalkerFrames];
    Owned<ZandorSurface> sealPictures[DoruvazEredi::SealFrames];
    Owned<ZandorSurface> captionPictures[DoruvazEredi::CaptionFrames];
};
