/*
 * Builds the rules dialog by copying a page template and moving a ready block of rules into each
 * copy. FindObjs looks up the template and the blocks; OnStart fills the pager and, if the guide
 * step is unfinished, starts the guide after a short delay. The number of pages is settled before
 * the first page is made, since each page prints it.
 */
#include "round_screen/rules/rules_popup.h"

#include <algorithm>
#include <string>

#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/gift_boxes.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/sound/sound_type.h"
#include "ui/widgets/page_buttons.h"

namespace {

constexpr int kGuideStep = 6;
constexpr float kGuideDelaySeconds = 0.5f;

}  // namespace

BingoRulerCtrl_Base::RulerContentItem_IC::RulerContentItem_IC(Handle<Node> page)
    : self(std::move(page)),
      contaner(self->Require("Contaner")),
      pageInfoText(self->Require<Text>("PageInfo/PageInfoText")),
      close(self->Require<Button>("Close")) {}

void BingoRulerCtrl_Base::FindObjs() {
  runerContentList_ = Require<Pager>("Content/RunerContentList");
  rulerContentItem_ = Require("Content/RulerContentItem");
  classRuler_ = Require("Content/ClassRuler");
  specilRuler_ = Require("Content/SpecilRuler");
  giftRuler_ = Require("Content/GiftRuler");
  // Each page is made from the template, and the pages are turned by the buttons of the content.
  const RulerContentItem_IC page(rulerContentItem_);
  Require<PageButtons>("Content");
}

void RulerUICtrl::OnStart() {
  VQPCD::PlaySound(SoundType::info_show);
  InitUI();
  if (TouristGuideManager::GetTouristGuideState(kGuideStep) != TouristGuideCode::UnFinishTorist) return;
  const auto startGuide = [this] {
    // The dialog may begin to close during the half second, and the guide must not start on it
    // then.
    if (!IsClosing()) TouristGuideManager::ToristGuide(kGuideStep, this);
  };
  SchudleManger::I().Schudle(startGuide, kGuideDelaySeconds, this);
}

void RulerUICtrl::InitUI() {
  // The gifts are told of only while a round offers them.
  const bool hasGifts =
      std::ranges::any_of(BingoEngine::PerCardBetValues, [](int bet) { return GiftBoxes::Offered(bet).has_value(); });
  const int pages = hasGifts ? 2 : 1;
  if (hasGifts) AddRulerInfos(giftRuler_, 1, pages);
  // The level's own rules come last, so `pages` serves as both number and count: 2 of 2 behind the
  // gifts, or 1 of 1 without them.
  AddRulerInfos(VQPCD::IsClassic(ClassicBingoEngine::LevelConfig()) ? classRuler_ : specilRuler_, pages, pages);
  // Comes after the pages are added, so that the pager already holds them when the buttons are
  // built.
  Require<PageButtons>("Content")->Build();
}

void RulerUICtrl::AddRulerInfos(const Handle<Node>& rules, int page, int pageCount) {
  const RulerContentItem_IC item(Util::CreateObj(rulerContentItem_, runerContentList_->Content()));
  item.self->SetName("Page" + std::to_string(page));
  // The block itself is moved, not copied, so it can fill one page only.
  rules->SetParent(item.contaner);
  rules->SetActive(true);
  item.pageInfoText->SetText(std::to_string(page) + " / " + std::to_string(pageCount));
  // A single page has nothing to turn to.
  item.self->Require("PageInfo/Hint")->SetActive(pageCount > 1);
  OnClick(item.close, [this] { CloseDialog(); });
  runerContentList_->AddPage(item.self);
}
