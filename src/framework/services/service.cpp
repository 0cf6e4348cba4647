/*
 * Finds the service node by its name or creates it, marked to outlive scene loads, so that
 * services share one host.
 */
#include "framework/services/service.h"

namespace {

constexpr const char* kHostName = "[GameManager]";

}  // namespace

Handle<Node> ServiceHost() {
  if (const Handle<Node> host = Scene::FindNode(kHostName)) return host;
  const Handle<Node> host = Node::Create(kHostName);
  Scene::KeepAcrossLoads(host);
  return host;
}
