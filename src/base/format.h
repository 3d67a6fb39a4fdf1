// "{0}"-style formats and number texts, without the locale and safe for format texts that come from tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/value.h"

namespace coral {

// Replaces each "{index}" or "{index:pattern}" by its argument; "{{" and "}}" give one brace. A placeholder that is
// malformed or has no argument is copied as it stands. Never throws.
std::string FormatValues(std::string_view format, std::span<const Value> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  const std::initializer_list<Value> values = {Value(arguments)...};
  return FormatValues(format, values);
}

// Writes a number by a standard pattern ("N2", "F1", "D2", "P0", "X2", "G") or a custom one ("00", "0.##", "###,###").
// Doubles count 15 significant digits and floats 7; the last decimal kept is rounded half away from zero.
std::string FormatNumber(const Value& number, std::string_view pattern);

// "reached/goal" for a counter towards a goal, the reached part held at the goal once it is met ("50/50", not
// "156/50") and at 0 below it.
std::string ProgressText(int64_t reached, int64_t goal);

// The whole text as a number, blanks around it and a sign allowed; nothing when it is none or does not fit.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
// The text exactly as a whole number, as a field typed into holds it: a minus sign allowed, nothing else, not even
// blanks; nothing when it is none or does not fit.
std::optional<int64_t> ParseTypedInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace coral
