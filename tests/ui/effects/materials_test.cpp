/*
 * Renders UI effects and checks single pixels, measured from the centre of the stage. Each picture
 * is a few letters, one per pixel, so a sample tells which part of the texture ended up where. The
 * stage behind is black, so black means that nothing was drawn there. Sprites and textures are set
 * after the layout is built and before the frame that should show them.
 */
#include "platform/animation/video_player.h"
#include "platform/layout/component_table.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/image.h"
#include "support/drawing_test.h"
#include "ui/components.h"
#include "ui/effects/camera_image.h"
#include "ui/effects/materials/material_effects.h"
#include "ui/effects/materials/outline_mesh.h"
#include "ui/effects/video_image.h"

namespace {

class Materials : public DrawingTest {
 protected:
  // Layouts can name these components only after they are registered, so this comes before any
  // Build.
  Materials() { AddUiComponents(ComponentTable::Current()); }

  static SpriteRef Picture(const std::vector<std::string>& rows) { return std::make_shared<Sprite>(SpriteOf(rows)); }
  /// A node of 100 x 100 with those components.
  static Handle<Node> Square(const std::string& components) {
    return Build(R"(<node name="Square" size="100"><Canvas/>)" + components + "</node>");
  }
};

TEST_F(Materials, OutlineSurroundsThePictureWithoutStretchingIt) {
  const auto node = Square(R"(<Image/><OutlineMeshEffect OutlineColor="#0f0" OutlineWidth="10"/>)");
  node->Get<Image>()->SetSprite(Picture({"RB", "BR"}));
  StepFrames();
  for (const int side : {-1, 1}) {
    // The picture ends at 50 and the outline at 60, so 46 is still picture, 55 is outline and 63
    // is background. Opposite corners share a colour because of the chequered picture.
    EXPECT_THAT(PixelAt(side * 46, side * 46), Shows("#0000ff"));
    EXPECT_THAT(PixelAt(side * 46, side * -46), Shows("#ff0000"));
    EXPECT_THAT(PixelAt(side * 55, 20), Shows("#00ff00"));
    EXPECT_THAT(PixelAt(20, side * 55), Shows("#00ff00"));
    EXPECT_THAT(PixelAt(side * 63, 20), Shows("#000000"));
  }
  // Outlines of equal width share one material.
  EXPECT_EQ(node->Get<Image>()->GetMaterial(), OutlineMeshEffect::GetMaterialByWidth(10));
}

TEST_F(Materials, LightBandSweepsAcross) {
  const auto node = Square(R"(<Image/><ButtonFlashEffect OffsetX="1" MoveSpeed="0.5"/>)");
  node->Get<Image>()->SetSprite(Picture({"B"}));
  // Red on the left half and clear on the right, so the band's position can be read from two
  // samples.
  node->Get<ButtonFlashEffect>()->LightSprite = Picture({"R."});
  StepFrames();
  // The light is added to the picture: red on blue gives magenta.
  EXPECT_THAT(PixelAt(-25, 0), Shows("#ff00ff"));
  EXPECT_THAT(PixelAt(25, 0), Shows("#0000ff"));
  // At a speed of 0.5 the band moves by half the width in a second and so changes sides.
  StepSeconds(1);
  EXPECT_THAT(PixelAt(-25, 0), Shows("#0000ff"));
  EXPECT_THAT(PixelAt(25, 0), Shows("#ff00ff"));
}

TEST_F(Materials, BoxLineLeavesOnlyAFrame) {
  const auto box = Square(R"(<Image color="#f00"/><DrawBoxLine boxlineMatri="BoxLine"/>)")->Get<DrawBoxLine>();
  box->ShowBoxLine();
  EXPECT_THAT(PixelAt(47, 0), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(0, 0), Shows("#000000"));
  // Removing the effect must bring the filled square back.
  box->ClearnBoxLine();
  EXPECT_THAT(PixelAt(0, 0), Shows("#ff0000"));
}

TEST_F(Materials, ParticlesTakeTheGivenTexture) {
  const auto node = Square(R"(<ParticleGraphic burst="1" size="200"/><SetUIEffectTexture/>)");
  node->Get<SetUIEffectTexture>()->sprite = Picture({"G"});
  StepFrames();
  EXPECT_THAT(PixelAt(0, 0), Shows("#00ff00"));
}

TEST_F(Materials, VideoShowsThroughItsMaskAndResumesWhereItPaused) {
  const auto node = Square(R"(<RawImage/><VideoPlayer frameRate="2"/>
                              <VideoImageCtrl Video="." RawImage="." MaskMaterial="Masked" IsAutoPlay="true"/>)");
  node->Get<VideoPlayer>()->SetFrames({Picture({"R"}), Picture({"G"}), Picture({"B"})});
  const auto video = node->Get<VideoImageCtrl>();
  // The mask is opaque on the left only, so the right half stays black.
  video->MaskTexture = Picture({"W."})->texture;
  // At 2 frames a second each lasts 0.5 s, so 0.7 s is within the second one, green.
  StepSeconds(0.7f);
  video->Pause();
  StepSeconds(2);
  EXPECT_THAT(PixelAt(-25, 0), Shows("#00ff00"));
  EXPECT_THAT(PixelAt(25, 0), Shows("#000000"));
  video->Play();
  // The two paused seconds do not count: 0.7 + 0.5 = 1.2 s falls in the third frame, blue.
  // Starting over would have shown green.
  StepSeconds(0.5f);
  EXPECT_THAT(PixelAt(-25, 0), Shows("#0000ff"));
  // Unlike a pause, stopping rewinds to the first frame.
  video->Stop();
  video->Play();
  StepFrames();
  EXPECT_THAT(PixelAt(-25, 0), Shows("#ff0000"));
}

TEST_F(Materials, CameraImageShowsWhatIsBehindItWhileItIsInView) {
  const auto stage = Build(R"(<node name="UI3DCameara"><Camera size="100"/>
      <node name="Top" at="0 50" size="200 100"><Canvas/><Image color="#f00"/></node>
      <node name="Bottom" at="0 -50" size="200 100"><Canvas/><Image color="#00f"/></node></node>)");
  stage->Get<Camera>()->SetTarget(std::make_shared<RenderTarget>(PixelSize{kSide, kSide}));
  const auto node = Square("<Image/><D3UIImage/>");
  // The square now spans -20 to 80, yet the seam between red and blue must still appear at y = 0,
  // where it lies on the stage, and not at the square's own centre.
  node->SetLocalPosition({0, 30});
  // Draws the stage into its target before the frame in which the image takes its part of it.
  renderer.Draw();
  StepFrames();
  EXPECT_THAT(PixelAt(0, 10), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(0, -10), Shows("#0000ff"));

  const SpriteRef last = node->Get<Image>()->GetSprite();
  // The square now reaches up to 130, past the top of the stage at 100, so it keeps the last
  // sprite.
  node->SetLocalPosition({0, 80});
  StepFrames();
  EXPECT_EQ(node->Get<Image>()->GetSprite(), last);
}

}  // namespace
