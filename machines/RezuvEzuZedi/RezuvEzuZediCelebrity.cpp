// Celebrity Rezuv Ezu Zedi: five survey questions put to four of six celebrities. The player picks the
// answer most of them will give; each who gives it pays, and all four together pay a bonus.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "machines/RezuvEzuZedi/RezuvEzuZediSurveyTexts.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Input.h"

using namespace RezuvEzuZedi;

namespace {

// Runs the survey bonus as a state machine on spinState. StartSurvey seats shuffled celebrities
// and picks a question. UpdateSurvey plays the announcer introduction and then reveals each
// podium's answer in turn, and HandleSurveyClick moves between the intro, question and thank-you
// states. The podiums array, the light toggles, stepTime and the closing wait are shared by the
// update, click and draw methods. Each matching podium adds to bonusAward as it is revealed.
// EndQuestion adds the all-match bonus, counts the question and either asks the next one or ends
// the game, and the award is paid only by a click in the thank-you state.
constexpr uint32_t ThinkingMs = 1500;
constexpr uint32_t PuppetThinkingToggleMs = 750;
constexpr uint32_t PuppetTalkStepMs = 201;
constexpr uint32_t HeadTalkStepMs = 300;
constexpr uint32_t EyeTalkStepMs = 200;
constexpr uint32_t MouthTalkStepMs = 151;
constexpr uint32_t AfterRevealMs = 1500;
// Pause after the last podium is revealed and before EndQuestion runs. The longer
// AllMatchClosingWaitMs is used when every answer matched, which leaves time for the
// congratulation text and sound.
constexpr uint32_t ClosingWaitMs = 2000;
constexpr uint32_t AllMatchClosingWaitMs = 3500;
constexpr uint32_t LargeLightMs = 250;
constexpr uint32_t SmallLightMs = 150;
constexpr uint32_t FirstBlinkInterval = 3000;
// Added once per question by EndQuestion when every podium matched, on top of the per-podium
// awards. DrawSurveyText announces it as 1000 credits.
constexpr int32_t AllMatchBonus = 1000;
constexpr int32_t LastAnnouncerStep = 5;
constexpr uint32_t ShuffleSwaps = 100;
// The clown's sixth quip is told with his eyes shut and his mouth round, and his face keeps still.
constexpr int32_t StillQuip = 5;

constexpr uint8_t Green[3] = {20, 230, 0};
constexpr uint8_t Red[3] = {250, 10, 0};

// A random blink gap of 3000 to 4999 ms, so the podiums fall out of step after their first shared
// 3000 ms blink.
uint32_t NewBlinkInterval() {
    return RandomUInt32() % 2000 + 3000;
}

// A null picture is skipped, so missing art draws nothing. The shift moves a celebrity sideways
// along with its podium.
void DrawPicture(ZandorSurface* picture, Point at, int32_t shift = 0) {
    if (picture) picture->Draw(at.x + shift, at.y);
}

void Tint(FontClass* font, const uint8_t (&colour)[3]) {
    if (font) font->SetColor(colour[0], colour[1], colour[2]);
}
void TintWhite(FontClass* font) {
    if (font) font->SetColor(255, 255, 255);
}

void DrawInBox(FontClass* font, const Rect& box, const char* text, int flags) {
    if (font) font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, flags);
}
void DrawCentredAt(FontClass* font, int x, int y, const char* text) {
    if (font) font->DrawText(x, y, text, kFontCenter | kFontCenterVertical);
}

bool IsStillQuip(const RezuvEzuZediSlotGameClass::CelebrityPodium& podium) {
    return podium.celebrity == ClownCeleb && podium.quipNumber == StillQuip;
}

} // namespace

// ----- Rounds -----

void RezuvEzuZediSlotGameClass::ResetSurvey() {
    // Both light timers and the closing-wait start take the current time, so the first toggle and
    // any wait are measured from the reset.
    const uint32_t now = timeGetTime();
    for (CelebrityPodium& podium : podiums) {
        podium = CelebrityPodium{};
        podium.answer = 0;
        podium.blinkInterval = FirstBlinkInterval;
    }
    bonusAward = 0;
    announcerDue = 0;
    announcerStep = -1;
    questionsAnswered = 0;
    currentQuestion = 0;
    playerAnswer = -1;
    currentPodium = 0;
    largeLight = smallLight = 0;
    largeLightTime = smallLightTime = now;
    closingWait = 0;
    closingWaitLength = 0;
    closingWaitStart = now;
}

// Shuffles the celebrity ids with random pair swaps and seats the first PodiumCount of them. No
// celebrity can sit at two podiums, and the rest sit out this game.
void RezuvEzuZediSlotGameClass::SeatCelebrities() {
    int32_t seats[CelebrityCount];
    for (int32_t id = 0; id < CelebrityCount; ++id)
        seats[id] = id;
    for (uint32_t swap = 0; swap < ShuffleSwaps; ++swap) {
        const uint32_t first = RandomUInt32() % CelebrityCount;
        const uint32_t second = RandomUInt32() % CelebrityCount;
        std::swap(seats[first], seats[second]);
    }
    for (int32_t k = 0; k < PodiumCount; ++k) {
        CelebrityPodium& podium = podiums[k];
        podium.celebrity = seats[k];
        podium.podium = k;
        podium.head = podium.eyes = podium.mouth = 0;
        podium.answer = -1;
        podium.revealed = 0;
        podium.quipNumber = 0;
    }
}

// When every question has been used, the record is cleared first, so the loop below always finds a
// free one. It then draws at random until it hits a question not yet used.
void RezuvEzuZediSlotGameClass::PickQuestion() {
    if (std::all_of(std::begin(usedQuestions), std::end(usedQuestions), [](int32_t used) { return used; }))
        std::fill(std::begin(usedQuestions), std::end(usedQuestions), 0);
    uint32_t question = 0;
    do
        question = RandomUInt32() % QuestionCount;
    while (usedQuestions[question]);
    usedQuestions[question] = 1;
    currentQuestion = static_cast<int32_t>(question);
}

// Each podium gives the player's answer with a 40% chance, otherwise a random one of the four
// values 0 to 3, which can also be the player's; a podium therefore matches in 40% + 60% × 1/4 =
// 55% of cases. Separately, a 35% chance queues a quip, numbered 0 to 5 for the boxer, clown and
// hunk and 0 to 4 for the others.
void RezuvEzuZediSlotGameClass::DrawCelebrityAnswers(int32_t playerAnswerIndex) {
    for (CelebrityPodium& podium : podiums) {
        if (RandomUInt32() % 100 < 40)
            podium.answer = playerAnswerIndex;
        else
            podium.answer = static_cast<int32_t>(RandomUInt32() & 3);
        if (RandomUInt32() % 100 < 35) {
            podium.quipPending = 1;
            const bool sixQuips = podium.celebrity == BoxerCeleb || podium.celebrity == ClownCeleb ||
                                  podium.celebrity == HunkCeleb;
            podium.quipNumber = static_cast<int32_t>(RandomUInt32() % (sixQuips ? 6 : 5));
        } else {
            podium.quipPending = 0;
        }
    }
}

// Streams the celebrity's quip file into the one shared quip sample. The pattern takes the quip
// number counted from 1, so quipNumber 0 opens file 1.
void RezuvEzuZediSlotGameClass::OpenQuip(int32_t celebrity, int32_t quipNumber) {
    if (!bonusSounds || !bonusSounds->quip || celebrity < 0 || celebrity >= CelebrityCount) return;
    char path[128];
    std::snprintf(path, sizeof path, QuipPatterns[celebrity], quipNumber + 1);
    bonusSounds->quip->OpenStream(path);
}

void RezuvEzuZediSlotGameClass::StartSurvey() {
    spinState = IntroState;
    // ResetSurvey wipes every podium to defaults, including its celebrity, so it must run before
    // SeatCelebrities assigns the seats.
    ResetSurvey();
    SeatCelebrities();
    PickQuestion();
    PlayBonusEffect(&BonusSounds::introGame);
}

void RezuvEzuZediSlotGameClass::PlayQuestionPrompt() {
    const uint32_t prompt = RandomUInt32() % PromptCount;
    if (bonusSounds) PlayOnceIfAudible(bonusSounds->prompts[prompt], EffectsVolumePercent());
}

// True while any introduction sample plays. UpdateIntroduction waits on this so the names are
// announced one after another without overlapping.
bool RezuvEzuZediSlotGameClass::AnyAnnouncerPlaying() const {
    if (!bonusSounds) return false;
    const auto playing = [](const ZandorSample* sample) { return sample && sample->IsPlaying(); };
    if (playing(bonusSounds->introGame) || playing(bonusSounds->andCall)) return true;
    return std::any_of(std::begin(bonusSounds->presentations), std::end(bonusSounds->presentations),
                       [&](const Owned<ZandorSample>& sample) { return playing(sample); });
}

bool RezuvEzuZediSlotGameClass::AnyPromptPlaying() const {
    if (!bonusSounds) return false;
    return std::any_of(std::begin(bonusSounds->prompts), std::end(bonusSounds->prompts),
                       [](const Owned<ZandorSample>& sample) { return sample && sample->IsPlaying(); });
}

// Used only while revealing or ending a question, after DrawCelebrityAnswers has set every
// podium's answer.
bool RezuvEzuZediSlotGameClass::AllFourMatch() const {
    return std::all_of(std::begin(podiums), std::end(podiums),
                       [&](const CelebrityPodium& podium) { return podium.answer == playerAnswer; });
}

// Lights and blinks run in every survey state. Only the intro and reveal states have timed steps;
// the others wait for clicks.
void RezuvEzuZediSlotGameClass::UpdateSurvey() {
    UpdateSurveyLightsAndBlinks();
    if (spinState == IntroState)
        UpdateIntroduction();
    else if (spinState == RevealState)
        UpdateReveal();
}

void RezuvEzuZediSlotGameClass::UpdateSurveyLightsAndBlinks() {
    const uint32_t now = timeGetTime();
    // Each light flips between its two pictures once more than 250 ms (large) or 150 ms (small)
    // have passed. The unsigned subtraction keeps working when the millisecond clock wraps.
    if (now - largeLightTime > LargeLightMs) {
        largeLight ^= 1;
        largeLightTime = now;
    }
    if (now - smallLightTime > SmallLightMs) {
        smallLight ^= 1;
        smallLightTime = now;
    }
    for (int32_t k = 0; k < PodiumCount; ++k) {
        CelebrityPodium& podium = podiums[k];
        // The celebrity whose turn it is does not blink by itself.
        if (spinState == RevealState && k == currentPodium) {
            podium.blinkTime = now;
            podium.blinkInterval = NewBlinkInterval();
        }
        // Open eyes close once the podium's blink interval has passed. Closed eyes reopen after a
        // random 100 to 249 ms, redrawn on each update, and the next interval is chosen at that
        // point.
        if (podium.eyes != ClosedEyes) {
            if (now - podium.blinkTime > podium.blinkInterval) {
                podium.eyes = ClosedEyes;
                podium.blinkTime = now;
            }
        } else if (now - podium.blinkTime > RandomUInt32() % 150 + 100) {
            podium.eyes = 0;
            podium.blinkTime = now;
            podium.blinkInterval = NewBlinkInterval();
        }
    }
}

void RezuvEzuZediSlotGameClass::UpdateIntroduction() {
    // announcerStep advances only when nothing is due and no announcer sample plays, so each
    // introduction sample starts after the previous one ends. Steps 0 to 4 play a sample, and
    // reaching LastAnnouncerStep moves to QuestionState with a prompt. Without loaded sounds the
    // steps advance one per update.
    if (!announcerDue && !AnyAnnouncerPlaying()) {
        ++announcerStep;
        announcerDue = 1;
        if (announcerStep >= LastAnnouncerStep) {
            spinState = QuestionState;
            PlayQuestionPrompt();
        }
    }
    if (!announcerDue) return;
    // Cleared before the sample is played so each step plays only once. The next step then waits
    // on AnyAnnouncerPlaying.
    announcerDue = 0;
    if (!bonusSounds) return;
    // Podiums 0, 1 and 2, then "and", then podium 3.
    switch (announcerStep) {
    case 0:
    case 1:
    case 2:
        PlayOnceIfAudible(bonusSounds->presentations[podiums[announcerStep].celebrity],
                          EffectsVolumePercent());
        break;
    case 3:
        PlayBonusEffect(&BonusSounds::andCall);
        break;
    case 4:
        PlayOnceIfAudible(bonusSounds->presentations[podiums[3].celebrity], EffectsVolumePercent());
        break;
    default:
        break;
    }
}

void RezuvEzuZediSlotGameClass::UpdateReveal() {
    const uint32_t now = timeGetTime();
    // During the closing wait nothing else moves; EndQuestion runs once the wait length has
    // passed.
    if (closingWait) {
        if (now - closingWaitStart > closingWaitLength) EndQuestion();
        return;
    }
    if (currentPodium < 0 || currentPodium >= PodiumCount) return;
    CelebrityPodium& podium = podiums[currentPodium];

    if (!podium.revealed) {
        // Thinking phase: for ThinkingMs after stepTime the podium only shows its thinking head.
        // The puppet instead toggles between mouth pictures 0 and 2 every 750 ms.
        if (now - stepTime <= ThinkingMs) {
            if (podium.celebrity == PuppetCeleb && now - podium.mouthTime > PuppetThinkingToggleMs) {
                podium.mouth = podium.mouth == 0 ? 2 : 0;
                podium.mouthTime = now;
            }
            return;
        }
        // A pending quip starts only when the shared quip sample is idle. While the quip plays the
        // podium is animated, and the answer is revealed once it stops. A podium with no quip is
        // revealed as soon as the thinking phase ends.
        ZandorSample* quip = bonusSounds ? bonusSounds->quip.get() : nullptr;
        const bool quipPlaying = quip && quip->IsPlaying();
        if (podium.quipPending && !quipPlaying) {
            OpenQuip(podium.celebrity, podium.quipNumber);
            PlayOnceIfAudible(quip, EffectsVolumePercent());
            podium.quipPending = 0;
            podium.headTime = podium.eyeTime = podium.mouthTime = now;
            podium.head = 0;
            podium.mouth = 0;
            // The still quip starts with closed eyes and the round mouth, and the talking branch
            // below leaves them unchanged.
            if (IsStillQuip(podium)) {
                podium.eyes = ClosedEyes;
                podium.mouth = 2;
            }
            return;
        }
        if (quipPlaying) {
            // The puppet cycles through all its pictures every 201 ms. Other celebrities pick a
            // random head from 0 to 2 (never thinking) and random eyes from 0 to 3, and step the
            // mouth through its shapes.
            if (podium.celebrity == PuppetCeleb) {
                if (now - podium.mouthTime >= PuppetTalkStepMs) {
                    podium.mouth = (podium.mouth + 1) % PuppetPictures;
                    podium.mouthTime = now;
                }
            } else if (!IsStillQuip(podium)) {
                if (now - podium.headTime > HeadTalkStepMs) {
                    podium.head = static_cast<int32_t>(RandomUInt32() % 3);
                    podium.headTime = now;
                }
                if (now - podium.eyeTime > EyeTalkStepMs) {
                    podium.eyes = static_cast<int32_t>(RandomUInt32() & 3);
                    podium.eyeTime = now;
                }
                if (now - podium.mouthTime >= MouthTalkStepMs) {
                    podium.mouth = (podium.mouth + 1) % MouthShapes;
                    podium.mouthTime = now;
                }
            }
            return;
        }
        // The reveal plays the right or wrong sound, resets the face to front head, forward eyes
        // and closed mouth, and restarts stepTime for the after-reveal pause.
        podium.revealed = 1;
        PlayBonusEffect(podium.answer == playerAnswer ? &BonusSounds::rightAnswer
                                                      : &BonusSounds::wrongAnswer);
        podium.head = podium.eyes = podium.mouth = 0;
        stepTime = now;
        return;
    }

    if (now - stepTime <= AfterRevealMs) return;
    // After the pause, each matching podium pays 2 × totalBet + 10; with totalBet 9 that is 28.
    // The next podium then starts thinking with a fresh stepTime.
    if (podium.answer == playerAnswer) bonusAward += 2 * totalBet + 10;
    ++currentPodium;
    if (currentPodium < PodiumCount) {
        podiums[currentPodium].head = ThinkingHead;
        stepTime = now;
        return;
    }
    // After the last podium the closing wait begins. An all-match adds the right-answer sound and
    // the longer 3500 ms wait.
    closingWait = 1;
    closingWaitStart = now;
    closingWaitLength = ClosingWaitMs;
    if (AllFourMatch()) {
        PlayBonusEffect(&BonusSounds::rightAnswer);
        closingWaitLength = AllMatchClosingWaitMs;
    }
}

void RezuvEzuZediSlotGameClass::EndQuestion() {
    // Clearing closingWait first keeps UpdateReveal from calling this again. The all-match bonus
    // is checked here, before the answers are cleared below.
    closingWait = 0;
    if (AllFourMatch()) bonusAward += AllMatchBonus;
    ++questionsAnswered;
    // After QuestionsPerGame questions the game moves to the thank-you state and stops the bonus
    // music; the award is paid on the next click there.
    if (questionsAnswered >= QuestionsPerGame) {
        spinState = ThankYouState;
        if (bonusSounds && bonusSounds->bonusMusic) bonusSounds->bonusMusic->Stop();
        PlayBonusEffect(&BonusSounds::bonusOver);
        PlayBonusEffect(&BonusSounds::endGame);
        return;
    }
    // The podiums keep their seats; only the answer, reveal and quip state are cleared for the
    // next question.
    for (CelebrityPodium& podium : podiums) {
        podium.answer = -1;
        podium.revealed = 0;
        podium.quipPending = 0;
    }
    PlayQuestionPrompt();
    PickQuestion();
    spinState = QuestionState;
}

bool RezuvEzuZediSlotGameClass::HandleSurveyClick(int32_t x, int32_t y) {
    switch (spinState) {
    case IntroState:
        // A click during the introduction skips it: every announcer sample is stopped and the
        // question is asked at once.
        if (bonusSounds) {
            for (ZandorSample* sample : {bonusSounds->introGame.get(), bonusSounds->andCall.get()})
                if (sample) sample->Stop();
            for (Owned<ZandorSample>& sample : bonusSounds->presentations)
                if (sample) sample->Stop();
        }
        PlayQuestionPrompt();
        spinState = QuestionState;
        return true;
    case QuestionState:
        // Answers are locked until the question prompt has finished. The first answer box that
        // contains the point is taken.
        if (AnyPromptPlaying()) return false;
        for (int32_t k = 0; k < AnswerCount; ++k) {
            const Rect& box = AnswerBoxes[k];
            if (!PointInRectLTRB(x, y, box.left, box.top, box.right, box.bottom)) continue;
            playerAnswer = k;
            DrawCelebrityAnswers(k);
            currentPodium = 0;
            podiums[0].head = ThinkingHead;
            stepTime = timeGetTime();
            spinState = RevealState;
            return true;
        }
        return false;
    case ThankYouState: {
        const auto playing = [&](ZandorSample* sample) { return sample && sample->IsPlaying(); };
        // The closing samples must finish before a click pays the award.
        if (bonusSounds && (playing(bonusSounds->endGame) || playing(bonusSounds->bonusOver))) return false;
        PayBonusAward();
        return true;
    }
    default:
        return false;
    }
}

// ----- Screen -----

int32_t RezuvEzuZediSlotGameClass::EyePictureIndex(int32_t celebrity, int32_t eyes) {
    // Ids outside the faced celebrities or eye states give -1, and DrawCelebrity then draws no eye
    // picture. The girl's forward eyes also give -1 (0 - 1).
    if (celebrity < 0 || celebrity >= FacedCount || eyes < 0 || eyes >= EyeStates) return -1;
    // The girl's set starts with her eyes looking left: forward eyes are in her head picture.
    if (celebrity == GirlCeleb) return eyes - 1;
    return eyes;
}

// All celebrities are drawn before any podium, so each podium covers the lower part of its
// celebrity. The win meter shows the running award.
void RezuvEzuZediSlotGameClass::DrawSurvey() {
    if (!bonusPictures) return;
    BonusPictures& art = *bonusPictures;
    DrawPicture(art.background, {0, 0});
    DrawPicture(art.questionBox, QuestionBoxPosition);
    DrawSurveyText();
    for (const CelebrityPodium& podium : podiums)
        DrawCelebrity(podium);
    for (const CelebrityPodium& podium : podiums)
        DrawPodium(podium);
    char text[32];
    FormatWithCommas(text, bonusAward);
    TintWhite(cashierFont);
    DrawInBox(cashierFont, WinMeterBox, text, kFontCenter | kFontCenterVertical);
}

void RezuvEzuZediSlotGameClass::DrawSurveyText() {
    FontClass* messageFont = infoFontA;
    TintWhite(messageFont);
    // The intro, thank-you and all-match texts replace the question; otherwise the question is
    // drawn with its answers.
    if (spinState == IntroState) {
        DrawInBox(messageFont, WelcomeTextBox,
                  "Welcome to Celebrity Rezuv Ezu Zedi!  When a question appears simply click on the answer "
                  "that you feel the most celebrities will choose.  The more you match the more you win!",
                  kFontWordWrap);
        return;
    }
    if (spinState == ThankYouState) {
        DrawCentredAt(messageFont, 401, 538, "Thank you for playing Celebrity Rezuv Ezu Zedi!");
        DrawCentredAt(messageFont, 401, 568, "CLICK TO CONTINUE");
        return;
    }
    if (spinState == RevealState && closingWait && AllFourMatch()) {
        DrawCentredAt(messageFont, 401, 538, "Congratulations!  You matched ALL of the celebrities!");
        DrawCentredAt(messageFont, 401, 568, "1000 Bonus Credits Awarded!");
        return;
    }
    FontClass* font = bonusPictures->answerFont;
    if (!font) return;
    const int32_t question = std::clamp(currentQuestion, 0, QuestionCount - 1);
    TintWhite(font);
    DrawInBox(font, QuestionTextBox, SurveyQuestions[question].question, kFontWordWrap);
    const InputRecord& input = GetInputRecord();
    char line[AnswerSlot + 8];
    for (int32_t k = 0; k < AnswerCount; ++k) {
        const Rect& box = AnswerBoxes[k];
        // An answer is lit green while hovered in the question state, and the chosen answer stays
        // green throughout the reveal.
        const bool lit = (spinState == QuestionState && PointInRectLTRB(input.mouseX, input.mouseY, box.left,
                                                                        box.top, box.right, box.bottom)) ||
                         (spinState == RevealState && k == playerAnswer);
        if (lit)
            Tint(font, Green);
        else
            TintWhite(font);
        if (!font->Drawable()) continue;
        // Lines read like "A. text"; snprintf cuts off an answer longer than the buffer.
        std::snprintf(line, sizeof line, "%c. %s", 'A' + k, SurveyQuestions[question].answers[k]);
        DrawInBox(font, box, line, kFontCenterVertical);
    }
}

void RezuvEzuZediSlotGameClass::DrawCelebrity(const CelebrityPodium& podium) {
    BonusPictures& art = *bonusPictures;
    const int32_t k = std::clamp(podium.podium, 0, PodiumCount - 1);
    const int32_t shift = PodiumShift[k];
    const int32_t celebrity = podium.celebrity;
    // The puppet has one picture per mouth position. The podium whose turn it is shows the current
    // picture, a blinking puppet shows picture 2, and otherwise picture 0 sits at the body
    // position.
    if (celebrity == PuppetCeleb) {
        const int32_t picture = std::clamp(podium.mouth, 0, PuppetPictures - 1);
        if (spinState == RevealState && k == currentPodium)
            DrawPicture(art.puppet[picture], PuppetPositions[picture], shift);
        else if (podium.eyes == ClosedEyes)
            DrawPicture(art.puppet[2], PuppetPositions[picture], shift);
        else
            DrawPicture(art.puppet[0], BodyPositions[PuppetCeleb], shift);
        return;
    }
    if (celebrity < 0 || celebrity >= FacedCount) return;
    DrawPicture(art.bodies[celebrity], BodyPositions[celebrity], shift);
    const int32_t head = std::clamp(podium.head, 0, HeadPoses - 1);
    DrawPicture(art.heads[celebrity][head], HeadPositions[celebrity][head], shift);
    // The thinking head is drawn alone. Tilted heads get a mouth but no eyes, and only the front
    // head gets both.
    if (head == ThinkingHead) return;
    const int32_t mouth = std::clamp(podium.mouth, 0, MouthShapes - 1);
    DrawPicture(art.mouths[celebrity][head][mouth], MouthPositions[celebrity][head][mouth], shift);
    if (head != 0) return;
    const int32_t eyes = EyePictureIndex(celebrity, podium.eyes);
    if (eyes >= 0) DrawPicture(art.eyes[celebrity][eyes], EyePositions[celebrity][eyes], shift);
}

void RezuvEzuZediSlotGameClass::DrawPodium(const CelebrityPodium& podium) {
    BonusPictures& art = *bonusPictures;
    const int32_t k = std::clamp(podium.podium, 0, PodiumCount - 1);
    // The two podium pictures alternate by podium index.
    DrawPicture(art.podiums[k % 2], PodiumPositions[k]);
    if (podium.celebrity >= 0 && podium.celebrity < CelebrityCount) {
        if (ZandorSurface* plate = art.namePlates[podium.celebrity]) {
            const Point box = NamePlatePositions[k];
            // Centres the name plate in its box: a plate 100 wide in a box 140 wide starts 20
            // pixels in.
            plate->Draw(box.x + (NamePlateWidth - plate->Width()) / 2,
                        box.y + (NamePlateHeight - plate->Height()) / 2);
        }
    }
    // Only the podium whose turn it is has flashing lights, and only while answers are being
    // revealed.
    if (spinState == RevealState && k == currentPodium) {
        DrawPicture(art.largeLights[largeLight & 1], LargeLightPositions[k]);
        DrawPicture(art.smallLights[smallLight & 1], SmallLightPositions[k]);
    }
    if (!podium.revealed) return;
    const bool match = podium.answer == playerAnswer;
    const uint8_t(&colour)[3] = match ? Green : Red;
    DrawPicture(match ? art.greenGlow : art.redGlow, match ? GreenGlowPositions[k] : RedGlowPositions[k]);
    const Rect& box = PodiumAnswerBoxes[k];
    // The podium being revealed shows its answer as text, centred when narrower than
    // PodiumAnswerCentredWidth and wrapped otherwise. Earlier podiums show a score instead.
    if (k == currentPodium) {
        FontClass* font = art.smallFont;
        if (!font || podium.answer < 0 || podium.answer >= AnswerCount) return;
        const char* answer =
            SurveyQuestions[std::clamp(currentQuestion, 0, QuestionCount - 1)].answers[podium.answer];
        Tint(font, colour);
        if (font->GetTextWidth(answer) < PodiumAnswerCentredWidth)
            DrawInBox(font, box, answer, kFontCenter | kFontCenterVertical);
        else
            DrawInBox(font, box, answer, kFontWordWrap);
    } else if (k < currentPodium) {
        Tint(cashierFont, colour);
        DrawInBox(cashierFont, box, match ? "100" : "0", kFontCenter | kFontCenterVertical);
    }
}
