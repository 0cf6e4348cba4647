/*
 * Draws small scenes and compares single pixels with the colours worked out for them, along with
 * some counts of vertices and indices. Positions are measured from the middle of the view with y
 * upwards, and a pixel is named by its lower left corner, so rows 5 and -6 mirror each other.
 * Tests of whole frames look through PixelAt, while those of pictures made bit by bit call
 * DrawIfChanged with a time allowance and read the window themselves. In those a false answer
 * means a frame held back, which must leave the earlier picture on show.
 */
#include "platform/render/gl/texture_loader.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/polyline.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "support/drawing_test.h"

namespace {

class DrawnPixelsTest : public DrawingTest {
 protected:
  // Puts a copy of the sprite on the first T of the layout, so a test may go on to change or reuse
  // its own.
  template <class T = Image>
  static Handle<T> Show(std::string_view layout, const Sprite& sprite) {
    const Handle<T> image = Build(layout)->GetInTree<T>();
    image->SetSprite(std::make_shared<Sprite>(sprite));
    return image;
  }

  /// Shows a tall picture, red above and blue below, shrunk so that its halved copies are made on the way, and answers
  /// how many frames were held back for it. None of them may show any of it.
  int HeldFramesForATallPicture() {
    Build(R"(<node name="Back" size="200"><Image color="#00ff00"/></node>)");
    EXPECT_THAT(PixelAt(0, 0), Shows("#00ff00"));
    // Six bands of rows when they are handed over on the main thread.
    Bitmap bitmap({64, 192}, {0, 0, 255, 255});
    // Row 0 is the top of a bitmap, so this makes the upper half red.
    for (int y = 0; y < 96; ++y) std::fill_n(&bitmap.At(0, y), 64, Pixel{255, 0, 0, 255});
    Build(R"(<node name="Tall" size="32 96"><Image/></node>)")
        ->GetInTree<Image>()
        ->SetSprite(std::make_shared<Sprite>(*Sprite::Whole(Texture::FromEncoded(bitmap.EncodePng(), "Tall"))));

    // Reads what the last frame left in the window and draws nothing itself, so that the held
    // frames can be looked at. Rows count downwards, hence the turned y.
    const auto shown = [&](int x, int y) { return window.ReadPixels().At(kSide / 2 + x, kSide / 2 - 1 - y); };
    int held = 0;
    // An allowance of one nanosecond is used up at once, which spreads the making of the picture
    // over as many frames as it can take.
    for (; !renderer.DrawIfChanged(std::chrono::nanoseconds(1)); ++held) {
      EXPECT_THAT(shown(0, 30), Shows("#00ff00"));
      EXPECT_THAT(shown(0, -30), Shows("#00ff00"));
    }
    EXPECT_THAT(shown(0, 30), Shows("#ff0000"));
    EXPECT_THAT(shown(0, -30), Shows("#0000ff"));
    EXPECT_THAT(shown(40, 0), Shows("#00ff00"));
    return held;
  }
};

TEST_F(DrawnPixelsTest, BlendsFadesAddsAndGreys) {
  Build(R"(<node name="Back" size="200"><Image color="#0000ff"/>
             <node name="Half" at="-60 0" size="20"><Image color="#ff000080"/></node>
             <node name="Group" at="-20 0" size="20"><CanvasGroup alpha="0.5"/>
               <node name="Inner" size="20"><Image color="#ff0000"/><CanvasGroup alpha="0.5"/></node>
             </node>
             <node name="Glow" at="20 0" size="20"><Image color="#ff000080" additive="true"/></node>
           </node>)");
  Show(R"(<node name="Grey" at="60 0" size="20"><Image greyed="true"/></node>)", SpriteOf({"R"}));

  // Red at 0x80 leaves 0x7f of the blue. The two groups multiply to an alpha of 0.25, which gives
  // 0x40 of red over 0xbf of blue. Added light takes nothing away, so the blue stays at 0xff. Grey
  // weighs red by 0.299, and 0.299 * 255 is 0x4c.
  EXPECT_THAT(PixelAt(-60, 0), Shows("#80007f"));
  EXPECT_THAT(PixelAt(-20, 0), Shows("#4000bf"));
  EXPECT_THAT(PixelAt(20, 0), Shows("#8000ff"));
  EXPECT_THAT(PixelAt(60, 0), Shows("#4c4c4c"));
}

TEST_F(DrawnPixelsTest, AnEncodedSpriteIsUprightAndItsClearPixelsAddNoColour) {
  Bitmap bitmap({40, 40}, {0, 255, 0, 0});
  for (int y = 0; y < 20; ++y) std::fill_n(&bitmap.At(20, y), 20, Pixel{255, 0, 0, 128});
  Sprite rightHalf = *Sprite::Whole(Texture::FromEncoded(bitmap.EncodePng(), "Corner"));
  // The sprite is the right half of the bitmap, with half-clear red above and clear green below.
  // Green anywhere in the result would mean that colour is used without regard to its alpha.
  rightHalf.pixels = {{20, 0}, {40, 40}};
  Show(R"(<node name="Picture" size="100"><Image/></node>)", rightHalf);

  EXPECT_THAT(PixelAt(-40, 25), Shows("#800000"));
  EXPECT_THAT(PixelAt(-40, -25), Shows("#000000"));
}

TEST_F(DrawnPixelsTest, AShrunkPictureShowsTheAverageOfItsTexelsWhenFirstDrawnShrunkOrLater) {
  // Columns of red and blue one texel wide, which plain filtering would show as a sparkle of both.
  std::string stripes;
  for (int column = 0; column < 32; ++column) stripes += "RB";
  // An even mix has about 128 of both colours, so 90 leaves room for pixels that take in more of
  // one stripe than of the other. At a size of 10, a pixel spans 6.4 of the 64 columns.
  const auto showsBoth = [](const Pixel& pixel) { return std::min(pixel.r, pixel.b) > 90 && pixel.g == 0; };
  const auto isAveraged = [&](const Handle<Image>& image) {
    const Vec2 half = image->Owner()->Size() / 2.f;
    for (int x = static_cast<int>(-half.x); x < half.x; ++x) {
      if (!showsBoth(PixelAt(x, 0))) return false;
    }
    return true;
  };
  const Handle<Image> first =
      Show(R"(<node name="FirstShrunk" size="10"><Image/></node>)", SpriteOf(std::vector(64, stripes), 1));
  EXPECT_TRUE(isAveraged(first));
  first->Owner()->Destroy();

  // This one has to be moved into a texture with room for its halved copies, and must keep its pixels.
  const Handle<Image> later =
      Show(R"(<node name="FirstWhole" size="64"><Image/></node>)", SpriteOf(std::vector(64, stripes), 1));
  // Which stripe lies here does not matter, but it has to be pure: at full size a texel fills a
  // pixel, and a mixture would mean that a halved copy is shown.
  EXPECT_THAT(PixelAt(-32, 0), testing::AnyOf(Shows("#ff0000"), Shows("#0000ff")));
  later->Owner()->SetSize({10, 10});
  EXPECT_TRUE(isAveraged(later));
  later->Owner()->SetSize({64, 64});
  EXPECT_THAT(PixelAt(-32, 0), testing::AnyOf(Shows("#ff0000"), Shows("#0000ff")));
}

TEST_F(DrawnPixelsTest, AShrunkPictureStaysUprightWhenFirstDrawnShrunkOrLater) {
  const Handle<Image> first = Show(R"(<node name="FirstShrunk" size="8 16"><Image/></node>)", SpriteOf({"R", "B"}, 32));
  EXPECT_THAT(PixelAt(0, 5), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(0, -6), Shows("#0000ff"));
  first->Owner()->Destroy();

  // The colours are the other way up from those of the first picture, so its pixels, if any were
  // left in use, could not pass for these.
  const Handle<Image> later = Show(R"(<node name="FirstWhole" size="32 64"><Image/></node>)", SpriteOf({"B", "R"}, 32));
  EXPECT_THAT(PixelAt(0, 20), Shows("#0000ff"));
  later->Owner()->SetSize({8, 16});
  EXPECT_THAT(PixelAt(0, 5), Shows("#0000ff"));
  EXPECT_THAT(PixelAt(0, -6), Shows("#ff0000"));
}

TEST_F(DrawnPixelsTest, APictureMadeOnTheLoadersThreadShowsOnlyOnceWholeAndUpright) {
  // Without the thread the picture would be made by the other way, which has a test of its own.
  // How many frames are held depends on the thread's timing, so the count is not checked here.
  ASSERT_TRUE(gl::TextureLoader::IsRunning());
  HeldFramesForATallPicture();
}

TEST_F(DrawnPixelsTest, APictureHandedOverOverSeveralFramesShowsOnlyOnceWholeAndUpright) {
  // As where the driver cannot have a second context.
  gl::TextureLoader::Stop();
  const int held = HeldFramesForATallPicture();
  // More than one frame shows that the work really was divided, and the upper bound that it moves
  // on with each frame or nearly so.
  EXPECT_GT(held, 1);
  EXPECT_LT(held, 10);
}

TEST_F(DrawnPixelsTest, APictureThatGoesWhileItIsBeingMadeLeavesNothingBehind) {
  Build(R"(<node name="Back" size="200"><Image color="#00ff00"/></node>)");
  ASSERT_THAT(PixelAt(0, 0), Shows("#00ff00"));
  for (int picture = 0; picture < 8; ++picture) {
    const Handle<Image> image =
        Show(R"(<node name="Large" size="100"><Image/></node>)",
             *Sprite::Whole(Texture::FromEncoded(Bitmap({1024, 1024}, {255, 0, 0, 255}).EncodePng(), "Large")));
    // One frame with next to no time begins the picture, and the node goes before a later frame
    // can carry on with it. The last check looks where the red would be if any of the eight still
    // arrived.
    renderer.DrawIfChanged(std::chrono::nanoseconds(1));
    image->Owner()->Destroy();
  }
  EXPECT_THAT(PixelAt(0, 0), Shows("#00ff00"));
}

TEST_F(DrawnPixelsTest, NewWaysOfDrawingAreMetOneAFrameAndOnlyWhereTheFrameLeftRoom) {
  using std::chrono::milliseconds;
  Build(R"(<node name="Back" size="200"><Image color="#00ff00"/></node>)");
  ASSERT_THAT(PixelAt(0, 0), Shows("#00ff00"));
  // Added light, a picture without its colours, and one shrunk: three ways that this renderer has not drawn in.
  Build(R"(<node name="Glow" at="-50 0" size="20"><Image color="#ff000080" additive="true"/></node>)");
  Show(R"(<node name="Grey" at="0 0" size="20"><Image greyed="true"/></node>)", SpriteOf({"R"}));
  Show(R"(<node name="Small" at="50 0" size="10"><Image/></node>)", SpriteOf({"B"}, 64));
  const auto shown = [&](int x) { return window.ReadPixels().At(kSide / 2 + x, kSide / 2); };

  // The scene has changed, yet with ten milliseconds passed as the second argument the frame has
  // to be held. The loop below leaves that argument out and must get through.
  EXPECT_FALSE(renderer.DrawIfChanged(SceneRenderer::kPictureTimePerFrame, milliseconds(10)));
  int held = 0;
  for (; !renderer.DrawIfChanged(SceneRenderer::kPictureTimePerFrame); ++held) {
    // Ends the test if the frame never comes, where the loop would otherwise run on.
    ASSERT_LT(held, 10);
    EXPECT_THAT(shown(0), Shows("#00ff00"));
  }
  // Three new ways at one a frame hold at least two frames, as the third may be met in the frame
  // that is shown.
  EXPECT_GE(held, 2);
  EXPECT_THAT(shown(-50), Shows("#80ff00"));
  EXPECT_THAT(shown(0), Shows("#4c4c4c"));
  EXPECT_THAT(shown(50), Shows("#0000ff"));
}

TEST_F(DrawnPixelsTest, AWholeFrameShowsAllOfItsPicturesAtOnceHoweverLarge) {
  // Large pictures and their programs are otherwise begun one to a frame.
  const Sprite red = SpriteOf({"R"}, 512);
  const Sprite blue = SpriteOf({"B"}, 512);
  Show(R"(<node name="Left" at="-50 0" size="100 200"><Image/></node>)", red);
  Show(R"(<node name="Right" at="50 0" size="100 200"><Image greyed="true"/></node>)", blue);
  EXPECT_THAT(PixelAt(-50, 0), Shows("#ff0000"));
  // Grey weighs blue by 0.114, and 0.114 * 255 is 0x1d.
  EXPECT_THAT(PixelAt(50, 0), Shows("#1d1d1d"));
}

TEST_F(DrawnPixelsTest, ADamagedPictureIsLoggedOnceByNameAndShowsNothingAtAnySize) {
  Build(R"(<node name="Back" size="200"><Image color="#0000ff"/></node>)");
  // The first 33 bytes of a PNG are its signature and header, so these 40 still tell the size but
  // hold no pixels. The sprite can be made, and the damage comes to light when the picture is
  // decoded.
  const TextureRef texture = Texture::FromEncoded(Bitmap({64, 64}).EncodePng().substr(0, 40), "Sprite/Torn");
  const Handle<Image> picture = Show(R"(<node name="Picture" size="4"><Image/></node>)", *Sprite::Whole(texture));
  EXPECT_THAT(PixelAt(0, 0), Shows("#0000ff"));
  picture->Owner()->SetSize({100, 100});
  EXPECT_THAT(PixelAt(0, 0), Shows("#0000ff"));
  // Exactly one failure is expected although the picture was asked for at two sizes, one shrunk
  // and one enlarged.
  EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Sprite/Torn")));
}

TEST_F(DrawnPixelsTest, NestedClipsCutTurnedPicturesWithoutSquashingThem) {
  Show(R"(<node name="Outer" size="100 40"><ClipRect/>
            <node name="Inner" at="30 0" size="100"><ClipRect/>
              <node name="Picture" at="-30 0" size="160" rotation="90"><Image/></node>
            </node>
          </node>)",
       SpriteOf({"R", "G"}));

  // The clips meet in x from -20 to 50 and y from -20 to 20. The quarter turn brings the red upper
  // half of the picture to the left. The points below are the first pixels beyond each of the four
  // edges.
  EXPECT_THAT(PixelAt(-20, 19), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(10, 0), Shows("#00ff00"));
  EXPECT_THAT(PixelAt(49, -20), Shows("#00ff00"));
  for (const auto& [x, y] : {std::pair(-21, 0), {50, 0}, {0, 20}, {0, -21}})
    EXPECT_THAT(PixelAt(x, y), Shows("#000000"));
}

TEST_F(DrawnPixelsTest, ANineSliceKeepsItsBorderUntilThereIsNoRoomForIt) {
  Sprite frame = SpriteOf({"RGW", "GBG", "WGW"});
  frame.border = {10, 10, 10, 10};
  const Handle<Image> image = Show(R"(<node name="Frame" size="160 100"><Image/></node>)", frame);
  // The corner is 10 by 10 from (-80, 50), and this is its innermost pixel. The next two points
  // lie in the top edge and in the middle.
  EXPECT_THAT(PixelAt(-71, 40), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(-55, 45), Shows("#00ff00"));
  EXPECT_THAT(PixelAt(-55, 30), Shows("#0000ff"));

  // Two borders of 10 do not fit into a height of 10, so they shrink by half, and in width as well
  // to keep the corner's shape. It now ends at -75, and -72, which was red before, is not.
  image->Owner()->SetSize({160, 10});
  EXPECT_THAT(PixelAt(-78, 2), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(-72, 2), testing::Not(Shows("#ff0000")));
}

TEST_F(DrawnPixelsTest, ANineSliceIsSlicedOnlyWhereItIsStretched) {
  Sprite frame = SpriteOf({"RGW", "GBG", "WGW"});
  frame.size = {30, 30};
  frame.border = {10, 10, 10, 10};
  const Handle<Image> image = Show(R"(<node name="Frame" size="30"><Image/></node>)", frame);
  // Sizes of the node, and the quads that draw it.
  const std::pair<Vec2, std::size_t> cases[] = {{{30, 30}, 1}, {{30, 90}, 3}, {{90, 30}, 3}, {{90, 90}, 9}};
  for (const auto& [size, quads] : cases) {
    image->Owner()->SetSize(size);
    // A quad is two triangles, or six indices. A direction in which the node has the sprite's own
    // size needs no cuts, so stretching one way gives three quads and both ways nine.
    EXPECT_EQ(image->GetMesh().indices.size(), quads * 6) << size.x << " x " << size.y;
    EXPECT_THAT(PixelAt(-size.x / 2 + 2, size.y / 2 - 2), Shows("#ff0000"));
    EXPECT_THAT(PixelAt(0, 0), Shows("#0000ff"));
  }
}

TEST_F(DrawnPixelsTest, FillsShowTheirShare) {
  // The expected quarters, clockwise from the top right.
  const std::pair<std::string, std::string> cases[] = {
      {R"(fill="horizontal" amount="0.5")", "..##"},
      {R"(fill="horizontal" amount="0.5" reverse="true")", "##.."},
      {R"(fill="vertical" amount="0.5")", ".##."},
      {R"(fill="radial" amount="0.25")", "#..."},
      {R"(fill="radial" amount="0.75")", "###."},
      {R"(fill="radial" amount="0.75" reverse="true")", ".###"},
      {R"(fill="radial" amount="0.25" startAngle="180")", "..#."},
      {R"(fill="radial" amount="0")", "...."},
      {R"(fill="radial" amount="1.5")", "####"},
  };
  for (const auto& [settings, expected] : cases) {
    const Handle<Node> node = Build(R"(<node name="Gauge" size="100"><Image )" + settings + "/></node>");
    std::string quarters;
    // The points lie just past twelve, three, six and nine o'clock, where a radial fill enters
    // each quarter. A fill that starts at the wrong angle or turns the wrong way therefore changes
    // the string.
    for (const auto& [x, y] : {std::pair(3, 30), {30, -3}, {-3, -30}, {-30, 3}})
      quarters += PixelAt(x, y).r ? '#' : '.';
    EXPECT_EQ(quarters, expected) << settings;
    node->Destroy();
  }
}

TEST_F(DrawnPixelsTest, AFittedSpriteKeepsItsShape) {
  const Handle<Image> image = Show(R"(<node name="Icon" size="100"><Image fit="contain"/></node>)", SpriteOf({"RGGB"}));
  // The sprite is four times as wide as high, so it is 100 by 25 in the box and ends 12.5 above
  // the middle. To cover the box it grows to 400 by 100, of which the middle 100 are green.
  EXPECT_THAT(PixelAt(-45, 10), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(-45, 15), Shows("#000000"));
  image->SetFit(ImageFit::Cover);
  EXPECT_THAT(PixelAt(-45, 45), Shows("#00ff00"));
}

TEST_F(DrawnPixelsTest, AnOffsetWrapsRoundWithinTheSprite) {
  Sprite stripes = SpriteOf({"BRGB"});
  // The sprite is the R and G in the middle of the texture. An offset of -1.5 comes to half a
  // turn, which swaps them, and blue would show if it wrapped round the whole texture instead.
  stripes.pixels = {{10, 0}, {30, 10}};
  Show<RawImage>(R"(<node name="Raw" at="0 50" size="100 20"><RawImage offset="-1.5 0"/></node>)", stripes);
  Show(R"(<node name="Shaded" size="100 20"><Image material="UvOffset"/></node>)", stripes)
      ->GetMaterial()
      ->SetFloat("_OffsetX", -1.5f);

  for (const int y : {50, 0}) {
    EXPECT_THAT(PixelAt(-25, y), Shows("#00ff00"));
    EXPECT_THAT(PixelAt(25, y), Shows("#ff0000"));
  }
}

TEST_F(DrawnPixelsTest, EveryEffectShaderCompiles) {
  const Handle<Image> image = Show(R"(<node name="Effect" size="100"><Image/></node>)", SpriteOf({"R"}));
  for (const char* name : {"Masked", "BoxLine", "LightBand", "MyShader/OutLine_Mesh"}) {
    image->SetMaterial(Material::FromShader(name));
    ASSERT_TRUE(image->GetMaterial()) << name;
    // The left edge is at -50, so some red just inside it is enough. What else an effect does to
    // the picture is left open.
    EXPECT_GT(PixelAt(-49, 0).r, 0) << name;
  }
}

TEST_F(DrawnPixelsTest, AKeptLineStaysAndAFrameLineGoes) {
  Build(R"(<node name="Line"><Polyline points="-50 0, 0 0, 0 50" width="6" color="#00ff00"/></node>)");
  FrameLines::Add({-50, -50}, {50, -50}, kWhite, 4);
  // This pixel is below the upright stroke and to the right of the level one, so it is green only
  // if the corner between them is filled.
  EXPECT_THAT(PixelAt(1, -2), Shows("#00ff00"));
  EXPECT_THAT(PixelAt(0, -50), Shows("#ffffff"));
  StepFrames();
  EXPECT_THAT(PixelAt(0, 25), Shows("#00ff00"));
  EXPECT_THAT(PixelAt(0, -50), Shows("#000000"));
}

TEST_F(DrawnPixelsTest, ACameraWithATargetDrawsThereAndNotOnTheScreen) {
  const Handle<Node> stage = Build(R"(<node name="Stage"><Camera size="10" background="clear"/>
                                        <node name="Top" at="0 5" size="20 10"><Image color="#ff000080"/></node>
                                      </node>)");
  // The camera shows 10 up and 10 down, so a unit is a pixel of this target.
  const auto target = std::make_shared<RenderTarget>(PixelSize{20, 20});
  stage->Get<Camera>()->SetTarget(target);
  Build(R"(<node name="View" at="50 0" size="40"><RawImage/></node>)")
      ->Get<RawImage>()
      ->SetTexture(target->GetTexture());

  // The stage would cover this point if it were drawn on the screen too. The view shows the target
  // instead, with its alpha: 0x80 of red over black.
  EXPECT_THAT(PixelAt(0, 5), Shows("#000000"));
  EXPECT_THAT(PixelAt(50, 10), Shows("#800000"));
  EXPECT_THAT(target->ReadPixels().At(10, 2), Shows("#ff000080"));
  EXPECT_THAT(target->ReadPixels().At(10, 17), Shows("clear"));
}

TEST_F(DrawnPixelsTest, LetteringHasAFaceAnOutlineAndAShadowAndIsCentred) {
  const Handle<Node> label = Build(
      R"(<node name="Label" size="200"><Text text="I" size="100" outline="#ff0000 8" shadow="#0000ff 0 -10"/></node>)");
  // The rows come in mirrored pairs, -32 with 31 and -40 with 39, so lettering that is off centre
  // fails. The shadow hangs 10 lower and shows at -49, but not at the mirrored 48.
  for (const int y : {-32, 0, 31}) EXPECT_THAT(PixelAt(0, y), Shows("#ffffff"));
  for (const int y : {-40, 39}) EXPECT_THAT(PixelAt(0, y), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(0, -49), Shows("#0000ff"));
  EXPECT_THAT(PixelAt(0, 48), Shows("#000000"));
  EXPECT_EQ(label->Get<Text>()->GetMesh().indices.size(), 2 * 6u) << "The outline shares the face's quad";

  // The outline must fade once, as a single layer. The shadow ends too low to shine through at
  // this point.
  label->Add<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_THAT(PixelAt(0, 39), Shows("#800000"));
}

TEST_F(DrawnPixelsTest, APictureIsCutAwayBehindWhatDeclaresItselfOpaque) {
  const Handle<Node> back = Build(R"(<node name="Back" size="200"><Image color="#0000ff"/>
                                       <node name="Front" size="100"><Image color="#ff0000"/><Opaque inset="10"/></node>
                                     </node>)");
  constexpr std::size_t kQuad = 4;
  EXPECT_EQ(renderer.Batch().Vertices().size(), 4 * kQuad + kQuad) << "Four bands of the back, and the front";
  // The inset leaves 40 to each side declared opaque. At 45 the front is drawn over the uncut back
  // and must hide it all the same.
  for (const int x : {0, 45}) EXPECT_THAT(PixelAt(x, 0), Shows("#ff0000"));
  EXPECT_THAT(PixelAt(60, 0), Shows("#0000ff"));

  back->Require<Image>("Front")->SetAlpha(0.5f);
  EXPECT_EQ(renderer.Batch().Vertices().size(), 2 * kQuad) << "What shows through is drawn whole";
  EXPECT_THAT(PixelAt(0, 0), Shows("#800080"));
}

TEST_F(DrawnPixelsTest, ANineSliceIsCutQuadByQuadAndKeepsItsPicture) {
  Sprite frame = SpriteOf({"RGW", "GBG", "WGW"});
  frame.border = {10, 10, 10, 10};
  Show(R"(<node name="Frame" size="160"><Image/></node>)", frame);
  Build(R"(<node name="Front" at="50 0" size="40 100"><Image color="#00ffff"/><Opaque/></node>)");
  // The middle quad ends at 70, and so does the front, so nothing is left over on the right: it is
  // cut into left, above and below. With the eight border quads and the front that makes 12.
  EXPECT_EQ(renderer.Batch().Vertices().size(), 12 * 4u) << "The middle quad in three parts, and the front";
  EXPECT_THAT(PixelAt(0, 0), Shows("#0000ff"));
  EXPECT_THAT(PixelAt(50, 0), Shows("#00ffff"));
  EXPECT_THAT(PixelAt(-75, 75), Shows("#ff0000"));
}

TEST_F(DrawnPixelsTest, DrawsOnlyAfterAChange) {
  const Handle<Image> image = Build(R"(<node name="Box" size="20"><Image/></node>)")->Get<Image>();
  EXPECT_TRUE(renderer.DrawIfChanged());
  // White is what the box has already, so neither this nor two idle frames may cause another draw.
  image->SetColor(kWhite);
  StepFrames(2);
  EXPECT_FALSE(renderer.DrawIfChanged());
  image->SetColor(kGray);
  EXPECT_TRUE(renderer.DrawIfChanged());
}

}  // namespace
