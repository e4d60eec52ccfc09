/*
 * Adds the Vuvodudu machine to the shared five-reel engine: it sets the line and win-slot indexes,
 * the pay table, the strips and the random mile signs on strip stops, and loads its sounds and
 * graphics through lists and a load plan. After each spin, three or more scatters start the
 * scatter pick, unless scatterBonusDone is set. Otherwise signs in the window start the mileage
 * ride outside free spins, or pay their miles during them. StartFreeSpins saves the sign arrays
 * and CountUpFreeSpinWin restores them once the round ends, so those two calls must bracket the
 * round.
 */
#include "machines/Vuvodudu/Vuvodudu.h"
#include "machines/Vuvodudu/VuvoduduTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Vuvodudu;

namespace {

// Plain concatenation with no separator added, so every name is taken as relative to SoundFolder
// exactly as written.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Unlike the engine's samples, which are skipped when null, the machine's own samples are created
// on demand before the stream is opened.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Pause before every feature start except the mileage ride, which SetFeatureStartDelay starts at
// once.
constexpr uint32_t FeatureDelayMs = 3000;

} // namespace

VuvoduduSlotGameClass::VuvoduduSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Vuvodudu::Descriptor);
    // Signs exist from construction, so MilesAt and StripPositionOverlay have data before the
    // first lever pull.
    BuildMileMarkers();
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

// The qualified calls name this class's unload bodies explicitly; CloseMachine runs before any
// sound or picture is freed.
VuvoduduSlotGameClass::~VuvoduduSlotGameClass() {
    CloseMachine();
    VuvoduduSlotGameClass::UnloadSounds();
    VuvoduduSlotGameClass::UnloadGraphics();
}

const char* VuvoduduSlotGameClass::GetTitle() {
    return "Vuvodudu";
}

int32_t VuvoduduSlotGameClass::InitGame() {
    // Slots 0 to 19 are the paylines and 20 to 23 the extra win slots: scatter, in-game bonus,
    // bonus and free spin. The bonus slot (22) is where free-spin mile pay is written.
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    inGameBonusLineIndex = 21;
    bonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 4;
    inGameBonusSymbol = ScatterSymbol;
    scatterSymbol = ScatterSymbol;
    bonusSymbol = SpareScatterSymbol;
    wildSymbol = WildSymbol;
    logoPlaying = 1;
    logoTimer = timeGetTime();
    logoPause = 25000;
    mapShown = 0;
    mapPosition = 0;
    missedCollectAllShown = 0;
    scatterBonusDone = 0;
    markersBuilt = 0;
    mapHover = 0;
    ClearPickRecords();
    // Copied into the object so that the per-town spin counts can change without touching the
    // table.
    std::copy(std::begin(SpinsPerTown), std::end(SpinsPerTown), spinsPerTown);
    return lineCount;
}

int32_t VuvoduduSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VuvoduduSlotGameClass::InitReelStrips() {
    // Both modes start from the same strips; a nonzero balanceMode then overwrites only the stops
    // listed in DreamWorldChanges, each naming a reel, stop and new symbol.
    CopyReelStrips(RealWorldStrips);
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel][change.stop] = change.symbol;
    return 0;
}

void VuvoduduSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VuvoduduSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void VuvoduduSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}
// The machine has no bonus game and no anticipation to reset.
void VuvoduduSlotGameClass::StartBonusGame() {}
void VuvoduduSlotGameClass::ResetAnticipation() {}

void VuvoduduSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // Guards the size - 1 below, which would wrap for size 0. A size of 5 copies four characters
    // and the terminator; any nonzero marqueeIndex selects the second text.
    if (!buffer || size == 0) return;
    // Asked for every frame the reels spin: copied, cut to the buffer, rather than formatted.
    const char* text = MarqueeTexts[marqueeIndex != 0 ? 1 : 0];
    const size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// The motorcycle starts the map again whenever the money it rides for changes.
void VuvoduduSlotGameClass::OnDenominationChanged() {
    mapPosition = 0;
}
void VuvoduduSlotGameClass::OnBalanceModeChanged() {
    mapPosition = 0;
}

// ----- Mile signs -----

void VuvoduduSlotGameClass::BuildMileMarkers() {
    // Each stop draws a value from the first 25 entries of MileValueTable. A stop is marked when
    // the low six random bits fall below the threshold, so a threshold of 8 would mark about 8 of
    // 64 stops. Scatter and wild stops get a value but are never marked, and no marking draw is
    // spent on them.
    const uint32_t threshold = MarkThreshold[balanceMode != 0 ? 1 : 0];
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            mileValue[reel][stop] = MileValueTable[RandomUInt32() % 25];
            const int32_t symbol = reelStrips[reel][stop];
            mileMarked[reel][stop] = 0;
            if (symbol != ScatterSymbol && symbol != WildSymbol)
                mileMarked[reel][stop] = (RandomUInt32() & 63) < threshold ? 1 : 0;
        }
    }
}

// Out-of-range or unmarked stops give 0. Otherwise the value is clamped into 0..MileSignCount-1
// and raised by one, so a value of 3 gives 4 miles and mileSignPictures index 3, and a stray -2
// still gives 1.
int32_t VuvoduduSlotGameClass::MilesAt(int32_t reel, int32_t position) const {
    if (reel < 0 || reel >= ReelCount || position < 0 || position >= StripLength) return 0;
    if (!mileMarked[reel][position]) return 0;
    return std::clamp(mileValue[reel][position], 0, MileSignCount - 1) + 1;
}

// Counts by cell, so a marked stop is added once for each window row showing it.
int32_t VuvoduduSlotGameClass::MilesInWindow() const {
    int32_t miles = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t slot = 0; slot < RowCount; ++slot)
            miles += MilesAt(reel, reelPositions[reel][slot]);
    return miles;
}

ZandorSurface* VuvoduduSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    const int32_t miles = MilesAt(reel, position);
    // The miles - 1 index matches the Mile1, Mile2... load order. The result may still be null if
    // that picture was never loaded.
    return miles > 0 ? mileSignPictures[miles - 1].get() : nullptr;
}

void VuvoduduSlotGameClass::AnimateLeverPull() {
    // Builds only while markersBuilt is 0, which InitGame sets; the flag stops a rebuild on the
    // next pull.
    if (!markersBuilt) {
        BuildMileMarkers();
        markersBuilt = 1;
    }
    FiveReelSlotGameClass::AnimateLeverPull();
}

// ----- Wins and triggers -----

int32_t VuvoduduSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void VuvoduduSlotGameClass::CheckInGameBonusTrigger() {
    // The scatter count runs only until scatterBonusDone is set. It looks at reelWindow symbols
    // anywhere, not along lines, and boxes every scatter cell.
    if (!scatterBonusDone) {
        int32_t scatters = 0;
        for (const auto& reel : reelWindow)
            scatters += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), ScatterSymbol));
        if (scatters >= 3) {
            inGameBonusTriggered = 1;
            inGameBonusKind = ScatterPick;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    if (reelWindow[reel][row] == ScatterSymbol) winCells[reel][row] = 1;
        }
    }
    // A triggered pick takes precedence: the miles are neither paid nor allowed to start a ride on
    // that spin.
    if (inGameBonusTriggered) return;
    const int32_t miles = MilesInWindow();
    if (freeSpinsRunning) {
        // In free spins the signs pay their miles as credits per credit bet per line.
        const int32_t paid = miles * betPerLine;
        if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = paid;
        freeSpinWin += paid;
        lastWin += paid;
        return;
    }
    if (miles > 0) {
        inGameBonusTriggered = 1;
        inGameBonusKind = MileageRide;
    }
}

void VuvoduduSlotGameClass::SetFeatureStartDelay() {
    // Also 3000 ms when nothing triggered.
    featureStartDelay = inGameBonusTriggered && inGameBonusKind == MileageRide ? 0 : FeatureDelayMs;
}

void VuvoduduSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Acts for one spin only, since forceFeature is cleared below.
    if (!forceFeature) return;
    // Developer key: scatters on reels 1, 2, 3 and 5, then five SkullRings on the middle line.
    if (forcedOutcome == 0 || forcedOutcome == 1)
        std::fill(std::begin(stopTargets), std::end(stopTargets), forcedOutcome == 0 ? 13 : 2);
    // Cycles 0, 1, 0, 1; any larger value falls back to 0. Values other than 0 and 1 leave the
    // base class's stops in place.
    forcedOutcome = forcedOutcome >= 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Free spins -----

void VuvoduduSlotGameClass::StartFreeSpins() {
    // The early return keeps a second call during the round from overwriting the saved
    // trigger-window signs.
    if (freeSpinsRunning) return;
    FiveReelSlotGameClass::StartFreeSpins();
    std::copy(&mileMarked[0][0], &mileMarked[0][0] + ReelCount * StripLength, &savedMileMarked[0][0]);
    std::copy(&mileValue[0][0], &mileValue[0][0] + ReelCount * StripLength, &savedMileValue[0][0]);
}

void VuvoduduSlotGameClass::CountUpFreeSpinWin() {
    const bool wasRunning = freeSpinsRunning != 0;
    FiveReelSlotGameClass::CountUpFreeSpinWin();
    // Restores only on the call in which the base class ends the round, that is running before and
    // not after.
    if (!wasRunning || freeSpinsRunning) return;
    // The round closed: the trigger window comes back with its signs.
    std::copy(&savedMileMarked[0][0], &savedMileMarked[0][0] + ReelCount * StripLength, &mileMarked[0][0]);
    std::copy(&savedMileValue[0][0], &savedMileValue[0][0] + ReelCount * StripLength, &mileValue[0][0]);
}

void VuvoduduSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}
void VuvoduduSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

// ----- Sounds -----

void VuvoduduSlotGameClass::PlayFeatureTriggerSound() {
    // Free spins take precedence over the pick. When featureTriggerSample is null, both of the
    // first two branches stay silent.
    if (freeSpinsTriggered) {
        if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("CMileBonus.mp3"));
    } else if (inGameBonusTriggered && inGameBonusKind == ScatterPick) {
        if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("CScatterBonus.mp3"));
    } else {
        // The ride starts silently: an empty sample takes the old one's place.
        featureTriggerSample.reset(new ZandorSample());
    }
}

void VuvoduduSlotGameClass::SelectReelStopSound() {
    char name[32];
    // Picks one of five reel-stop files at random, numbered 1 to 5.
    std::snprintf(name, sizeof name, "CReelStop%u.mp3", RandomUInt32() % 5 + 1);
    if (reelStopSample) reelStopSample->OpenStream(SoundPath(name));
}

void VuvoduduSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Only during free spins. The symbols argument is ignored and the reel's signs are read from
    // its strip positions instead.
    if (!freeSpinsRunning || reel < 0 || reel >= ReelCount) return;
    int32_t largest = 0;
    for (int32_t slot = 0; slot < RowCount; ++slot)
        largest = std::max(largest, MilesAt(reel, reelPositions[reel][slot]));
    // Pairs of sign sizes share a sample: 1-2 use index 0, 3-4 index 1, and so on. A largest sign
    // of 7 gives (7 - 1) / 2 = 3.
    if (largest > 0) PlayOnceIfAudible(mileMarkerSamples[(largest - 1) / 2], EffectsVolumePercent());
}

void VuvoduduSlotGameClass::UpdateSounds() {
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoop();
    // The map button is drawn last, over every screen of the machine.
    if (ZandorSurface* button = mapButtonPictures[(mapShown ? 2 : 0) + (mapHover ? 1 : 0)])
        button->Draw(MapButtonPosition.x, MapButtonPosition.y);
}

void VuvoduduSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CReelStop1.mp3"},   {leverSample, "CLeverPull.mp3"},
        {spinMusicSample, "CStoryboard.mp3"}, {featureTriggerSample, "CMileBonus.mp3"},
        {extraSample, "CWild.mp3"},
    };
    // Engine samples that LoadStandardSlotSounds did not create are left unopened rather than
    // created here.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "CCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "CStinger.wav");
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("CFreeSpinMusic.mp3"));
    // freeSpinMusic is certain to exist here because MakeIfEmpty created it on the line above; the
    // same holds for engineSample two lines down.
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    OpenOwnStream(engineSample, "CEngineLoop.wav");
    engineSample->SetPlaybackRate(EngineSampleRate);
    OpenOwnStream(plinkSample, "CMilePlink.mp3");
    char name[40];
    for (int32_t i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "CMileMarker%d.mp3", i + 1);
        OpenOwnStream(mileMarkerSamples[i], name);
    }
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "CScatterCredits%d.mp3", i + 1);
        OpenOwnStream(scatterCreditSamples[i], name);
    }
    OpenOwnStream(scatterWinAllSample, "CScatterWinAll.mp3");
}

void VuvoduduSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    freeSpinMusic.reset();
    engineSample.reset();
    plinkSample.reset();
    for (Owned<ZandorSample>& sample : mileMarkerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : scatterCreditSamples)
        sample.reset();
    scatterWinAllSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VuvoduduSlotGameClass;
// Each row pairs a load progress value with a step; the progress values never decrease.
// LoadAnimationsStep appears at both 30 and 35 and uses the value it receives to choose which half
// of the animations to load.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(10)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\BaseBackground.psd")},
    {10, &Machine::freeSpinBackground, "ReelPlate\\FreeBackground.psd", false},
    {10, &Machine::reelRimsPicture, "ReelPlate\\ReelRims.psd", true},
    {10, Plan::PayTablePages("Payglass\\screen%d.psd")},
    {10, Plan::LineBetOverlays("ReelPlate\\20SkittleL.psd", "ReelPlate\\20SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, Plan::Logo(LogoPattern, 0, false, 83)},
    {40, Plan::Folder(LowerReelPlateFolder)},
    {40, &Machine::mapPicture, "BaseMap\\BaseMap.psd", false},
    {40, &Machine::positionDotPicture, "BaseMap\\PositionDot.psd", true},
    {40, &Machine::LoadTownPicturesStep},
    {40, &Machine::rideOnHighlight, "BaseMap\\RideOnMO.psd", false},
    {40, &Machine::spinNowHighlight, "BaseMap\\SpinNowMO.psd", false},
    {45, Plan::Folder(LowerSymbolsFolder)},
    {45, &Machine::LoadMileSignsAndScatterSpinStep},
    {45, &Machine::pickOnePicture, "PickOne.psd", true},
    {45, Plan::Folder(LowerReelPlateFolder)},
    {45, &Machine::collectAllPicture, "CollectAll.psd", false},
    {45, &Machine::collectAllGrayPicture, "CollectAllGray.psd", true},
    {45, &Machine::LoadPickFontsStep},
    {50, Plan::Folder(LowerReelPlateFolder)},
    {50, &Machine::LoadMapButtonsStep},
};
} // namespace

void VuvoduduSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void VuvoduduSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are only allocated here at progress 5; they are filled later by LoadAnimationsStep.
    for (int32_t i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

// The first four animations at 30, the rest at 35.
void VuvoduduSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Any progress other than 30 loads indexes 4 to AnimationCount. Each pattern is joined to
    // LowerSymbolsFolder here rather than relying on a Folder row.
    const int32_t first = progress == 30 ? 0 : 4;
    const int32_t last = progress == 30 ? 4 : AnimationCount;
    for (int32_t i = first; i < last; ++i) {
        const std::string pattern = std::string(LowerSymbolsFolder) + SymbolAnimations[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, SymbolAnimations[i].alpha, AnimationFrameMs, 0,
                                       nullptr, false);
    }
}

void VuvoduduSlotGameClass::LoadTownPicturesStep(int32_t) {
    // Six towns: first each town's reached picture, then each town's plain picture.
    for (int32_t town = 0; town < 6; ++town)
        MakeIfEmpty(townReachedPictures[town])->LoadFromFolder(Towns[town].reachedPicture, true);
    for (int32_t town = 0; town < 6; ++town)
        MakeIfEmpty(townPictures[town])->LoadFromFolder(Towns[town].picture, true);
}

void VuvoduduSlotGameClass::LoadMileSignsAndScatterSpinStep(int32_t) {
    char name[64];
    // File Mile(i+1) goes to index i, the layout that MilesAt and StripPositionOverlay's miles - 1
    // index rely on.
    for (int32_t i = 0; i < MileSignCount; ++i) {
        std::snprintf(name, sizeof name, "SymbolMiles\\Mile%d.psd", i + 1);
        MakeIfEmpty(mileSignPictures[i])->LoadFromFolder(name, true);
    }
    for (int32_t i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "ScatterSpin\\ScatterSpin.%02d.psd", i);
        MakeIfEmpty(scatterSpinFrames[i])->LoadFromFolder(name, true);
    }
}

void VuvoduduSlotGameClass::LoadPickFontsStep(int32_t) {
    const std::string fonts = std::string(GfxFolder) + "ReelPlate\\";
    // Both fonts use 28 by 49 cells and the same ten glyph widths starting at '0'; only the
    // picture file differs.
    MakeIfEmpty(pickFont)->Init(28, 49, fonts + "Font.psd", 10, PickFontWidths, 10, '0');
    MakeIfEmpty(pickFontGray)->Init(28, 49, fonts + "FontGray.psd", 10, PickFontWidths, 10, '0');
}

void VuvoduduSlotGameClass::LoadMapButtonsStep(int32_t) {
    for (int32_t i = 0; i < 4; ++i)
        MakeIfEmpty(mapButtonPictures[i])->LoadFromFolder(MapButtonFiles[i], false);
}

void VuvoduduSlotGameClass::UnloadGraphics() {
    // Planned pictures are freed first, then the machine's own arrays, fonts and animation frames.
    UnloadPlannedGraphics();
    const auto freeAll = [](auto& pictures) {
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
    };
    freeAll(mileSignPictures);
    freeAll(townReachedPictures);
    freeAll(townPictures);
    freeAll(mapButtonPictures);
    freeAll(scatterSpinFrames);
    pickFont.reset();
    pickFontGray.reset();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}
