#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Vuvodudu/VuvoduduTables.h"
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

    VuvoduduSlotGameClass(BDKClient* client, int unused);
    ~VuvoduduSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    void OnDenominationChanged() override;
    void OnBalanceModeChanged() override;
    bool UsesLongPaylineArt() override;
    void SaveMachineStatistics() override;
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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawPayTableMeters() override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CountUpFreeSpinWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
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
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    bool UsesCountUpLoopSound() override;
    void StartCountUpLoopSound() override;
    void StopCountUpLoopSound() override;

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

    // Sounds.
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<ZandorSample> engineSample;
    Owned<ZandorSample> plinkSample;
    Owned<ZandorSample> mileMarkerSamples[5];
    Owned<ZandorSample> scatterCreditSamples[3];
    Owned<ZandorSample> scatterWinAllSample;

  private:
    void EndInGameBonus();
};
