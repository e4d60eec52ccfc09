#pragma once
// The constant data of "Dezizove Vedez": pay table, both strip sets, the symbols' pictures, animations
// and sounds, the fireworks' tints and the month-girl pick's files and layout.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DezizoveVedez {

inline constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for one to five of each symbol, the same in both balance modes; the
// Scatter row is paid times the total bet.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 25, 200},   // 1 December
    {0, 0, 10, 25, 200},   // 2 November
    {0, 0, 15, 50, 250},   // 3 April
    {0, 0, 15, 50, 250},   // 4 March
    {0, 0, 10, 100, 300},  // 5 October
    {0, 0, 20, 100, 400},  // 6 February
    {0, 5, 50, 125, 1000}, // 7 August
    {0, 0, 3, 25, 100},    // 8 Scatter (x total bet, anywhere)
    {0, 0, 0, 0, 0},       // 9 Bonus
    {0, 5, 50, 750, 5000}, // 10 Wild
};

// Symbol ids by strip position, reels 1 to 5, RealWorld.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 5,  2, 6, 3, 2, 4, 5, 9, 6, 4, 3, 6, 8, 4, 2, 5, 7, 10, 3, 5, 9, 3, 4, 5, 6, 2, 1, 5, 4, 3, 2,
     9, 10, 3, 4, 5, 1, 3, 2, 9, 3, 2, 1, 2, 9, 1, 4, 1, 9, 7,  6, 2, 1, 8, 1, 3, 7, 4, 6, 1, 7, 5, 1},
    {7, 5, 2, 4, 3, 2, 1, 5, 9, 6, 4, 3, 1, 8, 4,  6, 10, 7, 4, 3, 2, 9, 3, 4, 5, 6, 2, 9, 5, 4, 3, 1,
     5, 9, 3, 6, 5, 1, 9, 2, 1, 3, 2, 1, 5, 2, 10, 8, 7,  3, 7, 1, 2, 1, 8, 6, 3, 1, 4, 6, 9, 4, 5, 2},
    {7, 5, 2, 1, 3, 2, 7, 5, 9, 6, 4, 3, 2,  8, 4, 6, 5, 1, 4, 3, 2, 9, 1, 4, 3, 6, 2, 1, 5, 9, 3, 1,
     5, 3, 9, 2, 7, 1, 3, 2, 9, 3, 2, 5, 10, 4, 9, 3, 7, 2, 1, 6, 4, 1, 8, 6, 1, 7, 4, 6, 2, 7, 5, 1},
    {7,  5, 2, 4, 3, 2, 7, 5, 9, 1, 4, 3, 1, 8, 4, 6, 5,  9, 4, 3, 2, 9, 6, 4, 3, 9, 2, 1, 5, 2, 3, 2,
     10, 1, 3, 9, 5, 4, 3, 1, 9, 3, 2, 1, 2, 3, 1, 8, 10, 7, 9, 6, 4, 1, 8, 6, 3, 7, 4, 6, 9, 2, 5, 1},
    {7, 5,  2, 3, 9, 2, 1, 5, 9, 6, 4, 3, 2, 8, 4, 6, 9, 7, 4, 3, 2, 9, 3,  2, 4, 6, 8, 1, 5, 2, 3, 1,
     9, 10, 3, 4, 5, 9, 1, 2, 8, 3, 2, 1, 2, 4, 1, 9, 1, 3, 7, 6, 9, 4, 10, 1, 9, 7, 4, 6, 1, 9, 5, 3},
};

// DreamWorld plays the same strips but for these nine positions.
struct StripChange {
    int32_t reel; // 0 to 4
    int32_t position;
    int32_t symbol;
};
inline constexpr StripChange DreamWorldChanges[] = {
    {0, 11, 10}, {1, 20, 10}, {1, 40, 10}, {2, 5, 10},  {2, 17, 10},
    {2, 26, 10}, {2, 50, 8},  {3, 4, 10},  {4, 43, 10},
};
struct StripSet {
    int32_t strips[ReelCount][StripLength];
};
constexpr StripSet DreamWorldStripSet() {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            set.strips[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        set.strips[change.reel][change.position] = change.symbol;
    return set;
}
inline constexpr StripSet DreamWorld = DreamWorldStripSet();

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DezizoveVedez\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DezizoveVedez\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DezizoveVedez\\Symbols\\";
inline constexpr const char* BurstFolder = "..\\Gfx\\SlotGames\\DezizoveVedez\\Rovurozoz\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DezizoveVedez\\Bonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DezizoveVedez\\";
inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\DezizoveVedez\\Bonus\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DezizoveVedez\\Reelplate\\Logo%d.psd";

// Still symbol pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "December.psd", "November.psd", "April.psd",   "March.psd", "October.psd",
    "February.psd", "August.psd",   "Scatter.psd", "Bonus.psd", "Wild.psd",
};

// How an animation is stepped each frame, with its arguments.
enum class AnimationStep : int32_t { HoldLast, HoldEnds, HoldEndsFrom, PingPong };
struct AnimationFile {
    int32_t symbol; // the symbol whose cells show it
    const char* pattern;
    int32_t frames;
    bool alpha;
    AnimationStep step;
    int32_t a, b, c;
};
inline constexpr uint32_t AnimationFrameMs = 50;
inline constexpr uint32_t SparkleFrameMs = 83;
// In the members' order: Bonus, Wild, the seven girls, the wild overlay and the scatter sparkle.
inline constexpr int32_t AnimationCount = 11;
inline constexpr int32_t WildOverlayAnimation = 9;
inline constexpr int32_t SparkleAnimation = 10;
inline constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {9, "Bonus%02d.psd", 33, true, AnimationStep::HoldLast, 1000, 0, 0},
    {10, "Wild%02d.psd", 30, false, AnimationStep::HoldLast, 0, 0, 0},
    {1, "December%02d.psd", 30, false, AnimationStep::PingPong, 500, 500, 0},
    {2, "November%02d.psd", 45, false, AnimationStep::HoldEndsFrom, 30, 0, 0},
    {3, "April%02d.psd", 30, false, AnimationStep::HoldEndsFrom, 0, 0, 0},
    {4, "March%02d.psd", 30, false, AnimationStep::HoldEndsFrom, 0, 0, 0},
    {5, "October%02d.psd", 30, false, AnimationStep::HoldEndsFrom, 15, 0, 0},
    {6, "February%02d.psd", 32, false, AnimationStep::HoldEnds, 0, 750, 0},
    {7, "August%02d.psd", 45, false, AnimationStep::HoldLast, 1000, 0, 0},
    {10, "WildOverlay%02d.psd", 30, true, AnimationStep::HoldLast, 0, 0, 0},
    {8, "ScatterB%02d.psd", 5, false, AnimationStep::HoldEndsFrom, 0, 750, 0},
};
// The animations each load step reads, by progress 30 to 50.
struct AnimationLoadStep {
    int32_t first;
    int32_t count;
};
inline constexpr AnimationLoadStep AnimationLoadSteps[] = {
    {0, 2}, // 30: Bonus and Wild (with the wild overlay)
    {2, 3}, // 35: December, November, April
    {5, 2}, // 40: March, October
    {7, 2}, // 45: February, August (and the logo)
};
// Where the Bonus animation and the wild overlay stand against their cell.
inline constexpr Point BonusAnimationOffset{-43, -66};
inline constexpr Point WildOverlayOffset{-242, -281};

// The scatter fireworks.
inline constexpr int32_t LaunchFrames = 30;
inline constexpr int32_t BurstFrames = 25;
inline constexpr uint32_t LaunchStepMs = 50;
inline constexpr uint32_t RiseStepMs = 5;
inline constexpr uint32_t BurstStepMs = 67;
inline constexpr uint32_t TintFadeMs = 1675;
inline constexpr int32_t RiseEndX = 800;
inline constexpr Point LaunchOffset{-32, -38};
inline constexpr Point BurstOffset{-37, -50};
struct Tint {
    uint8_t r, g, b;
};
inline constexpr Tint FireworkTints[8] = {
    {255, 255, 255}, {255, 127, 127}, {127, 255, 127}, {127, 127, 255},
    {127, 255, 255}, {255, 127, 255}, {255, 255, 127}, {255, 127, 0},
};

// Win sounds by symbol id.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGDecember.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGNovember.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGApril.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGMarch.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGOctober.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGFebruary.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGAugust.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGWild.mp3",
};

// Jingles by kind.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DezizoveVedez\\CGLargejack.mp3",
    ElectricBuzzJingle,
};

inline constexpr const char* MarqueeTexts[2] = {"DEZIZOVE VEDEZ!", "MONTHLY JACKPOTS!"};

// ----- The month-girl pick -----

inline constexpr int32_t CardCount = 6;
inline constexpr int32_t GirlCount = 9;
inline constexpr int32_t CandidateCount = 9;
inline constexpr int32_t CardSwaps = 100;
inline constexpr int32_t EffectFrames = 15;
inline constexpr uint32_t PromptBlinkMs = 500;
inline constexpr uint32_t RevealMs = 1500;
inline constexpr int32_t FlightMs = 600;
inline constexpr uint32_t EffectStepMs = 68;
// Awards by the Bonus run: base + RandomUInt32() % span, times the bet per line.
struct AwardRange {
    int32_t base;
    int32_t span;
};
inline constexpr AwardRange RunOfThreeAwards{2, 29};
inline constexpr AwardRange RunOfFourAwards{5, 41};
inline constexpr AwardRange LongerRunAwards{10, 65};
// Credit sounds by award against the bet per line: above 22 x the third, above 12 x the second.
inline constexpr int32_t LargeAwardFactor = 22;
inline constexpr int32_t MediumAwardFactor = 12;

struct GirlFiles {
    const char* normal;
    const char* lit;
};
inline constexpr GirlFiles GirlPictureFiles[GirlCount] = {
    {"June.psd", "JuneMO.psd"},         {"August.psd", "AugustMO.psd"},
    {"February.psd", "FebruaryMO.psd"}, {"October.psd", "OctoberMO.psd"},
    {"March.psd", "MarchMO.psd"},       {"April.psd", "AprilMO.psd"},
    {"November.psd", "NovemberMO.psd"}, {"December.psd", "DecemberMO.psd"},
    {"July.psd", "JulyMO.psd"},
};
// Top-left of each girl's normal and lit picture at each card place.
struct CardPlace {
    Point normal;
    Point lit;
};
inline constexpr CardPlace GirlCardPositions[GirlCount][CardCount] = {
    {{{20, 22}, {-1, 4}},
     {{234, 22}, {212, 4}},
     {{126, 207}, {104, 190}},
     {{340, 207}, {318, 190}},
     {{20, 393}, {-1, 375}},
     {{234, 393}, {212, 375}}},
    {{{53, 14}, {39, -8}},
     {{268, 14}, {253, -8}},
     {{160, 199}, {145, 177}},
     {{374, 199}, {359, 177}},
     {{53, 385}, {39, 363}},
     {{268, 385}, {253, 363}}},
    {{{55, 31}, {33, 11}},
     {{269, 31}, {246, 11}},
     {{161, 216}, {139, 196}},
     {{375, 216}, {353, 196}},
     {{55, 402}, {33, 382}},
     {{269, 402}, {246, 382}}},
    {{{15, 12}, {-8, -8}},
     {{229, 12}, {206, -8}},
     {{120, 197}, {98, 177}},
     {{335, 197}, {313, 177}},
     {{15, 383}, {-8, 363}},
     {{229, 383}, {206, 363}}},
    {{{27, 20}, {1, -1}},
     {{241, 20}, {215, -1}},
     {{133, 205}, {107, 183}},
     {{347, 205}, {321, 183}},
     {{20, 391}, {1, 375}},
     {{241, 391}, {215, 375}}},
    {{{53, 20}, {32, -1}},
     {{234, 20}, {246, -1}},
     {{159, 205}, {138, 184}},
     {{373, 205}, {351, 184}},
     {{53, 391}, {32, 370}},
     {{234, 391}, {246, 370}}},
    {{{47, 11}, {31, -11}},
     {{261, 11}, {245, -11}},
     {{153, 197}, {137, 174}},
     {{367, 197}, {351, 174}},
     {{47, 383}, {31, 360}},
     {{261, 383}, {245, 360}}},
    {{{70, 14}, {59, -9}},
     {{284, 14}, {273, -9}},
     {{176, 199}, {165, 176}},
     {{390, 199}, {379, 176}},
     {{70, 385}, {59, 363}},
     {{284, 385}, {273, 363}}},
    {{{34, 7}, {14, -17}},
     {{248, 7}, {228, -17}},
     {{140, 192}, {120, 168}},
     {{354, 192}, {334, 168}},
     {{34, 378}, {14, 354}},
     {{248, 378}, {228, 354}}},
};
inline constexpr Point CardCentres[CardCount] = {{118, 116}, {332, 116}, {224, 301},
                                                 {438, 301}, {118, 487}, {332, 487}};
// Where each pick's amount is listed, bottom to top.
inline constexpr Point LadderPositions[CardCount] = {{760, 315}, {760, 266}, {760, 213},
                                                     {760, 165}, {760, 116}, {760, 62}};
// Where multiplier X(k + 1) waits, and the pick prompt beside it.
inline constexpr Point MultiplierPositions[CardCount] = {{595, 298}, {574, 247}, {555, 196},
                                                         {536, 144}, {519, 94},  {502, 44}};
inline constexpr Point PromptPositions[CardCount] = {{663, 288}, {663, 237}, {663, 186},
                                                     {663, 135}, {663, 84},  {663, 33}};
inline constexpr Point TotalPosition{645, 526};

inline constexpr int32_t NumberFontCellWidth = 36;
inline constexpr int32_t NumberFontCellHeight = 48;
inline constexpr int32_t NumberFontWidths[10] = {33, 26, 35, 32, 32, 36, 31, 32, 34, 31};

inline constexpr uint32_t BonusMusicRelayMs = 34909;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace DezizoveVedez
