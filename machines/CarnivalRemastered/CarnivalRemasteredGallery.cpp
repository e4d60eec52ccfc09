// The shooting gallery: four rows of tin targets glide across the stall and the player shoots them
// with a crosshair. A hit knocks a target down and shows its prize, credits or extra bullets; misses
// cost nothing. With the bullets gone the keeper rates the credits won, and a click pays them.
#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/NumberedPictures.h"
#include "engine/PendingWin.h"
#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace CarnivalRemastered;

namespace {

// The water picture steps one frame each time more than this has passed, running forward to the
// last frame and back again.
constexpr uint32_t WaterStepMs = 75;
// Targets move at most this often, but each move is worked out from the real time elapsed, so
// their speed does not depend on how often frames are drawn.
constexpr uint32_t TargetsStepMs = 5;
// The wait before the next blink is this plus a random part below the spread, so it falls between
// 5000 and 12999 ms.
constexpr uint32_t BlinkWaitMs = 5000;
constexpr uint32_t BlinkWaitSpreadMs = 8000;
// Blink phases counted from blinkStart: after 10 ms the eye shows blink frame 0, after 75 ms frame
// 1, and after 150 ms the blink ends.
constexpr uint32_t BlinkClosingMs = 10;
constexpr uint32_t BlinkClosedMs = 75;
constexpr uint32_t BlinkEndMs = 150;
// Each knock-down frame is held a little more than this.
constexpr uint32_t HitStepMs = 50;
constexpr uint32_t BulletStepMs = 500;
// A hit runs frames 0 to 2 of its row's knock-down pictures; the target then shows DownPicture for
// the rest of the game.
constexpr int32_t LastHitFrame = 2;
constexpr int32_t DownPicture = 3; // picture 5 among the knock-down pictures 2 to 5
// Row 4 stands lower on the stall: its prizes sit this much lower.
constexpr int32_t BackRowPictureDrop = 15;
// Applied to row 3's credit text box, while BackRowPictureDrop moves its bullet prize picture.
constexpr int32_t BackRowTextDrop = 10;
// The "click to continue" picture is centred on this point.
constexpr Point ClickContinueCentre{400, 300};
constexpr int CentredText = kFontCenter | kFontCenterVertical;

constexpr const char* CarnyFontFile =
    "..\\Gfx\\SlotGames\\CarnivalRemastered\\Bonus\\CarnyBonusFont45x49.psd";
constexpr const char* TokenFontFile = "..\\Gfx\\SlotGames\\CarnivalRemastered\\Bonus\\TokenFont36x36.psd";
// Pixel widths of the glyphs for the digits 0 to 9, in that order.
constexpr int32_t CarnyFontWidths[10] = {41, 30, 37, 37, 43, 40, 39, 36, 38, 38};
constexpr int32_t TokenFontWidths[10] = {25, 19, 26, 25, 27, 27, 26, 26, 25, 26};

// The subtraction is unsigned, so it still gives the elapsed time when the millisecond clock
// wraps: now 5 and since 0xFFFFFFFE give 7.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// Targets are numbered row by row, so with TargetsPerRow targets a row, target i sits in row i /
// TargetsPerRow and column i % TargetsPerRow.
int32_t RowOf(int32_t target) {
    return target / TargetsPerRow;
}

void LoadPicture(Owned<ZandorSurface>& picture, const char* name, bool alpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}

} // namespace

// The bulb columns share one x each and take their y from the tables, so bulb i of column A and
// bulb i of column B light together.
void CarnivalRemasteredSlotGameClass::InitGalleryLayout() {
    keeperArea = KeeperArea;
    for (int32_t i = 0; i < BulbCount; ++i) {
        bulbPositionsA[i] = Point{BulbColumnAX, BulbColumnAY[i]};
        bulbPositionsB[i] = Point{BulbColumnBX, BulbColumnBY[i]};
    }
    std::copy(std::begin(LevelHeights), std::end(LevelHeights), levelHeights);
}

// ----- Start -----

void CarnivalRemasteredSlotGameClass::DealTargets() {
    // The first four targets hold the extra-bullet prizes from BulletTargets, and every other
    // target holds one of the twelve PrizeTable entries times the total bet, so credit prizes grow
    // with the bet.
    for (int32_t i = 0; i < TargetCount; ++i) {
        if (i < 4) {
            targetType[i] = ExtraBullets;
            targetValue[i] = BulletTargets[i];
        } else {
            targetType[i] = Credits;
            targetValue[i] = PrizeTable[RandomUInt32() % 12] * totalBet;
        }
    }
    // The last target stays out of the shuffle, so it always holds credits.
    for (int32_t swap = 0; swap < DealSwaps; ++swap) {
        // Drawing both indices below TargetCount - 1 keeps the last target out of every swap; i
        // equal to j leaves that swap with no effect.
        const int32_t i = static_cast<int32_t>(RandomUInt32() % (TargetCount - 1));
        const int32_t j = static_cast<int32_t>(RandomUInt32() % (TargetCount - 1));
        // Type and value are swapped together, so each prize keeps its kind.
        std::swap(targetType[i], targetType[j]);
        std::swap(targetValue[i], targetValue[j]);
    }
}

void CarnivalRemasteredSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = Aim;
    bonusTotal = 0;
    waterFrame = 0;
    hitFrame = 0;
    blinkFrame = 0;
    DealTargets();
    // Three triggering symbols give 5 bullets, four give 7, and any other count gives 9.
    bulletsLeft = featureTriggerCount == 3 ? 5 : featureTriggerCount == 4 ? 7 : 9;
    currentTarget = -1;
    bulletsPending = 0;
    bulletsAdded = 0;
    addingBullets = 0;
    // Every timer starts from now, so the first blink waits at least BlinkWaitMs and the first
    // move covers only real elapsed time.
    lastBlinkTime = blinkStart = waterStepTime = now;
    blinking = 0;
    waterRising = 1;
    showBulletsAnim = showDeadeye = showMaybe = showShootin = showSharpy = 0;
    for (int32_t i = 0; i < TargetCount; ++i) {
        targetActive[i] = 1;
        prizeShown[i] = 0;
        // Every target starts standing, with no prize showing, at its row's start x for its
        // column.
        targetX[i] = TargetRows[RowOf(i)].startX[i % TargetsPerRow];
    }
    targetsStepTime = now;
    for (LoopingMusicClass* music : {bonusMusic.get(), carnivalAmbience.get(), targetsLoop.get()})
        if (music) music->Play(MusicVolumePercent());
}

// ----- Every frame -----

void CarnivalRemasteredSlotGameClass::UpdateBonusGame() {
    // While the strength test runs it takes over the update; only the ambience keeps playing in
    // both games.
    const uint32_t now = timeGetTime();
    if (carnivalAmbience) carnivalAmbience->Update();
    if (inGameBonusTriggered) {
        UpdateStrengthTest(now);
        return;
    }
    if (bonusMusic) bonusMusic->Update();
    if (targetsLoop) targetsLoop->Update();
    UpdateGalleryScenery(now);
    UpdateGallery(now);
}

void CarnivalRemasteredSlotGameClass::UpdateGalleryScenery(uint32_t now) {
    // Ping-pong stepping: waterRising flips to 0 on reaching the last frame and back to 1 on
    // reaching frame 0.
    if (MoreThan(now, waterStepTime, WaterStepMs)) {
        waterStepTime = now;
        waterFrame += waterRising ? 1 : -1;
        if (waterFrame >= WaterFrames - 1) waterRising = 0;
        if (waterFrame <= 0) waterRising = 1;
    }
    if (MoreThan(now, targetsStepTime, TargetsStepMs)) {
        // Distance is elapsed seconds times the speed: 20 ms at 100 pixels a second moves each
        // target 2 pixels, left or right by the sign of its row's direction.
        const float distance = static_cast<float>(now - targetsStepTime) / 1000.0f * TargetsPixelsPerSecond;
        targetsStepTime = now;
        for (int32_t i = 0; i < TargetCount; ++i) {
            const TargetRow& row = TargetRows[RowOf(i)];
            targetX[i] += row.direction * distance;
            // A target keeps its prize when it comes round again.
            const bool gone = row.direction < 0 ? targetX[i] < row.wrapBeyond
                                                : (row.wrapAtEdge ? targetX[i] >= row.wrapBeyond
                                                                  : targetX[i] > row.wrapBeyond);
            // A target that passes its row's limit jumps back to wrapTo and keeps its type, value,
            // standing and prize display.
            if (gone) targetX[i] = row.wrapTo;
        }
    }
    // The wait is drawn again on every call, so the time until a blink varies from frame to frame
    // within 5000 to 12999 ms.
    const uint32_t blinkWait = BlinkWaitMs + RandomUInt32() % BlinkWaitSpreadMs;
    // The keeper never blinks while one of his animations plays.
    if (MoreThan(now, lastBlinkTime, blinkWait) && PlayingKeeperAnimation() < 0) {
        blinking = 1;
        lastBlinkTime = blinkStart = now;
    }
    if (blinking) {
        const uint32_t elapsed = now - blinkStart;
        if (elapsed > BlinkEndMs)
            blinking = 0;
        else if (elapsed > BlinkClosedMs)
            blinkFrame = 1;
        else if (elapsed > BlinkClosingMs)
            blinkFrame = 0;
    }
}

// Aim and GalleryEnd change only on a click, so they take no update here.
void CarnivalRemasteredSlotGameClass::UpdateGallery(uint32_t now) {
    switch (spinState) {
    case KnockDown:
        UpdateKnockDown(now);
        break;
    case Prize:
        UpdatePrize();
        break;
    case AddingBullets:
        UpdateAddingBullets(now);
        break;
    case Keeper:
        UpdateKeeper(now);
        break;
    default:
        break;
    }
}

void CarnivalRemasteredSlotGameClass::UpdateKnockDown(uint32_t now) {
    // Without a valid target there is nothing to knock down, so play goes back to aiming.
    if (currentTarget < 0 || currentTarget >= TargetCount) {
        spinState = Aim;
        return;
    }
    // The knock sounds once the shot has rung out; a knock already sounding is left to finish.
    if (shootTargetSample && !(jingleSample && jingleSample->IsPlaying()) && !shootTargetSample->IsPlaying())
        PlayOnceIfAudible(shootTargetSample, EffectsVolumePercent());
    // Marking the target down at once stops HitTestTargets from returning it again.
    targetActive[currentTarget] = 0;
    // The frame advances one step each time more than HitStepMs has passed: 0 to 1, 1 to 2, and on
    // the next step the prize is shown, so a knock-down takes at least three steps of over 50 ms.
    if (!MoreThan(now, hitStepTime, HitStepMs)) return;
    hitStepTime = now;
    if (hitFrame < LastHitFrame) {
        ++hitFrame;
        return;
    }
    hitFrame = 0;
    prizeShown[currentTarget] = 1;
    spinState = Prize;
}

void CarnivalRemasteredSlotGameClass::UpdatePrize() {
    if (currentTarget < 0 || currentTarget >= TargetCount) {
        spinState = Aim;
        return;
    }
    // A bullet prize keeps currentTarget set; UpdateKeeper later reads it to choose the bullets
    // animation over a rating.
    if (targetType[currentTarget] == ExtraBullets) {
        bulletsPending += targetValue[currentTarget];
        bulletsAdded = 0;
        bulletStepTime = timeGetTime();
        spinState = AddingBullets;
        return;
    }
    // Credits join the total here, one time per hit, because the Prize state lasts a single
    // update.
    bonusTotal += targetValue[currentTarget];
    ratingFrame = 0;
    currentTarget = -1;
    // With bullets left the player aims again; otherwise the keeper rates the total.
    spinState = bulletsLeft > 0 ? Aim : Keeper;
}

void CarnivalRemasteredSlotGameClass::UpdateAddingBullets(uint32_t now) {
    // Bullets arrive one at a time, each more than BulletStepMs after the last.
    if (!MoreThan(now, bulletStepTime, BulletStepMs)) return;
    bulletStepTime = now;
    if (bulletsPending > 0) {
        --bulletsPending;
        ++bulletsLeft;
        ++bulletsAdded;
        addingBullets = 1;
        // Each added bullet plays the next jingle up: the first plays FirstToneJingle, the second
        // the one after it.
        PlayJingle(FirstToneJingle - 1 + bulletsAdded, 0);
        return;
    }
    // With all pending bullets added, the keeper state plays the bullets animation, since
    // currentTarget still points at a bullet target, and then returns to Aim.
    addingBullets = 0;
    ratingFrame = 0;
    spinState = Keeper;
}

int32_t CarnivalRemasteredSlotGameClass::PlayingKeeperAnimation() const {
    // The position of each flag must match its animation number, because UpdateKeeper raises and
    // clears flags by that number; the first raised flag in this order is returned.
    const uint8_t flags[KeeperAnimationCount] = {showBulletsAnim, showMaybe, showShootin, showSharpy,
                                                 showDeadeye};
    for (int32_t kind = 0; kind < KeeperAnimationCount; ++kind)
        if (flags[kind]) return kind;
    return -1;
}

void CarnivalRemasteredSlotGameClass::UpdateKeeper(uint32_t now) {
    uint8_t* flags[KeeperAnimationCount] = {&showBulletsAnim, &showMaybe, &showShootin, &showSharpy,
                                            &showDeadeye};
    // An animation is chosen only when none is playing, so a choice lasts until its last frame.
    int32_t kind = PlayingKeeperAnimation();
    if (kind < 0) {
        const bool afterBullets =
            currentTarget >= 0 && currentTarget < TargetCount && targetType[currentTarget] == ExtraBullets;
        if (afterBullets) {
            kind = BulletsAnim;
        } else {
            // Ratings compare credits, so larger bets rate better.
            kind = MaybeAnim;
            // The chosen rating is the highest-numbered one from MaybeAnim up whose minimum total
            // the credits reach; Maybe is kept when none is reached.
            for (int32_t rating = MaybeAnim; rating < KeeperAnimationCount; ++rating)
                if (bonusTotal >= KeeperAnimations[rating].minimumTotal) kind = rating;
        }
        *flags[kind] = 1;
    }
    const KeeperAnimation& animation = KeeperAnimations[kind];
    // One frame each time more than the animation's period has passed, with its jingle on the
    // first step.
    if (static_cast<double>(now - ratingStepTime) <= animation.periodMs) return;
    ratingStepTime = now;
    if (ratingFrame == 0) PlayJingle(animation.jingle, 0);
    if (ratingFrame < animation.lastFrame) {
        ++ratingFrame;
        return;
    }
    *flags[kind] = 0;
    ratingFrame = 0;
    // The bullets animation sends play back to aiming; a rating ends the gallery and starts the
    // "click to continue" fade from leverStepTime.
    if (kind == BulletsAnim) {
        currentTarget = -1;
        spinState = Aim;
    } else {
        spinState = GalleryEnd;
        leverStepTime = now;
    }
}

// ----- Clicks -----

int32_t CarnivalRemasteredSlotGameClass::HitTestTargets(int32_t x, int32_t y) const {
    // The keeper's box includes its edges, and shots on him or outside ShotMinX to ShotMaxX hit
    // nothing.
    const bool onKeeper = x >= keeperArea.x && x <= keeperArea.x + keeperArea.width && y >= keeperArea.y &&
                          y <= keeperArea.y + keeperArea.height;
    if (onKeeper || x < ShotMinX || x > ShotMaxX) return -1;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The first standing target under the point wins; lower numbers are nearer rows, drawn in
    // front, so overlapping targets resolve to the one seen on top.
    for (int32_t i = 0; i < TargetCount; ++i)
        if (targetActive[i] && targetX[i] < fx && fx < targetX[i] + TargetWidth && targetY[i] < fy &&
            fy < targetY[i] + TargetHeight)
            return i;
    return -1;
}

bool CarnivalRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The strength test takes no clicks.
    if (inGameBonusTriggered) return false;
    if (spinState == Aim && bulletsLeft > 0) {
        // The shot sound plays on every shot, but a miss returns before a bullet is spent.
        PlayJingle(ShotJingle, 0);
        currentTarget = HitTestTargets(x, y);
        if (currentTarget < 0) return false;
        --bulletsLeft;
        hitFrame = 0;
        hitStepTime = timeGetTime();
        spinState = KnockDown;
        PlayOnceIfAudible(shootTargetSample, EffectsVolumePercent());
        return true;
    }
    // Only the end screen's click pays; any other click is ignored.
    if (spinState == GalleryEnd) {
        PayGallery();
        return true;
    }
    return false;
}

void CarnivalRemasteredSlotGameClass::PayGallery() {
    // The gallery total becomes the bonus line's win and is added to the spin's win and the last
    // win before the spin ends.
    lineWins[bonusLineIndex] = bonusTotal;
    spinWin += bonusTotal;
    lastWin += bonusTotal;
    RecordBonusStatistics();
    for (LoopingMusicClass* music : {bonusMusic.get(), carnivalAmbience.get(), targetsLoop.get()})
        if (music) music->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// Leaving mid-feature pays what was shown: in the gallery the prizes knocked down so far, the one on
// show before it joins the total too; in the strength test the spin's own win, which the test keeps and
// adds its award to, with the award once the weight has shown it.
int64_t CarnivalRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        int64_t shown = SpinWinOnShow(*this);
        // The award is in spinWin from the test's start but shown only when the weight tops out.
        if (spinState >= StrengthFadeIn && spinState <= Rise) shown -= lineWins[inGameBonusLineIndex];
        return shown;
    }
    // The gallery states are matched by their order in the state numbering: Aim through Prize,
    // plus GalleryEnd.
    const bool gallery =
        bonusGameRunning && ((spinState >= Aim && spinState <= Prize) || spinState == GalleryEnd);
    if (!gallery) return 0;
    int64_t shown = bonusTotal;
    // In the Prize state a credit prize is on show but UpdatePrize has not added it yet, so it is
    // counted here.
    if (spinState == Prize && currentTarget >= 0 && currentTarget < TargetCount &&
        targetType[currentTarget] == Credits)
        shown += targetValue[currentTarget];
    return shown;
}

// ----- The crosshair -----

bool CarnivalRemasteredSlotGameClass::UsesStandardCursor() {
    return !HasOwnCursor();
}
bool CarnivalRemasteredSlotGameClass::HasOwnCursor() {
    // The crosshair is used only in the gallery, not in the strength test or while the feature
    // waits to start.
    return bonusTriggered && !inGameBonusTriggered && spinState != SpinState::FeaturePending;
}
void CarnivalRemasteredSlotGameClass::DrawCursor() {
    const Point mouse = GetMousePosition();
    if (crosshairPicture) crosshairPicture->Draw(mouse.x, mouse.y);
}

// ----- Drawing -----

void CarnivalRemasteredSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawStrengthTest();
    else
        DrawGallery();
}

void CarnivalRemasteredSlotGameClass::DrawGallery() {
    if (mountainsPicture) mountainsPicture->Draw(MountainsPosition.x, MountainsPosition.y);
    // From the back row to the front, each row in front of the grass behind it.
    for (int32_t row = 3; row >= 0; --row) {
        DrawTargetRow(row);
        if (row > 0) {
            if (grassPictures[row - 1])
                grassPictures[row - 1]->Draw(GrassPositions[row - 1].x, GrassPositions[row - 1].y);
        } else if (waterFrame >= 0 && waterFrame < WaterFrames && waterFrames[waterFrame]) {
            waterFrames[waterFrame]->Draw(WaterPosition.x, WaterPosition.y);
        }
    }
    if (frontLayer) frontLayer->Draw(0, 0);
    // At most BulletPositions bullet pictures are drawn, however many bullets remain.
    for (int32_t i = 0; i < std::min(bulletsLeft, BulletPositions); ++i)
        if (bulletPicture)
            bulletPicture->Draw(FirstBulletPosition.x, FirstBulletPosition.y + BulletSpacing * i);
    const int32_t kind = PlayingKeeperAnimation();
    if (kind >= 0) {
        // The frame is clamped to the pictures the animation has, so a step count past them holds
        // the last picture.
        const int32_t frame = std::clamp(ratingFrame, 0, KeeperAnimations[kind].pictures - 1);
        if (keeperFrames[kind][frame]) keeperFrames[kind][frame]->Draw(KeeperPosition.x, KeeperPosition.y);
    } else {
        if (carnyStill) carnyStill->Draw(KeeperPosition.x, KeeperPosition.y);
        // Masking to one bit keeps the index inside the two blink pictures.
        if (blinking && blinkFrames[blinkFrame & 1])
            blinkFrames[blinkFrame & 1]->Draw(BlinkPosition.x, BlinkPosition.y);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", bonusTotal);
    if (carnyBonusFont) carnyBonusFont->DrawText(TotalPosition.x, TotalPosition.y, text, kFontCenterVertical);
    if (spinState == GalleryEnd && clickContinuePicture) {
        // Alpha rises by one every 5 ms from the end of the rating and reaches full at 1275 ms.
        const int alpha = static_cast<int>(std::min<uint32_t>((timeGetTime() - leverStepTime) / 5, 255));
        clickContinuePicture->DrawBlended(ClickContinueCentre.x - clickContinuePicture->Width() / 2,
                                          ClickContinueCentre.y - clickContinuePicture->Height() / 2, alpha);
    }
}

void CarnivalRemasteredSlotGameClass::DrawTargetRow(int32_t row) {
    for (int32_t i = row * TargetsPerRow; i < (row + 1) * TargetsPerRow; ++i) {
        const int32_t x = static_cast<int32_t>(targetX[i]);
        const int32_t y = static_cast<int32_t>(targetY[i]);
        ZandorSurface* picture = nullptr;
        // Only the target being knocked down plays its hit frames; a target down earlier shows the
        // down picture.
        if (spinState == KnockDown && i == currentTarget)
            picture = knockDownFrames[row][std::clamp(hitFrame, 0, LastHitFrame)];
        else if (targetActive[i])
            picture = standingTargets[row];
        else
            picture = knockDownFrames[row][DownPicture];
        if (picture) picture->Draw(x, y);
    }
    // Prizes are drawn after their row's targets, so they sit on top of them.
    DrawTargetPrizes(row);
}

void CarnivalRemasteredSlotGameClass::DrawTargetPrizes(int32_t row) {
    const int32_t pictureDrop = row == 3 ? BackRowPictureDrop : 0;
    const int32_t textDrop = row == 3 ? BackRowTextDrop : 0;
    char text[32];
    for (int32_t i = row * TargetsPerRow; i < (row + 1) * TargetsPerRow; ++i) {
        if (!prizeShown[i]) continue;
        const int32_t x = static_cast<int32_t>(targetX[i]);
        const int32_t y = static_cast<int32_t>(targetY[i]);
        if (targetType[i] == ExtraBullets) {
            if (extraBulletsPicture) extraBulletsPicture->Draw(x + 8, y + pictureDrop);
        } else if (carnyBonusFont) {
            FormatNumber(text, targetValue[i], false);
            // The value is centred in a 200 by 49 pixel box starting 35 pixels left of the target.
            carnyBonusFont->DrawTextInBox(x - 35, y + 10 + textDrop, x + 165, y + 59 + textDrop, text,
                                          CentredText);
        }
    }
}

// ----- Pictures -----

namespace {

// Pictures numbered from `first` by a printf pattern, one per picture, with alpha.
void LoadNumbered(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int32_t first) {
    LoadNumberedPictures(pictures, pattern, first, true);
}

} // namespace

void CarnivalRemasteredSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Each font holds ten glyphs, the digits from '0', with the widths from its table.
    MakeIfEmpty(carnyBonusFont)->Init(45, 49, CarnyFontFile, 10, CarnyFontWidths, 10, '0');
    MakeIfEmpty(tokenFont)->Init(36, 36, TokenFontFile, 10, TokenFontWidths, 10, '0');
}

void CarnivalRemasteredSlotGameClass::LoadWaterStep(int32_t) {
    LoadNumbered(waterFrames, "Anims\\waterAnims\\water_%d.PSD", 1);
}

void CarnivalRemasteredSlotGameClass::LoadBlinkAndKnockDownStep(int32_t) {
    LoadNumbered(blinkFrames, "Anims\\carnyBlink%d.PSD", 1);
    for (int32_t row = 0; row < 4; ++row)
        LoadNumbered(std::span(knockDownFrames[row]).first(4), TargetPictureFiles[row].knockDown, 2);
}

// Bullets, deadeye, sharpy, maybe and shootin', one animation a step from 70 to 90.
void CarnivalRemasteredSlotGameClass::LoadKeeperStep(int32_t progress) {
    static constexpr int32_t StepKinds[5] = {BulletsAnim, DeadeyeAnim, SharpyAnim, MaybeAnim, ShootinAnim};
    // Progress 70, 75, 80, 85 and 90 choose entries 0 to 4; progress must lie from 70 to 94 to
    // stay inside StepKinds.
    const int32_t kind = StepKinds[(progress - 70) / 5];
    const KeeperAnimation& animation = KeeperAnimations[kind];
    LoadNumbered(std::span(keeperFrames[kind]).first(animation.pictures), animation.pattern,
                 animation.firstNumber);
}

void CarnivalRemasteredSlotGameClass::LoadStandingTargetsStep(int32_t) {
    for (int32_t row = 0; row < 4; ++row)
        LoadPicture(standingTargets[row], TargetPictureFiles[row].standing);
}

void CarnivalRemasteredSlotGameClass::LoadBellStep(int32_t) {
    // Numbered from 0 with two digits, as BellRing00, BellRing01 and so on.
    LoadNumbered(bellRingFrames, "BellRing%02d.psd", 0);
}

void CarnivalRemasteredSlotGameClass::LoadGuyStep(int32_t) {
    LoadNumbered(guyFrames, "Guy%02d.psd", 0);
}

void CarnivalRemasteredSlotGameClass::LoadPaddleStep(int32_t) {
    LoadNumbered(strikerPaddleFrames, "StrikerPaddle%02d.psd", 0);
}

// What the bonus's own steps made; the plan's rows free the rest.
void CarnivalRemasteredSlotGameClass::UnloadBonusGraphics() {
    // Each owned font and picture is released, so later loading steps make them again.
    for (Owned<FontClass>* font : {&carnyBonusFont, &tokenFont})
        font->reset();
    for (Owned<ZandorSurface>& picture : waterFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : blinkFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : standingTargets)
        picture.reset();
    for (auto& row : knockDownFrames)
        for (Owned<ZandorSurface>& picture : row)
            picture.reset();
    for (auto& animation : keeperFrames)
        for (Owned<ZandorSurface>& picture : animation)
            picture.reset();
    for (Owned<ZandorSurface>& picture : bellRingFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : guyFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : strikerPaddleFrames)
        picture.reset();
}
