/*
 * Colours a whole set of graphics through one list. Members() gathers it on the first call, and
 * the colour methods all go through it, either setting a colour outright or working from the one
 * stored per graphic. GraphicGroupDo finds or adds such a group on a node and hands it to a
 * callback.
 */
#include "ui/effects/graphic_group.h"

#include <algorithm>
#include <utility>

#include "core/helpers/fun_helper.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/graphic.h"

void GraphicGroup::Describe(Properties& properties) { properties("Excepts", Excepts); }

std::vector<GraphicGroup::Member>& GraphicGroup::Members() {
  if (!std::exchange(collected_, true)) {
    for (const Handle<Graphic>& graphic : OwnerNode().GetAllInTree<Graphic>()) {
      if (std::ranges::find(Excepts, graphic) == Excepts.end()) members_.push_back({graphic, graphic->GetColor()});
    }
  }
  // Handles that have gone empty are dropped on every call, so the callers can dereference each
  // graphic without a test.
  std::erase_if(members_, [](const Member& member) { return !member.graphic; });
  return members_;
}

void GraphicGroup::SetColor(const Color& color) {
  for (const Member& member : Members()) member.graphic->SetColor(color);
}

void GraphicGroup::MultipColor(const Color& color) {
  // Starts from the stored colour, not the shown one: a cached channel of 0.8 times 0.5 gives 0.4
  // however often it is called.
  for (const Member& member : Members()) member.graphic->SetColor(member.cachedColor * color);
}

void GraphicGroup::CacheColor() {
  for (Member& member : Members()) member.cachedColor = member.graphic->GetColor();
}

void GraphicGroupExtention::GraphicGroupDo(const Handle<Node>& obj, const Callback<GraphicGroup&>& action, bool isAdd) {
  if (!obj) return;
  const Handle<GraphicGroup> group = isAdd ? obj->GetOrAdd<GraphicGroup>() : obj->Get<GraphicGroup>();
  if (group) FunHelper::SafeInvoke(action, *group);
}
