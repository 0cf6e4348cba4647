#include "platform/render/texture.h"

#include <functional>
#include <utility>

#include <SDL_surface.h>

#include "platform/render/gl/texture_storage.h"
#include "platform/scene/log.h"

namespace {
void Premultiply(Bitmap& bitmap) {
  // SDL offers this for one channel order only, but all that matters is that alpha is the last byte.
  const int pitch = bitmap.Width() * sizeof(Pixel);
  Pixel* pixels = bitmap.Pixels().data();
  SDL_PremultiplyAlpha(bitmap.Width(), bitmap.Height(), SDL_PIXELFORMAT_ARGB8888, pixels, pitch,
                       SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
}

Bitmap Nothing() { return Bitmap({1, 1}); }

/// Asks for its pixels once, and keeps no copy of them or of their source.
class PictureStorage : public TextureStorage {
 public:
  PictureStorage(std::function<Bitmap()> source, bool opaque) : source_(std::move(source)), opaque_(opaque) {}

 private:
  void Create() override {
    Bitmap bitmap = std::exchange(source_, Nothing)();
    if (!opaque_) Premultiply(bitmap);
    bitmap.FlipVertically();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels().data());
  }

  std::function<Bitmap()> source_;
  bool opaque_;
};

TextureRef MakePicture(std::function<Bitmap()> source, PixelSize size, bool opaque, std::string name) {
  return std::make_shared<Texture>(std::make_unique<PictureStorage>(std::move(source), opaque), size, opaque,
                                   std::move(name));
}
}  // namespace

TextureRef Texture::FromEncoded(std::string bytes, std::string name) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  if (!size) return nullptr;
  const bool opaque = Bitmap::IsJpeg(bytes);
  auto decode = [bytes = std::move(bytes), name] {
    if (std::optional<Bitmap> bitmap = Bitmap::Decode(bytes)) return std::move(*bitmap);
    Log::Error("The picture " + name + " is damaged");
    return Nothing();
  };
  return MakePicture(std::move(decode), *size, opaque, std::move(name));
}

TextureRef Texture::FromBitmap(Bitmap bitmap, std::string name) {
  if (bitmap.Pixels().empty()) return nullptr;
  const PixelSize size = bitmap.Size();
  const bool opaque = bitmap.IsOpaque();
  return MakePicture([bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }, size, opaque,
                     std::move(name));
}

Texture::Texture(std::unique_ptr<TextureStorage> storage, PixelSize size, bool opaque, std::string name)
    : storage_(std::move(storage)), size_(size), opaque_(opaque), name_(std::move(name)) {}

Texture::~Texture() = default;
