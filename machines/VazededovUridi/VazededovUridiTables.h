#pragma once
// The constant data of "Vazededov Uridi": pay table, reel strips with the DreamWorld changes, the line
// rule, picture and sound names, and the stocking and gift pick's board.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace VazededovUridi {

constexpr int32_t SymbolCount = 12;
constexpr int32_t BonusSymbol = 10;
constexpr int32_t ScatterSymbol = 11;
constexpr int32_t WildSymbol = 12;

// Credits per credit bet per line for one to five of each symbol, counted from reel 1; the scatter row
// is paid times the total bet. The same in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 8, 10, 100},      // 1 Bulbs
    {0, 0, 20, 50, 250},     // 2 EggNog
    {0, 0, 12, 20, 100},     // 3 Gift
    {0, 0, 12, 30, 150},     // 4 GoodList
    {0, 0, 15, 50, 200},     // 5 NutCrackers
    {0, 2, 8, 10, 100},      // 6 Ornament
    {0, 2, 8, 10, 50},       // 7 SilverBells
    {0, 0, 20, 60, 300},     // 8 Snowman
    {0, 0, 30, 150, 2500},   // 9 Wreath
    {0, 0, 0, 0, 0},         // 10 StockingBonus
    {0, 0, 3, 20, 100},      // 11 CandleScatter (x total bet)
    {0, 10, 100, 500, 2500}, // 12 WildJingleBells
};

// The line reading: the wild stands in for every symbol but the bonus and the scatter, which end every
// run; a line of scatters pays nothing. Wilds alone are paid as a symbol run, and any run a wild took
// part in pays double once it has won the comparison with the leading wilds' own pay.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule =
        StandardWildRule(WildSymbol, SymbolsOf({BonusSymbol, ScatterSymbol}), SymbolsOf({ScatterSymbol}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({WildSymbol});
    rule.factors[0] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5, RealWorld. Stops 3 and 8 show the bonus symbol on the
// bottom row of every reel.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {9, 1, 5, 10, 4, 7, 8,  2, 10, 8, 2, 3, 7, 1, 2, 1, 2,  4, 7, 4, 5, 7, 1,  11, 4, 5, 3, 8, 12, 6, 4, 1,
     3, 6, 7, 9,  8, 6, 11, 8, 7,  5, 4, 7, 3, 5, 6, 9, 10, 1, 5, 6, 3, 6, 10, 3,  8, 9, 5, 2, 11, 4, 3, 2},
    {9, 1, 5, 10, 4, 3, 8, 2, 10, 5, 7, 12, 7, 1, 3, 11, 2,  1, 7, 11, 3, 1, 2, 11, 4, 5, 7, 8, 12, 8, 4, 6,
     4, 6, 2, 9,  8, 6, 7, 8, 7,  5, 4, 3,  4, 5, 6, 9,  10, 1, 5, 3,  7, 6, 1, 3,  8, 9, 5, 2, 6,  4, 3, 2},
    {9, 1,  5, 10, 4, 3, 8, 2, 10, 4, 2, 3, 7, 1, 2, 11, 8,  5, 4, 11, 3, 5, 2,  11, 4, 6, 7, 8, 12, 6, 4, 7,
     4, 12, 1, 9,  8, 6, 7, 8, 7,  1, 5, 1, 3, 5, 6, 9,  10, 5, 1, 3,  7, 6, 10, 3,  8, 9, 5, 2, 6,  4, 3, 2},
    {9, 7,  5, 10, 4, 7, 8, 2, 10, 4, 2, 4, 7, 3, 1, 11, 2,  1, 4, 11, 3, 1, 5, 11, 3, 4, 7, 8, 7, 4, 7, 8,
     4, 12, 2, 9,  8, 6, 1, 8, 7,  5, 1, 3, 1, 5, 6, 9,  10, 3, 5, 6,  7, 6, 3, 6,  8, 9, 5, 2, 6, 4, 3, 2},
    {2, 1,  5, 10, 4,  3, 8,  2, 10, 4, 2,  4,  7, 1,  5, 7, 2,  5, 7, 4,  3, 8,
     9, 11, 4, 8,  3,  2, 12, 6, 8,  4, 3,  12, 7, 9,  8, 6, 11, 8, 9, 12, 1, 7,
     6, 5,  6, 9,  10, 6, 5,  1, 7,  1, 10, 3,  6, 12, 5, 2, 11, 4, 3, 1},
};

// One stop that DreamWorld play changes: reel 1 to 5, stop 0 to 63, the RealWorld symbol and its own.
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};
// Every reel then holds four wilds.
constexpr StripChange DreamWorldChanges[] = {
    {1, 11, 3, 12}, {1, 34, 7, 12}, {1, 43, 7, 12}, {2, 38, 7, 12}, {2, 52, 7, 12},
    {3, 11, 3, 12}, {3, 38, 7, 12}, {4, 11, 4, 12}, {4, 28, 7, 12}, {4, 29, 4, 7},
    {4, 30, 7, 4},  {4, 40, 7, 12}, {5, 11, 4, 12}, {5, 41, 12, 7},
};

// The developer key's four stop sets; -1 keeps the reel's random stop.
constexpr int32_t ForcedStopSets[4][ReelCount] = {
    {3, 8, 3, -1, -1},
    {3, 8, 8, 3, 8},
    {-1, 3, 8, 3, 3},
    {8, 3, 3, 8, -1},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VazededovUridi\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VazededovUridi\\Symbols\\";
constexpr const char* LogoPattern = "..\\Gfx\\SlotGames\\VazededovUridi\\LogoAnim\\ChristmasMnuLogo.%02d.psd";
constexpr int LogoFrames = 21;
constexpr uint32_t LogoFrameMs = 83;
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VazededovUridi\\";

// The winning-symbol animations by symbol id - 1: frames numbered from 00 (frame 00 is also the still
// picture), the frame delay, and the frame order: the first `inOrder` frames in turn, then frame
// `heldFrame` `heldRepeats` times.
struct SymbolAnimation {
    const char* pattern;
    int frames;
    uint32_t delayMs;
    int inOrder;
    int heldFrame;
    int heldRepeats;
};
constexpr SymbolAnimation SymbolAnimations[SymbolCount] = {
    {"BulbsAnim\\Bulbs.%02d.psd", 6, 100, 5, 5, 6},
    {"EggNogAnim\\EggKnog.%02d.psd", 12, 67, 12, 11, 7},
    {"GiftAnim\\Gift.%02d.psd", 11, 100, 11, 0, 0},
    {"GoodListAnim\\GoodList.%02d.psd", 5, 100, 4, 4, 5},
    {"NutCrackersAnim\\NutCrackers.%02d.psd", 16, 100, 16, 0, 0},
    {"OrnamentAnim\\Ornament.%02d.psd", 15, 67, 15, 0, 0},
    {"SilverBellsAnim\\SilverBells.%02d.psd", 11, 100, 11, 0, 0},
    {"SnowmanAnim\\Snowman.%02d.psd", 11, 100, 11, 0, 0},
    {"WreathAnim\\Wreath.%02d.psd", 16, 100, 16, 0, 0},
    {"StockingBonusAnim\\StockingBonus.%02d.psd", 17, 100, 17, 16, 6},
    {"ScatterAnim\\CandleScatter.%02d.psd", 20, 100, 20, 0, 6},
    {"WildJingleBellsAnim\\WildJingleBells.%02d.psd", 22, 67, 22, 0, 5},
};

// Win sounds by symbol id; the bonus symbol has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGBulbs.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGEggNog.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGGift.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGGoodList.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGNutcrackers.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGOrnament.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGSilverBells.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGSnowman.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGWreath.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGScatter.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VazededovUridi\\CGLargejack.mp3",
};

constexpr const char* MarqueeTexts[2] = {"MERRY CHRISTMAS TO ALL!", "THE STOCKINGS ARE HUNG!"};

// The colour of each line's win text, line 1 first.
constexpr RgbColour LineColours[9] = {
    {255, 0, 0},   {255, 255, 0}, {255, 44, 255}, {38, 132, 26}, {100, 18, 252},
    {150, 0, 178}, {0, 255, 255}, {255, 174, 0},  {0, 255, 0},
};

// Light strings mark a shown win instead of pay boxes: the run's cells blink between the first two,
// the rest of the line shows the third; each sits this far up and left of its cell.
constexpr int LightStringCount = 3;
constexpr uint32_t LightStringBlinkMs = 400;
constexpr Point LightStringShift{18, 19};
constexpr Point ReelsOverlayPosition{83, 10};

// ----- The stocking and gift pick -----

constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VazededovUridi\\Bonus\\";
constexpr const char* BonusFontFile = "..\\Gfx\\SlotGames\\VazededovUridi\\MarkerFeltFont30x50.psd";
constexpr const char* ColorMapFile = "..\\Gfx\\SlotGames\\VazededovUridi\\Bonus\\ChristmasColorMap.bmp";
constexpr int32_t ColorMapWidth = 800;
constexpr int32_t ColorMapHeight = 600;
constexpr int32_t BonusFontWidths[10] = {22, 14, 24, 22, 29, 24, 23, 24, 27, 22};

// The pick's states.
constexpr int32_t StatePick = 10;
constexpr int32_t StateIntro = 11;
constexpr int32_t StateReveal = 12;
constexpr int32_t StateMultiplierFlight = 13;
constexpr int32_t StateAward = 14;

// Positions 0 to 4 are the stockings, 5 to 9 the gifts.
constexpr int32_t PositionCount = 10;
constexpr int32_t StockingCount = 5;
struct BoardPosition {
    Point hover;  // A: the mouse-over picture, and the grey stocking 4 pixels further in
    Point second; // B: the closed gifts 3 and 4 and the grey gifts
    Point reveal; // R: where the contents appear
};
constexpr BoardPosition BoardPositions[PositionCount] = {
    {{148, 128}, {148, 128}, {100, 90}},  {{211, 128}, {211, 128}, {170, 90}},
    {{281, 128}, {281, 128}, {242, 90}},  {{363, 128}, {363, 128}, {322, 90}},
    {{435, 128}, {435, 128}, {400, 90}},  {{13, 367}, {17, 371}, {6, 340}},
    {{88, 268}, {92, 272}, {66, 250}},    {{178, 340}, {181, 342}, {156, 320}},
    {{328, 342}, {332, 345}, {330, 300}}, {{371, 434}, {375, 438}, {344, 390}},
};

// The gift pictures in load order, and the prize sound (0 to 4) each plays.
constexpr int32_t GiftPictureCount = 14;
constexpr int32_t CindersPicture = 5;
constexpr const char* GiftPictureNames[GiftPictureCount] = {
    "ToyRobot", "Puppet",    "Skates", "ToyTrain", "Yoyo",    "Cinders", "FlyingDisc",
    "Kite",     "BoardGame", "Puzzle", "Marbles",  "Sweater", "Mittens", "Plushie",
};
constexpr int32_t GiftPrizeSounds[GiftPictureCount] = {4, 4, 2, 3, 3, 0, 2, 3, 3, 3, 2, 1, 1, 4};

// The board before it is shuffled: three cinders, then seven drawn gifts, of which the first three are
// the multipliers.
constexpr int32_t CindersPositions = 3;
constexpr int32_t MultiplierSteps[PositionCount] = {0, 0, 0, 1, 1, 2, 0, 0, 0, 0};
constexpr int32_t BoardSwaps = 100;

// Where a position answers the pointer when neither the colour map nor its mouse-over picture could
// be read: a box of this size at its hover point.
constexpr Point MissingStockingArea{60, 100};
constexpr Point MissingGiftArea{90, 80};

constexpr Point CandlePositions[6] = {{126, 17}, {151, -2}, {177, 17}, {449, 13}, {477, -6}, {502, 12}};
constexpr int CandleFrames = 16;
constexpr int FireFrames = 21;
constexpr int DustFrames = 42;
constexpr Point FirePosition{239, 262};
constexpr Point TreeLightsPosition{5, 170};
constexpr Point PanelPosition{206, 165};

// The reveal: steps of more than 67 ms; the contents show from step 38 and the pick ends after step 65.
constexpr uint32_t RevealStepMs = 67;
constexpr int32_t OpenedAtStep = 38;
constexpr int32_t LastRevealStep = 65;
constexpr int32_t LastDustStep = 41;
// The multiplier icon's flight to the multiplier meter.
constexpr Point MultiplierIconTarget{725, 488};
constexpr uint32_t IconFlightMs = 750;
constexpr uint32_t IconStayMs = 1251;
constexpr uint32_t FlameFrameMs = 67;
constexpr uint32_t BonusMusicFadeMs = 1000;

// Number boxes: left, top, right, bottom.
constexpr Rect PrizeTotalBox{28, 520, 168, 570};
constexpr Rect PicksLeftBox{245, 520, 323, 570};
constexpr Rect MultiplierBox{707, 480, 768, 549};
constexpr Rect AwardTotalBox{412, 249, 565, 299};
constexpr Rect AwardMultiplierBox{412, 299, 565, 349};
constexpr Rect AwardBox{412, 357, 565, 407};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace VazededovUridi
