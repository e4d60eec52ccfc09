#pragma once
// The constant data of "Dizaz Ida Vir": pay table, reel strips, file names, animations, the blowfish
// screen's layout, the spin bonus's grid prizes and the bubble systems' constants, as the machine was
// made with them.
#include <array>
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace RezirOdoRod {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol from reel 1; the scatter row (11) is
// paid times the total bet for that many scatters anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 50, 200},     // 1 anemones
    {0, 0, 25, 75, 250},     // 2 hermit crab
    {0, 2, 5, 30, 120},      // 3 starfish
    {0, 0, 20, 60, 200},     // 4 clownfish
    {0, 0, 10, 40, 150},     // 5 lobster
    {0, 0, 40, 100, 500},    // 6 octopus
    {0, 0, 30, 80, 400},     // 7 shark
    {0, 2, 5, 25, 100},      // 8 zebra fish
    {0, 0, 0, 0, 0},         // 9 in-game bonus
    {0, 0, 0, 0, 0},         // 10 bonus
    {0, 2, 10, 30, 100},     // 11 scatter (x total bet)
    {0, 0, 0, 0, 0},         // 12 plus three spins
    {2, 10, 100, 400, 2500}, // 13 wild
};

// The line rule: the wild (13) stands in for every symbol but 9, 10 and 11, which also end a run of
// wilds; a run of scatters pays nothing on a line; a run of wilds alone pays through the symbol branch.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(13, SymbolsOf({9, 10, 11}), SymbolsOf({11}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({13});
    return rule;
}();

constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 8, 4, 9, 3, 8, 5, 6, 9, 5, 6, 7, 5, 8, 6, 8, 6, 3, 1, 7, 8, 4, 8, 11, 3, 4, 7, 5, 13, 1, 3, 1,
     7, 1, 7, 2, 5, 1, 8, 5, 2, 9, 3, 2, 9, 4, 1, 2, 9, 8, 4, 1, 7, 1, 9, 7,  5, 2, 4, 6, 11, 3, 7, 6},
    {2, 8, 4,  9, 1, 7, 5, 8, 9, 1, 4, 7, 2, 8, 1, 11, 6, 8, 6, 5, 7, 8, 5,  6, 3, 10, 2, 5, 2,  5, 3, 13,
     3, 1, 13, 2, 5, 9, 6, 5, 9, 4, 3, 9, 3, 4, 1, 2,  9, 8, 4, 9, 6, 1, 10, 7, 5, 10, 4, 6, 10, 3, 7, 10},
    {2, 8, 4,  9, 1, 7, 5, 8, 9, 6, 4, 7, 2, 8, 1, 11, 6, 8, 6, 11, 7, 8, 5,  6, 3, 10, 2, 5, 13, 5, 3, 2,
     3, 1, 13, 2, 5, 9, 7, 5, 9, 4, 3, 1, 3, 4, 1, 2,  9, 8, 4, 9,  6, 1, 10, 7, 5, 8,  4, 6, 10, 3, 7, 10},
    {2, 8, 4,  9, 1, 7, 5, 8, 9, 6, 1, 5, 2, 8, 1, 7, 3, 8, 3, 11, 7, 5, 8,  6, 3, 10, 7, 5, 13, 7, 3, 13,
     3, 1, 13, 2, 5, 9, 6, 5, 9, 4, 3, 9, 3, 4, 1, 2, 9, 8, 4, 9,  6, 1, 10, 7, 5, 10, 4, 6, 10, 3, 7, 10},
    {7, 8, 4,  9, 3, 8, 5,  6, 9, 5, 5, 6, 5, 8, 6, 13, 6, 3, 1, 7, 8, 4, 8, 1, 3, 4, 7, 5, 13, 1, 3, 13,
     7, 1, 13, 7, 5, 1, 11, 8, 2, 9, 3, 2, 9, 4, 1, 2,  9, 8, 4, 1, 7, 1, 9, 7, 5, 2, 4, 6, 11, 3, 7, 6}};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2, 8, 4, 9, 3, 8,  5, 6, 9, 5, 6, 7, 5, 13, 6, 2, 6, 3, 1, 13, 6, 4, 8, 11, 3, 4,  7, 5, 13, 1, 3, 1,
     7, 3, 7, 2, 5, 13, 2, 5, 2, 9, 3, 2, 9, 4,  1, 2, 9, 8, 4, 1,  7, 1, 9, 7,  5, 13, 4, 6, 11, 3, 7, 6},
    {2, 8,  4,  9, 1, 7, 5, 8, 9, 1, 4, 7, 2, 6, 3, 11, 6, 13, 6, 5, 13, 2, 5,  6, 3, 10, 2, 5, 13, 2, 3, 13,
     3, 11, 13, 2, 5, 9, 6, 5, 9, 4, 3, 9, 3, 4, 1, 2,  9, 8,  4, 9, 6,  1, 10, 7, 5, 10, 4, 6, 10, 3, 7, 10},
    {2, 8, 4,  9, 1, 7, 5, 8, 9, 6, 4, 7, 2, 13, 5, 11, 6, 2, 6, 11, 7, 8, 5,  6, 3, 10, 2, 5, 13, 5, 3, 2,
     3, 1, 13, 2, 5, 9, 7, 5, 9, 4, 3, 1, 3, 4,  1, 2,  9, 8, 4, 9,  6, 1, 10, 7, 8, 13, 4, 6, 10, 3, 7, 10},
    {2, 8,  4,  9, 1, 7, 5, 8, 9, 6, 1, 5, 2, 8, 1, 7, 3, 2, 3, 11, 7, 5, 13, 6, 3, 10, 2, 5, 13, 7, 3, 13,
     3, 11, 13, 2, 5, 9, 6, 5, 9, 4, 3, 9, 3, 4, 1, 2, 9, 8, 4, 9,  6, 1, 10, 7, 5, 10, 4, 6, 10, 3, 7, 10},
    {7, 8, 4,  9, 3, 8, 5,  6, 9, 5, 5, 6, 5, 8, 6, 13, 6, 3, 1, 7, 2, 4, 6, 2, 3, 4, 7, 5, 13, 1, 3, 13,
     7, 1, 13, 7, 5, 1, 11, 8, 2, 9, 3, 2, 9, 4, 1, 2,  9, 8, 4, 1, 7, 1, 9, 7, 5, 2, 4, 6, 11, 3, 7, 6}};

// The developer outcomes: the middle row of reels 1 to 3 on 9 (the spin bonus), or the bottom row of
// reels 2 to 4 on 10 (the blowfish bonus).
constexpr int32_t SpinBonusForcedStop = 4;
constexpr int32_t BlowfishForcedStop = 25;

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RezirOdoRod\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RezirOdoRod\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\RezirOdoRod\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RezirOdoRod\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RezirOdoRod\\LogoAnim\\Logo%d.psd";
constexpr const char* AwardFontSheet = "..\\Gfx\\SlotGames\\RezirOdoRod\\RezirOdoRodAwardFont36x54.psd";
constexpr int32_t AwardFontWidths[10] = {34, 21, 34, 32, 34, 30, 32, 34, 31, 32};

// Still symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "anemones.psd",
    "hermitcrab.psd",
    "starfish.psd",
    "clownfish\\clownfish.00.psd",
    "Lobster\\Lobster.00.psd",
    "Octopus\\Octopus.00.psd",
    "Shark\\Shark.00.psd",
    "Zebra\\Zebra.00.psd",
    "InGameBonus\\InGameBonus.00.psd",
    "Bonus\\Bonus.00.psd",
    "Scatter\\Scatter.00.psd",
    "plus3Spins.psd",
    "Wild\\Wild.00.psd",
};

// The animations loaded at each load step: [first, last).
constexpr int AnimationsAt30 = 2;
constexpr int AnimationsAt35 = 6;

// The bonus symbol: up to 27, down to 15, up to 26, down to 1.
constexpr std::array<int, 76> BonusSequence = [] {
    std::array<int, 76> steps{};
    int at = 0;
    for (int frame = 0; frame <= 27; ++frame)
        steps[at++] = frame;
    for (int frame = 26; frame >= 15; --frame)
        steps[at++] = frame;
    for (int frame = 16; frame <= 26; ++frame)
        steps[at++] = frame;
    for (int frame = 25; frame >= 1; --frame)
        steps[at++] = frame;
    return steps;
}();
// The scatter: up to 23, then 24 held for eleven steps.
constexpr std::array<int, 35> ScatterSequence = [] {
    std::array<int, 35> steps{};
    for (int step = 0; step < 35; ++step)
        steps[step] = step < 24 ? step : 24;
    return steps;
}();

// The nine winning-symbol animations, in the order the machine makes them; all 50 ms a frame, with
// alpha, frames numbered from 00; the bonus and scatter play their sequences, the others their frames
// once through.
constexpr int AnimationCount = 9;
constexpr uint32_t AnimationFrameMs = 50;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "clownfish\\clownfish.%02d.psd",
     .frames = 26,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 4},
    {.pattern = "Lobster\\Lobster.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 5},
    {.pattern = "Octopus\\Octopus.%02d.psd",
     .frames = 26,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 6},
    {.pattern = "Shark\\Shark.%02d.psd",
     .frames = 24,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 7},
    {.pattern = "Zebra\\Zebra.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 8},
    {.pattern = "InGameBonus\\InGameBonus.%02d.psd",
     .frames = 46,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 9},
    {.pattern = "Bonus\\Bonus.%02d.psd",
     .frames = 28,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = BonusSequence,
     .symbol = 10},
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 25,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = ScatterSequence,
     .symbol = 11},
    {.pattern = "Wild\\Wild.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 13},
};

// Win sounds by symbol id: the five fish, the scatter and the wild.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSClownfish.mp3",
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSLobster.mp3",
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSOctopus.mp3",
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSShark.mp3",
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSZebra.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSWild.mp3",
};
// A line of wilds has its sound only from two wilds on.
constexpr MinimumRun WinSoundMinimumRuns[1] = {{13, 2}};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RezirOdoRod\\UTSLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"DOLPHIN-SAFE SLOTS!", "BETTER WHERE ITS WETTER!"};

constexpr const char* BlowfishLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
constexpr const char* SpinBonusLabels[4] = {"Number of Spin Bonus Rounds:", "Average Spin Bonus Win:",
                                            "Largest Spin Bonus Win:", "Total Spin Bonus Winnings:"};

// ----- The blowfish bonus -----
constexpr int32_t FishCount = 10;
constexpr int32_t InflationFrames = 31; // 00 to 30
constexpr Point FishPositions[FishCount] = {{18, 69},   {153, 120}, {305, 70},  {451, 140}, {596, 59},
                                            {-19, 226}, {141, 298}, {312, 222}, {478, 288}, {617, 197}};
constexpr Point FishHitCorners[FishCount] = {{48, 100}, {188, 156}, {342, 101}, {493, 166}, {633, 79},
                                             {20, 259}, {177, 331}, {349, 258}, {516, 324}, {654, 232}};
constexpr int32_t FishHitWidth = 110;
constexpr int32_t FishHitHeight = 120;
constexpr uint32_t InflateSoundStartMs = 250;
constexpr uint32_t InflateStepMs = 83;
constexpr uint32_t BurstMs = 67;
constexpr uint32_t FinStepMs = 50;
constexpr uint32_t BlowfishMusicFadeMs = 1000;
constexpr Point AwardCentre{408, 521};

// ----- The spin bonus -----
constexpr int32_t GridCells = 9;
constexpr int32_t GridColumns = 3;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr int32_t StartingSpins = 5;
constexpr int32_t SpinsPerPlusThree = 3;
constexpr int32_t PlusThreeSpins = 12;
constexpr int32_t StartingGrid[GridCells] = {1, 2, 3, 4, 5, 6, 7, 8, 13};
constexpr int32_t EnteringSymbols[10] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13};
// Grid prizes in credits per credit bet per line for one cell, by trigger run (3, 4, 5) and symbol id
// - 1; 9, 10, 11 and 12 have none.
constexpr int32_t GridPrizes[3][SymbolCount] = {
    {2, 3, 4, 5, 6, 10, 20, 25, 0, 0, 0, 0, 50},
    {5, 7, 10, 12, 15, 20, 25, 40, 0, 0, 0, 0, 60},
    {10, 14, 20, 24, 30, 40, 50, 80, 0, 0, 0, 0, 120},
};
constexpr uint32_t FadeInMs = 2000;
constexpr uint32_t PrizesShownMs = 3500;
constexpr uint32_t ShakeHoldMs = 1250;
constexpr uint32_t ShakeEndMs = 2250;
constexpr uint32_t SymbolStepMs = 83;
constexpr float ScrollDistance = 104.0f;
constexpr uint32_t CountUpStepMs = 100;
constexpr uint32_t PayShownMs = 3000;
constexpr uint32_t SpinMusicFadeMs = 1500;
constexpr Rect SpinPaidBox{69, 340, 731, 369};

// ----- Bubbles -----
constexpr int32_t BubblePictureCount = 5;
constexpr int32_t AmbientPool = 10;
constexpr int32_t CurtainPool = 420;
constexpr int32_t StreamCount = 5;
constexpr int32_t StreamPool = 5; // records per stream
constexpr int32_t BurstPool = 10;
constexpr uint32_t BubbleFadeMs = 255;
constexpr int32_t AmbientColumns[5] = {80, 240, 400, 575, 720};
constexpr int32_t StreamColumns[StreamCount] = {80, 240, 400, 560, 720};

// How one bubble system moves: rise speed, sway amplitude and period, the fade-out line.
struct BubbleMotion {
    float riseSpeed; // pixels per second
    float swayAmplitude;
    float swayPeriod; // ms per radian
    int32_t fadeOutLine;
};
constexpr BubbleMotion AmbientMotion{225.0f, 4.0f, 60.0f, 55};
constexpr BubbleMotion CurtainMotion{325.0f, 6.0f, 90.0f, 15};
constexpr BubbleMotion StreamMotion{225.0f, 4.0f, 60.0f, 55};
constexpr BubbleMotion BurstMotion{325.0f, 6.0f, 90.0f, 55};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::Always,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
};

} // namespace RezirOdoRod
