// A fold-out row of tools for development builds: update the assets, delete every account, empty the bundle folder.
#pragma once

#include "framework/screens/view_binding.h"

class DebugUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override { debugButtons_ = Require("Content/DebugButtons"); }
  void InitUIEvent() override;

  virtual void OnUpdateButtonClick() = 0;
  virtual void OnClearnDataClick() = 0;
  virtual void OnClearnResClick() = 0;
  virtual void OnContralButtonClick() = 0;

  Handle<Node> debugButtons_;
  Handle<Button> updateButton_;
  Handle<Button> contralButton_;
};

class DebugUICtrl : public DebugUICtrl_Base {
 protected:
  void OnStart() override;
  void OnUpdateButtonClick() override;
  void OnClearnDataClick() override;
  void OnClearnResClick() override;
  void OnContralButtonClick() override;

 private:
  void OnCheckFinish(bool needSync);
  void AllowUpdate() { updateButton_->SetInteractable(true); }

  bool nowIshow_ = false;
};
