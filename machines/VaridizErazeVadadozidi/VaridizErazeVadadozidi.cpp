/*
 * Implements the machine's play, sounds and pictures on the engine's five-reel base.
 * EvaluatePayline pays ordinary lines and flags the garage sale when a line's run from reel 1 is
 * three or more Bonus symbols. CheckBonusTrigger then keeps one trigger line, and GarageSaleRun
 * sets how long the start delay and the trigger cascade run. triggerStep and triggerStepTime are
 * shared by InitGame, RestartAnimations and DrawInGameBonusTrigger: the first two reset them, and
 * the third advances them while drawing. DrawLogo switches logoMode between the animated logo and
 * the still logo, keeping the switch time in logoSwitchTime.
 */
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidi.h"
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidiTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VaridizErazeVadadozidi;

namespace {

// The count-up loop's period and the fade after its stinger.
constexpr double CountUpLoopPassMs = 337.0;
// The constructor copies both values into the engine's count-up loop fields, so they hold from
// construction on.
constexpr double CountUpLoopFadeMs = 100.0;
// The trigger cascade moves one step this often.
constexpr uint32_t TriggerStepMs = 50;
// The door separators stand between the reels.
constexpr int32_t SeparatorX[4] = {201, 330, 459, 588};
// Top-left corner where DrawReelFrame draws the garage door while it fades in and rolls up.
constexpr Point GarageDoorPoint{85, 14};
// Rows of the door picture. Rolling up uncovers one row every 2 ms, so the door is gone after 624
// ms.
constexpr int32_t GarageDoorHeight = 312;

// Names may carry a subfolder, as in "Bonus\\BBBRTyping.mp3", which joins the folder as written.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Makes a fresh music object on each call. Assigning the result in LoadSounds replaces whatever
// the member held before.
Owned<LoopingMusicClass> LoadMusic(const char* name, uint32_t relayMs) {
    Owned<LoopingMusicClass> music(new LoopingMusicClass);
    music->Load(SoundPath(name));
    music->SetRelayPoint(relayMs);
    return music;
}

} // namespace

VaridizErazeVadadozidiSlotGameClass::VaridizErazeVadadozidiSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The machine id and descriptor are registered before the layout and count-up timings are set.
    InitMachine(MachineGameId, VaridizErazeVadadozidi::Descriptor);
    InitLayout();
    countUpLoopPeriodMs = CountUpLoopPassMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

VaridizErazeVadadozidiSlotGameClass::~VaridizErazeVadadozidiSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VaridizErazeVadadozidiSlotGameClass::UnloadSounds();
    VaridizErazeVadadozidiSlotGameClass::UnloadGraphics();
}

const char* VaridizErazeVadadozidiSlotGameClass::GetTitle() {
    return "Redizid Izize Varedivivo";
}

int32_t VaridizErazeVadadozidiSlotGameClass::InitGame() {
    // The base setup runs first so the assignments below override its defaults.
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    // The scatter, bonus, in-game bonus and free-spin indices are 25 to 28, right after the 25
    // paylines.
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    // One symbol serves as both bonus symbols, so a single Bonus run is what the garage-sale
    // checks look for.
    inGameBonusSymbol = Bonus;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    // A single timestamp starts both the logo timer and the trigger-cascade timer.
    const uint32_t now = timeGetTime();
    // Mode 1 plays the animated logo first. The still logo then stays at least 25000 ms before the
    // animated one returns.
    logoMode = 1;
    logoSwitchTime = now;
    stillLogoMinimumMs = 25000;
    triggerStep = 0;
    triggerStepTime = now;
    return lineCount;
}

void VaridizErazeVadadozidiSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos = Point{30, 0};
    lineBetOverlayRightPos = Point{725, 4};
}

int32_t VaridizErazeVadadozidiSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VaridizErazeVadadozidiSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips, and zero selects RealWorld.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VaridizErazeVadadozidiSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VaridizErazeVadadozidiSlotGameClass::DrawReel(int32_t reel) {
    // Win cells are left blank here because DrawWinningSymbols draws their animations in those
    // cells.
    DrawReelWithoutAnimatedWinCells(reel);
}
void VaridizErazeVadadozidiSlotGameClass::RecordBonusStatistics() {
    // bonusAward is widened to 64 bits before the multiply, so the product by denomination cannot
    // overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}

// The garage sale comes from the line evaluator, not from a window check.
void VaridizErazeVadadozidiSlotGameClass::CheckInGameBonusTrigger() {}

// The pawn shop is entered from the garage sale, never from the engine's feature start.
void VaridizErazeVadadozidiSlotGameClass::StartBonusGame() {
    // Only the award is cleared. The existing comment says this body is never the path into the
    // pawn shop.
    bonusAward = 0;
}

void VaridizErazeVadadozidiSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-size buffer writes nothing. Index 0 gives the first text and any other index
    // the second, so 7 shows "MarqueeTexts[1]".
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and the garage-sale trigger -----

int32_t VaridizErazeVadadozidiSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The run is read from reel 1 under LineRule, and it is paid only if that rule gives it a win.
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    const int32_t paid = PayPaylineRun(run, line, LineRule);
    if (paid > 0) {
        // A paid line counts as a wild win only when it starts with at least two wilds.
        if (run.leadingWilds >= 2) wildInWin = 1;
        return paid;
    }
    // A line of three or more Bonus symbols from reel 1 pays nothing itself: it opens the garage sale.
    if (run.symbol == Bonus && run.length >= 3) {
        inGameBonusTriggered = 1;
        // The bounds check keeps a negative or oversized line index from writing outside
        // lineSymbol.
        if (line >= 0 && line < MaxPaylines) lineSymbol[line] = Bonus;
        // The run's length is returned instead of credits, so a four-Bonus line yields 4 and reads
        // as nonzero.
        return run.length;
    }
    return 0;
}

void VaridizErazeVadadozidiSlotGameClass::CheckBonusTrigger() {
    // One garage-sale line is kept: the first of the longest runs.
    KeepBestBonusLine(Bonus, inGameBonusTriggered != 0);
}

int32_t VaridizErazeVadadozidiSlotGameClass::GarageSaleRun() const {
    // Limits the trigger count to 3 through ReelCount. A count of 0 becomes 3, and one above
    // ReelCount becomes ReelCount.
    return std::clamp(featureTriggerCount, 3, ReelCount);
}

void VaridizErazeVadadozidiSlotGameClass::SetFeatureStartDelay() {
    // Each Bonus reel beyond two adds 500 ms: a run of 3 waits 3500 ms and a run of 4 waits 4000
    // ms. Without a trigger the wait is 3000 ms.
    featureStartDelay = inGameBonusTriggered ? 3000 + 500 * (GarageSaleRun() - 2) : 3000;
}

void VaridizErazeVadadozidiSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The normal stops are always drawn first. Forcing only overwrites them afterwards.
    if (!forceFeature) return;
    // Developer keys: stop 3 shows the Bonus symbol in the bottom row of every reel.
    if (forcedOutcome == 0)
        std::fill(std::begin(stopTargets), std::end(stopTargets), 3);
    else if (forcedOutcome == 1)
        std::fill(stopTargets, stopTargets + 3, 3);
    // The flag is cleared whatever forcedOutcome was, so a forced outcome lasts one spin. Values
    // other than 0 and 1 keep the normal stops.
    forceFeature = 0;
}

// ----- Sounds -----

void VaridizErazeVadadozidiSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    // Scatter wins pick one of three sounds, by RandomUInt32() % 3 giving index 0 to 2. Every
    // other symbol gets nullptr from this callback.
    options.winFile = [](int32_t symbol) -> const char* {
        return symbol == Scatter ? ScatterSoundFiles[RandomUInt32() % 3] : nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void VaridizErazeVadadozidiSlotGameClass::LoadSounds() {
    // The engine's own samples are set up first. Those that came back null are skipped below
    // instead of being made.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BBBRReelStop.mp3"},    {leverSample, "BBBRLeverPull.mp3"},
        {spinMusicSample, "BBBRStoryboard.mp3"}, {featureTriggerSample, "BBBRBonus.mp3"},
        {extraSample, "BBBRWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int i = 0; i < ReelCount; ++i) {
        // Reel i gets file number i + 1, so reel 0 opens "BBBRBonusTrig1.mp3".
        std::snprintf(name, sizeof name, "BBBRBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "BBBRCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "BBBRStinger.wav");
    // Each music track loops from the relay point named in the tables.
    pawnShopMusic = LoadMusic("BBBRPawnShopMusic.mp3", PawnShopMusicRelayMs);
    garageSaleMusic = LoadMusic("BBBRGarageSaleMusic.mp3", GarageSaleMusicRelayMs);
    garageSaleAmbience = LoadMusic("Bonus\\BBRGarageSaleAmb.mp3", AmbienceRelayMs);
    storeAmbience = LoadMusic("Bonus\\BBBRStoreAmbience.mp3", AmbienceRelayMs);
    OpenOwnStream(garageDoorSample, "Bonus\\BBBRGarageDoorOpen.mp3");
    OpenOwnStream(mouseOverSample, "Bonus\\BBBRMouseOver.mp3");
    OpenOwnStream(purchaseSample, "Bonus\\BBBRPurchaseItem.mp3");
    OpenOwnStream(typingSample, "Bonus\\BBBRTyping.mp3");
}

void VaridizErazeVadadozidiSlotGameClass::UnloadSounds() {
    // The standard set goes first, then the four music tracks and the four bonus samples this file
    // made.
    UnloadStandardSlotSounds();
    for (Owned<LoopingMusicClass>* music :
         {&pawnShopMusic, &garageSaleMusic, &garageSaleAmbience, &storeAmbience})
        music->reset();
    for (Owned<ZandorSample>* sample : {&garageDoorSample, &mouseOverSample, &purchaseSample, &typingSample})
        sample->reset();
}

// ----- Graphics -----

namespace {
using Machine = VaridizErazeVadadozidiSlotGameClass;
// Rows run in order, and the number in each row is passed to its step. LoadAnimationsStep works
// out its symbols from 30, 35 and 40, so those numbers must not change. Each Folder row comes
// before the file rows loaded from that folder.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(TeaserLogoFrames)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(BaseGameFolder)},
    {10, Plan::ReelPlate("ReelPlateBackground.psd")},
    {10, &Machine::doorSeparators, "DoorSeperations.psd", true},
    {10, &Machine::LoadPayTablePagesStep},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::LoadSymbolPicturesStep},
    {25, Plan::Paylines()},
    // Books to Fan, Hat to Scooter, then Trophy to Wild.
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, &Machine::LoadAnimationsStep},
    {45, Plan::Folder(BaseGameFolder)},
    {45, &Machine::fullGarageDoor, "FullGarageDoor.psd", false},
    {45, &Machine::garageTop, "GarageTop.psd", true},
    {45, &Machine::garageLeftSide, "GarageLeftSide.psd", true},
    {45, &Machine::garageRightSide, "GarageRightSide.psd", true},
    {45, &Machine::LoadStillLogoStep},
    {45, Plan::Logo(TeaserLogoPattern, 0, false, TeaserLogoFrameMs)},
    // The garage sale and the pawn shop.
    {50, &Machine::InitBonusFontsStep},
    {55, &Machine::MakeBonusPicturesStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::instructionsTag, "InstructionsTag.psd", true},
    {60, &Machine::itemsMeter, "ItemsMeter.psd", true},
    {60, &Machine::tagMeters, "TagMeters.psd", true},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::LoadSaleItemsStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::LoadSaleItemsStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::LoadSaleItemsStep},
    {80, Plan::Folder(PawnShopFolder)},
    {80, &Machine::commentBubble, "CommentBubble.psd", true},
    {80, &Machine::pawnMeter, "InitalCashMeter.psd", true},
    {80, &Machine::pawnShopBackground, "PawnShopBackground.psd", false},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void VaridizErazeVadadozidiSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The still logo, then the symbols' animations.
void VaridizErazeVadadozidiSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated here at progress 5, before the animation rows at 30 to 40 fill them.
    stillLogo.AllocateFrames(StillLogoFrames);
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolAnimations[symbol].AllocateFrames(SymbolAnimations[symbol].frames);
}

// The pages come from the help screens of another folder.
void VaridizErazeVadadozidiSlotGameClass::LoadPayTablePagesStep(int32_t) {
    char name[128];
    for (int32_t page = 0; page < payTablePageCount; ++page) {
        // Page files are numbered from 1, so page 0 loads pattern number 1.
        std::snprintf(name, sizeof name, PayTablePattern, page + 1);
        payTablePages[page]->Load(name, false);
    }
}

void VaridizErazeVadadozidiSlotGameClass::LoadSymbolPicturesStep(int32_t) {
    // Indices run from 0, so the picture of symbol id s sits at s - 1.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolAnimations[symbol].picture, true);
}

// Three symbols a step from 30; the last step takes the rest.
void VaridizErazeVadadozidiSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 30 loads symbols 0 to 2, 35 loads 3 to 5, and 40 loads 6 up to SymbolCount - 1.
    const int32_t first = (progress - 30) / 5 * 3;
    const int32_t last = progress == 40 ? SymbolCount : first + 3;
    for (int32_t symbol = first; symbol < last; ++symbol) {
        const SymbolAnimation& animation = SymbolAnimations[symbol];
        const std::string pattern = std::string(AnimationsFolder) + animation.pattern;
        symbolAnimations[symbol].LoadFrames(pattern.c_str(), 0, true, animation.frameMs, 0, nullptr, false);
    }
}

void VaridizErazeVadadozidiSlotGameClass::LoadStillLogoStep(int32_t) {
    stillLogo.LoadFrames(StillLogoPattern, 1, false, StillLogoFrameMs, 0, nullptr, false);
}

void VaridizErazeVadadozidiSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    stillLogo.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}

// ----- Drawing on the reels -----

void VaridizErazeVadadozidiSlotGameClass::DrawWinningSymbols() {
    // Array index symbol holds id symbol + 1. The Watch animation swings back and forth, and the
    // others play forward.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
        if (symbol + 1 == Watch)
            symbolAnimations[symbol].UpdatePingPong(0, 0);
        else
            symbolAnimations[symbol].Update();
    }
    DrawWinCellAnimations(symbolAnimations);
}

void VaridizErazeVadadozidiSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    // Restarting sends the garage-sale cascade back to its first step.
    triggerStep = 0;
    triggerStepTime = timeGetTime();
}

int32_t VaridizErazeVadadozidiSlotGameClass::TriggerCascadeFrame(int32_t step, int32_t reel, int32_t run) {
    // For a run of 3, lastStep is 56, and steps 54, 55 and 56 give frames 38, 39 and 0.
    const int32_t lastStep = 8 * run + 32;
    // The last three steps close every reel's animation together.
    if (step > lastStep - 3) return step == lastStep - 2 ? 38 : step == lastStep - 1 ? 39 : 0;
    if (step <= 11) return step;
    // The main part starts on the run's last reel and moves leftwards, 8 steps a reel.
    const int32_t start = 12 + 8 * (run - (reel + 1));
    if (step >= start && step < start + 26) return 12 + step - start;
    return 11;
}

void VaridizErazeVadadozidiSlotGameClass::DrawInGameBonusTrigger() {
    const int32_t run = GarageSaleRun();
    const uint32_t now = timeGetTime();
    // The cascade moves at most one step per draw, once more than 50 ms have passed, and stops at
    // its last step. Unsigned subtraction keeps the timing right when the clock wraps.
    if (now - triggerStepTime > TriggerStepMs && triggerStep < 8 * run + 32) {
        ++triggerStep;
        triggerStepTime = now;
    }
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    // Only Bonus cells that are part of the win are animated, and only on the first run reels.
    for (int32_t reel = 0; reel < run; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawFrame(cell.x, cell.y, TriggerCascadeFrame(triggerStep, reel, run));
            }
}

void VaridizErazeVadadozidiSlotGameClass::DrawBonusTrigger() {
    // The bonus trigger uses the same cascade as the garage sale.
    DrawInGameBonusTrigger();
}

void VaridizErazeVadadozidiSlotGameClass::DrawReelFrame() {
    const uint32_t elapsed = timeGetTime() - leverStepTime;
    const int32_t top = cellPositions[0].y;
    auto drawSeparators = [&](int32_t alpha) {
        if (!doorSeparators) return;
        for (int32_t x : SeparatorX) {
            if (alpha >= 255)
                doorSeparators->Draw(x, top);
            else
                doorSeparators->DrawBlended(x, top, alpha);
        }
    };
    // Separators are fully opaque unless the garage sale is on and the door has started closing.
    if (!inGameBonusTriggered || spinState < DoorClosing) {
        drawSeparators(255);
    } else if (spinState == DoorClosing) {
        // The door fades in as the separators fade out. At 200 ms the door is at 100 and the
        // separators at 155, and the door is solid from 510 ms on.
        const int32_t half = static_cast<int32_t>(std::min<uint32_t>(elapsed / 2, 255));
        drawSeparators(255 - half);
        if (fullGarageDoor) fullGarageDoor->DrawBlended(GarageDoorPoint.x, GarageDoorPoint.y, half);
    } else if (spinState == DoorRollingUp && fullGarageDoor) {
        // The door rolls up: its lower rows rise to the top of the opening.
        const int32_t firstRow = static_cast<int32_t>(std::min<uint32_t>(elapsed / 2, GarageDoorHeight));
        Rect rows;
        MakeRect(&rows, 0, firstRow, fullGarageDoor->Width(), GarageDoorHeight);
        // After 300 ms the part starting at row 150 is drawn. Once all 312 rows are past, no door
        // is drawn.
        if (firstRow < GarageDoorHeight)
            fullGarageDoor->DrawPart(GarageDoorPoint.x, GarageDoorPoint.y, &rows);
    }
    // The garage frame pieces are drawn in every state, over the door and separators.
    if (garageTop) garageTop->Draw(95, 0);
    if (garageLeftSide) garageLeftSide->Draw(47, 0);
    if (garageRightSide) garageRightSide->Draw(707, 0);
}

void VaridizErazeVadadozidiSlotGameClass::DrawLogo() {
    // No logo is drawn during the bonus or in the MetersSliding and Buying states.
    if (bonusTriggered || spinState == MetersSliding || spinState == Buying) return;
    const uint32_t now = timeGetTime();
    if (logoMode == 1) {
        FiveReelSlotGameClass::DrawLogo();
        // Once the animated logo reaches its last frame, the still logo takes over and its timer
        // starts.
        if (logoAnimation.GetFrameCount() > 0 &&
            logoAnimation.GetPosition() == logoAnimation.GetFrameCount() - 1) {
            logoMode = 0;
            logoSwitchTime = now;
        }
        return;
    }
    stillLogo.Update();
    stillLogo.DrawCurrentFrame(dashboardLayout.logoPosition.x, dashboardLayout.logoPosition.y);
    // The animated logo returns only when the still logo is on its last frame and more than
    // stillLogoMinimumMs have passed.
    if (stillLogo.GetPosition() == stillLogo.GetFrameCount() - 1 &&
        int64_t{now - logoSwitchTime} > stillLogoMinimumMs) {
        logoAnimation.Restart();
        logoMode = 1;
    }
}
