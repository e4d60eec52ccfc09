/*
 * Slot machine built on FiveReelSlotGameClass that copies its pay table and reel strips, choosing
 * the real or dream strips by balanceMode, and loads sounds and pictures through the shared load
 * plan. Before the reels stop, each spin draws a moon multiplier that scales only a Moon run's own
 * line pay. Winning Moon cells show the matching moon animation, followed by a pulsing multiplier
 * picture. During free spins a re-spin decision, reopened by RestartAnimations, controls the
 * in-game bonus trigger and which reels count for the Bonus award. A panel fades in while a
 * feature is pending and fades out when the free spins close.
 */
#include "machines/RirozaDovez/RirozaDovez.h"
#include "machines/RirozaDovez/RirozaDovezTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RirozaDovez;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// True when any of the RowCount visible cells of one reel holds the symbol.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// The free-spin panel's place, and its fades' step.
constexpr Point PanelPosition{82, 11};
// With alpha capped at 255, a full panel fade takes 255 × 8 = 2040 ms.
constexpr uint32_t PanelFadeStepMs = 8;
// The panel starts fading only this long after the last win cycle of the free spins has finished.
constexpr uint32_t RoundEndWaitMs = 2000;
constexpr uint32_t MusicFadeMs = 1000;

} // namespace

// InitMachine registers the game id and descriptor; the overlay shift then adjusts
// lineBetOverlayLeftPos as the base constructor left it.
RirozaDovezSlotGameClass::RirozaDovezSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, RirozaDovez::Descriptor);
    // The left line-bet overlay of this machine's art sits 3 pixels right of the usual place.
    lineBetOverlayLeftPos.x += 3;
}

RirozaDovezSlotGameClass::~RirozaDovezSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RirozaDovezSlotGameClass::UnloadSounds();
    RirozaDovezSlotGameClass::UnloadGraphics();
}

const char* RirozaDovezSlotGameClass::GetTitle() {
    return "Zadode Vizuv";
}

// Places the scatter, bonus, free-spin and in-game-bonus pseudo-lines at 20 to 23, after the 20
// paylines; Bonus serves as both the bonus and the free-spin symbol, and the return value is the
// line count.
int32_t RirozaDovezSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    // The free-spin and in-game-bonus pseudo-lines change places against the usual order.
    freeSpinLineIndex = 22;
    inGameBonusLineIndex = 23;
    payTablePageCount = 4;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    // A multiplier of 1 to MaxMoonMultiplier is ready before the first spin; ChooseReelStops
    // redraws it on every spin.
    moonMultiplier = static_cast<int32_t>(RandomUInt32() % MaxMoonMultiplier + 1);
    const uint32_t now = timeGetTime();
    for (int32_t k = 0; k < MaxMoonMultiplier; ++k) {
        moonMultiplierShown[k] = 0;
        moonMultiplierFadingIn[k] = 1;
        moonMultiplierFadeStart[k] = now;
    }
    respinReel = 0;
    // Marks the re-spin question as answered, so no in-game bonus triggers until RestartAnimations
    // clears it.
    respinDecided = 1;
    return lineCount;
}

int32_t RirozaDovezSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RirozaDovezSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the dream strips' reels; zero selects the real strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.reels : RealWorldStrips);
    return 0;
}

void RirozaDovezSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RirozaDovezSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void RirozaDovezSlotGameClass::DrawBonusGameWin() {
    DrawAdditionalSpinsBonusWin();
}
void RirozaDovezSlotGameClass::DrawInGameBonusWin() {
    DrawSpinsRemainingWin();
}
void RirozaDovezSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}

// The machine never triggers a bonus game; the re-spin offer starts at once and draws nothing while
// it is pending.
void RirozaDovezSlotGameClass::StartBonusGame() {}
void RirozaDovezSlotGameClass::DrawInGameBonusTrigger() {}

void RirozaDovezSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t RirozaDovezSlotGameClass::MoonIndex() const {
    // Turns the multiplier into a zero-based array index, clamped first, so 3 gives 2 and any
    // value below 1 gives 0.
    return std::clamp(moonMultiplier, 1, MaxMoonMultiplier) - 1;
}

int32_t RirozaDovezSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylineRun run = ReadPaylineRun(symbols, BaseLineRule);
    // The moon multiplier scales a Moon run's own pay before it is weighed against the wilds' pay,
    // which it never scales.
    PaylineRule rule = BaseLineRule;
    // Only a Moon run gets the multiplier as its first factor, set on a copy so BaseLineRule stays
    // unscaled for other lines; a Moon run at multiplier 3 pays three times its table value.
    if (run.symbol == Moon) rule.factors[0] = {.factor = moonMultiplier, .symbolPayOnly = true};
    return PayPaylineRun(run, line, rule);
}

void RirozaDovezSlotGameClass::CheckInGameBonusTrigger() {
    // While free spins run and the re-spin is undecided, each check raises the in-game bonus.
    if (freeSpinsRunning && !respinDecided) inGameBonusTriggered = 1;
}

void RirozaDovezSlotGameClass::CheckBonusTrigger() {
    // During free spins judged only on the reels the player's answer to the offer leaves.
    AwardFreeSpinsOnSymbolCount(Bonus, 2, FreeSpinsAwarded, respinDecided != 0);
}

void RirozaDovezSlotGameClass::ChooseReelStops() {
    // Drawn before the stops, and kept for the whole spin, a re-spun reel included.
    moonMultiplier = static_cast<int32_t>(RandomUInt32() % MaxMoonMultiplier + 1);
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: stop 3 shows a Bonus on the bottom row of reels 1 and 5, stop 6 a Moon in the
    // middle row of every reel; the two take turns.
    if (forcedOutcome == 0) {
        // Outcomes 0 and 1 alternate; any other forcedOutcome leaves the random stops untouched.
        std::fill(std::begin(stopTargets), std::end(stopTargets), 3);
        forcedOutcome = 1;
    } else if (forcedOutcome == 1) {
        std::fill(std::begin(stopTargets), std::end(stopTargets), 6);
        forcedOutcome = 0;
    }
    // Cleared so that the forcing lasts one spin.
    forceFeature = 0;
}

// ----- Sounds -----

void RirozaDovezSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Engine samples are opened only when the standard load made them, while the machine's own
    // samples below are created when missing.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BBReelStop.mp3"},    {leverSample, "BBLeverPull.mp3"},
        {spinMusicSample, "BBStoryboard.mp3"}, {featureTriggerSample, "BBBonus.mp3"},
        {extraSample, "BBWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(anticipationSamples[0], "BBBonusTrig1.mp3");
    OpenOwnStream(anticipationSamples[1], "BBBonusTrig2.mp3");
    OpenOwnStream(freeSpinMusic, "BBSpinMusic.mp3");
    OpenOwnStream(respinSample, "BBReSpin.mp3");
    OpenOwnStream(reelHoverSample, "BBMouseOver.mp3");
}

void RirozaDovezSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample : {&freeSpinMusic, &respinSample, &reelHoverSample})
        sample->reset();
}

void RirozaDovezSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    // Each moon multiplier has a sound of its own.
    options.winFile = [this](int32_t symbol) -> const char* {
        // MoonIndex picks the sound of the current multiplier; every other symbol returns null.
        return symbol == Moon ? MoonArts[MoonIndex()].sound : nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void RirozaDovezSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // The first reel's stop starts the first build-up sound if it shows a Bonus; the last reel's
    // stop cuts that sound and plays the second only when both end reels show a Bonus.
    if (reel == 0) {
        if (ShowsSymbol(reelWindow[0], Bonus))
            PlayOnceIfAudible(anticipationSamples[0], EffectsVolumePercent());
    } else if (reel == ReelCount - 1) {
        if (anticipationSamples[0]) anticipationSamples[0]->Stop();
        if (ShowsSymbol(reelWindow[0], Bonus) && ShowsSymbol(reelWindow[ReelCount - 1], Bonus))
            PlayOnceIfAudible(anticipationSamples[1], EffectsVolumePercent());
    }
}

void RirozaDovezSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void RirozaDovezSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
}

// ----- Graphics -----

namespace {
using Riroza = RirozaDovezSlotGameClass;
constexpr const char* SharedFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* MoonMultiplierFiles[] = {"1X.psd", "2X.psd", "3X.psd", "4X.psd", "5X.psd"};
// Rows run in order, and a Folder row sets the folder that the rows after it read from, so moving
// a row across a Folder row changes where its files come from; the moon frames are allocated in an
// early row and loaded in a later one.
constexpr LoadRow<Riroza> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(SymbolAnimationFiles)},
    {5, &Riroza::AllocateMoonAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &Riroza::freeSpinsPanel, "FreeSpinsBackgroundMV.psd", false},
    {10, &Riroza::reelSelectFrame, "ReelSelect.psd", true},
    {10, Plan::PayTablePages()},
    // The twenty-line overlays shared by the machines; the next rows set their folder.
    {10, Plan::Folder(SharedFolder)},
    {10, Plan::LineBetOverlays("TwentyLineBetOverlayL.psd", "TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, SymbolAnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, SymbolAnimationFiles, 4, 5)},
    {40, &Riroza::LoadMoonAnimationsStep},
    {45, Plan::Folder(MultipliersFolder)},
    LoadRow<Riroza>::Each<&Riroza::moonMultiplierPictures>(45, MoonMultiplierFiles, true),
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, Plan::Nothing()},
};
} // namespace

void RirozaDovezSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations, moonAnimations});
}

void RirozaDovezSlotGameClass::AllocateMoonAnimationsStep(int32_t) {
    // Each multiplier's moon animation gets as many frames as its MoonArts entry gives.
    for (int k = 0; k < MaxMoonMultiplier; ++k)
        moonAnimations[k].AllocateFrames(MoonArts[k].frames);
}

void RirozaDovezSlotGameClass::LoadMoonAnimationsStep(int32_t) {
    for (int k = 0; k < MaxMoonMultiplier; ++k) {
        const std::string pattern = std::string(AnimationsFolder) + MoonArts[k].pattern;
        moonAnimations[k].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

void RirozaDovezSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
}

// ----- Drawing -----

FrameAnimation* RirozaDovezSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(SymbolAnimationFiles, symbolAnimations, symbol);
}

// Hides every multiplier picture with a fresh fade-in clock, restarts both animation sets, and
// reopens the re-spin decision with no reel chosen (-1).
void RirozaDovezSlotGameClass::RestartAnimations() {
    const uint32_t now = timeGetTime();
    for (int32_t k = 0; k < MaxMoonMultiplier; ++k) {
        moonMultiplierShown[k] = 0;
        moonMultiplierFadingIn[k] = 1;
        moonMultiplierFadeStart[k] = now;
    }
    RestartAllSymbolAnimations(symbolAnimations);
    RestartAllSymbolAnimations(moonAnimations);
    respinDecided = 0;
    respinReel = -1;
}

void RirozaDovezSlotGameClass::DrawWinningSymbols() {
    const uint32_t now = timeGetTime();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    // A moon animation that has reached its last frame brings its multiplier picture in.
    for (int32_t k = 0; k < MaxMoonMultiplier; ++k) {
        // The last-frame check runs before Update, so the picture appears once the animation rests
        // on its final frame, and only once per restart.
        if (moonMultiplierShown[k] || moonAnimations[k].GetPosition() != MoonArts[k].frames - 1) continue;
        moonMultiplierShown[k] = 1;
        moonMultiplierFadingIn[k] = 1;
        moonMultiplierFadeStart[k] = now;
    }
    for (FrameAnimation& animation : moonAnimations)
        animation.Update();

    // Only the current multiplier's animation and picture are drawn, on every winning Moon cell.
    const int32_t m = MoonIndex();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol != Moon) {
                if (FrameAnimation* animation = AnimationOf(symbol))
                    animation->DrawCurrentFrame(cell.x, cell.y);
                continue;
            }
            moonAnimations[m].DrawCurrentFrame(cell.x, cell.y);
            if (!moonMultiplierShown[m]) continue;
            const uint32_t since = now - moonMultiplierFadeStart[m];
            // Alpha rises one step per MoonFadeStepMs up to 255; when fading out, the picture is
            // drawn at 255 - a.
            const int32_t a = static_cast<int32_t>(std::min<uint32_t>(since / MoonFadeStepMs, 255));
            if (moonMultiplierPictures[m])
                moonMultiplierPictures[m]->DrawBlended(cell.x, cell.y,
                                                       moonMultiplierFadingIn[m] ? a : 255 - a);
            // Once fully faded and past MoonFadeCycleMs, the direction flips and the clock
            // restarts, so the picture pulses in and out.
            if (a == 255 && since > MoonFadeCycleMs) {
                moonMultiplierFadingIn[m] = !moonMultiplierFadingIn[m];
                moonMultiplierFadeStart[m] = now;
            }
        }
    }
}

void RirozaDovezSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void RirozaDovezSlotGameClass::DrawLogo() {
    // The panel is drawn after the logo so that it sits on top.
    FiveReelSlotGameClass::DrawLogo();
    DrawFreeSpinsPanel();
}

// Fully opaque during free spins; once the round closes it fades out from freeSpinFadeStart, and
// while a feature is pending it fades in from featureStartTime; otherwise it is not drawn.
void RirozaDovezSlotGameClass::DrawFreeSpinsPanel() {
    if (!freeSpinsPanel) return;
    const uint32_t now = timeGetTime();
    if (freeSpinsRunning) {
        // The round is closing when the wins are shown, the win cycle ended more than 2000 ms ago,
        // nothing was won in free spins and no spins are left.
        const bool roundClosing = spinState == SpinState::ShowWins && winCycleDone &&
                                  now - winCycleDoneTime > RoundEndWaitMs && freeSpinWin <= 0 &&
                                  freeSpinsLeft == 0;
        if (!roundClosing) {
            freeSpinsPanel->Draw(PanelPosition.x, PanelPosition.y);
            return;
        }
        const uint32_t step = std::min<uint32_t>((now - freeSpinFadeStart) / PanelFadeStepMs, 255);
        freeSpinsPanel->DrawBlended(PanelPosition.x, PanelPosition.y, 255 - static_cast<int>(step));
    } else if (spinState == SpinState::FeaturePending) {
        const uint32_t step = std::min<uint32_t>((now - featureStartTime) / PanelFadeStepMs, 255);
        freeSpinsPanel->DrawBlended(PanelPosition.x, PanelPosition.y, static_cast<int>(step));
    }
}
