/*
 * Moves the called balls along a strip. A new ball grows at the creation point, while the one
 * before it joins the inner container and the balls already there shift one place. The child order
 * of that container is the order of age, newest first, and a ball's index in it gives its target.
 */
#include "round_screen/toolbar/ball_strip.h"

#include <utility>

#include "platform/animation/tweens.h"
#include "round_screen/toolbar/tool_layer.h"

namespace {

constexpr float kRollSeconds = 0.3f;
constexpr float kUprightNewestScale = 0.9f;

}  // namespace

BallStrip::BallStrip(Handle<Node> self, const Settings& settings)
    : settings_(settings),
      self_(std::move(self)),
      ballContaner_(self_->Require("BallContaner")),
      contanerFistPos_(self_->Require("ContanerFistPos")),
      createPos_(self_->Require("CreatePos")) {}

void BallStrip::Add(int number) {
  if (lastBall_) Roll(lastBall_);
  lastBall_ = VesperQuillToolUICtrl::I()->CreateBallPrefabByNumber(number, self_);
  lastBall_->SetWorldPosition(createPos_->WorldPosition());
  lastBall_->SetScale(0);
  Tweens::Scale(lastBall_, settings_.direction == Axis::X ? 1 : kUprightNewestScale, kRollSeconds).Ease(Ease::OutBack);
}

void BallStrip::Roll(const Handle<Node>& previous) const {
  // A ball can come before the one before it has settled, so places are counted rather than taken from where balls are.
  Tweens::KillAllOf(previous);
  // The ball keeps its place on the screen through the change of parent, so the move below starts
  // from where it was seen.
  previous->SetParent(ballContaner_, Keep::WorldPlacement);
  // Becomes child 0, which raises the index of the others by one and so sends them one place on.
  previous->SendToBack();
  const Vec2 first = ballContaner_->ToLocal(contanerFistPos_->WorldPosition());
  const Vec2 step = settings_.direction == Axis::X ? Vec2(settings_.step, 0) : Vec2(0, -settings_.step);
  Tweens::Move(previous, first, kRollSeconds);
  Tweens::Scale(previous, contanerFistPos_->Scale(), kRollSeconds);

  for (int place = 1; place < ballContaner_->ChildCount(); ++place) {
    const Handle<Node> ball = ballContaner_->Child(place);
    Tween move = Tweens::Move(ball, first + step * static_cast<float>(place), kRollSeconds);
    // With a capacity of 4, places 0 to 4 stay and the ball at place 5 shrinks away.
    if (place <= settings_.capacity) {
      move.Ease(Ease::OutBack);
    } else {
      Tweens::Scale(ball, 0, kRollSeconds).Then([ball] { ball->Destroy(); });
    }
  }
}
