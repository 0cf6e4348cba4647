// Shows a long list in a scroll view with only as many items as fit, re-binding each as it scrolls out of sight.
#pragma once

#include <deque>

#include "core/callback.h"
#include "framework/nodes/axis.h"
#include "platform/scene/node.h"

class ScrollView;

struct DymicScrollItem {
  Handle<Node> obj;
  int dataIndex = 0;
  /// Free for the list that uses the item.
  Vec3 pos;
};

/// Goes on the node of a ScrollView that scrolls one way, and whose content has its pivot on the top or left edge.
/// Layout: Padding.
class DynamicScrollRect : public Component {
 public:
  /// Makes an item show the data at an index.
  using Binder = Callback<Handle<Node>, int>;

  /// The list is built now, or when the component starts.
  void Init(int itemCount, Binder updateDataIndex, Handle<Node> itemPrefab);
  bool IsInit() const { return isInit_; }
  Handle<ScrollView> ScrollRect() const { return scrollRect_; }

  /// Binds the items again, for data that changed but kept its length.
  void ReInitItems();
  /// For data of another length; the view stays where it is.
  void ReBuildScrollRect(int itemCount);
  /// The items go at the end of the frame, so rebuild no sooner than the next.
  void ClearnItems();
  void InitOut();

  void Describe(Properties& properties) override;

  /// The space before the first item (x) and after the last (y).
  Vec2 Padding;

 protected:
  void OnStart() override;

 private:
  void Build();
  void SizeContent();
  void CreateItems();
  void OnScroll(Vec2 normalizedPosition);
  void ShowFrom(int firstIndex);
  void LayOutItems();
  void Rebind(DymicScrollItem& item, int dataIndex);
  /// Toward the end of the list is positive.
  float ScrolledDistance() const;
  /// The first data index when the view has scrolled that far.
  int FirstIndexAt(float distance) const;
  float DirSign() const { return direction_ == Axis::Y ? 1.f : -1.f; }

  Handle<ScrollView> scrollRect_;
  bool isInit_ = false;
  Handle<Node> itemPrefab_;
  Binder updateDataIndex_;
  /// 0 until the list has been measured.
  int itemShowCount_ = 0;
  int itemDataCount_ = 0;
  Axis direction_ = Axis::Y;
  float itemSize_ = 0;
  /// In the order of their data indexes, which are consecutive.
  std::deque<DymicScrollItem> itemList_;
};
