// The fishing bonus: a lure picked on the tackle board, a cast into one of six zones of the lake, the
// lure drifting and pulled toward the fish, the bite, the reel-in and the score screen. The catch and
// its value are drawn when the bonus starts; the lure and the zone only change what is shown.
#include <cstdio>
#include <string>

#include "machines/VirEvari/VirEvari.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VirEvari;

namespace {

// Each timing below is a minimum gap in milliseconds: MoreThan is a strict test, so a 67 ms step
// fires only once 68 ms or more have passed.
constexpr uint32_t CastFrameMs = 67;
constexpr uint32_t RippleFrameMs = 100;
constexpr uint32_t LineStepMs = 90;
constexpr uint32_t PhaseMs = 900;
constexpr uint32_t FirstPauseMs = 500;
constexpr uint32_t LureFrameMs = 150;
constexpr uint32_t LureFramePullMs = 67;
constexpr uint32_t FishFrameMs = 250;
constexpr uint32_t WiggleMs = 100;
constexpr uint32_t BiteStepMs = 100;
constexpr uint32_t ReelInStepMs = 91;
constexpr int32_t BiteAt = 239;  // the lure point's x at which the fish bites
constexpr int32_t ScoreAt = 899; // and at which the reel-in ends
// The hooked fish's frame doubles as a bite counter: at one count per 100 ms or more it runs from
// 0 past 35, so the bite lasts about 3.6 s. Counts 7 to 35 hold the last bite picture with the
// value showing.
constexpr int32_t LastBiteStep = 35;
constexpr int32_t BiteFrames = 7; // the hooked fish turns through its frames 0 to 6
// Grey level for the values of the other revealed fish; the hooked fish's value is drawn at 255.
constexpr uint8_t ValueGrey = 147;

// Unsigned subtraction keeps the elapsed time correct when the millisecond clock wraps past zero.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// The returned pointer is never null, because make_unique always yields an owner, whatever
// LoadFromFolder did.
std::unique_ptr<ZandorSurface> LoadPicture(const char* name, bool hasAlpha) {
    auto surface = std::make_unique<ZandorSurface>();
    surface->LoadFromFolder(name, hasAlpha);
    return surface;
}

// Skips pictures never loaded or dropped by UnloadBonusGraphics, so drawing works at any load
// stage.
void DrawAt(const std::unique_ptr<ZandorSurface>& picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// The kind of catch each pond fish is drawn as while reeled in: Dumb 0 and 1, Angry 2 and 3, Shy after.
int32_t BlurKindOf(int32_t fish) {
    if (fish <= 1) return Dumb;
    if (fish <= 3) return Angry;
    return Shy;
}

} // namespace

// ----- Start and catch -----

void VirEvariSlotGameClass::StartBonusGame() {
    spinState = LureIntro;
    bonusAward = 0;
    chosenLure = -1;
    hookedFish = -1;
    const uint32_t now = timeGetTime();
    castFrameTime = now;
    castFrame = 0;
    rippleTime = now;
    rippleFrame = 0;
    for (PondFish& fish : pondFish) {
        fish.frameTime = now;
        // Frames start at a random 0 to 3 and the offsets at 0 to 2, both inside the ranges
        // AnimatePondFish bounces them through.
        fish.frame = static_cast<int32_t>(RandomUInt32() & 3);
        fish.dx = static_cast<int32_t>(RandomUInt32() % 3);
        fish.dy = static_cast<int32_t>(RandomUInt32() % 3);
        fish.frameDirection = static_cast<int32_t>(RandomUInt32() & 1);
        fish.wiggleTime = now;
        fish.dyDirection = static_cast<int32_t>(RandomUInt32() & 1);
        fish.dxDirection = static_cast<int32_t>(RandomUInt32() & 1);
        fish.revealed = 0;
        fish.value = 0;
    }
    pullPhase = 0;
    // The first drift waits more than FirstPauseMs from leverStepTime before the lure moves;
    // UpdateCasting sets both again when drifting really starts.
    pausing = 1;
    linePoint = LineStartPoint;
    lurePoint = LureStartPoint;
    // These defaults are placeholders; ChooseCatch below overwrites kind and size for every fish.
    catchSize = Small;
    catchKind = Angry;
    chosenZone = -1;
    // ChooseCatch must run after the loop above, because the loop clears revealed and value, which
    // ChooseCatch sets for the hooked fish and the sample fish.
    ChooseCatch();
    PlayLoopedIfAudible(BonusSample(RoundMusic), MusicVolumePercent());
}

void VirEvariSlotGameClass::ChooseCatch() {
    // The hooked fish is drawn uniformly over all pond fish, and its index picks the catch kind,
    // size and base in the switch below.
    const int32_t fish = static_cast<int32_t>(RandomUInt32() % PondFishCount);
    hookedFish = fish;
    pondFish[fish].revealed = 1;
    auto odd = [] { return (RandomUInt32() & 1) != 0; };
    int32_t base = 0;
    int32_t multiplier = 0;
    switch (fish) {
    case 0:
    case 1:
        catchKind = Dumb;
        catchSize = Mid;
        base = odd() ? 10 : 7;
        break;
    case 2:
    case 3: {
        catchKind = Angry;
        catchSize = Lrg;
        // For fish 2 and 3, a draw of 2 (one chance in three) makes a Monster whose multiplier, 40
        // to 60, is final; draws 0 and 1 give bases 25 or 30.
        const uint32_t draw = RandomUInt32() % 3;
        if (draw == 2) {
            catchKind = Monster;
            catchSize = MonsterSize;
            multiplier = static_cast<int32_t>(RandomUInt32() % 21 + 40);
        } else {
            base = draw == 0 ? 25 : 30;
        }
        break;
    }
    case 4:
        catchKind = Shy;
        catchSize = Small;
        base = odd() ? 6 : 5;
        break;
    case 5:
        catchKind = Shy;
        catchSize = Mid;
        base = 15;
        break;
    default:
        catchKind = Shy;
        catchSize = Small;
        base = odd() ? 4 : 3;
        break;
    }
    // Small bases spread by one either way and larger ones by five. Base 7 gives 6 to 8, base 10
    // gives 5 to 15, base 25 gives 20 to 30.
    if (catchKind != Monster) {
        if (base <= 7)
            multiplier = base - 1 + static_cast<int32_t>(RandomUInt32() % 3);
        else
            multiplier = base - 5 + static_cast<int32_t>(RandomUInt32() % 11);
    }
    // The award is fixed here, before any lure or zone is picked. For example, multiplier 12 and a
    // total bet of 50 give 600.
    bonusAward = multiplier * totalBet;
    pondFish[fish].value = bonusAward;

    // One to six other fish show what they would have been worth.
    const int32_t others = static_cast<int32_t>(RandomUInt32() % 6 + 1);
    // The candidate carries over between iterations and is redrawn only while it lands on a fish
    // already revealed, so each of the one to six extra fish is distinct.
    int32_t other = static_cast<int32_t>(RandomUInt32() % PondFishCount);
    for (int32_t i = 0; i < others; ++i) {
        while (pondFish[other].revealed)
            other = static_cast<int32_t>(RandomUInt32() % PondFishCount);
        pondFish[other].revealed = 1;
        pondFish[other].value = SetFishValue(other);
    }
}

// Produces the "might have been" value of a non-hooked fish: a base from the same table as
// ChooseCatch, times the bet, with no multiplier spread. Fish 2 and 3 can also show 50. For
// example, fish 5 at a bet of 20 shows 300.
int32_t VirEvariSlotGameClass::SetFishValue(int32_t fish) {
    auto odd = [] { return (RandomUInt32() & 1) != 0; };
    int32_t base = 0;
    switch (fish) {
    case 0:
    case 1:
        base = odd() ? 10 : 7;
        break;
    case 2:
    case 3: {
        constexpr int32_t Bases[3] = {25, 30, 50};
        base = Bases[RandomUInt32() % 3];
        break;
    }
    case 4:
        base = odd() ? 6 : 5;
        break;
    case 5:
        base = 15;
        break;
    default:
        base = odd() ? 4 : 3;
        break;
    }
    return base * totalBet;
}

// ----- Clicks -----

bool VirEvariSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Returns whether the click was used in the current state; states not listed ignore clicks.
    switch (spinState) {
    case LureBoard: {
        // The colour map's red channel under the click is the lure index; any value of LureCount
        // or more means the click missed every lure.
        const int32_t lure = lureColorMap.GetRed(x, y);
        if (lure >= LureCount) return false;
        PlayLoopedIfAudible(BonusSample(LakeAmbience), MusicVolumePercent());
        // Moving to the zones screen also starts the lake ambience, which the cast stops when the
        // ripples end.
        spinState = CastZonesShown;
        chosenLure = lure;
        return true;
    }
    case LureIntro:
        // The intro goes away; this click picks nothing.
        spinState = LureBoard;
        return true;
    case CastZonesShown: {
        bool cast = false;
        // A point on the edge two zones share ends with the later zone.
        for (int32_t zone = 0; zone < ZoneCount; ++zone) {
            const HitRect& area = CastZones[zone];
            if (!PointInRect(x, y, area)) continue;
            chosenZone = zone;
            PlayOnceIfAudible(BonusSample(Click), EffectsVolumePercent());
            PlayOnceIfAudible(BonusSample(CastSound), EffectsVolumePercent());
            spinState = Casting;
            // Restarting the cast frame and its timer here makes UpdateCasting play the throw from
            // its first frame.
            castFrame = 0;
            castFrameTime = timeGetTime();
            cast = true;
        }
        return cast;
    }
    case ScoreScreen:
        // Any click on the score screen pays and ends the bonus.
        PayFishingBonus();
        return true;
    default:
        return false;
    }
}

// The fishing bonus: the catch's award once its value shows over the hooked fish. The Jackpot Jig adds
// to the spin's win, which stays as shown while the Jig is due or swims: that win and the worth of the
// last fish whose multiplier label has shown (a later fish only swallows it for more).
int64_t VirEvariSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        int64_t fish = 0;
        if (inGameBonusRunning && spinState == JackpotJig && currentFish >= 0 && currentFish < JigFishCount) {
            // While the current fish's label is still hidden (labelStep 0), the previous fish's
            // worth is counted. With currentFish 2, that is 2 times the bet at labelStep 0 and 4
            // times the bet once the label shows.
            const int32_t shown = labelStep > 0 ? currentFish : currentFish - 1;
            if (shown >= 0) fish = (int64_t{1} << shown) * totalBet;
        }
        return int64_t{spinWin} + fish;
    }
    if (!bonusGameRunning) return 0;
    // This matches DrawFishingScene, which shows the hooked fish's value once the bite counter
    // reaches BiteFrames and keeps it through the reel-in and the score screen.
    const bool valueShown = spinState == ReelingIn || spinState == ScoreScreen ||
                            (spinState == Biting && hookedFish >= 0 && hookedFish < PondFishCount &&
                             pondFish[hookedFish].frame >= BiteFrames);
    return valueShown ? bonusAward : 0;
}

void VirEvariSlotGameClass::PayFishingBonus() {
    if (ZandorSample* ambience = BonusSample(LakeAmbience)) ambience->Stop();
    // The award goes into the bonus line's slot as well as the running win and lastWin, then
    // statistics are recorded before the bonus and the spin are ended.
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Update -----

void VirEvariSlotGameClass::UpdateBonusGame() {
    // The Jackpot Jig shares spinState with the fishing bonus, so this flag is checked before the
    // switch.
    if (inGameBonusTriggered) {
        UpdateJackpotJig();
        return;
    }
    switch (spinState) {
    case Casting:
        UpdateCasting();
        break;
    case Drifting:
        UpdateDrifting();
        break;
    case Biting:
        UpdateBiting();
        break;
    case ReelingIn:
        UpdateReelingIn();
        break;
    default:
        // The board, the zones and the score screen wait for clicks.
        break;
    }
}

void VirEvariSlotGameClass::UpdateCasting() {
    const uint32_t now = timeGetTime();
    // Cast frames advance one per 67 ms or more. On passing the last frame, castFrame is clamped
    // to CastFrameCount, which the drawing code reads as the sign to show ripples.
    if (castFrame < CastFrameCount) {
        if (MoreThan(now, castFrameTime, CastFrameMs)) {
            ++castFrame;
            castFrameTime = now;
            if (castFrame > CastFrameCount - 1) {
                castFrame = CastFrameCount;
                rippleFrame = 0;
                rippleTime = now;
                PlayOnceIfAudible(BonusSample(Splash), EffectsVolumePercent());
            }
        }
        return;
    }
    // After the splash, the ripples step every 100 ms or more. When the counter reaches
    // RippleCount, the state moves to Drifting on that same tick, so the last ripple shows for one
    // step.
    if (!MoreThan(now, rippleTime, RippleFrameMs)) return;
    ++rippleFrame;
    rippleTime = now;
    if (rippleFrame <= RippleCount - 1) return;
    spinState = Drifting;
    // The lake ambience and round music give way to the reel loop and underwater music for the
    // drift and bite.
    for (BonusSound sound : {LakeAmbience, RoundMusic})
        if (ZandorSample* sample = BonusSample(sound)) sample->Stop();
    PlayLoopedIfAudible(BonusSample(Reelin), EffectsVolumePercent());
    PlayLoopedIfAudible(BonusSample(UnderwaterMusic), MusicVolumePercent());
    // The pause and the fresh leverStepTime give the drift its opening hold of FirstPauseMs before
    // the first pull.
    pausing = 1;
    leverStepTime = now;
    lureFrameTime = now;
    lureFrame = 0;
}

void VirEvariSlotGameClass::UpdateDrifting() {
    const uint32_t now = timeGetTime();
    // The bite test reads the position from earlier ticks. The rest of this call still runs after
    // the state changes, so the line may take one more drift step.
    if (lurePoint.x > BiteAt) {
        // The fish bites: its frame becomes the bite count.
        PondFish& hooked = pondFish[hookedFish];
        // The frame is reset so it can serve as the bite counter that UpdateBiting advances.
        hooked.frame = 0;
        hooked.frameTime = now;
        spinState = Biting;
        if (ZandorSample* reel = BonusSample(Reelin)) reel->Stop();
    }
    // Line and lure move together every 90 ms or more. A pull step is (+10, -2) and a slack step
    // is (-1, +2). A 900 ms phase holds about nine steps, so one pull and one slack move the lure
    // about 81 to the right with no net vertical change.
    if (!pausing && MoreThan(now, leverStepTime, LineStepMs)) {
        leverStepTime = now;
        const Point step = pullPhase ? Point{10, -2} : Point{-1, 2};
        for (Point* point : {&linePoint, &lurePoint}) {
            point->x += step.x;
            point->y += step.y;
        }
    }
    if (!pausing) {
        // Pull and slack swap every 900 ms or more. Resetting leverStepTime at the same moment
        // makes the new phase wait a full step before it moves.
        if (MoreThan(now, phaseTime, PhaseMs)) {
            pullPhase = !pullPhase;
            leverStepTime = phaseTime = now;
        }
    } else if (MoreThan(now, leverStepTime, FirstPauseMs)) {
        pullPhase = 1;
        pausing = 0;
        leverStepTime = phaseTime = now;
    }
    AnimateLure();
    // Passing -1 skips no fish; during the drift, all fish bob, including the hooked one.
    AnimatePondFish(-1);
}

void VirEvariSlotGameClass::UpdateBiting() {
    const uint32_t now = timeGetTime();
    PondFish& hooked = pondFish[hookedFish];
    // During bite counts 0 to 6, the line and lure keep creeping (+5, -1) per step and the lure
    // keeps animating. From count 7 on, both stay still.
    if (hooked.frame <= BiteFrames - 1) {
        if (hooked.frame == 0) PlayOnceIfAudible(BonusSample(FishHit), EffectsVolumePercent());
        if (MoreThan(now, leverStepTime, LineStepMs)) {
            leverStepTime = now;
            for (Point* point : {&linePoint, &lurePoint}) {
                point->x += 5;
                point->y -= 1;
            }
        }
        AnimateLure();
    }
    // Past LastBiteStep, the counter is set back to BiteFrames, which is 7. Drawing and
    // UnpaidFeatureWinnings then still treat the value as shown during the reel-in.
    if (MoreThan(now, hooked.frameTime, BiteStepMs)) {
        ++hooked.frame;
        hooked.frameTime = now;
        if (hooked.frame > LastBiteStep) {
            spinState = ReelingIn;
            hooked.frame = BiteFrames;
            pausing = 1;
            leverStepTime = now;
        }
    }
    // The hooked fish is skipped because its frame is the bite counter, which the bounce in
    // AnimatePondFish would clamp to 0 to 3.
    AnimatePondFish(hookedFish);
}

void VirEvariSlotGameClass::UpdateReelingIn() {
    const uint32_t now = timeGetTime();
    // The end test uses the position before this tick's jump, so the score screen begins one tick
    // after the lure passes 899. For example, a lure at 300 needs three jumps: 500, 700, then 900.
    if (lurePoint.x > ScoreAt) {
        if (ZandorSample* music = BonusSample(UnderwaterMusic)) music->Stop();
        PlayLoopedIfAudible(BonusSample(LakeAmbience), MusicVolumePercent());
        PlayOnceIfAudible(BonusSample(BonusEnd), EffectsVolumePercent());
        spinState = ScoreScreen;
    }
    // The pause ends on the first tick whose clock reading differs. After that, both points jump
    // 200 every 91 ms or more; this test uses >= rather than the strict MoreThan.
    if (pausing) {
        if (now != leverStepTime) {
            pausing = 0;
            leverStepTime = now;
        }
    } else if (now - leverStepTime >= ReelInStepMs) {
        linePoint.x += 200;
        lurePoint.x += 200;
        leverStepTime = now;
    }
    AnimatePondFish(hookedFish);
}

void VirEvariSlotGameClass::AnimateLure() {
    // Lures with a single picture never advance. The others cycle faster during the pull phase (67
    // ms) than in slack (150 ms), using whichever phase was last set.
    if (chosenLure < 0 || chosenLure >= LureCount || LureFrameCounts[chosenLure] <= 1) return;
    const uint32_t now = timeGetTime();
    if (!MoreThan(now, lureFrameTime, pullPhase ? LureFramePullMs : LureFrameMs)) return;
    lureFrame = (lureFrame + 1) % LureFrameCounts[chosenLure];
    lureFrameTime = now;
}

void VirEvariSlotGameClass::AnimatePondFish(int32_t skipped) {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < PondFishCount; ++index) {
        if (index == skipped) continue;
        PondFish& fish = pondFish[index];
        if (MoreThan(now, fish.frameTime, FishFrameMs)) {
            fish.frameTime = now;
            // Frames ping-pong between 0 and 3, and each end picture shows for two steps: 0, 1, 2,
            // 3, 3, 2, 1, 0, 0, 1.
            fish.frame += fish.frameDirection ? 1 : -1;
            if (fish.frame < 0) {
                fish.frame = 0;
                fish.frameDirection = 1;
            } else if (fish.frame > 3) {
                fish.frame = 3;
                fish.frameDirection = 0;
            }
        }
        if (MoreThan(now, fish.wiggleTime, WiggleMs)) {
            fish.wiggleTime = now;
            // The offsets wander between -2 and 2 on each axis with the same doubled ends, for
            // example dx 1, 2, 2, 1, 0, -1, -2, -2. A dyDirection of 1 means dy falls.
            fish.dy += fish.dyDirection ? -1 : 1;
            fish.dx += fish.dxDirection ? 1 : -1;
            if (fish.dx >= 3) {
                fish.dx = 2;
                fish.dxDirection = 0;
            } else if (fish.dx < -2) {
                fish.dx = -2;
                fish.dxDirection = 1;
            }
            if (fish.dy >= 3) {
                fish.dy = 2;
                fish.dyDirection = 1;
            } else if (fish.dy < -2) {
                fish.dy = -2;
                fish.dyDirection = 0;
            }
        }
    }
}

// ----- Drawing -----

void VirEvariSlotGameClass::DrawBonusGame() {
    // The jig is drawn over the normal reel screen, with the reels first and the jig's blanks and
    // fish on top.
    if (inGameBonusTriggered) {
        if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
        DrawMeters();
        DrawDashboardMessage();
        DrawLogo();
        DrawLineBetOverlays();
        DrawNamePlate();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        if (spinState == JackpotJig) DrawJackpotJig();
        return;
    }
    DrawFishingBonus();
    DrawLureGlow();
}

void VirEvariSlotGameClass::DrawFishingBonus() {
    FishingPictures& p = fishingPictures;
    switch (spinState) {
    case LureBoard:
    case LureIntro:
        DrawAt(p.lureBoard, 0, 0);
        // The intro picture lies over the lure board until the first click removes it.
        if (spinState == LureIntro) DrawAt(p.lureIntro, 234, 95);
        break;
    case CastZonesShown:
    case Casting:
        DrawAt(p.castingBackground, 0, 0);
        if (spinState == CastZonesShown) {
            DrawAt(p.castingHelp, 88, 14);
        } else if (chosenLure >= 0 && chosenLure < LureCount && chosenZone >= 0 && chosenZone < ZoneCount) {
            const Point at = CastPoints[chosenZone];
            if (castFrame < CastFrameCount) {
                DrawAt(p.castFrames[chosenLure][castFrame], at.x, at.y);
            } else if (rippleFrame < RippleCount) {
                const Point offset = RippleOffsets[rippleFrame];
                DrawAt(p.ripples[rippleFrame], at.x + offset.x, at.y + offset.y);
            }
        }
        // The grass is drawn last, so it covers the foot of the cast and the ripples.
        DrawAt(p.grass, 0, 415);
        break;
    case ScoreScreen:
        DrawScoreScreen();
        break;
    case Drifting:
    case Biting:
    case ReelingIn:
        DrawFishingScene();
        break;
    default:
        break;
    }
}

void VirEvariSlotGameClass::DrawScoreScreen() {
    FishingPictures& p = fishingPictures;
    DrawAt(p.scoreBackground, 0, 0);
    // A Monster always shows the happiest fisher and the last catch picture, which is kept apart
    // from the kind-by-size table.
    if (catchKind == Monster) {
        DrawAt(p.happierFisher, 408, 5);
        DrawAt(p.catches[CatchPictureCount - 1], 24, 244);
    } else {
        const SurfacePtr* fishers[3] = {&p.sadFisher, &p.happyFisher, &p.happierFisher};
        if (catchSize >= Small && catchSize <= Lrg) DrawAt(*fishers[catchSize], 408, 5);
        // Catch pictures are laid out three sizes per kind, so kind 1 with size 2 uses picture 5.
        // The last slot is left to the Monster.
        const int32_t index = catchKind * 3 + catchSize;
        if (index >= 0 && index < CatchPictureCount - 1)
            DrawAt(p.catches[index], CatchPoints[index].x, CatchPoints[index].y);
    }
    DrawAt(p.scoreBoard, 26, 26);
    if (!p.addItUpFont) return;
    char text[16];
    // The award is printed as plain digits, cut to fit the 16-byte buffer, in black in the award
    // box.
    std::snprintf(text, sizeof text, "%d", bonusAward);
    p.addItUpFont->SetColor(0, 0, 0);
    p.addItUpFont->DrawTextInBox(AwardBox.left, AwardBox.top, AwardBox.right, AwardBox.bottom, text,
                                 kFontCenter | kFontCenterVertical);
}

void VirEvariSlotGameClass::DrawFishingScene() {
    FishingPictures& p = fishingPictures;
    DrawAt(p.fishingBackground, 0, 0);
    DrawAt(p.branches, 0, 0);
    const bool hookedValid = hookedFish >= 0 && hookedFish < PondFishCount;
    const int32_t bite = hookedValid ? pondFish[hookedFish].frame : 0;
    // While drifting, only revealed fish are drawn, and their values stay hidden. Unrevealed fish
    // are not drawn at all.
    if (spinState == Drifting) {
        for (int32_t fish = 0; fish < PondFishCount; ++fish)
            if (pondFish[fish].revealed) DrawPondFish(fish, false);
    }
    if (spinState == Biting && hookedValid) {
        const Point at = PondFishPoints[hookedFish];
        // Bite counts 0 to 6 play the hooked fish's frames in place. From 7 on, it holds its last
        // frame shifted by its hook offset, with its value in white and the other revealed fish
        // showing their grey values.
        if (bite < BiteFrames) {
            DrawAt(p.fishFrames[hookedFish][bite], at.x, at.y);
        } else {
            const Point offset = HookedFishOffsets[hookedFish];
            DrawAt(p.fishFrames[hookedFish][BiteFrames - 1], at.x + offset.x, at.y + offset.y);
            DrawFishValue(hookedFish, 255);
        }
        for (int32_t fish = 0; fish < PondFishCount; ++fish)
            if (fish != hookedFish && pondFish[fish].revealed) DrawPondFish(fish, bite >= BiteFrames);
    }
    if (spinState == ReelingIn && hookedValid) {
        const int32_t kind = BlurKindOf(hookedFish);
        // During the reel-in, the hooked fish is drawn as the blur for its kind, pinned to the
        // line point, so it travels right with each 200-step jump.
        DrawAt(p.blurs[kind], linePoint.x + BlurOffsets[kind].x, linePoint.y + BlurOffsets[kind].y);
        DrawFishValue(hookedFish, 255);
        for (int32_t fish = 0; fish < PondFishCount; ++fish)
            if (fish != hookedFish && pondFish[fish].revealed) DrawPondFish(fish, true);
    }
    // The lure vanishes after bite count 5, once the fish has taken it.
    if (spinState == Drifting || (spinState == Biting && bite <= 5)) {
        if (ZandorSurface* lure = CurrentLurePicture()) lure->Draw(lurePoint.x, lurePoint.y);
    }
    // The line is drawn after the fish and lure, and the front rocks last, so the rocks cover
    // both.
    DrawAt(p.fishingLine, linePoint.x, linePoint.y);
    DrawAt(p.frontRocks, 0, 402);
}

void VirEvariSlotGameClass::DrawPondFish(int32_t fish, bool withValue) {
    const PondFish& state = pondFish[fish];
    // The range check guards the picture table, because the hooked fish's frame can run up to 36
    // as a bite counter.
    if (state.frame >= 0 && state.frame < PondFishFrames) {
        const Point at = PondFishPoints[fish];
        DrawAt(fishingPictures.fishFrames[fish][state.frame], at.x + state.dx, at.y + state.dy);
    }
    if (withValue) DrawFishValue(fish, ValueGrey);
}

void VirEvariSlotGameClass::DrawFishValue(int32_t fish, uint8_t grey) {
    FontClass* font = fishingPictures.addItUpFont.get();
    if (!font) return;
    char text[kFormatBufferSize];
    // The value set by ChooseCatch or SetFishValue is formatted and centred in the box for this
    // fish.
    FormatNumber(text, pondFish[fish].value, false);
    font->SetColor(grey, grey, grey);
    const Rect& box = ValueBoxes[fish];
    font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, kFontCenter | kFontCenterVertical);
}

ZandorSurface* VirEvariSlotGameClass::CurrentLurePicture() const {
    if (chosenLure < 0 || chosenLure >= LureCount) return nullptr;
    // Lure pictures sit in one flat array, with LureFirstPicture marking where each lure's frames
    // begin. For example, a lure starting at 6 with 3 frames and lureFrame 4 uses picture 6 + 1 =
    // 7.
    const int32_t frame = LureFrameCounts[chosenLure] > 1 ? lureFrame % LureFrameCounts[chosenLure] : 0;
    return fishingPictures.lures[LureFirstPicture[chosenLure] + frame].get();
}

void VirEvariSlotGameClass::DrawLureGlow() {
    if (spinState != LureBoard) return;
    const Point mouse = GetMousePosition();
    // The same colour-map lookup as the click handler decides which lure glows under the pointer.
    const int32_t lure = lureColorMap.GetRed(mouse.x, mouse.y);
    if (lure < LureCount) DrawAt(fishingPictures.glows[lure], GlowPoints[lure].x, GlowPoints[lure].y);
}

// ----- Loading -----

// The jig's fish, labels, spacers and blank, and the add-it-up font.
void VirEvariSlotGameClass::LoadJigPicturesStep(int32_t) {
    FishingPictures& p = fishingPictures;
    char name[96];
    for (int32_t fish = 0; fish < JigFishCount; ++fish) {
        // Labels are named by the fish's multiplier and numbered from 0, and fish pictures by
        // index from 1. For fish 2 and picture 0, that gives "3Fish1.psd" and "4xAnim\4x0.psd".
        const int32_t multiplier = 1 << fish;
        for (int32_t picture = 0; picture < JigFishPictures; ++picture) {
            std::snprintf(name, sizeof name, "%dFish%d.psd", fish + 1, picture + 1);
            jigPictures.fish[fish][picture] = LoadPicture(name, true);
            std::snprintf(name, sizeof name, "%dxAnim\\%dx%d.psd", multiplier, multiplier, picture);
            jigPictures.labels[fish][picture] = LoadPicture(name, false);
        }
    }
    for (int spacer = 0; spacer < 4; ++spacer) {
        std::snprintf(name, sizeof name, SpacerPattern, spacer + 1);
        jigPictures.spacers[spacer] = std::make_unique<ZandorSurface>();
        jigPictures.spacers[spacer]->Load(name, true);
    }
    jigPictures.blank = std::make_unique<ZandorSurface>();
    jigPictures.blank->Load(BlankFile, false);
    // The font made here is also used for the fishing values and the score. Until this step runs,
    // those draws find no font and skip the text.
    p.addItUpFont = std::make_unique<FontClass>();
    p.addItUpFont->Init(27, 43, AddItUpFontFile, 11, AddItUpWidths, 11, '0');
}

void VirEvariSlotGameClass::LoadLureBoardStep(int32_t) {
    FishingPictures& p = fishingPictures;
    p.lureBoard = LoadPicture("LuresBackground.psd", false);
    p.lureIntro = LoadPicture("PickLureIntro.psd", true);
    for (int lure = 0; lure < LureCount; ++lure)
        p.glows[lure] = LoadPicture(GlowFiles[lure], true);
    lureColorMap.Load(LureColorMapFile);
}

void VirEvariSlotGameClass::LoadCastingPicturesStep(int32_t) {
    FishingPictures& p = fishingPictures;
    p.castingHelp = LoadPicture("CastingInfo.psd", true);
    p.castingBackground = LoadPicture("CastingBackground.psd", false);
}

// Lures 0 to 3 at 60; the rest, the ripples and the grass at 65.
void VirEvariSlotGameClass::LoadCastFramesStep(int32_t progress) {
    FishingPictures& p = fishingPictures;
    char name[96];
    // Any progress other than 60 loads lures 4 onward, but the ripples and grass come only at
    // exactly 65.
    const int first = progress == 60 ? 0 : 4;
    const int last = progress == 60 ? 4 : LureCount;
    for (int lure = first; lure < last; ++lure)
        for (int frame = 0; frame < CastFrameCount; ++frame) {
            std::snprintf(name, sizeof name, CastPatterns[lure], frame + 1);
            p.castFrames[lure][frame] = LoadPicture(name, true);
        }
    if (progress == 65) {
        for (int ripple = 0; ripple < RippleCount; ++ripple) {
            std::snprintf(name, sizeof name, "Ripple%d.psd", ripple + 1);
            p.ripples[ripple] = LoadPicture(name, true);
        }
        p.grass = LoadPicture("Grass.psd", true);
    }
}

void VirEvariSlotGameClass::LoadFishingScenePicturesStep(int32_t) {
    FishingPictures& p = fishingPictures;
    p.fishingBackground = LoadPicture("FishingBackground.psd", false);
    p.branches = LoadPicture("Branches.psd", true);
    p.fishingLine = LoadPicture("FishingLine.psd", true);
    p.frontRocks = LoadPicture("FrontRocks.psd", true);
    p.sadFisher = LoadPicture("SadFisher.psd", false);
    p.happyFisher = LoadPicture("HappyFisher.psd", false);
    p.happierFisher = LoadPicture("HappierFisher.psd", false);
    p.scoreBackground = LoadPicture("ScoreBackground.psd", false);
    p.scoreBoard = LoadPicture("ScoreBoard.psd", false);
}

void VirEvariSlotGameClass::LoadLurePicturesStep(int32_t) {
    for (int lure = 0; lure < LurePictureCount; ++lure)
        fishingPictures.lures[lure] = LoadPicture(LurePictureFiles[lure], true);
}

// Fish 0 to 3 at 80, the rest at 85.
void VirEvariSlotGameClass::LoadPondFishStep(int32_t progress) {
    // Any progress other than 80 loads fish 4 onward.
    const int first = progress == 80 ? 0 : 4;
    const int last = progress == 80 ? 4 : PondFishCount;
    for (int fish = first; fish < last; ++fish)
        for (int frame = 0; frame < PondFishFrames; ++frame)
            fishingPictures.fishFrames[fish][frame] = LoadPicture(PondFishFiles[fish][frame], true);
}

void VirEvariSlotGameClass::LoadBlursStep(int32_t) {
    for (int kind = 0; kind < 3; ++kind)
        fishingPictures.blurs[kind] = LoadPicture(BlurFiles[kind], true);
}

void VirEvariSlotGameClass::LoadCatchesStep(int32_t) {
    // Only indices listed in CatchLoadOrder are loaded; other catch slots stay empty, and DrawAt
    // skips them.
    for (int index : CatchLoadOrder)
        fishingPictures.catches[index] = LoadPicture(CatchFiles[index], true);
}

void VirEvariSlotGameClass::UnloadBonusGraphics() {
    // Replacing both structures drops every bonus picture and the shared font, so later draws find
    // nulls and show nothing. The lure colour map is left loaded.
    fishingPictures = FishingPictures{};
    jigPictures = JigPictures{};
}
