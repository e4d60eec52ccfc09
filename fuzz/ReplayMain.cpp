// Runs every stored input of every target once: fuzz/corpus/<Target>/*. A target without stored
// inputs fails, so a new target cannot slip in untried.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {
// The registry lives in a function-local static so that targets registering from other files'
// static initialisers before main find it already built, whatever order those files initialise in.
std::map<std::string, FuzzRegistry::Body>& Targets() {
    static std::map<std::string, FuzzRegistry::Body> targets;
    return targets;
}
} // namespace

// A second target with the same name replaces the first one's body.
bool FuzzRegistry::Add(const char* name, Body body) {
    Targets()[name] = body;
    return true;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER [TARGET...]\n", argv[0]);
        return 2;
    }
    fs::path corpus = fs::absolute(argv[1]);
    std::vector<std::string> only(argv + 2, argv + argc);
    int failed = 0;
    // Targets run in name order, the map's order.
    for (const auto& [name, body] : Targets()) {
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        std::vector<fs::path> inputs;
        std::error_code error;
        // The error is ignored, so a missing folder leaves inputs empty and is counted as a
        // failure below.
        for (const auto& entry : fs::directory_iterator(corpus / name, error))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        // Sorted so that inputs replay in the same order on every run.
        std::sort(inputs.begin(), inputs.end());
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no stored inputs in %s\n", name.c_str(), (corpus / name).c_str());
            ++failed;
            continue;
        }
        for (const fs::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            // The body's return value is ignored, so a bad input shows only by crashing or
            // aborting the process.
            body(bytes.data(), bytes.size());
        }
        std::printf("%s: %zu inputs\n", name.c_str(), inputs.size());
    }
    // Exits with 1 when any selected target had no stored inputs.
    return failed ? 1 : 0;
}
