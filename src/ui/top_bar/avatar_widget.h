// One player's picture, name, level and way to the next level. While it shows the local player it keeps itself
// current. A layout may leave out any of its parts.
#pragma once

#include <string>

#include "defs/project_message.h"
#include "platform/animation/tween.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

class PlayerHeadPicCtrl : public Component {
 public:
  /// Shows the local player.
  void InitSelf();
  /// `headPic` is an avatar code, and `progress` runs from 0 to 1.
  void Init(const std::string& gameId, const std::string& headPic, const std::string& name, const std::string& level,
            float progress);
  void InitAndLevel(const std::string& gameId, const std::string& headPic, const std::string& level,
                    float progress = 0) {
    Init(gameId, headPic, {}, level, progress);
  }
  /// The old picture stays until the new one has arrived.
  void UpdateHeadPic(const std::string& headPicPath);
  void SetClickHeadButton(Callback<PlayerHeadPicCtrl&> action) { clickHeadButton_ = std::move(action); }

  /// Of the player shown; empty until there is one.
  const std::string& GameId() const { return gameId_; }

  void Describe(Properties& properties) override;

  Handle<Image> HeadImage;
  Handle<Button> HeadButton;
  Handle<Text> LevelText;
  Handle<Text> NameText;
  Handle<Image> LevelSlider;
  std::string NamePrefix;
  std::string LevelPrefix;
  bool IsAutoInitSelf = false;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void OnClickHeadButton() { clickHeadButton_(*this); }
  void ReciveLocalMessasge(ProjectMessage id);

  std::string gameId_;
  Callback<PlayerHeadPicCtrl&> clickHeadButton_;
  Tween filling_;
};
