#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace {

TEST(DrawListTest, APictureShownFarBelowItsSizeSamplesAHalvedCopy) {
  const TextureRef texture = Texture::FromBitmap(Bitmap({64, 64}));
  DrawList list;
  list.Reset({400, 100});
  // Pixels across the quad, and the halved copy that suits them: each level holds texels up to 2.4 to a pixel.
  const std::pair<float, int> cases[] = {{128, 0}, {64, 0}, {27, 0}, {26, 1}, {14, 1}, {13, 2}, {2, 2}};
  float left = 0;
  for (const auto& [side, level] : cases) {
    Mesh mesh;
    mesh.AddQuad({{left, 0}, {left + side, side}}, kWholeTexture, kWhite);
    list.Add(mesh, {}, {&shaders::kPicture, texture.get()}, 1, {{}, {400, 100}});
    left += side;
  }
  std::vector<int> levels;
  for (const DrawList::Batch& batch : list.Batches()) levels.push_back(batch.level);
  EXPECT_EQ(levels, (std::vector{0, 1, 2}));

  Mesh letters;
  letters.AddQuad({{0, 0}, {2, 2}}, kWholeTexture, kWhite);
  list.Add(letters, {}, {&shaders::kLettering, texture.get()}, 1, {{}, {400, 100}});
  EXPECT_EQ(list.Batches().back().level, 0) << "Only pictures have halved copies";
}

}  // namespace
