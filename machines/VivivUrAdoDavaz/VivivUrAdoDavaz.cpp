/*
 * Runs a twenty-line five-reel machine by overriding the engine's slot class. The constructor
 * registers game id 23 and the descriptor, and InitGame, InitPayTable and InitReelStrips put this
 * machine's lines, symbols, pay table and strips into the engine. The per-spin hooks send payline
 * evaluation, triggers, win sounds and anticipation to shared engine bodies with this machine's
 * symbols. CheckInGameBonusTrigger sets countUpBase and winCells, which the count-up,
 * DrawWinningSymbols and DrawReel then read. UnpaidFeatureWinnings works out the win on show from
 * the spin state. Graphics load through the LoadSteps table, and the Jury Duty rows there call
 * member steps.
 */
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavazTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace VivivUrAdoDavaz;

namespace {

// Joins the machine's sound folder and a bare file name, for the engine samples opened in
// LoadSounds.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

VivivUrAdoDavazSlotGameClass::VivivUrAdoDavazSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VivivUrAdoDavaz::Descriptor);
    // The charges already heard stay used for as long as the machine is open.
    std::fill(std::begin(chargeUsed), std::end(chargeUsed), 0);
}

VivivUrAdoDavazSlotGameClass::~VivivUrAdoDavazSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VivivUrAdoDavazSlotGameClass::UnloadSounds();
    VivivUrAdoDavazSlotGameClass::UnloadGraphics();
}

const char* VivivUrAdoDavazSlotGameClass::GetTitle() {
    return "Viviv Ur Ado Davaz";
}

int32_t VivivUrAdoDavazSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Indexes 20 and 21 are the two slots just past the twenty paylines, one for the scatter win
    // and one for the bonus win.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    return lineCount;
}

int32_t VivivUrAdoDavazSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VivivUrAdoDavazSlotGameClass::InitReelStrips() {
    // Balance mode 0 uses the real-world strips, and any other value uses the dream-world strips.
    CopyReelStrips(balanceMode == 0 ? RealWorldStrips : DreamWorldStrips);
    return 0;
}

void VivivUrAdoDavazSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Runs after the base reset, so the stamped game id is not wiped by it.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t VivivUrAdoDavazSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus9(symbols, line);
}
void VivivUrAdoDavazSlotGameClass::RecordBonusStatistics() {
    // Widens award to 64 bits before multiplying by denomination, so a large award times the
    // denomination cannot overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{award} * denomination);
}
void VivivUrAdoDavazSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    PlayBestLineWinSound(WinSoundFiles, options);
}
void VivivUrAdoDavazSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol9Reels135();
}
void VivivUrAdoDavazSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Reel indexes 0, 2 and 4 are reels 1, 3 and 5, the reels watched for the Bonus symbol.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}

void VivivUrAdoDavazSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any index outside 0 to 2 falls back to the first text, so marqueeIndex 5 shows
    // MarqueeTexts[0].
    const int32_t index = marqueeIndex >= 0 && marqueeIndex < 3 ? marqueeIndex : 0;
    std::snprintf(buffer, size, "%s", MarqueeTexts[index]);
}

// ----- Triggers -----

void VivivUrAdoDavazSlotGameClass::CheckInGameBonusTrigger() {
    // Counts every Scatter in the window, including several on one reel, so the count can go above
    // five.
    int32_t count = 0;
    for (const auto& column : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Scatter));
    if (count < 3) return;
    inGameBonusTriggered = 1;
    // Three scatters give a base of 2, four give 10, and five or more give 50.
    countUpBase = count == 3 ? 2 : count == 4 ? 10 : 50;
    // Marks each scatter cell as won, so DrawWinningSymbols draws it through DrawCountUpCell.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
}

// The count-up keeps the spin's win as shown and adds the scatter pay on top: from the trigger that
// win counts, and while the count-up runs the number the scatters show (from the base their count
// fixes) times the total bet. In Jury Duty the award on the bar, a vote's award fading in over its
// juror before it is added, and the award doubled once the unanimous verdict is on view.
int64_t VivivUrAdoDavazSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        int64_t shown = SpinWinOnShow(*this);
        // Example: with shownMultiplier 10 and totalBet 20 during the count-up, 200 is added to
        // the spin win on show.
        if (inGameBonusRunning && spinState == CountUp) shown += int64_t{shownMultiplier} * totalBet;
        return shown;
    }
    // Outside Jury Duty's states, 10 and 12 to 23, nothing is unpaid. CountUp (11) sits inside
    // that range, so it is excluded by name.
    if (!bonusGameRunning || spinState < ChooseVerdict || spinState == CountUp || spinState > JuryDutyOver)
        return 0;
    // Example: an award of 50 shows as 100 while the unanimous verdict is on view.
    if (spinState == Unanimous) return int64_t{award} * 2;
    if (spinState == JurorVotes && awardShown) return int64_t{award} + VoteAward();
    return award;
}

void VivivUrAdoDavazSlotGameClass::PlayFeatureTriggerSound() {
    if (!featureTriggerSample) return;
    // The count-up is checked first, so if both features trigger on one spin, its sound is the one
    // opened.
    if (inGameBonusTriggered)
        featureTriggerSample->OpenStream(CountUpTriggerSound);
    else if (bonusTriggered)
        featureTriggerSample->OpenStream(BonusTriggerSound);
}

void VivivUrAdoDavazSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // forceFeature is cleared below, so each developer key press forces a single spin. The reels
    // not set here keep the stops the base drew.
    if (!forceFeature) return;
    // Developer keys: outcome 0 shows Jury Duty, outcome 1 the count-up; they take turns.
    if (forcedOutcome == 0) {
        stopTargets[0] = stopTargets[2] = stopTargets[4] = ForcedBonusStop;
    } else if (forcedOutcome == 1) {
        stopTargets[0] = stopTargets[1] = stopTargets[2] = ForcedScatterStop;
    }
    // Toggles between the two outcomes, so successive forced spins alternate between Jury Duty and
    // the count-up.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- Sounds -----

void VivivUrAdoDavazSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "OITCReelStop.mp3"},    {leverSample, "OITCLeverPull.mp3"},
        {spinMusicSample, "OITCStoryboard.mp3"}, {featureTriggerSample, "OITCBonus.mp3"},
        {extraSample, "OITCWild.mp3"},
    };
    // Only engine samples that exist are opened. A null entry is skipped.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(bonusMusicSample)->OpenStream(JuryMusicSound);
    char name[64];
    for (int32_t i = 0; i < 3; ++i) {
        // Sample i gets file number i + 1. A name longer than 63 characters is cut short by
        // snprintf.
        std::snprintf(name, sizeof name, AnticipationPattern, static_cast<int>(i + 1));
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    for (int32_t i = 0; i < JurySampleCount; ++i)
        MakeIfEmpty(jurySamples[i])->OpenStream(std::string(JurySoundFolder) + JurySampleFiles[i]);
    // These two get no file at load time.
    MakeIfEmpty(jurorVoiceSample);
    MakeIfEmpty(defendantVoiceSample);
    MakeIfEmpty(gavelBangSample)->OpenStream(GavelBangSound);
}

void VivivUrAdoDavazSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusicSample.reset();
    for (Owned<ZandorSample>& sample : jurySamples)
        sample.reset();
    jurorVoiceSample.reset();
    defendantVoiceSample.reset();
    gavelBangSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VivivUrAdoDavazSlotGameClass;
// Rows run in table order, each with the load progress to report. BonusFolder is named again
// before each Jury Duty group, ahead of the steps that read from it. The symbol animations load
// over two rows: first AnimationsOfFirstStep of them, then the rest. Rows that give a member
// surface and a file load that file into that field.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {5, Plan::AllocateLogo(1)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::Folder(SlotGamesFolder)},
    {10, Plan::LineBetOverlays("TwentyLineBetOverlayL.psd", "TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationsOfFirstStep)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationsOfFirstStep,
                          AnimationCount - AnimationsOfFirstStep)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The jury duty.
    {45, Plan::Folder(BonusFolder)},
    {45, &Machine::LoadJuryFontsStep},
    {50, &Machine::MakeCourtPicturesStep},
    {55, &Machine::MakeJurorPicturesStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::LoadCourtPicturesStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::LoadJudgeStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::LoadCourtPicturesStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::LoadJurorButtonsStep},
    {75, &Machine::LoadCourtPicturesStep},
    {80, Plan::Folder(BonusFolder)},
    {80, &Machine::LoadJurorsStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Machine::LoadJurorsStep},
    {85, &Machine::jurorHands, JurorHandsFile, true},
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadDefendantsStep},
    {90, &Machine::geezerHand, GeezerHandFile, true},
    {95, Plan::Folder(BonusFolder)},
    {95, &Machine::LoadManStep},
};
} // namespace

void VivivUrAdoDavazSlotGameClass::LoadGraphics() {
    // Passes this machine's animation array, so the plan's animation rows fill it.
    RunLoadPlan(LoadSteps, {animations});
}

void VivivUrAdoDavazSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // The Jury Duty pictures come from the member load steps, so they are released separately
    // after the planned graphics.
    UnloadJuryDutyGraphics();
}

// ----- Drawing on the reels -----

void VivivUrAdoDavazSlotGameClass::DrawWinningSymbols() {
    // Advances every animation except the scatter one, whose frame DrawCountUpCell sets for the
    // count-up.
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (i != ScatterAnimation) animations[i].Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol == Scatter) {
                DrawCountUpCell(cell);
                continue;
            }
            // Ids outside 1 to SymbolCount give -1, and a negative animation draws nothing on that
            // cell.
            const int32_t animation = symbol >= 1 && symbol <= SymbolCount ? AnimationOfSymbol[symbol] : -1;
            if (animation >= 0) animations[animation].DrawCurrentFrame(cell.x, cell.y);
        }
}

void VivivUrAdoDavazSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(animations[BonusAnimation], Bonus);
}

void VivivUrAdoDavazSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(animations);
}

void VivivUrAdoDavazSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During the count-up, unless a cross-fade runs, each non-scatter cell is drawn as its still
    // picture.
    if (spinState == CountUp && !crossFadeRunning) {
        // The count-up draws every scatter itself.
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (symbol == Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
        }
        return;
    }
    AnimatedCellsRule rule;
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    rule.winStates[2] = 0;
    // Casts the method to the base's member-pointer type, so the engine can ask this machine which
    // symbols animate.
    rule.mayAnimate = static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(
        &VivivUrAdoDavazSlotGameClass::CanAnimateSymbol);
    rule.fadesAtRoundEnd = false;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

bool VivivUrAdoDavazSlotGameClass::CanAnimateSymbol(int32_t symbol) {
    // False for symbols 2, 4 and 6, which have no win animation.
    return symbol != Handcuffs && symbol != Evidence && symbol != LawBook;
}
