/*
 * Holds the constant data the TokyoLights machine reads: payouts, base and free-spin reel strips
 * in a RealWorld and a DreamWorld form, asset folders and file names, win-voice timings, the pick
 * bonus's sign areas, prizes and fonts, and the characters' dialogue script. Most per-symbol
 * tables are indexed by symbol id minus 1, so entry 0 is symbol 1. The dialogue tables pair each
 * voice file with its speaker, the movie that speaker shows and its length in ms, and
 * DialogueLineCounts gives the line count of each category. The DreamWorld free-spin strips are
 * built at compile time from the RealWorld ones.
 */
#pragma once
// The constant data of "Razuv Uzidar": pay table, the four strip sets, file names, the sign board of the
// pick bonus, its prizes, the characters' script and the speaking times of their voices.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace TokyoLights {

// Symbol ids run from 1 to 13; arrays sized by this hold symbol id k at index k - 1.
constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol; row 9 is paid per credit of the total
// bet, rows 10 to 12 pay nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 30, 150, 1000},   // 1 female
    {0, 0, 20, 60, 300},     // 2 male
    {0, 2, 8, 10, 50},       // 3 Tokyo 1
    {0, 0, 20, 50, 250},     // 4 Tokyo 2
    {0, 0, 12, 30, 150},     // 5 Tokyo 3
    {0, 0, 15, 50, 200},     // 6 Tokyo 4
    {0, 0, 12, 20, 100},     // 7 Tokyo 5
    {0, 0, 8, 10, 75},       // 8 Tokyo 6
    {0, 2, 0, 0, 0},         // 9 scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 pick
    {0, 0, 0, 0, 0},         // 11 multiplier
    {0, 0, 0, 0, 0},         // 12 double
    {0, 10, 100, 500, 2500}, // 13 wild
};

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t BaseRealWorldStrips[ReelCount][StripLength] = {
    {1, 3, 5, 1, 6, 7, 2, 4, 3, 2, 4, 7, 13, 3, 4, 3, 4, 6, 8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 8, 6, 3,
     7, 8, 3, 6, 2, 8, 9, 2, 6, 5, 7, 3, 7,  5, 8, 1, 3, 3, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 9,  6, 7, 4},
    {1, 3, 5, 7, 6, 7, 2, 4, 3, 2, 4, 7, 8, 3, 4, 3, 4, 6, 8, 6, 5, 7, 13, 9, 6, 5, 8, 8, 13, 8, 6, 3,
     7, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 3, 7, 5, 8, 1, 6, 3, 5, 8, 7, 8, 3,  7, 2, 1, 5, 4, 9,  6, 7, 4},
    {1, 3, 5, 4, 6, 7, 2, 4, 1, 2, 4, 7, 8, 3, 4, 3, 4, 6, 8, 6, 5, 7, 3, 2, 6, 5, 8, 3, 13, 8, 6, 3,
     7, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 3, 7, 5, 8, 1, 9, 3, 5, 8, 7, 8, 1, 7, 2, 1, 5, 4, 9,  6, 7, 4},
    {1,  3, 5, 8, 6, 7, 2, 4, 3, 2, 4, 7, 13, 3, 4, 7, 4, 6, 8, 6, 5, 7, 3, 9, 6, 5, 8, 2, 7, 8, 6, 3,
     13, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 8, 7,  5, 8, 1, 4, 3, 5, 8, 7, 8, 3, 7, 2, 1, 5, 4, 9, 6, 7, 4},
    {1, 3, 5, 12, 6, 7, 2, 4, 4, 2, 4, 7, 1, 3, 4, 13, 4, 6, 8, 6, 5, 7, 3, 2, 6,  5, 8, 2, 13, 8, 6, 3,
     7, 8, 3, 1,  2, 8, 9, 2, 6, 5, 6, 3, 7, 5, 8, 1,  7, 3, 5, 8, 7, 8, 3, 7, 12, 1, 5, 4, 9,  6, 7, 4},
};
// Same layout as the RealWorld set but with wilds (13) in some places where that set has other
// symbols, e.g. reel 1 position 22 holds 13 instead of 3; in both base sets the 2X symbol (12)
// sits on reel 5 alone, at positions 3 and 56.
constexpr int32_t BaseDreamWorldStrips[ReelCount][StripLength] = {
    {1, 3, 5, 1, 6, 7, 2, 4, 3, 2, 4, 7, 13, 3, 4, 3, 4, 6, 8, 6, 5, 7, 13, 8, 6, 5, 8, 2, 13, 8, 6, 3,
     7, 8, 3, 6, 2, 8, 9, 2, 6, 5, 7, 3, 7,  5, 8, 1, 3, 3, 5, 8, 7, 8, 5,  7, 2, 1, 5, 4, 9,  6, 7, 4},
    {1, 3, 5, 7, 6, 7, 2, 4, 3, 2, 4, 7, 8, 13, 4, 3, 4, 6, 8, 6, 5, 7, 13, 9, 6, 5, 8, 13, 13, 8, 6, 3,
     7, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 3, 7, 5,  8, 1, 6, 3, 5, 8, 7, 8, 3,  7, 2, 1, 5, 4,  9,  6, 7, 4},
    {1, 3, 5, 4, 6, 7, 2, 4, 1, 2, 4, 7, 8, 3, 4, 3, 4, 6, 8, 13, 5, 7, 13, 2, 6, 5, 13, 3, 13, 8, 6, 3,
     7, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 3, 7, 5, 8, 1, 9, 3, 5, 8,  7, 8, 1,  7, 2, 1, 5,  4, 9,  6, 7, 4},
    {1,  3, 5, 8, 6, 7, 2, 4, 3, 2, 4, 7, 13, 3, 4, 7, 4, 6, 13, 6, 5, 7, 3, 9, 6, 5, 8, 2, 7, 8, 6, 3,
     13, 8, 3, 1, 2, 8, 9, 2, 6, 5, 6, 8, 7,  5, 8, 1, 4, 3, 5,  8, 7, 8, 3, 7, 2, 1, 5, 4, 9, 6, 7, 4},
    {1, 3, 5, 12, 6, 7, 2, 4, 4, 2, 4, 7, 1, 3, 4, 13, 4, 6, 8, 6, 5, 13, 3, 2, 6,  5, 8, 2, 13, 8, 6, 3,
     7, 8, 3, 1,  2, 8, 9, 2, 6, 5, 6, 3, 7, 5, 8, 1,  7, 3, 5, 8, 7, 8,  3, 7, 12, 1, 5, 4, 9,  6, 7, 4},
};
// Reels 1, 2 and 5 are identical; no scatter (9) or 2X (12) appears, and every reel holds a pick
// (10) at position 3 and multipliers (11) at positions 12 and 49.
constexpr int32_t FreeRealWorldStrips[ReelCount][StripLength] = {
    {1, 3, 5, 10, 6, 7, 2,  4, 3, 2, 4, 7, 11, 3, 4, 3, 4, 6,  8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 3, 6, 3,
     7, 8, 3, 6,  2, 8, 13, 2, 6, 5, 6, 3, 7,  5, 8, 1, 1, 11, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 4,  6, 7, 4},
    {1, 3, 5, 10, 6, 7, 2,  4, 3, 2, 4, 7, 11, 3, 4, 3, 4, 6,  8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 3, 6, 3,
     7, 8, 3, 6,  2, 8, 13, 2, 6, 5, 6, 3, 7,  5, 8, 1, 1, 11, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 4,  6, 7, 4},
    {1, 3, 5, 10, 6, 7, 2,  4, 3, 2, 4, 7, 11, 3, 4, 3, 4, 6,  8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 3, 6, 3,
     7, 8, 3, 13, 2, 8, 13, 2, 6, 8, 6, 3, 7,  5, 8, 1, 1, 11, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 4,  6, 7, 4},
    {1, 3, 5, 10, 6, 7, 2,  4, 3, 2, 4, 7, 11, 3, 4, 3, 4, 6,  8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 3, 6, 3,
     7, 8, 3, 8,  2, 8, 13, 2, 6, 5, 6, 3, 7,  5, 8, 1, 1, 11, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 4,  6, 7, 4},
    {1, 3, 5, 10, 6, 7, 2,  4, 3, 2, 4, 7, 11, 3, 4, 3, 4, 6,  8, 6, 5, 7, 3, 8, 6, 5, 8, 2, 13, 3, 6, 3,
     7, 8, 3, 6,  2, 8, 13, 2, 6, 5, 6, 3, 7,  5, 8, 1, 1, 11, 5, 8, 7, 8, 5, 7, 2, 1, 5, 4, 4,  6, 7, 4},
};

// The DreamWorld free-spin strips: the RealWorld ones with three more picks.
struct StripSet {
    // Wrapped in a struct because a function, the lambda below included, cannot return a bare
    // array.
    int32_t reels[ReelCount][StripLength];
};
// An immediately invoked constexpr lambda copies every reel of FreeRealWorldStrips and then
// overwrites three cells, so any change to the RealWorld free strips carries over here.
constexpr StripSet FreeDreamWorldStrips = [] {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            set.reels[reel][position] = FreeRealWorldStrips[reel][position];
    // Reel 1 position 24 goes from 6 to 10, reel 3 position 23 from 8 and reel 5 position 22 from
    // 3, so those three reels hold two picks each.
    set.reels[0][24] = 10;
    set.reels[2][23] = 10;
    set.reels[4][22] = 10;
    return set;
}();

// Each folder ends in a backslash so file names are appended to it directly.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\TokyoLights\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\TokyoLights\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\TokyoLights\\SymbolsMovies\\";
// Differs from SymbolsFolder only in the case of "gfx"; on a case-insensitive file system both
// name one folder.
constexpr const char* SymbolMoviesFolder = "..\\gfx\\SlotGames\\TokyoLights\\SymbolsMovies\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\TokyoLights\\BonusRound\\";
// The %d takes the logo frame number.
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\TokyoLights\\Logo%d.psd";

// Still pictures and movies by symbol id (symbol 9 has no movie).
constexpr const char* SymbolFiles[SymbolCount] = {
    "Female.psd",        "Male.psd",          "Tokyo1.psd",
    "Tokyo2.psd",        "Tokyo3.psd",        "Tokyo4.psd",
    "Tokyo5.psd",        "Tokyo6.psd",        "ScatterBonusTrigger.psd",
    "BonusSpecial2.psd", "BonusSpecial1.psd", "2XReel5.psd",
    "Wild.psd",
};
// The null at index 8 leaves symbol 9 without a movie; the presentation steps skip null names, so
// that movie slot stays empty.
constexpr const char* SymbolMovieFiles[SymbolCount] = {
    "Female.bik",        "Male.bik",    "Tokyo1.bik", "Tokyo2.bik", "Tokyo3.bik",
    "Tokyo4.bik",        "Tokyo5.bik",  "Tokyo6.bik", nullptr,      "BonusSpecial2.bik",
    "BonusSpecial1.bik", "2XReel5.bik", "Wild.bik",
};

constexpr const char* MarqueeTexts[2] = {"RAZUV UZIDAR!", "URESHII YUME!"};

// Eight slots with null where a slot has no file; the array reaches the engine through
// Descriptor's jingleFiles.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\TokyoLights\\TLIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\TokyoLights\\TLSmallJack.mp3",
    "..\\Sounds\\SlotGames\\TokyoLights\\TLLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// Win voices: the female, the male and the 2X voice, five each, with their speaking times in ms.
enum VoiceRow : int32_t { FemaleVoices = 0, MaleVoices = 1, DoubleVoices = 2 };
// Row order follows VoiceRow; the %d takes the voice number.
constexpr const char* VoicePatterns[3] = {"TLFemale%d.mp3", "TLMale%d.mp3", "TLTavuri2X%d.mp3"};
// Speaking times in ms by VoiceRow and voice, e.g. the first female voice speaks 4936 ms and the
// second 2X voice 1377 ms.
constexpr int32_t WinVoiceDurations[3][5] = {
    {4936, 3229, 3239, 3866, 2795},
    {3226, 2860, 3222, 3218, 2857},
    {3221, 1377, 2534, 2708, 3187},
};
// The line sounds of symbols 3 to 8.
constexpr const char* TokyoSoundPattern = "TLTokyo%d.mp3";

// Free-spin awards of three, four and five scatters.
constexpr int32_t FreeSpinsForScatters[3] = {7, 10, 15};

// ----- The pick bonus -----
constexpr int32_t SignCount = 15;
// Sign areas: left, top, width, height; a point on an edge is inside.
constexpr HitRect SignAreas[SignCount] = {
    {105, 86, 120, 89}, {245, 171, 63, 68},  {333, 182, 29, 98}, {94, 278, 102, 77}, {295, 240, 35, 116},
    {245, 358, 70, 55}, {333, 289, 31, 97},  {395, 333, 51, 40}, {457, 335, 41, 33}, {441, 224, 41, 111},
    {462, 160, 71, 50}, {493, 214, 35, 107}, {508, 329, 78, 58}, {528, 238, 79, 83}, {608, 201, 73, 139},
};
// Prizes in multiples of the total bet, drawn with RandomUInt32() % 17.
constexpr int32_t PrizeMultiples[17] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 12, 15};
// The glyph sheet of each sign's font.
constexpr const char* SignFontSheets[SignCount] = {
    "1and14.psd",     "2and15.psd",     "3.psd",          "4.psd",      "5.psd",
    "6and7and13.psd", "6and7and13.psd", "8and9.psd",      "8and9.psd",  "10.psd",
    "11.psd",         "12.psd",         "6and7and13.psd", "1and14.psd", "2and15.psd",
};
// Glyphs '0' to ':' of every sign font, and ';' on sign 5's.
constexpr int32_t SignGlyphWidths[12] = {57, 44, 56, 56, 61, 57, 58, 55, 58, 54, 60, 55};
// Index 4 is the fifth sign; LoadSignFontsStep gives this sign's font twelve glyphs instead of
// eleven.
constexpr int32_t CounterFontSign = 4;

// ----- The characters' dialogue -----
enum Speaker : int32_t { Female = 0, Male = 1 };
// Indexes the second dimension of CharacterMovieFiles.
enum CharacterMovie : int32_t { Talking = 0, Yelling = 1, BonusOverMovie = 2 };
// Rows by Speaker, columns by CharacterMovie.
constexpr const char* CharacterMovieFiles[2][3] = {
    {"FemaleTalking.bik", "FemaleYelling.bik", "FemaleBonusOver.bik"},
    {"MaleTalking.bik", "MaleYelling.bik", "MaleBonusOver.bik"},
};
// One spoken piece of a dialogue line: who speaks, which of their movies plays, and for how long.
struct DialoguePart {
    // A Speaker value, selecting the row of CharacterMovieFiles.
    int32_t speaker;
    // A CharacterMovie value, selecting the column.
    int32_t movie;
    const char* file; // under the voices folder
    // The voice file's length in ms, e.g. 3370 for the first bonus-start part.
    int32_t ms;
};
struct DialogueLine {
    // How many entries of part are in use, 1 to 4; the remaining entries stay zero-filled.
    int32_t parts;
    DialoguePart part[4];
};
// Indexes DialogueLineCounts.
enum DialogueCategory : int32_t { BonusStart = 0, Idle = 1, GoodPick = 2, AveragePick = 3, BonusOver = 4 };
// Must match the sizes of BonusStartLines, IdleLines, GoodPickLines, AveragePickLines and
// BonusOverLines: 4, 6, 5, 3 and 10.
constexpr int32_t DialogueLineCounts[5] = {4, 6, 5, 3, 10};
// Each bonus-start line is a two-part exchange in which the second part comes from the other
// speaker.
constexpr DialogueLine BonusStartLines[4] = {
    {2,
     {{Female, Talking, "BonusStart\\TLBonusStart1A.mp3", 3370},
      {Male, Talking, "BonusStart\\TLBonusStart1B.mp3", 2717}}},
    {2,
     {{Female, Talking, "BonusStart\\TLBonusStart2A.mp3", 3370},
      {Male, Talking, "BonusStart\\TLBonusStart2B.mp3", 2508}}},
    {2,
     {{Male, Talking, "BonusStart\\TLBonusStart3A.mp3", 2926},
      {Female, Talking, "BonusStart\\TLBonusStart3B.mp3", 4310}}},
    {2,
     {{Female, Talking, "BonusStart\\TLBonusStart4A.mp3", 3030},
      {Male, Talking, "BonusStart\\TLBonusStart4B.mp3", 3474}}},
};
constexpr DialogueLine IdleLines[6] = {
    {2,
     {{Female, Talking, "IdleLines\\TLIdle1A.mp3", 5146}, {Male, Yelling, "IdleLines\\TLIdle1B.mp3", 1358}}},
    {4,
     {{Female, Talking, "IdleLines\\TLIdle2A.mp3", 3265},
      {Male, Talking, "IdleLines\\TLIdle2B.mp3", 1829},
      {Female, Talking, "IdleLines\\TLIdle2C.mp3", 2534},
      {Male, Yelling, "IdleLines\\TLIdle2D.mp3", 2560}}},
    {1, {{Female, Talking, "IdleLines\\TLIdle3.mp3", 2900}}},
    {1, {{Female, Talking, "IdleLines\\TLIdle4.mp3", 2377}}},
    {1, {{Male, Talking, "IdleLines\\TLIdle5.mp3", 2873}}},
    {1, {{Male, Talking, "IdleLines\\TLIdle6.mp3", 2429}}},
};
// Good-pick lines are all the woman's and sit directly in VoicesFolder, with no subfolder.
constexpr DialogueLine GoodPickLines[5] = {
    {1, {{Female, Talking, "TLGoodPick1.mp3", 2638}}}, {1, {{Female, Talking, "TLGoodPick2.mp3", 1541}}},
    {1, {{Female, Talking, "TLGoodPick3.mp3", 2273}}}, {1, {{Female, Talking, "TLGoodPick4.mp3", 1149}}},
    {1, {{Female, Talking, "TLGoodPick5.mp3", 2299}}},
};
// Average-pick lines are all the man's, also with no subfolder.
constexpr DialogueLine AveragePickLines[3] = {
    {1, {{Male, Talking, "TLAveragePick1.mp3", 2664}}},
    {1, {{Male, Talking, "TLAveragePick2.mp3", 2168}}},
    {1, {{Male, Talking, "TLAveragePick3.mp3", 3579}}},
};
constexpr DialogueLine BonusOverLines[10] = {
    {1, {{Female, BonusOverMovie, "BonusOver\\TLBonusOver1.mp3", 3004}}},
    {1, {{Female, BonusOverMovie, "BonusOver\\TLBonusOver2.mp3", 3187}}},
    {1, {{Female, BonusOverMovie, "BonusOver\\TLBonusOver3.mp3", 3265}}},
    {1, {{Male, BonusOverMovie, "BonusOver\\TLBonusOver4.mp3", 2456}}},
    {1, {{Male, BonusOverMovie, "BonusOver\\TLBonusOver5.mp3", 2247}}},
    {1, {{Male, BonusOverMovie, "BonusOver\\TLBonusOver6.mp3", 1384}}},
    {1, {{Female, Yelling, "BonusOver\\TLBonusOver7.mp3", 3370}}},
    {1, {{Female, Yelling, "BonusOver\\TLBonusOver8.mp3", 3109}}},
    {1, {{Female, Yelling, "BonusOver\\TLBonusOver9.mp3", 2873}}},
    {3,
     {{Female, Yelling, "BonusOver\\TLBonusOver10A.mp3", 4493},
      {Male, Talking, "BonusOver\\TLBonusOver10B.mp3", 1411},
      {Female, Yelling, "BonusOver\\TLBonusOver10C.mp3", 1097}}},
};
// File names in the dialogue tables are relative to this folder.
constexpr const char* VoicesFolder = "..\\Sounds\\SlotGames\\TokyoLights\\Voices\\";
// Bonus-over lines 1 to 6 leave their speaker on this frame of the bonus-over movie.
constexpr uint32_t BonusOverRestFrame = 90;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::BonusAndFreeSpins,
    .freeSpinRecord = FreeSpinRecord::RoundC,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
};

} // namespace TokyoLights
