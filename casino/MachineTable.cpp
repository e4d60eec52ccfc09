/*
 * Holds the machine table: one written row per table position giving a machine's folder, short
 * name, display title, game id and lobby picture, spread out into one global array per column.
 * Positions from kUsedMachineRows up to kMachineTableRows get filler values, so every column can
 * be indexed by any table position. GamePresent, GameUnlocked and SortedGameList are the writable
 * state beside the columns, and BuildSortedGameList fills the last one with the listed positions
 * in ascending title order. A position and its game id differ: position 6 holds game id 10.
 */
#include "casino/MachineTable.h"

#include <cstddef>

namespace {

// One written row of the table; its index in kMachineRows is the machine's table position.
struct MachineRow {
    const char* folder;
    const char* shortName;
    const char* title;
    // Not the position: a player's statistics record n belongs to game id n, so the machine at
    // position 6 uses record 10, not record 6.
    int32_t gameId;
    // A picture file name; positions past the written rows fall back to "missingbutton.psd" in
    // LobbyButtonImages.
    const char* lobbyImage;
};

// position: folder, short name, display title, game id, lobby drag-button picture
// clang-format off
constexpr MachineRow kMachineRows[kUsedMachineRows] = {
    {"VarividEzEdeRizod", "Zavarez", "Varivid Ez Ede Rizod", 0, "zavarez.psd"}, // 0 ZavarezSlotGameClass
    {"DededovIdizara", "DededovIdizara", "Dededov Idizara", 1, "Dentist.psd"}, // 1 DentistSlotGameClass
    {"VazededovUridi", "VazededovUridi", "Vazededov Uridi", 2, "Christmas.psd"}, // 2 VazededovUridiSlotGameClass
    {"RezirOdoRod", "RezirOdoRod", "Dizaz Ida Vir", 3, "UnderSea.psd"}, // 3 RezirOdoRodSlotGameClass
    {"Razizodud", "Razizodud", "Razizodud", 4, "chocolate.psd"}, // 4 ChocolateSlotGameClass
    {"Vurodo", "Vurodo", "Vurodo", 5, "vurodo.psd"}, // 5 VurodoSlotGameClass
    {"Diridi", "Diridi", "Diridi", 10, "safari.psd"}, // 6 SafariSlotGameClass
    {"DirivEdov", "DirivEdov", "Dad Areraz", 8, "oiltycoon.psd"}, // 7 DirivEdovSlotGameClass
    {"RirozaDovez", "RirozaDovez", "Zadode Vizuv", 7, "bovinebling.psd"}, // 8 RirozaDovezSlotGameClass
    {"ZadariZirad", "ZadariZirad", "Zadari Zirad", 11, "zadarizirad.psd"}, // 9 PicnicSlotGameClass
    {"Diruda", "Diruda", "Diruda", 6, "sultan.psd"}, // 10 SultanSlotGameClass
    {"Voraz", "Voraz", "Voraz: Episode I", 9, "space.psd"}, // 11 SpaceSlotGameClass
    {"Vell", "Vell", "The Works Of Vell", 21, "vell.psd"}, // 12 VellSlotGameClass
    {"ZizoVOruzErida", "ZizoVOruzErida", "Zivu & Zudi Zuvav", 27, "zizovoruzerida.psd"}, // 13 RockAndRollDinerSlotGameClass
    {"DidevUva", "DidevUva", "Didev Uva", 28, "didevuva.psd"}, // 14 DidevUvaSlotGameClass
    {"CircusOxu", "CircusOxu", "Circus OXU", 29, "circusoxu.psd"}, // 15 CircusOxuSlotGameClass
    {"DepthCharge", "DepthCharge", "Ridid Odidir", 34, "depthcharge.psd"}, // 16 DepthChargeSlotGameClass
    {"ZezodAzuvuzuv", "ZezodAzuvuzuv", "Zezod Azuvuzuv", 36, "dance.psd"}, // 17 ZezodAzuvuzuvSlotGameClass
    {"RarorOviv", "RarorOviv", "Raror Oviv", 40, "raroroviv.psd"}, // 18 RarorOvivSlotGameClass
    {"Doruve", "Doruve", "Doruve", 35, "mirage.psd"}, // 19 MirageSlotGameClass
    {"Dazurar", "Dazurar", "Dazurar", 39, "dazurar.psd"}, // 20 DazurarSlotGameClass
    {"ZuzaRerir", "ZuzaRerir", "Zire Duzor", 38, "zuzarerir.psd"}, // 21 ZuzaRerirSlotGameClass
    {"Vuvodudu", "Vuvodudu", "Vuvodudu", 37, "vuvodudu.psd"}, // 22 VuvoduduSlotGameClass
    {"DezizoveVedez", "DezizoveVedez", "Dezizove Vedez", 41, "dezizovevedez.psd"}, // 23 DezizoveVedezSlotGameClass
    {"DedivuDudirod", "DedivuDudirod", "Dedivu' Dudirod", 50, "dedivududirod.psd"}, // 24 DedivuDudirodSlotGameClass
    {"PolloLoco", "PolloLoco", "Vaduv Izid", 49, "polloloco.psd"}, // 25 PolloLocoSlotGameClass
    {"VivudIzi", "VivudIzi", "Divev Ozi", 48, "vivudizi.psd"}, // 26 VivudIziSlotGameClass
    {"TokyoLights", "TokyoLights", "Razuv Uzidar", 51, "tokyolights.psd"}, // 27 TokyoLightsSlotGameClass
    {"VazodAvedo", "VazodAvedo", "Vazod Avedo", 52, "vazodavedo.psd"}, // 28 VazodAvedoSlotGameClass
    {"VezudoVavav", "VezudoVavav", "Vezudo Vavav", 53, "vezudovavav.psd"}, // 29 VezudoVavavSlotGameClass
    {"DezeZerav", "DezeZerav", "Vize Ruvod", 54, "dezezerav.psd"}, // 30 DezeZeravSlotGameClass
    {"Zuvuzadod", "Zuvuzadod", "Zuvuzadod", 55, "dinosaurs.psd"}, // 31 DinosaursSlotGameClass
    {"DuviRezeve", "DuviRezeve", "Duvi Rezeve", 26, "duvirezeve.psd"}, // 32 DuviRezeveSlotGameClass
    {"VOzuZira", "VOzuZira", "V'Ozu Zira", 25, "vozuzira.psd"}, // 33 VOzuZiraSlotGameClass
    {"VeduzoriZezo", "VeduzoriZezo", "Veduzori Zezo", 24, "veduzorizezo.psd"}, // 34 VeduzoriZezoSlotGameClass
    {"VivivUrAdoDavaz", "VivivUrAdoDavaz", "Viviv Ur Ado Davaz", 23, "vivivuradodavaz.psd"}, // 35 VivivUrAdoDavazSlotGameClass
    {"DoruvazEredi", "DoruvazEredi", "Doruvaz Eredi", 22, "doruvazeredi.psd"}, // 36 DoruvazErediSlotGameClass
    {"TnT", "TnT", "R-U-R", 20, "tnt.psd"}, // 37 TNTSlotGameClass
    {"PiggyBankin", "PiggyBankin", "Zudiz Uzozav'", 19, "piggybankin.psd"}, // 38 PiggyBankinSlotGameClass
    {"Rozudev", "Rozudev", "Rozudev", 18, "rozudev.psd"}, // 39 RozudevSlotGameClass
    {"VuzuVivi", "VuzuVivi", "Vuzu Vivi", 17, "vuzuvivi.psd"}, // 40 VuzuViviSlotGameClass
    {"VeravividIzedoZuvAzer", "RezuvEzuZedi", "Rezuv Ezu Zedi", 16, "celebrity.psd"}, // 41 RezuvEzuZediSlotGameClass
    {"VirEvari", "VirEvari", "Rar Aduri", 15, "virevari.psd"}, // 42 VirEvariSlotGameClass
    {"RezedaVaruza", "RezedaVaruza", "Rezeda Varuza", 14, "rezedavaruza.psd"}, // 43 RezedaVaruzaSlotGameClass
    {"VezovizoRudov", "VezovizoRudov", "Vezovizo Rudov", 13, "lemonade.psd"}, // 44 VezovizoRudovSlotGameClass
    {"WoodsyWinnings", "WoodsyWinnings", "Zevadu Roridovu", 12, "woodsy.psd"}, // 45 WoodsyWinningsSlotGameClass
    {"Rovurozoz", "Rovurozoz", "Rovurozoz", 33, "fireworks.psd"}, // 46 FireworksSlotGameClass
    {"BandDirector", "BandDirector", "Zozu Vadeduru", 30, "banddirector.psd"}, // 47 BandDirectorSlotGameClass
    {"EasterMunny", "EasterMunny", "Dozaru Vizez", 32, "eastermunny.psd"}, // 48 EasterMunnySlotGameClass
    {"VeRiRazov", "VeRiRazov", "Ve Ri Razov", 31, "verirazov.psd"}, // 49 VeRiRazovSlotGameClass
    {"RetiredMachine", "RetiredMachine", "Retired Machine", 56, "missingbutton.psd"}, // 50 no machine: never listed
    {"RuzavodIrodazuvuz", "Zooland", "Zooland", 42, "ruzavodirodazuvuz.psd"}, // 51 RuzavodIrodazuvuzSlotGameClass
    {"ReriridUzaviDavuzavuda", "BalloonBlitz", "Balloon Blitz", 43, "reririduzavidavuzavuda.psd"}, // 52 ReriridUzaviDavuzavudaSlotGameClass
    {"VozoredudoRemastered", "Vozoredudo", "Vozoredudo", 44, "vozoredudoremastered.psd"}, // 53 VozoredudoRemasteredSlotGameClass
    {"CarnivalRemastered", "Dereriro", "Dereriro", 45, "carnivalremastered.psd"}, // 54 CarnivalRemasteredSlotGameClass
    {"FactOrFictionRemaster", "FactOrFiction", "Rudi Re Varided Remastered", 46, "rarizorezeruzadurovivir.psd"}, // 55 RariZoRezeruzAdurovivirSlotGameClass
    {"RodidaziVediRemastered", "RodidaziVedi", "Rodidazi Vedi", 47, "rodidazivediremastered.psd"}, // 56 RodidaziVediRemasteredSlotGameClass
    {"RidivIvuvurozid", "Pairs", "Ridiv Ivuvurozid", 57, "ridivivuvurozid.psd"}, // 57 RidivIvuvurozidSlotGameClass
    {"ZozeroDuvurRemastered", "ZozeroDuvurRemastered", "Zozero Duvur Remastered", 58, "zozeroduvurremastered.psd"}, // 58 ZozeroDuvurRemasteredSlotGameClass
    {"DressTheGeekRemastered", "DressTheGeekRemastered", "Zizir Ore Vevi Remastered", 59, "dressthegeekremastered.psd"}, // 59 DressTheGeekRemasteredSlotGameClass
    {"SpyGamesRemastered", "SpyGamesRemastered", "Daz Oreze Remastered", 60, "spygamesremastered.psd"}, // 60 SpyGamesRemasteredSlotGameClass
    {"ZezurOzedEdedeverid", "ZezurOzedEdedeverid", "Zezur Ozed Ededeverid", 61, "zezurozedededeverid.psd"}, // 61 ZezurOzedEdedeveridSlotGameClass
    {"TheOrientRemastered", "TheOrientRemastered", "Dad Edovoz Remastered", 62, "theorientremastered.psd"}, // 62 TheOrientRemasteredSlotGameClass
    {"PizzaPieRemastered", "PizzaPieRemastered", "Divaz Evi Remastered", 63, "pizzapieremastered.psd"}, // 63 PizzaPieRemasteredSlotGameClass
    {"DezovIzevo", "DezovIzevo", "Dezov Izevo", 67, "dezovizevo.psd"}, // 64 DezovIzevoSlotGameClass
    {"VudozArer", "VudozArer", "Vudoz Arer", 68, "goingonce.psd"}, // 65 GoingOnceSlotGameClass
    {"RivIduvu", "RivIduvu", "Riv Iduvu", 69, "rividuvu.psd"}, // 66 RivIduvuSlotGameClass
    {"RevovUredud", "RevovUredud", "Revov Uredud", 70, "revovuredud.psd"}, // 67 RevovUredudSlotGameClass
    {"ZuzudizidOvezivurIzuzareder", "ZuzudizidOvezivurIzuzareder", "Zivozazuv Uzedivod Eruzidovor", 65, "zuzudizidovezivurizuzareder.psd"}, // 68 ZuzudizidOvezivurIzuzarederSlotGameClass
    {"DadeDUrirRemastered", "DadeDUrirRemastered", "Dade-D-Urir Remastered", 66, "dadedurirremastered.psd"}, // 69 DadeDUrirRemasteredSlotGameClass
    {"DizevovAdoriVodazuvIrarurozev", "DizevovAdoriVodazuvIrarurozev", "Redizid Izize Varedivivo", 64, "buyersbonanzaremastered.psd"}, // 70 VaridizErazeVadadozidiSlotGameClass
    {"Ravazizad", "Ravazizad", "Ravazizad", 71, "halloween.psd"}, // 71 HalloweenSlotGameClass
    {"WhatsTheDifference", "WhatsTheDifference", "Davu'r Uze Zeruvidozu", 72, "whatsthedifference.psd"}, // 72 WhatsTheDifferenceSlotGameClass
    {"SnowballWars", "SnowballWars", "Vavuziri Devo", 73, "snowballwars.psd"}, // 73 SnowballWarsSlotGameClass
    {"VurazuriVidova", "VurazuriVidova", "Maestros Moolah Remastered", 74, "vurazurividova.psd"}, // 74 VurazuriVidovaSlotGameClass
    {"VuvoDuvu", "VuvoDuvu", "Dizi Rera Zarudivudi", 75, "vuvoduvu.psd"}, // 75 DiziReraZarudivudiSlotGameClass
    {"ShadyAcres", "ShadyAcres", "David Avuva Remastered", 76, "shadyacres.psd"}, // 76 ShadyAcresRemasteredSlotGameClass
    {"", "", "zzzzzzzzzzzzzz", 77, "MoreSlotsDragIcon.psd"}, // 77 more machines
};
// clang-format on

template <typename T> constexpr std::array<T, kMachineTableRows> Column(T MachineRow::*field, T unused) {
    // Copies one field of every written row into a full-size array and puts the unused value at
    // each position after them. For example, GameIds[kUsedMachineRows] is kNoGameId.
    std::array<T, kMachineTableRows> column{};
    for (int i = 0; i < kMachineTableRows; ++i)
        column[i] = i < kUsedMachineRows ? kMachineRows[i].*field : unused;
    return column;
}

} // namespace

// Filler positions get empty strings here. BuildSortedGameList skips empty titles, so no filler
// position reaches the sorted list.
const std::array<const char*, kMachineTableRows> GameFolderNames = Column(&MachineRow::folder, "");
const std::array<const char*, kMachineTableRows> GameShortNames = Column(&MachineRow::shortName, "");
const std::array<const char*, kMachineTableRows> GameTitles = Column(&MachineRow::title, "");
const std::array<int32_t, kMachineTableRows> GameIds = Column(&MachineRow::gameId, kNoGameId);
const std::array<const char*, kMachineTableRows> LobbyButtonImages =
    Column(&MachineRow::lobbyImage, "missingbutton.psd");

// GamePresent and GameUnlocked start at zero like every global and are not written in this file.
uint8_t GamePresent[kMachineTableRows];
uint8_t GameUnlocked[kMachineTableRows];
// After BuildSortedGameList, the listed positions in title order come first, and every slot after
// them is -1.
int32_t SortedGameList[kMachineTableRows];

// Negative and too-large positions give false, so a caller can test a position before indexing the
// columns with it.
bool IsListedRow(int position) {
    return position >= 0 && position < kUsedMachineRows && GameIds[position] != kRetiredGameId;
}

// Compares the bytes as unsigned values and returns negative, zero or positive. For "Voraz:
// Episode I" against "Vurodo", the second bytes are 'o' (111) and 'u' (117), so the result is -6
// and Voraz sorts first. Case matters: the lowercase title of row 77 compares above every title
// that begins with a capital, so that entry sorts after all of those.
int CompareTitles(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        // Stops at the first differing byte or at a shared terminator. When one title is a prefix
        // of the other, its 0 is below any byte, so the shorter title sorts first.
        if (*x != *y || *x == 0) return static_cast<int>(*x) - static_cast<int>(*y);
    }
}

// Each call resets the whole list to -1 first, so calling it again gives the same result as the
// first call.
void BuildSortedGameList() {
    for (int32_t& entry : SortedGameList)
        entry = -1;
    int count = 0;
    for (int position = 0; position < kMachineTableRows; ++position) {
        // Positions are collected in table order and packed from slot 0, so count ends as the
        // number of listed rows that have titles.
        if (GameTitles[position][0] != '\0' && IsListedRow(position)) SortedGameList[count++] = position;
    }
    // An exchange sort, kept as it is: the lobby's order must not change with the algorithm.
    for (int i = 0; i < kMachineTableRows - 1; ++i) {
        for (int j = i + 1; j < kMachineTableRows; ++j) {
            // Each outer pass i compares slot i with every later slot and swaps when the later
            // title is smaller. The smallest remaining title therefore ends the pass in slot i.
            int32_t a = SortedGameList[i];
            int32_t b = SortedGameList[j];
            // The -1 slots lie only after the packed entries, so skipping them limits the sort to
            // the first count slots.
            if (a == -1 || b == -1) continue;
            const char* titleA = GameTitles[a];
            const char* titleB = GameTitles[b];
            if (titleA[0] == '\0' || titleB[0] == '\0') continue;
            // Only a strictly greater title causes a swap. For example, if slot i holds position 5
            // ("Vurodo") and slot j holds position 11 ("Voraz: Episode I"), the result is
            // positive, so position 11 moves to slot i.
            if (CompareTitles(titleA, titleB) > 0) {
                SortedGameList[i] = b;
                SortedGameList[j] = a;
            }
        }
    }
}
