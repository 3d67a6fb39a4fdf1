// Texts are UTF-8 everywhere. Outside bytes are repaired on the way in; some length limits count UTF-16 units.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace coral {

bool IsValidUtf8(std::string_view bytes);
// Replaces each ill-formed sequence by U+FFFD, as every function here does that reads one.
std::string RepairUtf8(std::string_view bytes);
std::string_view StripBom(std::string_view text);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view code_points);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
// A character beyond U+FFFF, as most emoji are, counts twice.
size_t Utf16Length(std::string_view text);

// The longest start of `text` that keeps to the limit and ends between two characters.
std::string CutToBytes(std::string_view text, size_t max_bytes);
std::string CutToUtf16Units(std::string_view text, size_t max_units);

}  // namespace coral
