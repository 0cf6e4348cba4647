// A box or a sphere around a node's position in the world. The node's rotation and scale do not count.
#pragma once

#include "core/enum_names.h"
#include "platform/scene/node.h"

enum class SpaceAraeType { Box, Sphere };

constexpr auto NamesOf(SpaceAraeType) {
  return NameTable<SpaceAraeType>({{SpaceAraeType::Box, "Box"}, {SpaceAraeType::Sphere, "Sphere"}});
}

/// Layout: AreaType, Radius, Size, IsDrawGizmos.
class SpaceArae final : public Component {
 public:
  Vec3 Min() const { return Center() - HalfExtent(); }
  Vec3 Max() const { return Center() + HalfExtent(); }
  /// The surface counts as inside.
  bool PointInArea(Vec3 point) const;
  /// The nearest point inside.
  Vec3 ClampPoint(Vec3 point) const;
  Vec3 RandomPoint() const;

  void Describe(Properties& properties) override;

  SpaceAraeType AreaType = SpaceAraeType::Box;
  float Radius = 1;
  Vec3 Size{1, 1, 1};
  /// Outlines the area on the screen, as an aid while placing it.
  bool IsDrawGizmos = false;

 protected:
  void OnLateUpdate() override;

 private:
  bool IsBox() const { return AreaType == SpaceAraeType::Box; }
  Vec3 Center() const;
  Vec3 HalfExtent() const { return IsBox() ? Size / 2.f : Vec3(Radius); }
  Vec3 Toward(Vec3 point, float distance) const;
};
