// The base of every dialog. The clip of its "Content" plays forward as it opens and backward as it closes; then the
// screen is destroyed. From the moment that it begins to close it takes no presses, so the first answer wins.
//
//   class QuitUICtrl_Base : public Dialog {
//    protected:
//     const GameAsset& Address() const override { return UITypeDefine::I().QuitUI; }
//     void InitUIEvent() override { OnClick("Content/Yes", &QuitUICtrl_Base::OnYesClick); }
//   };
//   void QuitUICtrl::OnYesClick() { if (CloseDialog()) Answer(true); }
#pragma once

#include "defs/screens.h"
#include "framework/screens/view_binding.h"

/// The "Content" of a dialog, whether that is a screen or a part of one.
namespace DialogPanel {

void Open(const Handle<Node>& content);
/// Presses fall through to the backdrop from now on.
void StopInput(const Handle<Node>& content);
/// Stops its input too.
void Close(const Handle<Node>& content);

}  // namespace DialogPanel

class Dialog : public ViewBinding<> {
 public:
  static constexpr float kCloseSeconds = 0.4f;

  bool IsClosing() const { return isClosing_; }
  /// Begins to close. After `seconds` the screen goes and `afterClose` runs, which must not need it. Answers false, and
  /// does nothing, when the dialog is closing already.
  bool CloseDialog(float seconds = kCloseSeconds, Callback<> afterClose = {});
  /// Makes room for the guide who speaks along the bottom of the screen, with the screen's clip "AboveGuide".
  void StandAboveGuide();

 protected:
  /// Under which the screen stack knows the dialog.
  virtual const GameAsset& Address() const = 0;
  virtual void PlayClose() { DialogPanel::Close(Content()); }

  Handle<Node> Content() const { return Require("Content"); }
  void OnAwake() override;

 private:
  bool isClosing_ = false;
};
