/*
 * Checks playback state against game time, and the byte streams made from clips, with sounds built
 * in memory as WAV data and parsed by AudioClip::FromWav. The fixture's tests play a silent clip,
 * move the clock with Pass and ask the source what it reports. The stream test needs no engine
 * fixture: it reads a clip of numbered samples through OpenClipStream and compares the bytes, so a
 * skipped or repeated sample shows up as a mismatch.
 */
#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QIODevice>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

// One frame lasts a millisecond, so 500 frames make half a second.
constexpr uint32_t kRate = 1000;

// Mono at 1000 Hz, each sample its own frame's number: so many frames.
AudioClipPtr CountingFrames(uint32_t frames) {
  std::string wav = "RIFF";
  // Writes the low bytes of a value, lowest first, as WAV needs: put(1000, 4) gives e8 03 00 00.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  // The RIFF size leaves out the eight bytes up to its own end: 4 for "WAVE", 24 for the format
  // chunk and 8 for the data header make 36, plus two bytes a frame.
  put(36 + frames * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(frames * 2, 4);
  // Samples hold 16 bits, so numbers would repeat from frame 65536 on.
  for (uint32_t frame = 0; frame < frames; ++frame) put(frame, 2);
  return AudioClip::FromWav("counting", wav);
}

// Half a second of silence at 1000 Hz.
AudioClipPtr HalfSecond() {
  std::string wav = "RIFF";
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  // 1000 bytes of data are 500 frames of two bytes.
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
  // The volume of 2 is over the top of the range and is held to 1.
  source.Play(HalfSecond(), false, 2);
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.3);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Pass(1);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying()) << "a pause holds the clock of the clip";
  // 0.3 s had played before the pause, so 0.2 s were left and 0.25 s runs past the end.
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

// The bytes that a sound device reads: a clip once through, and a loop from its start again without a gap, however
// the reads fall across its end.
TEST(ClipStream, ASoundIsReadOnceThroughAndALoopForEver) {
  const AudioClipPtr clip = CountingFrames(5);
  // The length is given because the first sample is zero: without it QByteArray would stop at the
  // first null byte.
  const QByteArray frames(clip->Frames().data(), static_cast<qsizetype>(clip->Frames().size()));
  ASSERT_EQ(frames.size(), 10);

  const std::unique_ptr<QIODevice> once = OpenClipStream(clip, false);
  EXPECT_TRUE(once->isSequential()) << "a device reads it as it comes, and never seeks";
  EXPECT_EQ(once->bytesAvailable(), 10);
  EXPECT_EQ(once->read(4), frames.first(4));
  EXPECT_EQ(once->bytesAvailable(), 6);
  EXPECT_EQ(once->read(100), frames.sliced(4));
  EXPECT_EQ(once->bytesAvailable(), 0);
  EXPECT_EQ(once->read(4), QByteArray());

  const std::unique_ptr<QIODevice> loop = OpenClipStream(clip, true);
  EXPECT_GT(loop->bytesAvailable(), 1'000'000);
  EXPECT_EQ(loop->read(6), frames.first(6));
  EXPECT_EQ(loop->read(0), QByteArray());
  // From byte 6: 4 bytes to the end, two whole rounds of 10, then 3 more, which stops inside the
  // second sample.
  EXPECT_EQ(loop->read(27), frames.sliced(6) + frames + frames + frames.first(3)) << "across the end three times";
  EXPECT_EQ(loop->read(7), frames.sliced(3)) << "up to the end exactly";
  EXPECT_EQ(loop->read(2), frames.first(2));
  EXPECT_GT(loop->bytesAvailable(), 1'000'000);

  // Reads longer than Qt's own chunks, which start part of the way through the clip.
  const std::unique_ptr<QIODevice> long_loop = OpenClipStream(clip, true);
  // 50,001 bytes are 5,000 rounds and one byte, so the next read starts at byte 1 of the clip.
  const QByteArray first = long_loop->read(50'001);
  const QByteArray second = long_loop->read(50'003);
  QByteArray expected;
  while (expected.size() < first.size() + second.size()) expected += frames;
  EXPECT_EQ(first + second, expected.first(first.size() + second.size()));
  // The comparison above is cut to whatever was read, so only these sizes catch a short read.
  EXPECT_EQ(first.size(), 50'001);
  EXPECT_EQ(second.size(), 50'003);

  const AudioClipPtr long_clip = CountingFrames(20'000);
  const std::unique_ptr<QIODevice> long_once = OpenClipStream(long_clip, false);
  // Three bytes end in the middle of a sample, and readAll has to go on from there.
  const QByteArray start = long_once->read(3);
  EXPECT_EQ(long_once->bytesAvailable(), 40'000 - 3);
  EXPECT_EQ(start + long_once->readAll(), QByteArray(long_clip->Frames().data(), 40'000));
}

// What a source says of itself, on the game's clock, however it was stopped, paused or played again.
TEST_F(AudioSourceTest, StopsPausesAndVolumesHoldOnTheClock) {
  AudioSource& source = Node::Create("speaker").Add<AudioSource>();
  EXPECT_FLOAT_EQ(source.Volume(), 1) << "a new source is at full volume";
  EXPECT_FALSE(source.IsMute());
  // The first entry spells out std::pair because the element type is deduced from it; the bare
  // braces after it give none. NaN is listed since it compares false with both bounds and would
  // slip through a plain clamp.
  for (const auto& [given, taken] : {std::pair{2.0f, 1.0f},
                                     {0.5f, 0.5f},
                                     {0.0f, 0.0f},
                                     {-0.5f, 0.0f},
                                     {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    source.SetVolume(given);
    EXPECT_FLOAT_EQ(source.Volume(), taken) << given;
    source.Play(HalfSecond(), false, given);
    EXPECT_FLOAT_EQ(source.Volume(), taken) << given;
  }

  source.Play(HalfSecond(), false, 1);
  Pass(0.1);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying()) << "a sound stopped before its end";

  source.Play(HalfSecond(), false, 1);
  source.Pause();
  source.Play(HalfSecond(), false, 1);
  EXPECT_TRUE(source.IsPlaying()) << "a sound played over a paused one";

  source.Pause();
  // Less than the clip's length, so the sound still has time left and only the stop can keep
  // UnPause from resuming it.
  Pass(0.2);
  source.Stop();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying()) << "a pause does not outlast a stop";

  source.Play(HalfSecond(), true, 1);
  // Unlike a clip that runs out, which stays as the source's clip, a null one replaces it.
  source.Play(nullptr, true, 1);
  EXPECT_FALSE(source.IsPlaying()) << "no clip stops what played";
  EXPECT_EQ(source.Clip(), nullptr);
}

}  // namespace
}  // namespace coral
