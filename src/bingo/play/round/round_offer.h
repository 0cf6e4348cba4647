// One of the two things that can be bought, once, at the end of a round: its dialog, and the answer to whoever opened
// it.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"

class IAPGoods;

class RoundOffer : public Tracked {
 public:
  /// `dialog` has the buttons "Content/Buy", "Content/NoBuy" and "Content/Close".
  RoundOffer(Handle<Node> dialog, const IAPGoods& goods);

  void Show(Callback<bool> answer);
  /// Closes the dialog and then answers. A purchase that goes through after the dialog was closed still counts.
  void Answer(bool isBuy);
  /// Closes the dialog for good; nothing is answered any more.
  void Withdraw();
  /// True from the store's answer on, which is before the dialog's.
  bool IsBought() const { return isBought_; }

 private:
  enum class State { Hidden, Open, Closing };

  void Buy();
  void Close();
  void FinishClosing();

  Handle<Node> dialog_;
  const IAPGoods& goods_;
  Callback<bool> answer_;
  State state_ = State::Hidden;
  bool isPurchasing_ = false;
  bool isBought_ = false;
};
