// The snowball drop over the reels: snowballs fly in, some splat onto cells, the player picks among
// the splats and the picked values are paid on the in-game pseudo-line.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/SnowballWars/SnowballWars.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace SnowballWars;

namespace {

// One slot per reel cell, indexed as reel * RowCount + row, the same order cellPositions uses, so
// the taken flags in SpawnDropSnowballs line up with the screen cells.
constexpr int32_t Cells = ReelCount * RowCount;
// Launch delays are drawn from 0 to 2000 ms inclusive, which is why the modulus adds one.
constexpr uint32_t MaxLaunchDelayMs = 2000;
// Length of the ramp that fades the pick-me picture in once a snowball has landed.
constexpr uint32_t LandedFadeMs = 750;
// Used for both the value reveal after a pick and the final fade-out of the revealed values.
constexpr uint32_t RevealMs = 500;
// The revealed values stay on screen for more than this many milliseconds before they fade.
constexpr uint32_t HoldMs = 2000;
constexpr float HoveredScale = 0.9f;
// Offset from a cell's top-left corner to the point a landing snowball aims at and where its value
// is centred: a cell at (100, 200) gives (158, 252).
constexpr Point ValueOffset{58, 52};

// The ramp keeps its progress in x, from 0 to 1 over ms; AlphaOf turns that progress into an
// alpha.
void StartRamp(MoveableItem& ramp, uint32_t ms) {
    ramp.SetPosition(0.0f, 0.0f);
    ramp.MoveTo(1.0f, 0.0f, ms);
}

// Progress is clamped to 0..1 before scaling, so a ramp reads 0 to 255; halfway gives 127 because
// 127.5 truncates.
int32_t AlphaOf(const MoveableItem& ramp) {
    return static_cast<int32_t>(std::clamp(ramp.GetProgress(), 0.0f, 1.0f) * 255.0f);
}

// A point beside the screen on one side: right of it on side 1, left of it on side 0.
Point SidePoint(uint32_t side, int32_t s, int32_t h) {
    // With s in 0..10 and h in 0..650, x falls in 825..835 on side 1 or -34..-24 on side 0, and y
    // in -25..625.
    return side ? Point{s + 825, h - 25} : Point{-(s + 24), h - 25};
}

} // namespace

// Sets landingCount before SpawnDropSnowballs, which reads it, and starts featureStartTime only
// after spawning, because each launch delay is measured from it.
void SnowballWarsSlotGameClass::StartInGameBonus() {
    spinState = DropFlying;
    dropAward = 0;
    chosenDrop = -1;
    hoveredDrop = -1;
    // One draw of 0..14 fixes both the number of snowballs that land (1 to 15) and the number of
    // picks, through the same DropPicks index.
    const int32_t a = static_cast<int32_t>(RandomUInt32() % 15);
    landingCount = a + 1;
    picksRemaining = DropPicks[a];
    SpawnDropSnowballs();
    featureStartTime = timeGetTime();
}

// Spawns landingCount snowballs that splat on distinct cells plus 0 to 14 more that only cross the
// screen; landingCount must not exceed Cells, or the redraw loop below finds no free cell.
void SnowballWarsSlotGameClass::SpawnDropSnowballs() {
    dropSnowballs.clear();
    const int32_t total = landingCount + static_cast<int32_t>(RandomUInt32() % 15);
    bool taken[Cells] = {};
    int32_t placed = 0;
    for (int32_t n = 0; n < total; ++n) {
        DropSnowball snowball;
        snowball.launchDelay = static_cast<int32_t>(RandomUInt32() % (MaxLaunchDelayMs + 1));
        // Each snowball's value is one of six DropValueFactors entries times the total bet, fixed
        // at spawn and shown only when revealed.
        snowball.value = DropValueFactors[RandomUInt32() % 6] * totalBet;
        const uint32_t side = RandomUInt32() & 1;
        const int32_t s = static_cast<int32_t>(RandomUInt32() % 11);
        const int32_t h = static_cast<int32_t>(RandomUInt32() % 651);
        const Point start = SidePoint(side, s, h);
        Point end;
        // The first landingCount snowballs in the list are the landing ones; the rest are misses.
        if (placed < landingCount) {
            int32_t cell = 0;
            // Reel and row are redrawn until they hit a cell no earlier snowball took, so no two
            // landed snowballs share a cell.
            do {
                snowball.reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
                snowball.row = static_cast<int32_t>(RandomUInt32() % RowCount);
                cell = snowball.reel * RowCount + snowball.row;
            } while (taken[cell]);
            taken[cell] = true;
            ++placed;
            end = Point{cellPositions[cell].x + ValueOffset.x, cellPositions[cell].y + ValueOffset.y};
        } else {
            // A reel of -1 marks a miss: UpdateDropSnowballs turns it Gone at the end of its
            // flight and it is never drawn on a cell.
            snowball.reel = -1;
            snowball.row = -1;
            const int32_t s2 = static_cast<int32_t>(RandomUInt32() % 11);
            const int32_t h2 = static_cast<int32_t>(RandomUInt32() % 651);
            // A miss leaves on the side opposite to where it entered, at its own random height.
            end = SidePoint(side ^ 1, s2, h2);
        }
        snowball.state = DropSnowball::Waiting;
        snowball.picked = 0;
        snowball.position.SetPosition(static_cast<float>(start.x), static_cast<float>(start.y));
        snowball.landing.SetPosition(static_cast<float>(end.x), static_cast<float>(end.y));
        // The fade ramp starts at rest at 0 so nothing fades in until the snowball lands.
        snowball.fade.SetPosition(0.0f, 0.0f);
        dropSnowballs.push_back(snowball);
    }
}

void SnowballWarsSlotGameClass::UpdateDropSnowballs() {
    const uint32_t now = timeGetTime();
    for (DropSnowball& snowball : dropSnowballs) {
        switch (snowball.state) {
        case DropSnowball::Waiting:
            // Unsigned subtraction keeps the wait correct even if the millisecond clock wraps
            // between start and now.
            if (now - featureStartTime > static_cast<uint32_t>(snowball.launchDelay)) {
                snowball.state = DropSnowball::Flying;
                snowball.position.MoveToAtSpeedXY(snowball.landing.x, snowball.landing.y, DropSpeed);
            }
            break;
        case DropSnowball::Flying:
            // The position is tested again after updating, so a snowball that arrives on this call
            // lands on this same call.
            if (snowball.position.IsMoving()) snowball.position.Update();
            if (snowball.position.IsMoving()) break;
            if (snowball.reel < 0) {
                snowball.state = DropSnowball::Gone;
                break;
            }
            snowball.state = DropSnowball::Landed;
            // Starting the ramp here fades in the pick-me picture; a Landed snowball keeps
            // updating it below until it is picked.
            StartRamp(snowball.fade, LandedFadeMs);
            {
                // The copy is drawn before the sound, giving one of six impact sounds in one of
                // its ImpactCopies copies.
                const uint32_t copy = RandomUInt32() % ImpactCopies;
                const uint32_t sound = RandomUInt32() % 6;
                PlayOnceIfAudible(snowballImpactSamples[sound][copy], EffectsVolumePercent());
            }
            break;
        case DropSnowball::Landed:
            snowball.fade.Update();
            break;
        case DropSnowball::Revealing:
        case DropSnowball::RevealingUnpicked:
        case DropSnowball::FadingOut:
            if (snowball.fade.IsMoving()) {
                snowball.fade.Update();
                break;
            }
            // Only a picked snowball (Revealing) adds its value to dropAward, once its reveal ramp
            // ends; an unpicked reveal ends as Counted with no award, and a fade-out ends as
            // FadedOut.
            if (snowball.state == DropSnowball::Revealing) dropAward += snowball.value;
            snowball.state =
                snowball.state == DropSnowball::FadingOut ? DropSnowball::FadedOut : DropSnowball::Counted;
            break;
        default:
            break;
        }
    }
}

// Runs the drop's screen states in order: DropFlying, DropPick, DropReveal, DropHold, DropFade,
// then the spin ends with the award paid.
void SnowballWarsSlotGameClass::UpdateDrop() {
    UpdateDropSnowballs();
    const uint32_t now = timeGetTime();
    // True when every snowball is in one of two states; Gone covers the misses, so they never hold
    // the flow up.
    auto allIn = [this](int32_t a, int32_t b) {
        return std::all_of(dropSnowballs.begin(), dropSnowballs.end(),
                           [a, b](const DropSnowball& s) { return s.state == a || s.state == b; });
    };
    switch (spinState) {
    case DropFlying:
        // The pick stage waits until no snowball is still waiting to launch or in the air.
        if (std::any_of(dropSnowballs.begin(), dropSnowballs.end(), [](const DropSnowball& s) {
                return s.state == DropSnowball::Waiting || s.state == DropSnowball::Flying;
            }))
            break;
        spinState = DropPick;
        chosenDrop = -1;
        hoveredDrop = -1;
        break;
    case DropPick:
        // While picks remain, only the hover is tracked; the picks themselves come through
        // HandleDropClick.
        if (picksRemaining > 0) {
            const Point mouse = GetMousePosition();
            int32_t hovered = -1;
            // The loop stops at the first landed, unpicked snowball under the mouse, so hovered
            // holds the lowest matching index or -1.
            for (size_t i = 0; i < dropSnowballs.size() && hovered < 0; ++i) {
                const DropSnowball& s = dropSnowballs[i];
                if (s.state != DropSnowball::Landed || s.picked) continue;
                const Point cell = cellPositions[s.reel * RowCount + s.row];
                if (PointInRect(mouse.x, mouse.y, cell.x, cell.y, CellWidth, CellHeight))
                    hovered = static_cast<int32_t>(i);
            }
            PlayHoverChange(hoveredDrop, hovered);
        } else if (chosenDrop >= 0 &&
                   dropSnowballs[static_cast<size_t>(chosenDrop)].state == DropSnowball::Counted) {
            spinState = DropReveal;
            for (DropSnowball& s : dropSnowballs)
                if (s.state == DropSnowball::Landed) {
                    // Unpicked landed snowballs show their values in the dark font and add nothing
                    // to the award.
                    s.state = DropSnowball::RevealingUnpicked;
                    StartRamp(s.fade, RevealMs);
                }
        }
        break;
    case DropReveal:
        if (!allIn(DropSnowball::Gone, DropSnowball::Counted)) break;
        spinState = DropHold;
        // featureStartTime is reused as the start of the hold.
        featureStartTime = now;
        break;
    case DropHold:
        if (now - featureStartTime <= HoldMs) break;
        spinState = DropFade;
        for (DropSnowball& s : dropSnowballs)
            if (s.state == DropSnowball::Counted) {
                s.state = DropSnowball::FadingOut;
                StartRamp(s.fade, RevealMs);
            }
        break;
    case DropFade:
        if (!allIn(DropSnowball::Gone, DropSnowball::FadedOut)) break;
        // The award is paid on the in-game bonus line's slot of lineWins and added to both spinWin
        // and lastWin before the spin ends.
        inGameBonusTriggered = 0;
        lineWins[inGameBonusLineIndex] = dropAward;
        spinWin += dropAward;
        lastWin += dropAward;
        RecordInGameBonusRound();
        // A war the same spin triggered follows after the usual wait.
        EndSpin();
        break;
    default:
        break;
    }
}

// Returns true only when the click falls in the cell of a landed, unpicked snowball while picks
// remain; that snowball starts its reveal and uses up one pick.
bool SnowballWarsSlotGameClass::HandleDropClick(int32_t x, int32_t y) {
    if (spinState != DropPick || picksRemaining <= 0) return false;
    for (size_t i = 0; i < dropSnowballs.size(); ++i) {
        DropSnowball& s = dropSnowballs[i];
        if (s.state != DropSnowball::Landed || s.picked) continue;
        const Point cell = cellPositions[s.reel * RowCount + s.row];
        if (!PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) continue;
        chosenDrop = static_cast<int32_t>(i);
        s.picked = 1;
        s.state = DropSnowball::Revealing;
        StartRamp(s.fade, RevealMs);
        // The pick sound follows the value in multiples of the total bet, clamped to 1..5: a value
        // of 3 × totalBet plays pickCreditSamples[2]; a zero bet avoids the division and plays the
        // first.
        const int32_t v = totalBet > 0 ? std::clamp(s.value / totalBet, 1, 5) : 1;
        PlayOnceIfAudible(pickCreditSamples[v - 1], EffectsVolumePercent());
        if (--picksRemaining == 0) featureStartTime = timeGetTime();
        return true;
    }
    return false;
}

// Redraws the base game screen with the reel window's symbol stills, the award and picks left in
// the message box, then the drop's snowballs on top.
void SnowballWarsSlotGameClass::DrawDrop() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][row])) picture->Draw(cell.x, cell.y);
        }
    if (infoFontB) infoFontB->SetColor(255, 255, 0);
    // Both lines share one box: the award is centred both ways and the picks line is centred only
    // vertically.
    if (dashboard::Shows(infoFontB)) {
        char text[48];
        std::snprintf(text, sizeof text, "CURRENT AWARD: %d", static_cast<int>(dropAward));
        infoFontB->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom, text,
                                 dashboard::CentreBoth);
        std::snprintf(text, sizeof text, "PICKS REMAINING: %d", static_cast<int>(picksRemaining));
        infoFontB->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom, text,
                                 dashboard::CentreVertically);
    }
    DrawDropSnowballs();
}

void SnowballWarsSlotGameClass::DrawDropSnowballs() {
    for (size_t i = 0; i < dropSnowballs.size(); ++i) {
        const DropSnowball& s = dropSnowballs[i];
        // A flying snowball, landing or not, is drawn centred on its position with no cell.
        if (s.state == DropSnowball::Flying) {
            if (flyingSnowballPicture)
                flyingSnowballPicture->Draw(
                    static_cast<int>(s.position.x) - flyingSnowballPicture->Width() / 2,
                    static_cast<int>(s.position.y) - flyingSnowballPicture->Height() / 2);
            continue;
        }
        // Only states Landed to FadingOut with a cell get a splat, so waiting, gone and faded-out
        // snowballs draw nothing here.
        if (s.state < DropSnowball::Landed || s.state > DropSnowball::FadingOut || s.reel < 0) continue;
        const Point cell = cellPositions[s.reel * RowCount + s.row];
        const int32_t fade = AlphaOf(s.fade);
        // The splat stays fully opaque until its fade-out, when it falls from 255 to 0 as the ramp
        // rises.
        const int32_t splatAlpha = s.state == DropSnowball::FadingOut ? 255 - fade : 255;
        if (dropSplatPicture) {
            // Full alpha draws plainly, zero alpha draws nothing, anything between is blended.
            if (splatAlpha >= 255)
                dropSplatPicture->Draw(cell.x, cell.y);
            else if (splatAlpha > 0)
                dropSplatPicture->DrawBlended(cell.x, cell.y, splatAlpha);
        }
        const int32_t vx = cell.x + ValueOffset.x;
        const int32_t vy = cell.y + ValueOffset.y;
        switch (s.state) {
        case DropSnowball::Landed:
            if (!pickMePicture) break;
            // The hovered snowball's pick-me picture is drawn at 0.9 scale without blending; the
            // others fade in with the landed ramp.
            if (static_cast<int32_t>(i) == hoveredDrop)
                pickMePicture->DrawScaled(cell.x, cell.y, HoveredScale);
            else if (fade > 0)
                pickMePicture->DrawBlended(cell.x, cell.y, fade);
            break;
        case DropSnowball::Counted:
            // Picked values use the bonus font and unpicked ones the dark font, the same split the
            // reveal states use.
            DrawValue(s.picked ? bonusFont.get() : darkFont.get(), vx, vy, "", s.value, 255);
            break;
        case DropSnowball::Revealing:
            DrawValue(bonusFont, vx, vy, "", s.value, fade);
            break;
        case DropSnowball::RevealingUnpicked:
            DrawValue(darkFont, vx, vy, "", s.value, fade);
            break;
        case DropSnowball::FadingOut:
            // Fading values fall from 255 to 0 alpha along with their splat.
            DrawValue(s.picked ? bonusFont.get() : darkFont.get(), vx, vy, "", s.value, 255 - fade);
            break;
        default:
            break;
        }
    }
}
