// Shows the player's VIP grade and the way to the next.
#pragma once

#include "ui/dialogs/dialog.h"

class Slider;

class GameVipUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().GameVipUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnCloseClick() {}
  virtual void OnLevelProgressValueChanged(float /*value*/) {}

  // InitUI leaves one of these two parts active: topLevel_ at the top grade, noTopObj_, which
  // holds the members below, at lower ones.
  Handle<Node> topLevel_;
  Handle<Node> noTopObj_;
  Handle<Node> nowLevel_;
  Handle<Node> nextLevel_;
  Handle<Slider> levelProgress_;
  Handle<Node> progressText_;
};

class GameVipUICtrl : public GameVipUICtrl_Base {
 public:
  // Reads the grade and progress anew, so a further call brings an open dialog up to date.
  void InitUI();

 protected:
  void OnStart() override { InitUI(); }
  void OnCloseClick() override { CloseDialog(); }
};
