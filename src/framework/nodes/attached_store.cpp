/*
 * Looks up the values attached through a host node, first in a cache by node id held in the run
 * state, then on the host's own component. A component that is destroyed empties itself and takes
 * its entry out of the cache.
 */
#include "framework/nodes/attached_store.h"

#include "core/helpers/map_helper.h"
#include "core/helpers/string_helper.h"
#include "core/run_state.h"
#include "platform/scene/log.h"

namespace {

constexpr std::size_t kCacheMaxCount = 50;
constexpr std::size_t kPruneFromCount = 2000;
/// A pruning that leaves this many targets was hardly worth it, so the next one is put off for longer.
constexpr std::size_t kBackOffCount = 1000;
constexpr int kBackOffChecks = 200;

struct HostCache {
  std::unordered_map<std::uint32_t, Handle<DataContaner>> allContaner;
};

auto& AllContainers() { return RunState<HostCache>().allContaner; }

}  // namespace

DataContaner::Entries* DataContaner::GetContaner(const Handle<Node>& obj, bool isForce) {
  if (!obj) return nullptr;
  Handle<DataContaner> container = CollectionsHelper::GetValue(AllContainers(), obj->Id());
  if (!container) {
    if (AllContainers().size() > kCacheMaxCount) ClearnCahce();
    container = isForce ? obj->GetOrAdd<DataContaner>() : obj->Get<DataContaner>();
    if (!container) return nullptr;
    AllContainers()[obj->Id()] = container;
  }
  // This may erase entries, so a reference into the map from an earlier call must not be kept
  // across this one.
  container->PruneIfDue();
  return &container->contaner_;
}

void DataContaner::ClearnCahce() { AllContainers().clear(); }

void DataContaner::LogInfo(const Handle<Node>& obj) {
  if (!obj) return;
  const Entries* entries = GetContaner(obj, false);
  Log::Info(entries ? StringHelper::Format("contaner count:{0}", entries->size())
                    : obj->Name() + " no DataContaner attach!");
}

void DataContaner::OnDestroy() {
  contaner_.clear();
  AllContainers().erase(OwnerNode().Id());
}

void DataContaner::PruneIfDue() {
  if (contaner_.size() < kPruneFromCount || ++checkTimes_ <= clearnTimes_) return;
  std::erase_if(contaner_, [](const auto& entry) { return !entry.second.target || entry.second.values.empty(); });
  // If 1500 entries are left, the first pruning sets the wait to 200, so the 201st check prunes
  // again; if 1500 are left then too, the wait becomes 600.
  clearnTimes_ = contaner_.size() >= kBackOffCount ? clearnTimes_ * 2 + kBackOffChecks : 0;
  checkTimes_ = 0;
}
