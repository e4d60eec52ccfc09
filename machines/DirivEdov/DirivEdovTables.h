#pragma once
// The constant data of "Dad Areraz": pay table, reel strips, picture and sound names, and the layout
// and tables of the oil drilling bonus.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DirivEdov {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. A single Wild pays 2, the only symbol that pays for one.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 20, 100},     // 1 Barrrels
    {0, 0, 10, 20, 100},    // 2 Cash
    {0, 0, 15, 40, 100},    // 3 GasPump
    {0, 0, 50, 150, 400},   // 4 OilRig
    {0, 5, 50, 200, 500},   // 5 OilDerick
    {0, 0, 40, 100, 300},   // 6 OilPump
    {0, 0, 25, 80, 300},    // 7 SpotOiler
    {0, 0, 20, 50, 200},    // 8 Trucker
    {0, 0, 0, 0, 0},        // 9 Bonus
    {0, 2, 8, 25, 200},     // 10 Scatter (x total bet)
    {2, 10, 75, 400, 2000}, // 11 Wild
};

// The line rule: the Wild (11) stands in for every line symbol; the Bonus (9) and the Scatter (10) end
// every run, and a line of Scatters pays nothing. A run of Wilds alone is paid through the symbol's
// branch, so that it records the wild as helping the win. A line of five Wilds is not counted in the
// statistics.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({10}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({11});
    rule.countsFiveWildLines = false;
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 8, 7, 9, 8, 1, 2, 1, 9, 4, 2, 1, 3, 10, 7, 2, 1, 5, 7, 11, 3, 10, 1, 7, 2, 3, 1, 11, 9, 1, 8, 2,
     7, 1, 8, 3, 6, 2, 8, 3, 2, 1, 3, 9, 8, 3,  2, 5, 1, 3, 4, 6,  8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 1, 6},
    {1, 6,  7, 9, 8, 1, 2, 1, 9, 8,  2, 1, 3, 10, 7, 2, 1, 5, 7, 2, 7, 10, 1, 7, 2, 3, 1, 2, 3, 1, 8, 2,
     7, 11, 8, 3, 6, 2, 9, 3, 2, 11, 5, 2, 8, 3,  2, 5, 9, 3, 4, 6, 8, 2,  9, 3, 4, 1, 5, 4, 9, 8, 2, 6},
    {1, 6, 7, 9, 8, 1, 2, 1, 9, 8, 2, 1, 3, 10, 7, 2, 1, 5, 7, 11, 3, 10, 1, 7, 2, 3, 1, 7, 9, 1, 8, 2,
     7, 1, 8, 3, 6, 7, 8, 3, 2, 1, 3, 9, 8, 3,  2, 5, 1, 3, 4, 6,  8, 2,  9, 3, 4, 1, 5, 4, 9, 8, 1, 6},
    {1, 6,  7, 9, 8, 1, 2, 1, 9, 4,  6, 2, 8, 10, 7, 2, 1, 5, 7, 2, 7, 10, 1, 7, 2, 3, 1, 2, 3, 9, 8, 2,
     7, 11, 8, 3, 6, 2, 9, 3, 2, 11, 5, 9, 8, 3,  2, 5, 9, 3, 4, 6, 8, 2,  9, 3, 4, 1, 5, 4, 9, 8, 2, 6},
    {1, 6, 7, 9, 6, 1, 2, 1, 9, 4, 2, 1, 11, 10, 7, 2, 1, 5, 7, 11, 3, 9, 1, 7, 2, 3, 1, 11, 9, 1, 8, 2,
     7, 1, 8, 2, 6, 7, 8, 3, 2, 1, 3, 9, 8,  3,  2, 5, 1, 3, 4, 6,  8, 2, 9, 3, 4, 1, 5, 4,  9, 8, 1, 6},
};
// More Wilds and Bonus symbols than the RealWorld set.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1, 6,  7, 9, 8, 1, 2, 1, 9, 4,  2, 1, 3, 10, 7, 2, 1, 5, 7, 11, 3, 10, 1, 7, 2, 3, 1, 11, 9, 1, 8, 2,
     7, 11, 8, 3, 6, 2, 9, 3, 2, 11, 5, 9, 8, 3,  2, 5, 9, 3, 4, 6,  8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 1, 6},
    {1, 6,  7, 9, 8, 1, 2, 1, 9, 4,  2, 1, 11, 10, 7, 2, 1, 5, 7, 11, 7, 10, 1, 7, 2, 3, 1, 11, 3, 1, 8, 2,
     7, 11, 8, 3, 6, 2, 9, 3, 2, 11, 5, 9, 8,  3,  2, 5, 9, 3, 4, 6,  8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 1, 6},
    {1, 6,  7, 9,  8, 1, 2, 1, 9, 4,  2, 1, 11, 10, 7, 2, 8, 5, 7, 3, 7, 10, 1, 7, 2, 3, 1, 11, 3, 1, 8, 2,
     7, 11, 8, 10, 6, 2, 9, 3, 2, 11, 5, 9, 8,  3,  2, 5, 9, 3, 4, 6, 8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 3, 6},
    {1, 6,  7, 9, 8, 1, 2,  1, 9, 4,  2, 1, 11, 10, 7, 2, 9, 5, 7, 3, 7, 10, 1, 7, 2, 3, 1, 11, 9, 1, 8, 2,
     7, 11, 8, 1, 6, 2, 11, 3, 2, 11, 5, 9, 8,  6,  2, 5, 9, 3, 4, 6, 8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 3, 6},
    {11, 6,  7, 9, 8, 1, 2, 1, 9, 4,  2, 1, 3, 10, 7, 2, 10, 5, 7, 11, 6, 10, 1, 7, 2, 3, 1, 11, 9, 1, 8, 2,
     7,  11, 8, 3, 6, 2, 9, 1, 2, 11, 5, 9, 8, 3,  2, 5, 9,  3, 4, 6,  8, 2,  9, 3, 4, 1, 5, 4,  9, 8, 1, 6},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DirivEdov\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DirivEdov\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DirivEdov\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DirivEdov\\LogoAnim\\Logo%d.psd";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DirivEdov\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DirivEdov\\";

// The symbols' names by id - 1: their pictures ("<name>.psd") and animations ("<name>%02d.psd"). The
// barrels are spelled with three r's.
constexpr const char* SymbolNames[SymbolCount] = {
    "Barrrels",  "Cash",    "GasPump", "OilRig",  "OilDerick", "OilPump",
    "SpotOiler", "Trucker", "Bonus",   "Scatter", "Wild",
};
// Frames of each symbol's animation by id - 1 (67 ms a frame, numbered from 00, with alpha).
constexpr int AnimationFrames[SymbolCount] = {31, 31, 37, 26, 40, 33, 18, 30, 32, 56, 31};
constexpr uint32_t AnimationFrameMs = 67;
// The animations each load step (30, 35, 40) brings in: first id - 1 and count.
constexpr int AnimationLoadSteps[3][2] = {{0, 4}, {4, 3}, {7, 4}};
// The GasPump plays its frames 0 to 35 and then rests on frame 36 for nine steps.
constexpr int GasPumpSequenceLength = 45;
constexpr auto GasPumpSequence = [] {
    std::array<int, GasPumpSequenceLength> sequence{};
    for (int i = 0; i < GasPumpSequenceLength; ++i)
        sequence[i] = i < 36 ? i : 36;
    return sequence;
}();
// The GasPump and OilDerick animations are larger than a cell and drawn further left and higher.
constexpr int32_t GasPumpOffsetX = -118;
constexpr int32_t OilDerickOffsetY = -106;
constexpr int LogoFrames = 2;
constexpr uint32_t LogoFrameMs = 12000;

// Win sounds by symbol id; the Bonus has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DirivEdov\\BGOilCans.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGCash.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGGasPump.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGOilRig.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGOilDerrick.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGOilPump.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGSpotOiler.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGTrucker.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DirivEdov\\BGScatter.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DirivEdov\\BGIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DirivEdov\\BGSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DirivEdov\\BGLargejack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"DRILLING FOR CREDITS!", "OIL SHORTAGE!!!"};

// The developer key's stops: reels 1 to 3, then reels 1 to 5.
constexpr int32_t ForcedStopsThreeReels[3] = {1, 0, 0};
constexpr int32_t ForcedStopsFiveReels[ReelCount] = {1, 0, 0, 0, 0};

// ----- The oil drilling bonus -----

constexpr int RigCount = 3; // left, middle (the player's), right
constexpr int32_t PlayerRig = 1;
constexpr int BitCount = 3;      // A, B, C
constexpr int DrillFrames = 13;  // the turning bit, 00 to 12
constexpr int GusherFrames = 46; // 00 to 45
constexpr int OilSegments = 8;

// The drilling speeds a pick draws from, in pixels per second.
constexpr int32_t BitSpeeds[7] = {7, 11, 14, 19, 23, 27, 30};
// The bits' buttons, all four edges inside: neighbours share a row.
constexpr HitRect BitButtons[BitCount] = {{663, 91, 100, 97}, {663, 188, 100, 97}, {663, 284, 100, 97}};

// Depths are the y of the drill bit: the surface, where the oil is struck, and the bottom.
constexpr float SurfaceDepth = 116.0f;
constexpr int32_t OilDepth = 416;
constexpr float BottomDepth = 445.0f;
constexpr int32_t PumpRate = 25; // credits of oil a second
// The oil picture's y: full and empty reservoir.
constexpr float FullOilLevel = 448.0f;
constexpr float EmptyOilLevel = 600.0f;
constexpr float OilLevelRange = 152.0f;
// Lengths of oil rise up the pipe from 530 at 50 px a second; the next follows once one reaches 450.
constexpr float SegmentStartY = 530.0f;
constexpr int32_t NextSegmentY = 450;
constexpr int32_t SegmentTopY = 116;
constexpr int32_t GusherStartY = 184;
constexpr float SegmentRiseSpeed = 50.0f;
constexpr uint32_t FrameStepMs = 67; // the turning bits and the gushers

// Timings of the bonus states.
constexpr uint32_t BitPickedMs = 2000;
constexpr uint32_t DrillingMs = 3000;
constexpr uint32_t PauseMs = 2500;
constexpr uint32_t DrillFadeMs = 500;
constexpr uint32_t MusicFadeMs = 1000;

// Where each rig stands and writes its pumped oil and its drilling credits.
constexpr int32_t RigX[RigCount] = {70, 274, 465};
constexpr Point OilLabelPositions[RigCount] = {{158, 25}, {386, 83}, {554, 25}};
constexpr Point CreditsLabelPositions[RigCount] = {{158, 62}, {386, 131}, {554, 62}};
constexpr Point GusherPositions[RigCount] = {{58, 3}, {264, 11}, {458, 1}};
// "OutOf.psd" over the labels of a rival rig out of the game (the middle entry is unused).
constexpr Point OutOfPositions[RigCount] = {{125, 17}, {0, 0}, {520, 17}};

// Picture names, by rig or bit.
constexpr const char* DrillBitPatterns[BitCount] = {"DrillR%02d.psd", "DrillG%02d.psd", "DrilltB%02d.psd"};
constexpr const char* GusherPatterns[RigCount] = {"GushA%02d.psd", "GushB%02d.psd", "GushC%02d.psd"};
constexpr const char* BitPictureFiles[BitCount][2] = {
    {"PicBitA_MO.psd", "PicBitA_MC.psd"},
    {"PicBitB_MO.psd", "PicBitB_MC.psd"},
    {"PicBitC_MO.psd", "PicBitC_MC.psd"},
};

// The two fonts of the bonus: the tally's and the final award's.
constexpr const char* TallyFontFile = "..\\Gfx\\SlotGames\\DirivEdov\\DirtRedFont17x26.psd";
constexpr int32_t TallyFontWidths[14] = {8, 0, 0, 0, 14, 10, 16, 17, 17, 15, 16, 15, 17, 16}; // ',' to '9'
constexpr const char* AwardFontFile = "..\\Gfx\\SlotGames\\DirivEdov\\DirtRedXLGFont48x72.psd";
constexpr int32_t AwardFontWidths[11] = {41, 40, 30, 44, 48, 48, 42, 45, 43, 48, 44}; // '/' to '9'

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace DirivEdov
