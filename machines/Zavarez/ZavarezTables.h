/*
 * Holds the fixed data of one five-reel machine and its haunted-house bonus as compile-time
 * constants; only the font-width lambda and ItemSoundFile compute anything, and both can run at
 * compile time. The strips, WinSoundFiles and the stop constants use symbol ids 1 to 12, while
 * PayTable, SymbolFiles and the first twelve AnimationFiles entries are indexed 0 to 11, so id n
 * reads entry n-1. The bonus tables are tied together by the Room values, which index RoomItems,
 * RoomItemCount and VisitorPositions and fill each window's room field. The Descriptor at the end
 * hands the engine this machine's jingle table and its scatter id, 11.
 */
#pragma once
// The constant data of "Varivid Ez Ede Rizod": pay table, the DreamWorld and RealWorld strips, the
// haunted-house bonus's rooms, items and mansion windows, and the names of its pictures, animations,
// fonts and sounds.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Zavarez {

// Entries indexed 0 to 11 are read with id minus one: the wild, id 12, is PayTable row 11, and the
// chest of bats, id 11, is row 10.
constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; row 11 (the scatter) is paid times
// the total bet. The odd five-of-a-kind values are the table's own.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 10, 20, 100},     // 1 candlestick
    {0, 0, 50, 100, 2031},   // 2 dude
    {0, 0, 30, 100, 1031},   // 3 gargoyle
    {0, 0, 25, 70, 500},     // 4 noose
    {0, 0, 10, 30, 150},     // 5 painting
    {0, 0, 20, 50, 300},     // 6 rat
    {0, 2, 5, 20, 100},      // 7 rocking chair
    {0, 0, 10, 40, 200},     // 8 spider
    {0, 0, 0, 0, 0},         // 9 Spooky Spins
    {0, 0, 0, 0, 0},         // 10 house bonus
    {0, 2, 5, 20, 90},       // 11 chest of bats, scatter (x total bet)
    {0, 10, 100, 2000, 3131} // 12 wild
};

// DreamWorld: three wilds per reel.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2, 7, 6, 10, 8, 5, 3,  4, 10, 7, 4, 12, 5, 7, 4, 7, 4,  8, 9, 8, 5, 8, 7,  6, 8, 12, 5, 3, 7,  1, 8, 12,
     5, 1, 9, 2,  3, 1, 11, 3, 1,  6, 7, 10, 5, 6, 1, 2, 10, 7, 6, 1, 7, 1, 10, 5, 3, 2,  6, 4, 11, 8, 5, 4},
    {2, 7, 6, 2, 8, 5, 3, 4, 2, 6, 4,  12, 5, 7, 5, 3, 4, 7, 11, 8, 5, 7, 4, 6, 8, 7, 5, 3, 11, 1, 8, 12,
     8, 7, 4, 2, 3, 1, 5, 3, 1, 6, 12, 5,  8, 6, 1, 2, 1, 7, 6,  5, 7, 1, 7, 5, 3, 2, 6, 4, 1,  8, 5, 4},
    {2, 7, 6, 10, 8, 5,  3, 4, 10, 1,  4, 12, 5, 7, 4, 1, 4,  6, 7, 8, 5, 6, 4,  6, 8, 2, 5, 3, 11, 1, 8, 7,
     8, 1, 7, 2,  3, 12, 7, 3, 1,  12, 6, 11, 5, 6, 1, 2, 10, 6, 7, 5, 7, 1, 10, 5, 3, 2, 6, 4, 1,  8, 5, 4},
    {2, 7, 6, 8, 8, 5, 3,  4, 2, 6, 4, 12, 7, 5, 7, 12, 4, 7, 11, 8, 5, 7, 4, 6, 5, 7, 5, 3, 11, 1, 8, 7,
     8, 1, 4, 2, 3, 1, 12, 3, 1, 6, 3, 5,  7, 6, 1, 2,  1, 5, 6,  1, 7, 1, 5, 1, 3, 2, 6, 4, 1,  8, 5, 4},
    {4, 7, 6, 10, 8, 5, 3,  4, 10, 8, 4, 12, 5, 7, 5, 3, 4,  5, 9, 8, 5, 7, 12, 6, 8, 7, 5, 4, 9,  1, 12, 8,
     7, 1, 9, 2,  3, 1, 11, 3, 1,  6, 7, 10, 1, 6, 1, 2, 10, 1, 6, 7, 1, 7, 10, 5, 1, 2, 6, 4, 11, 8, 5,  7},
};

// RealWorld: one wild per reel.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 7, 6, 10, 8, 5, 3,  4, 10, 8, 4, 12, 5, 7, 4, 7, 4,  8, 9, 8, 5, 8, 7,  6, 8, 6, 5, 3, 7,  1, 8, 7,
     5, 1, 9, 2,  3, 1, 11, 3, 1,  6, 8, 10, 5, 6, 1, 2, 10, 7, 6, 1, 5, 1, 10, 5, 3, 2, 6, 4, 11, 8, 5, 4},
    {2, 7, 6, 2, 8, 5, 3, 4, 2, 8, 4, 12, 5, 7, 5, 3, 4, 7, 11, 8, 5, 7, 4, 6, 8, 6, 5, 3, 1, 3, 8, 7,
     8, 7, 4, 2, 3, 1, 5, 3, 1, 6, 8, 5,  8, 6, 1, 2, 1, 7, 6,  5, 7, 1, 7, 5, 3, 2, 6, 4, 1, 8, 5, 4},
    {2, 7, 6, 10, 8, 5, 3, 4, 10, 8, 4, 12, 5, 7, 4, 5, 4,  6, 11, 8, 5, 6, 4,  6, 8, 1, 5, 3, 11, 1, 8, 7,
     8, 1, 7, 2,  3, 1, 7, 3, 1,  7, 6, 7,  5, 6, 1, 2, 10, 6, 7,  5, 7, 1, 10, 5, 3, 2, 6, 4, 1,  8, 5, 4},
    {2, 7, 6, 8, 8, 5, 3, 4, 2, 8, 4, 12, 7, 5, 7, 6, 4, 7, 11, 8, 5, 7, 4, 6, 5, 8, 5, 3, 8, 1, 8, 3,
     8, 1, 4, 2, 3, 1, 7, 3, 1, 6, 7, 5,  7, 6, 1, 2, 1, 5, 6,  1, 7, 1, 5, 1, 3, 2, 6, 4, 1, 8, 5, 4},
    {4, 7, 6, 10, 8, 5, 3,  4, 10, 8, 4, 12, 5, 7, 5, 3, 4,  5, 9, 8, 5, 7, 2,  6, 8, 3, 5, 4, 7,  1, 7, 8,
     5, 1, 9, 2,  3, 1, 11, 3, 1,  6, 7, 10, 1, 6, 1, 2, 10, 1, 6, 7, 1, 7, 10, 5, 1, 2, 6, 4, 11, 8, 5, 7},
};

// The developer keys' stops: the house-bonus symbol at 3 of reels 1, 3 and 5, the Spooky Spins symbol
// at 18 of reels 1 and 5, in both sets.
constexpr int32_t HouseBonusStop = 3;
// Stops are zero-based: entry 18 of the first DreamWorld reel is 9, the Spooky Spins id, and entry
// 3 is 10, the house-bonus id; the same holds for reel 5 and for the RealWorld strips.
constexpr int32_t SpookySpinsStop = 18;

constexpr int32_t SpookySpinsAwarded = 7;
// Only indices 0 and 1 exist, so callers must map any marquee to one of the two.
constexpr const char* MarqueeTexts[2] = {"HAUNTED WINNINGS!", "SPOOKY SPINS!"};

// ----- Folders -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\";
// Paths are relative and backslash-separated; the picture names further down are joined to one of
// these folders rather than carrying a folder of their own.
constexpr const char* AnimationFolder = "..\\gfx\\SlotGames\\VarividEzEdeRizod\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\";
constexpr const char* MansionFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\BeginningBonusRound\\";
constexpr const char* UpstairsFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\Upstairs\\";
constexpr const char* MainRoomFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\MainRoom\\";
constexpr const char* BasementFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\Basement\\";
constexpr const char* ScaredDudeFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\ScaredDude\\";
constexpr const char* ScaresFolder = "..\\Gfx\\SlotGames\\VarividEzEdeRizod\\Bonus\\BonusRoundScares\\";
// ZAVAREZ_SOUND below spells out this same path as a literal, because adjacent string literals can
// be joined at compile time but a const char* constant cannot. A change to this folder must be
// made in the macro too.
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZazuzarAderi\\";
constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\ZazuzarAderi\\HHBonus\\";
constexpr const char* VisitorSoundFolder = "..\\Sounds\\SlotGames\\ZazuzarAderi\\HHBonus\\DudeReactions\\";

// ----- Symbols and their animations -----
constexpr const char* SymbolFiles[SymbolCount] = {
    "CandleStickAnim\\CandleStick.00.psd", "Dude\\Dude.00.psd",
    "Gargoyle\\Gargoyle.00.psd",           "NooseAnim\\Noose.00.psd",
    "PaintingAnim\\Painting.00.psd",       "RatAnim\\RatSymbol.05.psd",
    "RockingChairAnim\\Rocker.00.psd",     "Spider\\Spider.00.psd",
    "InGameBonusAnim\\InGameBonus.psd",    "HouseBonusAnim\\HouseBonus.00.psd",
    "ChestBatsAnim\\ChestBats.00.psd",     "WildAnim\\WildHeater.00.psd",
};

// The candlestick plays its first row once, then its second over and over.
constexpr int CandleStickTable[2][7] = {{0, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13}};
// Index 6 is the last slot of CandleStickTable's seven-slot first row.
constexpr int CandleStickSwitchPosition = 6;
// Steps through frames 0 to 19 once, then repeats frame 19 for six more steps, 26 entries in all;
// the dude, gargoyle and spider entries give 26 as their sequenceLength to match.
constexpr int HoldLastOf20[26] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 18, 19, 19, 19, 19, 19, 19, 19};
// Three frames, each held for five steps, in the order 0, 1, 2, 1: twenty steps in all.
constexpr int NooseSequence[20] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
// Frames 0 to 6 in turn, then frame 6 held for eight more steps.
constexpr int PaintingSequence[15] = {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6};
// Starts mid-way at frame 5, climbs to 10 and holds it, falls to 0 and holds it, then climbs to 4,
// one below the opening frame.
constexpr int RatSequence[28] = {5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 9, 8, 7, 6,
                                 5, 4, 3, 2, 1, 0,  0,  0,  0,  0,  1, 2, 3, 4};
// Frames 0 to 15 once, then frame 15 held for nineteen more steps, 35 entries.
constexpr int ReelBatsSequence[35] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 15, 15,
                                      15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};

// Every sequence entry must be a frame index below frames: the noose's sequence uses 0 to 2
// against 3 frames, the rat's 0 to 10 against 11, the reel bats' 0 to 15 against 16.
struct AnimationFile {
    const char* pattern; // below the Symbols folder
    int32_t frames;
    // The reel bats use 67, the painting 125 and the rocker 140; every other entry uses 100.
    uint32_t frameMs;
    // When nonzero it must equal the length of the array that sequence points to, such as 28 for
    // RatSequence.
    int32_t sequenceLength; // 0: the frames in order
    const int* sequence;
    // Set only on the last two entries, the reel bats and the reel ghost.
    bool alpha;
};

// The fourteen animations, in member order.
enum AnimationIndex : int32_t {
    // Values index AnimationFiles and must keep the same order. The first twelve follow symbol ids
    // 1 to 12, so symbol id n uses animation n-1.
    CandleStickAnimation,
    DudeAnimation,
    GargoyleAnimation,
    NooseAnimation,
    PaintingAnimation,
    RatAnimation,
    RockerAnimation,
    SpiderAnimation,
    InGameBonusAnimation,
    HouseBonusAnimation,
    ChestBatsAnimation,
    WildHeaterAnimation,
    // The last two animations belong to no symbol id.
    ReelBatsAnimation,
    ReelGhostAnimation,
    // Fourteen, and the size of AnimationFiles; inserting a value here needs a matching row there.
    AnimationCount
};
// The in-game bonus row is the only one whose pattern has no %02d, and it has a single frame.
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {"CandleStickAnim\\CandleStick.%02d.psd", 14, 100, 0, nullptr, false},
    {"Dude\\Dude.%02d.psd", 20, 100, 26, HoldLastOf20, false},
    {"Gargoyle\\Gargoyle.%02d.psd", 20, 100, 26, HoldLastOf20, false},
    {"NooseAnim\\Noose.%02d.psd", 3, 100, 20, NooseSequence, false},
    {"PaintingAnim\\Painting.%02d.psd", 7, 125, 15, PaintingSequence, false},
    {"RatAnim\\RatSymbol.%02d.psd", 11, 100, 28, RatSequence, false},
    {"RockingChairAnim\\Rocker.%02d.psd", 16, 140, 0, nullptr, false},
    {"Spider\\Spider.%02d.psd", 20, 100, 26, HoldLastOf20, false},
    {"InGameBonusAnim\\InGameBonus.psd", 1, 100, 0, nullptr, false},
    {"HouseBonusAnim\\HouseBonus.%02d.psd", 18, 100, 0, nullptr, false},
    {"ChestBatsAnim\\ChestBats.%02d.psd", 7, 100, 0, nullptr, false},
    {"WildAnim\\WildHeater.%02d.psd", 20, 100, 0, nullptr, false},
    {"ReelBats\\BatsReel.%02d.psd", 16, 67, 35, ReelBatsSequence, true},
    {"ReelGhost\\ReelGhost.%02d.psd", 30, 100, 0, nullptr, true},
};
// The logo and the wild word over a haunted cell.
constexpr const char* LogoPattern =
    "..\\gfx\\SlotGames\\VarividEzEdeRizod\\ZavarezLogoAnim\\ZavarezLogo.%02d.psd";
constexpr int32_t LogoFrames = 21;
constexpr const char* WildWordPattern = "WildWord\\WildWord.%02d.psd";
constexpr int32_t WildWordFrames = 14;

// ----- Fonts of the house bonus -----
constexpr int32_t HauntedFontWidths[10] = {51, 35, 48, 48, 48, 45, 46, 41, 48, 46};
// An immediately called lambda builds the table at compile time: 96 widths indexed by character
// code minus the space code, covering codes 32 to 127. Codes not set below stay zero, so
// lower-case letters and most punctuation get no width. For 'C', 67 - 32 gives index 35, which
// takes letters[2], 23.
constexpr auto ZavarezFontWidths = [] {
    std::array<int32_t, 96> widths{};
    // The space is index 0 of the table.
    widths[' ' - ' '] = 10;
    widths['$' - ' '] = 16;
    widths[',' - ' '] = 8;
    widths['.' - ' '] = 8;
    widths[':' - ' '] = 8;
    // Digits start at index 16; '7' lands at 23 and gets digits[7], 18.
    constexpr int32_t digits[10] = {18, 14, 17, 17, 18, 18, 17, 18, 17, 17};
    for (int32_t d = 0; d < 10; ++d)
        widths['0' - ' ' + d] = digits[d];
    // Upper-case letters only, from index 33 for 'A' to 58 for 'Z'.
    constexpr int32_t letters[26] = {25, 22, 23, 25, 23, 21, 25, 26, 14, 19, 27, 23, 32,
                                     25, 25, 20, 25, 25, 18, 22, 25, 25, 34, 25, 25, 22};
    for (int32_t l = 0; l < 26; ++l)
        widths['A' - ' ' + l] = letters[l];
    return widths;
}();

// ----- Sounds -----
#define ZAVAREZ_SOUND(name) "..\\Sounds\\SlotGames\\ZazuzarAderi\\" name
// The win sound of each symbol id; null: none.
constexpr const char* WinSoundFiles[13] = {
    nullptr,
    ZAVAREZ_SOUND("HHCandlestick.mp3"),
    ZAVAREZ_SOUND("HHDude.mp3"),
    ZAVAREZ_SOUND("HHGargoyle.mp3"),
    ZAVAREZ_SOUND("HHNoose.mp3"),
    ZAVAREZ_SOUND("HHPainting.mp3"),
    ZAVAREZ_SOUND("HHRat.mp3"),
    ZAVAREZ_SOUND("HHRockingChair.mp3"),
    ZAVAREZ_SOUND("HHSpider.mp3"),
    nullptr,
    nullptr,
    ZAVAREZ_SOUND("HHBats.mp3"),
    ZAVAREZ_SOUND("HHWild.mp3"),
};
// Jingles by kind; kind 7 is the engine's electric buzz.
constexpr const char* IntroJingle = ZAVAREZ_SOUND("HHIntro.mp3");
constexpr const char* SmallJackJingle = ZAVAREZ_SOUND("HHSmalljack.mp3");
constexpr const char* LargeJackJingle = ZAVAREZ_SOUND("HHLargejack.mp3");
#undef ZAVAREZ_SOUND
constexpr const char* ReelGhostSoundPattern = "HHReelGhost%d.mp3";
constexpr const char* ReelStopSoundPattern = "HHReelStop%d.mp3";

// ----- The haunted-house bonus -----
constexpr int32_t RoomCount = 3;
// The second dimension of RoomItems; a room may offer fewer, as RoomItemCount says.
constexpr int32_t ItemsPerRoom = 9;
constexpr int32_t WindowCount = 9;
// These values index RoomItems, RoomItemCount and VisitorPositions and are stored in each window's
// room field.
enum Room : int32_t { Attic = 0, MainRoom = 1, Basement = 2 };
// Items a room offers: the basement's last two records are never on show.
constexpr int32_t RoomItemCount[RoomCount] = {9, 9, 7};

// What an item is and how it scares.
enum ItemKind : int32_t {
    // Kept in ItemLayout::kind and matched in ItemSoundFile. One kind can appear in more than one
    // room: Chair, Painting and Candles are in both the attic and the main room.
    Candles = 0,
    Mask = 1,
    Chest = 2,
    DeerHead = 3,
    Table = 4,
    Chair = 5,
    Mannequin = 6,
    Painting = 7,
    Books = 8,
    Urn = 9,
    Clock = 10,
    Piano = 11,
    Box = 12,
    Chairs = 13,
    Mirror = 14,
    HelpMe = 15,
    Furnace = 16,
    Knives = 17,
    Lamp = 18,
    GlowingEyes = 19,
    WindowSkull = 20,
};

struct ItemLayout {
    // Holds an ItemKind value.
    int32_t kind;
    HitRect hotSpot;
    Point home;
};
// Indexed [Room][slot]. The main room's two Candles records lie near MainRoomFlames' two groups of
// three, at (45, 75) and (283, 106).
constexpr ItemLayout RoomItems[RoomCount][ItemsPerRoom] = {
    {
        {Painting, {565, 222, 71, 188}, {567, 222}},
        {Chair, {656, 252, 114, 208}, {572, 220}},
        {Chest, {100, 326, 182, 137}, {52, 254}},
        {DeerHead, {437, 19, 121, 178}, {422, 4}},
        {Table, {3, 185, 69, 271}, {0, 210}},
        {Mannequin, {315, 185, 91, 242}, {306, 115}},
        {Candles, {675, 35, 43, 85}, {672, 36}},
        {Mask, {465, 249, 82, 171}, {494, 299}},
        {WindowSkull, {111, 104, 240, 215}, {111, 104}},
    },
    {
        {Clock, {576, 138, 70, 136}, {581, 155}},
        {Chair, {406, 296, 92, 130}, {411, 300}},
        {Urn, {236, 152, 44, 54}, {236, 155}},
        {Candles, {282, 124, 56, 85}, {40, 86}},
        {Piano, {644, 250, 155, 112}, {646, 313}},
        {Painting, {360, 122, 114, 172}, {359, 138}},
        {Books, {102, 158, 47, 35}, {104, 159}},
        {Lamp, {512, 240, 60, 78}, {509, 245}},
        {Candles, {40, 86, 60, 106}, {282, 124}},
    },
    {
        {Knives, {248, 208, 95, 114}, {244, 210}},
        {HelpMe, {352, 214, 164, 140}, {340, 223}},
        {Box, {674, 384, 110, 82}, {644, 280}},
        {Chairs, {574, 312, 72, 124}, {567, 316}},
        {Furnace, {48, 208, 190, 216}, {90, 244}},
        {Mirror, {658, 182, 100, 188}, {647, 188}},
        {GlowingEyes, {30, 0, 276, 80}, {60, 4}},
        {HelpMe, {-1, -1, 0, 0}, {-1, -1}},
        {HelpMe, {-1, -1, 0, 0}, {-1, -1}},
    },
};

struct WindowLayout {
    HitRect hotSpot;
    Point light;
    // Holds a Room value.
    int32_t room;
};
// Two windows lead to the attic, four to the main room and three to the basement. Each light point
// equals its hot spot's first two values except on the last two main-room windows.
constexpr WindowLayout MansionWindows[WindowCount] = {
    {{336, 119, 77, 77}, {336, 119}, Attic},    {{462, 246, 83, 80}, {462, 246}, Attic},
    {{110, 331, 86, 74}, {110, 331}, MainRoom}, {{299, 326, 82, 75}, {299, 326}, MainRoom},
    {{602, 356, 47, 79}, {588, 336}, MainRoom}, {{672, 350, 54, 86}, {654, 334}, MainRoom},
    {{53, 427, 103, 84}, {53, 427}, Basement},  {{184, 437, 93, 82}, {184, 437}, Basement},
    {{447, 427, 92, 86}, {447, 427}, Basement},
};

// The base of a pick's value by scare level, in total bets; a draw of 0 to 2 is added.
constexpr int32_t PickValueBase[5] = {1, 2, 5, 6, 7};

// The visitor: where he stands by room, and his frame sets (arrival, idle, scare levels 0 to 4), each
// with the pictures of its two halves.
constexpr Point VisitorPositions[RoomCount] = {{328, 145}, {383, 164}, {405, 170}};
// Scare level n uses set FirstScareSet + n, so level 4 is set 6, the last of the seven.
enum VisitorSet : int32_t { ArrivalSet = 0, IdleSet = 1, FirstScareSet = 2, VisitorSetCount = 7 };
struct VisitorFrames {
    int32_t frames;
    const char* halves[2];
};
// The largest frame count in VisitorSets, the last set's 22, so a buffer of this size fits any
// set.
constexpr int32_t MaxVisitorFrames = 22;
constexpr VisitorFrames VisitorSets[VisitorSetCount] = {
    {21,
     {"ScaredDudeStart\\ScaredDudeStart.%02d.psd", "ScaredDudeStartRight\\ScaredDudeStartRight.%02d.psd"}},
    {6,
     {"DudeIdle\\FaceLeft\\ScaredDudeIdleLeft.%02d.psd",
      "DudeIdle\\FaceRight\\ScaredDudeIdleRight.%02d.psd"}},
    {3,
     {"ScaredDudeScare1\\ScaredDudeScare1.%02d.psd",
      "ScaredDudeScare1Right\\ScaredDudeScare1Right.%02d.psd"}},
    {15,
     {"ScaredDudeScare2\\ScaredDudeScare2.%02d.psd",
      "ScaredDudeScare2Right\\ScaredDudeScare2Right.%02d.psd"}},
    {2,
     {"ScaredDudeScare3\\ScaredDudeScare3.%02d.psd",
      "ScaredDudeScare3Right\\ScaredDudeScare3Right.%02d.psd"}},
    {21,
     {"ScaredDudeScare4Right\\ScaredDudeScare4Right.%02d.psd",
      "ScaredDudeScare4\\ScaredDudeScare4.%02d.psd"}},
    {22,
     {"ScaredDudeScare5Right\\ScaredDudeScare5Right.%02d.psd",
      "ScaredDudeScare5\\ScaredDudeScare5.%02d.psd"}},
};

// The reaction sounds by scare level.
constexpr const char* ReactionSoundPatterns[5] = {"DudeVeryLow%d.mp3", "DudeLow%d.mp3", "DudeMed%d.mp3",
                                                  "DudeHigh%d.mp3", "DudeVeryHigh%d.mp3"};

// The scare sounds by room and kind, below the bonus sound folder; null: none.
constexpr const char* ItemSoundFile(int32_t room, int32_t kind) {
    // One check covers candles in the attic and the main room. ItemSoundFile(MainRoom, Candles)
    // returns the Upstairs file, while basement candles skip this line and reach the Basement
    // switch, which has no Candles case and returns null.
    if (kind == Candles && room != Basement) return "Upstairs\\Candles.mp3";
    switch (room) {
    case Attic:
        switch (kind) {
        case Mask:
            return "Upstairs\\Mask.mp3";
        case Chest:
            return "Upstairs\\Chest.mp3";
        case DeerHead:
            return "Upstairs\\DeerHead.mp3";
        case Table:
            return "Upstairs\\Table.mp3";
        case Chair:
            return "Upstairs\\Chair.mp3";
        case Mannequin:
            return "Upstairs\\Mannequin.mp3";
        case Painting:
            return "Upstairs\\Painting.mp3";
        case WindowSkull:
            return "Upstairs\\Window.mp3";
        default:
            // Any other kind in the attic, such as Lamp, has no sound.
            return nullptr;
        }
    case MainRoom:
        switch (kind) {
        case Chair:
            return "Study\\Chair.mp3";
        case Painting:
            return "Study\\Painting.mp3";
        case Books:
            return "Study\\Books.mp3";
        case Urn:
            return "Study\\Urn.mp3";
        case Clock:
            return "Study\\Clock.mp3";
        case Piano:
            return "Study\\Piano.mp3";
        case Lamp:
            return "Study\\Lamp.mp3";
        default:
            return nullptr;
        }
    // Basement kinds without a case, HelpMe and GlowingEyes among them, return null.
    case Basement:
        switch (kind) {
        case Box:
            return "Cellar\\Box.mp3";
        case Chairs:
            return "Cellar\\Chairs.mp3";
        case Mirror:
            return "Cellar\\Mirror.mp3";
        case Furnace:
            return "Cellar\\Furnace.mp3";
        case Knives:
            return "Cellar\\Knives.mp3";
        default:
            return nullptr;
        }
    // A room outside 0 to 2 has no sounds.
    default:
        return nullptr;
    }
}

// Candle flames: the attic's three, the main room's six.
constexpr int32_t FlameCount = 6;
// The first flame matches the attic Candles' home, (672, 36).
constexpr Point AtticFlames[3] = {{672, 36}, {687, 20}, {702, 26}};
constexpr Point MainRoomFlames[6] = {{45, 75}, {72, 62}, {95, 82}, {283, 106}, {303, 94}, {323, 111}};
// The basement's glowing eyes.
constexpr int32_t EyeCount = 11;
// The first eye matches the GlowingEyes record's home, (60, 4).
constexpr Point EyePositions[EyeCount] = {{60, 4},  {76, 22},  {128, 4},  {166, 56},  {202, 26}, {238, 6},
                                          {694, 6}, {746, 10}, {768, 24}, {698, 116}, {326, 372}};
constexpr Point KnifePositions[4] = {{244, 0}, {268, 2}, {293, 4}, {318, 6}}; // y below the knives' own

// The file of each jingle kind.
constexpr const char* JingleFiles[8] = {nullptr, IntroJingle,     nullptr,         nullptr,
                                        nullptr, SmallJackJingle, LargeJackJingle, ElectricBuzzJingle};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .statisticsPanel = StatisticsPanel::BonusAndFreeSpin,
    .freeSpinRecord = FreeSpinRecord::RoundB,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
};

} // namespace Zavarez
