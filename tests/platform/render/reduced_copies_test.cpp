/*
 * Feeds a picture to a ReducedCopies in bands of rows and checks the halved copies that come back
 * through its callback. The copies are allocated first at the sizes that SizeAt gives, then filled
 * piece by piece as rows arrive. Finish has to follow the last band and precede the question
 * whether the copies are complete. The test then works out each pixel anew from the level above.
 */
#include "platform/render/reduced_copies.h"

#include <gtest/gtest.h>

namespace {

/// Each pixel tells where it is, so that a copy shows which pixels it was made from.
Bitmap Numbered(PixelSize size) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 100, 255};
    }
  }
  return bitmap;
}

/// The copies as a sink gets them, put together.
std::vector<Bitmap> Copies(const Bitmap& picture, int rowsAtATime) {
  constexpr int kLevels = 2;
  std::vector<Bitmap> copies;
  // Level 1 lies at index 0. All copies are allocated before the callback below takes its
  // reference to them.
  for (int level = 1; level <= kLevels; ++level) copies.emplace_back(ReducedCopies::SizeAt(picture.Size(), level));
  ReducedCopies reduced(picture.Size(), kLevels, [&](int level, int top, Bitmap& rows) {
    Bitmap& copy = copies.at(level - 1);
    EXPECT_LE(top + rows.Height(), copy.Height());
    for (int y = 0; y < rows.Height(); ++y) {
      for (int x = 0; x < rows.Width(); ++x) copy.At(x, top + y) = rows.At(x, y);
    }
  });
  for (int top = 0; top < picture.Height(); top += rowsAtATime) {
    // The last band may be shorter: 70 rows by 32 come as 32, 32 and 6. With 7 rows by 3, rows 2
    // and 3 form one pair but arrive in different bands.
    Bitmap rows({picture.Width(), std::min(rowsAtATime, picture.Height() - top)});
    for (int y = 0; y < rows.Height(); ++y) {
      for (int x = 0; x < rows.Width(); ++x) rows.At(x, y) = picture.At(x, top + y);
    }
    reduced.Add(rows);
  }
  reduced.Finish();
  EXPECT_TRUE(reduced.IsComplete());
  return copies;
}

TEST(ReducedCopiesTest, EachPixelOfACopyIsTheAverageOfFourAbove) {
  struct Case {
    PixelSize size;
    int rowsAtATime;
  };
  for (const auto& [size, rowsAtATime] : {Case{{8, 8}, 8}, Case{{9, 7}, 3}, Case{{20, 70}, 32}, Case{{5, 1}, 1}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " by " << rowsAtATime);
    const Bitmap picture = Numbered(size);
    const std::vector<Bitmap> copies = Copies(picture, rowsAtATime);
    ASSERT_EQ(copies.size(), 2u);
    const Bitmap* above = &picture;
    for (const Bitmap& copy : copies) {
      EXPECT_EQ(copy.Width(), std::max(1, above->Width() / 2));
      EXPECT_EQ(copy.Height(), std::max(1, above->Height() / 2));
      for (int y = 0; y < copy.Height(); ++y) {
        for (int x = 0; x < copy.Width(); ++x) {
          // The clamp matters only where a side is one pixel long, as in 5x1: there the single row
          // counts twice. A longer odd side drops its last pixel instead, so 9 columns give 4.
          const int right = std::min(2 * x + 1, above->Width() - 1);
          const int below = std::min(2 * y + 1, above->Height() - 1);
          const int red = (above->At(2 * x, 2 * y).r + above->At(right, 2 * y).r + above->At(2 * x, below).r +
                           above->At(right, below).r + 2) /
                          4;
          const int green = (above->At(2 * x, 2 * y).g + above->At(right, 2 * y).g + above->At(2 * x, below).g +
                             above->At(right, below).g + 2) /
                            4;
          ASSERT_EQ(copy.At(x, y), (Pixel{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), 100, 255}))
              << "at " << x << "," << y;
        }
      }
      above = &copy;
    }
  }
}

}  // namespace
