/*
 * Makes the overlay on first use and runs its message dialog, spinners and clouds. I() calls
 * CreateUI() when no controller is registered, and OnAwake() registers one; if the layout fails, a
 * plain overlay is made whose `errorTip_.self` stays empty, which is what IsPlain() tests. Methods
 * that touch bound parts ask IsPlain() first. Whatever must happen after an animation or a time
 * limit is handed to the scheduler with an owner.
 */
#include "ui/overlay/tip_manager.h"

#include <utility>

#include "core/helpers/fun_helper.h"
#include "core/run_state.h"
#include "framework/animation/clip_helpers.h"
#include "framework/assets/resource_manager.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/device/message_box.h"
#include "platform/ui/graphics/graphic.h"
#include "ui/dialogs/dialog.h"

namespace {

// The dialog still counts as showing for this long after an answer, so new requests are dropped
// until it has passed.
constexpr float kMessageCloseSeconds = 0.5f;
constexpr char kDamagedTitle[] = "Sorry";
constexpr char kDamagedText[] =
    "Some of the game's files are damaged, so its messages are shown in boxes like this one. Nothing of yours is lost. "
    "Reinstalling the game mends it.";

// Filled by OnAwake(), so LoadOverlay() can tell from it whether the controller came up.
Handle<TipUIManagerCtrl>& Instance() { return RunState<Handle<TipUIManagerCtrl>>(); }

/// Whether the overlay now being made is the plain one.
struct PlainOverlay {
  // True only while CreateUI() adds the controller by hand; FindObjs() reads it then, before
  // IsPlain() can give an answer.
  bool isPlain = false;
};

/// The overlay of the layout, whose controller has bound every part; empty when that fails.
Handle<Node> LoadOverlay(const GameAsset& layout) {
  const Handle<Node> overlay = ResourceManager::I().LoadAsset<Node>(layout);
  if (overlay && Instance()) return overlay;
  // A layout that loaded without its controller registering is destroyed, so that it does not
  // linger beside the one made next.
  if (overlay) overlay->Destroy();
  return {};
}

void SetLabel(const Handle<Button>& button, const std::string& label, const char* usual) {
  button->Owner()->GetInTree<Text>()->SetText(label.empty() ? usual : label);
}

}  // namespace

TipUIManagerCtrl& TipUIManagerCtrl::I() {
  if (!Instance()) CreateUI();
  return *Instance();
}

// Tries up to three ways: the layout as it is, the layout again if DropDownload() returns true,
// and last a bare node with the controller added in code. I() dereferences the instance straight
// afterwards, so each way that is kept has to end in OnAwake().
void TipUIManagerCtrl::CreateUI() {
  const GameAsset& layout = UITypeDefine::I().GlobalTipUI;
  Handle<Node> overlay = LoadOverlay(layout);
  if (!overlay && ResourceManager::I().DropDownload(layout, "the overlay cannot be built from it")) {
    overlay = LoadOverlay(layout);
  }
  if (!overlay) {
    // Every screen goes through the overlay, so the game goes on without its looks rather than stop.
    overlay = Node::Create(layout.assetName);
    // Set before Add(), because FindObjs() reads it while the controller is coming up, and cleared
    // after it, so that an overlay made later from the layout binds its parts as usual.
    RunState<PlainOverlay>().isPlain = true;
    overlay->Add<TipUIManagerCtrl>();
    RunState<PlainOverlay>().isPlain = false;
    ShowErrorBox(kDamagedTitle, kDamagedText);
  }
  overlay->SetParent(UIManager::UIRoot());
}

void TipUIManagerCtrl::OnAwake() {
  // The base comes first and the registration last: LoadOverlay() takes a registered instance as
  // the sign that the parts are bound.
  TipManagerUICtrl_Base::OnAwake();
  Instance() = this;
}

void TipUIManagerCtrl::FindObjs() {
  if (!RunState<PlainOverlay>().isPlain) return TipManagerUICtrl_Base::FindObjs();
  // The two containers are the overlay's own node, so callers that parent things to them still get
  // a node. The other parts stay empty, so a method that uses one must return early when
  // IsPlain().
  uITopContaner_ = maxTopContaner_ = tempObj_ = Owner();
}

void TipUIManagerCtrl::InitUIEvent() {
  if (IsPlain()) return;
  OnClick(errorTip_.yes, [this] { OnClickErrorTipButton(answers_.yes); });
  OnClick(errorTip_.oK, [this] { OnClickErrorTipButton(answers_.yes); });
  OnClick(errorTip_.no, [this] { OnClickErrorTipButton(answers_.no); });
  OnClick(errorTip_.close, [this] { OnClickErrorTipButton(answers_.close); });
  OnClick(rewadTip_.ok, &TipUIManagerCtrl::ColseRewardTip);
}

void TipUIManagerCtrl::ShowErrorTimeByType(MessageButtons type, const std::string& title, const std::string& content,
                                           Callback<> clickYes, Callback<> clickNo, Callback<> clickClose) {
  if (IsPlain()) {
    ShowErrorBox(title, content);
    // The box asks nothing, so a question takes the answer that changes nothing.
    const Callback<>& answer = type == MessageButtons::Ok      ? clickYes
                               : type == MessageButtons::YesNo ? clickNo
                                                               : clickClose;
    return FunHelper::SafeInvoke(answer);
  }
  // None of a dropped request's callbacks runs, and the answers of the dialog on show are kept.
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

// IsPlain() has to be asked first, since `self` is empty in the plain overlay.
bool TipUIManagerCtrl::IsMessageShown() const { return !IsPlain() && errorTip_.self->IsActiveSelf(); }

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
  if (IsPlain()) return;
  SetLabel(errorTip_.yes, yes, "Yes");
  SetLabel(errorTip_.no, no, "No");
  SetLabel(errorTip_.oK, ok, "Ok");
}

void TipUIManagerCtrl::OnClickErrorTipButton(const Callback<>& action) {
  // The buttons are still there while the dialog closes, so a second press within that half second
  // is ignored. ShowErrorTimeByType() clears the flag for the next message.
  if (std::exchange(isAnswered_, true)) return;
  DialogPanel::Close(errorTip_.content);
  // The action is copied, as `action` refers into `answers_`, which a message shown from within
  // the action overwrites.
  const auto finish = [this, action] {
    // Hidden before the action runs; otherwise a message that the action shows would be dropped as
    // coming while one is showing.
    errorTip_.self->SetActive(false);
    FunHelper::SafeInvoke(action);
  };
  SchudleManger::I().Schudle(finish, kMessageCloseSeconds, this);
}

void TipUIManagerCtrl::ShowWait(bool isShow, const std::string& tipText, Callback<> outTimeCallback, float witeTime) {
  if (IsPlain()) return;
  if (isShow) waitTip_->Require<Text>("Text")->SetText(tipText);
  ShowSpinner(waitTip_, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowLoading(bool isShow, Callback<> outTimeCallback, float witeTime) {
  if (IsPlain()) return;
  ShowSpinner(loading_, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowSpinner(const Handle<Node>& spinner, bool isShow, Callback<> outTimeCallback,
                                   float witeTime) {
  spinner->SetActive(isShow);
  // The time limit below is scheduled with the spinner as its owner, so this cancels it, and the
  // callback of a spinner hidden in time does not run.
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
    // Clouds that are still active here belong to a later play that began before this one ended.
    // The change of screen is then still going on, so the flag stays up. The plain overlay has no
    // clouds to ask.
    if (IsPlain() || !cloudEffect_->IsActiveSelf()) IsSwapScencing = false;
    callback();
  });
}

void TipUIManagerCtrl::PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Callback<> callback) {
  // The callback waits for the next frame, so that here too it runs after this call has returned.
  if (IsPlain())
    return SchudleManger::I().NextFrame([callback = std::move(callback)] { FunHelper::SafeInvoke(callback); });
  cloudEffect_->SetActive(true);
  // Parting clouds uncover a screen that is ready, which the player sees and may press before they are gone.
  cloudEffect_->Require<HitArea>()->SetTakesInput(!olderPlay);
  const Handle<Animation> clouds = cloudEffect_->Require<Animation>();
  // One clip serves both ways: forward it parts the clouds, backward it closes them.
  clouds->Play({}, olderPlay ? 1 : -1);

  // Each play takes the next number. If play 1 is uncovering and play 2 starts to cover before it
  // ends, the end of play 1 finds 1 against 2 and leaves the clouds on. Its callback runs all the
  // same.
  const auto finish = [this, finishIsHidden, callback = std::move(callback), play = ++cloudPlays_] {
    if (finishIsHidden && play == cloudPlays_) cloudEffect_->SetActive(false);
    FunHelper::SafeInvoke(callback);
  };
  SchudleManger::I().Schudle(finish, clouds->Length(), this);
}
