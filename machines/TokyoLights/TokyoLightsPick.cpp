// The sign board after the free spins: fifteen signs hide prizes, each collected pick opens one, and the
// two characters talk between the picks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/TokyoLights/TokyoLights.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace TokyoLights;

namespace {
constexpr int32_t BothCentred = kFontCenter | kFontCenterVertical;
// The board area where the background, zoom and end-frame pictures are placed.
constexpr Rect BoardRect{81, 12, 721, 492};
constexpr uint32_t IntroMs = 1750;
// Time for the characters to slide from off-screen to their resting places during the intro.
constexpr uint32_t SlideInMs = 750;
constexpr int32_t CharacterWidth = 246;
constexpr int32_t CharacterTop = 362;
// Resting left edges of the two characters; each is 246 wide and spans y 362 to 600.
constexpr int32_t MaleX = 78, FemaleX = 517;
constexpr int32_t IdleLineCount = 6;

// Elapsed ms divided by `divisor`, capped at 255. With divisor 4, full opacity is reached after
// 1020 ms. The unsigned subtraction keeps this right across a clock wrap.
int32_t FadeAlpha(uint32_t since, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>(255, (timeGetTime() - since) / divisor));
}
} // namespace

// Copies the fixed sign areas into the machine's own array, which the hit tests read.
void TokyoLightsSlotGameClass::SetUpSignAreas() {
    std::copy(std::begin(SignAreas), std::end(SignAreas), signAreas);
}

// Resets one round's state. secondScreenPicks is left alone, because it carries the picks
// collected in the free spins.
void TokyoLightsSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusTotal = 0;
    selectedSign = -1;
    DealSignPrizes();
    femaleMovieIndex = maleMovieIndex = 0;
    dialogueLine = dialoguePart = 0;
    idleTimeoutMs = 5000;
    idleTimerStart = now;
    dialoguePartStart = now;
    if (pickBonusMusic) pickBonusMusic->Play(MusicVolumePercent());
}

// Each sign gets a random entry of PrizeMultiples times the total bet. A multiple of 5 at a bet of
// 40 gives 200. All signs become unpicked.
void TokyoLightsSlotGameClass::DealSignPrizes() {
    std::fill(std::begin(signPicked), std::end(signPicked), 0);
    std::fill(std::begin(signPrizes), std::end(signPrizes), 0);
    for (int32_t& prize : signPrizes)
        prize = PrizeMultiples[RandomUInt32() % std::size(PrizeMultiples)] * totalBet;
}

int32_t TokyoLightsSlotGameClass::CountUnpickedSigns() const {
    return static_cast<int32_t>(std::count(std::begin(signPicked), std::end(signPicked), 0));
}

// When areas overlap, the lower-numbered sign wins.
int32_t TokyoLightsSlotGameClass::UnpickedSignAt(int32_t x, int32_t y) const {
    for (int32_t sign = 0; sign < SignCount; ++sign)
        if (!signPicked[sign] && PointInRect(x, y, signAreas[sign])) return sign;
    return -1;
}

void TokyoLightsSlotGameClass::UpdateBoard() {
    // After 5000 ms without a pick, an idle line is played. Idle lines skip ChooseDialogueLine, so
    // they set no used flags.
    if (int64_t{timeGetTime() - idleTimerStart} > idleTimeoutMs) {
        spinState = Dialogue;
        dialogueCategory = Idle;
        lastIdleLine = dialogueLine;
        // Retries until the line differs from the previous dialogueLine, whatever category that
        // line came from.
        do
            dialogueLine = static_cast<int32_t>(RandomUInt32() % IdleLineCount);
        while (dialogueLine == lastIdleLine);
        dialoguePart = 0;
        StartDialoguePart();
        return;
    }
    const int32_t hovered = UnpickedSignAt(GetMouseX(), GetMouseY());
    // The mouse-over sound plays only when the pointer moves onto a different unpicked sign, not
    // when it leaves to empty space.
    if (hovered != hoveredSign && hovered >= 0) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoveredSign = hovered;
}

// Runs when the reveal ends. The pick was already taken from secondScreenPicks at the click, so
// zero left means the bonus is over, whatever the prize.
void TokyoLightsSlotGameClass::FinishPrizeReveal() {
    const int32_t prize = selectedSign >= 0 && selectedSign < SignCount ? signPrizes[selectedSign] : 0;
    if (selectedSign >= 0 && selectedSign < SignCount) signPicked[selectedSign] = 1;
    bonusTotal += prize;
    if (secondScreenPicks <= 0) {
        StartDialogue(BonusOver);
        return;
    }
    // More picks than signs play on a fresh board.
    if (CountUnpickedSigns() == 0) DealSignPrizes();
    // Uses the same thresholds as the credit sound: up to 3 times the bet gets the average talk
    // and 8 times or more gets the good talk. Prizes in between return straight to the board
    // without talk.
    if (int64_t{prize} <= int64_t{3} * totalBet) {
        StartDialogue(AveragePick);
    } else if (int64_t{prize} >= int64_t{8} * totalBet) {
        StartDialogue(GoodPick);
    } else {
        spinState = Board;
        selectedSign = -1;
        RestartIdleTimer();
    }
}

// Leaving mid-bonus pays the prizes picked so far, the one on show before it joins the total too.
int64_t TokyoLightsSlotGameClass::UnpaidFeatureWinnings() const {
    // The transitions run before the bonus has started: its total is the last one's then.
    if (!bonusGameRunning || spinState == ToFreeSpins || spinState == ToPickBonus) return 0;
    // Board through BonusComplete are the states inside the bonus. The two transitions in that
    // range were already excluded above.
    if (spinState < Board || spinState > BonusComplete) return 0;
    int64_t shown = bonusTotal;
    // During the reveal, the prize on show is not yet in bonusTotal, so it is added here.
    if (spinState == PrizeReveal && selectedSign >= 0 && selectedSign < SignCount)
        shown += signPrizes[selectedSign];
    return shown;
}

// Pays the total into the free-spin win if free spins are still running, otherwise into the spin's
// win. Statistics are recorded before EndBonusGame, and EndSpin closes the spin last.
void TokyoLightsSlotGameClass::FinishBonus() {
    lineWins[bonusLineIndex] = bonusTotal;
    if (freeSpinsRunning)
        freeSpinWin += bonusTotal;
    else
        spinWin += bonusTotal;
    lastWin += bonusTotal;
    RecordBonusStatistics();
    if (pickBonusMusic) pickBonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// A click skips any talk except the bonus-over lines, opens a sign on the board, or leaves from
// the complete screen. It returns false in every case.
bool TokyoLightsSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const int32_t volume = EffectsVolumePercent();
    if (spinState == Dialogue && dialogueCategory != BonusOver) {
        SkipDialogue();
    } else if (spinState == Board) {
        const int32_t sign = UnpickedSignAt(x, y);
        if (sign < 0) return false;
        --secondScreenPicks;
        spinState = SignZoom;
        selectedSign = sign;
        // Update right after Play readies the zoom's first frame for this frame's draw.
        if (ZandorBinkMovie* zoom = signZoomMovies[sign]) {
            zoom->Stop();
            zoom->Play(false);
            zoom->Update();
        }
        PlayOnceIfAudible(signZoomSample, volume);
    } else if (spinState == BonusComplete) {
        spinState = LeavingBonus;
        if (starTransitionMovie) {
            starTransitionMovie->Stop();
            starTransitionMovie->Play(false);
            starTransitionMovie->Update();
        }
        PlayOnceIfAudible(starTransitionSample, volume);
    }
    return false;
}

// Layers are drawn in order: background, zoom or revealed sign, overlay, counters, complete
// picture, then the characters. The background is skipped while the zoom or end frame covers the
// board.
void TokyoLightsSlotGameClass::DrawPickBonus() {
    if (!bonusTriggered) return;
    const uint32_t now = timeGetTime();
    if (spinState != SignZoom && spinState != PrizeReveal && backgroundMovie) {
        backgroundMovie->Update();
        backgroundMovie->Draw(BoardRect.left, BoardRect.top, BoardRect.right, BoardRect.bottom);
    }
    const bool signShown = selectedSign >= 0 && selectedSign < SignCount;
    if (spinState == SignZoom && signShown && signZoomMovies[selectedSign]) {
        signZoomMovies[selectedSign]->Update();
        signZoomMovies[selectedSign]->Draw(BoardRect.left, BoardRect.top, BoardRect.right, BoardRect.bottom);
    }
    if (spinState == PrizeReveal && signShown) {
        // The prize backer and text fade in over about a second. The ':' glyph follows the digits.
        const int32_t alpha = FadeAlpha(leverStepTime, 4);
        if (signEndFrames[selectedSign]) signEndFrames[selectedSign]->Draw(BoardRect.left, BoardRect.top);
        if (fontBacker)
            fontBacker->DrawBlended(401 - fontBacker->Width() / 2, 252 - fontBacker->Height() / 2, alpha);
        char prize[32];
        std::snprintf(prize, sizeof prize, "%d:", signPrizes[selectedSign]);
        if (signFonts[selectedSign]) signFonts[selectedSign]->DrawText(401, 252, prize, BothCentred, alpha);
    }
    if (bonusOverlay) bonusOverlay->Draw(0, 0);
    // Remaining picks are drawn at half scale on the left, and the running total at the top.
    if (FontClass* font = signFonts[CounterFontSign]) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", secondScreenPicks);
        font->DrawTextScaled(44, 277, text, BothCentred, 0.5f);
        std::snprintf(text, sizeof text, "%d", bonusTotal);
        font->DrawText(392, 44, text, BothCentred);
    }
    if (spinState == BonusComplete && bonusCompletePicture)
        bonusCompletePicture->DrawBlended(112, 151, FadeAlpha(leverStepTime, 4));

    ZandorBinkMovie* male = CharacterMovie(Male);
    ZandorBinkMovie* female = CharacterMovie(Female);
    if (spinState == Intro) {
        // The characters slide in from the sides.
        const double t = static_cast<double>(now - leverStepTime) / SlideInMs;
        const int32_t maleX = std::clamp(static_cast<int32_t>(MaleX * t - 276 * (1 - t)), -276, MaleX);
        const int32_t femaleX = std::clamp(static_cast<int32_t>(FemaleX * t + 800 * (1 - t)), FemaleX, 800);
        if (male) male->Draw(maleX, CharacterTop, maleX + CharacterWidth, 600);
        if (female) female->Draw(femaleX, CharacterTop, femaleX + CharacterWidth, 600);
        // The names fade in over about 1.5 s.
        if (namesOverlay) namesOverlay->DrawBlended(50, 548, FadeAlpha(leverStepTime, 6));
        return;
    }
    // Picked signs are greyed during talk as well. Mouse-overs show only on the board, on every
    // unpicked sign under the pointer.
    if (spinState == Board || spinState == Dialogue) {
        const Point mouse{GetMouseX(), GetMouseY()};
        for (int32_t sign = 0; sign < SignCount; ++sign) {
            const HitRect& area = signAreas[sign];
            if (signPicked[sign]) {
                if (signGreyOuts[sign]) signGreyOuts[sign]->Draw(area.x, area.y);
            } else if (spinState == Board && signMouseOvers[sign] && PointInRect(mouse.x, mouse.y, area)) {
                signMouseOvers[sign]->Draw(area.x, area.y);
            }
        }
    }
    if (male) male->Draw(MaleX, CharacterTop, MaleX + CharacterWidth, 600);
    if (female) female->Draw(FemaleX, CharacterTop, FemaleX + CharacterWidth, 600);
    if (namesOverlay) namesOverlay->Draw(50, 548);
}

// ----- Dialogue -----

const DialogueLine* TokyoLightsSlotGameClass::CurrentDialogueLine() const {
    // The table's order matches the category numbers. Categories or lines out of range give null.
    static constexpr const DialogueLine* Lines[5] = {BonusStartLines, IdleLines, GoodPickLines,
                                                     AveragePickLines, BonusOverLines};
    if (dialogueCategory < 0 || dialogueCategory >= 5) return nullptr;
    if (dialogueLine < 0 || dialogueLine >= DialogueLineCounts[dialogueCategory]) return nullptr;
    return &Lines[dialogueCategory][dialogueLine];
}

// Each speaker has talking, yelling and bonus-over movies; the speaker's current index selects
// one. Any speaker that is not Female uses the male index.
ZandorBinkMovie* TokyoLightsSlotGameClass::CharacterMovie(int32_t speaker) const {
    const int32_t index = speaker == Female ? femaleMovieIndex : maleMovieIndex;
    if (speaker < 0 || speaker > 1 || index < 0 || index > 2) return nullptr;
    return characterMovies[speaker][index];
}

ZandorSample* TokyoLightsSlotGameClass::VoiceSample(int32_t speaker) const {
    return speaker == Female ? femaleVoiceSample.get() : maleVoiceSample.get();
}

void TokyoLightsSlotGameClass::RestartIdleTimer() {
    idleTimeoutMs = 5000;
    idleTimerStart = timeGetTime();
}

void TokyoLightsSlotGameClass::StartDialogue(int32_t category) {
    spinState = Dialogue;
    dialogueCategory = category;
    dialogueLine = ChooseDialogueLine();
    StartDialoguePart();
}

// No line of a category comes again before all of them have been spoken, over the machine's life.
int32_t TokyoLightsSlotGameClass::ChooseDialogueLine() {
    const int32_t category = std::clamp(dialogueCategory, 0, 4);
    const int32_t count = DialogueLineCounts[category];
    uint8_t* used = dialogueLinesUsed[category];
    if (std::all_of(used, used + count, [](uint8_t flag) { return flag != 0; }))
        std::fill(used, used + count, 0);
    int32_t line = 0;
    do
        line = static_cast<int32_t>(category == BonusStart ? RandomUInt32() & 3 : RandomUInt32() % count);
    while (used[line]);
    used[line] = 1;
    dialoguePart = 0;
    return line;
}

// Switches the speaker to the part's movie and loops it. It then streams the voice file from
// VoicesFolder and stamps the part's start.
void TokyoLightsSlotGameClass::StartDialoguePart() {
    const DialogueLine* line = CurrentDialogueLine();
    if (!line || dialoguePart < 0 || dialoguePart >= line->parts) return;
    const DialoguePart& part = line->part[dialoguePart];
    (part.speaker == Female ? femaleMovieIndex : maleMovieIndex) = part.movie;
    if (ZandorBinkMovie* movie = CharacterMovie(part.speaker)) {
        movie->Play(true);
        movie->Update();
    }
    if (ZandorSample* voice = VoiceSample(part.speaker)) {
        voice->OpenStream(std::string(VoicesFolder) + part.file);
        PlayOnceIfAudible(voice, EffectsVolumePercent());
    }
    dialoguePartStart = timeGetTime();
}

// Every category steps its parts the same way; the speaker's mouth moves while the voice plays and at
// least the part's listed time.
void TokyoLightsSlotGameClass::UpdateDialoguePart() {
    const DialogueLine* line = CurrentDialogueLine();
    // A missing line or part falls back to the board.
    if (!line || dialoguePart < 0 || dialoguePart >= line->parts) {
        spinState = Board;
        RestartIdleTimer();
        return;
    }
    const DialoguePart& part = line->part[dialoguePart];
    ZandorBinkMovie* movie = CharacterMovie(part.speaker);
    ZandorSample* voice = VoiceSample(part.speaker);
    const int32_t ms = dialogueDurations[dialogueCategory][dialogueLine][dialoguePart];
    // A part lasts until its voice stops or its listed time passes, whichever is later. With 2000
    // ms listed and a 2500 ms voice, it lasts 2500 ms.
    if ((voice && voice->IsPlaying()) || int64_t{timeGetTime() - dialoguePartStart} < ms) {
        if (movie) movie->Update();
        return;
    }
    int32_t& movieIndex = part.speaker == Female ? femaleMovieIndex : maleMovieIndex;
    if (dialogueCategory == BonusOver && dialogueLine < 6) {
        if (movie) {
            movie->Stop();
            movie->ShowFrame(BonusOverRestFrame);
        }
    } else {
        if (movie) movie->Stop();
        movieIndex = Talking;
        if (ZandorBinkMovie* talking = CharacterMovie(part.speaker)) {
            talking->Stop();
            talking->ShowFrame(0);
        }
    }
    if (dialoguePart + 1 < line->parts) {
        ++dialoguePart;
        StartDialoguePart();
        return;
    }
    // After the bonus-over talk the complete picture fades in from this stamp, and a click leaves
    // the bonus.
    if (dialogueCategory == BonusOver) {
        spinState = BonusComplete;
        leverStepTime = timeGetTime();
        return;
    }
    spinState = Board;
    hoveredSign = -1;
    RestartIdleTimer();
}

// Stops all of both characters' movies and voices, puts each back on the first talking frame, and
// returns to the board with a fresh idle timer.
void TokyoLightsSlotGameClass::SkipDialogue() {
    femaleMovieIndex = maleMovieIndex = Talking;
    for (int32_t speaker : {Female, Male}) {
        for (Owned<ZandorBinkMovie>& movie : characterMovies[speaker])
            if (movie) movie->Stop();
        if (ZandorBinkMovie* talking = CharacterMovie(speaker)) talking->ShowFrame(0);
        if (ZandorSample* voice = VoiceSample(speaker)) voice->Stop();
    }
    spinState = Board;
    hoveredSign = -1;
    RestartIdleTimer();
}
