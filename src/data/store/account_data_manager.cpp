#include "data/store/account_data_manager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "core/helpers/string_helper.h"
#include "core/run_state.h"
#include "data/files/file_helper.h"
#include "data/store/pending_saves.h"
#include "data/store/save_file.h"
#include "data/store/store_hooks.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/files_writer.h"
#include "platform/scene/frame_time.h"

namespace AccountDataManager {
namespace {

constexpr int kWriteDiskFrames = 15;
constexpr float kBackupSeconds = 1;
constexpr float kRetrySeconds = 5;
/// Less than the time between retries, so that the player hears of it when the first retry fails too.
constexpr double kFailingNoticeSeconds = 4;

struct Store {
  /// Shared with the writer, which alone touches its files once the account has opened.
  std::shared_ptr<SaveFolder> folder = std::make_shared<SaveFolder>();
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
  CallOnceKey writeKey = CallOnceKey::Unique();
  bool hasWriteFailed = false;
  bool isRetrying = false;
  double failingSince = 0;
  bool isFailingTold = false;
  /// What the failing writes meet, as last logged, and the system's reason for it.
  std::string failure;
  std::error_code cause;
  /// The version of the latest write handed to the writer.
  std::int64_t handedVersion = 0;
  /// Those who wait to hear that both copies hold a write, by the number of that write. They stay on the main thread,
  /// as what they hold may belong to a screen.
  std::map<std::uint64_t, Callback<bool>> waitingForBoth;
  std::uint64_t bothWrites = 0;
};

/// The latest work handed over for each account's folder, which opening it again must wait for.
struct FolderWrites {
  std::map<std::string, DiskWriter::Ticket, std::less<>> latest;
  /// The latest clearing of every account.
  DiskWriter::Ticket clearing = 0;
};

Store& State() { return RunState<Store>(); }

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
  State().save->entries[std::string(key)].data = std::move(value);
  SaveData(immediately);
}

void Tell(SaveNotice notice) { FunHelper::SafeInvoke(StoreHooks::I().tell, notice); }

/// Hands `work` on the open account's folder to the writer, after what was handed before.
void HandToFolder(std::function<DiskWriter::Reply(SaveFolder&)> work) {
  const std::shared_ptr<SaveFolder> folder = State().folder;
  const DiskWriter::Ticket ticket = DiskWriter::Hand([folder, work = std::move(work)] { return work(*folder); });
  RunState<FolderWrites>().latest[folder->MainFile().string()] = ticket;
}

/// A reply that logs what the writer's work threw, as the scheduler would have.
DiskWriter::Reply LogFailure(const std::exception& failure) {
  return [text = std::string(failure.what())] { CLoger::LogException(text); };
}

void ScheduleBackup() {
  // A quit may answer the last write after the scheduler has gone; the backup then waits for the next start.
  if (!State().isSound || !SchudleManger::Existing()) return;
  const std::shared_ptr<SaveFolder> folder = State().folder;
  const auto backUp = [folder] {
    if (State().folder != folder || !State().isSound) return;
    HandToFolder([](SaveFolder& copies) -> DiskWriter::Reply {
      try {
        copies.CheckWriteCopy();
      } catch (const std::exception& failure) {
        return LogFailure(failure);
      }
      return {};
    });
  };
  SchudleManger::I().CallOnce(folder->MainFile().string(), backUp, kBackupSeconds);
}

/// The file that opened, beside the main file, as it was before anything in it was put right.
void KeepOpenedOnce() {
  Store& store = State();
  if (!std::exchange(store.isDamageKept, true) && !store.openedBytes.empty()) {
    // Told as it is handed over, in its place among the damage that it keeps; a failure is told when it comes.
    CLoger::LogException("Kept a copy of " + store.folder->MainFile().string() + " as " + store.folder->KeptName());
    HandToFolder([bytes = store.openedBytes](SaveFolder& copies) -> DiskWriter::Reply {
      try {
        copies.KeepDamaged(bytes);
      } catch (const std::exception& failure) {
        return [text = std::string(failure.what())] { CLoger::LogException("Cannot keep the damaged save: " + text); };
      }
      return {};
    });
  }
}

/// A stored value as the log shows it: one far longer than a line is cut, as a damaged list may hold any number of
/// entries.
std::string Shown(std::string_view held) {
  constexpr std::size_t kMostShown = 80;
  return StringHelper::Shortened(held, kMostShown);
}

void TellPartLostOnce() {
  if (!std::exchange(State().isPartLostTold, true)) Tell(SaveNotice::PartLost);
}

/// A player who changes nothing further must not be left unsaved once the disk has recovered.
void RetryUntilWritten() {
  if (std::exchange(State().isRetrying, true)) return;
  const auto retry = [] {
    Store& store = State();
    if (store.hasWriteFailed) SaveData(true);
    store.isRetrying = store.hasWriteFailed && IsOpen();
    return store.isRetrying;
  };
  SchudleManger::I().LoopSchudle(retry, kRetrySeconds);
}

void NoteFailedWrite() {
  Store& store = State();
  const double now = FrameTime::UnscaledNow();
  if (!std::exchange(store.hasWriteFailed, true)) store.failingSince = now;
  if (!store.isFailingTold && now - store.failingSince >= kFailingNoticeSeconds) {
    store.isFailingTold = true;
    Tell(SaveNotice::Failing);
  }
  RetryUntilWritten();
}

/// What the writer found of one write of the store.
struct WriteOutcome {
  /// Why the main file could not be written; empty when it was.
  std::string failure;
  /// The system's reason, when it gave one.
  std::error_code cause;
  /// Whether the backup was asked for and now holds what the main file holds.
  bool isBackupKept = false;
};

/// `version` is that of the write, and `before` the one that it raised.
void OnWritten(const std::shared_ptr<SaveFolder>& folder, std::int64_t version, std::int64_t before,
               const WriteOutcome& outcome) {
  Store& store = State();
  // The last write of an account that has closed since is still told of when it failed.
  if (store.folder != folder || !store.save) {
    if (!outcome.failure.empty()) CLoger::LogException(outcome.failure);
    return;
  }
  if (!outcome.failure.empty()) {
    // The version counts the files written, and the file is as it was, unless a later write is under way.
    if (store.handedVersion == version) store.handedVersion = store.save->version = before;
    // The retries meet the same cause again and again: it is logged once, until it changes or a write succeeds.
    if (std::exchange(store.failure, outcome.failure) != outcome.failure) CLoger::LogException(outcome.failure);
    store.cause = outcome.cause;
    return NoteFailedWrite();
  }
  store.failure.clear();
  store.cause.clear();
  store.hasWriteFailed = false;
  if (std::exchange(store.isFailingTold, false)) Tell(SaveNotice::Working);
  ScheduleBackup();
}

/// Hands the writer a copy of the store as it is now. With `whenBothKept`, the backup follows in the same work, and
/// the callback learns whether both copies hold it.
void SaveDataAction(Callback<bool> whenBothKept = nullptr) {
  Store& store = State();
  if (!store.save) return;
  const std::int64_t before = store.save->version;
  const std::int64_t version = store.handedVersion = store.save->version = SaveFile::Raised(before);
  const bool alsoBackup = whenBothKept && store.isSound;
  const std::uint64_t both = whenBothKept ? ++store.bothWrites : 0;
  if (whenBothKept) store.waitingForBoth.emplace(both, std::move(whenBothKept));
  const std::shared_ptr<SaveFolder> folder = store.folder;
  HandToFolder([folder, bytes = store.save->Encode(), alsoBackup, version, before, both](SaveFolder& copies) {
    WriteOutcome outcome;
    try {
      copies.SaveDataToFile(bytes);
    } catch (const std::system_error& failure) {
      outcome.failure = failure.what();
      outcome.cause = failure.code();
    } catch (const std::exception& failure) {
      outcome.failure = failure.what();
    }
    std::string backupFailure;
    try {
      if (alsoBackup && outcome.failure.empty()) outcome.isBackupKept = copies.CheckWriteCopy();
    } catch (const std::exception& failure) {
      backupFailure = failure.what();
    }
    return [folder, outcome, backupFailure, version, before, both] {
      OnWritten(folder, version, before, outcome);
      if (!backupFailure.empty()) CLoger::LogException(backupFailure);
      if (auto waiting = State().waitingForBoth.extract(both)) waiting.mapped()(outcome.isBackupKept);
    };
  });
}

void WriteDeferred();

/// The records that wait for their tick go in first, so that no file holds a reward's cost without the reward.
void WriteEverything(Callback<bool> whenBothKept) {
  PendingSaves::Flush();
  SchudleManger::I().RemoveNextFrame(WriteDeferred);
  SaveDataAction(std::move(whenBothKept));
}

void WriteDeferred() { WriteEverything(nullptr); }

}  // namespace

std::string AccountDataDir() { return CFDefine::DataDir() + "AccountData/"; }

bool IsSafeAccountId(std::string_view id) { return id.empty() || FileHelper::IsPlainName(id); }

void Init(std::string_view useId) {
  if (IsOpen()) return;
  if (!IsSafeAccountId(useId)) return CLoger::LogException("Not an account id: " + std::string(useId));
  Store& store = State();
  store.folder = std::make_shared<SaveFolder>(AccountDataDir() + std::string(useId));
  // The last run of this account, or the clearing of all, may still be on its way to the disk.
  const FolderWrites& writes = RunState<FolderWrites>();
  const auto latest = writes.latest.find(store.folder->MainFile().string());
  DiskWriter::WaitFor(std::max(writes.clearing, latest == writes.latest.end() ? 0 : latest->second));
  OpenedSave opened = store.folder->ReadDataFromFile();
  HandToFolder([](SaveFolder& copies) -> DiskWriter::Reply {
    copies.FinishOpening();
    return {};
  });
  store.save = std::move(opened.save);
  store.backup = std::move(opened.other);
  store.openedBytes = std::move(opened.bytes);
  store.isDamageKept = false;
  store.isPartLostTold = false;
  store.isSound = true;
  if (opened.isLost) Tell(SaveNotice::Lost);
}

bool IsOpen() { return State().save.has_value(); }

bool IsWritten() { return IsOpen() && !State().hasWriteFailed; }

std::error_code WriteFailure() { return IsWritten() ? std::error_code() : State().cause; }

void SaveToBothCopies(Callback<bool> whenKept) {
  if (!IsOpen()) return whenKept(false);
  WriteEverything(std::move(whenKept));
}

void Close() {
  PendingSaves::Flush();
  SaveData(true);
  State().save.reset();
  State().backup.reset();
}

void Clearn() {
  Close();
  RunState<FolderWrites>().clearing = DiskWriter::Hand([folder = AccountDataDir()]() -> DiskWriter::Reply {
    try {
      std::filesystem::remove_all(folder);
    } catch (const std::exception& failure) {
      return LogFailure(failure);
    }
    return {};
  });
}

void CopyAccount(std::string_view from, std::string_view to) {
  const std::filesystem::path accounts = AccountDataDir();
  // The final separator keeps an id that merely begins with the other from being taken for a folder inside it.
  const std::filesystem::path source = accounts / from / "";
  const std::filesystem::path target = accounts / to;
  const DiskWriter::Ticket ticket = DiskWriter::Hand([source, target]() -> DiskWriter::Reply {
    try {
      std::filesystem::remove_all(target);
      FileHelper::CopyDirectory(source, target);
    } catch (const std::exception& failure) {
      return LogFailure(failure);
    }
    return {};
  });
  RunState<FolderWrites>().latest[SaveFolder(AccountDataDir() + std::string(to)).MainFile().string()] = ticket;
}

void SaveData(bool immediately) {
  if (!IsOpen()) return;
  if (immediately) return WriteEverything(nullptr);
  SchudleManger::I().NextFrameCallOnce(State().writeKey, kWriteDiskFrames, WriteDeferred);
}

void SetLong(std::string_view key, std::int64_t value, bool immediately) { Set(key, value, immediately); }
void SetInt(std::string_view key, std::int64_t value, bool immediately) { Set(key, value, immediately); }
void SetDouble(std::string_view key, double value, bool immediately) { Set(key, value, immediately); }
void SetFloat(std::string_view key, float value, bool immediately) { SetDouble(key, value, immediately); }
void SetString(std::string_view key, std::string value, bool immediately) { Set(key, std::move(value), immediately); }

void SetBytes(std::string_view key, std::string value, bool immediately) {
  Set(key, ByteArray{std::move(value)}, immediately);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
  const auto* value = Get<std::int64_t>(key);
  return value ? *value : defaultValue;
}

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

bool IsOpenedFromACopy() { return IsOpen() && !State().openedBytes.empty(); }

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
  CLoger::LogException(fmt::format("Cannot read {} in {}: {}. {}", key, store.folder->MainFile().string(), reason,
                                   isFromBackup ? "It is taken from the other copy" : "It starts afresh"));
  KeepOpenedOnce();
  if (isFromBackup) return;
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
                                   State().folder->MainFile().string(), Shown(held), outcome, Shown(now)));
  KeepOpenedOnce();
  if (how.isLoss && !how.isFromOther) TellPartLostOnce();
}

void ReportUnfit(std::string_view key, std::string_view field, std::string_view held,
                 const std::optional<std::string>& now, bool isFromOther) {
  if (!IsOpen()) return;
  const std::string outcome = !now          ? "It is left out"
                              : isFromOther ? "It is taken from the other copy: " + Shown(*now)
                                            : "It is set to its default: " + Shown(*now);
  CLoger::LogException(fmt::format("{} of {} in {} holds {}, which does not fit it. {}", field, key,
                                   State().folder->MainFile().string(), Shown(held), outcome));
  KeepOpenedOnce();
}

void DeleteKey(std::string_view key, bool immediately) {
  if (!IsOpen() || State().save->entries.empty()) return;
  State().save->entries.erase(std::string(key));
  SaveData(immediately);
}

void DeleteAll(bool immediately) {
  if (!IsOpen() || State().save->entries.empty()) return;
  State().save->entries.clear();
  HandToFolder([](SaveFolder& copies) -> DiskWriter::Reply {
    std::error_code missing;
    std::filesystem::remove(copies.MainFile(), missing);
    return {};
  });
  SaveData(immediately);
}

void SetKeyTime(std::string_view key, DateTime time, bool immediately) {
  SaveFile::DataItem* item = Find(key);
  if (!item) return;
  item->time = time.Ticks();
  SaveData(immediately);
}

bool CheckIsOutTime(std::string_view key, double outTime, bool isOutTimeDelete, bool immediately) {
  const SaveFile::DataItem* item = Find(key);
  if (!item) return true;
  const bool expired = outTime < (DateTime::Now() - DateTime(item->time)).TotalSeconds();
  if (expired && isOutTimeDelete) DeleteKey(key, immediately);
  return expired;
}

}  // namespace AccountDataManager
