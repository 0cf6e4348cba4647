/*
 * Fills in a player's badge and refreshes it when the local player's data changes. InitSelf()
 * gathers the local player's values and passes them to Init(), which is also the way in for other
 * players. `gameId_` records whose badge it is; both the arriving messages and the late pictures
 * are checked against it.
 */
#include "ui/top_bar/avatar_widget.h"

#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"
#include "round_engine/payout/progression.h"
#include "services/player/avatars.h"

namespace {
constexpr float kFillSeconds = 0.5f;
}

void PlayerHeadPicCtrl::Describe(Properties& properties) {
  properties("HeadImage", HeadImage);
  properties("HeadButton", HeadButton);
  properties("LevelText", LevelText);
  properties("NameText", NameText);
  properties("LevelSlider", LevelSlider);
  properties("NamePrefix", NamePrefix);
  properties("LevelPrefix", LevelPrefix);
  properties("IsAutoInitSelf", IsAutoInitSelf);
}

void PlayerHeadPicCtrl::OnAwake() {
  if (HeadButton) HeadButton->onClick.Add(Bind(this, &PlayerHeadPicCtrl::OnClickHeadButton));
}

void PlayerHeadPicCtrl::OnStart() {
  using enum ProjectMessage;
  MessageManger::AddEvent(this, {HeadPicChange, NameChange, PlayerXpCountChange, PlayerLevelUp},
                          &PlayerHeadPicCtrl::ReciveLocalMessasge);
  if (IsAutoInitSelf) InitSelf();
}

void PlayerHeadPicCtrl::InitSelf() {
  const PlayerData& player = PlayerData::r();
  Init(player.GameId, player.HeadPic, player.Name, std::to_string(PlayerGD::r().PlayerLevel),
       VQPCD::NowLevelUpProgress());
}

void PlayerHeadPicCtrl::Init(const std::string& gameId, const std::string& headPic, const std::string& name,
                             const std::string& level, float progress) {
  // Must come before UpdateHeadPic(), which remembers this id for the picture that it asks for.
  gameId_ = gameId;
  UpdateHeadPic(headPic);
  if (NameText) NameText->SetText(NamePrefix + name);
  if (LevelText) LevelText->SetText(LevelPrefix + level);
  // A fill still under way would go on to overwrite the progress set here.
  filling_.Kill();
  if (LevelSlider) LevelSlider->SetFillAmount(progress);
}

void PlayerHeadPicCtrl::UpdateHeadPic(const std::string& headPicPath) {
  if (!HeadImage) return;
  const auto show = [this, askedFor = gameId_](const SpriteRef& picture) {
    // The picture may arrive after the badge has moved on to another player; the id from the time
    // of the request then no longer matches, and it is dropped.
    if (picture && HeadImage && gameId_ == askedFor) HeadImage->SetSprite(picture);
  };
  PCF::LoadHeadPic(Guard(this, show), headPicPath);
}

void PlayerHeadPicCtrl::ReciveLocalMessasge(ProjectMessage id) {
  // News of the local player does not concern a badge that shows someone else. A badge without an
  // id yet lets it through.
  if (!gameId_.empty() && gameId_ != PlayerData::r().GameId) return;
  // A change of experience only moves the slider, with an animation; the other messages set
  // everything afresh.
  if (id != ProjectMessage::PlayerXpCountChange) return InitSelf();
  filling_.Kill();
  filling_ = Tweens::Fill(LevelSlider, VQPCD::NowLevelUpProgress(), kFillSeconds);
}
