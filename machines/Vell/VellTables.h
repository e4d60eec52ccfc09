#pragma once
// The constant data of "The Works Of Vell": pay table, both strip sets, the symbols' pictures,
// animations and sounds, and the tables and layout of the Raven and Pit bonuses.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Vell {

inline constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 15, 150},    // 1 BlackCat
    {0, 0, 20, 75, 500},   // 2 Vell
    {0, 0, 20, 75, 500},   // 3 Raven
    {0, 0, 10, 25, 250},   // 4 Cask
    {0, 0, 15, 50, 300},   // 5 FallOfUsher
    {0, 0, 5, 20, 200},    // 6 Lenore
    {0, 0, 5, 20, 200},    // 7 PitPendulum
    {0, 2, 5, 10, 100},    // 8 Pumpkin
    {0, 0, 3, 20, 100},    // 9 Scatter (x total bet, anywhere)
    {0, 0, 0, 0, 0},       // 10 BonusRaven
    {0, 0, 0, 0, 0},       // 11 TelltaleHeart
    {0, 0, 50, 250, 2500}, // 12 Wild
};

// Symbol ids by strip position, reels 1 to 5, RealWorld.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 8, 4,  10, 7,  6, 3,  5, 10, 3, 5,  6,  10, 8, 5, 8, 5, 7, 10, 7, 4, 6,
     8, 1, 12, 4,  1,  3, 12, 1, 7,  8, 12, 10, 8,  2, 3, 1, 9, 3, 7,  4, 7, 8,
     6, 4, 1,  2,  10, 8, 4,  1, 6,  1, 10, 6,  3,  2, 4, 5, 9, 7, 6,  5},
    {2,  8,  4, 10, 7, 6, 3, 5, 10, 3, 5, 6, 10, 8, 5, 8, 5,  7, 10, 7, 4, 6, 8,  1, 2, 4, 1, 9, 12, 1, 7, 8,
     12, 10, 8, 2,  3, 1, 9, 3, 7,  4, 7, 8, 6,  4, 1, 2, 10, 8, 4,  1, 6, 1, 10, 6, 3, 2, 4, 5, 9,  7, 6, 5},
    {2,  8,  4, 10, 7, 6, 3, 5, 10, 3, 5, 6, 10, 8, 5, 8, 5,  7, 10, 7, 4, 6, 8,  1, 6, 4, 1, 2, 12, 1, 7, 8,
     12, 10, 8, 2,  3, 1, 9, 3, 7,  4, 7, 8, 6,  4, 1, 2, 10, 8, 4,  1, 6, 1, 10, 6, 3, 2, 4, 5, 9,  7, 6, 5},
    {2,  8, 4,  10, 7,  6, 3, 5, 10, 3, 5,  6,  10, 8, 5, 8, 5, 7, 10, 7, 4, 6,
     10, 8, 12, 3,  1,  9, 2, 1, 7,  8, 12, 10, 8,  2, 3, 1, 9, 3, 7,  4, 7, 10,
     6,  4, 1,  2,  10, 8, 4, 1, 6,  1, 10, 6,  3,  2, 4, 5, 9, 7, 6,  5},
    {2,  8, 4, 10, 7,  6, 3,  5, 10, 3, 5,  6,  10, 8, 5, 11, 8, 7, 10, 7, 4, 6,
     10, 1, 7, 4,  1,  9, 12, 1, 7,  8, 12, 10, 8,  2, 3, 9,  1, 3, 2,  4, 7, 10,
     6,  4, 1, 2,  10, 8, 4,  1, 6,  1, 10, 6,  3,  2, 4, 5,  9, 7, 6,  5},
};

// DreamWorld plays the same strips but for these positions (the RealWorld symbol kept beside the new
// one, so the table checks itself below).
struct StripChange {
    int32_t reel; // 0 to 4
    int32_t position;
    int32_t realWorld;
    int32_t dreamWorld;
};
inline constexpr StripChange DreamWorldChanges[] = {
    {0, 15, 8, 12}, {0, 21, 6, 8},  {0, 22, 8, 2},  {0, 23, 1, 3},  {0, 28, 12, 8}, {1, 13, 8, 12},
    {1, 22, 8, 12}, {1, 43, 8, 12}, {2, 13, 8, 12}, {2, 21, 6, 9},  {2, 24, 6, 12}, {2, 26, 1, 10},
    {2, 35, 2, 12}, {3, 1, 8, 12},  {3, 15, 8, 12}, {3, 28, 2, 12}, {4, 2, 4, 12},  {4, 6, 3, 12},
    {4, 30, 7, 3},  {4, 40, 2, 6},  {4, 41, 4, 2},  {4, 44, 6, 7},  {4, 57, 2, 8},
};
struct StripSet {
    int32_t strips[ReelCount][StripLength];
};
constexpr StripSet DreamWorldStripSet() {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            set.strips[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        set.strips[change.reel][change.position] = change.dreamWorld;
    return set;
}
inline constexpr StripSet DreamWorld = DreamWorldStripSet();
constexpr bool ChangesStartFromRealWorld() {
    for (const StripChange& change : DreamWorldChanges)
        if (RealWorldStrips[change.reel][change.position] != change.realWorld) return false;
    return true;
}
static_assert(ChangesStartFromRealWorld());

// The forced outcomes of the developer key: the bonus symbol on the bottom row of reels 1 to 3 at
// stop 3 (Raven) or 8 (Pit), the heart at stop 15 of reel 5.
inline constexpr int32_t ForcedRavenStop = 3;
inline constexpr int32_t ForcedRavenReel5Stop = 2;
inline constexpr int32_t ForcedPitStop = 8;
inline constexpr int32_t ForcedHeartStop = 15;

// Folders.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Vell\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Vell\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Vell\\Symbols\\";
inline constexpr const char* RavenFolder = "..\\Gfx\\SlotGames\\Vell\\BonusRaven\\";
inline constexpr const char* PitFolder = "..\\Gfx\\SlotGames\\Vell\\BonusPit\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Vell\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Vell\\ReelPlate\\Logo%d.psd";
inline constexpr const char* FontFile = "..\\Gfx\\SlotGames\\Vell\\VellFont.psd";
inline constexpr int32_t FontWidths[10] = {27, 21, 23, 22, 27, 22, 26, 23, 26, 25};

// Still symbol pictures by symbol id - 1, and which carry alpha.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "BlackCat_00.psd",    "Vell_00.psd",       "Raven_00.psd",         "Cask_00.psd",
    "FallOfUsher_00.psd", "Lenore_00.psd",     "PitPendulum_00.psd",   "Pumpkin_00.psd",
    "Scatter_00.psd",     "BonusRaven_00.psd", "TelltaleHeart_00.psd", "Wild_00.psd",
};
inline constexpr bool SymbolAlpha[SymbolCount] = {true,  true, true,  false, false, true,
                                                  false, true, false, false, false, true};

// The thirteen symbol animations, in the members' order: pattern, frames and alpha; every one shows a
// frame 67 ms.
enum Animation : int32_t {
    BlackCatAnimation,
    VellAnimation,
    RavenAnimation,
    CaskAnimation,
    FallOfUsherAnimation,
    LenoreAnimation,
    PitPendulumAnimation,
    PumpkinAnimation,
    ScatterAnimation,
    BonusRavenAnimation,
    WildAnimation,
    BonusPitAnimation,
    TelltaleHeartAnimation,
    AnimationCount,
};
inline constexpr uint32_t AnimationFrameMs = 67;
inline constexpr uint32_t AnimationHoldMs = 1000;
inline constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "BlackCat_%02d.psd", .frames = 45, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Vell_%02d.psd", .frames = 60, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Raven_%02d.psd", .frames = 45, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Cask_%02d.psd", .frames = 60, .delayMs = AnimationFrameMs},
    {.pattern = "FallOfUsher_%02d.psd", .frames = 74, .delayMs = AnimationFrameMs},
    {.pattern = "Lenore_%02d.psd", .frames = 60, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "PitPendulum_%02d.psd", .frames = 45, .delayMs = AnimationFrameMs},
    {.pattern = "Pumpkin_%02d.psd", .frames = 60, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Scatter_%02d.psd", .frames = 60, .delayMs = AnimationFrameMs},
    {.pattern = "BonusRaven_%02d.psd", .frames = 45, .delayMs = AnimationFrameMs},
    {.pattern = "Wild_%02d.psd", .frames = 60, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "BonusPit_%02d.psd", .frames = 45, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "TelltaleHeart_%02d.psd", .frames = 45, .alpha = true, .delayMs = AnimationFrameMs},
};
inline constexpr int32_t HeartOverlayFrames = 8;

// Sounds by role; every file lies in the machine's sound folder.
inline constexpr const char* WinSoundFiles[13] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Vell\\WPBlackCat.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPVell.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPRaven.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPCask.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPFallofUsher.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPLenore.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPPendulum.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPPumpkin.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Vell\\WPWild.mp3",
};
inline constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Vell\\WPIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Vell\\WPSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Vell\\WPLargeJack.mp3",
};
inline constexpr const char* HeartTriggerSound = "..\\Sounds\\SlotGames\\Vell\\WPTellTaleHeartBonus.mp3";
inline constexpr const char* PitTriggerSound = "..\\Sounds\\SlotGames\\Vell\\WPPendulumBonus.mp3";
inline constexpr const char* RavenTriggerSound = "..\\Sounds\\SlotGames\\Vell\\WPRavenBonus.mp3";
inline constexpr const char* RavenMusicFile =
    "..\\Sounds\\SlotGames\\Vell\\RavenBonus\\WPRavenBonusMusic.mp3";
inline constexpr const char* PitMusicFile =
    "..\\Sounds\\SlotGames\\Vell\\PendulumBonus\\WPPendulumBonusMusic.mp3";
inline constexpr uint32_t RavenMusicRelayMs = 104000;
inline constexpr uint32_t PitMusicRelayMs = 75665;
inline constexpr uint32_t BonusCounterRelayMs = 2000;
inline constexpr const char* MarqueeTexts[2] = {"NEVERMORE!", "THE BLACK CAT!"};

// A button whose picture is missing takes clicks on a square of this size, so that the bonus can
// still be played to its end.
inline constexpr int32_t MissingButtonArea = 100;

// Feature start delays (ms).
inline constexpr int32_t BonusStartDelayMs = 3500;
inline constexpr int32_t OtherStartDelayMs = 3000;

// ----- The Tell-Tale Heart -----
inline constexpr uint32_t HeartbeatMs = 1275;
inline constexpr uint32_t HeartOverlayStepMs = 67;

// ----- The Raven bonus -----
inline constexpr int32_t WindowCount = 9;
inline constexpr int32_t RavenSymbols[WindowCount] = {1, 2, 3, 4, 5, 6, 7, 8, 12};
inline constexpr int32_t ShuffleSwaps = 100;
inline constexpr int32_t ShutterOpenFrame = 6;
// Credits per credit bet per line, by level and windows showing one picked symbol (3 to 9).
inline constexpr int32_t RavenAwardTable[3][7] = {
    {10, 20, 40, 100, 250, 600, 1000},
    {15, 30, 60, 125, 300, 800, 2500},
    {20, 40, 80, 150, 500, 1000, 5000},
};
inline constexpr int32_t WindowLeft[3] = {295, 424, 555};
inline constexpr int32_t WindowTop[3] = {203, 316, 429};
inline constexpr int32_t WindowWidth = 114;
inline constexpr int32_t WindowHeight = 103;
inline constexpr int32_t ShutterX[3] = {278, 408, 538};
inline constexpr int32_t ShutterY[3] = {198, 311, 424};
inline constexpr int32_t WindowSymbolX[3] = {294, 422, 553};
inline constexpr int32_t WindowSymbolY[3] = {202, 316, 428};
inline constexpr int32_t HighlightX[3] = {281, 411, 541};
inline constexpr int32_t HighlightY[3] = {189, 302, 415};
inline constexpr Point RavenPerchOffset{57, 97};
inline constexpr Point RavenCryOffset{23, 85};
inline constexpr float RavenHomeX = 379.0f;
inline constexpr float RavenHomeY = -61.0f;
inline constexpr Point LenorePos{21, 103};
inline constexpr Point ChartPos{7, 444};
inline constexpr Point InstructionsPos{87, 133};
inline constexpr Point RavenContinuePos{283, 377};
inline constexpr Point CongratulationsPos{171, 216};
inline constexpr Point RavenWinPos{108, 35};
inline constexpr int32_t RavenDownFrames = 31;
inline constexpr int32_t RavenCryFrames = 31;
inline constexpr int32_t RavenInFrames = 38;

// ----- The Pit bonus -----
// Credits per credit bet per line, by level and symbol id - 1.
inline constexpr int32_t PitSymbolValueTable[3][SymbolCount] = {
    {4, 60, 50, 20, 35, 8, 12, 2, 75, 2, 0, 100},
    {5, 70, 65, 25, 40, 10, 15, 2, 100, 2, 0, 175},
    {10, 90, 70, 40, 65, 15, 25, 5, 170, 5, 0, 250},
};
inline constexpr int32_t ColumnLength = 7;
inline constexpr int32_t SymbolStep = 104;
inline constexpr int32_t LeftColumnX = 5;
inline constexpr int32_t LeftColumnTop = -116;
inline constexpr int32_t RightColumnX = 679;
inline constexpr int32_t RightColumnTop = -12;
inline constexpr int32_t SwingSymbolCount = 3;
inline constexpr int32_t SwingFrameMs[3] = {83, 67, 50};
inline constexpr int32_t PendulumFrames = 64;
inline constexpr int32_t PendulumRiseMax = 339;
inline constexpr Point PitContinuePos{283, 362};
inline constexpr Point StartPendulumPos{243, 221};
inline constexpr Point KeepBoxPos{158, 132};
inline constexpr Point KeepBoxAmountPos{400, 180};
inline constexpr Point KeepButtonPos{180, 228};
inline constexpr Point TryAgainButtonPos{180, 329};
inline constexpr Point SwingMeterPos{288, 430};
inline constexpr Point SwingMeterAmountPos{400, 480};
inline constexpr Point PitWinPos{400, 565};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::Always,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace Vell
