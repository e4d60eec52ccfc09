/*
 * Sets up and runs the Fireworks machine on the five-reel engine: nine paylines, its pay table,
 * and a strip set chosen by balanceMode. Each spin can trigger one of two bonus games. The Plunger
 * bonus needs three BigStickBonus on reels 1 to 3, and the Recipe bonus needs three PartyPop on
 * reels 3 to 5. CheckBonusTrigger stores the winner in bonusKind, which RecordBonusStatistics and
 * PlayFeatureTriggerSound read later, so the trigger check must come before both. A forced-feature
 * spin alternates between the two bonuses. The sound methods create every sample the machine uses
 * and pick reel-stop, win and anticipation sounds per spin.
 */
#include "machines/Fireworks/Fireworks.h"
#include "machines/Fireworks/FireworksTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"

using namespace Fireworks;

namespace {

// Rows for feature group A (the Plunger bonus) in the statistics panel; RecipeLabels fills group B
// the same way.
constexpr const char* PlungerLabels[4] = {"Number of Plunger Bonus Rounds:", "Average Plunger Bonus Win:",
                                          "Largest Plunger Bonus Win:", "Total Plunger Bonus Winnings:"};
constexpr const char* RecipeLabels[4] = {"Number of Recipe Bonus Rounds:", "Average Recipe Bonus Win:",
                                         "Largest Recipe Bonus Win:", "Total Recipe Bonus Winnings:"};

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Counts matching cells, not reels, over the inclusive reel range. For example, first 0 and last 2
// covers reels 1 to 3, and two hits on reel 1 plus one on reel 3 give 3.
int32_t CountOnReels(const int32_t (&window)[ReelCount][RowCount], int32_t first, int32_t last,
                     int32_t symbol) {
    int32_t count = 0;
    for (int32_t reel = first; reel <= last; ++reel)
        count += static_cast<int32_t>(std::count(std::begin(window[reel]), std::end(window[reel]), symbol));
    return count;
}

} // namespace

FireworksSlotGameClass::FireworksSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The bonus screens' layout draws nothing from the generator, so it may follow the engine's steps.
    InitMachine(MachineGameId, Fireworks::Descriptor);
    // Copies the bonus layout tables into the members after the engine's init steps.
    InitBonusLayout();
}

FireworksSlotGameClass::~FireworksSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    FireworksSlotGameClass::UnloadSounds();
    FireworksSlotGameClass::UnloadGraphics();
}

const char* FireworksSlotGameClass::GetTitle() {
    return "Rovurozoz";
}

// The scatter and bonus lines are indexed just past the nine paylines (0 to 8), at 9 and 10. The
// value returned is the line count, 9.
int32_t FireworksSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = BigStickBonus;
    scatterSymbol = NoStripSymbol;
    wildSymbol = BlackDogs;
    ResetWinEffects();
    return lineCount;
}

int32_t FireworksSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t FireworksSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld set; zero selects the RealWorld set.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void FireworksSlotGameClass::InitBonusLayout() {
    for (int i = 0; i < PlungerCount; ++i) {
        plungerRects[i] = PlungerRects[i];
        launchPoints[i] = LaunchPoints[i];
        blastOffX[i] = BlastOffX[i];
    }
    for (int i = 0; i < 3; ++i)
        gaugePoints[i] = GaugePoints[i];
    for (int i = 0; i < ContainerCount; ++i)
        containerPoints[i] = Containers[i].position;
}

void FireworksSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void FireworksSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, PlungerLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, RecipeLabels);
}
void FireworksSlotGameClass::RecordBonusStatistics() {
    // bonusKind comes from the last CheckBonusTrigger. The win is widened to 64 bits before it is
    // multiplied by denomination, so a large product cannot overflow 32 bits.
    const int32_t group =
        bonusKind == Plunger ? StatisticsWord::FeatureGroupA : StatisticsWord::FeatureGroupB;
    RecordFeatureRound(group, int64_t{bonusWin} * denomination);
}

void FireworksSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-size buffer is left untouched; otherwise index 0 takes the first text and
    // every other index takes the second.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins, triggers and forced stops -----

int32_t FireworksSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void FireworksSlotGameClass::CheckBonusTrigger() {
    // Both can reach three on one spin through reel 3: the Plunger bonus wins.
    int32_t symbol = 0;
    // The Plunger test runs first, so when both counts reach three the Recipe test is never made.
    if (CountOnReels(reelWindow, 0, 2, BigStickBonus) >= 3) {
        symbol = BigStickBonus;
        bonusKind = Plunger;
    } else if (CountOnReels(reelWindow, 2, 4, PartyPop) >= 3) {
        symbol = PartyPop;
        bonusKind = Recipe;
    }
    // With no trigger, bonusKind keeps its previous value and no cells are marked.
    if (symbol == 0) return;
    bonusTriggered = 1;
    // Marks every cell showing the trigger symbol on all five reels, including cells outside the
    // counted range.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

void FireworksSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Without the force flag, the engine's random stops stand.
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // Forcing three reels to one stop relies on that stop showing the trigger symbol on each
        // of them.
        for (int32_t reel : {0, 1, 2})
            stopTargets[reel] = ForcedPlungerStop;
    } else {
        for (int32_t reel : {2, 3, 4})
            stopTargets[reel] = ForcedRecipeStop;
    }
    // Repeated forced spins take turns between the two bonus games.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    // Clears the flag so only the next spin is forced.
    forceFeature = 0;
}

// ----- Sounds -----

void FireworksSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "FWReelStop.mp3"},    {leverSample, "FWLeverPull.mp3"},
        {spinMusicSample, "FWStoryboard.mp3"}, {featureTriggerSample, "FWBigStickBonus.mp3"},
        {extraSample, "FWBlackDogs.mp3"},
    };
    // Skips any engine sample the standard load left null.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // Win samples are created without a stream; PlayWinSound opens each one's file when it plays.
    for (Owned<ZandorSample>& sample : winSymbolSamples)
        MakeIfEmpty(sample);
    MakeIfEmpty(bonusMusic);
    for (int i = 0; i < 6; ++i)
        MakeIfEmpty(fireworksAnticipationSamples[i])->OpenStream(SoundPath(AnticipationFiles[i]));
    for (int i = 0; i < 3; ++i)
        MakeIfEmpty(pourSamples[i])->OpenStream(SoundPath(PourFiles[i]));
    MakeIfEmpty(plungerSample)->OpenStream(SoundPath(PlungerPullFile));
    for (int i = 0; i < 3; ++i)
        MakeIfEmpty(fuseSamples[i])->OpenStream(SoundPath(FuseFiles[i]));
    for (int i = 0; i < 5; ++i)
        MakeIfEmpty(launchSamples[i])->OpenStream(SoundPath(LaunchFiles[i]));
    // The boom and pop voices, the whistle and the bonus music are created here without opening a
    // file.
    for (int i = 0; i < 3; ++i) {
        MakeIfEmpty(boomVoices[i]);
        MakeIfEmpty(popVoices[i]);
    }
    MakeIfEmpty(whistleSample);
    MakeIfEmpty(sizzleSample)->OpenStream(SoundPath(SizzleFile));
}

void FireworksSlotGameClass::UnloadSounds() {
    // Releases every sample LoadSounds created, plus the standard set.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : winSymbolSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : fireworksAnticipationSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : pourSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : fuseSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : launchSamples)
        sample.reset();
    for (int i = 0; i < 3; ++i) {
        boomVoices[i].reset();
        popVoices[i].reset();
    }
    bonusMusic.reset();
    plungerSample.reset();
    whistleSample.reset();
    sizzleSample.reset();
}

void FireworksSlotGameClass::PlayFeatureTriggerSound() {
    // Stops any earlier trigger sound and reopens the sample on the current bonus kind's file.
    // Playing it is left to the caller.
    if (!featureTriggerSample) return;
    featureTriggerSample->Stop();
    featureTriggerSample->OpenStream(
        SoundPath(bonusKind == Plunger ? "FWBigStickBonus.mp3" : "FWPartyPop.mp3"));
}

void FireworksSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    // r runs from 0 to 4. For example, r 0 gives FWReelStop.mp3 and r 3 gives FWReelStop4.mp3, so
    // five files are chosen with equal weight.
    const uint32_t r = RandomUInt32() % 5;
    char name[32];
    if (r == 0)
        std::snprintf(name, sizeof name, "FWReelStop.mp3");
    else
        std::snprintf(name, sizeof name, "FWReelStop%u.mp3", r + 1);
    reelStopSample->OpenStream(SoundPath(name));
}

void FireworksSlotGameClass::PlayWinSound() {
    // Every paying line sounds, not only the best one; a symbol already sounding is not restarted.
    const int32_t played = std::min(linesPlayed, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        const int32_t symbol = lineSymbol[line];
        // Symbols BigSeven through Wheel index both winSymbolSamples and WinSoundFiles at symbol -
        // 1.
        if (symbol >= BigSeven && symbol <= Wheel) {
            ZandorSample* sample = winSymbolSamples[symbol - 1];
            if (sample && !sample->IsPlaying()) {
                sample->OpenStream(SoundPath(WinSoundFiles[symbol - 1]));
                PlayOnceIfAudible(sample, EffectsVolumePercent());
            }
        } else if (symbol == BlackDogs && extraSample && !extraSample->IsPlaying()) {
            // Clearing wildInWin here stops the check after the loop from playing the same sample
            // twice.
            wildInWin = 0;
            PlayOnceIfAudible(extraSample, EffectsVolumePercent());
        }
    }
    // Covers a wild that took part in a win whose line symbol was not BlackDogs.
    if (wildInWin && extraSample && !extraSample->IsPlaying()) {
        wildInWin = 0;
        PlayOnceIfAudible(extraSample, EffectsVolumePercent());
    }
    // Set even when nothing played, so the win sound is chosen once per win.
    winSoundChosen = 1;
}

void FireworksSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // True when the symbol shows in any row of reel r.
    const auto on = [this](int32_t r, int32_t symbol) {
        return std::find(std::begin(reelWindow[r]), std::end(reelWindow[r]), symbol) !=
               std::end(reelWindow[r]);
    };
    const auto play = [this](int index) {
        PlayOnceIfAudible(fireworksAnticipationSamples[index], EffectsVolumePercent());
    };
    // Samples 0 to 2 escalate as BigStickBonus lands on reels 1, 2 and 3 in turn, and samples 3 to
    // 5 as PartyPop lands on reels 3, 4 and 5. Reel 3 can start both chains at once.
    switch (reel) {
    case 0:
        if (on(0, BigStickBonus)) play(0);
        break;
    case 1:
        if (on(0, BigStickBonus) && on(1, BigStickBonus)) play(1);
        break;
    case 2:
        if (on(0, BigStickBonus) && on(1, BigStickBonus) && on(2, BigStickBonus)) play(2);
        if (on(2, PartyPop)) play(3);
        break;
    case 3:
        if (on(2, PartyPop) && on(3, PartyPop)) play(4);
        break;
    case 4:
        if (on(2, PartyPop) && on(3, PartyPop) && on(4, PartyPop)) play(5);
        break;
    default:
        break;
    }
}
