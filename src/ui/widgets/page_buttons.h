// Arrows and a row of dots that turn a pager and show where it is. A dot is a button with an "On" child.
#pragma once

#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/pager.h"

/// Layout: pager, previous, next, and for a row of dots, dot: the switched-off template that stands in it.
class PageButtons : public Component {
 public:
  /// Call it once, when the pager has all its pages.
  void Build();
  /// Throws, naming the part, when the dot that each page copies lacks its button or the part that marks its page.
  void RequireParts() const;

  void Describe(Properties& properties) override;

 private:
  void ShowPage(int page);

  Handle<Pager> pager_;
  Handle<Button> previous_;
  Handle<Button> next_;
  Handle<Node> dot_;
  std::vector<Handle<Node>> dots_;
};
