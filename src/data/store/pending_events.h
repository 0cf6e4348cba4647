// A saved list of events, so that what is decided in one place can be acted on later, even after a restart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/byte_reader.h"
#include "data/codec/byte_writer.h"
#include "framework/services/service.h"

struct CanSaveEventItem {
  int id = 0;
  std::string type;
  std::string data;

  static CanSaveEventItem Read(ByteReader& reader);
  void SaveData(ByteWriter& writer) const;
};

/// Reads the list once, from the account that is open when it is first used.
class CanSaveEventManager : public SingleObject<CanSaveEventManager> {
 public:
  void ReadEventData();
  /// Stores the list at the next tick.
  void SaveEventData();

  void AddEvent(std::string type, std::string data, bool isSave = true);
  void RemoveEvent(int id, bool isSave = true);
  void RemoveEvents(std::string_view type, bool isSave = true);

  /// The oldest event of that type.
  std::optional<CanSaveEventItem> GetEvent(std::string_view type, bool isRemove, bool isSave = true);
  std::vector<CanSaveEventItem> GetEvents(std::string_view type, bool isRemove, bool isSave = true);
  bool CheckHaveEvent(std::string_view type) const;

 protected:
  void OnAwake() override { ReadEventData(); }

 private:
  void Store();

  /// The last id given; ids are never reused.
  int nowEventId_ = 0;
  std::vector<CanSaveEventItem> saveEventList_;
};
