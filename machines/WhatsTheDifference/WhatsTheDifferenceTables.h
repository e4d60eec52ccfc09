#pragma once
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

// The constant data of "Davu'r Uze Zeruvidozu": pay table, reel strips, file names, the bonus screen's
// layout, its round multipliers and the differences of its photographs.
namespace WhatsTheDifference {

constexpr int32_t SymbolCount = 12;
constexpr int32_t Scatter = 9;
constexpr int32_t BonusSymbol = 10;
constexpr int32_t DoublingWild = 11;
constexpr int32_t Wild = 12;

// Credits per credit bet on a line for one to five (row 9, the scatter, times the total bet).
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 50, 100, 1000},    // 1 3-D glasses
    {0, 0, 20, 50, 150},      // 2 ace
    {0, 0, 5, 10, 50},        // 3 jack
    {0, 0, 10, 40, 100},      // 4 king
    {0, 0, 20, 70, 400},      // 5 mascot
    {0, 0, 30, 100, 750},     // 6 mask
    {0, 0, 5, 15, 75},        // 7 queen
    {0, 0, 75, 250, 1500},    // 8 camera
    {0, 1, 3, 20, 100},       // 9 scatter
    {0, 0, 0, 0, 0},          // 10 bonus
    {0, 0, 0, 0, 0},          // 11 doubling wild
    {0, 25, 100, 1000, 5000}, // 12 wild
};

// Both wilds stand in for every symbol but the scatter and the bonus symbol, which end a run of wilds;
// a run led by the scatter pays nothing. A run of wilds alone pays only through the wild's own row.
// The machine counts the doubling wild into the leading wilds of a 12 and doubles a run it took part
// in (EvaluatePayline).
constexpr PaylineRule LineRule = [] {
    PaylineRule rule;
    rule.wilds = SymbolsOf({DoublingWild, Wild});
    rule.runEnders = SymbolsOf({Scatter, BonusSymbol});
    rule.unpaidRuns = SymbolsOf({Scatter});
    return rule;
}();
constexpr int32_t DoublingFactor = 2;

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 2, 8, 10, 2, 6, 7, 7, 10, 1, 3, 3,  4, 9, 5, 7, 9, 8, 5, 12, 3, 9, 6,  5, 7, 4, 7, 6, 3,  5, 2, 3,
     5, 6, 2, 4,  3, 7, 2, 3, 7,  5, 4, 10, 3, 4, 7, 8, 3, 4, 1, 6,  2, 7, 10, 4, 1, 3, 8, 1, 10, 2, 4, 6},
    {5, 6, 5, 3, 2, 5, 7, 4, 3, 2,  7, 6, 4, 9, 3, 7, 2, 8, 5, 3, 5, 9, 1, 5, 7, 4, 1, 3, 4, 1, 2, 7,
     3, 6, 2, 4, 3, 7, 9, 4, 7, 12, 8, 3, 2, 4, 7, 8, 3, 4, 1, 6, 2, 7, 3, 3, 1, 4, 8, 1, 3, 2, 7, 6},
    {5, 6, 5, 10, 2, 5, 7, 3, 2, 2, 7, 3, 4, 9, 5, 7, 2,  11, 5, 2, 5, 9, 1,  5, 3, 4, 8, 6, 4,  10, 2, 3,
     3, 6, 2, 4,  6, 3, 9, 4, 7, 3, 8, 7, 3, 4, 7, 8, 10, 4,  1, 6, 3, 7, 10, 4, 1, 3, 8, 1, 10, 2,  7, 3},
    {5, 6, 5, 3, 2, 5, 7, 4, 3, 2,  7, 6, 4, 9, 3, 7, 2, 8, 5, 3, 5, 9, 1, 5, 7, 4, 1, 3, 4, 6, 2, 7,
     3, 6, 2, 5, 3, 7, 2, 4, 7, 12, 8, 3, 2, 4, 7, 8, 3, 4, 1, 6, 2, 7, 3, 3, 6, 4, 8, 1, 3, 2, 7, 6},
    {3, 2, 8, 10, 2, 6, 7, 7,  10, 1, 3, 3, 4, 9, 5, 7, 9, 8, 5, 12, 3, 10, 6,  5, 7, 4, 7, 6, 3,  5, 2, 3,
     5, 6, 2, 4,  3, 7, 2, 10, 7,  5, 4, 2, 3, 4, 7, 8, 5, 4, 1, 6,  2, 7,  10, 4, 1, 3, 8, 1, 10, 2, 4, 6},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 2, 8, 10, 2, 6, 7, 7, 10, 1, 3, 3,  4, 9, 5, 7, 9, 8, 5, 12, 3, 9, 6,  5, 7, 4, 7, 6, 3,  5, 2, 12,
     5, 6, 2, 4,  3, 7, 2, 3, 7,  5, 4, 10, 3, 4, 7, 8, 3, 4, 1, 6,  2, 7, 10, 4, 1, 3, 8, 1, 10, 2, 4, 6},
    {5, 6, 5, 3, 2, 5, 7, 4, 3, 2,  7, 6, 4, 9, 3, 7, 2, 8, 5, 3, 5, 9, 1, 5, 7, 4, 1, 12, 4, 1, 2, 7,
     8, 6, 2, 4, 3, 7, 9, 4, 7, 12, 8, 3, 2, 4, 7, 8, 3, 4, 1, 6, 2, 7, 3, 3, 1, 4, 8, 1,  3, 2, 7, 6},
    {5,  6, 5, 10, 2, 5,  7, 3, 2, 2, 7, 3, 4, 9, 5, 7, 2,  11, 5, 2, 5, 9, 1,  5, 3, 4, 8, 6, 4,  10, 2, 3,
     11, 6, 2, 4,  6, 11, 9, 4, 7, 3, 8, 7, 3, 4, 7, 8, 10, 4,  1, 6, 3, 7, 10, 4, 1, 3, 8, 1, 10, 2,  7, 3},
    {5, 6, 5, 3, 2, 5, 7, 4, 3, 2,  7, 6, 4, 9, 3, 7, 2, 8, 5, 3, 5, 9, 1, 5, 7, 4, 1, 12, 4, 6, 2, 7,
     1, 6, 2, 5, 3, 7, 2, 4, 7, 12, 8, 3, 2, 4, 7, 8, 3, 4, 1, 6, 2, 7, 3, 3, 6, 4, 8, 1,  3, 2, 7, 6},
    {3, 2, 8, 10, 2, 6, 7, 7,  10, 1, 3, 3, 4, 9, 5, 7, 9, 8, 5, 12, 3, 10, 6,  5, 7, 4, 7, 6, 3,  5, 12, 3,
     5, 6, 2, 4,  3, 7, 2, 10, 7,  5, 4, 2, 3, 4, 7, 8, 5, 4, 1, 6,  2, 7,  10, 4, 1, 3, 8, 1, 10, 2, 4,  6},
};

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\WhatsTheDifference\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\WhatsTheDifference\\SymbolsMovies\\";
constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\WhatsTheDifference\\SymbolsMovies\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\WhatsTheDifference\\";
constexpr const char* ReelPlateFile = "Diff800ReelPlate.psd";
constexpr const char* PayglassPattern = "Payglass\\Payglass%d.psd";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\WhatsTheDifference\\Logo%d.psd";
constexpr uint32_t LogoFrameMs = 12000;

// Pictures and win movies by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "3DGlasses.psd", "Ace.psd",    "Jack.psd",    "King.psd",         "Mascot.psd", "Mask.psd",
    "Queen.psd",     "Camera.psd", "Scatter.psd", "BonusTrigger.psd", "Wild2X.psd", "Wild.psd",
};
constexpr const char* MovieFiles[SymbolCount] = {
    "3DGlasses.bik", "Ace.bik",    "Jack.bik",    "King.bik",         "Mascot.bik", "Mask.bik",
    "Queen.bik",     "Camera.bik", "Scatter.bik", "BonusTrigger.bik", "Wild2X.bik", "Wild.bik",
};

// Win sounds by symbol id; the scatter has none of its own.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDGlasses.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDAce.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDJack.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDKing.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDMascot.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDMask.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDQueen.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDCamera.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDSmallJack.mp3",
    "..\\Sounds\\SlotGames\\WhatsTheDifference\\WTDLargeJack.mp3",
};

constexpr const char* MarqueeTexts[2] = {"WHAT'S THE DIFF!", "FIND THE DIFFERENCE!"};

constexpr double CountUpLoopPeriod = 500.0;
constexpr double CountUpLoopFade = 100.0;

// ----- The bonus game -----
constexpr int32_t PhotographCount = 15;
constexpr int32_t DifferencesPerPhotograph = 10;
constexpr int32_t ShownDifferences = 5;
constexpr int32_t RoundCount = 10;
constexpr int32_t PickCount = 10;
constexpr int32_t FloaterCount = 10;

// The award of a find: total bet x the round's multiplier; the round-10 special pays the jackpot.
constexpr int32_t RoundMultipliers[RoundCount] = {1, 2, 3, 5, 7, 10, 20, 40, 100, 250};
constexpr int32_t JackpotMultiplier = 1000;

// Screen layout.
constexpr Point LeftPictureOrigin{29, 99};
constexpr Point RightPictureOrigin{418, 99};
constexpr HitRect LeftClickArea{27, 97, 355, 410};
constexpr HitRect RightClickArea{415, 97, 355, 410};
constexpr Point PickIconPoints[PickCount] = {{-4, -9}, {49, -9}, {103, -9}, {157, -9}, {211, -9},
                                             {-4, 25}, {49, 25}, {103, 25}, {157, 25}, {211, 25}};
constexpr int32_t PickLostMovieSize = 100;
constexpr int32_t TimerTrackLeft = 15;
constexpr int32_t TimerTrackRight = 757;
constexpr int32_t TimerTrackY = 563;
constexpr Point RoundTitleAt{331, 0};
constexpr Point BonusWinCounterAt{662, 56};
constexpr Point InstructionsAt{17, 205};
constexpr Point BonusCompleteAt{92, 189};
constexpr Point RoundCompleteAt{128, 248};

// Timing.
constexpr int PickSeconds = 10;
constexpr uint32_t BeepFromSeconds = 5;
constexpr uint32_t FloaterFadeMs = 350;
constexpr float FloaterSpeed = 300.0f;
constexpr uint32_t MissFadeMs = 250;
constexpr uint32_t MissHoldMs = 450;
constexpr uint32_t CompleteFadeMs = 500;
constexpr uint32_t NextRoundWaitMs = 750;
constexpr uint32_t BonusMusicFadeInMs = 500;

// The bonus font: digits and ':'.
constexpr int32_t BonusFontWidths[11] = {22, 21, 22, 22, 23, 22, 23, 21, 23, 22, 11};
constexpr const char* BonusFontSheet = "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\BonusFont25x28.psd";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\";
constexpr const char* WipeMovieFile = "..\\Gfx\\SlotGames\\WhatsTheDifference\\QuestionMarkWipe800.bik";
constexpr const char* PickLostMovieFile = "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\WrongPick.bik";
constexpr const char* PhotographPattern =
    "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\DiffPics\\Pic%d.jpg";
constexpr const char* PatchPattern =
    "..\\Gfx\\SlotGames\\WhatsTheDifference\\Bonus\\DiffPics\\Pic%dDiff%d.jpg";

// One difference of a photograph, in picture pixels: where its patch goes on the right picture and its
// size, which is also the area a click must hit.
struct Difference {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// The differences of the fifteen photographs, ten each. Photograph 1 and the first three records of
// photograph 2 are measured on the pictures. PLACEHOLDER: the rest are not yet measured; they are
// made-up rectangles within the table's bounds (x 0-325, y 0-366, w 19-156, h 19-134, inside 350 x 405,
// none touching another of its photograph) and must be replaced once the pictures have been measured.
constexpr Difference DifferenceTable[PhotographCount][DifferencesPerPhotograph] = {
    // Photograph 1
    {{5, 6, 81, 78},
     {270, 0, 77, 59},
     {93, 116, 77, 76},
     {288, 133, 61, 74},
     {90, 8, 74, 74},
     {191, 174, 75, 72},
     {22, 205, 79, 78},
     {0, 323, 79, 79},
     {132, 263, 77, 75},
     {250, 313, 77, 73}},
    // Photograph 2
    {{18, 165, 96, 37},
     {17, 310, 110, 37},
     {230, 241, 107, 32},
     {10, 10, 80, 60},
     {120, 12, 90, 70},
     {240, 20, 80, 90},
     {130, 100, 80, 50},
     {150, 215, 60, 60},
     {250, 300, 70, 60},
     {150, 330, 60, 50}},
    // Photograph 3
    {{20, 4, 66, 46},
     {199, 5, 83, 53},
     {8, 86, 100, 60},
     {187, 87, 117, 67},
     {14, 168, 134, 26},
     {193, 169, 51, 33},
     {20, 250, 68, 40},
     {199, 251, 85, 47},
     {8, 332, 102, 54},
     {187, 333, 119, 61}},
    // Photograph 4
    {{9, 9, 79, 57},
     {188, 10, 96, 64},
     {15, 91, 113, 71},
     {194, 92, 130, 30},
     {21, 173, 47, 37},
     {182, 164, 64, 44},
     {9, 245, 81, 51},
     {188, 246, 98, 58},
     {15, 327, 115, 65},
     {194, 328, 132, 24}},
    // Photograph 5
    {{16, 4, 92, 68},
     {195, 5, 109, 27},
     {22, 86, 126, 34},
     {183, 87, 43, 41},
     {10, 168, 60, 48},
     {189, 169, 77, 55},
     {16, 250, 94, 62},
     {195, 251, 111, 69},
     {22, 332, 128, 28},
     {183, 333, 45, 35}},
    // Photograph 6
    {{23, 9, 105, 31},
     {184, 10, 122, 38},
     {11, 91, 139, 45},
     {190, 92, 56, 52},
     {17, 173, 73, 59},
     {196, 164, 90, 66},
     {23, 245, 107, 25},
     {184, 246, 124, 32},
     {11, 327, 41, 39},
     {190, 328, 58, 46}},
    // Photograph 7
    {{12, 4, 118, 42},
     {191, 5, 135, 49},
     {18, 86, 52, 56},
     {197, 87, 69, 63},
     {6, 168, 86, 70},
     {185, 169, 103, 29},
     {12, 250, 120, 36},
     {191, 251, 137, 43},
     {18, 332, 54, 50},
     {197, 333, 71, 57}},
    // Photograph 8
    {{19, 9, 131, 53},
     {198, 10, 48, 60},
     {7, 91, 65, 67},
     {186, 92, 82, 26},
     {13, 173, 99, 33},
     {192, 164, 116, 40},
     {19, 245, 133, 47},
     {198, 246, 50, 54},
     {7, 327, 67, 61},
     {186, 328, 84, 68}},
    // Photograph 9
    {{8, 4, 44, 64},
     {187, 5, 61, 71},
     {14, 86, 78, 30},
     {193, 87, 95, 37},
     {20, 168, 112, 44},
     {199, 169, 129, 51},
     {8, 250, 46, 58},
     {187, 251, 63, 65},
     {14, 332, 80, 24},
     {193, 333, 97, 31}},
    // Photograph 10
    {{15, 9, 57, 27},
     {194, 10, 74, 34},
     {21, 91, 91, 41},
     {182, 92, 108, 48},
     {9, 173, 125, 55},
     {188, 164, 42, 62},
     {15, 245, 59, 69},
     {194, 246, 76, 28},
     {21, 327, 93, 35},
     {182, 328, 110, 42}},
    // Photograph 11
    {{22, 4, 70, 38},
     {183, 5, 87, 45},
     {10, 86, 104, 52},
     {189, 87, 121, 59},
     {16, 168, 138, 66},
     {195, 169, 55, 25},
     {22, 250, 72, 32},
     {183, 251, 89, 39},
     {10, 332, 106, 46},
     {189, 333, 123, 53}},
    // Photograph 12
    {{11, 9, 83, 49},
     {190, 10, 100, 56},
     {17, 91, 117, 63},
     {196, 92, 134, 70},
     {23, 173, 51, 29},
     {184, 164, 68, 36},
     {11, 245, 85, 43},
     {190, 246, 102, 50},
     {17, 327, 119, 57},
     {196, 328, 136, 64}},
    // Photograph 13
    {{18, 4, 96, 60},
     {197, 5, 113, 67},
     {6, 86, 130, 26},
     {185, 87, 47, 33},
     {12, 168, 64, 40},
     {191, 169, 81, 47},
     {18, 250, 98, 54},
     {197, 251, 115, 61},
     {6, 332, 132, 68},
     {185, 333, 49, 27}},
    // Photograph 14
    {{7, 9, 109, 71},
     {186, 10, 126, 30},
     {13, 91, 43, 37},
     {192, 92, 60, 44},
     {19, 173, 77, 51},
     {198, 164, 94, 58},
     {7, 245, 111, 65},
     {186, 246, 128, 24},
     {13, 327, 45, 31},
     {192, 328, 62, 38}},
    // Photograph 15
    {{14, 4, 122, 34},
     {193, 5, 139, 41},
     {20, 86, 56, 48},
     {199, 87, 73, 55},
     {8, 168, 90, 62},
     {187, 169, 107, 69},
     {14, 250, 124, 28},
     {193, 251, 41, 35},
     {20, 332, 58, 42},
     {199, 333, 75, 49}},
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace WhatsTheDifference
