#pragma once
// The constant data of "Dad Edovoz Remastered": pay table, reel strips and the DreamWorld wilds, file
// names, sounds and texts.
#include <cstdint>

#include "engine/LoadPlan.h"

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace TheOrientRemastered {

constexpr int32_t SymbolCount = 10;
constexpr int32_t LineCount = 25;

// Credits per credit bet per line for one to five of a kind counted from reel 1; the Scatter row is
// paid times the total bet anywhere in the window. The Wild has no row of its own.
constexpr int32_t PayTable[9][ReelCount] = {
    {0, 0, 10, 25, 200},    // 1 Calligraphy
    {0, 5, 50, 1000, 5000}, // 2 Dragon
    {0, 5, 50, 125, 500},   // 3 GreatWall
    {0, 0, 10, 25, 200},    // 4 Scroll
    {0, 0, 15, 50, 250},    // 5 Sushi
    {0, 0, 10, 100, 400},   // 6 Tiger
    {0, 0, 15, 50, 250},    // 7 Wave
    {0, 0, 20, 100, 400},   // 8 Woman
    {0, 0, 2, 10, 50},      // 9 Scatter (x total bet)
};

// Symbol ids by strip position, reels 1 to 5, on the RealWorld balance.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {6, 3, 5, 4, 6, 5, 7, 4, 5, 9, 1, 8, 5, 9, 4, 3, 6, 4, 8, 2, 7, 1, 1, 6, 8, 5, 7, 6, 8, 2, 1, 9,
     6, 7, 1, 7, 3, 5, 4, 1, 1, 3, 7, 9, 4, 5, 4, 2, 1, 5, 8, 7, 1, 7, 5, 2, 3, 5, 4, 8, 6, 4, 7, 8},
    {6, 3, 5, 4, 6, 5, 7, 4, 5, 9, 1, 8, 10, 1, 4, 3, 6, 4, 9, 2, 2, 1, 1, 6, 8, 6, 7, 6, 8, 2, 1, 9,
     6, 7, 1, 7, 3, 5, 4, 1, 1, 3, 7, 9, 4,  5, 4, 2, 1, 5, 8, 7, 1, 7, 5, 2, 3, 5, 4, 8, 6, 4, 7, 8},
    {6, 3, 5, 4, 6, 5, 7, 4, 5, 4, 1, 8, 10, 9, 4, 3, 6, 4, 10, 2, 7, 1, 1, 6, 8, 5, 7, 6, 8, 2, 1, 9,
     6, 7, 1, 7, 3, 5, 3, 1, 1, 3, 7, 9, 4,  5, 4, 2, 1, 5, 8,  7, 1, 7, 5, 2, 3, 5, 4, 8, 6, 4, 7, 8},
    {6, 3, 5, 4, 3, 5, 7, 4, 5, 9, 1, 8, 10, 1, 4, 3, 6, 4, 9, 2, 2, 3, 1, 6, 8, 6, 7, 6, 8, 2, 1, 9,
     6, 7, 1, 7, 3, 5, 4, 1, 1, 3, 7, 9, 4,  5, 4, 2, 1, 5, 8, 7, 1, 7, 5, 2, 3, 5, 4, 8, 6, 4, 7, 8},
    {6, 3, 5, 4, 6, 2, 3, 4, 5, 7, 1, 8, 7, 9, 4, 3, 6, 8, 4, 2, 7, 1, 8, 6, 8, 6, 7, 6, 8, 2, 1, 9,
     6, 7, 1, 7, 3, 5, 3, 6, 1, 3, 7, 9, 4, 5, 4, 2, 1, 5, 8, 7, 1, 7, 5, 2, 3, 5, 4, 8, 6, 4, 7, 8},
};

// The DreamWorld strips carry three more Wilds: reel (from 0), position.
struct StripCell {
    int32_t reel;
    int32_t position;
};
constexpr StripCell DreamWorldWilds[3] = {{1, 20}, {3, 27}, {3, 36}};

struct Strips {
    int32_t cells[ReelCount][StripLength];
};
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.cells[reel][position] = RealWorldStrips[reel][position];
    for (const StripCell& cell : DreamWorldWilds)
        strips.cells[cell.reel][cell.position] = 10;
    return strips;
}
constexpr Strips DreamWorldStrips = MakeDreamWorldStrips();

// The developer key's stops on reels 1 to 4: the Wilds at position 12 of reels 2, 3 and 4 in view.
constexpr int32_t ForcedStops[4] = {0, 13, 13, 12};

// Pictures and sounds of the machine.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\TheOrientRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\TheOrientRemastered\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\TheOrientRemastered\\ReelPlate\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\TheOrientRemastered\\";

// Still pictures by symbol id - 1, in the symbols folder; the Wild shows its 1X picture.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Calligraphy00.psd", "Dragon00.psd", "GreatWall00.psd", "Scroll00.psd",  "Sushi00.psd",
    "Tiger00.psd",       "Wave00.psd",   "Woman00.psd",     "Scatter00.psd", "Wild1X_00.psd",
};

// The animations: symbols 1 to 9 (the Scroll has none), then the Wild's 1X, 2X and 3X; frames from 00,
// 67 ms a frame, under the symbols folder.
constexpr int32_t AnimationCount = 12;
constexpr uint32_t AnimationFrameMs = 67;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Calligraphy%02d.psd", .frames = 40, .delayMs = AnimationFrameMs},
    {.pattern = "Dragon%02d.psd", .frames = 30, .delayMs = AnimationFrameMs},
    {.pattern = "GreatWall%02d.psd", .frames = 30, .delayMs = AnimationFrameMs},
    {}, // the Scroll
    {.pattern = "Sushi%02d.psd", .frames = 15, .delayMs = AnimationFrameMs},
    {.pattern = "Tiger%02d.psd", .frames = 30, .delayMs = AnimationFrameMs},
    {.pattern = "Wave%02d.psd", .frames = 45, .delayMs = AnimationFrameMs},
    {.pattern = "Woman%02d.psd", .frames = 15, .delayMs = AnimationFrameMs},
    {.pattern = "Scatter%02d.psd", .frames = 15, .delayMs = AnimationFrameMs},
    {.pattern = "Wild1X_%02d.psd", .frames = 23, .delayMs = AnimationFrameMs},
    {.pattern = "Wild2X_%02d.psd", .frames = 23, .delayMs = AnimationFrameMs},
    {.pattern = "Wild3X_%02d.psd", .frames = 23, .delayMs = AnimationFrameMs},
};
// The first multiplier animation (1X); 2X and 3X follow.
constexpr int32_t MultiplierAnimations = 9;
// The reveal's frames of a multiplier: ticks 0 to 22.
constexpr int32_t RevealTicks = 23;

// Win sounds by symbol id (the Scroll has none).
#define THE_ORIENT_SOUNDS "..\\Sounds\\SlotGames\\TheOrientRemastered\\"
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    THE_ORIENT_SOUNDS "TORCaligraphy.mp3",
    THE_ORIENT_SOUNDS "TORDragon.mp3",
    THE_ORIENT_SOUNDS "TORGreatWall.mp3",
    nullptr,
    THE_ORIENT_SOUNDS "TORSushi.mp3",
    THE_ORIENT_SOUNDS "TORTiger.mp3",
    THE_ORIENT_SOUNDS "TORWave.mp3",
    THE_ORIENT_SOUNDS "TORWoman.mp3",
    THE_ORIENT_SOUNDS "TORScatter.mp3",
    THE_ORIENT_SOUNDS "TORWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {nullptr,
                                        THE_ORIENT_SOUNDS "TORIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        THE_ORIENT_SOUNDS "TORSmallJack.mp3",
                                        THE_ORIENT_SOUNDS "TORLargeJack.mp3",
                                        ElectricBuzzJingle};
#undef THE_ORIENT_SOUNDS

constexpr const char* MarqueeTexts[2] = {"DAD EDOVOZ!!", "WILD WINNINGS!"};

// The count-up loop's beat and fade, in ms.
constexpr double CountUpBeatMs = 429.0;
constexpr double CountUpFadeMs = 100.0;

// The reveal's tick, and the holds of the win animations, in ms.
constexpr uint32_t RevealTickMs = 68;
constexpr uint32_t WomanHoldMs = 1000;
constexpr uint32_t MultiplierHoldMs = 750;

// The reel frame overlay, up and left of reel 1's top cell.
constexpr int32_t ReelFrameShiftX = -14;
constexpr int32_t ReelFrameShiftY = -13;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::NoFeatureGroups,
    .anticipationReset = AnticipationReset::CounterC,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace TheOrientRemastered
