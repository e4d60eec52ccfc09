#pragma once
// The constant data of "Dedivu Dudirod": pay table, the two strip sets, the developer stops, the boat
// bonus's fish values and layout, the catch's treasures and junk, and the picture and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DedivuDudirod {

constexpr int32_t SymbolCount = 12; // pictured symbols; the wild 13 has none
constexpr int32_t Paylines = 15;
constexpr int32_t CellCount = ReelCount * RowCount;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is times the total
// bet, paid anywhere. Bonus, Special and the wild pay nothing.
constexpr int32_t PayTable[13][ReelCount] = {
    {0, 10, 100, 1000, 5000}, // 1 Captain
    {0, 2, 5, 20, 100},       // 2 Grouper
    {0, 0, 30, 100, 1000},    // 3 Pelican
    {0, 0, 20, 50, 300},      // 4 Preserver
    {0, 0, 25, 70, 500},      // 5 Seagull
    {0, 5, 10, 20, 100},      // 6 Sextant
    {0, 0, 50, 200, 1500},    // 7 Tuna
    {0, 0, 10, 40, 200},      // 8 Whale
    {0, 0, 10, 30, 150},      // 9 Sailfish
    {0, 0, 3, 10, 75},        // 10 Scatter
    {0, 0, 0, 0, 0},          // 11 Bonus
    {0, 0, 0, 0, 0},          // 12 Special
    {0, 0, 0, 0, 0},          // 13 wild
};

// clang-format off
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 2, 5, 1, 4, 5, 11, 1, 8, 4, 6, 8, 2, 10, 9, 7, 4, 9, 7, 3, 11, 8, 4, 2, 3, 6, 11, 1, 3, 6, 4, 10, 5, 6, 2, 8, 7, 11, 6, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 11, 4, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 12, 1, 8, 4, 6, 8, 2, 10, 9, 7, 4, 9, 7, 3, 12, 8, 4, 2, 3, 6, 10, 1, 3, 6, 4, 10, 5, 6, 2, 8, 7, 4, 6, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 4, 6, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 11, 1, 8, 4, 6, 8, 9, 10, 6, 7, 4, 9, 7, 5, 11, 8, 4, 2, 3, 6, 11, 4, 3, 6, 4, 10, 5, 6, 2, 8, 7, 11, 6, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 11, 4, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 11, 1, 8, 4, 6, 8, 2, 11, 9, 7, 4, 9, 7, 3, 12, 8, 4, 2, 3, 6, 10, 1, 3, 6, 4, 11, 5, 6, 2, 8, 7, 4, 11, 1, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 11, 6, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 3, 1, 8, 4, 6, 8, 9, 10, 6, 7, 4, 9, 7, 5, 1, 8, 4, 2, 3, 6, 9, 4, 3, 6, 4, 10, 5, 6, 2, 8, 7, 2, 6, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 1, 4, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {5, 6, 5, 1, 4, 5, 11, 1, 8, 4, 6, 8, 2, 10, 1, 7, 4, 9, 7, 3, 11, 8, 4, 2, 3, 6, 11, 1, 3, 6, 4, 10, 3, 6, 10, 8, 7, 11, 6, 3, 2, 7, 8, 10, 7, 2, 5, 9, 6, 2, 11, 1, 9, 7, 2, 9, 7, 1, 6, 3, 5, 9, 1, 3},
    {5, 2, 5, 1, 4, 5, 12, 1, 8, 4, 6, 8, 2, 10, 1, 7, 3, 9, 7, 3, 12, 7, 4, 2, 3, 6, 7, 1, 3, 6, 4, 10, 5, 6, 2, 8, 7, 1, 6, 3, 2, 7, 8, 10, 7, 2, 5, 9, 6, 2, 4, 6, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 11, 1, 7, 4, 6, 8, 9, 10, 6, 7, 4, 10, 7, 5, 11, 8, 4, 2, 3, 6, 11, 4, 3, 1, 4, 10, 5, 6, 1, 8, 7, 11, 1, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 11, 4, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 11, 1, 8, 4, 6, 8, 2, 11, 9, 7, 4, 11, 7, 3, 12, 8, 4, 7, 3, 6, 10, 1, 3, 6, 4, 11, 5, 1, 2, 8, 7, 4, 11, 1, 6, 7, 8, 10, 9, 2, 5, 9, 6, 2, 11, 6, 9, 8, 2, 9, 7, 1, 12, 3, 5, 9, 8, 3},
    {5, 2, 5, 1, 4, 5, 3, 1, 8, 4, 7, 1, 9, 10, 6, 7, 4, 3, 7, 5, 1, 8, 4, 10, 3, 6, 7, 4, 3, 7, 4, 10, 5, 6, 3, 8, 7, 2, 6, 3, 2, 7, 8, 10, 9, 2, 5, 9, 6, 2, 1, 4, 9, 8, 2, 9, 7, 1, 6, 3, 5, 9, 8, 3},
};
// clang-format on

// The developer's forced outcomes: the stop positions each one sets (-1 keeps the random stop).
constexpr int32_t ForcedOutcomeCount = 7;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {6, -1, 6, 6, -1},    // Bonus on reels 1, 3 and 4
    {-1, 6, -1, 20, -1},  // Special on reels 2 and 4
    {6, 6, 6, 6, -1},     // both
    {13, 13, 13, 13, -1}, // scatters on reels 1 to 3, a Bonus on reel 4
    {-1, -1, -1, 18, -1}, // reel 4 only
    {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
};

// The line reading the expansion's trigger counts runs with: wild 13, and runs of the Scatter or the
// Bonus count for nothing.
constexpr PaylineRule RunCountRule = StandardWildRule(13, SymbolsOf({10, 11}), SymbolsOf({10, 11}));

// ----- Expanding wild reels -----
constexpr int32_t SpecialFrameCount = 36;
constexpr uint32_t SpecialFrameMs = 68;
constexpr int32_t SpecialSlideFrames = 7;
constexpr int32_t SpecialShiftX = 12;
// A covered symbol loses one alpha step every 3 ms.
constexpr uint32_t CoverFadeMsPerStep = 3;
constexpr int32_t LongestRunForReel4 = 3;

// ----- Boat bonus -----
constexpr int32_t GridCells = 20;
constexpr int32_t Rivals = 4;
constexpr int32_t Boats = Rivals + 1;
constexpr int32_t PlayerBoat = Rivals;
constexpr int32_t FishKinds = 3;
constexpr int32_t FishSizes = 3;
constexpr int32_t JunkKinds = 5;
constexpr int32_t TreasureKinds = 6;
constexpr int32_t GemTreasure = 5;
constexpr int32_t Gems = 5;
constexpr int32_t FishRecords = 150;

// Credits per total bet of a small, medium and large catch of each kind, by kind and drawn row.
constexpr int32_t FishValueTable[FishKinds][3][FishSizes] = {
    {{1, 1, 3}, {2, 2, 4}, {3, 3, 5}},
    {{2, 2, 4}, {3, 3, 5}, {4, 5, 6}},
    {{3, 3, 5}, {4, 4, 6}, {5, 6, 7}},
};

// Times the total bet for ranks 0 (first) to 4, paid and shown on the total screen alike.
constexpr int32_t RankAwards[Boats] = {15, 10, 5, 2, 1};

constexpr int32_t GridCellWidth = 106;
constexpr int32_t GridCellHeight = 99;
constexpr Point GridCellCorners[GridCells] = {
    {162, -3},  {271, -3},  {380, -3},  {487, -3},  {162, 98},  {271, 98},  {380, 98},
    {487, 98},  {271, 200}, {380, 200}, {487, 200}, {271, 302}, {380, 302}, {487, 302},
    {271, 404}, {380, 404}, {487, 404}, {271, 505}, {380, 505}, {487, 505},
};
// A boat sails to this point inside its cell.
constexpr Point BoatInCell{15, 19};
constexpr Point RivalStarts[Rivals] = {{76, 5}, {95, 80}, {63, 147}, {106, 213}};
constexpr Point PlayerStart{148, 450};
constexpr uint32_t RivalSailMs = 2500;
constexpr uint32_t PlayerSailMs = 2000;
constexpr uint32_t ArrivedWaitMs = 500;
constexpr uint32_t AllFishedWaitMs = 2000;

// Board layout.
constexpr Point DropNetsAt{29, 420};
constexpr Point RulesAt{246, 22};
constexpr int32_t RankColumnWidth = 29;
constexpr Point RivalRankAt{747, 16};
constexpr Point PlayerRankAt{740, 403};
constexpr int32_t RivalRowStep = 93;
constexpr Point RivalBarAt{611, 70};
constexpr Point PlayerBarAt{611, 478};
constexpr Point TreasureLightAt{614, 530};
constexpr int32_t TreasureLightStep = 29;
constexpr Point TotalBonusAt{110, 115};
constexpr int32_t TotalTextX = 428;
constexpr int32_t TotalFishY = 232;
constexpr int32_t TotalTreasureY = 277;
constexpr int32_t TotalRankY = 322;
constexpr int32_t TotalSumY = 379;

// ----- The catch -----
constexpr uint32_t PressedShowMs = 750;
constexpr uint32_t DeckWaitMs = 499;
constexpr int32_t NetFrames = 45;
constexpr int32_t WaterFrames = 15;
constexpr uint32_t NetFrameMs = 67;
constexpr uint32_t NetHoldMs = 250;
constexpr int32_t NetRise = 215;
constexpr uint32_t CatchMaxDelayMs = 5000;
constexpr uint32_t CatchContinueMs = 35000;
constexpr uint32_t FishFallMs = 1000;
constexpr uint32_t JunkFallMs = 750;
constexpr uint32_t TreasureFallMs = 750;
constexpr uint32_t TreasureRestMs = 1499;
constexpr uint32_t TreasureFlightMs = 750;
constexpr uint32_t GemStarts[Gems] = {0, 150, 450, 900, 1500};
constexpr uint32_t GemsRestMs = 2249;
constexpr uint32_t GemsRestShiftMs = 600;
constexpr int32_t FallBottom = 800;
constexpr int32_t FishPerSize[FishSizes] = {25, 50, 150};
constexpr int32_t FishLeft = 200;
constexpr int32_t FishSpreadByKind[2] = {245, 288}; // kinds 0 and 1; kind 2 by variant below
constexpr int32_t Kind2SpreadByVariant[4] = {263, 248, 329, 288};
constexpr int32_t FishPictureBase[FishKinds] = {9, 5, 1}; // "Fish%d.psd" = base + variant
constexpr int32_t JunkLeft = 265;
constexpr int32_t JunkSpread = 108;
constexpr Point NetAt{175, 0};
constexpr Point WaterAt{0, 245};
constexpr Point DeckAt{0, 264};
constexpr Point ScoreBoxAt{561, 1};
constexpr Point ShownValueAt[FishKinds] = {{764, 99}, {764, 150}, {764, 193}};
constexpr Point ClickContinueAt{160, 62};

struct Treasure {
    const char* picture;
    Point dropAt;
    const char* icon;
    Point iconAt;
    const char* landingSound;
};
constexpr Treasure Treasures[TreasureKinds] = {
    {"Chalice.psd", {321, 375}, "ChaliceIcon.psd", {689, 335}, "Bonus\\FFDropChalice.mp3"},
    {"Chest.psd", {432, 298}, "ChestIcon.psd", {628, 339}, "Bonus\\FFDropChest.mp3"},
    {"Cross.psd", {252, 300}, "CrossIcon.psd", {722, 295}, "Bonus\\FFDropCross.mp3"},
    {"Crown.psd", {505, 402}, "CrownIcon.psd", {675, 292}, "Bonus\\FFDropCrown.mp3"},
    {"Statue.psd", {201, 153}, "StatueIcon.psd", {585, 296}, "Bonus\\FFDropStatue.mp3"},
    {nullptr, {396, 440}, "GemIcon.psd", {628, 299}, "Bonus\\FFDropGems.mp3"},
};
// The gems in falling order, each with its own resting point.
inline constexpr const char* GemPictures[Gems] = {"YellowGem.psd", "GreenGem.psd", "BlueGem.psd",
                                                  "WhiteGem.psd", "RedGem.psd"};
constexpr Point GemDropAt[Gems] = {{417, 425}, {444, 433}, {380, 444}, {445, 455}, {396, 440}};
inline constexpr const char* JunkPictures[JunkKinds] = {"JunkAnchor.psd", "JunkBarrel.psd", "JunkBoot.psd",
                                                        "JunkCan.psd", "JunkTire.psd"};

// ----- Pictures -----
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DedivuDudirod\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DedivuDudirod\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DedivuDudirod\\Symbols\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DedivuDudirod\\Bonus\\";
inline constexpr const char* WavesMovieFile = "..\\Gfx\\SlotGames\\DedivuDudirod\\ReelPlate\\Waves.avi";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DedivuDudirod\\ReelPlate\\Logo%d.psd";
inline constexpr const char* BonusFontFile = "..\\Gfx\\SlotGames\\DedivuDudirod\\Bonus\\FontSmall.psd";
inline constexpr int32_t BonusFontWidths[10] = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
constexpr uint32_t LogoFrameMs = 12000;

inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Captain.psd", "Grouper.psd", "Pelican.psd",  "Preserver.psd", "Seagull.psd", "Sextant.psd",
    "Tuna.psd",    "Whale.psd",   "Sailfish.psd", "Scatter.psd",   "Bonus.psd",   "Special.psd",
};

// A win animation: its symbol, frames "<name>%02d.psd" from 00, how it is stepped (held on its last
// frame, or back and forth with its two holds) and where it sits against its cell.
struct SymbolAnimation {
    int32_t symbol;
    const char* pattern;
    int32_t frames;
    uint32_t holdMs;
    bool pingPong;
    uint32_t pingPongStartHoldMs;
    Point offset;
};
constexpr uint32_t AnimationFrameMs = 67;
constexpr int32_t AnimationCount = 9;
// In loading order: Scatter, Bonus, Captain, Pelican; Preserver, Seagull, Tuna; Whale, Sailfish.
constexpr SymbolAnimation Animations[AnimationCount] = {
    {10, "Scatter%02d.psd", 15, 1200, false, 0, {-192, 0}},
    {11, "Bonus%02d.psd", 30, 0, false, 0, {0, -8}},
    {1, "Captain%02d.psd", 15, 250, true, 1000, {-12, 0}},
    {3, "Pelican%02d.psd", 30, 0, false, 0, {0, -26}},
    {4, "Preserver%02d.psd", 30, 0, false, 0, {-17, -26}},
    {5, "Seagull%02d.psd", 30, 0, false, 0, {-6, -18}},
    {7, "Tuna%02d.psd", 15, 0, false, 0, {-4, 0}},
    {8, "Whale%02d.psd", 45, 0, false, 0, {-7, 0}},
    {9, "Sailfish%02d.psd", 22, 0, false, 0, {-7, 0}},
};
// The animations each load step takes, from step 30.
constexpr int32_t AnimationsPerStep[3] = {4, 3, 2};

// ----- Sounds -----
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DedivuDudirod\\";

// Win sounds by symbol id; the Captain draws one of three files when it plays.
inline constexpr const char* WinSoundFiles[11] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFCaptain1.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFPelican.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFPreserver.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFSeagull.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFTuna.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFWhale.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFSailfish.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFScatter.mp3",
};
inline constexpr const char* CaptainSoundFiles[3] = {
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFCaptain1.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFCaptain2.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFCaptain3.mp3",
};

// Jingles by kind; the others keep the file they had.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DedivuDudirod\\FFLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

inline constexpr const char* MarqueeTexts[2] = {"CATCH OF THE DAY!", "FISHING FOR FORTUNES!"};

constexpr uint32_t BonusMusicRelayMs = 38593;
constexpr uint32_t AmbienceRelayMs = 10000;
constexpr int32_t FishDropSounds = 18;
constexpr int32_t CongratsSounds = 3;

// The trigger sound of every feature but the in-game bonus.
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\DedivuDudirod\\FFBonus.mp3";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
    .triggerSampleMade = TriggerSampleMade::Always,
    // The expansion's re-reading pays the spin again with more wilds as it ends.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace DedivuDudirod
