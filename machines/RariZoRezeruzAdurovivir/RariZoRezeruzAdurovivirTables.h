#pragma once
// The constant data of "Rudi Re Varided Remastered": pay table, the four strip sets, the files, and the
// places and values of the true-or-false quiz.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace RariZoRezeruzAdurovivir {

constexpr int32_t SymbolCount = 11; // static pictures 1 to 11; no strip holds 11
constexpr int32_t AnimationFrames = 20;
constexpr uint32_t AnimationFrameMs = 67;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is times the total
// bet, paid anywhere.
constexpr int32_t PayTable[10][ReelCount] = {
    {0, 0, 10, 40, 100},     // 1 Ace
    {0, 0, 5, 20, 50},       // 2 King
    {2, 20, 100, 500, 2500}, // 3 Cash
    {2, 10, 25, 100, 500},   // 4 False
    {0, 0, 25, 100, 250},    // 5 Globe
    {0, 0, 25, 80, 200},     // 6 HistoryBook
    {0, 0, 15, 60, 150},     // 7 TFScale
    {2, 10, 25, 100, 500},   // 8 True
    {0, 0, 5, 10, 75},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 Logo
};

// The base set (RealWorld, no free spins).
constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {5, 8, 5, 2, 6, 5,  10, 2, 7, 6, 4, 7, 2, 9, 1, 2, 5, 1, 2,  7, 10, 2, 6, 5, 2, 7, 10, 3, 2, 1, 6, 9,
     5, 7, 6, 7, 2, 10, 1,  2, 1, 8, 2, 9, 1, 7, 5, 1, 6, 1, 10, 6, 1,  7, 6, 1, 8, 3, 9,  2, 5, 1, 7, 4},
    {5, 8, 7, 3, 6, 5, 2, 3, 7, 6, 4, 5, 2, 7, 1, 8, 6, 1, 2, 5, 2, 7, 6, 2, 5, 6, 2, 3, 4, 1, 6, 9,
     5, 7, 6, 7, 2, 9, 7, 1, 2, 2, 7, 9, 1, 7, 5, 1, 6, 1, 2, 6, 1, 7, 6, 1, 8, 2, 1, 5, 2, 1, 7, 4},
    {5, 8, 2, 3, 6, 5,  10, 2, 7, 6, 4, 7, 2, 9, 1, 8, 5, 2, 7, 3, 2, 7, 6, 5, 10, 8, 7,  3, 4, 1, 2, 10,
     5, 7, 6, 2, 1, 10, 5,  2, 1, 8, 7, 9, 1, 7, 2, 1, 6, 1, 4, 6, 9, 7, 6, 1, 8,  3, 10, 4, 5, 1, 7, 4},
    {5, 8, 5, 3, 6, 5, 2, 3, 7, 6, 4, 7, 2, 9, 1, 2, 5, 1, 8, 3, 2, 7, 6, 2, 4, 8, 7, 3, 4, 1, 6, 2,
     5, 7, 6, 7, 8, 2, 5, 6, 1, 8, 7, 9, 1, 7, 5, 1, 6, 2, 4, 6, 1, 7, 2, 1, 8, 3, 1, 4, 5, 1, 2, 4},
    {5, 8, 5, 3, 6, 5,  10, 3, 2, 5, 4, 7, 2, 9, 1, 2,  6, 1, 2, 3, 10, 7, 6, 5, 4, 10, 7, 3, 2, 1, 6, 2,
     2, 7, 6, 7, 8, 10, 2,  6, 1, 8, 7, 9, 1, 7, 5, 10, 6, 1, 4, 6, 10, 2, 6, 1, 8, 3,  1, 4, 5, 1, 7, 4},
};

// One changed strip position: reel 1 to 5, position 0 to 63, the symbol before and after.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t from;
    int32_t to;
};

// The DreamWorld base set: the base set with these changes.
constexpr StripChange DreamWorldBaseChanges[] = {
    {1, 17, 1, 3}, {1, 18, 2, 4}, {1, 24, 2, 3}, {1, 28, 2, 4},  {1, 29, 1, 8},  {2, 12, 2, 4}, {2, 14, 1, 3},
    {2, 17, 1, 8}, {2, 20, 2, 8}, {2, 23, 2, 4}, {3, 20, 2, 10}, {3, 24, 10, 2}, {4, 29, 1, 9}, {5, 29, 1, 9},
};

// The free-spin set: the base set with these changes; no Logo remains.
constexpr StripChange FreeSpinChanges[] = {
    {1, 6, 10, 3},  {1, 7, 2, 4},   {1, 14, 1, 4},  {1, 17, 1, 8},  {1, 18, 2, 6},  {1, 20, 10, 8},
    {1, 21, 2, 4},  {1, 26, 10, 4}, {1, 37, 10, 8}, {1, 50, 10, 3}, {2, 13, 7, 3},  {2, 36, 2, 8},
    {2, 40, 2, 4},  {3, 6, 10, 3},  {3, 19, 3, 6},  {3, 20, 2, 8},  {3, 24, 10, 4}, {3, 31, 10, 6},
    {3, 37, 10, 5}, {3, 58, 10, 2}, {4, 15, 2, 8},  {4, 17, 1, 3},  {4, 20, 2, 4},  {4, 29, 1, 5},
    {5, 6, 10, 3},  {5, 16, 6, 4},  {5, 20, 10, 8}, {5, 25, 10, 4}, {5, 37, 10, 8}, {5, 47, 10, 5},
    {5, 52, 10, 6},
};

// The DreamWorld free-spin set: the free-spin set with these changes.
constexpr StripChange DreamWorldFreeSpinChanges[] = {
    {1, 18, 6, 3}, {2, 9, 6, 8}, {2, 17, 1, 4}, {2, 21, 7, 3}, {3, 14, 1, 4}, {3, 18, 7, 8},
    {3, 19, 6, 3}, {4, 8, 7, 9}, {4, 40, 1, 9}, {5, 18, 2, 9}, {5, 49, 1, 9},
};

// The developer force: outcome 0 stops reels 1, 3 and 5 here (a Logo on each), outcome 1 all five.
constexpr int32_t ForcedStop = 7;

// ----- The quiz -----

constexpr int32_t StatementsPerKind = 104;
constexpr int32_t StatementCount = 2 * StatementsPerKind;
// Entries 0 to 103 are fictions, 104 to 207 facts; an entry is kind x 104 + index.
extern const char* const QuizStatementTable[StatementCount];

constexpr int32_t LadderBulbs = 10;
struct LadderBulb {
    const char* name;
    int32_t freeSpins;
    int32_t multiplier;
    Point lit;
    Point gray;
};
constexpr LadderBulb MultiplierLadder[LadderBulbs] = {
    {"5X1", 5, 1, {539, 471}, {636, 477}},  {"6X1", 6, 1, {549, 425}, {653, 433}},
    {"7X1", 7, 1, {580, 381}, {668, 388}},  {"7X2", 7, 2, {596, 335}, {677, 341}},
    {"8X2", 8, 2, {603, 290}, {680, 295}},  {"9X2", 9, 2, {603, 245}, {683, 248}},
    {"9X3", 9, 3, {599, 202}, {681, 203}},  {"10X3", 10, 3, {580, 157}, {660, 153}},
    {"11X3", 11, 3, {532, 113}, {639, 96}}, {"12X3", 12, 3, {472, 44}, {593, 30}},
};

// Hit rectangles, edges inclusive.
constexpr HitRect CashOutArea{142, 488, 229, 112};
constexpr HitRect FactArea{45, 408, 143, 80};
constexpr HitRect FictionArea{336, 408, 143, 80};

// The lamps framing the statement, lamp 0 at the top of each arc.
constexpr int32_t LeftLamps = 31;
constexpr int32_t RightLamps = 30;
constexpr Point LeftArc[LeftLamps] = {
    {271, 10}, {252, 11}, {237, 13}, {219, 16}, {201, 20}, {184, 27}, {166, 35}, {151, 44},
    {137, 54}, {124, 65}, {113, 76}, {101, 90}, {91, 103}, {83, 116}, {76, 130}, {69, 145},
    {64, 160}, {60, 175}, {57, 191}, {55, 207}, {54, 222}, {53, 237}, {52, 252}, {52, 269},
    {51, 285}, {51, 300}, {50, 315}, {50, 330}, {49, 345}, {49, 359}, {49, 373},
};
constexpr Point RightArc[RightLamps] = {
    {271, 10},  {290, 12},  {309, 15},  {328, 20},  {348, 27},  {365, 35},  {380, 44},  {394, 54},
    {407, 65},  {419, 77},  {430, 89},  {440, 102}, {448, 115}, {455, 129}, {461, 144}, {467, 160},
    {470, 174}, {472, 191}, {474, 206}, {476, 221}, {476, 237}, {477, 252}, {477, 268}, {477, 285},
    {478, 300}, {478, 315}, {478, 330}, {478, 345}, {478, 359}, {478, 373},
};
constexpr int32_t IdleLamps = 4;

constexpr int32_t AnswerSeconds = 20;
constexpr int32_t CountdownStart = 30;
constexpr uint32_t CountdownStepMs = 34;
constexpr uint32_t RunningLightStepMs = 68;
constexpr uint32_t IdleLampMs = 750;
constexpr uint32_t BlinkMs = 500;
constexpr uint32_t CashOutFlashMs = 500;
constexpr int32_t AwardFadeDivisor = 5;

constexpr Point BackgroundAt{0, 0};
constexpr Point ClockCentre{395, 373};
constexpr Rect StatementBox{122, 136, 422, 345};
constexpr Rect MovieBox{122, 136, 422, 344};
constexpr Point CashOutAt{142, 488};
constexpr Point FactAt{45, 408};
constexpr Point FictionAt{336, 408};
constexpr Point IntroAt{365, 298};
constexpr Point AwardAt{185, 125};

// ----- Files -----

inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\BaseGame\\Symbols\\";
inline constexpr const char* AnimationsFolder =
    "..\\gfx\\SlotGames\\FactOrFictionRemaster\\BaseGame\\Symbols\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\";
inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\Bonus\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\FactOrFictionRemaster\\BaseGame\\Logo%d.psd";
inline constexpr const char* QuestionFontFile =
    "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\FactFictQuestions18x20.fnt";
inline constexpr const char* ClockFontFile =
    "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\DigitalFW19x31.fnt";
inline constexpr const char* NumberFontFile =
    "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\58X86NumberFont.psd";
inline constexpr const char* CorrectMovieFile =
    "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\Correct.avi";
inline constexpr const char* WrongMovieFile = "..\\Gfx\\SlotGames\\FactOrFictionRemaster\\Bonus\\Wrong.avi";

// Static symbol pictures by symbol id - 1, under the symbols folder; symbol 11 shows the Logo.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "AceAnim\\Ace.00.psd",         "KingAnim\\King.00.psd",   "CashAnim\\Cash.00.psd",
    "CrossOutAnim\\False.00.psd",  "GlobeAnim\\Globe.00.psd", "HistoryBookAnim\\HistoryBook.00.psd",
    "TFScaleAnim\\TFScale.00.psd", "TrueAnim\\True.00.psd",   "ScatterAnim\\Scatter.00.psd",
    "LogoAnim\\Logo.00.psd",       "LogoAnim\\Logo.00.psd",
};
// Animation frame patterns by symbol id - 1, frames 00 to 19, under the animations folder; the
// HistoryBook has pictures of its own instead.
inline constexpr const char* AnimationPatterns[10] = {
    "AceAnim\\Ace.%02d.psd",         "KingAnim\\King.%02d.psd",   "CashAnim\\Cash.%02d.psd",
    "CrossOutAnim\\False.%02d.psd",  "GlobeAnim\\Globe.%02d.psd", nullptr,
    "TFScaleAnim\\TFScale.%02d.psd", "TrueAnim\\True.%02d.psd",   "ScatterAnim\\Scatter.%02d.psd",
    "LogoAnim\\Logo.%02d.psd",
};
inline constexpr const char* HistoryBookPattern = "HistoryBookAnim\\HistoryBook.%02d.psd";

// Win sounds by symbol id; the Globe and the Logo have none.
inline constexpr const char* WinSoundFiles[10] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFAce.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFKing.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFCash.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFFalse.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFHistoryBook.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFScale.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFTrue.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFScatter.mp3",
};
// Jingles by kind.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFSmalljack.mp3",
    "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\FOFLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr uint32_t QuizMusicRelayMs = 61019;
constexpr uint32_t FreeSpinMusicRelayMs = 57971;
constexpr double CountUpLoopPeriodMs = 500.0;
constexpr double CountUpLoopFadeMs = 100.0;

inline constexpr const char* MarqueeTexts[2] = {"FACT OR FICTION!", "TRUE JACKPOTS!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::FreeSpins,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
};

} // namespace RariZoRezeruzAdurovivir
