#pragma once
// The constant data of "V'Ozu Zira": pay table, the three strip sets, and the files of its pictures,
// animations and sounds.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"

namespace VOzuZira {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The Bonus never pays. The table is the same in every mode and in free spins.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 25, 100, 800},     // 1 Aboriginee
    {0, 0, 15, 100, 400},     // 2 Dingo
    {0, 2, 5, 25, 100},       // 3 Flag
    {0, 0, 5, 25, 100},       // 4 Great Barrier Reef
    {0, 0, 10, 50, 125},      // 5 Hat
    {0, 0, 10, 75, 250},      // 6 Kangaroo
    {0, 0, 10, 60, 250},      // 7 Koala
    {0, 0, 5, 25, 100},       // 8 Opera House
    {0, 0, 5, 50, 100},       // 9 Platypus
    {0, 0, 0, 0, 0},          // 10 Bonus
    {0, 0, 2, 10, 100},       // 11 Scatter (x total bet)
    {0, 10, 200, 1000, 5000}, // 12 Wild
};

// Symbol ids by strip position, reels 1 to 5. In every set stop 3 shows a Bonus on the bottom row of
// reels 1, 3 and 5 under rows of 4s and 7s; stop 6 shows rows of 5s, 9s and 2s.
// RealWorld play.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1,  4, 7, 10, 5,  9, 2,  6, 10, 5, 6,  12, 9,  4, 3, 9, 6,  3, 11, 5, 9, 3,
     12, 7, 5, 4,  9,  2, 11, 8, 5,  4, 12, 8,  10, 1, 2, 8, 11, 2, 8,  7, 4, 10,
     3,  7, 8, 3,  10, 4, 7,  3, 4,  8, 10, 9,  2,  1, 7, 6, 11, 5, 9,  6},
    {1, 4, 7, 12, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 12, 6, 3, 11, 5, 9, 3, 2, 7, 5, 4, 9, 2, 11, 8, 5, 4,
     3, 8, 6, 1,  2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1,  8, 4, 7,  3, 4, 8, 3, 9, 2, 1, 7, 6, 8,  5, 9, 6},
    {1, 4, 7, 10, 5,  9, 2,  6, 10, 5,  6,  12, 9,  4, 3, 12, 6,  3, 11, 5, 9, 3,
     6, 7, 5, 6,  9,  2, 11, 8, 5,  12, 1,  8,  10, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3, 7, 8, 1,  10, 4, 7,  3, 4,  8,  10, 9,  2,  1, 7, 6,  11, 5, 9,  6},
    {1, 4, 7, 5, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 7, 6, 3, 11, 5, 9, 3, 1, 7, 5, 12, 9, 2, 11, 8, 5, 4,
     2, 8, 6, 1, 2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1, 8, 4, 7,  3, 4, 8, 3, 9, 2, 1,  7, 6, 4,  5, 9, 6},
    {1, 4, 7, 10, 5,  9, 2,  6, 10, 5, 1,  12, 9, 4, 3, 12, 6,  3, 11, 5, 9, 3,
     6, 7, 5, 12, 9,  2, 11, 8, 5,  4, 3,  8,  3, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3, 7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2, 1, 7, 6,  11, 5, 9,  6},
};
// DreamWorld play.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1,  4, 7, 10, 5,  9, 2,  6, 10, 5, 6,  12, 9,  4, 3, 12, 6,  3, 11, 5, 9, 3,
     12, 7, 5, 12, 9,  2, 11, 8, 5,  4, 12, 8,  10, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3,  7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2,  1, 7, 6,  11, 5, 9,  6},
    {1, 4, 7, 12, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 12, 6, 3, 11, 5, 9, 3, 12, 7, 5, 12, 9, 2, 11, 8, 5, 4,
     3, 8, 6, 1,  2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1,  8, 4, 7,  3, 4, 8, 3,  9, 2, 1,  7, 6, 8,  5, 9, 6},
    {1, 4, 7, 10, 5,  9, 2,  6, 10, 5,  6,  12, 9,  4, 3, 12, 6,  3, 11, 5, 9, 3,
     6, 7, 5, 12, 9,  2, 11, 8, 5,  12, 3,  8,  10, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3, 7, 8, 1,  10, 4, 7,  3, 4,  8,  10, 9,  2,  1, 7, 6,  11, 5, 9,  6},
    {1,  4, 7, 5, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 7, 6, 3, 11, 5, 9, 3, 12, 7, 5, 12, 9, 2, 11, 8, 5, 4,
     12, 8, 6, 1, 2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1, 8, 4, 7,  3, 4, 8, 3,  9, 2, 1,  7, 6, 4,  5, 9, 6},
    {1,  4, 7, 10, 5,  9, 2,  6, 10, 5, 1,  12, 9, 4, 3, 12, 6,  3, 11, 5, 9, 3,
     12, 7, 5, 12, 9,  2, 11, 8, 5,  4, 3,  8,  3, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3,  7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2, 1, 7, 6,  11, 5, 9,  6},
};
// Free spins, in either balance mode.
constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {1,  4, 7, 10, 5,  9, 2,  6, 10, 5, 6,  12, 9,  4, 3, 12, 6,  3, 11, 5, 9, 3,
     12, 7, 5, 12, 9,  2, 11, 8, 5,  4, 3,  8,  10, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3,  7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2,  1, 7, 6,  11, 5, 9,  6},
    {1, 4, 7, 12, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 12, 6, 3, 11, 5, 9, 3, 12, 7, 5, 12, 9, 2, 11, 8, 5, 4,
     3, 8, 6, 1,  2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1,  8, 4, 7,  3, 4, 8, 3,  9, 2, 1,  7, 6, 8,  5, 9, 6},
    {1, 4, 7, 10, 5,  9, 2,  6, 10, 5, 6,  12, 9,  4, 3, 12, 6,  3, 11, 5, 9, 3,
     6, 7, 5, 12, 9,  2, 11, 8, 5,  4, 3,  8,  10, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3, 7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2,  1, 7, 6,  11, 5, 9,  6},
    {1, 4, 7, 5, 5, 9, 2,  6, 1, 5, 6, 12, 9, 4, 3, 7, 6, 3, 11, 5, 9, 3, 12, 7, 5, 12, 9, 2, 11, 8, 5, 4,
     3, 8, 6, 1, 2, 8, 11, 2, 8, 7, 4, 9,  3, 7, 8, 1, 8, 4, 7,  3, 4, 8, 3,  9, 2, 1,  7, 6, 4,  5, 9, 6},
    {1,  4, 7, 10, 5,  9, 2,  6, 10, 5, 1,  12, 9, 4, 3, 12, 6,  3, 11, 5, 9, 3,
     12, 7, 5, 12, 9,  2, 11, 8, 5,  4, 3,  8,  3, 1, 2, 8,  11, 2, 8,  7, 4, 10,
     3,  7, 8, 1,  10, 4, 7,  3, 4,  8, 10, 9,  2, 1, 7, 6,  11, 5, 9,  6},
};

// Folders of the machine's pictures and sounds.
constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VOzuZira\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VOzuZira\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VOzuZira\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VOzuZira\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VOzuZira\\";

// Still symbol pictures by symbol id - 1, without alpha.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Aboriginee\\Aboriginee.00.psd",
    "Dingo\\Dingo.00.psd",
    "Flag\\Flag.00.psd",
    "GreatBarrierReef\\GreatBarrierReef.00.psd",
    "Hat\\Hat.00.psd",
    "Kangaroo\\Kangaroo.00.psd",
    "Koala\\Koala.00.psd",
    "OperaHouse\\OperaHouse.00.psd",
    "Platypus\\Platypus.00.psd",
    "Bonus\\Bonus.00.psd",
    "Scatter\\Scatter.00.psd",
    "Wild\\Wild.00.psd",
};

// Win animations and the wild's idle one: numbered pictures from 00 without alpha. Most play through
// and hold their last picture a few steps; held 0 plays the plain order.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    uint32_t frameMs;
    int held; // extra steps on the last picture
};
constexpr int AnimationCount = 13;
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "Aboriginee\\Aboriginee.%02d.psd", 17, 67, 0},
    {2, "Dingo\\Dingo.%02d.psd", 40, 67, 7},
    {3, "Flag\\Flag.%02d.psd", 30, 67, 0},
    {4, "GreatBarrierReef\\GreatBarrierReef.%02d.psd", 30, 67, 7},
    {5, "Hat\\Hat.%02d.psd", 11, 67, 6},
    {6, "Kangaroo\\Kangaroo.%02d.psd", 21, 67, 6},
    {7, "Koala\\Koala.%02d.psd", 27, 67, 7},
    {8, "OperaHouse\\OperaHouse.%02d.psd", 20, 67, 7},
    {9, "Platypus\\Platypus.%02d.psd", 30, 67, 7},
    {11, "Scatter\\Scatter.%02d.psd", 29, 67, 7},
    {10, "Bonus\\Bonus.%02d.psd", 24, 67, 7},
    {12, "Wild\\Wild.%02d.psd", 20, 100, 5},
    // The wild's idle animation, on every wild outside a win.
    {12, "NoWild\\NoWild.%02d.psd", 20, 100, 0},
};
constexpr int BonusAnimation = 10;
constexpr int WildAnimation = 11;
constexpr int NoWildAnimation = 12;
// The animations each load step brings in (first index, count), keyed 30, 40, 50 and 70.
struct AnimationLoadStep {
    int32_t key;
    int first;
    int count;
};
constexpr AnimationLoadStep AnimationLoadSteps[4] = {{30, 0, 2}, {40, 2, 3}, {50, 5, 4}, {70, 9, 4}};
// The longest sequence above: 40 pictures and 7 held steps.
constexpr int MaxSequenceLength = 47;

// Win sounds by symbol id; the Bonus has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMAborigine.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMDingo.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMFlag.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMReef.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMHat.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMKangaroo.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMKoala.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMOperaHouse.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMPlatypus.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMScatter.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMWild.mp3",
};
// A wild line chooses the win sound only from two wilds on.
constexpr MinimumRun WinSoundMinimumRuns[1] = {{12, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz of a picked reel.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VOzuZira\\GDMLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"NO WORRIES!", "THE LAND DOWN UNDER!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpinB,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterE,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
};

} // namespace VOzuZira
