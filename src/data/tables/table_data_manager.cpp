#include "data/tables/table_data_manager.h"

#include "data/codec/byte_reader.h"
#include "data/tables/table_check.h"

std::string TableDataMannager::ExcelSheetCacheKey(std::string_view excelName, std::string_view sheetName) {
  return std::string(excelName) + '_' + std::string(sheetName);
}

const KeyValueSheet* TableDataMannager::GetVertTableData(std::string_view excelName, std::string_view sheetName) {
  const auto parse = [this](std::string_view bytes) {
    auto sheet = ExcelTools::ReadVertTable(bytes, OnException);
    return sheet ? std::make_optional<std::any>(std::move(*sheet)) : std::nullopt;
  };
  return std::any_cast<KeyValueSheet>(GetTableData(excelName, sheetName, parse));
}

const std::any* TableDataMannager::GetTableData(std::string_view excelName, std::string_view sheetName,
                                                const Parser& parse) {
  const std::string cacheKey = ExcelSheetCacheKey(excelName, sheetName);
  if (const auto known = readTableDatas_.find(cacheKey); known != readTableDatas_.end()) return &known->second;
  const std::string_view bytes = ReadSheetData(excelName, cacheKey);
  if (bytes.empty()) return nullptr;
  std::optional<std::any> parsed = parse(bytes);
  if (!parsed) return nullptr;
  return &readTableDatas_.emplace(cacheKey, std::move(*parsed)).first->second;
}

std::string_view TableDataMannager::ReadSheetData(std::string_view excelName, const std::string& cacheKey) {
  if (!tableDataCache_.contains(cacheKey)) LoadTable(std::string(excelName));
  const auto sheet = tableDataCache_.find(cacheKey);
  return sheet == tableDataCache_.end() ? std::string_view() : sheet->second;
}

void TableDataMannager::LoadTable(const std::string& excelName) {
  const std::string file = FunHelper::SafeInvoke(excelLoader_, excelName, OnException);
  if (file.empty()) return;
  loading_.push_back(excelName);
  try {
    tableDataCache_.merge(CheckedSheets(excelName, file));
  } catch (...) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
}

std::map<std::string, std::string> TableDataMannager::CheckedSheets(const std::string& excelName,
                                                                    std::string_view file) {
  // A table that names another one which names it back is checked against it only one way round. One that is damaged
  // is a fault of its own.
  const auto lookup = [this](std::string_view table, std::string_view sheet,
                             std::string_view field) -> std::optional<std::set<std::string>> {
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
  for (int remaining = reader.ReadByte(); remaining > 0; --remaining) {
    const std::string sheetName = reader.ReadString();
    const auto sheet = sheets.insert_or_assign(ExcelSheetCacheKey(excelName, sheetName), reader.ReadBytes()).first;
    if (const auto fault = TableRules::CheckSheet(sheetName, sheet->second, lookup)) {
      throw JsonError(excelName + ": " + fault->ToString());
    }
  }
  return sheets;
}
