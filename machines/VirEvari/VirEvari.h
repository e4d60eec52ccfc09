#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VirEvari/VirEvariTables.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Rar Aduri": fifteen lines of lures, anglers and bait, a Wild fish that stands in for the Fisher,
// the OrangeLure and the RedReel only, and a tackle-box Bonus that pays anywhere and starts the fishing
// bonus at three. A jig symbol on reel 1 and its partner on reel 5 in one row start the Jackpot Jig, in
// which up to five fish swim through that row and the last one pays up to 16 times the bet.
class VirEvariSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 15;

    enum Symbol : int32_t {
        BlueLure = 1,
        Fisher = 2,
        OrangeLure = 3,
        RedReel = 4,
        TigerLure = 5,
        WaspLure = 6,
        Worms = 7,
        InGameBonus = 8,
        InGameBonus1 = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The fishing bonus runs on states 10 to 16 and 19, the Jackpot Jig on 18.
    enum FeatureState : int32_t {
        LureBoard = 10,
        LureIntro = 11,
        CastZonesShown = 12,
        Casting = 13,
        Drifting = 14,
        Biting = 15,
        ReelingIn = 16,
        JackpotJig = 18,
        ScoreScreen = 19,
    };

    // One fish of the pond: its frame (the hooked fish's bite count once it bites) and its wiggle.
    struct PondFish {
        uint32_t frameTime = 0;
        int32_t frame = 0;
        int32_t dx = 0;
        int32_t dy = 0;
        uint32_t wiggleTime = 0;
        int32_t frameDirection = 0;
        int32_t dyDirection = 0;
        int32_t dxDirection = 0;
        int32_t revealed = 0;
        int32_t value = 0; // credits shown beside a revealed fish
    };

    // One fish of the Jig.
    struct JigFish {
        int32_t passed = 0; // it has swallowed the fish before it
        int32_t x = 0;
        int32_t y = 0;
        int32_t endX = 0;
        int32_t endY = 0;
        int32_t frame = 0;
        int32_t started = 0;
    };

    using SurfacePtr = std::unique_ptr<ZandorSurface>;
    using SamplePtr = std::unique_ptr<ZandorSample>;

    VirEvariSlotGameClass(BDKClient* client, int unused);
    ~VirEvariSlotGameClass() override;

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
    void StartInGameBonus() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Operations without a slot.
    void InitLayout();
    void ChooseCatch();
    int32_t SetFishValue(int32_t fish);
    void DrawLureGlow();
    // The machine's own steps of the load plan.
    void LoadJigPicturesStep(int32_t);
    void LoadLureBoardStep(int32_t);
    void LoadCastingPicturesStep(int32_t);
    void LoadCastFramesStep(int32_t progress);
    void LoadFishingScenePicturesStep(int32_t);
    void LoadLurePicturesStep(int32_t);
    void LoadPondFishStep(int32_t progress);
    void LoadBlursStep(int32_t);
    void LoadCatchesStep(int32_t);
    void UnloadBonusGraphics();
    void DrawJackpotJig();

    // ----- Fishing bonus steps (VirEvariFishingBonus.cpp) -----
    void UpdateCasting();
    void UpdateDrifting();
    void UpdateBiting();
    void UpdateReelingIn();
    // Every pond fish but `skipped` (-1 for none) frames and wiggles.
    void AnimatePondFish(int32_t skipped);
    void AnimateLure();
    void PayFishingBonus();
    void DrawFishingBonus();
    void DrawFishingScene();
    void DrawScoreScreen();
    void DrawPondFish(int32_t fish, bool withValue);
    void DrawFishValue(int32_t fish, uint8_t grey);
    ZandorSurface* CurrentLurePicture() const;
    // The sample of one of the features, null before the sounds are loaded.
    ZandorSample* BonusSample(VirEvari::BonusSound sound) const;

    // ----- Jackpot Jig steps (VirEvariJackpotJig.cpp) -----
    void UpdateJackpotJig();
    void MoveJigFish();
    void EndJackpotJig();
    void DrawJigFish(int32_t fish);
    int32_t JigFishWidth(int32_t fish) const;
    int32_t JigFishHeight(int32_t fish) const;

    // The animation of a symbol id, null for the symbols without one.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- Base game -----
    FrameAnimation lureAnimations[VirEvari::LureAnimationCount];     // Blue, Orange, Tiger, Wasp
    FrameAnimation symbolAnimations[VirEvari::SymbolAnimationCount]; // Fisher, RedReel, Wild, Worms, Bonus
    int32_t jigRowFlags[RowCount] = {};                              // top, middle, bottom

    // ----- Jackpot Jig -----
    struct JigPictures {
        SurfacePtr fish[VirEvari::JigFishCount][VirEvari::JigFishPictures];
        SurfacePtr labels[VirEvari::JigFishCount][5];
        SurfacePtr spacers[4];
        SurfacePtr blank;
    } jigPictures;
    int32_t jigRow = 0;
    int32_t currentFish = 0;
    int32_t targetFish = 0;
    uint32_t moveTime = 0;
    uint32_t labelTime = 0;
    // Five fish, then a sixth whose passed flag stays 0, so the last fish is never hidden.
    JigFish jigFish[VirEvari::JigFishCount + 1];
    int32_t labelStep = 0;

    // ----- Fishing bonus -----
    int32_t bonusAward = 0;
    struct FishingPictures {
        std::unique_ptr<FontClass> addItUpFont;
        SurfacePtr lureBoard;
        SurfacePtr lureIntro;
        SurfacePtr glows[VirEvari::LureCount];
        SurfacePtr castingHelp;
        SurfacePtr castingBackground;
        SurfacePtr castFrames[VirEvari::LureCount][VirEvari::CastFrameCount];
        SurfacePtr ripples[VirEvari::RippleCount];
        SurfacePtr grass;
        SurfacePtr fishingBackground, branches, fishingLine, frontRocks;
        SurfacePtr sadFisher, happyFisher, happierFisher, scoreBackground, scoreBoard;
        SurfacePtr lures[VirEvari::LurePictureCount];
        SurfacePtr fishFrames[VirEvari::PondFishCount][VirEvari::PondFishFrames];
        SurfacePtr blurs[3];
        SurfacePtr catches[VirEvari::CatchPictureCount];
    } fishingPictures;
    Bitmap24PixelInfo lureColorMap{800, 600};
    int32_t chosenLure = -1;
    int32_t chosenZone = -1;
    uint32_t castFrameTime = 0;
    int32_t castFrame = 0;
    uint32_t rippleTime = 0;
    int32_t rippleFrame = 0;
    uint32_t lureFrameTime = 0;
    int32_t lureFrame = 0;
    PondFish pondFish[VirEvari::PondFishCount];
    Point linePoint{};
    Point lurePoint{};
    int32_t pullPhase = 0; // 0 drift, 1 pull
    int32_t pausing = 0;
    uint32_t phaseTime = 0;
    int32_t hookedFish = -1;
    int32_t catchSize = 0;
    int32_t catchKind = 0;

    SamplePtr bonusSamples[VirEvari::BonusSoundCount];
};
