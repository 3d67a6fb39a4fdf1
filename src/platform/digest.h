// Digests and Base64, over strings of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coral {

// 32 upper-case hex digits.
std::string Md5Hex(std::string_view bytes);

// The standard alphabet, with its "=" fill.
std::string Base64Encode(std::string_view bytes);
// Nothing for a text that is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace coral
