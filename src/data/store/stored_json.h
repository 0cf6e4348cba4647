// Reading a record that the account store keeps as JSON text, so that text which does not decode costs no more than
// that one record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/codec/json.h"
#include "data/store/account_data_manager.h"

namespace AccountDataManager {

/// The record stored under the key. Text that does not decode is taken from the backup when that decodes, and else the
/// record starts from its defaults; either way this is reported once, here.
template <class T>
std::shared_ptr<T> ReadStored(std::string_view key) {
  const auto decode = [](const std::string& text, std::string& reason) -> std::shared_ptr<T> {
    auto record = std::make_shared<T>();
    try {
      JsonHelper::PopulateObject(text, *record);
      return record;
    } catch (const JsonError& error) {
      reason = error.what();
      return nullptr;
    }
  };
  std::string reason;
  if (auto record = decode(GetString(key), reason)) return record;
  std::string backupReason;
  const std::optional<std::string> spare = GetBackupString(key);
  auto record = spare ? decode(*spare, backupReason) : nullptr;
  ReportUnreadable(key, reason, /*isFromBackup=*/record != nullptr);
  return record ? record : std::make_shared<T>();
}

}  // namespace AccountDataManager
