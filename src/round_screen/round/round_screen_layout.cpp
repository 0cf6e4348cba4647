// How the round screen arranges its cards: two big ones to a page, or all of them small on one.
#include "data/player/player_options.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/screen_adaptation.h"
#include "framework/tweens/value_tween.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/layout_group.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/round_screen.h"

namespace {

constexpr int kBigCardsPerPage = 2;
constexpr float kPageTurnSeconds = 0.3f;

constexpr float kSmallScale = 0.6f;
/// Small cards grow with a taller window up to the limit, and beyond it take the largest scale.
constexpr float kSmallScaleLimit = 0.63f;
constexpr float kLargestSmallScale = 0.635f;

struct SmallGrid {
  int columns;
  Vec2 spacing;
};

// Up to four cards stand in two columns with a wide gap of 200. Five or more need a third column,
// and the gap shrinks to 20.
SmallGrid SmallGridFor(int cards) {
  constexpr int kMostInTwoColumns = 4;
  return cards <= kMostInTwoColumns ? SmallGrid{2, {200, 18}} : SmallGrid{3, {20, 18}};
}

}  // namespace

bool VesperQuillContentCtrl::IsSmallCard() {
  // One or two cards fit on a single page of big ones, so for them the player's setting has no
  // effect.
  return BingoEngine::PanelCount() > kBigCardsPerPage && PlayerGOD::r().IsSmallCardModel;
}

// Runs once as the screen loads and again at each switch between big and small. The page size has
// to be set before CountPages, and panelContaner_ before the cards are moved into it.
void VesperQuillContentCtrl::InitUICardModelData() {
  isSmallPanel_ = IsSmallCard();
  PagePanelCount = isSmallPanel_ ? BingoEngine::PanelCount() : kBigCardsPerPage;
  CountPages();
  panelScrollRect_ = isSmallPanel_ ? smallCardScrollRect_ : bigCardScrollRect_;
  panelContaner_ = panelScrollRect_->Content();
  // The cards move while both views are on: switching one off and on again would restart or cut short its animations.
  panelScrollRect_->Owner()->SetActive(true);
  const Handle<ScrollView> unused = isSmallPanel_ ? bigCardScrollRect_ : smallCardScrollRect_;
  for (const Handle<Node>& card : unused->Content()->Children()) card->SetParent(panelContaner_);
  unused->Owner()->SetActive(false);
  // ScalePanelGrids sets the scale only for small cards, so without this line big ones would keep
  // the small scale after a switch.
  panelScale_ = Vec2(1);
  ScalePanelGrids(CameraViewAdjust::CurrentRate());
}

void VesperQuillContentCtrl::ScalePanelGrids(Vec2 rate) {
  if (isSmallPanel_) {
    const float scale = kSmallScale * rate.y;
    // At a rate of 1 the scale is 0.6, and at 1.04 it is 0.624. At 1.1 it would be 0.66, which is
    // over the limit, so 0.635 is used.
    panelScale_ = Vec2(scale > kSmallScaleLimit ? kLargestSmallScale : scale);

    const Handle<GridLayout> grid = panelContaner_->Require<GridLayout>();
    const auto [columns, spacing] = SmallGridFor(BingoEngine::PanelCount());
    grid->SetColumns(columns);
    // The rows move apart as the window grows taller: at a rate of 1.1, a cell 500 high adds 50 to
    // the gap of 18.
    grid->SetSpacing(spacing + Vec2(0, (rate.y - 1) * grid->CellSize().value().y));
  }
  for (const auto& view : PanelCtrls) view->Owner()->SetScale(panelScale_);
}

void VesperQuillContentCtrl::OnCardShowModelChange() {
  if (IsSmallCard() == isSmallPanel_) return;
  // A page turn still under way would go on scrolling the view that is about to be put away.
  StopRoutine(pageTurn_);
  InitUICardModelData();
  if (isSmallPanel_) {
    NowPage = 1;
  } else {
    SchudleManger::I().NextFrame(Guard(this, [this] { DoChangePage(1); }));
  }
}

void VesperQuillContentCtrl::GusturePageChange(float swipe) {
  const int page = NowPage + (swipe > 0 ? 1 : -1);
  // Pages wrap around. With three pages, a forward swipe on page 3 gives 4 and so page 1, and a
  // backward one on page 1 gives 0 and so page 3.
  DoChangePage(page <= 0 ? MaxPage : page > MaxPage ? 1 : page);
}

void VesperQuillContentCtrl::DoChangePage(int page) {
  if (!AllowChangePage) return;
  if (MaxPage > 1) {
    const Handle<ScrollView> pages = panelScrollRect_;
    // The scroll position runs from 1 at the first page to 0 at the last, so of three pages the
    // second lies at 0.5. A single page is excluded above, as it would divide by zero.
    const float target = 1 - static_cast<float>(page - 1) / static_cast<float>(MaxPage - 1);
    StopRoutine(pageTurn_);
    pageTurn_ = SampleTweenVaule::FloatTween(this, pages->NormalizedPosition().y, target, kPageTurnSeconds,
                                             [pages](float position) { pages->SetNormalizedY(position); });
  }
  // Changes at once, while the view is still scrolling, and before the message, so that its
  // listeners already read the new page.
  NowPage = page;
  MessageManger::SendMessage(BingoGameEvent::PageChange, page);
}
