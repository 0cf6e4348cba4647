// Holds the rows of a design sheet to the rules that their record declares beside its fields (rows.h). The content
// baker stops at the first fault, and the table reader refuses a table that has one.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct TableFault {
  std::string sheet;
  int row = 0;  ///< From 1; 0 for the sheet as a whole.
  /// Within a list of records, the list's field, the place in it from 1 and the record's field: "Rewards 2 Count".
  std::string field;
  std::string problem;

  /// As in "sheet GameTaskConfig, row 3, field targetCount: is 0, and must be at least 1".
  std::string ToString() const;
};

namespace TableRules {

/// The values of a field in a sheet of another table, which `In` rules check against; nothing when the sheet is
/// missing.
using SheetLookup = std::function<std::optional<std::set<std::string>>(std::string_view table, std::string_view sheet,
                                                                       std::string_view field)>;

/// The first fault in the JSON text of a row sheet that the game reads: a value of the wrong type, a member that is no
/// field, or a broken rule. Nothing when there is none, or when the game reads no sheet of that name. Without `lookup`,
/// values that name rows of other tables are not checked.
std::optional<TableFault> CheckSheet(std::string_view sheet, std::string_view rows, const SheetLookup& lookup = {});

/// The row, from 1, in which a sheet's JSON text breaks at `offset`: the records that open within its list by then,
/// outside texts.
int RowAt(std::string_view rows, std::size_t offset);

/// What the field holds in each row of a sheet's JSON text, written as JSON unless it is a text; nothing when the text
/// is not a list of rows.
std::optional<std::set<std::string>> ValuesOf(std::string_view rows, std::string_view field);

}  // namespace TableRules
