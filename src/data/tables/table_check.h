// Holds the rows of a design sheet to the rules that their record declares beside its fields (rows.h). The content
// baker stops at the first fault, and the table reader refuses a table that has one.
#pragma once

#include <optional>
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

/// The first fault in the JSON text of a row sheet: a value of the wrong type, a member that is no field, or a broken
/// rule. Nothing when there is none, or when no row record reads a sheet of that name.
std::optional<TableFault> CheckSheet(std::string_view sheet, std::string_view rows);

}  // namespace TableRules
