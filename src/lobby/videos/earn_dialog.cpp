/*
 * Fills and runs the dialog's three parts, which work apart from each other. The video part
 * follows the state that video_ reports and pays when a video has been watched. The app part shows
 * a button for each promoted app not yet installed, and checks again when the player comes back
 * from a download link. The invite part tests a friend's code here, sends it to the user service,
 * and pays on acceptance. The saved FromPeople decides whether the entry or the thanks is shown.
 */
#include "lobby/videos/earn_dialog.h"

#include <utility>

#include "core/helpers/string_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_data.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/application.h"
#include "platform/scene/frame_time.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "services/device/sdk_manager.h"
#include "services/project_functions.h"
#include "services/promotion/app_install_manager.h"
#include "services/user/user_service.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr int kVideoGems = 3;
constexpr float kPaySeconds = 0.1f;
constexpr float kFlySeconds = 1;
constexpr float kAppCheckSeconds = 0.5f;
constexpr int kInviterGems = 15;
constexpr std::size_t kCodeLength = 6;
constexpr float kHideEntrySeconds = 1;
/// Long enough to read a refusal twice over.
constexpr float kRefusalSeconds = 5;

std::string OwnCode() { return PlayerData::r().InviteCode.value_or(""); }

void FloatText(const Component& at, const std::string& text) {
  TipUIManagerCtrl::I().ShowFlyIconText(at.Owner()->WorldPosition(), nullptr, text);
}

void PayForVideo(Vec2 from) {
  // The balance changes first; the flying diamonds are only for show.
  PDM::ChangeDiamon(kVideoGems);
  PDM::AddVipPoint(1);
  VQTopBarCtrl::FlyObj(ItemType::Diamond, kVideoGems, from, kFlySeconds);
}

void PayForInviter(const std::string& code) {
  // The dialog may have been opened again, and a second code sent, before the first answer came.
  if (!PlayerData::r().FromPeople.value_or("").empty()) return;
  PDM::ChangeDiamon(kInviterGems);
  // The stored code is also the mark that the reward was given. If two accepted answers arrive,
  // the first pays 15 and stores its code, and the second finds it and pays nothing.
  PlayerData::w().FromPeople = code;
}

}  // namespace

void AdEarnUICtrl_Base::FindObjs() {
  appList_ = Require("Content/Apps/AppList");
  noInstall_ = Require("Content/Apps/NoInstall");
  loading_ = Require("Content/Video/Loading");
  noVideo_ = Require("Content/Video/NoVideo");
  watch_ = Require("Content/Video/Watch");
  selfInviteCode_ = Require<Text>("Content/Invite/SelfInviteCode");
  noInviteCode_ = Require("Content/Invite/NoInviteCode");
  copySelfCode_ = Require<Button>("Content/Invite/CopySelfCode");
  friendInvitePart_ = Require("Content/Invite/FriendInvitePart");
  thanks_ = Require("Content/Invite/Thanks");
  friendInviteTitle_ = friendInvitePart_->Require("Title");
  refusal_ = friendInvitePart_->Require("Refusal");
  friendsCodes_ = friendInvitePart_->Require<TextInput>("FriendsCodes");
  submitFriendsCode_ = friendInvitePart_->Require<Button>("SubmitFriendsCode");
}

// The pointers name the base's handlers, but these are virtual, so a click reaches the override in
// AdEarnUICtrl.
void AdEarnUICtrl_Base::InitUIEvent() {
  OnClick(watch_->Require<Button>(), &AdEarnUICtrl_Base::OnWatchClick);
  OnClick(copySelfCode_, &AdEarnUICtrl_Base::OnCopySelfCodeClick);
  OnClick(submitFriendsCode_, &AdEarnUICtrl_Base::OnSubmitFriendsCodeClick);
  OnClick("Content/Close", &AdEarnUICtrl_Base::OnCloseClick);
  friendsCodes_->onEndEdit.Add(Bind(this, &AdEarnUICtrl_Base::OnFriendsCodesEndEdit));
}

void AdEarnUICtrl::OnStart() {
  // Any edit takes the refusal away, as it spoke of the code before the edit.
  friendsCodes_->onValueChanged.Set(this, "refusal", [this](const std::string&) { ShowRefusal(false); });
  CheckApps();
  InitInviteUI();
  video_.Start(Bind(this, &AdEarnUICtrl::InitWatchVdioButton));
}

// At most one of the three nodes is on, whatever the state.
void AdEarnUICtrl::InitWatchVdioButton(VideoState state) {
  loading_->SetActive(state == VideoState::Loading);
  watch_->SetActive(state == VideoState::LoadFinish);
  noVideo_->SetActive(state == VideoState::NoVideo);
}

void AdEarnUICtrl::OnWatchClick() {
  // The payment holds only a position, copied at the click, and nothing of the dialog. It can
  // therefore still be made after the dialog has closed.
  video_.Play(
      [from = watch_->WorldPosition()] { SchudleManger::I().Schudle([from] { PayForVideo(from); }, kPaySeconds); });
}

void AdEarnUICtrl::CheckApps() {
  // Comes before the icons, which are drawn from the install states.
  PCF::CheckInstall();
  InitIcons();
}

// Slots and apps are matched by index, and gaps are not closed up. With four slots and three apps
// of which the second is installed, slots 0 and 2 show and slots 1 and 3 are off. Apps beyond the
// last slot are not shown.
void AdEarnUICtrl::InitIcons() {
  const std::vector<AppItem>& apps = AppInstallManager::I().AllItems;
  bool isAnyShown = false;
  for (int i = 0; i < appList_->ChildCount(); ++i) {
    const Handle<Node> slot = appList_->Child(i);
    // The size is tested first, so that a slot without an app never reads past the list.
    const bool isShown = i < std::ssize(apps) && apps[i].state == AppItemState::NoInstall;
    slot->SetActive(isShown);
    if (!isShown) continue;
    isAnyShown = true;
    slot->Require<Button>()->onClick.Set(this, "open", [this, url = apps[i].downloadUrl] { OnClickAppIcon(url); });
  }
  if (!isAnyShown) noInstall_->SetActive(true);
}

void AdEarnUICtrl::OnClickAppIcon(const std::string& downloadUrl) {
  needCheckAppReward_ = true;
  Application::OpenUrl(downloadUrl);
}

void AdEarnUICtrl::OnFocusChange(bool focused) {
  // The exchange clears the flag, so one visit to a link brings one check, and other changes of
  // focus bring none.
  if (focused && std::exchange(needCheckAppReward_, false)) {
    SchudleManger::I().Schudle(Bind(this, &AdEarnUICtrl::CheckApps), kAppCheckSeconds);
  }
}

// Works from saved data alone, so it serves both the opening of the dialog and the change after an
// accepted code.
void AdEarnUICtrl::InitInviteUI() {
  const std::string code = OwnCode();
  selfInviteCode_->SetText(code);
  noInviteCode_->SetActive(code.empty());
  copySelfCode_->SetInteractable(!code.empty());
  // Once a friend's code has been entered, its thanks takes the place of the part that asks for one.
  const bool isCodeEntered = !PlayerData::r().FromPeople.value_or("").empty();
  friendInvitePart_->SetActive(!isCodeEntered);
  thanks_->SetActive(isCodeEntered);
}

void AdEarnUICtrl::OnCopySelfCodeClick() {
  SDKManager::I().CopyToClipBoard(OwnCode());
  FloatText(*selfInviteCode_, "Copy succeed!");
}

void AdEarnUICtrl::OnSubmitFriendsCodeClick() {
  const std::string code(StringHelper::Trim(friendsCodes_->GetText()));
  // These codes are refused without asking the service: a wrong length after trimming, characters
  // outside the permitted set, and the player's own code. A player who has no code yet is no
  // special case, as an empty string never equals one of six characters.
  if (code.size() != kCodeLength || !Reachable::kCode.Holds(code) || code == OwnCode()) return ShowInviterAnswer(false);
  // Off until the answer comes, so that this dialog has one request under way at a time.
  submitFriendsCode_->SetInteractable(false);
  AnalyseDefine::SetInviter(code, [code, show = Bind(this, &AdEarnUICtrl::ShowInviterAnswer)](bool isAccepted) {
    // Paying stores FromPeople, which InitInviteUI reads later to put the thanks in place of the
    // entry. It must therefore come before the answer is shown.
    if (isAccepted) PayForInviter(code);
    show(isAccepted);
  });
}

void AdEarnUICtrl::ShowInviterAnswer(bool isAccepted) {
  // Back on only after a refusal. An accepted code leaves it off for the second in which the entry
  // still shows.
  submitFriendsCode_->SetInteractable(!isAccepted);
  if (!isAccepted) return ShowRefusal(true);
  ShowRefusal(false);
  FloatText(*friendsCodes_, "Set friends code succeed!");
  SchudleManger::I().Schudle(Bind(this, &AdEarnUICtrl::InitInviteUI), kHideEntrySeconds);
}

void AdEarnUICtrl::ShowRefusal(bool isShown) {
  // A floating word would be gone before it was read; this one stays on the entry until the code changes.
  refusal_->SetActive(isShown);
  friendInviteTitle_->SetActive(!isShown);
  // Each refusal starts the time anew: one at 10 seconds would end at 15, but another at 13 moves
  // the end to 18. The clock is unscaled, so slowed or paused game time does not hold the message.
  refusalEnds_ = FrameTime::UnscaledNow() + kRefusalSeconds;
}

void AdEarnUICtrl::OnUpdate() {
  video_.Update();
  if (refusal_->IsActiveSelf() && FrameTime::UnscaledNow() >= refusalEnds_) ShowRefusal(false);
}
