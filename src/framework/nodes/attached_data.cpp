/*
 * Finds, tests for and removes the values that a host node keeps for other nodes. Access goes
 * through GetContaner, whose null result turns a removal into a no-op and a lookup into a miss.
 */
#include "framework/nodes/attached_data.h"

#include "framework/config/logger.h"

namespace AttachDataExtention {

DataContaner::Values* detail::GetContaner(const Handle<Node>& obj, const Host& host, std::string_view key) {
  DataContaner::Entries* entries = obj && !key.empty() ? DataContaner::GetContaner(host.node, true) : nullptr;
  if (!entries) return nullptr;
  // Entries are keyed by the node's id, and operator[] makes one on first use, so even a lookup
  // can leave an empty entry.
  DataContaner::Entry& entry = (*entries)[obj->Id()];
  entry.target = obj;
  return &entry.values;
}

const AttachedValue* detail::FindValue(const Handle<Node>& obj, const Host& host, std::string_view key) {
  const auto* values = GetContaner(obj, host, key);
  if (!values) return nullptr;
  const auto found = values->find(key);
  return found == values->end() ? nullptr : &found->second;
}

void detail::LogFailure(const std::exception& error) { CLoger::LogException(error); }

bool HasData(const Handle<Node>& obj, const Host& host, std::string_view key) {
  // Asks only whether something is stored, whatever its type.
  return detail::FindValue(obj, host, key) != nullptr;
}

void RemoveData(const Handle<Node>& obj, const Host& host, std::string_view key) {
  if (auto* values = detail::GetContaner(obj, host, key)) values->erase(std::string(key));
}

}  // namespace AttachDataExtention
