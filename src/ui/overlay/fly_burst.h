// A burst of icons that fly across the screen one after another:
//
//   TipUIManagerCtrl::I().MultipleFlyObj(FlyObjType::Coin, from, to, 5).SetTime(0.6f).SetCallBack(done).Start();
#pragma once

#include "core/callback.h"
#include "core/enum_names.h"
#include "platform/scene/node.h"

/// The name is that of the overlay's template.
enum class FlyObjType { None = 0, Coin = 1, Diamon = 2, Xp = 3, Power = 4, GemPoint = 5 };

constexpr auto NamesOf(FlyObjType) {
  using enum FlyObjType;
  return NameTable<FlyObjType>(
      {{None, "None"}, {Coin, "Coin"}, {Diamon, "Diamon"}, {Xp, "Xp"}, {Power, "Power"}, {GemPoint, "GemPoint"}});
}

enum class FlyMoveType {
  Line = 0,
  Curve = 1,   ///< Swings past its goal along the shorter way.
  Bezier = 2,  ///< Bows to one side.
};

/// Times are in seconds, positions in the world.
struct MultipleFlyData {
  /// Is given the icon's place in the burst, and the icon.
  using IconCallback = Callback<int, Handle<Node>>;

  /// When empty, the overlay's template for objType.
  Handle<Node> iconTemplate;
  FlyObjType objType = FlyObjType::None;
  int count = 1;
  int maxCount = 7;
  /// Of each icon's flight.
  float time = 1;
  float interval = 0.2f;
  Vec2 startPos;
  Vec2 endPos;
  /// When false, a landed icon is left to perFinish.
  bool isDestroy = true;
  FlyMoveType moveType = FlyMoveType::Bezier;
  IconCallback perStart;
  IconCallback perFinish;
  /// Runs one interval after the last landing.
  Callback<> finish;

  MultipleFlyData& SetMoveType(FlyMoveType value) { return Set(moveType, value); }
  MultipleFlyData& SetTime(float value) { return Set(time, value); }
  MultipleFlyData& SetInterval(float value) { return Set(interval, value); }
  MultipleFlyData& SetTemplate(Handle<Node> value) { return Set(iconTemplate, std::move(value)); }
  MultipleFlyData& SetCallBack(Callback<> value) { return Set(finish, std::move(value)); }
  MultipleFlyData& SetPerStart(IconCallback value) { return Set(perStart, std::move(value)); }
  MultipleFlyData& SetPerFinish(IconCallback value) { return Set(perFinish, std::move(value)); }
  /// Adds a step to perStart, so it must come after SetPerStart().
  MultipleFlyData& SetEndScale(Vec2 scale);

  void Start() const;

 private:
  template <class T>
  MultipleFlyData& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
};
