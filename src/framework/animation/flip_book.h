// Flip-book animation: swaps the sprite of its node's image at a fixed pace.
#pragma once

#include <map>
#include <vector>

#include "core/enum_names.h"
#include "core/signal.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

/// A run never shows the frame it starts on, so the layout puts that one on the image itself.
/// Layout: sprites (separated by commas), speech, playType, isNeedSetNativeSize, isAtuoPlay, noPlayIsHidden.
class SpriteAnimaiton : public Component {
 public:
  enum class PlayType { Onece, Loop, LoopPingPong };
  enum class PlayState { Init, Playing, Stop, PlayFinish };

  static constexpr int kCurrentFrame = -1;

  void Play(int index = kCurrentFrame);
  /// With `isRest`, the image is left on the frame at `resetIndex`.
  void Stop(bool isRest = false, int resetIndex = 0);
  /// Once, forward from the first frame.
  void OlderPlay(Callback<> callback = {});
  /// Once, backward from the last frame.
  void ReversePlay(Callback<> callback = {});
  PlayState State() const { return playSate_; }

  void Describe(Properties& properties) override;

  std::vector<SpriteRef> sprites;
  /// Seconds per frame.
  float speech = 0.1f;
  PlayType playType = PlayType::Onece;
  bool isNeedSetNativeSize = false;
  bool isAtuoPlay = false;
  bool noPlayIsHidden = true;
  /// By frame number, which counts from 1.
  std::map<int, Callback<>> frameEvents;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  int LastIndex() const { return static_cast<int>(sprites.size()) - 1; }
  bool IsFrame(int index) const { return index >= 0 && index <= LastIndex(); }
  void PlayOnce(int from, int step, Callback<> callback);
  void ChangeFrame();
  void PassEnd();
  void ShowFrame();
  void Rest(PlayState state);

  int nowIndex_ = 0;
  int step_ = 1;
  PlayState playSate_ = PlayState::Init;
  float timeFlage_ = 0;
  Callback<> finishCallback_;
};

constexpr auto NamesOf(SpriteAnimaiton::PlayType) {
  using enum SpriteAnimaiton::PlayType;
  return NameTable<SpriteAnimaiton::PlayType>({{Onece, "Onece"}, {Loop, "Loop"}, {LoopPingPong, "LoopPingPong"}});
}

/// Hands frame events to the flip-book on its node when it starts. Layout: frames (numbers separated by commas).
class SpriteAnimtionEvents : public Component {
 public:
  struct FrameEvent {
    /// From 1. Of several entries with one number, only the first fires.
    int frame = 1;
    Signal<> frameEvent;
  };

  void Describe(Properties& properties) override;

  std::vector<FrameEvent> frameEvents;

 protected:
  void OnStart() override;
};

bool ParseProperty(std::string_view text, SpriteAnimtionEvents::FrameEvent& value, Node& node);
