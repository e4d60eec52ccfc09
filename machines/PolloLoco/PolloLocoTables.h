#pragma once
// The constant data of "Vaduv Izid": pay table, reel strips, picture and sound names, the in-reel fights'
// and the fight bonus's tables, the FlyingChicken legs and the fight screen's positions.
#include <array>
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace PolloLoco {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the total
// bet anywhere, the Wild row for the wilds a line starts with. The same in both balance modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 50, 250},    // 1 Announcer
    {0, 0, 20, 100, 400},   // 2 BadCockOne
    {0, 0, 15, 100, 400},   // 3 BadCockTwo
    {0, 5, 40, 200, 500},   // 4 GoodCock
    {0, 0, 10, 30, 200},    // 5 Hen
    {0, 0, 10, 20, 150},    // 6 Ticket
    {0, 0, 5, 20, 100},     // 7 ChickenFeed
    {0, 0, 10, 20, 150},    // 8 Prize
    {0, 0, 5, 15, 50},      // 9 Siesta
    {0, 2, 5, 10, 50},      // 10 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 11 InGameTrigger
    {0, 0, 0, 0, 0},        // 12 Bonus
    {2, 5, 60, 1000, 3000}, // 13 Wild
};

// The Wild (13) stands in for every symbol but the Scatter (10) and the Bonus (12), which end a run of
// wilds; a line of Scatters pays nothing on the line.
constexpr PaylineRule LineRule = StandardWildRule(13, SymbolsOf({10, 12}), SymbolsOf({10}));

// Symbol ids by strip position, reels 1 to 5.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {1, 2, 1, 4,  5,  1, 12, 4,  7, 5, 3, 6,  13, 10, 9, 2,  5, 7, 2, 9, 12, 6,
     5, 1, 3, 2,  12, 4, 3,  10, 6, 7, 1, 12, 5,  6,  9, 12, 8, 3, 8, 9, 6,  10,
     8, 6, 7, 12, 5,  8, 9,  7,  8, 9, 7, 8,  2,  4,  9, 3,  1, 8, 6, 3},
    {1, 2,  1, 4,  5,  1, 12, 4,  7, 5, 3, 6,  13, 10, 9, 2,  5, 7, 2, 9, 12, 6,
     5, 1,  3, 2,  12, 4, 3,  10, 6, 7, 1, 12, 5,  6,  9, 12, 8, 3, 8, 9, 6,  10,
     8, 13, 7, 12, 5,  8, 9,  7,  8, 9, 7, 12, 2,  4,  9, 3,  1, 8, 6, 3},
    {1, 2,  1, 4, 5, 1, 12, 4, 7, 5, 3, 6,  13, 10, 9, 2,  5, 7, 2, 9, 12, 6, 5, 7,  6, 2, 12, 4, 3, 8, 6, 7,
     1, 12, 5, 6, 9, 5, 8,  3, 8, 9, 6, 10, 8,  13, 7, 12, 5, 8, 9, 7, 8,  9, 7, 12, 2, 4, 9,  3, 1, 8, 6, 3},
    {1, 2,  1, 4,  5,  1, 12, 4, 7, 5, 12, 6,  1, 10, 9, 2,  5, 7, 2,  9, 12, 6,
     5, 7,  6, 2,  12, 4, 3,  8, 6, 7, 1,  12, 5, 6,  9, 12, 8, 3, 8,  9, 6,  10,
     8, 13, 7, 12, 5,  8, 12, 7, 8, 9, 7,  12, 2, 4,  9, 3,  1, 8, 12, 3},
    {1, 12, 1, 4,  5,  1, 12, 4, 7,  5, 12, 6,  1, 10, 9, 2,  12, 7, 2,  9, 12, 6,
     5, 7,  6, 2,  12, 4, 3,  8, 6,  7, 1,  12, 5, 6,  9, 12, 8,  3, 8,  9, 6,  10,
     8, 13, 7, 12, 5,  8, 9,  7, 11, 9, 7,  12, 2, 4,  9, 10, 3,  8, 12, 3},
};

// The DreamWorld strips: the RealWorld ones but at these stops (reel, stop, RealWorld, DreamWorld).
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 11, 6, 13}, {0, 31, 7, 13}, {0, 36, 9, 2},  {0, 49, 8, 13}, {1, 14, 9, 2},
    {1, 19, 9, 13}, {1, 46, 7, 13}, {2, 11, 6, 13}, {2, 29, 8, 13}, {2, 30, 6, 3},
    {2, 31, 7, 6},  {2, 36, 9, 2},  {2, 38, 8, 10}, {3, 19, 9, 13}, {3, 31, 7, 13},
    {3, 38, 8, 13}, {3, 40, 8, 10}, {4, 14, 9, 13}, {4, 29, 8, 13}, {4, 31, 7, 13},
};
constexpr std::array<std::array<int32_t, StripLength>, ReelCount> DreamWorldStripArray = [] {
    std::array<std::array<int32_t, StripLength>, ReelCount> strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            strips[reel][stop] = RealWorldStrips[reel][stop];
    for (const StripChange& change : DreamWorldChanges)
        strips[change.reel][change.stop] = change.dreamWorld;
    return strips;
}();

// Developer force: the stops of outcome 0 (reels 4 and 5 each only on an even draw) and of outcome 1.
constexpr int32_t ForcedBonusStop = 7;
constexpr int32_t ForcedTriggerStop = 53;

// Folders of the machine's pictures and sounds.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\PolloLoco\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\PolloLoco\\Symbols\\";
constexpr const char* InGameFolder = "..\\Gfx\\SlotGames\\PolloLoco\\InGameBonus\\";
constexpr const char* BonusRoundFolder = "..\\Gfx\\SlotGames\\PolloLoco\\BonusRound\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\PolloLoco\\ReelPlate\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\PolloLoco\\";
constexpr const char* FightSoundFolder = "..\\Sounds\\SlotGames\\PolloLoco\\FightingBonus\\";

// Static symbol pictures by symbol id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Announcer\\Announcer.00.psd",
    "BadCockOne\\BadCockOne.00.psd",
    "BadCockTwo\\BadCockTwo.00.psd",
    "GoodCock\\GoodCock.00.psd",
    "Hen\\Hen.00.psd",
    "Ticket\\Ticket.00.psd",
    "ChickenFeed.psd",
    "Prize.psd",
    "Siesta.psd",
    "Scatter\\Scatter.00.psd",
    "InGameTrigger\\InGameTrigger.00.psd",
    "Bonus\\Bonus.00.psd",
    "Wild\\Wild.00.psd",
};

// The ten win animations in the machine's order (symbols 10, 12, 13, 11, 1, 2, 3, 4, 5, 6): symbol,
// frame pattern and frame count. Frames are numbered from 0, 67 ms each, with an alpha mask.
constexpr int32_t AnimationCount = 10;
constexpr int32_t AnimationFrameMs = 67;
constexpr AnimationArt SymbolAnimations[AnimationCount] = {
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Scatter\\Scatter.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 10},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Bonus\\Bonus.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 12},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Wild\\Wild.%02d.psd",
     .frames = 41,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 13},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\InGameTrigger\\InGameTrigger.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 11},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Announcer\\Announcer.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 1},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\BadCockOne\\BadCockOne.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 2},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\BadCockTwo\\BadCockTwo.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 3},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\GoodCock\\GoodCock.%02d.psd",
     .frames = 23,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 4},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Hen\\Hen.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 5},
    {.pattern = "..\\gfx\\SlotGames\\PolloLoco\\Symbols\\Ticket\\Ticket.%02d.psd",
     .frames = 10,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .symbol = 6},
};
constexpr uint32_t BonusTriggerHoldMs = 3000;

// Win sounds by symbol id (null: none); the announcer and the good rooster draw one of several files.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PolloLoco\\PLAnnouncer1.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLBadCock1.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLBadCock2.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLGoodCock1.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLHens.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLTicket.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PolloLoco\\PLScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PolloLoco\\PLWild.mp3",
};
constexpr const char* AnnouncerWinPattern = "..\\Sounds\\SlotGames\\PolloLoco\\PLAnnouncer%d.mp3";
constexpr const char* GoodCockWinPattern = "..\\Sounds\\SlotGames\\PolloLoco\\PLGoodCock%d.mp3";
// Jingle files by kind.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PolloLoco\\PLIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PolloLoco\\PLSmalljack.mp3",
    "..\\Sounds\\SlotGames\\PolloLoco\\PLLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"VADUV IZID!", "UNDEFEATED CHAMPION!"};

// The count-up loop's bar and its fade after the stinger.
constexpr double CountUpLoopPeriodMs = 370.0;
constexpr double CountUpLoopFadeMs = 100.0;

// Reel frame and shadows.
constexpr int32_t ReelFrameXs[ReelCount] = {79, 207, 335, 463, 591};
constexpr int32_t ReelFrameY = 9;
constexpr Point TopShadowAt{84, 11};
constexpr Point BottomShadowAt{84, 287};

// ----- In-reel fights -----
constexpr int32_t CellCount = ReelCount * RowCount;
constexpr int32_t FightFrames = 15;
constexpr uint32_t FightFrameMs = 67;
constexpr uint32_t FlightMs = 350;
constexpr uint32_t DustSettleMs = 1500;
constexpr uint32_t ResultShowMs = 1500;
constexpr uint32_t ResultSumMs = 765;
constexpr Point PrizeTextOffset{58, 54};
constexpr Point DustOffset{-42, -48};
constexpr Point BonusBoxOffset{-3, -11};
constexpr Point FlightStartOffset{250, -335};
constexpr Point FlightOffReels{-227, -113};
constexpr Point FlightFirstStart{800, -113};
// Per bad rooster (symbol 2, symbol 3): the prize in total bets when it loses, and the result sound
// ("PLCredits%d.mp3") by its draw (0 lost, 1 won).
constexpr int32_t FightPrizeTimesBet[2] = {4, 8};
constexpr int32_t FightResultSounds[2][2] = {{3, 1}, {4, 2}};
constexpr int32_t InGameFontWidths[10] = {29, 24, 24, 26, 23, 25, 26, 24, 26, 25};

// ----- The fight bonus -----
constexpr int32_t MoveCount = 5;
enum Move : int32_t { ChickenChoker = 0, FacePunch = 1, FlyingChicken = 2, HeadPeck = 3, RoosterWhirl = 4 };
constexpr const char* MoveNames[MoveCount] = {"ChickenChoker", "FacePunch", "FlyingChicken", "HeadPeck",
                                              "RoosterWhirl"};
// Prize per hit in bets per line, by the bonus run (3, 4, 5), before the shuffle.
constexpr int32_t MovePrizes[3][MoveCount] = {{6, 12, 24, 33, 45}, {9, 18, 20, 45, 75}, {15, 30, 45, 60, 90}};
constexpr int32_t FightTableSwaps = 100;
constexpr int32_t StartHealth = 100;
constexpr int32_t HitDamage = 10;
// The announcer line of each move.
constexpr int32_t MoveAnnouncerLines[MoveCount] = {1, 2, 3, 4, 10};
// A move's frames per hit and the frame the hit lands at, for the good and the bad rooster.
struct MoveFrames {
    int32_t framesPerHit;
    int32_t landsAt;
};
constexpr MoveFrames GoodMoveFrames[MoveCount] = {{14, 7}, {13, 3}, {0, 0}, {14, 4}, {8, 4}};
constexpr MoveFrames BadMoveFrames[MoveCount] = {{14, 8}, {14, 3}, {0, 0}, {15, 5}, {8, 4}};
constexpr int32_t WhirlTurnsPerHit = 2;

// One FlyingChicken leg: x from and to, duration, y, and whether it starts with a boing.
struct FlightLeg {
    float fromX;
    float toX;
    uint32_t ms;
    float y;
    bool boing;
};
// Indexed by leg number (the good rooster has no leg 0: its first leg is 1).
constexpr FlightLeg GoodLegs[6] = {
    {0, 0, 0, 0, false},         {375, 520, 200, 167, false}, {-48, -155, 250, 141, false},
    {-137, 520, 400, 130, true}, {574, 691, 250, 141, false}, {542, -82, 400, 130, true},
};
constexpr FlightLeg BadLegs[6] = {
    {157, -20, 200, 154, false}, {0, 0, 0, 0, false},        {-42, -142, 250, 91, false},
    {-124, 422, 400, 99, true},  {550, 652, 250, 91, false}, {498, -126, 400, 108, true},
};
// Legs in order: the good rooster 1, 4, 5, 2, 3 (a hit on arriving at 3, else 4 again); the bad rooster
// 0, 2, 3, 4, 5 (a hit on arriving at 5, else 2 again).
constexpr int32_t GoodFirstLeg = 1, GoodHitLeg = 3;
constexpr int32_t GoodNextLeg[6] = {1, 4, 3, 4, 5, 2};
constexpr int32_t BadFirstLeg = 0, BadHitLeg = 5;
constexpr int32_t BadNextLeg[6] = {2, 0, 3, 4, 5, 2};

// Roosters: where they wait and where they jump in.
constexpr float GoodIdleX = 550, GoodIdleY = 108, BadIdleX = -10, BadIdleY = 107;
constexpr float GoodEnterFromX = 434, GoodEnterToX = 368, GoodEnterY = 150;
constexpr float BadEnterFromX = 11, BadEnterToX = 67, BadEnterY = 153;
constexpr uint32_t EnterMs = 90;

// The fourteen screen points: start banners 0 to 3, the player's moves 4 to 8, the opponent's 9 to 13.
constexpr Point ScreenPoints[14] = {{265, 548}, {265, 547}, {263, 548}, {267, 550}, {555, 530},
                                    {616, 531}, {671, 531}, {500, 532}, {727, 530}, {181, 530},
                                    {242, 531}, {7, 531},   {125, 532}, {64, 531}};
constexpr int32_t MoveButtonWidth = 56, MoveButtonHeight = 62;
constexpr HitRect TailsCoinArea{453, 520, 70, 80};
constexpr HitRect HeadsCoinArea{288, 520, 70, 80};

// Announce pictures 0 to 8 and their announcer lines.
constexpr int32_t AnnounceLines[9] = {12, 5, 7, 16, 13, 0, 8, 19, 18};
constexpr int32_t WatchYourHealthIndex = 10;

// The announcer's lines by number; %d lines draw their number as the table says.
constexpr const char* AnnouncerFiles[24] = {
    "PLBawkBaby.mp3",
    "PLChickenChoker.mp3",
    "PLFacePunch.mp3",
    "PLFlyingChicken.mp3",
    "PLHeadPeck.mp3",
    "PLICantBelieveIt.mp3",
    "PLLose%d.mp3",
    "PLNice.mp3",
    "PLOuch.mp3",
    "PLOverTheTop.mp3",
    "PLRoosterWhirl.mp3",
    "PLSelectAMove%d.mp3",
    "PLThatsGonnaLeaveAMark.mp3",
    "PLThatsGottaHurt.mp3",
    "PLWatchYourHealth.mp3",
    "PLWelcome.mp3",
    "PLWhoa.mp3",
    "PLWin%d.mp3",
    "PLYouGottaBeKiddingMe.mp3",
    "PLYouTheChicken.mp3",
    "PLCoinTossHeads.mp3",
    "PLCoinTossTails.mp3",
    "PLCoinTossWin.mp3",
    "PLCoinTossLose.mp3",
};
constexpr const char* BadVoiceFiles[MoveCount] = {
    "BadCock\\PLBadCockChickenChoker%d.mp3", "BadCock\\PLBadCockFacePunch%d.mp3",
    "BadCock\\PLBadCockFlyingChicken%d.mp3", "BadCock\\PLBadCockHeadPeck%d.mp3",
    "BadCock\\PLBadCockRoosterWhirl%d.mp3"};
constexpr const char* GoodVoiceFiles[MoveCount] = {
    "GoodCock\\PLGoodCockChickenChoker%d.mp3", "GoodCock\\PLGoodCockFacePunch%d.mp3",
    "GoodCock\\PLGoodCockFlyingChicken%d.mp3", "GoodCock\\PLGoodCockHeadPeck%d.mp3",
    "GoodCock\\PLGoodCockChickenWhirl%d.mp3"};

// Bout timings.
constexpr uint32_t CoinStepMs = 50;
constexpr uint32_t CoinSpinMs = 1200;
constexpr uint32_t TossAnnounceMs = 2500;
constexpr uint32_t BoxesFadeMs = 1020;
constexpr uint32_t ReminderMs = 35000;
constexpr uint32_t BlinkMs = 600;
constexpr uint32_t AnnounceMoveMs = 1500;
constexpr uint32_t ThinkStepMs = 500;
constexpr uint32_t ThinkMs = 2000;
constexpr uint32_t FirstRoundCloudMs = 2000;
constexpr uint32_t KnockOutPauseMs = 750;

// Ring effects.
constexpr int32_t ThrownObjectCount = 10;
constexpr int32_t CameraFlashCount = 10;
constexpr int32_t CreditNumberCount = 5;
constexpr float ThrowMaxSpeed = 500, ThrowStartSpeed = 400, ThrowGravity = 750;
constexpr float ThrowFloorY = 327;
constexpr uint32_t ThrowStepMs = 33;
constexpr uint32_t ThrowStallMs = 1000;
constexpr int32_t ThrownFrames[5] = {9, 6, 6, 6, 5}; // popcorn, bottles 1 to 3, corn
constexpr uint32_t CreditAppearMs = 765;
constexpr uint32_t CreditFlightMs = 250;
constexpr uint32_t CreditFadeMs = 510;
constexpr Point CreditTarget{709, 32};
constexpr Point CreditStart{400, 100};
constexpr int32_t FightFontWidths[10] = {31, 26, 26, 28, 26, 27, 28, 26, 28, 27};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .statisticsPanel = StatisticsPanel::BonusAndInGameBonus,
    .anticipationReset = AnticipationReset::Counter,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace PolloLoco
