// The binding of the farm's view, which has no controller and is not among the game's screens.
#pragma once

#include "framework/screens/view_binding.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

// Binds a farm view: FindObjs keeps the fixed nodes, and a CropItem_IC, built from a plot's own
// node, gathers that plot's parts. The screen holds no CropItem_IC itself. Its one button leads to
// OnPlantButtonClick, which is empty until a derived class overrides it.
class IdleFarmUICtrl_Base : public ViewBinding<> {
 public:
  /// One plot.
  struct CropItem_IC {
    explicit CropItem_IC(const Handle<Node>& item);

    Handle<Image> landState;
    Handle<Node> plantCost;
    Handle<Text> plantCostValue;
    Handle<Node> crops;
    Handle<Image> cropIcon;
    Handle<Node> cropReward;
    Handle<Text> cropRewardValue;
    Handle<Node> cropProgress;
    Handle<Node> fullProgressValue;
    Handle<Slider> cropProgressValue;
    Handle<Node> cropGrowTip;
    Handle<Node> upgradeTip;
  };

 protected:
  void FindObjs() override;
  void InitUIEvent() override { OnClick("PlantButton", &IdleFarmUICtrl_Base::OnPlantButtonClick); }
  virtual void OnPlantButtonClick() {}

  Handle<Node> farmCrops_;
  Handle<Node> plantTip_;
  Handle<Node> hand_;
  Handle<Node> plantShovel_;
};
