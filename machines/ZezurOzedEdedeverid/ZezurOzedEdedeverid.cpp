/*
 * Runs a twenty-line machine. InitGame reserves the four lineWins slots that follow the paylines
 * for scatter, bonus, in-game bonus and free-spin totals. Reel strips are chosen by the free-spin
 * state and balanceMode. In the base game, three or more bonus symbols anywhere in the window
 * start a fruit pick. The developer key forces stops that alternate between a bonus outcome and a
 * scatter outcome. During free spins anticipationIndex selects the retrigger sounds in order, so
 * ResetAnticipation must run before each new sequence.
 */
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeveridTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "media/RandomGenerator.h"

using namespace ZezurOzedEdedeverid;

namespace {

// These values are copied into the engine's count-up loop fields by the constructor.
constexpr double CountUpLoopPeriodMs = 500.0;
constexpr double CountUpLoopFadeMs = 100.0;
// The delay before any feature except the award popup starts.
constexpr int32_t PickDelayMs = 3000;

// The developer key's stops: a bonus symbol on each of reels 2 to 4, or a scatter on each.
constexpr int32_t ForcedBonusStops[3] = {3, 4, 3};
// These stops are for reels 2 to 4; the outer stop is used for reels 1 and 5, each on a
// one-in-four draw.
constexpr int32_t ForcedScatterStops[3] = {13, 14, 13};
constexpr int32_t ForcedOuterScatterStop = 15;

} // namespace

ZezurOzedEdedeveridSlotGameClass::ZezurOzedEdedeveridSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, ZezurOzedEdedeverid::Descriptor);
    SetUpLayout();
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    // No count-up loop is running or fading when the machine is created.
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

// CloseMachine runs first. The class-qualified calls name this class's own unloads.
ZezurOzedEdedeveridSlotGameClass::~ZezurOzedEdedeveridSlotGameClass() {
    CloseMachine();
    // Both unloads are safe whether or not anything was loaded.
    ZezurOzedEdedeveridSlotGameClass::UnloadSounds();
    ZezurOzedEdedeveridSlotGameClass::UnloadGraphics();
}

const char* ZezurOzedEdedeveridSlotGameClass::GetTitle() {
    return "Zezur Ozed Ededeverid";
}

void ZezurOzedEdedeveridSlotGameClass::SetUpLayout() {
    pickPanelPos = {24, 5};
    awardPopupPos = {100, 41};
    // Boxes are 116 by 104 and spaced 129 apart starting at x 67, so box 2 begins at x 325.
    for (int32_t box = 0; box < FruitCount; ++box)
        fruitBoxes[box] = {67 + 129 * box, 155, 116, 104};
}

int32_t ZezurOzedEdedeveridSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines use indices 0 to 19, so the special totals take indices 20 to 23 of lineWins.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = BonusSymbol;
    freeSpinSymbol = BonusSymbol;
    scatterSymbol = ScatterSymbol;
    wildSymbol = WildSymbol;
    return lineCount;
}

int32_t ZezurOzedEdedeveridSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t ZezurOzedEdedeveridSlotGameClass::InitReelStrips() {
    const bool dreamWorld = balanceMode != 0;
    // Free-spin strips are also used while the round is only triggered, so the first free spin
    // already spins on them. A nonzero balanceMode selects DreamWorld.
    if (freeSpinsRunning || freeSpinsTriggered)
        CopyReelStrips(dreamWorld ? DreamWorldFreeSpinStrips : RealWorldFreeSpinStrips);
    else
        CopyReelStrips(dreamWorld ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void ZezurOzedEdedeveridSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ZezurOzedEdedeveridSlotGameClass::ResetAnticipation() {
    anticipationIndex = 0;
}
// The machine has no bonus game of its own screen, and its only in-game bonus comes from CheckBonusTrigger.
void ZezurOzedEdedeveridSlotGameClass::StartBonusGame() {}
void ZezurOzedEdedeveridSlotGameClass::CheckInGameBonusTrigger() {}

// Index 0 shows the first text, and every other index shows the second.
void ZezurOzedEdedeveridSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and triggers -----

int32_t ZezurOzedEdedeveridSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void ZezurOzedEdedeveridSlotGameClass::EvaluateWins() {
    if (freeSpinsRunning)
        EvaluateFreeSpin();
    else
        FiveReelSlotGameClass::EvaluateWins();
}

// Symbols are counted over every cell rather than along paylines, and only outside free spins. For
// example, two bonus symbols on reel 2 and one on reel 4 make 3, which triggers the pick.
void ZezurOzedEdedeveridSlotGameClass::CheckBonusTrigger() {
    if (freeSpinsRunning) return;
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), BonusSymbol));
    if (count < 3) return;
    inGameBonusTriggered = 1;
    featureKind = FruitPick;
    chosenFruit = -1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == BonusSymbol) winCells[reel][row] = 1;
}

// The engine's stops are chosen first, and the forced outcome then overrides reels 2 to 4 (indices
// 1 to 3).
void ZezurOzedEdedeveridSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        for (int32_t reel = 1; reel <= 3; ++reel)
            stopTargets[reel] = ForcedBonusStops[reel - 1];
    } else if (forcedOutcome == 1) {
        for (int32_t reel = 1; reel <= 3; ++reel)
            stopTargets[reel] = ForcedScatterStops[reel - 1];
        // Both draws are always made.
        const bool first = (RandomUInt32() & 3) == 0;
        // Each draw succeeds when the low two bits are zero, which is one chance in four.
        const bool last = (RandomUInt32() & 3) == 0;
        if (first) stopTargets[0] = ForcedOuterScatterStop;
        if (last) stopTargets[4] = ForcedOuterScatterStop;
    }
    // The outcome alternates 0, 1, 0. For example, from 1 the value 1 + 1 = 2 is above 1, so it
    // wraps to 0. Clearing forceFeature limits the forcing to one spin.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

void ZezurOzedEdedeveridSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = inGameBonusTriggered && featureKind == AwardPopup ? 0 : PickDelayMs;
}

// ----- Sounds -----

void ZezurOzedEdedeveridSlotGameClass::PlayWinSound() {
    // Line-win sounds are silent during free spins.
    if (freeSpinsRunning) return;
    PlayBestLineWinSound(WinSoundFiles);
}

void ZezurOzedEdedeveridSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!freeSpinsRunning) {
        PlayTriggerSymbolAnticipation(reel, symbols, BonusSymbol, {1, 2, 3});
        return;
    }
    // In free spins, each reel that shows a bonus symbol plays the next retrigger sample: the
    // third such reel plays retriggerSamples[2]. After the fifth the index keeps rising but no
    // sample plays.
    if (!symbols || std::find(symbols, symbols + RowCount, BonusSymbol) == symbols + RowCount) return;
    if (anticipationIndex >= 0 && anticipationIndex < 5)
        PlayOnceIfAudible(retriggerSamples[anticipationIndex], EffectsVolumePercent());
    ++anticipationIndex;
}

void ZezurOzedEdedeveridSlotGameClass::PlayFeatureTriggerSound() {
    // Made anew every time: every pick starts with the trigger sound, the popup in silence.
    featureTriggerSample.reset(new ZandorSample);
    if (inGameBonusTriggered && featureKind == FruitPick)
        featureTriggerSample->OpenStream(std::string(SoundFolder) + "FFRBonus.mp3");
}

void ZezurOzedEdedeveridSlotGameClass::UpdateSounds() {
    // The bonus music is only updated while it is playing.
    if (bonusMusic && bonusMusic->IsPlaying()) bonusMusic->Update();
    UpdateCountUpLoopWithFades();
}

void ZezurOzedEdedeveridSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const auto open = [](Owned<ZandorSample>& sample, const std::string& name) {
        MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + name);
    };
    // This builds numbered names, for example FFRBonusTrig1.mp3 for the pattern FFRBonusTrig%d.mp3
    // and the number 1.
    const auto numbered = [](const char* pattern, int number) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, number);
        return std::string(name);
    };
    open(reelStopSample, "FFRReelStop.mp3");
    open(leverSample, "FFRLeverPull.mp3");
    open(spinMusicSample, "FFRStoryboard.mp3");
    open(featureTriggerSample, "FFRBonus.mp3");
    for (int i = 0; i < 3; ++i)
        open(anticipationSamples[i], numbered("FFRBonusTrig%d.mp3", i + 1));
    for (int i = 0; i < 5; ++i)
        open(retriggerSamples[i], numbered("FFRBonusReTrig%d.mp3", i + 1));
    open(countUpLoopSample, "FFRCounterLoop.wav");
    open(countUpStingerSample, "FFRStinger.wav");
    for (int i = 0; i < 5; ++i)
        open(mouseOverSamples[i], numbered("FFRMouseOver%d.mp3", i + 1));
    for (int i = 0; i < 5; ++i)
        open(creditsSamples[i], numbered("FFRCredits%d.mp3", i + 1));
    // The bonus music is loaded with Load rather than opened as a stream, and then given its relay
    // point.
    MakeIfEmpty(bonusMusic)->Load(std::string(SoundFolder) + "FFRBonusMusic.mp3");
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
}

void ZezurOzedEdedeveridSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // The three sample arrays and the bonus music are released here in addition to the standard
    // sounds.
    for (auto* samples : {&mouseOverSamples, &creditsSamples, &retriggerSamples})
        for (Owned<ZandorSample>& sample : *samples)
            sample.reset();
    bonusMusic.reset();
}
