// Blends the colour of its node's image from one colour to another.
#pragma once

#include "core/enum_names.h"
#include "platform/scene/node.h"

class Image;

/// Layout: startColor, endColor, time, loopType. Without an image it removes itself.
class ColorAnimation : public Component {
 public:
  /// What follows a blend: one the other way, the same again, or the component's removal.
  enum class LoopType { PingPong, Reset, None };

  /// Takes or adds the component and sets it up; nothing for a `time` of 0 or less.
  static void ColorTo(const Handle<Node>& target, Color color, float time, LoopType loopType = LoopType::None);
  static void Destroy(const Handle<Node>& target, bool isCover = false);

  void SetInfor(Color color, float seconds, LoopType loop = LoopType::None);
  /// Gives the image back the colour that it had at the start.
  void Cover();

  void Describe(Properties& properties) override;

  Color startColor;
  Color endColor;
  /// Seconds of one blend.
  float time = 1;
  LoopType loopType = LoopType::PingPong;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void FinishBlend();

  Handle<Image> image_;
  double startTime_ = 0;
  Color imageColor_;
};

constexpr auto NamesOf(ColorAnimation::LoopType) {
  using enum ColorAnimation::LoopType;
  return NameTable<ColorAnimation::LoopType>({{PingPong, "PingPong"}, {Reset, "Reset"}, {None, "None"}});
}
