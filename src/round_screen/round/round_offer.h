// One of the two things that can be bought, once, at the end of a round: its dialog, and the answer to whoever opened
// it. It waits for the store for as long as the setting roundStoreWaitSeconds says, or else as long as the round's
// last countdown, and then gives up: the store is then told that it cannot be delivered.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"

class IAPGoods;

class RoundOffer : public Tracked {
 public:
  /// `dialog` has the buttons "Content/Buy", "Content/NoBuy" and "Content/Close". `onStoreAnswer` hears whether each
  /// purchase went through, as soon as the store answers.
  RoundOffer(Handle<Node> dialog, const IAPGoods& goods, Callback<bool> onStoreAnswer);
  ~RoundOffer() override;

  void Show(Callback<bool> answer);
  /// Closes the dialog and then answers. While the store has yet to answer, the answer waits for it: a purchase that
  /// goes through after the dialog was closed still counts. A paid purchase is answered at once.
  void Answer(bool isBuy);
  /// Closes the dialog for good, and waits for the store no more; nothing is answered any more.
  void Withdraw();
  /// True from the store's answer on, which is before the dialog's.
  bool IsBought() const { return isBought_; }
  /// From Show to the answer, or to Withdraw.
  bool IsAwaitingAnswer() const { return static_cast<bool>(answer_); }
  /// From Buy to the store's answer, or to giving up on it, during which Buy is locked.
  bool IsPurchasing() const { return isPurchasing_; }

 private:
  enum class State { Hidden, Open, Closing };

  void Buy();
  void GiveUp();
  void StopWaiting() const;
  void OnStoreAnswer(bool isOk);
  void Close();
  void FinishClosing();
  /// Once for each Show.
  void Reply(bool isBought);

  Handle<Node> dialog_;
  const IAPGoods& goods_;
  Callback<bool> answer_;
  Callback<bool> onStoreAnswer_;
  State state_ = State::Hidden;
  bool isPurchasing_ = false;
  bool isBought_ = false;
};
