// The first-run tutorial: numbered steps, each a screen of its own, whose states are saved so that a finished step is
// never shown again. The game's screens decide which step comes when.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/game_asset.h"
#include "platform/scene/component.h"

namespace TouristGuideCode {
inline constexpr int FinishTorist = 1;
inline constexpr int UnFinishTorist = -1;
}  // namespace TouristGuideCode

/// Sent with the step's number (int) when its screen is shown, and when it closes.
enum class TouristGuideEvent { Start, Finish };

class TouristGuideUICtrl;

/// A screen that drives steps. It is the step screens that call these, not the manager.
class ITouristGuide {
 public:
  virtual ~ITouristGuide() = default;

  virtual void StartGuide(int index, TouristGuideUICtrl& ui) = 0;
  virtual void EndGuide(int index, TouristGuideUICtrl& ui) = 0;
};

/// The base of the controller on every step's root. Its fields are set between its Awake and its Start.
class TouristGuideUICtrl : public Component {
 public:
  /// The driving screen, or null once that is gone.
  ITouristGuide* TouristGuideUI() const { return dynamic_cast<ITouristGuide*>(touristGuideUI.Get()); }

  Handle<Tracked> touristGuideUI;
  /// The step screen's own address, to close it by.
  GameAsset myToutistUIAsset;
  int nowTouristGuideIndex = 0;
};

/// Where the steps' states are kept. The data layer points it at the save; until then they last for the run.
struct TouristGuideStore {
  using States = std::map<int, int>;

  static TouristGuideStore& I();

  std::function<const States&()> read = [this]() -> const States& { return unsaved; };
  /// As `read`, and has the change that follows saved.
  std::function<States&()> write = [this]() -> States& { return unsaved; };
  States unsaved;
};

namespace TouristGuideManager {

/// The entry that stands for having skipped the whole tutorial.
inline constexpr int JumpTouristGuideIndex = 10000;

/// Sets the folder of the step layouts, and adds steps that skipping does not cover.
void Init(std::string prefabPath, const std::vector<int>& cantJumpIndexs = {});
const std::string& TouristGuidePrefabsPath();
const std::vector<int>& CantJumpIndexs();

/// The debug switch that makes every step read as finished.
bool JumpGreenTourguide();
void SetJumpGreenTourguide(bool jump);

/// Opens the step unless it is finished. `UIObj` is the driving screen, an ITouristGuide.
void ToristGuide(int index, Handle<Tracked> UIObj);
int GetTouristGuideState(int index);
void SetTouristGuideState(int index, int state);
/// Skips the whole tutorial.
void JumpTouristGuide();
/// Forgets every state unless `step` is finished, so that a tutorial that was broken off starts again.
void CheckTorideAllFinishAndClearn(int step);

}  // namespace TouristGuideManager
