#include "ui/components.h"

#include "platform/layout/component_table.h"
#include "ui/dialogs/level_up_dialog.h"
#include "ui/dialogs/quit_dialog.h"
#include "ui/dialogs/rate_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/vip_dialog.h"
#include "ui/effects/ui_animation.h"
#include "ui/effects/uv_offset.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/ui_sound.h"
#include "ui/text/icon_value.h"
#include "ui/text/time_displays.h"
#include "ui/top_bar/avatar_widget.h"
#include "ui/top_bar/top_bar.h"
#include "ui/transitions/message_box_auto_show.h"
#include "ui/transitions/object_scale.h"
#include "ui/transitions/swapers.h"
#include "ui/widgets/page_buttons.h"

void AddUiComponents(ComponentTable& table) {
  table.Add<GameSetUICtrl>("GameSetUICtrl");
  table.Add<GameVipUICtrl>("GameVipUICtrl");
  table.Add<IconValueCtrl>("IconValueCtrl");
  table.Add<LerpText>("LerpText");
  table.Add<MsgBoxAutoShowCtrl>("MsgBoxAutoShowCtrl");
  table.Add<PageButtons>("PageButtons");
  table.Add<PlayerHeadPicCtrl>("PlayerHeadPicCtrl");
  table.Add<PlayerLevelUpUICtrl>("PlayerLevelUpUICtrl");
  table.Add<QuitUICtrl>("QuitUICtrl");
  table.Add<RateGameUICtrl>("RateGameUICtrl");
  table.Add<ShowHideSwapSet>("ShowHideSwapSet");
  table.Add<TipUIManagerCtrl>("TipUIManagerCtrl");
  table.Add<TopBarCtrl>("TopBarCtrl");
  table.Add<TransformSwaper>("TransformSwaper");
  table.Add<UIAlphaSwaper>("UIAlphaSwaper");
  table.Add<UIAnimation>("UIAnimation");
  table.Add<UIClockCtrl>("UIClockCtrl");
  table.Add<UIObjScaleCtrl>("UIObjScaleCtrl");
  table.Add<UIPositionSwaper>("UIPositionSwaper");
  table.Add<UISoundCtrl>("UISoundCtrl");
  table.Add<UIUVOffsetCtrl>("UIUVOffsetCtrl");
}
