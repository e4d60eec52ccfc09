#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

// "Divev Ozi": twenty lines, eight line symbols, a Scatter, a FreeSpins symbol and a Sun wild that
// doubles every line it completes for another symbol. Three FreeSpins symbols start ten free spins
// behind a stone door, with a multiplier that grows by one each free spin up to 20; the round ends on
// an award screen and is paid with the triggering spin's own wins in one count-up.
class VivudIziSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 48;

    enum Symbol : int32_t {
        FirePot = 1,
        Jewels = 2,
        Lion = 3,
        Logo = 4,
        Mask = 5,
        Pendant = 6,
        Pottery = 7,
        Statue = 8,
        Scatter = 9,
        FreeSpins = 10,
        Sun = 11,
    };
    static constexpr int32_t SymbolCount = 11;

    // The door and award screen run as in-game bonus states of their own.
    enum FeatureState : int32_t {
        DoorClosing = 11,
        DoorOpening = 12,
        AwardScreen = 13,
        AwardLeaving = 14,
    };

    static constexpr int32_t FreeSpinsAwarded = 10;
    static constexpr int WildOverlayFrames = 29; // the 2X overlay over a Sun that doubled a line
    static constexpr int32_t MaxMultiplier = 20;

    // One multiplier label rising straight up out of a winning cell during the free spins.
    struct MultiplierFlight {
        int32_t state = 0; // 0 idle, 1 waiting, 2 rising
        float x = 0.0f;
        float startX = 0.0f;
        float targetX = 0.0f;
        float y = 0.0f;
        float startY = 0.0f;
        float targetY = -104.0f; // above the top of the screen
        uint32_t clock = 0;      // start of the current wait or rise
        uint32_t duration = 0;   // the wait before rising, then the rise itself
        uint32_t fadeClock = 0;
        uint8_t fadingIn = 0;
        uint8_t finished = 0;
    };

    VivudIziSlotGameClass(BDKClient* client, int unused);
    ~VivudIziSlotGameClass() override;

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
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void CountUpFreeSpinWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReels() override;
    void DrawSpinningReels() override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The machine's own steps of the load plan (VivudIzi.cpp keeps the table): the pictures and fonts
    // it keeps in `pictures`, each from the folder its row set.
    void LoadShadowsAndLeavesStep(int32_t);
    void LoadBaseWildOverlayStep(int32_t);
    void CreateFreePicturesStep(int32_t);
    void LoadFreePlatesStep(int32_t);
    void LoadFreeSymbolsStep(int32_t);
    void LoadFreeWildOverlayStep(int32_t);
    void LoadAwardScreenStep(int32_t);
    void LoadAwardTextStep(int32_t);
    void LoadAwardDustStep(int32_t);

    // Operations of the free spins without a slot.
    void ResetMultiplierFlights();
    void StartMultiplierFlights();
    void UpdateMultiplierFlights();
    void DrawMultiplierFlights();

  protected:
    // The multiplier as every win uses it: 1 to 20.
    int32_t ClampedMultiplier() const;
    // The multiplier that applies to this spin's wins: the clamped one in free spins, else 1.
    int32_t WinMultiplier() const;
    // The free-spin pictures show while the round is entered or runs.
    bool ShowsFreeSymbols() const { return freeSpinsTriggered || freeSpinsRunning; }
    // Puts the free or the base symbol pictures into the engine's symbol slots; answers the set that
    // was there, so a draw can put it back.
    bool ShowSymbolSet(bool free);
    FrameAnimation* BaseAnimationOf(int32_t symbol);
    FrameAnimation* FreeAnimationOf(int32_t symbol);
    // True when the engine's line cycle has some win to show.
    bool AnyWinOnShow() const;
    // Leaving the award screen: the base window comes back.
    void EndAwardScreen();
    // After the award screen has gone: the triggering spin's wins and the round total in one win.
    void PayFreeSpinRound();
    void DrawDoorOrAwardScreen();
    // The 2X overlay's frames from the graphics folder, made first where needed.
    static void LoadWildOverlayFrames(Owned<ZandorSurface> (&frames)[WildOverlayFrames]);
    void DrawSpinsRemainingAndTotal();
    void UpdateFreeSpinMusic();
    int32_t FreeSpinTotal() const { return lineWins[freeSpinLineIndex]; }

  public:
    // The machine's own pictures and fonts, and its own samples: unloading empties each group at once.
    struct Pictures {
        Owned<ZandorSurface> baseWildOverlay[WildOverlayFrames];
        Owned<ZandorSurface> topReelShadow;
        Owned<ZandorSurface> bottomReelShadow;
        Owned<ZandorSurface> topLeaves;
        Owned<ZandorSurface> rightLeaves;
        Owned<ZandorSurface> leftLeaves;
        // The free spins.
        Owned<FontClass> numberFont;
        Owned<ZandorSurface> transitionDoor;
        Owned<ZandorSurface> freeReelPlate;
        Owned<ZandorSurface> multiplierBox;
        Owned<ZandorSurface> freeSymbolPictures[SymbolCount]; // by symbol id - 1
        Owned<ZandorSurface> freeWildOverlay[WildOverlayFrames];
        Owned<ZandorSurface> awardScreenFrames[3];
        Owned<ZandorSurface> clickToContinue;
        Owned<ZandorSurface> awardDustFrames[30];
        Owned<FontClass> awardFont;
    };
    struct Sounds {
        Owned<ZandorSample> acceleratingMusic;
        Owned<ZandorSample> fullSpeedMusic;
        Owned<ZandorSample> doorTransitionSample;
        Owned<ZandorSample> doorOpenSample;
        Owned<ZandorSample> doorCloseSample;
        Owned<ZandorSample> awardLoopSample;
    };
    Pictures pictures;
    Sounds sounds;

    // Base game.
    FrameAnimation
        baseAnimations[9]; // Scatter, FreeSpins, Sun, Fire pot, Jewels, Lion, Logo, Pendant, Statue
    uint8_t wildOverlayRunning = 0;
    int32_t wildOverlayFrame = 0;
    uint32_t wildOverlayClock = 0;

    // Free spins.
    int32_t freeSpinMultiplier = 1;
    int32_t freeRoundOver = 0;
    int32_t awardScreenFrame = 0;
    uint32_t awardScreenClock = 0;
    int32_t awardDustFrame = 0;
    uint32_t awardDustClock = 0;
    FrameAnimation freeAnimations[8]; // Scatter, Sun, Fire pot, Jewels, Lion, Logo, Pendant, Statue
    uint8_t fullSpeedStarted = 0;
    MultiplierFlight multiplierFlights[ReelCount];
    // The engine's symbol slots hold the free pictures while this is set.
    bool freeSymbolsInSlots = false;
};
