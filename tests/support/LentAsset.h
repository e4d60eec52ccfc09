#pragma once
#include "media/Owned.h"

// Puts an object the test keeps into a machine's slot without handing it over, for a test that reads
// the object after the machine used it. The slot must be empty or hold another lent object, and the
// test calls Unlend before the slot would free it.
template <typename T> void Lend(Owned<T>& slot, T* object) {
    static_cast<void>(slot.release());
    slot.reset(object);
}
template <typename T> void Unlend(Owned<T>& slot) {
    static_cast<void>(slot.release());
}
