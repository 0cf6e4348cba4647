// The parts of the overlay's layout.
#pragma once

#include "framework/screens/view_binding.h"
#include "platform/ui/graphics/text.h"

// Holds the handles that FindObjs() fills. In the plain overlay most of them stay empty.
class TipManagerUICtrl_Base : public ViewBinding<> {
 protected:
  /// The message dialog.
  struct ErrorTip_IC {
    // Switched on and off as a whole; whether it is active tells whether a message is showing.
    Handle<Node> self;
    // What DialogPanel opens and closes inside `self`, which must be active meanwhile.
    Handle<Node> content;
    Handle<Text> title;
    Handle<Text> tipInfo;
    Handle<Button> yes;
    Handle<Button> no;
    Handle<Button> oK;
    Handle<Button> close;
  };

  /// The reward popup.
  struct RewadTip_IC {
    Handle<Node> self;
    Handle<Node> content;
    Handle<Text> title;
    Handle<Text> tipText;
    Handle<Text> hourlBouns;
    // The template that is copied into `toolItems` once for each reward.
    Handle<Node> toolItem;
    // Its children are the rows, in the order of the request's rewards.
    Handle<Node> toolItems;
    Handle<Button> ok;
  };

  /// One reward in it.
  struct ToolItem_IC {
    // Binds a row on the spot, both when it is filled and when its icon's position is needed for
    // the flight.
    explicit ToolItem_IC(const Handle<Node>& self) : icon(self->Require("Icon")), value(self->Require<Text>("Value")) {}

    Handle<Node> icon;
    Handle<Text> value;
  };

  struct HandTip_IC {
    explicit HandTip_IC(const Handle<Node>& self) : hand(self->Require("Hand")), srcPos(self->Require("SrcPos")) {}

    Handle<Node> hand;
    /// Where the hand lies when it is not mirrored.
    Handle<Node> srcPos;
  };

  void FindObjs() override;

  Handle<Node> uITopContaner_;
  Handle<Node> waitTip_;
  Handle<Node> loading_;
  Handle<Node> mulitpFlyObjs_;
  Handle<Node> flyTipText_;
  Handle<Node> flyIconText_;
  ErrorTip_IC errorTip_;
  Handle<Node> handTip_;
  RewadTip_IC rewadTip_;
  Handle<Node> tempObj_;
  Handle<Node> cloudEffect_;
  Handle<Node> maxTopContaner_;
};
