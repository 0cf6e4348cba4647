#include "data/tables/table_data_manager.h"

#include <algorithm>

#include "data/codec/byte_reader.h"

std::string TableDataMannager::ExcelSheetCacheKey(std::string_view excelName, std::string_view sheetName) {
  return std::string(excelName) + '_' + std::string(sheetName);
}

JsonValue TableDataMannager::ParseRows(std::string_view bytes) {
  try {
    return JsonValue::Parse(bytes);
  } catch (const JsonError& fault) {
    if (!fault.offset) throw;
    // Counts the records that open within the array before the break, outside texts.
    int row = 0;
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < std::min(*fault.offset, bytes.size()); ++at) {
      const char next = bytes[at];
      if (isInText) {
        if (next == '\\') ++at;
        isInText = next != '"';
      } else if (next == '"') {
        isInText = true;
      } else if (next == '[' || next == '{') {
        if (++depth == 2 && next == '{') ++row;
      } else if (next == ']' || next == '}') {
        --depth;
      }
    }
    throw JsonError("row " + std::to_string(std::max(row, 1)) + ": " + fault.what());
  }
}

const KeyValueSheet* TableDataMannager::GetVertTableData(std::string_view excelName, std::string_view sheetName) {
  const auto parse = [this](std::string_view bytes) {
    std::optional<KeyValueSheet> sheet = ExcelTools::ReadVertTable(bytes, OnException);
    if (!sheet) throw ByteFormatError("a key is cut off or repeated");
    return std::any(std::move(*sheet));
  };
  return std::any_cast<KeyValueSheet>(GetTableData(excelName, sheetName, parse));
}

const std::any* TableDataMannager::GetTableData(std::string_view excelName, std::string_view sheetName,
                                                const Parser& parse) {
  const std::string cacheKey = ExcelSheetCacheKey(excelName, sheetName);
  if (const auto known = readTableDatas_.find(cacheKey); known != readTableDatas_.end()) return &known->second;
  std::string fault;
  try {
    const std::string_view bytes = ReadSheetData(excelName, cacheKey);
    if (bytes.empty()) return nullptr;
    std::any parsed = parse(bytes);
    if (const std::string wrong = CheckSheet ? CheckSheet(sheetName, parsed) : ""; !wrong.empty())
      throw JsonError(wrong);
    return &readTableDatas_.emplace(cacheKey, std::move(parsed)).first->second;
  } catch (const ByteFormatError& error) {
    fault = error.what();
  } catch (const JsonError& error) {
    fault = error.what();
  }
  ForgetTable(excelName);
  const std::string excel(excelName);
  if (FunHelper::SafeInvoke(refuser_, excel, "sheet " + std::string(sheetName) + ", " + fault, OnException)) {
    return GetTableData(excelName, sheetName, parse);
  }
  // Refused for the rest of the run, so that it is told of once.
  readTableDatas_.emplace(cacheKey, std::any());
  return nullptr;
}

void TableDataMannager::ForgetTable(std::string_view excelName) {
  const std::string prefix = ExcelSheetCacheKey(excelName, "");
  const auto isOfTable = [&](const auto& entry) { return entry.first.starts_with(prefix); };
  std::erase_if(tableDataCache_, isOfTable);
  std::erase_if(readTableDatas_, isOfTable);
}

std::string_view TableDataMannager::ReadSheetData(std::string_view excelName, const std::string& cacheKey) {
  if (!tableDataCache_.contains(cacheKey)) LoadTable(std::string(excelName));
  const auto sheet = tableDataCache_.find(cacheKey);
  return sheet == tableDataCache_.end() ? std::string_view() : sheet->second;
}

void TableDataMannager::LoadTable(const std::string& excelName) {
  const std::string file = FunHelper::SafeInvoke(excelLoader_, excelName, OnException);
  if (file.empty()) return;
  ByteReader reader(file);
  for (int remaining = reader.ReadByte(); remaining > 0; --remaining) {
    const std::string sheetName = reader.ReadString();
    tableDataCache_.insert_or_assign(ExcelSheetCacheKey(excelName, sheetName), reader.ReadBytes());
  }
}
