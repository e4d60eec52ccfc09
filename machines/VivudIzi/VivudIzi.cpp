/*
 * Runs a five-reel slot machine on the shared engine. The constructor and InitGame fix the line
 * counts, the indices of the extra win slots and the symbol roles, and InitReelStrips picks one of
 * four strip sets from the free-spin flags and the balance mode. Line and scatter wins share one
 * multiplier that only applies while free spins run, and three FreeSpins symbols anywhere in the
 * window start or extend the free round. Loading walks a table of progress rows. Drawing swaps the
 * free symbol pictures into the engine's slots around each base draw and then restores them. The
 * wild overlay and multiplier state is reset in InitGame and RestartAnimations and advanced while
 * winning symbols are drawn.
 */
#include "machines/VivudIzi/VivudIzi.h"
#include "machines/VivudIzi/VivudIziTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VivudIzi;

namespace {

// The folder string is joined to the name as it is, so any separator must already be part of
// SoundFolder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Each call makes a new surface, so assigning the result to a member of `pictures` replaces
// whatever that member held.
Owned<ZandorSurface> LoadSurface(const char* name, bool hasAlpha) {
    Owned<ZandorSurface> surface(new ZandorSurface);
    surface->LoadFromFolder(name, hasAlpha);
    return surface;
}

} // namespace

// Frame i reads file number i + 11, so frames 0 to 28 read files 11 to 39; a frame that already
// exists is loaded again in place rather than made anew.
void VivudIziSlotGameClass::LoadWildOverlayFrames(Owned<ZandorSurface> (&frames)[WildOverlayFrames]) {
    char name[64];
    for (int i = 0; i < WildOverlayFrames; ++i) {
        std::snprintf(name, sizeof name, "2XWildOverlayAnim\\2XWildOverlay.%02d.psd", i + 11);
        MakeIfEmpty(frames[i])->LoadFromFolder(name, true);
    }
}

// Registers the machine id and descriptor, and sets the count-up loop's period and fade in
// milliseconds.
VivudIziSlotGameClass::VivudIziSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VivudIzi::Descriptor);
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
}

VivudIziSlotGameClass::~VivudIziSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VivudIziSlotGameClass::UnloadSounds();
    VivudIziSlotGameClass::UnloadGraphics();
}

const char* VivudIziSlotGameClass::GetTitle() {
    return "Divev Ozi";
}

int32_t VivudIziSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = FreeSpins;
    freeSpinSymbol = FreeSpins;
    wildSymbol = Sun;
    ResetAnticipationCounterB();
    freeSpinMultiplier = 1;
    freeRoundOver = 0;
    fullSpeedStarted = 0;
    awardScreenFrame = 0;
    awardDustFrame = 0;
    // The clocks start at the current time, so the first frame's elapsed time is measured from
    // this point and not from zero.
    awardScreenClock = awardDustClock = timeGetTime();
    wildOverlayRunning = 0;
    wildOverlayFrame = 0;
    wildOverlayClock = timeGetTime();
    ResetMultiplierFlights();
    return lineCount;
}

int32_t VivudIziSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The machine table is copied after the base initialisation, so it replaces the base table.
    CopyPayTable(VivudIziPayTable);
    return 0;
}

int32_t VivudIziSlotGameClass::InitReelStrips() {
    // Either flag selects the free strips. For example, triggered with balanceMode 1 gives
    // FreeDreamWorldStrips, and neither flag with balanceMode 0 gives BaseRealWorldStrips.
    const bool freeSet = freeSpinsTriggered || freeSpinsRunning;
    const bool dreamWorld = balanceMode != 0;
    const auto& strips = freeSet ? (dreamWorld ? FreeDreamWorldStrips : FreeRealWorldStrips)
                                 : (dreamWorld ? BaseDreamWorldStrips : BaseRealWorldStrips);
    CopyReelStrips(strips);
    return 0;
}

void VivudIziSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

// The machine has no bonus game: nothing triggers one.
void VivudIziSlotGameClass::StartBonusGame() {}
void VivudIziSlotGameClass::CheckBonusTrigger() {}
// The in-game trigger is drawn the same way as the bonus trigger, with the FreeSpins animation
// over its marked cells.
void VivudIziSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusTrigger();
}

// At most size - 1 characters are copied and the result is always terminated; a null buffer or a
// zero size writes nothing. Any index other than 0 or 1, negatives included, gets the third text.
// For example, size 5 with a 12-character text copies 4 characters and a terminator.
void VivudIziSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    const char* text = marqueeIndex == 0   ? MarqueeTexts[0]
                       : marqueeIndex == 1 ? MarqueeTexts[1]
                                           : MarqueeTexts[2];
    const size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// ----- Wins -----

int32_t VivudIziSlotGameClass::ClampedMultiplier() const {
    // For example, a multiplier of 0 gives 1 and a multiplier of 25 gives 20.
    return std::clamp(freeSpinMultiplier, 1, MaxMultiplier);
}

// Base-game wins always use 1, even if freeSpinMultiplier was left above 1 after a round.
int32_t VivudIziSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? ClampedMultiplier() : 1;
}

int32_t VivudIziSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The Sun stands in for every symbol but Scatter and FreeSpins; the free spins' multiplier scales
    // both pays before they are compared, and the Sun then doubles a line it completed for another
    // symbol.
    PaylineRule rule = StandardWildRule(Sun, SymbolsOf({Scatter, FreeSpins}), SymbolsOf({Scatter}));
    rule.factors[0] = {.factor = WinMultiplier()};
    // For example, with a multiplier of 3, a line paying 8 that the Sun completed becomes 24 and
    // is then doubled to 48.
    rule.factors[1] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return EvaluatePaylineRun(symbols, line, rule);
}

void VivudIziSlotGameClass::PayScatters() {
    // Scatter pays take the same multiplier as line pays.
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

// FreeSpins symbols are counted over the whole window, not along lines, so two on reel 1 and one
// on reel 4 make three. In both branches every FreeSpins cell is then marked as a win, so the
// trigger and winning-symbol draws animate those cells.
void VivudIziSlotGameClass::CheckInGameBonusTrigger() {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), FreeSpins));
    if (count < 3) return;
    if (freeSpinsRunning) {
        // A retrigger adds spins to the round; the spin itself ends as usual.
        freeSpinsLeft += FreeSpinsAwarded;
        lineWins[bonusLineIndex] = FreeSpinsAwarded;
    } else {
        // Clearing freeRoundOver marks the start of a new round.
        inGameBonusTriggered = 1;
        freeRoundOver = 0;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == FreeSpins) winCells[reel][row] = 1;
}

// The base picks the normal stops first. The flag then overrides three reels and is cleared, so it
// affects a single spin only.
void VivudIziSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: FreeSpins on reels 1, 3 and 5.
    stopTargets[0] = 7;
    stopTargets[2] = 7;
    stopTargets[4] = 7;
    forceFeature = 0;
}

// ----- Sounds -----

void VivudIziSlotGameClass::LoadSounds() {
    // Engine samples may be null and are opened only when present; the machine's own samples are
    // made on demand by OpenOwnStream.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "ASReelStop.mp3"},    {leverSample, "ASLeverPull.mp3"},
        {spinMusicSample, "ASStoryboard.mp3"}, {featureTriggerSample, "ASBonus.mp3"},
        {extraSample, "ASWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(anticipationSamples[0], "ASBonusTrig1.mp3");
    OpenOwnStream(anticipationSamples[1], "ASBonusTrig2.mp3");
    OpenOwnStream(anticipationSamples[2], "ASBonusTrig3.mp3");
    OpenOwnStream(sounds.acceleratingMusic, "ASSpinMusicAccelerate.mp3");
    OpenOwnStream(sounds.fullSpeedMusic, "ASSpinMusicFinalSpeed.mp3");
    OpenOwnStream(countUpLoopSample, "ASCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "ASStinger.wav");
    OpenOwnStream(sounds.doorTransitionSample, "ASDoorTransition.mp3");
    OpenOwnStream(sounds.doorOpenSample, "ASDoorOpen.mp3");
    OpenOwnStream(sounds.doorCloseSample, "ASDoorClose.mp3");
    OpenOwnStream(sounds.awardLoopSample, "ASCongratulationsLoop.wav");
}

void VivudIziSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Assigning an empty Sounds empties every machine-owned sample at once; the engine's samples
    // go through UnloadStandardSlotSounds.
    sounds = Sounds{};
}

// The multiplier flights are advanced and drawn from this per-frame update, but only while free
// spins run; the count-up loop is updated in every mode.
void VivudIziSlotGameClass::UpdateSounds() {
    if (freeSpinsRunning) {
        UpdateMultiplierFlights();
        DrawMultiplierFlights();
        UpdateFreeSpinMusic();
    }
    UpdateCountUpLoop();
}

// ----- Graphics -----

namespace {
// Loading runs the rows of the current progress, one progress value a frame; the machine's own steps
// load the pictures it keeps in `pictures`.
constexpr LoadRow<VivudIziSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(VivudIziSlotGameClass::SymbolCount)},
    {5, Plan::AllocateLogo(4)},
    {5, Plan::AllocateAnimations(BaseAnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("BaseGame\\ReelPlate.psd")},
    {10, &VivudIziSlotGameClass::LoadShadowsAndLeavesStep},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("BaseGame\\LineBetOverlayL.psd", "BaseGame\\LineBetOverlayR.psd")},
    {20, Plan::Folder(BaseSymbolsFolder)},
    {20, Plan::Symbols(BaseSymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(BaseAnimationsFolder, BaseAnimationFiles, 0, 3)},
    {35, Plan::Animations(BaseAnimationsFolder, BaseAnimationFiles, 3, 3)},
    {40, Plan::Animations(BaseAnimationsFolder, BaseAnimationFiles, 6, 3)},
    {45, Plan::Folder(BaseSymbolsFolder)},
    {45, &VivudIziSlotGameClass::LoadBaseWildOverlayStep},
    {45, Plan::Logo("..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\Logo%d.psd", 1, false, 12000)},
    // The free spins.
    {50, &VivudIziSlotGameClass::CreateFreePicturesStep},
    {50, Plan::AllocateAnimations(FreeAnimationFiles, 1)},
    {55, Plan::Folder(FreeModeFolder)},
    {55, &VivudIziSlotGameClass::LoadFreePlatesStep},
    {60, Plan::Folder(FreeSymbolsFolder)},
    {60, &VivudIziSlotGameClass::LoadFreeSymbolsStep},
    {65, Plan::Folder(FreeSymbolsFolder)},
    {65, &VivudIziSlotGameClass::LoadFreeWildOverlayStep},
    {70, Plan::Animations(FreeSymbolsFolder, FreeAnimationFiles, 0, 3, 1)},
    {75, Plan::Animations(FreeSymbolsFolder, FreeAnimationFiles, 3, 3, 1)},
    {80, Plan::Animations(FreeSymbolsFolder, FreeAnimationFiles, 6, 2, 1)},
    {85, Plan::Folder(AwardFolder)},
    {85, &VivudIziSlotGameClass::LoadAwardScreenStep},
    {90, Plan::Folder(AwardFolder)},
    {90, &VivudIziSlotGameClass::LoadAwardTextStep},
    {95, Plan::Folder(DustFolder)},
    {95, &VivudIziSlotGameClass::LoadAwardDustStep},
};
} // namespace

// The animation sets: 0 the base game's, 1 the free spins'.
void VivudIziSlotGameClass::LoadGraphics() {
    // Row order matters: a Folder row comes before the steps at the same progress that read from
    // that folder, and rows ending in 1 fill the second set.
    RunLoadPlan(LoadSteps, {baseAnimations, freeAnimations});
}

// The paths are relative to GfxFolder, which the progress-10 Folder row sets; the step's argument
// is unused.
void VivudIziSlotGameClass::LoadShadowsAndLeavesStep(int32_t) {
    pictures.topReelShadow = LoadSurface("BaseGame\\TopReelShadow.psd", true);
    pictures.bottomReelShadow = LoadSurface("BaseGame\\BottomReelShadow.psd", true);
    pictures.topLeaves = LoadSurface("BaseGame\\TopLeaves.psd", true);
    pictures.rightLeaves = LoadSurface("BaseGame\\RightLeaves.psd", true);
    pictures.leftLeaves = LoadSurface("BaseGame\\LeftLeaves.psd", true);
}

// Reads its frames relative to BaseSymbolsFolder, which the progress-45 row sets just before this
// step.
void VivudIziSlotGameClass::LoadBaseWildOverlayStep(int32_t) {
    LoadWildOverlayFrames(pictures.baseWildOverlay);
}

void VivudIziSlotGameClass::UnloadGraphics() {
    // Putting the base set back first leaves the free pictures in pictures.freeSymbolPictures,
    // where the Pictures reset below empties them.
    ShowSymbolSet(false);
    UnloadPlannedGraphics();
    pictures = Pictures{};
}

// swap_ranges exchanges all SymbolCount slots, so asking for the set already shown does nothing.
// For example, with the base set shown, ShowSymbolSet(true) swaps and returns false, and
// ShowSymbolSet(false) swaps the base set back.
bool VivudIziSlotGameClass::ShowSymbolSet(bool free) {
    const bool shown = freeSymbolsInSlots;
    if (free != shown) {
        std::swap_ranges(symbolPictures, symbolPictures + SymbolCount, pictures.freeSymbolPictures);
        freeSymbolsInSlots = free;
    }
    return shown;
}

FrameAnimation* VivudIziSlotGameClass::BaseAnimationOf(int32_t symbol) {
    return AnimationShowing(BaseAnimationFiles, baseAnimations, symbol);
}

// ----- Drawing -----

void VivudIziSlotGameClass::DrawReels() {
    // The previous set is restored afterwards, so the engine slots hold the same pictures after
    // this call as before it.
    const bool shown = ShowSymbolSet(freeSpinsRunning);
    FiveReelSlotGameClass::DrawReels();
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawSpinningReels() {
    const bool shown = ShowSymbolSet(freeSpinsRunning);
    FiveReelSlotGameClass::DrawSpinningReels();
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawReel(int32_t reel) {
    // During a cross-fade the slot contents are left as they are.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    // Unlike DrawReels, this switches to the free set as soon as the round is triggered, not only
    // while it runs.
    const bool shown = ShowSymbolSet(ShowsFreeSymbols());
    FiveReelSlotGameClass::DrawReel(reel);
    ShowSymbolSet(shown);
}

void VivudIziSlotGameClass::DrawReelFrame() {
    // Read once a frame; without either shadow the reels are not walked.
    ZandorSurface* const topShadow = pictures.topReelShadow.get();
    ZandorSurface* const bottomShadow = pictures.bottomReelShadow.get();
    for (int32_t reel = 0; reel < ReelCount && (topShadow || bottomShadow); ++reel) {
        // cellPositions is flat, reel * RowCount + row, so row 0 gives the reel's top cell; the
        // bottom shadow uses a fixed y.
        const Point top = cellPositions[reel * RowCount];
        if (topShadow) topShadow->Draw(top.x, top.y);
        if (bottomShadow) bottomShadow->Draw(top.x, 287);
    }
    // The door or award screen is drawn after the shadows and before the leaves, so the leaves
    // cover it.
    if (inGameBonusTriggered) DrawDoorOrAwardScreen();
    if (pictures.leftLeaves) pictures.leftLeaves->Draw(47, 0);
    if (pictures.rightLeaves) pictures.rightLeaves->Draw(708, 0);
    if (pictures.topLeaves) pictures.topLeaves->Draw(110, 0);
}

void VivudIziSlotGameClass::DrawWinningSymbols() {
    const bool free = freeSpinsRunning != 0;
    // The free set has no FreeSpins animation, so the base one is updated too and chosen for
    // FreeSpins cells below.
    if (free) {
        for (FrameAnimation& animation : freeAnimations)
            animation.Update();
        BaseAnimationOf(FreeSpins)->Update();
    } else {
        for (FrameAnimation& animation : baseAnimations)
            animation.Update();
    }
    FrameAnimation* sun = free ? FreeAnimationOf(Sun) : BaseAnimationOf(Sun);
    // The overlay starts once, when the Sun animation reaches SunOverlayStartPosition, and keeps
    // running until RestartAnimations clears it.
    if (!wildOverlayRunning && sun->GetPosition() == SunOverlayStartPosition) {
        wildOverlayRunning = 1;
        wildOverlayFrame = 0;
        wildOverlayClock = timeGetTime();
    }
    const Owned<ZandorSurface>* overlay = free ? pictures.freeWildOverlay : pictures.baseWildOverlay;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            FrameAnimation* animation =
                symbol == FreeSpins || !free ? BaseAnimationOf(symbol) : FreeAnimationOf(symbol);
            if (animation) animation->DrawCurrentFrame(cell.x, cell.y);
            if (symbol != Sun || !wildOverlayRunning) continue;
            const uint32_t now = timeGetTime();
            // The clock is checked only while a winning Sun is drawn, and it resets on each step,
            // so several Suns share one frame rate. Frames wrap, so frame 28 is followed by 0, and
            // the unsigned subtraction survives a wrap of the clock.
            if (now - wildOverlayClock > AnimationFrameMs) {
                wildOverlayFrame = (wildOverlayFrame + 1) % WildOverlayFrames;
                wildOverlayClock = now;
            }
            if (overlay[wildOverlayFrame]) overlay[wildOverlayFrame]->Draw(cell.x - 9, cell.y - 8);
        }
    }
}

void VivudIziSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = BaseAnimationOf(FreeSpins);
    // Only the FreeSpins cells that CheckInGameBonusTrigger marked are drawn.
    animation->UpdateHoldLast(4000);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == FreeSpins) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

// Each restart during free spins raises the multiplier by one up to MaxMultiplier: 19 becomes 20,
// and 20 stays 20. The overlay is reset so that it waits for the Sun again, and only the base
// animations restart.
void VivudIziSlotGameClass::RestartAnimations() {
    if (freeSpinsRunning) {
        freeSpinMultiplier = std::min(freeSpinMultiplier + 1, MaxMultiplier);
        ResetMultiplierFlights();
    }
    wildOverlayRunning = 0;
    wildOverlayFrame = 0;
    wildOverlayClock = timeGetTime();
    for (FrameAnimation& animation : baseAnimations)
        animation.Restart();
}

void VivudIziSlotGameClass::DrawLogo() {
    // Outside the free display the base logo is drawn. Inside it, the box is drawn and then the
    // clamped multiplier followed by ":", and a missing font leaves only the box.
    if (!ShowsFreeSymbols()) {
        FiveReelSlotGameClass::DrawLogo();
        return;
    }
    if (pictures.multiplierBox) pictures.multiplierBox->Draw(402, 520);
    if (!pictures.numberFont) return;
    // Drawn every frame: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 1];
    std::strcat(FormatNumber(text, ClampedMultiplier(), false), ":");
    pictures.numberFont->DrawText(563, 550, text, kFontRight | kFontCenterVertical);
}

void VivudIziSlotGameClass::UpdateSpin() {
    // The base update runs first so that lineCycleStepped reflects this frame's step.
    FiveReelSlotGameClass::UpdateSpin();
    // Each step of the free spins' line cycle sends the multiplier up out of the win on show.
    if (lineCycleStepped && freeSpinsRunning && AnyWinOnShow()) StartMultiplierFlights();
}

// Answers false when no slot shows a win, including when LineWinSlots is zero.
bool VivudIziSlotGameClass::AnyWinOnShow() const {
    for (int32_t index = 0; index < LineWinSlots; ++index)
        if (IsWinOnShow(index)) return true;
    return false;
}
