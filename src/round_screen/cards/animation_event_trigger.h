// Lets the clips of its node start and stop other effects at set moments. A clip's event is named after one of the
// operations below, or is "PlaySound" with a space and the sound's name:
//
//   <AnimationEventTriger SpriteExlode="Burst"/>
//   <Animation> <clip name="Open"> <event at="0.2" name="PlaySpriteExlode"/> <event at="0.2" name="PlaySound daub"/>
#pragma once

#include <string>

#include "platform/scene/component.h"

class SpriteAnimaiton;
class SpriteExplode;
class VideoImageCtrl;
class WaveAnimation;

/// Each operation does nothing when its target is not set.
class AnimationEventTriger : public Component {
 public:
  void PlaySpriteAnimation();
  void StopSpriteAnimation();
  void PlaySpriteExlode();
  /// A burst runs out by itself.
  void StopSpriteExlode() {}
  void PlayWaveAnimation();
  void StopWaveAnimation();
  void PlayVideoImage();
  void PauseVideoImage();
  void StopVideoImage();
  void PlaySound(const std::string& name);

  void Describe(Properties& properties) override;

  // Layout settings, under these names.
  Handle<SpriteAnimaiton> SpriteAnimation;
  Handle<SpriteExplode> SpriteExlode;
  Handle<::WaveAnimation> WaveAnimation;
  Handle<VideoImageCtrl> VideoImage;

 protected:
  void OnAwake() override;

 private:
  void OnClipEvent(const std::string& event);
};
