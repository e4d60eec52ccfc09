/*
 * Holds, as constexpr data, everything the machine reads but never changes, indexed so the tables
 * line up with one another. Symbol ids run from 1 to 16 and reach the per-symbol arrays at id - 1.
 * WinSoundFiles is the exception: its empty first slot lets it be read at the id itself. Fruit k
 * of the pick is symbol FirstFruitSymbol + k, and it is also index k of FruitLogoFiles,
 * FruitPaidTexts and the inner rows of FruitValueRows. Strips come as a base set and a free-spin
 * set for each of the two worlds, and Descriptor ties the machine to the engine's shared behaviour
 * and carries JingleFiles.
 */
#pragma once
// The constant data of "Zezur Ozed Ededeverid": pay table, the four strip sets, the line rule, the pick's
// value rows and the picture, movie and sound names.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"

namespace ZezurOzedEdedeverid {

// Sizes the per-symbol tables: PayTable and SymbolFiles hold id n at index n - 1, and
// SymbolMovieFiles stops one short because the last id, the wild, has no movie.
constexpr int32_t SymbolCount = 16;
// The only id whose PayTable row pays for a single symbol (2 for one, 5 for two); every other line
// symbol needs at least two, and most of them need three.
constexpr int32_t PineappleSymbol = 6;
// Also sizes WinSoundFiles as ScatterSymbol + 1 entries, so the scatter's sound sits at index 9,
// and it matches the literal scatterPaySymbol of Descriptor. Its pay starts at 3 x total bet for
// three.
constexpr int32_t ScatterSymbol = 9;
// Pays nothing, since its PayTable row is all zero, and it ends a line run under LineRule. On the
// base strips it appears only on reels 2 to 4; on the free-spin strips every reel carries it.
constexpr int32_t BonusSymbol = 10;
// Ids 11 to 15 are the five fruits of the pick; for example fruit 2 is id 13, grapes, whose logo
// is FruitLogoFiles[2]. Their PayTable rows are zero, and together with id 10 they are the only
// ids on the free-spin strips.
constexpr int32_t FirstFruitSymbol = 11; // fruit k is 11 + k
// Its PayTable row is zero, so it pays only by standing in on lines through LineRule; its still is
// the last entry of SymbolFiles.
constexpr int32_t WildSymbol = 16;       // on no strip
// Length of the inner rows of FruitValueRows and of FruitLogoFiles and FruitPaidTexts, one entry
// per fruit in id order.
constexpr int32_t FruitCount = 5;

// Relative paths with Windows separators; each folder ends in a backslash so a file name can be
// appended directly.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZezurOzedEdedeverid\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZezurOzedEdedeverid\\SymbolsMovies\\";
constexpr const char* FruitSymbolsFolder =
    "..\\Gfx\\SlotGames\\ZezurOzedEdedeverid\\SymbolsMovies\\BonusSymbols\\";
// Same directory as SymbolsFolder, spelled with a lower-case gfx; the two movie folders pair with
// the two still folders, with the fruits under BonusSymbols.
constexpr const char* MoviesFolder = "..\\gfx\\SlotGames\\ZezurOzedEdedeverid\\SymbolsMovies\\";
constexpr const char* FruitMoviesFolder =
    "..\\gfx\\SlotGames\\ZezurOzedEdedeverid\\SymbolsMovies\\BonusSymbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\ZezurOzedEdedeverid\\Bonus\\";
// A printf-style pattern whose %d takes the logo frame's number.
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZezurOzedEdedeverid\\Logo%d.psd";
// Twelve seconds per logo frame.
constexpr uint32_t LogoFrameMs = 12000;
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\";
// A point in milliseconds, about 28.6 s, into the bonus music track.
constexpr uint32_t BonusMusicRelayMs = 28641;

// Credits per credit bet per line for one to five of each symbol; the scatter's row is x total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 25, 75, 200},     // 1 apple
    {0, 0, 25, 100, 200},    // 2 kiwi
    {0, 0, 50, 1000, 2000},  // 3 lemon
    {0, 0, 50, 1000, 2000},  // 4 lime
    {0, 10, 15, 50, 150},    // 5 melon
    {2, 5, 100, 1000, 2000}, // 6 pineapple: pays even alone
    {0, 0, 20, 50, 200},     // 7 strawberry
    {0, 5, 10, 40, 150},     // 8 watermelon
    {0, 0, 3, 25, 100},      // 9 scatter
    {0, 0, 0, 0, 0},         // 10 bonus
    {0, 0, 0, 0, 0},         // 11 apples
    {0, 0, 0, 0, 0},         // 12 bananas
    {0, 0, 0, 0, 0},         // 13 grapes
    {0, 0, 0, 0, 0},         // 14 oranges
    {0, 0, 0, 0, 0},         // 15 strawberries
    {0, 0, 0, 0, 0},         // 16 wild
};

// Wild 16 stands for the line symbols; 9 and 10 end a run and a run of 9 pays nothing on a line.
constexpr PaylineRule LineRule =
    StandardWildRule(WildSymbol, SymbolsOf({ScatterSymbol, BonusSymbol}), SymbolsOf({ScatterSymbol}));

// Base-game strips of the real world: one row per reel, each value a symbol id from 1 to 10, so
// the wild never lands. Scatter 9 is on all five reels, and Bonus 10 only on reels 2, 3 and 4.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {6, 8, 2, 6, 1, 7, 8, 7, 1, 5, 2, 1, 8, 9, 2, 4, 7, 5, 2, 8, 7, 9, 1, 8, 7, 4, 1, 2, 6, 7, 1, 8,
     2, 9, 1, 7, 3, 5, 4, 8, 7, 2, 3, 8, 1, 7, 5, 9, 4, 5, 2, 3, 1, 7, 4, 2, 4, 7, 2, 3, 5, 1, 8, 7},
    {6, 7, 2, 10, 1, 7, 8, 3, 10, 4, 2, 1,  8, 9, 2, 4, 3, 8, 2, 8, 7, 10, 1, 2,  3, 4, 7, 7, 2, 7, 1, 5,
     2, 9, 1, 8,  7, 5, 4, 8, 5,  1, 3, 10, 1, 7, 5, 6, 9, 7, 5, 3, 1, 7,  6, 10, 4, 7, 2, 3, 9, 1, 7, 3},
    {6, 4, 2, 10, 1, 5, 8, 3, 10, 4, 2, 5,  8, 9, 2, 4, 8, 5, 2, 8, 7, 9, 1, 8,  5, 4, 7, 5, 2, 8, 1, 5,
     2, 5, 1, 8,  3, 5, 4, 8, 5,  2, 7, 10, 1, 7, 5, 9, 1, 7, 5, 3, 1, 8, 6, 10, 8, 6, 8, 3, 5, 1, 7, 3},
    {6, 4, 2, 10, 1, 7, 8, 3, 10, 4, 2, 1,  8, 9, 2, 4, 1, 5, 2, 8, 7, 8, 1, 2,  3, 4, 7, 5, 2, 8, 1, 7,
     2, 5, 1, 8,  3, 5, 4, 8, 5,  2, 7, 10, 1, 7, 5, 6, 1, 7, 5, 3, 1, 8, 6, 10, 7, 6, 7, 3, 5, 1, 7, 3},
    {6, 3, 2, 6, 1, 7, 8, 3, 1, 5, 2, 1, 8, 9, 2, 4, 7, 5, 2, 8, 7, 7, 1, 8, 7, 4, 8, 5, 6, 7, 1, 8,
     2, 7, 1, 7, 3, 8, 4, 8, 5, 2, 3, 8, 1, 7, 5, 6, 4, 5, 2, 3, 1, 5, 4, 8, 4, 7, 2, 3, 5, 1, 8, 3},
};

// Dream-world base strips: the real-world layout with a few stops changed. On reel 1, stops 32 and
// 45 become pineapples (2 and 7 in the real world), reel 3 gains Bonus symbols at stops 33 and 61,
// and reel 5 is unchanged.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {6, 8, 2, 6, 1, 7, 8, 7, 1, 5, 2, 1, 8, 9, 2, 4, 7, 5, 2, 8, 7, 9, 1, 8, 7, 4, 1, 2, 6, 7, 1, 8,
     6, 9, 1, 7, 3, 5, 4, 8, 7, 2, 3, 8, 1, 6, 5, 9, 4, 5, 2, 3, 1, 7, 4, 2, 4, 7, 2, 3, 5, 1, 8, 7},
    {6, 7, 2, 10, 1,  7, 8, 3, 10, 4, 2, 1,  8, 9, 2, 4, 3, 8, 2, 8, 5, 10, 1, 2,  3, 4, 7, 6, 2, 5, 6, 5,
     2, 9, 1, 8,  10, 5, 4, 8, 5,  1, 3, 10, 1, 7, 5, 6, 9, 7, 5, 3, 1, 7,  6, 10, 4, 7, 2, 3, 9, 1, 7, 3},
    {6, 4,  2, 10, 1, 5, 8, 3, 10, 4, 2, 5,  8, 9, 2, 4, 8, 5, 2, 8, 7, 9, 1, 8,  5, 4, 7, 5, 2, 8,  1, 5,
     2, 10, 1, 8,  3, 5, 4, 8, 5,  2, 7, 10, 1, 7, 5, 9, 1, 7, 5, 3, 1, 8, 6, 10, 8, 6, 8, 3, 5, 10, 7, 3},
    {6, 4, 2, 10, 1, 7, 8, 3, 10, 4, 2, 1,  8, 9, 2, 4, 1, 5, 2, 8, 6, 8, 1, 2,  3, 4, 7, 5, 2, 8, 1, 7,
     2, 5, 1, 8,  3, 5, 4, 8, 5,  2, 7, 10, 1, 7, 5, 6, 1, 7, 5, 3, 1, 8, 6, 10, 7, 6, 7, 3, 5, 1, 7, 3},
    {6, 3, 2, 6, 1, 7, 8, 3, 1, 5, 2, 1, 8, 9, 2, 4, 7, 5, 2, 8, 7, 7, 1, 8, 7, 4, 8, 5, 6, 7, 1, 8,
     2, 7, 1, 7, 3, 8, 4, 8, 5, 2, 3, 8, 1, 7, 5, 6, 4, 5, 2, 3, 1, 5, 4, 8, 4, 7, 2, 3, 5, 1, 8, 3},
};

// Free-spin strips of the real world: only Bonus 10 and the fruits 11 to 15, with exactly one
// Bonus per reel.
constexpr int32_t RealWorldFreeSpinStrips[ReelCount][StripLength] = {
    {11, 12, 14, 10, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 12, 13, 12, 11, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 12, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 10, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 11, 14, 14, 13, 15, 13, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 13, 15, 13, 12, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 14, 11,
     15, 14, 13, 12, 11, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 10, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 12, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 11, 14, 14, 13, 12, 12, 14, 13, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     14, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 10, 13, 12, 15, 11, 13},
    {11, 12, 14, 13, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 15, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 10, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
};

// Dream-world free-spin strips: the real-world set, except that reels 2 and 4 each carry a second
// Bonus, reel 2 at stop 29 and reel 4 at stop 32.
constexpr int32_t DreamWorldFreeSpinStrips[ReelCount][StripLength] = {
    {11, 12, 14, 10, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 12, 13, 12, 11, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 12, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 10, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 11, 14, 14, 10, 15, 13, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 13, 15, 13, 12, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 14, 11,
     15, 14, 13, 12, 11, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 10, 12, 11, 14, 13, 12, 15, 11, 13},
    {11, 12, 14, 12, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 11, 14, 14, 13, 12, 12, 10, 13, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     14, 14, 11, 11, 13, 15, 11, 15, 15, 12, 11, 13, 12, 11, 10, 13, 12, 15, 11, 13},
    {11, 12, 14, 13, 15, 13, 14, 13, 15, 12, 14, 15, 13, 15, 14, 12, 13, 11, 14, 12, 15, 11,
     15, 14, 13, 12, 15, 14, 14, 13, 15, 12, 14, 11, 15, 12, 15, 14, 12, 13, 11, 14, 13, 11,
     12, 14, 11, 11, 13, 15, 11, 15, 10, 12, 11, 13, 12, 11, 14, 13, 12, 15, 11, 13},
};
// The pick's values in multiples of the total bet, one row drawn per pick: [DreamWorld, RealWorld].
constexpr int32_t FruitValueRows[2][3][FruitCount] = {
    {{1, 1, 1, 2, 5}, {1, 1, 2, 3, 4}, {1, 2, 2, 3, 3}},
    {{1, 1, 2, 2, 5}, {1, 1, 2, 3, 4}, {1, 2, 3, 3, 3}},
};

// Stills by symbol id, then their folder: ids 11 to 16 sit with the fruit pictures.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Apple.psd",      "Kiwi.psd",       "Lemon.psd",      "Lime.psd",       "Melon.psd",  "Pineapple.psd",
    "Strawberry.psd", "Watermelon.psd", "Scatter.psd",    "Bonus.psd",      "Apples.psd", "Bananas.psd",
    "Grapes.psd",     "Oranges.psd",    "Strawberry.psd", "Strawberry.psd",
};
// Win movies of ids 1 to 15; the wild has none.
constexpr const char* SymbolMovieFiles[SymbolCount - 1] = {
    "Apple.bik",     "Kiwi.bik",       "Lemon.bik",      "Lime.bik",    "Melon.bik",
    "Pineapple.bik", "Strawberry.bik", "Watermelon.bik", "Scatter.bik", "Bonus.bik",
    "Apples.bik",    "Bananas.bik",    "Grapes.bik",     "Oranges.bik", "Strawberry.bik",
};
// Pick logos by fruit index k, in the same order as ids 11 to 15.
constexpr const char* FruitLogoFiles[FruitCount] = {
    "BonusLogoApples.psd",  "BonusLogoBananas.psd",      "BonusLogoGrapes.psd",
    "BonusLogoOranges.psd", "BonusLogoStrawberries.psd",
};
// Caption prefixes by fruit index k; each ends in a space so the amount can follow directly.
constexpr const char* FruitPaidTexts[FruitCount] = {
    "APPLES PAID: ", "BANANAS PAID: ", "GRAPES PAID: ", "ORANGES PAID: ", "STRAWBERRIES PAID: ",
};
// Widths of the digits '0' to '9' of both value fonts.
constexpr int32_t ValueFontWidths[10] = {30, 17, 30, 32, 31, 35, 31, 32, 31, 31};

// Eight jingle slots handed to the engine through Descriptor; a null slot has no jingle. The last
// slot's file lies outside the machine's sound folder.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id: the eight line symbols and the scatter.
constexpr const char* WinSoundFiles[ScatterSymbol + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRApple.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRKiwi.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRLemon.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRLime.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRMelon.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRPineapple.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRStrawberry.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRWatermelon.mp3",
    "..\\Sounds\\SlotGames\\ZezurOzedEdedeverid\\FFRScatter.mp3",
};
constexpr const char* MarqueeTexts[2] = {"ZEZUR OZED EDEDEVERID!", "NO SOUR GRAPES!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpin,
    .freeSpinRecord = FreeSpinRecord::Round,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace ZezurOzedEdedeverid
