#pragma once
// The constant data of "Doruvaz Eredi": pay table, both strip sets, picture and sound names, and the
// ice-floe bonus's board, prizes and offsets.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace DoruvazEredi {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both modes. The
// scatter row pays times the total bet; the bonus row pays nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 20, 100},     // 1 Fish
    {0, 0, 15, 40, 200},    // 2 Fishing
    {0, 0, 20, 50, 200},    // 3 Floaty
    {0, 0, 50, 150, 400},   // 4 Leopard seal
    {0, 5, 50, 200, 500},   // 5 Polar bear
    {0, 0, 10, 20, 100},    // 6 Snow penguin
    {0, 0, 25, 80, 300},    // 7 Sunbathe
    {0, 0, 40, 100, 300},   // 8 Tux
    {0, 0, 0, 0, 0},        // 9 Bonus
    {0, 2, 10, 30, 100},    // 10 Scatter
    {2, 10, 75, 400, 2000}, // 11 Wild
};

// RealWorld strips (balance mode 0), stop 0 first.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 5, 6, 9, 7, 4, 2, 8, 3, 4, 8, 2, 7, 10, 7, 1, 3, 5, 2, 1, 2, 7, 3, 7, 11, 3, 1, 6, 10, 2, 1, 7,
     1, 4, 3, 6, 1, 6, 9, 2, 7, 1, 8, 6, 3, 1,  6, 5, 9, 2, 7, 8, 3, 6, 9, 2, 4,  5, 7, 8, 9,  3, 2, 8},
    {3, 5, 6, 9, 7, 1, 6, 8, 9, 4, 8, 2, 6, 10, 7, 1, 3, 5, 2, 1, 2, 7, 3, 7, 11, 3, 1, 6, 10, 2, 1, 7,
     2, 4, 3, 6, 1, 6, 9, 2, 6, 1, 8, 6, 3, 1,  6, 5, 9, 2, 7, 8, 3, 6, 9, 2, 4,  5, 7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 4, 6, 8, 1, 4, 8, 2, 6, 1, 7, 1, 3, 5, 2, 1, 2, 7, 3, 7, 5, 4, 1, 6, 10, 2, 1, 7,
     11, 4, 3, 2, 1, 6, 9, 2, 6, 1, 8, 6, 3, 1, 6, 5, 9, 2, 7, 8, 3, 6, 9, 2, 4, 5, 7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 4, 6, 8, 1, 6, 8, 2, 1, 10, 7, 1, 3, 5, 2, 1, 2, 7, 3, 7, 11, 4, 1, 6, 10, 2, 1, 7,
     11, 4, 3, 6, 1, 6, 9, 2, 6, 1, 8, 6, 3, 1,  6, 5, 9, 2, 7, 8, 3, 6, 9, 2, 4,  5, 7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 1, 6, 8, 5, 4, 8, 2,  7, 10, 7, 1, 3, 5, 2, 3, 2, 7, 3, 7, 2, 4, 1, 6, 7, 2, 1, 7,
     11, 4, 3, 6, 1, 6, 9, 2, 6, 1, 8, 11, 3, 1,  6, 5, 9, 2, 1, 8, 3, 6, 9, 2, 4, 5, 7, 8, 9, 3, 2, 8},
};

// DreamWorld strips (balance mode 1): twenty stops of the RealWorld set changed.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 5, 6,  9, 7, 4, 2, 8, 3, 4, 8, 2, 7, 10, 7, 1, 11, 5, 2, 1, 2, 7, 3, 7, 11, 3, 1, 6, 10, 11, 1, 7,
     1, 4, 11, 6, 1, 6, 9, 3, 7, 1, 8, 6, 3, 1,  6, 5, 9,  2, 7, 8, 3, 6, 9, 2, 4,  5, 7, 8, 9,  3,  2, 8},
    {3, 5, 6, 9, 7, 1, 11, 8, 9, 4, 8, 2,  6, 10, 7, 1, 3, 5, 2, 1, 11, 7, 3, 7, 11, 3, 1, 6, 10, 2, 1, 7,
     2, 4, 3, 6, 1, 6, 9,  2, 4, 1, 8, 11, 3, 1,  6, 5, 9, 2, 7, 8, 3,  6, 9, 2, 4,  5, 7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 4, 6, 8, 1, 4, 8, 2,  6,  11, 7, 1, 3, 5, 2, 1, 11, 7, 3, 7, 5, 4, 1, 6, 10, 2, 1, 7,
     11, 4, 3, 2, 1, 6, 9, 2, 6, 1, 8, 11, 10, 1,  6, 5, 9, 2, 7, 8, 3,  6, 9, 2, 4, 5, 7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 4, 6, 8, 1, 11, 8, 2, 1, 10, 7, 1, 3, 5, 2, 1, 2, 7, 3, 7, 4, 11, 1, 4, 10, 2, 1, 7,
     11, 4, 3, 6, 1, 6, 9, 2, 6, 1,  8, 6, 3, 1,  6, 5, 9, 2, 7, 8, 3, 6, 9, 2, 4, 5,  7, 8, 9,  3, 2, 8},
    {3,  5, 6, 9, 7, 1, 6, 8, 5, 4, 8, 2,  7, 10, 7, 1, 3, 11, 2, 3, 10, 7, 3, 7, 2, 4, 1, 7, 10, 2, 1, 7,
     11, 4, 3, 6, 1, 6, 9, 2, 6, 1, 8, 11, 3, 1,  6, 5, 9, 2,  1, 8, 3,  6, 9, 2, 4, 5, 7, 8, 9,  3, 2, 8},
};

// The developer force: reels 1 to 3 stop here, a bonus symbol on the bottom row of each in both sets.
constexpr int32_t ForcedBonusStop = 3;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DoruvazEredi\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DoruvazEredi\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DoruvazEredi\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DoruvazEredi\\BonusGame\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DoruvazEredi\\";
constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\DoruvazEredi\\BonusGame\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DoruvazEredi\\Logo%d.psd";
constexpr const char* DigitPattern = "..\\Gfx\\SlotGames\\DoruvazEredi\\BonusGame\\Numbers\\%d.psd";
constexpr const char* AnticipationPattern = "PPBonusTrig%d.mp3";

// Static symbol pictures by id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Fish.psd",     "Fishing.psd", "Floaty.psd", "LeopardSeal.psd", "PolarBear.psd", "SnowPenguin.psd",
    "Sunbathe.psd", "Tux.psd",     "Bonus.psd",  "Scatter.psd",     "Wild.psd",
};

// The wild's winning animation holds its last frame for six steps.
constexpr int32_t WildSequence[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10};
// The fourteen animations: the eight line symbols, the winning 9, 10 and 11, then their not-winning
// series. Frames from 0, with alpha.
constexpr AnimationArt WinAnimation(const char* pattern, int frames, uint32_t frameMs) {
    return {.pattern = pattern, .frames = frames, .alpha = true, .delayMs = frameMs};
}
constexpr int32_t AnimationCount = 14;
constexpr int32_t FirstWinningSpecial = 8;     // 9, 10 and 11 winning
constexpr int32_t FirstNotWinningSpecial = 11; // 9, 10 and 11 not winning
constexpr int32_t WildAnimation = 10;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    WinAnimation("Fish\\Fish.%02d.psd", 26, 67),
    WinAnimation("Fishing\\Fishing.%02d.psd", 11, 67),
    WinAnimation("Floaty\\Floaty.%02d.psd", 11, 67),
    WinAnimation("LeopardSeal\\LeopardSeal.%02d.psd", 11, 67),
    WinAnimation("PolarBear\\PolarBear.%02d.psd", 26, 67),
    WinAnimation("SnowPenguin\\SnowPenguin.%02d.psd", 11, 67),
    WinAnimation("Sunbathe\\Sunbathe.%02d.psd", 11, 67),
    WinAnimation("Tux\\Tux.%02d.psd", 11, 67),
    WinAnimation("Bonus\\Bonus.%02d.psd", 26, 67),
    WinAnimation("Scatter\\Scatter.%02d.psd", 21, 67),
    {.pattern = "Wild\\Wild.%02d.psd", .frames = 11, .alpha = true, .delayMs = 100, .sequence = WildSequence},
    WinAnimation("BonusNoWin\\BonusNoWin.%02d.psd", 15, 67),
    WinAnimation("ScatterNoWin\\ScatterNoWin.%02d.psd", 16, 67),
    WinAnimation("WildNoWin\\WildNoWin.%02d.psd", 11, 67),
};

// Marquee texts by index.
constexpr const char* MarqueeTexts[2] = {"DON'T SLIP!", "WHALE SIZED WINS!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPLargeJack.mp3",
    ElectricBuzzJingle,
};
// Win sounds by symbol id; the bonus symbol has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPFish.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPFishing.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPFloaty.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPLeopardSeal.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPPolarBear.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPSnowPenguin.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPSunbathe.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPTux.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPScatter.mp3",
    "..\\Sounds\\SlotGames\\DoruvazEredi\\PPWild.mp3",
};
// A lone wild pays its own row but chooses no win sound.
constexpr MinimumRun WinSoundMinimumRuns[1] = {{11, 2}};

// ----- The ice-floe bonus -----

constexpr int32_t ChunkCount = 44;
constexpr int32_t BankChunk = 44; // the current chunk while the penguin stands on the bank
constexpr int32_t ColumnCount = 6;
struct Column {
    int32_t first;
    int32_t count;
};
constexpr Column Columns[ColumnCount] = {{0, 8}, {8, 8}, {16, 7}, {23, 8}, {31, 7}, {38, 6}};

// Hit-box sizes by picture number - 1.
constexpr int32_t ChunkHitSizes[4][2] = {{89, 45}, {80, 40}, {98, 49}, {99, 51}};

struct ChunkLayout {
    int32_t picture; // 1 to 4
    int32_t x, y;
    int32_t neighbours[2]; // -1 for none (column 0)
};
constexpr ChunkLayout Chunks[ChunkCount] = {
    {3, 131, 197, {-1, -1}}, {1, 149, 253, {-1, -1}}, {2, 139, 322, {-1, -1}}, {4, 125, 368, {-1, -1}},
    {3, 130, 419, {-1, -1}}, {2, 130, 469, {-1, -1}}, {2, 139, 511, {-1, -1}}, {1, 116, 554, {-1, -1}},
    {2, 234, 189, {0, 1}},   {2, 240, 246, {0, 1}},   {3, 210, 293, {1, 2}},   {2, 215, 348, {2, 3}},
    {1, 234, 389, {3, 4}},   {2, 229, 435, {4, 5}},   {4, 223, 478, {5, 6}},   {3, 213, 535, {6, 7}},
    {3, 311, 216, {8, 9}},   {2, 311, 278, {9, 10}},  {4, 303, 336, {10, 11}}, {2, 326, 400, {12, 13}},
    {1, 332, 448, {13, 14}}, {2, 322, 493, {14, 15}}, {4, 317, 542, {14, 15}}, {1, 408, 199, {16, 24}},
    {2, 398, 263, {16, 17}}, {3, 387, 304, {17, 18}}, {4, 410, 353, {18, 19}}, {1, 405, 410, {19, 20}},
    {2, 439, 459, {20, 21}}, {4, 412, 503, {21, 22}}, {2, 425, 555, {21, 22}}, {2, 496, 191, {23, 24}},
    {3, 477, 243, {23, 24}}, {4, 487, 301, {25, 26}}, {2, 518, 367, {26, 27}}, {3, 499, 409, {27, 28}},
    {1, 514, 483, {28, 29}}, {4, 509, 544, {29, 30}}, {3, 571, 212, {31, 32}}, {2, 578, 275, {32, 33}},
    {4, 593, 325, {33, 34}}, {1, 606, 385, {34, 35}}, {4, 589, 442, {35, 36}}, {3, 601, 514, {36, 37}},
};

// Prizes in multiples of the total bet for levels 3, 4 and 5, stored from chunk 43 down to chunk 0;
// 0 is thin ice.
constexpr int32_t StoredPrizes[3][ChunkCount] = {
    {1, 2, 3,  4,  5, 10, 0, 0, 4,  5,  6,  7,  8, 0, 0, 0, 6, 7,  8,  10,  0, 0,
     0, 5, 10, 15, 0, 0,  0, 0, 20, 25, 35, 50, 0, 0, 0, 0, 0, 50, 75, 100, 0, 0},
    {2, 4,  6,  8,  10, 12, 0, 0, 5,  7,  9,  11, 13, 0, 0, 5, 10, 15, 20, 25, 0, 0,
     0, 10, 15, 20, 0,  0,  0, 0, 20, 25, 30, 50, 0,  0, 0, 0, 0,  25, 50, 75, 0, 0},
    {3, 5,  7,  10, 15, 20, 0, 5, 10, 15, 20, 25,  30, 0, 0, 5, 10, 15, 20, 50,  0, 0,
     0, 20, 30, 40, 0,  0,  0, 0, 50, 60, 80, 100, 0,  0, 0, 0, 0,  50, 75, 100, 0, 0},
};
// The prize multiple of a chunk (0 to 43) at a level (3 to 5).
constexpr int32_t PrizeMultiple(int32_t level, int32_t chunk) {
    return StoredPrizes[level - 3][ChunkCount - 1 - chunk];
}

// The penguin and the splash drawn from a chunk's position, by picture number - 1.
constexpr Point PenguinOffsets[4] = {{-10, -95}, {-17, -96}, {-8, -91}, {-8, -93}};
constexpr Point SplashOffsets[4] = {{-32, -34}, {-40, -33}, {-32, -28}, {-31, -29}};
constexpr Point SealPositions[5] = {{30, 138}, {197, 144}, {474, 134}, {623, 134}, {753, 123}};

constexpr float BankX = 695.0f;
constexpr float BankY = 243.0f;
constexpr float BankTopY = 148.0f;
constexpr float BankBottomY = 384.0f;
constexpr float WalkPixelsPerSecond = 80.0f;
constexpr float WalkerPixelsPerSecond = 25.0f;
constexpr uint32_t TickMs = 67;

// Frames of the bonus pictures.
constexpr int32_t ChunkFrames = 16;
constexpr int32_t StandingFrames = 13;
constexpr int32_t DanceFrames = 36;
constexpr int32_t HopFrames = 27;
constexpr int32_t WaddleDownFrames = 10;
constexpr int32_t WaddleUpFrames = 5;
constexpr int32_t SlipFrames = 26;
constexpr int32_t SplashPictures = 4;
constexpr int32_t ContinueFrames = 20;     // files 01 to 20
constexpr int32_t ContinueRepeatFrom = 11; // file 12
constexpr int32_t WhaleFrames = 17;
constexpr int32_t WalkerFrames = 16;
constexpr int32_t SealFrames = 14; // files 01 to 14
constexpr int32_t CaptionFrames = 13;
constexpr int32_t CaptionCounterEnd = 25;

// The seven single pictures of the bonus.
enum SinglePicture : int32_t {
    BackgroundPicture = 0,
    TopIcePicture,
    SmallerIce1Picture,
    SmallerIce2Picture,
    DirectionsPicture,
    ShoreTextPicture,
    GameOverPicture,
    SinglePictureCount
};
constexpr const char* SinglePictureFiles[SinglePictureCount] = {
    "BackgroundUse.psd", "TopIce.psd",  "SmallerIce1.psd", "SmallerIce2.psd",
    "Directions.psd",    "2XTotal.psd", "GameOver.psd",
};

enum BonusSound : int32_t {
    BonusMusicSound = 0,
    OceanSound,
    JumpSound,
    SlippingSound,
    SplashSound,
    WhaleSound,
    DanceOneSound,
    DanceTwoSound,
    WalkSound,
    BonusSoundCount
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "PPBonusMusic.mp3", "PPOceanAmb.mp3",      "PPJump.mp3",          "PPSlipping.mp3",    "PPSplash.mp3",
    "PPWhale.mp3",      "PPDoruvazEredi1.mp3", "PPDoruvazEredi2.mp3", "PPPenguinWalk.mp3",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace DoruvazEredi
