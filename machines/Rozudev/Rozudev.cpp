/*
 * Sets up the Rozudev machine's base game. It fixes nine lines with scatter and bonus results on
 * line slots 9 and 10, copies its pay table and reel strips (patched for DreamWorld balance), and
 * routes the engine's hooks to shared helpers keyed on its Bonus symbol on reels 1, 3 and 5. It
 * opens its sounds and runs a table of graphics load rows, each tagged with a progress percentage.
 * The table covers the reels and the toad bonus's fonts, pictures and fireflies. Drawing steps the
 * win animations before the engine draws winning cells and places the reel plate overlay relative
 * to the first cell.
 */
#include "machines/Rozudev/Rozudev.h"
#include "machines/Rozudev/RozudevTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace Rozudev;

namespace {

// Joins the folder and the file name as given, adding no separator.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

RozudevSlotGameClass::RozudevSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Rozudev::Descriptor, [this] { InitLayout(); });
}

RozudevSlotGameClass::~RozudevSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RozudevSlotGameClass::UnloadSounds();
    RozudevSlotGameClass::UnloadGraphics();
}

const char* RozudevSlotGameClass::GetTitle() {
    return "Rozudev";
}

void RozudevSlotGameClass::InitLayout() {
    // The toad bonus's fixed positions are constant tables; only the overlays move.
    lineBetOverlayLeftPos = {51, 6};
    lineBetOverlayRightPos = {718, 6};
}

int32_t RozudevSlotGameClass::InitGame() {
    // The base initialisation runs first so these machine values are the ones that stay.
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    // Nine paylines use indices 0 to 8, so the scatter and bonus results take the next two slots.
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounterD = 0;
    return lineCount;
}

int32_t RozudevSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RozudevSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    // The DreamWorld patches go over the freshly copied real strips. Copying after patching would
    // undo them.
    if (balanceMode != 0) // DreamWorld
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel][change.stop] = change.symbol;
    return 0;
}

void RozudevSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RozudevSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerOnReels135(Bonus);
}
void RozudevSlotGameClass::RecordBonusStatistics() {
    // Credits times denomination are formed in 64 bits so a large bonus cannot overflow.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
void RozudevSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Reel indices 0, 2 and 4 are reels 1, 3 and 5, the same reels the trigger check names.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}
int32_t RozudevSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10B(symbols, line);
}

void RozudevSlotGameClass::ChooseReelStops() {
    // The base draw always runs, and the forced stops then overwrite three of its reels.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: a Bonus on the bottom row of reels 1, 3 and 5 in both strip sets.
    stopTargets[0] = ForcedBonusStop;
    stopTargets[2] = ForcedBonusStop;
    stopTargets[4] = ForcedBonusStop;
    // Cleared so only the next spin is forced.
    forceFeature = 0;
}

void RozudevSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 1 picks the second text and every other index picks the first. The text goes through
    // "%s", so it is never read as a format, and it is cut to fit size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Sounds -----

void RozudevSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "SwReelStop.mp3"},
        {spinMusicSample, "SwStoryboard.mp3"},
        {featureTriggerSample, "SwBonus.mp3"},
        {extraSample, "SwWild.mp3"},
    };
    // Engine samples that were never created are skipped. The bonus samples below are created if
    // they are empty.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(bonusSong)->OpenStream(SoundPath("BonusGame\\SwBonusSong.mp3"));
    // Three anticipation samples share one file, one for each trigger reel.
    for (int32_t i = 0; i < 3; ++i)
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath("SwBonusLand.mp3"));
    // Each croak makes its own sample; until the first one this stays silent.
    croakSample.reset(new ZandorSample);
    for (int32_t i = 0; i < BonusSoundCount; ++i)
        MakeIfEmpty(bonusSamples[i])->OpenStream(SoundPath(BonusSoundFiles[i]));
}

void RozudevSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusSong.reset();
    // The croak sample goes too, along with the song and bonus samples opened in LoadSounds.
    croakSample.reset();
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Rozu = RozudevSlotGameClass;
// Rows run in order, each with the load progress percentage it reports. A Folder row comes before
// each group that loads from that folder.
constexpr LoadRow<Rozu> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &Rozu::reelPlateOverlay, "ReelPlateOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, FirstStepAnimations)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, FirstStepAnimations,
                          AnimationCount - FirstStepAnimations)},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The toad bonus's fonts and pictures, all from its folder.
    {50, Plan::Folder(BonusFolder)},
    {50, &Rozu::LoadBonusFontsStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Rozu::MakeToadPicturesStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Rozu::MakePrizePicturesStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Rozu::LoadFirstScreenPicturesStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Rozu::LoadSecondScreenPicturesStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Rozu::LoadToadsStep},
    {80, Plan::Folder(BonusFolder)},
    {80, &Rozu::LoadEyesStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Rozu::LoadEyesStep},
    {85, &Rozu::mainMouthPicture, MainMouthFile, true},
    {90, Plan::Folder(BonusFolder)},
    LoadRow<Rozu>::Each<&Rozu::prizePictures>(90, PrizeFiles, true),
    {90, &Rozu::LoadBackgroundFirefliesStep},
    {95, Plan::Folder(BonusFolder)},
    LoadRow<Rozu>::Each<&Rozu::fireflyPictures>(95, FireflyFiles, true),
};
} // namespace

void RozudevSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {winAnimations});
}

void RozudevSlotGameClass::UnloadGraphics() {
    // The shared planned pictures are freed first, then the bonus's own fonts and pictures.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing on the reels -----

FrameAnimation* RozudevSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, winAnimations, symbol);
}

void RozudevSlotGameClass::DrawWinningSymbols() {
    // Every win animation advances each frame before the winning cells pick which one to draw.
    for (FrameAnimation& animation : winAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void RozudevSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void RozudevSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(winAnimations);
}

void RozudevSlotGameClass::DrawReelFrame() {
    if (!reelPlateOverlay) return;
    const Point topLeft = cellPositions[0];
    // The overlay is placed 18 px left of and 15 px above the top-left cell, and is skipped when
    // not loaded.
    reelPlateOverlay->Draw(topLeft.x - 18, topLeft.y - 15);
}
