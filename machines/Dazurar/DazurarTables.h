#pragma once
// The constant data of "Dazurar": pay table, the two strip sets, the bite values and strip, the coffin
// game's values and places, and the picture and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Dazurar {

constexpr int32_t SymbolCount = 13;
constexpr int32_t Paylines = 15;
constexpr uint32_t AnimationFrameMs = 67;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is times the total
// bet, paid anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 20, 100},     // 1 Castle
    {0, 0, 15, 50, 250},    // 2 Harker
    {0, 0, 10, 30, 200},    // 3 Lucy
    {0, 0, 20, 100, 400},   // 4 Mina
    {0, 0, 10, 20, 150},    // 5 Renfield
    {0, 0, 15, 100, 400},   // 6 VanHelsing
    {0, 0, 10, 20, 150},    // 7 Wolf
    {0, 0, 5, 15, 50},      // 8 Bat
    {0, 5, 50, 200, 500},   // 9 Hypnotize
    {0, 0, 3, 25, 100},     // 10 Scatter
    {0, 0, 0, 0, 0},        // 11 InGameBonus
    {0, 0, 0, 0, 0},        // 12 Bonus
    {0, 5, 50, 1000, 3000}, // 13 Wild
};

// The RealWorld strips.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 4, 2, 9, 3, 2, 1, 5, 8, 3, 6, 1,  9, 10, 3, 4, 1, 7, 4, 9, 13, 7, 8, 2, 6, 4, 8, 9, 6, 5, 8, 10,
     2, 5, 8, 5, 4, 3, 1, 6, 8, 4, 5, 10, 7, 1,  8, 9, 1, 3, 6, 1, 7,  5, 3, 7, 4, 8, 7, 6, 2, 7, 5, 6},
    {2, 4, 12, 9, 3, 6,  1, 9, 3, 1, 6, 3,  1, 10, 2, 4, 12, 7, 4, 9, 5, 1, 7, 2, 13, 12, 3, 8,  6, 1, 8, 10,
     2, 5, 8,  5, 4, 10, 1, 6, 8, 4, 5, 10, 7, 1,  8, 9, 12, 3, 6, 9, 7, 5, 3, 7, 4,  9,  7, 12, 2, 7, 5, 6},
    {2, 4, 12, 9, 3, 2, 1, 11, 8, 3, 6, 1,  9, 10, 2, 4, 12, 8, 4, 9, 13, 7, 8, 2, 6, 12, 8, 9,  6, 1, 8, 10,
     2, 5, 8,  5, 4, 3, 1, 6,  8, 4, 5, 10, 7, 1,  8, 6, 12, 3, 6, 1, 7,  5, 3, 7, 4, 8,  7, 12, 2, 7, 5, 6},
    {2, 4, 12, 9, 3, 6, 1, 9, 3, 1, 5, 3, 1, 10, 2, 4, 12, 7, 4, 3, 5, 1, 7, 2, 13, 12, 3, 8,  6, 1, 8, 10,
     2, 5, 8,  1, 4, 5, 1, 6, 8, 2, 5, 8, 7, 1,  8, 9, 12, 3, 6, 9, 7, 5, 3, 7, 4,  9,  7, 12, 2, 7, 5, 6},
    {2, 4, 2, 9, 3, 2, 1, 5, 8, 3, 6, 1,  9, 10, 3, 4, 6, 7, 4, 9, 13, 7, 8, 2, 6, 4, 8, 9, 6, 5, 8, 10,
     2, 5, 6, 9, 4, 3, 1, 6, 8, 4, 5, 10, 7, 1,  8, 9, 1, 3, 6, 1, 7,  5, 3, 7, 4, 8, 7, 6, 2, 7, 5, 6},
};

// One changed position of the DreamWorld set: reel 1 to 5, position 0 to 63, the new symbol.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t symbol;
};

// DreamWorld: three Wilds on every reel, and a sixth Bonus on reel 4.
constexpr StripChange DreamWorldChanges[] = {
    {1, 8, 13},  {1, 39, 13}, {2, 45, 13}, {2, 49, 13}, {3, 15, 13}, {3, 28, 13},
    {4, 18, 13}, {4, 39, 13}, {4, 54, 12}, {5, 10, 13}, {5, 59, 13},
};

// The developer force: reels 2 to 4 at 3 show Bonus in the middle row; reel 3 at 8 shows InGameBonus.
constexpr int32_t ForcedBonusStop = 3;
constexpr int32_t ForcedBiteStop = 8;

// ----- Bite bonus -----

// The pay of one bitten cell by the symbol it shows after the respin, times the total bet; by id - 1.
constexpr int32_t BiteValueTable[SymbolCount] = {2, 6, 5, 8, 4, 7, 3, 1, 9, 0, 0, 0, 10};

// The one strip the bitten cells take their new symbols from.
constexpr int32_t BiteRespinStrip[StripLength] = {
    8, 1, 5, 7,  9, 3, 6, 1, 7, 8, 5, 13, 3, 8, 2, 5, 7, 2, 4, 8, 1, 9, 5, 8, 3, 6, 1, 7, 6, 8, 2, 5,
    1, 2, 3, 13, 1, 8, 6, 9, 3, 8, 7, 2,  4, 1, 5, 8, 3, 5, 7, 2, 1, 8, 5, 7, 4, 1, 7, 5, 8, 3, 1, 7,
};

constexpr int32_t CellCount = ReelCount * RowCount;
constexpr int32_t FlockSize = 25;
constexpr int32_t SwarmSize = 100;
constexpr int32_t BatFrames = 4;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// The last frame of the InGameBonus animation, also the bite mark.
constexpr int32_t BiteFrame = 19;

// ----- Coffin bonus -----

constexpr int32_t CoffinCount = 5;
constexpr int32_t WeaponCount = 5;
constexpr int32_t LidFrames = 7;
constexpr int32_t SmallBatFrames = 46;
constexpr int32_t BigBatFrames = 45;
constexpr int32_t DazurarAppearFrames = 45;
constexpr int32_t DazurarIdleFrames = 30;
constexpr int32_t DazurarIdleFirst = 45;

// Coffin value factors times the total bet, one row drawn per game.
constexpr double CoffinValueTable[8][CoffinCount] = {
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.5, 1, 1.5, 2, 2.5},
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.25, 0.5, 0.75, 1, 1.25},
    {0.5, 1, 1.5, 2, 2.5},
    {0.5, 1, 1.5, 2, 2.5},
    {1, 2, 3, 4, 5},
    {2, 3, 4, 5, 6},
};

struct Weapon {
    const char* picture;
    const char* mouseOverPicture;
    const char* placingSound;
    Point at;
    HitRect hit;
    Point grab; // where the half-size picture is held while it follows the mouse
};

// Garlic, holy water, sunlight, cross, stake: multipliers 1 to 5.
constexpr Weapon Weapons[WeaponCount] = {
    {"Garlic.psd", "GarlicMO.psd", "DRPlaceGarlic.mp3", {578, 50}, {616, 70, 166, 150}, {70, 52}},
    {"HolyWater.psd", "HolyWaterMO.psd", "DRPlaceHolyWater.mp3", {460, -1}, {500, 28, 87, 244}, {58, 56}},
    {"Sunlight.psd", "SunlightMO.psd", "DRPlaceSunlight.mp3", {256, -4}, {310, 13, 140, 248}, {63, 58}},
    {"Cross.psd", "CrossMO.psd", "DRPlaceCross.mp3", {123, -4}, {160, 16, 135, 254}, {81, 56}},
    {"Stake.psd", "StakeMO.psd", "DRPlaceStake.mp3", {-21, 0}, {1, 4, 132, 278}, {97, 50}},
};

struct Coffin {
    HitRect hit;
    Point lid;
    Point value; // value text, and where the bats fly
    Point weapon;
    Point mouseOver;
    Point skeleton;
    Point smallBats;
    Point bigBat;
    Point dazurar;
};

constexpr Coffin Coffins[CoffinCount] = {
    {{19, 317, 144, 199},
     {0, 243},
     {81, 445},
     {79, 514},
     {15, 295},
     {81, 326},
     {-28, -7},
     {-22, 160},
     {-58, 149}},
    {{181, 317, 129, 199},
     {122, 242},
     {225, 445},
     {229, 514},
     {161, 298},
     {224, 326},
     {118, -7},
     {113, 160},
     {89, 149}},
    {{325, 317, 124, 199},
     {341, 242},
     {388, 445},
     {386, 514},
     {316, 300},
     {363, 328},
     {275, -7},
     {260, 160},
     {252, 150}},
    {{463, 317, 132, 199},
     {472, 246},
     {555, 445},
     {555, 520},
     {451, 303},
     {498, 326},
     {440, 0},
     {411, 160},
     {413, 155}},
    {{610, 317, 171, 199},
     {608, 240},
     {720, 445},
     {719, 514},
     {585, 299},
     {623, 325},
     {560, -3},
     {555, 160},
     {577, 153}},
};

// Prompt pictures by prompt index.
inline constexpr const char* PromptFiles[5] = {"WellDone1.psd", "WellDone2.psd", "ChooseWeapon.psd",
                                               "ChooseAnother.psd", "ChooseCoffin.psd"};

// ----- Files -----

inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Dazurar\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Dazurar\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Dazurar\\Symbols\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Dazurar\\Bonus\\";
inline constexpr const char* BatsFolder = "..\\Gfx\\SlotGames\\Dazurar\\InGameBats\\";
inline constexpr const char* BitePicturesFolder = "..\\Gfx\\SlotGames\\Dazurar\\Symbols\\InGameBonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Dazurar\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Dazurar\\LogoAnim\\Logo%d.psd";
inline constexpr const char* FontFile = "..\\Gfx\\SlotGames\\Dazurar\\DazurarFont.psd";
inline constexpr int32_t FontWidths[10] = {27, 21, 23, 22, 27, 22, 26, 23, 26, 25};

// Still symbol pictures by symbol id - 1, under the symbols folder.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Castle\\Castle_00.psd",
    "Harker\\Harker_00.psd",
    "Lucy\\Lucy_00.psd",
    "Mina\\Mina_00.psd",
    "Renfield\\Renfield_00.psd",
    "VanHelsing\\VanHelsing_00.psd",
    "Wolf\\Wolf_00.psd",
    "Bat.psd",
    "Hypnotize\\Hypnotize_0.psd",
    "Scatter\\Scatter_00.psd",
    "InGameBonus\\InGameBonus_00.psd",
    "Bonus\\Bonus16.psd",
    "Wild\\Wild_00.psd",
};

// A symbol animation: its pattern under the animations folder, first file number, frames, and how it
// ends (held on its last frame, or back and forth).
struct SymbolAnimation {
    int32_t symbol;
    const char* pattern;
    int32_t first;
    int32_t frames;
    uint32_t holdMs;
    bool pingPong;
    uint32_t pingPongHoldMs;
};

// In loading order; Bat has none.
constexpr int32_t AnimationCount = 12;
constexpr SymbolAnimation Animations[AnimationCount] = {
    {10, "Scatter\\Scatter_%02d.psd", 0, 30, 1000, false, 0},
    {11, "InGameBonus\\InGameBonus_%02d.psd", 0, 20, 1000, false, 0},
    {13, "Wild\\Wild_%02d.psd", 0, 50, 0, false, 0},
    {1, "Castle\\Castle_%02d.psd", 0, 91, 0, false, 0},
    {2, "Harker\\Harker_%02d.psd", 0, 30, 0, false, 0},
    {3, "Lucy\\Lucy_%02d.psd", 0, 60, 1000, false, 0},
    {4, "Mina\\Mina_%02d.psd", 0, 60, 1000, false, 0},
    {5, "Renfield\\Renfield_%02d.psd", 0, 60, 1000, false, 0},
    {6, "VanHelsing\\VanHelsing_%02d.psd", 0, 30, 0, false, 0},
    {7, "Wolf\\Wolf_%02d.psd", 0, 45, 1000, false, 0},
    {9, "Hypnotize\\Hypnotize_%d.psd", 0, 120, 0, true, 500},
    {12, "Bonus\\Bonus%02d.psd", 16, 30, 0, false, 0},
};
// The feature triggers hold their animations on the last frame this long.
constexpr uint32_t TriggerHoldMs = 4000;

// Win sounds by symbol id; Bat, InGameBonus and Bonus have none.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Dazurar\\DRCastle.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRHarker.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRLucy.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRMina.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRRenfield.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRVanHelsing.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRWolf.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Dazurar\\DRHypnotize.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Dazurar\\DRWild.mp3",
};

// Jingles by kind; the others keep the file they had.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Dazurar\\DRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Dazurar\\DRSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Dazurar\\DRLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

inline constexpr const char* MarqueeTexts[2] = {"BLOOD SUCKING SLOTS!", "DAZURAR!"};

constexpr int32_t CoffinMusicRelayMs = 41143;
constexpr int32_t RespinMusicRelayMs = 75000;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    // The bite pays the window again as it ends, with the wilds it leaves.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace Dazurar
