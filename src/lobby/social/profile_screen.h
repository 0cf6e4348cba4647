// The player's profile: a choice of avatars, to which photos can be added, and four statistics.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/dialog.h"

class ProfileUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return VQPUI::I().ProfileUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnCloseClick() {}
  virtual void OnAvatars_IC_ChangeHeadPic_Click() {}

  Handle<Node> avatars_;
  Handle<Node> achievements_;
  Handle<Node> achievementsInfos_;
  Handle<Node> menus_;
  Handle<Node> headPicItem_;  ///< The template.
  Handle<Node> headPicItems_;
};

class ProfileUICtrl : public ProfileUICtrl_Base {
 protected:
  void OnStart() override;
  void OnCloseClick() override { CloseDialog(); }
  void OnAvatars_IC_ChangeHeadPic_Click() override;

 private:
  void InitAvaterList();
  void OnPlayerSelectHeadPic(const std::string& code);
  void MarkChosenAvatar();
  void InitInfoItems();
  void InitMenu();
  void UpdateUIBySelect();

  /// Of the avatar items, in their order.
  std::vector<std::string> codes_;
  int nowShowIndex_ = 0;
};
