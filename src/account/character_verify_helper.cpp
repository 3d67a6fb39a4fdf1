/*
 * Gives each character a single class bit and accepts a text when the caller's mask holds every
 * character's bit.
 */
#include "account/character_verify_helper.h"

#include <algorithm>

namespace coral::character_verify_helper {
namespace {

CharMask ClassOf(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return CharMask::Letter;
  if (c >= '0' && c <= '9') return CharMask::Number;
  // Tested before Special, whose range '!' to '~' also contains the underscore.
  if (c == '_') return CharMask::UnderLine;
  return c >= '!' && c <= '~' ? CharMask::Special : CharMask{};
}

}  // namespace

bool CheckValid(std::string_view text, CharMask mask) {
  // An empty text passes under any mask, while a classless character yields 0 and fails even All.
  return std::ranges::all_of(text,
                             [mask](char c) { return (static_cast<int>(ClassOf(c)) & static_cast<int>(mask)) != 0; });
}

bool CheckValidWithLength(std::string_view text, CharMask mask, int min_length, int max_length) {
  const auto length = std::ssize(text);
  return (max_length < 1 || (length >= min_length && length <= max_length)) && CheckValid(text, mask);
}

}  // namespace coral::character_verify_helper
