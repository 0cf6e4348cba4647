#include "ui/overlay/tip_manager.h"

#include <utility>

#include "core/helpers/fun_helper.h"
#include "core/run_state.h"
#include "framework/animation/clip_helpers.h"
#include "framework/assets/resource_manager.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/ui/graphics/graphic.h"
#include "ui/dialogs/dialog.h"

namespace {

constexpr float kMessageCloseSeconds = 0.5f;

Handle<TipUIManagerCtrl>& Instance() { return RunState<Handle<TipUIManagerCtrl>>(); }

void SetLabel(const Handle<Button>& button, const std::string& label, const char* usual) {
  button->Owner()->GetInTree<Text>()->SetText(label.empty() ? usual : label);
}

}  // namespace

TipUIManagerCtrl& TipUIManagerCtrl::I() {
  if (!Instance()) CreateUI();
  return *Instance();
}

void TipUIManagerCtrl::CreateUI() {
  ResourceManager::I().LoadAsset<Node>(UITypeDefine::I().GlobalTipUI)->SetParent(UIManager::UIRoot());
}

void TipUIManagerCtrl::OnAwake() {
  TipManagerUICtrl_Base::OnAwake();
  Instance() = this;
}

void TipUIManagerCtrl::InitUIEvent() {
  OnClick(errorTip_.yes, [this] { OnClickErrorTipButton(answers_.yes); });
  OnClick(errorTip_.oK, [this] { OnClickErrorTipButton(answers_.yes); });
  OnClick(errorTip_.no, [this] { OnClickErrorTipButton(answers_.no); });
  OnClick(errorTip_.close, [this] { OnClickErrorTipButton(answers_.close); });
  OnClick(rewadTip_.ok, &TipUIManagerCtrl::ColseRewardTip);
}

void TipUIManagerCtrl::ShowErrorTimeByType(MessageButtons type, const std::string& title, const std::string& content,
                                           Callback<> clickYes, Callback<> clickNo, Callback<> clickClose) {
  if (errorTip_.self->IsActiveSelf()) return;
  answers_ = {std::move(clickYes), std::move(clickNo), std::move(clickClose)};
  isAnswered_ = false;

  errorTip_.title->SetText(title);
  errorTip_.tipInfo->SetText(content);
  errorTip_.yes->Owner()->SetActive(type == MessageButtons::YesNo);
  errorTip_.no->Owner()->SetActive(type == MessageButtons::YesNo);
  errorTip_.oK->Owner()->SetActive(type == MessageButtons::Ok);
  errorTip_.close->Owner()->SetActive(type == MessageButtons::Close);
  errorTip_.self->SetActive(true);
  DialogPanel::Open(errorTip_.content);
}

bool TipUIManagerCtrl::IsMessageShown() const { return errorTip_.self->IsActiveSelf(); }

void TipUIManagerCtrl::ShowAskWindow(const std::string& title, const std::string& content, Callback<> clickYes,
                                     Callback<> clickNo) {
  ShowErrorTimeByType(MessageButtons::YesNo, title, content, std::move(clickYes), std::move(clickNo));
}

void TipUIManagerCtrl::ShowErrorTip(const std::string& content, Callback<> clickYes, const std::string& title) {
  ShowErrorTimeByType(MessageButtons::Ok, title, content, std::move(clickYes));
}

void TipUIManagerCtrl::ShowCancelAskWindow(const std::string& title, const std::string& content, Callback<> clickYes,
                                           Callback<> clickNo, Callback<> clickClose) {
  ShowErrorTimeByType(MessageButtons::Close, title, content, std::move(clickYes), std::move(clickNo),
                      std::move(clickClose));
}

void TipUIManagerCtrl::SetErrotTipButtonText(const std::string& yes, const std::string& no, const std::string& ok) {
  SetLabel(errorTip_.yes, yes, "Yes");
  SetLabel(errorTip_.no, no, "No");
  SetLabel(errorTip_.oK, ok, "Ok");
}

void TipUIManagerCtrl::OnClickErrorTipButton(const Callback<>& action) {
  if (std::exchange(isAnswered_, true)) return;
  DialogPanel::Close(errorTip_.content);
  const auto finish = [this, action] {
    errorTip_.self->SetActive(false);
    FunHelper::SafeInvoke(action);
  };
  SchudleManger::I().Schudle(finish, kMessageCloseSeconds, this);
}

void TipUIManagerCtrl::ShowWait(bool isShow, const std::string& tipText, Callback<> outTimeCallback, float witeTime) {
  if (isShow) waitTip_->Require<Text>("Text")->SetText(tipText);
  ShowSpinner(waitTip_, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowLoading(bool isShow, Callback<> outTimeCallback, float witeTime) {
  ShowSpinner(loading_, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowSpinner(const Handle<Node>& spinner, bool isShow, Callback<> outTimeCallback,
                                   float witeTime) {
  spinner->SetActive(isShow);
  if (!isShow) return SchudleManger::I().UnSchudle(Schudler::Owner(spinner));

  const auto timeOut = [spinner, outTimeCallback = std::move(outTimeCallback)] {
    spinner->SetActive(false);
    FunHelper::SafeInvoke(outTimeCallback);
  };
  SchudleManger::I().Schudle(timeOut, witeTime, spinner);
}

void TipUIManagerCtrl::SenceSwapAniShow(Callback<> callback) {
  IsSwapScencing = true;
  PlaySenceSwapAni(/*olderPlay=*/false, /*finishIsHidden=*/false, std::move(callback));
}

void TipUIManagerCtrl::SenceSwapAniHidden(Callback<> callback) {
  PlaySenceSwapAni(/*olderPlay=*/true, /*finishIsHidden=*/true, [this, callback = std::move(callback)] {
    if (!cloudEffect_->IsActiveSelf()) IsSwapScencing = false;
    callback();
  });
}

void TipUIManagerCtrl::PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Callback<> callback) {
  cloudEffect_->SetActive(true);
  // Parting clouds uncover a screen that is ready, which the player sees and may press before they are gone.
  cloudEffect_->Require<HitArea>()->SetTakesInput(!olderPlay);
  const Handle<Animation> clouds = cloudEffect_->Require<Animation>();
  clouds->Play({}, olderPlay ? 1 : -1);

  const auto finish = [this, finishIsHidden, callback = std::move(callback), play = ++cloudPlays_] {
    if (finishIsHidden && play == cloudPlays_) cloudEffect_->SetActive(false);
    FunHelper::SafeInvoke(callback);
  };
  SchudleManger::I().Schudle(finish, clouds->Length(), this);
}
