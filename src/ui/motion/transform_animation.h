// Slides whole screens in and out by the size of the UI root, and moves nodes along curves.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

namespace TransformAnimation {

void UIVertAniOut(const Handle<Node>& ui, float time, bool isTop = true, const Callback<>& callBack = {});
void UIVertAniInto(const Handle<Node>& ui, float time, bool isTop = true, const Callback<>& callBack = {});
void UIHoriAniOut(const Handle<Node>& ui, float time, bool isLeft = false, const Callback<>& callBack = {});
void UIHoriAniInto(const Handle<Node>& ui, float time, bool isLeft = false, const Callback<>& callBack = {});

/// From where the node is now to `end`, drawn toward `center`: in the world, or in its parent's space.
Tween DoBezierMove(const Handle<Node>& obj, Vec2 end, Vec2 center, float time);
Tween DoLocalBezierMove(const Handle<Node>& obj, Vec2 end, Vec2 center, float time);

}  // namespace TransformAnimation
