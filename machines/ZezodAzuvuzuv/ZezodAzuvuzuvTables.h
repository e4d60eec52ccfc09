#pragma once
// The constant data of "Zezod Azuvuzuv": pay table, the base, Album and Performance strip sets with
// their DreamWorld changes, and the names of its pictures, animations and sounds.
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace ZezodAzuvuzuv {

constexpr int32_t SymbolCount = 14;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. The Turntable is the only row paying one of a kind.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 20, 100},     // 1 GlowBracelets
    {0, 0, 15, 75, 300},    // 2 LevelMeter
    {0, 0, 5, 50, 130},     // 3 Light
    {0, 0, 20, 150, 500},   // 4 Speaker
    {0, 0, 10, 35, 150},    // 5 Spotlight
    {2, 5, 30, 250, 1000},  // 6 Turntable
    {0, 0, 10, 55, 200},    // 7 CowboyHat
    {0, 0, 5, 25, 120},     // 8 Cocktail
    {0, 0, 3, 15, 70},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 10 Bonus
    {0, 0, 0, 0, 0},        // 11 BonusA
    {0, 0, 0, 0, 0},        // 12 BonusB
    {0, 0, 0, 0, 0},        // 13 Multiplier
    {0, 10, 50, 500, 5000}, // 14 Wild
};

// The line rule: the Wild (14) stands for every symbol but the Scatter (9) and the Bonus (10), which
// end a run of wilds; a line of Scatters pays nothing.
constexpr PaylineRule LineRule = StandardWildRule(14, SymbolsOf({9, 10}), SymbolsOf({9}));

// One position of a strip that differs in DreamWorld.
struct StripChange {
    int32_t reel; // 1 to 5
    int32_t position;
    int32_t realWorld;
    int32_t dreamWorld;
};

// The base game, RealWorld; stop 17 shows Bonus on reels 1 and 5 and BonusA on reel 3 in the middle
// row, stop 28 BonusB on reel 3.
constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {7, 4, 7,  6, 5, 3, 1, 6, 5,  1, 2, 5, 3, 9, 5, 4, 10, 8, 4, 6,  3, 8, 1, 7, 2, 4, 3, 10, 2, 14, 5, 9,
     7, 3, 10, 3, 4, 5, 1, 2, 10, 4, 3, 9, 8, 5, 8, 6, 10, 5, 2, 14, 1, 3, 5, 8, 4, 1, 8, 2,  7, 8,  3, 2},
    {7, 4, 7, 6, 2, 3, 8, 6, 3, 5, 2, 7, 1, 9, 5, 4, 1, 8, 4, 6,  7, 1, 5, 7, 2, 4, 3, 14, 2, 8, 5, 9,
     7, 3, 1, 3, 4, 5, 8, 2, 1, 4, 3, 9, 8, 1, 5, 6, 8, 5, 2, 14, 1, 3, 5, 7, 4, 6, 8, 2,  7, 8, 3, 2},
    {7, 4, 7,  6, 5, 1, 8, 6, 11, 5, 2, 5, 3, 9, 5, 4, 11, 8, 4, 6,  1, 8, 5,  1, 2, 4, 3, 12, 2, 8, 14, 9,
     7, 3, 12, 3, 4, 1, 8, 2, 12, 4, 3, 9, 1, 5, 7, 6, 8,  5, 2, 14, 7, 3, 11, 7, 4, 6, 1, 2,  7, 8, 3,  2},
    {7, 4, 7, 6, 2, 3, 8, 6, 3, 5, 2, 7, 1, 9, 5, 4, 1, 8, 4, 6,  7, 1, 5, 7, 2, 4, 3, 14, 2, 8, 5, 3,
     8, 3, 1, 3, 4, 5, 8, 2, 1, 4, 3, 9, 8, 1, 5, 6, 8, 5, 2, 14, 1, 3, 5, 7, 4, 6, 8, 2,  7, 8, 3, 2},
    {7, 4, 7,  6, 2, 3, 1, 6, 7,  5, 2, 5, 3, 9, 1, 4, 10, 8, 4, 6,  3, 2, 1, 7, 2, 4, 3, 10, 2, 7, 5, 3,
     7, 1, 10, 3, 4, 5, 1, 2, 10, 4, 3, 9, 8, 5, 8, 6, 10, 7, 2, 14, 8, 1, 5, 8, 4, 6, 8, 2,  7, 8, 1, 2},
};

// Positions of the base strips that differ in DreamWorld: reel (1 to 5), position, RealWorld symbol,
// DreamWorld symbol.
constexpr StripChange BaseDreamWorldChanges[] = {
    {1, 20, 3, 14}, {1, 25, 4, 6},  {1, 46, 8, 14}, {1, 52, 1, 6},  {2, 16, 1, 14}, {2, 34, 1, 6},
    {3, 22, 5, 11}, {3, 33, 3, 14}, {3, 37, 1, 14}, {3, 48, 8, 12}, {4, 6, 8, 14},  {4, 21, 1, 14},
    {4, 34, 1, 6},  {5, 14, 1, 14}, {5, 33, 1, 6},  {5, 44, 8, 14},
};

// Album spins, RealWorld: no Bonus, BonusA or BonusB, and the Multiplier only on reel 5.
constexpr int32_t AlbumStrips[ReelCount][StripLength] = {
    {7, 4, 7, 6, 5, 3, 8, 6, 7, 5, 2, 6, 3, 9, 5, 1, 8,  3, 4, 6, 3, 5, 6, 7, 2, 4, 3, 5, 2, 7, 5, 9,
     7, 1, 1, 2, 4, 1, 5, 2, 1, 4, 3, 9, 8, 7, 1, 6, 14, 5, 2, 1, 8, 3, 5, 8, 4, 6, 8, 2, 7, 8, 3, 2},
    {7, 4, 7, 6, 5, 3, 8, 1, 7, 5, 1, 6, 3, 9, 5, 4, 8,  1, 4, 6,  1, 8, 5, 7, 2, 1, 3, 5, 2, 7, 5, 9,
     7, 3, 1, 2, 4, 5, 8, 2, 1, 4, 3, 9, 1, 7, 4, 6, 14, 5, 2, 14, 8, 3, 5, 8, 4, 6, 8, 2, 7, 8, 3, 2},
    {7, 4, 7, 6, 5, 3, 8, 6, 7, 5, 2, 6, 3, 9, 5, 1, 8, 3, 4, 1,  3, 8, 5, 7, 2, 4, 1, 5, 2, 7, 5, 9,
     7, 3, 1, 2, 4, 5, 8, 2, 1, 4, 3, 9, 8, 7, 4, 6, 1, 5, 2, 14, 8, 3, 5, 1, 4, 6, 8, 2, 7, 8, 1, 2},
    {7, 4, 7, 6, 5, 3, 1, 6, 7, 5, 2, 6, 3, 9, 5, 1, 8, 3, 4, 6,  3, 8, 5, 7, 2, 1, 3, 5, 2, 7, 5, 9,
     7, 3, 1, 2, 4, 5, 8, 2, 1, 4, 3, 9, 8, 7, 4, 6, 1, 5, 2, 14, 8, 3, 5, 8, 4, 6, 8, 2, 7, 8, 1, 2},
    {7, 4, 7,  6, 5, 3, 8, 13, 7, 3, 2, 1, 3, 9, 5, 4, 8, 3, 4, 1,  3, 13, 5, 7, 2, 1, 3, 5, 2, 7, 5, 9,
     7, 3, 13, 2, 4, 3, 8, 2,  1, 4, 3, 9, 8, 7, 4, 1, 1, 5, 2, 14, 8, 1,  5, 8, 1, 6, 8, 2, 7, 8, 1, 2},
};

// Positions of the Album strips that differ in DreamWorld (reel 5 keeps two Multipliers).
constexpr StripChange AlbumDreamWorldChanges[] = {
    {1, 26, 3, 14}, {2, 16, 8, 14}, {3, 16, 8, 14}, {3, 26, 1, 14},
    {4, 38, 8, 14}, {5, 21, 13, 6}, {5, 25, 1, 14},
};

// Performance spins, both balance modes: no trigger symbols and no Multiplier.
constexpr int32_t PerformanceStrips[ReelCount][StripLength] = {
    {7, 4, 7, 6, 5, 3, 4,  6, 7, 5, 2, 6, 3, 14, 5, 4, 1,  3, 4, 6,  3, 14, 4, 7, 2, 4, 1, 5, 2, 7, 5, 14,
     7, 3, 6, 2, 4, 5, 14, 2, 6, 1, 3, 9, 8, 7,  4, 6, 14, 5, 2, 14, 8, 7,  5, 8, 1, 6, 8, 2, 7, 8, 3, 2},
    {7, 1, 6, 7, 5, 3, 8,  6, 7, 5, 2, 6, 14, 4, 5, 4, 8, 3, 4, 6,  3, 14, 5, 7, 2, 6, 3, 5, 2, 7, 5, 9,
     7, 4, 1, 2, 4, 5, 14, 2, 1, 4, 3, 9, 14, 7, 4, 6, 1, 5, 2, 14, 8, 3,  5, 8, 4, 6, 8, 2, 7, 8, 3, 2},
    {7, 6, 1, 7, 5, 3, 8,  6, 7, 5, 2, 6, 4,  9, 5, 4, 14, 3, 4, 6,  3, 4, 5, 7, 2, 4, 6, 5, 2, 7, 5, 9,
     7, 3, 1, 2, 4, 5, 14, 2, 1, 4, 3, 9, 14, 7, 4, 6, 14, 5, 2, 14, 8, 3, 5, 8, 1, 6, 8, 2, 7, 8, 3, 2},
    {7, 4, 7, 6, 5, 3, 4, 6, 7, 5, 2, 6, 1, 9, 5, 4, 14, 3, 4, 6,  1, 14, 5, 7, 2, 6, 3, 5, 2, 7, 5, 9,
     7, 3, 1, 2, 4, 5, 8, 2, 1, 4, 3, 9, 8, 7, 9, 6, 14, 5, 2, 14, 8, 3,  5, 8, 4, 6, 8, 2, 7, 8, 3, 2},
    {7, 6, 1, 7, 5, 3, 8, 6, 7,  5, 2, 6, 14, 9, 5, 1, 14, 3, 4, 6,  3, 9, 5, 7, 2, 4, 3, 5, 2, 7, 4, 9,
     7, 3, 6, 2, 4, 5, 9, 2, 14, 4, 3, 9, 8,  7, 4, 6, 14, 1, 2, 14, 8, 1, 5, 8, 4, 6, 8, 2, 7, 8, 3, 2},
};

struct Strips {
    int32_t reels[ReelCount][StripLength];
};
template <std::size_t N>
constexpr Strips WithChanges(const int32_t (&strips)[ReelCount][StripLength],
                             const StripChange (&changes)[N]) {
    Strips result{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            result.reels[reel][position] = strips[reel][position];
    for (const StripChange& change : changes)
        result.reels[change.reel - 1][change.position] = change.dreamWorld;
    return result;
}
constexpr Strips BaseDreamWorldStrips = WithChanges(BaseStrips, BaseDreamWorldChanges);
constexpr Strips AlbumDreamWorldStrips = WithChanges(AlbumStrips, AlbumDreamWorldChanges);

// The developer's forced stops of reels 1, 3 and 5, by forced-outcome index: Album, then Performance.
constexpr int32_t ForcedStops[2][3] = {{17, 17, 17}, {17, 28, 17}};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZezodAzuvuzuv\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZezodAzuvuzuv\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\ZezodAzuvuzuv\\Symbols\\";
constexpr const char* LowerGfxFolder = "..\\gfx\\SlotGames\\ZezodAzuvuzuv\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZezodAzuvuzuv\\LogoAnim\\Logo%02d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\";

// Still pictures by symbol id - 1, and whether each is loaded with its alpha channel.
struct SymbolFile {
    const char* name;
    bool alpha;
};
constexpr SymbolFile SymbolFiles[SymbolCount] = {
    {"GlowBracelets\\bracelets_00.psd", false},
    {"LevelMeter\\meter_00.psd", false},
    {"Light\\light2_00.psd", false},
    {"Speaker\\speaker_base.psd", true},
    {"Spotlight\\light_base.psd", true},
    {"Turntable\\turntable_base.psd", true},
    {"CowboyHat\\cowboy_00.psd", true},
    {"Cocktail\\cocktail_00.psd", false},
    {"Scatter\\boots_00.psd", false},
    {"Bonus\\Bonus_00.psd", false},
    {"BonusA\\BonusA_00.psd", false},
    {"BonusB\\BonusB_00.psd", false},
    {"Multiplier\\Multiplier_00.psd", false},
    {"Wild\\discoball_base.psd", false},
};

// How a win animation steps while it is shown.
enum class Motion : int32_t {
    Loop,      // frame after frame, wrapping
    HoldLast,  // wrapping after a hold on the last frame
    PingPong,  // forwards and back, with holds at the last and the first frame
    Turntable, // frames 0 to 15 once, then 8 to 15 again and again
};

// The fourteen animations in the machine's order: numbered pictures from 00, 33 ms a frame, drawn at
// the cell moved by the offset.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    bool alpha;
    Motion motion;
    uint32_t holdLastMs;
    uint32_t holdFirstMs;
    int32_t offsetX;
    int32_t offsetY;
};
constexpr int AnimationCount = 14;
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {9, "Scatter\\boots_%02d.psd", 10, false, Motion::HoldLast, 1000, 0, 0, 0},
    {10, "Bonus\\Bonus_%02d.psd", 15, false, Motion::HoldLast, 1000, 0, 0, 0},
    {14, "Wild\\discoball_%02d.psd", 16, true, Motion::Loop, 0, 0, -20, -20},
    {1, "GlowBracelets\\bracelets_%02d.psd", 16, false, Motion::HoldLast, 1000, 0, 0, 0},
    {2, "LevelMeter\\meter_%02d.psd", 13, false, Motion::PingPong, 0, 0, 0, 0},
    {3, "Light\\light2_%02d.psd", 15, false, Motion::PingPong, 0, 0, 0, 0},
    {4, "Speaker\\speaker_%02d.psd", 11, true, Motion::HoldLast, 1000, 0, -10, -10},
    {5, "Spotlight\\spotlight_%02d.psd", 16, true, Motion::PingPong, 500, 1000, -40, -80},
    {6, "Turntable\\turntable_%02d.psd", 16, true, Motion::Turntable, 0, 0, -10, -10},
    {7, "CowboyHat\\cowboy_%02d.psd", 16, true, Motion::HoldLast, 1000, 0, 0, 0},
    {8, "Cocktail\\cocktail_%02d.psd", 16, false, Motion::Loop, 0, 0, 0, 0},
    {11, "BonusA\\BonusA_%02d.psd", 15, false, Motion::Loop, 0, 0, 0, 0},
    {12, "BonusB\\BonusB_%02d.psd", 15, false, Motion::Loop, 0, 0, 0, 0},
    {13, "Multiplier\\Multiplier_%02d.psd", 15, false, Motion::Loop, 0, 0, 0, 0},
};
constexpr uint32_t AnimationFrameMs = 33;
// The Bonus animation rests this long on its last frame while the round is pending.
constexpr uint32_t BonusTriggerHoldMs = 4000;
// The Turntable's loop goes back to this frame after its last one.
constexpr int TurntableLoopFrame = 8;
// The animations each load step (30, 35, 40, 45, 50) brings in: first index and count.
constexpr int AnimationLoadSteps[5][2] = {{0, 3}, {3, 3}, {6, 3}, {9, 2}, {11, 3}};

// Win sounds by symbol id; the trigger symbols and the Multiplier have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DEBracelets.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DEMeter.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DELight.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DESpeaker.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DESpotlight.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DETurntable.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DECowboyHat.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DECocktail.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DEBoots.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DEDiscoball.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DEIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DESmalljack.mp3",
    "..\\Sounds\\SlotGames\\ZezodAzuvuzuv\\DELargejack.mp3",
};

constexpr const char* MarqueeTexts[2] = {"ZEZOD AZUVUZUV!", "CLUB MUSIC!"};

// The count-up loop's period and fade.
constexpr double CountUpLoopPeriodMs = 429.0;
constexpr double CountUpLoopFadeMs = 100.0;

// Spotlights: each payline's left point at x 0 and right point at x 710, and the variant each line
// shows when the played lines are lit.
constexpr int32_t SpotLeftX = 0;
constexpr int32_t SpotRightX = 710;
constexpr int32_t SpotLeftY[9] = {103, -1, 207, -50, 257, -26, 231, 75, 131};
constexpr int32_t SpotRightY[9] = {103, -1, 207, -50, 257, 231, -26, 75, 131};
constexpr int32_t FixedSpotVariants[9] = {1, 2, 0, 0, 2, 1, 1, 0, 2};
// Left pictures by variant, then right pictures by variant.
constexpr const char* SpotFiles[6] = {"spotR1.psd", "spotR2.psd", "spotR3.psd",
                                      "spotL1.psd", "spotL2.psd", "spotL3.psd"};

// The round's logo pictures and where the Performance loss marks go.
constexpr const char* LogoFiles[3] = {"LogoAnim\\bonusA_base.psd", "LogoAnim\\bonusB_base.psd",
                                      "LogoAnim\\overlay.psd"};
constexpr Point LossMarkPositions[4] = {{514, 551}, {563, 551}, {612, 551}, {661, 551}};

// Statistics page labels of the two rounds.
constexpr const char* AlbumLabels[4] = {"Number of Album Rounds:", "Average Album Spins Win:",
                                        "Largest Album Spins Win:", "Total Album Spins Winnings:"};
constexpr const char* PerformanceLabels[4] = {
    "Number of Performance Rounds:", "Average Performance Spins Win:", "Largest Performance Spins Win:",
    "Total Performance Spins Winnings:"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace ZezodAzuvuzuv
