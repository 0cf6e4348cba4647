// The platform's asset loading, on what the baker really makes.
#include <gmock/gmock.h>

#include "baker/baker_test.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/device/files.h"
#include "platform/ui/graphics/image.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetLoading : public BakerTest {
 protected:
  // The shop holds a badge and the badge holds a coin, each from its own source, so that a test
  // can change the coin or the piece and bake again without touching the layout.
  AssetLoading() {
    WriteCoin(8);
    WriteBadge("Shipped");
    Write("UI/Shop.xml", R"(<node name="Shop"><use piece="test_badge"/></node>)");
  }

  void WriteCoin(int size) const { Write("Atlas/Items/Coin.svg", "<svg size='" + std::to_string(size) + "'/>"); }
  // The node's name marks which version of the piece a layout was expanded with: a search for
  // "Shipped" or "Updated" finds its node in one of them alone.
  void WriteBadge(const std::string& nodeName) const {
    Write("Pieces/test_badge.xml", "<pieces><piece name='test_badge'><node name='" + nodeName +
                                       "'><Image sprite='Atlas/Items/Coin'/></node></piece></pieces>");
  }

  /// The bundle, after all that it depends on.
  std::vector<AssetBundleRef> LoadWithDependencies(const std::string& name) const {
    // The dependencies are loaded first, and the vector keeps hold of them, so that they are still
    // there when the caller asks the last bundle for a layout. A caller that uses back() on the
    // returned vector has them until the end of that statement.
    std::vector<AssetBundleRef> bundles;
    for (const std::string& needed : AssetBundle::FromFile(Baked("GameRes"))->Manifest().value().DependenciesOf(name)) {
      bundles.push_back(AssetBundle::FromFile(Baked(needed)));
    }
    // This one comes from bytes and not from its file, so both ways of opening a bundle are used
    // here.
    bundles.push_back(AssetBundle::FromMemory(Files::Read(Baked(name)).value(), name));
    return bundles;
  }

  static float CoinWidthIn(const AssetRef<LayoutTemplate>& layout, std::string_view nodeName) {
    // Nothing is checked on the way: the layout must have loaded, and must have a node of this
    // name with an Image that has a sprite.
    return layout->Instantiate()->Find(nodeName)->Get<Image>()->GetSprite()->size.x;
  }
};

TEST_F(AssetLoading, KeepsAnAssetOnceAndFreesItWithItsLastUser) {
  BakeAndUse();
  const Handle<Node> shop = Assets::Load<LayoutTemplate>("UI/Shop")->Instantiate();
  // A weak pointer watches the texture without being one of its users, which would keep it from
  // ever being freed.
  const std::weak_ptr<Texture> page = shop->Find("Shipped")->Get<Image>()->GetSprite()->texture;

  Assets::FreeUnused();
  // The shop still uses the page, so FreeUnused has to leave it, and a second load has to share it
  // instead of making another.
  EXPECT_EQ(Assets::Load<Sprite>("Atlas/Items/Coin")->texture, page.lock());
  // The order matters: FreeUnused runs while the destroyed node still holds the page, and the page
  // must go all the same once the frame has ended, with no second call.
  shop->Destroy();
  Assets::FreeUnused();
  StepFrames();
  EXPECT_TRUE(page.expired()) << "though the node held it until the end of the frame";
  EXPECT_THAT(Assets::ListLayouts("UI"), ElementsAre("UI/Shop"));
}

TEST_F(AssetLoading, ALaterLoadEndsOnALaterFrame) {
  BakeAndUse();
  auto layout = Assets::FindLater<LayoutTemplate>("UI/Shop");
  auto bundle = AssetBundle::FromFileLater(Baked("ui.bundle"));
  // Looked at before a frame has passed: neither may be done at once, however quickly its file
  // could be read.
  EXPECT_FALSE(layout.IsDone() || bundle.IsDone());
  StepFrames();
  EXPECT_TRUE(layout.IsDone() && layout.Result() && bundle.IsDone() && bundle.Result());
}

TEST_F(AssetLoading, AMissingOrMalformedAssetIsOneLogLineAndNull) {
  // The bake is expected to pass with all of these in it, so each fault is met when the asset is
  // loaded.
  Write("Bad/Layout.xml", "<node name='A'>\n<Image sprite='No/Sprite'/></node>");
  for (const char* file : {"Bad/Sound.ogg", "Bad/Font.ttf"}) Write(file, "junk");
  BakeAndUse();

  // Exactly one log line for each refusal: a second line, or one left from the call before, fails
  // the match.
  const auto expectRefused = [&](const auto& asset, const std::string& name) {
    EXPECT_FALSE(asset) << name;
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr(name)));
  };
  expectRefused(Assets::Load<Sprite>("Atlas/Items/Gem"), "Atlas/Items/Gem");
  expectRefused(Assets::Load<LayoutTemplate>("Bad/Layout"), "Bad/Layout.xml:2");
  expectRefused(Assets::Load<AudioClip>("Bad/Sound"), "Bad/Sound");
  expectRefused(Assets::Load<Font>("Bad/Font"), "Bad/Font");
  expectRefused(Assets::Load<Sprite>("Bad/Sprite"), "Bad/Sprite");
  // The file that this leads to does exist in the checkout, beside the assets folder, so it is the
  // path out of the folder that gets it refused and not a missing file.
  expectRefused(Assets::Load<TextAsset>("../content/UI/Shop.xml"), "Shop.xml");
  expectRefused(AssetBundle::FromFile(Baked("none.bundle")), "none.bundle");
  expectRefused(AssetBundle::FromMemory("", "empty.bundle"), "empty.bundle");
  EXPECT_FALSE(Assets::Find<Sprite>("Atlas/Items/Gem"));
}

TEST_F(AssetLoading, ALostPictureIsOneLogLineAndItsScreenStillOpens) {
  // Two ways to lose a picture: junk.png is there but is no picture, and gone.png is named by the
  // index and is not there. One is shown by an Image and the other by a RawImage.
  Write("Bad/junk.png", "junk");
  Write("Bad/sprites.index", "Junk junk.png 0 0 2 2 1 1 0 0 0 0\nGone gone.png 0 0 2 2 1 1 0 0 0 0");
  Write("Bad/Layout.xml", "<node name='A'><Image sprite='Bad/Junk'/><RawImage sprite='Bad/Gone'/></node>");
  BakeAndUse();
  // A page cut short shows only when it is decoded, which would be the first time that it is drawn.
  std::filesystem::path coins;
  // The page's name is the baker's to choose, so it is found by its extension.
  for (const auto& entry : std::filesystem::directory_iterator(Baked("Atlas/Items"))) {
    if (entry.path().extension() == ".page") coins = entry.path();
  }
  const std::string page = Files::Read(coins).value();
  ASSERT_FALSE(Files::WriteDurably(coins, page.substr(0, page.size() / 2)));

  // Both layouts must load although their pictures are lost. The log then has one line for each
  // picture, in the order in which the layouts ask for them.
  EXPECT_TRUE(Assets::Load<LayoutTemplate>("Bad/Layout"));
  EXPECT_TRUE(Assets::Load<LayoutTemplate>("UI/Shop"));
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Bad/junk.png"), HasSubstr("Bad/gone.png"),
                                          HasSubstr("Atlas/Items/" + coins.filename().string())));
}

TEST_F(AssetLoading, ALayoutTakesItsPiecesAndSpritesFromLoadedBundles) {
  Bake();
  // The first bake is copied away and given to the game as its shipped assets. The second bake
  // then replaces the checkout's own, so the two versions exist side by side: coin 8 with
  // "Shipped" in the game's folder, coin 16 with "Updated" in the bundles.
  const TemporaryFolder shipped;
  std::filesystem::copy(Baked(), shipped.Path(), std::filesystem::copy_options::recursive);
  Assets::AddFolder(shipped.Path());
  WriteCoin(16);
  WriteBadge("Updated");
  Bake();

  // The layout is found as "Shop" in both bundles. Finding "Updated" shows that the piece came
  // from the loaded bundles, and a width of 16 shows the same of the sprite; the folder that the
  // game was given would have led to "Shipped" and 8.
  for (const char* name : {"ui.bundle", "ui_shop.bundle"}) {
    EXPECT_EQ(CoinWidthIn(LoadWithDependencies(name).back()->Find<LayoutTemplate>("Shop"), "Updated"), 16) << name;
  }
  EXPECT_EQ(LoadWithDependencies("atlas.bundle").back()->Find<Sprite>("Items/Coin")->size.x, 16);
  // The vectors above were temporaries, so no bundle is held any more and the lookup falls back to
  // the shipped folder.
  EXPECT_EQ(CoinWidthIn(Assets::Load<LayoutTemplate>("UI/Shop"), "Shipped"), 8) << "once the bundles are gone";
}

TEST_F(AssetLoading, ADamagedBundleNeverYieldsWrongBytes) {
  Write("Pages/terms.txt", "the terms of play");
  Bake();
  const std::string whole = Files::Read(Baked("pages.bundle")).value();

  // Tries each byte of the bundle twice: once with four of its bits flipped, and once with the
  // bundle cut off just before it. At 0 the cut leaves nothing at all.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    flipped[at] ^= 0x55;
    for (const std::string& bytes : {flipped, whole.substr(0, at)}) {
      const AssetBundleRef bundle = AssetBundle::FromMemory(bytes, "pages.bundle");
      const auto terms = bundle ? bundle->Find<TextAsset>("terms") : nullptr;
      // A refused bundle, a text that is not found and the right text are all fine, as some bytes
      // may not matter to the text. Wrong text is the one failure.
      EXPECT_TRUE(!terms || terms->bytes == "the terms of play") << "at byte " << at;
      EXPECT_LE(TakeFailures().size(), 1u);
    }
  }
}

TEST_F(AssetLoading, LayoutsAmongTheirPicturesMakeNoCycle) {
  Write("Atlas/Frame.svg", "<svg size='2'/>");
  // The card lies in a folder below Atlas and shows a picture of Atlas itself, so layouts and
  // pictures of the same folders need each other.
  Write("Atlas/Items/Card.xml", "<node name='Card'><Image sprite='Atlas/Frame'/></node>");
  Bake();
  // Parse refuses a cycle, as the next test shows, so a manifest that can be read has none.
  EXPECT_TRUE(AssetBundle::FromFile(Baked("GameRes"))->Manifest());
}

TEST(BundleManifest, RefusesCyclesAndNamesThatLeadElsewhere) {
  // The second line has a name and no dependencies, and is still needed: the same text without it
  // is among the refused ones below.
  EXPECT_TRUE(BundleManifest::Parse("a.bundle b.bundle\nb.bundle \n"));
  for (const char* text : {"a.bundle b.bundle\nb.bundle a.bundle", "a.bundle b.bundle", "../a.bundle", "junk"}) {
    EXPECT_FALSE(BundleManifest::Parse(text)) << text;
  }
}

}  // namespace
