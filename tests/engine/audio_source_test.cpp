#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

constexpr uint32_t kRate = 1000;

// Half a second of silence at 1000 Hz.
AudioClipPtr HalfSecond() {
  std::string wav = "RIFF";
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  put(36 + 1000, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(1000, 4);
  wav.append(1000, '\0');
  return AudioClip::FromWav("half", wav);
}

using AudioSourceTest = test::EngineTest;

TEST_F(AudioSourceTest, IsPlayingRunsOutWithGameTime) {
  AudioSource& source = Node::Create("speaker").Add<AudioSource>();
  source.Play(HalfSecond(), false, 2);
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.3);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Pass(1);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying()) << "a pause holds the clock of the clip";
  Pass(0.25);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Clip()->Name(), "half");

  source.Play(HalfSecond(), true, 0.5f);
  Pass(2);
  EXPECT_TRUE(source.IsPlaying()) << "a loop goes on";
  source.SetMute(true);
  EXPECT_TRUE(source.IsMute());
  EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace coral
