// The default bodies of the slots a machine chooses through its descriptor: each reads the machine's
// choice and runs the shared body it names.
#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "media/ZandorSample.h"

// Only the descriptor's address is kept, so the descriptor must outlive the machine; every slot
// body below reads the machine's choices through it. writesSpinTime becomes 1 or 0 from the
// descriptor's flag.
void FiveReelSlotGameClass::InitMachine(int32_t machineGameId, const MachineDescriptor& machineDescriptor,
                                        const std::function<void()>& beforeRandomizeReels) {
    descriptor = &machineDescriptor;
    writesSpinTime = machineDescriptor.writesSpinTime ? 1 : 0;
    // The descriptor is set before the plain InitMachine runs, so anything reached from it,
    // including the beforeRandomizeReels callback, already finds descriptor set.
    InitMachine(machineGameId, beforeRandomizeReels);
}

// Every value but White, not only Black, picks the black font.
void FiveReelSlotGameClass::SetLineBetFontColour() {
    if (descriptor->lineBetFont == LineBetFontColour::White)
        SetLineBetFontWhite();
    else
        SetLineBetFontBlack();
}

bool FiveReelSlotGameClass::UsesLongPaylineArt() {
    return descriptor->longPaylineArt;
}

// OneOfTwo, and any value the switch does not name, falls through to RandomBit, so a two-way pick
// is the default.
int32_t FiveReelSlotGameClass::ChooseMarqueeText() {
    switch (descriptor->marquee) {
    case MarqueeChoice::OneOfThree:
        return RandomOfThree();
    case MarqueeChoice::OneOfFour:
        return RandomOfFour();
    case MarqueeChoice::OneOfTwo:
        break;
    }
    return RandomBit();
}

// Each commit kind runs exactly one commit routine; EngineWordsAlone saves only the engine's own
// statistics. A value the switch does not name commits nothing.
void FiveReelSlotGameClass::SaveMachineStatistics() {
    switch (descriptor->statisticsCommit) {
    case StatisticsCommit::EngineWordsAlone:
        SaveEngineStatistics();
        return;
    case StatisticsCommit::OneFeatureGroup:
        CommitGameStatistics();
        return;
    case StatisticsCommit::TwoFeatureGroups:
        CommitGameStatisticsTwoFeatures();
        return;
    case StatisticsCommit::TwoFeatureGroupsB:
        CommitGameStatisticsTwoFeaturesB();
        return;
    case StatisticsCommit::ThreeFeatureGroups:
        CommitGameStatisticsThreeFeatures();
        return;
    case StatisticsCommit::WithMaximum:
        CommitGameStatisticsWithMaximum();
        return;
    case StatisticsCommit::BonusAndFreeSpins:
        CommitBonusAndFreeSpinStatistics();
        return;
    case StatisticsCommit::NoFeatureGroups:
        CommitGameStatisticsNoFeatures();
        return;
    }
}

// Each panel kind fills the list with exactly one body; a value the switch does not name leaves
// the list as it was.
void FiveReelSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    switch (descriptor->statisticsPanel) {
    case StatisticsPanel::EngineRowsAlone:
        FillEngineStatisticsRows(list, record);
        return;
    case StatisticsPanel::Bonus:
        FillBonusStatisticsPanel(list, record);
        return;
    case StatisticsPanel::FreeSpin:
        FillFreeSpinStatisticsPanel(list, record);
        return;
    case StatisticsPanel::FreeSpinB:
        FillFreeSpinStatisticsPanelB(list, record);
        return;
    case StatisticsPanel::FreeSpins:
        FillFreeSpinsStatisticsPanel(list, record);
        return;
    case StatisticsPanel::BonusAndInGameBonus:
        FillBonusAndInGameBonusStatisticsPanel(list, record);
        return;
    case StatisticsPanel::BonusAndFreeSpin:
        FillBonusAndFreeSpinStatisticsPanel(list, record);
        return;
    }
}

// None records nothing; each lettered kind runs the shared body named alike.
void FiveReelSlotGameClass::RecordFreeSpinStatistics() {
    switch (descriptor->freeSpinRecord) {
    case FreeSpinRecord::None:
        return;
    case FreeSpinRecord::Round:
        RecordFreeSpinRound();
        return;
    case FreeSpinRecord::RoundB:
        RecordFreeSpinRoundB();
        return;
    case FreeSpinRecord::RoundC:
        RecordFreeSpinRoundC();
        return;
    }
}

// None leaves every anticipation counter as it is; otherwise exactly one reset body runs.
void FiveReelSlotGameClass::ResetAnticipation() {
    switch (descriptor->anticipationReset) {
    case AnticipationReset::None:
        return;
    case AnticipationReset::Counter:
        ResetAnticipationCounter();
        return;
    case AnticipationReset::CounterB:
        ResetAnticipationCounterB();
        return;
    case AnticipationReset::CounterC:
        ResetAnticipationCounterC();
        return;
    case AnticipationReset::CounterD:
        ResetAnticipationCounterD();
        return;
    case AnticipationReset::CounterE:
        ResetAnticipationCounterE();
        return;
    }
}

// The reel and the symbols are passed on unchanged to the chosen body; None plays nothing.
void FiveReelSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    switch (descriptor->anticipationSound) {
    case AnticipationSound::None:
        return;
    case AnticipationSound::BonusSymbol:
        PlayBonusAnticipationSound(reel, symbols);
        return;
    case AnticipationSound::TriggerSymbol:
        PlayTriggerSymbolAnticipation(reel, symbols);
        return;
    }
}

// Only WithLineBet draws the line bet; every other value draws the standard meters.
void FiveReelSlotGameClass::DrawPayTableMeters() {
    if (descriptor->payTableMeters == PayTableMeters::WithLineBet)
        DrawPayTableMetersWithLineBet();
    else
        DrawStandardPayTableMeters();
}

// OutsideFreeSpins defers to IsNotInFreeSpins, so the answer can change from spin to spin; the
// final return covers values the switch does not name.
bool FiveReelSlotGameClass::UsesCountUpLoopSound() {
    switch (descriptor->countUpLoop) {
    case CountUpLoopRule::None:
        return false;
    case CountUpLoopRule::OutsideFreeSpins:
        return IsNotInFreeSpins();
    case CountUpLoopRule::Always:
        return true;
    }
    return false;
}

// Start and stop are gated only on countUpLoop not being None, not on free spins, so an
// OutsideFreeSpins machine still starts and stops the loop during free spins.
void FiveReelSlotGameClass::StartCountUpLoopSound() {
    if (descriptor->countUpLoop != CountUpLoopRule::None) StartCountUpLoop();
}

void FiveReelSlotGameClass::StopCountUpLoopSound() {
    if (descriptor->countUpLoop != CountUpLoopRule::None) StopCountUpLoop();
}

// Reads countUpLoopUpdate, a field separate from countUpLoop, so the two choices are set
// independently.
void FiveReelSlotGameClass::UpdateSounds() {
    switch (descriptor->countUpLoopUpdate) {
    case CountUpLoopUpdate::None:
        return;
    case CountUpLoopUpdate::Stinger:
        UpdateCountUpLoop();
        return;
    case CountUpLoopUpdate::FadesAndStinger:
        UpdateCountUpLoopWithFades();
        return;
    }
}

// Symbol 0 means the machine pays no scatters here; any other value is the scatter symbol paid.
void FiveReelSlotGameClass::PayScatters() {
    if (descriptor->scatterPaySymbol != 0) PayScattersOfSymbol(descriptor->scatterPaySymbol);
}

void FiveReelSlotGameClass::PlayJingle(int32_t kind, int32_t looped) {
    PlayJingleOfKind(kind, looped, descriptor->jingleFiles);
}

// A null sound file turns off the whole method, including the sample reset below.
void FiveReelSlotGameClass::PlayFeatureTriggerSound() {
    const char* file = descriptor->featureTriggerSound;
    if (!file) return;
    const TriggerSampleMade made = descriptor->triggerSampleMade;
    // On an in-game bonus trigger the sample is replaced by a fresh one and no stream is opened;
    // with Never and no sample yet, nothing is made.
    if (inGameBonusTriggered) {
        // The empty sample frees the old one with whatever it had open.
        if (featureTriggerSample || made != TriggerSampleMade::Never)
            featureTriggerSample.reset(new ZandorSample);
        return;
    }
    // Only Always creates a sample here; with other choices the stream opens only into a sample
    // something else already made, and with none nothing plays.
    if (made == TriggerSampleMade::Always) MakeIfEmpty(featureTriggerSample);
    if (featureTriggerSample) featureTriggerSample->OpenStream(file);
}

// An empty list of win sound files plays no win sound.
void FiveReelSlotGameClass::PlayWinSound() {
    if (!descriptor->winSoundFiles.empty()) PlayBestLineWinSound(descriptor->winSoundFiles);
}

// Most machines have no in-game bonus of this kind: nothing triggers, starts or draws one.
void FiveReelSlotGameClass::CheckInGameBonusTrigger() {}
void FiveReelSlotGameClass::StartInGameBonus() {}
void FiveReelSlotGameClass::DrawInGameBonusTrigger() {}
