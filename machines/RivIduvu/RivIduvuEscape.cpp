// The escape: the prisoners climb out of the tower and jump the wall, then the player searches the
// prison wall's 42 windows with two spotlights for credits and prisoners until a collect window.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "machines/RivIduvu/RivIduvu.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace RivIduvu;

namespace {
// Screen size in pixels, used to trim the spotlight's shadow tiles to what can be seen.
constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;
// Side of each square shadow tile laid around a spotlight; DrawSpotlight spaces its grid by this
// amount.
constexpr int32_t ShadowStep = 200;
} // namespace

void RivIduvuSlotGameClass::StartPrisonerPath() {
    // With no TowerA on reel 0 the row stays 0; the ascending loop keeps the last match, so the
    // highest matching row index wins.
    towerARow = 0;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[0][row] == TowerA) towerARow = row;
    int32_t from = 0;
    int32_t to = 0;
    // Counting rows downward means the smallest matching row index wins on reels 2 and 4; a reel
    // without its tower leaves that row at 0.
    for (int32_t row = RowCount - 1; row >= 0; --row) {
        if (reelWindow[2][row] == TowerB) from = row;
        if (reelWindow[4][row] == TowerC) to = row;
    }
    const Point start = CellAt(2, from);
    const Point end = CellAt(4, to);
    diveX = diveFromX = static_cast<float>(start.x);
    // The path ends 64 pixels left of the TowerC cell's x.
    diveToX = static_cast<float>(end.x) - 64.0f;
    diveY = diveFromY = static_cast<float>(start.y);
    diveToY = static_cast<float>(end.y);
    // The PrisonerJump case of UpdateTowerAnimation moves diveX and diveY from the From to the To
    // values over diveDuration milliseconds counted from this time, so this must run just before a
    // jump begins; 375 ms in puts the prisoner halfway.
    diveStartTime = timeGetTime();
    diveDuration = 750;
}

void RivIduvuSlotGameClass::SetUpTowerWindows() {
    for (int32_t k = 0; k < WindowCount; ++k) {
        EscapeWindow& window = windows[k];
        window.opened = 0;
        // Each window gets one of six bar pictures, 0 to 5, the range DrawEscapeWall clamps to.
        window.bars = static_cast<int32_t>(RandomUInt32() % 6);
        // Seven windows per row, 100 pixels apart from x 50, one WindowRunY entry per row and one
        // frame picture per two rows: window 20 sits in column 6 (x 650), row 2, with picture 1.
        window.picture = k / 14;
        window.x = 50 + 100 * (k % 7);
        window.y = WindowRunY[k / 7];
    }
    // Prizes are first laid out in order: the first 30 windows hold credits of a random
    // CreditMultiples entry times the bet.
    for (int32_t k = 0; k < 30; ++k) {
        windows[k].figure = static_cast<int32_t>(RandomUInt32() & 3);
        windows[k].content = Credits;
        windows[k].value = CreditMultiples[RandomUInt32() % 10] * totalBet;
    }
    for (int32_t k = 30; k < WindowCount; ++k) {
        windows[k].figure = NoFigure;
        // Windows 30 to 35 are collect windows and the rest are keep-searching windows; none of
        // these shows a figure.
        windows[k].content = k < 36 ? Collect : KeepSearching;
        windows[k].value = 0;
    }
    // One multiplier window per prisoner that climbed out, clamped to 0..MaxPrisoners, overwrites
    // the front entries set above; each adds its value of 1 to the multiplier when found.
    for (int32_t k = 0; k < std::clamp(prisonersTotal, 0, MaxPrisoners); ++k) {
        windows[k].figure = PrisonerFigure;
        windows[k].content = Multiplier;
        windows[k].value = 1;
    }
    // 500 random pair swaps shuffle only figure, content and value, so positions, bars and frame
    // pictures stay in place; a pair that is the same window changes nothing.
    for (int32_t swap = 0; swap < 500; ++swap) {
        EscapeWindow& a = windows[RandomUInt32() % WindowCount];
        EscapeWindow& b = windows[RandomUInt32() % WindowCount];
        std::swap(a.figure, b.figure);
        std::swap(a.content, b.content);
        std::swap(a.value, b.value);
    }
}

void RivIduvuSlotGameClass::StartSpotlights() {
    const uint32_t now = timeGetTime();
    // Both lights start 200 pixels up and left of the mouse; the first StepSpotlight call moves
    // them to 100 pixels off it.
    const float x = static_cast<float>(GetMouseX()) - 200.0f;
    const float y = static_cast<float>(GetMouseY()) - 200.0f;
    // The left and right starting angle values mirror the restart values UpdateLeftSpotlight and
    // UpdateRightSpotlight pass, so the two sweep in opposite directions from the start.
    leftSpotlight = Spotlight{x, y, 0.0f, 0.0f, 360.0f, 0.0f, 0.0f, now};
    rightSpotlight = Spotlight{x, y, 360.0f, 360.0f, 0.0f, 0.0f, 0.0f, now};
}

namespace {
// The light at its place and the shadow on every 200-pixel square around it that meets the screen.
void DrawSpotlight(const Spotlight& light, ZandorSurface* picture, ZandorSurface* shadow) {
    // Offset and position are truncated separately before adding, so the result can differ by a
    // pixel from truncating their sum.
    const int32_t x =
        static_cast<int32_t>(std::trunc(light.offsetX)) + static_cast<int32_t>(std::trunc(light.x));
    const int32_t y =
        static_cast<int32_t>(std::trunc(light.offsetY)) + static_cast<int32_t>(std::trunc(light.y));
    if (picture) picture->Draw(x, y);
    if (!shadow) return;
    // Every square of the grid through the light's corner that meets the screen, but the light's own.
    const int32_t firstI = -(x / ShadowStep) - 2, lastI = (ScreenWidth - x) / ShadowStep + 1;
    const int32_t firstJ = -(y / ShadowStep) - 2, lastJ = (ScreenHeight - y) / ShadowStep + 1;
    for (int32_t i = firstI; i <= lastI; ++i)
        for (int32_t j = firstJ; j <= lastJ; ++j) {
            const int32_t left = x + ShadowStep * i;
            const int32_t top = y + ShadowStep * j;
            // The tile at (0,0) is where the light picture itself goes, so it gets no shadow.
            if ((i == 0 && j == 0) || left >= ScreenWidth || top >= ScreenHeight || left + ShadowStep <= 0 ||
                top + ShadowStep <= 0)
                continue;
            shadow->Draw(left, top);
        }
}
} // namespace

void RivIduvuSlotGameClass::DrawSpotlightLeft() {
    // Both lights share one shadow picture, each laying its own grid around its own light.
    DrawSpotlight(leftSpotlight, spotlightLeftPicture, spotShadowPicture);
}

void RivIduvuSlotGameClass::DrawSpotlightRight() {
    DrawSpotlight(rightSpotlight, spotlightRightPicture, spotShadowPicture);
}

// ----- The tower animation -----

void RivIduvuSlotGameClass::StartEscape() {
    spinState = TowerAnimation;
    // One to MaxPrisoners prisoners will climb out; SetUpTowerWindows later hides the same number
    // of multiplier windows in the wall.
    prisonersTotal = static_cast<int32_t>(RandomUInt32() % MaxPrisoners) + 1;
    prisonersEscaped = 0;
    // This also sets towerARow, which DrawTowerAnimation uses to place the escaped counter.
    StartPrisonerPath();
    if (ZandorBinkMovie* tower = symbolMovies[TowerA]) {
        tower->ShowFrame(0);
        // Tower A loops for the whole animation; UpdateTowerAnimation steps it at the end of each
        // tower state.
        tower->Play(true);
    }
    const int32_t volume = MusicVolumePercent();
    // Music starts only at a volume above zero.
    if (jailbreakMusic && volume > 0) jailbreakMusic->Play(volume);
}

// A prisoner climbs the tower: the dive movie from its start and one of eight climb sounds.
void RivIduvuSlotGameClass::BeginClimb() {
    if (diveMovie) {
        diveMovie->ShowFrame(0);
        diveMovie->Play(false);
    }
    char name[96];
    // Picks one of climb sounds 1 to 8 from the low three bits; snprintf cuts off a name that
    // would overflow the 96-byte buffer.
    std::snprintf(name, sizeof name, "%sBonus\\BHPrisonerClimb%d.mp3", SoundFolder, (RandomUInt32() & 7) + 1);
    if (climbSample) climbSample->OpenStream(name);
    PlayOnceIfAudible(climbSample, EffectsVolumePercent());
}

namespace {
bool AtLastFrame(const ZandorBinkMovie* movie) {
    // A missing movie counts as finished, so the state machine moves on instead of waiting
    // forever.
    return !movie || movie->GetCurrentFrame() == movie->GetFrameCount();
}
void Step(ZandorBinkMovie* movie) {
    if (movie) movie->Update();
}
// The climb is over once the dive movie reaches frame 9. A movie that is missing, too short to have a
// frame 9, or that skipped it on a late frame, would never show it: the climb ends then too.
bool ClimbDone(const ZandorBinkMovie* dive) {
    return !dive || !dive->IsPlaying() || dive->GetFrameCount() < 10 || dive->GetCurrentFrame() >= 9;
}
// A landing ends on the dive movie's last frame, or when it has stopped without showing it.
bool LandingDone(const ZandorBinkMovie* dive) {
    // AtLastFrame is tested first, so a null movie returns true before IsPlaying is reached.
    return AtLastFrame(dive) || !dive->IsPlaying();
}
} // namespace

void RivIduvuSlotGameClass::UpdateTowerAnimation() {
    const uint32_t now = timeGetTime();
    ZandorBinkMovie* towerA = symbolMovies[TowerA];
    ZandorBinkMovie* towerB = symbolMovies[TowerB];
    ZandorBinkMovie* towerC = symbolMovies[TowerC];
    const int32_t volume = EffectsVolumePercent();
    // Tower C is stepped only while it plays; once stopped it is drawn from still pictures.
    const auto stepTowerC = [towerC] {
        if (towerC && towerC->IsPlaying()) towerC->Update();
    };
    switch (spinState) {
    case TowerAnimation:
        // The shovel starts when tower A reaches its last frame.
        if (AtLastFrame(towerA)) {
            spinState = TowerShovel;
            if (towerB) {
                towerB->ShowFrame(0);
                towerB->Play(false);
            }
            PlayOnceIfAudible(shovelSample, volume);
        }
        break;
    case TowerShovel:
        // A shovel movie that ended on a skipped last frame has stopped without showing it.
        if (!AtLastFrame(towerB) && towerB->IsPlaying()) {
            towerB->Update();
            break;
        }
        spinState = PrisonerClimb;
        if (towerC) {
            towerC->ShowFrame(0);
            towerC->Play(false);
        }
        BeginClimb();
        break;
    case PrisonerClimb:
        if (ClimbDone(diveMovie)) {
            // Restarting the path timer makes the jump start from the tower B cell at this moment;
            // the run sound loops until landing.
            spinState = PrisonerJump;
            StartPrisonerPath();
            PlayLoopedIfAudible(prisonerRunSample, volume);
        } else {
            // ClimbDone returns true for a null movie, so this is reached only with a dive movie
            // present.
            diveMovie->Update();
        }
        stepTowerC();
        break;
    case PrisonerJump:
        // Positions are compared after truncation to whole pixels, so arrival needs both
        // coordinates to reach their end pixel.
        if (static_cast<int32_t>(diveX) == static_cast<int32_t>(diveToX) &&
            static_cast<int32_t>(diveY) == static_cast<int32_t>(diveToY)) {
            if (prisonerRunSample) prisonerRunSample->Stop();
            spinState = PrisonerLand;
            char name[96];
            // Jump sounds are numbered 1 to 7, one fewer than the climb sounds.
            std::snprintf(name, sizeof name, "%sBonus\\BHPrisonerJump%d.mp3", SoundFolder,
                          RandomUInt32() % 7 + 1);
            if (jumpSample) jumpSample->OpenStream(name);
            PlayOnceIfAudible(jumpSample, volume);
        } else {
            // Unsigned subtraction stays right across a timer wraparound; a negative duration is
            // treated as 0.
            const uint32_t elapsed = now - diveStartTime;
            const uint32_t duration = static_cast<uint32_t>(std::max(diveDuration, 0));
            diveX = InterpolateClamped(diveFromX, diveToX, elapsed, duration);
            diveY = InterpolateClamped(diveFromY, diveToY, elapsed, duration);
        }
        stepTowerC();
        // The dive movie keeps running during the flight, so its frames play on as the prisoner
        // moves.
        Step(diveMovie);
        break;
    case PrisonerLand:
        if (LandingDone(diveMovie)) {
            // The count rises only after the landing, so the tag counts a prisoner once it is
            // down.
            ++prisonersEscaped;
            spinState = PrisonerCounted;
            leverStepTime = now;
        } else {
            diveMovie->Update();
        }
        break;
    case PrisonerCounted:
        // Another prisoner climbs at once along the same cells, since the reels are unchanged; the
        // 1000 ms pause after leverStepTime applies only after the last one. With prisonersTotal 3
        // there are three climb, jump and land rounds before the wall.
        if (prisonersEscaped < prisonersTotal) {
            spinState = PrisonerClimb;
            StartPrisonerPath();
            BeginClimb();
        } else if (now - leverStepTime > 1000) {
            // The escape goes on as the bonus game on the prison wall.
            inGameBonusTriggered = 0;
            inGameBonusRunning = 0;
            bonusTriggered = 1;
            bonusGameRunning = 1;
            spinState = WallIntro;
            if (jailbreakMusic) jailbreakMusic->Stop();
            BeginBonusGame();
            StartBonusGame();
            // Returning here skips the tower A step at the end.
            return;
        }
        break;
    default:
        // Any state outside the tower sequence leaves tower A untouched.
        return;
    }
    Step(towerA);
}

void RivIduvuSlotGameClass::DrawTowerAnimation() {
    DrawFeatureBase();
    ZandorBinkMovie* towerC = symbolMovies[TowerC];
    // Counts every state numbered from PrisonerClimb up as having started tower C.
    const bool towerCShown = spinState >= PrisonerClimb;
    const bool towerCPlaying = towerC && towerC->IsPlaying();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = CellAt(reel, row);
            ZandorSurface* picture = SymbolPicture(symbol);
            // Once tower C has played out, its cell shows the end picture instead of the plain
            // symbol.
            if (symbol == TowerC && towerCShown && !towerCPlaying) picture = towerCEndPicture;
            if (picture) picture->Draw(cell.x, cell.y);
            // Every symbol outside the TowerA to TowerC range gets the darkener, so only the
            // towers stand out.
            if ((symbol < TowerA || symbol > TowerC) && symbolDarkener) symbolDarkener->Draw(cell.x, cell.y);
        }
    const auto drawOnTowers = [this](int32_t symbol, ZandorBinkMovie* movie) {
        if (!movie) return;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == symbol) {
                    const Point cell = CellAt(reel, row);
                    movie->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
                }
    };
    drawOnTowers(TowerA, symbolMovies[TowerA]);
    if (spinState >= TowerShovel) drawOnTowers(TowerB, symbolMovies[TowerB]);
    // The dive movie, 180 pixels wide, follows diveX and diveY during the climb, jump and landing.
    if ((spinState == PrisonerClimb || spinState == PrisonerJump || spinState == PrisonerLand) && diveMovie) {
        const int32_t x = static_cast<int32_t>(diveX);
        const int32_t y = static_cast<int32_t>(diveY);
        diveMovie->Draw(x, y, x + 180, y + 104);
    }
    // Tower C is drawn after the dive movie, so the tower's front covers the prisoner where they
    // overlap.
    if (towerCShown) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == TowerC) {
                    const Point cell = CellAt(reel, row);
                    if (towerCPlaying)
                        towerC->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
                    else if (towerCFrontPicture)
                        towerCFrontPicture->Draw(cell.x, cell.y);
                }
    }
    // The counter sits on reel 1 at tower A's row, clamped in case the row is out of range.
    const Point tagCell = CellAt(1, std::clamp(towerARow, 0, RowCount - 1));
    if (escapedTagPicture) escapedTagPicture->Draw(tagCell.x - 7, tagCell.y + 18);
    char text[16];
    std::snprintf(text, sizeof text, "%d", prisonersEscaped);
    if (redFont) redFont->DrawText(tagCell.x + 13, tagCell.y + 49, text, kFontCenter | kFontCenterVertical);
}

// ----- The prison wall -----

void RivIduvuSlotGameClass::RestartVoiceWait() {
    voicePlaying = 0;
    voiceTime = timeGetTime();
    // Waits 3000 to 5000 ms in 500 ms steps: a random 2 gives (2 + 6) × 500 = 4000.
    voiceDelay = static_cast<int32_t>(RandomUInt32() % 5 + 6) * 500;
}

void RivIduvuSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = WallIntro;
    // Each round starts with nothing collected and the multiplier at 1, and each prisoner found
    // raises it by its value.
    escapeAward = 0;
    escapeCollected = 0;
    escapeMultiplier = 1;
    // The intro scroll runs down from the top of the wall, with scrollTime as its clock.
    scrollingDown = 1;
    scrollingUp = 0;
    scrollTime = now;
    boardScrollOffset = 0.0f;
    // This needs prisonersTotal from StartEscape, which sets how many multiplier windows are
    // hidden.
    SetUpTowerWindows();
    selection = -1;
    prisonerRevealStarted = 0;
    StartSpotlights();
    // -1 matches no line, so any bullhorn line may come first.
    lastIdleVoice = -1;
    RestartVoiceWait();
    if (meterMovie) {
        meterMovie->ShowFrame(0);
        meterMovie->Play(true);
    }
    const int32_t volume = MusicVolumePercent();
    if (bonusMusic && volume > 0) bonusMusic->Play(volume);
}

int32_t RivIduvuSlotGameClass::WindowAt(int32_t x, int32_t y) const {
    // Windows are stored in wall coordinates; the scroll offset turns them into screen
    // coordinates.
    const int32_t offset = static_cast<int32_t>(boardScrollOffset);
    for (int32_t k = 0; k < WindowCount; ++k) {
        const EscapeWindow& window = windows[k];
        // Only unopened windows lying wholly on screen can be picked. With offset 200, a window at
        // y 700 sits at screen y 500 and counts only if 500 plus WindowHeight is at most 600.
        if (window.opened || window.y - offset < 0 || window.y - offset + WindowHeight > ScreenHeight)
            continue;
        // The mouse y is moved into wall coordinates instead; the first matching window by index
        // wins.
        if (PointInRect(x, y + offset, window.x, window.y, WindowWidth, WindowHeight)) return k;
    }
    return -1;
}

namespace {
void StepSpotlight(Spotlight& light, float direction, float restartFrom, float restartTo) {
    const uint32_t now = timeGetTime();
    light.x = static_cast<float>(GetMouseX()) - 100.0f;
    light.y = static_cast<float>(GetMouseY()) - 100.0f;
    // The angle is in degrees; the light circles its centre 100 pixels out horizontally and 25
    // vertically, and direction -1 mirrors the left light horizontally.
    const double radians = light.angle / 180.0 * 3.1415;
    light.offsetX = static_cast<float>(std::cos(radians) * 100.0 * direction);
    light.offsetY = static_cast<float>(std::sin(radians) * 25.0);
    // A sweep restarts only once the angle equals its end value; until then it is interpolated
    // over 2000 ms from startTime.
    if (light.angle == light.angleTo) {
        light.angle = light.angleFrom = restartFrom;
        light.angleTo = restartTo;
        light.startTime = now;
    } else {
        light.angle = InterpolateClamped(light.angleFrom, light.angleTo, now - light.startTime, 2000);
    }
}
} // namespace

void RivIduvuSlotGameClass::UpdateLeftSpotlight() {
    StepSpotlight(leftSpotlight, -1.0f, 0.0f, 360.0f);
}

void RivIduvuSlotGameClass::UpdateRightSpotlight() {
    StepSpotlight(rightSpotlight, 1.0f, 360.0f, 0.0f);
}

void RivIduvuSlotGameClass::UpdateEscapeWall() {
    const uint32_t now = timeGetTime();
    const int32_t volume = EffectsVolumePercent();
    // The bullhorn calls out while the player searches, never the same line twice running.
    if (voicePlaying && !(voiceSample && voiceSample->IsPlaying())) RestartVoiceWait();
    if (spinState == WallSearch) {
        // The difference is unsigned, so widening it to 64 bits keeps it non-negative when it is
        // compared with the signed delay.
        if (!voicePlaying && static_cast<int64_t>(now - voiceTime) > voiceDelay) {
            voicePlaying = 1;
            int32_t line = static_cast<int32_t>(RandomUInt32() % 12);
            // Redraws until the line differs from the last one.
            while (line == lastIdleVoice)
                line = static_cast<int32_t>(RandomUInt32() % 12);
            char name[112];
            std::snprintf(name, sizeof name, "%sBonus\\Pickem\\BullhornVoice\\BHIdle%d.mp3", SoundFolder,
                          line + 1);
            if (voiceSample) voiceSample->OpenStream(name);
            PlayOnceIfAudible(voiceSample, volume);
            lastIdleVoice = line;
        }
    } else {
        // Outside the search the wait clock keeps resetting, so after a window opens the full
        // delay runs again from the return to search.
        voiceTime = now;
    }
    if (spinState == WallIntro || spinState == WallSearch) {
        // Spotlights follow the mouse only in the intro and the search; during WindowOpening they
        // stay where OpenWindowAt put them.
        UpdateLeftSpotlight();
        UpdateRightSpotlight();
    }
    // The wall moves 175 pixels per second: 40 ms since scrollTime moves it 7 pixels.
    const float step = static_cast<float>(now - scrollTime) / 1000.0f * 175.0f;
    switch (spinState) {
    case WallIntro:
        // When no time has passed, as in the frame where StartBonusGame set scrollTime, nothing
        // moves.
        if (now == scrollTime) break;
        // Down to the foot of the wall and back up to its middle.
        if (scrollingDown) {
            boardScrollOffset += step;
            // The intro scroll goes to 600, back to 200, and then stops with both flags clear.
            if (boardScrollOffset >= 600.0f) {
                boardScrollOffset = 600.0f;
                scrollingDown = 0;
                scrollingUp = 1;
            }
        } else if (scrollingUp) {
            boardScrollOffset -= step;
            if (boardScrollOffset <= 200.0f) {
                boardScrollOffset = 200.0f;
                scrollingUp = 0;
            }
        }
        scrollTime = now;
        break;
    case WallSearch: {
        const int32_t mouseX = GetMouseX();
        const int32_t mouseY = GetMouseY();
        if (mouseY <= 5) {
            // Restarting the clock when scrolling begins keeps the first step from counting the
            // time the mouse spent away from the edge.
            if (!scrollingUp) scrollTime = now;
            scrollingUp = 1;
        } else {
            scrollingUp = 0;
        }
        if (mouseY >= 590) {
            if (!scrollingDown) scrollTime = now;
            scrollingDown = 1;
        } else {
            scrollingDown = 0;
        }
        // Search scrolling is limited to 0..600, a wider range than the intro's stop at 200.
        const float move = static_cast<float>(now - scrollTime) / 1000.0f * 175.0f;
        if (scrollingDown) {
            boardScrollOffset += move;
            if (boardScrollOffset >= 600.0f) {
                boardScrollOffset = 600.0f;
                scrollingDown = 0;
            }
            scrollTime = now;
        } else if (scrollingUp) {
            boardScrollOffset -= move;
            if (boardScrollOffset <= 0.0f) {
                boardScrollOffset = 0.0f;
                scrollingUp = 0;
            }
            scrollTime = now;
        }
        const int32_t hovered = WindowAt(mouseX, mouseY);
        // The hover sound plays only when the pointer moves onto a different window; selection is
        // -1 while it is off every window.
        if (hovered != selection && hovered >= 0) PlayOnceIfAudible(mouseOverSample, volume);
        selection = hovered;
        break;
    }
    case WindowOpening:
        UpdateOpeningWindow();
        break;
    default:
        break;
    }
}

void RivIduvuSlotGameClass::UpdateOpeningWindow() {
    const uint32_t now = timeGetTime();
    // Without a valid selection the opening is dropped and the search resumes.
    if (selection < 0 || selection >= WindowCount) {
        spinState = WallSearch;
        return;
    }
    // Nothing until the reveal has faded in.
    if (now - leverStepTime < 1020) return;
    EscapeWindow& window = windows[selection];
    // Credit, keep-searching and multiplier windows stay on show until 2000 ms before the search
    // resumes.
    const bool shown = now - leverStepTime >= 2000;
    const auto backToSearch = [&] {
        spinState = WallSearch;
        selection = -1;
        // Restarting both spotlights' clocks restarts their sweeps from the moment the search
        // resumes.
        leftSpotlight.startTime = rightSpotlight.startTime = now;
    };
    if (window.content == Multiplier) {
        // The flag makes the prisoner movie and the find-prisoner line start once per opening, not
        // once per frame.
        if (!prisonerRevealStarted) {
            prisonerRevealStarted = 1;
            if (prisonerMovie) {
                prisonerMovie->ShowFrame(0);
                prisonerMovie->Play(false);
            }
            char name[112];
            std::snprintf(name, sizeof name, "%sBonus\\Pickem\\BullhornVoice\\BHFindPrisoner%d.mp3",
                          SoundFolder, (RandomUInt32() & 7) + 1);
            if (voiceSample) voiceSample->OpenStream(name);
            PlayOnceIfAudible(voiceSample, EffectsVolumePercent());
        }
        if (prisonerMovie && prisonerMovie->IsPlaying()) {
            prisonerMovie->Update();
            return;
        }
        if (!shown) return;
        window.opened = 1;
        // Multipliers add: finding two prisoners of value 1 raises the multiplier from 1 to 3.
        escapeMultiplier += window.value;
        prisonerRevealStarted = 0;
        backToSearch();
        return;
    }
    window.opened = 1;
    if (window.content == Collect) {
        spinState = AwardShown;
        // A collect with nothing gathered still pays the bet once: bet 50 and multiplier 3 give
        // 150, and 400 collected would give 1200.
        if (escapeCollected == 0) escapeCollected = totalBet;
        escapeAward = escapeMultiplier * escapeCollected;
        // Restamping leverStepTime fades the award panel in from this moment.
        leverStepTime = now;
        return;
    }
    if (!shown) return;
    // Credits are added only now, after the display time; a keep-searching window adds nothing and
    // just closes.
    if (window.content == Credits) escapeCollected += window.value;
    backToSearch();
}

void RivIduvuSlotGameClass::OpenWindowAt(int32_t x, int32_t y) {
    const int32_t chosen = WindowAt(x, y);
    if (chosen < 0) return;
    selection = chosen;
    // A bullhorn line is cut off when a window is picked, and its wait starts again.
    if (voiceSample && voiceSample->IsPlaying()) {
        voiceSample->Stop();
        RestartVoiceWait();
    }
    spinState = WindowOpening;
    const EscapeWindow& window = windows[chosen];
    const int32_t offset = static_cast<int32_t>(boardScrollOffset);
    // Both lights jump onto the chosen window in screen coordinates with their circling offset
    // cleared; StepSpotlight is not called while a window opens, so they stay there.
    for (Spotlight* light : {&leftSpotlight, &rightSpotlight}) {
        light->x = static_cast<float>(window.x - 53);
        light->y = static_cast<float>(window.y - offset) - 13.0f;
        light->offsetX = light->offsetY = 0.0f;
    }
    prisonerRevealStarted = 0;
    if (prisonerMovie) prisonerMovie->ShowFrame(0);
    const int32_t volume = EffectsVolumePercent();
    switch (window.content) {
    case Credits: {
        // The sound depends on the value relative to the bet: with bet 10, a value of 30 is above
        // 4 × 10 and plays sample 2, while 20 plays sample 0.
        const int32_t sample = window.value <= 2 * totalBet ? 0 : window.value <= 4 * totalBet ? 1 : 2;
        PlayOnceIfAudible(creditsSamples[sample], volume);
        break;
    }
    case Multiplier:
        PlayOnceIfAudible(findMultSample, volume);
        break;
    case Collect:
        PlayOnceIfAudible(collectSample, volume);
        break;
    default:
        break;
    }
    // Starts the reveal clock used by UpdateOpeningWindow and by the fade in DrawEscapeWall.
    leverStepTime = timeGetTime();
}

void RivIduvuSlotGameClass::CollectEscapeAward() {
    // The award goes on the bonus line and is added to the win meter and the last win before the
    // bonus ends.
    lineWins[bonusLineIndex] = escapeAward;
    AddToWin(escapeAward);
    lastWin += escapeAward;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

void RivIduvuSlotGameClass::DrawEscapeWall() {
    const uint32_t now = timeGetTime();
    const int32_t offset = static_cast<int32_t>(boardScrollOffset);
    for (int32_t side = 0; side < 2; ++side) {
        // Side columns at x 0 and 750 are built from two tile pictures at fixed wall heights and
        // scroll with the wall.
        const int32_t x = side == 0 ? 0 : 750;
        ZandorSurface* first = side == 0 ? sideLeftPictures[0] : sideRightPictures[0];
        ZandorSurface* second = side == 0 ? sideLeftPictures[1] : sideRightPictures[1];
        for (int32_t y : {400, 1000})
            if (first) first->Draw(x, y - offset);
        for (int32_t y : {0, 200, 600, 800})
            if (second) second->Draw(x, y - offset);
    }
    for (const EscapeWindow& window : windows)
        if (ZandorSurface* picture = windowPictures[std::clamp(window.picture, 0, 2)])
            picture->Draw(window.x, window.y - offset);
    // Fades from 0 to 255 over 1020 ms after leverStepTime, then holds.
    const int32_t revealAlpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 4, 255));
    const auto opening = [&](int32_t k) { return spinState == WindowOpening && k == selection; };
    const auto figure = [&](const EscapeWindow& window) -> ZandorSurface* {
        // Figure and content values outside their picture ranges draw nothing.
        return window.figure >= Bat && window.figure <= PrisonerFigure ? figurePictures[window.figure].get()
                                                                       : nullptr;
    };
    const auto label = [&](const EscapeWindow& window) -> ZandorSurface* {
        return window.content >= Collect && window.content <= Multiplier ? labelPictures[window.content].get()
                                                                         : nullptr;
    };
    for (int32_t k = 0; k < WindowCount; ++k) {
        const EscapeWindow& window = windows[k];
        const int32_t y = window.y - offset;
        // An opened window shows its figure and label at full strength; the window being opened
        // fades them in instead, or plays the prisoner movie.
        if (window.opened && !opening(k)) {
            if (ZandorSurface* picture = figure(window)) picture->Draw(window.x, y);
            if (ZandorSurface* picture = label(window)) picture->Draw(window.x, y);
        } else if (opening(k)) {
            if (window.figure == PrisonerFigure && prisonerMovie)
                prisonerMovie->Draw(window.x, y, window.x + WindowWidth, y + WindowHeight);
            else if (ZandorSurface* picture = figure(window))
                picture->DrawBlended(window.x, y, revealAlpha);
            if (ZandorSurface* picture = label(window)) picture->DrawBlended(window.x, y, revealAlpha);
        }
        // Bars are drawn over every window, opened or not.
        if (ZandorSurface* bars = barsPictures[std::clamp(window.bars, 0, 5)]) bars->Draw(window.x, y);
    }
    char text[32];
    // A second pass puts the label and value above the bars drawn in the first pass.
    for (int32_t k = 0; k < WindowCount; ++k) {
        const EscapeWindow& window = windows[k];
        if (!window.opened && !opening(k)) continue;
        const int32_t alpha = opening(k) ? revealAlpha : 255;
        const int32_t y = window.y - offset;
        if (ZandorSurface* picture = label(window)) picture->DrawBlended(window.x, y, alpha);
        text[0] = '\0';
        if (window.content == Credits) FormatNumber(text, window.value, false);
        // A multiplier shows as its value followed by '/'.
        if (window.content == Multiplier) std::snprintf(text, sizeof text, "%d/", window.value);
        if (text[0] && redFont)
            redFont->DrawText(window.x + 51, y + 46, text, kFontCenter | kFontCenterVertical, alpha);
    }
    // The hover frame marks the window that WindowAt found under the pointer during the search.
    if (spinState == WallSearch && selection >= 0 && selection < WindowCount && mouseOverPicture)
        mouseOverPicture->Draw(windows[selection].x, windows[selection].y - offset);
    // Spotlights are drawn after the windows, so their light and shadows lie over the wall.
    DrawSpotlightLeft();
    DrawSpotlightRight();
    if (spinState == WallIntro && instructionsPicture) instructionsPicture->Draw(267, 136);
    if (spinState == AwardShown) {
        // The award panel fades in from the leverStepTime set when the collect window opened.
        if (awardPicture) awardPicture->DrawBlended(267, 136, revealAlpha);
        if (redFont) {
            FormatNumber(text, escapeCollected, false);
            redFont->DrawText(364, 295, text, kFontCenterVertical, revealAlpha);
            FormatNumber(text, escapeMultiplier, false);
            redFont->DrawText(432, 336, text, kFontCenterVertical, revealAlpha);
            FormatNumber(text, escapeAward, false);
            redFont->DrawText(400, 404, text, kFontCenter | kFontCenterVertical, revealAlpha);
        }
    }
    if (meterMovie) {
        // The meter movie is stepped here, once per drawn frame.
        meterMovie->Update();
        meterMovie->Draw(272, 536, 528, 600);
    }
    if (redFont) {
        FormatNumber(text, escapeCollected, false);
        // The bottom meter shows the running credits right-aligned, with the multiplier beside
        // them.
        redFont->DrawText(349, 557, text, kFontRight | kFontCenterVertical);
        std::snprintf(text, sizeof text, "%d/", escapeMultiplier);
        redFont->DrawText(450, 557, text, kFontCenterVertical);
    }
}
