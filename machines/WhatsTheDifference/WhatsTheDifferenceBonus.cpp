// The spot-the-difference bonus: its photographs and differences, its picks, timer and awards.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/KeptPicture.h"
#include "machines/WhatsTheDifference/WhatsTheDifference.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace WhatsTheDifference;

namespace {

// Fills a printf pattern with up to two numbers into a 192-byte buffer, cutting a longer name
// short; a pattern with one conversion ignores the second number, so PhotographPattern and
// PatchPattern share this helper.
std::string Numbered(const char* pattern, int first, int second = 0) {
    char name[192];
    std::snprintf(name, sizeof name, pattern, first, second);
    return name;
}

// Any side but RightSide, NoSide included, maps to the left picture's origin.
Point OriginOf(int32_t side) {
    return side == WhatsTheDifferenceSlotGameClass::RightSide ? RightPictureOrigin : LeftPictureOrigin;
}

} // namespace

// ----- Pictures and differences -----

void WhatsTheDifferenceSlotGameClass::SetUpLayout() {
    ResetMarkPositions();
}

// Puts the pick icons back at their table positions and clears the miss and found marker points,
// so no marker of the round before stays on screen.
void WhatsTheDifferenceSlotGameClass::ResetMarkPositions() {
    std::copy(std::begin(PickIconPoints), std::end(PickIconPoints), pickIconPoints);
    std::fill(std::begin(missPoints), std::end(missPoints), Point{});
    std::fill(std::begin(foundLeftPoints), std::end(foundLeftPoints), Point{});
    std::fill(std::begin(foundRightPoints), std::end(foundRightPoints), Point{});
}

void WhatsTheDifferenceSlotGameClass::ChooseDifferencePicture() {
    // A bonus game has at most ten rounds, so five of the fifteen photographs are always left.
    do {
        // Redraws until it lands on an unused photograph; pictureUsed is cleared only in
        // StartBonusGame, so no photograph repeats within one bonus.
        pictureIndex = static_cast<int32_t>(RandomUInt32() % PhotographCount);
    } while (pictureUsed[pictureIndex]);
    pictureUsed[pictureIndex] = 1;

    std::fill(std::begin(shown), std::end(shown), 0);
    std::fill(std::begin(found), std::end(found), 0);
    std::fill(std::begin(special), std::end(special), 0);
    // Picks five distinct differences of the ten by redrawing any index already shown.
    for (int32_t chosen = 0; chosen < ShownDifferences; ++chosen) {
        int32_t difference = 0;
        do {
            difference = static_cast<int32_t>(RandomUInt32() % DifferencesPerPhotograph);
        } while (shown[difference]);
        shown[difference] = 1;
    }
    int32_t specialDifference = 0;
    // The special difference is redrawn until it lands on a shown one, so the player can always
    // find it; finding it ends the round.
    do {
        specialDifference = static_cast<int32_t>(RandomUInt32() % DifferencesPerPhotograph);
    } while (!shown[specialDifference]);
    special[specialDifference] = 1;

    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    // Each round's photograph and patches go into the surfaces of the round before.
    LoadKeptJpeg(pictures.picture, Numbered(PhotographPattern, pictureIndex + 1));
    // Patches fill patches[0..4] in ascending difference order, the same order DrawBonusGame walks
    // shown[] to place them, so patch n lines up with the n-th shown rectangle.
    int32_t next = 0;
    for (int32_t difference = 0; difference < DifferencesPerPhotograph; ++difference)
        if (shown[difference])
            LoadKeptJpeg(pictures.patches[next++], Numbered(PatchPattern, pictureIndex + 1, difference + 1));
}

// Turns the screen point into picture pixels by subtracting the side's origin and returns the
// first shown difference, in table order, whose rectangle holds it; hidden differences never
// match. Both sides use the same table, so the same spot hits on either picture.
int32_t WhatsTheDifferenceSlotGameClass::DifferenceAt(int32_t side, int32_t x, int32_t y) const {
    const Point origin = OriginOf(side);
    for (int32_t difference = 0; difference < DifferencesPerPhotograph; ++difference) {
        if (!shown[difference]) continue;
        const Difference& d = DifferenceTable[pictureIndex][difference];
        if (PointInRect(x - origin.x, y - origin.y, d.x, d.y, d.w, d.h)) return difference;
    }
    return -1;
}

// Returns the centre of the difference's rectangle in screen pixels, clamping an out-of-range
// index to 0..9. Example: photograph 1, difference 0 is {5, 6, 81, 78}; the left origin {29, 99}
// gives {29 + 5 + 40, 99 + 6 + 39} = {74, 144}, and the right one gives {463, 144}.
Point WhatsTheDifferenceSlotGameClass::MarkerPoint(int32_t side, int32_t difference) const {
    const Point origin = OriginOf(side);
    const Difference& d =
        DifferenceTable[pictureIndex][std::clamp(difference, 0, DifferencesPerPhotograph - 1)];
    return Point{origin.x + d.x + d.w / 2, origin.y + d.y + d.h / 2};
}

// Each of the bonus's steps first makes its pictures, when not yet made.
void WhatsTheDifferenceSlotGameClass::InitBonusFontStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    MakeIfEmpty(pictures.font)->Init(25, 28, BonusFontSheet, 11, BonusFontWidths, 11, '0');
}

void WhatsTheDifferenceSlotGameClass::OpenBonusMoviesStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    // Both movies are only opened here; StartBonusGame and the bonus-complete click start the wipe
    // with ShowFrame(0) and Play(false), and UsePick starts the pick-lost movie.
    MakeIfEmpty(pictures.wipe)->Open(WipeMovieFile, true);
    MakeIfEmpty(pictures.pickLost)->Open(PickLostMovieFile, true);
}

void WhatsTheDifferenceSlotGameClass::LoadBonusScreenStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    MakeIfEmpty(pictures.background)->LoadFromFolder("BonusBackground800x600.psd", false);
    MakeIfEmpty(pictures.instructions)->LoadFromFolder("Instructions.psd", true);
    MakeIfEmpty(pictures.jackpot)->LoadFromFolder("Jackpot.psd", true);
    MakeIfEmpty(pictures.advance)->LoadFromFolder("Advance.psd", true);
    MakeIfEmpty(pictures.bonusComplete)->LoadFromFolder("BonusRoundComplete.psd", true);
    MakeIfEmpty(pictures.pickIcon)->LoadFromFolder("PickIcon.psd", true);
    MakeIfEmpty(pictures.right)->LoadFromFolder("Right.psd", true);
}

void WhatsTheDifferenceSlotGameClass::LoadRoundPicturesStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    for (int32_t round = 0; round < RoundCount; ++round)
        MakeIfEmpty(pictures.roundTitles[round])->LoadFromFolder(Numbered("Round%d.psd", round + 1), true);
    MakeIfEmpty(pictures.timerPointer)->LoadFromFolder("TimerPointer.psd", true);
    MakeIfEmpty(pictures.wrong)->LoadFromFolder("Wrong.psd", true);
    MakeIfEmpty(pictures.cross)->LoadFromFolder("X.psd", true);
}

void WhatsTheDifferenceSlotGameClass::MakePhotographStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    // Only creates the photograph and patch surfaces; ChooseDifferencePicture fills them with each
    // round's JPEGs.
    MakeIfEmpty(pictures.picture);
    for (Owned<ZandorSurface>& patch : pictures.patches)
        MakeIfEmpty(patch);
}

void WhatsTheDifferenceSlotGameClass::LoadRoundCompleteStep(int32_t) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    MakeIfEmpty(pictures.roundComplete)->LoadFromFolder("RoundComplete.psd", true);
}

void WhatsTheDifferenceSlotGameClass::UnloadBonusGraphics() {
    // Resetting the whole BonusPictures releases every bonus picture, font and movie at once;
    // later calls rebuild it through MakeIfEmpty.
    bonusPictures.reset();
}

// ----- Play -----

void WhatsTheDifferenceSlotGameClass::PlayBonusSample(ZandorSample* sample) {
    PlayOnceIfAudible(sample, EffectsVolumePercent());
}

// Resets every counter and mark for a fresh bonus of ten picks; the pick timer is set to
// PickSeconds but starts only when the instructions are clicked away.
void WhatsTheDifferenceSlotGameClass::StartBonusGame() {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    spinState = OpeningWipe;
    bonusWin = 0;
    foundCount = 0;
    missCount = 0;
    picksLeft = PickCount;
    bonusRound = 0;
    hitDifference = -1;
    hitSide = NoSide;

    std::fill(std::begin(missAnimating), std::end(missAnimating), 0);
    std::fill(std::begin(pickLostMarks), std::end(pickLostMarks), 0);
    for (MoveableItem& mover : missMovers)
        mover.SetPosition(0.0f, 0.0f);
    lastMissPick = 0;
    specialFound = 0;
    std::fill(std::begin(specialMarks), std::end(specialMarks), 0);

    bonusTimer.Set(0, 0, PickSeconds);
    fadeMover.SetPosition(0.0f, 0.0f);

    // Cleared before the first round is chosen, so photographs may repeat across bonuses but not
    // within one.
    std::fill(std::begin(pictureUsed), std::end(pictureUsed), 0);
    ChooseDifferencePicture();
    ResetAwardFloaters();
    activeFloaters = 0;

    PlayBonusSample(sounds.transition);
    // The wipe plays once from frame 0; UpdateBonusGame moves to Instructions when it stops, or on
    // the first update when there is no wipe movie.
    if (pictures.wipe) {
        pictures.wipe->ShowFrame(0);
        pictures.wipe->Play(false);
    }
}

void WhatsTheDifferenceSlotGameClass::EndBonusWithFade() {
    // fadeMover.x runs from 0 to 1 over CompleteFadeMs (500 ms); it is the alpha of the round- and
    // bonus-complete panels, and clicks in those states wait until it stops.
    fadeMover.SetPosition(0.0f, 0.0f);
    fadeMover.MoveTo(1.0f, 0.0f, CompleteFadeMs);
}

void WhatsTheDifferenceSlotGameClass::UpdateBonusGame() {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    const uint32_t now = timeGetTime();
    UpdateAwardFloaters();

    // busy collects miss animations and a playing pick-lost movie; UpdatePlay holds a timed-out
    // pick until they finish, so pick-loss effects don't overlap.
    bool busy = false;
    for (int32_t i = 0; i < PickCount; ++i) {
        if (missAnimating[i]) {
            // A miss mark fades in while its mover runs, then holds for MissHoldMs (450 ms) after
            // the last movement before it is drawn as a plain cross; leverStepTime serves every
            // miss slot as that stamp.
            if (missMovers[i].IsMoving()) {
                missMovers[i].Update();
                leverStepTime = now;
                busy = true;
            } else if (now - leverStepTime > MissHoldMs) {
                missAnimating[i] = 0;
            } else {
                busy = true;
            }
        }
        if (pickLostMarks[i]) {
            // A pick-lost mark lasts as long as the movie plays; when the movie has ended and no
            // pick is left, this is where the bonus ends.
            if (pictures.pickLost && pictures.pickLost->IsPlaying()) {
                pictures.pickLost->Update();
                busy = true;
            } else {
                pickLostMarks[i] = 0;
                if (picksLeft == 0) {
                    PlayBonusSample(sounds.over);
                    if (sounds.music) sounds.music->Stop();
                    spinState = BonusComplete;
                    EndBonusWithFade();
                }
            }
        }
    }

    switch (spinState) {
    case OpeningWipe:
        if (pictures.wipe && pictures.wipe->IsPlaying()) {
            pictures.wipe->Update();
        } else {
            // Once the opening wipe is done, the music fades in looped at the music volume
            // setting.
            spinState = Instructions;
            if (sounds.music)
                sounds.music->FadeIn(BonusMusicFadeInMs, MusicVolumePercent(), kFadeInPlayLooped);
        }
        break;
    case ClosingWipe:
        if (pictures.wipe && pictures.wipe->IsPlaying()) {
            pictures.wipe->Update();
        } else if (CountBusyFloaters() == 0) {
            // An award still in the air lands first: paying before it would lose it.
            PayOutBonus();
        }
        break;
    case Play:
        UpdatePlay(busy);
        break;
    case RoundComplete:
    // Both complete states only advance the fade; HandleBonusGameClick decides when they end.
    case BonusComplete:
        fadeMover.Update();
        break;
    default:
        break;
    }
}

void WhatsTheDifferenceSlotGameClass::UpdatePlay(bool busy) {
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    // Reads the time left before and after Update; in the last BeepFromSeconds (5) seconds a beep
    // sounds each time the whole-seconds value drops, e.g. 5.02 s then 4.98 s reads 5 then 4 and
    // beeps once.
    if (bonusTimer.IsRunning()) {
        int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
        bonusTimer.GetRemaining(hours, minutes, seconds, milliseconds);
        bonusTimer.Update();
        if (minutes <= 0 && seconds <= static_cast<int>(BeepFromSeconds)) {
            int laterHours = 0, laterMinutes = 0, laterSeconds = 0, laterMilliseconds = 0;
            bonusTimer.GetRemaining(laterHours, laterMinutes, laterSeconds, laterMilliseconds);
            if (laterSeconds < seconds) PlayBonusSample(sounds.secondBeep);
        }
    }

    // After the special find nothing happens until every award has landed (activeFloaters comes
    // from this frame's UpdateAwardFloaters), so bonusWin is whole before a panel shows.
    if (specialFound) {
        if (activeFloaters != 0) return;
        // bonusRound counts from 0, so RoundCount - 1 is the tenth round, which ends the bonus; an
        // earlier round pauses the timer and waits for a click, but only while a pick is left;
        // with none left, the pick-lost branch of UpdateBonusGame ends the bonus.
        if (bonusRound == RoundCount - 1) {
            if (sounds.music) sounds.music->Stop();
            PlayBonusSample(sounds.roundComplete);
            spinState = BonusComplete;
            EndBonusWithFade();
        } else if (picksLeft > 0) {
            PlayBonusSample(sounds.roundComplete);
            bonusTimer.Pause();
            spinState = RoundComplete;
            EndBonusWithFade();
            // Marks when the round ended; HandleBonusGameClick ignores clicks until
            // NextRoundWaitMs (750 ms) have passed since.
            leverStepTime = timeGetTime();
        }
        return;
    }

    if (bonusTimer.IsExpired() && activeFloaters == 0 && !busy) {
        // A pick lost by time: its mark clears on the next frame, which ends the game when none is left.
        pickLostMarks[std::clamp(lastMissPick, 0, PickCount - 1)] = 1;
        --picksLeft;
        PlayBonusSample(sounds.wrong);
        // With no pick left the timer stays expired and the bonus ends once the mark clears.
        if (picksLeft > 0) RestartPickTimer();
    }
}

void WhatsTheDifferenceSlotGameClass::RestartPickTimer() {
    bonusTimer.Set(0, 0, PickSeconds);
    bonusTimer.Start();
}

// Always returns false; what a click does depends only on the state, and clicks during either wipe
// do nothing.
bool WhatsTheDifferenceSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    switch (spinState) {
    case Instructions:
        spinState = Play;
        hitDifference = -1;
        hitSide = NoSide;
        bonusTimer.Start();
        break;
    case RoundComplete:
        // The click counts only once the complete panel has fully faded in and 750 ms have passed
        // since the round ended.
        if (fadeMover.IsMoving() || timeGetTime() - leverStepTime <= NextRoundWaitMs) break;
        ++bonusRound;
        hitDifference = -1;
        hitSide = NoSide;
        foundCount = 0;
        missCount = 0;
        spinState = Play;
        std::fill(std::begin(pickLostMarks), std::end(pickLostMarks), 0);
        lastMissPick = 0;
        specialFound = 0;
        std::fill(std::begin(specialMarks), std::end(specialMarks), 0);
        // The time left of the pick that found the special difference carries on.
        bonusTimer.Start();
        // Floaters are reset before the next photograph; UpdatePlay reaches RoundComplete only
        // with none active, so no award is lost.
        ResetMarkPositions();
        ResetAwardFloaters();
        ChooseDifferencePicture();
        break;
    case BonusComplete:
        // The closing wipe replays the same movie from frame 0; UpdateBonusGame pays out once it
        // stops and every floater has landed.
        if (fadeMover.IsMoving()) break;
        spinState = ClosingWipe;
        if (pictures.wipe) {
            pictures.wipe->ShowFrame(0);
            pictures.wipe->Play(false);
        }
        break;
    case Play:
        ClickDuringPlay(x, y);
        break;
    default:
        break;
    }
    return false;
}

// Icons are drawn at slots 0..picksLeft-1, so marking slot picksLeft - 1 puts the movie on the
// icon that the decrement removes; e.g. with 10 picks left the mark goes on slot 9 and 9 icons
// remain. Only one mark is kept at a time.
void WhatsTheDifferenceSlotGameClass::UsePick() {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    std::fill(std::begin(pickLostMarks), std::end(pickLostMarks), 0);
    const int32_t pick = std::clamp(picksLeft - 1, 0, PickCount - 1);
    pickLostMarks[pick] = 1;
    --picksLeft;
    if (pictures.pickLost) {
        pictures.pickLost->ShowFrame(0);
        pictures.pickLost->Play(false);
    }
}

void WhatsTheDifferenceSlotGameClass::ClickDuringPlay(int32_t x, int32_t y) {
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    // Clicks do nothing once the special difference is found, once no pick is left, or outside
    // both picture areas.
    if (specialFound || picksLeft <= 0) return;
    const bool left = PointInRect(x, y, LeftClickArea);
    if (!left && !PointInRect(x, y, RightClickArea)) return;

    // Both pictures are tested at the click itself, whatever the mouse has done since.
    hitSide = NoSide;
    hitDifference = DifferenceAt(LeftSide, x, y);
    if (hitDifference >= 0) {
        hitSide = LeftSide;
    } else {
        hitDifference = DifferenceAt(RightSide, x, y);
        if (hitDifference >= 0) hitSide = RightSide;
    }

    if (hitDifference >= 0) {
        const int32_t d = hitDifference;
        // Clicking a difference already found costs no pick and plays no sound.
        if (found[d]) return;
        // k is the find's index in this round's marker lists; with five shown differences it stays
        // within 0..4.
        const int32_t k = std::clamp(foundCount, 0, ShownDifferences - 1);
        foundLeftPoints[k] = MarkerPoint(LeftSide, d);
        foundRightPoints[k] = MarkerPoint(RightSide, d);
        // specialFound is set before StartFindAward, so FindAward sees it and pays the jackpot for
        // the tenth round's special find.
        if (special[d]) {
            specialMarks[k] = 1;
            specialFound = 1;
            PlayBonusSample(sounds.right2X);
        } else {
            PlayBonusSample(sounds.right);
        }
        ++foundCount;
        UsePick();
        StartFindAward(d, hitSide);
        found[d] = 1;
        RestartPickTimer();
        return;
    }

    // A miss.
    std::fill(std::begin(pickLostMarks), std::end(pickLostMarks), 0);
    // Saved so that a later timeout marks the same slot.
    lastMissPick = std::clamp(picksLeft - 1, 0, PickCount - 1);
    // Read before UsePick lowers picksLeft; when this was the last pick the timer is not
    // restarted, so it cannot take another pick.
    const bool lastPick = picksLeft <= 1;
    UsePick();
    PlayBonusSample(sounds.wrong);
    // Each miss takes the next slot and fades its wrong mark in over MissFadeMs (250 ms) at the
    // click point.
    if (missCount < PickCount) {
        const int32_t m = missCount;
        missAnimating[m] = 1;
        missMovers[m].SetPosition(0.0f, 0.0f);
        missMovers[m].MoveTo(1.0f, 0.0f, MissFadeMs);
        missPoints[m] = Point{x, y};
        ++missCount;
    }
    if (!lastPick) RestartPickTimer();
}

// ----- Awards -----

int32_t WhatsTheDifferenceSlotGameClass::FindAward() const {
    // Example: with a total bet of 40, a find in the third round (bonusRound 2) pays 40 x 3 = 120,
    // and the tenth round's special find pays 40 x 1000 = 40000.
    if (specialFound && bonusRound == RoundCount - 1) return totalBet * JackpotMultiplier;
    return totalBet * RoundMultipliers[std::clamp(bonusRound, 0, RoundCount - 1)];
}

void WhatsTheDifferenceSlotGameClass::StartFindAward(int32_t difference, int32_t side) {
    // The first idle floater: one still busy keeps its own amount.
    AwardFloater* floater = nullptr;
    for (AwardFloater& candidate : floaters)
        if (candidate.idle) {
            floater = &candidate;
            break;
        }
    if (!floater) return;
    floater->idle = 0;
    floater->fadingIn = 1;
    floater->timing.SetPosition(0.0f, 0.0f);
    floater->timing.MoveTo(1.0f, 0.0f, FloaterFadeMs);
    // The amount fades in at the centre of the found difference over FloaterFadeMs (350 ms);
    // UpdateAwardFloaters then flies it to the win counter.
    const Point at = MarkerPoint(side, difference);
    floater->position.SetPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    // The amount is fixed at the moment of the find, by that moment's round and special state.
    floater->amount = FindAward();
}

void WhatsTheDifferenceSlotGameClass::ResetAwardFloaters() {
    for (AwardFloater& floater : floaters) {
        floater.idle = 1;
        floater.fadingIn = floater.flying = floater.landing = 0;
        floater.amount = 0;
        floater.position.SetPosition(0.0f, 0.0f);
        floater.timing.SetPosition(0.0f, 0.0f);
    }
}

// Counts the floaters fading, flying or landing at the moment of the call, while activeFloaters
// holds the count from the last UpdateAwardFloaters.
int32_t WhatsTheDifferenceSlotGameClass::CountBusyFloaters() const {
    int32_t busy = 0;
    for (const AwardFloater& floater : floaters)
        busy += !floater.idle && (floater.fadingIn || floater.flying || floater.landing);
    return busy;
}

void WhatsTheDifferenceSlotGameClass::UpdateAwardFloaters() {
    // Recounted each frame and only tested against zero; a floater that passes two steps in one
    // frame counts twice.
    activeFloaters = 0;
    // The three steps run in turn, so a floater whose flight ends this frame also lands in it.
    for (AwardFloater& floater : floaters) {
        if (floater.idle) continue;
        if (floater.fadingIn) {
            ++activeFloaters;
            if (!floater.timing.IsMoving()) {
                floater.fadingIn = 0;
                floater.flying = 1;
                floater.position.MoveToAtSpeed(static_cast<float>(BonusWinCounterAt.x),
                                               static_cast<float>(BonusWinCounterAt.y), FloaterSpeed);
            } else {
                floater.timing.Update();
            }
        }
        if (floater.flying) {
            ++activeFloaters;
            if (!floater.position.IsMoving()) {
                floater.flying = 0;
                floater.landing = 1;
            } else {
                floater.position.Update();
            }
        }
        // Landing lasts one frame: the amount joins bonusWin and the floater is free again.
        if (floater.landing) {
            ++activeFloaters;
            floater.landing = 0;
            floater.idle = 1;
            bonusWin += floater.amount;
        }
    }
}

// The bonus win counter and every award on show on its way to it: an award counts from the moment it
// appears at the found difference.
int64_t WhatsTheDifferenceSlotGameClass::UnpaidFeatureWinnings() const {
    // Nothing is owed outside a running, triggered bonus in one of the bonus states 11 to 17.
    if (!bonusGameRunning || !bonusTriggered || spinState < OpeningWipe || spinState > BonusComplete)
        return 0;
    // A landing floater is added into bonusWin and set idle in the same update, so no amount is
    // counted twice.
    int64_t owed = bonusWin;
    for (const AwardFloater& floater : floaters)
        if (!floater.idle && (floater.fadingIn || floater.flying || floater.landing)) owed += floater.amount;
    return owed;
}

void WhatsTheDifferenceSlotGameClass::PayOutBonus() {
    // The bonus total goes into the bonus line's win slot only when the index lies within the
    // LineWinSlots array.
    if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    // Statistics are recorded before EndBonusGame; then the trigger is cleared and the spin ends.
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
