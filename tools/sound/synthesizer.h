// Turns a sound recipe (docs/sounds.md) into a WAV file. The same recipe always gives the same bytes.
#pragma once

#include <string>

#include "base/value.h"

namespace coral {

// 16-bit mono at 22,050 Hz. Throws ValueError, naming the fault, for a recipe that makes no sense.
std::string SynthesizeWav(const Value& recipe);

}  // namespace coral
