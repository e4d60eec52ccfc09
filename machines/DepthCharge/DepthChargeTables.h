#pragma once
// The constant data of "Ridid Odidir": pay table, reel strips, the layout of the depth-charge bonus,
// and the file names of its pictures, animations and sounds, as the machine was made with them.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace DepthCharge {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet on the line for one to five of each symbol from reel 1; the Scatter row is
// paid times the total bet for that many Scatters anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 35, 100, 300},    // 1 Battleship
    {0, 2, 10, 25, 100},     // 2 CaptainsHat
    {0, 0, 15, 75, 200},     // 3 CaptainsPin
    {0, 5, 75, 200, 500},    // 4 Periscope
    {0, 0, 25, 75, 250},     // 5 SpeakerPhone
    {0, 0, 15, 50, 150},     // 6 Sub
    {0, 5, 50, 150, 400},    // 7 Torpedo
    {0, 2, 10, 25, 100},     // 8 TorpedoTube
    {0, 0, 2, 15, 75},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 RedCharge
    {0, 0, 0, 0, 0},         // 11 Bonus
    {0, 10, 100, 500, 2500}, // 12 Wild
};

// The line rule: the Wild (12) stands for every symbol but the Scatter (9) and the Bonus (11), which
// end a run of Wilds; a line of Scatters pays nothing (they pay anywhere).
constexpr PaylineRule LineRule = StandardWildRule(12, SymbolsOf({9, 11}), SymbolsOf({9}));

// RealWorld strips, symbol ids at positions 0 to 63.
constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {4, 1,  6, 2, 3, 2,  11, 1, 8,  7, 5, 3, 7,  9, 5, 8, 1, 6, 5, 3, 6, 1, 3, 5, 11, 7, 6, 10, 1, 2, 3, 8,
     5, 10, 3, 6, 1, 11, 3,  6, 10, 3, 6, 8, 12, 2, 8, 4, 6, 2, 8, 7, 5, 8, 9, 8, 2,  4, 5, 7,  2, 4, 1, 2},
    {4, 1, 6, 8, 3, 7, 12, 1, 3, 7, 5, 3, 7,  9, 5, 7, 1, 2, 5,  3, 2, 6, 3, 6, 5, 7, 6, 8, 1, 5, 3, 8,
     2, 6, 3, 2, 1, 8, 11, 6, 2, 3, 6, 8, 11, 2, 8, 4, 8, 2, 12, 2, 5, 8, 9, 6, 2, 4, 5, 6, 2, 4, 1, 2},
    {4,  1, 6, 8, 3, 7, 6, 1, 3, 2, 5,  3, 8, 9, 5, 7, 1, 2, 5,  3,  6, 8, 3, 6, 5, 7, 6, 5, 1, 2, 3, 8,
     11, 6, 3, 1, 6, 8, 3, 6, 2, 7, 12, 8, 6, 2, 8, 7, 8, 2, 12, 11, 5, 8, 9, 6, 2, 4, 5, 6, 2, 7, 1, 2},
    {4,  1, 6, 8, 3, 7, 6,  1, 3, 8, 5, 3, 8, 9, 5, 7, 1, 8, 5,  3, 6, 8, 3, 5, 2, 7, 12, 8, 1, 5, 3, 8,
     11, 6, 3, 2, 1, 3, 11, 6, 2, 3, 6, 8, 5, 2, 8, 4, 8, 2, 12, 2, 5, 8, 9, 6, 2, 4, 5,  6, 2, 4, 1, 2},
    {4, 1,  6, 2, 3, 2,  10, 1, 8,  7, 5, 3, 7,  9, 5, 8, 4, 6, 5, 3, 6, 1, 3, 5, 11, 7, 6, 10, 1, 2, 3, 8,
     5, 10, 3, 6, 1, 11, 3,  6, 10, 3, 6, 8, 12, 2, 8, 4, 6, 2, 8, 7, 5, 8, 9, 8, 2,  4, 5, 7,  2, 4, 1, 2},
};

// One position of a strip that differs in DreamWorld.
struct StripChange {
    int32_t reel; // 1 to 5
    int32_t position;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {
    {1, 24, 11, 12}, {1, 29, 2, 7},  {2, 17, 2, 7},  {2, 20, 2, 4},  {2, 32, 2, 12}, {3, 6, 6, 11},
    {3, 11, 3, 1},   {3, 17, 2, 12}, {3, 20, 6, 4},  {3, 23, 6, 4},  {3, 26, 6, 4},  {4, 9, 8, 12},
    {4, 17, 8, 7},   {4, 21, 8, 11}, {5, 17, 6, 12}, {5, 19, 3, 11},
};

// Developer forcing, by forced index: the bottom-row stop target of each reel, -1 keeping the draw.
// Index 0 shows Bonus on the middle row of every reel, index 1 RedCharge on reels 1 and 5.
constexpr int32_t ForcedOutcomeCount = 2;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {38, 39, 33, 39, 38},
    {41, -1, -1, -1, 41},
};

// ----- Folders and files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DepthCharge\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DepthCharge\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DepthCharge\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DepthCharge\\Bonus\\";
constexpr const char* WildRevealFolder =
    "..\\Gfx\\SlotGames\\DepthCharge\\Bonus\\InGameBonus\\WildOverlayAnim\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DepthCharge\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DepthCharge\\BaseGame\\LogoAnim\\LogoBox.%02d.psd";
constexpr int LogoFrames = 31;
constexpr uint32_t LogoFrameMs = 83;
constexpr uint32_t LogoHoldMs = 45000;
constexpr Point LogoPosition{402, 520};
constexpr Point ReelFramePosition{45, 0};

// Still pictures by symbol id - 1, with alpha.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BattleshipAnim\\BattleShip.00.psd",   "CaptainsHatAnim\\CaptainsHat.00.psd",
    "CaptainsPinAnim\\CaptainsPin.00.psd", "PeriscopeAnim\\Periscope.00.psd",
    "SpeakerPhoneAnim\\SpeakerPhone.psd",  "SubSymbolAnim\\SubSymbol.00.psd",
    "TorpedoAnim\\Torpedo.00.psd",         "TorpedoTube.psd",
    "ScatterRadarAnim\\Scatter.00.psd",    "RedCharge.psd",
    "BonusExplosionAnim\\Bonus.psd",       "WildExplosionAnim\\Wild.psd",
};

// How a win animation advances each frame it is drawn.
enum class Motion { HoldLast, HoldEnds, PingPong };

// A win animation: its symbol, its pattern in the animations folder, frames (numbered from 00, with
// alpha, 67 ms each), its motion with its hold times, and its offset from the cell.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    Motion motion;
    uint32_t holdLastMs;
    uint32_t holdFirstMs;
    Point offset;
};
constexpr uint32_t AnimationFrameMs = 67;
constexpr int AnimationCount = 10;
// Large explosions reach over the neighbouring cells.
constexpr Point ExplosionOffset{-59, -144};
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "BattleshipAnim\\BattleShip.%02d.psd", 12, Motion::HoldLast, 1000, 0, {0, 0}},
    {2, "CaptainsHatAnim\\CaptainsHat.%02d.psd", 12, Motion::HoldLast, 500, 0, {0, 0}},
    {3, "CaptainsPinAnim\\CaptainsPin.%02d.psd", 12, Motion::HoldLast, 0, 0, {0, 0}},
    {4, "PeriscopeAnim\\Periscope.%02d.psd", 14, Motion::PingPong, 1000, 1000, {0, 0}},
    {5, "SpeakerPhoneAnim\\SpeakerPhone.%02d.psd", 12, Motion::HoldLast, 1000, 0, {-9, 0}},
    {6, "SubSymbolAnim\\SubSymbol.%02d.psd", 30, Motion::HoldLast, 1000, 0, {0, 0}},
    {7, "TorpedoAnim\\Torpedo.%02d.psd", 24, Motion::HoldLast, 1000, 0, {0, 0}},
    {9, "ScatterRadarAnim\\Scatter.%02d.psd", 20, Motion::HoldLast, 0, 0, {0, 0}},
    {11, "BonusExplosionAnim\\Bonus.%02d.psd", 30, Motion::HoldEnds, 750, 750, ExplosionOffset},
    {12, "WildExplosionAnim\\Wild.%02d.psd", 30, Motion::HoldEnds, 750, 750, ExplosionOffset},
};
// The animations loaded by each of the load steps 30, 35 and 40 (indexes into AnimationFiles).
struct AnimationLoadStep {
    int first;
    int count;
};
constexpr AnimationLoadStep AnimationLoadSteps[3] = {{7, 3}, {0, 4}, {4, 3}};
// The bonus-trigger animation holds its ends longer while the bonus start is pending.
constexpr uint32_t BonusTriggerHoldLastMs = 3500;
constexpr uint32_t BonusTriggerHoldFirstMs = 750;

constexpr int WildRevealFrames = 30;

constexpr const char* MarqueeTexts[2] = {"SINK THE SUB!", "SONAR!"};

// ----- Sounds -----
constexpr const char* WildSoundFile = "..\\Sounds\\SlotGames\\DepthCharge\\DCWild.mp3";
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\DepthCharge\\DCBonus.mp3";
constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\DepthCharge\\DCReelStop%d.mp3";
constexpr const char* SpeakerPattern = "..\\Sounds\\SlotGames\\DepthCharge\\DCSpeaker%d.mp3";
// Win sounds by symbol id: lines won by the TorpedoTube choose no sound.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DepthCharge\\DCBattleship.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCCaptainsHat.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCCaptainsPin.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCPeriscope.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCSpeaker1.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCSub.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCTorpedo.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DepthCharge\\DCScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DepthCharge\\DCWild.mp3",
};
// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DepthCharge\\DCIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DepthCharge\\DCSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DepthCharge\\DCLargejack.mp3",
};
constexpr const char* BonusMusicFile = "..\\Sounds\\SlotGames\\DepthCharge\\BonusGame\\DCBonusMusic.mp3";
constexpr uint32_t BonusMusicRelayMs = 89143;
constexpr const char* SonarMusicFile = "..\\Sounds\\SlotGames\\DepthCharge\\DCInGameMusic.mp3";
constexpr uint32_t SonarMusicRelayMs = 48332;
constexpr const char* UnderwaterLoopFile = "..\\Sounds\\SlotGames\\DepthCharge\\DCUnderwaterLoop.wav";

// ----- The depth-charge bonus: layout (screen pixels) -----
constexpr int32_t ShipCount = 5;
constexpr int32_t MineCount = 15;
constexpr int32_t BoxCount = 3;
// The hit size of a battleship whose picture did not load.
constexpr Point MissingShipSize{140, 100};
constexpr Point ShipCorners[ShipCount] = {{22, 22}, {180, 36}, {328, 18}, {495, 32}, {676, 18}};
constexpr Point MineCorners[MineCount] = {
    {58, 178},  {158, 223}, {228, 178}, {318, 200}, {458, 180}, {630, 178}, {730, 197}, {12, 308},
    {128, 347}, {274, 327}, {384, 272}, {488, 362}, {552, 270}, {603, 342}, {682, 320},
};
constexpr Point ChainCorners[MineCount] = {
    {46, 198},  {145, 225}, {216, 200}, {306, 210}, {446, 190}, {618, 180}, {718, 202}, {0, 332},
    {114, 370}, {262, 364}, {372, 295}, {475, 395}, {540, 275}, {592, 360}, {670, 340},
};
// The two neighbours a mine's explosion may set off, first then second.
constexpr int32_t MineNeighbours[MineCount][2] = {
    {1, 7}, {0, 2},  {1, 3}, {2, 10},  {12, 10}, {6, 12},  {5, 14}, {0, 8},
    {7, 9}, {8, 10}, {9, 3}, {12, 13}, {13, 5},  {12, 14}, {13, 6},
};
// By mine size (0 large, 1 medium, 2 small): where its explosion is drawn from the mine's corner, and
// what the submarine test takes off the explosion's top.
constexpr Point ExplosionOffsets[3] = {{-90, -172}, {-62, -120}, {-38, -84}};
constexpr int32_t ExplosionTopTrim[3] = {110, 75, 55};
constexpr HitRect BoxRects[BoxCount] = {{204, 163, 130, 161}, {334, 163, 130, 161}, {464, 163, 130, 161}};
// The submarine test rectangle, from the submarine's position.
constexpr Point SubTestOffset{26, 21};
constexpr int32_t SubTestWidth = 440;
constexpr int32_t SubTestHeight = 120;

// The awards under the battleships, in multiples of the total bet, before the shuffle.
constexpr int32_t ShipAwardMultiples[ShipCount] = {1, 1, 2, 2, 3};
constexpr int32_t ShuffleSwaps = 75;

// Screen places of the bonus pictures.
constexpr Point BoxCornerPosition{182, 56};
constexpr Point PickShipPosition{204, 122};
constexpr Point AwardMeterPosition{627, 522};
constexpr Point AwardMeterText{704, 560};
constexpr Point PicksMeterPosition{187, 522};
constexpr Point PicksMeterText{238, 560};
constexpr int32_t AwardTextRight = 586;
constexpr int32_t AwardTextRows[4] = {161, 200, 241, 284};

// ----- The depth-charge bonus: files -----
constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\DepthCharge\\BonusGame\\";
constexpr const char* BonusPictureFiles[] = {
    "BonusBackground.psd",   "AwardBox.psd",   "BonusAwardMeter.psd", "Clouds.psd",
    "IntroBox.psd",          "Mine1.psd",      "Mine2.psd",           "MultiplierCharge.psd",
    "PickMultiplierBox.psd", "PicksMeter.psd", "TossedCharge1.psd",   "TossedCharge2.psd",
    "TossedCharge3.psd",
};
enum BonusPicture : int {
    BonusBackground,
    AwardBox,
    BonusAwardMeter,
    Clouds,
    IntroBox,
    Mine1,
    Mine2,
    MultiplierCharge,
    PickMultiplierBox,
    PicksMeter,
    TossedCharge1,
    TossedCharge2,
    TossedCharge3,
    BonusPictureCount,
};
constexpr int SubFrames = 12;
constexpr int ChainFrames = 8;
constexpr int ExplosionFrames = 12;
constexpr int SplashFrames = 18;
// Digits of the bonus fonts, from "0": widths by digit.
constexpr int32_t BigDigitWidths[10] = {33, 24, 33, 33, 33, 33, 33, 33, 33, 33};
constexpr int32_t SmallDigitWidths[10] = {17, 14, 18, 18, 18, 18, 18, 18, 18, 18};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
    .triggerSampleMade = TriggerSampleMade::Always,
    // The charges pay the window again as they end, with the wilds they leave.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace DepthCharge
