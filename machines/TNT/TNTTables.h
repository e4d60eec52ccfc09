/*
 * Holds the constant data a single slot machine reads: a pay table, two sets of reel strips, the
 * folders and file names of its pictures and sounds, the symbols' win and smash animations, and
 * the screen layouts of a blueprint bonus and a city bonus. Most per-symbol arrays are indexed by
 * symbol id - 1. WinSoundFiles is indexed by the id itself, so its slot 0 is unused. The loading
 * steps and the wrecking-ball feature read the file tables and frame counts, and Descriptor sets
 * the engine's shared behaviour for the machine.
 */
#pragma once
// The constant data of "R-U-R": pay table, reel strips, picture and sound names, the symbol
// animations and the layouts of the two bonus screens.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace TNT {

// PayTable rows are symbol ids 1 to 12, and its columns are the count of matching symbols, so
// PayTable[1][4] = 2500 is the pay for five bulldozers. Column 0 is zero in every row, so a single
// symbol never pays. Rows 9 and 10 are all zeros.
constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the scatter row is paid times the
// total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 12, 30, 200},     // 1 boarded window
    {0, 0, 30, 150, 2500},   // 2 bulldozer
    {0, 2, 8, 10, 50},       // 3 demolition shake
    {0, 2, 8, 10, 100},      // 4 do not enter
    {0, 0, 20, 50, 250},     // 5 hard hat
    {0, 0, 12, 20, 100},     // 6 men working
    {0, 0, 20, 60, 300},     // 7 road block
    {0, 0, 15, 50, 200},     // 8 scared TNT
    {0, 0, 0, 0, 0},         // 9 wrecking ball
    {0, 0, 0, 0, 0},         // 10 bonus
    {0, 0, 5, 20, 75},       // 11 scatter (x total bet)
    {0, 10, 100, 500, 2500}, // 12 wild
};

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2,  3, 8, 7,  1, 6, 4, 5, 6, 7, 5, 1,  6, 11, 8, 7, 5, 8, 6, 1, 3, 1, 6, 8, 1, 7, 6, 4, 3, 4, 1, 3,
     11, 4, 7, 12, 5, 4, 3, 6, 4, 8, 3, 11, 1, 3,  4, 2, 4, 3, 8, 5, 3, 4, 9, 6, 7, 2, 8, 5, 9, 1, 6, 5},
    {2, 3, 8,  10, 1,  6, 4, 5, 10, 1, 3,  1, 6, 11, 8, 7, 5,  7, 3, 1, 6, 4,
     7, 8, 12, 7,  6,  4, 3, 4, 1,  3, 11, 4, 7, 6,  5, 4, 10, 6, 4, 8, 3, 11,
     1, 3, 4,  2,  10, 3, 8, 5, 3,  4, 10, 6, 7, 2,  8, 5, 10, 1, 6, 5},
    {2,  3, 8, 10, 1, 6, 4, 5, 10, 7, 3, 1,  6, 11, 8, 7, 5,  2, 3, 1, 6, 1, 7,  8, 12, 5, 6, 4, 3,  4, 1, 3,
     11, 4, 8, 6,  5, 4, 3, 6, 4,  8, 3, 11, 1, 3,  4, 2, 10, 3, 8, 4, 5, 4, 10, 6, 7,  2, 8, 5, 10, 1, 6, 5},
    {2,  3, 8, 4, 1, 6, 4,  5, 3, 7, 3, 1, 6, 11, 8, 7, 5,  4, 3, 1, 6, 10, 7,  8, 3, 8, 6, 4, 8,  4, 1, 3,
     11, 4, 7, 3, 5, 4, 10, 6, 4, 1, 8, 1, 4, 3,  5, 2, 10, 3, 8, 1, 5, 4,  10, 6, 7, 2, 8, 5, 10, 1, 6, 12},
    {2, 3, 8, 2, 1, 6, 4, 5, 6, 8, 5, 1,  6, 11, 8, 7, 1, 8, 3, 1, 6, 9, 7, 8, 1, 12, 6, 4, 3, 4, 1, 3,
     1, 4, 8, 3, 7, 4, 3, 6, 4, 6, 3, 11, 1, 3,  4, 2, 4, 3, 8, 6, 3, 4, 5, 6, 7, 2,  8, 5, 9, 1, 6, 5},
};
// This alternative strip set differs from RealWorldStrips on reels 1, 2, 4 and 5, mostly by
// placing extra wilds (12) where other symbols stood. Reel 4 also gains an 11, and reel 5 gains a
// 9. Reel 3 is the same in both sets.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2,  3, 8, 7,  1, 6, 4, 5, 6, 7, 5, 1,  6, 11, 8, 7, 5, 8, 6, 1, 3, 1, 6, 8, 1, 7, 6, 4, 12, 2, 1, 3,
     11, 4, 7, 12, 5, 4, 3, 6, 4, 8, 3, 11, 1, 3,  4, 2, 4, 3, 8, 5, 3, 4, 9, 6, 7, 2, 8, 5, 9,  1, 6, 5},
    {2, 3, 8,  10, 1,  6, 4, 5,  10, 1, 3,  1, 6, 11, 8, 7, 5,  7, 3, 1, 6, 4,
     7, 8, 12, 7,  2,  4, 3, 12, 1,  3, 11, 4, 7, 6,  5, 4, 10, 6, 4, 8, 3, 11,
     1, 3, 4,  2,  10, 3, 8, 5,  3,  4, 10, 6, 7, 2,  8, 5, 10, 1, 6, 5},
    {2,  3, 8, 10, 1, 6, 4, 5, 10, 7, 3, 1,  6, 11, 8, 7, 5,  2, 3, 1, 6, 1, 7,  8, 12, 5, 6, 4, 3,  4, 1, 3,
     11, 4, 8, 6,  5, 4, 3, 6, 4,  8, 3, 11, 1, 3,  4, 2, 10, 3, 8, 4, 5, 4, 10, 6, 7,  2, 8, 5, 10, 1, 6, 5},
    {2, 3, 8, 4, 1, 6,  4, 5, 3, 7, 3, 1, 6, 11, 8, 7,  5, 4, 3, 12, 6, 10, 7, 8, 3, 8, 6, 11, 8, 4, 1, 3, 11,
     4, 7, 3, 5, 4, 10, 6, 4, 1, 8, 1, 4, 3, 5,  2, 10, 3, 8, 1, 5,  4, 10, 6, 7, 2, 8, 5, 10, 1, 6, 12},
    {2, 3, 8, 2, 1, 6, 4, 5, 6, 8,  5, 1,  6, 11, 8, 7, 1, 8, 3, 1, 6, 9, 7, 8, 1, 12, 6, 4, 3, 4, 1, 3,
     1, 4, 8, 3, 7, 4, 3, 6, 4, 12, 3, 11, 1, 3,  4, 2, 4, 3, 8, 6, 9, 4, 5, 6, 7, 2,  8, 5, 9, 1, 6, 5},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\TnT\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\TnT\\Symbols\\";
// Each animation pattern adds its own subfolder under this one, for example
// BoardedWindowAnim\BoardedWindow%d.psd.
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\TnT\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\TnT\\Logo%d.psd";
constexpr const char* BlueprintFolder = "..\\Gfx\\SlotGames\\TnT\\BonusRound\\BluePrintBonus\\";
constexpr const char* CityFolder = "..\\Gfx\\SlotGames\\TnT\\BonusRound\\CityBonus\\";
constexpr const char* LongPaylinesFolder = "..\\Gfx\\SlotGames\\PaylinesLong\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\TnT\\";

// Symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BoardedWindow.psd", "BullDozer.psd",  "DemoShake.psd",   "DoNotEnter.psd",
    "HardHat.psd",       "MenWorking.psd", "RoadBlock.psd",   "ScaredTnT.psd",
    "Wreckingball.psd",  "Bonus.psd",      "ScatterBomb.psd", "Wild.psd",
};
// The condemned look of each symbol; the feature symbols and the wild keep their own pictures.
constexpr const char* CondemnedFiles[SymbolCount] = {
    "BoardedWindowAnim\\BoardedWindowCondemned.psd",
    "BullDozerAnim\\BullDozerCondemned.psd",
    "DemoShakeAnim\\DemoShakeCondemned.psd",
    "DoNotEnterAnim\\DoNotEnterCondemned.psd",
    "HardHatAnim\\HardHatCondemned.psd",
    "MenWorkingAnim\\MenWorkingCondemned.psd",
    "RoadBlockAnim\\RoadBlockCondemned.psd",
    "ScaredTnTAnim\\ScaredTnTCondemned.psd",
    "Wreckingball.psd",
    "Bonus.psd",
    "ScatterBomb.psd",
    "Wild.psd",
};

// The win animations by symbol id - 1: pattern, first number, frames, step and frame sequence.
constexpr int BoardedWindowSequence[10] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 0};
// Each sequence lists frame indices in order, and every value stays below its animation's frame
// count. For example, DoNotEnterSequence runs frames 0 to 10 of 11 and then repeats frame 10 six
// more times.
constexpr int DemoShakeSequence[20] = {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr int DoNotEnterSequence[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10};
constexpr int MenWorkingSequence[26] = {0,  1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12,
                                        13, 14, 15, 16, 17, 18, 19, 20, 0, 0, 0,  0,  0};
// This sequence runs frames 0 to 20, goes back down to 0 and then repeats 0 once: 42 steps over 21
// frames.
constexpr int WreckingBallSequence[42] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 16, 17, 18, 19, 20, 19, 18, 17, 16, 15, 14, 13,
                                          12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  0};
constexpr int BonusSequence[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15};
constexpr int ScatterSequence[24] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 18, 18, 18, 18, 18};
// This sequence runs frames 0 to 19, holds 19 for nine steps, shows 20 and 21, and then stays on
// frame 0 for the last ten of its 40 steps.
constexpr int WildSequence[40] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                  14, 15, 16, 17, 18, 19, 19, 19, 19, 19, 19, 19, 19, 19,
                                  20, 21, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
// Entries without a sequence (bulldozer, hard hat, road block and scared TNT) and entries without
// a firstNumber take AnimationArt's defaults for those fields.
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "BoardedWindowAnim\\BoardedWindow%d.psd",
     .frames = 2,
     .firstNumber = 1,
     .delayMs = 200,
     .sequence = BoardedWindowSequence},
    {.pattern = "BullDozerAnim\\BullDozer%d.psd", .frames = 6, .firstNumber = 1, .delayMs = 90},
    {.pattern = "DemoShakeAnim\\DemoShake.%02d.psd",
     .frames = 2,
     .firstNumber = 1,
     .delayMs = 67,
     .sequence = DemoShakeSequence},
    {.pattern = "DoNotEnterAnim\\DoNotEnter.%02d.psd",
     .frames = 11,
     .delayMs = 100,
     .sequence = DoNotEnterSequence},
    {.pattern = "HardHatAnim\\HardHat%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 500},
    {.pattern = "MenWorkingAnim\\MenWorking.%02d.psd",
     .frames = 21,
     .delayMs = 100,
     .sequence = MenWorkingSequence},
    {.pattern = "RoadBlockAnim\\RoadBlock%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 500},
    {.pattern = "ScaredTnTAnim\\ScaredTnT.%02d.psd", .frames = 31, .delayMs = 100},
    {.pattern = "WreckingBallAnim\\Wreckingball.%02d.psd",
     .frames = 21,
     .delayMs = 67,
     .sequence = WreckingBallSequence},
    {.pattern = "BonusBrickWallAnim\\BonusBrickWall.%02d.psd",
     .frames = 16,
     .firstNumber = 1,
     .delayMs = 100,
     .sequence = BonusSequence},
    {.pattern = "ScatterBombAnim\\ScatterBomb.%02d.psd",
     .frames = 19,
     .delayMs = 100,
     .sequence = ScatterSequence},
    {.pattern = "WildAnim\\DemolitionDale.%02d.psd", .frames = 22, .delayMs = 67, .sequence = WildSequence},
};

// The wrecking ball's frames and the smash of each line symbol (symbols 1 to 8), from frame 00.
constexpr const char* BallFramePattern = "PlateWreckingBallAnimFolder\\PlateWreckingBall.%02d.psd";
// Ball frames are loaded from number 1. DrawBallFeature draws one only while ballFrame is below
// this count, so ball steps 12 to 20 show no ball.
constexpr int BallFrameCount = 12;
// This is the largest frames value in SmashFiles; the road block smash has 12 frames and the
// others have 15.
constexpr int MaxSmashFrames = 15;
// Describes one smash animation: a file pattern with a %02d number, and how many frames are
// numbered from 00.
struct SmashFile {
    const char* pattern;
    int frames;
};
// Indexed by symbol id - 1, for ids 1 to 8 only. CurrentSmashFrame chooses the entry from the
// smashed symbol and draws nothing once the smash step reaches frames.
constexpr SmashFile SmashFiles[8] = {
    {"SmashingSymbols\\WindowSmashAnim\\WindowSmash.%02d.psd", 15},
    {"SmashingSymbols\\DozerSmashAnim\\DozerSmash.%02d.psd", 15},
    {"SmashingSymbols\\DemoSmashAnim\\DemoSmash.%02d.psd", 15},
    {"SmashingSymbols\\DoNotEnterSmashAnim\\DoNotEnterSmash%02d.psd", 15},
    {"SmashingSymbols\\HardHatSmashAnim\\HardHatSmash.%02d.psd", 15},
    {"SmashingSymbols\\MenAtWorkSmashAnim\\MenAtWorkSmash.%02d.psd", 15},
    {"SmashingSymbols\\RoadBlockSmashAnim\\RoadBlockSmash.%02d.psd", 12},
    {"SmashingSymbols\\ScaredSmashAnim\\ScaredTntSmash.%02d.psd", 15},
};

// Win sounds by symbol id: the boarded window and the feature symbols have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\TnT\\TnTBulldozer.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTDemoShake.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTDoNotEnter.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTHardhat.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTMenWorking.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTRoadblock.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTScaredTnT.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\TnT\\TnTWild.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TnTWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\TnT\\TnTIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\TnT\\TnTSmallJack.mp3",
    "..\\Sounds\\SlotGames\\TnT\\TntLargeJack.mp3",
    ElectricBuzzJingle,
};

// There are two texts, so the only valid marquee indices are 0 and 1.
constexpr const char* MarqueeTexts[2] = {"EXPLOSIVE WINNINGS!", "DYNAMITE!"};

// Statistics page labels.
constexpr const char* FreeSpinPanelLabels[4] = {"Number of Free Spin Rounds:", "Average Free Spins Win:",
                                                "Largest Free Spins Win:", "Total Free Spin Winnings:"};

// ----- Blueprint bonus layout -----
constexpr int32_t RegionCount = 5;
// Describes one region of the blueprint board: where its picture is drawn, its hover area, an
// optional second hover area and two spot points.
struct RegionLayout {
    Point picture;
    HitRect hover;
    HitRect secondHover; // width 0: none
    Point spots[2];
};
// Only region 3 has a second hover area; the others give four zeros, which means width 0. Each
// hover area starts at or near its picture's point, for example region 1's at {384, 84}.
constexpr RegionLayout Regions[RegionCount] = {
    {{384, 84}, {384, 84, 166, 167}, {0, 0, 0, 0}, {{407, 114}, {506, 205}}},
    {{555, 84}, {555, 84, 171, 148}, {0, 0, 0, 0}, {{572, 102}, {687, 197}}},
    {{450, 238}, {451, 256, 102, 106}, {553, 238, 102, 106}, {{464, 329}, {604, 246}}},
    {{384, 367}, {384, 367, 169, 149}, {0, 0, 0, 0}, {{402, 478}, {490, 381}}},
    {{558, 348}, {558, 348, 168, 168}, {0, 0, 0, 0}, {{574, 362}, {686, 476}}},
};
constexpr int32_t SpotSize = 24;
// Five charge points spaced 38 apart along y = 334.
constexpr Point BlueprintChargePoints[5] = {{76, 334}, {114, 334}, {152, 334}, {190, 334}, {228, 334}};
constexpr Rect RunningWinBox{159, 512, 306, 551};
constexpr Rect PassRightBox{218, 245, 253, 280};
constexpr Rect PassChargesBox{402, 245, 462, 280};
constexpr Rect PassWinBox{411, 285, 645, 320};
constexpr Rect FailWinBox{364, 250, 642, 290};

// ----- City bonus layout -----
constexpr int32_t BuildingCount = 6;
// MaxWindows bounds each building's window count and MaxCharges bounds the charge points. No
// building below has more than 15 windows, and CityChargePoints holds exactly 10 points.
constexpr int32_t MaxWindows = 15;
constexpr int32_t MaxCharges = 10;
// In every building, windowCount equals columns × rows; building 1 has 3 × 4 = 12. Only the first
// columns entries of windowX and chargeX, and the first rows entries of windowY and chargeY, are
// given; the rest are zero-initialised.
struct BuildingLayout {
    int32_t windowCount;
    Point picture;
    Point glow;
    int32_t windowWidth, windowHeight;
    int32_t columns;
    int32_t windowX[3];
    int32_t rows;
    int32_t windowY[5];
    int32_t chargeX[3];
    int32_t chargeY[5];
};
// Building 1's picture starts at x = -27, so part of it lies left of x = 0.
constexpr BuildingLayout Buildings[BuildingCount] = {
    {12,
     {-27, 65},
     {-5, 174},
     33,
     47,
     3,
     {-11, 29, 69},
     4,
     {161, 240, 320, 398},
     {-6, 34, 74},
     {179, 258, 337, 416}},
    {10,
     {116, 43},
     {138, 122},
     40,
     54,
     2,
     {135, 191},
     5,
     {111, 185, 261, 336, 411},
     {143, 199},
     {128, 202, 278, 352, 413}},
    {12,
     {245, 158},
     {265, 194},
     39,
     55,
     3,
     {261, 309, 358},
     4,
     {182, 261, 336, 413},
     {269, 317, 365},
     {199, 279, 354, 415}},
    {15,
     {412, 31},
     {439, 134},
     37,
     45,
     3,
     {435, 484, 534},
     5,
     {122, 196, 272, 348, 425},
     {442, 491, 541},
     {140, 213, 290, 364, 415}},
    {10,
     {590, 73},
     {625, 148},
     29,
     52,
     2,
     {622, 662},
     5,
     {136, 206, 279, 349, 421},
     {625, 665},
     {153, 223, 295, 366, 414}},
    {15,
     {702, 30},
     {716, 107},
     28,
     54,
     3,
     {712, 745, 778},
     5,
     {96, 175, 250, 327, 406},
     {714, 747, 781},
     {112, 191, 266, 345, 413}},
};
// These multipliers follow the order of Buildings: 1 for the first three buildings, then 2, 3 and
// 4.
constexpr int32_t StartingMultipliers[BuildingCount] = {1, 1, 1, 2, 3, 4};
constexpr HitRect ControlPanelArea{225, 510, 355, 95};
// Ten charge points in two rows of five, 20 apart, at y = 543 and y = 564.
constexpr Point CityChargePoints[MaxCharges] = {{60, 543}, {80, 543}, {100, 543}, {120, 543}, {140, 543},
                                                {60, 564}, {80, 564}, {100, 564}, {120, 564}, {140, 564}};
constexpr Rect CityWinBox{618, 544, 753, 585};
constexpr Point ValueTarget{688, 544};
constexpr Rect CityCongratsBox{268, 275, 466, 316};
// These are the frame counts the city loading step reads. Dust and blast files are numbered from
// 0, and plunger files from 1.
constexpr int32_t DustFrames = 31;
constexpr int32_t BlastFrames = 41;
constexpr int32_t PlungerFrames = 5;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::BonusAndFreeSpins,
    .freeSpinRecord = FreeSpinRecord::RoundC,
    .anticipationReset = AnticipationReset::CounterE,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
    // The wrecking ball pays the window again as it ends, with what it changed.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace TNT
