// Speed Pour: four taps pour beers at hidden speeds, dealt anew after every beer, for 30 seconds from
// the first tap; every finished beer pays a multiplier of the total bet.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ZuzudizidOvezivurIzuzareder;

namespace {

// Font flags shared by every number drawn here, so each value is centred on the point given.
constexpr int CentreBoth = kFontCenter | kFontCenterVertical;

// Steps a movie that plays once; true when it has finished (a movie that is not there has).
bool StepUntilFinished(ZandorBinkMovie* movie) {
    if (!movie) return true;
    movie->Update();
    return !movie->IsPlaying();
}

// Rewinds to the first frame before playing, so a movie reused for a later beer starts from its
// beginning; a missing movie is ignored.
void PlayFromStart(ZandorBinkMovie* movie, bool loop) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(loop);
}

void DrawFullScreen(ZandorBinkMovie* movie) {
    if (movie) movie->Draw(0, 0, 800, 600);
}

// Returns null for any index outside 0 to TapCount-1, such as the -1 that means no tap, so callers
// can pass chosenTap unchecked and the helpers above treat the movie as absent.
ZandorBinkMovie* MovieOfTap(const Owned<ZandorBinkMovie> (&movies)[TapCount], int32_t tap) {
    return tap >= 0 && tap < TapCount ? movies[tap].get() : nullptr;
}

// Formats one integer into a 24-byte buffer; snprintf truncates longer output instead of
// overrunning it. Nothing is drawn without a font.
void DrawNumber(FontClass* font, int x, int y, const char* format, int32_t value, int flags) {
    if (!font) return;
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    font->DrawText(x, y, text, flags);
}

} // namespace

// Each multiplier label sits 30 pixels right of and 29 below its mug. For example, beer index 0
// has its mug at (547, 539), index 9 at (7, 539), and index 10 starts the upper row at (7, 477).
void ZuzudizidOvezivurIzuzarederSlotGameClass::InitSpeedPourLayout() {
    for (int32_t k = 0; k < MaxBeers; ++k) {
        // Beers 1 to 10 from the right leftwards along the bottom, 11 to 20 rightwards above them.
        if (k < 10) {
            mugPositions[k] = {547 - 60 * k, 539};
            multiplierPositions[k] = {577 - 60 * k, 568};
        } else {
            mugPositions[k] = {7 + 60 * (k - 10), 477};
            multiplierPositions[k] = {37 + 60 * (k - 10), 506};
        }
    }
}

// Starts from the fixed TapSpeeds order and makes 100 random swaps among slots 0 to 3 (the & 3
// mask), so tapSpeeds stays a rearrangement of TapSpeeds; when i equals j the swap changes
// nothing.
void ZuzudizidOvezivurIzuzarederSlotGameClass::ShuffleTapSpeeds() {
    std::copy(std::begin(TapSpeeds), std::end(TapSpeeds), tapSpeeds);
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t i = RandomUInt32() & 3;
        const uint32_t j = RandomUInt32() & 3;
        std::swap(tapSpeeds[i], tapSpeeds[j]);
    }
}

// Returns the first tap whose hit rectangle holds the point, or -1; where rectangles overlap, the
// lower index wins.
int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::TapAt(int32_t x, int32_t y) {
    for (int32_t tap = 0; tap < TapCount; ++tap) {
        const HitRect& area = TapHitAreas[tap];
        if (PointInRect(x, y, area.x, area.y, area.width, area.height)) return tap;
    }
    return -1;
}

// Resets the per-bonus state. The pour clock is set here but not started; HandleSpeedPourClick
// starts it on the first tap, and until then the waiting movie loops. Each beer slot gets a random
// mug picture.
void ZuzudizidOvezivurIzuzarederSlotGameClass::StartSpeedPour() {
    bonusWin = 0;
    spinState = ChooseTap;
    chosenTap = -1;
    beersPoured = 0;
    ShuffleTapSpeeds();
    for (int32_t& mug : beerMugs)
        mug = static_cast<int32_t>(RandomUInt32() % MugPictureCount);
    std::copy(std::begin(BeerMultipliers), std::end(BeerMultipliers), beerMultipliers);
    timerStarted = 0;
    pourTimer.Set(0, 0, PourSeconds);
    if (speedPour) PlayFromStart(speedPour->waitMovie.get(), true);
    if (sounds) {
        if (sounds->speedPourMusic) sounds->speedPourMusic->Play(MusicVolumePercent());
        if (sounds->barAmbience) sounds->barAmbience->Play(MusicVolumePercent());
    }
}

// Adds the multiplier of the beer being finished times the total bet, then advances the count.
// Both the index and the count are capped at MaxBeers, so the table is never read past its end.
// For example, with beersPoured 2, totalBet 50 and beerMultipliers[2] of 3, bonusWin grows by 150
// and beersPoured becomes 3.
void ZuzudizidOvezivurIzuzarederSlotGameClass::CountBeer() {
    const int32_t beer = std::clamp(beersPoured, 0, MaxBeers - 1);
    bonusWin += beerMultipliers[beer] * totalBet;
    if (sounds) PlayOnceIfAudible(sounds->beerComplete, EffectsVolumePercent());
    beersPoured = std::min(beersPoured + 1, MaxBeers);
}

// Runs each frame. It advances the clock, then the state machine from ChooseTap through ReachTap,
// PourBeer and ServeBeer, either back to ChooseTap or on to BonusEnd. Each of the middle states
// waits for its tap's movie to finish.
void ZuzudizidOvezivurIzuzarederSlotGameClass::UpdateSpeedPour() {
    const uint32_t now = timeGetTime();
    if (sounds && sounds->speedPourMusic && sounds->speedPourMusic->IsPlaying())
        sounds->speedPourMusic->Update();
    if (timerStarted) {
        // Whole seconds left before this frame; comparing that with the value afterwards plays one
        // tick each time the shown seconds drop, for example from 12 to 11.
        const uint32_t before = pourTimer.RemainingMs() / 1000;
        // Expiry is handled once, since the state then becomes BonusEnd; the timer is not updated
        // on that frame.
        if (pourTimer.IsExpired() && spinState != BonusEnd) {
            if (sounds) PlayOnceIfAudible(sounds->timesUp, EffectsVolumePercent());
            // The beer being served when the time runs out still counts.
            if (spinState == ServeBeer) CountBeer();
            spinState = BonusEnd;
            leverStepTime = now;
        } else {
            pourTimer.Update();
        }
        if (pourTimer.RemainingMs() / 1000 < before && sounds)
            PlayOnceIfAudible(sounds->clockTick, EffectsVolumePercent());
    }

    SpeedPourAssets* assets = speedPour.get();
    switch (spinState) {
    case ChooseTap: {
        // The waiting movie is stepped only before the first tap; after that, ChooseTap shows the
        // last tap's end movie instead.
        if (!timerStarted && assets && assets->waitMovie) assets->waitMovie->Update();
        const Point mouse = GetMousePosition();
        // In this state chosenTap only tracks the tap under the pointer, and the hover sound plays
        // only when the pointer moves onto a different tap.
        const int32_t tap = TapAt(mouse.x, mouse.y);
        if (tap >= 0 && tap != chosenTap && sounds)
            PlayOnceIfAudible(sounds->mouseOver, EffectsVolumePercent());
        chosenTap = tap;
        break;
    }
    case ReachTap:
        // A missing movie counts as finished, so the state still advances.
        if (!StepUntilFinished(assets ? MovieOfTap(assets->startMovies, chosenTap) : nullptr)) break;
        spinState = PourBeer;
        {
            // The hidden speed dealt to this tap; an out-of-range tap falls back to the first
            // listed speed.
            const int32_t speed =
                chosenTap >= 0 && chosenTap < TapCount ? tapSpeeds[chosenTap] : TapSpeeds[0];
            // The position of that speed in the fixed TapSpeeds list picks the pour sound, so a
            // speed keeps its sound whichever tap it was dealt to; the check against TapCount
            // skips the sound when the speed is not found.
            const int32_t sound = static_cast<int32_t>(
                std::find(std::begin(TapSpeeds), std::end(TapSpeeds), speed) - std::begin(TapSpeeds));
            if (sounds && sound < TapCount) PlayOnceIfAudible(sounds->pourMid[sound], EffectsVolumePercent());
            if (ZandorBinkMovie* mid = assets ? MovieOfTap(assets->midMovies, chosenTap) : nullptr) {
                // The dealt speed is given to the pour movie as its frame rate, so this value sets
                // how long this beer takes to pour.
                mid->ReopenWithFrameRate(static_cast<uint32_t>(speed));
                PlayFromStart(mid, false);
            }
        }
        break;
    case PourBeer:
        if (!StepUntilFinished(assets ? MovieOfTap(assets->midMovies, chosenTap) : nullptr)) break;
        spinState = ServeBeer;
        if (sounds) PlayOnceIfAudible(sounds->pourEnd, EffectsVolumePercent());
        if (assets) PlayFromStart(MovieOfTap(assets->endMovies, chosenTap), false);
        break;
    case ServeBeer:
        if (!StepUntilFinished(assets ? MovieOfTap(assets->endMovies, chosenTap) : nullptr)) break;
        // Remembers the tap so that ChooseTap keeps drawing its end movie while the next tap is
        // chosen.
        lastTap = chosenTap;
        CountBeer();
        // Speeds are dealt again after each beer. Once MaxBeers beers are poured, the bonus ends
        // before time and the clock is paused, so its display freezes.
        if (beersPoured < MaxBeers) {
            spinState = ChooseTap;
            chosenTap = -1;
            ShuffleTapSpeeds();
        } else {
            spinState = BonusEnd;
            leverStepTime = now;
            if (sounds) PlayOnceIfAudible(sounds->bonusComplete, EffectsVolumePercent());
            pourTimer.Pause();
        }
        break;
    default:
        break;
    }
}

// Returns true when the click was used. On the end screen a click pays only after more than
// SpeedPourEndWaitMs since leverStepTime; the unsigned subtraction stays correct across a
// timeGetTime wraparound. Otherwise only a click on a tap during ChooseTap is taken.
bool ZuzudizidOvezivurIzuzarederSlotGameClass::HandleSpeedPourClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (spinState == BonusEnd) {
        if (now - leverStepTime <= SpeedPourEndWaitMs) return false;
        PaySpeedPour();
        return true;
    }
    if (spinState != ChooseTap) return false;
    const int32_t tap = TapAt(x, y);
    if (tap < 0) return false;
    chosenTap = tap;
    spinState = ReachTap;
    // Only the first tap starts the clock, so time spent before it is not counted.
    if (!timerStarted) {
        timerStarted = 1;
        pourTimer.Set(0, 0, PourSeconds);
        pourTimer.Start();
    }
    if (speedPour) {
        if (speedPour->waitMovie) speedPour->waitMovie->Stop();
        PlayFromStart(MovieOfTap(speedPour->startMovies, tap), false);
    }
    if (sounds) PlayOnceIfAudible(sounds->pourStart, EffectsVolumePercent());
    return true;
}

// Reached only from a click on the end screen. It puts the whole bonus on its bonus line, adds it
// to the win totals, records statistics and ends the bonus.
void ZuzudizidOvezivurIzuzarederSlotGameClass::PaySpeedPour() {
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    FinishBonus();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawSpeedPour() {
    if (!speedPour) return;
    SpeedPourAssets& assets = *speedPour;
    switch (spinState) {
    case ChooseTap:
        // Before the first tap, the waiting movie shows; afterwards the last tap's end movie stays
        // on screen.
        DrawFullScreen(timerStarted ? MovieOfTap(assets.endMovies, lastTap) : assets.waitMovie.get());
        if (chosenTap >= 0 && chosenTap < TapCount && assets.tapHoverPictures[chosenTap])
            assets.tapHoverPictures[chosenTap]->Draw(TapHoverPositions[chosenTap].x,
                                                     TapHoverPositions[chosenTap].y);
        break;
    case ReachTap:
        DrawFullScreen(MovieOfTap(assets.startMovies, chosenTap));
        break;
    case PourBeer:
        DrawFullScreen(MovieOfTap(assets.midMovies, chosenTap));
        break;
    case ServeBeer:
        DrawFullScreen(MovieOfTap(assets.endMovies, chosenTap));
        break;
    case BonusEnd:
        if (assets.endScreenPicture) assets.endScreenPicture->Draw(0, 0);
        DrawNumber(assets.endFont.get(), 307, 244, "%d", bonusWin, CentreBoth);
        break;
    default:
        break;
    }

    if (assets.timerBoxPicture) assets.timerBoxPicture->Draw(663, 9);
    if (assets.timerFont) {
        char seconds[16];
        // Two digits; for example, 7500 ms left shows "07".
        std::snprintf(seconds, sizeof seconds, "%02u", pourTimer.RemainingMs() / 1000);
        assets.timerFont->DrawText(696, 42, seconds, kFontCenterVertical);
    }
    // The mugs and totals appear only once the clock has started.
    if (!timerStarted) return;
    for (int32_t k = 0; k < std::min(beersPoured, MaxBeers); ++k) {
        // Clamped so that a stored index outside the picture table still picks a valid picture.
        const int32_t mug = std::clamp(beerMugs[k], 0, MugPictureCount - 1);
        if (assets.mugPictures[mug]) assets.mugPictures[mug]->Draw(mugPositions[k].x, mugPositions[k].y);
        DrawNumber(assets.bottomFont.get(), multiplierPositions[k].x, multiplierPositions[k].y,
                   "%d:", beerMultipliers[k], CentreBoth);
    }
    if (assets.totalPicture) assets.totalPicture->Draw(613, 529);
    DrawNumber(assets.bottomFont.get(), 637, 568, "%d", totalBet, CentreBoth);
    DrawNumber(assets.bottomFont.get(), 739, 568, "%d", bonusWin, CentreBoth);
}

namespace {
// Replaces any font already in the slot with one built from a sheet in the Speed Pour folder.
void MakeSpeedPourFont(Owned<FontClass>& slot, int width, int height, const char* sheet, int perRow,
                       const int32_t* widths, int count) {
    slot.reset(new FontClass);
    slot->Init(width, height, std::string(SpeedPourFolder) + sheet, perRow, widths, count, '0');
}
} // namespace

// The first loading step, with its argument unused. It creates every asset object empty and builds
// the three fonts, then moves the set into speedPour; the later steps return early without it and
// fill in the movies and pictures.
void ZuzudizidOvezivurIzuzarederSlotGameClass::MakeSpeedPourAssetsStep(int32_t) {
    Owned<SpeedPourAssets> assets(new SpeedPourAssets);
    MakeSpeedPourFont(assets->bottomFont, 26, 35, "BottomFont.psd", 11, BottomFontWidths, 11);
    MakeSpeedPourFont(assets->timerFont, 27, 41, "TimerFont.psd", 10, TimerFontWidths, 10);
    MakeSpeedPourFont(assets->endFont, 62, 82, "SPEndFont.psd", 10, EndFontWidths, 10);
    assets->waitMovie.reset(new ZandorBinkMovie);
    for (int32_t tap = 0; tap < TapCount; ++tap) {
        assets->startMovies[tap].reset(new ZandorBinkMovie);
        assets->midMovies[tap].reset(new ZandorBinkMovie);
        assets->endMovies[tap].reset(new ZandorBinkMovie);
        assets->tapHoverPictures[tap].reset(new ZandorSurface);
    }
    assets->totalPicture.reset(new ZandorSurface);
    for (Owned<ZandorSurface>& mug : assets->mugPictures)
        mug.reset(new ZandorSurface);
    assets->timerBoxPicture.reset(new ZandorSurface);
    assets->endScreenPicture.reset(new ZandorSurface);
    speedPour = std::move(assets);
}

// File names count taps from 1; for example, tap 0 opens "SpeedPour1Start.bik".
void ZuzudizidOvezivurIzuzarederSlotGameClass::OpenSpeedPourMoviesStep(int32_t) {
    if (!speedPour) return;
    const std::string folder = SpeedPourFolder;
    speedPour->waitMovie->Open(folder + "BartenderWaits.bik", false);
    for (int32_t tap = 0; tap < TapCount; ++tap) {
        char name[64];
        std::snprintf(name, sizeof name, "SpeedPour%dStart.bik", tap + 1);
        speedPour->startMovies[tap]->Open(folder + name, false);
        std::snprintf(name, sizeof name, "SpeedPour%dMid.bik", tap + 1);
        speedPour->midMovies[tap]->Open(folder + name, false);
    }
}

// Opens each tap's end movie and loads its hover picture.
void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadSpeedPourTapsStep(int32_t) {
    if (!speedPour) return;
    for (int32_t tap = 0; tap < TapCount; ++tap) {
        char name[64];
        std::snprintf(name, sizeof name, "SpeedPour%dEnd.bik", tap + 1);
        speedPour->endMovies[tap]->Open(std::string(SpeedPourFolder) + name, false);
        std::snprintf(name, sizeof name, "TapHandle%dMO.psd", tap + 1);
        LoadFolderPicture(speedPour->tapHoverPictures[tap], name, true);
    }
}

// Loads the total label, every mug picture, the timer box and the end screen.
void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadSpeedPourEndStep(int32_t) {
    if (!speedPour) return;
    LoadFolderPicture(speedPour->totalPicture, "SPTotal.psd", true);
    for (int32_t mug = 0; mug < MugPictureCount; ++mug) {
        char name[32];
        std::snprintf(name, sizeof name, "EndMug%d.psd", mug + 1);
        LoadFolderPicture(speedPour->mugPictures[mug], name, true);
    }
    LoadFolderPicture(speedPour->timerBoxPicture, "TimerBox.jpg", false);
    LoadFolderPicture(speedPour->endScreenPicture, "SpeedPourEnd.jpg", false);
}
