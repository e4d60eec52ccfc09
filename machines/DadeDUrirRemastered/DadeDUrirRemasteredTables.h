#pragma once
// The constant data of "Dade-D-Urir Remastered": pay table, reel strips, picture and sound names and
// the bowling bonus's layout and pin tables.
#include <cstdint>
#include <initializer_list>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace DadeDUrirRemastered {

constexpr int32_t SymbolCount = 8;

// Credits per credit bet per line for one to five of each symbol; rows 9 to 40 stay 0.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 20, 500},    // 1 Ball
    {0, 2, 5, 20, 250},    // 2 Beer
    {0, 2, 5, 10, 25},     // 3 Cherries
    {0, 2, 5, 20, 100},    // 4 Fries
    {0, 2, 5, 10, 50},     // 5 Seven
    {0, 5, 20, 100, 2500}, // 6 Spare
    {0, 5, 20, 100, 4000}, // 7 Strike
    {0, 0, 0, 0, 4000},    // 8 Wild
};

// The wild (8) never stands in for the Spare (6) or the Strike (7), which also end a run of wilds;
// wilds alone pay only through the wild branch.
constexpr PaylineRule LineRule = StandardWildRule(8, SymbolsOf({6, 7}), 0);

// Symbol ids by strip position, reels 1 to 5. Stop 0 shows the Strike on the bottom row.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 1, 5, 1, 4, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 1, 5, 4, 2, 1, 6, 5, 3, 1, 2, 4, 5,
     4, 3, 4, 2, 1, 3, 4, 5, 3, 4, 5, 3, 5, 2, 3, 2, 3, 1, 4, 3, 5, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 6, 4, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 5, 8, 4, 1, 7, 4, 2, 7, 4, 5, 3, 1, 2, 4, 5,
     4, 3, 4, 6, 1, 3, 4, 5, 3, 4, 5, 3, 5, 2, 3, 7, 3, 1, 4, 3, 5, 3, 6, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 4, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 1, 5, 4, 2, 1, 6, 5, 2, 1, 6, 4, 5,
     4, 6, 4, 2, 4, 7, 4, 5, 3, 4, 5, 3, 5, 2, 3, 7, 3, 1, 4, 3, 5, 3, 2, 3, 6, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 7, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 2, 5, 4, 2, 4, 6, 5, 3, 1, 2, 4, 5,
     4, 3, 4, 2, 4, 3, 4, 5, 3, 6, 5, 3, 5, 2, 3, 2, 3, 1, 6, 3, 5, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 4, 5, 2, 1, 5, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 6, 5, 4, 2, 1, 6, 5, 3, 4, 2, 4, 5,
     4, 3, 4, 2, 1, 3, 4, 5, 3, 4, 5, 3, 6, 2, 3, 2, 3, 1, 4, 3, 7, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
};
// Eight positions differ, seven of them more wilds.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 1, 5, 1, 4, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 1, 5, 4, 2, 1, 6, 5, 3, 6, 2, 4, 5,
     4, 3, 4, 2, 1, 3, 4, 5, 7, 4, 5, 8, 5, 2, 3, 2, 3, 1, 4, 3, 5, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 6, 4, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 5, 8, 4, 1, 7, 4, 2, 7, 4, 5, 8, 1, 2, 4, 5,
     4, 3, 4, 6, 1, 3, 4, 5, 3, 4, 5, 3, 5, 2, 3, 7, 3, 1, 4, 3, 5, 3, 6, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 4, 5, 2, 1, 3, 6, 2, 4, 2, 8, 2, 5, 1, 7, 8, 4, 1, 5, 4, 2, 1, 6, 5, 2, 1, 6, 8, 5,
     4, 6, 4, 2, 4, 7, 4, 5, 3, 4, 5, 3, 5, 2, 3, 7, 3, 1, 4, 3, 5, 3, 2, 3, 6, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 7, 5, 2, 1, 3, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 2, 5, 4, 2, 4, 6, 5, 8, 1, 2, 4, 5,
     4, 3, 4, 2, 4, 3, 4, 5, 3, 6, 5, 3, 5, 2, 3, 2, 3, 1, 6, 3, 5, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
    {7, 1, 5, 1, 8, 5, 2, 1, 5, 6, 2, 4, 2, 5, 2, 5, 1, 7, 8, 4, 6, 5, 4, 2, 1, 6, 5, 3, 4, 2, 4, 5,
     4, 3, 4, 2, 1, 3, 4, 5, 3, 4, 5, 3, 6, 2, 3, 2, 3, 1, 4, 3, 7, 3, 2, 3, 4, 5, 6, 2, 3, 7, 1, 3},
};

// Folders of the machine's pictures and sounds; the sound folder is spelt as the files are.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DadeDUrirRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DadeDUrirRemastered\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DadeDUrirRemastered\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DadeDUrirRemastered\\Logo%d.psd";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DadeDUrirRemastered\\BonusRound\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DadedurirRemastered\\";

// Symbol pictures by symbol id - 1, and their animations: frames from 00 with alpha, ms a frame.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Ball\\Ball.00.psd",   "Beer\\Beer.00.psd",   "Cherries\\Cherries.00.psd",
    "Fries\\Fries.00.psd", "Seven\\Seven.00.psd", "Spare.59.psd",
    "Strike.59.psd",       "Wild\\Wild.00.psd",
};
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "Ball\\Ball.%02d.psd", .frames = 20, .alpha = true, .delayMs = 50},
    {.pattern = "Beer\\Beer.%02d.psd", .frames = 20, .alpha = true, .delayMs = 50},
    {.pattern = "Cherries\\Cherries.%02d.psd", .frames = 14, .alpha = true, .delayMs = 50},
    {.pattern = "Fries\\Fries.%02d.psd", .frames = 11, .alpha = true, .delayMs = 50},
    {.pattern = "Seven\\Seven.%02d.psd", .frames = 11, .alpha = true, .delayMs = 50},
    {.pattern = "Spare.%02d.psd", .frames = 60, .alpha = true, .delayMs = 33},
    {.pattern = "Strike.%02d.psd", .frames = 60, .alpha = true, .delayMs = 33},
    {.pattern = "Wild\\Wild.%02d.psd", .frames = 43, .alpha = true, .delayMs = 33},
};

// Win sounds by symbol id.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRBall.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRBeer.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRCherries.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRFries.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRSeven.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRSpare.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRStrike.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRWild.mp3",
};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\DadedurirRemastered\\BRLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"STRIKE!", "DADE-D-URIR!"};

// ----- The bowling bonus -----

constexpr int32_t Frames = 10;
constexpr int32_t Pins = 10;
constexpr int32_t BallFrames = 15;
constexpr int32_t PinSteps = 30;
constexpr int32_t PinPictures = 7;
constexpr int32_t StarFrames = 10;

constexpr Point FrameNumberPositions[Frames] = {{77, 96},  {131, 96}, {184, 96}, {238, 96}, {292, 96},
                                                {346, 96}, {401, 96}, {460, 96}, {511, 96}, {576, 96}};
constexpr Point FrameScorePositions[Frames] = {{77, 127},  {129, 127}, {182, 127}, {236, 127}, {290, 127},
                                               {344, 127}, {399, 127}, {454, 127}, {509, 127}, {576, 127}};
// Pin 0 is the head pin; then the second, third and back rows.
constexpr Point PinPositions[Pins] = {{126, 365}, {102, 308}, {152, 308}, {79, 250},  {126, 250},
                                      {173, 250}, {58, 190},  {102, 190}, {149, 190}, {192, 190}};
constexpr Point RollsPicturePositions[3] = {{667, 85}, {660, 85}, {660, 85}};
// The Roll button, all four edges included.
constexpr HitRect RollButton = {353, 447, 105, 119};

// Where the ball heads for a roll of 0 to 10 pins, by the roll's pin layout (only 6 to 9 have two).
constexpr int32_t BallTargets[11][2] = {{424, 424}, {387, 387}, {364, 364}, {121, 121},
                                        {131, 131}, {342, 342}, {254, 317}, {337, 255},
                                        {271, 145}, {271, 206}, {290, 290}};
// The pins a roll leaves standing, as bits by pin, for each roll and layout.
constexpr uint32_t AllPins = 0x3FF;
constexpr uint32_t PinBits(std::initializer_list<int32_t> pins) {
    uint32_t bits = 0;
    for (int32_t pin : pins)
        bits |= 1u << pin;
    return bits;
}
constexpr uint32_t PinsStanding[11][2] = {
    {AllPins, AllPins},
    {AllPins & ~PinBits({9}), 0},
    {AllPins & ~PinBits({5, 9}), 0},
    {AllPins & ~PinBits({3, 6, 7}), 0},
    {AllPins & ~PinBits({1, 3, 6, 7}), 0},
    {PinBits({0, 3, 4, 6, 7}), 0},
    {PinBits({3, 5, 6, 9}), PinBits({0, 1, 3, 6})},
    {PinBits({0, 1, 3}), PinBits({5, 6, 9})},
    {PinBits({6, 9}), PinBits({0, 2})},
    {PinBits({9}), PinBits({8})},
    {0, 0},
};

// The bonus's bitmap fonts: 10 glyphs from '0'.
constexpr int32_t EndFontWidths[10] = {35, 10, 30, 36, 33, 34, 36, 30, 38, 36};
constexpr int32_t TopFontWidths[10] = {13, 7, 13, 13, 14, 12, 13, 12, 14, 14};
constexpr int32_t BottomFontWidths[10] = {15, 10, 15, 14, 15, 15, 15, 15, 15, 15};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace DadeDUrirRemastered
