/*
 * Builds one slot machine on FiveReelSlotGameClass: the constructor registers its game id and
 * descriptor, InitGame lays out twenty paylines with the feature lines after them, and
 * InitReelStrips rebuilds the strips from the real-world set on each call, patched by free-spin or
 * dream-world changes. CheckBonusTrigger starts or extends free spins when the Bonus shows on
 * reels 1, 3 and 5, and while they run EvaluatePayline and PayScatters scale wins by
 * freeSpinMultiplier. The bonus game only steps spinState from 10 to 11 and then pays bonusAward,
 * which StartBonusGame sets to zero. Sounds are opened as owned streams under the sound folder,
 * and UpdateSounds advances the free-spin music and the count-up loop on each call.
 */
#include "machines/ShadyAcresRemastered/ShadyAcresRemastered.h"
#include "machines/ShadyAcresRemastered/ShadyAcresRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace ShadyAcresRemastered;

namespace {

// Prefixes SoundFolder with no separator added, so every name here is relative to that folder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Creates the sample only when the owner is empty and then opens the stream on it, so a second
// load reuses the existing object.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// change.reel counts from 1, so a change on reel 3 writes strips[2]; when two changes name the
// same stop, the later one wins.
void ApplyChanges(int32_t (&strips)[ReelCount][StripLength], std::span<const StripChange> changes) {
    for (const StripChange& change : changes)
        strips[change.reel - 1][change.position] = change.to;
}

} // namespace

ShadyAcresRemasteredSlotGameClass::ShadyAcresRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The count-up loop timings come from the tables, and its three state flags start at zero
    // before any sound is loaded.
    InitMachine(MachineGameId, ShadyAcresRemastered::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

ShadyAcresRemasteredSlotGameClass::~ShadyAcresRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ShadyAcresRemasteredSlotGameClass::UnloadSounds();
    ShadyAcresRemasteredSlotGameClass::UnloadGraphics();
}

const char* ShadyAcresRemasteredSlotGameClass::GetTitle() {
    return "David Avuva Remastered";
}

int32_t ShadyAcresRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    return lineCount;
}

int32_t ShadyAcresRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t ShadyAcresRemasteredSlotGameClass::InitReelStrips() {
    int32_t strips[ReelCount][StripLength];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        std::copy(std::begin(RealWorldStrips[reel]), std::end(RealWorldStrips[reel]), strips[reel]);
    // balanceMode 1 selects the dream-world set. Because the copy starts from the real-world
    // strips on every call, changes never pile up across calls, and free spins take precedence
    // over the plain dream-world changes.
    const bool dreamWorld = balanceMode == 1;
    if (freeSpinsTriggered || freeSpinsRunning)
        ApplyChanges(strips, dreamWorld ? std::span<const StripChange>(DreamWorldFreeSpinChanges)
                                        : std::span<const StripChange>(FreeSpinChanges));
    else if (dreamWorld)
        ApplyChanges(strips, DreamWorldChanges);
    CopyReelStrips(strips);
    return 0;
}

void ShadyAcresRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ShadyAcresRemasteredSlotGameClass::ChooseReelStops() {
    // Developer key: stop 3 shows the Bonus on reels 1, 3 and 5 of every set.
    ChooseReelStopsForcingReels135();
}
void ShadyAcresRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}

// The machine has no in-game bonus and never starts its bonus game.
void ShadyAcresRemasteredSlotGameClass::DrawBonusGame() {
    EmptyFunction();
}
void ShadyAcresRemasteredSlotGameClass::UpdateBonusGame() {
    EmptyFunction();
}

void ShadyAcresRemasteredSlotGameClass::StartBonusGame() {
    bonusAward = 0;
}

bool ShadyAcresRemasteredSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    // A first click in state 10 only advances to 11; a click in 11 pays bonusAward into the bonus
    // line, the win and lastWin, records statistics, clears the trigger and ends the spin. Clicks
    // in any other state are reported unhandled.
    if (spinState == 10) {
        spinState = 11;
        return true;
    }
    if (spinState != 11) return false;
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
    return true;
}

void ShadyAcresRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Only index 1 picks the second text; every other index, out-of-range ones included, falls
    // back to the first.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t ShadyAcresRemasteredSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? freeSpinMultiplier : 1;
}

int32_t ShadyAcresRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The Wild stands in for every symbol but the Scatter and the Bonus and doubles the symbol pay it
    // helped before that is weighed against its own pay; free spins scale both.
    PaylineRule rule = StandardWildRule(Wild, SymbolsOf({Scatter, Bonus}), SymbolsOf({Scatter}));
    // Example: a wild-helped line of a symbol paying 10 counts as 20 before it is compared with
    // the wild's own pay, and with a multiplier of 3 the line then pays 60.
    rule.factors[0] = {.factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true};
    rule.factors[1] = {.factor = WinMultiplier()};
    return EvaluatePaylineRun(symbols, line, rule);
}

void ShadyAcresRemasteredSlotGameClass::PayScatters() {
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

void ShadyAcresRemasteredSlotGameClass::CheckBonusTrigger() {
    auto shows = [this](int32_t reel) {
        return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Bonus) !=
               std::end(reelWindow[reel]);
    };
    // A Bonus anywhere in the window of reels 1, 3 and 5 is required; reels 2 and 4 do not affect
    // the trigger.
    if (!shows(0) || !shows(2) || !shows(4)) return;
    // During free spins the award is added to the spins left; otherwise free spins are armed with
    // exactly FreeSpinsAwarded.
    if (freeSpinsRunning) {
        // A count of spins for the win display, never credits.
        freeSpinsLeft += FreeSpinsAwarded;
        lineWins[inGameBonusLineIndex] = FreeSpinsAwarded;
    } else {
        freeSpinsTriggered = 1;
        freeSpinsLeft = FreeSpinsAwarded;
    }
    // Every Bonus cell is marked in winCells, including any on reels 2 and 4.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

// ----- Sounds -----

void ShadyAcresRemasteredSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void ShadyAcresRemasteredSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void ShadyAcresRemasteredSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void ShadyAcresRemasteredSlotGameClass::UpdateSounds() {
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoopWithFades();
}

void ShadyAcresRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<Owned<ZandorSample>*, const char*> files[] = {
        {&reelStopSample, "SAReelStop.mp3"},
        {&leverSample, "SALeverPull.mp3"},
        {&spinMusicSample, "SAStoryboard.mp3"},
        {&featureTriggerSample, "SABonus.mp3"},
        {&extraSample, "SAWild.mp3"},
        {&countUpLoopSample, "SACounterLoop.wav"},
        {&countUpStingerSample, "SAStinger.wav"},
    };
    for (const auto& [sample, name] : files)
        OpenOwnStream(*sample, SoundPath(name));
    // The free-spin music is loaded rather than opened as a stream, and its relay point can only
    // be set once it exists.
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("SAFreeSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    char name[32];
    // Anticipation files are numbered from 1, so SABonusTrig1.mp3 to SABonusTrig3.mp3 fill slots 0
    // to 2.
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "SABonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
}

void ShadyAcresRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Beyond the standard unload, only freeSpinMusic is reset here.
    freeSpinMusic.reset();
}
