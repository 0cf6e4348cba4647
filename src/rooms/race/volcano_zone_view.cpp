// VolcanoZone's card: lava creeps towards the volcano from both sides as the streak grows, and drains when it breaks.
#include <vector>

#include "framework/animation/clip_helpers.h"
#include "rooms/race/volcano_zone.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

constexpr float kGaugeSeconds = 0.5f;
constexpr float kEruptionDelay = 0.5f;
constexpr float kEruptionSeconds = 1;

class VolcanoZoneCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    gauges_ = {Require<Image>("CollectPart/CollectSliders/Slider1/SliderVlaue1"),
               Require<Image>("CollectPart/CollectSliders/Slider2/SliderVlaue2")};
    collectMark_ = Require("CollectPart/CollectMark");
    volcano_ = Require<Animation>("CollectPart/Volcano");
    continueMark_ = Require("Marks");
    magmaEffect_ = Require("MagmaEffect");
  }

  std::vector<Handle<Image>> gauges_;
  Handle<Node> collectMark_;
  Handle<Animation> volcano_;
  /// Holds the marks of the daubs since the streak last broke, under the eruption.
  Handle<Node> continueMark_;
  Handle<Node> magmaEffect_;
};

class VolcanoZonePanelCtrl : public VolcanoZoneCtrl_Base {
 public:
  void DoCallNumberThing(int number) override {
    if (!BreaksStreak(*PanelData(), number)) return;
    SetSliderValue(0, /*animate=*/true);
    for (const Handle<Node>& mark : continueMark_->Children()) mark->Destroy();
  }

 protected:
  void OnStart() override {
    RoomView::OnStart();
    SetSliderValue(0, /*animate=*/false);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (result->SelectType != DaubKind::Nst_StartFree) PopOnto(CellOf(*result), collectMark_, continueMark_);
    // A power's daub is shown late, and must not take the gauges back to an older streak.
    if (result->Index > latestDaub_) {
      latestDaub_ = result->Index;
      SetSliderValue(static_cast<float>(StreakOf(*result)) / kVolcanoStreak, /*animate=*/true);
      if (StreakOf(*result) > 0) volcano_->Play("Rumble");
    }
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &VolcanoZonePanelCtrl::AddFinale));
  }

 private:
  void SetSliderValue(float value, bool animate) {
    for (const Handle<Image>& gauge : gauges_) {
      if (animate) {
        Tweens::Fill(gauge, value, kGaugeSeconds);
      } else {
        gauge->SetFillAmount(value);
      }
    }
  }

  void AddFinale(TweenSequence& finale) {
    finale.Wait(kEruptionDelay)
        .Call([this] {
          volcano_->Play("Wake");
          magmaEffect_->SetActive(true);
          AnimationExtension::OrderPlay(magmaEffect_->Get<Animation>());
        })
        .Wait(kEruptionSeconds)
        .Call([this] { magmaEffect_->SetActive(false); });
  }

  /// The highest Index among the daubs shown.
  int latestDaub_ = -1;
};

}  // namespace

void AddVolcanoZoneView(ComponentTable& table) { table.Add<VolcanoZonePanelCtrl>("VolcanoZonePanelCtrl"); }

}  // namespace rooms
