// The Elephant act: three elephants parade in, each hiding a credit award and one of them an extra
// pick. The player has three picks; after each the other awards show, and while picks remain the front
// elephant walks off, the others move up, a new one enters at the back and the awards are dealt anew.
// The total is paid at a click on the congratulations box.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/CircusOxu/CircusOxu.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace CircusOxu;

namespace {

// Runs the elephant pick act as a state machine on spinState, timed with timeGetTime.
// StartElephantBonus lines up the walkers and deals the awards. UpdateElephantBonus advances the
// fade, parade, pick, reveal and parade-on states each frame. HandleElephantClick takes a pick or,
// in ElephantCollect, pays the total. DrawElephantScreen draws whatever the current state shows.
// The awards and their extra-pick flags belong to places, not to walkers, and are dealt again each
// time the parade moves on. The shared timers are featurePhaseStart for the fades and
// leverStepTime for the reveal steps and the fade-ins.
constexpr uint32_t WalkFrameMs = 50;
constexpr uint32_t StandFrameMs = 100;
constexpr int32_t PlacesFront = 0;
// Slot for the walker leaving the parade; ParadeOn steps and draws one walker more than there are
// places to include it.
constexpr int32_t LeavingWalker = 3;
// Where the texts and signs stand, by their places.
constexpr Point PicksLeftPoint{317, 92};
constexpr Point TotalPoint{546, 92};
constexpr Point CongratsTotalPoint{402, 92};
constexpr Point BoxPoint{86, 10};
constexpr Point BlinkPoint{188, 16};
constexpr Point ClickToContinuePoint{180, 131};
constexpr Point AwardShift{98, 75};
constexpr Point PlusOneShift{32, 110};
constexpr Point SpotlightShift{-3, -14};
constexpr int CentredText = kFontCenter | kFontCenterVertical;

// Alpha rises one step per 4 ms up to limit: 400 ms gives 100, and 255 is reached after 1020 ms.
int32_t FadeAlpha(uint32_t elapsed, uint32_t limit) {
    return static_cast<int32_t>(std::min<uint32_t>(limit, elapsed / 4));
}

// A missing font draws nothing; 24 chars hold any formatted int32_t with its sign.
void DrawNumber(FontClass* font, Point at, int32_t value, int flags, int alpha) {
    if (!font) return;
    char text[24];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(at.x, at.y, text, flags, alpha);
}

// Full alpha takes the plain draw; anything lower is blended.
void DrawPicture(ZandorSurface* picture, Point at, int alpha) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(at.x, at.y);
    else
        picture->DrawBlended(at.x, at.y, alpha);
}

} // namespace

// Each award is a random table entry scaled by the total bet. With a total bet of 5 and a table
// entry of 20, the award is 100.
void CircusOxuSlotGameClass::ShuffleElephantAwards() {
    for (int32_t& award : elephantAwards)
        award = ElephantAwardTable[RandomUInt32() % 12] * totalBet;
    // The flags are set before the swaps, so each deal starts with one extra-pick place among
    // places 0 to 2.
    elephantCreditsOnly[0] = 1;
    elephantCreditsOnly[1] = 1;
    elephantCreditsOnly[2] = 0;
    // Award and flag are swapped together, so the extra pick stays tied to its award; a swap with
    // d equal to e changes nothing.
    for (int swap = 0; swap < ElephantSwaps; ++swap) {
        const uint32_t d = RandomUInt32() % ElephantPlaces;
        const uint32_t e = RandomUInt32() % ElephantPlaces;
        std::swap(elephantAwards[d], elephantAwards[e]);
        std::swap(elephantCreditsOnly[d], elephantCreditsOnly[e]);
    }
}

// Picks start at 3. Hover and chosen are -1, which means none, and the draw code tests for that.
void CircusOxuSlotGameClass::StartElephantBonus() {
    const uint32_t now = timeGetTime();
    elephantPicksLeft = 3;
    spinState = ElephantFadeIn;
    featureAward = 0;
    elephantHover = -1;
    elephantChosen = -1;
    elephantBlink = 0;
    elephantBlinkTime = now;
    for (int32_t place = 0; place < ElephantPlaces; ++place) {
        ElephantWalker& walker = elephantWalkers[place];
        // Masking with 3 gives 0 to 3; drawing clamps this to ElephantVariants - 1.
        walker.variant = static_cast<int32_t>(RandomUInt32() & 3);
        walker.walking = 1;
        walker.frame = static_cast<int32_t>(RandomUInt32() % WalkingElephantFrames);
        walker.frameTime = walker.moveStart = now;
        // Each later place starts one gap further left off screen. Place 0 enters first and has
        // the farthest to walk, to the front spot.
        walker.x = walker.fromX = ElephantEntryX - ElephantEntryGap * static_cast<float>(place);
        walker.toX = static_cast<float>(ElephantSpots[place].x);
    }
    // Awards are dealt before the parade but are not drawn until a reveal.
    ShuffleElephantAwards();
    if (elephantMusic) elephantMusic->Play(MusicVolumePercent());
    // Starts the fade-in clock that both the update and the draw code read.
    featurePhaseStart = now;
}

namespace {
// One update of a walker: its frame, then its walk; true once it stands at its target.
bool StepWalker(ElephantWalker& walker, uint32_t now, uint32_t durationMs) {
    // A walking walker steps every WalkFrameMs, a standing one every StandFrameMs, and both wrap
    // to frame 0 after their last frame.
    if (walker.walking) {
        if (now - walker.frameTime > WalkFrameMs) {
            walker.frame = walker.frame >= WalkingElephantFrames - 1 ? 0 : walker.frame + 1;
            walker.frameTime = now;
        }
    } else if (now - walker.frameTime > StandFrameMs) {
        walker.frame = walker.frame >= IdleElephantFrames - 1 ? 0 : walker.frame + 1;
        walker.frameTime = now;
    }
    // Arrival is x reaching toX from below, compared as whole pixels, so a walker only ever moves
    // right. On arrival it stands at idle frame 0.
    if (static_cast<int32_t>(walker.x) >= static_cast<int32_t>(walker.toX)) {
        walker.walking = 0;
        walker.frame = 0;
        walker.frameTime = now;
        return true;
    }
    // Linear move by elapsed time. With fromX 0, toX 300 and a duration of 1500 ms, after 500 ms x
    // is 100.
    walker.x = walker.fromX + static_cast<float>(now - walker.moveStart) * (walker.toX - walker.fromX) /
                                  static_cast<float>(durationMs);
    return false;
}

// A walker that starts to walk from where it stands to `toX`.
void SendWalker(ElephantWalker& walker, float toX, uint32_t now) {
    // Restarts the move from the walker's current x with a random walking frame, so walkers sent
    // together do not step in step.
    walker.walking = 1;
    walker.frame = static_cast<int32_t>(RandomUInt32() % WalkingElephantFrames);
    walker.fromX = walker.x;
    walker.toX = toX;
    walker.frameTime = walker.moveStart = now;
}
} // namespace

void CircusOxuSlotGameClass::UpdateElephantBonus() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    if (elephantMusic) elephantMusic->Update();
    switch (spinState) {
    case ElephantFadeIn:
        // Holds for FadeMs after StartElephantBonus.
        if (now - featurePhaseStart < FadeMs) break;
        spinState = ParadeIn;
        // Resets the move clocks so the parade starts now; otherwise the fade time would already
        // count as walked distance.
        for (int32_t place = 0; place < ElephantPlaces; ++place)
            elephantWalkers[place].frameTime = elephantWalkers[place].moveStart = now;
        // leverStepTime drives the fade-in of the box and its texts during ParadeIn.
        leverStepTime = now;
        break;
    case ParadeIn:
    case ParadeOn: {
        const bool paradeIn = spinState == ParadeIn;
        const int32_t walkers = paradeIn ? ElephantPlaces : ElephantPlaces + 1;
        bool allArrived = true;
        for (int32_t i = 0; i < walkers; ++i)
            allArrived =
                StepWalker(elephantWalkers[i], now, paradeIn ? ParadeInMs : ParadeOnMs) && allArrived;
        if (allArrived) {
            spinState = ElephantPick;
            elephantBlink = 1;
            elephantBlinkTime = now;
        }
        break;
    }
    case ElephantPick:
        // Toggles the "pick" sign every ElephantBlinkMs.
        if (now - elephantBlinkTime > ElephantBlinkMs) {
            elephantBlink = elephantBlink ? 0 : 1;
            elephantBlinkTime = now;
        }
        // The spotlight stays on the last elephant the mouse was over.
        for (int32_t place = 0; place < ElephantPlaces; ++place)
            if (place != elephantHover && PointInRect(mouse.x, mouse.y, ElephantHitRects[place]))
                elephantHover = place;
        // StepWalker is not run in this state, so the idle frames are advanced here.
        for (int32_t place = 0; place < ElephantPlaces; ++place) {
            ElephantWalker& walker = elephantWalkers[place];
            if (walker.walking || now - walker.frameTime <= StandFrameMs) continue;
            walker.frame = walker.frame >= IdleElephantFrames - 1 ? 0 : walker.frame + 1;
            walker.frameTime = now;
        }
        break;
    case ElephantReveal:
        // Waits ElephantRevealMs after the click, which set leverStepTime.
        if (now - leverStepTime < ElephantRevealMs) break;
        spinState = ElephantRevealAll;
        if (elephantChosen >= 0 && elephantChosen < ElephantPlaces) {
            // The extra-pick elephant gives the pick back and pays its credits too.
            if (!elephantCreditsOnly[elephantChosen]) ++elephantPicksLeft;
            featureAward += elephantAwards[elephantChosen];
        }
        // Restarts the clock so the other awards fade in during ElephantRevealAll.
        leverStepTime = now;
        break;
    case ElephantRevealAll:
        if (now - leverStepTime < ElephantRevealAllMs) break;
        // With no picks left the awards stay on screen and the act waits for the collect click.
        if (elephantPicksLeft <= 0) {
            spinState = ElephantCollect;
            break;
        }
        // The parade moves on: the front elephant leaves on the right, the others move up one place
        // and a new one enters at the back. The draws are taken in this order.
        elephantWalkers[LeavingWalker] = elephantWalkers[PlacesFront];
        SendWalker(
            elephantWalkers[LeavingWalker],
            static_cast<float>(static_cast<int32_t>(elephantWalkers[LeavingWalker].x) + ElephantWalkOff),
            now);
        // Each walker takes the place ahead of it and walks from where it stands to that spot, so
        // place 1's walker goes to spot 0.
        for (int32_t place = 0; place < ElephantPlaces - 1; ++place) {
            elephantWalkers[place] = elephantWalkers[place + 1];
            SendWalker(elephantWalkers[place], static_cast<float>(ElephantSpots[place].x), now);
        }
        {
            // The back slot still holds a copy of the walker that has moved up; the new variant, x
            // and SendWalker replace it with a new elephant.
            ElephantWalker& newcomer = elephantWalkers[ElephantPlaces - 1];
            newcomer.variant = static_cast<int32_t>(RandomUInt32() & 3);
            newcomer.x = ElephantEntryX;
            SendWalker(newcomer, static_cast<float>(ElephantSpots[ElephantPlaces - 1].x), now);
        }
        spinState = ParadeOn;
        // No chosen place, so no award is drawn while the parade moves.
        elephantChosen = -1;
        // New awards are dealt for the new line-up; they stay hidden until the next pick.
        ShuffleElephantAwards();
        break;
    case ElephantFadeOut:
        // The collect click set featurePhaseStart, so this waits FadeMs after it.
        if (now - featurePhaseStart < FadeMs) break;
        if (elephantMusic) elephantMusic->Stop();
        FinishAct(Elephant);
        break;
    default:
        break;
    }
}

// Returns true when the click was used. In ElephantPick only a hit on one of the elephants counts,
// and the first rect hit is taken.
bool CircusOxuSlotGameClass::HandleElephantClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (spinState == ElephantPick) {
        for (int32_t place = 0; place < ElephantPlaces; ++place) {
            if (!PointInRect(x, y, ElephantHitRects[place])) continue;
            // The pick is spent at the click; ElephantReveal gives it back if the elephant had the
            // extra pick.
            --elephantPicksLeft;
            spinState = ElephantReveal;
            elephantChosen = place;
            // An extra-pick elephant plays the add-pick sound; the others play one of three credit
            // sounds chosen at random.
            if (!elephantCreditsOnly[place])
                PlayOnceIfAudible(addPickSample, EffectsVolumePercent());
            else
                PlayOnceIfAudible(elephantCreditSamples[RandomUInt32() % 3], EffectsVolumePercent());
            leverStepTime = now;
            return true;
        }
        return false;
    }
    if (spinState == ElephantCollect) {
        // If the bonus line index is out of range, the total is still added to the win but no line
        // slot gets it.
        if (inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots)
            lineWins[inGameBonusLineIndex] = featureAward;
        AddToWin(featureAward);
        lastWin += featureAward;
        RecordBonusStatistics();
        spinState = ElephantFadeOut;
        featurePhaseStart = now;
        return true;
    }
    return false;
}

void CircusOxuSlotGameClass::DrawElephantScreen() {
    const uint32_t now = timeGetTime();
    // Frame and variant are clamped, so a bad value draws the nearest picture instead of reading
    // outside the arrays.
    auto drawElephant = [this](int32_t index) {
        const ElephantWalker& walker = elephantWalkers[index];
        const int32_t variant = std::clamp(walker.variant, 0, ElephantVariants - 1);
        ZandorSurface* picture =
            walker.walking
                ? walkingElephants[variant][std::clamp(walker.frame, 0, WalkingElephantFrames - 1)].get()
                : idleElephants[variant][std::clamp(walker.frame, 0, IdleElephantFrames - 1)].get();
        if (picture) picture->Draw(static_cast<int32_t>(walker.x), ElephantY);
    };
    auto drawAward = [this](int32_t place, bool chosen, int alpha) {
        const Point spot = ElephantSpots[place];
        // The chosen award uses the big font and the others the grey one.
        FontClass* font = chosen ? rewardFonts[1].get() : rewardFonts[2].get();
        DrawNumber(font, Point{spot.x + AwardShift.x, spot.y + AwardShift.y}, elephantAwards[place],
                   CentredText, alpha);
        if (!elephantCreditsOnly[place])
            DrawPicture(chosen ? plusOnePick.get() : plusOnePickGrey.get(),
                        Point{spot.x + PlusOneShift.x, spot.y + PlusOneShift.y}, alpha);
    };
    auto drawBoxAndTexts = [this](int alpha) {
        DrawPicture(elephantBox, BoxPoint, alpha);
        DrawNumber(rewardFonts[0], PicksLeftPoint, elephantPicksLeft, CentredText, alpha);
        DrawNumber(rewardFonts[0], TotalPoint, featureAward, kFontCenterVertical, alpha);
    };
    // Fades in from the last time leverStepTime was set, and is at full strength after about 1 s.
    const int alpha = FadeAlpha(now - leverStepTime, 255);
    switch (spinState) {
    case ElephantFadeIn:
        // The backdrop darkens to half alpha during fade-in, and fade-out takes it from 127 back
        // to 0.
        DrawPicture(blackPicture, Point{0, 0}, FadeAlpha(now - featurePhaseStart, 127));
        return;
    case ElephantFadeOut:
        DrawPicture(blackPicture, Point{0, 0}, 127 - FadeAlpha(now - featurePhaseStart, 127));
        return;
    default:
        break;
    }
    // Half-dark backdrop for every state between the fades.
    DrawPicture(blackPicture, Point{0, 0}, 127);
    switch (spinState) {
    case ParadeIn:
        drawBoxAndTexts(alpha);
        for (int32_t i = 0; i < ElephantPlaces; ++i)
            drawElephant(i);
        break;
    case ParadeOn:
        drawBoxAndTexts(255);
        // One walker more than places: the one walking off is drawn too.
        for (int32_t i = 0; i < ElephantPlaces + 1; ++i)
            drawElephant(i);
        break;
    case ElephantPick:
        // The spotlight is drawn first so the elephants stand in front of it.
        if (elephantHover >= 0 && elephantHover < ElephantPlaces && elephantSpotlight)
            elephantSpotlight->DrawBlended(ElephantSpots[elephantHover].x + SpotlightShift.x,
                                           ElephantY + SpotlightShift.y, 191);
        drawBoxAndTexts(255);
        if (elephantBlink) DrawPicture(pickElephantBlink, BlinkPoint, 255);
        for (int32_t i = 0; i < ElephantPlaces; ++i)
            drawElephant(i);
        break;
    case ElephantReveal:
    case ElephantRevealAll: {
        // In ElephantReveal only the chosen award fades in; in ElephantRevealAll it stays full
        // while the others fade in.
        const bool others = spinState == ElephantRevealAll;
        drawBoxAndTexts(255);
        for (int32_t i = 0; i < ElephantPlaces; ++i)
            drawElephant(i);
        if (elephantChosen >= 0 && elephantChosen < ElephantPlaces)
            drawAward(elephantChosen, true, others ? 255 : alpha);
        if (others)
            for (int32_t place = 0; place < ElephantPlaces; ++place)
                if (place != elephantChosen) drawAward(place, false, alpha);
        break;
    }
    case ElephantCollect:
        // The congratulations box takes the elephant box's place, and every award shows with the
        // last pick highlighted.
        DrawPicture(congratsBox, BoxPoint, 255);
        DrawNumber(rewardFonts[0], CongratsTotalPoint, featureAward, kFontCenterVertical, 255);
        for (int32_t i = 0; i < ElephantPlaces; ++i)
            drawElephant(i);
        for (int32_t place = 0; place < ElephantPlaces; ++place)
            drawAward(place, place == elephantChosen, 255);
        DrawPicture(clickToContinuePicture, ClickToContinuePoint, 255);
        break;
    default:
        break;
    }
}
