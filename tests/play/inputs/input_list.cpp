/*
 * Turns the tables of docs/inputs.md into readers and sites, and scans the sources under src/ for
 * the same facts, so that the two can be compared. Documented() parses the page once and keeps the
 * result, while CallsInSource() and ConstantInSource() walk the source tree anew on each call. The
 * scans match text rather than parse C++, so they depend on how a call or constant is spelled.
 */
#include "play/inputs/input_list.h"

#include <array>
#include <map>
#include <regex>
#include <stdexcept>

#include "core/helpers/string_helper.h"
#include "data/files/file_helper.h"

namespace Inputs {

namespace {

namespace fs = std::filesystem;

/// The calls through which the game takes bytes or text from outside, and the decoders that they reach.
constexpr std::array kEntries = {
    "Files::Read(",
    "FileHelper::ReadAllBytes(",
    "std::ifstream",
    "zip_open_from_source(",
    "Json::parse(",
    "JsonValue::Parse(",
    "JsonHelper::DecodeJosn<",
    "JsonHelper::PopulateObject(",
    "Bitmap::Decode(",
    "Bitmap::DecodeShrunk(",
    "Texture::FromEncoded(",
    "Font::FromBytes(",
    "AudioClip::FromBytes",
    "LayoutTemplate::FromXml",
    "SaveFile::Decode(",
    "AndroidToGame(",
    "ReadCommandLine(",
    "getenv(",
    "source_->Read(",
    "HttpResponse",
};

const std::map<std::string, Kind, std::less<>> kKinds = {
    {"json", Kind::Json},     {"save", Kind::Save},       {"table", Kind::Table},     {"layout", Kind::Layout},
    {"lines", Kind::Lines},   {"binary", Kind::Binary},   {"setting", Kind::Setting}, {"plugin", Kind::Plugin},
    {"answer", Kind::Answer}, {"outside", Kind::Outside},
};

/// The cell's text without the marks of code.
std::string Trimmed(const std::string& cell) {
  // Backticks go before the spaces, so a cell reads the same whether or not it is marked as code.
  return std::string(StringHelper::Trim(StringHelper::Replace(cell, "`", "")));
}

/// The cells of each row of the table whose header begins with `firstColumn`.
std::vector<std::vector<std::string>> TableRows(const std::string& text, std::string_view firstColumn) {
  // A table is known by its header's first cell alone, and ends at the first line that does not
  // begin with '|'. Tables with other headers are passed over, and several with the same header
  // are joined.
  std::vector<std::vector<std::string>> rows;
  bool isInTable = false;
  for (const std::string& line : StringHelper::Split(text, '\n')) {
    if (!line.starts_with('|')) {
      isInTable = false;
      continue;
    }
    std::vector<std::string> cells = StringHelper::Split(line.substr(1), '|');
    // The '|' that closes a row leaves an empty cell behind it, which would otherwise count
    // towards the row's size.
    if (!cells.empty() && Trimmed(cells.back()).empty()) cells.pop_back();
    for (std::string& cell : cells) cell = Trimmed(cell);
    if (cells.empty()) continue;
    if (cells.front() == firstColumn) {
      isInTable = true;
    } else if (isInTable && !cells.front().starts_with("---")) {
      rows.push_back(std::move(cells));
    }
  }
  return rows;
}

/// A bound's cell: "`kName` = 16,777,216 ..." or "none ...".
void ReadBound(const std::string& cell, const std::string& key, std::optional<std::string>& constant,
               std::optional<std::int64_t>& bound) {
  // Only the start of the cell must match, so words may follow the number. "kMost = 16,777,216
  // bytes" gives the constant "kMost" and the bound 16777216. Both values are set together or, for
  // "none", both stay empty.
  static const std::regex kBound(R"(^(k\w+) = ([0-9,]+))");
  std::smatch match;
  if (std::regex_search(cell, match, kBound)) {
    constant = match[1];
    bound = std::stoll(StringHelper::Replace(match[2].str(), ",", ""));
  } else if (!cell.starts_with("none")) {
    throw std::runtime_error("A bound of " + key + " reads neither `kName` = number nor none");
  }
}

List Read() {
  const std::string text = FileHelper::ReadAllBytes(Checkout() / "docs/inputs.md");
  List list;
  for (const std::vector<std::string>& cells : TableRows(text, "key")) {
    if (cells.size() < 4) throw std::runtime_error("A reader's row has too few cells: " + cells.front());
    const auto kind = kKinds.find(cells[1]);
    if (kind == kKinds.end()) throw std::runtime_error("The reader " + cells[0] + " is of no known kind");
    Reader reader{.key = cells[0], .kind = kind->second, .where = cells[2]};
    ReadBound(cells[3], reader.key, reader.sizeConstant, reader.sizeBound);
    ReadBound(cells[4], reader.key, reader.nestingConstant, reader.nestingBound);
    // The ninth cell is optional; "-" or a shorter row leaves the reader without settings.
    if (cells.size() > 8 && cells[8] != "-") reader.settings = StringHelper::Split(cells[8], ' ');
    list.readers.push_back(std::move(reader));
  }
  for (const std::vector<std::string>& cells : TableRows(text, "source")) {
    if (cells.size() != 4) throw std::runtime_error("A row of reading calls has other than four cells");
    list.sites.push_back({.file = cells[0], .entry = cells[1], .calls = std::stoi(cells[2]), .reader = cells[3]});
  }
  return list;
}

// Files with other extensions are not scanned, so neither their calls nor their constants are
// found.
bool IsSource(const fs::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }

/// Whether the line is a comment, which reads nothing.
bool IsComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  // A leading '*' is taken as the inside of a block comment. A comment that follows code on its
  // line does not hide that line.
  return first != std::string_view::npos && (line.substr(first).starts_with("//") || line[first] == '*');
}

}  // namespace

fs::path Checkout() { return CHECKOUT_FOLDER; }

// The list is built at the first call and lives until the process ends, so references and pointers
// into it stay valid. If reading throws, the next call reads again.
const List& Documented() {
  static const List list = Read();
  return list;
}

std::vector<Site> CallsInSource() {
  std::map<std::pair<std::string, std::string>, int> counts;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Checkout() / "src")) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string file = fs::relative(entry.path(), Checkout()).generic_string();
    for (const std::string& line : StringHelper::Split(FileHelper::ReadAllBytes(entry.path()), '\n')) {
      if (IsComment(line)) continue;
      for (const std::string_view call : kEntries) {
        // The search goes on behind each match, so two calls of an entry on one line count as two.
        for (std::size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + call.size())) {
          ++counts[{file, std::string(call)}];
        }
      }
    }
  }
  std::vector<Site> sites;
  // The map's order gives sites sorted by file, then entry. Their reader stays empty, since the
  // source does not name it.
  for (const auto& [where, calls] : counts)
    sites.push_back({.file = where.first, .entry = where.second, .calls = calls});
  return sites;
}

std::optional<std::int64_t> ConstantInSource(const std::string& name) {
  static const std::regex kNumber(R"(^\s*(\d+)\s*(?:(<<|\*)\s*(\d+)\s*)?$)");
  std::optional<std::int64_t> found;
  int definitions = 0;
  // The name goes into the pattern unescaped, so it must be a plain identifier. The word boundary
  // keeps kSize from matching inside a longer name such as MaxkSize.
  const std::regex definition("constexpr [^=;(]*\\b" + name + R"(\s*=\s*([^;]+);)");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Checkout() / "src")) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string text = FileHelper::ReadAllBytes(entry.path());
    for (std::sregex_iterator match(text.begin(), text.end(), definition), end; match != end; ++match) {
      // Counted before the value is parsed, so a definition whose value is not a plain number
      // still makes the name ambiguous.
      ++definitions;
      std::smatch parts;
      const std::string value = StringHelper::Replace((*match)[1].str(), "'", "");
      if (!std::regex_match(value, parts, kNumber)) continue;
      std::int64_t number = std::stoll(parts[1]);
      // For "16 << 20" the parts are 16, "<<" and 20, which gives 16777216. A lone number leaves
      // the operator empty, and neither line applies.
      if (parts[2] == "<<") number <<= std::stoll(parts[3]);
      if (parts[2] == "*") number *= std::stoll(parts[3]);
      found = number;
    }
  }
  return definitions == 1 ? found : std::nullopt;
}

}  // namespace Inputs
