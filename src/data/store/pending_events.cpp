/*
 * Keeps a list of typed events in memory and stores it as one block of bytes under a single key.
 * Changes to the list ask for a save, which PendingSaves runs later through Store. ReadEventData
 * must read the fields in the order in which Store writes them: the last id, the count, then the
 * events.
 */
#include "data/store/pending_events.h"

#include <algorithm>
#include <iterator>

#include "data/store/account_data_manager.h"
#include "data/store/pending_saves.h"

namespace {

constexpr std::string_view kSaveKey = "CanSaveEventManager_DataKey";

// The predicate holds only a view of the type, so it must not outlive the caller's text.
auto IsOfType(std::string_view type) {
  return [type](const CanSaveEventItem& event) { return event.type == type; };
}

}  // namespace

CanSaveEventItem CanSaveEventItem::Read(ByteReader& reader) {
  // Braced initialisers are evaluated from left to right, so the reads follow the order of
  // SaveData's writes.
  return {.id = reader.ReadInt(), .type = reader.ReadString(), .data = reader.ReadString()};
}

void CanSaveEventItem::SaveData(ByteWriter& writer) const {
  writer.Write(id);
  writer.Write(type);
  writer.Write(data);
}

void CanSaveEventManager::ReadEventData() {
  saveEventList_.clear();
  const std::string bytes = AccountDataManager::GetBytes(kSaveKey);
  if (bytes.empty()) return;
  ByteReader reader(bytes);
  // The last id is stored beside the list, so that numbering goes on after a restart even when the
  // events themselves are gone.
  nowEventId_ = reader.ReadInt();
  for (int remaining = reader.ReadInt(); remaining > 0; --remaining) {
    saveEventList_.push_back(CanSaveEventItem::Read(reader));
  }
}

// Requests under the same key replace one another, so several changes before the tick cost one
// Store.
void CanSaveEventManager::SaveEventData() { PendingSaves::Request(kSaveKey, Bind(this, &CanSaveEventManager::Store)); }

void CanSaveEventManager::Store() {
  ByteWriter writer;
  writer.Write(nowEventId_);
  writer.Write(static_cast<std::int32_t>(saveEventList_.size()));
  for (const CanSaveEventItem& event : saveEventList_) event.SaveData(writer);
  AccountDataManager::SetBytes(kSaveKey, writer.ToBytes());
}

void CanSaveEventManager::AddEvent(std::string type, std::string data, bool isSave) {
  // Raised before use, so the first event of a new list gets 1.
  saveEventList_.push_back({++nowEventId_, std::move(type), std::move(data)});
  if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvent(int id, bool isSave) {
  std::erase_if(saveEventList_, [id](const CanSaveEventItem& event) { return event.id == id; });
  if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvents(std::string_view type, bool isSave) {
  std::erase_if(saveEventList_, IsOfType(type));
  if (isSave) SaveEventData();
}

std::optional<CanSaveEventItem> CanSaveEventManager::GetEvent(std::string_view type, bool isRemove, bool isSave) {
  const auto found = std::ranges::find_if(saveEventList_, IsOfType(type));
  if (found == saveEventList_.end()) return std::nullopt;
  // Copied first, because the removal below would leave the iterator dangling.
  CanSaveEventItem event = *found;
  // Removed by id, so that other events of the same type stay.
  if (isRemove) RemoveEvent(event.id, isSave);
  return event;
}

std::vector<CanSaveEventItem> CanSaveEventManager::GetEvents(std::string_view type, bool isRemove, bool isSave) {
  std::vector<CanSaveEventItem> events;
  std::ranges::copy_if(saveEventList_, std::back_inserter(events), IsOfType(type));
  // With no match the list is unchanged, and no save is asked for.
  if (isRemove && !events.empty()) RemoveEvents(type, isSave);
  return events;
}

bool CanSaveEventManager::CheckHaveEvent(std::string_view type) const {
  return std::ranges::any_of(saveEventList_, IsOfType(type));
}
