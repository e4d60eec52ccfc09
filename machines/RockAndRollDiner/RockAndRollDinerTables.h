#pragma once
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

// The constant data of "Vudi Dor Iroz Irera", written as the machine's documents give it.
namespace RockAndRollDiner {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both balance
// modes and in free spins.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 100, 350},    // 1 Burger
    {0, 0, 5, 20, 100},      // 2 Car
    {0, 0, 10, 20, 150},     // 3 Dime
    {0, 3, 20, 100, 400},    // 4 JukeBox
    {0, 0, 15, 50, 250},     // 5 Ketchup
    {0, 0, 10, 30, 200},     // 6 Mustard
    {0, 5, 50, 200, 500},    // 7 Guitar
    {0, 0, 0, 0, 0},         // 8 FreeSpin
    {0, 0, 0, 0, 0},         // 9 Scatter
    {0, 0, 0, 0, 0},         // 10 Bonus
    {0, 10, 100, 500, 3000}, // 11 Wild (leading wilds)
};

// Balance-mode byte 0.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 4, 5,  7, 6, 3, 2, 7, 6,  6, 1, 6, 3, 9, 6, 4, 10, 2, 4, 7,  3, 2, 6, 5, 1, 4, 3, 10, 1, 2, 6, 9,
     5, 3, 10, 3, 4, 6, 2, 1, 10, 4, 3, 9, 2, 6, 2, 7, 2,  6, 1, 11, 2, 3, 6, 2, 4, 7, 2, 1,  5, 2, 3, 1},
    {5, 4, 5,  7, 1, 3, 2, 7, 3,  6, 1, 5, 3, 9, 6, 4, 10, 2, 4, 7,  5, 2, 6, 5, 1, 4, 3, 10, 1, 2, 3, 9,
     5, 3, 10, 3, 4, 6, 2, 1, 10, 4, 3, 9, 2, 3, 5, 7, 2,  6, 1, 11, 5, 3, 6, 5, 4, 7, 2, 1,  5, 2, 3, 1},
    {5, 4, 5,  7, 6, 3, 2, 7, 5,  6, 1, 6, 3, 9, 6, 4, 10, 2, 4, 7,  3, 2, 6, 5, 1, 4, 3, 10, 1, 2, 6, 9,
     5, 3, 10, 3, 4, 6, 2, 1, 10, 4, 3, 9, 2, 6, 5, 7, 2,  6, 1, 11, 5, 3, 6, 5, 4, 7, 2, 1,  5, 2, 3, 1},
    {5, 4, 5,  7, 6, 3, 2, 7, 5,  6, 1, 6, 3, 9, 6, 4, 10, 2, 4, 7,  3, 2, 6, 5, 1, 4, 3, 10, 1, 2, 6, 9,
     5, 3, 10, 3, 4, 6, 5, 1, 10, 4, 3, 9, 5, 6, 2, 7, 2,  5, 1, 11, 5, 3, 6, 1, 4, 7, 2, 1,  5, 2, 3, 1},
    {5, 4, 5,  7, 1, 3, 2, 7, 5,  6, 1, 6, 3, 9, 6, 4, 10, 2, 4, 7,  3, 1, 6, 5, 1, 4, 3, 10, 1, 5, 6, 9,
     5, 3, 10, 3, 4, 6, 2, 1, 10, 4, 3, 9, 2, 6, 2, 7, 2,  5, 1, 11, 2, 3, 6, 2, 4, 7, 2, 1,  5, 2, 3, 1},
};

// Balance-mode byte 1: the RealWorld strips with a wild at these stops.
struct WildStop {
    int32_t reel;     // 0 to 4
    int32_t stop;     // strip position
    int32_t replaced; // the RealWorld symbol the wild takes the place of
};
constexpr WildStop DreamWorldWilds[] = {
    {0, 17, 2}, {0, 38, 2}, {0, 46, 2},             // reel 1
    {1, 11, 5}, {1, 20, 5}, {1, 25, 4},             // reel 2
    {2, 15, 4}, {2, 22, 6}, {2, 37, 6}, {2, 44, 2}, // reel 3
    {3, 23, 5}, {3, 32, 5}, {3, 36, 4},             // reel 4
    {4, 10, 1}, {4, 21, 1}, {4, 38, 2},             // reel 5
};

struct StripSet {
    int32_t strips[ReelCount][StripLength];
};
constexpr StripSet MakeDreamWorldStrips() {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            set.strips[reel][stop] = RealWorldStrips[reel][stop];
    for (const WildStop& wild : DreamWorldWilds)
        set.strips[wild.reel][wild.stop] = 11;
    return set;
}
constexpr StripSet DreamWorld = MakeDreamWorldStrips();

// Every reel while free spins are triggered or run, in both balance modes: no Bonus, one FreeSpin.
constexpr int32_t FreeSpinStrip[StripLength] = {
    5, 4, 5, 7, 6, 3, 2, 7, 5,  6, 1, 7, 3, 9, 6, 4, 11, 3, 4, 7,  3, 2, 6, 5, 1, 4, 3, 11, 1, 5, 6, 9,
    5, 3, 8, 1, 4, 6, 2, 1, 11, 4, 3, 9, 2, 5, 4, 7, 11, 6, 1, 11, 2, 3, 6, 2, 4, 7, 2, 1,  5, 2, 3, 1};

// Free spins for a run of 3, 4 and 5 reels showing the Bonus.
constexpr int32_t FreeSpinsForRun[3] = {7, 10, 15};

// Developer keys: the stop the forced reels take, by forced-outcome index.
constexpr int32_t ForcedBonusStop = 16;   // reels 2 to 4
constexpr int32_t ForcedScatterStop = 13; // reels 1 to 3

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZizoVOruzErida\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZizoVOruzErida\\SymbolsMovies\\";
constexpr const char* MoviesFolder = "..\\gfx\\SlotGames\\ZizoVOruzErida\\SymbolsMovies\\";
constexpr const char* PickMoviesFolder =
    "..\\Gfx\\SlotGames\\ZizoVOruzErida\\SymbolsMovies\\BonusRoundMovies\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\RockAndRollDiner\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZizoVOruzErida\\PayglassReelsEtc\\Logo%d.psd";
constexpr const char* ScatterFontFile = "..\\Gfx\\SlotGames\\ZizoVOruzErida\\ScatterMultiplierFont38x52.psd";
constexpr int32_t ScatterFontWidths[11] = {31, 30, 31, 31, 31, 31, 31, 31, 31, 31, 31};

// Static symbol pictures by id, symbol 1 first.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Burger.psd", "Car.psd",      "Dime.psd",    "JukeBox.psd", "Ketchup.psd", "Mustard.psd",
    "Guitar.psd", "FreeSpin.psd", "Scatter.psd", "Bonus.psd",   "Wild.psd",
};

// The fourteen movies in member order: symbols 10, 1, 2, 3, 8, 7, 4, 5, 6 and 11, then the scatter's
// four records (vinyl, bronze, silver, gold).
constexpr int32_t MovieCount = 14;
constexpr int32_t FirstRecordMovie = 10;
constexpr const char* MovieFiles[MovieCount] = {
    "Bonus.avi",
    "Burger.avi",
    "Car.avi",
    "Dime.avi",
    "FreeSpin.avi",
    "Guitar.avi",
    "Jukebox.avi",
    "Ketchup.avi",
    "Mustard.avi",
    "Wild.avi",
    "ScatterToVinyl.avi",
    "ScatterToBronze.avi",
    "ScatterToSilver.avi",
    "ScatterToGold.avi",
};
// The movie index of each symbol id (0 unused; the scatter's movie follows its reel's record).
constexpr int32_t MovieOfSymbol[SymbolCount + 1] = {-1, 1, 2, 3, 6, 7, 8, 5, 4, -1, 0, 9};
// The first movie each load step opens (30, 35, 40), and the end of the last.
constexpr int32_t MovieLoadSteps[4] = {0, 4, 9, MovieCount};
constexpr uint32_t MovieRestartMs = 1000;
// A cell's movie rectangle, from the cell's corner.
constexpr int32_t MovieWidth = 116;
constexpr int32_t MovieHeight = 104;

// Record kinds: the scatter records and the sleeves' records alike.
enum Record : int32_t { Vinyl = 0, Bronze = 1, Silver = 2, Gold = 3, RecordCount = 4 };
constexpr int32_t RecordMultipliers[RecordCount] = {1, 2, 3, 5};

// ----- The pick -----
constexpr int32_t SleeveCount = 4;
constexpr int32_t SleeveLeft = 77;
constexpr int32_t SleeveStep = 166;
constexpr int32_t SleeveTop = 432;
constexpr int32_t SleeveSize = 150;
constexpr float RiseHeight = 74.0f;
constexpr uint32_t RiseDelayMs = 5500;
constexpr uint32_t RiseMs = 750;
constexpr uint32_t RiseDoneMs = 1000;
constexpr uint32_t OverlayHoldMs = 2000;

constexpr const char* PickBackgroundFile = "BonusBackground.psd";
constexpr const char* FreeSpinLogoFiles[SleeveCount] = {
    "PayglassReelsEtc\\RRDBonusLogo1.psd", "PayglassReelsEtc\\RRDBonusLogo2.psd",
    "PayglassReelsEtc\\RRDBonusLogo3.psd", "PayglassReelsEtc\\RRDBonusLogo4.psd"};
constexpr const char* TagFiles[RecordCount] = {
    "PayglassReelsEtc\\1XTagOverlay.psd", "PayglassReelsEtc\\2XTagOverlay.psd",
    "PayglassReelsEtc\\3XTagOverlay.psd", "PayglassReelsEtc\\5XTagOverlay.psd"};
constexpr const char* LitSleeveFiles[RecordCount] = {"1XSleevesLit.psd", "2XSleevesLit.psd",
                                                     "3XSleevesLit.psd", "5XSleevesLit.psd"};
constexpr const char* UnlitSleeveFiles[RecordCount] = {"1XSleevesUnLit.psd", "2XSleevesUnLit.psd",
                                                       "3XSleevesUnLit.psd", "5XSleevesUnLit.psd"};
constexpr const char* SleeveRowFile = "45rpmSleeves.psd";
constexpr const char* RecordOverlayFiles[RecordCount] = {"VinylOverlay.psd", "BronzeOverlay.psd",
                                                         "SilverOverlay.psd", "GoldOverlay.psd"};
constexpr const char* RisingRecordFiles[RecordCount] = {
    "RecordsToRise\\Vinyl.psd", "RecordsToRise\\Bronze.psd", "RecordsToRise\\Silver.psd",
    "RecordsToRise\\Gold.psd"};
constexpr const char* TurntableMovieFiles[RecordCount] = {"ToVinyl.avi", "ToBronze.avi", "ToSilver.avi",
                                                          "ToGold.avi"};
constexpr const char* SpinLoopMovieFiles[RecordCount] = {"VinylSpinLoop.avi", "BronzeSpinLoop.avi",
                                                         "SilverSpinLoop.avi", "GoldSpinLoop.avi"};
// The free spins' song by picked sleeve.
constexpr const char* FreeSpinSongFiles[SleeveCount] = {
    "Bonus\\RRDTheHopRock.mp3", "Bonus\\RRDCruisinTheNight.mp3", "Bonus\\RRDMyLilBaby.mp3",
    "Bonus\\RRDSoundtrack.mp3"};
constexpr const char* PickMusicFile = "Bonus\\RRDPickemMusic.mp3";
constexpr uint32_t PickMusicRelayMs = 28778;

// The machine's own samples, all under SoundFolder, opened as streams.
enum Sound : int32_t {
    ScatterSound,
    ScatterPay1,
    ScatterPay2,
    ScatterPay3,
    ScatterPay4,
    FreeSpinVoice1,
    FreeSpinVoice2,
    FreeSpinVoice3,
    TwoFreeSpins,
    ThreeFreeSpins,
    FourFreeSpins,
    FiveFreeSpins,
    SwitchRecord,
    Welcome1,
    Welcome2,
    Welcome3,
    Choose1,
    Choose2,
    Choose3,
    Click1,
    Click2,
    Click3,
    VinylVoice,
    BronzeVoice,
    SilverVoice,
    GoldVoice,
    Song2A,
    Song2B,
    Song1A,
    Song1B,
    Song4A,
    Song4B,
    Song3A,
    Song3B,
    SoundCount
};
constexpr const char* SoundFiles[SoundCount] = {
    "RRDScatter.mp3",
    "RRDScatterPay1.mp3",
    "RRDScatterPay2.mp3",
    "RRDScatterPay3.mp3",
    "RRDScatterPay4.mp3",
    "Bonus\\Werewolf\\RRDFreeSpin1.mp3",
    "Bonus\\Werewolf\\RRDFreeSpin2.mp3",
    "Bonus\\Werewolf\\RRDFreeSpin3.mp3",
    "Bonus\\Werewolf\\RRDTwoFreeSpins.mp3",
    "Bonus\\Werewolf\\RRDThreeFreeSpins.mp3",
    "Bonus\\Werewolf\\RRDFourFreeSpins.mp3",
    "Bonus\\Werewolf\\RRDFiveFreeSpins.mp3",
    "Bonus\\RRDSwitchRecord.mp3",
    "Bonus\\Werewolf\\RRDWelcome1.mp3",
    "Bonus\\Werewolf\\RRDWelcome2.mp3",
    "Bonus\\Werewolf\\RRDWelcome3.mp3",
    "Bonus\\Werewolf\\RRDChoose1.mp3",
    "Bonus\\Werewolf\\RRDChoose2.mp3",
    "Bonus\\Werewolf\\RRDChoose3.mp3",
    "Bonus\\Werewolf\\RRDClick1.mp3",
    "Bonus\\Werewolf\\RRDClick2.mp3",
    "Bonus\\Werewolf\\RRDClick3.mp3",
    "Bonus\\Werewolf\\RRDVinyl.mp3",
    "Bonus\\Werewolf\\RRDBronze.mp3",
    "Bonus\\Werewolf\\RRDSilver.mp3",
    "Bonus\\Werewolf\\RRDGold.mp3",
    "Bonus\\Werewolf\\RRDSong2A.mp3",
    "Bonus\\Werewolf\\RRDSong2B.mp3",
    "Bonus\\Werewolf\\RRDSong1A.mp3",
    "Bonus\\Werewolf\\RRDSong1B.mp3",
    "Bonus\\Werewolf\\RRDSong4A.mp3",
    "Bonus\\Werewolf\\RRDSong4B.mp3",
    "Bonus\\Werewolf\\RRDSong3A.mp3",
    "Bonus\\Werewolf\\RRDSong3B.mp3",
};

// Win sounds by symbol id (9: the scatter records' win).
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDHamburger.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDCar.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDDime.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDJukebox.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDKetchup.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDMustard.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDGuitar.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDWild.mp3",
};

constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDSmallJack.mp3",
    "..\\Sounds\\SlotGames\\RockAndRollDiner\\RRDLargeJack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[2] = {"CRUISIN' FOR JACKPOTS!", "SLOT SOCK HOP!"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .freeSpinRecord = FreeSpinRecord::Round,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .jingleFiles = JingleFiles,
};

} // namespace RockAndRollDiner
