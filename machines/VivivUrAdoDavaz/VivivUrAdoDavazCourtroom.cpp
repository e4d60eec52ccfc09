// The Jury Duty courtroom: its pictures and fonts, the drawing of every state, and the judge, the
// jurors and the defendants with their idle animations, reactions and voices.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VivivUrAdoDavaz;

namespace {

// Null pictures are skipped, so callers can pass slots that were never made or have been unloaded.
void DrawAt(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

// Alpha 0 or below draws nothing, and 255 or above draws opaque. Values in between, such as 128
// during a fade, go through the blended draw.
void DrawFaded(ZandorSurface* picture, Point at, int32_t alpha) {
    if (!picture || alpha <= 0) return;
    if (alpha >= 255)
        picture->Draw(at.x, at.y);
    else
        picture->DrawBlended(at.x, at.y, alpha);
}

std::string JurorFile(int32_t juror, const char* part) {
    return std::string("Jurors\\") + Jurors[juror].folder + "\\" + Jurors[juror].figure + part + ".psd";
}

// Creates the surface on first use and reloads into the same surface afterwards.
void LoadInto(Owned<ZandorSurface>& slot, const std::string& name, bool alpha) {
    MakeIfEmpty(slot)->LoadFromFolder(name, alpha);
}

} // namespace

// ----- Loading -----

void VivivUrAdoDavazSlotGameClass::LoadJuryFontsStep(int32_t) {
    // Each font is created if missing and reloaded from FontFolder. Only the charge font gets a
    // colour here.
    MakeIfEmpty(voteFont)->LoadFnt(std::string(FontFolder) + VoteNumberFont);
    MakeIfEmpty(chargeFont)->LoadFnt(std::string(FontFolder) + ChargeFont);
    chargeFont->SetColor(0, 0, 0);
    MakeIfEmpty(scatterFont)->LoadFnt(std::string(FontFolder) + ScatterFont);
}

// Only creates empty surfaces. LoadCourtPicturesStep and LoadJudgeStep dereference these slots
// without a null check, so this step must run before them.
void VivivUrAdoDavazSlotGameClass::MakeCourtPicturesStep(int32_t) {
    for (Owned<ZandorSurface>& picture : courtPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : judgeArms)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : judgeHeads)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : gavelPictures)
        MakeIfEmpty(picture);
}

// LoadJurorButtonsStep dereferences the button and highlight slots unchecked, so it needs this
// step first.
void VivivUrAdoDavazSlotGameClass::MakeJurorPicturesStep(int32_t) {
    for (int32_t juror = 0; juror < JurorCount; ++juror) {
        MakeIfEmpty(jurorButtons[juror]);
        MakeIfEmpty(jurorHighlights[juror]);
    }
    MakeIfEmpty(jurorHands);
    MakeIfEmpty(geezerHand);
}

// The scene at 60, the boxes at 70, the prompts at 75.
void VivivUrAdoDavazSlotGameClass::LoadCourtPicturesStep(int32_t progress) {
    // The slices depend on the picture enum order: the scene runs from 0 to FirstBoxPicture, the
    // boxes up to FirstPromptPicture and the prompts to CourtPictureCount. Any progress other than
    // 60 or 70 loads the prompts.
    const int32_t first = progress == 60 ? 0 : progress == 70 ? FirstBoxPicture : FirstPromptPicture;
    const int32_t end = progress == 60   ? FirstBoxPicture
                        : progress == 70 ? FirstPromptPicture
                                         : CourtPictureCount;
    for (int32_t i = first; i < end; ++i)
        courtPictures[i]->LoadFromFolder(CourtPictureFiles[i].name, CourtPictureFiles[i].alpha);
}

void VivivUrAdoDavazSlotGameClass::LoadJudgeStep(int32_t) {
    char name[96];
    for (int32_t arm = 0; arm < JudgeArmCount; ++arm) {
        // Arm files are numbered from 1, so arm index 0 loads the file numbered 1.
        std::snprintf(name, sizeof name, JudgeArmPattern, static_cast<int>(arm + 1));
        judgeArms[arm]->LoadFromFolder(name, true);
    }
    for (int32_t head = 0; head < JudgeHeadCount; ++head)
        judgeHeads[head]->LoadFromFolder(JudgeHeadFiles[head], true);
    for (int32_t frame = 0; frame < GavelFrames; ++frame) {
        // Unlike the arms, gavel file numbers start at 0.
        std::snprintf(name, sizeof name, GavelPattern, static_cast<int>(frame));
        gavelPictures[frame]->LoadFromFolder(name, true);
    }
}

void VivivUrAdoDavazSlotGameClass::LoadJurorButtonsStep(int32_t) {
    char name[96];
    for (int32_t juror = 0; juror < JurorCount; ++juror) {
        // The plain button loads without alpha and the highlight loads with it.
        std::snprintf(name, sizeof name, "Buttons\\%sButton.psd", Jurors[juror].button);
        jurorButtons[juror]->LoadFromFolder(name, false);
        std::snprintf(name, sizeof name, "Buttons\\%sButtonHighlite.psd", Jurors[juror].button);
        jurorHighlights[juror]->LoadFromFolder(name, true);
    }
}

// Jurors 0 to 2 at 80, 3 to 5 at 85.
void VivivUrAdoDavazSlotGameClass::LoadJurorsStep(int32_t progress) {
    char name[96];
    // Any progress other than 80 loads jurors 3 to 5.
    const int32_t first = progress == 80 ? 0 : 3;
    for (int32_t juror = first; juror < first + 3; ++juror) {
        JurorState& state = jurors[juror];
        const JurorFiles& files = Jurors[juror];
        LoadInto(state.body, JurorFile(juror, "Body"), true);
        // The head count and the arm flag come from the Jurors table. Jurors without arms keep
        // empty arm slots, which DrawCourtroom's arm lookup and DrawAt skip.
        for (int32_t head = 0; head < files.headCount; ++head)
            LoadInto(state.heads[head], JurorFile(juror, files.heads[head]), true);
        if (files.arms)
            for (int32_t arm = 0; arm < JurorArmCount; ++arm) {
                // Arm files are named Arm1, Arm2 and so on, after the figure name.
                std::snprintf(name, sizeof name, "Arm%d", static_cast<int>(arm + 1));
                LoadInto(state.arms[arm], JurorFile(juror, name), true);
            }
    }
}

void VivivUrAdoDavazSlotGameClass::LoadDefendantsStep(int32_t) {
    // Covers the defendants from Fatty to Inmate by enum order. The Man has shake bodies and
    // thumbs-up frames and is loaded in LoadManStep instead.
    for (int32_t who = Fatty; who <= Inmate; ++who) {
        LoadInto(defendantBodies[who], DefendantBodyFiles[who], true);
        for (int32_t head = 0; head < Defendants[who].headCount; ++head)
            LoadInto(defendantHeads[who][head], Defendants[who].heads[head], true);
    }
}

void VivivUrAdoDavazSlotGameClass::LoadManStep(int32_t) {
    char name[96];
    for (int32_t body = 0; body < ManBodyCount; ++body) {
        std::snprintf(name, sizeof name, ManBodyPattern, static_cast<int>(body + 1));
        LoadInto(manBodies[body], name, true);
    }
    for (int32_t frame = 0; frame < ThumbsUpCount; ++frame) {
        std::snprintf(name, sizeof name, ThumbsUpPattern, static_cast<int>(frame + 1));
        LoadInto(thumbsUp[frame], name, true);
    }
    // Only the Man's heads go into defendantHeads; DrawCourtroom draws his body from manBodies,
    // not defendantBodies.
    for (int32_t head = 0; head < Defendants[Man].headCount; ++head)
        LoadInto(defendantHeads[Man][head], Defendants[Man].heads[head], true);
}

// Releases the three jury fonts and the court, judge, juror, defendant and Man pictures. The make
// steps create fresh empty surfaces on the next load.
void VivivUrAdoDavazSlotGameClass::UnloadJuryDutyGraphics() {
    voteFont.reset();
    chargeFont.reset();
    scatterFont.reset();
    for (Owned<ZandorSurface>& picture : courtPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : judgeArms)
        picture.reset();
    for (Owned<ZandorSurface>& picture : judgeHeads)
        picture.reset();
    for (Owned<ZandorSurface>& picture : gavelPictures)
        picture.reset();
    for (int32_t juror = 0; juror < JurorCount; ++juror) {
        jurorButtons[juror].reset();
        jurorHighlights[juror].reset();
        jurors[juror].body.reset();
        for (Owned<ZandorSurface>& picture : jurors[juror].heads)
            picture.reset();
        for (Owned<ZandorSurface>& picture : jurors[juror].arms)
            picture.reset();
    }
    for (Owned<ZandorSurface>& picture : defendantBodies)
        picture.reset();
    for (auto& heads : defendantHeads)
        for (Owned<ZandorSurface>& picture : heads)
            picture.reset();
    for (Owned<ZandorSurface>& picture : manBodies)
        picture.reset();
    for (Owned<ZandorSurface>& picture : thumbsUp)
        picture.reset();
}

// ----- Drawing -----

void VivivUrAdoDavazSlotGameClass::DrawBonusGame() {
    // The count-up reuses the reel screen, so no part of the courtroom is drawn in that state.
    if (spinState == CountUp) {
        DrawCountUp();
        return;
    }
    const uint32_t now = timeGetTime();
    // The order is the layering: the courtroom first, then the state's boxes and buttons, then the
    // bottom bar on top.
    DrawCourtroom(now);
    DrawJuryDutyState(now);
    DrawBottomBar();
}

void VivivUrAdoDavazSlotGameClass::DrawCourtroom(uint32_t) {
    // Both lambdas return null for an index outside the juror's table, so DrawAt skips a juror
    // that has no such head or arm frame.
    auto head = [this](int32_t juror) -> ZandorSurface* {
        const int32_t index = jurors[juror].head;
        return index >= 0 && index < Jurors[juror].headCount ? jurors[juror].heads[index].get() : nullptr;
    };
    auto arm = [this](int32_t juror) -> ZandorSurface* {
        const int32_t frame = jurors[juror].armFrame;
        return frame >= 0 && frame < JurorArmCount ? jurors[juror].arms[frame].get() : nullptr;
    };
    const auto& places = JurorDrawPlaces;
    // Draw order is stacking order, back to front. The first jury box is drawn over jurors 0 to 2,
    // the judge box over the judge's arm and gavel, and the second jury box over jurors 3 to 5.
    // The front banister ends the scene.
    DrawAt(courtPictures[BackgroundPicture], {0, 0});
    DrawAt(head(0), places[0].head);
    DrawAt(jurors[0].body, places[0].body);
    DrawAt(jurors[1].body, places[1].body);
    DrawAt(arm(1), places[1].arm);
    DrawAt(head(1), places[1].head);
    DrawAt(head(2), places[2].head);
    DrawAt(jurors[2].body, places[2].body);
    DrawAt(courtPictures[JuryBoxPicture], {7, 267});
    DrawAt(courtPictures[ChairPicture], {424, 184});
    // The judge's arm, gavel and head are range-checked. A twirl can leave gavelFrame at
    // GavelFrames, and the gavel then draws nothing.
    if (judge.armFrame >= 0 && judge.armFrame < JudgeArmCount) DrawAt(judgeArms[judge.armFrame], {316, 102});
    if (judge.gavelShown && judge.gavelFrame >= 0 && judge.gavelFrame < GavelFrames)
        DrawAt(gavelPictures[judge.gavelFrame], {302, 77});
    DrawAt(courtPictures[JudgeBodyPicture], {412, 153});
    if (judge.head >= 0 && judge.head < JudgeHeadCount) DrawAt(judgeHeads[judge.head], {441, 107});
    DrawAt(courtPictures[JudgeBoxPicture], {275, 199});
    DrawAt(jurors[3].body, places[3].body);
    DrawAt(head(3), places[3].head);
    DrawAt(arm(3), places[3].arm);
    DrawAt(arm(4), places[4].arm);
    DrawAt(jurors[4].body, places[4].body);
    DrawAt(head(4), places[4].head);
    DrawAt(jurors[5].body, places[5].body);
    DrawAt(head(5), places[5].head);
    DrawAt(courtPictures[JuryBoxPicture], {0, 325});
    DrawAt(jurorHands, JurorHandsAt);

    const DefendantState& state = defendantStates[defendant];
    const DefendantPlaces& place = DefendantDrawPlaces[defendant];
    if (defendant == Man) {
        // A shaking Man takes his body frame from ManShakeFrames, otherwise body 0. Both this
        // frame and the thumbs frame are clamped to the last loaded picture.
        const int32_t body = state.shake ? ManShakeFrames[state.shakeStep] : 0;
        DrawAt(manBodies[std::min(body, ManBodyCount - 1)], place.body);
        if (state.thumbs)
            DrawAt(thumbsUp[std::min(ManThumbsFrames[state.thumbsStep], ThumbsUpCount - 1)], ManThumbsAt);
    } else {
        DrawAt(defendantBodies[defendant], place.body);
    }
    // A defendant's head draws only when its index is inside that defendant's head table.
    if (state.head >= 0 && state.head < Defendants[defendant].headCount)
        DrawAt(defendantHeads[defendant][state.head], place.head);
    DrawAt(courtPictures[WitnessStandPicture], {556, 326});
    // The Geezer's hand is drawn after the witness stand so it lies over it.
    if (defendant == Geezer) DrawAt(geezerHand, GeezerHandAt);
    DrawAt(courtPictures[FrontBanisterPicture], {0, 478});
}

void VivivUrAdoDavazSlotGameClass::DrawJuryDutyState(uint32_t now) {
    // One fade value drives every transition in this frame: parts coming in use a and parts going
    // out use 255 - a.
    const int32_t a = FadeAlpha(now);
    const Point mouse = GetMousePosition();
    ZandorSurface* guilty = courtPictures[GuiltyPicture];
    ZandorSurface* notGuilty = courtPictures[NotGuiltyPicture];
    // Draws the verdict buttons, the chosen verdict's blink picture and the prompt at one alpha,
    // so they fade together.
    auto drawChosenButton = [&](int32_t alpha) {
        DrawFaded(guilty, GuiltyButtonAt, alpha);
        DrawFaded(notGuilty, NotGuiltyButtonAt, alpha);
        if (verdict == GuiltyVerdict) DrawFaded(courtPictures[GuiltyBlinkPicture], GuiltyBlinkAt, alpha);
        if (verdict == NotGuiltyVerdict)
            DrawFaded(courtPictures[NotGuiltyBlinkPicture], NotGuiltyBlinkAt, alpha);
        DrawFaded(courtPictures[WhatIsYourVerdictPicture], VerdictPromptAt, alpha);
    };
    auto drawFolder = [&](int32_t alpha) {
        DrawFaded(courtPictures[FolderPicture], FolderAt, alpha);
        if (verdict == GuiltyVerdict)
            DrawFaded(courtPictures[SelectedGuiltyPicture], SelectedGuiltyAt, alpha);
        if (verdict == NotGuiltyVerdict)
            DrawFaded(courtPictures[SelectedNotGuiltyPicture], SelectedNotGuiltyAt, alpha);
        // At most seven checkmarks are drawn per row, one for each CheckmarkX position, so a tally
        // of 9 still shows 7.
        for (int32_t i = 0; i < std::min<int32_t>(guiltyTally, 7); ++i)
            DrawFaded(courtPictures[CheckmarkPicture], {CheckmarkX[i], GuiltyRowY}, alpha);
        for (int32_t i = 0; i < std::min<int32_t>(notGuiltyTally, 7); ++i)
            DrawFaded(courtPictures[CheckmarkPicture], {CheckmarkX[i], NotGuiltyRowY}, alpha);
    };
    auto drawPrompt = [&](int32_t alpha) {
        // The prompt index is clamped. A chosenCount of JurorsPerTrial or more keeps showing the
        // last prompt, and a negative count shows the first.
        const int32_t prompt = std::clamp(chosenCount, 0, JurorsPerTrial - 1);
        DrawFaded(courtPictures[FirstPromptPicture + prompt], JurorPromptAt[prompt], alpha);
        DrawFaded(courtPictures[HopeWillAgreePicture], HopeWillAgreeAt, alpha);
    };

    switch (spinState) {
    case Intro:
        DrawAt(courtPictures[DirectionBoxPicture], {45, 291});
        DrawFaded(courtPictures[ClickToContinuePicture], {192, 513}, a);
        break;
    case Charge:
    case ChooseVerdict:
        DrawFaded(courtPictures[ChargesBoxPicture], ChargesBoxAt, a);
        // The charge text is revealed only once the box is fully opaque.
        if (a >= 255 && chargeFont)
            chargeFont->DrawRevealText(ChargeTextBox.left, ChargeTextBox.top, ChargeTextBox.right,
                                       ChargeTextBox.bottom, chargeText.c_str(), kFontWordWrap);
        if (spinState == ChooseVerdict) {
            DrawAt(guilty, GuiltyButtonAt);
            DrawAt(notGuilty, NotGuiltyButtonAt);
            // A button lights when the shared verdict blink is on or when the mouse is over it.
            if (verdictBlink || PointInPicture(mouse.x, mouse.y, guilty, GuiltyButtonAt, 0))
                DrawAt(courtPictures[GuiltyBlinkPicture], GuiltyBlinkAt);
            if (verdictBlink || PointInPicture(mouse.x, mouse.y, notGuilty, NotGuiltyButtonAt, 0))
                DrawAt(courtPictures[NotGuiltyBlinkPicture], NotGuiltyBlinkAt);
            DrawAt(courtPictures[WhatIsYourVerdictPicture], VerdictPromptAt);
        }
        break;
    case VerdictGiven:
        // The charges box and its text fade out as the folder fades in. The text is no longer
        // drawn once a reaches 255.
        DrawFaded(courtPictures[ChargesBoxPicture], ChargesBoxAt, 255 - a);
        if (chargeFont && a < 255)
            chargeFont->DrawTextInBoxAlpha(ChargeTextBox.left, ChargeTextBox.top, ChargeTextBox.right,
                                           ChargeTextBox.bottom, chargeText.c_str(), kFontWordWrap, 0,
                                           255 - a);
        drawFolder(a);
        drawChosenButton(255);
        break;
    case JurorsIn:
        // The chosen verdict fades out while the unchosen juror buttons and the prompt fade in.
        drawChosenButton(255 - a);
        for (int32_t juror = 0; juror < JurorCount; ++juror)
            if (!chosen[juror]) DrawFaded(jurorButtons[juror], JurorButtonCorners[juror], a);
        drawPrompt(a);
        break;
    case ChooseJuror:
        for (int32_t juror = 0; juror < JurorCount; ++juror) {
            if (chosen[juror]) continue;
            const Point corner = JurorButtonCorners[juror];
            // A hovered juror swaps its button for the highlight, drawn at its own position.
            if (PointInRect(mouse.x, mouse.y, corner.x, corner.y, JurorButtonWidth, JurorButtonHeight))
                DrawAt(jurorHighlights[juror], JurorHighlightAt[juror]);
            else
                DrawAt(jurorButtons[juror], corner);
        }
        drawPrompt(255);
        break;
    default:
        break;
    }
    // Relies on the state enum order: every state from JurorsIn on shows the folder fully opaque,
    // drawn over anything above.
    if (spinState >= JurorsIn) drawFolder(255);

    if (spinState == JurorVotes && currentJuror >= 0 && currentJuror < JurorCount) {
        const uint8_t vote = GetJurorVote(currentJuror);
        // A nonzero vote shows the not-guilty sign and zero shows the guilty one, each at that
        // juror's own position.
        if (voteShown)
            DrawAt(vote ? notGuilty : guilty,
                   vote ? JurorNotGuiltySignAt[currentJuror] : JurorGuiltySignAt[currentJuror]);
        if (awardShown && voteFont) {
            char text[16];
            // The award number fades in from the start of the phase.
            std::snprintf(text, sizeof text, "%d", VoteAward());
            const Rect& box = JurorAwardBoxes[currentJuror];
            voteFont->DrawTextInBoxAlpha(box.left, box.top, box.right, box.bottom, text,
                                         kFontCenter | kFontCenterVertical, 0,
                                         FadeAlphaSince(now, phaseStart));
        }
    }

    // The two arrays are parallel. Entry i pairs a result state and its picture position with
    // resultPictures[i], and every result also shows the click-to-continue prompt.
    const std::pair<int32_t, Point> results[] = {{Majority, {119, 364}},
                                                 {Unanimous, {134, 363}},
                                                 {SorryState, {101, 351}},
                                                 {JuryDutyOver, {106, 363}}};
    const int32_t resultPictures[] = {CongratsMajorityPicture, CongratsAllPicture, SorryPicture,
                                      CongratsJuryDutyOverPicture};
    for (size_t i = 0; i < std::size(results); ++i)
        if (spinState == results[i].first) {
            DrawAt(courtPictures[resultPictures[i]], results[i].second);
            DrawAt(courtPictures[ClickToContinuePicture], {192, 513});
        }
}

void VivivUrAdoDavazSlotGameClass::DrawBottomBar() {
    DrawAt(courtPictures[BottomInfoPicture], BottomInfoAt);
    if (!infoFontB) return;
    // The colour is set before the Drawable check, so it is already in place on a frame where
    // nothing is drawn.
    infoFontB->SetColor(BottomBarColour.r, BottomBarColour.g, BottomBarColour.b);
    if (!infoFontB->Drawable()) return;
    // Credit, bet per line, total bet and award each print as a plain integer centred in its box.
    const std::pair<Rect, int32_t> meters[] = {
        {CreditBox, creditMeter}, {BetPerLineBox, betPerLine}, {TotalBetBox, totalBet}, {AwardBox, award}};
    char text[24];
    for (const auto& [box, value] : meters) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
        infoFontB->DrawTextInBox(box.left, box.top, box.right, box.bottom, text,
                                 kFontCenter | kFontCenterVertical);
    }
}

// ----- Characters -----

uint32_t VivivUrAdoDavazSlotGameClass::IdleDelay(uint32_t base) {
    // Adds 0 to 4 ms to base. The product wraps before % 5, so the jitter is not always 0. For
    // example, a draw of 1 gives 500 % 5 = 0, which returns base itself.
    return (RandomUInt32() * 500u) % 5u + base;
}

void VivivUrAdoDavazSlotGameClass::UpdateCourtroom(uint32_t now) {
    UpdateJudge(now);
    // During JurorVotes the juror and defendant idle updates stop, so blinks cannot replace the
    // heads set for thinking and reactions.
    if (spinState != JurorVotes) {
        for (int32_t juror = 0; juror < JurorCount; ++juror)
            UpdateJurorIdle(juror, now);
        UpdateDefendantIdle(now);
    }
    UpdateVerdictBlink(now);
}

void VivivUrAdoDavazSlotGameClass::UpdateVerdictBlink(uint32_t now) {
    // The blink stays on for VerdictBlinkOnMs and then stays off for VerdictBlinkOffMs.
    if (verdictBlink && MoreThan(now, verdictBlinkTime, VerdictBlinkOnMs)) {
        verdictBlink = 0;
        verdictBlinkTime = now;
    }
    const Point mouse = GetMousePosition();
    // Hovering over the verdict area forces the blink off and keeps restarting its timer. The
    // blink therefore returns only VerdictBlinkOffMs after the mouse leaves.
    if (PointInRect(mouse.x, mouse.y, VerdictArea)) {
        verdictBlink = 0;
        verdictBlinkTime = now;
    } else if (!verdictBlink && MoreThan(now, verdictBlinkTime, VerdictBlinkOffMs)) {
        verdictBlink = 1;
        verdictBlinkTime = now;
    }
}

void VivivUrAdoDavazSlotGameClass::ResetJudge(uint32_t now) {
    // A reset judge first blinks after 3000 to 4999 ms and first twirls after 6000 ms; later
    // twirls wait 8000 ms.
    judge = JudgeState{};
    judge.blinkStart = now;
    judge.blinkDelay = RandomUInt32() % 2000u + 3000u;
    judge.twirlIdleStart = now;
    judge.twirlDelay = 6000;
}

// Sets up a pounding of the requested count from arm frame 0, which UpdateJudge then runs.
void VivivUrAdoDavazSlotGameClass::StartPounding(int32_t pounds, uint32_t now) {
    // Pounding cuts a twirl short.
    judge.twirl = 0;
    judge.gavelShown = 0;
    judge.pounding = 1;
    judge.armRising = 1;
    judge.armFrame = 0;
    judge.poundsDone = 0;
    judge.poundsWanted = pounds;
    judge.armStepTime = now;
}

void VivivUrAdoDavazSlotGameClass::PoundingEnded(uint32_t now) {
    judge.pounding = 0;
    judge.armFrame = 0;
    judge.twirlIdleStart = now;
    judge.twirlDelay = 8000;
    if (spinState == Intro) {
        PlayJurySample(JudgeInSessionSample);
    } else if (spinState == Ruling) {
        // Three agreements give Unanimous, and any other count gives Majority.
        spinState = agreements == 3 ? Unanimous : Majority;
        leverStepTime = now;
        PlayJudgeOrder();
    } else if (spinState == SorryState) {
        PlayJurySample(JudgeAdjournedSample);
    }
}

void VivivUrAdoDavazSlotGameClass::UpdateJudge(uint32_t now) {
    if (judge.pounding) {
        // Each pound takes four 100 ms steps: raise the arm to frame 1, bang, lower it to frame 0,
        // then count the pound. The count is checked only after a pound, so asking for 0 or 1
        // pounds gives one pound of about 400 ms.
        if (MoreThan(now, judge.armStepTime, 100)) {
            judge.armStepTime = now;
            if (judge.armRising) {
                if (judge.armFrame < 1) {
                    judge.armFrame = 1;
                } else {
                    PlayOnceIfAudible(gavelBangSample, EffectsVolumePercent());
                    judge.armRising = 0;
                }
            } else if (judge.armFrame > 0) {
                judge.armFrame = 0;
            } else if (++judge.poundsDone >= judge.poundsWanted) {
                PoundingEnded(now);
            } else {
                judge.armRising = 1;
            }
        }
    } else if (!judge.twirl && MoreThan(now, judge.twirlIdleStart, judge.twirlDelay)) {
        judge.twirl = 1;
        judge.armFrame = 0;
        judge.armStepTime = now;
    } else if (judge.twirl && MoreThan(now, judge.armStepTime, 67)) {
        judge.armStepTime = now;
        if (judge.armFrame < 2) {
            ++judge.armFrame;
        } else if (!judge.gavelShown) {
            PlayJurySample(GavelTwirlSample);
            judge.gavelShown = 1;
            judge.gavelFrame = 0;
            judge.gavelStepTime = now;
        } else if (judge.gavelFrame < GavelFrames) {
            ++judge.gavelFrame;
            judge.gavelStepTime = now;
        } else {
            judge.twirl = 0;
            judge.gavelShown = 0;
            judge.armFrame = 0;
            judge.twirlIdleStart = now;
            judge.twirlDelay = 8000;
        }
    }

    // A look-right head returns to normal 5000 ms after lookRightStart.
    if (judge.head == JudgeLookRight && MoreThan(now, judge.lookRightStart, 5000)) judge.head = JudgeNormal;
    // A blink starts only from the normal head, so a look-right head is never cut short by one. A
    // blink lasts 150 to 299 ms, and the gap after it lasts 3000 to 4999 ms.
    if (!judge.blink && judge.head == JudgeNormal && MoreThan(now, judge.blinkStart, judge.blinkDelay)) {
        judge.blink = 1;
        judge.head = JudgeBlink;
        judge.blinkStart = now;
        judge.blinkDelay = RandomUInt32() % 150u + 150u;
    } else if (judge.blink && MoreThan(now, judge.blinkStart, judge.blinkDelay)) {
        judge.blink = 0;
        // The head is restored only if it is still the blink head, so a head set during the blink
        // is kept.
        if (judge.head == JudgeBlink) judge.head = JudgeNormal;
        judge.blinkStart = now;
        judge.blinkDelay = RandomUInt32() % 2000u + 3000u;
    }
}

void VivivUrAdoDavazSlotGameClass::ResetJurorIdle(int32_t juror, uint32_t now) {
    JurorState& state = jurors[juror];
    state.head = 0;
    state.blink = 0;
    state.blinkStart = now;
    state.armFrame = 0;
    state.armRising = 0;
    state.armCycles = 0;
    state.armStepTime = now;
    // Jurors with a negative blinkHead never blink, so their blink delay is left as it was.
    if (Jurors[juror].blinkHead >= 0) state.blinkDelay = IdleDelay(Jurors[juror].firstBlinkMs);
}

void VivivUrAdoDavazSlotGameClass::UpdateJurorIdle(int32_t juror, uint32_t now) {
    JurorState& state = jurors[juror];
    const int32_t blinkHead = Jurors[juror].blinkHead;
    if (blinkHead < 0) return;
    // Jurors follow the same blink cycle as the judge, but the gap comes from IdleDelay, 3000 to
    // 3004 ms, and the first gap from the juror's firstBlinkMs.
    if (!state.blink && state.head == 0 && MoreThan(now, state.blinkStart, state.blinkDelay)) {
        state.blink = 1;
        state.head = blinkHead;
        state.blinkStart = now;
        state.blinkDelay = RandomUInt32() % 150u + 150u;
    } else if (state.blink && MoreThan(now, state.blinkStart, state.blinkDelay)) {
        state.blink = 0;
        if (state.head == blinkHead) state.head = 0;
        state.blinkStart = now;
        state.blinkDelay = IdleDelay(3000);
    }
}

// Returns true once the current juror has finished thinking. Jurors 1, 3 and 4 walk their arm step
// table from armCycles, one entry per step, and report done on the step after the last entry.
bool VivivUrAdoDavazSlotGameClass::UpdateConsidering(uint32_t now) {
    JurorState& state = jurors[currentJuror];
    switch (currentJuror) {
    case 1:
        if (!MoreThan(now, state.armStepTime, 67)) return false;
        state.armStepTime = now;
        // Juror 1's think head and voice start on the first arm step only.
        if (state.armCycles == 0) {
            state.head = Jurors[1].thinkHead;
            PlayJurorVoice("OITCFemale1Hmm.mp3");
        }
        if (state.armCycles >= static_cast<int32_t>(std::size(Juror1ArmSteps))) return true;
        state.armFrame = Juror1ArmSteps[state.armCycles++];
        return false;
    case 2:
        if (!thinkingLineStarted) {
            state.head = Jurors[2].thinkHead;
            PlayJurorVoice("OITCHickGuyHmm.mp3");
            thinkingLineStarted = 1;
            return false;
        }
        // Juror 2 is done once its voice has finished, or at once if there is no voice sample.
        return !jurorVoiceSample || !jurorVoiceSample->IsPlaying();
    case 3:
        if (!MoreThan(now, state.armStepTime, 100)) return false;
        state.armStepTime = now;
        // Juror 3 speaks only if no other juror line is still playing.
        if (state.armCycles == 0 && !(jurorVoiceSample && jurorVoiceSample->IsPlaying()))
            PlayJurorVoice("OITCFemale2Hmm.mp3");
        if (state.armCycles >= static_cast<int32_t>(std::size(Juror3ArmSteps))) return true;
        state.armFrame = Juror3ArmSteps[state.armCycles++];
        return false;
    case 4:
        if (!MoreThan(now, state.armStepTime, 100)) return false;
        state.armStepTime = now;
        if (state.armCycles >= static_cast<int32_t>(std::size(Juror4ArmSteps))) return true;
        state.armFrame = Juror4ArmSteps[state.armCycles++];
        return false;
    default:
        // Jurors 0 and 5 simply take a second.
        return MoreThan(now, phaseStart, 1000);
    }
}

void VivivUrAdoDavazSlotGameClass::ResetDefendant(int32_t who) {
    // Out-of-range indexes are ignored. Otherwise the state is cleared, and the first idle comes
    // after 3000 to 3004 ms.
    if (who < 0 || who >= DefendantCount) return;
    DefendantState& state = defendantStates[who];
    state = DefendantState{};
    state.idleStart = timeGetTime();
    state.idleDelay = IdleDelay(3000);
}

void VivivUrAdoDavazSlotGameClass::ResetDefendantHead() {
    DefendantState& state = defendantStates[defendant];
    state.head = DefendantNormalHead;
    // Only the Man has shake and thumbs-up animations to stop.
    if (defendant != Man) return;
    state.shake = state.thumbs = 0;
    state.shakeStep = state.thumbsStep = 0;
}

void VivivUrAdoDavazSlotGameClass::UpdateDefendantIdle(uint32_t now) {
    DefendantState& state = defendantStates[defendant];
    // The Geezer looks aside now and then; the others blink.
    const bool geezer = defendant == Geezer;
    const int32_t idleHead = geezer ? DefendantLookLeftHead : DefendantBlinkHead;
    if (!state.idle && state.head == DefendantNormalHead && MoreThan(now, state.idleStart, state.idleDelay)) {
        state.idle = 1;
        state.head = idleHead;
        state.idleStart = now;
        // The Geezer's look lasts 450 to 599 ms, with 5000 to 5004 ms between looks. The others
        // blink for 150 to 299 ms every 3000 to 3004 ms.
        state.idleDelay = RandomUInt32() % 150u + (geezer ? 450u : 150u);
    } else if (state.idle && MoreThan(now, state.idleStart, state.idleDelay)) {
        state.idle = 0;
        if (state.head == idleHead) state.head = DefendantNormalHead;
        state.idleStart = now;
        state.idleDelay = IdleDelay(geezer ? 5000 : 3000);
    }
}

void VivivUrAdoDavazSlotGameClass::PlayJurorVoice(const char* file) {
    // Each line opens a new stream in place of the previous sample, so the member holds only the
    // latest juror line. PlayDefendantVoice works the same way.
    jurorVoiceSample.reset(new ZandorSample);
    jurorVoiceSample->OpenStream(std::string(JurySoundFolder) + file);
    PlayOnceIfAudible(jurorVoiceSample, EffectsVolumePercent());
}

void VivivUrAdoDavazSlotGameClass::PlayDefendantVoice(const char* file) {
    defendantVoiceSample.reset(new ZandorSample);
    defendantVoiceSample->OpenStream(std::string(JurySoundFolder) + file);
    PlayOnceIfAudible(defendantVoiceSample, EffectsVolumePercent());
}

void VivivUrAdoDavazSlotGameClass::PlayDefendantReaction() {
    DefendantState& state = defendantStates[defendant];
    // The reaction follows the current juror's vote, so currentJuror must be set before this call.
    const bool guilty = GetJurorVote(currentJuror) == GuiltyVerdict;
    char name[48];
    switch (defendant) {
    case Fatty:
        if (guilty) {
            state.head = DefendantGuiltyHead;
            PlayDefendantVoice((RandomUInt32() & 1u) ? "OITCFatDefendantGuilty.mp3"
                                                     : "OITCFatDefendantGuilty2.mp3");
        } else if (RandomUInt32() & 1u) {
            state.head = FattyRelievedHead;
            PlayDefendantVoice("OITCFatDefendantNotGuilty.mp3");
        } else {
            state.head = DefendantNotGuiltyHead;
            PlayDefendantVoice("OITCFatDefendantNotGuilty2.mp3");
        }
        break;
    case Geezer:
        state.head = guilty ? DefendantGuiltyHead : DefendantNotGuiltyHead;
        // The Geezer picks a file numbered 1 to 4 from the low two bits of a draw.
        std::snprintf(name, sizeof name, guilty ? "OITCOldGuyGuilty%d.mp3" : "OITCOldGuyNotGuilty%d.mp3",
                      static_cast<int>((RandomUInt32() & 3u) + 1u));
        PlayDefendantVoice(name);
        break;
    case Inmate:
        state.head = guilty ? DefendantGuiltyHead : DefendantNotGuiltyHead;
        if (guilty)
            PlayDefendantVoice((RandomUInt32() & 1u) ? "OITCDefendant1Guilty2.mp3"
                                                     : "OITCDefendant1Guilty.mp3");
        else
            PlayDefendantVoice((RandomUInt32() & 1u) ? "OITCDefendant1NotGuilty2.mp3"
                                                     : "OITCDefendant1NotGuilty.mp3");
        break;
    // The default branch covers the Man. A guilty vote gives a stressed head and, one time in two,
    // a shake. A not guilty vote gives one of three lines, and the laugh also starts the
    // thumbs-up.
    default: {
        const uint32_t now = timeGetTime();
        if (guilty) {
            state.head = ManStressedHead1;
            PlayDefendantVoice((RandomUInt32() & 1u) ? "OITCDefendant2Guilty2.mp3"
                                                     : "OITCDefendant2Guilty.mp3");
            if ((RandomUInt32() & 1u) == 0) {
                state.shake = 1;
                state.shakeStep = 0;
                state.shakeTime = now;
            }
            break;
        }
        state.head = ManNotGuiltyHead;
        switch (RandomUInt32() % 3u) {
        case 0:
            PlayDefendantVoice("OITCDefendant2Laugh.mp3");
            state.thumbs = 1;
            state.thumbsStep = 0;
            state.thumbsTime = now;
            break;
        case 1:
            PlayDefendantVoice("OITCDefendant2NotGuilty.mp3");
            break;
        default:
            PlayDefendantVoice("OITCDefendant2NotGuilty2.mp3");
            break;
        }
        break;
    }
    }
}

void VivivUrAdoDavazSlotGameClass::UpdateManAnimations(uint32_t now) {
    DefendantState& state = defendantStates[Man];
    // The shake steps every ManStepMs through ManShakeFrames and restores the head once it passes
    // the last frame.
    if (state.shake && MoreThan(now, state.shakeTime, ManStepMs)) {
        state.shakeTime = now;
        if (++state.shakeStep >= static_cast<int32_t>(std::size(ManShakeFrames))) {
            ResetDefendantHead();
            return;
        }
        const int32_t frame = ManShakeFrames[state.shakeStep];
        // The first five steps count as rising: reaching frame 3 there swaps to the second
        // stressed head, and frame 2 after them swaps back to the first.
        const bool rising = state.shakeStep <= 4;
        if (frame == 3 && rising) state.head = ManStressedHead2;
        if (frame == 2 && !rising) state.head = ManStressedHead1;
    }
    if (state.thumbs && MoreThan(now, state.thumbsTime, ManStepMs)) {
        state.thumbsTime = now;
        // The thumbs-up ends the same way once its frame table is used up.
        if (++state.thumbsStep >= static_cast<int32_t>(std::size(ManThumbsFrames))) ResetDefendantHead();
    }
}
