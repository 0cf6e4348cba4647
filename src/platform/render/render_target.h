// A texture that can be drawn into, and read back.
#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace gl {
class Object;
}

class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  ~RenderTarget();

  PixelSize Size() const { return texture_->Size(); }
  const TextureRef& GetTexture() const { return texture_; }

  /// What was last drawn into it; all clear when nothing has been, as in a run without a window.
  Bitmap ReadPixels() const;
  /// Directs drawing to it, for the renderer.
  void Bind();

 private:
  TextureRef texture_;
  std::unique_ptr<gl::Object> framebuffer_;
};

using RenderTargetRef = std::shared_ptr<RenderTarget>;
