/*
 * Shows a dot for each page of cards and marks the one in view. The dots are set up at the start
 * and again a frame after a CardShowModelChange message. A tap only asks the round to change the
 * page; the marks follow from the PageChange message.
 */
#include "round_screen/toolbar/page_dots.h"

#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"
#include "round_screen/round/bingo_game_main_base.h"
#include "ui/dialogs/settings_dialog.h"

namespace {
/// With two pages this dot stands for the second, so that a layout can give the last page a look of its own.
constexpr int kLastDot = 3;
}  // namespace

void BigCardLayoutUICtrl::Describe(Properties& properties) { properties("PageButton", pageButton_); }

void BigCardLayoutUICtrl::OnStart() {
  // Guarded, because one of its calls comes a frame late, when the component may be gone.
  const Callback<> init = Guard(this, [this] { InitChangePart(BingoEngine::PanelCount()); });
  pageButton_->onClick.Add(Bind(this, &BigCardLayoutUICtrl::DoAddPage));
  MessageManger::AddEvent(this, BingoGameEvent::PageChange, &BigCardLayoutUICtrl::UpdatePageButtons);
  // InitChangePart reads the round's PagePanelCount, so it waits a frame to let the other handlers
  // of this message go first.
  MessageManger::AddEvent(this, VQEnvets::CardShowModelChange, [init] { SchudleManger::I().NextFrame(init); });
  init();
}

void BigCardLayoutUICtrl::OnDestroy() { MessageManger::RemoveEvent(this); }

void BigCardLayoutUICtrl::InitChangePart(int planeCount) {
  const int cardsPerPage = BingoGameMainBase::I()->PagePanelCount;
  const Handle<Node> dots = pageButton_->Owner();
  dots->SetActive(cardsPerPage < planeCount);
  // When one page holds all the cards, the dots stay hidden and need no setting up.
  if (!dots->IsActiveSelf()) return;

  // Eight cards at four a page make 2 pages.
  const int pages = planeCount / cardsPerPage;
  if (pages == 2) dots->Child(kLastDot)->SetSiblingIndex(1);
  for (int i = 0; i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(i < pages);
  UpdatePageButtons(1);
}

void BigCardLayoutUICtrl::UpdatePageButtons(int nowPage) {
  const Handle<Node> dots = pageButton_->Owner();
  // Pages count from 1 and children from 0, so page 2 marks child 1.
  for (int i = 0; i < dots->ChildCount(); ++i) TransformExtensions::SwapState(dots->Child(i), nowPage == i + 1);
}

void BigCardLayoutUICtrl::DoAddPage() {
  BingoGameMainBase& round = *BingoGameMainBase::I();
  // The last page leads back to the first: of 4 pages, 3 turns to 4 and 4 to 1.
  round.DoChangePage(round.NowPage < round.MaxPage ? round.NowPage + 1 : 1);
}
