#pragma once
// The constant data of "Ridiv Ivuvurozid": pay table, reel strips, file names and the card board.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace RidivIvuvurozid {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet and the Bonus row pays nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 75, 200, 400},   // 1 Aces
    {0, 0, 35, 100, 300},   // 2 Chess pieces
    {0, 0, 25, 75, 250},    // 3 Earrings
    {0, 0, 15, 75, 200},    // 4 Eyeglasses
    {0, 0, 15, 50, 150},    // 5 Goblets
    {0, 0, 10, 25, 100},    // 6 Guns
    {0, 2, 5, 25, 100},     // 7 Shoes
    {0, 0, 50, 150, 400},   // 8 Wings
    {0, 0, 1, 3, 15},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 10 Bonus
    {0, 0, 100, 500, 2500}, // 11 Twins (wild)
};

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 8, 3, 1, 4, 3,  10, 4, 7, 4, 2, 5, 4, 9, 7, 3, 4, 7, 8, 11, 3, 5, 4, 3, 2, 8, 6, 6, 2, 9, 5, 7,
     3, 7, 4, 5, 5, 10, 6,  2, 6, 6, 5, 9, 6, 5, 7, 1, 4, 6, 6, 7,  6, 5, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7, 4, 2, 5, 6, 9, 5, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 9, 3, 1, 2, 9, 5, 7,
     3, 8, 4, 5, 7, 4, 6,  2, 6, 5, 5, 9, 6, 7, 7, 5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7, 4, 2, 5, 6, 3, 5, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 9, 3, 1, 2, 4, 5, 7,
     3, 8, 4, 5, 7, 4, 6,  2, 6, 5, 5, 9, 6, 7, 7, 5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7, 4, 2, 5, 6, 2, 7, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 7, 3, 1, 2, 9, 5, 7,
     3, 8, 4, 5, 7, 4, 6,  2, 6, 5, 5, 3, 6, 7, 7, 5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3,  10, 1, 7, 4, 2, 5, 4, 6, 6, 8, 4, 7, 8, 7, 3, 5, 4, 3, 2, 10, 7, 11, 2, 9, 5, 7,
     3, 7, 4, 5, 2, 10, 6,  2, 6, 3, 5, 4, 6, 5, 7, 1, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1,  7, 2,  3, 6, 5, 2},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 8, 3, 1, 4, 3,  10, 4, 7, 4, 2, 5, 4, 9, 7, 3, 4, 7, 8, 11, 3, 5, 4, 3, 2, 8, 11, 6, 2, 9, 5, 7,
     3, 7, 4, 5, 5, 10, 6,  2, 6, 6, 5, 9, 6, 5, 7, 1, 4, 6, 6, 7,  6, 5, 7, 6, 8, 1, 6,  2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7, 4, 2, 5, 6, 9, 11, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 9, 3, 1, 2, 9, 5, 7,
     3, 8, 4, 5, 7, 4, 11, 2, 6, 5, 5, 9, 6, 7, 7,  5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7,  4,  2, 5, 6, 3, 5, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 9, 3, 1, 2, 4, 5, 7,
     3, 8, 4, 5, 7, 4, 6,  2, 11, 11, 5, 9, 6, 7, 7, 5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3, 11, 1, 7, 4, 2, 5, 11, 2, 7, 8, 4, 7, 8, 4, 7, 5, 4, 3, 2, 7, 3, 1, 2, 9, 5, 11,
     3, 8, 4, 5, 9, 4, 6,  2, 6, 5, 5, 3, 6,  7, 7, 5, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1, 6, 2, 3, 6, 5, 2},
    {3, 8, 3, 1, 4, 3,  10, 1, 7, 4, 2, 5, 4, 6, 11, 8, 4, 7, 8, 7, 3, 5, 4, 3, 2, 10, 7, 11, 2, 9, 5, 7,
     3, 7, 4, 5, 2, 10, 6,  2, 6, 3, 5, 4, 6, 5, 7,  1, 4, 6, 5, 7, 6, 6, 7, 6, 8, 1,  7, 2,  3, 6, 5, 2},
};

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RidivIvuvurozid\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RidivIvuvurozid\\SymbolsMovies\\";
constexpr const char* ScatterFolder = "..\\Gfx\\SlotGames\\RidivIvuvurozid\\SymbolsMovies\\Scatter\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\RidivIvuvurozid\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RidivIvuvurozid\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RidivIvuvurozid\\Logo%d.psd";

// By symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Aces.psd",  "Chesspieces.psd", "Earrings.psd", "Eyeglasses.psd", "Goblets.psd", "Guns.psd",
    "Shoes.psd", "Wings.psd",       "Scatter.psd",  "Bonus.psd",      "Twins.psd",
};
// The win movie of each symbol id - 1; null where the symbol has none.
constexpr const char* MovieFiles[SymbolCount] = {
    nullptr,     "ChessPieces.AVI", "Earrings.AVI", "Eyeglasses.AVI", "Goblets.AVI", "Guns.AVI",
    "Shoes.AVI", "Wings.AVI",       nullptr,        "Bonus.AVI",      nullptr,
};
// Symbol ids whose movies the three movie load steps open (0 ends a step).
constexpr int32_t MovieLoadSteps[3][3] = {{2, 3, 4}, {5, 6, 7}, {8, 10, 0}};
constexpr const char* LitWildFile = "TwinsLit.psd";

// By symbol id; the line symbols 2 to 8 only.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRChessPieces.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PREarrings.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PREyeglasses.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRGoblets.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRGuns.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRShoes.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRWings.mp3",
    nullptr,
    nullptr,
    nullptr,
};

// By jingle kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\RidivIvuvurozid\\PRLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"PAIRS!", "MATCH THEM UP!"};

// ----- The dice -----

constexpr int32_t RollCount = 11; // multipliers 2 to 12
constexpr int32_t AwardSounds = 5;

// ----- The bonus game's board and pictures -----

constexpr int32_t CardCount = 15;
constexpr int32_t FaceCount = 8;
constexpr int32_t WindUpFrames = 15;   // 0 to 14, frame 0 the plain back
constexpr int32_t FirstFlipFrame = 15; // flips run 15 to 24, 24 the face itself
constexpr int32_t FlipFrames = 10;
constexpr int32_t DissolveStartFrames = 20; // 0 to 19
constexpr int32_t FirstDissolveEndFrame = 20;
constexpr int32_t DissolveEndFrames = 59; // 20 to 78
constexpr int32_t PickRounds = 3;

// The file-name word of each card face by value: 0 the bonus card, 1 to 7 the pairs.
constexpr const char* FaceWords[FaceCount] = {"Bonus",   "Earrings", "Eyeglasses", "Goblets",
                                              "Pistols", "Shoes",    "Twins",      "Wings"};

// The choice screen's buttons: Memory Match, Pick A Pair.
constexpr HitRect ChoiceButtons[2] = {{214, 297, 152, 99}, {425, 297, 152, 99}};

// Pick A Pair's prizes by prize index, times the total bet.
constexpr int32_t PrizeFactors[FaceCount] = {0, 3, 2, 2, 1, 1, 5, 4};

constexpr uint32_t BonusMusicRelayMs = 129859;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
};

} // namespace RidivIvuvurozid
