/*
 * Checks the cashier screen: the player list built from save files, the registration card and its
 * fields, and the saves and last-player file written when players are created, chosen, funded,
 * deleted or left. It also covers the card, balance and hover drawing, and the cashier running
 * inside the game manager. The fixtures seed the generator with 777, so a test can replay the
 * draws with its own RandomGenerator to predict a new player's id. CashierDrawTest writes pictures
 * and fonts whose pixels show what was drawn. CashierInGameTest gives the game manager a builder
 * that makes a real CashierManager for the cashier id.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "casino/CashierManager.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/ScreenIds.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/casino/FakeScreens.h"
#include "tests/casino/FileFixtures.h"
#include "tests/media/PsdFixture.h"
#include "tests/media/SoundTestFixture.h"

namespace {

const char* const Intro1 = "..\\Sounds\\Vantaro\\Intro1.mp3";
const char* const Intro2 = "..\\Sounds\\Vantaro\\Intro2.mp3";
const char* const AddFundsSound = "..\\Sounds\\addlfunds.WAV";

// Turns the profile's fixed-size byte array into a vector so it can be compared directly with a
// file read back from disk.
std::vector<uint8_t> ToVector(const std::array<uint8_t, PlayerProfile::FileSize>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class CashierTest : public SoundTest {
  protected:
    // Every sound the cashier loads is written as a short steady WAV of 0.2, so each can start and
    // finish within a test.
    CashierTest() {
        for (const char* name : {"Sounds/addlfunds.WAV", "Sounds/buttontic.wav", "Sounds/mouseclick1.wav",
                                 "Sounds/Vantaro/Intro1.mp3", "Sounds/Vantaro/Intro2.mp3"})
            root.WriteFile(name, SoundFixtures::SteadyWav(0.2));
        Preferences.SetDefaults();
        NewProfile();
        // A fixed seed makes the id drawn for a new player reproducible in the tests that replay
        // it.
        SeedRandom(777);
    }
    // The profile is reset so the next test does not start with this test's current player.
    ~CashierTest() override { NewProfile(); }

    // A player saved in the save folder under "<first><id>.sav".
    static PlayerProfile SavePlayer(const std::string& first, int32_t id, const std::string& last = "Lee") {
        PlayerProfile p;
        p.playerId = id;
        SetProfileText(p.firstName, first);
        SetProfileText(p.lastName, last);
        SetProfileText(p.fileStem, first + std::to_string(id));
        p.realWorldBalance = 1000 + id;
        p.dreamWorldBalance = 2000 + id;
        // Unlock byte 1 is the one the unlock test expects to map to game 42.
        p.unlockBytes[1] = 1;
        EXPECT_EQ(p.Save(), 1);
        return p;
    }

    std::vector<uint8_t> SaveFile(const std::string& stem) const {
        return root.ReadFile("SavedData/Vantaro/" + stem + ".sav");
    }

    // Scans every registered sample, so the sound counts as playing whichever object is playing
    // it.
    static bool Playing(const std::string& path) {
        for (ZandorSample* sample : SampleRegistry())
            if (sample->Path() == path && sample->IsPlaying()) return true;
        return false;
    }
    // Lets every short sound end.
    void Quiet() { Frame(1000); }

    static void Type(CashierManager& cashier, const std::string& text) {
        for (unsigned char c : text)
            cashier.HandleChar(c, 0, 0, nullptr, nullptr);
    }
    // Clicks the centre of the area and returns whether HandleMouseDown took the click.
    static bool Press(CashierManager& cashier, const CashierManager::Area& area) {
        return cashier.HandleMouseDown(area.x + area.width / 2, area.y + area.height / 2, nullptr, nullptr);
    }
    // Fills the card and presses DONE.
    static void Register(CashierManager& cashier, const std::string& first, const std::string& last) {
        Press(cashier, CashierManager::FirstNameArea);
        Type(cashier, first);
        Press(cashier, CashierManager::LastNameArea);
        Type(cashier, last);
        Press(cashier, CashierManager::FemaleArea);
        Press(cashier, CashierManager::DoneArea);
    }
};

// With no saved players the card opens at once with the first name focused, and the cashier cannot
// be left.
TEST_F(CashierTest, WithoutPlayersTheCardIsOpenTheIntroPlaysOnceAndExitDoesNothing) {
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    EXPECT_TRUE(cashier.IsCardOpen());
    EXPECT_TRUE(cashier.IsFirstNameFocused());
    EXPECT_FALSE(cashier.IsLastNameFocused());
    EXPECT_FALSE(cashier.CanLeave());

    Type(cashier, "Al");
    // Intro1 first plays on an Animate, and the second Animate after the sound has ended must not
    // start it again.
    cashier.Animate();
    EXPECT_TRUE(Playing(Intro1));
    Quiet();
    cashier.Animate();
    EXPECT_FALSE(Playing(Intro1)); // once only
    EXPECT_STREQ(cashier.FirstName(), "Al");

    // Exit is refused while no player exists, and the card keeps its text without playing Intro2.
    EXPECT_FALSE(Press(cashier, CashierManager::ExitArea));
    EXPECT_TRUE(cashier.IsCardOpen());
    EXPECT_STREQ(cashier.FirstName(), "Al");
    EXPECT_FALSE(Playing(Intro2));
}

TEST_F(CashierTest, ListsAtMostTenPlayersAndNeverOneWithUnsafeNames) {
    // These sort first, so they would take places if they were listed.
    auto writeRaw = [&](const std::string& fileName, const std::string& stem, const std::string& first) {
        PlayerProfile p;
        SetProfileText(p.fileStem, stem);
        SetProfileText(p.firstName, first);
        root.WriteFile("SavedData/Vantaro/" + fileName, ToVector(p.ToBytes()));
    };
    // These nine files sort before "Ann…". Each has a bad stem or first name, a colon in its file
    // name, or no bytes at all, so none may be listed or take a row.
    writeRaw("0a.sav", "..\\..\\Evil", "Eve");
    writeRaw("0b.sav", "../Evil", "Eve");
    writeRaw("0c.sav", "", "Eve");
    writeRaw("0d.sav", "0d", "a/b");
    writeRaw("0e.sav", "0e", "a\\b");
    writeRaw("0f.sav", "0f", "");
    writeRaw("0g.sav", "..", "Eve");
    writeRaw("0h:x.sav", "0h", "Eve");
    root.WriteFile("SavedData/Vantaro/0i.sav", std::vector<uint8_t>{});
    // Eleven valid players are written, Ann10 to Ann20. Only the first ten by file name are
    // listed, so Ann20 is left out.
    for (int i = 0; i < 11; ++i)
        SavePlayer("Ann", 10 + i, "L" + std::to_string(i));

    CashierManager cashier(nullptr, 0);
    EXPECT_EQ(cashier.GetPlayerCount(), 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(cashier.ListedName(row), "Ann L" + std::to_string(row));
        EXPECT_EQ(cashier.ListedStem(row), "Ann" + std::to_string(10 + row));
    }
    EXPECT_EQ(cashier.ListedStem(10), "");
    EXPECT_FALSE(cashier.IsCardOpen());
    EXPECT_TRUE(cashier.CanLeave());
    EXPECT_FALSE(cashier.IsIntroPending());
}

TEST_F(CashierTest, NameFieldsTakeElevenCharactersAndTheFirstNameOnlyFileSafeOnes) {
    CashierManager cashier(nullptr, 0);
    // A backspace in an empty field leaves it empty.
    Type(cashier, "\b");
    EXPECT_STREQ(cashier.FirstName(), "");
    // Twelve letters are typed and the field keeps eleven. Two backspaces and an x then give ten
    // characters.
    Type(cashier, "ABCDEFGHIJKL");
    EXPECT_STREQ(cashier.FirstName(), "ABCDEFGHIJK");
    Type(cashier, "\b\bx");
    EXPECT_STREQ(cashier.FirstName(), "ABCDEFGHIx");

    cashier.ClearRegistrationCard();
    Press(cashier, CashierManager::FirstNameArea);
    // Path and reserved characters and the control codes 1, 9, 13, 27, 31 and 127 are all refused
    // in the first name.
    for (int c :
         std::initializer_list<int>{'\\', '/', ':', '*', '?', '"', '<', '>', '|', 1, 9, 13, 27, 31, 127})
        cashier.HandleChar(c, 0, 0, nullptr, nullptr);
    EXPECT_STREQ(cashier.FirstName(), "");
    // An apostrophe, hyphen, space, the byte 0xE9 and a dot are accepted.
    Type(cashier, "O'Ne-l \xe9.");
    EXPECT_STREQ(cashier.FirstName(), "O'Ne-l \xe9.");

    Press(cashier, CashierManager::LastNameArea);
    // The last name accepts a slash. Nothing typed from the tab onward reaches either field.
    Type(cashier, "Smith/Jones\t\rX");
    EXPECT_STREQ(cashier.LastName(), "Smith/Jones");
    EXPECT_STREQ(cashier.FirstName(), "O'Ne-l \xe9.");
}

TEST_F(CashierTest, TabMovesTheFocusAndKeysBelongToTheCardOnlyWhileItIsOpen) {
    SavePlayer("Bob", 1);
    CashierManager cashier(nullptr, 0);
    // While the card is closed and players exist, the cashier takes neither keys nor characters.
    EXPECT_FALSE(cashier.HandleKeyDown(9, 0, 0));
    EXPECT_FALSE(cashier.HandleChar('a', 0, 0, nullptr, nullptr));

    Press(cashier, CashierManager::NewPlayerArea);
    ASSERT_TRUE(cashier.IsCardOpen());
    EXPECT_FALSE(cashier.IsFirstNameFocused());
    // A character typed with no field focused is still taken, but it lands in no field.
    EXPECT_TRUE(cashier.HandleChar('a', 0, 0, nullptr, nullptr)); // no field: goes nowhere
    EXPECT_STREQ(cashier.FirstName(), "");
    EXPECT_STREQ(cashier.LastName(), "");

    struct Step {
        bool first, last;
    } expected[] = {{true, false}, {false, true}, {true, false}};
    // Tab moves the focus to the first name, then to the last name, then back.
    for (const Step& step : expected) {
        EXPECT_TRUE(cashier.HandleKeyDown(9, 0, 0));
        EXPECT_EQ(cashier.IsFirstNameFocused(), step.first);
        EXPECT_EQ(cashier.IsLastNameFocused(), step.last);
    }
    // While the card is open, other keys are taken too.
    EXPECT_TRUE(cashier.HandleKeyDown('A', 0, 0));
}

TEST_F(CashierTest, DoneNeedsAFirstNameAndAGender) {
    {
        CashierManager cashier(nullptr, 0);
        // The two gender boxes exclude each other, so the last one pressed wins.
        Press(cashier, CashierManager::MaleArea);
        EXPECT_EQ(cashier.GetGender(), CashierManager::GenderMale);
        Press(cashier, CashierManager::FemaleArea);
        EXPECT_EQ(cashier.GetGender(), CashierManager::GenderFemale);
    }
    struct Case {
        const char* first;
        const char* last;
        bool female;
        bool created;
    } cases[] = {
        {"", "Lee", true, false},
        {"Ann", "Lee", false, false},
        {"Ann", "", true, true},
    };
    for (const Case& c : cases) {
        NewProfile();
        CashierManager cashier(nullptr, 0);
        Press(cashier, CashierManager::FirstNameArea);
        Type(cashier, c.first);
        Press(cashier, CashierManager::LastNameArea);
        Type(cashier, c.last);
        if (c.female) Press(cashier, CashierManager::FemaleArea);
        EXPECT_EQ(cashier.CanCreatePlayer(), c.created) << c.first << c.female;
        // Enter and DONE both create, and only then.
        Type(cashier, "\r");
        // A player count of 1 after both Enter and DONE shows that the two never create the player
        // twice.
        Press(cashier, CashierManager::DoneArea);
        EXPECT_EQ(cashier.GetPlayerCount(), c.created ? 1 : 0) << c.first << c.female;
        EXPECT_EQ(cashier.IsCardOpen(), !c.created);
        EXPECT_STREQ(CurrentProfile->firstName, c.created ? c.first : "");
    }
}

TEST_F(CashierTest, ANewPlayersFileHoldsTheStartingValues) {
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    cashier.Animate();
    Quiet();
    Register(cashier, "Ann", "Lee");

    // The replayed first draw from seed 777, taken modulo ten million, is the id the cashier gives
    // the new player.
    RandomGenerator reference;
    reference.Seed(777);
    int32_t id = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    std::string stem = "Ann" + std::to_string(id);
    ByteBuilder expected;
    // The expected save file is the id, the stem padded to 64 bytes, then the first and last names
    // padded to 32 bytes each.
    expected.I32(id).Text(stem, 64).Text("Ann", 32).Text("Lee", 32);
    // Both balances start at 250000. Two zero 64-bit values and two zero words follow, then
    // today's date padded to 16 bytes.
    expected.I64(250000).I64(250000).I64(0).I64(0).I32(0).I32(0).Text(TodaysCreationDate(), 16);
    for (int i = 0; i < 10; ++i)
        expected.I32(-1);
    // With the ten -1 words the fields add up to 240 bytes, and the file must match the in-memory
    // profile byte for byte.
    expected.Zeros(5).I32(0).Byte(1).Byte(1).Byte(0);
    EXPECT_EQ(SaveFile(stem), expected.bytes);
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), expected.bytes);

    EXPECT_FALSE(cashier.IsCardOpen());
    // The card's text stays after creation and is only emptied by ClearRegistrationCard.
    EXPECT_STREQ(cashier.FirstName(), "Ann"); // kept until the card is cleared
    EXPECT_EQ(cashier.GetPlayerCount(), 1);
    EXPECT_EQ(cashier.ListedName(0), "Ann Lee");
    EXPECT_TRUE(Playing(Intro2));
}

TEST_F(CashierTest, CreatingAPlayerSavesThePreviousOneFirst) {
    *CurrentProfile = SavePlayer("Bob", 5);
    CurrentProfile->realWorldBalance = 123;
    CurrentProfile->vipPoints = 9;
    PlayerProfile played = *CurrentProfile;

    CashierManager cashier(nullptr, 0);
    Press(cashier, CashierManager::NewPlayerArea);
    Register(cashier, "Ann", "");
    EXPECT_STREQ(CurrentProfile->firstName, "Ann");
    EXPECT_EQ(SaveFile("Bob5"), ToVector(played.ToBytes()));
}

TEST_F(CashierTest, ANewPlayersIdIsDrawnAgainWhileItsFileExists) {
    RandomGenerator reference;
    reference.Seed(777);
    int32_t taken1 = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    int32_t taken2 = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    // The third draw is the first whose file name is free, so the cashier must settle on it after
    // drawing twice more.
    int32_t free = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    PlayerProfile other1 = SavePlayer("Ann", taken1, "Other");
    // A file that differs only in case is the same file where the game's data was made.
    PlayerProfile other2 = SavePlayer("ann", taken2, "Other");

    CashierManager cashier(nullptr, 0);
    Press(cashier, CashierManager::NewPlayerArea);
    Register(cashier, "Ann", "New");
    EXPECT_EQ(CurrentProfile->playerId, free);
    EXPECT_EQ(std::string(CurrentProfile->fileStem), "Ann" + std::to_string(free));
    // Both existing players' files are unchanged, and with the new player three are listed.
    EXPECT_EQ(SaveFile("Ann" + std::to_string(taken1)), ToVector(other1.ToBytes()));
    EXPECT_EQ(SaveFile("ann" + std::to_string(taken2)), ToVector(other2.ToBytes()));
    EXPECT_EQ(cashier.GetPlayerCount(), 3);
}

// Ann's in-memory balance of 77 must reach Ann1.sav before Bob is loaded in her place.
TEST_F(CashierTest, ChoosingAPlayerSavesTheCurrentOneAndNamesTheChosenInTheLastPlayerFile) {
    *CurrentProfile = SavePlayer("Ann", 1);
    PlayerProfile bob = SavePlayer("Bob", 2);
    CurrentProfile->realWorldBalance = 77;
    PlayerProfile played = *CurrentProfile;

    CashierManager cashier(nullptr, 0);
    ASSERT_EQ(cashier.ListedStem(1), "Bob2");
    cashier.SelectPlayer(1);
    EXPECT_EQ(SaveFile("Ann1"), ToVector(played.ToBytes()));
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), ToVector(bob.ToBytes()));
    std::vector<uint8_t> named = root.ReadFile("VantaroLastPlayerInfo.cfg");
    // The last-player file holds just the chosen stem with ".sav" appended, with no path and no
    // line end.
    EXPECT_EQ(std::string(named.begin(), named.end()), "Bob2.sav");

    // A row without a player changes nothing.
    CurrentProfile->vipPoints = 5;
    // Row 5 starts 5 × 23 = 115 pixels below the list top. Only two players are listed, so the
    // click is taken but selects no one.
    int y = CashierManager::PlayerListArea.y + 5 * CashierManager::kPlayerRowHeight + 1;
    EXPECT_TRUE(cashier.HandleMouseDown(60, y, nullptr, nullptr));
    EXPECT_EQ(CurrentProfile->vipPoints, 5);
    // Bob2.sav still matches the saved Bob, so the empty row saved nothing either.
    EXPECT_EQ(SaveFile("Bob2"), ToVector(bob.ToBytes()));

    // The list's rows are 23 pixels high from y 110.
    cashier.HandleMouseDown(60, CashierManager::PlayerListArea.y + 22, nullptr, nullptr);
    EXPECT_STREQ(CurrentProfile->fileStem, "Ann1");
    cashier.HandleMouseDown(60, CashierManager::PlayerListArea.y + 23, nullptr, nullptr);
    EXPECT_STREQ(CurrentProfile->fileStem, "Bob2");
}

TEST_F(CashierTest, FundsRefillOnlyTheBalancesThatRanLowAndSaveThemAtOnce) {
    struct Case {
        int64_t dream, real, dreamAfter, realAfter;
        bool noFundsSound;
        // A balance below 50000 gains 250000: 49999 becomes 299999, 0 becomes 250000, and -10
        // becomes 249990.
        int64_t dreamOnDisk, realOnDisk; // the player was saved with 2001 and 1001
    } cases[] = {
        {49999, 60000, 299999, 60000, false, 299999, 60000},
        {50000, 50000, 50000, 50000, true, 2001, 1001},      // nothing added, nothing written
        {50000, 49999, 50000, 299999, false, 50000, 299999}, // exactly 50000 is not low
        {49999, 50000, 299999, 50000, false, 299999, 50000},
        {60000, 0, 60000, 250000, false, 60000, 250000},
        {-10, 49999, 249990, 299999, false, 249990, 299999},
    };
    for (const Case& c : cases) {
        *CurrentProfile = SavePlayer("Ann", 1);
        CurrentProfile->dreamWorldBalance = c.dream;
        CurrentProfile->realWorldBalance = c.real;
        CashierManager cashier(nullptr, 0);
        cashier.LoadSounds();
        EXPECT_TRUE(Press(cashier, CashierManager::FundsArea));
        EXPECT_EQ(CurrentProfile->dreamWorldBalance, c.dreamAfter) << c.dream << " " << c.real;
        EXPECT_EQ(CurrentProfile->realWorldBalance, c.realAfter) << c.dream << " " << c.real;
        // The addlfunds sample plays only in the row where neither balance was low.
        EXPECT_EQ(Playing(AddFundsSound), c.noFundsSound) << c.dream << " " << c.real;
        PlayerProfile onDisk;
        onDisk.Load("Ann1.sav");
        // When something was added, the player's file holds the new balances at once. Otherwise it
        // still holds the 2001 and 1001 written by SavePlayer.
        EXPECT_EQ(onDisk.dreamWorldBalance, c.dreamOnDisk) << c.dream << " " << c.real;
        EXPECT_EQ(onDisk.realWorldBalance, c.realOnDisk) << c.dream << " " << c.real;
        // The sample must end here so that the next case's Playing check starts from silence.
        Quiet();
    }
}

TEST_F(CashierTest, NewPlayerOpensAnEmptyCardUnlessTenPlayersAreListed) {
    for (int i = 0; i < 9; ++i)
        SavePlayer("Ann", i);
    {
        CashierManager cashier(nullptr, 0);
        cashier.LoadSounds();
        // With nine players listed, New Player opens a blank card with no field focused and plays
        // Intro1.
        EXPECT_TRUE(Press(cashier, CashierManager::NewPlayerArea));
        EXPECT_TRUE(cashier.IsCardOpen());
        EXPECT_FALSE(cashier.IsFirstNameFocused());
        EXPECT_FALSE(cashier.IsLastNameFocused());
        EXPECT_TRUE(Playing(Intro1));
        Quiet();

        // EXIT closes it, cleared, once players exist.
        Press(cashier, CashierManager::FirstNameArea);
        Type(cashier, "Zed");
        Press(cashier, CashierManager::MaleArea);
        // With players on the list, Exit is taken: it closes the card, clears the name and gender,
        // and plays Intro2.
        EXPECT_TRUE(Press(cashier, CashierManager::ExitArea));
        EXPECT_FALSE(cashier.IsCardOpen());
        EXPECT_STREQ(cashier.FirstName(), "");
        EXPECT_EQ(cashier.GetGender(), CashierManager::GenderNone);
        EXPECT_TRUE(Playing(Intro2));
        Quiet();
    }
    SavePlayer("Ann", 9);
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    // A tenth player fills the list, so New Player is refused and neither the card nor the intro
    // opens.
    EXPECT_FALSE(Press(cashier, CashierManager::NewPlayerArea));
    EXPECT_FALSE(cashier.IsCardOpen());
    EXPECT_FALSE(Playing(Intro1));
}

TEST_F(CashierTest, DeletingTheOnlyPlayerEmptiesTheProfileAndTheCardOpensOnTheNextFrame) {
    *CurrentProfile = SavePlayer("Ann", 1);
    // The player's statistics file must survive the deletion of its save.
    root.WriteFile("Stats/Ann.00000001.raw", std::vector<uint8_t>(768, 1));
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    cashier.DeleteCurrentPlayer();
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    EXPECT_TRUE(root.Exists("Stats/Ann.00000001.raw"));
    // The profile becomes byte for byte a default PlayerProfile.
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), ToVector(PlayerProfile().ToBytes()));
    EXPECT_EQ(cashier.GetPlayerCount(), 0);
    EXPECT_FALSE(cashier.CanLeave());
    // The card stays closed until the next Animate, which opens it with the first name focused and
    // starts Intro1.
    EXPECT_FALSE(cashier.IsCardOpen());

    cashier.Animate();
    EXPECT_TRUE(cashier.IsCardOpen());
    EXPECT_TRUE(cashier.IsFirstNameFocused());
    EXPECT_TRUE(Playing(Intro1));
}

TEST_F(CashierTest, DeletingAPlayerChoosesTheFirstOneLeft) {
    PlayerProfile ann = SavePlayer("Ann", 1);
    *CurrentProfile = SavePlayer("Bob", 2);
    CashierManager cashier(nullptr, 0);
    cashier.DeleteCurrentPlayer();
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Bob2.sav"));
    EXPECT_EQ(cashier.GetPlayerCount(), 1);
    // Ann, the only player left and so the first on the list, becomes current and is named in the
    // last-player file.
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), ToVector(ann.ToBytes()));
    std::vector<uint8_t> named = root.ReadFile("VantaroLastPlayerInfo.cfg");
    EXPECT_EQ(std::string(named.begin(), named.end()), "Ann1.sav");
}

TEST_F(CashierTest, LeavingTheCashierNamesTheCurrentPlayerInTheLastPlayerFile) {
    { CashierManager cashier(nullptr, 0); }
    EXPECT_FALSE(root.Exists("VantaroLastPlayerInfo.cfg"));
    *CurrentProfile = SavePlayer("Ann", 3);
    { CashierManager cashier(nullptr, 0); }
    std::vector<uint8_t> named = root.ReadFile("VantaroLastPlayerInfo.cfg");
    EXPECT_EQ(std::string(named.begin(), named.end()), "Ann3.sav");
}

TEST(CashierBalanceText, ALongBalanceIsShrunkToFillItsBoxExactly) {
    struct Case {
        int width;
        float scale; // 0: drawn as it is
    } cases[] = {{0, 0.0f}, {205, 0.0f}, {206, 1.0f}, {309, 206.0f / 309}, {412, 0.5f}, {2060, 0.1f}};
    for (const Case& c : cases) {
        float scale = CashierManager::BalanceTextScale(c.width);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.width;
        if (scale > 0) {
            EXPECT_NEAR(c.width * scale, 206.0, 1e-3) << c.width;
        }
    }
}

// Pictures and fonts written by the test. Every glyph cell is opaque throughout, with the character's
// code as its alpha, so a tinted glyph drawn over a plain background shows which character it is.
class CashierDrawTest : public CashierTest {
  protected:
    // These are the menu and balance font cell widths; the cell heights of 6 and 8 are passed to
    // WriteFont.
    static constexpr int kMenuCell = 4;
    static constexpr int kBalanceCell = 40;

    CashierDrawTest() {
        WriteFont("Gfx/Fonts/GeneralMenuFont20x20.fnt", "Gfx/Fonts/Menu.psd", kMenuCell, 6);
        WriteFont("Gfx/Fonts/CashierFont35x35.fnt", "Gfx/Fonts/Balance.psd", kBalanceCell, 8);
        // The white base lies under the player's name, so that name is read as dark glyphs over
        // white.
        WritePicture("Vantaro/Cashier/base.psd", PsdFixture::Solid(800, 60, 255, 255, 255)); // under the name
        WritePicture("Vantaro/Cashier/newplayer_MO.psd", PsdFixture::Solid(10, 10, 1, 2, 3));
        WritePicture("Vantaro/Cashier/funds_MO.psd", PsdFixture::Solid(10, 10, 4, 5, 6));
        WritePicture("Vantaro/Cashier/playerstats_MO.psd", PsdFixture::Solid(10, 10, 7, 8, 9));
        WritePicture("Vantaro/Cashier/play_MO.psd", PsdFixture::Solid(10, 10, 10, 11, 12));
        WritePicture("Vantaro/Cashier/delete_MO.psd", PsdFixture::Solid(10, 10, 13, 14, 15));
        WritePicture("Cashier2006/registrationCard.psd", PsdFixture::Solid(480, 250, 16, 17, 18, 255));
        WritePicture("Cashier2006/doneReady.psd", PsdFixture::Solid(10, 10, 19, 20, 21));
        WritePicture("Cashier2006/exitMO.psd", PsdFixture::Solid(10, 10, 22, 23, 24));
        WritePicture("Cashier2006/MaleCheck.psd", PsdFixture::Solid(10, 10, 25, 26, 27));
        WritePicture("Cashier2006/FemaleCheck.psd", PsdFixture::Solid(10, 10, 28, 29, 30));
        WritePicture("Cashier2006/Cursor7x17.psd", PsdFixture::Solid(2, 10, 31, 32, 33, 255));
        for (const char* font :
             {"Fonts/SmallFont12x12.psd", "Fonts/ArialFont16x16.psd", "Fonts/ArialFont8x16.psd"})
            WritePicture(font, PsdFixture::Solid(16, 16, 255, 255, 255, 255));
    }

    void WritePicture(const std::string& name, const PsdFixture& psd) {
        root.WriteFile("Gfx/" + name, psd.Build());
    }

    // Characters 32 to 127, sixteen a row, each as wide as its cell.
    void WriteFont(const std::string& fnt, const std::string& sheet, int cellWidth, int cellHeight) {
        PsdFixture psd = PsdFixture::Solid(16 * cellWidth, 6 * cellHeight, 255, 255, 255, 0);
        for (int y = 0; y < psd.height; ++y)
            for (int x = 0; x < psd.width; ++x)
                psd.planes[3][y * psd.width + x] =
                    static_cast<uint8_t>(32 + y / cellHeight * 16 + x / cellWidth);
        root.WriteFile(sheet, psd.Build());
        std::string text =
            std::to_string(cellWidth) + " " + std::to_string(cellHeight) + " 96 16 32 ..\\" + sheet;
        for (int i = 0; i < 96; ++i)
            text += " " + std::to_string(cellWidth);
        root.WriteFile(fnt, text + "\n");
    }

    // Each channel drops its lost low bits and is shifted into place, giving the exact value the
    // display stores for that colour.
    static uint32_t Rgb(int r, int g, int b) {
        const PixelFormat& f = Display::Format();
        return (static_cast<uint32_t>(r) >> f.redLoss << f.redShift) |
               (static_cast<uint32_t>(g) >> f.greenLoss << f.greenShift) |
               (static_cast<uint32_t>(b) >> f.blueLoss << f.blueShift);
    }
    // Reverses the packing; the low bits lost in storage come back as zeros.
    int Channel(int x, int y, uint32_t mask, int shift, int loss) const {
        return static_cast<int>((platform.PixelAt(x, y) & mask) >> shift << loss);
    }
    int Red(int x, int y) const {
        const PixelFormat& f = Display::Format();
        return Channel(x, y, f.redMask, f.redShift, f.redLoss);
    }
    int Blue(int x, int y) const {
        const PixelFormat& f = Display::Format();
        return Channel(x, y, f.blueMask, f.blueShift, f.blueLoss);
    }
    // Menu-font text at (x, y): white glyphs over black (a glyph's red is its code - 1), or black ones
    // over white (its red is 255 - its code).
    std::string ReadText(int x, int y, bool whiteOnBlack) const {
        std::string out;
        for (int i = 0;; ++i) {
            int red = Red(x + i * kMenuCell + 1, y + 1);
            int code = whiteOnBlack ? red + 1 : 255 - red;
            if (code < 32 || code > 127) return out;
            out += static_cast<char>(code);
        }
    }
    // The first and last column of a row where the blue channel is lit, between x0 and x1.
    std::pair<int, int> BlueExtent(int y, int x0, int x1) const {
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x)
            if (Blue(x, y) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // A cashier with its graphics loaded; they are unloaded before it goes, as the game manager does.
    CashierManager& Open() {
        opened = std::make_unique<CashierManager>(nullptr, 0);
        while (!opened->IsLoaded())
            opened->LoadGraphics();
        return *opened;
    }
    // The graphics are unloaded here, before the member unique_ptr destroys the cashier after this
    // body.
    ~CashierDrawTest() override {
        if (opened) opened->UnloadGraphics();
    }
    // Clears the whole 800 × 600 screen to black and places the pointer in the input record, so
    // hover depends only on the arguments given.
    static void DrawFrame(CashierManager& cashier, int mouseX = 0, int mouseY = 0) {
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        GetInputRecord().mouseX = mouseX;
        GetInputRecord().mouseY = mouseY;
        cashier.Draw(0);
    }

    std::unique_ptr<CashierManager> opened;
};

TEST_F(CashierDrawTest, ThePlayersCardShowsAnEightDigitIdTheDateAndTheNameInCapitals) {
    *CurrentProfile = SavePlayer("Ann", 42, "Lee");
    CashierManager& cashier = Open();
    EXPECT_TRUE(platform.messageBoxes.empty());
    DrawFrame(cashier);
    // The id is padded with zeros to eight digits.
    EXPECT_EQ(ReadText(471, 174, true), "00000042");
    EXPECT_EQ(ReadText(648, 174, true), "01/01/01"); // no date stored
    // The name is drawn in capitals, though it was saved as "Ann" and "Lee".
    EXPECT_EQ(ReadText(465, 47, false), "ANN LEE");
    // The list in its own tint over black: present at its row.
    EXPECT_GT(Red(51, 111), 0);

    // The date is drawn as stored, and an id of seven digits gains one leading zero.
    SetProfileText(CurrentProfile->creationDate, "03/14/06");
    CurrentProfile->playerId = 9999999;
    DrawFrame(cashier);
    EXPECT_EQ(ReadText(471, 174, true), "09999999");
    EXPECT_EQ(ReadText(648, 174, true), "03/14/06");
}

TEST_F(CashierDrawTest, ALongBalanceIsDrawnToFillItsBox) {
    *CurrentProfile = SavePlayer("Ann", 1);
    CashierManager& cashier = Open();
    // 6 and 16 characters of 40 pixels: s = 1.17 and s = 3.1 of the 206-pixel box.
    for (int64_t cents : {int64_t{250000}, int64_t{10000000000000}}) {
        CurrentProfile->dreamWorldBalance = cents;
        DrawFrame(cashier);
        // A 6-character balance is 6 × 40 = 240 pixels and a 16-character one is 640, both wider
        // than the 206-pixel box. Both must be shrunk into it and still span at least 200 of its
        // columns.
        auto [first, last] = BlueExtent(CashierManager::DreamWorldBox.top + 24, 500, 800);
        EXPECT_GE(first, CashierManager::DreamWorldBox.left) << cents;
        EXPECT_LE(last, CashierManager::DreamWorldBox.right) << cents;
        EXPECT_GE(last - first, 200) << cents;
    }
}

TEST_F(CashierDrawTest, TheCardShowsDoneReadyOnlyWhenComplete) {
    CashierManager& cashier = Open();
    cashier.LoadSounds();
    // The card's own colour shows where neither the DONE picture nor a check mark was drawn.
    const uint32_t card = Rgb(16, 17, 18);
    const int doneX = CashierManager::DoneArea.x + 1, doneY = CashierManager::DoneArea.y + 1;
    DrawFrame(cashier);
    EXPECT_EQ(platform.PixelAt(doneX, doneY), card);
    Type(cashier, "Al");
    DrawFrame(cashier);
    EXPECT_EQ(platform.PixelAt(doneX, doneY), card);
    Press(cashier, CashierManager::MaleArea);
    DrawFrame(cashier);
    EXPECT_EQ(platform.PixelAt(doneX, doneY), Rgb(19, 20, 21));
    EXPECT_EQ(platform.PixelAt(CashierManager::MaleArea.x + 1, CashierManager::MaleArea.y + 1),
              Rgb(25, 26, 27));
    EXPECT_EQ(platform.PixelAt(CashierManager::FemaleArea.x + 1, CashierManager::FemaleArea.y + 1), card);
    // Clearing the card drops the gender, so a name typed again is not enough to show DONE.
    cashier.ClearRegistrationCard();
    Type(cashier, "Al");
    DrawFrame(cashier);
    EXPECT_EQ(platform.PixelAt(doneX, doneY), card);

    // The EXIT hover follows the pointer; the typed name and the blinking cursor behind it.
    DrawFrame(cashier, CashierManager::ExitArea.x + 3, CashierManager::ExitArea.y + 3);
    EXPECT_EQ(platform.PixelAt(CashierManager::ExitArea.x + 1, CashierManager::ExitArea.y + 1),
              Rgb(22, 23, 24));
    Press(cashier, CashierManager::FirstNameArea);
    Type(cashier, "Al");
    const int textX = CashierManager::FirstNameTextBox.left + 2,
              textY = CashierManager::FirstNameTextBox.top + 8;
    // The cursor sits after the two 4-pixel glyphs of "Al".
    const int cursorX = textX + 2 * kMenuCell;
    // Each 601 step followed by Animate flips the cursor, so it is visible after the first step
    // and hidden after the second.
    Frame(601);
    cashier.Animate();
    ASSERT_TRUE(cashier.IsCursorVisible());
    DrawFrame(cashier);
    EXPECT_EQ(platform.PixelAt(cursorX, textY + 1), Rgb(31, 32, 33));
    Frame(601);
    cashier.Animate();
    DrawFrame(cashier);
    EXPECT_NE(platform.PixelAt(cursorX, textY + 1), Rgb(31, 32, 33));
}

TEST_F(CashierDrawTest, TheButtonUnderThePointerIsLitWhileTheCardIsClosed) {
    *CurrentProfile = SavePlayer("Ann", 1);
    CashierManager& cashier = Open();
    struct Case {
        const CashierManager::Area& area;
        uint32_t colour;
    } cases[] = {{CashierManager::NewPlayerArea, Rgb(1, 2, 3)},
                 {CashierManager::FundsArea, Rgb(4, 5, 6)},
                 {CashierManager::PlayerStatsArea, Rgb(7, 8, 9)},
                 {CashierManager::PlayArea, Rgb(10, 11, 12)},
                 {CashierManager::DeleteArea, Rgb(13, 14, 15)}};
    for (const Case& c : cases) {
        // The pointer is on the far corner, x + width and y + height, and still lights the button,
        // so these areas include their right and bottom edges.
        DrawFrame(cashier, c.area.x + c.area.width, c.area.y + c.area.height);
        // Exactly one picture is lit, the one under the pointer.
        for (const Case& other : cases)
            EXPECT_EQ(platform.PixelAt(other.area.x + 1, other.area.y + 1) == other.colour, &other == &c);
    }

    // Nothing is lit under a popup.
    PopupManager popups(nullptr);
    ThePopupManager = &popups;
    popups.SetMode(9);
    DrawFrame(cashier, CashierManager::FundsArea.x + 1, CashierManager::FundsArea.y + 1);
    // The global is cleared before the check so it cannot outlive popups, which is local to this
    // test.
    ThePopupManager = nullptr;
    EXPECT_NE(platform.PixelAt(CashierManager::FundsArea.x + 1, CashierManager::FundsArea.y + 1),
              Rgb(4, 5, 6));
}

// The cashier as the game manager runs it, with a recording lobby to leave for.
class CashierInGameTest : public CashierTest {
  protected:
    CashierInGameTest() {
        // The fakes know only the lobby id; every other id they are asked for is handled by the
        // wrapper below.
        fake.knownIds = {kLobbyScreenId};
        GameBuilders builders = fake.Make();
        // The fake's builder is captured by value, and the wrapper creates a real CashierManager
        // only for the cashier id.
        builders.createScreen = [others = builders.createScreen](int id,
                                                                 BDKClient* client) -> CasinoGameClass* {
            if (id == kCashierScreenId) return new CashierManager(client, 0);
            return others(id, client);
        };
        manager = std::make_unique<GameManager>(builders);
        // The generator is seeded again after the manager is built, so draws made while building
        // it cannot shift the ids the tests expect.
        SeedRandom(777);
        ThePopupManager = &popups;
    }
    ~CashierInGameTest() override {
        ThePopupManager = nullptr;
        // Members are destroyed in reverse order, which would destroy popups before the manager,
        // so the manager is reset here first, with the global already cleared.
        manager.reset();
    }

    CashierManager& OpenCashier() {
        manager->SwitchScreen(kCashierScreenId);
        CasinoGameClass* screen = manager->CurrentScreen();
        while (!screen->IsLoaded())
            screen->LoadGraphics();
        // The cast holds because the builder above makes a CashierManager for this id.
        return *static_cast<CashierManager*>(screen);
    }
    void Click(const CashierManager::Area& area) {
        // Clicks go through the game manager, so screen switches and popups happen as in the game.
        manager->OnLeftButtonDown(area.x + area.width / 2, area.y + area.height / 2);
    }

    FakeBuilders fake;
    std::unique_ptr<GameManager> manager;
    PopupManager popups{nullptr};
};

TEST_F(CashierInGameTest, PlayOpensTheLobbyAndTheLastPlayerFileNamesThePlayer) {
    *CurrentProfile = SavePlayer("Ann", 1);
    CashierManager& cashier = OpenCashier();
    EXPECT_EQ(cashier.gameId, kCashierScreenId);
    // Opening the cashier also sets the ambience kind to 1.
    EXPECT_EQ(manager->ambienceKind, 1);
    EXPECT_FALSE(root.Exists("VantaroLastPlayerInfo.cfg"));
    Click(CashierManager::PlayArea);
    // The lobby comes from the fakes, so it is recognised here by its title.
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen99999");
    std::vector<uint8_t> named = root.ReadFile("VantaroLastPlayerInfo.cfg");
    // The last-player file first appears when Play is pressed, not when the cashier opens.
    EXPECT_EQ(std::string(named.begin(), named.end()), "Ann1.sav");
}

TEST_F(CashierInGameTest, DeleteAsksFirstThenTheGameManagerDeletes) {
    PlayerProfile bob = SavePlayer("Bob", 2);
    *CurrentProfile = SavePlayer("Ann", 1);
    CashierManager& cashier = OpenCashier();
    Click(CashierManager::DeleteArea);
    EXPECT_EQ(popups.GetMode(), PopupDeletePlayer);
    // Delete only opens the confirmation popup, and the file stays until the popup is confirmed.
    EXPECT_TRUE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    popups.ConfirmDelete();
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    EXPECT_EQ(cashier.GetPlayerCount(), 1);
    // After the deletion Bob is the only player left and becomes the current one.
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), ToVector(bob.ToBytes()));
}

TEST_F(CashierInGameTest, PlayerStatsOpensTheStatisticsScreenOverTheCashier) {
    SavePlayer("Ann", 1);
    CashierManager& cashier = OpenCashier();
    Click(CashierManager::PlayerStatsArea);
    EXPECT_TRUE(manager->statisticsOpen);
    // The statistics screen opens on top of the cashier, which remains the current screen.
    EXPECT_EQ(manager->CurrentScreen(), &cashier);
}

TEST_F(CashierInGameTest, ChoosingOrCreatingAPlayerAppliesItsUnlocks) {
    SavePlayer("Ann", 1); // unlock byte 1 set: game id 42
    CashierManager& cashier = OpenCashier();
    Click(CashierManager::NewPlayerArea);
    Register(cashier, "Zed", "");
    // Zed is a new player without unlocks, so Ann's game 42 is not applied to him; game 1 is
    // unlocked all the same.
    for (int id : {20, 42, 0, 67, 15})
        EXPECT_EQ(GameUnlocked[id], 0) << id;
    EXPECT_EQ(GameUnlocked[1], 1);
    // Ann is listed before Zed, so row 0 selects her and her unlock byte is applied.
    cashier.SelectPlayer(0);
    ASSERT_STREQ(CurrentProfile->firstName, "Ann");
    EXPECT_EQ(GameUnlocked[42], 1);
    EXPECT_EQ(GameUnlocked[20], 0);
}

} // namespace
