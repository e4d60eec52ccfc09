/*
 * Builds one machine on the five-reel engine: twenty lines, a Bonus feature started from reels 2
 * to 4, and free spins started by the wrecking ball on reels 1 and 5. During free spins, a random
 * set of condemned strip stops is drawn with its own pictures, smashed stops come round as wilds,
 * and new wilds fade in over their cells. Every free spin ends with a ball pass, which can add
 * spins. The ballPassDone flag links the calls: RestartAnimations clears it, and
 * CheckInGameBonusTrigger reads it to decide whether to add spins or only show them. The free-spin
 * music and condemnedViewActive decide when the condemned drawing applies.
 */
#include "machines/TNT/TNT.h"
#include "machines/TNT/TNTTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace TNT;

namespace {

// The name is appended to SoundFolder as is, so a name such as "TnTBonusDemo\\TnTDetonate.mp3"
// points into a subfolder of it.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// True when any of the RowCount visible cells of one reel holds the symbol.
bool ReelShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

constexpr uint32_t MusicFadeMs = 1000;

} // namespace

TNTSlotGameClass::TNTSlotGameClass(BDKClient* client, int unused) : FiveReelSlotGameClass(client, unused) {
    // The condemned stops are rolled once, on the strips in place before the reels are first set.
    InitMachine(MachineGameId, TNT::Descriptor, [this] {
        SetUpLayout();
        RollCondemnedStops();
        // No stop starts marked as smashed. StripPositionPicture reads these marks to show a
        // smashed stop as a wild.
        for (auto& reel : smashedStopMarks)
            std::fill(std::begin(reel), std::end(reel), 0);
    });
}

TNTSlotGameClass::~TNTSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    TNTSlotGameClass::UnloadSounds();
    TNTSlotGameClass::UnloadGraphics();
}

const char* TNTSlotGameClass::GetTitle() {
    return "R-U-R";
}

// The four special win-list slots follow the twenty lines, at 20 to 23. The wrecking ball is both
// the in-game bonus symbol and the free-spin symbol, so the two features share one trigger symbol.
int32_t TNTSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = WreckingBall;
    freeSpinSymbol = WreckingBall;
    scatterSymbol = Scatter;
    wildSymbol = Wild;

    // One timestamp starts the ball, smash and wild-fade clocks together. The first elapsed time
    // each one measures therefore counts from this call.
    const uint32_t now = timeGetTime();
    for (auto* cells : {&condemnedCells, &wildFadeCells, &smashCells})
        for (auto& reel : *cells)
            std::fill(std::begin(reel), std::end(reel), 0);
    condemnedViewActive = 0;
    ballCellReel = 0;
    ballCellRow = 0;
    ballFrame = 0;
    smashFrame = 0;
    ballPassDone = 0;
    ballFrameTime = now;
    smashFrameTime = now;
    wildFadeStart = now;
    return lineCount;
}

int32_t TNTSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t TNTSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld set. RollCondemnedStops reads reelStrips, so
    // the condemned mask follows whichever set was in place when it ran.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void TNTSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void TNTSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FillBonusStatisticsPanel(list, record);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, FreeSpinPanelLabels,
                    SpareFirstFeatureGroup);
}
void TNTSlotGameClass::RecordBonusStatistics() {
    // The product is widened to 64 bits first. For example, a bonusWin of 500,000 at a
    // denomination of 25,000 gives 12,500,000,000, which would overflow a 32-bit int.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
int32_t TNTSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12(symbols, line);
}
void TNTSlotGameClass::OnFreeSpinsEnded() {
    inGameBonusTriggered = 0;
}

void TNTSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any index other than 1, such as 0, 2 or -1, shows the first text. snprintf cuts the text to
    // fit the given size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Condemned stops -----

void TNTSlotGameClass::RollCondemnedStops() {
    // Each stop whose symbol lies outside the ids WreckingBall through Wild has a one-in-six
    // chance of being condemned. Stops with symbols in that range are always 0 in the mask.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            const int32_t symbol = reelStrips[reel][position];
            condemnedStopMask[reel][position] =
                symbol >= WreckingBall && symbol <= Wild ? 0 : (RandomUInt32() % 6 == 0 ? 1 : 0);
        }
}

bool TNTSlotGameClass::IsCondemnedStop(int32_t reel, int32_t position) const {
    if (reel < 0 || reel >= ReelCount || position < 0 || position >= StripLength) return false;
    const int32_t symbol = reelStrips[reel][position];
    // The symbol test is repeated here. If the strips are replaced after the roll, a mask bit left
    // on a stop that now holds a ball-to-wild id reads as not condemned.
    return condemnedStopMask[reel][position] != 0 && (symbol < WreckingBall || symbol > Wild);
}

// Row 0 is the top cell. With three rows, row 0 reads reelPositions[reel][2] and row 2 reads
// reelPositions[reel][0]. Out-of-range reels or rows return false.
bool TNTSlotGameClass::IsCondemnedCell(int32_t reel, int32_t row) const {
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return false;
    // The reel's positions run bottom, middle, top.
    return IsCondemnedStop(reel, reelPositions[reel][RowCount - 1 - row]);
}

ZandorSurface* TNTSlotGameClass::CondemnedPicture(int32_t symbol) const {
    // Symbol ids are 1-based, so id 1 uses picture 0. Ids outside 1 to SymbolCount give nullptr.
    if (symbol < 1 || symbol > SymbolCount) return nullptr;
    return condemnedPictures[symbol - 1];
}

// ----- Triggers -----

void TNTSlotGameClass::CheckInGameBonusTrigger() {
    // The ball must show anywhere on both the first and the last reel. In either case the ball
    // cells on those two reels are marked as winning cells.
    if (ReelShows(reelWindow[0], WreckingBall) && ReelShows(reelWindow[ReelCount - 1], WreckingBall)) {
        if (!freeSpinsRunning) {
            inGameBonusTriggered = 1;
        } else {
            // Three more spins once per free spin; the evaluation after the ball pass only shows them.
            lineWins[inGameBonusLineIndex] = WreckingBallSpins;
            if (!ballPassDone) freeSpinsLeft += WreckingBallSpins;
        }
        for (int32_t reel : {0, ReelCount - 1})
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == WreckingBall) winCells[reel][row] = 1;
    }
    // Every free spin ends with a ball pass.
    if (freeSpinsRunning && !ballPassDone) inGameBonusTriggered = 1;
}

// Reels 2, 3 and 4 must each show the Bonus anywhere. The first reel without one ends the check
// with nothing changed.
void TNTSlotGameClass::CheckBonusTrigger() {
    for (int32_t reel = 1; reel <= 3; ++reel)
        if (!ReelShows(reelWindow[reel], Bonus)) return;
    bonusTriggered = 1;
    for (int32_t reel = 1; reel <= 3; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void TNTSlotGameClass::SetFeatureStartDelay() {
    // The order of the tests sets the priority: Bonus, then the wrecking ball, then free spins. A
    // ball pass during free spins starts at once. When no trigger is set, the previous delay
    // stays.
    if (bonusTriggered)
        featureStartDelay = 3000;
    else if (inGameBonusTriggered)
        featureStartDelay = freeSpinsRunning ? 0 : 3000;
    else if (freeSpinsTriggered)
        featureStartDelay = 0;
}

void TNTSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Without the developer key the engine's random stops stand, and forcedOutcome does not
    // advance.
    if (!forceFeature) return;
    // Developer keys: the Bonus on reels 2 to 4, then the wrecking ball on reels 1 and 5, in turn.
    if (forcedOutcome == 0) {
        stopTargets[1] = 8;
        stopTargets[2] = 8;
        stopTargets[3] = 54;
    } else if (forcedOutcome == 1) {
        stopTargets[0] = 54;
        stopTargets[4] = 21;
    }
    // The outcome alternates between 0 and 1: 0 becomes 1, 1 becomes 0, and any larger value also
    // becomes 0. Clearing forceFeature limits the forcing to this one spin.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

void TNTSlotGameClass::RestartAnimations() {
    // Clearing this flag lets the next spin add wrecking-ball spins and run its own ball pass.
    ballPassDone = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

// ----- Sounds -----

void TNTSlotGameClass::LoadSounds() {
    // Engine samples are opened only when the engine has made them. This machine's own samples are
    // created first when empty, so every one of them gets its stream.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "TnTReelStop.mp3"},    {leverSample, "TnTLeverPull.mp3"},
        {spinMusicSample, "TnTStoryboard.mp3"}, {featureTriggerSample, "TnTBonus.mp3"},
        {extraSample, "TnTWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    const std::pair<Owned<ZandorSample>*, const char*> ownFiles[] = {
        {&bonusMusic, "TnTBonusDemo\\TnTBonusMusic.mp3"},
        {&bonusTriggerSample, "TnTBonusTrigger.mp3"},
        {&detonateSample, "TnTBonusDemo\\TnTDetonate.mp3"},
        {&rightAnswerSample, "TnTBonusDemo\\TnTRightAnswer.mp3"},
        {&wrongAnswerSample, "TnTBonusDemo\\TnTWrongAnswer.mp3"},
        {&markAnswerSample, "TnTBonusDemo\\TnTMarkAnswer.mp3"},
        {&rumbleLoop, "TnTBonusDemo\\TnTRumbleLoop.mp3"},
        {&placeBombSample, "TnTBonusDemo\\TnTPlaceBomb.mp3"},
        {&freeSpinMusic, "TnTInGameBonus\\TnTInGameMusic.mp3"},
        {&ballHitSample, "TnTInGameBonus\\TnTWreckingBallHit.mp3"},
        {&inGameTriggerSample, "TnTInGameTrigger.mp3"},
        {&plungerSample, "TnTBonusDemo\\TnTPlunger.mp3"},
    };
    for (const auto& [sample, name] : ownFiles)
        MakeIfEmpty(*sample)->OpenStream(SoundPath(name));
}

void TNTSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the machine's own samples are reset here. UnloadStandardSlotSounds handles the
    // engine's.
    for (Owned<ZandorSample>* sample : {&bonusMusic, &bonusTriggerSample, &detonateSample, &rightAnswerSample,
                                        &wrongAnswerSample, &markAnswerSample, &rumbleLoop, &placeBombSample,
                                        &freeSpinMusic, &ballHitSample, &inGameTriggerSample, &plungerSample})
        sample->reset();
}

void TNTSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

// Sounds build up as the reels stop. Reel 1 plays the ball sound on a ball, and reel 5 plays it
// only if reel 1 also showed one. The Bonus sound needs a Bonus on reel 2, then also on every
// earlier middle reel. symbols is the stopping reel's column, and reelWindow holds the reels
// already stopped.
void TNTSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    auto shows = [symbols](int32_t symbol) {
        return std::find(symbols, symbols + RowCount, symbol) != symbols + RowCount;
    };
    const int32_t volume = EffectsVolumePercent();
    switch (reel) {
    case 0:
        if (shows(WreckingBall)) PlayOnceIfAudible(inGameTriggerSample, volume);
        break;
    case 1:
        if (shows(Bonus)) PlayOnceIfAudible(bonusTriggerSample, volume);
        break;
    case 2:
        if (shows(Bonus) && ReelShows(reelWindow[1], Bonus)) PlayOnceIfAudible(bonusTriggerSample, volume);
        break;
    case 3:
        if (shows(Bonus) && ReelShows(reelWindow[1], Bonus) && ReelShows(reelWindow[2], Bonus))
            PlayOnceIfAudible(bonusTriggerSample, volume);
        break;
    case 4:
        if (shows(WreckingBall) && ReelShows(reelWindow[0], WreckingBall))
            PlayOnceIfAudible(inGameTriggerSample, volume);
        break;
    default:
        break;
    }
}

void TNTSlotGameClass::PlayFeatureTriggerSound() {
    if (inGameBonusTriggered && freeSpinsRunning) {
        // The ball pass comes without a sound. One empty sample serves every pass: the old one is freed
        // with whatever it had open.
        if (!featureTriggerSample || !featureTriggerSample->Path().empty())
            featureTriggerSample.reset(new ZandorSample);
        return;
    }
    // When a ball trigger and a Bonus land on the same spin, the wrecking-ball sound wins.
    if (inGameBonusTriggered)
        MakeIfEmpty(featureTriggerSample)->OpenStream(SoundPath("TnTWreckingBall.mp3"));
    else if (bonusTriggered)
        MakeIfEmpty(featureTriggerSample)->OpenStream(SoundPath("TnTBonus.mp3"));
}

void TNTSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void TNTSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    // Ending the condemned view returns StripPositionPicture and DrawReel to plain reel drawing.
    condemnedViewActive = 0;
}

// ----- Drawing on the reels -----

void TNTSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations(symbolAnimations);
}

void TNTSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void TNTSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[WreckingBall - 1], WreckingBall);
}

// nullopt leaves the stop to the engine's own drawing. A stop is replaced only when it is
// condemned, free spins are running and the view is active. A null picture is returned for a
// resting cell whose wild is still fading in.
std::optional<ZandorSurface*> TNTSlotGameClass::StripPositionPicture(const ReelStripView& view) {
    if (!freeSpinsRunning || !condemnedViewActive || !IsCondemnedStop(view.reel, view.position))
        return std::nullopt;
    if (view.phase == ReelPhase::AtRest) {
        // Slots count upward from the bottom, so slot 0 is row 2 and slot 2 is row 0. Slot 3 gives
        // a negative row and fails the range test.
        const int32_t row = RowCount - 1 - view.slot;
        // A new wild fades in over its cell on its own.
        if (row >= 0 && row < RowCount && wildFadeCells[view.reel][row]) return nullptr;
        return CondemnedPicture(view.symbol);
    }
    // A stop smashed this round comes round as a wild; the half-shown stop and a reel settling keep
    // the condemned look.
    const bool plain = view.phase == ReelPhase::Bouncing || view.slot == 3;
    if (!plain && smashedStopMarks[view.reel][view.position]) return CondemnedPicture(Wild);
    return CondemnedPicture(view.symbol);
}

void TNTSlotGameClass::DrawReel(int32_t reel) {
    FiveReelSlotGameClass::DrawReel(reel);
    if (reel < 0 || reel >= ReelCount || !freeSpinsRunning || !condemnedViewActive) return;
    // Fading cells are drawn over the engine's reel, after it has been drawn.
    const uint32_t now = timeGetTime();
    for (int32_t row = 0; row < RowCount; ++row) {
        if (!wildFadeCells[reel][row]) continue;
        // Alpha rises by one every 5 ms, so at 640 ms it is 128 and it reaches 255 at 1275 ms. All
        // fading cells share wildFadeStart, so they fade together.
        const int32_t alpha = static_cast<int32_t>((now - wildFadeStart) / 5);
        // Cells are stored reel by reel. With three rows, reel 2, row 1 is entry 7.
        const Point cell = cellPositions[reel * RowCount + row];
        // Once the fade is complete the cell is cleared and the wild is drawn opaque. From then on
        // StripPositionPicture shows the condemned picture for that cell again.
        if (alpha >= 255) {
            wildFadeCells[reel][row] = 0;
            if (ZandorSurface* wild = CondemnedPicture(Wild)) wild->Draw(cell.x, cell.y);
            continue;
        }
        if (ZandorSurface* wild = CondemnedPicture(Wild)) wild->DrawBlended(cell.x, cell.y, alpha);
    }
}

void TNTSlotGameClass::DrawInGameBonusWin() {
    // During free spins the ball pass shows only the free-spin counters, not the trigger boxes or
    // the message.
    if (freeSpinsRunning && inGameBonusTriggered) {
        DrawFreeSpinCounters();
        return;
    }
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(WreckingBall);
    if (!infoFontA) return;
    infoFontA->SetColor(255, 255, 255);
    if (spinState == SpinState::FeaturePending) {
        infoFontA->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom,
                                 "FREE SPINS ACTIVATED", kFontCenter | kFontCenterVertical);
    } else if (spinState == SpinState::ShowWins) {
        char amount[kFormatBufferSize];
        // The amount is the number of added spins stored in the in-game bonus slot, not credits.
        FormatWithCommas(amount, lineWins[inGameBonusLineIndex]);
        const std::string text = std::string("ADDITIONAL SPINS: ") + amount;
        infoFontA->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom,
                                 text.c_str(), kFontCenterVertical);
    }
}
