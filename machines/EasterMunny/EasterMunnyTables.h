#pragma once
// The constant data of "Dozaru Vizez": pay table, both strip sets, the symbols' pictures, animations and
// sounds, and the egg-painting bonus's award tables, files and layout.
#include <cstdint>
#include <iterator>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace EasterMunny {

inline constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 40, 100, 2500}, // 1 Bunny
    {0, 0, 25, 50, 300},   // 2 Chick
    {0, 0, 10, 25, 150},   // 3 ChocolateBunny
    {0, 0, 5, 10, 50},     // 4 Cross
    {0, 0, 20, 45, 200},   // 5 Duckling
    {0, 0, 10, 25, 100},   // 6 EasterBasket
    {0, 0, 2, 5, 25},      // 7 EasterLilly
    {0, 0, 5, 10, 50},     // 8 Eggs
    {0, 0, 0, 0, 0},       // 9 Bonus
    {0, 0, 7, 17, 77},     // 10 Scatter (x total bet)
    {2, 5, 10, 50, 1000},  // 11 Wild
};

// The mixed pay of Bunny, Chick, Duckling and Wild from reel 1, by count (3 to 5).
inline constexpr int32_t MixedPay[ReelCount + 1] = {0, 0, 0, 5, 40, 100};

// clang-format off
inline constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {6, 7, 8, 9, 3, 7, 8, 5, 9, 2, 7, 4, 7, 10, 3, 7,   6, 1, 4, 7, 4, 10, 6, 3, 11, 2, 7, 8, 10, 4, 7, 8,
     7, 11, 6, 8, 7, 8, 9, 4, 8, 7, 5, 8, 6, 7, 8, 1,   9, 4, 3, 5, 6, 8, 9, 4, 2, 1, 3, 5, 9, 6, 4, 5},
    {6, 7, 6, 11, 3, 6, 8, 5, 3, 2, 7, 8, 7, 10, 3, 7,  6, 1, 7, 8, 4, 10, 6, 3, 11, 2, 4, 8, 10, 4, 7, 8,
     7, 11, 6, 8, 7, 8, 7, 4, 8, 7, 5, 8, 6, 4, 8, 1,   7, 4, 3, 5, 6, 8, 2, 4, 2, 1, 3, 5, 4, 6, 4, 5},
    {2, 7, 6, 9, 3, 7, 8, 5, 9, 2, 7, 6, 7, 10, 3, 7,   11, 1, 7, 8, 4, 10, 6, 3, 11, 2, 7, 8, 10, 4, 6, 8,
     7, 11, 6, 8, 7, 4, 8, 4, 8, 7, 5, 8, 6, 4, 8, 1,   9, 4, 3, 5, 6, 8, 9, 4, 2, 1, 3, 5, 9, 6, 4, 5},
    {11, 7, 4, 11, 3, 4, 8, 5, 3, 2, 7, 8, 7, 10, 3, 7, 11, 1, 7, 8, 4, 10, 6, 3, 11, 2, 4, 8, 10, 4, 6, 8,
     7, 5, 6, 8, 7, 8, 7, 4, 8, 7, 5, 8, 6, 7, 8, 1,    7, 4, 3, 5, 6, 8, 2, 4, 2, 1, 3, 5, 6, 6, 4, 5},
    {11, 7, 8, 9, 3, 7, 8, 5, 9, 2, 7, 8, 7, 10, 3, 7,  11, 1, 8, 7, 4, 10, 6, 3, 11, 2, 7, 8, 10, 4, 8, 11,
     7, 6, 11, 8, 7, 8, 9, 4, 8, 7, 5, 11, 6, 7, 8, 1,  9, 4, 3, 5, 6, 8, 9, 4, 2, 1, 3, 5, 9, 6, 4, 5},
};
// clang-format on

// The DreamWorld set: the base set with these positions changed.
struct StripChange {
    int32_t reel; // 0 to 4
    int32_t position;
    int32_t from;
    int32_t to;
};
inline constexpr StripChange DreamWorldChanges[] = {
    {0, 5, 7, 11}, {0, 6, 8, 2},  {0, 12, 7, 1}, {0, 19, 7, 11}, {0, 43, 8, 2},  {0, 46, 8, 5}, {1, 15, 7, 5},
    {1, 18, 7, 3}, {1, 32, 7, 1}, {1, 40, 8, 5}, {1, 41, 7, 1},  {1, 46, 8, 11}, {2, 5, 7, 11}, {2, 6, 8, 1},
    {2, 31, 8, 2}, {2, 41, 7, 2}, {3, 10, 7, 1}, {3, 13, 10, 6}, {3, 27, 8, 6},  {3, 43, 8, 2}, {3, 48, 7, 2},
    {4, 5, 7, 4},  {4, 10, 7, 4}, {4, 18, 8, 6}, {4, 26, 7, 6},  {4, 28, 10, 5}, {4, 35, 8, 2}, {4, 41, 7, 1},
};

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\EasterMunny\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\EasterMunny\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\EasterMunny\\Symbols\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\EasterMunny\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\EasterMunny\\Logo%d.psd";

// Symbol pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Bunny.psd",       "Chick.psd", "ChocolateBunny.psd", "Cross.psd",   "Duckling.psd", "EasterBasket.psd",
    "EasterLilly.psd", "Eggs.psd",  "Bonus.psd",          "Scatter.psd", "Wild.psd",
};

// Frame sequences; "hold n" repeats the last frame n more steps.
inline constexpr int BunnySequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                        11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
inline constexpr int ChickSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11};
inline constexpr int ChocolateBunnySequence[] = {0, 0, 0, 0,  0,  0,  1,  2,  3,  4,  5,  6,
                                                 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10};
inline constexpr int CrossSequence[] = {0,  1, 2,  3,  4,  5,  6,  7, 8,  9,  10, 11, 12, 13,
                                        14, 9, 10, 11, 12, 13, 14, 9, 10, 11, 12, 13, 14};
inline constexpr int DucklingSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                           15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 24, 24, 24, 24, 24};
inline constexpr int BonusSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 26, 26, 26, 26};
inline constexpr int ScatterSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 19, 19, 19, 19, 19};
inline constexpr int WildSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 29, 29, 29, 29};

// The eight symbol animations, in the machine's order: symbol, pattern under the animation folder,
// frames, first frame number and sequence (Bunny 21 steps, Chick 17, ChocolateBunny 24, Cross 27,
// Duckling 30, Bonus 31, Scatter 25, Wild 35).
inline constexpr uint32_t AnimationDelayMs = 67;
inline constexpr int AnimationCount = 8;
inline constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Bunny\\Bunny.%02d.psd",
     .frames = 12,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = BunnySequence,
     .symbol = 1},
    {.pattern = "Chick\\Chick.%02d.psd",
     .frames = 12,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = ChickSequence,
     .symbol = 2},
    {.pattern = "ChocolateBunny\\ChocolateBunny.%02d.psd",
     .frames = 11,
     .delayMs = AnimationDelayMs,
     .sequence = ChocolateBunnySequence,
     .symbol = 3},
    {.pattern = "Cross\\Cross.%02d.psd",
     .frames = 15,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = CrossSequence,
     .symbol = 4},
    {.pattern = "Duckling\\Duckling.%02d.psd",
     .frames = 25,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = DucklingSequence,
     .symbol = 5},
    {.pattern = "Bonus\\Bonus.%02d.psd",
     .frames = 27,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = BonusSequence,
     .symbol = 9},
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 20,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = ScatterSequence,
     .symbol = 10},
    {.pattern = "Wild\\Wild.%02d.psd",
     .frames = 30,
     .firstNumber = 1,
     .delayMs = AnimationDelayMs,
     .sequence = WildSequence,
     .symbol = 11},
};

// Win sounds by symbol id; EasterBasket and Bonus have none.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\EasterMunny\\EMBunny.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMChick.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMChocoBunny.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMCross.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMDuckling.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\EasterMunny\\EMLilly.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMEggs.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\EasterMunny\\EMScatter.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMWild.mp3",
};

// A single leading Wild pays its own row but chooses no sound.
inline constexpr MinimumRun WinSoundMinimumRuns[] = {{11, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\EasterMunny\\EMIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\EasterMunny\\EMSmallJack.mp3",
    "..\\Sounds\\SlotGames\\EasterMunny\\EMLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// ----- The egg-painting bonus -----

inline constexpr int EggCount = 5;     // eggs on offer, one per pattern
inline constexpr int BasketSlots = 11; // good eggs that end the bonus
inline constexpr int ColourCount = 4;
inline constexpr int ButterflyCount = 6;
inline constexpr int HeadCount = 13;
inline constexpr int ArmCount = 9;
inline constexpr int PaintArmFrames = 9;
inline constexpr int EggSizes = 3; // small, medium, large

// Multiples of the total bet, indexed by RandomUInt32() % 5.
inline constexpr int32_t BadEggMultipliers[5] = {1, 1, 1, 1, 1};
inline constexpr int32_t GoodEggMultipliers[5] = {3, 3, 4, 4, 5};

// Pick rectangles (left, top, width, height), both edges inclusive.
inline constexpr HitRect PickRects[EggCount] = {
    {132, 22, 50, 73}, {249, 22, 50, 73}, {368, 22, 50, 73}, {488, 22, 50, 73}, {607, 22, 50, 73},
};
inline constexpr Point HighlightPoints[EggCount] = {{125, 15}, {242, 15}, {362, 15}, {481, 15}, {600, 15}};
inline constexpr Point ValuePoints[EggCount] = {{96, 33}, {210, 33}, {333, 33}, {450, 33}, {566, 33}};
inline constexpr Point BasketPoints[BasketSlots] = {
    {601, 454}, {719, 456}, {705, 457}, {624, 454}, {674, 455}, {646, 459},
    {714, 463}, {610, 460}, {690, 461}, {635, 462}, {662, 463},
};
// Credit meter, bet per line, total bet, bonus win.
inline constexpr Rect MeterBoxes[4] = {
    {96, 567, 176, 589}, {296, 567, 376, 589}, {508, 567, 588, 589}, {690, 565, 785, 589}};
inline constexpr Rect EndTotalBox = {472, 90, 619, 140};

// The painting arm's frames while brushing, by step.
inline constexpr int32_t BrushFrames[7] = {4, 5, 2, 6, 7, 8, 2};

inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\EasterMunny\\BonusRound\\";
inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\EasterMunny\\BonusGame\\";
inline constexpr const char* BrightFontFile = "..\\Gfx\\SlotGames\\EasterMunny\\BDKEasterMunnyFont35x50.fnt";
inline constexpr const char* GreyFontFile =
    "..\\Gfx\\SlotGames\\EasterMunny\\BDKGreyEasterMunnyFont35x50.fnt";

inline constexpr const char* HeadFiles[HeadCount] = {
    "BunnyHeads\\BunnyBadEggHead1.psd",      "BunnyHeads\\BunnyEndGameHead.psd",
    "BunnyHeads\\BunnyEndGameHeadBlink.psd", "BunnyHeads\\BunnyHead1.psd",
    "BunnyHeads\\BunnyHeadBlink.psd",        "BunnyHeads\\BunnyHeadGrabEgg.psd",
    "BunnyHeads\\BunnyHeadLookUp.psd",       "BunnyHeads\\BunnyPaintHead1.psd",
    "BunnyHeads\\BunnyPaintHead2.psd",       "BunnyHeads\\BunnyShowBadEggTossHead.psd",
    "BunnyHeads\\BunnyTossBadEggHead.psd",   "BunnyHeads\\BunnyShowGoodEggHead.psd",
    "BunnyHeads\\BunnyTossGoodEggHead.psd",
};
inline constexpr const char* ArmFiles[ArmCount] = {
    "EggArms\\NormalArm.psd",     "EggArms\\EggArm1.psd",        "EggArms\\EggArm2.psd",
    "EggArms\\EggArm3.psd",       "EggArms\\ShowEggArm1.psd",    "EggArms\\ShowEggArm2.psd",
    "EggArms\\TossBadEggArm.psd", "EggArms\\TossGoodEggArm.psd", "EggArms\\WaveArm.psd",
};
inline constexpr const char* PaintArmPattern = "PaintArms\\PaintArm.%d.psd";
// The egg on offer by pattern, %d = colour + 1.
inline constexpr const char* PickEggPatterns[EggCount] = {
    "Eggs\\SelectEggs\\Solid\\SolidEgg%d.psd",         "Eggs\\SelectEggs\\Striped\\StripedEgg%d.psd",
    "Eggs\\SelectEggs\\Spotted\\SpottedEgg%d.psd",     "Eggs\\SelectEggs\\Pattern\\PatternEgg%d.psd",
    "Eggs\\SelectEggs\\Elaborate\\ElaborateEgg%d.psd",
};
inline constexpr const char* EggSizeFolders[EggSizes] = {"Eggs\\SmallEggs\\", "Eggs\\MediumEggs\\",
                                                         "Eggs\\LargeEggs\\"};
inline constexpr const char* PatternFolders[EggCount] = {"Solid\\", "Striped\\", "Spotted\\", "Pattern\\",
                                                         "Elaborate\\"};
// The Solid eggs' pictures by colour, bad then good; the other patterns use EggNBad / EggNGood.
inline constexpr const char* SolidEggFiles[ColourCount][2] = {
    {"UglyGreenEgg.psd", "SolidEgg1.psd"},
    {"BlackEgg.psd", "SolidEgg2.psd"},
    {"BlackEgg.psd", "SolidEgg3.psd"},
    {"UglyGreenEgg.psd", "SolidEgg4.psd"},
};
// Wing frames by kind: orange flies left, pink right.
inline constexpr const char* ButterflyFiles[2][2] = {
    {"Butterflies\\OrangeButterflyLeft.1.psd", "Butterflies\\OrangeButterflyLeft.2.psd"},
    {"Butterflies\\PinkButterflyRight.1.psd", "Butterflies\\PinkButterflyRight.2.psd"},
};

// The bonus's own samples, in the order they are created.
enum BonusSound : int {
    BonusMusic,
    ForestAmbience,
    BadEggSound,
    BadEggTossSound,
    BunnyPaint1,
    BunnyPaint2,
    BunnyPaint3,
    DecideBadSound,
    DecideGood1,
    DecideGood2,
    DecideGood3,
    EggInBasketSound,
    GoodEggTossSound,
    GrabEggSound,
    PaintbrushSound,
    LookUpSound,
    Disgusted1,
    Disgusted2,
    Disgusted3,
    BonusSoundCount,
};
inline constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "EMBonusMusic.mp3",  "EMForestAmb.mp3",   "EMBadEgg.mp3",      "EMBadEggToss.mp3", "EMBunnyPaint1.mp3",
    "EMBunnyPaint2.mp3", "EMBunnyPaint3.mp3", "EMDecideBad.mp3",   "EMDecideGood.mp3", "EMDecideGood2.mp3",
    "EMDecideGood3.mp3", "EMEggInBasket.mp3", "EMGoodEggToss.mp3", "EMGrabEgg.mp3",    "EMPaintbrush.mp3",
    "EMLookUp.mp3",      "EMDisgusted1.mp3",  "EMDisgusted2.mp3",  "EMDisgusted3.mp3",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace EasterMunny
