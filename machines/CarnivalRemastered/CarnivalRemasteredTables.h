#pragma once
// The constant data of "Dereriro Remastered": pay table, reel strips, file names, animations, and the
// tables and layout of the shooting gallery and the strength test.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace CarnivalRemastered {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Scatter row is paid
// times the total bet for that many Scatters anywhere. The same in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 25, 80, 200},     // 1 Big Betty
    {0, 0, 10, 40, 100},     // 2 Cotton Candy
    {2, 10, 25, 100, 500},   // 3 Ferris Wheel
    {0, 0, 15, 60, 150},     // 4 Hot Dog
    {2, 10, 25, 100, 500},   // 5 Midway
    {0, 0, 5, 20, 50},       // 6 Popcorn
    {0, 0, 25, 100, 250},    // 7 Strongman
    {0, 0, 0, 0, 0},         // 8 In-Game Bonus
    {0, 0, 3, 25, 100},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 Bonus
    {2, 20, 100, 500, 2500}, // 11 Wild
};

// Symbol ids by strip position, reels 1 to 5. The In-Game-Bonus symbol stands only on reels 1 and 5,
// and no reel shows two Scatters or two Bonus symbols at once.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 6, 7, 4, 6, 2,  7, 10, 2, 4, 6, 7, 1, 9, 5, 7, 6, 4, 9,
     1, 2,  6, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 8, 6, 4, 6, 10, 4, 6,  2, 4, 6, 8, 5, 2, 7, 1, 6, 2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 6, 7, 4, 6, 2,  7, 10, 2, 4, 6, 7, 1, 3, 5, 7, 6, 4, 7,
     1, 2,  6, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6,  2, 4, 6, 3, 1, 2, 7, 1, 6, 2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 6, 7, 3, 6, 2,  7, 1, 2, 4, 6, 7, 1, 9, 5, 7, 6, 4, 3,
     1, 2,  7, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6, 2, 4, 6, 3, 5, 2, 7, 1, 6, 2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 5, 2, 4, 9, 6, 7, 3, 6, 2,  7, 10, 2, 4, 6, 7, 1, 3, 5, 7, 6, 4, 7,
     1, 2,  6, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6,  2, 4, 6, 3, 5, 2, 7, 1, 6, 2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 5, 7, 4, 6, 2,  7, 3, 2, 4, 6, 7, 8, 3, 5, 7, 6, 4, 7,
     1, 2,  5, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6, 2, 4, 6, 3, 5, 2, 8, 1, 6, 2, 7},
};
// Twenty positions differ from the RealWorld strips: more Wilds, Scatters and Bonus symbols.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 6, 7, 3, 6, 2,  7, 10, 2, 4, 6, 7, 1, 9, 5, 7, 11, 4, 9,
     1, 2,  6, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6,  2, 4, 6, 8, 5, 2, 7, 1, 8,  2, 7},
    {1, 11, 1, 2, 4, 1,  10, 6, 2, 4, 1, 2, 4, 11, 6, 7, 4, 6, 5,  7, 10, 2, 4, 6, 2, 9, 3, 5, 7, 6, 9, 7,
     1, 5,  6, 2, 3, 10, 6,  7, 3, 5, 2, 9, 6, 4,  1, 6, 4, 6, 10, 4, 6,  2, 4, 6, 3, 1, 2, 7, 1, 6, 2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 6, 7, 11, 6, 2,  7, 1, 2, 4, 6, 7, 1, 9, 5, 7, 10, 4, 3,
     1, 2,  7, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4,  6, 10, 4, 6, 2, 4, 6, 3, 5, 2, 7, 1, 6,  2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 5, 2, 4, 9, 6, 7, 3, 6, 2,  4, 10, 2, 4, 6, 7, 1, 3, 5, 7, 11, 4, 7,
     1, 2,  6, 2, 3, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6,  2, 4, 6, 3, 5, 2, 7, 1, 6,  2, 7},
    {1, 11, 1, 2, 4, 1,  10, 5, 2, 4, 1, 2, 4, 9, 5, 7, 4, 6, 2,  7, 3, 2, 11, 6, 7, 1, 3, 8, 7, 6, 4, 7,
     1, 2,  5, 2, 7, 10, 6,  7, 3, 6, 2, 9, 6, 4, 1, 6, 4, 6, 10, 4, 6, 2, 4,  6, 3, 5, 2, 8, 1, 6, 2, 7},
};

// The reel-1 position the RealWorld spin rewrites before its stops are read, and its two symbols.
constexpr int32_t RewrittenPosition = 1;
constexpr int32_t RewrittenOdd = 1;   // Big Betty
constexpr int32_t RewrittenEven = 11; // Wild

// Developer forcing, in turn: the Bonus on reels 1 to 3, then the In-Game-Bonus on reels 1 and 5.
constexpr int ForcedOutcomeCount = 2;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {7, 7, 7, -1, -1},
    {57, -1, -1, -1, 60},
};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\CarnivalRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\CarnivalRemastered\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\CarnivalRemastered\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\CarnivalRemastered\\ReelPlate\\Logo%d.psd";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\CarnivalRemastered\\Bonus\\";
constexpr const char* InGameBonusFolder = "..\\Gfx\\SlotGames\\CarnivalRemastered\\InGameBonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\CarnivalRemastered\\";

// Still symbol pictures by symbol id - 1, and whether each has an alpha mask.
struct SymbolFile {
    const char* name;
    bool alpha;
};
constexpr SymbolFile SymbolFiles[SymbolCount] = {
    {"Betty00.psd", false},     {"CottonCandy00.psd", true}, {"FerrisWheel00.psd", true},
    {"HotDog.psd", true},       {"Midway00.psd", false},     {"Popcorn00.psd", true},
    {"Strongman00.psd", false}, {"InGameBonus00.psd", true}, {"Scatter00.psd", true},
    {"Bonus00.psd", true},      {"Wild00.psd", true},
};

// The eleven winning-symbol animations in the machine's order, numbered from 00, 67 ms a frame, each
// drawn at its cell moved by its offset.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
    bool alpha;
    int32_t offsetX;
    int32_t offsetY;
};
constexpr int AnimationCount = 11;
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {9, "Scatter%02d.psd", 45, true, 0, 0},     {10, "Bonus%02d.psd", 30, true, 0, 0},
    {11, "Wild%02d.psd", 30, true, 0, 0},       {1, "Betty%02d.psd", 30, false, 0, 0},
    {2, "CottonCandy%02d.psd", 15, true, 0, 0}, {3, "FerrisWheel%02d.psd", 30, true, 0, 0},
    {4, "HotDog%02d.psd", 30, true, -17, -18},  {5, "Midway%02d.psd", 30, false, 0, 0},
    {6, "Popcorn%02d.psd", 16, true, 0, 0},     {7, "Strongman%02d.psd", 30, false, 0, 0},
    {8, "InGameBonus%02d.psd", 23, true, 0, 0},
};
constexpr uint32_t AnimationFrameMs = 67;
// The animations each load step (30, 35, 40, 45) brings in, by index; -1 ends a step.
constexpr int AnimationLoadSteps[4][3] = {{0, 1, 2}, {3, 4, 5}, {7, 8, 9}, {6, 10, -1}};

constexpr const char* MarqueeTexts[2] = {"THE CARNIVAL IS IN TOWN!", "STEP RIGHT UP!"};

// Jingles by kind; kinds without a file keep the one open. Kind 5 is the large jackpot's and kind 6
// the small one's on this machine.
constexpr const char* JingleFiles[17] = {
    nullptr,
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CLargeJack.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CSmallJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CBullets.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CDeadeye.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CMaybe.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CSharpy.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CTone1.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CTone2.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CTone3.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CMiss.mp3",
    "..\\sounds\\SlotGames\\CarnivalRemastered\\Bonus\\ShootingGallery\\CShootin.mp3",
};
// The gallery's jingle kinds.
enum GalleryJingle : int32_t {
    BulletsJingle = 8,
    DeadeyeJingle = 9,
    MaybeJingle = 10,
    SharpyJingle = 11,
    FirstToneJingle = 12,
    ShotJingle = 15,
    ShootinJingle = 16,
};

// Win sounds by symbol id; the In-Game-Bonus and the Bonus have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CBigBetty.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CCottonCandy.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CFerrisWheel.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CHotDog.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CMidway.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CPopcorn.mp3",
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CStrongman.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\CarnivalRemastered\\CWild.mp3",
};
constexpr const char* BonusTriggerSoundFile = "..\\Sounds\\SlotGames\\CarnivalRemastered\\CBonus.mp3";
constexpr const char* InGameTriggerSoundFile = "..\\Sounds\\SlotGames\\CarnivalRemastered\\CInGameBonus.mp3";

// ----- The shooting gallery -----

constexpr int32_t TargetCount = 40;
constexpr int32_t TargetsPerRow = 10;
constexpr int32_t TargetWidth = 115;
constexpr int32_t TargetHeight = 92;
// Bullet targets first, then credits drawn from the prize table times the total bet.
constexpr int32_t BulletTargets[4] = {3, 2, 2, 2};
constexpr int32_t PrizeTable[12] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6};
constexpr int32_t DealSwaps = 156;
enum TargetType : int32_t { ExtraBullets = 1, Credits = 2 };

// The four rows from the front: ducks, rabbits, bears and ducks again.
struct TargetRow {
    float y;
    float startX[TargetsPerRow];
    int32_t direction; // -1 left, 1 right
    float wrapBeyond;  // a target past this x comes back at wrapTo
    float wrapTo;
    bool wrapAtEdge; // reaching wrapBeyond already counts as past it
};
constexpr TargetRow TargetRows[4] = {
    {366, {940, 800, 660, 520, 380, 240, 100, -40, -180, -320}, -1, -460, 940, false},
    {291, {-134, 0, 134, 268, 402, 536, 670, 804, 938, 1072}, 1, 1206, -134, false},
    {215, {935, 800, 665, 530, 395, 260, 125, -10, -145, -280}, -1, -415, 935, false},
    {109, {-167, 0, 167, 334, 501, 668, 835, 1002, 1169, 1336}, 1, 1504, -167, true},
};
constexpr float TargetsPixelsPerSecond = 100.0f;

// Where shots count: not on the keeper, and only between these x.
constexpr HitRect KeeperArea{90, 253, 130, 180};
constexpr int32_t ShotMinX = 113;
constexpr int32_t ShotMaxX = 679;

constexpr Point KeeperPosition{90, 253};
constexpr Point BlinkPosition{134, 312};
constexpr Point WaterPosition{108, 439};
constexpr Point MountainsPosition{105, 106};
constexpr Point GrassPositions[3] = {{110, 344}, {108, 268}, {109, 227}};
constexpr Point TotalPosition{589, 561};
constexpr Point FirstBulletPosition{704, 145};
constexpr int32_t BulletSpacing = 30;
constexpr int32_t BulletPositions = 20;
constexpr int32_t WaterFrames = 15;

// The keeper's animations: bullets added, then the four ratings by credits won.
struct KeeperAnimation {
    const char* pattern; // in the bonus folder
    int32_t firstNumber;
    int32_t pictures;
    int32_t jingle;
    double periodMs;
    int32_t lastFrame;
    int32_t minimumTotal; // ratings: from this many credits
};
enum KeeperKind : int32_t {
    BulletsAnim = 0,
    MaybeAnim = 1,
    ShootinAnim = 2,
    SharpyAnim = 3,
    DeadeyeAnim = 4
};
constexpr int KeeperAnimationCount = 5;
constexpr KeeperAnimation KeeperAnimations[KeeperAnimationCount] = {
    {"Anims\\bullets\\bullets%03d.PSD", 50, 67, BulletsJingle, 74.7731, 65, 0},
    {"Anims\\maybe\\maybe%03d.PSD", 1, 49, MaybeJingle, 82.0, 48, 0},
    {"Anims\\shootin\\shootin%03d.PSD", 1, 43, ShootinJingle, 76.3954, 42, 275},
    {"Anims\\Sharp\\sharpy%03d.PSD", 1, 85, SharpyJingle, 77.7647, 84, 300},
    {"Anims\\deadeye\\deadeye%03d.PSD", 1, 85, DeadeyeJingle, 76.8823, 84, 345},
};

// Target pictures by row: the standing one, then the pattern of knock-down pictures 2 to 5.
struct TargetPictures {
    const char* standing;
    const char* knockDown;
};
constexpr TargetPictures TargetPictureFiles[4] = {
    {"Targets\\duck1_1.psd", "Targets\\duck1_%d.PSD"},
    {"Targets\\rabbit_1.PSD", "Targets\\rabbit_%d.PSD"},
    {"Targets\\bear1.PSD", "Targets\\bear_%d.PSD"},
    {"Targets\\duck2_1.PSD", "Targets\\duck2_%d.PSD"},
};

// ----- The strength test -----

// Credits per credit of total bet, by award row and level 1 to 5.
constexpr int32_t StrengthAwards[5][5] = {
    {1, 2, 3, 4, 6}, {2, 3, 4, 5, 7}, {3, 4, 5, 6, 8}, {4, 5, 6, 7, 9}, {5, 6, 7, 8, 10},
};
// The weight's y at rest and at levels 1 to 5.
constexpr int32_t LevelHeights[6] = {325, 287, 234, 178, 125, 71};
constexpr int32_t BulbCount = 20;
constexpr int32_t BulbColumnAX = 131;
constexpr int32_t BulbColumnAY[BulbCount] = {337, 323, 308, 294, 280, 265, 251, 237, 223, 208,
                                             194, 180, 166, 152, 137, 123, 108, 94,  79,  65};
constexpr int32_t BulbColumnBX = 170;
constexpr int32_t BulbColumnBY[BulbCount] = {326, 313, 299, 286, 273, 259, 246, 233, 220, 206,
                                             193, 180, 167, 154, 140, 127, 113, 100, 86,  73};
constexpr int32_t BellFrames = 20;
constexpr int32_t GuyFrames = 38;
constexpr int32_t PaddleFrames = 4;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .statisticsPanel = StatisticsPanel::BonusAndInGameBonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace CarnivalRemastered
