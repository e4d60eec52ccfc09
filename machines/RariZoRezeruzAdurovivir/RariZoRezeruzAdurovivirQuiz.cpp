// The true-or-false quiz: one statement at a time, Fact or Fiction within 20 seconds, a ladder of ten
// bulbs climbed by right answers, and free spins with a multiplier as the prize.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivir.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RariZoRezeruzAdurovivir;

namespace {

// The bulb kept after a wrong answer, by the right answers given so far.
int32_t SafeBulbAfter(int32_t correct) {
    // Right answers 0 to 3 keep bulb 0, 4 to 6 keep bulb 3, and 7 or more keep bulb 6; after five
    // right answers, a wrong one still awards bulb 3.
    if (correct >= 7) return 6;
    if (correct >= 4) return 3;
    return 0;
}

// A null surface is skipped, so each quiz picture can be drawn without its own check.
void DrawAt(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

} // namespace

// Once every mark in statementUsed is set, they are all cleared, so the retry loop has unused
// entries to find. Each try draws a kind of 0 or 1 and an index below StatementsPerKind, and
// repeats while that entry is marked. Kind 1 with index 4 is entry StatementsPerKind + 4. The kind
// is kept because GiveVerdict compares the answer with it.
void RariZoRezeruzAdurovivirSlotGameClass::DrawStatement() {
    if (std::all_of(std::begin(statementUsed), std::end(statementUsed),
                    [](uint8_t used) { return used != 0; }))
        std::fill(std::begin(statementUsed), std::end(statementUsed), 0);
    do {
        statementKind = static_cast<int32_t>(RandomUInt32() & 1);
        statementIndex = static_cast<int32_t>(RandomUInt32() % StatementsPerKind);
    } while (statementUsed[statementKind * StatementsPerKind + statementIndex]);
    const int32_t entry = statementKind * StatementsPerKind + statementIndex;
    statementUsed[entry] = 1;
    statementText = QuizStatementTable[entry];
}

// Opens the quiz on the intro screen with no right answers, safe bulb 0, multiplier 1 and no
// answer. The countdown itself only advances in CountdownState. The answer clock is set here but
// not started until the first statement.
void RariZoRezeruzAdurovivirSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = IntroState;
    freeSpinMultiplier = 1;
    correctAnswers = 0;
    safeBulb = 0;
    answer = -1;
    countdown = CountdownStart;
    countdownRunning = 1;
    countdownTick = now;
    // Each index is taken modulo LeftLamps - 1 (RightLamps - 1 on the right), so the last lamp of
    // each arc is never picked; the same lamp may be picked twice.
    for (int32_t& lamp : idleLampsLeft)
        lamp = static_cast<int32_t>(RandomUInt32() % (LeftLamps - 1));
    for (int32_t& lamp : idleLampsRight)
        lamp = static_cast<int32_t>(RandomUInt32() % (RightLamps - 1));
    idleLampTick = now;
    blinkOn = 1;
    blinkTick = now;
    cashOutFlash = 0;
    bulbAnimating = 0;
    answerTimer.Set(0, 0, AnswerSeconds);
    if (quizMusic) quizMusic->Play(MusicVolumePercent());
}

// A fresh statement on screen with the clock started anew.
void RariZoRezeruzAdurovivirSlotGameClass::AskNextStatement(uint32_t now) {
    // The answer clock is reset to AnswerSeconds before it starts, so every statement gets the
    // full time however the last one ended.
    spinState = QuestionState;
    DrawStatement();
    if (questionFont) questionFont->ResetReveal();
    PlayOnceIfAudible(questionAppearSample, EffectsVolumePercent());
    answer = -1;
    idleLampTick = now;
    answerTimer.Set(0, 0, AnswerSeconds);
    answerTimer.Start();
}

void RariZoRezeruzAdurovivirSlotGameClass::Award(int32_t bulb, uint32_t now) {
    // The bulb is clamped to 0 through LadderBulbs - 1 before it indexes MultiplierLadder.
    // leverStepTime is stamped because DrawBonusGame fades the award screen in from it.
    bulb = std::clamp(bulb, 0, LadderBulbs - 1);
    spinState = AwardState;
    freeSpinsAwarded = MultiplierLadder[bulb].freeSpins;
    freeSpinMultiplier = MultiplierLadder[bulb].multiplier;
    answerTimer.Pause();
    leverStepTime = now;
}

// Clicks act only on the intro, question and award screens and are ignored during the countdown
// and the verdict clips; the result is always false.
bool RariZoRezeruzAdurovivirSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case IntroState:
        correctAnswers = 0;
        safeBulb = 0;
        AskNextStatement(now);
        break;
    case QuestionState:
        ClickQuestion(x, y, now);
        break;
    case AwardState:
        FinishQuiz();
        break;
    default:
        break;
    }
    return false;
}

void RariZoRezeruzAdurovivirSlotGameClass::ClickQuestion(int32_t x, int32_t y, uint32_t now) {
    // Cash out works only after at least one right answer and awards the bulb of the last one, so
    // three right answers give bulb 2.
    if (correctAnswers > 0 && PointInRect(x, y, CashOutArea)) {
        Award(correctAnswers - 1, now);
        cashOutFlash = 1;
        cashOutTime = now;
        return;
    }
    // Fact records 1 and Fiction 0, the same values as the statement kinds. A click outside all
    // three areas changes nothing.
    if (PointInRect(x, y, FactArea))
        answer = 1;
    else if (PointInRect(x, y, FictionArea))
        answer = 0;
    else
        return;
    // A chosen answer starts the countdown from CountdownStart and pauses the answer clock; the
    // verdict comes only when the countdown runs out.
    spinState = CountdownState;
    countdownRunning = 1;
    countdown = CountdownStart;
    countdownTick = now;
    answerTimer.Pause();
}

// The prize becomes the engine's free spins; the quiz itself pays no credits.
void RariZoRezeruzAdurovivirSlotGameClass::FinishQuiz() {
    // Hands the prize to the engine as pending free spins, then ends the bonus and the spin.
    // RecordBonusStatistics does nothing on this machine.
    freeSpinsLeft = freeSpinsAwarded;
    freeSpinsTriggered = 1;
    RecordBonusStatistics();
    if (quizMusic) quizMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

void RariZoRezeruzAdurovivirSlotGameClass::GiveVerdict(uint32_t now) {
    countdownRunning = 0;
    // A question that ran out of time leaves answer at -1, which never equals a kind of 0 or 1, so
    // it counts as wrong. A right answer starts the running light at the bulb being earned, rising
    // first.
    if (answer == statementKind) {
        spinState = RightState;
        if (correctMovie) correctMovie->Play();
        PlayOnceIfAudible(rightSample, EffectsVolumePercent());
        bulbAnimating = 1;
        bulbRising = 1;
        animatedBulb = correctAnswers;
        bulbTick = now;
    } else {
        spinState = WrongState;
        if (wrongMovie) wrongMovie->Play();
        PlayOnceIfAudible(wrongSample, EffectsVolumePercent());
    }
}

// Moves one bulb per RunningLightStepMs, first up to the top bulb, then down to correctAnswers +
// 1, capped at the top. With three earlier right answers, it starts at bulb 3, climbs to
// LadderBulbs - 1, falls back to bulb 4 and stops.
void RariZoRezeruzAdurovivirSlotGameClass::UpdateRunningLight(uint32_t now) {
    if (!bulbAnimating || now - bulbTick < RunningLightStepMs) return;
    bulbTick = now;
    if (bulbRising) {
        if (++animatedBulb > LadderBulbs - 1) {
            animatedBulb = LadderBulbs - 1;
            bulbRising = 0;
        }
        return;
    }
    const int32_t stop = std::min(correctAnswers + 1, LadderBulbs - 1);
    if (animatedBulb > stop) --animatedBulb;
    if (animatedBulb <= stop) bulbAnimating = 0;
}

void RariZoRezeruzAdurovivirSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    if (quizMusic) quizMusic->Update();
    // The blink and the cash-out flash run on their own clocks in every state.
    if (now - blinkTick >= BlinkMs) {
        blinkOn = !blinkOn;
        blinkTick = now;
    }
    if (cashOutFlash && now - cashOutTime >= CashOutFlashMs) cashOutFlash = 0;
    switch (spinState) {
    case QuestionState:
        answerTimer.Update();
        // Running out of time enters the countdown with answer -1, so the verdict that follows is
        // wrong.
        if (answerTimer.IsExpired()) {
            spinState = CountdownState;
            countdownRunning = 1;
            countdown = CountdownStart;
            countdownTick = now;
            answer = -1;
            break;
        }
        if (now - idleLampTick >= IdleLampMs) {
            for (int32_t& lamp : idleLampsLeft)
                lamp = static_cast<int32_t>(RandomUInt32() % (LeftLamps - 1));
            for (int32_t& lamp : idleLampsRight)
                lamp = static_cast<int32_t>(RandomUInt32() % (RightLamps - 1));
            idleLampTick = now;
        }
        break;
    case CountdownState:
        if (now - countdownTick < CountdownStepMs) break;
        countdownTick = now;
        // The countdown falls one step per CountdownStepMs. Going below 0 pins it at 0, which
        // leaves every lamp lit, and gives the verdict.
        if (--countdown < 0) {
            countdown = 0;
            GiveVerdict(now);
        }
        break;
    case RightState:
        UpdateRunningLight(now);
        if (correctMovie) correctMovie->RenderFrame();
        // A clip that is missing or cannot be played has ended at once.
        if (correctMovie && correctMovie->IsPlaying()) break;
        // When the clip ends, the running light stops wherever it is. Below the top, the game
        // moves on with a new safe bulb and statement. Reaching LadderBulbs right answers pins the
        // count at the top bulb and awards it.
        bulbAnimating = 0;
        if (++correctAnswers < LadderBulbs) {
            safeBulb = SafeBulbAfter(correctAnswers);
            AskNextStatement(now);
            leverStepTime = now;
        } else {
            correctAnswers = LadderBulbs - 1;
            Award(LadderBulbs - 1, now);
        }
        break;
    case WrongState:
        if (wrongMovie) wrongMovie->RenderFrame();
        if (wrongMovie && wrongMovie->IsPlaying()) break;
        // After the wrong clip, the bulb kept by SafeBulbAfter is awarded; this is bulb 0 when
        // fewer than four answers were right.
        Award(safeBulb, now);
        break;
    default:
        break;
    }
}

// ----- Drawing -----

void RariZoRezeruzAdurovivirSlotGameClass::DrawLamps() {
    // Lit from the bottom up as the countdown falls.
    for (int32_t lamp = LeftLamps - 1; lamp >= 0; --lamp)
        if (countdown <= lamp) DrawAt(greenBulb, LeftArc[lamp]);
    // The right arc follows the same rule in red, so both arcs fill together as the countdown
    // falls.
    for (int32_t lamp = RightLamps - 1; lamp >= 0; --lamp)
        if (countdown <= lamp) DrawAt(redBulb, RightArc[lamp]);
}

// Bulbs below correctAnswers are lit. The next bulb blinks with blinkOn, except in RightState,
// where it stays lit and the running light also lights animatedBulb.
void RariZoRezeruzAdurovivirSlotGameClass::DrawLadder() {
    for (int32_t bulb = 0; bulb < LadderBulbs; ++bulb) {
        bool lit = bulb < correctAnswers;
        if (bulb == correctAnswers) lit = spinState == RightState || blinkOn;
        if (spinState == RightState && bulb == animatedBulb) lit = true;
        if (lit)
            DrawAt(litBulbs[bulb], MultiplierLadder[bulb].lit);
        else
            DrawAt(grayBulbs[bulb], MultiplierLadder[bulb].gray);
    }
}

void RariZoRezeruzAdurovivirSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    DrawAt(quizBackground, BackgroundAt);

    if (clockFont) {
        int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
        answerTimer.GetRemaining(hours, minutes, seconds, milliseconds);
        char clock[16];
        // Only minutes and seconds are shown, as in 0:07; the hours and milliseconds read back are
        // dropped.
        std::snprintf(clock, sizeof clock, "%d:%02d", minutes, seconds);
        clockFont->DrawText(ClockCentre.x, ClockCentre.y, clock, kFontCenter | kFontCenterVertical);
    }

    // The intro screen has no statement yet, so the text is drawn in every other state.
    if (spinState != IntroState && questionFont)
        questionFont->DrawRevealText(StatementBox.left, StatementBox.top, StatementBox.right,
                                     StatementBox.bottom, statementText.c_str(), kFontWordWrap);
    ZandorMovie* movie = spinState == RightState   ? correctMovie.get()
                         : spinState == WrongState ? wrongMovie.get()
                                                   : nullptr;
    if (movie) movie->Draw(MovieBox.left, MovieBox.top, MovieBox.right, MovieBox.bottom);

    // In RightState and WrongState the countdown has been pinned at 0, so every lamp is lit there.
    if (spinState == CountdownState || spinState == RightState || spinState == WrongState) DrawLamps();
    DrawLadder();

    const Point mouse = GetMousePosition();
    if (cashOutFlash) {
        DrawAt(cashOutButtonPressed, CashOutAt);
    } else {
        DrawAt(cashOutButton, CashOutAt);
        // The hover picture shows only where a click would cash out: in QuestionState, after at
        // least one right answer.
        if (spinState == QuestionState && correctAnswers > 0 && PointInRect(mouse.x, mouse.y, CashOutArea))
            DrawAt(cashOutButtonOver, CashOutAt);
    }

    if (spinState == QuestionState) {
        for (int32_t lamp : idleLampsLeft)
            DrawAt(greenBulb, LeftArc[lamp]);
        for (int32_t lamp : idleLampsRight)
            DrawAt(redBulb, RightArc[lamp]);
        if (PointInRect(mouse.x, mouse.y, FactArea))
            DrawAt(factOver, FactAt);
        else if (PointInRect(mouse.x, mouse.y, FictionArea))
            DrawAt(fictionOver, FictionAt);
    }
    if (spinState == IntroState) DrawAt(introScreen, IntroAt);
    if (spinState == AwardState && awardScreen) {
        // Alpha grows by one per AwardFadeDivisor milliseconds since Award stamped leverStepTime,
        // and stops at 255.
        const uint32_t alpha = std::min<uint32_t>((now - leverStepTime) / AwardFadeDivisor, 255);
        awardScreen->DrawBlendedAlphaChannel(AwardAt.x, AwardAt.y, static_cast<int>(alpha));
    }
}

// ----- Loading -----

void RariZoRezeruzAdurovivirSlotGameClass::LoadQuizFontsStep(int32_t) {
    MakeIfEmpty(questionFont)->LoadFnt(QuestionFontFile);
    MakeIfEmpty(clockFont)->LoadFnt(ClockFontFile);
    clockFont->SetColor(255, 255, 255);
    MakeIfEmpty(numberFont)->Init(58, 86, NumberFontFile, 10, nullptr, 10, '0');
}

void RariZoRezeruzAdurovivirSlotGameClass::LoadLitBulbsStep(int32_t) {
    char name[64];
    for (int32_t bulb = 0; bulb < LadderBulbs; ++bulb) {
        std::snprintf(name, sizeof name, "%sBulb.psd", MultiplierLadder[bulb].name);
        MakeIfEmpty(litBulbs[bulb])->LoadFromFolder(name, true);
    }
}

void RariZoRezeruzAdurovivirSlotGameClass::LoadGrayBulbsStep(int32_t) {
    char name[64];
    for (int32_t bulb = 0; bulb < LadderBulbs; ++bulb) {
        std::snprintf(name, sizeof name, "%sGray.psd", MultiplierLadder[bulb].name);
        MakeIfEmpty(grayBulbs[bulb])->LoadFromFolder(name, true);
    }
}

void RariZoRezeruzAdurovivirSlotGameClass::LoadQuizMoviesStep(int32_t) {
    MakeIfEmpty(correctMovie)->Open(CorrectMovieFile);
    MakeIfEmpty(wrongMovie)->Open(WrongMovieFile);
}

// What the quiz's own steps made; the plan's rows free the rest.
void RariZoRezeruzAdurovivirSlotGameClass::FreeQuizGraphics() {
    for (Owned<FontClass>* font : {&questionFont, &clockFont, &numberFont})
        font->reset();
    for (int32_t bulb = 0; bulb < LadderBulbs; ++bulb) {
        litBulbs[bulb].reset();
        grayBulbs[bulb].reset();
    }
    correctMovie.reset();
    wrongMovie.reset();
}
