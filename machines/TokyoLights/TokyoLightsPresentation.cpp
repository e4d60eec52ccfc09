// Loading and freeing the machine's pictures, fonts and movies, one batch per load step, and the win
// animations of the symbol movies timed by the character voices.
#include <cstdio>
#include <string>

#include "machines/TokyoLights/TokyoLights.h"
#include "platform/Clock.h"

using namespace TokyoLights;

namespace {
constexpr uint32_t SymbolMovieRestMs = 1500;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

void LoadOne(Owned<ZandorSurface>& picture, const char* name, bool alpha) {
    MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}
void LoadNumbered(Owned<ZandorSurface> (&pictures)[SignCount], const char* pattern, bool alpha) {
    char name[96];
    for (int32_t i = 0; i < SignCount; ++i) {
        std::snprintf(name, sizeof name, pattern, i + 1);
        LoadOne(pictures[i], name, alpha);
    }
}
void OpenMovie(Owned<ZandorBinkMovie>& movie, const std::string& path, bool alpha) {
    MakeIfEmpty(movie)->Open(path, alpha);
}

// The movies of 1, 2 and 12 run while their voice speaks; the others rest between loops.
bool RestsBetweenLoops(int32_t symbol) {
    return symbol != 1 && symbol != 2 && symbol != 12;
}
} // namespace

void TokyoLightsSlotGameClass::LoadGraphics() {
    char name[128];
    const std::string bonus = BonusFolder;
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        MakeIfEmpty(freeSpinsReelPlate);
        MakeIfEmpty(freeSpinsLogo);
        logoAnimation.AllocateFrames(1);
        for (int32_t i = 0; i < SymbolCount; ++i)
            if (SymbolMovieFiles[i]) MakeIfEmpty(symbolMovies[i]);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlate.psd", false);
        freeSpinsReelPlate->LoadFromFolder("FreeSpinsReelPlate.psd", false);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("20SkittleL.psd", true);
        lineBetOverlayRight->LoadFromFolder("20SkittleR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40: {
        // Symbols 1 to 4, 5 to 8, then 10 to 13 (9 has no movie).
        const int32_t first = loadProgress == 30 ? 0 : loadProgress == 35 ? 4 : 9;
        for (int32_t i = first; i < first + 4; ++i)
            if (SymbolMovieFiles[i] && symbolMovies[i])
                symbolMovies[i]->Open(std::string(SymbolMoviesFolder) + SymbolMovieFiles[i], false);
        loadProgress += 5;
        break;
    }
    case 45:
        for (int32_t i = 0; i < SymbolCount; ++i)
            if (symbolMovies[i] && RestsBetweenLoops(i + 1)) symbolMovies[i]->SetLoopDelay(SymbolMovieRestMs);
        logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, false);
        SetGraphicsFolder(GfxFolder);
        freeSpinsLogo->LoadFromFolder("FreeSpinsLogo.psd", false);
        loadProgress = 50;
        break;
    case 50:
        for (int32_t sign = 0; sign < SignCount; ++sign) {
            // Sign 5's sheet also holds the ';' of the multiplier.
            const int32_t glyphs = sign == CounterFontSign ? 12 : 11;
            MakeIfEmpty(signFonts[sign])
                ->Init(60, 82, bonus + "Fonts\\" + SignFontSheets[sign], glyphs, SignGlyphWidths, glyphs,
                       '0');
        }
        loadProgress = 55;
        break;
    case 55:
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
        for (Owned<ZandorSurface>* picture :
             {&bonusOverlay, &namesOverlay, &bonusCompletePicture, &fontBacker})
            MakeIfEmpty(*picture);
        loadProgress = 60;
        break;
    case 60:
        OpenMovie(starTransitionMovie, bonus + "StarTransition.bik", true);
        OpenMovie(toFreeSpinsMovie, bonus + "TransitionMovies\\ToFreeSpins.bik", true);
        OpenMovie(toPickBonusMovie, bonus + "TransitionMovies\\To2ndScreen.bik", true);
        loadProgress = 65;
        break;
    case 65:
        OpenMovie(backgroundMovie, bonus + "TokyoMainLoop.bik", false);
        loadProgress = 70;
        break;
    case 70:
    case 75: {
        const int32_t speaker = loadProgress == 70 ? Male : Female;
        for (int32_t movie = 0; movie < 3; ++movie)
            OpenMovie(characterMovies[speaker][movie],
                      bonus + "CharacterBonusMovies\\" + CharacterMovieFiles[speaker][movie], true);
        loadProgress += 5;
        break;
    }
    case 80:
        for (int32_t sign = 0; sign < SignCount; ++sign) {
            std::snprintf(name, sizeof name, "SignZooms\\Sign%d.bik", sign + 1);
            OpenMovie(signZoomMovies[sign], bonus + name, false);
        }
        loadProgress = 85;
        break;
    case 85:
        SetGraphicsFolder(BonusFolder);
        LoadNumbered(signMouseOvers, "MOs\\%d.psd", true);
        loadProgress = 90;
        break;
    case 90:
        SetGraphicsFolder(BonusFolder);
        LoadNumbered(signGreyOuts, "Greyouts\\%d.psd", true);
        loadProgress = 95;
        break;
    case 95:
        SetGraphicsFolder(BonusFolder);
        LoadNumbered(signEndFrames, "SignEndFrames\\Sign%d.psd", false);
        LoadOne(bonusOverlay, "BonusOverlay.psd", true);
        LoadOne(namesOverlay, "NamesOverlay.psd", true);
        LoadOne(bonusCompletePicture, "BonusRoundComplete.psd", true);
        LoadOne(fontBacker, "TokyoFontBacker.psd", true);
        loadProgress = 100;
        break;
    default:
        loadProgress = 100;
        break;
    }
}

void TokyoLightsSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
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
    for (Owned<ZandorSurface>* picture : {&bonusOverlay, &namesOverlay, &bonusCompletePicture, &fontBacker,
                                          &freeSpinsReelPlate, &freeSpinsLogo})
        picture->reset();
    logoAnimation.Free();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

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

void TokyoLightsSlotGameClass::DrawWinningSymbols() {
    const uint32_t now = timeGetTime();
    const auto voiceStarted = [this](int32_t symbol) {
        if (symbol == Double) return doubleVoiceStarted != 0;
        if (symbol == FemaleSymbol) return femaleVoiceStarted != 0;
        if (symbol == MaleSymbol) return maleVoiceStarted != 0;
        return true;
    };
    bool animates[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount && voiceStarted(symbol))
                animates[symbol] = true;
        }

    // The characters and the 2X move while their voice speaks and at least its listed time.
    struct Voiced {
        int32_t symbol;
        uint8_t& started;
        uint8_t& done;
        int32_t duration;
        uint32_t since;
    };
    const Voiced voiced[] = {
        {Double, doubleVoiceStarted, doubleVoiceDone, winVoiceDurations[DoubleVoices][doubleVoiceIndex % 5],
         doubleVoiceTime},
        {FemaleSymbol, femaleVoiceStarted, femaleVoiceDone,
         winVoiceIndex >= 0 ? winVoiceDurations[FemaleVoices][winVoiceIndex % 5] : 0, winVoiceTime},
        {MaleSymbol, maleVoiceStarted, maleVoiceDone,
         winVoiceIndex >= 0 ? winVoiceDurations[MaleVoices][winVoiceIndex % 5] : 0, winVoiceTime},
    };
    for (const Voiced& v : voiced) {
        ZandorBinkMovie* movie = symbolMovies[v.symbol - 1];
        if (!movie || !v.started || v.done) continue;
        if (!movie->IsPlaying()) movie->Play(true);
        if ((winSample && winSample->IsPlaying()) || int64_t{now - v.since} < v.duration) {
            movie->Update();
        } else {
            v.done = 1;
            movie->Stop();
            movie->ShowFrame(0);
        }
    }
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        if (!animates[symbol] || !RestsBetweenLoops(symbol) || !symbolMovies[symbol - 1]) continue;
        ZandorBinkMovie* movie = symbolMovies[symbol - 1];
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
    }

    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount || symbol == Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            ZandorBinkMovie* movie = symbolMovies[symbol - 1];
            if (!movie || movie->IsResting() || !voiceStarted(symbol)) {
                if (ZandorSurface* still = symbolPictures[symbol - 1]) still->Draw(cell.x, cell.y);
                continue;
            }
            movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
        }
}
