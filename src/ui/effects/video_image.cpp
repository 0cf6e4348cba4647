/*
 * Passes the frames of a video player on to a raw image. Play, Pause and Stop drive the player and
 * note in isPlaying_ whether its frames are wanted, and OnLateUpdate copies the current one while
 * both agree.
 */
#include "ui/effects/video_image.h"

#include "platform/animation/video_player.h"
#include "platform/ui/graphics/graphic_properties.h"
#include "platform/ui/graphics/raw_image.h"

void VideoImageCtrl::Describe(Properties& properties) {
  properties("Video", Video);
  properties("RawImage", RawImage);
  properties("MaskMaterial", MaskMaterial);
  properties("MaskTexture", MaskTexture);
  properties("IsAutoPlay", IsAutoPlay);
}

void VideoImageCtrl::OnStart() {
  if (MaskMaterial && RawImage) {
    RawImage->SetMaterial(MaskMaterial->Copy());
    // Set through the image, after it has been given the copy, so that MaskMaterial itself is not
    // changed.
    if (MaskTexture) RawImage->GetMaterial()->SetTexture("Mask", MaskTexture);
  }
  if (IsAutoPlay) Play();
}

void VideoImageCtrl::Play() {
  if (!Video) return;
  isPlaying_ = true;
  // A player that is already running is not started again; its frames are just shown from now on.
  if (!Video->IsPlaying()) Video->Play();
}

void VideoImageCtrl::Pause() {
  isPlaying_ = false;
  if (Video) Video->Pause();
}

void VideoImageCtrl::Stop() {
  isPlaying_ = false;
  if (Video) Video->Stop();
}

void VideoImageCtrl::OnLateUpdate() {
  // After a pause or stop nothing is written, so this component leaves the last frame in the
  // image.
  if (isPlaying_ && Video && Video->IsPlaying() && RawImage) RawImage->SetSprite(Video->CurrentFrame());
}
