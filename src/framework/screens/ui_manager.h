// The screen stack. It keeps one copy of each screen under the UI root, lists the open ones from the bottom up, and
// gives each place in that list a hundred sorting orders. There is no history: closing a screen uncovers the one below.
//
//   UIManager::I().OpenUI<QuitUICtrl>(kQuitUI, [text](QuitUICtrl& dialog) { dialog.SetText(text); });
//   UIManager::I().DelayColse(kQuitUI, 0.4f, /*isDestroy=*/true);
#pragma once

#include <vector>

#include "core/geometry.h"
#include "core/signal.h"
#include "framework/screens/prefab_loader.h"
#include "framework/services/service.h"
#include "platform/ui/graphics/canvas.h"

class Camera;

class UIManager : public SingleObject<UIManager>, private PrefabLoader {
 public:
  static constexpr int RenderIndexGroupCount = 100;
  static constexpr SortingLayer DefaultSortingLayer = SortingLayer::Default;

  /// "Canvas/UIRoot" of the main scene, the parent of screens that are given no other.
  static Handle<Node> UIRoot();
  /// Zero without a root.
  static Vec2 RootSize();
  static Handle<Camera> UICamera();
  static Handle<Camera> UI3DCamera();
  static Vec2 ScreenPointToUIRootPos(Vec2 screenPos);

  /// Shows the screen on top and then calls back: at once when it is cached, and otherwise once it has loaded, between
  /// its OnAwake() and OnStart(). There is no call when the load fails, nor for a second request during the load.
  void OpenUI(const GameAsset& asset, Callback<Handle<Node>> callback = {}, Handle<Node> parent = {}) {
    Open({.asset = asset, .onCreate = std::move(callback), .parent = std::move(parent)});
  }
  /// The same, calling back with the screen's Controller, which is added when the layout lacks it.
  template <class Controller>
  void OpenUI(const GameAsset& asset, Callback<Controller&> callback = {}, Handle<Node> parent = {}) {
    Open(RequestFor(asset, std::move(callback), std::move(parent)));
  }
  /// Opens the screen at once; empty when it cannot be loaded. The callback of an earlier OpenUI() runs again.
  Handle<Node> OpenUISync(const GameAsset& asset, Handle<Node> parent = {});

  /// Tells of a screen that could not be opened: its layout is missing, or lacks what the screen needs, and no copy
  /// that came with the game is whole. Such a screen is not left open, and its callback does not run.
  Signal<const GameAsset&> onOpenFailed;

  /// Opens a further copy, outside the cache. Only CloseTempUI() closes it.
  void OpenTempUI(const GameAsset& asset, Callback<Handle<Node>> callback = {}, Handle<Node> parent = {}) {
    OpenTemp({.asset = asset, .onCreate = std::move(callback), .parent = std::move(parent)});
  }
  template <class Controller>
  void OpenTempUI(const GameAsset& asset, Callback<Controller&> callback = {}, Handle<Node> parent = {}) {
    OpenTemp(RequestFor(asset, std::move(callback), std::move(parent)));
  }

  /// Runs the screen's close callbacks, then destroys it or hides it for the next opening. A screen may close itself.
  void Close(const GameAsset& asset, bool isDestroy);
  /// Runs an open screen's will-close callbacks now and closes it after `time` seconds, even if it is opened again.
  void DelayColse(const GameAsset& asset, float time, bool isDestroy);
  void CloseTempUI(const GameAsset& asset, const Handle<Node>& uiobj);
  void CloseAll(const std::vector<GameAsset>& except, bool isDestroy);

  /// The cached copy, open or hidden.
  Handle<Node> GetUI(const GameAsset& asset) const;
  /// An open screen, as the stack knows it.
  struct OpenScreen {
    GameAsset asset;
    Handle<Node> instance;
  };
  /// The open screens from the bottom up, which is the order in which they are drawn.
  std::vector<OpenScreen> OpenScreens() const;

  /// The address of the top screen, and of the topmost major one; empty when there is none.
  const GameAsset& NowUI() const { return nowUI_; }
  const GameAsset& NowMajorUI() const { return nowMajorUI_; }

  /// Moves an open screen to just above `target`, or to the top.
  void MoveToTop(const GameAsset& asset, const GameAsset& target = {});
  void MoveToTop(const Handle<Node>& uiInstance, const Handle<Node>& target = {});
  /// Moves an open screen to just below `target`, or to the bottom.
  void MoveToDown(const GameAsset& asset, const GameAsset& target = {});
  void MoveToDown(const Handle<Node>& uiInstance, const Handle<Node>& target = {});

  /// Gives every open screen the orders of its place again. Call it after adding canvases to a screen.
  void UpdateRenderIndexs();
  /// Gives `instance` the orders of the open screen at `asset`; `uiParents` picks one of several copies.
  void UpdateUIRenderIndex(const GameAsset& asset, const Handle<Node>& instance, const Handle<Node>& uiParents = {});

  /// While locked, nothing answers the pointer.
  bool LockUI() const;
  void SetLockUI(bool isLocked);

 private:
  using OpenList = std::vector<ItemRef>;

  template <class Controller>
  static PrefabItem RequestFor(const GameAsset& asset, Callback<Controller&> callback, Handle<Node> parent) {
    return {.asset = asset,
            .onCreate = [callback](Handle<Node> ui) { callback(*ui->Get<Controller>()); },
            .parent = std::move(parent),
            .addComponent = [](Node& ui) { ui.GetOrAdd<Controller>(); }};
  }

  void Open(const PrefabItem& request);
  void OpenTemp(const PrefabItem& request);
  /// The copy that is shown; empty when the screen could not be shown, which has been told.
  Handle<Node> ShowUI(const ItemRef& item);
  /// Takes a broken copy away again, and shows the shipped layout in its place when the broken one was downloaded.
  Handle<Node> Refuse(const ItemRef& item);
  void CloseUI(const ItemRef& item);
  void Move(const Handle<Node>& uiInstance, const Handle<Node>& target, bool above);
  /// The first open copy of `asset`, or that very one when `instance` is given.
  OpenList::iterator FindOpen(const GameAsset& asset, const Handle<Node>& instance = {});
  Handle<Node> OpenCopyOf(const GameAsset& asset);
  void UpdateNowMajorUIAndNowUI();
  void ForgetDestroyed();

  OpenList openUiList_;
  GameAsset nowUI_;
  GameAsset nowMajorUI_;
};
