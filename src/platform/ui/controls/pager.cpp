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

std::vector<Handle<Node>> Pager::Pages() const {
  std::vector<Handle<Node>> pages;
  if (!Content()) return pages;
  for (const auto& child : Content()->ChildNodes()) {
    if (child->IsActiveSelf()) pages.emplace_back(child.get());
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
  const std::vector<Handle<Node>> pages = Pages();
  const Vec2 slot = content.Parent()->Size();
  if (pages == placedPages_ && slot == placedSlot_) return;
  placedPages_ = pages;
  placedSlot_ = slot;

  // The content is one slot large, so that a page which stretches gets the size of the window; the later pages lie
  // beside it.
  content.Fill();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Vec2 center = content.LocalRect().Center() + Vec2{slot.x * static_cast<float>(i), 0};
    pages[i]->SetLocalPosition(center - pages[i]->LocalRect().Center());
  }
  StopMoving();
  content.SetLocalPosition(PositionOf(ClampedPage(page_)));
}

Rect Pager::ContentRect() const {
  Rect rect = Content()->LocalRect();
  rect.max.x = rect.min.x + PageWidth() * static_cast<float>(std::max(PageCount(), 1));
  return rect;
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
