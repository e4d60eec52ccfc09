#pragma once
// The constant data of "Circus OXU": pay table, reel strips, picture and sound names, the frame
// lights, and the layouts and award tables of the four circus acts.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace CircusOxu {

constexpr int32_t SymbolCount = 16;

// Credits per credit bet per line for one to five of each symbol; the same in both balance modes.
// The Strongman scatter and the four act symbols pay nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 50, 200, 2500},   // 1 Calliope
    {0, 0, 10, 30, 100},     // 2 Cannon
    {0, 0, 15, 50, 200},     // 3 Juggler
    {0, 0, 40, 100, 500},    // 4 Lion
    {0, 0, 12, 40, 150},     // 5 Poodle
    {0, 2, 8, 20, 75},       // 6 Ringmaster
    {0, 0, 30, 75, 400},     // 7 Seal
    {0, 0, 20, 60, 300},     // 8 Tightrope walker
    {0, 2, 6, 15, 50},       // 9 Clown
    {0, 0, 0, 0, 0},         // 10 Strongman scatter
    {0, 0, 0, 0, 0},         // 11 Strongman scatter (second id)
    {0, 0, 0, 0, 0},         // 12 Bobbo bonus
    {0, 0, 0, 0, 0},         // 13 Cannonball bonus
    {0, 0, 0, 0, 0},         // 14 Elephant bonus
    {0, 0, 0, 0, 0},         // 15 Strongman bonus
    {0, 10, 100, 500, 3000}, // 16 Wild
};

// The line rule: the Wild (16) stands in for the nine line symbols; the scatter and the act symbols end
// every run, and a line led by the scatter pays nothing.
constexpr PaylineRule LineRule = StandardWildRule(16, SymbolsOf({10, 12, 13, 14, 15}), SymbolsOf({10}));

// Symbol ids by strip position, reels 1 to 5. Every reel shows its act symbol at position 2; those of
// reels 1 and 5 are drawn anew before every spin.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 7, 15, 2, 3, 5, 9, 7, 6, 4, 8, 3, 4,  9, 8, 2, 7, 5, 8, 3, 5, 7, 3, 8, 9, 4, 8, 9, 7, 6, 3, 2,
     8, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 2, 1, 5, 6, 2, 4, 8, 6, 9, 2, 6, 1, 8, 4, 2, 1, 7, 6},
    {1, 7, 14, 2, 3, 5, 9, 7, 6, 4, 8, 3, 4,  9, 8,  2, 7, 5, 8, 3, 5, 14, 3, 8, 9, 4, 8, 9, 7, 6, 3, 2,
     6, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 14, 4, 5, 6, 2, 4, 8, 6,  9, 2, 4, 6, 8, 4, 2, 1, 7, 6},
    {1, 7, 13, 6, 3, 5, 9, 7, 2, 4, 8, 3, 4,  9, 8, 16, 7, 5, 8, 3, 5, 7, 3, 8, 9, 4, 8, 9, 7, 6, 16, 2,
     4, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 2, 1,  5, 6, 2, 4, 8, 6, 9, 2, 6, 1, 8, 4, 2, 1, 7,  6},
    {1, 7, 14, 2, 3, 5, 9, 7, 6, 4, 8, 3, 4,  9, 8,  2, 7, 5, 8, 3, 5, 1, 3, 8, 9, 1, 8, 2, 7, 6, 3, 2,
     6, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 14, 4, 5, 6, 2, 4, 8, 6, 9, 2, 1, 6, 8, 4, 2, 1, 7, 6},
    {1, 7, 12, 2, 3, 5, 9, 1, 6, 4, 8, 3, 4,  9, 5, 2, 7, 5, 8, 3, 5, 7, 3, 8, 9, 4, 8, 9, 7, 6, 3, 2,
     8, 6, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 2, 1, 5, 6, 2, 4, 8, 6, 9, 2, 6, 1, 8, 4, 2, 1, 7, 6},
};

// DreamWorld mode: more wilds on reels 1, 2, 4 and 5, and a few line symbols changed.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1, 7, 15, 2, 3, 5, 9, 7, 6, 4, 8, 3, 4,  16, 8, 2, 7, 5, 8, 3, 5, 7, 3, 8, 9, 4, 8, 9, 7, 6, 3, 16,
     8, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6,  2, 1, 5, 6, 2, 4, 8, 6, 9, 2, 6, 1, 8, 4, 2, 1, 7, 6},
    {1,  7, 14, 2, 3, 5, 9, 7, 16, 4, 8, 3, 4,  9, 6,  2, 7, 5, 8, 1, 5, 14, 3, 8, 16, 4, 8, 9, 7, 6, 3, 2,
     16, 9, 3,  5, 7, 9, 3, 5, 9,  3, 5, 2, 16, 6, 14, 4, 5, 6, 2, 4, 8, 6,  9, 2, 4,  6, 8, 4, 2, 1, 7, 6},
    {1, 7, 13, 6, 3, 5, 9, 7, 2, 4, 8, 3, 4,  9, 8, 16, 7, 5, 8, 3, 5, 7, 3, 8, 9, 4, 8, 9, 7, 6, 16, 2,
     4, 9, 3,  5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 2, 1,  5, 6, 2, 4, 8, 6, 9, 2, 6, 1, 8, 4, 2, 1, 7,  6},
    {1, 7, 14, 2, 3, 5, 9, 7, 16, 4, 8, 3, 4,  9, 8,  2, 7, 5, 8, 3, 5, 1, 3, 8, 9, 1, 8, 2, 7, 6, 3, 7,
     6, 9, 3,  5, 7, 9, 3, 5, 9,  3, 5, 2, 16, 6, 14, 4, 5, 6, 2, 4, 8, 6, 9, 2, 1, 6, 8, 4, 2, 1, 7, 6},
    {1, 7, 12, 2, 3, 5, 9, 1, 6, 4, 8, 3, 4,  9, 5, 2, 7, 5, 8, 3, 16, 7, 3, 8, 9, 4, 8, 9, 7, 6, 3, 2,
     8, 6, 16, 5, 7, 9, 3, 5, 9, 3, 5, 2, 16, 6, 2, 1, 5, 6, 2, 4, 8,  6, 9, 2, 6, 1, 8, 4, 2, 1, 7, 6},
};

// The strip position of reels 1 and 5 redrawn before every spin, and its two symbols each.
constexpr int32_t FeatureCellPosition = 2;
constexpr int32_t FeatureCellPercent = 30;
// The developer keys stop a reel here to bring position 2 onto the window.
constexpr int32_t ForcedStop = 3;

// Folders of the machine's pictures and sounds, written as the game writes them.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\CircusOXU\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\CircusOXU\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\CircusOXU\\Symbols\\";
constexpr const char* LogoAnimationPattern = "..\\gfx\\SlotGames\\CircusOXU\\Logo\\Logo1\\Logo.%02d.psd";
constexpr const char* LogoPanelPattern = "..\\gfx\\SlotGames\\CircusOXU\\Logo\\Logo%d.psd";
constexpr const char* BobboFolder = "..\\Gfx\\SlotGames\\CircusOXU\\BobboBonus\\";
constexpr const char* ElephantFolder = "..\\Gfx\\SlotGames\\CircusOXU\\ElephantBonus\\";
constexpr const char* CannonFolder = "..\\Gfx\\SlotGames\\CircusOXU\\CanonBonus\\";
constexpr const char* IvanFolder = "..\\Gfx\\SlotGames\\CircusOXU\\StrongmanBonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\CircusOxu\\";

constexpr int LogoFrames = 19;
constexpr uint32_t LogoFrameMs = 100;
constexpr int LogoPanelCount = 4;
constexpr uint32_t LogoPanelMs = 12000;

// Still pictures by symbol id - 1, with whether each has alpha.
struct SymbolStill {
    const char* file;
    bool alpha;
};
constexpr SymbolStill SymbolStills[SymbolCount] = {
    {"Calliope\\Calliope.00.psd", true},
    {"Canon\\Canon.00.psd", true},
    {"Juggler\\Juggler.00.psd", true},
    {"Lion\\Lion.00.psd", true},
    {"Poodle\\Poodle.00.psd", true},
    {"RingMaster\\RingMaster.14.psd", false},
    {"Seal\\Seal.00.psd", true},
    {"TightRope\\TightRope.00.psd", true},
    {"Clown.psd", true},
    {"StrongmanScatter\\StrongmanScatter.00.psd", true},
    {"StrongmanScatter\\StrongmanScatter.00.psd", true},
    {"BobboBonus\\BobboBonus.00.psd", false},
    {"CannonballBonus\\CannonballBonus.00.psd", false},
    {"ElephantBonus\\ElephantBonus.00.psd", false},
    {"StrongmanBonus\\StrongmanBonus.00.psd", false},
    {"Wild\\Wild.00.psd", true},
};

// How a win animation plays.
enum class Playback { HoldLast, PingPong };

// The fourteen symbol animations in the machine's order, 100 ms a frame from frame 00.
struct SymbolAnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    bool alpha;
    Playback playback;
    uint32_t holdEndMs;   // hold-last: the hold; ping-pong: the hold at the last frame
    uint32_t holdStartMs; // ping-pong: the hold at the first frame
};
constexpr int AnimationCount = 14;
constexpr uint32_t AnimationFrameMs = 100;
constexpr SymbolAnimationFile SymbolAnimations[AnimationCount] = {
    {16, "Wild\\Wild.%02d.psd", 30, true, Playback::PingPong, 750, 750},
    {1, "Calliope\\Calliope.%02d.psd", 10, true, Playback::HoldLast, 0, 0},
    {2, "Canon\\Canon.%02d.psd", 20, true, Playback::HoldLast, 1000, 0},
    {3, "Juggler\\Juggler.%02d.psd", 18, true, Playback::HoldLast, 0, 0},
    {4, "Lion\\Lion.%02d.psd", 30, true, Playback::HoldLast, 0, 0},
    {5, "Poodle\\Poodle.%02d.psd", 12, true, Playback::PingPong, 0, 0},
    {6, "RingMaster\\RingMaster.%02d.psd", 15, false, Playback::HoldLast, 1000, 0},
    {7, "Seal\\Seal.%02d.psd", 27, true, Playback::PingPong, 0, 0},
    {8, "TightRope\\TightRope.%02d.psd", 16, true, Playback::PingPong, 0, 0},
    {10, "StrongmanScatter\\StrongmanScatter.%02d.psd", 14, true, Playback::HoldLast, 0, 0},
    {12, "BobboBonus\\BobboBonus.%02d.psd", 15, false, Playback::PingPong, 0, 0},
    {13, "CannonballBonus\\CannonballBonus.%02d.psd", 15, false, Playback::PingPong, 0, 0},
    {14, "ElephantBonus\\ElephantBonus.%02d.psd", 15, false, Playback::PingPong, 0, 0},
    {15, "StrongmanBonus\\StrongmanBonus.%02d.psd", 15, false, Playback::PingPong, 0, 0},
};
// Indexes into SymbolAnimations of the Strongman scatter and of the four act symbols.
constexpr int StrongmanScatterAnimation = 9;
constexpr int FirstActAnimation = 10;
// The animations each load step (30, 35, 40, 45) brings in: first index and count.
constexpr int AnimationLoadSteps[4][2] = {{0, 3}, {3, 4}, {7, 3}, {10, 4}};

// Win sounds by symbol id: the eight line symbols and the Wild choose one.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\CircusOxu\\COCalliope.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COCannon.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COJuggler.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COLion.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COPoodle.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\CORingmaster.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COSeal.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COTightrope.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\CircusOxu\\COWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the reel-spin buzz of the Cannon and Ivan acts.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\CircusOxu\\COIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\CircusOxu\\COSmallJack.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COLargejack.mp3",
    ElectricBuzzJingle,
};

// The act trigger sounds by act (Bobbo, Ivan, Cannon, Elephant), each with a number 1 to 3.
constexpr const char* ActTriggerSoundPatterns[4] = {
    "..\\Sounds\\SlotGames\\CircusOxu\\COBobboBonus%d.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COStrongmanBonus%d.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COCannonBonus%d.mp3",
    "..\\Sounds\\SlotGames\\CircusOxu\\COElephantBonus%d.mp3",
};

// Anticipation sounds as reels stop: [0] Strongman on reel 1, [1] and [3] elephants on reels 2 and 4,
// [2] the cannonball on reel 3, [4] Bobbo on reel 5.
constexpr const char* FeatureTriggerSampleFiles[5] = {
    "COStrongmanBonusTrig.mp3", "COElephantBonusTrig1.mp3", "COCannonBonusTrig.mp3",
    "COElephantBonusTrig2.mp3", "COBobboBonusTrig.mp3",
};

// Where each act's symbol triggers it, by act (Bobbo, Ivan, Cannon, Elephant): the symbol and its reels
// (-1 for none); the Elephant needs both reels.
struct ActTrigger {
    int32_t symbol;
    int32_t reels[2];
};
constexpr ActTrigger ActTriggers[4] = {
    {12, {4, -1}},
    {15, {0, -1}},
    {13, {2, -1}},
    {14, {1, 3}},
};

constexpr const char* MarqueeTexts[2] = {"BIG TOP WINNINGS!", "JOIN THE CIRCUS!"};

// The "... BONUS ACTIVATED" texts by act.
constexpr const char* ActivatedTexts[4] = {
    "BOBBO BONUS ACTIVATED",
    "IVAN BONUS ACTIVATED",
    "CANNON BONUS ACTIVATED",
    "ELEPHANT BONUS ACTIVATED",
};

// Statistics panel labels of the two recorded acts.
constexpr const char* ElephantLabels[4] = {"Number of Elephant Rounds:", "Average Elephant Win:",
                                           "Largest Elephant Win:", "Total Elephant Winnings:"};
constexpr const char* IvanLabels[4] = {
    "Number of Ivan Rounds:", "Average Ivan Win:", "Largest Ivan Win:", "Total Ivan Winnings:"};

// ----- Frame lights -----

constexpr int LightColumns = 6;
constexpr int LightRows = 8;
constexpr int32_t LightColumnX[LightColumns] = {66, 197, 325, 453, 582, 711};
constexpr int32_t LightRowY[LightRows] = {22, 61, 101, 141, 179, 219, 259, 298};
constexpr uint32_t LightChaseMs = 33;
constexpr uint32_t LightAlternateMs = 750;
constexpr Point ReelPlateOverlayPoint{38, -1};

// ----- The Bobbo act -----

constexpr int BobboFrames = 15;
constexpr float BobboStartX = 800.0f;
constexpr float BobboEndX = -155.0f;
constexpr float BobboRowY[RowCount] = {-4.0f, 94.0f, 209.0f};
constexpr float BobboSwing = 3.0f;
constexpr uint32_t BobboWalkMs = 7000;
constexpr uint32_t BobboSwingMs = 750;
constexpr uint32_t BobboFrameMs = 67;
constexpr uint32_t FadeMs = 508;
// The rope hangs this far under Bobbo's picture; the spotlight sits up and left of it.
constexpr int32_t TightropeDrop = 163;
constexpr Point BobboSpotlightShift{-57, -31};
// Per cent chance of a wild on reels 1 to 4, RealWorld then DreamWorld.
constexpr int32_t BobboWildChance[2][4] = {{10, 20, 50, 75}, {20, 30, 50, 75}};

// ----- The Elephant act -----

constexpr int ElephantPlaces = 3;
constexpr int ElephantVariants = 4;
constexpr int IdleElephantFrames = 10;
constexpr int WalkingElephantFrames = 18;
constexpr int32_t ElephantY = 143;
constexpr Point ElephantSpots[ElephantPlaces] = {{525, 143}, {276, 143}, {15, 143}};
// Hit rectangles by place, all four edges included.
constexpr HitRect ElephantHitRects[ElephantPlaces] = {
    {553, 157, 220, 174},
    {302, 157, 215, 174},
    {46, 157, 215, 174},
};
constexpr int32_t ElephantAwardTable[12] = {1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 9, 10};
constexpr int ElephantSwaps = 75;
constexpr float ElephantEntryX = -275.0f;
constexpr float ElephantEntryGap = 250.0f;
constexpr int32_t ElephantWalkOff = 260;
constexpr uint32_t ParadeInMs = 4250;
constexpr uint32_t ParadeOnMs = 1750;
constexpr uint32_t ElephantRevealMs = 1500;
constexpr uint32_t ElephantRevealAllMs = 1750;
constexpr uint32_t ElephantBlinkMs = 500;
constexpr uint32_t ElephantMusicRelayMs = 14650;
constexpr int32_t SmallFontWidths[10] = {23, 18, 23, 23, 23, 23, 23, 23, 23, 23};
constexpr int32_t BigFontWidths[10] = {32, 26, 32, 32, 32, 32, 32, 32, 32, 32};

// ----- The Cannon act -----

constexpr int CannonDirections = 5;
constexpr int CannonFireFrames = 6;
constexpr int CannonPictures = 7;
constexpr int FuseFrames = 15;
constexpr int HumanCannonballFrames = 19;
constexpr int ReelSelectFrames = 5;
constexpr const char* CannonPatterns[CannonDirections] = {
    "CircusCannon\\Reel1\\CannonL2%d.psd",       "CircusCannon\\Reel2\\CannonL1%d.psd",
    "CircusCannon\\Reel3\\CannonStraight%d.psd", "CircusCannon\\Reel4\\CannonR1%d.psd",
    "CircusCannon\\Reel5\\CannonR2%d.psd",
};
constexpr Point MuzzleFlashPoints[CannonDirections] = {
    {154, 252}, {170, 252}, {207, 252}, {242, 252}, {262, 252}};
constexpr Point FusePoints[CannonDirections] = {{387, 487}, {381, 490}, {365, 492}, {350, 490}, {345, 488}};
constexpr Point ReelSelectPoints[ReelCount] = {{66, 8}, {195, 8}, {324, 8}, {453, 8}, {582, 8}};
constexpr Point SmashPoints[2][ReelCount] = {
    {{90, 84}, {218, 84}, {343, 84}, {477, 84}, {605, 84}},
    {{87, 93}, {216, 93}, {344, 93}, {473, 93}, {602, 93}},
};
constexpr Point FlightStarts[ReelCount] = {{241, 353}, {287, 348}, {351, 342}, {394, 357}, {426, 362}};
constexpr Point FlightTargets[ReelCount] = {{120, 157}, {239, 149}, {360, 144}, {472, 154}, {589, 153}};
constexpr Point CannonPoint{244, 433};
constexpr Point ClimbingCannonballPoint{340, 389};
constexpr Point SelectAReelPoint{210, 330};
constexpr float CannonHiddenLift = 207.0f;
constexpr uint32_t CannonRiseMs = 750;
constexpr uint32_t CannonSinkMs = 500;
constexpr uint32_t FuseFrameMs = 67;
constexpr uint32_t ClimbFrameMs = 67;
constexpr uint32_t CannonStepMs = 100;
constexpr uint32_t FlightMs = 100;
constexpr uint32_t SmashHoldMs = 900;
constexpr float SmashSlidePerStep = 26.0f;
constexpr int32_t CannonSpinMinimumMs = 1000;
constexpr int32_t CannonSpinMinimumSteps = 5;
constexpr uint32_t SingleReelDelayFactor = 500;

// ----- The Ivan act -----

constexpr int IvanFrames = 20;
constexpr int32_t IvanX = 307;
constexpr float IvanTopY = -435.0f;
constexpr float IvanStandY = -24.0f;
constexpr float IvanBounce = 15.0f;
constexpr uint32_t IvanFallMs = 450;
constexpr uint32_t IvanBounceMs = 100;
constexpr uint32_t IvanSettleMs = 67;
constexpr uint32_t IvanFrameMs = 67;
constexpr int32_t IvanReel = 2;
constexpr int32_t IvanSpinMinimumMs = 1500;
constexpr int32_t IvanSpinMinimumSteps = 6;
constexpr uint32_t IvanPhaseMs = 1500;
constexpr uint32_t IvanRowMs = 1550;
constexpr uint32_t IvanCountUpStepMs = 100;
constexpr uint32_t IvanTickMs = 175;
constexpr uint32_t IvanBoxStepMs = 50;
constexpr uint32_t IvanCountUpDoneMs = 2000;
// Multiples of the total bet for 1 to 6 cells showing a row's symbol, and for 7 or more.
constexpr int32_t IvanScatterPays[7] = {1, 2, 5, 15, 30, 50, 100};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::Counter,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace CircusOxu
