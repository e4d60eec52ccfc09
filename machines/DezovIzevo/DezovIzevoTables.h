#pragma once
// The constant data of "Dezov Izevo": pay table, the three strip sets and the picture, animation and
// sound names.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace DezovIzevo {

constexpr int32_t SymbolCount = 14;
constexpr int32_t ScatterSymbol = 10;
constexpr int32_t BonusSymbol = 11;
constexpr int32_t SpecialWild = 12;
constexpr int32_t WildSymbol = 14;
// Only ever handed to the line reading, for a cell a double-wild gem hit.
constexpr int32_t DoubleWild = 15;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DezovIzevo\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DezovIzevo\\BaseGame\\Symbols\\";
constexpr const char* FullWildFolder = "..\\Gfx\\SlotGames\\DezovIzevo\\BaseGame\\FullReelWildAnims\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DezovIzevo\\Bonus\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DezovIzevo\\BaseGame\\Logo%d.psd";
constexpr const char* LogoBoxPattern =
    "..\\gfx\\SlotGames\\DezovIzevo\\BaseGame\\LogoBoxAnim\\LogoBox.%02d.psd";
constexpr const char* BannerFolder = "..\\gfx\\SlotGames\\DezovIzevo\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DezovIzevo\\";
constexpr uint32_t FreeSpinMusicRelayMs = 59000;

// Credits per credit bet per line for one to five of each symbol; the scatter's row is x total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 60, 300},      // 1 blue gems
    {0, 0, 30, 75, 400},      // 2 green gems
    {0, 2, 8, 20, 75},        // 3 orange gems
    {0, 0, 10, 30, 100},      // 4 purple gems
    {0, 0, 40, 100, 500},     // 5 red gem
    {0, 2, 6, 15, 50},        // 6 teal gems
    {0, 0, 12, 40, 150},      // 7 turquoise gem
    {0, 0, 50, 200, 2500},    // 8 white gem
    {0, 0, 15, 50, 200},      // 9 yellow gems
    {0, 0, 2, 20, 100},       // 10 scatter
    {0, 0, 0, 0, 0},          // 11 bonus
    {0, 0, 0, 0, 0},          // 12 special wild
    {0, 0, 0, 0, 0},          // 13 logo
    {0, 10, 200, 1000, 2500}, // 14 wild
};

constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8, 3, 1, 12, 9, 3, 5,  2, 10, 4, 9, 7, 12, 7, 2, 3, 2, 9, 6, 9, 6, 7, 2, 10, 9, 8, 4, 6, 8,  4, 12, 3,
     3, 4, 6, 12, 5, 4, 10, 5, 9,  1, 6, 3, 3,  1, 7, 6, 6, 3, 1, 4, 7, 4, 6, 7,  5, 8, 1, 2, 10, 9, 7,  2},
    {8, 3, 1, 11, 6, 7, 5,  2, 10, 3, 9,  6, 11, 3, 2, 3, 2, 9, 4, 9, 4, 7, 5,  10, 9, 7, 7, 8, 8,  6, 1, 14,
     3, 4, 3, 9,  5, 6, 11, 1, 9,  1, 11, 3, 4,  1, 6, 4, 6, 6, 1, 4, 7, 6, 11, 4,  5, 8, 1, 2, 10, 9, 7, 2},
    {8, 3,  1, 11, 9, 7, 5, 1, 10, 8, 9, 7, 11, 3, 1, 6, 2, 4, 4, 9, 6, 7, 3,  11, 9, 14, 6, 8, 8,  10, 9, 3,
     6, 11, 3, 2,  5, 4, 2, 5, 9,  1, 6, 3, 7,  1, 4, 4, 6, 3, 1, 4, 7, 4, 11, 7,  5, 6,  1, 2, 10, 9,  7, 2},
    {8, 3,  1, 11, 9, 7,  5, 1, 10, 8, 9, 7, 11, 3, 1, 6, 2, 4, 4, 9, 6, 7, 3,  6, 9, 14, 6, 8, 8,  4, 9, 3,
     6, 11, 3, 2,  5, 10, 2, 5, 9,  1, 6, 3, 7,  5, 4, 4, 6, 3, 3, 4, 7, 4, 11, 7, 5, 6,  1, 2, 10, 9, 7, 2},
    {8, 3,  1, 12, 9, 7, 5,  2, 10, 6, 1, 7, 6, 3, 2, 3, 2, 8, 4, 9, 12, 7, 6, 9, 12, 7, 4, 3, 8, 4, 9, 3,
     7, 12, 3, 1,  5, 4, 10, 5, 9,  1, 6, 3, 9, 1, 4, 6, 6, 3, 1, 4, 6,  4, 7, 7, 5,  8, 1, 2, 4, 9, 7, 2},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {8, 3, 1, 12, 9, 3, 5, 2, 10, 4, 9, 7, 12, 7, 2, 3, 2, 9, 6, 9, 6, 7, 5, 4, 9, 8, 4, 6, 8,  4, 12, 3,
     3, 4, 6, 12, 5, 4, 1, 5, 9,  1, 6, 3, 3,  1, 7, 6, 6, 3, 1, 4, 7, 4, 6, 7, 5, 8, 1, 2, 10, 9, 7,  2},
    {8, 3, 1, 11, 6, 7, 5,  2, 10, 3, 9,  6, 11, 3, 2, 3, 2, 9, 4, 9, 4, 7, 5,  10, 9, 7, 7, 8, 8,  6, 14, 14,
     3, 4, 3, 9,  5, 6, 11, 1, 9,  7, 11, 3, 4,  1, 6, 4, 6, 6, 1, 4, 7, 6, 11, 4,  5, 8, 1, 2, 10, 9, 7,  2},
    {8, 3,  1, 11, 9, 7, 5, 1,  10, 8, 9,  7,  11, 3, 1, 14, 2,  4, 4, 9, 6, 7,
     3, 11, 9, 14, 6, 8, 8, 10, 14, 3, 6,  11, 3,  2, 5, 4,  2,  5, 9, 1, 6, 3,
     7, 1,  4, 4,  6, 3, 1, 4,  7,  4, 11, 7,  5,  6, 1, 2,  10, 9, 7, 2},
    {8, 3, 1, 11, 9, 7, 5, 1, 10, 8, 9,  7,  11, 3, 1, 14, 2,  4,  4, 9, 6, 7,
     3, 6, 9, 14, 6, 8, 8, 4, 9,  3, 6,  11, 3,  2, 5, 10, 2,  14, 9, 1, 6, 3,
     7, 5, 4, 4,  6, 3, 3, 4, 7,  4, 11, 7,  5,  6, 1, 2,  10, 9,  7, 2},
    {8, 3,  1, 12, 9, 7, 5,  2, 10, 6, 1,  7, 6, 3, 2, 3, 2, 8, 4, 9, 12, 7, 6, 9, 12, 7, 4, 3, 8, 10, 9, 6,
     7, 12, 3, 1,  5, 4, 10, 5, 9,  1, 10, 3, 9, 1, 4, 6, 6, 3, 1, 4, 6,  4, 7, 7, 5,  8, 1, 2, 4, 9,  7, 2},
};

constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {8, 3, 1, 1, 9, 3, 5,  2, 10, 4, 9, 7, 8, 7, 2, 3, 2, 9, 6, 9, 6, 7, 4, 10, 9, 7, 4, 6, 8,  4, 6, 3,
     3, 4, 6, 9, 5, 4, 10, 5, 9,  1, 6, 3, 3, 1, 7, 6, 6, 3, 1, 4, 7, 4, 6, 7,  5, 8, 1, 2, 10, 9, 7, 2},
    {8, 3, 1, 5, 6, 7, 5, 2, 10, 3, 9, 6, 5, 3, 2, 3, 2, 9, 4, 9, 4, 7, 3, 10, 9, 7, 7, 8, 8,  6, 1, 2,
     3, 4, 3, 9, 5, 6, 7, 1, 9,  1, 4, 3, 4, 1, 6, 4, 6, 6, 1, 4, 7, 6, 7, 4,  5, 8, 1, 2, 10, 9, 7, 2},
    {8, 3, 1, 9, 9, 7, 5, 1, 10, 8, 9, 7, 4, 3, 1, 6, 2, 4, 4, 9, 6, 7, 3, 7, 9, 5, 6, 8, 8,  4, 9, 3,
     6, 6, 3, 2, 5, 4, 2, 5, 9,  1, 6, 3, 7, 1, 4, 4, 6, 3, 1, 4, 7, 4, 3, 7, 5, 6, 1, 2, 10, 9, 7, 2},
    {8, 3, 1, 7, 9, 7, 5, 1, 10, 8, 9, 7, 3, 3, 1, 6, 2, 4, 4, 9, 6, 7, 3, 6, 9, 2, 6, 8, 8,  4, 9, 3,
     6, 4, 3, 2, 5, 4, 2, 5, 9,  1, 6, 3, 7, 5, 4, 4, 6, 3, 3, 4, 7, 4, 6, 7, 5, 6, 1, 2, 10, 9, 7, 2},
    {8, 3, 1, 5, 9, 7, 5,  2, 10, 6, 1, 7, 6, 3, 2, 3, 2, 8, 4, 9, 7, 7, 6, 9, 9, 7, 4, 3, 8, 4, 9, 3,
     7, 1, 3, 1, 5, 4, 10, 5, 9,  1, 6, 3, 9, 1, 4, 6, 6, 3, 2, 4, 6, 4, 7, 7, 5, 8, 1, 2, 4, 9, 7, 2},
};

constexpr const char* SymbolFiles[SymbolCount] = {
    "BlueGems.psd", "GreenGems.psd",   "OrangeGems.psd", "PurpleGems.psd", "RedGem.psd",
    "TealGems.psd", "TurqGem.psd",     "WhiteGem.psd",   "YellowGems.psd", "Scatter.psd",
    "Bonus.psd",    "SpecialWild.psd", "DezovIzevo.psd", "Wild.psd",
};

// Win animations by symbol id (1 first): the sub-folder and stem of the frames, their count and the
// load step that reads them; symbols 12 and 13 have none.
struct AnimationFile {
    const char* folder;
    const char* stem;
    int32_t frames;
    int32_t step;
};
constexpr int32_t AnimationFrameMs = 67;
constexpr AnimationFile AnimationFiles[SymbolCount] = {
    {"BlueGemsAnim", "BlueGems", 20, 30},
    {"GreenGemsAnim", "GreenGems", 20, 30},
    {"OrangeGemsAnim", "OrangeGems", 20, 30},
    {"PurpleGemsAnim", "PurpleGems", 20, 30},
    {"RedGemAnim", "RedGem", 20, 35},
    {"TealGemsAnim", "TealGems", 20, 35},
    {"TurqGemAnim", "TurqGem", 20, 35},
    {"WhiteGemAnim", "WhiteGem", 20, 35},
    {"YellowGemsAnim", "YellowGems", 20, 40},
    {"ScatterAnim", "Scatter", 40, 40},
    {"BonusAnim", "Bonus", 20, 40},
    {nullptr, nullptr, 0, 0},
    {nullptr, nullptr, 0, 0},
    {"WildAnim", "Wild", 20, 40},
};

// The full-reel wild frames by the row of the special wild, from the top.
constexpr int32_t FullWildFrameCount = 40;
constexpr const char* FullWildPatterns[RowCount] = {
    "TopPostionAnim\\FullWildTop.%02d.psd",
    "MiddlePositionAnim\\FullWildMiddle.%02d.psd",
    "BottomPostionAnim\\FullWildBottom.%02d.psd",
};

// Gem pictures: pattern, first number, count.
struct GemFrames {
    const char* pattern;
    int32_t first;
    int32_t count;
};
constexpr int32_t GemKindCount = 3;
constexpr GemFrames SparkleFrames{"DezovIzevoAnim\\DezovIzevo.%02d.psd", 0, 12};
constexpr GemFrames ShatterFrames{"DezovIzevoShatterAnim\\DezovIzevoShatter.%02d.psd", 11, 34};
constexpr GemFrames ThrownGemFrames{"ThrownGemAnim\\ThrownGem.%02d.psd", 0, 12};
// By gem kind: double wild, extra free spin, multiplier up.
constexpr GemFrames EffectFrames[GemKindCount] = {
    {"2XWildAnim\\2XWild.%02d.psd", 11, 15},
    {"Plus1FreeSpinAnim\\Plus1FreeSpin.%02d.psd", 11, 15},
    {"Plus1MultiplierAnim\\Plus1Multi.%02d.psd", 11, 15},
};
// The multiplier digits: '0' to ':' in one row of 32 x 70 cells.
constexpr int32_t MultiplierFontWidths[11] = {32, 23, 31, 31, 31, 31, 31, 31, 31, 31, 31};

// Win sounds by symbol id; ids without a file never choose one.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBBlueGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBGreenGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBOrangeGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBPurpleGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBRedGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBTealGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBTurqGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBWhiteGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBYellowGems.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBScatter.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBWild.mp3",
};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBSmallJack.mp3",
    "..\\Sounds\\SlotGames\\DezovIzevo\\GBLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"DEZOV IZEVO!", "BRING ON THE BLING!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
    // The wild reels that follow a spin or a round pay the window again with more wilds as they end.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace DezovIzevo
