#pragma once
// The constant data of "Rodidazi Vedi": pay table, reel strips, file names, the doors of both bonus
// games and the bat flock's button.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace RodidaziVediRemastered {

constexpr int32_t SymbolCount = 13;
constexpr int32_t LineCount = 25;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet, the Wild row for a run of Wilds from reel 1.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 40, 200},     // 1 BlackCat
    {0, 2, 5, 20, 100},      // 2 Cauldron
    {0, 0, 15, 100, 300},    // 3 Cave
    {0, 0, 20, 200, 400},    // 4 Coffin
    {0, 0, 10, 30, 150},     // 5 Rat
    {0, 0, 15, 50, 250},     // 6 Scarecrow
    {0, 5, 30, 250, 1000},   // 7 Skull
    {0, 2, 5, 10, 50},       // 8 Spider
    {0, 0, 5, 20, 100},      // 9 Tree
    {0, 0, 0, 0, 0},         // 10 InGameTrigger
    {0, 0, 3, 15, 75},       // 11 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 12 Bonus
    {0, 10, 100, 800, 2500}, // 13 Wild
};

// Lines read from reel 1 with the Wild (13) standing in for every symbol but the Scatter (11) and the
// Bonus (12), which end a run; a run of Scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(13, SymbolsOf({11, 12}), SymbolsOf({11}));

// Symbol ids by strip position, reels 1 to 5, on the RealWorld balance.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 3, 5, 9,  1, 5, 9, 3,  12, 2, 6,  9, 11, 9, 1, 6, 3,  12, 6, 4, 9, 13,
     6, 9, 8, 11, 4, 7, 8, 13, 12, 8, 4,  5, 7,  6, 5, 2, 12, 3,  9, 2, 3, 11,
     8, 1, 9, 12, 1, 5, 8, 4,  1,  2, 12, 5, 1,  2, 6, 4, 2,  7,  3, 5},
    {7, 3, 5, 9,  1, 5, 9, 3,  12, 2, 6,  9, 11, 13, 1, 6,  3,  12, 6, 4, 9, 13,
     6, 9, 8, 11, 4, 7, 8, 13, 12, 8, 4,  5, 7,  6,  5, 2,  12, 3,  9, 2, 3, 11,
     8, 1, 4, 12, 1, 5, 8, 4,  1,  2, 12, 5, 1,  2,  6, 11, 2,  7,  3, 5},
    {7, 3, 5, 9,  1, 5, 9, 3,  12, 2, 6,  9, 11, 9, 1, 6, 3,  12, 6, 4, 9, 13,
     6, 9, 8, 11, 4, 7, 8, 13, 12, 8, 4,  5, 7,  6, 5, 2, 12, 3,  9, 2, 3, 11,
     8, 1, 9, 12, 1, 5, 8, 4,  1,  2, 12, 5, 1,  2, 6, 4, 2,  7,  3, 5},
    {7, 3, 5, 11, 1, 4, 9, 3,  12, 2, 6,  9, 11, 9, 1, 6,  3,  12, 6, 4, 12, 13,
     6, 9, 8, 11, 4, 7, 8, 13, 12, 8, 4,  5, 7,  6, 5, 2,  12, 3,  9, 2, 3,  11,
     8, 1, 9, 12, 1, 5, 8, 4,  1,  2, 12, 5, 1,  2, 6, 12, 2,  7,  3, 5},
    {7, 3, 5, 10, 1, 8, 9,  3,  12, 2, 6,  12, 1, 9, 11, 6, 3,  12, 6, 8, 9, 13,
     6, 9, 8, 11, 6, 7, 8,  13, 12, 8, 4,  10, 7, 6, 5,  2, 12, 3,  9, 2, 3, 11,
     8, 1, 9, 12, 1, 5, 12, 4,  1,  2, 12, 5,  1, 2, 12, 4, 2,  12, 3, 5},
};

// The DreamWorld strips are the RealWorld ones with seven more Wilds: (reel, position), reels from 0.
struct StripCell {
    int32_t reel;
    int32_t position;
};
constexpr StripCell DreamWorldWilds[] = {{0, 5}, {0, 26}, {1, 5}, {2, 5}, {2, 16}, {3, 5}, {3, 16}};

struct Strips {
    int32_t cells[ReelCount][StripLength];
};
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.cells[reel][position] = RealWorldStrips[reel][position];
    for (const StripCell& cell : DreamWorldWilds)
        strips.cells[cell.reel][cell.position] = 13;
    return strips;
}
constexpr Strips DreamWorldStrips = MakeDreamWorldStrips();

// Pictures and sounds of the machine.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RodidaziVediRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RodidaziVediRemastered\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\RodidaziVediRemastered\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RodidaziVediRemastered\\Logo%d.psd";
constexpr int32_t LogoFrames = 3;
constexpr const char* BatButtonFolder = "..\\Gfx\\SlotGames\\RodidaziVediRemastered\\ReelPlate\\BatButton\\";
constexpr const char* DoorGameFolder = "..\\Gfx\\SlotGames\\RodidaziVediRemastered\\BONUS1\\";
constexpr const char* RunnerGameFolder = "..\\Gfx\\SlotGames\\RodidaziVediRemastered\\BONUS2\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RodidaziVediRemastered\\";

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BlackCat\\BlackCat.00.psd", "Cauldron\\Cauldron.00.psd",
    "Cave\\Cave.06.psd",         "Coffin\\Coffin.00.psd",
    "Rat\\Rat.00.psd",           "Scarecrow\\Scarecrow.00.psd",
    "Skull\\Skull.00.psd",       "Spider\\Spider.00.psd",
    "Tree\\Tree.00.psd",         "InGameTrigger\\InGameTrigger.00.psd",
    "Scatter\\Scatter.00.psd",   "Bonus\\Bonus.00.psd",
    "Wild\\Wild.00.psd",
};

// Animations by symbol id - 1: frames from 00, 67 ms a frame; each holds its last frame or plays back and
// forth.
constexpr uint32_t AnimationFrameMs = 67;
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "BlackCat\\BlackCat.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Cauldron\\Cauldron.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Cave\\Cave.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::PingPong},
    {.pattern = "Coffin\\Coffin.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::PingPong},
    {.pattern = "Rat\\Rat.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Scarecrow\\Scarecrow.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Skull\\Skull.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Spider\\Spider.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::PingPong},
    {.pattern = "Tree\\Tree.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "InGameTrigger\\InGameTrigger.%02d.psd",
     .frames = 26,
     .alpha = false,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Scatter\\Scatter.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::PingPong},
    {.pattern = "Bonus\\Bonus.%02d.psd",
     .frames = 30,
     .alpha = false,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
    {.pattern = "Wild\\Wild.%02d.psd",
     .frames = 45,
     .alpha = false,
     .delayMs = AnimationFrameMs,
     .playback = AnimationPlayback::HoldLast},
};

// Win sounds by symbol id (0 and the features' symbols have none).
#define RODIDAZI_SOUNDS "..\\Sounds\\SlotGames\\RodidaziVediRemastered\\"
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    RODIDAZI_SOUNDS "CCBlackCat.mp3",
    RODIDAZI_SOUNDS "CCCauldron.mp3",
    RODIDAZI_SOUNDS "CCCave.mp3",
    RODIDAZI_SOUNDS "CCCoffin.mp3",
    RODIDAZI_SOUNDS "CCRat.mp3",
    RODIDAZI_SOUNDS "CCScarecrow.mp3",
    RODIDAZI_SOUNDS "CCSkull.mp3",
    RODIDAZI_SOUNDS "CCSpider.mp3",
    RODIDAZI_SOUNDS "CCTree.mp3",
    nullptr,
    RODIDAZI_SOUNDS "CCScatter.mp3",
    nullptr,
    RODIDAZI_SOUNDS "CCWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {nullptr,
                                        RODIDAZI_SOUNDS "CCIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        RODIDAZI_SOUNDS "CCSmallJack.mp3",
                                        RODIDAZI_SOUNDS "CCLargeJack.mp3",
                                        "..\\sounds\\Slots\\elecbuzz.wav"};
#undef RODIDAZI_SOUNDS

constexpr const char* MarqueeTexts[2] = {"CREEPY CREDITS!", "QUICK! FIND THE EXIT!!"};

// The wild reel: 15 frames over reel 5, drawn this far up and left of its top cell.
constexpr int32_t WildReelFrames = 15;
constexpr const char* WildReelPattern = "WildReel\\WildReel.%02d.psd";
constexpr Point WildReelShift{-42, -28};

// The bat flock and its button.
constexpr int32_t BatCount = 25;
constexpr HitRect BatButtonArea{757, 75, 43, 35};
constexpr const char* BatButtonFiles[4] = {"BatsButtonOff.psd", "BatsButtonOffSelect.psd", "BatsButtonOn.psd",
                                           "BatsButtonOnSelect.psd"};

// ----- Find The Exit -----
constexpr int32_t DoorCount = 5;
enum DoorKind : int32_t { Dazurar = 0, Frank = 1, Wolfman = 2, Witch = 3, Exit = 4 };
constexpr Point DoorPositions[DoorCount] = {{0, 101}, {157, 101}, {312, 101}, {468, 101}, {624, 101}};
// The kinds behind doors 0 to 4 before they are shuffled.
constexpr int32_t DealtKinds[DoorCount] = {Dazurar, Exit, Frank, Witch, Wolfman};
// A door's hit area from its position.
constexpr HitRect DoorHitArea{13, 24, 131, 352};
struct ValueRange {
    int32_t lowest;
    int32_t highest;
};
// Door values by picks made (the last row for four or more).
constexpr ValueRange DoorValueRanges[5] = {{5, 60}, {15, 100}, {30, 200}, {60, 500}, {100, 900}};
// Per kind: the door sound as its opening starts, the last open frame and the credits sound number.
struct DoorKindInfo {
    const char* sound;
    int32_t lastFrame;
    int32_t creditsSound;
};
constexpr DoorKindInfo DoorKinds[5] = {
    {"Bonus\\DoorPickemBonus\\CCDazurarDoor.mp3", 22, 3},
    {"Bonus\\DoorPickemBonus\\CCFrankDoor.mp3", 22, 4},
    {"Bonus\\DoorPickemBonus\\CCWolfmanDoor.mp3", 22, 1},
    {"Bonus\\DoorPickemBonus\\CCWitchDoor.mp3", 22, 2},
    {nullptr, 8, 5},
};
// Opening frames by kind: 07 to 29 for a monster, 07 to 15 for the exit.
constexpr const char* DoorOpenPatterns[5] = {
    "Doors\\DazurarDoorOpen\\DazurarDoorOpen.%02d.psd", "Doors\\FrankDoorOpen\\FrankDoorOpen.%02d.psd",
    "Doors\\WolfmanDoorOpen\\WolfmanDoorOpen.%02d.psd", "Doors\\WitchDoorOpen\\WitchDoorOpen.%02d.psd",
    "Doors\\ExitDoorOpen\\ExitDoorOpen.%02d.psd"};
constexpr int32_t DoorOpenFirstNumber = 7;
constexpr int32_t MonsterOpenFrames = 23;
constexpr int32_t ExitOpenFrames = 9;
constexpr int32_t CongratsFrames = 15;
constexpr int32_t PickNumberPictures = 6;
// The door value's digits, thousands to units, stand this far from the door's position.
constexpr int32_t DoorDigitX = 104;
constexpr int32_t DoorDigitY[4] = {131, 201, 271, 341};
constexpr uint32_t DoorStepMs = 67;    // a step when more than this has passed
constexpr uint32_t DoorPauseMs = 1250; // each pause, when more than this has passed
constexpr uint32_t DoorMusicRelayMs = 28837;
constexpr const char* DoorMusic = "Bonus\\DoorPickemBonus\\CCDoorPickemMusic.mp3";

// The bonus fonts: cell size and advances of '0' to '9'.
constexpr int32_t BonusFontAdvances[10] = {31, 16, 26, 29, 27, 28, 30, 26, 31, 30};
constexpr int32_t DoorFontAdvances[10] = {56, 56, 56, 56, 56, 56, 56, 56, 56, 56};

// ----- Tina Escape -----
constexpr int32_t TinaDoorCount = 15;
constexpr Point TinaDoorPositions[TinaDoorCount] = {
    {8, 0},    {110, 0},   {288, 0},   {437, 0},   {548, 0},   // top floor
    {29, 204}, {231, 204}, {403, 204}, {516, 204}, {628, 204}, // middle floor
    {17, 407}, {166, 407}, {372, 407}, {475, 407}, {655, 407}, // bottom floor
};
constexpr int32_t TinaMonsterDoors[3] = {0, 5, 10};
// Door values by the Bonus run: 3, 4, and any other count.
constexpr ValueRange TinaValueRanges[3] = {{15, 180}, {50, 450}, {80, 900}};
// The runner's height on each floor (2 top, 1 middle, 0 bottom).
constexpr int32_t FloorY[3] = {406, 204, 0};
constexpr int32_t RunnerStartX = 645;
constexpr int32_t RunnerSpeed = 10;
constexpr uint32_t RunnerMoveMs = 20;  // a move when more than this has passed
constexpr uint32_t RunnerFrameMs = 68; // at least this
constexpr uint32_t RunnerSlowFrameMs = 84;
constexpr int32_t LeftEdge = -199;
constexpr int32_t RightEdge = 899;
constexpr uint32_t TinaMusicRelayMs = 39107;
constexpr const char* TinaMusic = "Bonus\\GirlRunBonus\\CCGirlRunBonusMusic.mp3";
constexpr int32_t ComeOutFrames = 7;  // 08 to 14
constexpr int32_t EnterFrames = 16;   // 17 to 32
constexpr int32_t MonsterFrames = 18; // 17 to 34

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
    // The wild reel pays the window again as it ends.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace RodidaziVediRemastered
