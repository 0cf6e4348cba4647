/*
 * Reads a table file on the first use of one of its sheets, checks the sheets and keeps the
 * results in two stages: raw bytes by cache key, then the parsed form of a sheet once it is asked
 * for. GetTableData drives this, with ReadSheetData and LoadTable below it. Checking a sheet may
 * load other tables in turn, so broken rules are only queued in untold_ meanwhile, and the refuser
 * hears of them once control is back in GetTableData. When it answers that another copy is in
 * place, the table is forgotten and the request starts again.
 */
#include "data/tables/table_data_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/codec/byte_reader.h"
#include "data/tables/table_check.h"

namespace {

/// What the damage that `read` meets says, or nothing when there is none.
template <class Read>
std::optional<std::string> FaultOf(Read&& read) {
  try {
    read();
    return std::nullopt;
  } catch (const ByteFormatError& error) {
    return error.what();
  } catch (const JsonError& error) {
    return error.what();
  }
}

}  // namespace

std::string TableDataMannager::ExcelSheetCacheKey(std::string_view excelName, std::string_view sheetName) {
  return std::string(excelName) + '_' + std::string(sheetName);
}

JsonValue TableDataMannager::ParseRows(std::string_view bytes) {
  try {
    return JsonValue::Parse(bytes);
  } catch (const JsonError& fault) {
    if (!fault.offset) throw;
    throw JsonError("row " + std::to_string(TableRules::RowAt(bytes, *fault.offset)) + ": " + fault.what());
  }
}

const KeyValueSheet* TableDataMannager::GetVertTableData(std::string_view excelName, std::string_view sheetName) {
  const auto parse = [this](std::string_view bytes) {
    std::optional<KeyValueSheet> sheet = ExcelTools::ReadVertTable(bytes, OnException);
    // Thrown so that FaultOf in GetTableData handles it like other damage to the sheet.
    if (!sheet) throw ByteFormatError("a key is cut off or repeated");
    return std::any(std::move(*sheet));
  };
  // The pointer form of any_cast gives null for a null pointer and for an empty any, so missing
  // and refused sheets need no test here.
  return std::any_cast<KeyValueSheet>(GetTableData(excelName, sheetName, parse));
}

const std::any* TableDataMannager::GetTableData(std::string_view excelName, std::string_view sheetName,
                                                const Parser& parse) {
  const std::string cacheKey = ExcelSheetCacheKey(excelName, sheetName);
  if (const auto known = readTableDatas_.find(cacheKey); known != readTableDatas_.end()) return &known->second;
  const std::string excel(excelName);
  if (refusedTables_.contains(excel)) return nullptr;
  // The fault of a whole table names its sheet, or is in no sheet.
  std::string_view bytes;
  std::optional<std::string> fault = FaultOf([&] { bytes = ReadSheetData(excelName, cacheKey); });
  const bool isWholeTable = fault.has_value();
  if (!fault) {
    // Once a copy has been replaced, ForgetTable may have freed what `bytes` views, so the request
    // starts over instead of parsing it.
    if (TellOfRefusedSheets()) return GetTableData(excelName, sheetName, parse);
    if (bytes.empty()) return nullptr;
    std::any parsed;
    fault = FaultOf([&] { parsed = parse(bytes); });
    if (!fault) return &readTableDatas_.emplace(cacheKey, std::move(parsed)).first->second;
    fault = "sheet " + std::string(sheetName) + ", " + *fault;
  }
  ForgetTable(excelName);
  if (FunHelper::SafeInvoke(refuser_, excel, *fault, OnException)) return GetTableData(excelName, sheetName, parse);
  // Refused for the rest of the run, so that it is told of once.
  if (isWholeTable) {
    refusedTables_.insert(excel);
  } else {
    // The next request finds this empty any and so gets null without parsing the sheet again.
    readTableDatas_.emplace(cacheKey, std::any());
  }
  return nullptr;
}

bool TableDataMannager::TellOfRefusedSheets() {
  bool isReplaced = false;
  // The queue is emptied before the first call, so ForgetTable can erase from untold_ without
  // disturbing this loop.
  for (const auto& [excel, faults] : std::exchange(untold_, {})) {
    if (FunHelper::SafeInvoke(refuser_, excel, fmt::format("{}", fmt::join(faults, "; ")), OnException)) {
      ForgetTable(excel);
      isReplaced = true;
    }
  }
  return isReplaced;
}

void TableDataMannager::ForgetTable(std::string_view excelName) {
  const std::string prefix = ExcelSheetCacheKey(excelName, "");
  const auto isOfTable = [&](const auto& entry) { return entry.first.starts_with(prefix); };
  std::erase_if(tableDataCache_, isOfTable);
  std::erase_if(readTableDatas_, isOfTable);
  std::erase_if(refusedSheets_, [&](const std::string& key) { return key.starts_with(prefix); });
  untold_.erase(std::string(excelName));
}

std::string_view TableDataMannager::ReadSheetData(std::string_view excelName, const std::string& cacheKey) {
  // A refused sheet is absent from the cache, so without this test each request for it would load
  // the file again.
  if (refusedSheets_.contains(cacheKey)) return {};
  if (!tableDataCache_.contains(cacheKey)) LoadTable(std::string(excelName));
  const auto sheet = tableDataCache_.find(cacheKey);
  return sheet == tableDataCache_.end() ? std::string_view() : sheet->second;
}

void TableDataMannager::LoadTable(const std::string& excelName) {
  const std::string file = FunHelper::SafeInvoke(excelLoader_, excelName, OnException);
  if (file.empty()) return;
  loading_.push_back(excelName);
  std::map<std::string, std::string> faults;
  try {
    // merge leaves sheets already in the cache as they are, so views into them stay good when a
    // table is read again.
    tableDataCache_.merge(CheckedSheets(excelName, file, faults));
  } catch (...) {
    // Left on the stack, the name would make later lookups skip this table as if it were still
    // loading.
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  // A table read again, for a sheet that it lacks, is told of once.
  for (const auto& [cacheKey, fault] : faults) {
    if (refusedSheets_.insert(cacheKey).second) untold_[excelName].push_back(fault);
  }
}

std::map<std::string, std::string> TableDataMannager::CheckedSheets(const std::string& excelName, std::string_view file,
                                                                    std::map<std::string, std::string>& faults) {
  // A table that names another one which names it back is checked against it only one way round. One that is damaged
  // is a fault of its own.
  const auto lookup = [this](std::string_view table, std::string_view sheet,
                             std::string_view field) -> std::optional<std::set<std::string>> {
    // When table A names B, loading_ holds A and then B during the check of B, so B's lookup of A
    // stops here. A sheet that names its own table is skipped likewise.
    if (std::ranges::find(loading_, table) != loading_.end()) return std::nullopt;
    try {
      const std::string_view rows = ReadSheetData(table, ExcelSheetCacheKey(table, sheet));
      return rows.empty() ? std::nullopt : TableRules::ValuesOf(rows, field);
    } catch (const ByteFormatError&) {
    } catch (const JsonError&) {
    }
    return std::nullopt;
  };
  ByteReader reader(file);
  std::map<std::string, std::string> sheets;
  // One byte counts the sheets; each is then a name followed by its bytes.
  for (int remaining = reader.ReadByte(); remaining > 0; --remaining) {
    const std::string sheetName = reader.ReadString();
    sheets.insert_or_assign(ExcelSheetCacheKey(excelName, sheetName), reader.ReadBytes());
  }
  // Checked once the whole file has been read, so that a sheet named twice is judged as the last one.
  for (auto sheet = sheets.begin(); sheet != sheets.end();) {
    // For table "Shop" the prefix "Shop_" is 5 long, so the key "Shop_Price" gives "Price".
    const std::string sheetName = sheet->first.substr(ExcelSheetCacheKey(excelName, "").size());
    if (const auto fault = TableRules::CheckSheet(sheetName, sheet->second, lookup)) {
      faults.insert_or_assign(sheet->first, fault->ToString());
      sheet = sheets.erase(sheet);
    } else {
      ++sheet;
    }
  }
  return sheets;
}
