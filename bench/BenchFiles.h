#pragma once
// Files the benchmarks make for themselves. Game paths are always relative to the working folder, so
// the benchmark moves into a temporary folder of its own and names the files from there.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

inline std::string WriteBenchFile(const char* name, const std::vector<uint8_t>& bytes) {
    static const bool moved = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vantaro-bench";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::filesystem::current_path(folder, error);
        return !error;
    }();
    if (!moved) return "";
    if (FILE* file = std::fopen(name, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return name;
}
