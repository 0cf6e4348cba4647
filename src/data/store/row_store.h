// Lists of rows, each kept in the account store as one run of bytes and cached once read.
#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "data/codec/byte_reader.h"
#include "data/codec/byte_writer.h"
#include "data/store/account_data_manager.h"

class IGameDataBase {
 public:
  virtual ~IGameDataBase() = default;

  virtual void ReadLine(ByteReader& buffer) = 0;
  virtual void WriteLine(ByteWriter& buffer) const = 0;
};

template <class T>
concept StoredRow = std::derived_from<T, IGameDataBase> && std::default_initializable<T>;

/// A list is named by `databaeName` and `typeIndex`. Using one with two row types throws.
namespace GameDataBaseManger {

inline constexpr int kDefaultTypeIndex = 1;

template <class T>
using RowTest = std::function<bool(const T&)>;

std::string DBKey(std::string_view databaeName, int index);

namespace detail {

struct CachedRows {
  std::any rows;
  std::string (*encode)(const std::any& rows) = nullptr;
};

CachedRows* FindCached(const std::string& key);
CachedRows& AddCached(const std::string& key, CachedRows rows);

template <StoredRow T>
std::string Encode(const std::vector<T>& rows) {
  ByteWriter writer;
  for (const T& row : rows) row.WriteLine(writer);
  return writer.ToBytes();
}

template <StoredRow T>
std::vector<T>& Cache(const std::string& key, std::vector<T> rows) {
  const auto encode = [](const std::any& cached) { return Encode(std::any_cast<const std::vector<T>&>(cached)); };
  return std::any_cast<std::vector<T>&>(AddCached(key, {std::move(rows), encode}).rows);
}

}  // namespace detail

/// The cached list itself; null when nothing is cached or stored. Throws ByteFormatError for rows that end early.
template <StoredRow T>
std::vector<T>* ReadData(std::string_view databaeName, int typeIndex = kDefaultTypeIndex) {
  const std::string key = DBKey(databaeName, typeIndex);
  if (detail::CachedRows* cached = detail::FindCached(key)) return &std::any_cast<std::vector<T>&>(cached->rows);
  const std::string bytes = AccountDataManager::GetBytes(key);
  if (bytes.empty()) return nullptr;
  std::vector<T> rows;
  for (ByteReader reader(bytes); !reader.AtEnd();) rows.emplace_back().ReadLine(reader);
  return &detail::Cache(key, std::move(rows));
}

/// Copies of the rows that pass `func`, or of all when that is empty.
template <StoredRow T>
std::optional<std::vector<T>> ReadData(std::string_view databaeName, const RowTest<T>& func,
                                       int typeIndex = kDefaultTypeIndex) {
  const std::vector<T>* rows = ReadData<T>(databaeName, typeIndex);
  if (!rows) return std::nullopt;
  std::vector<T> found;
  std::ranges::copy_if(*rows, std::back_inserter(found), [&](const T& row) { return !func || func(row); });
  return found;
}

/// Stores `dataBase`, or the cached list when that is null.
template <StoredRow T>
void SaveData(std::string_view databaeName, const std::vector<T>* dataBase = nullptr,
              int typeIndex = kDefaultTypeIndex) {
  // Reading first keeps a list that was never cached from being stored as an empty one.
  if (!dataBase) dataBase = ReadData<T>(databaeName, typeIndex);
  AccountDataManager::SetBytes(DBKey(databaeName, typeIndex), dataBase ? detail::Encode(*dataBase) : std::string());
}

template <StoredRow T>
void InsertData(std::string_view databaeName, T line, bool isSave = true, int typeIndex = kDefaultTypeIndex) {
  std::vector<T>* rows = ReadData<T>(databaeName, typeIndex);
  if (!rows) rows = &detail::Cache<T>(DBKey(databaeName, typeIndex), {});
  rows->push_back(std::move(line));
  if (isSave) SaveData(databaeName, rows, typeIndex);
}

/// Removes the rows that pass `needClearn`, or all when that is empty.
template <StoredRow T>
void DeleteData(std::string_view databaeName, const RowTest<T>& needClearn, bool isSave = true,
                int typeIndex = kDefaultTypeIndex) {
  std::vector<T>* rows = ReadData<T>(databaeName, typeIndex);
  if (!rows || rows->empty()) return;
  std::erase_if(*rows, [&](const T& row) { return !needClearn || needClearn(row); });
  if (isSave) SaveData(databaeName, rows, typeIndex);
}

void CleranDB(std::string_view databaeName, int typeIndex = kDefaultTypeIndex);
/// Stores every cached list, and with `isClearn` forgets them.
void SaveAll(bool isClearn);

}  // namespace GameDataBaseManger

/// A row that knows when it was made.
class RecordBase : public IGameDataBase {
 public:
  /// Removes the rows that are more than `aleryDay` days old.
  template <std::derived_from<RecordBase> T>
  static void DeleteData(std::string_view databaseName, double aleryDay) {
    GameDataBaseManger::DeleteData<T>(
        databaseName, [aleryDay](const T& row) { return (DateTime::Now() - row.time).TotalDays() > aleryDay; });
  }

  void ReadLine(ByteReader& buffer) override;
  void WriteLine(ByteWriter& buffer) const override;

  int index = 0;  ///< Not stored.
  DateTime time = DateTime::Now();
};
