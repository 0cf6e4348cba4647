// The damage that the sweep does to each kind of outside input: nesting far beyond any that the game writes, ten times
// the size that its reader allows, a megabyte of text in each text, each field of another type, and each record gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/inputs/input_list.h"

namespace Inputs {

enum class Damage { Nesting, Size, Text, Type, Missing };

/// One damaged input, made when it is tried, since some are hundreds of megabytes.
struct Case {
  std::string name;
  Damage damage;
  /// The damaged bytes of a file, or none for a file that is gone.
  std::function<std::optional<std::string>()> bytes;
  /// For damage to the save's records in both copies, rather than in the reader's own.
  bool isInBothCopies = false;
  /// The length that the file is given by zero bytes after `bytes`, when it is longer.
  std::int64_t size = 0;
  /// A `--set` word, or a plug-in's answer, for those kinds.
  std::string word;
  /// The record and field that the damage may cost, none but these may change: a record of the save, or for none the
  /// reader's own file.
  std::string record;
  std::string field;
};

inline constexpr std::size_t kDeep = 100'000;
inline constexpr std::size_t kLongText = 1 << 20;
/// The size that the sweep tries ten times over where a reader states no bound of its own.
inline constexpr std::int64_t kUnboundedTrial = 16 << 20;

/// The cases of a reader, made from a sound input of its kind.
std::vector<Case> CasesOf(const Reader& reader, const std::string& sound);

std::string_view NameOf(Damage damage);

}  // namespace Inputs
