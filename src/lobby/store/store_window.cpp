/*
 * Keeps one store window and turns it between its tabs, where button and page share an index.
 * Show() is the way in from outside: it opens the window, waits for a closing one or switches the
 * open one. `chargetType_` holds the chosen tab, and ShowTab() brings buttons and pages in line
 * with it.
 */
#include "lobby/store/store_window.h"

#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "lobby/store/charge_list.h"

void GameChargeUICtrl_Base::FindObjs() {
  menus_ = Require("Content/Menus");
  deatils_ = Require("Content/Deatils");
  // A button for each tab, with its look when chosen and when not, and a page.
  for (int tab = 0; tab < menus_->ChildCount(); ++tab) {
    const Handle<Node> button = menus_->Child(tab);
    button->Require<Button>();
    button->Require("On");
    button->Require("Off");
    deatils_->Child(tab);
  }
}

void GameChargeUICtrl_Base::InitUIEvent() {
  OnClick("Content/CloseButton", &GameChargeUICtrl_Base::OnCloseButtonClick);
}

Handle<GameChargeUICtrl> GameChargeUICtrl::I() {
  const Handle<Node> window = UIManager::I().GetUI(UITypeDefine::I().GameChargeUI);
  // This may be a window that is switched off or closing, so Show() checks for both.
  return window ? window->Get<GameChargeUICtrl>() : nullptr;
}

void GameChargeUICtrl::Show(int tab) {
  const Handle<GameChargeUICtrl> window = I();
  // A window that the screen stack has switched off is shown again as if new.
  if (!window || !window->Owner()->IsActive()) {
    // Only the field is set here. It is OnStart() that displays the tab, so the field has to be
    // set before that runs.
    UIManager::I().OpenUI<GameChargeUICtrl>(UITypeDefine::I().GameChargeUI,
                                            [tab](GameChargeUICtrl& opened) { opened.chargetType_ = tab; });
  } else if (window->IsClosing()) {
    // Turning a closing window to the tab would be lost when it goes. The request is repeated
    // after the closing time and judges the situation anew.
    SchudleManger::I().Schudle([tab] { Show(tab); }, kCloseSeconds);
  } else {
    window->ChangeChargeType(tab);
  }
}

void GameChargeUICtrl::Close() {
  // Takes the same path as the close button, and does nothing without a window.
  if (const Handle<GameChargeUICtrl> window = I()) window->OnCloseButtonClick();
}

void GameChargeUICtrl::OnStart() {
  for (int tab = 0; tab < menus_->ChildCount(); ++tab) {
    OnClick(menus_->Child(tab)->Require<Button>(), [this, tab] { ChangeChargeType(tab); });
  }
  ShowTab();
}

void GameChargeUICtrl::ChangeChargeType(int tab) {
  if (tab == chargetType_) return;
  chargetType_ = tab;
  ShowTab();
}

void GameChargeUICtrl::ShowTab() {
  for (int tab = 0; tab < menus_->ChildCount(); ++tab) {
    const bool isShown = tab == chargetType_;
    menus_->Child(tab)->Require("On")->SetActive(isShown);
    menus_->Child(tab)->Require("Off")->SetActive(!isShown);
    const Handle<Node> page = deatils_->Child(tab);
    page->SetActive(isShown);
    // Hidden pages are refreshed as well, including ones that have not woken yet. The page of
    // powers has no such list and is skipped.
    if (const auto list = page->Get<ListChargeUICtrl>()) list->CheckRemoveAd();
  }
}
