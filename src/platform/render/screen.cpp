/*
 * Keeps the surface size in per-run state. A new size is raised to at least one pixel a side
 * before the scene is marked changed.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "core/run_state.h"
#include "platform/scene/scene.h"

namespace Screen {
namespace {
struct State {
  PixelSize size = kDesignSize;
};
}  // namespace

PixelSize Size() { return RunState<State>().size; }

void SetSize(PixelSize size) {
  RunState<State>().size = {std::max(size.width, 1), std::max(size.height, 1)};
  Scene::MarkChanged();
}

}  // namespace Screen
