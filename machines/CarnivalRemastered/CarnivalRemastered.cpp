/*
 * Sets up this slot machine on the five-reel engine and answers the engine's calls for setup,
 * spins, sounds, graphics and win drawing. InitGame fixes the line indices and symbol ids, and
 * InitReelStrips picks one of two strip sets by balanceMode. ChooseReelStops then rewrites one
 * cell of reel 1's strip in RealWorld mode and applies a developer-forced outcome when one is
 * armed. Sounds are opened through small helpers that create machine-owned samples on demand.
 * Graphics are loaded by walking a table of steps ordered by progress percentage.
 */
#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "machines/CarnivalRemastered/CarnivalRemasteredTables.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace CarnivalRemastered;

namespace {

// Appends the name directly to SoundFolder; no separator is inserted between them.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// The relay point is set only after Load, on the object that MakeIfEmpty has just made sure
// exists.
void LoadMusic(Owned<LoopingMusicClass>& music, const char* name, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(SoundPath(name));
    music->SetRelayPoint(relayMs);
}

// Relay points are in milliseconds, so 34789 is about 34.8 seconds into the bonus track.
constexpr uint32_t BonusMusicRelayMs = 34789;
constexpr uint32_t AmbienceRelayMs = 30000;
constexpr uint32_t TargetsLoopRelayMs = 4000;

// In the feature-pending state a marked trigger cell is left to its animation only while the other
// feature has not triggered too: then both show still.
constexpr int32_t BonusTriggerCells[] = {10};
// Each list holds symbol ids: 10 is Bonus and 8 is InGameBonus.
constexpr int32_t InGameTriggerCells[] = {8};
// Used while neither feature has triggered, so both trigger symbols are named.
constexpr int32_t EitherTriggerCells[] = {10, 8};
// Holds only 0, which matches neither trigger symbol id. It is chosen when both features have
// triggered.
constexpr int32_t NoTriggerCells[] = {0};

} // namespace

// Runs InitMachine before InitGalleryLayout, then sets the count-up loop to a 500 ms period with a
// 100 ms fade.
CarnivalRemasteredSlotGameClass::CarnivalRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, CarnivalRemastered::Descriptor);
    InitGalleryLayout();
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
}

CarnivalRemasteredSlotGameClass::~CarnivalRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    CarnivalRemasteredSlotGameClass::UnloadSounds();
    CarnivalRemasteredSlotGameClass::UnloadGraphics();
}

const char* CarnivalRemasteredSlotGameClass::GetTitle() {
    return "Dereriro Remastered";
}

// Paylines take indices 0 to 24. The four indices after them, 25 to 28, label the scatter, bonus,
// in-game bonus and free-spin wins. Each target takes the y of its row, target / TargetsPerRow.
// For example, with four targets per row, target 9 would take row 2's y.
int32_t CarnivalRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameBonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    for (int32_t target = 0; target < TargetCount; ++target)
        targetY[target] = TargetRows[target / TargetsPerRow].y;
    return lineCount;
}

// The base table is set up first and the machine's PayTable is then copied over it.
int32_t CarnivalRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t CarnivalRemasteredSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips. Only mode 0 uses RealWorld, which is
    // also the only mode whose reel 1 ChooseReelStops rewrites.
    const auto& strips = balanceMode != 0 ? DreamWorldStrips : RealWorldStrips;
    CopyReelStrips(strips);
    return 0;
}

void CarnivalRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The game id is stamped after the base reset has run, so that reset does not come after the
    // stamp.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void CarnivalRemasteredSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
void CarnivalRemasteredSlotGameClass::CheckBonusTrigger() {
    CheckBonusOnAdjacentReels();
}
int32_t CarnivalRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}
void CarnivalRemasteredSlotGameClass::RecordBonusStatistics() {
    // bonusTotal is widened before the multiply so the product cannot overflow 32 bits. For
    // example, 3,000,000 × 1,000 = 3e9, which exceeds the int32 range.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}

void CarnivalRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size writes nothing. Otherwise snprintf truncates to size and always
    // terminates.
    if (!buffer || size == 0) return;
    // Index 1 selects the second text; every other index, negatives included, falls back to the
    // first.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Triggers and stops -----

void CarnivalRemasteredSlotGameClass::CheckInGameBonusTrigger() {
    // shows[0] tracks the first reel and shows[1] the last. Each becomes true if any row of that
    // reel shows the in-game bonus symbol.
    bool shows[2] = {};
    const int32_t reels[2] = {0, ReelCount - 1};
    for (int side = 0; side < 2; ++side)
        for (int32_t row = 0; row < RowCount; ++row)
            shows[side] = shows[side] || reelWindow[reels[side]][row] == inGameBonusSymbol;
    // Both end reels must show the symbol; one side alone leaves everything untouched.
    if (!shows[0] || !shows[1]) return;
    inGameBonusTriggered = 1;
    // Every in-game bonus cell on the two end reels is marked as a win. For example, one on the
    // first reel and two on the last mark three cells.
    for (int32_t reel : reels)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == inGameBonusSymbol) winCells[reel][row] = 1;
}

void CarnivalRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The RealWorld strip of reel 1 carries Big Betty or the Wild at this position, drawn anew for
    // every spin; the DreamWorld strip keeps its Wild.
    if (balanceMode == 0)
        reelStrips[0][RewrittenPosition] = (RandomUInt32() & 1) != 0 ? RewrittenOdd : RewrittenEven;
    // Forcing lasts one spin only: forceFeature is cleared below whatever the outcome index was.
    if (!forceFeature) return;
    // A negative entry in ForcedStops keeps the stop the base class drew for that reel.
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // Steps cyclically through the outcomes. With three outcomes the sequence is 0, 1, 2, 0. An
    // out-of-range index applies no stops but still advances and wraps.
    ++forcedOutcome;
    if (forcedOutcome > ForcedOutcomeCount - 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void CarnivalRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Bonus anticipation takes precedence: when it plays, the in-game cues are skipped. The
    // symbols argument is unused, and the lambda reads reelWindow instead.
    if (PlayAdjacentBonusAnticipation(reel, bonusSymbol)) return;
    auto reelShows = [this](int32_t r) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[r][row] == inGameBonusSymbol) return true;
        return false;
    };
    if (reel == 0) {
        // The first cue plays as reel 0 stops, if that reel shows the in-game bonus symbol.
        if (reelShows(0)) PlayOnceIfAudible(inGameTriggerSamples[0], EffectsVolumePercent());
    } else if (reel == ReelCount - 1) {
        // The last reel first stops cue 0. Cue 1 then plays only when both end reels show the
        // symbol, which is the trigger condition.
        if (inGameTriggerSamples[0]) inGameTriggerSamples[0]->Stop();
        if (reelShows(0) && reelShows(ReelCount - 1))
            PlayOnceIfAudible(inGameTriggerSamples[1], EffectsVolumePercent());
    }
}

void CarnivalRemasteredSlotGameClass::PlayFeatureTriggerSound() {
    // If both features triggered, the in-game file wins because inGameBonusTriggered is tested
    // first. These constants are opened as given, without SoundPath.
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(inGameBonusTriggered ? InGameTriggerSoundFile
                                                              : BonusTriggerSoundFile);
}

void CarnivalRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CReelStop.mp3"},    {leverSample, "CLeverPull.mp3"},
        {spinMusicSample, "CStoryboard.mp3"}, {featureTriggerSample, "CBonus.mp3"},
        {extraSample, "CWild.mp3"},
    };
    // These samples belong to the engine, so they are opened only if present and are never created
    // here.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // snprintf truncates any name longer than 95 characters. File numbers start at 1, so reel
    // index 0 opens CBonusTrig1.mp3.
    char name[96];
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "CBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    for (int i = 0; i < 2; ++i) {
        std::snprintf(name, sizeof name, "CInGameTrig%d.mp3", i + 1);
        OpenOwnStream(inGameTriggerSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "CCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "CStinger.wav");

    LoadMusic(bonusMusic, "Bonus\\CBonusMusic.mp3", BonusMusicRelayMs);
    LoadMusic(carnivalAmbience, "Bonus\\CCarnivalAmb.mp3", AmbienceRelayMs);
    LoadMusic(targetsLoop, "Bonus\\ShootingGallery\\CTargetsLoop.mp3", TargetsLoopRelayMs);
    OpenOwnStream(shootTargetSample, "Bonus\\ShootingGallery\\CShootTarget.mp3");

    OpenOwnStream(hitSample, "Bonus\\StrengthTest\\CHit.mp3");
    OpenOwnStream(ringBellSample, "Bonus\\StrengthTest\\CRingBell.mp3");
    OpenOwnStream(stepRightUpSample, "Bonus\\StrengthTest\\CStepRightUp.mp3");
    OpenOwnStream(whistleUpSample, "Bonus\\StrengthTest\\CWhistleUp.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\StrengthTest\\CGrunt%d.mp3", i + 1);
        OpenOwnStream(gruntSamples[i], name);
    }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\CBonusCredits%d.mp3", i + 1);
        OpenOwnStream(strengthCreditSamples[i], name);
    }
}

void CarnivalRemasteredSlotGameClass::UnloadSounds() {
    // Resets only the samples and music the machine made itself, after the engine's standard set.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : inGameTriggerSamples)
        sample.reset();
    for (Owned<LoopingMusicClass>* music : {&bonusMusic, &carnivalAmbience, &targetsLoop})
        music->reset();
    for (Owned<ZandorSample>* sample :
         {&shootTargetSample, &hitSample, &ringBellSample, &stepRightUpSample, &whistleUpSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : gruntSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : strengthCreditSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = CarnivalRemasteredSlotGameClass;
constexpr const char* GrassFiles[] = {"grass1.PSD", "grass2.PSD", "grass3.PSD"};
// Each row pairs a progress percentage with a step. Rows sharing a percentage run in table order.
// AnimationsStep appears at 30, 35, 40 and 45 and uses its progress to pick a batch.
// LoadKeeperStep appears five times, from 70 to 90.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate\\ReelPlate.psd")},
    {10, &Machine::reelPlateOverlay, "Reelplate\\ReelPlateOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("ReelPlate\\25SkittleL.psd", "ReelPlate\\25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::SymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::LoadBonusFontsStep},
    {55, Plan::Nothing()},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::frontLayer, "frontlayer.PSD", true},
    {60, &Machine::crosshairPicture, "crosshair.psd", true},
    {60, &Machine::LoadWaterStep},
    {65, &Machine::LoadBlinkAndKnockDownStep},
    {70, &Machine::LoadKeeperStep},
    {75, &Machine::LoadKeeperStep},
    {80, &Machine::LoadKeeperStep},
    {85, &Machine::LoadKeeperStep},
    {90, &Machine::LoadKeeperStep},
    {95, &Machine::carnyStill, "carnyStill.PSD", true},
    {95, &Machine::bulletPicture, "bullet.PSD", true},
    LoadRow<Machine>::Each<&Machine::grassPictures>(95, GrassFiles, true),
    {95, &Machine::LoadStandingTargetsStep},
    {95, &Machine::mountainsPicture, "mountains.PSD", true},
    {95, &Machine::extraBulletsPicture, "XBullets.PSD", true},
    {95, &Machine::clickContinuePicture, "ClickContinue.psd", true},
    {96, Plan::Folder(InGameBonusFolder)},
    {96, &Machine::strengthBackground, "Background.psd", false},
    {96, &Machine::bulbBack, "BulbBack.psd", true},
    {96, &Machine::bulbFront, "BulbFront.psd", true},
    {96, &Machine::weightPicture, "Weight.psd", true},
    {97, &Machine::LoadBellStep},
    {98, &Machine::LoadGuyStep},
    {99, &Machine::LoadPaddleStep},
};
} // namespace

void CarnivalRemasteredSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frame storage is allocated at progress 5, before the 30 to 45 steps load frames into it.
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// Each symbol's picture with its own alpha.
void CarnivalRemasteredSlotGameClass::SymbolsStep(int32_t) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol].name, SymbolFiles[symbol].alpha);
}

// The animations of steps 30 to 45, by the step's list of indices.
void CarnivalRemasteredSlotGameClass::AnimationsStep(int32_t progress) {
    // Progress maps to a batch index: 30 gives 0, 35 gives 1, 40 gives 2 and 45 gives 3. Negative
    // entries in a batch are padding and are skipped.
    for (int i : AnimationLoadSteps[(progress - 30) / 5]) {
        if (i < 0) continue;
        const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, AnimationFiles[i].alpha, AnimationFrameMs, 0,
                                       nullptr, false);
    }
}

// The base game's plan up to 50, the bonus's after.
void CarnivalRemasteredSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void CarnivalRemasteredSlotGameClass::UnloadGraphics() {
    // Releases the planned graphics first, then the bonus screens' graphics.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

void CarnivalRemasteredSlotGameClass::DrawReelFrame() {
    // The overlay is anchored at the first cell's position and is skipped if it was never loaded.
    if (reelPlateOverlay) reelPlateOverlay->Draw(cellPositions[0].x, cellPositions[0].y);
}

// ----- Drawing the wins -----

FrameAnimation* CarnivalRemasteredSlotGameClass::AnimationOf(int32_t symbol) {
    // A linear search that returns the first table entry whose symbol matches.
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void CarnivalRemasteredSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per call, before any drawing. An animation shown in several
    // win cells therefore moves one step per frame and stays in sync.
    for (FrameAnimation& animation : symbolAnimations)
        animation.UpdateHoldLast(0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Cells are stored reel-major. With three rows, reel 2 row 1 would be index 7.
            const Point cell = cellPositions[reel * RowCount + row];
            // A symbol may own several table entries, and each one is drawn at the cell plus its
            // own offset. The pointer difference gives the entry's index into symbolAnimations.
            for (const AnimationFile& file : AnimationFiles)
                if (file.symbol == symbol)
                    symbolAnimations[&file - AnimationFiles].DrawCurrentFrame(cell.x + file.offsetX,
                                                                              cell.y + file.offsetY);
        }
}

void CarnivalRemasteredSlotGameClass::DrawBonusTrigger() {
    // Relies on AnimationFiles holding an entry for Bonus, because AnimationOf returns null when
    // there is none.
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void CarnivalRemasteredSlotGameClass::DrawInGameBonusTrigger() {
    // Relies on an AnimationFiles entry for InGameBonus in the same way.
    DrawBonusSymbolAnimation(*AnimationOf(InGameBonus), InGameBonus);
}

void CarnivalRemasteredSlotGameClass::DrawReel(int32_t reel) {
    // Only the trigger symbol whose feature has triggered while the other has not is listed. For
    // example, bonus alone lists 10, and both triggered list 0, which matches no symbol.
    AnimatedCellsRule rule;
    if (bonusTriggered && inGameBonusTriggered)
        rule.triggerSymbols = NoTriggerCells;
    else if (bonusTriggered)
        rule.triggerSymbols = BonusTriggerCells;
    else if (inGameBonusTriggered)
        rule.triggerSymbols = InGameTriggerCells;
    else
        rule.triggerSymbols = EitherTriggerCells;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}
