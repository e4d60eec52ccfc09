#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VOzuZira/VOzuZiraTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "V'Ozu Zira": twenty lines of outback symbols with a Wild, a Scatter paid on the total bet and a
// Bonus on reels 1, 3 and 5. Three Bonus symbols start ten free spins on strips of their own; every
// free spin ends in a reel pick, where the player spins one reel again on its own or keeps the reels
// with SPIN, and three Bonus symbols on the reels as they then stand add ten more spins.
class VOzuZiraSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 25;

    enum Symbol : int32_t {
        Aboriginee = 1,
        Dingo = 2,
        Flag = 3,
        GreatBarrierReef = 4,
        Hat = 5,
        Kangaroo = 6,
        Koala = 7,
        OperaHouse = 8,
        Platypus = 9,
        Bonus = 10,
        Scatter = 11,
        Wild = 12,
    };

    // The reel pick runs as in-game bonus states.
    enum ReelPickState : int32_t {
        PickingReel = 10,
        PickedReelSpinning = 11,
    };

    static constexpr int32_t FreeSpinsAwarded = 10;
    // The picked reel turns at least this many whole steps.
    static constexpr int32_t PickMinimumSteps = 3;

    VOzuZiraSlotGameClass(BDKClient* client, int unused);
    ~VOzuZiraSlotGameClass() override;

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
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;
    // A picked reel spinning again puts the window's shown win at stake.
    ShownWinRule ShownWinRuleNow() const override;

    // The reel pick (VOzuZiraReelPick.cpp).
    void PickReel(int32_t reel);
    // One frame of the picked reel's spin; once it has stopped, the window is evaluated again and the
    // spin ends.
    void ScrollPickedReel();
    // The reels during the pick: the picked one turning, the others at rest.
    void DrawPickedReel();

    // The animation drawn for a symbol in a win; null for none.
    FrameAnimation* AnimationOf(int32_t symbol);

    // Sounds.
    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> reelPickSample;

    // Win animations by AnimationFiles entry, and the wild's idle animation last.
    FrameAnimation symbolAnimations[VOzuZira::AnimationCount];
    Owned<ZandorSurface> reelHighlightPicture;

    // The machine's own steps of the load plan.
    void AllocateAnimationsStep(int32_t);
    void LoadAnimationsStep(int32_t progress);

    // The reel pick of this spin is over (or none can come); the reel being spun again, -1 none.
    uint8_t reelPickUsed = 1;
    int32_t pickedReel = -1;
    // Cleared by StartBonusGame, which this machine never reaches.
    int32_t unusedBonusField = 0;
};
