#pragma once
// The constant data of "Vezovizo Rudov": pay table, reel strips, sign numbers, the lemonade stand's
// budget, sales, weather and news tables, the lemon rounds, file names, animations and the layout of
// both bonus screens, as the machine was made with them.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VezovizoRudov {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol from reel 1; rows 10 to 12 (the sign
// and the two bonus symbols) pay nothing on lines. Rows 14 to 40 stay empty.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 25, 100, 800},     // 1 Hot
    {0, 0, 5, 25, 100},       // 2 Lemon
    {0, 2, 5, 25, 100},       // 3 Lemons
    {0, 0, 10, 50, 125},      // 4 Milk cow
    {0, 0, 10, 50, 250},      // 5 Mower
    {0, 0, 5, 25, 100},       // 6 Pitcher
    {0, 0, 10, 50, 250},      // 7 Rainy
    {0, 0, 5, 50, 100},       // 8 Straws
    {0, 0, 15, 100, 400},     // 9 Sunny
    {0, 0, 0, 0, 0},          // 10 Sign
    {0, 0, 0, 0, 0},          // 11 Lemons bonus
    {0, 0, 0, 0, 0},          // 12 Pitcher bonus
    {0, 10, 200, 2000, 5000}, // 13 Reggy (wild)
};

// The line rule: Reggy (13) stands for every symbol but the sign (10) and the pitcher bonus (12), which
// end a run of wilds; a line led by the sign pays nothing. A run a wild helped pays its symbol pay
// double, the wilds' own pay having been compared with the undoubled one.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(13, SymbolsOf({10, 12}), SymbolsOf({10}));
    rule.factors[0] = LinePayFactor{2, true, true, true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. Each reel carries three signs at least four positions
// apart; 12 lies only on reels 1 to 3 and 11 only on reels 3 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5,  2, 5, 12, 4, 8, 6,  3, 12, 4, 2, 4,  8, 10, 3, 9, 2, 3, 1, 12, 8, 6, 3, 5, 13, 3, 8, 2, 12, 6, 4, 2,
     10, 8, 9, 8,  9, 6, 12, 7, 6,  9, 2, 10, 4, 3,  6, 1, 6, 2, 7, 13, 2, 8, 6, 3, 9,  1, 5, 7, 5,  3, 8, 7},
    {8, 9, 6, 12, 4, 7,  6, 2, 12, 1, 2, 4,  3, 10, 5,  8, 4, 6,  8, 1, 8, 3, 8,  5, 4, 9, 2, 3, 12, 1, 9, 7,
     6, 5, 7, 2,  7, 12, 2, 3, 5,  3, 2, 10, 4, 2,  12, 8, 3, 10, 3, 4, 2, 6, 13, 6, 9, 1, 4, 7, 9,  3, 8, 6},
    {3,  2, 7,  12, 9, 3, 6,  7, 11, 4, 2,  3, 8,  10, 5, 9, 3,  1, 2,  12, 8, 6,
     12, 8, 9,  13, 8, 3, 13, 6, 9,  3, 9,  1, 10, 3,  6, 2, 5,  8, 12, 6,  2, 10,
     4,  2, 11, 1,  5, 4, 2,  7, 2,  1, 11, 3, 9,  1,  5, 7, 11, 4, 8,  7},
    {1, 2, 5, 6, 4, 8,  6, 1, 6, 1, 7, 4,  6, 10, 5,  1, 8, 5,  2, 11, 8, 3, 11, 2, 5, 3, 5, 4, 9, 3, 4, 11,
     3, 6, 7, 2, 3, 11, 9, 8, 3, 8, 2, 10, 4, 2,  11, 8, 7, 10, 1, 13, 2, 6, 13, 7, 9, 1, 3, 7, 9, 4, 8, 6},
    {1, 2, 9,  7, 3, 1, 6,  7, 11, 4, 6,  5, 9,  5, 10, 9,  5,  1, 2, 6, 3, 2,
     8, 3, 13, 9, 3, 4, 11, 6, 3,  2, 6,  8, 10, 3, 7,  11, 3,  8, 6, 5, 2, 10,
     4, 2, 11, 1, 3, 2, 5,  7, 2,  6, 11, 9, 8,  1, 5,  7,  13, 4, 8, 13}};
// Four wilds on every reel and more Hot symbols.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {5, 2, 5,  12, 4, 8,  6,  3,  12, 4, 2,  4, 8, 10, 3, 9, 2,  3, 1, 12, 8, 6,
     1, 5, 13, 3,  8, 13, 12, 6,  4,  2, 10, 8, 9, 8,  9, 6, 12, 7, 6, 9,  2, 10,
     4, 3, 6,  1,  6, 2,  7,  13, 2,  8, 6,  1, 9, 13, 5, 7, 5,  3, 8, 7},
    {8, 9, 6,  12, 4, 7,  6,  2, 12, 1, 13, 4, 1, 10, 5, 8,  4, 6, 8, 1, 8, 3,
     8, 5, 4,  9,  1, 13, 12, 1, 9,  7, 6,  5, 7, 2,  7, 12, 2, 3, 5, 3, 2, 10,
     4, 2, 12, 8,  3, 10, 3,  4, 2,  6, 13, 6, 9, 13, 4, 7,  9, 3, 8, 6},
    {3,  2, 7,  12, 9, 3, 6,  7, 11, 4, 2,  3, 8,  10, 5, 9, 13, 1, 2,  12, 8, 6,
     12, 8, 9,  13, 8, 3, 13, 6, 9,  3, 9,  1, 10, 3,  6, 2, 5,  8, 12, 6,  2, 10,
     4,  2, 11, 1,  5, 4, 2,  7, 2,  1, 11, 1, 9,  13, 5, 7, 11, 4, 8,  7},
    {1, 2, 5, 6, 4, 8,  6, 1, 6, 1, 7, 4,  6, 10, 5,  1, 8, 5,  2, 11, 6, 13, 11, 2, 5, 3,  5, 4, 9, 3, 4, 11,
     3, 1, 7, 2, 3, 11, 9, 8, 3, 8, 2, 10, 4, 2,  11, 8, 7, 10, 1, 13, 2, 6,  13, 7, 9, 13, 3, 7, 9, 4, 8, 6},
    {1, 2, 9,  7, 3, 1, 6,  7, 11, 4, 6,  5, 9,  5, 10, 9,  5,  1, 2, 6, 13, 2,
     8, 3, 13, 9, 3, 4, 11, 6, 3,  2, 6,  8, 10, 3, 7,  11, 3,  8, 6, 5, 2,  10,
     4, 2, 11, 1, 3, 2, 5,  7, 2,  6, 11, 9, 8,  1, 5,  7,  13, 4, 8, 13}};

// The developer's forced stops, by outcome index; -1 leaves the drawn stop. Indexes 3 to 6 force none.
constexpr int32_t ForcedOutcomeCount = 3;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, 3, 3, -1, -1},    // 12 on reels 1 to 3: the lemonade stand
    {-1, -1, 46, 46, 46}, // 11 on reels 3 to 5: the lemon shell game
    {13, 13, 13, -1, 14}, // four or five signs
};

// ----- Sign scatter -----
// The numbers chalked on the signs, by sign count (3 to 5) and row (a draw & 3); column k belongs to the
// k-th reel from the left showing a sign. Each number then moves by -1, 0 or +1.
constexpr int32_t SignNumbers3[4][3] = {{2, 3, 4}, {2, 3, 5}, {3, 3, 3}, {3, 4, 5}};
constexpr int32_t SignNumbers4[4][4] = {{2, 3, 3, 4}, {2, 3, 4, 5}, {3, 3, 5, 5}, {3, 4, 5, 6}};
constexpr int32_t SignNumbers5[4][5] = {
    {5, 5, 5, 10, 10}, {5, 10, 15, 15, 20}, {15, 15, 15, 15, 15}, {5, 5, 5, 5, 5}};
constexpr uint32_t RevealStepMs = 1000;
// The number's box within a sign cell, from the cell's top-left corner.
constexpr Rect SignNumberBox{12, 52, 72, 87};

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VezovizoRudov\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VezovizoRudov\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VezovizoRudov\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VezovizoRudov\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VezovizoRudov\\Logo%d.psd";
constexpr const char* SignFontFile = "..\\Gfx\\SlotGames\\VezovizoRudov\\LemonadeScatterFont25x35.psd";

// Static symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Hot.psd",         "Lemon.psd",        "Lemons.psd", "MilkCow.psd", "Mower.psd",
    "Pitcher.psd",     "Rainy.psd",        "Straws.psd", "Sunny.psd",   "Sign.psd",
    "LemonsBonus.psd", "PitcherBonus.psd", "Reggy.psd",
};

// The win animations: pattern in the animations folder, frames (numbered from 1), frame time, the
// sequence each plays and its symbol.
inline constexpr int HotSequence[] = {0, 1, 2, 3};
inline constexpr int LemonsSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr int MowerSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr int StrawsSequence[] = {0, 1, 2};
inline constexpr int LemonsBonusSequence[] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
inline constexpr int PitcherBonusSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7};
inline constexpr int ReggySequence[] = {0, 1, 2, 3, 4, 4, 4, 4};

constexpr int32_t AnimationCount = 9;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "HotAnim\\Hot%d.psd",
     .frames = 4,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = HotSequence,
     .symbol = 1},
    {.pattern = "LemonsAnim\\Lemons%02d.psd",
     .frames = 10,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = LemonsSequence,
     .symbol = 3},
    {.pattern = "MowerAnim\\Mower%02d.psd",
     .frames = 12,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = MowerSequence,
     .symbol = 5},
    {.pattern = "RainyAnim\\Rainy%d.psd",
     .frames = 4,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = HotSequence,
     .symbol = 7},
    {.pattern = "StrawsAnim\\Straws%d.psd",
     .frames = 3,
     .firstNumber = 1,
     .delayMs = 400,
     .sequence = StrawsSequence,
     .symbol = 8},
    {.pattern = "SunnyAnim\\Sunny%d.psd",
     .frames = 4,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = HotSequence,
     .symbol = 9},
    {.pattern = "LemonsBonusAnim\\ReggyBonus%d.psd",
     .frames = 6,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = LemonsBonusSequence,
     .symbol = 11},
    {.pattern = "PitcherBonusAnim\\Bonus%d.psd",
     .frames = 8,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = PitcherBonusSequence,
     .symbol = 12},
    {.pattern = "ReggyAnim\\Reggy%d.psd",
     .frames = 5,
     .firstNumber = 1,
     .delayMs = 175,
     .sequence = ReggySequence,
     .symbol = 13},
};
// Each trigger animation holds on the sequence position of its last frame.
constexpr int32_t LemonsBonusHoldPosition = 5;
constexpr int32_t PitcherBonusHoldPosition = 7;

// ----- Sounds -----
inline constexpr const char* JingleFiles[] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSJackpot.mp3",
};
// Win sounds by symbol id; only Milk cow, Mower and Straws have one.
inline constexpr const char* WinSoundFiles[] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSDrinkMilk.mp3",
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSLawnMower.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VezovizoRudov\\LSStrawSymbol.mp3",
};
constexpr const char* LemonadeTriggerSound = "..\\Sounds\\SlotGames\\VezovizoRudov\\LSBonus2Sound.mp3";
constexpr const char* ShellGameTriggerSound = "..\\Sounds\\SlotGames\\VezovizoRudov\\LSBonus1Sound.mp3";

// The machine's own samples beside the engine's.
enum BonusSound : int32_t {
    ShellMusic,
    RottenLemonSound,
    ClickSound,
    ShuffleSound,
    RoundMusic,
    EndBonusSound,
    Glass1Sound,
    Glass2Sound,
    Glass3Sound,
    Glass4Sound,
    Glass5Sound,
    RainSound,
    SunnyDaySound,
    ThunderSound,
    WindSound,
    Chalk1Sound,
    Chalk2Sound,
    Chalk3Sound,
    BonusSoundCount,
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "PickLemonBonus\\LSBonus2Music.mp3",
    "PickLemonBonus\\LSRottenLemon.mp3",
    "PickLemonBonus\\LSClick.wav",
    "PickLemonBonus\\LSShuffleLemons.mp3",
    "MakeLemonadeBonus\\LSBonus1RoundMusic.mp3",
    "MakeLemonadeBonus\\LSEndBonus.mp3",
    "MakeLemonadeBonus\\LSGlass1.wav",
    "MakeLemonadeBonus\\LSGlass2.wav",
    "MakeLemonadeBonus\\LSGlass3.wav",
    "MakeLemonadeBonus\\LSGlass4.wav",
    "MakeLemonadeBonus\\LSGlass5.wav",
    "MakeLemonadeBonus\\LSRain.mp3",
    "MakeLemonadeBonus\\LSSunnyDay.mp3",
    "MakeLemonadeBonus\\LSThunder.mp3",
    "MakeLemonadeBonus\\LSWindBlowing.mp3",
    "LSChalk1.mp3",
    "LSChalk2.mp3",
    "LSChalk3.mp3",
};

// ----- The lemonade stand -----
enum Weather : int32_t { SunnyWeather = 0, WindyWeather = 1, StormyWeather = 2 };
enum Precipitation : int32_t { NoPrecipitation = -1, Showers = 0, Thunderstorms = 1, Snow = 2 };
enum Sky : int32_t { PartlyCloudy = 0, PartlySunny = 1, SunnySky = 2, Cloudy = 3 };

// r = draw % 100 takes the first row with r below its threshold; the budget is the multiplier x bet.
struct BudgetRow {
    int32_t threshold;
    int32_t multiplier;
};
constexpr BudgetRow BudgetTable[10] = {{5, 100}, {15, 50}, {25, 25}, {40, 20}, {55, 17},
                                       {65, 15}, {75, 12}, {85, 10}, {95, 7},  {100, 5}};

constexpr int32_t BatchCostMultipliers[3] = {20, 10, 5};
constexpr int32_t BatchCapacities[3] = {20, 10, 5};
constexpr float Prices[4] = {0.25f, 0.5f, 0.75f, 1.0f};

// Row 12 x weather + 4 x batch + price: five (threshold, cups) entries; r = draw % 100 takes the cups of
// the first entry whose threshold is above r.
struct SalesEntry {
    int32_t threshold;
    int32_t cups;
};
constexpr SalesEntry SalesTable[36][5] = {
    // sunny
    {{0, 1}, {1, 2}, {3, 3}, {6, 4}, {100, 5}},
    {{50, 1}, {60, 2}, {65, 3}, {80, 4}, {100, 5}},
    {{65, 1}, {80, 2}, {90, 3}, {95, 4}, {100, 5}},
    {{75, 1}, {90, 2}, {100, 3}, {100, 4}, {100, 5}},
    {{0, 2}, {1, 4}, {3, 6}, {6, 8}, {100, 10}},
    {{50, 2}, {60, 4}, {65, 6}, {80, 8}, {100, 10}},
    {{65, 2}, {80, 4}, {90, 6}, {95, 8}, {100, 10}},
    {{75, 2}, {90, 4}, {100, 6}, {100, 8}, {100, 10}},
    {{0, 4}, {1, 8}, {3, 12}, {6, 16}, {100, 20}},
    {{50, 4}, {60, 8}, {65, 12}, {80, 16}, {100, 20}},
    {{65, 4}, {80, 8}, {90, 12}, {95, 16}, {100, 20}},
    {{75, 4}, {90, 8}, {100, 12}, {100, 16}, {100, 20}},
    // windy
    {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {100, 5}},
    {{40, 1}, {75, 2}, {85, 3}, {95, 4}, {100, 5}},
    {{75, 1}, {95, 2}, {97, 3}, {99, 4}, {100, 5}},
    {{98, 1}, {99, 2}, {100, 3}, {100, 4}, {100, 5}},
    {{10, 2}, {20, 4}, {30, 6}, {40, 8}, {100, 10}},
    {{40, 2}, {75, 4}, {85, 6}, {95, 8}, {100, 10}},
    {{75, 2}, {95, 4}, {97, 6}, {99, 8}, {100, 10}},
    {{98, 2}, {99, 4}, {100, 6}, {100, 8}, {100, 10}},
    {{10, 4}, {20, 8}, {30, 12}, {40, 16}, {100, 20}},
    {{40, 4}, {75, 8}, {85, 12}, {95, 16}, {100, 20}},
    {{75, 4}, {95, 8}, {97, 12}, {99, 16}, {100, 20}},
    {{98, 4}, {99, 8}, {100, 12}, {100, 16}, {100, 20}},
    // stormy
    {{35, 1}, {45, 2}, {55, 3}, {65, 4}, {100, 5}},
    {{76, 1}, {86, 2}, {91, 3}, {96, 4}, {100, 5}},
    {{35, 0}, {70, 1}, {95, 2}, {100, 3}, {100, 4}},
    {{50, 0}, {80, 1}, {95, 2}, {100, 3}, {100, 4}},
    {{26, 1}, {41, 4}, {55, 6}, {65, 8}, {100, 10}},
    {{61, 1}, {76, 4}, {86, 6}, {96, 8}, {100, 10}},
    {{60, 0}, {85, 4}, {95, 6}, {100, 8}, {100, 10}},
    {{66, 0}, {94, 4}, {99, 6}, {100, 8}, {100, 10}},
    {{7, 1}, {15, 4}, {30, 8}, {50, 12}, {100, 16}},
    {{40, 1}, {60, 4}, {70, 8}, {90, 12}, {100, 16}},
    {{64, 1}, {76, 4}, {86, 8}, {90, 12}, {100, 16}},
    {{35, 0}, {94, 4}, {97, 8}, {99, 12}, {100, 16}},
};

// Row 4 x forecast part + value (part 0 temperature, 1 sky, 2 precipitation).
constexpr const char* WeatherTexts[11] = {
    "Hot",
    "Cold",
    "",
    "",
    "Partly Cloudy",
    "Partly Sunny",
    "Sunny",
    "Cloudy",
    "Chance Of Showers",
    "Chance Of Thunder Storms",
    "Chance of Snow",
};

// Row 10 x good day + news index: bad news first, then good news (rows 10 to 12 for a sold-out stand).
constexpr const char* NewsTexts[20] = {
    "FREEZER BREAKS DOWN AND ALL THE ICE MELTS.  WARM LEMONADE CAUSES SALES TO SUFFER.",
    "PRO MILK RALLY IN TOWN, ALL LEMONADE SALES DOWN FOR THE WEEK.",
    "SAFETY INSPECTORS FROM THE CITY SHUT YOUR STAND DOWN FOR FAULTY CONSTRUCTION AND A LIST OF SAFETY "
    "ISSUES.  CUSTOMERS STAY AWAY.",
    "LEMONOHOLICS ANNONYMOUS IS TRYING TO SHUT DOWN YOUR BUSINESS, PROTESTING THE ADDICTIVE PROPERTIES OF "
    "LEMONADE.",
    "MONKEYS ESCAPE FROM LOCAL ZOO AND MAKE OFF WITH ALL OF YOUR LEMONS.  PROFITS DECLINE.",
    "RABID DOG IS SPOTTED IN YOUR NEIGHBORHOOD, SCARING OFF CUSTOMERS.  PROFITS DOWN FOR THE DAY.",
    "A FREAK SNOWSTORM HITS YOUR NEIGHBORHOOD, FREEZING PROFITS!  WEATHER FORCASTERS SAY EL NINO TO BLAME.",
    "YOUR ROAD WAS CLOSED TODAY FOR POTHOLE REPAIR ELIMINATING ANY TRAFFIC AND RUINING PROFITS FOR THE DAY.",
    "A BUS FULL OF CHILDREN STOPPED BY FOR A DRINK.  UNFORTUNATELY ONE OF THE CHILDREN NOTICED A BUG IN THE "
    "LEMONADE, CAUSING THE REST OF THE KIDS TO LEAVE WITHOUT BUYING ANY LEMONADE.",
    "NEIGHBORHOOD BULLY REPLACES SUGAR WITH SALT.  SALES SUFFER AS WORD OF BAD LEMONADE SPREADS.",
    "LOCAL SWIMMING POOL CLOSED DUE TO 'ACCIDENT' IN THE WATER.  CROWD BUYS ALL OF YOUR LEMONADE!!",
    "YOUR NEIGHBORS HOUSE CATCHES ON FIRE!  THE SPECTATORS AND FIREFIGHTERS BUY ALL OF YOUR LEMONADE!",
    "GREAT NEWS, A LOCAL ROAD CONSTRUCTION CREW STOPPED BY AND BOUGHT ALL OF YOUR LEMONADE!!",
    "LEMONADE INC. GOES OUT OF BUSINESS LEAVING ONLY YOUR STAND REMAINING.  SALES INCREASE DUE TO LACK OF "
    "COMPETITION!",
    "THE LAST SOLAR ECLIPSE OF THIS CENTURY OCCURS.  PEOPLE CROWD INTO THE STREETS TO WATCH, SALES GO "
    "THROUGH "
    "THE ROOF!!",
    "HEALTH STUDY FINDS THAT LEMONADE CURES EVERY KNOWN DISEASE!!  PROFITS RISE AS PEOPLE STOCKPILE "
    "LEMONADE!",
    "A LEGENDARY SINGER EVERYONE THOUGHT WAS DEAD IS SEEN ALIVE AT YOUR STAND.  FANS POUR IN AND SALES ROCK "
    "AND ROLL!!",
    "ZANDOR OXU HOSTS A SLOT TOURNAMENT IN YOUR NEIGHBORHOOD.  PEOPLE ALL OVER COME TO PARTICIPATE.  "
    "LEMONADE SALES SKYROCKET!!!",
    "OLDER SISTER AND FRIENDS SUNBATHE IN YARD.  BUSINESS IS GOOD, REALLY GOOD!!",
    "DINOSAUR FOSSILS DISCOVERED IN YOUR BACK YARD.  SALES ARE GREAT AS SCIENTISTS COME FROM ALL OVER!!",
};

// Hit rectangles of the lemonade stand's states; the first that holds a click takes it.
constexpr HitRect PitcherAreas[3] = {{197, 202, 130, 163}, {344, 202, 130, 163}, {491, 202, 130, 163}};
constexpr HitRect TakePrizeArea{97, 536, 138, 57};
constexpr HitRect WeatherArea{273, 536, 138, 57};
constexpr HitRect MakeLemonadeArea{451, 536, 138, 57};
constexpr HitRect BatchAreas[3] = {{176, 232, 446, 59}, {176, 291, 446, 59}, {176, 350, 446, 59}};
constexpr HitRect PriceAreas[4] = {
    {179, 350, 116, 86}, {295, 350, 107, 86}, {402, 350, 105, 86}, {507, 350, 118, 86}};

constexpr uint32_t FirstSaleDelayMs = 3250;
constexpr uint32_t MusicFadeMs = 1000;

// ----- Lemonade stand screens -----
constexpr const char* LemonadeFolder = "..\\Gfx\\SlotGames\\VezovizoRudov\\BonusGame\\VezovizoRudovBonus\\";
constexpr const char* TextFontFile = "..\\Gfx\\SlotGames\\VezovizoRudov\\Boston_boldpx22_27x25.psd";
constexpr const char* WinFontFile = "..\\Gfx\\SlotGames\\VezovizoRudov\\AddItUpBonusFont27x43.psd";
constexpr const char* NewsFontFile = "..\\Gfx\\SlotGames\\VezovizoRudov\\VezovizoRudovFont25x35.psd";

// The lemonade stand's pictures, loaded at progress 50, 60 and 70 in this order.
enum LemonadePicture : int32_t {
    SunnyBackground,
    WindyBackground,
    StormyBackground,
    TakePrizeButton,
    WeatherButton,
    LemonadeButton,
    SunKeeper,
    RainKeeper,
    SnowKeeper,
    InstructionsPicture,
    LemonPlaque,
    PricePlaque,
    StandPicture,
    LightningPicture,
    SinglePitcher,
    ScorePicture,
    SingleGlass,
    Price25Sign,
    Price50Sign,
    Price75Sign,
    PriceDollarSign,
    WeatherBack,
    LemonadePictureCount,
};
struct PictureFile {
    const char* name;
    bool alpha;
    int32_t loadStep; // the load progress that loads it
};
constexpr PictureFile LemonadePictureFiles[LemonadePictureCount] = {
    {"BlueSkyBackground.psd", false, 50},
    {"WindyBackground.psd", false, 50},
    {"StormyBackground.psd", false, 50},
    {"TakePrizeButton.psd", false, 50},
    {"WeatherButton.psd", false, 50},
    {"LemonadeButton.psd", false, 50},
    {"SunReggy.psd", true, 50},
    {"RainReggy.psd", true, 50},
    {"SnowyReggy.psd", true, 50},
    {"Instructions.psd", false, 60},
    {"LemonPlaque.psd", false, 60},
    {"PricePlaque.psd", false, 60},
    {"VezovizoRudov.psd", true, 60},
    {"Lightning.psd", true, 60},
    {"SinglePitcher.psd", true, 60},
    {"Score.psd", false, 60},
    {"SingleGlass.psd", true, 60},
    {"SignPrice\\25cent.psd", false, 60},
    {"SignPrice\\50cent.psd", false, 60},
    {"SignPrice\\75cent.psd", false, 60},
    {"SignPrice\\1dollar.psd", false, 60},
    {"Weather\\WeatherBack.psd", false, 70},
};
// Forecast icon of part k, value v: entry 4k + v.
constexpr const char* ForecastIconFiles[12] = {
    "Weather\\Icons\\Hot.psd",          "Weather\\Icons\\Cold.psd",
    "Weather\\Icons\\Hot.psd",          "Weather\\Icons\\Cold.psd",
    "Weather\\Icons\\PartlyCloudy.psd", "Weather\\Icons\\PartlySunny.psd",
    "Weather\\Icons\\Sunny.psd",        "Weather\\Icons\\Cloudy.psd",
    "Weather\\Icons\\Showers.psd",      "Weather\\Icons\\Thunderstorms.psd",
    "Weather\\Icons\\Snow.psd",         "Weather\\Icons\\Snow.psd",
};

constexpr Point KeeperPositions[3] = {{297, 68}, {265, 86}, {257, 61}}; // by weather
constexpr Point ButtonPositions[3] = {{97, 536}, {273, 536}, {451, 536}};
constexpr Point ForecastBoardPosition{187, 383};
constexpr Point ForecastIconPositions[3] = {{385, 393}, {443, 393}, {500, 393}};
constexpr Rect ForecastTextBoxes[3] = {{197, 393, 395, 438}, {197, 443, 597, 483}, {197, 483, 597, 528}};
constexpr Rect BatchCostBoxes[3] = {{176, 232, 301, 291}, {176, 291, 301, 350}, {176, 350, 301, 409}};
constexpr Rect NewsBox{200, 389, 597, 567};
constexpr Point InstructionsPosition{179, 379};
constexpr Point LemonPlaquePosition{119, 121};
constexpr Point PricePlaquePosition{179, 350};
constexpr Point PriceSignPosition{665, 229};
constexpr Point DollarSignPosition{666, 223};
constexpr Point ScorePosition{598, 522};
constexpr Rect ScoreBox{668, 528, 789, 590};
constexpr RgbColour Grey{147, 147, 147};
// A budget under its pitcher, from the pitcher's corner.
constexpr Rect BudgetBoxOffset{0, 82, 106, 128};
constexpr uint32_t FlashMs = 80;

// ----- Weather effects -----
constexpr int32_t SnowflakeCount = 32;
constexpr int32_t LeafCount = 6;
constexpr int32_t GustBands = 6;
constexpr uint32_t WeatherStepMs = 33;
constexpr const char* WeatherFolder = "..\\gfx\\SlotGames\\VezovizoRudov\\BonusGame\\VezovizoRudovBonus\\";
constexpr const char* SnowflakeFiles[6] = {"Snowflake1.psd", "Snowflake2.psd", "Snowflake3.psd",
                                           "Snowflake4.psd", "Snowflake5.psd", "Snowflake6.psd"};
constexpr const char* LeafFiles[9] = {
    "TumblingLeafs\\OrgLeaf1.psd",    "TumblingLeafs\\OrgLeaf2.psd",    "TumblingLeafs\\OrgLeaf3.psd",
    "TumblingLeafs\\RedLeaf1.psd",    "TumblingLeafs\\RedLeaf2.psd",    "TumblingLeafs\\RedLeaf3.psd",
    "TumblingLeafs\\YellowLeaf1.psd", "TumblingLeafs\\YellowLeaf2.psd", "TumblingLeafs\\YellowLeaf3.psd",
};
// Positions in hundredths of a pixel; an item leaving the screen comes back 16 pixels outside it.
constexpr int32_t WeatherRight = 80000;
constexpr int32_t WeatherBottom = 60000;
constexpr int32_t WeatherOutside = -1600;

// ----- The lemon shell game -----
constexpr int32_t CoverCount = 4;
// Values under the covers in multiples of the total bet, by round - 1 (rounds from 10 on use the last);
// 0 is a rotten lemon.
constexpr int32_t LemonRounds[10][CoverCount] = {
    {1, 2, 3, 4},   {2, 3, 5, 0},   {2, 5, 7, 0},  {2, 5, 10, 0}, {10, 20, 0, 0},
    {15, 25, 0, 0}, {25, 40, 0, 0}, {50, 0, 0, 0}, {75, 0, 0, 0}, {100, 0, 0, 0},
};
constexpr const char* ShellFolder = "..\\Gfx\\SlotGames\\VezovizoRudov\\BonusGame\\3CardMontyBonus\\";
enum ShellPicture : int32_t {
    ShellBackground,
    ShellInstructions,
    Mix1,
    Mix2,
    Mix3,
    Mix4,
    Mix5,
    Mix6,
    CoverPicture,
    RottenLemonPicture,
    RightHandHold,
    LeftHandHold,
    RightArm,
    LeftArm,
    ShellKeeper,
    BonusEndPicture,
    ShellPictureCount,
};
constexpr PictureFile ShellPictureFiles[ShellPictureCount] = {
    {"BlueSkyBackground.psd", false, 80},
    {"Instructions.psd", false, 80},
    {"Mix1.psd", true, 80},
    {"Mix2.psd", true, 80},
    {"Mix3.psd", true, 80},
    {"Mix4.psd", true, 80},
    {"Mix5.psd", true, 80},
    {"Mix6.psd", true, 80},
    {"Lemon.psd", true, 80},
    {"RottenLemon.psd", true, 80},
    {"RightHandHold.psd", true, 90},
    {"LeftHandHold.psd", true, 90},
    {"RightArm.psd", true, 90},
    {"LeftArm.psd", true, 90},
    {"SunReggy.psd", true, 90},
    {"BonusEnd.psd", true, 90},
};
// The size a cover is hit by when its picture is missing: side by side, without overlap.
constexpr Point CoverSizeWithoutPicture{114, 80};
constexpr Point CoverPositions[CoverCount] = {{161, 268}, {276, 268}, {395, 268}, {510, 268}};
constexpr Point RottenLemonPositions[CoverCount] = {{169, 294}, {284, 294}, {396, 294}, {510, 294}};
constexpr Rect LemonValueBoxes[CoverCount] = {
    {167, 323, 281, 373}, {279, 323, 393, 373}, {391, 323, 505, 373}, {503, 323, 617, 373}};
constexpr Point ArmPositions[CoverCount] = {{219, 291}, {333, 291}, {401, 292}, {515, 292}};
// Covers 0 and 1 are held by the right hand, 2 and 3 by the left.
constexpr ShellPicture ArmPictures[CoverCount] = {RightArm, RightArm, LeftArm, LeftArm};
constexpr ShellPicture HandPictures[CoverCount] = {RightHandHold, RightHandHold, LeftHandHold, LeftHandHold};
constexpr Point ShellKeeperPositions[3] = {{183, 68}, {297, 68}, {411, 68}};
constexpr Point StandPosition{0, 11};
constexpr Point ShellSignPosition{663, 225};
constexpr Point ShuffleFramePosition{200, 176};
constexpr Point ShellInstructionsPosition{211, 393};
constexpr Point BonusEndPosition{179, 379};
constexpr int32_t FullLift = 60;
constexpr int32_t LiftStep = 20;
constexpr uint32_t LiftStepMs = 100;
constexpr int32_t WalkStep = 15;
constexpr uint32_t WalkStepMs = 67;
constexpr uint32_t PairChangeMs = 50;
constexpr uint32_t ShuffleTickMs = 33;
constexpr uint32_t RevealMs = 750;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .anticipationReset = AnticipationReset::CounterC,
    .jingleFiles = JingleFiles,
};

} // namespace VezovizoRudov
