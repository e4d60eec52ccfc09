// The fruit-plate bonus: the counters size it, the player picks a plate, and the bonus spins run on the
// engine's reels over strips made of the plates' fruits. The base game's reels wait aside and come back
// at the end, when the bonus is paid with the spin that started it.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/VeduzoriZezo/VeduzoriZezo.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VeduzoriZezo;
using namespace dashboard;

namespace {

constexpr RgbColour Yellow{255, 255, 0};
// These timings are in milliseconds of timeGetTime: the reveal holds 2500 after the pick, the gap
// between spins lasts 1000, and a finished count-up holds 1500 before the next spin.
constexpr uint32_t RevealMs = 2500;
constexpr uint32_t SpinGapMs = 1000;
constexpr uint32_t CountUpHoldMs = 1500;
// During the count-up a tick sound may play every 175 and a count step every 100. The win box
// restarts its 5 frames every 1550, advancing one frame every 50.
constexpr uint32_t TickMs = 175;
constexpr uint32_t CountStepMs = 100;
constexpr uint32_t BoxCycleMs = 1550;
constexpr uint32_t BoxStepMs = 50;
constexpr int32_t LeverFrames = 9;
constexpr int32_t Swaps = 100;

// Returns true once more than everyMs has passed since `since`, then moves `since` to now. The
// unsigned subtraction keeps the gap right when the clock wraps. With everyMs 100, a gap of
// exactly 100 is not yet due.
bool Due(uint32_t now, uint32_t& since, uint32_t everyMs) {
    if (now - since <= everyMs) return false;
    since = now;
    return true;
}

// The size a counter gives: the first of three for up to 5, the second for 6 to 10, the third above.
int32_t SizeFor(int32_t count, const int32_t (&sizes)[3]) {
    // A count of 7, for example, returns sizes[1], and the starting count of 1 returns sizes[0].
    return count <= 5 ? sizes[0] : count <= 10 ? sizes[1] : sizes[2];
}

// 100 swaps of two entries, each drawn as RandomUInt32() % 6, the first of a pair drawn first.
void Shuffle(int32_t (&entries)[PlateSlots]) {
    for (int32_t swap = 0; swap < Swaps; ++swap) {
        const uint32_t first = RandomUInt32() % PlateSlots;
        const uint32_t second = RandomUInt32() % PlateSlots;
        std::swap(entries[first], entries[second]);
    }
}

// The index of `value` among three sizes, -1 when it is none of them.
int32_t IndexOf(int32_t value, const int32_t (&sizes)[3]) {
    for (int32_t i = 0; i < 3; ++i)
        if (sizes[i] == value) return i;
    return -1;
}

void DrawAt(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture) return;
    // An alpha of 255 or more draws plainly. Lower values blend, with negatives treated as 0, and
    // a null picture draws nothing.
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, std::max(alpha, 0));
}

} // namespace

void VeduzoriZezoSlotGameClass::InitPlateLayout() {
    for (int32_t i = 0; i < PlateSlots; ++i) {
        // Positions lie in one row, PlateStep apart from PlateLeft. PlateAt counts a Rect's right
        // and bottom edges as inside.
        const int32_t left = PlateLeft + PlateStep * i;
        plateRects[i] = Rect{left, PlateTop, left + PlateWidth, PlateTop + PlateHeight};
    }
}

// ----- Start -----

void VeduzoriZezoSlotGameClass::StartInGameBonus() {
    // The fade-in starts from alpha 0 because leverStepTime is set to now at the end, and
    // StateAlpha measures from it.
    spinState = FadeInState;
    bonusWin = 0;
    chosenFruit = -1;
    // Each counter picks one of three sizes: apples set the spin count, strawberries the
    // multiplier and watermelons the number of plates.
    bonusSpinsLeft = SizeFor(appleCount, SpinCounts);
    bonusMultiplier = SizeFor(strawberryCount, Multipliers);
    plateCount = SizeFor(watermelonCount, PlateCounts);

    std::fill(&bonusStrips[0][0], &bonusStrips[0][0] + ReelCount * StripLength, -1);
    // The base game's reels come back at the end.
    SaveReels();
    std::fill(&matchedCells[0][0], &matchedCells[0][0] + ReelCount * RowCount, 0);

    // Order matters here. The strips draw their fruits from plateFruit, and PlaceBonusReels reads
    // the strips. SaveReels has already run before PlaceBonusReels overwrites reelPositions.
    SetUpPlates();
    BuildBonusStrips();
    PlaceBonusReels();

    bonusSpinWin = 0;
    bonusSpinWinShown = 0;
    winCollectedTime = leverStepTime = timeGetTime();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

void VeduzoriZezoSlotGameClass::SetUpPlates() {
    for (int32_t i = 0; i < PlateSlots; ++i)
        plateFruit[i] = i + 1;
    Shuffle(plateFruit);
    // Fewer plates leave the outer positions empty.
    if (plateCount <= 5) plateFruit[5] = -1;
    if (plateCount <= 4) plateFruit[0] = -1;
    // Values are shuffled apart from the fruits, so a plate's value is simply the entry at its
    // position.
    std::copy(std::begin(PlateValues), std::end(PlateValues), plateValue);
    Shuffle(plateValue);
}

void VeduzoriZezoSlotGameClass::BuildBonusStrips() {
    // Fruits are drawn by plate position, so an emptied position yields -1 and is drawn again.
    auto drawFruit = [this] { return plateFruit[RandomUInt32() % PlateSlots]; };
    bool hasPrevious = false;
    // previous is not reset between reels, so a strip's first fruit also differs from the last
    // fruit of the strip before it.
    int32_t previous = -1;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t position = 0; position < StripLength; ++position) {
            int32_t fruit = drawFruit();
            while (fruit == -1 || (hasPrevious && fruit == previous))
                fruit = drawFruit();
            // The strip wraps round: its last fruit differs from its first, though maybe not from the
            // one before it.
            if (position == StripLength - 1)
                while (fruit == -1 || fruit == bonusStrips[reel][0])
                    fruit = drawFruit();
            bonusStrips[reel][position] = fruit;
            previous = fruit;
            hasPrevious = true;
        }
    }
}

void VeduzoriZezoSlotGameClass::PlaceBonusReels() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // p falls in 3 to 63. For p = 10 the four reel positions become 10, 9, 8 and 7, and the
        // window reads the strip from index 8 on.
        const int32_t p = static_cast<int32_t>(RandomUInt32() % 61 + 3);
        for (int32_t slot = 0; slot < 4; ++slot)
            reelPositions[reel][slot] = p - slot;
        for (int32_t row = 0; row < RowCount; ++row)
            bonusWindow[reel][row] = bonusStrips[reel][p - 2 + row];
    }
}

// ----- States -----

int32_t VeduzoriZezoSlotGameClass::StateAlpha() const {
    // A 400 ms gap gives 100. Full opacity, 255, arrives after 1020 ms and stays.
    const uint32_t elapsed = timeGetTime() - leverStepTime;
    return static_cast<int32_t>(std::min<uint32_t>(elapsed / 4, 255));
}

void VeduzoriZezoSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // The pick and any state not listed wait for HandleBonusGameClick. Most timed changes set
    // leverStepTime to now, so the next state's timer and alpha start from zero.
    switch (spinState) {
    case FadeInState:
        if (StateAlpha() >= 255) spinState = PickState;
        break;
    case RevealState:
        if (now - leverStepTime > RevealMs) {
            spinState = FadeOverState;
            leverStepTime = now;
        }
        break;
    case FadeOverState:
        if (StateAlpha() >= 255) {
            spinState = BetweenSpinsState;
            leverStepTime = now;
        }
        break;
    case BetweenSpinsState:
        if (now - leverStepTime > SpinGapMs) NextBonusSpin();
        break;
    case LeverState:
        AnimateLeverPull();
        if (leverFrame >= LeverFrames) StartBonusSpinReels();
        break;
    case SpinningState:
        // The spin ends when UpdateReelStops, given the bonus strips and window, reports ReelCount
        // - 1. The spin is then scored, and every count-up timer starts from now.
        if (UpdateReelStops(stopTargets, false, bonusStrips, bonusWindow) == ReelCount - 1) {
            EvaluateBonusSpin();
            spinState = CountUpState;
            winCollectedTime = countUpTickTime = lastCountUpStepTime = lineCycleTime = winAnimStepTime = now;
            winAnimStep = 0;
        }
        break;
    case CountUpState:
        UpdateBonusCountUp();
        break;
    case FadeOutState:
        if (StateAlpha() >= 255) EndFruitPlateBonus();
        break;
    default: // the pick waits for its click
        break;
    }
}

void VeduzoriZezoSlotGameClass::NextBonusSpin() {
    const uint32_t now = timeGetTime();
    leverStepTime = now;
    // The count is lowered before it is tested. A size of 3 runs spins with 2, 1 and 0 left, and
    // the fourth call starts the fade-out.
    if (--bonusSpinsLeft < 0) {
        spinState = FadeOutState;
        return;
    }
    spinState = LeverState;
    leverFrame = 0;
    PlayLeverSound();
}

void VeduzoriZezoSlotGameClass::StartBonusSpinReels() {
    spinState = SpinningState;
    shownLineChanged = 1;
    std::fill(&matchedCells[0][0], &matchedCells[0][0] + ReelCount * RowCount, 0);
    bonusSpinWinShown = 0;
    // The plain stops: the developer keys force nothing here.
    FiveReelSlotGameClass::ChooseReelStops();
    RestartReelMotion();
    PlayJingle(7, 0);
}

void VeduzoriZezoSlotGameClass::UpdateBonusCountUp() {
    const uint32_t now = timeGetTime();
    // A spin with nothing to count, or one fully counted, holds for 1500 ms from winCollectedTime.
    // That time is set when the count-up starts or when its last step lands.
    if (bonusSpinWin <= 0 && now - winCollectedTime > CountUpHoldMs) {
        spinState = BetweenSpinsState;
        leverStepTime = now;
        return;
    }
    if (Due(now, countUpTickTime, TickMs) && bonusSpinWin > 0) PlayCountUpTick();
    if (Due(now, lastCountUpStepTime, CountStepMs) && bonusSpinWin > 0) {
        // A step never exceeds what is left, so bonusWin gains exactly the spin's win and
        // bonusSpinWin ends at 0.
        const int32_t step = std::min(CountUpStep(bonusSpinWin, 0), bonusSpinWin);
        bonusWin += step;
        bonusSpinWin -= step;
        if (bonusSpinWin == 0) winCollectedTime = now;
    }
    if (Due(now, lineCycleTime, BoxCycleMs)) winAnimStep = 0;
    // winAnimStep climbs from 0 to 4, the last frame index DrawBonusSpinResult accepts, and holds
    // there until the 1550 ms cycle resets it.
    if (Due(now, winAnimStepTime, BoxStepMs)) winAnimStep = std::min(winAnimStep + 1, 4);
}

void VeduzoriZezoSlotGameClass::EvaluateBonusSpin() {
    int32_t matches = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (bonusWindow[reel][row] == chosenFruit) {
                matchedCells[reel][row] = 1;
                ++matches;
            }
    int32_t value = 0;
    for (int32_t i = 0; i < PlateSlots; ++i)
        if (plateFruit[i] == chosenFruit) {
            value = plateValue[i];
            break;
        }
    // The value comes from the first plate holding the chosen fruit. With a plate value of 50, a
    // multiplier of 2 and 4 matching cells, the spin wins 400. bonusSpinWinShown keeps that figure
    // for display while bonusSpinWin is counted down.
    bonusSpinWin = bonusSpinWinShown = value * bonusMultiplier * matches;
}

// The fruit-plate bonus keeps the triggering spin's win as shown and adds its own on top: from the
// trigger that win counts, and once the plates are on view the bonus win so far with the rest of
// a bonus spin's win still counting into it. EndFruitPlateBonus moves it all into the spin's win.
int64_t VeduzoriZezoSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    int64_t shown = SpinWinOnShow(*this);
    // The bonus states are numbered 10 to 18, so this range holds all of them, the fade-in
    // included. In the count-up, with 300 in bonusWin and 120 still counting, the result is the
    // shown spin win plus 420.
    if (!inGameBonusRunning || spinState < PickState || spinState > FadeOutState) return shown;
    shown += bonusWin;
    if (spinState == CountUpState) shown += bonusSpinWin;
    return shown;
}

void VeduzoriZezoSlotGameClass::EndFruitPlateBonus() {
    // The base reels are restored first because CheckInGameBonusTrigger reads reel 1 of
    // reelWindow. That call also rewrites winCells and lineWins[inGameBonusLineIndex] for the
    // triggering spin.
    RestoreSavedReels();
    appleCount = strawberryCount = watermelonCount = 1;
    // The triggering spin's own counter symbols count into the fresh counters.
    CheckInGameBonusTrigger();
    // The bonus is paid through the bonus pseudo-line, the spin win and lastWin.
    // inGameBonusTriggered is cleared afterwards, so UnpaidFeatureWinnings returns 0 and bonusWin
    // is not counted twice.
    lineWins[bonusLineIndex] = bonusWin;
    spinWin += bonusWin;
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    inGameBonusTriggered = 0;
    EndSpin();
}

int32_t VeduzoriZezoSlotGameClass::PlateAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < PlateSlots; ++i) {
        const Rect& r = plateRects[i];
        if (plateFruit[i] != -1 && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return i;
    }
    return -1;
}

bool VeduzoriZezoSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case PickState:
        // A click outside every plate, or on an emptied one, leaves the pick waiting.
        if (const int32_t plate = PlateAt(x, y); plate >= 0) {
            chosenFruit = plateFruit[plate];
            spinState = RevealState;
            leverStepTime = now;
        }
        break;
    case BetweenSpinsState:
        // A click between spins starts the next one without waiting out the 1000 ms gap.
        NextBonusSpin();
        break;
    case CountUpState:
        // A click during the count-up credits the rest at once and skips the 1500 ms hold.
        bonusWin += bonusSpinWin;
        bonusSpinWin = 0;
        spinState = BetweenSpinsState;
        leverStepTime = now;
        break;
    default:
        break;
    }
    return false;
}

// ----- Graphics -----

void VeduzoriZezoSlotGameClass::MakeBonusPicturesStep(int32_t) {
    MakeIfEmpty(bonusPlatePicture);
    for (Owned<ZandorSurface>& picture : platePictures)
        MakeIfEmpty(picture);
    MakeIfEmpty(whiteOutBox);
    MakeIfEmpty(watchForBanner);
    for (int i = 0; i < 3; ++i) {
        MakeIfEmpty(spinCountPictures[i]);
        MakeIfEmpty(multiplierPictures[i]);
    }
    for (Owned<ZandorSurface>& picture : bonusReelPictures)
        MakeIfEmpty(picture);
}

void VeduzoriZezoSlotGameClass::LoadBonusFontsStep(int32_t) {
    MakeIfEmpty(plateValueFont)->LoadFnt(PlateValueFontFile);
    MakeIfEmpty(matchMultiplierFont)->LoadFnt(MatchMultiplierFontFile);
}

void VeduzoriZezoSlotGameClass::LoadSpinAndMultiplierPicturesStep(int32_t) {
    for (int i = 0; i < 3; ++i) {
        // Relies on MakeBonusPicturesStep having created all six pictures earlier in the plan.
        spinCountPictures[i]->LoadFromFolder(SpinCountFiles[i], false);
        multiplierPictures[i]->LoadFromFolder(MultiplierFiles[i], false);
    }
}

void VeduzoriZezoSlotGameClass::UnloadBonusGraphics() {
    for (int i = 0; i < 3; ++i) {
        spinCountPictures[i].reset();
        multiplierPictures[i].reset();
    }
    plateValueFont.reset();
    matchMultiplierFont.reset();
}

// ----- Drawing -----

FiveReelSlotGameClass::ReelArt VeduzoriZezoSlotGameClass::BonusReelArt() const {
    return ReelArt{bonusStrips, bonusReelPictures, false};
}

void VeduzoriZezoSlotGameClass::DrawBonusReelBlended(int32_t reel, int32_t alpha) {
    if (reel < 0 || reel >= ReelCount) return;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t fruit = bonusWindow[reel][row];
        // Only fruits 1 to FruitCount draw, from bonusReelPictures[fruit - 1]. A 0 or -1 in the
        // window is skipped.
        if (fruit < 1 || fruit > FruitCount) continue;
        const Point cell = cellPositions[reel * RowCount + row];
        DrawAt(bonusReelPictures[fruit - 1], cell.x, cell.y, alpha);
    }
}

void VeduzoriZezoSlotGameClass::DrawBonusReel(int32_t reel) {
    DrawBonusReelBlended(reel, 255);
}

void VeduzoriZezoSlotGameClass::DrawBonusReelsPullBack() {
    DrawReelsPulledBack(BonusReelArt());
}

void VeduzoriZezoSlotGameClass::DrawBonusReelsSpinning() {
    DrawSpinningReels(BonusReelArt(), [this](int32_t reel) { DrawBonusReel(reel); });
}

void VeduzoriZezoSlotGameClass::DrawReelBlended(int32_t reel, int32_t alpha) {
    if (reel < 0 || reel >= ReelCount) return;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[reel][row];
        // Cells the win animations or the trigger animation stand in for are left to them.
        const bool animatedWin =
            (spinState == SpinState::ShowWins || spinState == SpinState::WinCollected) && winCells[reel][row];
        const bool triggerApple =
            spinState == SpinState::FeaturePending && winCells[reel][row] && symbol == BonusApple;
        if (animatedWin || triggerApple) continue;
        const Point cell = cellPositions[reel * RowCount + row];
        DrawAt(SymbolPicture(symbol), cell.x, cell.y, alpha);
    }
}

void VeduzoriZezoSlotGameClass::DrawPlateBoard(int32_t alpha) {
    DrawAt(bonusPlatePicture, BonusPlateCorner.x, BonusPlateCorner.y, alpha);
    // A picture is drawn only while the value equals one of the table's three sizes. Once spins
    // lower bonusSpinsLeft to a value no entry holds, the spin-count picture is left out.
    if (const int32_t i = IndexOf(bonusSpinsLeft, SpinCounts); i >= 0)
        DrawAt(spinCountPictures[i], SpinCountCorner.x, SpinCountCorner.y, alpha);
    if (const int32_t i = IndexOf(bonusMultiplier, Multipliers); i >= 0)
        DrawAt(multiplierPictures[i], MultiplierCorner.x, MultiplierCorner.y, alpha);
    for (int32_t i = 0; i < PlateSlots; ++i)
        if (plateFruit[i] >= 1 && plateFruit[i] <= FruitCount)
            DrawAt(platePictures[plateFruit[i] - 1], plateRects[i].left, plateRects[i].top, alpha);
}

void VeduzoriZezoSlotGameClass::DrawPlateValue(int32_t plate, int32_t alpha) {
    if (!plateValueFont) return;
    // The value is centred half a white-out box in from the plate's corner. With no box loaded, it
    // is centred on the corner itself.
    const int32_t width = whiteOutBox ? whiteOutBox->Width() : 0;
    const int32_t height = whiteOutBox ? whiteOutBox->Height() : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d", plateValue[plate]);
    plateValueFont->DrawText(plateRects[plate].left + width / 2, plateRects[plate].top + height / 2, text,
                             CentreBoth, std::clamp(alpha, 0, 255));
}

void VeduzoriZezoSlotGameClass::DrawBonusGame() {
    // Layers go from back to front: the reel plate, the picked plate's banner and value, meters
    // and logo, the bonus reels in the spin states, the spin counters, overlays and name plate,
    // and last the fading layers of the current state.
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);

    // The picked plate and its value show once a fruit is chosen, except during the reveal, which
    // draws all the values itself.
    if (chosenFruit != -1 && spinState != RevealState) {
        if (watchForBanner) watchForBanner->Draw(WatchForCorner.x, WatchForCorner.y);
        for (int32_t i = 0; i < PlateSlots; ++i) {
            if (plateFruit[i] != chosenFruit) continue;
            if (chosenFruit >= 1 && chosenFruit <= FruitCount && platePictures[chosenFruit - 1])
                platePictures[chosenFruit - 1]->Draw(PickedPlateCorner.x, PickedPlateCorner.y);
            char text[kFormatBufferSize];
            FormatNumber(text, plateValue[i], false);
            DrawInBox(plateValueFont, PickedValueBox, text, CentreBoth);
            break;
        }
    }

    DrawMeters();
    DrawLogo();

    switch (spinState) {
    case LeverState:
        DrawBonusReelsPullBack();
        break;
    case SpinningState:
        DrawBonusReelsSpinning();
        break;
    case BetweenSpinsState:
    case CountUpState:
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawBonusReel(reel);
        if (spinState == CountUpState) DrawBonusSpinResult();
        break;
    default:
        break;
    }

    DrawSpinCounters(infoFontB, messageBox, freeSpinTotalBox, bonusSpinsLeft >= 0, bonusSpinsLeft, bonusWin);

    DrawLineBetOverlays();
    DrawNamePlate();

    const int32_t a = StateAlpha();
    switch (spinState) {
    case FadeInState:
        // The fade-in draws the base reels under a plate board rising from alpha 0 to 255.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        DrawPlateBoard(a);
        break;
    case PickState: {
        DrawPlateBoard(255);
        // The plate under the mouse is covered by the white-out box to show which one a click
        // would pick.
        const int32_t hovered = PlateAt(GetMouseX(), GetMouseY());
        if (hovered >= 0 && whiteOutBox) whiteOutBox->Draw(plateRects[hovered].left, plateRects[hovered].top);
        break;
    }
    case RevealState:
        DrawPlateBoard(255);
        for (int32_t i = 0; i < PlateSlots; ++i) {
            if (plateFruit[i] == -1) continue;
            const Rect& r = plateRects[i];
            // The picked plate's value stands over the white-out; the others lie under it.
            if (plateFruit[i] == chosenFruit) {
                if (whiteOutBox) whiteOutBox->Draw(r.left, r.top);
                DrawPlateValue(i, a);
            } else {
                DrawPlateValue(i, a);
                if (whiteOutBox) whiteOutBox->Draw(r.left, r.top);
            }
        }
        break;
    case FadeOverState:
        // The board and white-outs fade out as the bonus reels fade in, over the same 1020 ms.
        DrawPlateBoard(255 - a);
        for (int32_t i = 0; i < PlateSlots; ++i)
            if (plateFruit[i] != -1) DrawAt(whiteOutBox, plateRects[i].left, plateRects[i].top, 255 - a);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawBonusReelBlended(reel, a);
        break;
    case FadeOutState:
        // At the end the bonus reels fade out while the base reels fade in, and EndFruitPlateBonus
        // runs once alpha reaches 255.
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            DrawBonusReelBlended(reel, 255 - a);
            DrawReelBlended(reel, a);
        }
        break;
    default:
        break;
    }
}

void VeduzoriZezoSlotGameClass::DrawBonusSpinResult() {
    RenewBonusBoxFrames();
    // winAnimStep selects the current box frame, and a value outside 0 to 4 draws no box.
    ZandorSurface* box = winAnimStep >= 0 && winAnimStep < 5 ? winBoxFrames[winAnimStep].get() : nullptr;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // Cells are boxed only if EvaluateBonusSpin marked them and they still hold the chosen
            // fruit.
            if (!matchedCells[reel][row] || bonusWindow[reel][row] != chosenFruit) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (bonusMultiplier > 1 && dashboard::Shows(matchMultiplierFont)) {
                char text[16];
                std::snprintf(text, sizeof text, "%d:", bonusMultiplier);
                matchMultiplierFont->DrawText(cell.x + MultiplierOffset.x, cell.y + MultiplierOffset.y, text,
                                              CentreBoth);
            }
            const Point corner = WinBoxCorner(reel, row);
            if (box) box->Draw(corner.x, corner.y);
        }
    // The spin's whole win stays on show in yellow while it counts into bonusWin, since the text
    // uses bonusSpinWinShown rather than the falling bonusSpinWin.
    if (bonusSpinWinShown >= 1) {
        Tint(infoFontA, Yellow);
        if (dashboard::Shows(infoFontA)) {
            char amount[kFormatBufferSize];
            const std::string text = std::string("SPIN WIN: ") + FormatWithCommas(amount, bonusSpinWinShown);
            DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
        }
    }
}
