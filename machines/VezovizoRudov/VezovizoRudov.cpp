/*
 * Runs one five-reel slot machine on top of FiveReelSlotGameClass: it installs the machine's pay
 * table, strip set and line indices, pays line wins and a sign scatter, and picks one of two bonus
 * games from the trigger symbols. A scatter of three or more signs gives each sign reel a random
 * number, pays the sum times the total bet at once, and sets inGameBonusTriggered. While that flag
 * is set, the bonus hooks run the sign reveal, which writes one reel's number per chalk sound and
 * then ends the spin. Otherwise the hooks go to the lemonade stand or the shell game chosen by
 * bonusKind. Sounds load by name from the sound folder, and graphics load through the LoadSteps
 * plan.
 */
#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "machines/VezovizoRudov/VezovizoRudovTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VezovizoRudov;

namespace {

// Joins the sound folder and a bare file name; every path that LoadSounds opens is built here.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Row labels for feature group A; FillStatisticsPanel lists them beside the group that
// RecordBonusStatistics fills for the lemonade stand.
constexpr const char* LemonadeLabels[4] = {"Number of Lemonade Rounds:", "Average Lemonade Win:",
                                           "Largest Lemonade Win:", "Total Lemonade Winnings:"};
// Row labels for feature group B, the group that RecordBonusStatistics fills for every other bonus
// kind.
constexpr const char* LemonLabels[4] = {
    "Number of Lemon Rounds:", "Average Lemon Win:", "Largest Lemon Win:", "Total Lemon Winnings:"};

} // namespace

VezovizoRudovSlotGameClass::VezovizoRudovSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the game id and the descriptor from the tables before this class sets its own
    // layout.
    InitMachine(MachineGameId, VezovizoRudov::Descriptor);
    InitBonusLayout();
    // A machine made only to read its statistics has no use for the weather.
    if (client) {
        CreateSnowflakes();
        CreateLeaves();
    }
}

// Frees the weather only when a client exists, which matches the constructor that created it only
// then.
VezovizoRudovSlotGameClass::~VezovizoRudovSlotGameClass() {
    CloseMachine();
    if (client) {
        FreeSnowflakes();
        FreeLeaves();
    }
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    VezovizoRudovSlotGameClass::UnloadSounds();
    VezovizoRudovSlotGameClass::UnloadGraphics();
}

const char* VezovizoRudovSlotGameClass::GetTitle() {
    return "Vezovizo Rudov";
}

// The bonus screens' points and boxes are constants of the tables; only the engine's line-bet overlays
// move.
void VezovizoRudovSlotGameClass::InitBonusLayout() {
    lineBetOverlayLeftPos = {43, -4};
    lineBetOverlayRightPos = {717, -4};
}

int32_t VezovizoRudovSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = PitcherBonus;
    inGameBonusSymbol = LemonsBonus;
    scatterSymbol = Sign;
    ClearReveal();
    return lineCount;
}

int32_t VezovizoRudovSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VezovizoRudovSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips; zero selects RealWorld.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VezovizoRudovSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VezovizoRudovSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                     const MachineStatisticsRecord* record) {
    // The base rows come first; 22 and 27 are the numbers passed for the lemonade group and the
    // lemon group, with four labels each.
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, LemonadeLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, LemonLabels);
}
void VezovizoRudovSlotGameClass::CheckInGameBonusTrigger() {
    // The sign scatter sets the in-game trigger itself.
    EmptyFunction();
}
void VezovizoRudovSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void VezovizoRudovSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

// A null buffer or a zero size writes nothing; index 0 gets the first text, and any other index
// gets the second.
void VezovizoRudovSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", marqueeIndex == 0 ? "COOL REFRESHING CREDITS!" : "FRESHLY SQUEEZED!");
}

void VezovizoRudovSlotGameClass::RecordBonusStatistics() {
    // The bonus line's credits are multiplied in 64 bits, so a large award times the denomination
    // cannot overflow; for example, 2,000 credits at denomination 25 records 50,000.
    const int32_t group =
        bonusKind == LemonadeStand ? StatisticsWord::FeatureGroupA : StatisticsWord::FeatureGroupB;
    RecordFeatureRound(group, int64_t{lineWins[bonusLineIndex]} * denomination);
}

void VezovizoRudovSlotGameClass::PayBonusAward(int32_t award) {
    // The award must be in lineWins before RecordBonusStatistics runs, because that method reads
    // it back from the bonus line.
    lineWins[bonusLineIndex] = award;
    spinWin += award;
    lastWin += award;
    RecordBonusStatistics();
}

// ----- Wins and triggers -----

int32_t VezovizoRudovSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void VezovizoRudovSlotGameClass::PayScatters() {
    // Fewer than three signs anywhere in the window pay nothing, assign no numbers and start no
    // reveal.
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == Sign;
    if (count < 3) return;
    AssignSignNumbers();
    int32_t sum = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Sign) {
                // A reel's number is added once per sign on that reel. For example, signs on reels
                // 1, 3 and 4 numbered 5, 2 and 8 give a sum of 15; at a total bet of 9 that pays
                // 135.
                sum += signNumbers[reel];
                winCells[reel][row] = 1;
                reelHasSign[reel] = 1;
            }
    const int32_t pay = sum * totalBet;
    lineWins[scatterLineIndex] = pay;
    // The pay is credited now, and the flag routes the bonus hooks to the sign reveal;
    // UnpaidFeatureWinnings holds back the share of each number not yet written.
    inGameBonusTriggered = 1;
    AddToWin(pay);
}

void VezovizoRudovSlotGameClass::AssignSignNumbers() {
    std::fill(std::begin(signNumbers), std::end(signNumbers), 0);
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == Sign;
    // The low two bits choose one of rows 0 to 3, and that row serves every reel in this spin.
    const uint32_t row = RandomUInt32() & 3;
    // k counts the reels that show a sign, from left to right, and not single signs. The
    // three-sign and four-sign tables clamp k to their last column, because two signs on one reel
    // leave k smaller than count.
    int32_t k = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Sign) ==
            std::end(reelWindow[reel]))
            continue;
        // The strips never show more than five signs; a window that did reads the five-sign row.
        int32_t base = 0;
        if (count == 3)
            base = SignNumbers3[row][std::min(k, 2)];
        else if (count == 4)
            base = SignNumbers4[row][std::min(k, 3)];
        else
            base = SignNumbers5[row][k];
        // RandomUInt32() % 3 gives 0, 1 or 2, so each reel's number is its base plus -1, 0 or +1;
        // a base of 4 yields 3, 4 or 5.
        signNumbers[reel] = base + static_cast<int32_t>(RandomUInt32() % 3) - 1;
        ++k;
    }
}

void VezovizoRudovSlotGameClass::CheckBonusTrigger() {
    const auto shows = [this](int32_t reel, int32_t symbol) {
        return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
               std::end(reelWindow[reel]);
    };
    // A pitcher anywhere on each of reels 1 to 3 starts the lemonade stand. This test runs first,
    // so when lemons also qualify, the lemonade stand wins and no lemon cell is marked.
    if (shows(0, PitcherBonus) && shows(1, PitcherBonus) && shows(2, PitcherBonus)) {
        bonusTriggered = 1;
        bonusKind = LemonadeStand;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == PitcherBonus) winCells[reel][row] = 1;
        return;
    }
    // Lemons anywhere on each of reels 3 to 5 start the shell game; only those three reels are
    // scanned when marking cells.
    if (shows(2, LemonsBonus) && shows(3, LemonsBonus) && shows(4, LemonsBonus)) {
        bonusTriggered = 1;
        bonusKind = ShellGame;
        for (int32_t reel = 2; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == LemonsBonus) winCells[reel][row] = 1;
    }
}

void VezovizoRudovSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // A negative entry in ForcedStops keeps that reel's random stop. forcedOutcome then steps
    // through 0 to ForcedOutcomeCount - 1 and wraps, and clearing forceFeature limits the forcing
    // to one spin.
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    ++forcedOutcome;
    if (forcedOutcome > ForcedOutcomeCount - 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- The sign reveal -----

void VezovizoRudovSlotGameClass::ClearReveal() {
    // Runs from InitGame and from RestartAnimations, so each reveal starts at reel 0 with no
    // numbers shown.
    std::fill(std::begin(signRevealed), std::end(signRevealed), 0);
    std::fill(std::begin(reelHasSign), std::end(reelHasSign), 0);
    revealReel = 0;
}

void VezovizoRudovSlotGameClass::StartInGameBonus() {
    revealTime = timeGetTime();
}

bool VezovizoRudovSlotGameClass::ChalkPlaying() const {
    // A chalk sound whose sample is missing counts as silent, so the reveal never waits on it.
    for (BonusSound chalk : {Chalk1Sound, Chalk2Sound, Chalk3Sound})
        if (BonusSample(chalk) && BonusSample(chalk)->IsPlaying()) return true;
    return false;
}

// Call order per reel: wait for the chalk to go quiet, mark the reel revealed and stamp the time,
// then after RevealStepMs move to the next reel with a sign and start a random chalk. The reveal
// starts at reel 0 whether or not reel 0 has a sign, and the first call marks it at once because
// no chalk is playing yet.
void VezovizoRudovSlotGameClass::UpdateSignReveal() {
    const uint32_t now = timeGetTime();
    if (!signRevealed[revealReel]) {
        // A number shows once its chalk has been written.
        if (!ChalkPlaying()) {
            signRevealed[revealReel] = 1;
            revealTime = now;
        }
        return;
    }
    // The unsigned subtraction still measures the right interval when timeGetTime wraps.
    if (now - revealTime <= RevealStepMs) return;
    int32_t next = revealReel + 1;
    while (next < ReelCount && !reelHasSign[next])
        ++next;
    // Once no later reel shows a sign, clearing the flag hands the bonus hooks back to the
    // triggered game, and EndSpin closes the spin.
    if (next >= ReelCount) {
        inGameBonusTriggered = 0;
        EndSpin();
        return;
    }
    revealReel = next;
    // Adds 0, 1 or 2 to Chalk1Sound; the next call finds this reel unrevealed and waits until that
    // chalk has finished.
    const BonusSound chalk = static_cast<BonusSound>(Chalk1Sound + RandomUInt32() % 3);
    PlayOnceIfAudible(BonusSample(chalk), EffectsVolumePercent());
}

void VezovizoRudovSlotGameClass::DrawSignReveal() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawSymbolOverlays();
}

// Every win-marked sign on a revealed reel shows that reel's number, right-aligned and vertically
// centred in SignNumberBox offset from the cell. Cells are reel-major, at index reel * RowCount +
// row.
void VezovizoRudovSlotGameClass::DrawSymbolOverlays() {
    if (!signFont) return;
    signFont->SetColor(0, 0, 0);
    char text[16];
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (!signRevealed[reel]) continue;
        std::snprintf(text, sizeof text, "%d", signNumbers[reel]);
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != Sign) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            signFont->DrawTextInBox(cell.x + SignNumberBox.left, cell.y + SignNumberBox.top,
                                    cell.x + SignNumberBox.right, cell.y + SignNumberBox.bottom, text,
                                    kFontRight | kFontCenterVertical);
        }
    }
}

void VezovizoRudovSlotGameClass::DrawInGameBonusWin() {
    if (spinState == SpinState::FeaturePending) DrawDashboardMessage();
}

// ----- Bonus games: the sign reveal first, then the game of the trigger -----

void VezovizoRudovSlotGameClass::StartBonusGame() {
    // Every bonusKind other than LemonadeStand starts the shell game.
    if (bonusKind == LemonadeStand)
        StartLemonadeStand();
    else
        StartShellGame();
}

void VezovizoRudovSlotGameClass::UpdateBonusGame() {
    // The flag is tested before bonusKind, so the reveal runs to its end before the triggered game
    // gets any updates.
    if (inGameBonusTriggered)
        UpdateSignReveal();
    else if (bonusKind == LemonadeStand)
        UpdateLemonadeStand();
    else
        UpdateShellGame();
}

void VezovizoRudovSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawSignReveal();
    else if (bonusKind == LemonadeStand)
        DrawLemonadeStand();
    else
        DrawShellGame();
}

// The sign reveal keeps the spin's win, which holds the signs' pay from the start: while it is due
// or under way, that win less the pay of the signs whose number has not been written yet. The
// lemonade stand and the shell game: their running total as shown; money spent on a batch has left
// it, and a lemon is counted once its cover is up.
int64_t VezovizoRudovSlotGameClass::UnpaidFeatureWinnings() const {
    // For example, a spinWin of 200 with a hidden reel numbered 4 that shows 2 signs, at a total
    // bet of 10, hides 80 and returns 120. The floor at zero keeps the result from going negative.
    if (inGameBonusTriggered) {
        int64_t hidden = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            if (signRevealed[reel]) continue;
            const auto signs = std::count(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Sign);
            hidden += int64_t{signNumbers[reel]} * signs * totalBet;
        }
        return std::max<int64_t>(int64_t{spinWin} - hidden, 0);
    }
    return bonusGameRunning ? bonusWin : 0;
}

bool VezovizoRudovSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks are ignored during the reveal. The range tests rely on the numeric order of the spin
    // states, from PickPitcher to Selling and from Lesson to ShellOver.
    if (inGameBonusTriggered) return false;
    if ((spinState >= PickPitcher && spinState <= Selling) || spinState == EndOfDay)
        return HandleLemonadeClick(x, y);
    if (spinState >= Lesson && spinState <= ShellOver) return HandleShellClick(x, y);
    return false;
}

// ----- Sounds -----

void VezovizoRudovSlotGameClass::PlayFeatureTriggerSound() {
    if (inGameBonusTriggered) {
        // The reveal starts in silence.
        featureTriggerSample.reset(new ZandorSample);
        return;
    }
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(bonusKind == LemonadeStand ? LemonadeTriggerSound
                                                                    : ShellGameTriggerSound);
}

void VezovizoRudovSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "LSReelStop.wav"},
        {spinMusicSample, "LSStoryboard2.mp3"},
        {featureTriggerSample, "LSBonus1Sound.mp3"},
    };
    // Null engine samples are skipped; the other samples reopen on this machine's files after the
    // standard sounds have loaded.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    for (int sound = 0; sound < BonusSoundCount; ++sound) {
        // Each call makes a new sample for every BonusSound, replacing any sample already held.
        bonusSamples[sound] = std::make_unique<ZandorSample>();
        bonusSamples[sound]->OpenStream(SoundPath(BonusSoundFiles[sound]));
    }
}

void VezovizoRudovSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Resetting an empty pointer does nothing, so this also runs cleanly for a machine that never
    // loaded its sounds.
    for (SamplePtr& sample : bonusSamples)
        sample.reset();
}

ZandorSample* VezovizoRudovSlotGameClass::BonusSample(BonusSound sound) const {
    // Returns nullptr for an out-of-range sound as well as for one never loaded; ChalkPlaying
    // checks for both.
    return sound >= 0 && sound < BonusSoundCount ? bonusSamples[sound].get() : nullptr;
}

// ----- Animations and the feature's win boxes -----

FrameAnimation* VezovizoRudovSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, animations, symbol);
}

void VezovizoRudovSlotGameClass::DrawWinningSymbols() {
    // Every animation advances on every frame, including those not drawn, before the marked win
    // cells are drawn.
    for (FrameAnimation& animation : animations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void VezovizoRudovSlotGameClass::RestartAnimations() {
    // A restart also clears the reveal state, so no sign number from the last spin stays on
    // screen.
    ClearReveal();
    for (FrameAnimation& animation : animations)
        animation.Restart();
}

void VezovizoRudovSlotGameClass::DrawBonusTrigger() {
    // Each trigger animation plays once and holds its last frame.
    FrameAnimation* lemons = AnimationOf(LemonsBonus);
    FrameAnimation* pitcher = AnimationOf(PitcherBonus);
    // Both trigger animations advance until they reach their hold position, whichever bonus fired;
    // only marked cells that hold the matching symbol are drawn.
    if (lemons->GetPosition() != LemonsBonusHoldPosition) lemons->Update();
    if (pitcher->GetPosition() != PitcherBonusHoldPosition) pitcher->Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (reelWindow[reel][row] == LemonsBonus) lemons->DrawCurrentFrame(cell.x, cell.y);
            if (reelWindow[reel][row] == PitcherBonus) pitcher->DrawCurrentFrame(cell.x, cell.y);
        }
}

void VezovizoRudovSlotGameClass::DrawBonusGameWin() {
    RenewBonusWinBoxes();
    // Draws boxes on both bonus symbols, since either one may have triggered.
    DrawWinBoxesOnSymbol(bonusSymbol);
    DrawWinBoxesOnSymbol(inGameBonusSymbol);
    // The pending state announces the bonus; the win state shows the bonus line's pay and the
    // total paid.
    if (spinState == SpinState::FeaturePending) {
        dashboard::DrawInBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", dashboard::CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        char amount[32];
        const std::string text =
            std::string("BONUS PAID: ") + FormatWithCommas(amount, lineWins[bonusLineIndex]);
        dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
        DrawTotalPaid();
    }
}

// ----- Graphics -----

namespace {
using Machine = VezovizoRudovSlotGameClass;
// RunLoadPlan works through these rows in order. Each Folder row comes before the steps that read
// from it, so the lemonade pictures step runs three times and the shell step twice, each time
// behind its own Folder row.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationCount)},
    // Steps 35 and 40 load nothing; each still takes a frame.
    {35, Plan::Nothing()},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 0, false, 12000)},
    // The lemonade stand, then the shell game.
    {50, &Machine::InitBonusFontsStep},
    {50, Plan::Folder(LemonadeFolder)},
    {50, &Machine::LoadLemonadePicturesStep},
    {60, Plan::Folder(LemonadeFolder)},
    {60, &Machine::LoadLemonadePicturesStep},
    {70, Plan::Folder(LemonadeFolder)},
    {70, &Machine::LoadLemonadePicturesStep},
    {70, &Machine::LoadForecastIconsStep},
    {80, Plan::Folder(ShellFolder)},
    {80, &Machine::LoadShellPicturesStep},
    {90, Plan::Folder(ShellFolder)},
    {90, &Machine::LoadShellPicturesStep},
};
} // namespace

void VezovizoRudovSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {animations});
}

void VezovizoRudovSlotGameClass::UnloadGraphics() {
    // The planned graphics are unloaded first, then the pictures held by the two bonus games.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}
