#pragma once
// The constant data of "Raror Oviv": pay table, both reel-strip sets, line-bet number positions, the
// board bonus's layout and bags, and picture, animation and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace RarorOviv {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The same table in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 20, 100, 500},     // 1 Bottle
    {0, 0, 5, 40, 150},       // 2 Car
    {0, 0, 5, 20, 50},        // 3 Gems
    {0, 2, 20, 100, 500},     // 4 Mansion
    {0, 0, 5, 20, 75},        // 5 Safe
    {0, 0, 5, 20, 100},       // 6 Stock ticker
    {0, 0, 5, 30, 100},       // 7 Caviar
    {0, 10, 100, 1000, 5000}, // 8 Street sign
    {0, 0, 5, 10, 25},        // 9 Top hat
    {0, 0, 10, 50, 200},      // 10 Zeppelin
    {0, 0, 2, 20, 100},       // 11 Scatter (x total bet)
    {0, 0, 0, 0, 0},          // 12 Bonus
};

// No wilds: a line pays the run of reel 1's symbol; a run of Scatters pays nothing on a line.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule;
    rule.unpaidRuns = SymbolsOf({11});
    return rule;
}();

constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {10, 4,  10, 8, 2,  10, 12, 8,  5, 2,  1,  5, 8, 11, 2, 4,  5,  6, 4, 8, 12, 9,
     3,  10, 1,  4, 12, 8,  1,  9,  3, 11, 10, 7, 3, 7,  4, 12, 5,  1, 3, 4, 7,  11,
     6,  5,  3,  9, 5,  2,  1,  12, 6, 7,  2,  6, 4, 8,  6, 1,  10, 6, 7, 1},
    {10, 4, 10, 8, 2, 1,  5, 8, 9, 2, 1, 5,  2, 11, 6, 4, 9, 6, 4, 8, 7, 9, 6, 10, 1, 4, 2, 3, 9,  5, 3, 11,
     10, 7, 3,  7, 4, 11, 5, 1, 3, 4, 7, 11, 6, 5,  3, 8, 5, 2, 9, 8, 6, 7, 2, 6,  4, 8, 6, 1, 10, 6, 7, 1},
    {10, 4,  9, 8, 2,  12, 5, 8,  9, 2,  1,  5, 9, 11, 2, 4,  5,  12, 3, 8, 9, 3,
     5,  10, 1, 4, 12, 9,  1, 6,  3, 11, 10, 7, 3, 7,  4, 10, 12, 1,  9, 4, 7, 11,
     6,  5,  3, 8, 5,  2,  1, 12, 6, 7,  2,  6, 4, 8,  6, 1,  10, 6,  7, 1},
    {10, 4, 10, 8, 2, 1, 5, 9, 3, 2, 1, 5,  2, 10, 3, 4, 2, 6, 4, 8, 9, 3, 8, 10, 1, 4, 2, 8, 1,  5, 2, 11,
     10, 7, 9,  7, 4, 5, 2, 1, 3, 4, 7, 11, 6, 7,  3, 9, 5, 2, 1, 8, 6, 7, 2, 6,  4, 8, 6, 1, 10, 6, 7, 1},
    {10, 4,  10, 8, 2,  12, 5, 8,  9, 2,  3,  5, 7,  11, 2, 4,  9,  1, 4, 8, 12, 4,
     5,  10, 1,  4, 12, 3,  1, 9,  3, 11, 10, 7, 8,  10, 9, 12, 4,  1, 2, 4, 7,  11,
     6,  5,  3,  8, 5,  2,  1, 12, 6, 7,  2,  6, 12, 8,  6, 1,  10, 6, 7, 1},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {10, 4,  10, 8, 2,  10, 12, 8,  9, 2,  1,  5, 8, 11, 2,  4,  5, 6, 4, 8, 12, 9,
     8,  10, 1,  4, 12, 8,  1,  9,  4, 11, 10, 7, 3, 7,  4,  12, 5, 1, 3, 4, 7,  11,
     6,  5,  3,  8, 5,  2,  1,  12, 6, 7,  2,  6, 4, 8,  12, 1,  4, 6, 7, 1},
    {10, 4, 10, 8, 2, 1,  5, 8, 9, 2, 1, 4,  2, 8, 6, 4, 9, 6, 4, 8, 7, 9, 11, 10, 1, 4, 2, 10, 1,  5, 3, 4,
     10, 7, 2,  7, 4, 11, 5, 1, 3, 4, 7, 11, 1, 5, 3, 8, 5, 2, 1, 8, 6, 7, 2,  6,  4, 8, 6, 1,  10, 6, 7, 1},
    {10, 4,  1, 8, 2,  12, 5, 8,  9, 2,  1,  5, 9, 11, 2,  4,  5,  12, 4,  8, 9, 1,
     8,  10, 1, 4, 12, 10, 1, 6,  3, 11, 10, 7, 3, 7,  4,  10, 12, 1,  10, 4, 7, 11,
     6,  4,  3, 8, 5,  2,  1, 12, 6, 7,  2,  6, 4, 8,  12, 1,  10, 6,  7,  1},
    {10, 4, 10, 8, 2, 1, 5, 9, 3, 11, 1, 5,  2, 10, 8, 4, 2,  11, 4, 8, 9, 4, 8, 10, 1, 4, 2, 8, 1,  5, 2, 11,
     10, 7, 9,  7, 4, 5, 2, 1, 3, 4,  7, 11, 6, 4,  3, 8, 11, 2,  1, 8, 6, 7, 2, 6,  4, 8, 6, 1, 10, 6, 7, 1},
    {10, 4,  10, 8, 2,  12, 5, 8,  9, 2,  1,  5, 8, 11, 2, 4,  9,  1, 4, 8, 12, 4,
     3,  10, 1,  4, 12, 3,  1, 9,  3, 11, 10, 7, 8, 10, 1, 12, 4,  1, 2, 4, 7,  11,
     8,  10, 11, 8, 5,  2,  1, 12, 6, 7,  2,  6, 3, 8,  6, 1,  10, 6, 7, 1},
};

// The stops the developer keys force on reels 1, 3 and 5: each shows the Bonus in both sets.
constexpr int32_t ForcedStops[3] = {7, 6, 7};

// Line-bet numbers, lines 1 to 15: offsets from the left overlay for lines 1 to 9, from the right one
// for 10 to 15.
constexpr Point LineBetOffsets[15] = {
    {15, 168}, {15, 64}, {15, 273}, {15, 16},  {15, 320}, {15, 39}, {15, 296}, {15, 145},
    {15, 191}, {17, 12}, {17, 327}, {17, 118}, {17, 220}, {17, 87}, {17, 247},
};
constexpr int32_t LeftOverlayLines = 9;

// The line-bet digit font: 16 x 19 cells, ten glyphs a row from '0'.
constexpr int32_t SkittleFontWidths[10] = {14, 11, 13, 13, 15, 14, 14, 12, 14, 14};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RarorOviv\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RarorOviv\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\RarorOviv\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RarorOviv\\LogoAnim\\Logo%d.psd";
constexpr const char* SkittleFontFile = "..\\Gfx\\SlotGames\\RarorOviv\\SkittleFont.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RarorOviv\\";

// Symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bottle.psd",        "Car\\car.01.psd",       "gems\\gems.01.psd", "mansion\\mansion.01.psd",
    "safe\\safe.01.psd", "ticker\\ticker.01.psd", "caviar.psd",        "streetSign.psd",
    "topHat.psd",        "zeppelin.psd",          "Scatter.psd",       "Bonus\\Bonus.00.psd",
};

// The eight win animations, 50 ms a frame, in the machine's order.
enum Animation : int32_t {
    ScatterAnimation,
    BonusAnimation,
    BottleAnimation,
    CarAnimation,
    GemsAnimation,
    MansionAnimation,
    SafeAnimation,
    TickerAnimation,
    AnimationCount
};
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    int firstNumber;
    uint32_t holdLastMs;
};
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {11, "Scatter\\Scatter.%02d.psd", 24, 1, 0}, {12, "Bonus\\Bonus.%02d.psd", 26, 0, 1000},
    {1, "Bottle\\Bottle.%02d.psd", 37, 1, 1000}, {2, "Car\\car.%02d.psd", 40, 1, 0},
    {3, "Gems\\Gems.%02d.psd", 44, 1, 1000},     {4, "Mansion\\mansion.%02d.psd", 30, 1, 0},
    {5, "Safe\\safe.%02d.psd", 31, 1, 1000},     {6, "Ticker\\ticker.%02d.psd", 44, 1, 1000},
};
constexpr uint32_t AnimationFrameMs = 50;
// The Scatter rests on its first frame instead of its last.
constexpr uint32_t ScatterHoldFirstMs = 1000;
// The trigger's Bonus animation rests longer on its last frame.
constexpr uint32_t TriggerHoldMs = 3000;
// Where the Bottle and the Scatter animations are drawn from their cells' corners.
constexpr Point BottleAnimationOffset{-174, -156};
constexpr Point ScatterAnimationOffset{-122, -168};

// Win sounds by symbol id: 1 to 6 and the Scatter.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RarorOviv\\MLBottle.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLCar.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLGems.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLMansion.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLSafe.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLStockTicker.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RarorOviv\\MLScatter.mp3",
    nullptr,
};

// Jingles by kind; kinds without a file keep the one last opened.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RarorOviv\\MLIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RarorOviv\\MLSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RarorOviv\\MLLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[3] = {"RAROR OVIV!", "MY MIND ON MY MONEY!", "MONEY ON MY MIND!"};

constexpr double CountUpLoopMs = 500.0;

// ----- The board bonus -----

constexpr const char* BonusGfxFolder = "..\\Gfx\\SlotGames\\RarorOviv\\Bonus\\";
constexpr const char* BonusMovieFolder = "..\\Gfx\\SlotGames\\RarorOviv\\Bonus\\BonusAVIs\\";
constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\RarorOviv\\Bonus\\";
constexpr uint32_t BonusMusicRelayMs = 35970;

constexpr int32_t SquareCount = 25;
constexpr int32_t PickSquare = 9;
constexpr int32_t FirstPickSquares = 4;
constexpr int32_t EndPosition = 104;
constexpr int32_t PegPictureCount = EndPosition + 1;
// The values a square of the board draws from (value v adds v + 1).
constexpr int32_t SquareValueBag[15] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
constexpr int32_t BoardSwaps = 100;

// Squares 1 to 25 as (left, top, right, bottom).
constexpr Rect SquareRects[SquareCount] = {
    {27, 24, 55, 43},     {63, 24, 90, 43},     {99, 25, 125, 43},    {135, 27, 160, 45},
    {169, 29, 194, 48},   {204, 33, 228, 52},   {238, 38, 262, 57},   {271, 45, 294, 64},
    {304, 54, 326, 73},   {334, 67, 355, 87},   {361, 86, 382, 107},  {376, 112, 397, 133},
    {362, 139, 384, 161}, {324, 156, 347, 180}, {278, 172, 303, 197}, {230, 194, 256, 221},
    {185, 225, 214, 253}, {146, 266, 178, 298}, {125, 321, 159, 357}, {133, 380, 170, 421},
    {177, 430, 215, 475}, {243, 468, 280, 516}, {320, 492, 356, 542}, {401, 505, 435, 556},
    {469, 508, 507, 560},
};

constexpr Point DiePosition{206, 200};
constexpr Point RollDiePosition{265, 332};
constexpr int32_t DieFaces = 6;
constexpr int32_t DieShakeFrames = 5;
constexpr int32_t DieTumbleFrames = 13;

// Flip digits 1 and 2 show the multiplier, 3 and 4 the total bet, 5 to 8 the win (thousands first).
constexpr int32_t FlipDigitCount = 8;
constexpr int32_t FlipFrames = 30;
constexpr int32_t FlipFramesPerDigit = 3;
constexpr Point FlipDigitPositions[FlipDigitCount] = {
    {527, 226}, {551, 227}, {647, 227}, {670, 227}, {585, 297}, {616, 297}, {646, 297}, {676, 297},
};
// The final screen's digits in the same order.
constexpr Point FinalDigitPositions[FlipDigitCount] = {
    {6, 139}, {46, 119}, {192, 46}, {222, 32}, {231, 153}, {274, 127}, {313, 103}, {351, 81},
};
// The largest win the four win digits can show.
constexpr int32_t LargestShownWin = 9999;

constexpr Rect BonusTopArea{354, 0, 800, 214};
constexpr Point BonusEnd2Position{488, 418};

constexpr uint32_t BlinkMs = 750;
constexpr uint32_t DieStepMs = 67;
constexpr uint32_t DieTumbleMs = 750;
constexpr uint32_t DieShowMs = 500;
constexpr uint32_t PegStepMs = 67;
constexpr uint32_t FlipStepMs = 33;
constexpr uint32_t DoubleWinPauseMs = 500;
constexpr uint32_t PickOpenedMs = 1020;
constexpr uint32_t PickShownMs = 4020;

// ----- The picks -----

enum PickType : int32_t { Bottles = 0, Safes = 1, Sacks = 2, PickTypeCount = 3 };
enum ItemKind : int32_t { PlusOnePick = 0, CollectAll = 1, BackUp = 2, PlainValue = 3 };
constexpr int32_t ItemCount = 3;
constexpr int32_t ItemValueBag[15] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6};
constexpr int32_t ItemSwaps = 75;

// Layout of each pick type (bottles, safes, sacks).
struct PickLayout {
    Point title;
    HitRect items[ItemCount];
    Point arrows[ItemCount];
    Point labels[ItemCount];
    Point valueOffset; // from an item rectangle's left and top
    Rect introMovie;
    Rect openMovie;
};
constexpr PickLayout PickLayouts[PickTypeCount] = {
    {{439, 168},
     {{453, 33, 82, 140}, {570, 41, 82, 140}, {684, 49, 87, 140}},
     {{471, 0}, {595, 10}, {720, 18}},
     {{460, 54}, {579, 62}, {698, 73}},
     {41, 70},
     {350, 0, 800, 214},
     {370, 0, 800, 214}},
    {{451, 154},
     {{445, 47, 101, 101}, {558, 64, 101, 101}, {682, 83, 101, 101}},
     {{476, 0}, {589, 17}, {714, 37}},
     {{466, 66}, {579, 85}, {703, 104}},
     {50, 50},
     {354, 0, 800, 214},
     {354, 0, 800, 214}},
    {{452, 148},
     {{450, 36, 98, 101}, {558, 50, 98, 101}, {666, 66, 105, 101}},
     {{475, 5}, {587, 20}, {706, 36}},
     {{462, 75}, {573, 91}, {684, 109}},
     {49, 50},
     {354, 0, 800, 214},
     {354, 0, 800, 214}},
};

constexpr const char* IntroMovieFiles[PickTypeCount] = {"BonusBottleFlip.avi", "SafesFlip.avi",
                                                        "BagsFlip.avi"};
constexpr const char* DoubleWinMovieFile = "BonusEnd2X.avi";
constexpr const char* SelectPictureFiles[PickTypeCount] = {"SelectaBottle.psd", "SelectaSafe.psd",
                                                           "SelectaSack.psd"};
// Labels by item kind (the plain value has none), bright and grey.
constexpr const char* LabelFiles[3] = {"Plus1Pick.psd", "CollectAll.psd", "BackUp.psd"};
constexpr const char* GreyLabelFiles[3] = {"Plus1PickGrey.psd", "CollectAllGrey.psd", "BackUpGrey.psd"};

// The size word of a value, for the safe and sack movies and sounds: below 3, 3 and 4, 5 and 6.
constexpr const char* ValueSizes[3] = {"Small", "Med", "Big"};
constexpr int32_t ValueSize(int32_t value) {
    return value < 3 ? 0 : value < 5 ? 1 : 2;
}

// The bonus's sound effects, in the bonus sound folder.
enum BonusSound : int32_t {
    Land1Sound,
    LandPickSound = Land1Sound + 6,
    Land2xSound,
    MovePiece1Sound,
    NumberFlipLoopSound = MovePiece1Sound + 3,
    RollDice1Sound,
    BoardFlipSound = RollDice1Sound + 3,
    BottleBackUp1Sound,
    SafeCredits1Sound = BottleBackUp1Sound + 3,
    BagCredits1Sound = SafeCredits1Sound + 3,
    SafeCollectAllSound = BagCredits1Sound + 3,
    BottleOpenSound,
    SafeOpenSound,
    BagSmallSound,
    BonusSoundCount = BagSmallSound + 3
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "MLLand1.mp3",         "MLLand2.mp3",          "MLLand3.mp3",         "MLLand4.mp3",
    "MLLand5.mp3",         "MLLand6.mp3",          "MLLandB.mp3",         "MLLand2x.mp3",
    "MLMovePiece1.mp3",    "MLMovePiece2.mp3",     "MLMovePiece3.mp3",    "MLNumberFlipLoop.wav",
    "MLRollDice1.mp3",     "MLRollDice2.mp3",      "MLRollDice3.mp3",     "MLBoardFlip.mp3",
    "MLBottleBackUp1.mp3", "MLBottleBackUp2.mp3",  "MLBottleBackUp3.mp3", "MLSafeCredits1.mp3",
    "MLSafeCredits2.mp3",  "MLSafeCredits3.mp3",   "MLBagCredits1.mp3",   "MLBagCredits2.mp3",
    "MLBagCredits3.mp3",   "MLSafeCollectAll.mp3", "MLBottleOpen.mp3",    "MLSafeOpen.mp3",
    "MLBagSmall.mp3",      "MLBagMed.mp3",         "MLBagBig.mp3",
};
constexpr const char* BonusMusicFile = "MLBonusMusic.mp3";

// The bonus's value fonts, bright and grey: 32 x 50 cells, ten glyphs a row from '0'.
constexpr int32_t BonusBigFontWidths[10] = {32, 25, 31, 32, 32, 32, 32, 32, 32, 32};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .marquee = MarqueeChoice::OneOfThree,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace RarorOviv
