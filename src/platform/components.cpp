/*
 * Fills a component table with the platform's component types, each under the text that stands for
 * it in a layout. The caller passes the table in, and nothing is kept here between calls. Add() is
 * a template over the component's type, so each type has to be declared by one of the headers
 * above; some, such as ScrollView and HitArea, come in through a header with another name.
 */
#include "platform/components.h"

#include "platform/animation/animation.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/video_player.h"
#include "platform/layout/component_table.h"
#include "platform/scene/physics.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/pager.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/hollow.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/opaque.h"
#include "platform/ui/graphics/particle_graphic.h"
#include "platform/ui/graphics/polyline.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/input/event_trigger.h"
#include "platform/ui/layout/cover_screen.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/text_fitter.h"

void AddPlatformComponents(ComponentTable& table) {
  // Layouts depend on the text, not on the class: a class can be renamed without touching them,
  // while a changed text no longer matches the layouts that use it. Within each group the entries
  // run in alphabetical order.
  table.Add<Camera>("Camera");
  table.Add<Canvas>("Canvas");
  table.Add<CanvasGroup>("CanvasGroup");
  table.Add<ClipRect>("ClipRect");
  table.Add<CoverScreen>("CoverScreen");
  table.Add<DrawInLayers>("DrawInLayers");
  table.Add<HitArea>("HitArea");
  table.Add<Hollow>("Hollow");
  table.Add<Image>("Image");
  table.Add<Opaque>("Opaque");
  table.Add<ParticleGraphic>("ParticleGraphic");
  table.Add<Polyline>("Polyline");
  table.Add<RawImage>("RawImage");
  table.Add<Text>("Text");

  table.Add<Animation>("Animation");
  table.Add<BoxCollider>("BoxCollider");
  table.Add<SkeletonGraphic>("SkeletonGraphic");
  table.Add<VideoPlayer>("VideoPlayer");

  table.Add<Button>("Button");
  table.Add<EventTrigger>("EventTrigger");
  table.Add<Pager>("Pager");
  table.Add<ScrollView>("ScrollView");
  table.Add<Slider>("Slider");
  table.Add<TextInput>("TextInput");
  table.Add<Toggle>("Toggle");
  table.Add<ToggleGroup>("ToggleGroup");

  table.Add<ColumnLayout>("ColumnLayout");
  table.Add<GridLayout>("GridLayout");
  table.Add<LayoutIgnore>("LayoutIgnore");
  table.Add<RowLayout>("RowLayout");
  table.Add<TextFitter>("TextFitter");
}
