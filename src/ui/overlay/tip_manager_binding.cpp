/*
 * Looks up each part of the overlay by its path in the layout and keeps the handles for the
 * controller. The dialog and the popup are found through their content node, whose parent becomes
 * `self`.
 */
#include "ui/overlay/tip_manager_binding.h"

// The paths must match the layout's node names letter for letter, odd spellings included. Filling
// `errorTip_` also makes IsPlain() false.
void TipManagerUICtrl_Base::FindObjs() {
  uITopContaner_ = Require("UITopContaner");
  waitTip_ = Require("WaitTip");
  loading_ = Require("Loading");
  mulitpFlyObjs_ = Require("MulitpFlyObjs");
  flyTipText_ = Require("FlyTipText");
  flyIconText_ = Require("FlyIconText");
  handTip_ = Require("HandTip");
  tempObj_ = Require("TempObj");
  cloudEffect_ = Require("CloudEffect");
  maxTopContaner_ = Require("MaxTopContaner");

  const Handle<Node> message = Require("ErrorTip/Content");
  // `self` comes from the content's parent, so the node that is switched on and off is the one
  // that holds what DialogPanel opens and closes.
  errorTip_ = {.self = message->Parent(),
               .content = message,
               .title = message->Require<Text>("Title"),
               .tipInfo = message->Require<Text>("TipInfo"),
               .yes = message->Require<Button>("Buttons/Yes"),
               .no = message->Require<Button>("Buttons/No"),
               .oK = message->Require<Button>("Buttons/OK"),
               .close = message->Require<Button>("Close")};

  const Handle<Node> popup = Require("RewadTip/Content");
  rewadTip_ = {.self = popup->Parent(),
               .content = popup,
               .title = popup->Require<Text>("Title"),
               .tipText = popup->Require<Text>("TipText"),
               .hourlBouns = popup->Require<Text>("HourlBouns"),
               .toolItem = popup->Require("ToolItem"),
               .toolItems = popup->Require("ToolItems"),
               .ok = popup->Require<Button>("Ok")};
}
