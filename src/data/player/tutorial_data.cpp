/*
 * Saves the tutorial's step states as a player record and serves them to the tutorial.
 */
#include "data/player/tutorial_data.h"

#include "framework/tutorial/tutorial.h"

namespace {
constexpr std::string_view kSaveKey = "CFramework_CoreDatas_ccff";
}

void CFWCDatas::ServeTutorial() {
  // The record is looked up at each call, so nothing here holds on to one particular instance.
  TouristGuideStore::I().read = []() -> const TouristGuideStore::States& { return r().TouritstGuideData; };
  TouristGuideStore::I().write = []() -> TouristGuideStore::States& { return w().TouritstGuideData; };
}

std::shared_ptr<CFWCDatas> CFWCDatas::Create() { return Init(kSaveKey); }

void CFWCDatas::InnerSave(bool immediately) { SaveUnder(kSaveKey, immediately); }
