#pragma once
// The constant data of "Balloon Blitz": pay table, reel strips, picture and sound names, the dart
// bonus's prize tables and balloon wall.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace ReriridUzaviDavuzavuda {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. No symbol uses rows 11 to 40; the table is the same in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 15, 75},      // 1 Gift1
    {0, 5, 10, 25, 100},    // 2 Box2
    {0, 0, 15, 60, 200},    // 3 Gift3
    {0, 0, 60, 500, 2500},  // 4 Car
    {0, 0, 50, 100, 500},   // 5 CashRegister
    {0, 0, 25, 150, 275},   // 6 Clown
    {0, 0, 15, 60, 200},    // 7 Dart
    {0, 0, 2, 10, 100},     // 8 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 9 Bonus
    {0, 0, 75, 1000, 5000}, // 10 Crosshairs (wild)
};

// The line rule: the Crosshairs (10) stand in for any line symbol without doubling; the Scatter (8)
// and the Bonus (9) end every run, and a line of Scatters pays nothing.
constexpr PaylineRule LineRule = StandardWildRule(10, SymbolsOf({8, 9}), SymbolsOf({8}));

// Symbol ids by strip position, reels 1 to 5. Stop 6 shows the Bonus symbol on every bottom row.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 7, 1, 5, 6, 9, 2, 7, 3, 6, 5, 9, 4, 6, 1, 7, 8,
     3, 2, 7, 2, 5, 9, 1, 6, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 3, 10, 8, 1, 5, 7, 1, 5, 3, 9, 2, 7, 3, 6, 5, 9, 4, 6, 1, 7, 8,
     3, 2, 7, 2, 5, 8, 1, 6, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 6, 2, 7, 6, 2, 10, 8, 1, 5, 3, 1, 2, 4, 9, 2, 7, 3, 6, 5, 2, 4, 6, 1, 7, 9,
     3, 2, 7, 2, 1, 9, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 8, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 3, 1, 5, 4, 9, 2, 7, 3, 6, 5, 2, 4, 6, 1, 7, 9,
     3, 2, 7, 2, 5, 9, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 7, 1, 5, 4, 9, 2, 7, 3, 6, 5, 2, 4, 6, 1, 7, 8,
     3, 2, 7, 2, 5, 9, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
};
// Eight positions differ: five more Crosshairs (one in place of a Bonus on reel 4), two more Bonus
// symbols on reels 2 and 5, and a Gift1 turned Dart on reel 4.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 7, 1, 5, 6, 9, 10, 7, 3, 6, 5, 9, 4, 6, 1, 7, 8,
     3, 2, 7, 2, 5, 9, 1, 6, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2,  7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 3, 10, 8, 1, 5, 7, 1, 5, 3, 9, 2, 7, 3, 6, 5, 9, 4, 6, 10, 7, 8,
     3, 2, 7, 2, 5, 8, 1, 6, 1, 5, 2, 8, 1,  2, 3, 1, 7, 9, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1,  2, 6},
    {3, 5, 3, 4,  7, 3, 9, 6, 2, 7, 6, 2, 10, 8, 1, 5, 3, 1, 2, 4, 9, 2, 7, 3, 6, 5, 2, 4, 6, 1, 7, 9,
     3, 2, 7, 10, 1, 9, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 8, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3,  9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 3, 7, 5, 4, 9, 2, 7, 3, 6, 5, 2, 4, 6, 1, 7, 9,
     3, 2, 7, 2, 5, 10, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6, 3, 1, 2, 6},
    {3, 5, 3, 4, 7, 3, 9, 4, 2, 7, 6, 2, 10, 8, 1, 5, 7, 1, 5, 4, 9, 2, 7, 3, 6, 5, 9, 10, 6, 1, 7, 8,
     3, 2, 7, 2, 5, 9, 3, 7, 1, 5, 2, 8, 1,  2, 3, 1, 7, 1, 6, 7, 1, 2, 7, 1, 5, 4, 1, 6,  3, 1, 2, 6},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ReriridUzaviDavuzavuda\\ReelPlate\\Logo%d.psd";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Bonus\\";
constexpr const char* BalloonFolder =
    "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Bonus\\BalloonAnimations\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\";

// Symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Box1\\Gift1.psd",           "Box2\\Box2.psd",       "Box3\\Gift3.psd",  "Car\\car00.psd",
    "CashReg\\CashRegister.psd", "Clown\\Clown00.psd",   "Dart\\Dart00.psd", "Scatter\\Scatter00.psd",
    "Bonus\\Bonus00.psd",        "Wild\\Crosshairs.psd",
};

// The thirteen animations in the machine's order (ten symbols, then the three overlays drawn over
// every symbol animation): numbered pictures from 00 with alpha, 33 ms a frame, each resting on its
// last frame for its hold time, drawn at the cell moved by its offset.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    uint32_t holdMs;
    int32_t offsetX;
    int32_t offsetY;
};
constexpr int AnimationCount = 13;
constexpr int FirstOverlayAnimation = 10;
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {8, "Scatter\\Scatter%02d.psd", 30, 0, 0, 0},
    {9, "Bonus\\Bonus%02d.psd", 30, 0, 0, 0},
    {10, "Wild\\Crosshairs%02d.psd", 45, 0, -17, -3},
    {1, "Box1\\Gift1_%02d.psd", 30, 1000, 0, -16},
    {2, "Box2\\Box2_%02d.psd", 30, 1000, -11, -26},
    {3, "Box3\\Gift3_%02d.psd", 45, 1000, 0, -18},
    {4, "Car\\Car%02d.psd", 30, 0, 0, 0},
    {5, "CashReg\\CashRegister%02d.psd", 30, 0, -91, -47},
    {6, "Clown\\Clown%02d.psd", 30, 0, 0, 0},
    {7, "Dart\\Dart%02d.psd", 45, 0, 0, 0},
    {2, "Box2\\Box2Overlay_%02d.psd", 30, 1000, -11, -26},
    {1, "Box1\\Gift1Overlay_%02d.psd", 24, 1198, 0, -16},
    {5, "CashReg\\CashRegOverlay%02d.psd", 30, 0, -91, -47},
};
constexpr uint32_t AnimationFrameMs = 33;
// The animations each load step (30, 35, 40, 45) brings in: first index and count.
constexpr int AnimationLoadSteps[4][2] = {{0, 3}, {3, 3}, {6, 4}, {10, 3}};

// Win sounds by symbol id; the Bonus has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBGift1.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBGift2.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBGift3.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBCar.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBCashRegister.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBClown.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBDart.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBSmalljack.mp3",
    "..\\Sounds\\SlotGames\\ReriridUzaviDavuzavuda\\BBLargejack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"POP SOME BALLOONS!", "BALLOON BLITZ!"};

// ----- The dart bonus -----

constexpr int32_t BalloonCount = 32;
constexpr int32_t CollectBalloons = 4;
constexpr int32_t BalloonSwaps = 100;
// Top-left corners of the wall's columns and rows; balloon i stands in column i % 8, row i / 8.
constexpr int32_t BalloonColumnsX[8] = {53, 130, 207, 285, 364, 442, 522, 603};
constexpr int32_t BalloonRowsY[4] = {82, 173, 262, 349};
// A dart hits a balloon inside this box, relative to its corner, all four edges included.
constexpr int32_t HitBoxLeft = 45;
constexpr int32_t HitBoxTop = 34;
constexpr int32_t HitBoxWidth = 53;
constexpr int32_t HitBoxHeight = 66;
// Prizes and Collect pictures stand at this point of a balloon.
constexpr int32_t LabelOffset = 72;

// Prizes as multiples of the total bet, one drawn per balloon.
constexpr int32_t DreamWorldPrizes[20] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10};
constexpr int32_t RealWorldPrizes[20] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10};

// Balloon pictures by colour (blue, green, pink, purple, red, yellow): the still one and the
// patterns of the two animations and of the pop.
constexpr int BalloonColours = 6;
constexpr int FirstAnimationFrames = 30;
constexpr int SecondAnimationFrames = 45;
constexpr int PopFrames = 2;
struct BalloonFiles {
    const char* still;
    const char* first;
    const char* second;
    const char* pop;
};
constexpr BalloonFiles BalloonPictures[BalloonColours] = {
    {"Blue.psd", "Blue1_%02d.psd", "Blue2_%02d.psd", "BluePop%02d.psd"},
    {"Green.psd", "Green1_%02d.psd", "Green2_%02d.psd", "GreenPop%02d.psd"},
    {"Pink.psd", "Pink1_%02d.psd", "Pink2_%02d.psd", "PinkPop%02d.psd"},
    {"Purple.psd", "Purple1%02d.psd", "Purple2_%02d.psd", "PurplePop%02d.psd"},
    {"Red.psd", "Red1%02d.psd", "Red2_%02d.psd", "RedPop%02d.psd"},
    {"Yellow.psd", "Yellow1_%02d.psd", "Yellow2_%02d.psd", "YellowPop%02d.psd"},
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 8,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace ReriridUzaviDavuzavuda
