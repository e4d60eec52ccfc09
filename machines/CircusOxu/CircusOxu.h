#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/CircusOxu/CircusOxuTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace CircusOxu {
// One elephant of the parade.
struct ElephantWalker {
    int32_t walking = 0; // 1 walking, 0 standing
    int32_t variant = 0; // 0 to 3: which picture set
    int32_t frame = 0;
    uint32_t frameTime = 0;
    float x = 0.0f;
    float fromX = 0.0f;
    float toX = 0.0f;
    uint32_t moveStart = 0;
};
} // namespace CircusOxu

// "Circus OXU": fifteen lines of nine circus symbols and a Wild, and four acts that run on the reels
// within the spin that shows their symbol: Bobbo leaves wilds on his tightrope row, Ivan spins the middle
// reel backwards and pays its symbols as scatters, the Cannon smashes a chosen reel into a new spin and
// the Elephant parade hides credit awards and extra picks. The acts follow one another in one spin,
// each at most once.
class CircusOxuSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 29;

    enum Symbol : int32_t {
        Calliope = 1,
        Cannon = 2,
        Juggler = 3,
        Lion = 4,
        Poodle = 5,
        Ringmaster = 6,
        Seal = 7,
        TightropeWalker = 8,
        Clown = 9,
        StrongmanScatter = 10,
        StrongmanScatterB = 11,
        BobboBonus = 12,
        CannonballBonus = 13,
        ElephantBonus = 14,
        StrongmanBonus = 15,
        Wild = 16,
    };

    // The acts, in the order of their played flags.
    enum CircusFeature : int32_t { Bobbo = 0, Ivan = 1, CannonAct = 2, Elephant = 3 };

    // The acts' states.
    enum ActState : int32_t {
        BobboFadeIn = 11,
        BobboWalk = 12,
        BobboFadeOut = 13,
        ElephantFadeIn = 14,
        ParadeIn = 15,
        ParadeOn = 16,
        ElephantPick = 17,
        ElephantReveal = 18,
        ElephantRevealAll = 19,
        ElephantCollect = 20,
        ElephantFadeOut = 21,
        CannonIn = 22,
        ChooseReel = 23,
        ClimbIn = 24,
        Aim = 25,
        Fire = 26,
        Smash = 27,
        CannonReelSpin = 28,
        IvanDrop = 29,
        IvanWarmUp = 30,
        IvanReelSpin = 31,
        IvanStand = 32,
        IvanReveal = 33,
        IvanCountUp = 34,
        IvanFadeOut = 35,
    };

    CircusOxuSlotGameClass(BDKClient* client, int unused);
    ~CircusOxuSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateCircusAnimationsStep(int32_t progress);
    void CircusSymbolsStep(int32_t progress);
    void CircusAnimationsStep(int32_t progress);
    void LogoPanelsStep(int32_t progress);
    void LoadRewardFontsStep(int32_t progress);
    void LoadBobboStep(int32_t progress);
    void LoadIdleElephantsStep(int32_t progress);
    void LoadWalkingElephantsStep(int32_t progress);
    void LoadCannonsStep(int32_t progress);
    void LoadFusesStep(int32_t progress);
    void LoadCannonballStep(int32_t progress);
    void LoadFlightStep(int32_t progress);
    void LoadIvanStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void OnLogoClicked() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // Keys 2 and 3 start their acts; the stops of keys 1 and 4 show Bobbo or Ivan only when the spin's
    // feature cell draws him, so they are left to chance.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x6}; }
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // Bobbo, Ivan and the Cannon pay the window's lines anew as they end, shown only then.
    ShownWinRule ShownWinRuleNow() const override;

    // Every symbol but the Clown has a win animation.
    bool CanAnimateCircusSymbol(int32_t symbol);
    // The screen positions of the frame lights and the acts.
    void InitCircusLayout();
    // The animation of a symbol id, null for the Clown and the second scatter id.
    FrameAnimation* AnimationOf(int32_t symbol);
    // True when reel (0 to 4) shows symbol in some row.
    bool ReelShows(int32_t reel, int32_t symbol) const;

    // ----- The end of an act, and the clearing of a spin's wins that the window-changing acts share
    // (CircusOxu.cpp) -----
    // Which part of the spin's wins an act clears before it changes or re-reads the window.
    enum class ActClearing { Bobbo, Ivan, Cannon };
    void ClearActWinState(ActClearing clearing);
    // The awards of earlier acts of this spin, kept through a later act's clearing and added back into
    // the win after its re-evaluation.
    int32_t EarlierActAwards() const;
    // The act's flag, the trigger cleared, the bonus round reported, and the spin's end once more:
    // either the next act or the spin's wins.
    void FinishAct(CircusFeature act);

    // ----- The acts (CircusOxuBobbo.cpp, CircusOxuElephant.cpp, CircusOxuCannon.cpp, CircusOxuIvan.cpp)
    void StartBobboBonus();
    void UpdateBobboBonus();
    void DrawBobboOverlay();
    void StartElephantBonus();
    void UpdateElephantBonus();
    bool HandleElephantClick(int32_t x, int32_t y);
    void DrawElephantScreen();
    void ShuffleElephantAwards();
    void StartCannonBonus();
    void UpdateCannonBonus();
    bool HandleCannonClick(int32_t x, int32_t y);
    void DrawCannonOverlay();
    void DrawCannonSmash();
    // The reel column of an x: 0 left of reel 2's cells ... 4 at or right of reel 5's.
    int32_t ReelColumnOf(int32_t x) const;
    void StartIvanBonus();
    void UpdateIvanBonus();
    bool HandleIvanClick(int32_t x, int32_t y);
    void DrawIvanOverlay();
    void DrawIvanScatterMarks();
    void DrawIvanScatterWin();
    void PayIvanScatters();

    // ----- Base game -----
    int32_t logoRepeats = 0;
    uint8_t logoAnimated = 1;
    uint8_t logoHolding = 0;
    uint32_t logoHoldStart = 0;
    FrameAnimation logoPanels;
    Owned<ZandorSample> featureTriggerSamples[5];
    FrameAnimation symbolAnimations[CircusOxu::AnimationCount];
    Owned<ZandorSample> bobboLoopSample;
    Owned<LoopingMusicClass> elephantMusic;
    int32_t featureAward = 0;
    uint8_t featurePlayed[4] = {};
    int32_t activeFeature = Bobbo;
    uint8_t bobboWildCells[ReelCount][RowCount] = {};
    uint8_t ivanScatterCells[ReelCount][RowCount] = {};
    Owned<ZandorSurface> reelPlateOverlay;
    Owned<ZandorSurface> lightPicture;
    Point lightPoints[CircusOxu::LightColumns * CircusOxu::LightRows];
    int32_t lightStep = 0;
    uint32_t lightStepTime = 0;
    // When the running act's fade began (Bobbo and Elephant).
    uint32_t featurePhaseStart = 0;

    // ----- Bobbo -----
    Owned<ZandorSurface> blackPicture;
    Owned<ZandorSurface> bobboSpotlight;
    Owned<ZandorSurface> bobboFrames[CircusOxu::BobboFrames];
    Owned<ZandorSurface> bobboWildPicture;
    Owned<ZandorSurface> tightropePicture;
    Owned<ZandorSample> bobboWildSample;
    Owned<ZandorSample> bobboMusic;
    uint32_t bobboWildTimes[4] = {};
    float bobboX = 0.0f;
    float bobboY = 0.0f;
    float bobboStartX = CircusOxu::BobboStartX;
    float bobboSwingFrom = 0.0f;
    float bobboSwingTo = 0.0f;
    float bobboEndX = CircusOxu::BobboEndX;
    uint32_t bobboWalkStart = 0;
    uint32_t bobboSwingStart = 0;
    int32_t bobboNextReel = 4;
    int32_t bobboRow = 0;
    int32_t bobboFrame = 0;
    uint32_t bobboFrameTime = 0;

    // ----- Elephant -----
    Owned<FontClass> rewardFonts[3]; // small, big, big grey
    Owned<ZandorSurface> idleElephants[CircusOxu::ElephantVariants][CircusOxu::IdleElephantFrames];
    Owned<ZandorSurface> walkingElephants[CircusOxu::ElephantVariants][CircusOxu::WalkingElephantFrames];
    Owned<ZandorSurface> clickToContinuePicture;
    Owned<ZandorSurface> congratsBox;
    Owned<ZandorSurface> elephantBox;
    Owned<ZandorSurface> pickElephantBlink;
    Owned<ZandorSurface> plusOnePick;
    Owned<ZandorSurface> plusOnePickGrey;
    Owned<ZandorSurface> elephantSpotlight;
    Owned<ZandorSample> elephantCreditSamples[3];
    Owned<ZandorSample> addPickSample;
    CircusOxu::ElephantWalker elephantWalkers[4];
    int32_t elephantPicksLeft = 0;
    int32_t elephantHover = -1;
    int32_t elephantChosen = -1;
    uint8_t elephantBlink = 0;
    uint32_t elephantBlinkTime = 0;
    int32_t elephantAwards[CircusOxu::ElephantPlaces] = {};
    int32_t elephantCreditsOnly[CircusOxu::ElephantPlaces] = {};

    // ----- Cannon -----
    Owned<ZandorSurface> muzzleFlashFrames[CircusOxu::CannonFireFrames];
    Owned<ZandorSurface> cannonPictures[CircusOxu::CannonDirections][CircusOxu::CannonPictures];
    Owned<ZandorSurface> fuseIdleFrames[CircusOxu::FuseFrames];
    Owned<ZandorSurface> fuseLitFrames[CircusOxu::FuseFrames];
    Owned<ZandorSurface> humanCannonballFrames[CircusOxu::HumanCannonballFrames];
    Owned<ZandorSurface> reelSelectFrames[CircusOxu::ReelSelectFrames];
    Owned<ZandorSurface> flyingPictures[CircusOxu::CannonDirections];
    Owned<ZandorSurface> smashPictures[2];
    Owned<ZandorSurface> selectAReelPicture;
    Owned<ZandorSample> fuseLoopSample;
    Owned<ZandorSample> cannonFireSample;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> crashSample;
    int32_t cannonAim = 2;
    int32_t cannonFireStep = 0;
    float cannonLift = 0.0f;
    float cannonLiftTo = 0.0f;
    float cannonLiftFrom = 0.0f;
    uint32_t cannonLiftStart = 0;
    uint32_t cannonStepTime = 0;
    uint8_t cannonballFlying = 0;
    int32_t cannonballFrame = 0;
    uint32_t cannonballFrameTime = 0;
    int32_t smashPicture = 0;
    float cannonballScale = 1.0f;
    float cannonballX = 0.0f;
    float cannonballToX = 0.0f;
    float cannonballFromX = 0.0f;
    float cannonballY = 0.0f;
    float cannonballToY = 0.0f;
    float cannonballFromY = 0.0f;
    uint32_t cannonballFlightStart = 0;
    uint8_t muzzleFlashOn = 0;
    int32_t muzzleFlashFrame = 0;
    uint32_t muzzleFlashTime = 0;
    int32_t fuseFrame = 0;
    uint32_t fuseFrameTime = 0;
    uint8_t smashShown = 0;
    float smashOffset = 0.0f;
    int32_t reelSelectFrame = 0;
    uint32_t reelSelectTime = 0;
    int32_t cannonReel = -1;
    int32_t cannonHoverReel = -1;

    // ----- Ivan -----
    Owned<ZandorSurface> ivanFrames[CircusOxu::IvanFrames];
    Owned<ZandorSample> ivanLandSamples[3];
    Owned<ZandorSample> ivanMustacheSamples[3];
    Owned<ZandorSample> ivanReadySamples[4];
    Owned<ZandorSample> ivanSpinSamples[4];
    Owned<ZandorSample> landThudSample;
    Owned<ZandorSample> backwardsSpinSample;
    Owned<ZandorSample> scatterSample;
    int32_t ivanReel = CircusOxu::IvanReel;
    int32_t ivanPose = 0;
    int32_t ivanLoops = 0;
    int32_t ivanFrame = 0;
    uint32_t ivanFrameTime = 0;
    int32_t ivanCountUpLeft = 0;
    int32_t ivanShownRow = 0;
    uint32_t ivanRowTime = 0;
    int32_t ivanCounts[RowCount] = {};
    int32_t ivanSymbols[RowCount] = {-1, -1, -1};
    int32_t ivanAwards[RowCount] = {};
    int32_t ivanDropPhase = 0;
    float ivanY = 0.0f;
    float ivanYFrom = 0.0f;
    float ivanYTo = 0.0f;
    uint32_t ivanMoveStart = 0;

  protected:
    // The line reading sees Bobbo's wild cells as wilds.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  private:
    void UpdateCannonFire(uint32_t now);
    void StepIvanFrame(uint32_t now);
    void UpdateIvanCountUp(uint32_t now);
    // The engine's five win-box pictures loaded anew from the long payline art, and the win-text colour.
    void LoadTintedWinBoxPictures(const char* pattern, RgbColour colour);
    void FreeCircusFeatureGraphics();
    void DrawActTriggerCells(int32_t act);
    void DrawBobboWildCells();
    void DrawFrameLights();
    // Boxes around the cells that show the symbol: the winning ones only, or every one.
    void DrawPseudoLineBoxes(int32_t symbol, bool triggerOnly, bool winCellsOnly);
};
