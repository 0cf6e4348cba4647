// The open account's key/value store. It lives in memory, and every change rewrites the account's save file, at once or
// together with the other changes of the next 15 frames. A backup copy follows a second after each write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

/// While the store is closed, getters answer their default and setters log "AccountDataManager not init".
namespace AccountDataManager {

/// The folder of all accounts, ending in '/'.
std::string AccountDataDir();
/// Whether the id can be a folder's name in AccountDataDir() without leading out of it.
bool IsSafeAccountId(std::string_view id);

/// Opens the account, unless one is open: the main file, else the backup, else an empty store. A copy that cannot be
/// read is logged and moved aside, never written over, and the player is told when no copy could be read.
void Init(std::string_view useId);
bool IsOpen();
/// Whether the store is open and its last write reached the disk.
bool IsWritten();
/// Runs the pending saves and writes the main file and the backup now, rather than the backup a second later. Whether
/// both hold the store as it is. For what a kill followed by a damaged main file must not take: a paid grant.
bool SaveToBothCopies();
/// Runs the pending saves, writes, and closes.
void Close();
/// Closes the store and deletes every account's files.
void Clearn();

void SaveData(bool immediately);

void SetLong(std::string_view key, std::int64_t value, bool immediately = false);
void SetInt(std::string_view key, std::int64_t value, bool immediately = false);
void SetDouble(std::string_view key, double value, bool immediately = false);
void SetFloat(std::string_view key, float value, bool immediately = false);
void SetString(std::string_view key, std::string value, bool immediately = false);
void SetBytes(std::string_view key, std::string value, bool immediately = false);

// A key that holds another kind of value reads as a missing one.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
int GetInt(std::string_view key, int defaultValue = 0);
double GetDouble(std::string_view key, double defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
std::string GetBytes(std::string_view key, std::string_view defaultValue = {});

bool HasKey(std::string_view key);
/// The text under the key; none when the key is missing or holds another kind of value.
std::optional<std::string> FindString(std::string_view key);
/// Whether the open store was read from a copy of the save, rather than begun afresh.
bool IsOpenedFromACopy();

/// The text that the other copy held under the key, when both copies could be read at opening. For a record, or a field
/// of one, that the opened copy holds but which cannot be used.
std::optional<std::string> GetOtherCopyString(std::string_view key);
/// A record under the key could not be decoded: logs it, and keeps a copy of the file it was opened from. When the
/// other copy did not serve either, the record starts afresh, the player is told, and the backup is left as it is.
void ReportUnreadable(std::string_view key, std::string_view reason, bool isFromBackup);
/// How a field that held a value that no play reaches was put right.
struct PutRight {
  /// Taken from the other copy.
  bool isFromOther = false;
  /// Else set to the value nearest to it that play reaches, rather than to the one that play starts from.
  bool isNearest = true;
  /// That lost something of the player's.
  bool isLoss = false;
};
/// A field of the record under the key held a value that no play reaches, and was put right to `now`: logs it, and
/// keeps a copy of the file it was opened from. The player is told when that lost something of theirs.
void ReportUnreachable(std::string_view key, std::string_view field, std::string_view held, std::string_view now,
                       PutRight how);
/// A field of the record under the key held a value that does not fit it, and was taken from the other copy or left at
/// its default, `now`; an entry of a map with no `now` is left out. Logs it, and keeps a copy of the file it was opened
/// from.
void ReportUnfit(std::string_view key, std::string_view field, std::string_view held,
                 const std::optional<std::string>& now, bool isFromOther);
void DeleteKey(std::string_view key, bool immediately = false);
void DeleteAll(bool immediately = false);

void SetKeyTime(std::string_view key, DateTime time, bool immediately = false);
/// Whether the key's time lies more than `outTime` seconds back, or the key is missing.
bool CheckIsOutTime(std::string_view key, double outTime, bool isOutTimeDelete, bool immediately = false);

}  // namespace AccountDataManager
