#include "platform/render/texture.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/render/gl/texture_storage.h"
#include "platform/render/reduced_copies.h"
#include "platform/render/row_reader.h"
#include "platform/scene/log.h"

namespace {
/// Fills the bound texture a band at a time, and its halved copies where asked. False when the picture turns out to be
/// damaged.
bool Upload(RowReader& rows, PixelSize size, ReducedCopies* copies) {
  constexpr int kBandRows = 32;
  // Below this, a thread of its own would cost more than it spares.
  constexpr int kPixelsToReadAhead = 512 * 512;
  const std::unique_ptr<RowReader> ahead =
      size.width * size.height >= kPixelsToReadAhead ? RowReader::Ahead(rows, size, kBandRows) : nullptr;
  RowReader& reader = ahead ? *ahead : rows;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  Bitmap band;
  for (int left = size.height; left > 0; left -= band.Height()) {
    if (const PixelSize next{size.width, std::min(kBandRows, left)}; next != band.Size()) band = Bitmap(next);
    if (!reader.Read(band)) return false;
    if (copies) copies->Add(band);
    band.FlipVertically();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, left - band.Height(), band.Width(), band.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    band.Pixels().data());
  }
  return true;
}

void Upload(const Bitmap& bitmap, ReducedCopies* copies) { Upload(*RowReader::Of(bitmap), bitmap.Size(), copies); }

class BitmapStorage : public TextureStorage {
 public:
  explicit BitmapStorage(Bitmap bitmap) : TextureStorage(bitmap.Size()), bitmap_(std::move(bitmap)) {}

  const Bitmap* Pixels() const override { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  void Create(ReducedCopies* copies) override {
    Upload(std::exchange(bitmap_, std::nullopt).value_or(Bitmap({1, 1})), copies);
  }

  std::optional<Bitmap> bitmap_;
};

class EncodedStorage : public TextureStorage {
 public:
  EncodedStorage(std::string bytes, PixelSize size, std::string name)
      : TextureStorage(size), bytes_(std::move(bytes)), name_(std::move(name)) {}

 private:
  void Create(ReducedCopies* copies) override {
    const std::string bytes = std::exchange(bytes_, {});
    if (Upload(*RowReader::Of(bytes), Size(), copies)) return;
    Log::Error("The picture " + name_ + " could not be decoded");
    // The copies are left unfinished, and are made from what the texture shows.
    SetSize({1, 1});
    Upload(Bitmap(Size()), nullptr);
  }

  std::string bytes_;
  std::string name_;
};
}  // namespace

TextureRef Texture::FromEncoded(std::string bytes, std::string name) {
  const std::optional<PixelSize> size = RowReader::PeekSize(bytes);
  if (!size) return nullptr;
  const bool opaque = Bitmap::IsJpeg(bytes);
  return std::make_shared<Texture>(std::make_unique<EncodedStorage>(std::move(bytes), *size, name), *size, opaque,
                                   name);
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

bool Texture::IsUploaded() const { return storage_->IsMade(); }
