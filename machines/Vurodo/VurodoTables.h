#pragma once
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

// The constant data of "Vurodo", written as the machine's documents give it.
namespace Vurodo {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; row 10 (the scatter) is paid
// times the total bet instead.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 25, 100},      // 1 drum
    {0, 0, 10, 40, 150},     // 2 shack
    {0, 0, 5, 25, 100},      // 3 skull
    {0, 0, 15, 50, 200},     // 4 potion
    {0, 0, 50, 100, 500},    // 5 Judgement
    {0, 0, 20, 75, 250},     // 6 Hanged Man
    {0, 0, 50, 100, 500},    // 7 Death
    {0, 0, 20, 50, 250},     // 8 Empress
    {0, 0, 0, 0, 0},         // 9 bonus
    {0, 0, 5, 20, 100},      // 10 scatter
    {2, 10, 100, 400, 2000}, // 11 wild
};

// Balance-mode byte 0.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 1, 8, 9, 4, 1, 5, 6, 9, 1, 6, 2, 5, 1, 6, 10, 6, 4, 3, 2, 1, 8, 1, 10, 4, 8, 2, 1, 11, 3, 4, 3,
     2, 3, 2, 3, 5, 3, 1, 5, 7, 9, 4, 3, 9, 8, 3, 7,  9, 1, 8, 3, 2, 3, 1, 2,  1, 7, 8, 6, 10, 4, 2, 6},
    {7, 1, 2,  4, 3, 2, 5, 1, 3, 8, 3, 2, 7, 1, 3, 10, 6, 1, 6, 1, 2, 1, 2, 6, 4,  2, 3, 5, 1, 5, 4, 10,
     4, 3, 11, 7, 3, 1, 6, 5, 4, 1, 4, 2, 4, 8, 3, 7,  8, 1, 3, 4, 6, 2, 3, 2, 10, 4, 8, 6, 8, 4, 2, 8},
    {7, 1, 8, 9, 4, 1, 5, 6, 9, 1, 4, 2, 5, 1, 6, 10, 6, 4, 3, 2, 1, 8, 3, 10, 4, 8, 2, 1, 11, 3, 4, 11,
     2, 3, 2, 3, 5, 3, 1, 5, 7, 9, 4, 3, 9, 8, 3, 7,  4, 1, 8, 3, 2, 3, 9, 2,  1, 7, 8, 6, 10, 4, 2, 6},
    {7, 1, 2,  11, 3, 2, 5, 1, 6, 3, 2, 3, 7, 1, 3, 10, 6, 1, 6, 1, 2, 1, 2, 6, 4,  2, 3, 5, 1, 5, 8, 10,
     4, 3, 11, 7,  3, 1, 6, 5, 4, 1, 4, 3, 4, 8, 3, 7,  8, 1, 3, 4, 6, 1, 3, 2, 10, 4, 8, 6, 8, 4, 2, 8},
    {7, 1, 8,  9, 4, 1,  5, 6, 9, 1, 6, 2, 5, 1, 6, 10, 6, 4, 3, 2, 1, 8, 2, 10, 4, 8, 2, 1, 11, 3, 4, 11,
     2, 3, 11, 3, 5, 11, 1, 5, 7, 9, 4, 3, 9, 8, 3, 7,  9, 1, 8, 3, 2, 3, 9, 2,  1, 7, 8, 6, 10, 4, 2, 6},
};

// Balance-mode byte 1: the same pays on strips with more wilds.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 1, 8, 9, 4, 1, 5, 6, 9, 11, 6, 2, 5, 2, 6, 10, 6, 4, 1, 3, 11, 8, 1, 10, 4, 8, 2, 1, 11, 3, 4, 1,
     2, 3, 2, 3, 5, 3, 1, 5, 7, 9,  4, 3, 9, 8, 3, 7,  9, 1, 8, 3, 2,  3, 9, 2,  1, 7, 8, 6, 10, 4, 2, 6},
    {7, 1, 2, 3, 11, 2, 5, 1, 3, 8, 3, 2, 7, 1, 3, 10, 6, 1, 6, 11, 2, 1, 2, 6, 4,  1, 3, 5, 11, 5, 4, 10,
     4, 3, 1, 7, 3,  1, 6, 5, 4, 1, 4, 2, 4, 8, 3, 7,  8, 1, 3, 4,  6, 2, 3, 2, 10, 4, 8, 6, 8,  4, 2, 8},
    {7, 11, 8, 9, 4, 11, 5, 6, 9, 1, 6, 2, 5, 1, 6, 10, 6, 4, 2, 11, 1, 8, 3, 10, 4, 8, 2, 1, 4,  5, 4, 1,
     2, 3,  2, 3, 5, 3,  1, 5, 7, 9, 4, 3, 9, 8, 3, 7,  4, 1, 8, 3,  2, 3, 9, 2,  1, 7, 8, 6, 10, 4, 2, 6},
    {7, 1, 2, 11, 3, 2, 5, 1, 3, 11, 3, 2, 7, 1, 3, 10, 6, 1, 6, 1, 2, 1, 2, 6, 4,  2, 3, 5, 11, 5, 8, 10,
     4, 3, 2, 7,  3, 1, 6, 5, 4, 1,  4, 3, 4, 8, 3, 7,  8, 1, 3, 4, 6, 1, 3, 2, 10, 4, 8, 6, 8,  4, 2, 8},
    {7, 1, 8, 9, 4, 1,  5, 6, 9, 1, 6, 2, 5, 1, 6, 10, 6, 4, 3, 2, 1, 8, 2, 10, 4, 8, 2, 10, 11, 3, 4, 11,
     2, 3, 1, 3, 5, 11, 1, 5, 7, 9, 4, 3, 9, 8, 3, 7,  9, 1, 8, 3, 2, 3, 9, 2,  1, 7, 8, 6,  10, 4, 2, 6},
};

constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Vurodo\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Vurodo\\Symbols\\";
constexpr const char* MoviesFolder = "..\\gfx\\SlotGames\\Vurodo\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Vurodo\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VurodoMoolah\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Vurodo\\Logo%d.psd";
constexpr const char* DigitFontFile = "..\\Gfx\\SlotGames\\Vurodo\\DentistAmountFont35x44.psd";
constexpr int32_t DigitWidths[10] = {34, 25, 34, 34, 35, 35, 34, 35, 35, 34};

// Symbol pictures by id, symbol 1 first.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Drum.PSD",  "Shack.PSD",   "Skull.PSD", "Potion.psd", "Judgement.PSD", "HangedMan.PSD",
    "Death.psd", "Empress.psd", "Logo.PSD",  "Doll.PSD",   "Wild.psd",
};

// The win movies in load order: symbols 1 to 4, each tarot at x1, x2 and x3, then 9, 10 and 11.
constexpr int32_t MovieCount = 19;
constexpr const char* MovieFiles[MovieCount] = {
    "Drum.avi",        "Shack.avi",       "Skull.avi",       "Potion.avi",      "Judgement1X.avi",
    "Judgement2X.avi", "Judgement3X.avi", "HangedMan1X.avi", "HangedMan2X.avi", "HangedMan3X.avi",
    "Death1X.avi",     "Death2X.avi",     "Death3X.avi",     "Empress1X.avi",   "Empress2X.avi",
    "Empress3X.avi",   "Logo.avi",        "Doll.avi",        "Wild.avi",
};
// The first movie each load step opens, by step (30, 35, 40, 45), and the end of the last.
constexpr int32_t MovieLoadSteps[5] = {0, 4, 8, 12, MovieCount};
constexpr uint32_t MovieRestartMs = 1500;

// The pick's board, prize kinds and their animations.
constexpr int32_t BoardRows = 3;
constexpr int32_t BoardColumns = 7;
constexpr int32_t SkullCount = BoardRows * BoardColumns;
constexpr int32_t SkullFrames = 31; // idle and mouse-over frames 00 to 30
constexpr int32_t OpenFrames = 11;  // opening pictures 01 to 11
constexpr int32_t PrizeKinds = 12;
constexpr int32_t PrizeFrames = 12; // files 05 to 16
constexpr int32_t FirstPrizeFile = 5;
constexpr int32_t SkullWidth = 106;
constexpr int32_t SkullHeight = 150;
constexpr int32_t SkullRowTops[BoardRows] = {94, 262, 430};
constexpr int32_t SkullLeft = 27;
constexpr int32_t SkullColumnStep = 107;

struct Prize {
    int32_t kind;
    int32_t amount;
};
// The board before its shuffle, in index order.
constexpr Prize Board[SkullCount] = {
    {0, 0},   {0, 0},   {0, 0},   {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 50}, {1, 50}, {1, 50}, {2, 100},
    {2, 100}, {2, 100}, {3, 250}, {6, 1}, {7, 2}, {7, 2}, {8, 3}, {9, 5},  {11, 1}, {11, 1},
};

constexpr const char* PrizePatterns[PrizeKinds] = {
    "SkullPrizesAnims\\BonusStart_%02d.psd", "SkullPrizesAnims\\Credits50_%02d.psd",
    "SkullPrizesAnims\\Credits100_%02d.psd", "SkullPrizesAnims\\Credits250_%02d.psd",
    "SkullPrizesAnims\\Credits500_%02d.psd", "SkullPrizesAnims\\Credits1000_%02d.psd",
    "SkullPrizesAnims\\Spins1_%02d.psd",     "SkullPrizesAnims\\Spins2_%02d.psd",
    "SkullPrizesAnims\\Spins3_%02d.psd",     "SkullPrizesAnims\\Spins5_%02d.psd",
    "SkullPrizesAnims\\Spins10_%02d.psd",    "SkullPrizesAnims\\Xup_%02d.psd",
};

// The machine's own samples, all under SoundFolder.
enum Sound : int32_t {
    PickAmbience,
    TarotX1,
    TarotX2,
    TarotX3,
    FreeSpinMusic,
    StartSpins,
    PlusSpinsAndCash,
    PlusSpins,
    AddMultiplier,
    SkullOpen1,
    SkullOpen2,
    SkullOpen3,
    SkullOpen4,
    SkullOpen5,
    PayoutDrum,
    TotalAppear,
    MultiplierPay1,
    MultiplierPay2,
    MultiplierPay3,
    MultiplierPay4,
    CountUpLoop,
    SoundCount
};
constexpr const char* SoundFiles[SoundCount] = {
    "VurodoBonus\\VMSpinPickAmb.wav",
    "VMX1.mp3",
    "VMX2.mp3",
    "VMX3.mp3",
    "VurodoBonus\\VMSpinMusic.mp3",
    "VurodoBonus\\VMStartSpins.mp3",
    "VurodoBonus\\VMPlusSpinsAndCash.mp3",
    "VurodoBonus\\VMPlusSpins.mp3",
    "VurodoBonus\\VMAddMultiplier.mp3",
    "VurodoBonus\\VMSkullOpen1.mp3",
    "VurodoBonus\\VMSkullOpen2.mp3",
    "VurodoBonus\\VMSkullOpen3.mp3",
    "VurodoBonus\\VMSkullOpen4.mp3",
    "VurodoBonus\\VMSkullOpen5.mp3",
    "VurodoBonus\\VMPayoutDrum.mp3",
    "VurodoBonus\\VMTotalAppear.mp3",
    "VurodoBonus\\VMMultiplierPay1.mp3",
    "VurodoBonus\\VMMultiplierPay2.mp3",
    "VurodoBonus\\VMMultiplierPay3.mp3",
    "VurodoBonus\\VMMultiplierPay4.mp3",
    "VurodoBonus\\VMCountUp.wav",
};
constexpr const char* AnticipationPattern = "VMBonusTrig%d.mp3";
constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\VurodoMoolah\\VMReelStop%d.mp3";

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMLargejack.mp3",
    nullptr,
};

// Win sounds by symbol id; the tarots share one, the multiplier's own sound starting beside it.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMDrum.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMShack.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMSkull.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMPotion.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBurningTarot1.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBurningTarot1.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBurningTarot1.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBurningTarot1.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMScatter.mp3",
    "..\\Sounds\\SlotGames\\VurodoMoolah\\VMWild.mp3",
};

constexpr const char* MarqueeTexts[2] = {"DO THAT VURODO!", "I FORE-SEE WINNINGS!"};

// Labels of rows 28 to 31 of the statistics page.
constexpr const char* RecordLabels[4] = {
    "Largest Number Of Free Spins:",
    "Largest Bonus Credits Per Spin:",
    "Largest Line Pay Winnings (credits):",
    "Largest Free Spin Multiplier:",
};

// The trigger sound of every feature but the in-game bonus.
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBonus.mp3";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .anticipationSound = AnticipationSound::TriggerSymbol,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
};

} // namespace Vurodo
