#pragma once
// The constant data of "Riv Iduvu": pay table, the four strip sets, picture, movie and sound names,
// and the tables of the scatter pick and the escape wall.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace RivIduvu {

constexpr int32_t SymbolCount = 16;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\RivIduvu\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\RivIduvu\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\RivIduvu\\Bonus\\";
constexpr const char* FreeSpinFolder = "..\\Gfx\\SlotGames\\RivIduvu\\FreeSpin\\";
// The movies are named with a lower-case first folder.
constexpr const char* MovieSymbolsFolder = "..\\gfx\\SlotGames\\RivIduvu\\Symbols\\";
constexpr const char* LogoMovie = "..\\gfx\\SlotGames\\RivIduvu\\LogoAnim\\LogoAnim.bik";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\RivIduvu\\LogoAnim\\LogoAnim%02d.jpg";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RivIduvu\\";

// Credits per credit bet per line for one to five of each symbol. The towers, the free-spin pair and
// the Scatter (10 to 15) pay nothing on a line; the table is the same in every mode.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 50, 200},   // 1 Ace
    {0, 0, 50, 250, 1000}, // 2 BarDouble
    {0, 0, 25, 150, 500},  // 3 BarSingle
    {0, 0, 15, 100, 250},  // 4 BarTriple
    {0, 5, 50, 250, 1000}, // 5 CopB
    {0, 2, 5, 20, 100},    // 6 Jack
    {0, 0, 10, 25, 150},   // 7 King
    {0, 5, 75, 500, 2500}, // 8 PrisonerA
    {0, 0, 10, 20, 100},   // 9 Queen
    {0, 0, 0, 0, 0},       // 10 TowerA
    {0, 0, 0, 0, 0},       // 11 TowerB
    {0, 0, 0, 0, 0},       // 12 TowerC
    {0, 0, 0, 0, 0},       // 13 FScop
    {0, 0, 0, 0, 0},       // 14 FSprisoner
    {0, 0, 0, 0, 0},       // 15 Scatter
    {0, 5, 75, 500, 2500}, // 16 Wild
};

// Symbol ids by strip position, reels 1 to 5. The base sets hold the towers and the free-spin pair;
// the free-spin set holds none of 10 to 14.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8, 9,  3,  10, 4, 1, 5,  2, 15, 6, 2, 1,  8, 9, 10, 9, 2,  4, 7, 14, 6, 1,
     6, 15, 4,  3,  7, 5, 10, 7, 7,  9, 1, 14, 9, 6, 5,  7, 10, 5, 4, 10, 6, 9,
     1, 3,  14, 6,  9, 9, 14, 7, 1,  7, 6, 14, 5, 8, 3,  2, 15, 4, 1, 2},
    {8, 9, 3, 1, 4, 1, 5, 2, 9, 6, 6, 1, 7, 9, 2, 9, 2, 4, 7, 16, 3, 1, 6,  15, 4, 3, 7, 6, 6,  7, 4, 9,
     3, 7, 9, 6, 5, 7, 9, 5, 4, 3, 4, 9, 1, 3, 7, 8, 4, 9, 3, 6,  1, 7, 15, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8, 9, 3, 2, 6, 1, 11, 2, 6, 5, 2, 6, 7, 9, 11, 9, 2,  4, 7, 4, 6, 1,  9, 11, 4, 3, 16, 9, 6,  7, 11, 9,
     1, 7, 9, 8, 5, 7, 15, 5, 4, 3, 4, 9, 1, 3, 7,  6, 15, 9, 3, 7, 1, 11, 8, 1,  5, 6, 3,  6, 15, 4, 1,  2},
    {8, 9, 3, 6, 4, 1, 5, 2, 9, 5, 2, 1, 3, 9, 2, 6, 16, 4, 7, 4, 3, 1, 9, 15, 4, 3, 7, 5, 1,  7, 4, 9,
     6, 7, 9, 8, 5, 6, 6, 5, 4, 3, 4, 7, 6, 3, 7, 8, 2,  9, 3, 6, 1, 7, 9, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8, 9, 3, 12, 4, 4, 5,  6, 2, 5, 12, 1, 9, 9, 2, 13, 2, 4, 7, 6, 3, 1, 9, 5, 4,  3, 7, 5, 12, 7, 4, 9,
     1, 7, 9, 6,  5, 7, 15, 6, 4, 3, 6,  9, 1, 3, 6, 8,  1, 9, 3, 7, 1, 7, 9, 1, 12, 8, 6, 2, 6,  4, 1, 2},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {8, 9, 3, 10, 4, 1, 5,  2, 15, 6,  2, 1, 8, 9, 10, 9, 2, 4, 7,  14, 6, 1, 6, 15, 4, 3, 7, 5, 10, 7, 7, 9,
     1, 8, 9, 6,  5, 7, 10, 5, 4,  10, 6, 9, 1, 3, 6,  6, 9, 9, 14, 7,  1, 7, 6, 14, 5, 8, 3, 2, 15, 4, 1, 2},
    {8, 9, 3, 1, 4, 1, 5, 2, 9, 6, 6, 1, 7, 9, 2, 9, 2, 4, 7, 16, 3, 1, 6,  15, 4, 3, 7, 6, 16, 7, 4, 8,
     3, 7, 9, 6, 5, 7, 9, 5, 4, 3, 4, 9, 1, 3, 7, 8, 4, 9, 3, 6,  1, 7, 15, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8, 9, 3, 2, 6, 1, 11, 2, 6, 5, 2, 6, 7, 8, 11, 9,  2,  4, 7, 4, 6, 1,  9, 11, 4, 3, 16, 9, 6,  7, 11, 9,
     1, 7, 9, 8, 5, 7, 15, 5, 4, 3, 4, 9, 1, 3, 7,  16, 15, 9, 3, 7, 1, 11, 8, 1,  5, 6, 3,  6, 15, 4, 1,  2},
    {8,  9, 3, 6, 4, 1, 5, 2, 16, 5, 2, 1, 3, 9, 2, 6, 16, 4, 7, 4, 3, 1, 9, 15, 4, 3, 7, 5, 1,  7, 4, 9,
     15, 7, 9, 8, 5, 6, 6, 5, 4,  3, 4, 7, 6, 3, 7, 8, 2,  9, 3, 6, 1, 7, 9, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8,  9, 3,  12, 4, 4,  5,  6, 2, 5, 12, 1, 9,  9, 2, 13, 2,  4, 7, 6, 3, 1,
     15, 5, 4,  3,  7, 5,  12, 7, 4, 9, 15, 7, 9,  6, 5, 7,  15, 6, 4, 3, 6, 9,
     1,  3, 13, 8,  1, 12, 3,  7, 1, 7, 9,  1, 12, 8, 6, 2,  6,  4, 1, 2},
};
constexpr int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {8, 9, 3, 4, 4, 1, 5, 2, 15, 6, 2, 1, 8, 9, 3, 9, 2, 4, 7, 3, 6, 1, 6, 15, 4, 3, 7, 5, 4,  7, 7, 9,
     1, 6, 9, 6, 5, 7, 3, 5, 4,  1, 6, 9, 1, 3, 7, 6, 9, 9, 6, 7, 1, 7, 6, 9,  5, 8, 3, 2, 15, 4, 1, 2},
    {8, 9, 3, 1, 4, 1, 5, 2, 9, 6, 6, 1, 7, 9, 2, 1, 2, 4, 7, 16, 3, 1, 6,  15, 4, 3, 7, 6, 6,  7, 4, 9,
     4, 7, 9, 6, 5, 7, 9, 5, 4, 3, 4, 9, 1, 3, 7, 8, 4, 9, 3, 6,  1, 7, 15, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8, 9, 3, 2, 6, 1, 1,  2, 6, 5, 2, 6, 7, 9, 5, 9, 2,  4, 7, 4, 6, 1, 9, 16, 4, 3, 16, 9, 6,  7, 7, 9,
     1, 7, 9, 8, 5, 7, 15, 5, 4, 3, 4, 9, 1, 3, 7, 6, 15, 9, 3, 7, 1, 7, 8, 1,  5, 6, 3,  6, 15, 4, 1, 2},
    {8, 9, 3, 6, 4, 1, 5, 2, 9, 5, 2, 1, 3, 9, 2, 6, 16, 4, 7, 4, 3, 1, 9, 15, 4, 3, 7, 5, 1,  7, 4, 9,
     6, 7, 9, 8, 5, 6, 6, 5, 4, 3, 4, 7, 6, 3, 7, 8, 2,  9, 3, 6, 1, 7, 9, 1,  5, 8, 3, 6, 15, 4, 1, 2},
    {8, 9, 3, 4, 4, 4, 5,  6, 2, 5, 2, 1, 9, 9, 2, 15, 7, 4, 7, 6, 3, 1, 9, 5, 4, 3, 7, 5, 1, 7, 4, 9,
     1, 7, 9, 6, 5, 7, 15, 6, 4, 3, 6, 6, 1, 3, 6, 8,  1, 9, 3, 7, 1, 7, 9, 1, 2, 8, 6, 2, 6, 4, 1, 2},
};

// The free-spin set in DreamWorld: a Wild more on reel 2 (position 27) and on reel 4 (position 15).
constexpr auto MakeDreamWorldFreeSpinStrips() {
    struct Strips {
        int32_t reels[ReelCount][StripLength];
    } strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.reels[reel][position] = FreeSpinStrips[reel][position];
    strips.reels[1][27] = 16;
    strips.reels[3][15] = 16;
    return strips;
}
constexpr auto DreamWorldFreeSpinStrips = MakeDreamWorldFreeSpinStrips();

// Picture and movie names of the symbols by id (index 0 unused), without the extension.
constexpr const char* SymbolNames[SymbolCount + 1] = {
    nullptr, "Ace",    "BarDouble", "BarSingle", "BarTriple", "CopB",       "Jack",    "King", "PrisonerA",
    "Queen", "TowerA", "TowerB",    "TowerC",    "FScop",     "FSprisoner", "Scatter", "Wild",
};

// The jingles by kind; kinds without a file keep the one they had.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RivIduvu\\BHIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RivIduvu\\BHSmallJack.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// The win sound of the best line by symbol; CopB and King draw one of several files as they play.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RivIduvu\\BHAce.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHBarDouble.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHBarSingle.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHBarTriple.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHCopB1.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHJack.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHKing1.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHPrisonerA.mp3",
    "..\\Sounds\\SlotGames\\RivIduvu\\BHQueen.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RivIduvu\\BHWild.mp3",
};
constexpr const char* CopBSounds[2] = {"..\\Sounds\\SlotGames\\RivIduvu\\BHCopB1.mp3",
                                       "..\\Sounds\\SlotGames\\RivIduvu\\BHCopB2.mp3"};
constexpr const char* KingSounds[3] = {"..\\Sounds\\SlotGames\\RivIduvu\\BHKing1.mp3",
                                       "..\\Sounds\\SlotGames\\RivIduvu\\BHKing2.mp3",
                                       "..\\Sounds\\SlotGames\\RivIduvu\\BHKing3.mp3"};

constexpr const char* MarqueeTexts[3] = {"RIV IDUVU!", "SLAMMER!", "SLOT-ITARY CONFINEMENT!"};

// The award fonts (white and grey): cell 27 x 53, 14 glyphs a row from ','; the red and grey
// 18 x 28 fonts: 11 glyphs a row from '/'.
constexpr int32_t AwardFontWidths[14] = {13, 0, 0, 27, 27, 21, 27, 27, 27, 27, 27, 27, 27, 27};
constexpr int32_t SmallFontWidths[11] = {18, 18, 14, 18, 18, 18, 18, 18, 18, 18, 18};

// The scatter pick: the multiplier sample (1 to 5) of a value v for three, four and five scatters,
// as the largest v each sample covers.
constexpr int32_t ScatterSampleLimits[3][4] = {
    {1, 2, 3, 4},
    {14, 19, 24, 29},
    {69, 89, 109, 129},
};

// The escape wall: 42 windows in runs of seven, each run at its own height; the credit values are
// multiples of the total bet.
constexpr int32_t WindowCount = 42;
constexpr int32_t WindowWidth = 100;
constexpr int32_t WindowHeight = 200;
constexpr int32_t WindowRunY[6] = {400, 1000, 600, 800, 200, 0};
constexpr int32_t CreditMultiples[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
constexpr int32_t MaxPrisoners = 15;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .marquee = MarqueeChoice::OneOfThree,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
    // The in-game features pay what they add to the window as they end.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace RivIduvu
