// The tiki pick bonus: five rounds of four boxes, each holding credits or a multiplier, while the drum
// band grows with every pick; then, in half the games, a tiki whose eye gives credits or a bonus on the
// next spin. The award is paid on the line that triggered the game.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/NumberedPictures.h"
#include "machines/VazodAvedo/VazodAvedo.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VazodAvedo;

namespace {

// Timings in milliseconds since a phase began. BoxesReadyMs matches the 300 ms the board takes to
// grow to full size in DrawRoundBoard, where elapsed / 3 reaches 100 at 300 ms, so boxes take
// clicks only once the board is whole.
constexpr uint32_t BoxesReadyMs = 300;
constexpr uint32_t PickToValueMs = 500;
constexpr uint32_t ValueShownMs = 2000;
constexpr uint32_t ValueFadeMs = 800;
// Signed because Pause compares it with a signed elapsed time. A click during Pause sets it to 0
// to cut the wait short.
constexpr int32_t EndDelayMs = 3000;
// 1275 is 255 steps of 5 ms: the time the select-eye prompt takes to become opaque through
// AlphaSince. Clicks on the eyes wait for it.
constexpr uint32_t EyesFadeInMs = 1275;
constexpr uint32_t EyesAppearMs = 2000;
// The shatter animation advances one frame each time more than 33 ms has passed. The result
// follows only once the last frame has passed and 2750 ms have gone by since the eye was clicked.
constexpr uint32_t ShatterFrameMs = 33;
constexpr uint32_t ShatterShownMs = 2750;
constexpr int CentredText = kFontCenter | kFontCenterVertical;
constexpr Point SelectEyePosition{110, 236};
constexpr Point GuaranteedBonusPosition{256, 156};
constexpr Point EyeCreditsTextPosition{400, 177};
constexpr Point EyeCreditsPosition{348, 201};
constexpr Point CongratsPosition{145, 134};
constexpr Point AwardPosition{400, 269};
constexpr Point CreditsPlusBonusPosition{198, 321};
constexpr Point CreditsPosition{318, 315};
constexpr Point TotalPosition{137, 560};

// Maps a trigger count to a row of the per-count tables: 3 gives 0, 4 gives 1 and 5 gives 2.
// Counts outside 3..5 are clamped, so 7 gives 2 and 2 gives 0.
int32_t RunIndex(int32_t runLength) {
    return std::clamp(runLength, 3, 5) - 3;
}

// Alpha growing by one step every `stepMs` since `since`, held at 255.
int AlphaSince(uint32_t now, uint32_t since, uint32_t stepMs) {
    // Unsigned subtraction gives the elapsed time even if the clock wrapped between the two
    // readings. With stepMs 3 the alpha reaches 255 after 765 ms.
    return static_cast<int>(std::min<uint32_t>((now - since) / stepMs, 255));
}

void DrawAt(ZandorSurface* picture, Point at, int alpha = 255) {
    // A missing picture is skipped. Full alpha uses the plain draw and anything lower uses the
    // blended one.
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(at.x, at.y);
    else
        picture->DrawBlended(at.x, at.y, alpha);
}

// A picture scaled by s, growing from its centre.
void DrawGrowing(ZandorSurface* picture, Point at, float s) {
    if (!picture || s <= 0.0f) return;
    // Offsetting by half the lost width keeps the centre fixed. A 200-pixel-wide picture at s =
    // 0.5 is placed 50 pixels right of `at`, so its 100 drawn pixels are centred where the full
    // one would be.
    const int x = at.x + static_cast<int>((1.0f - s) * static_cast<float>(picture->Width()) / 2.0f);
    const int y = at.y + static_cast<int>((1.0f - s) * static_cast<float>(picture->Height()) / 2.0f);
    picture->DrawScaled(x, y, s);
}

void MakeBonusFont(Owned<FontClass>& font, const BonusFontFile& file) {
    MakeIfEmpty(font)->Init(file.cellWidth, file.cellHeight, file.sheet, file.glyphs, file.widths,
                            file.glyphs, '0');
}

template <size_t N>
void LoadNumberedFrames(Owned<ZandorSurface> (&frames)[N], const char* pattern, int first) {
    // The trailing true is passed through to LoadNumberedPictures. `first` is the number of the
    // first file: 1 for the drums, 0 for the stick and shatter frames.
    LoadNumberedPictures(frames, pattern, first, true);
}

template <size_t N> void ResetAll(Owned<ZandorSurface> (&pictures)[N]) {
    for (Owned<ZandorSurface>& picture : pictures)
        picture.reset();
}

} // namespace

// ----- Start -----

void VazodAvedoSlotGameClass::StartBonusGame() {
    // Every piece of bonus state is set here before the first frame, because the update, draw and
    // click handlers read it directly. All timers start from the same `now`.
    const uint32_t now = timeGetTime();
    spinState = PickBox;
    boxesReady = 0;
    bonusAward = 0;
    eyeStageReached = 0;
    shatterFrame = 0;
    shatterTime = now;
    eyeCredits = 0;
    guaranteedBonus = 0;
    for (int32_t instrument = 0; instrument < Instruments; ++instrument) {
        // -1 leaves an instrument without a pattern until a pick in HandleBonusGameClick assigns
        // one.
        drumPattern[instrument] = -1;
        drumAnimating[instrument] = 0;
        drumFrame[instrument] = 0;
        drumFrameTime[instrument] = now;
    }
    // Hits the last game's band played stay marked until its loop came round; this game's band starts
    // with all of them.
    ResetDrumHits();
    // Prizes for all rounds are drawn up front, so the reveal and UnpaidFeatureWinnings read fixed
    // values.
    BuildBonusPrizes();
    hoveredBox = -1;
    pickedBox = -1;
    round = 0;
    topDrum = -1;
    stickActive = 0;
    stickFrame = 0;
    stickFrameTime = now;
    // The first movie loops behind the box rounds. The arrival movie and the tiki loop are started
    // later, in UpdateTiki.
    if (bonusMovies[0]) bonusMovies[0]->Play(true);
    hoveredEye = -1;
    loopPositionMs = 0;
    pickTime = now;
    roundStartTime = now;
    if (ambienceLoop) ambienceLoop->Play(MusicVolumePercent());
}

void VazodAvedoSlotGameClass::BuildBonusPrizes() {
    // The row of base credits is picked by the trigger count through RunIndex, so each run length
    // from 3 to 5 has its own row.
    const int32_t(&base)[BoxesPerRound] = BoxBaseCredits[RunIndex(featureTriggerCount)];
    auto credits = [&](int32_t box) {
        // Adds 0 or 1 to the box's base before scaling by the line bet: a base of 3 at 2 per line
        // gives 6 or 8 credits.
        return (base[box] + static_cast<int32_t>(RandomUInt32() & 1)) * betPerLine;
    };
    for (int32_t r = 0; r < Rounds; ++r) {
        for (int32_t box = 0; box < BoxesPerRound; ++box) {
            boxPattern[r][box] = box;
            // The first pick always gives credits; a later box is a multiplier one time in three.
            if (r > 0 && RandomUInt32() % 3 == 0) {
                // bonusAward starts at 0 and a multiplier multiplies it, so round 0 holding only
                // credits means there is always something to multiply. A multiplier's size depends
                // on the box slot it was made for, before the shuffle below moves it.
                boxKind[r][box] = 1;
                boxValue[r][box] = BoxMultipliers[box];
            } else {
                boxKind[r][box] = 0;
                boxValue[r][box] = credits(box);
            }
        }
    }
    // The prizes change places; each keeps the drum pattern of the box it was made for.
    for (int32_t r = 0; r < Rounds; ++r) {
        for (int32_t swap = 0; swap < BoxSwapsPerRound; ++swap) {
            // Masking with 3 picks an index from 0 to 3. When x equals y, that swap leaves the
            // round unchanged.
            const uint32_t x = RandomUInt32() & 3;
            const uint32_t y = RandomUInt32() & 3;
            // Pattern, kind and value are swapped together so they stay matched across the three
            // arrays.
            std::swap(boxPattern[r][x], boxPattern[r][y]);
            std::swap(boxKind[r][x], boxKind[r][y]);
            std::swap(boxValue[r][x], boxValue[r][y]);
        }
    }
}

// ----- Clicks -----

int32_t VazodAvedoSlotGameClass::BoxAt(int32_t x, int32_t y) const {
    // Guards the table lookup: after the last round `round` equals Rounds and no box can be hit.
    if (round < 0 || round >= Rounds) return -1;
    for (int32_t box = 0; box < BoxesPerRound; ++box) {
        const Point corner = BoxPositions[round][box];
        if (PointInRect(x, y, corner.x, corner.y, BoxWidth, BoxHeight)) return box;
    }
    return -1;
}

int32_t VazodAvedoSlotGameClass::EyeAt(int32_t x, int32_t y) {
    // Two eyes only: index 0 pairs with the green pictures and 1 with the red ones in DrawEyes.
    for (int32_t eye = 0; eye < 2; ++eye)
        if (PointInRect(x, y, EyePositions[eye].x, EyePositions[eye].y, EyeWidth, EyeHeight)) return eye;
    return -1;
}

bool VazodAvedoSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case PickBox: {
        // Clicks made before UpdatePickBox sets boxesReady (300 ms into the round) are ignored.
        if (!boxesReady || round >= Rounds) break;
        const int32_t box = BoxAt(x, y);
        if (box < 0) break;
        spinState = BoxPicked;
        pickedBox = box;
        // Each instrument the round brings in takes the picked box's drum pattern. -1 entries mark
        // unused slots in the round's list.
        for (int32_t instrument : RoundInstruments[round])
            if (instrument >= 0) drumPattern[instrument] = boxPattern[round][box];
        // pickTime starts the 500 ms wait before UpdateAfterPick reveals the value.
        pickTime = now;
        break;
    }
    case Pause:
        // A click skips the rest of the 3000 ms pause. UpdateTiki leaves Pause on the next frame
        // in which any time has passed.
        endDelayMs = 0;
        break;
    case PickEye: {
        // Any click in this state cuts the tiki's voice, even one that misses the eyes or comes
        // during the fade-in.
        if (tikiVoiceSample) tikiVoiceSample->Stop();
        if (now - phaseTime < EyesFadeInMs) break;
        const int32_t eye = EyeAt(x, y);
        if (eye < 0) break;
        chosenEye = eye;
        spinState = EyeShatters;
        // rand % 201 gives 0 to 200 extra line bets over this trigger count's base. With a base of
        // 100 at 5 per line, the eye would be worth 500 to 1500 credits.
        const int32_t lineBets =
            static_cast<int32_t>(RandomUInt32() % 201) + EyeCreditsBase[RunIndex(featureTriggerCount)];
        // Both prizes are drawn at the click, though they are shown later. When the guaranteed
        // bonus below is drawn, UpdateTiki leaves these credits out of the award.
        eyeCredits = lineBets * betPerLine;
        // Which eye was chosen does not change the odds.
        guaranteedBonus = RandomUInt32() % 100 < 50 ? 1 : 0;
        shatterFrame = 0;
        shatterTime = now;
        phaseTime = now;
        break;
    }
    case Result:
        // A click on the result screen pays the award and closes the bonus.
        EndTikiBonus();
        break;
    default:
        break;
    }
    return false;
}

// Leaving mid-bonus pays the award so far, with a box's prize from the moment it shows (credits added,
// a multiplier applied) and the eye's credits once the eye shatters to show them. A guaranteed bonus is
// a spin to come, not credits.
int64_t VazodAvedoSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside the PickBox..Result span of states, or when no bonus is running, nothing is owed.
    if (!bonusGameRunning || spinState < PickBox || spinState > Result) return 0;
    const int64_t award = bonusAward;
    if (spinState == ValueShown && round >= 0 && round < Rounds && pickedBox >= 0 &&
        pickedBox < BoxesPerRound) {
        const int64_t value = boxValue[round][pickedBox];
        // During ValueShown the box's prize is not yet in bonusAward, since UpdateAfterPick
        // applies it only on entering ValueFades, so it is applied here. An award of 40 with a x3
        // box reports 120; with a 15-credit box it reports 55.
        return boxKind[round][pickedBox] == 0 ? award + value : award * value;
    }
    // Likewise, the eye's credits join bonusAward only on reaching Result.
    if (spinState == EyeShatters && !guaranteedBonus) return award + eyeCredits;
    return award;
}

void VazodAvedoSlotGameClass::EndTikiBonus() {
    // The award is shown on the line that triggered the game (the one the trigger rule kept).
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    // Clamping keeps a linesPlayed outside 0..MaxPaylines from indexing past lineSymbol and
    // lineWins. The break means only the first matching line gets the award.
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] == bonusSymbol) {
            lineWins[line] = bonusAward;
            break;
        }
    }
    // The award goes to both the running win and lastWin. Statistics are recorded before
    // EndBonusGame and EndSpin run.
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    if (ambienceLoop) ambienceLoop->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Every frame -----

void VazodAvedoSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // The ambience, the drum loop and the drum animations advance every frame whatever the state,
    // so the band keeps playing through the reveals.
    if (ambienceLoop) ambienceLoop->Update();
    UpdateDrumLoop();
    UpdateDrumAnimations();
    switch (spinState) {
    case PickBox:
        UpdatePickBox(now);
        break;
    case BoxPicked:
    case ValueShown:
    case ValueFades:
        // The three reveal states share one timed sequence.
        UpdateAfterPick(now);
        break;
    default:
        UpdateTiki(now);
        break;
    }
}

void VazodAvedoSlotGameClass::UpdatePickBox(uint32_t now) {
    // Readiness comes 300 ms after the round starts, in step with the board's growth.
    if (now - roundStartTime >= BoxesReadyMs) boxesReady = 1;
    if (!boxesReady || round >= Rounds) return;
    const Point mouse = GetMousePosition();
    int32_t box = -1;
    for (int32_t i = 0; i < BoxesPerRound; ++i) {
        const Point corner = BoxPositions[round][i];
        // Where rectangles overlap, the later box wins here, while BoxAt returns the first hit.
        if (PointInRect(mouse.x, mouse.y, corner.x, corner.y, BoxWidth, BoxHeight)) box = i;
    }
    // A hover sound plays only when the pointer enters a different box, not on every frame it
    // stays there.
    if (box >= 0 && box != hoveredBox) PlayOnceIfAudible(hoverSamples[box], EffectsVolumePercent());
    hoveredBox = box;
}

void VazodAvedoSlotGameClass::UpdateAfterPick(uint32_t now) {
    // Guards the tables before indexing them with round and pickedBox.
    if (round < 0 || round >= Rounds || pickedBox < 0 || pickedBox >= BoxesPerRound) return;
    if (spinState == BoxPicked) {
        // Waits more than 500 ms after the click. Then the round's top drum is set, the round's
        // pick sound plays and the value appears.
        if (now - pickTime <= PickToValueMs) return;
        topDrum = TopDrumAfterRound[round];
        spinState = ValueShown;
        PlayOnceIfAudible(pickSamples[round], EffectsVolumePercent());
        phaseTime = now;
    } else if (spinState == ValueShown) {
        if (now - phaseTime < ValueShownMs) return;
        // The prize joins the award as the fade begins. Credits add and a multiplier multiplies,
        // so 40 with a x3 box becomes 120.
        spinState = ValueFades;
        if (boxKind[round][pickedBox] == 0)
            bonusAward += boxValue[round][pickedBox];
        else
            bonusAward *= boxValue[round][pickedBox];
        phaseTime = now;
    } else {
        if (now - phaseTime < ValueFadeMs) return;
        // After 800 ms of fade, either the next round begins with its board growing anew, or after
        // the last round the 3000 ms pause starts.
        ++round;
        if (round >= Rounds) {
            spinState = Pause;
            endDelayMs = EndDelayMs;
            phaseTime = now;
        } else {
            spinState = PickBox;
            hoveredBox = -1;
            boxesReady = 0;
            roundStartTime = now;
        }
    }
}

void VazodAvedoSlotGameClass::UpdateTiki(uint32_t now) {
    switch (spinState) {
    case Pause:
        // The unsigned elapsed time is widened to 64 bits so the comparison with the signed delay
        // is made on signed values. endDelayMs is 3000 unless a click set it to 0.
        if (static_cast<int64_t>(now - phaseTime) <= endDelayMs) return;
        // One game in two skips the tiki and goes straight to the result. eyeStageReached stays 0,
        // so the result is drawn over the band background.
        if (RandomUInt32() & 1) {
            spinState = Result;
            phaseTime = now;
            return;
        }
        spinState = TikiArrives;
        // The arrival movie is rewound and played once. The tiki loop follows when it ends.
        if (ZandorBinkMovie* arrival = bonusMovies[1]) {
            arrival->Stop();
            arrival->Play(false);
            arrival->ShowFrame(0);
        }
        PlayOnceIfAudible(tikiAppearSample, EffectsVolumePercent());
        PlayOnceIfAudible(tikiVoiceSample, EffectsVolumePercent());
        // Records that the tiki stage happened. DrawBonusGame and DrawResult use this to keep the
        // tiki scene on the result screen.
        eyeStageReached = 1;
        SilenceDrumBand();
        phaseTime = now;
        break;
    case TikiArrives: {
        ZandorBinkMovie* arrival = bonusMovies[1];
        // The movie is updated here but drawn in DrawBonusGame. PickEye begins on the first frame
        // it is no longer playing, or at once if the movie is missing.
        if (arrival && arrival->IsPlaying()) arrival->Update();
        if (arrival && arrival->IsPlaying()) return;
        spinState = PickEye;
        if (ZandorBinkMovie* loop = bonusMovies[2]) {
            loop->Stop();
            loop->ShowFrame(0);
            // The tiki loop restarts from frame 0 and repeats behind the eye choice. phaseTime
            // then starts the 1275 ms fade-in before clicks count.
            loop->Play(true);
        }
        phaseTime = now;
        break;
    }
    case PickEye: {
        const Point mouse = GetMousePosition();
        const int32_t eye = EyeAt(mouse.x, mouse.y);
        // Both eyes use the first box's hover sound, played on entering a different eye.
        if (eye >= 0 && eye != hoveredEye) PlayOnceIfAudible(hoverSamples[0], EffectsVolumePercent());
        hoveredEye = eye;
        break;
    }
    case EyeShatters:
        // Frames advance only when more than 33 ms has passed. The shatter sound plays on leaving
        // frame 0 and the trigger sound on leaving the last frame.
        if (now - shatterTime > ShatterFrameMs) {
            if (shatterFrame == 0) PlayOnceIfAudible(eyeShatterSample, EffectsVolumePercent());
            if (shatterFrame == ShatterFrames - 1)
                PlayOnceIfAudible(featureTriggerSample, EffectsVolumePercent());
            // Stops at ShatterFrames, one past the last frame. DrawEyes then draws no shatter
            // frame.
            shatterFrame = std::min(shatterFrame + 1, ShatterFrames);
            shatterTime = now;
        }
        // The result waits for both the whole animation and 2750 ms since the click.
        if (shatterFrame == ShatterFrames && now - phaseTime >= ShatterShownMs) {
            spinState = Result;
            // Eye credits are added only when no guaranteed bonus was drawn.
            if (!guaranteedBonus) bonusAward += eyeCredits;
            phaseTime = now;
        }
        break;
    default:
        break;
    }
}

// ----- Drawing -----

void VazodAvedoSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    // The tiki scene stays on the result screen only when the tiki stage took place. Otherwise the
    // result appears over the band.
    const bool tikiShown =
        spinState == PickEye || spinState == EyeShatters || (spinState == Result && eyeStageReached);
    if (tikiShown) {
        if (ZandorBinkMovie* loop = bonusMovies[2]) {
            loop->Update();
            loop->Draw(0, 0, 800, 600);
        }
    } else if (spinState == TikiArrives) {
        if (bonusMovies[1]) bonusMovies[1]->Draw(0, 0, 800, 600);
    } else {
        if (ZandorBinkMovie* background = bonusMovies[0]) {
            background->Update();
            background->Draw(0, 0, 800, 600);
        }
        DrawDrums();
    }
    // After the last round `round` equals Rounds, and the board is no longer drawn.
    if (round >= 0 && round < Rounds) DrawRoundBoard(now);
    DrawEyes(now);
    if (spinState == Result) DrawResult(now);
    if (bonusTotalFont) {
        char text[kFormatBufferSize];
        // The running total is drawn in every state.
        FormatNumber(text, bonusAward, false);
        bonusTotalFont->DrawText(TotalPosition.x, TotalPosition.y, text, CentredText);
    }
}

void VazodAvedoSlotGameClass::DrawRoundBoard(uint32_t now) {
    const Point board = BoardPositions[round];
    const bool picked = pickedBox >= 0 && pickedBox < BoxesPerRound;
    if (spinState == PickBox) {
        // The prompt and board grow from nothing to full size over 300 ms: elapsed / 3, capped at
        // 100, then divided by 100, so s is 0.5 at 150 ms.
        const float s = static_cast<float>(std::min<uint32_t>((now - roundStartTime) / 3, 100)) / 100.0f;
        DrawGrowing(selectOnePicture, PromptPositions[round], s);
        DrawGrowing(selectionBoxPicture, board, s);
        // Hover highlights appear only once the boxes take clicks.
        if (boxesReady && hoveredBox >= 0 && hoveredBox < BoxesPerRound)
            DrawAt(selectionBoxHoverPictures[hoveredBox], BoxPositions[round][hoveredBox]);
    } else if (spinState == BoxPicked && picked) {
        // The board with the picked box highlighted stands where the board stood.
        DrawAt(selectionBoxPickedPictures[pickedBox], board);
    } else if (spinState == ValueShown) {
        // The empty board fades out at one step per 3 ms, gone after 765 ms, while the values
        // below fade in at the same rate.
        DrawAt(selectionBoxPicture, board, 255 - AlphaSince(now, phaseTime, 3));
    }
    if ((spinState != ValueShown && spinState != ValueFades) || !picked) return;
    const int fade = AlphaSince(now, phaseTime, 3);
    // Values fade in during ValueShown and back out during ValueFades, each over 765 ms.
    const int alpha = spinState == ValueShown ? fade : 255 - fade;
    // One byte more than the number buffer leaves room for the ':' appended to multipliers.
    char text[kFormatBufferSize + 1];
    for (int32_t box = 0; box < BoxesPerRound; ++box) {
        // Every box's value is revealed: the picked one in the big font, the rest in grey.
        FontClass* font = box == pickedBox ? bonusBigFont : bonusBigFontGrey;
        if (!font) continue;
        // Drawn every frame: the digits are written directly, far cheaper than a printf.
        FormatNumber(text, boxValue[round][box], false);
        // A ':' after the number marks a multiplier.
        if (boxKind[round][box] != 0) std::strcat(text, ":");
        const Point at = BoxValuePositions[round][box];
        font->DrawText(at.x, at.y, text, CentredText, alpha);
    }
}

void VazodAvedoSlotGameClass::DrawEyes(uint32_t now) {
    ZandorSurface* const eyes[2] = {eyeGreenPicture, eyeRedPicture};
    ZandorSurface* const hovered[2] = {eyeGreenHoverPicture, eyeRedHoverPicture};
    if (spinState == TikiArrives) {
        if (now - phaseTime < EyesAppearMs) return;
        // The eyes wait 2000 ms into the arrival, then fade in at one step per 8 ms, opaque at
        // 4040 ms.
        const int alpha = static_cast<int>(std::min<uint32_t>((now - phaseTime - EyesAppearMs) / 8, 255));
        for (int32_t eye = 0; eye < 2; ++eye)
            DrawAt(eyes[eye], EyePositions[eye], alpha);
    } else if (spinState == PickEye) {
        DrawAt(selectEyePicture, SelectEyePosition, AlphaSince(now, phaseTime, 5));
        const bool fadedIn = now - phaseTime >= EyesFadeInMs;
        // Hover pictures are used only after the fade-in, when clicks are accepted.
        for (int32_t eye = 0; eye < 2; ++eye)
            DrawAt(fadedIn && hoveredEye == eye ? hovered[eye] : eyes[eye], EyePositions[eye]);
    } else if (spinState == EyeShatters) {
        // Clamped so that any chosenEye value selects one of the two eyes.
        const int32_t chosen = std::clamp(chosenEye, 0, 1);
        // The revealed prize fades in at one step per 8 ms, opaque after 2040 ms, well before the
        // state ends.
        const int alpha = AlphaSince(now, phaseTime, 8);
        if (shatterFrame >= 0 && shatterFrame < ShatterFrames) {
            ZandorSurface* frame =
                chosen == 0 ? eyeGreenShatterFrames[shatterFrame] : eyeRedShatterFrames[shatterFrame];
            DrawAt(frame, ShatterPositions[chosen]);
        }
        // The eye not chosen stays whole beside the shattering one.
        DrawAt(eyes[1 - chosen], EyePositions[1 - chosen]);
        if (guaranteedBonus) {
            DrawAt(guaranteedBonusPicture, GuaranteedBonusPosition, alpha);
        } else {
            if (bonusBigFont) {
                char text[16];
                // The 16-byte buffer holds any int32_t in decimal with its sign and terminator.
                std::snprintf(text, sizeof text, "%d", eyeCredits);
                bonusBigFont->DrawText(EyeCreditsTextPosition.x, EyeCreditsTextPosition.y, text, CentredText,
                                       alpha);
            }
            DrawAt(eyeCreditsPicture, EyeCreditsPosition, alpha);
        }
    }
}

void VazodAvedoSlotGameClass::DrawResult(uint32_t now) {
    const int alpha = AlphaSince(now, phaseTime, 5);
    if (eyeStageReached) {
        // After a tiki stage, the eye not chosen stays drawn on the result screen.
        const int32_t other = 1 - std::clamp(chosenEye, 0, 1);
        DrawAt(other == 0 ? eyeGreenPicture : eyeRedPicture, EyePositions[other]);
    }
    // The frame, the award and the caption fade in together at one step per 5 ms.
    DrawAt(congratsFramePicture, CongratsPosition, alpha);
    if (bonusEndFont) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", bonusAward);
        bonusEndFont->DrawText(AwardPosition.x, AwardPosition.y, text, CentredText, alpha);
    }
    // The caption shows whether a bonus spin comes with the credits.
    if (guaranteedBonus)
        DrawAt(creditsPlusBonusPicture, CreditsPlusBonusPosition, alpha);
    else
        DrawAt(creditsPicture, CreditsPosition, alpha);
}

// ----- Pictures -----

void VazodAvedoSlotGameClass::InitBonusFontsStep(int32_t) {
    MakeBonusFont(bonusTotalFont, TotalFontFile);
    MakeBonusFont(bonusBigFont, BigFontFile);
    MakeBonusFont(bonusBigFontGrey, BigGreyFontFile);
    MakeBonusFont(bonusEndFont, EndFontFile);
}

void VazodAvedoSlotGameClass::MakeBonusPicturesStep(int32_t) {
    // OpenBonusMoviesStep calls through all three movie slots without checking them, so this step
    // must run before it.
    for (Owned<ZandorBinkMovie>& movie : bonusMovies)
        MakeIfEmpty(movie);
    for (Owned<ZandorSurface>* picture :
         {&selectionBoxPicture, &congratsFramePicture, &creditsPicture, &creditsPlusBonusPicture,
          &eyeCreditsPicture, &eyeGreenPicture, &eyeGreenHoverPicture, &eyeRedPicture, &eyeRedHoverPicture,
          &guaranteedBonusPicture, &selectEyePicture, &selectOnePicture, &woodBlockPicture})
        MakeIfEmpty(*picture);
}

void VazodAvedoSlotGameClass::OpenBonusMoviesStep(int32_t) {
    char name[96];
    for (int32_t i = 0; i < 3; ++i) {
        // Files are numbered from 1 for movie slots 0 to 2.
        std::snprintf(name, sizeof name, "%s800BongoBonus%d.bik", BonusFolder, i + 1);
        bonusMovies[i]->Open(name, false);
    }
}

void VazodAvedoSlotGameClass::LoadSelectionBoxesStep(int32_t) {
    char name[96];
    for (int32_t i = 0; i < BoxesPerRound; ++i) {
        // Each box slot has two files numbered from 1: the picked board and the hover highlight.
        std::snprintf(name, sizeof name, "SelectionBox%dOC.psd", i + 1);
        MakeIfEmpty(selectionBoxPickedPictures[i])->LoadFromFolder(name, true);
        std::snprintf(name, sizeof name, "SelectionBox%dMO.psd", i + 1);
        MakeIfEmpty(selectionBoxHoverPictures[i])->LoadFromFolder(name, true);
    }
}

void VazodAvedoSlotGameClass::LoadDrumFramesStep(int32_t) {
    // Drum frame files are numbered from 1; the stick and shatter frames start at 0.
    LoadNumberedFrames(bassDrumFrames, "BassDrum\\BassDrum.%02d.psd", 1);
    LoadNumberedFrames(bongosFrames, "Bongos\\Bongos.%02d.psd", 1);
}

void VazodAvedoSlotGameClass::LoadTenorDrumFramesStep(int32_t) {
    LoadNumberedFrames(tenorDrumFrames, "HighDrum\\HighDrum.%02d.psd", 1);
}

void VazodAvedoSlotGameClass::LoadMaracasFramesStep(int32_t) {
    LoadNumberedFrames(maracasFrames, "Maracca\\Maracca.%02d.psd", 1);
}

void VazodAvedoSlotGameClass::LoadStickFramesStep(int32_t) {
    LoadNumberedFrames(stickFrames, "WoodBlockStick\\QuickWoodBlockStick.%02d.psd", 0);
}

void VazodAvedoSlotGameClass::LoadShatterFramesStep(int32_t) {
    LoadNumberedFrames(eyeGreenShatterFrames, "EyeGreenShatter\\EyeGreenShatter.%02d.psd", 0);
    LoadNumberedFrames(eyeRedShatterFrames, "EyeRedShatter\\EyeRedShatter.%02d.psd", 0);
}

void VazodAvedoSlotGameClass::UnloadBonusGraphics() {
    for (Owned<FontClass>* font : {&bonusTotalFont, &bonusBigFont, &bonusBigFontGrey, &bonusEndFont})
        font->reset();
    for (Owned<ZandorBinkMovie>& movie : bonusMovies)
        movie.reset();
    ResetAll(selectionBoxPickedPictures);
    ResetAll(selectionBoxHoverPictures);
    ResetAll(eyeGreenShatterFrames);
    ResetAll(eyeRedShatterFrames);
    ResetAll(bassDrumFrames);
    ResetAll(tenorDrumFrames);
    ResetAll(bongosFrames);
    ResetAll(maracasFrames);
    ResetAll(stickFrames);
}
