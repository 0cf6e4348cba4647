/*
 * Keeps one set of template nodes and makes banners and icons by copying them. The first use opens
 * the screen synchronously; its OnAwake finds the templates and then registers the object, which
 * Load and I() look up through Instance(). The handle is kept in the run's state, not in a plain
 * static.
 */
#include "round_screen/cards/small_assets.h"

#include <algorithm>

#include "core/run_state.h"
#include "defs/screens.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "framework/nodes/util.h"
#include "framework/screens/ui_manager.h"
#include "platform/ui/graphics/image.h"
#include "ui/assets/bingo_assets.h"

namespace {

constexpr int kStrongestBingo = 4;

Handle<BingoSmallAssetsCtrl>& Instance() { return RunState<Handle<BingoSmallAssetsCtrl>>(); }

}  // namespace

void BingoSmallAssetsCtrl_Base::FindObjs() {
  bingoEffect_ = Require("BingoEffect");
  typeIcon_ = Require("TypeIcon");
  // A won item's picture, which lands in its cell.
  typeIcon_->Require<Image>("Icon");
  bingoLose_ = Require("BingoLose");
  daubXp_ = Require("DaubXp");
  // Each banner shows the part for its number of bingos.
  bingoEffect_->Require("BingoTypes");
}

bool BingoSmallAssetsCtrl::Load() {
  if (!Instance()) UIManager::I().OpenUISync(VQPUI::I().BingoSmallAssets);
  // Still empty if the screen did not get as far as registering itself.
  return static_cast<bool>(Instance());
}

BingoSmallAssetsCtrl& BingoSmallAssetsCtrl::I() {
  // The result of Load is not looked at, so callers need a layout that is known to load.
  Load();
  return *Instance();
}

void BingoSmallAssetsCtrl::OnAwake() {
  BingoSmallAssetsCtrl_Base::OnAwake();
  // Only once its layout has all it needs.
  Instance() = this;
}

Handle<Node> BingoSmallAssetsCtrl::BingoEffect(const Handle<Node>& contaner, int bingoCount) const {
  const Handle<Node> effect = Util::CreateObj(bingoEffect_, contaner);
  // Children count from 0 and bingos from 1: two bingos show child 1, and six are cut to 4 and
  // show child 3.
  const int strength = std::min(bingoCount, kStrongestBingo);
  TransformExtensions::OprationChilds(effect->Require("BingoTypes"),
                                      [strength](int i, Handle<Node> type) { type->SetActive(i + 1 == strength); });
  return effect;
}

Handle<Node> BingoSmallAssetsCtrl::CreateFlyIcon(const ItemKind& itemType, Vec2 pos,
                                                 const Handle<Node>& contaner) const {
  const Handle<Node> icon = Util::CreateObj(typeIcon_, contaner, pos);
  // The child is sure to be there, since FindObjs has already required it on the template.
  TransformExtensions::SetImageSprite(icon->Require("Icon"), VQPCD::LoadItemTypeSprite(itemType));
  return icon;
}
