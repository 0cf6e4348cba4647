// The halved copies of a picture, made from its rows as they go to the GPU. The driver could make them, but the
// software rasteriser compiles a program of its own for that, about a hundred milliseconds for each texture shape it
// meets, while halving here costs a millisecond or two for a large atlas.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"

class ReducedCopies {
 public:
  /// Takes finished rows of one copy: `level` 1 is the first halved copy, and `top` counts its rows from the top.
  using Sink = std::function<void(int level, int top, Bitmap& rows)>;

  /// The size of a copy: each side halved, rounded down, and never below one pixel, as the GPU has them.
  static PixelSize SizeAt(PixelSize size, int level);

  /// Copies down to `levels` of a picture of that size.
  ReducedCopies(PixelSize size, int levels, Sink sink);

  /// The next rows of the picture, from the top; any number at a time.
  void Add(const Bitmap& rows);
  /// Hands over what is left, once all the rows have come.
  void Finish();
  /// Whether every row of every copy has been handed over.
  bool IsComplete() const;

 private:
  /// One copy, made two rows at a time from the one above it.
  struct Copy {
    PixelSize size;
    std::vector<Pixel> waiting;
    bool isWaiting = false;
    Bitmap band;
    int bandRows = 0;
    int made = 0;
  };

  /// A row of the copy above `level`, or of the picture itself for level 1.
  void AddRow(std::size_t level, std::span<const Pixel> row);
  void Take(std::size_t level, std::span<const Pixel> above, std::span<const Pixel> below);
  void Hand(std::size_t level);

  PixelSize size_;
  std::vector<Copy> copies_;
  Sink sink_;
};
