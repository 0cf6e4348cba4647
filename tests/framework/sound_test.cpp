/*
 * Checks which sounds are playing, muted or stopped, for effects (SingleAudio) and music
 * (MusicAudio) separately. The fixture keeps a reference to the manager's own list of playing
 * sounds, so each check sees the state of that moment. Stepping time lets sounds that do not loop
 * run out.
 */
#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/test_assets.h"
#include "platform/audio/audio_source.h"
#include "platform/device/stored_settings.h"
#include "support/framework_test.h"

namespace {

const std::string kBeep = "Tests/Stack/Sound/beep";
const std::string kTune = "Tests/Stack/Sound/tune";

/// Runs on loose assets and on bundles.
class SoundTest : public FrameworkTest, public testing::WithParamInterface<bool> {
 protected:
  SoundTest() { UseTestAssets(GetParam()); }

  SoundManager& sound = SoundManager::I();
  // Initialised from the member above, so the order of the two declarations matters.
  const std::vector<SoundManager::WorkAudio>& playing = sound.WorkAudios();
};

INSTANTIATE_TEST_SUITE_P(BundleMode, SoundTest, testing::Bool());

TEST_P(SoundTest, ASwitchedOffKindPlaysMutedUntilSwitchedOn) {
  SingleAudio::SetCanPlay(false);
  // The fallback of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(StoredSettings::GetInt("SoundManager_canPlaySound", -1), 0);
  sound.PlaySound(SingleAudio(kBeep));
  sound.PlayLoopSound(MusicAudio(kTune));
  EXPECT_TRUE(playing.at(0).audioSource->IsMuted());
  EXPECT_FALSE(playing.at(1).audioSource->IsMuted());
  SingleAudio::SetCanPlay(true);
  EXPECT_FALSE(playing.at(0).audioSource->IsMuted());
}

TEST_P(SoundTest, MusicDoesNotStackAndStopsApartFromEffects) {
  for (int i = 0; i < 2; ++i) {
    sound.PlayLoopSound(MusicAudio(kTune));
    sound.PlayLoopSound(SingleAudio(kTune));
  }
  StepSeconds(1);
  // One piece of music, since the second request does not stack, plus two looping effects of the
  // same clip.
  EXPECT_EQ(playing.size(), 3u);
  sound.StopSound(MusicAudio(kTune));
  EXPECT_EQ(playing.size(), 2u);
  sound.StopSound<SingleAudio>();
  EXPECT_TRUE(playing.empty());
}

TEST_P(SoundTest, ASourceIsReusedAndNotTakenBackFromItsNextSound) {
  sound.PlaySound(SingleAudio(kBeep));
  const Handle<AudioSource> source = playing.at(0).audioSource;
  sound.StopSound(SingleAudio(kBeep));
  // Takes over the source the stopped beep gave back. The end of that first beep must not stop the
  // loop; after a second only the tune, which does not loop, has gone.
  sound.PlayLoopSound(SingleAudio(kBeep));
  sound.PlaySound(SingleAudio(kTune));
  StepSeconds(1);
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].audioSource, source);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_P(SoundTest, AMissingClipPlaysNothing) {
  SoundPlayer("Tests/Stack/Sound/").SetGenderPathGeter([](auto name) { return "Male/" + name; }).PlaySound("beep");
  EXPECT_TRUE(playing.empty());
  // The failure names the bundle in bundle mode and the asset's path otherwise.
  ExpectFailureLogged(GetParam() ? "tests_stack_sound_male" : "Tests/Stack/Sound/Male/beep");
}

}  // namespace
