#include "platform/render/texture.h"

#include <algorithm>
#include <future>
#include <utility>

#include "platform/render/gl/sdl_surface.h"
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

/// Fills the bound texture a band at a time, so that a large picture is never held twice.
void Upload(SDL_Surface& surface, bool opaque) {
  constexpr int kBandRows = 16;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.w, surface.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int top = 0; top < surface.h; top += kBandRows) {
    Bitmap band({surface.w, std::min(kBandRows, surface.h - top)});
    CopyRows(surface, top, band);
    if (!opaque) Premultiply(band);
    band.FlipVertically();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, surface.h - top - band.Height(), band.Width(), band.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, band.Pixels().data());
  }
}

void UploadNothing() { Upload(*SurfaceOver(Bitmap({1, 1})), /*opaque=*/false); }

class BitmapStorage : public TextureStorage {
 public:
  explicit BitmapStorage(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  const Bitmap* Pixels() const override { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  void Create() override {
    Upload(*SurfaceOver(std::exchange(bitmap_, std::nullopt).value_or(Bitmap({1, 1}))), /*opaque=*/false);
  }

  std::optional<Bitmap> bitmap_;
};

/// Decodes on a thread of its own, so that the pictures of a new screen are decoded side by side.
class EncodedStorage : public TextureStorage {
 public:
  EncodedStorage(std::string bytes, std::string name)
      : bytes_(std::move(bytes)), name_(std::move(name)), opaque_(Bitmap::IsJpeg(bytes_)) {}

  void Prepare() override {
    if (bytes_.empty()) return;
    decoding_ = std::async(std::launch::async, [bytes = std::exchange(bytes_, {})] { return DecodeSurface(bytes); });
  }

 private:
  void Create() override {
    Prepare();
    if (const SurfacePtr surface = decoding_.valid() ? decoding_.get() : nullptr) return Upload(*surface, opaque_);
    Log::Error("The picture " + name_ + " could not be decoded");
    UploadNothing();
  }

  std::string bytes_;
  std::string name_;
  bool opaque_;
  std::future<SurfacePtr> decoding_;
};
}  // namespace

TextureRef Texture::FromEncoded(std::string bytes, std::string name) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  if (!size) return nullptr;
  const bool opaque = Bitmap::IsJpeg(bytes);
  return std::make_shared<Texture>(std::make_unique<EncodedStorage>(std::move(bytes), name), *size, opaque, name);
}

TextureRef Texture::FromBitmap(Bitmap bitmap, std::string name) {
  if (bitmap.Pixels().empty()) return nullptr;
  const PixelSize size = bitmap.Size();
  const bool opaque = bitmap.IsOpaque();
  return std::make_shared<Texture>(std::make_unique<BitmapStorage>(std::move(bitmap)), size, opaque, std::move(name));
}

Texture::Texture(std::unique_ptr<TextureStorage> storage, PixelSize size, bool opaque, std::string name)
    : storage_(std::move(storage)), size_(size), opaque_(opaque), name_(std::move(name)) {}

Texture::~Texture() = default;

const Bitmap* Texture::Pixels() const { return storage_->Pixels(); }
