/*
 * Keeps the player's consent as a number in the stored settings and opens the dialog only while
 * that number is not 1. Show moves the callback into the dialog it instantiates. Accepting saves
 * the consent first, and half a second later calls back and destroys the dialog.
 */
#include "shell/screens/consent_dialog.h"

#include "core/helpers/fun_helper.h"
#include "defs/links.h"
#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/device/application.h"
#include "platform/device/stored_settings.h"
#include "services/device/sdk_manager.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/WelcomeUI";
constexpr std::string_view kAcceptedKey = "isAcceptPrivateKey";
constexpr float kCloseSeconds = 0.5f;

}  // namespace

bool WelcomeUICtrl::isAcceptPrivate() { return StoredSettings::GetInt(kAcceptedKey) == 1; }

void WelcomeUICtrl::Show(const Handle<Node>& tfParent, Callback<bool> callback) {
  if (isAcceptPrivate()) return callback(true);
  if (const auto layout = Assets::Load<LayoutTemplate>(kLayout)) {
    layout->Instantiate(tfParent)->Require<WelcomeUICtrl>()->onfinish_ = std::move(callback);
  }
}

void WelcomeUICtrl::InitUIEvent() {
  OnClick("Content/Accept", &WelcomeUICtrl::OnClickAccept);
  OnClick("Content/Terms", &WelcomeUICtrl::OnClickTerms);
  OnClick("Content/privacy", &WelcomeUICtrl::OnClickPrivacy);
  OnClick("Content/Close", &WelcomeUICtrl::OnCloseUI);
}

void WelcomeUICtrl::OnStart() { AnimationExtension::OrderPlay(Require<Animation>("Content")); }

void WelcomeUICtrl::OnClickAccept() {
  // The dialog is still there for half a second after the first click, and this keeps a second
  // click from scheduling another callback.
  if (isAcceptPrivate()) return;
  AnimationExtension::ReserverPlay(Require<Animation>("Content"));
  StoredSettings::SetInt(kAcceptedKey, 1);
  StoredSettings::Flush();
  SchudleManger::I().Schudle(
      [this] {
        // The callback is a member of this dialog, so it has to run before the node is destroyed.
        FunHelper::SafeInvoke(onfinish_, true);
        Owner()->Destroy();
      },
      kCloseSeconds, this);
}

void WelcomeUICtrl::OnClickTerms() { Application::OpenUrl(LinkOrShippedPage("TermHttpUrl", "Legal/terms.html")); }

void WelcomeUICtrl::OnClickPrivacy() { Application::OpenUrl(LinkOrShippedPage("PolicyHttpUrl", "Legal/privacy.html")); }

void WelcomeUICtrl::OnCloseUI() {
  // Once accepted, the scheduled task is already closing the dialog, so this button does nothing
  // more.
  if (!isAcceptPrivate()) SDKManager::I().QuitGame();
}
