#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Golden file contents are built here one field at a time, little-endian, independent of the code's
// own encoders.
struct ByteBuilder {
    std::vector<uint8_t> bytes;

    ByteBuilder& Int(uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    ByteBuilder& I32(int64_t value) { return Int(static_cast<uint64_t>(value), 4); }
    ByteBuilder& I64(int64_t value) { return Int(static_cast<uint64_t>(value), 8); }
    ByteBuilder& Byte(uint8_t value) { return Int(value, 1); }
    // Raw bytes padded with zeros to the field's size.
    ByteBuilder& Text(const std::string& text, size_t size) {
        for (size_t i = 0; i < size; ++i)
            bytes.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
        return *this;
    }
    ByteBuilder& Zeros(size_t size) { return Text("", size); }
};

// Every file below a folder, relative to it: shows that nothing was written anywhere.
inline std::set<std::string> FilesUnder(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}
