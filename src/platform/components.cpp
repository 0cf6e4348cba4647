#include "platform/components.h"

#include "platform/layout/component_table.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/polyline.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

void AddPlatformComponents(ComponentTable& table) {
  table.Add<Camera>("Camera");
  table.Add<Canvas>("Canvas");
  table.Add<CanvasGroup>("CanvasGroup");
  table.Add<ClipRect>("ClipRect");
  table.Add<HitArea>("HitArea");
  table.Add<Image>("Image");
  table.Add<Polyline>("Polyline");
  table.Add<RawImage>("RawImage");
  table.Add<Text>("Text");
}
