#pragma once
// The constant data of "Rovurozoz": pay table, both strip sets, the line rule, the symbols' pictures,
// animations and sounds, and the files, award tables and layout of the Plunger and Recipe bonuses.
#include <array>
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Fireworks {

inline constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol; 9, 10 and 11 pay nothing on a line.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 30, 100, 1000},    // 1 Big seven
    {0, 0, 50, 100, 2500},    // 2 Bundle
    {0, 0, 10, 40, 200},      // 3 Buzz bomb
    {0, 2, 5, 20, 100},       // 4 Cherry bomb
    {0, 5, 10, 20, 100},      // 5 Sky duke
    {0, 0, 20, 50, 300},      // 6 Roman candle
    {0, 0, 10, 30, 150},      // 7 Sparklers
    {0, 0, 25, 70, 500},      // 8 Wheel
    {0, 0, 0, 0, 0},          // 9 Plunger bonus
    {0, 0, 0, 0, 0},          // 10 Recipe bonus
    {0, 0, 0, 0, 0},          // 11 on no strip
    {0, 10, 100, 2000, 5000}, // 12 Black dogs, the wild
};

// Symbol ids by strip position, reels 1 to 5. 9 stands only on reels 1 to 3, 10 only on reels 3 to 5;
// position 3 of reels 1 to 3 holds a 9 and position 28 of reels 3 to 5 a 10 in both sets.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 4, 6, 9, 3, 7, 5, 8, 7, 5, 8, 3, 7, 4, 6, 1, 8, 6, 7, 3, 7, 3, 1, 6, 3, 1, 7, 5, 4,  5, 3, 4,
     8, 5, 1, 2, 9, 5, 4, 7, 5, 6, 4, 6, 3, 4, 5, 2, 9, 4, 6, 8, 4, 5, 9, 7, 1, 2, 6, 8, 12, 3, 7, 8},
    {2, 4, 6, 9, 3, 7, 5,  8, 9, 3, 4, 3,  7, 4, 6, 1, 8, 6, 2, 3, 7, 5, 1, 6, 7, 1, 7, 5, 4, 5, 3, 4,
     3, 5, 1, 7, 8, 5, 12, 7, 5, 6, 4, 12, 3, 4, 5, 2, 9, 4, 6, 8, 4, 5, 9, 7, 1, 2, 6, 8, 9, 3, 7, 8},
    {2,  4, 6, 9, 3, 7, 4,  8, 9, 1, 4, 3,  7, 5, 6, 1, 8, 2, 10, 3, 7, 10, 1, 6, 1, 8, 7, 5, 10, 5, 3, 4,
     12, 4, 6, 7, 8, 5, 10, 3, 5, 6, 4, 10, 3, 4, 5, 2, 9, 4, 6,  5, 8, 5,  9, 7, 1, 2, 6, 8, 9,  3, 7, 8},
    {2, 4, 6, 5, 3, 12, 5,  8, 4, 1, 4, 3, 7, 12, 6, 1, 8,  5, 2, 3, 7, 10, 1,  6, 4, 6, 7, 5, 10, 5, 3, 4,
     3, 5, 1, 4, 8, 5,  10, 7, 5, 3, 6, 3, 7, 4,  8, 7, 10, 4, 6, 2, 8, 5,  10, 7, 1, 2, 6, 8, 4,  3, 7, 2},
    {2, 4, 6, 12, 3, 7, 5,  8, 7, 6, 8, 3, 7, 12, 6, 1, 3,  6, 4, 3, 7, 5, 1,  6, 3, 2, 7, 5, 10, 5, 3, 4,
     1, 3, 6, 4,  8, 5, 10, 7, 5, 7, 4, 5, 3, 4,  5, 2, 10, 4, 6, 2, 4, 5, 10, 7, 1, 2, 6, 8, 1,  3, 7, 8},
};
// More wilds.
inline constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {2, 4,  6, 9, 3, 7, 5, 8, 7, 5, 2, 3, 7, 4, 6, 1, 8, 6, 7, 3, 12, 3, 1, 6, 3, 1, 7, 5, 12, 5, 3, 4,
     8, 12, 1, 2, 9, 5, 4, 7, 5, 6, 4, 6, 3, 4, 5, 2, 9, 4, 6, 8, 4,  5, 9, 7, 1, 2, 6, 8, 12, 3, 7, 8},
    {2, 4, 6, 9, 3, 7, 5,  8, 9, 3, 4, 8,  12, 4, 6, 1, 8, 6, 2, 3, 7, 5, 1, 6, 7, 1, 2, 12, 4, 5, 3, 12,
     3, 5, 1, 7, 8, 5, 12, 7, 5, 6, 4, 12, 3,  4, 5, 2, 9, 4, 6, 8, 4, 5, 9, 7, 1, 2, 6, 8,  9, 3, 7, 8},
    {2,  4, 6, 9, 3, 7, 12, 8, 9, 1, 12, 3,  7, 5, 6, 1, 8, 2, 10, 3, 7, 10, 1, 6, 1, 8, 7, 5, 10, 12, 3, 4,
     12, 4, 6, 7, 8, 5, 10, 3, 5, 6, 4,  10, 3, 4, 5, 2, 9, 4, 6,  5, 8, 5,  9, 7, 1, 2, 6, 8, 9,  3,  7, 8},
    {2, 4, 6, 5, 3, 12, 5,  8, 4, 1, 12, 3, 7, 12, 6, 1, 8,  12, 2, 3, 7, 10, 1,  7, 6, 5, 7, 6, 10, 5, 3, 4,
     3, 5, 1, 4, 8, 5,  10, 7, 5, 3, 6,  3, 7, 4,  8, 7, 10, 4,  6, 2, 8, 5,  10, 7, 1, 2, 6, 8, 4,  3, 7, 2},
    {2, 4, 6, 12, 3, 7, 5,  8, 7, 6, 8, 3, 7, 12, 6, 1, 3,  6, 12, 3, 7, 5, 1,  6, 3, 2, 7, 12, 10, 5, 3, 4,
     1, 3, 6, 4,  8, 5, 10, 7, 5, 7, 4, 5, 3, 4,  5, 2, 10, 4, 6,  2, 4, 5, 10, 7, 1, 2, 6, 8,  1,  3, 7, 8},
};

// The line reading: wild 12, the two bonus symbols and 11 ending runs, a run of 11 unpaid.
inline constexpr PaylineRule LineRule = StandardWildRule(12, SymbolsOf({9, 10, 11}), SymbolsOf({11}));

// The stops the developer keys force: a 9 on the bottom row of reels 1 to 3, or a 10 on reels 3 to 5.
inline constexpr int32_t ForcedPlungerStop = 3;
inline constexpr int32_t ForcedRecipeStop = 28;

inline constexpr const char* MarqueeTexts[2] = {"THE ROCKETS RED GLARE!", "EXPLOSIVE WINNINGS!"};

// ----- Folders -----
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Rovurozoz\\";
inline constexpr const char* LowerGfxFolder = "..\\gfx\\SlotGames\\Rovurozoz\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Rovurozoz\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Rovurozoz\\Symbols\\";
inline constexpr const char* Bonus1Folder = "..\\Gfx\\SlotGames\\Rovurozoz\\Bonus1\\";
inline constexpr const char* RocketFolder = "..\\gfx\\SlotGames\\Rovurozoz\\Bonus1\\";
inline constexpr const char* Bonus2Folder = "..\\Gfx\\SlotGames\\Rovurozoz\\Bonus2\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Rovurozoz\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Rovurozoz\\Logo%d.psd";
inline constexpr const char* ContainerMapPath =
    "..\\gfx\\SlotGames\\Rovurozoz\\Bonus2\\ContainersSelectionMap.bmp";
inline constexpr const char* BonusNumberFontPath =
    "..\\Gfx\\SlotGames\\Rovurozoz\\Bonus1\\BDKBlueRibbonMathFont20x45.fnt";
inline constexpr const char* RecipeNumberFontPath =
    "..\\Gfx\\SlotGames\\Rovurozoz\\Bonus2\\BDKRecipeNumber23x38.fnt";

// ----- Symbols and their animations -----
// Symbol pictures by id - 1; 11, on no strip, borrows the wheel's.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "BigSeven.psd",  "Bundle.psd", "BuzzBomb.psd",      "CherryBomb.psd", "SkyDuke.psd", "RomanCandle.psd",
    "Sparklers.psd", "Wheel.psd",  "BigStickBonus.psd", "PartyPop.psd",   "Wheel.psd",   "BlackDogs.psd",
};

// The frames in order, then the frame `held` for `hold` more steps.
template <int Frames, int Hold> constexpr std::array<int, Frames + Hold> HoldSequence(int held) {
    std::array<int, Frames + Hold> sequence{};
    for (int step = 0; step < Frames + Hold; ++step)
        sequence[step] = step < Frames ? step : held;
    return sequence;
}
inline constexpr auto BlackDogsSequence = HoldSequence<9, 7>(8);
inline constexpr auto BuzzBombSequence = HoldSequence<13, 7>(0);
inline constexpr auto CherryBombSequence = HoldSequence<12, 13>(11);
inline constexpr int RomanCandleSequence[13] = {0, 1, 2, 3, 4, 4, 4, 5, 6, 7, 0, 0, 0};
// The seven's table: row 0 builds up, row 1 plays while it rises.
inline constexpr int SevenTableColumns = 16;
inline constexpr int SevenTable[2][SevenTableColumns] = {
    {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
};

// The win animations: index symbol - 1 for symbols 1 to 10, and the last for the wild 12.
inline constexpr int AnimationCount = 11;
inline constexpr int WildAnimation = 10;
constexpr int AnimationIndex(int32_t symbol) {
    return symbol >= 1 && symbol <= 10 ? symbol - 1 : symbol == 12 ? WildAnimation : -1;
}
struct AnimationFile {
    int32_t symbol;
    const char* pattern; // under AnimationsFolder
    int frames;
    int firstNumber;
    uint32_t frameMs;
    const int* sequence;
    int sequenceLength;
};
// In the order the loader reads them.
inline constexpr AnimationFile AnimationFiles[AnimationCount] = {
    {1, "BigSeven\\BigSeven_%03d.psd", 31, 0, 67, nullptr, 0},
    {12, "BlackDogs\\BlackDogs_%03d.psd", 9, 0, 67, BlackDogsSequence.data(), 16},
    {2, "Bundle\\BundleSymbol_%03d.psd", 12, 0, 67, nullptr, 0},
    {3, "BuzzBomb\\BuzzBomb_%03d.psd", 13, 0, 67, BuzzBombSequence.data(), 20},
    {4, "CherryBomb\\CherryBomb_%03d.psd", 12, 0, 67, CherryBombSequence.data(), 25},
    {10, "PartyPops\\PartyPop_%03d.psd", 17, 0, 67, nullptr, 0},
    {5, "SkyDuke\\SkyDuke_%03d.psd", 16, 0, 67, nullptr, 0},
    {6, "RomanCandle\\RomanCandel_%03d.psd", 8, 0, 67, RomanCandleSequence, 13},
    {7, "Sparklers\\Sparklers_%03d.psd", 9, 0, 84, nullptr, 0},
    {8, "Wheel\\Wheel_%03d.psd", 10, 1, 67, nullptr, 0},
    {9, "BigStickBonus\\BigStickBonus_%03d.psd", 20, 0, 67, nullptr, 0},
};
// Which of them each load step reads (indexes into AnimationFiles); the balls come with the third.
inline constexpr int AnimationSteps[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, -1}};
inline constexpr const char* CandleBallsFile = "RomanCandle\\RomanCandelBalls.psd";
inline constexpr const char* BundleRocketPattern = "Bundle\\BundelRocketExp_%03d.psd";
inline constexpr int BundleRocketFrames = 20;

// ----- Sounds of the reels -----
inline constexpr const char* WinSoundFiles[8] = {
    "FWBigSeven.mp3", "FWBundle.mp3",      "FWBuzzBomb.mp3",  "FWCherryBomb.mp3",
    "FWSkyDuke.mp3",  "FWRomanCandle.mp3", "FWSparklers.mp3", "FWWheel.mp3",
};
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Rovurozoz\\FWIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Rovurozoz\\FWSmallJack.mp3",
    "..\\Sounds\\SlotGames\\Rovurozoz\\FWLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
inline constexpr const char* AnticipationFiles[6] = {
    "FWLaunchBonusTrig1.mp3", "FWLaunchBonusTrig2.mp3", "FWLaunchBonusTrig3.mp3",
    "FWMixBonusTrig1.mp3",    "FWMixBonusTrig2.mp3",    "FWMixBonusTrig3.mp3",
};

// ----- The bonus stage -----
inline constexpr uint32_t BurstPalette[8] = {0xFFFFFF, 0xFF7F7F, 0x7FFF7F, 0x7F7FFF,
                                             0x7FFFFF, 0xFF7FFF, 0xFFFF7F, 0xFF7F00};
inline constexpr const char* WhistleFiles[8] = {"Whistle1.mp3",   "Whistle2.mp3",   "Whistle3.mp3",
                                                "FWWhistle1.mp3", "FWWhistle2.mp3", "FWWhistle3.mp3",
                                                "FWWhistle4.mp3", "FWWhistle5.mp3"};
inline constexpr const char* PopFiles[13] = {
    "Pop1.wav",   "Pop2.wav",   "Pop3.wav",   "Pop4.wav",   "FWPop1.mp3", "FWPop2.mp3", "FWPop3.mp3",
    "FWPop4.mp3", "FWPop5.mp3", "FWPop6.mp3", "FWPop7.mp3", "FWPop8.mp3", "FWPop9.mp3"};
inline constexpr const char* BoomFiles[5] = {"Boom1.wav", "Boom2.wav", "FWBoom1.mp3", "FWBoom2.mp3",
                                             "FWBoom3.mp3"};
inline constexpr const char* FuseFiles[3] = {"FWFuse1.mp3", "FWFuse2.mp3", "FWFuse3.mp3"};
inline constexpr const char* LaunchFiles[5] = {"FWLaunch1.mp3", "FWLaunch2.mp3", "FWLaunch3.mp3",
                                               "FWLaunch4.mp3", "FWLaunch5.mp3"};
inline constexpr const char* PlungerPullFile = "FWLaunchBonus\\FWPlunger.mp3";
inline constexpr const char* SizzleFile = "Sizzle.wav";

// Bursts of a rocket: 50, 200 and 400 pixels; the overhead style has 26 frames, the side style 23 for
// the two smaller sizes and 28 for the largest.
inline constexpr int BurstSizes = 3;
inline constexpr int OverheadFrames = 26;
inline constexpr int SideFrames = 28;
inline constexpr int SmallSideFrames = 23;
inline constexpr int BurstHalfSizes[BurstSizes] = {25, 100, 200};
inline constexpr const char* OverheadPatterns[BurstSizes] = {
    "Effects\\Explosions\\OverheadEXP50x50_%03d.psd", "Effects\\Explosions\\OverheadEXP200x200_%03d.psd",
    "Effects\\Explosions\\OverheadEXP400x400_%03d.psd"};
inline constexpr const char* SidePatterns[BurstSizes] = {"Effects\\Explosions\\SideExp50x50_%03d.psd",
                                                         "Effects\\Explosions\\SideExp200x200_%03d.psd",
                                                         "Effects\\Explosions\\SideExp400x400_%03d.psd"};
inline constexpr int BlastOffFrames = 33;
inline constexpr const char* BlastOffPattern = "Effects\\BlastOff\\BlastOff_%03d.psd";

// ----- Plunger bonus -----
inline constexpr int PlungerCount = 4;
inline constexpr int RocketBurstSlots = 20;
inline constexpr int AwardEntries = 20;
inline constexpr int32_t PlungerAwardTables[3][AwardEntries] = {
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5},
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5},
};
inline constexpr HitRect PlungerRects[PlungerCount] = {
    {92, 269, 102, 104}, {284, 269, 102, 104}, {450, 269, 102, 104}, {605, 269, 102, 104}};
inline constexpr Point LaunchPoints[PlungerCount] = {{221, 12}, {338, 12}, {444, 12}, {565, 12}};
inline constexpr int32_t BlastOffX[PlungerCount] = {125, 250, 352, 478};
inline constexpr Point NumberPoints[PlungerCount] = {{87, 422}, {295, 429}, {475, 427}, {655, 420}};
inline constexpr const char* RocketFiles[PlungerCount] = {"BigSevenBonus.psd", "LilRocketBonus.psd",
                                                          "SkyDukeBonus.psd", "SkinyRocketBonus.psd"};
inline constexpr const char* NumberFiles[PlungerCount][2] = {{"One.psd", "OneGrey.psd"},
                                                             {"Two.psd", "TwoGrey.psd"},
                                                             {"Three.psd", "ThreeGrey.psd"},
                                                             {"Four.psd", "FourGrey.psd"}};
// Mouse-over then pulled, plungers A to D.
inline constexpr const char* PlungerFiles[PlungerCount][2] = {
    {"Plungers\\PlungersA_MouseOver_92x353.psd", "Plungers\\PlungerA_MouseClick_92x353.psd"},
    {"Plungers\\PlungersB_MouseOver_284x353.psd", "Plungers\\PlungersB_MouseClick_284x353.psd"},
    {"Plungers\\PlungersC_MouseOver_450x353.psd", "Plungers\\PlungersC_MouseClick_450x353.psd"},
    {"Plungers\\PlungersD_MouseOver_605x353.psd", "Plungers\\PlungersD_MouseClick_605x353.psd"},
};
// Flight lengths 3000 to 5500 ms and their speeds, pixels per second.
inline constexpr float PlungerFlightSpeeds[6] = {600, 650, 700, 750, 800, 1000};
// The pan that brings the rockets into view: limits of the foreground, hill and sky, pixels (and their
// rates, pixels per second).
inline constexpr float PanLimits[3] = {59, 180, 24};

// ----- Recipe bonus -----
inline constexpr int ContainerCount = 19;
inline constexpr int GaugeLevels = 11;
inline constexpr int RecipeBurstSlots = 30;
inline constexpr int RecipeAwardEntries = 30;
enum Ingredient : int32_t { LiftCharge = 0, StarPellets = 1, BlackPowder = 2 };
inline constexpr int32_t RecipeAwardTables[3][RecipeAwardEntries] = {
    {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17,
     18, 19, 20, 22, 24, 26, 28, 30, 31, 32, 33, 34, 35, 36, 37},
    {2,  2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  5,  10, 10, 10,
     15, 15, 15, 20, 20, 20, 25, 25, 25, 30, 30, 40, 40, 50, 100},
    {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 10, 10, 10, 11, 12,
     13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 75},
};
inline constexpr int32_t ContainerUnits[ContainerCount] = {0, 1, 2, 3, 3, 4, 4, 5,  5, 6,
                                                           6, 7, 7, 8, 8, 9, 9, 10, 10};
struct ContainerFile {
    const char* highlight;
    const char* opened;
    Point position;
};
inline constexpr ContainerFile Containers[ContainerCount] = {
    {"Containers\\BoxA.psd", "Containers\\BoxA_MC.psd", {13, 386}},
    {"Containers\\BoxB.psd", "Containers\\BoxB_MC.psd", {88, 426}},
    {"Containers\\BoxC.psd", "Containers\\BoxC_MC.psd", {160, 409}},
    {"Containers\\BoxD.psd", "Containers\\BoxD_MC.psd", {451, 404}},
    {"Containers\\BoxE.psd", "Containers\\BoxE_MC.psd", {593, 369}},
    {"Containers\\BoxF.psd", "Containers\\BoxF_MC.psd", {653, 393}},
    {"Containers\\CanA.psd", "Containers\\CanA_MC.psd", {20, 437}},
    {"Containers\\CanB.psd", "Containers\\CanB_MC.psd", {10, 453}},
    {"Containers\\CanC.psd", "Containers\\CanC_MC.psd", {158, 388}},
    {"Containers\\CanD.psd", "Containers\\CanD_MC.psd", {270, 452}},
    {"Containers\\CanE.psd", "Containers\\CanE_MC.psd", {318, 415}},
    {"Containers\\CanF.psd", "Containers\\CanF_MC.psd", {395, 419}},
    {"Containers\\CanH.psd", "Containers\\CanH_MC.psd", {475, 471}},
    {"Containers\\CanI.psd", "Containers\\CanI_MC.psd", {598, 456}},
    {"Containers\\JugA.psd", "Containers\\JugA_MC.psd", {101, 384}},
    {"Containers\\JugB.psd", "Containers\\JugB_MC.psd", {213, 326}},
    {"Containers\\JugC.psd", "Containers\\JugC_MC.psd", {343, 443}},
    {"Containers\\JugD.psd", "Containers\\JugD_MC.psd", {514, 356}},
    {"Containers\\JugE.psd", "Containers\\JugE_MC.psd", {524, 404}},
};
// The first load step of the containers reads boxes A to F and cans A to C.
inline constexpr int FirstContainerStep = 9;
inline constexpr Point GaugePoints[3] = {{717, 229}, {717, 98}, {733, 99}};
inline constexpr const char* GaugeLevelPatterns[3] = {"RocketGauge\\LiftCharge_%03d.psd",
                                                      "RocketGauge\\StarPellets_%03d.psd",
                                                      "RocketGauge\\BlackPowder_%03d.psd"};
inline constexpr const char* IngredientNoteFiles[3] = {"LiftChargeChoose.psd", "StarPelletsChoose.psd",
                                                       "BlackPowderChoose.psd"};
inline constexpr HitRect KeepRect{304, 245, 58, 38};
inline constexpr HitRect TradeRect{363, 244, 67, 40};
inline constexpr HitRect RecipePlungerRect{213, 199, 75, 112};
// By the lift-charge gauge: the speed at the launch; by the black-powder gauge: the easing time.
inline constexpr float RecipeSpeeds[GaugeLevels] = {400,  500,  600,  700,  800, 900,
                                                    1000, 1100, 1200, 1300, 1500};
inline constexpr int32_t RecipeEasingMs[GaugeLevels] = {2000, 3000, 4000,  5000,  6000, 7000,
                                                        8000, 9000, 10000, 12000, 15000};
// Bursts by the star-pellet gauge: 0 and 10 fixed, the others the lower of a pair a coin may raise by one.
inline constexpr int32_t RecipeBurstCounts[GaugeLevels] = {1, 2, 6, 8, 10, 15, 18, 20, 23, 26, 30};
// The pouring sounds in the order they are opened; PourFileOfPick chooses by the pick.
inline constexpr const char* PourFiles[3] = {"FWMixBonus\\FWPowderPour.mp3", "FWMixBonus\\FWLiftCharge.mp3",
                                             "FWMixBonus\\FWStarPowder.mp3"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .jingleFiles = JingleFiles,
};

} // namespace Fireworks
