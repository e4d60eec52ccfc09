// The resume half of the end of a bonus game, shared by EndBonusGame and the machines whose bonus
// reports no round of its own.
#include "casino/GameManager.h"
#include "casino/MP3PlayerClass.h"
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::ResumeAfterBonusGame() {
    // Only what BeginBonusGame paused comes back: an unpaired call must not restart a running
    // ambience from its start.
    if (!TheJukebox || !bonusGamePausedSounds) return;
    bonusGamePausedSounds = 0;
    TheJukebox->EndSuspend();
    if (jukeboxPlayingAtBonus) TheJukebox->Play();
    if (TheGameManager) TheGameManager->ResumeAmbience();
    TheJukebox->SetVisible(true);
}
