#pragma once
// The constant data of "Vuvodudu": pay table, reel strips of both balance modes, the mile-sign values,
// and the picture, animation and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Vuvodudu {

constexpr int32_t SymbolCount = 12;
constexpr int32_t ScatterSymbol = 10;
constexpr int32_t SpareScatterSymbol = 11;
constexpr int32_t WildSymbol = 12;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Vuvodudu\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Vuvodudu\\Symbols\\";
constexpr const char* LowerSymbolsFolder = "..\\gfx\\SlotGames\\Vuvodudu\\Symbols\\";
constexpr const char* LowerReelPlateFolder = "..\\gfx\\SlotGames\\Vuvodudu\\ReelPlate\\";
constexpr const char* LogoPattern =
    "..\\gfx\\SlotGames\\Vuvodudu\\ReelPlate\\LogoBoxAnim\\LogoBoxLogo.%02d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Vuvodudu\\";

// Credits per credit bet per line for one to five of each symbol, the same in every mode.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 20, 100, 500},     // 1 FrontEnd
    {0, 0, 2, 40, 150},       // 2 RearEnd
    {0, 0, 5, 20, 75},        // 3 Motor2
    {0, 2, 20, 100, 500},     // 4 SkullRing
    {0, 0, 5, 30, 100},       // 5 BikersCross
    {0, 0, 5, 20, 50},        // 6 TurqBike
    {0, 0, 10, 50, 200},      // 7 RedBike
    {0, 0, 5, 20, 100},       // 8 Motor1
    {0, 0, 5, 10, 25},        // 9 Helmet
    {0, 0, 0, 0, 0},          // 10 Scatter
    {0, 0, 0, 0, 0},          // 11 spare scatter picture
    {0, 10, 100, 1000, 5000}, // 12 Wild
};

// The wild stands in for 1 to 9; the scatters end a run, and a run of scatters pays nothing. Wilds
// alone are paid only by their own row.
constexpr PaylineRule LineRule = StandardWildRule(WildSymbol, SymbolsOf({10, 11}), SymbolsOf({10}));

// Symbol ids by strip position, reels 1 to 5; free spins use the same strips.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 4, 2, 1, 5, 8, 6, 1, 9, 5, 7, 6,  8, 10, 5, 4, 6, 3, 4, 1,  12, 9, 6, 2, 7, 4, 8, 9, 7, 6, 9, 10,
     2, 8, 9, 8, 4, 9, 6, 7, 9, 4, 8, 10, 3, 6,  9, 1, 6, 5, 7, 12, 3,  8, 5, 3, 4, 1, 3, 7, 2, 3, 8, 7},
    {2, 4, 2, 1, 5, 7,  6, 1, 9, 5, 7, 6,  5, 10, 3, 4, 6, 3, 4, 1, 12, 9, 3, 2, 7, 4, 5, 9, 7, 6, 9, 10,
     2, 8, 9, 8, 4, 10, 6, 7, 9, 4, 8, 10, 3, 6,  9, 1, 6, 5, 7, 1, 3,  8, 5, 3, 4, 1, 3, 7, 2, 3, 8, 7},
    {2, 4, 2, 1, 5, 8, 6, 1, 9, 5, 7, 6,  8, 10, 5, 4, 6, 3, 4, 1,  12, 9, 6, 2, 7, 4, 8, 2, 7, 3, 9, 10,
     2, 8, 9, 8, 4, 2, 3, 7, 2, 4, 8, 10, 3, 6,  9, 1, 6, 5, 7, 12, 3,  8, 5, 3, 4, 1, 3, 7, 2, 3, 8, 7},
    {2, 4, 2, 1, 5, 7, 6, 12, 9, 5, 7, 6,  5, 8, 8, 4, 5, 3, 4, 1, 12, 9, 3, 2, 7, 4, 5, 3, 7, 6, 5, 10,
     2, 8, 9, 8, 4, 6, 5, 7,  9, 4, 8, 10, 3, 8, 9, 1, 6, 5, 7, 1, 3,  8, 5, 3, 4, 1, 3, 7, 2, 3, 8, 7},
    {2, 4, 2, 1, 5, 8, 6, 1, 2, 5, 7, 6,  8, 10, 5, 4, 2, 7, 4, 1,  12, 9, 6, 2, 7, 4, 8, 9, 7, 5, 9, 10,
     2, 8, 9, 2, 7, 5, 4, 7, 5, 4, 8, 10, 3, 6,  9, 1, 6, 5, 7, 12, 3,  8, 5, 3, 4, 1, 3, 7, 2, 3, 8, 7},
};

// The stops DreamWorld changes: reel (0-based), stop, new symbol.
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t symbol;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 22, 3}, {0, 25, 1},  {1, 5, 2},  {1, 7, 12},  {1, 22, 8},  {1, 24, 12},
    {1, 25, 1}, {2, 15, 12}, {2, 25, 1}, {3, 15, 12}, {4, 15, 12},
};

// A mile sign's value v by the draw % 25; the sign is worth v + 1 miles.
constexpr int32_t MileValueTable[25] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9};
constexpr int32_t MileSignCount = 10;
// Marks per 64 draws: a stop is marked when (draw & 63) is below this.
constexpr uint32_t MarkThreshold[2] = {4, 5}; // RealWorld, DreamWorld

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "FrontEnd\\FrontEnd.00.psd",
    "RearEnd\\RearEnd.00.psd",
    "Motor2\\Motor2.00.psd",
    "SkullRing\\SkullRing.00.psd",
    "BikersCross.psd",
    "TurqBike\\TurqBike.00.psd",
    "RedBike\\RedBike.00.psd",
    "Motor1\\Motor1.00.psd",
    "Helmet.psd",
    "ScatterBase.psd",
    "ScatterBase.psd",
    "Wild\\Wild.00.psd",
};

// The nine win animations, in their order: pattern, frames, the symbol they stand for (0: the smoke
// over every lit RearEnd), and how they step (hold on the last frame, or forwards and back).
struct SymbolAnimationFile {
    const char* pattern;
    int32_t frames;
    int32_t symbol;
    uint32_t holdMs;
    bool pingPong;
    bool alpha;
};
constexpr int32_t AnimationCount = 9;
constexpr int32_t SmokeAnimation = 8;
constexpr int32_t AnimationFrameMs = 67;
constexpr SymbolAnimationFile SymbolAnimations[AnimationCount] = {
    {"Wild\\Wild.%02d.psd", 30, 12, 0, false, false},
    {"FrontEnd\\FrontEnd.%02d.psd", 14, 1, 1000, false, false},
    {"RearEnd\\RearEnd.%02d.psd", 15, 2, 0, false, false},
    {"Motor2\\Motor2.%02d.psd", 15, 3, 0, false, false},
    {"SkullRing\\SkullRing.%02d.psd", 13, 4, 500, true, false},
    {"TurqBike\\TurqBike.%02d.psd", 15, 6, 0, false, false},
    {"RedBike\\RedBike.%02d.psd", 15, 7, 0, false, false},
    {"Motor1\\Motor1.%02d.psd", 14, 8, 1000, false, false},
    {"SmokeShow\\SmokeShow.%02d.psd", 15, 0, 0, false, true},
};
// The order the animations are stepped in each frame of the win display.
constexpr int32_t AnimationStepOrder[AnimationCount] = {0, 1, 3, 4, 5, 6, 7, 2, 8};
// Where the smoke stands against a lit RearEnd cell.
constexpr Point SmokeOffset{8, -30};

// Win sounds by symbol id (BikersCross, Helmet and the scatters have none).
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Vuvodudu\\CFrontEnd.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CRearEnd.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CMostor2.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CSkullRing.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Vuvodudu\\CTurqBike.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CRedBike.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CMotor1.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Vuvodudu\\CWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Vuvodudu\\CIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Vuvodudu\\CSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Vuvodudu\\CLargejack.mp3",
};

constexpr const char* MarqueeTexts[2] = {"LIVE TO RIDE!", "RIDE TO LIVE!"};

constexpr double CountUpLoopPeriodMs = 419.0;
constexpr double CountUpLoopFadeMs = 100.0;
constexpr uint32_t FreeSpinMusicRelayMs = 1233000;
constexpr int32_t EngineSampleRate = 11025;

// Where the reel rims stand: (76 + 129 r, 5).
constexpr Point RimPosition(int32_t reel) {
    return Point{76 + 129 * reel, 5};
}

constexpr int32_t SpinsPerTown[6] = {3, 6, 9, 12, 15, 18};
constexpr HitRect RideOnRect{421, 236, 82, 28};
constexpr HitRect SpinNowRect{297, 236, 82, 28};
constexpr HitRect MapButtonRect{464, 448, 94, 18};

// The map of the mileage ride, drawn in the logo area.
constexpr Point MapPosition{402, 520};
constexpr int32_t LastMile = 59;
// The dot of each mile against the map's corner; mile 0, the start, is never drawn.
constexpr Point MapPoints[LastMile + 1] = {
    {0, 0},    {28, 15},  {35, 19},  {41, 26},  {43, 34},  {44, 42},  {48, 49},  {53, 55},  {61, 58},
    {67, 52},  {84, 59},  {92, 59},  {98, 53},  {98, 44},  {101, 36}, {107, 29}, {115, 26}, {123, 27},
    {131, 27}, {137, 16}, {153, 17}, {161, 17}, {169, 17}, {177, 18}, {181, 25}, {184, 32}, {188, 39},
    {192, 46}, {197, 53}, {203, 53}, {219, 63}, {227, 64}, {235, 65}, {243, 64}, {250, 60}, {253, 53},
    {253, 45}, {253, 37}, {253, 29}, {249, 13}, {266, 22}, {273, 22}, {279, 27}, {285, 32}, {292, 36},
    {298, 32}, {304, 28}, {310, 25}, {313, 18}, {314, 2},  {329, 15}, {329, 23}, {329, 31}, {334, 36},
    {340, 41}, {345, 47}, {353, 46}, {360, 48}, {365, 53}, {368, 56}};

// The six towns: the mile each lies at, its picture, the picture of it reached, and its free spins.
struct Town {
    int32_t mile;
    const char* picture;
    const char* reachedPicture;
};
constexpr Town Towns[6] = {
    {9, "BaseMap\\Cashville.psd", "BaseMap\\CashvilleHit.psd"},
    {19, "BaseMap\\GreenbackHills.psd", "BaseMap\\GreenbackHillsHit.psd"},
    {29, "BaseMap\\MoneyCity.psd", "BaseMap\\MoneyCityHit.psd"},
    {39, "BaseMap\\Blingville.psd", "BaseMap\\BlingvilleHit.psd"},
    {49, "BaseMap\\DineroValley.psd", "BaseMap\\DineroValleyHit.psd"},
    {59, "BaseMap\\Buckstown.psd", "BaseMap\\BuckstownHit.psd"},
};
// The town a map position belongs to: the last one at or before it, Cashville before the first.
constexpr int32_t TownAt(int32_t position) {
    for (int32_t town = 5; town > 0; --town)
        if (position >= Towns[town].mile) return town;
    return 0;
}
// Where the chosen town's picture and the two highlights stand.
constexpr Point TownPicturePosition{150, 95};
constexpr Point RideOnPosition{421, 236};
constexpr Point SpinNowPosition{297, 236};
constexpr const char* MapButtonFiles[4] = {"ViewMap.psd", "ViewMapMO.psd", "CloseMap.psd", "CloseMapMO.psd"};
constexpr Point MapButtonPosition{464, 448};

// The digits of the pick's award fonts: advances of "0" to "9".
constexpr int32_t PickFontWidths[10] = {25, 21, 23, 23, 26, 23, 25, 26, 24, 25};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .freeSpinRecord = FreeSpinRecord::Round,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace Vuvodudu
