/*
 * Checks how the resource manager loads, shares, keeps and lets go of bundles, sprites and assets
 * read ahead. The bundle tests install bundle files and, where they need other dependencies, write
 * a manifest before their first load; the read-ahead tests use loose assets. StepSeconds and
 * StepFrames move time on, so idle limits appear as sequences of steps. What the manager still
 * holds is read from IsBundleLoaded, from use counts, or from weak pointers, which keep nothing
 * alive themselves.
 */
#include "framework/assets/resource_manager.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "framework/assets/material_refresh.h"
#include "framework/test_assets.h"
#include "platform/device/files.h"
#include "platform/render/material.h"
#include "platform/ui/graphics/image.h"
#include "support/framework_test.h"

using testing::ElementsAre;

namespace {

const std::string kDialogBundle = "tests_stack_dialog.bundle";
const std::string kMapBundle = "tests_stack_map.bundle";
const std::string kShopBundle = "tests_stack_shop.bundle";
const std::string kFramesBundle = "tests_stack_atlas_frames.bundle";

class BundlesTest : public FrameworkTest {
 protected:
  BundlesTest() { UseTestAssets(/*bundleMode=*/true); }

  // Each manifest line names a bundle and then the bundles it depends on, separated by spaces.
  // ZIP_TRUNCATE drops the old entries but does not create a file, so the archive must already be
  // in place.
  static void WriteManifest(const std::string& text) {
    zip_t* const zip = zip_open((CFDefine::ResDir() + "GameRes").c_str(), ZIP_TRUNCATE, nullptr);
    // The source borrows the text without copying it, and libzip reads it only in zip_close, so
    // the text has to live until then.
    zip_file_add(zip, BakedFormat::kManifestEntry.data(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
  }

  ResourceManager& loader = ResourceManager::I();
};

TEST_F(BundlesTest, ABundleGoesWhenIdleAndNoCopyIsLeft) {
  const Handle<Node> first = loader.LoadAsset<Node>(kDialog);
  const Handle<Node> second = loader.LoadAsset<Node>(kDialog);
  // From here a bundle may go after 8 idle seconds. The 11 seconds below exceed that, yet the
  // second copy still needs the bundle of frames.
  loader.Init("GameRes", 8);
  first->Destroy();
  StepSeconds(11);
  EXPECT_TRUE(loader.IsBundleLoaded(kFramesBundle));

  second->Destroy();
  // Renews the time of last use: after 5 seconds the bundle is within the limit of 8, after 10 it
  // is past it and goes together with the frames it depends on.
  loader.LoadAsset<Node>(kDialog)->Destroy();
  StepSeconds(5);
  EXPECT_TRUE(loader.IsBundleLoaded(kDialogBundle)) << "used too recently";
  StepSeconds(5);
  EXPECT_FALSE(loader.IsBundleLoaded(kDialogBundle));
  EXPECT_FALSE(loader.IsBundleLoaded(kFramesBundle));
}

TEST_F(BundlesTest, ASpriteWithoutAReferrerKeepsItsBundle) {
  loader.Init("GameRes", 1);
  // Without a referrer nothing tells when the sprite falls out of use, so its bundle stays even 11
  // seconds into a limit of 1.
  EXPECT_TRUE(loader.LoadMulitSprite("Tests/Stack/Atlas/", "Frames", "2"));
  StepSeconds(11);
  EXPECT_TRUE(loader.IsBundleLoaded(kFramesBundle));
}

TEST_F(BundlesTest, UnloadingSparesWhatADependencyInUseNeeds) {
  // The map needs the shop and the frames, and the shop needs the frames. Unloading the map must
  // therefore leave the frames while a copy of the shop lives.
  WriteManifest(kMapBundle + " " + kShopBundle + " " + kFramesBundle + "\n" + kShopBundle + " " + kFramesBundle + "\n" +
                kFramesBundle);
  loader.LoadAsset<Node>(kMap)->Destroy();
  const Handle<Node> shop = loader.LoadAsset<Node>(kShop);
  loader.UnloadAssetBundle(kMapBundle, true);
  EXPECT_FALSE(loader.IsBundleLoaded(kMapBundle));
  EXPECT_TRUE(loader.IsBundleLoaded(kFramesBundle));

  shop->Destroy();
  loader.UnloadAssetBundle(kShopBundle, true);
  EXPECT_FALSE(loader.IsBundleLoaded(kFramesBundle));
}

TEST_F(BundlesTest, EveryRequestIsAnsweredInOrder) {
  ASSERT_FALSE(Files::WriteDurably(CFDefine::ResDir() + kMapBundle, "not a zip"));
  std::vector<std::string> answers;
  const auto ask = [&](const std::string& label, const GameAsset& asset) {
    // The label is captured by value, because the callback can run after ask has returned. A
    // question mark records an empty handle.
    loader.LoadAsset<Node>(asset,
                           [&answers, label](Handle<Node> copy) { answers.push_back(label + (copy ? "" : "?")); });
  };
  ask("damaged", kMap);
  ask("first", kShop);
  ask("absent", {kShop.abName, "Absent"});
  ask("second", kShop);
  // This request and the next name no bundle that can be loaded, and they are answered ahead of
  // the loads already waiting.
  ask("unnamed", {});
  ask("unknown", {"No/Such/", "Thing"});
  StepFrames();
  // The bundle is in memory by now, so the answer arrives within the call: no frame is stepped
  // before the check.
  ask("loaded", kShop);
  EXPECT_THAT(answers, ElementsAre("unnamed?", "unknown?", "damaged?", "first", "absent?", "second", "loaded"));
  EXPECT_THAT(TakeFailures(), testing::IsSupersetOf({"GetRealAssetPath Error:>>no_such.bundle",
                                                     "OnLoadAsset--->>>tests_stack_map.bundle"}));
}

/// A downloaded manifest that could lead elsewhere is set aside, and the shipped one, which knows none of the tests'
/// bundles, is read in its place.
enum class HostileManifest { Above, Absolute, Cycle };

class HostileManifestTest : public BundlesTest, public testing::WithParamInterface<HostileManifest> {};

TEST_P(HostileManifestTest, LoadsNothing) {
  // Gives the absolute path an existing bundle to point to, so that the refusal is not merely a
  // missing file.
  std::filesystem::copy(CFDefine::ResDir() + kShopBundle, CFDefine::PersistentDir());
  const std::map<HostileManifest, std::string> manifests = {
      {HostileManifest::Above, "../" + kShopBundle},
      {HostileManifest::Absolute, CFDefine::PersistentDir() + kShopBundle},
      {HostileManifest::Cycle, kShopBundle + " " + kMapBundle + "\n" + kMapBundle + " " + kShopBundle}};
  WriteManifest(manifests.at(GetParam()));
  EXPECT_FALSE(loader.LoadAsset<Node>(kShop));
  EXPECT_FALSE(TakeFailures().empty());
  EXPECT_TRUE(std::filesystem::exists(CFDefine::ResDir() + "GameRes" + std::string(CFDefine::RefusedExtension)));
}

INSTANTIATE_TEST_SUITE_P(Manifests, HostileManifestTest,
                         testing::Values(HostileManifest::Above, HostileManifest::Absolute, HostileManifest::Cycle));

TEST_F(BundlesTest, ABundleInASubFolderIsFoundByItsLastName) {
  std::filesystem::create_directory(CFDefine::ResDir() + "extra");
  // Moved, not copied: with no bundle left at the top level, the load can succeed only through the
  // manifest's path.
  std::filesystem::rename(CFDefine::ResDir() + kShopBundle, CFDefine::ResDir() + "extra/" + kShopBundle);
  WriteManifest("extra/" + kShopBundle);
  EXPECT_TRUE(loader.LoadAsset<Node>(kShop));
}

TEST_F(BundlesTest, ASpriteIsKeptUntilForgotten) {
  const auto load = [this] { return loader.LoadMulitSprite("Tests/Stack/Atlas/", "Frames", "2", &loader); };
  const AssetRef<Sprite> sprite = load();
  // Compared only with itself, so the test does not depend on how many references the manager
  // keeps. Forgetting frame "1" must leave the count alone, forgetting "2" must lower it.
  const long holders = sprite.use_count();
  loader.ClearnLoadSprites("Tests/Stack/Atlas/", "Frames", "1");
  EXPECT_EQ(sprite.use_count(), holders);
  loader.ClearnLoadSprites("Tests/Stack/Atlas/", "Frames", "2");
  EXPECT_LT(sprite.use_count(), holders);
  EXPECT_TRUE(load());
}

class PreloadTest : public FrameworkTest {
 protected:
  PreloadTest() { UseTestAssets(/*bundleMode=*/false); }

  /// Read ahead just now: held through the sweeps of unused assets for a while, and let go after.
  static void ExpectKeptForAWhile(const std::weak_ptr<const Sprite>& asset) {
    // The two sweeps bracket the holding time: at 1.5 seconds the asset is still held, at 2.5 it
    // is free.
    StepSeconds(1.5f);
    Assets::FreeUnused();
    EXPECT_FALSE(asset.expired());
    StepSeconds(1);
    Assets::FreeUnused();
    EXPECT_TRUE(asset.expired());
  }
};

// A screen opened behind a cover finds its layout read, however often unused assets are freed meanwhile; one that
// never opens costs its memory only for a while.
TEST_F(PreloadTest, ALayoutReadAheadIsKeptWithItsPicturesForAWhile) {
  ResourceManager::I().Preload(kDialog);
  const Handle<Node> copy = ResourceManager::I().LoadAsset<Node>(kDialog);
  ASSERT_TRUE(copy);
  const std::weak_ptr<const Sprite> picture = copy->Require<Image>("Content/Close")->GetSprite();
  // With the copy gone, only the read-ahead still holds the picture.
  copy->Destroy();
  ExpectKeptForAWhile(picture);
}

// A map of many icons finds them read, however often unused assets are freed meanwhile.
TEST_F(PreloadTest, AFolderOfSpritesReadAheadIsKeptForAWhile) {
  const std::string folder = "Tests/Stack/Atlas/Frames/";
  ResourceManager::I().PreloadSprites(folder);
  // The returned reference dies with this statement, so the test itself does not keep the frame
  // alive.
  const std::weak_ptr<const Sprite> frame = ResourceManager::I().LoadAsset<Sprite>(folder, "2");
  ExpectKeptForAWhile(frame);
}

// Screens read ahead one after another, as they are on the way from the summary to the next round, do not keep every
// earlier one with them.
TEST_F(PreloadTest, EachReadAheadIsKeptForATimeOfItsOwn) {
  auto first = std::make_shared<int>(1);
  const std::weak_ptr<int> firstKept = first;
  // Moved in, so that the manager holds the only reference.
  ResourceManager::I().KeepAhead(std::move(first));
  StepSeconds(1.2f);
  auto second = std::make_shared<int>(2);
  const std::weak_ptr<int> secondKept = second;
  ResourceManager::I().KeepAhead(std::move(second));
  // The first is now 2.2 seconds old and gone, the second 1 second old and held. At 3.4 seconds
  // the second has reached 2.2 as well.
  StepSeconds(1);
  EXPECT_TRUE(firstKept.expired());
  EXPECT_FALSE(secondKept.expired());
  StepSeconds(1.2f);
  EXPECT_TRUE(secondKept.expired());
}

TEST(MaterialRefresh, KeepsTheShaderAndItsSettings) {
  Material material(shaders::kGrey);
  material.SetFloat("amount", 0.5f);
  // Asking for the shader the material already has must not reset "amount" to a default.
  ResetMaterialShader(material, "Grey");
  EXPECT_EQ(&material.GetShader(), &shaders::kGrey);
  EXPECT_EQ(material.Float("amount"), 0.5f);
}

}  // namespace
