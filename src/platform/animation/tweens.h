// Starts tweens:
//
//   Tweens::Move(icon, {0, 100}, 0.5f).Ease(Ease::OutBack).Then(Guard(this, [this] { Land(); }));
//   Tweens::Sequence(this).Wait(1).Append(Tweens::Scale(icon, 2, 0.3f)).Join(Tweens::Fade(icon, 0, 0.3f)).Call(...);
//
// A tween reads its start value when it begins, after its delay or when its turn in a sequence comes. It runs on
// inactive nodes too, and dies silently with its target; an empty or dead target is no error. A sequence or value tween
// dies with its owner, so its callbacks may use that owner without a Guard.
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/image.h"

namespace Tweens {

TweenSequence Sequence(Handle<const Tracked> owner);
/// Hands `apply` the number on its way from `from` to `to`.
Tween Value(Handle<const Tracked> owner, float from, float to, float seconds, Callback<float> apply);

// To a local position. The one-axis forms leave the other axis to whatever else moves it.
Tween Move(Handle<Node> node, Vec2 to, float seconds);
Tween MoveX(Handle<Node> node, float to, float seconds);
Tween MoveY(Handle<Node> node, float to, float seconds);
// To a world position; these go on across a change of parent.
Tween MoveWorld(Handle<Node> node, Vec2 to, float seconds);
Tween MoveWorldX(Handle<Node> node, float to, float seconds);
Tween MoveWorldY(Handle<Node> node, float to, float seconds);
// To an anchored position.
Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds);
Tween MoveAnchoredX(Handle<Node> node, float to, float seconds);
Tween MoveAnchoredY(Handle<Node> node, float to, float seconds);

/// From where the node is through each of the points, in straight lines. The ease applies to the whole way.
Tween Path(Handle<Node> node, std::vector<Vec2> points, float seconds);
Tween PathWorld(Handle<Node> node, std::vector<Vec2> points, float seconds);
/// One hop that peaks `height` above the straight way. Linear unless another ease is set.
Tween Jump(Handle<Node> node, Vec2 to, float height, float seconds);
Tween JumpWorld(Handle<Node> node, Vec2 to, float height, float seconds);

Tween Scale(Handle<Node> node, float to, float seconds);
Tween Scale(Handle<Node> node, Vec2 to, float seconds);
Tween ScaleX(Handle<Node> node, float to, float seconds);
Tween ScaleY(Handle<Node> node, float to, float seconds);
Tween Resize(Handle<Node> node, Vec2 to, float seconds);

/// To an angle, the shortest way round.
Tween Rotate(Handle<Node> node, float degrees, float seconds);
Tween Rotate(Handle<Node> node, Vec3 degrees, float seconds);
Tween RotateWorld(Handle<Node> node, float degrees, float seconds);
/// Through every degree from Rotation() to `degrees`, so 720 from 0 is two whole turns.
Tween Spin(Handle<Node> node, float degrees, float seconds);

/// Fades a node with all that is in it, through its canvas group, which is added when there is none.
Tween Fade(Handle<Node> node, float alpha, float seconds);
Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
Tween Tint(Handle<Graphic> graphic, Color to, float seconds);
Tween Fill(Handle<Image> image, float amount, float seconds);

/// Kills the tweens and sequences of that very target or owner, other than steps of a sequence.
void KillAllOf(const Handle<const Tracked>& target);
/// Completes all that is running now, endless loops excepted. What their callbacks start runs as usual.
void CompleteAll();

}  // namespace Tweens
