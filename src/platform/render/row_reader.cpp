/*
 * Turns encoded pictures into bands of premultiplied pixels, from the top down. Of() picks the
 * reader by the bytes: a baked page is unpacked from its zstd stream band by band, a JPEG goes to
 * its own decoder, and the rest is decoded whole and copied out in rows. Each reader keeps its
 * place between calls, so bands can only be read in order. Ahead() wraps another reader in a
 * thread that keeps one finished band waiting.
 */
#include "platform/render/row_reader.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <zstd.h>

#include "platform/assets/baked_format.h"
#include "platform/render/gl/sdl_surface.h"
#include "platform/render/jpeg_decoder.h"

namespace {
using BakedFormat::PageHeader;

bool IsPage(std::string_view bytes) {
  return bytes.size() >= sizeof(PageHeader) &&
         std::ranges::equal(bytes.substr(0, PageHeader().mark.size()), PageHeader().mark);
}

class PageReader final : public RowReader {
 public:
  // Input starts just past the header, which IsPage() has found to fit.
  explicit PageReader(std::string_view bytes) : input_{bytes.data(), bytes.size(), sizeof(PageHeader)} {}

  bool Read(Bitmap& band) override {
    ZSTD_outBuffer output{band.Pixels().data(), band.Pixels().size_bytes(), 0};
    while (output.pos < output.size) {
      const std::pair before(input_.pos, output.pos);
      if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &output, &input_))) return false;
      // No progress on either side means that the input ran out or the frame ended before the band
      // was full; without this check the loop would never end.
      if (std::pair(input_.pos, output.pos) == before) return false;
    }
    return true;
  }

 private:
  std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream_{ZSTD_createDStream(), ZSTD_freeDStream};
  ZSTD_inBuffer input_;
};

/// For what is small enough to be in memory whole. A null surface stands for a damaged picture.
class SurfaceReader final : public RowReader {
 public:
  explicit SurfaceReader(SurfacePtr surface) : surface_(std::move(surface)) {}

  bool Read(Bitmap& band) override {
    if (!surface_) return false;
    // Moves on by the band's height: bands of 64 rows start at 0, 64, 128.
    CopyRows(*surface_, std::exchange(top_, top_ + band.Height()), band);
    // SDL offers this for one channel order only, but all that matters is that alpha is the last byte.
    const int pitch = band.Width() * sizeof(Pixel);
    Pixel* pixels = band.Pixels().data();
    SDL_PremultiplyAlpha(band.Width(), band.Height(), SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888,
                         pixels, pitch);
    return true;
  }

 private:
  SurfacePtr surface_;
  int top_ = 0;
};

// Hands bands over through one slot, `ready_`, guarded by `mutex_`. The worker fills it when empty
// and the caller empties it, each waking the other through `changed_`.
class AheadReader final : public RowReader {
 public:
  AheadReader(RowReader& rows, PixelSize size, int bandRows)
      : rows_(rows), worker_([this, size, bandRows] { ReadAll(size, bandRows); }) {}
  // The worker holds `this`, so the reader must stay where it is.
  AheadReader(const AheadReader&) = delete;
  AheadReader& operator=(const AheadReader&) = delete;
  ~AheadReader() override {
    {
      // Set under the lock, or the worker could check the flag, miss the wake-up and sleep for
      // good, and joining it would hang.
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

  bool Read(Bitmap& band) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_ || done_; });
    // A band that is ready is still handed out after the worker is done. False means that none is
    // left, or that the caller asked for another size than the worker was told.
    if (!ready_ || ready_->Size() != band.Size()) return false;
    // The caller's band goes back to be filled again.
    std::swap(band, *ready_);
    spare_ = *std::exchange(ready_, std::nullopt);
    changed_.notify_all();
    return true;
  }

 private:
  void ReadAll(PixelSize size, int bandRows) {
    for (int left = size.height; left > 0; left -= bandRows) {
      Bitmap band;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ready_ || stopped_; });
        if (stopped_) return;
        band = std::move(spare_);
      }
      // The first band, and a shorter last one, need a new bitmap: 100 rows in bands of 64 come as
      // 64 and 36. Otherwise the spare one is reused.
      if (const PixelSize bandSize{size.width, std::min(bandRows, left)}; band.Size() != bandSize)
        band = Bitmap(bandSize);
      // Decodes without the lock, so that the destructor can set its flag meanwhile. Only the
      // worker touches `rows_`.
      const bool isRead = rows_.Read(band);
      const std::lock_guard lock(mutex_);
      // Leaving the loop body releases this lock before it is taken again below.
      if (!isRead) break;
      ready_ = std::move(band);
      changed_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    done_ = true;
    changed_.notify_all();
  }

  RowReader& rows_;
  std::mutex mutex_;
  std::condition_variable changed_;
  /// Read and not yet taken.
  std::optional<Bitmap> ready_;
  Bitmap spare_;
  /// The worker has read all that it could.
  bool done_ = false;
  bool stopped_ = false;
  /// Last, so that it has finished before the rest goes.
  std::jthread worker_;
};
}  // namespace

std::optional<PixelSize> RowReader::PeekSize(std::string_view bytes) {
  if (!IsPage(bytes)) return Bitmap::PeekSize(bytes);
  PageHeader header;
  // Copied out, as the bytes need not be aligned for a header.
  std::memcpy(&header, bytes.data(), sizeof header);
  const auto [shorter, longer] = std::minmax(header.width, header.height);
  if (shorter < 1 || longer > Bitmap::kMaxSide) return std::nullopt;
  // A cut-short page would otherwise only show itself when it is first drawn. Walking the blocks decodes nothing.
  const std::string_view frame = bytes.substr(sizeof header);
  const std::size_t frameSize = ZSTD_findFrameCompressedSize(frame.data(), frame.size());
  if (ZSTD_isError(frameSize) || frameSize != frame.size()) return std::nullopt;
  const unsigned long long pixelBytes = ZSTD_getFrameContentSize(frame.data(), frame.size());
  // A frame may leave its size unstated. One that states it must match the header: 100 by 50
  // pixels of 4 bytes make 20000. The cast comes first so that the product cannot overflow an int.
  if (pixelBytes != ZSTD_CONTENTSIZE_UNKNOWN &&
      pixelBytes != static_cast<unsigned long long>(header.width) * header.height * sizeof(Pixel)) {
    return std::nullopt;
  }
  return PixelSize{header.width, header.height};
}

std::unique_ptr<RowReader> RowReader::Of(std::string_view bytes) {
  if (IsPage(bytes)) return std::make_unique<PageReader>(bytes);
  if (Bitmap::IsJpeg(bytes)) return std::make_unique<JpegDecoder>(bytes);
  return std::make_unique<SurfaceReader>(DecodeSurface(bytes));
}

std::unique_ptr<RowReader> RowReader::Of(const Bitmap& bitmap) {
  return std::make_unique<SurfaceReader>(SurfaceOver(bitmap));
}

std::unique_ptr<RowReader> RowReader::Ahead(RowReader& rows, PixelSize size, int bandRows) {
  try {
    return std::make_unique<AheadReader>(rows, size, bandRows);
  } catch (const std::system_error&) {
    // The thread could not be started; `rows` is untouched and can still be read directly.
    return nullptr;
  }
}
