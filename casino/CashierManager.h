#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "casino/CasinoGameClass.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// The cashier (screen 9999): players are listed from their save files, created on the registration
// card, chosen, funded and deleted here, and the lobby is entered from here.
class CashierManager : public CasinoGameClass {
  public:
    static constexpr int kMaxListedPlayers = 10;
    // Characters a name field holds at most.
    static constexpr size_t kMaxNameLength = 11;
    // Balances below this are refilled by FUNDS, by kFundsRefill each.
    static constexpr int64_t kLowBalance = 50000;
    static constexpr int64_t kFundsRefill = 250000;
    static constexpr int64_t kNewPlayerBalance = 250000;
    static constexpr int32_t kPlayerIdRange = 10000000;

    enum Gender { GenderNone = 0, GenderMale = 1, GenderFemale = 2 };

    CashierManager(BDKClient* client, int unused);
    ~CashierManager() override;
    CashierManager(const CashierManager&) = delete;
    CashierManager& operator=(const CashierManager&) = delete;

    // A button or field, x, y, width and height, every edge inside.
    struct Area {
        int x, y, width, height;
        bool Contains(int px, int py) const;
    };
    static constexpr Area NewPlayerArea{64, 447, 137, 125};
    static constexpr Area FundsArea{243, 447, 137, 125};
    static constexpr Area PlayerStatsArea{422, 447, 137, 125};
    static constexpr Area PlayArea{601, 447, 137, 125};
    static constexpr Area DeleteArea{102, 401, 140, 30};
    static constexpr Area PlayerListArea{50, 110, 252, 229};
    static constexpr int kPlayerRowHeight = 23;
    static constexpr Area FirstNameArea{213, 210, 280, 28};
    static constexpr Area LastNameArea{213, 244, 280, 28};
    static constexpr Area MaleArea{506, 209, 99, 27};
    static constexpr Area FemaleArea{506, 245, 99, 27};
    static constexpr Area DoneArea{274, 355, 124, 30};
    static constexpr Area ExitArea{425, 355, 124, 30};

    // Text boxes, left, top, right and bottom.
    struct Box {
        int left, top, right, bottom;
    };
    static constexpr Box FirstNameTextBox{336, 209, 500, 238};
    static constexpr Box LastNameTextBox{336, 243, 500, 272};
    static constexpr Box DreamWorldBox{562, 249, 768, 300};
    static constexpr Box RealWorldBox{325, 249, 531, 300};
    static constexpr Box VipBox{321, 376, 527, 427};

    uint8_t GetAmbienceKind() override { return 1; }
    void Animate() override;
    void FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) override {}
    void Draw(int unused) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleRightMouseDown(int, int, uint8_t*, uint8_t*) override { return false; }
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleKeyDown(int virtualKey, int x, int y) override;
    void ResetSessionStatistics() override {}
    bool ShowsInfoPanel() override { return false; }
    bool CanLeave() override { return playerCount > 0; }
    void DeleteCurrentPlayer() override;
    const char* GetTitle() override { return "Cashier"; }

    void ClearRegistrationCard();
    // A first name and a gender; the last name may stay empty.
    bool CanCreatePlayer() const;
    void ScanSavedPlayers();
    void SelectPlayer(int row);
    void CreatePlayer();
    void WriteLastPlayerFile();
    // The FUNDS button: refills each balance that has run low.
    void AddFunds();

    // Whether a character may be typed into the first name, which becomes part of file names.
    static bool IsAcceptedFirstNameCharacter(uint8_t character);
    // The scale that fits a balance text of this width into its 206-pixel box; 0 when it fits as it is.
    static float BalanceTextScale(int textWidth);

    bool IsCardOpen() const { return cardOpen; }
    const char* FirstName() const { return firstName; }
    const char* LastName() const { return lastName; }
    int GetGender() const { return gender; }
    bool IsFirstNameFocused() const { return firstNameFocused; }
    bool IsLastNameFocused() const { return lastNameFocused; }
    bool IsCursorVisible() const { return cursorVisible; }
    bool IsIntroPending() const { return introPending; }
    int GetPlayerCount() const { return playerCount; }
    // The listed player's "first last" and file stem; "" past the listed ones.
    const std::string& ListedName(int row) const;
    const std::string& ListedStem(int row) const;

  private:
    enum PictureId {
        PictureBackground,
        PictureNewPlayerHover,
        PictureFundsHover,
        PicturePlayerStatsHover,
        PicturePlayHover,
        PictureDeleteHover,
        PictureCard,
        PictureMaleCheck,
        PictureFemaleCheck,
        PictureExitHover,
        PictureDoneReady,
        PictureCursor,
        PictureCount
    };
    enum SoundId { SoundAddFunds, SoundClick, SoundCardClick, SoundIntro1, SoundIntro2, SoundCount };

    void PlaySound(SoundId id);
    void DrawPicture(PictureId id, int x, int y);
    void DrawPlayerList();
    void DrawPlayerCard();
    void DrawBalance(int64_t cents, const Box& box);
    void DrawNameField(const char* text, const Box& box, bool focused);
    // No popup and no statistics screen lies over the cashier.
    bool NothingInFront() const;
    // The players listed with a name, as the buttons count them.
    int CountListedPlayers() const;
    void OpenCard(bool focusFirstName);
    void CloseCard() { cardOpen = false; }

    std::array<std::unique_ptr<ZandorSurface>, PictureCount> pictures;
    bool cardOpen = false;
    char firstName[32] = {};
    char lastName[32] = {};
    int32_t gender = GenderNone;
    bool firstNameFocused = false;
    bool lastNameFocused = false;

    std::unique_ptr<FontClass> menuFont;
    std::unique_ptr<FontClass> balanceFont;

    uint32_t cursorBlinkTime = 0;
    bool cursorVisible = false;

    int32_t playerCount = 0;
    std::array<std::string, kMaxListedPlayers> playerNames;
    std::array<std::string, kMaxListedPlayers> playerStems;

    std::array<std::unique_ptr<ZandorSample>, SoundCount> sounds;
    bool introPending = false;
};
