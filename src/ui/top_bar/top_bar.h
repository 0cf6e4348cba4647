// The player's coins, gems and powers at the top of a screen, with a settings or a back button. It keeps itself
// current, and is where rewards fly to. A layout may leave out any of its parts.
#pragma once

#include "defs/project_message.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

class TopBarCtrl : public Component {
 public:
  /// The newest bar; empty when there is none.
  static Handle<TopBarCtrl> I();

  // Icons fly from a point of the world into the newest bar, `useTime` seconds each. They change no counter.
  static void FlyCoin(Vec2 start, int count, float useTime);
  static void FlyDiamon(Vec2 start, int count, float useTime);
  static void FlyPower(Vec2 start, int count, float useTime);

  void InitUI(const Callback<TopBarCtrl&>& setObj = {});
  void UpdateWealthText();

  /// Each button shows only when it is given an action.
  void InitShowType(Callback<> onClickSet, Callback<> onClickBack);
  void InitShowToSet(Callback<> onClickSet) { InitShowType(std::move(onClickSet), {}); }
  void InitShowToBack(Callback<> onClickBack) { InitShowType({}, std::move(onClickBack)); }

  void Describe(Properties& properties) override;

  Handle<Node> DiamonIcon;
  Handle<Text> DiammonText;
  Handle<Node> CoinIcon;
  Handle<Text> CoinText;
  Handle<Node> PowerIcon;
  Handle<Text> PowerText;
  Handle<Button> BackButton;
  Handle<Button> SetButton;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void OnClickSetButton() { onClickSet_(); }
  void OnClickBackButton() { onClickBack_(); }
  void OnPlayerDataChange(ProjectMessage id, const CountChange& change);
  Handle<Text> CounterOf(ProjectMessage id) const;

  /// From a counter to where its change starts to rise, which at the top of the screen must be below it.
  Vec2 changeOffset_;
  /// How far the change rises. Where counters stand close together it must rise less, not to cross the next one.
  float changeRise_ = 50;
  /// The text that rises; empty for the overlay's.
  Handle<Node> changeTip_;
  Callback<> onClickSet_;
  Callback<> onClickBack_;
};
