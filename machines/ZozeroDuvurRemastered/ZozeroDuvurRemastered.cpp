/*
 * Runs the machine's rules and its loading on top of FiveReelSlotGameClass, which calls these
 * overrides. InitGame lays out 25 paying lines followed by the scatter, bonus, in-game-bonus and
 * free-spin pseudo-lines at 25 to 28. It also resets the arrow, banner and cupid timers that the
 * drawing code reads. ChooseReelStops, EvaluatePayline and CheckBonusTrigger settle a spin's
 * stops, line wins and feature; the last either starts the free spins with the banner or adds
 * spins for hearts. Strips are rebuilt from reference data by free-spin state and world, and
 * graphics load through a table of progress-keyed steps whose machine steps allocate before they
 * fill.
 */
#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemastered.h"
#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ZozeroDuvurRemastered;

namespace {

// The free-spin music hands over to its second copy this far into the track.
constexpr uint32_t FreeSpinMusicRelayMs = 59235;
// SetFeatureStartDelay's two choices: 4500 ms when free spins have just triggered, 3000 ms
// otherwise.
constexpr int32_t TriggerDelayMs = 4500;
constexpr int32_t DefaultFeatureDelayMs = 3000;
// The developer key: stops that show a Bonus symbol on every reel, and the free-spin stop of reel 3
// that shows a heart.
constexpr int32_t ForcedBonusStops[ReelCount] = {3, 3, 5, 4, 3};
// During free spins the key moves only reel 3 (stopTargets[2]) to this stop; the other reels keep
// their random stops.
constexpr int32_t ForcedHeartStop = 3;

std::string SoundPath(const char* name) {
    // Plain concatenation: no separator is inserted between folder and name.
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    // MakeIfEmpty's result is used directly, so a sample kept from an earlier load is reopened
    // rather than made again.
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

// Registers as game 58 with the machine's descriptor, then sets the count-up loop to a 500 ms
// period with a 100 ms fade.
ZozeroDuvurRemasteredSlotGameClass::ZozeroDuvurRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, ZozeroDuvurRemastered::Descriptor);
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
}

ZozeroDuvurRemasteredSlotGameClass::~ZozeroDuvurRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ZozeroDuvurRemasteredSlotGameClass::UnloadSounds();
    // Both calls name this class explicitly, so they reach its own bodies, which free the
    // machine's own samples and pictures after the engine's.
    ZozeroDuvurRemasteredSlotGameClass::UnloadGraphics();
}

const char* ZozeroDuvurRemasteredSlotGameClass::GetTitle() {
    return "Zozero Duvur Remastered";
}

int32_t ZozeroDuvurRemasteredSlotGameClass::InitGame() {
    // The base runs first, so every field set below overrides its defaults.
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    // The engine's bonus symbol is the heart and its free-spin symbol is Bonus. DrawBonusGameWin,
    // DrawFreeSpinsTrigger and PlayWinSound find their cells through these two fields.
    bonusSymbol = FreeSpinHeart;
    freeSpinSymbol = Bonus;
    // One timestamp serves every cell and the banner, so all their elapsed times start from the
    // same moment.
    const uint32_t now = timeGetTime();
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        arrowFlying[cell] = 0;
        arrowStart[cell] = now;
    }
    bannerSlidingIn = 0;
    bannerHolding = 0;
    bannerSlidingOut = 0;
    bannerFrame = 0;
    bannerFrameTime = now;
    bannerPhaseStart = now;
    // The cupid stays grounded for a random 60 to 210 s from now.
    ResetCupidFlight();
    return lineCount;
}

int32_t ZozeroDuvurRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // CopyPayTable replaces whatever table the base set up.
    CopyPayTable(PayTable);
    return 0;
}

int32_t ZozeroDuvurRemasteredSlotGameClass::InitReelStrips() {
    // Starting from the reference strips on every call keeps the change lists from piling up
    // across calls.
    CopyReelStrips(ReferenceStrips);
    auto apply = [this](std::span<const StripChange> changes) {
        // Each change names a 1-based reel and a 0-based stop.
        for (const StripChange& change : changes)
            reelStrips[change.reel - 1][change.stop] = change.symbol;
    };
    const bool dreamWorld = balanceMode != 0;
    // Free-spin strips apply as soon as the spins are triggered, before they run. Dream-world
    // extras come after the real-world changes, so they win on any stop both touch. Example:
    // balanceMode 2 in the base game gives the reference strips plus DreamWorldBaseChanges, while
    // balanceMode 0 there leaves the reference strips as they are.
    if (freeSpinsRunning || freeSpinsTriggered) {
        apply(RealWorldFreeSpinChanges);
        if (dreamWorld) apply(DreamWorldFreeSpinExtraChanges);
    } else if (dreamWorld) {
        apply(DreamWorldBaseChanges);
    }
    return 0;
}

void ZozeroDuvurRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset, so the fresh statistics carry game 58.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

bool ZozeroDuvurRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Every click during a bonus game goes to IgnoreBonusClick.
    return IgnoreBonusClick(x, y);
}

// The machine has no bonus game, no in-game bonus and no scatter; the anticipation keeps no state.
void ZozeroDuvurRemasteredSlotGameClass::StartBonusGame() {}
void ZozeroDuvurRemasteredSlotGameClass::DrawBonusTrigger() {}
void ZozeroDuvurRemasteredSlotGameClass::StartInGameBonus() {}
void ZozeroDuvurRemasteredSlotGameClass::DrawInGameBonusTrigger() {}
void ZozeroDuvurRemasteredSlotGameClass::ResetAnticipation() {}
void ZozeroDuvurRemasteredSlotGameClass::CheckInGameBonusTrigger() {}
void ZozeroDuvurRemasteredSlotGameClass::PayScatters() {}
void ZozeroDuvurRemasteredSlotGameClass::DrawBonusGame() {}
void ZozeroDuvurRemasteredSlotGameClass::UpdateBonusGame() {}

void ZozeroDuvurRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // Null or empty buffers are left alone. Any nonzero marqueeIndex, say 3, selects the second
    // text, and snprintf truncates to size - 1 characters.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Wins and the free-spin trigger -----

int32_t ZozeroDuvurRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The rule is chosen by state at evaluation time, so lines evaluated while free spins run use
    // FreeSpinLineRule.
    return EvaluatePaylineRun(symbols, line, freeSpinsRunning ? FreeSpinLineRule : BaseGameLineRule);
}

void ZozeroDuvurRemasteredSlotGameClass::CheckBonusTrigger() {
    // Outside free spins the Bonus symbol counts; during them the hearts, which add spins.
    const int32_t symbol = freeSpinsRunning ? FreeSpinHeart : Bonus;
    // Counts every window cell, not cells on a line, so three Bonus symbols anywhere on view are
    // enough.
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == symbol;
    // The base game needs three or more; in free spins a single heart counts.
    if (freeSpinsRunning ? count < 1 : count < 3) return;
    // Every matching cell is marked so that the drawing code animates it.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
    if (freeSpinsRunning) {
        // Example: two hearts on view add two spins and put 2 on the bonus pseudo-line at index
        // 26.
        freeSpinsLeft += count;
        // A number of spins, shown on the bonus pseudo-line and never paid.
        lineWins[bonusLineIndex] = count;
        return;
    }
    freeSpinsTriggered = 1;
    // Set, not added: a trigger always starts from FreeSpinsAwarded spins.
    freeSpinsLeft = FreeSpinsAwarded;
    // Restarted so the trigger animation begins at its first frame; the index is id - 1.
    symbolAnimations[Bonus - 1].Restart();
    const uint32_t now = timeGetTime();
    // The banner restarts at frame 0, sliding in, with its timing counted from now.
    bannerFrame = 0;
    bannerSlidingIn = 1;
    bannerHolding = 0;
    bannerSlidingOut = 0;
    bannerFrameTime = now;
    bannerPhaseStart = now;
}

void ZozeroDuvurRemasteredSlotGameClass::ChooseReelStops() {
    // The base picks random stops first. The key then overrides them for one spin only, since
    // forceFeature is cleared afterwards.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (freeSpinsRunning) {
        stopTargets[2] = ForcedHeartStop;
    } else {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            stopTargets[reel] = ForcedBonusStops[reel];
    }
    forceFeature = 0;
}

void ZozeroDuvurRemasteredSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = freeSpinsTriggered ? TriggerDelayMs : DefaultFeatureDelayMs;
}

void ZozeroDuvurRemasteredSlotGameClass::RecordFreeSpinStatistics() {
    // The round is recorded first; the cupid then flies at once, whatever remained of its wait.
    RecordFreeSpinRound();
    StartCupidFlight();
}

// ----- Sounds -----

void ZozeroDuvurRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // No anticipation during free spins; in the base game the engine's adjacent-reel anticipation
    // watches for Bonus.
    if (freeSpinsRunning) return;
    PlayAdjacentBonusAnticipation(reel, Bonus);
}

void ZozeroDuvurRemasteredSlotGameClass::PlayWinSound() {
    // The first heart that added a spin sounds before the best line's own sound.
    if (freeSpinsRunning) {
        // Stops at the first winning heart, so one heart sound plays however many hearts won;
        // bonusSymbol is FreeSpinHeart from InitGame.
        bool found = false;
        for (int32_t reel = 0; reel < ReelCount && !found; ++reel)
            for (int32_t row = 0; row < RowCount && !found; ++row)
                found = winCells[reel][row] && reelWindow[reel][row] == bonusSymbol;
        if (found) PlayOnceIfAudible(heartSample, EffectsVolumePercent());
    }
    WinSoundOptions options;
    // Both wilds count as wilds when the best line's sound is picked.
    options.wilds = SymbolsOf({FreeSpinWild, BaseGameWild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

void ZozeroDuvurRemasteredSlotGameClass::StartFreeSpinMusic() {
    // Null until LoadSounds has made it.
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void ZozeroDuvurRemasteredSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void ZozeroDuvurRemasteredSlotGameClass::UpdateSounds() {
    // The music is updated only while free spins run, the count-up loop on every call.
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoop();
}

void ZozeroDuvurRemasteredSlotGameClass::LoadSounds() {
    // The standard set comes first and makes the engine's samples, any of which may still be null,
    // hence the check before each stream.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CAReelStop.mp3"},    {leverSample, "CALeverPull.mp3"},
        {spinMusicSample, "CAStoryboard.mp3"}, {featureTriggerSample, "CABonus.mp3"},
        {extraSample, "CAWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // One anticipation sample per reel: reel index 0 opens CABonusTrig1.mp3 and index 4 opens
    // CABonusTrig5.mp3.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "CABonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "CACounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "CAStinger.wav");
    MakeIfEmpty(freeSpinMusic);
    freeSpinMusic->Load(SoundPath("CASpinMusic.mp3"));
    // Relay point at 59235 ms, about 59.2 s into the track.
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    OpenOwnStream(heartSample, "CAFreeSpinHeart.mp3");
}

void ZozeroDuvurRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Resetting leaves the music null, so StartFreeSpinMusic, StopFreeSpinMusic and UpdateSounds
    // skip it until the next load.
    freeSpinMusic.reset();
    heartSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = ZozeroDuvurRemasteredSlotGameClass;
// Rows run in order, each tagged with a load progress from 0 to 95. AllocateAnimationsStep sizes
// the animations before the four LoadAnimationsStep rows at 30 to 45 fill them. The folder
// switches back from SymbolsFolder to GfxFolder at 50, and MakeOwnPicturesStep creates the arrow,
// cupid and banner surfaces before the rows at 55 to 65 load into them.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(4)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateNormal.psd")},
    {10, &Machine::freeSpinReelPlate, "ReelPlateFreeSpins.psd", false},
    // The pages sit in the machine's folder itself.
    {10, Plan::PayTablePages("Payglass%d.psd")},
    {10, Plan::LineBetOverlays("25SkittleL.psd", "25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, &Machine::LoadAnimationsStep},
    {45, &Machine::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The machine's own pictures; 70 to 95 load nothing, each still takes a frame.
    {50, Plan::Folder(GfxFolder)},
    {50, &Machine::MakeOwnPicturesStep},
    {55, &Machine::wildArrowPicture, "Symbols\\WildArrow.00.psd", true},
    {60, &Machine::LoadCupidFramesStep},
    {65, &Machine::LoadBannerFramesStep},
    {70, Plan::Nothing()},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void ZozeroDuvurRemasteredSlotGameClass::LoadGraphics() {
    // symbolAnimations is handed to the plan along with the steps.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void ZozeroDuvurRemasteredSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frame counts come from the SymbolAnimations table, one entry per symbol.
    for (int i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

// The symbols of AnimationLoadSteps' row for `progress` (30 to 45), with alpha.
void ZozeroDuvurRemasteredSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Maps progress to a row: 30 gives row 0, 35 row 1, 40 row 2 and 45 row 3.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    // Ids are 1-based, so symbol n uses table entry and animation n - 1.
    for (int32_t symbol = first; symbol < first + count; ++symbol) {
        const std::string pattern = std::string(SymbolsFolder) + SymbolAnimations[symbol - 1].pattern;
        symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr,
                                                false);
    }
}

void ZozeroDuvurRemasteredSlotGameClass::MakeOwnPicturesStep(int32_t) {
    // Only empty slots are made, so a reload reuses earlier surfaces. This step must run before
    // the frame steps, which call through these surfaces without a null check.
    MakeIfEmpty(wildArrowPicture);
    for (Owned<ZandorSurface>& picture : cupidPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : bannerPictures)
        MakeIfEmpty(picture);
}

void ZozeroDuvurRemasteredSlotGameClass::LoadCupidFramesStep(int32_t) {
    char name[96];
    for (int frame = 0; frame < CupidFrames; ++frame) {
        // Two-digit frame numbers: frame 3 loads RandomCupid.03.psd.
        std::snprintf(name, sizeof name, "RandomCupid\\RandomCupid.%02d.psd", frame);
        cupidPictures[frame]->LoadFromFolder(name, true);
    }
}

void ZozeroDuvurRemasteredSlotGameClass::LoadBannerFramesStep(int32_t) {
    char name[96];
    for (int frame = 0; frame < BannerFrames; ++frame) {
        // Frames 00 to 09 of the banner.
        std::snprintf(name, sizeof name, "FreeSpinsBanner\\FreeSpinsBanner.%02d.psd", frame);
        bannerPictures[frame]->LoadFromFolder(name, true);
    }
}

void ZozeroDuvurRemasteredSlotGameClass::FreeOwnGraphics() {
    // After the reset, the drawing code's null checks skip the cupid and the banner.
    for (Owned<ZandorSurface>& picture : cupidPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : bannerPictures)
        picture.reset();
}

void ZozeroDuvurRemasteredSlotGameClass::UnloadGraphics() {
    // Planned graphics go first, then the cupid and banner frames.
    UnloadPlannedGraphics();
    FreeOwnGraphics();
}
