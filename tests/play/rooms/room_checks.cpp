/*
 * Compares what a room's view shows with the state that the rules keep for its card. CheckOf finds
 * a room by its special name in a constant table, which pairs a check function with settings for
 * the level tests. A check takes the root node of a card's view and the card itself, reads
 * switches, texts, positions and fill amounts through a few small helpers, and reports differences
 * as gtest expectations, not through a return value. Callers have to let the animations finish
 * first, because a view that is still catching up with its card will disagree.
 */
#include "play/rooms/room_checks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "rooms/chain/bubble_pop.h"
#include "rooms/collect/aegean_sea.h"
#include "rooms/column/mysterious_gift.h"
#include "rooms/path/magic_desert.h"
#include "rooms/pattern/jackpot_bingo.h"
#include "rooms/race/romeo_and_julie.h"
#include "rooms/rules/collect_rule.h"
#include "rooms/rules/rescue_rule.h"
#include "rooms/survival/enhanced_wood.h"
#include "rooms/survival/fire_and_water.h"
#include "rooms/survival/vampire_castle.h"
#include "rooms/views/boat_track.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/cards/card_view.h"
#include "ui/effects/uv_offset.h"
#include "ui/text/number_format.h"

namespace {

using namespace rooms;

/// The children that are switched on themselves, even where a finale has hidden their parent.
int ShownChildren(const Node& view, std::string_view path) {
  return static_cast<int>(std::ranges::count_if(view.Require(path)->ChildNodes(), &Node::IsActiveSelf));
}

/// The children whose part "On" shows.
int LitChildren(const Node& view, std::string_view path) {
  const auto isLit = [](const auto& child) { return child->Require("On")->IsActiveSelf(); };
  return static_cast<int>(std::ranges::count_if(view.Require(path)->ChildNodes(), isLit));
}

// Counts effects of exactly this name. One that is switched off but still in the container is left
// out.
int EffectsNamed(const Node& view, std::string_view name) {
  return static_cast<int>(std::ranges::count_if(view.Require("TempContaner")->ChildNodes(), [name](const auto& child) {
    return child->IsActiveSelf() && child->Name() == name;
  }));
}

const std::string& TextAt(const Node& view, std::string_view path) { return view.Require<Text>(path)->GetText(); }

/// The node below `path` that shows on the cell, if any.
Handle<Node> ShownOn(const Node& view, std::string_view path, const BingoNode& cell) {
  // Cells are numbered row by row: on a card five cells wide, VertIndex 3 and HoriIndex 2 give 3 *
  // 5 + 2 = 17, hence "Cell17".
  const int index = cell.VertIndex() * cell.Panel().HoriCount() + cell.HoriIndex();
  const Rect area = view.Require("Grid/Cell" + std::to_string(index))->WorldRect();
  // Goes by where a piece stands, not by its place among the children, so it also finds pieces
  // that have moved. The first active one inside the cell's area is taken, and an empty handle
  // means that none is there.
  for (const Handle<Node>& piece : view.Require(path)->Children()) {
    if (piece->IsActiveSelf() && area.Contains(piece->WorldPosition())) return piece;
  }
  return {};
}

void ExpectCollectInfo(const Node& view, const BingoPanel& card, const std::string& goal) {
  EXPECT_EQ(TextAt(view, "CollectPart/CollectInfo/CollectInfoText"), std::to_string(CountOf(card)) + '/' + goal);
}

// Patterns.

void ExpectClassicBingo(const Node& view, const BingoPanel& card) {
  // Checks both directions: a winner without the banner fails, and so does a banner on a card that
  // has not won.
  EXPECT_EQ(static_cast<bool>(view.Find("TempContaner/BingoEffect")), !card.BingoInfos.empty());
}

void ExpectJackpotBingo(const Node& view, const BingoPanel& card) {
  ExpectClassicBingo(view, card);
  // The coins are expected in the same order as the numbers from JackpotNumbersOf, since the two
  // are paired by index.
  for (int index = 0; const int number : JackpotNumbersOf(card)) {
    const Handle<Node> coin = view.Require("CollectPart/JackpotNumbers")->Child(index++);
    EXPECT_EQ(TextAt(*coin, "Number"), std::to_string(number));
    EXPECT_EQ(coin->Require("Select")->IsActiveSelf(), card.NumberToNode(number)->IsSelect());
  }
  EXPECT_EQ(view.Require("CollectPart/JackpotWon")->IsActive(), HasWonJackpot(card));
  const std::int64_t pool = JackpotPool(ClassicBingoEngine::LevelConfig().Level);
  // The text below is compared with this same figure, so a pool that fell back to that of level 0
  // would go unnoticed without this line.
  EXPECT_GT(pool, JackpotPool(0));
  EXPECT_EQ(TextAt(view, "CollectPart/Pool"), NumberExtention::ToMoneyStr(pool));
}

// Collecting.

void ExpectAegeanSea(const Node& view, const BingoPanel& card) {
  for (const Seashell& shell : ShellsOf(card)) {
    EXPECT_EQ(view.Require("CollectPart/CollectList")->Child(shell.index)->Require("On")->IsActive(),
              shell.IsUncovered());
    // The picture's two parts follow the shell's two cells while it is still covered. Once it is
    // uncovered both parts must be hidden, and its entry in CollectList is lit instead.
    const Handle<Node> picture = view.Require("CollectPart/CollectPrefabs")->Child(shell.index);
    EXPECT_EQ(picture->Child(0)->IsActive(), shell.first->IsSelect() && !shell.IsUncovered());
    EXPECT_EQ(picture->Child(1)->IsActive(), shell.second->IsSelect() && !shell.IsUncovered());
  }
}

void ExpectBejeweled(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(LitChildren(view, "CollectPart/CollectList"), CountOf(card));
}

void ExpectPyramid(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/Pyramid/CollectList"), CountOf(card));
}

void ExpectSatinRose(const Node& view, const BingoPanel& card) {
  const Node& bar = *view.Require("CollectPart/CollectList/Prpgress");
  EXPECT_EQ(TextAt(bar, "ProgressInfo"), std::to_string(CountOf(card)) + "/30");
  // Scales the fill back to a count, so a fill of 0.4 stands for 12 collected. The tolerance
  // absorbs floating-point error.
  EXPECT_NEAR(bar.Require<Image>("ProgressValue")->FillAmount() * 30, CountOf(card), 0.01);
}

void ExpectTinMan(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/CollectList"), CountOf(card));
  ExpectCollectInfo(view, card, "5");
}

// Races.

void ExpectOnlyAWinnerToArrive(const Node& view, const BingoPanel& card, std::string_view mark) {
  const BoatTrack track(view.Require("CollectPart/BoatRange"));
  const bool hasWon = !card.BingoInfos.empty();
  // Less than one unit from the end counts as arrived. A boat that has not won must keep at least
  // that distance, however much its card has collected.
  EXPECT_EQ(track.end->LocalPosition().x - track.boat->LocalPosition().x < 1, hasWon);
  EXPECT_EQ(view.Require(mark)->IsActiveSelf(), hasWon);
}

void ExpectDragonBoat(const Node& view, const BingoPanel& card) {
  ExpectCollectInfo(view, card, "13");
  ExpectOnlyAWinnerToArrive(view, card, "CollectPart/ArriveMark");
}

void ExpectOctopusCaptain(const Node& view, const BingoPanel& card) {
  ExpectCollectInfo(view, card, "5");
  ExpectOnlyAWinnerToArrive(view, card, "CollectPart/BoatRange/Boat/ArriveMark");
  const Handle<Image> water = view.Require<Image>("CollectPart/Water");
  // An offset above zero shows that the water has moved at all. Its automatic scrolling has to run
  // until the card wins, and then stop.
  EXPECT_GT(water->GetMaterial()->Float("_OffsetX"), 0);
  EXPECT_EQ(view.Require<UIUVOffsetCtrl>("CollectPart/Water")->isAutoAni, card.BingoInfos.empty());
}

void ExpectRomeoAndJulie(const Node& view, const BingoPanel& card) {
  for (int lover = 0; lover < kLovers; ++lover) {
    EXPECT_EQ(LitChildren(*view.Require("CollectPart/Players")->Child(lover), "Progress"), TokensFound(card, lover));
  }
  EXPECT_EQ(view.Require("CollectPart/Heart")->IsActiveSelf(), !card.BingoInfos.empty());
}

void ExpectTheGreatNumber(const Node& view, const BingoPanel& card) {
  const auto isAct = [](const Node* node) { return node->Name().starts_with("Act"); };
  // Searches the whole tree below Grid, because the marks lie deeper than its direct children.
  EXPECT_EQ(std::ranges::count_if(view.Require("Grid")->Tree(), isAct), CountOf(card));
  ExpectCollectInfo(view, card, "9");
}

void ExpectVolcanoZone(const Node& view, const BingoPanel& card) {
  for (const char* gauge : {"Slider1/SliderVlaue1", "Slider2/SliderVlaue2"}) {
    const float fill = view.Require("CollectPart/CollectSliders")->Require<Image>(gauge)->FillAmount();
    // Both gauges have to be full on a winner and neither on a loser, so a card with a single full
    // gauge and no bingo fails here.
    EXPECT_EQ(fill == 1, !card.BingoInfos.empty());
  }
}

// Paths.

/// The figure is on the card once the rule has placed it, and stands where the rule has it.
void ExpectWalker(const Node& view, const BingoPanel& card, const std::string& name) {
  // A null cell means that the rule has not placed the figure yet, and then none may be on the
  // view. A failed ASSERT leaves this function only, so the calling check still runs its remaining
  // lines.
  const BingoNode* cell = WalkerCell(card);
  ASSERT_EQ(EffectsNamed(view, name), cell ? 1 : 0);
  if (!cell) return;
  const Vec2 off =
      view.Require("TempContaner/" + name)->WorldPosition() - BingoPCF::ToGridNode(*cell)->NodeObj->WorldPosition();
  EXPECT_NEAR(off.x, 0, 0.01);
  EXPECT_NEAR(off.y, 0, 0.01);
}

void ExpectFireArocket(const Node& view, const BingoPanel& card) {
  ExpectWalker(view, card, "People");
  // The rocket rests at height 0 or below, and is above it only after a win.
  EXPECT_EQ(view.Require("CollectPart/Rocket")->LocalPosition().y > 0, !card.BingoInfos.empty());
}

void ExpectKingKong(const Node& view, const BingoPanel& card) {
  ExpectWalker(view, card, "Hero");
  for (const BingoNode* cell : card.FindAllNodes({IsSpecial})) {
    // The hero is the walker, already checked above under the name "Hero". Other special cells
    // show their captive once they are daubed, and not before.
    if (cell->NodeSpecilType == kRescueHero) continue;
    EXPECT_EQ(EffectsNamed(view, "Captive" + std::to_string(cell->NodeSpecilType)), cell->IsSelect() ? 1 : 0);
  }
}

void ExpectMagicDesert(const Node& view, const BingoPanel& card) {
  ExpectWalker(view, card, "Player");
  // Each daubed special cell costs one hit point while the card has no bingo. After a win the
  // count is taken as 0, so the text must show the full number again.
  const auto stings = card.BingoInfos.empty() ? card.FindAllNodes({IsSpecial, &BingoNode::IsSelect}).size() : 0;
  EXPECT_EQ(TextAt(view, "TempContaner/Player/Hp"), "HP:" + std::to_string(kDesertHitPoints - stings));
}

void ExpectTheFrogPrince(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(EffectsNamed(view, "LotusLeaf"), std::ssize(card.FindAllNodes({&BingoNode::IsSelect})));
  EXPECT_EQ(view.Require("CollectPart/Prince")->IsActiveSelf(), !card.BingoInfos.empty());
  // After a win the prince is shown instead, and the frog's place is no longer checked.
  if (card.BingoInfos.empty()) ExpectWalker(view, card, "Frog");
}

void ExpectUnicorn(const Node& view, const BingoPanel& card) {
  ExpectWalker(view, card, "Hero");
  // Ties the number of freed girls to the number of bingos, so she may not appear before the win,
  // nor twice for one.
  EXPECT_EQ(EffectsNamed(view, "Freed" + std::to_string(kRescueGirl)), std::ssize(card.BingoInfos));
}

// Chains.

void ExpectBlackout(const Node& view, const BingoPanel& card) {
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_EQ(ShownOn(view, "Grid", *cell)->Require("Background/Chocolate")->IsActive(), cell->IsSelect());
    if (!IsSpecial(*cell)) continue;
    // Treats are looked up by column, which relies on no column holding two special cells in
    // different states.
    EXPECT_EQ(view.Require("CollectPart/Treats")->Child(cell->HoriIndex())->IsActive(), cell->IsSelect());
  }
}

void ExpectBubblePop(const Node& view, const BingoPanel& card) {
  int popped = 0;
  for (const BingoNode* cell : card.AllNodes()) {
    // A bubble has one child for each number of hits left, named by that number. A popped one
    // shows its child "0", so a bubble stays findable on its cell to the end.
    EXPECT_TRUE(ShownOn(view, "BuBules", *cell)->Require(std::to_string(HitsLeft(*cell)))->IsActive());
    if (HitsLeft(*cell) == 0) ++popped;
  }
  EXPECT_EQ(TextAt(view, "CollectPart/Popped"), std::to_string(popped) + "/25");
}

void ExpectIceMagic(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(TextAt(view, "CollectPart/PointInfo"), std::to_string(CountOf(card)) + "/500");
  // The count catches gems left over from a chain, which the search by cell below would miss, as
  // it stops at the first gem it finds.
  EXPECT_EQ(ShownChildren(view, "IceContaner"), std::ssize(card.AllNodes()));
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_EQ(ShownOn(view, "IceContaner", *cell)->Name(), "Gem" + std::to_string(cell->NodeSpecilType));
  }
}

// Columns.

void ExpectHolyWood(const Node& view, const BingoPanel& card) {
  // Child "3" is the green state of a column. A card without a bingo may have some green columns,
  // but not all of them.
  const auto isGreen = [](const Handle<Node>& column) { return column->Require("3")->IsActiveSelf(); };
  EXPECT_EQ(std::ranges::all_of(view.Require("Themes")->Children(), isGreen), !card.BingoInfos.empty());
}

void ExpectMysteriousGift(const Node& view, const BingoPanel& card) {
  int landed = 0;
  for (const SinkingGift& gift : GiftsOf(card)) {
    const bool hasLanded = gift.row == card.VertCount() - 1;
    // A gift in the bottom row has landed and must be gone from GiftContaner, while one further up
    // still has to show on its cell.
    EXPECT_EQ(!ShownOn(view, "GiftContaner", *card.GetNode(gift.column, gift.row)), hasLanded);
    if (hasLanded) ++landed;
  }
  // The text stops at the goal: with three gifts landed it still reads "2/2".
  EXPECT_EQ(TextAt(view, "CollectPart/CollectInfo/CollectInfoText"), std::to_string(std::min(landed, 2)) + "/2");
  for (int index = 0; const ToolsItem& item : GiftPrizeOf(card)) {
    EXPECT_EQ(TextAt(*view.Require("CollectPart/OpenGift/Rewards")->Child(index++), "Value"),
              std::to_string(item.Count));
  }
}

void ExpectPoseidonsDolphins(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/Dolphins"), CountOf(card));
  for (const BingoNode* cell : card.AllNodes()) {
    // A cell shows its number or is daubed, never both and never neither.
    EXPECT_NE(ShownOn(view, "Grid", *cell)->Require("Text")->IsActive(), cell->IsSelect());
  }
}

// Survival.

void ExpectEnhancedWood2(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(EffectsNamed(view, "Hammer"), 0);
  // Moles are not counted on a card that has won, though a leftover hammer is still a failure
  // there.
  if (!card.BingoInfos.empty()) return;
  // Integer division counts completed intervals only. The first mole is there from the start and
  // each jump adds one, so calls short of the next multiple add nothing.
  const int jumps = static_cast<int>(card.Engine().CalledNumbers().size()) / kCallsPerMoleJump;
  EXPECT_EQ(EffectsNamed(view, "Mole"), 1 + jumps);
}

void ExpectFireAndWater(const Node& view, const BingoPanel& card) {
  const Handle<Node> players = view.Require("CollectPart/Players");
  EXPECT_EQ(TextAt(*players, "Player1/Life/LifeInfo"), std::to_string(PlayerLives(card)) + "/12");
  EXPECT_EQ(TextAt(*players, "Player2/Life/LifeInfo"), std::to_string(OpponentLives(card)) + "/12");
  // Without a bingo it is the player's icon that must be switched off, and with one the
  // opponent's.
  EXPECT_TRUE(players->Require(card.BingoInfos.empty() ? "Player1/Icon/Off" : "Player2/Icon/Off")->IsActiveSelf());
  // The K.O. lies under the life bar, and is there only once that has gone.
  for (const char* fighter : {"Player1", "Player2"}) {
    const Handle<Node> one = players->Require(fighter);
    EXPECT_NE(one->Require("KnockedOut")->IsActiveSelf(), one->Require("Life")->IsActiveSelf()) << fighter;
  }
}

void ExpectLuckySeven(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(TextAt(view, "CollectPart/CollectInfo"), std::to_string(CountOf(card)) + "/7");
  // One hole for each number collected, so a hole that a slide leaves behind or drops shows up as
  // a wrong count.
  EXPECT_EQ(ShownChildren(view, "HoleContaner"), CountOf(card));
  // After all the slides, a tap still reaches the number that it lands on.
  for (const BingoNode* cell : card.FindAllNodes({BingoNode::NoSelect})) {
    const BingoGridNode& shown = *BingoPCF::ToGridNode(*cell);
    EXPECT_EQ(TextAt(*shown.NodeObj, "Text"), std::to_string(cell->Number));
    EXPECT_LT(glm::distance(shown.NodeObj->LocalPosition(), shown.pos), 1);
  }
}

void ExpectVampireCastle(const Node& view, const BingoPanel& card) {
  // The rule counts the bats that are gone, whereas the view shows those that remain, so the
  // figure is turned round before comparing.
  const int batsLeft = kVampireBats - CountOf(card);
  EXPECT_EQ(ShownChildren(view, "CollectPart/Bats"), batsLeft);
  EXPECT_EQ(TextAt(view, "CollectPart/CollectInfo"), std::to_string(batsLeft) + "/9");
}

// Names have to equal a level's SpecialName exactly, while the order of the rows does not matter.
// Rows without a seed or flag take the defaults of RoomCheck. A seed given here makes the level
// test's calls repeatable, so changing it changes the round that is played.
constexpr RoomCheck kChecks[] = {
    {"AegeanSea", ExpectAegeanSea},
    {"Bejeweled", ExpectBejeweled},
    {"Blackout", ExpectBlackout},
    {"BubblePop", ExpectBubblePop},
    {"ClassicBingo", ExpectClassicBingo},
    {"DragonBoat", ExpectDragonBoat},
    {"EnhancedWood2", ExpectEnhancedWood2},
    {"FireAndWater", ExpectFireAndWater, /*seed=*/2},
    {"FireArocket", ExpectFireArocket},
    {"FourVBingo", ExpectClassicBingo},
    {"HolyWood", ExpectHolyWood, /*seed=*/2, /*needsAutoDaub=*/true},
    {"IceMagic", ExpectIceMagic},
    {"JackpotBingo", ExpectJackpotBingo},
    {"KingKong", ExpectKingKong},
    {"LuckySeven", ExpectLuckySeven},
    {"MagicDesert", ExpectMagicDesert},
    {"MysteriousGift", ExpectMysteriousGift},
    {"OctopusCaptain", ExpectOctopusCaptain},
    {"PoseidonsDolphins", ExpectPoseidonsDolphins},
    {"Pyramid", ExpectPyramid},
    {"RomeoAndJulie", ExpectRomeoAndJulie},
    {"SatinRose", ExpectSatinRose},
    {"TheFrogPrince", ExpectTheFrogPrince},
    {"TheGreatNumber", ExpectTheGreatNumber},
    {"TinMan", ExpectTinMan},
    {"Unicorn", ExpectUnicorn},
    {"VampireCastle", ExpectVampireCastle, /*seed=*/2},
    {"VolcanoZone", ExpectVolcanoZone},
};

}  // namespace

// The reference points into the constant table and stays valid for the whole run. A room without a
// row throws, so a new room fails its level test until a check is added for it.
const RoomCheck& CheckOf(std::string_view specialName) {
  const auto check = std::ranges::find(kChecks, specialName, &RoomCheck::specialName);
  if (check == std::end(kChecks)) throw std::out_of_range("no check for the room " + std::string(specialName));
  return *check;
}
