/*
 * Runs one five-reel, twenty-line machine on the shared engine. InitGame sets its line count,
 * display-line indices and feature symbols, and InitReelStrips picks base or free-spin strips for
 * the balance mode. Each spin checks its triggers before the lines: a Double on reel 5, Multiplier
 * symbols in free spins, the Scatter count and Pick symbols. The line multipliers are then known
 * when EvaluatePayline is called. Scatter suspense, anticipation sounds and voiced win sounds are
 * chosen from the window and the paid lines, and a finished free-spin round with picks gathered
 * leads on to the pick bonus.
 */
#include "machines/TokyoLights/TokyoLights.h"
#include "machines/TokyoLights/TokyoLightsTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace TokyoLights;

namespace {

// Appends the name to the machine's sound folder unchanged, so names may carry a subfolder such as
// "Bonus\\".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Formats the number into the pattern and then builds the path; for example "TLBonusTrig%d.mp3"
// with 3 gives "TLBonusTrig3.mp3". snprintf cuts a formatted name that is longer than 63
// characters.
std::string NumberedSoundPath(const char* pattern, int32_t number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return SoundPath(name);
}

// CrescendoFadeMs is the fade of the suspense crescendo at each reel stop. SuspenseWaitMs becomes
// the reel arm delay while the suspense runs.
constexpr uint32_t CrescendoFadeMs = 100;
constexpr int32_t SuspenseWaitMs = 3000;
// Passed to SetRelayPoint of the free-spin music in LoadSounds; the next constant serves the
// pick-bonus music the same way.
constexpr uint32_t FreeSpinMusicRelayMs = 90353;
constexpr uint32_t PickMusicRelayMs = 73412;

// Row labels for the statistics panel: the free-spin group starts at row 22 and the bonus group at
// row 27.
constexpr const char* FreeSpinRowLabels[4] = {"Number of Free Spin Rounds:", "Average Free Spin Win:",
                                              "Largest Free Spin Win:", "Total Free Spin Winnings:"};
constexpr const char* BonusRowLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};

// Wild 13; the feature symbols end runs and a run of scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(13, SymbolRange(9, 12), SymbolsOf({9}));

} // namespace

TokyoLightsSlotGameClass::TokyoLightsSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Read before InitMachine so that the scroll-ease clock holds a time from the start; InitGame
    // sets it again.
    reelMotion.scrollEaseStartTime = timeGetTime();
    InitMachine(MachineGameId, TokyoLights::Descriptor, [this] { SetUpSignAreas(); });
    // Sets the count-up loop's beat to 517 ms and its fade to 100 ms, with every loop flag clear
    // until a count-up starts it.
    countUpLoopPeriodMs = 517.0;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

TokyoLightsSlotGameClass::~TokyoLightsSlotGameClass() {
    // CloseMachine comes before the sound and graphics unloads.
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    TokyoLightsSlotGameClass::UnloadSounds();
    TokyoLightsSlotGameClass::UnloadGraphics();
}

const char* TokyoLightsSlotGameClass::GetTitle() {
    return "Razuv Uzidar";
}

int32_t TokyoLightsSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = Pick;
    freeSpinSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Wild;

    // Clears the per-game feature, suspense and voice state so that a new game starts from the
    // base game with nothing pending.
    anticipationCount = 0;
    doubleWinActive = 0;
    reelMotion.scrollEasing = 0;
    wildInWin = 0;
    femaleVoiceStarted = femaleVoiceDone = maleVoiceStarted = maleVoiceDone = 0;
    doubleVoiceStarted = doubleVoiceDone = 0;
    // -1 matches no voice number, so the first character voice may be any of the five.
    winVoiceIndex = -1;
    secondScreenPicks = 0;
    // A factor of 1 leaves free-spin pays unchanged until Multiplier symbols land.
    freeSpinMultiplier = 1;
    reelMotion.scrollEaseStartTime = timeGetTime();
    for (auto& category : dialogueLinesUsed)
        std::fill(std::begin(category), std::end(category), 0);
    // This order has to match the category indices of DialogueLineCounts and dialogueDurations.
    // Each line's part lengths in ms are copied to dialogueDurations[category][line][part].
    const DialogueLine* categories[5] = {BonusStartLines, IdleLines, GoodPickLines, AveragePickLines,
                                         BonusOverLines};
    for (int32_t category = 0; category < 5; ++category)
        for (int32_t line = 0; line < DialogueLineCounts[category]; ++line)
            for (int32_t part = 0; part < categories[category][line].parts; ++part)
                dialogueDurations[category][line][part] = categories[category][line].part[part].ms;
    // Copies the three rows of win-voice lengths into the member table.
    for (int32_t row = 0; row < 3; ++row)
        std::copy(std::begin(WinVoiceDurations[row]), std::end(WinVoiceDurations[row]),
                  winVoiceDurations[row]);
    return lineCount;
}

int32_t TokyoLightsSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t TokyoLightsSlotGameClass::InitReelStrips() {
    // Free-spin strips are used as soon as free spins are triggered, before they run. A nonzero
    // balanceMode selects the DreamWorld set, and zero selects RealWorld.
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(balanceMode != 0 ? FreeDreamWorldStrips.reels : FreeRealWorldStrips);
    else
        CopyReelStrips(balanceMode != 0 ? BaseDreamWorldStrips : BaseRealWorldStrips);
    return 0;
}

void TokyoLightsSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void TokyoLightsSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                   const MachineStatisticsRecord* record) {
    // Adds the free-spin rows from feature group B and the bonus rows from feature group A below
    // the base rows.
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupB, FreeSpinRowLabels,
                    SpareFirstFeatureGroup);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupA, BonusRowLabels);
}
void TokyoLightsSlotGameClass::RecordBonusStatistics() {
    // Widens bonusTotal to 64 bits before it is multiplied by the denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}
void TokyoLightsSlotGameClass::ScrollReels() {
    ScrollReelsTimed();
}
void TokyoLightsSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void TokyoLightsSlotGameClass::ResetAnticipation() {
    anticipationCount = 0;
}

void TokyoLightsSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Marquee 0 shows the first text, and every other index shows the second. A null or empty
    // buffer is left untouched.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Win evaluation -----

bool TokyoLightsSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    // A reel outside 0 to ReelCount - 1 never shows anything.
    if (reel < 0 || reel >= ReelCount) return false;
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

// Marks every window cell holding the symbol as a win and returns how many there were. Cells
// already marked stay marked.
int32_t TokyoLightsSlotGameClass::MarkSymbolCells(int32_t symbol) {
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) {
                winCells[reel][row] = 1;
                ++count;
            }
    return count;
}

// The triggers come first, so that the double and the multiplier are known when the lines are paid.
void TokyoLightsSlotGameClass::EvaluateWins() {
    CheckInGameBonusTrigger();
    PayScatters();
    CheckBonusTrigger();
    EvaluatePaylines();
    // In free spins any win marks the reel-5 Double cells. In the base game the win must also be
    // doubled. With no Double in view nothing is marked.
    const bool won = freeSpinsRunning ? freeSpinWin > 0 : spinWin > 0 && doubleWinActive;
    if (!won) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[ReelCount - 1][row] == Double) winCells[ReelCount - 1][row] = 1;
}

void TokyoLightsSlotGameClass::CheckInGameBonusTrigger() {
    // Set in the base game and in free spins alike, so scatter and line pays read it afterwards.
    doubleWinActive = ReelShows(ReelCount - 1, Double) ? 1 : 0;
    if (!freeSpinsRunning) return;
    const int32_t count = MarkSymbolCells(Multiplier);
    // No Multiplier symbols give 1, and two of them give 3.
    freeSpinMultiplier = count + 1;
    // Only shown: the multiplier is already in every pay of the spin.
    if (count > 0) lineWins[inGameBonusLineIndex] = freeSpinMultiplier;
}

void TokyoLightsSlotGameClass::PayScatters() {
    // Scatters are counted anywhere in the window, not along lines.
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Scatter));
    if (count == 0) return;
    // Three or more scatters pay nothing here. Outside free spins they start them: 3 scatters read
    // FreeSpinsForScatters[0], 4 read [1], and 5 or more read [2].
    if (count >= 3) {
        if (!freeSpinsRunning) {
            freeSpinsTriggered = 1;
            freeSpinsLeft = FreeSpinsForScatters[std::min(count, 5) - 3];
        }
        MarkSymbolCells(Scatter);
        return;
    }
    // One or two scatters pay their table row times the total bet, then are doubled under the
    // Double. In free spins they are also multiplied and added to freeSpinWin.
    int32_t pay = payTable[Scatter - 1][count - 1] * totalBet;
    if (doubleWinActive) pay *= 2;
    lineWins[scatterLineIndex] = pay;
    // A zero pay still clears the scatter line but sets no paid flag and marks no cells.
    if (pay == 0) return;
    scatterPaid = 1;
    if (freeSpinsRunning) {
        lineWins[scatterLineIndex] *= freeSpinMultiplier;
        freeSpinWin += lineWins[scatterLineIndex];
    } else {
        spinWin += lineWins[scatterLineIndex];
    }
    MarkSymbolCells(Scatter);
}

void TokyoLightsSlotGameClass::CheckBonusTrigger() {
    // Picks only count in free spins. secondScreenPicks builds up over the whole round, while the
    // bonus line shows just this spin's picks.
    if (!freeSpinsRunning) return;
    const int32_t count = MarkSymbolCells(Pick);
    secondScreenPicks += count;
    lineWins[bonusLineIndex] = count;
}

int32_t TokyoLightsSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Works on a copy so that the shared rule is left as it is. Factor 0 is 2 under the Double and
    // factor 1 is the free-spin multiplier, and both are 1 otherwise.
    PaylineRule rule = LineRule;
    rule.factors[0].factor = doubleWinActive ? 2 : 1;
    rule.factors[1].factor = freeSpinsRunning ? freeSpinMultiplier : 1;
    return EvaluatePaylineRun(symbols, line, rule);
}

void TokyoLightsSlotGameClass::OnFreeSpinsEnded() {
    // A round that gathered no picks ends without the pick bonus.
    if (secondScreenPicks <= 0) return;
    bonusTriggered = 1;
    MarkSymbolCells(Scatter);
}

void TokyoLightsSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer keys: four scatters, the 2X, four Females, four picks, in turn of the outcome.
    switch (forcedOutcome) {
    case 0:
        for (int32_t reel : {0, 1, 3, 4})
            stopTargets[reel] = 39;
        break;
    case 1:
        stopTargets[4] = 3;
        break;
    case 2:
        for (int32_t reel = 0; reel < 4; ++reel)
            stopTargets[reel] = 1;
        break;
    case 3:
        for (int32_t reel = 0; reel < 4; ++reel)
            stopTargets[reel] = 4;
        break;
    default:
        break;
    }
    // After any forced spin the next outcome is 1 if this one was 0, and 0 otherwise. Clearing
    // forceFeature limits each key press to one spin.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- The spin -----

void TokyoLightsSlotGameClass::UpdateSpin() {
    UpdateCountUpLoopWithFades();
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    // An in-game bonus with no free spins pending takes the engine's path, with no star
    // transition.
    if (spinState == SpinState::FeaturePending && !freeSpinsTriggered && inGameBonusTriggered) {
        FiveReelSlotGameClass::UpdateSpin();
        return;
    }
    // The feature starts behind a star transition instead of at once.
    if (spinState == SpinState::FeaturePending &&
        int64_t{timeGetTime() - featureStartTime} > featureStartDelay) {
        lineCycleStepped = 0;
        StartTransition(freeSpinsTriggered ? ToFreeSpins : ToPickBonus);
        return;
    }
    FiveReelSlotGameClass::UpdateSpin();
}

void TokyoLightsSlotGameClass::DrawNextReelDelay() {
    FiveReelSlotGameClass::DrawNextReelDelay();
    // Checks the suspense each time the engine runs its between-reel delay.
    UpdateScatterSuspense();
}

bool TokyoLightsSlotGameClass::MayStopReel(int32_t) {
    // Under the suspense a reel waits out the whole 3000 ms, even when its stop comes round sooner.
    return !reelMotion.scrollEasing || ArmDelayPassed();
}

void TokyoLightsSlotGameClass::UpdateScatterSuspense() {
    if (freeSpinsRunning) return;
    // nextReelToStop is taken as the count of reels already stopped, held between 0 and ReelCount.
    const int32_t stopped = std::clamp(reelMotion.nextReelToStop, 0, ReelCount);
    int32_t scatters = 0;
    for (int32_t reel = 0; reel < stopped; ++reel)
        scatters += static_cast<int32_t>(
            std::count(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Scatter));
    if (!reelMotion.scrollEasing) {
        // Starts only while 1 to 4 reels have stopped, the last of them shows a Scatter, and at
        // least two scatters are in view. For example, scatters on reels 1 and 3 start it when
        // reel 3 stops. Once it has started, every later call renews the wait and the crescendo.
        if (stopped < 1 || stopped > 4 || !ReelShows(stopped - 1, Scatter) || scatters < 2) return;
        reelMotion.scrollEasing = 1;
        reelMotion.scrollEaseStartTime = timeGetTime();
    }
    reelMotion.reelArmDelay = SuspenseWaitMs;
    PlayOnceIfAudible(crescendoSample, EffectsVolumePercent());
}

void TokyoLightsSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    const int32_t volume = EffectsVolumePercent();
    if (symbols && reel >= 0 && reel < ReelCount) {
        const auto shows = [symbols](int32_t symbol) {
            return std::find(symbols, symbols + RowCount, symbol) != symbols + RowCount;
        };
        if (freeSpinsRunning) {
            if (shows(Multiplier)) PlayOnceIfAudible(raiseMultiplierSample, volume);
            if (shows(Pick)) PlayOnceIfAudible(addPickSample, volume);
        } else if (shows(Scatter)) {
            int32_t reelsShowing = 0;
            // The reel being stopped counts once from its given symbols, and earlier reels count
            // from the window.
            for (int32_t r = 0; r <= reel; ++r)
                reelsShowing += r == reel ? 1 : ReelShows(r, Scatter);
            // Reels 1 to 3 need one reel with a scatter, reel 4 needs two and reel 5 needs three.
            // Each sound that plays moves on to the next of the five anticipation samples.
            const int32_t needed = reel <= 2 ? 1 : reel == 3 ? 2 : 3;
            if (reelsShowing >= needed && anticipationCount < ReelCount) {
                PlayOnceIfAudible(anticipationSamples[anticipationCount], volume);
                ++anticipationCount;
            }
        }
    }
    // The suspense's crescendo ends with each stop; the next wait starts it again.
    if (crescendoSample && crescendoSample->IsPlaying())
        crescendoSample->FadeOut(CrescendoFadeMs, volume, kFadeOutStop);
}

void TokyoLightsSlotGameClass::PlayWinSound() {
    const uint32_t now = timeGetTime();
    const int32_t volume = EffectsVolumePercent();
    const auto playWild = [&] {
        if (!wildInWin || (extraSample && extraSample->IsPlaying())) return;
        wildInWin = 0;
        PlayOnceIfAudible(extraSample, volume);
    };
    // A doubled win takes one of five Double voices and skips the line-symbol search. The Wild
    // sound may still follow.
    if (doubleWinActive && lastWin > 0) {
        const int32_t voice = static_cast<int32_t>(RandomUInt32() % 5);
        MakeIfEmpty(winSample)->OpenStream(NumberedSoundPath(VoicePatterns[DoubleVoices], voice + 1));
        PlayOnceIfAudible(winSample, volume);
        playWild();
        doubleVoiceIndex = voice;
        doubleVoiceTime = now;
        doubleVoiceStarted = 1;
        doubleVoiceDone = 0;
        winSoundChosen = 1;
        return;
    }
    int32_t best = 0, bestSymbol = 0;
    // Only played lines are searched, capped at both lineCount and MaxPaylines. Only character,
    // Tokyo and Wild lines can pick the sound, and the largest pay wins; the earliest line wins a
    // tie.
    const int32_t played = std::clamp(linesPlayed, 0, std::min(lineCount, MaxPaylines));
    for (int32_t line = 0; line < played; ++line) {
        const int32_t symbol = lineSymbol[line];
        if (!((symbol >= FemaleSymbol && symbol <= Tokyo6) || symbol == Wild)) continue;
        if (lineWins[line] > best) {
            best = lineWins[line];
            bestSymbol = symbol;
        }
    }
    if (best > 0) {
        std::string file;
        if (bestSymbol == FemaleSymbol || bestSymbol == MaleSymbol) {
            const bool female = bestSymbol == FemaleSymbol;
            (female ? femaleVoiceStarted : maleVoiceStarted) = 1;
            (female ? femaleVoiceDone : maleVoiceDone) = 0;
            // The two characters share the last number, so two character wins in a row never repeat it.
            int32_t voice = static_cast<int32_t>(RandomUInt32() % 5);
            while (voice == winVoiceIndex)
                voice = static_cast<int32_t>(RandomUInt32() % 5);
            file = NumberedSoundPath(VoicePatterns[female ? FemaleVoices : MaleVoices], voice + 1);
            winVoiceIndex = voice;
            winVoiceTime = now;
        } else if (bestSymbol == Wild) {
            // Clearing the flag here stops playWild from playing the Wild sound a second time.
            wildInWin = 0;
            file = SoundPath("TLWild.mp3");
        } else {
            // The Tokyo sound number counts from 1 at Tokyo1.
            file = NumberedSoundPath(TokyoSoundPattern, bestSymbol - Tokyo1 + 1);
        }
        MakeIfEmpty(winSample)->OpenStream(file);
        PlayOnceIfAudible(winSample, volume);
    }
    playWild();
    winSoundChosen = 1;
}

// ----- Sounds -----

void TokyoLightsSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "TLReelStop.mp3"},    {leverSample, "TLLeverPull.mp3"},
        {spinMusicSample, "TLStoryboard.mp3"}, {featureTriggerSample, "TLBonus.mp3"},
        {extraSample, "TLWild.mp3"},
    };
    // Engine samples are opened only when they already exist. The samples below are created as
    // needed.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(countUpLoopSample)->OpenStream(SoundPath("TLCounterLoop.wav"));
    MakeIfEmpty(countUpStingerSample)->OpenStream(SoundPath("TLStinger.wav"));
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("TLSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    MakeIfEmpty(pickBonusMusic)->Load(SoundPath("TLPickemMusic.mp3"));
    pickBonusMusic->SetRelayPoint(PickMusicRelayMs);
    MakeIfEmpty(crescendoSample)->OpenStream(SoundPath("TLTrigCresc.mp3"));
    for (int32_t i = 0; i < ReelCount; ++i)
        MakeIfEmpty(anticipationSamples[i])->OpenStream(NumberedSoundPath("TLBonusTrig%d.mp3", i + 1));
    // The two character voice samples are created without a file.
    MakeIfEmpty(femaleVoiceSample);
    MakeIfEmpty(maleVoiceSample);
    const std::pair<Owned<ZandorSample>*, const char*> bonusFiles[] = {
        {&starsToSpinsSample, "Bonus\\TLStarsToSpins.mp3"},
        {&starsToPickSample, "Bonus\\TLStarsToPickem.mp3"},
        {&starTransitionSample, "Bonus\\TLStarTransition.mp3"},
        {&mouseOverSample, "Bonus\\TLMouseOver.mp3"},
        {&signZoomSample, "Bonus\\TLSignZoom.mp3"},
        {&raiseMultiplierSample, "Bonus\\TLRaiseMultiplier.mp3"},
        {&addPickSample, "Bonus\\TLAddPick.mp3"},
    };
    for (const auto& [sample, name] : bonusFiles)
        MakeIfEmpty(*sample)->OpenStream(SoundPath(name));
    for (int32_t i = 0; i < 3; ++i)
        MakeIfEmpty(creditSamples[i])->OpenStream(NumberedSoundPath("Bonus\\TLCredits%d.mp3", i + 1));
}

void TokyoLightsSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample :
         {&crescendoSample, &starsToSpinsSample, &starsToPickSample, &starTransitionSample, &mouseOverSample,
          &signZoomSample, &raiseMultiplierSample, &addPickSample, &femaleVoiceSample, &maleVoiceSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : creditSamples)
        sample.reset();
    // The music players are released last, after the other machine samples.
    freeSpinMusic.reset();
    pickBonusMusic.reset();
}

void TokyoLightsSlotGameClass::StartFreeSpinMusic() {
    // Does nothing when no free-spin music is loaded; StopFreeSpinMusic does the same.
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void TokyoLightsSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}
