#pragma once
// The constant data of "Vezudo Vavav": pay table, the RealWorld strips with the cells the DreamWorld
// strips change, the line rule, and the picture and sound names.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace VezudoVavav {

constexpr int32_t SymbolCount = 12;
constexpr int32_t ScatterSymbol = 9;
constexpr int32_t SpecialSymbol = 10; // free-spin strips only
constexpr int32_t FreeSpinSymbol = 11;
constexpr int32_t WildSymbol = 12;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VezudoVavav\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VezudoVavav\\Symbols\\";
constexpr const char* AnimationFolder = "..\\gfx\\SlotGames\\VezudoVavav\\Symbols\\";
constexpr const char* TransitionFolder = "..\\Gfx\\SlotGames\\VezudoVavav\\Transition\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VezudoVavav\\";
constexpr const char* OwnSoundFolder = "../Sounds/SlotGames/VezudoVavav/";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VezudoVavav\\LogoAnim\\Logo%02d.jpg";
constexpr int32_t LogoFrames = 12;
constexpr int32_t AnimationFrameMs = 83;

// Credits per credit bet per line for one to five of each symbol; the scatter's row is x total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 15, 100},     // 1
    {0, 0, 10, 30, 150},    // 2
    {0, 2, 20, 100, 400},   // 3
    {0, 0, 10, 40, 150},    // 4
    {0, 3, 25, 250, 500},   // 5
    {0, 0, 5, 20, 100},     // 6
    {0, 0, 20, 100, 250},   // 7
    {0, 5, 50, 300, 1000},  // 8
    {0, 3, 7, 0, 0},        // 9 scatter
    {0, 0, 0, 0, 0},        // 10 free-spin special
    {0, 0, 0, 0, 0},        // 11 free-spin symbol
    {2, 10, 100, 500, 4000} // 12 wild
};

// Wild 12 stands for the flowers; 9, 10 and 11 end a run and a run of 9 pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(WildSymbol, SymbolsOf({9, 10, 11}), SymbolsOf({9}));

constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {7, 5, 4, 6, 7, 4, 2, 6,  4, 11, 1, 3, 12, 9, 6, 5, 7, 6, 11, 8, 2, 1, 1, 7, 3, 4, 2, 7, 3, 8, 1, 9,
     7, 2, 1, 2, 5, 4, 6, 11, 1, 5,  2, 9, 6,  4, 6, 8, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 6, 3, 7, 6, 2, 3},
    {7, 5, 4, 6, 7, 4, 2, 6, 4, 11, 1, 3,  12, 1, 6, 5, 7, 6, 11, 8, 8, 1, 1, 7, 3, 7, 2, 7, 3, 8, 1, 11,
     7, 2, 1, 2, 5, 4, 6, 1, 1, 5,  2, 11, 6,  4, 6, 8, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 6, 3, 7, 6, 2, 3},
    {7, 5,  4, 6, 7, 4, 2, 6,  4, 11, 1, 3, 12, 9, 6, 5, 7, 6, 11, 8, 2, 1, 1, 7, 3, 4, 2, 7, 3, 8, 1, 9,
     7, 12, 1, 2, 5, 4, 5, 11, 1, 5,  2, 9, 6,  4, 6, 8, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 6, 3, 7, 6, 2, 3},
    {7, 5, 4, 6, 5, 4, 2,  6, 4, 11, 1, 3,  12, 1, 6, 5, 7, 6, 11, 8, 8, 5, 1, 7, 3, 7, 2, 7, 3, 8, 1, 11,
     7, 2, 1, 2, 5, 4, 12, 1, 1, 5,  2, 11, 6,  4, 6, 8, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 6, 3, 7, 6, 2, 3},
    {7, 5, 4, 6, 7, 8, 5, 6,  4, 11, 1, 3, 12, 9, 6, 5, 7, 3, 11, 8, 2, 1, 3, 7, 3, 7, 12, 7, 3, 8, 1, 9,
     7, 2, 1, 2, 5, 4, 5, 11, 1, 5,  2, 9, 6,  4, 6, 8, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 6,  3, 7, 6, 2, 3},
};

constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {7, 5, 4, 6,  7, 10, 2, 6, 4, 8, 1, 3, 8, 9, 6, 5,  7, 6, 10, 8, 2, 9, 1, 7, 3, 9, 2,  7, 3, 8, 1, 9,
     7, 2, 1, 10, 5, 4,  6, 3, 1, 5, 2, 9, 6, 4, 6, 10, 1, 4, 3,  2, 1, 2, 4, 8, 5, 4, 10, 3, 7, 6, 2, 3},
    {7, 5, 7, 8, 3, 1, 6, 8, 2, 4, 3, 1, 8, 8, 1, 5, 4, 6, 5, 2,  7, 6, 4, 1, 3, 5, 2, 1, 3, 6, 2, 4,
     7, 8, 4, 2, 5, 4, 1, 3, 1, 5, 3, 6, 6, 1, 7, 8, 6, 4, 2, 12, 7, 2, 4, 7, 5, 8, 6, 3, 7, 6, 2, 3},
    {7, 5, 7, 8, 4, 2, 6, 5, 7, 9, 5, 12, 1, 9, 3, 4, 2, 1, 5, 8, 2, 6, 9, 7, 3, 1, 2, 1, 3, 6, 4, 9,
     1, 5, 2, 1, 5, 4, 2, 3, 9, 1, 8, 6,  7, 6, 4, 8, 1, 4, 3, 4, 7, 2, 4, 7, 5, 8, 6, 3, 7, 6, 2, 3},
    {7, 5, 2, 8, 1, 1, 2, 8, 7, 3, 1, 4, 6, 1, 6, 4, 4, 4, 5, 8,  2, 6, 5, 1, 1, 5, 2, 6, 3, 2, 4, 6,
     7, 1, 3, 1, 5, 4, 7, 2, 2, 5, 3, 6, 7, 4, 1, 8, 6, 7, 3, 12, 7, 2, 4, 3, 5, 8, 6, 3, 7, 6, 2, 3},
    {7, 5, 4, 6,  7, 10, 2, 6, 4, 8, 5, 3, 8, 9, 3, 5,  7, 6, 10, 8, 2, 9, 1, 7, 3, 9, 2,  7, 3, 8, 1, 9,
     7, 2, 1, 10, 5, 4,  6, 3, 1, 5, 2, 9, 6, 4, 6, 10, 1, 4, 3,  5, 1, 9, 4, 8, 5, 4, 10, 3, 7, 6, 2, 3},
};

// One cell the DreamWorld strips change: reel 1 to 5, position, the RealWorld symbol and the new one.
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};

constexpr StripChange DreamWorldBaseChanges[] = {
    {2, 22, 1, 12}, {3, 25, 4, 12}, {3, 33, 12, 2}, {3, 49, 4, 9},
    {4, 21, 5, 12}, {4, 38, 12, 6}, {5, 24, 3, 9},  {5, 26, 12, 2},
};
constexpr StripChange DreamWorldFreeSpinChanges[] = {{2, 17, 6, 12}, {3, 17, 1, 12}};

// The cells of reels 1, 3 and 5 that always hold the scatter on ScatterSpin strips.
constexpr int32_t ScatterSpinScatterStops[] = {4, 25, 33, 54, 60};

// Award factors x total bet of a ScatterSpin symbol by its count with the wilds: 3, 4, 5, 6, 7 or more.
constexpr int32_t ScatterSpinFactors[] = {1, 2, 3, 5, 8};

// Free spins won by the free-spin symbol on 3, 4 and 5 consecutive reels.
constexpr int32_t FreeSpinAwards[] = {5, 10, 20};
constexpr int32_t ScatterSpinAward = 5;
constexpr int32_t ScatterSpinExtraSpins = 3;

constexpr const char* SymbolFiles[SymbolCount] = {
    "TuTuLip00.psd",      "SonicBlossom00.psd",    "FairyBlossom00.psd", "PlumBlossom00.psd",
    "TigerBlossom00.psd", "PixieBlossom00.psd",    "LionBlossom00.psd",  "BlueLotus00.psd",
    "Scatter00.psd",      "FreeSpinSpecial00.psd", "FreeSpin00.psd",     "Wild00.psd",
};

constexpr AnimationArt SymbolAnimations[SymbolCount] = {
    {.pattern = "TuTuLip%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "SonicBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "FairyBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "PlumBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "TigerBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "PixieBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "LionBlossom%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "BlueLotus%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Scatter%02d.psd", .frames = 12, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "FreeSpinSpecial%02d.psd", .frames = 36, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "FreeSpin%02d.psd", .frames = 13, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Wild%02d.psd", .frames = 12, .alpha = true, .delayMs = AnimationFrameMs},
};

constexpr int32_t SparkVariants = 11;
constexpr int32_t SparkFrames = 8;
constexpr const char* SparkPatterns[SparkVariants] = {
    "SB_Blue%d.psd",  "SB_Dandy%d.psd", "SB_Fairy%d.psd", "SB_Hot%d.psd",   "SB_Lion%d.psd", "SB_Plum%d.psd",
    "SB_Pixie%d.psd", "SB_Sonic%d.psd", "SB_Sun%d.psd",   "SB_Tiger%d.psd", "SB_Tutu%d.psd",
};
constexpr int32_t BloomFrames = 24;
constexpr int32_t TransitionFrames = 39;

// Jingles by kind (1 intro, 5 and 6 big wins, 7 the buzz).
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// The win sound of a line by its symbol id; 2, 9, 10 and 11 have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPTulip.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPFairyBlossom.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPPlumBlossom.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPTigerBlossom.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPPixieBlossom.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPLionBlossom.mp3",
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPBlueLotus.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VezudoVavav\\FPWild.mp3",
};

constexpr const char* MarqueeTexts[2] = {"VEZUDO VAVAV!", "BLOSSOMING BANKROLLS!"};
constexpr const char* ScatterSpinLabels[4] = {"Number of ScatterSpin Rounds:", "Average ScatterSpin Win:",
                                              "Largest ScatterSpin Win:", "Total ScatterSpin Winnings:"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::CounterD,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
    .writesSpinTime = false,
};

} // namespace VezudoVavav
