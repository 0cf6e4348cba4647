// A row layout that announces each time that it places its children.
#pragma once

#include "core/signal.h"
#include "platform/ui/layout/layout_group.h"

class EventHorizontalLayoutGroup : public RowLayout {
 public:
  /// The children are still at their old places, and then at their new ones.
  Signal<> OnReBuildStart;
  Signal<> OnRebuildEnd;

 protected:
  void Arrange(std::span<Node* const> children) override {
    OnReBuildStart();
    RowLayout::Arrange(children);
    OnRebuildEnd();
  }
};
