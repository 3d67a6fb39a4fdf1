/*
 * Renders small JSON recipes to WAV bytes and measures the samples instead of comparing whole
 * recordings. Between cuts a span of seconds out of the bytes, and Loudness and Pitch reduce that
 * span to one number that a test can predict from the recipe. The last test runs the game's own
 * sound recipes through the same path.
 */
#include "tools/sound/synthesizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/json.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

using namespace std::string_literals;

constexpr size_t kHeaderSize = 44;
constexpr double kRate = 22'050;

std::string Wav(std::string_view recipe) { return SynthesizeWav(ParseJson(recipe).value()); }

// Truncates to whole samples before doubling, so a cut never splits a 16-bit sample: 0.45 s is
// sample 9922, byte 44 + 19,844. A span past the end is shortened.
std::vector<int16_t> Between(const std::string& wav, double from, double to) {
  const std::string bytes =
      wav.substr(kHeaderSize + 2 * static_cast<size_t>(from * kRate), 2 * static_cast<size_t>((to - from) * kRate));
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

// The highest peak as a fraction of full scale. The span must not be empty. Negating as int keeps
// -32,768 from overflowing.
double Loudness(const std::string& wav, double from, double to) {
  const auto [lowest, highest] = std::ranges::minmax(Between(wav, from, to));
  return std::max<int>(-lowest, highest) / 32'767.0;
}

double Pitch(const std::string& wav, double from, double to) {
  const std::vector<int16_t> samples = Between(wav, from, to);
  int cycles = 0;
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return cycles / (to - from);
}

TEST(Synthesizer, WritesTheSameMonoWavEveryTime) {
  constexpr std::string_view kHiss = R"({"length": 1, "voices": [{"wave": "noise"}]})";
  const std::string wav = Wav(kHiss);
  // The s suffix keeps the zero bytes inside the literal. 0xAC44 is 44,100 bytes of samples, and
  // 0xAC68 is that plus 36 for the rest of the header.
  EXPECT_EQ(wav.substr(0, kHeaderSize),
            "RIFF\x68\xAC\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\x44\xAC\0\0"s);
  EXPECT_EQ(wav.size(), kHeaderSize + 44'100);
  EXPECT_TRUE(wav == Wav(kHiss));
}

TEST(Synthesizer, PlaysHoldsRestsAndRepeatsAScore) {
  // The bar line takes no step, so one pass lasts four: A4 for two, a rest, then Bb3. The repeat
  // puts the second Bb3 at 7 to 8 s.
  const std::string wav = Wav(R"({"length": 8, "peak": 0.5, "voices": [
      {"wave": "sine", "step": 1, "repeat": 2, "notes": ["A4 - |", ". Bb3"]}]})");
  EXPECT_NEAR(Pitch(wav, 0, 2), 440, 1);
  EXPECT_EQ(Loudness(wav, 2.1, 3), 0);
  EXPECT_NEAR(Pitch(wav, 7, 8), 233, 2);
  EXPECT_NEAR(Loudness(wav, 0, 8), 0.5, 0.01);
}

TEST(Synthesizer, SlidesDecaysAndEchoes) {
  const std::string wav = Wav(R"({"length": 3, "peak": 1, "echo": {"delay": 2, "gain": 0.5}, "voices": [
      {"wave": "sine", "pitch": 1000, "slide": 2, "step": 1, "decay": 0.5}]})");
  // Halfway through an octave's slide the pitch is 1000 * 2^0.5, about 1414 Hz, and one decay time
  // has left 1/e, about 0.37. The echo brings the opening peak back at 2 s, halved.
  EXPECT_NEAR(Pitch(wav, 0.45, 0.55), 1414, 15);
  EXPECT_NEAR(Loudness(wav, 0.5, 0.6), 0.37, 0.01);
  EXPECT_NEAR(Loudness(wav, 2, 3), 0.5, 0.01);
}

TEST(Synthesizer, OnlyALoopRingsOnAtItsStart) {
  const std::string rest = R"("length": 1, "voices": [{"wave": "sine", "at": 0.5, "release": 0.2}]})";
  EXPECT_GT(Loudness(Wav(R"({"loop": true, )" + rest), 0, 0.1), 0.6);
  const std::string once = Wav("{" + rest);
  EXPECT_EQ(Loudness(once, 0, 0.1), 0);
  EXPECT_LT(Loudness(once, 0.998, 1), 0.1);
}

TEST(Synthesizer, NamesWhatIsWrongWithARecipe) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"voices": [{"wave": "sine"}]})", "length"},
      {R"({"length": 1})", "voices"},
      {R"({"length": 1, "voices": [{"wave": "kazoo"}]})", "kazoo"},
      {R"({"length": 1, "voices": [{"wave": "sine", "notes": "C4+H4"}]})", "H4"},
      {R"({"length": 1, "voices": [{"wave": "sine", "step": 0}]})", "step"},
      {R"({"length": 1, "voices": [{"wave": "sine", "step": 0.6, "repeat": 2}]})", "outlasts"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Wav(fault.first); }, testing::ThrowsMessage<ValueError>(testing::HasSubstr(fault.second)));
  }
}

TEST(Synthesizer, EverySoundOfTheGameIsHeardFromItsStart) {
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceFolder() / "assets")) {
    if (entry.path().extension() != ".sound") continue;
    SCOPED_TRACE(entry.path());
    std::ostringstream recipe;
    recipe << std::ifstream(entry.path()).rdbuf();
    EXPECT_GT(Loudness(Wav(recipe.str()), 0, 0.5), 0.05);
    ++sounds;
  }
  // Without this, a search that finds no recipes would pass.
  EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace coral
