/*
 * Finds the parts of the farm view and of a single plot by their paths in the layout.
 */
#include "lobby/dormant/idle_farm.h"

// The paths nest: Crops holds the icon, the reward, the progress parts and the grow tip. Renaming
// that one node in the layout means changing eight of these lookups.
IdleFarmUICtrl_Base::CropItem_IC::CropItem_IC(const Handle<Node>& item)
    : landState(item->Require<Image>("LandState")),
      plantCost(item->Require("PlantCost")),
      plantCostValue(item->Require<Text>("PlantCost/PlantCostValue")),
      crops(item->Require("Crops")),
      cropIcon(item->Require<Image>("Crops/CropIcon")),
      cropReward(item->Require("Crops/CropReward")),
      cropRewardValue(item->Require<Text>("Crops/CropReward/CropRewardValue")),
      cropProgress(item->Require("Crops/CropProgress")),
      fullProgressValue(item->Require("Crops/CropProgress/FullProgressValue")),
      cropProgressValue(item->Require<Slider>("Crops/CropProgress/CropProgressValue")),
      cropGrowTip(item->Require("Crops/CropGrowTip")),
      upgradeTip(item->Require("UpgradeTip")) {}

void IdleFarmUICtrl_Base::FindObjs() {
  farmCrops_ = Require("FarmCrops");
  plantTip_ = Require("PlantButton/PlantTip");
  hand_ = Require("Hand");
  plantShovel_ = Require("PlantShovel");
}
