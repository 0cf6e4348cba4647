#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace {

class DrawListTest : public testing::Test {
 protected:
  /// A square of the texture, `side` pixels across, to the right of the last one.
  void AddSquare(float side, const Shader& shader = shaders::kPicture) {
    Mesh mesh;
    mesh.AddQuad({{left_, 0}, {left_ + side, side}}, kWholeTexture, kWhite);
    list.Add(mesh, {}, {&shader, texture.get()}, 1, {{}, {800, 200}});
    left_ += side;
  }

  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const DrawList::Batch& batch : list.Batches()) levels.push_back(batch.level);
    return levels;
  }

  TextureRef texture = Texture::FromBitmap(Bitmap({64, 64}));
  DrawList list;

 private:
  float left_ = 0;
};

TEST_F(DrawListTest, APictureShownFarBelowItsSizeSamplesAHalvedCopy) {
  // Pixels across the square, and the halved copy that suits it: each level holds up to 2.4 texels to a pixel.
  const std::pair<float, int> cases[] = {{128, 0}, {27, 0}, {26, 1}, {14, 1}, {13, 2}, {2, 2}};
  for (const auto& [side, level] : cases) {
    list.Reset({800, 200});
    AddSquare(side);
    EXPECT_EQ(Levels(), std::vector{level}) << side << " pixels";
  }
  list.Reset({800, 200});
  AddSquare(2, shaders::kLettering);
  EXPECT_EQ(Levels(), std::vector{0}) << "Only pictures have halved copies";
}

TEST_F(DrawListTest, ASquareJoinsABatchOfTheNextFinerCopyButNotOfACoarserOne) {
  list.Reset({800, 200});
  for (const float side : {64, 20, 10, 20}) AddSquare(side);
  EXPECT_EQ(Levels(), (std::vector{0, 2}));
}

}  // namespace
