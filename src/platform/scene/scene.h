// The scene as a whole: its top nodes, searches over them, and the steps that the frame runs on its components.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace Scene {

/// The unseen parent of all top nodes, from which a walk over the whole scene starts.
Node& World();

/// The first active node of that name, depth first.
Handle<Node> FindNode(std::string_view name);

/// The first T on an active node, depth first.
template <class T>
Handle<T> FindComponent() {
  return World().GetInTree<T>(Search::ActiveOnly);
}

/// Destroys every top node that is not kept, and makes copies of the children of `sceneTemplate` top nodes. They all
/// exist before the first of them wakes.
void Load(const Node& sceneTemplate);
/// The name of the template last loaded.
const std::string& Name();
/// Lets a top node outlive Load().
void KeepAcrossLoads(const Handle<Node>& node);

/// Tells the renderer that the next frame may look different. Nodes report their own changes; a component calls this
/// when its appearance changes.
void MarkChanged();
/// Grows with every such change.
std::uint64_t Revision();
/// Reports a change in what is drawn or in what order, beyond what nodes and component switches report themselves.
void MarkStructureChanged();
/// Grows when a node or component starts or stops being active or changes its place in the tree. Pointers to active
/// nodes and running components stay valid for as long as it stays the same.
std::uint64_t StructureRevision();

// The scene's share of a frame, in order.
void RunStarts();
void RunUpdates();
void RunRoutines();
void RunLateUpdates();
void RunDestroys();

/// Runs OnFocusChange() or OnQuit() on every running component.
void AnnounceFocus(bool focused);
void AnnounceQuit();
/// Destroys every node, kept ones too. Comes before EndRun(), so that the destruction steps find all services in place.
void Shutdown();

}  // namespace Scene
