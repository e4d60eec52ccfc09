// The oil drilling bonus: three rigs drill for the oil of one reservoir, the middle one with the bit the
// player picks, the others with the two bits left; every rig that strikes oil pumps from the shared
// reservoir, and the player wins what the middle rig drilled and pumped.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/DirivEdov/DirivEdov.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DirivEdov;

namespace {

// Centred on both axes, for the tally and award numbers. The rig labels centre only horizontally.
constexpr int CentredText = kFontCenter | kFontCenterVertical;

// A picture that never loaded is skipped instead of drawn.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

void DrawNumber(FontClass* font, Point at, int32_t value, int flags) {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->DrawText(at.x, at.y, text, flags);
}

// Truncates toward zero, so 12.9 gives 12. Every total and position in the bonus is cut this way
// before it is shown or paid.
int32_t Trunc(float value) {
    return static_cast<int32_t>(value);
}

std::string Numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Makes the surface if it is empty, then loads the name from the current folder.
void Load(Owned<ZandorSurface>& picture, const std::string& name, bool hasAlpha) {
    MakeIfEmpty(picture)->LoadFromFolder(name, hasAlpha);
}

} // namespace

// ----- Start -----

void DirivEdovSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    hoveredBit = -1;
    chosenBit = -1;
    oilLevel = FullOilLevel;
    // Gives the player one more pick than featureTriggerCount.
    picksLeft = featureTriggerCount + 1;
    bonusWin = 0;
    pumpingPaused = 0;
    pumpingActive = 0;
    // The multiplier is drawn first, then the reservoir's size.
    const int32_t multiplier = static_cast<int32_t>(RandomUInt32() % 7 + 2);
    // The base is 25 to 28 from the low two bits. A draw of 1 with betPerLine 5 and multiplier 4
    // gives 26 * 5 * 4 = 520 units of oil.
    oilTotal = oilLeft = (static_cast<int32_t>(RandomUInt32() & 3) + 25) * betPerLine * multiplier;
    lastPumpTime = now;
    for (int32_t i = 0; i < RigCount; ++i) {
        Rig& rig = rigs[i];
        // Resetting the rig clears its bit, depth, credits, oil, strike flag and pump rate before
        // the times and label places are set.
        rig = Rig{};
        rig.depthTime = now;
        rig.oilLabelPos = OilLabelPositions[i];
        rig.creditsLabelPos = CreditsLabelPositions[i];
        // All segments start inactive at the bottom of the pipe, with clocks set to now.
        for (OilSegment& segment : oilSegments[i])
            segment = OilSegment{0, SegmentStartY, now};
        segmentIndex[i] = 0;
        gusherPlaying[i] = 0;
        gusherDone[i] = 0;
        gusherFrame[i] = 0;
        gusherTime[i] = now;
    }
    if (bonusMusic) bonusMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

// ----- Picks -----

void DirivEdovSlotGameClass::DrawBitSpeeds() {
    const uint32_t now = timeGetTime();
    // Only the first `bit` entries are searched, so the -1 fillers never match.
    int32_t taken[BitCount] = {-1, -1, -1};
    for (int32_t bit = 0; bit < BitCount; ++bit) {
        int32_t entry = 0;
        // Redraws until the entry differs from those already taken, so the three bits get three
        // different entries of the seven. If bit 0 gets entry 4 and bit 1 draws 4 again, bit 1
        // draws once more.
        do {
            entry = static_cast<int32_t>(RandomUInt32() % 7);
        } while (std::find(taken, taken + bit, entry) != taken + bit);
        taken[bit] = entry;
        bitRecords[bit].speed = BitSpeeds[entry];
        bitRecords[bit].frame = 0;
        bitRecords[bit].frameTime = now;
    }
}

void DirivEdovSlotGameClass::AssignBits(int32_t playerBit) {
    // The player's rig gets the chosen bit. Rigs 0 and 2 are then drawn from 0 to 2 until each
    // differs from the bits already given. With the player on bit 1, rig 0 gets 0 or 2, and rig 2
    // gets the one that is left.
    rigs[PlayerRig].bit = playerBit;
    do {
        rigs[0].bit = static_cast<int32_t>(RandomUInt32() % 3);
    } while (rigs[0].bit == playerBit);
    do {
        rigs[2].bit = static_cast<int32_t>(RandomUInt32() % 3);
    } while (rigs[2].bit == playerBit || rigs[2].bit == rigs[0].bit);
}

int32_t DirivEdovSlotGameClass::BitAt(int32_t x, int32_t y) const {
    for (int32_t bit = 0; bit < BitCount; ++bit) {
        const HitRect& area = bitButtons[bit];
        // The first button that contains the point wins where buttons overlap.
        if (PointInRect(x, y, area.x, area.y, area.width, area.height)) return bit;
    }
    return -1;
}

bool DirivEdovSlotGameClass::AnyRigStruckOil() const {
    return std::any_of(std::begin(rigs), std::end(rigs), [](const Rig& rig) { return rig.struckOil != 0; });
}

bool DirivEdovSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // A pick needs a click only while the player's rig is still drilling. Once it strikes oil,
    // UpdateBonusGame makes the remaining picks itself.
    if (spinState == WaitingForPick && !rigs[PlayerRig].struckOil) {
        const int32_t bit = BitAt(x, y);
        if (bit < 0) return false;
        // The speeds are drawn before the bits are assigned. leverStepTime starts the BitPicked
        // wait that UpdateBonusGame times.
        spinState = BitPicked;
        DrawBitSpeeds();
        --picksLeft;
        chosenBit = bit;
        AssignBits(bit);
        leverStepTime = now;
        return true;
    }
    // With no picks left and the player's rig pumping, a click finishes the pumping at once and
    // shows the award.
    if (spinState == PumpingOut && picksLeft == 0 && rigs[PlayerRig].struckOil) {
        EmptyReservoir();
        spinState = FinalAward;
        pumpingActive = 0;
        return true;
    }
    // A click on the award screen pays it and ends the bonus.
    if (spinState == FinalAward) {
        EndDrillingBonus();
        return true;
    }
    return false;
}

// ----- Pumping -----

void DirivEdovSlotGameClass::PumpOil(uint32_t now) {
    if (!pumpingActive || pumpingPaused) {
        // While pumping is paused, the clock is kept at now so the paused time is not pumped on
        // resume.
        if (pumpingPaused) lastPumpTime = now;
        return;
    }
    // An empty reservoir stops pumping and moves to Pause. The drill loops fade only if the state
    // was Drilling.
    if (oilLeft <= 0) {
        const bool drilling = spinState == Drilling;
        spinState = Pause;
        leverStepTime = now;
        pumpingActive = 0;
        if (drilling) FadeOutDrillLoops();
        return;
    }
    // The unsigned difference stays correct across a wrap of timeGetTime.
    const uint32_t elapsed = now - lastPumpTime;
    for (Rig& rig : rigs)
        if (rig.struckOil)
            rig.pumpedOil += static_cast<float>(rig.pumpRate) * static_cast<float>(elapsed) / 1000.0f;
    lastPumpTime = now;
    int32_t pumped = 0;
    // The pumped total is the sum of each rig's whole units, so oilLeft never goes below zero.
    for (const Rig& rig : rigs)
        pumped += Trunc(rig.pumpedOil);
    oilLeft = std::max(oilTotal - pumped, 0);
    // The level moves from FullOilLevel when nothing is pumped to FullOilLevel + OilLevelRange
    // when all is pumped. The check avoids a division by zero when the reservoir is empty.
    if (oilTotal > 0)
        oilLevel = static_cast<float>(pumped) / static_cast<float>(oilTotal) * OilLevelRange + FullOilLevel;
}

// Worked out in one step: waiting for the pumps to catch up would never end, since no time passes
// within a single update.
void DirivEdovSlotGameClass::EmptyReservoir() {
    int32_t totalRate = 0;
    for (const Rig& rig : rigs)
        if (rig.struckOil) totalRate += rig.pumpRate;
    // Oil is shared by rate. With 300 left and rates 20 and 40, the rigs get 100 and 200. If no
    // rig pumps, the remaining oil is just zeroed.
    if (totalRate > 0 && oilLeft > 0)
        for (Rig& rig : rigs)
            if (rig.struckOil)
                rig.pumpedOil += static_cast<float>(oilLeft) * static_cast<float>(rig.pumpRate) /
                                 static_cast<float>(totalRate);
    oilLeft = 0;
    oilLevel = EmptyOilLevel;
}

void DirivEdovSlotGameClass::AnimateOil(uint32_t now) {
    for (int32_t i = 0; i < RigCount; ++i) {
        OilSegment* segments = oilSegments[i];
        // A rig without oil keeps its segment clocks at now, so its first rise does not jump by
        // the time spent waiting.
        if (!rigs[i].struckOil) {
            for (int32_t j = 0; j < OilSegments; ++j)
                segments[j].time = now;
            continue;
        }
        // The gusher steps one frame per FrameStepMs and ends as done after its last frame.
        if (gusherPlaying[i] && now - gusherTime[i] > FrameStepMs) {
            gusherTime[i] = now;
            if (++gusherFrame[i] >= GusherFrames) {
                gusherPlaying[i] = 0;
                gusherDone[i] = 1;
            }
        }
        for (int32_t j = 0; j < OilSegments; ++j) {
            if (!segments[j].active) continue;
            // The gusher starts once, when the first segment rises to GusherStartY. The spray
            // sound plays for the player's rig only. gusherDone is cleared when the segment slots
            // wrap, which allows it again.
            if (j == 0 && !gusherPlaying[i] && !gusherDone[i] && Trunc(segments[0].y) <= GusherStartY) {
                gusherPlaying[i] = 1;
                gusherFrame[i] = 0;
                gusherTime[i] = now;
                if (i == PlayerRig) PlayOnceIfAudible(oilSpraySound, EffectsVolumePercent());
            }
            OilSegment& newest = segments[segmentIndex[i]];
            // The newest segment drops out at the top. Once it passes NextSegmentY, the next slot
            // starts a fresh segment at the bottom, cycling through OilSegments slots.
            if (Trunc(newest.y) <= SegmentTopY) newest.active = 0;
            if (Trunc(newest.y) <= NextSegmentY) {
                if (++segmentIndex[i] >= OilSegments) {
                    segmentIndex[i] = 0;
                    gusherDone[i] = 0;
                }
                segments[segmentIndex[i]] = OilSegment{1, SegmentStartY, now};
            }
            OilSegment& segment = segments[j];
            // y falls as oil rises. A speed of 100 per second over 50 ms moves the segment up 5.
            segment.y -= SegmentRiseSpeed * static_cast<float>(now - segment.time) / 1000.0f;
            segment.time = now;
        }
    }
}

// ----- Drilling -----

void DirivEdovSlotGameClass::RestartDrillingClocks(uint32_t now) {
    // Restarting the clocks keeps time spent picking or pausing from counting as drilling.
    for (BitRecord& record : bitRecords) {
        record.frame = 0;
        record.frameTime = now;
    }
    for (Rig& rig : rigs)
        rig.depthTime = now;
}

void DirivEdovSlotGameClass::DrillRig(int32_t i, uint32_t now) {
    Rig& rig = rigs[i];
    // bitRecords[i] is rig i's turning animation, while the speed comes from the entry of the
    // rig's bit.
    BitRecord& turning = bitRecords[i];
    if (now - turning.frameTime > FrameStepMs) {
        turning.frame = turning.frame + 1 >= DrillFrames ? 0 : turning.frame + 1;
        turning.frameTime = now;
    }
    const float speed = static_cast<float>(bitRecords[std::clamp(rig.bit, 0, BitCount - 1)].speed);
    // Depth grows by speed per second, held between SurfaceDepth and BottomDepth. A speed of 30
    // over 100 ms adds 3.
    rig.depth = std::clamp(rig.depth + speed * static_cast<float>(now - rig.depthTime) / 1000.0f,
                           SurfaceDepth, BottomDepth);
    rig.depthTime = now;
    // DrillRig runs only for rigs that have not struck oil, so StrikeOil fires once per rig.
    if (Trunc(rig.depth) >= OilDepth) StrikeOil(i, now);
    // Credits are the whole depth below the surface times the line bet. A depth of 40 past
    // SurfaceDepth at betPerLine 2 gives 80.
    rig.drillCredits = static_cast<float>((Trunc(rig.depth) - Trunc(SurfaceDepth)) * betPerLine);
}

void DirivEdovSlotGameClass::StrikeOil(int32_t i, uint32_t now) {
    rigs[i].struckOil = 1;
    // A strike resumes pumping from now and starts the rig's first segment at the bottom.
    pumpingPaused = 0;
    pumpingActive = 1;
    lastPumpTime = now;
    segmentIndex[i] = 0;
    oilSegments[i][0] = OilSegment{1, SegmentStartY, now};
    if (i != PlayerRig) return;
    // Only the player's strike swaps the drill loops for the pump loop.
    StopDrillLoops();
    PlayLoopedIfAudible(pumpLoop, EffectsVolumePercent());
}

void DirivEdovSlotGameClass::FadeOutDrillLoops() {
    for (Owned<ZandorSample>& loop : drillLoops)
        if (loop) loop->FadeOut(DrillFadeMs, EffectsVolumePercent(), kFadeOutStop);
}

void DirivEdovSlotGameClass::StopDrillLoops() {
    for (Owned<ZandorSample>& loop : drillLoops)
        if (loop) loop->Stop();
}

// ----- Every frame -----

void DirivEdovSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // The tally is refreshed before pumping, so it lags the oil pumped this frame by one update.
    bonusWin = Trunc(rigs[PlayerRig].drillCredits) + Trunc(rigs[PlayerRig].pumpedOil);
    PumpOil(now);
    AnimateOil(now);
    switch (spinState) {
    case WaitingForPick:
        if (!rigs[PlayerRig].struckOil) break;
        // The player's rig pumps: the remaining picks are made without a click, the rig keeping its bit.
        spinState = Drilling;
        DrawBitSpeeds();
        --picksLeft;
        AssignBits(rigs[PlayerRig].bit);
        // The player's rig has struck, so this is true here and pumping resumes for the new round.
        if (AnyRigStruckOil()) {
            pumpingPaused = 0;
            lastPumpTime = now;
        }
        RestartDrillingClocks(now);
        lastPumpTime = now;
        leverStepTime = now;
        break;
    case BitPicked: {
        // The chosen bit is shown for BitPickedMs before drilling starts.
        if (now - leverStepTime <= BitPickedMs) break;
        spinState = Drilling;
        // Only the rivals can be pumping here, since a pick by click needs the player's rig still
        // drilling.
        if (rigs[0].struckOil || rigs[2].struckOil) {
            pumpingPaused = 0;
            lastPumpTime = now;
        }
        RestartDrillingClocks(now);
        const int32_t speed = bitRecords[std::clamp(rigs[PlayerRig].bit, 0, BitCount - 1)].speed;
        // The loop follows the player's bit speed. A speed below 15 gets the first loop, 15 to 29
        // the second, and 30 or more the third.
        ZandorSample* loop = speed < 15 ? drillLoops[0] : speed < 30 ? drillLoops[1] : drillLoops[2];
        PlayLoopedIfAudible(loop, EffectsVolumePercent());
        lastPumpTime = now;
        leverStepTime = now;
        break;
    }
    case Drilling:
        // For DrillingMs after the start, every rig that has not struck oil drills a step.
        if (now - leverStepTime <= DrillingMs) {
            for (int32_t i = 0; i < RigCount; ++i)
                if (!rigs[i].struckOil) DrillRig(i, now);
            break;
        }
        FadeOutDrillLoops();
        spinState = Pause;
        // With picks still to come, flowing oil pauses until the next round's drilling.
        if (picksLeft > 0 && AnyRigStruckOil()) {
            pumpingPaused = 1;
            lastPumpTime = now;
        }
        leverStepTime = now;
        break;
    case Pause:
        // After PauseMs the next state is chosen. With no picks left, it is PumpingOut if oil
        // still flows and remains, else the award. With picks and oil left, it is another pick.
        // With the reservoir empty, it is the award.
        if (now - leverStepTime <= PauseMs) break;
        if (picksLeft <= 0) {
            spinState = AnyRigStruckOil() && oilLeft > 0 ? PumpingOut : FinalAward;
        } else if (oilLeft > 0) {
            spinState = WaitingForPick;
            leverStepTime = now;
        } else {
            spinState = FinalAward;
        }
        break;
    case PumpingOut:
        // The rivals' oil goes at once when the player has none to watch being pumped.
        if (rigs[PlayerRig].struckOil) break;
        EmptyReservoir();
        pumpingActive = 0;
        spinState = FinalAward;
        break;
    default:
        break;
    }
}

// ----- The end -----

// The player's tally as the end will pay it: the drilling credits and the oil pumped so far.
int64_t DirivEdovSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside the bonus states 10 to 16 nothing is owed. Inside them, the value is the same
    // drilling-plus-oil sum that the end pays.
    if (!bonusGameRunning || spinState < WaitingForPick || spinState > FinalAward) return 0;
    return int64_t{Trunc(rigs[PlayerRig].drillCredits)} + Trunc(rigs[PlayerRig].pumpedOil);
}

void DirivEdovSlotGameClass::EndDrillingBonus() {
    // The award is the tally as it stands, whether or not a frame has passed since the last oil came in.
    bonusWin = Trunc(rigs[PlayerRig].drillCredits) + Trunc(rigs[PlayerRig].pumpedOil);
    // Only played lines are searched, with the count held within 0 to MaxPaylines. The first line
    // whose symbol is the bonus symbol is given the award.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == bonusSymbol) {
            lineWins[line] = bonusWin;
            break;
        }
    spinWin += bonusWin;
    lastWin += bonusWin;
    // The statistics are recorded while bonusWin still holds this award, before the bonus ends.
    RecordBonusStatistics();
    if (pumpLoop) pumpLoop->Stop();
    if (bonusMusic) bonusMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void DirivEdovSlotGameClass::DrawBonusGame() {
    // Drawn back to front: ground, the reservoir's back, the oil at its level, the reservoir's
    // front, the rigs, then the ground's top over the shafts. Gushers, the panel, labels and the
    // award go on top.
    DrawAt(groundPicture, 0, 201);
    DrawAt(reservoirBackPicture, 0, 439);
    DrawAt(oilPicture, 0, Trunc(oilLevel));
    DrawAt(reservoirFrontPicture, 0, 439);
    DrawRigs();
    DrawAt(groundTopPictures[0], 0, 0);
    DrawAt(groundTopPictures[1], 222, 0);
    DrawAt(groundTopPictures[2], 393, 0);
    for (int32_t i = 0; i < RigCount; ++i)
        if (gusherPlaying[i] && gusherFrame[i] >= 0 && gusherFrame[i] < GusherFrames)
            DrawAt(gusherFrames[i][gusherFrame[i]], GusherPositions[i].x, GusherPositions[i].y);
    DrawPanel();
    DrawRigLabels();
    if (spinState == FinalAward) {
        DrawAt(finalAwardPicture, 53, 159);
        DrawNumber(awardFont, {350, 325}, bonusWin, CentredText);
        DrawAt(finalAwardPanelPicture, 647, 469);
    }
}

void DirivEdovSlotGameClass::DrawRigs() {
    for (int32_t i = 0; i < RigCount; ++i) {
        const Rig& rig = rigs[i];
        const int32_t x = RigX[i];
        const int32_t depth = Trunc(rig.depth);
        // The shaft is drawn 260 above the bit so that it follows the bit down.
        DrawAt(drillShaftPicture, x, depth - 260);
        if (!rig.struckOil) {
            const int32_t frame = std::clamp(bitRecords[i].frame, 0, DrillFrames - 1);
            DrawAt(drillBitFrames[std::clamp(rig.bit, 0, BitCount - 1)][frame], x, depth);
            continue;
        }
        if (!pipeOilPicture) continue;
        for (const OilSegment& segment : oilSegments[i]) {
            if (!segment.active) continue;
            const int32_t y = Trunc(segment.y);
            // A segment above NextSegmentY is drawn whole. Below it, only its top SegmentStartY -
            // y rows are drawn. With a start of 600 and y 580, that is 20 rows.
            if (y < NextSegmentY) {
                pipeOilPicture->Draw(x + 8, y);
            } else {
                // Only what has come up out of the reservoir shows.
                const Rect top{0, 0, pipeOilPicture->Width(), Trunc(SegmentStartY) - y};
                pipeOilPicture->DrawPart(x + 8, y, &top);
            }
        }
    }
}

void DirivEdovSlotGameClass::DrawPanel() {
    // While the player must pick, the hovered button is highlighted. Its sound plays only when the
    // pointer moves onto a different button.
    if (spinState == WaitingForPick && !rigs[PlayerRig].struckOil) {
        DrawAt(pickPanelPicture, 632, 11);
        const Point mouse = GetMousePosition();
        const int32_t bit = BitAt(mouse.x, mouse.y);
        if (bit >= 0) DrawAt(bitPictures[bit][0], bitButtons[bit].x, bitButtons[bit].y);
        if (bit >= 0 && bit != hoveredBit) PlayOnceIfAudible(bitHoverSound, EffectsVolumePercent());
        hoveredBit = bit;
        return;
    }
    if (spinState == BitPicked) {
        DrawAt(pickPanelPicture, 632, 11);
        if (chosenBit >= 0 && chosenBit < BitCount)
            DrawAt(bitPictures[chosenBit][1], bitButtons[chosenBit].x, bitButtons[chosenBit].y);
        return;
    }
    // The tally shows from Drilling through FinalAward: picks left, oil left, the player's
    // drilling credits and oil, and the total.
    if (spinState < Drilling || spinState > FinalAward) return;
    DrawAt(tallyPanelPicture, 636, 17);
    DrawNumber(tallyFont, {726, 29}, picksLeft, CentredText);
    DrawNumber(tallyFont, {711, 128}, oilLeft, CentredText);
    DrawNumber(tallyFont, {711, 228}, Trunc(rigs[PlayerRig].drillCredits), CentredText);
    DrawNumber(tallyFont, {711, 319}, Trunc(rigs[PlayerRig].pumpedOil), CentredText);
    DrawNumber(tallyFont, {713, 439}, bonusWin, CentredText);
}

void DirivEdovSlotGameClass::DrawRigLabels() {
    const bool picking = spinState == BitPicked || spinState == Drilling;
    for (int32_t i = 0; i < RigCount; ++i) {
        const Rig& rig = rigs[i];
        // Once the picks are over and nothing is drilling, a rival that never struck oil shows the
        // out-of-game picture instead of its numbers.
        if (i != PlayerRig && !rig.struckOil && picksLeft == 0 && !picking) {
            DrawAt(outOfGamePicture, OutOfPositions[i].x, OutOfPositions[i].y);
            continue;
        }
        DrawNumber(tallyFont, rig.oilLabelPos, Trunc(rig.pumpedOil), kFontCenter);
        DrawNumber(tallyFont, rig.creditsLabelPos, Trunc(rig.drillCredits), kFontCenter);
    }
}

// ----- Graphics -----

void DirivEdovSlotGameClass::LoadBonusFontsStep(int32_t) {
    MakeIfEmpty(tallyFont)->Init(17, 26, TallyFontFile, 14, TallyFontWidths, 14, ',');
    MakeIfEmpty(awardFont)->Init(48, 72, AwardFontFile, 11, AwardFontWidths, 11, '/');
}

void DirivEdovSlotGameClass::LoadDrillBitsStep(int32_t) {
    // Frames are numbered from 0 in each bit's pattern.
    for (int32_t bit = 0; bit < BitCount; ++bit)
        for (int32_t frame = 0; frame < DrillFrames; ++frame)
            Load(drillBitFrames[bit][frame], Numbered(DrillBitPatterns[bit], frame), true);
}

void DirivEdovSlotGameClass::LoadGushersStep(int32_t) {
    for (int32_t rig = 0; rig < RigCount; ++rig)
        for (int32_t frame = 0; frame < GusherFrames; ++frame)
            Load(gusherFrames[rig][frame], Numbered(GusherPatterns[rig], frame), false);
}

void DirivEdovSlotGameClass::LoadBitPicturesStep(int32_t) {
    // Each bit has two pictures: index 0 for the pointer over it and 1 for picked, as DrawPanel
    // uses them.
    for (int32_t bit = 0; bit < BitCount; ++bit)
        for (int32_t kind = 0; kind < 2; ++kind)
            Load(bitPictures[bit][kind], BitPictureFiles[bit][kind], false);
}

// What the bonus's own steps made; the plan's rows free the rest.
void DirivEdovSlotGameClass::UnloadBonusGraphics() {
    // After a reset, a later load makes these afresh through MakeIfEmpty.
    tallyFont.reset();
    awardFont.reset();
    for (auto& frames : drillBitFrames)
        for (Owned<ZandorSurface>& frame : frames)
            frame.reset();
    for (auto& frames : gusherFrames)
        for (Owned<ZandorSurface>& frame : frames)
            frame.reset();
    for (auto& pictures : bitPictures)
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
}
