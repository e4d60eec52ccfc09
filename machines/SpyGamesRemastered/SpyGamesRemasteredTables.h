#pragma once
// The constant data of "Daz Oreze Remastered": pay table, reel strips and the DreamWorld changes,
// file names, sounds and texts.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"

namespace SpyGamesRemastered {

constexpr int32_t SymbolCount = 11;
constexpr int32_t LineCount = 20;

// Credits per credit bet per line for one to five of a kind counted from reel 1; the Scatter row is
// paid times the total bet anywhere in the window. The two spies never stand on a strip.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 15, 100, 750},  // 1 Camera
    {0, 2, 15, 100, 750},  // 2 Case
    {0, 2, 30, 200, 2000}, // 3 Gun
    {0, 0, 10, 50, 125},   // 4 Jack
    {0, 0, 20, 75, 250},   // 5 King
    {0, 0, 20, 50, 200},   // 6 Queen
    {0, 0, 5, 40, 100},    // 7 Ten
    {0, 0, 0, 0, 0},       // 8 SpyGuy
    {0, 0, 0, 0, 0},       // 9 SpyGirl
    {0, 0, 2, 10, 50},     // 10 Scatter (x total bet)
    {0, 2, 30, 200, 2000}, // 11 Wild
};

// Symbol ids by strip position, reels 1 to 5, on the RealWorld balance.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5, 1, 6, 7, 5, 6, 4, 7, 6, 3, 4, 2,  11, 7, 7, 1, 5,  7, 4, 3, 4,  1, 2, 5, 2, 6, 4, 5, 2, 3, 5, 10,
     5, 4, 7, 4, 1, 6, 7, 5, 7, 1, 4, 10, 7,  6, 7, 3, 10, 6, 2, 4, 10, 4, 6, 3, 1, 6, 7, 2, 5, 7, 4, 2},
    {5, 1, 6, 7, 1, 6, 4, 7, 4,  1, 2, 2, 11, 10, 7, 1, 5, 7, 2, 3, 3, 1, 10, 5, 2, 5, 4, 5, 4, 3, 5, 6,
     5, 4, 5, 4, 1, 6, 7, 3, 10, 1, 4, 4, 7,  6,  7, 3, 5, 6, 4, 2, 4, 4, 6,  3, 1, 6, 7, 2, 5, 7, 4, 2},
    {5, 1, 6, 7, 5, 6, 4, 7, 6, 3, 4, 2,  11, 7, 7, 1, 6,  7, 4, 3, 4,  1, 2, 5, 1, 6, 4, 5, 2, 7, 5, 2,
     5, 4, 6, 4, 1, 6, 7, 5, 7, 1, 3, 10, 7,  6, 7, 3, 10, 6, 2, 2, 10, 4, 6, 3, 1, 6, 7, 2, 5, 7, 4, 2},
    {5, 1, 6, 7, 1, 6, 4, 7, 6,  1, 2, 2, 11, 10, 7, 1, 5, 7, 2, 3, 3, 1, 10, 5, 2, 5, 4, 5, 2, 3, 5, 6,
     5, 4, 5, 4, 1, 6, 7, 2, 10, 1, 4, 4, 7,  6,  7, 3, 5, 6, 2, 4, 4, 4, 6,  3, 1, 6, 7, 2, 5, 7, 4, 2},
    {5, 1, 6, 7, 5, 6, 4, 7, 6, 3, 4, 2,  11, 7, 7, 1, 5,  7, 4, 3, 4,  1, 2, 5, 1, 6, 4, 5, 2, 3, 5, 2,
     5, 4, 6, 4, 1, 6, 2, 5, 7, 1, 3, 10, 7,  6, 7, 3, 10, 6, 2, 2, 10, 4, 6, 3, 1, 6, 7, 2, 5, 7, 4, 2},
};

// Where the DreamWorld strips differ: reel (from 0), position and the DreamWorld id.
struct StripChange {
    int32_t reel;
    int32_t position;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {{0, 33, 3}, {0, 40, 3}, {1, 26, 3}, {2, 16, 3}};

struct Strips {
    int32_t cells[ReelCount][StripLength];
};
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips.cells[reel][position] = RealWorldStrips[reel][position];
    for (const StripChange& change : DreamWorldChanges)
        strips.cells[change.reel][change.position] = change.dreamWorld;
    return strips;
}
constexpr Strips DreamWorldStrips = MakeDreamWorldStrips();

// The one wild of every strip; in RealWorld it is drawn again before every spin, a wild on a draw
// below WildChanceInHundred, else a Ten.
constexpr int32_t WildStop = 12;
constexpr uint32_t WildChanceInHundred = 33;

// A stop of reel 5 is marked for spies when a draw & 63 falls below this, by balance mode.
constexpr uint32_t SpyMaskBelow[2] = {3, 2};

// The developer key's targets: reels 1 to 4 for outcomes 0 and 2, reel 5 for outcome 2.
constexpr int32_t ForcedTargets[ReelCount] = {31, 13, 42, 13, 42};

// Pictures and sounds of the machine.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\SpyGamesRemastered\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\SpyGamesRemastered\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\SpyGamesRemastered\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\SpyGamesRemastered\\Logo%d.psd";
constexpr uint32_t LogoFrameMs = 12000;
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\SpyGamesRemastered\\";

// Still pictures by symbol id - 1, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Camera.psd", "Case00.psd",   "Gun00.psd",     "Jack00.psd",    "King00.psd", "Queen00.psd",
    "Ten00.psd",  "SpyGuy00.psd", "SpyGirl00.psd", "Scatter00.psd", "Wild00.psd",
};

// The win animations by symbol id - 1, frames from 00, 67 ms a frame; the spies' have no alpha.
constexpr uint32_t AnimationFrameMs = 67;
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "Camera%02d.psd", .frames = 15, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Case%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Gun%02d.psd", .frames = 11, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Jack%02d.psd", .frames = 15, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "King%02d.psd", .frames = 15, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Queen%02d.psd", .frames = 15, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Ten%02d.psd", .frames = 15, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "SpyGuy%02d.psd", .frames = 16, .delayMs = AnimationFrameMs},
    {.pattern = "SpyGirl%02d.psd", .frames = 16, .delayMs = AnimationFrameMs},
    {.pattern = "Scatter%02d.psd", .frames = 45, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Wild%02d.psd", .frames = 31, .alpha = true, .delayMs = AnimationFrameMs},
};
// The Camera's animation stands this far above its cell.
constexpr int32_t CameraRaise = 46;

// Win sounds by symbol id.
#define SPY_SOUNDS "..\\Sounds\\SlotGames\\SpyGamesRemastered\\"
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    SPY_SOUNDS "SGRCamera.mp3",
    SPY_SOUNDS "SGRCase.mp3",
    SPY_SOUNDS "SGRGun.mp3",
    SPY_SOUNDS "SGRJack.mp3",
    SPY_SOUNDS "SGRKing.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    SPY_SOUNDS "SGRScatter.mp3",
    SPY_SOUNDS "SGRWild.mp3",
};

// Jingles by kind.
constexpr const char* JingleFiles[8] = {nullptr,
                                        SPY_SOUNDS "SGRIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        SPY_SOUNDS "SGRSmallJack.mp3",
                                        SPY_SOUNDS "SGRLargeJack.mp3",
                                        ElectricBuzzJingle};
#undef SPY_SOUNDS

constexpr const char* MarqueeTexts[2] = {"DAZ OREZE!", "DOUBLE AGENT!"};

// The count-up loop's beat and fade, in ms.
constexpr double CountUpBeatMs = 450.0;
constexpr double CountUpFadeMs = 100.0;

// ----- The spy run -----
// The cells the spies run through, positions 1 to 15, each row x 5 + reel (reel 0 on the left, row 0
// on top): down reel 1, up reel 2, down reel 3, up reel 4, down reel 5.
constexpr int32_t SpyPathLength = 15;
constexpr int32_t SpyPath[SpyPathLength] = {0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14};
// A spy waiting off the reels, entering, and gone past the last cell.
constexpr int32_t SpyWaiting = -1;
constexpr int32_t SpyEntering = 0;
constexpr int32_t SpyGone = SpyPathLength + 1;
// Where a spy comes from on the left and runs off to on the right.
constexpr int32_t SpyEntryX = -116;
constexpr int32_t SpyExitX = 800;
// The animations that draw the spies, by index into the machine's animations.
constexpr int32_t SpyGuyFigure = 7;
constexpr int32_t SpyGirlFigure = 8;

// The run's timings, in ms.
constexpr uint32_t SpyStartDelayMs = 3000;
constexpr uint32_t SpyStepMs = 500;
constexpr uint32_t SpyCollectAfterCountMs = 1500;
constexpr uint32_t SpyNextStepMs = 1000;
constexpr uint32_t SpyMessageToggleMs = 3000;
// The spies' ping-pong holds at its two ends.
constexpr uint32_t SpyHoldEndMs = 500;
constexpr uint32_t SpyHoldStartMs = 1000;
// The reel plates fade by one alpha step per this many ms: the plain one out, the bonus one in.
constexpr uint32_t PlateFadeOutStepMs = 4;
constexpr uint32_t PlateFadeInStepMs = 8;

constexpr const char* BonusSoundFolder = "..\\Sounds\\SlotGames\\SpyGamesRemastered\\BonusGame\\";
constexpr const char* BonusMusicFile = "SGRBonusMusic.mp3";
constexpr uint32_t BonusMusicRelayMs = 37637;
constexpr int32_t RunSoundCount = 3;
constexpr const char* SpyGuyRunPattern = "SGRSpyGuyRun%d.mp3";
constexpr const char* SpyGirlRunPattern = "SGRSpyGirlRun%d.mp3";

constexpr const char* BonusActivatedText = "DAZ OREZE BONUS ACTIVATED";
constexpr const char* SpyTotalFormat = "SPY TOTAL: %d";
constexpr const char* RunInProgressText = "DAZ OREZE IN PROGRESS";
constexpr const char* SpyRoundLabels[4] = {"Number of Daz Oreze Rounds:", "Average Daz Oreze Win:",
                                           "Largest Daz Oreze Bonus Win:", "Total Daz Oreze Bonus Winnings:"};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::Stinger,
    .jingleFiles = JingleFiles,
};

} // namespace SpyGamesRemastered
