#pragma once
// The constant data of "Vazod Avedo": pay table, reel strips, picture and sound names, the tiki bonus's
// prizes and layout, and the drum band's 24 rhythm patterns.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VazodAvedo {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet anywhere. Rows 12 to 40 stay 0; the table is the same in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 60, 350},   // 1 Ace
    {0, 0, 5, 20, 200},    // 2 Bass drum
    {0, 2, 5, 10, 100},    // 3 Bongos
    {0, 0, 5, 15, 150},    // 4 Flower
    {0, 0, 5, 20, 200},    // 5 High drum
    {0, 0, 15, 50, 300},   // 6 King
    {0, 0, 20, 75, 500},   // 7 Logo
    {0, 0, 10, 25, 250},   // 8 Queen
    {0, 0, 3, 15, 100},    // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},       // 10 Bonus
    {0, 0, 50, 250, 2500}, // 11 Wild
};

// The line rule: the Wild (11) stands in for every symbol but the Scatter (9) and the Bonus (10), which
// end a run of wilds; a line of Scatters pays nothing. The wild multiplier (factor 0) is filled in per
// spin: it scales only a symbol win a wild helped, after the comparison with the wilds' own pay.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    rule.factors[0] = {
        .factor = 1, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 1,  8, 10, 5, 2, 3, 6, 2, 1, 8, 5,  3, 9, 8, 1, 6,  7, 8, 3, 2, 10, 5, 8,  6, 1, 2,  3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6, 11, 5, 2, 4, 7, 10, 2, 4, 6, 5, 3,  7, 10, 1, 7, 11, 6, 4, 5,  2, 6},
    {7, 1,  8, 10, 5, 2, 3, 1, 2, 1, 8, 5,  3, 9, 4, 1, 6,  7, 8, 3, 2, 11, 5, 4,  6, 1, 2, 3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6, 11, 3, 2, 4, 7, 10, 2, 4, 6, 5, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7, 1,  8, 10, 6, 2, 3, 9, 2, 1, 8, 5,  3, 9, 11, 1, 6,  7, 8, 3, 2, 10, 4, 8,  6, 1, 2, 3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6, 11, 5, 2, 4,  7, 10, 2, 4, 6, 5, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7, 1,  8, 10, 5, 2, 3, 6, 9, 1, 1, 5,  3,  9, 8, 1, 7,  7, 11, 3, 7, 10, 5, 8,  6, 1, 2, 3, 2, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6, 11, 10, 2, 4, 7, 10, 2, 4,  6, 5, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7,  1, 8, 10, 5,  2, 3, 6,  2, 1, 10, 5,  3, 9, 8,  1, 6, 10, 8, 3, 2,  10,
     5,  8, 6, 1,  2,  3, 8, 10, 5, 4, 8,  10, 5, 3, 11, 4, 1, 9,  4, 8, 11, 11,
     10, 2, 4, 7,  10, 2, 4, 6,  5, 3, 7,  10, 1, 7, 10, 6, 4, 5,  2, 6},
};
// Thirteen positions differ from the RealWorld set, most of them more wilds.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 1,  8, 10, 5, 2, 3, 6, 2, 1, 11, 5,  3, 9, 8, 1, 6,  7, 8, 3, 2,  10, 5, 8,  6, 1, 2, 3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6,  11, 5, 2, 4, 7, 10, 2, 4, 6, 11, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7, 1,  8, 10, 5, 2, 3, 1, 2, 1, 8, 5,  3, 9, 4, 11, 6,  7, 8, 3, 2, 11, 5, 4,  6, 1, 2, 3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6, 11, 3, 2, 4, 7,  10, 2, 4, 6, 5, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7, 1,  8, 10, 6, 2, 3, 9, 2, 1, 11, 5,  3, 9, 11, 1, 11, 7, 8, 3, 2, 10, 4, 8,  6, 1, 2, 3, 8, 10, 5, 4,
     8, 10, 5, 3,  6, 4, 1, 9, 4, 8, 6,  11, 5, 2, 4,  7, 10, 2, 4, 6, 5, 3,  7, 10, 1, 7, 8, 6, 4, 5,  2, 6},
    {7,  1, 8, 10, 5,  2, 3, 6,  9, 1, 1, 5,  3, 9, 8,  11, 7, 7, 8, 3, 2, 10,
     5,  8, 6, 1,  2,  3, 2, 10, 5, 4, 8, 10, 5, 3, 11, 4,  1, 9, 4, 8, 6, 11,
     10, 2, 4, 7,  10, 2, 4, 6,  5, 3, 7, 10, 1, 7, 8,  6,  4, 5, 2, 6},
    {7,  1, 8, 10, 5,  2, 3, 6,  2, 1, 10, 11, 3, 9, 8,  1, 6, 10, 8, 3, 2, 10,
     5,  8, 6, 1,  2,  3, 8, 10, 5, 4, 11, 10, 5, 3, 11, 4, 1, 9,  4, 8, 6, 11,
     10, 5, 4, 7,  10, 2, 4, 6,  5, 3, 7,  10, 1, 7, 10, 6, 4, 5,  2, 6},
};

// A guaranteed bonus: stops that put the Bonus symbol on a played line, the line that shows it (engine
// payline number) and the stop that shortens the run to three (on reel 4) or to four (on reel 5).
struct GuaranteedStops {
    int32_t stops[ReelCount];
    int32_t line;
    int32_t reel4ForThree;
    int32_t reel5ForFour;
};
constexpr GuaranteedStops GuaranteedPatterns[4] = {
    {{30, 49, 22, 4, 45}, 1, 15, 27},
    {{23, 4, 33, 4, 23}, 4, 12, 26},
    {{34, 57, 23, 23, 34}, 12, 12, 40},
    {{23, 48, 23, 55, 60}, 16, 15, 40},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VazodAvedo\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VazodAvedo\\Bonus\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VazodAvedo\\LogoAnim\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VazodAvedo\\";
constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\VazodAvedo\\Bonus\\";

// Static symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "SymbolAce.psd",    "SymbolBass.psd", "SymbolBongos.psd", "SymbolFlower.psd",
    "SymbolHiDrum.psd", "SymbolKing.psd", "SymbolLogo.psd",   "SymbolQueen.psd",
    "Scatter.psd",      "Bonus.psd",      "Wild.psd",
};

// The win animation of each symbol by id - 1: its frame pattern (frames numbered from 02), frame
// count (0: none), hold on the last frame and where it is drawn against its cell.
struct SymbolAnimationFile {
    const char* pattern;
    int32_t frames;
    uint32_t holdMs;
    Point offset;
};
constexpr int32_t AnimationFrameMs = 67;
constexpr int32_t FirstAnimationFrame = 2;
constexpr SymbolAnimationFile SymbolAnimations[SymbolCount] = {
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolAce\\SymbolAce.%02d.psd", 17, 1000, {-3, -32}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolBass\\SymbolBass.%02d.psd", 8, 750 - 67 * 8, {-13, 0}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolBongos\\SymbolBongos.%02d.psd",
     24,
     3000 - 67 * 24,
     {-35, -21}},
    {nullptr, 0, 1000, {0, 0}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolHiDrum\\SymbolHiDrum.%02d.psd",
     6,
     1500 - 67 * 6,
     {0, -5}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolKing\\SymbolKing.%02d.psd", 15, 1000, {-28, -37}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolLogo\\SymbolLogo.%02d.psd", 22, 1000, {-31, -40}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\SymbolQueen\\SymbolQueen.%02d.psd", 13, 1000, {-10, -27}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\Scatter\\Scatter.%02d.psd", 16, 1500 - 67 * 16, {-57, -36}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\Bonus\\Bonus.%02d.psd", 11, 1000, {-5, -28}},
    {"..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\Wild\\Wild.%02d.psd", 11, 1000, {-48, -20}},
};
// The wild drawn when the multiplier is 2 or 3, at the wild's offset.
constexpr const char* WildX2Pattern = "..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\Wild\\Wild2.%02d.psd";
constexpr const char* WildX3Pattern = "..\\Gfx\\SlotGames\\VazodAvedo\\Symbols\\Wild\\Wild3.%02d.psd";
constexpr int32_t WildVariantFrames = 11;
constexpr uint32_t WildVariantHoldMs = 1000;
constexpr uint32_t BonusTriggerHoldMs = 4000;
// The load steps of the animations (30 to 40): first symbol id - 1 and how many.
constexpr int32_t AnimationLoadSteps[3][2] = {{0, 3}, {4, 4}, {8, 3}};

// Win sounds by symbol id (Flower and Bonus have none).
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBAce.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBBassDrum.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBBongos.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBHighDrum.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBKing.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBLogo.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBQueen.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VazodAvedo\\BBLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"VAZOD AVEDO!", "POUND THE DRUMS FOR CASH!"};

// ----- The tiki pick bonus -----

constexpr int32_t Rounds = 5;
constexpr int32_t BoxesPerRound = 4;
// Base credits of boxes 1 to 4 (x line bet) by the length of the triggering run, 3 to 5, and the
// multipliers of boxes 1 to 4.
constexpr int32_t BoxBaseCredits[3][BoxesPerRound] = {{2, 4, 6, 8}, {4, 6, 8, 11}, {5, 8, 11, 14}};
constexpr int32_t BoxMultipliers[BoxesPerRound] = {2, 3, 5, 10};
constexpr int32_t BoxSwapsPerRound = 100;
// The least credits (x line bet) behind an eye, by the length of the triggering run, 3 to 5; up to 200
// more are drawn.
constexpr int32_t EyeCreditsBase[3] = {100, 300, 650};

constexpr Point BoardPositions[Rounds] = {{328, 382}, {11, 248}, {464, 77}, {593, 382}, {113, 339}};
constexpr Point BoxPositions[Rounds][BoxesPerRound] = {
    {{336, 392}, {413, 392}, {341, 467}, {412, 464}}, {{20, 256}, {97, 257}, {25, 330}, {96, 328}},
    {{473, 85}, {550, 86}, {478, 159}, {549, 157}},   {{602, 390}, {679, 391}, {607, 464}, {678, 462}},
    {{122, 347}, {199, 348}, {127, 421}, {198, 419}},
};
constexpr Point PromptPositions[Rounds] = {{321, 353}, {4, 219}, {457, 47}, {586, 353}, {106, 310}};
constexpr Point BoxValuePositions[Rounds][BoxesPerRound] = {
    {{364, 425}, {462, 424}, {362, 497}, {460, 495}}, {{47, 291}, {145, 290}, {45, 363}, {143, 361}},
    {{499, 120}, {597, 119}, {497, 192}, {595, 190}}, {{628, 425}, {726, 424}, {626, 497}, {724, 495}},
    {{149, 383}, {247, 382}, {147, 455}, {245, 453}},
};
constexpr int32_t BoxWidth = 66;
constexpr int32_t BoxHeight = 65;
// The green (left) and red (right) eyes of the tiki.
constexpr Point EyePositions[2] = {{339, 54}, {421, 54}};
constexpr int32_t EyeWidth = 45;
constexpr int32_t EyeHeight = 28;
constexpr Point ShatterPositions[2] = {{288, 0}, {369, 0}};
constexpr int32_t ShatterFrames = 17;

// Bitmap fonts from glyph sheets of the digits (and ':' in the big ones).
struct BonusFontFile {
    const char* sheet;
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t glyphs;
    int32_t widths[11];
};
constexpr BonusFontFile TotalFontFile = {"..\\Gfx\\SlotGames\\VazodAvedo\\Bonus\\BonusTotalFont.psd",
                                         23,
                                         27,
                                         10,
                                         {23, 12, 18, 15, 20, 15, 18, 17, 19, 19}};
constexpr BonusFontFile BigFontFile = {"..\\Gfx\\SlotGames\\VazodAvedo\\Bonus\\BonusBigFont.psd",
                                       38,
                                       43,
                                       11,
                                       {38, 21, 29, 25, 33, 26, 31, 29, 32, 31, 38}};
constexpr BonusFontFile BigGreyFontFile = {"..\\Gfx\\SlotGames\\VazodAvedo\\Bonus\\BonusBigFontGrey.psd",
                                           38,
                                           43,
                                           11,
                                           {38, 21, 29, 25, 33, 26, 31, 29, 32, 31, 38}};
constexpr BonusFontFile EndFontFile = {"..\\Gfx\\SlotGames\\VazodAvedo\\Bonus\\BonusEndFont.psd",
                                       69,
                                       86,
                                       10,
                                       {69, 41, 54, 48, 62, 49, 57, 54, 58, 57}};

// ----- The drum band -----

constexpr int32_t Instruments = 6;
constexpr int32_t PatternSets = 4;
constexpr int32_t SamplesPerInstrument = 6;
constexpr int32_t LoopLengthMs = 4000;
enum Instrument : int32_t {
    BassDrum = 0,
    TenorDrum = 1,
    HighConga = 2,
    LowConga = 3,
    WoodBlock = 4,
    Maracas = 5
};

constexpr Point DrumPositions[Instruments] = {{247, 257}, {15, 109},  {613, 131},
                                              {613, 131}, {662, 283}, {103, 262}};
constexpr Point StickPosition{626, 331};
// The last animation frame of each instrument.
constexpr int32_t DrumLastFrames[Instruments] = {8, 7, 1, 1, 0, 7};
constexpr const char* DrumSampleFiles[Instruments] = {
    "BBBassDrum.wav", "BBTenorDrum.wav", "BBCongaHigh.wav",
    "BBCongaLow.wav", "BBWoodBlock.wav", "BBMaraca.wav",
};
// The highest instrument that sounds after rounds 1 to 5, and the instruments each round's pick sets.
constexpr int32_t TopDrumAfterRound[Rounds] = {0, 1, 3, 4, 5};
constexpr int32_t RoundInstruments[Rounds][2] = {{0, -1}, {1, -1}, {2, 3}, {4, -1}, {5, -1}};

// The hits of each pattern set and instrument, in ms within the loop.
struct DrumPatternData {
    int32_t count;
    int32_t times[16];
};
constexpr DrumPatternData DrumPatternTable[PatternSets][Instruments] = {
    {
        {9, {0, 375, 875, 1000, 1375, 2500, 2750, 3000, 3375}},
        {4, {750, 1750, 2250, 3750}},
        {16, {0, 125, 500, 625, 1000, 1125, 1500, 1625, 2000, 2125, 2500, 2625, 3000, 3125, 3500, 3625}},
        {16, {250, 375, 750, 875, 1250, 1375, 1750, 1875, 2250, 2375, 2750, 2875, 3250, 3375, 3750, 3875}},
        {12, {125, 250, 500, 1000, 1375, 1750, 2125, 2250, 2500, 3000, 3750, 3875}},
        {10, {0, 250, 750, 1250, 1750, 2000, 2250, 2750, 3250, 3750}},
    },
    {
        {10, {0, 250, 750, 1000, 1375, 2250, 2750, 3000, 3375, 3750}},
        {6, {500, 1750, 1875, 2500, 3250, 3625}},
        {8, {0, 250, 1000, 2250, 2375, 2625, 3000, 3625}},
        {8, {500, 750, 1375, 1750, 2500, 2750, 3500, 3750}},
        {8, {250, 625, 1000, 1375, 1750, 2250, 2625, 3000}},
        {8, {250, 750, 1250, 1750, 2250, 2750, 3250, 3750}},
    },
    {
        {6, {0, 750, 2000, 2750, 3500, 3750}},
        {10, {0, 375, 750, 1250, 1625, 2250, 2625, 3000, 3375, 3750}},
        {4, {500, 1500, 2500, 3500}},
        {7, {250, 750, 1250, 1750, 2250, 2750, 3750}},
        {14, {0, 125, 500, 625, 1000, 1125, 1500, 2250, 2500, 2625, 3000, 3500, 3750, 3875}},
        {9, {0, 250, 1000, 1250, 2000, 2250, 3000, 3250, 3750}},
    },
    {
        {6, {0, 750, 2250, 2500, 3250, 3500}},
        {8, {500, 1500, 1625, 2250, 2375, 3250, 3375, 3750}},
        {7, {250, 375, 2500, 2625, 2750, 3625, 3875}},
        {9, {750, 1000, 1500, 1750, 2250, 3000, 3250, 3500, 3750}},
        {13, {0, 375, 750, 1250, 1375, 1625, 2000, 2375, 2750, 3250, 3375, 3625, 3875}},
        {12, {0, 250, 500, 1000, 1250, 1500, 2250, 2500, 2750, 3000, 3500, 3750}},
    },
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    // The second group's money words stay 0 in the session, so only its round count adds anything.
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace VazodAvedo
