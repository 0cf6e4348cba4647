// Makes its node's image show the part of the UI 3D camera's picture that lies behind it.
#pragma once

#include "platform/render/render_target.h"
#include "platform/scene/component.h"

class Camera;
class Image;

/// It reads the picture back in every frame, which is slow. While the node reaches beyond it, the image stays as it is.
class D3UIImage : public Component {
 public:
  /// What the camera draws into; unless it is set, the target that the camera has at the start.
  RenderTargetRef RenderTexture;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Handle<Image> image_;
  Handle<Camera> ui3dCamera_;
};
