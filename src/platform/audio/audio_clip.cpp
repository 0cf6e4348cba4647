#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "platform/scene/log.h"

namespace {

// An Ogg file is a run of pages. Each has a fixed header, a table of segment sizes, and the segments.
constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kSampleCountOffset = 6;
constexpr std::size_t kSegmentCountOffset = 26;
constexpr std::size_t kPageHeaderSize = 27;

// The first page holds the Vorbis identification.
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kSampleRateOffset = 12;

template <class Number>
Number ReadLittleEndian(std::string_view bytes, std::size_t offset) {
  std::uint64_t value = 0;
  for (std::size_t i = sizeof(Number); i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return static_cast<Number>(value);
}

struct Page {
  /// Samples from the start of the sound to the end of this page.
  std::int64_t sampleCount;
  std::string_view content;
};

/// Takes the first page off `bytes`; nothing when there is no whole page.
std::optional<Page> TakePage(std::string_view& bytes) {
  if (bytes.size() < kPageHeaderSize || !bytes.starts_with(kPageMark)) return std::nullopt;
  const std::size_t segmentCount = ReadLittleEndian<std::uint8_t>(bytes, kSegmentCountOffset);
  const std::size_t start = kPageHeaderSize + segmentCount;
  std::size_t size = 0;
  for (const char segment : bytes.substr(kPageHeaderSize, segmentCount)) size += static_cast<std::uint8_t>(segment);
  if (bytes.size() < start + size) return std::nullopt;

  const Page page{ReadLittleEndian<std::int64_t>(bytes, kSampleCountOffset), bytes.substr(start, size)};
  bytes.remove_prefix(start + size);
  return page;
}

std::optional<float> ReadLength(std::string_view bytes) {
  std::optional<Page> page = TakePage(bytes);
  if (!page || !page->content.starts_with(kVorbisMark)) return std::nullopt;
  if (page->content.size() < kSampleRateOffset + sizeof(std::uint32_t)) return std::nullopt;
  const auto sampleRate = ReadLittleEndian<std::uint32_t>(page->content, kSampleRateOffset);

  while (page && !bytes.empty()) page = TakePage(bytes);
  if (!page || page->sampleCount <= 0 || sampleRate == 0) return std::nullopt;
  return static_cast<float>(page->sampleCount) / static_cast<float>(sampleRate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string address, std::string bytes) {
  const std::optional<float> length = ReadLength(bytes);
  if (!length) {
    Log::Error(fmt::format("The sound {} is not a whole Ogg Vorbis file", address));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(address), std::move(bytes), *length);
}
