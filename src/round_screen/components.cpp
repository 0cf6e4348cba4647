/*
 * Enters each component type in the table under the name by which layouts ask for it, so that a
 * name in a layout leads to a C++ type.
 */
#include "round_screen/components.h"

#include "platform/layout/component_table.h"
#include "round_screen/cards/animation_event_trigger.h"
#include "round_screen/cards/classic_level_card_view.h"
#include "round_screen/cards/small_assets.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/round/tip_overlay.h"
#include "round_screen/rules/rules_demo.h"
#include "round_screen/rules/rules_popup.h"
#include "round_screen/toolbar/page_dots.h"
#include "round_screen/toolbar/tool_bar.h"
#include "round_screen/toolbar/tool_layer.h"
#include "round_screen/top_bar/bingo_top_bar.h"

// The string is a key of its own and is not derived from the type. Rename a class and its string
// still has to stay as the layouts spell it, odd forms such as "Triger" included.
void AddPlayComponents(ComponentTable& table) {
  table.Add<AnimationEventTriger>("AnimationEventTriger");
  table.Add<BigCardLayoutUICtrl>("BigCardLayoutUICtrl");
  table.Add<BingoSmallAssetsCtrl>("BingoSmallAssetsCtrl");
  table.Add<RulerUICtrl>("RulerUICtrl");
  table.Add<VQTopBarCtrl>("VQTopBarCtrl");
  table.Add<VesperQuillClassicPanelCtrl>("VesperQuillClassicPanelCtrl");
  table.Add<VesperQuillContentCtrl>("VesperQuillContentCtrl");
  table.Add<VesperQuillRuleUICtrl>("VesperQuillRuleUICtrl");
  table.Add<VesperQuillTipUICtrl>("VesperQuillTipUICtrl");
  table.Add<VesperQuillToolDynamicUICtrl>("VesperQuillToolDynamicUICtrl");
  table.Add<VesperQuillToolUICtrl>("VesperQuillToolUICtrl");
}
