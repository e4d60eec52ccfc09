#pragma once
// The constant data of "Razizodud": pay table, both strip sets, the symbols' pictures, animations and
// sounds, the bonus fonts and files, and the fixed layout of the four bonus screens.
#include <array>
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Chocolate {

inline constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet, anywhere. The same in both balance modes and in the bonus free spins.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 60, 250},      // 1 One chocolate
    {0, 0, 20, 75, 250},      // 2 Two chocolates
    {0, 0, 35, 100, 400},     // 3 Three chocolates
    {0, 0, 10, 50, 125},      // 4 Candy hearts
    {0, 5, 50, 200, 600},     // 5 Razizodud box
    {0, 0, 10, 50, 125},      // 6 Cupid
    {0, 0, 5, 25, 100},       // 7 Heart and arrow
    {0, 0, 5, 30, 100},       // 8 Strawberry
    {0, 2, 5, 25, 100},       // 9 Teddy
    {0, 0, 0, 0, 0},          // 10 Bonus
    {0, 0, 7, 25, 100},       // 11 Scatter (x total bet)
    {0, 10, 200, 1000, 4000}, // 12 Card (wild)
};

// Symbol ids by strip position, reels 1 to 5, RealWorld mode.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 7, 1, 10, 6, 9, 4,  2, 10, 7, 2, 4, 9, 7, 2, 7, 2,  6, 10, 6, 1, 9, 7,  11, 6, 1,  5, 3, 12, 8, 6, 7,
     4, 8, 9, 5,  3, 8, 11, 3, 9,  1, 6, 9, 4, 1, 8, 5, 10, 7, 1,  8, 4, 8, 10, 4,  3, 12, 1, 2, 11, 6, 4, 2},
    {5, 7, 1, 4, 8, 7, 3, 2, 6, 1, 9, 12, 9, 7, 4, 11, 2, 7, 9, 11, 4, 7, 2, 5, 6, 1,  9, 7, 12, 3, 6, 8,
     6, 8, 2, 5, 3, 8, 9, 3, 9, 1, 6, 4,  6, 1, 8, 5,  4, 7, 1, 4,  9, 8, 7, 4, 3, 12, 1, 2, 8,  6, 4, 2},
    {5, 7,  1, 10, 6,  4, 1,  2, 10, 6, 2,  4,  9, 7,  2, 11, 3,  1, 6, 11, 4,  1,
     2, 11, 6, 8,  9,  3, 12, 8, 6,  9, 6,  12, 7, 5,  3, 8,  10, 3, 9, 7,  10, 7,
     5, 1,  8, 5,  10, 1, 7,  4, 9,  8, 10, 4,  3, 12, 1, 2,  8,  6, 4, 2},
    {5, 9,  1, 8, 6, 9, 1, 2, 8, 6, 2, 6, 9, 4, 7, 11, 2, 7, 6, 11, 4, 7, 1, 7, 4, 6,  9, 3, 9,  6, 9, 3,
     6, 12, 2, 5, 3, 8, 7, 3, 9, 1, 7, 5, 7, 1, 8, 5,  7, 4, 1, 8,  9, 8, 4, 8, 3, 12, 1, 2, 12, 6, 4, 2},
    {2, 7,  1, 10, 6, 4, 1,  2, 10, 6, 2, 6, 9, 7, 1, 9, 2,  1, 10, 6, 4, 3, 5,  11, 6, 3, 4, 2, 12, 8, 3, 6,
     4, 12, 9, 5,  3, 8, 11, 3, 5,  2, 7, 9, 8, 1, 8, 5, 10, 8, 1,  7, 9, 7, 10, 8,  4, 8, 1, 2, 11, 6, 4, 7},
};

// The positions where the DreamWorld strips differ: reel (from 0), position, symbol.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t symbol;
};
inline constexpr StripChange DreamWorldChanges[] = {
    {0, 9, 12},  {0, 12, 12}, {0, 21, 12}, {0, 22, 5},  {0, 26, 4},  {0, 33, 12}, {0, 57, 5}, {0, 62, 8},
    {1, 10, 12}, {1, 13, 12}, {1, 18, 5},  {1, 21, 12}, {1, 23, 8},  {1, 57, 5},  {2, 26, 5}, {2, 31, 7},
    {2, 34, 9},  {2, 40, 12}, {2, 43, 9},  {2, 44, 4},  {2, 50, 9},  {2, 52, 12}, {2, 57, 5}, {2, 59, 12},
    {2, 60, 2},  {3, 3, 9},   {3, 12, 12}, {3, 28, 12}, {3, 40, 12}, {3, 42, 5},  {3, 43, 4}, {3, 48, 12},
    {3, 57, 5},  {3, 60, 8},  {4, 1, 12},  {4, 15, 12},
};

using StripSet = std::array<std::array<int32_t, StripLength>, ReelCount>;
inline constexpr StripSet DreamWorldStripSet = [] {
    StripSet strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        strips[change.reel][change.position] = change.symbol;
    return strips;
}();

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Razizodud\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Razizodud\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Razizodud\\Symbols\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Razizodud\\Logo.%d.psd";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Razizodud\\";
inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\Razizodud\\Bonus\\";

// Still symbol pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "1ChocStart.psd",  "2ChocStart.psd", "3ChocStart.psd",   "CanHrtStart.psd",
    "ChocBxStart.psd", "CupidStart.psd", "HrtArwoStart.psd", "StrwbryStart.psd",
    "TeddyStart.psd",  "Bonus.psd",      "ScatterStart.psd", "CardStart.psd",
};

// Step sequences of the animations that hold their last frame, or return to their first.
template <int Length> constexpr std::array<int, Length> HoldSequence(int lastFrame, int zerosAtEnd) {
    std::array<int, Length> steps{};
    for (int i = 0; i < Length; ++i)
        steps[i] = i <= lastFrame ? i : (i >= Length - zerosAtEnd ? 0 : lastFrame);
    return steps;
}
inline constexpr auto OneChocolateSequence = HoldSequence<51>(30, 9);
inline constexpr auto HoldThirtySequence = HoldSequence<42>(30, 0);
inline constexpr auto CardSequence = HoldSequence<32>(24, 0);

// The win animation of each symbol, by id - 1: pattern under the animation folder, frames, first file
// number, ms per step and step sequence (none: the frames in order).
inline constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "1Choc%02d.psd",
     .frames = 31,
     .alpha = true,
     .delayMs = 55,
     .sequence = OneChocolateSequence},
    {.pattern = "2Choc%02d.psd", .frames = 2, .firstNumber = 1, .alpha = true, .delayMs = 1000},
    {.pattern = "3Choc%02d.psd", .frames = 2, .firstNumber = 1, .alpha = true, .delayMs = 1000},
    {.pattern = "CanHrt%02d.psd", .frames = 30, .alpha = true, .delayMs = 42},
    {.pattern = "ChocBx%02d.psd", .frames = 31, .alpha = true, .delayMs = 55, .sequence = HoldThirtySequence},
    {.pattern = "Cupid%02d.psd", .frames = 30, .alpha = true, .delayMs = 42},
    {.pattern = "HrtArwo%02d.psd", .frames = 31, .alpha = true, .delayMs = 42},
    {.pattern = "Strwbry%02d.psd", .frames = 35, .alpha = true, .delayMs = 55},
    {.pattern = "Teddy%02d.psd", .frames = 31, .alpha = true, .delayMs = 55, .sequence = HoldThirtySequence},
    {.pattern = "Bonus.psd", .frames = 1, .alpha = true, .delayMs = 100},
    {.pattern = "Scatter%02d.psd",
     .frames = 31,
     .alpha = true,
     .delayMs = 50,
     .sequence = HoldThirtySequence},
    {.pattern = "Card%02d.psd", .frames = 25, .alpha = true, .delayMs = 100, .sequence = CardSequence},
};

// Where a winning symbol's animation is drawn, against its cell.
inline constexpr Point AnimationOffsets[SymbolCount] = {
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-3, -34}, {0, -8}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -34}, {0, 0},
};

// Win sounds by symbol id; the Bonus has none.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Razizodud\\CChoc1.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CChoc2.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CChoc3.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CCandyHearts.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CChocBox.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CCupid.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CHeartArrow.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CStrawberry.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CTeddy.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Razizodud\\CScatter.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins.
inline constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Razizodud\\CIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Razizodud\\CSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Razizodud\\CLargejack.mp3",
};

inline constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\Razizodud\\CReelStop%d.mp3";

// ----- The bonus's fonts, set from code -----

struct BonusFont {
    const char* sheet;
    int cellWidth;
    int cellHeight;
    int glyphsPerRow;
    int count;
    int firstChar;
    const int32_t* widths;
};
inline constexpr int32_t ChocolateFontWidths[14] = {8, 0, 0, 0, 22, 15, 22, 24, 22, 24, 21, 20, 22, 21};
inline constexpr int32_t GiantFontWidths[10] = {41, 25, 42, 44, 41, 45, 39, 37, 41, 39};
inline constexpr int32_t BlueFontWidths[14] = {16, 0, 0, 24, 25, 22, 25, 24, 25, 24, 25, 24, 25, 25};
enum BonusFontIndex : int { ChocolateFont = 0, GiantFont = 1, GiantGreyFont = 2, BlueFont = 3 };
inline constexpr BonusFont BonusFonts[4] = {
    {"..\\Gfx\\SlotGames\\Razizodud\\ChocoFont24x31.psd", 24, 31, 14, 14, ',', ChocolateFontWidths},
    {"..\\Gfx\\SlotGames\\Razizodud\\ChocoGiantFont45x59.psd", 45, 59, 10, 10, '0', GiantFontWidths},
    {"..\\Gfx\\SlotGames\\Razizodud\\ChocoGiantGreyFont45x59.psd", 45, 59, 10, 10, '0', GiantFontWidths},
    {"..\\Gfx\\SlotGames\\Razizodud\\BlueCenFont25x38.psd", 25, 38, 14, 14, ',', BlueFontWidths},
};

// ----- The bonus's pictures -----

inline constexpr const char* BoxColourMapFile = "..\\Gfx\\SlotGames\\Razizodud\\Bonus\\BoxColorMap.bmp";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Razizodud\\Bonus\\";
inline constexpr const char* FreeSpinFolder = "..\\gfx\\SlotGames\\Razizodud\\Bonus\\FreeSpin\\";
inline constexpr const char* SweetheartFolder = "..\\gfx\\SlotGames\\Razizodud\\Bonus\\SweetHeart\\";

// The bonus pictures, in loading order, with the step that loads them.
enum BonusPicture : int {
    BoxBackground,
    AwardPicture,
    AwardFreeSpinsPicture,
    BoxTallyPicture,
    FreeSpinsFoundPicture,
    WalnutIcon,
    SweetheartIcon,
    FreeSpinIcon,
    SweetheartFoundPicture,
    FreeSpinBackground,
    FreeSpinPickBackground,
    FreeSpinClickPicture,
    ChocolatePicture1,
    ChocolatePicture2,
    ChocolatePicture3,
    SweetheartBackground,
    HeartPicture0,
    SayByePicture = HeartPicture0 + 17,
    SayBeTruePicture,
    SayCallPicture,
    SayHugPicture,
    SayKissPicture,
    SayYesPicture,
    SayMinePicture,
    SayLovePicture,
    SweetheartWinPicture,
    BonusPictureCount,
};
struct BonusPictureFile {
    int progress; // the load step
    const char* folder;
    const char* name;
    bool alpha;
};
inline constexpr BonusPictureFile BonusPictureFiles[BonusPictureCount] = {
    {60, BonusFolder, "boxBG.psd", false},         {60, BonusFolder, "Award.psd", true},
    {65, BonusFolder, "AwardFreeSpins.psd", true}, {65, BonusFolder, "BxTally.psd", true},
    {65, BonusFolder, "FScong.psd", true},         {70, BonusFolder, "IconWalnut.psd", true},
    {70, BonusFolder, "IconSH.psd", true},         {70, BonusFolder, "IconFS.psd", true},
    {70, BonusFolder, "SHcong.psd", true},         {75, FreeSpinFolder, "FreeSpinBG.psd", false},
    {75, FreeSpinFolder, "fsBG.psd", false},       {75, FreeSpinFolder, "fsClick.psd", true},
    {80, FreeSpinFolder, "fsChoc1.psd", true},     {80, FreeSpinFolder, "fsChoc2.psd", true},
    {80, FreeSpinFolder, "fsChoc3.psd", true},     {90, SweetheartFolder, "shBG.psd", true},
    {90, SweetheartFolder, "Heart00.psd", true},   {90, SweetheartFolder, "Heart01.psd", true},
    {90, SweetheartFolder, "Heart02.psd", true},   {90, SweetheartFolder, "Heart03.psd", true},
    {90, SweetheartFolder, "Heart04.psd", true},   {90, SweetheartFolder, "Heart05.psd", true},
    {90, SweetheartFolder, "Heart06.psd", true},   {90, SweetheartFolder, "Heart07.psd", true},
    {90, SweetheartFolder, "Heart08.psd", true},   {90, SweetheartFolder, "Heart09.psd", true},
    {90, SweetheartFolder, "Heart10.psd", true},   {90, SweetheartFolder, "Heart11.psd", true},
    {90, SweetheartFolder, "Heart12.psd", true},   {90, SweetheartFolder, "Heart13.psd", true},
    {90, SweetheartFolder, "Heart14.psd", true},   {90, SweetheartFolder, "Heart15.psd", true},
    {90, SweetheartFolder, "Heart16.psd", true},   {95, SweetheartFolder, "Saybye.psd", true},
    {95, SweetheartFolder, "Saybetru.psd", true},  {95, SweetheartFolder, "Saycall.psd", true},
    {95, SweetheartFolder, "Sayhug.psd", true},    {95, SweetheartFolder, "Saykiss.psd", true},
    {95, SweetheartFolder, "SayYes.psd", true},    {95, SweetheartFolder, "Saymine.psd", true},
    {95, SweetheartFolder, "Saylove.psd", true},   {95, SweetheartFolder, "shWin.psd", true},
};

// ----- Layout of the bonus screens -----

inline constexpr int BoxCount = 40;
inline constexpr int BoxTextWidth = 72;
inline constexpr int BoxTextHeight = 31;
// Left and top of each box's text rectangle, box 0 to 39.
inline constexpr Point BoxTextCorners[BoxCount] = {
    {112, 97},  {195, 101}, {275, 54},  {377, 36},  {449, 77},  {31, 144},  {89, 165},  {167, 136},
    {231, 129}, {316, 92},  {386, 94},  {406, 134}, {469, 132}, {21, 223},  {95, 227},  {166, 200},
    {261, 180}, {321, 139}, {364, 188}, {456, 191}, {64, 303},  {144, 288}, {221, 281}, {230, 223},
    {293, 239}, {384, 250}, {449, 272}, {112, 358}, {203, 343}, {285, 320}, {360, 312}, {179, 405},
    {263, 380}, {337, 369}, {434, 350}, {257, 456}, {323, 422}, {390, 430}, {315, 490}, {368, 520},
};

inline constexpr int HeartCount = 8;
inline constexpr Point HeartPositions[HeartCount] = {
    {113, 254}, {256, 224}, {381, 192}, {381, 343}, {506, 224}, {506, 375}, {631, 264}, {631, 415},
};
inline constexpr HitRect HeartHitRects[HeartCount] = {
    {109, 317, 119, 78}, {252, 287, 119, 78}, {378, 255, 119, 78}, {378, 406, 119, 78},
    {503, 287, 119, 78}, {503, 437, 119, 78}, {628, 327, 119, 78}, {628, 478, 119, 78},
};
inline constexpr Rect HeartTextRects[HeartCount] = {
    {117, 325, 217, 363}, {262, 295, 362, 333}, {386, 265, 486, 303}, {386, 416, 486, 454},
    {510, 297, 610, 335}, {510, 448, 610, 486}, {636, 336, 736, 374}, {636, 488, 736, 526},
};

inline constexpr int ChocolateCount = 3;
inline constexpr HitRect ChocolateHitRects[ChocolateCount] = {
    {148, 95, 148, 159}, {310, 90, 126, 170}, {164, 269, 226, 129}};
inline constexpr Rect ChocolateTextRects[ChocolateCount] = {
    {181, 121, 271, 181}, {331, 141, 421, 201}, {233, 281, 323, 341}};

// The bonus free spins' line-bet boxes (25 x 25 from the point), left and right, lines 1 to 9, and
// the colour of each line's win box.
inline constexpr Point FreeSpinLineBetLeft[9] = {{59, 160}, {59, 56},  {59, 264}, {59, 7},  {59, 314},
                                                 {59, 31},  {59, 288}, {59, 132}, {59, 188}};
inline constexpr Point FreeSpinLineBetRight[9] = {{726, 160}, {726, 56}, {726, 264}, {726, 7},  {726, 314},
                                                  {726, 288}, {726, 31}, {726, 132}, {726, 188}};
inline constexpr RgbColour FreeSpinLineColours[9] = {
    {255, 0, 0},   {255, 255, 0}, {255, 44, 255}, {38, 132, 26}, {100, 18, 252},
    {150, 0, 178}, {0, 255, 255}, {255, 174, 0},  {0, 255, 0},
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
};

} // namespace Chocolate
