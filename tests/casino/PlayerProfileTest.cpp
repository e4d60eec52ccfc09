/*
 * Tests the player profile. The profile is a fixed 240-byte record saved to and loaded from a file
 * named after its stem in the save folder. The tests also cover the last-player file that picks
 * which profile loads at start, the checks that keep every read and write to plain names inside
 * that folder, and the creation date's format. FullProfile and FullProfileBytes build the same
 * record two ways, through its fields and as the bytes expected on disk, so tests can compare
 * ToBytes or file contents with one golden copy. SetUp and TearDown reset the global
 * CurrentProfile through NewProfile, and root supplies a temporary game folder.
 */
#include <cstring>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "tests/casino/FileFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

// ToBytes returns a fixed-size array; it is copied into a vector so it can be compared with
// ByteBuilder output and file contents.
std::vector<uint8_t> ToVector(const std::array<uint8_t, PlayerProfile::FileSize>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A profile with a distinct value in every field, the reserved ones included, and stale bytes after
// the terminators of the text fields.
PlayerProfile FullProfile() {
    PlayerProfile p;
    p.playerId = 1234567;
    SetProfileText(p.fileStem, "Ann1234567");
    SetProfileText(p.firstName, "Ann");
    // memcpy copies the name, its NUL and three more bytes, so the field carries stale text after
    // its terminator that must survive a save and a load.
    std::memcpy(p.lastName, "Lee\0old", 7);
    // Every byte of this value differs, so a field written in the wrong byte order would not
    // match.
    p.realWorldBalance = 0x0102030405060708;
    p.dreamWorldBalance = -250000;
    p.vipPoints = 0x7fffffff01;
    p.reserved64 = -2;
    p.reserved32a = 0x11223344;
    p.reserved32b = -7;
    SetProfileText(p.creationDate, "03/14/06");
    for (int i = 0; i < 10; ++i)
        p.favourites[i] = i % 3 == 0 ? -1 : 10 * i;
    for (int i = 0; i < 5; ++i)
        p.unlockBytes[i] = static_cast<uint8_t>(i % 2);
    p.adventureProgress = 45;
    p.pathMovieShown = 0;
    p.journalPending = 2;
    p.lobbyHelpShown = 1;
    return p;
}

// The file layout in order: id (4 bytes), stem (64), first name (32), last name (32), three 64-bit
// values, a 64-bit and two 32-bit reserved values, date (16), ten 32-bit favourites, five unlock
// bytes, a 32-bit progress value and three flag bytes, which adds up to 240.
std::vector<uint8_t> FullProfileBytes() {
    ByteBuilder b;
    b.I32(1234567).Text("Ann1234567", 64).Text("Ann", 32).Text(std::string("Lee\0old", 7), 32);
    b.I64(0x0102030405060708).I64(-250000).I64(0x7fffffff01);
    b.I64(-2).I32(0x11223344).I32(-7);
    b.Text("03/14/06", 16);
    for (int i = 0; i < 10; ++i)
        b.I32(i % 3 == 0 ? -1 : 10 * i);
    for (int i = 0; i < 5; ++i)
        b.Byte(static_cast<uint8_t>(i % 2));
    b.I32(45).Byte(0).Byte(2).Byte(1);
    return b.bytes;
}

class PlayerProfileTest : public ::testing::Test {
  protected:
    // Resetting both before and after keeps one test's CurrentProfile from reaching the next.
    void SetUp() override { NewProfile(); }
    void TearDown() override { NewProfile(); }
    TempGameRoot root;
};

TEST_F(PlayerProfileTest, ANewProfileHoldsTheNewPlayerValues) {
    ByteBuilder b;
    // A new player is all zeros except the ten favourites at -1 and the first two of the three
    // flag bytes at 1.
    b.I32(0).Zeros(64 + 32 + 32).I64(0).I64(0).I64(0).I64(0).I32(0).I32(0).Zeros(16);
    for (int i = 0; i < 10; ++i)
        b.I32(-1);
    b.Zeros(5).I32(0).Byte(1).Byte(1).Byte(0);
    ASSERT_EQ(b.bytes.size(), 240u);
    EXPECT_EQ(ToVector(PlayerProfile().ToBytes()), b.bytes);

    *CurrentProfile = FullProfile();
    // NewProfile resets a fully filled CurrentProfile to exactly the new-player bytes.
    NewProfile();
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), b.bytes);
}

TEST_F(PlayerProfileTest, SavesEveryFieldInFileOrderAndLoadsItBackByteForByte) {
    // Save returns 1 on success and writes to the stem plus ".sav" in the save folder.
    ASSERT_EQ(FullProfile().Save(), 1);
    const std::vector<uint8_t> golden = FullProfileBytes();
    ASSERT_EQ(golden.size(), 240u);
    EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Ann1234567.sav"), golden);

    PlayerProfile loaded;
    loaded.Load("Ann1234567.sav");
    EXPECT_EQ(ToVector(loaded.ToBytes()), golden);
    EXPECT_EQ(loaded.reserved64, -2);
    EXPECT_EQ(loaded.reserved32b, -7);
    EXPECT_EQ(loaded.dreamWorldBalance, -250000);

    // Saving again replaces the file whole with the same bytes.
    root.WriteFile("SavedData/Vantaro/Ann1234567.sav", std::vector<uint8_t>(500, 0xee));
    ASSERT_EQ(loaded.Save(), 1);
    EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Ann1234567.sav"), golden);
}

TEST_F(PlayerProfileTest, AShortFileFillsOnlyTheBytesItReachesAndALongOneOnlyItsFirst240) {
    // 70 bytes: the id, the stem and the first two bytes of the first name.
    ByteBuilder b;
    // Text with width 2 writes only "Zo" with no terminator, which gives 4 + 64 + 2 = 70 bytes.
    b.I32(99).Text("Zed99", 64).Text("Zo", 2);
    root.WriteFile("SavedData/Vantaro/Zed99.sav", b.bytes);
    PlayerProfile p = FullProfile();
    p.Load("Zed99.sav");
    std::vector<uint8_t> expected = FullProfileBytes();
    // What is expected is the full record with only its first 70 bytes overwritten by the file's.
    std::copy(b.bytes.begin(), b.bytes.end(), expected.begin());
    EXPECT_EQ(ToVector(p.ToBytes()), expected);
    // The first name reads "Zon" because only its first two bytes changed, and the old third byte
    // and NUL stayed.
    EXPECT_STREQ(p.firstName, "Zon");

    std::vector<uint8_t> longFile = FullProfileBytes();
    // Padding the golden bytes to 400 shows that only the first 240 are read.
    longFile.resize(400, 0x55);
    root.WriteFile("SavedData/Vantaro/Ann1234567.sav", longFile);
    PlayerProfile q;
    q.Load("Ann1234567.sav");
    EXPECT_EQ(ToVector(q.ToBytes()), FullProfileBytes());
}

TEST_F(PlayerProfileTest, AFileThatCannotBeOpenedLeavesTheRecordUnchanged) {
    PlayerProfile p = FullProfile();
    // Loading a file that does not exist changes no byte of the record.
    p.Load("Nobody1.sav");
    EXPECT_EQ(ToVector(p.ToBytes()), FullProfileBytes());
}

TEST_F(PlayerProfileTest, TextFieldsWithoutTerminatorAreCutOnLoad) {
    ByteBuilder b;
    // Each text field is filled to its full width with no NUL, and loading ends each one a byte
    // early: 63, 31, 31 and 15 characters.
    b.I32(5).Text(std::string(64, 'S'), 64).Text(std::string(32, 'F'), 32).Text(std::string(32, 'L'), 32);
    b.I64(0).I64(0).I64(0).I64(0).I32(0).I32(0).Text(std::string(16, '9'), 16);
    root.WriteFile("SavedData/Vantaro/" + std::string(63, 'S') + ".sav", b.bytes);
    PlayerProfile p;
    p.Load(std::string(63, 'S') + ".sav");
    EXPECT_EQ(std::string(p.fileStem), std::string(63, 'S'));
    EXPECT_EQ(std::string(p.firstName), std::string(31, 'F'));
    EXPECT_EQ(std::string(p.lastName), std::string(31, 'L'));
    EXPECT_EQ(std::string(p.creationDate), std::string(15, '9'));
    // The cut stem is an ordinary name again, the file's own.
    ASSERT_EQ(p.Save(), 1);
    // The save lands under that 63-character stem, and the file it writes is the standard 240
    // bytes.
    EXPECT_EQ(root.ReadFile("SavedData/Vantaro/" + std::string(63, 'S') + ".sav").size(), 240u);
}

// A profile whose stored stem names another file: a backup copied over, or a file brought from another
// computer. The loaded record is saved back to its own file and never over the other player's.
TEST_F(PlayerProfileTest, AProfileIsSavedOnlyToTheFileItWasReadFrom) {
    PlayerProfile bob;
    bob.playerId = 9;
    SetProfileText(bob.fileStem, "Bob9");
    SetProfileText(bob.firstName, "Bob");
    SetProfileText(bob.lastName, "Good");
    bob.realWorldBalance = 999999;
    bob.dreamWorldBalance = 999999;
    // The other player's bytes are captured once so that file can be rewritten before each case
    // and checked afterwards.
    const auto bobBytes = bob.ToBytes();
    struct Case {
        std::string storedStem;
        std::string stemAfterLoad;
    } cases[] = {
        {"Bob9", "Ann5"},  {"BOB9", "Ann5"},
        {"Ann5x", "Ann5"}, {"ann5", "ann5"}, // the same name in another case is the same file
        {"Ann5", "Ann5"},
    };
    for (const Case& c : cases) {
        root.WriteFile("SavedData/Vantaro/Bob9.sav", std::vector<uint8_t>(bobBytes.begin(), bobBytes.end()));
        ByteBuilder ann;
        ann.I32(5).Text(c.storedStem, 64).Text("Ann", 32).Text("Copy", 32).I64(1).I64(1);
        // The record is padded with zeros to the full 240 bytes.
        ann.Zeros(240 - ann.bytes.size());
        root.WriteFile("SavedData/Vantaro/Ann5.sav", ann.bytes);

        PlayerProfile loaded;
        loaded.Load("Ann5.sav");
        EXPECT_EQ(std::string(loaded.fileStem), c.stemAfterLoad) << c.storedStem;
        loaded.realWorldBalance = 2;
        ASSERT_EQ(loaded.Save(), 1) << c.storedStem;
        EXPECT_TRUE(WriteLastPlayerFile(loaded));

        // After the save, the other player's file is unchanged, only the two profile files exist,
        // a reload shows the new balance, and the last-player file names the stem kept on load.
        EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Bob9.sav"),
                  std::vector<uint8_t>(bobBytes.begin(), bobBytes.end()))
            << c.storedStem;
        EXPECT_EQ(FilesUnder(root.Root() + "/SavedData"),
                  (std::set<std::string>{"Vantaro/Ann5.sav", "Vantaro/Bob9.sav"}))
            << c.storedStem;
        PlayerProfile again;
        again.Load("Ann5.sav");
        EXPECT_STREQ(again.firstName, "Ann") << c.storedStem;
        EXPECT_EQ(again.realWorldBalance, 2) << c.storedStem;
        std::vector<uint8_t> last = root.ReadFile("VantaroLastPlayerInfo.cfg");
        EXPECT_EQ(std::string(last.begin(), last.end()), c.stemAfterLoad + ".sav") << c.storedStem;
    }
}

TEST_F(PlayerProfileTest, AStemThatIsNotAPlainNameWritesNothingAnywhere) {
    const std::set<std::string> before = FilesUnder(root.Root());
    const std::string outside = fs::path(root.Root()).parent_path() / "VantaroEscape.sav";
    // Empty stems, relative paths with either separator, a colon, a tab, a DEL byte, "." and ".."
    // each make Save return 0, FilePath return empty text and WriteLastPlayerFile fail.
    for (const char* stem : {"", "..\\..\\VantaroEscape", "..\\..\\..\\VantaroEscape", "../../VantaroEscape",
                             "a/b", "a:b", "tab\there", "del\x7f", ".", ".."}) {
        PlayerProfile p = FullProfile();
        SetProfileText(p.fileStem, stem);
        EXPECT_EQ(p.Save(), 0) << stem;
        EXPECT_EQ(p.FilePath(), "") << stem;
        EXPECT_FALSE(WriteLastPlayerFile(p)) << stem;
    }
    // No file appears or changes under the root, and nothing is created beside it.
    EXPECT_EQ(FilesUnder(root.Root()), before);
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(PlayerProfileTest, LoadReadsOnlyPlainProfileFileNamesInTheSaveFolder) {
    root.WriteFile("Escape.sav", FullProfileBytes());
    root.WriteFile("SavedData/Escape.sav", FullProfileBytes());
    // Path parts, a name without ".sav", a bare ".sav" and an empty name all leave the record as a
    // new profile, even though Escape.sav exists one and two folders up.
    for (const char* name : {"..\\..\\Escape.sav", "../Escape.sav", "..\\Escape.sav", "Escape", ".sav", ""}) {
        PlayerProfile p;
        p.Load(name);
        EXPECT_EQ(ToVector(p.ToBytes()), ToVector(PlayerProfile().ToBytes())) << name;
    }
}

TEST_F(PlayerProfileTest, NamesTheCashierAcceptsAreAlwaysUsable) {
    // Any printable character but \ / : * ? " < > |, eleven at most, followed by an id of up to seven
    // digits.
    for (const char* name : {"Ann", "ABCDEFGHIJK", ".", "..", "...", "O'Neil-Jr.", "x y",
                             "#$%&'()+,;=", "@[]^_`{}~!", "\xe9l\xe8ne"}) {
        for (int id : {0, 42, 9999999}) {
            PlayerProfile p;
            p.playerId = id;
            SetProfileText(p.firstName, name);
            // The stem is the name followed by the decimal id, so a name of "." with id 0 gives
            // ".0", which is usable where a bare "." stem is refused.
            SetProfileText(p.fileStem, std::string(name) + std::to_string(id));
            EXPECT_EQ(p.Save(), 1) << name << id;
            EXPECT_TRUE(WriteLastPlayerFile(p)) << name << id;
            // StatisticsFileName must also give a name for each of these profiles.
            EXPECT_NE(StatisticsFileName(p), "") << name << id;
            PlayerProfile loaded;
            loaded.Load(std::string(p.fileStem) + ".sav");
            EXPECT_EQ(ToVector(loaded.ToBytes()), ToVector(p.ToBytes())) << name << id;
        }
    }
}

TEST_F(PlayerProfileTest, LastPlayerFileChoosesTheProfile) {
    root.WriteFile("SavedData/Vantaro/Ann1234567.sav", FullProfileBytes());
    struct Case {
        bool present;
        std::string text;
        bool named; // the result: a profile file was named
        bool loaded;
    } cases[] = {
        {false, "", false, false},
        {true, "Ann1234567.sav", true, true},
        {true, "ann1234567.SAV", true, true},
        {true, std::string("Ann1234567.sav\0junk", 19), true, true},
        {true, "Bob2.sav", true, false}, // names a missing profile: stays empty, unlocks still applied
        {true, "Ann1234567.sav\n", false, false},
        {true, "Ann1234567.sav\r\n", false, false},
        {true, " Ann1234567.sav", true, false},
        {true, "Ann1234567", false, false},
        {true, "", false, false},
        {true, "..\\SavedData\\Vantaro\\Ann1234567.sav", false, false},
        {true, "../Vantaro/Ann1234567.sav", false, false},
    };
    // The cases accept an exact name, one differing only in case, and one followed by a NUL and
    // junk. Any line end, a name without ".sav" and any path are refused. A leading space still
    // counts as naming a profile, but no file by that name loads.
    for (const Case& c : cases) {
        if (c.present)
            root.WriteFile("VantaroLastPlayerInfo.cfg", c.text);
        else
            fs::remove(fs::path(root.Root()) / "VantaroLastPlayerInfo.cfg");
        *CurrentProfile = PlayerProfile();
        EXPECT_EQ(LoadLastPlayer(), c.named) << c.text;
        EXPECT_EQ(ToVector(CurrentProfile->ToBytes()),
                  c.loaded ? FullProfileBytes() : ToVector(PlayerProfile().ToBytes()))
            << c.text;
    }

    // Without a usable last-player file the profile is emptied, whatever it held.
    root.WriteFile("VantaroLastPlayerInfo.cfg", "Ann1234567.sav\n");
    *CurrentProfile = FullProfile();
    EXPECT_FALSE(LoadLastPlayer());
    // A refused last-player file clears the stem of a profile that was already filled.
    EXPECT_EQ(CurrentProfile->fileStem[0], '\0');
}

// The profile the last-player file names is played only when the cashier would list it; otherwise the
// profile stays empty and the game opens on the cashier.
TEST_F(PlayerProfileTest, ALastProfileTheCashierWouldRefuseLeavesTheProfileEmpty) {
    std::vector<uint8_t> binary(240);
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<uint8_t>(i * 73 + 5); // a control byte early in every text field
    // Builds a 240-byte record with the given stem and first name and balances of 1500 and 2500.
    auto profileFile = [](const std::string& stem, const std::string& first) {
        ByteBuilder b;
        b.I32(5).Text(stem, 64).Text(first, 32).Text("Lee", 32).I64(1500).I64(2500);
        b.Zeros(240 - b.bytes.size());
        return b.bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string stem; // "" for an empty profile
        std::string firstName;
    } cases[] = {
        {"binary", binary, "", ""},
        {"empty file", {}, "", ""},
        {"no first name", profileFile("Ann5", ""), "", ""},
        {"slash in the first name", profileFile("Ann5", "A/n"), "", ""},
        {"control byte in the first name", profileFile("Ann5", "A\x01n"), "", ""},
        {"first name of 32 bytes", profileFile("Ann5", std::string(32, 'A')), "Ann5", std::string(31, 'A')},
        {"another player's stem", profileFile("Bob9", "Ann"), "Ann5", "Ann"},
        {"unusable stem", profileFile("a/b", "Ann"), "", ""},
        {"no stem", profileFile("", "Ann"), "", ""},
        {"plain", profileFile("Ann5", "Ann"), "Ann5", "Ann"},
    };
    root.WriteFile("VantaroLastPlayerInfo.cfg", "Ann5.sav");
    for (const Case& c : cases) {
        root.WriteFile("SavedData/Vantaro/Ann5.sav", c.bytes);
        *CurrentProfile = FullProfile();
        // LoadLastPlayer returns true in every case, because the last-player file itself names a
        // profile.
        EXPECT_TRUE(LoadLastPlayer()) << c.name;
        EXPECT_EQ(std::string(CurrentProfile->fileStem), c.stem) << c.name;
        EXPECT_EQ(std::string(CurrentProfile->firstName), c.firstName) << c.name;
        // A refused profile is emptied, so its balance reads 0, while a kept one has the file's
        // 1500.
        EXPECT_EQ(CurrentProfile->realWorldBalance, c.stem.empty() ? 0 : 1500) << c.name;
    }
}

TEST_F(PlayerProfileTest, LastPlayerFileHoldsTheProfileFileNameWithoutALineEnd) {
    // The longer text already there is replaced, not overwritten at the front, and no line end is
    // added.
    root.WriteFile("VantaroLastPlayerInfo.cfg", "something much longer than the new text");
    ASSERT_TRUE(WriteLastPlayerFile(FullProfile()));
    std::vector<uint8_t> text = root.ReadFile("VantaroLastPlayerInfo.cfg");
    EXPECT_EQ(std::string(text.begin(), text.end()), "Ann1234567.sav");
}

TEST(CreationDate, IsMonthDayAndTwoDigitYear) {
    std::tm date{};
    // tm_year counts from 1900 and tm_mon from 0, so 106, 0 and 5 give "01/05/06".
    date.tm_year = 106;
    date.tm_mon = 0;
    date.tm_mday = 5;
    EXPECT_EQ(FormatCreationDate(date), "01/05/06");
    date.tm_year = 99;
    date.tm_mon = 11;
    date.tm_mday = 31;
    EXPECT_EQ(FormatCreationDate(date), "12/31/99");
    // Today's date must match the same two-digit month, day and year pattern.
    EXPECT_TRUE(std::regex_match(TodaysCreationDate(), std::regex("[01][0-9]/[0-3][0-9]/[0-9][0-9]")));
}

} // namespace
