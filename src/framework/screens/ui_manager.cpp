/*
 * Opens, stacks and closes screens. openUiList_ holds the open ones from back to front, and the
 * place in it decides a screen's sorting order and which screen is the current one. Open() and
 * OpenUISync() work on the loader's cached item, OpenTemp() on an item of its own, and a loaded
 * copy from any of them goes through ShowUI(). A close takes the item off the list and announces
 * it before the copy is hidden or destroyed. Copies can also be destroyed from outside, which
 * ForgetDestroyed() clears up before places are recomputed.
 */
#include "framework/screens/ui_manager.h"

#include <algorithm>

#include "core/type_name.h"
#include "framework/assets/resource_manager.h"
#include "framework/nodes/screen_flags.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/view_binding.h"
#include "platform/scene/log.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/input/event_system.h"

using namespace TransformExtensions;

namespace {

struct SceneLookups {
  Handle<Node> uiRoot;
  Handle<Camera> uiCamera;
  Handle<Camera> ui3DCamera;
};

Handle<Camera> LookUpCamera(Handle<Camera>& cached, std::string_view name) {
  if (cached) return cached;
  for (const Handle<Camera>& camera : Camera::All()) {
    if (camera->Owner()->Name() == name) return cached = camera;
  }
  // A miss is not cached, so the next call searches again.
  return {};
}

/// Only the remainder of an order carries over, so a screen's own layering survives any number of moves.
void SortAtPlace(const Node& ui, std::ptrdiff_t place) {
  constexpr int kSpan = UIManager::RenderIndexGroupCount;
  for (const Handle<Canvas>& canvas : ui.GetAllInTree<Canvas>()) {
    if (canvas->Layer() != UIManager::DefaultSortingLayer) continue;
    canvas->SetOverrideSorting(true);
    // A canvas at 2 * kSpan + 5 that moves to place 4 gets 4 * kSpan + 5. A screen's own orders
    // must stay below the span, or they lose the excess here.
    canvas->SetOrder(static_cast<int>(place) * kSpan + canvas->Order() % kSpan);
  }
}

void SortAtPlace(const PrefabItem& item, std::ptrdiff_t place) {
  if (!item.instance || !item.asset.NeedUpdateRenderIndex) return;
  // Without a canvas of its own the screen would be drawn under every screen that has one.
  item.instance->GetOrAdd<Canvas>();
  SortAtPlace(*item.instance, place);
}

/// Binds the parts of a screen that have not woken yet, those switched off among them. False, with the fault logged,
/// when one of them lacks a node.
bool BindEveryPart(const Node& ui) {
  for (const Node* node : ui.Tree(Search::All)) {
    for (const auto& component : node->Components()) {
      auto* const binding = dynamic_cast<LayoutBinding*>(component.get());
      if (!binding) continue;
      try {
        binding->BindLayout();
      } catch (...) {
        Log::Caught(TypeName(typeid(*component)) + " on " + node->Path());
        return false;
      }
    }
  }
  return true;
}

void AnnounceClosed(const Handle<Node>& ui) {
  // The flag goes first, so that a close callback already finds the screen marked as closed.
  SetUIIsOpen(ui, false);
  ExecuteCloseCallback(ui);
}

}  // namespace

Handle<Node> UIManager::UIRoot() {
  Handle<Node>& root = RunState<SceneLookups>().uiRoot;
  if (root) return root;
  if (const Handle<Node> canvas = Scene::FindNode("Canvas")) root = canvas->Find("UIRoot");
  return root;
}

Vec2 UIManager::RootSize() { return UIRoot() ? UIRoot()->Size() : Vec2(); }

Handle<Camera> UIManager::UICamera() { return LookUpCamera(RunState<SceneLookups>().uiCamera, "UICamera"); }

Handle<Camera> UIManager::UI3DCamera() { return LookUpCamera(RunState<SceneLookups>().ui3DCamera, "UI3DCameara"); }

Vec2 UIManager::ScreenPointToUIRootPos(Vec2 screenPos) {
  return UIRoot()->ToLocal(UICamera()->ScreenToWorld(screenPos));
}

void UIManager::Open(const PrefabItem& request) {
  LoadPrefabItem(request.asset, Guard(this, [this, request](const ItemRef& item) {
                   if (!item) return onOpenFailed(request.asset);
                   // The item may be a cached one from an earlier request, so this request's
                   // settings replace the old ones before it is shown.
                   item->addComponent = request.addComponent;
                   item->onCreate = request.onCreate;
                   item->parent = request.parent;
                   ShowUI(item);
                 }));
}

Handle<Node> UIManager::OpenUISync(const GameAsset& asset, Handle<Node> parent) {
  const ItemRef item = LoadPrefabItemSync(asset);
  if (!item) return {};
  // Only the parent is replaced; a cached item keeps the callbacks of the Open() that last set
  // them.
  item->parent = std::move(parent);
  return ShowUI(item);
}

void UIManager::OpenTemp(const PrefabItem& request) {
  // This item never enters the cache, so each call makes a further copy, which Close() cannot find
  // by its address; CloseTempUI() is the way to close it.
  const auto show = [this, item = std::make_shared<PrefabItem>(request)](Handle<Node> copy) {
    item->instance = std::move(copy);
    if (!item->instance) return onOpenFailed(item->asset);
    ShowUI(item);
  };
  LoadPrefab(request.asset.abName, request.asset.assetName, Guard(this, show));
}

Handle<Node> UIManager::ShowUI(const ItemRef& item) {
  const Handle<Node> ui = item->instance;
  if (!ui) {
    onOpenFailed(item->asset);
    return {};
  }
  ui->SetParent(item->parent ? item->parent : UIRoot());
  ui->BringToFront();
  ui->SetActive(true);

  // A screen that is open already is taken out first, so it is listed once and ends up in front.
  std::erase(openUiList_, item);
  openUiList_.push_back(item);
  SortAtPlace(*item, std::ssize(openUiList_) - 1);
  UpdateNowMajorUIAndNowUI();
  SetUIIsOpen(ui, true);
  // Comes before BindEveryPart(), so that a component added here is bound too.
  item->addComponent(*ui);
  // A screen that failed as it woke has said why already.
  if (!GetUIIsBroken(ui) && !BindEveryPart(*ui)) SetUIIsBroken(ui, true);
  if (GetUIIsBroken(ui)) return Refuse(item);
  item->onCreate(ui);
  return ui;
}

Handle<Node> UIManager::Refuse(const ItemRef& item) {
  // A half-bound screen would leave the player before dead buttons, so it goes at once, before its OnStart().
  const PrefabItem request = *item;
  // Settled before the copy goes, since destroying it takes the item out of the cache. Comparing
  // the items tells a temporary copy from a cached one with the same address.
  const bool isCached = FindPrefabItem(request.asset) == item;
  CloseUI(item);
  if (isCached) {
    DestroyPrefabItem(request.asset, {}, /*isDestroy=*/true);
  } else {
    item->instance->Destroy();
  }
  // The reloaded screen goes through ShowUI() and can be refused again; a false answer here ends
  // the round and reports the failure.
  if (!ResourceManager::I().DropDownload(request.asset, "the screen cannot be built from it")) {
    onOpenFailed(request.asset);
    return {};
  }
  const ItemRef retry = isCached ? LoadPrefabItemSync(request.asset) : std::make_shared<PrefabItem>(request);
  if (!isCached) retry->instance = ResourceManager::I().LoadAsset<Node>(request.asset);
  retry->onCreate = request.onCreate;
  retry->addComponent = request.addComponent;
  retry->parent = request.parent;
  return ShowUI(retry);
}

void UIManager::Close(const GameAsset& asset, bool isDestroy) {
  DestroyPrefabItem(asset, Bind(this, &UIManager::CloseUI), isDestroy);
}

void UIManager::DelayColse(const GameAsset& asset, float time, bool isDestroy) {
  const Handle<Node> ui = GetUI(asset);
  // A screen that is still loading has nothing to show during the delay.
  if (!ui) return Close(asset, isDestroy);
  if (!GetUIIsOpen(ui)) return;
  // Cleared at once, although the copy stays until the delay is over, so a second call in that
  // time stops at the check above.
  SetUIIsOpen(ui, false);
  ExecuteWillCloseCallback(ui);
  SchudleManger::I().Schudle([this, asset, isDestroy] { Close(asset, isDestroy); }, time, this);
}

void UIManager::CloseTempUI(const GameAsset& asset, const Handle<Node>& uiobj) {
  const auto found = FindOpen(asset, uiobj);
  // An empty handle is turned away, since FindOpen() would take it as a match for the first open
  // copy of the address.
  if (!uiobj || found == openUiList_.end()) return;
  // Holds the item itself, because CloseUI() erases the list entry that the iterator points at.
  const ItemRef item = *found;
  CloseUI(item);
  if (item->instance) item->instance->Destroy();
  Util::ClearMemory();
}

void UIManager::CloseAll(const std::vector<GameAsset>& except, bool isDestroy) {
  // Does not use CloseUI(), which would work out the current screen again for each item; that is
  // done once at the end. Screens from OpenTemp() are not in the cache and stay open.
  const auto close = [this](const ItemRef& item) {
    std::erase(openUiList_, item);
    AnnounceClosed(item->instance);
    return true;
  };
  DestroyAllPrefabItem(except, close, isDestroy);
  UpdateNowMajorUIAndNowUI();
}

void UIManager::CloseUI(const ItemRef& item) {
  // Off the list before the announcement, so a close callback sees the stack without this screen.
  std::erase(openUiList_, item);
  UpdateNowMajorUIAndNowUI();
  UpdateRenderIndexs();
  AnnounceClosed(item->instance);
}

Handle<Node> UIManager::GetUI(const GameAsset& asset) const {
  // Finds hidden copies as well, since hiding leaves the item in the cache.
  const ItemRef item = FindPrefabItem(asset);
  return item ? item->instance : nullptr;
}

std::vector<UIManager::OpenScreen> UIManager::OpenScreens() const {
  std::vector<OpenScreen> screens;
  for (const ItemRef& item : openUiList_) {
    if (item->instance) screens.push_back({item->asset, item->instance});
  }
  return screens;
}

void UIManager::MoveToTop(const GameAsset& asset, const GameAsset& target) {
  MoveToTop(OpenCopyOf(asset), OpenCopyOf(target));
}

void UIManager::MoveToTop(const Handle<Node>& uiInstance, const Handle<Node>& target) {
  Move(uiInstance, target, /*above=*/true);
}

void UIManager::MoveToDown(const GameAsset& asset, const GameAsset& target) {
  MoveToDown(OpenCopyOf(asset), OpenCopyOf(target));
}

void UIManager::MoveToDown(const Handle<Node>& uiInstance, const Handle<Node>& target) {
  Move(uiInstance, target, /*above=*/false);
}

void UIManager::Move(const Handle<Node>& uiInstance, const Handle<Node>& target, bool above) {
  ForgetDestroyed();
  const auto from = std::ranges::find(openUiList_, uiInstance, &PrefabItem::instance);
  if (from == openUiList_.end()) return;
  const ItemRef item = *from;
  openUiList_.erase(from);

  // Searched only now, as the erase invalidates iterators. With A, B, C from back to front, moving
  // A above B leaves B, C, steps past B and gives B, A, C. Without an open target the screen goes
  // to the very front, or to the very back when moving down; so does a screen moved relative to
  // itself, which is no longer in the list here.
  auto to = std::ranges::find(openUiList_, target, &PrefabItem::instance);
  if (to == openUiList_.end()) {
    if (!above) to = openUiList_.begin();
  } else if (above) {
    ++to;
  }
  openUiList_.insert(to, item);
  UpdateRenderIndexs();
}

void UIManager::UpdateRenderIndexs() {
  ForgetDestroyed();
  for (std::ptrdiff_t place = 0; place < std::ssize(openUiList_); ++place) SortAtPlace(*openUiList_[place], place);
}

void UIManager::UpdateUIRenderIndex(const GameAsset& asset, const Handle<Node>& instance,
                                    const Handle<Node>& uiParents) {
  const auto found = FindOpen(asset, uiParents);
  if (instance && found != openUiList_.end()) SortAtPlace(*instance, found - openUiList_.begin());
}

bool UIManager::LockUI() const { return !EventSystem::IsEnabled(); }

void UIManager::SetLockUI(bool isLocked) { EventSystem::SetEnabled(!isLocked); }

// Searches from the back. An empty instance matches the first copy of the address, of which
// OpenTemp() may have opened several.
UIManager::OpenList::iterator UIManager::FindOpen(const GameAsset& asset, const Handle<Node>& instance) {
  return std::ranges::find_if(openUiList_, [&](const ItemRef& item) {
    return item->asset == asset && (!instance || item->instance == instance);
  });
}

Handle<Node> UIManager::OpenCopyOf(const GameAsset& asset) {
  const auto found = FindOpen(asset);
  return found == openUiList_.end() ? nullptr : (*found)->instance;
}

void UIManager::UpdateNowMajorUIAndNowUI() {
  ForgetDestroyed();
  nowUI_ = nowMajorUI_ = {};
  // Later entries win, so nowUI_ ends as the front screen and nowMajorUI_ as the frontmost major
  // one. With a minor screen over a major one the two differ; with nothing open both stay empty.
  for (const ItemRef& item : openUiList_) {
    nowUI_ = item->asset;
    if (item->asset.IsMajorUI) nowMajorUI_ = item->asset;
  }
}

void UIManager::ForgetDestroyed() {
  std::erase_if(openUiList_, [](const ItemRef& item) { return !item->instance; });
}
