/*
 * Holds the constant data of one slot machine: its line pays, four reel-strip sets, quick-bonus
 * ball factors, art and sound file names, screen texts and the descriptor that passes the engine
 * its shared choices. Symbol ids run from 1 to 11. Tables indexed straight by id have SymbolCount
 * + 1 entries with slot 0 unused, while PayTable rows and the picture and movie name tables start
 * at id 1 in slot 0. Everything is constexpr, so nothing here changes at run time; the zap code
 * reads the frame and sound counts to bound its animations and sound slots.
 */
#pragma once
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

// The constant data of "Zire Duzor", written as the machine's documents give it.
namespace ZuzaRerir {

// Every per-symbol table below is sized from this, so adding a symbol means growing all of them
// together. PayTable is read as PayTable[id - 1][count - 1]: three Cherries (id 7) give
// PayTable[6][2] = 50, so a line bet of 2 pays 100 credits. Only Bell, Cherry and Wild pay for two
// of a kind, and ids 8 to 10 have all-zero rows.
constexpr int32_t SymbolCount = 11;

// Credits per credit bet on a line for 1 to 5 of a kind, symbol 1 first.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 20, 100},      // 1 Jack
    {0, 0, 10, 20, 150},     // 2 Queen
    {0, 0, 10, 30, 200},     // 3 King
    {0, 0, 15, 50, 250},     // 4 Ace
    {0, 0, 15, 100, 350},    // 5 Bar
    {0, 3, 20, 100, 400},    // 6 Bell
    {0, 5, 50, 200, 500},    // 7 Cherry
    {0, 0, 0, 0, 0},         // 8 FreeSpin
    {0, 0, 0, 0, 0},         // 9 QuickBonus
    {0, 0, 0, 0, 0},         // 10 Logo
    {0, 10, 100, 500, 3000}, // 11 Wild
};

// Four strip sets: the base game and the free spins, each in RealWorld and DreamWorld.
constexpr int32_t BaseRealWorldStrips[ReelCount][StripLength] = {
    {4, 6, 3,  1, 4, 3, 2, 1, 3,  7, 3, 5, 11, 9, 1, 6, 10, 1, 6, 7, 2, 1, 3, 4, 5, 6, 2, 10, 5, 7, 3, 9,
     4, 2, 10, 2, 6, 3, 1, 5, 10, 6, 2, 9, 1,  3, 1, 7, 1,  3, 5, 2, 1, 2, 3, 7, 6, 3, 1, 5,  4, 1, 2, 5},
    {4, 6, 4,  7, 5, 2, 1, 7, 2,  3, 5, 2, 4, 9, 3, 6, 10, 1, 6, 2,  4, 1, 3, 4, 5, 6, 2, 10, 5, 1, 2, 9,
     4, 7, 10, 2, 6, 3, 1, 5, 10, 6, 5, 9, 1, 2, 4, 7, 1,  3, 2, 11, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 3, 2, 1, 6, 4,  3, 6, 11, 2, 9, 5, 3, 10, 1, 6, 7, 2, 1, 3, 4, 5, 1, 2, 10, 5, 1, 3, 9,
     4, 6, 2, 1, 6, 3, 2, 5, 10, 2, 7, 9,  4, 1, 3, 7, 1,  3, 5, 3, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 2, 7, 3, 4, 2, 7, 4,  3, 5, 3, 1, 9, 1, 3, 10, 3, 6, 7,  2, 1, 6, 4, 5, 6, 2, 10, 5, 2, 3, 1,
     4, 2, 5, 1, 6, 3, 4, 2, 10, 6, 5, 9, 4, 3, 1, 7, 1,  4, 5, 11, 4, 2, 3, 5, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 4,  7, 5, 2, 1, 4, 2, 3, 5,  4, 7, 9, 3, 6, 10, 1, 6, 7, 2, 5, 3, 4, 5, 6, 2, 10, 5, 4, 3, 2,
     4, 2, 10, 2, 6, 3, 1, 5, 3, 6, 11, 9, 1, 2, 1, 7, 1,  4, 5, 3, 1, 2, 3, 1, 6, 7, 1, 5,  4, 1, 2, 5},
};
// Same shape as BaseRealWorldStrips, one row of symbol ids per reel, with more stops turned to 11,
// the Wild: reel 1 holds it three times here against once in the RealWorld base set.
constexpr int32_t BaseDreamWorldStrips[ReelCount][StripLength] = {
    {4, 6,  3,  1, 4, 3, 2, 4, 3,  7, 3, 5, 11, 9, 4, 6, 10, 1, 6, 7, 2, 1, 3, 4, 5, 6, 2, 10, 5, 7, 11, 9,
     4, 11, 10, 2, 6, 7, 2, 5, 10, 6, 2, 9, 1,  3, 1, 7, 1,  3, 5, 2, 1, 2, 3, 7, 6, 3, 1, 5,  4, 1, 2,  5},
    {4, 6, 4,  7, 5, 11, 1, 7, 2,  3, 5, 7, 4, 9, 3,  6, 10, 1, 6, 2,  4, 1, 3, 4, 5, 6, 2, 10, 5, 1, 2, 9,
     4, 7, 10, 2, 6, 3,  1, 5, 10, 6, 5, 9, 1, 2, 11, 7, 1,  3, 2, 11, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 3, 2,  11, 6, 4,  3, 6, 11, 2, 9, 5, 3, 10, 1, 6, 7, 2, 11, 3, 4, 5, 1, 2, 10, 5, 1, 3, 9,
     4, 6, 7, 1, 6, 11, 2,  5, 10, 2, 7, 9,  4, 1, 3, 7, 1,  3, 5, 3, 4, 2,  3, 4, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6,  2, 7, 3, 4, 2, 7, 4,  3, 5, 3, 1,  9, 1, 3, 10, 3, 6, 7,  2, 1, 6, 4, 11, 6, 2, 10, 5, 2, 3, 1,
     4, 11, 5, 1, 6, 3, 4, 2, 10, 6, 5, 9, 11, 3, 1, 7, 1,  4, 5, 11, 4, 2, 3, 4, 6,  7, 1, 5,  9, 1, 2, 5},
    {4, 6, 4,  7, 5, 2, 1, 4, 7, 3, 5,  4, 7, 9, 3, 6, 10, 11, 6, 7, 11, 5, 3, 4, 5, 6, 2, 10, 5, 4, 3, 2,
     4, 2, 10, 2, 6, 3, 1, 5, 3, 6, 11, 9, 1, 2, 1, 7, 11, 4,  5, 3, 9,  2, 3, 1, 6, 7, 1, 5,  4, 1, 2, 5},
};
// Symbol 8 appears in these free-spin sets only, and only on reel 5, twice here.
constexpr int32_t FreeRealWorldStrips[ReelCount][StripLength] = {
    {4, 6, 3,  1, 4, 3, 2, 1, 3, 7, 3, 5, 11, 9, 4, 6, 11, 4, 6, 7, 2, 5, 3, 4, 5, 6, 2, 11, 5, 7, 6, 9,
     4, 2, 10, 2, 6, 4, 1, 5, 7, 6, 2, 9, 1,  3, 1, 7, 1,  3, 5, 2, 1, 2, 3, 7, 6, 3, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 5, 2, 1, 7, 2,  3, 5, 2, 4, 9, 6, 3, 7, 6, 1, 3,  6, 1, 3, 4, 5, 6, 2, 10, 5, 11, 1, 9,
     4, 7, 3, 2, 6, 3, 1, 5, 11, 6, 5, 9, 1, 2, 3, 7, 1, 3, 2, 11, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1,  2, 5},
    {4, 6, 4, 7, 3, 2, 1, 6, 5,  3, 6, 11, 2, 9, 5, 3, 7, 1, 6, 7, 2, 1, 6, 4, 5, 1, 2, 10, 5, 11, 3, 9,
     4, 6, 2, 1, 6, 3, 2, 5, 11, 2, 7, 9,  4, 1, 3, 7, 1, 3, 5, 3, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1,  2, 5},
    {4, 6, 2, 7, 3, 4, 2, 7, 6, 3, 5,  3, 1, 9, 1, 3, 11, 3, 6, 7,  2, 1, 6, 4, 5, 6, 2, 10, 5, 2, 3, 1,
     7, 2, 5, 1, 6, 3, 4, 2, 9, 6, 11, 9, 4, 3, 1, 7, 1,  4, 5, 11, 4, 2, 3, 5, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 5, 2, 1, 4, 2, 3, 5,  4, 7, 9, 3, 6, 8, 11, 6, 7, 2, 5, 3, 11, 5, 6, 2, 10, 5, 4, 3, 2,
     4, 6, 1, 7, 6, 3, 1, 9, 3, 6, 11, 9, 1, 2, 1, 7, 8, 4,  5, 3, 1, 2, 3, 1,  6, 7, 1, 5,  4, 1, 2, 5},
};
// Matches FreeRealWorldStrips except that reel 3 has a 10 where that set has a 1, and reel 5 has a
// third 8 in place of a 1.
constexpr int32_t FreeDreamWorldStrips[ReelCount][StripLength] = {
    {4, 6, 3,  1, 4, 3, 2, 1, 3, 7, 3, 5, 11, 9, 4, 6, 11, 4, 6, 7, 2, 5, 3, 4, 5, 6, 2, 11, 5, 7, 6, 9,
     4, 2, 10, 2, 6, 4, 1, 5, 7, 6, 2, 9, 1,  3, 1, 7, 1,  3, 5, 2, 1, 2, 3, 7, 6, 3, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 5, 2, 1, 7, 2,  3, 5, 2, 4, 9, 6, 3, 7, 6, 1, 3,  6, 1, 3, 4, 5, 6, 2, 10, 5, 11, 1, 9,
     4, 7, 3, 2, 6, 3, 1, 5, 11, 6, 5, 9, 1, 2, 3, 7, 1, 3, 2, 11, 4, 2, 3, 4, 6, 7, 1, 5,  4, 1,  2, 5},
    {4, 6, 4, 7, 3, 2, 1, 6, 5,  3, 6, 11, 2, 9, 5, 3, 7, 1, 6, 7, 2, 10, 6, 4, 5, 1, 2, 10, 5, 11, 3, 9,
     4, 6, 2, 1, 6, 3, 2, 5, 11, 2, 7, 9,  4, 1, 3, 7, 1, 3, 5, 3, 4, 2,  3, 4, 6, 7, 1, 5,  4, 1,  2, 5},
    {4, 6, 2, 7, 3, 4, 2, 7, 6, 3, 5,  3, 1, 9, 1, 3, 11, 3, 6, 7,  2, 1, 6, 4, 5, 6, 2, 10, 5, 2, 3, 1,
     7, 2, 5, 1, 6, 3, 4, 2, 9, 6, 11, 9, 4, 3, 1, 7, 1,  4, 5, 11, 4, 2, 3, 5, 6, 7, 1, 5,  4, 1, 2, 5},
    {4, 6, 4, 7, 5, 2, 1, 4, 2, 3, 5,  4, 7, 9, 3, 6, 8, 11, 6, 7, 2, 5, 3, 11, 5, 6, 2, 10, 5, 4, 3, 2,
     4, 6, 8, 7, 6, 3, 1, 9, 3, 6, 11, 9, 1, 2, 1, 7, 8, 4,  5, 3, 1, 2, 3, 1,  6, 7, 1, 5,  4, 1, 2, 5},
};

// Quick-bonus ball values by the symbol of the cell a ball lands on (credits = factor x total bet);
// index by symbol id, 0 and 9 never a target.
constexpr int32_t ItemValueFactors[SymbolCount + 1] = {0, 2, 5, 7, 9, 12, 14, 17, 22, 0, 25, 20};

// Paths are relative, begin with "..", and use backslash separators, each doubled as a C++ escape.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZuzaRerir\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZuzaRerir\\SymbolsMovies\\";
constexpr const char* MoviesFolder = "..\\gfx\\SlotGames\\ZuzaRerir\\SymbolsMovies\\";
constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
// printf-style pattern: %d takes the frame number unpadded, so 3 gives "Logo3.psd" at the end.
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZuzaRerir\\LogoAnim\\Logo%d.psd";
constexpr const char* FontSheet = "..\\Gfx\\SlotGames\\ZuzaRerir\\WPFont25x35.psd";
// The sound patterns further down carry at most a subfolder such as "Bonus\\" and no machine
// folder of their own.
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZuzaRerir\\";

// Still pictures and movies of symbols 1 to 11.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Jack.psd",   "Queen.psd",    "King.psd",       "Ace.psd",  "Bar.psd",  "Bell.psd",
    "Cherry.psd", "FreeSpin.psd", "QuickBonus.psd", "Logo.psd", "Wild.psd",
};
// Same order as SymbolFiles (slot = id - 1); the QuickBonus entry names a loop movie.
constexpr const char* MovieFiles[SymbolCount] = {
    "Jack.avi",   "Queen.avi",    "King.avi",           "Ace.avi",  "Bar.avi",  "Bell.avi",
    "Cherry.avi", "FreeSpin.avi", "QuickBonusLoop.avi", "Logo.avi", "Wild.avi",
};

// Pictures of the quick bonus and the zap.
constexpr int32_t BallFrameCount = 30;
// At the zap's turn step of more than 50 ms per frame, 60 frames make each ball's turn to wild
// last at least about 3 seconds.
constexpr int32_t TurnWildFrameCount = 60;
// Shared by both electrode sequences; stepping at more than 33 ms per frame, an extension takes at
// least about 2 seconds.
constexpr int32_t ElectrodeFrameCount = 60;
// %04d zero-pads the frame number to four digits, so frame 7 gives "ZapBall_0007.psd".
constexpr const char* BallPattern = "ZapAlphaFrames\\ZapBall_%04d.psd";
constexpr const char* TurnWildPattern = "ZapAlphaFrames\\ZapTurnsWild_%04d.psd";
constexpr const char* ElectrodeLoopPattern = "BonusElectrodesOverlay\\ElectrodesLoop_%04d.psd";
// The extend frames are played forward while the coils extend and backward while they retract.
constexpr const char* ElectrodeExtendPattern = "BonusElectrodesOverlay\\ExtendRetract_%04d.psd";

// Sounds: the engine's slots, then the machine's own.
constexpr int32_t TriggerSoundCount = 5;
// Each ball that reaches its cell takes the next copy in turn; after the 15th arrival in one zap,
// further arrivals play no sound.
constexpr int32_t ZapSoundCopies = 15;
// StartFlash picks one of these at random for every lightning flash.
constexpr int32_t ThunderCount = 5;
// Each of the three credits sounds in as many copies as a quick bonus may launch balls.
constexpr int32_t CreditsSoundSets = 3;
// Three sets of ten copies each, thirty credits sounds in all.
constexpr int32_t CreditsSoundCopies = 10;
// %d takes the copy number, one file per trigger sound.
constexpr const char* BonusTriggerPattern = "WPBonusTrig%d.mp3";
constexpr const char* QuickBonusTriggerPattern = "WPQuickBonusTrig%d.mp3";
// Thunder files sit in a "Bonus" subfolder, one per flash choice.
constexpr const char* ThunderPattern = "Bonus\\WPThunder%d.mp3";
constexpr const char* CreditsPattern = "QuickBonus\\WPQuickBonusCredits%d.mp3";

// Eight jingle slots handed to the engine through Descriptor; slots 0, 2, 3 and 4 are null and
// name no file, and the last slot comes from a shared slots folder rather than the machine's own.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPSmalljack.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// Win sounds by symbol id: the paying symbols and the wild.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPJack.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPQueen.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPKing.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPAce.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPBar.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPBell.mp3",
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPCherry.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZuzaRerir\\WPWild.mp3",
};

// Two marquee lines.
constexpr const char* MarqueeTexts[2] = {"ZIRE DUZOR!", "ELECTRIFYING WINS!"};

// Four quick-bonus statistics labels, in the order rounds, average win, largest win, total
// winnings.
constexpr const char* QuickBonusLabels[4] = {
    "Number of Quick Bonus Rounds:",
    "Average Quick Bonus Win:",
    "Largest Quick Bonus Win:",
    "Total Quick Bonus Winnings:",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .freeSpinRecord = FreeSpinRecord::RoundB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace ZuzaRerir
