/*
 * Ties the buttons of the debug row to the asset sync, the account data and the bundle folder. The
 * update button stays disabled from its click until the check finds nothing to do or SyncFinish
 * arrives.
 */
#include "shell/screens/debug_screen.h"

#include "data/download/assets_sync_manager.h"
#include "data/files/file_helper.h"
#include "data/player/pdm.h"
#include "framework/config/folder_layout.h"
#include "framework/messages/message_bus.h"
#include "platform/ui/graphics/text.h"
#include "ui/transitions/show_hide.h"

void DebugUICtrl_Base::InitUIEvent() {
  updateButton_ = OnClick("Content/DebugButtons/UpdateButton", &DebugUICtrl_Base::OnUpdateButtonClick);
  OnClick("Content/DebugButtons/ClearnData", &DebugUICtrl_Base::OnClearnDataClick);
  OnClick("Content/DebugButtons/ClearnRes", &DebugUICtrl_Base::OnClearnResClick);
  contralButton_ = OnClick("Content/ContralButton", &DebugUICtrl_Base::OnContralButtonClick);
}

// Frees the update button when a sync was needed; OnCheckFinish frees it when none was.
void DebugUICtrl::OnStart() { MessageManger::AddEvent(this, AssetsSyncEvent::SyncFinish, &DebugUICtrl::AllowUpdate); }

void DebugUICtrl::OnUpdateButtonClick() {
  updateButton_->SetInteractable(false);
  AssetsSyncManager::I().CheckNeedSync(Bind(this, &DebugUICtrl::OnCheckFinish));
}

void DebugUICtrl::OnCheckFinish(bool needSync) {
  // The main scene starts the download after any check, and a second one would write the same files.
  if (!needSync) AllowUpdate();
}

void DebugUICtrl::OnClearnDataClick() { PDM::ClearnData(); }

void DebugUICtrl::OnClearnResClick() { FileHelper::CleanDirectory(CFDefine::ResDir()); }

void DebugUICtrl::OnContralButtonClick() {
  // The flag starts as false, so the first click passes true and turns the label to "<", and the
  // next one passes false and restores ">".
  nowIshow_ = !nowIshow_;
  ShowHideSwaperExtention::ChildsShowHideSwap(debugButtons_, nowIshow_);
  for (const Handle<Text>& label : contralButton_->Owner()->GetAllInTree<Text>()) label->SetText(nowIshow_ ? "<" : ">");
}
