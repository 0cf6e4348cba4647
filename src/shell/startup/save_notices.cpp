/*
 * Keeps a queue of notices about saving and shows them one at a time in the overlay's message
 * dialog. Tell adds a notice and starts a repeating look unless one is already running; each look
 * calls ShowNext, which shows the front notice if IsCalm allows it. The queue and the flag for a
 * running look share one state, and the two must change together, or notices would wait with
 * nobody looking. The words are chosen when a notice is shown, not when it is told.
 */
#include "shell/startup/save_notices.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string>
#include <system_error>
#include <utility>

#include "data/store/account_data_manager.h"
#include "defs/screens.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "shell/screens/loading_screen.h"
#include "ui/overlay/tip_manager.h"

namespace SaveNotices {
namespace {

// Seconds between looks, so a notice appears up to about half a second after the screen turns
// calm.
constexpr float kLookSeconds = 0.5f;

// The notices in the order they were told, the front one being next to show.
struct Waiting {
  std::deque<SaveNotice> notices;
  // True from the moment Tell starts the repeating look until ShowNext finds the queue empty.
  bool isLooking = false;
};

Waiting& State() { return RunState<Waiting>(); }

struct Words {
  std::string title;
  std::string text;
};

/// What stops the writes, as the player can act on it.
std::string FailingText() {
  // Read as the dialog is about to open, so the cause may have changed or gone since the notice
  // was queued.
  const std::error_code cause = AccountDataManager::WriteFailure();
  const std::string lead = "Your progress cannot be saved at the moment";
  const std::string rest = ". The game keeps trying.";
  // A full quota is compared by its number, as std::errc has no name for it.
  if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT) {
    return lead + ", as this device is out of space. The game keeps trying: freeing some space will help.";
  }
  if (cause == std::errc::read_only_file_system) {
    return lead + ", as the game's data folder is on a disk that cannot be written to" + rest;
  }
  if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted) {
    return lead + ", as the game is not allowed to write to its data folder" + rest;
  }
  if (cause == std::errc::not_a_directory || cause == std::errc::is_a_directory || cause == std::errc::file_exists) {
    return lead + ", as a file or folder stands where the game keeps its data" + rest;
  }
  // Other causes are given in the system's own words, in brackets. An empty code, when no failure
  // stands any more, leaves the brackets out.
  return cause ? lead + " (" + cause.message() + ")" + rest : lead + rest;
}

Words WordsFor(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::Lost:
      return {"Progress lost",
              "Your saved progress was damaged and could not be read, so it starts again from the beginning."};
    case SaveNotice::PartLost:
      return {"Progress lost",
              "Part of your saved game was damaged and could not be read, so that part starts afresh."};
    case SaveNotice::Failing:
      return {"Not saving", FailingText()};
    case SaveNotice::Working:
      return {"Saving again", "Your progress is being saved again, and all of it is kept."};
  }
  // Reached only by a value outside the four cases, which gets an empty title and text.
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
  // One look of the repeating schedule. At most one notice is taken, since the dialog it opens
  // makes IsCalm false until the player closes it.
  std::deque<SaveNotice>& notices = State().notices;
  // The queue can be empty here, when Tell has withdrawn the last notice between two looks.
  if (!notices.empty() && IsCalm()) {
    const Words words = WordsFor(notices.front());
    notices.pop_front();
    TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, words.title, words.text);
  }
  // The flag and the answer that ends the looking are the same value, so the next Tell after the
  // end starts a new look.
  State().isLooking = !notices.empty();
  return State().isLooking;
}

}  // namespace

void Tell(SaveNotice notice) {
  std::deque<SaveNotice>& notices = State().notices;
  // Good news cancels a failure still waiting: with Lost and Failing queued, Working leaves just
  // Lost. If the failure was already shown, none is found and Working is queued like other
  // notices.
  if (notice == SaveNotice::Working) {
    if (const auto failing = std::ranges::find(notices, SaveNotice::Failing); failing != notices.end()) {
      notices.erase(failing);
      return;
    }
  }
  notices.push_back(notice);
  // The exchange sets the flag and gives its old value, so a second notice told during a look does
  // not start a second loop.
  if (!std::exchange(State().isLooking, true)) SchudleManger::I().LoopSchudle(ShowNext, kLookSeconds);
}

}  // namespace SaveNotices
