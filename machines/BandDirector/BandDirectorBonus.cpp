// The band bonus: the player picks up to five instruments and a level, the band plays its takes while
// a cursor runs over the score sheets, then each instrument is graded and paid, and a click on the total
// collects it.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "machines/BandDirector/BandDirector.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace BandDirector;

namespace {

// A null picture, one not loaded or already freed, is skipped instead of drawn.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

void DrawAt(ZandorSurface* picture, Point at) {
    DrawAt(picture, at.x, at.y);
}

} // namespace

void BandDirectorSlotGameClass::InitBonusLayout() {
    // DoneButton holds x, y, width and height in that order, the same order HitRect is built with
    // here.
    doneButton = HitRect{DoneButton[0], DoneButton[1], DoneButton[2], DoneButton[3]};
    // Each instrument button is its corner from the tables with the shared 102 by 92 size; the
    // corners are 120 pixels apart across and 110 down, so no two buttons overlap.
    for (int i = 0; i < InstrumentCount; ++i)
        instrumentButtons[i] = HitRect{InstrumentButtonCorners[i].x, InstrumentButtonCorners[i].y,
                                       InstrumentButtonWidth, InstrumentButtonHeight};
    for (int slot = 0; slot < MaxPicks; ++slot) {
        slotInstrumentPoints[slot] = SlotInstrumentPoints[slot];
        slotScorePoints[slot] = SlotScorePoints[slot];
        slotGradePoints[slot] = SlotGradePoints[slot];
        slotAwardBoxes[slot] = SlotAwardBoxes[slot];
    }
    // Four plus signs sit between the five result slots, one fewer than the slots.
    for (int slot = 0; slot < MaxPicks - 1; ++slot)
        plusSignPoints[slot] = PlusSignPoints[slot];
    totalBox = TotalBox;
    for (int i = 0; i < LevelCount; ++i)
        levelButtons[i] =
            HitRect{LevelButtonCorners[i].x, LevelButtonCorners[i].y, LevelButtonWidth, LevelButtonHeight};
}

// ----- Graphics -----

void BandDirectorSlotGameClass::LoadBonusFontsStep(int32_t) {
    // MakeIfEmpty creates the font only when its slot is empty and hands it back for Init, so a
    // repeated load reinitialises the same object.
    MakeIfEmpty(awardFont)->Init(66, 79, AwardFontFile, 13, AwardFontWidths, 13, '0');
    MakeIfEmpty(addUpFont)->Init(27, 43, AddUpFontFile, 10, AddUpFontWidths, 10, '0');
}

// Two, three, three and two instruments at 50, 55, 60 and 65: normal, hover, picked.
void BandDirectorSlotGameClass::LoadInstrumentsStep(int32_t progress) {
    constexpr int First[] = {0, 2, 5, 8, InstrumentCount};
    // The progress value picks the slice: 50 loads instruments 0 and 1, 55 loads 2 to 4, 60 loads
    // 5 to 7 and 65 loads 8 and 9. Only the plan's values 50, 55, 60 and 65 map into First.
    const int step = (progress - 50) / 5;
    for (int i = First[step]; i < First[step + 1]; ++i)
        for (int kind = 0; kind < 3; ++kind)
            LoadFolderPicture(instrumentPictures[i][kind], InstrumentFiles[i][kind], false);
}

// One instrument's score sheets at 65, the other nine's over 70 to 85.
void BandDirectorSlotGameClass::LoadScoresStep(int32_t progress) {
    constexpr int First[] = {0, 1, 3, 5, 7, InstrumentCount};
    // 65 loads instrument 0, 70 loads 1 and 2, 75 loads 3 and 4, 80 loads 5 and 6, and 85 loads 7
    // to 9, each with all levels and pages. Only these five progress values map into First.
    const int step = (progress - 65) / 5;
    for (int i = First[step]; i < First[step + 1]; ++i)
        for (int lv = 0; lv < LevelCount; ++lv)
            for (int page = 0; page < PageCount; ++page)
                LoadFolderPicture(scorePictures[i][lv][page], ScoreFiles[i][lv][page], true);
}

void BandDirectorSlotGameClass::LoadLevelsStep(int32_t) {
    for (int i = 0; i < LevelCount; ++i) {
        LoadFolderPicture(levelPictures[i], LevelFiles[i][0], false);
        LoadFolderPicture(levelHoverPictures[i], LevelFiles[i][1], false);
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void BandDirectorSlotGameClass::FreeBonusGraphics() {
    awardFont.reset();
    addUpFont.reset();
    for (auto& pictures : instrumentPictures)
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
    for (auto& levels : scorePictures)
        for (auto& pages : levels)
            for (Owned<ZandorSurface>& picture : pages)
                picture.reset();
    for (int i = 0; i < LevelCount; ++i) {
        levelPictures[i].reset();
        levelHoverPictures[i].reset();
    }
}

// ----- Play -----

void BandDirectorSlotGameClass::StartBonusGame() {
    // Every bonus starts from a blank state: no picks, nothing revealed, no level, the scroller
    // back at its start on the first page.
    const uint32_t now = timeGetTime();
    bonusTotal = 0;
    scrollerPosition = ScrollerStart;
    scrollerClock = now;
    scorePage = 0;
    std::fill(std::begin(picks), std::end(picks), -1);
    std::fill(std::begin(picked), std::end(picked), 0);
    for (uint8_t* flags : {instrumentShown, gradeShown, awardShown, plusShown})
        std::fill(flags, flags + MaxPicks, 0);
    gradingStarted = 0;
    lastPick = -1;
    pickCount = 0;
    revealSlot = 0;
    revealStep = 0;
    level = -1;
    // Fresh takes: a stream left from the last bonus must not play into this one.
    for (Owned<ZandorSample>& take : takes)
        take.reset(new ZandorSample);
    // The waits are copied from Levels for each bonus, so UpdateBonusGame reads only these
    // per-instance values.
    for (int i = 0; i < LevelCount; ++i)
        levelWaits[i] = Levels[i].waitMs;
}

bool BandDirectorSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Only the pick, level and total screens take clicks; during the performance a click is
    // reported as not handled.
    switch (spinState) {
    case PickState:
        PickInstrument(x, y);
        return true;
    case LevelState:
        ChooseLevel(x, y);
        return true;
    case TotalState:
        CollectBonus();
        return true;
    default:
        return false;
    }
}

void BandDirectorSlotGameClass::PickInstrument(int32_t x, int32_t y) {
    // The first unpicked button under the click takes the next slot, and the loop stops once five
    // are picked, so a sixth click picks nothing.
    for (int32_t i = 0; i < InstrumentCount && pickCount < MaxPicks; ++i) {
        if (picked[i] || !PointInRect(x, y, instrumentButtons[i])) continue;
        picked[i] = 1;
        lastPick = i;
        picks[pickCount++] = i;
        // The fifth pick moves to the level screen at once, as if Done had been pressed.
        if (pickCount == MaxPicks) {
            spinState = LevelState;
            leverStepTime = timeGetTime();
        }
        break;
    }
    // Done only counts after at least one pick; with none the pick screen stays up.
    if (pickCount > 0 && PointInRect(x, y, doneButton)) spinState = LevelState;
}

void BandDirectorSlotGameClass::ChooseLevel(int32_t x, int32_t y) {
    int32_t chosen = -1;
    for (int32_t i = 0; i < LevelCount && chosen < 0; ++i)
        if (PointInRect(x, y, levelButtons[i])) chosen = i;
    // A click beside the buttons leaves the level screen up.
    if (chosen < 0) return;
    level = chosen;
    // PlanPerformance runs before the takes are opened because each take file depends on the good
    // or bad result it settles.
    PlanPerformance();
    char path[128];
    for (int32_t slot = 0; slot < pickCount; ++slot) {
        const int32_t instrument = picks[slot];
        // Each instrument has six files: two per level, bad then good. Trombone (2) at expert (2)
        // with a good result gives 2 x 6 + 2 x 2 + 1 = 17, "Trombone2.mp3".
        const int32_t index = instrument * LevelCount * 2 + level * 2 + (goodTake[instrument] ? 1 : 0);
        std::snprintf(path, sizeof path, "%s%s", TakeFolder, BandDirectorTakeFileTable[index]);
        if (takes[slot]) takes[slot]->OpenStream(path);
    }
    spinState = PerformanceState;
    // The takes start together, also at a music volume of 0: the grading follows the first and last.
    for (Owned<ZandorSample>& take : takes)
        if (take) take->PlayOnce(MusicVolumePercent());
    // Stamping both clocks here starts the level's wait before grading and the scroller's motion
    // from the moment the music begins.
    leverStepTime = scrollerClock = timeGetTime();
}

void BandDirectorSlotGameClass::PlanPerformance() {
    // Resetting to -1 and 0 marks every instrument not picked this time as having no result, which
    // DrawPerformance's range checks rely on.
    std::fill(std::begin(goodTake), std::end(goodTake), -1);
    std::fill(std::begin(grade), std::end(grade), -1);
    std::fill(std::begin(award), std::end(award), 0);
    if (pickCount < 1 || pickCount > MaxPicks || level < 0 || level >= LevelCount) return;
    // Rows run three a pick count: two picks at expert give 3 x 1 + 2 = 5.
    const int32_t row = LevelCount * (pickCount - 1) + level;
    for (int32_t slot = 0; slot < pickCount; ++slot)
        GradeInstrument(picks[slot], row);
    if (pickCount < 2) return;
    // The results change hands among the picks, each result staying whole.
    const auto count = static_cast<uint32_t>(pickCount);
    // A hundred random swaps among the picked instruments move whole results: take, grade and
    // award go together, so the set of results is unchanged and only which instrument holds which
    // changes.
    for (int swap = 0; swap < 100; ++swap) {
        const int32_t a = picks[RandomUInt32() % count];
        const int32_t b = picks[RandomUInt32() % count];
        std::swap(goodTake[a], goodTake[b]);
        std::swap(grade[a], grade[b]);
        std::swap(award[a], award[b]);
    }
}

void BandDirectorSlotGameClass::GradeInstrument(int32_t instrument, int32_t row) {
    if (instrument < 0 || instrument >= InstrumentCount) return;
    const uint32_t draw = RandomUInt32();
    // Beginner draws grades 5 to 12, intermediate 3 to 12 and expert 0 to 12, the same grades the
    // award table leaves above -1 for each level.
    const int32_t drawn = level == Beginner       ? static_cast<int32_t>(draw & 7) + 5
                          : level == Intermediate ? static_cast<int32_t>(draw % 10) + 3
                                                  : static_cast<int32_t>(draw % 13);
    grade[instrument] = drawn;
    // The multiplier times the total bet is cut to whole credits: row 5, grade 12 is 25.0, so a
    // total bet of 9 pays 225.
    award[instrument] =
        static_cast<int32_t>(static_cast<double>(BandDirectorAwardTable[row][drawn]) * totalBet);
    // Grades 7 and above, B-minus and up, choose the good take.
    goodTake[instrument] = drawn > GoodGradeAbove ? 1 : 0;
}

void BandDirectorSlotGameClass::UpdateBonusGame() {
    if (spinState != PerformanceState) return;
    const uint32_t now = timeGetTime();
    if (!gradingStarted) {
        // After the level's wait, measured from ChooseLevel's stamp, grading begins; from then on
        // every 850 ms reveals one more element.
        if (now - leverStepTime > static_cast<uint32_t>(levelWaits[level])) {
            gradingStarted = 1;
            leverStepTime = now;
        }
    } else if (now - leverStepTime > RevealStepMs) {
        leverStepTime = now;
        RevealStep();
    }
    // A reveal that has just reached the total screen stops the scroller.
    if (spinState == PerformanceState) UpdateScroller(now);
}

void BandDirectorSlotGameClass::RevealStep() {
    const int32_t k = revealSlot;
    // Each slot reveals in up to four steps: instrument, grade, award (added to the total here),
    // and the plus sign toward the next slot, which the last pick does not show.
    switch (revealStep) {
    case 0:
        instrumentShown[k] = 1;
        break;
    case 1:
        gradeShown[k] = 1;
        break;
    case 2:
        awardShown[k] = 1;
        if (picks[k] >= 0) bonusTotal += award[picks[k]];
        break;
    case 3:
        if (k < pickCount - 1) plusShown[k] = 1;
        break;
    default:
        break;
    }
    revealStep = std::min(revealStep + 1, 4);
    // The fifth of five slots ends after its award, at step 3, since no plus sign follows it.
    if (revealStep != 4 && !(revealStep == 3 && k == MaxPicks - 1)) return;
    if (k == MaxPicks - 1) {
        spinState = TotalState;
    } else if (k < pickCount - 1) {
        ++revealSlot;
        revealStep = 0;
    } else if (!takes[k] || !takes[k]->IsPlaying()) {
        // The last pick's take plays to its end before the total shows.
        spinState = TotalState;
    }
}

void BandDirectorSlotGameClass::UpdateScroller(uint32_t now) {
    // The scroller moves only while the first take plays.
    if (!takes[0] || !takes[0]->IsPlaying()) return;
    const LevelSettings& settings = Levels[level];
    if (scrollerPosition < settings.scrollerLimit) {
        const float seconds = static_cast<float>(now - scrollerClock) / 1000.0f;
        // The move is elapsed time times the level's speed: at beginner's 74.1 pixels a second,
        // the 685 pixels from -705 to -20 take about 9.2 seconds a page. Intermediate stops at 0
        // and does not wrap.
        scrollerPosition += seconds * settings.scrollerSpeed;
    } else if (settings.scrollerWraps) {
        // Three pages a level: a take longer than three sheets starts again at the first.
        scorePage = (scorePage + 1) % PageCount;
        scrollerPosition = ScrollerStart;
    }
    scrollerClock = now;
}

// The awards shown under the picked instruments so far, which the total adds up as each appears;
// CollectBonus moves the total into the spin's win.
int64_t BandDirectorSlotGameClass::UnpaidFeatureWinnings() const {
    const bool bonusState = spinState == PickState || spinState == LevelState ||
                            spinState == PerformanceState || spinState == TotalState;
    // The total grows as each award is revealed, so this reports the part shown so far, and 0
    // outside the bonus's states.
    return bonusGameRunning && bonusState ? bonusTotal : 0;
}

void BandDirectorSlotGameClass::CollectBonus() {
    // The total lands on the bonus line index set in InitGame, is added to the win and to lastWin,
    // and is recorded before the bonus and the spin end.
    lineWins[bonusLineIndex] = bonusTotal;
    AddToWin(bonusTotal);
    lastWin += bonusTotal;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void BandDirectorSlotGameClass::DrawBonusGame() {
    switch (spinState) {
    case PickState:
        DrawPickScreen();
        break;
    case LevelState:
        DrawLevelScreen();
        break;
    case PerformanceState:
    case TotalState:
        DrawPerformance();
        break;
    default:
        break;
    }
}

void BandDirectorSlotGameClass::DrawPickScreen() {
    const Point mouse = GetMousePosition();
    DrawAt(pickBackground, 0, 0);
    for (int32_t i = 0; i < InstrumentCount; ++i) {
        const HitRect& button = instrumentButtons[i];
        // Picked wins over hover: index 2 shows the picked picture, 1 the hover picture, 0 the
        // normal one.
        const int kind = picked[i] ? 2 : PointInRect(mouse.x, mouse.y, button) ? 1 : 0;
        DrawAt(instrumentPictures[i][kind], button.x, button.y);
    }
    DrawAt(donePicture, doneButton.x, doneButton.y);
}

void BandDirectorSlotGameClass::DrawLevelScreen() {
    const Point mouse = GetMousePosition();
    DrawAt(levelBackground, 0, 0);
    for (int32_t i = 0; i < LevelCount; ++i) {
        const HitRect& button = levelButtons[i];
        DrawAt(PointInRect(mouse.x, mouse.y, button) ? levelHoverPictures[i] : levelPictures[i], button.x,
               button.y);
    }
}

void BandDirectorSlotGameClass::DrawPerformance() {
    // The performance screen shows the sheets, scores and scroller; the total screen drops those
    // and shows the total title and amount.
    const bool playing = spinState == PerformanceState;
    DrawAt(performanceBackground, 0, 0);
    if (playing) DrawAt(scoreSheet, ScoreSheetPoint);
    for (int32_t slot = 0; slot < MaxPicks - 1; ++slot)
        if (plusShown[slot]) DrawAt(plusSign, plusSignPoints[slot]);
    // The clamp keeps the score index in range even when no level is set.
    const int32_t shownLevel = std::clamp(level, 0, LevelCount - 1);
    for (int32_t slot = 0; slot < MaxPicks; ++slot) {
        const int32_t instrument = picks[slot];
        if (instrument < 0 || instrument >= InstrumentCount) continue;
        if (instrumentShown[slot]) DrawAt(instrumentPictures[instrument][0], slotInstrumentPoints[slot]);
        const int32_t shownGrade = grade[instrument];
        // Grades outside 0 to 12, such as the -1 left for an instrument without a result, draw no
        // grade picture.
        if (gradeShown[slot] && shownGrade >= 0 && shownGrade < GradeCount)
            DrawAt(gradePictures[shownGrade], slotGradePoints[slot]);
        if (awardShown[slot] && addUpFont) {
            char text[16];
            // Awards and the total are whole credits, so a 16-byte buffer holds any int32_t value.
            std::snprintf(text, sizeof text, "%d", award[instrument]);
            const Rect& box = slotAwardBoxes[slot];
            addUpFont->DrawTextInBox(box.left, box.top, box.right, box.bottom, text,
                                     kFontCenter | kFontCenterVertical);
        }
        if (playing) DrawAt(scorePictures[instrument][shownLevel][scorePage], slotScorePoints[slot]);
    }
    if (playing) {
        DrawAt(scroller, static_cast<int32_t>(scrollerPosition), ScrollerY);
    } else {
        DrawAt(totalAwardTitle, TotalAwardTitlePoint);
        if (awardFont) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", bonusTotal);
            awardFont->DrawTextInBox(totalBox.left, totalBox.top, totalBox.right, totalBox.bottom, text,
                                     kFontCenter | kFontCenterVertical);
        }
    }
}
