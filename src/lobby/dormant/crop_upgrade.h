// The binding of the farm's list of crops, which has no controller and which nothing opens.
#pragma once

#include "framework/screens/view_binding.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

// Binds a crop list screen: FindObjs collects the fixed parts, while a CropItem_IC is built from
// one tile's node and passes its clicks back to the screen with a copy of itself. The click
// handlers do nothing until a derived class overrides them.
class CropUpgradeUICtrl_Base : public ViewBinding<> {
 public:
  struct CropItem_IC {
    explicit CropItem_IC(const Handle<Node>& item);
    void InitUIEvent(CropUpgradeUICtrl_Base& screen) const;

    Handle<Image> cropIcon;
    Handle<Button> plant;
    Handle<Text> plantCost;
    Handle<Node> collect;
    Handle<Text> collecProgress;
    Handle<Button> plantedTip;
    Handle<Text> levelText;
  };

 protected:
  void FindObjs() override;
  void InitUIEvent() override { OnClick("Content/Close", &CropUpgradeUICtrl_Base::OnCloseClick); }
  virtual void OnCloseClick() {}
  virtual void OnCropItem_IC_Plant_Click(const CropItem_IC&) {}
  virtual void OnCropItem_IC_PlantedTip_Click(const CropItem_IC&) {}

  Handle<Node> content_;
  Handle<Node> cropSelectList_;
  Handle<Image> playerCoinIcon_;
  Handle<Text> playerCoinCount_;
  Handle<Node> cropItem_;
};
