/*
 * Steps through a list of sprites on the node's Image, driven by OnUpdate. Play sets the state to
 * Playing, ChangeFrame moves nowIndex_ by step_ and shows the sprite, and PassEnd finishes or
 * starts the next pass when the index leaves the list. SpriteAnimtionEvents fills the frame events
 * of the flip-book beside it once, at its start.
 */
#include "framework/animation/flip_book.h"

#include "framework/nodes/appearance.h"
#include "platform/scene/frame_time.h"
#include "platform/ui/graphics/graphic_properties.h"
#include "platform/ui/graphics/image.h"

void SpriteAnimaiton::Describe(Properties& properties) {
  properties("sprites", sprites);
  properties("speech", speech);
  properties("playType", playType);
  properties("isNeedSetNativeSize", isNeedSetNativeSize);
  properties("isAtuoPlay", isAtuoPlay);
  properties("noPlayIsHidden", noPlayIsHidden);
}

// Without an index the run goes on from where the last one stopped. The index is kept even when
// there are no sprites, but the state then stays as it was.
void SpriteAnimaiton::Play(int index) {
  if (index != kCurrentFrame) nowIndex_ = index;
  if (sprites.empty()) return;
  Require<Image>()->SetEnabled(true);
  playSate_ = PlayState::Playing;
}

// Rest comes first and may hide the image; the reset frame is then seen when Play enables it
// again. An index outside the list is ignored, and the finish callback is not called.
void SpriteAnimaiton::Stop(bool isRest, int resetIndex) {
  Rest(PlayState::Stop);
  if (!isRest || !IsFrame(resetIndex)) return;
  nowIndex_ = resetIndex;
  ShowFrame();
}

void SpriteAnimaiton::OlderPlay(Callback<> callback) { PlayOnce(0, 1, std::move(callback)); }

void SpriteAnimaiton::ReversePlay(Callback<> callback) { PlayOnce(LastIndex(), -1, std::move(callback)); }

void SpriteAnimaiton::PlayOnce(int from, int step, Callback<> callback) {
  finishCallback_ = std::move(callback);
  playType = PlayType::Onece;
  nowIndex_ = from;
  step_ = step;
  Play();
}

void SpriteAnimaiton::OnStart() {
  // A Play or Stop called before the start takes precedence over isAtuoPlay.
  if (playSate_ != PlayState::Init) return;
  if (isAtuoPlay) return Play();
  Rest(PlayState::Init);
}

void SpriteAnimaiton::OnUpdate() {
  if (playSate_ != PlayState::Playing) return;
  timeFlage_ += FrameTime::Delta();
  if (timeFlage_ < speech) return;
  // Time left over is dropped, so an update moves one frame at most: at 0.1 seconds per frame, a
  // delta of 0.25 still gives one step.
  timeFlage_ = 0;
  ChangeFrame();
}

void SpriteAnimaiton::ChangeFrame() {
  if (sprites.empty()) {
    playSate_ = PlayState::PlayFinish;
    return;
  }
  nowIndex_ += step_;
  if (!IsFrame(nowIndex_)) return PassEnd();
  ShowFrame();
  if (const auto event = frameEvents.find(nowIndex_ + 1); event != frameEvents.end()) event->second();
}

void SpriteAnimaiton::PassEnd() {
  if (playType == PlayType::Onece) {
    Rest(PlayState::PlayFinish);
    return finishCallback_();
  }
  // With three sprites going forward, index 3 turns the step to -1 and restarts at 2. The image
  // still shows that sprite, and the next change shows index 1.
  if (playType == PlayType::LoopPingPong) step_ = -step_;
  Play(step_ > 0 ? 0 : LastIndex());
}

void SpriteAnimaiton::ShowFrame() {
  TransformExtensions::SetImageSprite(Owner(), sprites[nowIndex_], isNeedSetNativeSize);
}

void SpriteAnimaiton::Rest(PlayState state) {
  playSate_ = state;
  if (noPlayIsHidden) Require<Image>()->SetEnabled(false);
}

bool ParseProperty(std::string_view text, SpriteAnimtionEvents::FrameEvent& value, Node& node) {
  return ParseProperty(text, value.frame, node);
}

void SpriteAnimtionEvents::Describe(Properties& properties) { properties("frames", frameEvents); }

void SpriteAnimtionEvents::OnStart() {
  const Handle<SpriteAnimaiton> spriteAnimation = Owner()->Get<SpriteAnimaiton>();
  if (!spriteAnimation || frameEvents.empty()) return;
  spriteAnimation->frameEvents.clear();
  for (std::size_t i = 0; i < frameEvents.size(); ++i) {
    // The entry is looked up by index when it fires, so the callback holds no reference into the
    // vector, which may move its elements.
    const auto fire = [this, i] { frameEvents.at(i).frameEvent(); };
    spriteAnimation->frameEvents.try_emplace(frameEvents[i].frame, Guard(this, fire));
  }
}
