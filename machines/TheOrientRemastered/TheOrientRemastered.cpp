/*
 * Implements a five-reel machine on FiveReelSlotGameClass whose Wilds carry per-reel multipliers.
 * Each spin, ChooseReelStops draws a multiplier of 1 to 3 for reels 2 to 4. EvaluatePayline then
 * multiplies a line's pay by the sum of the multipliers of the Wilds it uses, and raises the
 * in-game bonus trigger. The machine's own sounds are opened from its sound folder, and graphics
 * come from a progress-keyed load plan. DrawWinningSymbols draws each winning Wild with the
 * animation for its reel's multiplier.
 */
#include "machines/TheOrientRemastered/TheOrientRemastered.h"
#include "machines/TheOrientRemastered/TheOrientRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace TheOrientRemastered;

namespace {

// Opens a sample slot on a file of the sound folder, making it first when needed.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    // The full path is SoundFolder followed by name, for example SoundFolder + "TORWild1.mp3".
    MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + name);
}

// snprintf cuts names longer than 159 characters.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// The lines' reels 2 to 4 carry the multipliers.
bool AllMultipliersTwo(const int32_t (&multipliers)[ReelCount]) {
    // Indices 0 and 4 are not checked; DrawWildMultipliers only ever sets indices 1 to 3.
    return multipliers[1] == 2 && multipliers[2] == 2 && multipliers[3] == 2;
}

} // namespace

// Sets the count-up loop's beat and fade lengths, and starts with the loop neither running, ended
// nor fading.
TheOrientRemasteredSlotGameClass::TheOrientRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, TheOrientRemastered::Descriptor);
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopFading = 0;
}

TheOrientRemasteredSlotGameClass::~TheOrientRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    TheOrientRemasteredSlotGameClass::UnloadSounds();
    TheOrientRemasteredSlotGameClass::UnloadGraphics();
}

const char* TheOrientRemasteredSlotGameClass::GetTitle() {
    return "Dad Edovoz Remastered";
}

int32_t TheOrientRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineCount;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    ResetAnticipationCounterC();
    // The array is zeroed, then DrawWildMultipliers fills indices 1 to 3. Indices 0 and 4 stay 0,
    // and a fresh game already has multipliers on reels 2 to 4.
    std::fill(std::begin(wildMultipliers), std::end(wildMultipliers), 0);
    DrawWildMultipliers();
    std::fill(std::begin(revealMarks), std::end(revealMarks), 0);
    return lineCount;
}

int32_t TheOrientRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t TheOrientRemasteredSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the dream-world strips through their cells member; zero
    // selects the real-world strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.cells : RealWorldStrips);
    return 0;
}

void TheOrientRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

bool TheOrientRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

// The machine has no bonus game; the line evaluation triggers the reveal.
void TheOrientRemasteredSlotGameClass::StartBonusGame() {}
void TheOrientRemasteredSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void TheOrientRemasteredSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}
void TheOrientRemasteredSlotGameClass::DrawInGameBonusWin() {
    EmptyFunction();
}

void TheOrientRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer, a zero size or any index other than 0 or 1 leaves the buffer untouched.
    if (!buffer || size == 0 || marqueeIndex < 0 || marqueeIndex > 1) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex]);
}

// ----- Wins -----

int32_t TheOrientRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The run starts from the leftmost symbol and grows while each next reel shows that symbol or
    // a Wild. A leading Wild matches later Wilds through the first test, so it adds no
    // multipliers. For example, Dragon, Wild ×3, Wild ×2, Dragon, then another symbol gives length
    // 4, a multiplier sum of 5 and a pay of PayFor(Dragon, 4) × betPerLine × 5.
    const int32_t symbol = symbols[0];
    int32_t length = 1;
    int32_t multiplierSum = 0;
    bool wildUsed = false;
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        if (symbols[reel] == symbol) {
            ++length;
        } else if (symbols[reel] == Wild && symbol != Scatter) {
            // Each Wild brings its own reel's multiplier.
            ++length;
            wildUsed = true;
            multiplierSum += wildMultipliers[reel];
        } else {
            break;
        }
    }
    // Scatter lines pay nothing here, because the loop never lets a Wild extend a Scatter run.
    if (symbol == Scatter) return 0;
    const int32_t symbolPay = PayFor(symbol, length) * betPerLine;
    // The five-Dragon statistic needs a total bet of 5 × LineCount and all three multipliers at 2.
    // It is counted before the zero-pay check, whether or not the line used Wilds.
    if (symbol == Dragon && length == ReelCount && totalBet == 5 * LineCount &&
        AllMultipliersTwo(wildMultipliers))
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    if (symbolPay <= 0) return 0;
    // Only a paying line that used a Wild sets wildInWin and the in-game bonus trigger.
    if (wildUsed) {
        wildInWin = 1;
        inGameBonusTriggered = 1;
    }
    PayLine(line, symbol, wildUsed ? symbolPay * multiplierSum : symbolPay);
    return length;
}

void TheOrientRemasteredSlotGameClass::DrawWildMultipliers() {
    // Each of reels 2 to 4 gets RandomUInt32() % 3 + 1, a value from 1 to 3.
    for (int32_t reel = 1; reel <= 3; ++reel)
        wildMultipliers[reel] = static_cast<int32_t>(RandomUInt32() % 3 + 1);
}

void TheOrientRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    DrawWildMultipliers();
    // The forced stops replace the stops chosen above, while the multipliers just drawn still
    // apply. forceFeature is cleared, so only one spin is forced.
    if (!forceFeature) return;
    // Developer key: the Wilds at position 12 of reels 2, 3 and 4 in view.
    std::copy(std::begin(ForcedStops), std::end(ForcedStops), stopTargets);
    forceFeature = 0;
}

// ----- Sounds -----

void TheOrientRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "TORReelStop.mp3");
    OpenSlot(leverSample, "TORLeverPull.mp3");
    OpenSlot(spinMusicSample, "TORStoryboard.mp3");
    OpenSlot(extraSample, "TORWild.mp3");
    OpenSlot(countUpLoopSample, "TORCounterLoop.wav");
    OpenSlot(countUpStingerSample, "TORStinger.wav");
    // Each reel's multiplierSounds gets TORWild1.mp3 to TORWild3.mp3 at indices 0 to 2, so the
    // index is the multiplier - 1.
    for (auto& reel : multiplierSounds)
        for (int32_t multiplier = 1; multiplier <= 3; ++multiplier)
            OpenSlot(reel[multiplier - 1], Numbered("TORWild%d.mp3", multiplier));
}

void TheOrientRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Along with the standard set, these samples and every multiplier sound are released here.
    countUpLoopSample.reset();
    countUpStingerSample.reset();
    for (auto& reel : multiplierSounds)
        for (Owned<ZandorSample>& sample : reel)
            sample.reset();
}

// ----- Graphics -----

namespace {
// The animation rows load indices 0–2, 4–6, 7–8 and 9–11, skipping index 3. The member-pointer row
// loads reelFramePicture from its file at progress 10.
constexpr LoadRow<TheOrientRemasteredSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate\\ReelPlate800.psd")},
    {10, &TheOrientRemasteredSlotGameClass::reelFramePicture, "Reelplate\\ReelframeOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("Reelplate\\25SkittleL.psd", "Reelplate\\25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    // Calligraphy to GreatWall; Sushi to Wave; Woman and Scatter; the multipliers and the logo. The
    // Scroll has no animation.
    {30, Plan::Animations(SymbolsFolder, AnimationFiles, 0, 3)},
    {35, Plan::Animations(SymbolsFolder, AnimationFiles, 4, 3)},
    {40, Plan::Animations(SymbolsFolder, AnimationFiles, 7, 2)},
    {45, Plan::Animations(SymbolsFolder, AnimationFiles, 9, 3)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // Steps 50 to 95 load nothing; each still takes a frame.
    {50, Plan::Nothing()},
    {55, Plan::Nothing()},
    {60, Plan::Nothing()},
    {65, Plan::Nothing()},
    {70, Plan::Nothing()},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void TheOrientRemasteredSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {animations});
}

void TheOrientRemasteredSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
}

// ----- Drawing -----

FrameAnimation& TheOrientRemasteredSlotGameClass::MultiplierAnimation(int32_t multiplier) {
    // Multipliers outside 1 to 3 are clamped, so 0 shows the first multiplier animation and
    // anything above 3 shows the last.
    return animations[MultiplierAnimations + std::clamp(multiplier, 1, 3) - 1];
}

void TheOrientRemasteredSlotGameClass::DrawWinningSymbols() {
    // Every animation advances on each call, winning or not. The Woman's and the multipliers'
    // animations ping-pong with a hold at each end, and the others stop on their last frame.
    for (int32_t i = 0; i < AnimationCount; ++i) {
        if (i == Woman - 1)
            animations[i].UpdatePingPong(WomanHoldMs, WomanHoldMs);
        else if (i >= MultiplierAnimations)
            animations[i].UpdatePingPong(MultiplierHoldMs, MultiplierHoldMs);
        else
            animations[i].UpdateHoldLast(0);
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            // The Scroll has no animation: its still picture stays.
            if (symbol == Wild)
                MultiplierAnimation(wildMultipliers[reel]).DrawCurrentFrame(cell.x, cell.y);
            else if (symbol >= 1 && symbol <= Scatter && symbol != Scroll)
                animations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
}

void TheOrientRemasteredSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(animations);
    // revealMarks is cleared together with the animations, so no mark from the last reveal stays
    // set.
    std::fill(std::begin(revealMarks), std::end(revealMarks), 0);
}

void TheOrientRemasteredSlotGameClass::DrawReelFrame() {
    if (!reelFramePicture) return;
    // The overlay is placed at the first cell's position plus the machine's shift, so it moves
    // with the reel layout.
    const Point top = cellPositions[0];
    reelFramePicture->Draw(top.x + ReelFrameShiftX, top.y + ReelFrameShiftY);
}
