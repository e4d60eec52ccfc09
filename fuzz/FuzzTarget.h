#pragma once
#include <cstddef>
#include <cstdint>

// A fuzz target is one function fed with one input. Built for libFuzzer (scripts/fuzz) each target
// file becomes its own program; built normally, every target joins the replay program that runs each
// stored input once, so an input that once crashed keeps being tried by the tests.
//
//   VANTARO_FUZZ_TARGET(Psd) {
//       ... use data and size ...
//       return 0;
//   }
//
// The name is also the folder of the target's inputs under fuzz/corpus/.

namespace FuzzRegistry {
using Body = int (*)(const uint8_t* data, size_t size);
// Called by the replay build's targets before main; returns true so it can initialise a static.
bool Add(const char* name, Body body);
} // namespace FuzzRegistry

#ifdef VANTARO_LIBFUZZER
#define VANTARO_FUZZ_TARGET(Name)                                                                            \
    static int Name##FuzzBody(const uint8_t* data, size_t size);                                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                \
        return Name##FuzzBody(data, size);                                                                   \
    }                                                                                                        \
    static int Name##FuzzBody(const uint8_t* data, size_t size)
#else
#define VANTARO_FUZZ_TARGET(Name)                                                                            \
    static int Name##FuzzBody(const uint8_t* data, size_t size);                                             \
    [[maybe_unused]] static const bool Name##FuzzAdded = FuzzRegistry::Add(#Name, Name##FuzzBody);           \
    static int Name##FuzzBody(const uint8_t* data, size_t size)
#endif
