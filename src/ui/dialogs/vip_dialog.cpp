/*
 * Looks up the badges and the progress slider, then fills them from the player's stored grade. The
 * layout has two alternatives, a single badge for the top grade and a group with the present
 * grade, the next one and the progress between them; InitUI shows one and hides the other.
 * FindObjs has to come before InitUIEvent, which uses the slider.
 */
#include "ui/dialogs/vip_dialog.h"

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "framework/nodes/appearance.h"
#include "platform/ui/controls/slider.h"
#include "round_engine/config/game_config.h"
#include "ui/assets/bingo_assets.h"

namespace {

/// The two images of a badge are named after it.
Handle<Node> RequireBadge(const Handle<Node>& badge) {
  // A badge called NowLevel must hold NowLevelIcon and NowLevelText.
  badge->Require(badge->Name() + "Icon");
  badge->Require(badge->Name() + "Text");
  return badge;
}

void ShowGrade(const Handle<Node>& badge, int grade) {
  TransformExtensions::SetImageSprite(badge->Require(badge->Name() + "Icon"), VQPCD::LoadVipIcon(grade));
  TransformExtensions::SetImageSprite(badge->Require(badge->Name() + "Text"), VQPCD::LoadVipLevel(grade));
}

}  // namespace

void GameVipUICtrl_Base::FindObjs() {
  topLevel_ = RequireBadge(Require("Content/TopLevel"));
  noTopObj_ = Require("Content/NoTopObj");
  nowLevel_ = RequireBadge(noTopObj_->Require("NowLevel"));
  nextLevel_ = RequireBadge(noTopObj_->Require("NextLevel"));
  levelProgress_ = noTopObj_->Require<Slider>("LevelProgress");
  progressText_ = levelProgress_->Require("ProgressText");
}

void GameVipUICtrl_Base::InitUIEvent() {
  OnClick("Content/Close", &GameVipUICtrl_Base::OnCloseClick);
  levelProgress_->onValueChanged.Add(Bind(this, &GameVipUICtrl_Base::OnLevelProgressValueChanged));
}

void GameVipUICtrl::InitUI() {
  const int grade = PlayerGD::r().VipLevel;
  const bool isTop = grade >= GameConfig::VipMaxLevel;
  topLevel_->SetActive(isTop);
  noTopObj_->SetActive(!isTop);
  // If VipMaxLevel were 5, grades 5 and above would show badge 5 alone, while grade 4 would go on
  // to badges 4 and 5.
  if (isTop) return ShowGrade(topLevel_, GameConfig::VipMaxLevel);

  ShowGrade(nowLevel_, grade);
  ShowGrade(nextLevel_, grade + 1);
  levelProgress_->SetValue(PDM::GetVipProgress());
  TransformExtensions::SetTextString(progressText_, PDM::GetVipProgressString());
}
