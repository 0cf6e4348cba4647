/*
 * Registers the component types of the UI layer in a table, each under a text name, so that they
 * can be found by name. It keeps no state of its own and writes only to the table it is given.
 */
#include "ui/components.h"

#include "platform/layout/component_table.h"
#include "ui/dialogs/level_up_dialog.h"
#include "ui/dialogs/quit_dialog.h"
#include "ui/dialogs/rate_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/vip_dialog.h"
#include "ui/effects/camera_image.h"
#include "ui/effects/color_animation.h"
#include "ui/effects/graphic_group.h"
#include "ui/effects/materials/material_effects.h"
#include "ui/effects/materials/outline_mesh.h"
#include "ui/effects/sprite_explode.h"
#include "ui/effects/ui_animation.h"
#include "ui/effects/uv_offset.h"
#include "ui/effects/video_image.h"
#include "ui/grid/touch_grid.h"
#include "ui/input/pointer_listeners.h"
#include "ui/input/scale_button.h"
#include "ui/lists/event_row.h"
#include "ui/lists/looping_list.h"
#include "ui/lists/parent_scroll.h"
#include "ui/lists/snapping.h"
#include "ui/motion/idle_motion.h"
#include "ui/motion/patrol.h"
#include "ui/motion/wave_animation.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/ui_sound.h"
#include "ui/structure/type_sign.h"
#include "ui/text/icon_value.h"
#include "ui/text/marquee.h"
#include "ui/text/text_print.h"
#include "ui/text/time_displays.h"
#include "ui/top_bar/avatar_widget.h"
#include "ui/top_bar/top_bar.h"
#include "ui/transitions/message_box_auto_show.h"
#include "ui/transitions/object_scale.h"
#include "ui/transitions/swapers.h"
#include "ui/widgets/page_buttons.h"

// To add a component, include its header above and give it an entry here. No name or type is
// entered twice, and a new entry should keep to that. The compiler does not compare the text with
// the type, so a slip in the name shows up only when something asks for it.
void AddUiComponents(ComponentTable& table) {
  // The text repeats the spelling of the class exactly, odd as it is. Renaming the class does not
  // change the text, and changing the text breaks whatever asks for the old one.
  table.Add<AnimationDealyPlay>("AnimationDealyPlay");
  table.Add<ButtonFlashEffect>("ButtonFlashEffect");
  table.Add<ColorAnimation>("ColorAnimation");
  table.Add<D3UIImage>("D3UIImage");
  table.Add<DragFixCountGrid>("DragFixCountGrid");
  table.Add<DrawBoxLine>("DrawBoxLine");
  table.Add<EventHorizontalLayoutGroup>("EventHorizontalLayoutGroup");
  table.Add<ExecuteParentScroll>("ExecuteParentScroll");
  table.Add<FixPosScrollRectCtrl>("FixPosScrollRectCtrl");
  table.Add<FixPosScrollRectEventBloack>("FixPosScrollRectEventBloack");
  table.Add<GameSetUICtrl>("GameSetUICtrl");
  table.Add<GameVipUICtrl>("GameVipUICtrl");
  table.Add<GraphicGroup>("GraphicGroup");
  table.Add<IconValueCtrl>("IconValueCtrl");
  table.Add<LerpText>("LerpText");
  table.Add<LoopDynamicScrollRect>("LoopDynamicScrollRect");
  table.Add<MsgBoxAutoShowCtrl>("MsgBoxAutoShowCtrl");
  table.Add<PageButtons>("PageButtons");
  table.Add<OutlineMeshEffect>("OutlineMeshEffect");
  table.Add<PatrolAniCtrl>("PatrolAniCtrl");
  table.Add<PatrolAniItem>("PatrolAniItem");
  table.Add<PlayerHeadPicCtrl>("PlayerHeadPicCtrl");
  table.Add<PlayerLevelUpUICtrl>("PlayerLevelUpUICtrl");
  table.Add<PointerDonwUpListener>("PointerDonwUpListener");
  table.Add<PointerInOutListener>("PointerInOutListener");
  table.Add<PointerMoveListener>("PointerMoveListener");
  table.Add<QuitUICtrl>("QuitUICtrl");
  table.Add<RateGameUICtrl>("RateGameUICtrl");
  table.Add<RotationBack>("RotationBack");
  table.Add<ScaleButton>("ScaleButton");
  table.Add<SetUIEffectTexture>("SetUIEffectTexture");
  table.Add<ShowHideSwapSet>("ShowHideSwapSet");
  table.Add<SpriteExplode>("SpriteExplode");
  table.Add<TextMoveAniCtr>("TextMoveAniCtr");
  table.Add<TextPrint>("TextPrint");
  // The overlay is a component like the rest, although other code reaches it through its I().
  table.Add<TipUIManagerCtrl>("TipUIManagerCtrl");
  // Its I() can be empty while no bar exists, which is why the coin-counting hook tests it before
  // use.
  table.Add<TopBarCtrl>("TopBarCtrl");
  table.Add<TransformSwaper>("TransformSwaper");
  table.Add<UIAlphaSwaper>("UIAlphaSwaper");
  table.Add<UIAnimation>("UIAnimation");
  table.Add<UIClockCtrl>("UIClockCtrl");
  table.Add<UIObjScaleCtrl>("UIObjScaleCtrl");
  table.Add<UIPositionSwaper>("UIPositionSwaper");
  table.Add<UISoundCtrl>("UISoundCtrl");
  // The one entry whose type needs a namespace. The name leaves it out, so a UITypeSign from
  // another namespace would clash with this one.
  table.Add<MyUITools::UITypeSign>("UITypeSign");
  table.Add<UIUVOffsetCtrl>("UIUVOffsetCtrl");
  table.Add<VideoImageCtrl>("VideoImageCtrl");
  table.Add<WaveAnimation>("WaveAnimation");
}
