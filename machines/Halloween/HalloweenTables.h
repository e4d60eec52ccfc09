/*
 * Holds the Halloween machine's fixed data: symbol ids and pay table, three sets of reel strips,
 * asset folders and file names, the sound and jingle tables the descriptor passes on, and the
 * tables for the pumpkin choice and the Pumpkin Patch. Tables by symbol are indexed by id - 1,
 * except WinSoundFiles, which is indexed by id and leaves slot 0 empty. The Pumpkin Patch code
 * takes its layout, frame counts, picks, multipliers and hot spots from here, and its loaders use
 * the same frame counts to name the files they read.
 */
#pragma once
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

// The constant data of "Ravazizad": pay table, reel strips, file names and the pumpkin tables.
namespace Halloween {

// Ids run from 1 to 11, so tables by id - 1 have SymbolCount entries, and WinSoundFiles, indexed
// by id, has one more, with no sound for ids 3, 5 and 10.
constexpr int32_t SymbolCount = 11;
constexpr int32_t Scatter = 9;
// Appears only on the free-spin strips.
constexpr int32_t GroupOfPumpkins = 10;
// Sits at position 7 of every reel in all three strip sets.
constexpr int32_t Wild = 11;

// Credits per credit bet on a line for a run of 1 to 5 (row 9, the scatter, times the total bet).
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 150, 400}, {0, 0, 10, 50, 250}, {0, 0, 5, 50, 100},      {0, 0, 15, 75, 250},
    {0, 0, 5, 25, 100},   {0, 0, 10, 50, 125}, {0, 5, 20, 300, 800},    {0, 0, 5, 25, 100},
    {0, 1, 2, 5, 10},     {0, 0, 0, 0, 0},     {0, 10, 25, 1000, 5000},
};

// Wild 11 stands in for every symbol but the scatter and the pumpkins, which end a run of wilds; the
// scatter pays nothing on a line.
constexpr PaylineRule LineRule =
    StandardWildRule(Wild, SymbolsOf({Scatter, GroupOfPumpkins}), SymbolsOf({Scatter}));
// Every line and scatter win of a free spin is doubled.
constexpr int32_t FreeSpinFactor = 2;
constexpr int32_t FreeSpinsAwarded = 10;
// The developer keys stop reels 1 to 3 here: a scatter on each, in every strip set.
constexpr int32_t ForcedScatterStop = 27;

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 1, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 9, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 1, 2, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 2, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 6, 2, 8, 2, 8, 1, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 9, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 2, 1, 2, 8, 2, 8, 1, 3, 4, 7, 11, 6, 4, 3, 6, 4, 4, 1, 3, 9, 7, 1, 8, 9,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
};
// Matches the real-world strips at most positions, with some changed to the wild: position 15 of
// reel 1 is 11 here and 3 there.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 1, 11, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  2, 6, 8, 7, 3, 2, 9, 2,  5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8,  2, 8, 9, 3, 4, 7, 11, 6, 4, 11, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 11, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5,  2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4,  6, 3, 1, 11, 5, 1, 11, 8, 2, 8, 1, 2, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 2, 3,
     6, 5, 6, 11, 4, 8, 6, 3,  9, 6, 8,  7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5,  6, 2, 8, 2, 8, 1, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 11,
     6, 5, 6, 2, 4, 8, 6, 3,  11, 6, 8, 9, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 2, 1, 2, 8, 2, 11, 1, 3, 4, 7, 11, 6, 4, 3, 6, 4, 4, 1, 3, 9, 7, 1, 8, 9,
     6, 5, 6, 2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2,  9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
};
// Each reel here holds exactly one 10, the group of pumpkins, which neither other set contains.
constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {7, 4, 3, 10, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 1, 3, 4, 2, 11, 6, 4, 3, 6, 8, 4, 6, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2,  9, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 10, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 9, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6,  2, 4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 5, 1, 2, 8, 2, 8, 1, 10, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 2, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  8, 6, 8, 7, 3, 2, 9, 2,  5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 4, 6, 3, 1, 11, 10, 6, 2, 8, 2, 8, 1, 3, 4, 7, 11, 6, 4, 3, 6, 8, 4, 1, 3, 9, 7, 1, 8, 3,
     6, 5, 6, 2, 4, 8, 6, 3,  5,  6, 8, 9, 3, 2, 9, 2, 5, 8, 6,  5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
    {7, 4, 3, 10, 6, 3, 1, 11, 2, 4, 5, 8, 2, 8, 1, 3, 4, 7, 5, 6, 4, 3, 6, 4, 4, 1, 3, 9, 8, 1, 8, 9,
     6, 5, 6, 2,  4, 8, 6, 3,  5, 6, 8, 7, 3, 2, 9, 2, 5, 8, 6, 5, 3, 5, 2, 5, 8, 8, 1, 2, 5, 7, 4, 5},
};

// Each folder ends in a separator, so file names are appended directly, as the bonus loaders do
// with BonusFolder.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Ravazizad\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Ravazizad\\Symbols\\";
constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\Ravazizad\\Symbols\\";
constexpr const char* PopUpFolder = "..\\Gfx\\SlotGames\\Ravazizad\\PopUp\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Ravazizad\\BonusRound\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Ravazizad\\";
constexpr const char* ReelPlateFile = "..\\Gfx\\SlotGames\\Ravazizad\\ReelPlate\\HalloweenReelPlate.jpg";
constexpr const char* FreeSpinReelPlateFile =
    "..\\Gfx\\SlotGames\\Ravazizad\\ReelPlate\\HalloweenReelPlateFreeSpins.jpg";
// %d takes a number to name each payglass picture, as LogoPattern does for the logo.
constexpr const char* PayglassPattern = "..\\Gfx\\SlotGames\\Ravazizad\\ReelPlate\\Payglass%d.jpg";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Ravazizad\\ReelPlate\\Logo%d.psd";

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bag.00.psd",  "Blackcat.00.psd",    "Crow.00.psd",  "Ghost.00.psd",   "Graveyard.00.psd",
    "Hand.00.psd", "SpookyHouse.00.psd", "Witch.00.psd", "Scatter.00.psd", "GroupOfPumpkins.00.psd",
    "Wild.00.psd",
};
// Win movies by symbol id - 1, in the movie folder; none for 3 and 5. Only the wild's has alpha.
constexpr const char* MovieFiles[SymbolCount] = {
    "Bag.bik",         "Blackcat.bik", nullptr,       "Ghost.bik",           nullptr,    "Hand.bik",
    "SpookyHouse.bik", "Witch.bik",    "Scatter.bik", "GroupOfPumpkins.bik", "Wild.bik",
};

// Win sounds by symbol id.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HBag.mp3",
    "..\\Sounds\\SlotGames\\Ravazizad\\HBlackCat.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HGhost.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HHand.mp3",
    "..\\Sounds\\SlotGames\\Ravazizad\\HSpookyHouse.mp3",
    "..\\Sounds\\SlotGames\\Ravazizad\\HWitch.mp3",
    "..\\Sounds\\SlotGames\\Ravazizad\\HScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Ravazizad\\HSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Ravazizad\\HLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"PUMPKIN PATCH!", "ALL HALLOW'S EVE!"};

// ----- All Hallow's Eve -----
constexpr int32_t CellMultiplierTable[11] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};

// ----- Pumpkin choice -----
constexpr Point PopupPosition{200, 97};
// ChoiceHotSpots start at ChoicePositions and add each pumpkin's width and height: the left one
// spans x 216 to 344.
constexpr Point ChoosePromptPosition{331, 112};
constexpr Point ChoicePositions[2] = {{216, 105}, {458, 108}};
constexpr HitRect ChoiceHotSpots[2] = {{216, 105, 129, 130}, {458, 108, 136, 124}};
constexpr Point ChoiceResultPositions[2] = {{230, 109}, {226, 108}};

// ----- Pumpkin Patch -----
constexpr int32_t PumpkinCount = 12;
// Three rows of four make the twelve pumpkins, and each row's four use the four column slots once
// each.
constexpr int32_t PumpkinsPerRow = 4;
// The idle files are numbered 00 to 20.
constexpr int32_t IdleFrames = 21;
constexpr int32_t HoverFrames = 10;
// Pumpkins 1 to 9 reuse their frame-12 file for frame 13.
constexpr int32_t HopFrames = 14;
// Dust is drawn over the first eight hop frames only.
constexpr int32_t DustFrames = 8;
constexpr int32_t StartPicks = 5;
// Added after the witch's flight, even when no picks were left.
constexpr int32_t WitchExtraPicks = 5;
// Drawn by RandomUInt32() % 10, so the mean multiplier is (4 + 6 + 4 + 5 + 10) / 10 = 2.9.
constexpr int32_t PumpkinMultiplierTable[10] = {1, 1, 1, 1, 2, 2, 2, 4, 5, 10};
// Hot-spot offset and size before scaling, by pumpkin picture.
constexpr int32_t HotSpotX[PumpkinCount] = {17, 22, 15, 42, 28, 16, 37, 30, 36, 46, 44, 31};
// Like HotSpotX, indexed by picture and multiplied by the row's scale before use.
constexpr int32_t HotSpotY[PumpkinCount] = {26, 31, 22, 8, 20, 24, 42, 38, 34, 7, 51, 17};
constexpr int32_t HotSpotW[PumpkinCount] = {171, 154, 181, 119, 147, 168, 124, 143, 119, 117, 108, 135};
constexpr int32_t HotSpotH[PumpkinCount] = {151, 158, 156, 174, 160, 157, 139, 143, 137, 173, 130, 164};
// A row's pumpkins sit from baseY to baseY + spanY - 1; spanY is used as a modulus, so it must not
// be zero.
struct PumpkinRow {
    float scale;
    int32_t baseY;
    uint32_t spanY;
};
// Rows run back to front with growing scale and y: row 2 spans y 327 to 441 at full size.
constexpr PumpkinRow PumpkinRows[3] = {{0.75f, 149, 46}, {0.85f, 220, 71}, {1.0f, 327, 115}};
// The flight is level at y 98, starting with the 530-wide witch movie ending at the left edge.
constexpr Point WitchStart{-530, 98};
constexpr Point WitchEnd{1452, 98};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace Halloween
