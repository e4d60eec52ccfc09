#pragma once
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

// The constant data of "Zuvavuz Irererozor", written as given.
namespace RuzavodIrodazuvuz {

constexpr int32_t SymbolCount = 9;
constexpr int32_t ScatterId = 8;
constexpr int32_t WildId = 9;

// Credits per credit bet on the line for one to five of a kind; the Scatter row x the total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 75, 250},     // 1 Ace
    {0, 0, 20, 50, 200},     // 2 King
    {0, 0, 10, 50, 125},     // 3 Queen
    {0, 0, 5, 40, 100},      // 4 Jack
    {0, 2, 15, 100, 750},    // 5 Koala
    {0, 2, 15, 100, 750},    // 6 Puma
    {0, 10, 100, 400, 2000}, // 7 Rhino
    {0, 0, 2, 10, 50},       // 8 Scatter
    {0, 0, 0, 0, 2000},      // 9 Wild
};

constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 5, 3, 4, 2, 3, 4, 5, 3, 6, 1, 2, 5, 8, 1, 6, 5, 7, 1, 6, 3, 4, 2, 1, 4, 5, 3, 4, 5, 4, 2, 3,
     4, 9, 2, 4, 5, 2, 8, 3, 1, 5, 2, 4, 3, 2, 4, 1, 2, 4, 8, 5, 2, 4, 8, 4, 6, 2, 1, 6, 8, 7, 5, 2},
    {7, 5, 3, 1, 2, 4, 3, 5, 4, 6, 1, 2, 4, 8, 1, 6, 5, 4, 8, 2, 3, 4, 2, 3, 1, 6, 3, 4, 5, 6, 1, 4,
     8, 3, 4, 6, 5, 4, 8, 3, 6, 4, 3, 1, 2, 3, 4, 6, 9, 3, 7, 4, 1, 3, 8, 1, 3, 4, 1, 6, 3, 7, 5, 1},
    {7, 5, 3, 7, 2, 3, 4, 5, 8, 6, 5, 2, 3, 4, 1, 6, 5, 3, 2, 1, 3, 2, 4, 1, 7, 6, 3, 2, 4, 5, 2, 4,
     5, 2, 4, 5, 3, 4, 2, 3, 4, 2, 3, 4, 9, 2, 4, 1, 7, 2, 4, 6, 1, 4, 8, 6, 2, 7, 1, 6, 4, 7, 5, 1},
    {7, 5, 3, 6, 4, 3, 7, 5, 3, 6, 1, 2, 4, 8, 1, 6, 5, 3, 1, 2, 3, 6, 2, 1, 5, 6, 3, 4, 5, 1, 3, 4,
     1, 3, 2, 1, 3, 9, 2, 3, 4, 2, 3, 4, 2, 1, 4, 6, 7, 3, 7, 6, 1, 4, 8, 1, 6, 7, 1, 6, 7, 1, 5, 3},
    {7, 5, 3, 2, 5, 3, 4, 5, 3, 6, 1, 2, 5, 8, 1, 6, 5, 7, 1, 2, 3, 1, 2, 1, 5, 6, 2, 4, 5, 4, 2, 4,
     3, 9, 4, 2, 5, 4, 2, 3, 5, 2, 3, 4, 3, 2, 4, 1, 4, 2, 7, 6, 2, 4, 8, 4, 1, 7, 4, 6, 1, 7, 5, 4},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 5, 3, 4, 2, 3, 4, 5, 3, 6, 1, 2, 5, 8, 1, 6, 5, 7, 1, 6, 3, 4, 2, 1, 9, 5, 3, 4, 5, 4, 2, 3,
     4, 9, 2, 4, 5, 2, 8, 3, 1, 5, 2, 4, 3, 2, 4, 1, 2, 4, 8, 5, 2, 4, 8, 4, 6, 2, 1, 6, 8, 7, 5, 2},
    {7, 5, 3, 1, 2, 4, 3, 5, 4, 6, 1, 2, 4, 8, 1, 6, 5, 4, 8, 2, 3, 4, 2, 3, 9, 6, 3, 4, 5, 6, 1, 4,
     8, 3, 4, 6, 5, 4, 8, 3, 6, 4, 3, 1, 2, 3, 4, 6, 9, 3, 7, 4, 1, 3, 8, 1, 3, 4, 1, 6, 3, 7, 5, 1},
    {7, 5, 3, 7, 2, 3, 4, 5, 8, 6, 5, 2, 3, 4, 1, 6, 5, 3, 2, 1, 3, 2, 4, 1, 7, 6, 3, 2, 4, 9, 2, 4,
     5, 2, 4, 5, 3, 4, 2, 3, 4, 2, 3, 4, 9, 2, 4, 1, 7, 2, 4, 6, 1, 4, 8, 6, 2, 7, 1, 6, 4, 7, 5, 1},
    {7, 5, 3, 6, 4, 3, 7, 5, 3, 6, 1, 2, 4, 8, 1, 6, 5, 3, 1, 2, 3, 6, 2, 1, 5, 6, 3, 4, 5, 1, 9, 4,
     1, 3, 2, 1, 3, 9, 2, 3, 4, 2, 3, 4, 2, 1, 4, 6, 7, 3, 7, 6, 1, 4, 8, 1, 6, 7, 1, 6, 7, 1, 5, 3},
    {7, 5, 3, 2, 5, 3, 4, 5, 3, 6, 1, 2, 5, 8, 1, 6, 9, 7, 1, 2, 3, 1, 2, 1, 5, 6, 2, 4, 5, 4, 2, 4,
     3, 9, 4, 2, 5, 4, 2, 3, 5, 2, 3, 4, 3, 2, 4, 1, 4, 2, 7, 6, 2, 4, 8, 4, 1, 7, 4, 6, 1, 7, 5, 4},
};

// Wild 9; the Scatter ends a run of wilds, no wild stands in for it and it pays nothing on a line.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(WildId, SymbolsOf({ScatterId}), SymbolsOf({ScatterId}));
    rule.wildInWinOnHelp = false;
    return rule;
}();

// The cells the walking wild visits, numbered row x 5 + reel: down reel 1, up reel 2, down reel 3,
// up reel 4, down reel 5.
constexpr int32_t WalkLength = 15;
constexpr int32_t WalkOrder[WalkLength] = {0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14};

// A strip position of reel 5 is marked when a draw & 127 is below this (RealWorld, DreamWorld).
constexpr uint32_t MarkThreshold[2] = {13, 7};
constexpr int32_t MarkFrames = 20;
constexpr uint32_t MarkFrameMs = 50;

// ----- Files -----

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RuzavodIrodazuvuz\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RuzavodIrodazuvuz\\Symbols\\";
constexpr const char* LowerSymbolsFolder = "..\\gfx\\SlotGames\\RuzavodIrodazuvuz\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RuzavodIrodazuvuz\\Logo\\Logo%d.psd";
constexpr const char* MonkeyFolder = "..\\gfx\\SlotGames\\RuzavodIrodazuvuz\\Monkey\\";
constexpr const char* WildebeestFolder = "..\\gfx\\SlotGames\\RuzavodIrodazuvuz\\Wildebeests\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\";

// Symbol id i's picture is entry i - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Ace\\Ace.00.psd",     "King\\King.00.psd",       "Queen\\Queen.00.psd",
    "Jack\\Jack.00.psd",   "Koala\\Koala.00.psd",     "Puma\\Puma.00.psd",
    "Rhino\\Rhino.00.psd", "Scatter\\Scatter.00.psd", "Wild\\Wild.00.psd",
};

// The win animations by symbol id - 1: frames (50 ms each, from 00, with alpha) and how they play.
struct SymbolAnimationFile {
    const char* pattern;
    int32_t frames;
    uint32_t holdMs; // held on the last frame
    bool pingPong;
};
constexpr uint32_t AnimationFrameMs = 50;
constexpr SymbolAnimationFile SymbolAnimations[SymbolCount] = {
    {"Ace\\Ace.%02d.psd", 20, 0, false},      {"King\\King.%02d.psd", 20, 0, false},
    {"Queen\\Queen.%02d.psd", 20, 0, false},  {"Jack\\Jack.%02d.psd", 20, 0, false},
    {"Koala\\Koala.%02d.psd", 20, 0, false},  {"Puma\\Puma.%02d.psd", 20, 0, true},
    {"Rhino\\Rhino.%02d.psd", 20, 0, false},  {"Scatter\\Scatter.%02d.psd", 47, 1000, false},
    {"Wild\\Wild.%02d.psd", 27, 1000, false},
};
// The three load steps of the animations, by symbol id: Scatter, Wild, Queen; Ace, King, Jack; the
// animals.
constexpr int32_t AnimationLoadSteps[3][3] = {{8, 9, 3}, {1, 2, 4}, {5, 6, 7}};
// The order RestartAnimations restarts them, by symbol id.
constexpr int32_t RestartOrder[SymbolCount] = {3, 8, 9, 1, 2, 4, 5, 6, 7};

constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLAce.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLKing.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLQueen.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLJack.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLKoala.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLPuma.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLRhino.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZScatter.mp3",
    nullptr, // the Wild's pay never chooses a sound
};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RuzavodIrodazuvuz\\ZLLargejack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"ZOOLAND REMASTER!", "ROARING REELS!"};

constexpr double CountUpLoopPeriodMs = 443.0;
constexpr double CountUpLoopFadeMs = 100.0;
constexpr uint32_t BonusMusicRelayMs = 41143;
constexpr uint32_t BonusAmbienceRelayMs = 19500;

constexpr Point ReelFramesPosition{79, 9};
constexpr Point NormalBackgroundPosition{86, 13};
constexpr Point BonusBackgroundPosition{86, 12};
// The trigger boxes sit this far up and left of their cells.
constexpr Point TriggerBoxShift{-3, -11};

// ----- The walking wild -----

constexpr uint32_t FadeInStepMs = 4; // alpha = elapsed / 4, 1020 ms in all
constexpr uint32_t WildMoveMs = 500;
constexpr int32_t WildLastFrame = 26;
constexpr uint32_t WildHoldMs = 1000;
constexpr uint32_t HighlightStepMs = 50;
constexpr uint32_t ShownWinCycleMs = 1550;
constexpr uint32_t CountUpTickMs = 175;
constexpr uint32_t CountUpStepMs = 100;
constexpr uint32_t AfterWinsShownMs = 1000;

// ----- The stampede and the monkey -----

constexpr int32_t HerdSize = 40;
constexpr int32_t HerdKinds = 3;
constexpr int32_t HerdFrames = 16;
constexpr uint32_t HerdFrameMs = 33;
constexpr uint32_t ShakeTickMs = 33;
constexpr uint32_t StampedeShakeOnlyMs = 500;
constexpr uint32_t HerdRunMs = 4500;
constexpr uint32_t StampedePauseMs = 15000;
// Where each group of the herd starts: x = draw % xRange + xBase, y = draw % yRange (0: no draw).
struct HerdGroup {
    int32_t first;
    int32_t last;
    uint32_t xRange;
    int32_t xBase;
    uint32_t yRange;
};
constexpr HerdGroup HerdGroups[] = {
    {1, 4, 201, 200, 11},    {5, 9, 201, 500, 31},    {10, 14, 201, 750, 31},  {15, 19, 201, 1000, 31},
    {20, 24, 201, 1250, 10}, {25, 29, 201, 1500, 10}, {30, 36, 201, 1750, 10}, {37, 37, 50, 2000, 0},
    {38, 38, 50, 2250, 0},   {39, 39, 50, 2550, 0},
};
constexpr int32_t HerdStartX = 1000;
constexpr int32_t HerdBaseY = 472;

constexpr int32_t MonkeyFrames = 16;
constexpr uint32_t MonkeyFrameMs = 33;
constexpr uint32_t MonkeyIntervalMs = 60000;
constexpr uint32_t MonkeySwingHalfMs = 1030; // (now - start) / 2 reaches this: 2060 ms
constexpr int32_t MonkeyY = -37;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
};

} // namespace RuzavodIrodazuvuz
