#pragma once
// The constant data of "Diruda": the line pay table, the anywhere pays, the four strip sets, the line
// rule, the symbol animations and the files of its pictures and sounds.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Sultan {

constexpr int32_t SymbolCount = 12;
constexpr int32_t FreeGamesSymbol = 10;
constexpr int32_t WinkSymbol = 11;
constexpr int32_t WildSymbol = 12;

// Credits per credit bet per line for one to five of each symbol. The free-games symbol has no row;
// the wink's row is never read by the lines (it equals its anywhere pays).
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 25, 100},      // 1 OilLamp
    {0, 2, 5, 25, 100},      // 2 Turban
    {0, 2, 5, 30, 125},      // 3 Woman
    {0, 2, 5, 35, 150},      // 4 Tiger
    {0, 0, 10, 50, 200},     // 5 Palace
    {0, 0, 10, 50, 200},     // 6 SultanLogo
    {0, 0, 10, 50, 250},     // 7 Gobblet
    {0, 2, 20, 100, 400},    // 8 Jewels
    {0, 2, 20, 100, 500},    // 9 Crown
    {0, 0, 0, 0, 0},         // 10 free games
    {0, 0, 5, 20, 100},      // 11 SultanWink
    {0, 10, 100, 750, 5000}, // 12 2X wild tent
};

// Anywhere pays times the total bet, indexed by symbol id x 5 + count - 1, the count capped at 5.
constexpr int32_t AnywherePayTable[(SymbolCount + 1) * 5] = {
    0, 0, 0, 0,  0,   // no symbol
    0, 0, 1, 2,  3,   // 1 OilLamp
    0, 0, 1, 2,  3,   // 2 Turban
    0, 0, 1, 3,  4,   // 3 Woman
    0, 0, 1, 4,  5,   // 4 Tiger
    0, 0, 2, 4,  7,   // 5 Palace
    0, 0, 2, 5,  7,   // 6 SultanLogo
    0, 0, 2, 5,  8,   // 7 Gobblet
    0, 0, 2, 6,  8,   // 8 Jewels
    0, 0, 3, 6,  12,  // 9 Crown
    0, 0, 0, 0,  0,   // 10 free games
    0, 0, 5, 20, 100, // 11 SultanWink
    0, 0, 4, 7,  20,  // 12 2X wild tent
};

// The tent stands in for 1 to 9; the free-games symbol and the wink end a run and a line led by the
// wink pays nothing. A symbol win the tent helped is doubled after the comparison with the tents' own
// row, which is never doubled. A line of five tents is not counted in the statistics.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule =
        StandardWildRule(WildSymbol, SymbolsOf({FreeGamesSymbol, WinkSymbol}), SymbolsOf({WinkSymbol}));
    rule.countsFiveWildLines = false;
    rule.factors[0] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5: the base game.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {9, 7,  6, 9, 5, 4, 2, 7, 5, 8, 6, 5, 2, 11, 6, 8, 7, 3, 6, 1, 4, 11, 5, 2, 7, 8, 1, 3, 9, 4, 5, 2,
     6, 12, 5, 4, 7, 3, 2, 1, 3, 6, 7, 2, 5, 4,  3, 9, 8, 3, 6, 7, 5, 3,  8, 1, 8, 9, 6, 7, 3, 5, 1, 7},
    {9, 8,  6, 10, 5, 4, 2, 7, 10, 8, 6, 5,  1, 11, 6, 8, 7,  9, 6, 7, 4, 10, 2, 6,  7, 8, 4, 1, 6, 11, 5, 1,
     6, 12, 5, 2,  7, 3, 8, 2, 1,  5, 2, 10, 5, 4,  3, 9, 11, 4, 3, 7, 5, 2,  9, 10, 8, 9, 6, 7, 3, 5,  4, 7},
    {9, 8,  6, 10, 5, 4,  2, 7, 10, 8, 6, 5,  2, 11, 7, 8, 6,  9, 6, 2, 4, 10, 1, 6,  7, 8, 4, 3, 6, 1, 5, 3,
     6, 12, 1, 8,  7, 10, 8, 2, 1,  6, 7, 10, 5, 7,  3, 9, 11, 4, 3, 1, 8, 2,  9, 10, 8, 9, 6, 7, 3, 5, 4, 7},
    {9, 8,  6, 10, 5, 4, 2, 7, 10, 8, 6, 5,  7, 11, 8, 6, 2,  9, 6, 1, 4, 10, 5, 6,  7, 8, 4, 3, 11, 2, 5, 1,
     6, 12, 5, 2,  7, 6, 8, 1, 3,  6, 7, 10, 5, 4,  3, 9, 11, 4, 1, 7, 5, 1,  9, 10, 8, 9, 6, 7, 3,  5, 4, 7},
    {9, 7,  6, 9, 5, 4, 2, 7, 5, 3, 6, 1, 5, 11, 6, 8, 4, 3, 6, 2, 4, 11, 5, 1, 7, 8, 2, 3, 9, 4, 5, 1,
     6, 12, 5, 4, 7, 3, 8, 2, 3, 6, 7, 1, 5, 4,  3, 9, 8, 3, 6, 7, 5, 3,  8, 1, 8, 4, 6, 7, 3, 5, 2, 7},
};

// The free games' strips.
constexpr int32_t FreeGamesRealWorldStrips[ReelCount][StripLength] = {
    {9, 8,  6, 10, 5, 4, 2, 12, 10, 8,  6, 5, 2, 11, 7, 8, 1,  9, 2, 2, 4, 3, 1, 6,  7, 2, 4, 3, 11, 1, 5, 11,
     6, 12, 1, 3,  5, 4, 1, 2,  1,  12, 7, 3, 5, 4,  3, 9, 11, 4, 3, 1, 8, 2, 9, 12, 8, 9, 6, 7, 3,  5, 4, 7},
    {9, 8,  6, 10, 5, 4, 2, 12, 10, 8,  6, 5, 2, 11, 7, 8, 1,  9, 2, 2, 4, 3, 1, 6,  8, 2, 4, 3, 11, 1, 5, 3,
     6, 12, 1, 2,  7, 4, 1, 2,  1,  12, 7, 3, 5, 4,  3, 9, 11, 4, 3, 1, 8, 2, 9, 10, 8, 9, 6, 7, 3,  5, 4, 7},
    {9, 8,  6, 10, 5, 4, 2, 12, 10, 8,  6, 5, 2, 11, 7, 8, 1,  9, 2, 2, 4, 3, 1, 6,  7, 2, 4, 3, 11, 1, 5, 3,
     6, 12, 1, 3,  7, 4, 1, 2,  1,  12, 7, 3, 5, 4,  3, 9, 11, 4, 3, 1, 8, 2, 9, 10, 8, 9, 6, 7, 3,  5, 4, 7},
    {9, 8, 6,  10, 5,  4, 2,  12, 10, 8, 6, 5,  2, 11, 7, 8, 1, 9, 2, 2,  4, 3,
     1, 6, 12, 2,  4,  3, 11, 1,  5,  3, 6, 12, 1, 3,  7, 4, 1, 2, 1, 12, 7, 6,
     5, 4, 3,  9,  11, 4, 3,  1,  8,  2, 9, 10, 8, 9,  6, 7, 3, 5, 4, 7},
    {9, 8, 6, 10, 5,  4, 2,  12, 10, 8, 6, 5,  2, 11, 7,  8, 1, 9, 2, 2,  4, 3,
     1, 6, 7, 2,  4,  3, 11, 1,  5,  3, 6, 12, 1, 5,  12, 4, 1, 2, 1, 12, 7, 3,
     5, 4, 3, 9,  11, 4, 3,  1,  8,  2, 9, 10, 8, 9,  6,  7, 3, 5, 4, 7},
};

// One stop of a DreamWorld set that differs from its RealWorld set.
struct StripChange {
    int32_t reel; // 0 first
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};

constexpr StripChange DreamWorldChanges[] = {
    {0, 23, 2, 12}, {0, 39, 1, 12}, {0, 43, 2, 9},                  // reel 1
    {1, 36, 7, 12}, {1, 39, 2, 3},  {1, 56, 8, 12},                 // reel 2
    {2, 14, 7, 12}, {2, 15, 8, 9},  {2, 39, 2, 12}, {2, 51, 1, 12}, // reel 3
    {3, 16, 2, 12}, {3, 19, 1, 12},                                 // reel 4
    {4, 19, 2, 12}, {4, 43, 1, 12},                                 // reel 5
};

constexpr StripChange FreeGamesDreamWorldChanges[] = {
    {0, 18, 2, 10},                                               // reel 1
    {1, 18, 2, 11},                                               // reel 2
    {2, 17, 9, 2},  {2, 18, 2, 9}, {2, 27, 3, 9}, {2, 35, 3, 11}, // reel 3
    {4, 34, 1, 11},                                               // reel 5
};

struct StripSet {
    int32_t strips[ReelCount][StripLength];
};

// A RealWorld set with its DreamWorld changes made.
template <std::size_t Changes>
constexpr StripSet WithChanges(const int32_t (&strips)[ReelCount][StripLength],
                               const StripChange (&changes)[Changes]) {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            set.strips[reel][stop] = strips[reel][stop];
    for (const StripChange& change : changes)
        set.strips[change.reel][change.stop] = change.dreamWorld;
    return set;
}

constexpr StripSet DreamWorldStrips = WithChanges(RealWorldStrips, DreamWorldChanges);
constexpr StripSet FreeGamesDreamWorldStrips =
    WithChanges(FreeGamesRealWorldStrips, FreeGamesDreamWorldChanges);

// Developer stops: the free-games symbol lies at 3 on reels 2 to 4 and the wink at 13 on every reel,
// in every set.
constexpr int32_t ForcedFreeGamesStop = 3;
constexpr int32_t ForcedWinkStop = 13;

// Entries of the win list after the nine lines: anywhere pays from 9 (base game from 10 after the
// winks), the free games a free spin added, the round's total.
constexpr int32_t LineEntries = 9;
constexpr int32_t FirstAnywhereEntry = 9;
constexpr int32_t AddedGamesEntry = 14;
constexpr int32_t RoundTotalEntry = 15;
constexpr int32_t WinListEntries = 16;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Diruda\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Diruda\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Diruda\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Diruda\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Diruda\\Logo%d.psd";

// Still pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "OilLampAnim\\OilLamp.00.psd",
    "TurbanAnim\\Turban.00.psd",
    "WomanAnim\\Woman.00.psd",
    "Tiger.psd",
    "PalaceAnim\\Palace.00.psd",
    "SultanLogoAnim\\SultanLogo.00.psd",
    "Gobblet.psd",
    "Jewels\\Jewels.00.psd",
    "CrownAnim\\Crown.00.psd",
    "BonusSultanAnim\\BonusBaseSymbol.psd",
    "SultanWinkAnim\\SultanWink.00.psd",
    "Wild2XAnim\\2XWildTent.00.psd",
};

// The animations: one per animated symbol and the two text animations drawn over 10 and 12.
enum Animation : int32_t {
    OilLampAnim,
    TurbanAnim,
    WomanAnim,
    PalaceAnim,
    SultanLogoAnim,
    JewelsAnim,
    CrownAnim,
    FreeGamesAnim,
    FreeGamesTextAnim,
    WildAnim,
    WildTextAnim,
    WinkAnim,
    AnimationCount
};

// 0 to 15, then 15 six more times.
inline constexpr int HoldSixteenth[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 15, 15, 15, 15, 15, 15};
// 0 to 22, then 23 seven times.
inline constexpr int WildSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 23, 23, 23, 23, 23, 23};

constexpr uint32_t AnimationFrameMs = 83;

constexpr AnimationArt Animations[AnimationCount] = {
    {.pattern = "OilLampAnim\\OilLamp.%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "TurbanAnim\\Turban.%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "WomanAnim\\Woman.%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "PalaceAnim\\Palace.%02d.psd", .frames = 10, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "SultanLogoAnim\\SultanLogo.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs},
    {.pattern = "Jewels\\Jewels.%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "CrownAnim\\Crown.%02d.psd", .frames = 16, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "BonusSultanAnim\\Bonus.%02d.psd",
     .frames = 16,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = HoldSixteenth},
    {.pattern = "BonusSultanAnim\\BonusText.%02d.psd",
     .frames = 16,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = HoldSixteenth},
    {.pattern = "Wild2XAnim\\2XWildTent.%02d.psd",
     .frames = 24,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = WildSequence},
    {.pattern = "Wild2XAnim\\2XWildText.%02d.psd",
     .frames = 24,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = WildSequence},
    {.pattern = "SultanWinkAnim\\SultanWink.%02d.psd",
     .frames = 16,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = HoldSixteenth},
};

// The animation of each symbol id - 1 (-1: a still symbol).
constexpr int32_t SymbolAnimationOf[SymbolCount] = {OilLampAnim, TurbanAnim,     WomanAnim, -1,
                                                    PalaceAnim,  SultanLogoAnim, -1,        JewelsAnim,
                                                    CrownAnim,   FreeGamesAnim,  WinkAnim,  WildAnim};

// The free-games symbol's animations stand this far up and left of its cell.
constexpr Point FreeGamesOffset{-22, -96};
// The arches lie over the reels here.
constexpr Point ArchesPosition{47, -51};

// Win sounds by symbol id; 4, 7, 10 and 11 have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SLamp.mp3",
    "..\\Sounds\\SlotGames\\Diruda\\STurban.mp3",
    "..\\Sounds\\SlotGames\\Diruda\\SWoman.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SPalace.mp3",
    "..\\Sounds\\SlotGames\\Diruda\\SSultanLogo.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SJewels.mp3",
    "..\\Sounds\\SlotGames\\Diruda\\SCrown.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SWild2X.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Diruda\\SSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Diruda\\SLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"ARABIAN NIGHTS!", "DESERT HEAT!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .anticipationReset = AnticipationReset::Counter,
    .jingleFiles = JingleFiles,
};

} // namespace Sultan
