// Everyday operations on texts. Case and blanks are ASCII's; all other bytes pass through untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coral {

// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Lines end with "\n" or "\r\n". The end of the last line does not start another.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// A view into `text`.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
// One or more of 0 to 9, and nothing else.
bool IsDigits(std::string_view text);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
// Either case; nothing for an odd length or a foreign character.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace coral
