/*
 * Seeds the crucifix and the cells to be called, counts the bats that daubs bring down, and lets
 * the bats take cells on missed calls. A raid marks its cell as daubed without going through the
 * win count, so it uses up the card but earns nothing. Raids and daubs share one test for a
 * used-up card: a raid returns the outcome, and a daub carries it for CastleFellBy to read.
 */
#include "rooms/survival/vampire_castle.h"

#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// Of the 23 plain cells around the centre, which leaves a losing card at least one bat short.
constexpr Between kUncalledCells{15, 17};

void VampireCastleInitPanel(ClassicBingoPanel& card, bool hasBingo) {
  BingoNodes cells = OffCentre(card.AllNodes());
  BingoNode* crucifix = &PickOne(cells);
  crucifix->NodeSpecilType = kCrucifix;
  // Leaves only plain cells in the list, so the picks below cannot fall on the crucifix.
  std::erase(cells, crucifix);
  if (hasBingo) {
    MustCall({crucifix});
    // A winning card can be won either way, by the crucifix or by these nine plain cells.
    MustCall(Pick(cells, kVampireBats));
  } else {
    NeverCall({crucifix});
    NeverCall(Pick(cells, kUncalledCells));
  }
}

int BatsHitBy(const NodeSelectResult& daub) {
  // The crucifix counts for all nine at once, so it reaches the goal however many bats were down
  // before.
  if (IsSpecial(*daub.Node)) return kVampireBats;
  return daub.SelectType == DaubKind::Nst_StartFree ? 0 : 1;
}

void VampireCastle_CheckBingo(NodeSelectResult& daub) { WinOnCount(daub, BatsHitBy(daub), kVampireBats); }

bool StopIfUsedUp(BingoPanel& card) {
  // A card already out of play is left in the state it has.
  if (!BingoPanel::CanOpration(card) || !AreAllDaubed(card.AllNodes())) return false;
  card.UpdatePanelState(PanelSate::CantOpration);
  return true;
}

void VampireCastle_OtherOpration(NodeSelectResult& daub) { daub.SetA(StopIfUsedUp(*daub.Panel)); }

bool IsSpare(const BingoNode& cell) { return !cell.ToShapeNode().IsMustCallNode; }

}  // namespace

BatRaid LetBatsRaid(BingoPanel& card, int number) {
  if (!IsMissedBy(card, number)) return {};
  // Cells that have to be called are spared while there is other prey. Only when they alone are
  // left may the bats take them.
  BingoNodes prey = card.FindAllNodes({BingoNode::NoSelect, IsSpare});
  if (prey.empty()) prey = card.FindAllNodes({BingoNode::NoSelect});
  if (prey.empty()) return {};
  BingoNode& taken = PickOne(prey);
  taken.SelectState = NodeSelectState::SelectedRight;
  return {.taken = &taken, .castleFell = StopIfUsedUp(card)};
}

bool CastleFellBy(const NodeSelectResult& daub) { return daub.GetA<bool>(); }

RoomHooks VampireCastle() {
  RoomHooks hooks = SeededRoom<VampireCastleInitPanel>(VampireCastle_CheckBingo);
  hooks.otherOpration = VampireCastle_OtherOpration;
  return hooks;
}

}  // namespace rooms
