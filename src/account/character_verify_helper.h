// Checks what the player has typed against classes of ASCII characters and a length in bytes.
#pragma once

#include <string_view>

namespace coral {

// The space, control characters and everything beyond ASCII are in no class.
enum class CharMask {
  Letter = 1,
  Number = 2,
  UnderLine = 4,
  Special = 8,
  LetterNumber = Letter | Number,
  LetterNumberUnderLine = LetterNumber | UnderLine,
  All = LetterNumberUnderLine | Special,
};

namespace character_verify_helper {

bool CheckValid(std::string_view text, CharMask mask);
// With a `max_length` below 1 the length is not looked at.
bool CheckValidWithLength(std::string_view text, CharMask mask, int min_length, int max_length);

}  // namespace character_verify_helper
}  // namespace coral
