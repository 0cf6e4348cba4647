/*
 * Bakes small SVG sheets and checks what the game then sees: sprite sizes and borders, page
 * layout, single pixels, and the errors for faulty or damaged input. A test that looks at sprites
 * bakes with BakeAndUse first, because Assets finds them through the added folder. Pixels are read
 * by loading the sprite for its place and then decoding its page file from the same folder. The
 * tests of damage change the baked files after the bake and before the first load.
 */
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

#include "baker/baker_test.h"
#include "platform/assets/assets.h"
#include "platform/device/files.h"
#include "platform/render/row_reader.h"
#include "platform/render/sprite.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class PictureBaking : public BakerTest {
 protected:
  /// A pixel of the sprite's texture, counted from the sprite's top left.
  Pixel PixelOf(const std::string& address, int x, int y) const {
    const SpriteRef sprite = Assets::Load<Sprite>(address);
    // A missing sprite gives a default pixel, so the caller's comparison decides and nothing is
    // dereferenced.
    if (!sprite) return {};
    // The texture's name is also its path below the baked folder.
    const std::string bytes = Files::Read(Baked(sprite->texture->Name())).value();
    Bitmap page(sprite->texture->Size());
    EXPECT_TRUE(RowReader::Of(bytes)->Read(page));
    // x and y are in pixels of the page and not in the sprite's units. They may be negative or
    // pass the sprite's size, which is how a test looks at the padding around it.
    return page.At(static_cast<int>(sprite->pixels.min.x) + x, static_cast<int>(sprite->pixels.min.y) + y);
  }
};

TEST_F(PictureBaking, SpritesOfAFolderShareAPaddedAtlas) {
  // The sheet's size of 10 holds for each sprite that gives none, so Half, Water and Sky are 10 by
  // 10 while Panel is 20 by 10. Water and Sky have formats of their own and become textures apart
  // from the atlas.
  Write("Kit/any.svg", R"(<sheet size="10">
    <sprite name="Panel" size="20 10" border="1 2 3 4"><rect width="$width" height="$height" fill="#f00"/></sprite>
    <sprite name="Half"><rect width="10" height="10" fill="#00f" opacity="0.2"/></sprite>
    <sprite name="Water" format="texture" scale="1"/>
    <sprite name="Sky" format="jpeg"/>
  </sheet>)");
  Write("Kit/Single.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>)");
  BakeAndUse();

  const std::vector<SpriteRef> atlas = Assets::LoadAtlas("Kit");
  // Four sprites of the sheet and one from Single.svg. Panel comes second although it is written
  // first, which is its place in order of name.
  ASSERT_EQ(atlas.size(), 5u);
  const SpriteRef panel = atlas[1];
  EXPECT_EQ(panel->name, "Panel");
  EXPECT_EQ(panel->size, Vec2(20, 10));
  // Two pixels to a unit where no scale is given: 20 by 10 units are 40 by 20 pixels.
  EXPECT_EQ(panel->pixels.Size(), Vec2(40, 20));
  EXPECT_EQ(panel->border, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(panel->texture, Assets::Load<Sprite>("Kit/Single")->texture);

  EXPECT_EQ(PixelOf("Kit/Single", 0, 0), kGreen);
  // The padding repeats the sprite's edge for 4 pixels, so that filtering at the border picks up
  // no neighbour. Panel's pixels run from 0 to 39 and from 0 to 19, so -4, -4 and 43, 23 are the
  // outermost corners of its padding.
  EXPECT_EQ(PixelOf("Kit/Panel", -4, -4), kRed);
  EXPECT_EQ(PixelOf("Kit/Panel", 43, 23), kRed);
  // 255 * 0.2 is 51 for the alpha, and the blue of 255 is multiplied by the same 0.2.
  EXPECT_EQ(PixelOf("Kit/Half", 12, 5), (Pixel{0, 0, 51, 51})) << "pages are premultiplied";

  // With scale="1" the 10 units stay 10 pixels.
  EXPECT_EQ(Assets::Load<Texture>("Kit/Water")->Size(), (PixelSize{10, 10}));
  EXPECT_TRUE(Assets::Load<Texture>("Kit/Sky")->IsOpaque());
  // Panel is a part of a shared page and no texture of its own, so asking for it as one gives null
  // and a line in the log.
  EXPECT_EQ(Assets::Load<Texture>("Kit/Panel"), nullptr);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Kit/Panel")));
}

TEST_F(PictureBaking, AFileThatIsCutShortIsReportedAsDamaged) {
  Write("Kit/a.svg",
        R"(<sheet size="40" icon="frog"><sprite name="Page" format="page"/><sprite name="Sky" format="jpeg"/>
    <sprite name="Water" format="texture"/></sheet>)");
  Bake();

  for (const char* file : {"Kit/Page.page", "Kit/Sky.jpg", "Kit/Water.png"}) {
    const std::string bytes = Files::Read(Baked(file)).value();
    // Forty bytes are still enough for Of to recognise the format and give a reader. The damage
    // has to show as Read answering false.
    const std::string start = bytes.substr(0, 40);
    Bitmap whole(RowReader::PeekSize(bytes).value());
    EXPECT_TRUE(RowReader::Of(bytes)->Read(whole)) << file;
    EXPECT_FALSE(RowReader::Of(start)->Read(whole)) << file;
  }
}

TEST_F(PictureBaking, AFullPageOverflowsWithoutOverlap) {
  // Each Big sprite is 500 units, or 1000 pixels a side, and each Small one is 18 by 60 pixels.
  // Five big ones do not go on one page, and the small ones have to find room beside them.
  Write("Kit/a.svg", R"(<sheet><for i="1..5"><sprite name="Big$i" size="500"/><sprite name="Small$i" size="9 30"/></for>
    </sheet>)");
  BakeAndUse();

  const std::vector<SpriteRef> sprites = Assets::LoadAtlas("Kit");
  ASSERT_EQ(sprites.size(), 10u);
  // Sprites 0 and 4 are Big1 and Big5 in order of name.
  EXPECT_NE(sprites[0]->texture, sprites[4]->texture);
  for (const SpriteRef& sprite : sprites) {
    EXPECT_TRUE((Rect{{}, sprite->texture->Size().ToVec2()}.Contains(sprite->pixels.max)));
    for (const SpriteRef& other : sprites) {
      // Rectangles on different pages may have the same coordinates, so just those on one page are
      // compared.
      if (other == sprite || other->texture != sprite->texture) continue;
      EXPECT_TRUE(sprite->pixels.Intersection(other->pixels).IsEmpty()) << sprite->name << " on " << other->name;
    }
  }
}

// A sprite's rectangle outside its page would be drawn as a sliver of its neighbours: the bake stops on one that a
// damaged cache gives, and the game, finding one in a damaged index, logs it and shows a blank.
TEST_F(PictureBaking, ASpriteOutsideItsPageIsRefused) {
  Write("Kit/a.svg", R"(<sheet size="20"><sprite name="Left"/><sprite name="Right"/></sheet>)");
  Write("Small/a.svg", R"(<sheet size="2"><sprite name="Dot"/></sheet>)");
  BakeAndUse();

  std::string index = Files::Read(Baked("Kit/sprites.index")).value();
  // The text searched for is 21 characters long, so this changes the first digit of Right's x: 52
  // becomes 92. With its width of 40 the sprite would end at 132, past the page's 96.
  index.replace(index.find("Right sprites.0.page ") + 21, 1, "9");
  ASSERT_FALSE(Files::WriteDurably(Baked("Kit/sprites.index"), index));
  const SpriteRef right = Assets::Load<Sprite>("Kit/Right");
  ASSERT_TRUE(right);
  EXPECT_EQ(right->texture->Size(), (PixelSize{1, 1})) << "a blank";
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Kit/Right lies at 9")));
  // Two sprites of 40 pixels side by side, each with 4 pixels of padding on both sides: 2 * 48 is
  // 96.
  EXPECT_EQ(Assets::Load<Sprite>("Kit/Left")->texture->Size().width, 96) << "its neighbour is whole";

  // The cache gives the small page in place of the large one.
  const std::string small = Files::Read(Baked("Small/sprites.0.page")).value();
  const std::string large = Files::Read(Baked("Kit/sprites.0.page")).value();
  // The cache is the one that TryBake sets beside the assets folder. Its entry is found by
  // content, so the test depends on no file name in there.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Baked("../cache"))) {
    if (entry.is_regular_file() && Files::Read(entry.path()) == large) {
      ASSERT_FALSE(Files::WriteDurably(entry.path(), small));
    }
  }
  // With the baked folder gone, the next bake has to make it anew and takes the changed page from
  // the cache. That page is 12 pixels wide: the dot's 4 and 4 of padding on each side.
  std::filesystem::remove_all(Baked());
  EXPECT_THAT(TryBake(), HasSubstr("Left lies at 4 4, 40 by 40 pixels, outside its page Kit/sprites.0.page, 12 by 12"));
}

// Each damaged line of an index costs its own sprite alone, drawn blank and told of once, with its size as it stands.
TEST_F(PictureBaking, ADamagedLineOfAnIndexCostsItsOwnSpriteAlone) {
  Write("Kit/a.svg", R"(<sheet size="20"><sprite name="Left"/><sprite name="Right"/><sprite name="Up"/>
    <sprite name="Down"/><sprite name="Whole"/></sheet>)");
  BakeAndUse();
  std::string index = Files::Read(Baked("Kit/sprites.index")).value();
  // Splits the sprite's line into words, lets change edit them, and puts the line back. Word 0 is
  // the name, 1 the page, 2 and 3 the place, 4 and 5 the width and height in pixels, 6 and 7 the
  // size in units.
  const auto damage = [&](const std::string& name, const auto& change) {
    // The page's name is part of the search, so a name is found at its own line. It also means
    // that the sprite has to be on page 0.
    const std::size_t line = index.find(name + " sprites.0.page ");
    const std::size_t end = index.find('\n', line);
    std::istringstream fields(index.substr(line, end - line));
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    change(words);
    std::string changed;
    for (const std::string& word : words) changed += (changed.empty() ? "" : " ") + word;
    index.replace(line, end - line, changed);
  };
  // Three lines that cannot be read as they stand: a negative width, too few words, and a number
  // with something behind it.
  damage("Right", [](auto& words) { words[4] = "-40"; });
  damage("Up", [](auto& words) { words.resize(3); });
  damage("Down", [](auto& words) { words[5] = "4e1x"; });
  // This line reads well, as 4000.0 is a proper number. It is wrong only against the size of its
  // page, so it gets the other message.
  damage("Left", [](auto& words) { words[4] = "4000.0"; });
  // The damaged lines past the first five are counted in one line.
  index += "\nOnlyAName\nMore1 x\nMore2 x\nMore3 x\n";
  ASSERT_FALSE(Files::WriteDurably(Baked("Kit/sprites.index"), index));

  // Left is loaded last, so its line ends the log. The others are told of when the index is read,
  // and that includes More1, which nobody loads.
  for (const char* name : {"Right", "Up", "Down", "OnlyAName", "Left"}) {
    const SpriteRef sprite = Assets::Load<Sprite>(std::string("Kit/") + name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->texture->Size(), (PixelSize{1, 1})) << name << " is a blank";
  }
  EXPECT_EQ(Assets::Load<Sprite>("Kit/Whole")->pixels.Size(), Vec2(40, 40)) << "its neighbours are whole";
  EXPECT_THAT(TakeFailures(),
              ElementsAre(HasSubstr("Kit/Right is drawn blank, as its line in Kit/sprites.index is damaged: \"Right "
                                    "sprites.0.page 52 4 -40 40 20 20 0 0 0 0\""),
                          HasSubstr("Kit/Up is drawn blank"), HasSubstr("Kit/Down is drawn blank"),
                          HasSubstr("Kit/OnlyAName is drawn blank"), HasSubstr("Kit/More1 is drawn blank"),
                          HasSubstr("Kit/sprites.index has 2 more damaged lines, and their sprites are drawn blank"),
                          HasSubstr("Kit/Left lies at 4 4, 4000.0 by 40 pixels, outside its page")));
}

TEST_F(PictureBaking, EachUseOfAPieceHasItsOwnValuesIdsAndSlot) {
  // A file with no sprites, in another folder than its user: both its gradient and its piece can
  // be used from Kit/a.svg.
  Write("Art/shared.svg", R"svg(<sheet>
    <defs><linearGradient id="grass"><stop stop-color="#0f0"/></linearGradient></defs>
    <piece name="tile" color="#f00" side="4">
      <linearGradient id="paint"><stop stop-color="$color"/></linearGradient>
      <rect width="$side" height="$side" fill="url(#paint)"/><slot/>
    </piece>
  </sheet>)svg");
  // At scale 1 the row is 16 by 4 pixels, four tiles side by side. The second starts at 16 / 2 - 2
  // * 2, which is 4. The loop takes its two lists in step: white at 8, then red at 12.
  Write("Kit/a.svg", R"svg(<sheet><sprite name="Row" size="16 4" scale="1">
    <use piece="tile"/>
    <use piece="tile" x="$(width / 2 - 2 * 2)" color="#00f"><rect width="1" height="1" fill="url(#grass)"/></use>
    <for at="8 12" color="#fff #f00"><use piece="tile" x="$at" color="$darken(color 0.2)"/></for>
  </sprite></sheet>)svg");
  BakeAndUse();

  // Each tile has a gradient with the id "paint". If the ids were shared, the tiles would all take
  // one colour.
  EXPECT_EQ(PixelOf("Kit/Row", 2, 2), kRed);
  EXPECT_EQ(PixelOf("Kit/Row", 6, 2), kBlue);
  // The slot's content moves with its tile, so the green square at the tile's 0, 0 is at 4, 0 of
  // the row. Pixel 6, 2 is outside it and stays blue.
  EXPECT_EQ(PixelOf("Kit/Row", 4, 0), kGreen);
  // Darkened by 0.2, a channel of 255 becomes 255 * 0.8, or 204, and one of 0 stays 0.
  EXPECT_EQ(PixelOf("Kit/Row", 10, 2), (Pixel{204, 204, 204, 255}));
  EXPECT_EQ(PixelOf("Kit/Row", 14, 2), (Pixel{204, 0, 0, 255}));
}

TEST_F(PictureBaking, IconsKeepTheirOwnGradientsBesideOthers) {
  // An icon's x and y are its centre, so the crystal ball at 32, 32 fills the left half of Second,
  // just where it lies in Alone. The other icon comes first, so that its gradients could get in
  // the way.
  Write("Kit/a.svg", R"(<sheet scale="1">
    <sprite name="Alone" size="64" icon="crystal-ball"/>
    <sprite name="Second" size="128 64">
      <icon name="grinning-face" x="96" y="32" size="64"/><icon name="crystal-ball" x="32" y="32" size="64"/>
    </sprite>
  </sheet>)");
  BakeAndUse();

  // Makes sure that the ball covers this pixel, as two empty pixels would be equal as well.
  EXPECT_EQ(PixelOf("Kit/Alone", 32, 28).a, 255);
  EXPECT_EQ(PixelOf("Kit/Second", 32, 28), PixelOf("Kit/Alone", 32, 28));
}

TEST_F(PictureBaking, AFaultNamesItsFileAndLine) {
  const auto fault = [](const std::string& secondLine, const std::string& message) {
    return FaultCase{"Kit/a.svg",
                     "<sheet size='8'><piece name='dot' r='1'/><sprite name='First'/>\n" + secondLine + "</sheet>",
                     "Kit/a.svg:2:", message};
  };
  ExpectFaults({
      fault("<sprite name='A'><g></sprite>", "mismatch"),
      fault("<sprite name='A' icon='no-such-thing'/>", "no-such-thing"),
      fault("<sprite name='A' piece='spot'/>", "spot"),
      fault("<sprite name='A'><use piece='dot' radius='2'/></sprite>", "radius"),
      fault("<sprite name='A'><rect width='$(wide + 1)'/></sprite>", "wide"),
      fault("<sprite name='A'><rect fill='url(#nowhere)'/></sprite>", "nowhere"),
      fault("<sprite name='A' border='5'/>", "border"),
      fault("<sprite name='../A'/>", "../A"),
      fault("<sprite name='First'/>", "already defined"),
      fault("<piece name='loop'><use piece='loop'/></piece><sprite name='A' piece='loop'/>", "uses itself"),
  });
}

}  // namespace
