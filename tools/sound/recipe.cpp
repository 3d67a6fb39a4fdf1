/*
 * Checks a recipe and turns it into the structs that the synthesizer plays, throwing ValueError at
 * a setting out of range or an unknown wave or note. The sound's length is read first, because it
 * bounds the echo delay and the notes. Each voice's wave name becomes a list of harmonics, and its
 * score is split into words that become timed notes.
 */
#include "tools/sound/recipe.h"

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace coral::sound {
namespace {

constexpr double kLongest = 60;
constexpr double kShortest = 0.001;
constexpr double kHighestPitch = 10'000;

struct Setting {
  std::string_view key;
  double fallback;
  double least;
  double most;
};

// The fallback passes the same range check, so one outside the range makes the setting compulsory:
// "length" falls back to 0, below its least of 0.02. NaN fails both comparisons and throws too.
double Read(const Value& source, const Setting& setting) {
  const double number = source.Has(setting.key) ? source[setting.key].AsDouble() : setting.fallback;
  if (number >= setting.least && number <= setting.most) return number;
  throw ValueError("\"" + std::string(setting.key) + "\" is missing or out of range");
}

// Few harmonics on purpose: true square and saw waves are harsh, and alias at this sample rate.
std::vector<double> Harmonics(const std::string& wave) {
  if (wave == "sine") return {1};
  if (wave == "triangle") return {1, 0, -0.11, 0, 0.04};
  if (wave == "square") return {1, 0, 0.3, 0, 0.12};
  if (wave == "saw") return {1, 0.5, 0.3, 0.17, 0.09, 0.04};
  if (wave == "pluck") return {1, 0.35, 0.12, 0.04};
  if (wave == "bell") return {1, 0.1, 0, 0.22};
  if (wave == "noise") return {};
  throw ValueError("there is no wave \"" + wave + "\"");
}

// "A4" is 440 Hz; "C#5" and "Bb3" are a semitone up and down.
double PitchOf(const std::string& name) {
  // A letter's position is its semitones above C, with spaces in the places of the altered notes:
  // A is at 9, so A4 is 4 * 12 + 9 = 57.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kSemitonesToA4 = 57;
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || kScale.find(name[0]) == kScale.npos || name.back() < '0' || name.back() > '8') {
    throw ValueError("there is no note \"" + name + "\"");
  }
  int semitones = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0]));
  if (altered) semitones += name[1] == '#' ? 1 : -1;
  return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

// A score is one text, or a list of lines.
std::vector<std::string> ReadSteps(const Value& score) {
  std::vector<std::string> steps;
  for (const Value& line : score.GetKind() == Value::Kind::List ? score.AsList() : ValueList{score}) {
    std::istringstream words(line.AsString());
    for (std::string word; words >> word;) {
      if (word != "|") steps.push_back(word);
    }
  }
  return steps;
}

// Each word takes one step: "x" plays the voice's pitch, "-" holds, "." rests and "+" joins a
// chord. With a step of 0.5, "C4+E4 - . x" gives two notes from 0 to 1, then one at 1.5.
std::vector<Note> ReadNotes(const Value& voice, double length) {
  const std::vector<std::string> steps = ReadSteps(voice.Has("notes") ? voice["notes"] : Value("x"));
  const double at = Read(voice, {"at", 0, 0, length});
  const double step = Read(voice, {"step", length - at, kShortest, kLongest});
  const double pitch = Read(voice, {"pitch", 440, 1, kHighestPitch});
  const size_t count = steps.size() * static_cast<size_t>(Read(voice, {"repeat", 1, 1, 1000}));
  // Only the steps must fit, as a release may ring past the end. The slack of kShortest absorbs
  // rounding.
  if (at + step * static_cast<double>(count) > length + kShortest) throw ValueError("a voice outlasts the sound");

  std::vector<Note> notes;
  // Index of the latest step's first note, so that a hold lengthens the whole chord. After a rest
  // it equals the list's size, and a hold just prolongs the silence.
  size_t first_sounding = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string& word = steps[i % steps.size()];
    if (word == "-") {
      for (size_t held = first_sounding; held < notes.size(); ++held) notes[held].duration += step;
      continue;
    }
    first_sounding = notes.size();
    if (word == ".") continue;
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
      notes.push_back({at + step * static_cast<double>(i), step, name == "x" ? pitch : PitchOf(name)});
    }
  }
  return notes;
}

// Attack and release stay above 0 because Play divides by them; a vibrato depth below 1 keeps the
// wavering pitch positive.
Voice ReadVoice(const Value& source, double length) {
  return {.harmonics = Harmonics(source["wave"].AsString()),
          .gain = Read(source, {"gain", 1, 0, 10}),
          .attack = Read(source, {"attack", 0.004, kShortest, kLongest}),
          .decay = Read(source, {"decay", 0, 0, kLongest}),
          .release = Read(source, {"release", 0.04, kShortest, kLongest}),
          .slide = Read(source, {"slide", 1, 0.01, 100}),
          .vibrato_rate = Read(source["vibrato"], {"rate", 0, 0, 200}),
          .vibrato_depth = Read(source["vibrato"], {"depth", 0, 0, 0.9}),
          .notes = ReadNotes(source, length)};
}

}  // namespace

Recipe ReadRecipe(const Value& source) {
  Recipe recipe;
  // The least length matches the synthesizer's fade-out, which steps back 441 samples from the end
  // and would run off the front of a shorter track.
  recipe.length = Read(source, {"length", 0, 0.02, kLongest});
  recipe.peak = Read(source, {"peak", 0.7, 0, 1});
  recipe.loop = source["loop"].AsBool();
  recipe.echo_delay = Read(source["echo"], {"delay", 0, 0, recipe.length});
  recipe.echo_gain = Read(source["echo"], {"gain", 0, 0, 0.9});
  for (const Value& voice : source["voices"].AsList()) recipe.voices.push_back(ReadVoice(voice, recipe.length));
  if (recipe.voices.empty()) throw ValueError("a sound needs \"voices\"");
  return recipe;
}

}  // namespace coral::sound
