/*
 * Replaces or extends the bingo and lose steps for two families of rooms. One shows a single
 * banner in place of lit patterns, if need be after a room's own finale; the other keeps the
 * common step. In the demo both schedule RuleFinish with a delay, so that the result can be seen
 * before the run ends.
 */
#include "round_screen/cards/room_card_views.h"

#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"
#include "round_engine/round/round_events.h"

namespace {

constexpr float kBannerSeconds = 1;
constexpr float kDemoWinSeconds = 2;
constexpr float kDemoLossSeconds = 3;

void SendRuleFinish() { MessageManger::SendMessage(BingoGameEvent::RuleFinish); }

}  // namespace

// Leaves out the pop of the base class, so the mark stands at full size at once.
void SpecialBingoPanelCtrl::ShowDaubMark(BingoGridNode& cell) { cell.ShowMark(cell.selected); }

void SpecialBingoPanelCtrl::ShowBingoEffect(TaskQuence& chain) {
  if (ResultOf(chain)->BingoInfos.empty()) return chain.ExeTask();
  // The chain goes on after one second and the message follows at two, so the daub's remaining
  // steps get a start before the demo ends.
  if (IsRulePanel()) SchudleManger::I().Schudle(SendRuleFinish, kDemoWinSeconds, this);
  ShowBingoEffect(1, /*isAutoHidden=*/false);
  Tweens::Sequence(this).Wait(kBannerSeconds).Call(chain.Next());
}

void SpecialBingoPanelCtrl::ShowBingoEffectAfter(TaskQuence& chain, float seconds) {
  ShowBingoEffectAfter(chain, [seconds](TweenSequence& finale) { finale.Wait(seconds); });
}

void SpecialBingoPanelCtrl::ShowBingoEffectAfter(TaskQuence& chain, const Callback<TweenSequence&>& addFinale) {
  // The calls name the class because a room uses this from within its own override; a virtual call
  // would come straight back here.
  if (ResultOf(chain)->SpecilBingos().empty()) return SpecialBingoPanelCtrl::ShowBingoEffect(chain);
  TweenSequence finale = Tweens::Sequence(this);
  addFinale(finale);
  // Appended after the finale's own steps, so the banner waits for all of them. The chain is held
  // by reference and must live until then.
  finale.Call([this, &chain] { SpecialBingoPanelCtrl::ShowBingoEffect(chain); });
}

void SpecialBingoPanelCtrl::ShowLoseEffect(bool isAutoHidden, Callback<> hiddenCallback) {
  ClassicBingoPanelCtrl::ShowLoseEffect(isAutoHidden, std::move(hiddenCallback));
  // An auto-hidden lose banner does not end the demo's run.
  if (IsRulePanel() && !isAutoHidden) SchudleManger::I().Schudle(SendRuleFinish, kDemoLossSeconds, this);
}

void ClassicSpecialPanelCtrl::Describe(Properties& properties) {
  ClassicBingoPanelCtrl::Describe(properties);
  properties("RulerAutoFinish", RulerAutoFinish);
}

void ClassicSpecialPanelCtrl::ShowBingoEffect(TaskQuence& chain) {
  if (RulerAutoFinish && !ResultOf(chain)->BingoInfos.empty()) {
    // Scheduled for a real card too if the setting is on; RulerFinish then finds that it is not in
    // the demo and sends nothing.
    SchudleManger::I().Schudle(Bind(this, &ClassicSpecialPanelCtrl::RulerFinish), kDemoWinSeconds, this);
  }
  ClassicBingoPanelCtrl::ShowBingoEffect(chain);
}

void ClassicSpecialPanelCtrl::RulerFinish() {
  if (IsRulePanel()) SendRuleFinish();
}
