#pragma once
// The constant data of "Revov Uredud": pay table, reel strips with the DreamWorld changes, the
// free-spin strip, the hyper strips, file names, sounds and texts.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace RevovUredud {

constexpr int32_t SymbolCount = 13;
constexpr int32_t LineCount = 20;

// Credits per credit bet per line for one to five of a kind counted from reel 1. The bonus rows equal
// the rows of their pair; the Hyperspin symbol pays nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 50, 250},     // 1 Candycorn
    {0, 0, 5, 10, 25},      // 2 Gumball
    {0, 5, 25, 150, 1000},  // 3 Gumdrops
    {0, 0, 5, 10, 50},      // 4 Gummyworms
    {0, 5, 25, 200, 1000},  // 5 Hearts
    {0, 5, 15, 100, 500},   // 6 Jellybeans
    {0, 0, 15, 100, 400},   // 7 Mint
    {0, 0, 5, 15, 100},     // 8 Ribbon
    {0, 0, 5, 10, 25},      // 9 GumballBonus
    {0, 0, 5, 10, 50},      // 10 GummywormBonus
    {0, 0, 5, 15, 100},     // 11 RibbonBonus
    {0, 0, 0, 0, 0},        // 12 HyperspinTrigger
    {2, 5, 100, 500, 5000}, // 13 Sucker
};

// Symbol ids by strip position, reels 1 to 5, on the RealWorld balance.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 2, 7, 7, 1, 9,  3, 6, 12, 4, 1,  11, 6, 2, 1, 9, 6,  1, 4, 1, 4, 5,  2, 10, 4, 8, 4, 13, 2,  4, 8, 5,
     9, 6, 2, 1, 3, 10, 8, 3, 1,  7, 11, 2,  2, 7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 4, 7, 8,  12, 1, 8, 6},
    {5, 2, 7, 7, 1, 9,  2, 6, 3, 4, 1,  11, 2, 2, 1, 9, 6,  1, 4, 1, 4, 5,  2, 10, 1, 8, 4, 13, 7, 6, 4, 5,
     9, 6, 2, 1, 3, 10, 8, 3, 1, 7, 11, 2,  2, 7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 5, 7, 2,  8, 1, 8, 6},
    {5, 2, 7, 7, 1, 9,  3, 6, 3, 4, 1,  11, 13, 2, 1, 9, 6,  8, 4, 1, 4, 5,  2, 10, 1, 8, 4, 13, 2, 7, 8, 5,
     9, 6, 2, 1, 3, 10, 8, 6, 1, 7, 11, 2,  2,  7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 5, 7, 6,  8, 1, 8, 6},
    {5, 2, 7, 7, 1, 9,  3, 6, 3, 4, 1,  11, 6, 2, 1, 9, 6,  1, 4, 1, 4, 5,  2, 10, 1, 8, 4, 13, 7, 7, 8, 5,
     9, 6, 2, 1, 3, 10, 8, 3, 1, 7, 11, 2,  2, 7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 5, 7, 6,  8, 1, 8, 6},
    {5, 2, 7, 7, 1, 9,  3, 6, 12, 4, 1,  11, 6, 2, 1, 9, 6,  1, 4, 1, 4, 5,  2, 10, 1, 8, 4, 13, 12, 4, 8, 5,
     9, 6, 2, 1, 3, 10, 8, 3, 1,  7, 11, 2,  2, 7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 5, 7, 6,  12, 1, 8, 6},
};

// Where the DreamWorld strips differ: reel (from 0), position, the RealWorld id and the DreamWorld id.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 9, 4, 13}, {0, 20, 4, 13}, {0, 28, 2, 5},  {0, 46, 4, 3},  {0, 52, 8, 5},  {1, 13, 2, 13},
    {1, 18, 4, 3}, {1, 22, 2, 13}, {1, 24, 1, 3},  {1, 49, 2, 5},  {2, 14, 1, 5},  {2, 17, 8, 3},
    {2, 30, 8, 3}, {2, 49, 2, 13}, {3, 9, 4, 3},   {3, 19, 1, 13}, {3, 30, 8, 13}, {3, 60, 8, 5},
    {4, 10, 1, 3}, {4, 18, 4, 5},  {4, 20, 4, 13}, {4, 38, 8, 13},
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

// Every change names the RealWorld id it replaces.
constexpr bool ChangesMatchRealWorld() {
    for (const StripChange& change : DreamWorldChanges)
        if (RealWorldStrips[change.reel][change.position] != change.realWorld) return false;
    return true;
}
static_assert(ChangesMatchRealWorld());

// The free spins' strip, on all five reels in both balance modes.
constexpr int32_t FreeSpinStrip[StripLength] = {
    5, 2, 7, 7, 1, 9,  3, 6, 5, 7, 1, 11, 6, 2, 1, 3, 6,  1, 4, 1, 7, 5,  1, 10, 4, 8, 6, 13, 7, 4, 8, 5,
    9, 6, 2, 1, 3, 13, 8, 3, 1, 7, 5, 2,  2, 7, 4, 4, 11, 2, 7, 4, 8, 10, 8, 8,  3, 4, 7, 6,  3, 1, 8, 6};
constexpr Strips MakeFreeSpinStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.cells[reel][position] = FreeSpinStrip[position];
    return strips;
}
constexpr Strips FreeSpinStrips = MakeFreeSpinStrips();

// The three reels of the Hyper Spin, in place of reels 2 to 4.
constexpr int32_t HyperReelCount = 3;
constexpr int32_t HyperStrips[HyperReelCount][StripLength] = {
    {5, 2, 7,  13, 1, 8, 3,  6, 13, 2, 1,  7, 13, 2, 6, 2, 6, 1, 4, 1, 4, 8, 2, 3, 1, 8, 8, 5, 5,  4, 7, 3,
     2, 8, 13, 1,  3, 4, 13, 7, 1,  7, 13, 2, 4,  7, 4, 4, 2, 2, 7, 4, 8, 4, 3, 4, 3, 5, 7, 6, 13, 1, 8, 6},
    {5, 2, 7, 3, 1, 8, 3,  6, 13, 2, 1,  3, 3, 2, 6, 2, 6, 8, 4, 1, 4, 8, 2,  13, 1, 8, 8, 5, 5,  8, 7, 13,
     2, 8, 5, 1, 3, 4, 13, 7, 1,  7, 13, 2, 4, 7, 4, 4, 2, 2, 7, 4, 8, 4, 13, 4,  3, 5, 7, 6, 13, 1, 8, 6},
    {5, 2, 8, 13, 1, 8, 3,  6, 5, 2, 1,  3, 5, 2, 6, 2, 6, 1, 4, 1, 4, 8, 2,  13, 1, 8, 8, 5, 5,  2, 7, 13,
     2, 8, 3, 1,  3, 4, 13, 7, 8, 7, 13, 2, 4, 3, 4, 4, 2, 2, 7, 4, 8, 4, 13, 4,  3, 5, 7, 6, 13, 1, 8, 6},
};

// The developer key's stop targets by forced outcome, -1 where the drawn stop stays: 0 the Hyper Spin,
// 1 the free spins, 2 to 4 line wins, 5 and 6 nothing.
constexpr int32_t ForcedOutcomeCount = 7;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {8, -1, -1, -1, 8}, {6, 11, 23, 23, 11},  {2, 2, 3, -1, -1},    {5, -1, -1, -1, 4},
    {27, 5, 1, -1, -1}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
};

// Pictures.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RevovUredud\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\";
constexpr const char* LogoFolder = "..\\Gfx\\SlotGames\\RevovUredud\\LogoAnim\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RevovUredud\\LogoAnim\\Logo%d.psd";
constexpr uint32_t LogoFrameMs = 12000;
constexpr const char* SwirlPattern = "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Swirl\\Swirl%02d.psd";
constexpr int32_t SwirlFrames = 89;
constexpr const char* MultiplierFontFile = "..\\Gfx\\SlotGames\\RevovUredud\\Fonts\\Font_Multiply.psd";
// Glyphs "0" to "9", ":" and ";".
constexpr int32_t MultiplierFontWidths[12] = {27, 21, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27};
constexpr const char* ConvertPattern = "Symbols\\HyperSpin\\HyperspinConvert%02d.psd";
constexpr int32_t ConvertFrames = 15;
constexpr uint32_t AnimationFrameMs = 33;

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Candycorn\\Candycorn00.psd",
    "Gumball\\Gumball00.psd",
    "Gumdrops\\Gumdrops00.psd",
    "Gummyworms\\Gummyworms00.psd",
    "Hearts\\Hearts00.psd",
    "Jellybeans\\Jellybeans00.psd",
    "Mint\\Mint00.psd",
    "Ribbon\\Ribbon00.psd",
    "GumballBonusTrigger\\GumballBonus00.psd",
    "GummyWormsBonusTrigger\\GummywormBonus00.psd",
    "RibbonBonusTrigger\\RibbonBonus00.psd",
    "Hyperspin\\HyperspinTrigger00.psd",
    "Wild\\Sucker00.psd",
};

// The win animations by symbol id - 1: frame count and pattern (frames from 01); 2, 4 and 8 have none.
struct SymbolAnimationFile {
    int32_t frames;
    const char* pattern;
};
constexpr SymbolAnimationFile AnimationFiles[SymbolCount] = {
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Candycorn\\Candycorn%02d.psd"},
    {0, nullptr},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Gumdrops\\Gumdrops%02d.psd"},
    {0, nullptr},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Hearts\\Hearts%02d.psd"},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Jellybeans\\Jellybeans%02d.psd"},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Mint\\Mint%02d.psd"},
    {0, nullptr},
    {59, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\GumballBonusTrigger\\GumballBonus%02d.psd"},
    {59, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\GummyWormsBonusTrigger\\GummywormBonus%02d.psd"},
    {59, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\RibbonBonusTrigger\\RibbonBonus%02d.psd"},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Hyperspin\\HyperspinTrigger%02d.psd"},
    {29, "..\\Gfx\\SlotGames\\RevovUredud\\Symbols\\Wild\\Sucker%02d.psd"},
};
// The load steps 30 to 40 take these symbol ids in turn.
constexpr int32_t AnimationLoadSteps[3][4] = {{1, 3, 5, 0}, {6, 7, 9, 0}, {10, 11, 12, 13}};

// Sounds.
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RevovUredud\\";
#define REVOV_SOUNDS "..\\Sounds\\SlotGames\\RevovUredud\\"
// Win sounds by symbol id: only the animated sweets and the Sucker have one.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    REVOV_SOUNDS "STCandyCorn.mp3",
    nullptr,
    REVOV_SOUNDS "STGumdrops.mp3",
    nullptr,
    REVOV_SOUNDS "STHearts.mp3",
    REVOV_SOUNDS "STJellyBeans.mp3",
    REVOV_SOUNDS "STMint.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    REVOV_SOUNDS "STWild.mp3",
};
// Jingles by kind.
constexpr const char* JingleFiles[7] = {nullptr,
                                        REVOV_SOUNDS "STIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        REVOV_SOUNDS "STSmallJack.mp3",
                                        REVOV_SOUNDS "STLargeJack.mp3"};
#undef REVOV_SOUNDS
constexpr const char* FreeSpinMusicFile = "Bonus\\FreeSpinBonus\\STFreeSpinBonusMusic.mp3";
constexpr uint32_t FreeSpinMusicRelayMs = 54852;
constexpr const char* HyperMusicFile = "Bonus\\HyperSpinBonus\\STHyperSpinMusic.mp3";
constexpr uint32_t HyperMusicRelayMs = 42353;

constexpr const char* MarqueeTexts[2] = {"REVOV UREDUD!", "CANDY COATED CREDITS!"};

// The count-up loop's beat and fade, in ms.
constexpr double CountUpBeatMs = 500.0;
constexpr double CountUpFadeMs = 125.0;

// Statistics labels of the two feature groups.
constexpr const char* HyperLabels[4] = {"Number of Hyper Rounds:", "Average Hyper Bonus Win:",
                                        "Largest Hyper Bonus Win:", "Total Hyper Bonus Winnings:"};

// Where the machine draws: winning and trigger animations relative to their cell, the meters overlay,
// the logo lamps and the multiplier.
constexpr int32_t CellAnimationShiftX = -42;
constexpr int32_t CellAnimationShiftY = -48;
constexpr int32_t MetersOverlayX = 54;
constexpr int32_t MetersOverlayY = 332;
constexpr int32_t LogoX = 402;
constexpr int32_t LogoY = 520;
constexpr int32_t LampX[3] = {565, 630, 706};
constexpr int32_t MultiplierTextX = 471;
constexpr int32_t MultiplierTextY = 575;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::CounterC,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace RevovUredud
