#pragma once
// The constant data of "David Avuva Remastered": pay table, the RealWorld strips and the changes that
// make the other three sets, and the machine's file names.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace ShadyAcresRemastered {

inline constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The same in both balance modes and in free spins.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 100, 400},  // 1 Bubba
    {0, 0, 15, 50, 250},   // 2 Dog
    {0, 0, 10, 25, 200},   // 3 Flamingo
    {0, 0, 15, 50, 250},   // 4 ForSale
    {0, 0, 10, 25, 200},   // 5 Horseshoes
    {0, 0, 10, 100, 400},  // 6 Trailer
    {0, 5, 50, 125, 500},  // 7 Woman
    {0, 0, 5, 20, 100},    // 8 Gnome
    {0, 1, 3, 5, 10},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},       // 10 Bonus
    {0, 5, 50, 500, 5000}, // 11 Wild
};

// RealWorld, stop 0 first.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 2, 4, 10, 2, 6, 8, 5, 10, 1, 5, 8,  3, 9, 4, 5, 9, 7, 4, 11, 3, 10, 6,  4, 5, 3, 8, 6, 3,  4, 2, 8,
     4, 6, 2, 8,  6, 5, 7, 3, 8,  4, 3, 10, 7, 3, 5, 7, 9, 3, 1, 6,  2, 5,  10, 8, 1, 5, 7, 1, 10, 2, 8, 6},
    {4, 6, 4, 8, 2, 4, 8, 3, 8, 2,  5, 6, 3, 9, 4, 5, 2, 7, 4, 5, 4, 9, 1, 4, 5, 8, 1, 6, 3, 1, 2, 8,
     4, 6, 2, 3, 6, 7, 9, 3, 5, 11, 7, 5, 2, 3, 5, 7, 8, 3, 1, 6, 2, 5, 8, 3, 1, 3, 7, 1, 8, 2, 5, 6},
    {4, 6, 4, 10, 2,  4, 5, 3, 10, 2, 5, 2, 8, 9, 4, 8, 2,  7, 4, 2, 4, 9, 1,  4, 5, 11, 7, 6, 3,  1, 8, 3,
     4, 6, 8, 3,  11, 3, 5, 8, 5,  2, 7, 5, 2, 3, 8, 7, 10, 3, 1, 6, 2, 5, 10, 8, 1, 3,  7, 1, 10, 8, 5, 6},
    {4, 6, 4, 8, 2, 6, 5, 3, 8, 2, 5, 6, 3, 9, 4, 5, 2, 7, 4, 8, 4, 9, 7, 4, 6, 3, 1, 6, 3, 8, 2, 11,
     4, 6, 8, 3, 2, 5, 8, 3, 5, 4, 7, 8, 2, 3, 5, 7, 8, 3, 1, 6, 2, 5, 8, 3, 1, 3, 7, 1, 8, 2, 5, 6},
    {4,  6, 4, 10, 2, 4, 7, 8, 10, 2, 8, 6, 2, 9, 4, 3, 8, 7, 8, 5, 4, 10, 3,  4, 5, 11, 1, 6, 3, 1, 2, 5,
     10, 6, 4, 3,  6, 5, 8, 3, 5,  4, 7, 8, 2, 3, 5, 7, 8, 3, 1, 6, 2, 5,  10, 3, 1, 8,  7, 2, 8, 2, 5, 6},
};

// One stop where a set differs from the one it is built on: reel from 1, stop, the new symbol.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t to;
};

// DreamWorld outside free spins: more wilds and more Bubbas, on the RealWorld strips.
inline constexpr StripChange DreamWorldChanges[] = {
    {1, 28, 11}, {1, 31, 1},  {1, 37, 11}, {2, 28, 11}, {2, 46, 11}, {3, 43, 11}, {4, 8, 11},
    {4, 14, 1},  {4, 24, 11}, {4, 39, 1},  {4, 42, 11}, {5, 36, 11}, {5, 44, 11}, {5, 48, 11},
};
// Free spins in RealWorld, on the RealWorld strips.
inline constexpr StripChange FreeSpinChanges[] = {{3, 36, 6}};
// Free spins in DreamWorld, on the RealWorld strips.
inline constexpr StripChange DreamWorldFreeSpinChanges[] = {{2, 35, 11}, {3, 32, 6}, {3, 33, 11}, {3, 36, 6}};

// Where reels 1, 3 and 5 show the Bonus on every set: the developer's forced stop.
inline constexpr int32_t ForcedStop = 3;

inline constexpr int32_t FreeSpinsAwarded = 15;
inline constexpr int32_t FreeSpinMultiplier = 3;

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ShadyAcres\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ShadyAcres\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\ShadyAcres\\Symbols\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ShadyAcres\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ShadyAcres\\Reelplate\\Logo%d.psd";
inline constexpr const char* NumberFontFile = "..\\Gfx\\SlotGames\\ShadyAcres\\NumberFont.psd";

// Symbol pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Bubba00.psd", "Dog00.psd", "Flamingo.psd",  "ForSale.psd", "Horseshoes.psd", "Trailer.psd",
    "Woman00.psd", "Gnome.psd", "Scatter00.psd", "Bonus00.psd", "Wild00.psd",
};

// Animation patterns (under AnimationsFolder) and frame counts by symbol id - 1; none for the still ones.
inline constexpr const char* AnimationPatterns[SymbolCount] = {
    "Bubba%02d.psd", "Dog%02d.psd", nullptr,           nullptr,         nullptr,        nullptr,
    "Woman%02d.psd", nullptr,       "Scatter%02d.psd", "Bonus%02d.psd", "Wild%02d.psd",
};
inline constexpr int32_t AnimationFrames[SymbolCount] = {16, 18, 0, 0, 0, 0, 15, 0, 25, 16, 30};
inline constexpr uint32_t AnimationFrameMs = 67;
// The wild: frame 0 held for 25 steps, frames 1 to 17, 17 again, then 18 to 29.
inline constexpr int WildSequence[] = {
    0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2, 3,
    4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
inline constexpr int WildSequenceLength = 55;

// The free-spin round's pictures and where they go.
inline constexpr Point FreeSpinLogoCorner{402, 520};
inline constexpr Point SpinsLeftCentre{677, 560};
inline constexpr int32_t NumberFontWidths[10] = {35, 27, 35, 35, 35, 35, 35, 35, 35, 35};

inline constexpr uint32_t FreeSpinMusicRelayMs = 54029;
inline constexpr double CountUpLoopPeriodMs = 428.0;
inline constexpr double CountUpLoopFadeMs = 100.0;

// Win sounds by symbol id: Bubba, Dog, Woman, the Scatter's pay and the Wild.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SABubba.mp3",
    "..\\Sounds\\SlotGames\\ShadyAcres\\SADog.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SAWoman.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SAScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SAWild.mp3",
};

// Jingles by kind: the intro, the small and large wins, and the electric buzz.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SAIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ShadyAcres\\SASmallJack.mp3",
    "..\\Sounds\\SlotGames\\ShadyAcres\\SALargeJack.mp3",
    ElectricBuzzJingle,
};

inline constexpr const char* MarqueeTexts[2] = {"DAVID AVUVA!", "VUZERU DUDADIVA!!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpins,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
};

} // namespace ShadyAcresRemastered
