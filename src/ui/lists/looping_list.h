// An endless list shown through a few items. They move with the finger and coast after it, and the one that leaves an
// end comes back at the other with the next data index. The owner decides what an index outside the data shows.
#pragma once

#include <deque>

#include "core/enum_names.h"
#include "framework/widgets/recycling_list.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_handlers.h"

/// Layout: direction, content (else its own node). Indexes grow to the right, or downward.
class LoopDynamicScrollRect : public PointerTarget, public DragHandler {
 public:
  enum class Direction { Hori, Vert };
  /// Tells the owner which data index an item now shows.
  using UpdateDataIndex = Callback<Handle<Node>, int>;

  void Init(int itemCount, UpdateDataIndex updateDataIndex, Handle<Node> itemPrefab);
  /// Lays the items out from index 0; nothing before Init().
  void DoInit();
  /// Renumbers the items where they are.
  void ResetDataIndex(int startIndex);
  /// Glides until `index` is the first item, unless a drag takes over.
  void JumpToDataIndex(int index, float time);
  /// Moves every item, and recycles one at most.
  void DoMoveItems(Vec2 speed);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDraging_ = false; }

  void Describe(Properties& properties) override;

  Direction direction = Direction::Hori;
  Handle<Node> content;
  /// Units a frame.
  Vec2 velocity{};
  Callback<Vec2> onMove;

 protected:
  void OnStart() override { DoInit(); }
  void OnLateUpdate() override;
  void OnDisable() override { isDraging_ = false; }

 private:
  /// Distances are along the list, toward higher indexes.
  struct Glide {
    float distance = 0;
    float travelled = 0;
    float seconds = 0;
  };

  Handle<Node> Content() const { return content ? content : Owner(); }
  /// One unit toward higher indexes.
  Vec2 Forward() const { return direction == Direction::Hori ? Vec2(1, 0) : Vec2(0, -1); }
  float Along(Vec2 vector) const { return glm::dot(vector, Forward()); }

  void CalculateRectData();
  void CreateItems();
  void Recycle(float moved);
  void PlaceBeside(DymicScrollItem& item, const DymicScrollItem& neighbour, int side) const;
  void Renumber(int startIndex);
  void Report(const DymicScrollItem& item) const { updateDataIndex_(item.obj, item.dataIndex); }
  bool StepGlide(float elapsed, int);
  void StopGlide();

  bool isInit_ = false;
  Handle<Node> itemPrefab_;
  UpdateDataIndex updateDataIndex_;
  int itemDataCount_ = 0;
  int itemShowCount_ = 0;
  /// The area reaches this far either way along the list.
  float halfLength_ = 0;
  float itemSize_ = 0;
  std::deque<DymicScrollItem> itemList_;
  bool isDraging_ = false;
  /// The last point of the drag, in the content's space.
  Vec2 curStartPos_{};
  Glide glide_;
};

constexpr auto NamesOf(LoopDynamicScrollRect::Direction) {
  using enum LoopDynamicScrollRect::Direction;
  return NameTable<LoopDynamicScrollRect::Direction>({{Hori, "Hori"}, {Vert, "Vert"}});
}
