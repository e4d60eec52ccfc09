// The dashboard frame's hooks for machines that draw between its layers.
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::DrawBehindReelsAtRest() {}

void FiveReelSlotGameClass::DrawMetersLayer(bool afterReelOverlays) {
    if (afterReelOverlays) return;
    DrawMeters();
    DrawDashboardMessage();
}
