// General-purpose records of one to six values, in fields named A to F. In JSON they are objects with those members.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/objects/any_value.h"

template <class... Types>
struct CTuple;

namespace tuple_detail {

template <std::size_t Index, class T>
struct Field;

#define BINGO_DECLARE_FIELD(index, X)                          \
  template <class T>                                           \
  struct Field<index, T> {                                     \
    static constexpr const char* kName = #X;                   \
    static T& Of(Field& field) { return field.X; }             \
    static const T& Of(const Field& field) { return field.X; } \
    T X{};                                                     \
  };
BINGO_DECLARE_FIELD(0, A)
BINGO_DECLARE_FIELD(1, B)
BINGO_DECLARE_FIELD(2, C)
BINGO_DECLARE_FIELD(3, D)
BINGO_DECLARE_FIELD(4, E)
BINGO_DECLARE_FIELD(5, F)
#undef BINGO_DECLARE_FIELD

template <std::size_t Index, class... Types>
using FieldAt = Field<Index, std::tuple_element_t<Index, std::tuple<Types...>>>;

/// What both families of tuples know about their fields, given the list of types.
template <class Indexes, class... Types>
struct Layout;

template <std::size_t... Index, class... Types>
struct Layout<std::index_sequence<Index...>, Types...> {
  struct Fields : Field<Index, Types>... {};

  static auto Tie(auto& tuple) { return std::tie(Field<Index, Types>::Of(tuple)...); }

  static void Visit(auto& tuple, auto& visit) {
    (visit(Field<Index, Types>::kName, Field<Index, Types>::Of(tuple)), ...);
  }

  static std::any Read(const auto& tuple, int index) {
    constexpr int kLast = sizeof...(Types) - 1;
    if (index < 0 || index > kLast) {
      throw std::out_of_range("this index max " + std::to_string(kLast) + "! but input " + std::to_string(index));
    }
    std::any value;
    ((index == Index ? void(value = Field<Index, Types>::Of(tuple)) : void()), ...);
    return value;
  }

  static void Write(auto& tuple, int index, const std::any& value) {
    ((index == Index ? void(Field<Index, Types>::Of(tuple) = FromAny<Types>(value)) : void()), ...);
  }
};

template <class... Types>
using LayoutOf = Layout<std::index_sequence_for<Types...>, Types...>;

template <class List, std::size_t... Index>
CTuple<std::tuple_element_t<Index, List>...> Prefix(std::index_sequence<Index...>);

template <class... Types>
using WithoutLast = decltype(Prefix<std::tuple<Types...>>(std::make_index_sequence<sizeof...(Types) - 1>()));

/// Access by index, over the ReadField and WriteField of `Self`.
template <class Self>
struct Indexed {
  /// Throws std::out_of_range for a bad index and std::bad_any_cast for another type than the field's.
  template <class T>
  T Get(int index) const {
    return FromAny<T>((*this)[index]);
  }
  /// Does nothing for a bad index.
  template <class T>
  void Set(int index, T value) {
    static_cast<Self&>(*this).WriteField(index, ToAny(std::move(value)));
  }
  std::any operator[](int index) const { return static_cast<const Self&>(*this).ReadField(index); }
};

}  // namespace tuple_detail

/// The base of every CTuple.
template <>
struct CTuple<> : tuple_detail::Indexed<CTuple<>> {
  virtual ~CTuple() = default;
  virtual std::any ReadField(int index) const = 0;
  virtual void WriteField(int index, const std::any& value) = 0;

  template <class... Types>
  static CTuple<Stored<Types>...> Create(Types... values) {
    return {std::move(values)...};
  }

  /// The tuple of the first items of a std::vector<std::any>; nothing when `obj` holds anything else.
  template <class... Types>
  static std::optional<CTuple<Types...>> DeBox(const std::any& obj) {
    const auto* items = std::any_cast<std::vector<std::any>>(&obj);
    if (!items) return std::nullopt;
    if (items->size() < sizeof...(Types)) throw std::out_of_range("too few values for the tuple");
    auto item = items->begin();
    return CTuple<Types...>{FromAny<Types>(*item++)...};
  }
};

/// A tuple is also a tuple of each shorter prefix of its types. Hold it in a shared_ptr where it has to be shared.
template <class... Types>
struct CTuple : tuple_detail::WithoutLast<Types...>, tuple_detail::FieldAt<sizeof...(Types) - 1, Types...> {
  CTuple() = default;
  CTuple(Types... values) { Layout::Tie(*this) = std::forward_as_tuple(std::move(values)...); }

  void VisitFields(auto&& visit) { Layout::Visit(*this, visit); }
  std::any ReadField(int index) const override { return Layout::Read(*this, index); }
  void WriteField(int index, const std::any& value) override { Layout::Write(*this, index, value); }
  bool operator==(const CTuple& other) const { return Layout::Tie(*this) == Layout::Tie(other); }

 private:
  using Layout = tuple_detail::LayoutOf<Types...>;
};

/// The same fields with no base and nothing virtual.
template <class... Types>
struct STuple : tuple_detail::LayoutOf<Types...>::Fields, tuple_detail::Indexed<STuple<Types...>> {
  STuple() = default;
  STuple(Types... values) requires(sizeof...(Types) > 0) {
    Layout::Tie(*this) = std::forward_as_tuple(std::move(values)...);
  }

  template <class... Values>
  static STuple<Stored<Values>...> Create(Values... values) {
    return {std::move(values)...};
  }

  std::any ReadField(int index) const { return Layout::Read(*this, index); }
  void WriteField(int index, const std::any& value) { Layout::Write(*this, index, value); }

 private:
  using Layout = tuple_detail::LayoutOf<Types...>;
};

namespace ST {

template <class... Types>
STuple<Stored<Types>...> N(Types... values) {
  return {std::move(values)...};
}

}  // namespace ST

namespace CT {

template <class... Types>
CTuple<Stored<Types>...> N(Types... values) {
  return {std::move(values)...};
}

/// One tuple for each position of the longest source. A source that has run out gives default values.
template <std::ranges::forward_range... Sources>
auto Concat(const Sources&... sources) {
  std::vector<CTuple<std::ranges::range_value_t<Sources>...>> rows;
  const auto next = [](auto& rest) {
    std::ranges::range_value_t<decltype(rest)> item{};
    if (rest.empty()) return item;
    item = rest.front();
    rest.advance(1);
    return item;
  };
  const auto zip = [&](auto... rests) {
    while ((!rests.empty() || ...)) rows.emplace_back(next(rests)...);
  };
  zip(std::ranges::subrange(sources)...);
  return rows;
}

/// The same for untyped sources: `func` makes each tuple.
template <std::invocable<std::any, std::any, std::any> Function>
auto Concat(const auto& srcA, const auto& srcB, const auto& srcC, Function func) {
  std::vector<std::invoke_result_t<Function, std::any, std::any, std::any>> rows;
  for (const auto& row : Concat(srcA, srcB, srcC)) rows.push_back(func(row.A, row.B, row.C));
  return rows;
}

template <std::invocable<std::any, std::any, std::any, std::any> Function>
auto Concat(const auto& srcA, const auto& srcB, const auto& srcC, const auto& srcD, Function func) {
  std::vector<std::invoke_result_t<Function, std::any, std::any, std::any, std::any>> rows;
  for (const auto& row : Concat(srcA, srcB, srcC, srcD)) rows.push_back(func(row.A, row.B, row.C, row.D));
  return rows;
}

/// Splits a sequence into a tuple of lists: `func` turns each item into an STuple with one value for each list.
template <std::ranges::input_range Source, class Function>
auto Separation(const Source& src, Function func) {
  using Row = std::invoke_result_t<Function, std::ranges::range_reference_t<const Source>>;
  return [&]<class... Types>(std::type_identity<STuple<Types...>>) {
    CTuple<std::vector<Types>...> lists;
    for (const auto& item : src) {
      const Row row = func(item);
      const auto append = [&](auto&... list) {
        std::apply([&](const auto&... value) { (list.push_back(value), ...); },
                   tuple_detail::LayoutOf<Types...>::Tie(row));
      };
      std::apply(append, tuple_detail::LayoutOf<std::vector<Types>...>::Tie(lists));
    }
    return lists;
  }(std::type_identity<Row>());
}

}  // namespace CT
