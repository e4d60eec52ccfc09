#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Vuvodudu/VuvoduduTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vuvodudu": twenty lines, motorcycles. Before every spin a few stops of every reel get a mile sign of
// 1 to 10 miles; a sign coming to rest in the window starts the mileage ride outside free spins and
// pays its miles as credits during them. Three or more scatters anywhere start the scatter pick.
class VuvoduduSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 37;

    // Which in-game bonus runs.
    enum InGameBonusKind : int32_t { ScatterPick = 0, MileageRide = 1 };
    // The states of the two in-game bonuses: the pick (11 to 15) and the ride (16 to 18).
    enum BonusState : int32_t {
        PickWaiting = 11,
        PickRevealing = 12,
        PickCollectAllShown = 13,
        PickCollecting = 14,
        PickRevealingOthers = 15,
        Riding = 16,
        AtTown = 17,
        RideEnding = 18,
    };
    // One reel's scatter in the pick: its hidden award and how far its reveal has come.
    struct ScatterPickRecord {
        uint8_t revealed = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0; // the last frame step, then the moment of the reveal
        int32_t reel = -1;
        int32_t row = -1;
        int32_t collectAll = -1; // 1 the Collect All, 0 an ordinary award, -1 none drawn
        int32_t amount = 0;
    };

    VuvoduduSlotGameClass(BDKClient* client, int unused);
    ~VuvoduduSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnDenominationChanged() override;
    void OnBalanceModeChanged() override;
    void AnimateLeverPull() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void StartFreeSpins() override;
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CountUpFreeSpinWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void OnFreeSpinsEnded() override;
    void DrawLogo() override;
    void OnLogoClicked() override;
    bool HandleGameMouseDown(int32_t x, int32_t y) override;
    bool HandleGameMouseMove(int32_t x, int32_t y) override;
    void DrawFreeSpinsWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The mile signs: drawn anew before every spin, for every reel and stop.
    void BuildMileMarkers();
    // The sign picture of a reel's strip position, null for an unmarked stop.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;
    // The signs of the three cells a reel shows at rest, opaque or blended with alpha.
    void DrawReelMileSigns(int32_t reel, int32_t alpha = 255);
    // The miles (v + 1) of a reel's strip position, 0 without a sign.
    int32_t MilesAt(int32_t reel, int32_t position) const;
    // The sum of the miles of the signs in the window.
    int32_t MilesInWindow() const;
    // Boxes on every window cell whose stop carries a sign.
    void DrawWinBoxesOnSigns();

    // ----- The mileage ride and the map -----
    void StartRide();
    void UpdateRide();
    void HandleRideClick(int32_t x, int32_t y);
    void DrawRide();
    // The engine's sound follows the miles still to ride.
    void UpdateEngineRevs(uint32_t now);
    // The reel plate, dashboard and reels under both bonuses; the pick leaves its scatter cells empty.
    void DrawBonusBackdrop(bool withoutScatters);
    void DrawMap();

    // ----- The scatter pick -----
    void StartScatterPick();
    void UpdateScatterPick();
    void HandlePickClick(int32_t x, int32_t y);
    void DrawScatterPick();
    void DrawScatterPicks();
    void ClearPickRecords();
    // One step of a record's spinning reveal; true once it has been revealed for 2000 ms.
    bool StepReveal(ScatterPickRecord& record, uint32_t now);
    // The records of the scatters other than the clicked one all done.
    bool OthersRevealed(uint32_t now);
    void PayScatterPick();

    // The win animations, in the machine's order.
    FrameAnimation symbolAnimations[Vuvodudu::AnimationCount];

    // Pictures.
    Owned<ZandorSurface> reelRimsPicture;
    Owned<ZandorSurface> freeSpinBackground;
    Owned<ZandorSurface> mileSignPictures[Vuvodudu::MileSignCount];

    // The mile signs of the object: one mark and value per stop of every reel, and the copies the
    // free-spin round keeps of the trigger window's signs.
    uint8_t mileMarked[ReelCount][StripLength] = {};
    int32_t mileValue[ReelCount][StripLength] = {};
    uint8_t savedMileMarked[ReelCount][StripLength] = {};
    int32_t savedMileValue[ReelCount][StripLength] = {};
    uint8_t markersBuilt = 0;

    // The bonuses' shared state.
    int32_t inGameBonusKind = ScatterPick;
    uint8_t scatterBonusDone = 0;
    uint8_t missedCollectAllShown = 0;
    int32_t mapPosition = 0;
    uint8_t mapShown = 0;
    uint8_t mapHover = 0;
    uint8_t logoPlaying = 0;
    uint32_t logoTimer = 0;
    int32_t logoPause = 25000;
    int32_t spinsPerTown[6] = {};

    // The ride.
    int32_t milesToTravel = 0;
    int32_t milesRemaining = 0;
    int32_t rideStartPosition = 0;
    uint32_t rideStepTime = 0;
    float engineRevs = 0.0f;
    uint32_t engineRevTime = 0;
    uint8_t buttonBlink = 0;
    uint32_t buttonBlinkTime = 0;

    // The pick.
    ScatterPickRecord picks[ReelCount];
    int32_t pickTotal = 0;
    int32_t pickedIndex = -1;

    // The map's and the pick's pictures and fonts.
    Owned<ZandorSurface> mapPicture;
    Owned<ZandorSurface> positionDotPicture;
    Owned<ZandorSurface> townReachedPictures[6];
    Owned<ZandorSurface> townPictures[6];
    Owned<ZandorSurface> rideOnHighlight;
    Owned<ZandorSurface> spinNowHighlight;
    Owned<ZandorSurface> mapButtonPictures[4];
    Owned<ZandorSurface> scatterSpinFrames[6];
    Owned<ZandorSurface> pickOnePicture;
    Owned<ZandorSurface> collectAllPicture;
    Owned<ZandorSurface> collectAllGrayPicture;
    Owned<FontClass> pickFont;
    Owned<FontClass> pickFontGray;

    // The machine's own steps of the load plan (Vuvodudu.cpp keeps the table).
    void AllocateAnimationsStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void LoadTownPicturesStep(int32_t);
    void LoadMileSignsAndScatterSpinStep(int32_t);
    void LoadPickFontsStep(int32_t);
    void LoadMapButtonsStep(int32_t);

    // Sounds.
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<ZandorSample> engineSample;
    Owned<ZandorSample> plinkSample;
    Owned<ZandorSample> mileMarkerSamples[5];
    Owned<ZandorSample> scatterCreditSamples[3];
    Owned<ZandorSample> scatterWinAllSample;
};
