#include "core/objects/object_helper.h"

#include <deque>
#include <typeindex>

#include "core/objects/single_object.h"

namespace ObjectHelper::detail {
namespace {

struct ObjectStore : SingleSysObj<ObjectStore> {
  std::mutex mutex;
  std::map<std::pair<std::type_index, std::string>, std::deque<std::any>> objectPools;
};

auto WithQueue(const std::type_info& type, std::string_view key, auto action) {
  ObjectStore& store = ObjectStore::I();
  const std::scoped_lock lock(store.mutex);
  return action(store.objectPools[{type, std::string(key)}]);
}

}  // namespace

std::any TakeStored(const std::type_info& type, std::string_view key) {
  return WithQueue(type, key, [](auto& queue) { return CollectionsHelper::PopHead(queue); });
}

void Store(const std::type_info& type, std::string_view key, std::any object) {
  WithQueue(type, key, [&](auto& queue) { queue.push_back(std::move(object)); });
}

void DropStored(const std::type_info& type, std::string_view key) {
  // The objects are handed out of the lock to be destroyed, since their destructors may use the store.
  WithQueue(type, key, [](auto& queue) { return std::exchange(queue, {}); });
}

}  // namespace ObjectHelper::detail
