// The round screen's topmost layer: the count-in, the two offers at the end, the rocket's flight and "Round over".
#pragma once

#include <memory>
#include <vector>

#include "defs/item_type.h"
#include "framework/screens/view_binding.h"

struct BingoGridNode;
class RoundOffer;

class BingoGameMainTipUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;

  Handle<Node> readingTip_;
  Handle<Node> rocketAnimation_;
  Handle<Node> buyRocket_;
  Handle<Node> buyAddBall_;
  Handle<Node> tempContaner_;
  Handle<Node> gameOverTip_;
};

class VesperQuillTipUICtrl : public BingoGameMainTipUICtrl_Base {
 public:
  /// Empty outside a round.
  static Handle<VesperQuillTipUICtrl> I();

  /// "3, 2, 1, go"; calls back after four seconds.
  void ShowReading123(Callback<> callback);
  /// "Ready, go"; calls back after one second.
  void ShowReadGo(Callback<> callback);

  /// `buyCallBack` learns whether the player bought. A request for an offer that is open is dropped.
  void ShowBuyAddBallUI(Callback<bool> buyCallBack);
  void ShowBuyRocketUI(Callback<bool> buyCallBack);
  void BuyAddBallCallBack(bool isBuy);
  void BuyRoketCallBack(bool isBuy);
  /// Closes both offers for good, without an answer.
  void WithdrawOffers();
  bool IsRocketBought() const;
  /// Whether either offer waits for the store's answer.
  bool IsPurchasing() const;
  /// Whether either offer has yet to be answered, which holds the countdown.
  bool IsOfferOpen() const;
  /// Hears whether each purchase of an offer went through, as soon as the store answers.
  Callback<bool> onStoreAnswer;

  /// Flies a rocket between two positions in the world, and reports each of `cells` once as it climbs past it.
  void ShowRocketAnimation(Vec2 startPos, Vec2 endPos, float time, const std::vector<BingoGridNode*>& cells = {},
                           Callback<BingoGridNode&> onRocketReach = {});
  void ShowGameOverTip();
  /// Collected items have no effect on this layer.
  void ShowItemEffect(ItemType /*itemType*/) {}

 protected:
  void FindObjs() override;
  void OnAwake() override;

 private:
  void ShowReadingTip(std::string_view name, float seconds, Callback<> callback);

  /// The count-in, which beats as it shows.
  Handle<Node> read123_;
  std::shared_ptr<RoundOffer> addBallOffer_;
  std::shared_ptr<RoundOffer> rocketOffer_;
};
