// The note-memory bonus: the machine plays a sequence on eight bars, the player strikes it back with
// the mallet; every sequence repeated adds a note, up to seven, and the sequences repeated choose the
// free spins and the multiplier that follow. The game pays nothing itself.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VurazuriVidova;

namespace {

// The level marker toggles on and off every 750 ms.
constexpr uint32_t MarkerBlinkMs = 750;
// The pause before each note of the played sequence.
constexpr uint32_t NoteGapMs = 500;
// The player must strike the next bar within this time, or the turn counts as a miss.
constexpr uint32_t StrikeWaitMs = 2000;
constexpr uint32_t ResultShownMs = 2001; // at least
constexpr uint32_t AwardShownMs = 2500;

int32_t HalfWidth(ZandorSurface* picture) {
    return picture ? picture->Width() / 2 : 0;
}

} // namespace

// The game opens on the instructions with a one-note sequence and multiplier 1. The orchestra loop
// fades in over 500 ms.
void VurazuriVidovaSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = NoteInstructions;
    markerBlink = 1;
    markerBlinkTime = now;
    noteSounding = 0;
    noteStartTime = now;
    noteLength = NoteLengthMs;
    stepTime = now;
    freeSpinMultiplier = 1;
    sequencePosition = 0;
    sequenceLength = 1;
    NewNoteSequence();
    if (ownSamples[OrchestraSound])
        ownSamples[OrchestraSound]->FadeIn(500, MusicVolumePercent(), kFadeInPlayLooped);
}

void VurazuriVidovaSlotGameClass::NewNoteSequence() {
    // The first draw is thrown away.
    RandomUInt32();
    noteSequence.clear();
    for (int32_t i = 0; i < sequenceLength; ++i)
        noteSequence.push_back(static_cast<int32_t>(RandomUInt32() & 7));
}

void VurazuriVidovaSlotGameClass::AddNote() {
    // Earlier notes are kept, so each round repeats the last sequence plus one new note.
    noteSequence.push_back(static_cast<int32_t>(RandomUInt32() & 7));
}

int32_t VurazuriVidovaSlotGameClass::BarAt(int32_t x) {
    // Bar edges are inclusive and checked in order, so an x on a shared edge goes to the lower
    // bar.
    const float fx = static_cast<float>(x);
    for (int32_t bar = 0; bar < BarCount; ++bar)
        if (fx >= BarLeft[bar] && fx <= BarRight[bar]) return bar;
    return -1;
}

int32_t VurazuriVidovaSlotGameClass::AwardRow() const {
    // sequenceLength - 1 is the number of sequences repeated. For example, three sequences
    // repeated leave sequenceLength at 4, which gives row 3.
    return std::clamp(sequenceLength - 1, 0, BarCount - 1);
}

void VurazuriVidovaSlotGameClass::StartNote(int32_t note) {
    char path[160];
    // Note files are numbered from 1: bar 0 plays file 1. Out-of-range notes are clamped to the
    // end bars.
    std::snprintf(path, sizeof path, NoteSoundPattern, std::clamp(note, 0, BarCount - 1) + 1);
    // Each note plays on a sample of its own, so the last one can ring on under the next.
    ownSamples[NoteSound].reset(new ZandorSample);
    ownSamples[NoteSound]->OpenStream(path);
    PlayOnceIfAudible(ownSamples[NoteSound].get(), 100);
    noteSounding = 1;
    noteStartTime = timeGetTime();
}

void VurazuriVidovaSlotGameClass::UpdateNoteGame() {
    const uint32_t now = timeGetTime();
    // Unsigned subtraction keeps this and every timer below right across a wrap of timeGetTime.
    if (now - markerBlinkTime > MarkerBlinkMs) {
        markerBlink = markerBlink ? 0 : 1;
        markerBlinkTime = now;
    }
    const auto noteAt = [this](int32_t position) {
        return position >= 0 && position < static_cast<int32_t>(noteSequence.size()) ? noteSequence[position]
                                                                                     : 0;
    };
    switch (spinState) {
    case NotesPlaying:
        if (!noteSounding) {
            // Each note waits the gap after the previous one, then sounds for noteLength.
            if (now - stepTime > NoteGapMs) StartNote(noteAt(sequencePosition));
        } else if (now - noteStartTime > noteLength) {
            ++sequencePosition;
            noteSounding = 0;
            stepTime = now;
            // After the last note, stepTime is already now, so the 2000 ms strike timer starts
            // fresh.
            if (sequencePosition >= sequenceLength) {
                spinState = PlayerTurn;
                sequencePosition = 0;
            }
        }
        break;
    case PlayerTurn:
        if (now - stepTime > StrikeWaitMs) {
            spinState = NoteMiss;
            // leverStepTime serves as the clock for how long the result picture has been shown.
            leverStepTime = now;
            PlayOnceIfAudible(ownSamples[WrongSound].get(), 100);
        }
        break;
    case Striking:
        if (!noteSounding) {
            if (malletMovie) malletMovie->Update();
            // The struck note sounds only after the mallet movie finishes, or at once when there
            // is no movie.
            if (!malletMovie || !malletMovie->IsPlaying()) StartNote(struckBar);
        } else if (now - noteStartTime > noteLength) {
            noteSounding = 0;
            // A wrong bar leaves sequenceLength unchanged, so AwardRow counts only completed
            // sequences. For example, a miss on the very first note gives row 0.
            if (struckBar != noteAt(sequencePosition)) {
                PlayOnceIfAudible(ownSamples[WrongSound].get(), 100);
                spinState = NoteMiss;
            } else if (sequencePosition + 1 < sequenceLength) {
                ++sequencePosition;
                spinState = PlayerTurn;
                stepTime = now;
                // The break skips the leverStepTime update, since a correct middle note shows no
                // result picture.
                break;
            } else {
                // For example, a fully correct two-note sequence makes sequenceLength 3. That goes
                // on to another round unless it passes LongestSequence.
                ++sequenceLength;
                if (sequenceLength <= LongestSequence) {
                    spinState = SequenceRepeated;
                    PlayOnceIfAudible(ownSamples[CorrectSound].get(), 100);
                } else {
                    spinState = AllSequencesRepeated;
                    PlayOnceIfAudible(ownSamples[BonusCompleteSound].get(), 100);
                }
            }
            leverStepTime = now;
        }
        break;
    case SequenceRepeated:
        // With >=, the result picture stays more than 2000 ms.
        if (now - leverStepTime >= ResultShownMs) {
            AddNote();
            spinState = NotesPlaying;
            sequencePosition = 0;
            // The first note starts at once, without the 500 ms gap that later notes wait.
            StartNote(noteAt(0));
        }
        break;
    case NoteMiss:
    case AllSequencesRepeated:
        if (now - leverStepTime >= ResultShownMs) {
            spinState = SpinsAwarded;
            leverStepTime = now;
        }
        break;
    case SpinsAwarded:
        // The award comes after 2500 ms, or earlier when the player clicks.
        if (now - leverStepTime > AwardShownMs) AwardFreeSpins();
        break;
    default:
        break;
    }
}

// Only x matters, because the bars are told apart by their horizontal ranges.
bool VurazuriVidovaSlotGameClass::HandleNoteGameClick(int32_t x, int32_t) {
    switch (spinState) {
    case NoteInstructions:
        spinState = NotesPlaying;
        sequencePosition = 0;
        StartNote(noteSequence.empty() ? 0 : noteSequence[0]);
        return true;
    case PlayerTurn: {
        const int32_t bar = BarAt(x);
        // A click outside every bar is declined and the turn's timer keeps running.
        if (bar < 0) return false;
        spinState = Striking;
        noteSounding = 0;
        struckBar = bar;
        if (malletMovie) {
            // Stopped before playing, so a new strike restarts the movie from its start.
            malletMovie->Stop();
            malletMovie->Play(false);
        }
        return true;
    }
    case SpinsAwarded:
        AwardFreeSpins();
        return true;
    default:
        return false;
    }
}

void VurazuriVidovaSlotGameClass::AwardFreeSpins() {
    // The spins and the multiplier come from the same row, so both grow with the sequences
    // repeated.
    const int32_t row = AwardRow();
    freeSpinsLeft = AwardSpins[row];
    freeSpinMultiplier = AwardMultipliers[row];
    if (ownSamples[OrchestraSound])
        ownSamples[OrchestraSound]->FadeOut(500, AmbienceVolumePercent(), kFadeOutStop);
    FiveReelSlotGameClass::EndBonusGame();
    // A scatter pick of this spin has already paid; the round's start would clear it from the spin's win.
    KeepInGameAwardForRound(!freeSpinsRunning);
    // Clearing bonusTriggered brings back the standard cursor; setting freeSpinsTriggered selects
    // the free-spin strips and starts the art fade-in.
    bonusTriggered = 0;
    freeSpinsTriggered = 1;
    EndSpin();
}

void VurazuriVidovaSlotGameClass::DrawNoteGame() {
    if (bonusBackground) bonusBackground->Draw(0, 0);
    // While the award shows, the highlight stays fixed on the award row; otherwise it blinks on
    // the level being played.
    if (spinState == SpinsAwarded)
        DrawAt(sequenceHighlight, LevelMarkerPositions[AwardRow()]);
    else if (markerBlink)
        DrawAt(sequenceHighlight, LevelMarkerPositions[std::clamp(sequenceLength, 0, BarCount - 1)]);
    for (int32_t marker = 0; marker < BarCount; ++marker)
        if (marker > sequenceLength) DrawAt(sequenceDarkener, LevelMarkerPositions[marker]);

    const Point mouse = GetMousePosition();
    const int32_t malletHalf = HalfWidth(malletPicture);
    if (spinState == NotesPlaying) {
        if (noteSounding && sequencePosition >= 0 &&
            sequencePosition < static_cast<int32_t>(noteSequence.size())) {
            const int32_t bar = std::clamp(noteSequence[sequencePosition], 0, BarCount - 1);
            DrawAt(litBarPictures[bar], LitBarPositions[bar]);
        }
    } else if (spinState == Striking) {
        const int32_t bar = std::clamp(struckBar, 0, BarCount - 1);
        if (noteSounding) {
            DrawAt(litBarPictures[bar], LitBarPositions[bar]);
            // The mallet follows the mouse's x at a fixed height.
            DrawAt(malletPicture, {mouse.x - malletHalf, MalletY});
        } else if (malletMovie && malletMovie->IsPlaying()) {
            // During a strike, the movie is centred on the bar's strike point at the mallet
            // picture's size, so it lines up with the mallet drawn before and after it.
            const int32_t left = StrikeCentres[bar].x - malletHalf;
            const int32_t width = malletPicture ? malletPicture->Width() : 0;
            const int32_t height = malletPicture ? malletPicture->Height() : 0;
            malletMovie->Draw(left, MalletY, left + width, MalletY + height);
        }
    } else {
        DrawAt(malletPicture, {mouse.x - malletHalf, MalletY});
    }

    switch (spinState) {
    case SequenceRepeated:
        DrawAt(correctPicture, CorrectPosition);
        break;
    case NoteInstructions:
        DrawAt(instructionsPicture, InstructionsPosition);
        break;
    case NoteMiss:
        DrawAt(incorrectPicture, IncorrectPosition);
        break;
    case SpinsAwarded:
        DrawAt(freeSpinsStartPicture, FreeSpinsStartPosition);
        break;
    case AllSequencesRepeated:
        DrawAt(bonusCompletePicture, BonusCompletePosition);
        break;
    default:
        break;
    }
}

// ----- Pictures -----

void VurazuriVidovaSlotGameClass::LoadLitBarsStep(int32_t) {
    char name[64];
    for (int32_t bar = 0; bar < BarCount; ++bar) {
        // Bar pictures are numbered from 1, like the note files.
        std::snprintf(name, sizeof name, LitBarPattern, bar + 1);
        MakeIfEmpty(litBarPictures[bar])->LoadFromFolder(name, true);
    }
}

void VurazuriVidovaSlotGameClass::OpenMalletMovieStep(int32_t) {
    MakeIfEmpty(malletMovie)->Open(MalletMovieFile, true);
}

void VurazuriVidovaSlotGameClass::InitValueFontsStep(int32_t) {
    // Both fonts hold the ten digit glyphs starting at '0', so they can print the pick values.
    MakeIfEmpty(goldFont)->Init(23, 35, GoldFontFile, 10, ValueFontWidths, 10, '0');
    MakeIfEmpty(grayFont)->Init(23, 35, GrayFontFile, 10, ValueFontWidths, 10, '0');
}

void VurazuriVidovaSlotGameClass::OpenScatterMoviesStep(int32_t) {
    MakeIfEmpty(throbbingMovie)->Open(ScatterMovieFiles[0], true);
    MakeIfEmpty(notesGlowMovie)->Open(ScatterMovieFiles[1], true);
    MakeIfEmpty(explosionMovie)->Open(ScatterMovieFiles[2], true);
}

void VurazuriVidovaSlotGameClass::UnloadBonusGraphics() {
    // Releases the lit bars, the four bonus movies and both fonts.
    for (Owned<ZandorSurface>& picture : litBarPictures)
        picture.reset();
    for (Owned<ZandorBinkMovie>* movie : {&malletMovie, &throbbingMovie, &notesGlowMovie, &explosionMovie})
        movie->reset();
    goldFont.reset();
    grayFont.reset();
}
