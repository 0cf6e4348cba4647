#include "bingo/play/components.h"

#include "bingo/play/cards/animation_event_trigger.h"
#include "bingo/play/cards/classic_level_card_view.h"
#include "bingo/play/cards/small_assets.h"
#include "bingo/play/round/round_screen.h"
#include "bingo/play/round/tip_overlay.h"
#include "bingo/play/rules/rules_demo.h"
#include "bingo/play/rules/rules_popup.h"
#include "bingo/play/toolbar/page_dots.h"
#include "bingo/play/toolbar/tool_bar.h"
#include "bingo/play/toolbar/tool_layer.h"
#include "bingo/play/top_bar/bingo_top_bar.h"
#include "platform/layout/component_table.h"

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
