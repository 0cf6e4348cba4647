/*
 * Opens a step's screen unless its state reads as finished. The settings live in one Setup per
 * run, and the states are reached through the read and write functions of TouristGuideStore.
 * ToristGuide() only announces the start and the finish: a state changes when
 * SetTouristGuideState() is called.
 */
#include "framework/tutorial/tutorial.h"

#include <algorithm>

#include "framework/messages/message_bus.h"
#include "framework/nodes/screen_flags.h"
#include "framework/screens/ui_manager.h"

TouristGuideStore& TouristGuideStore::I() { return RunState<TouristGuideStore>(); }

namespace TouristGuideManager {
namespace {

using namespace TouristGuideCode;

struct Setup {
  std::string prefabsPath;
  std::vector<int> cantJumpIndexs;
  bool jumpGreenTourguide = false;
};

}  // namespace

void Init(std::string prefabPath, const std::vector<int>& cantJumpIndexs) {
  Setup& setup = RunState<Setup>();
  setup.prefabsPath = std::move(prefabPath);
  // Appends, so a second call replaces the folder but keeps the earlier steps in the list.
  setup.cantJumpIndexs.insert(setup.cantJumpIndexs.end(), cantJumpIndexs.begin(), cantJumpIndexs.end());
}

const std::string& TouristGuidePrefabsPath() { return RunState<Setup>().prefabsPath; }

const std::vector<int>& CantJumpIndexs() { return RunState<Setup>().cantJumpIndexs; }

bool JumpGreenTourguide() { return RunState<Setup>().jumpGreenTourguide; }

void SetJumpGreenTourguide(bool jump) { RunState<Setup>().jumpGreenTourguide = jump; }

void ToristGuide(int index, Handle<Tracked> UIObj) {
  if (GetTouristGuideState(index) == FinishTorist) return;

  const GameAsset asset(TouristGuidePrefabsPath(), std::to_string(index));
  UIManager::I().OpenUI(asset, [asset, index, UIObj](Handle<Node> screen) {
    const Handle<TouristGuideUICtrl> step = screen->Require<TouristGuideUICtrl>();
    // These are filled before Start is sent, so that a receiver can already read them.
    step->myToutistUIAsset = asset;
    step->touristGuideUI = UIObj;
    step->nowTouristGuideIndex = index;
    MessageManger::SendMessage(TouristGuideEvent::Start, index);
    TransformExtensions::AddCloseCallback(
        screen, [index](Handle<Node>) { MessageManger::SendMessage(TouristGuideEvent::Finish, index); });
  });
}

int GetTouristGuideState(int index) {
  if (JumpGreenTourguide()) return FinishTorist;
  const TouristGuideStore::States& states = TouristGuideStore::I().read();
  // Once the skip entry exists, step 3 takes that entry's state in place of its own, unless 3 is
  // in CantJumpIndexs().
  const bool isSkipped = states.contains(JumpTouristGuideIndex) && std::ranges::count(CantJumpIndexs(), index) == 0;
  const auto state = states.find(isSkipped ? JumpTouristGuideIndex : index);
  return state == states.end() ? UnFinishTorist : state->second;
}

void SetTouristGuideState(int index, int state) { TouristGuideStore::I().write()[index] = state; }

void JumpTouristGuide() {
  // While the debug switch is on this reads as finished, so no skip is recorded.
  if (GetTouristGuideState(JumpTouristGuideIndex) == UnFinishTorist) {
    SetTouristGuideState(JumpTouristGuideIndex, FinishTorist);
  }
}

void CheckTorideAllFinishAndClearn(int step) {
  // A skipped tutorial reads as finished here and is kept. For a step that skipping does not
  // cover, its own state decides, and clearing then removes the skip entry too.
  if (GetTouristGuideState(step) != FinishTorist) TouristGuideStore::I().write().clear();
}

}  // namespace TouristGuideManager
