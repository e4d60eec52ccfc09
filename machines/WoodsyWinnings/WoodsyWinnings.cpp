/*
 * Runs one five-reel machine: it fills the engine's settings, pay table and reel strips, finds the
 * bonus trigger, flies the trigger bees away and hands the bonus game to one of two mini-games.
 * The trigger goes through three stages that share triggerBees and triggerBeesLeaving.
 * CheckBonusTrigger places one bee per reel on its Bonus cells. DrawBonusTrigger switches the bees
 * to leaving when the bee animation reaches its last frame. UpdateSounds then moves them right and
 * clears featureStartDelay once every active bee has passed TriggerBeeExitX. StartBonusGame picks
 * bonusKind, which every later update, draw and click follows until FinishBonusGame pays bonusWin.
 */
#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "machines/WoodsyWinnings/WoodsyWinningsTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelPaylineArt.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace WoodsyWinnings;

namespace {

// Formats one integer into a printf pattern; a result longer than 159 characters is cut short.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

} // namespace

WoodsyWinningsSlotGameClass::WoodsyWinningsSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The left line-bet overlay stands 5 px further right on this machine's plate; the bonus layouts are
    // constant tables.
    InitMachine(MachineGameId, WoodsyWinnings::Descriptor, [this] { lineBetOverlayLeftPos.x += 5; });
}

WoodsyWinningsSlotGameClass::~WoodsyWinningsSlotGameClass() {
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    WoodsyWinningsSlotGameClass::UnloadSounds();
    WoodsyWinningsSlotGameClass::UnloadGraphics();
}

const char* WoodsyWinningsSlotGameClass::GetTitle() {
    return "Zevadu Roridovu";
}

int32_t WoodsyWinningsSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The nine paylines use win slots 0 to 8, so the scatter and bonus wins take slots 9 and 10,
    // the slot FinishBonusGame writes.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    bonusKind = BeeHiveBonus;
    // Every bee is reset and stamped with the current time, so the elapsed-time sums in
    // UpdateSounds never start from an old tick.
    const uint32_t now = timeGetTime();
    for (TriggerBee& bee : triggerBees) {
        bee = TriggerBee{};
        bee.tickTime = now;
        bee.startTime = static_cast<float>(now);
    }
    triggerBeesLeaving = 0;
    return lineCount;
}

int32_t WoodsyWinningsSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t WoodsyWinningsSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the dream-world strips; zero selects the real-world ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void WoodsyWinningsSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The id is stamped after the base reset, so the fresh statistics carry this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void WoodsyWinningsSlotGameClass::SetLineBetFontColour() {
    if (lineBetFont) lineBetFont->SetColor(255, 255, 0);
}
void WoodsyWinningsSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(animations);
}
void WoodsyWinningsSlotGameClass::RecordBonusStatistics() {
    // bonusWin is widened to 64 bits before the product, so a large win times the denomination
    // cannot wrap a 32-bit value.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
void WoodsyWinningsSlotGameClass::SetFeatureStartDelay() {
    // The trigger bees cut it short once they have left the screen.
    featureStartDelay = static_cast<int32_t>(FeatureStartLimitMs);
}

void WoodsyWinningsSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any index outside 0 to 2 shows the fourth text, so -1 and 7 both read MarqueeTexts[3].
    const int32_t index = marqueeIndex >= 0 && marqueeIndex < 3 ? marqueeIndex : 3;
    // Going through "%s" keeps a percent sign in the text from being read as a format, and
    // snprintf cuts it to size - 1 characters.
    std::snprintf(buffer, size, "%s", MarqueeTexts[index]);
}

// ----- Wins and the trigger -----

int32_t WoodsyWinningsSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void WoodsyWinningsSlotGameClass::CheckBonusTrigger() {
    bool shows[ReelCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) shows[reel] = true;
    // Three adjacent reels: 1-3, 2-4 or 3-5; reel 3 is in every one.
    const bool triggered =
        shows[2] && ((shows[0] && shows[1]) || (shows[1] && shows[3]) || (shows[3] && shows[4]));
    // Reels 1, 2 and 4 showing the symbol do not trigger, because they lack reel 3.
    if (!triggered) return;
    bonusTriggered = 1;
    const uint32_t now = timeGetTime();
    // Every Bonus cell in the window is marked and counted, including one on a reel outside the
    // triggering run. A reel with two Bonus cells keeps one bee at its lower cell but counts both.
    // Reels 1 to 3 with two on reel 2 give three active bees and a count of 4.
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Bonus) continue;
            winCells[reel][row] = 1;
            TriggerBee& bee = triggerBees[reel];
            bee.active = 1;
            // cellPositions is laid out reel after reel, RowCount cells to a reel.
            bee.x = static_cast<float>(cellPositions[reel * RowCount + row].x);
            bee.y = static_cast<float>(cellPositions[reel * RowCount + row].y);
            bee.tickTime = now;
            bee.startTime = static_cast<float>(now);
            ++count;
        }
    // Cleared so DrawBonusTrigger shows the bees on their cells again until the animation ends.
    triggerBeesLeaving = 0;
    featureTriggerCount = count;
}

void WoodsyWinningsSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Only a spin with forceFeature set is changed: reels 1 to 4 stop at ForcedStops, reel 5 keeps
    // the base choice, and clearing the flag limits it to this spin.
    if (!forceFeature) return;
    for (int32_t reel = 0; reel < 4; ++reel)
        stopTargets[reel] = ForcedStops[reel];
    forceFeature = 0;
}

void WoodsyWinningsSlotGameClass::StartBonusGame() {
    // Below the maximum bet the sleeping bear always runs.
    bonusKind = totalBet == lineCount * 5 ? static_cast<int32_t>(RandomUInt32() & 1) : SleepingBearBonus;
    bonusWin = 0;
    // Each game opens on its directions screen before its own set-up runs.
    if (bonusKind == BeeHiveBonus) {
        spinState = HiveDirections;
        SetUpHiveGame();
    } else {
        spinState = BearDirections;
        SetUpBearGame();
    }
}

void WoodsyWinningsSlotGameClass::FinishBonusGame() {
    // Recording the statistics and ending the bonus game both happen before bonusTriggered is
    // cleared and the spin ends, and bonusWin is left as it is for them.
    if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = bonusWin;
    spinWin += bonusWin;
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (snoreSample) snoreSample->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// The bee-hive bonus: the number its cards show so far (units, tens, hundreds, the queen's thousands),
// times the multiplier once its card shows; its total from the moment it is counted. The sleeping-bear
// bonus: what is kept. A stake an animal carries is not counted: the bear may still wake and take it,
// and the bonus would then end with what was kept.
int64_t WoodsyWinningsSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside a running bonus nothing is unpaid.
    if (!bonusGameRunning) return 0;
    // The sleeping bear, and the hive once its total is shown, report bonusWin as it stands.
    if (bonusKind != BeeHiveBonus || spinState == HiveTotal || spinState == HiveEnd) return bonusWin;
    // While a card is being shown it already counts as revealed.
    const int32_t shown = spinState == CardShown ? revealCount + 1 : revealCount;
    constexpr int32_t PlaceValues[RevealCount] = {1, 10, 100, 0, 1000};
    int64_t number = 0;
    int64_t multiplier = 1;
    // Values 4, 6 and 2 on the first three place cards give 264. A multiplier card's value plus
    // one multiplies the total, so a value of 2 triples it. The count is capped at RevealCount.
    for (int32_t card = 0; card < std::min(shown, int32_t{RevealCount}); ++card) {
        if (card == Multiplier)
            multiplier = hiveReveals[Multiplier].value + 1;
        else
            number += int64_t{PlaceValues[card]} * hiveReveals[card].value;
    }
    return number * multiplier;
}

void WoodsyWinningsSlotGameClass::UpdateBonusGame() {
    // Any bonusKind other than the bee hive goes to the bear game, here and in the drawing and
    // click dispatch below.
    if (bonusKind == BeeHiveBonus)
        UpdateHiveGame();
    else
        UpdateBearGame();
}
void WoodsyWinningsSlotGameClass::DrawBonusGame() {
    if (bonusKind == BeeHiveBonus)
        DrawHiveGame();
    else
        DrawBearGame();
}
bool WoodsyWinningsSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return bonusKind == BeeHiveBonus ? HandleHiveClick(x, y) : HandleBearClick(x, y);
}

// ----- Sounds -----

void WoodsyWinningsSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (reel < 0 || reel >= ReelCount || !symbols) return;
    // Reads this reel's three shown symbols, and nothing plays unless one of them is Bonus.
    if (symbols[0] != Bonus && symbols[1] != Bonus && symbols[2] != Bonus) return;
    auto shows = [this](int32_t index) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[index][row] == Bonus) return true;
        return false;
    };
    // The run of reels showing the symbol that ends with this one.
    int32_t run = 1;
    // The count runs left only while each earlier reel shows the symbol, so a reel without it ends
    // the run.
    for (int32_t left = reel - 1; left >= 0 && shows(left); --left)
        ++run;
    // The first sample is never played: a lone symbol plays the second.
    if (run + 1 >= reel) PlayOnceIfAudible(anticipationSamples[std::min(run, 4)], EffectsVolumePercent());
}

void WoodsyWinningsSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::string folder = SoundFolder;
    OpenOwnStream(reelStopSample, folder + "WWReelStop.mp3");
    OpenOwnStream(spinMusicSample, folder + "WWStoryboard.mp3");
    OpenOwnStream(extraSample, folder + "WWBees.mp3");
    OpenOwnStream(featureTriggerSample, folder + "WWBeesAway.mp3");
    // The files WWBonus1 to WWBonus5 fill slots 0 to 4.
    for (int i = 0; i < ReelCount; ++i)
        OpenOwnStream(anticipationSamples[i], folder + Numbered("WWBonus%d.mp3", i + 1));
    const std::string bear = BearSoundFolder;
    OpenOwnStream(snoreSample, bear + "WWBearSnore.mp3");
    OpenOwnStream(wakeSamples[0], bear + "WWBearWake.mp3");
    OpenOwnStream(wakeSamples[1], bear + "WWBearWake2.mp3");
    OpenOwnStream(wakeSamples[2], bear + "WWBearWake3.mp3");
    OpenOwnStream(grassWalkSample, bear + "WWGrassWalk.mp3");
    OpenOwnStream(noiseSamples[0], bear + "WWTwigBreak.mp3");
    OpenOwnStream(noiseSamples[1], bear + "WWLeafShuffle.mp3");
    OpenOwnStream(noiseSamples[2], bear + "WWSquish.mp3");
    OpenOwnStream(bonusFinishSample, bear + "WWBonusFinish.mp3");
    const std::string hive = HiveSoundFolder;
    OpenOwnStream(ahhSample, hive + "WWBearAhh.mp3");
    OpenOwnStream(grabSamples[0], hive + "WWBearGrab.mp3");
    for (int i = 1; i < 4; ++i)
        OpenOwnStream(grabSamples[i], hive + Numbered("WWBearGrab%d.mp3", i + 1));
    OpenOwnStream(oohSamples[0], hive + "WWBearOoh.mp3");
    for (int i = 1; i < 3; ++i)
        OpenOwnStream(oohSamples[i], hive + Numbered("WWBearOoh%d.mp3", i + 1));
    OpenOwnStream(stingSamples[0], hive + "WWBearSting.mp3");
    for (int i = 1; i < 4; ++i)
        OpenOwnStream(stingSamples[i], hive + Numbered("WWBearSting%d.mp3", i + 1));
    OpenOwnStream(beeFlySample, hive + "WWBeeFly.mp3");
    OpenOwnStream(hiveSlapSample, hive + "WWHiveSlap.mp3");
    OpenOwnStream(queenBeeSample, hive + "WWQueenBee.mp3");
    OpenOwnStream(beeScoreSample, hive + "WWBeeScore.mp3");
}

void WoodsyWinningsSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the samples this machine adds are released here. The arrays are grouped by length
    // because each braced list needs one pointer type.
    for (Owned<ZandorSample>* sample : {&snoreSample, &grassWalkSample, &bonusFinishSample, &ahhSample,
                                        &beeFlySample, &hiveSlapSample, &queenBeeSample, &beeScoreSample})
        sample->reset();
    for (auto* group : {&wakeSamples, &noiseSamples, &oohSamples})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
    for (auto* group : {&grabSamples, &stingSamples})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = WoodsyWinningsSlotGameClass;
constexpr const char* EyeBlinkFiles[] = {"BearHeads\\Left\\LeftEyeBlink.psd",
                                         "BearHeads\\Right\\RightEyeBlink.psd"};
constexpr const char* BearBodyFiles[] = {"BearOne.psd", "BearTwo.psd"};
// Rows are ordered by a progress number that never falls, from 0 to 95. LoadHeadsStep and
// LoadAnimalsStep appear at several numbers and take a progress argument.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    // 5 to 35: the bonuses' pictures, the bee hive's first.
    {5, Plan::Folder(HiveFolder)},
    {5, &Machine::hiveBackground, "BackgroundUSE.psd", false},
    {5, &Machine::bearLowerBody, "BearLowerBody.psd", true},
    {5, &Machine::beehivePicture, "Beehive.psd", true},
    {5, &Machine::beehiveSelectPicture, "BeehiveMouseOverSelect.psd", true},
    {5, &Machine::hiveDirections, "Directions.psd", true},
    {7, &Machine::slobberPicture, "Slobber.psd", true},
    {7, &Machine::totalBoxPicture, "TotalBox.psd", true},
    {7, &Machine::treePicture, "Tree.psd", true},
    {7, &Machine::turnsLeftPicture, "TurnsLeftHive.psd", true},
    {9, &Machine::LoadHeadsStep},
    {11, &Machine::LoadHeadsStep},
    LoadRow<Machine>::Each<&Machine::eyeBlinks>(13, EyeBlinkFiles, true),
    {13, &Machine::LoadArmsStep},
    {15, &Machine::LoadHiveSwatsStep},
    {17, &Machine::LoadCardBeesStep},
    {19, &Machine::LoadQueenBeesStep},
    {21, &Machine::LoadFlyingBeesStep},
    {23, Plan::Folder(NumbersFolder)},
    {23, &Machine::LoadNumbersStep},
    {25, Plan::Folder(BearFolder)},
    {25, &Machine::bearBackground, "BackgroundUSE.psd", false},
    LoadRow<Machine>::Each<&Machine::bearBodies>(25, BearBodyFiles, true),
    {25, &Machine::bearDirections, "Directions.psd", true},
    LoadRow<Machine>::Each<&Machine::bushPictures>(27, BushFiles, true),
    {29, &Machine::LoadAnimalsStep},
    {31, &Machine::LoadAnimalsStep},
    {32, &Machine::LoadAnimalsStep},
    {33, &Machine::LoadWakeHeadsStep},
    {34, &Machine::LoadZsStep},
    {34, &Machine::infoBoxPicture, "InfoBox\\InfoBox.psd", true},
    LoadRow<Machine>::Each<&Machine::buttonPictures>(34, ButtonFiles, true),
    {34, &Machine::clickToContinuePicture, "ClickToContinue.psd", true},
    {35, &Machine::congratulationsPicture, "Congratulations.psd", true},
    {35, &Machine::gameOverPicture, "GameOver.psd", true},
    {35, &Machine::InitBonusFontsStep},
    {40, Plan::SlotPictures(SymbolCount)},
    {45, Plan::AllocateLogo(LogoFrames)},
    {45, Plan::AllocateAnimations(AnimationPatterns)},
    {50, Plan::Folder(GfxFolder)},
    {50, Plan::ReelPlate("ReelPlateBDK.psd")},
    {50, Plan::PayTablePages()},
    {50, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    // The payline art over two steps: the lit-lines sheet and the cursor, then the lines themselves.
    {55, &Machine::LoadLitLinesAndCursorStep},
    {60, &Machine::LoadPaylinePicturesStep},
    {65, Plan::Folder(SymbolsFolder)},
    {65, Plan::Symbols(SymbolFiles, false)},
    {65, &Machine::bonusNoBeePicture, "BonusNoBee.psd", false},
    // Two animations a step (the Wild alone at 90), in the order they were made.
    {70, Plan::Animations("", AnimationPatterns, BonusBee, 2)},
    {75, Plan::Animations("", AnimationPatterns, OwlAnim, 2)},
    {80, Plan::Animations("", AnimationPatterns, RabbitAnim, 2)},
    {85, Plan::Animations("", AnimationPatterns, ScatterAnim, 2)},
    {90, Plan::Animations("", AnimationPatterns, WildAnim, 1)},
    {95, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
};
} // namespace

// Adapts the shared payline-art loader to the one-argument step form; the progress value is
// ignored.
void WoodsyWinningsSlotGameClass::LoadLitLinesAndCursorStep(int32_t) {
    LoadLitLinesAndCursor(*this, cursorPicture, false);
}

void WoodsyWinningsSlotGameClass::LoadPaylinePicturesStep(int32_t) {
    LoadPaylinePictures(*this, false);
}

void WoodsyWinningsSlotGameClass::LoadGraphics() {
    // The plan also receives the animations array, which its Animations rows fill.
    RunLoadPlan(LoadSteps, {animations});
}

void WoodsyWinningsSlotGameClass::UnloadGraphics() {
    // Releases the planned pictures first, then the bonus games' own.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing the wins and the trigger -----

void WoodsyWinningsSlotGameClass::DrawWinningSymbols() {
    // Every animation is advanced once per frame, even those of symbols not winning now.
    for (FrameAnimation& animation : animations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) -> FrameAnimation* {
        // A symbol outside 1 to SymbolCount, or one mapped to a negative index, has no animation,
        // and a null is returned for it.
        if (symbol < 1 || symbol > SymbolCount || AnimationOfSymbol[symbol] < 0) return nullptr;
        return &animations[AnimationOfSymbol[symbol]];
    });
}

void WoodsyWinningsSlotGameClass::DrawBonusTrigger() {
    FrameAnimation& bee = animations[BonusBee];
    // The bees leave as the animation reaches its last frame.
    if (!triggerBeesLeaving && bee.GetPosition() == BonusBeeLastPosition) {
        triggerBeesLeaving = 1;
        const uint32_t now = timeGetTime();
        for (TriggerBee& trigger : triggerBees)
            if (trigger.active) {
                trigger.tickTime = now;
                trigger.startTime = static_cast<float>(now);
            }
    }
    bee.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Bonus || !winCells[reel][row]) continue;
            const Point& at = cellPositions[reel * RowCount + row];
            // After the bees leave, each marked cell shows the symbol without its bee, or nothing
            // if that picture is missing.
            if (!triggerBeesLeaving)
                bee.DrawCurrentFrame(at.x, at.y);
            else if (bonusNoBeePicture)
                bonusNoBeePicture->Draw(at.x, at.y);
        }
}

void WoodsyWinningsSlotGameClass::UpdateSounds() {
    if (!triggerBeesLeaving) return;
    const uint32_t now = timeGetTime();
    bool anyActive = false;
    bool allGone = true;
    for (TriggerBee& bee : triggerBees) {
        if (!bee.active) continue;
        anyActive = true;
        // Floating point: at 60 frames a second a whole-number step would never move the bee.
        bee.x += static_cast<float>(static_cast<double>(now - bee.tickTime) / 100.0 * bee.speed);
        bee.bob = static_cast<int32_t>(std::sin((static_cast<double>(now) - bee.startTime) / bee.period) *
                                       bee.amplitude);
        bee.tickTime = now;
        animations[BonusBee].DrawCurrentFrame(static_cast<int>(bee.x), static_cast<int>(bee.y) + bee.bob);
        // One bee still at or left of the exit line keeps the delay running.
        if (static_cast<int32_t>(bee.x) <= TriggerBeeExitX) allGone = false;
    }
    // With no active bee the delay is left at its limit.
    if (anyActive && allGone) featureStartDelay = 0;
}
