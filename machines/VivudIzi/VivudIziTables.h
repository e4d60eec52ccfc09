/*
 * The constant data behind the VivudIzi machine lives here: payouts and strips for the base game
 * and the free spins, the picture and sound names, and the timings and font metrics.
 * VivudIziFreeSpins.cpp reads the free symbol files, font widths and stage times. The load steps
 * read the animation tables by symbol. The Descriptor passes the jingle and win-sound tables to
 * the engine along with its choices. Symbol ids run from 1 to SymbolCount, and the tables indexed
 * by id - 1 keep that order.
 */
#pragma once
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "machines/VivudIzi/VivudIzi.h"

// The constant data of "Divev Ozi": pay table, reel strips, the files of its pictures and sounds, and
// the times and sizes its features run on.
namespace VivudIzi {

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. No symbol uses rows 12 to 40.
constexpr int32_t VivudIziPayTable[VivudIziSlotGameClass::SymbolCount][ReelCount] = {
    {0, 0, 10, 40, 150},     // 1 Fire pot
    {0, 0, 40, 80, 400},     // 2 Jewels
    {0, 0, 10, 25, 150},     // 3 Lion
    {0, 0, 40, 80, 400},     // 4 Logo
    {0, 0, 5, 10, 50},       // 5 Mask
    {0, 0, 20, 75, 250},     // 6 Pendant
    {0, 0, 5, 20, 75},       // 7 Pottery
    {0, 0, 20, 50, 250},     // 8 Statue
    {0, 1, 3, 10, 50},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 FreeSpins
    {2, 10, 100, 400, 2000}, // 11 Sun (wild)
};

// Symbol ids by strip position, reels 1 to 5. The FreeSpins symbol stands only on reels 1, 3 and 5.
constexpr int32_t BaseRealWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 5, 8, 11, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 7, 1,  9,
     8, 3, 1, 3, 5, 10, 7,  5, 7, 2, 3, 9, 7, 3, 8, 7, 1, 7,  10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 10, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 6, 8, 5, 3, 7, 2, 1, 7, 5, 8, 11, 3, 1, 5, 8, 1, 5, 4, 6, 7, 1, 9,
     8, 3, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 7, 5, 1, 7,  3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 6},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 10, 3, 1, 8, 10, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 5, 7, 3, 5, 7, 1, 7, 6,  1, 9,  3, 1, 7, 2,  4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 7, 7, 5, 8, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 3, 1, 3, 2, 5, 8, 1, 7, 2, 3, 9, 7, 3, 8, 7, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 9, 7, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 11, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 3, 2, 10, 5,  1, 7, 2, 3, 5, 7, 3, 8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4,  7, 6, 8, 7, 3, 6},
};
// This table has the same shape as the real-world strips: 64 symbol ids per reel. A few positions
// differ; for example, reel 1's nineteenth id is 5 in the real-world strip and 11 (Sun) here.
constexpr int32_t BaseDreamWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 5, 8, 11, 11, 3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 7, 1, 9,
     8, 3, 1, 3, 5, 10, 7,  5, 7, 2, 3, 9, 7, 3, 8, 7, 1, 7,  10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 11, 1, 6, 8, 5, 3, 7, 2, 1, 7, 5, 8, 11, 3, 1, 5, 8, 1, 5, 4, 6, 7, 1, 9,
     8, 3, 1, 3, 5, 9, 3, 7, 5,  5, 3, 9, 7, 3, 8, 7, 1, 7, 5, 1, 7,  3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 6},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 11, 5, 11, 4, 10, 3, 1, 8, 10, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 5, 7, 3, 5, 7, 1,  7, 6,  1, 9,  3, 1, 7, 2,  4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 5, 8, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 3, 1, 3, 2, 5, 8, 1, 7, 2, 3, 1, 7, 3, 8, 7, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 6, 7, 5,  1, 7, 5, 4, 5,  3, 1, 8, 6, 11, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 3, 2, 10, 5,  1, 7, 2, 3, 9, 7, 3, 8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4,  7, 6, 8, 7, 3, 6},
};
// The free strips repeat ids in runs, such as four 6s (Pendant) in a row on reel 2. In the rows
// shown, FreeSpins (10) still stands on reels 1, 3 and 5 only.
constexpr int32_t FreeRealWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8, 10, 5, 3, 6, 6, 6, 5, 11, 7, 5, 8, 7, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 3, 1, 9,
     8, 1, 1, 3, 5, 3, 7,  5, 7, 2, 3, 9, 7, 3,  8, 7, 1, 7, 10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 1, 8, 5, 3, 7, 2, 1, 7, 8,  8, 6, 6, 6, 6, 8, 1, 5, 4, 3, 7, 1, 5,
     5, 5, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 7, 11, 1, 7, 3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 3},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 10, 3, 1, 8, 5, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 9, 7, 3, 5, 7, 1, 7, 6,  1, 6,  3, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 7, 7, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 8, 1, 3, 2, 5, 8, 1, 3, 2, 3, 9, 7, 3, 8, 5, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 11, 7, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 6, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 7, 2, 10, 5,  1, 7, 2, 3, 9, 3, 3,  8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
};
// This table differs from FreeRealWorldStrips in a few places. For example, reel 2 holds 11, 11
// where the real-world free strip holds 7, 11.
constexpr int32_t FreeDreamWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  3, 5, 3, 6, 6, 6, 5, 11, 7, 11, 8, 7, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 3, 1, 9,
     8, 1, 1, 3, 5, 10, 7, 5, 7, 2, 3, 9, 7, 3,  8, 7,  1, 7, 10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 1, 8, 5, 3, 7, 2, 1, 7,  8,  8, 6, 6, 6, 6, 8, 1, 5, 4, 3, 7, 1, 5,
     5, 5, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 11, 11, 1, 7, 3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 3},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 5, 3, 1, 8, 10, 2, 3, 4, 6, 11, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 9, 7, 3, 5, 7, 1, 7, 6,  1, 6, 3, 1, 7, 2,  4, 7, 6, 8, 7,  3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 7, 7, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 11,
     8, 8, 1, 3, 2, 5, 8, 1, 3, 2, 3, 9, 7, 3, 8, 5, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 11, 11, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 6, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 7, 2, 10, 5,  1, 7, 2, 3, 9, 3, 3,  8,  10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
};

// Pictures and sounds of the machine, in the folders the game is installed with.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VivudIzi\\";
// These folder paths are relative to the current directory, with backslash separators.
constexpr const char* BaseSymbolsFolder = "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\";
constexpr const char* BaseAnimationsFolder = "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VivudIzi\\";

// Base symbol pictures by symbol id - 1.
constexpr const char* BaseSymbolFiles[VivudIziSlotGameClass::SymbolCount] = {
    "FirePot.psd", "Jewels.psd", "Lion.psd",    "Logo.psd",      "Mask.psd", "Pendant.psd",
    "Pottery.psd", "Statue.psd", "Scatter.psd", "FreeSpins.psd", "Sun.psd",
};

// At 67 ms a frame, a 20-frame base animation lasts about 1340 ms, and the 40-frame FreeSpins one
// about 2680 ms.
constexpr uint32_t AnimationFrameMs = 67;

// The nine base animations, in the machine's order: pattern, frame count and symbol shown.
constexpr AnimationArt BaseAnimationFiles[9] = {
    {.pattern = "ScatterAnim\\Scatter.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Scatter},
    {.pattern = "FreeSpinsAnim\\FreeSpins.%02d.psd",
     .frames = 40,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::FreeSpins},
    {.pattern = "SunAnim\\Sun.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Sun},
    {.pattern = "FirePotAnim\\Firepot.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::FirePot},
    {.pattern = "JewelsAnim\\Jewels.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Jewels},
    {.pattern = "LionAnim\\Lion.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Lion},
    {.pattern = "LogoAnim\\Logo.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Logo},
    {.pattern = "PendantAnim\\Pendant.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Pendant},
    {.pattern = "StatueAnim\\Statue.%02d.psd",
     .frames = 20,
     .delayMs = AnimationFrameMs,
     .symbol = VivudIziSlotGameClass::Statue},
};

// Win sounds by symbol id; Mask, Pottery and FreeSpins have none.
constexpr const char* WinSoundFiles[VivudIziSlotGameClass::SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASFirePot.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASJewels.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLion.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLogo.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASPendant.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASStatue.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLargejack.mp3",
    ElectricBuzzJingle,
};

// There are three texts, as many as the Descriptor's OneOfThree marquee choice names.
constexpr const char* MarqueeTexts[3] = {"DIVEV OZI!", "MAY COCHIMETL GRANT YOU SUCCESS!!", "TENOCHTITLAN!"};

constexpr int32_t SunOverlayStartPosition = 6; // the Sun animation's position that starts the 2X overlay

// ----- Free spins -----

constexpr const char* FreeModeFolder = "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\";
// LoadFreeSymbolsStep loads every FreeSymbolFiles entry except FreeSpins by file name only,
// through LoadFromFolder.
constexpr const char* FreeSymbolsFolder = "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\FreeSymbols\\";
// LoadAwardTextStep prefixes the award font's file with this folder.
constexpr const char* AwardFolder = "..\\Gfx\\SlotGames\\VivudIzi\\AwardScreenDoorAnim\\";
constexpr const char* DustFolder = "..\\Gfx\\SlotGames\\VivudIzi\\AwardDustAnim\\";

// Free symbol pictures by symbol id - 1; the FreeSpins symbol keeps its base picture.
constexpr const char* FreeSymbolFiles[VivudIziSlotGameClass::SymbolCount] = {
    "FreeFirePot.psd", "FreeJewels.psd",
    "FreeLion.psd",    "FreeLogo.psd",
    "FreeMask.psd",    "FreePendant.psd",
    "FreePottery.psd", "FreeStatue.psd",
    "FreeScatter.psd", "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\FreeSpins.psd",
    "FreeSun.psd",
};

constexpr int FreeAnimationFrames = 20;
// FrameStepMs also paces the award screen in UpdateBonusGame, where a frame changes only after
// more than 67 ms. The 3 screen frames therefore cycle in at least 204 ms and the 30 dust frames
// in at least 2040 ms.
constexpr uint32_t FrameStepMs = 67;

// The eight free animations, in the machine's order: pattern and symbol shown.
constexpr AnimationArt FreeAnimationFiles[8] = {
    {.pattern = "ScatterAnim\\FreeScatter.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Scatter},
    {.pattern = "SunAnim\\FreeSun.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Sun},
    {.pattern = "FirePotAnim\\FreeFirepot.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::FirePot},
    {.pattern = "JewelsAnim\\FreeJewels.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Jewels},
    {.pattern = "LionAnim\\FreeLion.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Lion},
    {.pattern = "LogoAnim\\FreeLogo.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Logo},
    {.pattern = "PendantAnim\\FreePendant.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Pendant},
    {.pattern = "StatueAnim\\FreeStatue.%02d.psd",
     .frames = FreeAnimationFrames,
     .delayMs = FrameStepMs,
     .symbol = VivudIziSlotGameClass::Statue},
};

// There are eleven widths, one per glyph from '0' to ':', passed to the number font's Init in
// CreateFreePicturesStep. The font's glyph count must match this length.
constexpr int32_t NumberFontWidths[11] = {48, 34, 40, 38, 45, 38, 43, 40, 42, 42, 47};
// There are ten widths, one per digit, for the award font's Init in LoadAwardTextStep.
constexpr int32_t AwardFontWidths[10] = {45, 28, 38, 35, 45, 34, 42, 39, 41, 43};

// Times of the feature's stages, in ms from the start of each.
constexpr uint32_t DoorClosedAfterMs = 2520;
// With SlideMs at 1260 ms, the closing door finishes its 420 px slide at 1260 ms. It then stays
// shut until DoorClosedAfterMs (2520 ms) ends the stage.
constexpr uint32_t SlideMs = 1260;
// The award screen stays this long unless a click ends it first.
constexpr uint32_t AwardShownMs = 8400;
// Where the accelerating free-spin music reaches full speed.
constexpr int32_t FullSpeedAtMs = 64874;

// Labels rise from 52 px below their cell toward y = -104. A flight ends when its truncated y
// reaches this value.
constexpr float LabelTargetY = -104.0f;
// Fade-in turns to fade-out at half of this time: 625 ms into the rise.
constexpr uint32_t LabelRiseMs = 1250;
constexpr uint32_t LabelWaitAfterResetMs = 2000;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .marquee = MarqueeChoice::OneOfThree,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterB,
    .anticipationSound = AnticipationSound::TriggerSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace VivudIzi
