// Moves a node from waypoint to waypoint. The waypoints are the controller's children:
//
//   <PatrolAniCtrl Player="../Bee" Speed="120" PlayType="Yoyo"/>
//   <node name="Hive" at="-200 0"><PatrolAniItem Type="NeedStop" StopTime="2"/></node>
#pragma once

#include <vector>

#include "framework/animation/animation_base.h"
#include "platform/animation/tween.h"

class PatrolAniItem;

/// For components of the moving node that want to know where it is.
class IPatrolAniPlayer {
 public:
  virtual ~IPatrolAniPlayer() = default;

  /// `previous` is empty at the start.
  virtual void OnArrive(Handle<PatrolAniItem> previous, Handle<PatrolAniItem> reached) = 0;
  virtual void OnLeave(Handle<PatrolAniItem> next, Handle<PatrolAniItem> left) = 0;
};

/// Layout: those of its base, and Player, Speed, MoveType. Stop() changes the state only: the patrol goes on.
class PatrolAniCtrl : public AnimationBaseCtrl {
 public:
  /// From the first waypoint.
  void Play() override;
  /// Goes on to the next waypoint.
  void Contiune();
  /// The waypoint that the player is at, or on the way to.
  int PlayIndex() const { return playIndex_; }

  void Describe(Properties& properties) override;

  Handle<Node> Player;
  /// World units a second. At 0 the player never leaves.
  float Speed = 0;
  Ease MoveType = Ease::Linear;

 protected:
  void OnAwake() override;

 private:
  std::vector<Handle<PatrolAniItem>> items_;
  int playIndex_ = 0;
  int playDir_ = 1;
};

/// Layout: Type, StopTime, SpeedFrom, SelfSpeed, SelfMoveType.
class PatrolAniItem : public Component {
 public:
  enum class ItemType { Point, NeedStop };
  /// Whose speed and ease the way from here has.
  enum class SpeedUse { UseCtrl, UseSelf };

  /// Without a previous waypoint the player is put here at once.
  virtual void Arrive(Handle<PatrolAniItem> previous);
  virtual void Leave(Handle<PatrolAniItem> next);
  /// Ends the wait here, or the move from here.
  void Abandon();

  void Describe(Properties& properties) override;

  Handle<PatrolAniCtrl> Ctrl;
  ItemType Type = ItemType::Point;
  /// Seconds.
  float StopTime = 0;
  SpeedUse SpeedFrom = SpeedUse::UseCtrl;
  float SelfSpeed = 0;
  Ease SelfMoveType = Ease::Linear;

 private:
  bool HasPlayer() const { return Ctrl && Ctrl->Player; }
  void TellPlayer(void (IPatrolAniPlayer::*event)(Handle<PatrolAniItem>, Handle<PatrolAniItem>),
                  const Handle<PatrolAniItem>& other);
  void GoOn();

  Tween leg_;
};

constexpr auto NamesOf(PatrolAniItem::ItemType) {
  using enum PatrolAniItem::ItemType;
  return NameTable<PatrolAniItem::ItemType>({{Point, "Point"}, {NeedStop, "NeedStop"}});
}

constexpr auto NamesOf(PatrolAniItem::SpeedUse) {
  using enum PatrolAniItem::SpeedUse;
  return NameTable<PatrolAniItem::SpeedUse>({{UseCtrl, "UseCtrl"}, {UseSelf, "UseSelf"}});
}
