/*
 * Looks up the parts of the crop list and of a single crop tile by their paths in the layout, and
 * wires a tile's two buttons to the screen.
 */
#include "lobby/dormant/crop_upgrade.h"

CropUpgradeUICtrl_Base::CropItem_IC::CropItem_IC(const Handle<Node>& item)
    : cropIcon(item->Require<Image>("On/CropIcon")),
      plant(item->Require<Button>("On/Plant")),
      plantCost(item->Require<Text>("On/Plant/PlantCost")),
      collect(item->Require("On/Collect")),
      collecProgress(item->Require<Text>("On/Collect/CollecProgress")),
      plantedTip(item->Require<Button>("On/PlantedTip")),
      levelText(item->Require<Text>("LevelText")) {}

// Both handlers hold their own copy of the item, so the CropItem_IC may be a temporary. The screen
// is held by reference and must outlive the handlers.
void CropUpgradeUICtrl_Base::CropItem_IC::InitUIEvent(CropUpgradeUICtrl_Base& screen) const {
  screen.OnClick(plant, [&screen, item = *this] { screen.OnCropItem_IC_Plant_Click(item); });
  screen.OnClick(plantedTip, [&screen, item = *this] { screen.OnCropItem_IC_PlantedTip_Click(item); });
}

void CropUpgradeUICtrl_Base::FindObjs() {
  content_ = Require("Content");
  cropSelectList_ = Require("Content/CropSelectList");
  playerCoinIcon_ = Require<Image>("Content/PlayerCoin/PlayerCoinIcon");
  playerCoinCount_ = Require<Text>("Content/PlayerCoin/PlayerCoinCount");
  cropItem_ = Require("Content/CropItem");
}
