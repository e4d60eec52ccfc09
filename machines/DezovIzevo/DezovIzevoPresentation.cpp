// The pictures and sounds of "Dezov Izevo": the staged loading, the reels with the banners of marked
// stops, the bonus reel plate and the multiplier meter, the logo, the dashboard texts and the sounds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DezovIzevo/DezovIzevo.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DezovIzevo;
using namespace dashboard;

namespace {

// Minimum wait, in milliseconds, after the win cycle ends before RoundClosing reports the
// free-spin round as closing. For example, a cycle that ends at time t closes the round after t +
// 2000.
constexpr uint32_t RoundEndWaitMs = 2000;
constexpr uint32_t MusicFadeMs = 750;
// Frame time given to logoPictures.LoadFrames, so each logo picture stays on screen for 12
// seconds.
constexpr uint32_t LogoPictureMs = 12000;
// Number of frames reserved for the logo box animation by Plan::AllocateLogo at step 5, before
// Plan::Logo fills them at step 45.
constexpr int32_t LogoBoxFrames = 30;
constexpr int32_t LogoPictureCount = 5;
// The meter's digits are centred on this point in both directions (CentreBoth).
constexpr Point MultiplierCentre{707, 559};

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// The pattern must hold exactly one integer conversion. snprintf truncates a name longer than 127
// characters instead of overrunning the buffer.
std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// A null picture draws nothing. An alpha of 255 or more draws the picture plain, and anything
// lower draws it blended. The callers here return before ever passing a negative alpha.
void DrawAtAlpha(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}

// True when the symbol appears in any row of the reel's column.
bool ReelShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// An empty sequence never counts as finished. A 20-frame animation counts as finished at position
// 19.
bool ShowsLastFrame(const FrameAnimation& animation) {
    const int length = animation.GetSequenceLength();
    return length > 0 && animation.GetPosition() == length - 1;
}

} // namespace

// ----- Loading -----

namespace {
using Machine = DezovIzevoSlotGameClass;

// A gem series' frames from the bonus folder.
void LoadGemFrames(Owned<ZandorSurface>* frames, const GemFrames& set) {
    // Frames are stored from index 0 but numbered from set.first. ShatterFrames (first 11, count
    // 34) loads files .11 to .44 into frames[0] to frames[33], so the array must have room for
    // set.count entries.
    for (int32_t index = 0; index < set.count; ++index)
        MakeIfEmpty(frames[index])
            ->Load(std::string(BonusFolder) + Numbered(set.pattern, set.first + index), true);
}

// The first number of each row is the progress value passed to the member steps, and some steps
// depend on it. AnimationsStep loads only the animations whose step equals 30, 35 or 40, and
// LoadGemEffectStep turns 75/80/85 into gem kind 0/1/2. Changing these numbers breaks those
// mappings. Allocation at 5 comes before the animation loads, and MakeGemFramesStep at 55 comes
// before the gem loaders.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoBoxFrames)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("BaseGame\\ReelPlate.psd")},
    {10, &Machine::bonusReelPlate, "Bonus\\BonusReelPlate.psd", false},
    {10, &Machine::HelpScreensStep},
    {10, Plan::LineBetOverlays("BaseGame\\LineBetOverlayL.psd", "BaseGame\\LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, &Machine::LogoPicturesStep},
    {45, Plan::Logo(LogoBoxPattern, 0, false, AnimationFrameMs)},
    {45, Plan::Folder(BannerFolder)},
    {45, &Machine::plusOneWildBanner, "Plus1WildBanner.psd", true},
    {50, &Machine::LoadFullWildStep},
    {55, &Machine::MakeGemFramesStep},
    {60, &Machine::LoadSparkleStep},
    {65, &Machine::LoadShatterStep},
    {70, &Machine::LoadThrownGemStep},
    {75, &Machine::LoadGemEffectStep},
    {80, &Machine::LoadGemEffectStep},
    {85, &Machine::LoadGemEffectStep},
    {90, &Machine::LoadMultiplierStep},
    {95, Plan::Nothing()},
};
} // namespace

// The logo pictures and the symbols that have an animation get their empty frames.
void DezovIzevoSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Reserves the five logo frames that LogoPicturesStep fills at step 45.
    logoPictures.AllocateFrames(LogoPictureCount);
    // symbolAnimations is indexed from 0, so symbol id = index + 1. Entries with 0 frames (ids 12
    // and 13) get no frames.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (AnimationFiles[symbol].frames > 0)
            symbolAnimations[symbol].AllocateFrames(AnimationFiles[symbol].frames);
}

// The pay-table pages are the first six help screens.
void DezovIzevoSlotGameClass::HelpScreensStep(int32_t) {
    char name[160];
    // At most six pages are loaded, fewer if payTablePageCount is smaller. They are Payglass1 to
    // Payglass6.
    for (int32_t page = 0; page < payTablePageCount && page < 6; ++page) {
        std::snprintf(name, sizeof name, "HelpScreens\\Payglass%d.psd", page + 1);
        payTablePages[page]->LoadFromFolder(name, false);
    }
}

// The animations whose step this is, each from its own folder under the symbols.
void DezovIzevoSlotGameClass::AnimationsStep(int32_t progress) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
        const AnimationFile& file = AnimationFiles[symbol];
        // Progress 30 loads ids 1-4, 35 loads ids 5-8, and 40 loads ids 9, 10, 11 and 14. Ids 12
        // and 13 carry step 0, which no AnimationsStep row uses, so their null names are never
        // read.
        if (file.step != progress) continue;
        // For id 1 this gives SymbolsFolder + "BlueGemsAnim\BlueGems.%02d.psd", which LoadFrames
        // numbers from 0.
        const std::string pattern = std::string(SymbolsFolder) + file.folder + "\\" + file.stem + ".%02d.psd";
        symbolAnimations[symbol].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

void DezovIzevoSlotGameClass::LogoPicturesStep(int32_t) {
    logoPictures.LoadFrames(LogoPattern, 1, false, LogoPictureMs, 0, nullptr, false);
}

// The base game's plan up to 50, the features' after.
void DezovIzevoSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DezovIzevoSlotGameClass::LoadFullWildStep(int32_t) {
    // Each of the three rows gets FullWildFrameCount frames from its own pattern, numbered .00 to
    // .39.
    for (int32_t row = 0; row < RowCount; ++row)
        for (int32_t frame = 0; frame < FullWildFrameCount; ++frame)
            MakeIfEmpty(fullWildFrames[row][frame])
                ->Load(std::string(FullWildFolder) + Numbered(FullWildPatterns[row], frame), true);
}

// Every gem frame made before the steps fill them (an effect may have fewer frames than it has room).
void DezovIzevoSlotGameClass::MakeGemFramesStep(int32_t) {
    for (Owned<ZandorSurface>& frame : gemSparkleFrames)
        MakeIfEmpty(frame);
    for (Owned<ZandorSurface>& frame : gemShatterFrames)
        MakeIfEmpty(frame);
    for (Owned<ZandorSurface>& frame : thrownGemFrames)
        MakeIfEmpty(frame);
    for (auto& kind : gemEffectFrames)
        for (Owned<ZandorSurface>& frame : kind)
            MakeIfEmpty(frame);
}

void DezovIzevoSlotGameClass::LoadSparkleStep(int32_t) {
    LoadGemFrames(gemSparkleFrames, SparkleFrames);
}

void DezovIzevoSlotGameClass::LoadShatterStep(int32_t) {
    LoadGemFrames(gemShatterFrames, ShatterFrames);
}

void DezovIzevoSlotGameClass::LoadThrownGemStep(int32_t) {
    LoadGemFrames(thrownGemFrames, ThrownGemFrames);
}

// One gem kind's effect a step, 75 to 85.
void DezovIzevoSlotGameClass::LoadGemEffectStep(int32_t progress) {
    // (75 - 75) / 5 = 0 is the double wild, 80 gives 1 (extra free spin), and 85 gives 2
    // (multiplier up). These indices follow EffectFrames.
    LoadGemFrames(gemEffectFrames[(progress - 75) / 5], EffectFrames[(progress - 75) / 5]);
}

void DezovIzevoSlotGameClass::LoadMultiplierStep(int32_t) {
    MakeIfEmpty(multiplierMeter)->Load(std::string(BonusFolder) + "MultiplierMeter.psd", false);
    // Sets up 32 x 70 cells with 11 glyphs starting at '0', so the eleventh glyph is ':'. DrawLogo
    // appends that colon after the number.
    MakeIfEmpty(multiplierFont)
        ->Init(32, 70, std::string(BonusFolder) + "MultiplierFont.psd", 11, MultiplierFontWidths, 11, '0');
}

// Frees the pictures of load steps 50 to 90. The +1 wild banner and the logo pictures are not
// freed here.
void DezovIzevoSlotGameClass::UnloadFeatureGraphics() {
    for (auto& row : fullWildFrames)
        for (Owned<ZandorSurface>& frame : row)
            frame.reset();
    for (Owned<ZandorSurface>& frame : gemSparkleFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : gemShatterFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : thrownGemFrames)
        frame.reset();
    for (auto& kind : gemEffectFrames)
        for (Owned<ZandorSurface>& frame : kind)
            frame.reset();
    multiplierMeter.reset();
    multiplierFont.reset();
}

// Releases the planned graphics first, then the feature pictures, then the logo picture frames
// that AllocateAnimationsStep reserved.
void DezovIzevoSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadFeatureGraphics();
    logoPictures.Free();
}

// ----- Sounds -----

void DezovIzevoSlotGameClass::LoadSounds() {
    // The standard slot sounds load first; the machine's own streams follow.
    LoadStandardSlotSounds();
    OpenOwnStream(reelStopSample, "GBReelStop.mp3");
    OpenOwnStream(leverSample, "GBLeverPull.mp3");
    OpenOwnStream(spinMusicSample, "GBStoryboard.mp3");
    OpenOwnStream(featureTriggerSample, "GBBonus.mp3");
    OpenOwnStream(extraSample, "GBWild.mp3");
    // Opens GBBonusTrig1 to GBBonusTrig3, one stream per anticipation step.
    for (int32_t step = 0; step < 3; ++step)
        OpenOwnStream(anticipationSamples[step], Numbered("GBBonusTrig%d.mp3", step + 1));
    OpenOwnStream(countUpLoopSample, "GBCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "GBStinger.wav");
    for (int32_t index = 0; index < 2; ++index)
        OpenOwnStream(wildTriggerSamples[index], Numbered("GBWildTrig%d.mp3", index + 1));
    // Every entry opens the same file. PlayAnticipationSound picks the entry by reel, so each reel
    // has its own copy.
    for (Owned<ZandorSample>& sample : ribbonSamples)
        OpenOwnStream(sample, "Bonus\\GBRibbonTrig.mp3");
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("Bonus\\GBSpinMusic.mp3"));
    // The free-spin music gets its relay point at FreeSpinMusicRelayMs (59000 ms).
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    OpenOwnStream(addFreeSpinSample, "Bonus\\GBAddFreeSpin.mp3");
    OpenOwnStream(addMultiplierSample, "Bonus\\GBAddMult.mp3");
    OpenOwnStream(addWildSample, "Bonus\\GBAddWild.mp3");
    for (Owned<ZandorSample>& sample : explodeSamples)
        OpenOwnStream(sample, "Bonus\\GBSymbolExplode.mp3");
    for (Owned<ZandorSample>& sample : flyInSamples)
        OpenOwnStream(sample, "Bonus\\GBFlyIn.mp3");
}

void DezovIzevoSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the two wild trigger streams are reset here; the other machine streams are released
    // through the arrays and members below.
    for (auto* samples : {&wildTriggerSamples[0], &wildTriggerSamples[1]})
        samples->reset();
    for (auto* samples : {&ribbonSamples, &explodeSamples, &flyInSamples})
        for (Owned<ZandorSample>& sample : *samples)
            sample.reset();
    freeSpinMusic.reset();
    addFreeSpinSample.reset();
    addMultiplierSample.reset();
    addWildSample.reset();
}

void DezovIzevoSlotGameClass::PlayWinSound() {
    // The free spins play no win sound.
    if (freeSpinsRunning) return;
    PlayBestLineWinSound(WinSoundFiles);
}

void DezovIzevoSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Reels outside 0 to ReelCount - 1 play nothing.
    if (reel < 0 || reel >= ReelCount) return;
    if (freeSpinsRunning) {
        // In free spins, a reel with any marked cell plays its own ribbon sound once. The break
        // stops a second play for the same reel. The base-game sounds below are skipped.
        for (int32_t row = 0; row < RowCount; ++row)
            if (IsMarkedCell(reel, row)) {
                PlayOnceIfAudible(ribbonSamples[reel], EffectsVolumePercent());
                break;
            }
        return;
    }
    PlayTriggerSymbolAnticipation(reel, symbols, BonusSymbol, {1, 2, 3});
    // Once the outer reels are wild, no wild trigger sound plays.
    if (outerReelsWild) return;
    const bool firstShows = ReelShows(reelWindow[0], SpecialWild);
    if (reel == 0 && firstShows) PlayOnceIfAudible(wildTriggerSamples[0], EffectsVolumePercent());
    // The last reel's trigger needs special wilds on both the first and last reels. It is held
    // back when reels 1, 2 and 3 all show the bonus symbol, which is the case
    // PlayTriggerSymbolAnticipation covers.
    if (reel == ReelCount - 1 && firstShows && ReelShows(reelWindow[ReelCount - 1], SpecialWild) &&
        !(ReelShows(reelWindow[1], BonusSymbol) && ReelShows(reelWindow[2], BonusSymbol) &&
          ReelShows(reelWindow[3], BonusSymbol)))
        PlayOnceIfAudible(wildTriggerSamples[1], EffectsVolumePercent());
}

void DezovIzevoSlotGameClass::PlayFeatureTriggerSound() {
    // A free-spin trigger reopens the GBBonus stream for this sound.
    if (freeSpinsTriggered) {
        MakeIfEmpty(featureTriggerSample)->OpenStream(SoundPath("GBBonus.mp3"));
        return;
    }
    // In-game bonuses start in silence. The empty sample replaces the old one, which is freed with it,
    // so a round of many gem throws leaves nothing behind.
    featureTriggerSample.reset(new ZandorSample);
}

void DezovIzevoSlotGameClass::StartFreeSpinMusic() {
    // Without loaded music there is nothing to start.
    if (!freeSpinMusic) return;
    freeSpinMusic->Play(0);
    // The playing copy fades in over 750 ms up to the music volume.
    if (ZandorSample* music = freeSpinMusic->CurrentCopy())
        music->FadeIn(MusicFadeMs, MusicVolumePercent(), 0);
}

void DezovIzevoSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic)
        if (ZandorSample* music = freeSpinMusic->CurrentCopy())
            music->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    // The round is closing: its gems and wild cells go before the base window is paid again.
    ResetGems();
    // Each two-dimensional array is filled as ReelCount * RowCount contiguous cells.
    std::fill(&wildCells[0][0], &wildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&doubleWildCells[0][0], &doubleWildCells[0][0] + ReelCount * RowCount, 0);
}

// ----- Reels -----

bool DezovIzevoSlotGameClass::RoundClosing() const {
    // All four must hold: free spins running, none left, the win cycle done, and more than
    // RoundEndWaitMs since it ended.
    return freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone &&
           timeGetTime() - winCycleDoneTime > RoundEndWaitMs;
}

int32_t DezovIzevoSlotGameClass::ClosingAlpha() const {
    // Alpha drops by 1 every 10 ms from freeSpinFadeStart. After 500 ms it is 205, and from 2550
    // ms it stays at 0. The unsigned subtraction keeps working across a timer wrap.
    return 255 - static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - freeSpinFadeStart) / 10, 255));
}

// -1 means the free-spin pictures are not drawn at all, and both callers return on a negative
// value.
int32_t DezovIzevoSlotGameClass::FreeSpinPicturesAlpha() const {
    if (RoundClosing()) return ClosingAlpha();
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        return static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - featureStartTime) / 8, 255));
    return freeSpinsRunning ? 255 : -1;
}

ZandorSurface* DezovIzevoSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    // Outside free spins, or for an out-of-range stop, no overlay is returned. Otherwise only
    // marked stops return the +1 wild banner.
    if (!freeSpinsRunning || reel < 0 || reel >= ReelCount || position < 0 || position >= StripLength)
        return nullptr;
    return markedStops[reel][position] ? plusOneWildBanner.get() : nullptr;
}

void DezovIzevoSlotGameClass::DrawBannerOverCell(int32_t reel, int32_t row, int32_t alpha) {
    if (!freeSpinsRunning || !IsMarkedCell(reel, row)) return;
    // cellPositions is stored reel by reel, at index reel * RowCount + row.
    const Point cell = cellPositions[reel * RowCount + row];
    DrawAtAlpha(plusOneWildBanner.get(), cell.x, cell.y, alpha);
}

void DezovIzevoSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During a cross-fade the base class draws the reel unchanged.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const bool closing = RoundClosing();
    // While closing, every symbol and banner fades with ClosingAlpha and no cell is skipped.
    const int32_t alpha = closing ? ClosingAlpha() : 255;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[reel][row];
        const Point cell = cellPositions[reel * RowCount + row];
        // A revealed gem covers its cell once the spin has been paid again.
        if (gemsDone && IsGemTarget(reel, row, Revealed)) continue;
        if (!closing) {
            // The full-reel wild frames cover the special wild.
            if (symbol == SpecialWild && (outerReelsWild || spinState == FullReelWildsState)) continue;
            if (winCells[reel][row]) {
                // In these states a winning symbol that can animate is left to its animation.
                const bool winAnimated = spinState == SpinState::Idle || spinState == SpinState::ShowWins ||
                                         spinState == SpinState::WinCollected;
                if (winAnimated && CanAnimateAnySymbol(symbol)) continue;
                // A winning bonus symbol during a pending feature is left to DrawBonusTrigger.
                if (symbol == BonusSymbol && spinState == SpinState::FeaturePending &&
                    CanAnimateAnySymbol(symbol))
                    continue;
            }
        }
        DrawAtAlpha(SymbolPicture(symbol), cell.x, cell.y, alpha);
        DrawBannerOverCell(reel, row, alpha);
    }
}

void DezovIzevoSlotGameClass::DrawBonusTrigger() {
    // The bonus symbol (id 11) uses animation slot 10.
    DrawBonusSymbolAnimation(symbolAnimations[BonusSymbol - 1], BonusSymbol);
}

void DezovIzevoSlotGameClass::DrawReelPlateOverlay() {
    const int32_t alpha = FreeSpinPicturesAlpha();
    if (alpha < 0) return;
    DrawAtAlpha(bonusReelPlate.get(), 0, 0, alpha);
}

void DezovIzevoSlotGameClass::DrawLogo() {
    const uint32_t now = timeGetTime();
    // The logo alternates between the logo box animation and the logo pictures.
    if (logoBoxPlaying) {
        FiveReelSlotGameClass::DrawLogo();
        // When the box animation shows its last frame, the logo returns to the pictures and the
        // next box waits 25000 ms from now.
        if (ShowsLastFrame(logoAnimation)) {
            logoBoxPlaying = 0;
            logoBoxEndTime = now;
            logoBoxInterval = 25000;
        }
    } else {
        logoPictures.Update();
        logoPictures.DrawCurrentFrame(dashboardLayout.logoPosition.x, dashboardLayout.logoPosition.y);
        // The box restarts only when the pictures are on their last frame and more than
        // logoBoxInterval has passed since the box ended. The unsigned difference is widened to
        // int64 for the comparison.
        if (ShowsLastFrame(logoPictures) && static_cast<int64_t>(now - logoBoxEndTime) > logoBoxInterval) {
            logoAnimation.Restart();
            logoBoxPlaying = 1;
        }
    }
    // The multiplier meter and its digits share the free-spin alpha, so they fade with the bonus
    // reel plate.
    const int32_t alpha = FreeSpinPicturesAlpha();
    if (alpha < 0) return;
    DrawAtAlpha(multiplierMeter.get(), dashboardLayout.logoPosition.x, dashboardLayout.logoPosition.y, alpha);
    if (multiplierFont) {
        // Drawn every frame of the round: the digits are written directly, far cheaper than a printf.
        char text[kFormatBufferSize + 1];
        // For a multiplier of 3 the text becomes "3:", ending on the font's colon glyph.
        std::strcat(FormatNumber(text, multiplier, false), ":");
        multiplierFont->DrawText(MultiplierCentre.x, MultiplierCentre.y, text, CentreBoth, alpha);
    }
}

// ----- Dashboard texts and the in-game bonus screens -----

void DezovIzevoSlotGameClass::DrawInGameBonusWin() {
    // Free spins show the spins remaining; otherwise the usual dashboard messages are drawn.
    if (freeSpinsRunning)
        DrawSpinsRemainingWin();
    else
        DrawDashboardMessages();
}

// The drawing order layers the screen: the plate first, then the bonus overlay, meters, message
// and logo over it.
void DezovIzevoSlotGameClass::DrawBonusStateBackdrop(ZandorSurface* plate) {
    if (plate) plate->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
}

// Drawn after the reels. The pressed sound-button picture marks sound as off, and UpdateSounds
// runs last in the frame.
void DezovIzevoSlotGameClass::DrawBonusStateFront() {
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    UpdateSounds();
}
