// How far the player has come in the tutorial.
#pragma once

#include <map>

#include "data/player/player_data_base.h"

class CFWCDatas final : public PlayerDataBase<CFWCDatas> {
 public:
  std::map<int, int> TouritstGuideData;  ///< The state of each step, by its number.

  void VisitFields(auto&& visit) { visit("TouritstGuideData", TouritstGuideData); }

  /// Makes this record the place where the tutorial keeps its states.
  static void ServeTutorial();

 private:
  friend PlayerDataBase;

  static std::shared_ptr<CFWCDatas> Create();
  void InnerSave(bool immediately) override;
};
