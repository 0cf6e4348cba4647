/*
 * Pairs a blank texture with a framebuffer that draws into it. Bind() attaches the one to the
 * other and directs drawing there; ReadPixels() reads the result back and divides the alpha out
 * again.
 */
#include "platform/render/render_target.h"

#include <algorithm>

#include "platform/render/gl/texture_storage.h"

namespace {
class BlankStorage : public TextureStorage {
 public:
  explicit BlankStorage(PixelSize size) : TextureStorage(size) {}

 private:
  bool Create(ReducedCopies* /*copies*/, Deadline /*deadline*/) override {
    // The temporary bitmap lives until the call returns, by which time GL has copied its pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size().width, Size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Bitmap(Size()).Pixels().data());
    return true;
  }
};

// Rounds down: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. A channel above its alpha is
// capped at 255.
void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<std::uint8_t>(std::min(*channel * UINT8_MAX / pixel.a, UINT8_MAX));
  }
}
}  // namespace

RenderTarget::RenderTarget(PixelSize size)
    : texture_(std::make_shared<Texture>(std::make_unique<BlankStorage>(size), size, /*opaque=*/false, "")),
      framebuffer_(std::make_unique<gl::Object>(glGenFramebuffers, glDeleteFramebuffers)) {}

// Defaulted here because the header only declares gl::Object, which unique_ptr must see whole to
// delete.
RenderTarget::~RenderTarget() = default;

Bitmap RenderTarget::ReadPixels() const {
  if (!framebuffer_->Exists()) return Bitmap(Size());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->Name());
  Bitmap bitmap = gl::ReadFramebuffer(Size());
  std::ranges::for_each(bitmap.Pixels(), Unpremultiply);
  return bitmap;
}

void RenderTarget::Bind() {
  TextureStorage& storage = texture_->Storage();
  storage.Bind();
  storage.OnPixelsChanged();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.Name(), 0);
}
