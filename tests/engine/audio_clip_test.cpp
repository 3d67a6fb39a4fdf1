/*
 * Checks how AudioClip::FromWav reads WAV bytes that the tests assemble in memory, so no sound
 * files are needed. Wav builds a whole file from a few fields and can misstate or cut its data,
 * while Riff lays out arbitrary chunks for tests of the walk over them. Both write their numbers
 * through Put16 and Put32. A refused file shows as a null clip, an accepted one by its frame count
 * and samples.
 */
#include "engine/audio_clip.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/test_log.h"

namespace coral {
namespace {

// Lowest byte first, as RIFF stores numbers, whatever the host's own order: 22050, or 0x5622,
// becomes 22 56 00 00.
void Put32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void Put16(std::string& bytes, uint32_t value) {
  bytes.push_back(static_cast<char>(value & 0xff));
  bytes.push_back(static_cast<char>((value >> 8) & 0xff));
}

// The tests set fields by designated initializers, which must follow the order of declaration, so
// reordering fields breaks them. Samples are written as 16 bits each whatever `bits` says.
struct Wav {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::vector<int16_t> samples = {100, -200, 300, -400};
  // Stands in for the data chunk's true size when set.
  std::optional<uint32_t> declared_data;
  // Bytes of the data chunk that are left out, as in a cut file.
  size_t cut = 0;
  bool odd_chunk_first = false;

  std::string Bytes() const {
    std::string body = "WAVE";
    if (odd_chunk_first) {
      body += "LIST";
      Put32(body, 3);
      body += "abc";
      // Chunks start at even offsets, so the three bytes get a pad byte that their declared size
      // leaves out.
      body.push_back('\0');
    }
    body += "fmt ";
    Put32(body, 16);
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * bits / 8);
    Put16(body, channels * bits / 8);
    Put16(body, bits);
    body += "data";
    // Taken before the cut, so a cut file still declares all its samples.
    const auto size = static_cast<uint32_t>(samples.size() * 2);
    Put32(body, declared_data.value_or(size));
    for (int16_t sample : samples) Put16(body, static_cast<uint16_t>(sample));
    body.resize(body.size() - cut);
    std::string wav = "RIFF";
    // Measured after the cut: the outer size fits the shortened file, and only the data chunk
    // claims too much.
    Put32(wav, static_cast<uint32_t>(body.size()));
    return wav + body;
  }
};

TEST(AudioClip, ReadsMonoAndStereo) {
  const AudioClipPtr mono = AudioClip::FromWav("btn1", Wav{}.Bytes());
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->Name(), "btn1");
  EXPECT_EQ(mono->FrameCount(), 4u);
  EXPECT_EQ(mono->Sample(2), 300);
  EXPECT_DOUBLE_EQ(mono->Seconds(), 4.0 / 22050);
  // Samples are indexed by frame, so 4 is the first index past the end.
  EXPECT_THROW((void)mono->Sample(4), std::out_of_range);

  const AudioClipPtr stereo =
      AudioClip::FromWav("s", Wav{.channels = 2, .rate = 44100, .odd_chunk_first = true}.Bytes());
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->Channels(), 2);
  EXPECT_EQ(stereo->FrameCount(), 2u);
  EXPECT_EQ(stereo->Sample(1), 300) << "the first channel of the second frame";
  EXPECT_EQ(stereo->Frames().size(), 8u);
}

TEST(AudioClip, KeepsTheWholeFramesOfACutDataChunk) {
  // Three of the eight sample bytes go, and the five left hold two whole frames and half a third.
  const AudioClipPtr cut = AudioClip::FromWav("cut", Wav{.cut = 3}.Bytes());
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->FrameCount(), 2u);

  const AudioClipPtr huge = AudioClip::FromWav("huge", Wav{.declared_data = 0xFFFFFFFF}.Bytes());
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->FrameCount(), 4u);
}

// The default file has 12 bytes of RIFF header, 8 of chunk header and 16 of format. Cutting at 36
// therefore ends it just after the format, and cutting at 30 leaves 10 format bytes. A single
// stereo sample gives 2 bytes where a frame takes 4.
TEST(AudioClip, RefusesAllButSixteenBitPcmWithSamples) {
  const struct {
    const char* what;
    std::string wav;
  } cases[] = {
      {"8-bit", Wav{.bits = 8}.Bytes()},
      {"float", Wav{.format = 3, .bits = 32}.Bytes()},
      {"compressed", Wav{.format = 2}.Bytes()},
      {"no channels", Wav{.channels = 0}.Bytes()},
      {"no sample rate", Wav{.rate = 0}.Bytes()},
      {"zero samples", Wav{.samples = {}}.Bytes()},
      {"less than one frame", Wav{.channels = 2, .samples = {1}}.Bytes()},
      {"cut inside the format", Wav{}.Bytes().substr(0, 30)},
      {"no data chunk", Wav{}.Bytes().substr(0, 36)},
      {"no WAV", std::string("RIFF\x04\0\0\0AVI ", 12)},
      {"empty", ""},
  };
  for (const auto& [what, wav] : cases) {
    test::AllowError("sound");
    EXPECT_EQ(AudioClip::FromWav("x", wav), nullptr) << what;
  }
}

// A RIFF file of these chunks, each an id, the size it declares and the bytes that follow it, as laid out.
std::string Riff(const std::vector<std::tuple<std::string, uint32_t, std::string>>& chunks) {
  std::string body = "WAVE";
  for (const auto& [id, declared, bytes] : chunks) {
    // The declared size is written unchecked and no padding is added, so a case needing a pad byte
    // must include it in its bytes.
    body += id;
    Put32(body, declared);
    body += bytes;
  }
  std::string wav = "RIFF";
  Put32(wav, static_cast<uint32_t>(body.size()));
  return wav + body;
}

std::string MonoFormat() { return Wav{}.Bytes().substr(20, 16); }

std::string Samples(std::initializer_list<uint16_t> samples) {
  std::string bytes;
  for (const uint16_t sample : samples) Put16(bytes, sample);
  return bytes;
}

// The walk over the chunks: how far it goes, which chunk it takes, and where it stops.
TEST(AudioClip, TakesTheFirstDataChunkAndStopsWhereTheChunksDo) {
  // The oversized LIST chunk's low three bytes alone say 4, its true length, so a reader that
  // dropped the top byte would wrongly find the format. The last case is refused although a
  // complete format and data chunk come before the cut one.
  const struct {
    const char* what;
    std::string wav;
    size_t frames;  // 0 for a file that is refused
    int16_t first = 0;
  } cases[] = {
      {"an odd data chunk that ends the file without its pad byte",
       Riff({{"fmt ", 16, MonoFormat()}, {"data", 3, Samples({7}) + "x"}}), 1, 7},
      {"two data chunks", Riff({{"fmt ", 16, MonoFormat()}, {"data", 4, Samples({7, 8})}, {"data", 2, Samples({9})}}),
       2, 7},
      {"a chunk before the format that claims more than the file",
       Riff({{"LIST", 0x0100'0004, "abcd"}, {"fmt ", 16, MonoFormat()}, {"data", 2, Samples({7})}}), 0},
      {"a format chunk one byte short",
       Riff({{"fmt ", 15, MonoFormat().substr(0, 15) + '\0'}, {"data", 2, Samples({7})}}), 0},
      {"a second format chunk cut after its header",
       Riff({{"fmt ", 16, MonoFormat()}, {"data", 2, Samples({7})}, {"fmt ", 16, ""}}), 0},
  };
  for (const auto& [what, wav, frames, first] : cases) {
    SCOPED_TRACE(what);
    test::AllowError("sound");
    const AudioClipPtr clip = AudioClip::FromWav("x", wav);
    if (frames == 0) {
      EXPECT_EQ(clip, nullptr);
      continue;
    }
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->FrameCount(), frames);
    EXPECT_EQ(clip->Sample(0), first);
  }
}

TEST(AudioClip, SurvivesAFormatChunkThatClaimsMoreThanTheFile) {
  std::string wav = Wav{}.Bytes();
  // The size field of the format chunk.
  for (size_t i = 16; i < 20; ++i) wav[i] = '\xff';
  // The format's bytes are intact, but its claimed size reaches past the data chunk, so that chunk
  // is what the error reports missing.
  test::ExpectError("lacks its data chunk");
  EXPECT_EQ(AudioClip::FromWav("x", wav), nullptr);
}

}  // namespace
}  // namespace coral
