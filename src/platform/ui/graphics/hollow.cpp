/*
 * Drops each triangle whose corners all lie strictly inside the node's rectangle, as in the middle
 * of a nine-slice bordered on all sides.
 */
#include "platform/ui/graphics/hollow.h"

#include <algorithm>
#include <utility>

#include "platform/scene/node.h"

void Hollow::ModifyMesh(Mesh& mesh) {
  const Rect area = OwnerNode().LocalRect();
  const auto isOnEdge = [&](std::uint32_t index) {
    const Vec2 point = mesh.vertices[index].position;
    return point.x <= area.min.x || point.y <= area.min.y || point.x >= area.max.x || point.y >= area.max.y;
  };
  // The old list is taken out first, because AddTriangle() refills mesh.indices.
  const std::vector<std::uint32_t> indices = std::exchange(mesh.indices, {});
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const auto triangle = std::span(indices).subspan(first, 3);
    if (std::ranges::any_of(triangle, isOnEdge)) mesh.AddTriangle(triangle[0], triangle[1], triangle[2]);
  }
}
