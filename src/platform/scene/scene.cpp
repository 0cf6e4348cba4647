/*
 * Passes scene-wide calls on to the current SceneState and keeps two change counters. The counters
 * live outside that state, so replacing it does not reset them. A structural change raises both,
 * so whoever compares only Revision() notices it as well.
 */
#include "platform/scene/scene.h"

#include "platform/scene/scene_state.h"

namespace Scene {
namespace {

// These only ever grow, across runs too, so that no cache can mistake a new scene for the one it saw.
std::uint64_t revision = 1;
std::uint64_t structureRevision = 1;

}  // namespace

Node& World() { return SceneState::Current().World(); }

Handle<Node> FindNode(std::string_view name) {
  for (Node* node : World().Tree(Search::ActiveOnly)) {
    // The walk starts at the world node itself, which is not one of the scene's own nodes, so it
    // is passed over even when its name matches.
    if (node->Name() == name && node != &World()) return node;
  }
  return {};
}

void Load(const Node& sceneTemplate) { SceneState::Current().Load(sceneTemplate); }
const std::string& Name() { return SceneState::Current().Name(); }
void KeepAcrossLoads(const Handle<Node>& node) { SceneState::Current().KeepAcrossLoads(node); }

void MarkChanged() { ++revision; }
std::uint64_t Revision() { return revision; }

void MarkStructureChanged() {
  ++structureRevision;
  MarkChanged();
}
std::uint64_t StructureRevision() { return structureRevision; }

void RunStarts() { SceneState::Current().RunStarts(); }
void RunUpdates() { SceneState::Current().RunUpdates(); }
void RunRoutines() { SceneState::Current().RunRoutines(); }
void RunLateUpdates() { SceneState::Current().RunLateUpdates(); }
void RunDestroys() { SceneState::Current().RunDestroys(); }

void AnnounceFocus(bool focused) { SceneState::Current().AnnounceFocus(focused); }
void AnnounceQuit() { SceneState::Current().AnnounceQuit(); }
void Shutdown() { SceneState::Current().Shutdown(); }

}  // namespace Scene
