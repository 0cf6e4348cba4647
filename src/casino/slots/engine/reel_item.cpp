/*
 * Decides whether two symbols continue a run, and gives each its text for pay-table keys and for
 * display. Ordinary symbols match by id; as soon as one is wild, the family masks decide instead.
 */
#include "casino/slots/engine/reel_item.h"

#include <fmt/core.h>

namespace casino {
namespace {

/// "None", or the set bits as "Wild1, Wild3".
std::string MaskText(std::string_view family, int bits) {
  constexpr int kNamedBits = 8;
  if (bits == static_cast<int>(WildMask::AllWilds)) return fmt::format("All{}s", family);
  std::string text;
  for (int bit = 0; bit < kNamedBits; ++bit) {
    if (bits >> bit & 1) text += fmt::format("{}{}{}", text.empty() ? "" : ", ", family, bit + 1);
  }
  return text.empty() ? "None" : text;
}

}  // namespace

bool ReelItem::Matches(const ReelItem* other) const {
  if (!other) return false;
  return IsWild || other->IsWild ? WildMatches(*other) : Id == other->Id;
}

bool ReelItem::WildMatches(const ReelItem& other) const {
  const int own = static_cast<int>(WildMask);
  const int others = static_cast<int>(other.WildMask);
  // Sharing a family is not enough without a wild, which matters to CustomReelItem, as it calls
  // this for ordinary symbols too. A wild of mask 1 does not match a symbol of mask 2.
  if ((own & others) != 0) return IsWild || other.IsWild;
  // Without a shared family only two wilds can match, and one of them must have no family at all.
  return IsWild && other.IsWild && (own == 0 || others == 0);
}

std::string ReelItem::GetStringKey() const {
  const std::string_view name = EnumName(Id);
  return name.empty() ? std::to_string(static_cast<int>(Id)) : std::string(name);
}

std::string ReelItem::ToString() const {
  // The qualified call skips overrides, so a custom symbol prints its base id here.
  return fmt::format("[ReelItem: Id={0},GroupMask={1}, WildMask={2}, WildId={2}, IsWild={3}]", ReelItem::GetStringKey(),
                     MaskText("Group", static_cast<int>(GroupMask)), MaskText("Wild", static_cast<int>(WildMask)),
                     IsWild ? "True" : "False");
}

}  // namespace casino
