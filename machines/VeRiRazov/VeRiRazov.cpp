/*
 * Runs a slot machine on the five-reel base with nine paylines, whose features all run as in-game
 * bonuses of four kinds. The constructor registers the machine and its layout, and InitGame sets
 * the line count, the extra win-line slots and the special symbols. Each spin passes through
 * ChooseReelStops, which flips the Elf cell on reel 1 and applies any forced stops. Afterwards
 * CheckInGameBonusTrigger, then CheckBonusTrigger, set bonusKind. RecordBonusStatistics files the
 * award under one of four feature groups, which SaveMachineStatistics and FillStatisticsPanel also
 * walk. The rest loads and plays the sounds, with per-symbol landing counters that
 * ResetAnticipation clears.
 */
#include "machines/VeRiRazov/VeRiRazov.h"
#include "machines/VeRiRazov/VeRiRazovTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {

constexpr const char* FeatureLabels[VeRiRazovSlotGameClass::BonusKindCount][4] = {
    {"Number of Reindeer Bonus Rounds:", "Average Reindeer Bonus Win:", "Largest Reindeer Bonus Win:",
     "Total Reindeer Bonus Winnings:"},
    {"Number of Gift Bonus Rounds:", "Average Gift Bonus Win:", "Largest Gift Bonus Win:",
     "Total Gift Bonus Winnings:"},
    {"Number of House Bonus Rounds:", "Average House Bonus Win:", "Largest House Bonus Win:",
     "Total House Bonus Winnings:"},
    {"Number of Elf Bonus Rounds:", "Average Elf Bonus Win:", "Largest Elf Bonus Win:",
     "Total Elf Bonus Winnings:"},
};
// Each feature group takes five rows of the panel: an empty one and its four.
constexpr int32_t FirstFeatureRow = 22;
// Label rows follow bonus-kind order, matching FeatureGroupOf. Kind k starts at row 22 + 5k, so
// kind 0 is at 22 and kind 3 at 37.
constexpr int32_t RowsPerFeature = 5;

// A Santa line must run at least two reels to choose the win sound.
constexpr MinimumRun SantaMinimumRun[] = {{4, 2}};

} // namespace

// The second argument goes to the base unchanged. The id and descriptor are registered before the
// layout is set.
VeRiRazovSlotGameClass::VeRiRazovSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VeRiRazov::Descriptor);
    InitLayout();
}

VeRiRazovSlotGameClass::~VeRiRazovSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; the statistics screen's machine never
    // loaded anything but the snowflakes its InitGame made. Both unloads are safe either way.
    VeRiRazovSlotGameClass::UnloadSounds();
    VeRiRazovSlotGameClass::UnloadGraphics();
}

const char* VeRiRazovSlotGameClass::GetTitle() {
    return "Ve Ri Razov";
}

void VeRiRazovSlotGameClass::InitLayout() {
    lightsPositions[0] = {65, -4};
    lightsPositions[1] = {65, -3};
    snowButtonRect = {712, 2, 52, 52};
    // The pick board's cells lie on the reel window's cells, two pixels short.
    for (int32_t cell = 0; cell < BoardCells; ++cell)
        cellRects[cell] = {cellPositions[cell].x, cellPositions[cell].y, 116, 102};
}

int32_t VeRiRazovSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Nine paylines. The scatter, pick-bonus and Elf wins occupy line slots 9, 10 and 11, just
    // past them; RecordBonusStatistics reads the Elf's win from slot 11.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Gift;
    inGameBonusSymbol = Elf;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    // Snow is on when a game starts.
    StartSnow();
    snowOn = 1;
    const uint32_t now = timeGetTime();
    lightsFrame = 0;
    lightsTime = now;
    // No kind until a trigger; RecordBonusStatistics checks for this.
    bonusKind = NoBonus;
    boardFadeTime = now;
    elfFrame = 0.0f;
    elfFrameTime = now;
    elfBlinkPhase = 1;
    elfBlinkRising = 1;
    elfSpreadPhase = 0;
    chorusPhase = 0;
    giftLandCount = houseLandCount = reindeerLandCount = 0;
    return lineCount;
}

int32_t VeRiRazovSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // Copied after the base init so this machine's table replaces the base one.
    CopyPayTable(PayTable);
    return 0;
}

// A freshly written strip holds the Elf again (see ChooseReelStops).
int32_t VeRiRazovSlotGameClass::InitReelStrips() {
    // balanceMode selects one of two strip sets. Rewriting them restores the Elf cell that
    // ChooseReelStops flips in place.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VeRiRazovSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VeRiRazovSlotGameClass::DrawReelFrame() {
    // The reel frame here is just the lights.
    DrawLights();
}
// Every feature of this machine is an in-game bonus.
void VeRiRazovSlotGameClass::StartBonusGame() {}
void VeRiRazovSlotGameClass::DrawInGameBonusTrigger() {}

void VeRiRazovSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // A plain copy cut to the buffer: the text is asked for every frame of a spin.
    const char* text = MarqueeTexts[marqueeIndex == 1 ? 1 : 0];
    // strnlen stops at size - 1, so the text and its terminator always fit. A 30-character text in
    // a 10-byte buffer yields its first 9 characters; a 1-byte buffer gets an empty string.
    const size_t length = strnlen(text, size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// ----- Wins and triggers -----

int32_t VeRiRazovSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

int32_t VeRiRazovSlotGameClass::CountInWindow(int32_t symbol) const {
    int32_t count = 0;
    // Counts every cell of every reel, so the symbol counts wherever it shows.
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
    return count;
}

void VeRiRazovSlotGameClass::MarkCellsShowing(int32_t symbol) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

// The Elf counts on reel 1 only.
void VeRiRazovSlotGameClass::CheckInGameBonusTrigger() {
    bool found = false;
    // Every Elf on reel 1 is marked, though one is enough to trigger. featureTriggerCount is left
    // as it was.
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[0][row] == Elf) {
            winCells[0][row] = 1;
            found = true;
        }
    if (!found) return;
    inGameBonusTriggered = 1;
    bonusKind = ElfBonusKind;
}

// Runs after the Elf's check: a pick trigger on the same spin wins, the Elf's marks staying.
void VeRiRazovSlotGameClass::CheckBonusTrigger() {
    constexpr struct {
        int32_t symbol;
        int32_t kind;
    } picks[] = {{Reindeer, ReindeerBonus}, {Gift, GiftBonus}, {House, HouseBonus}};
    // Reindeer is checked first, then Gift, then House. The first with three or more anywhere in
    // the window sets the kind and ends the check, replacing an Elf trigger; four Gifts give a
    // trigger count of 4.
    for (const auto& pick : picks) {
        const int32_t count = CountInWindow(pick.symbol);
        if (count < 3) continue;
        featureTriggerCount = count;
        inGameBonusTriggered = 1;
        bonusKind = pick.kind;
        MarkCellsShowing(pick.symbol);
        return;
    }
}

void VeRiRazovSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The Elf comes and goes on reel 1 from spin to spin.
    int32_t& elfCell = reelStrips[0][ElfPosition];
    // After the base has chosen the stops, the cell at ElfPosition on reel 1 flips between Elf and
    // Stocking on every call.
    elfCell = elfCell == Elf ? Stocking : Elf;
    // A forced feature lasts one spin: forceFeature is cleared below.
    if (!forceFeature) return;
    // Outcomes 0 to 2 take their stops from ForcedStops, where -1 keeps the stop already chosen
    // for that reel. Any other outcome aims reel 1 at the Elf's position.
    if (forcedOutcome >= 0 && forcedOutcome < 3) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    } else {
        stopTargets[0] = ElfPosition;
    }
    // The forced outcome cycles, returning to 0 at ForcedOutcomeWrap.
    ++forcedOutcome;
    if (forcedOutcome >= ForcedOutcomeWrap) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Statistics -----

int32_t VeRiRazovSlotGameClass::FeatureGroupOf(int32_t kind) {
    constexpr int32_t Groups[BonusKindCount] = {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB,
                                                StatisticsWord::FeatureGroupC, StatisticsWord::FeatureGroupD};
    // Kinds outside the table get -1.
    return kind >= 0 && kind < BonusKindCount ? Groups[kind] : -1;
}

void VeRiRazovSlotGameClass::RecordBonusStatistics() {
    // Before the first trigger there is no kind, and its group would land on the money bet.
    if (bonusKind < ReindeerBonus || bonusKind > ElfBonusKind) return;
    // The Elf's award is the win held in its own line slot; the pick bonuses use bonusAward. The
    // value is widened to 64 bits before multiplying by denomination, so 100000 credits at a
    // denomination of 50000 does not overflow.
    const int32_t award = bonusKind == ElfBonusKind ? lineWins[inGameBonusLineIndex] : bonusAward;
    RecordFeatureRound(FeatureGroupOf(bonusKind), int64_t{award} * denomination);
}

void VeRiRazovSlotGameClass::SaveMachineStatistics() {
    // Nothing is saved without a client and available statistics. The four feature groups are
    // added before the base saves the record.
    if (!client || !statisticsAvailable) return;
    for (int32_t kind = 0; kind < BonusKindCount; ++kind)
        AddFeatureGroupToRecord(FeatureGroupOf(kind));
    FiveReelSlotGameClass::SaveMachineStatistics();
}

void VeRiRazovSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    for (int32_t kind = 0; kind < BonusKindCount; ++kind)
        FillFeatureRows(list, record, FirstFeatureRow + RowsPerFeature * kind, FeatureGroupOf(kind),
                        FeatureLabels[kind]);
}

// ----- Sounds -----

void VeRiRazovSlotGameClass::ResetAnticipation() {
    giftLandCount = houseLandCount = reindeerLandCount = 0;
}

void VeRiRazovSlotGameClass::SelectReelStopSound() {
    // The draw comes before the sample check, so the random sequence advances either way. 0 picks
    // the plain file, and 1 to 4 fill the pattern with 2 to 5.
    const uint32_t r = RandomUInt32() % 5;
    if (!reelStopSample) return;
    if (r == 0) {
        reelStopSample->OpenStream(ReelStopFile);
        return;
    }
    char name[96];
    std::snprintf(name, sizeof name, ReelStopPattern, static_cast<int>(r + 1));
    reelStopSample->OpenStream(name);
}

// Each landing of a feature symbol plays the next of its three sounds; on reels 4 and 5 only while
// three of a kind can still be made.
void VeRiRazovSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    for (int32_t row = 0; row < RowCount; ++row) {
        int32_t* count = nullptr;
        Owned<ZandorSample>* samples = nullptr;
        // Only the three pick symbols are counted; any other symbol skips the row.
        switch (symbols[row]) {
        case Reindeer:
            count = &reindeerLandCount;
            samples = reindeerLandSamples;
            break;
        case Gift:
            count = &giftLandCount;
            samples = giftLandSamples;
            break;
        case House:
            count = &houseLandCount;
            samples = houseLandSamples;
            break;
        default:
            continue;
        }
        const int32_t landed = *count;
        int32_t sample = -1;
        // On the first three reels the sound index is the landing's count so far (0, 1 or 2; a
        // fourth landing plays none). On reel 4 only the second or third landing sounds, and on
        // reel 5 only the third. Gifts on reels 1 and 3, then one on reel 5, give landed = 2 and
        // play the third sound.
        if (reel < 3)
            sample = landed;
        else if (reel == 3 && (landed == 1 || landed == 2))
            sample = landed;
        else if (reel == 4 && landed == 2)
            sample = 2;
        if (sample >= 0 && sample < 3) PlayOnceIfAudible(samples[sample], EffectsVolumePercent());
        // The counter grows even when no sound plays, so two on one reel count twice.
        ++*count;
    }
}

void VeRiRazovSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = SantaMinimumRun;
    options.playExtraSample = false;
    // One draw for every winning spin, whatever its symbol: only Santa uses it.
    options.winFile = [](int32_t symbol) -> const char* {
        // Two random bits pick one of four Santa files; every other symbol gets none.
        const uint32_t r = RandomUInt32() & 3;
        return symbol == Santa ? SantaSoundFiles[r] : nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void VeRiRazovSlotGameClass::LoadSounds() {
    // The standard load must come first, because the reel-stop, lever and spin-music samples are
    // opened here without being created.
    LoadStandardSlotSounds();
    const std::string folder = SoundFolder;
    reelStopSample->OpenStream(folder + "HHDReelStop.mp3");
    leverSample->OpenStream(folder + "HHDLeverPull.mp3");
    spinMusicSample->OpenStream(folder + "HHDStoryboard.mp3");
    // Each pick symbol has three landing sounds, indexed by the landing count that
    // PlayAnticipationSound keeps.
    for (int32_t i = 0; i < 3; ++i) {
        MakeIfEmpty(giftLandSamples[i])->OpenStream(folder + GiftLandFiles[i]);
        MakeIfEmpty(houseLandSamples[i])->OpenStream(folder + HouseLandFiles[i]);
        MakeIfEmpty(reindeerLandSamples[i])->OpenStream(folder + ReindeerLandFiles[i]);
    }
    MakeIfEmpty(snowTransitionSample)->OpenStream(folder + "HHDSnowTransition.mp3");
    for (int32_t i = 0; i < 3; ++i) {
        MakeIfEmpty(elvesTunes[i])->OpenStream(folder + ElvesTuneFiles[i]);
        MakeIfEmpty(bonusSongs[i])->OpenStream(folder + BonusSongFiles[i]);
    }
    const std::string giftFolder = folder + "HHDBonusGame\\GiftInGameBonus\\";
    for (int32_t i = 0; i < GiftContents; ++i)
        MakeIfEmpty(giftContentSamples[i])->OpenStream(giftFolder + GiftContentSoundFiles[i]);
    const std::string houseFolder = folder + "HHDBonusGame\\HouseInGameBonus\\";
    MakeIfEmpty(checkoffSample)->OpenStream(houseFolder + "HHDCheckoff.mp3");
    // Two sets of three verdict sounds, indexed by truth 0 and 1.
    for (int32_t truth = 0; truth < 2; ++truth)
        for (int32_t i = 0; i < 3; ++i)
            MakeIfEmpty(naughtyNiceSamples[truth][i])->OpenStream(houseFolder + VerdictSoundFiles[truth][i]);
    for (int32_t i = 0; i < 3; ++i)
        MakeIfEmpty(thinkSamples[i])->OpenStream(houseFolder + ThinkSoundFiles[i]);
    // Made anew for each name, as it is revealed.
    MakeIfEmpty(reindeerNameSample);
    MakeIfEmpty(glimmerSample)->OpenStream(folder + "HHDBonusGame\\ReindeerInGameBonus\\HHDGlimmer.mp3");
    MakeIfEmpty(elfBlinkSample)->OpenStream(folder + "HHDElfBlink.mp3");
    MakeIfEmpty(elfCheerSample)->OpenStream(folder + "HHDBonusGame\\HHDElfCheer.mp3");
}

void VeRiRazovSlotGameClass::UnloadSounds() {
    // Shared samples go through the standard unload. Every sample LoadSounds made for this machine
    // is reset below.
    UnloadStandardSlotSounds();
    for (auto* group : {&giftLandSamples, &houseLandSamples, &reindeerLandSamples})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
    for (auto* group :
         {&elvesTunes, &bonusSongs, &thinkSamples, &naughtyNiceSamples[0], &naughtyNiceSamples[1]})
        for (Owned<ZandorSample>& sample : *group)
            sample.reset();
    for (Owned<ZandorSample>& sample : giftContentSamples)
        sample.reset();
    for (Owned<ZandorSample>* sample : {&snowTransitionSample, &checkoffSample, &reindeerNameSample,
                                        &glimmerSample, &elfBlinkSample, &elfCheerSample})
        sample->reset();
}
