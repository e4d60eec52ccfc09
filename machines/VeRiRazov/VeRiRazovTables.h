#pragma once
// The constant data of "Ve Ri Razov": pay table, both strip sets, the line rule, file names, win
// animations and the developer's forced stops, as the machine was made with them.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace VeRiRazov {

constexpr int32_t SymbolCount = 14;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Scatter row is paid
// times the total bet for that many Scatters anywhere. Rows 15 to 40 stay empty.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 30, 100, 500},     // 1 Bethlehem
    {0, 0, 10, 20, 75},       // 2 Candy Canes
    {0, 0, 25, 75, 400},      // 3 North Pole
    {0, 5, 50, 250, 1000},    // 4 Santa
    {0, 0, 20, 50, 300},      // 5 Snowman
    {0, 0, 10, 40, 200},      // 6 Stocking
    {0, 0, 10, 30, 100},      // 7 Toy Soldiers
    {0, 2, 5, 20, 50},        // 8 Cookies 'n' Milk
    {0, 0, 0, 0, 0},          // 9 Elf
    {0, 0, 0, 0, 0},          // 10 House
    {0, 0, 0, 0, 0},          // 11 Gift
    {0, 0, 0, 0, 0},          // 12 Reindeer
    {0, 0, 10, 25, 100},      // 13 Scatter (x total bet)
    {0, 10, 100, 1000, 4000}, // 14 Wild
};

// The Wild (14) stands in for 1 to 9; the three feature symbols and the Scatter end every run, and a
// line of Scatters pays nothing.
constexpr PaylineRule LineRule = StandardWildRule(14, SymbolRange(10, 13), SymbolsOf({13}));

// Symbol ids by strip position, reels 1 to 5. The Elf stands once, on reel 1 at ElfPosition; the
// House only on reels 1, 3 and 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4, 8,  5, 11, 6, 7, 1,  3, 12, 1, 3, 7, 10, 8, 3, 6, 3,  9, 2, 6, 5, 7, 8,  2, 14, 5, 2, 1, 8,  2, 6, 8,
     2, 11, 8, 4,  1, 2, 13, 1, 6,  5, 6, 8, 7,  5, 2, 4, 12, 8, 5, 2, 7, 2, 10, 7, 1,  4, 5, 3, 13, 8, 7, 3},
    {4,  8,  5, 11, 6, 7, 1, 3, 12, 1, 3, 7, 6, 8, 3, 8, 3,  6, 7, 6, 5, 3, 6, 2, 4, 5, 2, 13, 8,  2, 6, 8,
     14, 11, 2, 4,  1, 2, 7, 1, 6,  5, 6, 8, 7, 5, 2, 4, 12, 8, 5, 2, 7, 2, 8, 7, 1, 4, 5, 3,  13, 6, 7, 3},
    {4, 8,  5, 11, 6, 8, 1,  3, 12, 1, 3, 7, 10, 8, 3, 8, 3,  6, 2, 6, 5, 7, 8,  2, 7, 5, 2, 4, 14, 2, 6, 8,
     3, 11, 8, 4,  1, 2, 13, 1, 6,  5, 6, 8, 7,  5, 2, 4, 12, 7, 5, 2, 7, 2, 10, 7, 1, 4, 5, 3, 13, 6, 7, 3},
    {4,  8,  5, 11, 6, 7, 1,  3, 12, 1, 3, 7, 2, 8, 3, 8, 3,  5, 8, 6, 5, 7, 2, 8, 14, 1, 2, 6, 4,  5, 6, 8,
     14, 11, 8, 4,  1, 2, 13, 1, 6,  5, 6, 2, 7, 5, 2, 4, 12, 8, 5, 2, 7, 2, 8, 7, 1,  4, 5, 3, 13, 6, 7, 3},
    {4, 8,  5, 11, 6, 7,  1, 3, 12, 1, 3, 7, 10, 5, 3, 7, 8,  6, 3, 6, 5, 7, 8,  2, 6, 5, 2, 8, 14, 2, 6, 8,
     1, 11, 8, 4,  1, 13, 2, 1, 4,  5, 6, 8, 7,  5, 2, 4, 12, 8, 5, 2, 7, 2, 10, 7, 1, 4, 5, 3, 13, 6, 7, 3},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {4, 8, 5,  11, 6,  7, 1,  3, 12, 1, 3,  7,  10, 8, 3, 6,  3,  9, 14, 6, 5, 7,
     8, 2, 14, 5,  2,  1, 14, 2, 6,  8, 2,  11, 8,  4, 1, 14, 13, 1, 6,  5, 6, 8,
     7, 5, 14, 4,  12, 8, 5,  2, 7,  2, 10, 7,  1,  4, 5, 3,  13, 8, 7,  3},
    {4,  8,  5, 11, 6, 7, 1, 3, 12, 1, 3, 7, 6, 8, 3,  8, 3,  6, 7, 6, 5, 3, 6, 14, 4, 5, 2, 13, 14, 2, 6, 8,
     14, 11, 2, 4,  1, 2, 7, 1, 6,  5, 6, 8, 7, 5, 14, 4, 12, 8, 5, 2, 7, 2, 8, 7,  1, 4, 5, 3,  13, 6, 7, 3},
    {4, 8, 5, 11, 6,  8, 1,  3, 12, 1,  3,  7,  10, 8, 3, 8,  3,  6, 2, 6, 5, 14,
     8, 2, 7, 5,  2,  4, 14, 2, 6,  14, 3,  11, 8,  4, 1, 14, 13, 1, 6, 5, 6, 8,
     7, 5, 2, 4,  12, 7, 5,  2, 7,  2,  10, 7,  1,  4, 5, 3,  13, 6, 7, 3},
    {4, 8, 5,  11, 6,  7, 1, 3, 12, 1, 3,  7,  2, 8, 3, 14, 3,  5, 14, 6, 5, 7,
     6, 8, 14, 1,  2,  6, 4, 5, 6,  8, 14, 11, 8, 4, 1, 2,  13, 1, 6,  5, 6, 2,
     7, 5, 2,  4,  12, 8, 5, 2, 7,  2, 8,  7,  1, 4, 5, 3,  13, 6, 7,  3},
    {4,  8, 5, 11, 6,  7, 1,  3, 12, 1,  3,  14, 10, 5, 3, 7,  8,  14, 3, 6, 5, 7,
     8,  2, 6, 5,  2,  8, 14, 2, 6,  14, 1,  11, 8,  4, 1, 13, 2,  1,  4, 5, 6, 8,
     14, 5, 2, 4,  12, 8, 5,  2, 7,  2,  10, 7,  1,  4, 5, 3,  13, 6,  7, 3},
};

// Reel 1's position that holds the Elf on one spin and the Stocking on the next.
constexpr int32_t ElfPosition = 17;

// The developer's forced outcomes 0 to 2 by reel (-1: the random stop stays); any other outcome
// forces reel 1 to ElfPosition only. The outcome counts up and wraps from 4.
constexpr int32_t ForcedStops[3][ReelCount] = {
    {8, 8, 8, 8, 8},      // five Reindeer on the bottom row
    {3, 3, 3, -1, -1},    // three Gifts
    {12, -1, 12, -1, 12}, // three Houses
};
constexpr int32_t ForcedOutcomeWrap = 4;

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\";
constexpr const char* LowerGfxFolder = "..\\gfx\\SlotGames\\VeRiRazov\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VeRiRazov\\Symbols\\";
constexpr const char* ChorusFolder = "..\\gfx\\SlotGames\\VeRiRazov\\BonusGame\\ElfChorusLine\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VeRiRazov\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VeRiRazov\\Logo%d.psd";

// Static symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bethlehem.psd", "CandyCanes.psd",  "NorthPole.psd",    "Santa.psd", "Snowman.psd",
    "Stocking.psd",  "ToySoldiers.psd", "CookiesNMilk.psd", "Elf.psd",   "House.psd",
    "Gift.psd",      "Reindeer.psd",    "Scatter.psd",      "Wild.psd",
};

// The win animations, in the order the machine keeps them: each one's pattern in the animations
// folder, frame count, frame time, sequence (none: the frames in order) and symbol.
// 0 to 29, 30 five times, 29 down to 1, 0 six times.
constexpr std::array<int32_t, 70> BethlehemSequence = [] {
    std::array<int32_t, 70> steps{};
    int32_t at = 0;
    for (int32_t frame = 0; frame <= 29; ++frame)
        steps[at++] = frame;
    for (int32_t i = 0; i < 5; ++i)
        steps[at++] = 30;
    for (int32_t frame = 29; frame >= 1; --frame)
        steps[at++] = frame;
    for (int32_t i = 0; i < 6; ++i)
        steps[at++] = 0;
    return steps;
}();
// 0 to 24, then 25 eleven times.
constexpr std::array<int32_t, 36> SantaSequence = [] {
    std::array<int32_t, 36> steps{};
    int32_t at = 0;
    for (int32_t frame = 0; frame <= 24; ++frame)
        steps[at++] = frame;
    for (int32_t i = 0; i < 11; ++i)
        steps[at++] = 25;
    return steps;
}();

constexpr int32_t AnimationCount = 8;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Bethlehem\\Bethlehem.%02d.psd",
     .frames = 31,
     .delayMs = 100,
     .sequence = BethlehemSequence,
     .symbol = 1},
    {.pattern = "CandyCanes\\CandyCanes.%02d.psd", .frames = 21, .delayMs = 100, .symbol = 2},
    {.pattern = "House\\House.%02d.psd", .frames = 31, .delayMs = 67, .symbol = 10},
    {.pattern = "NorthPole\\NorthPole.%02d.psd", .frames = 31, .delayMs = 67, .symbol = 3},
    {.pattern = "Santa\\Santa.%02d.psd", .frames = 26, .delayMs = 67, .sequence = SantaSequence, .symbol = 4},
    {.pattern = "Scatter\\Scatter.%02d.psd", .frames = 26, .delayMs = 100, .symbol = 13},
    {.pattern = "Snowman\\Snowman.%02d.psd", .frames = 31, .delayMs = 67, .symbol = 5},
    {.pattern = "Wild\\Wild.%02d.psd", .frames = 26, .delayMs = 100, .symbol = 14},
};
constexpr int32_t HouseAnimation = 2;

// The Elf's blink frames, the chorus line's frames and the multiplier cards.
constexpr int32_t ElfFrameCount = 21;
constexpr int32_t ChorusFrameCount = 41;
constexpr const char* ElfFramePattern = "ElfReelOneOnly\\Elf.%02d.psd";
constexpr const char* ChorusFramePattern = "ElfChorusLine.%02d.psd";
constexpr const char* MultiplierFiles[3] = {"2X.psd", "3X.psd", "4X.psd"};

// The snow: the flake pictures, and the button's pictures by snow state (off, on), normal and
// mouse over.
constexpr const char* SnowflakeFiles[3] = {"SnowflakeOne.psd", "SnowflakeTwo.psd", "SnowflakeThree.psd"};
constexpr const char* SnowButtonFiles[2][2] = {
    {"SnowButton\\StartSnow.psd", "SnowButton\\StartSnowMO.psd"},
    {"SnowButton\\StopSnow.psd", "SnowButton\\StopSnowMO.psd"},
};

// ----- Sounds -----
// Landing sounds of the Gift, the House and the Reindeer, one per landing in the spin.
constexpr const char* GiftLandFiles[3] = {"HHDGiftLand.mp3", "HHDGiftLand2.mp3", "HHDGiftLand3.mp3"};
constexpr const char* HouseLandFiles[3] = {"HHDHouseLand1.mp3", "HHDHouseLand2.mp3", "HHDHouseLand3.mp3"};
constexpr const char* ReindeerLandFiles[3] = {"HHDReindeerLand1.mp3", "HHDReindeerLand2.mp3",
                                              "HHDReindeerLand3.mp3"};

// The win sound of each line symbol (by id) and of the Scatter; Santa's is one of four, drawn as it
// plays.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDBethlehem.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDCandyCane.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDNorthPole.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSanta1.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSnowman.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDStocking.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSoldiers.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDCookies.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDScatter.mp3",
    nullptr,
};
constexpr const char* SantaSoundFiles[4] = {
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSanta1.mp3", "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSanta2.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSanta3.mp3", "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSanta4.mp3"};

// Jingles by kind: the intro, the two big wins and the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDLargeJack.mp3",
    ElectricBuzzJingle,
};

// The reel stops: the first file, or the numbered ones 2 to 5.
constexpr const char* ReelStopFile = "..\\Sounds\\SlotGames\\VeRiRazov\\HHDReelStop.mp3";
constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\VeRiRazov\\HHDReelStop%d.mp3";

// ----- The features -----
constexpr int32_t BoardCells = 15;

// Reindeer prizes by identity, times the total bet; identity 14 (Glimmer) wins nothing but a pick.
constexpr int32_t ReindeerPrizeTable[BoardCells] = {15, 12, 10, 9, 8, 7, 6, 5, 1, 1, 1, 1, 1, 1, 0};
constexpr int32_t Glimmer = 14;
constexpr const char* ReindeerSoundNames[BoardCells] = {
    "HHDDasher.mp3", "HHDDancer.mp3", "HHDPrancer.mp3",   "HHDVixen.mp3", "HHDComet.mp3",
    "HHDCupid.mp3",  "HHDDonner.mp3", "HHDBlitzen.mp3",   "HHDArrow.mp3", "HHDBoomer.mp3",
    "HHDCarl.mp3",   "HHDChuck.mp3",  "HHDSparkplug.mp3", "HHDZippy.mp3", "HHDGlimmer.mp3",
};
constexpr const char* ReindeerNameFiles[BoardCells] = {
    "ReindeerNames\\Dasher.psd",    "ReindeerNames\\Dancer.psd",  "ReindeerNames\\Prancer.psd",
    "ReindeerNames\\Vixen.psd",     "ReindeerNames\\Comet.psd",   "ReindeerNames\\Cupid.psd",
    "ReindeerNames\\Donner.psd",    "ReindeerNames\\Blitzen.psd", "ReindeerNames\\Arrow.psd",
    "ReindeerNames\\Boomer.psd",    "ReindeerNames\\Carl.psd",    "ReindeerNames\\Chuck.psd",
    "ReindeerNames\\Sparkplug.psd", "ReindeerNames\\Zippy.psd",   "ReindeerNames\\Glimmer.psd",
};
constexpr const char* ReindeerSoundFolder =
    "..\\Sounds\\SlotGames\\VeRiRazov\\HHDBonusGame\\ReindeerInGameBonus\\%s";
constexpr int32_t GlimmerFrameCount = 21;

// The Gift bonus: the wrappings (normal, selected) and the contents with their sounds; content 0 is
// the coal.
constexpr int32_t GiftWrappings = 5;
constexpr int32_t GiftContents = 6;
constexpr const char* GiftBoxFiles[GiftWrappings][2] = {
    {"Gifts\\GiftOne\\GiftOne.psd", "Gifts\\GiftOne\\GiftOneSelect.psd"},
    {"Gifts\\GiftTwo\\GiftTwo.psd", "Gifts\\GiftTwo\\GiftTwoSelect.psd"},
    {"Gifts\\GiftThree\\GiftThree.psd", "Gifts\\GiftThree\\GiftThreeSelect.psd"},
    {"Gifts\\GiftFour\\GiftFour.psd", "Gifts\\GiftFour\\GiftFourSelect.psd"},
    {"Gifts\\GiftFive\\GiftFive.psd", "Gifts\\GiftFive\\GiftFiveSelect.psd"},
};
constexpr const char* GiftContentFiles[GiftContents] = {"Coal.psd",         "Doll.psd",    "Drum.psd",
                                                        "JackInTheBox.psd", "Plushie.psd", "Train.psd"};
constexpr const char* GiftContentSoundFiles[GiftContents] = {
    "HHDCoal.mp3", "HHDDoll.mp3", "HHDDrum.mp3", "HHDJackInBox.mp3", "HHDBear.mp3", "HHDWhistle.mp3"};

// The House bonus: four looks of 31 frames, where each look's mouse-over picture sits on its cell,
// and the check-off frames.
constexpr int32_t HouseKinds = 4;
constexpr int32_t HouseFrameCount = 31;
constexpr int32_t CheckFrameCount = 31;
constexpr int32_t houseMouseOverOffsets[HouseKinds][2] = {{7, -2}, {4, 4}, {4, -1}, {8, 2}};
constexpr const char* ThinkSoundFiles[3] = {"HHDThink.mp3", "HHDThink2.mp3", "HHDThink3.mp3"};
// By the house's truth: naughty (0), nice (1).
constexpr const char* VerdictSoundFiles[2][3] = {{"HHDNaughty.mp3", "HHDNaughty2.mp3", "HHDNaughty3.mp3"},
                                                 {"HHDNice.mp3", "HHDNice2.mp3", "HHDNice3.mp3"}};

// The Elf bonus: where the chorus line turns and the award by outcome (times the total bet), and the
// card's offset for each chorus frame.
constexpr int32_t ElfStopTable[ReelCount] = {-489, -360, -231, -102, 27};
constexpr int32_t ElfAwardTable[ReelCount] = {3, 5, 7, 9, 11};
constexpr int32_t chorusOffsets[ChorusFrameCount][2] = {
    {0, 0},  {0, -1},  {-1, -2}, {0, -3},  {0, -4},  {1, -5},  {0, -4}, {0, -3}, {-1, -2}, {0, -1},  {-1, -3},
    {0, -2}, {0, -3},  {1, -4},  {-1, -5}, {-2, -5}, {0, -4},  {0, -3}, {0, -2}, {0, -2},  {0, -1},  {0, -2},
    {0, -3}, {-1, -4}, {-1, -4}, {-1, -3}, {0, -1},  {0, 0},   {0, -1}, {0, 0},  {0, -1},  {-1, -2}, {-1, -3},
    {0, -4}, {2, -5},  {1, -4},  {0, -3},  {-1, -2}, {-1, -2}, {0, -2}, {0, -2},
};
constexpr const char* ElvesTuneFiles[3] = {"HHDBonusGame\\HHDElves1.mp3", "HHDBonusGame\\HHDElves2.mp3",
                                           "HHDBonusGame\\HHDElves3.mp3"};

// The pick frame: the snow transition's frames, the board's digits, the songs by kind.
constexpr int32_t SnowReelFrameCount = 61;
constexpr const char* BonusGfxFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\";
constexpr const char* ReindeerBonusFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\ReindeerInGameBonus\\";
constexpr const char* GiftBonusFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\GiftInGameBonus\\";
constexpr const char* HouseBonusFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\HouseInGameBonus\\";
constexpr const char* SnowTransitionFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\SnowTransition\\";
constexpr const char* NumbersFolder = "..\\Gfx\\SlotGames\\VeRiRazov\\BonusGame\\Numbers\\";
constexpr const char* BonusSongFiles[3] = {"HHDBonusGame\\HHDReindeerSong.mp3",
                                           "HHDBonusGame\\HHDGiftSong.mp3", "HHDBonusGame\\HHDHouseSong.mp3"};

constexpr const char* MarqueeTexts[2] = {"YOU BETTER BE GOOD!", "NAUGHTY OR NICE?"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .scatterPaySymbol = 13,
    .jingleFiles = JingleFiles,
};

} // namespace VeRiRazov
