#pragma once
// The constant data of "Rezeda Varuza": pay table, the three strip sets, the line rule, the glyph
// bonus's flicker intervals, the bonus font's widths, the marquee texts and the files of its pictures
// and sounds.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace RezedaVaruza {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The table is the same in every state.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 50, 200, 500},   // 1 Mohawk
    {0, 0, 20, 100, 400},   // 2 Dance
    {0, 0, 15, 100, 400},   // 3 Eagle
    {0, 0, 15, 50, 250},    // 4 Totem
    {0, 0, 10, 30, 200},    // 5 Indian
    {0, 0, 10, 20, 150},    // 6 Tomahawk
    {0, 3, 5, 20, 100},     // 7 Canoe
    {0, 0, 3, 15, 50},      // 8 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 9 Bonus
    {2, 5, 50, 1000, 3000}, // 10 Wild
};

// The Wild (10) stands in only for the Mohawk and the Dance (1, 2): every other symbol ends a run and
// a run of wilds. A run of wilds alone is paid through the symbol branch, so a tie with the wilds' own
// pay goes to it; a line of Scatters pays nothing.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(10, SymbolRange(3, 9), SymbolsOf({8}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({10});
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. Stops 3, 4 and 5 on reels 1 to 3 put a Bonus on
// payline 5 in both base sets.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1,  2, 4, 9, 5, 4, 2, 3, 9, 2, 3, 4, 2, 4, 3, 8, 3, 5, 6, 10, 5, 4, 1, 8, 5, 4, 6, 5, 9, 7, 5, 6,
     10, 7, 6, 7, 9, 7, 6, 2, 9, 6, 5, 7, 5, 4, 6, 1, 7, 4, 7, 6,  7, 6, 9, 7, 1, 7, 4, 3, 8, 5, 6, 3},
    {1,  2, 4, 9, 5, 4, 6, 3, 9, 2, 3, 4, 2, 4, 3, 8, 3, 5, 7, 3, 5, 4, 2, 8, 5, 4, 6, 5, 6, 7, 5, 1,
     10, 7, 6, 7, 9, 7, 6, 2, 9, 6, 5, 8, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 9, 7, 1, 7, 4, 3, 8, 5, 6, 3},
    {1,  2, 7, 9, 5, 4, 2, 3, 9, 4, 3, 4, 2, 1, 3, 8, 3, 5, 7, 3, 5, 4, 2, 8, 5, 4, 7, 5, 2, 7, 5, 4,
     10, 7, 6, 7, 9, 7, 6, 2, 9, 6, 5, 7, 5, 4, 6, 1, 6, 4, 7, 6, 7, 6, 9, 7, 1, 6, 4, 3, 8, 5, 6, 3},
    {1, 2, 4, 9, 5, 4, 7, 3, 9, 2, 3, 4, 2, 4, 3, 8, 3, 5, 7, 3, 5, 4, 2, 8, 5, 4,  6, 5, 6, 7, 5, 7,
     1, 7, 6, 7, 9, 7, 6, 2, 9, 6, 5, 8, 5, 4, 6, 7, 1, 4, 7, 6, 7, 6, 9, 7, 1, 10, 4, 3, 8, 5, 6, 3},
    {1,  3, 4, 9, 7, 1, 2, 3, 9, 2, 3, 4, 2, 7, 3, 8, 3, 5, 7, 4, 6, 4, 2, 8, 5, 4, 6, 5, 9, 7, 5, 7,
     10, 7, 6, 4, 9, 7, 6, 2, 9, 7, 5, 4, 5, 7, 6, 7, 6, 4, 7, 6, 7, 6, 9, 5, 1, 7, 4, 1, 8, 5, 6, 3},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {10, 2, 4, 9, 5, 1, 2, 3, 9, 2, 3, 5, 2, 4, 3, 8, 3, 5, 10, 10, 5, 4, 1, 8, 5, 4,  6, 5, 9, 1, 5, 6,
     4,  1, 6, 7, 9, 7, 6, 2, 9, 6, 5, 7, 5, 4, 7, 6, 7, 4, 2,  6,  7, 6, 9, 7, 1, 10, 4, 3, 8, 5, 6, 3},
    {1, 2, 4, 9, 5, 1, 6, 3, 9, 2, 3, 5, 2, 4, 3, 8, 3,  1, 7, 10, 1, 4, 2, 8, 5, 4,  2, 5, 9, 4, 5, 1,
     6, 7, 6, 7, 9, 2, 6, 2, 9, 6, 5, 8, 5, 4, 7, 6, 10, 4, 7, 6,  7, 6, 9, 7, 1, 10, 4, 3, 8, 5, 6, 3},
    {1, 2, 7, 9, 5, 1,  2, 3, 9, 4, 3, 4, 2, 1, 3, 8, 3, 2, 7,  10, 5, 4, 2, 8, 5, 4, 7, 5, 9, 7, 5, 4,
     6, 7, 1, 7, 9, 10, 1, 2, 9, 6, 5, 2, 5, 4, 6, 5, 6, 4, 10, 6,  7, 6, 9, 7, 1, 6, 4, 3, 8, 5, 6, 3},
    {1, 2, 4, 9, 5, 1,  7, 3, 9, 2, 3, 4, 2, 4, 3, 8, 3, 5, 7,  6, 5, 4, 2, 8, 5, 4,  6, 5, 9, 7, 5, 7,
     1, 7, 1, 2, 9, 10, 6, 2, 9, 2, 5, 8, 5, 4, 6, 5, 1, 4, 10, 6, 7, 6, 9, 7, 1, 10, 4, 3, 8, 7, 6, 3},
    {1,  3, 4, 9, 7, 1, 2, 3, 9, 2,  3, 5, 2, 10, 3, 8, 3, 5, 7,  10, 7, 4, 2, 8, 5, 4, 6, 5, 9, 7, 5, 7,
     10, 7, 6, 4, 9, 7, 6, 2, 9, 10, 5, 4, 1, 10, 6, 1, 6, 4, 10, 6,  7, 6, 9, 5, 1, 6, 4, 1, 8, 5, 2, 3},
};

// The free spins' strips hold one Bonus per reel, at position 54.
constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {1,  2, 4, 6, 5,  1, 2, 3, 6, 2, 3, 4, 2, 4, 3, 8, 3, 5, 7, 4, 5, 4, 2, 8, 5, 4, 6, 5, 10, 7, 5, 7,
     10, 7, 6, 7, 10, 7, 6, 2, 1, 6, 5, 7, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 9, 7, 1, 7, 4, 3, 8,  5, 6, 3},
    {1,  2, 4, 6, 5,  1, 6, 3, 6, 2, 3, 10, 2, 4, 3, 8, 3, 5, 7, 10, 5, 4, 2, 8, 5, 4, 6, 5, 10, 7, 5, 7,
     10, 7, 6, 7, 10, 7, 6, 2, 1, 6, 5, 8,  5, 4, 7, 1, 7, 4, 7, 6,  7, 6, 9, 7, 1, 7, 4, 3, 8,  5, 6, 3},
    {1,  2, 4, 6, 5,  1, 2, 3, 6, 4, 3, 10, 2, 4, 3, 8, 3, 5, 7, 10, 5, 4, 2, 8, 5, 4, 6, 5, 10, 7, 5, 4,
     10, 7, 6, 7, 10, 7, 6, 2, 1, 6, 5, 7,  5, 4, 6, 1, 6, 4, 7, 6,  7, 6, 9, 7, 1, 6, 4, 3, 8,  5, 6, 3},
    {1,  2, 4, 6, 5,  1, 2, 3, 6, 2, 3, 1, 2, 4, 3, 8, 3, 5, 7, 10, 5, 4, 2, 8, 5, 4,  6, 5, 10, 7, 5, 7,
     10, 7, 6, 7, 10, 7, 6, 2, 1, 6, 5, 8, 5, 4, 6, 1, 6, 4, 7, 6,  7, 6, 9, 7, 1, 10, 4, 3, 8,  5, 6, 3},
    {1,  3, 4, 6, 5,  1, 2, 3, 6, 2, 3, 10, 2, 4, 3, 8, 3, 5, 7, 10, 5, 4, 2, 8, 5, 4, 6, 5, 10, 7, 5, 7,
     10, 7, 6, 4, 10, 7, 6, 2, 1, 6, 5, 4,  5, 4, 6, 1, 6, 4, 7, 6,  7, 6, 9, 5, 1, 6, 4, 3, 8,  5, 6, 3},
};

// The developer key's stops for reels 1 to 3.
constexpr int32_t ForcedStops[3] = {3, 4, 5};

// Free spins started by a Bonus line of 3, 4 or 5 (by run - 3), and the spins a Bonus line adds during
// free spins (the run itself).
constexpr int32_t FreeSpinsForRun[3] = {9, 14, 19};

// How long the glyph keeps one direction before it turns, one drawn at each turn.
constexpr uint32_t FlickerIntervals[10] = {50, 75, 100, 125, 150, 200, 250, 300, 500, 100};

// The bonus font: eleven 15 x 15 glyphs from '0', the last (':') the multiplier sign.
constexpr int32_t BonusFontWidths[11] = {11, 7, 11, 12, 12, 12, 11, 11, 11, 11, 15};
constexpr int32_t BonusFontCell = 15;
constexpr const char* BonusFontFile = "..\\Gfx\\SlotGames\\RezedaVaruza\\RezedaVaruzaBonus15x15.psd";

// The marquee shown while the reels spin, by index.
constexpr const char* MarqueeTexts[5] = {"CHEYENNE!", "SIOUX!", "NEZ PERCE!", "HOPI!", "UTE!"};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RezedaVaruza\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RezedaVaruza\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\RezedaVaruza\\Symbols\\";
constexpr const char* BonusGameFolder = "..\\Gfx\\SlotGames\\RezedaVaruza\\BonusGame\\";
constexpr const char* BonusRoundFolder = "..\\Gfx\\SlotGames\\RezedaVaruza\\BonusRound\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RezedaVaruza\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RezedaVaruza\\Logo%d.psd";
constexpr const char* StarsPattern = "..\\Gfx\\SlotGames\\RezedaVaruza\\BonusGame\\starsAnim.%02d.psd";

constexpr const char* SymbolFiles[SymbolCount] = {"Mohawk.psd", "Dance.psd",    "Eagle.psd", "Totem.psd",
                                                  "Indian.psd", "Tomahawk.psd", "Canoe.psd", "Scatter.psd",
                                                  "Bonus.psd",  "Wild.psd"};

// The win animations by symbol id - 1, frames 01 to 09.
constexpr int32_t AnimationFrames = 9;
constexpr int32_t AnimationFrameMs = 100;
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "MohawkAnim\\mohawk.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "DanceAnim\\dance.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "EagleAnim\\eagle.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "TotemAnim\\totem.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "IndianAnim\\indian.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "TomahawkAnim\\tomahawk.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "CanoeAnim\\canoe.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "ScatterAnim\\scatter.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "BonusAnim\\bonus.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "WildAnim\\wild.%02d.psd",
     .frames = AnimationFrames,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
};

constexpr int32_t StarFrames = 21;
constexpr const char* GlyphBackFile = "glyphsBack.psd";
constexpr const char* GlyphFiles[3] = {"glyph1.psd", "glyph2.psd", "glyph3.psd"};

// Win sounds by symbol id, the Scatter's among them; symbols 1, 5 and 6 have none of their own.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISDance.mp3",
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISHawk.mp3",
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISTotem.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISCanoe.mp3",
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISScatterSound.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISApacheChief.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RezedaVaruza\\ISJackpot.mp3",
    ElectricBuzzJingle,
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::WithMaximum,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .jingleFiles = JingleFiles,
};

} // namespace RezedaVaruza
