// Lets the objects of a round carry data that their classes do not declare. Rooms keep their per-card and per-cell
// state here. It is never saved.
#pragma once

#include <vector>

#include "core/objects/any_value.h"

/// A map of named extras, and beside it eight slots A to H. For each slot X there are:
///   GetX<T>(def, isSetDefault)  a copy of the value, or `def` for an empty slot, which then keeps it if asked to
///   EditX<T>()                  the value itself, made if need be: the way to grow a list that lives in a slot
///   SetX(data), UpdateX(updater, def), HasX() and RemoveX()
/// A value is read as exactly the type it was stored as; another type throws std::bad_any_cast.
class DataContanerBase : public LooseMap {
 public:
#define BINGO_DECLARE_SLOT(X, index)                                 \
  template <class T>                                                 \
  Stored<T> Get##X(T def = {}, bool isSetDefault = false) {          \
    return InnerGet<Stored<T>>(index, std::move(def), isSetDefault); \
  }                                                                  \
  template <class T>                                                 \
  Stored<T> Get##X(T def = {}) const {                               \
    return InnerGet<Stored<T>>(index, std::move(def));               \
  }                                                                  \
  template <class T>                                                 \
  T& Edit##X() {                                                     \
    return InnerEdit<T>(index);                                      \
  }                                                                  \
  template <class T>                                                 \
  void Set##X(T data) {                                              \
    InnerSet(index, ToAny(std::move(data)));                         \
  }                                                                  \
  template <class T, class Updater>                                  \
  T Update##X(Updater updater, T def = {}) {                         \
    return InnerUpdate<T>(index, updater, std::move(def));           \
  }                                                                  \
  bool Has##X() const { return InnerHas(index); }                    \
  void Remove##X() { InnerSetHas(index, false); }

  BINGO_DECLARE_SLOT(A, 0)
  BINGO_DECLARE_SLOT(B, 1)
  BINGO_DECLARE_SLOT(C, 2)
  BINGO_DECLARE_SLOT(D, 3)
  BINGO_DECLARE_SLOT(E, 4)
  BINGO_DECLARE_SLOT(F, 5)
  BINGO_DECLARE_SLOT(G, 6)
  BINGO_DECLARE_SLOT(H, 7)
#undef BINGO_DECLARE_SLOT

  /// Empties the extras and every slot.
  void RemoveAll();

 protected:
  /// Replaces the slots of `other` and adds the extras to its own. An extra that it already has throws.
  void CloneTo(DataContanerBase* other) const;

  DataContanerBase() = default;

 private:
  static constexpr int kSlotCount = 8;

  template <class T>
  T InnerGet(int index, T def) const {
    return InnerHas(index) ? FromAny<T>(datas_[index]) : def;
  }

  template <class T>
  T InnerGet(int index, T def, bool isAddDefault) {
    if (isAddDefault && !InnerHas(index)) InnerSet(index, def);
    return InnerGet<T>(index, std::move(def));
  }

  template <class T>
  T& InnerEdit(int index) {
    if (!InnerHas(index)) InnerSet(index, T{});
    return std::any_cast<T&>(datas_[index]);
  }

  template <class T, class Updater>
  T InnerUpdate(int index, Updater& updater, T def) {
    T updated = updater(InnerGet<T>(index, std::move(def), true));
    InnerSet(index, updated);
    return updated;
  }

  void InnerSet(int index, std::any data);
  bool InnerHas(int index) const { return (flag_ >> index & 1) != 0; }
  void InnerSetHas(int index, bool has);

  int flag_ = 0;                 ///< Bit k is set while slot k holds a value, even a null one.
  std::vector<std::any> datas_;  ///< Empty until a slot is first used: most cells never use one.
};
