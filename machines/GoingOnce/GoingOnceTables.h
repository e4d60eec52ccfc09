/*
 * Holds the machine's constant data, which the game code indexes by symbol id, item id, bidder
 * index or slot number. Per-symbol tables sized SymbolCount follow symbol ids 1 to 14 at indices 0
 * to 13: PayTable, SymbolFiles and AnimationFiles. WinSoundFiles is sized Wild + 1, so it is
 * indexed by the id itself, with slot 0 empty. Parallel per-bidder tables share one order of five
 * bidders: BidderPictures, both BidderLayout tables, BlinkOffsets and SoldToNames.
 * MultiplierBounds is cumulative: multiplier 1 covers 60 of 264, multiplier 2 covers 110 − 60 =
 * 50, and multiplier 10 covers only 264 − 263 = 1.
 */
#pragma once
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

// The constant data of "Vudoz Arer": pays, strips, files, positions and the auction's draw tables.
namespace GoingOnce {

inline constexpr int32_t SymbolCount = 14;
inline constexpr int32_t Scatter = 10;
inline constexpr int32_t Bonus = 11;
inline constexpr int32_t Auctioneer = 12;
inline constexpr int32_t Seller = 13;
inline constexpr int32_t Wild = 14;

// Credits per credit bet per line for one to five of a kind, by symbol id 1 to 14.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 15, 50, 200}, {0, 0, 30, 75, 400},      {0, 0, 12, 40, 150},   {0, 0, 20, 60, 300},
    {0, 2, 6, 15, 50},   {0, 0, 40, 100, 500},     {0, 0, 50, 200, 2500}, {0, 0, 10, 30, 100},
    {0, 2, 8, 20, 75},   {0, 0, 0, 0, 0},          {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},     {0, 10, 200, 1000, 2500},
};

inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4, 5, 1,  6, 4, 1, 3, 8,  1, 11, 9, 2,  14, 10, 8, 5, 4, 8, 11, 7, 3, 9, 9, 4, 6, 11, 3, 4, 2, 7, 9, 10,
     4, 3, 11, 3, 5, 6, 8, 11, 9, 5,  6, 10, 8,  1,  8, 7, 9, 6, 2,  3, 9, 6, 1, 7, 5, 1,  8, 2, 6, 8, 3, 2},
    {4, 5, 1,  6, 4, 1, 3, 8,  1, 11, 9, 2,  14, 10, 8, 5, 4, 8, 11, 7, 3, 9, 9, 4, 6, 11, 3,  4, 2, 7, 9, 10,
     4, 3, 11, 3, 5, 6, 8, 11, 9, 5,  6, 10, 8,  1,  8, 7, 9, 6, 2,  3, 9, 6, 1, 7, 5, 1,  11, 2, 6, 8, 3, 2},
    {4, 5, 1, 6,  13, 1, 3, 8, 1, 12, 9, 2, 14, 10, 8, 5, 4, 8,  12, 7, 3, 9,
     9, 4, 6, 13, 3,  4, 2, 7, 9, 10, 4, 3, 12, 3,  5, 6, 8, 12, 9,  5, 6, 10,
     8, 1, 8, 7,  9,  6, 2, 3, 9, 6,  1, 7, 13, 1,  8, 2, 6, 13, 3,  2},
    {4, 5, 1, 8, 5, 6, 3, 8, 1, 10, 6, 2, 14, 9, 8, 5, 7, 8, 10, 7, 7, 5, 9, 4, 2, 4, 3, 4, 2, 7, 9, 6,
     4, 3, 9, 3, 5, 1, 8, 6, 9, 5,  3, 6, 8,  1, 6, 7, 9, 6, 2,  3, 9, 3, 1, 7, 5, 1, 8, 2, 4, 8, 3, 2},
    {4, 5, 1, 8, 4, 6, 3, 8, 1, 10, 6, 2, 14, 9, 8, 4, 7, 8, 10, 7, 7, 5, 9, 4, 2, 4, 3, 4, 2, 10, 9, 6,
     4, 3, 9, 3, 5, 1, 1, 6, 9, 5,  3, 6, 8,  1, 6, 7, 9, 6, 2,  3, 9, 3, 1, 7, 5, 1, 8, 2, 4, 8,  3, 2},
};

inline constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {4, 5, 1,  6, 4, 1, 3,  8,  1, 11, 9, 2,  14, 10, 8, 5, 4, 8, 11, 7, 3, 9, 9, 4, 6, 11, 3, 4, 2, 7, 9, 10,
     4, 3, 11, 3, 5, 6, 14, 11, 9, 5,  6, 10, 8,  1,  8, 7, 9, 6, 2,  3, 9, 6, 1, 7, 5, 1,  8, 2, 6, 8, 3, 2},
    {4, 5, 1, 6,  4, 1, 3, 8, 1, 11, 9, 2, 14, 10, 8,  5, 4, 8,  11, 7, 7, 9,
     9, 4, 6, 11, 3, 4, 2, 7, 9, 10, 4, 3, 11, 3,  14, 6, 8, 11, 9,  5, 6, 10,
     8, 1, 8, 7,  9, 6, 2, 3, 9, 6,  1, 7, 5,  1,  11, 2, 6, 8,  3,  2},
    {4,  5, 1, 6,  13, 1,  3,  8,  1, 12, 9, 2, 14, 10, 6, 5, 4, 8,  12, 7, 3, 9,
     12, 4, 6, 13, 3,  4,  14, 7,  9, 10, 4, 3, 12, 3,  5, 6, 8, 12, 9,  5, 6, 10,
     8,  1, 8, 7,  9,  13, 2,  14, 9, 6,  1, 7, 13, 1,  8, 2, 6, 13, 3,  2},
    {4, 5, 1, 8, 5, 6, 3, 8, 1, 10, 6, 2, 14, 9, 8, 5, 7, 8, 10, 7, 7, 5, 9, 4, 2, 4, 3, 4, 2, 14, 9, 6,
     4, 3, 9, 3, 5, 1, 8, 6, 9, 5,  3, 6, 8,  1, 6, 7, 9, 6, 14, 3, 9, 3, 1, 7, 5, 1, 8, 2, 4, 8,  3, 2},
    {4, 5, 1, 8, 4, 6, 3, 8, 1, 10, 6, 2, 14, 9, 8, 4, 14, 8, 10, 7, 7, 5, 9, 4, 2, 4, 14, 4, 2, 10, 9, 6,
     4, 3, 9, 3, 5, 1, 1, 6, 9, 5,  3, 6, 8,  1, 6, 7, 9,  6, 2,  3, 9, 3, 1, 7, 5, 1, 8,  2, 4, 8,  3, 2},
};

inline constexpr const char* MarqueeTexts[2] = {"GOING ONCE!", "SOLD!"};

// Folders.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VudozArer\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VudozArer\\Symbols\\";
inline constexpr const char* AuctioneerFolder = "..\\Gfx\\SlotGames\\VudozArer\\AuctioneerBonus\\";
inline constexpr const char* SellerFolder = "..\\Gfx\\SlotGames\\VudozArer\\SellerBonus\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VudozArer\\";
inline constexpr const char* VoiceFolder = "..\\Sounds\\SlotGames\\VudozArer\\Bonus\\Auctioneer\\";

// Static pictures by symbol id, in the symbols folder.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "Cabinet\\Cabinet.00.psd",
    "Chairs\\Chairs.00.psd",
    "China\\China.00.psd",
    "Horse\\Horse.00.psd",
    "Lamp\\Lamp.00.psd",
    "Lantern\\Lantern.00.psd",
    "Statue\\Statue.00.psd",
    "Book.00.psd",
    "OwlStatue.00.psd",
    "Scatter.00.psd",
    "Bonus\\Bonus\\Bonus.00.psd",
    "Bonus\\BonusAuctioneer\\BonusAuctioneer.00.psd",
    "Bonus\\BonusSeller\\BonusSeller.00.psd",
    "Wild\\Wild.00.psd",
};

// Win animations by symbol id: frames from 00, 50 ms a frame.
inline constexpr uint32_t AnimationFrameMs = 50;
// Every win animation uses alpha and 50 ms frames. Cabinet's 20 frames, for example, span 1000 ms.
constexpr AnimationArt WinAnimation(const char* pattern, int32_t frames) {
    return {.pattern = pattern, .frames = frames, .alpha = true, .delayMs = AnimationFrameMs};
}
// Indexed by symbol id minus one, like SymbolFiles. Each pattern takes a two-digit frame number
// from 00.
inline constexpr AnimationArt AnimationFiles[SymbolCount] = {
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Cabinet\\Cabinet.%02d.psd", 20),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Chairs\\Chairs.%02d.psd", 11),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\China\\China.%02d.psd", 20),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Horse\\Horse.%02d.psd", 20),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Lamp\\Lamp.%02d.psd", 20),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Lantern\\Lantern.%02d.psd", 13),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Statue\\Statue.%02d.psd", 20),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Book.%02d.psd", 1),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\OwlStatue.%02d.psd", 1),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Scatter.%02d.psd", 1),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Bonus\\Bonus\\Bonus.%02d.psd", 13),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Bonus\\BonusAuctioneer\\BonusAuctioneer.%02d.psd",
                 24),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Bonus\\BonusSeller\\BonusSeller.%02d.psd", 24),
    WinAnimation("..\\gfx\\SlotGames\\VudozArer\\Symbols\\Wild\\Wild.%02d.psd", 20),
};
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VudozArer\\Logo\\Logo.%02d.psd";
// With frames numbered from 00, the logo's files run from 00 to 35.
inline constexpr int32_t LogoFrames = 36;

// The sale's item sets (0 Art, 1 Radio, 2 Tools, 3 TV, 4 Vase), twelve frames each, and the select
// overlay, in the symbols folder.
inline constexpr int32_t SaleItemSets = 5;
inline constexpr int32_t SaleItemFrames = 12;
// The opening animation uses frames 0 to 10, eleven in all, out of each set's twelve.
inline constexpr int32_t SaleOpenFrames = 11;
// Indexed by the values of saleItemOrder, so the shuffle decides which reel shows which set.
inline constexpr const char* SaleItemPatterns[SaleItemSets] = {
    "ScatterSymbols\\Art\\ScatterArt.%02d.psd",     "ScatterSymbols\\Radio\\ScatterRadio.%02d.psd",
    "ScatterSymbols\\Tools\\ScatterTools.%02d.psd", "ScatterSymbols\\TV\\ScatterTV.%02d.psd",
    "ScatterSymbols\\Vase\\ScatterVase.%02d.psd",
};
// Its frames 0 to 10 are cycled over the items during the pick.
inline constexpr const char* SelectItemPattern = "ScatterSymbols\\SelectItem\\SelectItem.%02d.psd";

// Digit fonts: the sale's prices and the bonus games' amounts.
inline constexpr int32_t ScatterFontWidths[10] = {57, 47, 52, 49, 57, 51, 53, 50, 52, 52};
// One width per digit 0 to 9, in the same order as ScatterFontWidths.
inline constexpr int32_t SmallFontWidths[10] = {39, 33, 39, 37, 41, 39, 36, 36, 35, 36};

// The sale: price additions over base 1 (prices 2 to 11).
inline constexpr int32_t SmallSaleSteps[19] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10};

// Multiplier weights out of 264, for multipliers 1 to 10: the upper bound of each.
inline constexpr int32_t MultiplierBounds[10] = {60, 110, 155, 195, 225, 245, 255, 260, 263, 264};

// Item names by item id, in the files of each folder.
inline constexpr int32_t ItemCount = 10;
// ItemNames, ItemLowerNames, SellerItemNames and ItemVoiceFiles share one item-id order, 0 to 9.
// Only the phone's name differs between them.
inline constexpr const char* ItemNames[ItemCount] = {"Books",    "Camera", "Clock", "Owls",       "Phone",
                                                     "Soldiers", "Statue", "Trike", "Typewriter", "Vase"};
inline constexpr const char* ItemLowerNames[ItemCount] = {
    "books", "camera", "clock", "owls", "phone", "soldiers", "statue", "trike", "typewriter", "vase"};
// The Seller's select and panel pictures call the phone "Telephone".
inline constexpr const char* SellerItemNames[ItemCount] = {
    "Books", "Camera", "Clock", "Owls", "Telephone", "Soldiers", "Statue", "Trike", "Typewriter", "Vase"};

// The five bidders: their picture folder and file stems, in the Seller folder.
struct BidderFiles {
    const char* body;
    const char* secondPose;
    const char* blink;
    const char* arms; // %d 1 to 6
};
// One entry per bidder, in the same order as SoldToNames and both layout tables.
inline constexpr BidderFiles BidderPictures[5] = {
    {"Businessman\\Businessman.psd", "Businessman\\Businessman1.psd", "Businessman\\BusinessmanBlink.psd",
     "Businessman\\Arm%d.psd"},
    {"Cowboy\\Cowboy.psd", "Cowboy\\Cowboy1.psd", "Cowboy\\CowboyBlink.psd", "Cowboy\\Arm%d.psd"},
    {"Fatman\\Fatman.psd", "FatMan\\FatMan1.psd", "FatMan\\FatManBlink.psd", "FatMan\\Arm%d.psd"},
    {"Lady\\Lady.psd", "Lady\\Lady1.psd", "Lady\\LadyBlink.psd", "Lady\\Arm%d.psd"},
    {"OldLady\\OldLady.psd", "OldLady\\OldLady1.psd", "OldLady\\OldLadyBlink.psd", "OldLady\\Arm%d.psd"},
};

// Positions of the bidders in the two rooms: body, arm frames 0 to 3, bid; and the blink offsets.
struct BidderLayout {
    // Where the bidder's body picture is placed.
    Point body;
    // Arm frames 0 to 3, whose y values fall in each row (431 to 226 for the first Auctioneer
    // bidder), so later frames sit higher.
    Point arms[4];
    // Where the bidder's bid is shown.
    Point bid;
};
inline constexpr BidderLayout AuctioneerBidderLayout[5] = {
    {{241, 192}, {{399, 431}, {393, 365}, {394, 289}, {400, 226}}, {472, 285}},
    {{33, 183}, {{118, 469}, {121, 415}, {124, 355}, {127, 298}}, {199, 359}},
    {{380, 72}, {{341, 222}, {333, 138}, {336, 84}, {340, 46}}, {411, 105}},
    {{560, 210}, {{504, 436}, {498, 357}, {497, 285}, {504, 233}}, {575, 292}},
    {{146, 71}, {{86, 184}, {86, 148}, {90, 96}, {93, 51}}, {164, 109}},
};
// The first body's x of -47 places it partly off the left edge.
inline constexpr BidderLayout SellerBidderLayout[5] = {
    {{-47, 191}, {{123, 433}, {116, 367}, {119, 289}, {125, 226}}, {197, 286}},
    {{499, 144}, {{584, 433}, {587, 378}, {590, 317}, {593, 261}}, {666, 321}},
    {{93, 66}, {{52, 216}, {44, 133}, {48, 78}, {52, 39}}, {123, 98}},
    {{265, 188}, {{209, 418}, {203, 338}, {202, 265}, {208, 213}}, {280, 272}},
    {{390, 40}, {{328, 153}, {327, 117}, {332, 64}, {335, 18}}, {407, 77}},
};
// One offset per bidder, in BidderPictures order.
inline constexpr Point BlinkOffsets[5] = {{107, 69}, {45, 97}, {109, 36}, {103, 50}, {115, 70}};

// Hot spots of the Auctioneer room.
inline constexpr HitRect AuctioneerItemRects[5] = {
    {178, 98, 205, 218}, {403, 98, 205, 218}, {39, 319, 205, 218}, {299, 337, 205, 218}, {557, 319, 205, 218},
};
// In each rect the last two values repeat across a set (205 by 218, 131 by 142), so they read as
// width and height after the x and y position.
inline constexpr HitRect BeginButtonRect{18, 457, 286, 106};
inline constexpr HitRect AcceptBidRect{39, 207, 294, 115};
inline constexpr HitRect NextItemRect{461, 207, 294, 115};

// Hot spots and panel places of the Seller room.
inline constexpr HitRect SellerItemRects[8] = {
    {88, 136, 131, 142}, {256, 168, 131, 142}, {424, 168, 131, 142}, {582, 136, 131, 142},
    {87, 353, 131, 142}, {255, 324, 131, 142}, {424, 324, 131, 142}, {581, 354, 131, 142},
};
// These four tables each hold three slots, giving three places in the Seller room's panel for each
// kind of picture.
inline constexpr Point AmountItemPositions[3] = {{630, 5}, {630, 47}, {630, 88}};
inline constexpr Point PickPricePositions[3] = {{737, 21}, {737, 65}, {737, 109}};
inline constexpr Point LargeItemPositions[3] = {{0, 369}, {276, 367}, {546, 371}};
inline constexpr Point ItemCardPositions[3] = {{84, 560}, {341, 560}, {602, 560}};

// The auctioneer's voice lines whose file does not depend on a draw, by type (null: drawn or none).
inline constexpr const char* VoiceFiles[15] = {
    nullptr,
    "GOFirstItemUp.mp3",
    "GONextItemUp.mp3",
    "GOGoingOnce.mp3",
    "GOGoingTwice.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "GOSelectAnother.mp3",
    "GOSelectItem.mp3",
    "GOSold.mp3",
    "GOStartBidding.mp3",
    nullptr,
    nullptr,
};
// Follows the item-id order of ItemNames.
inline constexpr const char* ItemVoiceFiles[ItemCount] = {
    "GOBooks.mp3",       "GOCamera.mp3", "GOClock.mp3",    "GOOwls.mp3",       "GOTelephone.mp3",
    "GOToySoldiers.mp3", "GOStatue.mp3", "GOTricycle.mp3", "GOTypewriter.mp3", "GOVase.mp3",
};
// One name per bidder, in BidderPictures order.
inline constexpr const char* SoldToNames[5] = {"BlueSuit", "Cowboy", "FatGuy", "YoungLady", "OldLady"};

// Win sounds by symbol id (Books and Owl Statues have none).
inline constexpr const char* WinSoundFiles[Wild + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VudozArer\\GOCabinet.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOChair.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOChina.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOHorse.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOLamp.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOLantern.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOStatue.mp3",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VudozArer\\GOWild.mp3",
};

// Jingles by kind.
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VudozArer\\GOIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VudozArer\\GOSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VudozArer\\GOLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::TwoFeatureGroups,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .jingleFiles = JingleFiles,
    .writesSpinTime = false,
};

} // namespace GoingOnce
