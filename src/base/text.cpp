/*
 * Splits, joins, trims, compares and hex-codes texts byte by byte, without regard to the locale.
 * Split carries much of the work: SplitLines cleans up its pieces, and ReplaceAll joins them again
 * with the replacement. The comparisons that ignore case and the hex reader share one ASCII case
 * mapping.
 */
#include "base/text.h"

#include <algorithm>
#include <cstdint>

namespace coral {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kHexDigits = "0123456789abcdef";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 every time without shortening the text, so it skips the
  // loop and the text stays whole. ReplaceAll with an empty `from` therefore changes nothing.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // The rest after the last separator is kept even when empty, so the list has at least one piece,
  // which SplitLines relies on.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  // "a\n" splits into "a" and "", and the "" goes; an empty text thus gives no lines.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // When nothing but blanks was there, the search gives npos, and npos + 1 wraps to 0: an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
  // substr stops at the end of a shorter text, and the unequal lengths then compare as false.
  return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Unsigned, since a negative char would index outside the digits; 0xAF gives "af".
  for (const uint8_t byte : bytes) hex += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const size_t high = kHexDigits.find(Lower(hex[i]));
    const size_t low = kHexDigits.find(Lower(hex[i + 1]));
    if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
    // "41" gives 4 << 4 | 1 = 65, the byte "A".
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

}  // namespace coral
