// What the screen stack and the screens keep on a screen's node: whether it is open, and what runs when it closes.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"

/// Is given the screen's node.
using ScreenCallback = Callback<Handle<Node>>;

/// All of these do nothing, or answer false, for a node that is not live. The values are attached data, kept with
/// `host` when that is live and with the node itself otherwise.
namespace TransformExtensions {

bool GetUIIsOpen(const Handle<Node>& go, const Handle<Node>& host = {});
void SetUIIsOpen(const Handle<Node>& go, bool isOpen, const Handle<Node>& host = {});
/// Set on a screen whose layout lacks a node or component that the screen needs.
bool GetUIIsBroken(const Handle<Node>& go, const Handle<Node>& host = {});
void SetUIIsBroken(const Handle<Node>& go, bool isBroken, const Handle<Node>& host = {});
bool IsAnimation(const Handle<Node>& go, const Handle<Node>& host = {});
void SetIsAnimation(const Handle<Node>& go, bool isAnimation, const Handle<Node>& host = {});

/// Runs at every close of the screen, until removed.
void AddCloseCallback(const Handle<Node>& go, ScreenCallback callback, const Handle<Node>& host = {});
/// Removes the first equal callback, or all when none is given.
void RemoveCloseCallback(const Handle<Node>& go, const ScreenCallback& callback = {}, const Handle<Node>& host = {});
void ExecuteCloseCallback(const Handle<Node>& go, const Handle<Node>& host = {});

/// Runs whenever a delayed close of the screen begins.
void AddWillCloseCallback(const Handle<Node>& go, ScreenCallback callback, const Handle<Node>& host = {});
void RemoveWillCloseCallback(const Handle<Node>& go, const ScreenCallback& callback = {},
                             const Handle<Node>& host = {});
void ExecuteWillCloseCallback(const Handle<Node>& go, const Handle<Node>& host = {});

}  // namespace TransformExtensions
