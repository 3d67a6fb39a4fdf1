// Reads what the client has scrambled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scrambler.h"
#include "platform/settings.h"

namespace coral::sandbox {

// Empty for a text that was not made with this key.
inline std::string Unscramble(std::string_view text, int32_t key, const Settings& settings) {
  return CA3Decode(text, key, settings.scrambler_multiplier, settings.scrambler_addend);
}

}  // namespace coral::sandbox
