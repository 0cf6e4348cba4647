/*
 * Plays generated tones through AudioSource components, first with no device opened, where
 * StepSeconds alone moves playback on, and then on SDL's disk driver, whose output file can be
 * read back as evidence of what was heard. The tones come from the sox program, run through the
 * shell, so it has to be installed. Clips are built from bytes in memory, and one clip may serve
 * many sources.
 */
#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "support/scene_test.h"

namespace {

class AudioTest : public SceneTest {
 protected:
  static std::string Tone(float seconds) {
    // The path is the same for each call, so a tone lasts only in the bytes returned.
    const std::string file = Folders::Temporary() / "tone.ogg";
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 '{}' synth {} sine 440 gain -6", file, seconds).c_str()), 0);
    return Files::Read(file).value_or("");
  }

  static Handle<AudioSource> SourceOf(std::shared_ptr<AudioClip> clip) {
    const Handle<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }
};

TEST_F(AudioTest, WithoutADeviceASoundLastsAsLongAsItsClip) {
  const auto clip = AudioClip::FromBytes("tone", Tone(0.5f));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
  const Handle<AudioSource> once = SourceOf(clip);
  const Handle<AudioSource> looped = SourceOf(clip);
  looped->SetLoop(true);
  once->Play();
  looped->Play();

  StepSeconds(0.4f);
  EXPECT_TRUE(once->IsPlaying());
  StepSeconds(0.2f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());
  // The loop is 0.1 s into its second pass here, so it is the inactive node that stops it and not
  // the clip's end.
  looped->Owner()->SetActive(false);
  EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsNamedAndGivesNoClip) {
  const std::string whole = Tone(0.5f);
  // Nothing at all, a cut near the start, the last byte lost, and one stray byte in front.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, 30), whole.substr(0, whole.size() - 1), "x" + whole}) {
    EXPECT_FALSE(AudioClip::FromBytes("Sound/broken", bytes));
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Sound/broken")));
  }
}

/// The parameter is the clip's length: a short one is decoded whole and a long one streamed.
class LoudspeakerTest : public AudioTest, public testing::WithParamInterface<float> {};

TEST_P(LoudspeakerTest, ManyMutedVoicesAreSilentUntilOneIsUnmuted) {
  // SDL's "disk" device writes what it would play to a file.
  const std::string recording = Folders::Temporary() / "recording";
  // SDL reads both variables when the device is opened, so they must be set before Open.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  ASSERT_TRUE(SoundDevice::Open());
  const auto recorded = [&] { return Files::Read(recording).value_or(""); };
  // An empty recording counts as silent too, which is why the test waits for the file to grow
  // before it trusts this.
  const auto isSilent = [&] { return recorded().find_first_not_of('\0') == std::string::npos; };

  const auto effect = AudioClip::FromBytes("effect", Tone(0.5f));
  std::vector<Handle<AudioSource>> sources(40);
  std::ranges::generate(sources, [&] { return SourceOf(effect); });
  sources.back()->SetClip(AudioClip::FromBytes("tone", Tone(GetParam())));
  for (const Handle<AudioSource>& source : sources) {
    source->SetLoop(true);
    source->SetMuted(true);
    source->Play();
  }
  constexpr std::size_t kSeveralBuffers = 16384;
  // The starting size is read once, after the last Play, so the bytes waited for come from a time
  // when the voices were already playing.
  for (const std::size_t start = recorded().size(); recorded().size() < start + kSeveralBuffers;) {
    std::this_thread::yield();
  }
  EXPECT_TRUE(isSilent());

  sources.back()->SetMuted(false);
  while (isSilent()) std::this_thread::yield();
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, LoudspeakerTest, testing::Values(0.5f, 10.f));

TEST_F(AudioTest, ADeviceThatFallsBehindTheFramesIsLeftOnlyTheirLastSecond) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (Folders::Temporary() / "recording").c_str(), 1);
  ASSERT_TRUE(SoundDevice::Open());
  const Handle<AudioSource> source = SourceOf(AudioClip::FromBytes("tone", Tone(0.5f)));
  // Far faster than the device plays them, as a stepped run or a stalled device would have it.
  for (int played = 0; played < 100; ++played) {
    source->Play();
    // A round lasts 0.6 s and the clip 0.5 s. After the last round the newest voice ended 0.1 s
    // ago, the one before it 0.7 s ago and the third 1.3 s ago, which is past the second that is
    // kept.
    StepSeconds(0.6f);
  }
  // This one, and those that ended within the last second.
  EXPECT_LE(Mix_Playing(-1), 3);
}

}  // namespace
