// What a billiard table's layout says about its pieces. The rules and the motion are a game's own.
#pragma once

#include "core/enum_names.h"
#include "platform/scene/physics.h"
#include "platform/scene/properties.h"

namespace casino {

enum class PoolObjType { None, Cue, CueBall, ChildBall, WinObj, Floor, Cushion, CushionEnd, Hole, Camera };

constexpr auto NamesOf(PoolObjType) {
  using enum PoolObjType;
  return NameTable<PoolObjType>({{None, "None"},
                                 {Cue, "Cue"},
                                 {CueBall, "CueBall"},
                                 {ChildBall, "ChildBall"},
                                 {WinObj, "WinObj"},
                                 {Floor, "Floor"},
                                 {Cushion, "Cushion"},
                                 {CushionEnd, "CushionEnd"},
                                 {Hole, "Hole"},
                                 {Camera, "Camera"}});
}

class PoolTablePiece : public Component {
 public:
  void Describe(Properties& properties) override { properties("ObjType", ObjType); }

  PoolObjType ObjType = PoolObjType::None;
};

class PoolBall : public PoolTablePiece {
 public:
  void CachePos() { PosCache = {Owner()->WorldPosition(), Owner()->Z()}; }

  void Describe(Properties& properties) override {
    PoolTablePiece::Describe(properties);
    properties("number", number);
    properties("Radius", Radius);
  }

  int number = 0;
  float Radius = 0;
  /// The ball's body, if its node has one.
  Handle<BoxCollider> Rigidbodys;
  bool NeedResetPos = false;
  bool IsInHole = false;
  /// In the world.
  Vec3 PosCache;

 protected:
  void OnAwake() override { Rigidbodys = Owner()->Get<BoxCollider>(); }
};

/// Kept for the functions that billiard games come to share.
namespace PoolCF {}

}  // namespace casino
