// Celebrity Rezuv Ezu Zedi on the manual clock with a scripted generator and sounds of chosen lengths:
// the seating, the question draw, the introduction, prompts that hold the answers back, quips that
// hold a reveal back, the awards of a question, the five-question game and its payment, and the faces.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "machines/RezuvEzuZedi/RezuvEzuZediSurveyTexts.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RezuvEzuZedi/RezuvEzuZediFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = RezuvEzuZediSlotGameClass;
namespace Tables = RezuvEzuZedi;
using Draw = std::function<bool(uint32_t)>;

// Fixture for the survey bonus, with helpers to start it, click answers, step 10 ms frames and
// script the celebrities' draws.
class RezuvEzuZediCelebrity : public RezuvEzuZediBonusTest {
  protected:
    // The survey starts with the host's introduction.
    void Start() {
        StartBonus(1);
        ASSERT_EQ(machine->spinState, Machine::IntroState);
    }
    // Clicks 5 pixels inside the top-left corner of answer box k.
    void ClickAnswer(int32_t k) { Click(Tables::AnswerBoxes[k].left + 5, Tables::AnswerBoxes[k].top + 5); }
    // Frames of 10 ms while `more` holds; the milliseconds that passed.
    uint32_t RunWhile(const std::function<bool()>& more, uint32_t limitMs = 120000) {
        uint32_t passed = 0;
        for (; passed < limitMs && more(); passed += 10)
            Step();
        return passed;
    }
    // Answers k with the celebrities' answers scripted: a match or a miss on each podium, no quips
    // except where asked.
    void Answer(int32_t k, std::array<bool, 4> matches, std::array<bool, 4> quips = {}) {
        // SeedSoNextDrawsAre seeds the generator so the next draws meet these predicates in order.
        std::vector<Draw> draws;
        for (int32_t podium = 0; podium < 4; ++podium) {
            // Per podium: a match needs a roll below 40 of 100; a miss needs 40 or more, then an
            // answer in the low two bits that differs from k.
            if (matches[podium]) {
                draws.push_back([](uint32_t r) { return r % 100 < 40; });
            } else {
                draws.push_back([](uint32_t r) { return r % 100 >= 40; });
                draws.push_back([k](uint32_t r) { return static_cast<int32_t>(r & 3) != k; });
            }
            // A quip needs a roll below 35 followed by any draw; no quip needs 35 or more.
            if (quips[podium]) {
                draws.push_back([](uint32_t r) { return r % 100 < 35; });
                draws.push_back([](uint32_t) { return true; });
            } else {
                draws.push_back([](uint32_t r) { return r % 100 >= 35; });
            }
        }
        SeedSoNextDrawsAre(draws);
        ClickAnswer(k);
        ASSERT_EQ(machine->spinState, Machine::RevealState);
    }
    void WriteAnnouncerFile(const std::string& name, double seconds) {
        WriteSoundFile("Bonus/Announcer/" + name, seconds);
    }
};

TEST_F(RezuvEzuZediCelebrity, FourDifferentCelebritiesTakeThePodiums) {
    std::set<int32_t> everSeated;
    // Across 40 seeds every table holds four different celebrities out of six, and all six are
    // seated at least once.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        machine->ResetSurvey();
        machine->SeatCelebrities();
        std::set<int32_t> seated;
        for (int32_t k = 0; k < 4; ++k) {
            const Machine::CelebrityPodium& podium = machine->podiums[k];
            EXPECT_GE(podium.celebrity, 0);
            EXPECT_LT(podium.celebrity, 6);
            EXPECT_EQ(podium.podium, k);
            EXPECT_EQ(podium.answer, -1);
            // Every podium starts with a 3000 ms blink interval and no answer.
            EXPECT_EQ(podium.blinkInterval, 3000u);
            seated.insert(podium.celebrity);
        }
        EXPECT_EQ(seated.size(), 4u) << "seed " << seed;
        everSeated.insert(seated.begin(), seated.end());
    }
    EXPECT_EQ(everSeated.size(), 6u);
}

TEST_F(RezuvEzuZediCelebrity, NoQuestionRepeatsUntilAllHaveBeenAsked) {
    std::set<int32_t> asked;
    for (int n = 0; n < Tables::QuestionCount; ++n) {
        machine->PickQuestion();
        EXPECT_TRUE(asked.insert(machine->currentQuestion).second) << "question " << n;
    }
    EXPECT_EQ(asked.size(), 200u);
    // The 201st clears every flag first, so the last one asked may come again.
    const int32_t last = machine->currentQuestion;
    // The scripted draw lands on the question just asked, modulo 200.
    SeedSoNextDrawsAre({[&](uint32_t r) { return static_cast<int32_t>(r % 200) == last; }});
    machine->PickQuestion();
    EXPECT_EQ(machine->currentQuestion, last);
    // Only the flag of the question just picked is set, so every flag was cleared before picking.
    EXPECT_EQ(std::count(std::begin(machine->usedQuestions), std::end(machine->usedQuestions), 1), 1);
    // The flags outlive a game: a new survey does not clear them.
    machine->ResetSurvey();
    EXPECT_EQ(machine->usedQuestions[last], 1);
}

TEST_F(RezuvEzuZediCelebrity, TheHostIntroducesEachPodiumThenAsks) {
    WriteAnnouncerFile("MFCIntroGame.mp3", 1.0);
    WriteAnnouncerFile("MFCAnd.mp3", 0.3);
    for (const char* name : Tables::PresentationFiles)
        WriteAnnouncerFile(name, 0.5);
    machine->LoadSounds();
    Start();
    const uint32_t passed = RunWhile([&] { return machine->spinState == Machine::IntroState; });
    // The introduction, four presentations and the "and" call, one after the other.
    EXPECT_GE(passed, 3300u);
    EXPECT_LE(passed, 3400u);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    // The announcer ends at step 5 when questions begin.
    EXPECT_EQ(machine->announcerStep, 5);
}

TEST_F(RezuvEzuZediCelebrity, AClickSkipsTheIntroductionAndAnswersWaitForThePrompt) {
    // A 5 s intro, so the click after one frame surely cuts it short.
    WriteAnnouncerFile("MFCIntroGame.mp3", 5.0);
    for (int n = 1; n <= 6; ++n)
        WriteAnnouncerFile("MFCQuestion" + std::to_string(n) + ".mp3", 1.0);
    machine->LoadSounds();
    Start();
    Step();
    Click(400, 100);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    EXPECT_FALSE(machine->bonusSounds->introGame->IsPlaying());
    // An answer during the question prompt is ignored.
    ClickAnswer(0);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    RunWhile([&] { return machine->AnyPromptPlaying(); });
    // A click beside the answers does nothing; the corner of an answer box takes it.
    Click(Tables::AnswerBoxes[0].left - 1, Tables::AnswerBoxes[0].top);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    // The bottom-right corner counts, so box edges on the right and bottom take clicks.
    Click(Tables::AnswerBoxes[3].right, Tables::AnswerBoxes[3].bottom);
    EXPECT_EQ(machine->spinState, Machine::RevealState);
    EXPECT_EQ(machine->playerAnswer, 3);
    // Podium 0 shows the thinking head as the reveal begins.
    EXPECT_EQ(machine->podiums[0].head, Tables::ThinkingHead);
}

TEST_F(RezuvEzuZediCelebrity, AQuestionPaysPerMatchAndAThousandForAllFour) {
    // At 9 credits each match pays 28: four matches pay 112 and then another 1000 with a longer
    // 3500 ms close.
    const struct {
        std::array<bool, 4> matches;
        int32_t beforeBonus;
        uint32_t wait;
        int32_t award;
    } cases[] = {
        {{true, true, true, true}, 112, 3500, 1112},
        {{true, false, true, true}, 84, 2000, 84},
        {{false, true, false, true}, 56, 2000, 56},
        {{false, false, false, false}, 0, 2000, 0},
    };
    WriteSoundFile("Bonus/MFCRightAnswer.mp3", 0.3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.award);
        // A new machine for each case, so no questions answered carry over.
        machine = std::make_unique<TestRezuvEzuZedi>(nullptr, 0);
        machine->SetBet(9, 1);
        machine->LoadSounds();
        Start();
        // The click skips the introduction.
        Click(1, 1);
        Answer(2, c.matches);
        // Each podium thinks for 1500 ms, reveals, and pays 1500 ms later.
        const uint32_t revealing = RunWhile([&] { return !machine->closingWait; });
        // Four podiums at 3000 ms each.
        EXPECT_GE(revealing, 4 * 3000u);
        EXPECT_LE(revealing, 4 * 3000u + 100);
        // Before the close the award holds only the matches; a full match adds the 1000 after
        // closingWaitLength.
        EXPECT_EQ(machine->bonusAward, c.beforeBonus);
        EXPECT_EQ(machine->closingWaitLength, c.wait);
        // The right-answer sound comes once more only for a full match.
        EXPECT_EQ(machine->bonusSounds->rightAnswer->IsPlaying(), c.award == 1112);
        const uint32_t waited = RunWhile([&] { return machine->spinState == Machine::RevealState; });
        // The wait ends within 10 ms below and 20 ms above the case's wait.
        EXPECT_GE(waited + 10, c.wait);
        EXPECT_LE(waited, c.wait + 20);
        EXPECT_EQ(machine->spinState, Machine::QuestionState);
        EXPECT_EQ(machine->bonusAward, c.award);
        EXPECT_EQ(machine->questionsAnswered, 1);
        // Podium answers and reveals are cleared after each question.
        for (const Machine::CelebrityPodium& podium : machine->podiums) {
            EXPECT_EQ(podium.answer, -1);
            EXPECT_EQ(podium.revealed, 0);
        }
    }
}

TEST_F(RezuvEzuZediCelebrity, AQuipHoldsTheRevealUntilItEnds) {
    for (int32_t celebrity = 0; celebrity < Tables::CelebrityCount; ++celebrity)
        for (int32_t n = 1; n <= Tables::QuipCounts[celebrity]; ++n) {
            char path[128];
            // Each quip pattern takes the quip number n.
            std::snprintf(path, sizeof path, Tables::QuipPatterns[celebrity], n);
            // From the machine's sound folder on.
            std::string relative =
                std::string(path).substr(std::string("..\\Sounds\\SlotGames\\RezuvEzuZedi\\").size());
            std::replace(relative.begin(), relative.end(), '\\', '/');
            WriteSoundFile(relative, 2.0);
        }
    machine->LoadSounds();
    Start();
    Click(1, 1);
    // Podium 0 is set to the boxer after seating, so the boxer's quips are the ones played.
    machine->podiums[0].celebrity = Tables::BoxerCeleb;
    Answer(1, {true, false, false, false}, {true, false, false, false});
    EXPECT_EQ(machine->podiums[0].quipPending, 1);
    // Once the quip stops pending it plays, and the reveal waits for it.
    RunWhile([&] { return machine->podiums[0].quipPending; });
    EXPECT_TRUE(machine->bonusSounds->quip->IsPlaying());
    EXPECT_EQ(machine->podiums[0].revealed, 0);
    // The 2 s quip holds the reveal for about 2000 ms.
    const uint32_t talking = RunWhile([&] { return !machine->podiums[0].revealed; });
    EXPECT_GE(talking, 1990u);
    EXPECT_LE(talking, 2030u);
    // The podium without a quip reveals 1500 ms after its turn began.
    RunWhile([&] { return machine->currentPodium == 0; });
    // Podium 1 reveals exactly 1510 ms after podium 0's turn ends.
    EXPECT_EQ(RunWhile([&] { return !machine->podiums[1].revealed; }), 1510u);
}

TEST_F(RezuvEzuZediCelebrity, FiveQuestionsThenTheClosingClickPays) {
    WriteAnnouncerFile("MFCEndGame.mp3", 2.0);
    WriteSoundFile("MFCBonusOver.mp3", 1.0);
    machine->LoadSounds();
    // Denomination 10 and a base win of 30, so the payment and statistics can be checked in both
    // credits and money.
    machine->denomination = 10;
    machine->spinWin = 30;
    machine->lastWin = 30;
    Start();
    Click(1, 1);
    const std::array<bool, 4> rounds[5] = {{true, true, true, true},
                                           {true, false, false, false},
                                           {false, false, false, false},
                                           {true, true, false, false},
                                           {false, true, true, true}};
    for (const auto& matches : rounds) {
        ASSERT_EQ(machine->spinState, Machine::QuestionState);
        RunWhile([&] { return machine->AnyPromptPlaying(); });
        Answer(0, matches);
        RunWhile([&] { return machine->spinState == Machine::RevealState; });
    }
    // Matches per round 4, 1, 0, 2, 3: 1112, 28, 0, 56 and 84.
    const int32_t award = 1112 + 28 + 0 + 56 + 84;
    ASSERT_EQ(machine->spinState, Machine::ThankYouState);
    EXPECT_EQ(machine->bonusAward, award);
    EXPECT_EQ(machine->questionsAnswered, 5);
    EXPECT_TRUE(machine->bonusSounds->endGame->IsPlaying());
    // A click while the end-game sound plays is ignored.
    Click(400, 300);
    EXPECT_EQ(machine->spinState, Machine::ThankYouState);
    RunWhile([&] { return machine->bonusSounds->endGame->IsPlaying(); });
    Click(400, 300);
    // The state falls back below BonusGame once the bonus is paid.
    EXPECT_LT(machine->spinState, SpinState::BonusGame);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], award);
    EXPECT_EQ(machine->spinWin, 30 + award);
    EXPECT_EQ(machine->lastWin, 30 + award);
    EXPECT_EQ(machine->bonusTriggered, 0);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    const int32_t group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
    // Totals are stored in money: award times denomination 10.
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), int64_t{award} * 10);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 0u);
}

TEST_F(RezuvEzuZediCelebrity, ThePuppetAlternatesWhileItThinks) {
    Start();
    Click(1, 1);
    machine->podiums[0].celebrity = Tables::PuppetCeleb;
    Answer(0, {false, false, false, false});
    // The mouth time is set to the current step so the mouth changes on the next frames.
    machine->podiums[0].mouthTime = machine->stepTime;
    RunWhile([&] { return machine->podiums[0].mouth == 0; });
    // The puppet's mouth goes from 0 straight to 2 while it thinks, before any reveal.
    EXPECT_EQ(machine->podiums[0].mouth, 2);
    EXPECT_EQ(machine->podiums[0].revealed, 0);
}

// The face parts of a celebrity on podium 0: solid pictures of their own colours, then which eye
// picture the face shows.
TEST_F(RezuvEzuZediCelebrity, FacesShowTheEyesOfTheirPose) {
    // Solid pictures replace the art so the drawn colour shows which eye picture was used.
    machine->bonusPictures.reset(new Machine::BonusPictures);
    Machine::BonusPictures& art = *machine->bonusPictures;
    // Eye picture e of every set is a 6 x 6 patch of red 40 + 50 e.
    for (auto& set : art.eyes)
        for (int e = 0; e < Tables::EyeStates; ++e)
            set[e] = SolidPicture(6, 6, static_cast<uint8_t>(40 + 50 * e), 0, 0);
    const uint32_t none = MakePixelFormat32().Pack(0, 0, 0);
    // The girl shows picture n - 1 for eye state n and none for 0; boxer and comedian show the
    // picture of the same index; the girl's head 1 and the hunk's head 2 show no eye picture.
    const struct {
        int32_t celebrity, head, eyes, picture; // -1: no eye picture
    } cases[] = {
        {Tables::GirlCeleb, 0, 0, -1}, {Tables::GirlCeleb, 0, 1, 0},  {Tables::GirlCeleb, 0, 2, 1},
        {Tables::GirlCeleb, 0, 3, 2},  {Tables::GirlCeleb, 1, 3, -1}, {Tables::BoxerCeleb, 0, 0, 0},
        {Tables::BoxerCeleb, 0, 3, 3}, {Tables::HunkCeleb, 2, 1, -1}, {Tables::ComedianCeleb, 0, 3, 3},
    };
    machine->spinState = Machine::QuestionState;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.celebrity) + " head " + std::to_string(c.head) + " eyes " +
                     std::to_string(c.eyes));
        // The back surface is cleared to black so leftover pixels can't pass a check.
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        Machine::CelebrityPodium podium;
        podium.celebrity = c.celebrity;
        podium.podium = 0;
        podium.head = c.head;
        podium.eyes = c.eyes;
        machine->DrawCelebrity(podium);
        for (int e = 0; e < Tables::EyeStates; ++e) {
            const Point at = Tables::EyePositions[c.celebrity][e];
            const uint32_t expected =
                e == c.picture ? MakePixelFormat32().Pack(static_cast<uint8_t>(40 + 50 * e), 0, 0) : none;
            // With no eye picture every eye position must stay black; otherwise only the shown
            // picture's position is checked.
            if (e == c.picture || c.picture < 0) {
                EXPECT_EQ(platform.PixelAt(at.x + 3, at.y + 3), expected) << e;
            }
        }
    }
}

// A girl who blinks on her own between questions is drawn with her third picture, through the whole
// screen.
TEST_F(RezuvEzuZediCelebrity, TheGirlBlinksWithHerThirdPicture) {
    machine->bonusPictures.reset(new Machine::BonusPictures);
    // The girl's eye pictures are greens of 60, 120 and 180.
    for (int e = 0; e < 3; ++e)
        machine->bonusPictures->eyes[Tables::GirlCeleb][e] =
            SolidPicture(6, 6, 0, static_cast<uint8_t>(60 + 60 * e), 0);
    Start();
    Click(1, 1);
    machine->podiums[2].celebrity = Tables::GirlCeleb;
    // A blink time of 0 with a 3000 ms interval makes a blink fall due within the 4000 ms limit.
    machine->podiums[2].blinkTime = 0;
    machine->podiums[2].blinkInterval = 3000;
    RunWhile([&] { return machine->podiums[2].eyes != Tables::ClosedEyes; }, 4000);
    ASSERT_EQ(machine->podiums[2].eyes, Tables::ClosedEyes);
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine->DrawBonusGame();
    const Point at = Tables::EyePositions[Tables::GirlCeleb][2];
    // Her third picture, green 180, drawn shifted to podium 2.
    EXPECT_EQ(platform.PixelAt(at.x + Tables::PodiumShift[2] + 3, at.y + 3),
              MakePixelFormat32().Pack(0, 180, 0));
    // Her eyes open again within 100 to 250 ms.
    const uint32_t closed = RunWhile([&] { return machine->podiums[2].eyes == Tables::ClosedEyes; });
    // The 260 ms bound allows 10 ms of frame steps over 250.
    EXPECT_GE(closed, 100u);
    EXPECT_LE(closed, 260u);
}

TEST_F(RezuvEzuZediCelebrity, TheSurveyTableHoldsTwoHundredQuestionsWithinTheirSlots) {
    EXPECT_STREQ(Tables::SurveyQuestions[0].question, "Pick a color in the rainbow?");
    const char* first[4] = {"Green", "Yellow", "Red", "Blue"};
    for (int k = 0; k < 4; ++k)
        EXPECT_STREQ(Tables::SurveyQuestions[0].answers[k], first[k]);
    bool zoo = false;
    std::set<std::string> questions;
    // Every question and answer must be present, non-empty, printable ASCII from 32 to 126 and
    // shorter than its slot: 80 characters for a question, 36 for an answer.
    for (const Tables::SurveyQuestion& q : Tables::SurveyQuestions) {
        ASSERT_NE(q.question, nullptr);
        const std::string question = q.question;
        EXPECT_FALSE(question.empty());
        EXPECT_LT(question.size(), 80u) << question;
        EXPECT_TRUE(questions.insert(question).second) << question;
        zoo = zoo || question == "What animal would you find in a zoo?";
        for (const char* answer : q.answers) {
            ASSERT_NE(answer, nullptr) << question;
            const std::string text = answer;
            EXPECT_FALSE(text.empty()) << question;
            EXPECT_LT(text.size(), 36u) << text;
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 32 && ch < 127; }));
        }
        EXPECT_TRUE(
            std::all_of(question.begin(), question.end(), [](char ch) { return ch >= 32 && ch < 127; }));
    }
    // Two hundred questions, none repeated.
    EXPECT_EQ(questions.size(), 200u);
    EXPECT_TRUE(zoo);
}

} // namespace
