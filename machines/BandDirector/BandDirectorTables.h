#pragma once
// The constant data of "Zozu Vadeduru": pay table, both strip sets, the symbols' pictures, animations
// and sounds, and the band bonus's files, award multipliers and layout.
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace BandDirector {

inline constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol; the Cymbals row is paid times the
// total bet. No symbol uses rows 12 to 40.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 40, 100, 300},   // 1 Clarinet
    {0, 0, 10, 20, 100},    // 2 Clefs
    {0, 0, 25, 80, 300},    // 3 Flute
    {0, 0, 20, 50, 200},    // 4 Metronome
    {0, 0, 15, 40, 200},    // 5 Note paper
    {0, 0, 50, 150, 400},   // 6 Trombone
    {0, 5, 50, 200, 500},   // 7 Trumpet
    {0, 2, 5, 20, 100},     // 8 Tuning fork
    {0, 2, 5, 20, 100},     // 9 Cymbals (x total bet)
    {0, 0, 0, 0, 0},        // 10 Zozu Vadeduru
    {2, 10, 75, 400, 2000}, // 11 Snare drum (wild)
};

// Symbol ids by strip position, reels 1 to 5. Zozu Vadeduru stands only on reels 1, 3 and 5.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {7, 8,  3, 10, 4, 5, 6, 1, 10, 6, 1, 5, 10, 8, 1, 8, 1,  4, 2, 4, 3, 5, 8,  2, 11, 3, 2, 6, 8, 2, 4, 8,
     2, 10, 8, 7,  6, 2, 9, 6, 4,  3, 4, 8, 5,  3, 2, 7, 10, 8, 3, 2, 5, 2, 10, 5, 6,  7, 3, 1, 9, 4, 5, 1},
    {7,  8, 3, 1, 4, 5, 6, 1, 4, 6, 1, 5, 4, 8, 1, 8, 1, 4, 5, 4, 3, 5, 8, 2, 7, 3, 2, 9, 8, 2, 4, 8,
     11, 2, 8, 7, 6, 2, 5, 6, 4, 3, 4, 8, 5, 3, 2, 7, 2, 8, 3, 2, 5, 2, 8, 5, 6, 7, 3, 1, 9, 4, 5, 1},
    {7, 8,  3, 10, 4, 5, 6, 1, 10, 6, 1, 5, 10, 8, 1, 8, 1,  4, 2, 4, 3, 5, 8, 2, 5, 3, 2, 7, 11, 2, 4, 8,
     1, 10, 8, 7,  6, 2, 9, 6, 4,  3, 4, 8, 5,  3, 2, 7, 10, 5, 3, 2, 5, 2, 8, 5, 6, 7, 3, 1, 9,  4, 5, 1},
    {7,  8, 3, 2, 4, 5, 6, 1, 3, 6, 1, 5, 2, 8, 1, 8, 1, 4, 8, 4, 3, 5, 2, 8, 11, 6, 2, 4, 7, 2, 4, 8,
     11, 3, 8, 7, 6, 2, 9, 6, 4, 3, 4, 2, 5, 3, 2, 7, 5, 8, 3, 2, 5, 2, 8, 5, 6,  7, 3, 1, 9, 4, 5, 1},
    {7, 8,  3, 10, 4, 5, 6, 1, 10, 6, 1, 5, 10, 3, 1, 5, 8,  4, 1, 4, 3, 5, 8,  2, 4, 3, 2, 8, 11, 2, 4, 8,
     6, 10, 8, 7,  6, 9, 2, 6, 7,  3, 4, 8, 5,  3, 2, 7, 10, 8, 3, 2, 5, 2, 10, 5, 6, 7, 3, 1, 9,  4, 5, 1},
};
inline constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {7, 8, 3,  10, 4,  5,  6,  1, 10, 6, 1,  5,  10, 8, 1, 8, 1, 4,  2, 4, 3, 5,
     8, 2, 11, 3,  2,  11, 8,  2, 4,  8, 2,  10, 8,  7, 6, 2, 9, 11, 4, 3, 4, 8,
     5, 3, 2,  7,  10, 8,  11, 2, 5,  2, 10, 5,  6,  7, 3, 1, 9, 4,  5, 1},
    {7,  8, 3, 1, 4, 5, 6, 1, 4, 6, 1, 5, 4, 8, 1, 11, 1, 4,  5, 4, 3, 5, 11, 2, 7, 3, 2, 9, 8, 2, 4, 8,
     11, 2, 8, 7, 6, 2, 5, 6, 4, 3, 6, 8, 5, 3, 2, 7,  2, 11, 3, 2, 5, 2, 8,  5, 6, 7, 3, 1, 9, 4, 5, 1},
    {7, 8,  3, 10, 4, 5, 6, 1, 10, 6, 1, 5, 10, 8, 11, 8,  1,  4, 2, 4, 11, 5, 8, 2, 5, 3, 2, 7, 11, 2, 4, 8,
     1, 10, 8, 7,  6, 2, 9, 6, 4,  3, 4, 8, 5,  3, 2,  11, 10, 5, 3, 2, 5,  2, 8, 5, 6, 7, 3, 1, 9,  4, 5, 1},
    {7,  8, 3, 2, 4, 5,  6, 1, 3, 6, 1, 5, 11, 8, 1, 8, 1, 4, 8, 4, 3, 5, 2, 8, 11, 6, 2, 4, 7, 2, 4, 8,
     11, 3, 8, 7, 6, 11, 9, 6, 4, 3, 4, 2, 5,  3, 2, 7, 5, 9, 3, 2, 5, 2, 8, 5, 6,  7, 3, 1, 9, 4, 5, 1},
    {7, 8,  3, 10, 4, 5, 6, 1,  10, 6, 1, 5, 10, 3, 11, 5, 8,  4, 1, 4, 3, 5, 11, 2, 4, 3, 2, 8, 11, 2, 4, 8,
     6, 10, 8, 7,  6, 9, 2, 11, 7,  3, 4, 8, 5,  3, 2,  7, 10, 8, 3, 2, 5, 2, 10, 5, 6, 7, 3, 1, 9,  4, 5, 1},
};

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\BandDirector\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\BandDirector\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\BandDirector\\Symbols\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\BandDirector\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\BandDirector\\Logo%d.psd";

// Symbol pictures by symbol id - 1.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "clarinet.psd", "Clefs.psd",      "flute.psd",   "metronome.psd",    "notepaper.psd", "trombone.psd",
    "trumpet.psd",  "TuningFork.psd", "Cymbals.psd", "BandDirector.psd", "snaredrum.psd",
};

// Frame sequences of the animations that do not simply run through their frames once.
inline constexpr int ClarinetSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
inline constexpr int FluteSequence[] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9};
inline constexpr int NotePaperSequence[] = {0, 1, 2, 2, 2, 2};
inline constexpr int TromboneSequence[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 0, 0};
inline constexpr int TwentyHoldFiveSequence[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                 13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 20, 20, 20};
inline constexpr int CymbalsSequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11};
inline constexpr int SnareDrumSequence[] = {0, 1, 0, 1, 0, 1, 0,  1,  0,  1,  0,  1,  0,  2, 3,
                                            4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 12, 12};

// The ten symbol animations, in the machine's order: pattern under the animation folder, frames,
// frame delay, sequence (none: the frames in order) and the symbol shown.
inline constexpr int AnimationCount = 10;
inline constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "BandDirector\\BandDirector%05d.psd",
     .frames = 21,
     .delayMs = 50,
     .sequence = TwentyHoldFiveSequence,
     .symbol = 10},
    {.pattern = "Cymbals\\Cymbals_%05d.psd",
     .frames = 12,
     .delayMs = 100,
     .sequence = CymbalsSequence,
     .symbol = 9},
    {.pattern = "SnareDrum\\snaredrum_%d.psd",
     .frames = 13,
     .delayMs = 100,
     .sequence = SnareDrumSequence,
     .symbol = 11},
    {.pattern = "Clarinet\\clarinet_%05d.psd",
     .frames = 11,
     .delayMs = 100,
     .sequence = ClarinetSequence,
     .symbol = 1},
    {.pattern = "Flute\\flute_%d.psd", .frames = 10, .delayMs = 100, .sequence = FluteSequence, .symbol = 3},
    {.pattern = "Metronome\\metronome_%05d.psd", .frames = 21, .delayMs = 50, .symbol = 4},
    {.pattern = "Notepaper\\notepaper_%d.psd",
     .frames = 3,
     .delayMs = 400,
     .sequence = NotePaperSequence,
     .symbol = 5},
    {.pattern = "Trombone\\trombone_%05d.psd",
     .frames = 5,
     .delayMs = 100,
     .sequence = TromboneSequence,
     .symbol = 6},
    {.pattern = "Trumpet\\trumpet_%05d.psd", .frames = 21, .delayMs = 67, .symbol = 7},
    {.pattern = "TuningFork\\TuningFork%05d.psd",
     .frames = 21,
     .delayMs = 50,
     .sequence = TwentyHoldFiveSequence,
     .symbol = 8},
};

// Win sounds by symbol id; Clefs and Zozu Vadeduru have none.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\BandDirector\\BDClarinet.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\BandDirector\\BDFlute.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDMetronome.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDNotePaper.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDTrombone.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDTrumpet.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDTuningfork.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDCymbals.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\BandDirector\\BDSnareDrum.mp3",
};

// A single leading Snare drum pays its own row but chooses no sound.
inline constexpr MinimumRun WinSoundMinimumRuns[] = {{11, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\BandDirector\\BDIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\BandDirector\\BDSmallJack.mp3",
    "..\\Sounds\\SlotGames\\BandDirector\\BDLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// ----- The band bonus -----

inline constexpr int InstrumentCount = 10;
inline constexpr int MaxPicks = 5;
inline constexpr int LevelCount = 3;
inline constexpr int PageCount = 3;
inline constexpr int GradeCount = 13;

inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\BandDirector\\BonusGame\\";
inline constexpr const char* TakeFolder = "..\\Sounds\\SlotGames\\BandDirector\\BonusGame\\";
inline constexpr const char* AwardFontFile = "..\\Gfx\\SlotGames\\BandDirector\\BonusAwardFont66x79.psd";
inline constexpr const char* AddUpFontFile = "..\\Gfx\\SlotGames\\BandDirector\\AddItUpBonusFont27x43.psd";
inline constexpr int32_t AwardFontWidths[13] = {62, 42, 62, 62, 62, 62, 62, 62, 62, 62, 37, 40, 40};
inline constexpr int32_t AddUpFontWidths[10] = {21, 20, 22, 21, 23, 22, 22, 21, 22, 21};

// Each instrument's picture, hover picture and picked picture.
inline constexpr const char* InstrumentFiles[InstrumentCount][3] = {
    {"cymbals.psd", "cymbalsOver.psd", "cymbalsClicked.psd"},
    {"trumpet.psd", "trumpetOver.psd", "trumpetClicked.psd"},
    {"trombone.psd", "tromboneOver.psd", "tromboneClicked.psd"},
    {"bassdrum.psd", "bassdrumOver.psd", "bassdrumClicked.psd"},
    {"clarinet.psd", "clarinetOver.psd", "clarinetClicked.psd"},
    {"snaredrum.psd", "snaredrumOver.psd", "snaredrumClicked.psd"},
    {"tenorsax.psd", "tenorsaxOver.psd", "tenorsaxClicked.psd"},
    {"tuba.psd", "tubaOver.psd", "tubaClicked.psd"},
    {"tympani.psd", "tympaniOver.psd", "tympaniClicked.psd"},
    {"piccolo.psd", "piccoloOver.psd", "piccoloClicked.psd"},
};

// Score pictures by instrument, level and page; the intermediate level has one page shown for all three.
inline constexpr const char* ScoreFiles[InstrumentCount][LevelCount][PageCount] = {
    {{"cymbalsScore3A.psd", "cymbalsScore3B.psd", "cymbalsScore3C.psd"},
     {"cymbalsScore.psd", "cymbalsScore.psd", "cymbalsScore.psd"},
     {"cymbalsScore2A.psd", "cymbalsScore2B.psd", "cymbalsScore2C.psd"}}, // 0
    {{"trumpetScore3A.psd", "trumpetScore3B.psd", "trumpetScore3C.psd"},
     {"trumpetScore.psd", "trumpetScore.psd", "trumpetScore.psd"},
     {"trumpetScore2A.psd", "trumpetScore2B.psd", "trumpetScore2C.psd"}}, // 1
    {{"tromboneScore3A.psd", "tromboneScore3B.psd", "tromboneScore3C.psd"},
     {"tromboneScore.psd", "tromboneScore.psd", "tromboneScore.psd"},
     {"tromboneScore2A.psd", "tromboneScore2B.psd", "tromboneScore2C.psd"}}, // 2
    {{"bassdrumScore3A.psd", "bassdrumScore3B.psd", "bassdrumScore3C.psd"},
     {"bassdrumScore.psd", "bassdrumScore.psd", "bassdrumScore.psd"},
     {"bassdrumScore2A.psd", "bassdrumScore2B.psd", "bassdrumScore2C.psd"}}, // 3
    {{"clarinetScore3A.psd", "clarinetScore3B.psd", "clarinetScore3C.psd"},
     {"clarinetScore.psd", "clarinetScore.psd", "clarinetScore.psd"},
     {"clarinetScore2A.psd", "clarinetScore2B.psd", "clarinetScore2C.psd"}}, // 4
    {{"snaredrumScore3A.psd", "snaredrumScore3B.psd", "snaredrumScore3C.psd"},
     {"snaredrumScore.psd", "snaredrumScore.psd", "snaredrumScore.psd"},
     {"snaredrumScore2A.psd", "snaredrumScore2B.psd", "snaredrumScore2C.psd"}}, // 5
    {{"saxaphoneScore3A.psd", "saxaphoneScore3B.psd", "saxaphoneScore3C.psd"},
     {"tenorsaxScore.psd", "tenorsaxScore.psd", "tenorsaxScore.psd"},
     {"saxaphoneScore2A.psd", "saxaphoneScore2B.psd", "saxaphoneScore2C.psd"}}, // 6
    {{"tubaScore3A.psd", "tubaScore3B.psd", "tubaScore3C.psd"},
     {"tubaScore.psd", "tubaScore.psd", "tubaScore.psd"},
     {"tubaScore2A.psd", "tubaScore2B.psd", "tubaScore2C.psd"}}, // 7
    {{"tympaniScore3A.psd", "tympaniScore3B.psd", "tympaniScore3C.psd"},
     {"tympaniScore.psd", "tympaniScore.psd", "tympaniScore.psd"},
     {"tympaniScore2A.psd", "tympaniScore2B.psd", "tympaniScore2C.psd"}}, // 8
    {{"piccoloScore3A.psd", "piccoloScore3B.psd", "piccoloScore3C.psd"},
     {"piccoloScore.psd", "piccoloScore.psd", "piccoloScore.psd"},
     {"piccoloScore2A.psd", "piccoloScore2B.psd", "piccoloScore2C.psd"}}, // 9
};

// Grade pictures for grades 0 (F) to 12; 11 and 12 are both an A.
inline constexpr const char* GradeFiles[GradeCount] = {
    "F.psd",      "DMinus.psd", "D.psd",     "DPlus.psd",  "CMinus.psd", "C.psd", "CPlus.psd",
    "BMinus.psd", "B.psd",      "BPlus.psd", "AMinus.psd", "A.psd",      "A.psd",
};
inline constexpr int32_t GoodGradeAbove = 6;

// Level buttons and their hover pictures: beginner, intermediate, expert.
inline constexpr const char* LevelFiles[LevelCount][2] = {
    {"beginner.psd", "beginnerOver.psd"},
    {"intermediate.psd", "intermediateOver.psd"},
    {"expert.psd", "expertOver.psd"},
};

// What each level does: the wait before grading, the scroller's speed (pixels a second), the position
// it moves up to, and whether it wraps there to the next page.
struct LevelSettings {
    int32_t waitMs;
    float scrollerSpeed;
    float scrollerLimit;
    bool scrollerWraps;
};
inline constexpr LevelSettings Levels[LevelCount] = {
    {16000, 74.09969f, -20.0f, true},
    {14000, 44.57818f, 0.0f, false},
    {31000, 47.57268f, -20.0f, true},
};
inline constexpr float ScrollerStart = -705.0f;
inline constexpr int32_t ScrollerY = 304;
inline constexpr uint32_t RevealStepMs = 850;

// The recorded takes, 64 bytes a name, at instrument x 6 + level x 2 + good: each instrument's six run
// beginner bad, beginner good, intermediate bad, intermediate good, expert bad, expert good.
inline constexpr char BandDirectorTakeFileTable[InstrumentCount * LevelCount * 2][64] = {
    "Cymbals3Bad.mp3",   "Cymbals3.mp3",      "CymbalsBad.mp3",
    "Cymbals.mp3",       "Cymbals2Bad.mp3",   "Cymbals2.mp3", // 0
    "Trumpet3Bad.mp3",   "Trumpet3.mp3",      "TrumpetBad.mp3",
    "Trumpet.mp3",       "Trumpet2Bad.mp3",   "Trumpet2.mp3", // 1
    "Trombone3Bad.mp3",  "Trombone3.mp3",     "TromboneBad.mp3",
    "Trombone.mp3",      "Trombone2Bad.mp3",  "Trombone2.mp3", // 2
    "BassDrum3Bad.mp3",  "BassDrum3.mp3",     "BassDrumBad.mp3",
    "BassDrum.mp3",      "BassDrum2Bad.mp3",  "BassDrum2.mp3", // 3
    "Clarinet3Bad.mp3",  "Clarinet3.mp3",     "ClarinetBad.mp3",
    "Clarinet.mp3",      "Clarinet2Bad.mp3",  "Clarinet2.mp3", // 4
    "SnareDrum3Bad.mp3", "SnareDrum3.mp3",    "SnareDrumBad.mp3",
    "SnareDrum.mp3",     "SnareDrum2Bad.mp3", "SnareDrum2.mp3", // 5
    "Saxaphone3Bad.mp3", "Saxaphone3.mp3",    "SaxaphoneBad.mp3",
    "Saxaphone.mp3",     "Saxaphone2Bad.mp3", "Saxaphone2.mp3", // 6
    "Tuba3Bad.mp3",      "Tuba3.mp3",         "TubaBad.mp3",
    "Tuba.mp3",          "Tuba2Bad.mp3",      "Tuba2.mp3", // 7
    "Tympani3Bad.mp3",   "Tympani3.mp3",      "TympaniBad.mp3",
    "Tympani.mp3",       "Tympani2Bad.mp3",   "Tympani2.mp3", // 8
    "Piccolo3Bad.mp3",   "Piccolo3.mp3",      "PiccoloBad.mp3",
    "Piccolo.mp3",       "Piccolo2Bad.mp3",   "Piccolo2.mp3", // 9
};

// Multipliers of the total bet by row 3 x (instruments picked - 1) + level and by grade; -1 marks the
// grades a level never draws.
inline constexpr float BandDirectorAwardTable[MaxPicks * LevelCount][GradeCount] = {
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 24.0f, 25.0f}, // 1 beginner
    {-1.0f, -1.0f, -1.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 16.0f, 20.0f, 30.0f,
     35.0f}, // 1 intermediate
    {5.0f, 7.0f, 9.0f, 11.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 21.0f, 25.0f, 50.0f}, // 1 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 5.5f, 6.0f, 7.0f, 7.5f, 8.0f, 9.0f, 12.0f, 13.0f},    // 2 beginner
    {-1.0f, -1.0f, -1.0f, 4.0f, 4.5f, 5.5f, 6.0f, 6.5f, 7.5f, 8.0f, 10.0f, 15.0f, 18.0f}, // 2 intermediate
    {3.0f, 4.0f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.5f, 9.0f, 10.0f, 14.0f, 25.0f},    // 2 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 4.0f, 4.2f, 4.8f, 5.0f, 5.2f, 6.0f, 8.0f, 8.2f},  // 3 beginner
    {-1.0f, -1.0f, -1.0f, 2.8f, 3.0f, 3.8f, 4.0f, 4.2f, 5.0f, 5.0f, 7.0f, 10.0f, 12.0f},  // 3 intermediate
    {2.0f, 2.2f, 3.0f, 3.8f, 4.0f, 4.8f, 5.0f, 5.2f, 5.8f, 6.0f, 7.0f, 8.0f, 17.0f},      // 3 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 2.8f, 3.0f, 3.6f, 3.8f, 4.0f, 4.2f, 6.0f, 6.5f},  // 4 beginner
    {-1.0f, -1.0f, -1.0f, 1.8f, 2.0f, 2.8f, 3.0f, 3.2f, 3.8f, 4.0f, 5.0f, 8.0f, 9.0f},    // 4 intermediate
    {1.0f, 2.0f, 2.2f, 2.6f, 3.0f, 3.4f, 3.8f, 4.0f, 4.2f, 4.8f, 5.2f, 6.0f, 13.0f},      // 4 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 2.0f, 2.5f, 3.0f, 3.2f, 3.4f, 3.6f, 4.6f, 5.0f},  // 5 beginner
    {-1.0f, -1.0f, -1.0f, 1.6f, 1.8f, 2.0f, 2.4f, 2.7f, 3.0f, 3.4f, 4.0f, 6.0f, 7.0f},    // 5 intermediate
    {1.0f, 1.2f, 1.8f, 2.2f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.8f, 4.2f, 5.0f, 10.0f},      // 5 expert
};

// Layout: buttons as x, y, width, height (all four edges inside), boxes as left, top, right, bottom.
inline constexpr Point InstrumentButtonCorners[InstrumentCount] = {
    {60, 30},   {180, 30}, {60, 140},  {180, 140}, {60, 250},
    {180, 250}, {60, 360}, {180, 360}, {60, 470},  {180, 470},
};
inline constexpr int32_t InstrumentButtonWidth = 102;
inline constexpr int32_t InstrumentButtonHeight = 92;
inline constexpr int32_t DoneButton[4] = {11, 570, 117, 23};
inline constexpr Point LevelButtonCorners[LevelCount] = {{85, 59}, {85, 243}, {85, 425}};
inline constexpr int32_t LevelButtonWidth = 104;
inline constexpr int32_t LevelButtonHeight = 93;
inline constexpr Point SlotInstrumentPoints[MaxPicks] = {
    {27, 120}, {187, 120}, {348, 120}, {509, 120}, {669, 120}};
inline constexpr Point SlotGradePoints[MaxPicks] = {{58, 50}, {217, 50}, {372, 50}, {536, 50}, {696, 50}};
inline constexpr Rect SlotAwardBoxes[MaxPicks] = {
    {27, 220, 129, 265},  {187, 220, 289, 265}, {348, 220, 450, 265},
    {509, 220, 611, 265}, {669, 220, 771, 265},
};
inline constexpr Point PlusSignPoints[MaxPicks - 1] = {{147, 158}, {307, 158}, {468, 158}, {629, 158}};
inline constexpr Point SlotScorePoints[MaxPicks] = {{15, 320}, {15, 372}, {15, 429}, {15, 487}, {15, 544}};
inline constexpr Point ScoreSheetPoint = {0, 300};
inline constexpr Point TotalAwardTitlePoint = {97, 300};
inline constexpr Rect TotalBox = {270, 374, 520, 459};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace BandDirector
