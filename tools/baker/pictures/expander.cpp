/*
 * Copies a source tree into an output tree, replacing our own elements on the way. ExpandChildren
 * and Expand call each other down the tree, carrying the scope of values in force, while `call_`
 * points to the innermost piece being expanded. That chain of calls tells a slot whose children to
 * use and an error where the piece was used. Pieces and icons both end in AddGroup, which turns
 * the placing attributes into one transform and refuses leftovers it does not know.
 */
#include "baker/pictures/expander.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "baker/pictures/svg_ids.h"
#include "baker/support/text.h"

namespace baker {
namespace {

constexpr int kMaxPieceDepth = 32;
constexpr double kFigureSide = 128;

/// The beginnings of the attribute names that a group passes on to SVG.
constexpr std::array<std::string_view, 12> kGroupAttributes = {
    "id", "opacity", "filter", "mask", "clip", "fill", "stroke", "font", "text", "color", "style", "display"};

std::string FlipTransform(const std::string& flip) {
  if (flip.empty() || flip == "none") return "";
  if (flip == "x") return " scale(-1 1)";
  if (flip == "y") return " scale(1 -1)";
  throw std::runtime_error("flip must be \"x\", \"y\" or \"none\"");
}

}  // namespace

Attributes AttributesOf(const SourceNode& element, const Scope& scope) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    attributes[attribute.name()] = Substitute(attribute.value(), scope);
  }
  return attributes;
}

std::string TakeAttribute(Attributes& attributes, const std::string& name, const std::string& fallback) {
  const auto attribute = attributes.extract(name);
  return attribute ? attribute.mapped() : fallback;
}

// Each attribute of the loop is a list, and round n takes the nth value of every list, so lists of
// three values give three rounds. The lists are substituted in the outer scope and therefore
// cannot refer to one another. A loop without attributes runs no rounds.
void ForEachRound(const SourceNode& loop, const Scope& scope, const std::function<void(const Scope&)>& body) {
  std::vector<Scope> rounds;
  for (const auto& [name, list] : AttributesOf(loop, scope)) {
    const std::vector<std::string> values = ExpandRanges(list);
    if (rounds.empty()) rounds.assign(values.size(), scope);
    if (values.size() != rounds.size()) throw std::runtime_error("the lists of a <for> differ in length");
    for (std::size_t round = 0; round < rounds.size(); ++round) rounds[round][name] = values[round];
  }
  std::ranges::for_each(rounds, body);
}

void Expander::ExpandChildren(const SourceNode& parent, const Scope& scope, pugi::xml_node into) {
  for (const pugi::xml_node child : parent.node.children()) {
    try {
      Expand({parent.source, child}, scope, into);
    } catch (const BakeError&) {
      // The innermost child has already given this error its place, so it passes through the outer
      // levels unchanged.
      throw;
    } catch (const std::exception& error) {
      const std::string usedAt = call_ ? " (used at " + call_->user.Place().ToString() + ")" : "";
      throw BakeError(parent.source->PlaceOf(child), error.what() + usedAt);
    }
  }
}

void Expander::Expand(const SourceNode& item, const Scope& scope, pugi::xml_node into) {
  const pugi::xml_node node = item.node;
  if (node.type() != pugi::node_element) {
    // Whatever is not an element ends up as plain text, with its values substituted.
    into.append_child(pugi::node_pcdata).set_value(Substitute(node.value(), scope).c_str());
  } else if (IsNamed(node, "use") && node.attribute("piece")) {
    // A <use> without `piece` is ordinary SVG and is copied further down. A <piece> is only a
    // definition, so it leaves nothing where it stands.
    AddPiece(item, AttributesOf(item, scope), scope, into);
  } else if (IsNamed(node, "icon")) {
    AddIcon(AttributesOf(item, scope), into);
  } else if (IsNamed(node, "for")) {
    ForEachRound(item, scope, [&](const Scope& round) { ExpandChildren(item, round, into); });
  } else if (IsNamed(node, "slot")) {
    FillSlot(into);
  } else if (!IsNamed(node, "piece")) {
    pugi::xml_node copy = into.append_child(node.name());
    for (const auto& [name, value] : AttributesOf(item, scope)) copy.append_attribute(name.c_str()) = value.c_str();
    ExpandChildren(item, scope, copy);
  }
}

void Expander::AddPiece(const SourceNode& user, Attributes attributes, const Scope& scope, pugi::xml_node into) {
  const SourceNode piece = library_.Piece(TakeAttribute(attributes, "piece"));
  // `call` lives on this stack frame and refers to the caller's scope, so it is valid only while
  // this method runs. Depth starts at 1, and the 33rd nested piece throws, which ends endless
  // recursion.
  const Call call{user, scope, call_, call_ ? call_->depth + 1 : 1};
  if (call.depth > kMaxPieceDepth) throw std::runtime_error("a piece uses itself");

  Scope inner = scope;
  for (const pugi::xml_attribute parameter : piece.node.attributes()) {
    const std::string name = parameter.name();
    if (name == "name") continue;
    // Parameters are taken out of the attributes, and what remains goes to the group; a parameter
    // called `x` therefore no longer moves the piece. Defaults are substituted in the scope built
    // so far, so they can use earlier parameters: if `h` defaults to the value of `w`, giving w as
    // 4 makes h 4 too.
    inner[name] = attributes.contains(name) ? TakeAttribute(attributes, name) : Substitute(parameter.value(), inner);
  }

  const pugi::xml_node group = AddGroup(std::move(attributes), into);
  // Set only after AddGroup, so that an unknown attribute is reported as the user's error and not
  // as one inside this piece.
  call_ = &call;
  ExpandChildren(piece, inner, group);
  call_ = call.outer;
  // Inner pieces finish first and get the lower numbers: with an empty `idSuffix_`, a piece that
  // holds one other gets "-2" and the inner one "-1".
  MakeIdsUnique(group, fmt::format("-{}{}", idSuffix_, ++piecesUsed_));
}

void Expander::FillSlot(pugi::xml_node into) {
  if (!call_) throw std::runtime_error("<slot> outside a piece");
  // The slot's content was written by the user of the piece, so it is expanded with the user's
  // scope and call. A <slot> within that content then means the slot of the next piece out;
  // without this step it would fill itself forever. The call is put back for the rest of the
  // piece.
  const Call* const call = std::exchange(call_, call_->outer);
  ExpandChildren(call->user, call->scope, into);
  call_ = call;
}

void Expander::AddIcon(Attributes attributes, pugi::xml_node into) {
  const std::string name = TakeAttribute(attributes, "name");
  const double size = attributes.contains("size") ? ToNumber(TakeAttribute(attributes, "size")) : kFigureSide;

  // The figure is turned and sized inside the group, so that the group's shadow falls downward at its usual size.
  const std::string turn = fmt::format("rotate({})", TakeAttribute(attributes, "rotate", "0"));
  const std::string flip = FlipTransform(TakeAttribute(attributes, "flip"));
  pugi::xml_node figure = AddGroup(std::move(attributes), into).append_child("figure");
  figure.append_attribute("name") = name.c_str();
  // SVG applies these from right to left: the figure is centred on the origin, then sized, flipped
  // and turned. Size 64 gives "scale(0.5) translate(-64 -64)", which spans -32 to 32 around the
  // group's origin.
  figure.append_attribute("transform") =
      fmt::format("{0}{1} scale({2}) translate({3} {3})", turn, flip, size / kFigureSide, -kFigureSide / 2).c_str();
}

pugi::xml_node Expander::AddGroup(Attributes attributes, pugi::xml_node into) {
  const auto take = [&](const char* name, const char* fallback) { return TakeAttribute(attributes, name, fallback); };
  // Taking the placing attributes out here leaves only those meant for SVG in the loop below. Trim
  // drops the leading space when there is no `transform`.
  const std::string transform =
      fmt::format("{} translate({} {}) rotate({}) scale({}){}", take("transform", ""), ToNumber(take("x", "0")),
                  ToNumber(take("y", "0")), take("rotate", "0"), take("scale", "1"), FlipTransform(take("flip", "")));

  pugi::xml_node group = into.append_child("g");
  group.append_attribute("transform") = std::string(Trim(transform)).c_str();
  for (const auto& [name, value] : attributes) {
    // Matching by beginning lets whole families through: "font" admits `font-size`, and "clip"
    // admits `clip-path`.
    const auto beginsName = [&name = name](std::string_view start) { return name.starts_with(start); };
    if (std::ranges::none_of(kGroupAttributes, beginsName)) {
      throw std::runtime_error(fmt::format("unknown attribute \"{}\"", name));
    }
    group.append_attribute(name.c_str()) = value.c_str();
  }
  return group;
}

}  // namespace baker
