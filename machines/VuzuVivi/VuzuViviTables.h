#pragma once
// The constant data of "Vuzu Vivi": pay table, the three strip sets, the line rule, the symbol
// animations and the files of its pictures and sounds.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VuzuVivi {

constexpr int32_t SymbolCount = 12;
constexpr int32_t ScatterSymbol = 10;
constexpr int32_t BonusSymbol = 11;
constexpr int32_t WildSymbol = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 50, 250},      // 1 Cappi
    {0, 0, 5, 50, 100},       // 2 Coffee
    {0, 0, 10, 50, 125},      // 3 Espresso
    {0, 2, 5, 25, 100},       // 4 Grinder
    {0, 5, 25, 100, 800},     // 5 Iced coffee
    {0, 0, 0, 0, 0},          // 6 Spin symbol
    {0, 0, 15, 100, 400},     // 7 Mocha
    {0, 0, 5, 25, 100},       // 8 Sign
    {0, 0, 5, 25, 100},       // 9 Soldier
    {0, 2, 5, 20, 200},       // 10 Scatter (x total bet)
    {0, 0, 0, 0, 0},          // 11 Bonus
    {0, 10, 200, 2000, 5000}, // 12 Wild
};

// The Wild stands in for all but the Scatter and the Bonus, which end a run of wilds; a line of
// Scatters pays nothing. A symbol win the Wild helped is doubled, after the comparison with the
// wilds' own pay, which is never doubled.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule =
        StandardWildRule(WildSymbol, SymbolsOf({ScatterSymbol, BonusSymbol}), SymbolsOf({ScatterSymbol}));
    rule.factors[0] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. The bonus set holds only the coffees and the spin symbol.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 7,  3, 11, 2, 8, 4, 1, 11, 7, 3, 2,  4, 10, 3, 7, 1,  5, 3, 4, 8, 11, 2, 3,  1, 7, 8, 9, 3, 4, 2, 9,
     3, 12, 2, 4,  1, 9, 7, 4, 9,  3, 1, 11, 2, 8,  9, 5, 10, 8, 9, 1, 2, 4,  5, 11, 7, 5, 3, 1, 9, 2, 8, 1},
    {5, 7,  3, 11, 2, 8, 4, 1, 11, 7, 3, 2,  4, 10, 3, 7, 1,  5, 3, 1, 8, 11, 2, 3,  1, 7, 8, 9, 3, 7, 2, 9,
     3, 12, 2, 4,  1, 9, 7, 4, 9,  2, 1, 11, 2, 8,  9, 5, 10, 8, 9, 1, 2, 4,  5, 11, 7, 5, 3, 1, 9, 2, 8, 1},
    {5, 7,  3, 11, 2, 8,  4, 1, 11, 7, 3, 2,  4, 10, 3, 7, 1,  5, 3, 4, 8, 11, 2, 3,  1, 7, 8, 9, 3, 4, 2, 9,
     3, 12, 2, 7,  1, 11, 7, 4, 9,  3, 1, 11, 2, 1,  9, 5, 10, 8, 9, 1, 7, 4,  5, 11, 7, 5, 3, 1, 9, 2, 8, 1},
    {5, 1,  3, 5, 2, 8, 4, 1, 2, 7, 3, 2, 4, 10, 3, 7, 1, 9, 3, 4, 8, 10, 2, 4, 1, 7, 4, 9, 5, 8, 2, 4,
     3, 12, 2, 8, 1, 9, 7, 4, 9, 3, 1, 4, 2, 8,  9, 5, 7, 9, 3, 1, 2, 9,  7, 4, 7, 5, 3, 1, 9, 2, 4, 1},
    {5, 1,  3, 5, 2, 8, 4, 1, 2, 9, 3, 2, 4, 10, 3, 7, 8, 9, 3, 4, 8, 10, 2, 4, 1, 7, 4, 9, 5, 8, 2, 4,
     3, 12, 2, 8, 1, 9, 7, 4, 9, 3, 1, 4, 2, 8,  9, 5, 7, 9, 3, 1, 2, 9,  7, 4, 7, 8, 3, 1, 9, 2, 4, 1},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {5, 7,  3, 11, 2, 8, 9, 1, 11, 7, 3, 2, 7, 10, 3, 7, 1,  5, 3, 4, 12, 11, 2, 3, 1, 7, 8, 9, 3, 11, 2, 9,
     3, 12, 2, 4,  1, 9, 7, 8, 9,  3, 1, 4, 2, 11, 9, 5, 10, 8, 4, 1, 2,  4,  5, 8, 7, 5, 3, 1, 4, 2,  8, 1},
    {5, 7,  3, 11, 2, 8, 9, 1, 11, 7, 3, 2, 7, 10, 3, 7, 1,  5, 2, 1, 12, 11, 2, 3, 1, 7, 8, 9, 3, 11, 2, 9,
     3, 12, 2, 4,  1, 9, 7, 8, 9,  3, 1, 4, 2, 11, 9, 5, 10, 8, 4, 1, 2,  4,  5, 8, 7, 5, 3, 1, 4, 2,  8, 1},
    {5, 7,  3, 11, 2,  8, 9, 1,  11, 7, 3, 2,  7, 10, 3, 7,  1, 5, 3, 4, 12, 11,
     2, 3,  1, 7,  8,  9, 3, 11, 7,  9, 3, 12, 2, 4,  1, 11, 7, 1, 9, 3, 1,  12,
     2, 11, 9, 5,  10, 8, 4, 1,  2,  4, 5, 8,  7, 5,  3, 1,  4, 2, 8, 1},
    {5, 1,  3, 5, 2, 8, 4, 1, 2, 7, 3, 2,  8, 10, 3, 7, 1, 9, 3, 9, 4, 10, 2, 9, 1, 7, 8, 4, 5, 8, 2, 4,
     3, 12, 2, 4, 1, 9, 7, 8, 4, 3, 1, 12, 2, 4,  9, 5, 7, 4, 3, 1, 2, 9,  7, 4, 7, 5, 3, 1, 9, 2, 4, 1},
    {5, 1,  3, 5, 2, 8, 4, 1, 2, 7, 3, 2,  8, 10, 3, 7, 8, 9, 3, 9, 4, 10, 2, 9, 1, 7, 8, 4, 5, 8, 2, 4,
     3, 12, 2, 4, 1, 9, 7, 8, 4, 3, 1, 12, 2, 4,  9, 5, 8, 4, 3, 1, 2, 9,  7, 4, 7, 5, 3, 1, 9, 2, 4, 1},
};
constexpr int32_t BonusStrips[ReelCount][StripLength] = {
    {5, 3, 2, 6, 7, 1, 2, 1, 7, 3, 2, 7, 1, 7, 2, 3, 1, 5, 2, 3, 7, 5, 7, 6, 1, 3, 5, 2, 2, 1, 7, 3,
     2, 6, 7, 3, 7, 2, 3, 1, 5, 2, 1, 5, 3, 2, 5, 5, 1, 7, 5, 7, 7, 3, 5, 1, 3, 5, 2, 1, 3, 7, 5, 1},
    {5, 3, 2, 3, 7, 1, 2, 1, 7, 3, 2, 7, 1, 7, 6, 3, 1, 5, 2, 3, 7, 5, 7, 2, 1, 3, 5, 2, 2, 1, 7, 6,
     2, 5, 7, 3, 7, 2, 3, 1, 5, 2, 1, 5, 3, 2, 5, 5, 1, 6, 5, 7, 7, 3, 5, 1, 3, 5, 2, 1, 3, 7, 5, 1},
    {5, 3, 2, 1, 7, 1, 3, 1, 7, 3, 2, 7, 1, 7, 2, 3, 1, 5, 2, 3, 6, 5, 7, 2, 1, 3, 5, 2, 2, 1, 7, 3,
     2, 5, 7, 3, 7, 2, 3, 1, 6, 2, 1, 5, 3, 2, 5, 5, 1, 7, 5, 7, 7, 3, 5, 6, 3, 5, 2, 1, 3, 7, 5, 1},
    {5, 3, 2, 3, 7, 1, 2, 1, 7, 3, 2, 7, 1, 7, 2, 3, 1, 5, 2, 3, 7, 5, 7, 2, 1, 3, 5, 2, 2, 1, 6, 3,
     2, 1, 7, 3, 7, 2, 3, 1, 5, 2, 1, 5, 6, 2, 5, 5, 1, 7, 5, 7, 7, 3, 5, 1, 3, 5, 6, 1, 3, 7, 5, 1},
    {5, 3, 2, 1, 7, 1, 2, 1, 7, 3, 2, 7, 1, 7, 2, 3, 1, 5, 2, 3, 7, 5, 7, 2, 1, 3, 6, 2, 2, 1, 7, 3,
     2, 5, 7, 3, 7, 2, 3, 6, 5, 2, 1, 5, 3, 2, 5, 5, 1, 7, 5, 7, 6, 3, 5, 1, 3, 5, 2, 1, 3, 7, 5, 1},
};

// The only total bet at which the Bonus on reels 1 to 3 starts the coffee pick.
constexpr int32_t BonusTotalBet = 100;

// Developer stops: the Bonus on the bottom row of reels 1 to 3 in both base sets.
constexpr int32_t ForcedBonusStop = 3;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VuzuVivi\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VuzuVivi\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VuzuVivi\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VuzuVivi\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VuzuVivi\\Logo%d.psd";

constexpr const char* SymbolFiles[SymbolCount] = {
    "Cappi.psd", "Coffee.psd", "Espresso.psd", "Grinder.psd", "IcedCoffee.psd", "FreeSpin.psd",
    "Mocha.psd", "Sign.psd",   "Soldier.psd",  "Scatter.psd", "Logo.psd",       "Wild.psd"};

// Frame orders of the animations that hold their last frame a while.
inline constexpr int CoffeeSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 11, 12, 13, 14, 15, 15, 15, 15, 15};
inline constexpr int SoldierSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 25, 25, 25, 25};
inline constexpr int ScatterSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                          26, 27, 28, 29, 29, 29, 29, 29, 29, 29, 29};

// Win animations by symbol id - 1: pattern, frames, first number, frame time and sequence (none: the
// frames in order).
constexpr AnimationArt SymbolAnimations[SymbolCount] = {
    {.pattern = "CappiAnim\\Cappi%02d.psd", .frames = 15, .delayMs = 100},
    {.pattern = "CoffeeAnim\\Coffee.%02d.psd", .frames = 16, .delayMs = 100, .sequence = CoffeeSequence},
    {.pattern = "EspressoAnim\\Espresso.%02d.psd", .frames = 16, .delayMs = 100, .sequence = CoffeeSequence},
    {.pattern = "GrinderAnim\\Grinder%02d.psd", .frames = 20, .delayMs = 50},
    {.pattern = "IcedAnim\\IcedCoffee%02d.psd", .frames = 15, .delayMs = 67},
    {.pattern = "FreeSpinAnim\\FreeSpin%02d.psd", .frames = 2, .firstNumber = 1, .delayMs = 500},
    {.pattern = "MochaAnim\\Mocha.%02d.psd", .frames = 15, .delayMs = 100},
    {.pattern = "SignAnim\\Sign%02d.psd", .frames = 4, .firstNumber = 1, .delayMs = 500},
    {.pattern = "SoldierAnim\\Soldier%02d.psd", .frames = 26, .delayMs = 50, .sequence = SoldierSequence},
    {.pattern = "ScatterAnim\\Scatter%02d.psd", .frames = 30, .delayMs = 67, .sequence = ScatterSequence},
    {.pattern = "LogoAnim\\Logo%02d.psd", .frames = 19, .delayMs = 67},
    {.pattern = "WildAnim\\Wild%02d.psd", .frames = 2, .firstNumber = 1, .delayMs = 500},
};

// Win sounds by symbol id; the Bonus and the spin symbol have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJCapuccino.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJCoffee.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJEspresso.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJGrinder.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJIceCoffee.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJMocha.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJCoffeeHaus.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJMilitMarch.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJTryOur.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VuzuVivi\\JJJackpot.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[3] = {"DE-CASH-INATED!!!!", "BREW UP SOME WINNINGS!",
                                         "THE BEST PART OF SLOTS!"};

constexpr const char* BonusPanelLabels[5] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:",
    "Largest Number Of Bonus Spins:"};

// ----- The coffee pick and its bonus spins -----

constexpr int32_t CupCount = 5;
// Hit boxes of the five cups, left to right (edges inside).
constexpr HitRect CupRects[CupCount] = {{98, 117, 116, 104},
                                        {220, 117, 116, 104},
                                        {341, 117, 116, 104},
                                        {462, 117, 116, 104},
                                        {584, 117, 116, 104}};
// The coffee each cup stands for, and the picture of that pick.
constexpr int32_t CupCoffees[CupCount] = {5, 3, 1, 2, 7};
constexpr const char* PickFiles[CupCount] = {"IcedPickBDK.psd", "EspressoPickBDK.psd", "CappiPickBDK.psd",
                                             "CoffeePickBDK.psd", "MochaPickBDK.psd"};
// The values the cups hide, one each, dealt afresh for every bonus game by this many swaps.
constexpr int32_t CupValues[CupCount] = {10, 20, 30, 40, 50};
constexpr int32_t CupSwaps = 100;

// Spins still to play after the first one of a bonus game.
constexpr int32_t BonusSpinsLeftAtStart = 2;
// The multiplier a bonus spin reaches by its number: from the 5th spin 2X, ..., from the 30th 7X, and 10X
// after the 34th.
struct MultiplierStep {
    int32_t spin;
    int32_t multiplier;
};
constexpr MultiplierStep MultiplierSchedule[] = {{5, 2},  {10, 3}, {15, 4}, {20, 5},
                                                 {25, 6}, {30, 7}, {35, 10}};

constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VuzuVivi\\BonusGame\\";
constexpr const char* BonusBackgroundFile = "BonusBackground.psd";
constexpr const char* GreyedCupPattern = "Greyed%d.psd";
constexpr const char* MouseOverCupFile = "PickACoffeeMO.psd";
// Multiplier pictures of 2X to 7X, then 10X.
constexpr const char* MultiplierFiles[7] = {"Numbers\\2X.psd", "Numbers\\3X.psd", "Numbers\\4X.psd",
                                            "Numbers\\5X.psd", "Numbers\\6X.psd", "Numbers\\7X.psd",
                                            "Numbers\\10X.psd"};
constexpr const char* ValuePattern = "Numbers\\%d.psd";
constexpr const char* GreyValuePattern = "Numbers\\Grey%d.psd";
constexpr const char* ScatterBoxPattern = "ScatterBoxAnim\\ScatterBox%d.psd";
constexpr const char* BonusBoxPattern = "BonusBoxAnim\\BonusBox%d.psd";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .marquee = MarqueeChoice::OneOfThree,
    .statisticsCommit = StatisticsCommit::WithMaximum,
    .anticipationReset = AnticipationReset::CounterB,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace VuzuVivi
