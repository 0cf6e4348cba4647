#include "shell/startup/save_notices.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "defs/screens.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "shell/screens/loading_screen.h"
#include "ui/overlay/tip_manager.h"

namespace SaveNotices {
namespace {

constexpr float kLookSeconds = 0.5f;

struct Waiting {
  std::deque<SaveNotice> notices;
  bool isLooking = false;
};

Waiting& State() { return RunState<Waiting>(); }

struct Words {
  const char* title;
  const char* text;
};

Words WordsFor(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::Lost:
      return {"Progress lost",
              "Your saved progress was damaged and could not be read, so it starts again from the beginning."};
    case SaveNotice::PartLost:
      return {"Progress lost",
              "Part of your saved game was damaged and could not be read, so that part starts afresh."};
    case SaveNotice::Failing:
      return {"Not saving",
              "Your progress cannot be saved at the moment. The game keeps trying: freeing some space on "
              "this device may help."};
    case SaveNotice::Working:
      return {"Saving again", "Your progress is being saved again, and all of it is kept."};
  }
  return {};
}

/// On the map or the bet screen, with nothing over it: a player who goes from round to round passes the bet screen.
bool IsCalm() {
  const GameAsset& screen = UIManager::I().NowUI();
  const bool isBetween = screen == UITypeDefine::I().LevelMapUI || screen == VQPUI::I().BetSelectUI;
  // Asked only then, since asking for the overlay makes it.
  if (!isBetween || LoadUICtrl::I()) return false;
  const TipUIManagerCtrl& overlay = TipUIManagerCtrl::I();
  return !overlay.IsMessageShown() && !overlay.IsSwapScencing;
}

/// True while notices wait.
bool ShowNext() {
  std::deque<SaveNotice>& notices = State().notices;
  if (!notices.empty() && IsCalm()) {
    const Words words = WordsFor(notices.front());
    notices.pop_front();
    TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, words.title, words.text);
  }
  State().isLooking = !notices.empty();
  return State().isLooking;
}

}  // namespace

void Tell(SaveNotice notice) {
  std::deque<SaveNotice>& notices = State().notices;
  if (notice == SaveNotice::Working) {
    if (const auto failing = std::ranges::find(notices, SaveNotice::Failing); failing != notices.end()) {
      notices.erase(failing);
      return;
    }
  }
  notices.push_back(notice);
  if (!std::exchange(State().isLooking, true)) SchudleManger::I().LoopSchudle(ShowNext, kLookSeconds);
}

}  // namespace SaveNotices
