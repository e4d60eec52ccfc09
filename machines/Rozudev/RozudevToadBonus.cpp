// The toad bonus: one toad picked for the number of picks, then each pick a tongue that catches a
// firefly hiding credits, multiplied credits, extra picks or nothing.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/Rozudev/Rozudev.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Rozudev;

namespace {

// The toad whose click area holds the point, -1 for none.
int32_t ToadAt(int32_t x, int32_t y) {
    // Tests toads in index order, so if areas overlap the lower index wins.
    for (int32_t toad = 0; toad < ToadCount; ++toad)
        if (PointInRect(x, y, ToadAreas[toad])) return toad;
    return -1;
}

// Returns 0 to count - 1; count must not be zero.
int32_t RandomBelow(uint32_t count) {
    return static_cast<int32_t>(RandomUInt32() % count);
}

} // namespace

// The sound is an index into bonusSamples in BonusSound order, played once at the effects volume.
void RozudevSlotGameClass::PlayBonusSound(int32_t sound) {
    PlayOnceIfAudible(bonusSamples[sound], EffectsVolumePercent());
}

// ----- Start -----

void RozudevSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = ChooseChanceToad;
    bonusWin = 0;
    // Here -1 marks "none" for the prize, the picks, the toad and the tongue picture. With
    // picksLeft at -1, no pick bugs are drawn.
    prizeKind = -1;
    prizeCredits = 0;
    picksLeft = -1;
    selectedToad = -1;
    tonguePicture = -1;
    SetUpAmbience(now);
    // Each chance number is 2 to 8.
    for (int32_t& chance : chanceNumbers)
        chance = RandomBelow(7) + 2;
    // Each number is drawn again until it differs from the other two.
    for (int32_t toad = 0; toad < ToadCount; ++toad) {
        // Toad 0 ends up differing from both others, then toad 1 from both, then toad 2 from both.
        // Earlier toads are never redrawn, so all three end up distinct.
        auto clashes = [&] {
            for (int32_t other = 0; other < ToadCount; ++other)
                if (other != toad && chanceNumbers[other] == chanceNumbers[toad]) return true;
            return false;
        };
        while (clashes())
            chanceNumbers[toad] = RandomBelow(7) + 2;
    }
    // A hundred random position swaps, where a may equal b, shuffle which toad holds which number.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const int32_t a = RandomBelow(3);
        const int32_t b = RandomBelow(3);
        std::swap(chanceNumbers[a], chanceNumbers[b]);
    }
    // Both looped tracks play at the music volume; PayBonus stops them.
    PlayLoopedIfAudible(bonusSong, MusicVolumePercent());
    PlayLoopedIfAudible(bonusSamples[AmbienceLoop], MusicVolumePercent());
}

// ----- Clicks -----

bool RozudevSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks act only in the two choosing states and the finished state. Every path returns false.
    switch (spinState) {
    case ChooseChanceToad:
        ChooseChanceToadAt(x, y);
        break;
    case ChooseToad:
        ChooseToadAt(x, y);
        break;
    case BonusFinished:
        PayBonus();
        break;
    default:
        // The chances on show and a tongue out take no click.
        break;
    }
    return false;
}

void RozudevSlotGameClass::ChooseChanceToadAt(int32_t x, int32_t y) {
    const int32_t toad = ToadAt(x, y);
    // A click outside every toad area is ignored.
    if (toad < 0) return;
    selectedToad = toad;
    // The chosen toad's number becomes the starting picks.
    picksLeft = chanceNumbers[toad];
    toads[toad].blinking = 0;
    toads[toad].eyeFrame = BulgingEyes;
    // FrogPick1Sound + toad selects the FrogPick1, FrogPick2 or FrogPick3 sample for toads 0, 1
    // and 2.
    PlayBonusSound(FrogPick1Sound + toad);
    spinState = ShowChances;
    // leverStepTime starts the ChanceShowMs window that UpdateBonusGame times.
    leverStepTime = timeGetTime();
}

void RozudevSlotGameClass::ChooseToadAt(int32_t x, int32_t y) {
    const int32_t toad = ToadAt(x, y);
    if (toad < 0) return;
    const uint32_t now = timeGetTime();
    spinState = TongueOut;
    PlayBonusSound((RandomUInt32() & 1) ? Tongue2Sound : TongueSound);
    // Each tongue uses one pick; the prize may give picks back.
    --picksLeft;
    selectedToad = toad;
    // The tongue picture is 0 to 2, and the prize kind comes from the low six bits indexing
    // PrizeKinds.
    tonguePicture = RandomBelow(ToadFrames);
    prizeKind = PrizeKinds[RandomUInt32() & 63];
    // The credits are drawn for every pick but used only by the credit kinds. For example,
    // PrizeCredits index 8 with totalBet 20 gives 7 * 20 = 140.
    prizeCredits = PrizeCredits[RandomBelow(10)] * totalBet;
    // All toads are stilled so that only the picking toad, with bulging eyes, stands out during
    // the tongue.
    for (Toad& each : toads) {
        each.blinking = 0;
        each.eyeFrame = 0;
        each.mouthActive = 0;
        each.mouthFrame = 0;
    }
    toads[toad].eyeFrame = BulgingEyes;
    // prizeApplied 0 opens the tongue phase, which tongueClock times against TongueOutMs.
    prizeApplied = 0;
    tongueClock = now;
    leverStepTime = now;
}

// The bugs caught so far, as the bug meter shows them: a catch counts once its credits show.
int64_t RozudevSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside a running bonus this always reports 0.
    return bonusGameRunning ? bonusWin : 0;
}

void RozudevSlotGameClass::PayBonus() {
    // The bonus total is written into the bonus line's slot and added to both the current win and
    // lastWin.
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    // The looped song and ambience are stopped before the bonus ends.
    if (bonusSong) bonusSong->Stop();
    if (bonusSamples[AmbienceLoop]) bonusSamples[AmbienceLoop]->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Every frame -----

void RozudevSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // The fireflies and reeds run in every state.
    UpdateBackgroundFireflies(now);
    UpdateReeds(now);
    UpdateFlyingFireflies(now);
    // Croaks and idle eyes pause while a tongue is out, so neither touches the picking toad's eyes
    // or mouth.
    if (spinState != TongueOut) {
        UpdateCroaks(now);
        UpdateToadIdle(now);
    }
    // After ChanceShowMs (3000 ms) of showing the numbers, play moves on to picking a toad and the
    // eyes are reset.
    if (spinState == ShowChances && now - leverStepTime > ChanceShowMs) {
        spinState = ChooseToad;
        selectedToad = -1;
        tonguePicture = -1;
        RestToads(now);
    } else if (spinState == TongueOut) {
        UpdateTongue(now);
    }
}

// The idle animation restarts from eye frame 0 with both clocks at now. The next eye step
// therefore comes more than 1450 ms later, and the next blink 3000 to 4999 ms later.
void RozudevSlotGameClass::RestToads(uint32_t now) {
    for (Toad& toad : toads) {
        toad.blinking = 0;
        toad.blinkClock = now;
        toad.eyeClock = now;
        toad.eyeFrame = 0;
        toad.blinkInterval = RandomBelow(2000) + 3000;
    }
}

void RozudevSlotGameClass::UpdateTongue(uint32_t now) {
    // Two phases keyed by prizeApplied. First the tongue stays out for more than 350 ms and then
    // the prize is applied. After that the prize shows for more than 2000 ms.
    if (!prizeApplied) {
        if (now - tongueClock > TongueOutMs) {
            // With prizeCredits 140, TwiceCredits adds 280, ThriceCredits adds 420, Credits adds
            // 140 and Missed adds nothing.
            switch (prizeKind) {
            case TwiceCredits:
                bonusWin += prizeCredits * 2;
                break;
            case ThriceCredits:
                bonusWin += prizeCredits * 3;
                break;
            case AddOnePick:
                picksLeft += 1;
                break;
            case AddTwoPicks:
                picksLeft += 2;
                break;
            case Credits:
                bonusWin += prizeCredits;
                break;
            default:
                break;
            }
            // Picks cap at MaxPicks, the number of bug positions. For example, 13 left plus two
            // picks gives 15, which becomes 14.
            picksLeft = std::min(picksLeft, MaxPicks);
            PlayBonusSound(prizeKind == Missed ? MissedSound : ScoreSound);
            // A catch opens the toad's mouth for the gulp that is stepped below.
            if (selectedToad >= 0) {
                toads[selectedToad].eyeFrame = 0;
                if (prizeKind != Missed) {
                    toads[selectedToad].mouthActive = 1;
                    gulpClock = now;
                }
            }
            prizeApplied = 1;
            // The clock restarts here to time the prize display.
            tongueClock = now;
        }
    } else if (now - tongueClock > PrizeShowMs) {
        // With picks left, the mouths are shut and the next croak is held off for 1 s.
        if (picksLeft > 0) {
            spinState = ChooseToad;
            selectedToad = -1;
            tonguePicture = -1;
            RestToads(now);
            for (Toad& toad : toads) {
                toad.mouthFrame = 0;
                toad.mouthActive = 0;
            }
            // The swamp waits a moment before it croaks again.
            croakClock = now;
            croakInterval = 1000;
        } else {
            spinState = BonusFinished;
            // A bonus of misses still pays the total bet.
            if (bonusWin == 0) bonusWin = totalBet;
        }
        // Leaving here skips any gulp step on the call that changes state.
        return;
    }
    // The gulp of a catch.
    if (prizeApplied && prizeKind != Missed && selectedToad >= 0 && toads[selectedToad].mouthActive &&
        now - gulpClock > GulpStepMs) {
        // The gulp shows mouth frames 0, 1 and 2, each for more than 150 ms, well within the prize
        // display.
        Toad& toad = toads[selectedToad];
        if (++toad.mouthFrame > 2) {
            toad.mouthFrame = 0;
            toad.mouthActive = 0;
        }
        gulpClock = now;
    }
}

// ----- Drawing -----

void RozudevSlotGameClass::DrawBonusWin() {
    // Without the small font, only the wording is drawn and the number is skipped.
    if (ZandorSurface* wording = screenPictures[BugAmountWordingPicture]) wording->Draw(481, 1);
    if (!smallFont) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", bonusWin);
    smallFont->DrawTextInBox(BonusWinBox.left, BonusWinBox.top, BonusWinBox.right, BonusWinBox.bottom, text,
                             kFontCenter | kFontCenterVertical);
}

void RozudevSlotGameClass::DrawToads() {
    for (int32_t t = 0; t < ToadCount; ++t) {
        const Toad& toad = toads[t];
        const Point head = HeadPoints[t];
        if (ZandorSurface* body = bodyPictures[t]) body->Draw(BodyPoints[t].x, BodyPoints[t].y);
        // A blink overrides the eye frame. The clamp lets BulgingEyes (8) through but keeps any
        // other value within the nine pictures.
        const int32_t eyes = toad.blinking ? BlinkEyes : std::clamp(toad.eyeFrame, 0, EyePictureCount - 1);
        if (ZandorSurface* picture = eyePictures[t][eyes]) picture->Draw(head.x, head.y);
        // The middle toad's closed mouth, hidden while its tongue is out.
        const bool middleTongueOut = spinState == TongueOut && selectedToad == 1 && !prizeApplied;
        if (t == 1 && !middleTongueOut && mainMouthPicture) mainMouthPicture->Draw(head.x, head.y);
        if (toad.mouthActive)
            if (ZandorSurface* mouth = mouthPictures[t][std::clamp(toad.mouthFrame, 0, ToadFrames - 1)])
                mouth->Draw(head.x, head.y);
    }
}

void RozudevSlotGameClass::DrawBonusGame() {
    // Layers are drawn back to front: background, fireflies, pick meter and win, reeds, grass and
    // toads. State wording, the tongue and the prize go on top.
    if (ZandorSurface* background = screenPictures[BackgroundPicture]) background->Draw(0, 0);
    DrawBackgroundFireflies();
    DrawFlyingFireflies();
    if (ZandorSurface* wording = screenPictures[PicksWordingPicture]) wording->Draw(1, 0);
    // One bug is drawn per pick left, up to 14; a value of -1 or 0 draws none.
    if (ZandorSurface* bug = screenPictures[PicksLeftBugPicture])
        for (int32_t pick = 0; pick < std::min(picksLeft, MaxPicks); ++pick)
            bug->Draw(PicksBugPoints[pick].x, PicksBugPoints[pick].y);
    DrawBonusWin();
    DrawReeds();
    if (ZandorSurface* grass = screenPictures[GrassPicture]) grass->Draw(0, 435);
    DrawToads();

    char text[kFormatBufferSize];
    if (spinState == ChooseChanceToad) {
        if (ZandorSurface* wording = screenPictures[SelectForChancesWordingPicture]) wording->Draw(0, 524);
    } else if (spinState == ShowChances) {
        for (int32_t t = 0; t < ToadCount; ++t) {
            // The chosen toad's number uses the small font and the others use the grey one, each
            // centred at its box plus (50, 25).
            FontClass* font = t == selectedToad ? smallFont.get() : greyFont.get();
            if (!font) continue;
            FormatNumber(text, chanceNumbers[t], false);
            font->DrawText(ChanceBoxes[t].x + 50, ChanceBoxes[t].y + 25, text,
                           kFontCenter | kFontCenterVertical);
        }
    } else if (spinState == ChooseToad) {
        if (ZandorSurface* directions = screenPictures[DirectionsPicture]) directions->Draw(57, 502);
    }

    if (spinState == TongueOut && selectedToad >= 0) {
        const Point head = HeadPoints[selectedToad];
        if (!prizeApplied) {
            // The caught firefly sits at the tongue's tip for any prize except a miss. Picture 1
            // is the small left-flying wing frame.
            if (tonguePicture >= 0 && tonguePicture < ToadFrames) {
                if (ZandorSurface* tongue = tonguePictures[selectedToad][tonguePicture])
                    tongue->Draw(head.x, head.y);
                const Point tip = TongueTips[selectedToad][tonguePicture];
                if (prizeKind != Missed)
                    if (ZandorSurface* caught = fireflyPictures[1])
                        caught->Draw(head.x + tip.x, head.y + tip.y);
            }
        } else {
            const Toad& toad = toads[selectedToad];
            if (toad.mouthActive)
                if (ZandorSurface* mouth =
                        mouthPictures[selectedToad][std::clamp(toad.mouthFrame, 0, ToadFrames - 1)])
                    mouth->Draw(head.x, head.y);
            // Only kinds 0 to 4 have prize pictures, so plain Credits shows just its number.
            if (prizeKind >= Missed && prizeKind <= AddTwoPicks)
                if (ZandorSurface* prize = prizePictures[prizeKind]) prize->Draw(PrizePoint.x, PrizePoint.y);
            if ((prizeKind == TwiceCredits || prizeKind == ThriceCredits || prizeKind == Credits) &&
                largeFont) {
                // The credits caught, shown before the picture's multiplier.
                FormatNumber(text, prizeCredits, false);
                largeFont->DrawTextInBox(PrizeCreditsBox.left, PrizeCreditsBox.top, PrizeCreditsBox.right,
                                         PrizeCreditsBox.bottom, text, kFontCenter | kFontCenterVertical);
            }
        }
    }
    if (spinState == BonusFinished)
        if (ZandorSurface* click = screenPictures[ClickToContinuePicture]) click->Draw(105, 125);
}

// ----- Loading -----

void RozudevSlotGameClass::LoadBonusFontsStep(int32_t) {
    // MakeIfEmpty makes a font only where none exists, and then each font is set up on its digit
    // sheet starting at '0'.
    MakeIfEmpty(smallFont)->Init(30, 45, SmallFontFile, 10, SmallFontWidths, 10, '0');
    MakeIfEmpty(greyFont)->Init(30, 45, GreyFontFile, 10, SmallFontWidths, 10, '0');
    MakeIfEmpty(largeFont)->Init(70, 110, LargeFontFile, 10, LargeFontWidths, 10, '0');
}

// The screen's and the toads' pictures are made new and empty; the steps from 65 load them.
void RozudevSlotGameClass::MakeToadPicturesStep(int32_t) {
    // These make steps must run before the load steps, which call through the pictures without
    // checking them.
    for (Owned<ZandorSurface>& picture : screenPictures)
        picture.reset(new ZandorSurface());
    for (int32_t t = 0; t < ToadCount; ++t) {
        bodyPictures[t].reset(new ZandorSurface());
        for (int32_t k = 0; k < ToadFrames; ++k) {
            mouthPictures[t][k].reset(new ZandorSurface());
            tonguePictures[t][k].reset(new ZandorSurface());
        }
        for (Owned<ZandorSurface>& eyes : eyePictures[t])
            eyes.reset(new ZandorSurface());
    }
}

void RozudevSlotGameClass::MakePrizePicturesStep(int32_t) {
    mainMouthPicture.reset(new ZandorSurface());
    for (Owned<ZandorSurface>& picture : prizePictures)
        picture.reset(new ZandorSurface());
    for (Owned<ZandorSurface>& picture : backgroundFireflyPictures)
        picture.reset(new ZandorSurface());
    for (Owned<ZandorSurface>& picture : fireflyPictures)
        picture.reset(new ZandorSurface());
}

// Only the background passes false as the second argument.
void RozudevSlotGameClass::LoadFirstScreenPicturesStep(int32_t) {
    for (int32_t picture : FirstStepScreenPictures)
        screenPictures[picture]->LoadFromFolder(ScreenFiles[picture], picture != BackgroundPicture);
}

void RozudevSlotGameClass::LoadSecondScreenPicturesStep(int32_t) {
    for (int32_t picture : SecondStepScreenPictures)
        screenPictures[picture]->LoadFromFolder(ScreenFiles[picture], true);
}

void RozudevSlotGameClass::LoadToadsStep(int32_t) {
    char name[96];
    for (int32_t t = 0; t < ToadCount; ++t) {
        // Toads and frames are numbered from 1 in file names. For example, t = 1 and k = 2 give
        // "Toads\Toad2\Mouth\Mouth.3.psd".
        std::snprintf(name, sizeof name, "Toads\\Toad%d\\Body.psd", t + 1);
        bodyPictures[t]->LoadFromFolder(name, true);
        for (int32_t k = 0; k < ToadFrames; ++k) {
            std::snprintf(name, sizeof name, "Toads\\Toad%d\\Mouth\\Mouth.%d.psd", t + 1, k + 1);
            mouthPictures[t][k]->LoadFromFolder(name, true);
            std::snprintf(name, sizeof name, "Toads\\Toad%d\\Tongue\\Tongue.%d.psd", t + 1, k + 1);
            tonguePictures[t][k]->LoadFromFolder(name, true);
        }
    }
}

// The first toad's eyes and the second's up to its last eye frame at 80, the rest at 85.
void RozudevSlotGameClass::LoadEyesStep(int32_t progress) {
    // At 80, toad 0 loads all nine eye pictures and toad 1 loads frames 0 to 5. Any other progress
    // loads toad 1's frames 6 to 8 and all of toad 2's, so the two calls together load each eye
    // picture once.
    if (progress == 80) {
        for (int32_t k = 0; k < EyePictureCount; ++k)
            eyePictures[0][k]->LoadFromFolder(EyeFiles[0][k], true);
        for (int32_t k = 0; k < LastEyeFrame[1] + 1; ++k)
            eyePictures[1][k]->LoadFromFolder(EyeFiles[1][k], true);
        return;
    }
    for (int32_t k = LastEyeFrame[1] + 1; k < EyePictureCount; ++k)
        eyePictures[1][k]->LoadFromFolder(EyeFiles[1][k], true);
    for (int32_t k = 0; k < EyePictureCount; ++k)
        eyePictures[2][k]->LoadFromFolder(EyeFiles[2][k], true);
}

void RozudevSlotGameClass::LoadBackgroundFirefliesStep(int32_t) {
    char name[96];
    // File numbers 1 to 3 fill pictures 0 to 2, the frames the background fireflies use.
    for (int32_t k = 0; k < 3; ++k) {
        std::snprintf(name, sizeof name, BackgroundFireflyPattern, k + 1);
        backgroundFireflyPictures[k]->LoadFromFolder(name, true);
    }
}

void RozudevSlotGameClass::UnloadBonusGraphics() {
    // Releases every font and picture. The draw code tests each picture before use, so it draws
    // nothing for the released ones.
    smallFont.reset();
    greyFont.reset();
    largeFont.reset();
    for (Owned<ZandorSurface>& picture : screenPictures)
        picture.reset();
    for (int32_t t = 0; t < ToadCount; ++t) {
        bodyPictures[t].reset();
        for (int32_t k = 0; k < ToadFrames; ++k) {
            mouthPictures[t][k].reset();
            tonguePictures[t][k].reset();
        }
        for (Owned<ZandorSurface>& eyes : eyePictures[t])
            eyes.reset();
    }
    mainMouthPicture.reset();
    for (Owned<ZandorSurface>& picture : prizePictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : backgroundFireflyPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : fireflyPictures)
        picture.reset();
}
