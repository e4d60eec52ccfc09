// The lemon shell game: four covers, a prize or a rotten lemon under each; the keeper shuffles, the
// player lifts one, and every prize leads to a richer, riskier round until a rotten lemon ends it.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VezovizoRudov;

namespace {

// A null picture is skipped, so each draw below leaves a gap instead of failing when a picture is
// missing.
void DrawPicture(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

// The keeper's position that stands over a cover.
int32_t KeeperPositionOver(int32_t cover) {
    // Three keeper positions serve four covers: cover 0 maps to position 0, cover 3 to position 2,
    // and both inner covers to the middle position 1.
    return cover == 0 ? 0 : cover == 3 ? 2 : 1;
}

} // namespace

// Round 0 is the lesson: it takes row 0's values and shows one random rotten cover. Later rounds
// take row min(round - 1, 9). A zero entry marks a rotten lemon. For example, with totalBet 5,
// round 5 uses row 4, {10, 20, 0, 0}, which gives values 50, 100, 0, 0 with two covers rotten.
void VezovizoRudovSlotGameClass::SetUpLemonRound() {
    chosenLemon = -1;
    if (round == 0) {
        for (int32_t cover = 0; cover < CoverCount; ++cover) {
            lemonValues[cover] = LemonRounds[0][cover] * totalBet;
            lemonGood[cover] = 1;
        }
        // The lesson shows one rotten lemon; its value stays but is never picked.
        lemonGood[RandomUInt32() & 3] = 0;
    } else {
        // Round 1 reuses row 0, so its four covers are all prizes. Every round from 10 on stays at
        // the last row.
        const int32_t row = std::min(round - 1, 9);
        for (int32_t cover = 0; cover < CoverCount; ++cover) {
            lemonValues[cover] = LemonRounds[row][cover] * totalBet;
            lemonGood[cover] = LemonRounds[row][cover] != 0 ? 1 : 0;
        }
    }
    // Each swap moves a value and its good flag with the same indexes, so every value stays paired
    // with its flag. A draw with i equal to j changes nothing. `& 3` yields 0 to 3, matching the
    // four covers.
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t i = RandomUInt32() & 3;
        const uint32_t j = RandomUInt32() & 3;
        std::swap(lemonValues[i], lemonValues[j]);
        std::swap(lemonGood[i], lemonGood[j]);
    }
}

// Starts the bonus with the cover fully raised, so the lesson's rotten lemon shows at once.
void VezovizoRudovSlotGameClass::StartShellGame() {
    spinState = Lesson;
    bonusWin = 0;
    lift = FullLift;
    keeperPosition = 1;
    sliding = 0;
    slideOffset = 0;
    slideTarget = -1;
    round = 0;
    chosenLemon = -1;
    shufflePair[0] = 0;
    shufflePair[1] = 3;
    SetUpLemonRound();
    // After the lesson set-up exactly one cover is rotten, so this moves the keeper over that
    // cover.
    for (int32_t cover = 0; cover < CoverCount; ++cover)
        if (!lemonGood[cover]) keeperPosition = KeeperPositionOver(cover);
    if (ZandorSample* music = BonusSample(ShellMusic))
        music->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

// Returns whether the click was used. In the lesson any click starts lowering. In PickCover only a
// click on a cover counts. After a rotten lemon any click pays out.
bool VezovizoRudovSlotGameClass::HandleShellClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    const auto click = [this] { PlayOnceIfAudible(BonusSample(ClickSound), EffectsVolumePercent()); };
    switch (spinState) {
    case Lesson:
        click();
        spinState = LoweringLesson;
        leverStepTime = now;
        return true;
    case PickCover: {
        // A cover is as large as its picture; without one (a file that failed to load) the covers
        // could never be picked and the game would never end, so they keep a size of their own.
        const ZandorSurface* cover = shellPictures[CoverPicture].get();
        const bool sized = cover && cover->Width() > 0 && cover->Height() > 0;
        const int32_t width = sized ? cover->Width() : CoverSizeWithoutPicture.x;
        const int32_t height = sized ? cover->Height() : CoverSizeWithoutPicture.y;
        // Covers overlap: the right-hand one of two takes the click.
        for (int32_t choice = CoverCount - 1; choice >= 0; --choice) {
            if (!PointInRect(x, y, CoverPositions[choice].x, CoverPositions[choice].y, width, height))
                continue;
            click();
            chosenLemon = choice;
            // The inner covers are reached from the middle position, where the keeper stands after
            // every shuffle. The end covers make the keeper walk first, to position 0 for cover 0
            // or position 2 for cover 3.
            if (choice == 0 || choice == CoverCount - 1) {
                sliding = 1;
                slideTarget = choice == 0 ? 0 : 2;
                slideOffset = 0;
            }
            // The lift's outcome is fixed now, from the flag under the chosen cover.
            spinState = lemonGood[choice] ? LiftingPrize : LiftingRotten;
            leverStepTime = now;
            return true;
        }
        return false;
    }
    case ShellOver:
        click();
        PayShellGame();
        return true;
    default:
        return false;
    }
}

// While the keeper slides, the state machine waits. A pick on an end cover therefore walks first
// and lifts afterwards, and lowering finishes its walk before shuffling starts.
void VezovizoRudovSlotGameClass::UpdateShellGame() {
    const uint32_t now = timeGetTime();
    if (sliding) {
        if (now - leverStepTime <= WalkStepMs) return;
        const int32_t from = ShellKeeperPositions[keeperPosition].x;
        const int32_t to = ShellKeeperPositions[std::clamp(slideTarget, 0, 2)].x;
        // Steps are 15 px every 67 ms or more. Walking from x 297 to 183 takes 8 steps: 7 steps
        // reach only -105, and the eighth reaches -120 and passes the 114-pixel gap. Arrival then
        // snaps to the target position.
        slideOffset += to > from ? WalkStep : to < from ? -WalkStep : 0;
        const bool arrived = to >= from ? from + slideOffset >= to : from + slideOffset <= to;
        if (arrived) {
            sliding = 0;
            keeperPosition = std::clamp(slideTarget, 0, 2);
        }
        leverStepTime = now;
        return;
    }
    switch (spinState) {
    case LiftingRotten:
    case LiftingPrize:
        // Lifting runs from 0 to 60 in three 20-pixel steps, 100 ms or more apart.
        if (now - leverStepTime <= LiftStepMs) break;
        lift += LiftStep;
        leverStepTime = now;
        if (lift < FullLift) break;
        // The win grows once per reveal. A rotten lemon's value is 0 in every LemonRounds row, so
        // a rotten pick adds nothing.
        if (chosenLemon >= 0) bonusWin += lemonValues[chosenLemon];
        if (spinState == LiftingRotten)
            PlayOnceIfAudible(BonusSample(RottenLemonSound), EffectsVolumePercent());
        spinState = Revealing;
        shuffleInner = shuffleOuter = 0;
        lift = FullLift;
        break;
    case LoweringLesson:
    case LoweringPrize:
        if (now - leverStepTime <= LiftStepMs) break;
        lift -= LiftStep;
        leverStepTime = now;
        if (lift > 0) break;
        // Sends the keeper back to the middle; the shuffle itself starts only after this walk
        // ends.
        if (keeperPosition != 1) {
            sliding = 1;
            slideTarget = 1;
            slideOffset = 0;
        }
        spinState = Shuffling;
        shuffleInner = shuffleOuter = 0;
        shuffleTickTime = now;
        lift = 0;
        break;
    case Shuffling:
        // Every 50 ms a new pair of distinct covers is shown, differing from the previous first
        // and second. The loops redraw until that holds.
        if (now - pairTime > PairChangeMs) {
            int32_t first = static_cast<int32_t>(RandomUInt32() & 3);
            while (first == shufflePair[0])
                first = static_cast<int32_t>(RandomUInt32() & 3);
            int32_t second = static_cast<int32_t>(RandomUInt32() & 3);
            while (second == shufflePair[1] || second == first)
                second = static_cast<int32_t>(RandomUInt32() & 3);
            shufflePair[0] = first;
            shufflePair[1] = second;
            pairTime = now;
        }
        // shuffleInner steps through six frames per shuffleOuter. The shuffle ends after 36 ticks
        // of at least 33 ms each, and its sound starts only on the first tick.
        if (now - shuffleTickTime > ShuffleTickMs) {
            if (shuffleInner == 0 && shuffleOuter == 0)
                PlayOnceIfAudible(BonusSample(ShuffleSound), EffectsVolumePercent());
            if (++shuffleInner > 5) {
                shuffleInner = 0;
                ++shuffleOuter;
            }
            if (shuffleOuter >= 6) {
                // The covers are dealt afresh for the next round only when the shuffle ends. The
                // shuffle animation itself never moves the values.
                ++round;
                SetUpLemonRound();
                if (ZandorSample* shuffle = BonusSample(ShuffleSound)) shuffle->Stop();
                spinState = PickCover;
            }
            shuffleTickTime = now;
        }
        break;
    case Revealing:
        // After 750 ms a rotten lemon stops at ShellOver to wait for a click. A prize is lowered
        // and shuffled into the next round.
        if (now - leverStepTime <= RevealMs) break;
        if (chosenLemon >= 0 && !lemonGood[chosenLemon]) {
            spinState = ShellOver;
        } else {
            spinState = LoweringPrize;
            leverStepTime = now;
        }
        break;
    default:
        break;
    }
}

// Pays everything collected over all rounds, fades the music, then closes the bonus and the spin
// in that order.
void VezovizoRudovSlotGameClass::PayShellGame() {
    PayBonusAward(bonusWin);
    if (ZandorSample* music = BonusSample(ShellMusic))
        music->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Screen -----

void VezovizoRudovSlotGameClass::DrawCover(int32_t cover) {
    DrawPicture(shellPictures[CoverPicture].get(), CoverPositions[cover]);
}

// The raised cover is drawn with its holding hand, moved up by height pixels. Covers 0 and 1 use
// one hand picture, covers 2 and 3 the other.
void VezovizoRudovSlotGameClass::DrawHeldCover(int32_t cover, int32_t height) {
    DrawPicture(shellPictures[HandPictures[cover]].get(),
                {CoverPositions[cover].x, CoverPositions[cover].y - height});
}

void VezovizoRudovSlotGameClass::DrawArm(int32_t cover) {
    DrawPicture(shellPictures[ArmPictures[cover]].get(), ArmPositions[cover]);
}

void VezovizoRudovSlotGameClass::DrawStandAndSign() {
    DrawPicture(lemonadePictures[StandPicture].get(), StandPosition);
    DrawPicture(lemonadePictures[Price50Sign].get(), ShellSignPosition);
}

void VezovizoRudovSlotGameClass::DrawLemonValue(int32_t cover) {
    if (!winFont) return;
    winFont->SetColor(255, 255, 255);
    char text[kFormatBufferSize];
    FormatNumber(text, lemonValues[cover], false);
    const Rect& box = LemonValueBoxes[cover];
    winFont->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, kFontCenter | kFontCenterVertical);
}

// Layers are drawn from the back: background, keeper with any walking offset, then arm, stand,
// what lies under the cover, the covers, and finally the win box on top.
void VezovizoRudovSlotGameClass::DrawShellGame() {
    DrawPicture(shellPictures[ShellBackground].get(), {0, 0});
    // The clamp keeps the keeper index within the three positions.
    const Point keeper = ShellKeeperPositions[std::clamp(keeperPosition, 0, 2)];
    DrawPicture(shellPictures[ShellKeeper].get(), {keeper.x + (sliding ? slideOffset : 0), keeper.y});

    const int32_t chosen = chosenLemon;
    // Draws every cover the predicate rejects, resting in place, beside the one or ones drawn
    // raised.
    const auto otherCovers = [&](auto isHeld) {
        for (int32_t cover = 0; cover < CoverCount; ++cover)
            if (!isHeld(cover)) DrawCover(cover);
    };
    const auto isChosen = [chosen](int32_t cover) { return cover == chosen; };
    const auto isRotten = [this](int32_t cover) { return !lemonGood[cover]; };
    // The chosen cover held up over what lay under it: a rotten lemon, or the value of a prize.
    const auto drawChosenReveal = [&](bool rotten) {
        if (chosen < 0) return;
        DrawStandAndSign();
        if (rotten)
            DrawPicture(shellPictures[RottenLemonPicture].get(), RottenLemonPositions[chosen]);
        else
            DrawLemonValue(chosen);
        DrawHeldCover(chosen, lift);
        otherCovers(isChosen);
    };

    // During a walk all four covers rest in place whatever the state. This holds both before a
    // lift on an end cover and on the way back to the middle.
    if (sliding) {
        DrawStandAndSign();
        for (int32_t cover = 0; cover < CoverCount; ++cover)
            DrawCover(cover);
    } else {
        switch (spinState) {
        case Lesson:
            for (int32_t cover = 0; cover < CoverCount; ++cover)
                if (isRotten(cover)) DrawArm(cover);
            DrawStandAndSign();
            for (int32_t cover = 0; cover < CoverCount; ++cover)
                if (isRotten(cover)) {
                    DrawHeldCover(cover, FullLift);
                    DrawPicture(shellPictures[RottenLemonPicture].get(), RottenLemonPositions[cover]);
                }
            otherCovers(isRotten);
            DrawPicture(shellPictures[ShellInstructions].get(), ShellInstructionsPosition);
            break;
        case LoweringLesson:
            for (int32_t cover = 0; cover < CoverCount; ++cover)
                if (isRotten(cover)) DrawArm(cover);
            DrawStandAndSign();
            for (int32_t cover = 0; cover < CoverCount; ++cover)
                if (isRotten(cover)) {
                    DrawPicture(shellPictures[RottenLemonPicture].get(), RottenLemonPositions[cover]);
                    DrawHeldCover(cover, lift);
                }
            otherCovers(isRotten);
            break;
        case LoweringPrize:
            if (chosen >= 0) DrawArm(chosen);
            DrawStandAndSign();
            if (chosen >= 0) DrawHeldCover(chosen, lift);
            otherCovers(isChosen);
            break;
        case Shuffling:
            // shuffleInner, 0 to 5, selects frames Mix1 to Mix6, and only the two covers of the
            // current pair are drawn.
            DrawPicture(shellPictures[Mix1 + std::clamp(shuffleInner, 0, 5)].get(), ShuffleFramePosition);
            DrawStandAndSign();
            DrawCover(shufflePair[0]);
            DrawCover(shufflePair[1]);
            break;
        case PickCover:
            DrawStandAndSign();
            for (int32_t cover = 0; cover < CoverCount; ++cover)
                DrawCover(cover);
            break;
        case LiftingRotten:
        case LiftingPrize:
        case Revealing: {
            // In Revealing the lift state is gone, so the chosen cover's flag decides the picture.
            const bool rotten =
                spinState == LiftingRotten || (spinState == Revealing && chosen >= 0 && !lemonGood[chosen]);
            if (chosen >= 0) DrawArm(chosen);
            drawChosenReveal(rotten);
            break;
        }
        case ShellOver:
            if (chosen >= 0) DrawArm(chosen);
            DrawPicture(shellPictures[BonusEndPicture].get(), BonusEndPosition);
            // Only a rotten pick reaches ShellOver, so its reveal is always drawn as rotten.
            drawChosenReveal(true);
            break;
        default:
            break;
        }
    }

    DrawWinBox();
}
