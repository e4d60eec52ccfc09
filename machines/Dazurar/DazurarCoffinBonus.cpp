// The coffin game: five weapons are placed on five coffins, one turn each; a coffin pays its value
// times the weapon's multiplier, the bats carrying the multiplication for every weapon but garlic.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/Dazurar/Dazurar.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Dazurar;

namespace {

constexpr uint32_t LidStepMs = 67;
constexpr uint32_t EmptyCoffinWaitMs = 250;
constexpr uint32_t CreatureFrameMs = 50;
constexpr uint32_t IdleFrameMs = 68;
// Serves as both the length of the value text's fade-in and the pause after the reveal before
// paying or sending the bats. For example, 382 ms after the reveal gives 382 * 255 / 765 = 127
// alpha.
constexpr uint32_t RevealFadeMs = 765;
// The bat sequence runs in three timed steps. The second step starts 1500 ms after the flock is
// sent. The pay comes batSequenceWaitMs after that, and the turn ends 1020 ms after the second
// step starts.
constexpr uint32_t BatsSecondStepMs = 1500;
constexpr uint32_t BatsTurnEndMs = 1020;

// Lets every drawing call pass a picture that never loaded; a null picture draws nothing.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// Alpha 0 or less draws nothing, and 255 or more takes the plain opaque draw instead of blending.
void DrawFaded(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture || alpha <= 0) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}

// Half size, centred on a point.
void DrawHalfSize(ZandorSurface* picture, int32_t x, int32_t y) {
    // The picture is offset by a quarter of its full size because at half scale it spans half of
    // it. A 100 px wide picture drawn at x 300 starts at 275 and ends at 325.
    if (picture) picture->DrawScaled(x - picture->Width() / 4, y - picture->Height() / 4, 0.5f);
}

// Returns elapsed / divisor, capped at 255. With divisor 2 a prompt is opaque after 510 ms. The
// callers that pre-scale to 0..255 pass divisor 1.
int32_t Alpha(uint32_t elapsed, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>(elapsed / divisor, 255));
}

} // namespace

// Resets every piece of coffin game state before the first weapon is chosen. Timers start at now
// so the first frame sees no elapsed time.
void DazurarSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = ChooseWeaponState;
    promptIndex = previousPrompt = 2;
    promptTime = now;
    coffinAward = 0;
    // -1 marks no weapon or coffin chosen and nothing hovered.
    chosenWeapon = chosenCoffin = hoveredWeapon = -1;
    for (CoffinRecord& coffin : coffins)
        coffin = CoffinRecord{0, now, 0, 0, 0, 0, now};
    creatureFrame = idleFrame = 0;
    creatureTick = idleTick = now;
    batSequenceRunning = batSequenceSecondStep = batSequencePaid = 0;
    batSequenceStart = batSequenceSecondStart = now;
    // -1 marks a coffin without a weapon. EndCoffinTurn searches for -1 to decide whether another
    // turn follows.
    std::fill(std::begin(weaponOnCoffin), std::end(weaponOnCoffin), -1);
    std::fill(std::begin(weaponUsed), std::end(weaponUsed), 0);
    // Coffin k starts with content k. Content 0 shows nothing, 1 a skeleton, 2 small bats, 3 a big
    // bat and 4 the creature whose stake ends the game with prompt 0.
    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin)
        coffinContent[coffin] = coffin;

    // Balance mode 1 draws a row from 2 to 7, and any other mode draws a row from 0 to 6.
    const int32_t row = balanceMode == 1 ? static_cast<int32_t>(RandomUInt32() % 6 + 2)
                                         : static_cast<int32_t>(RandomUInt32() % 7);
    // Each row rises from left to right, so content k gets the k-th smallest value. The product is
    // truncated: with row 6 and a total bet of 10 the values are 10, 20, 30, 40, 50. With row 0
    // and a total bet of 1 they are 0, 0, 0, 1, 1.
    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin)
        coffinValue[coffin] = static_cast<int32_t>(CoffinValueTable[row][coffin] * totalBet);
    // Content and value travel together, so the k-th smallest value always hides creature k.
    for (int32_t swap = 0; swap < 100; ++swap) {
        // Draws from 0 to 4, matching CoffinCount. A draw with a equal to b changes nothing. The
        // swaps keep coffinContent a permutation of 0..4.
        const uint32_t a = RandomUInt32() % 5;
        const uint32_t b = RandomUInt32() % 5;
        std::swap(coffinContent[a], coffinContent[b]);
        std::swap(coffinValue[a], coffinValue[b]);
    }
    ResetFlock();
    if (coffinMusic) coffinMusic->Play(MusicVolumePercent());
}

// A weapon click is taken only while choosing a weapon. Any other state treats the click as a
// coffin choice.
void DazurarSlotGameClass::ClickWeaponOrCoffin(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (spinState == ChooseWeaponState) {
        for (int32_t weapon = 0; weapon < WeaponCount; ++weapon) {
            if (weaponUsed[weapon] || !PointInRect(x, y, Weapons[weapon].hit)) continue;
            // Marks the weapon used at the moment it is picked, so it is neither drawn nor
            // clickable again, even before a coffin is chosen.
            weaponUsed[weapon] = 1;
            chosenWeapon = weapon;
            spinState = ChooseCoffinState;
            // Keeps the outgoing prompt so DrawCoffinGame can fade it out while prompt 4 fades in.
            previousPrompt = promptIndex;
            promptIndex = 4;
            promptTime = now;
            return;
        }
        return;
    }
    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        // A coffin that already holds a weapon ignores the click, so each coffin is played once.
        if (weaponOnCoffin[coffin] >= 0 || !PointInRect(x, y, Coffins[coffin].hit)) continue;
        weaponOnCoffin[coffin] = chosenWeapon;
        chosenCoffin = coffin;
        if (chosenWeapon >= 0 && chosenWeapon < WeaponCount)
            PlayOnceIfAudible(placeWeaponSamples[chosenWeapon], EffectsVolumePercent());
        spinState = CoffinOpeningState;
        // Hiding the prompt keeps it off screen while the coffin opens.
        promptIndex = -1;
        coffins[coffin].lidFrame = 0;
        coffins[coffin].lidOpening = 1;
        coffins[coffin].tick = now;
        promptTime = now;
        return;
    }
}

void DazurarSlotGameClass::UpdateCoffinGame(uint32_t now) {
    // The idle loop runs every 68 ms in every state, wrapping after DazurarIdleFrames frames. The
    // creature keeps moving after its coffin is done.
    if (now - idleTick >= IdleFrameMs) {
        idleTick = now;
        idleFrame = (idleFrame + 1) % DazurarIdleFrames;
    }
    if (spinState == CoffinOpeningState) {
        UpdateOpeningCoffin(now);
    } else if (spinState == BatsMultiplyState) {
        if (!batSequenceSecondStep && now - batSequenceStart >= BatsSecondStepMs) {
            batSequenceSecondStep = 1;
            batSequenceSecondStart = now;
        }
        if (batSequenceSecondStep && !batSequencePaid && now - batSequenceSecondStart >= batSequenceWaitMs) {
            batSequencePaid = 1;
            // Pays the weapon's index plus one times the value. For example, the cross (index 3)
            // on a value of 20 adds 80.
            coffinAward += (weaponOnCoffin[chosenCoffin] + 1) * coffinValue[chosenCoffin];
            // Switches the drawn value to the multiplied amount.
            coffins[chosenCoffin].multiplied = 1;
        }
        if (batSequenceSecondStep && now - batSequenceSecondStart >= BatsTurnEndMs) {
            batSequenceRunning = 0;
            EndCoffinTurn(now);
        }
    }
}

// Moves the chosen coffin through three phases in order: lid opening, creature animation, then
// value reveal. After the reveal fade it either pays garlic directly or starts the bats.
void DazurarSlotGameClass::UpdateOpeningCoffin(uint32_t now) {
    if (chosenCoffin < 0 || chosenCoffin >= CoffinCount) return;
    CoffinRecord& coffin = coffins[chosenCoffin];
    const int32_t content = coffinContent[chosenCoffin];
    if (coffin.lidOpening) {
        if (now - coffin.tick <= LidStepMs) return;
        coffin.tick = now;
        if (coffin.lidFrame == 0) PlayOnceIfAudible(openCoffinSample, EffectsVolumePercent());
        // After the last lid frame (6) the lid holds open and the creature timer starts from this
        // moment.
        if (++coffin.lidFrame > LidFrames - 1) {
            coffin.lidFrame = LidFrames - 1;
            coffin.lidOpening = 0;
            coffin.creatureShowing = 1;
            creatureFrame = 0;
            creatureTick = now;
            // Only contents 2 to 4 have a sound, at indexes 0 to 2.
            if (content >= 2 && content <= 4)
                PlayOnceIfAudible(creatureSamples[content - 2], EffectsVolumePercent());
        }
        return;
    }
    if (!coffin.revealed) {
        // Contents 0 and 1 have no frames to play, so they only wait 250 ms.
        if (content <= 1) {
            if (now - creatureTick <= EmptyCoffinWaitMs) return;
        } else {
            // Content 3 and content 4 both end on frame 44. That is BigBatFrames - 1, and it
            // matches the 45 appear frames.
            const int32_t last = content == 2 ? SmallBatFrames - 1 : BigBatFrames - 1;
            if (creatureFrame < last) {
                if (now - creatureTick > CreatureFrameMs) {
                    ++creatureFrame;
                    creatureTick = now;
                }
                return;
            }
        }
        coffin.revealed = 1;
        coffin.revealTime = coffin.tick = now;
        const int32_t value = coffinValue[chosenCoffin];
        // Bands the value by total bet. With a total bet of 10, a value of 25 plays sound 0, 40
        // plays sound 1, 60 plays sound 2, and 70 or more plays none.
        const int32_t sound = value < 3 * totalBet   ? 0
                              : value < 5 * totalBet ? 1
                              : value < 7 * totalBet ? 2
                                                     : -1;
        if (sound >= 0) PlayOnceIfAudible(creditsSamples[sound], EffectsVolumePercent());
        return;
    }
    // Waits for the value text to finish fading in before paying.
    if (now - coffin.tick < RevealFadeMs) return;
    if (weaponOnCoffin[chosenCoffin] == 0) {
        // Garlic keeps the plain value: no bats.
        coffinAward += coffinValue[chosenCoffin];
        EndCoffinTurn(now);
        return;
    }
    spinState = BatsMultiplyState;
    ResetFlock();
    const Point& target = Coffins[chosenCoffin].value;
    // Subtracts half a bat so each bat's centre, not its corner, lands on the value text.
    SendFlockTo(target.x - BatWidth() / 2, target.y - BatHeight() / 2);
    // Masking with 3 picks one of four fly sounds.
    PlayOnceIfAudible(batFlySamples[RandomUInt32() & 3], EffectsVolumePercent());
    batSequenceRunning = 1;
    batSequenceSecondStep = batSequencePaid = 0;
    batSequenceStart = now;
}

void DazurarSlotGameClass::EndCoffinTurn(uint32_t now) {
    promptTime = now;
    // Any coffin still without a weapon means another turn, with prompt 3 shown.
    if (std::find(std::begin(weaponOnCoffin), std::end(weaponOnCoffin), -1) != std::end(weaponOnCoffin)) {
        spinState = ChooseWeaponState;
        chosenWeapon = -1;
        previousPrompt = promptIndex;
        promptIndex = 3;
        return;
    }
    spinState = CoffinGameOverState;
    const int32_t dazurarCoffin = static_cast<int32_t>(
        std::find(std::begin(coffinContent), std::end(coffinContent), 4) - std::begin(coffinContent));
    // Prompt 0 shows only if weapon 4, the last and highest multiplier, landed on content 4's
    // coffin. Otherwise prompt 1 shows.
    promptIndex = dazurarCoffin < CoffinCount && weaponOnCoffin[dazurarCoffin] == 4 ? 0 : 1;
}

// The coffin game's award so far, and the value of a coffin opened and on show until it is added (plain
// until the bats have multiplied it). The bite bonus keeps nothing of its own: the spin's win is on the
// meter before it starts, and it pays through the window it evaluates again.
int64_t DazurarSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning) return 0;
    int64_t shown = coffinAward;
    if (chosenCoffin < 0 || chosenCoffin >= CoffinCount) return shown;
    // Counts the coffin's value from its reveal until the pay adds it to coffinAward, so the meter
    // never shows it twice.
    const bool opened = spinState == CoffinOpeningState && coffins[chosenCoffin].revealed;
    if (opened || (spinState == BatsMultiplyState && !batSequencePaid)) shown += coffinValue[chosenCoffin];
    return shown;
}

void DazurarSlotGameClass::FinishCoffinGame() {
    // The award is written to the bonus line slot and to the win meters before the engine closes
    // the bonus and ends the spin.
    if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = coffinAward;
    AddToWin(coffinAward);
    lastWin += coffinAward;
    RecordBonusStatistics();
    if (coffinMusic) coffinMusic->Stop();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void DazurarSlotGameClass::DrawCoffinGame(uint32_t now) {
    char text[kFormatBufferSize];
    // Drawing order sets the layering: background, weapons, lids, creatures, values, bats,
    // prompts, and last the weapon that follows the mouse.
    DrawAt(bonusBackground, 0, 0);
    DrawAt(bonusAmount, 0, 18);
    FormatNumber(text, coffinAward, false);
    if (dazurarFont) dazurarFont->DrawText(149, 29, text, kFontCenterVertical);

    const Point mouse = GetMousePosition();
    if (spinState == ChooseCoffinState)
        for (int32_t coffin = 0; coffin < CoffinCount; ++coffin)
            if (weaponOnCoffin[coffin] < 0 && PointInRect(mouse.x, mouse.y, Coffins[coffin].hit))
                DrawAt(coffinMouseOverPictures[coffin], Coffins[coffin].mouseOver.x,
                       Coffins[coffin].mouseOver.y);

    int32_t hovered = -1;
    for (int32_t weapon = 0; weapon < WeaponCount; ++weapon) {
        if (weaponUsed[weapon]) continue;
        const bool over =
            spinState == ChooseWeaponState && PointInRect(mouse.x, mouse.y, Weapons[weapon].hit);
        // Only the first hovered weapon counts.
        if (over && hovered < 0) hovered = weapon;
        DrawAt(over ? weaponMouseOverPictures[weapon] : weaponPictures[weapon], Weapons[weapon].at.x,
               Weapons[weapon].at.y);
    }
    // Plays the hover sound once per change. Leaving all weapons resets hoveredWeapon to -1, so
    // returning to a weapon plays the sound again.
    if (hovered >= 0 && hovered != hoveredWeapon) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoveredWeapon = hovered;
    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        const int32_t weapon = weaponOnCoffin[coffin];
        if (weapon >= 0 && weapon < WeaponCount)
            DrawHalfSize(weaponPictures[weapon], Coffins[coffin].weapon.x, Coffins[coffin].weapon.y);
    }

    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        const CoffinRecord& record = coffins[coffin];
        const bool opened = record.lidOpening || record.creatureShowing;
        // A closed coffin shows frame 0. A coffin whose creature has shown stays on its last open
        // frame.
        const int32_t frame = opened ? std::clamp(record.lidFrame, 0, LidFrames - 1) : 0;
        DrawAt(lidPictures[coffin][frame], Coffins[coffin].lid.x, Coffins[coffin].lid.y);
    }

    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        const CoffinRecord& record = coffins[coffin];
        const Coffin& place = Coffins[coffin];
        // Only the chosen coffin, before its reveal, animates its creature. After the reveal the
        // small bats vanish, the big bat holds its last frame, and content 4 switches to the idle
        // loop.
        const bool current = coffin == chosenCoffin && !record.revealed;
        switch (coffinContent[coffin]) {
        case 1:
            if (record.lidOpening || record.creatureShowing)
                DrawAt(skeletonPictures[coffin], place.skeleton.x, place.skeleton.y);
            break;
        case 2:
            if (current && record.creatureShowing)
                DrawAt(smallBatPictures[std::clamp(creatureFrame, 0, SmallBatFrames - 1)], place.smallBats.x,
                       place.smallBats.y);
            break;
        case 3:
            if (record.creatureShowing)
                DrawAt(bigBatPictures[current ? std::clamp(creatureFrame, 0, BigBatFrames - 1)
                                              : BigBatFrames - 1],
                       place.bigBat.x, place.bigBat.y);
            break;
        case 4:
            if (record.creatureShowing) {
                ZandorSurface* picture =
                    current
                        ? dazurarAppearPictures[std::clamp(creatureFrame, 0, DazurarAppearFrames - 1)].get()
                        : dazurarIdlePictures[std::clamp(idleFrame, 0, DazurarIdleFrames - 1)].get();
                DrawAt(picture, place.dazurar.x, place.dazurar.y);
            }
            break;
        default:
            break;
        }
    }

    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        const CoffinRecord& record = coffins[coffin];
        if (!record.revealed || !dazurarFont) continue;
        // Clamps -1 to 0 so the arithmetic below never uses a negative weapon.
        const int32_t weapon = std::max(weaponOnCoffin[coffin], 0);
        const int32_t value = record.multiplied ? coffinValue[coffin] * (weapon + 1) : coffinValue[coffin];
        FormatNumber(text, value, false);
        dazurarFont->DrawText(Coffins[coffin].value.x, Coffins[coffin].value.y, text,
                              kFontCenter | kFontCenterVertical,
                              Alpha((now - record.revealTime) * 255 / RevealFadeMs, 1));
    }

    DrawBats(flock, FlockSize, false);

    auto prompt = [this](int32_t index) -> ZandorSurface* {
        // Indexes outside 0..4, including -1, give null, which DrawFaded skips.
        return index >= 0 && index < 5 ? promptPictures[index].get() : nullptr;
    };
    if (spinState == CoffinGameOverState) {
        const int32_t alpha = Alpha((now - promptTime) * 255 / RevealFadeMs, 1);
        DrawFaded(prompt(promptIndex), 152, 56, alpha);
        std::snprintf(text, sizeof text, "%d", coffinAward);
        if (dazurarFont) dazurarFont->DrawText(401, 177, text, kFontCenter | kFontCenterVertical, alpha);
    } else if (spinState >= ChooseWeaponState && spinState <= CoffinOpeningState && promptIndex >= 0) {
        const int32_t alpha = Alpha(now - promptTime, 2);
        // Prompts 2 and 3 fade in at the lower position while the previous prompt fades out at the
        // top. Prompt 4 does the reverse.
        if (promptIndex == 2 || promptIndex == 3) {
            DrawFaded(prompt(promptIndex), 152, 239, alpha);
            if (promptIndex == 2) DrawFaded(prompt(previousPrompt), 152, 56, 255 - alpha);
        } else if (promptIndex == 4) {
            DrawFaded(prompt(promptIndex), 152, 56, alpha);
            DrawFaded(prompt(previousPrompt), 152, 239, 255 - alpha);
        }
    }

    if (spinState == ChooseCoffinState && chosenWeapon >= 0 && chosenWeapon < WeaponCount) {
        ZandorSurface* picture = weaponPictures[chosenWeapon];
        if (picture) {
            const Point grab = Weapons[chosenWeapon].grab;
            // Centres the half-size picture on the mouse, shifted by half the grab point, because
            // grab is given in full-size pixels.
            picture->DrawScaled(mouse.x - picture->Width() / 2 + grab.x / 2,
                                mouse.y - picture->Height() / 2 + grab.y / 2, 0.5f);
        }
    }
}
