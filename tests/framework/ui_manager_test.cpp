/*
 * Checks the stack of screens: drawing order, opening and closing, presses, callbacks, failures
 * and copies outside the cache. OpenUISync returns its screen at once, while a first OpenUI needs
 * a frame or more, so tests step frames before they look for the result. The same cases run on
 * loose assets and on bundles. Callbacks write into a shared list that shows which ones ran and in
 * what order.
 */
#include "framework/screens/ui_manager.h"

#include <gmock/gmock.h>

#include "framework/nodes/screen_flags.h"
#include "framework/screens/scene_objects.h"
#include "framework/screens/view_binding.h"
#include "framework/test_assets.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using namespace TransformExtensions;

namespace {

class DialogCtrl_Base : public ViewBinding<> {
 protected:
  // The method is virtual, so a click reaches the override in the derived class although the base
  // is named here.
  void InitUIEvent() override { OnClick("Content/Close", &DialogCtrl_Base::OnCloseClick); }
  virtual void OnCloseClick() {}
};

class DialogCtrl : public DialogCtrl_Base {
 public:
  int handedOver = 0;
  int seenAtStart = 0;

 protected:
  // Copies the value as it is at the start, which shows whether the opening callback ran before
  // this.
  void OnStart() override { seenAtStart = handedOver; }
  void OnCloseClick() override { UIManager::I().Close(kDialog, /*isDestroy=*/true); }
};

/// Runs on loose assets and on bundles.
class UIManagerTest : public FrameworkTest, public testing::WithParamInterface<bool> {
 protected:
  UIManagerTest() { UseTestAssets(GetParam()); }

  // Reads the last canvas in the screen's tree, so a canvas nested in the screen counts and not
  // just the outer one.
  int OrderOf(const GameAsset& asset) { return stack.GetUI(asset)->GetAllInTree<Canvas>().back()->Order(); }
  Callback<Handle<Node>> Note(std::string text) {
    return [this, text](Handle<Node>) { notes.push_back(text); };
  }

  UIManager& stack = UIManager::I();
  std::vector<std::string> notes;
};

INSTANTIATE_TEST_SUITE_P(BundleMode, UIManagerTest, testing::Bool());

TEST_P(UIManagerTest, EachPlaceHasItsOwnHundredOrders) {
  for (const GameAsset& asset : {GameAsset(kMap), kShop, kDialog}) stack.OpenUISync(asset);
  // Each place adds 100 to the authored order: the dialog has 5 and stands third, so it gets 2 *
  // 100 + 5 = 205.
  EXPECT_THAT((std::array{OrderOf(kMap), OrderOf(kShop), OrderOf(kDialog)}), ElementsAre(7, 107, 205));
  EXPECT_EQ(stack.NowUI(), kDialog);
  EXPECT_EQ(stack.NowMajorUI(), kMap);

  stack.Close(kShop, /*isDestroy=*/false);
  // The closed shop gives up its place, so the dialog moves down to 1 * 100 + 5, while the hidden
  // shop stays cached.
  EXPECT_EQ(OrderOf(kDialog), 105);
  EXPECT_FALSE(stack.GetUI(kShop)->IsActive());

  stack.OpenUI(kMap);
  EXPECT_THAT((std::array{OrderOf(kDialog), OrderOf(kMap)}), ElementsAre(105, 107)) << "only the reopened one moves";
  stack.MoveToTop(kDialog);
  EXPECT_THAT((std::array{OrderOf(kMap), OrderOf(kDialog)}), ElementsAre(7, 105));
  stack.MoveToDown(kDialog, kMap);
  EXPECT_EQ(OrderOf(kDialog), 5);

  stack.OpenUISync(UIGameAsset("Tests/Stack/Shop", "Shop", true));
  // The list names the screens to spare, and upper and lower case make no difference: the map is
  // what remains.
  stack.CloseAll({GameAsset("tests/stack/map", "MAP")}, /*isDestroy=*/true);
  EXPECT_EQ(UIManager::UIRoot()->ChildCount(), 1);
  EXPECT_EQ(stack.NowUI(), kMap);
}

TEST_P(UIManagerTest, AFixedScreenKeepsItsAuthoredOrder) {
  stack.OpenUISync(kMap);
  stack.OpenUISync(UIGameAsset(kShop.abName, kShop.assetName, /*needUpdateRenderIndex=*/false));
  // As second screen it would get 107 if its order were updated.
  EXPECT_EQ(OrderOf(kShop), 7);
}

TEST_P(UIManagerTest, TheTopScreenTakesThePressAndClosesFromItsOwnButton) {
  int mapClicks = 0;
  stack.OpenUISync(kMap)->Get<Button>()->onClick.Add([&] { ++mapClicks; });
  stack.OpenUI<DialogCtrl>(kDialog, [](DialogCtrl& dialog) { dialog.handedOver = 3; });
  // The load has only been requested; the screen exists after the next frame.
  EXPECT_FALSE(stack.GetUI(kDialog));
  StepFrames();
  EXPECT_EQ(stack.GetUI(kDialog)->Get<DialogCtrl>()->seenAtStart, 3) << "started after the callback, before drawing";

  stack.SetLockUI(true);
  // While the lock is on, the tap must not reach the close button.
  Gestures::Tap(Vec2());
  EXPECT_TRUE(stack.GetUI(kDialog));
  stack.SetLockUI(false);

  // The same point hits the close button above and the map's button below. Only the topmost may
  // answer, so the map counts nothing until the dialog is gone.
  Gestures::Tap(Vec2());
  EXPECT_FALSE(stack.GetUI(kDialog));
  EXPECT_EQ(mapClicks, 0);
  Gestures::Tap(Vec2());
  EXPECT_EQ(mapClicks, 1);
}

TEST_P(UIManagerTest, ADoubleTapOpensOnceAndACachedScreenOpensAtOnce) {
  stack.OpenUI(kShop, Note("first"));
  // The first request is still loading, so this one is dropped along with its callback.
  stack.OpenUI(kShop, Note("second"));
  StepFrames(2);
  stack.Close(kShop, /*isDestroy=*/false);
  stack.OpenUI(kShop, Note("cached"));
  // No frame is stepped after the two reopenings, so a cached screen answers at once. "cached" is
  // noted twice, although this call is given no callback.
  stack.OpenUISync(kShop);
  EXPECT_THAT(notes, ElementsAre("first", "cached", "cached"));
  EXPECT_EQ(UIManager::UIRoot()->ChildCount(), 1);
}

TEST_P(UIManagerTest, ADelayedCloseHappensOnceEvenIfTheScreenIsReopened) {
  const Handle<Node> shop = stack.OpenUISync(kShop);
  AddWillCloseCallback(shop, Note("will close"));
  // A listener that throws is logged and must not keep the next one from being told.
  AddCloseCallback(shop, [](Handle<Node>) { throw std::runtime_error("broken listener"); });
  AddCloseCallback(shop, Note("closed"));
  stack.DelayColse(kShop, 0.4f, /*isDestroy=*/true);
  // A close is already pending, so the shorter delay is ignored: after 0.3 seconds the screen
  // still stands.
  stack.DelayColse(kShop, 0.1f, /*isDestroy=*/true);
  StepSeconds(0.3f);
  // Reopening does not call off the pending close, which takes effect before 0.5 seconds have
  // passed.
  stack.OpenUI(kShop);
  EXPECT_TRUE(GetUIIsOpen(shop));
  StepSeconds(0.2f);
  EXPECT_FALSE(shop);
  EXPECT_THAT(notes, ElementsAre("will close", "closed"));
  ExpectFailureLogged("broken listener");
}

TEST_P(UIManagerTest, ALoadIsCancelledByACloseAndOvertakenByAnImmediateOpening) {
  stack.OpenUI(kShop, Note("cancelled"));
  stack.Close(kShop, /*isDestroy=*/false);
  stack.OpenUI(kMap, Note("overtaken"));
  // Overtakes the load in progress. The waiting callback still runs once, and the load must not
  // leave a second map behind, which the last check would find.
  const Handle<Node> map = stack.OpenUISync(kMap);
  StepFrames(2);
  EXPECT_THAT(notes, ElementsAre("overtaken"));
  EXPECT_FALSE(Scene::FindNode("Shop"));
  EXPECT_EQ(Scene::FindNode("Map"), map);
  stack.Close(kMap, /*isDestroy=*/true);
  EXPECT_FALSE(Scene::FindNode("Map"));
}

TEST_P(UIManagerTest, AScreenThatCannotOpenIsLoggedToldOfAndTriedAgain) {
  std::vector<GameAsset> failed;
  stack.onOpenFailed.Add([&](const GameAsset& screen) { failed.push_back(screen); });
  const GameAsset nowhere("Tests/Stack/Nowhere", "Nowhere");
  for (int attempt = 0; attempt < 2; ++attempt) {
    stack.OpenUI(nowhere, Note("opened"));
    StepFrames(2);
    // Exactly one failure for each attempt: the first must not leave the screen marked as loading,
    // or the second would be swallowed.
    EXPECT_EQ(TakeFailures().size(), 1u);
  }
  EXPECT_FALSE(stack.OpenUISync(nowhere));
  EXPECT_EQ(TakeFailures().size(), 1u);

  // The shop has no close button for the dialog's controller to bind.
  stack.OpenUI<DialogCtrl>(kShop, [&](DialogCtrl&) { notes.emplace_back("bound"); });
  StepFrames(2);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("Content/Close")));
  EXPECT_FALSE(stack.GetUI(kShop));
  // The screen whose controller could not bind is taken down again and leaves no half-built node
  // under the root.
  EXPECT_EQ(UIManager::UIRoot()->ChildCount(), 0);
  EXPECT_TRUE(notes.empty());
  EXPECT_THAT(failed, ElementsAre(nowhere, nowhere, nowhere, kShop));

  // The earlier failure belongs to the controller, not to the asset, so it must not block later
  // openings.
  EXPECT_TRUE(stack.OpenUISync(kShop)) << "as a plain screen it has all it needs";
}

TEST_P(UIManagerTest, TemporaryCopiesStayOutsideTheCache) {
  std::vector<Handle<Node>> copies;
  for (int i = 0; i < 2; ++i) stack.OpenTempUI(kShop, [&](Handle<Node> copy) { copies.push_back(copy); });
  StepFrames();
  ASSERT_EQ(copies.size(), 2u);
  // Each copy is closed by its own handle, so the other one lives on. It keeps its authored order
  // of 7, as it has no place in the stack.
  stack.CloseTempUI(kShop, copies[0]);
  EXPECT_FALSE(copies[0]);
  EXPECT_EQ(copies[1]->Get<Canvas>()->Order(), 7);
  EXPECT_FALSE(stack.GetUI(kShop));
}

TEST_P(UIManagerTest, WorldObjectsGoUnderTheirOwnRoot) {
  const Handle<Node> root = Node::Create("3DGameRoot");
  D3GameManager::I().Create(kShop);
  // The object appears only after a frame, under the root node created beforehand.
  StepFrames();
  EXPECT_TRUE(root->Find("Shop"));
  D3GameManager::I().Destroy(kShop, /*isDestroy=*/true);
  EXPECT_FALSE(root->Find("Shop"));
}

}  // namespace
