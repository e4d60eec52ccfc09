#pragma once
// The constant data of "Zozero Duvur Remastered": pay table, the reference reel strips with the changes
// that make the other three sets, the line rules, and the picture and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace ZozeroDuvurRemastered {

constexpr int32_t SymbolCount = 14;
constexpr int32_t BonusSymbol = 11;     // starts the free spins; base strips only
constexpr int32_t HeartSymbol = 12;     // adds a free spin; free-spin strips only
constexpr int32_t FreeSpinWild = 13;    // free-spin strips only
constexpr int32_t BaseGameWild = 14;    // base-game strips only
constexpr int32_t FreeSpinsAwarded = 8; // whatever the number of Bonus symbols

// Credits per credit bet per line for one to five of each symbol, counted from reel 1. The same in
// every mode; only the strips change.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 50, 125},      // 1 Ace
    {0, 0, 15, 75, 325},      // 2 Chocolates
    {0, 4, 50, 300, 1500},    // 3 Diamond
    {0, 0, 5, 25, 100},       // 4 Jack
    {0, 0, 5, 40, 100},       // 5 King
    {0, 0, 15, 100, 750},     // 6 LoveStruck
    {0, 2, 5, 25, 100},       // 7 Nine
    {0, 0, 5, 25, 100},       // 8 Queen
    {0, 0, 5, 25, 100},       // 9 Ten
    {0, 0, 15, 70, 225},      // 10 Torch
    {0, 0, 0, 0, 0},          // 11 Bonus
    {0, 0, 0, 0, 0},          // 12 FreeSpinHeart
    {0, 10, 150, 1500, 3000}, // 13 Wild (free spins)
    {0, 10, 150, 1500, 3000}, // 14 Wild (base game)
};

// The line reading: both wilds stand in for any symbol but the Bonus and the heart, which end every
// run and pay nothing on a line. A run of free-spin wilds alone is paid through the symbol reading (so
// five of them take the helped-win factor); a run of base-game wilds only through the wild reading.
constexpr PaylineRule BaseGameLineRule = [] {
    PaylineRule rule;
    rule.wilds = SymbolsOf({FreeSpinWild, BaseGameWild});
    rule.runEnders = SymbolsOf({BonusSymbol, HeartSymbol});
    rule.unpaidRuns = SymbolsOf({BonusSymbol, HeartSymbol});
    rule.wildRunsPaidAsSymbol = SymbolsOf({FreeSpinWild});
    return rule;
}();
// In free spins every pay doubles, and a symbol pay a wild helped doubles again; the pays are compared
// already scaled.
constexpr PaylineRule FreeSpinLineRule = [] {
    PaylineRule rule = BaseGameLineRule;
    rule.factors[0] = LinePayFactor{2, false, false, false};
    rule.factors[1] = LinePayFactor{2, true, true, false};
    return rule;
}();

// The RealWorld base game's strips, the reference the other sets are changed from.
constexpr int32_t ReferenceStrips[ReelCount][StripLength] = {
    {3, 6,  10, 11, 1, 5, 4,  2, 9, 6, 10, 1,  4, 7, 10, 6, 2, 3, 10, 4,  5, 7,
     1, 10, 2,  6,  5, 9, 10, 9, 1, 9, 10, 14, 1, 4, 2,  8, 6, 7, 8,  10, 2, 14,
     1, 5,  8,  3,  7, 5, 8,  2, 1, 9, 3,  11, 6, 3, 10, 2, 8, 1, 5,  2},
    {3, 6,  10, 11, 1, 5, 4,  2, 9, 6, 10, 1,  4, 7, 11, 6, 2, 3, 10, 4,  5, 7,
     6, 10, 2,  6,  5, 9, 10, 9, 1, 9, 10, 14, 1, 4, 2,  8, 6, 7, 8,  10, 2, 14,
     1, 5,  8,  3,  7, 5, 8,  2, 1, 9, 3,  11, 6, 3, 10, 2, 8, 1, 5,  2},
    {3, 6, 10, 11, 1, 5, 4,  2, 9, 6, 10, 1,  4, 7, 10, 6, 2, 3, 10, 4,  5, 7,
     6, 6, 2,  6,  2, 9, 10, 9, 1, 9, 10, 14, 1, 4, 2,  8, 6, 7, 8,  10, 2, 14,
     1, 5, 8,  3,  7, 5, 8,  2, 1, 9, 3,  11, 6, 3, 10, 2, 8, 1, 5,  2},
    {3, 6, 10, 11, 1,  5, 4,  2, 9, 6, 10, 8,  4, 7, 10, 6, 2, 3, 10, 4,  5, 7,
     1, 6, 2,  6,  11, 9, 10, 9, 1, 9, 10, 14, 1, 4, 2,  8, 6, 7, 8,  10, 2, 14,
     1, 5, 8,  3,  7,  5, 8,  2, 1, 9, 3,  11, 6, 3, 10, 2, 8, 1, 5,  2},
    {3, 6,  10, 11, 1, 5, 4,  2, 9, 6, 10, 1,  4, 7, 10, 6, 2, 8, 10, 4,  5, 7,
     1, 10, 2,  6,  5, 9, 11, 9, 1, 9, 8,  5,  1, 4, 2,  8, 6, 7, 8,  10, 2, 14,
     1, 5,  8,  3,  7, 5, 8,  2, 1, 9, 3,  11, 6, 3, 10, 2, 8, 1, 5,  2},
};

// One changed stop of a set: reel 1 to 5, stop 0 to 63, the new symbol.
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t symbol;
};

// DreamWorld base game.
constexpr StripChange DreamWorldBaseChanges[] = {
    {1, 18, 14}, {2, 28, 14}, {3, 26, 14}, {4, 28, 14}, {4, 42, 8}, {5, 23, 14}, {5, 34, 14}, {5, 42, 14},
};
// RealWorld free spins.
constexpr StripChange RealWorldFreeSpinChanges[] = {
    {1, 3, 12},  {1, 55, 12}, {2, 3, 12},  {2, 55, 12}, {3, 3, 12},  {3, 55, 12}, {4, 3, 12},  {4, 55, 12},
    {5, 3, 12},  {5, 55, 12}, {1, 33, 13}, {1, 43, 13}, {2, 14, 4},  {2, 33, 2},  {2, 43, 13}, {3, 33, 13},
    {3, 43, 13}, {4, 26, 4},  {4, 33, 3},  {4, 43, 13}, {5, 28, 13}, {5, 43, 13},
};
// DreamWorld free spins: the RealWorld free-spin set with these on top (the DreamWorld base changes do
// not carry over).
constexpr StripChange DreamWorldFreeSpinExtraChanges[] = {
    {2, 18, 13},
    {3, 16, 12},
    {4, 18, 13},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZozeroDuvurRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZozeroDuvurRemastered\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZozeroDuvurRemastered\\Logo\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\";

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Ace\\Ace.00.psd",         "Chocolates\\Chocolates.00.psd",
    "Diamond\\Diamond.00.psd", "Jack\\Jack.00.psd",
    "King\\King.00.psd",       "LoveStruck\\LoveStruck.53.psd",
    "Nine\\Nine.00.psd",       "Queen\\Queen.00.psd",
    "Ten\\Ten.00.psd",         "Torch\\Torch.00.psd",
    "Bonus\\Bonus.00.psd",     "FreeSpinHeartAlone.psd",
    "Wild\\Wild.00.psd",       "Wild\\Wild.00.psd",
};

// The winning-symbol animation of each symbol id - 1: frames from 00 with alpha, 50 ms a frame; each
// either plays forward and rests on its last frame for holdMs, or goes back and forth.
struct SymbolAnimation {
    const char* pattern;
    int frames;
    uint32_t holdMs;
    bool pingPong;
};
constexpr SymbolAnimation SymbolAnimations[SymbolCount] = {
    {"Ace\\Ace.%02d.psd", 20, 0, false},         {"Chocolates\\Chocolates.%02d.psd", 34, 0, true},
    {"Diamond\\Diamond.%02d.psd", 20, 0, false}, {"Jack\\Jack.%02d.psd", 20, 0, false},
    {"King\\King.%02d.psd", 20, 0, false},       {"LoveStruck\\LoveStruck.%02d.psd", 54, 0, false},
    {"Nine\\Nine.%02d.psd", 20, 0, false},       {"Queen\\Queen.%02d.psd", 20, 0, false},
    {"Ten\\Ten.%02d.psd", 20, 0, false},         {"Torch\\Torch.%02d.psd", 20, 0, false},
    {"Bonus\\Bonus.%02d.psd", 20, 1000, false},  {"FreeSpinHeart\\FreeSpinHeart.%02d.psd", 16, 2000, false},
    {"Wild\\Wild.%02d.psd", 52, 0, false},       {"Wild\\Wild.%02d.psd", 36, 0, false},
};
constexpr uint32_t AnimationFrameMs = 50;
// The Bonus animation rests longer on its last frame while it announces the free spins.
constexpr uint32_t TriggerBonusHoldMs = 5000;
// The animations each load step (30, 35, 40, 45) brings in: first symbol id and count.
constexpr int32_t AnimationLoadSteps[4][2] = {{1, 4}, {5, 3}, {8, 4}, {12, 3}};

constexpr const char* MarqueeTexts[2] = {"ZOZERO DUVUR!", "LOVE STRUCK!"};

// Win sounds by symbol id: the ten line symbols, then the wilds' own.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAAce.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAChocolates.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CADiamond.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAJack.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAKing.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CALoveStruck.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CANine.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAQueen.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CATen.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CATorch.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAWild.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAWild.mp3",
};

// Jingles by kind: 1 the intro, 5 a win of more than 24 x the total bet, 6 one of 100 x or more.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CAIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CASmalljack.mp3",
    "..\\Sounds\\SlotGames\\ZozeroDuvurRemastered\\CALargejack.mp3",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
};

} // namespace ZozeroDuvurRemastered
