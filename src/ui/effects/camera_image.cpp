/*
 * On update, copies the rectangle of the camera's picture that the node covers into a new sprite
 * for its image.
 */
#include "ui/effects/camera_image.h"

#include "framework/screens/ui_manager.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/image.h"

void D3UIImage::OnAwake() {
  image_ = OwnerNode().Get<Image>();
  ui3dCamera_ = UIManager::UI3DCamera();
}

void D3UIImage::OnStart() {
  if (!RenderTexture && ui3dCamera_) RenderTexture = ui3dCamera_->Target();
}

void D3UIImage::OnUpdate() {
  if (!RenderTexture || !ui3dCamera_ || !image_) return;
  const Vec2 size = RenderTexture->Size().ToVec2();
  const Rect seen = ui3dCamera_->WorldToPixels().Bounds(OwnerNode().WorldRect());
  if (seen.IsEmpty() || seen.Intersection({{}, size}) != seen) return;

  // Turns y over, as it is counted from the bottom before and from the top after: at a height of
  // 100, 20 to 50 becomes 50 to 80.
  const Rect fromTopLeft{{seen.min.x, size.y - seen.max.y}, {seen.max.x, size.y - seen.min.y}};
  image_->SetSprite(std::make_shared<const Sprite>(
      Sprite{.texture = Texture::FromBitmap(RenderTexture->ReadPixels()), .pixels = fromTopLeft, .size = seen.Size()}));
}

void D3UIImage::OnDestroy() {
  if (image_) image_->SetSprite(nullptr);
}
