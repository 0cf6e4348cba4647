/*
 * Turns each kind of tween into a ChangeTimeline, built in two stages. The outer function runs
 * when the change begins and reads the start value; it returns the inner one, which takes the
 * eased progress and writes the blended value. Most tweens come from Towards, given a getter, a
 * setter and a goal, while paths, jumps and value tweens build their own pair. The functions for
 * all tweens at the end work on a snapshot of the TweenPlayer's list.
 */
#include "platform/animation/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/timeline.h"
#include "platform/animation/tween_player.h"

namespace Tweens {
namespace {
using Change = ChangeTimeline::Change;

/// A two-part property of a node.
struct NodeVector {
  // Pointers to a getter and setter pair, so that one helper serves local, world and anchored
  // positions, scale and size alike.
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};

constexpr NodeVector kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector kWorld{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr NodeVector kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr NodeVector kScale{&Node::Scale, &Node::SetScale};
constexpr NodeVector kSize{&Node::Size, &Node::SetSize};
constexpr int kX = 0;
constexpr int kY = 1;

Tween Start(Handle<const Tracked> target, float seconds, ChangeTimeline::Begin begin) {
  return Tween(std::make_shared<ChangeTimeline>(std::move(target), seconds, std::move(begin)));
}

template <class T>
T Blend(const T& from, const T& to, float progress) {
  // Rounding in the sum can miss the goal by a little, so full progress gives the goal itself.
  return progress == 1 ? to : from + (to - from) * progress;
}

Color Blend(const Color& from, const Color& to, float progress) { return Color::Lerp(from, to, progress); }

/// Takes a property of `target` to `to`. `get` and `set` are its methods, or functions that take it first.
template <class Target, class T, class Get, class Set>
Tween Towards(Handle<Target> target, Get get, Set set, T to, float seconds) {
  // Neither function checks the target before using it, so both may run only while it lives. The
  // start value is read here rather than when the tween is made, so a step picks up where earlier
  // steps have left the target.
  return Start(target, seconds, [=]() -> Change {
    const T from = std::invoke(get, *target);
    return [=](float progress) { std::invoke(set, *target, Blend(from, to, progress)); };
  });
}

Tween BothAxes(Handle<Node> node, NodeVector property, Vec2 to, float seconds) {
  return Towards(std::move(node), property.get, property.set, to, seconds);
}

Tween OneAxis(Handle<Node> node, NodeVector property, int axis, float to, float seconds) {
  const auto get = [=](const Node& target) { return (target.*property.get)()[axis]; };
  const auto set = [=](Node& target, float value) {
    // The whole vector is read afresh at each change and only one part replaced. A start value
    // kept for both parts would undo what another tween does to the other axis.
    Vec2 vector = (target.*property.get)();
    vector[axis] = value;
    (target.*property.set)(vector);
  };
  return Towards(std::move(node), get, set, to, seconds);
}

// Finds the point at a share of the whole length, so speed is even across long and short legs. For
// (0,0), (3,0), (3,1) the length is 4: a share of 0.5 leaves 2, which falls in the first leg and
// gives (2,0); 0.875 leaves 3.5, passes the first leg with 0.5 left and gives (3,0.5). A share
// below 0 counts as 0, and 1 or more gives the last point. `points` must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  float left = length * std::max(share, 0.f);
  for (std::size_t i = 1; i < points.size() && share < 1; ++i) {
    const float leg = glm::distance(points[i - 1], points[i]);
    // A leg of no length is never chosen, as `left` is not below 0, so this does not divide by
    // zero.
    if (left < leg) return Blend(points[i - 1], points[i], left / leg);
    left -= leg;
  }
  return points.back();
}

Tween Follow(Handle<Node> node, NodeVector position, std::vector<Vec2> points, float seconds) {
  return Start(node, seconds, [=]() mutable -> Change {
    // The node's own position becomes the first point, so an empty list still leaves one point to
    // return and the node stays put.
    points.insert(points.begin(), (*node.*position.get)());
    return [=](float progress) { (*node.*position.set)(PointAlong(points, progress)); };
  });
}

Tween Hop(Handle<Node> node, NodeVector position, Vec2 to, float height, float seconds) {
  const auto begin = [=]() -> Change {
    const Vec2 from = (*node.*position.get)();
    return [=](float progress) {
      // A parabola that is 0 at both ends and peaks halfway, where 4 * 0.5 * 0.5 is 1. With a
      // height of 80, a quarter of the way gives 60.
      const Vec2 lift{0, height * 4 * progress * (1 - progress)};
      (*node.*position.set)(Blend(from, to, progress) + lift);
    };
  };
  // Progress drives both the way across and the arc, so any other ease also shifts the peak away
  // from half the time.
  return Start(node, seconds, begin).Ease(Ease::Linear);
}

/// The angle that looks like `degrees` and lies within half a turn of `near`.
float Unwrapped(float degrees, float near) { return near - std::remainder(near - degrees, 360.f); }
}  // namespace

TweenSequence Sequence(Handle<const Tracked> owner) { return TweenSequence(std::move(owner)); }

Tween Value(Handle<const Tracked> owner, float from, float to, float seconds, Callback<float> apply) {
  // Both ends are fixed when the tween is made, unlike the tweens that read their start from a
  // node.
  return Start(std::move(owner), seconds,
               [=]() -> Change { return [=](float progress) { apply(Blend(from, to, progress)); }; });
}

Tween Move(Handle<Node> node, Vec2 to, float seconds) { return BothAxes(node, kLocal, to, seconds); }
Tween MoveX(Handle<Node> node, float to, float seconds) { return OneAxis(node, kLocal, kX, to, seconds); }
Tween MoveY(Handle<Node> node, float to, float seconds) { return OneAxis(node, kLocal, kY, to, seconds); }
Tween MoveWorld(Handle<Node> node, Vec2 to, float seconds) { return BothAxes(node, kWorld, to, seconds); }
Tween MoveWorldX(Handle<Node> node, float to, float seconds) { return OneAxis(node, kWorld, kX, to, seconds); }
Tween MoveWorldY(Handle<Node> node, float to, float seconds) { return OneAxis(node, kWorld, kY, to, seconds); }
Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds) { return BothAxes(node, kAnchored, to, seconds); }
Tween MoveAnchoredX(Handle<Node> node, float to, float seconds) { return OneAxis(node, kAnchored, kX, to, seconds); }
Tween MoveAnchoredY(Handle<Node> node, float to, float seconds) { return OneAxis(node, kAnchored, kY, to, seconds); }

Tween Path(Handle<Node> node, std::vector<Vec2> points, float seconds) {
  return Follow(node, kLocal, std::move(points), seconds);
}

Tween PathWorld(Handle<Node> node, std::vector<Vec2> points, float seconds) {
  return Follow(node, kWorld, std::move(points), seconds);
}

Tween Jump(Handle<Node> node, Vec2 to, float height, float seconds) { return Hop(node, kLocal, to, height, seconds); }

Tween JumpWorld(Handle<Node> node, Vec2 to, float height, float seconds) {
  return Hop(node, kWorld, to, height, seconds);
}

Tween Scale(Handle<Node> node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
Tween Scale(Handle<Node> node, Vec2 to, float seconds) { return BothAxes(node, kScale, to, seconds); }
Tween ScaleX(Handle<Node> node, float to, float seconds) { return OneAxis(node, kScale, kX, to, seconds); }
Tween ScaleY(Handle<Node> node, float to, float seconds) { return OneAxis(node, kScale, kY, to, seconds); }
Tween Resize(Handle<Node> node, Vec2 to, float seconds) { return BothAxes(node, kSize, to, seconds); }

// The shortest way is taken by starting from the equivalent angle nearest to the goal, so the goal is met exactly.
Tween Rotate(Handle<Node> node, float degrees, float seconds) {
  // With the node at 350 and a goal of 10, the start becomes -10, so it turns 20 degrees forward
  // rather than 340 back.
  const auto get = [=](const Node& target) { return Unwrapped(target.Rotation(), degrees); };
  return Towards(node, get, &Node::SetRotation, degrees, seconds);
}

Tween Rotate(Handle<Node> node, Vec3 degrees, float seconds) {
  // Each angle is unwrapped by itself, so each takes its own shortest way.
  const auto get = [=](const Node& target) {
    const Vec3 angles = target.Angles();
    return Vec3{Unwrapped(angles.x, degrees.x), Unwrapped(angles.y, degrees.y), Unwrapped(angles.z, degrees.z)};
  };
  return Towards(node, get, &Node::SetAngles, degrees, seconds);
}

Tween RotateWorld(Handle<Node> node, float degrees, float seconds) {
  const auto get = [=](const Node& target) { return Unwrapped(target.WorldRotation(), degrees); };
  const auto set = [](Node& target, float angle) {
    // Turns the local angle by what the world angle still lacks. At local 30 and world 90, an
    // angle of 100 sets local 40. Both are read at each change, so a parent that turns meanwhile
    // is allowed for.
    target.SetRotation(target.Rotation() + angle - target.WorldRotation());
  };
  return Towards(node, get, set, degrees, seconds);
}

Tween Spin(Handle<Node> node, float degrees, float seconds) {
  // The start is not unwrapped, which keeps whole turns in the way.
  return Towards(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Handle<Node> node, float alpha, float seconds) {
  // The group is looked up or added at the call, not when the fade begins. An empty node passes on
  // an empty group.
  return Fade(node ? node->GetOrAdd<CanvasGroup>() : nullptr, alpha, seconds);
}

Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds) {
  return Towards(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
  return Towards(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Handle<Graphic> graphic, Color to, float seconds) {
  return Towards(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Handle<Image> image, float amount, float seconds) {
  return Towards(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

void KillAllOf(const Handle<const Tracked>& target) {
  for (const auto& timeline : TweenPlayer::I().Snapshot()) {
    // Compares the objects themselves, so tweens of a node's children or components are left
    // alone.
    if (timeline->Owner() == target.Get()) timeline->Kill();
  }
}

void CompleteAll() {
  // The snapshot is taken once, so tweens that the callbacks start are not completed in turn.
  for (const auto& timeline : TweenPlayer::I().Snapshot()) timeline->Complete();
}

}  // namespace Tweens
