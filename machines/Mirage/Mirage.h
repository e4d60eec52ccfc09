#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Mirage/MirageTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Doruve": nine lines on a beach, seven line symbols, a Scatter paid on the total bet, a Bonus symbol
// and a Wild that doubles every symbol run it helps. The Bonus on reels 1, 3 and 5 starts free spins,
// on which some of the cells the reels are about to show turn into mirage wilds, one after another,
// while the reels spin on. A crab walks across the screen now and then.
class MirageSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 35;

    enum Symbol : int32_t {
        Bongos = 1,
        Dolphin = 2,
        Sailboats = 3,
        Starfish = 4,
        Sunglasses = 5,
        CoconutDrink = 6,
        TropicalDrink = 7,
        Scatter = 8,
        Bonus = 9,
        Wild = 10,
    };

    static constexpr int32_t FreeSpinsDreamWorld = 11;
    static constexpr int32_t FreeSpinsRealWorld = 9;
    static constexpr int32_t FreeSpinsAdded = 5;
    static constexpr int32_t CellCount = ReelCount * RowCount;
    static constexpr int32_t MirageSampleCount = 15;

    // One window cell of a free spin on its way to becoming a mirage wild.
    struct MirageCell {
        uint8_t pending = 0;
        uint8_t revealing = 0;
        uint8_t phaseTwo = 1;
        uint8_t wild = 0;
        int32_t frame = 0; // 0 to 44
        uint32_t frameTime = 0;
        uint32_t phaseStart = 0;
    };

    // Which reel stops may turn into mirage wilds, 1 = marked. It belongs to the program, not to one
    // machine object: it outlives the machine and the next opening finds the marks it left.
    static uint8_t MirageMask[ReelCount][StripLength];
    // Every mark off, as at program start (for tests).
    static void ClearMirageMask();

    MirageSlotGameClass(BDKClient* client, int unused);
    ~MirageSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void ReelFramesStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void FirstLogoStep(int32_t progress);
    void MirageStep(int32_t progress);
    void CrabStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnSpinStart() override;
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGameWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

    // Symbols 6 and 7 have no win animation: their pictures stay on the reels.
    bool CanAnimateSymbol(int32_t symbol);
    // The animation of a symbol id; null for one without.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The crab -----
    void ResetCrab();
    void UpdateCrab();
    void DrawCrab();

    // ----- Mirage wilds in free spins (MirageWilds.cpp) -----
    // A new mask over the strips in use: stops holding 8, 9 or 10 keep their marks.
    void DrawMirageMask();
    void ClearMirageCells();
    // The whole mirage state as InitGame leaves it.
    void ResetMirageState();
    void StartNextMirageCell();
    void StepMirageReveals();
    void DrawMirageWilds(int32_t reel);
    void DrawMirageReveals(int32_t reel);
    // The round's closing fade: 255 down to 0; -1 while the round is not closing.
    int32_t ClosingFadeAlpha() const;

  protected:
    // A mirage wild reads as the Wild on the lines of a free spin; scatters and triggers keep reading
    // the reels.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;
    // In free spins with marked cells the reels stop further apart, and only once every marked cell
    // has turned wild.
    void DrawNextReelDelay() override;
    bool MayStopReel(int32_t reel) override;

  public:
    // Base game.
    FrameAnimation symbolAnimations[Mirage::AnimationCount];
    Owned<ZandorSurface> reelFrames[2]; // Reel1 and Reel2
    Owned<ZandorSurface> freeSpinReelPlate;

    // Logo: Logo1 played once, then Logo2 for a while.
    FrameAnimation logo1Pictures; // drawn by frame number
    uint8_t logoSequenceRunning = 1;
    uint8_t logoSequenceEnded = 0;
    uint32_t logoStepTime = 0;
    int32_t logoFrame = 0;

    // Crab.
    FrameAnimation crabPictures; // drawn by frame number
    float crabX = -60.0f;
    int32_t crabDirection = 1; // 1 walking right, 0 left
    int32_t crabSpeed = 15;    // pixels per 100 ms
    int32_t crabRow = 0;
    int32_t crabFrame = 0;
    uint32_t crabFrameTime = 0;
    uint8_t crabWalking = 0;
    uint32_t crabIdleMs = 0;
    uint32_t crabIdleTargetMs = 5000;
    uint32_t crabTickTime = 0;

    // Mirage wilds.
    MirageCell mirageCells[CellCount];
    int32_t markedCellCount = 0;
    uint8_t allRevealed = 0;
    int32_t mirageSampleIndex = 0;
    FrameAnimation miragePictures[2]; // SpecialMirage, SpecialMirage2, drawn by frame number
    Owned<ZandorSample> mirageSamples[MirageSampleCount];
    Owned<LoopingMusicClass> freeSpinMusic;
};
