// A sideways scroll view that comes to rest on whole pages. Its pages are the switched-on children of its content; it
// sizes the content itself, gives each page a slot the size of the window, and centres the page in it.
//
//   <node name="Pages" size="1100 520"> <Pager/> <node name="Content"/> </node>
#pragma once

#include "platform/ui/controls/scroll_view.h"

class Pager : public ScrollView {
 public:
  Pager() { SetAxes(/*horizontal=*/true, /*vertical=*/false); }

  /// The new page, as soon as it is chosen.
  Signal<int> onPageChanged;

  /// Makes the node the last child of the content, and switches it on.
  void AddPage(const Handle<Node>& page);
  int PageCount() const { return static_cast<int>(Pages().size()); }
  /// Counted from 0.
  int CurrentPage() const { return page_; }

  /// Both clamp the index to the pages there are.
  void JumpToPage(int page);
  void TurnToPage(int page);

 protected:
  Rect ContentRect() const override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  /// A pager never drifts: every release glides to a page.
  void Coast(float) override {}
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::vector<Handle<Node>> Pages() const;
  float PageWidth() const { return Content()->Parent()->Size().x; }
  int ClampedPage(int page) const;
  Vec2 PositionOf(int page) const;
  void PlacePages();
  void Choose(int page);

  int page_ = 0;
  /// As PlacePages() last found them.
  std::vector<Handle<Node>> placedPages_;
  Vec2 placedSlot_;
  double nextWheelTime_ = 0;
};
