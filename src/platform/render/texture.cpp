#include "platform/render/texture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/render/gl/texture_storage.h"
#include "platform/render/row_reader.h"
#include "platform/scene/log.h"

namespace {
using Deadline = TextureStorage::Deadline;

/// Fills the bound texture a band at a time, and its halved copies where asked, over as many calls as the deadlines
/// allow. The rows must outlast it.
class BandedUpload {
 public:
  enum class Progress { Partial, Done, Damaged };

  BandedUpload(std::unique_ptr<RowReader> rows, PixelSize size)
      : rows_(std::move(rows)), size_(size), left_(size.height) {
    // Below this, a thread of its own would cost more than it spares.
    constexpr int kPixelsToReadAhead = 512 * 512;
    if (size.width * size.height >= kPixelsToReadAhead) ahead_ = RowReader::Ahead(*rows_, size, kBandRows);
  }

  /// Hands over at least one band, and more until `deadline`.
  Progress Continue(ReducedCopies* copies, Deadline deadline) {
    return Continue(copies, [deadline] { return WorkClock::now() < deadline; });
  }

  /// Hands over at least one band, and more while `mayGoOn`. A texture with room for copies has been given its size
  /// already: telling the driver again would have it set the memory aside again, and copy the picture over later.
  Progress Continue(ReducedCopies* copies, const std::function<bool()>& mayGoOn) {
    if (left_ == size_.height && !copies) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    RowReader& reader = ahead_ ? *ahead_ : *rows_;
    do {
      if (const PixelSize next{size_.width, std::min(kBandRows, left_)}; next != band_.Size()) band_ = Bitmap(next);
      if (!reader.Read(band_)) return Progress::Damaged;
      if (copies) copies->Add(band_);
      band_.FlipVertically();
      left_ -= band_.Height();
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, left_, band_.Width(), band_.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      band_.Pixels().data());
    } while (left_ > 0 && mayGoOn());
    return left_ > 0 ? Progress::Partial : Progress::Done;
  }

 private:
  static constexpr int kBandRows = 32;

  std::unique_ptr<RowReader> rows_;
  PixelSize size_;
  int left_;
  Bitmap band_;
  /// Last, so that its thread has stopped before the rows go.
  std::unique_ptr<RowReader> ahead_;
};

void UploadWhole(const Bitmap& bitmap) {
  BandedUpload(RowReader::Of(bitmap), bitmap.Size()).Continue(nullptr, Deadline::max());
}

class BitmapStorage : public TextureStorage {
 public:
  explicit BitmapStorage(Bitmap bitmap) : TextureStorage(bitmap.Size()), bitmap_(std::move(bitmap)) {}

  const Bitmap* Pixels() const override { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  bool IsLoadable() const override { return true; }

  Work LoadElsewhere() override {
    if (!bitmap_) bitmap_.emplace(PixelSize{1, 1});
    return [bitmap = std::make_shared<const Bitmap>(*std::exchange(bitmap_, std::nullopt))](
               ReducedCopies* copies, const std::function<bool()>& isWanted) {
      return BandedUpload(RowReader::Of(*bitmap), bitmap->Size()).Continue(copies, isWanted) ==
             BandedUpload::Progress::Done;
    };
  }

  bool Create(ReducedCopies* copies, Deadline deadline) override {
    if (!bitmap_) bitmap_.emplace(PixelSize{1, 1});
    if (!upload_) upload_.emplace(RowReader::Of(*bitmap_), bitmap_->Size());
    if (upload_->Continue(copies, deadline) == BandedUpload::Progress::Partial) return false;
    upload_.reset();
    bitmap_.reset();
    return true;
  }

  std::optional<Bitmap> bitmap_;
  /// Over `bitmap_`, while it is being handed over.
  std::optional<BandedUpload> upload_;
};

class EncodedStorage : public TextureStorage {
 public:
  EncodedStorage(std::string bytes, PixelSize size, std::string name)
      : TextureStorage(size), bytes_(std::move(bytes)), name_(std::move(name)) {}

 private:
  bool Create(ReducedCopies* copies, Deadline deadline) override {
    if (!upload_) upload_.emplace(RowReader::Of(bytes_), Size());
    const BandedUpload::Progress progress = upload_->Continue(copies, deadline);
    if (progress == BandedUpload::Progress::Partial) return false;
    upload_.reset();
    std::string().swap(bytes_);
    if (progress == BandedUpload::Progress::Damaged) OnDamaged();
    return true;
  }

  bool IsLoadable() const override { return true; }

  Work LoadElsewhere() override {
    return [bytes = std::make_shared<const std::string>(std::exchange(bytes_, {})), size = Size()](
               ReducedCopies* copies, const std::function<bool()>& isWanted) {
      return BandedUpload(RowReader::Of(*bytes), size).Continue(copies, isWanted) == BandedUpload::Progress::Done;
    };
  }

  void OnDamaged() override {
    Log::Error("The picture " + name_ + " could not be decoded");
    // The copies are left unfinished, and are made from what the texture shows.
    SetSize({1, 1});
    UploadWhole(Bitmap(Size()));
  }

  std::string bytes_;
  std::string name_;
  /// Over `bytes_`, while they are being handed over.
  std::optional<BandedUpload> upload_;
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
