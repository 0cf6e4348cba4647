#include "platform/render/reduced_copies.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {
/// Rows handed over at once: few calls, and little memory.
constexpr int kBandRows = 32;

// All four channels of a pixel are summed at once, each in sixteen bits of a 64-bit number of its own.
constexpr std::uint64_t kChannelBits = 0x00ff'00ff'00ff'00ff;
constexpr std::uint64_t kRounding = 0x0002'0002'0002'0002;

std::uint64_t Spread(Pixel pixel) {
  const auto packed = std::bit_cast<std::uint32_t>(pixel);
  return (packed | std::uint64_t{packed} << 24) & kChannelBits;
}

Pixel Unspread(std::uint64_t spread) {
  spread &= kChannelBits;
  return std::bit_cast<Pixel>(static_cast<std::uint32_t>(spread | spread >> 24));
}
}  // namespace

PixelSize ReducedCopies::SizeAt(PixelSize size, int level) {
  return {std::max(1, size.width >> level), std::max(1, size.height >> level)};
}

ReducedCopies::ReducedCopies(PixelSize size, int levels, Sink sink) : size_(size), sink_(std::move(sink)) {
  for (int level = 1; level <= levels; ++level) {
    const PixelSize copySize = SizeAt(size, level);
    copies_.push_back({.size = copySize, .band = Bitmap({copySize.width, std::min(kBandRows, copySize.height)})});
  }
}

void ReducedCopies::Add(const Bitmap& rows) {
  for (int y = 0; y < rows.Height(); ++y) AddRow(0, rows.Pixels().subspan(y * rows.Width(), rows.Width()));
}

void ReducedCopies::Finish() {
  for (std::size_t level = 0; level < copies_.size(); ++level) {
    Copy& copy = copies_[level];
    // A picture one row high still has a row in each copy.
    if (copy.isWaiting && copy.made < copy.size.height) {
      const std::vector<Pixel> only = std::move(copy.waiting);
      copy.isWaiting = false;
      Take(level, only, only);
    }
    Hand(level);
  }
}

bool ReducedCopies::IsComplete() const {
  return std::ranges::all_of(copies_,
                             [](const Copy& copy) { return copy.made == copy.size.height && copy.bandRows == 0; });
}

void ReducedCopies::AddRow(std::size_t level, std::span<const Pixel> row) {
  if (level == copies_.size()) return;
  Copy& copy = copies_[level];
  if (!copy.isWaiting) {
    copy.waiting.assign(row.begin(), row.end());
    copy.isWaiting = true;
    return;
  }
  copy.isWaiting = false;
  Take(level, copy.waiting, row);
}

void ReducedCopies::Take(std::size_t level, std::span<const Pixel> above, std::span<const Pixel> below) {
  Copy& copy = copies_[level];
  // An odd last row or column is left out, as the GPU's own copies leave it.
  if (copy.made == copy.size.height) return;
  Pixel* out = &copy.band.At(0, copy.bandRows);
  // Each pair of pixels but the last of an odd row, or the one pixel of a row that has no pair.
  const std::size_t next = above.size() > 1 ? 1 : 0;
  for (int x = 0; x < copy.size.width; ++x) {
    const std::size_t left = 2 * static_cast<std::size_t>(x);
    out[x] = Unspread((Spread(above[left]) + Spread(above[left + next]) + Spread(below[left]) +
                       Spread(below[left + next]) + kRounding) >>
                      2);
  }
  ++copy.made;
  ++copy.bandRows;
  // On to the next copy before the sink may turn the band over.
  AddRow(level + 1, std::span<const Pixel>(out, copy.size.width));
  if (copy.bandRows == copy.band.Height()) Hand(level);
}

void ReducedCopies::Hand(std::size_t level) {
  Copy& copy = copies_[level];
  if (copy.bandRows == 0) return;
  const int top = copy.made - copy.bandRows;
  if (copy.bandRows == copy.band.Height()) {
    sink_(static_cast<int>(level) + 1, top, copy.band);
  } else {
    Bitmap rest({copy.size.width, copy.bandRows});
    std::copy_n(copy.band.Pixels().begin(), rest.Pixels().size(), rest.Pixels().begin());
    sink_(static_cast<int>(level) + 1, top, rest);
  }
  copy.bandRows = 0;
}
