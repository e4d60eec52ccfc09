#pragma once
// The constant data of "Rozudev": pay table, reel strips, picture and sound names, and the toad bonus's
// prize tables and fixed layout.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Rozudev {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both modes. The
// scatter row pays times the total bet for the scatters anywhere; the bonus row pays nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 50, 200},   // 1 Catfish
    {0, 0, 10, 30, 150},   // 2 Crawdads
    {0, 0, 15, 100, 300},  // 3 Egret
    {0, 5, 50, 200, 500},  // 4 Gator
    {0, 2, 5, 20, 50},     // 5 Shack
    {0, 0, 20, 120, 400},  // 6 Snake
    {0, 0, 5, 20, 75},     // 7 Turtle
    {0, 0, 10, 20, 100},   // 8 Dragonflies
    {0, 0, 5, 20, 80},     // 9 Scatter
    {0, 0, 0, 0, 0},       // 10 Bonus
    {2, 5, 50, 400, 1000}, // 11 Wild
};

// RealWorld strips, stop 0 first.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4, 3,  1, 5, 2, 8, 7,  3, 10, 6, 1, 2, 9, 5, 1, 6, 11, 4, 1, 2, 8, 10, 2,  8, 3, 6,  8, 7, 2, 5, 8, 7,
     1, 11, 5, 8, 3, 7, 10, 5, 7,  2, 6, 5, 2, 8, 5, 4, 10, 5, 1, 3, 5, 7,  10, 8, 6, 11, 1, 7, 9, 2, 7, 3},
    {4, 3, 1, 7, 2, 8, 7, 5, 8, 6, 1, 5, 9, 7, 1, 6, 11, 4, 1, 2, 5, 7, 2, 1, 3, 6,  8, 7, 5, 8, 2, 5,
     3, 6, 2, 5, 3, 7, 5, 8, 7, 1, 2, 7, 2, 8, 5, 4, 9,  8, 1, 3, 2, 7, 9, 8, 6, 11, 1, 3, 6, 2, 8, 3},
    {4, 3,  1, 5, 2, 8, 7,  3, 10, 6, 1, 2, 9, 5, 1, 6, 11, 4, 1, 2, 8, 10, 2,  8, 3, 6,  9, 7, 2, 5, 8, 7,
     1, 11, 5, 8, 3, 7, 10, 5, 7,  2, 6, 5, 2, 8, 5, 4, 10, 5, 1, 3, 5, 7,  10, 8, 6, 11, 1, 7, 9, 2, 7, 3},
    {4, 3,  1, 7, 5, 8, 7, 5, 8, 6, 1, 5, 9, 7, 1, 6, 11, 4, 1, 2, 5, 7, 2, 1, 3, 6,  8, 7, 5, 8, 2, 5,
     3, 11, 2, 5, 3, 7, 5, 8, 7, 1, 2, 7, 2, 8, 5, 4, 9,  7, 1, 3, 2, 7, 9, 8, 6, 11, 1, 3, 6, 2, 8, 3},
    {4, 3,  1, 5, 2, 8, 7,  3, 10, 6, 1, 2, 9, 5, 1, 6, 11, 4, 1, 2, 8, 10, 2,  8, 3, 6,  1, 10, 2, 5, 8, 7,
     1, 11, 5, 8, 3, 7, 10, 5, 7,  2, 6, 9, 2, 8, 5, 4, 10, 5, 1, 3, 5, 7,  10, 8, 6, 11, 1, 7,  9, 2, 7, 3},
};

// DreamWorld: the RealWorld strips with these stops changed (reel 0 to 4).
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t symbol;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 9, 4},  {0, 29, 11}, {0, 39, 11}, {0, 43, 11}, {1, 6, 11},  {1, 21, 11}, {1, 28, 11},
    {1, 29, 4}, {1, 35, 11}, {2, 4, 11},  {2, 13, 4},  {2, 27, 11}, {2, 43, 11}, {3, 37, 11},
    {3, 38, 4}, {3, 43, 11}, {4, 19, 11}, {4, 37, 11}, {4, 39, 4},
};

// The developer force: reels 1, 3 and 5 stop here, a bonus symbol on the bottom row of each in both
// strip sets.
constexpr int32_t ForcedBonusStop = 8;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Rozudev\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Rozudev\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Rozudev\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Rozudev\\BonusGame\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Rozudev\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Rozudev\\Logo%d.psd";

// Static symbol pictures by id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Catfish.psd", "Crawdads.psd",    "Egret.psd",   "Gator.psd", "Shack.psd", "Snake.psd",
    "Turtle.psd",  "Dragonflies.psd", "Scatter.psd", "Bonus.psd", "Wild.psd",
};

// The eleven win animations, in the machine's order; frames numbered from 0, no alpha.
constexpr int32_t AnimationCount = 11;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "BonusAnim\\Bonus.%02d.psd", .frames = 21, .delayMs = 125, .symbol = 10},
    {.pattern = "WildAnim\\Wild.%02d.psd", .frames = 21, .delayMs = 150, .symbol = 11},
    {.pattern = "ScatterAnim\\Scatter.%02d.psd", .frames = 21, .delayMs = 125, .symbol = 9},
    {.pattern = "CatfishAnim\\Catfish.%02d.psd", .frames = 30, .delayMs = 150, .symbol = 1},
    {.pattern = "CrawdadAnim\\Crawdads.%02d.psd", .frames = 25, .delayMs = 150, .symbol = 2},
    {.pattern = "DragonfliesAnim\\Dragonflies.%02d.psd", .frames = 21, .delayMs = 150, .symbol = 8},
    {.pattern = "EgretAnim\\Egret.%02d.psd", .frames = 25, .delayMs = 150, .symbol = 3},
    {.pattern = "GatorAnim\\Gator.%02d.psd", .frames = 31, .delayMs = 100, .symbol = 4},
    {.pattern = "ShackAnim\\Shack.%02d.psd", .frames = 23, .delayMs = 125, .symbol = 5},
    {.pattern = "SnakeAnim\\Snake.%02d.psd", .frames = 21, .delayMs = 100, .symbol = 6},
    {.pattern = "TurtleAnim\\Turtle.%02d.psd", .frames = 21, .delayMs = 150, .symbol = 7},
};
// Load step 30 brings in the first five animations, step 35 the rest.
constexpr int32_t FirstStepAnimations = 5;

constexpr const char* MarqueeTexts[2] = {"CATCH SOME CREDITS!", "CROAK!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Rozudev\\SwIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Rozudev\\SwSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id; the bonus symbol has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Rozudev\\SwCatfish.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwCrayfish.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwBird.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwCrocodile.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwShack.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwSnake.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwTurtle.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwMosquitoes.mp3",
    "..\\Sounds\\SlotGames\\Rozudev\\SwScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Rozudev\\SwWild.mp3",
};

// ----- The toad bonus -----

constexpr int32_t ToadCount = 3;
constexpr int32_t MaxPicks = 14;

// Prize kinds.
enum PrizeKind : int32_t {
    Missed = 0,
    TwiceCredits = 1,
    ThriceCredits = 2,
    AddOnePick = 3,
    AddTwoPicks = 4,
    Credits = 5
};
constexpr int32_t PrizeKinds[64] = {
    4, 1, 2, 5, 5, 5, 0, 0, 3, 0, 0, 5, 0, 5, 2, 5, 5, 0, 3, 0, 0, 5, 0, 1, 5, 5, 5, 0, 3, 0, 0, 5,
    0, 5, 1, 5, 5, 0, 3, 0, 0, 5, 0, 2, 5, 5, 5, 0, 4, 1, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5, 5, 5, 2, 5,
};
// Prize credits per credit of the total bet.
constexpr int32_t PrizeCredits[10] = {1, 1, 1, 2, 2, 3, 4, 5, 7, 10};
constexpr int32_t PrizePictureCount = 5;
constexpr const char* PrizeFiles[PrizePictureCount] = {
    "Prizes\\Missed.psd",     "Prizes\\2XTotal.psd",     "Prizes\\3XTotal.psd",
    "Prizes\\AddOnePick.psd", "Prizes\\AddTwoPicks.psd",
};

// Fonts: sheets of the ten digits, ten glyphs a row.
constexpr const char* SmallFontFile = "..\\Gfx\\SlotGames\\Rozudev\\SmallFont30x45.psd";
constexpr const char* GreyFontFile = "..\\Gfx\\SlotGames\\Rozudev\\SmallFontGrey30x45.psd";
constexpr const char* LargeFontFile = "..\\Gfx\\SlotGames\\Rozudev\\LargeFont70x110.psd";
constexpr int32_t SmallFontWidths[10] = {26, 21, 26, 25, 25, 25, 25, 25, 25, 25};
constexpr int32_t LargeFontWidths[10] = {70, 55, 68, 65, 65, 65, 65, 65, 65, 65};

// The screen's pictures, in the machine's order.
enum ScreenPicture : int32_t {
    BackgroundPicture,
    BugAmountWordingPicture,
    DirectionsPicture,
    GrassPicture,
    PicksLeftBugPicture,
    PicksWordingPicture,
    ReedsRightPicture,
    ReedsLeftPicture,
    SelectAToadWordingPicture, // loaded, never drawn
    SelectForChancesWordingPicture,
    ClickToContinuePicture,
    ScreenPictureCount,
};
constexpr const char* ScreenFiles[ScreenPictureCount] = {
    "BackgroundUse.psd",      "BugAmountWording.psd",
    "Directions.psd",         "Grass.psd",
    "PicksLeftBug.psd",       "PicksWording.psd",
    "ReedsRight.psd",         "ReedsLeft.psd",
    "SelectAToadWording.psd", "SelectForChancesWording.psd",
    "ClickToContinue.psd",
};
// Screen pictures loaded at step 65; the rest at step 70.
constexpr int32_t FirstStepScreenPictures[] = {BackgroundPicture, BugAmountWordingPicture, DirectionsPicture,
                                               GrassPicture, PicksLeftBugPicture};
constexpr int32_t SecondStepScreenPictures[] = {PicksWordingPicture,
                                                ReedsRightPicture,
                                                ReedsLeftPicture,
                                                SelectAToadWordingPicture,
                                                SelectForChancesWordingPicture,
                                                ClickToContinuePicture};

constexpr int32_t ToadFrames = 3; // mouths and tongues, numbered from 1
constexpr int32_t EyePictureCount = 9;
constexpr int32_t BlinkEyes = 7;
constexpr int32_t BulgingEyes = 8;
// The last eye frame each toad rolls to.
constexpr int32_t LastEyeFrame[ToadCount] = {6, 5, 4};
// The eye pictures of each toad, index 0 to 8.
constexpr const char* EyeFiles[ToadCount][EyePictureCount] = {
    {"Toads\\Toad1\\Eyes\\Eyes.1.psd", "Toads\\Toad1\\Eyes\\Eyes.2.psd", "Toads\\Toad1\\Eyes\\Eyes.3.psd",
     "Toads\\Toad1\\Eyes\\Eyes.4.psd", "Toads\\Toad1\\Eyes\\Eyes.5.psd", "Toads\\Toad1\\Eyes\\Eyes.6.psd",
     "Toads\\Toad1\\Eyes\\Eyes.7.psd", "Toads\\Toad1\\Eyes\\EyeBlink.psd",
     "Toads\\Toad1\\Eyes\\BulgeEyes.psd"},
    {"Toads\\Toad2\\Eyes\\Eyes.1.psd", "Toads\\Toad2\\Eyes\\Eyes.2.psd", "Toads\\Toad2\\Eyes\\Eyes.3.psd",
     "Toads\\Toad2\\Eyes\\Eyes.4.psd", "Toads\\Toad2\\Eyes\\Eyes.5.psd", "Toads\\Toad2\\Eyes\\Eyes.6.psd",
     "Toads\\Toad2\\Eyes\\EyeBlink.psd", "Toads\\Toad2\\Eyes\\EyeBlink.psd",
     "Toads\\Toad2\\Eyes\\BulgeEyes.psd"},
    {"Toads\\Toad3\\Eyes\\Eyes.1.psd", "Toads\\Toad3\\Eyes\\Eyes.2.psd", "Toads\\Toad3\\Eyes\\Eyes.3.psd",
     "Toads\\Toad3\\Eyes\\Eyes.4.psd", "Toads\\Toad3\\Eyes\\Eyes.5.psd", "Toads\\Toad3\\Eyes\\EyeBlink.psd",
     "Toads\\Toad3\\Eyes\\EyeBlink.psd", "Toads\\Toad3\\Eyes\\EyeBlink.psd",
     "Toads\\Toad3\\Eyes\\BulgeEyes.psd"},
};
constexpr const char* MainMouthFile = "Toads\\Toad2\\Mouth\\MainMouth.psd";
constexpr const char* CaughtFireflyFile = "Fireflies\\SmallFireflies\\FlyLeft\\SmallBugFlyLeft.2.psd";

// Fixed positions.
constexpr Point PicksBugPoints[MaxPicks] = {
    {112, 10}, {132, 10}, {152, 10}, {171, 10}, {191, 10}, {210, 10}, {230, 10},
    {112, 35}, {132, 35}, {152, 35}, {171, 35}, {191, 35}, {210, 35}, {230, 35},
};
constexpr Point BodyPoints[ToadCount] = {{7, 376}, {245, 365}, {574, 361}};
constexpr Point HeadPoints[ToadCount] = {{6, 79}, {144, 62}, {117, 69}};
constexpr HitRect ToadAreas[ToadCount] = {{6, 377, 217, 196}, {255, 367, 271, 193}, {580, 362, 207, 210}};
constexpr Point ChanceBoxes[ToadCount] = {{95, 479}, {353, 466}, {635, 453}};
constexpr Rect BonusWinBox{664, 0, 800, 45};
constexpr Point TongueTips[ToadCount][ToadFrames] = {
    {{325, 0}, {447, 47}, {660, 67}},
    {{217, -10}, {10, -10}, {453, -10}},
    {{0, 58}, {211, 35}, {336, -10}},
};
constexpr Point PrizePoint{222, 147};
constexpr Rect PrizeCreditsBox{222, 47, 566, 157};

// Timings of the bonus, ms.
constexpr uint32_t ChanceShowMs = 3000;
constexpr uint32_t TongueOutMs = 350;
constexpr uint32_t PrizeShowMs = 2000;
constexpr uint32_t GulpStepMs = 150;

// ----- The swamp ambience -----

constexpr int32_t BackgroundFireflyCount = 20;
constexpr int32_t FlyingFireflyCount = 30;
constexpr int32_t FireflyPictureCount = 24;
constexpr const char* BackgroundFireflyPattern = "BackgroundFirefly\\BackGroundFirefly.%d.psd";
// Flying firefly pictures, index 6 size + 3 direction + k: two wing frames, then the glow.
constexpr const char* FireflyFiles[FireflyPictureCount] = {
    "Fireflies\\SmallFireflies\\FlyLeft\\SmallBugFlyLeft.1.psd",
    "Fireflies\\SmallFireflies\\FlyLeft\\SmallBugFlyLeft.2.psd",
    "Fireflies\\SmallFireflies\\FlyLeft\\SmallBugFlyLeftGlow.psd",
    "Fireflies\\SmallFireflies\\FlyRight\\SmallBugFlyRight.1.psd",
    "Fireflies\\SmallFireflies\\FlyRight\\SmallBugFlyRight.2.psd",
    "Fireflies\\SmallFireflies\\FlyRight\\SmallBugFlyRightGlow.psd",
    "Fireflies\\MediumFireflies\\FlyLeft\\MediumBugFlyLeft.1.psd",
    "Fireflies\\MediumFireflies\\FlyLeft\\MediumBugFlyLeft.2.psd",
    "Fireflies\\MediumFireflies\\FlyLeft\\MediumBugFlyLeftGlow.psd",
    "Fireflies\\MediumFireflies\\FlyRight\\MediumBugFlyRight.1.psd",
    "Fireflies\\MediumFireflies\\FlyRight\\MediumBugFlyRight.2.psd",
    "Fireflies\\MediumFireflies\\FlyRight\\MediumBugFlyRightGlow.psd",
    "Fireflies\\LargeFireflies\\FlyLeft\\LargeBugFlyLeft.1.psd",
    "Fireflies\\LargeFireflies\\FlyLeft\\LargeBugFlyLeft.2.psd",
    "Fireflies\\LargeFireflies\\FlyLeft\\LargeBugFlyLeftGlow.psd",
    "Fireflies\\LargeFireflies\\FlyRight\\LargeBugFlyRight.1.psd",
    "Fireflies\\LargeFireflies\\FlyRight\\LargeBugFlyRight.2.psd",
    "Fireflies\\LargeFireflies\\FlyRight\\LargeBugFlyRightGlow.psd",
    "Fireflies\\FrontFlyingFireflies\\SmallFirefly\\FireflyFrontSmall.1.psd",
    "Fireflies\\FrontFlyingFireflies\\SmallFirefly\\FireflyFrontSmall.2.psd",
    "Fireflies\\FrontFlyingFireflies\\SmallFirefly\\FireflyFrontSmall.1.psd",
    "Fireflies\\FrontFlyingFireflies\\BigFirefly\\FireflyFrontBig.1.psd",
    "Fireflies\\FrontFlyingFireflies\\BigFirefly\\FireflyFrontBig.2.psd",
    "Fireflies\\FrontFlyingFireflies\\BigFirefly\\FireflyFrontBig.1.psd",
};
// The size of the front fireflies, which never glow.
constexpr int32_t FrontFireflySize = 3;
// Where the glow sits on a firefly, by 2 size + direction.
constexpr Point GlowOffsets[6] = {{16, 16}, {-2, 16}, {23, 20}, {-2, 18}, {21, 21}, {-3, 21}};

// Croak files: the chorus of kind 3 by step, then each toad's own by step.
constexpr const char* ChorusFiles[3] = {"E.mp3", "F.mp3", "X.mp3"};
constexpr const char* CroakFiles[ToadCount][4] = {
    {"FrogA1.mp3", "FrogA2.mp3", "Zandor.mp3", "Zandor.mp3"},
    {"FrogB1.mp3", "FrogB2.mp3", "Zandor.mp3", "Zandor.mp3"},
    {"FrogC1.mp3", "FrogC2.mp3", "Zandor.mp3", "Zandor.mp3"},
};
constexpr const char* CroakPathFormat = "%s\\Rozudev\\BonusGame\\%s";
constexpr const char* CroakSoundsRoot = "..\\Sounds\\SlotGames";

// Bonus samples, in the order the machine opens them after the croak sample.
enum BonusSound : int32_t {
    AmbienceLoop,
    ScoreSound,
    MissedSound,
    TongueSound,
    Tongue2Sound,
    FrogPick1Sound,
    FrogPick2Sound,
    FrogPick3Sound,
    BonusSoundCount,
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "BonusGame\\Ambienceloop.mp3", "BonusGame\\Score.mp3",     "BonusGame\\Missed.mp3",
    "BonusGame\\Tongue.mp3",       "BonusGame\\Tongue2.mp3",   "BonusGame\\FrogPick1.mp3",
    "BonusGame\\FrogPick2.mp3",    "BonusGame\\FrogPick3.mp3",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace Rozudev
