// The free-spin chase: the prisoner and the cop run off, then after every free spin the prisoner runs
// onto a cell and the cops after him, until one lands on him and the car takes him away.
#include "machines/RivIduvu/RivIduvu.h"

using namespace RivIduvu;

// Until the chase is played, its trigger ends the spin.
void RivIduvuSlotGameClass::StartChaseTrigger() {
    inGameBonusTriggered = 0;
    EndSpin();
}
void RivIduvuSlotGameClass::StartPrisonerRun() {
    inGameBonusTriggered = 0;
    EndSpin();
}
void RivIduvuSlotGameClass::StartCopRun() {
    inGameBonusTriggered = 0;
    EndSpin();
}
void RivIduvuSlotGameClass::UpdateChase() {}
void RivIduvuSlotGameClass::DrawChase() {}
void RivIduvuSlotGameClass::SendCarAway() {}
void RivIduvuSlotGameClass::CloseChaseRound() {}
