#include "machines/VivudIzi/VivudIzi.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet. No symbol uses rows 12 to 40.
constexpr int32_t VivudIziPayTable[VivudIziSlotGameClass::SymbolCount][ReelCount] = {
    {0, 0, 10, 40, 150},     // 1 Fire pot
    {0, 0, 40, 80, 400},     // 2 Jewels
    {0, 0, 10, 25, 150},     // 3 Lion
    {0, 0, 40, 80, 400},     // 4 Logo
    {0, 0, 5, 10, 50},       // 5 Mask
    {0, 0, 20, 75, 250},     // 6 Pendant
    {0, 0, 5, 20, 75},       // 7 Pottery
    {0, 0, 20, 50, 250},     // 8 Statue
    {0, 1, 3, 10, 50},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 FreeSpins
    {2, 10, 100, 400, 2000}, // 11 Sun (wild)
};

// Symbol ids by strip position, reels 1 to 5. The FreeSpins symbol stands only on reels 1, 3 and 5.
constexpr int32_t BaseRealWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 5, 8, 11, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 7, 1,  9,
     8, 3, 1, 3, 5, 10, 7,  5, 7, 2, 3, 9, 7, 3, 8, 7, 1, 7,  10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 10, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 6, 8, 5, 3, 7, 2, 1, 7, 5, 8, 11, 3, 1, 5, 8, 1, 5, 4, 6, 7, 1, 9,
     8, 3, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 7, 5, 1, 7,  3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 6},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 10, 3, 1, 8, 10, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 5, 7, 3, 5, 7, 1, 7, 6,  1, 9,  3, 1, 7, 2,  4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 7, 7, 5, 8, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 3, 1, 3, 2, 5, 8, 1, 7, 2, 3, 9, 7, 3, 8, 7, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 9, 7, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 11, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 3, 2, 10, 5,  1, 7, 2, 3, 5, 7, 3, 8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4,  7, 6, 8, 7, 3, 6},
};
constexpr int32_t BaseDreamWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 5, 8, 11, 11, 3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 7, 1, 9,
     8, 3, 1, 3, 5, 10, 7,  5, 7, 2, 3, 9, 7, 3, 8, 7, 1, 7,  10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 11, 1, 6, 8, 5, 3, 7, 2, 1, 7, 5, 8, 11, 3, 1, 5, 8, 1, 5, 4, 6, 7, 1, 9,
     8, 3, 1, 3, 5, 9, 3, 7, 5,  5, 3, 9, 7, 3, 8, 7, 1, 7, 5, 1, 7,  3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 6},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 11, 5, 11, 4, 10, 3, 1, 8, 10, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 5, 7, 3, 5, 7, 1,  7, 6,  1, 9,  3, 1, 7, 2,  4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 5, 8, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 3, 1, 3, 2, 5, 8, 1, 7, 2, 3, 1, 7, 3, 8, 7, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 6, 7, 5,  1, 7, 5, 4, 5,  3, 1, 8, 6, 11, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 3, 2, 10, 5,  1, 7, 2, 3, 9, 7, 3, 8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4,  7, 6, 8, 7, 3, 6},
};
constexpr int32_t FreeRealWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8, 10, 5, 3, 6, 6, 6, 5, 11, 7, 5, 8, 7, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 3, 1, 9,
     8, 1, 1, 3, 5, 3, 7,  5, 7, 2, 3, 9, 7, 3,  8, 7, 1, 7, 10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 1, 8, 5, 3, 7, 2, 1, 7, 8,  8, 6, 6, 6, 6, 8, 1, 5, 4, 3, 7, 1, 5,
     5, 5, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 7, 11, 1, 7, 3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 3},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 10, 3, 1, 8, 5, 2, 3, 4, 6, 7, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 9, 7, 3, 5, 7, 1, 7, 6,  1, 6,  3, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 7, 7, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 5,
     8, 8, 1, 3, 2, 5, 8, 1, 3, 2, 3, 9, 7, 3, 8, 5, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 11, 7, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 6, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 7, 2, 10, 5,  1, 7, 2, 3, 9, 3, 3,  8, 10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
};
constexpr int32_t FreeDreamWorldStrips[ReelCount][StripLength] = {
    {8, 2, 8, 5, 1, 8,  3, 5, 3, 6, 6, 6, 5, 11, 7, 11, 8, 7, 5,  3, 10, 5, 1, 8, 5, 3, 10, 4, 5, 3, 1, 9,
     8, 1, 1, 3, 5, 10, 7, 5, 7, 2, 3, 9, 7, 3,  8, 7,  1, 7, 10, 1, 7,  3, 1, 7, 2, 4, 9,  5, 8, 7, 3, 6},
    {8, 2, 3, 4, 1, 8, 5, 4, 3, 1, 1, 8, 5, 3, 7, 2, 1, 7,  8,  8, 6, 6, 6, 6, 8, 1, 5, 4, 3, 7, 1, 5,
     5, 5, 1, 3, 5, 9, 3, 7, 5, 5, 3, 9, 7, 3, 8, 7, 1, 11, 11, 1, 7, 3, 1, 7, 2, 5, 7, 8, 5, 7, 3, 3},
    {8, 2, 5, 4, 1, 8,  10, 5, 3, 1, 6, 3, 5, 9, 7, 2, 8, 5, 11, 4, 5, 3, 1, 8, 10, 2, 3, 4, 6, 11, 5, 10,
     8, 3, 1, 5, 7, 10, 8,  5, 7, 2, 3, 9, 7, 3, 5, 7, 1, 7, 6,  1, 6, 3, 1, 7, 2,  4, 7, 6, 8, 7,  3, 6},
    {8, 2, 8, 4, 1, 8, 5, 4, 3, 1, 6, 3, 5, 9, 7, 7, 7, 7, 2, 4, 5, 3, 1, 5, 6, 2, 3, 4, 6, 11, 1, 11,
     8, 8, 1, 3, 2, 5, 8, 1, 3, 2, 3, 9, 7, 3, 8, 5, 1, 5, 6, 1, 7, 3, 5, 7, 2, 4, 7, 6, 8, 7,  5, 6},
    {8, 2, 8, 4, 1, 8,  10, 4, 5, 8, 6, 3, 5, 11, 11, 5,  1, 7, 5, 4, 7,  3, 1, 8, 6, 6, 3, 4, 5, 7, 1, 5,
     5, 3, 1, 7, 2, 10, 5,  1, 7, 2, 3, 9, 3, 3,  8,  10, 1, 7, 6, 1, 10, 5, 1, 7, 2, 4, 7, 6, 8, 7, 3, 6},
};

// Pictures and sounds of the machine, in the folders the game is installed with.
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VivudIzi\\";
constexpr const char* BaseSymbolsFolder = "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\";
constexpr const char* BaseAnimationsFolder = "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\";
constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VivudIzi\\";

// Base symbol pictures by symbol id - 1.
constexpr const char* BaseSymbolFiles[VivudIziSlotGameClass::SymbolCount] = {
    "FirePot.psd", "Jewels.psd", "Lion.psd",    "Logo.psd",      "Mask.psd", "Pendant.psd",
    "Pottery.psd", "Statue.psd", "Scatter.psd", "FreeSpins.psd", "Sun.psd",
};

// The nine base animations, in the machine's order, with their symbols and frame counts.
struct AnimationFile {
    int32_t symbol;
    const char* pattern;
    int frames;
};
constexpr AnimationFile BaseAnimationFiles[9] = {
    {VivudIziSlotGameClass::Scatter, "ScatterAnim\\Scatter.%02d.psd", 20},
    {VivudIziSlotGameClass::FreeSpins, "FreeSpinsAnim\\FreeSpins.%02d.psd", 40},
    {VivudIziSlotGameClass::Sun, "SunAnim\\Sun.%02d.psd", 20},
    {VivudIziSlotGameClass::FirePot, "FirePotAnim\\Firepot.%02d.psd", 20},
    {VivudIziSlotGameClass::Jewels, "JewelsAnim\\Jewels.%02d.psd", 20},
    {VivudIziSlotGameClass::Lion, "LionAnim\\Lion.%02d.psd", 20},
    {VivudIziSlotGameClass::Logo, "LogoAnim\\Logo.%02d.psd", 20},
    {VivudIziSlotGameClass::Pendant, "PendantAnim\\Pendant.%02d.psd", 20},
    {VivudIziSlotGameClass::Statue, "StatueAnim\\Statue.%02d.psd", 20},
};
constexpr uint32_t AnimationFrameMs = 67;

// Win sounds by symbol id; Mask, Pottery and FreeSpins have none.
constexpr const char* WinSoundFiles[VivudIziSlotGameClass::SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASFirePot.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASJewels.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLion.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLogo.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASPendant.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASStatue.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASScatter.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASWild.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VivudIzi\\ASSmalljack.mp3",
    "..\\Sounds\\SlotGames\\VivudIzi\\ASLargejack.mp3",
    ElectricBuzzJingle,
};

constexpr const char* MarqueeTexts[3] = {"DIVEV OZI!", "MAY COCHIMETL GRANT YOU SUCCESS!!", "TENOCHTITLAN!"};

constexpr int32_t SunOverlayStartPosition = 6; // the Sun animation's position that starts the 2X overlay

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(ZandorSample*& sample, const char* name) {
    if (!sample) sample = new ZandorSample;
    sample->OpenStream(SoundPath(name));
}

ZandorSurface* LoadSurface(const char* name, bool hasAlpha) {
    auto* surface = new ZandorSurface;
    surface->LoadFromFolder(name, hasAlpha);
    return surface;
}

} // namespace

void VivudIziSlotGameClass::LoadWildOverlayFrames(ZandorSurface* (&frames)[WildOverlayFrames]) {
    char name[64];
    for (int i = 0; i < WildOverlayFrames; ++i) {
        std::snprintf(name, sizeof name, "2XWildOverlayAnim\\2XWildOverlay.%02d.psd", i + 11);
        if (!frames[i]) frames[i] = new ZandorSurface;
        frames[i]->LoadFromFolder(name, true);
    }
}

VivudIziSlotGameClass::VivudIziSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId);
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

VivudIziSlotGameClass::~VivudIziSlotGameClass() {
    SaveStatisticsOnClose();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VivudIziSlotGameClass::UnloadSounds();
    VivudIziSlotGameClass::UnloadGraphics();
}

const char* VivudIziSlotGameClass::GetTitle() {
    return "Divev Ozi";
}

int32_t VivudIziSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = FreeSpins;
    freeSpinSymbol = FreeSpins;
    wildSymbol = Sun;
    ResetAnticipationCounterB();
    freeSpinMultiplier = 1;
    freeRoundOver = 0;
    fullSpeedStarted = 0;
    awardScreenFrame = 0;
    awardDustFrame = 0;
    awardScreenClock = awardDustClock = timeGetTime();
    wildOverlayRunning = 0;
    wildOverlayFrame = 0;
    wildOverlayClock = timeGetTime();
    ResetMultiplierFlights();
    return lineCount;
}

int32_t VivudIziSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        std::copy(std::begin(VivudIziPayTable[symbol]), std::end(VivudIziPayTable[symbol]), payTable[symbol]);
    return 0;
}

int32_t VivudIziSlotGameClass::InitReelStrips() {
    const bool freeSet = freeSpinsTriggered || freeSpinsRunning;
    const bool dreamWorld = balanceMode != 0;
    const auto& strips = freeSet ? (dreamWorld ? FreeDreamWorldStrips : FreeRealWorldStrips)
                                 : (dreamWorld ? BaseDreamWorldStrips : BaseRealWorldStrips);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        std::copy(std::begin(strips[reel]), std::end(strips[reel]), reelStrips[reel]);
    return 0;
}

void VivudIziSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    for (SlotStatisticsBlock& block : sessionStats)
        block.words[StatisticsWord::GameId] = MachineGameId;
}

// ----- Shared bodies this machine names -----

void VivudIziSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FillFreeSpinStatisticsPanel(list, record);
}
void VivudIziSlotGameClass::SetLineBetFontColour() {
    SetLineBetFontBlack();
}
bool VivudIziSlotGameClass::UsesLongPaylineArt() {
    return true;
}
void VivudIziSlotGameClass::SaveMachineStatistics() {
    CommitGameStatistics();
}
void VivudIziSlotGameClass::ResetAnticipation() {
    ResetAnticipationCounterB();
}
int32_t VivudIziSlotGameClass::ChooseMarqueeText() {
    return RandomOfThree();
}
void VivudIziSlotGameClass::DrawPayTableMeters() {
    DrawPayTableMetersWithLineBet();
}
void VivudIziSlotGameClass::RecordFreeSpinStatistics() {
    RecordFreeSpinRound();
}
bool VivudIziSlotGameClass::UsesCountUpLoopSound() {
    return IsNotInFreeSpins();
}
void VivudIziSlotGameClass::StartCountUpLoopSound() {
    StartCountUpLoop();
}
void VivudIziSlotGameClass::StopCountUpLoopSound() {
    StopCountUpLoop();
}
void VivudIziSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols);
}
void VivudIziSlotGameClass::PlayWinSound() {
    PlayBestLineWinSound(WinSoundFiles);
}
void VivudIziSlotGameClass::PlayJingle(int32_t kind, int32_t looped) {
    PlayJingleOfKind(kind, looped, JingleFiles);
}

// The machine has no bonus game: nothing triggers one.
void VivudIziSlotGameClass::StartBonusGame() {}
void VivudIziSlotGameClass::CheckBonusTrigger() {}
void VivudIziSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusTrigger();
}

void VivudIziSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    const char* text = marqueeIndex == 0   ? MarqueeTexts[0]
                       : marqueeIndex == 1 ? MarqueeTexts[1]
                                           : MarqueeTexts[2];
    std::snprintf(buffer, size, "%s", text);
}

// ----- Wins -----

int32_t VivudIziSlotGameClass::ClampedMultiplier() const {
    return std::clamp(freeSpinMultiplier, 1, MaxMultiplier);
}

int32_t VivudIziSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? ClampedMultiplier() : 1;
}

int32_t VivudIziSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The Sun stands in for every symbol but Scatter and FreeSpins; the free spins' multiplier scales
    // both pays before they are compared, and the Sun then doubles a line it completed for another
    // symbol.
    PaylineRule rule = StandardWildRule(Sun, SymbolsOf({Scatter, FreeSpins}), SymbolsOf({Scatter}));
    rule.factors[0] = {.factor = WinMultiplier()};
    rule.factors[1] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return EvaluatePaylineRun(symbols, line, rule);
}

void VivudIziSlotGameClass::PayScatters() {
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

void VivudIziSlotGameClass::CheckInGameBonusTrigger() {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), FreeSpins));
    if (count < 3) return;
    if (freeSpinsRunning) {
        // A retrigger adds spins to the round; the spin itself ends as usual.
        freeSpinsLeft += FreeSpinsAwarded;
        lineWins[bonusLineIndex] = FreeSpinsAwarded;
    } else {
        inGameBonusTriggered = 1;
        freeRoundOver = 0;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == FreeSpins) winCells[reel][row] = 1;
}

void VivudIziSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: FreeSpins on reels 1, 3 and 5.
    stopTargets[0] = 7;
    stopTargets[2] = 7;
    stopTargets[4] = 7;
    forceFeature = 0;
}

// ----- Sounds -----

void VivudIziSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "ASReelStop.mp3"},    {leverSample, "ASLeverPull.mp3"},
        {spinMusicSample, "ASStoryboard.mp3"}, {featureTriggerSample, "ASBonus.mp3"},
        {extraSample, "ASWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(anticipationSamples[0], "ASBonusTrig1.mp3");
    OpenOwnStream(anticipationSamples[1], "ASBonusTrig2.mp3");
    OpenOwnStream(anticipationSamples[2], "ASBonusTrig3.mp3");
    OpenOwnStream(acceleratingMusic, "ASSpinMusicAccelerate.mp3");
    OpenOwnStream(fullSpeedMusic, "ASSpinMusicFinalSpeed.mp3");
    OpenOwnStream(countUpLoopSample, "ASCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "ASStinger.wav");
    OpenOwnStream(doorTransitionSample, "ASDoorTransition.mp3");
    OpenOwnStream(doorOpenSample, "ASDoorOpen.mp3");
    OpenOwnStream(doorCloseSample, "ASDoorClose.mp3");
    OpenOwnStream(awardLoopSample, "ASCongratulationsLoop.wav");
}

void VivudIziSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (int i = 0; i < 3; ++i)
        DeleteAndClear(anticipationSamples[i]);
    DeleteAndClear(acceleratingMusic);
    DeleteAndClear(fullSpeedMusic);
    DeleteAndClear(countUpLoopSample);
    DeleteAndClear(countUpStingerSample);
    DeleteAndClear(doorTransitionSample);
    DeleteAndClear(doorOpenSample);
    DeleteAndClear(doorCloseSample);
    DeleteAndClear(awardLoopSample);
}

void VivudIziSlotGameClass::UpdateSounds() {
    if (freeSpinsRunning) {
        UpdateMultiplierFlights();
        DrawMultiplierFlights();
        UpdateFreeSpinMusic();
    }
    UpdateCountUpLoop();
}

// ----- Graphics -----

void VivudIziSlotGameClass::LoadGraphics() {
    if (loadProgress >= 50) {
        LoadFreeModeGraphicsStep();
        return;
    }
    char name[96];
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5: {
        auto make = [](ZandorSurface*& surface) {
            if (!surface) surface = new ZandorSurface;
        };
        make(reelPlatePicture);
        make(lineBetOverlayLeft);
        make(lineBetOverlayRight);
        for (ZandorSurface*& page : payTablePages)
            make(page);
        make(cursorPicture);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            make(symbolPictures[symbol]);
        make(litLinesPicture);
        for (ZandorSurface*& payline : paylinePictures)
            make(payline);
        logoAnimation.AllocateFrames(4);
        for (int i = 0; i < 9; ++i)
            baseAnimations[i].AllocateFrames(BaseAnimationFiles[i].frames);
        loadProgress = 10;
        break;
    }
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("BaseGame\\ReelPlate.psd", false);
        topReelShadow = LoadSurface("BaseGame\\TopReelShadow.psd", true);
        bottomReelShadow = LoadSurface("BaseGame\\BottomReelShadow.psd", true);
        topLeaves = LoadSurface("BaseGame\\TopLeaves.psd", true);
        rightLeaves = LoadSurface("BaseGame\\RightLeaves.psd", true);
        leftLeaves = LoadSurface("BaseGame\\LeftLeaves.psd", true);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("BaseGame\\LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("BaseGame\\LineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(BaseSymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(BaseSymbolFiles[symbol], false);
        loadProgress = 25;
        break;
    case 25:
        SetGraphicsFolder(SlotGamesFolder);
        // The lit-lines picture starts as a clear sheet of a payline picture's size.
        litLinesPicture->LoadFromFolder("PaylinesLong\\Payline4\\Payline4.psd", true);
        litLinesPicture->Fill(0, 0, 0);
        litLinesPicture->SetAlphaRect(0, 0, litLinesPicture->Width(), litLinesPicture->Height(), 0);
        cursorPicture->LoadFromFolder("Cursor.psd", true);
        for (int32_t line = 1; line <= lineCount; ++line) {
            std::snprintf(name, sizeof name, "PaylinesLong\\Payline%d\\Payline%d.psd", line, line);
            paylinePictures[line - 1]->LoadFromFolder(name, true);
        }
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40: {
        const int first = (loadProgress - 30) / 5 * 3;
        for (int i = first; i < first + 3; ++i) {
            const std::string pattern = std::string(BaseAnimationsFolder) + BaseAnimationFiles[i].pattern;
            baseAnimations[i].LoadFrames(pattern.c_str(), 0, false, AnimationFrameMs, 0, nullptr, false);
        }
        loadProgress += 5;
        break;
    }
    case 45:
        SetGraphicsFolder(BaseSymbolsFolder);
        LoadWildOverlayFrames(baseWildOverlay);
        logoAnimation.LoadFrames("..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\Logo%d.psd", 1, false, 12000, 0,
                                 nullptr, false);
        loadProgress = 50;
        break;
    default:
        // Progress only ever takes the values above.
        loadProgress = 50;
        break;
    }
}

void VivudIziSlotGameClass::UnloadGraphics() {
    ShowSymbolSet(false);
    UnloadStandardSlotGraphics();
    UnloadFreeModeGraphics();
    DeleteAndClear(reelPlatePicture);
    DeleteAndClear(lineBetOverlayLeft);
    DeleteAndClear(lineBetOverlayRight);
    DeleteAndClear(cursorPicture);
    for (ZandorSurface*& page : payTablePages)
        DeleteAndClear(page);
    for (ZandorSurface*& symbol : symbolPictures)
        DeleteAndClear(symbol);
    for (ZandorSurface*& frame : winBoxFrames)
        DeleteAndClear(frame);
    DeleteAndClear(shownPaylinePicture);
    DeleteAndClear(litLinesPicture);
    for (ZandorSurface*& payline : paylinePictures)
        DeleteAndClear(payline);
    for (ZandorSurface*& overlay : baseWildOverlay)
        DeleteAndClear(overlay);
    logoAnimation.Free();
    for (FrameAnimation& animation : baseAnimations)
        animation.Free();
    DeleteAndClear(topReelShadow);
    DeleteAndClear(bottomReelShadow);
    DeleteAndClear(topLeaves);
    DeleteAndClear(rightLeaves);
    DeleteAndClear(leftLeaves);
}

bool VivudIziSlotGameClass::ShowSymbolSet(bool free) {
    const bool shown = freeSymbolsInSlots;
    if (free != shown) {
        std::swap_ranges(symbolPictures, symbolPictures + SymbolCount, freeSymbolPictures);
        freeSymbolsInSlots = free;
    }
    return shown;
}

FrameAnimation* VivudIziSlotGameClass::BaseAnimationOf(int32_t symbol) {
    for (int i = 0; i < 9; ++i)
        if (BaseAnimationFiles[i].symbol == symbol) return &baseAnimations[i];
    return nullptr;
}

// ----- Drawing -----

void VivudIziSlotGameClass::DrawReels() {
    const bool shown = ShowSymbolSet(freeSpinsRunning);
    FiveReelSlotGameClass::DrawReels();
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawSpinningReels() {
    const bool shown = ShowSymbolSet(freeSpinsRunning);
    FiveReelSlotGameClass::DrawSpinningReels();
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawReel(int32_t reel) {
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const bool shown = ShowSymbolSet(ShowsFreeSymbols());
    FiveReelSlotGameClass::DrawReel(reel);
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawReelFrame() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const Point top = cellPositions[reel * RowCount];
        if (topReelShadow) topReelShadow->Draw(top.x, top.y);
        if (bottomReelShadow) bottomReelShadow->Draw(top.x, 287);
    }
    if (inGameBonusTriggered) DrawDoorOrAwardScreen();
    if (leftLeaves) leftLeaves->Draw(47, 0);
    if (rightLeaves) rightLeaves->Draw(708, 0);
    if (topLeaves) topLeaves->Draw(110, 0);
}

void VivudIziSlotGameClass::DrawWinningSymbols() {
    const bool free = freeSpinsRunning != 0;
    if (free) {
        for (FrameAnimation& animation : freeAnimations)
            animation.Update();
        BaseAnimationOf(FreeSpins)->Update();
    } else {
        for (FrameAnimation& animation : baseAnimations)
            animation.Update();
    }
    FrameAnimation* sun = free ? FreeAnimationOf(Sun) : BaseAnimationOf(Sun);
    if (!wildOverlayRunning && sun->GetPosition() == SunOverlayStartPosition) {
        wildOverlayRunning = 1;
        wildOverlayFrame = 0;
        wildOverlayClock = timeGetTime();
    }
    ZandorSurface* const* overlay = free ? freeWildOverlay : baseWildOverlay;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            FrameAnimation* animation =
                symbol == FreeSpins || !free ? BaseAnimationOf(symbol) : FreeAnimationOf(symbol);
            if (animation) animation->DrawCurrentFrame(cell.x, cell.y);
            if (symbol != Sun || !wildOverlayRunning) continue;
            const uint32_t now = timeGetTime();
            if (now - wildOverlayClock > AnimationFrameMs) {
                wildOverlayFrame = (wildOverlayFrame + 1) % WildOverlayFrames;
                wildOverlayClock = now;
            }
            if (overlay[wildOverlayFrame]) overlay[wildOverlayFrame]->Draw(cell.x - 9, cell.y - 8);
        }
    }
}

void VivudIziSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = BaseAnimationOf(FreeSpins);
    animation->UpdateHoldLast(4000);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == FreeSpins) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

void VivudIziSlotGameClass::RestartAnimations() {
    if (freeSpinsRunning) {
        freeSpinMultiplier = std::min(freeSpinMultiplier + 1, MaxMultiplier);
        ResetMultiplierFlights();
    }
    wildOverlayRunning = 0;
    wildOverlayFrame = 0;
    wildOverlayClock = timeGetTime();
    for (FrameAnimation& animation : baseAnimations)
        animation.Restart();
}

void VivudIziSlotGameClass::DrawLogo() {
    if (!ShowsFreeSymbols()) {
        FiveReelSlotGameClass::DrawLogo();
        return;
    }
    if (multiplierBox) multiplierBox->Draw(402, 520);
    char text[16];
    std::snprintf(text, sizeof text, "%d:", ClampedMultiplier());
    if (numberFont) numberFont->DrawText(563, 550, text, kFontRight | kFontCenterVertical);
}

void VivudIziSlotGameClass::UpdateSpin() {
    FiveReelSlotGameClass::UpdateSpin();
    // Each step of the free spins' line cycle sends the multiplier up out of the win on show.
    if (lineCycleStepped && freeSpinsRunning && AnyWinOnShow()) StartMultiplierFlights();
}

bool VivudIziSlotGameClass::AnyWinOnShow() const {
    for (int32_t index = 0; index < LineWinSlots; ++index)
        if (IsWinOnShow(index)) return true;
    return false;
}
