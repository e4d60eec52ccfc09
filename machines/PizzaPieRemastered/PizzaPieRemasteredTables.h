#pragma once
// The constant data of "Divaz Evi Remastered": pay table, the two strip sets, the picture and sound
// names, and the menu, places and files of the pizza order bonus.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace PizzaPieRemastered {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is times the total
// bet, paid anywhere. The bonus symbol and the wild pay nothing of their own.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 50, 150},      // 1 BellPepper
    {0, 0, 10, 75, 200},      // 2 BreadSticks
    {0, 0, 5, 25, 100},       // 3 Garlic
    {0, 0, 50, 200, 500},     // 4 Pepperoni
    {0, 0, 75, 500, 2000},    // 5 PizzaBoxed
    {0, 2, 5, 25, 100},       // 6 PizzaCutter
    {0, 0, 25, 100, 250},     // 7 Shakers
    {2, 10, 100, 1000, 4500}, // 8 Slice
    {0, 0, 75, 500, 1000},    // 9 Tomato
    {0, 0, 2, 10, 50},        // 10 Scatter
    {0, 0, 0, 0, 0},          // 11 BonusOrder
    {0, 0, 0, 0, 0},          // 12 Wild
};

// The RealWorld strips, stop 0 first.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8, 3, 4, 6, 7, 2, 5,  9, 10, 6, 9, 2, 12, 3, 9, 3, 9, 7, 1, 7, 6, 2, 3, 10, 7, 4, 1, 5, 12, 1, 7, 3,
     2, 1, 3, 6, 5, 1, 10, 5, 7,  4, 6, 3, 2,  4, 1, 6, 3, 3, 4, 1, 2, 1, 6, 2,  5, 8, 4, 9, 10, 7, 2, 9},
    {8, 3, 4, 2, 7, 2, 5,  9, 3, 6, 6, 2, 1, 3, 9, 3, 9, 7, 1, 7, 4, 2, 6,  10, 7, 4, 1, 6, 6,  1, 7, 3,
     2, 1, 3, 6, 5, 1, 10, 5, 7, 4, 7, 3, 2, 4, 1, 8, 7, 3, 4, 6, 2, 1, 10, 2,  5, 8, 4, 6, 10, 7, 2, 9},
    {8, 3, 4, 9, 6, 2, 5,  9, 6, 5, 9, 6, 1, 3, 9, 3, 9,  7, 1, 7, 6, 2, 3, 5, 7, 4, 6, 3, 6,  1, 7, 3,
     2, 1, 3, 8, 5, 1, 10, 5, 7, 4, 7, 3, 2, 4, 1, 6, 10, 3, 4, 1, 2, 1, 8, 2, 5, 6, 4, 6, 10, 7, 2, 9},
    {8, 3, 4, 6, 7, 2, 5, 9, 3, 5, 9, 2, 4, 3, 9, 6, 6, 7, 1, 7, 4, 2, 3, 10, 7, 4, 1, 5, 2,  1, 7, 3,
     6, 1, 3, 8, 5, 6, 6, 5, 7, 4, 7, 1, 6, 4, 1, 8, 9, 3, 4, 6, 2, 1, 3, 2,  5, 8, 4, 6, 10, 7, 2, 9},
    {8, 3, 4, 11, 7, 2, 5,  6, 9, 5, 9, 2, 3, 3, 9, 6, 9, 7, 1, 6, 4, 2, 3, 5, 7,  4, 1, 5, 11, 1, 7, 3,
     2, 1, 3, 6,  5, 1, 10, 6, 7, 4, 6, 3, 2, 4, 6, 8, 2, 3, 4, 1, 2, 1, 3, 2, 11, 8, 6, 9, 6,  7, 2, 9},
};

// One changed position of the DreamWorld set: reel 1 to 5, position 0 to 63, the new symbol.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t symbol;
};

// DreamWorld: five more wilds on reel 1, and only the bonus symbol at stop 3 left on reel 5.
constexpr StripChange DreamWorldChanges[] = {
    {1, 1, 12},  {1, 15, 12}, {1, 18, 12}, {1, 21, 8}, {1, 31, 6},  {1, 41, 6},  {1, 44, 12},
    {1, 48, 12}, {1, 53, 8},  {2, 21, 6},  {2, 42, 8}, {5, 28, 10}, {5, 56, 10},
};

// The developer force: reel 1 at 13 shows its wild in the middle row and reel 5 at 3 its bonus symbol
// in the bottom row, in both sets.
constexpr int32_t ForcedWildStop = 13;
constexpr int32_t ForcedBonusStop = 3;

inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\PizzaPieRemastered\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\PizzaPieRemastered\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\PizzaPieRemastered\\Symbols\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\PizzaPieRemastered\\Bonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\PizzaPieRemastered\\";
inline constexpr const char* ReelPlateFile = "..\\Gfx\\SlotGames\\PizzaPieRemastered\\ReelPlate.jpg";
inline constexpr const char* PayglassPattern =
    "..\\Gfx\\SlotGames\\PizzaPieRemastered\\Payglass\\Ppayglass%02d.jpg";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\PizzaPieRemastered\\LogoAnim\\Logo%d.jpg";

// Still pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "BellPepper00.psd", "BreadSticks00.psd", "Garlic.psd",       "Pepperoni00.psd",
    "PizzaBoxed00.psd", "PizzaCutter00.psd", "Shakers.psd",      "Slice00.psd",
    "Tomato00.psd",     "Scatter21.psd",     "BonusOrder00.psd", "Wild00.psd",
};

// Win animations by symbol id - 1: frame pattern in the animation folder and frame delay.
inline constexpr AnimationArt SymbolAnimations[SymbolCount] = {
    {.pattern = "BellPepper%02d.psd", .frames = 22, .alpha = true, .delayMs = 33},
    {.pattern = "BreadSticks%02d.psd", .frames = 17, .alpha = true, .delayMs = 33},
    {.pattern = "Garlic%02d.psd", .frames = 34, .alpha = true, .delayMs = 33},
    {.pattern = "Pepperoni%02d.psd", .frames = 49, .alpha = true, .delayMs = 55},
    {.pattern = "PizzaBoxed%02d.psd", .frames = 16, .alpha = true, .delayMs = 83},
    {.pattern = "PizzaCutter%02d.psd", .frames = 32, .alpha = true, .delayMs = 55},
    {.pattern = "Shakers%02d.psd", .frames = 20, .alpha = true, .delayMs = 55},
    {.pattern = "Slice%02d.psd", .frames = 20, .alpha = true, .delayMs = 55},
    {.pattern = "Tomato%02d.psd", .frames = 50, .alpha = true, .delayMs = 33},
    {.pattern = "Scatter%02d.psd", .frames = 22, .alpha = true, .delayMs = 55},
    {.pattern = "BonusOrder%02d.psd", .frames = 12, .alpha = true, .delayMs = 67},
    {.pattern = "Wild%02d.psd", .frames = 22, .alpha = true, .delayMs = 55},
};

// After its first pass the Garlic loops from this frame to its last.
constexpr int32_t GarlicLoopFrame = 7;
// The Garlic and Shakers animations are taller than the cells.
constexpr Point GarlicOffset{0, -46};
constexpr Point ShakersOffset{-15, -56};

// The trigger animations: the bonus symbol rests on its last frame, the wild swings back and forth.
constexpr uint32_t BonusHoldMs = 4000;
constexpr uint32_t WildEndHoldMs = 500;

inline constexpr const char* MarqueeTexts[2] = {"DIVAZ EVI!", "HOLY NOLY!"};

// Win sounds by symbol id; the Slice, the bonus symbol and anything else choose none.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRBellPepper.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRBreadsticks.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRGarlic.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRPepperoni.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRPizzaBoxed.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRPizzaCutter.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRShakers.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRTomato.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRWild.mp3",
};

// Jingles by kind.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\PizzaPieRemastered\\PPRLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// ----- The pizza order bonus -----

// The menu: crusts 0 and 1, meats 2 to 5, vegetables 6 to 9, extras 10 to 13.
constexpr int32_t MenuItems = 14;
constexpr int32_t Groups = 4;
enum Group : int32_t { Crust = 0, Meat = 1, Vegetable = 2, Extra = 3 };
constexpr int32_t GroupFirstItem[Groups] = {0, 2, 6, 10};
constexpr int32_t GroupItemCount[Groups] = {2, 4, 4, 4};
enum Item : int32_t {
    Thick = 0,
    Thin = 1,
    Pepperoni = 2,
    Sausage = 3,
    Ham = 4,
    Anchovy = 5,
    Pepper = 6,
    Mushroom = 7,
    Olive = 8,
    Onion = 9,
    Pesto = 10,
    Sauce = 11,
    Parmesan = 12,
    Seasoning = 13,
};
constexpr int32_t GroupOf(int32_t item) {
    return item < 2 ? Crust : item < 6 ? Meat : item < 10 ? Vegetable : Extra;
}

// The click rectangles of the fourteen buttons (52 x 52) and of Done, edges included.
constexpr int32_t ButtonSize = 52;
constexpr Point ItemButtons[MenuItems] = {
    {741, 43},  {689, 43},  {689, 137}, {741, 137}, {689, 189}, {741, 189}, {689, 285},
    {741, 285}, {689, 337}, {741, 337}, {689, 431}, {741, 431}, {689, 483}, {741, 483},
};
constexpr HitRect DoneButton{689, 535, 104, 65};

// Where each item's multiplier is written: the centre of its own button, so that the revealed crust
// multipliers stand on their own buttons as every other group's do.
constexpr Point NumeralPoint(int32_t item) {
    return {ItemButtons[item].x + ButtonSize / 2, ButtonSize / 2 + ItemButtons[item].y};
}

// The player's list: one row per group.
constexpr Point ListPoints[Groups] = {{102, 376}, {102, 428}, {102, 480}, {102, 532}};

// Pieces on the pizza: 20 of each meat or vegetable, inside the circle round the pizza's centre, kept
// apart by the spacing (a square test) until a piece has clashed this often.
constexpr int32_t PiecesPerTopping = 20;
constexpr int32_t MeatSpacing = 50;
constexpr int32_t VeggieSpacing = 64;
constexpr int32_t MaximumClashes = 100;
constexpr Point PizzaCentre{427, 233};
constexpr int32_t PizzaRadiusSquared = 175 * 175;
constexpr int32_t PieceHalf = 32;

// The list pictures by menu index.
inline constexpr const char* ListPictureFiles[MenuItems] = {
    "Lthick.psd",   "Lthin.psd",   "Lpepperoni.psd", "Lsausage.psd",   "Lham.psd",
    "Lanchovy.psd", "Lpepper.psd", "Lmushroom.psd",  "Lolive.psd",     "Lonion.psd",
    "Lpesto.psd",   "Lsause.psd",  "Lparm.psd",      "Lseasoning.psd",
};

// The pieces of a meat or vegetable (menu index 2 to 9): the picture pattern and how many pictures.
struct ToppingPictures {
    const char* pattern;
    int32_t count;
};
inline constexpr ToppingPictures ToppingFiles[8] = {
    {"Tpepperoni%02d.psd", 2}, {"Tsausage%02d.psd", 1},  {"Tham%02d.psd", 4},   {"Tanchovy%02d.psd", 2},
    {"Tpepper%02d.psd", 4},    {"Tmushroom%02d.psd", 4}, {"Tolive%02d.psd", 1}, {"Tonion%02d.psd", 4},
};
constexpr int32_t MaxToppingPictures = 4;

// Timings of the bonus (ms).
constexpr uint32_t FirstClickMs = 648;
constexpr uint32_t MenuSlideSteps = 111; // state timer / 10
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t CrustSlideMs = 500;
constexpr uint32_t RevealMs = 1500;
constexpr uint32_t BoxBottomSlideMs = 1500;
constexpr uint32_t BoxAwayMs = 1500;
constexpr uint32_t CardThreeMs = 500;
constexpr uint32_t TicketOutMs = 250;
constexpr uint32_t OrderInMs = 500;
constexpr uint32_t AwardCardMs = 1500;
constexpr uint32_t ComparisonMs = 1750;
constexpr uint32_t MusicFadeMs = 1000;
constexpr uint32_t BonusMusicRelayMs = 59273;
constexpr uint32_t KitchenAmbienceRelayMs = 10000;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace PizzaPieRemastered
