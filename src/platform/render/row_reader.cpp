#include "platform/render/row_reader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include <jpeglib.h>
#include <zstd.h>

#include "platform/assets/baked_format.h"
#include "platform/render/gl/sdl_surface.h"

namespace {
using BakedFormat::PageHeader;

bool IsPage(std::string_view bytes) {
  return bytes.size() >= sizeof(PageHeader) &&
         std::ranges::equal(bytes.substr(0, PageHeader().mark.size()), PageHeader().mark);
}

class PageReader final : public RowReader {
 public:
  explicit PageReader(std::string_view bytes) : input_{bytes.data(), bytes.size(), sizeof(PageHeader)} {}

  bool Read(Bitmap& band) override {
    ZSTD_outBuffer output{band.Pixels().data(), band.Pixels().size_bytes(), 0};
    while (output.pos < output.size) {
      const std::pair before(input_.pos, output.pos);
      if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &output, &input_))) return false;
      if (std::pair(input_.pos, output.pos) == before) return false;
    }
    return true;
  }

 private:
  std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream_{ZSTD_createDStream(), ZSTD_freeDStream};
  ZSTD_inBuffer input_;
};

class JpegReader final : public RowReader {
 public:
  explicit JpegReader(std::string_view bytes) : bytes_(bytes) {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = &onError_;
    errors_.error_exit = [](j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); };
    errors_.output_message = [](j_common_ptr) {};
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() override { jpeg_destroy_decompress(&jpeg_); }

  bool Read(Bitmap& band) override {
    // The library reports damage by jumping back here, so nothing below may need destroying.
    if (setjmp(onError_) != 0) return false;
    if (jpeg_.output_scanline == 0) Start();
    if (std::cmp_not_equal(jpeg_.output_width, band.Width())) return false;
    for (int y = 0; y < band.Height(); ++y) {
      JSAMPROW row = &band.At(0, y).r;
      if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return false;
    }
    return true;
  }

 private:
  void Start() {
    jpeg_create_decompress(&jpeg_);
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
    jpeg_read_header(&jpeg_, TRUE);
    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg_);
  }

  std::string_view bytes_;
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf onError_;
};

/// For what is small enough to be in memory whole. A null surface stands for a damaged picture.
class SurfaceReader final : public RowReader {
 public:
  explicit SurfaceReader(SurfacePtr surface) : surface_(std::move(surface)) {}

  bool Read(Bitmap& band) override {
    if (!surface_) return false;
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
}  // namespace

std::optional<PixelSize> RowReader::PeekSize(std::string_view bytes) {
  if (!IsPage(bytes)) return Bitmap::PeekSize(bytes);
  PageHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  const auto [shorter, longer] = std::minmax(header.width, header.height);
  if (shorter < 1 || longer > Bitmap::kMaxSide) return std::nullopt;
  // A cut-short page would otherwise only show itself when it is first drawn. Walking the blocks decodes nothing.
  const std::string_view frame = bytes.substr(sizeof header);
  const std::size_t frameSize = ZSTD_findFrameCompressedSize(frame.data(), frame.size());
  if (ZSTD_isError(frameSize) || frameSize != frame.size()) return std::nullopt;
  const unsigned long long pixelBytes = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (pixelBytes != ZSTD_CONTENTSIZE_UNKNOWN &&
      pixelBytes != static_cast<unsigned long long>(header.width) * header.height * sizeof(Pixel)) {
    return std::nullopt;
  }
  return PixelSize{header.width, header.height};
}

std::unique_ptr<RowReader> RowReader::Of(std::string_view bytes) {
  if (IsPage(bytes)) return std::make_unique<PageReader>(bytes);
  if (Bitmap::IsJpeg(bytes)) return std::make_unique<JpegReader>(bytes);
  return std::make_unique<SurfaceReader>(DecodeSurface(bytes));
}

std::unique_ptr<RowReader> RowReader::Of(const Bitmap& bitmap) {
  return std::make_unique<SurfaceReader>(SurfaceOver(bitmap));
}
