// How far the player has come in the tutorial.
#pragma once

#include <map>

#include "data/player/player_data_base.h"
#include "data/player/reachable.h"
#include "framework/tutorial/tutorial.h"

class CFWCDatas final : public PlayerDataBase<CFWCDatas> {
 public:
  std::map<int, int> TouritstGuideData;  ///< The state of each step, by its number.

  /// A step's state is finished or not; any other is taken as finished, so that no step is forced on the player again.
  void VisitFields(auto&& visit) {
    visit("TouritstGuideData", TouritstGuideData,
          Reachable::EachValue{Reachable::OneOf<2>{{TouristGuideCode::UnFinishTorist, TouristGuideCode::FinishTorist},
                                                   TouristGuideCode::FinishTorist}});
  }

  /// Makes this record the place where the tutorial keeps its states.
  static void ServeTutorial();

 private:
  friend PlayerDataBase;

  static std::shared_ptr<CFWCDatas> Create();
  void InnerSave(bool immediately) override;
};
