// The store: one dialog with a tab for coin packs, one for gem packs and one for power-ups.
#pragma once

#include "ui/dialogs/dialog.h"

class GameChargeUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().GameChargeUI; }
  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnCloseButtonClick() {}

  // One child for each tab.
  Handle<Node> menus_;
  Handle<Node> deatils_;
};

class GameChargeUICtrl : public GameChargeUICtrl_Base {
 public:
  // The tabs. The last has no page.
  static constexpr int CoinType = 0;
  static constexpr int DiamonType = 1;
  static constexpr int PowerType = 2;
  static constexpr int ChangeType = 3;

  /// Empty while the store is not open.
  static Handle<GameChargeUICtrl> I();
  /// Opens the store on that tab, or turns the open store to it.
  static void Show(int tab);
  static void Close();

  void ChangeChargeType(int tab);

 protected:
  void OnStart() override;
  void OnCloseButtonClick() override { CloseDialog(); }

 private:
  void ShowTab();

  int chargetType_ = CoinType;
};
