// A sound recipe, read and checked: voices, each with the notes it plays. Times are in seconds, pitches in hertz.
#pragma once

#include <vector>

#include "base/value.h"

namespace coral::sound {

struct Note {
  double start = 0;
  double duration = 0;
  double pitch = 0;
};

struct Voice {
  // The strength of each harmonic, the fundamental first. Empty for noise, whose brightness follows the pitch.
  std::vector<double> harmonics;
  double gain = 0;
  double attack = 0;
  // The time in which a held note falls to 1/e; 0 holds it level.
  double decay = 0;
  double release = 0;
  // The pitch at a note's end, as a multiple of that at its start.
  double slide = 0;
  double vibrato_rate = 0;
  double vibrato_depth = 0;
  std::vector<Note> notes;
};

struct Recipe {
  double length = 0;
  double peak = 0;
  bool loop = false;
  double echo_delay = 0;
  double echo_gain = 0;
  std::vector<Voice> voices;
};

// Throws ValueError.
Recipe ReadRecipe(const Value& source);

}  // namespace coral::sound
