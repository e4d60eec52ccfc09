// The Jackpot Jig: the row of the two jig symbols is blanked out and up to five fish, worth 1 to 16
// times the bet, swim through it in turn, each swallowing the one before, until the fish chosen at the
// start swims out and pays. The player only watches.
#include <algorithm>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "machines/VirEvari/VirEvari.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VirEvari;

namespace {

constexpr uint32_t MoveMs = 33;
constexpr int32_t MoveStep = 3;
constexpr uint32_t LabelMs = 100;
constexpr uint32_t FrameMs = 200;
constexpr int32_t SwimOut = 111; // how far past its stop the paying fish swims before the award
constexpr int32_t LabelSteps = 5;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// The mouth-open picture, shown on a fish that has not yet swallowed the one before it.
constexpr int32_t OpenMouthPicture = 4;

bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

} // namespace

int32_t VirEvariSlotGameClass::JigFishWidth(int32_t fish) const {
    const ZandorSurface* picture = jigPictures.fish[fish][0].get();
    return picture ? picture->Width() : 0;
}

int32_t VirEvariSlotGameClass::JigFishHeight(int32_t fish) const {
    const ZandorSurface* picture = jigPictures.fish[fish][0].get();
    return picture ? picture->Height() : 0;
}

void VirEvariSlotGameClass::StartInGameBonus() {
    spinState = JackpotJig;
    targetFish = static_cast<int32_t>(RandomUInt32() % JigFishCount);
    if (jigRowFlags[0])
        jigRow = 0;
    else if (jigRowFlags[1])
        jigRow = 1;
    else if (jigRowFlags[2])
        jigRow = 2;
    currentFish = 0;
    const uint32_t now = timeGetTime();
    for (JigFish& fish : jigFish) {
        fish.passed = 0;
        fish.started = 0;
        fish.frame = 4;
    }
    jigFish[0].started = 1;
    labelStep = 0;
    labelTime = now;
    leverStepTime = now;

    const int32_t firstX = cellPositions[jigRow].x;                             // reel 1
    const int32_t lastX = cellPositions[(ReelCount - 1) * RowCount + jigRow].x; // reel 5
    const int32_t rowY = cellPositions[jigRow].y;
    for (int32_t k = 0; k < JigFishCount; ++k) {
        JigFish& fish = jigFish[k];
        const int32_t w = JigFishWidth(k);
        const int32_t h = JigFishHeight(k);
        fish.y = fish.endY = (2 * rowY + CellHeight) / 2 - h / 2;
        if (k % 2 == 0) {
            // Swims right from just left of reel 1 to the centre of reel 5.
            fish.x = firstX - 1 - w;
            fish.endX = (2 * lastX + CellWidth) / 2 - w / 2;
        } else {
            // Swims left from just inside the right edge of reel 5 to the centre of reel 1.
            fish.x = lastX + CellWidth - 2;
            fish.endX = (2 * firstX + CellWidth) / 2 - w / 2;
        }
    }
    PlayLoopedIfAudible(BonusSample(OnScreenLoop), MusicVolumePercent());
    PlayLoopedIfAudible(BonusSample(ScreenBonusLoop), MusicVolumePercent());
}

void VirEvariSlotGameClass::UpdateJackpotJig() {
    if (spinState != JackpotJig) return;
    const uint32_t now = timeGetTime();
    if (MoreThan(now, moveTime, MoveMs)) {
        MoveJigFish();
        if (spinState != JackpotJig) return;
        moveTime = now;
    }
    const int32_t k = currentFish;
    const int32_t firstX = cellPositions[jigRow].x;
    const int32_t lastX = cellPositions[(ReelCount - 1) * RowCount + jigRow].x;
    if (MoreThan(now, labelTime, LabelMs)) {
        labelTime = now;
        const bool inView = k % 2 == 0 ? JigFishWidth(k) + jigFish[k].x > firstX + CellWidth / 2
                                       : jigFish[k].x < lastX + CellWidth / 2;
        labelStep = inView ? std::min(labelStep + 1, LabelSteps) : 0;
    }
    if (MoreThan(now, leverStepTime, FrameMs)) {
        leverStepTime = now;
        for (int32_t i = 0; i < JigFishCount; ++i)
            if (--jigFish[i].frame < 0) jigFish[i].frame = 3;
    }
}

void VirEvariSlotGameClass::MoveJigFish() {
    const int32_t k = currentFish;
    JigFish& fish = jigFish[k];
    JigFish& next = jigFish[k + 1];
    const int32_t w = JigFishWidth(k);
    const int32_t firstX = cellPositions[jigRow].x;
    const int32_t lastX = cellPositions[(ReelCount - 1) * RowCount + jigRow].x;
    const bool more = k < JigFishCount - 1 && k < targetFish;
    const bool swimsRight = k % 2 == 0;

    fish.x += swimsRight ? MoveStep : -MoveStep;
    if (k == targetFish && (swimsRight ? fish.x >= fish.endX + SwimOut : fish.x <= fish.endX - SwimOut)) {
        EndJackpotJig();
        return;
    }
    // The next fish swims in from the other side once this one's nose reaches the far reel.
    if (more && (swimsRight ? w + fish.x > lastX : fish.x < firstX + CellWidth)) {
        next.started = 1;
        next.x += swimsRight ? -MoveStep : MoveStep;
    }
    if (k > 0 && !fish.passed) {
        const JigFish& before = jigFish[k - 1];
        const bool passed = swimsRight ? w + fish.x > JigFishWidth(k - 1) + before.x : fish.x < before.x;
        if (passed) fish.passed = 1;
    }
    if (swimsRight ? fish.x > fish.endX : fish.x < fish.endX) {
        if (k != targetFish) fish.x = fish.endX;
        if (more) {
            PlayOnceIfAudible(BonusSample(FishGulp), EffectsVolumePercent());
            PlayOnceIfAudible(BonusSample(FishEaten), EffectsVolumePercent());
            currentFish = k + 1;
            labelStep = 0;
            next.started = 1;
        }
    }
}

void VirEvariSlotGameClass::EndJackpotJig() {
    const int32_t award = (1 << targetFish) * totalBet;
    spinWin += award;
    lineWins[inGameBonusLineIndex] = award;
    lastWin += award;
    for (BonusSound sound : {OnScreenLoop, ScreenBonusLoop})
        if (ZandorSample* sample = BonusSample(sound)) sample->Stop();
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
    inGameBonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void VirEvariSlotGameClass::DrawJackpotJig() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const Point cell = cellPositions[reel * RowCount + jigRow];
        if (jigPictures.blank) jigPictures.blank->Draw(cell.x, cell.y);
    }
    if (labelStep > 0) {
        const int32_t reel = currentFish % 2 == 0 ? 0 : ReelCount - 1;
        const Point cell = cellPositions[reel * RowCount + jigRow];
        if (ZandorSurface* label = jigPictures.labels[currentFish][labelStep - 1].get())
            label->Draw(cell.x, cell.y);
    }
    for (int32_t i = currentFish - 1; i <= currentFish + 1; ++i)
        if (i >= 0 && i < JigFishCount && jigFish[i].started && !jigFish[i + 1].passed) DrawJigFish(i);
    for (int spacer = 0; spacer < 4; ++spacer)
        if (jigPictures.spacers[spacer])
            jigPictures.spacers[spacer]->Draw(SpacerPoints[spacer].x, SpacerPoints[spacer].y);
}

void VirEvariSlotGameClass::DrawJigFish(int32_t i) {
    const JigFish& fish = jigFish[i];
    const int32_t w = JigFishWidth(i);
    const int32_t h = JigFishHeight(i);
    // The fish are seen only between the left edge of reel 1 and the right edge of reel 5.
    const int32_t left = cellPositions[jigRow].x;
    const int32_t right = cellPositions[(ReelCount - 1) * RowCount + jigRow].x + CellWidth;
    const bool clipped = fish.x < left || fish.x + w > right;
    const bool mouthOpen = i != 0 && !fish.passed && (clipped || i == currentFish);
    const int32_t picture = mouthOpen ? OpenMouthPicture : fish.frame;
    if (picture < 0 || picture >= JigFishPictures) return;
    ZandorSurface* surface = jigPictures.fish[i][picture].get();
    if (!surface) return;
    if (!clipped) {
        surface->Draw(fish.x, fish.y);
        return;
    }
    Rect part{0, 0, w, h};
    int32_t x = fish.x;
    if (fish.x < left) {
        part.left = left - fish.x;
        x = left;
    }
    if (fish.x + w > right) part.right = right - fish.x;
    if (part.right > part.left) surface->DrawPart(x, fish.y, &part);
}

void VirEvariSlotGameClass::DrawInGameBonusWin() {
    // The engine's announcement and paid text with the boxes over symbol 8; the boxes go over its
    // partner too.
    FiveReelSlotGameClass::DrawInGameBonusWin();
    DrawWinBoxesOnSymbol(InGameBonus1);
}
