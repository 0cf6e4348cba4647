// Shows a video in a raw image, through a mask if it is given one.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class RawImage;
class VideoPlayer;

/// Layout: the public fields, as in MaskMaterial="Masked".
class VideoImageCtrl : public Component {
 public:
  void Play();
  void Pause();
  void Stop();

  void Describe(Properties& properties) override;

  Handle<VideoPlayer> Video;
  Handle<::RawImage> RawImage;
  MaterialRef MaskMaterial;
  TextureRef MaskTexture;
  bool IsAutoPlay = false;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  bool isPlaying_ = false;
};
