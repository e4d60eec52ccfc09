// The record pick: four sleeves hide the four records; the picked record sets the free spins'
// multiplier and the picked sleeve their song. Also the free spins' own pictures and music.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RockAndRollDiner;

namespace {

// Runs the record pick from its start to the click that opens the free spins, then draws the free
// spins' logo, reel plate and music. StartBonusGame shuffles which record lies behind each sleeve
// and resets the pick. UpdatePick and DrawPick run each frame and follow spinState through
// PickWaiting, PickPlaying, PickRevealed and PickClickToBegin; HandlePickClick moves waiting to
// playing through PickSleeve and ends the pick on the last click. leverStepTime is reset at each
// change of state and is the clock most waits and fades measure from. pickedSleeve stays -1 until
// a sleeve is chosen, so readers either test it or clamp it into 0 to 3.
constexpr int32_t SleeveShuffleSwaps = 100;
// Fades: alpha = elapsed ms / divisor, up to 255.
constexpr uint32_t RevealFadeDivisor = 5;
// The reel plate fades in over 255 x 8 = 2040 ms and out over 255 x 10 = 2550 ms; the reveal fade
// above takes 255 x 5 = 1275 ms.
constexpr uint32_t PlateFadeInDivisor = 8;
constexpr uint32_t PlateFadeOutDivisor = 10;
// The plate's fade-out waits until the spins are spent and this long has passed since
// winCycleDoneTime.
constexpr uint32_t RoundCloseWaitMs = 2000;
constexpr uint32_t MusicFadeMs = 1000;

constexpr Point LogoAt{402, 520};
constexpr Point TagAt{541, 520};
constexpr Point SpinCountAt{438, 551};

// Integer division, then capped at 255: 1000 ms with divisor 8 gives 125, and 5000 ms gives 625,
// capped to 255.
int32_t FadeAlpha(uint32_t elapsed, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>(255, elapsed / divisor));
}

// A null picture is skipped, and full alpha uses the plain Draw rather than a blend.
void DrawAtAlpha(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}

// The name is appended with no separator, so names carry their own subfolder, such as
// "Bonus\\...", after the folder's closing backslash.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

// Sleeves sit in a row 166 px apart from x 77, each 150 px square at y 432; sleeve 2 starts at 77
// + 332 = 409. StartBonusGame reads these rectangles, so they must be set before it runs.
void RockAndRollDinerSlotGameClass::InitSleeveRects() {
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve)
        sleeveRects[sleeve] = {SleeveLeft + SleeveStep * sleeve, SleeveTop, SleeveSize, SleeveSize};
}

// Each record starts one pixel below its sleeve's top and will rise RiseHeight, so 433 becomes
// 359. The multiplier is 1 and pickedSleeve is -1 until PickSleeve sets them.
void RockAndRollDinerSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = PickWaiting;
    leverStepTime = now;
    recordsTotal = 0;
    freeSpinMultiplier = 1;
    pickedSleeve = -1;
    spinLoopStarted = 0;
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve)
        sleeveRecord[sleeve] = sleeve;
    // Each of the 100 swaps exchanges two slots drawn in 0 to 3, possibly the same one. Swaps only
    // exchange entries, so sleeveRecord stays an ordering of 0 to 3, and each record lies behind
    // exactly one sleeve.
    for (int32_t swap = 0; swap < SleeveShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() & 3;
        const uint32_t b = RandomUInt32() & 3;
        std::swap(sleeveRecord[a], sleeveRecord[b]);
    }
    riseStarted = 0;
    riseStartTime = now;
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve) {
        recordStartY[sleeve] = static_cast<float>(sleeveRects[sleeve].y + 1);
        recordY[sleeve] = recordStartY[sleeve];
        recordTargetY[sleeve] = recordStartY[sleeve] - RiseHeight;
    }
    welcomeVoiceOn = 1;
    chooseVoiceOn = 0;
    // Adding 0 to 2 picks Welcome1, Welcome2 or Welcome3 by their order in the Sound enum.
    PlayOwnSample(static_cast<Sound>(Welcome1 + RandomUInt32() % 3));
    if (pickMusic) pickMusic->Play(MusicVolumePercent());
}

void RockAndRollDinerSlotGameClass::UpdatePick() {
    if (spinState < PickWaiting || spinState > PickClickToBegin) return;
    if (pickMusic) pickMusic->Update();
    const uint32_t now = timeGetTime();
    // kind is 0 until a sleeve is picked, so the spin-loop updates below touch the vinyl loop
    // before then.
    const int32_t kind = pickedSleeve >= 0 ? sleeveRecord[pickedSleeve] & 3 : 0;
    switch (spinState) {
    case PickWaiting: {
        // Once every welcome voice has ended, one of three choose voices is played. Clearing
        // welcomeVoiceOn makes this happen only once per pick.
        if (!welcomeVoiceOn) break;
        bool welcomePlaying = false;
        for (int32_t i = 0; i < 3; ++i)
            if (ZandorSample* voice = OwnSample(static_cast<Sound>(Welcome1 + i)))
                welcomePlaying = welcomePlaying || voice->IsPlaying();
        if (welcomePlaying) break;
        welcomeVoiceOn = 0;
        chooseVoiceOn = 1;
        PlayOwnSample(static_cast<Sound>(Choose1 + RandomUInt32() % 3));
        break;
    }
    case PickPlaying:
        UpdateTurntable(now);
        break;
    // The pick waits until three things are true: the fade is full (t >= 1275 ms), OverlayHoldMs
    // (2000 ms) has passed, and the record's voice has ended. Only then does it play a click voice
    // and move to PickClickToBegin. With these constants the 2000 ms hold is the longer time test.
    case PickRevealed: {
        const uint32_t t = now - leverStepTime;
        ZandorSample* voice = OwnSample(static_cast<Sound>(VinylVoice + kind));
        if (t / RevealFadeDivisor >= 255 && t >= OverlayHoldMs && !(voice && voice->IsPlaying())) {
            PlayOwnSample(static_cast<Sound>(Click1 + RandomUInt32() % 3));
            spinState = PickClickToBegin;
            leverStepTime = now;
        }
        if (ZandorMovie* loop = spinLoopMovies[kind]) loop->Update(0);
        break;
    }
    default:
        if (ZandorMovie* loop = spinLoopMovies[kind]) loop->Update(0);
        break;
    }
}

// Clamping keeps a pickedSleeve of -1 inside the arrays. The turntable movie renders while it
// plays. After that, the spin loop takes over for good through spinLoopStarted, and the turntable
// is stopped.
void RockAndRollDinerSlotGameClass::UpdateTurntable(uint32_t now) {
    const int32_t kind = sleeveRecord[std::clamp(pickedSleeve, 0, SleeveCount - 1)] & 3;
    ZandorMovie* turntable = turntableMovies[kind];
    ZandorMovie* loop = spinLoopMovies[kind];
    if (spinLoopStarted) {
        if (loop) loop->Update(0);
    } else if (turntable && turntable->IsPlaying()) {
        turntable->RenderFrame();
    } else if (!(loop && loop->IsPlaying())) {
        // A turntable that cannot play hands over to its loop at once.
        spinLoopStarted = 1;
        if (turntable) turntable->Stop();
        if (loop) loop->Update(0);
    }

    // The rise starts RiseDelayMs (5500 ms) after the click, because PickSleeve set leverStepTime
    // then.
    if (!riseStarted) {
        if (now - leverStepTime > RiseDelayMs) {
            riseStarted = 1;
            riseStartTime = now;
        }
        return;
    }
    const uint32_t t = now - riseStartTime;
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve) {
        const float start = recordStartY[sleeve];
        const float target = recordTargetY[sleeve];
        // Linear over RiseMs (750 ms), then held by the clamp. Target is above start, so the clamp
        // runs from target to start. At t = 375, y = 433 - 74 x 0.5 = 396.
        const float y = start + (target - start) * static_cast<float>(t) / static_cast<float>(RiseMs);
        recordY[sleeve] = std::clamp(y, target, start);
    }
    // The reveal comes 1000 ms after the rise began, 250 ms after the records settle. It needs the
    // spin loop to have started, so a turntable movie still playing delays it.
    if (t >= RiseDoneMs && spinLoopStarted) {
        spinState = PickRevealed;
        PlayOwnSample(static_cast<Sound>(VinylVoice + kind));
        leverStepTime = now;
    }
}

// Returns true when the click belongs to the pick. While waiting, every click is taken and stops
// the voices, even one off the sleeves. In states other than waiting and PickClickToBegin it
// returns false.
bool RockAndRollDinerSlotGameClass::HandlePickClick(int32_t x, int32_t y) {
    if (spinState == PickWaiting) {
        if (welcomeVoiceOn) StopOwnSamples(Welcome1, 3);
        if (chooseVoiceOn) StopOwnSamples(Choose1, 3);
        for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve)
            if (PointInRect(x, y, sleeveRects[sleeve])) {
                PickSleeve(sleeve);
                return true;
            }
        return true;
    }
    if (spinState != PickClickToBegin) return false;
    StopOwnSamples(Click1, 3);
    if (pickMusic) pickMusic->Stop();
    // The base class ends the bonus game first. The flags then pass control from the pick to the
    // free spins before EndSpin.
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    freeSpinsTriggered = 1;
    EndSpin();
    return true;
}

void RockAndRollDinerSlotGameClass::PickSleeve(int32_t sleeve) {
    spinState = PickPlaying;
    pickedSleeve = sleeve;
    const int32_t kind = sleeveRecord[sleeve] & 3;
    // The record behind the sleeve sets the multiplier: gold (3) gives RecordMultipliers[3] = 5.
    freeSpinMultiplier = RecordMultipliers[kind];
    if (ZandorMovie* loop = spinLoopMovies[kind]) loop->Stop();
    if (ZandorMovie* turntable = turntableMovies[kind]) {
        // Stopping before Play restarts the turntable movie from its start on every pick.
        turntable->Stop();
        turntable->Play();
    }
    leverStepTime = timeGetTime();
    // Two songs per sleeve, in sleeve order.
    const int32_t song = Song2A + sleeve * 2 + ((RandomUInt32() & 1) != 0 ? 1 : 0);
    PlayOwnSample(static_cast<Sound>(song));
    PlayOwnSample(SwitchRecord);
}

// Each sleeve shows the art of its own record, lit for the picked one and unlit for the rest, so
// all four records are revealed. Only the picked record's overlay is drawn.
void RockAndRollDinerSlotGameClass::DrawRevealedSleeves(int32_t alpha) {
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve) {
        const int32_t kind = sleeveRecord[sleeve] & 3;
        ZandorSurface* picture = sleeve == pickedSleeve ? litSleeves[kind].get() : unlitSleeves[kind].get();
        DrawAtAlpha(picture, sleeveRects[sleeve].x + 7, sleeveRects[sleeve].y + 6, alpha);
    }
    if (pickedSleeve >= 0) DrawAtAlpha(recordOverlays[sleeveRecord[pickedSleeve] & 3], 219, 99, alpha);
}

void RockAndRollDinerSlotGameClass::DrawPick() {
    const uint32_t t = timeGetTime() - leverStepTime;
    // Before a pick the static background is drawn. After it, the turntable is drawn while it
    // plays, then the loop once started; in between, no background is drawn.
    if (pickedSleeve < 0) {
        if (pickBackground) pickBackground->Draw(0, 0);
    } else {
        const int32_t kind = sleeveRecord[pickedSleeve] & 3;
        ZandorMovie* turntable = turntableMovies[kind];
        ZandorMovie* loop = spinLoopMovies[kind];
        if (turntable && turntable->IsPlaying())
            turntable->Draw(0, 0, 800, 600);
        else if (spinLoopStarted && loop)
            loop->Draw(0, 0, 800, 600);
    }
    if (riseStarted)
        for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve)
            if (ZandorSurface* record = risingRecords[sleeveRecord[sleeve] & 3])
                record->Draw(sleeveRects[sleeve].x + 1, static_cast<int32_t>(recordY[sleeve]));
    // Drawn after the rising records, so the row lies over them.
    if (sleeveRow) sleeveRow->Draw(0, 430);
    if (spinState == PickWaiting && instructions) instructions->Draw(134, 10);
    const Point mouse = GetMousePosition();
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve) {
        const HitRect& rect = sleeveRects[sleeve];
        // A sleeve is lit if it is the picked one, or, while waiting, the one under the mouse.
        // After a pick, every other sleeve gets the masker.
        const bool lit =
            sleeve == pickedSleeve || (spinState == PickWaiting && PointInRect(mouse.x, mouse.y, rect));
        if (lit) {
            if (neonHighlight) neonHighlight->Draw(rect.x - 8, rect.y - 8);
        } else if (spinState != PickWaiting && unselectedMasker) {
            unselectedMasker->Draw(rect.x, rect.y);
        }
    }
    // leverStepTime was reset on entering PickRevealed, so this fade starts at 0.
    if (spinState == PickRevealed) DrawRevealedSleeves(FadeAlpha(t, RevealFadeDivisor));
    if (spinState == PickClickToBegin) {
        DrawRevealedSleeves(255);
        if (clickToBegin) clickToBegin->Draw(131, 35);
    }
}

// ----- The free spins' presentation -----

bool RockAndRollDinerSlotGameClass::FreeSpinPresentationOn() const {
    // True while free spins run, or once they are triggered while the feature is still pending.
    return freeSpinsRunning || (spinState == SpinState::FeaturePending && freeSpinsTriggered);
}

void RockAndRollDinerSlotGameClass::StartFreeSpinMusic() {
    if (!freeSpinMusic) return;
    // The song follows the picked sleeve; a pickedSleeve of -1 clamps to sleeve 0's song.
    freeSpinMusic->OpenStream(SoundPath(FreeSpinSongFiles[std::clamp(pickedSleeve, 0, SleeveCount - 1)]));
    freeSpinMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void RockAndRollDinerSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
}

// While the feature is pending, the plate fades in from featureStartTime. While spins run it is
// drawn solid. Once the spins are spent and 2000 ms have passed since winCycleDoneTime, it fades
// out from freeSpinFadeStart, 255 down to 0 over 2550 ms.
void RockAndRollDinerSlotGameClass::DrawReelPlateOverlay() {
    if (!bonusReelPlate) return;
    const uint32_t now = timeGetTime();
    if (freeSpinsRunning) {
        if (freeSpinsLeft <= 0 && now - winCycleDoneTime > RoundCloseWaitMs)
            bonusReelPlate->DrawBlended(0, 0, 255 - FadeAlpha(now - freeSpinFadeStart, PlateFadeOutDivisor));
        else
            bonusReelPlate->Draw(0, 0);
    } else if (spinState == SpinState::FeaturePending && freeSpinsTriggered) {
        bonusReelPlate->DrawBlended(0, 0, FadeAlpha(now - featureStartTime, PlateFadeInDivisor));
    }
}

void RockAndRollDinerSlotGameClass::DrawLogo() {
    if (!FreeSpinPresentationOn()) {
        FiveReelSlotGameClass::DrawLogo();
        return;
    }
    // The logo follows the sleeve, but the tag follows the sleeve's record, so it shows the won
    // multiplier. The tag and the spin count appear only once the spins run.
    const int32_t sleeve = std::clamp(pickedSleeve, 0, SleeveCount - 1);
    if (ZandorSurface* logo = freeSpinLogos[sleeve]) logo->Draw(LogoAt.x, LogoAt.y);
    if (!freeSpinsRunning) return;
    if (ZandorSurface* tag = multiplierTags[sleeveRecord[sleeve] & 3]) tag->Draw(TagAt.x, TagAt.y);
    if (!scatterFont) return;
    char text[kFormatBufferSize];
    FormatNumber(text, freeSpinsPlayed, false);
    scatterFont->DrawText(SpinCountAt.x, SpinCountAt.y, text, kFontCenter | kFontCenterVertical);
}

// ----- Loading -----

void RockAndRollDinerSlotGameClass::LoadScatterFontStep(int32_t) {
    // The font is made only if missing, but it is initialised with its eleven glyph widths each
    // time this step runs.
    MakeIfEmpty(scatterFont)->Init(38, 52, ScatterFontFile, 11, ScatterFontWidths, 11, '0');
}

// The pick's pictures are made empty first; the steps after load them.
void RockAndRollDinerSlotGameClass::MakeBonusPicturesStep(int32_t) {
    for (int32_t i = 0; i < RecordCount; ++i) {
        MakeIfEmpty(multiplierTags[i]);
        MakeIfEmpty(litSleeves[i]);
        MakeIfEmpty(unlitSleeves[i]);
        MakeIfEmpty(recordOverlays[i]);
        MakeIfEmpty(risingRecords[i]);
    }
    for (Owned<ZandorSurface>& logo : freeSpinLogos)
        MakeIfEmpty(logo);
    for (Owned<ZandorSurface>* picture :
         {&pickBackground, &sleeveRow, &clickToBegin, &instructions, &neonHighlight, &unselectedMasker})
        MakeIfEmpty(*picture);
}

// Lit and unlit by turns, record by record.
void RockAndRollDinerSlotGameClass::LoadSleevesStep(int32_t) {
    // This dereferences the pictures, so MakeBonusPicturesStep must run before it.
    for (int32_t kind = 0; kind < RecordCount; ++kind) {
        litSleeves[kind]->LoadFromFolder(LitSleeveFiles[kind], true);
        unlitSleeves[kind]->LoadFromFolder(UnlitSleeveFiles[kind], true);
    }
}

// Each movie is made and opened in one step, so these steps do not depend on
// MakeBonusPicturesStep.
void RockAndRollDinerSlotGameClass::OpenTurntableMoviesStep(int32_t) {
    for (int32_t kind = 0; kind < RecordCount; ++kind)
        MakeIfEmpty(turntableMovies[kind])->Open(std::string(PickMoviesFolder) + TurntableMovieFiles[kind]);
}

void RockAndRollDinerSlotGameClass::OpenSpinLoopMoviesStep(int32_t) {
    for (int32_t kind = 0; kind < RecordCount; ++kind)
        MakeIfEmpty(spinLoopMovies[kind])->Open(std::string(PickMoviesFolder) + SpinLoopMovieFiles[kind]);
}

// This also frees the font and movies. Every make, load and open step must run again before the
// pick or the records' movies draw from them.
void RockAndRollDinerSlotGameClass::UnloadBonusGraphics() {
    scatterFont.reset();
    for (int32_t i = 0; i < RecordCount; ++i) {
        multiplierTags[i].reset();
        litSleeves[i].reset();
        unlitSleeves[i].reset();
        recordOverlays[i].reset();
        risingRecords[i].reset();
        turntableMovies[i].reset();
        spinLoopMovies[i].reset();
    }
    for (Owned<ZandorSurface>& logo : freeSpinLogos)
        logo.reset();
    for (Owned<ZandorSurface>* picture :
         {&pickBackground, &sleeveRow, &clickToBegin, &instructions, &neonHighlight, &unselectedMasker})
        picture->reset();
}
