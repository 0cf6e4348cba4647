// The list of the game's readers of outside input, as docs/inputs.md states it, and the calls in the game's source that
// read such input. The tests hold the two in step, and the sweep tries every reader that the list names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Inputs {

/// What a reader's input is made of, which says how the sweep damages it.
enum class Kind {
  Json,     ///< a JSON document
  Save,     ///< one copy of the save: records of JSON text in a container of bytes
  Table,    ///< a design table: sheets of JSON rows
  Layout,   ///< a layout's XML
  Lines,    ///< lines of words, such as an atlas index or a list of digests
  Binary,   ///< bytes that a decoder reads, such as a picture, a sound, a font or a bundle
  Setting,  ///< a `--set NAME=VALUE` on the command line
  Plugin,   ///< a plug-in's answer
  Answer,   ///< a server's answer, which the sweep serves on loopback
  Outside,  ///< not a file of the game's folders: a server's answer, a dropped file, the environment
};

/// A row of the list of readers.
struct Reader {
  std::string key;
  Kind kind;
  /// `data:` or `shipped:` and a path in that folder, `*` standing for any name; or a name for the other kinds.
  std::string where;
  /// The named constant that bounds its size, and the value that the list gives it.
  std::optional<std::string> sizeConstant;
  std::optional<std::int64_t> sizeBound;
  /// The same for the bound on its nesting.
  std::optional<std::string> nestingConstant;
  std::optional<std::int64_t> nestingBound;
  /// The settings, NAME=VALUE, that a start needs to reach the reader at all.
  std::vector<std::string> settings;
};

/// For test names and traces.
inline void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.key; }

/// A row of the list of the source's reading calls: in this file, this many calls of this entry read for that reader.
struct Site {
  std::string file;
  std::string entry;
  int calls = 0;
  std::string reader;
};

struct List {
  std::vector<Reader> readers;
  std::vector<Site> sites;
};

/// The checkout's docs/inputs.md, read; a row that does not read is thrown as std::runtime_error.
const List& Documented();

/// Each call of an entry function in the game's source, counted by file and entry.
std::vector<Site> CallsInSource();

/// The value of a `constexpr ... name = value;` of the game's source, from a number, `a << b` or `a * b`; none when it
/// is not defined once.
std::optional<std::int64_t> ConstantInSource(const std::string& name);

/// The checkout's folder, which holds the game's source and docs/.
std::filesystem::path Checkout();

}  // namespace Inputs
