// The random player's own source of chance, apart from the game's so that neither shifts the other's draws.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(engine_()); }
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
  bool Chance(double probability) { return Between(0, 1) < probability; }

  /// Any item of a list that is not empty.
  template <class List>
  const auto& OneOf(const List& list) {
    return list[engine_() % std::size(list)];
  }

  /// The same, in proportion to `weightOf(item)`.
  template <class List, class Weight>
  const auto& OneOf(const List& list, Weight weightOf) {
    std::vector<double> weights;
    for (const auto& item : list) weights.push_back(std::invoke(weightOf, item));
    return list[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine_)];
  }

 private:
  std::mt19937 engine_;
};
