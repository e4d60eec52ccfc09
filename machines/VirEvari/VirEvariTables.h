#pragma once
// The constant data of "Rar Aduri": pay table, reel strips, file names, animations and the layout of
// its two features, as the machine was made with them.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VirEvari {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Bonus row is paid
// times the total bet for that many Bonus symbols anywhere. Rows 12 to 40 stay empty.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 50, 200},    // 1 BlueLure
    {0, 10, 30, 250, 1250}, // 2 Fisher
    {0, 0, 15, 75, 200},    // 3 OrangeLure
    {0, 0, 20, 100, 500},   // 4 RedReel
    {0, 0, 10, 30, 150},    // 5 TigerLure
    {0, 0, 5, 25, 150},     // 6 WaspLure
    {0, 0, 5, 20, 100},     // 7 Worms
    {0, 0, 0, 0, 0},        // 8 InGameBonus
    {0, 0, 0, 0, 0},        // 9 InGameBonus1
    {0, 2, 3, 10, 50},      // 10 Bonus (x total bet)
    {0, 10, 50, 500, 4000}, // 11 Wild
};

// The line rule: the Wild (11) stands in for the Fisher, the OrangeLure and the RedReel only, so every
// other symbol ends a run of Wilds; a run of Wilds alone is paid from the Wild row as a symbol; a line
// led by the Bonus pays nothing.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({1, 5, 6, 7, 8, 9, 10}), SymbolsOf({10}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({11});
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. Symbol 8 stands only on reel 1, symbol 9 only on reel 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 3,  1, 8, 5, 6, 7, 3, 10, 4, 1, 5, 7, 8, 1, 4, 11, 2, 1, 5, 6, 8, 5,  6, 3, 4,  6, 7, 5, 1, 6, 7,
     1, 11, 5, 6, 3, 7, 8, 6, 7,  5, 4, 7, 5, 6, 7, 2, 8,  6, 1, 3, 5, 7, 10, 6, 4, 11, 1, 7, 8, 5, 7, 3},
    {2, 3,  1, 7, 5, 6, 7,  5, 6, 4, 1, 5, 6, 7, 1, 4, 11, 2, 1, 5, 6, 7, 5, 1, 3, 4,  6, 7, 10, 6, 5, 7,
     1, 11, 5, 6, 3, 7, 10, 6, 7, 1, 5, 7, 5, 6, 7, 2, 10, 6, 1, 3, 5, 7, 1, 6, 4, 11, 1, 3, 4,  5, 6, 3},
    {2, 3,  1, 7, 5, 6, 7, 5, 6, 4, 1, 5, 6, 7, 1, 4, 11, 2, 1, 5, 6, 7, 5, 1, 3, 4,  6, 7, 10, 11, 5, 7,
     1, 11, 1, 6, 3, 7, 1, 6, 7, 1, 5, 7, 5, 6, 7, 2, 10, 6, 1, 3, 5, 7, 1, 6, 4, 11, 1, 3, 4,  5,  7, 3},
    {2, 3,  1, 7, 5, 6, 7,  5, 6, 4, 1, 5, 6, 7, 1, 4, 11, 2, 1, 5, 6, 7, 5, 1, 3, 4,  6, 7, 2, 6, 5, 7,
     1, 11, 5, 6, 3, 7, 10, 6, 7, 1, 3, 7, 5, 6, 7, 2, 10, 6, 1, 3, 5, 7, 1, 6, 4, 11, 1, 3, 4, 5, 6, 3},
    {2, 3,  1, 9, 5, 6, 7, 3, 10, 4, 1, 5, 7, 10, 1, 4, 11, 2, 1, 5, 6, 9, 5,  6, 3, 4,  6, 7, 5, 1, 6, 7,
     1, 11, 5, 6, 3, 7, 9, 6, 7,  5, 4, 7, 5, 6,  7, 2, 9,  6, 1, 3, 6, 7, 10, 6, 4, 11, 1, 7, 9, 5, 7, 3}};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2, 3,  1, 8, 5, 6, 7,  3, 8, 4, 1, 5, 2, 3, 1, 4,  3, 6, 1, 5, 6, 10, 5,  1, 8, 4, 6, 7,  8, 2, 5, 7,
     1, 11, 5, 6, 7, 3, 10, 6, 7, 1, 3, 7, 5, 6, 7, 11, 8, 6, 1, 3, 5, 7,  10, 6, 4, 2, 1, 11, 8, 5, 7, 3},
    {2, 3,  1, 2, 5, 11, 2,  3, 4, 3, 1, 5, 6, 7, 1, 4,  3, 6, 1, 5, 6, 10, 5,  1, 7, 4, 6, 7,  4, 6, 5, 7,
     1, 11, 5, 6, 2, 7,  10, 6, 7, 1, 3, 7, 5, 6, 7, 11, 5, 6, 1, 3, 5, 7,  10, 6, 4, 2, 1, 11, 4, 5, 7, 3},
    {2, 3,  1, 2, 5, 6, 7,  3, 11, 4, 1, 5, 6, 3, 1, 4,  3, 7, 1, 5, 6, 7, 5,  1, 7, 4, 6, 7,  10, 6, 5, 7,
     1, 11, 5, 2, 6, 3, 10, 6, 7,  1, 3, 7, 5, 6, 3, 11, 5, 6, 1, 3, 5, 7, 10, 6, 4, 2, 1, 11, 4,  5, 7, 3},
    {2, 3,  11, 2, 5, 6, 7,  3, 2, 4, 1, 5, 6, 3, 1, 4,  3, 7, 1, 5, 6, 10, 5,  1, 7, 4, 6, 4,  1, 6, 5, 7,
     1, 11, 5,  6, 1, 7, 10, 6, 7, 1, 3, 7, 5, 6, 7, 11, 5, 6, 1, 3, 5, 7,  10, 6, 4, 2, 1, 11, 4, 5, 7, 3},
    {2, 3,  1, 9, 5,  6, 4,  3, 9, 4, 1, 5, 6, 7, 1, 4,  3, 11, 1, 5, 6, 10, 3,  2, 9, 4, 6, 7,  9, 6, 5, 7,
     1, 11, 5, 6, 11, 7, 10, 6, 7, 1, 3, 7, 5, 6, 7, 11, 9, 2,  1, 3, 5, 7,  10, 6, 4, 2, 1, 11, 9, 5, 7, 3}};

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VirEvari\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VirEvari\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VirEvari\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VirEvari\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VirEvari\\Logo%d.psd";

// Static symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BlueLure.psd", "Fisher.psd",      "OrangeLure.psd",   "RedReel.psd", "TigerLure.psd", "WaspLure.psd",
    "Worms.psd",    "InGameBonus.psd", "InGameBonus1.psd", "Bonus.psd",   "Wild.psd",
};

// The win animations: pattern in the animations folder, frames, first number, frame time, the
// sequence each plays (none: the frames in order) and its symbol.
constexpr int BonusSequence[] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
constexpr int WildSequence[] = {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6};

// The four lure animations, then the five other symbol animations, in the machine's order.
constexpr int LureAnimationCount = 4;
constexpr AnimationArt LureAnimationFiles[LureAnimationCount] = {
    {.pattern = "BlueLureAnim\\BlueLure%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 400, .symbol = 1},
    {.pattern = "OrgLureAnim\\OrgLure%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 400, .symbol = 3},
    {.pattern = "TigerLureAnim\\TigerLure%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 400, .symbol = 5},
    {.pattern = "WaspLureAnim\\WaspLure%d.psd", .frames = 2, .firstNumber = 1, .delayMs = 400, .symbol = 6},
};
constexpr int SymbolAnimationCount = 5;
constexpr AnimationArt SymbolAnimationFiles[SymbolAnimationCount] = {
    {.pattern = "FisherAnim\\Fisher%d.psd", .frames = 7, .firstNumber = 1, .delayMs = 150, .symbol = 2},
    {.pattern = "RedReelAnim\\ReelOne%d.psd", .frames = 8, .firstNumber = 1, .delayMs = 150, .symbol = 4},
    {.pattern = "WildAnim\\WildFish%d.psd",
     .frames = 7,
     .delayMs = 150,
     .sequence = WildSequence,
     .symbol = 11},
    {.pattern = "WormsAnim\\Worms%d.psd", .frames = 3, .firstNumber = 1, .delayMs = 150, .symbol = 7},
    {.pattern = "BonusAnim\\TackleBox%d.psd",
     .frames = 6,
     .firstNumber = 1,
     .delayMs = 150,
     .sequence = BonusSequence,
     .symbol = 10},
};

constexpr const char* MarqueeTexts[2] = {"LURE IN SOME CASH!", "USE THE JACKPOT JIG!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VirEvari\\BCIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VirEvari\\BCSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VirEvari\\BCJackpot.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id: only lines of Wilds have one.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, "..\\Sounds\\SlotGames\\VirEvari\\BCWild.mp3",
};
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\VirEvari\\BCBonusSound.mp3";

// Developer forcing: the bottom-row stop targets of each outcome, -1 keeping the drawn stop.
constexpr int ForcedOutcomeCount = 4;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {54, 38, -1, -1, 54}, // Bonus on reels 1, 2 and 5: the fishing bonus
    {48, -1, -1, -1, 48}, // 8 and 9 on the bottom row: the Jackpot Jig
    {50, -1, -1, -1, 50}, // 8 and 9 on the top row: the Jackpot Jig
    {54, 38, -1, -1, -1}, // two Bonus symbols: a scatter win
};

// ----- Sounds of the two features, in the order of the machine's sample fields -----
enum BonusSound : int {
    RoundMusic,
    ScreenBonusLoop,
    OnScreenLoop,
    FishEaten,
    CastSound,
    Splash,
    BonusEnd,
    Click,
    Reelin,
    LakeAmbience,
    UnderwaterMusic,
    FishGulp,
    FishHit,
    BonusSoundCount,
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "Bonus\\BCBonusRoundMusic.mp3",  "OnScreenBonus\\BCScreenBonus.wav",
    "OnScreenBonus\\BCOnScreen.mp3", "OnScreenBonus\\BCScreenBonusFishEaten.wav",
    "Bonus\\BCBonusCast.mp3",        "Bonus\\BCBonusSplash.mp3",
    "Bonus\\BCBonusEnd.mp3",         "Bonus\\BCClick.wav",
    "Bonus\\BCReelin.mp3",           "Bonus\\BCLakeAmbience.mp3",
    "Bonus\\BCUnderwaterMusic.mp3",  "OnScreenBonus\\BCFishGulp.mp3",
    "Bonus\\BCFishHit.mp3",
};

// ----- The fishing bonus -----
constexpr int LureCount = 6; // 0 Blue, 1 Jelly, 2 Org, 3 Spinner, 4 Tiger, 5 Wasp
constexpr int ZoneCount = 6;
constexpr int CastFrameCount = 14;
constexpr int RippleCount = 11;
constexpr int PondFishCount = 7;
constexpr int PondFishFrames = 7;
constexpr int LurePictureCount = 13; // Blue, Jelly 1 to 3, Org, Spinner 1 to 6, Tiger, Wasp

constexpr const char* PickLuresFolder = "..\\Gfx\\SlotGames\\VirEvari\\BonusGame\\PickLures\\";
constexpr const char* CastingFolder = "..\\Gfx\\SlotGames\\VirEvari\\BonusGame\\CastingSequence\\";
constexpr const char* FishingFolder = "..\\Gfx\\SlotGames\\VirEvari\\BonusGame\\FishingBonus\\";
constexpr const char* LureColorMapFile =
    "..\\Gfx\\SlotGames\\VirEvari\\BonusGame\\PickLures\\LureColorMap.bmp";
constexpr const char* GlowFiles[LureCount] = {
    "BlueGlow.psd", "JellyGlow.psd", "OrgGlow.psd", "SpinnerGlow.psd", "TigerGlow.psd", "WaspGlow.psd",
};
constexpr const char* CastPatterns[LureCount] = {
    "BlueCastAnim\\BlueCast%d.psd",       "JellyCastAnim\\JellyCast%d.psd", "OrgCastAnim\\OrgCast%d.psd",
    "SpinnerCastAnim\\SpinnerCast%d.psd", "TigerCastAnim\\TigerCast%d.psd", "WaspCastAnim\\WaspCast%d.psd",
};
constexpr const char* LurePictureFiles[LurePictureCount] = {
    "Lures\\BlueLure.psd",     "Lures\\JellyLure1.psd",   "Lures\\JellyLure2.psd",
    "Lures\\JellyLure3.psd",   "Lures\\OrgLure.psd",      "Lures\\SpinnerLure1.psd",
    "Lures\\SpinnerLure2.psd", "Lures\\SpinnerLure3.psd", "Lures\\SpinnerLure4.psd",
    "Lures\\SpinnerLure5.psd", "Lures\\SpinnerLure6.psd", "Lures\\TigerLure.psd",
    "Lures\\WaspLure.psd",
};
// Each lure's first picture and how many frames it animates through.
constexpr int LureFirstPicture[LureCount] = {0, 1, 4, 5, 11, 12};
constexpr int LureFrameCounts[LureCount] = {1, 3, 1, 6, 1, 1};

constexpr const char* PondFishFiles[PondFishCount][PondFishFrames] = {
    {"DumbLeftAnim\\DumbLeft1.psd", "DumbLeftAnim\\DumbLeft2.psd", "DumbLeftAnim\\DumbLeft3.psd",
     "DumbLeftAnim\\DumbLeft4.psd", "DumbLeftAnim\\DumbLeft5.psd", "DumbLeftAnim\\DumbLeft6.psd",
     "DumbLeftAnim\\DumbLeft7.psd"},
    {"DumbRightAnim\\DumbRight1.psd", "DumbRightAnim\\DumbRight2.psd", "DumbRightAnim\\DumbRight3.psd",
     "DumbRightAnim\\DumbRight4.psd", "DumbRightAnim\\DumbRight5.psd", "DumbRightAnim\\DumbRight6.psd",
     "DumbRightAnim\\DumbRight7.psd"},
    {"AngryLeftAnim\\AngryLeft1.psd", "AngryLeftAnim\\AngryLeft2.psd", "AngryLeftAnim\\AngryLeft3.psd",
     "AngryLeftAnim\\AngryLeft4.psd", "AngryLeftAnim\\AngryLeft5.psd", "AngryLeftAnim\\AngryLeft6.psd",
     "AngryLeftAnim\\AngryLeft7.psd"},
    {"AngryRightAnim\\AngryRight1.psd", "AngryRightAnim\\AngryRight2.psd", "AngryRightAnim\\AngryRight3.psd",
     "AngryRightAnim\\AngryRight4.psd", "AngryRightAnim\\AngryRight5.psd", "AngryRightAnim\\AngryRight6.psd",
     "AngryRightAnim\\AngryRight7.psd"},
    {"ShyLeftAnim\\ShyLeft1.psd", "ShyLeftAnim\\ShyLeft2.psd", "ShyLeftAnim\\ShyLeft3.psd",
     "ShyLeftAnim\\ShyLeft4.psd", "ShyLeftAnim\\ShyLeft5.psd", "ShyLeftAnim\\ShyLeft6.psd",
     "ShyLeftAnim\\ShyLeft7.psd"},
    {"ShyRightAnim\\ShyLrgRight1.psd", "ShyRightAnim\\ShyLrgRight2.psd", "ShyRightAnim\\ShyLrgRight3.psd",
     "ShyRightAnim\\ShyLrgRight4.psd", "ShyRightAnim\\ShyRight7.psd", "ShyRightAnim\\ShyRight8.psd",
     "ShyRightAnim\\ShyRight9.psd"},
    {"ShyRightAnim\\ShySmRight1.psd", "ShyRightAnim\\ShySmRight2.psd", "ShyRightAnim\\ShySmRight3.psd",
     "ShyRightAnim\\ShySmRight4.psd", "ShyRightAnim\\ShySmRight5.psd", "ShyRightAnim\\ShySmRight6.psd",
     "ShyRightAnim\\ShyRight9.psd"},
};
// The blur of a hooked fish while it is reeled in, by catch kind (Angry, Dumb, Shy).
constexpr const char* BlurFiles[3] = {"AngryBlur.psd", "DumbBlur.psd", "ShyBlur.psd"};
// The catch on the score screen, by kind x 3 + size, then the Monster.
constexpr int CatchPictureCount = 10;
constexpr const char* CatchFiles[CatchPictureCount] = {
    "FishSizes\\SmallAngryFish.psd", "FishSizes\\MidAngryFish.psd", "FishSizes\\LrgAngryFish.psd",
    "FishSizes\\SmallDumbFish.psd",  "FishSizes\\MidDumbFish.psd",  "FishSizes\\LrgDumbFish.psd",
    "FishSizes\\SmallShyFish.psd",   "FishSizes\\MidShyFish.psd",   "FishSizes\\LrgShyFish.psd",
    "FishSizes\\MonsterFish.psd",
};
// The order the score pictures are read in: small, mid and large of each kind, then the Monster.
constexpr int CatchLoadOrder[CatchPictureCount] = {0, 3, 6, 1, 4, 7, 2, 5, 8, 9};

enum CatchKind : int32_t { Angry = 0, Dumb = 1, Shy = 2, Monster = 3 };
enum CatchSize : int32_t { Small = 0, Mid = 1, Lrg = 2, MonsterSize = 3 };

// Layout.
constexpr Point GlowPoints[LureCount] = {{505, 183}, {380, 164}, {434, 197},
                                         {284, 196}, {202, 179}, {123, 175}};
constexpr HitRect CastZones[ZoneCount] = {
    {0, 268, 242, 181}, {241, 268, 242, 181}, {481, 268, 320, 181},
    {0, 448, 242, 151}, {241, 448, 242, 151}, {481, 448, 320, 151},
};
constexpr Point CastPoints[ZoneCount] = {{56, 118}, {298, 110}, {480, 118},
                                         {65, 250}, {343, 280}, {506, 267}};
constexpr Point RippleOffsets[RippleCount] = {
    {5, 284},   {-2, 284},   {-2, 296},   {-32, 293},  {-32, 293},  {-73, 291},
    {-73, 291}, {-123, 286}, {-123, 286}, {-178, 279}, {-178, 279},
};
constexpr Point PondFishPoints[PondFishCount] = {{211, 2},   {80, 160}, {279, 160}, {0, 160},
                                                 {328, 145}, {9, 49},   {9, 49}};
constexpr Rect ValueBoxes[PondFishCount] = {
    {572, 54, 770, 97},   {99, 386, 297, 429}, {540, 457, 738, 500}, {86, 495, 284, 538},
    {679, 381, 804, 424}, {52, 156, 250, 199}, {0, 381, 125, 424},
};
constexpr Point HookedFishOffsets[PondFishCount] = {{30, 20}, {30, 20},  {-20, -5}, {-20, 0},
                                                    {0, -30}, {65, -35}, {65, -35}};
constexpr Point CatchPoints[9] = {
    {327, 238}, {295, 239}, {247, 224}, {330, 228}, {290, 219},
    {252, 209}, {347, 235}, {300, 220}, {238, 200},
};
constexpr Rect AwardBox = {53, 58, 262, 117};
// Where the hooked fish's blur sits against the line point, by fish.
constexpr Point BlurOffsets[3] = {{-362, 209}, {-306, 232}, {-210, 148}}; // Angry, Dumb, Shy

constexpr Point LureStartPoint = {-260, 194};
constexpr Point LineStartPoint = {-5, -8};

// The AddItUp digits: '0' to '9' and ':'.
constexpr const char* AddItUpFontFile = "..\\Gfx\\SlotGames\\VirEvari\\AddItUpBonusFont27x43.psd";
constexpr int32_t AddItUpWidths[11] = {21, 20, 22, 21, 23, 22, 22, 21, 22, 21, 8};

// ----- The Jackpot Jig -----
constexpr int JigFishCount = 5;
constexpr int JigFishPictures = 5;
constexpr const char* JigFolder = "..\\Gfx\\SlotGames\\VirEvari\\InGameBonus\\";
constexpr const char* SpacerPattern = "..\\Gfx\\SlotGames\\VirEvari\\Spacer%d.psd";
constexpr const char* BlankFile = "..\\Gfx\\SlotGames\\VirEvari\\Symbols\\Blank.psd";
constexpr Point SpacerPoints[4] = {{199, 11}, {328, 11}, {457, 11}, {586, 11}};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .statisticsPanel = StatisticsPanel::BonusAndInGameBonus,
    .anticipationReset = AnticipationReset::CounterC,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
};

} // namespace VirEvari
