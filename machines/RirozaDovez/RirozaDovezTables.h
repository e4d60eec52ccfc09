#pragma once
// The constant data of "Zadode Vizuv": pay table, reel strips and the DreamWorld changes to them, the
// line rule, and the files of its pictures and sounds.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace RirozaDovez {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol. The Moon row is multiplied by the
// spin's moon multiplier; the Scatter row is paid times the total bet. The table is the same in both
// balance modes and in free spins.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 20, 150},    // 1 Beef cuts
    {0, 5, 50, 200, 500},   // 2 Chewing
    {0, 0, 20, 100, 400},   // 3 Cow tail
    {0, 0, 15, 100, 400},   // 4 Mad cow
    {0, 3, 5, 20, 75},      // 5 Milking
    {0, 0, 5, 20, 75},      // 6 Moon (x moon multiplier)
    {0, 0, 15, 50, 250},    // 7 UFO
    {0, 0, 0, 0, 0},        // 8 Bonus
    {0, 0, 5, 25, 125},     // 9 Scatter (x total bet)
    {1, 5, 50, 1000, 3000}, // 10 Wild
};

// The Wild (10) stands in for symbols 1 to 7; the Bonus (8) and the Scatter (9) end every run, and a
// line of Scatters pays nothing. A run of Wilds alone is paid through the symbol's branch, so that it
// records the wild as helping the win.
constexpr PaylineRule BaseLineRule = [] {
    PaylineRule rule = StandardWildRule(10, SymbolsOf({8, 9}), SymbolsOf({9}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({10});
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5, in RealWorld mode. Stop 3 shows a Bonus on the bottom
// row of reels 1 and 5; stop 6 a Moon in the middle row of every reel.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 3,  7, 8, 1, 6, 5, 4, 8, 3, 7, 1, 6, 9, 7, 3, 4, 2, 7, 5, 6, 8, 1, 7, 4, 3, 6, 5, 7, 6, 1, 5,
     7, 10, 1, 5, 4, 5, 3, 6, 5, 7, 4, 5, 1, 6, 5, 2, 9, 6, 5, 4, 1, 5, 2, 6, 3, 2, 7, 4, 5, 1, 6, 4},
    {2, 4,  7, 2, 1, 6, 5, 4, 1, 3, 7, 1, 6, 9, 7, 3, 4, 2, 7, 5, 6, 9, 1, 5, 4, 3, 6, 5, 2, 6, 1, 5,
     7, 10, 1, 6, 4, 5, 3, 6, 5, 7, 4, 9, 1, 6, 5, 2, 3, 5, 7, 4, 1, 5, 3, 6, 3, 5, 7, 4, 5, 1, 6, 4},
    {2, 1,  7, 2, 1, 6, 5, 4, 1, 4, 7, 1, 6, 9, 7, 3, 4, 2, 7, 3, 6, 9, 1, 5, 4, 3, 6, 5, 7, 6, 1, 3,
     7, 10, 1, 6, 4, 5, 3, 6, 5, 7, 4, 5, 1, 6, 5, 3, 6, 5, 7, 4, 1, 5, 3, 6, 3, 2, 7, 4, 2, 1, 6, 4},
    {2, 4,  7, 2, 1, 6, 5, 4, 1, 3, 7, 1, 6, 9, 7, 3, 4, 5, 7, 5, 6, 9, 1, 5, 4, 3, 6, 5, 2, 6, 1, 5,
     7, 10, 1, 6, 4, 5, 3, 6, 5, 7, 4, 9, 1, 6, 5, 2, 3, 5, 7, 4, 1, 5, 3, 6, 3, 2, 7, 4, 5, 1, 6, 4},
    {2, 3,  7, 8, 1, 6, 5, 4, 8, 3, 7, 1, 6, 9, 7, 3, 4, 6, 7, 1, 6, 5, 1, 5, 4, 3, 6, 5, 1, 6, 1, 5,
     7, 10, 1, 5, 4, 5, 3, 6, 5, 7, 4, 5, 1, 6, 5, 2, 9, 6, 7, 4, 1, 5, 2, 6, 3, 2, 7, 4, 5, 1, 6, 4},
};

// The positions whose symbol differs in DreamWorld mode.
struct StripChange {
    int32_t reel; // 1 to 5
    int32_t position;
    int32_t symbol;
};
constexpr StripChange DreamWorldChanges[] = {
    {1, 12, 5},  {1, 17, 10}, {1, 19, 1},  {1, 21, 5}, {1, 25, 1},  {1, 28, 10}, {1, 36, 3}, {1, 42, 3},
    {1, 49, 5},  {1, 50, 7},  {2, 1, 5},   {2, 3, 10}, {2, 12, 10}, {2, 16, 5},  {2, 19, 1}, {2, 57, 2},
    {3, 1, 4},   {3, 9, 10},  {3, 19, 5},  {3, 24, 1}, {3, 31, 5},  {3, 60, 5},  {4, 6, 10}, {4, 19, 1},
    {4, 20, 10}, {5, 8, 5},   {5, 20, 10}, {5, 21, 8}, {5, 28, 10}, {5, 60, 8},
};

struct Strips {
    int32_t reels[ReelCount][StripLength];
};
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.reels[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        strips.reels[change.reel - 1][change.position] = change.symbol;
    return strips;
}
constexpr Strips DreamWorldStrips = MakeDreamWorldStrips();

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RirozaDovez\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RirozaDovez\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\RirozaDovez\\Symbols\\";
constexpr const char* MultipliersFolder = "..\\gfx\\SlotGames\\RirozaDovez\\MoonMultipliers\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RirozaDovez\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RirozaDovez\\";

// Still symbol pictures by symbol id - 1; the Moon on the reels is always the first art.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BeefCuts\\BeefCuts.00.psd", "Chewing\\Chewing.00.psd", "Cowtail\\Cowtail.00.psd",
    "MadCow\\MadCow.00.psd",     "Milking\\Milking.00.psd", "Moon\\Moon1.00.psd",
    "UFO\\UFO.00.psd",           "Bonus\\Bonus.00.psd",     "Scatter\\Scatter.00.psd",
    "Wild\\Wild.00.psd",
};

// Win animations: numbered pictures from 00 with alpha, 67 ms a step.
constexpr uint32_t AnimationFrameMs = 67;
// The Bonus swings up and back and rests; the Wild holds its last picture.
constexpr std::array<int, 96> BonusSequence = [] {
    std::array<int, 96> steps{};
    int i = 0;
    for (int frame = 0; frame <= 44; ++frame)
        steps[i++] = frame;
    for (int frame = 43; frame >= 0; --frame)
        steps[i++] = frame;
    while (i < 96)
        steps[i++] = 0;
    return steps;
}();
constexpr std::array<int, 75> WildSequence = [] {
    std::array<int, 75> steps{};
    int i = 0;
    for (int frame = 0; frame <= 60; ++frame)
        steps[i++] = frame;
    while (i < 75)
        steps[i++] = 61;
    return steps;
}();
// The symbols' win animations (the Moon's are below), by symbol; the Bonus and the Wild play their
// sequences.
constexpr int SymbolAnimationCount = 9;
constexpr AnimationArt SymbolAnimationFiles[SymbolAnimationCount] = {
    {.pattern = "BeefCuts\\BeefCuts.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 1},
    {.pattern = "Chewing\\Chewing.%02d.psd",
     .frames = 60,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 2},
    {.pattern = "CowTail\\CowTail.%02d.psd",
     .frames = 36,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 3},
    {.pattern = "MadCow\\MadCow.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 4},
    {.pattern = "Milking\\Milking.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 5},
    {.pattern = "UFO\\UFO.%02d.psd", .frames = 60, .alpha = true, .delayMs = AnimationFrameMs, .symbol = 7},
    {.pattern = "Bonus\\Bonus.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = BonusSequence,
     .symbol = 8},
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 60,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 9},
    {.pattern = "Wild\\Wild.%02d.psd",
     .frames = 62,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = WildSequence,
     .symbol = 10},
};

// The Moon's win animation, win sound and multiplier picture by moon multiplier - 1: each multiplier
// has art of its own, numbered differently from the multiplier.
constexpr int32_t MaxMoonMultiplier = 5;
struct MoonArt {
    const char* pattern;
    int frames; // its last frame is the one that brings the multiplier picture in
    const char* sound;
};
constexpr MoonArt MoonArts[MaxMoonMultiplier] = {
    {"Moon\\Moon4.%02d.psd", 47, "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon4.mp3"},
    {"Moon\\Moon2.%02d.psd", 45, "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon2.mp3"},
    {"Moon\\Moon3.%02d.psd", 45, "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon3.mp3"},
    {"Moon\\Moon5.%02d.psd", 60, "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon5.mp3"},
    {"Moon\\Moon1.%02d.psd", 60, "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon1.mp3"},
};
// The multiplier picture fades in over 2550 ms (alpha = ms / 10) and holds until this long after the
// fade began, then fades out and stays hidden as long.
constexpr uint32_t MoonFadeStepMs = 10;
constexpr uint32_t MoonFadeCycleMs = 3500;

// Win sounds by symbol id; the Moon's comes from MoonArts, the Bonus has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBBeefCuts.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBChewing.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBCowTail.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBMadCow.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBMilking.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBMoon1.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBUFO.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBScatter.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz of a re-spun reel.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RirozaDovez\\BBLargejack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"MAD SLOTS DISEASE!", "93 PERCENT LEAN SLOTS!"};

// The trigger sound of every feature but the in-game bonus.
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\RirozaDovez\\BBBonus.mp3";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpinB,
    .freeSpinRecord = FreeSpinRecord::Round,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
};

} // namespace RirozaDovez
