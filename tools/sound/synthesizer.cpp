/*
 * Renders each voice's notes into one track of doubles, then adds echoes, fades the end of a sound
 * that does not loop, and packs the result as 16-bit WAV. The order matters: echoes repeat the
 * finished mix, the fade must also cover them, and scaling comes last because it needs the loudest
 * sample. Levels may therefore exceed 1 until the encoding.
 */
#include "tools/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <span>
#include <vector>

#include "tools/sound/recipe.h"

namespace coral {
namespace {

using sound::Note;
using sound::Recipe;
using sound::Voice;
using Samples = std::vector<double>;

constexpr uint32_t kSampleRate = 22'050;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr size_t kCycleSize = 4096;
constexpr int kEchoes = 3;
constexpr double kFadeOut = 0.02;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A voice's raw signal, one sample at a time.
class Oscillator {
 public:
  // Tabulates one turn of the wave. The angle grows by the fundamental's angle for each harmonic,
  // so the list's position sets the multiple. Without harmonics the table stays empty, which Next
  // takes as the sign for noise.
  explicit Oscillator(std::span<const double> harmonics) : cycle_(harmonics.empty() ? 0 : kCycleSize) {
    for (size_t i = 0; i < cycle_.size(); ++i) {
      double angle = 0;
      for (const double strength : harmonics) {
        angle += kTurn * static_cast<double>(i) / kCycleSize;
        cycle_[i] += strength * std::sin(angle);
      }
    }
  }

  // Adding up the phase lets the pitch change at each sample without a jump in the wave. The floor
  // removes all whole turns, since a steep upward slide can advance by more than one, and keeps
  // the table index below kCycleSize.
  double Next(double pitch) {
    const double advance = pitch / kSampleRate;
    if (cycle_.empty()) return Noise(advance);
    phase_ += advance;
    phase_ -= std::floor(phase_);
    return cycle_[static_cast<size_t>(phase_ * kCycleSize)];
  }

 private:
  // White noise through two low-pass stages, with the loudness that they take away given back.
  double Noise(double cutoff) {
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    // A higher pitch brings this nearer to 1 and the noise gets brighter; at 440 Hz it is about
    // 0.12. The pitch must be above 0, or the division below would be by 0.
    const double follow = 1 - std::exp(-kTurn * cutoff);
    softened_ += follow * (white - softened_);
    smooth_ += follow * (softened_ - smooth_);
    return smooth_ / std::sqrt(follow);
  }

  Samples cycle_;
  double phase_ = 0;
  // Starts from the default seed, so noise repeats exactly from run to run.
  std::minstd_rand random_;
  double softened_ = 0;
  double smooth_ = 0;
};

Samples Play(const Voice& voice, const Note& note, Oscillator& oscillator) {
  const double fall = voice.decay > 0 ? std::exp(-1 / (voice.decay * kSampleRate)) : 1;
  // Factor per sample that multiplies up to the whole slide over the note: for a slide of 2 in one
  // second, 22,050 steps double the pitch. The decay's factor works likewise, reaching 1/e after
  // voice.decay seconds.
  const double glide = std::pow(voice.slide, 1 / (note.duration * kSampleRate));
  const double end = note.duration + voice.release;
  Samples samples(SampleCount(end));
  double level = voice.gain;
  double pitch = note.pitch;
  double time = 0;
  for (double& sample : std::span(samples)) {
    const double waver = 1 + voice.vibrato_depth * std::sin(kTurn * voice.vibrato_rate * time);
    sample = level * oscillator.Next(pitch * waver);
    if (time < voice.attack) sample *= time / voice.attack;
    if (time < note.duration) {
      pitch *= glide;
    } else {
      sample *= (end - time) / voice.release;
    }
    level *= fall;
    time += 1.0 / kSampleRate;
  }
  return samples;
}

// What rings past the end of a loop is heard at its start, so the seam cannot be heard.
void Mix(Samples& track, const Samples& part, double start, double gain, bool loop) {
  // Plain pointers: every build packs the content, and unoptimised iterators would take most of its time.
  double* const out = track.data();
  const double* const in = part.data();
  const size_t track_size = track.size();
  const size_t part_size = part.size();
  // With a track of 1000 samples, a part of 200 that starts at 900 puts its last 100 at 0 to 99 in
  // a loop; otherwise they are dropped.
  for (size_t from = 0, to = SampleCount(start); from < part_size && (loop || to < track_size); ++from, ++to) {
    out[to % track_size] += gain * in[from];
  }
}

void AddVoice(Samples& track, const Voice& voice, bool loop) {
  Oscillator oscillator(voice.harmonics);
  // Music repeats a few notes many times.
  std::map<std::pair<double, double>, Samples> played;
  for (const Note& note : voice.notes) {
    // Pitch and duration suffice as the key because the map serves a single voice. A new entry is
    // empty, and Play never returns an empty one, as durations and releases have a least value.
    Samples& samples = played[{note.pitch, note.duration}];
    if (samples.empty()) samples = Play(voice, note, oscillator);
    Mix(track, samples, note.start, 1, loop);
  }
}

void AddEchoes(Samples& track, const Recipe& recipe) {
  // The copy keeps echoes from being echoed again. A gain of 0.5 gives 0.5, 0.25 and 0.125 at one,
  // two and three delays.
  const Samples dry = track;
  for (int echo = 1; echo <= kEchoes; ++echo) {
    Mix(track, dry, recipe.echo_delay * echo, std::pow(recipe.echo_gain, echo), recipe.loop);
  }
}

// A sound that is cut off clicks.
void FadeOut(Samples& track) {
  const size_t count = SampleCount(kFadeOut);
  for (size_t i = 0; i < count; ++i) track[track.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(count);
}

std::string LittleEndian(size_t number, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
  return text;
}

// The size counts the body alone, without the name and the size field.
std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(body.size(), 4) + body;
}

std::string EncodeWav(std::span<const double> track, double peak) {
  constexpr size_t kPcm = 1;
  constexpr size_t kChannels = 1;
  constexpr size_t kSampleBytes = 2;
  // Starting above 0 avoids a division by zero for a silent track.
  double loudest = std::numeric_limits<float>::min();
  for (const double sample : track) loudest = std::fmax(loudest, std::fabs(sample));
  // Brings the loudest sample to the peak, raising quiet tracks too: with a peak of 0.7 it lands
  // at about 22,937. A peak of at most 1 keeps levels within 16 bits.
  const double scale = peak * std::numeric_limits<int16_t>::max() / loudest;

  std::string data(track.size() * kSampleBytes, '\0');
  char* out = data.data();
  for (const double sample : track) {
    const long level = std::lround(sample * scale);
    *out++ = static_cast<char>(level);
    *out++ = static_cast<char>(level >> 8);
  }
  // The bytes per second and per frame leave out kChannels, which holds for mono alone.
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                             LittleEndian(8 * kSampleBytes, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

std::string SynthesizeWav(const Value& recipe) {
  const Recipe sound = sound::ReadRecipe(recipe);
  Samples track(SampleCount(sound.length));
  for (const Voice& voice : sound.voices) AddVoice(track, voice, sound.loop);
  if (sound.echo_gain > 0) AddEchoes(track, sound);
  if (!sound.loop) FadeOut(track);
  return EncodeWav(track, sound.peak);
}

}  // namespace coral
