/*
 * Checks how game code finds its icons, screens and sounds by name. Sounds are judged by the names
 * that Playing reports, after stepping enough frames for the requests to be carried out.
 */
#include <gmock/gmock.h>

#include "data/player/player_options.h"
#include "defs/screens.h"
#include "ui/assets/bingo_assets.h"
#include "ui/assets/level_screens.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/ui_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BingoAssetsTest = UiTest;

TEST_F(BingoAssetsTest, EveryKindOfItemHasAnIcon) {
  for (const auto& kind : NamesOf(ItemType())) {
    // None is the one kind that may lack an icon.
    EXPECT_TRUE(kind.value == ItemType::None || VQPCD::LoadItemTypeSprite(kind.value)) << kind.name;
  }
  for (const auto& box : NamesOf(GiftBoxType())) EXPECT_TRUE(VQPCD::LoadItemTypeSprite(box.value)) << box.name;
  EXPECT_FALSE(VQPCD::LoadItemTypeSprite(CropItemType{1, 1}));
}

TEST_F(BingoAssetsTest, AClassicLevelGetsTheScreenBackAfterThemedOnes) {
  GameAsset& bet = VQPUI::I().BetSelectUI;
  // A copy, because CloseUI rewrites the shared asset that `bet` refers to.
  const GameAsset registered = bet;
  for (const std::string room : {"Pyramid", "Rose"}) {
    const GameLevelConfig level{.SpecialName = room, .SpecialUI = "BetSelectUI"};
    VQPCD::CloseUI(bet, level);
    EXPECT_EQ(bet.abName, "BingoTemp/Prefab/UI/GameLevel/" + room + "/BetSelectUI");
  }
  // A level without a special name must undo the path left by "Rose".
  VQPCD::CloseUI(bet, {});
  EXPECT_EQ(bet.abName, registered.abName);
}

TEST_F(BingoAssetsTest, SoundsMergeWithinAFrameAndTakeTheChosenVoice) {
  PlayerGOD::w().VoiceIsMale = true;
  // The second "daub" falls in the same frame and merges with the first, and the empty name plays
  // nothing. Only "go" is spoken, so only it gets the voice's folder.
  for (const char* name : {"daub", "daub", "", "go"}) VQPCD::PlaySound(name);
  VQPCD::PlaySpecilSound(SoundType::bubble_pop);
  StepFrames(2);
  EXPECT_THAT(Playing(), ElementsAre("daub", "Male/go", "Specil/bubble_pop"));
}

TEST_F(BingoAssetsTest, TheCountInSpeaksOnceASecond) {
  VQPCD::Play321Go();
  // Shifts the checks to 0.15, 1.15, 2.15 and 3.15 seconds, clear of the moments when the words
  // change.
  StepSeconds(0.15f);
  for (const std::string word : {"321go3", "321go2", "321go1", "go"}) {
    EXPECT_THAT(Playing(), Contains("Female/" + word));
    StepSeconds(1);
  }
}

TEST_F(BingoAssetsTest, AScreenWiresEachOfItsControlsOnce) {
  // "Nested" carries a sound control of its own, so the outer one must leave its button alone;
  // otherwise the last tap would play two sounds.
  Build(R"(<node name="Screen"> <UISoundCtrl delayInit="0" exceptObjs="Silent"/>
             <node name="Silent" size="50"><Button/></node>
             <node name="Switch" size="50" at="100 0"><Toggle isOn="true"/></node>
             <node name="Nested" size="50" at="200 0"><Button/><UISoundCtrl delayInit="0" buttonSound="type"/></node>
           </node>)",
        At(""));
  StepFrames();
  Tap("Screen/Silent");
  // The toggle starts on, so this tap switches it off, which is silent.
  Tap("Screen/Switch");
  EXPECT_THAT(Playing(), IsEmpty());
  Tap("Screen/Nested");
  EXPECT_THAT(Playing(), ElementsAre("type"));
}

}  // namespace
