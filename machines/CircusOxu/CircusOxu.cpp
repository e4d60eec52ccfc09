#include "machines/CircusOxu/CircusOxu.h"
#include "machines/CircusOxu/CircusOxuTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "casino/GameManager.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace CircusOxu;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

CircusOxuSlotGameClass::CircusOxuSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, CircusOxu::Descriptor);
    InitCircusLayout();
}

CircusOxuSlotGameClass::~CircusOxuSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    CircusOxuSlotGameClass::UnloadSounds();
    CircusOxuSlotGameClass::UnloadGraphics();
}

const char* CircusOxuSlotGameClass::GetTitle() {
    return "Circus OXU";
}

int32_t CircusOxuSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    payTablePageCount = 4;
    scatterSymbol = StrongmanScatter;
    bonusSymbol = StrongmanScatterB;
    inGameBonusSymbol = ElephantBonus;
    wildSymbol = Wild;
    anticipationCounter = 0;
    const uint32_t now = timeGetTime();
    logoRepeats = 0;
    logoHolding = 0;
    logoAnimated = 1;
    logoHoldStart = now;
    std::fill(std::begin(featurePlayed), std::end(featurePlayed), 0);
    std::fill(&bobboWildCells[0][0], &bobboWildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&ivanScatterCells[0][0], &ivanScatterCells[0][0] + ReelCount * RowCount, 0);
    lightStep = 0;
    lightStepTime = now;
    activeFeature = Bobbo;
    return lineCount;
}

void CircusOxuSlotGameClass::InitCircusLayout() {
    for (int column = 0; column < LightColumns; ++column)
        for (int row = 0; row < LightRows; ++row)
            lightPoints[column * LightRows + row] = Point{LightColumnX[column], LightRowY[row]};
}

int32_t CircusOxuSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t CircusOxuSlotGameClass::InitReelStrips() {
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void CircusOxuSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

// The machine has no bonus game: every act runs as an in-game bonus.
void CircusOxuSlotGameClass::StartBonusGame() {
    featureAward = 0;
}
void CircusOxuSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void CircusOxuSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}

void CircusOxuSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

void CircusOxuSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, ElephantLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, IvanLabels);
}

// The Elephant rounds in the first group, the Ivan rounds in the second; the other acts record nothing.
void CircusOxuSlotGameClass::RecordBonusStatistics() {
    const int32_t group =
        activeFeature == Ivan ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA;
    RecordFeatureRound(group, int64_t{featureAward} * denomination);
}

void CircusOxuSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    std::fill(std::begin(featurePlayed), std::end(featurePlayed), 0);
    std::fill(&bobboWildCells[0][0], &bobboWildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&ivanScatterCells[0][0], &ivanScatterCells[0][0] + ReelCount * RowCount, 0);
}

// ----- Reel stops, lines and act triggers -----

void CircusOxuSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The act symbols of reels 1 and 5 are drawn anew in the strips themselves, so the reels show them
    // while they spin.
    reelStrips[0][FeatureCellPosition] =
        static_cast<int32_t>(RandomUInt32() % 100) < FeatureCellPercent ? StrongmanBonus : Ringmaster;
    reelStrips[4][FeatureCellPosition] =
        static_cast<int32_t>(RandomUInt32() % 100) < FeatureCellPercent ? BobboBonus : Clown;
    if (!forceFeature) return;
    // Developer keys: each press forces the next act's reels onto the act symbols' row.
    switch (forcedOutcome) {
    case 0:
        stopTargets[4] = ForcedStop;
        break;
    case 1:
        stopTargets[1] = ForcedStop;
        stopTargets[3] = ForcedStop;
        break;
    case 2:
        stopTargets[2] = ForcedStop;
        break;
    case 3:
        stopTargets[0] = ForcedStop;
        break;
    default:
        break;
    }
    forcedOutcome = forcedOutcome >= 0 && forcedOutcome < 3 ? forcedOutcome + 1 : 0;
    forceFeature = 0;
}

int32_t CircusOxuSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    if (bobboWildCells[reel][row]) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t CircusOxuSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

bool CircusOxuSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    if (reel < 0 || reel >= ReelCount) return false;
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

void CircusOxuSlotGameClass::CheckInGameBonusTrigger() {
    // The first act not yet played whose symbols are on view; the others wait for its end.
    for (const CircusFeature act : {CannonAct, Ivan, Bobbo, Elephant}) {
        const ActTrigger& trigger = ActTriggers[act];
        if (featurePlayed[act]) continue;
        const bool onView =
            std::all_of(std::begin(trigger.reels), std::end(trigger.reels),
                        [&](int32_t reel) { return reel < 0 || ReelShows(reel, trigger.symbol); });
        if (!onView) continue;
        inGameBonusTriggered = 1;
        activeFeature = act;
        for (int32_t reel : trigger.reels) {
            if (reel < 0) continue;
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == trigger.symbol) winCells[reel][row] = 1;
        }
        return;
    }
}

// ----- The acts' start, dispatch and end -----

void CircusOxuSlotGameClass::StartInGameBonus() {
    switch (activeFeature) {
    case Bobbo:
        StartBobboBonus();
        break;
    case Ivan:
        StartIvanBonus();
        break;
    case CannonAct:
        StartCannonBonus();
        break;
    case Elephant:
        StartElephantBonus();
        break;
    default:
        break;
    }
}

void CircusOxuSlotGameClass::UpdateBonusGame() {
    switch (activeFeature) {
    case Bobbo:
        UpdateBobboBonus();
        break;
    case Ivan:
        UpdateIvanBonus();
        break;
    case CannonAct:
        UpdateCannonBonus();
        break;
    case Elephant:
        UpdateElephantBonus();
        break;
    default:
        break;
    }
}

bool CircusOxuSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (activeFeature) {
    case Ivan:
        HandleIvanClick(x, y);
        break;
    case CannonAct:
        HandleCannonClick(x, y);
        break;
    case Elephant:
        HandleElephantClick(x, y);
        break;
    default: // Bobbo has nothing to click
        break;
    }
    return false;
}

int32_t CircusOxuSlotGameClass::EarlierActAwards() const {
    return lineWins[bonusLineIndex] + lineWins[inGameBonusLineIndex];
}

// While an act is due or on: the Elephant leaves the window as it is, so the spin's win counts with
// the awards on its total box and the one just revealed. Bobbo, the Cannon and Ivan change the window
// and the lines are paid anew, so only what earlier acts of this spin awarded counts, with Ivan's
// scatter pay once it shows.
int64_t CircusOxuSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    const bool running = inGameBonusRunning != 0;
    if (activeFeature == Elephant) {
        int64_t shown = SpinWinOnShow(*this);
        if (!running || spinState < ElephantFadeIn || spinState > ElephantCollect) return shown;
        shown += featureAward;
        if (spinState == ElephantReveal && elephantChosen >= 0 && elephantChosen < ElephantPlaces)
            shown += elephantAwards[elephantChosen];
        return shown;
    }
    int64_t shown = EarlierActAwards();
    if (running && activeFeature == Ivan && (spinState == IvanCountUp || spinState == IvanFadeOut))
        shown += int64_t{featureAward} + ivanCountUpLeft;
    return shown;
}

ShownWinRule CircusOxuSlotGameClass::ShownWinRuleNow() const {
    return inGameBonusTriggered && activeFeature != Elephant ? ShownWinRule::LastValueShownAsPaid
                                                             : ShownWinRule::Kept;
}

void CircusOxuSlotGameClass::ClearActWinState(ActClearing clearing) {
    // Ivan and Bobbo leave the act symbols of reels 1, 2 and 4 marked: they stay on view through the act.
    const bool keepActCells = clearing != ActClearing::Cannon;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!keepActCells || (symbol != ElephantBonus && symbol != StrongmanBonus))
                winCells[reel][row] = 0;
        }
    const int32_t lines =
        clearing == ActClearing::Bobbo ? std::clamp(lineCount, 0, MaxPaylines) : MaxPaylines;
    std::fill(lineSymbol, lineSymbol + lines, 0);
    std::fill(lineRunLength, lineRunLength + lines, 0);
    // An earlier act of this spin paid its award into the bonus or in-game bonus entry; it stays, and is
    // added back into the win once the lines have been evaluated again, so that it is paid once.
    for (int32_t index = 0; index < LineWinSlots; ++index) {
        if (index == bonusLineIndex || index == inGameBonusLineIndex) continue;
        if (freeSpinsRunning && index == freeSpinLineIndex) continue;
        lineWins[index] = 0;
    }
    spinWin = 0;
    lastWin = 0;
    // Bobbo's act ends before the lines are paid again: the triggers and the win shown start afresh (the
    // in-game bonus flag among them was cleared as the act finished).
    if (clearing == ActClearing::Bobbo)
        ClearWinTriggersAndShowing();
    else
        wildInWin = 0;
}

void CircusOxuSlotGameClass::FinishAct(CircusFeature act) {
    featurePlayed[act] = 1;
    inGameBonusTriggered = 0;
    switch (act) {
    case Bobbo:
        ClearActWinState(ActClearing::Bobbo);
        EvaluateWins();
        AddToWin(EarlierActAwards());
        lastWin = freeSpinsRunning ? freeSpinWin : spinWin;
        CheckInGameBonusTrigger();
        break;
    case Ivan:
        EvaluateWins();
        AddToWin(EarlierActAwards());
        lastWin = spinWin;
        if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = featureAward;
        spinWin += featureAward;
        lastWin += featureAward;
        RecordBonusStatistics();
        break;
    case CannonAct:
        EvaluateWins();
        AddToWin(EarlierActAwards());
        lastWin = freeSpinsRunning ? freeSpinWin : spinWin;
        shownLineChanged = 0;
        break;
    case Elephant:
        // The award was paid at the collect click; the window is unchanged.
        CheckInGameBonusTrigger();
        break;
    default:
        break;
    }
    if (TheGameManager) TheGameManager->ReportChallengeEvent(ChallengeEventKind::BonusRoundEnded, 1);
    EndSpin();
}

// ----- Sounds -----

void CircusOxuSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    auto shows = [symbols](int32_t symbol) {
        return std::find(symbols, symbols + RowCount, symbol) != symbols + RowCount;
    };
    int32_t sample = -1;
    switch (reel) {
    case 0:
        if (shows(StrongmanBonus)) sample = 0;
        break;
    case 1:
        if (shows(ElephantBonus)) sample = 1;
        break;
    case 2:
        if (shows(CannonballBonus)) sample = 2;
        break;
    case 3:
        if (shows(ElephantBonus) && ReelShows(1, ElephantBonus)) sample = 3;
        break;
    case 4:
        if (shows(BobboBonus)) sample = 4;
        break;
    default:
        break;
    }
    if (sample >= 0) PlayOnceIfAudible(featureTriggerSamples[sample], EffectsVolumePercent());
}

void CircusOxuSlotGameClass::PlayFeatureTriggerSound() {
    const int32_t number = static_cast<int32_t>(RandomUInt32() % 3) + 1;
    if (!featureTriggerSample || activeFeature < Bobbo || activeFeature > Elephant) return;
    char path[128];
    std::snprintf(path, sizeof path, ActTriggerSoundPatterns[activeFeature], number);
    featureTriggerSample->OpenStream(path);
}

void CircusOxuSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "COReelStop.mp3"},
        {leverSample, "COLeverPull.mp3"},
        {spinMusicSample, "COStoryboard.mp3"},
        {extraSample, "COWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(bobboLoopSample, "BobboBonus\\COBobboLoop.wav");
    MakeIfEmpty(elephantMusic)->Load(SoundPath("ElephantBonus\\COElephantBonusMusic.mp3"));
    elephantMusic->SetRelayPoint(ElephantMusicRelayMs);
    for (int i = 0; i < 5; ++i)
        OpenOwnStream(featureTriggerSamples[i], FeatureTriggerSampleFiles[i]);
    OpenOwnStream(bobboWildSample, "BobboBonus\\COBobboWild.mp3");
    OpenOwnStream(bobboMusic, "BobboBonus\\COBobboMusic.mp3");
    char name[96];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "ElephantBonus\\COCredits%d.mp3", i + 1);
        OpenOwnStream(elephantCreditSamples[i], name);
    }
    OpenOwnStream(addPickSample, "ElephantBonus\\COAddPicks.mp3");
    struct Numbered {
        Owned<ZandorSample>* samples;
        int count;
        const char* pattern;
    };
    for (const Numbered& set : {Numbered{ivanLandSamples, 3, "StrongmanBonus\\COIvanLand%d.mp3"},
                                Numbered{ivanMustacheSamples, 3, "StrongmanBonus\\COIvanMustache%d.mp3"},
                                Numbered{ivanReadySamples, 4, "StrongmanBonus\\COIvanReady%d.mp3"},
                                Numbered{ivanSpinSamples, 4, "StrongmanBonus\\COIvanSpin%d.mp3"}}) {
        for (int i = 0; i < set.count; ++i) {
            std::snprintf(name, sizeof name, set.pattern, i + 1);
            OpenOwnStream(set.samples[i], name);
        }
    }
    OpenOwnStream(landThudSample, "StrongmanBonus\\COLandThud.mp3");
    OpenOwnStream(backwardsSpinSample, "StrongmanBonus\\COBackwardsSpin.mp3");
    OpenOwnStream(scatterSample, "StrongmanBonus\\COScatter1.mp3");
    OpenOwnStream(fuseLoopSample, "CannonBonus\\COFuseLoop.wav");
    OpenOwnStream(cannonFireSample, "CannonBonus\\COCannonFire.wav");
    OpenOwnStream(mouseOverSample, "CannonBonus\\COMouseOver.mp3");
    OpenOwnStream(crashSample, "CannonBonus\\COCrash1.mp3");
}

void CircusOxuSlotGameClass::UnloadSounds() {
    for (Owned<ZandorSample>* sample : {&bobboLoopSample, &bobboWildSample, &bobboMusic, &addPickSample,
                                        &landThudSample, &backwardsSpinSample, &scatterSample,
                                        &fuseLoopSample, &cannonFireSample, &mouseOverSample, &crashSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : featureTriggerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : elephantCreditSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : ivanLandSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : ivanMustacheSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : ivanReadySamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : ivanSpinSamples)
        sample.reset();
    elephantMusic.reset();
    UnloadStandardSlotSounds();
}
