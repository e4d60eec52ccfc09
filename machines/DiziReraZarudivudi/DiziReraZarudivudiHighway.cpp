// The highway bonus's rules: the map and the cargo dealt at its start, the states a game runs through,
// the clicks they take, the drive with its bust risk, and the award paid on the bonus line.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/DiziReraZarudivudi/DiziReraZarudivudi.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DiziReraZarudivudi;

// Entered when the trigger fires. The state is set before the door starts closing, so the next
// frame already runs DoorClosingOverReels. Every per-game field is reset here, since nothing else
// clears what the last bonus left behind.
void DiziReraZarudivudiSlotGameClass::StartBonusGame() {
    spinState = DoorClosingOverReels;
    CloseGarageDoor();

    rememberVoicePending = 0;
    award = 0;
    cargoFigure = 0;
    plaqueIndex = FirstInstructionPlaque;
    // -1 marks none. With currentSpot at -1, CurrentLinks hands out the start's links until the
    // first leg ends.
    pickedTruck = hoveredTruck = hoveredSpot = currentSpot = targetSpot = -1;
    ResetHighlight();
    bustFraction = 0.0f;
    bustArmed = 0;
    std::fill(std::begin(truckUsed), std::end(truckUsed), 0);
    truck.SetPosition(static_cast<float>(TruckStart.x), static_cast<float>(TruckStart.y));

    for (int32_t index = 0; index < SpotCount; ++index) {
        HighwaySpot& spot = spots[index];
        spot.visited = 0;
        // Every spot draws its event; headquarters and the destination then take their own.
        int32_t type = RandomEventTypes[RandomUInt32() % 5];
        if (index == Headquarters) type = HeadquartersEvent;
        if (index == Destination) type = DestinationEvent;
        spot.eventType = type;
        spot.signKind = EventSignKinds[type];
        spot.plaque = EventPlaques[type];
        // The links are copied into each spot with their -1 entries, so LinkAt, AdvanceHighlight
        // and DrawHighway read them from spots.
        std::copy(std::begin(SpotLinks[index]), std::end(SpotLinks[index]), spot.links);
    }
    // Dealt once per game: the cargo row values stay fixed for every leg of the drive.
    ShuffleCargoValues();

    // leverStepTime starts the door's timing. UpdateBonusGame keeps refreshing it while the door
    // moves, so DoorRestMs counts from the moment the door stops.
    leverStepTime = timeGetTime();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

void DiziReraZarudivudiSlotGameClass::ShuffleCargoValues() {
    // Fixed at the start: a bust pays this in place of the cargo, whatever the cargo was.
    bustAward = BustAwardFactor * betPerLine;
    // The more bonus symbols on the kept line, the richer the cargo.
    const int32_t divisor = featureTriggerCount == 5 ? 1 : featureTriggerCount == 4 ? 2 : 4;
    for (int32_t row = 0; row < TruckCount; ++row) {
        // Integer division truncates. With betPerLine 5, a factor of 10 and three Bonus symbols
        // (divisor 4), a row holds 50 / 4 = 12.
        truckValues[row] = betPerLine * CargoFactors[row] / divisor;
        truckFigures[row] = CargoFigures[row];
    }
    // Each swap moves a value and its figure together, so a row's figure and its paid amount stay
    // paired. When a and b coincide, that swap changes nothing.
    for (int32_t swap = 0; swap < CargoSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % TruckCount;
        const uint32_t b = RandomUInt32() % TruckCount;
        std::swap(truckValues[a], truckValues[b]);
        std::swap(truckFigures[a], truckFigures[b]);
    }
}

// ----- Moving items -----

void DiziReraZarudivudiSlotGameClass::CloseGarageDoor() {
    // The door snaps to its open place first, so a close always runs the full travel. doorTime is
    // stamped for the rest that follows.
    door.SetPosition(static_cast<float>(DoorOpen.x), static_cast<float>(DoorOpen.y));
    door.MoveTo(static_cast<float>(DoorClosed.x), static_cast<float>(DoorClosed.y), DoorMoveMs);
    PlayOnceIfAudible(garageDoorSample, EffectsVolumePercent());
    doorTime = timeGetTime();
}

void DiziReraZarudivudiSlotGameClass::OpenGarageDoor() {
    // Like closing but silent; doorTime is stamped for the states that wait on it.
    door.SetPosition(static_cast<float>(DoorClosed.x), static_cast<float>(DoorClosed.y));
    door.MoveTo(static_cast<float>(DoorOpen.x), static_cast<float>(DoorOpen.y), DoorMoveMs);
    doorTime = timeGetTime();
}

void DiziReraZarudivudiSlotGameClass::StartPanelFade(bool fadeIn, uint32_t ms) {
    // Only x carries the fade, from 0 to 1 or back; PanelFadeAlpha turns the item's progress into
    // 0 to 255.
    panelFade.SetPosition(fadeIn ? 0.0f : 1.0f, 0.0f);
    panelFade.MoveTo(fadeIn ? 1.0f : 0.0f, 0.0f, ms);
}

void DiziReraZarudivudiSlotGameClass::DriveTruckTo(int32_t spot) {
    // An out-of-range spot starts no move. Otherwise the truck heads to the spot's corner plus
    // SpotTruckOffset at a fixed speed, so a longer leg takes longer.
    if (spot < 0 || spot >= SpotCount) return;
    truck.MoveToAtSpeed(static_cast<float>(SpotPositions[spot].x + SpotTruckOffset),
                        static_cast<float>(SpotPositions[spot].y + SpotTruckOffset), TruckSpeed);
}

// ----- Hit tests -----

const int32_t* DiziReraZarudivudiSlotGameClass::CurrentLinks() const {
    // currentSpot stays -1 until the first arrival, so the first choice offers StartLinks.
    return currentSpot >= 0 && currentSpot < SpotCount ? spots[currentSpot].links : StartLinks;
}

// Static because it ignores truckUsed; it serves the first pick, when no row is used yet.
int32_t DiziReraZarudivudiSlotGameClass::TruckRowAt(int32_t x, int32_t y) {
    for (int32_t row = 0; row < TruckCount; ++row)
        if (PointInRect(x, y, TruckRowAreas[row])) return row;
    return -1;
}

// Skips used rows, so a swap cannot take back a cargo already held or given up.
int32_t DiziReraZarudivudiSlotGameClass::UnusedTruckRowAt(int32_t x, int32_t y) const {
    for (int32_t row = 0; row < TruckCount; ++row)
        if (!truckUsed[row] && PointInRect(x, y, TruckRowAreas[row])) return row;
    return -1;
}

// Unused link slots hold -1 and are skipped. Each hit box is a SpotSide square from the spot's
// top-left position.
int32_t DiziReraZarudivudiSlotGameClass::LinkAt(int32_t x, int32_t y) const {
    const int32_t* links = CurrentLinks();
    for (int32_t i = 0; i < MaxLinks; ++i) {
        const int32_t spot = links[i];
        if (spot < 0 || spot >= SpotCount) continue;
        if (PointInRect(x, y, SpotPositions[spot].x, SpotPositions[spot].y, SpotSide, SpotSide)) return spot;
    }
    return -1;
}

// ----- Steps shared by several states -----

void DiziReraZarudivudiSlotGameClass::TakeTruck(int32_t row) {
    // The new row's value replaces the award outright, so a swap discards any halving from earlier
    // stops.
    pickedTruck = row;
    truckUsed[row] = 1;
    award = truckValues[row];
    cargoFigure = truckFigures[row];
    plaqueIndex = LogoPlaque;
}

void DiziReraZarudivudiSlotGameClass::ResetHighlight() {
    // Phase 0 lights first. highlightTime restarts, so the first change comes a full
    // HighlightPhaseMs later.
    highlightPhases[0] = 1;
    highlightPhases[1] = 0;
    highlightPhases[2] = 0;
    highlightTime = timeGetTime();
}

void DiziReraZarudivudiSlotGameClass::AdvanceHighlight(uint32_t now) {
    // The unsigned subtraction keeps the period test right across a wrap of timeGetTime.
    if (now - highlightTime <= HighlightPhaseMs) return;
    highlightTime = now;
    const int32_t* links = CurrentLinks();
    const bool first = highlightPhases[0] != 0;
    const bool second = highlightPhases[1] != 0;
    // Phases cycle 0, 1, 2, 0. With links {4, 7, -1}, phase 1 follows phase 0, then phase 2 is
    // skipped and phase 0 returns.
    std::fill(std::begin(highlightPhases), std::end(highlightPhases), 0);
    if (first) {
        // A spot with one link shows no phase for one period.
        if (links[1] >= 0) highlightPhases[1] = 1;
    } else if (second) {
        highlightPhases[links[2] >= 0 ? 2 : 0] = 1;
    } else {
        highlightPhases[0] = 1;
    }
}

void DiziReraZarudivudiSlotGameClass::ContinueDrive() {
    // Back to choosing, with the logo plaque, a fresh highlight cycle and no stale hover from the
    // last choice.
    spinState = ChooseSpot;
    plaqueIndex = LogoPlaque;
    ResetHighlight();
    hoveredSpot = -1;
}

void DiziReraZarudivudiSlotGameClass::PlayCbVoice(const char* pattern) {
    // Replacing the sample destroys the previous voice, so only one CB voice exists at a time.
    cbVoice.reset(new ZandorSample);
    char name[64];
    // A file name longer than the 64-byte buffer is cut by snprintf before the folder is prefixed.
    std::snprintf(name, sizeof name, pattern, static_cast<int>(RandomUInt32() % VoicesPerKind) + 1);
    cbVoice->OpenStream(std::string(CbVoiceFolder) + name);
    PlayOnceIfAudible(cbVoice, EffectsVolumePercent());
}

void DiziReraZarudivudiSlotGameClass::SilenceCbVoice() {
    cbVoice.reset(new ZandorSample);
}

bool DiziReraZarudivudiSlotGameClass::CbVoicePlaying() const {
    // False when no voice object exists.
    return cbVoice && cbVoice->IsPlaying();
}

void DiziReraZarudivudiSlotGameClass::StopSemiLoop() {
    // Fades out over SemiLoopFadeMs and then stops, rather than cutting off.
    if (semiLoopSample) semiLoopSample->FadeOut(SemiLoopFadeMs, EffectsVolumePercent(), kFadeOutStop);
}

// ----- Every frame -----

void DiziReraZarudivudiSlotGameClass::UpdateHover() {
    // Hover applies only in the three choosing states; every other state leaves hoveredTruck and
    // hoveredSpot untouched.
    const int32_t x = GetMouseX();
    const int32_t y = GetMouseY();
    int32_t* hovered = nullptr;
    int32_t now = -1;
    if (spinState == ChooseTruck || spinState == SwapCargo) {
        hovered = &hoveredTruck;
        // During a swap only unused rows light, matching what a click can take.
        now = spinState == SwapCargo ? UnusedTruckRowAt(x, y) : TruckRowAt(x, y);
    } else if (spinState == ChooseSpot) {
        hovered = &hoveredSpot;
        now = LinkAt(x, y);
    } else {
        return;
    }
    // Only a move onto another row or spot sounds, not one off it.
    if (now >= 0 && now != *hovered) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    *hovered = now;
}

void DiziReraZarudivudiSlotGameClass::Bust() {
    // The panel fade starts from 0, so the busted screen fades in. The award becomes the fixed
    // bustAward and the figure drops to 0.
    spinState = BustedScreen;
    StartPanelFade(true, ScreenFadeMs);
    StopSemiLoop();
    PlayCbVoice(BustedVoicePattern);
    award = bustAward;
    cargoFigure = 0;
    plaqueIndex = BustedPlaque;
}

void DiziReraZarudivudiSlotGameClass::ArriveAtTarget() {
    // The clamp keeps spots[] in range. Marking the spot visited makes DrawHighway light it for
    // the rest of the game.
    spinState = Arrived;
    StopSemiLoop();
    currentSpot = std::clamp(targetSpot, 0, SpotCount - 1);
    HighwaySpot& spot = spots[currentSpot];
    spot.visited = 1;
    plaqueIndex = spot.plaque;
    // The sign plays once; UpdateArrived waits for it and its CB voice before choosing the next
    // state.
    ShowRoadSign(spot.signKind, false);
}

void DiziReraZarudivudiSlotGameClass::UpdateDriving() {
    // The position and the sign movie advance only while the truck moves.
    if (truck.IsMoving()) {
        truck.Update();
        if (signMovie) signMovie->Update();
    }
    // An armed bust strikes before the leg can end.
    if (bustArmed && truck.GetProgress() >= bustFraction) {
        Bust();
        return;
    }
    // Reached only when no bust struck this frame, so a leg that ends on the bust frame still
    // busts.
    if (!truck.IsMoving()) ArriveAtTarget();
}

void DiziReraZarudivudiSlotGameClass::UpdateArrived(uint32_t now) {
    // While the sign plays, leverStepTime is kept current, so AfterSignMs counts from the sign's
    // end.
    if (signMovie && signMovie->IsPlaying()) {
        signMovie->Update();
        leverStepTime = now;
        return;
    }
    // Waits AfterSignMs past the sign and until the CB voice has ended before moving on.
    if (now - leverStepTime <= AfterSignMs || !cbVoice || cbVoice->IsPlaying()) return;
    if (currentSpot < 0 || currentSpot >= SpotCount) return;
    // The spot's sign kind picks what follows: 1 and 4 honk (road clear or station closed), 0, 2
    // and 5 offer stop or go, 3 offers swap or keep, and 8 shows the award.
    switch (spots[currentSpot].signKind) {
    case 1:
        spinState = RoadIsClear;
        ShowRoadSign(HonkSign, false);
        break;
    case 0:
    case 2:
    case 5:
        spinState = StopOrGo;
        StartPanelFade(true, ButtonFadeMs);
        break;
    case 4:
        spinState = StationClosed;
        ShowRoadSign(HonkSign, false);
        break;
    case 3:
        spinState = SwapOrKeep;
        StartPanelFade(true, ButtonFadeMs);
        break;
    case 8:
        spinState = AwardScreen;
        StartPanelFade(true, ScreenFadeMs);
        break;
    default:
        break;
    }
}

void DiziReraZarudivudiSlotGameClass::UpdateBonusGame() {
    // One clock reading per frame serves every timed state below.
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case DoorClosingOverReels:
        // While the door moves, leverStepTime keeps pace, so the DoorRestMs pause starts when the
        // door stops.
        if (door.IsMoving()) {
            door.Update();
            leverStepTime = now;
        } else if (now - leverStepTime > DoorRestMs) {
            spinState = DoorOpeningOntoBonus;
            OpenGarageDoor();
            leverStepTime = now;
        }
        break;
    case DoorOpeningOntoBonus:
        if (door.IsMoving()) {
            door.Update();
            leverStepTime = now;
        } else {
            // The first instruction plaque waits for a click.
            spinState = FirstPlaque;
        }
        break;
    case ChooseTruck:
    case SwapCargo:
        UpdateHover();
        break;
    case ChooseSpot:
        // The reminder voice waits until the intro voice is over; a click in ChooseSpot cancels
        // it.
        if (rememberVoicePending && !CbVoicePlaying()) {
            rememberVoicePending = 0;
            PlayCbVoice(RememberVoicePattern);
        }
        AdvanceHighlight(now);
        UpdateHover();
        break;
    case Driving:
        UpdateDriving();
        break;
    case Arrived:
        UpdateArrived(now);
        break;
    case StationClosed:
        // There is no time-out here: StationClosed moves on only by a click once the honk is over.
        if (signMovie && signMovie->IsPlaying()) {
            signMovie->Update();
            leverStepTime = now;
        }
        break;
    case RoadIsClear:
        if (signMovie && signMovie->IsPlaying()) {
            signMovie->Update();
            leverStepTime = now;
        } else if (now - leverStepTime > AfterHonkMs) {
            ContinueDrive();
        }
        break;
    case AwardScreen:
    case BustedScreen:
        // panelFade advances only here, so its alpha holds wherever it stood once these screens
        // are left.
        panelFade.Update();
        break;
    case DoorClosingOverBonus:
        if (door.IsMoving()) {
            door.Update();
            // doorTime plays the part that leverStepTime plays on the way in.
            doorTime = now;
        } else if (now - doorTime > DoorRestMs) {
            spinState = DoorOpeningOntoReels;
            OpenGarageDoor();
        }
        break;
    case DoorOpeningOntoReels:
        // Once the door has stopped, the award is paid and the bonus ends.
        if (door.IsMoving())
            door.Update();
        else
            PayHighwayAward();
        break;
    default:
        break;
    }
}

// ----- Clicks -----

bool DiziReraZarudivudiSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Returns true when the click was taken. A click outside any target returns false and changes
    // nothing, except in ChooseSpot, where it still cuts the CB.
    switch (spinState) {
    // Both instruction plaques advance on a click anywhere.
    case FirstPlaque:
        spinState = SecondPlaque;
        plaqueIndex = SecondInstructionPlaque;
        return true;
    case SecondPlaque:
        spinState = ChooseTruck;
        plaqueIndex = TruckSelectionPlaque;
        return true;
    case ChooseTruck: {
        // Any row may be taken, since none is used yet.
        const int32_t row = TruckRowAt(x, y);
        if (row < 0) return false;
        TakeTruck(row);
        PlayCbVoice(IntroVoicePattern);
        // The reminder voice is queued for after the intro voice; UpdateBonusGame plays it.
        rememberVoicePending = 1;
        ResetHighlight();
        spinState = ChooseSpot;
        return true;
    }
    case ChooseSpot: {
        // A click first cuts the CB short: the reminder that was still to come, else the voice on air.
        if (cbVoice) {
            if (rememberVoicePending)
                rememberVoicePending = 0;
            else if (cbVoice->IsPlaying())
                cbVoice->Stop();
        }
        const int32_t spot = LinkAt(x, y);
        // A click off the links has cut the CB but starts nothing.
        if (spot < 0) return false;
        targetSpot = spot;
        spinState = Driving;
        // The looped sign and the semi loop run for the whole leg; ArriveAtTarget or Bust stops
        // the loop.
        ShowRoadSign(DrivingSign, true);
        PlayLoopedIfAudible(semiLoopSample, EffectsVolumePercent());
        DriveTruckTo(targetSpot);
        return true;
    }
    case StationClosed:
        if (signMovie && signMovie->IsPlaying()) return false;
        ContinueDrive();
        return true;
    case StopOrGo:
        if (PointInRect(x, y, LeftButtonArea)) {
            // Stop: half the cargo, a safe next leg.
            award /= 2;
            cargoFigure /= 2;
            // An award of 25 has become 12. Clearing bustArmed makes the next leg bust-free,
            // whatever an earlier Go drew.
            bustArmed = 0;
            ContinueDrive();
            return true;
        }
        if (PointInRect(x, y, RightButtonArea)) {
            // Go: the whole cargo, and an even chance of a bust somewhere along the next leg.
            bustArmed = static_cast<uint8_t>(RandomUInt32() & 1);
            // The bust point is a fraction of the leg's progress, from BustFractionStart up to
            // BustFractionStart plus BustFractionSpan. It is drawn even when no bust is armed, and
            // then goes unused.
            bustFraction = static_cast<float>(RandomReal() * BustFractionSpan) + BustFractionStart;
            ContinueDrive();
            return true;
        }
        return false;
    case SwapOrKeep:
        if (PointInRect(x, y, LeftButtonArea)) {
            // Left swaps, and the next click picks another unused truck; right keeps the cargo.
            spinState = SwapCargo;
            hoveredTruck = -1;
            plaqueIndex = SwapCargoPlaque;
            return true;
        }
        if (PointInRect(x, y, RightButtonArea)) {
            ContinueDrive();
            return true;
        }
        return false;
    case SwapCargo: {
        const int32_t row = UnusedTruckRowAt(x, y);
        if (row < 0) return false;
        TakeTruck(row);
        // After a swap the drive goes on from the current spot with the new cargo.
        ResetHighlight();
        spinState = ChooseSpot;
        return true;
    }
    case AwardScreen:
    case BustedScreen:
        // Both end screens close on a click anywhere; the award was already set on entering them.
        spinState = DoorClosingOverBonus;
        CloseGarageDoor();
        return true;
    default:
        return false;
    }
}

// ----- The end -----

// On the road the cargo is still at stake (a stop halves it, a bust or a swap replaces it): the award
// counts once the award or busted screen shows it, until the door opens back onto the reels and pays it.
int64_t DiziReraZarudivudiSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning || !bonusTriggered) return 0;
    switch (spinState) {
    case AwardScreen:
    case BustedScreen:
    case DoorClosingOverBonus:
    case DoorOpeningOntoReels:
        return award;
    default:
        return 0;
    }
}

void DiziReraZarudivudiSlotGameClass::PayHighwayAward() {
    // The award goes on the bonus line the trigger rule kept, not on the bonus pseudo-line.
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        // Only the first line showing the bonus symbol takes the award; with none, the award is
        // still added to the win below.
        if (lineSymbol[line] == bonusSymbol) {
            lineWins[line] = award;
            break;
        }
    }
    // The win, lastWin and the statistics are all updated before EndBonusGame and EndSpin close
    // the feature.
    AddToWin(award);
    lastWin += award;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
