#pragma once
// The constant data of "Vozoredudo Remastered": pay table, reel strips and the DreamWorld changes,
// file names, sounds, texts and the magic dust's colours.
#include <cstdint>

#include "engine/LoadPlan.h"

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VozoredudoRemastered {

constexpr int32_t SymbolCount = 11;
constexpr int32_t LineCount = 20;

// Credits per credit bet per line for one to five of a kind counted from reel 1; the Scatter row is
// paid times the total bet anywhere in the window. Wilds on their own pay nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 20, 150},     // 1 Ace
    {0, 0, 10, 20, 100},     // 2 King
    {0, 0, 5, 20, 100},      // 3 Queen
    {0, 0, 5, 20, 100},      // 4 Jack
    {0, 5, 20, 100, 1000},   // 5 BlackCat
    {0, 0, 20, 50, 200},     // 6 CrystalBall
    {0, 5, 100, 1000, 2000}, // 7 Hat
    {0, 5, 20, 100, 1000},   // 8 Potion
    {0, 0, 2, 10, 100},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 (never on a strip)
    {0, 0, 0, 0, 0},         // 11 Wild
};

// Symbol ids by strip position, reels 1 to 5, on the RealWorld balance.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {6, 5, 6, 7, 1, 2, 4, 7, 1, 4, 8, 1, 2, 6, 1, 5, 4, 3, 5, 7, 2, 3, 4, 6, 8, 5, 2, 3, 8, 4, 1, 9,
     6, 2, 3, 4, 2, 1, 4, 8, 3, 5, 2, 9, 3, 1, 3, 7, 4, 1, 8, 6, 4, 2, 1, 3, 5, 4, 3, 8, 6, 3, 2, 8},
    {6, 4, 6, 7, 8, 2, 3, 7, 2, 1, 8, 6, 4, 9, 1, 5, 4, 3, 5, 7, 6, 4, 1, 6, 8, 5, 2, 11, 8, 3, 1, 9,
     6, 2, 4, 2, 5, 1, 3, 8, 4, 5, 2, 9, 3, 4, 1, 7, 3, 1, 8, 3, 4, 2, 1, 6, 5, 7, 3, 4,  6, 3, 2, 8},
    {6, 5, 6, 7, 1, 4, 3, 7, 2, 1, 8, 1, 2, 9, 1, 5, 11, 3, 2, 7, 4, 3, 1, 4, 8, 5, 2, 4, 8, 3, 4, 9,
     6, 2, 1, 2, 5, 4, 3, 8, 4, 5, 2, 9, 4, 1, 6, 7, 3,  1, 8, 3, 6, 2, 3, 6, 5, 7, 4, 8, 6, 3, 2, 8},
    {6, 5, 6, 7, 8, 2, 3, 7, 2, 1, 8, 6, 4, 9, 1, 5, 4, 11, 5, 7, 6, 4, 1, 6, 8, 5, 2, 11, 8, 3, 1, 2,
     3, 2, 4, 2, 5, 1, 3, 8, 4, 5, 2, 9, 3, 4, 1, 7, 4, 1,  8, 3, 4, 9, 1, 6, 5, 7, 3, 8,  6, 3, 2, 8},
    {6, 5, 6, 7, 8, 2, 4, 7, 6, 1, 8, 1, 2, 9, 4, 5, 2, 3, 5, 7, 2, 8, 4, 6, 8, 5, 2, 1, 8, 6, 1, 2,
     6, 4, 3, 2, 5, 1, 4, 8, 3, 5, 2, 9, 3, 1, 3, 7, 4, 6, 8, 5, 9, 4, 1, 3, 4, 7, 3, 8, 6, 3, 4, 8},
};

// Where the DreamWorld strips differ: reel (from 0), position, the RealWorld id and the DreamWorld id.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 13, 6, 9},  {0, 19, 7, 6}, {0, 29, 4, 7}, {0, 34, 3, 7},  {1, 6, 3, 8},  {1, 7, 7, 3},
    {1, 36, 5, 3},  {1, 38, 3, 7}, {2, 15, 5, 4}, {2, 37, 4, 11}, {3, 3, 7, 3},  {3, 17, 11, 9},
    {3, 32, 3, 11}, {3, 34, 4, 7}, {3, 42, 2, 7}, {3, 51, 3, 7},  {3, 53, 9, 2}, {4, 14, 4, 7},
    {4, 22, 4, 9},  {4, 34, 3, 7}, {4, 42, 2, 4}, {4, 52, 9, 3},
};

struct Strips {
    int32_t cells[ReelCount][StripLength];
};
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.cells[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        strips.cells[change.reel][change.position] = change.dreamWorld;
    return strips;
}
constexpr Strips DreamWorldStrips = MakeDreamWorldStrips();

// The developer key's stops on reels 2, 3 and 4: each shows its strip's wild on the middle row.
constexpr int32_t ForcedWildStops[3] = {28, 17, 28};

// Pictures and sounds of the machine.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VozoredudoRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VozoredudoRemastered\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VozoredudoRemastered\\Symbols\\";
constexpr const char* StillLogoPattern = "..\\gfx\\SlotGames\\VozoredudoRemastered\\logos\\Logo%d.psd";
constexpr const char* LogoAnimationPattern =
    "..\\gfx\\SlotGames\\VozoredudoRemastered\\logos\\Logo1\\Logo1.%02d.psd";
constexpr int32_t LogoAnimationFrames = 30;
constexpr const char* WildReelPattern =
    "..\\Gfx\\SlotGames\\VozoredudoRemastered\\WildReel\\WildReel.%02d.psd";
constexpr const char* WildOverlayPattern =
    "..\\Gfx\\SlotGames\\VozoredudoRemastered\\Symbols\\WildOverlay\\WildOverlay.%02d.psd";
constexpr const char* DustPatterns[2] = {
    "..\\Gfx\\SlotGames\\VozoredudoRemastered\\ReelPlateDust\\ReelPlateDust.%02d.psd",
    "..\\Gfx\\SlotGames\\VozoredudoRemastered\\ReelPlateDust\\ReelPlateDust2.%02d.psd"};
// Dust frame k is file number k + 2.
constexpr int32_t DustFirstNumber = 2;
constexpr int32_t DustFrames = 33;
constexpr int32_t WildReelFrames = 28;
constexpr int32_t WildOverlayFrames = 15;
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VozoredudoRemastered\\";

// Still pictures by symbol id - 1, in the symbols folder; 10 shows the Wild's.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Ace\\Ace.00.psd",   "King\\King.00.psd",         "Queen\\Queen.00.psd",
    "Jack\\Jack.00.psd", "BlackCat\\BlackCat.00.psd", "CrystalBall\\CrystalBall.00.psd",
    "Hat\\Hat.00.psd",   "Potion\\Potion.00.psd",     "Scatter\\Scatter.00.psd",
    "Wild\\Wild.00.psd", "Wild\\Wild.00.psd",
};

// The symbol animations, in the machine's order, frames from 00 with their alpha, 67 ms a frame.
constexpr uint32_t AnimationFrameMs = 67;
constexpr int32_t AnimationCount = 10;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 9},
    {.pattern = "Wild\\Wild.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 11},
    {.pattern = "Ace\\Ace.%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs, .symbol = 1},
    {.pattern = "King\\King.%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs, .symbol = 2},
    {.pattern = "Queen\\Queen.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 3},
    {.pattern = "Jack\\Jack.%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs, .symbol = 4},
    {.pattern = "BlackCat\\BlackCat.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 5},
    {.pattern = "CrystalBall\\CrystalBall.%02d.psd",
     .frames = 45,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 6},
    {.pattern = "Hat\\Hat.%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs, .symbol = 7},
    {.pattern = "Potion\\Potion.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 8},
};
// The animated logo, without alpha.
constexpr AnimationArt LogoFrameArt[1] = {
    {.pattern = LogoAnimationPattern, .frames = LogoAnimationFrames, .delayMs = AnimationFrameMs}};
// Index of the Scatter's and the Wild's animation in that order.
constexpr int32_t ScatterAnimation = 0;
constexpr int32_t WildAnimation = 1;

// Win sounds by symbol id (10 has none).
#define VOZOREDUDO_SOUNDS "..\\Sounds\\SlotGames\\VozoredudoRemastered\\"
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    VOZOREDUDO_SOUNDS "SBAce.mp3",
    VOZOREDUDO_SOUNDS "SBKing.mp3",
    VOZOREDUDO_SOUNDS "SBQueen.mp3",
    VOZOREDUDO_SOUNDS "SBJack.mp3",
    VOZOREDUDO_SOUNDS "SBCat.mp3",
    VOZOREDUDO_SOUNDS "SBCrystalBall.mp3",
    VOZOREDUDO_SOUNDS "SBHat.mp3",
    VOZOREDUDO_SOUNDS "SBPotion.mp3",
    VOZOREDUDO_SOUNDS "SBScatter.mp3",
    nullptr,
    VOZOREDUDO_SOUNDS "SBWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[7] = {nullptr,
                                        VOZOREDUDO_SOUNDS "SBIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        VOZOREDUDO_SOUNDS "SBSmalljack.mp3",
                                        VOZOREDUDO_SOUNDS "SBLargejack.mp3"};
#undef VOZOREDUDO_SOUNDS

constexpr const char* MarqueeTexts[3] = {"VOZOREDUDO!", "SUMMON A JACKPOT!", "CONJURE UP SOME CREDITS!"};

// The count-up loop's beat and fade, in ms.
constexpr double CountUpBeatMs = 600.0;
constexpr double CountUpFadeMs = 100.0;

// Steps of the decorations, in ms.
constexpr uint32_t LogoSwapMs = 12000;
constexpr uint32_t DustFrameMs = 67;
constexpr uint32_t WildStepMs = 67;

// The magic dust: (red, green, blue) of each colour, and the band of screen rows a pass starts in.
struct DustColour {
    uint8_t red, green, blue;
};
constexpr DustColour DustColours[5] = {
    {62, 254, 64}, {245, 115, 254}, {253, 246, 90}, {98, 254, 216}, {254, 226, 206}};
constexpr int32_t DustTopY = 16;
constexpr uint32_t DustRows = 320;

// The reel frames, and the full-reel wild drawn this far up and left of its reel's top cell.
constexpr Point ReelFramesPosition{73, 0};
constexpr Point WildReelShift{-57, -43};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .marquee = MarqueeChoice::OneOfThree,
    .statisticsCommit = StatisticsCommit::NoFeatureGroups,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace VozoredudoRemastered
