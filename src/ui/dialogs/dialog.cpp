/*
 * Blocks input and plays the content's clip as a dialog opens, and undoes both as it closes.
 * CloseDialog passes a one-way flag, stops input, plays the closing and leaves the removal to a
 * delayed call.
 */
#include "ui/dialogs/dialog.h"

#include <utility>

#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"

namespace DialogPanel {

void Open(const Handle<Node>& content) {
  content->GetOrAdd<CanvasGroup>()->SetBlocksInput(true);
  AnimationExtension::OrderPlay(content->Get<Animation>());
}

void StopInput(const Handle<Node>& content) { content->GetOrAdd<CanvasGroup>()->SetBlocksInput(false); }

void Close(const Handle<Node>& content) {
  StopInput(content);
  AnimationExtension::ReserverPlay(content->Get<Animation>());
}

}  // namespace DialogPanel

void Dialog::OnAwake() {
  ViewBinding::OnAwake();
  DialogPanel::Open(Content());
}

void Dialog::StandAboveGuide() { Owner()->Require<Animation>()->Play("AboveGuide"); }

bool Dialog::CloseDialog(float seconds, Callback<> afterClose) {
  if (std::exchange(isClosing_, true)) return false;
  // An override of PlayClose need not call DialogPanel::Close, so input is stopped here, before it
  // runs.
  DialogPanel::StopInput(Content());
  PlayClose();
  UIManager::I().DelayColse(Address(), seconds, /*isDestroy=*/true);
  if (afterClose) SchudleManger::I().Schudle(std::move(afterClose), seconds);
  return true;
}
