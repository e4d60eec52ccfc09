#pragma once
// The constant data of "Zivozazuv Uzedivod Eruzidovor": pay table, reel strips, file names and the
// layout of its two bonus games.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace ZuzudizidOvezivurIzuzareder {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet, the Wild row from a single Wild on reel 1.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 40, 150},      // 1 Beer bottle and mug
    {0, 2, 25, 75, 250},      // 2 Dark beer
    {0, 0, 20, 50, 200},      // 3 Keg
    {0, 0, 10, 40, 100},      // 4 Light beer
    {0, 2, 25, 50, 250},      // 5 Pale beer
    {0, 2, 25, 200, 500},     // 6 Pints
    {0, 2, 50, 250, 500},     // 7 Stout
    {0, 0, 20, 50, 150},      // 8 Wine
    {0, 0, 3, 25, 100},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},          // 10 Bonus1
    {0, 0, 0, 0, 0},          // 11 Bonus2
    {2, 10, 100, 1000, 2500}, // 12 Wild
};

// Lines read from reel 1 with the Wild (12) standing in for every symbol but the Scatter and the two
// bonus symbols, which end a run; a run of Scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(12, SymbolsOf({9, 10, 11}), SymbolsOf({9}));

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 4, 3, 11, 8, 4, 6, 5, 9, 1, 8,  2, 11, 4, 5, 4, 5,  8, 1, 8, 11, 2, 4,  9, 8, 2, 1, 12, 7, 1, 11, 4,
     4, 1, 4, 8,  6, 1, 9, 6, 8, 3, 11, 4, 4,  3, 1, 1, 11, 4, 3, 1, 2,  1, 11, 2, 6, 7, 3, 5,  9, 8, 2,  5},
    {7, 4, 3, 11, 8, 2, 6,  5, 9, 4, 8,  3, 11, 4, 5, 4, 5, 8, 1, 8, 1, 2, 4,  9, 8, 2, 2, 7, 7, 1, 3, 12,
     4, 1, 4, 8,  6, 1, 11, 3, 8, 3, 11, 4, 1,  3, 1, 1, 4, 4, 3, 1, 2, 1, 11, 1, 6, 7, 3, 5, 9, 8, 2, 5},
    {7, 4,  3, 11, 8, 2, 6, 3, 9, 7, 8,  2, 10, 4, 3, 4, 5,  1, 1, 8, 10, 2, 4,  10, 8, 12, 1, 7, 7, 1, 8, 4,
     2, 11, 4, 5,  6, 1, 5, 6, 8, 3, 11, 4, 2,  3, 1, 1, 10, 4, 3, 1, 2,  1, 11, 2,  6, 10, 3, 5, 9, 8, 2, 5},
    {7, 4,  3, 10, 8, 2, 6, 5, 9, 12, 8, 2, 10, 4, 5, 4, 5, 7, 1, 8, 10, 2, 4, 10, 8, 2, 1, 4, 7, 1, 8, 4,
     2, 10, 4, 6,  6, 1, 9, 6, 8, 3,  1, 4, 2,  3, 1, 1, 4, 4, 3, 1, 2,  1, 2, 2,  6, 7, 3, 5, 1, 8, 2, 5},
    {7, 4,  3, 10, 8, 2, 6, 5, 9, 12, 8, 2, 10, 4, 5, 4, 5, 7, 1, 8, 10, 2, 4, 8, 8, 2, 1, 4, 7, 1, 8, 4,
     2, 10, 4, 3,  6, 1, 9, 6, 8, 3,  1, 4, 8,  3, 1, 1, 4, 4, 3, 1, 2,  1, 2, 2, 6, 7, 3, 5, 1, 8, 2, 5},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 4, 3,  11, 8, 4, 6, 5, 9, 1, 8,  2, 11, 4, 5, 4, 5,  8, 1, 8, 11, 2, 4,  9, 8, 2, 1, 12, 7, 1, 11, 4,
     4, 1, 12, 8,  6, 1, 9, 6, 8, 3, 11, 4, 4,  3, 1, 1, 11, 4, 3, 1, 2,  1, 11, 2, 6, 7, 3, 5,  9, 8, 2,  5},
    {7, 4, 3,  11, 8, 2, 6,  5, 9, 4, 8,  2, 11, 4, 5, 4, 5, 8, 2, 8, 1, 2, 4,  9, 12, 2, 2, 7, 7, 1, 3, 12,
     4, 1, 12, 8,  6, 1, 11, 3, 8, 3, 11, 4, 1,  3, 1, 1, 4, 4, 3, 1, 2, 1, 11, 1, 6,  7, 3, 5, 9, 8, 2, 5},
    {7, 4,  3, 11, 8,  2, 6, 3, 9, 7, 8,  2,  10, 4,  3, 12, 5, 1, 1, 12, 10, 2,
     4, 10, 8, 12, 1,  7, 7, 1, 8, 4, 2,  11, 4,  5,  6, 11, 5, 6, 8, 3,  11, 4,
     2, 3,  1, 1,  10, 4, 3, 1, 2, 1, 11, 2,  6,  10, 3, 5,  9, 8, 2, 5},
    {7, 4,  3, 10, 8, 2, 6, 5, 9, 12, 8, 2, 10, 4, 5, 4, 5, 7, 1, 8, 10, 2, 4, 10, 8, 2, 1, 12, 7, 1, 8, 4,
     2, 10, 4, 6,  6, 1, 9, 6, 8, 3,  1, 4, 2,  3, 1, 1, 4, 4, 3, 1, 2,  1, 2, 2,  6, 7, 3, 5,  1, 8, 2, 5},
    {7, 4,  3, 10, 8, 2, 6, 5, 9, 12, 8, 2, 10, 4, 5, 4, 5, 7, 12, 8, 10, 2, 4, 8, 8, 2, 1, 10, 7, 12, 8, 4,
     2, 10, 4, 3,  6, 1, 9, 6, 8, 3,  1, 4, 8,  3, 1, 1, 4, 4, 3,  1, 2,  1, 2, 2, 6, 7, 3, 5,  1, 8,  2, 5},
};

// Folders. The symbol movies and the logo frames are spelled with a lower-case "gfx"; the file layer
// matches names without regard to case.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\Symbols\\";
constexpr const char* MoviesFolder = "..\\gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\Symbols\\";
constexpr const char* SpeedPourFolder = "..\\Gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\SpeedPour\\";
constexpr const char* FooFooFolder = "..\\Gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\FooFoo\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZuzudizidOvezivurIzuzareder\\LogoAnim\\Logo%d.jpg";
constexpr int32_t LogoFrames = 2;
constexpr uint32_t LogoFrameMs = 12000;

// Static pictures by symbol id - 1, in the symbols folder; the .psd ones carry alpha.
struct SymbolPictureFile {
    const char* name;
    bool hasAlpha;
};
constexpr SymbolPictureFile SymbolFiles[SymbolCount] = {
    {"BeerBottleMug.psd", true}, {"DarkBeer.jpg", false}, {"Keg.psd", true},        {"LightBeer.jpg", false},
    {"PaleBeer.jpg", false},     {"Pints.psd", true},     {"StoutBeer.jpg", false}, {"Wine.psd", true},
    {"Scatter.psd", true},       {"Bonus1.psd", true},    {"Bonus2.psd", true},     {"Wild.psd", true},
};

// Symbol movies by symbol id - 1, in the movies folder: the file (none for symbols 1 and 3), whether
// it carries alpha, the rest on its last frame between passes (0: none) and the frame a pass starts
// again from.
struct SymbolMovieFile {
    const char* name;
    bool hasAlpha;
    uint32_t loopDelayMs;
    uint32_t loopStartFrame;
};
constexpr SymbolMovieFile SymbolMovies[SymbolCount] = {
    {nullptr, false, 0, 0},
    {"DarkBeer.bik", false, 1000, 0},
    {nullptr, false, 0, 0},
    {"LightBeer.bik", false, 1000, 0},
    {"PaleBeer.bik", false, 1000, 0},
    {"Pints.bik", true, 1000, 0},
    {"StoutBeer.bik", false, 1000, 0},
    {"Wine.bik", true, 0, 0},
    {"Scatter.bik", true, 1000, 0},
    {"Bonus1.bik", true, 1500, 0},
    {"Bonus2.bik", true, 1500, 0},
    {"Wild.bik", true, 0, 47},
};

// Win sounds by symbol id; Beer bottle and mug, Keg and the bonus symbols have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORDark.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORLight.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORPaleAle.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORPints.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORExtraStout.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORWine.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORWild.mp3",
};
// A Wild line chooses the win sound only from two Wilds on.
constexpr MinimumRun WinSoundMinimumRuns[] = {{12, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORSmallJack.mp3",
    "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\BORLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"POUR ME A COLD ONE!", "ONE MORE ROUND!"};

// Music relay points.
constexpr uint32_t SpeedPourMusicRelayMs = 29563;
constexpr uint32_t FooFooMusicRelayMs = 22492;
constexpr uint32_t BarAmbienceRelayMs = 10000;

// ----- Speed Pour -----

constexpr int32_t TapCount = 4;
constexpr int32_t MaxBeers = 20;
constexpr int32_t MugPictureCount = 6;
// Frames per second of the taps' pouring movies before the shuffle.
constexpr int32_t TapSpeeds[TapCount] = {8, 15, 30, 50};
// Multiplier of the total bet paid by each beer.
constexpr int32_t BeerMultipliers[MaxBeers] = {1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
constexpr int32_t PourSeconds = 30;
constexpr uint32_t SpeedPourEndWaitMs = 1500;

constexpr HitRect TapHitAreas[TapCount] = {
    {80, 113, 184, 340}, {263, 113, 137, 340}, {401, 113, 137, 340}, {538, 113, 193, 340}};
constexpr Point TapHoverPositions[TapCount] = {{185, 186}, {294, 186}, {452, 186}, {565, 186}};

// Font sheets: cell size, glyphs per row, glyph count from "0" and the widths.
constexpr int32_t BottomFontWidths[11] = {23, 18, 24, 24, 25, 24, 23, 24, 23, 23, 26};
constexpr int32_t TimerFontWidths[10] = {27, 27, 27, 27, 27, 27, 27, 27, 27, 27};
constexpr int32_t EndFontWidths[10] = {58, 44, 61, 59, 62, 59, 60, 62, 60, 59};

// ----- Foo Foo -----

constexpr int32_t BottleCount = 7;
constexpr int32_t FruitCount = 6;
constexpr int32_t DecorationCount = 5;
constexpr int32_t EffectCount = 4;
constexpr int32_t BottlesPicked = 3;
constexpr int32_t MeterLevels = 10;
constexpr int32_t MeterFramesPerLevel = 16;
constexpr int32_t FillFrameCount = 62;
constexpr int32_t FullFill = 720;
constexpr int32_t FillPerMeterStep = 80;
constexpr uint32_t FooFooPickPauseMs = 2000;
constexpr uint32_t PlaceWaitMs = 1000;
constexpr uint32_t PourWaitMs = 1500;
constexpr uint32_t PourStepMs = 20;
constexpr uint32_t AnimationStepMs = 67;

// Hidden values in credits per credit bet per line, before the shuffle.
constexpr int32_t BottleValues[BottleCount] = {3, 4, 6, 8, 10, 12, 20};
constexpr int32_t FruitValues[FruitCount] = {4, 6, 8, 11, 15, 25};
constexpr int32_t DecorationValues[DecorationCount] = {5, 10, 15, 20, 35};
constexpr int32_t EffectValues[EffectCount] = {5, 10, 25, 40};

// The pick sound ("BORCredits%d.mp3") of a value: the first step whose bound, times the bet per line,
// the value does not exceed.
struct PickSoundStep {
    int32_t upTo;
    int32_t sound;
};
constexpr PickSoundStep BottleSounds[] = {{4, 1}, {8, 2}, {10, 3}, {12, 4}, {20, 5}};
constexpr PickSoundStep FruitSounds[] = {{6, 1}, {8, 2}, {11, 3}, {15, 4}, {25, 5}};
constexpr PickSoundStep DecorationSounds[] = {{5, 1}, {10, 2}, {15, 3}, {20, 4}, {35, 5}};
constexpr PickSoundStep EffectSounds[] = {{5, 2}, {10, 3}, {25, 4}, {40, 5}};

// Red, green and blue of bottles 1 to 7.
struct BottleColour {
    int32_t red, green, blue;
};
constexpr BottleColour BottleColours[BottleCount] = {{254, 246, 193}, {255, 196, 120}, {52, 250, 31},
                                                     {255, 0, 0},     {199, 128, 65},  {39, 14, 0},
                                                     {255, 139, 62}};

// Font sheets of the pick screens. The large value fonts give "9" the advance of the other digits.
constexpr int32_t BoxFontWidths[10] = {21, 17, 22, 21, 22, 22, 22, 22, 22, 21};
constexpr int32_t TotalFontWidths[10] = {17, 12, 17, 17, 18, 17, 17, 17, 17, 17};
constexpr int32_t ValueFontWidths[10] = {45, 46, 46, 47, 44, 45, 46, 45, 45, 45};

// Pictures, in the Foo Foo folder.
constexpr const char* StageBackgrounds[6] = {"foofooBottlesBack.jpg",
                                             "foofooFruitBack.jpg",
                                             "foofooDecorBack.jpg",
                                             "foofooEffectBack.jpg",
                                             "AssemblyScreen\\foofooAssemblyBack.jpg",
                                             "AssemblyScreen\\foofooAssemblyBack2.jpg"};
constexpr const char* FruitPictures[FruitCount] = {"StrawberryMO.jpg", "CherryMO.jpg",    "OrangeMO.jpg",
                                                   "LimeMO.jpg",       "PineappleMO.jpg", "KiwiMO.jpg"};
constexpr const char* DecorationPictures[DecorationCount] = {"Straw1MO.jpg", "CloverMO.jpg", "UmbrellaMO.jpg",
                                                             "SmileyMO.jpg", "Straw2MO.jpg"};
constexpr const char* EffectPictures[EffectCount] = {"SparklerMO.jpg", "GloStickMO.jpg", "FireMO.jpg",
                                                     "BubblesMO.jpg"};
constexpr const char* StagePrompts[5] = {"SelectBottles.psd", "SelectFruit.psd", "SelectFruit2.psd",
                                         "SelectDecor.psd", "SelectEffect.psd"};
constexpr const char* GobletFruitPictures[FruitCount][2] = {
    {"AssemblyScreen\\Strawberry.psd", "AssemblyScreen\\Strawberry.psd"},
    {"AssemblyScreen\\Cherry.psd", "AssemblyScreen\\Cherry.psd"},
    {"AssemblyScreen\\Orange1.psd", "AssemblyScreen\\Orange2.psd"},
    {"AssemblyScreen\\Lime1.psd", "AssemblyScreen\\Lime2.psd"},
    {"AssemblyScreen\\Pineapple1.psd", "AssemblyScreen\\Pineapple2.psd"},
    {"AssemblyScreen\\Kiwi1.psd", "AssemblyScreen\\Kiwi2.psd"}};
constexpr const char* GobletDecorationPictures[DecorationCount] = {
    "AssemblyScreen\\Straw1.psd", "AssemblyScreen\\Clover.psd", "AssemblyScreen\\Umbrella.psd",
    "AssemblyScreen\\Smiley.psd", "AssemblyScreen\\Straw2.psd"};
// Effects 2 and 3 show as movies instead.
constexpr const char* GobletEffectPictures[2] = {"AssemblyScreen\\Sparkler.psd",
                                                 "AssemblyScreen\\GloStick.psd"};
constexpr const char* EffectMovies[3] = {"AssemblyScreen\\foofooFire.bik",
                                         "AssemblyScreen\\foofooBubbles.bik",
                                         "AssemblyScreen\\SparklerAnim.bik"};

// Layout, items numbered from 0.
constexpr Point PromptPositions[5] = {{91, 455}, {46, 455}, {19, 455}, {44, 455}, {29, 456}};
constexpr Point BottleHoverPositions[BottleCount] = {{0, 116},   {62, 149},  {88, 107}, {229, 93},
                                                     {186, 139}, {216, 110}, {379, 88}};
constexpr Point PickedBottlePositions[BottleCount] = {{23, 117},  {140, 159}, {251, 109}, {359, 97},
                                                      {450, 141}, {564, 111}, {676, 91}};
constexpr HitRect BottleHitAreas[BottleCount] = {
    {26, 118, 98, 321},   {142, 159, 100, 271}, {254, 111, 90, 310}, {361, 99, 80, 323},
    {452, 142, 101, 281}, {568, 117, 84, 309},  {679, 95, 92, 342}};
constexpr Point FruitPositions[FruitCount] = {{148, 117}, {358, 120}, {515, 105},
                                              {77, 307},  {318, 291}, {536, 289}};
constexpr Point DecorationPositions[DecorationCount] = {
    {38, 59}, {216, 192}, {340, 203}, {550, 190}, {654, 75}};
constexpr Point EffectPositions[EffectCount] = {{0, 60}, {537, 202}, {333, 93}, {337, 300}};
constexpr Point BottleValuePositions[BottleCount] = {{72, 225},  {185, 302}, {299, 225}, {400, 374},
                                                     {502, 295}, {610, 221}, {724, 374}};
constexpr Point FruitValuePositions[FruitCount] = {{208, 190}, {400, 214}, {599, 190},
                                                   {148, 370}, {400, 364}, {617, 358}};
constexpr Point DecorationValuePositions[DecorationCount] = {
    {116, 335}, {266, 316}, {429, 334}, {580, 314}, {727, 335}};
constexpr Point EffectValuePositions[EffectCount] = {{123, 261}, {633, 306}, {414, 165}, {405, 430}};
constexpr Rect BottomBoxes[5] = {{28, 561, 97, 595},
                                 {158, 561, 227, 595},
                                 {291, 561, 360, 595},
                                 {422, 561, 491, 595},
                                 {565, 561, 634, 595}};
constexpr int32_t MeterX[MeterLevels] = {16, 92, 169, 250, 327, 401, 472, 557, 633, 694};
constexpr int32_t MeterY = 456;
constexpr Point GobletFruitPositions[FruitCount][2] = {{{436, 180}, {436, 180}}, {{402, 165}, {402, 165}},
                                                       {{417, 157}, {407, 157}}, {{429, 168}, {416, 169}},
                                                       {{409, 164}, {401, 164}}, {{419, 162}, {407, 163}}};
constexpr Point GobletDecorationPositions[DecorationCount] = {
    {141, 84}, {301, 125}, {264, 162}, {307, 125}, {280, 9}};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .anticipationReset = AnticipationReset::CounterC,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace ZuzudizidOvezivurIzuzareder
