/*
 * Shows the player's coins, diamonds and power, and offers static calls that fly rewards into
 * their icons. The bar registers itself as the instance that I() finds, and the static calls go
 * through it. A balance message makes that bar count up or down and float the difference, while
 * another bar just takes over the new amounts. OnDestroy() undoes both the subscription and the
 * registration made in OnAwake().
 */
#include "ui/top_bar/top_bar.h"

#include "data/player/player_game_data.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/services/instance_registry.h"
#include "platform/scene/properties.h"
#include "ui/overlay/tip_manager.h"
#include "ui/text/number_format.h"
#include "ui/transitions/ui_functions.h"

namespace {

constexpr float kCountSeconds = 0.5f;

std::string Amount(std::int64_t count) { return NumberExtention::ToMoneyStr(count); }

void ShowAmount(const Handle<Text>& counter, std::int64_t count) {
  if (counter) counter->SetText(Amount(count));
}

// The pointer to member picks the icon, so the three currencies share one path. Without a
// registered bar, or with a layout that lacks the icon, nothing flies.
void FlyInto(Handle<Node> TopBarCtrl::*iconOfBar, FlyObjType type, Vec2 start, int count, float useTime) {
  const Handle<TopBarCtrl> bar = TopBarCtrl::I();
  const Handle<Node> icon = bar ? (*bar).*iconOfBar : nullptr;
  if (!icon) return;
  // Plays the icon's animation for a piece that has finished its flight. It uses `icon` without a
  // test, so it has to stay wrapped in the Guard below.
  const auto bump = [icon](int, const Handle<Node>&) { AnimationExtension::OrderPlay(icon->Get<Animation>()); };
  TipUIManagerCtrl::MultipleFlyObj(type, start, icon->WorldPosition(), count)
      .SetTime(useTime)
      .SetPerFinish(Guard(icon, bump))
      .Start();
}

}  // namespace

Handle<TopBarCtrl> TopBarCtrl::I() { return SingleInstanceManager::I().GetInstance<TopBarCtrl>(); }

void TopBarCtrl::FlyCoin(Vec2 start, int count, float useTime) {
  FlyInto(&TopBarCtrl::CoinIcon, FlyObjType::Coin, start, count, useTime);
}

void TopBarCtrl::FlyDiamon(Vec2 start, int count, float useTime) {
  FlyInto(&TopBarCtrl::DiamonIcon, FlyObjType::Diamon, start, count, useTime);
}

void TopBarCtrl::FlyPower(Vec2 start, int count, float useTime) {
  FlyInto(&TopBarCtrl::PowerIcon, FlyObjType::Power, start, count, useTime);
}

void TopBarCtrl::Describe(Properties& properties) {
  properties("DiamonIcon", DiamonIcon);
  properties("DiammonText", DiammonText);
  properties("CoinIcon", CoinIcon);
  properties("CoinText", CoinText);
  properties("PowerIcon", PowerIcon);
  properties("PowerText", PowerText);
  properties("BackButton", BackButton);
  properties("SetButton", SetButton);
  properties("changeOffset", changeOffset_);
  properties("changeRise", changeRise_);
  properties("changeTip", changeTip_);
}

void TopBarCtrl::OnAwake() {
  using enum ProjectMessage;
  MessageManger::AddEvent(this, {CoinCountChange, DiamonCountChange, PowerDataChange}, &TopBarCtrl::OnPlayerDataChange);
  SingleInstanceManager::I().AddInstance(this);
  if (SetButton) SetButton->onClick.Add(Bind(this, &TopBarCtrl::OnClickSetButton));
  if (BackButton) BackButton->onClick.Add(Bind(this, &TopBarCtrl::OnClickBackButton));
  // The counters show the current balance from the start, without waiting for a first message.
  UpdateWealthText();
}

void TopBarCtrl::OnDestroy() {
  MessageManger::RemoveEvent(this);
  SingleInstanceManager::I().DestroyInstance(this);
}

void TopBarCtrl::InitUI(const Callback<TopBarCtrl&>& setObj) {
  setObj(*this);
  // `setObj` may have exchanged the counters of the bar, so the amounts are written again after
  // it.
  UpdateWealthText();
}

void TopBarCtrl::UpdateWealthText() {
  const PlayerGD& player = PlayerGD::r();
  ShowAmount(DiammonText, player.DiamonCount);
  ShowAmount(CoinText, player.CoinCount);
  ShowAmount(PowerText, player.GetPowerCount());
}

void TopBarCtrl::InitShowType(Callback<> onClickSet, Callback<> onClickBack) {
  onClickSet_ = std::move(onClickSet);
  onClickBack_ = std::move(onClickBack);
  // A button without an action is hidden, so a caller chooses the buttons by the callbacks it
  // passes: InitShowType({}, back) leaves only the back button.
  if (SetButton) SetButton->Owner()->SetActive(static_cast<bool>(onClickSet_));
  if (BackButton) BackButton->Owner()->SetActive(static_cast<bool>(onClickBack_));
}

Handle<Text> TopBarCtrl::CounterOf(ProjectMessage id) const {
  if (id == ProjectMessage::CoinCountChange) return CoinText;
  // Power is whatever is left over. That holds for the three messages that OnAwake() subscribes
  // to; a fourth would need a branch of its own.
  return id == ProjectMessage::DiamonCountChange ? DiammonText : PowerText;
}

void TopBarCtrl::OnPlayerDataChange(ProjectMessage id, const CountChange& change) {
  // Only the bar that I() returns plays the count and the tip, so several bars do not each show
  // the same gain.
  if (I().Get() != this) return UpdateWealthText();
  // A is the balance before and B the one after: from 1200 to 1500 the difference is 300 and the
  // tip reads "+300".
  const std::int64_t difference = change.B - change.A;
  if (difference == 0) return;

  const Handle<Text> counter = CounterOf(id);
  UICF::LerpNumberText(counter, change.A, change.B, kCountSeconds, Amount,
                       [counter, difference, offset = changeOffset_, rise = changeRise_, look = changeTip_] {
                         // Only a gain needs its sign added; Amount() already writes a loss with
                         // its minus, as in "-1,500".
                         const std::string tip = (difference > 0 ? "+" : "") + Amount(difference);
                         TipUIManagerCtrl::I().ShowFlyText(counter->Owner()->ToWorld(offset), tip, rise, {}, look);
                       });
}
