// Slot 58 of the machines that restart their animations when a free-spin round ends.
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::CallRestartAnimations() {
    RestartAnimations();
}
