// Reads the design tables. A table file holds named sheets; a sheet is either rows, as a JSON array, or typed values by
// key. Whatever has been parsed is kept for the run, so pointers to rows stay good.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/fun_helper.h"
#include "core/objects/single_object.h"
#include "data/codec/json.h"
#include "data/tables/key_value_sheet.h"

/// A missing table or sheet gives null and is tried again next time. A table file that is cut is refused whole. A sheet
/// whose rows break their rules (table_check.h) or do not read is refused alone, as the game uses each sheet apart from
/// the others; a sheet that names rows of another is checked against it while both stand. Whatever is refused gives
/// null for the rest of the run, unless the refuser has put another copy of the file in place, which is then read.
/// Where no sheet or table is named, it is the row type's `kSheet`.
class TableDataMannager : public SingleSysObj<TableDataMannager> {
 public:
  /// Answers a table file's bytes by the table's name; none when there is no such table.
  using ExcelLoader = std::function<std::string(const std::string& excelName)>;
  /// Told, once, of a table file that fails to load or of the sheets of it that are refused, and why, naming the
  /// sheet, row and field of each. Answers whether another copy of the file is now in place to be read.
  using ExcelRefuser = std::function<bool(const std::string& excelName, const std::string& fault)>;
  template <class Row>
  using RowTest = std::function<bool(const Row&)>;

  static std::string ExcelSheetCacheKey(std::string_view excelName, std::string_view sheetName);

  void InitConfig(ExcelLoader excelLoader, ExcelRefuser refuser = {}) {
    excelLoader_ = std::move(excelLoader);
    refuser_ = std::move(refuser);
  }

  template <class Row>
  const std::vector<Row>* GetTableRowDatas(std::string_view excelName = Row::kSheet) {
    return RowsOf<Row>(excelName, Row::kSheet);
  }

  /// Copies of the rows that pass `find`; nothing when the sheet is missing or `find` is empty.
  template <class Row>
  std::optional<std::vector<Row>> GetTableRowDatas(std::string_view excelName, std::string_view sheetName,
                                                   const RowTest<Row>& find) {
    const std::vector<Row>* rows = find ? RowsOf<Row>(excelName, sheetName) : nullptr;
    if (!rows) return std::nullopt;
    std::vector<Row> found;
    std::ranges::copy_if(*rows, std::back_inserter(found), find);
    return found;
  }
  template <class Row>
  std::optional<std::vector<Row>> GetTableRowDatas(std::string_view excelName, const RowTest<Row>& find) {
    return GetTableRowDatas<Row>(excelName, Row::kSheet, find);
  }
  template <class Row>
  std::optional<std::vector<Row>> GetTableRowDatas(const RowTest<Row>& find) {
    return GetTableRowDatas<Row>(Row::kSheet, find);
  }

  /// The first row that passes `find`, or null.
  template <class Row>
  const Row* FindRow(std::string_view excelName, const RowTest<Row>& find) {
    const std::vector<Row>* rows = GetTableRowDatas<Row>(excelName);
    if (!rows) return nullptr;
    const auto found = std::ranges::find_if(*rows, find);
    return found == rows->end() ? nullptr : &*found;
  }

  /// Null for a damaged sheet too.
  const KeyValueSheet* GetVertTableData(std::string_view excelName, std::string_view sheetName);

  /// Takes what the loader throws, and the errors of single values in a key/value sheet.
  ExceptionHandler OnException;

 private:
  /// Makes a sheet's parsed form, which is empty for a sheet of null. Throws for one that is damaged.
  using Parser = std::function<std::any(std::string_view bytes)>;

  template <class Row>
  const std::vector<Row>* RowsOf(std::string_view excelName, std::string_view sheetName) {
    return std::any_cast<std::vector<Row>>(GetTableData(excelName, sheetName, ReadHoriTable<Row>));
  }

  /// A row that does not read is named by its place and the field, rather than by the text alone.
  template <class Row>
  static std::any ReadHoriTable(std::string_view bytes) {
    const JsonValue sheet = ParseRows(bytes);
    if (sheet.IsNull()) return {};
    std::vector<Row> rows;
    for (const JsonValue& element : sheet.AsArray()) {
      const std::string place = "row " + std::to_string(rows.size() + 1);
      if (!element.IsObject()) throw JsonError(place + " is not a record");
      rows.emplace_back().VisitFields([&](std::string_view name, auto& field, const auto&...) {
        const JsonValue* member = json_detail::FindMember(element.AsObject(), name);
        try {
          if (member) json_detail::Decode(*member, field);
        } catch (const JsonError& fault) {
          throw JsonError(place + ", field " + std::string(name) + ": " + fault.what());
        }
      });
    }
    return rows;
  }

  /// Text that is not JSON is named by the row in which it breaks.
  static JsonValue ParseRows(std::string_view bytes);

  const std::any* GetTableData(std::string_view excelName, std::string_view sheetName, const Parser& parse);
  std::string_view ReadSheetData(std::string_view excelName, const std::string& cacheKey);
  void LoadTable(const std::string& excelName);
  /// The sheets of a table file by cache key, and the faults of those that break the rules of their rows, which are
  /// left out. Throws when the file is cut.
  std::map<std::string, std::string> CheckedSheets(const std::string& excelName, std::string_view file,
                                                   std::map<std::string, std::string>& faults);
  /// Tells the refuser of the sheets refused since it was last told, table by table. Answers whether another copy of
  /// one of their files is now in place, whose sheets are then read afresh.
  bool TellOfRefusedSheets();
  /// Forgets what has been read of a table file, so that the next use reads it afresh.
  void ForgetTable(std::string_view excelName);

  ExcelLoader excelLoader_;
  ExcelRefuser refuser_;
  std::map<std::string, std::any> readTableDatas_;
  std::map<std::string, std::string> tableDataCache_;
  /// Tables refused whole, which have no other copy.
  std::set<std::string> refusedTables_;
  /// The sheets refused alone, by cache key; the refuser has been told of them unless they are in `untold_`.
  std::set<std::string> refusedSheets_;
  /// For each table, the faults of its refused sheets that the refuser has not yet been told of.
  std::map<std::string, std::vector<std::string>> untold_;
  /// The tables being loaded, the outermost first.
  std::vector<std::string> loading_;
};
