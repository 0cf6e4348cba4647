/*
 * Keeps a scene object for each cell of a scrolling grid and sorts touches into gestures. The grid
 * calls back through the Do... methods, which bring the objects into line with their cells. Each
 * frame OnUpdate() follows one press by its touch id: it begins on this node, takes on the first
 * gesture that fits, keeps it until the end and then reports it. The gestures only raise callbacks
 * and do not move or scale the grid themselves.
 */
#include "ui/grid/touch_grid.h"

#include <algorithm>
#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/frame_time.h"

namespace {
constexpr double kLongPressSeconds = 0.3;
/// A press that stays within this share of the screen's width counts as still.
constexpr float kStillShare = 0.01f;
/// This many notches forward double the size, and this many back halve it.
constexpr float kNotchesToDouble = 5;
constexpr float kNotchesToHalve = 4;

// On a screen 1080 wide this is 10.8.
float StillDistance() { return kStillShare * static_cast<float>(Screen::Size().width); }
bool HasTwoFingers() { return Input::Touches().size() >= 2; }
float FingerDistance() { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); }
// Call it only after HasTwoFingers(), as first(2) needs two touches.
bool HaveFingersMoved() { return std::ranges::count(Input::Touches().first(2), TouchPhase::Moved, &Touch::phase) > 0; }
// Unchecked, but right for this grid: CreateGrid() passes no creator, so SuperGird makes each cell
// a ColorGridNode.
ColorGridNode& AsCell(GridNode& node) { return static_cast<ColorGridNode&>(node); }
}  // namespace

void DragFixCountGrid::CreateGrid(Handle<Node> nodePrefab, int dataHoriCount, int dataVertCount, float nodeWith,
                                  float nodeHeight, int startDataIndex, Vec2 startPos) {
  // Has to come before the new grid replaces the old one, through whose cells the objects are
  // found.
  DestroyCellObjects();
  nodePrefab_ = std::move(nodePrefab);
  nodeStartSize_ = {nodeWith, nodeHeight};
  grid = std::make_unique<SuperGird<ColorGridNode>>(this, dataHoriCount, dataVertCount, nullptr);
  grid->SetGridData(activeSize(), nodeWith, nodeHeight, startPos, startDataIndex);
  grid->CreateGridNodes();
}

void DragFixCountGrid::DestroyCellObjects() {
  for (int row = 0; grid && row < grid->vertCount(); ++row) {
    for (const ColorGridNode* cell : grid->GetHoriNodes(row)) {
      if (cell->obj) cell->obj->Destroy();
    }
  }
}

void DragFixCountGrid::UpdateGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight) {
  if (grid) grid->RebuildGrid(startPos, startDataIndex, nodeWidth, nodeHeight);
}

void DragFixCountGrid::DoScale(float value) {
  // The scale applies to the first size and not to the present one, so 1.5 given twice is still
  // 1.5.
  nowScale = value;
  if (grid) grid->DoScale(value, nodeStartSize_.x, nodeStartSize_.y);
}

Vec2 DragFixCountGrid::GetPosByDataIndex(int dataIndex) const {
  const ColorGridNode* cell = grid ? grid->GetNodeByDataIndex(dataIndex) : nullptr;
  return cell && cell->obj ? cell->obj->WorldPosition() : Vec2();
}

void DragFixCountGrid::DoCreateNode(GridNode& node) {
  if (!nodePrefab_) return;
  ColorGridNode& cell = AsCell(node);
  cell.Init(nodePrefab_->Clone(Owner()));
  cell.obj->SetActive(true);
  cell.UpdateSize();
  onGridNodeCreate(cell);
}

void DragFixCountGrid::DoChangeDataIndex(GridNode& node) {
  ColorGridNode& cell = AsCell(node);
  cell.UpdateTouchObjPos();
  cell.UpdateText();
  onGridNodeUpdateDataIndex(cell);
}

void DragFixCountGrid::DoMoveNode(GridNode& node) { AsCell(node).UpdateTouchObjPos(); }

void DragFixCountGrid::DoRebuildGird(GridNode& node) {
  AsCell(node).UpdateSize();
  // A rebuild may also have renumbered the cell.
  DoChangeDataIndex(node);
}

void DragFixCountGrid::OnUpdate() {
  const std::span<const Touch> touches = Input::Touches();
  if (!press_) {
    if (!touches.empty()) BeginPress(touches.front());
    return;
  }
  // Found by id, since the touch may change its place in the list as other fingers come and go.
  const auto touch = std::ranges::find(touches, press_->touch, &Touch::id);
  // It was lifted while the node was switched off.
  if (touch == touches.end()) return EndPress();

  press_->gesture == GridOpreationType::None ? Recognise(*touch) : FollowGesture(*touch);
  // A callback may have destroyed this component, so IsAlive() comes before any further use of the
  // press.
  if (!IsAlive() || touch->phase != TouchPhase::Ended) return;
  // Lifted before any gesture was recognised, so it is a click. It is stored first for EndPress()
  // to report.
  if (press_->gesture == GridOpreationType::None) {
    press_->gesture = GridOpreationType::Click;
    onClickGrid(LocalPointOf(*touch));
  }
  EndPress();
}

void DragFixCountGrid::BeginPress(const Touch& touch) {
  if (touch.phase != TouchPhase::Began || NodeAt(touch.position) != Owner()) return;
  press_ = Press{touch.id, touch.position, FrameTime::Real()};
  onGridOpreationStart(touch.position);
}

void DragFixCountGrid::Recognise(const Touch& touch) {
  // The order decides: a second finger beats movement, and movement beats time. Once chosen, a
  // gesture stays, so a drag does not turn into a pinch.
  if (HasTwoFingers()) {
    press_->gesture = GridOpreationType::Scale;
    // At least 1, because the scale is a division by this distance.
    press_->scaleStartDistance = std::max(FingerDistance(), 1.f);
  } else if (glm::distance(touch.position, press_->startPos) > StillDistance()) {
    press_->gesture = GridOpreationType::Drag;
    // Steps count from here, so the way covered before the drag was recognised causes no jump.
    press_->lastDragPos = LocalPointOf(touch);
  } else if (FrameTime::Real() - press_->startTime > kLongPressSeconds) {
    press_->gesture = GridOpreationType::LongTouch;
  }
}

void DragFixCountGrid::FollowGesture(const Touch& touch) {
  const Vec2 point = LocalPointOf(touch);
  switch (press_->gesture) {
    case GridOpreationType::Drag:
      return onGridDrag(point - std::exchange(press_->lastDragPos, point));
    case GridOpreationType::LongTouch:
      if (glm::distance(touch.position, pointerLastFrmaePos_) < StillDistance()) return;
      pointerLastFrmaePos_ = touch.position;
      return onLongTochGrid(point);
    case GridOpreationType::Scale:
      // Measured against the start of the pinch, not the last frame: 200 at the start and 300 now
      // gives 1.5.
      if (HasTwoFingers() && HaveFingersMoved()) onScaleGrid(FingerDistance() / press_->scaleStartDistance);
      return;
    default:
      return;
  }
}

// The press is cleared before the callback runs. There must be one, as its gesture is read without
// a test.
void DragFixCountGrid::EndPress() { onGridOpretionOver(std::exchange(press_, std::nullopt)->gesture); }

void DragFixCountGrid::OnWheel(const PointerEvent& event) {
  const float notches = event.wheel.y;
  // 5 notches forward give 1 + 5 / 5 = 2, and 4 back give 4 / (4 + 4) = 0.5. The division keeps
  // the factor above 0 however far the wheel turns back.
  onScroll(notches > 0 ? 1 + notches / kNotchesToDouble : kNotchesToHalve / (kNotchesToHalve - notches));
}
