/*
 * Opens the dialog with a level and its rewards, fills the reward slots and locks the OK button
 * for a while. ShowPlayerLevelUpUI hands the values over through a prepare function, and OnStart
 * reads them, so they have to be set before it runs. A press of OK goes through CloseDialog, which
 * calls the PlayClose here.
 */
#include "ui/dialogs/level_up_dialog.h"

#include "framework/nodes/appearance.h"
#include "framework/nodes/attached_data.h"
#include "framework/nodes/screen_flags.h"
#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/ui/graphics/text.h"
#include "ui/assets/bingo_assets.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/text/number_format.h"

namespace {

/// Keeps a stray tap from dismissing the dialog before it has been seen.
constexpr float kLockedSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void PlayerLevelUpUICtrl_Base::FindObjs() {
  playerLevel_ = Require<Text>("Content/PlayerLevel");
  rewardPart_ = Require("Content/RewardPart");
  // Slots keep the order of the children, which lets ShowRewards use one index for both slots_ and
  // Child.
  for (const Handle<Node>& slot : rewardPart_->Children()) slots_.emplace_back(slot);
}

void PlayerLevelUpUICtrl_Base::InitUIEvent() {
  okButton_ = OnClick("Content/OkButton", &PlayerLevelUpUICtrl_Base::OnOkButtonClick);
}

void PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(int level, std::vector<ToolsItem> rewards, Callback<> callback,
                                              std::any otherData) {
  const auto prepare = [level, rewards = std::move(rewards), callback = std::move(callback),
                        otherData = std::move(otherData)](PlayerLevelUpUICtrl& dialog) {
    dialog.level = level;
    dialog.rewardItems = rewards;
    TransformExtensions::AddCloseCallback(dialog.Owner(), [callback](const Handle<Node>&) { callback(); });
    AttachDataExtention::AddData(dialog.Owner(), dialog.Owner(), "data", otherData);
  };
  // Decoded now rather than as the dialog opens, whose first frames build it.
  VQPCD::PrepareSound(SoundType::level_up);
  UIManager::I().OpenUI<PlayerLevelUpUICtrl>(UITypeDefine::I().PlayerLevelUpUI, prepare);
}

void PlayerLevelUpUICtrl::OnStart() {
  VQPCD::PlaySound(SoundType::level_up);
  playerLevel_->SetText(std::to_string(level));
  okButton_->SetInteractable(false);
  Tweens::Sequence(this).Wait(kLockedSeconds).Call([this] { okButton_->SetInteractable(true); });
  ShowRewards();
}

void PlayerLevelUpUICtrl::ShowRewards() {
  // The shorter list sets the limit: with 5 rewards and 3 slots the first 3 rewards show, and with
  // 2 rewards the third slot is left as it was.
  const std::size_t shown = std::min(rewardItems.size(), slots_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const RewardItem_IC& item = slots_[i];
    TransformExtensions::SetImageSprite(item.icon, VQPCD::LoadItemTypeSprite(rewardItems[i].Type));
    TransformExtensions::SetTextString(item.count, NumberExtention::ToKMBStr(rewardItems[i].Count));
    rewardPart_->Child(static_cast<int>(i))->SetActive(true);
  }
}

void PlayerLevelUpUICtrl::OnOkButtonClick() { CloseDialog(kFadeSeconds); }

// Replaces the reversed clip with a fade, which lasts the same kFadeSeconds that OnOkButtonClick
// gives CloseDialog, so the screen goes as the fade ends.
void PlayerLevelUpUICtrl::PlayClose() {
  Tweens::Fade(Content(), 0, kFadeSeconds);
  Tweens::Fade(Require("Backdrop"), 0, kFadeSeconds);
}
