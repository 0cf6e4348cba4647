// Shows a large field of numbered cells through a fixed number of cell objects, and tells its owner of the gestures on
// it: tap, drag, long press, pinch and wheel. What they do to the grid is up to the owner.
#pragma once

#include <memory>
#include <optional>

#include "core/callback.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/input.h"
#include "platform/ui/input/pointer_handlers.h"
#include "ui/grid/color_grid_node.h"
#include "ui/grid/super_grid.h"

enum class GridOpreationType { None, Scale, LongTouch, Click, Drag };

/// Points and steps are in its node's own space unless said otherwise.
class DragFixCountGrid : public PointerTarget, public ISupuerGridDataCtrl, public WheelHandler {
 public:
  /// Without a template the cells have no objects.
  void CreateGrid(Handle<Node> nodePrefab, int dataHoriCount, int dataVertCount, float nodeWith, float nodeHeight,
                  int startDataIndex, Vec2 startPos);
  void UpdateGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight);
  /// Makes the cells that many times their first size, about the one at the centre.
  void DoScale(float value);
  void SetGridShowMinNodeWidth(float width) { gridShowMinNodeWidth_ = width; }

  /// Null outside the grid.
  ColorGridNode* GetNodeByPos(Vec2 localPos) const { return grid ? grid->GetNodeByPos(localPos) : nullptr; }
  /// In the world; the origin when no cell shows that index.
  Vec2 GetPosByDataIndex(int dataIndex) const;

  Handle<Node> panleRect() const { return Owner(); }
  Rect activeSize() const { return Rect::Around({}, OwnerNode().Size()); }
  Vec2 rectLeftUpPos() const { return activeSize().At({0, 1}); }
  bool gridIsCreated() const { return grid != nullptr; }

  void DoCreateNode(GridNode& node) override;
  void DoChangeDataIndex(GridNode& node) override;
  void DoMoveNode(GridNode& node) override;
  bool NeedDrawGrid(const GridNode&) override { return true; }
  void DoRebuildGird(GridNode& node) override;

  std::unique_ptr<SuperGird<ColorGridNode>> grid;
  float nowScale = 1;

  Callback<ColorGridNode&> onGridNodeCreate;
  /// A cell has a new data index, or was laid out anew.
  Callback<ColorGridNode&> onGridNodeUpdateDataIndex;
  /// With the press's place on the screen.
  Callback<Vec2> onGridOpreationStart;
  Callback<Vec2> onGridDrag;
  Callback<Vec2> onClickGrid;
  Callback<Vec2> onLongTochGrid;
  /// The distance between the fingers over that at the start of the pinch.
  Callback<float> onScaleGrid;
  /// A factor to scale by, always above 0.
  Callback<float> onScroll;
  Callback<GridOpreationType> onGridOpretionOver;

 protected:
  void OnUpdate() override;
  void OnWheel(const PointerEvent& event) override;

 private:
  struct Press {
    int touch;
    /// On the screen.
    Vec2 startPos;
    double startTime;
    GridOpreationType gesture = GridOpreationType::None;
    Vec2 lastDragPos{};
    float scaleStartDistance = 0;
  };

  void DestroyCellObjects();
  void BeginPress(const Touch& touch);
  void Recognise(const Touch& touch);
  void FollowGesture(const Touch& touch);
  void EndPress();
  Vec2 LocalPointOf(const Touch& touch) const { return ScreenToLocal(OwnerNode(), touch.position); }

  Handle<Node> nodePrefab_;
  Vec2 nodeStartSize_{};
  float gridShowMinNodeWidth_ = 0;
  std::optional<Press> press_;
  /// Where a long press was last reported, on the screen. It lasts from press to press.
  Vec2 pointerLastFrmaePos_{};
};
