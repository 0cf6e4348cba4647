// The top bar of the screens around a round: three counters that open the store, and the player's picture. Other
// screens fly their rewards into it.
#pragma once

#include "defs/item_type.h"
#include "framework/screens/view_binding.h"

class PlayerHeadPicCtrl;

class BingoClassicTopBarCtrl_Base : public ViewBinding<> {
 public:
  /// Layout: coin, diamond and power, paths of buttons that are not the children of those names.
  void Describe(Properties& properties) override;

 protected:
  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnCoinClick() {}
  virtual void OnDiamondClick() {}
  virtual void OnPowerClick() {}

  Handle<Button> coin_;
  Handle<Button> diamond_;
  Handle<Button> power_;
  Handle<Node> playerHeadPic_;
};

class VQTopBarCtrl : public BingoClassicTopBarCtrl_Base {
 public:
  /// The bar that was enabled last; empty when none is.
  static Handle<VQTopBarCtrl> I();

  /// Flies `count` icons of Coin, Diamond, Power or Xp from a position in the world into the bar.
  static void FlyObj(ItemType kind, int count, Vec2 startPos, float useTime);
  /// Has the counter of that kind run from `start` to `end`. For Xp they are shares of a level.
  static void LerpChangeItem(ItemType kind, double start, double end);
  /// What shows that kind in the front bar: the Coin, Diamond or Power counter, or the level bar for Xp. Empty when
  /// there is no bar or it shows no such kind.
  static Handle<Node> CounterOf(ItemType kind);

  void UpdateUI();
  /// This bar shows no VIP grade.
  void UpdateVipInfo() {}

  Handle<PlayerHeadPicCtrl> headPicCtrl;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCoinClick() override;
  void OnDiamondClick() override;
  void OnPowerClick() override;

 private:
  void Connect();
  void ShowPlayer();
};
