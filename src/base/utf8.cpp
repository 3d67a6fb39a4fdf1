/*
 * Converts text between UTF-8, UTF-16 and code points and cuts it to length limits. UTF-8 is read
 * by one decoder, which consumes at least one byte per call and yields U+FFFD for ill-formed
 * input, and written by one encoder, which puts the same character in place of surrogates and
 * values out of range. Repair, validation and both cuts rest on that decoder, so they agree on
 * where a character ends.
 */
#include "base/utf8.h"

#include <cstdint>

namespace coral {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Takes one character off the front of `text`, which is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
  // leads above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes.
  char32_t code_point = lead & (0x3F >> following);
  // The second byte's range rules out overlong forms, surrogates and what lies beyond the last code point.
  uint8_t min = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t max = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (; following > 0; --following, min = 0x80, max = 0xBF) {
    // The end of the text reads as 0, which is below every `min`, so a truncated character is
    // refused too. A refused byte stays in `text` and is read as the next lead: E2 82 41 gives
    // U+FFFD and then "A".
    const uint8_t byte = text.empty() ? 0 : text.front();
    if (byte < min || byte > max) return kReplacement;
    code_point = code_point << 6 | (byte & 0x3F);
    text.remove_prefix(1);
  }
  return code_point;
}

void Append(std::string& text, char32_t code_point) {
  if (code_point > kLastCodePoint || (code_point >= kHighSurrogates && code_point < kSurrogatesEnd)) {
    code_point = kReplacement;
  }
  const int following = code_point < 0x80 ? 0 : code_point < 0x800 ? 1 : code_point < kSupplementary ? 2 : 3;
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then come 82 and AC.
  text += static_cast<char>(kLeadMarks[following] | code_point >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code_point >> (6 * i) & 0x3F));
}

}  // namespace

// Repair returns well-formed text unchanged, a genuine U+FFFD included, so any difference means an
// ill-formed sequence.
bool IsValidUtf8(std::string_view bytes) { return RepairUtf8(bytes) == bytes; }

std::string RepairUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) Append(text, TakeCodePoint(bytes));
  return text;
}

std::string_view StripBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string code_points;
  while (!text.empty()) code_points += TakeCodePoint(text);
  return code_points;
}

std::string FromCodePoints(std::u32string_view code_points) {
  std::string text;
  for (const char32_t code_point : code_points) Append(text, code_point);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code_point : ToCodePoints(text)) {
    if (code_point < kSupplementary) {
      units += static_cast<char16_t>(code_point);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + ((code_point - kSupplementary) >> 10));
      // Subtracting 0x10000 leaves the low ten bits alone, so they are taken directly: U+1F600
      // becomes D83D DE00.
      units += static_cast<char16_t>(kLowSurrogates + (code_point & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code_point = units[i];
    const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
    // A surrogate without its partner fails this test and goes alone to Append, which writes
    // U+FFFD.
    if (code_point >= kHighSurrogates && code_point < kLowSurrogates && next >= kLowSurrogates &&
        next < kSurrogatesEnd) {
      code_point = kSupplementary + ((code_point - kHighSurrogates) << 10) + (next - kLowSurrogates);
      ++i;
    }
    Append(text, code_point);
  }
  return text;
}

size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string CutToBytes(std::string_view bytes, size_t max_bytes) {
  // Repaired first, so that no ill-formed byte passes through and the limit counts what is returned.
  const std::string text = RepairUtf8(bytes);
  std::string_view rest = text;
  size_t kept = 0;
  while (!rest.empty()) {
    TakeCodePoint(rest);
    if (text.size() - rest.size() > max_bytes) break;
    // Moves on only after a whole character has fitted: "aé" cut to 2 bytes gives "a", as the "é"
    // ends at byte 3.
    kept = text.size() - rest.size();
  }
  return text.substr(0, kept);
}

std::string CutToUtf16Units(std::string_view text, size_t max_units) {
  std::string cut;
  size_t units = 0;
  for (const char32_t code_point : ToCodePoints(text)) {
    units += code_point < kSupplementary ? 1 : 2;
    if (units > max_units) break;
    Append(cut, code_point);
  }
  return cut;
}

}  // namespace coral
