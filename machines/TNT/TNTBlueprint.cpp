// The bonus game's screen and its first stage, the blueprint test: five charges placed on a plan, one per
// region on one of two spots, revealed one by one; three right or more open the city.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "machines/TNT/TNT.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace TNT;

namespace {
// Each region's verdict appears this long after the previous one, and the pause after the last
// verdict lasts the same.
constexpr uint32_t RevealMs = 1500;
constexpr uint32_t BlinkMs = 500;
// The number of right placements, out of RegionCount, that opens the city; fewer ends the bonus
// with only the reveal's win.
constexpr int32_t PassingRight = 3;

// Prints the value as a decimal inside the box, and draws nothing while the font is not loaded.
void DrawNumber(FontClass* font, const Rect& box, int32_t value, int flags) {
    if (!font) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, flags);
}

// A spot is a SpotSize square whose top-left corner is the spot's point.
bool InSpot(int32_t x, int32_t y, const Point& spot) {
    return PointInRect(x, y, spot.x, spot.y, SpotSize, SpotSize);
}
} // namespace

// Copies each building's window count from its layout; SetUpCity sets the same counts along with
// the rest of the city state.
void TNTSlotGameClass::SetUpLayout() {
    for (int32_t b = 0; b < BuildingCount; ++b)
        buildings[b].windowCount = Buildings[b].windowCount;
}

// Opens the bonus at the first region with all RegionCount charges in hand and a fresh hidden
// answer per region. It also prepares the whole city now, so passing the test only has to switch
// bonusStage.
void TNTSlotGameClass::StartBonusGame() {
    spinState = BonusScreen;
    bonusWin = 0;
    bonusStage = 0;
    blueprintStep = 0;
    bombsLeft = RegionCount;
    cloudPosition = 0.0f;
    for (int32_t k = 0; k < RegionCount; ++k) {
        // Bit 0 of a random word picks which of the region's two spots is the right one.
        blueprintAnswers[k] = static_cast<int32_t>(RandomUInt32() & 1);
        // -1 marks a region with no charge placed yet.
        blueprintChoices[k] = -1;
    }
    SetUpCity();
    const uint32_t now = timeGetTime();
    blinkTime = now;
    cloudTime = now;
    featureStartTime = now;
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

// Counts the regions whose chosen spot matches the hidden answer; an unplaced region (-1) never
// matches.
int32_t TNTSlotGameClass::RightPlacements() const {
    int32_t right = 0;
    for (int32_t k = 0; k < RegionCount; ++k)
        if (blueprintChoices[k] == blueprintAnswers[k]) ++right;
    return right;
}

// Always reports the click as handled, so clicks made while the wrecking-ball feature runs on this
// screen are swallowed.
bool TNTSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) return true;
    if (bonusStage == 0)
        HandleBlueprintClick(x, y);
    else
        HandleCityClick(x, y);
    return true;
}

// While placing, only the current region's two spots respond, and a hit there moves on to the next
// region. After the last region, blueprintStep is reused from zero as the reveal index. In
// TestResult, any click continues.
void TNTSlotGameClass::HandleBlueprintClick(int32_t x, int32_t y) {
    if (spinState == BonusScreen) {
        const int32_t k = blueprintStep;
        if (k < 0 || k >= RegionCount) return;
        for (int32_t spot = 0; spot < 2; ++spot) {
            if (!InSpot(x, y, Regions[k].spots[spot])) continue;
            PlayOnceIfAudible(markAnswerSample, EffectsVolumePercent());
            --bombsLeft;
            blueprintChoices[k] = spot;
            ++blueprintStep;
            if (blueprintStep >= RegionCount) {
                spinState = Revealing;
                blueprintStep = 0;
                featureStartTime = timeGetTime();
            }
            return;
        }
        return;
    }
    if (spinState != TestResult) return;
    const int32_t right = RightPlacements();
    // Example: 4 right gives 8 city charges, while 2 right ends the bonus with the reveal's win
    // alone.
    if (right >= PassingRight) {
        spinState = BonusScreen;
        bonusStage = 1;
        cityCharges = 2 * right;
        const uint32_t now = timeGetTime();
        featureStartTime = now;
        cloudTime = now;
    } else {
        FinishBonusGame();
    }
}

// Per-frame step. The ball feature borrows this screen and only its pass needs stepping; otherwise
// the blink shared by both stages toggles every BlinkMs.
void TNTSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered) {
        if (spinState == BallPass) UpdateBallPass();
        return;
    }
    const uint32_t now = timeGetTime();
    if (now - blinkTime > BlinkMs) {
        blinkOn = blinkOn ? 0 : 1;
        blinkTime = now;
    }
    if (bonusStage == 0)
        UpdateBlueprint();
    else
        UpdateCity();
}

// Reveals one region per RevealMs. A right choice adds 2 × totalBet and a wrong one 1 × totalBet,
// so with totalBet 20 and 3 of 5 right the test pays 3·40 + 2·20 = 160. After the last region
// comes a RevealPause of the same length, then TestResult, which waits for a click.
void TNTSlotGameClass::UpdateBlueprint() {
    const uint32_t now = timeGetTime();
    if (spinState == Revealing && now - featureStartTime > RevealMs) {
        const int32_t k = blueprintStep;
        if (k >= 0 && k < RegionCount) {
            const bool right = blueprintChoices[k] == blueprintAnswers[k];
            bonusWin += (right ? 2 : 1) * totalBet;
            PlayOnceIfAudible(right ? rightAnswerSample : wrongAnswerSample, EffectsVolumePercent());
        }
        ++blueprintStep;
        if (blueprintStep >= RegionCount) spinState = RevealPause;
        featureStartTime = now;
    } else if (spinState == RevealPause && now - featureStartTime > RevealMs) {
        spinState = TestResult;
    }
}

// The demolition bonus: its running win, with the values of the charges on their way to it once they
// show. The wrecking ball's entry leaves the base spin's win as shown; a ball pass in free spins pays
// the spin's window anew once the ball has turned its cells wild, so nothing of that spin's win is
// counted while it is due or under way.
int64_t TNTSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) return spinWin;
    if (!bonusGameRunning) return 0;
    int64_t flying = 0;
    // Charges only fly in the city stage. For example, bonusWin 200 with one value of 120 still in
    // flight reports 320.
    if (bonusStage != 0)
        for (const Charge& charge : charges)
            if (charge.inFlight) flying += charge.paid;
    return int64_t{bonusWin} + flying;
}

// Pays the bonus into the free-spin total or the base spin's win, whichever is running, and into
// lastWin. It then stops the bonus sounds and closes the bonus before ending the spin.
void TNTSlotGameClass::FinishBonusGame() {
    lineWins[bonusLineIndex] = bonusWin;
    if (freeSpinsRunning)
        freeSpinWin += bonusWin;
    else
        spinWin += bonusWin;
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (rumbleLoop) rumbleLoop->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

void TNTSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        DrawBallFeature();
        return;
    }
    if (bonusStage == 0)
        DrawBlueprint();
    else
        DrawCity();
}

void TNTSlotGameClass::DrawBlueprint() {
    BonusPictures& p = bonusPictures;
    if (p.blueprintBackground) p.blueprintBackground->Draw(0, 0);
    if (cashierFont) cashierFont->SetColor(10, 80, 255);
    DrawNumber(cashierFont, RunningWinBox, bonusWin, kFontCenter | kFontCenterVertical);
    // One bomb for each charge still to place, clamped so the index stays inside
    // BlueprintChargePoints.
    for (int32_t i = 0; i < std::clamp(bombsLeft, 0, RegionCount); ++i)
        if (p.explosivesBombs)
            p.explosivesBombs->Draw(BlueprintChargePoints[i].x, BlueprintChargePoints[i].y);

    const Point mouse = GetMousePosition();
    auto dotAt = [](ZandorSurface* dot, const Point& spot) {
        if (dot) dot->Draw(spot.x, spot.y);
    };
    if (spinState == BonusScreen) {
        for (int32_t k = 0; k < RegionCount; ++k) {
            const RegionLayout& region = Regions[k];
            // The current region blinks, or stays lit while the mouse is over either of its hover
            // areas; a zero-width second area counts as none.
            if (k == blueprintStep) {
                const bool hovered =
                    PointInRect(mouse.x, mouse.y, region.hover) ||
                    (region.secondHover.width > 0 && PointInRect(mouse.x, mouse.y, region.secondHover));
                if ((blinkOn || hovered) && p.regions[k])
                    p.regions[k]->Draw(region.picture.x, region.picture.y);
                for (const Point& spot : region.spots)
                    if (InSpot(mouse.x, mouse.y, spot)) dotAt(p.bombDot, spot);
            }
            // Every region that already has a charge keeps its dot.
            if (blueprintChoices[k] >= 0) dotAt(p.bombDot, region.spots[blueprintChoices[k]]);
        }
        return;
    }
    // Only the reveal states draw from here on. blueprintStep now counts revealed regions, so the
    // region it names is revealed next and those before it show their verdict dots.
    if (spinState < Revealing || spinState > TestResult) return;
    if (blueprintStep >= 0 && blueprintStep < RegionCount && p.regions[blueprintStep])
        p.regions[blueprintStep]->Draw(Regions[blueprintStep].picture.x, Regions[blueprintStep].picture.y);
    for (int32_t k = 0; k < RegionCount; ++k) {
        if (blueprintChoices[k] < 0) continue;
        const Point& spot = Regions[k].spots[blueprintChoices[k]];
        dotAt(p.bombDot, spot);
        if (k < blueprintStep)
            dotAt(blueprintChoices[k] == blueprintAnswers[k] ? p.correctDot : p.incorrectDot, spot);
    }
    if (spinState != TestResult) return;
    const int32_t right = RightPlacements();
    if (cashierFont) cashierFont->SetColor(255, 255, 255);
    // A pass shows the right placements and the charges they earn (two each) beside the win; a
    // fail shows only the win.
    if (right >= PassingRight) {
        if (p.pass) p.pass->Draw(92, 429);
        if (p.testCongrats) p.testCongrats->Draw(148, 68);
        DrawNumber(cashierFont, PassRightBox, right, kFontCenter | kFontCenterVertical);
        DrawNumber(cashierFont, PassChargesBox, 2 * right, kFontCenter | kFontCenterVertical);
        DrawNumber(cashierFont, PassWinBox, bonusWin, kFontCenter | kFontCenterVertical);
    } else {
        if (p.fail) p.fail->Draw(97, 429);
        if (p.testSorry) p.testSorry->Draw(148, 68);
        DrawNumber(cashierFont, FailWinBox, bonusWin, kFontCenterVertical);
    }
}
