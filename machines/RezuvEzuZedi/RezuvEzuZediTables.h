#pragma once
// The constant data of "Rezuv Ezu Zedi": pay table, reel strips, file names and animations, as the
// machine was made with them.
#include <cstdint>

#include "engine/SlotTypes.h"

namespace RezuvEzuZedi {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Scatter row is paid
// times the total bet for that many Scatters anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 20, 100},       // 1 BlueCurtain
    {0, 0, 40, 100, 300},     // 2 Boxer
    {0, 0, 25, 50, 200},      // 3 Clown
    {0, 0, 30, 75, 250},      // 4 Comedian
    {0, 0, 45, 200, 400},     // 5 Girl
    {0, 0, 10, 30, 100},      // 6 GreenCurtain
    {0, 5, 50, 250, 1000},    // 7 Hunk
    {0, 0, 20, 40, 150},      // 8 Squirrel
    {0, 0, 10, 25, 100},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},          // 10 Bonus
    {0, 0, 0, 0, 0},          // 11 FastCash
    {0, 0, 0, 0, 0},          // 12 Wild2X
    {0, 10, 100, 1000, 5000}, // 13 Wild
};

// clang-format off
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 3, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 1, 5, 8, 6, 11, 8, 1, 3,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 1, 7, 1, 8, 4, 1, 3, 6, 1, 8, 9, 7, 4, 1, 11, 3, 8, 2},
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 8, 6, 3, 4, 9, 4, 3, 2, 5, 4, 6, 8, 9, 5, 4, 6, 5, 2, 6, 11, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 7, 6, 8, 4, 1, 3, 6, 9, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 1, 4, 10, 3, 1, 6, 2, 11, 1, 4, 3, 1, 9, 4, 5, 1, 9, 4, 3, 2, 10, 1, 4, 2, 5, 8, 6, 11, 8, 3, 6,
     1, 13, 3, 8, 1, 6, 10, 8, 6, 1, 2, 6, 3, 8, 6, 7, 11, 8, 1, 2, 3, 6, 11, 1, 5, 7, 4, 2, 10, 3, 8, 6},
    {7, 2, 4, 10, 3, 1, 6, 6, 10, 1, 6, 3, 6, 8, 4, 6, 2, 8, 3, 6, 8, 9, 3, 4, 6, 5, 2, 6, 10, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2},
    {7, 2, 4, 10, 3, 1, 8, 2, 10, 8, 6, 3, 1, 6, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 2, 3, 8, 6, 10, 8, 1, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2}};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 9, 5, 8, 6, 11, 8, 1, 6,
     1, 12, 3, 8, 2, 13, 7, 8, 3, 4, 7, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 7, 4, 9, 8, 2, 6, 11, 8, 12, 3,
     1, 13, 3, 8, 2, 6, 7, 8, 6, 4, 1, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 1, 4, 11, 3, 1, 6, 2, 10, 5, 4, 3, 1, 9, 4, 5, 2, 9, 4, 3, 8, 11, 1, 4, 9, 5, 8, 6, 10, 8, 3, 6,
     1, 12, 7, 8, 5, 8, 11, 8, 6, 1, 2, 6, 3, 13, 6, 7, 10, 8, 1, 2, 3, 6, 10, 1, 5, 7, 4, 2, 11, 3, 8, 6},
    {7, 2, 4, 10, 3, 1, 6, 2, 10, 5, 6, 3, 1, 9, 4, 5, 2, 5, 3, 6, 8, 9, 7, 4, 9, 5, 2, 7, 10, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2},
    {7, 2, 4, 10, 3, 1, 8, 2, 10, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 9, 5, 12, 6, 10, 8, 7, 6,
     2, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2}};
// clang-format on

// Developer forced stops, reels 1 to 5 (-1 keeps the random stop).
constexpr int32_t ForcedOutcomeCount = 2;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {{-1, -1, 25, 3, 3}, {15, 6, 28, -1, -1}};

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VeravividIzedoZuvAzer\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RezuvEzuZedi\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VeravividIzedoZuvAzer\\Logo%d.psd";

// Static symbol pictures by symbol id - 1; both wilds show the same picture.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BlueCurtain.psd",   "Boxer.psd", "Clown.psd",    "Comedian.psd", "Girl.psd",
    "GreenCurtain.psd",  "Hunk.psd",  "Squirrel.psd", "Scatter.psd",  "Bonus.psd",
    "FastCashBonus.psd", "Wild.psd",  "Wild.psd",
};

// A win animation: its symbol, pattern in the animations folder, pictures and sequence length (the
// pictures once, then the last one repeated).
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int32_t pictures;
    int32_t sequenceLength;
};
constexpr int32_t AnimationCount = 12;
constexpr int32_t AnimationFrameMs = 150;
constexpr int32_t MaxSequenceLength = 15;
// In load order: the first seven at one step, the last five at the next.
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "BlueCurtainAnim\\Curtain.%d.psd", 6, 11}, {6, "GreenCurtainAnim\\CurtainTwo.%d.psd", 6, 11},
    {10, "BonusAnim\\Bonus.%d.psd", 7, 12},        {9, "ScatterAnim\\Scatter.%d.psd", 10, 15},
    {12, "Wild2XAnim\\Wild2X%02d.psd", 10, 15},    {13, "WildAnim\\Wild.%d.psd", 9, 14},
    {7, "ActorAnim\\Actor.%02d.psd", 10, 15},      {2, "BoxerAnim\\Boxer.%02d.psd", 10, 14},
    {3, "ClownAnim\\Clown.%02d.psd", 9, 13},       {4, "ComedianAnim\\Comedian.%02d.psd", 9, 13},
    {5, "GirlAnim\\Girl.%02d.psd", 8, 12},         {8, "PuppetAnim\\Squirrel.%02d.psd", 9, 13},
};
constexpr int32_t FirstStepAnimations = 7;

// Win sounds by symbol id; the scatter replays whatever the win sample last held.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCCarPrizeSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCBoxerSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCClownSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCComedianSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCGirlSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCStovePrizeSymbol.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCPuppetSymbol.mp3",
};

constexpr const char* MarqueeTexts[2] = {"HIGHER!", "LOWER!"};

constexpr const char* BonusLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
constexpr const char* FastCashLabels[4] = {"Number of Fast Cash Rounds:", "Average Fast Cash Win:",
                                           "Largest Fast Cash Win:", "Total Fast Cash Winnings:"};

} // namespace RezuvEzuZedi
