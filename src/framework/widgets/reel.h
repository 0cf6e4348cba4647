// An endless reel. Its owner moves it, and cells that leave one end come back at the other with the next data index.
#pragma once

#include <functional>
#include <vector>

#include "core/callback.h"
#include "core/objects/tuple.h"
#include "framework/nodes/axis.h"
#include "platform/scene/node.h"

/// Layout: ScrollDirection.
class LoopScrollReel : public Component {
 public:
  /// Makes a cell show the data at an index. Data indexes have no bounds, below zero or above.
  using Binder = Callback<Handle<Node>, int /*dataIndex*/, int /*posIndex*/>;

  struct ReelCell {
    float GetSizeDir(Axis dir) const { return obj ? Along(obj->Size(), dir) : 0; }
    float GetPosDir(Axis dir) const { return Along(obj->LocalPosition(), dir); }
    void UpdateObjPos(Axis dir, const std::function<float(float)>& updater) const;

    Handle<Node> obj;
    int dataIndex = 0;
    /// The cell's place among the container's children, which never changes.
    int posIndex = -1;
    /// Free for subclasses.
    Vec3 targetPos;
  };

  /// Without `contaner`, the cells go in the reel's own node.
  virtual void Init(int index, Binder updateDataIndex, Handle<Node> itemPrefab, Handle<Node> contaner = {});
  virtual void CreateItems(int startIndex = 0);
  /// Lays the cells out end to end: rightward, or downward.
  virtual void RestItemPos(float startPos);
  virtual void DoMove(float distance);
  /// The cell at a place along the reel, counted from the top or left; empty when there is none.
  virtual Handle<Node> GetItem(int posIndex) const;

  int Index() const { return index_; }
  /// The distance of the last move.
  float Speed() const { return speed_; }
  bool AllowUpdateItem() const { return allowUpdateItem_; }
  float ContanerSize() const { return moveRange_.B - moveRange_.A; }

  void Describe(Properties& properties) override;

  Axis ScrollDirection = Axis::Y;

 protected:
  /// Runs before the cells are created.
  virtual void InitInerData() {}
  /// Wraps the cells that a move has taken out of range.
  virtual void UpdateItems(float distance);
  virtual bool IsOutTheBouns(const ReelCell& item, float distance) const;

  /// +1 when data indexes grow with the position, as they do rightward; -1 downward.
  float ReelSign() const { return ScrollDirection == Axis::X ? 1.f : -1.f; }
  /// Puts the cell against `edge` on the side of `sign`, and answers its far edge.
  float PlaceAgainst(const ReelCell& cell, float edge, float sign) const;

  int index_ = 0;
  float speed_ = 0;
  /// Whether a move wraps cells.
  bool allowUpdateItem_ = true;
  /// From the top, or from the left.
  std::vector<ReelCell> reelItems_;
  Handle<Node> itemPrefab_;
  Binder itemUpdateIndex_;
  Handle<Node> contaner_;
  /// The cells that the last move wrapped.
  std::vector<ReelCell> moveOutItems_;
  /// The lowest and the highest position inside the container.
  CTuple<float, float> moveRange_;
};
