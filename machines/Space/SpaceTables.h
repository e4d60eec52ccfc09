#pragma once
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"

// The constant data of "Voraz: Episode I".
namespace Space {

inline constexpr int32_t SymbolCount = 11;
inline constexpr int32_t MovieCount = 14;

inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Voraz\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Voraz\\Symbols\\";
inline constexpr const char* MovieFolder = "..\\gfx\\SlotGames\\Voraz\\Symbols\\";
inline constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\Voraz\\BonusRound\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Voraz\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Voraz\\Logo%d.psd";
inline constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\Voraz\\SReelStop%d.mp3";
inline constexpr const char* DarkEvilSoundPattern = "..\\Sounds\\SlotGames\\Voraz\\SDarkEvil%d.mp3";

// Credits per credit bet per line, columns 1 to 5 of a kind; the scatter row pays times the total bet.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 70, 100, 500},   // 1 Asteroid
    {0, 0, 30, 60, 350},    // 2 DarkEvil
    {0, 0, 5, 40, 100},     // 3 Droid
    {0, 0, 5, 40, 100},     // 4 Logo
    {0, 0, 20, 50, 300},    // 5 OldSchool
    {0, 0, 50, 70, 500},    // 6 RayGun
    {0, 0, 10, 50, 200},    // 7 Sabers
    {1, 5, 90, 250, 2000},  // 8 Station
    {0, 0, 0, 0, 0},        // 9 Bonus
    {0, 0, 3, 25, 100},     // 10 Scatter
    {1, 5, 100, 500, 2500}, // 11 Wild
};

inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8, 4, 2, 9, 5, 7, 1,  6, 9, 1, 6, 7, 9, 4, 6, 4, 6, 5, 3, 5, 2, 7, 4, 3, 5, 2, 3, 1, 11, 3, 5, 4,
     7, 3, 4, 5, 1, 3, 10, 1, 5, 2, 5, 4, 7, 2, 3, 8, 9, 4, 2, 3, 7, 3, 9, 7, 1, 8, 2, 6, 10, 5, 7, 6},
    {8, 4, 2, 7, 5, 7, 1,  6, 4, 1, 6, 7, 3, 4, 6, 4, 6, 5, 3, 5, 2, 7, 4, 10, 5, 2, 3, 4, 11, 3, 5, 4,
     7, 3, 4, 8, 1, 3, 10, 1, 5, 2, 5, 4, 7, 2, 3, 8, 5, 4, 2, 3, 7, 3, 4, 7,  1, 8, 2, 6, 10, 5, 7, 6},
    {8, 4, 2, 9, 5, 7, 1,  6, 9, 1, 6, 7, 3, 4, 6, 4, 6, 5, 3, 5, 2, 7, 4, 9, 5, 2, 3, 4, 11, 3, 5, 4,
     7, 3, 4, 8, 1, 3, 10, 1, 5, 2, 5, 4, 7, 2, 3, 8, 9, 4, 2, 3, 7, 3, 9, 7, 1, 8, 2, 6, 10, 5, 7, 6},
    {8, 4, 2, 3, 5, 7, 1,  6, 4, 1, 6, 7, 11, 4, 6, 7, 6, 5, 3, 5, 2, 7, 4, 10, 5, 2, 3, 1, 7,  3, 5, 4,
     7, 3, 4, 8, 1, 3, 10, 1, 5, 2, 5, 3, 7,  2, 3, 8, 6, 4, 2, 3, 7, 3, 4, 7,  1, 8, 2, 6, 10, 5, 7, 6},
    {8, 4, 2, 9, 5, 7, 1,  6, 9, 1, 6, 7, 11, 4, 6, 4, 6, 5, 3, 5, 2, 7, 4, 9, 5, 2, 3, 1, 11, 3, 5, 4,
     7, 3, 4, 8, 1, 3, 10, 1, 5, 2, 5, 4, 7,  2, 3, 8, 9, 4, 2, 3, 7, 3, 4, 7, 9, 8, 2, 6, 10, 5, 7, 6},
};

// The DreamWorld set: the RealWorld strips with these stops changed (reel, stop, new id).
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t symbol;
};
inline constexpr StripChange DreamWorldChanges[] = {
    {0, 15, 11}, {0, 18, 11}, {0, 23, 10}, {1, 15, 11}, {1, 22, 11}, {1, 34, 11},
    {2, 18, 11}, {2, 22, 11}, {2, 34, 11}, {3, 15, 11}, {4, 15, 10}, {4, 35, 9},
};

inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Asteroid.psd", "DarkEvil.psd", "Droid.psd", "Logo.psd",    "OldSchool.psd", "RayGun.psd",
    "Sabers.psd",   "Station.psd",  "Bonus.psd", "Scatter.psd", "Wild.psd",
};

// The movies: symbols 1 to 9, the scatter's by multiplier (1X, 2X, 3X, 5X), then the wild's; each with
// its restart delay once it has ended.
struct MovieFile {
    const char* name;
    uint32_t restartDelayMs;
};
inline constexpr MovieFile MovieFiles[MovieCount] = {
    {"Asteroid.avi", 0},     {"DarkEvil.avi", 0},     {"Droid.avi", 1000},     {"Logo.avi", 0},
    {"OldSchool.avi", 1000}, {"RayGun.avi", 1000},    {"Sabers.avi", 1000},    {"Station.avi", 0},
    {"Bonus.avi", 1000},     {"Scatter1X.avi", 1200}, {"Scatter2X.avi", 1200}, {"Scatter3X.avi", 1200},
    {"Scatter5X.avi", 1200}, {"Wild.avi", 1000},
};
inline constexpr int32_t FirstScatterMovie = 9;
inline constexpr int32_t WildMovie = 13;

inline constexpr int32_t ScatterMultipliers[4] = {1, 2, 3, 5};

inline constexpr const char* MarqueeTexts[2] = {"BEAM UP SOME CREDITS!", "DARK EVIL!"};

// Win sounds by symbol id; DarkEvil's file is drawn from four when it plays.
inline constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Voraz\\SAsteroid.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SDarkEvil1.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SDroid.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SLogo.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SOldSchool.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SRaygun.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SSabers.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SStation.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\Voraz\\SScatter.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SAlien.mp3",
};

// A single leading wild pays its own row but chooses no sound.
inline constexpr MinimumRun WinSoundMinimumRuns[] = {{11, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\Voraz\\SIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\Voraz\\SSmalljack.mp3",
    "..\\Sounds\\SlotGames\\Voraz\\SLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// ----- The cockpit bonus -----

inline constexpr int32_t EnemyCount = 3;
inline constexpr int32_t EnemyFrames = 60;
inline constexpr int32_t ExplosionFrames = 60;

struct ZoneRow {
    int32_t left, top, width, height;
    int32_t homeX, homeY;
};
inline constexpr ZoneRow EnemyZoneTable[EnemyCount] = {
    {8, 42, 263, 228, 150, 185},
    {271, 42, 263, 228, 400, 185},
    {534, 42, 263, 228, 655, 185},
};

struct Flight {
    float fromX, fromY, toX, toY;
    uint32_t durationMs;
};
inline constexpr Flight FlyInTable[EnemyCount] = {
    {-160.0f, 325.0f, 67.0f, 139.0f, 1200},
    {315.0f, -120.0f, 306.0f, 89.0f, 900},
    {800.0f, -120.0f, 573.0f, 122.0f, 1000},
};
struct ExitPoint {
    float x, y;
};
inline constexpr ExitPoint ExitTable[EnemyCount] = {{-300.0f, 50.0f}, {400.0f, -200.0f}, {900.0f, 100.0f}};
inline constexpr uint32_t ExitFlightMs = 1000;

inline constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\Voraz\\Bonus\\";

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .jingleFiles = JingleFiles,
};

} // namespace Space
