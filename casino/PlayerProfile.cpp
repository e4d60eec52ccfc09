#include "casino/PlayerProfile.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "casino/SaveFailures.h"
#include "platform/Files.h"

PlayerProfile* CurrentProfile = new PlayerProfile();

namespace {
const char* const ProfileFolder = "..\\SavedData\\Vantaro\\";
const char* const LastPlayerFile = "..\\VantaroLastPlayerInfo.cfg";
constexpr std::string_view ProfileExtension = ".sav";

// The profile file is written and read field by field, little-endian, whatever the host.
class FieldWriter {
  public:
    explicit FieldWriter(uint8_t* out) : out(out) {}
    template <typename T> void Integer(T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            *out++ = static_cast<uint8_t>(bits >> (8 * i));
    }
    template <size_t N> void Bytes(const char (&field)[N]) {
        std::memcpy(out, field, N);
        out += N;
    }
    template <size_t N> void Bytes(const uint8_t (&field)[N]) {
        std::memcpy(out, field, N);
        out += N;
    }

  private:
    uint8_t* out;
};

class FieldReader {
  public:
    explicit FieldReader(const uint8_t* in) : in(in) {}
    template <typename T> void Integer(T& value) {
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::make_unsigned_t<T>>(*in++) << (8 * i);
        value = static_cast<T>(bits);
    }
    template <size_t N> void Bytes(char (&field)[N]) {
        std::memcpy(field, in, N);
        in += N;
    }
    template <size_t N> void Bytes(uint8_t (&field)[N]) {
        std::memcpy(field, in, N);
        in += N;
    }

  private:
    const uint8_t* in;
};

// One list of the seventeen fields in file order serves both directions.
template <typename Profile, typename Visitor> void VisitFields(Profile& p, Visitor& v) {
    v.Integer(p.playerId);
    v.Bytes(p.fileStem);
    v.Bytes(p.firstName);
    v.Bytes(p.lastName);
    v.Integer(p.realWorldBalance);
    v.Integer(p.dreamWorldBalance);
    v.Integer(p.vipPoints);
    v.Integer(p.reserved64);
    v.Integer(p.reserved32a);
    v.Integer(p.reserved32b);
    v.Bytes(p.creationDate);
    for (auto& favourite : p.favourites)
        v.Integer(favourite);
    v.Bytes(p.unlockBytes);
    v.Integer(p.adventureProgress);
    v.Integer(p.pathMovieShown);
    v.Integer(p.journalPending);
    v.Integer(p.lobbyHelpShown);
}

template <size_t N> std::string_view FieldText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           strncasecmp(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size()) == 0;
}
} // namespace

PlayerProfile::PlayerProfile() {
    for (auto& favourite : favourites)
        favourite = -1;
}

std::array<uint8_t, PlayerProfile::FileSize> PlayerProfile::ToBytes() const {
    std::array<uint8_t, FileSize> bytes{};
    FieldWriter writer(bytes.data());
    VisitFields(*this, writer);
    return bytes;
}

void PlayerProfile::FromBytes(const uint8_t* bytes, size_t size) {
    // Fields the data does not reach keep their values, down to the byte.
    std::array<uint8_t, FileSize> merged = ToBytes();
    if (size > 0) std::memcpy(merged.data(), bytes, size < FileSize ? size : FileSize);
    FieldReader reader(merged.data());
    VisitFields(*this, reader);
    // Text fields are printed and put into paths; a file need not terminate them.
    fileStem[sizeof fileStem - 1] = '\0';
    firstName[sizeof firstName - 1] = '\0';
    lastName[sizeof lastName - 1] = '\0';
    creationDate[sizeof creationDate - 1] = '\0';
}

std::string PlayerProfile::FilePath() const {
    std::string_view stem = FieldText(fileStem);
    if (!IsUsableFileStem(stem)) return {};
    return std::string(ProfileFolder) + std::string(stem) + std::string(ProfileExtension);
}

int PlayerProfile::Save() const {
    std::string path = FilePath();
    if (path.empty()) return 0;
    std::array<uint8_t, FileSize> bytes = ToBytes();
    errno = 0;
    bool saved = WriteGameFileAtomic(path, bytes.data(), bytes.size());
    ReportSave(SavedFile::Player, path, saved, errno);
    return saved ? 1 : 0;
}

void PlayerProfile::Load(const std::string& fileName) {
    if (!IsUsableProfileFileName(fileName)) return;
    FILE* f = OpenGameFile(ProfileFolder + fileName, "rb");
    if (!f) return;
    uint8_t bytes[FileSize];
    size_t n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    FromBytes(bytes, n);
    // The record belongs to the file it came from: a stem naming another file (a backup copied over, a
    // profile brought from another computer) would have the next save overwrite that player's file. A
    // stem that is no usable name marks a damaged record, which is never listed, played or saved.
    std::string_view stem(fileName.data(), fileName.size() - ProfileExtension.size());
    if (IsUsableFileStem(FieldText(fileStem)) && !EqualIgnoringCase(FieldText(fileStem), stem))
        SetProfileText(fileStem, stem);
}

bool IsUsableProfile(const PlayerProfile& profile) {
    return IsUsableFileStem(FieldText(profile.fileStem)) &&
           IsUsableNameInPath(FieldText(profile.firstName), sizeof profile.firstName - 1);
}

bool IsUsableNameInPath(std::string_view name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '\\' || c == '/' || c == ':') return false;
    }
    return true;
}

bool IsUsableFileStem(std::string_view stem) {
    return IsUsableNameInPath(stem, sizeof PlayerProfile::fileStem - 1) && stem != "." && stem != "..";
}

bool IsUsableProfileFileName(std::string_view fileName) {
    return EndsWithIgnoringCase(fileName, ProfileExtension) &&
           IsUsableFileStem(fileName.substr(0, fileName.size() - ProfileExtension.size()));
}

std::string FormatCreationDate(const std::tm& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", (date.tm_mon + 1) % 100, date.tm_mday % 100,
                  date.tm_year % 100);
    return text;
}

std::string TodaysCreationDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatCreationDate(local);
}

void NewProfile() {
    *CurrentProfile = PlayerProfile();
}

bool LoadLastPlayer() {
    std::vector<uint8_t> bytes;
    if (!ReadGameFile(LastPlayerFile, bytes)) {
        NewProfile();
        return false;
    }
    // Taken as it stands, up to the first zero byte; only a plain profile file name is used.
    std::string name(bytes.begin(), bytes.end());
    name.resize(strnlen(name.c_str(), name.size()));
    if (!IsUsableProfileFileName(name)) {
        NewProfile();
        return false;
    }
    // A profile the cashier would not list is not played either: the cashier opens instead.
    PlayerProfile loaded;
    loaded.Load(name);
    *CurrentProfile = IsUsableProfile(loaded) ? loaded : PlayerProfile();
    return true;
}

bool WriteLastPlayerFile(const PlayerProfile& profile) {
    std::string_view stem = FieldText(profile.fileStem);
    if (!IsUsableFileStem(stem)) return false;
    std::string text = std::string(stem) + std::string(ProfileExtension);
    errno = 0;
    bool saved = WriteGameFileAtomic(LastPlayerFile, text.data(), text.size());
    ReportSave(SavedFile::LastPlayer, LastPlayerFile, saved, errno);
    return saved;
}
