/*
 * Lays a long list along one axis with a few nodes that are reused as the view scrolls. Init
 * stores the data count, binder and prefab, while OnStart finds the scroll view; whichever runs
 * second does the building. Build measures, sizes the content for the whole data and binds the
 * starting items. After that OnScroll turns the content's offset into a first index and, when it
 * differs from the front item's, has ShowFrom rebind and LayOutItems place the nodes.
 */
#include "framework/widgets/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "framework/nodes/placement.h"
#include "framework/widgets/recycled_items.h"
#include "platform/scene/log.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/scroll_view.h"

void DynamicScrollRect::Describe(Properties& properties) { properties("Padding", Padding); }

void DynamicScrollRect::Init(int itemCount, Binder updateDataIndex, Handle<Node> itemPrefab) {
  itemDataCount_ = itemCount;
  updateDataIndex_ = std::move(updateDataIndex);
  itemPrefab_ = std::move(itemPrefab);
  isInit_ = true;
  if (HasStarted()) Build();
}

void DynamicScrollRect::ReInitItems() {
  for (DymicScrollItem& item : itemList_) Rebind(item, item.dataIndex);
}

void DynamicScrollRect::ReBuildScrollRect(int itemCount) {
  if (!isInit_) return;
  itemDataCount_ = itemCount;
  // An unmeasured list keeps the new count, which Build uses later.
  if (itemShowCount_ == 0) return;
  SizeContent();
  CreateItems();
}

void DynamicScrollRect::ClearnItems() {
  if (!isInit_) return;
  for (const DymicScrollItem& item : itemList_) {
    if (item.obj) item.obj->DestroyAtFrameEnd();
  }
  itemList_.clear();
  itemDataCount_ = 0;
  if (itemShowCount_ > 0) SizeContent();
}

void DynamicScrollRect::InitOut() {
  // Must come before the flag is cleared, because ClearnItems does nothing once isInit_ is false.
  ClearnItems();
  isInit_ = false;
}

void DynamicScrollRect::OnStart() {
  scrollRect_ = Owner()->Get<ScrollView>();
  if (scrollRect_) scrollRect_->onValueChanged.Add(Bind(this, &DynamicScrollRect::OnScroll));
  Build();
}

void DynamicScrollRect::Build() {
  if (!isInit_) return;
  if (!itemPrefab_ || !scrollRect_) return Log::Error("ItemPrefab or ScrollRect is null");
  if (scrollRect_->IsHorizontal() && scrollRect_->IsVertical()) {
    return Log::Error("DymicScrollRect dont support _scrollRect horizontal and vertical both!!!");
  }

  direction_ = scrollRect_->IsHorizontal() ? Axis::X : Axis::Y;
  itemSize_ = Along(itemPrefab_->Size(), direction_);
  itemShowCount_ = ItemsToCover(Along(Owner()->Size(), direction_), itemSize_);
  SizeContent();
  CreateItems();
}

void DynamicScrollRect::SizeContent() {
  const Handle<Node> content = scrollRect_->Content();
  const float length = Padding.x + itemSize_ * static_cast<float>(itemDataCount_) + Padding.y;
  content->SetSize(WithAxis(content->Size(), direction_, length));
}

void DynamicScrollRect::CreateItems() {
  itemList_.clear();
  int dataIndex = FirstIndexAt(ScrolledDistance());
  const int count = std::min(itemShowCount_, itemDataCount_);
  for (const Handle<Node>& obj : ShowItems(scrollRect_->Content(), itemPrefab_, count)) {
    Rebind(itemList_.emplace_back(DymicScrollItem{obj}), dataIndex++);
  }
  LayOutItems();
}

void DynamicScrollRect::OnScroll(Vec2) {
  if (itemList_.empty()) return;
  const int firstIndex = FirstIndexAt(ScrolledDistance() - Padding.x);
  if (firstIndex == itemList_.front().dataIndex) return;
  ShowFrom(firstIndex);
  LayOutItems();
}

// A shift by one place moves a single node to the other end and rebinds just that one; a longer
// jump rebinds the whole list.
void DynamicScrollRect::ShowFrom(int firstIndex) {
  const int shift = firstIndex - itemList_.front().dataIndex;
  if (shift == 1) {
    std::rotate(itemList_.begin(), itemList_.begin() + 1, itemList_.end());
    // With no more data than itemShowCount_, FirstIndexAt stays at 0, so a shift implies a full
    // list. With 5 shown, going from first index 3 to 4 gives the old front node index 4 + 5 - 1 =
    // 8.
    Rebind(itemList_.back(), firstIndex + itemShowCount_ - 1);
  } else if (shift == -1) {
    std::rotate(itemList_.begin(), itemList_.end() - 1, itemList_.end());
    Rebind(itemList_.front(), firstIndex);
  } else {
    for (DymicScrollItem& item : itemList_) Rebind(item, firstIndex++);
  }
}

void DynamicScrollRect::LayOutItems() {
  for (const DymicScrollItem& item : itemList_) {
    // The half aims at the middle of the slot. Padding 10, size 100 and index 2 give 260, which
    // becomes -260 in a vertical list and +260 in a horizontal one.
    const float distance = Padding.x + itemSize_ * (static_cast<float>(item.dataIndex) + 0.5f);
    TransformExtensions::SetLocalPositionAxis(item.obj, direction_, -distance * DirSign());
  }
}

void DynamicScrollRect::Rebind(DymicScrollItem& item, int dataIndex) {
  item.dataIndex = dataIndex;
  updateDataIndex_(item.obj, dataIndex);
}

float DynamicScrollRect::ScrolledDistance() const {
  return Along(scrollRect_->Content()->AnchoredPosition(), direction_) * DirSign();
}

int DynamicScrollRect::FirstIndexAt(float distance) const {
  const int lastFirstIndex = std::max(itemDataCount_ - itemShowCount_, 0);
  // The clamp holds the index when the view is pulled past either end. With 20 data items and 5
  // shown, the first index stays within 0 to 15.
  return std::clamp(static_cast<int>(std::floor(distance / itemSize_)), 0, lastFirstIndex);
}
