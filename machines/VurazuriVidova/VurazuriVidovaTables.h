#pragma once
// The constant data of "Vurazur'i Vidova": pay table, the four strip sets, file names and the
// developer's forced stops.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace VurazuriVidova {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol from reel 1; the same in every mode
// and in free spins. The Scatter and the Bonus pay nothing themselves.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 75, 250, 1500},   // 1 Saxophone
    {0, 0, 50, 100, 1000},   // 2 French horn
    {0, 0, 30, 100, 750},    // 3 Cornet
    {0, 0, 20, 70, 400},     // 4 Ace
    {0, 0, 20, 50, 150},     // 5 King
    {0, 0, 10, 40, 100},     // 6 Queen
    {0, 0, 5, 15, 75},       // 7 Jack
    {0, 0, 5, 10, 50},       // 8 Ten
    {0, 0, 5, 10, 50},       // 9 Maestro
    {0, 0, 0, 0, 0},         // 10 Scatter
    {0, 0, 0, 0, 0},         // 11 Bonus
    {0, 25, 100, 1000, 5000} // 12 Wild
};

// The Wild (12) stands in for 1 to 9; the Scatter and the Bonus end a run of wilds, and a run of
// Scatters pays nothing. Factor 0 is the free-spin multiplier, applied to whichever pay wins.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(12, SymbolsOf({10, 11}), SymbolsOf({10}));
    rule.factors[0] = {
        .factor = 1, .onlyWhenWildHelped = false, .symbolPayOnly = false, .afterComparison = true};
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4, 2, 11, 7, 4, 5, 6, 7,  5, 11, 8, 9,  12, 10, 7, 2,  4, 7, 11, 1, 6, 8, 8, 4, 3, 5, 11, 9, 3, 1, 8, 10,
     4, 6, 8,  9, 2, 9, 7, 11, 8, 2,  6, 10, 7,  5,  9, 12, 8, 5, 3,  9, 8, 6, 9, 1, 2, 5, 9,  3, 4, 7, 6, 3},
    {4, 2, 1, 7, 4, 5, 6, 7, 5, 3, 8, 9, 12, 10, 7, 2,  4, 7, 4, 1, 6, 8, 8, 4, 3, 5, 1, 9, 3, 1, 8, 10,
     4, 6, 8, 9, 2, 9, 7, 5, 8, 2, 6, 6, 7,  5,  9, 12, 6, 5, 3, 9, 8, 6, 5, 1, 2, 5, 9, 3, 4, 7, 6, 3},
    {4, 2, 11, 7, 4, 5, 6, 7,  5, 11, 8, 9,  12, 10, 7, 2,  4, 7, 11, 1, 6, 8, 1, 4, 3, 5, 11, 9, 3, 1, 8, 10,
     4, 6, 8,  9, 2, 9, 7, 11, 8, 2,  6, 10, 7,  5,  9, 12, 8, 5, 3,  9, 8, 6, 9, 1, 2, 5, 9,  3, 4, 7, 6, 3},
    {4, 2, 1, 7, 4, 5, 6, 7, 5, 3, 8, 9, 12, 10, 7, 2,  4, 7, 12, 1, 2, 8, 8, 4, 3, 10, 1, 9, 3, 1, 8, 10,
     4, 6, 8, 9, 2, 9, 7, 5, 8, 2, 6, 6, 7,  5,  9, 12, 6, 5, 3,  9, 8, 6, 5, 1, 2, 5,  9, 3, 4, 7, 6, 3},
    {4,  2, 11, 1,  4,  5, 6, 7, 5, 11, 8, 9, 12, 10, 7,  2, 4, 7,  11, 1, 6, 8,
     12, 4, 3,  5,  11, 9, 3, 1, 8, 10, 4, 6, 8,  9,  2,  2, 7, 11, 8,  2, 6, 10,
     7,  5, 1,  12, 8,  5, 3, 9, 2, 6,  9, 1, 2,  5,  11, 3, 4, 7,  6,  3},
};
// Three more wilds than the RealWorld set.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {4,  2, 11, 7,  4,  5, 6, 7, 5, 11, 8, 9, 12, 10, 7, 2, 4, 7,  11, 1, 6, 8,
     12, 4, 3,  5,  11, 9, 3, 1, 8, 10, 4, 6, 8,  9,  2, 9, 7, 11, 8,  2, 6, 10,
     7,  5, 9,  12, 8,  5, 3, 9, 8, 6,  9, 1, 2,  5,  9, 3, 4, 7,  6,  3},
    {4, 2, 1, 7, 4, 5, 12, 7, 5, 3, 8, 9, 12, 10, 7, 2,  4, 7, 4, 1, 6, 8, 8, 4, 3, 5, 1, 9, 3, 1, 8, 10,
     4, 6, 8, 9, 2, 9, 7,  5, 8, 2, 6, 6, 7,  5,  9, 12, 6, 5, 3, 9, 8, 6, 5, 1, 2, 5, 9, 3, 4, 7, 6, 3},
    {4, 2, 11, 7,  4,  5, 6, 7, 5, 11, 8, 9, 12, 10, 7, 2,  4, 7,  11, 1, 6, 8,
     1, 4, 3,  5,  11, 9, 3, 1, 8, 10, 4, 6, 8,  9,  2, 12, 7, 11, 8,  2, 6, 10,
     7, 5, 9,  12, 8,  5, 3, 9, 8, 6,  9, 1, 2,  5,  9, 3,  4, 7,  6,  3},
    {4, 2, 1, 7, 4, 5, 6, 7, 5, 3, 8, 9, 12, 10, 7, 2,  4, 7, 12, 1, 2, 8, 8, 4, 3, 10, 1, 9, 3, 1, 8, 10,
     4, 6, 8, 9, 2, 9, 7, 5, 8, 2, 6, 6, 7,  5,  9, 12, 6, 5, 3,  9, 8, 6, 5, 1, 2, 5,  9, 3, 4, 7, 6, 3},
    {4,  2, 11, 1,  4,  5, 6, 7, 5, 11, 8, 9, 12, 10, 7,  2, 4, 7,  11, 1, 6, 8,
     12, 4, 3,  5,  11, 9, 3, 1, 8, 10, 4, 6, 8,  9,  2,  2, 7, 11, 8,  2, 6, 10,
     7,  5, 1,  12, 8,  5, 3, 9, 2, 6,  9, 1, 2,  5,  11, 3, 4, 7,  6,  3},
};
// Free spins: no Bonus symbols.
constexpr int32_t FreeSpinRealWorldStrips[ReelCount][StripLength] = {
    {4, 2, 5, 7, 4, 5, 9, 7, 5, 3, 8, 3,  12, 10, 7, 2, 4, 9, 2, 1, 9, 8, 8, 4, 3, 1, 6, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 7, 9, 8, 2, 6, 10, 7,  9,  7, 1, 8, 5, 3, 6, 8, 9, 5, 1, 2, 9, 7, 3, 9, 7, 6, 3},
    {4, 2, 5, 9, 4, 5, 6, 7, 5, 10, 9, 3, 12, 8, 7, 2, 4, 7, 9, 1, 1, 9, 9, 4, 3, 4, 6, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 9, 8, 8, 2,  6, 9, 7,  5, 7, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7, 3, 4, 7, 6, 3},
    {4, 9,  5, 7, 4, 5, 6, 7, 5, 9, 8, 3,  12, 10, 7, 2, 4, 7, 9, 1, 6, 8, 8, 4, 3, 9, 6, 4, 3, 1, 8, 10,
     4, 12, 9, 6, 2, 5, 2, 9, 8, 2, 6, 10, 7,  5,  9, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7, 3, 4, 7, 9, 3},
    {4, 2, 5, 7, 2, 9, 6,  7, 5, 10, 9, 3, 12, 8, 7, 2, 4, 7, 10, 1, 1, 2, 8, 4, 3, 4, 6, 4, 3, 1, 8, 9,
     4, 6, 8, 6, 2, 5, 12, 8, 9, 2,  6, 9, 7,  5, 9, 1, 8, 5, 3,  6, 8, 6, 5, 1, 9, 5, 7, 3, 4, 7, 6, 3},
    {4, 2, 5, 7, 4, 1, 2, 7, 5, 9, 8, 3,  12, 10, 7, 2, 4, 9, 9, 1, 6, 8, 9, 4, 3, 9, 12, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 2, 9, 8, 2, 6, 10, 7,  5,  7, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7,  3, 9, 7, 6, 3},
};
constexpr int32_t FreeSpinDreamWorldStrips[ReelCount][StripLength] = {
    {4, 2, 5, 7, 4, 5, 9,  7, 5, 3, 8, 3,  12, 10, 7, 2, 4, 9, 2, 1, 9, 8, 8, 4, 3, 1, 6, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 12, 9, 8, 2, 6, 10, 7,  9,  7, 1, 8, 5, 3, 6, 8, 9, 5, 1, 2, 9, 7, 3, 9, 7, 6, 3},
    {4, 2, 5, 9, 4, 5, 6, 7, 5, 10, 9, 3, 12, 8, 7, 2, 4, 7, 9, 1, 1, 9, 9, 4, 3, 4, 12, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 9, 8, 8, 2,  6, 9, 7,  5, 7, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7,  3, 4, 7, 6, 3},
    {4, 9,  5, 7, 4, 5, 6, 7, 12, 9, 8, 3,  12, 10, 7, 2, 4, 7, 9, 1, 6, 8, 8, 4, 3, 9, 6, 4, 3, 1, 8, 10,
     4, 12, 9, 6, 2, 5, 2, 9, 8,  2, 6, 10, 7,  5,  9, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7, 3, 4, 7, 9, 3},
    {4, 2, 5, 7, 2, 9, 6,  7, 5, 10, 9, 3, 12, 8, 7, 2, 4, 7, 10, 1, 1, 2, 8, 4, 3, 4, 6, 4, 3, 1, 8, 9,
     4, 6, 8, 6, 2, 5, 12, 8, 9, 2,  6, 9, 7,  5, 9, 1, 8, 5, 3,  6, 8, 6, 5, 1, 9, 5, 7, 3, 4, 7, 6, 3},
    {4, 2, 5, 7, 4, 1, 2, 7, 5, 9, 8, 3,  12, 10, 7, 2, 4, 9, 9, 1, 6, 8, 9, 4, 3, 9, 12, 4, 3, 1, 8, 10,
     4, 6, 8, 6, 2, 5, 2, 9, 8, 2, 6, 10, 7,  5,  7, 1, 8, 5, 3, 6, 8, 6, 5, 1, 2, 5, 7,  3, 9, 7, 6, 3},
};

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VurazuriVidova\\";
constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\VurazuriVidova\\SymbolsMovies\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VurazuriVidova\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VurazuriVidova\\Logo%d.psd";

// Still pictures by symbol id - 1, in the graphics folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "SymbolsMovies\\Sax.psd",          "SymbolsMovies\\FrenchHorn.psd",
    "SymbolsMovies\\Coronet.psd",      "SymbolsMovies\\Ace.psd",
    "SymbolsMovies\\King.psd",         "SymbolsMovies\\Queen.psd",
    "SymbolsMovies\\Jack.psd",         "SymbolsMovies\\Ten.psd",
    "SymbolsMovies\\Maestro.psd",      "SymbolsMovies\\ScatterSymbolsMovies\\Scatter.psd",
    "SymbolsMovies\\BonusTrigger.psd", "SymbolsMovies\\Wild.psd",
};
// Win movies by symbol id - 1; the Scatter has none.
constexpr const char* MovieFiles[SymbolCount] = {
    "Sax.bik",  "FrenchHorn.bik", "Coronet.bik", "Ace.bik", "King.bik",         "Queen.bik",
    "Jack.bik", "Ten.bik",        "Maestro.bik", nullptr,   "BonusTrigger.bik", "Wild.bik",
};
// The movies opened at each of the load steps 30, 35 and 40, by symbol id.
constexpr int32_t MovieLoadSteps[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 11, 12, 0}};

constexpr const char* MarqueeTexts[2] = {"VURAZUR'I VIDOVA!", "CLASSICAL CREDITS!"};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id: 1 to 9 only, no sound for wilds alone or the scatter.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMSaxaphone.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMFrenchHorn.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMCoronet.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMAce.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMKing.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMQueen.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMJack.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMTen.mp3",
    "..\\Sounds\\SlotGames\\VurazuriVidova\\MMMaestro.mp3",
    nullptr,
    nullptr,
    nullptr,
};
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\VurazuriVidova\\MMBonus.mp3";

// The feature samples the machine makes, in load order.
constexpr int OwnSoundCount = 9;
constexpr const char* OwnSoundFiles[OwnSoundCount] = {
    "Bonus\\MMBonusComplete.mp3",
    "MMScatterLoop.wav",
    "MMScatterStinger.wav",
    "Bonus\\MMMouseOver.mp3",
    "Bonus\\MMCorrect.mp3",
    "Bonus\\MMWrong.mp3",
    "Bonus\\MMOrchAmb.mp3",
    nullptr, // the note sample, opened per note
    "MMSpinMusic.mp3",
};
enum OwnSound : int {
    BonusCompleteSound = 0,
    ScatterLoopSound = 1,
    ScatterStingerSound = 2,
    MouseOverSound = 3,
    CorrectSound = 4,
    WrongSound = 5,
    OrchestraSound = 6,
    NoteSound = 7,
    SpinMusicSound = 8,
};

// Developer forcing by outcome index: the stops of reels 1 to 5, -1 keeping the drawn stop.
constexpr int32_t ForcedStops[2][ReelCount] = {
    {2, 3, 2, -1, 2},    // Bonus symbols on the bottom rows of reels 1, 3 and 5
    {13, 13, 13, -1, 13} // Scatters on the bottom rows of reels 1, 2, 3 and 5
};

constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr Point LogoPosition = {402, 520};

// ----- The note-memory bonus -----
constexpr int32_t BarCount = 8;
constexpr int32_t LongestSequence = 7;
constexpr uint32_t NoteLengthMs = 750;

// Free spins and line-win multiplier by the number of sequences repeated, 0 to 7.
constexpr int32_t AwardSpins[BarCount] = {5, 8, 10, 8, 10, 8, 10, 15};
constexpr int32_t AwardMultipliers[BarCount] = {1, 1, 1, 2, 2, 3, 3, 3};

// Screen x ranges of the bars, both edges inside; the height of a click is not tested.
constexpr float BarLeft[BarCount] = {70, 157, 248, 331, 424, 509, 595, 682};
constexpr float BarRight[BarCount] = {117, 204, 290, 376, 460, 547, 632, 719};
constexpr Point LitBarPositions[BarCount] = {{20, 225},  {117, 223}, {213, 221}, {309, 246},
                                             {400, 259}, {477, 267}, {553, 273}, {630, 278}};
constexpr Point LevelMarkerPositions[BarCount] = {{87, 56},  {167, 56}, {247, 56}, {327, 56},
                                                  {407, 56}, {487, 56}, {567, 56}, {647, 56}};
constexpr Point StrikeCentres[BarCount] = {{83, 350},  {176, 350}, {266, 350}, {353, 350},
                                           {441, 350}, {528, 350}, {615, 350}, {706, 350}};
constexpr int32_t MalletY = 350;
constexpr Point CorrectPosition = {214, 242};
constexpr Point InstructionsPosition = {147, 206};
constexpr Point IncorrectPosition = {214, 242};
constexpr Point FreeSpinsStartPosition = {207, 241};
constexpr Point BonusCompletePosition = {142, 182};

constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VurazuriVidova\\BonusRemastered\\";
constexpr const char* LitBarPattern = "Bar%dLit.psd";
constexpr const char* MalletMovieFile = "..\\Gfx\\SlotGames\\VurazuriVidova\\BonusRemastered\\Mallot.bik";
constexpr const char* NoteSoundPattern = "..\\Sounds\\SlotGames\\VurazuriVidova\\Bonus\\MMNote%d.mp3";

// ----- The scatter pick -----
constexpr const char* ScatterFolder =
    "..\\Gfx\\SlotGames\\VurazuriVidova\\SymbolsMovies\\ScatterSymbolsMovies\\";
constexpr const char* ScatterMovieFiles[3] = {
    "..\\Gfx\\SlotGames\\VurazuriVidova\\SymbolsMovies\\ScatterSymbolsMovies\\ScatterThrobbing.bik",
    "..\\Gfx\\SlotGames\\VurazuriVidova\\SymbolsMovies\\ScatterSymbolsMovies\\ScatterNotesGlow.bik",
    "..\\Gfx\\SlotGames\\VurazuriVidova\\SymbolsMovies\\ScatterSymbolsMovies\\ScatterExplosion.bik",
};
constexpr const char* GoldFontFile = "..\\Gfx\\SlotGames\\VurazuriVidova\\MaestroFont23x35.psd";
constexpr const char* GrayFontFile = "..\\Gfx\\SlotGames\\VurazuriVidova\\MaestroFontGray23x35.psd";
constexpr int32_t ValueFontWidths[10] = {20, 20, 20, 20, 21, 20, 20, 21, 20, 21};

constexpr uint32_t RevealMs = 1000;
constexpr uint32_t CountUpMs = 5000;
constexpr uint32_t BurstMs = 750;
constexpr float BurstReach = 350.0f;
// Where a value is centred within its cell.
constexpr Point ValueCentre = {58, 17};
// The throbbing and exploding scatter spill over the cell by these margins.
constexpr Rect ScatterMovieMargins = {123, 111, 234, 209};
constexpr int32_t BurstNotes = 6;
constexpr float BurstNoteSide = 130.0f;
constexpr Point BurstNoteShift = {19, 17};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::CounterB,
    .payTableMeters = PayTableMeters::WithLineBet,
    .jingleFiles = JingleFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
};

} // namespace VurazuriVidova
