/*
 * Registers the framework's component classes in a table, each under a string that matches its
 * class name, so that a name in a layout can be matched to a C++ type.
 */
#include "framework/components.h"

#include "framework/animation/flip_book.h"
#include "framework/geometry/space_area.h"
#include "framework/screens/back_key.h"
#include "framework/screens/screen_adaptation.h"
#include "framework/tutorial/tutorial.h"
#include "framework/widgets/collision_listeners.h"
#include "framework/widgets/drag_listener.h"
#include "framework/widgets/highlight_mask.h"
#include "framework/widgets/hold_listener.h"
#include "framework/widgets/localised_text.h"
#include "framework/widgets/recycling_list.h"
#include "framework/widgets/reel.h"
#include "framework/widgets/round_images.h"
#include "framework/widgets/swipe_detector.h"
#include "platform/layout/component_table.h"

// The strings are data that layouts refer to, so unusual spellings such as "CricleImage" and
// "HightLinghtMask" have to stay as they are. Changing one here alone would leave layouts with a
// name that this function no longer adds. A class can be renamed in C++ as long as its string is
// kept.
void AddFrameworkComponents(ComponentTable& table) {
  table.Add<BackKey>("BackKey");
  table.Add<CameraViewAdjust>("CameraViewAdjust");
  table.Add<ColiderListener>("ColiderListener");
  table.Add<ColiderListener2D>("ColiderListener2D");
  table.Add<ColiderReceiver>("ColiderReceiver");
  table.Add<CricleImage>("CricleImage");
  table.Add<DragEventListener>("DragEventListener");
  table.Add<DynamicScrollRect>("DynamicScrollRect");
  table.Add<GustureCapture>("GustureCapture");
  table.Add<HightLinghtMask>("HightLinghtMask");
  table.Add<HoldEventListener>("HoldEventListener");
  table.Add<LoopScrollReel>("LoopScrollReel");
  table.Add<RoundedCornerImage>("RoundedCornerImage");
  table.Add<SpriteAnimaiton>("SpriteAnimaiton");
  table.Add<SpriteAnimtionEvents>("SpriteAnimtionEvents");
  table.Add<TouristGuideUICtrl>("TouristGuideUICtrl");
  table.Add<UIViewScaler>("UIViewScaler");
  table.Add<MulitText>("MulitText");
  table.Add<SpaceArae>("SpaceArae");
}
