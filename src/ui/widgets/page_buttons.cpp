/*
 * Copies a dot for each page and connects dots and arrows to the pager. Clicks only ask the pager
 * to turn; its page change then comes back to ShowPage(), which updates the marks.
 */
#include "ui/widgets/page_buttons.h"

#include "framework/nodes/util.h"
#include "platform/scene/properties.h"

void PageButtons::Describe(Properties& properties) {
  properties("pager", pager_);
  properties("previous", previous_);
  properties("next", next_);
  properties("dot", dot_);
}

void PageButtons::Build() {
  // Without a template no dots are made, and ShowPage() has none to mark.
  for (int page = 0; dot_ && page < pager_->PageCount(); ++page) {
    const Handle<Node> dot = dots_.emplace_back(Util::CreateObj(dot_, dot_->Parent()));
    dot->SetName("Dot" + std::to_string(page + 1));
    dot->Require<Button>()->onClick.Add(this, [this, page] { pager_->TurnToPage(page); });
  }
  // No range check here: ShowPage() hides the arrow that would lead past either end.
  previous_->onClick.Add(this, [this] { pager_->TurnToPage(pager_->CurrentPage() - 1); });
  next_->onClick.Add(this, [this] { pager_->TurnToPage(pager_->CurrentPage() + 1); });
  pager_->onPageChanged.Add(this, Bind(this, &PageButtons::ShowPage));
  ShowPage(pager_->CurrentPage());
}

void PageButtons::RequireParts() const {
  if (!dot_) return;
  dot_->Require<Button>();
  dot_->Require("On");
}

void PageButtons::ShowPage(int page) {
  for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->Require("On")->SetActive(i == page);
  previous_->Owner()->SetActive(page > 0);
  next_->Owner()->SetActive(page + 1 < pager_->PageCount());
}
