/*
 * Keeps one account's values in memory and writes the whole store to disk after changes. The
 * setters meet in Set, which asks SaveData for a write, either at once or gathered with later
 * changes. A written main file is followed by a delayed backup, a failed write by retries that end
 * when one succeeds or the store closes. Init fills the shared Store; Close drops its entries but
 * leaves the folder set. The Report functions log what could not be used and keep the opened
 * bytes, and a record lost in both copies stops the backup until the next Init.
 */
#include "data/store/account_data_manager.h"

#include <utility>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "core/run_state.h"
#include "data/files/file_helper.h"
#include "data/store/pending_saves.h"
#include "data/store/save_file.h"
#include "data/store/store_hooks.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"

namespace AccountDataManager {
namespace {

constexpr int kWriteDiskFrames = 15;
constexpr float kBackupSeconds = 1;
constexpr float kRetrySeconds = 5;
/// Less than the time between retries, so that the player hears of it when the first retry fails too.
constexpr double kFailingNoticeSeconds = 4;

struct Store {
  SaveFolder folder;
  /// Empty while the store is closed.
  std::optional<SaveFile> save;
  /// The backup as it was beside the main file that opened, for a record that the main file cannot decode.
  std::optional<SaveFile> backup;
  /// The file that opened, to keep should a record in it not decode.
  std::string openedBytes;
  bool isDamageKept = false;
  bool isPartLostTold = false;
  /// The store opened over nothing that is lost, so the backup may follow what it writes.
  bool isSound = true;
  // Identifies the delayed write to the scheduler, so that many changes share one.
  CallOnceKey writeKey = CallOnceKey::Unique();
  bool hasWriteFailed = false;
  bool isRetrying = false;
  double failingSince = 0;
  bool isFailingTold = false;
};

Store& State() { return RunState<Store>(); }

// The pointer leads into the map, so it holds only until the entry is deleted or the store closes.
SaveFile::DataItem* Find(std::string_view key) {
  std::optional<SaveFile>& save = State().save;
  if (!save) return nullptr;
  const auto found = save->entries.find(key);
  return found == save->entries.end() ? nullptr : &found->second;
}

template <class T>
const T* Get(std::string_view key) {
  const SaveFile::DataItem* item = Find(key);
  return item ? std::get_if<T>(&item->data) : nullptr;
}

void Set(std::string_view key, SerializeData value, bool immediately) {
  if (key.empty()) return;
  if (!IsOpen()) return CLoger::LogException("AccountDataManager not init");
  // Only the data is replaced. An entry that is overwritten keeps the time that SetKeyTime gave
  // it, so its age goes on counting.
  State().save->entries[std::string(key)].data = std::move(value);
  SaveData(immediately);
}

void Tell(SaveNotice notice) { FunHelper::SafeInvoke(StoreHooks::I().tell, notice); }

void ScheduleBackup() {
  if (!State().isSound) return;
  const std::string mainFile = State().folder.MainFile();
  const auto backUp = [mainFile] {
    // Checked again because a second has passed: another account may have been opened, or a record
    // found unreadable, and its backup must then stay untouched.
    if (State().folder.MainFile() == mainFile && State().isSound) State().folder.CheckWriteCopy();
  };
  // Keyed by the file's path, so that each account has its own pending backup.
  SchudleManger::I().CallOnce(mainFile, backUp, kBackupSeconds);
}

/// The file that opened, beside the main file, as it was before anything in it was put right.
void KeepOpenedOnce() {
  Store& store = State();
  // The flag is set first, so one opening keeps at most one copy however many records are
  // reported. The bytes are empty when the store began afresh, and there is nothing to keep.
  if (!std::exchange(store.isDamageKept, true) && !store.openedBytes.empty()) {
    Log::Protect("keeping the damaged save", [&] { store.folder.KeepDamaged(store.openedBytes); });
  }
}

/// A stored value as the log shows it: one far longer than a line is cut, as a damaged list may hold any number of
/// entries.
std::string Shown(std::string_view held) {
  constexpr std::size_t kMostShown = 80;
  if (held.size() <= kMostShown) return std::string(held);
  // A text of 200 characters shows its first 80, then "... (200 characters)".
  return fmt::format("{}... ({} characters)", held.substr(0, kMostShown), held.size());
}

void TellPartLostOnce() {
  if (!std::exchange(State().isPartLostTold, true)) Tell(SaveNotice::PartLost);
}

/// A player who changes nothing further must not be left unsaved once the disk has recovered.
void RetryUntilWritten() {
  // One loop is enough: the retry below comes back here through NoteFailedWrite when it fails
  // again, and must not start a second.
  if (std::exchange(State().isRetrying, true)) return;
  const auto retry = [] {
    Store& store = State();
    if (store.hasWriteFailed) SaveData(true);
    // Cleared when the loop ends, so that a later failure can start a new one. A closed store ends
    // it too, as there is nothing left to write.
    store.isRetrying = store.hasWriteFailed && IsOpen();
    return store.isRetrying;
  };
  SchudleManger::I().LoopSchudle(retry, kRetrySeconds);
}

void NoteFailedWrite() {
  Store& store = State();
  const double now = FrameTime::UnscaledNow();
  // Only the first failure in a row sets the start. With a failure at 0 s nothing is told, as 0 is
  // less than 4; the retry at 5 s fails with 5 >= 4, and the player is told once.
  if (!std::exchange(store.hasWriteFailed, true)) store.failingSince = now;
  if (!store.isFailingTold && now - store.failingSince >= kFailingNoticeSeconds) {
    store.isFailingTold = true;
    Tell(SaveNotice::Failing);
  }
  RetryUntilWritten();
}

void SaveDataAction() {
  Store& store = State();
  if (!store.save) return;
  // The version is raised before writing because the file must carry the new number, so the old
  // one is kept here for a failed write.
  const std::int64_t written = store.save->version;
  try {
    store.save->version = SaveFile::Raised(written);
    store.folder.SaveDataToFile(*store.save);
  } catch (const std::exception& error) {
    // The version counts the files written, and the file is as it was.
    store.save->version = written;
    CLoger::LogException(error);
    return NoteFailedWrite();
  }
  store.hasWriteFailed = false;
  // Told only to a player who has heard of the failure; a short one that the first retry mends
  // passes in silence.
  if (std::exchange(store.isFailingTold, false)) Tell(SaveNotice::Working);
  ScheduleBackup();
}

/// The records that wait for their tick go in first, so that no file holds a reward's cost without the reward.
void WriteEverything() {
  // The order matters. The flushed saves call setters, which schedule a delayed write of their
  // own; removing it afterwards spares a second write of the same content.
  PendingSaves::Flush();
  SchudleManger::I().RemoveNextFrame(WriteEverything);
  SaveDataAction();
}

}  // namespace

std::string AccountDataDir() { return CFDefine::DataDir() + "AccountData/"; }

bool IsSafeAccountId(std::string_view id) { return id.empty() || FileHelper::IsPlainName(id); }

void Init(std::string_view useId) {
  // An open account stays open whatever id is given, so switching accounts needs Close first.
  if (IsOpen()) return;
  if (!IsSafeAccountId(useId)) return CLoger::LogException("Not an account id: " + std::string(useId));
  Store& store = State();
  store.folder = SaveFolder(AccountDataDir() + std::string(useId));
  OpenedSave opened = store.folder.ReadDataFromFile();
  store.save = std::move(opened.save);
  store.backup = std::move(opened.other);
  store.openedBytes = std::move(opened.bytes);
  // These flags concern a single opening, so the next account starts with its own.
  store.isDamageKept = false;
  store.isPartLostTold = false;
  store.isSound = true;
  // Told last, when the store is already open and usable.
  if (opened.isLost) Tell(SaveNotice::Lost);
}

bool IsOpen() { return State().save.has_value(); }

bool IsWritten() { return IsOpen() && !State().hasWriteFailed; }

bool SaveToBothCopies() {
  if (!IsOpen()) return false;
  WriteEverything();
  Store& store = State();
  // WriteEverything reports a failed write through the flag and not by throwing. An unsound store
  // leaves the backup alone, so the two copies cannot be said to agree.
  if (store.hasWriteFailed || !store.isSound) return false;
  try {
    return store.folder.CheckWriteCopy();
  } catch (const std::exception& error) {
    CLoger::LogException(error);
    return false;
  }
}

void Close() {
  // Must come before the reset, since a setter on a closed store drops its value. It also runs
  // when no store is open, where SaveData returns at once, so that no waiting save is left to run
  // under the next account.
  PendingSaves::Flush();
  SaveData(true);
  State().save.reset();
  State().backup.reset();
}

void Clearn() {
  Close();
  std::filesystem::remove_all(AccountDataDir());
}

void SaveData(bool immediately) {
  if (!IsOpen()) return;
  if (immediately) return WriteEverything();
  SchudleManger::I().NextFrameCallOnce(State().writeKey, kWriteDiskFrames, WriteEverything);
}

void SetLong(std::string_view key, std::int64_t value, bool immediately) { Set(key, value, immediately); }
void SetInt(std::string_view key, std::int64_t value, bool immediately) { Set(key, value, immediately); }
void SetDouble(std::string_view key, double value, bool immediately) { Set(key, value, immediately); }
// Stored as a double, the kind that GetFloat looks for through GetDouble.
void SetFloat(std::string_view key, float value, bool immediately) { SetDouble(key, value, immediately); }
void SetString(std::string_view key, std::string value, bool immediately) { Set(key, std::move(value), immediately); }

void SetBytes(std::string_view key, std::string value, bool immediately) {
  Set(key, ByteArray{std::move(value)}, immediately);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
  const auto* value = Get<std::int64_t>(key);
  return value ? *value : defaultValue;
}

// Integers share one 64-bit kind, so what SetInt stored can be read by GetLong too, which is the
// one for values beyond the range of int.
int GetInt(std::string_view key, int defaultValue) { return static_cast<int>(GetLong(key, defaultValue)); }

double GetDouble(std::string_view key, double defaultValue) {
  const auto* value = Get<double>(key);
  return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) { return static_cast<float>(GetDouble(key, defaultValue)); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  const auto* value = Get<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

std::string GetBytes(std::string_view key, std::string_view defaultValue) {
  const auto* value = Get<ByteArray>(key);
  return value ? value->bytes : std::string(defaultValue);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

std::optional<std::string> FindString(std::string_view key) {
  const auto* value = Get<std::string>(key);
  return value ? std::optional(*value) : std::nullopt;
}

// Init keeps the bytes of the file it read, so empty bytes mean a store begun afresh.
bool IsOpenedFromACopy() { return IsOpen() && !State().openedBytes.empty(); }

// Answers from the backup as it was read at opening; later writes do not change it.
std::optional<std::string> GetOtherCopyString(std::string_view key) {
  const std::optional<SaveFile>& backup = State().backup;
  if (!IsOpen() || !backup) return std::nullopt;
  const auto found = backup->entries.find(key);
  if (found == backup->entries.end()) return std::nullopt;
  const auto* text = std::get_if<std::string>(&found->second.data);
  return text ? std::optional(*text) : std::nullopt;
}

void ReportUnreadable(std::string_view key, std::string_view reason, bool isFromBackup) {
  Store& store = State();
  if (!IsOpen()) return;
  CLoger::LogException(fmt::format("Cannot read {} in {}: {}. {}", key, store.folder.MainFile().string(), reason,
                                   isFromBackup ? "It is taken from the other copy" : "It starts afresh"));
  KeepOpenedOnce();
  // The backup served, so nothing is lost and it may go on following the main file.
  if (isFromBackup) return;
  // From here neither ScheduleBackup nor SaveToBothCopies writes the backup, and one already
  // scheduled finds this flag when it runs.
  store.isSound = false;
  TellPartLostOnce();
}

void ReportUnreachable(std::string_view key, std::string_view field, std::string_view held, std::string_view now,
                       PutRight how) {
  if (!IsOpen()) return;
  const std::string_view outcome = how.isFromOther ? "taken from the other copy"
                                   : how.isNearest ? "set to the nearest value that play reaches"
                                                   : "set to the value that play starts from";
  CLoger::LogException(fmt::format("{} of {} in {} holds {}, which no play reaches. It is {}: {}", field, key,
                                   State().folder.MainFile().string(), Shown(held), outcome, Shown(now)));
  KeepOpenedOnce();
  // Unlike an unreadable record, a corrected field leaves isSound as it is, so backups continue.
  if (how.isLoss && !how.isFromOther) TellPartLostOnce();
}

void ReportUnfit(std::string_view key, std::string_view field, std::string_view held,
                 const std::optional<std::string>& now, bool isFromOther) {
  if (!IsOpen()) return;
  const std::string outcome = !now          ? "It is left out"
                              : isFromOther ? "It is taken from the other copy: " + Shown(*now)
                                            : "It is set to its default: " + Shown(*now);
  CLoger::LogException(fmt::format("{} of {} in {} holds {}, which does not fit it. {}", field, key,
                                   State().folder.MainFile().string(), Shown(held), outcome));
  // Only logged and kept; the player is not told of such a field.
  KeepOpenedOnce();
}

void DeleteKey(std::string_view key, bool immediately) {
  // A store with no entries has nothing to delete, so no write is asked for. Otherwise one follows
  // even when the key was not there.
  if (!IsOpen() || State().save->entries.empty()) return;
  State().save->entries.erase(std::string(key));
  SaveData(immediately);
}

void DeleteAll(bool immediately) {
  if (!IsOpen() || State().save->entries.empty()) return;
  // Only the entries go. The version stays, so the next file counts on from it.
  State().save->entries.clear();
  std::filesystem::remove(State().folder.MainFile());
  SaveData(immediately);
}

void SetKeyTime(std::string_view key, DateTime time, bool immediately) {
  SaveFile::DataItem* item = Find(key);
  // The value has to be set before its time; a missing key is not created here.
  if (!item) return;
  item->time = time.Ticks();
  SaveData(immediately);
}

bool CheckIsOutTime(std::string_view key, double outTime, bool isOutTimeDelete, bool immediately) {
  const SaveFile::DataItem* item = Find(key);
  if (!item) return true;
  // The limit itself still counts as in time: with an outTime of 60, an age of exactly 60 seconds
  // is not expired, and 60.5 is.
  const bool expired = outTime < (DateTime::Now() - DateTime(item->time)).TotalSeconds();
  if (expired && isOutTimeDelete) DeleteKey(key, immediately);
  return expired;
}

}  // namespace AccountDataManager
