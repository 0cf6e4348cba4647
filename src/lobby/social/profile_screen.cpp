/*
 * Shows the player's profile as two panels, the avatars and the achievements, with a menu that
 * switches between them. The avatar list is built from the built-in picture and the uploaded
 * photos, and its codes and nodes run in the same order, so that an index fits both. The chosen
 * avatar is kept in the player's data, and the marks in the list are read back from there.
 */
#include "lobby/social/profile_screen.h"

#include <array>

#include "core/helpers/string_helper.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/project_message.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/children.h"
#include "framework/nodes/util.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "services/player/avatars.h"
#include "ui/text/number_format.h"

using namespace TransformExtensions;

namespace {

constexpr std::string_view kBuiltInAvatar = Reachable::AvatarCode::kBuiltIn;
constexpr int kAvatarsPanel = 0;
constexpr int kAchievementsPanel = 1;
constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void SetAvatar(const std::string& code) {
  PlayerData::w().HeadPic = code;
  // Sent after the code is stored, so that a listener that reads the player's data finds the new
  // picture.
  MessageManger::SendMessage(ProjectMessage::HeadPicChange);
}

void KeepPhoto(const std::string& code) {
  // The same picture has the same code, and must not push another out.
  Reachable::kUploadedPhotos.Add(PlayerGOD::w().UploadHeadPics, code);
}

std::string DateText(const DateTime& date) {
  // Months count from 1 and the array from 0: the 5th of March 2024 takes entry 2 and reads "Mar
  // 5,2024".
  return StringHelper::Format("{0} {1},{2}", kMonths.at(date.Month() - 1), date.Day(), date.Year());
}

}  // namespace

void ProfileUICtrl_Base::FindObjs() {
  avatars_ = Require("Content/Avatars");
  achievements_ = Require("Content/Achievements");
  achievementsInfos_ = achievements_->Require("AchievementsInfos");
  menus_ = Require("Content/Menus");
  headPicItem_ = avatars_->Require("HeadPicItem");
  headPicItems_ = avatars_->Require<ScrollView>("HeadPicList")->Content();
  // What each avatar, figure and menu entry shows and answers with.
  headPicItem_->Require<Button>();
  headPicItem_->Require<Image>("Icon");
  headPicItem_->Require("Select");
  for (const Handle<Node>& info : achievementsInfos_->Children()) info->Require<Text>("Value");
  for (const Handle<Node>& entry : menus_->Children()) {
    entry->Require<Button>();
    entry->Require<Image>();
  }
}

void ProfileUICtrl_Base::InitUIEvent() {
  OnClick("Content/Close", &ProfileUICtrl_Base::OnCloseClick);
  OnClick("Content/Avatars/ChangeHeadPic", &ProfileUICtrl_Base::OnAvatars_IC_ChangeHeadPic_Click);
}

void ProfileUICtrl::OnStart() {
  InitAvaterList();
  InitInfoItems();
  InitMenu();
  UpdateUIBySelect();
}

void ProfileUICtrl::InitAvaterList() {
  codes_ = PlayerGOD::r().UploadHeadPics;
  // The built-in picture is put in front of the uploads in this copy only; the saved list holds
  // just the photos.
  codes_.insert(codes_.begin(), std::string(kBuiltInAvatar));
  // The list is built again after each new photo. Nodes left from before would shift the indexes
  // that MarkChosenAvatar looks up in the codes.
  DestroyChilds(headPicItems_);
  for (const std::string& code : codes_) {
    const Handle<Node> item = Util::CreateObj(headPicItem_, headPicItems_);
    item->SetName("Avatar" + code);
    // The code is captured by value, because a rebuild replaces the strings in the list.
    OnClick(item->Require<Button>(), [this, code] { OnPlayerSelectHeadPic(code); });
    const auto show = [icon = item->Require<Image>("Icon")](const SpriteRef& picture) {
      // The picture may come after the list has been rebuilt or closed, so the icon is tested too.
      // With no picture the icon keeps the one from the template.
      if (icon && picture) icon->SetSprite(picture);
    };
    PCF::LoadHeadPic(show, code);
  }
  MarkChosenAvatar();
}

void ProfileUICtrl::OnPlayerSelectHeadPic(const std::string& code) {
  // Pressing the avatar in use changes nothing and sends no message.
  if (code == PlayerData::r().HeadPic) return;
  SetAvatar(code);
  MarkChosenAvatar();
}

void ProfileUICtrl::MarkChosenAvatar() {
  OprationChilds(headPicItems_, [this](int index, Handle<Node> item) {
    // Goes through every item, so the mark leaves the old avatar in the same pass that gives it to
    // the new one.
    item->Require("Select")->SetActive(codes_.at(index) == PlayerData::r().HeadPic);
  });
}

void ProfileUICtrl::OnAvatars_IC_ChangeHeadPic_Click() {
  PCF::LocalCoustomHeadPic([rebuild = Bind(this, &ProfileUICtrl::InitAvaterList)](bool isOk, const std::string& code) {
    // A failed pick leaves the photos, the avatar and the list as they were.
    if (!isOk) return;
    // The photo has to be stored before the rebuild, which reads the stored list. Storing and
    // choosing it use free functions, and only the rebuild needs the screen.
    KeepPhoto(code);
    SetAvatar(code);
    rebuild();
  });
}

void ProfileUICtrl::InitInfoItems() {
  using NumberExtention::ToKMBStr;
  const PlayerGD& player = PlayerGD::r();
  // The order must match that of the figures' nodes in the layout: bingos, rounds played, hourly
  // bonuses, install date. A fifth node would make at() throw.
  const std::array values{ToKMBStr(player.TotalBingoCount), ToKMBStr(PlayerGOD::r().PlayBingoTimes),
                          ToKMBStr(player.HouriBounsCount), DateText(player.InstallTime)};
  OprationChilds(achievementsInfos_,
                 [&values](int index, Handle<Node> item) { item->Require<Text>("Value")->SetText(values.at(index)); });
}

void ProfileUICtrl::InitMenu() {
  OprationChilds(menus_, [this](int index, Handle<Node> entry) {
    // An entry's place in the menu is the number of its panel, 0 for the avatars and 1 for the
    // achievements, so reordering the entries means changing the constants.
    OnClick(entry->Require<Button>(), [this, index] {
      nowShowIndex_ = index;
      UpdateUIBySelect();
    });
  });
}

void ProfileUICtrl::UpdateUIBySelect() {
  avatars_->SetActive(nowShowIndex_ == kAvatarsPanel);
  achievements_->SetActive(nowShowIndex_ == kAchievementsPanel);
  // Only the image of an entry is switched, to mark the chosen one; the entry's node stays active.
  OprationChilds(
      menus_, [this](int index, Handle<Node> entry) { entry->Require<Image>()->SetEnabled(index == nowShowIndex_); });
}
