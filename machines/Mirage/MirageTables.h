#pragma once
// The constant data of "Doruve": pay table, both reel-strip sets, picture, animation and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace Mirage {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The same table in both balance modes and during free spins.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 30, 200},    // 1 Bongos
    {0, 3, 20, 100, 400},   // 2 Dolphin
    {0, 0, 15, 50, 250},    // 3 Sailboats
    {0, 0, 10, 20, 150},    // 4 Starfish
    {0, 0, 15, 100, 350},   // 5 Sunglasses
    {0, 5, 50, 200, 500},   // 6 Coconut drink
    {0, 0, 5, 20, 100},     // 7 Tropical drink
    {0, 0, 3, 20, 90},      // 8 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 9 Bonus
    {0, 10, 100, 500, 3000} // 10 Wild
};

// The line rule: the Wild (10) stands in for 1 to 7; the Scatter (8) and the Bonus (9) end every run
// and a line of Scatters pays nothing. A symbol run a wild took part in pays double, once the wild
// row has been compared undoubled.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(10, SymbolsOf({8, 9}), SymbolsOf({8}));
    rule.factors[0] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. Stop 9 shows the Bonus on reels 1, 3 and 5 in both sets.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 5, 4, 3, 1, 4, 7, 5, 9, 2, 4, 1, 5, 8, 3, 10, 5, 4, 3, 1, 4, 9, 1, 3, 8, 7, 4, 1, 5, 3, 1, 7,
     9, 5, 1, 7, 5, 3, 9, 4, 5, 1, 4, 7, 3, 9, 7, 6,  3, 8, 6, 2, 3, 7, 8, 7, 1, 7, 3, 2, 7, 6, 5, 4},
    {6, 5, 4, 7, 1, 2, 5, 1, 4, 7, 3, 1, 2, 8, 3, 2, 7, 4, 3, 1, 10, 6, 1, 3, 8, 2, 4, 7, 5, 4, 1, 7,
     4, 3, 1, 5, 4, 7, 5, 4, 7, 1, 4, 1, 4, 1, 5, 8, 7, 1, 4, 5, 3,  7, 8, 6, 7, 6, 3, 2, 4, 6, 5, 3},
    {7, 2, 4, 3, 1, 4, 7, 5, 9, 2, 4, 1, 5, 8, 3, 10, 5, 4, 3, 1, 4, 9, 1, 3, 8, 7, 4, 1, 2, 3, 1, 7,
     9, 5, 1, 7, 5, 3, 9, 4, 5, 1, 4, 7, 3, 9, 7, 6,  3, 4, 6, 2, 3, 7, 8, 7, 1, 7, 3, 2, 7, 6, 5, 4},
    {6, 5, 4, 7, 1, 2, 5, 1, 4, 7, 3, 1, 2, 5, 3, 2, 7, 4, 3, 1, 10, 6, 1, 3, 7, 2, 3, 7, 5, 4, 1, 7,
     4, 3, 1, 5, 4, 7, 5, 4, 7, 1, 4, 1, 4, 1, 5, 8, 7, 1, 4, 5, 3,  7, 8, 6, 7, 6, 3, 2, 4, 6, 5, 3},
    {7, 5, 4, 3, 1, 4, 7, 5, 9, 2, 4, 1, 5, 2, 3, 10, 5, 4, 3, 1, 4, 9, 1, 3, 6, 7, 4, 1, 5, 3, 1, 7,
     9, 5, 1, 7, 5, 3, 9, 4, 5, 1, 4, 7, 3, 9, 7, 6,  3, 8, 6, 2, 3, 7, 8, 7, 1, 7, 3, 2, 7, 6, 5, 4},
};
// More wilds, and a sixth Bonus on reel 1.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 5, 4, 3, 1, 4, 7, 10, 9, 2, 4, 1, 5, 8, 3, 10, 5, 4, 3, 1, 4, 9, 1, 3, 8, 7, 4, 1, 10, 3, 1, 7,
     9, 5, 1, 7, 5, 3, 9, 4,  5, 1, 4, 7, 3, 9, 7, 6,  3, 8, 6, 2, 3, 7, 8, 7, 1, 7, 9, 2, 7,  6, 5, 4},
    {6, 5, 4, 7, 1,  2, 5, 1, 4, 7, 3, 1, 2, 8, 3, 2, 7, 4, 3, 1, 10, 6, 1, 3, 8, 2, 4, 7, 5, 4, 1, 7,
     4, 3, 1, 5, 10, 7, 5, 4, 7, 1, 4, 1, 4, 1, 5, 8, 7, 1, 4, 5, 3,  7, 8, 6, 7, 6, 3, 2, 4, 6, 5, 3},
    {7, 2, 4, 3, 1, 4, 7, 5, 9, 2, 4, 1, 5, 8, 3, 10, 5, 4, 3, 1, 4, 9, 1, 4, 8, 7, 10, 1, 2, 3, 1, 7,
     9, 5, 1, 7, 5, 3, 9, 4, 5, 1, 4, 7, 3, 9, 7, 6,  3, 4, 6, 2, 3, 7, 8, 7, 1, 7, 3,  2, 7, 6, 5, 4},
    {6, 5, 4, 7, 1, 2, 5, 1, 4, 7, 3, 1, 2, 10, 3, 2, 7, 4, 3, 1, 10, 6, 1, 3, 7, 2, 3, 7, 2, 4, 1, 7,
     4, 3, 1, 5, 4, 7, 5, 4, 7, 1, 4, 1, 4, 1,  5, 8, 7, 1, 4, 5, 3,  7, 8, 6, 7, 6, 3, 2, 4, 6, 5, 3},
    {7, 5,  4, 3, 1, 4, 7, 5, 9,  2, 4, 1, 5, 2, 3, 10, 5, 4, 3, 1, 4, 9, 1, 3, 6, 7, 4, 1, 5, 3, 1, 7,
     9, 10, 1, 7, 5, 3, 9, 4, 10, 1, 4, 7, 3, 9, 7, 6,  3, 8, 6, 2, 3, 7, 8, 7, 1, 7, 3, 2, 7, 6, 5, 4},
};

// The stop the developer keys force on reels 1, 3 and 5.
constexpr int32_t ForcedTriggerStop = 9;

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Doruve\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Doruve\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Doruve\\Symbols\\";
constexpr const char* LogoFolder = "..\\gfx\\SlotGames\\Doruve\\Logo\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Doruve\\Logo\\Logo%d.psd";
constexpr const char* CrabPattern = "..\\gfx\\SlotGames\\Doruve\\ReelPlateCrab\\ReelPlateCrab.%02d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Doruve\\";

// Symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bongos\\Bongos.00.psd",     "Dolphin\\Dolphin.00.psd",       "Sailboats\\Sailboats.00.psd",
    "Starfish\\Starfish.00.psd", "Sunglasses\\Sunglasses.00.psd", "CoconutDrink.psd",
    "TropicalDrink.psd",         "Scatter\\Scatter.03.psd",       "Bonus\\Bonus.00.psd",
    "Wild\\Wild.00.psd",
};

// The eight win animations in the machine's order: numbered pictures from 00 with alpha, 100 ms a
// frame, each resting on its last frame for its hold time. Symbols 6 and 7 have none.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    uint32_t holdMs;
};
constexpr int AnimationCount = 8;
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "Bongos\\Bongos.%02d.psd", 20, 0},           {2, "Dolphin\\Dolphin.%02d.psd", 29, 0},
    {3, "SailBoats\\SailBoats.%02d.psd", 29, 0},     {4, "StarFish\\StarFish.%02d.psd", 14, 0},
    {5, "Sunglasses\\Sunglasses.%02d.psd", 10, 500}, {8, "Scatter\\Scatter.%02d.psd", 34, 0},
    {9, "Bonus\\Bonus.%02d.psd", 37, 1000},          {10, "Wild\\Wild.%02d.psd", 40, 750},
};
constexpr uint32_t AnimationFrameMs = 100;
// The animations each load step (30, 35, 40) brings in, by index in AnimationFiles.
constexpr int AnimationLoadSteps[3][3] = {{5, 6, 7}, {0, 1, 2}, {3, 4, -1}};

// The logo: thirty Logo1 pictures played once, then Logo2 (and Logo3 in free spins).
constexpr int Logo1Frames = 30;
constexpr const char* Logo1Pattern = "Logo1\\Logo1.%02d.psd";

// The mirage reveal's two series of pictures, and the crab's walk.
constexpr int MirageFrames = 45;
constexpr const char* MiragePatterns[2] = {"SpecialMirage\\SpecialMirage.%02d.psd",
                                           "SpecialMirage2\\SpecialMirage2.%02d.psd"};
constexpr int CrabFrames = 10;

// Win sounds by symbol id; the drinks and the Bonus have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Doruve\\MBongos.mp3",
    "..\\Sounds\\SlotGames\\Doruve\\MDolphin.mp3",
    "..\\Sounds\\SlotGames\\Doruve\\MSailboats.mp3",
    "..\\Sounds\\SlotGames\\Doruve\\MStarfish.mp3",
    "..\\Sounds\\SlotGames\\Doruve\\MSunglasses.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Doruve\\MScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Doruve\\MWild.mp3",
};

// Jingles by kind; kinds without a file keep the one last opened.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Doruve\\MIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Doruve\\MSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Doruve\\MLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"MIRAGE!", "HEAT WAVES OF WINNING!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .scatterPaySymbol = 8,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace Mirage
