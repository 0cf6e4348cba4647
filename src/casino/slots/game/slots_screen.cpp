/*
 * Keeps a grid of the items that show the result cells, and uses it to place win lines and to play
 * and stop win clips. The spinners update the grid through OnSpinerItemUpdate() when they place an
 * item on a result row, so it follows the reels as items are swapped. Messages drive the rest: a
 * spin's start clears the marks, its finish sets them, and changes of bet or state refresh the
 * texts and buttons from the controller's fields.
 */
#include "casino/slots/game/slots_screen.h"

#include "casino/slots/engine/matchers.h"
#include "core/run_state.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "ui/text/number_format.h"

namespace casino {
namespace {

constexpr std::string_view kWinClip = "Win";

Handle<Animation> AnimationOf(const Handle<Node>& item) { return item ? item->GetInTree<Animation>() : nullptr; }

}  // namespace

Handle<Polyline> SlotsCF::DrawWinLine(const Cells& cells, const Handle<Node>& lineTemplate,
                                      const Handle<Node>& contaner, const std::function<Vec2(int, int)>& positionOf,
                                      float offset) {
  if (!lineTemplate || !lineTemplate->Get<Polyline>()) return {};
  std::vector<Vec2> points;
  for (const Cell& cell : cells) points.push_back(positionOf(cell->ReelIndex, cell->RowIndex));
  // Needs at least one cell, as at() throws on an empty list. Cells at x 0, 100 and 200 with an
  // offset of 50 give five points, from -50 to 250.
  points.insert(points.begin(), points.at(0) - Vec2(offset, 0));
  points.push_back(points.back() + Vec2(offset, 0));

  const Handle<Polyline> line = Util::CreateObj(lineTemplate, contaner)->Get<Polyline>();
  // The points are world positions, so the line must not read them relative to its container.
  line->SetWorldSpace(true);
  line->SetPoints(std::move(points));
  return line;
}

Handle<SlotsGameMainUI>& SlotsGameMainUI::I() { return RunState<Handle<SlotsGameMainUI>>(); }

SlotsGameMainUI::SlotsGameMainUI(Handle<SlotsGameMain> gameMain, Handle<Component> host)
    : Host(std::move(host)), gameMain(std::move(gameMain)) {
  using enum SGMEvent;
  MessageManger::AddEvent(this, {SpinStart, SmallSpinStart}, &SlotsGameMainUI::OnSpinStart);
  MessageManger::AddEvent(this, {SpinFinish, SmallSpinFinish}, &SlotsGameMainUI::OnSpinFinish);
  // SpinStart and SpinFinish thus reach two handlers, one for the marks and one for texts and
  // buttons. UserSpinTaskFinish matters for the buttons: at SpinFinish the game is not ready yet,
  // so only the later message can enable them again.
  MessageManger::AddEvent(this,
                          {BetChange, WinCountChange, SpinStart, SpinFinish, UserSpinTaskFinish, AutoSpinGroupSuspend,
                           SmallSpinFinish, SpinTypeChange},
                          &SlotsGameMainUI::UpdateUIEvent);
}

void SlotsGameMainUI::Destroy() { MessageManger::RemoveEvent(this); }

void SlotsGameMainUI::InitUI() {
  const auto wire = [this](const Handle<Button>& button, void (SlotsGameMainUI::*handler)()) {
    if (button) button->onClick.Add(this, Bind(this, handler));
  };
  wire(BetAddButton, &SlotsGameMainUI::OnBetAddClick);
  wire(BetReduceButton, &SlotsGameMainUI::OnBetReduceClick);
  wire(MaxBetButton, &SlotsGameMainUI::OnMaxBetClick);
  wire(StopAutoButton, &SlotsGameMainUI::OnStopAutoClick);
}

void SlotsGameMainUI::AddInitSpinner(const Handle<Node>& contaner) {
  if (!contaner) return;
  // The order of the children decides the reel index, and a second call adds its spinners after
  // the first ones.
  for (const Handle<Node>& child : contaner->Children()) ReelSpinners.push_back(child->Require<SlotReelSpinner>());
}

void SlotsGameMainUI::InitReelSpinners() {
  if (ReelSpinners.empty()) return;
  SpinerReelItems.assign(Engine().Reels().size(), {});
  for (int reel = 0; reel < std::ssize(ReelSpinners); ++reel) {
    const int rows = Engine().Reels().at(reel)->ResultCount();
    // The rows must exist before the spinner is set up, because CreateItems() can call back into
    // OnSpinerItemUpdate(), which writes to them with at().
    SpinerReelItems[reel].resize(rows);
    InitReelSpinner(*ReelSpinners[reel], reel, rows);
    // Items may be created as passing ones, which the callback does not record, so the grid gets
    // its first items here.
    for (int row = 0; row < rows; ++row) SpinerReelItems[reel][row] = ReelSpinners[reel]->GetItem(row);
  }
}

void SlotsGameMainUI::InitReelSpinner(SlotReelSpinner& spinner, int index, int rowCount) {
  const auto bind = [this, &spinner](const Handle<Node>& item, int dataIndex, int posIndex) {
    OnSpinerItemUpdate(spinner, item, dataIndex, posIndex);
  };
  // The spinner's own node serves as the container. Init() comes before CreateItems(), which needs
  // the template and row count; a reel without a template makes at() throw.
  spinner.Init(index, rowCount, Guard(this, bind), ReelItemTemplates.at(index), spinner.Owner());
  spinner.CreateItems(0);
}

void SlotsGameMainUI::OnSpinerItemUpdate(const SlotReelSpinner& spinner, const Handle<Node>& item, int, int posIndex) {
  const int reel = spinner.Index();
  const Cell cell = Engine().GetItem(reel, posIndex);
  // Only an item that stands for a cell enters the grid; one that passes by or pads a stop gets a
  // random symbol instead. The machine has decided the spin before the reels play, so the items
  // stacked for a stop already show the new result.
  if (cell) SpinerReelItems.at(reel).at(posIndex) = item;
  ShowSpinnerItem(cell ? cell->Id : Engine().Reels().at(reel)->RandomGetItem(), item);
}

void SlotsGameMainUI::InitWinLineEffects(const Handle<Node>& lineTemplate, const Handle<Node>& contaner, float offset) {
  // Reads the grid, so InitReelSpinners() must have run. The positions are taken once, and the
  // lines stay there when the items move on.
  const auto positionOf = [this](int reel, int row) { return GetSpinnerItem(reel, row)->WorldPosition(); };
  for (const PayLineRef& payLine : Engine().PayLines()) {
    const Handle<Polyline> line = SlotsCF::DrawWinLine(payLine->Items, lineTemplate, contaner, positionOf, offset);
    line->Owner()->SetActive(false);
    WinLineEffects.emplace(payLine->Id, line);
  }
}

Handle<Node> SlotsGameMainUI::GetSpinnerItem(int reel, int row) const {
  if (reel < 0 || reel >= std::ssize(SpinerReelItems)) return {};
  return row >= 0 && row < std::ssize(SpinerReelItems[reel]) ? SpinerReelItems[reel][row] : nullptr;
}

void SlotsGameMainUI::ForeachSpinnerItem(const Callback<int, int, Handle<Node>>& action) const {
  for (int reel = 0; reel < std::ssize(SpinerReelItems); ++reel) {
    for (int row = 0; row < std::ssize(SpinerReelItems[reel]); ++row) action(reel, row, SpinerReelItems[reel][row]);
  }
}

void SlotsGameMainUI::OprationWinLines(const Callback<Polyline&>& action,
                                       const std::optional<std::vector<int>>& showLines) const {
  for (const auto& [id, line] : WinLineEffects) {
    // No list means all lines, while an empty list means none, which is what a spin without line
    // wins passes.
    if (!showLines || std::ranges::count(*showLines, id) > 0) action(*line);
  }
}

void SlotsGameMainUI::OnSpinStart() {
  OprationWinLines([](Polyline& line) { line.Owner()->SetActive(false); });
  // When SpinStart arrives the reels have not moved yet, so the grid still names the items that
  // played for the last result.
  ForeachSpinnerItem([](int, int, const Handle<Node>& item) {
    AnimationExtension::MyStop(AnimationOf(item), kWinClip, /*isRest=*/true);
  });
}

void SlotsGameMainUI::OnSpinFinish(const SpinResult& result) {
  SpinFinishShowLine(result);
  SpinFinishShowIconWinAni(result);
}

void SlotsGameMainUI::SpinFinishShowLine(const SpinResult& result) {
  std::vector<int> winners;
  for (const auto& match : result.AllMatch) {
    // Wins of other kinds, or without a pay line, light no line; their cells still play in
    // SpinFinishShowIconWinAni().
    const auto* const lineWin = dynamic_cast<const LineMatchResult*>(match.get());
    if (lineWin && lineWin->PayLine) winners.push_back(lineWin->PayLine->Id);
  }
  OprationWinLines([](Polyline& line) { line.Owner()->SetActive(true); }, winners);
}

void SlotsGameMainUI::SpinFinishShowIconWinAni(const SpinResult& result) {
  for (const auto& match : result.AllMatch) {
    // These are the engine's live cells, so this has to run before the next spin changes them. A
    // cell that is part of two wins is asked to play twice.
    for (const Cell& cell : match->Items) {
      AnimationExtension::OrderPlay(AnimationOf(GetSpinnerItem(cell->ReelIndex, cell->RowIndex)), kWinClip);
    }
  }
}

void SlotsGameMainUI::UpdateUIEvent() {
  UpdateUIText();
  UpdateBetButtonState();
}

void SlotsGameMainUI::UpdateUIText() {
  // Both bet texts need a machine or a filled bet list: the total multiplies by the machine's pay
  // lines, and the line bet throws when the list is empty.
  if (TotalBetText) TotalBetText->SetText(NumberExtention::ToMoneyStr(gameMain->GetTotalBetCount()));
  if (LineBetText) LineBetText->SetText(NumberExtention::ToMoneyStr(gameMain->LineBetCount()));
  if (TotalWinText) TotalWinText->SetText(NumberExtention::ToMoneyStr(gameMain->TotalWinCount));
}

void SlotsGameMainUI::UpdateBetButtonState() {
  // Without both of these buttons nothing is updated, the max button included.
  if (!BetAddButton || !BetReduceButton) return;
  const bool isReady = gameMain->GameMainState == SGMState::ReadingSpin && gameMain->SpinType == SlotSpinType::Cost &&
                       !gameMain->IsAutoSpin;
  // With 3 bets the last index is 2, so at index 2 only the reduce button stays enabled. An empty
  // list gives -1, which disables raising as well.
  const bool canRaise = isReady && gameMain->LineBetIndex < LastBetIndex();
  SetBetButtonState(BetAddButton, canRaise);
  SetBetButtonState(MaxBetButton, canRaise);
  SetBetButtonState(BetReduceButton, isReady && gameMain->LineBetIndex > 0);
}

void SlotsGameMainUI::SetBetButtonState(const Handle<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace casino
