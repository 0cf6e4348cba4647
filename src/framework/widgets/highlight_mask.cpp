/*
 * Draws the image in pieces that leave the holes open. DoUpdate() gathers the targets' rectangles
 * and stores them when one is new; BuildMesh() then cuts the node's rectangle around the stored
 * ones.
 */
#include "framework/widgets/highlight_mask.h"

#include <algorithm>

#include "framework/geometry/rects.h"
#include "platform/scene/properties.h"

void HightLinghtMask::Describe(Properties& properties) {
  Image::Describe(properties);
  properties("Mask", Mask);
  properties("OtherMasks", OtherMasks);
}

void HightLinghtMask::DoUpdate() {
  std::vector<Rect> holes;
  const auto addHole = [&](const Handle<Node>& target) {
    if (target && target->IsActiveSelf()) holes.push_back(ToLocalRect(*target));
  };
  addHole(Mask);
  std::ranges::for_each(OtherMasks, addHole);

  // With A and B cut and B's node gone, only A is left; it is not new, so nothing changes.
  const auto isNew = [this](const Rect& hole) { return std::ranges::count(renderRects_, hole) == 0; };
  if (std::ranges::any_of(holes, isNew)) Change(renderRects_, std::move(holes));
}

// Only the position is converted; the size is taken over as it is.
Rect HightLinghtMask::ToLocalRect(const Node& target) const {
  return Rect::Around(OwnerNode().ToLocal(target.WorldPosition()), target.Size());
}

void HightLinghtMask::BuildMesh(Mesh& mesh) {
  if (renderRects_.empty()) return Image::BuildMesh(mesh);

  const Vec2 size = OwnerNode().Size();
  const Rect uv = ShownSprite() ? ShownSprite()->Uv() : Rect{{0, 0}, {1, 1}};
  // On a shade 200 wide with a centred pivot, x = -100 gives the sprite's left edge and x = 0 its
  // middle.
  const auto uvAt = [&](Vec2 point) { return uv.Center() + uv.Size() * point / size; };
  for (const Rect& piece : PiecesAroundHoles()) {
    mesh.AddQuad(piece, {uvAt(piece.min), uvAt(piece.max)}, GetColor(), {uv.min, uv.max});
  }
}

std::vector<Rect> HightLinghtMask::PiecesAroundHoles() const {
  std::vector<Rect> whole;
  // Splitting appends to the list that is being walked.
  std::vector<Rect> pieces{OwnerNode().LocalRect()};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A copy, because appending to the vector may move its elements.
    const Rect piece = pieces[i];
    const auto overlaps = [&](const Rect& hole) { return !piece.Intersection(hole).IsEmpty(); };
    // The parts of a split piece are tested in their turn, so a piece under two holes is cut by
    // both.
    if (const auto hole = std::ranges::find_if(renderRects_, overlaps); hole != renderRects_.end()) {
      RectExtensions::SplitByRect(piece, *hole, pieces);
    } else {
      whole.push_back(piece);
    }
  }
  return whole;
}
