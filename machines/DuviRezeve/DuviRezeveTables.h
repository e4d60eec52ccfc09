#pragma once
// The constant data of "Duvi Rezeve": pay table, reel strips, picture and sound names, the symbol
// animations and the bonus games' tables.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DuviRezeve {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The same table in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 20, 200},    // 1 Books
    {0, 0, 0, 0, 0},       // 2 Log cabin
    {0, 2, 5, 10, 100},    // 3 Stumps
    {0, 0, 30, 100, 500},  // 4 Babe's head
    {0, 0, 10, 25, 250},   // 5 Flannel
    {0, 0, 5, 15, 150},    // 6 Flapjacks
    {0, 0, 15, 40, 250},   // 7 Hill
    {0, 0, 5, 15, 150},    // 8 Log pile
    {0, 0, 40, 150, 1000}, // 9 Paul
    {0, 0, 0, 0, 0},       // 10 Bonus
    {0, 0, 3, 10, 50},     // 11 Scatter (x total bet)
    {0, 0, 50, 250, 5000}, // 12 Wild
};

// Symbol ids by strip position, reels 1 to 5. Stop 8 shows the Bonus symbol on the bottom rows of
// reels 1, 3 and 5, and stop 16 a log cabin on every bottom row, in both sets.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 3, 5, 12, 1, 8,  6, 9, 10, 1, 3, 1,  8, 11, 1, 4, 2,  6, 3, 9, 8, 6, 3,  5, 12, 4, 8, 2, 3,  6, 1, 11,
     3, 8, 2, 8,  4, 10, 6, 7, 2,  4, 3, 11, 6, 1,  6, 9, 10, 3, 7, 1, 3, 8, 10, 6, 4,  9, 5, 7, 10, 6, 8, 7},
    {8, 4, 6,  5, 1, 7, 6, 3, 8, 9, 7, 1,  7, 11, 5, 8, 2, 6,  8, 6, 8, 5, 12, 5, 1, 8, 3,  1, 6, 9, 4, 3,
     6, 5, 11, 3, 7, 6, 3, 7, 2, 5, 3, 11, 1, 3,  2, 8, 1, 11, 5, 1, 3, 6, 1,  6, 4, 9, 12, 7, 4, 1, 8, 6},
    {1, 3, 7,  12, 4, 8, 6, 7, 10, 1, 3,  6, 8,  11, 5, 4,  2,  9, 3, 1, 8, 6,
     1, 8, 4,  12, 8, 6, 8, 6, 4,  2, 4,  9, 11, 5,  6, 10, 6,  8, 2, 6, 3, 11,
     1, 3, 10, 9,  5, 1, 5, 7, 3,  9, 10, 9, 4,  11, 5, 7,  10, 1, 8, 7},
    {9, 3, 5,  7, 1, 8, 6, 9, 2, 9, 7, 1,  7, 11, 5, 9, 2, 5,  3, 2,  8, 5, 7,  3, 5, 1, 8, 1, 4, 5, 1, 4,
     1, 6, 11, 3, 8, 6, 4, 8, 6, 8, 3, 11, 1, 3,  6, 8, 7, 11, 9, 12, 3, 6, 12, 7, 4, 9, 6, 7, 4, 1, 8, 6},
    {9,  3,  4, 12, 1,  9, 6, 7, 10, 1, 6,  12, 4, 11, 5, 4,  2, 7, 3, 6,  10, 8,
     9,  12, 4, 5,  10, 1, 7, 2, 6,  3, 11, 6,  8, 12, 9, 7,  2, 8, 6, 10, 3,  1,
     11, 3,  7, 10, 5,  3, 2, 7, 3,  6, 8,  4,  8, 9,  5, 12, 3, 1, 8, 12},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {5, 3, 5,  12, 1,  8, 6,  9, 10, 1,  3,  1, 8, 11, 1, 4,  2,  12, 3, 9, 8,  6,
     3, 5, 12, 4,  8,  2, 12, 6, 1,  11, 3,  8, 2, 8,  4, 10, 12, 7,  2, 4, 12, 11,
     6, 1, 6,  9,  10, 3, 7,  1, 3,  8,  10, 6, 4, 9,  5, 7,  10, 6,  8, 7},
    {8,  4, 6,  5, 1, 7,  6, 3, 8, 9, 7, 1,  7, 11, 5, 8, 2, 6,  8, 6, 8, 5, 12, 5, 1, 8, 3,  1, 12, 9, 4, 3,
     12, 5, 11, 9, 7, 12, 3, 7, 2, 5, 3, 11, 1, 3,  2, 9, 1, 11, 5, 1, 3, 6, 1,  6, 4, 9, 12, 7, 4,  1, 8, 6},
    {1, 3,  7,  12, 4, 8, 6,  7, 10, 1, 3,  6, 8,  11, 5,  4,  2,  9, 3, 1,  8, 6,
     1, 8,  4,  12, 8, 6, 12, 6, 4,  2, 4,  9, 11, 5,  12, 10, 6,  3, 2, 12, 3, 11,
     8, 12, 10, 9,  5, 1, 5,  7, 3,  9, 10, 9, 4,  11, 5,  7,  10, 1, 8, 7},
    {9, 3, 5, 7, 1, 8,  12, 9,  2, 9, 7,  1,  7,  11, 5, 9, 2, 5, 3, 2, 12, 5,
     7, 3, 5, 1, 8, 1,  4,  5,  1, 4, 1,  12, 11, 3,  8, 6, 4, 8, 6, 8, 12, 11,
     1, 3, 6, 8, 7, 11, 9,  12, 3, 6, 12, 7,  4,  9,  6, 7, 4, 1, 8, 6},
    {9,  3,  4, 12, 1,  9, 6, 7, 10, 1, 6,  12, 4, 11, 5, 4,  2, 7, 3, 6,  10, 8,
     9,  12, 4, 5,  10, 1, 7, 2, 6,  3, 11, 6,  8, 11, 9, 7,  2, 8, 6, 10, 3,  1,
     11, 3,  7, 10, 5,  3, 2, 7, 3,  6, 8,  4,  8, 9,  5, 12, 3, 1, 8, 12},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DuviRezeve\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DuviRezeve\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DuviRezeve\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DuviRezeve\\Logo%d.psd";
constexpr const char* CabinFolder = "..\\Gfx\\SlotGames\\DuviRezeve\\ReelPlateCabinBonus\\";
constexpr const char* TreeChopFolder = "..\\Gfx\\SlotGames\\DuviRezeve\\TreeChopBonus\\";
constexpr const char* MazeFolder = "..\\Gfx\\SlotGames\\DuviRezeve\\BabeMazeBonusGame\\";
constexpr const char* MazeFontFile = "..\\Gfx\\SlotGames\\DuviRezeve\\Font\\BDKCashierFont35x35.fnt";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DuviRezeve\\";

// Symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Books.psd",
    "LogCabin.psd",
    "Stumps.psd",
    "BabeHead\\BabeHead.00.psd",
    "Flannel\\Flannel.00.psd",
    "Flapjacks\\Flapjacks.00.psd",
    "Hill\\Hill.00.psd",
    "LogPile\\LogPile.00.psd",
    "Paul\\Paul.00.psd",
    "Bonus\\Bonus.00.psd",
    "Scatter\\Scatter.00.psd",
    "Wild\\Wild.00.psd",
};

// The sequences that hold on a frame (the others play their frames once through).
constexpr int BabeHeadSequence[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 0, 0, 0, 0, 0};
constexpr int HillSequence[33] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 27, 27, 27, 27, 27};
constexpr int LogPileSequence[40] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                     28, 29, 30, 31, 32, 33, 33, 33, 33, 33, 33, 33};
constexpr int ScatterSequence[27] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 16, 17, 18, 19, 20, 21, 21, 21, 21, 21, 21};

constexpr int AnimationCount = 9;
// The nine win animations, numbered pictures from 00 with alpha, each with its frame sequence.
// In the order of their load steps: the first four at progress 30, the rest at 35.
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Bonus\\Bonus.%02d.psd", .frames = 30, .alpha = true, .delayMs = 100, .symbol = 10},
    {.pattern = "BabeHead\\BabeHead.%02d.psd",
     .frames = 10,
     .alpha = true,
     .delayMs = 100,
     .sequence = BabeHeadSequence,
     .symbol = 4},
    {.pattern = "Flannel\\Flannel.%02d.psd", .frames = 10, .alpha = true, .delayMs = 100, .symbol = 5},
    {.pattern = "FlapJacks\\FlapJacks.%02d.psd", .frames = 10, .alpha = true, .delayMs = 100, .symbol = 6},
    {.pattern = "Hill\\Hill.%02d.psd",
     .frames = 28,
     .alpha = true,
     .delayMs = 100,
     .sequence = HillSequence,
     .symbol = 7},
    {.pattern = "LogPile\\LogPile.%02d.psd",
     .frames = 34,
     .alpha = true,
     .delayMs = 100,
     .sequence = LogPileSequence,
     .symbol = 8},
    {.pattern = "Paul\\Paul.%02d.psd", .frames = 40, .alpha = true, .delayMs = 100, .symbol = 9},
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 22,
     .alpha = true,
     .delayMs = 100,
     .sequence = ScatterSequence,
     .symbol = 11},
    {.pattern = "Wild\\Wild.%02d.psd", .frames = 29, .alpha = true, .delayMs = 125, .symbol = 12},
};
constexpr int AnimationsAtFirstStep = 4;

// Win sounds by symbol id: Books, Paul and the feature symbols have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBStumps.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBBabeHead.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBFlannel.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBFlapjacks.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBHill.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBLogPile.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBScatter.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBSmallJack.mp3",
    "..\\Sounds\\SlotGames\\DuviRezeve\\PBLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"ZAVA RIZ AVOZ AD!", "CHOP THOSE TREES!"};

// Statistics page labels of the three feature groups.
constexpr const char* MazeLabels[4] = {"Number of Babe Bonus Rounds:", "Average Babe Bonus Win:",
                                       "Largest Babe Bonus Win:", "Total Babe Bonus Winnings:"};
constexpr const char* TreeLabels[4] = {"Number of Tree Bonus Rounds:", "Average Tree Bonus Win:",
                                       "Largest Tree Bonus Win:", "Total Tree Bonus Winnings:"};
constexpr const char* CabinLabels[4] = {"Number of Cabin Bonus Rounds:", "Average Cabin Bonus Win:",
                                        "Largest Cabin Bonus Win:", "Total Cabin Bonus Winnings:"};

// ----- Cabin pick -----
// Prizes times the total bet by cabin count (3, 4, 5), the entry drawn as RandomUInt32() % 10.
constexpr int32_t CabinPrizes[3][10] = {
    {1, 1, 2, 2, 3, 4, 4, 5, 10, 20},
    {1, 2, 3, 4, 5, 6, 7, 10, 15, 50},
    {5, 7, 10, 15, 20, 25, 30, 35, 40, 50},
};
constexpr int32_t CabinWidth = 116;
constexpr int32_t CabinHeight = 104;

// ----- Tree Chop -----
constexpr int32_t TreeCount = 12;
// Forest x and top y of each tree: four to a screen of the 2400-pixel forest.
constexpr Point TreePositions[TreeCount] = {
    {157, -437},  {319, -516},  {491, -418},  {666, -471},  {940, -423},  {1105, -532},
    {1235, -466}, {1397, -421}, {1765, -419}, {1945, -468}, {2101, -421}, {2219, -495},
};
constexpr int32_t TreeTypes[TreeCount] = {0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
constexpr int32_t TreeTypeCount = 3;
constexpr int32_t TreeCrownFrames = 15;
constexpr int32_t GoldTreeFrames = 6;
constexpr int32_t GoldStumpFrames = 5;
constexpr int32_t PaulChoppingFrames = 14;
// Paul's idle blink: his frames for the four steps.
constexpr int32_t BlinkFrames[4] = {0, 2, 2, 0};
constexpr int32_t ButterflyCount = 4;

// ----- Zava riz Avoz Ad maze -----
constexpr int32_t MazeSize = 5;
constexpr int32_t MazeCellWidth = 160;
constexpr int32_t MazeCellHeight = 120;
// The board before the swaps, by column (rows 0 to 4); kinds as in DuviRezeveSlotGameClass::MazeKind.
constexpr int32_t MazeStartColumn[MazeSize] = {5, 2, 0, 3, 3};
constexpr int32_t MazeOtherColumn[MazeSize] = {3, 3, 0, 3, 3};
constexpr int32_t HillYs[MazeSize] = {67, 174, 303, 410, 541};
constexpr int32_t GooseCount = 7;
// Geese 1 to 6 behind the lead goose (x) and above or below it (y).
constexpr Point GooseOffsets[GooseCount] = {{0, 0},   {19, -11}, {19, 11}, {41, -22},
                                            {41, 22}, {64, -36}, {64, 36}};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::ThreeFeatureGroups,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace DuviRezeve
