#pragma once
// The constant data of "Zizir Ore Vevi Remastered": pay table, the two strip sets, the picture and
// sound names, and the values and places of the clothing bonus.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DressTheGeekRemastered {

constexpr int32_t SymbolCount = 11;
constexpr int32_t AnimationFrames = 29; // frames 02 to 30 of each symbol
constexpr uint32_t AnimationFrameMs = 33;

// Credits per credit bet per line for one to five of each symbol; the Laptop row is times the total
// bet, paid anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 25, 100},     // 1 BowTie
    {0, 0, 25, 100, 250},   // 2 Chess
    {0, 2, 10, 100, 300},   // 3 Console
    {0, 5, 10, 100, 500},   // 4 Calculator
    {0, 0, 5, 25, 100},     // 5 Organizer
    {0, 0, 10, 50, 150},    // 6 Pizza
    {0, 0, 25, 50, 150},    // 7 Robot
    {0, 0, 50, 100, 250},   // 8 TapePlayer
    {0, 0, 5, 20, 50},      // 9 Laptop
    {0, 0, 0, 0, 0},        // 10 Logo
    {0, 10, 50, 500, 5000}, // 11 Geek
};

// The RealWorld strips.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 3, 7, 5, 2, 7, 6, 5, 7, 4, 1, 8, 11, 9, 5, 3, 2, 5, 3, 4, 6, 1, 1, 2, 8, 3, 6, 2, 8, 4, 1, 9,
     2, 6, 1, 6, 3, 7, 5, 8, 1, 3, 6, 9, 5,  7, 5, 4, 1, 7, 8, 6, 1, 6, 7, 4, 3, 7, 5, 8, 2, 5, 6, 8},
    {2, 3, 2, 4, 8, 1, 5, 4, 6, 7, 8, 1, 4, 9, 1, 3, 7, 5, 3, 6,  2, 5, 7, 1, 8, 3, 6, 1, 8, 5, 6, 9,
     2, 4, 7, 6, 3, 7, 1, 8, 1, 3, 8, 9, 5, 1, 2, 4, 5, 7, 6, 11, 2, 6, 7, 2, 3, 4, 5, 8, 2, 5, 6, 8},
    {2, 3, 2, 4, 7, 6, 5, 3, 2,  10, 3, 11, 1, 9, 8, 7, 10, 1, 3, 4, 6, 5, 10, 2, 8, 1, 6, 10, 8, 5, 7, 9,
     1, 3, 6, 1, 3, 7, 6, 8, 10, 1,  4, 9,  2, 5, 7, 4, 1,  7, 8, 7, 2, 6, 7,  2, 3, 4, 5, 8,  2, 5, 6, 8},
    {2, 3, 6, 4,  1, 1, 6, 4, 2,  10, 1, 7, 5, 9, 5, 7, 10, 7, 3, 4,  6, 5, 3, 1, 1, 3, 11, 10, 8, 6, 7, 5,
     2, 1, 8, 10, 3, 7, 2, 6, 10, 3,  8, 9, 2, 7, 1, 4, 5,  2, 8, 11, 2, 6, 7, 8, 3, 4, 5,  8,  2, 5, 6, 8},
    {2, 3, 2,  4, 1, 6, 5, 2, 10, 7, 8,  1, 4, 9, 7, 3, 10, 5, 3, 4, 6, 8,  10, 2, 8, 3, 1, 10, 8, 2, 7, 6,
     2, 6, 10, 6, 3, 7, 1, 8, 7,  3, 11, 9, 5, 6, 1, 4, 1,  2, 8, 7, 5, 10, 7,  5, 3, 4, 5, 8,  2, 5, 6, 8},
};

// One changed position of the DreamWorld set: reel 1 to 5, position 0 to 63, the new symbol.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t symbol;
};

// DreamWorld: more Geek wilds, and a BowTie for a TapePlayer on reel 2.
constexpr StripChange DreamWorldChanges[] = {
    {1, 18, 11}, {1, 33, 11}, {1, 38, 11}, {2, 15, 11}, {2, 28, 11}, {2, 39, 1},
    {3, 10, 11}, {3, 44, 11}, {5, 10, 11}, {5, 23, 11}, {5, 30, 11},
};

// The developer force: these stop targets of reels 3, 4 and 5 show a Logo on each, in both sets.
constexpr int32_t ForcedLogoStops[3] = {16, 17, 16};

// ----- Files -----

inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DressTheGeekRemastered\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DressTheGeekRemastered\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DressTheGeekRemastered\\Symbols\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DressTheGeekRemastered\\Bonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\";
inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\Bonus\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DressTheGeekRemastered\\LogoAnim\\Logo%d.psd";
inline constexpr const char* MachineFontFile =
    "..\\Gfx\\SlotGames\\DressTheGeekRemastered\\Bonus\\Fonts\\MachineFont.psd";
inline constexpr const char* PrizeFontFile =
    "..\\Gfx\\SlotGames\\DressTheGeekRemastered\\Bonus\\Fonts\\Font_PrizeAmount.psd";
inline constexpr int32_t PrizeFontWidths[10] = {21, 12, 21, 20, 19, 20, 20, 19, 23, 21};

// Static symbol pictures by symbol id - 1, under the symbols folder.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "BowTie\\Bowtie01.psd",       "Chess\\Chess01.psd",
    "Console\\Console01.psd",     "Calculator\\Calculator01.psd",
    "Organizer\\Organizer01.psd", "Pizza\\Pizza01.psd",
    "Robot\\Robot01.psd",         "TapePlayer\\TapePlayer01.psd",
    "Laptop\\Laptop01.psd",       "Logo\\Logo01.psd",
    "Geek\\Geek01.psd",
};
// Animations by symbol id - 1, frames 02 to 30 with alpha, under the animations folder.
constexpr AnimationArt WinAnimation(const char* pattern) {
    return {.pattern = pattern,
            .frames = AnimationFrames,
            .firstNumber = 2,
            .alpha = true,
            .delayMs = AnimationFrameMs};
}
inline constexpr AnimationArt AnimationFiles[SymbolCount] = {
    WinAnimation("BowTie\\Bowtie%02d.psd"),       WinAnimation("Chess\\Chess%02d.psd"),
    WinAnimation("Console\\Console%02d.psd"),     WinAnimation("Calculator\\Calculator%02d.psd"),
    WinAnimation("Organizer\\Organizer%02d.psd"), WinAnimation("Pizza\\Pizza%02d.psd"),
    WinAnimation("Robot\\Robot%02d.psd"),         WinAnimation("TapePlayer\\TapePlayer%02d.psd"),
    WinAnimation("Laptop\\Laptop%02d.psd"),       WinAnimation("Logo\\Logo%02d.psd"),
    WinAnimation("Geek\\Geek%02d.psd"),
};

// Win sounds by symbol id; the Robot and the Geek draw one of several files as they play.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRTie.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRChess.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRConsole.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRCalculator.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGROrganizer.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRPizza.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot1.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRTapePlayer.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRLaptop.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRWild1.mp3",
};
inline constexpr const char* RobotSoundFiles[5] = {
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot1.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot2.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot3.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot4.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRRobot5.mp3",
};
inline constexpr const char* WildSoundFiles[4] = {
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRWild1.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRWild2.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRWild3.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRWild4.mp3",
};

// Jingles by kind.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\DTGRLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

inline constexpr const char* MarqueeTexts[2] = {"ZIZIR ORE VEVI!", "ZIDAROVER 3000!"};

// ----- The clothing bonus -----

constexpr int32_t ClothingReels = 4; // 0 shoes, 1 pants, 2 shirt, 3 hat
constexpr int32_t Outfits = 4;
constexpr int32_t NoItem = 4;
constexpr int32_t StartingSpins = 8;
constexpr int32_t SpinAllCost = 4;
constexpr uint32_t BonusMusicRelayMs = 57024;

// Piece values in multiples of the total bet, [outfit][reel], and the full-outfit bonus.
constexpr int32_t PieceMultiples[Outfits][ClothingReels] = {
    {5, 5, 6, 6},
    {4, 4, 5, 4},
    {2, 3, 3, 3},
    {1, 1, 2, 2},
};
constexpr int32_t OutfitBonusMultiples[Outfits] = {40, 25, 20, 15};

// Per clothing reel: its lever's hit rectangle, its window and the worn piece's place.
constexpr HitRect LeverAreas[ClothingReels] = {
    {316, 348, 70, 117}, {-8, 348, 70, 117}, {316, 190, 70, 117}, {-8, 190, 70, 117}};
constexpr bool LeverOnRight[ClothingReels] = {true, false, true, false};
constexpr Point WindowPoints[ClothingReels] = {{195, 348}, {65, 348}, {195, 188}, {65, 188}};
constexpr Point WornPoints[ClothingReels] = {{392, 524}, {445, 393}, {423, 267}, {419, 0}};
constexpr Point ValuePoints[ClothingReels] = {{198, 449}, {68, 449}, {198, 289}, {68, 289}};

// The prize plaques of outfits 1 to 4, at x 651.
constexpr int32_t PrizePlaqueY[Outfits] = {11, 157, 302, 447};

constexpr HitRect SpinAllArea{60, 513, 256, 74};
constexpr HitRect CollectArea{318, 506, 176, 78};
constexpr HitRect CalculateArea{78, 316, 60, 50};
constexpr Point DigitCorners[10] = {{230, 456}, {172, 433}, {215, 424}, {256, 416}, {157, 402},
                                    {199, 395}, {238, 388}, {146, 375}, {188, 368}, {225, 362}};
constexpr int32_t DigitWidth = 47;
constexpr int32_t DigitHeight = 38;

// Worn-piece and window picture names by reel, with the outfit number 1 to 4.
inline constexpr const char* WornPatterns[ClothingReels] = {
    "Outfits\\Dress%d_Shoes.psd", "Outfits\\Dress%d_Pants.psd", "Outfits\\Dress%d_Shirt.psd",
    "Outfits\\Dress%d_Hat.psd"};
inline constexpr const char* SelectPatterns[ClothingReels] = {
    "ItemsFlip\\shoes%d_Select.psd", "ItemsFlip\\pants%d_Select.psd", "ItemsFlip\\shirts%d_Select.psd",
    "ItemsFlip\\hats%d_Select.psd"};
inline constexpr const char* FlipPatterns[ClothingReels] = {
    "ItemsFlip\\shoes\\shoes%02d.psd", "ItemsFlip\\pants\\pants%02d.psd", "ItemsFlip\\shirts\\shirts%02d.psd",
    "ItemsFlip\\hats\\hats%02d.psd"};
constexpr int32_t FlipFrames = 30;
constexpr int32_t LeverFrames = 15;
constexpr int32_t IdleFrames = 4;
constexpr int32_t DiodeFrames = 4;

// Talk bubbles by code.
inline constexpr const char* BubbleFiles[13] = {
    "TalkBubble1.psd",      "TalkBubbleBad1.psd",   "TalkBubbleBad2.psd",   "TalkBubbleBad3.psd",
    "TalkBubbleBad4.psd",   "TalkBubbleBad5.psd",   "TalkBubble2.psd",      "TalkBubble3.psd",
    "TalkBubble4.psd",      "TalkBubblePrize1.psd", "TalkBubblePrize2.psd", "TalkBubblePrize3.psd",
    "TalkBubblePrize4.psd",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace DressTheGeekRemastered
