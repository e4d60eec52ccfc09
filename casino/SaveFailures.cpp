/*
 * Tracks, for each saved file, whether its saves are currently failing. ReportSave uses that flag
 * to show a box on the first failure in a row and to send later ones to the debug log; a good save
 * clears the flag. The reason text comes from the path when the path explains the failure: the
 * folder is missing or is not a folder, or the target itself is a folder. Otherwise it comes from
 * the errno passed in, or EIO when that is 0.
 */
#include "casino/SaveFailures.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/DebugLog.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {
constexpr int FileKinds = 4;
// Indexed by the SavedFile value cast to int, so FileKinds must cover all four enumerators.
bool failing[FileKinds] = {};

const char* FileTitle(SavedFile file) {
    switch (file) {
    case SavedFile::Player:
        return "player file";
    case SavedFile::Statistics:
        return "statistics file";
    case SavedFile::Preferences:
        return "preferences file";
    case SavedFile::LastPlayer:
        return "last player file";
    }
    return "file";
}

// A write that stops at the path leaves no error number of its own; the path itself tells why.
int ErrorOfPath(const std::string& gamePath, int error) {
    namespace fs = std::filesystem;
    std::string normal = NormalisePath(gamePath);
    size_t slash = normal.rfind('/');
    if (slash != std::string::npos) {
        std::string folder = ResolvePath(normal.substr(0, slash));
        std::error_code ignored;
        // A folder part that resolves to an empty string is taken as a folder that does not exist.
        if (folder.empty()) return ENOENT;
        if (!fs::is_directory(folder, ignored)) return ENOTDIR;
    }
    std::string target = ResolvePath(normal);
    std::error_code ignored;
    if (!target.empty() && fs::is_directory(target, ignored)) return EISDIR;
    return error != 0 ? error : EIO;
}

std::string Reason(int error) {
    std::string text = std::strerror(error);
    // Only the first letter is lowered, so the strerror text reads on naturally after "could not
    // be saved: ".
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}
} // namespace

void ReportSave(SavedFile file, const std::string& gamePath, bool saved, int error) {
    bool& failed = failing[static_cast<int>(file)];
    if (saved) {
        failed = false;
        return;
    }
    std::string text = std::string("The ") + FileTitle(file) +
                       " could not be saved: " + Reason(ErrorOfPath(gamePath, error));
    if (!failed) {
        failed = true;
        ShowMessageBox("Save Error", text);
    } else {
        DebugLog((text + " (" + gamePath + ")\n").c_str());
    }
}

void ForgetSaveFailures() {
    for (bool& failed : failing)
        failed = false;
}
