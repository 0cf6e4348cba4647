// One of the two things that can be bought, once, at the end of a round: its dialog, and the answer to whoever opened
// it.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"

class IAPGoods;

class RoundOffer : public Tracked {
 public:
  /// `dialog` has the buttons "Content/Buy", "Content/NoBuy" and "Content/Close". `onStoreAnswer` hears whether each
  /// purchase went through, as soon as the store answers.
  RoundOffer(Handle<Node> dialog, const IAPGoods& goods, Callback<bool> onStoreAnswer);

  void Show(Callback<bool> answer);
  /// Closes the dialog and then answers. While the store has yet to answer, the answer waits for it: a purchase that
  /// goes through after the dialog was closed still counts.
  void Answer(bool isBuy);
  /// Closes the dialog for good; nothing is answered any more.
  void Withdraw();
  /// True from the store's answer on, which is before the dialog's.
  bool IsBought() const { return isBought_; }
  /// From Buy to the store's answer, during which Buy is locked.
  bool IsPurchasing() const { return isPurchasing_; }

 private:
  enum class State { Hidden, Open, Closing };

  void Buy();
  void OnStoreAnswer(bool isOk);
  void Close();
  void FinishClosing();

  Handle<Node> dialog_;
  const IAPGoods& goods_;
  Callback<bool> answer_;
  Callback<bool> onStoreAnswer_;
  State state_ = State::Hidden;
  bool isPurchasing_ = false;
  bool isBought_ = false;
};
