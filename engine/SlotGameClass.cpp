#include "engine/SlotGameClass.h"

#include <limits>

#include "casino/GameManager.h"
#include "casino/PlayerProfile.h"
#include "casino/ProfileSums.h"

SlotGameClass::SlotGameClass(BDKClient* client, int unused) : CasinoGameClass(client, unused) {}

SlotGameClass::~SlotGameClass() {
    CashOut();
}

bool SlotGameClass::IsChallengeActive() {
    return TheGameManager && TheGameManager->HasActiveChallenge();
}

void SlotGameClass::ForfeitChallengeCredits() {
    if (!meterHoldsChallengeCredits || IsChallengeActive()) return;
    creditMeter = 0;
    meterHoldsChallengeCredits = 0;
}

bool SlotGameClass::InsertMoney(int64_t credits, int32_t denominationCents, bool dreamWorld) {
    ForfeitChallengeCredits();
    // Nothing to insert, or a cost or meter that no longer fits, moves no money.
    int64_t cost = 0;
    if (credits <= 0 || denominationCents <= 0 ||
        __builtin_mul_overflow(credits, int64_t{denominationCents}, &cost))
        return false;
    if (credits > int64_t{std::numeric_limits<int32_t>::max()} - creditMeter) return false;
    int64_t& balance = dreamWorld ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    if (balance < cost) return false;
    creditMeter += static_cast<int32_t>(credits);
    balance -= cost;
    // On disk at once, as a cash-out is: a game killed later restores at most the balance as it now
    // is, never the money the meter has played since.
    CurrentProfile->Save();
    return true;
}

void SlotGameClass::CashOut() {
    if (IsChallengeActive()) {
        meterHoldsChallengeCredits = 1;
        return;
    }
    ForfeitChallengeCredits();
    int64_t& balance = balanceMode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    const int64_t before = balance;
    balance = SaturatingAdd(balance, int64_t{creditMeter} * denomination);
    creditMeter = 0;
    // Money that reached the balance is on disk at once: a crash after a big cash-out must not lose it.
    if (balance != before) CurrentProfile->Save();
}

int64_t VipPointsForBet(int64_t amountBetCents) {
    if (amountBetCents <= 100) return 2;
    if (amountBetCents <= 500) return 4;
    if (amountBetCents <= 2500) return 6;
    if (amountBetCents <= 10000) return 8;
    if (amountBetCents <= 100000) return 9;
    return 10;
}

void SlotGameClass::AddVipPoints(int64_t amountBetCents) {
    CurrentProfile->vipPoints = SaturatingAdd(CurrentProfile->vipPoints, VipPointsForBet(amountBetCents));
}

uint8_t SlotGameClass::GetAmbienceKind() {
    return 3;
}
bool SlotGameClass::HandleKeyUp(int, int, int) {
    return true;
}
void SlotGameClass::LoadGraphics() {
    CasinoGameClass::LoadGraphics();
}
void SlotGameClass::UnloadGraphics() {
    CasinoGameClass::UnloadGraphics();
}
bool SlotGameClass::HasMachineStatistics() {
    return true;
}

void SlotGameClass::CreateInfoTextBox() {}
void SlotGameClass::CreateInfoList() {}
void SlotGameClass::SetInfoListFont() {}
void SlotGameClass::CreateInfoWidgetA() {}
void SlotGameClass::CreateInfoWidgetB() {}
void SlotGameClass::CreateInfoTableList() {}
void SlotGameClass::CreateInfoWidgetC() {}
void SlotGameClass::CreateInfoListThreeColumns() {}
void SlotGameClass::CreateInfoListOneColumn() {}
void SlotGameClass::OnDenominationChanged() {}
