#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "casino/CashierManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "media/RandomGenerator.h"
#include "tests/casino/FileFixtures.h"
#include "tests/media/SoundTestFixture.h"

namespace {

const char* const Intro1 = "..\\Sounds\\Vantaro\\Intro1.mp3";
const char* const Intro2 = "..\\Sounds\\Vantaro\\Intro2.mp3";
const char* const AddFundsSound = "..\\Sounds\\addlfunds.WAV";

std::vector<uint8_t> ToVector(const std::array<uint8_t, PlayerProfile::FileSize>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class CashierTest : public SoundTest {
  protected:
    CashierTest() {
        for (const char* name : {"Sounds/addlfunds.WAV", "Sounds/buttontic.wav", "Sounds/mouseclick1.wav",
                                 "Sounds/Vantaro/Intro1.mp3", "Sounds/Vantaro/Intro2.mp3"})
            root.WriteFile(name, SoundFixtures::SteadyWav(0.2));
        Preferences.SetDefaults();
        NewProfile();
        SeedRandom(777);
    }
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
        p.unlockBytes[1] = 1;
        EXPECT_EQ(p.Save(), 1);
        return p;
    }

    std::vector<uint8_t> SaveFile(const std::string& stem) const {
        return root.ReadFile("SavedData/Vantaro/" + stem + ".sav");
    }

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

TEST_F(CashierTest, WithoutPlayersTheCardIsOpenTheIntroPlaysOnceAndExitDoesNothing) {
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    EXPECT_TRUE(cashier.IsCardOpen());
    EXPECT_TRUE(cashier.IsFirstNameFocused());
    EXPECT_FALSE(cashier.IsLastNameFocused());
    EXPECT_FALSE(cashier.CanLeave());

    Type(cashier, "Al");
    cashier.Animate();
    EXPECT_TRUE(Playing(Intro1));
    Quiet();
    cashier.Animate();
    EXPECT_FALSE(Playing(Intro1)); // once only
    EXPECT_STREQ(cashier.FirstName(), "Al");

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
    writeRaw("0a.sav", "..\\..\\Evil", "Eve");
    writeRaw("0b.sav", "../Evil", "Eve");
    writeRaw("0c.sav", "", "Eve");
    writeRaw("0d.sav", "0d", "a/b");
    writeRaw("0e.sav", "0e", "a\\b");
    writeRaw("0f.sav", "0f", "");
    writeRaw("0g.sav", "..", "Eve");
    writeRaw("0h:x.sav", "0h", "Eve");
    root.WriteFile("SavedData/Vantaro/0i.sav", std::vector<uint8_t>{});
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
    Type(cashier, "\b");
    EXPECT_STREQ(cashier.FirstName(), "");
    Type(cashier, "ABCDEFGHIJKL");
    EXPECT_STREQ(cashier.FirstName(), "ABCDEFGHIJK");
    Type(cashier, "\b\bx");
    EXPECT_STREQ(cashier.FirstName(), "ABCDEFGHIx");

    cashier.ClearRegistrationCard();
    Press(cashier, CashierManager::FirstNameArea);
    for (int c :
         std::initializer_list<int>{'\\', '/', ':', '*', '?', '"', '<', '>', '|', 1, 9, 13, 27, 31, 127})
        cashier.HandleChar(c, 0, 0, nullptr, nullptr);
    EXPECT_STREQ(cashier.FirstName(), "");
    Type(cashier, "O'Ne-l \xe9.");
    EXPECT_STREQ(cashier.FirstName(), "O'Ne-l \xe9.");
    // A signed char arrives as a negative number; it is the same byte.
    cashier.HandleChar(static_cast<signed char>('\xe8'), 0, 0, nullptr, nullptr);
    EXPECT_STREQ(cashier.FirstName(), "O'Ne-l \xe9.\xe8");

    Press(cashier, CashierManager::LastNameArea);
    Type(cashier, "Smith/Jones\t\rX");
    EXPECT_STREQ(cashier.LastName(), "Smith/Jones");
    EXPECT_STREQ(cashier.FirstName(), "O'Ne-l \xe9.\xe8");
}

TEST_F(CashierTest, TabMovesTheFocusAndKeysBelongToTheCardOnlyWhileItIsOpen) {
    SavePlayer("Bob", 1);
    CashierManager cashier(nullptr, 0);
    EXPECT_FALSE(cashier.HandleKeyDown(9, 0, 0));
    EXPECT_FALSE(cashier.HandleChar('a', 0, 0, nullptr, nullptr));

    Press(cashier, CashierManager::NewPlayerArea);
    ASSERT_TRUE(cashier.IsCardOpen());
    EXPECT_FALSE(cashier.IsFirstNameFocused());
    EXPECT_TRUE(cashier.HandleChar('a', 0, 0, nullptr, nullptr)); // no field: goes nowhere
    EXPECT_STREQ(cashier.FirstName(), "");
    EXPECT_STREQ(cashier.LastName(), "");

    struct Step {
        bool first, last;
    } expected[] = {{true, false}, {false, true}, {true, false}};
    for (const Step& step : expected) {
        EXPECT_TRUE(cashier.HandleKeyDown(9, 0, 0));
        EXPECT_EQ(cashier.IsFirstNameFocused(), step.first);
        EXPECT_EQ(cashier.IsLastNameFocused(), step.last);
    }
    EXPECT_TRUE(cashier.HandleKeyDown('A', 0, 0));
}

TEST_F(CashierTest, DoneNeedsAFirstNameAndAGender) {
    {
        CashierManager cashier(nullptr, 0);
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

    RandomGenerator reference;
    reference.Seed(777);
    int32_t id = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    std::string stem = "Ann" + std::to_string(id);
    ByteBuilder expected;
    expected.I32(id).Text(stem, 64).Text("Ann", 32).Text("Lee", 32);
    expected.I64(250000).I64(250000).I64(0).I64(0).I32(0).I32(0).Text(TodaysCreationDate(), 16);
    for (int i = 0; i < 10; ++i)
        expected.I32(-1);
    expected.Zeros(5).I32(0).Byte(1).Byte(1).Byte(0);
    EXPECT_EQ(SaveFile(stem), expected.bytes);
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), expected.bytes);

    EXPECT_FALSE(cashier.IsCardOpen());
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
    int32_t free = static_cast<int32_t>(reference.NextUInt32() % 10000000);
    PlayerProfile other1 = SavePlayer("Ann", taken1, "Other");
    // A file that differs only in case is the same file where the game's data was made.
    PlayerProfile other2 = SavePlayer("ann", taken2, "Other");

    CashierManager cashier(nullptr, 0);
    Press(cashier, CashierManager::NewPlayerArea);
    Register(cashier, "Ann", "New");
    EXPECT_EQ(CurrentProfile->playerId, free);
    EXPECT_EQ(std::string(CurrentProfile->fileStem), "Ann" + std::to_string(free));
    EXPECT_EQ(SaveFile("Ann" + std::to_string(taken1)), ToVector(other1.ToBytes()));
    EXPECT_EQ(SaveFile("ann" + std::to_string(taken2)), ToVector(other2.ToBytes()));
    EXPECT_EQ(cashier.GetPlayerCount(), 3);
}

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
    EXPECT_EQ(std::string(named.begin(), named.end()), "Bob2.sav");

    // A row without a player changes nothing.
    CurrentProfile->vipPoints = 5;
    int y = CashierManager::PlayerListArea.y + 5 * CashierManager::kPlayerRowHeight + 1;
    EXPECT_TRUE(cashier.HandleMouseDown(60, y, nullptr, nullptr));
    EXPECT_EQ(CurrentProfile->vipPoints, 5);
    EXPECT_EQ(SaveFile("Bob2"), ToVector(bob.ToBytes()));

    // The list's rows are 23 pixels high from y 110.
    cashier.HandleMouseDown(60, CashierManager::PlayerListArea.y + 22, nullptr, nullptr);
    EXPECT_STREQ(CurrentProfile->fileStem, "Ann1");
    cashier.HandleMouseDown(60, CashierManager::PlayerListArea.y + 23, nullptr, nullptr);
    EXPECT_STREQ(CurrentProfile->fileStem, "Bob2");
}

TEST_F(CashierTest, FundsRefillOnlyTheBalancesThatRanLow) {
    struct Case {
        int64_t dream, real, dreamAfter, realAfter;
        bool noFundsSound;
    } cases[] = {
        {49999, 60000, 299999, 60000, false},
        {50000, 50000, 50000, 50000, true},
        {60000, 0, 60000, 250000, false},
        {-10, 49999, 249990, 299999, false},
    };
    for (const Case& c : cases) {
        *CurrentProfile = SavePlayer("Ann", 1);
        std::vector<uint8_t> saved = SaveFile("Ann1");
        CurrentProfile->dreamWorldBalance = c.dream;
        CurrentProfile->realWorldBalance = c.real;
        CashierManager cashier(nullptr, 0);
        cashier.LoadSounds();
        EXPECT_TRUE(Press(cashier, CashierManager::FundsArea));
        EXPECT_EQ(CurrentProfile->dreamWorldBalance, c.dreamAfter) << c.dream << " " << c.real;
        EXPECT_EQ(CurrentProfile->realWorldBalance, c.realAfter) << c.dream << " " << c.real;
        EXPECT_EQ(Playing(AddFundsSound), c.noFundsSound) << c.dream << " " << c.real;
        EXPECT_EQ(SaveFile("Ann1"), saved); // not saved here
        Quiet();
    }
}

TEST_F(CashierTest, NewPlayerOpensAnEmptyCardUnlessTenPlayersAreListed) {
    for (int i = 0; i < 9; ++i)
        SavePlayer("Ann", i);
    {
        CashierManager cashier(nullptr, 0);
        cashier.LoadSounds();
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
    EXPECT_FALSE(Press(cashier, CashierManager::NewPlayerArea));
    EXPECT_FALSE(cashier.IsCardOpen());
    EXPECT_FALSE(Playing(Intro1));
}

TEST_F(CashierTest, DeletingTheOnlyPlayerEmptiesTheProfileAndTheCardOpensOnTheNextFrame) {
    *CurrentProfile = SavePlayer("Ann", 1);
    root.WriteFile("Stats/Ann.00000001.raw", std::vector<uint8_t>(768, 1));
    CashierManager cashier(nullptr, 0);
    cashier.LoadSounds();
    cashier.DeleteCurrentPlayer();
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    EXPECT_TRUE(root.Exists("Stats/Ann.00000001.raw"));
    EXPECT_EQ(ToVector(CurrentProfile->ToBytes()), ToVector(PlayerProfile().ToBytes()));
    EXPECT_EQ(cashier.GetPlayerCount(), 0);
    EXPECT_FALSE(cashier.CanLeave());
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

} // namespace
