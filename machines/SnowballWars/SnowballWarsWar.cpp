// The snowball war's flow: the start snowball pick, the ammo count-up, the end of the fight, the
// multiplier pick, the award and its payment, the war's screen and its load steps.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/PendingWin.h"
#include "machines/SnowballWars/SnowballWars.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace SnowballWars;

namespace {

// Every restarted clock runs its progress from 0 to 1 over this time, so each fade that reads a
// clock through AlphaOf lasts half a second.
constexpr uint32_t ClockMs = 500;
constexpr uint32_t PickHoldMs = 750;
constexpr uint32_t MultiplierHoldMs = 750;
constexpr uint32_t ValuesHoldMs = 1250;
// The ammo count-up adds at most one snowball per frame and only once more than this has passed
// since the last one, so a start value of 100 takes at least 100 steps of 34 ms each.
constexpr uint32_t CountUpStepMs = 33;
// The fight ends only after both sides' last throw time is more than this old.
constexpr uint32_t FightSettleMs = 2000;
// The hover picture of a start snowball is drawn this many pixels up and left of the plain one's
// corner.
constexpr int32_t HoverShift = 7;
constexpr int32_t MultiplierHoverShift = 2;
constexpr int32_t Centred = kFontCenter | kFontCenterVertical;
constexpr Point WindowAt{125, 136};
constexpr Point FinalBoxAt{125, 135};

// Puts the clock back at its origin and starts it moving to 1 over ClockMs. The fades and holds
// read its progress, so every phase that fades must call this first.
void RestartClock(MoveableItem& clock) {
    clock.SetPosition(0.0f, 0.0f);
    clock.MoveTo(1.0f, 0.0f, ClockMs);
}

int32_t AlphaOf(float progress) {
    return static_cast<int32_t>(std::clamp(progress, 0.0f, 1.0f) * 255.0f);
}

void Play(ZandorSample* sample, int32_t volume) {
    PlayOnceIfAudible(sample, volume);
}

// The pick sound of a start snowball's value: 1 for 20 or less up to 5 above 80.
int32_t PickSoundOfValue(int32_t value) {
    // Start values are multiples of 5 from 20 to 100, so the caller's result minus one indexes
    // pickCreditSamples 0 to 4. For example, 65 falls through to the fourth test and gives 4.
    if (value <= 20) return 1;
    if (value <= 40) return 2;
    if (value <= 60) return 3;
    if (value <= 80) return 4;
    return 5;
}

// A missing picture draws nothing. An alpha of 255 or more draws it opaque, 1 to 254 draws it
// blended, and 0 or less draws nothing, so a fade at progress 0 stays invisible.
void DrawPicture(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha = 255) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else if (alpha > 0)
        picture->DrawBlended(x, y, alpha);
}

} // namespace

// Resets both sides, draws the five-step start values and clears the multiplier pick. Only the
// player's ammo starts at 0; the opponent's starts full at OpponentAmmo.
void SnowballWarsSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = PickStart;
    ResetPlayerThrowers();
    ResetOpponentThrowers();
    ClearPlayerSnowballs();
    ClearOpponentSnowballs();
    finalAward = 0;
    warAward = 0;
    playerAmmo = 0;
    opponentAmmo = OpponentAmmo;
    chosenStart = -1;
    hoveredPick = -1;
    for (int32_t& value : startValues)
        value = static_cast<int32_t>(RandomUInt32() % 17) * 5 + 20;
    chosenMultiplier = -1;
    // No multiplier snowball is available until DealMultiplierSnowballs runs at the end of a won
    // fight.
    for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
        multiplierAvailable[k] = 0;
        multipliers[k] = 1;
    }
    // Both throw times start at now, so the fight's two-second settle test has a base from the
    // first frame.
    playerThrowTime = now;
    playerThrowInterval = PlayerThrowIntervalMs;
    opponentThrowTime = now;
    opponentThrowInterval = OpponentThrowIntervalMs;
    // Each of the three star and arrow movies that exists is rewound to frame 0 and played.
    for (ZandorBinkMovie* movie :
         {knockoutStarsMovie.get(), opposingStarsMovie.get(), knockedOutArrowMovie.get()})
        if (movie) {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
    if (ambienceLoop) ambienceLoop->Play(AmbienceVolumePercent());
}

// inGameBonusTriggered chooses between the snowball drop and the war here, in the click handler
// and in the drawing, so a frame's update, click and draw all go to the same feature.
void SnowballWarsSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateDrop();
    else
        UpdateWar();
}

bool SnowballWarsSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return inGameBonusTriggered ? HandleDropClick(x, y) : HandleWarClick(x, y);
}

void SnowballWarsSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawDrop();
    else
        DrawWar();
}

// While the clock is still moving, this steps it and keeps pushing featureStartTime to now, so the
// hold counts from the frame the clock reaches 1. It returns true once more than holdMs has passed
// since then. For example, a 750 ms hold ends about 1250 ms after RestartClock.
bool SnowballWarsSlotGameClass::ClockAndHoldDone(MoveableItem& clock, uint32_t holdMs) {
    const uint32_t now = timeGetTime();
    if (clock.GetProgress() < 1.0f) {
        clock.Update();
        featureStartTime = now;
        return false;
    }
    // The unsigned subtraction stays correct when timeGetTime wraps past its maximum.
    return now - featureStartTime > holdMs;
}

void SnowballWarsSlotGameClass::PlayHoverChange(int32_t& hovered, int32_t now) {
    // The sound plays only on entering a different item. Moving off every item to -1 is silent,
    // but the new value is always stored.
    if (now >= 0 && now != hovered) Play(mouseOverSample, EffectsVolumePercent());
    hovered = now;
}

// Steps every thrower, snowball and the arrow movie each frame, then advances the war's state
// machine using the mouse position.
void SnowballWarsSlotGameClass::UpdateWar() {
    const uint32_t now = timeGetTime();
    if (ambienceLoop) ambienceLoop->Update();
    UpdateOpponentThrowers();
    UpdatePlayerThrowers();
    UpdatePlayerSnowballs();
    UpdateOpponentSnowballs();
    if (knockedOutArrowMovie) knockedOutArrowMovie->Update();

    const Point mouse = GetMousePosition();
    switch (spinState) {
    case PickStart: {
        int32_t hovered = -1;
        // The first area that holds the mouse wins, because the loop stops once hovered is set.
        for (int32_t i = 0; i < StartSnowballs && hovered < 0; ++i)
            if (PointInRect(mouse.x, mouse.y, startSnowballAreas[i])) hovered = i;
        PlayHoverChange(hoveredPick, hovered);
        break;
    }
    case StartPicked:
        // After the chosen value's fade and a 750 ms hold, pickClock restarts so the other start
        // values fade in during StartValues.
        if (ClockAndHoldDone(pickClock, PickHoldMs)) {
            spinState = StartValues;
            RestartClock(pickClock);
        }
        break;
    case StartValues:
        if (ClockAndHoldDone(pickClock, PickHoldMs)) {
            spinState = AmmoCountUp;
            Play(snowballsAppearSample, EffectsVolumePercent());
            countUpTime = now;
        }
        break;
    case AmmoCountUp: {
        // With no chosen start the target is 0, so the count-up ends at once and the war begins
        // without ammo.
        const int32_t target = chosenStart >= 0 ? startValues[chosenStart] : 0;
        if (playerAmmo < target && now - countUpTime > CountUpStepMs) {
            ++playerAmmo;
            countUpTime = now;
        }
        // This is checked in the same frame as the last increment, so reaching the target moves
        // straight to ReadyForWar and stops the appear sound.
        if (playerAmmo >= target) {
            spinState = ReadyForWar;
            if (snowballsAppearSample) snowballsAppearSample->Stop();
        }
        break;
    }
    case Fight: {
        // The fight is over only when neither side can throw any more (no ammo or nobody
        // standing), both last throws are more than FightSettleMs old and no snowball of either
        // side is still busy.
        if ((playerAmmo > 0 && CountStandingPlayerThrowers() > 0) ||
            (opponentAmmo > 0 && CountStandingOpponentThrowers() > 0))
            break;
        if (now - playerThrowTime <= FightSettleMs || now - opponentThrowTime <= FightSettleMs) break;
        if (CountPlayerSnowballsBusy() > 0 || CountOpponentSnowballsBusy() > 0) break;
        const int32_t opponentsStanding = CountStandingOpponentThrowers();
        // The war is lost if the player has fewer children standing than the opponent, or if every
        // opponent still stands. A tie with some opponents down counts as a win. For example, 3
        // against 2 wins and 2 against 3 loses.
        if (CountStandingPlayerThrowers() < opponentsStanding || opponentsStanding == Children) {
            // A lost war pays the war award without any multiplier.
            finalAward = warAward;
            spinState = WarLost;
        } else {
            spinState = WarWon;
            DealMultiplierSnowballs();
            hoveredPick = -1;
        }
        // Both outcomes fade their screen in with screenClock.
        RestartClock(screenClock);
        break;
    }
    case WarWon:
        // While fading, featureStartTime is kept at now, which is the base the MultiplierPicked
        // hold later uses.
        if (screenClock.GetProgress() < 1.0f) {
            screenClock.Update();
            featureStartTime = now;
        } else {
            spinState = PickMultiplier;
        }
        break;
    case PickMultiplier: {
        int32_t hovered = -1;
        for (int32_t k = 0; k < MultiplierSnowballs && hovered < 0; ++k)
            if (multiplierAvailable[k] && PointInRect(mouse.x, mouse.y, multiplierAreas[k])) hovered = k;
        PlayHoverChange(hoveredPick, hovered);
        break;
    }
    case MultiplierPicked:
        // The hold counts from the end of the congratulations fade: the pick itself sets no clock.
        if (ClockAndHoldDone(screenClock, MultiplierHoldMs)) {
            spinState = MultiplierValues;
            // The restart fades the final winnings in and the multiplier box out.
            RestartClock(screenClock);
        }
        break;
    case MultiplierValues:
        if (ClockAndHoldDone(screenClock, ValuesHoldMs)) {
            // With a war award of 140 and a chosen multiplier of 3, this gives 420; with no choice
            // the award stays 140.
            finalAward = warAward * (chosenMultiplier >= 0 ? multipliers[chosenMultiplier] : 1);
            spinState = FinalWinnings;
            RestartClock(screenClock);
        }
        break;
    case FinalWinnings:
    case WarLost:
        // These screens only finish their fade; payment waits for a click in HandleWarClick.
        if (screenClock.GetProgress() < 1.0f) screenClock.Update();
        break;
    default:
        break;
    }
}

// Returns true when the click changed the war. Clicks in states other than those handled below are
// ignored and return false.
bool SnowballWarsSlotGameClass::HandleWarClick(int32_t x, int32_t y) {
    switch (spinState) {
    case PickStart:
        for (int32_t i = 0; i < StartSnowballs; ++i)
            if (PointInRect(x, y, startSnowballAreas[i])) {
                chosenStart = i;
                spinState = StartPicked;
                // pickClock fades in the chosen value. featureStartTime set here is overwritten by
                // ClockAndHoldDone until the fade ends.
                RestartClock(pickClock);
                featureStartTime = timeGetTime();
                // For example, a value of 45 gives sound 3, which plays pickCreditSamples[2].
                Play(pickCreditSamples[PickSoundOfValue(startValues[i]) - 1], EffectsVolumePercent());
                return true;
            }
        return false;
    case ReadyForWar:
        // A click anywhere on the Ready screen starts the fight, and the player's throw time
        // restarts the settle timer.
        spinState = Fight;
        playerThrowTime = timeGetTime();
        return true;
    case PickMultiplier:
        for (int32_t k = 0; k < MultiplierSnowballs; ++k)
            if (multiplierAvailable[k] && PointInRect(x, y, multiplierAreas[k])) {
                chosenMultiplier = k;
                spinState = MultiplierPicked;
                RestartClock(pickClock);
                // The multiplier is clamped to 1..6 to pick one of six samples. For example, 8
                // plays the sixth and 1 plays the first.
                const int32_t sound = std::clamp(multipliers[k], 1, 6);
                Play(multiplierSamples[sound - 1], EffectsVolumePercent());
                return true;
            }
        return false;
    case FinalWinnings:
    case WarLost:
        // A click on the final or lost screen pays finalAward and ends the bonus.
        PayWar();
        return true;
    default:
        return false;
    }
}

void SnowballWarsSlotGameClass::DealMultiplierSnowballs() {
    // How many opponents still stand, clamped to 0..4, selects the deal. That deal's run of count
    // snowballs starting at first becomes available with its multipliers, and the random swaps
    // then mix which of them holds which value.
    const int32_t standing = std::clamp(CountStandingOpponentThrowers(), 0, 4);
    const MultiplierDeal& deal = MultiplierDeals[standing];
    for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
        multiplierAvailable[k] = 0;
        multipliers[k] = 1;
    }
    for (int32_t j = 0; j < deal.count; ++j) {
        multiplierAvailable[deal.first + j] = 1;
        multipliers[deal.first + j] = deal.multipliers[j];
    }
    auto position = [&deal] {
        const uint32_t draw = RandomUInt32();
        const uint32_t count = static_cast<uint32_t>(deal.count);
        // A masked deal keeps the draw's low bits under count - 1; any other deal takes the
        // remainder. Both are offset by first, so a count of 4 with first 2 gives positions 2 to
        // 5.
        return static_cast<int32_t>(deal.masked ? draw & (count - 1) : draw % count) + deal.first;
    };
    for (int32_t swap = 0; swap < MultiplierSwaps; ++swap) {
        const int32_t a = position();
        const int32_t b = position();
        // Swaps stay inside the dealt run, and a swap of a position with itself changes nothing.
        std::swap(multipliers[a], multipliers[b]);
    }
}

// The snowball drop keeps the spin's win as shown and adds its current award, each picked snowball's
// credits from the moment they appear on it. In the war the credits of every snowball that has shown
// its value count, then times the multiplier picked once it is shown, then the final winnings.
int64_t SnowballWarsSlotGameClass::UnpaidFeatureWinnings() const {
    // Once the game is at HandPay nothing further is reported as unpaid.
    if (spinState == SpinState::HandPay) return 0;
    if (inGameBonusTriggered) {
        int64_t owed = SpinWinOnShow(*this);
        // The drop's own award and revealing snowballs count only while the drop runs in the
        // states from DropFlying to DropFade.
        if (inGameBonusRunning && spinState >= DropFlying && spinState <= DropFade) {
            owed += dropAward;
            for (const DropSnowball& snowball : dropSnowballs)
                if (snowball.state == DropSnowball::Revealing) owed += snowball.value;
        }
        return owed;
    }
    if (!bonusGameRunning || !bonusTriggered) return 0;
    switch (spinState) {
    case FinalWinnings:
    case WarLost:
        return finalAward;
    case MultiplierPicked:
    case MultiplierValues:
        // The product is taken in 64 bits. For example, an award of 140 with a shown multiplier of
        // 3 reports 420 before finalAward is set.
        return int64_t{warAward} * (chosenMultiplier >= 0 ? multipliers[chosenMultiplier] : 1);
    default:
        break;
    }
    // This relies on the spin states from PickStart to PickMultiplier being contiguous in the
    // enum; any other war state reports nothing.
    if (spinState < PickStart || spinState > PickMultiplier) return 0;
    int64_t owed = warAward;
    for (const ThrownSnowball& snowball : playerSnowballs)
        if (snowball.state == ThrownSnowball::Splatting || snowball.state == ThrownSnowball::Blinking ||
            snowball.state == ThrownSnowball::ToCounter || snowball.state == ThrownSnowball::Fading)
            owed += snowball.value;
    return owed;
}

void SnowballWarsSlotGameClass::PayWar() {
    // linesPlayed is clamped to 0..lineCount, so lineSymbol and lineWins are indexed only within
    // the lines in play.
    const int32_t played = std::clamp(linesPlayed, 0, lineCount);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == bonusSymbol) {
            lineWins[line] = finalAward;
            break;
        }
    // The same award goes into the spin's win and the last win before the statistics are recorded.
    spinWin += finalAward;
    lastWin += finalAward;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (ambienceLoop) ambienceLoop->Stop();
    // The bonus ends and its trigger flag is cleared before EndSpin closes the spin.
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void SnowballWarsSlotGameClass::DrawValue(FontClass* font, int32_t x, int32_t y, const char* suffix,
                                          int32_t value, int32_t alpha) {
    // Without a font, or with an alpha of 0 or less, nothing is drawn. Alpha above 255 is capped.
    if (!font || alpha <= 0) return;
    // Drawn for many snowballs every frame: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 8];
    // strncat appends at most 8 characters of the suffix after the digits FormatNumber wrote into
    // text. The multipliers pass ":" as their suffix.
    std::strncat(FormatNumber(text, value, false), suffix, 8);
    font->DrawText(x, y, text, Centred, std::min(alpha, 255));
}

// The multiplier snowballs of states 17 to 21 at `alpha`: the one under the mouse (state 18) or the
// chosen one (from state 19) lifted, the chosen multiplier from state 19 and all of them from state 20.
void SnowballWarsSlotGameClass::DrawMultiplierSnowballs(int32_t alpha) {
    ZandorSurface* plain = thrownSnowballPicture;
    // The hovered snowball is lifted while picking, none is lifted while the box fades in, and the
    // chosen one is lifted afterwards.
    const int32_t lifted = spinState == PickMultiplier ? hoveredPick
                           : spinState == WarWon       ? -1
                                                       : chosenMultiplier;
    for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
        if (!multiplierAvailable[k]) continue;
        const int32_t x = multiplierAreas[k].x;
        const int32_t y = multiplierAreas[k].y;
        if (k == lifted)
            DrawPicture(thrownSnowballHoverPicture, x - MultiplierHoverShift, y - MultiplierHoverShift,
                        alpha);
        else
            DrawPicture(plain, x, y, alpha);
    }
    // Values are shown only from the pick onward.
    if (spinState != MultiplierPicked && spinState != MultiplierValues && spinState != FinalWinnings) return;
    // On the final screen the values fade out with the caller's alpha; before that they follow
    // pickClock, which restarts at the pick.
    const int32_t pickAlpha = spinState == FinalWinnings ? alpha : AlphaOf(pickClock.GetProgress());
    for (int32_t k = 0; k < MultiplierSnowballs; ++k) {
        if (!multiplierAvailable[k]) continue;
        const int32_t cx = multiplierAreas[k].x + (plain ? plain->Width() / 2 : 0);
        const int32_t cy = multiplierAreas[k].y + (plain ? plain->Height() / 2 : 0);
        // During MultiplierPicked only the chosen value shows, fading in with pickClock. From
        // MultiplierValues the others show too, in darkFont.
        if (k == chosenMultiplier)
            DrawValue(bonusFont, cx, cy, ":", multipliers[k],
                      spinState == MultiplierPicked ? pickAlpha : alpha);
        else if (spinState != MultiplierPicked)
            DrawValue(darkFont, cx, cy, ":", multipliers[k], pickAlpha);
    }
}

void SnowballWarsSlotGameClass::DrawWar() {
    // Layers go back to front: background, award counter, side icons, opponent throwers behind
    // their wall, their snowballs, the foreground wall, then the player's throwers and snowballs.
    // The state's window and the ammo meter are drawn over all of them.
    DrawPicture(warBackground, 0, 0);
    DrawValue(bonusFont, awardCounter.x, awardCounter.y, "", warAward, 255);

    for (int32_t i = 0; i < Children; ++i) {
        const bool opponentDown = opponentThrowers[i].state == SnowballThrower::Down;
        // The opponents' icons are drawn at x 768 and the player's at x 7, each swapped for the
        // darkened icon when that child is down.
        DrawPicture(opponentDown ? iconDarkenPicture.get() : themIconPicture.get(), 768, IconY[i]);
        const bool playerDown = playerThrowers[i].state == SnowballThrower::Down;
        DrawPicture(playerDown ? iconDarkenPicture.get() : youIconPicture.get(), 7, IconY[i]);
    }

    DrawOpponentThrowers();
    DrawPicture(opposingWallPicture, 0, 64);
    DrawOpponentSnowballs();
    DrawPicture(foregroundWallPicture, 0, 415);
    DrawPlayerThrowers();
    DrawPlayerSnowballs();

    // screenClock's progress drives the fades of the won, final and lost screens.
    const float screen = screenClock.GetProgress();
    switch (spinState) {
    case PickStart:
        DrawPicture(selectWindowPicture, 66, 188);
        for (int32_t i = 0; i < StartSnowballs; ++i) {
            const HitRect& at = startSnowballAreas[i];
            if (i == hoveredPick)
                DrawPicture(startSnowballHoverPicture, at.x - HoverShift, at.y - HoverShift);
            else
                DrawPicture(startSnowballPicture, at.x, at.y);
        }
        break;
    case StartPicked:
    case StartValues: {
        DrawPicture(selectWindowPicture, 66, 188);
        const int32_t pickAlpha = AlphaOf(pickClock.GetProgress());
        for (int32_t i = 0; i < StartSnowballs; ++i) {
            const HitRect& at = startSnowballAreas[i];
            const int32_t shift = i == hoveredPick ? HoverShift : 0;
            // The chosen start keeps the hover picture. The shift still follows hoveredPick, which
            // holds the snowball that was under the mouse at the pick.
            DrawPicture(i == chosenStart ? startSnowballHoverPicture.get() : startSnowballPicture.get(),
                        at.x - shift, at.y - shift);
            const int32_t cx = at.x + (startSnowballPicture ? startSnowballPicture->Width() / 2 : 0);
            const int32_t cy = at.y + (startSnowballPicture ? startSnowballPicture->Height() / 2 : 0);
            // The chosen value fades in during StartPicked and stays opaque in StartValues, while
            // the other values fade in only in StartValues.
            if (i == chosenStart)
                DrawValue(bonusFont, cx, cy, "", startValues[i], spinState == StartPicked ? pickAlpha : 255);
            else if (spinState == StartValues)
                DrawValue(darkFont, cx, cy, "", startValues[i], pickAlpha);
        }
        break;
    }
    case ReadyForWar:
        DrawPicture(startWarPicture, WindowAt.x, WindowAt.y);
        break;
    case WarWon:
        DrawPicture(congratulationsPicture, WindowAt.x, WindowAt.y, AlphaOf(screen));
        DrawPicture(multiplierBoxPicture, WindowAt.x, WindowAt.y, AlphaOf(screen));
        DrawMultiplierSnowballs(AlphaOf(screen));
        break;
    case PickMultiplier:
    case MultiplierPicked:
    case MultiplierValues:
        DrawPicture(congratulationsPicture, WindowAt.x, WindowAt.y);
        DrawPicture(multiplierBoxPicture, WindowAt.x, WindowAt.y);
        DrawMultiplierSnowballs(255);
        break;
    case FinalWinnings:
        DrawPicture(congratulationsPicture, WindowAt.x, WindowAt.y);
        // While the clock runs, the multiplier box fades out as the final winnings fade in. For
        // example, at progress 0.25 the box is at 255 - 63 = 192 and the winnings at 63.
        if (screen < 1.0f) {
            const int32_t fading = 255 - AlphaOf(screen);
            DrawPicture(multiplierBoxPicture, WindowAt.x, WindowAt.y, fading);
            DrawMultiplierSnowballs(fading);
        }
        DrawPicture(finalWinningsPicture, FinalBoxAt.x, FinalBoxAt.y, AlphaOf(screen));
        DrawValue(bonusFont, 232, 333, ":", chosenMultiplier >= 0 ? multipliers[chosenMultiplier] : 1,
                  AlphaOf(screen));
        DrawValue(bonusFont, 505, 333, "", finalAward, AlphaOf(screen));
        break;
    case WarLost:
        DrawPicture(roundLostPicture, FinalBoxAt.x, FinalBoxAt.y, AlphaOf(screen));
        DrawValue(bonusFont, 402, 310, "", finalAward, AlphaOf(screen));
        break;
    default:
        break;
    }

    // The ammo meter: fifty snowballs a row.
    for (int32_t l = 0; l < playerAmmo; ++l) {
        // Snowballs 0 to 49 are drawn 16 px apart on row 550, and 50 onward start again from x 0
        // on row 571. For example, snowball 53 is drawn at x 48. The largest start value, 100,
        // fills both rows.
        if (l < 50)
            DrawPicture(meterSnowballPicture, 16 * l, 550);
        else
            DrawPicture(meterSnowballPicture, 16 * l - 800, 571);
    }
}

// ----- Load steps of the bonus pictures and movies -----

namespace {
// Joins BonusMovieFolder and the file name into a 160-character buffer, which snprintf truncates,
// then creates the movie if it is empty and opens it.
void OpenBonusMovie(Owned<ZandorBinkMovie>& movie, const std::string& file) {
    char name[160];
    std::snprintf(name, sizeof name, "%s%s", BonusMovieFolder, file.c_str());
    MakeIfEmpty(movie)->Open(name, true);
}
void LoadBonusPicture(Owned<ZandorSurface>& picture, const std::string& file) {
    // Creates the picture if it is empty and loads the file from the current folder.
    MakeIfEmpty(picture)->LoadFromFolder(file, true);
}
} // namespace

void SnowballWarsSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Both fonts use the same cell size and width table and differ only in their file.
    MakeIfEmpty(bonusFont)->Init(21, 28, BonusFontFile, 11, BonusFontWidths, 11, '0');
    MakeIfEmpty(darkFont)->Init(21, 28, DarkFontFile, 11, BonusFontWidths, 11, '0');
}

void SnowballWarsSlotGameClass::LoadJacketStillsStep(int32_t) {
    // Loads one jacket still per child, named by that child's jacket colour.
    for (int32_t c = 0; c < Children; ++c)
        LoadBonusPicture(jacketStills[c], std::string(JacketColours[c]) + "_00.psd");
}

void SnowballWarsSlotGameClass::LoadHatStillsStep(int32_t) {
    // Loads one hat still and one boots-up still per child, both named by hat colour.
    for (int32_t c = 0; c < Children; ++c)
        LoadBonusPicture(hatStills[c], std::string(HatColours[c]) + "Thrower_00.psd");
    for (int32_t c = 0; c < Children; ++c)
        LoadBonusPicture(bootsUpStills[c], std::string(HatColours[c]) + "BootsUp_00.psd");
}

// Each child's movies by colour: the player's throws at 80, boots-up at 85, the opponent's throws at 90.
void SnowballWarsSlotGameClass::OpenChildMoviesStep(int32_t progress) {
    // Each child slot p gets its own copy of every colour's movie, so each call opens Children *
    // Children movies. Any progress other than 80 or 85 opens the opponent's throws.
    for (int32_t p = 0; p < Children; ++p)
        for (int32_t c = 0; c < Children; ++c) {
            if (progress == 80)
                OpenBonusMovie(playerThrowMovies[p][c], std::string(HatColours[c]) + "Throw.bik");
            else if (progress == 85)
                OpenBonusMovie(playerBootsUpMovies[p][c], std::string(HatColours[c]) + "BootsUp.bik");
            else
                OpenBonusMovie(opponentThrowMovies[p][c], std::string(JacketColours[c]) + "Throw.bik");
        }
}

void SnowballWarsSlotGameClass::OpenStarsMoviesStep(int32_t) {
    // The three star and arrow movies that StartBonusGame rewinds and plays.
    OpenBonusMovie(knockoutStarsMovie, "KnockoutStarsAnimation.bik");
    OpenBonusMovie(opposingStarsMovie, "OpposingKnockoutStars.bik");
    OpenBonusMovie(knockedOutArrowMovie, "KnockedOutArrow.bik");
}

void SnowballWarsSlotGameClass::FreeBonusGraphics() {
    // Releases both fonts, every bonus picture, each child's stills and movies, the splat pictures
    // and the three star movies. Only the owned objects are reset; their slots remain for the next
    // load.
    for (Owned<FontClass>* font : {&bonusFont, &darkFont})
        font->reset();
    Owned<ZandorSurface>* pictures[] = {
        &warBackground,          &selectWindowPicture,
        &congratulationsPicture, &finalWinningsPicture,
        &foregroundWallPicture,  &iconDarkenPicture,
        &opposingWallPicture,    &roundLostPicture,
        &startSnowballPicture,   &startSnowballHoverPicture,
        &meterSnowballPicture,   &multiplierBoxPicture,
        &startWarPicture,        &themIconPicture,
        &thrownSnowballPicture,  &thrownSnowballHoverPicture,
        &youIconPicture,
    };
    for (Owned<ZandorSurface>* picture : pictures)
        picture->reset();
    for (int32_t c = 0; c < Children; ++c) {
        jacketStills[c].reset();
        hatStills[c].reset();
        bootsUpStills[c].reset();
        for (int32_t p = 0; p < Children; ++p) {
            playerThrowMovies[p][c].reset();
            playerBootsUpMovies[p][c].reset();
            opponentThrowMovies[p][c].reset();
        }
    }
    for (Owned<ZandorSurface>& splat : splatPictures)
        splat.reset();
    knockoutStarsMovie.reset();
    opposingStarsMovie.reset();
    knockedOutArrowMovie.reset();
}
