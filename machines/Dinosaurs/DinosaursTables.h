#pragma once
// The constant data of "Zuvuzadod": pay table, the Wild's scatter pays, the base strips with the
// DreamWorld and free-spin changes, the feature awards, and the names of its pictures and sounds.
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Dinosaurs {

constexpr int32_t SymbolCount = 10;
constexpr int32_t Special = 7;
constexpr int32_t Wild = 10;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Special pays nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 20, 30},      // 1 Bronto
    {0, 0, 5, 10, 15},       // 2 Dimetro
    {0, 0, 5, 10, 15},       // 3 Nest
    {0, 0, 2, 4, 6},         // 4 Parasaur
    {0, 0, 10, 20, 30},      // 5 Ptero
    {0, 0, 30, 60, 90},      // 6 Raptor
    {0, 0, 0, 0, 0},         // 7 Special
    {0, 0, 20, 40, 60},      // 8 Stego
    {0, 0, 150, 300, 450},   // 9 Trike
    {0, 0, 300, 1500, 3500}, // 10 Wild, on a line
};

// The Wild anywhere on view, by count: times the total bet.
constexpr int32_t WildScatterPays[ReelCount + 1] = {0, 0, 0, 3, 15, 90};

// The Wild stands in for every symbol but the Special, which ends a run of wilds and pays nothing.
constexpr PaylineRule LineRule = StandardWildRule(Wild, SymbolsOf({Special}), SymbolsOf({Special}));

constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {1, 6, 5, 3, 1, 5, 3, 2, 5, 10, 4, 8, 10, 4, 2, 6, 1, 2, 10, 9, 3, 4, 4, 1, 2, 6, 3, 1, 8, 9, 4, 4,
     1, 3, 5, 3, 6, 2, 2, 1, 4, 6,  8, 1, 2,  5, 2, 9, 4, 3, 8,  3, 4, 1, 5, 9, 6, 5, 2, 8, 4, 2, 3, 8},
    {1, 6, 5,  4, 1, 5, 3, 2, 5, 10, 4, 8, 10, 5, 2, 6, 1, 2, 1, 9, 3, 4, 4, 1, 2, 6, 3, 1, 8, 9, 4, 4,
     1, 3, 10, 3, 6, 4, 2, 2, 4, 6,  3, 8, 2,  5, 2, 9, 4, 5, 8, 3, 4, 4, 5, 9, 6, 5, 3, 8, 4, 2, 3, 8},
    {1, 6, 5, 1, 8, 5, 3, 2, 5, 7, 4, 8, 10, 4, 2, 6, 1, 2, 5, 9, 3, 4, 4, 1, 2, 1, 3, 1, 8, 9, 4, 3,
     1, 9, 3, 3, 6, 4, 2, 1, 4, 6, 3, 7, 2,  5, 2, 9, 4, 5, 8, 3, 4, 3, 5, 9, 2, 5, 2, 8, 3, 4, 3, 8},
    {1, 6, 5, 3, 4, 5, 3, 2,  5, 10, 4, 8, 10, 4, 2, 6, 1, 2, 10, 9, 3, 4, 4, 1, 2, 6, 3, 10, 8, 9, 4, 4,
     1, 3, 5, 3, 6, 5, 2, 10, 4, 6,  8, 1, 2,  5, 2, 9, 4, 3, 8,  3, 4, 1, 5, 9, 6, 5, 2, 8,  4, 2, 3, 8},
    {1, 10, 5,  4, 1, 5, 3, 2, 5, 10, 4, 8, 10, 2, 2, 6, 1, 2, 1, 9, 3, 4, 4, 1, 2, 6, 3, 1, 8, 9, 4, 4,
     1, 3,  10, 3, 6, 4, 2, 2, 4, 6,  3, 8, 2,  5, 2, 9, 4, 5, 8, 3, 4, 4, 5, 9, 6, 5, 3, 8, 4, 2, 3, 8},
};

// One strip position that another set changes: reel (1 to 5), position, the symbol it had, the new one.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t from;
    int32_t to;
};

// The base game in DreamWorld: two more Wilds and one more Special on reel 3.
constexpr StripChange DreamWorldChanges[] = {
    {3, 26, 3, 6}, {3, 29, 9, 10}, {3, 33, 9, 3}, {3, 34, 3, 10}, {3, 53, 3, 7},
};
// Free spins, either balance mode: no Special.
constexpr StripChange FreeSpinChanges[] = {
    {1, 9, 10, 4},  {2, 12, 10, 1}, {2, 34, 10, 2}, {3, 9, 7, 10},  {3, 11, 8, 2},
    {3, 19, 9, 10}, {3, 20, 3, 2},  {3, 33, 9, 3},  {3, 34, 3, 5},  {3, 43, 7, 10},
    {4, 9, 10, 4},  {4, 18, 10, 5}, {4, 27, 10, 6}, {5, 12, 10, 9}, {5, 24, 2, 1},
};
// Free spins in DreamWorld, on top of the free-spin changes.
constexpr StripChange DreamWorldFreeSpinChanges[] = {{2, 39, 2, 10}};

struct Strips {
    int32_t reels[ReelCount][StripLength];
    bool consistent = true; // every change found the symbol it expected
};
template <std::size_t N> constexpr Strips WithChanges(const Strips& strips, const StripChange (&changes)[N]) {
    Strips result = strips;
    for (const StripChange& change : changes) {
        int32_t& cell = result.reels[change.reel - 1][change.position];
        if (cell != change.from) result.consistent = false;
        cell = change.to;
    }
    return result;
}
constexpr Strips AsStrips(const int32_t (&strips)[ReelCount][StripLength]) {
    Strips result{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            result.reels[reel][position] = strips[reel][position];
    return result;
}
constexpr Strips DreamWorldStrips = WithChanges(AsStrips(BaseStrips), DreamWorldChanges);
constexpr Strips FreeSpinStrips = WithChanges(AsStrips(BaseStrips), FreeSpinChanges);
constexpr Strips DreamWorldFreeSpinStrips = WithChanges(FreeSpinStrips, DreamWorldFreeSpinChanges);
static_assert(DreamWorldStrips.consistent && FreeSpinStrips.consistent &&
              DreamWorldFreeSpinStrips.consistent);

// The developer's forced outcomes: the reels stopped at position 10, by forced-outcome index.
constexpr int32_t ForcedStop = 10;
constexpr bool ForcedReels[7][ReelCount] = {
    {true, true, true, false, false},
    {false, true, true, true, false},
    {false, false, true, true, true},
    {false, false, true, false, false},
    {},
    {},
    {},
};

// The feature: spins awarded by kind and trigger symbols (3, 4, 5 or more), and the spins the Wilds on
// reels 1, 2, 4 and 5 add in the Reel 3 Wild spins, by their count.
constexpr int32_t ThreeXSpins = 20;
constexpr int32_t ThreeXMultiplier = 3;
constexpr int32_t Reel3WildAwards[3] = {5, 7, 10};
constexpr int32_t PlusOneXAwards[3] = {8, 10, 13};
constexpr int32_t AddedSpins[5] = {0, 1, 2, 3, 7};

// Timings of the feature and the spin, in ms.
constexpr uint32_t ShakeStepMs = 33;
constexpr int32_t ShakePixels = 3; // offsets 0 to 2
constexpr uint32_t IntroductionStateMs = 2750;
constexpr int32_t SlowDownDelayMs = 3000;
constexpr uint32_t WildReelHoldMs = 500;
constexpr uint32_t WinAnimationHoldMs = 1000;
constexpr double CountUpLoopPeriodMs = 375.0;
constexpr double CountUpLoopFadeMs = 100.0;
constexpr uint32_t SpinMusicRelayMs = 95990;

// Where the feature draws: the logo and its counters, the trigger movie's box round the Special, the
// two introduction titles and the Wild's animation above its cell.
constexpr Point LogoPosition = {402, 520};
constexpr Point SpinsLeftPosition = {445, 566};
constexpr Point MultiplierPosition = {752, 566};
constexpr Rect OverlayMovieBox = {-254, -170, 376, 360}; // around the Special's cell
constexpr Point BonusTitlePosition = {240, 124};
constexpr Point FeatureTitleCentre = {400, 186};
constexpr int32_t WildAnimationRise = 126;

// Folders and files.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Zuvuzadod\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Zuvuzadod\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Zuvuzadod\\Symbols\\";
constexpr const char* ReelPlateFolder = "..\\Gfx\\SlotGames\\Zuvuzadod\\ReelPlate\\";
constexpr const char* SkeletonFolder = "..\\Gfx\\SlotGames\\Zuvuzadod\\FreeSpinSymbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Zuvuzadod\\Reelplate\\Logo%d.psd";
constexpr const char* OverlayMovieFile = "..\\Gfx\\SlotGames\\Zuvuzadod\\Symbols\\SpecialOverlay.bik";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Zuvuzadod\\";

// Still pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bronto00.psd", "Dimetro00.psd", "Nest00.psd",  "Parasaur.psd", "Ptero00.psd",
    "Raptor.psd",   "Special00.psd", "Stego00.psd", "Trike00.psd",  "Wild.psd",
};
// Win animations by symbol id - 1: numbered from 00, 67 ms a frame.
constexpr uint32_t AnimationFrameMs = 67;
constexpr AnimationArt WinAnimation(const char* pattern, int frames, bool alpha) {
    return {.pattern = pattern, .frames = frames, .alpha = alpha, .delayMs = AnimationFrameMs};
}
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    WinAnimation("Bronto%02d.psd", 45, false), WinAnimation("Dimetro%02d.psd", 30, false),
    WinAnimation("Nest%02d.psd", 45, false),   WinAnimation("Parasaur%02d.psd", 1, false),
    WinAnimation("Ptero%02d.psd", 45, false),  WinAnimation("Raptor%02d.psd", 8, true),
    WinAnimation("Special%02d.psd", 1, false), WinAnimation("Stego%02d.psd", 45, false),
    WinAnimation("Trike%02d.psd", 45, false),  WinAnimation("Wild%02d.psd", 45, true),
};
constexpr uint32_t LogoFrameMs = 12000;

// Free-spin symbols by id - 1; the Special never stands on the free-spin strips.
constexpr const char* SkeletonFiles[SymbolCount] = {
    "BrontoSkel.psd", "DimetroSkel.psd", "NestSkel.psd",  "ParasaurSkel.psd", "PteroSkel.psd",
    "RaptorSkel.psd", "BrontoSkel.psd",  "StegoSkel.psd", "TrikeSkel.psd",    "WildSkel.psd",
};
constexpr const char* WildReelPattern = "..\\Gfx\\SlotGames\\Zuvuzadod\\Symbols\\Bonus2Wild%02d.psd";
constexpr int WildReelFrames = 30;
constexpr const char* SkeletonWildPattern =
    "..\\Gfx\\SlotGames\\Zuvuzadod\\FreeSpinSymbols\\WildSkel%02d.psd";
constexpr int SkeletonWildFrames = 45;
// By feature kind.
constexpr const char* BonusPlateFiles[3] = {"ReelplateBonus1.psd", "ReelplateBonus2.psd",
                                            "ReelplateBonus3.psd"};
constexpr const char* BonusLogoFiles[3] = {"LogoBonus1.psd", "LogoBonus2.psd", "LogoBonus3.psd"};
constexpr const char* FeatureTitleFiles[3] = {"20Free.psd", "MiddleWild.psd", "MultipliersIncrease.psd"};

// The counters' font: the digits and ':' (the multiplier sign).
constexpr const char* NumberFontFile = "..\\Gfx\\SlotGames\\Zuvuzadod\\NumberFont.psd";
constexpr int32_t NumberFontWidths[11] = {37, 28, 35, 28, 35, 29, 35, 35, 35, 35, 34};

// Win sounds by symbol id; the Wild's file is drawn from three when it plays.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DBrontosaurus.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DDimetrodon.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DNest.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DPtero.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DRaptor.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DStegosaurus.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DTricerotops.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DWild1.mp3",
};
constexpr const char* WildWinSoundFiles[3] = {
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DWild1.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DWild2.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DWild3.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Zuvuzadod\\DLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"DINOSAURS!", "AVOID EXTINCTION!"};

// Statistics page labels of the three kinds.
constexpr const char* ThreeXLabels[4] = {"Number of 3X Free Spin Rounds:", "Average 3X Free Spins Win:",
                                         "Largest 3X Free Spins Win:", "Total 3X Free Spins Winnings:"};
constexpr const char* Reel3WildLabels[4] = {
    "Number of Reel 3 Wild Spin Rounds:", "Average Reel 3 Wild Spin Win:", "Largest Reel 3 Wild Spin Win:",
    "Total Reel 3 Wild Spin Winnings:"};
constexpr const char* PlusOneXLabels[4] = {"Number of +1X Spin Rounds:", "Average +1X Spin Win:",
                                           "Largest +1X Spin Win:", "Total +1X Spin Winnings:"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::ThreeFeatureGroups,
    .anticipationReset = AnticipationReset::CounterD,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
};

} // namespace Dinosaurs
