// Plays the key-framed clips that a layout gives its node, one at a time:
//
//   <Animation autoPlay="true">
//     <clip name="Open" length="0.4">
//       <track path="Icon" property="scale" keys="0: 0.6; 0.4: 1 OutBack"/>
//       <event at="0.2" name="Pop"/>
//     </clip>
//   </Animation>
//
// clip.h lists what a clip may hold. The default clip is the one that `default` names, or else the first; an empty name
// stands for it everywhere. A name that no clip has does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signal.h"
#include "platform/animation/clip.h"
#include "platform/scene/component.h"

class Animation : public Component {
 public:
  /// The name of each event that the playing clip passes, in either direction.
  Signal<const std::string&> onEvent;
  /// The name of a clip that has played to its end.
  Signal<const std::string&> onFinished;

  bool HasClip(std::string_view name = {}) const { return FindClip(name) != nullptr; }
  /// In seconds; 0 when there is no such clip.
  float Length(std::string_view name = {}) const;

  /// Plays from the start, or backwards from the end at a negative speed, and shows that pose at once. On an inactive
  /// node the clip waits for it to be switched on; switching the node off stops it.
  void Play(std::string_view name = {}, float speed = 1);
  /// Leaves the pose as it is. Without a name it stops whatever plays.
  void Stop(std::string_view name = {});
  /// Stops likewise, and shows the clip's first pose.
  void Reset(std::string_view name = {});
  /// Shows the pose at that time once, raising no events.
  void Sample(std::string_view name, float seconds);

  /// Without a name: whether anything plays.
  bool IsPlaying(std::string_view name = {}) const;
  /// Of the clip that plays.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }

  void Describe(Properties& properties) override;
  void ReadElement(const LayoutElement& element) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  const Clip* FindClip(std::string_view name) const;
  void Pose(const Clip& clip, float seconds);

  std::vector<std::shared_ptr<const Clip>> clips_;
  std::string defaultClip_;
  /// Plays the default clip each time the node is switched on.
  bool autoPlay_ = false;
  RestPositions restPositions_;

  const Clip* playing_ = nullptr;
  /// Counts plays and stops, which tells an update that a listener has taken over.
  int run_ = 0;
  /// Not wrapped: a loop goes on past its length, or below 0.
  double time_ = 0;
  float speed_ = 1;
  bool justBegun_ = false;
};
