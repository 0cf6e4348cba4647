// The ways to earn without paying: watch a video, trade invite codes with a friend, or install a promoted app.
#pragma once

#include <string>

#include "lobby/videos/video_watch.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/graphics/text.h"
#include "ui/dialogs/dialog.h"

class AdEarnUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().AdEarnUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnWatchClick() {}
  virtual void OnCopySelfCodeClick() {}
  virtual void OnFriendsCodesEndEdit(const std::string&) {}
  virtual void OnSubmitFriendsCodeClick() {}
  virtual void OnCloseClick() {}

  /// One button for each promoted app.
  Handle<Node> appList_;
  Handle<Node> noInstall_;
  Handle<Node> loading_;
  Handle<Node> noVideo_;
  Handle<Node> watch_;
  Handle<Text> selfInviteCode_;
  /// Stands in for the code until the user service has given one.
  Handle<Node> noInviteCode_;
  Handle<Button> copySelfCode_;
  Handle<Node> friendInvitePart_;
  Handle<Node> thanks_;
  /// Takes the place of the entry's title while a refused code is still to be read.
  Handle<Node> friendInviteTitle_;
  Handle<Node> refusal_;
  Handle<TextInput> friendsCodes_;
  Handle<Button> submitFriendsCode_;
};

class AdEarnUICtrl : public AdEarnUICtrl_Base {
 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnFocusChange(bool focused) override;

  void OnWatchClick() override;
  void OnCopySelfCodeClick() override;
  void OnSubmitFriendsCodeClick() override;
  void OnCloseClick() override { CloseDialog(); }

 private:
  void InitWatchVdioButton(VideoState state);
  void CheckApps();
  void InitIcons();
  void OnClickAppIcon(const std::string& downloadUrl);
  void InitInviteUI();
  void ShowInviterAnswer(bool isAccepted);
  void ShowRefusal(bool isShown);

  VideoWatch video_;
  bool needCheckAppReward_ = false;
  double refusalEnds_ = 0;
};
