// The frame of the three pick bonuses of "Ve Ri Razov": the start, the snow transition between the reels
// and the board of fifteen cells, the texts, the wait after the last pick and the payment; and the
// dispatch of the machine's bonus operations, the Elf bonus's included.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VeRiRazov;
using namespace dashboard;

namespace {

// The snow transition runs for 4000 ms over 60 frames, about 66.7 ms a frame, so FadeFrame 30 is
// reached at 2000 ms, halfway through.
constexpr uint32_t TransitionMs = 4000;
constexpr float TransitionFrames = 60.0f;
// Fading only starts once transitionFrame is past this frame, and boardFadeTime is restamped while
// the whole frame equals it, so the fade's alpha counts from roughly 2000 ms into the transition.
constexpr int32_t FadeFrame = 30;
// How long BonusDone waits after the last pick before the snow goes out by itself; a click during
// the wait starts it at once.
constexpr uint32_t BonusDoneMs = 2500;
// The cell size used to centre the digit group across a cell and vertically within it.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr Point InstructionAt{86, 164};
constexpr RgbColour Yellow{255, 255, 0};

// Fills the pattern's one integer into a 160-byte buffer; snprintf cuts off a longer name rather
// than overrunning.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// The instruction of the kinds picked by trigger count: 3, 4 or 5.
ZandorSurface* ByTriggerCount(Owned<ZandorSurface> (&pictures)[3], int32_t count) {
    // The count is clamped to 3..5, so fewer than 3 triggers use the first picture and more than 5
    // use the last; a count of 4 gives index 1.
    return pictures[std::clamp(count, 3, 5) - 3].get();
}

// Creates each slot that is still empty and keeps any that already exist; the load steps below
// call through their slots without checking, so this has to run before them.
template <typename T, std::size_t N> void MakeAll(Owned<T> (&slots)[N]) {
    for (Owned<T>& slot : slots)
        MakeIfEmpty(slot);
}
// Empties every slot of the array, so a later load needs MakeAll again first.
template <typename T, std::size_t N> void FreeAll(Owned<T> (&slots)[N]) {
    for (Owned<T>& slot : slots)
        slot.reset();
}

} // namespace

// Any kind other than Reindeer or Gift, NoBonus and the Elf kind included, maps to HouseIntro,
// matching the default branches of StartPickBonus.
int32_t VeRiRazovSlotGameClass::IntroStateOf(int32_t kind) {
    switch (kind) {
    case ReindeerBonus:
        return ReindeerIntro;
    case GiftBonus:
        return GiftIntro;
    default:
        return HouseIntro;
    }
}

// ----- Start and end -----

void VeRiRazovSlotGameClass::StartInGameBonus() {
    // The Elf bonus plays on the reels and needs no snow or board; every other kind takes the
    // pick-bonus path.
    if (bonusKind == ElfBonusKind) {
        StartElfBonus();
        return;
    }
    StartPickBonus();
}

// Clears the award, enters SnowIn and deals the board for the kind; as elsewhere, a kind that is
// neither Reindeer nor Gift sets up the House board.
void VeRiRazovSlotGameClass::StartPickBonus() {
    bonusAward = 0;
    spinState = SnowIn;
    PlayOnceIfAudible(snowTransitionSample, EffectsVolumePercent());
    switch (bonusKind) {
    case ReindeerBonus:
        SetUpReindeer();
        break;
    case GiftBonus:
        SetUpGift();
        break;
    default:
        SetUpHouse();
        break;
    }
    transitionFrame = 0.0f;
    // Both stamps start now; UpdateBonusGame moves boardFadeTime on again at frame 30, so the
    // face-down cells fade in from there.
    transitionStartTime = boardFadeTime = timeGetTime();
}

void VeRiRazovSlotGameClass::StartSnowOut() {
    spinState = SnowOut;
    // bonusKind indexes the three-entry song array, so the song is only stopped for the three pick
    // kinds and when it is loaded.
    if (bonusKind >= ReindeerBonus && bonusKind <= HouseBonus && bonusSongs[bonusKind])
        bonusSongs[bonusKind]->Stop();
    PlayOnceIfAudible(snowTransitionSample, EffectsVolumePercent());
    transitionFrame = 0.0f;
    transitionStartTime = timeGetTime();
}

// Puts the award on the bonus line's slot and into the free-spin win or the spin win, then records
// statistics and ends the bonus. The triggered flag is cleared before EndSpin, so
// UnpaidFeatureWinnings reads 0 from then on.
void VeRiRazovSlotGameClass::PayPickBonus() {
    lineWins[bonusLineIndex] = bonusAward;
    if (freeSpinsRunning)
        freeSpinWin += bonusAward;
    else
        spinWin += bonusAward;
    lastWin += bonusAward;
    RecordBonusStatistics();
    EndBonusGame();
    inGameBonusTriggered = 0;
    EndSpin();
}

// The Elf and the pick bonuses leave the window as it is and add their award to the spin's win: from
// the trigger that win counts, in a pick bonus the award of the cells picked so far, and the Elf's
// award once the chorus line has come home and the result shows.
int64_t VeRiRazovSlotGameClass::UnpaidFeatureWinnings() const {
    // Nothing is owed unless a feature triggered; once triggered, the spin's shown win counts even
    // before the feature runs.
    if (!inGameBonusTriggered) return 0;
    int64_t shown = SpinWinOnShow(*this);
    if (!inGameBonusRunning) return shown;
    // Worked case: with a shown win of 50 and 120 picked so far in GiftPick, this returns 170. The
    // Elf award is only added once elfResultPhase is set in the ElfBonus state.
    if (bonusKind == ElfBonusKind) {
        if (spinState == ElfBonus && elfResultPhase) shown += elfAward;
    } else if (spinState >= SnowIn && spinState <= BonusDone) {
        shown += bonusAward;
    }
    return shown;
}

// Scores the selected cell for the current kind. It either sends the board back to its pick state,
// when picks remain, or ends in BonusDone. picksRemaining is not lowered here.
void VeRiRazovSlotGameClass::ResolvePick() {
    switch (bonusKind) {
    case ReindeerBonus: {
        const int32_t cell = selectedReindeer;
        // A selection outside the board leaves both state and award untouched.
        if (cell < 0 || cell >= BoardCells) return;
        // A Glimmer gives one more pick and doubles the next prize. For example, a Glimmer
        // followed by a 25 prize adds 50, and the doubling is then cleared.
        if (reindeerIdentity[cell] == Glimmer) {
            ++picksRemaining;
            doubleNextPick = 1;
        } else {
            bonusAward += doubleNextPick ? 2 * reindeerPrize[cell] : reindeerPrize[cell];
            doubleNextPick = 0;
        }
        reindeerPicked[cell] = 1;
        if (picksRemaining > 0) {
            spinState = ReindeerPick;
            selectedReindeer = -1;
            return;
        }
        break;
    }
    case GiftBonus: {
        const int32_t cell = selectedGift;
        if (cell < 0 || cell >= BoardCells) return;
        bonusAward += giftValue[cell];
        giftPicked[cell] = 1;
        if (picksRemaining > 0) {
            spinState = GiftPick;
            selectedGift = -1;
            return;
        }
        break;
    }
    default: {
        const int32_t cell = selectedHouse;
        if (cell < 0 || cell >= BoardCells) return;
        // A house counts as right when its nice flag matches the player's naughty or nice choice.
        // The right or wrong value is added accordingly, and the result is kept for drawing the
        // cell.
        const bool right = houseIsNice[cell] == houseChoice;
        bonusAward += right ? houseRightValue[cell] : houseWrongValue[cell];
        houseGuessedRight[cell] = right ? 1 : 0;
        housePicked[cell] = 1;
        if (picksRemaining > 0) {
            spinState = HousePick;
            selectedHouse = -1;
            // The choice is cleared as well as the selection, so the next house needs a fresh
            // naughty or nice answer.
            houseChoice = -1;
            return;
        }
        break;
    }
    }
    // With no picks left, the board waits in BonusDone; leverStepTime marks the start of the 2500
    // ms wait.
    spinState = BonusDone;
    leverStepTime = timeGetTime();
}

// ----- Dispatch -----

void VeRiRazovSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case ElfBonus:
        UpdateElfBonus();
        break;
    case SnowIn:
    case SnowOut: {
        // The frame is taken here as well as in the drawing, so the states move on headless too.
        const float elapsed = static_cast<float>(now - transitionStartTime);
        // Worked case: 2000 ms elapsed gives 2000 × 60 / 4000 = 30, the fade frame. The clamp
        // stops the frame at 60 however late the update comes.
        transitionFrame =
            std::clamp(elapsed * TransitionFrames / static_cast<float>(TransitionMs), 0.0f, TransitionFrames);
        const int32_t whole = static_cast<int32_t>(transitionFrame);
        // Frame 30 spans about 67 ms, so every update within it moves the stamp on; the fade then
        // counts from the last update in that frame.
        if (whole == FadeFrame) boardFadeTime = now;
        // The state only moves on once the full 60 frames, 4000 ms, have passed.
        if (whole < static_cast<int32_t>(TransitionFrames)) break;
        if (spinState == SnowOut) {
            PayPickBonus();
            break;
        }
        // Going in, the board waits in the kind's intro state for the first click, and that kind's
        // song starts looping.
        spinState = IntroStateOf(bonusKind);
        if (bonusKind >= ReindeerBonus && bonusKind <= HouseBonus)
            PlayLoopedIfAudible(bonusSongs[bonusKind], MusicVolumePercent());
        break;
    }
    case GiftOpening:
    case GiftReveal:
        UpdateGift();
        break;
    case ReindeerReveal:
        UpdateReindeerReveal();
        break;
    case HousePick:
    case HouseChoice:
    case HouseCheck:
        UpdateHouse();
        break;
    case BonusDone:
        // After the 2500 ms wait the snow goes out by itself. boardFadeTime is not set here, but
        // the frame-30 restamp covers the reels' fade.
        if (now - leverStepTime > BonusDoneMs) StartSnowOut();
        break;
    default:
        break;
    }
}

// Hands the click to the current kind's handler, and always returns false whatever the handler
// returned. If the board is in BonusDone afterwards, whether from this pick or from earlier, the
// snow goes out immediately.
bool VeRiRazovSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (bonusKind) {
    case ReindeerBonus:
        HandleReindeerClick(x, y);
        break;
    case GiftBonus:
        HandleGiftClick(x, y);
        break;
    case HouseBonus:
        HandleHouseClick(x, y);
        break;
    default:
        break;
    }
    if (spinState == BonusDone) {
        StartSnowOut();
        boardFadeTime = timeGetTime();
    }
    return false;
}

// ----- The board -----

int32_t VeRiRazovSlotGameClass::CellAt(int32_t x, int32_t y) const {
    // Returns the first cell whose rectangle contains the point, or -1 when the point is over no
    // cell.
    for (int32_t cell = 0; cell < BoardCells; ++cell)
        if (PointInRect(x, y, cellRects[cell])) return cell;
    return -1;
}

int32_t VeRiRazovSlotGameClass::CellUnderMouse() const {
    const Point mouse = GetMousePosition();
    return CellAt(mouse.x, mouse.y);
}

int32_t VeRiRazovSlotGameClass::DigitsTop(int32_t cell) const {
    // Centres the digits using digit 0's height, or 0 when it is not loaded. For example, a
    // 40-pixel digit sits 32 pixels below the cell's top.
    const int32_t height = digitPictures[0] ? digitPictures[0]->Height() : 0;
    return cellRects[cell].y + (CellHeight - height) / 2;
}

// The digits of a value without leading zeros, the group centred across the cell.
void VeRiRazovSlotGameClass::DrawValueInCell(int32_t cell, int32_t value, int32_t y) {
    // Made every frame of a pick: converted directly rather than through a format.
    char digits[16];
    *std::to_chars(digits, digits + sizeof digits - 1, std::max(value, 0)).ptr = '\0';
    // Negative values are drawn as 0, and to_chars keeps one byte free for the terminator. Missing
    // digit pictures add no width and are skipped when drawing.
    int32_t width = 0;
    for (const char* d = digits; *d; ++d)
        if (ZandorSurface* digit = digitPictures[*d - '0'].get()) width += digit->Width();
    // For example, three digits 20 pixels wide make 60, so the group starts 28 pixels in from the
    // cell's left edge.
    int32_t x = cellRects[cell].x + (CellWidth - width) / 2;
    for (const char* d = digits; *d; ++d) {
        ZandorSurface* digit = digitPictures[*d - '0'].get();
        if (!digit) continue;
        digit->Draw(x, y);
        x += digit->Width();
    }
}

void VeRiRazovSlotGameClass::DrawBoardCell(int32_t cell) {
    // Out-of-range cells, and any kind other than the three pick kinds, draw nothing.
    if (cell < 0 || cell >= BoardCells) return;
    switch (bonusKind) {
    case ReindeerBonus:
        DrawReindeerCell(cell);
        break;
    case GiftBonus:
        DrawGiftCell(cell);
        break;
    case HouseBonus:
        DrawHouseCell(cell);
        break;
    default:
        break;
    }
}

// ----- Drawing -----

void VeRiRazovSlotGameClass::DrawSnowReel(int32_t reel, uint32_t ms) {
    // Recomputes transitionFrame from the same formula UpdateBonusGame uses, and does so before
    // the reel check, so drawing keeps the frame current between updates.
    transitionFrame = std::clamp(static_cast<float>(ms) * TransitionFrames / static_cast<float>(TransitionMs),
                                 0.0f, TransitionFrames);
    if (reel < 0 || reel >= ReelCount) return;
    if (ZandorSurface* frame = snowReelFrames[static_cast<int32_t>(transitionFrame)].get()) {
        // A reel's column starts at its first row's cell position, since positions are stored reel
        // by reel, RowCount to a reel.
        const Point top = cellPositions[reel * RowCount];
        frame->Draw(top.x, top.y);
    }
}

// Going in, a cell's face-down picture; going out, a reel's symbols. Full after 765 ms.
void VeRiRazovSlotGameClass::DrawReelFaded(int32_t index, int32_t msSinceFadeBegan) {
    // The alpha grows one step per 3 ms and is clamped to 0..255; for example, 300 ms gives 100,
    // and a negative time gives 0.
    const int32_t alpha = std::clamp(msSinceFadeBegan / 3, 0, 255);
    // Going in, the index is a board cell; going out, it is a reel, and all its rows fade in
    // together.
    if (spinState == SnowIn) {
        if (index < 0 || index >= BoardCells) return;
        ZandorSurface* picture = nullptr;
        switch (bonusKind) {
        case ReindeerBonus:
            picture = SymbolPicture(Reindeer);
            break;
        case GiftBonus:
            // Kinds are clamped into the picture arrays, so an out-of-range kind still shows a
            // valid wrapping or house.
            picture = giftBoxPictures[std::clamp(giftBoxKind[index], 0, GiftWrappings - 1)][0].get();
            break;
        case HouseBonus:
            picture = houseFrames[std::clamp(houseKind[index], 0, HouseKinds - 1)][0].get();
            break;
        default:
            break;
        }
        if (picture) picture->DrawBlended(cellRects[index].x, cellRects[index].y, alpha);
    } else if (spinState == SnowOut) {
        if (index < 0 || index >= ReelCount) return;
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[index * RowCount + row];
            if (ZandorSurface* picture = SymbolPicture(reelWindow[index][row]))
                picture->DrawBlended(cell.x, cell.y, alpha);
        }
    }
}

void VeRiRazovSlotGameClass::DrawBonusTexts() {
    // During SnowIn the picks and total texts are hidden; only the name plate and sound button
    // show.
    if (spinState != SnowIn) {
        Tint(infoFontB, Yellow);
        // Each text is made again only when its number changes.
        constexpr size_t TextSize = 64;
        // These static caches are shared by every instance. Values are cast to 32 bits before
        // formatting.
        static TextOfNumber<TextSize> picksText, totalText;
        const char* picks = picksText.For(std::max(picksRemaining, 0), [](char* out, int64_t value) {
            std::snprintf(out, TextSize, "PICKS REMAINING: %d", static_cast<int32_t>(value));
        });
        DrawInBox(infoFontB, messageBox, picks, CentreBoth);
        const char* total = totalText.For(bonusAward, [](char* out, int64_t value) {
            std::snprintf(out, TextSize, "TOTAL: %d", static_cast<int32_t>(value));
        });
        DrawInBox(infoFontB, freeSpinTotalBox, total, CentreVertically);
        // Gift and House pick states get a prompt, and the naughty or nice prompt only shows while
        // naughtyLit is set; the Reindeer states have none.
        const char* prompt = spinState == GiftPick                    ? "SELECT A GIFT"
                             : spinState == HousePick                 ? "SELECT A HOUSE"
                             : spinState == HouseChoice && naughtyLit ? "SELECT NAUGHTY OR NICE"
                                                                      : nullptr;
        if (prompt) DrawInBox(infoFontB, messageBox, prompt, CentreVertically);
    }
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
}

// Layers from the back: the plate, meters and logo, then the kind's scene, then texts, lights and
// line-bet overlays on top.
void VeRiRazovSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    const bool intro = spinState == GiftIntro || spinState == ReindeerIntro || spinState == HouseIntro;
    // The Elf bonus keeps the reels in view and draws its own scene over them.
    if (inGameBonusTriggered && bonusKind == ElfBonusKind) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        DrawLights();
        DrawElfBonus();
    } else if (spinState == SnowIn) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        // Going in, the reels stay underneath, the face-down cells fade in over them after frame
        // 30, and the snow frames are drawn last, over everything.
        if (transitionFrame > FadeFrame)
            for (int32_t cell = 0; cell < BoardCells; ++cell)
                DrawReelFaded(cell, static_cast<int32_t>(now - boardFadeTime));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawSnowReel(reel, now - transitionStartTime);
    } else if (spinState == SnowOut) {
        // Going out, the order reverses: the board is underneath, the reels fade in over it, and
        // the snow covers both.
        for (int32_t cell = 0; cell < BoardCells; ++cell)
            DrawBoardCell(cell);
        if (transitionFrame > FadeFrame)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                DrawReelFaded(reel, static_cast<int32_t>(now - boardFadeTime));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawSnowReel(reel, now - transitionStartTime);
    } else {
        for (int32_t cell = 0; cell < BoardCells; ++cell)
            DrawBoardCell(cell);
        // In the intro, Reindeer and Gift show the instruction for the trigger count, while House
        // always uses its single picture.
        if (intro) {
            DrawLights();
            ZandorSurface* instruction =
                bonusKind == ReindeerBonus ? ByTriggerCount(reindeerInstructionPictures, featureTriggerCount)
                : bonusKind == GiftBonus   ? ByTriggerCount(giftInstructionPictures, featureTriggerCount)
                                           : houseInstructionPicture.get();
            if (instruction) instruction->Draw(InstructionAt.x, InstructionAt.y);
        }
        if (spinState == GiftReveal) DrawGiftReveal();
    }
    if (!(inGameBonusTriggered && bonusKind == ElfBonusKind)) DrawBonusTexts();
    // The lights are skipped in the Elf state and in the intro, because both branches above
    // already draw them.
    if (spinState != ElfBonus && !intro) DrawLights();
    DrawLineBetOverlays();
}

// ----- Pictures of the pick bonuses -----

void VeRiRazovSlotGameClass::MakeBonusPicturesStep(int32_t) {
    // Only creates empty slots; the load steps that follow fill them, each calling through its
    // slots directly.
    MakeAll(snowReelFrames);
    MakeAll(digitPictures);
    MakeAll(reindeerInstructionPictures);
    MakeAll(giftInstructionPictures);
    MakeIfEmpty(houseInstructionPicture);
    MakeIfEmpty(reindeerSelectPicture);
    MakeAll(wrongReindeerFrames);
    MakeAll(correctReindeerFrames);
    MakeAll(glimmerFrames);
    MakeAll(reindeerNamePictures);
    MakeIfEmpty(twoXPlusOnePickPicture);
    MakeIfEmpty(twoXSmallPicture);
    MakeIfEmpty(onePickPicture);
    for (auto& pair : giftBoxPictures)
        MakeAll(pair);
    MakeAll(giftContentPictures);
    for (auto& frames : houseFrames)
        MakeAll(frames);
    MakeAll(houseMouseOverPictures);
    MakeIfEmpty(chooseOnePicture);
    MakeIfEmpty(naughtyBlinkPicture);
    MakeIfEmpty(niceBlinkPicture);
    MakeAll(naughtyCheckFrames);
    MakeAll(niceCheckFrames);
}

void VeRiRazovSlotGameClass::LoadReindeerFramesStep(int32_t) {
    for (int32_t i = 0; i < 2; ++i) {
        // These frames are numbered from 01 on disk, whereas the Glimmer, check, house and snow
        // frames start at 00.
        wrongReindeerFrames[i]->LoadFromFolder(Numbered("WrongReindeer\\WrongReindeer.%02d.psd", i + 1),
                                               false);
        correctReindeerFrames[i]->LoadFromFolder(Numbered("CorrectReindeer\\CorrectReindeer.%02d.psd", i + 1),
                                                 false);
    }
}

void VeRiRazovSlotGameClass::LoadGlimmerFramesStep(int32_t) {
    for (int32_t frame = 0; frame < GlimmerFrameCount; ++frame)
        glimmerFrames[frame]->LoadFromFolder(Numbered("Glimmer\\Glimmer.%02d.psd", frame), false);
}

void VeRiRazovSlotGameClass::LoadGiftBoxesStep(int32_t) {
    for (int32_t kind = 0; kind < GiftWrappings; ++kind)
        for (int32_t look = 0; look < 2; ++look)
            giftBoxPictures[kind][look]->LoadFromFolder(GiftBoxFiles[kind][look], false);
}

void VeRiRazovSlotGameClass::LoadCheckFramesStep(int32_t) {
    for (int32_t frame = 0; frame < CheckFrameCount; ++frame) {
        naughtyCheckFrames[frame]->LoadFromFolder(Numbered("NaughtyCheck\\NaughtyCheck.%02d.psd", frame),
                                                  false);
        niceCheckFrames[frame]->LoadFromFolder(Numbered("NiceCheck\\NiceCheck.%02d.psd", frame), false);
    }
}

void VeRiRazovSlotGameClass::LoadHousesStep(int32_t) {
    for (int32_t kind = 0; kind < HouseKinds; ++kind) {
        // House 1's frames sit under a file name without its number; the other houses repeat the
        // number in both folder and file name.
        houseMouseOverPictures[kind]->LoadFromFolder(Numbered("House%dMouseOver.psd", kind + 1), true);
        for (int32_t frame = 0; frame < HouseFrameCount; ++frame) {
            char name[96];
            if (kind == 0)
                std::snprintf(name, sizeof name, "Houses\\House1\\House.%02d.psd", frame);
            else
                std::snprintf(name, sizeof name, "Houses\\House%d\\House%d.%02d.psd", kind + 1, kind + 1,
                              frame);
            houseFrames[kind][frame]->LoadFromFolder(name, false);
        }
    }
}

void VeRiRazovSlotGameClass::LoadSnowReelFramesStep(int32_t) {
    for (int32_t frame = 0; frame < SnowReelFrameCount; ++frame)
        snowReelFrames[frame]->LoadFromFolder(Numbered("SnowReel%02d.psd", frame), true);
}

void VeRiRazovSlotGameClass::LoadDigitsStep(int32_t) {
    for (int32_t digit = 0; digit < 10; ++digit)
        digitPictures[digit]->LoadFromFolder(Numbered("%d.psd", digit), true);
}

// Resets the frame sets, digits and house pictures. Before any of these loaders can run again,
// MakeBonusPicturesStep has to fill the emptied slots.
void VeRiRazovSlotGameClass::UnloadBonusGraphics() {
    FreeAll(snowReelFrames);
    FreeAll(digitPictures);
    FreeAll(wrongReindeerFrames);
    FreeAll(correctReindeerFrames);
    FreeAll(glimmerFrames);
    for (auto& pair : giftBoxPictures)
        FreeAll(pair);
    for (auto& frames : houseFrames)
        FreeAll(frames);
    FreeAll(houseMouseOverPictures);
    FreeAll(naughtyCheckFrames);
    FreeAll(niceCheckFrames);
}
