/*
 * Runs a patrol as a chain of calls between the controller and its waypoints. Arrive tells the
 * player's components and, at once or after a stop, calls Contiune, which picks the next index and
 * has the current waypoint Leave; the end of that move calls Arrive on the next one. The
 * controller holds the index and direction, while each waypoint holds the move that starts from
 * it.
 */
#include "ui/motion/patrol.h"

#include <cmath>
#include <utility>

#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

void PatrolAniCtrl::Describe(Properties& properties) {
  AnimationBaseCtrl::Describe(properties);
  properties("Player", Player);
  properties("Speed", Speed);
  properties("MoveType", MoveType);
}

void PatrolAniCtrl::OnAwake() {
  for (const Handle<Node>& child : OwnerNode().Children()) {
    if (const Handle<PatrolAniItem> item = child->Get<PatrolAniItem>()) items_.emplace_back(item)->Ctrl = this;
  }
}

void PatrolAniCtrl::Play() {
  AnimationBaseCtrl::Play();
  if (!IsAlive() || items_.empty()) return;
  // A wait or move left from an earlier run would otherwise call Contiune in the new one and
  // advance it twice.
  for (const Handle<PatrolAniItem>& item : items_) item->Abandon();
  playIndex_ = 0;
  playDir_ = 1;
  items_.front()->Arrive({});
}

void PatrolAniCtrl::Contiune() {
  const auto count = static_cast<int>(items_.size());
  int next = playIndex_ + playDir_;
  if (next < 0 || next >= count) {
    if (PlayType == LoopType::Loop && count > 0) {
      next = 0;
    } else if (PlayType == LoopType::Yoyo && count > 1) {
      // Turns round without repeating the end: three waypoints give 0, 1, 2, 1, 0, 1. A single
      // waypoint has nowhere to turn to, so Yoyo ends there.
      playDir_ = -playDir_;
      next = playIndex_ + playDir_;
    } else {
      return SetState(PlayState::PlayEnd);
    }
  }
  // The index changes before Leave, so PlayIndex() already names the target when the player hears
  // OnLeave.
  items_[std::exchange(playIndex_, next)]->Leave(items_[next]);
}

void PatrolAniItem::Describe(Properties& properties) {
  properties("Type", Type);
  properties("StopTime", StopTime);
  properties("SpeedFrom", SpeedFrom);
  properties("SelfSpeed", SelfSpeed);
  properties("SelfMoveType", SelfMoveType);
}

void PatrolAniItem::Arrive(Handle<PatrolAniItem> previous) {
  if (!HasPlayer()) return;
  if (!previous) Ctrl->Player->SetWorldPosition(OwnerNode().WorldPosition());
  TellPlayer(&IPatrolAniPlayer::OnArrive, previous);
  if (Type == ItemType::Point) return GoOn();
  SchudleManger::I().Schudle(Bind(this, &PatrolAniItem::GoOn), StopTime);
}

void PatrolAniItem::GoOn() {
  if (Ctrl) Ctrl->Contiune();
}

void PatrolAniItem::Leave(Handle<PatrolAniItem> next) {
  if (!HasPlayer()) return;
  const bool useSelf = SpeedFrom == SpeedUse::UseSelf;
  const float speed = std::abs(useSelf ? SelfSpeed : Ctrl->Speed);
  if (speed > 0) {
    const Vec2 target = next->Owner()->WorldPosition();
    // Distance over speed gives the seconds: 240 units at 120 take 2 s. The check above keeps a
    // speed of 0 out of the division.
    leg_ = Tweens::MoveWorld(Ctrl->Player, target, glm::distance(Ctrl->Player->WorldPosition(), target) / speed)
               .Ease(useSelf ? SelfMoveType : Ctrl->MoveType)
               .Then(Guard(next, [next, self = Handle(this)] { next->Arrive(self); }));
  }
  TellPlayer(&IPatrolAniPlayer::OnLeave, next);
}

void PatrolAniItem::Abandon() {
  leg_.Kill();
  // Bind must name the same object and method as in Arrive to match the scheduled call.
  SchudleManger::I().UnSchudle(Bind(this, &PatrolAniItem::GoOn));
}

void PatrolAniItem::TellPlayer(void (IPatrolAniPlayer::*event)(Handle<PatrolAniItem>, Handle<PatrolAniItem>),
                               const Handle<PatrolAniItem>& other) {
  // The listener interface is not itself a component type, so each component is tested for it by a
  // cast.
  for (const Handle<Component>& component : Ctrl->Player->GetAll<Component>()) {
    if (auto* player = dynamic_cast<IPatrolAniPlayer*>(component.Get())) (player->*event)(other, this);
  }
}
