// Holds the templates that the round screen and the card views copy: a card's bingo and lose banners, and the flying
// item icon. It sits on an invisible screen of its own, which opens when it is first needed.
#pragma once

#include "defs/tools_item.h"
#include "framework/screens/view_binding.h"

class BingoSmallAssetsCtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;

  Handle<Node> bingoEffect_;
  Handle<Node> typeIcon_;
  Handle<Node> bingoLose_;
  Handle<Node> daubXp_;
};

class BingoSmallAssetsCtrl : public BingoSmallAssetsCtrl_Base {
 public:
  static BingoSmallAssetsCtrl& I();
  /// Opens the screen that holds the templates, unless it is open. False when its layout is damaged.
  static bool Load();

  /// A new banner under `contaner`, worded for that many bingos.
  Handle<Node> BingoEffect(const Handle<Node>& contaner, int bingoCount) const;
  // The templates themselves: the lose banner, and the text that rises from a daub.
  const Handle<Node>& BingoLose() const { return bingoLose_; }
  const Handle<Node>& DaubXp() const { return daubXp_; }

  /// A new icon under `contaner`, at `pos` in the world or else at the world's origin. Its picture is its child "Icon".
  Handle<Node> CreateFlyIcon(const ItemKind& itemType, Vec2 pos, const Handle<Node>& contaner) const;
  Handle<Node> CreateFlyIcon(const ItemKind& itemType, const Handle<Node>& contaner) const {
    return CreateFlyIcon(itemType, {}, contaner);
  }
  Handle<Node> CreateFlyIcon(const ToolsItem& item, Vec2 pos, const Handle<Node>& contaner) const {
    return CreateFlyIcon(item.Type, pos, contaner);
  }
  Handle<Node> CreateFlyIcon(const ToolsItem& item, const Handle<Node>& contaner) const {
    return CreateFlyIcon(item.Type, contaner);
  }

 protected:
  void OnAwake() override;
};
