// Optional settings from the key/value sheet "BingoConfigs" of the design table of that name.
#pragma once

#include <string_view>

#include "data/tables/key_value_sheet.h"

namespace BingoPCD {

// The sheet's keys.
inline constexpr char CardUnlockLevels[] = "CardUnlockLevels";
inline constexpr char CardCountValues[] = "CardCountValues";
inline constexpr char PerCardBetValues[] = "PerCardBetValues";

void InitBingoConfig();
/// Null until InitBingoConfig has found the sheet.
const KeyValueSheet* BingoConfigs();

/// A single value, and a list. While the sheet is not loaded they answer an empty T rather than `def`.
template <class T>
T GetSampleConfig(std::string_view key, T def = {}) {
  return BingoConfigs() ? ExcelReaderExtention::GetSample<T>(BingoConfigs(), key, std::move(def)) : T{};
}

template <class T>
T GetMultiple(std::string_view key, T def = {}) {
  return BingoConfigs() ? ExcelReaderExtention::GetMultiple<T>(BingoConfigs(), key, std::move(def)) : T{};
}

}  // namespace BingoPCD
