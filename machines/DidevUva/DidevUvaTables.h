/*
 * Holds the constant data of this machine: the pay table, three strip sets, folders and file
 * names, animation art, jingle and win sounds, screen positions, ink and tattoo bonus tuning,
 * developer-forced stops and the engine descriptor. Tables indexed by symbol use id - 1
 * (SymbolFiles, AnimationFiles, PayTable), except WinSoundFiles, which keeps slot 0 empty and uses
 * the id itself. Meter tables share one order of dice, luck and seven, matching InkSymbols.
 */
#pragma once
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

// The constant data of "Didev Uva", written as the machine's documents give it.
namespace DidevUva {

// Matches the enum ids 1 to 12.
constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; row 10 is x the total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 50, 250},      // 1 black cat
    {0, 2, 5, 25, 100},       // 2 devil
    {0, 0, 15, 75, 250},      // 3 dice
    {0, 0, 0, 0, 0},          // 4 Dev Ev Iv
    {0, 0, 15, 150, 400},     // 5 luck
    {0, 0, 5, 25, 100},       // 6 pinky
    {0, 5, 25, 300, 800},     // 7 seven
    {0, 0, 5, 50, 100},       // 8 skulls
    {0, 0, 10, 50, 125},      // 9 snake
    {0, 0, 2, 15, 90},        // 10 scatter
    {0, 0, 0, 0, 0},          // 11 bonus
    {0, 10, 200, 1000, 5000}, // 12 wild
};

// Symbol ids at each stop of each reel, used when balanceMode is 0 and no free spins are running
// or triggered.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 5, 1, 7, 11, 8, 6, 2, 11, 9, 8, 9,  2, 10, 9, 5, 8, 1,  2, 6, 8, 9, 11, 1, 3, 5, 2,  12, 3, 6, 2, 10,
     1, 8, 9, 8, 6,  9, 2, 7, 9,  5, 8, 10, 2, 9,  6, 8, 2, 11, 3, 2, 6, 8, 11, 6, 5, 7, 11, 3,  1, 6, 8, 3},
    {1, 5, 1, 7, 3, 8, 6, 7, 2, 9, 6, 2,  8, 10, 9, 8, 2, 6, 9, 8, 1, 6, 9, 2, 6, 5, 8, 12, 3, 6, 2, 10,
     8, 9, 6, 2, 1, 9, 2, 3, 9, 5, 8, 10, 2, 8,  1, 7, 6, 9, 3, 2, 1, 7, 9, 1, 5, 7, 6, 3,  1, 6, 8, 3},
    {1, 9, 7, 1, 11, 5, 6, 2, 11, 9, 8, 9,  2, 10, 9, 5, 8, 1, 2, 6, 3, 9, 11, 1, 8, 5, 2,  12, 3, 6, 2, 10,
     1, 8, 9, 8, 6,  9, 2, 7, 9,  1, 8, 10, 2, 9,  6, 3, 2, 9, 3, 2, 6, 5, 11, 6, 8, 7, 11, 1,  3, 6, 8, 3},
    {1, 5, 1, 7, 3, 8, 6, 7, 2, 9, 3, 2, 8, 10, 9, 5, 2, 6, 5, 8, 1, 6, 9, 2, 3, 5, 8, 12, 3, 6, 2, 10,
     8, 9, 6, 2, 5, 9, 2, 3, 9, 5, 8, 6, 2, 8,  1, 7, 6, 9, 3, 2, 1, 7, 9, 1, 5, 7, 6, 3,  1, 6, 8, 3},
    {1, 5, 1, 7, 11, 8, 6, 1, 11, 9, 3, 9, 2, 4, 9, 5, 2, 1, 5, 1,  8, 9, 11, 8, 3, 5, 6,  2, 3, 6, 2, 10,
     1, 8, 2, 8, 9,  7, 2, 3, 7,  5, 8, 4, 2, 9, 6, 7, 2, 9, 3, 12, 6, 8, 11, 6, 5, 7, 11, 3, 1, 6, 8, 3},
};
// Used instead of the real-world strips when balanceMode is nonzero.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {1,  5, 1, 7, 11, 8,  6, 2, 11, 12, 8,  9,  2, 10, 9,  5, 8, 1, 2, 6, 8, 9,
     11, 1, 3, 5, 2,  12, 3, 6, 2,  10, 1,  12, 9, 8,  6,  9, 2, 7, 9, 5, 8, 10,
     2,  9, 6, 8, 2,  11, 3, 2, 6,  9,  11, 6,  5, 7,  11, 3, 1, 6, 8, 3},
    {1, 5, 1,  7, 3, 8, 6, 7, 2, 9, 6, 2,  8, 10, 9, 8, 2,  6, 9, 8, 1, 6, 9, 12, 6, 5, 8, 12, 3, 6, 2, 10,
     8, 9, 12, 2, 1, 9, 2, 3, 9, 5, 8, 10, 2, 8,  1, 7, 12, 9, 3, 2, 1, 7, 9, 1,  5, 7, 6, 3,  1, 6, 8, 3},
    {1, 9, 7, 1, 11, 5,  6, 2, 11, 9, 8, 9,  2, 10, 9, 5, 8, 1, 2, 6, 3, 12, 11, 1, 8, 5, 2,  12, 3, 6, 2, 10,
     1, 8, 9, 8, 6,  12, 2, 7, 9,  1, 8, 10, 2, 9,  6, 3, 2, 9, 3, 2, 6, 5,  11, 6, 8, 7, 11, 1,  3, 6, 8, 3},
    {1, 5, 1,  7, 3, 8, 6, 7, 2, 9, 3, 2, 8, 10, 9, 5, 2, 6, 5, 8, 1, 6, 9, 2, 3, 5, 8, 12, 3, 6, 12, 10,
     8, 9, 12, 2, 5, 9, 2, 3, 9, 5, 8, 6, 2, 8,  1, 7, 6, 9, 3, 2, 1, 7, 9, 1, 5, 7, 6, 3,  1, 6, 8,  3},
    {1, 5,  1, 7, 11, 8, 6, 1, 11, 9, 3, 9, 2, 4, 9, 5, 2, 1, 5, 1,  8, 9, 11, 8, 3, 5, 6,  12, 3, 6, 2, 10,
     1, 12, 2, 8, 9,  7, 2, 3, 7,  5, 8, 4, 2, 9, 6, 7, 2, 9, 3, 12, 6, 8, 11, 6, 5, 7, 11, 3,  1, 6, 8, 3},
};
// Used on the spin that triggers free spins and through all of them.
constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {1,  5, 1, 7, 11, 8,  6, 7,  11, 9,  3,  9, 2,  10, 9,  5, 12, 1, 5, 7, 8, 9,
     11, 1, 3, 5, 2,  12, 3, 6,  2,  10, 1,  8, 12, 8,  5,  7, 2,  3, 7, 5, 8, 10,
     2,  9, 6, 7, 2,  11, 3, 12, 6,  8,  11, 6, 5,  7,  11, 3, 1,  6, 8, 3},
    {1, 5, 1,  7, 3, 8, 6, 7, 2, 9, 3, 2,  8, 10, 9, 5, 12, 6, 5, 7,  1, 6, 9, 2, 3, 5, 8, 12, 3, 6, 2, 10,
     1, 9, 12, 2, 5, 9, 2, 3, 7, 5, 8, 10, 2, 8,  1, 7, 6,  9, 3, 12, 1, 7, 9, 1, 5, 7, 6, 3,  1, 6, 8, 3},
    {1,  8, 1, 7,  11, 6, 5, 1,  11, 9,  3,  9, 2,  10, 9,  5, 12, 1, 5, 1, 8, 9,
     11, 1, 3, 12, 2,  5, 2, 6,  3,  10, 1,  3, 12, 8,  9,  7, 2,  8, 7, 2, 8, 10,
     5,  9, 6, 7,  2,  9, 3, 12, 6,  5,  11, 6, 8,  7,  11, 1, 3,  6, 8, 3},
    {1, 5, 1,  7, 3, 8, 6, 7, 2, 9, 3, 2, 8, 10, 9, 5, 12, 6, 5, 8,  1, 6, 9, 2, 3, 5, 8, 12, 3, 6, 2, 10,
     8, 9, 12, 2, 5, 9, 2, 3, 9, 5, 8, 6, 2, 8,  1, 7, 6,  9, 3, 12, 1, 7, 9, 1, 5, 7, 6, 3,  1, 6, 8, 3},
    {1,  5, 1, 7, 11, 8,  6, 1,  11, 9,  3,  9, 2,  10, 9,  5, 12, 1, 5, 1, 8, 9,
     11, 8, 3, 5, 2,  12, 3, 6,  2,  10, 1,  8, 12, 8,  9,  7, 2,  3, 7, 5, 8, 10,
     2,  9, 6, 7, 2,  9,  3, 12, 6,  8,  11, 6, 5,  7,  11, 3, 1,  6, 8, 3},
};

// Paths are relative and use backslash separators; each folder ends with a separator, so bare file
// names are appended directly.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DidevUva\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DidevUva\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DidevUva\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DidevUva\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DidevUva\\";
// %d takes the logo frame number.
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DidevUva\\LogoAnim\\Logo%d.psd";

// By symbol id - 1; the Dev Ev Iv art uses the "InkItUp" name.
constexpr const char* SymbolFiles[SymbolCount] = {
    "BlackCat_10.psd", "Devil_24.psd",  "Dice_18.psd",  "InkItUp_15.psd", "Luck_15.psd",  "Pinky_36.psd",
    "Seven_24.psd",    "Skulls_44.psd", "Snake_16.psd", "Scatter_14.psd", "Bonus_11.psd", "Wild_13.psd",
};

// A win animation: frames numbered from 00, all with alpha, at AnimationFrameMs.
constexpr uint32_t AnimationFrameMs = 67;
// Winning cells hold an animation's last frame this long.
constexpr uint32_t AnimationHoldMs = 250;

// Every win animation gets alpha and the shared AnimationFrameMs delay; only the pattern and frame
// count vary.
constexpr AnimationArt WinAnimation(const char* pattern, int frames) {
    return {.pattern = pattern, .frames = frames, .alpha = true, .delayMs = AnimationFrameMs};
}

// The twelve symbols by id - 1, then the ink flag.
constexpr int32_t AnimationCount = SymbolCount + 1;
// Index 12, the slot after the twelve symbols.
constexpr int32_t InkFlagAnimation = SymbolCount;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    WinAnimation("BlackCat_%02d.psd", 11),   WinAnimation("Devil_%02d.psd", 25),
    WinAnimation("Dice_%02d.psd", 19),       WinAnimation("InkItUp_%02d.psd", 16),
    WinAnimation("Luck_%02d.psd", 16),       WinAnimation("Pinky_%02d.psd", 37),
    WinAnimation("Seven_%02d.psd", 25),      WinAnimation("Skulls_%02d.psd", 45),
    WinAnimation("Snake_%02d.psd", 16),      WinAnimation("Scatter_%02d.psd", 15),
    WinAnimation("Bonus_%02d.psd", 12),      WinAnimation("Wild_%02d.psd", 14),
    WinAnimation("InkIt_Flag_%02d.psd", 18),
};

// Index 1 is chosen when GetMarqueeText is asked for marquee 1, and index 0 for any other index.
constexpr const char* MarqueeTexts[2] = {"GETTIN INK DONE!", "DIDEV UVA!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[7] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DidevUva\\TIIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DidevUva\\TISmalljack.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TILargejack.mp3",
};
// Win sounds by symbol id; the bonus symbol has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DidevUva\\TIBlackCat.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TIDevil.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TIDice.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TIInkItUp.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TILuck.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TIPinky.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TISeven.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TISkulls.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TISnake.mp3",
    "..\\Sounds\\SlotGames\\DidevUva\\TIScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\DidevUva\\TIWild.mp3",
};

// The logo and the three ink meters (dice, luck, seven) beneath the reels.
constexpr Point LogoPosition{402, 520};
// Passed to the logo load step as its frame time.
constexpr uint32_t LogoFrameMs = 12000;
constexpr int32_t InkMeterCount = 3;
// In the order of InkSymbols: dice, luck, seven. Meter 0 sits one pixel off the logo's position.
constexpr Point InkMeterPositions[InkMeterCount] = {{401, 519}, {535, 519}, {669, 519}};
constexpr const char* MeterFiles[InkMeterCount] = {"Special_mtr_1.psd", "Special_mtr_2.psd",
                                                   "Special_mtr_3.psd"};
constexpr const char* LitMeterFiles[InkMeterCount] = {"Special_mtr_1_ON.psd", "Special_mtr_2_ON.psd",
                                                      "Special_mtr_3_ON.psd"};
// Four quarters of InkQuarter (16) make a full meter.
constexpr float FullInkMeter = 64.0f;
// A full meter's lit picture toggles on and off at this interval during free spins.
constexpr uint32_t MeterBlinkMs = 500;

// Developer outcomes: 0 stops reels 1, 3 and 5 on the bonus symbol, 1 reel 5 under Dev Ev Iv.
constexpr int32_t ForcedOutcomeCount = 2;
// Entries are stop indices into the strips; -1 keeps the stop the engine chose.
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {4, -1, 4, -1, 4},
    {-1, -1, -1, -1, 14},
};

// ----- The tattoo bonus -----
constexpr int32_t TattooCellCount = 32;
// 8 columns of 4 rows make the 32 cells, and the constructor derives each cell's rectangle from
// these values.
constexpr int32_t TattooColumns = 8;
constexpr int32_t TattooRows = 4;
constexpr int32_t TattooCellSize = 90;
constexpr Point TattooBoardOrigin{40, 22};
constexpr int32_t TattooKindCount = 7;
// Kind indices into TattooFiles and TypeResults.
constexpr int32_t SkullKind = 6;
constexpr int32_t BulldogKind = 5;
// By kind, in the order the kind numbers use.
constexpr const char* TattooFiles[TattooKindCount] = {
    "Tat_Butterfly.psd", "Tat_Swallow.psd", "Tat_Buzzard.psd", "Tat_Scorp.psd",
    "Tat_Spider.psd",    "Tat_Dog.psd",     "Tat_Skull13.psd",
};
// The prize code of each kind: 0 credits, 1 next, 2 x2, 3 x3, 4 chicken out.
enum PrizeCode : int32_t {
    CreditsPrize = 0,
    NextPrize = 1,
    DoublePrize = 2,
    TriplePrize = 3,
    ChickenOutPrize = 4
};
constexpr int32_t PrizeCodeCount = 5;
// By kind: kinds 0 and 1 give x2, kind 2 x3, kinds 3 and 4 credits, the bulldog next and the skull
// chicken out.
constexpr int32_t TypeResults[TattooKindCount] = {2, 2, 3, 0, 0, 1, 4};
// By prize code.
constexpr const char* KeyFiles[PrizeCodeCount] = {"Key_credits.psd", "Key_next.psd", "Key_2x.psd",
                                                  "Key_3x.psd", "Key_chicken.psd"};
// The kinds of the cells before the shuffle, cell 0 first.
constexpr int32_t BoardKinds[TattooCellCount] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 5, 3, 4, 6, 6, 6, 6,
                                                 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 3, 4, 4, 4};
// Credits under a cell, x the total bet, by RandomUInt32() % 14.
constexpr int32_t AmountSteps[14] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 10};
// Before the shuffle the board holds 14 skull cells, four cells each of kinds 3 and 4, three each
// of kinds 0 to 2 and one bulldog, 32 in all. The credit steps give 3 and 4 three times each out
// of 14 and 10 once.
constexpr int32_t BoardSwaps = 100;
constexpr int32_t SmallCreditFactor = 6;
constexpr int32_t BigCreditFactor = 10;
constexpr float FullTattooMeter = 85.0f;
constexpr float TattooMeterStep = 29.0f;
constexpr float UncoverRowsPerSecond = 75.0f;
constexpr float TattooMeterPerSecond = 25.0f;
constexpr int32_t PrizeShowLevel = 40;
// Shared with the ink bonus, where it is the least time between two fill steps.
constexpr uint32_t FeatureStepMs = 20;
constexpr Point SplashPosition{220, 112};
constexpr Point FinalAmountCentre{400, 224};
constexpr Point MultiplierText{233, 546};
constexpr Point CreditsText{356, 546};
constexpr Point WinText{514, 546};
constexpr Point KeyTextOffset{45, 11};

// Indexes TattooSoundFiles; TattooSoundCount comes last and gives the count, 16.
enum TattooSound : int32_t {
    ChickenOut,
    Credits1,
    Credits2,
    Credits3,
    FillComplete,
    GameOver,
    MouseOver,
    Double,
    Triple,
    Bulldog,
    Fill0toFull,
    Fill0toOneThird,
    Fill0toTwoThirds,
    FillOneThirdtoTwoThirds,
    FillOneThirdtoFull,
    FillTwoThirdstoFull,
    TattooSoundCount,
};
// In the sound folder's "Bonus\".
constexpr const char* TattooSoundFiles[TattooSoundCount] = {
    "TIChickenOut.mp3",
    "TICredits1.mp3",
    "TICredits2.mp3",
    "TICredits3.mp3",
    "TIFillComplete.mp3",
    "TIGameOver.mp3",
    "TIMouseOver.mp3",
    "TI2x.mp3",
    "TI3x.mp3",
    "TIBulldog.mp3",
    "TIFill0toFull.mp3",
    "TIFill0toOneThird.mp3",
    "TIFill0toTwoThirds.mp3",
    "TIFillOneThirdtoTwoThirds.mp3",
    "TIFillOneThirdtoFull.mp3",
    "TIFillTwoThirdstoFull.mp3",
};

// ----- The ink bonus -----
constexpr float InkQuarter = 16.0f;
// At 50 a second, a quarter of 16 fills in about 320 ms and a full meter of 64 in about 1.3 s.
constexpr float InkFillPerSecond = 50.0f;
// Dice, luck and seven, by meter.
constexpr int32_t InkSymbols[InkMeterCount] = {3, 5, 7};
// Free spins granted by each full meter; FinishInkBonus adds them together.
constexpr int32_t InkMeterSpins[InkMeterCount] = {5, 7, 9};
constexpr int32_t InkSymbolPosition = 9; // the Dev Ev Iv animation's step that hands over to the flag
// The flag animation's step at which the filling begins.
constexpr int32_t InkFlagPosition = 17;
// InkFillFile's names are appended to this folder.
constexpr const char* InkFillFolder = "..\\Sounds\\SlotGames\\DidevUva\\InGameFill\\";
// By the meter's quarter before (row) and after (column) the fill; null: no sound.
constexpr const char* InkFillFiles[4][5] = {
    {nullptr, "TIFill0toOneFourth.mp3", "TIFill0toTwoFourths.mp3", "TIFill0toThreeFourths.mp3",
     "TIFill0toFull.mp3"},
    {nullptr, nullptr, "TIFillOneFourthtoTwoFourths.mp3", "TIFillOneFourthtoThreeFourths.mp3",
     "TIFillOneFourthtoFull.mp3"},
    {nullptr, nullptr, nullptr, "TIFillTwoFourthstoThreeFourths.mp3", "TIFillTwoFourthstoFull.mp3"},
    {nullptr, nullptr, nullptr, nullptr, "TIFillThreeFourthstoFull.mp3"},
};
// Opened by StartNextInkMeter for each meter, and by PlayFeatureTriggerSound when free spins are
// triggered.
constexpr const char* InkItUpFile = "..\\Sounds\\SlotGames\\DidevUva\\TIInkItUp.mp3";
constexpr const char* TattooTriggerFile = "..\\Sounds\\SlotGames\\DidevUva\\TIBonus.mp3";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace DidevUva
