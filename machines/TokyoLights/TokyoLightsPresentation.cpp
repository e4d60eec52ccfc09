// Loading and freeing the machine's pictures, fonts and movies, one batch per load step, and the win
// animations of the symbol movies timed by the character voices.
#include <cstdio>
#include <string>

#include "engine/LoadPlan.h"
#include "engine/NumberedPictures.h"
#include "machines/TokyoLights/TokyoLights.h"
#include "platform/Clock.h"

using namespace TokyoLights;

namespace {
// Pause in ms set with SetLoopDelay on each symbol movie that RestsBetweenLoops allows; 1500 gives
// one and a half seconds between loops.
constexpr uint32_t SymbolMovieRestMs = 1500;
// A winning cell's movie is drawn into the box from the cell's corner out by CellWidth and
// CellHeight; a cell at (100, 50) gets the box to (216, 154).
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

// Fills one picture slot per sign from a pattern with a %d, passing 1 as the starting number.
void LoadNumbered(Owned<ZandorSurface> (&pictures)[SignCount], const char* pattern, bool alpha) {
    LoadNumberedPictures(pictures, pattern, 1, alpha);
}
// Creates the movie object when its slot is empty and then opens the file, so it works on slots
// CreateBonusMoviesStep already made as well as on empty ones.
void OpenMovie(Owned<ZandorBinkMovie>& movie, const std::string& path, bool alpha) {
    MakeIfEmpty(movie)->Open(path, alpha);
}

// The movies of 1, 2 and 12 run while their voice speaks; the others rest between loops.
bool RestsBetweenLoops(int32_t symbol) {
    return symbol != 1 && symbol != 2 && symbol != 12;
}
} // namespace

namespace {
using Machine = TokyoLightsSlotGameClass;
// Rows run in order and are keyed by a progress value; one step can appear under several keys
// because it reads the key to choose its batch, as OpenSymbolMoviesStep does at 30, 35 and 40. The
// create steps at 5 and 55 precede the steps that open or load into those slots, and the loop
// delays at 45 follow the last movie batch at 40.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::CreateSymbolMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Machine::freeSpinsReelPlate, "FreeSpinsReelPlate.psd", false},
    // The pages sit in the machine's folder itself.
    {10, Plan::PayTablePages("Payglass%d.psd")},
    {10, Plan::LineBetOverlays("20SkittleL.psd", "20SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, &Machine::SetSymbolMovieRestsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {45, Plan::Folder(GfxFolder)},
    {45, &Machine::freeSpinsLogo, "FreeSpinsLogo.psd", false},
    // The pick bonus.
    {50, &Machine::LoadSignFontsStep},
    {55, &Machine::CreateBonusMoviesStep},
    {60, &Machine::OpenTransitionMoviesStep},
    {65, &Machine::OpenBackgroundMovieStep},
    {70, &Machine::OpenCharacterMoviesStep},
    {75, &Machine::OpenCharacterMoviesStep},
    {80, &Machine::OpenSignZoomMoviesStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Machine::LoadSignMouseOversStep},
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadSignGreyOutsStep},
    {95, Plan::Folder(BonusFolder)},
    {95, &Machine::LoadSignEndFramesStep},
    {95, &Machine::bonusOverlay, "BonusOverlay.psd", true},
    {95, &Machine::namesOverlay, "NamesOverlay.psd", true},
    {95, &Machine::bonusCompletePicture, "BonusRoundComplete.psd", true},
    {95, &Machine::fontBacker, "TokyoFontBacker.psd", true},
};
} // namespace

void TokyoLightsSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// Makes empty movie objects for each symbol that has a movie file; symbol 9's slot stays empty,
// which is why later uses of symbolMovies check for null.
void TokyoLightsSlotGameClass::CreateSymbolMoviesStep(int32_t) {
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (SymbolMovieFiles[i]) MakeIfEmpty(symbolMovies[i]);
}

// Symbols 1 to 4 at 30, 5 to 8 at 35, then 10 to 13 at 40 (9 has no movie).
void TokyoLightsSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // The key sets the batch start: 30 gives indices 0 to 3, 35 gives 4 to 7, and any other key
    // gives 9 to 12; index 8 falls between batches and has no file anyway.
    const int32_t first = progress == 30 ? 0 : progress == 35 ? 4 : 9;
    for (int32_t i = first; i < first + 4; ++i)
        if (SymbolMovieFiles[i] && symbolMovies[i])
            symbolMovies[i]->Open(std::string(SymbolMoviesFolder) + SymbolMovieFiles[i], false);
}

// Index i holds symbol i + 1, so the rest test gets the symbol id; this runs after all three open
// batches so the delay lands on opened movies.
void TokyoLightsSlotGameClass::SetSymbolMovieRestsStep(int32_t) {
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (symbolMovies[i] && RestsBetweenLoops(i + 1)) symbolMovies[i]->SetLoopDelay(SymbolMovieRestMs);
}

void TokyoLightsSlotGameClass::LoadSignFontsStep(int32_t) {
    const std::string bonus = BonusFolder;
    for (int32_t sign = 0; sign < SignCount; ++sign) {
        // Sign 5's sheet also holds the ';' of the multiplier.
        const int32_t glyphs = sign == CounterFontSign ? 12 : 11;
        // With '0' as the first character, glyph k stands for '0' + k, so an eleven-glyph font
        // ends at ':' and the counter sign's twelve reach ';'.
        MakeIfEmpty(signFonts[sign])
            ->Init(60, 82, bonus + "Fonts\\" + SignFontSheets[sign], glyphs, SignGlyphWidths, glyphs, '0');
    }
}

// Creates every bonus movie and sign picture slot at 55 so the open and load steps from 60 to 95
// fill existing objects; slots that already exist are left as they are.
void TokyoLightsSlotGameClass::CreateBonusMoviesStep(int32_t) {
    for (Owned<ZandorBinkMovie>* movie :
         {&starTransitionMovie, &toFreeSpinsMovie, &toPickBonusMovie, &backgroundMovie})
        MakeIfEmpty(*movie);
    for (auto& speaker : characterMovies)
        for (Owned<ZandorBinkMovie>& movie : speaker)
            MakeIfEmpty(movie);
    for (int32_t sign = 0; sign < SignCount; ++sign) {
        MakeIfEmpty(signZoomMovies[sign]);
        MakeIfEmpty(signMouseOvers[sign]);
        MakeIfEmpty(signGreyOuts[sign]);
        MakeIfEmpty(signEndFrames[sign]);
    }
}

void TokyoLightsSlotGameClass::OpenTransitionMoviesStep(int32_t) {
    const std::string bonus = BonusFolder;
    OpenMovie(starTransitionMovie, bonus + "StarTransition.bik", true);
    OpenMovie(toFreeSpinsMovie, bonus + "TransitionMovies\\ToFreeSpins.bik", true);
    OpenMovie(toPickBonusMovie, bonus + "TransitionMovies\\To2ndScreen.bik", true);
}

void TokyoLightsSlotGameClass::OpenBackgroundMovieStep(int32_t) {
    OpenMovie(backgroundMovie, std::string(BonusFolder) + "TokyoMainLoop.bik", false);
}

// The man's movies at 70, the woman's at 75.
void TokyoLightsSlotGameClass::OpenCharacterMoviesStep(int32_t progress) {
    // Key 70 loads the male set and any other key the female set.
    const int32_t speaker = progress == 70 ? Male : Female;
    for (int32_t movie = 0; movie < 3; ++movie)
        OpenMovie(characterMovies[speaker][movie],
                  std::string(BonusFolder) + "CharacterBonusMovies\\" + CharacterMovieFiles[speaker][movie],
                  true);
}

void TokyoLightsSlotGameClass::OpenSignZoomMoviesStep(int32_t) {
    char name[128];
    for (int32_t sign = 0; sign < SignCount; ++sign) {
        // Signs are numbered from 1 in the file names, so index 0 opens Sign1.bik and index 14
        // Sign15.bik.
        std::snprintf(name, sizeof name, "SignZooms\\Sign%d.bik", sign + 1);
        OpenMovie(signZoomMovies[sign], std::string(BonusFolder) + name, false);
    }
}

void TokyoLightsSlotGameClass::LoadSignMouseOversStep(int32_t) {
    LoadNumbered(signMouseOvers, "MOs\\%d.psd", true);
}

void TokyoLightsSlotGameClass::LoadSignGreyOutsStep(int32_t) {
    LoadNumbered(signGreyOuts, "Greyouts\\%d.psd", true);
}

void TokyoLightsSlotGameClass::LoadSignEndFramesStep(int32_t) {
    LoadNumbered(signEndFrames, "SignEndFrames\\Sign%d.psd", false);
}

// Frees the plan's own graphics first, then resets every slot the custom steps created; each reset
// slot is empty again, so a later LoadGraphics remakes it through MakeIfEmpty.
void TokyoLightsSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    for (Owned<FontClass>& font : signFonts)
        font.reset();
    for (Owned<ZandorBinkMovie>* movie :
         {&starTransitionMovie, &toFreeSpinsMovie, &toPickBonusMovie, &backgroundMovie})
        movie->reset();
    for (auto& speaker : characterMovies)
        for (Owned<ZandorBinkMovie>& movie : speaker)
            movie.reset();
    for (int32_t sign = 0; sign < SignCount; ++sign) {
        signZoomMovies[sign].reset();
        signMouseOvers[sign].reset();
        signGreyOuts[sign].reset();
        signEndFrames[sign].reset();
    }
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// Puts the win display back to its start: each symbol movie on frame 0, the voice flags cleared so
// the voiced symbols wait for their voices again, the scroll easing timed from now and the
// free-spin multiplier back to 1.
void TokyoLightsSlotGameClass::RestartAnimations() {
    doubleWinActive = 0;
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
    reelMotion.scrollEasing = 0;
    femaleVoiceStarted = femaleVoiceDone = maleVoiceStarted = maleVoiceDone = 0;
    doubleVoiceStarted = doubleVoiceDone = 0;
    reelMotion.scrollEaseStartTime = timeGetTime();
    freeSpinMultiplier = 1;
}

// Works in three passes each frame: the voiced symbols by their voice time, then the other winning
// symbols that loop with rests, then a draw of each winning cell as a movie or a still.
void TokyoLightsSlotGameClass::DrawWinningSymbols() {
    const uint32_t now = timeGetTime();
    // The 2X, female and male symbols count as started only once their voice flag is set; every
    // other symbol counts at once.
    const auto voiceStarted = [this](int32_t symbol) {
        if (symbol == Double) return doubleVoiceStarted != 0;
        if (symbol == FemaleSymbol) return femaleVoiceStarted != 0;
        if (symbol == MaleSymbol) return maleVoiceStarted != 0;
        return true;
    };
    // Indexed by symbol id 1 to SymbolCount, so it holds one more entry than there are symbols and
    // entry 0 stays unused.
    bool animates[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount && voiceStarted(symbol))
                animates[symbol] = true;
        }

    // The characters and the 2X move while their voice speaks and at least its listed time.
    struct Voiced {
        // The flags are references into the machine, so setting done below persists between
        // frames.
        int32_t symbol;
        uint8_t& started;
        uint8_t& done;
        int32_t duration;
        uint32_t since;
    };
    // Durations come from the voice index mod 5; for the female and male a negative winVoiceIndex
    // gives 0 ms, leaving only winSample to keep the movie running.
    const Voiced voiced[] = {
        {Double, doubleVoiceStarted, doubleVoiceDone, winVoiceDurations[DoubleVoices][doubleVoiceIndex % 5],
         doubleVoiceTime},
        {FemaleSymbol, femaleVoiceStarted, femaleVoiceDone,
         winVoiceIndex >= 0 ? winVoiceDurations[FemaleVoices][winVoiceIndex % 5] : 0, winVoiceTime},
        {MaleSymbol, maleVoiceStarted, maleVoiceDone,
         winVoiceIndex >= 0 ? winVoiceDurations[MaleVoices][winVoiceIndex % 5] : 0, winVoiceTime},
    };
    // This pass does not look at animates: a started, unfinished voice drives its movie even when
    // that symbol is in no winning cell.
    for (const Voiced& v : voiced) {
        ZandorBinkMovie* movie = symbolMovies[v.symbol - 1];
        if (!movie || !v.started || v.done) continue;
        if (!movie->IsPlaying()) movie->Play(true);
        // The unsigned subtraction keeps the elapsed time right across a timer wrap before
        // widening; with duration 3229, since 10000 and now 12000 the 2000 ms keep the movie
        // playing, and at 13300 with the sample silent the 3300 ms end it.
        if ((winSample && winSample->IsPlaying()) || int64_t{now - v.since} < v.duration) {
            movie->Update();
        } else {
            v.done = 1;
            movie->Stop();
            movie->ShowFrame(0);
        }
    }
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        // The voiced symbols are excluded because the pass above already plays them; symbol 9
        // drops out on its null movie.
        if (!animates[symbol] || !RestsBetweenLoops(symbol) || !symbolMovies[symbol - 1]) continue;
        ZandorBinkMovie* movie = symbolMovies[symbol - 1];
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
    }

    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Scatter cells are never drawn here, and an id outside 1 to SymbolCount is skipped.
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount || symbol == Scatter) continue;
            // cellPositions is laid out reel by reel; with three rows, reel 2 row 1 is entry 7.
            const Point cell = cellPositions[reel * RowCount + row];
            ZandorBinkMovie* movie = symbolMovies[symbol - 1];
            // A missing movie, a movie in its rest between loops, or a voiced symbol whose voice
            // has not started shows the still picture instead.
            if (!movie || movie->IsResting() || !voiceStarted(symbol)) {
                if (ZandorSurface* still = symbolPictures[symbol - 1]) still->Draw(cell.x, cell.y);
                continue;
            }
            movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
        }
}
