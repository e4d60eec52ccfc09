#pragma once
// The constant data of "Diridi": pay table, reel strips, file names, animations, and the tables of the
// grass board and the jungle hunt, as the machine was made with them.
#include <array>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Safari {

constexpr int32_t SymbolCount = 12;

// Credits per credit bet per line for one to five of each symbol from reel 1; the Scatter row pays
// times the total bet for that many anywhere. Symbols 9 and 10 pay nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 10, 30, 200},     // 1 Binocs
    {0, 5, 50, 200, 500},    // 2 Elephant
    {0, 0, 15, 50, 250},     // 3 Giraffe
    {0, 0, 10, 20, 150},     // 4 Hunter
    {0, 0, 10, 20, 150},     // 5 Zebra
    {0, 0, 15, 100, 350},    // 6 Backpack
    {0, 3, 20, 100, 400},    // 7 Map
    {0, 5, 10, 15, 75},      // 8 Rhino
    {0, 0, 0, 0, 0},         // 9 InGameBonus
    {0, 0, 0, 0, 0},         // 10 Bonus
    {0, 2, 5, 20, 100},      // 11 Scatter (x total bet)
    {0, 10, 100, 500, 3000}, // 12 Wild
};

constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {2, 8, 3, 9, 1, 4, 5, 6, 9, 8, 6, 5, 1, 8, 6, 9, 6, 1, 5, 1, 3, 4, 8, 11, 1, 3, 5, 7, 12, 4, 1, 8,
     5, 4, 3, 2, 7, 4, 8, 7, 1, 3, 1, 7, 5, 3, 4, 2, 4, 8, 3, 4, 5, 4, 8, 5,  7, 2, 3, 6, 11, 1, 5, 6},
    {2, 8, 3, 10, 1, 5, 3,  6, 10, 1, 4, 5, 7, 8, 6, 11, 7, 3, 1, 4, 5, 3, 6,  11, 1, 4, 6, 8, 12, 4, 1, 7,
     1, 5, 8, 2,  7, 4, 10, 7, 6,  8, 4, 8, 5, 3, 4, 2,  1, 5, 8, 5, 3, 4, 10, 5,  8, 2, 3, 6, 4,  1, 5, 6},
    {2, 8, 3, 10, 1, 5, 3,  6, 10, 1, 6, 5, 7, 8, 6, 11, 7, 3, 1, 4, 5, 3, 6,  4, 1, 4, 6, 7, 12, 4, 1, 7,
     1, 5, 8, 2,  7, 4, 10, 7, 6,  8, 4, 8, 5, 3, 4, 2,  1, 3, 8, 5, 3, 4, 10, 5, 7, 2, 3, 6, 4,  1, 5, 6},
    {2, 8, 3, 10, 1, 5, 3,  6, 10, 1, 6, 5,  7, 8, 6, 11, 8, 3, 1, 4, 5, 3, 6,  11, 1, 4, 6, 7, 12, 4, 1, 8,
     1, 5, 8, 2,  7, 4, 10, 7, 6,  8, 4, 10, 5, 3, 4, 2,  1, 5, 8, 5, 3, 4, 10, 5,  7, 2, 3, 8, 4,  1, 5, 1},
    {2, 8, 3, 9, 1, 4, 5, 6, 9, 8, 6, 5, 1, 8, 6, 3, 6, 1, 5, 1, 3, 4, 8, 11, 1, 3, 5, 7, 12, 4, 1, 6,
     5, 4, 3, 2, 7, 4, 8, 7, 1, 3, 1, 7, 5, 3, 4, 2, 4, 6, 3, 4, 5, 6, 8, 5,  7, 2, 3, 6, 11, 1, 5, 6},
};

// The DreamWorld strips are the RealWorld ones with these stops changed: the wild comes three to four
// times as often.
struct StripChange {
    int32_t reel; // 0 to 4
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr StripChange DreamWorldChanges[] = {
    {0, 21, 4, 12}, {0, 27, 7, 8},  {0, 31, 8, 12}, {0, 40, 1, 12},                                // reel 1
    {1, 13, 8, 12}, {1, 48, 1, 12}, {1, 60, 4, 12},                                                // reel 2
    {2, 18, 1, 12}, {2, 24, 1, 12}, {2, 31, 7, 8},  {2, 37, 4, 12}, {2, 46, 4, 11},                // reel 3
    {3, 41, 8, 12}, {3, 48, 1, 12}, {3, 62, 5, 12},                                                // reel 4
    {4, 13, 8, 12}, {4, 17, 1, 12}, {4, 21, 4, 8},  {4, 22, 8, 12}, {4, 28, 12, 8}, {4, 37, 4, 8}, // reel 5
    {4, 38, 8, 9},
};

using Strips = std::array<std::array<int32_t, StripLength>, ReelCount>;
constexpr Strips MakeDreamWorldStrips() {
    Strips strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            strips[reel][stop] = RealWorldStrips[reel][stop];
    for (const StripChange& change : DreamWorldChanges)
        strips[change.reel][change.stop] = change.dreamWorld;
    return strips;
}
constexpr Strips DreamWorldStripArray = MakeDreamWorldStrips();

// The developer's forced features: the Bonus symbol lies at stop 3 of reels 2 to 4, the InGameBonus
// symbol at stop 3 of reels 1 and 5, in both strip sets.
constexpr int32_t ForcedStop = 3;

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\Diridi\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\Diridi\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\Diridi\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\Diridi\\LogoAnim\\Logo%d.psd";
constexpr const char* BoardFolder = "..\\Gfx\\SlotGames\\Diridi\\InGameBonus\\";
constexpr const char* HuntFolder = "..\\gfx\\SlotGames\\Diridi\\BonusRound\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\Diridi\\";
constexpr const char* ReelStopPattern = "..\\Sounds\\SlotGames\\Diridi\\SReelStop%d.mp3";
constexpr const char* DrumLoopPattern = "..\\Sounds\\SlotGames\\Diridi\\SInGameBonus\\SDrumLoop%d.wav";
constexpr const char* HuntingCallPattern = "..\\Sounds\\SlotGames\\Diridi\\SBonus\\SHunting%d.mp3";
constexpr const char* WildSoundFile = "..\\Sounds\\SlotGames\\Diridi\\SWild.mp3";
constexpr const char* LargeFontFile = "BDKSafariInGameFont54x60.fnt";
constexpr const char* SmallFontFile = "BDKSafariInGameFont36x40.fnt";

// Still pictures of symbols 1 to 12.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Binocs\\Binocs.00.psd",
    "Elephant\\Elephant.00.psd",
    "Giraffe\\Giraffe.00.psd",
    "Hunter\\Hunter.00.psd",
    "Zebra\\Zebra.00.psd",
    "Backpack.psd",
    "Map.psd",
    "Rhino\\Rhino.00.psd",
    "InGameBonus\\InGameBonus.00.psd",
    "Bonus\\Bonus.00.psd",
    "Scatter\\Scatter.00.psd",
    "Wild\\Wild.00.psd",
};

// The ten symbol animations: frames counted up, the last held, then (for some) counted back down and
// the first held. 100 ms a step.
struct SymbolAnimation {
    const char* name;
    int32_t symbol;
    int32_t frames;
    int32_t holdLast;  // further steps on the last frame
    bool backDown;     // then frames - 2 down to 0
    int32_t holdFirst; // further steps on frame 0 after coming down
};
constexpr int32_t AnimationCount = 10;
constexpr SymbolAnimation SymbolAnimations[AnimationCount] = {
    {"Binocs", 1, 12, 0, false, 0},      {"Elephant", 2, 30, 8, false, 0}, {"Giraffe", 3, 33, 9, false, 0},
    {"Hunter", 4, 18, 7, false, 0},      {"Zebra", 5, 24, 7, false, 0},    {"Rhino", 8, 20, 7, false, 0},
    {"InGameBonus", 9, 18, 7, false, 0}, {"Bonus", 10, 25, 7, true, 8},    {"Scatter", 11, 20, 7, true, 6},
    {"Wild", 12, 30, 8, false, 0},
};
constexpr int32_t MaxSequence = 64;
struct Sequence {
    int32_t length = 0;
    std::array<int32_t, MaxSequence> steps{};
};
constexpr Sequence SequenceOf(const SymbolAnimation& animation) {
    Sequence sequence;
    auto add = [&sequence](int32_t frame) {
        if (sequence.length < MaxSequence) sequence.steps[sequence.length++] = frame;
    };
    for (int32_t frame = 0; frame < animation.frames; ++frame)
        add(frame);
    for (int32_t i = 0; i < animation.holdLast; ++i)
        add(animation.frames - 1);
    if (animation.backDown) {
        for (int32_t frame = animation.frames - 2; frame >= 0; --frame)
            add(frame);
        for (int32_t i = 0; i < animation.holdFirst; ++i)
            add(0);
    }
    return sequence;
}
constexpr uint32_t SymbolFrameMs = 100;

constexpr const char* MarqueeTexts[4] = {"BAG BIG CREDITS!", "HAPPY HUNTING!", "SAFARI!", "TIGER!!!"};

// Engine samples and the machine's own, under the sound folder.
constexpr const char* AnticipationFiles[4] = {"SBonusTrig1.mp3", "SBonusTrig2.mp3", "SBonusTrig3.mp3",
                                              "SInGameBonusTrigs.mp3"};

// ----- The grass board -----
enum BoardSound : int32_t {
    DirectHunter1,
    DirectHunter2,
    DirectHunter3,
    DrumLoop1,
    DrumLoop2,
    HunterEscapes1,
    HunterEscapes2,
    HunterEscapes3,
    Suspense,
    TigerAttack1,
    TigerAttack2,
    TigerAttack3,
    TigerAttack4,
    TigerRoar,
    GrassMove,
    HunterRefuse1,
    HunterRefuse2,
    HunterRefuse3,
    BoardSoundCount,
};
constexpr const char* BoardSoundFiles[BoardSoundCount] = {
    "SInGameBonus\\SDirectHunter1.mp3",  "SInGameBonus\\SDirectHunter2.mp3",
    "SInGameBonus\\SDirectHunter3.mp3",  "SInGameBonus\\SDrumLoop1.wav",
    "SInGameBonus\\SDrumLoop2.wav",      "SInGameBonus\\SHunterEscapes1.mp3",
    "SInGameBonus\\SHunterEscapes2.mp3", "SInGameBonus\\SHunterEscapes3.mp3",
    "SInGameBonus\\SSuspense.mp3",       "SInGameBonus\\STigerAttack1.mp3",
    "SInGameBonus\\STigerAttack2.mp3",   "SInGameBonus\\STigerAttack3.mp3",
    "SInGameBonus\\STigerAttack4.mp3",   "SBonus\\STiger.mp3",
    "SInGameBonus\\SGrassMove.mp3",      "SInGameBonus\\SHunterRefuse1.mp3",
    "SInGameBonus\\SHunterRefuse2.mp3",  "SInGameBonus\\SHunterRefuse3.mp3",
};

enum BoardPicture : int32_t {
    AloneGrass,
    Collect,
    CongratsBox,
    Exit,
    ExitBlink,
    BoardBackground,
    InGameDirections,
    MoveBox,
    MoveBoxBlink,
    SorryBox,
    TigersTurnSign,
    YourTurnSign,
    BoardPictureCount,
};
struct PictureFile {
    const char* name;
    bool alpha;
};
constexpr PictureFile BoardPictureFiles[BoardPictureCount] = {
    {"AloneGrass.psd", true},       {"Collect.psd", true},
    {"CongratsBox.psd", true},      {"EXIT.psd", true},
    {"EXITBLINK.psd", true},        {"Background.psd", false},
    {"InGameDirections.psd", true}, {"MoveBox.psd", true},
    {"MoveBoxBlink.psd", true},     {"SorryBox.psd", true},
    {"TigersTurn.psd", false},      {"YourTurn.psd", false},
};

constexpr int32_t HunterKinds = 5; // idle, down, up, caught, finish
constexpr int32_t HunterFrames = 17;
constexpr int32_t HunterCaughtPictures = 14; // frames 14 to 16 repeat picture 13
constexpr const char* HunterPatterns[HunterKinds] = {
    "Hunter\\HunterIdle\\HunterIdle.%02d.psd",     "Hunter\\HunterDown\\HunterDown.%02d.psd",
    "Hunter\\HunterUp\\HunterDown.%02d.psd",       "Hunter\\HunterCaught\\HunterCaught.%02d.psd",
    "Hunter\\HunterFinish\\HunterFinish.%02d.psd",
};
constexpr int32_t TigerKinds = 3; // idle, up, down
constexpr int32_t TigerFrames = 10;
constexpr const char* TigerPatterns[TigerKinds] = {
    "Tiger\\TigerIdle\\TigerIdle.%02d.psd",
    "Tiger\\TigerUp\\TigerUp.%02d.psd",
    "Tiger\\TigerDown\\TigerDown.%02d.psd",
};

// Prize kinds of the board: picture and value in total bets.
constexpr int32_t PrizeKinds = 6;
struct BoardPrize {
    const char* picture;
    int32_t totalBets;
};
constexpr BoardPrize BoardPrizes[PrizeKinds] = {
    {"PrizeItems\\Bananas.psd", 2}, {"PrizeItems\\BigGem.psd", 4},   {"PrizeItems\\Coconut.psd", 1},
    {"PrizeItems\\Diamond.psd", 5}, {"PrizeItems\\GoldPile.psd", 6}, {"PrizeItems\\LittleGems.psd", 3},
};

// The tiger's chance (per cent) to jump straight onto the hunter, by the hunter's moves.
constexpr int32_t TigerChance(int32_t moves) {
    if (moves >= 7) return 75;
    constexpr int32_t chances[7] = {0, 0, 10, 20, 40, 50, 60};
    return moves >= 0 ? chances[moves] : 0;
}

// ----- The jungle hunt -----
constexpr int32_t PouchCount = 5;
constexpr int32_t SpotCount = 16;
constexpr int32_t TigerSpot = 99; // the prize kind of a spot that holds a tiger
constexpr const char* HuntPrizeFiles[PrizeKinds] = {
    "PrizeItems\\Bananas.psd", "PrizeItems\\Gem.psd",  "PrizeItems\\Coconut.psd",
    "PrizeItems\\Diamond.psd", "PrizeItems\\Gold.psd", "PrizeItems\\Gems.psd",
};
// Each kind's value in total bets: base plus one when the draw's low bit says so.
struct HuntPrize {
    int32_t base;
    bool drawsBit;
};
constexpr HuntPrize HuntPrizes[PrizeKinds] = {{2, true}, {6, true},  {1, false},
                                              {8, true}, {10, true}, {4, true}};

constexpr HitRect PouchRects[PouchCount] = {{164, 226, 117, 103},
                                            {344, 243, 117, 103},
                                            {521, 228, 117, 103},
                                            {241, 362, 117, 103},
                                            {449, 363, 117, 103}};
constexpr Point PickNumberPositions[PouchCount] = {
    {188, 226}, {370, 240}, {547, 226}, {267, 359}, {475, 367}};
constexpr HitRect ContinueRect{218, 349, 362, 38};
constexpr Point HuntTotalTarget{715, 39};
constexpr Point HuntTotalText{717, 39};

constexpr int32_t SceneryCount = 18;
struct SceneryLayer {
    const char* name;
    Point at;
};
constexpr SceneryLayer Scenery[SceneryCount] = {
    {"Jungle\\Background.psd", {0, 0}},      {"Jungle\\BackBush1.psd", {67, 241}},
    {"Jungle\\BackBush2.psd", {397, 190}},   {"Jungle\\Tree1.psd", {0, 0}},
    {"Jungle\\Tree2.psd", {174, 0}},         {"Jungle\\Tree3.psd", {417, 0}},
    {"Jungle\\LeftBush.psd", {0, 184}},      {"Jungle\\MiddleBush.psd", {441, 256}},
    {"Jungle\\RightBush.psd", {644, 229}},   {"Jungle\\Ground.psd", {0, 414}},
    {"Jungle\\SideBush.psd", {0, 255}},      {"Jungle\\Rock.psd", {130, 343}},
    {"Jungle\\FrontPlants.psd", {530, 359}}, {"Jungle\\TopOfTrees.psd", {0, 0}},
    {"Jungle\\FrontFoliage1.psd", {0, 0}},   {"Jungle\\FrontFoliage2.psd", {703, 0}},
    {"Jungle\\FrontFoliage3.psd", {0, 387}}, {"Jungle\\FrontFoliage4.psd", {331, 435}},
};

enum Direction : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

struct HidingSpot {
    HitRect rect;
    int32_t layer;
    int32_t direction;
    Point surrenderAt;
    int32_t rise;
};
constexpr HidingSpot Spots[SpotCount] = {
    {{151, 0, 120, 99}, 13, Down, {137, -155}, 115},  {{307, 0, 120, 99}, 13, Down, {309, -153}, 140},
    {{481, 0, 120, 99}, 13, Down, {480, -155}, 145},  {{101, 122, 90, 81}, 3, Right, {68, 130}, 150},
    {{199, 122, 90, 81}, 4, Left, {263, 134}, 115},   {{407, 121, 108, 78}, 4, Right, {281, 130}, 125},
    {{531, 135, 118, 69}, 5, Left, {615, 134}, 106},  {{38, 218, 94, 100}, 6, Up, {1, 330}, 150},
    {{142, 212, 94, 92}, 1, Up, {102, 274}, 114},     {{473, 205, 112, 42}, 2, Up, {439, 238}, 115},
    {{39, 331, 108, 111}, 10, Right, {-79, 291}, 61}, {{239, 295, 94, 111}, 9, Up, {185, 396}, 103},
    {{374, 264, 94, 111}, 9, Up, {349, 377}, 131},    {{496, 249, 91, 71}, 7, Up, {472, 361}, 175},
    {{591, 282, 86, 111}, 9, Up, {553, 371}, 99},     {{707, 236, 94, 111}, 8, Up, {666, 334}, 125},
};

// The roaming tiger's hiding position and pop distance, per picture set (Tiger1 to Tiger4) and spot.
// Tiger2 hides at spots 3 to 6 and 10 only.
constexpr int32_t TigerSets = 4;
struct TigerHide {
    Point at;
    int32_t pop;
};
constexpr TigerHide TigerHides[TigerSets][SpotCount] = {
    {{{146, -127}, 99},
     {{323, -131}, 103},
     {{517, -131}, 108},
     {{80, 147}, 135},
     {{269, 141}, 92},
     {{289, 141}, 86},
     {{622, 141}, 92},
     {{34, 300}, 87},
     {{140, 274}, 102},
     {{480, 234}, 98},
     {{-98, 310}, 90},
     {{219, 401}, 85},
     {{341, 369}, 104},
     {{505, 296}, 93},
     {{588, 379}, 98},
     {{704, 342}, 116}},
    {{{0, 0}, 0},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{84, 163}, 153},
     {{271, 166}, 114},
     {{271, 163}, 113},
     {{612, 166}, 111},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{-105, 322}, 139},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{0, 0}, 0},
     {{0, 0}, 0}},
    {{{126, -146}, 135},
     {{280, -128}, 120},
     {{475, -128}, 117},
     {{90, 115}, 146},
     {{274, 132}, 107},
     {{278, 134}, 126},
     {{617, 138}, 119},
     {{2, 357}, 172},
     {{111, 280}, 112},
     {{448, 255}, 119},
     {{-98, 287}, 124},
     {{193, 401}, 120},
     {{335, 359}, 117},
     {{460, 346}, 152},
     {{561, 419}, 175},
     {{676, 377}, 172}},
    {{{130, -128}, 119},
     {{291, -117}, 109},
     {{462, -120}, 120},
     {{101, 121}, 134},
     {{270, 123}, 115},
     {{286, 121}, 109},
     {{622, 146}, 114},
     {{5, 358}, 177},
     {{109, 279}, 111},
     {{441, 236}, 109},
     {{-80, 297}, 119},
     {{190, 408}, 122},
     {{324, 359}, 110},
     {{466, 338}, 146},
     {{549, 406}, 139},
     {{659, 348}, 128}},
};
constexpr bool Tiger2HidesAt(int32_t spot) {
    return spot == 3 || spot == 4 || spot == 5 || spot == 6 || spot == 10;
}
// Layers behind which leaves rustle and shake when a tiger comes out (spot 14 too, see below).
constexpr bool RustlingLayer(int32_t layer) {
    return layer == 1 || layer == 2 || layer == 6 || layer == 7 || layer == 8 || layer == 10 || layer == 11 ||
           layer == 13;
}
constexpr int32_t RustlingSpot = 14;
constexpr int32_t RustlingSpotLayer = 12;
constexpr int32_t CutSpot = 3; // the tiger slides out from behind the tree's edge there

// Tiger pictures by set and direction (left, right, straight for up, upside down for down); Tiger2
// has no up or down pictures of its own and shows Tiger1's.
constexpr const char* TigerPictureFiles[TigerSets][4] = {
    {"Tiger\\Tiger1\\Tiger1Left.psd", "Tiger\\Tiger1\\Tiger1Right.psd", "Tiger\\Tiger1\\Tiger1Straight.psd",
     "Tiger\\Tiger1\\Tiger1UpsideDown.psd"},
    {"Tiger\\Tiger2\\Tiger2Left.psd", "Tiger\\Tiger2\\Tiger2Right.psd", "Tiger\\Tiger1\\Tiger1Straight.psd",
     "Tiger\\Tiger1\\Tiger1UpsideDown.psd"},
    {"Tiger\\Tiger3\\Tiger3Left.psd", "Tiger\\Tiger3\\Tiger3Right.psd", "Tiger\\Tiger3\\Tiger3Straight.psd",
     "Tiger\\Tiger3\\Tiger3UpsideDown.psd"},
    {"Tiger\\Tiger4\\Tiger4Left.psd", "Tiger\\Tiger4\\Tiger4Right.psd", "Tiger\\Tiger4\\Tiger4Straight.psd",
     "Tiger\\Tiger4\\Tiger4UpsideDown.psd"},
};
constexpr const char* SurrenderPatterns[4] = {
    "Surrender\\Left\\Surrender.%02d.psd", "Surrender\\Right\\Surrender.%02d.psd",
    "Surrender\\Straight\\Surrender.%02d.psd", "Surrender\\UpsideDown\\Surrender.%02d.psd"};
constexpr int32_t SurrenderFrames = 8;
constexpr int32_t ImpactFrames = 5;

enum HuntPicture : int32_t {
    TwoXTotal,
    BonusAmount,
    Bullet,
    ClickToContinueSelect,
    DirectionsBox,
    Pouch1Select,
    Pouch2Select,
    Pouch3Select,
    Pouch4Select,
    Pouch5Select,
    PouchBox,
    ShotsLeft,
    EndBox,
    Sorry,
    CongratsTiger,
    CongratsTigers,
    Fire,
    GunBarrel,
    MouseSight,
    MouseFireSight,
    Smoke,
    HuntPictureCount,
};
constexpr const char* HuntPictureFiles[HuntPictureCount] = {
    "2XTotal.psd",
    "BonusAmount.psd",
    "Bullet.psd",
    "ClickToContinueSelect.psd",
    "Directions.psd",
    "Pouch1Select.psd",
    "Pouch2Select.psd",
    "Pouch3Select.psd",
    "Pouch4Select.psd",
    "Pouch5Select.psd",
    "PouchBox.psd",
    "ShotsLeft.psd",
    "EndBoxStuff\\EndBox.psd",
    "EndBoxStuff\\Sorry.psd",
    "EndBoxStuff\\CongratsTiger.psd",
    "EndBoxStuff\\CongratsTigers.psd",
    "Fire.psd",
    "GunBarrel.psd",
    "Mouse.psd",
    "MouseFire.psd",
    "Smoke.psd",
};

// The file of each jingle kind.
constexpr const char* JingleFiles[8] = {nullptr,
                                        "..\\Sounds\\SlotGames\\Diridi\\SIntro.mp3",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        "..\\Sounds\\SlotGames\\Diridi\\SSmalljack.mp3",
                                        "..\\Sounds\\SlotGames\\Diridi\\SLargejack.mp3",
                                        ElectricBuzzJingle};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .marquee = MarqueeChoice::OneOfFour,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .statisticsPanel = StatisticsPanel::BonusAndInGameBonus,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 11,
    .jingleFiles = JingleFiles,
};

} // namespace Safari
