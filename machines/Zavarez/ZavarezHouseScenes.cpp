// What the haunted-house bonus shows: the mansion, the rooms and their items' scares, the visitor, the
// scare meter, the award panel and each pick's reveal, and the small effects that make the house feel
// alive (a flying ghost, a spider, flickering lights, portrait eyes, steam and a rat).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "machines/Zavarez/Zavarez.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Zavarez;

namespace {
// Flag pair that centres text in its box both horizontally and vertically; every number drawn here
// uses it.
constexpr int CentreBoth = kFontCenter | kFontCenterVertical;
constexpr RgbColour AwardBlue{0, 106, 239};
constexpr RgbColour AmountYellow{255, 255, 63};

// Draws nothing when the picture was never loaded, so callers need not check each surface
// themselves.
void DrawAt(const Owned<ZandorSurface>& picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}
void DrawAt(const Owned<ZandorSurface>& picture, Point at) {
    DrawAt(picture, at.x, at.y);
}
// Alpha is clamped to 0..255, so callers can pass expressions such as 255 - fade without checking
// the range.
void DrawFaded(const Owned<ZandorSurface>& picture, int32_t x, int32_t y, int32_t alpha) {
    if (picture) picture->DrawBlended(x, y, std::clamp(alpha, 0, 255));
}
// Formats the value with FormatNumber and centres it in the box. At full alpha the plain text call
// is used; below that the alpha variant is used, with negative alphas raised to 0.
void DrawNumber(const Owned<FontClass>& font, RgbColour colour, const Rect& box, int32_t value,
                int32_t alpha = 255) {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->SetColor(colour.r, colour.g, colour.b);
    if (alpha >= 255)
        font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, CentreBoth);
    else
        font->DrawTextInBoxAlpha(box.left, box.top, box.right, box.bottom, text, CentreBoth, 0,
                                 std::max(alpha, 0));
}
// A fade of 0 to 255 steps at `period` ms a step.
int32_t FadeValue(uint32_t now, uint32_t start, int32_t period) {
    // A period of zero or less counts as already fully faded in, which also avoids a division by
    // zero.
    if (period <= 0) return 255;
    // Unsigned subtraction keeps the elapsed time right across a clock wrap. Example: period 4
    // after 600 ms gives 150; from 1020 ms on the result stays capped at 255, so a full fade takes
    // 255 × period ms.
    return static_cast<int32_t>(std::min<uint32_t>(255, (now - start) / static_cast<uint32_t>(period)));
}
// A move towards a limit at `pixels` per `ms`; true when it got there (snapped onto it).
bool MoveTowards(float& position, float limit, float pixels, float ms, uint32_t elapsed) {
    // Distance is proportional to elapsed time. For example, 100 ms at 25 pixels per 600 ms moves
    // about 4.17 pixels.
    const float step = static_cast<float>(elapsed) * pixels / ms;
    if (position < limit) {
        position = std::min(limit, position + step);
    } else {
        position = std::max(limit, position - step);
    }
    // The exact float comparison works because min and max snap the position onto the limit once
    // it is reached or passed.
    return position == limit;
}
} // namespace

// Relies on the order of the spin-state values: every state after RoomFadeIn counts as the room
// being on screen. The spider, flickers, steam and rat use this as their gate.
bool ZavarezSlotGameClass::RoomShown() const {
    return spinState > RoomFadeIn;
}

// ----- Drawing -----

void ZavarezSlotGameClass::DrawBonusGame() {
    // Once the in-game bonus is triggered, the haunting scene replaces all the house states below.
    if (inGameBonusTriggered) {
        DrawHaunting();
        return;
    }
    HouseBonusPictures& p = bonusPictures;
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    switch (spinState) {
    case MansionIntro: {
        DrawAt(p.mansionPicture, 0, 0);
        // With 4 ms per step the directions fade over about one second, in while introShowing is
        // set and out otherwise.
        const int32_t fade = FadeValue(now, introFadeStart, 4);
        DrawFaded(p.mansionDirections, 53, 195, introShowing ? fade : 255 - fade);
        break;
    }
    case ChooseWindow:
        DrawAt(p.mansionPicture, 0, 0);
        // Only the window under the mouse is lit, as hover feedback.
        for (int32_t window = 0; window < WindowCount; ++window)
            if (PointInRect(mouse.x, mouse.y, windowHotSpots[window]))
                DrawAt(p.windowLights[window], windowLightPositions[window]);
        break;
    case WindowChosen:
        DrawAt(p.mansionPicture, 0, 0);
        for (int32_t window = 0; window < WindowCount; ++window) {
            const Point at = windowLightPositions[window];
            const ZandorSurface* light = p.windowLights[window].get();
            // The text box takes the size of that window's light picture so the pick count centres
            // on the window. If the picture is missing, the box is zero-sized at the light's
            // position.
            const Rect box{at.x, at.y, at.x + (light ? light->Width() : 0),
                           at.y + (light ? light->Height() : 0)};
            char text[8];
            std::snprintf(text, sizeof text, "%d", windowPicks[window]);
            // The chosen window is lit and numbered in the normal font. The other windows show
            // their pick counts in grey with no light.
            if (window == chosenWindow) {
                DrawAt(p.windowLights[window], at);
                if (p.hauntedFont)
                    p.hauntedFont->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, CentreBoth);
            } else if (p.hauntedFontGrey) {
                p.hauntedFontGrey->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, CentreBoth);
            }
        }
        break;
    case RoomFadeIn: {
        // At 7 ms a step the crossfade lasts about 1.8 s: the mansion fades out while the room,
        // visitor, panel, meter frame and directions fade in with the same alpha.
        const int32_t b = FadeValue(now, introFadeStart, 7);
        DrawFaded(p.mansionPicture, 0, 0, 255 - b);
        DrawRoomIdle(b);
        if (bonusRoom >= 0 && bonusRoom < RoomCount) {
            // Only arrival frames 0..20 are accepted; anything else shows frame 0.
            const int32_t frame = visitorFrame >= 0 && visitorFrame <= 20 ? visitorFrame : 0;
            DrawFaded(p.visitorFrames[ArrivalSet][0][frame], VisitorPositions[bonusRoom].x,
                      VisitorPositions[bonusRoom].y, b);
        }
        DrawAwardPanel(b);
        DrawFaded(p.scareMeterFrame, 150, 480, b);
        DrawFaded(p.roomDirections, 69, 220, b);
        break;
    }
    case RoomDirections:
    case ChooseItem:
    case ItemScare:
    case PicksUsed:
    case AwardShown: {
        // The background is drawn first, then the items, then the panel, meter, reveal and
        // visitor, so each later layer sits on top of the earlier ones.
        if (bonusRoom == Attic) DrawAt(p.atticBackground, 0, 0);
        if (bonusRoom == MainRoom) DrawAt(p.mainBackground, 0, 0);
        if (bonusRoom == Basement) DrawAt(p.basementBackground, 0, 0);
        DrawRoom();
        DrawAwardPanel(255);
        DrawScareMeter();
        DrawPickReveal();
        DrawVisitor();
        if (spinState == ChooseItem) {
            // ItemAt returns a negative value when no item is under the mouse.
            const int32_t item = ItemAt(mouse.x, mouse.y);
            if (item >= 0) {
                if (p.itemLabels) {
                    const int32_t kind = bonusItems[bonusRoom][item].kind;
                    // The label sheet holds one 44-pixel row per item kind. For example, kind 3
                    // draws rows 132..176 of the sheet.
                    const Rect strip{0, 44 * kind, p.itemLabels->Width(), 44 * kind + 44};
                    p.itemLabels->DrawPart(265, 433, &strip);
                }
                // Hovering an item shows the blink frame and restarts the idle timer. For 5 s
                // after the mouse leaves, the prompt stays steady; after that UpdatePrompt toggles
                // it.
                promptBlink = 1;
                lastHoverTime = now;
            } else if (now - lastHoverTime < 5000) {
                promptBlink = 0;
            }
            DrawAt(promptBlink ? p.clickItemPromptBlink : p.clickItemPrompt, 623, 486);
        }
        if (spinState == RoomDirections) DrawAt(p.roomDirections, 69, 220);
        break;
    }
    default:
        break;
    }
    // The ghost and spider are drawn after the switch, so they pass over the mansion and the rooms
    // in every state.
    DrawFlyingGhost();
    DrawSpider();
    // The award screen and its amount are drawn last, over everything else.
    if (spinState == AwardShown) {
        DrawAt(p.awardScreen, 194, 52);
        DrawNumber(p.zavarezFont, AwardBlue, Rect{253, 391, 417, 441}, bonusAward);
    }
}

// Draws each room's items in their resting pose at one alpha, for the crossfade. The positions
// match the rest positions DrawRoom uses, so nothing jumps when the fade ends.
void ZavarezSlotGameClass::DrawRoomIdle(int32_t alpha) {
    HouseBonusPictures& p = bonusPictures;
    switch (bonusRoom) {
    case Attic:
        DrawFaded(p.atticBackground, 0, 0, alpha);
        DrawFaded(p.rockerFrames[0], 572, 220, alpha);
        DrawFaded(p.chestFrames[0], 52, 254, alpha);
        DrawFaded(p.deerFrames[0], 422, 4, alpha);
        DrawFaded(p.tablePicture, 0, 210, alpha);
        break;
    case MainRoom:
        DrawFaded(p.mainBackground, 0, 0, alpha);
        DrawFaded(p.chairPicture, 411, 300, alpha);
        DrawFaded(p.urnPicture, 236, 155, alpha);
        DrawFaded(p.pianoLamp, 694, 202, alpha);
        DrawFaded(p.mantleBooks, 104, 159, alpha);
        DrawFaded(p.lampPicture, 509, 245, alpha);
        DrawFaded(p.mantleTop, 15, 177, alpha);
        break;
    case Basement:
        DrawFaded(p.basementBackground, 0, 0, alpha);
        for (int32_t knife = 0; knife < 4; ++knife)
            DrawFaded(p.knifePictures[knife], KnifePositions[knife].x, 210 + KnifePositions[knife].y, alpha);
        DrawFaded(p.boxHandFrames[0], 644, 280, alpha);
        DrawFaded(p.chairsPicture, 567, 316, alpha);
        DrawFaded(p.heaterFrames[0], 90, 244, alpha);
        DrawFaded(p.lightBulbFlash, 494, 110, alpha);
        break;
    default:
        break;
    }
}

void ZavarezSlotGameClass::DrawRoom() {
    // An out-of-range room would index past the item and position tables, so nothing is drawn.
    if (bonusRoom < 0 || bonusRoom >= RoomCount) return;
    HouseBonusPictures& p = bonusPictures;
    const uint32_t now = timeGetTime();
    // The same fade counter gives rising alpha while fadingIn is set and falling alpha otherwise.
    auto fadeAlpha = [now](const BonusItem& item, int32_t period) {
        const int32_t a = FadeValue(now, item.fadeStart, period);
        return item.fadingIn ? a : 255 - a;
    };
    for (int32_t index = 0; index < RoomItemCount[bonusRoom]; ++index) {
        BonusItem& item = bonusItems[bonusRoom][index];
        // A nonzero animating flag means the item's scare is running. Otherwise most items are
        // drawn at rest, and the purely scare-only pieces (flames, mask eyes, skull, clock, piano,
        // mirror, eyes) are not drawn.
        const bool on = item.animating != 0;
        const int32_t y = static_cast<int32_t>(item.posY);
        const int32_t frame = item.frame;
        // Clamps a frame counter into the array's bounds, so counters that run past the last
        // picture keep showing it. For example, the chest counts to 25 but shows at most frame 9.
        auto frameOf = [](const auto& frames, int32_t at) -> const Owned<ZandorSurface>& {
            const int32_t count = static_cast<int32_t>(std::size(frames));
            return frames[std::clamp(at, 0, count - 1)];
        };
        switch (item.kind) {
        case Candles:
            if (on) {
                // The attic lights only its first three flames at AtticFlames; the main room uses
                // all FlameCount flames at MainRoomFlames.
                const int32_t flames = bonusRoom == Attic ? 3 : FlameCount;
                for (int32_t flame = 0; flame < flames; ++flame)
                    if (candleFlames[flame].lit)
                        DrawAt(frameOf(p.candleFlameFrames, candleFlames[flame].frame),
                               bonusRoom == Attic ? AtticFlames[flame] : MainRoomFlames[flame]);
            }
            break;
        case Mask:
            if (on) DrawFaded(p.maskEyes, item.home.x, item.home.y, fadeAlpha(item, item.fadePeriod));
            break;
        case Chest:
            DrawAt(frameOf(p.chestFrames, on ? std::min(frame, 9) : 0), 52, 254);
            // The bats show for chest frames 0..14 only, while the chest counter runs on to 25.
            if (on && frame <= 14) DrawAt(frameOf(p.batFrames, frame), 109, -8);
            break;
        case DeerHead:
            DrawAt(frameOf(p.deerFrames, on ? std::min(frame, 8) : 0), 422, 4);
            break;
        case Table:
            DrawAt(p.tablePicture, 0, on ? y : 210);
            break;
        case Chair:
            if (bonusRoom == Attic)
                DrawAt(frameOf(p.rockerFrames, on ? frame : 0), 572, 220);
            else
                DrawAt(p.chairPicture, on ? static_cast<int32_t>(item.posX) : 411, 300);
            break;
        case Mannequin:
            if (on) {
                // The head is drawn solid during the hold between its fade-in and fade-out, and
                // faded at 9 ms a step otherwise.
                if (item.holding)
                    DrawAt(p.professorHead, 306, y);
                else
                    DrawFaded(p.professorHead, 306, y, fadeAlpha(item, 9));
            }
            break;
        case Painting:
            if (on && bonusRoom == Attic)
                DrawFaded(p.paintingHeadGone, 567, 222, FadeValue(now, item.fadeStart, 7));
            if (on && bonusRoom == MainRoom)
                DrawFaded(p.glowingLady, 359, 138, FadeValue(now, item.fadeStart, 9));
            break;
        case WindowSkull:
            if (on) DrawAt(frameOf(p.skullFrames, std::min(frame, 19)), 96, 114);
            break;
        case Books:
            DrawAt(p.mantleBooks, 104, on ? y : 159);
            break;
        case Urn:
            DrawAt(p.urnPicture, 236, on ? y : 155);
            break;
        case Clock:
            if (on) DrawAt(frameOf(p.clockFrames, frame), 581, 155);
            break;
        case Piano:
            if (on) DrawAt(frameOf(p.pianoFrames, frame), 646, 313);
            break;
        case Lamp:
            DrawAt(p.lampPicture, 509, on ? y : 245);
            break;
        case Box:
            DrawAt(frameOf(p.boxHandFrames, on ? frame : 0), 644, 280);
            break;
        case Chairs:
            DrawAt(p.chairsPicture, 567, on ? y : 316);
            break;
        case Mirror:
            if (on) DrawAt(frameOf(p.mirrorLadyFrames, frame), 647, 188);
            break;
        case HelpMe:
            if (on) DrawFaded(p.helpMe, 340, 223, FadeValue(now, item.fadeStart, 9));
            break;
        case Furnace:
            // While not scaring, the furnace alternates frames 0 and 1 every 125 ms. Frame 2 is
            // reached only by the scare in UpdateItemScare.
            if (!on && now - item.tick > 125) {
                // The furnace flickers on its own while it is not scaring.
                item.frame = item.frame >= 1 ? 0 : item.frame + 1;
                item.tick = now;
            }
            // Frame 2 is a larger picture and is drawn at its own offset.
            if (item.frame == 2)
                DrawAt(p.heaterFrames[2], 82, 237);
            else
                DrawAt(frameOf(p.heaterFrames, item.frame), 90, 244);
            break;
        case Knives: {
            const int32_t top = on ? y : 210;
            for (int32_t knife = 0; knife < 4; ++knife)
                DrawAt(p.knifePictures[knife], KnifePositions[knife].x, top + KnifePositions[knife].y);
            break;
        }
        case GlowingEyes:
            if (on && p.glowingEyes)
                for (int32_t eye = 0; eye < EyeCount; ++eye) {
                    // Each eye fades on its own start and period; eyeOn sets whether it is
                    // brightening or dimming.
                    const int32_t a = FadeValue(now, eyeTick[eye], eyePeriod[eye]);
                    p.glowingEyes->DrawBlended(EyePositions[eye].x, EyePositions[eye].y,
                                               eyeOn[eye] ? a : 255 - a);
                }
            break;
        default:
            break;
        }
    }
    // After the items, the mantle top is drawn over them, and the portrait eyes and piano lamp
    // appear only while their flicker is on.
    if (bonusRoom == MainRoom) {
        DrawAt(p.mantleTop, 15, 177);
        if (eyesFlicker.on) DrawAt(p.portraitEyes, 158, 131);
        if (lampFlicker.on) DrawAt(p.pianoLamp, 694, 202);
    } else if (bonusRoom == Basement) {
        if (lampFlicker.on) DrawAt(p.lightBulbFlash, 494, 110);
        DrawRatHole();
        // steam.value runs 0..255 twice: it is used as alpha on the way in and as 255 minus it on
        // the way out.
        if (steam.active) DrawFaded(p.steamPicture, 33, 4, steam.fadingIn ? steam.value : 255 - steam.value);
    }
}

void ZavarezSlotGameClass::DrawAwardPanel(int32_t alpha) {
    HouseBonusPictures& p = bonusPictures;
    DrawFaded(p.bonusAmountPanel, 426, 565, alpha);
    DrawNumber(p.zavarezFont, AmountYellow, Rect{639, 563, 786, 598}, bonusAward, alpha);
    DrawFaded(p.picksLeftLabel, 8, 563, alpha);
    // One skull per remaining pick, 30 pixels apart from x=168. For example, three picks sit at
    // 168, 198 and 228.
    for (int32_t pick = 0; pick < picksLeft; ++pick)
        DrawFaded(p.skullPicture, 168 + 30 * pick, 560, alpha);
}

void ZavarezSlotGameClass::DrawScareMeter() {
    HouseBonusPictures& p = bonusPictures;
    if (p.redBar) {
        // The meter value is the red bar's visible width in pixels, clamped to the bar picture,
        // and only its left part is drawn. A zero width draws nothing.
        const int32_t width = std::clamp(static_cast<int32_t>(scareMeter.meterValue), 0, p.redBar->Width());
        if (width > 0) {
            const Rect part{0, 0, width, p.redBar->Height()};
            p.redBar->DrawPart(250, 500, &part);
        }
    }
    DrawAt(p.scareMeterFrame, 150, 480);
}

void ZavarezSlotGameClass::DrawPickReveal() {
    if (!revealActive) return;
    HouseBonusPictures& p = bonusPictures;
    // The reveal fades over 255 × 5 = 1275 ms, in while revealHolding is set and out otherwise.
    const int32_t a = FadeValue(timeGetTime(), revealStart, 5);
    const int32_t alpha = revealHolding ? a : 255 - a;
    // Pictures exist only for multipliers 2 to 4, indexed from 0; other values show just the
    // amount.
    if (revealMultiplier >= 2 && revealMultiplier <= 4)
        DrawFaded(p.multiplierPictures[revealMultiplier - 2], 36, 430, alpha);
    DrawNumber(p.zavarezFont, AmountYellow, Rect{24, 497, 134, 536}, pickValue, alpha);
    DrawFaded(p.scareMeterAmount, -1, 534, alpha);
}

void ZavarezSlotGameClass::DrawVisitor() {
    if (bonusRoom < 0 || bonusRoom >= RoomCount) return;
    // Idle frames are 0..5. Reacting takes precedence over arriving.
    int32_t set = IdleSet;
    int32_t frame = visitorFrame >= 0 && visitorFrame <= 5 ? visitorFrame : 0;
    if (reacting) {
        const int32_t level = std::clamp(scareLevel, 0, 4);
        set = FirstScareSet + level;
        // The mildest scare level uses only frames 0..2. Other levels pass visitorFrame through,
        // and the set's frame count clamps it below.
        frame = level == 0 ? std::clamp(visitorFrame, 0, 2) : visitorFrame;
    } else if (visitorArriving) {
        set = ArrivalSet;
        frame = visitorFrame >= 0 && visitorFrame <= 20 ? visitorFrame : 0;
    }
    frame = std::clamp(frame, 0, VisitorSets[set].frames - 1);
    // The middle index selects the facing: 1 for right, 0 for left.
    DrawAt(bonusPictures.visitorFrames[set][facingRight ? 1 : 0][frame], VisitorPositions[bonusRoom]);
}

// ----- The chosen item's scare, one step a frame in state 17 -----

void ZavarezSlotGameClass::UpdateItemScare() {
    // With no chosen item there is no scare to advance.
    BonusItem* chosen = ChosenItem();
    if (!chosen) return;
    BonusItem& item = *chosen;
    const uint32_t now = timeGetTime();
    // Time since the item's last tick. Every timed branch below measures from it, so each must
    // reset tick when it acts.
    const uint32_t elapsed = now - item.tick;
    const float homeX = static_cast<float>(item.home.x);
    const float homeY = static_cast<float>(item.home.y);
    // Returns true and restarts the tick only once more than ms have passed, so stepped animations
    // advance one frame per interval regardless of frame rate.
    auto every = [&](uint32_t ms) {
        if (elapsed <= ms) return false;
        item.tick = now;
        return true;
    };
    // Up first between two heights, turning at each end.
    auto bounce = [&](float top, float bottom, float pixels, float ms) {
        if (item.toggle) {
            if (MoveTowards(item.posY, top, pixels, ms, elapsed)) item.toggle = 0;
        } else if (MoveTowards(item.posY, bottom, pixels, ms, elapsed)) {
            item.toggle = 1;
        }
        item.tick = now;
    };
    switch (item.kind) {
    case Candles: {
        const int32_t flames = bonusRoom == Attic ? 3 : FlameCount;
        // Every 750 ms in the attic, or 600 ms in the main room, one unlit flame is lit with a
        // random start frame 0..15 and the item sound plays.
        if (every(bonusRoom == Attic ? 750 : 600)) {
            bool anyOut = false;
            for (int32_t flame = 0; flame < flames; ++flame)
                anyOut = anyOut || !candleFlames[flame].lit;
            if (anyOut) {
                int32_t flame = 0;
                // Retries random picks until one lands on an unlit flame; the anyOut check above
                // guarantees one exists, so the loop ends.
                do {
                    flame = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(flames));
                } while (candleFlames[flame].lit);
                candleFlames[flame].lit = 1;
                candleFlames[flame].frame = static_cast<int32_t>(RandomUInt32() & 15);
                candleFlames[flame].tick = now;
                PlayOnceIfAudible(itemSound, EffectsVolumePercent());
            }
        }
        for (int32_t flame = 0; flame < flames; ++flame) {
            CandleFlame& f = candleFlames[flame];
            // Each lit flame cycles through frames 0..15, one step per 100 ms.
            if (f.lit && now - f.tick > 100) {
                f.frame = f.frame >= 15 ? 0 : f.frame + 1;
                f.tick = now;
            }
        }
        break;
    }
    case Mask:
        // When a fade completes, the mask eyes reverse direction with a new random period of 2..10
        // ms a step, that is 510 to 2550 ms per fade.
        if (FadeValue(now, item.fadeStart, item.fadePeriod) >= 255) {
            item.fadingIn = !item.fadingIn;
            item.fadePeriod = static_cast<int32_t>(RandomUInt32() % 9 + 2);
            item.fadeStart = now;
        }
        break;
    case Chest:
        // The chest and deer head count up to 25 and stop there; drawing clamps these to their own
        // last frames.
        if (every(67) && item.frame < 25) ++item.frame;
        break;
    case DeerHead:
        if (every(100) && item.frame < 25) ++item.frame;
        break;
    case Table:
        // The table lifts 100 pixels and settles back once at 25 pixels per 600 ms, about 2.4 s
        // each way. Arriving home ends the scare.
        if (item.toggle) {
            if (MoveTowards(item.posY, homeY - 100.0f, 25.0f, 600.0f, elapsed)) item.toggle = 0;
        } else if (MoveTowards(item.posY, homeY, 25.0f, 600.0f, elapsed)) {
            item.animating = 0;
        }
        item.tick = now;
        break;
    case Chair:
        if (bonusRoom == Attic) {
            if (every(100)) item.frame = item.frame >= 9 ? 0 : item.frame + 1;
        } else {
            // The main-room chair swings sideways around its home position at 20 pixels per 600
            // ms, reversing at each limit.
            const float step = static_cast<float>(elapsed) * 20.0f / 600.0f;
            if (item.toggle) {
                item.posX -= step;
                if (item.posX <= homeX - 15.0f) {
                    item.posX = homeX - 10.0f;
                    item.toggle = 0;
                }
            } else {
                item.posX += step;
                if (item.posX >= homeX + 15.0f) {
                    item.posX = homeX + 15.0f;
                    item.toggle = 1;
                }
            }
            item.tick = now;
        }
        break;
    case Mannequin:
        // The head bobs 15 pixels either side of home, fades in over about 2.3 s, holds solid for
        // 500 ms, fades out again and then ends the scare.
        bounce(homeY - 15.0f, homeY + 15.0f, 20.0f, 600.0f);
        if (item.fadingIn) {
            if (FadeValue(now, item.fadeStart, 9) >= 255) {
                item.fadingIn = 0;
                item.holding = 1;
                item.fadeStart = now;
            }
        } else if (item.holding) {
            if (now - item.fadeStart > 500) {
                item.holding = 0;
                item.fadeStart = now;
            }
        } else if (FadeValue(now, item.fadeStart, 9) >= 255) {
            item.animating = 0;
        }
        break;
    case Books:
    case Urn:
        // Books and urn bob up by 25 pixels, the chairs and lamp by 35; none of these branches
        // clears animating.
        bounce(homeY - 25.0f, homeY, 20.0f, 600.0f);
        break;
    case Chairs:
    case Lamp:
        bounce(homeY - 35.0f, homeY, 20.0f, 600.0f);
        break;
    case Clock:
        if (every(100)) item.frame = item.frame >= 7 ? 0 : item.frame + 1;
        break;
    case Piano:
        // Every 100 ms the piano shows a random frame 0..3, redrawn until it differs from the
        // previous frame.
        if (every(100)) {
            const int32_t last = item.frame;
            do {
                item.frame = static_cast<int32_t>(RandomUInt32() & 3);
            } while (item.frame == last);
        }
        break;
    case Box:
        // While toggle is set the box counts up to frame 19, one step per 101 ms or more. It then
        // counts back down to 0 and ends the scare.
        if (elapsed >= 101) {
            item.tick = now;
            if (item.toggle) {
                if (++item.frame > 19) {
                    item.frame = 19;
                    item.toggle = 0;
                }
            } else if (--item.frame < 0) {
                item.frame = 0;
                item.animating = 0;
            }
        }
        break;
    case Mirror:
        if (every(100)) item.frame = item.frame >= 19 ? 0 : item.frame + 1;
        break;
    case Furnace:
        // During the scare the furnace cycles frames 0..2 every 67 ms, which brings in the larger
        // frame-2 picture.
        if (every(67)) item.frame = item.frame >= 2 ? 0 : item.frame + 1;
        break;
    case Knives:
        // The knives rise 50 pixels in about 250 ms and drop back in about 150 ms, repeating.
        if (item.toggle) {
            if (MoveTowards(item.posY, homeY - 50.0f, 50.0f, 250.0f, elapsed)) item.toggle = 0;
        } else if (MoveTowards(item.posY, homeY, 50.0f, 150.0f, elapsed)) {
            item.toggle = 1;
        }
        item.tick = now;
        break;
    case GlowingEyes:
        // Each eye reverses when its fade completes and takes a new period of 5..10 ms a step,
        // 1275 to 2550 ms per fade.
        for (int32_t eye = 0; eye < EyeCount; ++eye)
            if (FadeValue(now, eyeTick[eye], eyePeriod[eye]) >= 255) {
                eyeOn[eye] = !eyeOn[eye];
                eyePeriod[eye] = static_cast<int32_t>(RandomUInt32() % 6 + 5);
                eyeTick[eye] = now;
            }
        break;
    case WindowSkull:
        // The skull advances every 100 ms; past 25 it resets to 0 and the scare ends. Drawing
        // holds frame 19 for the last steps.
        if (every(100) && ++item.frame > 25) {
            item.animating = 0;
            item.frame = 0;
        }
        break;
    default:
        break;
    }
}

void ZavarezSlotGameClass::UpdatePrompt(uint32_t now) {
    // Outside item choosing, the idle timer is held at now, so blinking starts only after 5 s of
    // no hover in ChooseItem. It then toggles every 500 ms.
    if (spinState != ChooseItem) lastHoverTime = now;
    if (now - lastHoverTime > 5000 && now - promptBlinkTick > 500) {
        promptBlink = !promptBlink;
        promptBlinkTick = now;
    }
}

// ----- Ambience -----

void ZavarezSlotGameClass::InitFlyingGhost() {
    FlyingGhost& g = flyingGhost;
    const uint32_t now = timeGetTime();
    // The ghost starts inactive and waits; it is placed off the edge it enters from, at x=-394
    // when flying right or x=800 when flying left.
    g.active = 0;
    g.flyingRight = static_cast<int32_t>(RandomUInt32() & 1);
    g.x = g.flyingRight ? -394.0f : 800.0f;
    // Height is 0..380 and swing period 50..500. Amplitude is 3% of the period, so 1.5 to 15
    // pixels.
    g.y = static_cast<float>(RandomUInt32() % 381);
    g.swingPeriod = static_cast<int32_t>(RandomUInt32() % 451 + 50);
    g.swingAmplitude = static_cast<float>(g.swingPeriod) * 0.03f;
    // Twice a random number mod 6 is always 0, 2 or 4, so the speed is 15, 17 or 19 pixels per 100
    // ms.
    g.speed = static_cast<int32_t>((2u * RandomUInt32()) % 6 + 15);
    g.swingOffset = 0;
    g.waitStart = now;
    g.waitLength = 60000 + static_cast<int32_t>((RandomUInt32() * 60000u) % 6);
    g.swingStart = static_cast<float>(now);
    g.tick = now;
}

void ZavarezSlotGameClass::UpdateFlyingGhost() {
    FlyingGhost& g = flyingGhost;
    const uint32_t now = timeGetTime();
    if (!g.active) {
        // The unsigned difference is widened to 64 bits so it compares correctly with the signed
        // wait length.
        if (static_cast<int64_t>(now - g.waitStart) > g.waitLength) {
            g.active = 1;
            g.swingStart = static_cast<float>(now);
            g.tick = now;
        }
        return;
    }
    // Past x=-500 flying left or x=1000 flying right, the ghost is reset and waits again.
    if ((!g.flyingRight && g.x <= -500.0f) || (g.flyingRight && g.x >= 1000.0f)) {
        InitFlyingGhost();
        return;
    }
    // Speed is in pixels per 100 ms. For example, speed 17 over 50 ms moves 8.5 pixels.
    const float move = static_cast<float>(g.speed) * static_cast<float>(now - g.tick) / 100.0f;
    g.x += g.flyingRight ? move : -move;
    // The sine phase is elapsed ms over swingPeriod in radians. For example, period 100 gives one
    // full bob about every 628 ms.
    const double swing = (static_cast<double>(now) - static_cast<double>(g.swingStart)) / g.swingPeriod;
    g.swingOffset = static_cast<int32_t>(g.swingAmplitude * std::sin(swing));
    g.tick = now;
}

void ZavarezSlotGameClass::DrawFlyingGhost() {
    const FlyingGhost& g = flyingGhost;
    if (!g.active) return;
    DrawAt(g.flyingRight ? bonusPictures.ghostFlyingRight : bonusPictures.ghostFlyingLeft,
           static_cast<int32_t>(g.x), static_cast<int32_t>(g.y) + g.swingOffset);
}

void ZavarezSlotGameClass::InitSpider() {
    SpiderDrop& s = spider;
    const uint32_t now = timeGetTime();
    s.active = 0;
    s.descending = 1;
    s.paused = 0;
    // x is 0..748. The drop target is 148..297 pixels, reached in 750, 1000, 1250 or 1500 ms.
    s.x = static_cast<int32_t>(RandomUInt32() % 749);
    s.pauseStart = s.waitStart = now;
    s.depth = s.from = 0.0f;
    s.waitLength = 60000;
    s.to = static_cast<float>(RandomUInt32() % 150 + 148);
    s.duration = (static_cast<int32_t>(RandomUInt32() & 3) + 3) * 250;
    s.moveStart = now;
}

void ZavarezSlotGameClass::UpdateSpider() {
    SpiderDrop& s = spider;
    const uint32_t now = timeGetTime();
    if (!s.active) {
        // The spider starts only after its 60 s wait and only while a room is on screen.
        if (RoomShown() && static_cast<int64_t>(now - s.waitStart) > s.waitLength) {
            s.active = 1;
            s.moveStart = now;
        }
        return;
    }
    if (s.paused) {
        if (now - s.pauseStart > 1000) {
            s.paused = 0;
            s.from = s.depth;
            s.descending = 0;
            s.to = 0.0f;
            s.moveStart = now;
        }
        return;
    }
    // Compares the whole-pixel depth with the target. On the way down, reaching the target snaps
    // to it and pauses for 1 s; the spider then climbs from there back to 0 and is reset.
    const float whole = static_cast<float>(static_cast<int32_t>(s.depth));
    if (s.descending && s.to <= whole) {
        s.paused = 1;
        s.depth = s.to;
        s.pauseStart = now;
    } else if (!s.descending && s.to >= whole) {
        InitSpider();
    } else if (s.duration > 0) {
        // Linear from `from` to `to` over duration. For example, 0 to 200 over 1000 ms is at 100
        // after 500 ms.
        s.depth =
            s.from + static_cast<float>(now - s.moveStart) * (s.to - s.from) / static_cast<float>(s.duration);
    }
}

void ZavarezSlotGameClass::DrawSpider() {
    const ZandorSurface* picture = bonusPictures.spiderPicture.get();
    if (!spider.active || !picture) return;
    // Depth is how many bottom rows of the spider picture are shown at the screen top, so the
    // spider seems to lower on its thread.
    const int32_t depth = std::clamp(static_cast<int32_t>(spider.depth), 0, picture->Height());
    if (depth <= 0) return;
    const Rect part{0, picture->Height() - depth, picture->Width(), picture->Height()};
    bonusPictures.spiderPicture->DrawPart(spider.x, 0, &part);
}

namespace {
void InitFlicker(ZavarezSlotGameClass::Flicker& f) {
    f.active = 0;
    f.on = 1;
    f.changeTime = timeGetTime();
    // Waits 3000 to 5500 ms in 500 ms steps before running, with 1 to 4 changes.
    f.wait = static_cast<int32_t>(RandomUInt32() % 6) * 500 + 3000;
    f.changes = static_cast<int32_t>(RandomUInt32() & 3) + 1;
    f.count = 0;
}
} // namespace

void ZavarezSlotGameClass::InitLampFlicker() {
    InitFlicker(lampFlicker);
}

void ZavarezSlotGameClass::InitPortraitEyes() {
    InitFlicker(eyesFlicker);
}

namespace {
// One frame of a flicker that runs; true when it turned on this frame.
bool StepFlicker(ZavarezSlotGameClass::Flicker& f, uint32_t stepBase, uint32_t stepSpread,
                 void (*init)(ZavarezSlotGameClass::Flicker&)) {
    const uint32_t now = timeGetTime();
    // Step time is base plus 0, 1 or 2 spreads: 100..300 ms for the lamp, 250..750 ms for the
    // portrait eyes.
    auto stepTime = [&] { return static_cast<int32_t>((RandomUInt32() % 3) * stepSpread + stepBase); };
    if (!f.active) {
        if (static_cast<int64_t>(now - f.changeTime) > f.wait) {
            f.active = 1;
            f.count = 0;
            f.changes = static_cast<int32_t>(RandomUInt32() & 3) + 1;
            f.wait = stepTime();
            f.changeTime = now;
        }
        return false;
    }
    if (f.count > f.changes) {
        init(f);
        return false;
    }
    if (static_cast<int64_t>(now - f.changeTime) <= f.wait) return false;
    ++f.count;
    f.on = !f.on;
    f.changeTime = now;
    f.wait = stepTime();
    return f.on != 0;
}
} // namespace

void ZavarezSlotGameClass::UpdateLampFlicker() {
    // The basement's bulb flickers whenever the basement is the room, even before it shows.
    if (!((bonusRoom == MainRoom && RoomShown()) || bonusRoom == Basement)) {
        // Holding changeTime at now keeps the wait from elapsing while the flicker does not apply,
        // so it restarts its full wait when it next does.
        lampFlicker.changeTime = timeGetTime();
        return;
    }
    // The bulb sound plays only in the basement, and only on the toggle that turns the light on.
    if (StepFlicker(lampFlicker, 100, 100, InitFlicker) && bonusRoom == Basement)
        PlayOnceIfAudible(lightBulbSound, EffectsVolumePercent());
}

void ZavarezSlotGameClass::UpdatePortraitEyes() {
    if (!(bonusRoom == MainRoom && RoomShown())) {
        eyesFlicker.changeTime = timeGetTime();
        return;
    }
    StepFlicker(eyesFlicker, 250, 250, InitFlicker);
}

void ZavarezSlotGameClass::InitSteam() {
    const uint32_t now = timeGetTime();
    steam.active = 0;
    steam.fadingIn = 1;
    steam.value = 0;
    steam.fadeStart = steam.waitStart = now;
    steam.waitLength = 10000 + static_cast<int32_t>((RandomUInt32() * 1000u) % 5);
}

void ZavarezSlotGameClass::UpdateSteam() {
    const uint32_t now = timeGetTime();
    // Outside a shown basement, the fade start is held at now so a fade cannot advance unseen.
    if (!(bonusRoom == Basement && RoomShown())) {
        steam.fadeStart = now;
        return;
    }
    if (!steam.active) {
        if (static_cast<int64_t>(now - steam.waitStart) > steam.waitLength) {
            steam.active = 1;
            steam.fadingIn = 1;
            steam.value = 0;
            PlayOnceIfAudible(steamSound, EffectsVolumePercent());
        }
        return;
    }
    if (steam.fadingIn) {
        // The steam fades in at 3 ms a step, about 765 ms, then out at 9 ms a step, about 2.3 s,
        // then resets and waits again.
        if (steam.value == 255) {
            steam.fadingIn = 0;
            steam.value = 0;
            steam.fadeStart = now;
        } else {
            steam.value = FadeValue(now, steam.fadeStart, 3);
        }
    } else if (steam.value == 255) {
        InitSteam();
    } else {
        steam.value = FadeValue(now, steam.fadeStart, 9);
    }
}

void ZavarezSlotGameClass::InitRatHole() {
    const uint32_t now = timeGetTime();
    ratHole.active = 0;
    ratHole.rising = 1;
    ratHole.frame = 0;
    ratHole.stepTime = ratHole.waitStart = now;
    ratHole.waitLength = 10000 + static_cast<int32_t>((RandomUInt32() * 2000u) % 5);
}

void ZavarezSlotGameClass::UpdateRatHole() {
    const uint32_t now = timeGetTime();
    // Outside a shown basement, the step timer is held at now so the rat does not advance unseen.
    if (!(bonusRoom == Basement && RoomShown())) {
        ratHole.stepTime = now;
        return;
    }
    if (!ratHole.active) {
        if (static_cast<int64_t>(now - ratHole.waitStart) > ratHole.waitLength) {
            ratHole.active = 1;
            PlayOnceIfAudible(ratSound, EffectsVolumePercent());
        }
        return;
    }
    // The rat steps once per more than 100 ms: up to frame 26, then down until it passes below 0,
    // then it resets and waits again.
    if (now - ratHole.stepTime <= 100) return;
    ratHole.stepTime = now;
    if (ratHole.rising) {
        if (++ratHole.frame > 25) ratHole.rising = 0;
    } else if (--ratHole.frame < 0) {
        InitRatHole();
    }
}

void ZavarezSlotGameClass::DrawRatHole() {
    if (!ratHole.active || ratHole.frame < 0) return;
    // Frames above 13 repeat the last rat picture.
    DrawAt(bonusPictures.ratholeFrames[std::min(ratHole.frame, 13)], 7, 393);
}
