// Gives a screen its interface sounds without code for each button. It belongs on the screen's root.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "ui/sound/sound_type.h"

class UISoundCtrl : public Component {
 public:
  /// Adds sounds to the buttons and toggles at and below `go`, other than those under a UISoundCtrl of their own. Call
  /// it once for controls that are made after the screen has opened.
  void Init(const Handle<Node>& go);
  /// At once, and without choosing a voice.
  static void PlaySound(const std::string& name);

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Subtrees that stay silent.
  std::vector<Handle<Node>> exceptObjs_;
  /// Music that the screen may start, in place of any other, and stop when it goes.
  std::string backgroundSound_ = SoundType::background;
  bool isAutoPlayBackGroundSound_ = false;
  bool isAutoStopBackGroundSound_ = false;
  std::string buttonSound_ = SoundType::click;
  std::string toggleSound_ = SoundType::click;
  bool toggleIsOnlyOn_ = true;
  bool isAutoInit_ = true;
  /// Seconds that the screen has for making its controls.
  float delayInit_ = 0.3f;
  std::string openSound_ = SoundType::menu_open;
  std::string closeSound_ = SoundType::menu_close;
  bool playOpenSound_ = false;
  bool playCloseSound_ = false;
};
