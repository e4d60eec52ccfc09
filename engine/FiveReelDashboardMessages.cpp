// The plain dashboard message, for machines that draw it where the engine draws a feature's win.
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::DrawDashboardMessages() {
    DrawDashboardMessageLines(false);
}
