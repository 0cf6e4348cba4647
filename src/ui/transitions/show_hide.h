// A shown and a hidden state for any node. Code asks for the state, and the layout says how the change looks:
//
//   <ShowHideSwapSet StartIsShow="false"/> <UIPositionSwaper AniAxis="Y"/> <UIAlphaSwaper UseTime="0.3"/>
//   ShowHideSwaperExtention::ShowHideSwap(board, true);
//
// The transitions themselves are in swapers.h.
#pragma once

#include <functional>
#include <vector>

#include "core/callback.h"
#include "platform/animation/tween.h"
#include "platform/scene/node.h"

class ShowHideSwaper;

/// What the transitions of one node share. Every node that has any needs one.
class ShowHideSwapSet : public Component {
 public:
  // For the transitions, to say that they have started, been put into a state, or reached one.
  void InitFinish(ShowHideSwaper& swaper);
  void SetIshowFinish(ShowHideSwaper& swaper, bool isShow);
  void SwapFinish(ShowHideSwaper& swaper, bool isShow);

  void Describe(Properties& properties) override;

  bool StartIsShow = true;
  /// Switches the node on when a show begins, and off when a hide ends.
  bool IsSetActive = true;
  bool IgnoreTimeScale = true;

 protected:
  void OnAwake() override;

 private:
  /// Those that have not started yet.
  std::vector<Handle<ShowHideSwaper>> swaperInitList_;
  /// The slowest, whose end is the end of a hide.
  Handle<ShowHideSwaper> maxUseTimeSwaper_;
};

/// The base of the transitions. Layout: UseTime, ShowEase, HideEase.
class ShowHideSwaper : public Component {
 public:
  template <class T>
  struct SwaperValue {
    T Show{};
    T Hide{};

    const T& GetValue(bool isShow) const { return isShow ? Show : Hide; }
  };
  using ValueFloat = SwaperValue<float>;
  using ValueVector2 = SwaperValue<Vec2>;
  using ValueVector3 = SwaperValue<Vec3>;
  using EaseValue = SwaperValue<Ease>;

  /// `callback` runs when the slowest has had its time, whether or not any had to move.
  static void SwapSwapers(const std::vector<Handle<ShowHideSwaper>>& swapers, bool isShow, Callback<> callback = {});

  /// The state that it is in, or on its way to.
  bool NowIshow() const { return nowIshow_; }
  /// Takes the state at once, without switching the node on. Before the start it chooses the state to start in.
  void SetIsShow(bool isShow);
  /// Animates to the state. Before the start a show waits for it, and a hide is dropped with its callback.
  void DoSwap(bool isShow, Callback<> callback = {});

  void Describe(Properties& properties) override;

  /// In seconds.
  float UseTime = 0.5f;
  EaseValue SwapEase{Ease::InQuad, Ease::OutQuad};

 protected:
  void OnStart() override;
  virtual void ShowPose(bool /*isShow*/) {}
  /// Hands Run() the tweens that lead to the state.
  virtual void ShowSwapAni(bool /*isShow*/) {}
  /// Gives the tween the ease and clock of the swap under way, and has it end when another begins.
  void Run(Tween tween);

 private:
  ShowHideSwapSet& SwapSet() const { return *Require<ShowHideSwapSet>(); }
  void ShowOnceStarted(Callback<> callback);
  void Interrupt();

  bool nowIshow_ = false;
  bool isInit_ = false;
  std::vector<Tween> tweens_;
  /// Tells the end of a swap that a later one has taken over.
  int swapCount_ = 0;
};

/// All of these do nothing for a missing node. The Childs forms reach everything below it too, active or not.
namespace ShowHideSwaperExtention {

/// Picks the transitions that take part.
using Filter = std::function<bool(const ShowHideSwaper&)>;

void ShowHideSwap(const Handle<Node>& node, bool isShow, Callback<> callback = {}, const Filter& filter = {});
void ChildsShowHideSwap(const Handle<Node>& node, bool isShow, Callback<> callback = {}, const Filter& filter = {});
// Without animation.
void SetShowHideSwap(const Handle<Node>& node, bool isShow, const Filter& filter = {});
void SetChildsShowHideSwap(const Handle<Node>& node, bool isShow, const Filter& filter = {});
/// `def` answers for a node without transitions.
bool ShowHideSwapIsShow(const Handle<Node>& node, bool def = false);

}  // namespace ShowHideSwaperExtention
