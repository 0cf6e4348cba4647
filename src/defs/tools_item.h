// An item kind with a count: the form of every reward, power stock and item on a cell.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/objects/tuple.h"
#include "defs/item_type.h"

/// A kind of any family, or none. Kinds of different families are never equal, whatever their numbers.
using ItemKind = std::variant<std::monostate, ItemType, GiftBoxType, CropItemType>;

/// The kind's name, as icons and templates are called; "" for none.
std::string ItemKindName(const ItemKind& kind);

struct ToolsItem {
  ItemKind Type;
  int Count = 0;

  static ToolsItem Get(ItemKind type, int count = 0) { return {type, count}; }
  /// The count of the first item of that kind, or 0.
  static int GetCount(std::span<const ToolsItem> items, const ItemKind& type);

  /// The kind when it is an ItemType, otherwise None.
  ::ItemType ItemType() const {
    const auto* type = std::get_if<::ItemType>(&Type);
    return type ? *type : ::ItemType::None;
  }

  /// The kind and the count. Throws when the kind is not a T.
  template <class T>
  CTuple<T, int> To() const {
    return CT::N(std::get<T>(Type), Count);
  }

  bool operator==(const ToolsItem&) const = default;
};

/// An item whose family is known, which is the form that can be saved.
template <class T>
struct ToolsItemOf {
  T Type{};
  int Count = 0;

  /// Nothing when the item's kind is not a T.
  static std::optional<ToolsItemOf> From(const ToolsItem& item) {
    if (const T* type = std::get_if<T>(&item.Type)) return ToolsItemOf{*type, item.Count};
    return std::nullopt;
  }

  operator ToolsItem() const { return {Type, Count}; }
  bool operator==(const ToolsItemOf&) const = default;

  void VisitFields(auto&& visit) {
    visit("Type", Type);
    visit("Count", Count);
  }
};
