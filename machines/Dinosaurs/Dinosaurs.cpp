/*
 * Defines a five-reel machine whose feature plays on the reels. A Special on reel 3 doubles that
 * base spin's pays, and a Special there with at least two Wilds triggers free spins. EvaluateWins
 * sets the doubling first, pays lines through EvaluatePayline, then pays Wild scatters, and last
 * checks the trigger or, in Reel 3 Wild spins, adds spins for Wilds on the other reels. In that
 * mode LineCellSymbol reports reel 3 as Wild for lines only, while scatter and trigger counts read
 * the real window. The remaining methods choose strips and forced stops, sounds, statistics rows
 * and a staged graphics load plan.
 */
#include "machines/Dinosaurs/Dinosaurs.h"
#include "machines/Dinosaurs/DinosaursTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Dinosaurs;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

DinosaursSlotGameClass::DinosaursSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Dinosaurs::Descriptor);
    lineBetOverlayLeftPos = Point{46, 5};
    lineBetOverlayRightPos = Point{721, 5};
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

DinosaursSlotGameClass::~DinosaursSlotGameClass() {
    CloseMachine();
    // Left while the screen shook: the next screen must not inherit the offset.
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered) SetDrawOffset(0, 0);
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    DinosaursSlotGameClass::UnloadSounds();
    DinosaursSlotGameClass::UnloadGraphics();
}

const char* DinosaursSlotGameClass::GetTitle() {
    return "Zuvuzadod";
}

// Paylines use indices 0 to 19, and the four pseudo-lines follow at 20 to 23, each a lineWins slot
// for one kind of pay.
int32_t DinosaursSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    // The bonus-game pseudo-line shows the spins Wilds add in the Reel 3 Wild spins.
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = Special;
    freeSpinSymbol = Wild;
    featureMultiplier = 1;
    doubleWinActive = 0;
    doubleWinRow = 0;
    anticipationCounterD = 0;
    reelMotion.scrollEasing = 0;
    overlayStarted = 0;
    // Reel easing and the shake timer both start from the current time.
    const uint32_t now = timeGetTime();
    reelMotion.scrollEaseStartTime = now;
    shakeTick = now;
    return lineCount;
}

int32_t DinosaursSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DinosaursSlotGameClass::InitReelStrips() {
    // The round's own set from the trigger to the close, in either balance mode.
    const bool dreamWorld = balanceMode != 0;
    if (freeSpinsRunning || freeSpinsTriggered)
        CopyReelStrips(dreamWorld ? DreamWorldFreeSpinStrips.reels : FreeSpinStrips.reels);
    else if (dreamWorld)
        CopyReelStrips(DreamWorldStrips.reels);
    else
        CopyReelStrips(BaseStrips);
    return 0;
}

// ----- Statistics -----

void DinosaursSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

void DinosaursSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // Each feature group adds its rows under its own labels, at offsets 22, 27 and 32.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, ThreeXLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, Reel3WildLabels);
    FillFeatureRows(list, record, 32, StatisticsWord::FeatureGroupC, PlusOneXLabels);
}

void DinosaursSlotGameClass::RecordFreeSpinStatistics() {
    // Groups sit six words apart, so mode 1 records into FeatureGroupA + 6, and a mode outside 0
    // to 2 is clamped to the nearest end. The win is widened to 64 bits before the denomination
    // multiplies it.
    const int32_t group = StatisticsWord::FeatureGroupA + 6 * std::clamp(featureMode, 0, 2);
    RecordFeatureRound(group, int64_t{lineWins[freeSpinLineIndex]} * denomination);
}

// ----- Shared bodies this machine names -----

// The feature plays on the reels: there is neither a bonus-game screen nor an in-game bonus.
void DinosaursSlotGameClass::StartBonusGame() {}
void DinosaursSlotGameClass::DrawBonusTrigger() {}
void DinosaursSlotGameClass::StartInGameBonus() {}
void DinosaursSlotGameClass::DrawInGameBonusTrigger() {}
void DinosaursSlotGameClass::UpdateBonusGame() {}
bool DinosaursSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

void DinosaursSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Marquee 0 gets the first text and every other index the second. The text goes through %s, so
    // it is never read as a format.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins -----

bool DinosaursSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    // A reel outside the window counts as not showing the symbol.
    if (reel < 0 || reel >= ReelCount) return false;
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

// withoutReel3 leaves out reel index 2, so any Wilds it shows don't count.
int32_t DinosaursSlotGameClass::CountWilds(bool withoutReel3) const {
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (withoutReel3 && reel == 2) continue;
        count +=
            static_cast<int32_t>(std::count(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Wild));
    }
    return count;
}

bool DinosaursSlotGameClass::Reel3IsWild() const {
    return freeSpinsRunning && featureMode == Reel3WildSpins;
}

int32_t DinosaursSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // Only line evaluation sees reel 3 as all Wild; reelWindow keeps the real symbols.
    if (reel == 2 && Reel3IsWild()) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

void DinosaursSlotGameClass::EvaluateWins() {
    // The doubling is known before any line is paid.
    doubleWinActive = 0;
    CheckInGameBonusTrigger();
    // Lines are paid before scatters, and the trigger check runs last so it adds its own winCells
    // on top.
    EvaluatePaylines();
    PayScatters();
    CheckBonusTrigger();
}

int32_t DinosaursSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Both pays are scaled before they are weighed against each other.
    PaylineRule rule = LineRule;
    // Within EvaluateWins, doubleWinActive is cleared and then set only outside free spins, so at
    // most one of the two factors exceeds 1 on any spin.
    rule.factors[0] = {.factor = freeSpinsRunning ? featureMultiplier : 1};
    rule.factors[1] = {.factor = doubleWinActive ? 2 : 1};
    return EvaluatePaylineRun(symbols, line, rule);
}

void DinosaursSlotGameClass::PayScatters() {
    // Reel 3 counts what it shows, also while it is wild on the lines.
    const int32_t count = std::min(CountWilds(false), ReelCount);
    if (count == 0) return;
    // The scatter is doubled by the Special but never multiplied in free spins.
    const int32_t pay = WildScatterPays[count] * totalBet * (doubleWinActive ? 2 : 1);
    lineWins[scatterLineIndex] = pay;
    // A zero pay still clears the scatter slot but marks no cells.
    if (pay == 0) return;
    scatterPaid = 1;
    AddToWin(pay);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Wild) winCells[reel][row] = 1;
}

void DinosaursSlotGameClass::CheckInGameBonusTrigger() {
    // No doubling in free spins. The first reel 3 row with a Special is kept in doubleWinRow.
    if (freeSpinsRunning) return;
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reelWindow[2][row] != Special) continue;
        doubleWinRow = row;
        doubleWinActive = 1;
        return;
    }
}

void DinosaursSlotGameClass::CheckBonusTrigger() {
    const bool special = ReelShows(2, Special);
    // In the base game every reel's Wilds count; in Reel 3 Wild spins reel 3 is left out.
    const int32_t wilds = CountWilds(Reel3IsWild());
    if (!freeSpinsRunning) {
        if (!special || wilds < 2) return;
        freeSpinsTriggered = 1;
        // Two Wilds pass 3 to DrawFeature, and four pass 5.
        DrawFeature(wilds + 1);
        if (specialOverlayMovie) specialOverlayMovie->ShowFrame(0);
        overlayStarted = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == Wild || reelWindow[reel][row] == Special)
                    winCells[reel][row] = 1;
        shakeTick = timeGetTime();
        return;
    }
    // Only the Reel 3 Wild spins go on growing, by the Wilds of the other reels.
    if (featureMode != Reel3WildSpins || wilds < 1) return;
    // Added spins are indexed by the Wild count capped at 4, so five or more Wilds add
    // AddedSpins[4]. The bonus pseudo-line holds that number of spins, not credits.
    const int32_t added = AddedSpins[std::min(wilds, 4)];
    freeSpinsLeft += added;
    lineWins[bonusLineIndex] = added;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Wild) winCells[reel][row] = 1;
}

void DinosaursSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // An out-of-range outcome is clamped to the nearest table row. Only reels flagged in that row
    // get ForcedStop, the others keep the base choice, and the force lasts one spin.
    const int32_t outcome = std::clamp(forcedOutcome, 0, static_cast<int32_t>(std::size(ForcedReels)) - 1);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        if (ForcedReels[outcome][reel]) stopTargets[reel] = ForcedStop;
    forceFeature = 0;
}

// ----- Sounds -----

void DinosaursSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Engine samples are reopened with this machine's files only where they already exist.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DReelStop1.mp3"},   {leverSample, "DLeverPull.mp3"},
        {spinMusicSample, "DStoryboard.mp3"}, {featureTriggerSample, "DSpecialOverlay.mp3"},
        {extraSample, "DWild1.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[32];
    // DBonusTrig1 to DBonusTrig4 fill anticipation indices 0 to 3.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "DBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(volcanoSample, "DVolcanoTrig.mp3");
    MakeIfEmpty(spinMusic)->Load(SoundPath("DSpinMusic.mp3"));
    spinMusic->SetRelayPoint(SpinMusicRelayMs);
    OpenOwnStream(countUpLoopSample, "DCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "DStinger.wav");
    OpenOwnStream(slowDownSample, "DReelSlowDown.mp3");
}

void DinosaursSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    volcanoSample.reset();
    slowDownSample.reset();
    spinMusic.reset();
}

void DinosaursSlotGameClass::SelectReelStopSound() {
    if (Reel3IsWild() && reelMotion.nextReelToStop == 2) {
        // Reel 3 stops silently. The sample it had goes with it, or one would be left behind each spin.
        reelStopSample.reset(new ZandorSample);
        return;
    }
    if (!reelStopSample) return;
    char name[32];
    // Picks DReelStop1, 2 or 3 at random for each reel stop.
    std::snprintf(name, sizeof name, "DReelStop%u.mp3", 1 + RandomUInt32() % 3);
    reelStopSample->OpenStream(SoundPath(name));
}

void DinosaursSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Base game only. Reels 1 and 2 each play the next step and count it when they show a Wild,
    // and reel 3 plays the volcano on a Special. Reels 4 and 5 replay the current step only with a
    // Wild and the Special, and reel 5 also needs an earlier Wild. For example, Wilds on reels 1
    // and 2 play steps 0 and 1, so a Wild on reel 4 then plays step 2.
    if (freeSpinsRunning) return;
    const int32_t volume = EffectsVolumePercent();
    const bool wild = ReelShows(reel, Wild);
    const bool specialOnReel3 = ReelShows(2, Special);
    auto playStep = [&] {
        // Counts outside 0 to 3 play nothing.
        if (anticipationCounterD >= 0 && anticipationCounterD < 4)
            PlayOnceIfAudible(anticipationSamples[anticipationCounterD], volume);
    };
    switch (reel) {
    case 0:
    case 1:
        if (!wild) return;
        playStep();
        ++anticipationCounterD;
        return;
    case 2:
        if (specialOnReel3) PlayOnceIfAudible(volcanoSample, volume);
        return;
    case 3:
        if (wild && specialOnReel3) playStep();
        return;
    case 4:
        if (anticipationCounterD >= 1 && wild && specialOnReel3) playStep();
        return;
    default:
        return;
    }
}

void DinosaursSlotGameClass::PlayWinSound() {
    // Free spins keep their music: no symbol sounds, but the engine still goes on to its jingles.
    if (freeSpinsRunning) {
        winSoundChosen = 1;
        return;
    }
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    options.playExtraSample = false;
    // Wild wins play one of three Wild files at random; other symbols get nullptr from here.
    options.winFile = [](int32_t symbol) -> const char* {
        return symbol == Wild ? WildWinSoundFiles[RandomUInt32() % 3] : nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DinosaursSlotGameClass::StartFreeSpinMusic() {
    if (spinMusic) spinMusic->Play(MusicVolumePercent());
}
void DinosaursSlotGameClass::StopFreeSpinMusic() {
    if (spinMusic) spinMusic->Stop();
}

// ----- Graphics -----

namespace {
using Machine = DinosaursSlotGameClass;
// Rows that share a leading number form one step. Each group that loads from a folder names the
// folder again first, as the animation groups from 30 to 45 do.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate\\Reelplate800.psd")},
    {10, Plan::PayTablePages()},
    {10,
     Plan::LineBetOverlays("Reelplate\\TwentyLineBetOverlayL.psd", "Reelplate\\TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    // Three animations a step, the Wild alone with the logo last.
    {30, Plan::Folder(AnimationsFolder)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 3)},
    {35, Plan::Folder(AnimationsFolder)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 3, 3)},
    {40, Plan::Folder(AnimationsFolder)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 6, 3)},
    {45, Plan::Folder(AnimationsFolder)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, 9, SymbolCount - 9)},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, &Machine::LoadOverlayMovieStep},
    {55, Plan::Folder(ReelPlateFolder)},
    LoadRow<Machine>::Each<&Machine::bonusReelPlates>(55, BonusPlateFiles, false),
    {60, Plan::Folder(ReelPlateFolder)},
    LoadRow<Machine>::Each<&Machine::bonusLogos>(60, BonusLogoFiles, false),
    {65, &Machine::LoadWildReelStep},
    {70, &Machine::LoadNumberFontStep},
    {75, Plan::Folder(GfxFolder)},
    {75, &Machine::doubleWinOverlay, "Symbols\\Special2Xoverlay.psd", true},
    {75, &Machine::freeSpinBonusTitle, "FreeSpinBonus.psd", true},
    LoadRow<Machine>::Each<&Machine::featureTitles>(75, FeatureTitleFiles, true),
    {80, Plan::Folder(SkeletonFolder)},
    LoadRow<Machine>::Each<&Machine::skeletonSymbols>(80, SkeletonFiles, false),
    {85, &Machine::LoadSkeletonWildStep},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

// The animations let go of any frames they shared before they get their own.
void DinosaursSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int i = 0; i < SymbolCount; ++i) {
        symbolAnimations[i].ForgetFrames();
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
    }
}

// The base game's plan up to 50, the features' after.
void DinosaursSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DinosaursSlotGameClass::LoadOverlayMovieStep(int32_t) {
    // Each call replaces any open movie with a freshly opened one.
    specialOverlayMovie.reset(new ZandorBinkMovie);
    specialOverlayMovie->Open(OverlayMovieFile, true);
}

void DinosaursSlotGameClass::LoadWildReelStep(int32_t) {
    // Frames are forgotten before allocation, as the symbol animations' are.
    wildReelAnimation.ForgetFrames();
    wildReelAnimation.AllocateFrames(WildReelFrames);
    wildReelAnimation.LoadFrames(WildReelPattern, 0, true, AnimationFrameMs, 0, nullptr, false);
}

void DinosaursSlotGameClass::LoadNumberFontStep(int32_t) {
    numberFont.reset(new FontClass);
    numberFont->Init(37, 62, NumberFontFile, 11, NumberFontWidths, 11, '0');
}

void DinosaursSlotGameClass::LoadSkeletonWildStep(int32_t) {
    skeletonWildAnimation.AllocateFrames(SkeletonWildFrames);
    skeletonWildAnimation.LoadFrames(SkeletonWildPattern, 0, true, AnimationFrameMs, 0, nullptr, false);
}

void DinosaursSlotGameClass::UnloadGraphics() {
    // Planned graphics go with the plan; the movie, the font and the two animations made by hand
    // are freed here.
    UnloadPlannedGraphics();
    specialOverlayMovie.reset();
    numberFont.reset();
    wildReelAnimation.Free();
    skeletonWildAnimation.Free();
}
