#pragma once
// The constant data of "Vize Ruvod": pay table, reel strips, file names and the tour's layout.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DezeZerav {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet, the Wild row for a run of Wilds from reel 1.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 25, 100},      // 1 Ace
    {0, 0, 20, 75, 250},     // 2 Cop
    {0, 0, 20, 100, 250},    // 3 Cowboy
    {0, 0, 10, 40, 150},     // 4 Farmhand
    {0, 0, 15, 50, 200},     // 5 Fireman
    {0, 0, 10, 40, 150},     // 6 Jock
    {0, 2, 5, 20, 100},      // 7 King
    {0, 0, 50, 100, 500},    // 8 Sailor
    {0, 5, 10, 200, 500},    // 9 Skater
    {0, 0, 3, 20, 80},       // 10 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 11 Bonus
    {0, 0, 0, 0, 0},         // 12 Publicity
    {2, 10, 100, 500, 3000}, // 13 Wild
};

// Lines read from reel 1 with the Wild (13) standing in for every symbol but the Scatter (10) and the
// Bonus (11), which end a run; a run of Scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(13, SymbolsOf({10, 11}), SymbolsOf({10}));

// Symbol ids by strip position, reels 1 to 5. The one Publicity symbol stands at position 9 of reel 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 8, 9,  9, 5, 2,  11, 5,  1, 5, 7, 6,  3, 10, 1, 2,  11, 1, 8, 13, 2, 6,
     5, 8, 11, 8, 7, 7,  3,  10, 7, 1, 2, 1,  5, 6,  6, 11, 4,  3, 4, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  4, 7, 1, 11, 8, 9,  4, 3,  2,  4, 6, 3},
    {2, 9, 9,  9, 5, 2,  11, 5,  1, 5, 7, 6,  3, 10, 1, 2, 11, 1, 8, 13, 6, 6,
     5, 8, 11, 8, 7, 7,  3,  10, 7, 1, 2, 10, 5, 6,  6, 5, 4,  3, 4, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  4, 2, 1, 11, 8, 9,  4, 3, 11, 4, 6, 3},
    {2, 8, 9, 9, 5, 2,  11, 5, 1, 5, 7, 6,  3, 10, 1, 2, 11, 1,  8, 13, 2, 6, 5, 8,  11, 8, 7, 9, 3, 6, 7, 5,
     2, 1, 5, 6, 6, 11, 4,  3, 4, 4, 7, 10, 4, 6,  1, 9, 5,  11, 7, 1,  4, 7, 1, 11, 8,  9, 4, 3, 2, 4, 6, 3},
    {2, 8, 9,  9, 5, 8,  11, 5,  1, 5, 7, 6,  3, 10, 1, 2,  11, 9, 8, 13, 2, 11,
     5, 8, 11, 8, 7, 7,  3,  11, 7, 1, 2, 11, 5, 6,  6, 11, 4,  3, 5, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  4, 7, 1, 11, 8, 9,  4, 3,  2,  4, 6, 3},
    {2, 8, 9,  9, 5, 2,  11, 5,  1,  12, 9,  6,  3, 10, 3, 2,  11, 1, 8, 13, 2, 6,
     5, 8, 11, 8, 7, 7,  3,  10, 7,  4,  11, 1,  5, 6,  6, 11, 4,  3, 4, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  11, 7,  1,  11, 8, 9,  4, 11, 2,  4, 6, 3},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2, 8, 9,  9, 5, 2,  11, 5,  1, 5,  7, 6,  3, 10, 1, 2,  11, 1, 8, 13, 2, 6,
     5, 8, 11, 8, 7, 7,  3,  10, 7, 13, 2, 13, 5, 6,  6, 11, 4,  3, 4, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  4, 7,  1, 11, 8, 9,  4, 3,  2,  4, 6, 3},
    {2, 9, 9,  9, 5, 2,  11, 5,  1, 5, 7, 6,  3, 10, 1, 2,  11, 1, 8, 13, 6, 13,
     5, 8, 11, 8, 7, 7,  3,  10, 7, 1, 2, 10, 5, 6,  6, 11, 4,  3, 4, 4,  7, 10,
     4, 6, 13, 9, 5, 11, 7,  1,  4, 2, 1, 11, 8, 9,  4, 3,  11, 4, 6, 3},
    {2, 8, 9,  9, 5, 2,  11, 5, 1, 5, 7, 6,  3, 10, 1, 13, 2, 1, 8,  13, 2, 6,
     5, 8, 8,  8, 7, 9,  13, 6, 7, 5, 2, 1,  3, 6,  6, 11, 4, 3, 13, 4,  7, 10,
     4, 6, 11, 9, 5, 11, 7,  1, 4, 7, 1, 11, 8, 9,  4, 3,  2, 4, 6,  3},
    {2, 8, 9,  9, 5, 8,  11, 5,  1, 5, 7, 6,  3,  10, 1, 2,  11, 9, 8, 13, 2, 11,
     5, 8, 11, 8, 7, 7,  3,  11, 7, 1, 2, 11, 13, 6,  6, 11, 4,  3, 5, 13, 7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  4, 7, 1, 11, 8,  9,  4, 3,  2,  4, 6, 3},
    {2, 8, 9,  9, 5, 2,  11, 5,  1,  12, 9,  6,  3, 10, 3, 2,  11, 1, 8, 13, 2, 6,
     5, 8, 11, 8, 7, 7,  3,  10, 7,  13, 11, 1,  5, 6,  6, 11, 4,  3, 4, 4,  7, 10,
     4, 6, 1,  9, 5, 11, 7,  1,  11, 7,  1,  11, 8, 9,  4, 11, 2,  4, 6, 3},
};

// Pictures and sounds of the machine, in the folders the game is installed with. The samples' folder
// is spelled two ways; the file layer matches names without regard to case.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DezeZerav\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DezeZerav\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DezeZerav\\Symbols\\";
constexpr const char* TourFolder = "..\\Gfx\\SlotGames\\DezeZerav\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Dezezerav\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DezeZerav\\LogoAnim\\Logo%d.psd";

// Static pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Ace\\Ace00.psd",
    "Cop\\Cop00.psd",
    "Cowboy\\Cowboy00.psd",
    "Farmhand\\Farmhand00.psd",
    "Fireman\\Fireman00.psd",
    "Jock\\Jock00.psd",
    "King\\King00.psd",
    "Sailor\\Sailor00.psd",
    "Skater\\Skater00.psd",
    "Scatter\\Scatter00.psd",
    "BonusTrigger\\Bonus00.psd",
    "Publicity\\Publicity00.psd",
    "Wild\\Wild00.psd",
};

// Win animations by symbol id - 1, in the animations folder; Scatter and Publicity have none.
constexpr const char* AnimationPatterns[SymbolCount] = {
    "Ace\\Ace%02d.psd",
    "Cop\\Cop%02d.psd",
    "Cowboy\\Cowboy%02d.psd",
    "Farmhand\\Farmhand%02d.psd",
    "Fireman\\Fireman%02d.psd",
    "Jock\\Jock%02d.psd",
    "King\\King%02d.psd",
    "Sailor\\Sailor%02d.psd",
    "Skater\\Skater%02d.psd",
    nullptr,
    "BonusTrigger\\Bonus%02d.psd",
    nullptr,
    "Wild\\Wild%02d.psd",
};
constexpr int AnimationFrames = 17;
constexpr uint32_t AnimationFrameMs = 67;
// A winning symbol plays its frames once, then repeats from this position (frame 10) on.
constexpr int AnimationRepeatPosition = 9;

// Win sounds by symbol id; Ace, King, Bonus and Publicity have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DezeZerav\\BCop.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BCowboy.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BFarmhand.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BFireman.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BJock.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DezeZerav\\BSailor.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BSkater.mp3",
    "..\\Sounds\\SlotGames\\DezeZerav\\BScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DezeZerav\\BWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Dezezerav\\BIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Dezezerav\\BSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Dezezerav\\BLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"VIZE RUVOD!", "ALL MALE REVIEW!"};

// ----- The tour -----

constexpr int32_t PerformerCount = 8;
constexpr int32_t CastSlots = 6;
constexpr int32_t HiredPerformers = 3;
constexpr int32_t CityCount = 24;
constexpr int32_t StartCity = 1;
constexpr int32_t CreditsPerSlot = 10;
constexpr int32_t NewsKinds = 5;

// Star power of the eight performers before the tour's shuffle.
constexpr int32_t StarPowers[PerformerCount] = {2, 3, 4, 4, 5, 5, 9, 20};
constexpr int32_t StarPowerSwaps = 100;

// By crowd level 0 to 3: credits each performer throws, and the range of the gaps between launches in
// quarter seconds.
constexpr int32_t CreditsPerPerformer[4] = {1, 3, 6, 10};
constexpr int32_t LaunchGapRange[4] = {10, 6, 3, 1};
constexpr uint32_t LaunchGapMs = 250;

// A hop at least this long (pixels, the larger of the two axes) goes by jet.
constexpr int32_t JetDistance = 250;
constexpr double TripSpeed = 140.0; // pixels a second
constexpr double CreditSpeed = 180.0;
constexpr uint32_t ShortestTripMs = 500;

// The cast popup and the performers' cards in it, relative to the popup.
constexpr Point CastPopupPosition{95, 104};
constexpr int32_t ChoiceWidth = 110;
constexpr int32_t ChoiceHeight = 143;
constexpr Point ChoicePositions[PerformerCount] = {{80, 62},  {190, 62},  {300, 62},  {410, 62},
                                                   {80, 205}, {190, 205}, {300, 205}, {410, 205}};
// The cast strip along the bottom, slot by slot.
constexpr Point CastStripPoints[CastSlots] = {{13, 464},  {64, 464},  {115, 464},
                                              {166, 464}, {217, 464}, {268, 464}};
// The cities of the map, 33 x 33 each.
constexpr int32_t CitySize = 33;
constexpr Point CityPositions[CityCount] = {
    {68, 79},   {4, 236},   {38, 321},  {120, 163}, {96, 293},  {172, 218}, {227, 333}, {262, 257},
    {266, 222}, {335, 128}, {336, 450}, {387, 393}, {401, 332}, {432, 165}, {447, 212}, {477, 272},
    {491, 441}, {510, 339}, {516, 221}, {585, 244}, {599, 364}, {694, 500}, {684, 228}, {716, 204}};
// Where the flying credits go: the win total at the top of the map.
constexpr float CreditTargetX = 400.0f;
constexpr float CreditTargetY = 33.0f;

// The tour's fonts: ten digits from '0'.
constexpr int32_t StarPowerWidths[10] = {45, 45, 45, 45, 45, 45, 45, 45, 45, 45};
constexpr int32_t IconsWidths[10] = {12, 10, 11, 12, 12, 12, 12, 11, 11, 12};
constexpr int32_t SmallStarPowerWidths[10] = {25, 25, 25, 25, 25, 25, 25, 25, 25, 25};

constexpr int BusFrames = 10;
constexpr int PlaneFrames = 30;
constexpr int FlipFrames = 15;
constexpr int ShowFrames = 90;
// The show of a bigger crowd loops from this frame once it has played through.
constexpr int ShowLoopFrame = 31;
constexpr int CityNumberPictures = 10; // "0Cities.psd" to "9Cities.psd"

// ----- The Publicity bonus -----

constexpr int32_t PublicityPictures = 16;
constexpr int32_t MostBursts = 12;

// The trigger sound of every feature but the in-game bonus.
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\Dezezerav\\BBonus.mp3";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
    .triggerSampleMade = TriggerSampleMade::Never,
};

} // namespace DezeZerav
