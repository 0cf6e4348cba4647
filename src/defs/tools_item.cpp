/*
 * Looks up the name of an item kind, and the count held for a kind in a list of items.
 */
#include "defs/tools_item.h"

#include <algorithm>

std::string ItemKindName(const ItemKind& kind) {
  if (const auto* item = std::get_if<ItemType>(&kind)) return std::string(EnumName(*item));
  if (const auto* box = std::get_if<GiftBoxType>(&kind)) return std::string(EnumName(*box));
  if (const auto* crop = std::get_if<CropItemType>(&kind)) return crop->ToString();
  return {};
}

// The variant's comparison includes the family. Counts are not added up: for counts 2 and 3 of one
// kind the answer is 2.
int ToolsItem::GetCount(std::span<const ToolsItem> items, const ItemKind& type) {
  const auto found = std::ranges::find(items, type, &ToolsItem::Type);
  return found == items.end() ? 0 : found->Count;
}
