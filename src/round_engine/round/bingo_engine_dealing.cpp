// How the engine finds cards and cells, and deals items onto them.
#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"
#include "round_engine/round/bingo_engine.h"

// Works on a copy of the pointer list, so callers can shuffle it and take cards out without
// disturbing panelDatas_. An empty filter keeps every card.
BingoPanels BingoEngine::FindPanels(const PanelFilter& panelFilter) const {
  BingoPanels panels = panelDatas_;
  if (panelFilter) std::erase_if(panels, [&](const BingoPanel* panel) { return !panelFilter(*panel); });
  return panels;
}

// Cards without a centre cell are skipped, so a position in the result need not match the card's
// position in FindPanels.
BingoNodes BingoEngine::GetAllPanelCenterNodes(const PanelFilter& panelFilter) const {
  BingoNodes centres;
  for (const BingoPanel* panel : FindPanels(panelFilter)) {
    if (BingoNode* centre = panel->CenterNode()) centres.push_back(centre);
  }
  return centres;
}

BingoNode* BingoEngine::RandomGetCanUseNoCenterNode(const PanelFilter& panelFilter,
                                                    const NodeConditions& conditions) const {
  BingoPanels panels = FindPanels(panelFilter);
  RandomHelper::Confuse(panels);
  // Each card is taken off the list as it is tried. A card with no suitable cell is therefore not
  // asked twice, and the loop ends after one try per card at the latest.
  while (!panels.empty()) {
    if (BingoNode* node = CollectionsHelper::PopTail(panels)->FindCanUseNoCenterNode(conditions)) return node;
  }
  return nullptr;
}

// Deals in passes that take at most one cell from each card: a count of 5 over two cards that keep
// offering cells gives 2, 2 and 1. The result is shorter than `count` when the cards run out, and
// nothing here drops a cell that was already picked.
BingoNodes BingoEngine::RandomGetNodes(int count, const PanelFilter& panelFilter,
                                       const NodeConditions& conditions) const {
  BingoPanels panels = FindPanels(panelFilter);
  BingoNodes nodes;
  while (std::ssize(nodes) < count && !panels.empty()) {
    RandomHelper::Confuse(panels);
    // Runs from the back so that erasing card i does not shift the cards still to be visited in
    // this pass.
    for (auto i = std::ssize(panels) - 1; i >= 0 && std::ssize(nodes) < count; --i) {
      if (BingoNode* node = panels[i]->RandomFindNode(conditions)) {
        nodes.push_back(node);
      } else {
        panels.erase(panels.begin() + i);
      }
    }
  }
  return nodes;
}

// Collects the free cells once and pops each one as it is dealt, so no cell gets two items. When
// the cells run out, the remaining items are dropped and the result is shorter.
BingoNodes BingoEngine::RandomCrateToolItem(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                            const NodeConditions& conditions) {
  std::vector<BingoNodes> freeNodesByCard;
  for (const BingoPanel* panel : FindPanels(panelFilter)) {
    BingoNodes freeNodes = panel->FindCanUseNoCenterNodes(conditions);
    RandomHelper::Confuse(freeNodes);
    if (!freeNodes.empty()) freeNodesByCard.push_back(std::move(freeNodes));
  }

  BingoNodes dealt;
  for (const ToolsItem& item : items) {
    // A new order for each item kind, so that the same cards are not first in line for all of
    // them.
    RandomHelper::Confuse(freeNodesByCard);
    for (int i = 0; i < item.Count && !freeNodesByCard.empty(); ++i) {
      // Goes round the cards in turn: with 4 cards, a count of 6 lands on 0, 1, 2, 3, 0, 1.
      // Dropping a used-up card shifts the turn: if A of A, B, C goes at i = 0, then i = 1 picks C
      // and i = 2 picks B.
      const auto freeNodes = freeNodesByCard.begin() + i % std::ssize(freeNodesByCard);
      dealt.push_back(CollectionsHelper::PopTail(*freeNodes));
      dealt.back()->ChangeItemType(item.Type);
      if (freeNodes->empty()) freeNodesByCard.erase(freeNodes);
    }
  }
  return dealt;
}

// Draws a random card anew for each item instead of taking turns, so one card can get several
// while another gets none. The conditions are tested after the earlier items were placed, and it
// is up to them to refuse an occupied cell. The first failed draw ends the whole deal, later kinds
// included.
BingoNodes BingoEngine::RandomCrateToolItemFast(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                                const NodeConditions& conditions) {
  BingoNodes dealt;
  for (const ToolsItem& item : items) {
    for (int i = 0; i < item.Count; ++i) {
      BingoNode* node = RandomGetCanUseNoCenterNode(panelFilter, conditions);
      if (!node) return dealt;
      node->ChangeItemType(item.Type);
      dealt.push_back(node);
    }
  }
  return dealt;
}

// Hands the full item list to each card, so the counts apply per card and are not shared out
// between cards.
BingoNodes BingoEngine::RandomCrateToolItemPerPanel(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                                    const NodeConditions& conditions) {
  BingoNodes dealt;
  for (BingoPanel* panel : FindPanels(panelFilter)) {
    const BingoNodes nodes = panel->RandomCreateToolItem(items, conditions);
    dealt.insert(dealt.end(), nodes.begin(), nodes.end());
  }
  return dealt;
}
