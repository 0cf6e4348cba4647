#include "platform/ui/layout/auto_layout.h"

#include <cstdint>
#include <ranges>

#include "core/run_state.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace {
/// Sizes flow both up and down the tree, so nested layouts need a few passes. Rules that contradict each other never
/// settle, hence the limit.
constexpr int kMaxPasses = 6;

struct RunningLayouts {
  std::vector<Handle<AutoLayout>> layouts;
  std::uint64_t settledRevision = 0;
};
}  // namespace

void AutoLayout::RefreshAll() {
  RunningLayouts& running = RunState<RunningLayouts>();
  if (running.settledRevision == Scene::Revision()) return;
  Settle(running.layouts);
  running.settledRevision = Scene::Revision();
}

void AutoLayout::RefreshTree(const Node& root) { Settle(root.GetAllInTree<AutoLayout>()); }

void AutoLayout::Settle(std::vector<Handle<AutoLayout>> layouts) {
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    // Backwards, since children come after their parents and are to be measured first.
    for (const Handle<AutoLayout>& layout : layouts | std::views::reverse) {
      if (layout && layout->IsEnabled()) Log::Protect("a layout", [&] { changed |= layout->Update(); });
    }
  }
}

void AutoLayout::FitNode(Fit fit, Vec2 size) const {
  if (fit == Fit::None) return;
  const Vec2 present = OwnerNode().Size();
  OwnerNode().SetSize({fit == Fit::Height ? present.x : size.x, fit == Fit::Width ? present.y : size.y});
}

void AutoLayout::OnEnable() {
  RunState<RunningLayouts>().layouts.emplace_back(this);
  Scene::MarkChanged();
}

void AutoLayout::OnDisable() { std::erase(RunState<RunningLayouts>().layouts, Handle(this)); }
