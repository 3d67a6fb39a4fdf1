// The scrambler that client and servers apply to passwords and tokens. It hides them from a glance and is no cipher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace coral {

// Base64 of the key's four bytes and the text, under a key stream. The multiplier and the addend are settings.
std::string CA3Encode(std::string_view text, int32_t key, uint8_t multiplier, uint8_t addend);

// Empty for a text that was not made with this key.
std::string CA3Decode(std::string_view scrambled, int32_t key, uint8_t multiplier, uint8_t addend);

}  // namespace coral
