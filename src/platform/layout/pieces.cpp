/*
 * Turns a parsed layout into plain nodes and components. Expander walks the elements in document
 * order: it stores piece definitions, drops what a condition rules out, fills parameters into
 * attributes, runs repeats, and puts a piece's contents in place of a use. The children of a use
 * are expanded in the caller's scope first; the piece's body then sees nothing but its own
 * parameters, and Overlay() lays what remains of the use over the piece's root. An Expander keeps
 * the step count and the file's own pieces for one expansion, while the shared library is only
 * read.
 */
#include "platform/layout/pieces.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/layout/substitution.h"
#include "platform/layout/text_lists.h"

namespace {

using Elements = std::vector<LayoutElement>;

// Far beyond any real layout; they turn a piece that uses itself, or a wild count, into an error.
constexpr int kDeepestUse = 32;
constexpr int kMostRepeats = 1000;
constexpr int kMostSteps = 200'000;

/// What the elements being expanded can see.
struct Scope {
  LayoutValues values;
  /// What the `use` being expanded holds for the piece's <slot/>, which takes it from here.
  Elements* slot = nullptr;
  int depth = 0;
};

void Append(Elements& to, Elements from) { std::ranges::move(from, std::back_inserter(to)); }

// Text such as "no" or "0.0" counts as true.
bool IsTrue(std::string_view text) { return !text.empty() && text != "false" && text != "0"; }

// Descends by one name per part of the path, taking the first child node with that name, so "a/b"
// is b directly inside a. A path without names yields the root itself.
LayoutElement& NodeAt(LayoutElement& root, const LayoutElement& edit) {
  LayoutElement* node = &root;
  for (const std::string_view name : SplitList(edit.Require("path"), '/')) {
    const auto child = std::ranges::find_if(
        node->children, [&](const LayoutElement& other) { return other.tag == "node" && other.Get("name") == name; });
    if (child == node->children.end()) edit.Fail("the piece has no node " + edit.Require("path"));
    node = &*child;
  }
  return *node;
}

/// Lays `changes` over `target`: attributes replace its own, a component merges with the one of its kind, an edit goes
/// to the node that it names, and all else is appended.
void Overlay(LayoutElement& target, LayoutElement changes) {
  for (auto& [name, value] : changes.attributes) {
    if (changes.tag != "edit" || name != "path") target.Set(name, std::move(value));
  }
  for (LayoutElement& child : changes.children) {
    // Looked up anew for each child, as push_back() may move the children; a second new component
    // of one kind thus merges with the first.
    const auto twin = std::ranges::find(target.children, child.tag, &LayoutElement::tag);
    if (child.tag == "edit") {
      LayoutElement& node = NodeAt(target, child);
      Overlay(node, std::move(child));
    } else if (child.IsComponent() && twin != target.children.end()) {
      Overlay(*twin, std::move(child));
    } else {
      target.children.push_back(std::move(child));
    }
  }
}

class Expander {
 public:
  explicit Expander(const PieceLibrary& shared) : shared_(shared) {}

  Elements ExpandAll(const Elements& elements, const Scope& scope) {
    Elements result;
    for (const LayoutElement& element : elements) Append(result, Expand(element, scope));
    return result;
  }

 private:
  Elements Expand(const LayoutElement& source, const Scope& scope) {
    CountStep(source);
    if (source.tag == "piece") {
      // Stored unexpanded, since its parameters have values only at a use. A definition that is
      // reached twice, say in a repeat, fails as a duplicate.
      local_.Add(source);
      return {};
    }
    // Conditions come before the children, so nothing inside a dropped element is counted or can
    // fail.
    if (const auto* test = source.Find("if"); test && !IsTrue(Fill(source, *test, scope.values))) return {};
    if (const auto* test = source.Find("unless"); test && IsTrue(Fill(source, *test, scope.values))) return {};
    // The first slot takes the nodes and leaves the list empty, so a second one yields nothing and
    // Use() can tell what was not taken.
    if (source.tag == "slot") return scope.slot ? std::exchange(*scope.slot, {}) : Elements{};

    LayoutElement element{.tag = source.tag, .file = source.file, .line = source.line};
    for (const auto& [name, value] : source.attributes) {
      if (name != "if" && name != "unless") element.attributes.push_back({name, Fill(source, value, scope.values)});
    }
    if (element.tag == "repeat") return Repeat(element, source.children, scope);

    element.children = ExpandAll(source.children, scope);
    if (element.tag == "use") return Use(std::move(element), scope.depth);
    Elements result;
    result.push_back(std::move(element));
    return result;
  }

  /// Repeats within repeats multiply, and so do pieces within pieces.
  void CountStep(const LayoutElement& element) {
    if (++steps_ > kMostSteps) element.Fail("the layout expands too far");
  }

  static std::string Fill(const LayoutElement& element, std::string_view text, const LayoutValues& values) {
    try {
      return Substitute(text, values);
    } catch (const std::invalid_argument& error) {
      element.Fail(error.what());
    }
  }

  // The scope is a copy, so index and value end with the repeat. Values "a, b" give two passes:
  // i=0 with value=a, then i=1 with value=b.
  Elements Repeat(const LayoutElement& repeat, const Elements& body, Scope scope) {
    repeat.AllowOnly({"count", "values", "as", "index"});
    const std::vector<std::string_view> values = SplitList(repeat.Get("values"), ',');
    std::size_t count = values.size();
    if (!repeat.Find("values")) {
      const auto numbers = ParseNumbers(repeat.Require("count"));
      // The negated range also refuses NaN, which fails both comparisons; a count of 2.7 passes
      // and is cut to 2.
      if (!numbers || numbers->size() != 1 || !(numbers->front() >= 0 && numbers->front() <= kMostRepeats)) {
        repeat.Fail("bad count");
      }
      count = static_cast<std::size_t>(numbers->front());
    }

    Elements result;
    for (std::size_t i = 0; i < count; ++i) {
      CountStep(repeat);
      scope.values[std::string(repeat.Get("index", "i"))] = std::to_string(i);
      if (!values.empty()) scope.values[std::string(repeat.Get("as", "value"))] = values[i];
      Append(result, ExpandAll(body, scope));
    }
    return result;
  }

  Elements Use(LayoutElement use, int depth) {
    // A copy, because TakeParameters() erases the attribute that it comes from.
    const std::string name = use.Require("piece");
    // The file's own pieces hide shared ones. The pointer outlasts definitions added during the
    // expansion, as a std::map does not move its entries.
    const LayoutElement* piece = local_.Find(name);
    if (!piece) piece = shared_.Find(name);
    if (!piece) use.Fail("unknown piece " + name);
    if (depth >= kDeepestUse) use.Fail("the piece " + name + " uses itself");

    Elements slot = TakeNodes(use.children);
    Elements result = ExpandAll(piece->children, {TakeParameters(use, *piece), &slot, depth + 1});
    // Put first, so that an edit in the use can reach these nodes as well.
    use.children.insert(use.children.begin(), slot.begin(), slot.end());  // what no <slot/> took

    if (result.size() == 1) {
      Overlay(result.front(), std::move(use));
    } else if (!use.attributes.empty() || !use.children.empty()) {
      use.Fail("the piece " + name + " has no single root, so it takes only its parameters");
    }
    return result;
  }

  static Elements TakeNodes(Elements& elements) {
    const auto nodes = std::ranges::stable_partition(elements, [](const auto& other) { return other.tag != "node"; });
    Elements taken(std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
    elements.erase(nodes.begin(), nodes.end());
    return taken;
  }

  /// Leaves `use` with only the attributes that are meant for the piece's root.
  static LayoutValues TakeParameters(LayoutElement& use, const LayoutElement& piece) {
    LayoutValues values;
    for (const auto& [name, fallback] : piece.attributes) {
      // This is the piece's own name, so a name on the use stays there for the root.
      if (name == "name") continue;
      const std::string* const given = use.Find(name);
      // A default may use parameters declared before it: with width="10" and height="$(width*2)",
      // a use that gives width="7" gets the height 14. A given value was already filled in the
      // caller's scope.
      values[name] = given ? *given : Fill(piece, fallback, values);
    }
    std::erase_if(use.attributes,
                  [&](const auto& given) { return given.name == "piece" || values.contains(given.name); });
    return values;
  }

  const PieceLibrary& shared_;
  PieceLibrary local_;
  int steps_ = 0;
};

}  // namespace

void PieceLibrary::AddFile(std::string_view xml, const std::string& file) {
  for (const LayoutElement& root : LayoutElement::ParseAll(xml, file)) {
    if (root.tag != "pieces") root.Fail("expected <pieces>");
    // Pieces taken in before a failure stay in the library.
    for (const LayoutElement& piece : root.children) Add(piece);
  }
}

void PieceLibrary::Add(const LayoutElement& piece) {
  if (piece.tag != "piece") piece.Fail("expected <piece>");
  const auto [entry, isNew] = pieces_.emplace(piece.Require("name"), piece);
  if (!isNew) piece.Fail("the piece " + entry->first + " is already defined in " + entry->second.file);
}

const LayoutElement* PieceLibrary::Find(std::string_view name) const {
  const auto found = pieces_.find(name);
  return found == pieces_.end() ? nullptr : &found->second;
}

LayoutElement PieceLibrary::Expand(std::string_view xml, const std::string& file) const {
  // Definitions yield no elements, so a file may hold pieces beside its one node.
  Elements roots = Expander(*this).ExpandAll(LayoutElement::ParseAll(xml, file), {});
  if (roots.size() != 1 || roots.front().tag != "node") throw LayoutError(file + ":1: a layout is exactly one node");
  return std::move(roots.front());
}
