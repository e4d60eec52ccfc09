/*
 * Runs one five-reel slot machine by overriding the hooks that FiveReelSlotGameClass calls around
 * each spin. InitGame and the strip, payline and trigger methods set up the base game and two
 * free-spin kinds: FreeSpins, where line and scatter wins are multiplied by spinMultiplier, and
 * ScatterSpin, whose strips are redrawn at random and whose wins go through EvaluateScatterSpin.
 * CheckBonusTrigger records the kind in freeSpinKind. Most other methods branch on freeSpinKind
 * and freeSpinsRunning. The feature state (special cells, sticky wilds, transition frames and
 * scatterSpinMessages) is cleared in InitGame, RestartAnimations and StopFreeSpinMusic. LoadSounds
 * opens the samples and UnloadSounds frees them; the destructor also unloads.
 */
#include "machines/VezudoVavav/VezudoVavav.h"
#include "machines/VezudoVavav/VezudoVavavTables.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace VezudoVavav;

namespace {

// Passed to SetRelayPoint on the free-spin music once LoadSounds has loaded it.
constexpr uint32_t FreeSpinMusicRelayMs = 54857;
// SetFeatureStartDelay waits this long after a ScatterSpin trigger, DefaultFeatureDelayMs after
// other triggers, and nothing for an in-game bonus during free spins.
constexpr int32_t ScatterSpinDelayMs = 3500;
constexpr int32_t DefaultFeatureDelayMs = 3000;

// The developer key's stops: the special in a free-spin round (reel 1 and reel 3), five free spins
// (reels 1, 2, 3 and 5 at one stop, reel 4 at another), and a scatter on reels 1, 3 and 5.
constexpr int32_t ForcedSpecialStops[2] = {6, 12};
constexpr int32_t ForcedFreeSpinStop = 10;
constexpr int32_t ForcedFreeSpinReel4Stop = 4;
constexpr int32_t ForcedScatterStop = 14;

// The folder is used as a plain prefix with no separator added, so it must already end the way a
// path needs.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}
std::string OwnSoundPath(const char* name) {
    return std::string(OwnSoundFolder) + name;
}

// Opens a machine sample on a file, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// True when any of the RowCount cells in one reel column holds the symbol.
bool ReelShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

} // namespace

VezudoVavavSlotGameClass::VezudoVavavSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // countUpLoop timings are set here, before any sound is loaded or played.
    InitMachine(MachineGameId, VezudoVavav::Descriptor);
    countUpLoopPeriodMs = 333.0;
    countUpLoopFadeMs = 100.0;
}

VezudoVavavSlotGameClass::~VezudoVavavSlotGameClass() {
    CloseMachine();
    // Both unloads are safe whether or not anything was loaded.
    VezudoVavavSlotGameClass::UnloadSounds();
    VezudoVavavSlotGameClass::UnloadGraphics();
}

const char* VezudoVavavSlotGameClass::GetTitle() {
    return "Vezudo Vavav";
}

int32_t VezudoVavavSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Twenty paylines, followed by win slots 20 to 23 for scatter, bonus, in-game bonus and
    // free-spin totals; the return value is this count of 20.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    scatterSymbol = ScatterSymbol;
    bonusSymbol = SpecialSymbol;
    // The bonus and in-game bonus triggers both use SpecialSymbol.
    inGameBonusSymbol = SpecialSymbol;
    freeSpinSymbol = FreeSpinSymbol;
    wildSymbol = WildSymbol;
    anticipationCounterD = 0;
    spinMultiplier = 1;
    ResetSpecialCells();
    for (auto& reel : stickyWild)
        std::fill(std::begin(reel), std::end(reel), uint8_t{0});
    const uint32_t now = timeGetTime();
    transitionFrame = 0;
    transitionFrameTime = now;
    scatterSpinMessages.clear();
    logoPlaying = 1;
    logoRestTime = now;
    logoInterval = 20000;
    return lineCount;
}

void VezudoVavavSlotGameClass::ResetSpecialCells() {
    const uint32_t now = timeGetTime();
    // Every cell slot goes back to unflipped and unrevealed, with award kind 0 and value 1, and
    // its timer starts at the current time.
    for (int32_t cell = 0; cell < CellSlots; ++cell) {
        cellFlipStarted[cell] = 0;
        cellFlipFrame[cell] = 0;
        cellTime[cell] = now;
        cellRevealed[cell] = 0;
        cellRevealFade[cell] = 0.0f;
        cellAwardKind[cell] = 0;
        cellAwardValue[cell] = 1;
    }
}

void VezudoVavavSlotGameClass::RestartAnimations() {
    spinMultiplier = 1;
    ResetSpecialCells();
    // A spin's messages never outlive it.
    scatterSpinMessages.clear();
    RestartAllSymbolAnimations(symbolAnimations);
}

int32_t VezudoVavavSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VezudoVavavSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode switches to the dream-world strip changes.
    const bool dreamWorld = balanceMode != 0;
    // The base strips apply only when free spins are neither running nor triggered, so the first
    // free spin already gets the free-spin strips.
    if (!freeSpinsRunning && !freeSpinsTriggered) {
        CopyReelStrips(BaseStrips);
        if (dreamWorld)
            for (const StripChange& change : DreamWorldBaseChanges)
                reelStrips[change.reel - 1][change.stop] = change.dreamWorld;
        return 0;
    }
    CopyReelStrips(FreeSpinStrips);
    if (dreamWorld)
        for (const StripChange& change : DreamWorldFreeSpinChanges)
            reelStrips[change.reel - 1][change.stop] = change.dreamWorld;
    if (freeSpinKind != ScatterSpin) return 0;
    // ScatterSpin strips are drawn once a round: a flower per cell, fixed scatters on reels 1, 3 and 5,
    // and one chance in 32 for each other cell to become the wild.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            // The draw is masked to 0..7 and then offset, so each cell starts as a symbol from 1
            // to 8 before any scatter or wild replaces it.
            reelStrips[reel][stop] = static_cast<int32_t>(RandomUInt32() & 7) + 1;
            const bool scatterCell = reel % 2 == 0 && std::find(std::begin(ScatterSpinScatterStops),
                                                                std::end(ScatterSpinScatterStops),
                                                                stop) != std::end(ScatterSpinScatterStops);
            if (scatterCell)
                reelStrips[reel][stop] = ScatterSymbol;
            else if ((RandomUInt32() & 31) == 0)
                reelStrips[reel][stop] = WildSymbol;
        }
    }
    return 0;
}

void VezudoVavavSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VezudoVavavSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                   const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, FreeSpinsRoundLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, ScatterSpinLabels);
}
bool VezudoVavavSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // No bonus screen exists, so clicks go to IgnoreBonusClick.
    return IgnoreBonusClick(x, y);
}

// No bonus game of its own screen.
void VezudoVavavSlotGameClass::StartBonusGame() {}
void VezudoVavavSlotGameClass::DrawBonusTrigger() {}
void VezudoVavavSlotGameClass::DrawInGameBonusTrigger() {}

void VezudoVavavSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // marqueeIndex 1 picks the second text and any other value picks the first; snprintf cuts the
    // text to fit size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t VezudoVavavSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The rule is copied on each call, so the multiplier never changes LineRule itself.
    PaylineRule rule = LineRule;
    // In a FreeSpins round the first factor becomes spinMultiplier, applied after the symbol
    // comparison.
    if (freeSpinsRunning && freeSpinKind == FreeSpins)
        rule.factors[0] = {.factor = spinMultiplier, .afterComparison = true};
    return EvaluatePaylineRun(symbols, line, rule);
}

void VezudoVavavSlotGameClass::EvaluateWins() {
    if (!InScatterSpinRound()) {
        FiveReelSlotGameClass::EvaluateWins();
        return;
    }
    // In a ScatterSpin round the base evaluation is skipped and messages start empty on each spin.
    scatterSpinMessages.clear();
    EvaluateScatterSpin();
}

void VezudoVavavSlotGameClass::EndSpin() {
    FiveReelSlotGameClass::EndSpin();
    if (!InScatterSpinRound()) return;
    // The messages are shown from the first, each for a whole step of the cycle.
    const uint32_t now = timeGetTime();
    shownLine = 0;
    lineCycleTime = now;
    winCycleDoneTime = now;
}

void VezudoVavavSlotGameClass::PayScatters() {
    // ScatterSpin rounds pay no scatters here. FreeSpins rounds multiply scatter pays by
    // spinMultiplier, and the base game uses 1.
    if (freeSpinsRunning && freeSpinKind == ScatterSpin) return;
    PayScattersOfSymbol(ScatterSymbol, freeSpinsRunning ? spinMultiplier : 1);
}

void VezudoVavavSlotGameClass::CheckBonusTrigger() {
    if (freeSpinsRunning) {
        // During free spins only a ScatterSpin round can be extended. It counts cells, not reels,
        // so three scatters on one reel are enough.
        if (freeSpinKind != ScatterSpin) return;
        int32_t scatters = 0;
        for (const auto& reel : reelWindow)
            for (int32_t cell : reel)
                scatters += cell == ScatterSymbol;
        if (scatters < 3) return;
        scatterSpinMessages.push_back({{ScatterSymbol}, 0, "3 Additional Spins"});
        // Adds to the spins left, unlike a new trigger, which replaces the count.
        freeSpinsLeft += ScatterSpinExtraSpins;
        return;
    }
    bool shows[ReelCount];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        shows[reel] = ReelShows(reelWindow[reel], FreeSpinSymbol);
    auto markReels = [this](int32_t first, int32_t count, int32_t symbol) {
        for (int32_t reel = first; reel < first + count; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
    };
    // The longest run of consecutive reels first, leftmost first.
    for (int32_t length = ReelCount; length >= 3; --length) {
        for (int32_t first = 0; first + length <= ReelCount; ++first) {
            if (!std::all_of(shows + first, shows + first + length, [](bool shown) { return shown; }))
                continue;
            freeSpinsTriggered = 1;
            // Runs of 3, 4 and 5 reels read FreeSpinAwards entries 0, 1 and 2.
            freeSpinsLeft = FreeSpinAwards[length - 3];
            freeSpinKind = FreeSpins;
            markReels(first, length, FreeSpinSymbol);
            return;
        }
    }
    // Checked only when no free-spin run was found. Every scatter in the window is marked,
    // including any on reels 2 and 4.
    if (ReelShows(reelWindow[0], ScatterSymbol) && ReelShows(reelWindow[2], ScatterSymbol) &&
        ReelShows(reelWindow[4], ScatterSymbol)) {
        freeSpinsTriggered = 1;
        freeSpinKind = ScatterSpin;
        freeSpinsLeft = ScatterSpinAward;
        markReels(0, ReelCount, ScatterSymbol);
    }
}

void VezudoVavavSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // forceFeature is used up by one spin. forcedOutcome alternates between 0 and 1, so repeated
    // key presses take turns between the two outcomes.
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // Only the listed reels are overwritten; the others keep the stops the base class chose.
        if (freeSpinsRunning && freeSpinKind == FreeSpins) {
            stopTargets[0] = ForcedSpecialStops[0];
            stopTargets[2] = ForcedSpecialStops[1];
        } else {
            for (int32_t reel : {0, 1, 2, 4})
                stopTargets[reel] = ForcedFreeSpinStop;
            stopTargets[3] = ForcedFreeSpinReel4Stop;
        }
    } else if (forcedOutcome == 1) {
        for (int32_t reel : {0, 2, 4})
            stopTargets[reel] = ForcedScatterStop;
    }
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

void VezudoVavavSlotGameClass::SetFeatureStartDelay() {
    if (freeSpinsRunning && inGameBonusTriggered)
        featureStartDelay = 0;
    else if (freeSpinsTriggered && freeSpinKind == ScatterSpin)
        featureStartDelay = ScatterSpinDelayMs;
    else
        featureStartDelay = DefaultFeatureDelayMs;
}

void VezudoVavavSlotGameClass::RecordFreeSpinStatistics() {
    // Each free-spin kind shifts the statistics group by 6. The win is widened to 64 bits before
    // it is multiplied by the denomination, so the product does not overflow int32.
    const int32_t group = StatisticsWord::FeatureGroupA + 6 * freeSpinKind;
    RecordFeatureRound(group, int64_t{lineWins[freeSpinLineIndex]} * denomination);
}

// ----- Sounds -----

void VezudoVavavSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    const int32_t volume = EffectsVolumePercent();
    // In a FreeSpins round only reels 1 and 5 can sound, and only when they show the special.
    if (freeSpinsRunning && freeSpinKind == FreeSpins) {
        if ((reel == 0 || reel == 4) && ReelShows(reelWindow[reel], SpecialSymbol))
            PlayOnceIfAudible(specialTriggerSample, volume);
        return;
    }
    if (freeSpinsRunning) {
        bool newWild = false;
        for (int32_t row = 0; row < RowCount; ++row)
            newWild = newWild || (reelWindow[reel][row] == WildSymbol && !stickyWild[reel][row]);
        if (newWild) PlayOnceIfAudible(wildTriggerSample, volume);
        return;
    }
    auto has = [this](int32_t index, int32_t symbol) { return ReelShows(reelWindow[index], symbol); };
    bool freeSpinStep = false;
    // Reels 1 to 3 count if they show the symbol themselves; reels 4 and 5 also need the two reels
    // before them. Each hit plays the next sample, so hits on reels 1, 2 and 3 play samples 0, 1
    // and 2.
    if (reel <= 2)
        freeSpinStep = has(reel, FreeSpinSymbol);
    else
        freeSpinStep =
            has(reel - 2, FreeSpinSymbol) && has(reel - 1, FreeSpinSymbol) && has(reel, FreeSpinSymbol);
    if (freeSpinStep) {
        // The bounds check keeps the counter from reading past the five samples.
        if (anticipationCounterD >= 0 && anticipationCounterD < ReelCount)
            PlayOnceIfAudible(freeSpinAnticipationSamples[anticipationCounterD], volume);
        ++anticipationCounterD;
        return;
    }
    // The scatter sounds build up: reel 1 alone, then reel 3 together with reel 1, then reel 5
    // together with both.
    if (reel == 0 && has(0, ScatterSymbol))
        PlayOnceIfAudible(scatterAnticipationSamples[0], volume);
    else if (reel == 2 && has(0, ScatterSymbol) && has(2, ScatterSymbol))
        PlayOnceIfAudible(scatterAnticipationSamples[1], volume);
    else if (reel == 4 && has(0, ScatterSymbol) && has(2, ScatterSymbol) && has(4, ScatterSymbol))
        PlayOnceIfAudible(scatterAnticipationSamples[2], volume);
}

void VezudoVavavSlotGameClass::PlayFeatureTriggerSound() {
    if (freeSpinsTriggered) {
        // The stream is reopened on every trigger, so the file always matches the kind just
        // triggered.
        OpenOwnStream(featureTriggerSample,
                      OwnSoundPath(freeSpinKind == ScatterSpin ? "FPScatterBonus.mp3" : "FPBonus.mp3"));
        return;
    }
    // The special starts in silence: the old sample goes, an empty one takes its place.
    featureTriggerSample.reset(new ZandorSample());
}

void VezudoVavavSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
    if (freeSpinKind == ScatterSpin) {
        // A ScatterSpin round starts with its message cycle at the first line and no messages left
        // over.
        shownLine = 0;
        scatterSpinMessages.clear();
    }
}

void VezudoVavavSlotGameClass::StopFreeSpinMusic() {
    // Besides stopping the music, this resets the cells, sticky wilds and transition frames, so
    // the next round starts without them.
    ResetSpecialCells();
    for (auto& reel : stickyWild)
        std::fill(std::begin(reel), std::end(reel), uint8_t{0});
    transitionFrame = 0;
    transitionFrameTime = timeGetTime();
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void VezudoVavavSlotGameClass::UpdateSounds() {
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoop();
    // The transition advances only while a triggered ScatterSpin waits to start.
    if (spinState != SpinState::FeaturePending || !freeSpinsTriggered || freeSpinKind != ScatterSpin) return;
    const uint32_t now = timeGetTime();
    // It moves one frame per step of more than 83 ms, sounds only on leaving frame 0, and then
    // holds at TransitionFrames.
    if (now - transitionFrameTime <= 83) return;
    if (transitionFrame == 0) PlayOnceIfAudible(transitionSample, EffectsVolumePercent());
    transitionFrame = std::min(transitionFrame + 1, TransitionFrames);
    transitionFrameTime = now;
}

void VezudoVavavSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "FFReelStop.mp3"},    {leverSample, "FFLeverPull.mp3"},
        {spinMusicSample, "FPStoryboard.mp3"}, {featureTriggerSample, "FPBonus.mp3"},
        {extraSample, "FPWild.mp3"},
    };
    // The engine's samples are borrowed pointers and are skipped when null; this machine's own
    // samples are created when empty.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, SoundPath("FPCounterLoop.wav"));
    OpenOwnStream(countUpStingerSample, SoundPath("FPStinger.wav"));
    // 64 bytes leave ample room for the longest formatted name.
    char name[64];
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "FPBonusTrig%d.mp3", i + 1);
        OpenOwnStream(freeSpinAnticipationSamples[i], OwnSoundPath(name));
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "FPScatterBonusTrig%d.mp3", i + 1);
        OpenOwnStream(scatterAnticipationSamples[i], OwnSoundPath(name));
    }
    OpenOwnStream(transitionSample, OwnSoundPath("FPBonusTransition.mp3"));
    OpenOwnStream(wildLoopSample, OwnSoundPath("FPWildLoop.wav"));
    OpenOwnStream(specialSample, OwnSoundPath("FPFreeSpinSpecial.mp3"));
    OpenOwnStream(specialTriggerSample, OwnSoundPath("FPFreeSpinSpecialTrig.mp3"));
    OpenOwnStream(wildTriggerSample, OwnSoundPath("FPWildTrig.mp3"));
    OpenOwnStream(addSpinsSample, OwnSoundPath("FPAddFreeSpins.mp3"));
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "FPAddMult%d.mp3", i + 1);
        OpenOwnStream(addMultiplierSamples[i], OwnSoundPath(name));
    }
    // The music object must exist before Load and SetRelayPoint.
    MakeIfEmpty(freeSpinMusic);
    freeSpinMusic->Load(OwnSoundPath("FPSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
}

void VezudoVavavSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Each reset leaves the holder empty, so a later LoadSounds creates the samples again.
    for (Owned<ZandorSample>& sample : freeSpinAnticipationSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : scatterAnticipationSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : addMultiplierSamples)
        sample.reset();
    transitionSample.reset();
    wildLoopSample.reset();
    specialSample.reset();
    specialTriggerSample.reset();
    wildTriggerSample.reset();
    addSpinsSample.reset();
    freeSpinMusic.reset();
}
