// The bee-hive bonus: four picks of a hive, each bringing a card (units, tens, hundreds, multiplier),
// sometimes a queen with a thousands digit; the values are drawn when the bonus starts.
#include <algorithm>
#include <cstdio>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace WoodsyWinnings;

namespace {

// A card moving from its start towards its slot, `elapsed` ms into its one-second flight: each axis is
// held at the slot once it has reached it.
void MoveCard(HiveReveal& card, Point start, Point slot, uint32_t elapsed) {
    // t is the elapsed time over CardFlightMs and is not capped: at CardFlightMs / 2 the card is
    // halfway. y is held once it reaches or passes slot.y.
    const double t = static_cast<double>(elapsed) / CardFlightMs;
    card.x = static_cast<float>(start.x + t * (slot.x - start.x));
    card.y = static_cast<float>(start.y + t * (slot.y - start.y));
    const bool xReached =
        slot.x >= start.x ? card.x >= static_cast<float>(slot.x) : card.x <= static_cast<float>(slot.x);
    if (xReached) card.x = static_cast<float>(slot.x);
    if (card.y >= static_cast<float>(slot.y)) card.y = static_cast<float>(slot.y);
}

bool CardArrived(const HiveReveal& card, Point slot) {
    // This is the same arrival test the sting bees use: the truncated x equals the slot's, and y
    // is at or below it.
    return static_cast<int32_t>(card.x) == slot.x && static_cast<int32_t>(card.y) >= slot.y;
}

Point CardStart(const HiveReveal& card, bool queen) {
    const Point offset = queen ? QueenStartOffset : CardStartOffset;
    // A card without a valid hive starts at the bare offset, measured from the origin.
    if (card.hive < 0 || card.hive >= HiveCount) return offset;
    return {Hives[card.hive].at.x + offset.x, Hives[card.hive].at.y + offset.y};
}

// The hundreds table of a trigger: RealWorld A, B, C for 3, 4, 5 symbols; DreamWorld B for 3, C above.
int32_t HundredsTable(uint8_t balanceMode, int32_t symbolCount) {
    // With balanceMode 0, 3 symbols pick table 0, 4 pick table 1 and 5 or more pick table 2. Any
    // nonzero balanceMode picks table 1 for 3 symbols and table 2 above that.
    if (balanceMode != 0) return symbolCount <= 3 ? 1 : 2;
    return symbolCount <= 3 ? 0 : symbolCount == 4 ? 1 : 2;
}

} // namespace

void WoodsyWinningsSlotGameClass::PlayEffect(ZandorSample* sample) {
    PlayOnceIfAudible(sample, EffectsVolumePercent());
}

void WoodsyWinningsSlotGameClass::SetUpHiveGame() {
    const uint32_t now = timeGetTime();
    SetUpBearAndBees(now);
    // Units and tens are uniform digits 0 to 9. Hundreds comes from a 20-entry table. The
    // multiplier keeps its index, and the total and the card use index + 1.
    hiveReveals[Units].value = static_cast<int32_t>(RandomUInt32() % 10);
    hiveReveals[Tens].value = static_cast<int32_t>(RandomUInt32() % 10);
    hiveReveals[Hundreds].value =
        HundredsTables[HundredsTable(balanceMode, featureTriggerCount)][RandomUInt32() % 20];
    hiveReveals[Multiplier].value = MultiplierIndexes[RandomUInt32() % 20];
    // The draw runs 0 to 6665. Below 10 gives a queen of 3, 10 to 99 gives 2, 100 to 299 gives 1,
    // and the rest give 0, so 300 draws in 6666 bring a queen.
    const uint32_t queen = RandomUInt32() % 6666;
    hiveReveals[Queen].value = queen < 10 ? 3 : queen < 100 ? 2 : queen < 300 ? 1 : 0;
    for (HiveReveal& card : hiveReveals) {
        // hive and slot -1 mark each card as not yet picked.
        card.hive = -1;
        card.slot = -1;
        card.x = 0.0f;
        card.y = 0.0f;
        card.frame = 0;
        card.flapTime = now;
        card.moveStartTime = now;
    }
    pickedHive = -1;
    turnsLeft = TurnCount;
    revealCount = 0;
    hiveSwatFrame = 0;
    hiveSwatTime = now;
    SetUpBees(now);
}

int32_t WoodsyWinningsSlotGameClass::HiveAt(int32_t x, int32_t y) const {
    // Without its picture (its missing-file box already shown) a hive still takes clicks, or the bonus
    // could never end; the hives stand at least 83 pixels apart, so the stand-in areas never overlap.
    const bool loaded = beehivePicture && beehivePicture->Width() > 0 && beehivePicture->Height() > 0;
    const int32_t width = loaded ? beehivePicture->Width() : MissingHiveSide;
    const int32_t height = loaded ? beehivePicture->Height() : MissingHiveSide;
    for (int32_t hive = 0; hive < HiveCount; ++hive)
        if (PointInRect(x, y, Hives[hive].at.x, Hives[hive].at.y, width, height)) return hive;
    return -1;
}

bool WoodsyWinningsSlotGameClass::HandleHiveClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    // Any click on the directions screen moves to picking.
    case HiveDirections:
        spinState = HivePick;
        return true;
    case HivePick: {
        // One pick per click: a picture larger than the gap between two hives would otherwise take two
        // turns and write two cards at once.
        const int32_t hive = HiveAt(x, y);
        if (hive < 0) return false;
        // Picks are refused while a sting bee attacks or the bear swats after a sting.
        if (stingBees[0].attacking || stingBees[1].attacking || bearSwatting) return false;
        // Picks stop when no turns are left, or once revealCount reaches Queen, since the queen
        // card is never picked.
        if (turnsLeft <= 0 || revealCount >= Queen) return false;
        --turnsLeft;
        bearTurning = 0;
        pickedHive = hive;
        HiveReveal& card = hiveReveals[revealCount];
        card.hive = hive;
        card.slot = revealCount;
        card.x = static_cast<float>(Hives[hive].at.x + CardStartOffset.x);
        card.y = static_cast<float>(Hives[hive].at.y + CardStartOffset.y);
        const HivePlace& place = Hives[hive];
        (place.side == 0 ? leftArmReach : rightArmReach) = place.reach;
        // If the hive is on the other side, a turn starts first. UpdateBearAndBees returns true
        // throughout the turn, so HiveSwat waits, and the turn's end restarts the swat through
        // RestartSwat.
        if (bearSide != place.side) {
            bearTurning = 1;
            headStep = 0;
            headDelay = static_cast<int32_t>(TurnStepMs);
            headTime = now;
        }
        spinState = HiveSwat;
        hiveSwatFrame = 0;
        hiveSwatTime = now;
        leftArmStep = 0;
        rightArmStep = 0;
        armTime = now;
        return true;
    }
    case HiveEnd:
        // A click on the end screen closes the bonus.
        FinishBonusGame();
        return true;
    default:
        return false;
    }
}

void WoodsyWinningsSlotGameClass::UpdateHiveGame() {
    const uint32_t now = timeGetTime();
    // While a sting, a swat after a sting or a turn is running, the hive states do not advance.
    if (UpdateBearAndBees(now)) return;
    UpdateHiveStates(now);
}

void WoodsyWinningsSlotGameClass::UpdateHiveStates(uint32_t now) {
    switch (spinState) {
    case HivePick:
        UpdateIdleHead(now);
        break;
    case HiveSwat: {
        // Every ArmStepMs the arm on bearSide steps. Step 0 shows the swing head and plays a grab
        // sample, SlapStep plays the slap, and from SwatFromStep on the hive's swat frames cycle.
        // Passing ArmLastStep releases the card bee.
        if (now - armTime < ArmStepMs) break;
        armTime = now;
        int32_t& step = bearSide == 0 ? leftArmStep : rightArmStep;
        if (step == 0) {
            bearHead = SwingHead;
            PlayEffect(grabSamples[RandomUInt32() & 3]);
        }
        if (step == SlapStep) PlayEffect(hiveSlapSample);
        if (step >= SwatFromStep) {
            hiveSwatFrame = (hiveSwatFrame + 1) % SwatFrames;
            hiveSwatTime = now;
        }
        if (step < ArmLastStep) {
            ++step;
            break;
        }
        PlayEffect(beeFlySample);
        spinState = BeeLeavesHive;
        bearHead = SwitchHead1;
        step = 0;
        if (revealCount >= 0 && revealCount < RevealCount) {
            HiveReveal& card = hiveReveals[revealCount];
            card.frame = 0;
            card.flapTime = now;
            card.moveStartTime = now;
        }
        break;
    }
    case BeeLeavesHive:
    case QueenLeavesHive: {
        if (revealCount < 0 || revealCount >= RevealCount) break;
        const bool queen = spinState == QueenLeavesHive;
        HiveReveal& card = hiveReveals[revealCount];
        const uint32_t since = now - card.flapTime;
        // The queen's frames advance only when strictly more than QueenFrameMs has passed, and a
        // card's at CardFrameMs or more.
        if (queen ? since <= QueenFrameMs : since < CardFrameMs) break;
        card.flapTime = now;
        const int32_t last = queen ? QueenFrames - 1 : CardFrames - 1;
        const int32_t moveFrame = queen ? QueenMoveFrame : CardMoveFrame;
        ++card.frame;
        // Past the last frame the card drops back one, so it then alternates between the last two
        // frames: last + 1 becomes last - 1, then last.
        if (card.frame > last) card.frame = last - 1;
        // The flight time is measured from the move frame, not from the release.
        if (card.frame == moveFrame) card.moveStartTime = now;
        // The queen's move starts at its frame 28 and runs from frame 29 on; a bee's from its frame 11.
        if (queen ? card.frame <= moveFrame : card.frame < moveFrame) break;
        const Point slot = CardSlots[revealCount];
        MoveCard(card, CardStart(card, queen), slot, now - card.moveStartTime);
        // On arrival the card snaps to its slot and CardShown starts its timer.
        if (CardArrived(card, slot)) {
            card.x = static_cast<float>(slot.x);
            card.y = static_cast<float>(slot.y);
            spinState = CardShown;
            leverStepTime = now;
        }
        break;
    }
    case CardShown: {
        // The arriving card keeps flapping while it is shown.
        if (revealCount >= 0 && revealCount < RevealCount) {
            HiveReveal& card = hiveReveals[revealCount];
            if (now - card.flapTime >= CardFrameMs) {
                card.flapTime = now;
                card.frame = (card.frame + 1) % (revealCount == Queen ? QueenFrames : CardFrames);
            }
        }
        // After CardShownMs the card counts as settled, and the next state is chosen.
        if (now - leverStepTime < CardShownMs) break;
        ++revealCount;
        // Hundreds 3, tens 4 and units 7 give 347, and a multiplier index of 1 doubles the result.
        const int32_t digits =
            100 * hiveReveals[Hundreds].value + 10 * hiveReveals[Tens].value + hiveReveals[Units].value;
        const int32_t multiplier = hiveReveals[Multiplier].value + 1;
        if (revealCount == RevealCount) {
            // A queen of 2 gives (bonusWin + 2000 + 347) × 2, so any earlier bonusWin is
            // multiplied too.
            bonusWin = (bonusWin + 1000 * hiveReveals[Queen].value + digits) * multiplier;
            spinState = HiveTotal;
            PlayEffect(beeScoreSample);
            leverStepTime = now;
        } else if (revealCount == Queen && hiveReveals[Queen].value != 0) {
            pickedHive = static_cast<int32_t>(RandomUInt32() % HiveCount);
            HiveReveal& card = hiveReveals[Queen];
            card.hive = pickedHive;
            card.slot = Queen;
            card.x = static_cast<float>(Hives[pickedHive].at.x + QueenStartOffset.x);
            card.y = static_cast<float>(Hives[pickedHive].at.y + QueenStartOffset.y);
            card.frame = 0;
            card.flapTime = now;
            card.moveStartTime = now;
            spinState = QueenLeavesHive;
            PlayEffect(queenBeeSample);
        } else if (revealCount == Queen) {
            // With no queen, the total is taken without any thousands.
            bonusWin = (bonusWin + digits) * multiplier;
            spinState = HiveTotal;
            PlayEffect(beeScoreSample);
            leverStepTime = now;
        } else {
            // Otherwise picking resumes after an idle pause of 3000 to 4999 ms.
            spinState = HivePick;
            bearHead = PlainHead;
            headDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
            headTime = now;
        }
        break;
    }
    case HiveTotal:
        // The total shows for TotalShownMs, then HiveEnd waits for a click.
        if (now - leverStepTime >= TotalShownMs) {
            spinState = HiveEnd;
            bearHead = PlainHead;
        }
        break;
    default:
        break;
    }
}

// ----- Drawing -----

void WoodsyWinningsSlotGameClass::DrawHiveCard(int32_t index, bool settled, uint32_t now) {
    // A settled card's value is drawn opaque. A card still being shown fades its value in at an
    // alpha of (now - leverStepTime) / 10, capped at 255: 1000 ms gives 100, and full opacity
    // comes at 2550 ms.
    const HiveReveal& card = hiveReveals[index];
    const bool queen = index == Queen;
    const int32_t frames = queen ? QueenFrames : CardFrames;
    const int32_t frame = std::clamp(card.frame, 0, frames - 1);
    const int x = static_cast<int>(card.x);
    const int y = static_cast<int>(card.y);
    ZandorSurface* body = queen ? queenBee[frame].get() : cardBee[frame].get();
    if (body) body->Draw(x, y);
    ZandorSurface* value = nullptr;
    if (index == Multiplier) {
        // The multiplier card shows index + 1 with pictures for 1 to 5. Other cards show digits 0
        // to 9. Any other value draws the body alone.
        const int32_t shown = card.value + 1;
        if (shown >= 1 && shown <= 5) value = multiplierPictures[shown - 1];
    } else if (card.value >= 0 && card.value <= 9) {
        value = digitPictures[card.value];
    }
    if (!value) return;
    const Point offset = queen ? QueenValueOffset : CardValueOffset;
    const int32_t wobble = queen ? QueenWobble[frame] : CardWobble[frame];
    // The value is centred in the value box and moved by the current frame's wobble.
    const int vx = x + offset.x + (ValueBoxWidth - value->Width()) / 2;
    const int vy = y + offset.y + (ValueBoxHeight - value->Height()) / 2 + wobble;
    if (settled)
        value->Draw(vx, vy);
    else
        value->DrawBlendedAlphaChannel(vx, vy,
                                       static_cast<int>(std::min<uint32_t>(255, (now - leverStepTime) / 10)));
}

void WoodsyWinningsSlotGameClass::DrawHiveGame() {
    // Drawing follows back-to-front order: bees from index 5 on, then mid-swing arms, slobber,
    // head and blink, the tree, the hives, the lower body, the other arms, bees 0 to 4, sting
    // bees, cards and text.
    const uint32_t now = timeGetTime();
    auto draw = [](ZandorSurface* picture, int x, int y) {
        if (picture) picture->Draw(x, y);
    };
    draw(hiveBackground, 0, 0);
    draw(totalBoxPicture, 602, 482);
    // One turn icon is drawn per turn left, side by side from x 144.
    if (turnsLeftPicture)
        for (int32_t i = 0; i < turnsLeft; ++i)
            turnsLeftPicture->Draw(144 + i * turnsLeftPicture->Width(), 3);

    // A bee's bob is worked out only where its picture can show.
    auto drawBobbing = [](ZandorSurface* picture, const FlyingBee& bee, bool bobbing) {
        if (picture && picture->CanShow())
            picture->Draw(static_cast<int>(bee.x), static_cast<int>(bee.y) + (bobbing ? bee.Bob() : 0));
    };
    auto drawFlyingBee = [&](const FlyingBee& bee) {
        // The picture is chosen by direction and by the low bit of the wing frame.
        drawBobbing(flyingBeePictures[bee.direction != 0 ? 1 : 0][bee.frame & 1], bee, true);
    };
    for (int i = 5; i < FlyingBeeCount; ++i)
        drawFlyingBee(flyingBees[i]);

    const int32_t armSteps[2] = {leftArmStep, rightArmStep};
    const int32_t armReach[2] = {leftArmReach, rightArmReach};
    auto drawArm = [&](int side) {
        const int32_t step = std::clamp(armSteps[side], 0, ArmFrames - 1);
        const int32_t reach = armReach[side] != 0 ? 1 : 0;
        draw(arms[side][reach][step], ArmPositions[side][reach].x, ArmPositions[side][reach].y);
    };
    // Arms in mid-swing pass behind the tree.
    for (int side = 0; side < 2; ++side)
        if (armSteps[side] >= 3 && armSteps[side] <= 12) drawArm(side);

    if (slobber.active) draw(slobberPicture, static_cast<int>(slobber.x), static_cast<int>(slobber.y));
    const int side = bearSide != 0 ? 1 : 0;
    const int32_t head = std::clamp(bearHead, 0, HeadCount - 1);
    draw(heads[side][head], HeadPositions[side].x, HeadPositions[side].y);
    // The blink overlay is drawn only over the plain head.
    if (blinking && bearHead == PlainHead)
        draw(eyeBlinks[side], HeadPositions[side].x, HeadPositions[side].y);

    draw(treePicture, 40, 0);

    // The hover highlight shows only while picking. During HiveSwat the picked hive is drawn with
    // the swat animation instead, offset by (-15, -13).
    const int32_t hovered = spinState == HivePick ? HiveAt(GetMouseX(), GetMouseY()) : -1;
    for (int32_t hive = 0; hive < HiveCount; ++hive) {
        const Point at = Hives[hive].at;
        if (hive == hovered)
            draw(beehiveSelectPicture, at.x - 4, at.y - 4);
        else if (spinState == HiveSwat && hive == pickedHive)
            draw(hiveSwats[side][std::clamp(hiveSwatFrame, 0, SwatFrames - 1)], at.x - 15, at.y - 13);
        else
            draw(beehivePicture, at.x, at.y);
    }

    draw(bearLowerBody, 274, 338);
    for (int s = 0; s < 2; ++s)
        if (armSteps[s] < 3 || armSteps[s] > 12) drawArm(s);

    for (int i = 0; i < 5; ++i)
        drawFlyingBee(flyingBees[i]);
    // Sting bees bob only while not attacking, so an attack flies in a straight line.
    for (const StingBee& bee : stingBees)
        drawBobbing(stingBeePictures[bee.direction != 0 ? 1 : 0][std::clamp(bee.frame, 0, 3)], bee,
                    !bee.attacking);

    // The current card shows as its leaving-hive animation, or, once it is in CardShown, as a card
    // with a fading value.
    if (revealCount >= 0 && revealCount < RevealCount) {
        const HiveReveal& card = hiveReveals[revealCount];
        if (spinState == BeeLeavesHive)
            draw(beeFromHive[std::clamp(card.frame, 0, CardFrames - 1)], static_cast<int>(card.x),
                 static_cast<int>(card.y));
        else if (spinState == QueenLeavesHive)
            draw(queenFromHive[std::clamp(card.frame, 0, QueenFrames - 1)], static_cast<int>(card.x),
                 static_cast<int>(card.y));
        else if (spinState == CardShown)
            DrawHiveCard(revealCount, false, now);
    }
    for (int32_t i = 0; i < revealCount && i < RevealCount; ++i)
        DrawHiveCard(i, true, now);

    char text[16];
    // The same text serves the fading total and the end screen.
    std::snprintf(text, sizeof text, "%d", bonusWin);
    if (spinState == HiveDirections) draw(hiveDirections, 49, 317);
    if (spinState == HiveTotal && totalsFont)
        totalsFont->DrawTextInBoxAlpha(HiveTotalBox.left, HiveTotalBox.top, HiveTotalBox.right,
                                       HiveTotalBox.bottom, text, 3, 0,
                                       static_cast<int>(std::min<uint32_t>(255, (now - leverStepTime) / 10)));
    if (spinState == HiveEnd) {
        if (totalsFont)
            totalsFont->DrawTextInBox(HiveTotalBox.left, HiveTotalBox.top, HiveTotalBox.right,
                                      HiveTotalBox.bottom, text, 3);
        draw(clickToContinuePicture, 118, 372);
    }
}
