// Features on the spin road: the hand-over to free spins, bonus games and in-game bonuses after a
// triggering spin, and the free-spin round from its start to the base window coming back.
#include <algorithm>

#include "casino/GameManager.h"
#include "casino/MP3PlayerClass.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

namespace {
constexpr uint32_t FreeSpinWaitMs = 2000;
// The base window fades back in over 255 steps of 10 ms when a round ends.
constexpr uint32_t FadeStepMs = 10;
constexpr uint32_t FadeSteps = 255;
} // namespace

void FiveReelSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = 3000;
}

void FiveReelSlotGameClass::UpdateFeaturePending() {
    const uint32_t now = timeGetTime();
    if (int64_t{now - featureStartTime} <= featureStartDelay) return;
    if (freeSpinsTriggered) {
        InitPayTable();
        InitReelStrips();
        StartFreeSpins();
        spinState = SpinState::Idle;
        reelMotion.reelScrollTime = now;
        StartFreeSpinMusic();
    } else if (inGameBonusTriggered) {
        spinState += 2;
        inGameBonusRunning = 1;
        StartInGameBonus();
        leverStepTime = now;
    } else {
        spinState += 1;
        bonusGameRunning = 1;
        BeginBonusGame();
        StartBonusGame();
    }
}

// The ambience and the jukebox make way for the bonus game's own sounds.
void FiveReelSlotGameClass::BeginBonusGame() {
    if (!TheJukebox) return;
    jukeboxPlayingAtBonus = TheJukebox->IsPlaying() ? 1 : 0;
    if (TheGameManager) TheGameManager->PauseAmbience();
    TheJukebox->Suspend();
    TheJukebox->SetVisible(false);
    bonusGamePausedSounds = 1;
}

void FiveReelSlotGameClass::EndBonusGame() {
    if (TheGameManager) TheGameManager->ReportChallengeEvent(ChallengeEventKind::BonusRoundEnded, 1);
    ResumeAfterBonusGame();
}

void FiveReelSlotGameClass::ReevaluateSpin() {
    ClearWinResults(MaxPaylines);
    EvaluateWins();
    lastWin = freeSpinsRunning ? freeSpinWin : spinWin;
    // The bonus that changed the window is over; a bonus game it uncovered still follows.
    inGameBonusTriggered = 0;
    EndSpin();
}

void FiveReelSlotGameClass::StartFreeSpins() {
    if (freeSpinsRunning) return;
    // The base window comes back when the round ends.
    SaveReelsClearingWins();
    BeginFreeSpinRound();
}

void FiveReelSlotGameClass::SaveReels() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            savedReelWindow[reel][row] = reelWindow[reel][row];
            savedReelPositions[reel][row] = reelPositions[reel][row];
        }
}

void FiveReelSlotGameClass::SaveReelsClearingWins() {
    SaveReels();
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
    std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
}

void FiveReelSlotGameClass::BeginFreeSpinRound() {
    winCycleDone = 1;
    winCycleDoneTime = timeGetTime();
    freeSpinsTriggered = 0;
    freeSpinsRunning = 1;
    shownLineChanged = 1;
    reelMotion.nextReelToStop = 0;
    freeSpinBaseWin = spinWin;
    spinWin = 0;
    freeSpinWin = 0;
    freeSpinsPlayed = 0;
}

bool FiveReelSlotGameClass::UpdateFreeSpinPause() {
    if (!freeSpinsRunning || freeSpinWin != 0) return false;
    if (spinState != SpinState::ShowWins && spinState != SpinState::Idle) return false;
    const uint32_t now = timeGetTime();
    const bool winsShown = winCycleDone && now - winCycleDoneTime > FreeSpinWaitMs;
    if (freeSpinsLeft > 0) {
        if (winsShown && spinState != SpinState::Idle) {
            spinState = SpinState::Idle;
            reelMotion.reelScrollTime = now;
        }
        return false;
    }
    if (!winsShown) {
        freeSpinFadeStart = now;
        return false;
    }
    return true;
}

void FiveReelSlotGameClass::CountUpFreeSpinWin() {
    const uint32_t now = timeGetTime();
    if (freeSpinWin > 0) {
        const int32_t step = CountUpStep(freeSpinWin, creditMeter);
        freeSpinWin -= step;
        if (freeSpinLineIndex >= 0 && freeSpinLineIndex < LineWinSlots) lineWins[freeSpinLineIndex] += step;
        winCycleDoneTime = now;
        if (freeSpinWin == 0) {
            if (freeSpinsLeft <= 0) OnFreeSpinsExhausted();
            freeSpinFadeStart = now;
        }
        return;
    }
    if (freeSpinsLeft > 0) return;
    OnFreeSpinsExhausted();
    if (winCycleDone && now - winCycleDoneTime > FreeSpinWaitMs &&
        (now - freeSpinFadeStart) / FadeStepMs >= FadeSteps)
        CloseFreeSpinRound();
}

void FiveReelSlotGameClass::RestoreSavedReels() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            reelWindow[reel][row] = savedReelWindow[reel][row];
            reelPositions[reel][row] = savedReelPositions[reel][row];
        }
        // Only three positions are saved; the one above the window follows the top row, so no symbol of
        // the round's strips scrolls in on the next spin.
        reelPositions[reel][3] = (savedReelPositions[reel][2] + StripLength - 1) % StripLength;
    }
}

void FiveReelSlotGameClass::LeaveFreeSpinRound() {
    StopFreeSpinMusic();
    for (ZandorSample* sample : {winSample.get(), extraSample.get()})
        if (sample) sample->Stop();
    freeSpinsRunning = 0;
    shownLineChanged = 0;
    shownLine = -1;
    winAnimStep = 0;
    RestoreSavedReels();
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    const int32_t lines = std::clamp(lineCount, 0, MaxPaylines);
    std::fill(lineSymbol, lineSymbol + lines, 0);
    std::fill(lineRunLength, lineRunLength + lines, 0);
    std::fill(lineWins, lineWins + lines, 0);
    for (int32_t index : {scatterLineIndex, bonusLineIndex, inGameBonusLineIndex})
        if (index >= 0 && index < LineWinSlots) lineWins[index] = 0;
    // A longer win list goes too, but for the round's total.
    for (int32_t index = lines; index < std::min(spinWinEntries, LineWinSlots); ++index) {
        if (index < MaxPaylines) lineSymbol[index] = lineRunLength[index] = 0;
        if (index != freeSpinLineIndex) lineWins[index] = 0;
    }

    // The base game's strips and pays come back.
    InitReelStrips();
    InitPayTable();
}

void FiveReelSlotGameClass::CloseFreeSpinRound() {
    LeaveFreeSpinRound();
    // The base window is paid again.
    EvaluateWins();
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    OnFreeSpinsEnded();

    // The round's total joins the base win: on the line that triggered it when a line did, else in its
    // own pseudo-line. Struck-out lines carry -1, so a machine without a free-spin symbol matches none.
    const bool totalIndexValid = freeSpinLineIndex >= 0 && freeSpinLineIndex < LineWinSlots;
    const int32_t total = totalIndexValid ? lineWins[freeSpinLineIndex] : 0;
    int32_t triggerLine = -1;
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played && triggerLine < 0 && freeSpinSymbol > 0; ++line)
        if (lineSymbol[line] == freeSpinSymbol) triggerLine = line;
    if (triggerLine >= 0) {
        lineWins[triggerLine] = total;
        spinWin += total;
    } else if (total > 0) {
        spinWin += total;
    }
    // The round is recorded from the pseudo-line, so it is cleared only after the record: a round
    // whose total moved onto its trigger line would otherwise count as won nothing.
    RecordFreeSpinStatistics();
    if (triggerLine >= 0 && totalIndexValid) lineWins[freeSpinLineIndex] = 0;
    lastWin = spinWin;
    if (reportsFreeSpinRoundEnd && TheGameManager)
        TheGameManager->ReportChallengeEvent(ChallengeEventKind::FreeSpinRoundEnded, 1);
    EndSpin();
}

int32_t FiveReelSlotGameClass::ContinueFreeSpins() {
    const uint32_t now = timeGetTime();
    if (spinState == SpinState::ShowWins) {
        if (freeSpinWin > 0) {
            // The spin's win goes into the round's total at once.
            if (freeSpinLineIndex >= 0 && freeSpinLineIndex < LineWinSlots)
                lineWins[freeSpinLineIndex] += freeSpinWin;
            freeSpinWin = 0;
            freeSpinFadeStart = now;
            winCycleDone = 1;
            winCycleDoneTime = now;
            if (freeSpinsLeft > 0) {
                spinState = SpinState::Idle;
                reelMotion.reelScrollTime = now;
                return 0;
            }
            OnFreeSpinsExhausted();
        } else {
            if (freeSpinsLeft > 0) {
                spinState = SpinState::Idle;
                ClearSpinResults();
                Spin();
                return 0;
            }
            OnFreeSpinsExhausted();
        }
    }
    if (spinState == SpinState::Idle) {
        if (freeSpinsLeft > 0) {
            ClearSpinResults();
            Spin();
        } else {
            OnFreeSpinsExhausted();
        }
    }
    return 0;
}
