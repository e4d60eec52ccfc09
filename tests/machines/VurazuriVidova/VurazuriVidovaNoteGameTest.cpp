// The note-memory bonus of "Vurazur'i Vidova" on the manual clock: the sequence and its draws, the
// timing of notes, strikes and misses, the bars' x ranges, the award table and its hand-over to the
// free spins, the level markers and the mallet pointer.
#include <memory>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VurazuriVidova/VurazuriVidovaFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = VurazuriVidovaSlotGameClass;

class VurazuriVidovaNoteGame : public VurazuriVidovaTest {
  protected:
    void SetUp() override {
        VurazuriVidovaTest::SetUp();
        for (const char* name : {"Bonus/MMWrong.mp3", "Bonus/MMCorrect.mp3", "Bonus/MMBonusComplete.mp3",
                                 "Bonus/MMOrchAmb.mp3", "MMBonus.mp3"})
            WriteMachineSoundFile(name);
        for (int note = 1; note <= 8; ++note)
            WriteMachineSoundFile("Bonus/MMNote" + std::to_string(note) + ".mp3", 1.0);
        machine = std::make_unique<TestVurazuriVidova>(nullptr, 0);
        machine->LoadSounds();
        machine->SetBet(25, 1);
        machine->EnterNoteGame();
    }
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        VurazuriVidovaTest::TearDown();
    }

    void Click(Point at) { machine->HandleMouseDown(at.x, at.y, nullptr, nullptr); }
    // Waits for the player's turn, then strikes the whole sequence back right.
    void RepeatSequence() {
        RunUntilState(*machine, M::PlayerTurn);
        ASSERT_EQ(machine->spinState, M::PlayerTurn);
        for (size_t i = 0; i < machine->noteSequence.size(); ++i) {
            Click(TestVurazuriVidova::BarPoint(machine->noteSequence[i]));
            ASSERT_EQ(machine->spinState, M::Striking);
            Run(*machine, 5000, [&] { return machine->spinState != M::Striking; });
        }
    }
    // From the instructions: `repeated` sequences struck back right, then the next one missed.
    void PlayRepeating(int32_t repeated) {
        Click({400, 300});
        for (int32_t i = 0; i < repeated; ++i) {
            RepeatSequence();
            if (i + 1 < LongestSequence()) {
                ASSERT_EQ(machine->spinState, M::SequenceRepeated);
            }
        }
    }
    static int32_t LongestSequence() { return VurazuriVidova::LongestSequence; }

    std::unique_ptr<TestVurazuriVidova> machine;
};

TEST_F(VurazuriVidovaNoteGame, StartSetsTheGameAndDiscardsOneDrawBeforeTheNotes) {
    SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t v) { return (v & 7) == 5; },
                        [](uint32_t v) { return (v & 7) == 2; }});
    machine->freeSpinMultiplier = 3;
    machine->sequenceLength = 4;
    machine->EnterNoteGame();
    EXPECT_EQ(machine->spinState, M::NoteInstructions);
    EXPECT_EQ(machine->freeSpinMultiplier, 1);
    EXPECT_EQ(machine->sequenceLength, 1);
    EXPECT_EQ(machine->sequencePosition, 0);
    EXPECT_EQ(machine->noteSequence, std::vector<int32_t>{5});
    EXPECT_TRUE(machine->ownSamples[VurazuriVidova::OrchestraSound]->IsFadingIn());
    machine->AddNote();
    EXPECT_EQ(machine->noteSequence, (std::vector<int32_t>{5, 2}));
}

TEST_F(VurazuriVidovaNoteGame, NotesSoundForTheirLengthWithGapsBetween) {
    machine->noteSequence = {3, 6};
    machine->sequenceLength = 2;
    Click({10, 10}); // anywhere
    ASSERT_EQ(machine->spinState, M::NotesPlaying);
    // The first note starts at once, on a sample of its own file.
    EXPECT_EQ(machine->noteSounding, 1);
    EXPECT_EQ(machine->ownSamples[VurazuriVidova::NoteSound]->Path(),
              "..\\Sounds\\SlotGames\\VurazuriVidova\\Bonus\\MMNote4.mp3");
    Run(*machine, 750);
    EXPECT_EQ(machine->noteSounding, 1);
    Run(*machine, 10);
    EXPECT_EQ(machine->noteSounding, 0);
    EXPECT_EQ(machine->sequencePosition, 1);
    Run(*machine, 500);
    EXPECT_EQ(machine->noteSounding, 0);
    Run(*machine, 10);
    EXPECT_EQ(machine->noteSounding, 1);
    EXPECT_EQ(machine->ownSamples[VurazuriVidova::NoteSound]->Path(),
              "..\\Sounds\\SlotGames\\VurazuriVidova\\Bonus\\MMNote7.mp3");
    Run(*machine, 760);
    EXPECT_EQ(machine->spinState, M::PlayerTurn);
    EXPECT_EQ(machine->sequencePosition, 0);
    // No strike for 2000 ms is still the player's turn; a moment later it is a miss.
    Run(*machine, 2000);
    EXPECT_EQ(machine->spinState, M::PlayerTurn);
    Run(*machine, 10);
    EXPECT_EQ(machine->spinState, M::NoteMiss);
    EXPECT_TRUE(machine->ownSamples[VurazuriVidova::WrongSound]->IsPlaying());
}

TEST_F(VurazuriVidovaNoteGame, AStrikeIsJudgedWhenItsNoteEndsAndRestartsTheWait) {
    machine->noteSequence = {1, 4};
    machine->sequenceLength = 2;
    Click({10, 10});
    RunUntilState(*machine, M::PlayerTurn);
    Run(*machine, 1900);
    Click(TestVurazuriVidova::BarPoint(1, 5)); // any height
    ASSERT_EQ(machine->spinState, M::Striking);
    EXPECT_EQ(machine->struckBar, 1);
    // Without a mallet movie the note starts with the next frame, and is judged 750 ms later.
    Run(*machine, 10);
    EXPECT_EQ(machine->noteSounding, 1);
    Run(*machine, 750);
    EXPECT_EQ(machine->spinState, M::Striking);
    Run(*machine, 10);
    EXPECT_EQ(machine->spinState, M::PlayerTurn);
    EXPECT_EQ(machine->sequencePosition, 1);
    // The two seconds start again from the judgement.
    Run(*machine, 1990);
    EXPECT_EQ(machine->spinState, M::PlayerTurn);
    Click(TestVurazuriVidova::BarPoint(5)); // wrong
    RunUntilState(*machine, M::NoteMiss, 2000);
    EXPECT_EQ(machine->spinState, M::NoteMiss);
    EXPECT_EQ(machine->sequenceLength, 2);
}

TEST_F(VurazuriVidovaNoteGame, BarsAnswerOnlyWithinTheirXRanges) {
    struct Case {
        int32_t x;
        int32_t bar;
    };
    for (const Case c : {Case{69, -1}, Case{70, 0}, Case{117, 0}, Case{118, -1}, Case{157, 1}, Case{204, 1},
                         Case{290, 2}, Case{291, -1}, Case{331, 3}, Case{460, 4}, Case{509, 5}, Case{632, 6},
                         Case{682, 7}, Case{719, 7}, Case{720, -1}})
        EXPECT_EQ(M::BarAt(c.x), c.bar) << c.x;
    machine->noteSequence = {0};
    Click({10, 10});
    RunUntilState(*machine, M::PlayerTurn);
    Click({130, 300}); // between bars 1 and 2
    EXPECT_EQ(machine->spinState, M::PlayerTurn);
    Click({719, 590});
    EXPECT_EQ(machine->spinState, M::Striking);
    EXPECT_EQ(machine->struckBar, 7);
}

TEST_F(VurazuriVidovaNoteGame, TheSequencesRepeatedChooseTheAward) {
    struct Case {
        int32_t repeated;
        bool missByWaiting;
        int32_t spins;
        int32_t multiplier;
    };
    for (const Case c :
         {Case{0, false, 5, 1}, Case{2, true, 10, 1}, Case{3, false, 8, 2}, Case{7, false, 15, 3}}) {
        SCOPED_TRACE(c.repeated);
        machine->EnterNoteGame();
        PlayRepeating(c.repeated);
        if (c.repeated == LongestSequence()) {
            // The seventh sequence ends the game at once: no eighth note.
            EXPECT_EQ(machine->spinState, M::AllSequencesRepeated);
            EXPECT_EQ(machine->noteSequence.size(), 7u);
            EXPECT_TRUE(machine->ownSamples[VurazuriVidova::BonusCompleteSound]->IsPlaying());
        } else {
            RunUntilState(*machine, M::PlayerTurn);
            if (!c.missByWaiting) {
                const int32_t wrong = (machine->noteSequence[0] + 1) % 8;
                Click(TestVurazuriVidova::BarPoint(wrong));
            }
            RunUntilState(*machine, M::NoteMiss, 5000);
            ASSERT_EQ(machine->spinState, M::NoteMiss);
        }
        EXPECT_EQ(machine->sequenceLength, c.repeated + 1);
        EXPECT_EQ(machine->AwardRow(), c.repeated);
        // The result shows for at least 2001 ms, then the award for 2500 ms more.
        const int32_t result = machine->spinState;
        Run(*machine, 2000);
        EXPECT_EQ(machine->spinState, result);
        Run(*machine, 10);
        EXPECT_EQ(machine->spinState, M::SpinsAwarded);
        Run(*machine, 2500);
        EXPECT_EQ(machine->spinState, M::SpinsAwarded);
        Run(*machine, 10);
        EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
        EXPECT_EQ(machine->freeSpinsLeft, c.spins);
        EXPECT_EQ(machine->freeSpinMultiplier, c.multiplier);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_EQ(machine->freeSpinsTriggered, 1);
        EXPECT_TRUE(machine->ownSamples[VurazuriVidova::OrchestraSound]->IsFadingOut());
        // Nothing is paid by the game itself.
        EXPECT_EQ(machine->spinWin, 0);
        machine->freeSpinsTriggered = 0;
    }
}

TEST_F(VurazuriVidovaNoteGame, AClickOnTheAwardTakesItAtOnceAndOtherClicksWaitTheirState) {
    machine->noteSequence = {2};
    // The feature pause hands clicks over too; neither game takes them there.
    machine->spinState = SpinState::FeaturePending;
    EXPECT_FALSE(machine->HandleBonusGameClick(400, 300));
    machine->spinState = M::NoteInstructions;
    Click({10, 10});
    ASSERT_EQ(machine->spinState, M::NotesPlaying);
    Click(TestVurazuriVidova::BarPoint(2)); // the machine's turn: ignored
    EXPECT_EQ(machine->spinState, M::NotesPlaying);
    RunUntilState(*machine, M::PlayerTurn);
    Run(*machine, 2010);
    RunUntilState(*machine, M::SpinsAwarded);
    Run(*machine, 100);
    Click({600, 50});
    EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->freeSpinsLeft, 5);
}

TEST_F(VurazuriVidovaNoteGame, LevelMarkersBlinkOnTheNextSequenceAndRestOnTheAward) {
    const uint32_t background = MakePixelFormat32().Pack(10, 10, 10);
    const uint32_t lit = MakePixelFormat32().Pack(0, 220, 0);
    const uint32_t dark = MakePixelFormat32().Pack(0, 0, 220);
    machine->bonusBackground = SolidPicture(800, 600, 10, 10, 10);
    machine->sequenceHighlight = SolidPicture(40, 40, 0, 220, 0);
    machine->sequenceDarkener = SolidPicture(40, 40, 0, 0, 220);
    auto markerPixel = [&](int32_t marker) {
        const Point at = VurazuriVidova::LevelMarkerPositions[marker];
        return platform.PixelAt(at.x + 5, at.y + 5);
    };
    machine->sequenceLength = 3;
    machine->spinState = M::PlayerTurn;
    machine->markerBlink = 1;
    machine->DrawBonusGame();
    for (int32_t marker = 0; marker < 8; ++marker)
        EXPECT_EQ(markerPixel(marker), marker == 3 ? lit : marker > 3 ? dark : background) << marker;
    machine->markerBlink = 0;
    machine->DrawBonusGame();
    EXPECT_EQ(markerPixel(3), background);
    // After a miss on the third sequence: marker 2, whatever the blink.
    machine->spinState = M::SpinsAwarded;
    machine->DrawBonusGame();
    EXPECT_EQ(markerPixel(2), lit);
    EXPECT_EQ(markerPixel(3), background);
}

TEST_F(VurazuriVidovaNoteGame, TheMalletIsThePointerWhileTheBonusIsSetOutsideThePause) {
    EXPECT_FALSE(machine->UsesStandardCursor());
    machine->spinState = SpinState::FeaturePending;
    EXPECT_TRUE(machine->UsesStandardCursor());
    // A scatter pick before a pending bonus game hides the pointer too.
    machine->spinState = M::PickWaiting;
    machine->inGameBonusTriggered = 1;
    EXPECT_FALSE(machine->UsesStandardCursor());
    machine->bonusTriggered = 0;
    EXPECT_TRUE(machine->UsesStandardCursor());
}

} // namespace
