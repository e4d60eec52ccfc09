/*
 * Sets up a twenty-line, five-reel slot on top of FiveReelSlotGameClass: its paytable and strip
 * choice, win evaluation, feature triggers, sounds, graphics loading and reel drawing. The engine
 * drives the overrides in turn. InitGame fixes the line slots and feature symbols, and
 * CheckInGameBonusTrigger sets featureKind and marks win cells; StartInGameBonus later reads
 * featureKind to pick the pumpkin choice or All Hallow's Eve. The free-spin flags
 * (freeSpinsTriggered, freeSpinsRunning, freeSpinsLeft) steer strip choice, win factors, music and
 * the cross-fade between base and free-spin art. LoadGraphics runs the LoadSteps rows in order, so
 * a row that creates an object must precede any row that fills it.
 */
#include "machines/Halloween/Halloween.h"
#include "machines/Halloween/HalloweenTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "engine/WinCellMovies.h"
#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Halloween;

namespace {

// Four row labels for the bonus feature group in the statistics panel, passed to FillFeatureRows.
constexpr const char* BonusLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};

constexpr uint32_t LogoFrameMs = 12000;
constexpr uint32_t PickMusicRelayMs = 56530;
constexpr uint32_t FreeSpinMusicRelayMs = 85773;
// Count-up loop timing in milliseconds; the constructor copies both into the engine's fields.
constexpr double CountUpLoopPeriod = 333.0;
constexpr double CountUpLoopFade = 100.0;
// The anticipation sounds ignore the effects volume.
constexpr int AnticipationVolume = 100;
// The free-spin art fades in over 255 steps of 8 ms once triggered, and out in steps of 10 ms.
constexpr uint32_t FadeInStepMs = 8;
// Fade-out steps are 10 ms, so a full fade from 255 to 0 takes 2550 ms; a full fade-in of 255
// steps of 8 ms takes 2040 ms.
constexpr uint32_t FadeOutStepMs = 10;
// How long after the last free spin's win cycle ends before the art starts fading back to the base
// game.
constexpr uint32_t RoundEndWaitMs = 2000;
// Top-left corner where both reel frames are drawn, 2 pixels above the screen's top edge.
constexpr Point ReelFramePosition{67, -2};
// One reel cell's size; symbol movies are stretched to this rectangle.
constexpr int CellWidth = 116;
constexpr int CellHeight = 104;

std::string SoundPath(const std::string& name) {
    // Prefixes the machine's sound folder to a name relative to it.
    return std::string(SoundFolder) + name;
}

std::string Numbered(const char* pattern, int number) {
    // Builds a file name from a pattern holding one %d. A result longer than 159 characters is cut
    // short by snprintf.
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    // Creates the sample object only if the slot is empty, so the standard sound slots are reused
    // and simply pointed at this machine's files.
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

int32_t FadeSteps(uint32_t since, uint32_t stepMs) {
    // Counts whole steps elapsed, capped at 255, so the result is a usable alpha. Example: 1000 ms
    // with 8 ms steps gives 125; anything from 2040 ms on gives 255.
    return static_cast<int32_t>(std::min<uint32_t>(since / stepMs, 255));
}

} // namespace

HalloweenSlotGameClass::HalloweenSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the machine's game id and descriptor with the engine before anything else reads
    // them.
    InitMachine(MachineGameId, Halloween::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriod;
    countUpLoopFadeMs = CountUpLoopFade;
}

HalloweenSlotGameClass::~HalloweenSlotGameClass() {
    // The engine-side close runs before sounds and graphics are released.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    HalloweenSlotGameClass::UnloadSounds();
    HalloweenSlotGameClass::UnloadGraphics();
}

const char* HalloweenSlotGameClass::GetTitle() {
    // Shown title; returned as a static string the caller does not free.
    return "Ravazizad";
}

int32_t HalloweenSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Twenty paylines occupy lineWins slots 0 to 19. The scatter, bonus, in-game bonus and
    // free-spin wins take the next four slots, and UpdateAllHallowsEve writes its pay into
    // inGameBonusLineIndex.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    // Bonus and free spins both come from the scatter, since the pumpkin choice awards one or the
    // other.
    bonusSymbol = Scatter;
    freeSpinSymbol = Scatter;
    scatterSymbol = Scatter;
    inGameBonusSymbol = GroupOfPumpkins;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    featureKind = NoFeature;
    // No cell starts with a paid multiplier on show.
    std::fill(std::begin(revealedCells), std::end(revealedCells), 0);
    return lineCount;
}

int32_t HalloweenSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t HalloweenSlotGameClass::InitReelStrips() {
    // freeSpinsTriggered is tested as well as freeSpinsRunning, so the free-spin strips are used
    // from the moment the round is awarded. Otherwise a nonzero balanceMode selects the DreamWorld
    // strips over the RealWorld ones.
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void HalloweenSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Tags the fresh session record with this machine's id after the engine clears it.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void HalloweenSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    // Adds two feature blocks after the engine's rows: the bonus rows from feature group B with
    // BonusLabels, and the free-spin rows from group A.
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupB, BonusLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupA, FreeSpinsRoundLabels);
}
void HalloweenSlotGameClass::RecordBonusStatistics() {
    // Records the finished Pumpkin Patch round in group B, with bonusWin scaled by the
    // denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, bonusWin * denomination);
}

void HalloweenSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Marquee index 0 shows the first text; every other index shows the second.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and triggers -----

int32_t HalloweenSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A copy of the shared rule is edited, so the free-spin factor never leaks into the base game.
    // During free spins only the first factor entry is replaced, with FreeSpinFactor.
    PaylineRule rule = LineRule;
    if (freeSpinsRunning) rule.factors[0] = {.factor = FreeSpinFactor};
    return EvaluatePaylineRun(symbols, line, rule);
}

void HalloweenSlotGameClass::PayScatters() {
    // Scatter pays take the same free-spin factor as line wins, and a factor of 1 otherwise.
    PayScattersOfSymbol(Scatter, freeSpinsRunning ? FreeSpinFactor : 1);
}

// The pumpkin choice and All Hallow's Eve keep the spin's win as shown: it counts while either is due or
// under way, and All Hallow's Eve's pumpkins from the moment their multipliers appear on the reels. In
// the pumpkin patch every pumpkin picked counts once it has popped and its credits show in the total.
int64_t HalloweenSlotGameClass::UnpaidFeatureWinnings() const {
    // A hand-pay state reports nothing owed.
    if (spinState == SpinState::HandPay) return 0;
    if (inGameBonusTriggered) {
        // While the choice or All Hallow's Eve is due, the spin's shown win counts. In
        // AllHallowsEveState each Group of Pumpkins cell adds its multiplier times totalBet; for
        // example, multipliers 2 and 5 with totalBet 40 add 280. UpdateAllHallowsEve clears
        // inGameBonusTriggered as it pays, so this sum is not counted again afterwards.
        int64_t owed = SpinWinOnShow(*this);
        if (inGameBonusRunning && spinState == AllHallowsEveState)
            for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell)
                if (reelWindow[cell / RowCount][cell % RowCount] == GroupOfPumpkins)
                    owed += int64_t{cellMultipliers[cell]} * totalBet;
        return owed;
    }
    // States PickPumpkin to BonusTotal (14 to 18) cover the Pumpkin Patch from the first pick to
    // the total screen.
    if (bonusGameRunning && bonusTriggered && spinState >= PickPumpkin && spinState <= BonusTotal)
        return bonusWin;
    return 0;
}

void HalloweenSlotGameClass::CheckInGameBonusTrigger() {
    // In the base game three scatters anywhere in the window are needed, not per reel. During free
    // spins a single Group of Pumpkins is enough.
    const int32_t symbol = freeSpinsRunning ? GroupOfPumpkins : Scatter;
    const int32_t needed = freeSpinsRunning ? 1 : 3;
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
    if (count < needed) return;
    // featureKind tells StartInGameBonus and the drawing code which feature runs.
    featureKind = freeSpinsRunning ? AllHallowsEve : PumpkinChoice;
    inGameBonusTriggered = 1;
    // Every cell holding the trigger symbol is marked in winCells, so the trigger movies play on
    // exactly those cells.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

// The bonus and the free spins are set only by the pumpkin choice.
void HalloweenSlotGameClass::CheckBonusTrigger() {}

void HalloweenSlotGameClass::SetFeatureStartDelay() {
    if (inGameBonusTriggered && featureKind == AllHallowsEve)
        featureStartDelay = 0;
    else
        FiveReelSlotGameClass::SetFeatureStartDelay();
}

void HalloweenSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Without the forcing flag the engine's random stops stand.
    if (!forceFeature) return;
    // Any developer key: a scatter on reels 1 to 3.
    for (int32_t reel = 0; reel < 3; ++reel)
        stopTargets[reel] = ForcedScatterStop;
    // Cleared at once, so the forced scatters apply to one spin only.
    forceFeature = 0;
}

// ----- Sounds -----

int32_t HalloweenSlotGameClass::CountSymbolOnReel(int32_t reel, int32_t symbol, bool countWilds) const {
    // An out-of-range reel counts as zero rather than indexing past reelWindow.
    if (reel < 0 || reel >= ReelCount) return 0;
    int32_t count = 0;
    for (int32_t cell : reelWindow[reel])
        count += cell == symbol || (countWilds && cell == Wild);
    return count;
}

void HalloweenSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // During free spins only a Group of Pumpkins on the stopping reel plays the pumpkin sound;
    // scatters are silent.
    if (freeSpinsRunning) {
        if (CountSymbolOnReel(reel, GroupOfPumpkins, false) > 0)
            PlayOnceIfAudible(pumpkinAnticipationSample, AnticipationVolume);
        return;
    }
    if (CountSymbolOnReel(reel, Scatter, false) == 0) return;
    // The last two reels only carry on a run the first three began.
    if ((reel == 3 && anticipationCounter < 1) || (reel == 4 && anticipationCounter < 2)) return;
    // Keeps the index inside the ReelCount samples that LoadSounds opens.
    if (anticipationCounter < 0 || anticipationCounter >= ReelCount) return;
    PlayOnceIfAudible(anticipationSamples[anticipationCounter], AnticipationVolume);
    ++anticipationCounter;
}

void HalloweenSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void HalloweenSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void HalloweenSlotGameClass::UpdateSounds() {
    // The looping free-spin music is advanced only while the round runs; the count-up loop is
    // updated every frame.
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoopWithFades();
}

void HalloweenSlotGameClass::LoadSounds() {
    // Standard sounds load first; the OpenSlot calls after it repoint those same slots at this
    // machine's files.
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "HReelStop.mp3");
    OpenSlot(leverSample, "HLeverPull.mp3");
    OpenSlot(spinMusicSample, "HStoryboard.mp3");
    OpenSlot(featureTriggerSample, "HScatter.mp3");
    OpenSlot(extraSample, "HWild.mp3");
    OpenSlot(countUpLoopSample, "HCounterLoop.wav");
    OpenSlot(countUpStingerSample, "HStinger.wav");
    pickMusic.reset(new LoopingMusicClass);
    pickMusic->Load(SoundPath("PickemBonus\\HPickemMusic.mp3"));
    // Both looping tracks get their relay point in milliseconds right after loading.
    pickMusic->SetRelayPoint(PickMusicRelayMs);
    // Files are numbered from 1, so sample i opens pattern number i + 1.
    for (int i = 0; i < ReelCount; ++i)
        OpenSlot(anticipationSamples[i], Numbered("HBonusTrig%d.mp3", i + 1));
    freeSpinMusic.reset(new LoopingMusicClass);
    freeSpinMusic->Load(SoundPath("PickemBonus\\HSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    OpenSlot(pumpkinAnticipationSample, "HGroupOfPumpkins.mp3");
    for (int i = 0; i < 5; ++i)
        OpenSlot(multiplierSamples[i], Numbered("PickemBonus\\HMult%d.mp3", i + 1));
    OpenSlot(pickAmbience, "PickemBonus\\HPickemAmb.mp3");
    for (int i = 0; i < 5; ++i)
        OpenSlot(pumpkinHoverSamples[i], Numbered("PickemBonus\\HPumpkinMO%d.mp3", i + 1));
    for (int i = 0; i < 3; ++i)
        OpenSlot(witchSamples[i], Numbered("PickemBonus\\HWitchAddPicks%d.mp3", i + 1));
    for (int i = 0; i < 3; ++i)
        OpenSlot(pumpkinHopSamples[i], Numbered("PickemBonus\\HPumpkinHop%d.mp3", i + 1));
}

void HalloweenSlotGameClass::UnloadSounds() {
    // The standard slots go through the engine's unload; the rest are reset here. An empty Owned
    // is reset harmlessly, so this also runs when nothing was loaded.
    UnloadStandardSlotSounds();
    pickMusic.reset();
    freeSpinMusic.reset();
    pumpkinAnticipationSample.reset();
    pickAmbience.reset();
    for (auto* group : {&multiplierSamples, &pumpkinHoverSamples})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
    for (auto* group : {&witchSamples, &pumpkinHopSamples})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = HalloweenSlotGameClass;
// Order matters: DrawPumpkinChoice indexes this as pumpkin * 2, plus 1 for the hovered picture.
constexpr const char* ChoiceFiles[] = {"PumpkinLeft.psd", "PumpkinLeftMO.psd", "PumpkinRight.psd",
                                       "PumpkinRightMO.psd"};
// Indexed by the award value: 0 for free spins, 1 for the Pumpkin Patch.
constexpr const char* ChoiceResultFiles[] = {"10FreeSpins.psd", "PumpkinPatchBonus.psd"};
// RunLoadPlan runs the rows top to bottom, and each row's number is the progress mark it reports.
// MakeMoviesStep must come before JpegReelPlatesStep and SymbolMoviesStep, because those steps use
// the plate and movie objects it creates. Each Folder row sets the folder for the file rows under
// it.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::MakeMoviesStep},
    {5, Plan::AllocateLogo(2)},
    {10, &Machine::JpegReelPlatesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, &Machine::reelFrame, "ReelPlate\\FrontVinesandReels.psd", true},
    {10, &Machine::freeSpinReelFrame, "ReelPlate\\FrontVinesandReelsFreeSpins.psd", true},
    {10, &Machine::JpegPayTablePagesStep},
    {10, Plan::LineBetOverlays("ReelPlate\\25SkittleL.psd", "ReelPlate\\25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::SymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::SymbolMoviesStep},
    // Steps 35 and 40 load nothing; each still takes a frame.
    {35, Plan::Nothing()},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, &Machine::LoadBonusFontsStep},
    {55, Plan::Folder(PopUpFolder)},
    {55, &Machine::popupPanel, "PopUp.psd", true},
    LoadRow<Machine>::Each<&Machine::choicePictures>(55, ChoiceFiles, true),
    {60, &Machine::choosePrompt, "ChooseAPumpkin.psd", true},
    LoadRow<Machine>::Each<&Machine::choiceResults>(60, ChoiceResultFiles, true),
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::morePicksPicture, "5MorePicks.psd", true},
    {65, &Machine::bonusBackground, "Background.psd", true},
    {65, &Machine::bonusAmountPicture, "BonusAmount.psd", true},
    {65, &Machine::chooseAPumpkinPicture, "ChooseAPumpkin.psd", true},
    {65, &Machine::congratsPicture, "Congrats.psd", true},
    {65, &Machine::pickAPumpkinPicture, "PickAPumpkin.psd", true},
    {65, &Machine::pumpkinPicksPicture, "PumpkinPicks.psd", true},
    {65, &Machine::selectAPumpkinPicture, "SelectAPumpkin.psd", true},
    {65, &Machine::frontPumpkinsPicture, "FrontPumpkins.psd", true},
    {65, &Machine::pickMarkerPicture, "PicksPumpkin.psd", true},
    {65, &Machine::greyWitchPicture, "GreyWitch.psd", true},
    {70, &Machine::LoadDustStep},
    {75, &Machine::LoadPumpkinIdlesStep},
    {80, &Machine::LoadPumpkinHoversStep},
    {85, &Machine::LoadPumpkinHopsStep},
    {90, &Machine::LoadBonusMoviesStep},
    {95, Plan::Nothing()},
};
} // namespace

// The free-spin reel plate and the movies of the symbols that have one.
void HalloweenSlotGameClass::MakeMoviesStep(int32_t) {
    // Objects are only created here; loading their contents happens in later steps.
    MakeIfEmpty(freeSpinReelPlate);
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (MovieFiles[symbol]) MakeIfEmpty(symbolMovies[symbol]);
}

// Both reel plates are JPEGs named in full.
void HalloweenSlotGameClass::JpegReelPlatesStep(int32_t) {
    // reelPlatePicture is dereferenced without a check, so it must already exist by this step.
    reelPlatePicture->LoadJpeg(ReelPlateFile);
    freeSpinReelPlate->LoadJpeg(FreeSpinReelPlateFile);
}

void HalloweenSlotGameClass::JpegPayTablePagesStep(int32_t) {
    // payTablePageCount is 3 from InitGame, so pages 1 to 3 are loaded into slots 0 to 2.
    for (int32_t page = 0; page < payTablePageCount; ++page)
        payTablePages[page]->LoadJpeg(Numbered(PayglassPattern, page + 1));
}

// Only the Wild's still has alpha.
void HalloweenSlotGameClass::SymbolsStep(int32_t) {
    // symbol is zero-based, and symbol + 1 is its Symbol value, so the alpha flag is true only at
    // index 10, the Wild.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], symbol + 1 == Wild);
}

void HalloweenSlotGameClass::SymbolMoviesStep(int32_t) {
    // Skips symbols with no movie file or no object, matching what MakeMoviesStep created.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (MovieFiles[symbol] && symbolMovies[symbol])
            symbolMovies[symbol]->Open(std::string(MovieFolder) + MovieFiles[symbol], symbol + 1 == Wild);
}

// The base game's plan up to 50, the pumpkin patch's after.
void HalloweenSlotGameClass::LoadGraphics() {
    // LoadSteps is passed as a whole array, so adding or removing rows needs no count kept
    // elsewhere.
    RunLoadPlan(LoadSteps);
}

void HalloweenSlotGameClass::UnloadGraphics() {
    // freeSpinReelPlate and symbolMovies are created by MakeMoviesStep rather than by a plan row,
    // so they are released by hand after the planned graphics.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    freeSpinReelPlate.reset();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Drawing on the reels -----

bool HalloweenSlotGameClass::FreeSpinRoundClosing() const {
    // Unsigned subtraction keeps the elapsed time correct even if timeGetTime wraps between the
    // two readings.
    return freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone &&
           timeGetTime() - winCycleDoneTime > RoundEndWaitMs;
}

int32_t HalloweenSlotGameClass::FreeSpinFadeAlpha() const {
    const uint32_t now = timeGetTime();
    // The closing fade is tested first, so it wins if both fades could apply. Alpha counts down
    // from freeSpinFadeStart; for example, 500 ms in gives 255 - 50 = 205.
    if (FreeSpinRoundClosing()) return 255 - FadeSteps(now - freeSpinFadeStart, FadeOutStepMs);
    // The fade-in runs while the feature waits to start after free spins are awarded, timed from
    // featureStartTime.
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        return FadeSteps(now - featureStartTime, FadeInStepMs);
    return -1;
}

void HalloweenSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinReelPlate) return;
    // During a fade the free-spin plate is blended over the base plate; outside a fade it is drawn
    // solid only while free spins run.
    const int32_t alpha = FreeSpinFadeAlpha();
    if (alpha >= 0)
        freeSpinReelPlate->DrawBlended(0, 0, alpha);
    else if (freeSpinsRunning)
        freeSpinReelPlate->Draw(0, 0);
}

void HalloweenSlotGameClass::DrawReelFrame() {
    // During a fade the two frames cross-fade, with their alphas always summing to 255.
    const int32_t alpha = FreeSpinFadeAlpha();
    const Point at = ReelFramePosition;
    if (alpha >= 0) {
        if (reelFrame) reelFrame->DrawBlended(at.x, at.y, 255 - alpha);
        if (freeSpinReelFrame) freeSpinReelFrame->DrawBlended(at.x, at.y, alpha);
    } else {
        ZandorSurface* frame = freeSpinsRunning ? freeSpinReelFrame.get() : reelFrame.get();
        if (frame) frame->Draw(at.x, at.y);
    }
    // Cell multipliers exist only in free spins.
    if (!freeSpinsRunning) return;
    // The multipliers fade out with the free-spin art as the round closes.
    const int32_t base = FreeSpinRoundClosing() && alpha >= 0 ? alpha : 255;
    // Only cells already paid are drawn. The alpha is fade progress times base; for example,
    // progress 0.5 while closing at alpha 205 gives 102.
    DrawCellMultipliers(static_cast<int32_t>(fade.GetProgress() * static_cast<float>(base)), true);
}

void HalloweenSlotGameClass::DrawMovieOnCells(int32_t symbol, bool onlyMarked) {
    // symbol is the 1-based Symbol value, while symbolMovies is zero-based.
    if (symbol < 1 || symbol > SymbolCount) return;
    ZandorBinkMovie* movie = symbolMovies[symbol - 1].get();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // With onlyMarked set, only cells that CheckInGameBonusTrigger or the win code flagged
            // in winCells are drawn.
            if ((onlyMarked && !winCells[reel][row]) || reelWindow[reel][row] != symbol) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The movie fills the cell rectangle; a symbol without a movie falls back to its still
            // picture at the cell corner.
            if (movie)
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            else if (ZandorSurface* still = SymbolPicture(symbol))
                still->Draw(cell.x, cell.y);
        }
}

void HalloweenSlotGameClass::DrawWinningSymbols() {
    DrawWinCellMovies(*this, symbolMovies);
}

void HalloweenSlotGameClass::DrawBonusTrigger() {
    DrawTriggerCellMovie(*this, symbolMovies, Scatter);
}

void HalloweenSlotGameClass::DrawFreeSpinsTrigger() {
    // Free spins come from the same scatters, so they use the same trigger animation.
    DrawBonusTrigger();
}

void HalloweenSlotGameClass::DrawInGameBonusTrigger() {
    // An All Hallow's Eve trigger draws nothing here; DrawReelScreen draws its pumpkin movies and
    // multipliers instead.
    if (featureKind == PumpkinChoice) DrawBonusTrigger();
}

void HalloweenSlotGameClass::RestartAnimations() {
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->Stop();
    // Between free spins the paid marks are cleared, so DrawReelFrame stops showing last spin's
    // multipliers.
    if (freeSpinsRunning) std::fill(std::begin(revealedCells), std::end(revealedCells), 0);
}

void HalloweenSlotGameClass::DrawInGameBonusWin() {
    const bool choice = featureKind == PumpkinChoice;
    // The pumpkin choice shows scatter wins under an activation banner; All Hallow's Eve shows
    // pumpkin wins with no banner. The last argument is true only for a positive lastWin outside
    // free spins.
    DrawFeatureWin(choice ? Scatter : GroupOfPumpkins, inGameBonusLineIndex,
                   choice ? "IN GAME BONUS ACTIVATED" : nullptr,
                   "IN GAME BONUS PAID: ", lastWin > 0 && !freeSpinsRunning);
}
