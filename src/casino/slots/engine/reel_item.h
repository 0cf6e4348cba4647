// The symbols of a slot machine, and the rule by which wilds stand in for others.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/enum_names.h"

namespace casino {

// clang-format off
enum class ReelItemType {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N,
  Wild = 100, Wild1, Wild2, Wild3, Wild4,
  Scatter = 110, Scatter1, Scatter2, Scatter3, Scatter4,
  Jackpot = 120, Jackpot1, Jackpot2, Jackpot3, Jackpot4,
  MiniGame = 130, MiniGame1, MiniGame2, MiniGame3, MiniGame4,
  Other = 200,
};

constexpr auto NamesOf(ReelItemType) {
  using enum ReelItemType;
  return NameTable<ReelItemType>({
      {None, "None"}, {A, "A"}, {B, "B"}, {C, "C"}, {D, "D"}, {E, "E"}, {F, "F"}, {G, "G"}, {H, "H"}, {I, "I"}, {J, "J"},
      {K, "K"}, {L, "L"}, {M, "M"}, {N, "N"},
      {Wild, "Wild"}, {Wild1, "Wild1"}, {Wild2, "Wild2"}, {Wild3, "Wild3"}, {Wild4, "Wild4"},
      {Scatter, "Scatter"}, {Scatter1, "Scatter1"}, {Scatter2, "Scatter2"}, {Scatter3, "Scatter3"}, {Scatter4, "Scatter4"},
      {Jackpot, "Jackpot"}, {Jackpot1, "Jackpot1"}, {Jackpot2, "Jackpot2"}, {Jackpot3, "Jackpot3"}, {Jackpot4, "Jackpot4"},
      {MiniGame, "MiniGame"}, {MiniGame1, "MiniGame1"}, {MiniGame2, "MiniGame2"}, {MiniGame3, "MiniGame3"},
      {MiniGame4, "MiniGame4"}, {Other, "Other"}});
}

enum class GroupMask {
  None = 0, Group1 = 1, Group2 = 2, Group3 = 4, Group4 = 8, Group5 = 16, Group6 = 32, Group7 = 64, Group8 = 128,
};

enum class WildMask {
  None = 0, Wild1 = 1, Wild2 = 2, Wild3 = 4, Wild4 = 8, Wild5 = 16, Wild6 = 32, Wild7 = 64, Wild8 = 128, AllWilds = -1,
};
// clang-format on

constexpr GroupMask operator|(GroupMask a, GroupMask b) { return GroupMask{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr WildMask operator|(WildMask a, WildMask b) { return WildMask{static_cast<int>(a) | static_cast<int>(b)}; }

/// What a symbol is besides its id. Name only what differs: `ReelItem(ReelItemType::Wild, {.IsWild = true})`.
struct ReelItemTraits {
  /// For the machine's own use; no matching rule reads it.
  casino::GroupMask GroupMask = casino::GroupMask::None;
  /// The families of wilds that the symbol belongs to.
  casino::WildMask WildMask = casino::WildMask::AllWilds;
  bool IsWild = false;
};

class ReelItem;
/// A symbol, or none. Compare two with `==`, which looks at what they are rather than where.
using Symbol = std::shared_ptr<const ReelItem>;

class ReelItem : public ReelItemTraits {
 public:
  explicit ReelItem(ReelItemType id, const ReelItemTraits& traits = {}) : ReelItemTraits(traits), Id(id) {}
  virtual ~ReelItem() = default;

  virtual bool Equals(const ReelItem* other) const { return other && other->Id == Id; }
  /// Whether the two continue a winning run.
  virtual bool Matches(const ReelItem* other) const;
  /// The symbol's part of a pay-table key.
  virtual std::string GetStringKey() const;

  bool WildMatches(const ReelItem& other) const;
  std::string ToString() const;

  const ReelItemType Id;
};

/// None equals only none.
inline bool operator==(const Symbol& a, const Symbol& b) { return a ? a->Equals(b.get()) : !b; }
inline ReelItemType IdOf(const Symbol& symbol) { return symbol ? symbol->Id : ReelItemType::None; }

/// A symbol that a machine tells apart by an id of its own.
template <class T>
class CustomReelItem : public ReelItem {
 public:
  explicit CustomReelItem(T customId, const ReelItemTraits& traits = {})
      : ReelItem(ReelItemType::Other, traits), CustomId(std::move(customId)) {}

  static T CustomIdOf(const Symbol& symbol) {
    const auto* custom = dynamic_cast<const CustomReelItem*>(symbol.get());
    return custom ? custom->CustomId : T{};
  }

  bool Equals(const ReelItem* other) const override {
    const auto* custom = dynamic_cast<const CustomReelItem*>(other);
    return custom && custom->CustomId == CustomId;
  }
  bool Matches(const ReelItem* other) const override { return other && (WildMatches(*other) || Equals(other)); }
  std::string GetStringKey() const override {
    if constexpr (NamedEnum<T>) {
      return std::string(EnumName(CustomId));
    } else {
      return (std::ostringstream() << CustomId).str();
    }
  }

  const T CustomId;
};

}  // namespace casino
