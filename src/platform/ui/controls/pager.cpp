#include "platform/ui/controls/pager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/frame_time.h"

namespace {
/// A drag turns the page once it has gone this share of the width, or would within the look-ahead.
constexpr float kTurnShare = 0.15f;
constexpr float kLookAheadSeconds = 0.15f;
/// One flick of a wheel or a touch pad is many notches, and should turn one page.
constexpr double kWheelPauseSeconds = 0.35;
}  // namespace

std::vector<Node*> Pager::Pages() const {
  std::vector<Node*> pages;
  if (!Content()) return pages;
  for (const auto& child : Content()->ChildNodes()) {
    if (child->IsActiveSelf()) pages.push_back(child.get());
  }
  return pages;
}

void Pager::AddPage(const Handle<Node>& page) {
  page->SetParent(Content());
  page->SetActive(true);
  PlacePages();
}

int Pager::ClampedPage(int page) const { return std::max(std::min(page, PageCount() - 1), 0); }

Vec2 Pager::PositionOf(int page) const {
  return {Range().max.x - static_cast<float>(page) * PageWidth(), Content()->LocalPosition().y};
}

void Pager::PlacePages() {
  if (!Content()) return;
  Node& content = *Content();
  const std::vector<Node*> pages = Pages();
  const Vec2 slot = content.Parent()->Size();
  const Vec2 size{slot.x * static_cast<float>(pages.size()), slot.y};
  if (content.AnchorMin() == Vec2(0, 0) && content.AnchorMax() == Vec2(0, 0) && content.Size() == size) return;

  // Everything hangs from the bottom left, so that a page added at the end moves none of the others.
  content.SetAnchors({0, 0}, {0, 0});
  content.SetPivot({0, 0});
  content.SetSize(size);
  content.SetAnchoredPosition({-slot.x * static_cast<float>(ClampedPage(page_)), 0});
  Vec2 center = slot / 2.f;
  for (Node* page : pages) {
    // A page that stretches would take the width of the whole content; it gets that of its slot instead.
    const Vec2 pageSize = slot * (page->AnchorMax() - page->AnchorMin()) + page->ExtraSize();
    page->SetAnchors({0, 0}, {0, 0});
    page->SetSize(pageSize);
    page->SetLocalPosition(center + pageSize * (page->Pivot() - 0.5f));
    center.x += slot.x;
  }
}

void Pager::Choose(int page) {
  if (std::exchange(page_, page) != page) onPageChanged(page);
}

void Pager::JumpToPage(int page) {
  if (!Content()) return;
  PlacePages();
  StopMoving();
  Content()->SetLocalPosition(PositionOf(ClampedPage(page)));
  Choose(ClampedPage(page));
}

void Pager::TurnToPage(int page) {
  if (!Content()) return;
  PlacePages();
  GlideTo(PositionOf(ClampedPage(page)));
  Choose(ClampedPage(page));
}

void Pager::OnEndDrag(const PointerEvent& event) {
  const bool dragged = IsDragging() && Content() && PageWidth() > 0;
  ScrollView::OnEndDrag(event);
  if (!dragged) return;

  const float pagesGone = (PositionOf(page_).x - Content()->LocalPosition().x) / PageWidth();
  const float pagesAhead = pagesGone - Velocity().x * kLookAheadSeconds / PageWidth();
  int turn = static_cast<int>(std::round(pagesGone));
  if (turn == 0 && std::abs(pagesAhead) > kTurnShare) turn = pagesAhead > 0 ? 1 : -1;
  TurnToPage(page_ + turn);
}

void Pager::OnWheel(const PointerEvent& event) {
  const float notches = event.wheel.x - event.wheel.y;
  if (!IsDraggable() || IsDragging() || notches == 0 || FrameTime::UnscaledNow() < nextWheelTime_) return;
  nextWheelTime_ = FrameTime::UnscaledNow() + kWheelPauseSeconds;
  TurnToPage(page_ + (notches > 0 ? 1 : -1));
}

void Pager::OnEnable() { JumpToPage(page_); }

void Pager::OnUpdate() {
  PlacePages();
  Choose(ClampedPage(page_));
}
