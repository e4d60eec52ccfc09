#pragma once
// The constant data of "Dizi Rera Zarudivudi": pay table, both strip sets, the line rule, file names,
// and the highway bonus's map, layout, award factors and fonts.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DiziReraZarudivudi {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol from reel 1; the same in both modes.
// The Scatter's row is paid times the total bet, anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 0, 0, 0},         // 1 Bonus
    {0, 2, 5, 20, 100},      // 2 CB
    {0, 2, 5, 20, 100},      // 3 Coffee
    {0, 0, 10, 50, 500},     // 4 Interstate sign
    {0, 0, 10, 50, 400},     // 5 Patrol logo
    {0, 0, 2, 10, 100},      // 6 Scatter
    {0, 5, 50, 300, 2500},   // 7 Shifter
    {0, 0, 10, 50, 250},     // 8 Tires
    {0, 10, 100, 500, 3000}, // 9 Trucker cab
    {0, 10, 100, 500, 5000}, // 10 Wild
};

// The Wild (10) stands in for every symbol but the Scatter and the Bonus, which end a run of wilds; a
// run of Scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(10, SymbolsOf({1, 6}), SymbolsOf({6}));

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8, 8, 5, 1, 8, 4, 2, 2, 1, 7, 2, 4, 3, 6, 5, 2, 6, 9, 5, 10, 3, 6, 4, 5, 2, 3, 2, 4, 1, 5, 8, 2,
     5, 4, 8, 3, 4, 2, 8, 3, 2, 5, 3, 1, 8, 3, 2, 9, 6, 3, 7, 4,  8, 2, 1, 3, 7, 2, 9, 7, 1, 8, 3, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 4, 3, 6, 5, 2, 8, 9, 5, 2, 5, 6, 7, 5, 2, 3, 7, 4, 3, 7, 8, 2,
     5, 4, 8, 3, 4, 2, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3, 9, 7, 1, 8, 2, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 8, 3, 6, 5, 2, 8, 9, 5, 8, 5, 6, 7, 5, 2, 10, 9, 4, 3, 7, 8, 3,
     5, 4, 8, 3, 4, 3, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3,  9, 7, 1, 8, 2, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 4, 3, 6, 5, 2, 8, 9, 5, 2, 5, 6, 8, 5, 4, 3, 7, 4, 3, 1, 8, 10,
     5, 4, 8, 3, 4, 2, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3, 9, 7, 1, 8, 2, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 4, 3, 6, 5, 3, 8, 9, 5, 2, 5, 6, 3, 5, 2, 10, 7, 4, 3, 7, 8, 2,
     5, 4, 8, 3, 4, 2, 1, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3,  9, 8, 1, 8, 2, 4},
};
// More wilds, bonus symbols and trucker cabs.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {8, 8, 5, 1, 8, 4, 2, 2, 1, 7, 2, 4, 3, 6, 5, 2, 6, 9, 5, 10, 9, 6, 4, 5, 10, 3, 2, 4, 1, 5, 8, 9,
     5, 4, 8, 3, 4, 2, 8, 3, 2, 5, 3, 1, 8, 3, 2, 9, 6, 3, 7, 4,  8, 2, 1, 3, 7,  2, 9, 7, 1, 8, 3, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 4, 3, 6, 5, 2, 8, 9, 5, 2, 5, 6, 7, 5, 10, 3, 7, 4, 3, 7, 8, 1,
     5, 4, 8, 3, 4, 2, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7,  3, 9, 7, 1, 8, 2, 4},
    {5, 4, 5, 1,  8, 5, 2, 3, 1, 8,  2, 8, 3, 6, 5, 2, 8, 9, 5, 8, 5, 6, 7, 5, 2, 3, 9, 4, 10, 7, 8, 3,
     5, 4, 8, 10, 4, 3, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3, 9, 7, 1,  8, 2, 4},
    {5, 4, 5, 1, 8, 5,  2, 3, 1, 8,  2, 4, 3, 6, 5, 8, 1, 9, 5, 2, 5, 6, 8, 5, 4, 10, 7, 4, 3, 1, 8, 2,
     5, 4, 8, 3, 4, 10, 6, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7, 3,  9, 7, 1, 8, 2, 4},
    {5, 4, 5, 1, 8, 5, 2, 3, 1, 8,  2, 4, 3, 6, 5, 3, 8, 9, 5, 2, 5, 6, 3, 5, 10, 3, 7, 4, 1, 7, 8, 2,
     5, 4, 8, 6, 4, 2, 1, 3, 2, 10, 9, 2, 8, 3, 2, 9, 1, 3, 7, 4, 8, 2, 1, 3, 7,  3, 9, 8, 1, 8, 2, 4},
};

// The developer keys stop reels 1 to 3 here: the Bonus symbol on their bottom rows in both sets.
constexpr int32_t ForcedBonusStop = 8;

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VuvoDuvu\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VuvoDuvu\\";
constexpr const char* ReelPlateFile = "..\\Gfx\\SlotGames\\VuvoDuvu\\BaseGame\\ReelPlate.jpg";
constexpr const char* PayTablePagePattern = "..\\Gfx\\SlotGames\\VuvoDuvu\\HelpScreens\\Payglass%d.jpg";
constexpr const char* LineBetOverlayLeftFile = "BaseGame\\LineBetOverlayL.psd";
constexpr const char* LineBetOverlayRightFile = "BaseGame\\LineBetOverlayR.psd";
constexpr const char* SymbolFolder = "..\\Gfx\\SlotGames\\VuvoDuvu\\BaseGame\\Symbols\\";
constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\VuvoDuvu\\BaseGame\\Symbols\\";
constexpr const char* LogoMovieFile = "..\\gfx\\SlotGames\\VuvoDuvu\\BaseGame\\LogoBox.bik";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VuvoDuvu\\BaseGame\\Logo%d.psd";
constexpr const char* TransitionFile = "..\\gfx\\SlotGames\\VuvoDuvu\\Bonus\\TransitionScreen.jpg";

// A symbol's still picture and whether it has an alpha mask, by symbol id - 1.
struct SymbolFile {
    const char* name;
    bool alpha;
};
constexpr SymbolFile SymbolFiles[SymbolCount] = {
    {"Bonus.psd", false},     {"CB.psd", true},       {"Coffee.psd", true},  {"InterstateSign.psd", true},
    {"PatrolLogo.psd", true}, {"Scatter.psd", false}, {"Shifter.psd", true}, {"Tires.psd", true},
    {"TruckerCab.psd", true}, {"WILD.psd", false},
};
// A symbol's win movie and whether it has alpha, by symbol id - 1; the Interstate sign has none.
constexpr SymbolFile MovieFiles[SymbolCount] = {
    {"Bonus.bik", false},      {"CB.bik", true},       {"Coffee.bik", true},  {nullptr, false},
    {"PatrolLogo.bik", true},  {"Scatter.bik", false}, {"Shifter.bik", true}, {"Tires.bik", true},
    {"TruckerCab.bik", false}, {"WILD.bik", false},
};
// The movies opened at each of the load steps 30, 35 and 40, by symbol id.
constexpr int32_t MovieLoadSteps[3][3] = {{1, 2, 3}, {5, 6, 7}, {8, 9, 10}};

constexpr const char* MarqueeTexts[2] = {"ZOZE DAVA!", "TRUCKING ON!"};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id; the CB's is a pattern, one of seven drawn for every CB win.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr, // 1 Bonus
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHCB%d.mp3",
    nullptr, // 3 Coffee
    nullptr, // 4 Interstate sign
    nullptr, // 5 Patrol logo
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHScatter.mp3",
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHShifter.mp3",
    nullptr, // 8 Tires
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHTruckerCab.mp3",
    "..\\Sounds\\SlotGames\\VuvoDuvu\\LHWild.mp3",
};
constexpr int32_t CbWinSoundCount = 7;

constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr Point LineBetOverlayLeftPosition = {34, 5};
constexpr Point LineBetOverlayRightPosition = {721, 1};
constexpr Point LogoPosition = {402, 520};
constexpr Rect LogoMovieRect = {402, 520, 800, 600};
constexpr int32_t LogoPictureCount = 3;
constexpr uint32_t LogoPictureMs = 12000;

// The intro jingle shakes the screen for 1500 ms, a new offset every 33 ms.
constexpr uint32_t ShakeMs = 1500;
constexpr uint32_t ShakeStepMs = 33;

// The count-up loop's length and its fade under the stinger.
constexpr double CountUpLoopPeriodMs = 422.0;
constexpr double CountUpLoopFadeMs = 100.0;

// ----- The highway bonus -----
constexpr int32_t SpotCount = 35;
constexpr int32_t Headquarters = 22;
constexpr int32_t Destination = 34;
constexpr int32_t TruckCount = 5;
constexpr int32_t MaxLinks = 3;

// The next spots of each spot (-1 none), and those of the start.
constexpr int32_t StartLinks[MaxLinks] = {0, 1, 2};
constexpr int32_t SpotLinks[SpotCount][MaxLinks] = {
    {3, 4, -1},   {4, 5, -1},   {5, 6, -1},   {7, 8, -1},   {8, 9, -1},   {9, 10, -1},  {10, 11, -1},
    {12, -1, -1}, {12, 13, -1}, {13, 14, -1}, {14, 15, -1}, {16, -1, -1}, {17, 18, -1}, {18, 19, -1},
    {19, 20, -1}, {20, 21, -1}, {21, -1, -1}, {22, -1, -1}, {22, -1, -1}, {22, -1, -1}, {22, -1, -1},
    {22, -1, -1}, {23, 24, 25}, {26, 27, -1}, {27, 28, -1}, {28, 29, -1}, {30, 31, -1}, {31, -1, -1},
    {32, -1, -1}, {32, 33, -1}, {34, -1, -1}, {34, -1, -1}, {34, -1, -1}, {34, -1, -1}, {-1, -1, -1},
};

// Road events.
enum EventType : int32_t {
    AccidentAhead = 0,
    RoadClear = 1,
    IcyRoad = 2,
    HeadquartersEvent = 3,
    WeighStationClosed = 4,
    WeighStationOpen = 5,
    DestinationEvent = 6,
};
// The types a random spot draws from, by RandomUInt32() % 5.
constexpr int32_t RandomEventTypes[5] = {AccidentAhead, RoadClear, IcyRoad, WeighStationClosed,
                                         WeighStationOpen};
// Sign kind and plaque of each event type.
constexpr int32_t EventSignKinds[7] = {0, 1, 2, 3, 4, 5, 8};
constexpr int32_t EventPlaques[7] = {2, 5, 4, 8, 6, 7, 5};

// Sign kinds beyond the events: the honk and the driving cab.
constexpr int32_t HonkSign = 6;
constexpr int32_t DrivingSign = 7;
constexpr int32_t SignKindCount = 9;

// Plaque indexes the rules set themselves.
constexpr int32_t FirstInstructionPlaque = 0;
constexpr int32_t SecondInstructionPlaque = 1;
constexpr int32_t BustedPlaque = 3;
constexpr int32_t LogoPlaque = 5;
constexpr int32_t StationClosedPlaque = 6;
constexpr int32_t TruckSelectionPlaque = 9;
constexpr int32_t SwapCargoPlaque = 10;
constexpr int32_t PlaqueCount = 11;

// Cargo: bet per line x factor / divisor; the divisor by the kept bonus line's count.
constexpr int32_t CargoFactors[TruckCount] = {500, 1000, 2000, 3200, 5500};
constexpr int32_t CargoFigures[TruckCount] = {10000, 22000, 30000, 40500, 50000};
constexpr int32_t CargoSwaps = 100;
constexpr int32_t BustAwardFactor = 20;

// Times, in ms; every wait passes only when strictly longer.
constexpr uint32_t DoorMoveMs = 750;
constexpr uint32_t DoorRestMs = 500;
constexpr uint32_t HighlightPhaseMs = 750;
constexpr uint32_t AfterSignMs = 1000;
constexpr uint32_t AfterHonkMs = 500;
constexpr uint32_t ButtonFadeMs = 250;
constexpr uint32_t ScreenFadeMs = 500;
constexpr uint32_t SemiLoopFadeMs = 100;
constexpr float TruckSpeed = 50.0f; // pixels a second
constexpr float BustFractionSpan = 0.65f;
constexpr float BustFractionStart = 0.25f;

// ----- Layout of the bonus screen -----
constexpr Point DoorOpen = {0, -600};
constexpr Point DoorClosed = {0, 0};
constexpr Point PlaquePosition = {11, 419};
constexpr Rect PlaqueMovieRect = {11, 419, 325, 592};
constexpr Point TruckRowPositions[TruckCount] = {{359, 381}, {359, 422}, {359, 464}, {359, 506}, {359, 549}};
constexpr HitRect TruckRowAreas[TruckCount] = {
    {362, 384, 180, 41}, {362, 425, 180, 41}, {362, 467, 180, 41}, {362, 508, 180, 41}, {362, 551, 180, 41}};
constexpr Point CargoTagPosition = {594, 428};
constexpr Point LeftButtonPosition = {37, 364};
constexpr HitRect LeftButtonArea = {37, 364, 121, 52};
constexpr Point RightButtonPosition = {174, 364};
constexpr HitRect RightButtonArea = {174, 364, 121, 52};
constexpr Point AwardMeterCentre = {681, 375};
constexpr Point FigureMeterCentre = {681, 532};
constexpr Point AwardScreenPosition = {42, 75};
constexpr Point AwardTextCentre = {390, 190};
constexpr Point BustedScreenPosition = {150, 33};
constexpr Point TruckStart = {43, 163};
// A spot's hit box is its position and this size; the truck drives to its position plus the offset.
constexpr int32_t SpotSide = 25;
constexpr int32_t SpotTruckOffset = 12;
constexpr int32_t SignSide = 157;

constexpr Point SpotPositions[SpotCount] = {
    {64, 94},   {82, 155},  {58, 207},  {122, 65},  {129, 120}, {132, 183}, {98, 251},
    {178, 51},  {190, 99},  {192, 146}, {187, 216}, {157, 267}, {249, 49},  {246, 111},
    {248, 176}, {246, 228}, {245, 282}, {332, 62},  {300, 96},  {292, 143}, {300, 191},
    {324, 235}, {375, 140}, {438, 143}, {421, 175}, {391, 198}, {500, 150}, {464, 185},
    {432, 226}, {417, 271}, {545, 183}, {505, 209}, {478, 247}, {471, 291}, {535, 253}};
constexpr Point SignPositions[SpotCount] = {
    {18, -15},  {36, 46},   {12, 98},   {76, -44},  {83, 11},   {86, 74},   {52, 142},
    {132, -58}, {144, -10}, {146, 37},  {141, 107}, {111, 158}, {203, -60}, {200, 2},
    {202, 67},  {200, 119}, {199, 173}, {286, -47}, {254, -13}, {246, 34},  {254, 82},
    {278, 126}, {329, 31},  {392, 34},  {375, 66},  {345, 89},  {454, 41},  {418, 76},
    {386, 117}, {371, 162}, {499, 74},  {459, 100}, {432, 138}, {425, 182}, {489, 144}};

// ----- Files of the highway bonus -----
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VuvoDuvu\\Bonus\\";
constexpr const char* BonusBackgroundFile = "..\\Gfx\\SlotGames\\VuvoDuvu\\Bonus\\BonusBKG.jpg";
constexpr const char* PlaqueFiles[PlaqueCount] = {
    "InstructionPlaque.psd",  "InstructionPlaque2.psd",   "AccidentAheadPlaque.psd", "BustedPlaque.psd",
    "IcyConditionPlaque.psd", "LogoPlaque.psd",           "StationClosedPlaque.psd", "StationOpenPlaque.psd",
    "SwapCargoPlaque.psd",    "TruckSelectionPlaque.psd", "SwapCargoPlaque.psd",
};
// One tag per truck row, shown beside the cargo of the truck picked.
constexpr const char* CargoTagFiles[TruckCount] = {"CargoTag1.psd", "CargoTag2.psd", "CargoTag3.psd",
                                                   "CargoTag4.psd", "CargoTag5.psd"};

// Road sign movies by sign kind, with their alpha, and the CB voice pattern each plays (null: none).
struct RoadSignFile {
    const char* movie;
    bool alpha;
    const char* voice;
};
constexpr RoadSignFile RoadSignFiles[SignKindCount] = {
    {"AccidentAheadSign.bik", true, "LHAccident%d.mp3"},
    {"RoadClearSign.bik", true, nullptr},
    {"IcyRoadSign.bik", true, "LHIcyRoads%d.mp3"},
    {"ZandorHQSign.bik", true, nullptr},
    {"WeighClosedSign.bik", true, "LHClosedWeighStation%d.mp3"},
    {"WeighOpenSign.bik", true, "LHOpenWeighStation%d.mp3"},
    {"TruckerCabHonkLoop.bik", false, nullptr},
    {"TruckerCabLoop.bik", false, nullptr},
    {"WellDoneSign.bik", true, "LHCongrats%d.mp3"},
};
constexpr const char* CbVoiceFolder = "..\\Sounds\\SlotGames\\VuvoDuvu\\Bonus\\CBVoice\\";
constexpr const char* IntroVoicePattern = "LHIntro%d.mp3";
constexpr const char* RememberVoicePattern = "LHRemember%d.mp3";
constexpr const char* BustedVoicePattern = "LHBusted%d.mp3";
constexpr int32_t VoicesPerKind = 3;

constexpr const char* TruckerLogFontFile = "..\\Gfx\\SlotGames\\VuvoDuvu\\Bonus\\26X39TruckerLogFont.psd";
constexpr int32_t TruckerLogFontWidths[11] = {20, 14, 20, 20, 22, 21, 21, 21, 20, 21, 8};
constexpr const char* AwardFontFile = "..\\Gfx\\SlotGames\\VuvoDuvu\\Bonus\\43X50AwardFont.psd";
constexpr int32_t AwardFontWidths[10] = {43, 27, 38, 38, 41, 38, 40, 35, 39, 40};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    // The counter the bonus anticipation below counts with, so that every spin starts its series anew.
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .scatterPaySymbol = 6,
};

} // namespace DiziReraZarudivudi
