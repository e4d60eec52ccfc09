/*
 * Supplies the default behaviour of every screen operation. The input handlers decline the input,
 * the flags describe an ordinary screen, and the load progress counts as loaded only at exactly
 * 100. LoadGraphics creates the shared fonts and UnloadGraphics deletes them. The player's
 * balances and name come straight from the current profile, and machine statistics are read from
 * the player's file under the screen's game id.
 */
#include "casino/CasinoGameClass.h"

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "casino/StandardFonts.h"
#include "media/FontClass.h"

CasinoGameClass::CasinoGameClass(BDKClient* client, int) : client(client) {
    loadProgress = 0;
    // GetMachineStatistics hands out the record while this is nonzero, so a new screen reports its
    // zero-filled record before any load.
    statisticsAvailable = 1;
}

CasinoGameClass::~CasinoGameClass() = default;

void CasinoGameClass::SetRenderer(void*) {}

uint8_t CasinoGameClass::GetAmbienceKind() {
    return 0;
}

void CasinoGameClass::Update(int) {
    // Update does nothing except call Animate, so a screen's per-frame work goes in its Animate
    // override.
    Animate();
}

void CasinoGameClass::Animate() {}

ListBoxClass* CasinoGameClass::CreateStatisticsPanel(FontClass* font) {
    // The list is not kept here; the caller owns it and must delete it.
    auto* list = new ListBoxClass(nullptr, nullptr, nullptr, nullptr);
    list->SetPosition(14, 492);
    list->SetFont(font);
    return list;
}

void CasinoGameClass::DrawOverlay() {}

// The fonts only: each screen calls this once and then raises loadProgress in steps of its own.
void CasinoGameClass::LoadGraphics() {
    largeFont = NewLargeFont();
    smallFont = NewSmallFont();
    narrowFont = NewNarrowFont();
}

void CasinoGameClass::UnloadGraphics() {
    delete narrowFont;
    // Each pointer is set to null after delete, so a second unload deletes nothing twice and a
    // later LoadGraphics can replace the fonts.
    narrowFont = nullptr;
    delete largeFont;
    largeFont = nullptr;
    delete smallFont;
    smallFont = nullptr;
}

bool CasinoGameClass::HandleMouseDown(int, int, uint8_t*, uint8_t*) {
    return false;
}

bool CasinoGameClass::HandleRightMouseDown(int, int, uint8_t* outA, uint8_t*) {
    // The out byte is zeroed only when the caller passed one.
    if (outA) *outA = 0;
    return false;
}

bool CasinoGameClass::HandleMouseMove(int, int) {
    return false;
}

void CasinoGameClass::HandleMouseHeld(int, int) {}

bool CasinoGameClass::HandleMouseUp(int, int) {
    return false;
}

bool CasinoGameClass::HandleMouseWheel(int, int, int) {
    return false;
}

bool CasinoGameClass::HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) {
    return false;
}

bool CasinoGameClass::HandleKeyDown(int, int, int) {
    return false;
}

bool CasinoGameClass::HandleKeyUp(int, int, int) {
    return false;
}

bool CasinoGameClass::HandleInfoPanelClick(int, int, int*) {
    return false;
}

void CasinoGameClass::DrawInfoPanelTab(int) {}

bool CasinoGameClass::ShowsInfoPanel() {
    return true;
}

bool CasinoGameClass::CanLeave() {
    return true;
}

bool CasinoGameClass::UsesStandardCursor() {
    return true;
}

bool CasinoGameClass::HasMachineStatistics() {
    return false;
}

bool CasinoGameClass::HasOwnCursor() {
    return false;
}

void CasinoGameClass::DrawCursor() {}

int CasinoGameClass::GetLoadProgress() {
    return loadProgress;
}

bool CasinoGameClass::IsLoaded() {
    // A screen whose loading steps stop short of 100, or go past it, never counts as loaded.
    return loadProgress == 100;
}

// The balances and the name are read from the current profile at every call: the cashier and the
// machines change them while a screen is shown.
int64_t CasinoGameClass::GetDreamWorldBalance() {
    return CurrentProfile->dreamWorldBalance;
}

int64_t CasinoGameClass::GetRealWorldBalance() {
    return CurrentProfile->realWorldBalance;
}

int64_t CasinoGameClass::GetVipPoints() {
    return CurrentProfile->vipPoints;
}

const char* CasinoGameClass::GetPlayerName() {
    // Only the first name is returned.
    return CurrentProfile->firstName;
}

void CasinoGameClass::LoadMachineStatistics() {
    // A machine without a client never writes its record, so it has no reason to make or grow the file.
    if (client)
        ::LoadMachineStatistics(static_cast<uint16_t>(gameId), statistics);
    else
        ::ReadMachineStatistics(static_cast<uint16_t>(gameId), statistics);
    statisticsAvailable = 1;
}

void CasinoGameClass::DeleteCurrentPlayer() {}

const MachineStatisticsRecord* CasinoGameClass::GetMachineStatistics() {
    return statisticsAvailable ? &statistics : nullptr;
}

bool CasinoGameClass::IsInBonusState() {
    return false;
}

bool CasinoGameClass::IsPayTableShown() {
    return false;
}
