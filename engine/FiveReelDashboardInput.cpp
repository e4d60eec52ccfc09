// The dashboard's clicks and keys: every button, the pay-table pages, leaving the machine, and the
// developer keys.
#include <algorithm>
#include <iterator>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/ScreenIds.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

using namespace dashboard;

namespace {
constexpr uint8_t Enter = 13;
constexpr uint8_t Escape = 27;
// The spin key.
constexpr uint8_t SpaceBar = ' ';

bool OneOf(int32_t state, int32_t a, int32_t b, int32_t c) {
    return state == a || state == b || state == c;
}

// A screen switch deletes the machine (at once, or once the input has been handled): callers return
// straight after it.
void SwitchTo(int screenId) {
    if (TheGameManager) TheGameManager->SwitchScreen(screenId);
}
} // namespace

// Stages run in order, and each one that takes the click ends it: the game's own handler, the
// bonus or feature, the pay table or panel, free spins, denomination, hand pay, the money box,
// insert money, collect, and last the buttons.
bool FiveReelSlotGameClass::HandleMouseDown(int x, int y, uint8_t*, uint8_t*) {
    if (HandleGameMouseDown(x, y)) return true;
    // In a bonus state or with a feature pending, every click goes to the bonus game.
    if (IsInBonusState() || spinState == SpinState::FeaturePending) {
        HandleBonusGameClick(x, y);
        return true;
    }

    const bool payTableShown = IsPayTableShown();
    const bool dashboardState =
        OneOf(spinState, SpinState::Idle, SpinState::ShowWins, SpinState::WinCollected);
    if (payTableShown ? HandlePayTablePageClick(x, y) : HandleDashboardPanelClick(x, y, dashboardState))
        return true;
    // During free spins, any click the earlier stages left untaken moves the round on.
    if (freeSpinsRunning) {
        ContinueFreeSpins();
        return true;
    }

    const bool challenge = IsChallengeActive();
    // A new denomination opens the insert-money box, which then takes the click.
    if (!challenge && !payTableShown && PointInRect(x, y, dashboardLayout.denominationArea) &&
        spinState == SpinState::Idle)
        SelectNextDenomination();
    if (spinState == SpinState::HandPay) {
        CashOutHandPay();
        return true;
    }
    if (moneyEntryOpen) {
        HandleMoneyEntryClick(x, y);
        return true;
    }
    if (!payTableShown && dashboardState) {
        const bool onInsertMoney = PointInRect(x, y, dashboardLayout.insertMoneyButtonArea);
        // Insert money shows pressed even in a challenge, where the box does not open.
        if (onInsertMoney) SetPressedButton(0);
        if (!challenge && (onInsertMoney || PointInRect(x, y, dashboardLayout.moneyAreas[0]) ||
                           PointInRect(x, y, dashboardLayout.moneyAreas[1]))) {
            OpenMoneyEntry();
            PlayButtonSound();
            return true;
        }
    }

    if (CollectOnClick(x, y, payTableShown)) return true;
    // On the pay table, a click that nothing took is reported as not handled.
    if (payTableShown) return false;
    return HandleDashboardButtonClick(x, y, challenge);
}

bool FiveReelSlotGameClass::HandlePayTablePageClick(int x, int y) {
    if (PointInRect(x, y, dashboardLayout.payTableBackArea)) {
        // Setting -1 closes the pay table, since IsPayTableShown then returns false.
        payTablePage = -1;
        PlayClickSound();
        SetPressedButton(6);
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.payTableNextArea)) {
        // Next on the last page does nothing but still takes the click.
        if (payTablePage < payTablePageCount - 1) {
            ++payTablePage;
            PlayClickSound();
            SetPressedButton(4);
        }
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.payTablePreviousArea)) {
        // From the first page this goes back to the game.
        --payTablePage;
        PlayClickSound();
        SetPressedButton(5);
        return true;
    }
    return false;
}

bool FiveReelSlotGameClass::HandleDashboardPanelClick(int x, int y, bool dashboardState) {
    if (PointInRect(x, y, dashboardLayout.namePlateArea)) return true;
    if (PointInRect(x, y, dashboardLayout.logoArea)) {
        OnLogoClicked();
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.payTableButtonArea) && dashboardState) {
        payTablePage = 0;
        PlayClickSound();
        return true;
    }
    return false;
}

// A finished result is cleared and the click goes on to the button under it; a win still being
// counted is collected and the click ends there.
bool FiveReelSlotGameClass::CollectOnClick(int x, int y, bool payTableShown) {
    const bool onPayTableOrSound =
        PointInRect(x, y, dashboardLayout.payTableButtonArea) || PointInRect(x, y, soundButtonArea);
    // A triggered bonus keeps the finished result. Clicks on the pay-table or sound buttons, or on
    // the pay table itself, leave results in place.
    if (spinState == SpinState::WinCollected && !bonusTriggered && !onPayTableOrSound && !payTableShown) {
        ClearSpinResults();
        spinState = SpinState::Idle;
    }
    if (spinState == SpinState::ShowWins && !onPayTableOrSound && !payTableShown) {
        // winPending is read before CollectWin runs; with nothing won, the click goes on to the
        // button under it.
        const bool winPending = spinWin > 0;
        CollectWin(false);
        if (winPending) return true;
    }
    return false;
}

bool FiveReelSlotGameClass::HandleDashboardButtonClick(int x, int y, bool challenge) {
    // Lobby and cashier work only at rest and cash out first; in a challenge the leave popup shows
    // instead of the screen switch.
    if (PointInRect(x, y, dashboardLayout.lobbyButtonArea) && spinState == SpinState::Idle) {
        PlayButtonSound();
        CashOut();
        if (challenge) {
            TheGameManager->ShowLeaveChallengePopup();
            return true;
        }
        SwitchTo(kLobbyScreenId);
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.linesButtonArea)) {
        CycleLines();
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.betOneButtonArea)) {
        CycleBetPerLine();
        return true;
    }
    if (PointInRect(x, y, spinButtonArea)) {
        Spin();
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.maxBetButtonArea)) {
        SpinMaxBet();
        return true;
    }
    if (PointInRect(x, y, dashboardLayout.cashierButtonArea) && spinState == SpinState::Idle) {
        SetPressedButton(1);
        CashOut();
        PlayButtonSound();
        if (challenge) {
            TheGameManager->ShowLeaveChallengePopup();
            return true;
        }
        SwitchTo(kCashierScreenId);
        return true;
    }
    // The sound button does nothing during free spins.
    if (PointInRect(x, y, soundButtonArea) && !freeSpinsRunning) {
        ToggleSoundButton();
        return true;
    }
    return false;
}

void FiveReelSlotGameClass::ToggleSoundButton() {
    PlayButtonSound();
    soundOn = !soundOn;
    if (spinMusicSample) {
        // Turning the sound on restarts the music loop only in StartReels or ReelsSpinning;
        // turning it off fades a playing loop over 1500 ms.
        if (soundOn && !spinMusicSample->IsPlaying() &&
            (spinState == SpinState::StartReels || spinState == SpinState::ReelsSpinning))
            spinMusicSample->PlayLooped(MusicVolumePercent());
        else if (!soundOn && spinMusicSample->IsPlaying())
            spinMusicSample->FadeOut(1500, MusicVolumePercent(), kFadeOutPause);
    }
}

bool FiveReelSlotGameClass::HandleRightMouseDown(int x, int y, uint8_t*, uint8_t*) {
    // A right click steps the denomination back under the same conditions StepDenomination checks,
    // but only on the denomination area.
    if (IsChallengeActive() || IsPayTableShown() || spinState != SpinState::Idle) return false;
    if (!PointInRect(x, y, dashboardLayout.denominationArea)) return false;
    return SelectPreviousDenomination();
}

bool FiveReelSlotGameClass::HandleMouseMove(int x, int y) {
    // Flags are cleared on every move, so at most one is set; while the money box is open or an
    // in-game bonus runs, nothing lights.
    std::fill(std::begin(hoverFlags), std::end(hoverFlags), 0);
    if (HandleGameMouseMove(x, y)) return true;
    if (moneyEntryOpen || inGameBonusRunning) return false;
    const HitRect* buttons[] = {&dashboardLayout.lobbyButtonArea,       &dashboardLayout.payTableButtonArea,
                                &dashboardLayout.linesButtonArea,       &dashboardLayout.betOneButtonArea,
                                &dashboardLayout.maxBetButtonArea,      &spinButtonArea,
                                &dashboardLayout.insertMoneyButtonArea, &dashboardLayout.cashierButtonArea};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        if (PointInRect(x, y, *buttons[i])) {
            hoverFlags[i] = 1;
            return true;
        }
    }
    // The sound button lights only while the sound is on; when off it already shows pressed.
    if (soundOn && PointInRect(x, y, soundButtonArea)) {
        hoverFlags[std::size(buttons)] = 1;
        return true;
    }
    return false;
}

void FiveReelSlotGameClass::HandleMouseHeld(int, int) {}

bool FiveReelSlotGameClass::HandleMouseUp(int, int) {
    return false;
}

bool FiveReelSlotGameClass::HandleKeyDown(int, int, int) {
    return false;
}

bool FiveReelSlotGameClass::HandleChar(uint8_t character, int, int, uint8_t*, uint8_t*) {
    // A pending feature swallows every key.
    if (spinState == SpinState::FeaturePending) return true;
    if (moneyEntryOpen) {
        // Keys the money box does not use move free spins on, except Enter.
        if (!HandleMoneyEntryChar(character) && freeSpinsRunning && character != Enter) ContinueFreeSpins();
        return true;
    }

    bool used = false;
    // used records a digit key, so the key is reported handled even when nothing below takes it.
    if (BonusCheatEnabled && HandleDeveloperKey(character, &used)) return true;

    const bool noFeature = !freeSpinsRunning && !bonusGameRunning && !inGameBonusRunning && !IsInBonusState();
    switch (character) {
    case Escape:
        return LeaveOnEscape();
    case SpaceBar:
    case 'M':
    case 'm':
    case 'N':
    case 'n':
    case 'L':
    case 'l':
        HandleSpinKey(character);
        return true;
    case '.':
    case '>':
        return NextPayTablePageByKey(noFeature);
    case ',':
    case '<':
        return PreviousPayTablePageByKey(noFeature);
    default:
        break;
    }

    // During free spins, any other key except Enter moves the round on.
    if (freeSpinsRunning && character != Enter) {
        ContinueFreeSpins();
        return true;
    }
    return used;
}

// The key's collect step: a win still being counted is collected and the key does nothing more; a
// finished result is cleared and the key goes on. True when the key is done.
bool FiveReelSlotGameClass::CollectBeforeKey() {
    // Free spins have no collect step here, so the key always goes on.
    if (freeSpinsRunning) return false;
    if (spinState == SpinState::WinCollected && !bonusTriggered) {
        ClearSpinResults();
        spinState = SpinState::Idle;
    } else if (spinState == SpinState::ShowWins) {
        const bool winPending = spinWin > 0;
        CollectWin(true);
        if (winPending) return true;
    }
    return false;
}

// The developer keys choose the feature the next stops show; during free spins they then also reach
// the free-spin round like any other key. True when the key is done.
bool FiveReelSlotGameClass::HandleDeveloperKey(uint8_t character, bool* used) {
    if (character >= '1' && character <= '7') {
        // '1' to '7' give forcedOutcome 0 to 6, and the function returns false so the key still
        // reaches free spins and the rest of HandleChar.
        forcedOutcome = character - '1';
        if (freeSpinsRunning) forceFeature = 1;
        *used = true;
    } else if ((character == 'B' || character == 'b') && !freeSpinsRunning) {
        if (CollectBeforeKey()) return true;
        SpinMaxBet();
        forceFeature = 1;
        return true;
    }
    return false;
}

bool FiveReelSlotGameClass::LeaveOnEscape() {
    // Leaving works only at rest and outside free spins; in a challenge the challenges are cleared
    // and the adventure screen shows instead of the lobby.
    if (spinState != SpinState::Idle || freeSpinsRunning) return false;
    PlayButtonSound();
    PlayButtonSound();
    CashOut();
    if (IsChallengeActive()) {
        TheGameManager->ClearChallenges();
        SwitchTo(kAdventureScreenId);
    } else {
        SwitchTo(kLobbyScreenId);
    }
    return true;
}

void FiveReelSlotGameClass::HandleSpinKey(uint8_t character) {
    if (freeSpinsRunning) {
        ContinueFreeSpins();
        return;
    }
    if (CollectBeforeKey()) return;
    // Space spins, M spins at max bet, N cycles the bet per line, and L, the only key left, cycles
    // the lines.
    if (character == SpaceBar)
        Spin();
    else if (character == 'M' || character == 'm')
        SpinMaxBet();
    else if (character == 'N' || character == 'n')
        CycleBetPerLine();
    else
        CycleLines();
}

bool FiveReelSlotGameClass::NextPayTablePageByKey(bool noFeature) {
    if (!noFeature) return false;
    if (!IsPayTableShown()) {
        // From outside, the key opens the pay table in the same states as the button; inside, it
        // moves forward a page, and on the last page it does nothing but still counts as handled.
        if (!OneOf(spinState, SpinState::Idle, SpinState::ShowWins, SpinState::WinCollected)) return false;
        payTablePage = 0;
        PlayClickSound();
    } else if (payTablePage < payTablePageCount - 1) {
        ++payTablePage;
        PlayClickSound();
        SetPressedButton(4);
    }
    return true;
}

bool FiveReelSlotGameClass::PreviousPayTablePageByKey(bool noFeature) {
    if (!noFeature || !IsPayTableShown()) return false;
    // From page 0 this reaches -1, which closes the pay table.
    --payTablePage;
    PlayClickSound();
    SetPressedButton(6);
    return true;
}
