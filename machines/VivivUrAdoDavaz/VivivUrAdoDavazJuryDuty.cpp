// Jury Duty: up to four trials, each a verdict and three jurors whose votes pay; the rules, the states
// and the hand-over to and from the engine. The courtroom's drawing and characters are apart.
#include <algorithm>
#include <iterator>
#include <string>

#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VivivUrAdoDavaz;

namespace {

// Without its picture a verdict button still takes clicks in a square of this size.
constexpr int MissingButtonSize = 100;

} // namespace

// The fade alpha rises one step per FadeStepMs (4 ms) and is capped at 255, so 500 ms gives 125
// and anything from 1020 ms on gives 255. Unsigned subtraction keeps the elapsed time right across
// the clock's wrap.
int32_t VivivUrAdoDavazSlotGameClass::FadeAlphaSince(uint32_t now, uint32_t start) {
    return static_cast<int32_t>(std::min<uint32_t>((now - start) / FadeStepMs, 255));
}

// Measured from leverStepTime, so every state change that resets leverStepTime restarts the fade.
int32_t VivivUrAdoDavazSlotGameClass::FadeAlpha(uint32_t now) const {
    return FadeAlphaSince(now, leverStepTime);
}

// Picks a charge not yet shown. Once all ChargeCount flags are set they are cleared, so the retry
// loop below always has at least one free index to find.
void VivivUrAdoDavazSlotGameClass::PickCharge() {
    if (std::all_of(std::begin(chargeUsed), std::end(chargeUsed), [](uint8_t used) { return used != 0; }))
        std::fill(std::begin(chargeUsed), std::end(chargeUsed), 0);
    int32_t index = static_cast<int32_t>(RandomUInt32() % ChargeCount);
    while (chargeUsed[index])
        index = static_cast<int32_t>(RandomUInt32() % ChargeCount);
    chargeIndex = index;
    chargeText = Charges[index];
    chargeUsed[index] = 1;
}

// Puts the bonus in Intro and resets every award, tally and choice. It gives each juror a fresh
// random vote and picks the first defendant.
void VivivUrAdoDavazSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = Intro;
    leverStepTime = now;
    award = 0;
    chosenCount = 0;
    currentJuror = 0;
    verdict = NoVerdict;
    agreements = 0;
    considering = voteShown = awardShown = 0;
    for (JurorState& juror : jurors)
        juror.vote = static_cast<uint8_t>(RandomUInt32() & 1u);
    ResetJudge(now);
    for (int32_t juror = 0; juror < JurorCount; ++juror)
        ResetJurorIdle(juror, now);
    for (int32_t each = 0; each < DefendantCount; ++each)
        ResetDefendant(each);
    StartPounding(3, now);
    // tried is cleared before the draw, so the first defendant is found without retries. The mask
    // & 3 gives 0 to 3, matching the four defendants.
    std::fill(std::begin(tried), std::end(tried), 0);
    defendant = static_cast<int32_t>(RandomUInt32() & 3u);
    while (tried[defendant])
        defendant = static_cast<int32_t>(RandomUInt32() & 3u);
    tried[defendant] = 1;
    ResetDefendant(defendant);
    PickCharge();
    typingStarted = 0;
    if (chargeFont) {
        chargeFont->SetRevealRate(ChargeRevealRate);
        chargeFont->ResetReveal();
    }
    guiltyTally = notGuiltyTally = 0;
    std::fill(std::begin(chosen), std::end(chosen), 0);
    PlayLoopedIfAudible(bonusMusicSample, MusicVolumePercent());
    PlayJurySample(CourtNoiseShortSample);
}

// Prepares the jury for a new trial: new random votes, idle poses, no verdict, and agreements and
// tallies back to zero. The chosen flags and tried are left to the caller.
void VivivUrAdoDavazSlotGameClass::ResetJurors() {
    const uint32_t now = timeGetTime();
    for (JurorState& juror : jurors)
        juror.vote = static_cast<uint8_t>(RandomUInt32() & 1u);
    for (int32_t juror = 0; juror < JurorCount; ++juror)
        ResetJurorIdle(juror, now);
    verdict = NoVerdict;
    agreements = 0;
    guiltyTally = notGuiltyTally = 0;
}

// Any index outside 0 to JurorCount-1, such as the -1 that currentJuror holds between picks, reads
// as 0, a guilty vote.
uint8_t VivivUrAdoDavazSlotGameClass::GetJurorVote(int32_t juror) const {
    return juror >= 0 && juror < JurorCount ? jurors[juror].vote : 0;
}

int32_t VivivUrAdoDavazSlotGameClass::TriedCount() const {
    return static_cast<int32_t>(
        std::count_if(std::begin(tried), std::end(tried), [](uint8_t t) { return t != 0; }));
}

// The multiplier comes from the number of defendants tried, the current one included, clamped to
// 1..4. Example: in the third trial with totalBet 50, base is 3 * 50 = 150, and a juror agreeing
// with the verdict pays 300.
int32_t VivivUrAdoDavazSlotGameClass::VoteAward() const {
    const int32_t trials = std::clamp(TriedCount(), 1, DefendantCount);
    const int32_t base = VoteMultipliers[trials - 1] * totalBet;
    return GetJurorVote(currentJuror) == verdict ? 2 * base : base;
}

// Must run while currentJuror still names the juror who just voted. UpdateJurorVote calls it
// before setting currentJuror to -1.
void VivivUrAdoDavazSlotGameClass::AddVoteAward() {
    if (GetJurorVote(currentJuror) == verdict) ++agreements;
    award += VoteAward();
}

// Returns true when the click was taken and moved the bonus on. Returns false when the click is
// ignored in the current state.
bool VivivUrAdoDavazSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case Intro:
        // Clicks during the intro fade-in are ignored.
        if (FadeAlpha(now) < 255) return false;
        spinState = Charge;
        leverStepTime = now;
        judge.head = JudgeLookRight;
        judge.lookRightStart = now;
        return true;
    case ChooseVerdict: {
        int32_t chosenVerdict = NoVerdict;
        // Both buttons are tested; the later one wins where they overlap.
        if (PointInPicture(x, y, courtPictures[GuiltyPicture], GuiltyButtonAt, MissingButtonSize))
            chosenVerdict = GuiltyVerdict;
        if (PointInPicture(x, y, courtPictures[NotGuiltyPicture], NotGuiltyButtonAt, MissingButtonSize))
            chosenVerdict = NotGuiltyVerdict;
        if (chosenVerdict == NoVerdict) return false;
        verdict = chosenVerdict;
        spinState = VerdictGiven;
        leverStepTime = now;
        PlayJurySample(CheckOffSample);
        // Only the look-right head set on entering Charge is reset; any other head is left as it
        // is.
        if (judge.head == JudgeLookRight) judge.head = JudgeNormal;
        return true;
    }
    case ChooseJuror:
        // Jurors already picked this trial are skipped, so each juror votes at most once per
        // trial. chosenCount counts the picks toward JurorsPerTrial.
        for (int32_t juror = 0; juror < JurorCount; ++juror) {
            if (chosen[juror]) continue;
            const Point corner = JurorButtonCorners[juror];
            if (!PointInRect(x, y, corner.x, corner.y, JurorButtonWidth, JurorButtonHeight)) continue;
            currentJuror = juror;
            chosen[juror] = 1;
            ++chosenCount;
            judge.head = JudgeLookLeft;
            spinState = JurorVotes;
            leverStepTime = now;
            phaseStart = now;
            considering = 1;
            voteShown = awardShown = 0;
            jurors[juror].armCycles = 0;
            jurors[juror].armStepTime = now;
            thinkingLineStarted = 0;
            defendantStates[defendant].head = DefendantLookLeftHead;
            return true;
        }
        return false;
    case Majority:
        // With defendants left, the next trial starts; after the fourth, the bonus ends on this
        // click.
        if (TriedCount() < DefendantCount)
            NextTrial();
        else
            EndJuryDuty();
        return true;
    case Unanimous:
        // award holds the running total of all trials so far, so a unanimous jury doubles all of
        // it. After the last trial a unanimous result shows JuryDutyOver and needs one more click
        // to end.
        award *= 2;
        if (TriedCount() < DefendantCount) {
            NextTrial();
        } else {
            spinState = JuryDutyOver;
            leverStepTime = now;
        }
        return true;
    case SorryState:
    case JuryDutyOver:
        EndJuryDuty();
        return true;
    default:
        // The count-up, the typing, the fades, a juror considering and the ruling take no clicks.
        return false;
    }
}

// The draw loop ends only while an untried defendant remains. Both callers check TriedCount() <
// DefendantCount first.
void VivivUrAdoDavazSlotGameClass::NextTrial() {
    const uint32_t now = timeGetTime();
    defendant = static_cast<int32_t>(RandomUInt32() & 3u);
    while (tried[defendant])
        defendant = static_cast<int32_t>(RandomUInt32() & 3u);
    tried[defendant] = 1;
    currentJuror = 0;
    chosenCount = 0;
    ResetJurors();
    ResetDefendant(defendant);
    spinState = Charge;
    PickCharge();
    typingStarted = 0;
    if (chargeFont) chargeFont->ResetReveal();
    std::fill(std::begin(chosen), std::end(chosen), 0);
    judge.head = JudgeLookRight;
    judge.lookRightStart = now;
    leverStepTime = now;
}

// Credits the bonus award to the free-spin win or the spin win, and also to lastWin. Statistics
// are recorded before the engine's EndBonusGame and EndSpin run.
void VivivUrAdoDavazSlotGameClass::EndJuryDuty() {
    lineWins[bonusLineIndex] = award;
    if (freeSpinsRunning)
        freeSpinWin += award;
    else
        spinWin += award;
    lastWin += award;
    RecordBonusStatistics();
    if (bonusMusicSample) bonusMusicSample->Stop();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

void VivivUrAdoDavazSlotGameClass::UpdateBonusGame() {
    // The scatter count-up runs alone; the courtroom is not updated during it.
    if (spinState == CountUp) {
        UpdateCountUp();
        return;
    }
    const uint32_t now = timeGetTime();
    UpdateCourtroom(now);
    switch (spinState) {
    case Charge: {
        if (FadeAlpha(now) < 255) break;
        ZandorSample* stenographer = jurySamples[StenographerSample];
        const int32_t length = static_cast<int32_t>(chargeText.size());
        // Without its font the charge has nothing to type.
        const int32_t revealed = chargeFont ? chargeFont->GetRevealCount() : length;
        // The typing starts with the stenographer, once: a sample that cannot play must not hold the
        // reveal at its first character.
        if (!typingStarted) {
            typingStarted = 1;
            // If nothing is revealed yet, the reveal restarts so the typing begins together with
            // the stenographer sound.
            if (revealed == 0 && chargeFont) chargeFont->ResetReveal();
            PlayJurySample(StenographerSample);
        } else if (stenographer && !stenographer->IsPlaying()) {
            PlayJurySample(StenographerSample);
        }
        // Once the whole charge is shown (at once when there is no font), the verdict buttons come
        // up and their blink timer starts.
        if (revealed >= length) {
            spinState = ChooseVerdict;
            if (stenographer) stenographer->Stop();
            verdictBlink = 0;
            verdictBlinkTime = now;
        }
        break;
    }
    case VerdictGiven:
        if (FadeAlpha(now) < 255) break;
        spinState = JurorsIn;
        leverStepTime = now;
        break;
    case JurorsIn:
        if (FadeAlpha(now) < 255) break;
        spinState = ChooseJuror;
        leverStepTime = now;
        break;
    case JurorVotes:
        UpdateJurorVote(now);
        break;
    case Ruling:
        // Waits resultPauseMs after TrialResult (1500 ms unanimous, 1000 ms majority) and until
        // the judge is neither twirling nor pounding. Then it starts pounding, with 3 for a
        // unanimous jury and otherwise 2.
        if (!MoreThan(now, leverStepTime, resultPauseMs) || judge.twirl || judge.pounding) break;
        StartPounding(agreements == 3 ? 3 : 2, now);
        break;
    default:
        break;
    }
}

// Runs one juror's turn in three timed phases, each measured from phaseStart: considering until
// the vote is cast, then voteShown, then awardShown.
void VivivUrAdoDavazSlotGameClass::UpdateJurorVote(uint32_t now) {
    JurorState& juror = jurors[currentJuror];
    if (considering) {
        if (UpdateConsidering(now)) CastVote(now);
        return;
    }
    if (voteShown) {
        // Only jurors 3 and 4 lower their raised arm, one frame per ManStepMs.
        if ((currentJuror == 3 || currentJuror == 4) && juror.armFrame > 0 &&
            MoreThan(now, juror.armStepTime, ManStepMs)) {
            --juror.armFrame;
            juror.armStepTime = now;
        }
        // At 400 ms the juror's head returns to head 0. At 1000 ms the judge looks ahead again,
        // with his next blink in 3000 to 4999 ms, and the award phase begins.
        if (MoreThan(now, phaseStart, 400) && juror.head != 0) {
            juror.head = 0;
            juror.blink = 0;
            juror.blinkStart = now;
        }
        if (MoreThan(now, phaseStart, 1000)) {
            judge.head = JudgeNormal;
            judge.blinkStart = now;
            judge.blinkDelay = RandomUInt32() % 2000u + 3000u;
            voteShown = 0;
            awardShown = 1;
            phaseStart = now;
            reactionReset = 0;
            PlayDefendantReaction();
        }
        return;
    }
    if (!awardShown) return;
    if (defendant == Man) UpdateManAnimations(now);
    const DefendantState& state = defendantStates[defendant];
    // About 600 ms into the award phase the defendant's head is reset, unless the Man's shake or
    // thumbs animation is still running.
    if (!reactionReset && MoreThan(now, phaseStart, 600)) {
        // The Man's own animation turns his head back when it ends.
        reactionReset = 1;
        if (!state.shake && !state.thumbs) ResetDefendantHead();
    }
    // The fade is full at 1020 ms, so in effect the 2000 ms wait decides when the award is added.
    if (FadeAlphaSince(now, phaseStart) < 255 || !MoreThan(now, phaseStart, 2000)) return;
    AddVoteAward();
    awardShown = 0;
    // The third pick ends the trial; otherwise play returns to choosing a juror, and currentJuror
    // holds -1 until the next click.
    if (chosenCount >= JurorsPerTrial) {
        TrialResult(now);
    } else {
        spinState = ChooseJuror;
        currentJuror = -1;
    }
}

// Records the juror's vote in the tally and shows the matching head. It plays the voice line named
// from the juror's stem; for example, "DumbGuy" with vote 1 gives "OITCDumbGuyNotGuilty.mp3".
void VivivUrAdoDavazSlotGameClass::CastVote(uint32_t now) {
    JurorState& juror = jurors[currentJuror];
    const JurorFiles& files = Jurors[currentJuror];
    if (juror.vote)
        ++notGuiltyTally;
    else
        ++guiltyTally;
    juror.head = juror.vote ? files.notGuiltyHead : files.guiltyHead;
    juror.armStepTime = now;
    std::string line = std::string("OITC") + files.voice + (juror.vote ? "NotGuilty.mp3" : "Guilty.mp3");
    PlayJurorVoice(line.c_str());
    PlayJurySample(CheckOffSample);
    considering = 0;
    voteShown = 1;
    phaseStart = now;
}

void VivivUrAdoDavazSlotGameClass::TrialResult(uint32_t now) {
    // Two or three of the three jurors agreeing gives a ruling. Fewer gives SorryState, and a
    // click there ends the whole bonus.
    if (agreements >= 2) {
        spinState = Ruling;
        PlayJurySample(CourtNoiseShortSample);
        resultPauseMs = agreements == 3 ? 1500 : 1000;
        leverStepTime = now;
        return;
    }
    spinState = SorryState;
    leverStepTime = now;
    StartPounding(3, now);
}
