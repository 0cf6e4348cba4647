/*
 * Wires three buttons to one answer, true for Yes and false for No and Close, and passes it to the
 * callback given at opening.
 */
#include "ui/dialogs/quit_dialog.h"

#include "core/helpers/fun_helper.h"
#include "defs/project_message.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"

namespace {
constexpr float kAnswerSeconds = 0.5f;
}

void QuitUICtrl_Base::InitUIEvent() {
  OnClick("Content/Yes", &QuitUICtrl_Base::OnYesClick);
  OnClick("Content/No", &QuitUICtrl_Base::OnNoClick);
  OnClick("Content/Close", &QuitUICtrl_Base::OnCloseClick);
}

void QuitUICtrl::OpenUI(Callback<bool> callback) {
  UIManager::I().OpenUI<QuitUICtrl>(UITypeDefine::I().QuitUI,
                                    [callback](QuitUICtrl& dialog) { dialog.callback_ = callback; });
}

void QuitUICtrl::OnStart() { MessageManger::SendMessage(ProjectMessage::PlayerWillQuitApp); }

void QuitUICtrl::CloseUI(bool isOk) {
  if (!CloseDialog()) return;
  // Copies the callback, so the task needs nothing of the dialog, whose close is due after 0.4
  // seconds, before the answer at 0.5.
  SchudleManger::I().Schudle([callback = callback_, isOk] { FunHelper::SafeInvoke(callback, isOk); }, kAnswerSeconds);
}
