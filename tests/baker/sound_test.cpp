/*
 * Bakes word lists, effects and a tune into sounds, and checks their length as the game's
 * AudioClip gives it and their loudness as sox decodes it. Peak reads the baked file directly, so
 * it needs a bake before it, and the sox program on the path. Loudness is compared between parts
 * of baked sounds and not with fixed levels, so an overall change of level does not matter.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/core.h>

#include "baker/baker_test.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/files.h"

namespace {

constexpr char kTuneHeader[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\n";

class SoundBaking : public BakerTest {
 protected:
  /// The highest sample of a baked sound between two times, in seconds.
  float Peak(const std::string& address, double from, double to) const {
    // Each call writes over the same scratch file, so its samples must be read before the next
    // call.
    const std::string raw = Baked("decoded.raw");
    const std::string file = Baked(address + ".ogg");
    // The = makes the second time a position in the sound; without it sox would take it as a
    // duration.
    EXPECT_EQ(std::system(fmt::format("sox -V1 '{}' -t f32 '{}' trim {} ={}", file, raw, from, to).c_str()), 0);
    const std::string bytes = Files::Read(raw).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    // Needs at least one sample, so the span has to lie inside the sound.
    return std::ranges::max(samples);
  }
};

TEST_F(SoundBaking, AWordListIsSpokenInBothVoices) {
  // The range gives two words, 1 and 2, and $name stands for the number in what is spoken.
  Write("Sound/calls.voices", "# The first column.\n1..2: B $name\n");
  BakeAndUse();

  for (const char* address : {"Sound/Male/1", "Sound/Male/2", "Sound/Female/1", "Sound/Female/2"}) {
    const auto clip = Assets::Load<AudioClip>(address);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.7, 0.4) << address;
  }
  // Different words must differ within a voice, and the same word must differ between the voices.
  EXPECT_NE(Files::Read(Baked("Sound/Male/1.ogg")), Files::Read(Baked("Sound/Male/2.ogg")));
  EXPECT_NE(Files::Read(Baked("Sound/Male/1.ogg")), Files::Read(Baked("Sound/Female/1.ogg")));
}

TEST_F(SoundBaking, LayersSoundAtTheirTimesAndGains) {
  Write("Sound/ui.effects", R"(
pair:
  sine A4 0.2 hold=0.15
  sine 440 0.2 hold=0.15 at=0.5 gain=-6
soft: gain=-6
  sine A4 0.2 hold=0.15 gain=-30
)");
  BakeAndUse();

  // The second layer starts at 0.5 and lasts 0.2 seconds.
  EXPECT_NEAR(Assets::Load<AudioClip>("Sound/pair")->Length(), 0.7, 0.01);
  const float first = Peak("Sound/pair", 0.05, 0.1);
  // The first layer ends at 0.2 and the second starts at 0.5, so there is next to nothing here.
  EXPECT_LT(Peak("Sound/pair", 0.3, 0.4), first / 100);
  // A gain of -6 decibels is very nearly half the amplitude.
  EXPECT_NEAR(Peak("Sound/pair", 0.55, 0.6), first / 2, first / 20);
  EXPECT_NEAR(Peak("Sound/soft", 0.05, 0.1), first / 2, first / 20) << "the mix is levelled before its own gain";
}

TEST_F(SoundBaking, MusicIsAsLongAsWrittenAndRingsOnIntoItsStart) {
  // Four beats of rest at 0.5 seconds and four at 0.25 make 2 + 1 seconds. The one note starts at
  // 2.5, close to the end.
  Write("Sound/bgm.abc", std::string(kTuneHeader) + "z4 |\nQ:1/4=240\nz z c z |\n");
  BakeAndUse();

  EXPECT_NEAR(Assets::Load<AudioClip>("Sound/bgm")->Length(), 3, 0.001);
  // The tune begins with a bar of rest, so a sound at its start can only be the tail of that note,
  // carried round the end of the loop.
  EXPECT_GT(Peak("Sound/bgm", 0, 0.05), Peak("Sound/bgm", 2.95, 3) / 2);
}

TEST_F(SoundBaking, AFaultNamesItsFileAndLine) {
  ExpectFaults({
      {"a.effects", "ping:\n  sine 440 0.1\n  sine 440 0.1 volume=2", "a.effects:3:", "volume"},
      {"a.effects", "ping:\n  kazoo 440 0.1", "a.effects:2:", "expected a tone"},
      {"a.effects", "\nping:", "a.effects:2:", "silent"},
      {"a.voices", "go: Go\ngo: Off you go", "a.voices:2:", "already defined"},
      {"a.abc", std::string(kTuneHeader) + "c4 | c4 |\nc3 | c4 | c4 |", "a.abc:8:", "Bar"},
  });
}

}  // namespace
