/*
 * Runs this machine on the five-reel base class. It loads the machine's pay table and one of two
 * strip sets, reads each payline with a wild and a bonus run, and flags two features. Three or
 * more scatters anywhere in the window open the in-game sale, while a line that starts with Bonus
 * and runs three or more bonus-family symbols starts the Auctioneer or Seller bonus. While the
 * reels stop, two Bonus symbols on a line hold reel 3 back and drive the crescendo and note
 * sounds. UnpaidFeatureWinnings reports what a running feature has won, by spin state.
 */
#include "machines/GoingOnce/GoingOnce.h"
#include "machines/GoingOnce/GoingOnceTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace GoingOnce;

namespace {

// Count-up loop period and fade, in ms; the constructor copies both into countUpLoopPeriodMs and
// countUpLoopFadeMs.
constexpr double CountUpLoopCycleMs = 500.0;
constexpr double CountUpLoopFadeMs = 100.0;
// Reel 3 waits this long while two bonus symbols on a line hope for a third.
constexpr int32_t AnticipationDelayMs = 3000;
// Fade used when the anticipation ends and no line shows three bonus-family symbols on reels 1 to
// 4.
constexpr uint32_t CrescendoFadeMs = 250;
// Relay point set on the crowd ambience once it is loaded.
constexpr uint32_t CrowdRelayMs = 10000;

// Row labels for the two feature groups; FillStatisticsPanel places them from rows 22 and 27.
constexpr const char* AuctioneerLabels[4] = {
    "Number of Auctioneer Rounds:", "Average Auctioneer Bonus Win:", "Largest Auctioneer Bonus Win:",
    "Total Auctioneer Bonus Winnings:"};
constexpr const char* SellerLabels[4] = {"Number of Seller Rounds:", "Average Seller Bonus Win:",
                                         "Largest Seller Bonus Win:", "Total Seller Bonus Winnings:"};

// Plain concatenation with no separator added, so names like "Bonus\\GOMouseOver.mp3" land in
// subfolders of SoundFolder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Creates the sample only when empty, so a reload reuses the existing object and opens the new
// stream on it.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// Bonus, Auctioneer and Seller all count toward a bonus line in the anticipation checks.
bool IsBonusFamily(int32_t symbol) {
    return symbol == Bonus || symbol == Auctioneer || symbol == Seller;
}

} // namespace

GoingOnceSlotGameClass::GoingOnceSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    reelMotion.scrollEaseStartTime = timeGetTime();
    InitMachine(MachineGameId, GoingOnce::Descriptor);
    // The line-bet overlays stand at their own places; the rest of the layout is constant tables.
    lineBetOverlayLeftPos = Point{54, 0};
    lineBetOverlayRightPos = Point{721, 0};
    countUpLoopPeriodMs = CountUpLoopCycleMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

GoingOnceSlotGameClass::~GoingOnceSlotGameClass() {
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    GoingOnceSlotGameClass::UnloadSounds();
    GoingOnceSlotGameClass::UnloadGraphics();
}

const char* GoingOnceSlotGameClass::GetTitle() {
    return "Vudoz Arer";
}

// The 25 paylines come first, so the scatter, bonus, in-game bonus and free-spin pseudo-lines take
// indexes 25 to 28. The anticipation counters, sale flag and chosen reel (-1, none) are reset for
// a new game.
int32_t GoingOnceSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    bonusNoteCount = 0;
    scatterNoteCount = 0;
    bonusSymbolStage = 0;
    reelMotion.scrollEasing = 0;
    saleDone = 0;
    reelMotion.scrollEaseStartTime = timeGetTime();
    chosenReel = -1;
    return lineCount;
}

int32_t GoingOnceSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t GoingOnceSlotGameClass::InitReelStrips() {
    // Only balanceMode 1 selects the dream-world strips; every other value uses the real-world
    // set.
    CopyReelStrips(balanceMode == 1 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

// ----- Statistics -----

void GoingOnceSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

void GoingOnceSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, AuctioneerLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, SellerLabels);
}

void GoingOnceSlotGameClass::RecordBonusStatistics() {
    // bonusKind is clamped to 0 or 1, so it selects FeatureGroupA or the group 6 words further on.
    // The win is widened to 64 bits before the denomination multiplies it, e.g. 50000 credits at
    // denomination 100 gives 5000000.
    const int32_t group = StatisticsWord::FeatureGroupA + 6 * std::clamp(bonusKind, 0, 1);
    RecordFeatureRound(group, int64_t{bonusTotal} * denomination);
}

// ----- Shared bodies this machine names -----

// The scatter only opens the sale and pays nothing of its own; while the sale waits the scatters keep
// their still pictures.
void GoingOnceSlotGameClass::ScrollReels() {
    ScrollReelsTimed();
}

void GoingOnceSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-size buffer is left untouched; "%s" keeps the text from being read as a
    // format.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t GoingOnceSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // lineSymbolRead starts as the first symbol and may change once, when a leading wild run meets
    // another symbol. wildRun counts only the leading wilds, e.g. W W 3 3 5 gives wildRun 2 and
    // run 4 for symbol 3.
    int32_t lineSymbolRead = symbols[0];
    int32_t run = 1;
    int32_t wildRun = symbols[0] == Wild ? 1 : 0;
    bool wildHelped = symbols[0] == Wild;
    int32_t auctioneers = 0;
    int32_t sellers = 0;
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        const int32_t s = symbols[reel];
        if (s == lineSymbolRead) {
            ++run;
            if (lineSymbolRead == Wild) {
                ++wildRun;
                wildHelped = true;
            }
        } else if (s == Wild && lineSymbolRead != Scatter && lineSymbolRead != Bonus) {
            ++run;
            wildHelped = true;
        } else if (lineSymbolRead == Wild) {
            // A leading wild run ends at a Scatter or Bonus; any other symbol, Auctioneer and
            // Seller included, becomes the line symbol.
            if (s == Scatter || s == Bonus) break;
            lineSymbolRead = s;
            ++run;
            wildHelped = true;
        } else if (lineSymbolRead == Bonus) {
            if (s == Auctioneer) {
                ++auctioneers;
                ++run;
            } else if (s == Seller) {
                ++sellers;
                ++run;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    // A scatter line never pays here; scatters act through CheckInGameBonusTrigger.
    if (lineSymbolRead == Scatter) return 0;

    const int32_t linePay = lineSymbolRead == Wild ? 0 : PayFor(lineSymbolRead, run) * betPerLine;
    const int32_t wildPay = wildRun > 0 ? PayFor(Wild, wildRun) * betPerLine : 0;
    // Five wilds are counted in the session statistics only when the total bet equals five per
    // line across all lines.
    if (lineSymbolRead == Wild && run == ReelCount && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    // The wild-only pay wins only when strictly larger; on a tie the line symbol is paid and
    // wildInWin may be set.
    if (wildPay > linePay) {
        PayLine(line, Wild, wildPay);
        return wildRun;
    }
    if (linePay > 0) {
        if (wildHelped) wildInWin = 1;
        PayLine(line, lineSymbolRead, linePay);
        return run;
    }
    // A bonus run counts Bonus, Auctioneer and Seller cells. Auctioneer takes precedence over
    // Seller, and with neither present bonusKind keeps its previous value.
    if (lineSymbolRead == Bonus && run >= 3) {
        bonusTriggered = 1;
        if (auctioneers > 0)
            bonusKind = AuctioneerBonus;
        else if (sellers > 0)
            bonusKind = SellerBonus;
        // lineSymbol is written only for a line index inside MaxPaylines.
        if (line >= 0 && line < MaxPaylines) lineSymbol[line] = Bonus;
        return run;
    }
    return 0;
}

// The sale keeps the spin's win as shown and adds its award on top: the spin's win counts while the
// sale is due or under way, the scatter award once the bidding for the chosen item has begun. In the
// Auctioneer room an item's price is won once the player accepts the bid, then times each multiplier
// as it is shown; in the Seller room every price that has landed is won, then times the paddle's
// multiplier on show.
int64_t GoingOnceSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        // During a hand pay nothing is reported as unpaid.
        if (spinState == SpinState::HandPay) return 0;
        int64_t owed = SpinWinOnShow(*this);
        // The range test relies on SaleBidding through SaleSold being consecutive in the
        // spin-state order.
        if (inGameBonusRunning && spinState >= SaleBidding && spinState <= SaleSold)
            owed += int64_t{saleValue} * totalBet;
        return owed;
    }
    if (!bonusGameRunning) return 0;
    switch (spinState) {
    case AuctionSpeaking:
        return lastVoice == Sold || lastVoice == SoldToBidder ? int64_t{standingPrice} : 0;
    case AuctionMultiplier:
        return int64_t{standingPrice} * multiplierShown;
    case AuctionAwardFadeIn:
        // currentItem is clamped so an out-of-range item still reads a valid multiplier slot.
        return int64_t{standingPrice} * itemMultipliers[std::clamp(currentItem, 0, ItemSlots - 1)];
    case SellerItemUp:
    case SellerBidding:
        return bonusTotal;
    case SellerMultiplier:
        // The paddle value is one below the multiplier, e.g. paddleValue 2 triples bonusTotal.
        return int64_t{bonusTotal} * (paddleValue + 1);
    case AuctionCountUp:
    case SellerCountUp:
    case BonusAward:
        // During a count-up the report is bonusTotal plus countUpLeft, e.g. 120 plus 30 gives 150.
        return int64_t{bonusTotal} + countUpLeft;
    default:
        return 0;
    }
}

void GoingOnceSlotGameClass::CheckInGameBonusTrigger() {
    int32_t scatters = 0;
    for (const auto& column : reelWindow)
        scatters += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Scatter));
    if (scatters < 3) return;
    inGameBonusTriggered = 1;
    // Three scatters give saleBase 1, four give 10, and five or more give 60. Fewer than three
    // leave the trigger flag as it was.
    saleBase = scatters == 3 ? 1 : scatters == 4 ? 10 : 60;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
}

void GoingOnceSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}

void GoingOnceSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Only a forced spin changes the stops, and each one uses up the request.
    if (!forceFeature) return;
    switch (forcedOutcome) {
    case 0:
        stopTargets[0] = stopTargets[1] = stopTargets[2] = 10;
        break;
    case 1:
        stopTargets[0] = stopTargets[1] = 10;
        stopTargets[2] = 5;
        break;
    case 2:
        stopTargets[0] = stopTargets[1] = stopTargets[2] = 14;
        // Each of reels 4 and 5 independently gets stop 10 with a one-in-five chance.
        if (RandomUInt32() % 5 == 0) stopTargets[3] = 10;
        if (RandomUInt32() % 5 == 0) stopTargets[4] = 10;
        break;
    default:
        break;
    }
    // The forced outcomes cycle 0, 1, 2 and back to 0; any value above 2 restarts at 0.
    forcedOutcome = forcedOutcome + 1 > 2 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- The spin -----

void GoingOnceSlotGameClass::UpdateSpin() {
    // The count-up loop's fades are advanced before the base spin update runs.
    UpdateCountUpLoopWithFades();
    FiveReelSlotGameClass::UpdateSpin();
}

void GoingOnceSlotGameClass::DrawNextReelDelay() {
    FiveReelSlotGameClass::DrawNextReelDelay();
    UpdateBonusAnticipation();
}

bool GoingOnceSlotGameClass::MayStopReel(int32_t) {
    // A reel held back by the anticipation stops, sounds and bounces only once its wait is over.
    return ArmDelayPassed();
}

int32_t GoingOnceSlotGameClass::MostLineCellsShowing(int32_t reels, bool bonusFamily) const {
    // Both counts are clamped so the loops stay inside paylines and reelWindow. With reels 3, a
    // line showing Bonus, Auctioneer, Cherry counts 2 when bonusFamily is set and 1 when it is
    // not.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    const int32_t last = std::clamp(reels, 0, ReelCount);
    int32_t most = 0;
    for (int32_t line = 0; line < played; ++line) {
        int32_t count = 0;
        for (int32_t reel = 0; reel < last; ++reel) {
            const int32_t symbol = reelWindow[reel][paylines[line][reel]];
            count += bonusFamily ? IsBonusFamily(symbol) : symbol == Bonus;
        }
        most = std::max(most, count);
    }
    return most;
}

void GoingOnceSlotGameClass::UpdateBonusAnticipation() {
    // No anticipation during free spins.
    if (freeSpinsRunning) return;
    const int32_t stopped = reelMotion.nextReelToStop;
    // When reel 3 is next to stop and no wait is running, a played line with exactly two Bonus
    // cells on reels 1 to 3 starts the 3000 ms arm delay and the crescendo; three do not.
    if (!reelMotion.scrollEasing && stopped == 2) {
        const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
        bool twoOnALine = false;
        for (int32_t line = 0; line < played && !twoOnALine; ++line) {
            int32_t count = 0;
            for (int32_t reel = 0; reel < 3; ++reel)
                count += reelWindow[reel][paylines[line][reel]] == Bonus;
            twoOnALine = count == 2;
        }
        if (!twoOnALine) return;
        reelMotion.scrollEasing = 1;
        reelMotion.scrollEaseStartTime = timeGetTime();
        reelMotion.reelArmDelay = AnticipationDelayMs;
        PlayOnceIfAudible(trigCrescSample, EffectsVolumePercent());
        return;
    }
    // Once a later reel is next, the wait ends. The crescendo fades only if no line shows three
    // bonus-family symbols on reels 1 to 4, and otherwise keeps playing.
    if (reelMotion.scrollEasing && stopped > 2) {
        reelMotion.scrollEasing = 0;
        if (MostLineCellsShowing(4, true) < 3 && trigCrescSample)
            trigCrescSample->FadeOut(CrescendoFadeMs, EffectsVolumePercent(), kFadeOutStop);
    }
}

bool GoingOnceSlotGameClass::BonusLineStillOpen() const {
    // The stopped count is the next reel plus one, clamped to 1 through 5. For example,
    // nextReelToStop 1 asks for a line with bonus-family symbols on both reels 1 and 2.
    const int32_t stopped = std::clamp(reelMotion.nextReelToStop, 0, ReelCount - 1) + 1;
    return MostLineCellsShowing(stopped, true) == stopped;
}

// ----- Sounds -----

void GoingOnceSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "GOReelStop.mp3"},    {leverSample, "GOLeverPull.mp3"},
        {spinMusicSample, "GOStoryboard.mp3"}, {featureTriggerSample, "GOBonus.mp3"},
        {extraSample, "GOWild.mp3"},
    };
    // The base's samples are opened only if they already exist; the machine's own samples are
    // created on demand below.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(trigCrescSample, "GOTrigCresc.mp3");
    OpenOwnStream(gavelSample1, "GOBonusGavelPound.mp3");
    // The gavel file is opened into two separate samples, each with its own stream.
    OpenOwnStream(gavelSample2, "GOBonusGavelPound.mp3");
    OpenOwnStream(bonusSample, "GOBonus.mp3");
    OpenOwnStream(countUpLoopSample, "GOCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "GOStinger.wav");
    char name[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "GOBonusTrig%d.mp3", i + 1);
        OpenOwnStream(bonusNoteSamples[i], name);
    }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "GOScatterTrig%d.mp3", i + 1);
        OpenOwnStream(scatterNoteSamples[i], name);
    }
    OpenOwnStream(auctioneerMusic, "Bonus\\Auctioneer\\GOAuctioneerBonusMusic.mp3");
    OpenOwnStream(sellerMusic, "Bonus\\Seller\\GOSellerBonusMusic.mp3");
    // The crowd ambience is loaded whole rather than streamed, then given its relay point.
    MakeIfEmpty(crowdAmbience)->Load(SoundPath("Bonus\\GOCrowdAmb.mp3"));
    crowdAmbience->SetRelayPoint(CrowdRelayMs);
    OpenOwnStream(scatterOpenSample, "GOScatterOpen.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\GOScatterCountUp%d.mp3", i + 1);
        OpenOwnStream(saleBidSamples[i], name);
    }
    OpenOwnStream(mouseOverSample, "Bonus\\GOMouseOver.mp3");
    OpenOwnStream(bonusCounterSample, "Bonus\\GOBonusCounter.wav");
    OpenOwnStream(multAppearSample, "Bonus\\GOMultAppear.mp3");
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\Seller\\GOCredits%d.mp3", i + 1);
        OpenOwnStream(creditsSamples[i], name);
    }
    OpenOwnStream(paddleSpinSample, "Bonus\\GOPaddleSpin.wav");
    // The voice sample is only created here; no file is opened into it.
    MakeIfEmpty(voiceSample);
}

void GoingOnceSlotGameClass::UnloadSounds() {
    // The base releases its own samples; the loops below release those this machine created.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample :
         {&trigCrescSample, &gavelSample1, &gavelSample2, &bonusSample, &scatterOpenSample, &mouseOverSample,
          &bonusCounterSample, &multAppearSample, &paddleSpinSample, &voiceSample, &auctioneerMusic,
          &sellerMusic})
        sample->reset();
    for (auto* samples : {&bonusNoteSamples, &saleBidSamples})
        for (Owned<ZandorSample>& sample : *samples)
            sample.reset();
    for (Owned<ZandorSample>& sample : scatterNoteSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : creditsSamples)
        sample.reset();
    crowdAmbience.reset();
}

void GoingOnceSlotGameClass::ResetAnticipation() {
    bonusNoteCount = 0;
    scatterNoteCount = 0;
}

void GoingOnceSlotGameClass::PlayFeatureTriggerSound() {
    // The bonus line's own sounds announce the feature: the engine's trigger sound stays silent.
    featureTriggerSample.reset(new ZandorSample);
}

void GoingOnceSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    // Wild is named as the wild when the best line's win sound is chosen.
    PlayBestLineWinSound(WinSoundFiles, options);
}

void GoingOnceSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols || reel < 0 || reel >= ReelCount) return;
    const int32_t volume = EffectsVolumePercent();
    const bool bonusShown = std::any_of(symbols, symbols + RowCount, IsBonusFamily);
    // A bonus note plays only while notes have landed on every earlier reel (the count equals the
    // reel index), fewer than three have played and a bonus line is still open. The return stops
    // the same reel from also playing a scatter note.
    if (bonusShown && bonusNoteCount == reel && bonusNoteCount < 3 && BonusLineStillOpen()) {
        PlayOnceIfAudible(bonusNoteSamples[bonusNoteCount], volume);
        ++bonusNoteCount;
        return;
    }
    if (std::find(symbols, symbols + RowCount, Scatter) == symbols + RowCount) return;
    // Reel 4 needs at least one earlier scatter note and reel 5 at least two. For example,
    // scatters on reels 1, 2 and 5 play notes 1, 2 and 3.
    if ((reel == 3 && scatterNoteCount < 1) || (reel == 4 && scatterNoteCount < 2)) return;
    if (scatterNoteCount < 0 || scatterNoteCount >= 5) return;
    PlayOnceIfAudible(scatterNoteSamples[scatterNoteCount], volume);
    ++scatterNoteCount;
}
