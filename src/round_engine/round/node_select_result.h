// The engine's answer to one daub. It travels on to the card's view, which plays it back.
#pragma once

#include <memory>
#include <vector>

#include "round_engine/cards/bingo_panel.h"

class TaskQuence;

/// Who or what made a daub.
enum class DaubKind {
  Nst_Player = 0,  ///< A tap.
  Nst_Auto = 1,
  Nst_Tools = 2,      ///< A power.
  Nst_StartFree = 3,  ///< The free centre.
  Nst_Rocket = 4,
  Nst_Guide = 5,          ///< The first round's lesson.
  Nst_CommonSpecil = 10,  ///< Set off by another daub, through a room's rule.
  Nst_Pyramid = 11,
  Nst_PyramidPlayer = 12,
};

namespace BCCDAF {
using enum DaubKind;
}

namespace VQPCD {
using DaubKind::Nst_CommonSpecil, DaubKind::Nst_Pyramid, DaubKind::Nst_PyramidPlayer;
}

/// Taps and auto-daubs: the daubs that charge the power and that a card takes only while it is in play.
constexpr bool IsPlayersOwnDaub(DaubKind kind) { return kind == DaubKind::Nst_Player || kind == DaubKind::Nst_Auto; }

struct NodeSelectResult;
using DaubResult = std::shared_ptr<NodeSelectResult>;

/// A result can outlive its round in a queued message. Node and Panel then test false, and the plain pointers in
/// ShapeItems, BingoInfos and the room's slots must be left alone.
struct NodeSelectResult : DataContanerBase, std::enable_shared_from_this<NodeSelectResult> {
  /// Counts the card's accepted daubs from 0.
  int Index = 0;
  Handle<BingoNode> Node;
  Handle<BingoPanel> Panel;
  DaubKind SelectType = DaubKind::Nst_Player;
  /// The view's animation steps for this daub. The result owns them, so they must not own the result in turn.
  std::shared_ptr<::TaskQuence> TaskQuence;
  /// No card can be played after this daub.
  bool IsGameOver = false;
  bool IsGameFail = false;
  bool IsSelectRight = false;
  /// The card's bingos, this daub's included.
  int PanelBingoCount = 0;
  /// The patterns that this daub completed.
  ::ShapeItems ShapeItems;
  /// The bingos that this daub made.
  std::vector<PanelBingoInfo> BingoInfos;
  /// False once the card has won, so that its bingo banner stays up.
  bool BingoEffectAutoHidden = true;
  /// The daubs that a room's rule made because of this one.
  std::vector<DaubResult> SelectResultChilds;

  /// Those of BingoInfos that a room's rule scored.
  std::vector<PanelBingoInfo> SpecilBingos() const;
};
