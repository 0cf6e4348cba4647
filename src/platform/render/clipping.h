// Cuts convex polygons along straight lines, carrying texture coordinates and colours to the new corners.
#pragma once

#include <vector>

#include "platform/render/mesh.h"

/// Keeps the part of the polygon on the side of the line through `point` that `inward` points to.
void ClipPolygon(std::vector<Vertex>& polygon, Vec2 point, Vec2 inward);

/// Keeps the part of the polygon inside `area`.
void ClipPolygon(std::vector<Vertex>& polygon, const Rect& area);
