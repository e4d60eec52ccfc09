#pragma once
// The constant data of "Zevadu Roridovu": pay table, reel strips, picture and sound names, and the
// layouts and tables of the bee-hive and the sleeping-bear bonuses.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace WoodsyWinnings {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 25, 100, 800},     // 1 Fox
    {0, 0, 10, 50, 250},      // 2 Owl
    {0, 0, 5, 20, 50},        // 3 Paw print
    {0, 0, 15, 100, 400},     // 4 Porcupine
    {0, 0, 10, 50, 125},      // 5 Rabbit
    {0, 0, 5, 20, 75},        // 6 Salmon
    {0, 0, 5, 25, 100},       // 7 Squirrel
    {0, 2, 5, 15, 50},        // 8 Wilderness
    {0, 0, 0, 0, 0},          // 9 Bonus
    {0, 2, 5, 20, 100},       // 10 Scatter (x total bet)
    {0, 10, 200, 2000, 5000}, // 11 Wild
};

// The line rule: the Wild (11) stands in for every line symbol but the Bonus (9) and the Scatter (10),
// which end every run; a line led by the Scatter pays nothing. A run of Wilds alone is paid through
// the symbol's branch, so a tie goes to it and it sets the wild flag.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({10}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({11});
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 3, 7, 8, 5, 8, 4, 6, 3, 11, 8, 7, 4, 8,  6, 3,
     5, 8,  1, 7,  6, 4, 2, 3, 4,  7, 8, 3, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 3, 6, 5,  3, 4, 7, 10, 2, 5},
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 3, 7, 8, 5, 8, 4, 6, 3, 1, 8, 7, 4, 8,  6, 3,
     5, 8,  1, 7,  6, 4, 2, 3, 4,  7, 8, 3, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 3, 6, 5, 3, 4, 7, 10, 2, 5},
    {8, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 9, 7,  8, 5, 8, 4, 6, 3, 11, 8, 7, 4, 10, 6, 3, 5, 9, 1,
     7, 6, 4, 2, 3, 4,  7, 9, 3, 6, 9, 7, 2, 5, 8, 11, 9, 2, 7, 1, 6, 3, 5,  8, 4, 7, 10, 2, 5, 1, 3, 5},
    {1, 3, 5, 10, 7, 6, 2, 5, 1, 6, 3, 9, 5, 2, 11, 6, 1, 9, 7, 8, 5, 8, 4, 6, 3, 11, 8,  7, 4, 8,  6, 3,
     5, 8, 1, 7,  6, 4, 2, 3, 4, 7, 8, 3, 6, 9, 7,  2, 5, 8, 3, 9, 2, 7, 1, 6, 3, 5,  11, 4, 7, 10, 2, 5},
    {1, 3, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 9, 7, 8, 5, 8, 4, 6, 3, 11, 8, 7, 4, 8,  6, 3,
     5, 8, 1, 7,  6, 4, 2, 3, 4,  7, 8, 3, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 6, 3, 5,  1, 4, 7, 10, 2, 5},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 9, 7, 8, 5, 8, 4, 6, 3, 11, 8,  7, 4, 8,  6, 11,
     5, 8,  1, 7,  6, 3, 1, 3, 4,  7, 1, 4, 6, 9, 7, 2, 5, 4, 3, 9, 2, 7, 1, 6, 3, 5,  11, 4, 7, 10, 2, 5},
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 1, 3, 6, 1, 9, 7, 8, 5, 8, 4, 6, 3, 11, 8,  7, 4, 8,  6, 4,
     5, 11, 1, 7,  6, 3, 2, 3, 4,  7, 1, 4, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 6, 3, 5,  11, 4, 7, 10, 2, 5},
    {8, 7, 6, 2, 5, 8, 6, 3, 9, 5, 11, 1, 6, 1, 9,  7, 1, 5, 11, 4, 6, 3, 11, 4, 7, 4, 10, 6, 3, 5, 9,  1,
     7, 6, 3, 2, 3, 4, 7, 9, 3, 6, 9,  7, 2, 5, 11, 3, 9, 2, 7,  1, 6, 3, 5,  8, 4, 7, 10, 2, 5, 1, 11, 5},
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 9, 7, 8, 5, 8, 4, 6, 3, 11, 10, 7, 4, 11, 6, 1,
     5, 8,  1, 7,  6, 1, 4, 3, 4,  7, 8, 3, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 6, 3, 5,  11, 4, 7, 10, 2, 5},
    {1, 11, 5, 10, 7, 6, 2, 5, 11, 6, 3, 9, 5, 2, 3, 6, 1, 9, 7, 8, 5, 8, 4, 6, 4, 11, 10, 7, 4, 8,  6, 4,
     5, 8,  1, 7,  6, 3, 1, 3, 4,  7, 8, 3, 6, 9, 7, 2, 5, 8, 3, 9, 2, 7, 1, 6, 3, 5,  11, 4, 7, 10, 2, 5},
};

// The developer key's stops of reels 1 to 4: the Bonus on each in both strip sets.
constexpr int32_t ForcedStops[4] = {11, 11, 8, 11};

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\WoodsyWinnings\\";
constexpr const char* NumbersFolder = "..\\gfx\\SlotGames\\WoodsyWinnings\\";
constexpr const char* SymbolsFolder = "..\\gfx\\SlotGames\\WoodsyWinnings\\Symbols\\";
constexpr const char* HiveFolder = "..\\gfx\\SlotGames\\WoodsyWinnings\\BeeBonusRound\\";
constexpr const char* BearFolder = "..\\gfx\\SlotGames\\WoodsyWinnings\\SleepingBearBonus\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\WoodsyWinnings\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\WoodsyWinnings\\";
constexpr const char* BearSoundFolder = "..\\Sounds\\SlotGames\\WoodsyWinnings\\SleepingBearBonus\\";
constexpr const char* HiveSoundFolder = "..\\Sounds\\SlotGames\\WoodsyWinnings\\BeeBonusRound\\";

// The symbols' pictures by id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Fox.psd",       "Owl.psd",        "Paw.psd",   "Porcupine.psd", "Rabbit.psd", "Salmon.psd",
    "Squirrell.psd", "Wilderness.psd", "Bonus.psd", "Scatter.psd",   "Wild.psd",
};

// The nine animations in the order the machine makes them.
enum Animation : int32_t {
    BonusBee,
    FoxAnim,
    OwlAnim,
    PorcupineAnim,
    RabbitAnim,
    SalmonAnim,
    ScatterAnim,
    SquirrelAnim,
    WildAnim,
    AnimationCount
};
// The animation drawn over a winning cell, by symbol id; -1 for none (the paw print, the wilderness).
constexpr int32_t AnimationOfSymbol[SymbolCount + 1] = {
    -1,         FoxAnim,      OwlAnim, -1,       PorcupineAnim, RabbitAnim,
    SalmonAnim, SquirrelAnim, -1,      BonusBee, ScatterAnim,   WildAnim};
constexpr uint32_t AnimationFrameMs = 100;
// Frame sequences: the Fox rests on frame 22 for eight steps, the Scatter on 13 for five more, the Wild
// on 20 for five.
template <int Played, int Held, int Rest> constexpr std::array<int, Played + Rest> HoldSequence() {
    std::array<int, Played + Rest> sequence{};
    for (int i = 0; i < Played + Rest; ++i)
        sequence[i] = i < Played ? i : Held;
    return sequence;
}
constexpr auto FoxSequence = HoldSequence<22, 22, 8>();
constexpr auto ScatterSequence = HoldSequence<14, 13, 5>();
constexpr auto WildSequence = HoldSequence<20, 20, 5>();
// Each animation's pattern, frames, first number, alpha and sequence (none: the frames in order).
constexpr AnimationArt AnimationPatterns[AnimationCount] = {
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\BonusBee\\Bee.%02d.psd",
     .frames = 21,
     .alpha = true,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Fox\\Fox.%02d.psd",
     .frames = 23,
     .delayMs = AnimationFrameMs,
     .sequence = FoxSequence},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Owl\\Owl.%02d.psd",
     .frames = 26,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Porcupine\\Porcupine.%02d.psd",
     .frames = 2,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Rabbit\\Rabbit.%02d.psd",
     .frames = 20,
     .firstNumber = 1,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Salmon\\Salmon.%02d.psd",
     .frames = 21,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Scatter\\Scatter.%02d.psd",
     .frames = 14,
     .delayMs = AnimationFrameMs,
     .sequence = ScatterSequence},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Squirrell\\Squirrell.%02d.psd",
     .frames = 26,
     .delayMs = AnimationFrameMs},
    {.pattern = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Symbols\\Wild\\Wild.%02d.psd",
     .frames = 21,
     .delayMs = AnimationFrameMs,
     .sequence = WildSequence},
};
// The last frame of the BonusBee, when the trigger bees leave their hives.
constexpr int BonusBeeLastPosition = 20;
constexpr int LogoFrames = 2;
constexpr uint32_t LogoFrameMs = 12000;

// Win sounds by symbol id: the wilderness and the bonus have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWFox.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWOwl.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWPawPrint.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWPorcupine.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWRabbit.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWFish.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWSquirrel.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWScatter.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWBees.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWSmallJack.mp3",
    "..\\Sounds\\SlotGames\\WoodsyWinnings\\WWLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[4] = {"DOES A BEAR...", "BZZZZZ!", "LITTLE WOODLAND CREDITS!",
                                         "QUEEN BEE!"};

// The two number fonts of the bonuses: every total, and the amounts the animals carry.
constexpr const char* TotalsFontFile = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Numbers27x43.psd";
constexpr int32_t TotalsFontWidths[14] = {9, 0, 0, 0, 22, 17, 22, 22, 24, 22, 22, 22, 22, 22}; // ',' to '9'
constexpr const char* SignFontFile = "..\\Gfx\\SlotGames\\WoodsyWinnings\\Numbers40x67.psd";
constexpr int32_t SignFontWidths[10] = {38, 21, 35, 31, 39, 33, 34, 35, 34, 36}; // '0' to '9'

// ----- The trigger bees -----
constexpr uint32_t FeatureStartLimitMs = 30000;
// Once every active bee is beyond this x, the bonus starts.
constexpr int32_t TriggerBeeExitX = 1000;
constexpr float TriggerBeeAmplitude = 200.0f;
constexpr int32_t TriggerBeePeriod = 400;
constexpr int32_t TriggerBeeSpeed = 50; // pixels per 100 ms

// ----- The bee-hive bonus -----
enum HiveState : int32_t {
    HiveDirections = 11,
    HivePick = 12,
    HiveSwat = 13,
    BeeLeavesHive = 14,
    CardShown = 15,
    QueenLeavesHive = 16,
    HiveTotal = 17,
    HiveEnd = 24,
};
constexpr int32_t HiveCount = 11;
constexpr int32_t TurnCount = 4;
struct HivePlace {
    Point at;
    int32_t side;  // 0 left of the tree, 1 right
    int32_t reach; // 0 near, 1 far
};
constexpr HivePlace Hives[HiveCount] = {
    {{45, 61}, 0, 1},   {{134, 69}, 0, 0},  {{241, 78}, 0, 0},  {{512, 40}, 1, 0},
    {{595, 38}, 1, 1},  {{694, 51}, 1, 1},  {{58, 171}, 0, 1},  {{165, 178}, 0, 0},
    {{520, 133}, 1, 0}, {{603, 144}, 1, 0}, {{695, 150}, 1, 1},
};
// The side of a hive's hit area when "Beehive.psd" could not be loaded.
constexpr int32_t MissingHiveSide = 80;
// The records of a bonus, in the order they are filled.
enum Reveal : int32_t { Units, Tens, Hundreds, Multiplier, Queen, RevealCount };
constexpr Point CardSlots[RevealCount] = {{362, 422}, {251, 422}, {138, 422}, {472, 422}, {6, 419}};
// Where a bee's card starts, from its hive's corner.
constexpr Point CardStartOffset{-39, -39};
constexpr Point QueenStartOffset{-44, -39};
// Arm pictures by side, by reach.
constexpr Point ArmPositions[2][2] = {{{86, 27}, {78, 27}}, {{305, 64}, {213, 64}}};
constexpr Point HeadPositions[2] = {{164, 195}, {359, 221}};
constexpr int HeadCount = 9;
constexpr const char* HeadNames[HeadCount] = {"BeginningHead", "DiscoverHead", "SlobberHead",
                                              "TongueOutHead", "SwingHead",    "SwitchHead1AfterSwing",
                                              "SwitchHead2",   "StingHead1",   "StingHead2"};
enum Head : int32_t { PlainHead = 0, SwingHead = 4, SwitchHead1 = 5, SwitchHead2 = 6, StingHead1 = 7 };
constexpr int ArmFrames = 14;
constexpr int SwatFrames = 6;
constexpr int CardFrames = 26;
constexpr int QueenFrames = 36;

// The hundreds digit: three tables of 20 entries, drawn by mode and bonus-symbol count.
constexpr int32_t HundredsTables[3][20] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9},
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 9},
};
constexpr int32_t MultiplierIndexes[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4};

// Timings of the hive game.
constexpr uint32_t ArmStepMs = 68;
constexpr int32_t ArmLastStep = 12;
constexpr int32_t SwatFromStep = 8;
constexpr int32_t SlapStep = 6;
constexpr uint32_t CardFrameMs = 90;
constexpr uint32_t QueenFrameMs = 67;
constexpr int32_t CardMoveFrame = 11;
constexpr int32_t QueenMoveFrame = 28;
constexpr uint32_t CardFlightMs = 1000;
constexpr uint32_t CardShownMs = 2000;
constexpr uint32_t TotalShownMs = 2500;

// The value pictures sit in an 85 x 68 box this far from the card's corner and wobble with its frame.
constexpr Point CardValueOffset{32, 96};
constexpr Point QueenValueOffset{40, 96};
constexpr int32_t ValueBoxWidth = 85;
constexpr int32_t ValueBoxHeight = 68;
constexpr int32_t CardWobble[CardFrames] = {0, 0,  0,  1,  0, 0,  -1, -1, -1, 0,  0,  1, 0,
                                            0, -1, -1, -1, 0, -1, -2, -2, -2, -1, -1, 0, 0};
constexpr int32_t QueenWobble[QueenFrames] = {0, -1, -1, -2, -2, -2, -2, -2, -1, -1, 0,  0, 0, 1, 1, 2, 1, 1,
                                              0, 0,  0,  -1, -1, -2, -2, -2, -2, -1, -1, 0, 1, 1, 1, 2, 2, 2};
constexpr Rect HiveTotalBox{613, 520, 784, 583};

// ----- The bear and the bees of the hive game -----
constexpr int FlyingBeeCount = 10;
constexpr int StingBeeCount = 2;
constexpr int IdleSteps = 15;
constexpr int32_t IdleHeads[IdleSteps] = {0, 0, 0, 1, 1, 1, 2, 1, 2, 3, 2, 3, 2, 3, 0};
constexpr Point SlobberStarts[2] = {{239, 309}, {539, 331}};
constexpr Point StingTargets[2] = {{250, 279}, {532, 299}};
constexpr uint32_t BeeFrameMs = 90;
constexpr uint32_t StingStepMs = 101;
constexpr uint32_t StingFlightMs = 500;
constexpr uint32_t TurnStepMs = 200;
constexpr uint32_t IdleStepMs = 500;

// ----- The sleeping-bear bonus -----
enum BearState : int32_t {
    BearDirections = 18,
    AnimalWalks = 19,
    BearWoken = 20,
    BearStirs = 21,
    BearChoice = 22,
    BearEnd = 23,
};
constexpr int32_t AnimalCount = 7; // also "no animal wakes the bear" as a wake position
constexpr const char* AnimalNames[AnimalCount] = {"Bobcat",  "Fox",   "Porcupine", "Rabbit",
                                                  "Raccoon", "Skunk", "Squirrel"};
constexpr int AnimalFrames = 25;
constexpr int32_t WakeList[14] = {0, 1, 2, 3, 4, 5, 6, 7, 3, 4, 5, 6, 4, 5};
constexpr int32_t TwigX[4] = {653, 486, 328, 148};
constexpr float AnimalStartX = 800.0f;
constexpr int32_t AnimalStartY[AnimalCount] = {278, 296, 306, 352, 297, 354, 276};
constexpr Point SignOffsets[AnimalCount] = {{24, 130}, {25, 124}, {12, 46}, {5, 16},
                                            {22, 103}, {89, 61},  {5, 3}};
constexpr int32_t SignWobble[AnimalCount][AnimalFrames] = {
    {0, 1, 2, 3, 4, 2, 0, -1, -2, -1, 0, 1, 2, 1, 0, -1, -2, -1, 0, 1, 2, 1, 0, -1, -1},
    {0, -1, -2, -3, -3, -2, -1, 0, 1, 0, -1, -2, -3, -2, -1, 0, 1, 0, -1, -2, -3, -3, -2, -2, -1},
    {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1},
    {0, 1, 2, 3, 4, 4, 3, 3, 2, 3, 4, 4, 5, 4, 4, 3, 2, 2, 3, 3, 4, 3, 2, 2, 2},
    {0, 1, 2, 3, 4, 2, 0, -1, -2, -1, 0, 1, 2, 1, 0, -1, -2, -1, -1, 0, 1, 0, -1, -1, -1},
    {0, 0, 1, 1, 2, 2, 1, 0, -1, -2, -3, -3, -2, -1, 0, 1, 2, 1, 0, -1, -2, -3, -3, -4, -4},
    {0, 1, 2, 3, 4, 2, 1, 0, -1, 0, 1, 2, 3, 2, 1, 0, -1, 0, 1, 2, 4, 3, 2, 1, 0},
};
constexpr int BushCount = 5;
constexpr const char* BushFiles[BushCount] = {"Bush1.psd", "Bush4.psd", "Bush5.psd", "Bush3.psd",
                                              "Bush2.psd"};
constexpr Point BushPositions[BushCount] = {{567, 432}, {37, 503}, {-10, 456}, {207, 517}, {383, 528}};
constexpr Point BearBodyPositions[2] = {{227, 77}, {227, 73}};
enum BearButton : int32_t { TakeWin, RiskHalf, RiskAll, ButtonCount };
constexpr HitRect BearButtons[ButtonCount] = {
    {159, 363, 109, 109}, {338, 363, 109, 109}, {525, 363, 109, 109}};
constexpr const char* ButtonFiles[ButtonCount] = {"InfoBox\\ButtonOne.psd", "InfoBox\\ButtonTwo.psd",
                                                  "InfoBox\\ButtonThree.psd"};
constexpr Rect BearTotalBox{603, 28, 794, 114};
constexpr Rect InfoBox{442, 217, 607, 291};
constexpr Rect CongratulationsBox{414, 434, 640, 522};
constexpr Rect GameOverBox{413, 403, 639, 491};
constexpr int SleepingHeadFrames = 16;
constexpr int WakeHeadFrames[3] = {16, 12, 12};
constexpr int ZFrames = 6;
constexpr uint32_t BreathMs = 900;
constexpr uint32_t SleepingHeadMs = 150;
constexpr uint32_t ZFrameMs = 250;
constexpr uint32_t WalkFrameMs = 80;
constexpr int32_t WalkSpeed = 10; // pixels per 100 ms
constexpr int32_t RunSpeed = 40;  // pixels per 100 ms, down the screen
constexpr uint32_t BushShakeMs = 100;
constexpr uint32_t WakeDelayMs = 2000;
constexpr uint32_t SnoreAgainMs = 1500;
constexpr uint32_t FalseAlarmMs = 2750;
constexpr uint32_t WakeHeadMs = 100;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .marquee = MarqueeChoice::OneOfFour,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace WoodsyWinnings
