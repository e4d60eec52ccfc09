#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RirozaDovez/RirozaDovezTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zadode Vizuv": twenty lines of farmyard symbols with a Wild, a Scatter paid on the total bet and a
// Bonus symbol on reels 1 and 5. A Moon multiplier of 1 to 5 is drawn for every spin and multiplies
// Moon line pays. Two Bonus symbols start seven free spins; every free spin ends in an offer to spin
// one reel again on its own, or to keep the reels, and only the reels as they finally stand can add
// seven more spins.
class RirozaDovezSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 7;

    enum Symbol : int32_t {
        BeefCuts = 1,
        Chewing = 2,
        CowTail = 3,
        MadCow = 4,
        Milking = 5,
        Moon = 6,
        Ufo = 7,
        Bonus = 8,
        Scatter = 9,
        Wild = 10,
    };

    // The re-spin offer and the re-spun reel run as in-game bonus states.
    enum RespinState : int32_t {
        RespinOffer = 10,
        RespinSpinning = 11,
    };

    static constexpr int32_t FreeSpinsAwarded = 7;
    // The re-spun reel turns at least this many whole steps.
    static constexpr int32_t RespinMinimumSteps = 3;

    RirozaDovezSlotGameClass(BDKClient* client, int unused);
    ~RirozaDovezSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void AllocateMoonAnimationsStep(int32_t progress);
    void LoadMoonAnimationsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    // A reel spun again puts the free spin's shown win at stake; the round's close scores the base
    // window again at the last spin's moon.
    ShownWinRule ShownWinRuleNow() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

    // The re-spin offer (RirozaDovezRespin.cpp).
    void RespinReel(int32_t reel);
    void UpdateRespinHover();
    void UpdateRespinningReel();

    // The free-spin panel: faded in while free spins are pending, out as the round closes.
    void DrawFreeSpinsPanel();
    // The animation of a symbol id other than the Moon; null for none.
    FrameAnimation* AnimationOf(int32_t symbol);
    // The spin's moon multiplier as an index into the moon arrays (multiplier - 1).
    int32_t MoonIndex() const;

    // Sounds.
    Owned<ZandorSample> freeSpinMusic;
    Owned<ZandorSample> respinSample;
    Owned<ZandorSample> reelHoverSample;

    // Win animations of symbols 1 to 5 and 7 to 10, and of the Moon by moon multiplier - 1.
    FrameAnimation symbolAnimations[RirozaDovez::SymbolAnimationCount];
    FrameAnimation moonAnimations[RirozaDovez::MaxMoonMultiplier];

    // The moon multiplier of the spin, 1 to 5, and its picture's fades, by multiplier - 1.
    int32_t moonMultiplier = 1;
    uint8_t moonMultiplierShown[RirozaDovez::MaxMoonMultiplier] = {};
    uint8_t moonMultiplierFadingIn[RirozaDovez::MaxMoonMultiplier] = {};
    uint32_t moonMultiplierFadeStart[RirozaDovez::MaxMoonMultiplier] = {};
    Owned<ZandorSurface> moonMultiplierPictures[RirozaDovez::MaxMoonMultiplier];

    Owned<ZandorSurface> freeSpinsPanel;
    Owned<ZandorSurface> reelSelectFrame;

    // The re-spin: answered for this spin (or no offer can come), the reel spun again, the reel under
    // the pointer during the offer.
    uint8_t respinDecided = 1;
    int32_t respinReel = -1;
    int32_t hoveredReel = -1;
};
