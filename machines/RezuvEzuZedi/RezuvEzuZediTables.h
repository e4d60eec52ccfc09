/*
 * Holds the fixed data of the Rezuv Ezu Zedi machine as compile-time constants, with no code of
 * its own. It covers the pay table and two sets of reel strips keyed by symbol id, developer
 * forced stops, and picture, animation and sound file names. It also holds the layout of the two
 * bonus screens, a celebrity question game and a Fast Cash card game. Symbol ids run from 1 to
 * SymbolCount, so tables by symbol are read at id - 1, except WinSoundFiles, which leaves slot 0
 * empty and is read at the id itself. Positions are pixel coordinates, paths are relative with
 * backslashes, and names holding %d or %02d are printf patterns to be filled with a number.
 */
#pragma once
// The constant data of "Rezuv Ezu Zedi": pay table, reel strips, file names and animations, as the
// machine was made with them.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace RezuvEzuZedi {

// Ids 1 to 13 are the values on the strips and name PayTable rows at id - 1, with the column at
// count - 1. Three Boxers (id 2) read PayTable[1][2] = 40 per credit bet per line, and four
// Scatters read PayTable[8][3] = 25 times the total bet. Every table sized by this constant must
// change with it.
constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Scatter row is paid
// times the total bet for that many Scatters anywhere.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 5, 20, 100},       // 1 BlueCurtain
    {0, 0, 40, 100, 300},     // 2 Boxer
    {0, 0, 25, 50, 200},      // 3 Clown
    {0, 0, 30, 75, 250},      // 4 Comedian
    {0, 0, 45, 200, 400},     // 5 Girl
    {0, 0, 10, 30, 100},      // 6 GreenCurtain
    {0, 5, 50, 250, 1000},    // 7 Hunk
    {0, 0, 20, 40, 150},      // 8 Squirrel
    {0, 0, 10, 25, 100},      // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},          // 10 Bonus
    {0, 0, 0, 0, 0},          // 11 FastCash
    {0, 0, 0, 0, 0},          // 12 Wild2X
    {0, 10, 100, 1000, 5000}, // 13 Wild
};

// clang-format off
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 3, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 1, 5, 8, 6, 11, 8, 1, 3,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 1, 7, 1, 8, 4, 1, 3, 6, 1, 8, 9, 7, 4, 1, 11, 3, 8, 2},
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 8, 6, 3, 4, 9, 4, 3, 2, 5, 4, 6, 8, 9, 5, 4, 6, 5, 2, 6, 11, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 7, 6, 8, 4, 1, 3, 6, 9, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 1, 4, 10, 3, 1, 6, 2, 11, 1, 4, 3, 1, 9, 4, 5, 1, 9, 4, 3, 2, 10, 1, 4, 2, 5, 8, 6, 11, 8, 3, 6,
     1, 13, 3, 8, 1, 6, 10, 8, 6, 1, 2, 6, 3, 8, 6, 7, 11, 8, 1, 2, 3, 6, 11, 1, 5, 7, 4, 2, 10, 3, 8, 6},
    {7, 2, 4, 10, 3, 1, 6, 6, 10, 1, 6, 3, 6, 8, 4, 6, 2, 8, 3, 6, 8, 9, 3, 4, 6, 5, 2, 6, 10, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2},
    {7, 2, 4, 10, 3, 1, 8, 2, 10, 8, 6, 3, 1, 6, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 2, 3, 8, 6, 10, 8, 1, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2}};
// Has the same shape as RealWorldStrips, with one symbol id per stop. In both sets FastCash (11)
// sits only on reels 1 to 3 and Bonus (10) only on reels 3 to 5. RealWorldStrips carries Wild2X
// (12) only on reels 2 and 4, while this set carries it on all five.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 9, 5, 8, 6, 11, 8, 1, 6,
     1, 12, 3, 8, 2, 13, 7, 8, 3, 4, 7, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 2, 4, 11, 3, 1, 6, 2, 11, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 7, 4, 9, 8, 2, 6, 11, 8, 12, 3,
     1, 13, 3, 8, 2, 6, 7, 8, 6, 4, 1, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 11, 3, 8, 2},
    {7, 1, 4, 11, 3, 1, 6, 2, 10, 5, 4, 3, 1, 9, 4, 5, 2, 9, 4, 3, 8, 11, 1, 4, 9, 5, 8, 6, 10, 8, 3, 6,
     1, 12, 7, 8, 5, 8, 11, 8, 6, 1, 2, 6, 3, 13, 6, 7, 10, 8, 1, 2, 3, 6, 10, 1, 5, 7, 4, 2, 11, 3, 8, 6},
    {7, 2, 4, 10, 3, 1, 6, 2, 10, 5, 6, 3, 1, 9, 4, 5, 2, 5, 3, 6, 8, 9, 7, 4, 9, 5, 2, 7, 10, 8, 12, 6,
     1, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 8, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2},
    {7, 2, 4, 10, 3, 1, 8, 2, 10, 5, 6, 3, 1, 9, 4, 5, 2, 5, 4, 6, 8, 9, 3, 4, 9, 5, 12, 6, 10, 8, 7, 6,
     2, 13, 3, 8, 2, 6, 1, 8, 6, 4, 1, 6, 3, 8, 6, 7, 1, 8, 4, 1, 3, 6, 1, 8, 5, 7, 4, 1, 10, 3, 8, 2}};
// clang-format on

// Developer forced stops, reels 1 to 5 (-1 keeps the random stop).
constexpr int32_t ForcedOutcomeCount = 2;
// Row k holds the stops of forced outcome k. For row 0, reels 1 and 2 keep their random stops
// while reels 3, 4 and 5 stop at indexes 25, 3 and 3.
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {{-1, -1, 25, 3, 3}, {15, 6, 28, -1, -1}};

// ----- Files of the base game -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\";
// Is GfxFolder with "Symbols\\" added.
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VeravividIzedoZuvAzer\\Symbols\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RezuvEzuZedi\\";
// Filled with a logo number, so 1 gives a path ending in "Logo1.psd".
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VeravividIzedoZuvAzer\\Logo%d.psd";

// Static symbol pictures by symbol id - 1; both wilds show the same picture.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BlueCurtain.psd",   "Boxer.psd", "Clown.psd",    "Comedian.psd", "Girl.psd",
    "GreenCurtain.psd",  "Hunk.psd",  "Squirrel.psd", "Scatter.psd",  "Bonus.psd",
    "FastCashBonus.psd", "Wild.psd",  "Wild.psd",
};

// A win animation: its symbol, pattern in the animations folder, pictures and sequence length (the
// pictures once, then the last one repeated).
struct AnimationFile {
    // Holds a symbol id from 1 to 13, the same numbering as PayTable.
    int32_t symbol;
    const char* pattern;
    int32_t pictures;
    // Scatter, for example, has 10 pictures and a sequence of 15: its ten pictures once, then the
    // tenth shown five more times.
    int32_t sequenceLength;
};
// Every symbol id except FastCash (11) has exactly one entry in AnimationFiles.
constexpr int32_t AnimationCount = 12;
constexpr int32_t AnimationFrameMs = 150;
// Equals the longest sequenceLength in AnimationFiles, which Scatter, Wild2X and the ActorAnim
// entry share. In the first seven entries the sequence is the picture count plus 5, and in the
// last five it is the picture count plus 4.
constexpr int32_t MaxSequenceLength = 15;
// In load order: the first seven at one step, the last five at the next.
constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "BlueCurtainAnim\\Curtain.%d.psd", 6, 11}, {6, "GreenCurtainAnim\\CurtainTwo.%d.psd", 6, 11},
    {10, "BonusAnim\\Bonus.%d.psd", 7, 12},        {9, "ScatterAnim\\Scatter.%d.psd", 10, 15},
    {12, "Wild2XAnim\\Wild2X%02d.psd", 10, 15},    {13, "WildAnim\\Wild.%d.psd", 9, 14},
    {7, "ActorAnim\\Actor.%02d.psd", 10, 15},      {2, "BoxerAnim\\Boxer.%02d.psd", 10, 14},
    {3, "ClownAnim\\Clown.%02d.psd", 9, 13},       {4, "ComedianAnim\\Comedian.%02d.psd", 9, 13},
    {5, "GirlAnim\\Girl.%02d.psd", 8, 12},         {8, "PuppetAnim\\Squirrel.%02d.psd", 9, 13},
};
// Entries 0 to 6 of AnimationFiles belong to the first step and entries 7 to 11 to the second.
constexpr int32_t FirstStepAnimations = 7;

// Win sounds by symbol id; the scatter replays whatever the win sample last held.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCCarPrizeSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCBoxerSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCClownSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCComedianSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCGirlSymbol.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCStovePrizeSymbol.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCPuppetSymbol.mp3",
};

constexpr const char* MarqueeTexts[2] = {"HIGHER!", "LOWER!"};

// Four statistic captions in the order count, average, largest and total; FastCashLabels below
// keeps the same order.
constexpr const char* BonusLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
constexpr const char* FastCashLabels[4] = {"Number of Fast Cash Rounds:", "Average Fast Cash Win:",
                                           "Largest Fast Cash Win:", "Total Fast Cash Winnings:"};

// ----- Celebrity Rezuv Ezu Zedi -----

constexpr uint32_t BonusMusicFadeMs = 1000;
// Counts the Celebrity values 0 to 5. PresentationFiles, QuipPatterns, QuipCounts, NamePlateFiles
// and BodyPositions all follow that enum order.
constexpr int32_t CelebrityCount = 6;
// Each podium table below has one entry per podium, listed left to right.
constexpr int32_t PodiumCount = 4;
constexpr int32_t QuestionCount = 200;
constexpr int32_t AnswerCount = 4;
constexpr int32_t QuestionsPerGame = 5;
constexpr int32_t PromptCount = 6;
// A question text fits a slot of 256 characters, an answer one of 128.
constexpr int32_t QuestionSlot = 256;
constexpr int32_t AnswerSlot = 128;

// Values 0 to 4 are the FacedCount celebrities that index BodyFiles, HeadFiles, EyeFiles and the
// head, eye and mouth position tables. PuppetCeleb (5) is drawn from PuppetPattern pictures
// instead.
enum Celebrity : int32_t {
    BoxerCeleb = 0,
    ClownCeleb = 1,
    ComedianCeleb = 2,
    HunkCeleb = 3,
    GirlCeleb = 4,
    PuppetCeleb = 5
};

constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\";
constexpr const char* AnnouncerFolder = "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\Announcer\\";
constexpr const char* PresentationFiles[CelebrityCount] = {
    "MFCBoxerPresentation.mp3", "MFCClownPresentation.mp3", "MFCComedianPresentation.mp3",
    "MFCGuyPresentation.mp3",   "MFCGirlPresentation.mp3",  "MFCPuppetPresentation.mp3"};
// Filled with a prompt number, so 2 gives "MFCQuestion2.mp3".
constexpr const char* QuestionPromptPattern = "MFCQuestion%d.mp3";
// Quip files by celebrity, numbered from 1.
constexpr const char* QuipPatterns[CelebrityCount] = {
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\Boxer\\MFCBower%d.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\Clown\\MFCClown%d.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\Comedian\\MFCComedian%d.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\guy\\MFCGuy%d.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\girl\\MFCGirl%d.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus\\Puppet\\MFCPuppet%d.mp3"};
constexpr int32_t QuipCounts[CelebrityCount] = {6, 6, 5, 6, 5, 5};

constexpr const char* CelebFolder = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\BonusGame\\CelebBonus\\";
constexpr const char* AnswerFontFile = "..\\Gfx\\SlotGames\\VeravividIzedoZuvAzer\\AnsweringFont22x25.fnt";
constexpr const char* NamePlateFiles[CelebrityCount] = {"TyName.psd",    "PuddlesName.psd", "EddieName.psd",
                                                        "BrockName.psd", "Tiffany.psd",     "PepeName.psd"};
// Sets the number of puppet pictures, each placed by the matching PuppetPositions entry.
constexpr int32_t PuppetPictures = 6;
constexpr const char* PuppetPattern = "Squirrel\\Squirrel.%d.psd";
// The five celebrities with a face of parts; the puppet has pictures of its own.
constexpr int32_t FacedCount = 5;
// Indexed by the Celebrity values 0 to 4, with paths inside each celebrity's own subfolder.
constexpr const char* BodyFiles[FacedCount] = {"Boxer\\BoxerBody.psd", "Clown\\ClownBody.psd",
                                               "Comedian\\ComedianBody.psd", "HunkyActor\\HunkBody.psd",
                                               "SexyBlonde\\GirlBody.psd"};
// Head poses: front, tilted left, tilted right, thinking.
constexpr int32_t HeadPoses = 4;
// The thinking pose is index 3 in both HeadFiles and HeadPositions.
constexpr int32_t ThinkingHead = 3;
// Indexed as HeadFiles[celebrity][pose], with poses in the order front, left, right, thinking.
constexpr const char* HeadFiles[FacedCount][HeadPoses] = {
    {"Boxer\\Heads\\BoxerHead.psd", "Boxer\\Heads\\LeftHeadTilt.psd", "Boxer\\Heads\\RightHeadTilt.psd",
     "Boxer\\Heads\\ThinkingHead.psd"},
    {"Clown\\Heads\\ClownHead.psd", "Clown\\Heads\\LeftHeadTilt.psd", "Clown\\Heads\\RightHeadTilt.psd",
     "Clown\\Heads\\ThinkingHead.psd"},
    {"Comedian\\Heads\\ComedianHead.psd", "Comedian\\Heads\\LeftHeadTilt.psd",
     "Comedian\\Heads\\RightHeadTilt.psd", "Comedian\\Heads\\ThinkingHead.psd"},
    {"HunkyActor\\Heads\\HunkHead.psd", "HunkyActor\\Heads\\LeftHeadTilt.psd",
     "HunkyActor\\Heads\\RightHeadTilt.psd", "HunkyActor\\Heads\\ThinkingHead.psd"},
    {"SexyBlonde\\Heads\\GirlHead.psd", "SexyBlonde\\Heads\\LeftTiltHead.psd",
     "SexyBlonde\\Heads\\RightTiltHead.psd", "SexyBlonde\\Heads\\ThinkingHead.psd"}};
// Eye pictures: forward, looking left, looking right, closed. The girl's forward eyes are part of her
// head, so her set is only the last three; pictures are found through EyePictureIndex.
constexpr int32_t EyeStates = 4;
// In the first four rows the closed eyes are at index 3. In the girl's row they sit at index 2,
// and her index 3 is null.
constexpr int32_t ClosedEyes = 3;
constexpr const char* EyeFiles[FacedCount][EyeStates] = {
    {"Boxer\\Eyes\\ForwardEyes.psd", "Boxer\\Eyes\\LookingLeft.psd", "Boxer\\Eyes\\LookingRight.psd",
     "Boxer\\Eyes\\EyeBlink.psd"},
    {"Clown\\Eyes\\ForwardEyes.psd", "Clown\\Eyes\\LookingLeftEyes.psd", "Clown\\Eyes\\LookingRightEyes.psd",
     "Clown\\Eyes\\EyeBlink.psd"},
    {"Comedian\\Eyes\\LookingForward.psd", "Comedian\\Eyes\\LookingLeft.psd",
     "Comedian\\Eyes\\LookingRight.psd", "Comedian\\Eyes\\EyeBlink.psd"},
    {"HunkyActor\\Eyes\\ForwardEyes.psd", "HunkyActor\\Eyes\\LookingLeftEyes.psd",
     "HunkyActor\\Eyes\\LookingRightEyes.psd", "HunkyActor\\Eyes\\EyeBlink.psd"},
    {"SexyBlonde\\Eyes\\EyesLookingLeft.psd", "SexyBlonde\\Eyes\\EyesLookingRight.psd",
     "SexyBlonde\\Eyes\\EyesBlink.psd", nullptr}};
// Mouths: per head pose front, left, right, each closed, open, Ooo, Eee; in the celebrity's folder.
constexpr int32_t MouthPoses = 3;
constexpr int32_t MouthShapes = 4;
constexpr const char* CelebrityFolders[FacedCount] = {"Boxer\\", "Clown\\", "Comedian\\", "HunkyActor\\",
                                                      "SexyBlonde\\"};
// Indexed as MouthFiles[pose][shape], and the same names serve every faced celebrity. The clown's
// left-pose Ooo mouth is "Clown\\" from CelebrityFolders followed by
// "Mouths\\Left\\LeftOooMouth.psd".
constexpr const char* MouthFiles[MouthPoses][MouthShapes] = {
    {"Mouths\\ClosedMouth.psd", "Mouths\\OpenMouth.psd", "Mouths\\OooMouth.psd", "Mouths\\EeeMouth.psd"},
    {"Mouths\\Left\\LeftClosedMouth.psd", "Mouths\\Left\\LeftOpenMouth.psd", "Mouths\\Left\\LeftOooMouth.psd",
     "Mouths\\Left\\LeftEeeMouth.psd"},
    {"Mouths\\Right\\RightClosedMouth.psd", "Mouths\\Right\\RightOpenMouth.psd",
     "Mouths\\Right\\RightOooMouth.psd", "Mouths\\Right\\RightEeeMouth.psd"}};
// 5 faced celebrities × 3 poses × 4 shapes gives 60 mouth pictures.
constexpr int32_t MouthPictures = FacedCount * MouthPoses * MouthShapes;

// Face parts on podium 0; podium k moves them right by PodiumShift[k].
constexpr int32_t PodiumShift[PodiumCount] = {0, 169, 339, 509};
// Listed in celebrity order. The puppet's entry, (90, 115), equals PuppetPositions[0].
constexpr Point BodyPositions[CelebrityCount] = {{27, 96}, {41, 135}, {73, 183},
                                                 {50, 91}, {68, 150}, {90, 115}};
// Indexed as HeadPositions[celebrity][pose], so the clown's thinking head sits at (94, 75).
constexpr Point HeadPositions[FacedCount][HeadPoses] = {{{120, 89}, {120, 90}, {122, 90}, {117, 91}},
                                                        {{90, 74}, {92, 76}, {91, 74}, {94, 75}},
                                                        {{82, 117}, {76, 120}, {89, 118}, {81, 118}},
                                                        {{98, 50}, {94, 50}, {99, 51}, {100, 53}},
                                                        {{105, 92}, {96, 93}, {110, 92}, {99, 93}}};
// By eye picture, as the files above.
constexpr Point EyePositions[FacedCount][EyeStates] = {{{129, 114}, {129, 114}, {129, 113}, {129, 114}},
                                                       {{130, 116}, {130, 116}, {130, 116}, {130, 116}},
                                                       {{118, 130}, {118, 130}, {118, 130}, {118, 126}},
                                                       {{137, 84}, {137, 86}, {137, 83}, {137, 83}},
                                                       {{122, 137}, {122, 137}, {122, 137}, {0, 0}}};
// Indexed as MouthPositions[celebrity][pose][shape], so the comedian's right-pose Ooo mouth sits
// at (142, 191).
constexpr Point MouthPositions[FacedCount][MouthPoses][MouthShapes] = {
    {{{134, 157}, {135, 160}, {152, 159}, {133, 159}},
     {{140, 156}, {140, 159}, {155, 160}, {139, 157}},
     {{134, 159}, {136, 159}, {152, 160}, {135, 157}}},
    {{{126, 161}, {126, 160}, {133, 163}, {127, 162}},
     {{130, 162}, {132, 159}, {138, 165}, {132, 162}},
     {{124, 159}, {124, 161}, {134, 163}, {125, 164}}},
    {{{124, 189}, {125, 188}, {139, 193}, {126, 190}},
     {{121, 188}, {122, 189}, {135, 192}, {121, 189}},
     {{127, 188}, {128, 185}, {142, 191}, {129, 189}}},
    {{{134, 134}, {132, 133}, {147, 132}, {129, 135}},
     {{140, 129}, {140, 130}, {157, 130}, {137, 129}},
     {{130, 136}, {129, 132}, {151, 133}, {124, 135}}},
    {{{132, 161}, {133, 161}, {135, 160}, {133, 160}},
     {{130, 160}, {131, 161}, {133, 160}, {131, 160}},
     {{132, 161}, {132, 161}, {135, 160}, {132, 160}}}};
constexpr Point PuppetPositions[PuppetPictures] = {{90, 115}, {90, 105}, {82, 115},
                                                   {94, 108}, {88, 115}, {95, 106}};

// The podiums, left to right.
constexpr const char* PodiumFiles[2] = {"Podium1and3\\Podium1.psd", "Podium2and4.psd"};
constexpr const char* LargeLightFiles[2] = {"Podium1and3\\Blink1.psd", "Podium1and3\\Blink2.psd"};
constexpr const char* SmallLightFiles[2] = {"Podium1and3\\SmallBlink1.psd", "Podium1and3\\SmallBlink2.psd"};
constexpr const char* RedGlowFile = "Podium1and3\\RedStarGlow.psd";
constexpr const char* GreenGlowFile = "Podium1and3\\GreenStarGlow.psd";
// Every podium table here is podium 0 moved right by PodiumShift. Podium x runs 63, 63 + 169 =
// 232, 63 + 339 = 402 and 63 + 509 = 572. The same steps hold for the name plates, lights, glows
// and answer boxes.
constexpr Point PodiumPositions[PodiumCount] = {{63, 244}, {232, 244}, {402, 244}, {572, 244}};
constexpr Point NamePlatePositions[PodiumCount] = {{111, 248}, {280, 248}, {450, 248}, {620, 248}};
constexpr int32_t NamePlateWidth = 64;
constexpr int32_t NamePlateHeight = 18;
constexpr Point LargeLightPositions[PodiumCount] = {{73, 327}, {242, 327}, {412, 327}, {582, 327}};
constexpr Point SmallLightPositions[PodiumCount] = {{65, 269}, {234, 269}, {404, 269}, {574, 269}};
constexpr Point GreenGlowPositions[PodiumCount] = {{87, 253}, {256, 253}, {426, 253}, {596, 253}};
// Each red glow sits 97 pixels right of the green glow on the same podium, for example 184 against
// 87.
constexpr Point RedGlowPositions[PodiumCount] = {{184, 253}, {353, 253}, {523, 253}, {693, 253}};
// Text boxes are left, top, right, bottom.
constexpr Rect PodiumAnswerBoxes[PodiumCount] = {
    {82, 280, 203, 315}, {251, 280, 372, 315}, {421, 280, 542, 315}, {591, 280, 712, 315}};
// Spans x 67 to 735. The answer boxes beneath split that width into columns 67 to 400 and 402 to
// 735.
constexpr Rect QuestionTextBox = {67, 513, 735, 543};
// Ordered column first: 0 is top left, 1 bottom left, 2 top right and 3 bottom right.
constexpr Rect AnswerBoxes[AnswerCount] = {
    {67, 543, 400, 568}, {67, 570, 400, 595}, {402, 543, 735, 568}, {402, 570, 735, 595}};
// Covers y 520 to 595, which overlaps both the question line and the answer rows.
constexpr Rect WelcomeTextBox = {67, 520, 735, 595};
constexpr Rect WinMeterBox = {654, 20, 772, 55};
// Sits 30 pixels left of QuestionTextBox at the same top edge.
constexpr Point QuestionBoxPosition = {37, 513};
// An answer on a podium narrower than this in the small font is centred; wider ones wrap.
constexpr int32_t PodiumAnswerCentredWidth = 122;

// ----- Fast Cash -----

constexpr int32_t BigCardCount = 5;
constexpr int32_t SmallCardCount = 10;
// Matches the nine entries of DealValues.
constexpr int32_t CardPictures = 9;
// Ascending values in which 3 and 4 each appear twice.
constexpr int32_t DealValues[9] = {2, 3, 3, 4, 4, 5, 7, 8, 10};
constexpr const char* FastCashFolder =
    "..\\gfx\\SlotGames\\VeravividIzedoZuvAzer\\BonusGame\\HigherLowerBonus\\";
constexpr const char* FastCashSoundFolder = "..\\Sounds\\SlotGames\\RezuvEzuZedi\\Bonus2\\";
constexpr const char* BigCardPattern = "BigCard\\BigCard.%d.psd";
constexpr const char* SmallCardPattern = "SmallCard\\SmallCard.%d.psd";
// The first card starts at x -6, slightly off the left edge. Later cards follow at steps of 158
// and then 160.
constexpr Point BigCardPositions[BigCardCount] = {{-6, 131}, {152, 131}, {310, 131}, {470, 131}, {630, 131}};
// The small cards follow at steps of about 78 pixels, from x 12 to 708.
constexpr Point SmallCardPositions[SmallCardCount] = {{12, 272},  {90, 272},  {168, 272}, {246, 272},
                                                      {323, 272}, {399, 272}, {477, 272}, {555, 272},
                                                      {633, 272}, {708, 272}};
// A big card without its picture still answers clicks over its share of the row.
constexpr int32_t BigCardFallbackWidth = 158;
// Together with BigCardFallbackWidth, matches the 158-pixel step between the first big cards.
constexpr int32_t BigCardFallbackHeight = 141;
// With CallBoxWidth 140, the Higher box spans x 242 to 382 and the Lower box 408 to 548. Both
// share y 360 to 423, since CallBoxHeight is 63.
constexpr Point HigherBoxPosition = {242, 360};
constexpr Point LowerBoxPosition = {408, 360};
constexpr int32_t CallBoxWidth = 140;
constexpr int32_t CallBoxHeight = 63;
constexpr Point DirectionBoxPosition = {34, 455};

// The file of each jingle kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RezuvEzuZedi\\MFCJackpot.mp3",
    ElectricBuzzJingle,
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .anticipationReset = AnticipationReset::CounterC,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace RezuvEzuZedi
