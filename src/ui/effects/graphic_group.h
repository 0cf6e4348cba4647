// One colour control for all the graphics on and below its node.
#pragma once

#include <vector>

#include "core/callback.h"
#include "platform/scene/node.h"

class Graphic;

/// Layout: Excepts. The graphics are those that there are when it wakes, switched on or not.
class GraphicGroup : public Component {
 public:
  void SetColor(const Color& color);
  /// Multiplies the cached colours, so calls do not add up.
  void MultipColor(const Color& color);
  void RestColor() { MultipColor(kWhite); }
  /// Makes the present colours the ones to multiply and to go back to.
  void CacheColor();

  void Describe(Properties& properties) override;

  std::vector<Handle<Graphic>> Excepts;

 protected:
  void OnAwake() override { Members(); }

 private:
  struct Member {
    Handle<Graphic> graphic;
    Color cachedColor;
  };

  /// Collects them on first use, since the group of a node that is switched off has not woken.
  std::vector<Member>& Members();

  std::vector<Member> members_;
  bool collected_ = false;
};

namespace GraphicGroupExtention {

/// Runs `action` on the group of `obj`. Without one it adds one when `isAdd` is set, and otherwise does nothing.
void GraphicGroupDo(const Handle<Node>& obj, const Callback<GraphicGroup&>& action, bool isAdd = false);

}  // namespace GraphicGroupExtention
