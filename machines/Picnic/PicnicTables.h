#pragma once
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

// The constant data of "Zadari Zirad", written as the machine's documents give it.
namespace Picnic {

constexpr int32_t SymbolCount = 10;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both modes.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 25, 75, 500},   // 1 berry
    {0, 0, 10, 25, 150},   // 2 CakeWalk
    {0, 0, 5, 10, 50},     // 3 Chomp
    {0, 0, 5, 10, 50},     // 4 ham
    {0, 0, 20, 50, 200},   // 5 melon
    {0, 0, 25, 50, 250},   // 6 orange
    {0, 0, 10, 25, 150},   // 7 Piehill
    {0, 0, 0, 0, 0},       // 8 Bonus
    {0, 2, 3, 10, 50},     // 9 Scatter: never paid on a line
    {2, 5, 25, 100, 2500}, // 10 Wild
};

// Any fruit: 3, 4 or 5 leading symbols of 1, 5 and 6 in any mix, times the bet per line.
constexpr int32_t AnyFruitPay[ReelCount + 1] = {0, 0, 0, 5, 40, 100};

// Balance-mode byte 0.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 5, 2, 8, 2, 3, 4, 3, 2, 6, 4, 3, 7, 9, 1, 4, 10, 2, 6, 2, 7, 9, 3, 2, 4, 1, 3, 4, 7, 3, 7, 4,
     9, 4, 2, 7, 5, 4, 2, 7, 4, 5, 7, 8, 2, 7, 4, 3, 8,  7, 5, 3, 2, 4, 8, 7, 6, 3, 7, 6, 8, 2, 3, 5},
    {3, 2, 1, 7, 2, 3, 4, 2, 5, 7,  2, 3, 4, 9, 4, 6, 7, 1, 5, 2, 4, 9, 5, 6, 3, 7, 2, 4, 7, 3, 7, 4,
     3, 4, 2, 7, 5, 3, 4, 7, 4, 10, 3, 4, 2, 7, 4, 2, 3, 7, 3, 5, 2, 4, 3, 7, 6, 3, 2, 6, 7, 2, 3, 5},
    {3, 5, 2, 8, 2, 3, 4, 3, 2, 6, 4, 3, 7, 9, 2, 10, 4, 1, 6, 2, 7, 9, 3, 2, 4, 1, 3, 4, 7, 3, 7, 4,
     5, 4, 2, 7, 5, 4, 2, 7, 4, 2, 7, 8, 2, 7, 4, 3,  8, 7, 5, 3, 2, 4, 8, 7, 6, 3, 7, 6, 8, 4, 3, 5},
    {3, 2, 1, 7, 2, 3, 4, 2, 5, 7,  2, 3, 4, 10, 4, 6, 7, 2, 1, 5, 4, 9, 5, 6, 3, 7, 2, 4, 7, 3, 7, 4,
     9, 4, 3, 7, 5, 3, 4, 7, 4, 10, 3, 4, 2, 7,  4, 2, 3, 7, 3, 5, 2, 4, 3, 7, 6, 3, 2, 6, 7, 2, 3, 5},
    {3, 5, 2, 8, 2, 3, 4, 3, 2, 6, 4, 3, 7, 10, 1, 10, 4, 2, 6, 2, 7, 9, 3, 2, 4, 1, 3, 4, 7, 9, 7, 4,
     9, 4, 2, 7, 5, 4, 3, 7, 4, 5, 7, 8, 2, 7,  4, 3,  8, 7, 5, 3, 2, 4, 8, 7, 6, 3, 7, 6, 8, 2, 3, 5},
};

// Balance-mode byte 1: richer in wilds and berries.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 5,  10, 8, 2, 3, 4, 1, 2, 6,  4, 3, 6, 9, 1, 10, 4, 1, 6, 5,  7, 9, 3, 2, 4, 1, 3, 10, 7, 3, 7, 4,
     5, 10, 2,  7, 5, 9, 1, 7, 4, 10, 1, 8, 2, 7, 4, 1,  8, 7, 6, 10, 2, 4, 8, 7, 6, 3, 1, 6,  8, 2, 3, 5},
    {3, 5,  1, 7, 2, 3, 4, 2, 5, 1,  10, 3, 4, 9, 4, 1, 10, 1, 5, 10, 6, 9, 2, 6, 3, 7, 2, 10, 7, 3, 6, 4,
     3, 10, 2, 7, 5, 9, 1, 7, 4, 10, 1,  4, 2, 7, 4, 1, 6,  7, 4, 5,  2, 4, 3, 7, 6, 3, 1, 6,  7, 2, 3, 5},
    {3, 5,  10, 8, 2, 3, 4, 10, 7, 1,  4, 3, 4, 9, 1, 7, 2, 1, 6, 10, 2, 9, 5, 3, 4, 7, 6, 10, 7, 3, 2, 4,
     5, 10, 2,  3, 1, 9, 1, 7,  4, 10, 1, 8, 2, 7, 4, 1, 8, 7, 6, 5,  2, 4, 8, 7, 6, 3, 1, 6,  8, 2, 3, 5},
    {3, 5,  1, 7, 2, 3, 4, 10, 1, 6,  4, 3, 10, 9, 5, 4, 3,  1, 5, 2, 6, 9, 4, 3, 7, 7, 2, 10, 7, 3, 2, 4,
     3, 10, 2, 7, 5, 9, 1, 7,  4, 10, 1, 4, 2,  7, 4, 1, 10, 7, 6, 5, 2, 4, 3, 7, 6, 3, 1, 6,  7, 2, 4, 5},
    {3, 5,  10, 8, 2, 3, 4, 3, 2, 6,  4, 3, 7, 9, 1, 4, 3, 1, 6, 10, 7, 9, 2, 5, 4, 7, 3, 10, 7, 3, 2, 4,
     5, 10, 2,  7, 4, 9, 1, 7, 4, 10, 1, 8, 2, 7, 4, 1, 8, 7, 6, 5,  2, 4, 8, 7, 6, 3, 1, 6,  8, 2, 3, 5},
};

// Developer outcomes: the stop targets of reels 1 to 5, -1 keeping the drawn stop.
constexpr int32_t ForcedOutcomeCount = 4;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, -1, 3, -1, 3},    // 8 on the bottom row of reels 1, 3 and 5: the food pick
    {14, 14, 14, 2, 5},   // three scatters in the middle row: the carriers
    {14, 14, 14, 14, 5},  // four scatters in DreamWorld, three in RealWorld
    {22, 22, 22, 22, 22}, // five scatters
};

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\ZadariZirad\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\ZadariZirad\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\ZadariZirad\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\ZadariZirad\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\ZadariZirad\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\ZadariZirad\\LogoAnim\\Logo%d.psd";

constexpr const char* SymbolFiles[SymbolCount] = {
    "berry00.psd",   "CakeWalk00.psd", "Chomp00.psd", "hamJ00.psd",  "mellonJ00.psd",
    "orangeJ00.psd", "Piehill00.psd",  "Bonus00.psd", "Scatter.psd", "Wild.psd",
};

// The frames 0 to last, then the last held until the cycle is `length` ticks long.
template <int Length> struct HoldLastSequence {
    int values[Length] = {};
    constexpr explicit HoldLastSequence(int last) {
        for (int i = 0; i < Length; ++i)
            values[i] = i < last ? i : last;
    }
};
constexpr HoldLastSequence<35> CakeWalkSequence{24};
constexpr HoldLastSequence<52> HamSequence{41};
constexpr HoldLastSequence<52> MelonSequence{40};
constexpr HoldLastSequence<52> OrangeSequence{40};

// The win animations by symbol id - 1: frames numbered from 0, played through their sequence (none:
// the plain order).
constexpr AnimationArt AnimationFiles[SymbolCount] = {
    {.pattern = "berry%02d.psd", .frames = 52, .alpha = true, .delayMs = 83},
    {.pattern = "CakeWalk%02d.psd",
     .frames = 25,
     .alpha = true,
     .delayMs = 83,
     .sequence = CakeWalkSequence.values},
    {.pattern = "Chomp%02d.psd", .frames = 31, .alpha = true, .delayMs = 83},
    {.pattern = "hamJ%02d.psd", .frames = 42, .alpha = true, .delayMs = 83, .sequence = HamSequence.values},
    {.pattern = "mellonJ%02d.psd",
     .frames = 41,
     .alpha = true,
     .delayMs = 83,
     .sequence = MelonSequence.values},
    {.pattern = "orangeJ%02d.psd",
     .frames = 41,
     .alpha = true,
     .delayMs = 83,
     .sequence = OrangeSequence.values},
    {.pattern = "Piehill%02d.psd", .frames = 31, .alpha = true, .delayMs = 83},
    {.pattern = "Bonus%02d.psd", .frames = 41, .alpha = true, .delayMs = 83},
    {.pattern = "Scatter%02d.psd", .frames = 16, .alpha = true, .delayMs = 50},
    {.pattern = "Wild%02d.psd", .frames = 67, .alpha = true, .delayMs = 83},
};
// The wild's animation stands this far above its cell.
constexpr int32_t WildAnimationRise = 146;

constexpr const char* MarqueeTexts[2] = {"ZADARI ZIRAD!", "GET CARRIED AWAY!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPSmalljack.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPLargejack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id; the bonus symbol has none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPBerry.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPCakewalk.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPChomp.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPHam.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPMelon.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPOrange.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPPieHill.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPScatter.mp3",
    "..\\Sounds\\SlotGames\\ZadariZirad\\PPWild.mp3",
};
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\ZadariZirad\\PPBonus.mp3";
constexpr const char* ReelStopSoundPattern = "..\\Sounds\\SlotGames\\ZadariZirad\\PPReelStop%d.mp3";
constexpr int32_t ReelStopSoundCount = 5;

// The colour of line 5's win text.
constexpr RgbColour LineFiveColour{100, 18, 252};

// ----- The food pick -----

constexpr int32_t FoodCount = 29;
constexpr int32_t FoodFrames = 17;

struct FoodFile {
    const char* frames; // pattern of the frame number, 00 to 16
    const char* label;
    uint8_t key; // red in the colour map
    Point a;     // picture position
    Point b;     // where the ant lifts it
    Point c;     // the label's position
};

constexpr FoodFile Foods[FoodCount] = {
    {"CpCake%02d.psd", "cupcakeTx.psd", 254, {640, 282}, {635, 312}, {664, 223}},
    {"Hotdog%02d.psd", "hotdogTx.psd", 253, {449, 274}, {467, 312}, {505, 226}},
    {"Loaf%02d.psd", "loafTx.psd", 252, {496, 276}, {500, 312}, {552, 218}},
    {"Burger%02d.psd", "burgerTx.psd", 251, {571, 272}, {571, 312}, {621, 208}},
    {"Wmellon%02d.psd", "mellonTx.psd", 250, {594, 180}, {695, 312}, {654, 162}},
    {"Tbone%02d.psd", "tboneTx.psd", 249, {267, 268}, {299, 312}, {341, 222}},
    {"French%02d.psd", "frenchTx.psd", 248, {195, 284}, {194, 312}, {230, 234}},
    {"Mayo%02d.psd", "mayoTx.psd", 247, {217, 250}, {218, 312}, {258, 196}},
    {"Mustard%02d.psd", "mustardTx.psd", 246, {408, 240}, {402, 312}, {449, 193}},
    {"Glass%02d.psd", "glassTx.psd", 245, {374, 265}, {366, 312}, {412, 205}},
    {"Bottle%02d.psd", "BottleTx.psd", 244, {304, 169}, {319, 312}, {360, 125}},
    {"Lobster%02d.psd", "lobsterTx.psd", 243, {72, 250}, {103, 312}, {170, 194}},
    {"Lemon%02d.psd", "lemonTx.psd", 242, {60, 288}, {47, 312}, {84, 216}},
    {"Corn%02d.psd", "cornTx.psd", 241, {14, 282}, {0, 312}, {48, 211}},
    {"Fish%02d.psd", "fishTx.psd", 240, {44, 187}, {72, 239}, {124, 169}},
    {"Catsup%02d.psd", "catsupTx.psd", 239, {511, 208}, {517, 312}, {563, 184}},
    {"Orange%02d.psd", "orangeTx.psd", 238, {569, 204}, {548, 239}, {599, 149}},
    {"Pie%02d.psd", "pieTx.psd", 237, {466, 191}, {487, 239}, {531, 120}},
    {"BasketSm%02d.psd", "BasketSmTx.psd", 236, {355, 172}, {392, 239}, {443, 133}},
    {"ChesWd%02d.psd", "chesWdTx.psd", 235, {241, 212}, {216, 239}, {262, 142}},
    {"ChesWl%02d.psd", "chesWlTx.psd", 234, {184, 214}, {173, 239}, {213, 139}},
    {"Samwich%02d.psd", "samwichTx.psd", 233, {269, 191}, {265, 239}, {311, 125}},
    {"BredBask%02d.psd", "bredbaskTx.psd", 232, {-5, 107}, {58, 297}, {90, 100}},
    {"Cake%02d.psd", "cakeTx.psd", 231, {537, 106}, {572, 183}, {644, 56}},
    {"Cookie%02d.psd", "cookieTx.psd", 230, {452, 141}, {459, 183}, {496, 88}},
    {"WmellonS%02d.psd", "mellonsliceTx.psd", 229, {402, 128}, {392, 183}, {437, 78}},
    {"Ham%02d.psd", "hamTx.psd", 228, {295, 123}, {321, 183}, {376, 73}},
    {"LrgBask%02d.psd", "lrgbaskTx.psd", 227, {194, 41}, {221, 183}, {273, 53}},
    {"Pizza%02d.psd", "pizzaTx.psd", 226, {110, 151}, {115, 183}, {168, 84}},
};

// Where the ant carries a pick, by RandomUInt32() % 11; the last is the ant hill.
constexpr int32_t AntTargetCount = 11;
constexpr int32_t AntTargets[AntTargetCount] = {-50,  -100, -150, -200, -250, -300,
                                                -350, -400, -450, -500, -530};
constexpr int32_t AntHillTarget = -530;

constexpr int32_t PicksPerBonus = 4;
constexpr float ScrollOutPerSecond = 148.0f;
constexpr float ScrollBackPerSecond = 256.0f;
constexpr float MaxScroll = 781.0f;
constexpr float AntWalkPerSecond = 128.0f;

constexpr int32_t AntCarryFrames = 12;
constexpr int32_t AntFallFrames = 17;
constexpr int32_t AntLiftFrames = 11;
constexpr int32_t BubbleFrames = 7;
constexpr int32_t AntAceCount = 4;
constexpr Point AntAcePositions[AntAceCount] = {{400, 401}, {449, 401}, {498, 401}, {547, 401}};

// The bonus samples: the music, three ant lifts, the drop, the ant hill, the snare loop, the mouse-over
// and the carriers' own snare loop.
enum BonusSound : int32_t {
    BonusMusic,
    AntLift1,
    AntLift2,
    AntLift3,
    DropFood,
    ReachAntHill,
    SnareLoop,
    MouseOver,
    InGameSnareLoop,
    BonusSoundCount,
};
constexpr const char* BonusSoundFiles[BonusSoundCount] = {
    "PPBonus\\PPBonusMusic.mp3", "PPBonus\\PPAntLift1.mp3",  "PPBonus\\PPAntLift2.mp3",
    "PPBonus\\PPAntLift3.mp3",   "PPBonus\\PPDropFood.mp3",  "PPBonus\\PPReachAntHill.mp3",
    "PPBonus\\PPSnareLoop.wav",  "PPBonus\\PPMouseOver.mp3", "PPInGameSnareLoop.wav",
};

// ----- The carriers -----

constexpr int32_t MaxCarriers = 9;
// Credits per credit of total bet of a carried symbol, by symbol id.
constexpr int32_t CarriedValues[SymbolCount + 1] = {0, 5, 2, 1, 1, 3, 3, 2, 0, 0, 10};
constexpr float CarrierStartX = 810.0f;
constexpr float CarrierLeaveX = -200.0f;
constexpr float CarrierWalkPerSecond = 240.0f;
constexpr uint32_t CarrierLiftMs = 600;
constexpr uint32_t CarrierStartMs = 2500;
constexpr uint32_t CarrierPayDelayMs = 1500;
constexpr Rect ScatterTotalBox{69, 340, 731, 369};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
};

} // namespace Picnic
