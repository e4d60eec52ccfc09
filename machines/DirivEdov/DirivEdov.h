#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DirivEdov/DirivEdovTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace DirivEdov {
// One oil rig of the drilling bonus.
struct Rig {
    int32_t bit = 0; // the bit it drills with, 0 to 2
    Point oilLabelPos;
    Point creditsLabelPos;
    float depth = SurfaceDepth; // y of the drill bit
    uint32_t depthTime = 0;
    float drillCredits = 0.0f;
    float pumpedOil = 0.0f;
    uint8_t struckOil = 0;
    int32_t pumpRate = PumpRate;
};
// The speed of bit k, and the turning-bit animation of rig k.
struct BitRecord {
    int32_t speed = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
};
// A length of oil rising in a rig's pipe.
struct OilSegment {
    uint8_t active = 0;
    float y = SegmentStartY;
    uint32_t time = 0;
};
} // namespace DirivEdov

// "Dad Areraz": nine lines, eight line symbols, a Scatter paid on the total bet, a Bonus symbol and a
// Wild that also pays on its own. Three to five Bonus symbols from reel 1 on a played line start the
// oil drilling bonus: three rigs race to the oil under the player's picks of drill bit, and the
// player's rig wins the depth it drilled and the oil it pumps.
class DirivEdovSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 8;

    enum Symbol : int32_t {
        Barrrels = 1,
        Cash = 2,
        GasPump = 3,
        OilRig = 4,
        OilDerick = 5,
        OilPump = 6,
        SpotOiler = 7,
        Trucker = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    // The drilling bonus's states.
    enum BonusState : int32_t {
        WaitingForPick = 10,
        BitPicked = 12,
        Drilling = 13,
        Pause = 14,
        PumpingOut = 15,
        FinalAward = 16,
    };

    DirivEdovSlotGameClass(BDKClient* client, int unused);
    ~DirivEdovSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void SymbolsStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' stops start no feature on the machine's strips: nothing is forced.
    ForcedOutcomes DeveloperOutcomes() const override { return {0}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // The drilling bonus's operations without a slot.
    // Gives the three bits three different speeds.
    void DrawBitSpeeds();
    // The bits of a pick: the player's rig takes playerBit, the rivals the two others.
    void AssignBits(int32_t playerBit);
    // The bit whose button holds the point, the first of A, B, C; -1 for none.
    int32_t BitAt(int32_t x, int32_t y) const;
    // Pumps what is left of the reservoir out at once, shared among the rigs that struck oil by their
    // pump rates.
    void EmptyReservoir();
    bool AnyRigStruckOil() const;
    void LoadBonusFontsStep(int32_t progress);
    void LoadDrillBitsStep(int32_t progress);
    void LoadGushersStep(int32_t progress);
    void LoadBitPicturesStep(int32_t progress);
    void UnloadBonusGraphics();

    // Base game.
    FrameAnimation symbolAnimations[DirivEdov::SymbolCount];
    int32_t bonusWin = 0;

    // The drilling bonus.
    Owned<FontClass> tallyFont;
    Owned<FontClass> awardFont;
    Owned<ZandorSurface> drillBitFrames[DirivEdov::BitCount][DirivEdov::DrillFrames];
    Owned<ZandorSurface> drillShaftPicture;
    Owned<ZandorSurface> gusherFrames[DirivEdov::RigCount][DirivEdov::GusherFrames];
    Owned<ZandorSurface> oilPicture;
    Owned<ZandorSurface> bitPictures[DirivEdov::BitCount][2]; // pointer over, picked
    Owned<ZandorSurface> pickPanelPicture;
    Owned<ZandorSurface> pipeOilPicture;
    Owned<ZandorSurface> reservoirFrontPicture;
    Owned<ZandorSurface> reservoirBackPicture;
    Owned<ZandorSurface> groundPicture;
    Owned<ZandorSurface> groundTopPictures[3]; // left, middle, right
    Owned<ZandorSurface> tallyPanelPicture;
    Owned<ZandorSurface> finalAwardPicture;
    Owned<ZandorSurface> finalAwardPanelPicture;
    Owned<ZandorSurface> outOfGamePicture;
    HitRect bitButtons[DirivEdov::BitCount];
    int32_t hoveredBit = -1;
    int32_t chosenBit = -1;
    int32_t picksLeft = 0;
    DirivEdov::BitRecord bitRecords[DirivEdov::BitCount];
    DirivEdov::Rig rigs[DirivEdov::RigCount];
    int32_t oilTotal = 0;
    int32_t oilLeft = 0;
    float oilLevel = DirivEdov::FullOilLevel;
    uint32_t lastPumpTime = 0;
    uint8_t pumpingPaused = 0;
    uint8_t pumpingActive = 0;
    DirivEdov::OilSegment oilSegments[DirivEdov::RigCount][DirivEdov::OilSegments];
    int32_t segmentIndex[DirivEdov::RigCount] = {};
    uint8_t gusherPlaying[DirivEdov::RigCount] = {};
    uint8_t gusherDone[DirivEdov::RigCount] = {};
    int32_t gusherFrame[DirivEdov::RigCount] = {};
    uint32_t gusherTime[DirivEdov::RigCount] = {};
    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> drillLoops[3];
    Owned<ZandorSample> pumpLoop;
    Owned<ZandorSample> oilSpraySound;
    Owned<ZandorSample> bitHoverSound;

  private:
    void PumpOil(uint32_t now);
    void AnimateOil(uint32_t now);
    void DrillRig(int32_t rig, uint32_t now);
    void StrikeOil(int32_t rig, uint32_t now);
    // Frames, frame times and depth times start afresh for a drilling.
    void RestartDrillingClocks(uint32_t now);
    void FadeOutDrillLoops();
    void StopDrillLoops();
    void EndDrillingBonus();
    void DrawRigs();
    void DrawPanel();
    void DrawRigLabels();
};
