/*
 * Polls input once a frame and turns it into idle watches and back key presses. A watch alternates
 * between waiting for silence and waiting for input, and calls its action at each change. The back
 * key's releases are timed against each other, so a single press is told only after the double
 * press interval has passed.
 */
#include "framework/services/input_watcher.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "framework/screens/back_key.h"
#include "platform/scene/frame_time.h"
#include "platform/ui/input/input.h"

void PlayerInputManager::CheckNoInput(float outTime, NoInputAction action) {
  waitItems_.push_back(
      std::make_shared<WaitItem>(WaitItem{WaitType::WaitNoInput, FrameTime::Now(), outTime, std::move(action)}));
}

void PlayerInputManager::RemoveNoInput(const NoInputAction& action) {
  const auto oldest = std::ranges::find(waitItems_, action, &WaitItem::action);
  // Items are shared with the copy that OnUpdate() walks, so an action can remove a watch whose
  // turn is still to come this frame; None makes UpdateWatch() pass over it.
  if (oldest == waitItems_.end()) return;
  (*oldest)->type = WaitType::None;
  waitItems_.erase(oldest);
}

void PlayerInputManager::OnUpdate() {
  const bool hasInput = !Input::Touches().empty() || Input::WasAnythingPressed();
  // A copy, since actions add and remove watches.
  for (const auto& item : std::vector(waitItems_)) UpdateWatch(*item, hasInput);
  if (canUseEscapeBack) UpdateBackKey();
}

void PlayerInputManager::UpdateWatch(WaitItem& item, bool hasInput) {
  if (hasInput) item.lastInputTime = FrameTime::Now();

  // The type changes before the action runs, so an action that removes its own watch leaves it at
  // None.
  if (item.type == WaitType::WaitReInput && hasInput) {
    item.type = WaitType::WaitNoInput;
    FunHelper::SafeInvoke(item.action, false, true);
  } else if (item.type == WaitType::WaitNoInput && FrameTime::Now() - item.lastInputTime > item.noInputOutTime) {
    item.type = WaitType::WaitReInput;
    FunHelper::SafeInvoke(item.action, true, false);
  }
}

void PlayerInputManager::UpdateBackKey() {
  const double sinceLastPress = FrameTime::Now() - lastPressEscape_;
  if (Input::WasKeyReleased(Key::Back)) {
    // With an interval of 0.2, releases at 1.00 and 1.15 make a double press; a lone release at
    // 1.00 is told in the first frame after 1.20.
    const bool isDouble = isWaitEscape_ && sinceLastPress < doublePressInterval;
    isWaitEscape_ = !isDouble;
    lastPressEscape_ = FrameTime::Now();
    // Twice over a dialog closes that dialog only, and not what lies beneath it as well.
    if (isDouble && !BackKey::Press()) onDoublePrss();
  } else if (isWaitEscape_ && sinceLastPress > doublePressInterval) {
    isWaitEscape_ = false;
    if (!BackKey::Press()) onAnglePress();
  }
}
