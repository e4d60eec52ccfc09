#pragma once
#include <cstdint>

#include "casino/CasinoGameClass.h"

// A screen with a credit meter: credits on the machine worth `denomination` cents each, and the money
// moves between the meter and the current player's balances.
class SlotGameClass : public CasinoGameClass {
  public:
    SlotGameClass(BDKClient* client, int unused);
    // Cashes the meter out before the screen goes.
    ~SlotGameClass() override;

    // Takes credits x denomination cents from the chosen balance onto the meter. Nothing moves, and
    // the answer is false, when the balance is short or there is nothing to insert.
    bool InsertMoney(int64_t credits, int32_t denominationCents, bool dreamWorld);
    // Puts the meter's value back into the current mode's balance, which stops at the 64-bit limit. In a
    // challenge the meter keeps its credits; credits won in a challenge never reach a balance.
    void CashOut();
    // VIP points for one paid spin of the given amount in cents; they stop at the 64-bit limit.
    void AddVipPoints(int64_t amountBetCents);
    // True while an adventure challenge runs: spins are free and no money moves.
    static bool IsChallengeActive();

    uint8_t GetAmbienceKind() override;
    bool HandleKeyUp(int virtualKey, int x, int y) override;
    void LoadGraphics() override;
    void UnloadGraphics() override;
    bool HasMachineStatistics() override;

    // Slots 43 to 51 exist in the table but nothing calls them.
    virtual void CreateInfoTextBox();
    virtual void CreateInfoList();
    virtual void SetInfoListFont();
    virtual void CreateInfoWidgetA();
    virtual void CreateInfoWidgetB();
    virtual void CreateInfoTableList();
    virtual void CreateInfoWidgetC();
    virtual void CreateInfoListThreeColumns();
    virtual void CreateInfoListOneColumn();
    // Slot 52: after the denomination changed.
    virtual void OnDenominationChanged();

  protected:
    // Empties a meter of challenge credits once the challenge is over.
    void ForfeitChallengeCredits();

  public:
    int32_t creditMeter = 0;
    int32_t denomination = 5;
    // Set while the meter holds credits played for in an adventure challenge; they are worth nothing
    // outside it, so a cash-out after the challenge drops them instead of paying them.
    uint8_t meterHoldsChallengeCredits = 0;
};

// VIP points earned by one paid spin of the given amount in cents.
int64_t VipPointsForBet(int64_t amountBetCents);
