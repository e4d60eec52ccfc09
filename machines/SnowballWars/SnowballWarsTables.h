#pragma once
// The constant data of "Vavuziri Devo": pay table, reel strips, file names and the snowball war's and
// the snowball drop's fixed tables.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace SnowballWars {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet, the Wild row for a run of Wilds from reel 1.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 50, 250},   // 1 Girl
    {0, 0, 10, 20, 100},   // 2 Mitten
    {0, 0, 10, 50, 150},   // 3 Mug
    {0, 0, 10, 50, 150},   // 4 Snowball
    {0, 5, 20, 75, 1000},  // 5 SnowballJumper
    {0, 0, 20, 50, 250},   // 6 Snowflake
    {0, 0, 10, 20, 100},   // 7 Snowman
    {0, 0, 0, 0, 0},       // 8 SnowballBonus
    {0, 0, 3, 20, 100},    // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},       // 10 Bonus
    {1, 5, 50, 100, 5000}, // 11 Wild
};

// Lines read from reel 1 with the Wild (11) standing in for every symbol but the Scatter (9) and the
// Bonus (10), which end a run; a run of Scatters pays nothing on a line, and a symbol pay a Wild helped
// is doubled before it is weighed against the leading Wilds' pay.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    rule.factors[0] = LinePayFactor{2, true, true, false};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4, 4, 3, 10, 4, 1, 7, 7, 10, 6, 7, 1,  2, 9, 3, 7, 9, 5, 3, 11, 2, 9, 1,  3, 7, 2, 7, 1, 2,  3, 4, 7,
     3, 1, 4, 2,  1, 7, 4, 2, 7,  3, 2, 10, 4, 2, 7, 5, 9, 2, 6, 1,  4, 7, 10, 2, 6, 7, 5, 6, 10, 4, 2, 1},
    {3, 1, 3, 10, 4, 3, 7, 2, 10, 4,  7, 1, 2, 9, 3, 7, 4,  5, 3, 7, 3, 9, 6,  3, 7, 2, 6, 1, 2,  6, 4, 7,
     3, 1, 4, 2,  1, 7, 9, 2, 7,  11, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2, 5, 6, 10, 4, 7, 1},
    {3, 1, 3, 10, 4, 3, 7, 2, 10, 4, 7, 4, 2, 9, 3, 7, 4,  5, 3, 4, 3, 9, 6,  3, 7, 11, 5, 1, 2,  6, 4, 2,
     3, 1, 4, 2,  1, 2, 7, 2, 7,  4, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2,  5, 6, 10, 4, 7, 1},
    {3, 1, 3, 10, 4, 3, 7,  2, 10, 4, 7, 1,  2, 9, 3, 7, 4,  5, 3, 7, 3, 9, 4,  3, 1, 2, 6, 1, 2,  10, 4, 11,
     3, 1, 4, 2,  4, 7, 10, 2, 7,  3, 5, 10, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2, 5, 6, 10, 4,  7, 1},
    {3,  1, 3, 10, 4, 3, 7,  2, 10, 4, 7, 1, 4, 9, 3, 2, 4,  5, 8, 7, 3, 10, 2,  3, 7, 11, 6, 1, 2,  6, 4, 7,
     10, 1, 4, 2,  1, 7, 10, 2, 7,  3, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7,  10, 2, 6, 2,  5, 4, 10, 4, 7, 1},
};

constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {4, 4, 3, 10, 4, 1, 7, 7, 10, 6, 7, 1,  2, 9, 3, 7, 9, 5, 3, 11, 2, 9, 1,  3, 11, 2, 7, 1, 10, 3, 4, 7,
     3, 1, 4, 2,  1, 2, 4, 2, 7,  3, 2, 10, 4, 2, 7, 5, 9, 2, 6, 1,  4, 7, 10, 2, 6,  7, 5, 6, 10, 4, 2, 1},
    {3, 1, 3, 10, 4, 3, 7, 2, 10, 4,  7, 1,  2, 9, 3, 7, 4,  5, 3, 7, 3, 9, 6,  3, 7, 2, 6, 1, 2,  6, 4, 11,
     3, 1, 4, 2,  1, 7, 9, 2, 7,  11, 5, 10, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2, 5, 6, 10, 4, 7, 1},
    {3,  1, 3, 10, 4, 3, 7, 2, 10, 4,  7, 4, 2, 9, 3, 7, 4,  5, 3, 4, 3, 9, 6,  3, 7, 11, 5, 1, 2,  6, 4, 2,
     10, 1, 4, 2,  1, 2, 7, 2, 7,  11, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2,  5, 6, 10, 4, 7, 1},
    {3, 1, 3, 10, 4, 3, 7,  2, 10, 4,  7, 1, 2, 9, 3, 7, 4,  5, 3, 7, 3, 9, 4,  3, 3, 2, 6, 1, 2,  10, 4, 11,
     3, 1, 4, 2,  1, 4, 10, 2, 7,  11, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2, 5, 6, 10, 4,  7, 1},
    {3, 1, 3, 10, 4, 3, 7,  2, 10, 4,  7, 1, 2, 9, 3, 2, 4,  5, 8, 7, 3, 9, 2,  3, 7, 11, 6, 1, 2,  6, 4, 10,
     3, 1, 4, 9,  1, 7, 10, 2, 7,  11, 5, 7, 4, 2, 7, 5, 10, 2, 6, 1, 4, 7, 10, 2, 6, 2,  5, 4, 10, 4, 7, 1},
};

// Pictures and sounds of the machine, in the folders the game is installed with.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\SnowballWars\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\SnowballWars\\Symbols\\";
constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\SnowballWars\\Symbols\\";
constexpr const char* CapsFolder = "..\\gfx\\SlotGames\\SnowballWars\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\SnowballWars\\Bonus\\";
constexpr const char* BonusMovieFolder = "..\\Gfx\\SlotGames\\SnowballWars\\BonusRoundBikMovies\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\SnowballWars\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\SnowballWars\\Logo%d.jpg";
constexpr const char* PayPagePattern = "..\\Gfx\\SlotGames\\SnowballWars\\Payglass\\Page%d.jpg";
constexpr const char* BonusFontFile = "..\\Gfx\\SlotGames\\SnowballWars\\Fonts\\BonusScreenFont.psd";
constexpr const char* DarkFontFile = "..\\Gfx\\SlotGames\\SnowballWars\\Fonts\\BonusScreenFontDarken.psd";

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Girl_00.psd",           "Mitten_00.psd",    "Mug_00.psd",     "Snowball_00.psd",
    "SnowballJumper_00.psd", "Snowflake_00.psd", "Snowman_00.psd", "SnowballBonus_00.psd",
    "Scatter_00.psd",        "Bonus_00.psd",     "Wild_00.psd",
};

// Cell movies by symbol id - 1 (none for Mitten, Mug and Snowman), in the movie folder; the first three
// load one step before the others.
constexpr const char* MovieFiles[SymbolCount] = {
    "Girl.bik",           nullptr,         nullptr,    nullptr,
    "SnowballJumper.bik", "Snowflake.bik", nullptr,    "SnowballBonus.bik",
    "Scatter.bik",        "Bonus.bik",     "Wild.bik",
};
constexpr int32_t FirstMovieStep[3] = {1, 5, 6};
constexpr int32_t SecondMovieStep[4] = {8, 9, 10, 11};

// Win sounds by symbol id (Girl, SnowballJumper, the Scatter and the Wild).
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr, "..\\Sounds\\SlotGames\\SnowballWars\\SWGirl.mp3",
    nullptr, nullptr,
    nullptr, "..\\Sounds\\SlotGames\\SnowballWars\\SWSnowballJumper.mp3",
    nullptr, nullptr,
    nullptr, "..\\Sounds\\SlotGames\\SnowballWars\\SWScatter.mp3",
    nullptr, "..\\Sounds\\SlotGames\\SnowballWars\\SWWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\SnowballWars\\SWIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\SnowballWars\\SWSmallJack.mp3",
    "..\\Sounds\\SlotGames\\SnowballWars\\SWLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"VAVUZIRI DEVO!", "FIRE AT WILL!"};

// Where the snow caps lie over the reels.
constexpr Point SnowCapsAt{77, 6};
// A cell's movie rectangle.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

// ----- The snowball war -----

constexpr int32_t Children = 5;
constexpr int32_t StartSnowballs = 5;
constexpr int32_t MultiplierSnowballs = 8;
constexpr int32_t OpponentAmmo = 60;
constexpr int32_t PlayerThrowIntervalMs = 250;
constexpr int32_t OpponentThrowIntervalMs = 300;
constexpr int32_t ImpactCopies = 10;
constexpr int32_t SplatFrames = 6;

// The bonus fonts: 21 x 28 cells, eleven glyphs a row from '0' (the digits and ':').
constexpr int32_t BonusFontWidths[11] = {20, 13, 16, 18, 20, 16, 21, 17, 21, 21, 21};

// Hit rectangles of the start snowballs and the multiplier snowballs (x, y, width, height).
constexpr HitRect StartSnowballAreas[StartSnowballs] = {
    {91, 266, 112, 113},  {218, 266, 112, 113}, {345, 266, 112, 113},
    {472, 266, 112, 113}, {599, 266, 112, 113},
};
constexpr int32_t MultiplierSnowballX[MultiplierSnowballs] = {171, 230, 288, 347, 405, 464, 522, 581};
constexpr int32_t MultiplierSnowballY = 375;
constexpr int32_t MultiplierSnowballSize = 50;

// The children's fixed points.
constexpr Point PlayerHomes[Children] = {{-31, 425}, {135, 425}, {301, 425}, {467, 425}, {633, 425}};
constexpr int32_t OpponentHomeX[Children] = {128, 244, 369, 482, 576};
constexpr int32_t OpponentHomeY = 45;
constexpr int32_t OpponentKnockedBackY = 64;
constexpr Point OpponentStarsPoints[Children] = {{144, 76}, {261, 76}, {385, 76}, {498, 76}, {593, 76}};
constexpr Point AwardCounter{400, 16};
constexpr Point PlayerArrowOffset{69, -62};
constexpr Point OpponentArrowOffset{15, -49};
constexpr int32_t IconY[Children] = {10, 39, 67, 96, 124};

// Colours of the two teams, by the colour a child draws.
constexpr const char* HatColours[Children] = {"GreenHat", "OrangeHat", "PinkHat", "PurpleHat", "RedHat"};
constexpr const char* JacketColours[Children] = {"BlueJacket", "BrownJacket", "GreenJacket", "OrangeJacket",
                                                 "RedJacket"};

// The multiplier snowballs dealt by the number of opponents still standing (0 to 4): the first
// available snowball (from 0), how many, the multipliers before the shuffle, and the swap draw.
struct MultiplierDeal {
    int32_t first;
    int32_t count;
    int32_t multipliers[MultiplierSnowballs];
    bool masked; // positions drawn as (draw & mask) + first, else draw % count + first
};
constexpr MultiplierDeal MultiplierDeals[5] = {
    {0, 8, {5, 4, 2, 2, 3, 4, 5, 6}, true},
    {0, 7, {5, 4, 2, 2, 3, 4, 5}, false},
    {1, 6, {4, 2, 2, 3, 4, 5}, false},
    {1, 5, {4, 2, 2, 3, 4}, false},
    {2, 4, {2, 2, 3, 4}, true},
};
constexpr int32_t MultiplierSwaps = 100;

// ----- The snowball drop -----

constexpr int32_t DropSpeed = 600;
// Picks by the drawn landing draw a (0 to 14).
constexpr int32_t DropPicks[15] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 6};
constexpr int32_t DropValueFactors[6] = {1, 1, 1, 1, 1, 5};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .statisticsPanel = StatisticsPanel::BonusAndInGameBonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace SnowballWars
