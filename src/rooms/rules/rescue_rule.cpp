#include "rooms/rules/rescue_rule.h"

#include <algorithm>
#include <numeric>

#include "core/helpers/random_helper.h"
#include "rooms/rules/path_rule.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// On a losing card; otherwise it is the girl who is walled in.
constexpr float kWallInHeroChance = 0.5f;

bool IsBesideCentre(const BingoNode* cell) { return std::ranges::any_of(NeighboursOf(*cell), &BingoNode::IsCenter); }

/// One to a row. Returns the girl's cell.
BingoNode& PlaceCaptives(const BingoPanel& card) {
  std::vector<int> kinds(kRescueLastCaptive - kRescueHero);
  std::iota(kinds.begin(), kinds.end(), kRescueGirl);
  RandomHelper::Confuse(kinds);
  BingoNode* girl = nullptr;
  for (int row = 0; row < std::ssize(kinds); ++row) {
    BingoNodes cells = OffCentre(card.GetHoriNodes(row));
    // The free centre would be a gap in the wall around her.
    if (kinds[row] == kRescueGirl) std::erase_if(cells, IsBesideCentre);
    BingoNode& cell = PickOne(cells);
    cell.NodeSpecilType = kinds[row];
    if (kinds[row] == kRescueGirl) girl = &cell;
  }
  return *girl;
}

void CallWayToGirl(BingoNode& hero, const BingoNode& girl) {
  CallRoute(hero, girl, [&girl](const BingoNode& cell) { return IsPlain(cell) || &cell == &girl; });

  // Nobody is freed from the hero's starting cell, so a girl right above it is reached round the corner.
  if (girl.HoriIndex() == hero.HoriIndex() && girl.VertIndex() == hero.VertIndex() - 1) {
    BingoNodes sides = NeighboursOf(girl);
    std::erase_if(sides, [&girl](const BingoNode* cell) { return cell->VertIndex() != girl.VertIndex(); });
    BingoNode& side = PickOne(sides);
    MustCall({&side, hero.Panel().GetNode(side.HoriIndex(), hero.VertIndex())});
  }

  // Nor can that cell be crossed again, so the hero must not be drawn off to its wrong side.
  BingoNodes wrongTurns = NeighboursOf(hero);
  std::erase_if(wrongTurns, [](const BingoNode* cell) { return cell->ToShapeNode().IsMustCallNode; });
  NeverCall(wrongTurns);
}

void KingKongInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  BingoNode& hero = PickOne(card.GetHoriNodes(card.VertCount() - 1));
  hero.NodeSpecilType = kRescueHero;
  const BingoNode& girl = PlaceCaptives(card);
  if (hasBingo) {
    CallWayToGirl(hero, girl);
  } else {
    NeverCall(NeighboursOf(RandomHelper::randomValue() < kWallInHeroChance ? hero : girl));
  }
}

/// The daubed captives who are not free yet.
BingoNodes& WaitingCaptives(BingoPanel& card) { return card.EditB<BingoNodes>(); }

void KingKong_CheckBingo(NodeSelectResult& daub) {
  BingoPanel& card = *daub.Panel;
  BingoNodes& waiting = WaitingCaptives(card);
  if (daub.Node->NodeSpecilType == kRescueHero) {
    PlaceWalker(*daub.Node);
  } else if (IsSpecial(*daub.Node)) {
    waiting.push_back(daub.Node.Get());
  }
  if (!WalkerCell(card)) return;

  std::ranges::sort(waiting, {}, &BingoNode::NodeSpecilType);
  for (BingoNode* captive : BingoNodes(waiting)) {
    const BingoNodes route = RouteToFirst(card, NeighboursOf(*captive), IsDaubedAndPlain);
    if (route.empty()) continue;
    PlaceWalker(*route.back());
    std::erase(waiting, captive);
    daub.EditB<std::vector<Rescue>>().push_back({captive, route});
    // The others may still be reached from where the hero now stands.
    if (captive->NodeSpecilType == kRescueGirl) Win(daub);
  }
}

}  // namespace

std::vector<Rescue> RescuesOf(const NodeSelectResult& daub) { return daub.GetB<std::vector<Rescue>>(); }

RoomHooks RescueRoom() { return SeededRoom<KingKongInitPanelData>(KingKong_CheckBingo); }

}  // namespace rooms
